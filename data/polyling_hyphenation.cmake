# Rule that makes a language's hyphenation patterns ${LINGU_SHARE_DIR}/polyling/<lang>/<lang>.hy from TeX
# pattern and exception files (Debian's groff-base has them).
function(polyling_hyphenation LANG)
  cmake_parse_arguments(ARG "" "ENCODING;RIGHTMIN" "SOURCES" ${ARGN})
  if(NOT LINGU_DICTIONARIES)
    return()
  endif()
  foreach(source ${ARG_SOURCES})
    if(NOT EXISTS ${source})
      message(WARNING "polyling ${LANG}: ${source} is missing (./dev deps installs it)")
      return()
    endif()
  endforeach()
  if(NOT ARG_ENCODING)
    set(ARG_ENCODING latin1)
  endif()
  if(NOT ARG_RIGHTMIN)
    set(ARG_RIGHTMIN 2)
  endif()
  set(out ${LINGU_SHARE_DIR}/polyling/${LANG})
  add_custom_command(OUTPUT ${out}/${LANG}.hy
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                     COMMAND polyling-compile hyphenation ${ARG_SOURCES} --lang ${LANG} --encoding ${ARG_ENCODING}
                             --rightmin ${ARG_RIGHTMIN} -o ${out}/${LANG}.hy > ${out}/${LANG}.hy.log
                     DEPENDS polyling-compile ${ARG_SOURCES}
                     COMMENT "polyling ${LANG} hyphenation patterns")
  add_custom_target(polyling-hyphenation-${LANG} ALL DEPENDS ${out}/${LANG}.hy)
endfunction()
