// A real analyser over a small dictionary written by the dictionary writer: the FREE and BND files and a profile
// in a fresh folder, opened as the spelling checker opens them.
//
// Analyses are compared as cuts: the morphemes' jaso strings with '+' between them, stems first, written as one
// literal: "대학교+생활+을"_jaso.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/context.h"
#include "analysis/result.h"
#include "base/support/literals.h"
#include "base/support/types.h"
#include "dic/features.h"

namespace analysis_test {

// One morpheme: its jaso text and feature bytes 8 to 12; `more` sets further feature bytes {byte, value}.
struct Morph {
  const HGByte* text;
  int b8, b9 = 0, b10 = 0, b11 = 0, b12 = 0;
  std::vector<std::pair<int, int>> more = {};
};

struct Lexicon {
  std::vector<Morph> free;
  std::vector<Morph> bound;
  std::vector<std::string> userLists;  // EUC-KR text of each user word list, one word a line
  int kind = 2;
};

class Engine {
 public:
  explicit Engine(const Lexicon& setup);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  HGMaContext* ctx() const { return ctx_; }
  const std::string& dir() const { return dir_; }
  void Set(HGMaOption option, uint32_t value) { HGMaOptSet(&ctx_->options, option, value); }

  // The analyses of a jaso word as cuts, in the analyser's order.
  std::vector<std::string> Analyze(const HGByte* word);
  // The guesses of a jaso word as cuts, a '?' before each guessed one.
  std::vector<std::string> Guess(const HGByte* word);

 private:
  std::string dir_;
  HGMaContext* ctx_ = nullptr;
};

// A result as a cut: "학교+에서는"; '?' in front when it is guessed.
std::string CutOf(const HGMaResult* result);
std::vector<std::string> CutsOf(const HGMaResultList* list);
// A literal as a std::string, for comparisons.
inline std::string S(const HGByte* jaso) {
  return reinterpret_cast<const char*>(jaso);
}
// Writes a dictionary file; fails the test on a writer error.
void WriteDictionary(const std::string& path, const std::vector<Morph>& morphs);

}  // namespace analysis_test
