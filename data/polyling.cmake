# Rules that make a language's polyling dictionaries in ${LINGU_SHARE_DIR}/polyling/<lang>/: the phonetic
# alphabet from its source in data/<lang>/ and the main lexicon from a system word list.
function(polyling_dictionary LANG WORDLIST)
  if(NOT LINGU_DICTIONARIES)
    return()
  endif()
  file(GLOB alphabet_source CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.alphabet)
  if(NOT alphabet_source)
    message(STATUS "polyling ${LANG}: no alphabet source in ${CMAKE_CURRENT_SOURCE_DIR}")
    return()
  endif()
  if(NOT EXISTS ${WORDLIST})
    message(WARNING "polyling ${LANG}: ${WORDLIST} is missing (./dev deps installs it)")
    return()
  endif()
  set(out ${LINGU_SHARE_DIR}/polyling/${LANG})
  add_custom_command(OUTPUT ${out}/${LANG}.ph
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                     COMMAND polyling-compile alphabet ${alphabet_source} -o ${out}/${LANG}.ph
                     DEPENDS polyling-compile ${alphabet_source}
                     COMMENT "polyling ${LANG} alphabet")
  add_custom_command(OUTPUT ${out}/${LANG}.lex
                     COMMAND polyling-compile lexicon ${WORDLIST} --lang ${LANG} --alphabet ${out}/${LANG}.ph
                             --notice "polyling ${LANG} lexicon from ${WORDLIST}" -o ${out}/${LANG}.lex
                     DEPENDS polyling-compile ${out}/${LANG}.ph ${WORDLIST}
                     COMMENT "polyling ${LANG} lexicon")
  add_custom_target(polyling-dictionary-${LANG} ALL DEPENDS ${out}/${LANG}.lex)
endfunction()
