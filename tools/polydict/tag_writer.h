// Writer of the tag extension of a main lexicon: stem classes and the suffixes and endings they take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct phonhandle;

namespace polydict {

// The tag extension: stems carry a class (their word's class value 0-63, plus 64 when the stem is a word
// by itself), and a class takes the suffixes listed for it; an ending may follow any suffix.
struct TagSource {
  std::vector<std::string> suffixes;              // UTF-8
  std::vector<std::string> endings;               // UTF-8
  std::vector<std::vector<std::string>> classes;  // by class number: the suffixes it takes
  int maxbins = 4;                                // stem bins that suffix correction examines
  int maxstrip = 3;                               // letters that suffix correction strips
  int similarity = 60;                            // percentage of common code a stem needs for its forms to be proposed
  int minlength = 3;                              // codes below which that test always passes
  bool present = false;
};

// Reads a tag source: one directive a line ("suffix TEXT", "ending TEXT", "class N SUFFIX...", "maxbins N",
// "maxstrip N", "similarity N", "minlength N"; '#' starts a comment). Errors name the file and line.
bool ReadTagSource(const std::string& path, TagSource* tags, std::string* error);

// The tag extension in whole 1 KB blocks, its codes made with `alphabet`.
bool BuildTags(const TagSource& tags, int language, const phonhandle* alphabet, std::vector<std::uint8_t>* out,
               std::string* error);

}  // namespace polydict
