# Rules that make a language's polyling dictionaries in ${LINGU_SHARE_DIR}/polyling/<lang>/: the phonetic
# alphabet from its source in data/<lang>/ and the main lexicon from a system word list.

# True in VAR when the word list exists or is made by the build.
function(polyling_list_ready LANG WORDLIST VAR)
  string(FIND "${WORDLIST}" "${CMAKE_BINARY_DIR}/" inbuild)
  if(inbuild EQUAL 0 OR EXISTS ${WORDLIST})
    set(${VAR} TRUE PARENT_SCOPE)
  else()
    message(WARNING "polyling ${LANG}: ${WORDLIST} is missing (./dev deps installs it)")
    set(${VAR} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Sets VAR to the word list of a language, made at build time: a system word list (LIST path, in UTF-8 or
# ENCODING), or the words of a spelling dictionary's stem list and affix file (DIC path AFF path). At most
# MAX_WORDS are kept (default 3,000,000: the forms with most affixes and then the longest words go first); ONE_SUFFIX leaves out the forms with two suffixes. The counts go to the build log.
# NO_JOINED leaves out the forms of affixes that join with an apostrophe or a hyphen, which the language's
# elision and hyphen rules accept from their parts.
function(polyling_words LANG VAR)
  cmake_parse_arguments(ARG "ONE_SUFFIX;NO_JOINED" "LIST;DIC;AFF;EXTRA;MAX_WORDS;ENCODING;OUTPUT" "" ${ARGN})
  if(NOT ARG_MAX_WORDS)
    set(ARG_MAX_WORDS 3000000)
  endif()
  set(options --max-words ${ARG_MAX_WORDS})
  if(ARG_ONE_SUFFIX)
    list(APPEND options --one-suffix)
  endif()
  if(ARG_NO_JOINED)
    list(APPEND options --no-joined)
  endif()
  if(ARG_ENCODING)
    list(APPEND options --encoding ${ARG_ENCODING})
  endif()
  if(ARG_EXTRA)
    list(APPEND options --extra ${ARG_EXTRA})
  endif()
  if(ARG_LIST)
    set(ARG_DIC ${ARG_LIST})
  endif()
  set(words ${CMAKE_CURRENT_BINARY_DIR}/${LANG}-words.txt)
  if(ARG_OUTPUT)
    set(words ${ARG_OUTPUT})
  endif()
  set(${VAR} ${words} PARENT_SCOPE)
  if(NOT LINGU_DICTIONARIES)
    return()
  endif()
  foreach(source ${ARG_DIC} ${ARG_AFF} ${ARG_EXTRA})
    polyling_list_ready(${LANG} ${source} ready)
    if(NOT ready)
      return()
    endif()
  endforeach()
  set(stems)
  if(ARG_AFF)
    # The stems by themselves, for the first file of a lexicon in several.
    set(stems ${words}.stems)
    list(APPEND options --stems ${stems})
  endif()
  add_custom_command(OUTPUT ${words} ${stems}
                     COMMAND polyling-compile expand ${ARG_DIC} ${ARG_AFF} ${options} -o ${words}
                     DEPENDS polyling-compile ${ARG_DIC} ${ARG_AFF} ${ARG_EXTRA}
                     COMMENT "polyling ${LANG} word forms from ${ARG_DIC}")
endfunction()

# Sets VAR to the alphabet source of a spelling variant: the alphabet of BASE (data/BASE/BASE.alphabet) as
# language NUMBER.
function(polyling_variant_alphabet LANG BASE NUMBER VAR)
  set(source ${PROJECT_SOURCE_DIR}/data/${BASE}/${BASE}.alphabet)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(REGEX REPLACE "\nlanguage [0-9]+\n" "\nlanguage ${NUMBER}\n" text "${text}")
  set(derived ${CMAKE_CURRENT_BINARY_DIR}/${LANG}.alphabet)
  file(WRITE ${derived}.new "# Made from ${BASE}.alphabet for the variant ${LANG}.\n${text}")
  file(COPY_FILE ${derived}.new ${derived} ONLY_IF_DIFFERENT)
  set(${VAR} ${derived} PARENT_SCOPE)
endfunction()

# polyling_dictionary(LANG WORDLIST [ALPHABET source] [FIRST list]): the alphabet is data/<lang>/*.alphabet
# unless given. A lexicon of more words than one file holds well is written in parts: <lang>.lex,
# <lang>-2.lex, ...; the words of a FIRST list (the stems, of which compounds are made) all go into the first.
set(POLYLING_PART_WORDS 800000)
function(polyling_dictionary LANG WORDLIST)
  cmake_parse_arguments(ARG "" "ALPHABET;FIRST" "" ${ARGN})
  if(NOT LINGU_DICTIONARIES)
    return()
  endif()
  if(ARG_ALPHABET)
    set(alphabet_source ${ARG_ALPHABET})
  else()
    file(GLOB alphabet_source CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.alphabet)
  endif()
  if(NOT alphabet_source)
    message(STATUS "polyling ${LANG}: no alphabet source in ${CMAKE_CURRENT_SOURCE_DIR}")
    return()
  endif()
  polyling_list_ready(${LANG} ${WORDLIST} ready)
  if(NOT ready)
    return()
  endif()
  set(out ${LINGU_SHARE_DIR}/polyling/${LANG})
  add_custom_command(OUTPUT ${out}/${LANG}.ph
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                     COMMAND polyling-compile alphabet ${alphabet_source} -o ${out}/${LANG}.ph
                     DEPENDS polyling-compile ${alphabet_source}
                     COMMENT "polyling ${LANG} alphabet")
  add_custom_command(OUTPUT ${out}/${LANG}.lex
                     COMMAND polyling-compile lexicon ${ARG_FIRST} ${WORDLIST} --lang ${LANG} --alphabet ${out}/${LANG}.ph
                             --part-words ${POLYLING_PART_WORDS}
                             --notice "polyling ${LANG} lexicon from ${WORDLIST}" -o ${out}/${LANG}.lex
                     DEPENDS polyling-compile ${out}/${LANG}.ph ${WORDLIST} ${ARG_FIRST}
                     COMMENT "polyling ${LANG} lexicon")
  add_custom_target(polyling-dictionary-${LANG} ALL DEPENDS ${out}/${LANG}.lex)
endfunction()
