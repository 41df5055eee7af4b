# Rules that make a language's correction dictionaries in ${LINGU_SHARE_DIR}/polyling/<lang>/: the trie
# lexicon <lang>.fep from a system word list, the correction automaton <lang>.fca from its source in
# data/<lang>/, and a compact list <lang>-common.clx of frequent words.
#
#   polyling_correction(LANG WORDLIST [AUTOMATON source] [COMMON list...] [FREQUENT text... [FREQUENT_MAX n]
#                       [MORE n]] [TRIE_EXCLUDE regex] [TRIE_MAX n] [FIT] [TRIE_PARTS n])
#
# COMMON lists are taken as they stand; FREQUENT names files or folders of running text in the language
# (manual pages, fortunes, message catalogues), whose FREQUENT_MAX (default 16,000) most frequent words of
# the word list are counted at build time and join the compact list. MORE adds up to n further words of
# the word list, those likeliest to be met first (see tools/polydict/frequent_words.py), in further compact
# lists <lang>-common-2.clx ... as they need: correction then finds every typing error among them. The first
# lists hold the 250, then the next 1,000 and 4,000 most frequent words.
# TRIE_EXCLUDE leaves words out of the trie that other rules answer for (English possessives: the
# apostrophe rule checks them, correction splits the suffix off), so that they take no proposal places.
# TRIE_MAX keeps the trie within what its pointers reach: the shorter words of a larger list. FIT leaves
# out the longest words until it fits. TRIE_PARTS puts the words that do not fit in further tries
# <lang>-2.fep ..., up to n tries in all, which correction searches too.
# Sets VAR to those of the files given that exist (a system may lack some lists or texts).
function(polyling_existing VAR)
  set(found)
  foreach(file IN LISTS ARGN)
    if(EXISTS ${file})
      list(APPEND found ${file})
    endif()
  endforeach()
  set(${VAR} ${found} PARENT_SCOPE)
endfunction()

function(polyling_correction LANG WORDLIST)
  cmake_parse_arguments(ARG "FIT" "AUTOMATON;TRIE_EXCLUDE;TRIE_MAX;TRIE_PARTS;FREQUENT_MAX;MORE" "COMMON;FREQUENT" ${ARGN})
  set(fit)
  if(ARG_FIT)
    set(fit --fit)
  endif()
  if(ARG_TRIE_PARTS)
    set(fit --fit --parts ${ARG_TRIE_PARTS})
  endif()
  if(NOT LINGU_DICTIONARIES)
    return()
  endif()
  polyling_list_ready(${LANG} ${WORDLIST} ready)
  if(NOT ready)
    return()
  endif()
  set(out ${LINGU_SHARE_DIR}/polyling/${LANG})
  set(outputs ${out}/${LANG}.fep)
  set(trie_words ${WORDLIST})
  if(ARG_TRIE_EXCLUDE)
    file(STRINGS ${WORDLIST} lines ENCODING UTF-8)
    list(FILTER lines EXCLUDE REGEX "${ARG_TRIE_EXCLUDE}")
    list(JOIN lines "\n" text)
    set(trie_words ${CMAKE_CURRENT_BINARY_DIR}/${LANG}-trie.txt)
    file(WRITE ${trie_words} "${text}\n")
  elseif(ARG_TRIE_MAX)
    set(trie_words ${CMAKE_CURRENT_BINARY_DIR}/${LANG}-trie.txt)
    polyling_words(${LANG} unused LIST ${WORDLIST} MAX_WORDS ${ARG_TRIE_MAX} OUTPUT ${trie_words})
  endif()
  add_custom_command(OUTPUT ${out}/${LANG}.fep
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                     COMMAND polyling-compile trie ${trie_words} --lang ${LANG} ${fit} -o ${out}/${LANG}.fep
                     DEPENDS polyling-compile ${trie_words}
                     ${POLYLING_POOL}
                     COMMENT "polyling ${LANG} trie lexicon")
  if(ARG_AUTOMATON)
    add_custom_command(OUTPUT ${out}/${LANG}.fca
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                       COMMAND polyling-compile automaton ${ARG_AUTOMATON} -o ${out}/${LANG}.fca
                       DEPENDS polyling-compile ${ARG_AUTOMATON}
                       COMMENT "polyling ${LANG} correction automaton")
    list(APPEND outputs ${out}/${LANG}.fca)
  endif()
  polyling_existing(common ${ARG_COMMON})
  set(lists)
  set(counted_flag)
  polyling_existing(frequent ${ARG_FREQUENT})
  if(frequent)
    if(NOT ARG_FREQUENT_MAX)
      set(ARG_FREQUENT_MAX 16000)
    endif()
    set(counted ${CMAKE_CURRENT_BINARY_DIR}/${LANG}-frequent.txt)
    set(counter ${PROJECT_SOURCE_DIR}/tools/polydict/frequent_words.py)
    set(more)
    if(ARG_MORE)
      set(more --more ${ARG_MORE})
    endif()
    add_custom_command(OUTPUT ${counted}
                       COMMAND python3 ${counter} --lexicon ${WORDLIST} --max ${ARG_FREQUENT_MAX} ${more}
                               --output ${counted} ${frequent}
                       DEPENDS ${counter} ${WORDLIST}
                       ${POLYLING_POOL}
                       COMMENT "polyling ${LANG} frequent words")
    list(APPEND lists ${counted})
    set(counted_flag --counted)
    if(ARG_MORE)
      # The most frequent words in lists of their own, so that among typing errors of one kind they come first.
      set(counted_flag --parts --part-words 250,1000,4000)
    endif()
  endif()
  if(common)
    # The compact list holds words under 16 bytes; possessives are left to the apostrophe rules.
    set(words)
    foreach(list IN LISTS common)
      file(STRINGS ${list} lines ENCODING UTF-8)
      foreach(word IN LISTS lines)
        string(LENGTH "${word}" length)
        if(length GREATER 0 AND length LESS 16 AND NOT word MATCHES "'")
          list(APPEND words "${word}")
        endif()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES words)
    list(SORT words)
    list(JOIN words "\n" text)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${LANG}-common.txt "${text}\n")
    list(APPEND lists ${CMAKE_CURRENT_BINARY_DIR}/${LANG}-common.txt)
  endif()
  if(lists)
    add_custom_command(OUTPUT ${out}/${LANG}-common.clx
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                       COMMAND polyling-compile compact ${lists} ${counted_flag} --lang ${LANG} -o ${out}/${LANG}-common.clx
                       DEPENDS polyling-compile ${lists}
                       ${POLYLING_POOL}
                       COMMENT "polyling ${LANG} common words")
    list(APPEND outputs ${out}/${LANG}-common.clx)
  endif()
  add_custom_target(polyling-correction-${LANG} ALL DEPENDS ${outputs})
endfunction()

# Sets VAR to the running text that the system's packages hold in language LANG: its translated manual
# pages (manpages-<code>), its fortunes (fortunes-<code>) and the message catalogues of the installed
# programs. A spelling variant reads the text of its base language.
function(polyling_text LANG VAR)
  set(man ${LANG})
  set(locale ${LANG})
  set(fortunes ${LANG})
  if(LANG STREQUAL "pt-br")
    set(man pt_BR)
    set(locale pt_BR)
    set(fortunes brasil)
  elseif(LANG MATCHES "^(de|fr)-")
    string(SUBSTRING ${LANG} 0 2 man)
    set(locale ${man})
    set(fortunes ${man})
  endif()
  set(text /usr/share/man/${man} /usr/share/games/fortunes/${fortunes} /usr/share/locale/${locale}/LC_MESSAGES)
  set(${VAR} ${text} PARENT_SCOPE)
endfunction()
