# Every language's hyphenation patterns: ${LINGU_SHARE_DIR}/polyling/<code>/<code>.hy, converted from TeX's
# patterns as Debian ships them (groff-base's TeX pattern and exception files, the hyphen-* packages' pattern
# lists, TeX Live's pattern files for the languages that have no other) into the language's own 8-bit set. The margins are the language's usual ones (the pattern list's
# own where it states them), at least the two letters that the reader keeps on each side.
include_guard(GLOBAL)

set(POLYLING_TMAC /usr/share/groff/current/tmac)
set(POLYLING_HYPHEN /usr/share/hyphen)
set(POLYLING_TEX_HYPH /usr/share/texlive/texmf-dist/tex/generic/hyph-utf8/patterns/tex)

# polyling_hyphenation(code LANGUAGE number [ENCODING e] [LEFTMIN n] [RIGHTMIN n] [WORDS rule-words]
#                      SOURCES file...)
function(polyling_hyphenation CODE)
  cmake_parse_arguments(ARG "" "LANGUAGE;ENCODING;LEFTMIN;RIGHTMIN;WORDS" "SOURCES" ${ARGN})
  if(NOT LINGU_DICTIONARIES OR (LINGU_LANGUAGES AND NOT CODE IN_LIST LINGU_LANGUAGES))
    return()
  endif()
  foreach(source ${ARG_SOURCES})
    if(NOT EXISTS ${source})
      message(WARNING "polyling ${CODE}: ${source} is missing (./dev deps installs it)")
      return()
    endif()
  endforeach()
  if(NOT ARG_ENCODING)
    set(ARG_ENCODING latin1)
  endif()
  if(NOT ARG_LEFTMIN)
    set(ARG_LEFTMIN 2)
  endif()
  if(NOT ARG_RIGHTMIN)
    set(ARG_RIGHTMIN 2)
  endif()
  set(words)
  set(words_depends)
  if(ARG_WORDS)
    set(words --words ${ARG_WORDS})
    set(words_depends ${ARG_WORDS})
  endif()
  set(out ${LINGU_SHARE_DIR}/polyling/${CODE})
  add_custom_command(OUTPUT ${out}/${CODE}.hy
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                     COMMAND polyling-compile hyphenation ${ARG_SOURCES} --lang ${ARG_LANGUAGE} --encoding ${ARG_ENCODING}
                             --leftmin ${ARG_LEFTMIN} --rightmin ${ARG_RIGHTMIN} ${words} -o ${out}/${CODE}.hy
                             > ${out}/${CODE}.hy.log
                     DEPENDS polyling-compile ${ARG_SOURCES} ${words_depends}
                     COMMENT "polyling ${CODE} hyphenation patterns")
  add_custom_target(polyling-hyphenation-${CODE} ALL DEPENDS ${out}/${CODE}.hy)
endfunction()

# The rule words of a language (a word and the letter whose break writes it again, a line), derived at
# build time from word lists by data/hyphenation_rule_words.py into the build folder, not the shared data.
function(polyling_hyphenation_words CODE KIND)
  if(NOT LINGU_DICTIONARIES OR (LINGU_LANGUAGES AND NOT CODE IN_LIST LINGU_LANGUAGES))
    return()
  endif()
  foreach(list ${ARGN})
    if(NOT EXISTS ${list})
      message(WARNING "polyling ${CODE}: ${list} is missing (./dev deps installs it)")
      return()
    endif()
  endforeach()
  set(script ${PROJECT_SOURCE_DIR}/data/hyphenation_rule_words.py)
  set(out ${PROJECT_BINARY_DIR}/data/hyphenation)
  add_custom_command(OUTPUT ${out}/${CODE}.hyw
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                     COMMAND python3 ${script} ${KIND} ${ARGN} -o ${out}/${CODE}.hyw
                     DEPENDS ${script} ${ARGN}
                     COMMENT "polyling ${CODE} hyphenation rule words")
  set(POLYLING_RULE_WORDS_${CODE} ${out}/${CODE}.hyw PARENT_SCOPE)
endfunction()

set(dict /usr/share/dict)
polyling_hyphenation_words(de triple ${dict}/ogerman ${dict}/ngerman)

# One row a language: its code, its number, its margins where they are wider, its sources.
polyling_hyphenation(en LANGUAGE 1 RIGHTMIN 3 SOURCES ${POLYLING_TMAC}/hyphen.us ${POLYLING_TMAC}/hyphenex.us)
polyling_hyphenation(en-gb LANGUAGE 6 RIGHTMIN 3 SOURCES ${POLYLING_HYPHEN}/hyph_en_GB.dic)
polyling_hyphenation(en-ca LANGUAGE 29 RIGHTMIN 3 SOURCES ${POLYLING_TMAC}/hyphen.us ${POLYLING_TMAC}/hyphenex.us)
polyling_hyphenation(de LANGUAGE 2 WORDS ${POLYLING_RULE_WORDS_de} SOURCES ${POLYLING_TMAC}/hyphen.den)
polyling_hyphenation(de-ch LANGUAGE 14 WORDS ${POLYLING_RULE_WORDS_de} SOURCES ${POLYLING_TMAC}/hyphen.den)
polyling_hyphenation(fr LANGUAGE 3 ENCODING latin9 SOURCES ${POLYLING_TMAC}/hyphen.fr)
polyling_hyphenation(fr-ca LANGUAGE 13 ENCODING latin9 SOURCES ${POLYLING_TMAC}/hyphen.fr)
polyling_hyphenation(es LANGUAGE 4 SOURCES ${POLYLING_HYPHEN}/hyph_es_ES.dic)
polyling_hyphenation(it LANGUAGE 5 SOURCES ${POLYLING_HYPHEN}/hyph_it_IT.dic)
polyling_hyphenation(sv LANGUAGE 7 SOURCES ${POLYLING_HYPHEN}/hyph_sv_SE.dic)
polyling_hyphenation(da LANGUAGE 8 SOURCES ${POLYLING_HYPHEN}/hyph_da_DK.dic)
polyling_hyphenation(nb LANGUAGE 9 SOURCES ${POLYLING_HYPHEN}/hyph_nb_NO.dic)
polyling_hyphenation(nn LANGUAGE 15 SOURCES ${POLYLING_HYPHEN}/hyph_nn_NO.dic)
polyling_hyphenation(nl LANGUAGE 10 SOURCES ${POLYLING_HYPHEN}/hyph_nl_NL.dic)
polyling_hyphenation(pt LANGUAGE 11 SOURCES ${POLYLING_HYPHEN}/hyph_pt_PT.dic)
polyling_hyphenation(pt-br LANGUAGE 12 SOURCES ${POLYLING_HYPHEN}/hyph_pt_BR.dic)
polyling_hyphenation(fi LANGUAGE 16 ENCODING utf8 SOURCES ${POLYLING_TEX_HYPH}/hyph-fi.tex)
polyling_hyphenation(ca LANGUAGE 17 SOURCES ${POLYLING_HYPHEN}/hyph_ca_ES.dic)
polyling_hyphenation(ru LANGUAGE 18 SOURCES ${POLYLING_HYPHEN}/hyph_ru_RU.dic)
polyling_hyphenation(uk LANGUAGE 19 ENCODING utf8 SOURCES ${POLYLING_TEX_HYPH}/hyph-uk.tex)
polyling_hyphenation(bg LANGUAGE 20 SOURCES ${POLYLING_HYPHEN}/hyph_bg_BG.dic)
polyling_hyphenation(sr LANGUAGE 21 SOURCES ${POLYLING_HYPHEN}/hyph_sr_RS.dic)
polyling_hyphenation(cs LANGUAGE 22 SOURCES ${POLYLING_HYPHEN}/hyph_cs_CZ.dic)
polyling_hyphenation(pl LANGUAGE 23 SOURCES ${POLYLING_HYPHEN}/hyph_pl_PL.dic)
polyling_hyphenation(ro LANGUAGE 24 SOURCES ${POLYLING_HYPHEN}/hyph_ro_RO.dic)
polyling_hyphenation(el LANGUAGE 25 SOURCES ${POLYLING_HYPHEN}/hyph_el_GR.dic)
polyling_hyphenation(tr LANGUAGE 26 ENCODING utf8 SOURCES ${POLYLING_TEX_HYPH}/hyph-tr.tex)
polyling_hyphenation(is LANGUAGE 27 SOURCES ${POLYLING_HYPHEN}/hyph_is_IS.dic)
polyling_hyphenation(hu LANGUAGE 28 SOURCES ${POLYLING_HYPHEN}/hyph_hu_HU.dic)
polyling_hyphenation(hr LANGUAGE 32 SOURCES ${POLYLING_HYPHEN}/hyph_hr_HR.dic)
polyling_hyphenation(et LANGUAGE 33 SOURCES ${POLYLING_HYPHEN}/hyph_et_EE.dic)
polyling_hyphenation(lv LANGUAGE 35 SOURCES ${POLYLING_HYPHEN}/hyph_lv_LV.dic)
polyling_hyphenation(lt LANGUAGE 36 SOURCES ${POLYLING_HYPHEN}/hyph_lt_LT.dic)
polyling_hyphenation(sl LANGUAGE 37 SOURCES ${POLYLING_HYPHEN}/hyph_sl_SI.dic)
