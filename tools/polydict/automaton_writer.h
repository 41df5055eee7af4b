// Writer of correction automaton ("FCA1") files from their readable sources.
//
// Source, one directive a line, UTF-8, '#' starts a comment:
//   language <number>             the language (1..39)
//   options <option>...           keep-runs (vowel runs and doubled codes stay), length-penalty (a
//                                 candidate of another length loses letter score)
//   class <name> <bit>            a class of sound codes; `silent` is bit 1
//   mask <class>...               the classes that count as "the class" (the vowels)
//   code <name> <class>...        a sound code (numbered 1, 2, ... in order; at most 39)
//   letters <code> <letter>...    the letters that sound as <code>; `-` is no sound
//   rule <pattern> <code>...      a rewrite: '^' before the pattern holds it at the word start, '$' after it
//                                 at the word end. The codes stand for the pattern's letters in order: '.'
//                                 leaves a letter as it sounds, '-' silences it; letters after the last
//                                 code keep their own sound
//   first <letter> <letter>...    the letters a candidate may begin with when the query begins with the
//                                 first (each letter always allows itself)
//   pairs <code> <pair>...        the first two letters a candidate may have when the query's sound begins
//                                 with <code>; "x$" is x followed by any letter. Codes without pairs
//                                 allow any
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace polydict {

// Builds the file from a source text (`name` is used in messages). Returns false with `error` naming
// the line of bad input.
bool BuildAutomaton(const std::string& text, const std::string& name, std::vector<std::uint8_t>* bytes,
                    std::string* error);

// Compiles the source file into `output`; nothing is left behind on failure.
bool CompileAutomaton(const std::string& source, const std::string& output, std::string* error);

}  // namespace polydict
