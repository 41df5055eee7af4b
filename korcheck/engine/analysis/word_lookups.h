// The dictionary lookups of one word's pieces, answered from one prefix walk per start position.
//
// The word analysis and the compound split look up many pieces of one word: every stem of a cut, every head and
// tail of a compound. Each piece is word[start..end), so the keys that start at `start` answer all of them: one
// walk of each stem dictionary (in the order of the stem lookup) and of the bound dictionary per position. A
// position asked for only one or two stems (the tail of a compound) is answered by lookups of those strings. The
// answers are those of HGMaFindStem and of HGDicFind on the bound dictionary. Records are borrowed from the
// dictionaries.
#pragma once

#include <memory_resource>
#include <vector>

#include "analysis/context.h"
#include "base/support/types.h"
#include "dic/morph_record.h"

namespace hg_analysis {

class WordLookups {
 public:
  // The tables take their memory from `memory` (the heap when none is given).
  WordLookups(HGMaContext* ctx, const HGByte* word, int length, std::pmr::memory_resource* memory = nullptr);

  // The first record of word[start..end) in the first stem dictionary, in option order, that holds it.
  HGMorphRec* Stem(int start, int end);
  // The first record of word[start..end) in the bound dictionary.
  HGMorphRec* Bound(int start, int end);

  HGMaContext* ctx() const { return ctx_; }
  const HGByte* word() const { return word_; }
  int length() const { return length_; }

 private:
  struct Hit {
    int length;
    HGMorphRec* first;
  };
  // Pieces looked up one by one are remembered up to this many a position; more are looked up again.
  static constexpr int kExactKept = 4;
  // The answers of one position. The walks' answers lie in hits_, each walk's together.
  struct Position {
    bool stemsRead = false;
    bool boundRead = false;
    int exactAsks = 0;  // stem lookups answered one by one before the walk
    int exactKept = 0;
    Hit exact[kExactKept] = {};        // their answers (null when absent)
    int stemsBegin = 0, stemsEnd = 0;  // by length, each from the first dictionary that holds it
    int boundBegin = 0, boundEnd = 0;
    // A walk that filled its buffer knows the keys up to this length only; longer pieces are looked up alone.
    int stemsKnownTo = 1 << 30;
    int boundKnownTo = 1 << 30;
  };
  HGMorphRec* Lookup(int begin, int end, int length) const;
  void AddRuns(int begin, int* knownTo, HGDic* dic, bool tree, int start);
  HGByte* Piece(int start, int end);

  HGMorphRec* ExactStem(Position& p, int start, int end);

  HGMaContext* ctx_;
  const HGByte* word_;
  int length_;
  std::pmr::vector<Position> positions_;
  std::pmr::vector<Hit> hits_;
  std::pmr::vector<HGByte> piece_;  // zero-terminated copy of a piece for a lookup by string
};

}  // namespace hg_analysis
