// The key table behind the cover enumeration.
#include "analysis/cover.h"

#include <algorithm>

namespace hg_analysis {

bool CoverTable::Build(HGDic* bound, const HGByte* text, int n, int lo) {
  lo_ = lo < 0 ? 0 : lo;
  n_ = n < lo_ ? lo_ : n;
  const auto positions = static_cast<std::size_t>(n_ - lo_);
  keys_.clear();
  keys_.reserve(positions * 2 + 8);  // a few keys a position, so that the table rarely grows
  begin_.assign(positions + 1, 0);
  min_.assign(positions, kNoCover);
  if (!bound || !text) return true;
  HGDicRun runs[kSuffixLimit];
  for (int pos = lo_; pos < n_; ++pos) {
    begin_[static_cast<std::size_t>(pos - lo_)] = static_cast<int>(keys_.size());
    const int length = std::min(n_ - pos, kSuffixLimit - 1);
    const int found = HGDicFindPrefixes(bound, text + pos, length, runs, kSuffixLimit);
    for (int i = 0; i < found; ++i) {
      if (runs[i].first && runs[i].length >= 1 && runs[i].length <= length) {
        keys_.push_back({runs[i].length, runs[i].first});
      }
    }
  }
  begin_[positions] = static_cast<int>(keys_.size());
  for (int pos = n_ - 1; pos >= lo_; --pos) {
    int best = kNoCover;
    for (const Key* k = KeysBegin(pos); k != KeysEnd(pos); ++k) best = std::min(best, 1 + MinCover(pos + k->length));
    min_[static_cast<std::size_t>(pos - lo_)] = best;
  }
  return true;
}

bool FillSuffixes(HGMaNodeList* list, HGMorphRec* const* records, int count) {
  if (list->count != count) {
    HGMaNodeListClear(list);
    for (int i = 0; i < count; ++i) {
      if (!HGMaNodeListAppendBorrowed(list, records[i])) return false;
    }
    return true;
  }
  list->flags = 0;
  HGMaNode* node = list->head;
  for (int i = 0; i < count && node; ++i, node = node->next) HGMaNodeBorrowRec(node, records[i]);
  return true;
}

}  // namespace hg_analysis
