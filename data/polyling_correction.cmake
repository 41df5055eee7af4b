# Rules that make a language's correction dictionaries in ${LINGU_SHARE_DIR}/polyling/<lang>/: the trie
# lexicon <lang>.fep from a system word list, the correction automaton <lang>.fca from its source in
# data/<lang>/, and a compact list <lang>-common.clx of frequent words.
#
#   polyling_correction(LANG WORDLIST [AUTOMATON source] [COMMON list...] [TRIE_EXCLUDE regex] [TRIE_MAX n])
#
# TRIE_EXCLUDE leaves words out of the trie that other rules answer for (English possessives: the
# apostrophe rule checks them, correction splits the suffix off), so that they take no proposal places.
# TRIE_MAX keeps the trie within what its pointers reach: the shorter words of a larger list.
function(polyling_correction LANG WORDLIST)
  cmake_parse_arguments(ARG "" "AUTOMATON;TRIE_EXCLUDE;TRIE_MAX" "COMMON" ${ARGN})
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
                     COMMAND polyling-compile trie ${trie_words} --lang ${LANG} -o ${out}/${LANG}.fep
                     DEPENDS polyling-compile ${trie_words}
                     COMMENT "polyling ${LANG} trie lexicon")
  if(ARG_AUTOMATON)
    add_custom_command(OUTPUT ${out}/${LANG}.fca
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                       COMMAND polyling-compile automaton ${ARG_AUTOMATON} -o ${out}/${LANG}.fca
                       DEPENDS polyling-compile ${ARG_AUTOMATON}
                       COMMENT "polyling ${LANG} correction automaton")
    list(APPEND outputs ${out}/${LANG}.fca)
  endif()
  set(common)
  foreach(list IN LISTS ARG_COMMON)
    if(EXISTS ${list})
      list(APPEND common ${list})
    endif()
  endforeach()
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
    add_custom_command(OUTPUT ${out}/${LANG}-common.clx
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                       COMMAND polyling-compile compact ${CMAKE_CURRENT_BINARY_DIR}/${LANG}-common.txt --lang ${LANG}
                               -o ${out}/${LANG}-common.clx
                       DEPENDS polyling-compile ${CMAKE_CURRENT_BINARY_DIR}/${LANG}-common.txt
                       COMMENT "polyling ${LANG} common words")
    list(APPEND outputs ${out}/${LANG}-common.clx)
  endif()
  add_custom_target(polyling-correction-${LANG} ALL DEPENDS ${outputs})
endfunction()
