# Rule that makes a language's thesaurus ${LINGU_SHARE_DIR}/polyling/<lang>/<lang>.ths from WordNet (Debian's
# wordnet-base) and the language's word list: a lexicon of every word with the thesaurus section after it. The
# hand-written data/<lang>/<lang>.verbs, when there is one, tells the irregular past from the participle.
function(polyling_thesaurus LANG WORDNET WORDLIST)
  if(NOT LINGU_DICTIONARIES)
    return()
  endif()
  if(NOT EXISTS ${WORDNET}/data.noun OR NOT EXISTS ${WORDLIST})
    message(WARNING "polyling ${LANG}: ${WORDNET} or ${WORDLIST} is missing (./dev deps installs them)")
    return()
  endif()
  set(out ${LINGU_SHARE_DIR}/polyling/${LANG})
  set(verbs ${PROJECT_SOURCE_DIR}/data/${LANG}/${LANG}.verbs)
  set(verb_option)
  if(EXISTS ${verbs})
    set(verb_option --verbs ${verbs})
  else()
    set(verbs)
  endif()
  add_custom_command(OUTPUT ${out}/${LANG}.ths
                     COMMAND polyling-compile thesaurus ${WORDNET} ${WORDLIST} ${verb_option} --lang ${LANG}
                             --alphabet ${out}/${LANG}.ph -o ${out}/${LANG}.ths
                     DEPENDS polyling-compile ${out}/${LANG}.ph ${WORDNET}/data.noun ${WORDLIST} ${verbs}
                     COMMENT "polyling ${LANG} thesaurus")
  add_custom_target(polyling-thesaurus-${LANG} ALL DEPENDS ${out}/${LANG}.ths)
endfunction()
