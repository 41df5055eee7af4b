// The dictionary lookups of one word's pieces, answered from one prefix walk per start position.
//
// The word analysis and the compound split look up many pieces of one word: every stem of a cut, every head and
// tail of a compound. Each piece is word[start..end), so the keys that start at `start` answer all of them: one
// walk of each stem dictionary (in the order of the stem lookup) and of the bound dictionary per position. A
// position asked for only one or two stems (the tail of a compound) is answered by lookups of those strings. The
// answers are those of HGMaFindStem and of HGDicFind on the bound dictionary. Records are borrowed from the
// dictionaries.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <vector>

#include "analysis/context.h"
#include "analysis/result.h"
#include "base/support/types.h"
#include "dic/morph_record.h"

namespace hg_analysis {

class WordLookups {
 public:
  // The tables take their memory from `memory` (the heap when none is given).
  WordLookups(HGMaContext* ctx, const HGByte* word, int length, std::pmr::memory_resource* memory = nullptr);

  // The first record of word[start..end) in the first stem dictionary, in option order, that holds it.
  HGMorphRec* Stem(int start, int end);
  // The first noun reading of the run that Stem gives (HGMaFirstNoun of it), remembered.
  HGMorphRec* StemNoun(int start, int end);
  // The whole homograph run that Stem gives, as HGMaReadingsOf would find it, when a walk found it; else
  // {null, 0}.
  HGMaReadings StemRun(int start, int end);
  // The first record of word[start..end) in the bound dictionary.
  HGMorphRec* Bound(int start, int end);
  // Answers the stem lookups at `start` from here on from one walk: for a caller that is about to ask for
  // many pieces there.
  void WalkStems(int start);

  HGMaContext* ctx() const { return ctx_; }
  const HGByte* word() const { return word_; }
  int length() const { return length_; }
  std::pmr::memory_resource* memory() const { return memory_; }

 private:
  struct Hit {
    int length;
    int count;  // the records of the run, 0 when unknown (a lookup by string)
    bool nounKnown;
    HGMorphRec* first;
    HGMorphRec* noun;  // HGMaFirstNoun(first), once nounKnown
  };
  // Pieces looked up one by one are remembered up to this many a position; more are looked up again.
  static constexpr int kExactKept = 2;
  // The answers of one position. The walks' answers lie in hits_, each walk's together. The constructor sets
  // only what is read before it is written, so that making the positions of a word costs little.
  struct Position {
    Position() {}
    bool stemsRead = false;
    bool boundRead = false;
    int exactAsks = 0;  // stem lookups answered one by one before the walk
    int exactKept = 0;
    Hit exact[kExactKept];     // their answers (null when absent), the first exactKept of them
    int stemsBegin, stemsEnd;  // by length, each from the first dictionary that holds it; once stemsRead
    int boundBegin, boundEnd;  // once boundRead
    // Where the table of the walk's answers by the length of the piece starts in byLength_, and the longest
    // answer; set with stemsRead and boundRead.
    int stemIndex, stemLongest;
    int boundIndex, boundLongest;
    // A walk that filled its buffer knows the keys up to this length only; longer pieces are looked up alone.
    int stemsKnownTo = 1 << 30;
    int boundKnownTo = 1 << 30;
  };
  Hit* Lookup(int begin, int end, int length);
  // The table of a walk's answers at `start` from hits_[begin..end), by length.
  int IndexByLength(int begin, int end, int* longest);
  Hit* Indexed(int index, int longest, int length);
  // The answer of Stem as a hit: null when the piece is absent; loose_ when it is not kept.
  Hit* StemHit(int start, int end);
  void AddRuns(int begin, int* knownTo, HGDic* dic, bool tree, int start);
  HGByte* Piece(int start, int end);

  Hit* ExactStem(Position& p, int start, int end);
  void ReadStems(Position& p, int start);

  HGMaContext* ctx_;
  const HGByte* word_;
  int length_;
  std::pmr::memory_resource* memory_;
  std::pmr::vector<Position> positions_;
  std::pmr::vector<Hit> hits_;
  // For each walk, the hits_ index of its answer by length (-1: none), from length 0 to its longest answer.
  std::pmr::vector<int32_t> byLength_;
  std::pmr::vector<HGByte> piece_;            // zero-terminated copy of a piece for a lookup by string
  Hit loose_{0, 0, false, nullptr, nullptr};  // an answer that no position keeps
};

}  // namespace hg_analysis
