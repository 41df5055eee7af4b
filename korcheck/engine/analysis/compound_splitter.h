// The compound-noun splitter behind HGMaSplitCompoundJaso, over the substrings of one word.
//
// The split of a substring does not depend on where it was asked for, so the splitter remembers the splits of
// the inner substrings (the recursive calls) by their place in the word; the word analysis keeps one splitter
// for all cuts of a word. The records of the parts are borrowed from the dictionaries.
#pragma once

#include <cstdint>
#include <map>
#include <memory_resource>
#include <vector>

#include "analysis/context.h"
#include "analysis/result.h"
#include "analysis/word_lookups.h"
#include "base/support/types.h"

namespace hg_analysis {

class CompoundSplitter {
 public:
  explicit CompoundSplitter(WordLookups& lookups);

  // Splits word[start..end) into A (and a second split into B when B is given), appending the parts: borrowed
  // records when `borrow`, deep copies otherwise. 1 when A received a split; 0 on exhaustion too.
  uint32_t Split(int start, int end, HGMaNodeList* a, HGMaNodeList* b, uint32_t prefix, bool borrow);

 private:
  using Parts = std::vector<HGMorphRec*>;
  struct Splits {
    bool found = false;
    Parts first;
    Parts second;  // empty when there is none
  };
  struct Placement;

  // The splits of an inner substring (no prefix reading, looking for two), remembered by place.
  const Splits& Inner(int start, int end);
  // The search proper, into `out`; `aCount` is how many parts A held before the search (it decides whether a
  // head may carry the never-a-later-part flag).
  void Find(int start, int end, bool wantSecond, uint32_t prefix, int aCount, Splits& out);
  void Search(int start, int end, bool wantSecond, uint32_t prefix, int aCount, Splits& out);

  HGMorphRec* SuffixNoun(int start, int end);

  // The syllables and jamo of the word's pieces, as the string functions give them for a copy of the piece
  // (HGMorpSyllableCount, HGMorpSyllableBytes of one syllable, HGJasoIsAllJamo, HGJasoHasNoJamo), from tables
  // of the whole word. A word holding an escape has no tables; its pieces are copied and walked.
  int Syllables(int start, int end) const;
  int FirstSyllableBytes(int start, int end) const;
  bool AllJamo(int start, int end) const;
  bool NoJamo(int start, int end) const;

  WordLookups& look_;
  HGMaContext* ctx_;
  const HGByte* word_;
  int length_;
  // Made at the first search that needs them.
  void MakeTables();
  bool tablesTried_ = false;
  bool tabled_ = false;
  std::pmr::vector<int> startsBefore_;  // syllable starts of the word before each place
  std::pmr::vector<int> nextStart_;     // the first syllable start after each place (the length when none)
  std::pmr::vector<int> jamoBefore_;    // jamo bytes before each place
  std::pmr::map<uint32_t, Splits> memo_;
};

}  // namespace hg_analysis
