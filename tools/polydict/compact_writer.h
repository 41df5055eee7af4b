// Writer of compact word lists: short words grouped by length, front-coded in 4-bit letter codes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lexicon_writer.h"

namespace polydict {

// Builds the list of `words` (UTF-8, under 16 bytes in the language's set) into bytes. A word's
// capitalisation class is its category; the last word of each length must be in lower case, because a
// block's last word has no room for another category. Returns false with `error` naming the word, or,
// when `leftout` is given (lists counted from text), leaves such words out and adds them there.
bool BuildCompactList(const std::vector<SourceWord>& words, int language, std::vector<std::uint8_t>* bytes,
                      std::string* error, std::vector<std::string>* leftout = nullptr);

// Reads the word lists and writes the compact list to `output`; nothing is left behind on failure.
bool CompileCompactList(const std::vector<std::string>& lists, int language, const std::string& output,
                        std::string* error, std::vector<std::string>* leftout = nullptr);

// Writes the words of the lists, in their order, over as many compact lists as they need: each list takes
// as many of the words that are left as fit, the first ones at most `sizes` words each (so that a client
// that asks them in order meets the most frequent words first). The first list is `output`, the others
// carry -2, -3, ... before its extension (common.clx, common-2.clx, ...); further parts left from an
// earlier run are removed. `parts` gets the number of lists written.
bool CompileCompactParts(const std::vector<std::string>& lists, int language, const std::string& output,
                         const std::vector<size_t>& sizes, std::string* error, std::vector<std::string>* leftout,
                         size_t* parts);

}  // namespace polydict
