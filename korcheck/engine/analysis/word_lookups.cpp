/*
 * Answers lookups of word[start..end) from tables filled on demand, one set for each start
 * position. A walk collects the dictionary runs that begin at a position into hits_, and a slice
 * of byLength_ then maps a piece's length to its hit. Stem lookups past the first position begin
 * with single lookups by string and turn to a walk when more are asked; bound lookups walk at
 * once. Pieces longer than a truncated walk can vouch for go back to the dictionaries. Since hits_
 * and byLength_ only grow, tables refer to hits by index, and a Hit pointer must not be held
 * across another lookup.
 */
#include "analysis/word_lookups.h"

#include <algorithm>

#include "analysis/lookup.h"
#include "dic/dictionary.h"

namespace hg_analysis {

namespace {
constexpr int kMaxRuns = 128;
// Stem lookups by string at one position before one walk answers them all.
constexpr int kExactAsks = 2;
}  // namespace

// The word is borrowed, not copied, so it must outlive this object and stay unchanged. There is
// one position for each byte.
WordLookups::WordLookups(HGMaContext* ctx, const HGByte* word, int length, std::pmr::memory_resource* memory)
    : ctx_(ctx),
      word_(word),
      length_(length),
      memory_(memory ? memory : std::pmr::new_delete_resource()),
      positions_(static_cast<std::size_t>(length > 0 ? length : 0), memory_),
      hits_(memory_),
      byLength_(memory_),
      piece_(memory_) {
  // The answers and tables of a few walks fit without growing.
  byLength_.reserve(static_cast<std::size_t>(length > 0 ? length : 0) * 4 + 8);
  hits_.reserve(static_cast<std::size_t>(length > 0 ? length : 0) + 8);
}

WordLookups::Hit* WordLookups::Lookup(int begin, int end, int length) {
  for (int i = begin; i < end; ++i) {
    if (hits_[static_cast<std::size_t>(i)].length == length) return &hits_[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

void WordLookups::AddRuns(int begin, int* knownTo, HGDic* dic, bool tree, int start) {
  if (!dic) return;
  HGDicRun runs[kMaxRuns];
  const int n = tree ? HGDicTreeFindPrefixes(dic, word_ + start, length_ - start, runs, kMaxRuns)
                     : HGDicFindPrefixes(dic, word_ + start, length_ - start, runs, kMaxRuns);
  // A full buffer may have cut off longer keys, so the last run's length becomes the limit of what
  // the walk knows. If the 128th run has length 90, a piece of 91 is looked up by string. The
  // smallest limit over the dictionaries wins, because a later dictionary must not answer for a
  // key cut off in an earlier one.
  if (n == kMaxRuns && runs[n - 1].length < *knownTo) *knownTo = runs[n - 1].length;
  for (int i = 0; i < n; ++i) {
    // An earlier dictionary hides the same string in a later one.
    if (runs[i].first && !Lookup(begin, static_cast<int>(hits_.size()), runs[i].length)) {
      hits_.push_back({runs[i].length, runs[i].count, false, runs[i].first, nullptr});
    }
  }
}

int WordLookups::IndexByLength(int begin, int end, int* longest) {
  *longest = 0;
  for (int i = begin; i < end; ++i) *longest = std::max(*longest, hits_[static_cast<std::size_t>(i)].length);
  const int index = static_cast<int>(byLength_.size());
  // Answers of lengths 2 and 5 take six slots, 0 to 5, of which only 2 and 5 are filled. A walk
  // without answers still gets one slot, holding -1.
  byLength_.resize(byLength_.size() + static_cast<std::size_t>(*longest) + 1, -1);
  for (int i = begin; i < end; ++i) {
    const int length = hits_[static_cast<std::size_t>(i)].length;
    // The first answer of a length counts, as the search in order finds it.
    int32_t& at = byLength_[static_cast<std::size_t>(index + length)];
    if (length >= 1 && at < 0) at = i;
  }
  return index;
}

WordLookups::Hit* WordLookups::Indexed(int index, int longest, int length) {
  // The test against `longest` keeps the index inside this walk's slice; beyond it lies the table
  // of another walk.
  const int i = length <= longest ? byLength_[static_cast<std::size_t>(index + length)] : -1;
  return i < 0 ? nullptr : &hits_[static_cast<std::size_t>(i)];
}

HGByte* WordLookups::Piece(int start, int end) {
  // The buffer is shared, so the returned pointer holds only until the next call.
  piece_.assign(word_ + start, word_ + end);
  piece_.push_back(0);
  return piece_.data();
}

WordLookups::Hit* WordLookups::ExactStem(Position& p, int start, int end) {
  for (int i = 0; i < p.exactKept; ++i) {
    if (p.exact[i].length == end - start) return &p.exact[i];
  }
  // Only strings not yet kept count as asks; a repeated piece does not bring the walk nearer. An
  // absent piece is kept too, with a null record.
  ++p.exactAsks;
  HGMorphRec* found = HGMaFindStem(ctx_, Piece(start, end));
  Hit& kept = p.exactKept < kExactKept ? p.exact[p.exactKept++] : loose_;
  // Count 0 marks the run length as unknown, which makes StemRun answer {null, 0}.
  kept = {end - start, 0, false, found, nullptr};
  return &kept;
}

HGMorphRec* WordLookups::Stem(int start, int end) {
  const Hit* h = StemHit(start, end);
  return h ? h->first : nullptr;
}

HGMorphRec* WordLookups::StemNoun(int start, int end) {
  Hit* h = StemHit(start, end);
  if (!h || !h->first) return nullptr;
  if (!h->nounKnown) {
    h->noun = HGMaFirstNoun(h->first);
    // loose_ is overwritten by the next unkept piece, so its noun is not marked as known.
    h->nounKnown = h != &loose_;
  }
  return h->noun;
}

HGMaReadings WordLookups::StemRun(int start, int end) {
  const Hit* h = StemHit(start, end);
  if (!h || !h->first || h->count < 1) return {nullptr, 0};
  return {h->first, h->count};
}

void WordLookups::ReadStems(Position& p, int start) {
  p.stemsRead = true;
  const HGMaOptions* o = &ctx_->options;
  HGDic* const* dic = ctx_->dics.dic;
  // All the stem dictionaries append after the same `begin`, so a string found in one hides it in
  // those below. The order of the calls is therefore the priority, with the main dictionary last.
  const int begin = static_cast<int>(hits_.size());
  if (HGMaOptGetUserDic(o) == 1) AddRuns(begin, &p.stemsKnownTo, dic[kDicUser], true, start);
  if (HGMaOptGetAdsf(o) == 1) AddRuns(begin, &p.stemsKnownTo, dic[kDicAdsf], false, start);
  if (HGMaOptGetKlsf(o) == 1) AddRuns(begin, &p.stemsKnownTo, dic[kDicKlsf], false, start);
  if (HGMaOptGetJlsf(o) == 1) AddRuns(begin, &p.stemsKnownTo, dic[kDicJlsf], false, start);
  AddRuns(begin, &p.stemsKnownTo, dic[kDicMain], false, start);
  p.stemsBegin = begin;
  p.stemsEnd = static_cast<int>(hits_.size());
  p.stemIndex = IndexByLength(p.stemsBegin, p.stemsEnd, &p.stemLongest);
}

void WordLookups::WalkStems(int start) {
  if (!ctx_ || start < 0 || start >= length_) return;
  Position& p = positions_[static_cast<std::size_t>(start)];
  if (!p.stemsRead) ReadStems(p, start);
}

WordLookups::Hit* WordLookups::StemHit(int start, int end) {
  if (!ctx_ || start < 0 || end > length_ || start >= end) return nullptr;
  Position& p = positions_[static_cast<std::size_t>(start)];
  // Position 0 walks at once. Elsewhere two different pieces are looked up alone and the third
  // starts the walk.
  if (!p.stemsRead && start > 0 && p.exactAsks < kExactAsks) return ExactStem(p, start, end);
  if (!p.stemsRead) ReadStems(p, start);
  if (end - start > p.stemsKnownTo) return ExactStem(p, start, end);
  // An absent piece gives null here, but ExactStem gives a hit whose record is null; callers have
  // to test both.
  return Indexed(p.stemIndex, p.stemLongest, end - start);
}

HGMorphRec* WordLookups::Bound(int start, int end) {
  if (!ctx_ || start < 0 || end > length_ || start >= end) return nullptr;
  Position& p = positions_[static_cast<std::size_t>(start)];
  if (!p.boundRead) {
    p.boundRead = true;
    const int begin = static_cast<int>(hits_.size());
    AddRuns(begin, &p.boundKnownTo, ctx_->dics.dic[kDicBound], false, start);
    p.boundBegin = begin;
    p.boundEnd = static_cast<int>(hits_.size());
    p.boundIndex = IndexByLength(p.boundBegin, p.boundEnd, &p.boundLongest);
  }
  // The bound walk has its own limit, and longer pieces are looked up anew each time without being
  // kept.
  if (end - start > p.boundKnownTo) {
    HGDic* bound = ctx_->dics.dic[kDicBound];
    return bound ? HGDicFind(bound, Piece(start, end)) : nullptr;
  }
  const Hit* h = Indexed(p.boundIndex, p.boundLongest, end - start);
  return h ? h->first : nullptr;
}

}  // namespace hg_analysis
