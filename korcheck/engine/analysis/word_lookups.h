// The dictionary lookups of one word's pieces, answered from one prefix walk per start position.
//
// The word analysis and the compound split look up many pieces of one word: every stem of a cut, every head and
// tail of a compound. Each piece is word[start..end), so the keys that start at `start` answer all of them: one
// walk of each stem dictionary (in the order of the stem lookup) and of the bound dictionary per position. A
// position asked for only one or two stems (the tail of a compound) is answered by lookups of those strings. The
// answers are those of HGMaFindStem and of HGDicFind on the bound dictionary. Records are borrowed from the
// dictionaries.
#pragma once

#include <vector>

#include "analysis/context.h"
#include "base/support/types.h"
#include "dic/morph_record.h"

namespace hg_analysis {

class WordLookups {
 public:
  WordLookups(HGMaContext* ctx, const HGByte* word, int length);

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
  struct Position {
    bool stemsRead = false;
    bool boundRead = false;
    int exactAsks = 0;       // stem lookups answered one by one before the walk
    std::vector<Hit> exact;  // their answers (null when absent)
    std::vector<Hit> stems;  // by length, each from the first dictionary that holds it
    std::vector<Hit> bound;
    // A walk that filled its buffer knows the keys up to this length only; longer pieces are looked up alone.
    int stemsKnownTo = 1 << 30;
    int boundKnownTo = 1 << 30;
  };
  static HGMorphRec* Lookup(const std::vector<Hit>& hits, int length);
  void AddRuns(std::vector<Hit>& hits, int* knownTo, HGDic* dic, bool tree, int start);
  HGByte* Piece(int start, int end);

  HGMorphRec* ExactStem(Position& p, int start, int end);

  HGMaContext* ctx_;
  const HGByte* word_;
  int length_;
  std::vector<Position> positions_;
  std::vector<HGByte> piece_;  // zero-terminated copy of a piece for a lookup by string
};

}  // namespace hg_analysis
