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

WordLookups::WordLookups(HGMaContext* ctx, const HGByte* word, int length)
    : ctx_(ctx), word_(word), length_(length), positions_(static_cast<std::size_t>(length > 0 ? length : 0)) {}

HGMorphRec* WordLookups::Lookup(const std::vector<Hit>& hits, int length) {
  for (const Hit& h : hits) {
    if (h.length == length) return h.first;
  }
  return nullptr;
}

void WordLookups::AddRuns(std::vector<Hit>& hits, int* knownTo, HGDic* dic, bool tree, int start) {
  if (!dic) return;
  HGDicRun runs[kMaxRuns];
  const int n = tree ? HGDicTreeFindPrefixes(dic, word_ + start, length_ - start, runs, kMaxRuns)
                     : HGDicFindPrefixes(dic, word_ + start, length_ - start, runs, kMaxRuns);
  if (n == kMaxRuns && runs[n - 1].length < *knownTo) *knownTo = runs[n - 1].length;
  for (int i = 0; i < n; ++i) {
    // An earlier dictionary hides the same string in a later one.
    if (runs[i].first && !Lookup(hits, runs[i].length)) hits.push_back({runs[i].length, runs[i].first});
  }
}

HGByte* WordLookups::Piece(int start, int end) {
  piece_.assign(word_ + start, word_ + end);
  piece_.push_back(0);
  return piece_.data();
}

HGMorphRec* WordLookups::ExactStem(Position& p, int start, int end) {
  for (const Hit& h : p.exact) {
    if (h.length == end - start) return h.first;
  }
  ++p.exactAsks;
  HGMorphRec* found = HGMaFindStem(ctx_, Piece(start, end));
  p.exact.push_back({end - start, found});
  return found;
}

HGMorphRec* WordLookups::Stem(int start, int end) {
  if (!ctx_ || start < 0 || end > length_ || start >= end) return nullptr;
  Position& p = positions_[static_cast<std::size_t>(start)];
  if (!p.stemsRead && start > 0 && p.exactAsks < kExactAsks) return ExactStem(p, start, end);
  if (!p.stemsRead) {
    p.stemsRead = true;
    const HGMaOptions* o = &ctx_->options;
    HGDic* const* dic = ctx_->dics.dic;
    if (HGMaOptGetUserDic(o) == 1) AddRuns(p.stems, &p.stemsKnownTo, dic[kDicUser], true, start);
    if (HGMaOptGetAdsf(o) == 1) AddRuns(p.stems, &p.stemsKnownTo, dic[kDicAdsf], false, start);
    if (HGMaOptGetKlsf(o) == 1) AddRuns(p.stems, &p.stemsKnownTo, dic[kDicKlsf], false, start);
    if (HGMaOptGetJlsf(o) == 1) AddRuns(p.stems, &p.stemsKnownTo, dic[kDicJlsf], false, start);
    AddRuns(p.stems, &p.stemsKnownTo, dic[kDicMain], false, start);
  }
  if (end - start > p.stemsKnownTo) return ExactStem(p, start, end);
  return Lookup(p.stems, end - start);
}

HGMorphRec* WordLookups::Bound(int start, int end) {
  if (!ctx_ || start < 0 || end > length_ || start >= end) return nullptr;
  Position& p = positions_[static_cast<std::size_t>(start)];
  if (!p.boundRead) {
    p.boundRead = true;
    AddRuns(p.bound, &p.boundKnownTo, ctx_->dics.dic[kDicBound], false, start);
  }
  if (end - start > p.boundKnownTo) {
    HGDic* bound = ctx_->dics.dic[kDicBound];
    return bound ? HGDicFind(bound, Piece(start, end)) : nullptr;
  }
  return Lookup(p.bound, end - start);
}

}  // namespace hg_analysis
