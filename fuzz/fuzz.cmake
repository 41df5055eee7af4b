# lingu_fuzz_target(NAME LAYER SOURCES file... [SEEDS file...] [DEPENDS target...])
# A libFuzzer program of SOURCES linked to LAYER's stack: target NAME_fuzz, program fuzzers/NAME in the build.
# Its seed folder, ${PROJECT_BINARY_DIR}/fuzz-seeds/NAME, receives copies of the SEEDS files (dictionaries
# that the writers build); DEPENDS names the targets that build them. `./dev fuzz` runs the program over that folder, fuzz/seeds/NAME and fuzz/regressions/NAME.
function(lingu_fuzz_target NAME LAYER)
  cmake_parse_arguments(ARG "" "" "SOURCES;SEEDS;DEPENDS" ${ARGN})
  lingu_fuzz_dictionaries()
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)  # every fuzz program, with what it needs
  endif()
  set(target ${NAME}_fuzz)
  add_executable(${target} ${ARG_SOURCES})
  add_dependencies(fuzzers ${target})
  lingu_link_layers(${target} ${LAYER})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
  target_compile_definitions(${target} PRIVATE LINGU_SHARE_DIR="${LINGU_SHARE_DIR}")
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${NAME} RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
  set(dir ${PROJECT_BINARY_DIR}/fuzz-seeds/${NAME})
  set(copies)
  foreach(seed IN LISTS ARG_SEEDS)
    get_filename_component(name ${seed} NAME)
    add_custom_command(OUTPUT ${dir}/${name}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                       COMMAND ${CMAKE_COMMAND} -E copy ${seed} ${dir}/${name}
                       DEPENDS ${seed} ${ARG_DEPENDS})
    list(APPEND copies ${dir}/${name})
  endforeach()
  add_custom_target(${target}-seeds DEPENDS ${copies})
  add_dependencies(${target}-seeds fuzz-dictionaries)
  add_dependencies(${target} ${target}-seeds)
endfunction()

# Small dictionaries that the writers make from fuzz/seeds/words/, for seeds and as companions of the file
# under test, in ${LINGU_SHARE_DIR}/fuzz/; target fuzz-dictionaries. Made once, whichever folder asks first.
set(LINGU_FUZZ_DICTIONARIES ${LINGU_SHARE_DIR}/fuzz)
function(lingu_fuzz_dictionaries)
  if(TARGET fuzz-dictionaries)
    return()
  endif()
  set(out ${LINGU_FUZZ_DICTIONARIES})
  set(words ${PROJECT_SOURCE_DIR}/fuzz/seeds/words/en.txt)
  set(alphabet ${PROJECT_SOURCE_DIR}/data/en/en.alphabet)
  set(automaton ${PROJECT_SOURCE_DIR}/data/en/en.automaton)
  set(patterns ${PROJECT_SOURCE_DIR}/fuzz/seeds/words/en.patterns)
  set(stems ${PROJECT_SOURCE_DIR}/fuzz/seeds/words/en-tagged.txt)
  set(tags ${PROJECT_SOURCE_DIR}/fuzz/seeds/words/en.tags)
  set(packed ${PROJECT_SOURCE_DIR}/fuzz/seeds/words/en.packed)
  set(files ${out}/en.ph ${out}/en-small.lex ${out}/en-tagged.lex ${out}/en-numbered.lex ${out}/en-small.clx
            ${out}/en-small.fep ${out}/en.fca ${out}/en-small.hy ${out}/en-small-8.hy ${out}/en-small.pt)
  add_custom_command(OUTPUT ${files}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                     COMMAND polyling-compile alphabet ${alphabet} -o ${out}/en.ph
                     COMMAND polyling-compile lexicon ${words} --lang en --alphabet ${out}/en.ph -o ${out}/en-small.lex
                     COMMAND polyling-compile lexicon ${stems} --lang en --alphabet ${out}/en.ph --tags ${tags} -o
                             ${out}/en-tagged.lex
                     COMMAND polyling-compile lexicon ${words} --lang en --alphabet ${out}/en.ph --numbers -o
                             ${out}/en-numbered.lex
                     COMMAND polyling-compile packed-trie ${packed} --language en -o ${out}/en-small.pt
                     COMMAND polyling-compile compact ${words} --lang en -o ${out}/en-small.clx
                     COMMAND polyling-compile trie ${words} --lang en -o ${out}/en-small.fep
                     COMMAND polyling-compile automaton ${automaton} -o ${out}/en.fca
                     COMMAND polyling-compile hyphenation ${patterns} --lang en -o ${out}/en-small.hy > /dev/null
                     COMMAND polyling-compile hyphenation ${patterns} --lang en --format 8 -o ${out}/en-small-8.hy
                             > /dev/null
                     DEPENDS polyling-compile ${words} ${alphabet} ${automaton} ${patterns} ${stems} ${tags} ${packed}
                     COMMENT "small dictionaries for the fuzz targets")
  add_custom_target(fuzz-dictionaries DEPENDS ${files})
endfunction()
