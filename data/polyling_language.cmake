# One rule for the dictionaries of a language that has no hand-written sources but its alphabet (and maybe
# its correction automaton): the main lexicon and the correction files from one word source.
#
#   polyling_language(LANG LIST path [ENCODING name] | DIC path AFF path [EXTRA list] [ONE_SUFFIX] [NO_JOINED]
#                     [MAX_WORDS n] [VARIANT_OF base number] [TRIE_MAX n] [MORE n] [COMMON list...]
#                     [CORRECTION_LIST list])
#
# VARIANT_OF takes the alphabet and automaton of data/<base>/ for the language number given. The frequent
# words are counted from the language's text (polyling_text) unless COMMON lists are given, and MORE further
# words of the list (default 600,000) join them for the typing errors. The trie takes at most TRIE_MAX words
# (default 4,500,000), the shorter first, in at most two tries.
# CORRECTION_LIST gives correction (the tries and the frequent words) a word list of its own instead of the
# lexicon's words.
include(${CMAKE_CURRENT_LIST_DIR}/polyling.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/polyling_correction.cmake)

function(polyling_language LANG)
  cmake_parse_arguments(ARG "ONE_SUFFIX;NO_JOINED" "LIST;ENCODING;DIC;AFF;EXTRA;MAX_WORDS;TRIE_MAX;MORE;CORRECTION_LIST"
                        "VARIANT_OF;COMMON" ${ARGN})
  # The steps of a language of many millions of words share the pool of large steps (the rules that make
  # them read POLYLING_POOL).
  set(POLYLING_POOL)
  if(ARG_MAX_WORDS GREATER 4000000)
    set(POLYLING_POOL JOB_POOL polyling_large)
  endif()
  set(source)
  foreach(key LIST ENCODING DIC AFF EXTRA MAX_WORDS)
    if(ARG_${key})
      list(APPEND source ${key} ${ARG_${key}})
    endif()
  endforeach()
  foreach(flag ONE_SUFFIX NO_JOINED)
    if(ARG_${flag})
      list(APPEND source ${flag})
    endif()
  endforeach()
  polyling_words(${LANG} words ${source})
  set(base ${LANG})
  set(alphabet)
  if(ARG_VARIANT_OF)
    list(GET ARG_VARIANT_OF 0 base)
    list(GET ARG_VARIANT_OF 1 number)
    polyling_variant_alphabet(${LANG} ${base} ${number} derived)
    set(alphabet ALPHABET ${derived})
  endif()
  set(first)
  if(ARG_AFF)
    set(first FIRST ${words}.stems)
  endif()
  polyling_dictionary(${LANG} ${words} ${alphabet} ${first})
  set(correction)
  set(automaton ${PROJECT_SOURCE_DIR}/data/${base}/${base}.automaton)
  if(EXISTS ${automaton})
    list(APPEND correction AUTOMATON ${automaton})
  endif()
  if(NOT ARG_MORE)
    set(ARG_MORE 600000)
  endif()
  if(ARG_COMMON)
    list(APPEND correction COMMON ${ARG_COMMON})
  else()
    polyling_text(${LANG} text)
    list(APPEND correction FREQUENT ${text} MORE ${ARG_MORE})
  endif()
  if(ARG_CORRECTION_LIST)
    set(words ${ARG_CORRECTION_LIST})
  endif()
  if(NOT ARG_TRIE_MAX)
    set(ARG_TRIE_MAX 4500000)
  endif()
  polyling_correction(${LANG} ${words} ${correction} TRIE_MAX ${ARG_TRIE_MAX} TRIE_PARTS 2)
endfunction()
