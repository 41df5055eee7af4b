// A small Korean lexicon written by the dictionary writer: FREE, BND, SUB and the profile kspprof.ini in a
// folder. It needs the writer alone, so that a test of the plug-in can write the files the plug-in reads.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/support/literals.h"
#include "base/support/types.h"

namespace spell_test {

// One morpheme: its jaso text and feature bytes 8 to 12; `more` sets further bytes {byte, value}.
struct Morph {
  const HGByte* text;
  int b8, b9 = 0, b10 = 0, b11 = 0, b12 = 0;
  std::vector<std::pair<int, int>> more = {};
};

// One substitution: key -> replacement with the key's and the replacement's class and the rule block.
struct Subst {
  const HGByte* key;
  const HGByte* replacement;
  int keyPos, replacementPos;
  std::vector<uint32_t> rule;  // use type, help kind, help number, category
};

struct Lexicon {
  std::vector<Morph> free;
  std::vector<Morph> bound;
  std::vector<Subst> subst;
};

// The lexicon of the common tests: the words the checks need, the common particles and endings, and 들.
Lexicon CommonLexicon();

// Writes the files of a lexicon into `dir` (with a trailing '/'), with the profile kspprof.ini.
void WriteLexicon(const std::string& dir, const Lexicon& lexicon);

inline std::string S(const HGByte* jaso) {
  return reinterpret_cast<const char*>(jaso);
}

// A fresh temporary folder with a trailing '/'; empty when none can be made.
std::string MakeTempDir(const char* stem);

}  // namespace spell_test
