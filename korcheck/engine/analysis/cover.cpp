// The key table behind the cover enumeration.
#include "analysis/cover.h"

#include <algorithm>

namespace hg_analysis {

// Looks up the bound dictionary at each position of a text, keeps the keys found and the fewest
// strings that reach the end, and refills suffix lists for the covers walked over that table. The
// counts are filled from the last position backwards, because a key at pos needs the count at pos
// + length: with n = 5, a 2-byte key at 3 gives 1 there, and a 3-byte key at 0 then gives 2.
// Without a dictionary or a text, every position before the end stays uncovered. List nodes pass
// between the lists and a stash, so successive covers reuse them.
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
  // Closes the key range of the last position: KeysEnd reads the entry after it, also in the loop
  // below.
  begin_[positions] = static_cast<int>(keys_.size());
  for (int pos = n_ - 1; pos >= lo_; --pos) {
    int best = kNoCover;
    for (const Key* k = KeysBegin(pos); k != KeysEnd(pos); ++k) best = std::min(best, 1 + MinCover(pos + k->length));
    min_[static_cast<std::size_t>(pos - lo_)] = best;
  }
  return true;
}

NodeStash::~NodeStash() {
  while (first_) {
    HGMaNode* next = first_->next;
    HGMaNodeFree(&first_);
    first_ = next;
  }
}

void NodeStash::Keep(HGMaNodeList* list) {
  for (HGMaNode* node = list->head; node;) {
    HGMaNode* next = node->next;
    HGMaNodeReset(node);
    node->next = first_;
    first_ = node;
    node = next;
  }
  HGMaNodeListInit(list);
}

HGMaNode* NodeStash::Take() {
  if (!first_) return HGMaNodeCreate();
  HGMaNode* node = first_;
  first_ = node->next;
  node->next = nullptr;
  return node;
}

bool FillSuffixes(HGMaNodeList* list, HGMorphRec* const* records, int count, NodeStash* stash) {
  if (list->count < 0 || (list->count > 0) != (list->head != nullptr)) {
    HGMaNodeListClear(list);  // a list that does not hold what its count says starts afresh
  }
  // Surplus nodes leave from the tail, so the kept ones are still linked from the head: going from
  // 4 records to 2 unlinks the fourth, then the third.
  while (list->count > count && list->tail) {
    HGMaNode* last = list->tail;
    list->tail = last->prev;
    if (list->tail) {
      list->tail->next = nullptr;
    } else {
      list->head = nullptr;
    }
    --list->count;
    last->prev = nullptr;
    if (stash) {
      HGMaNodeList one{1, 0, last, last};
      stash->Keep(&one);
    } else {
      HGMaNodeFree(&last);
    }
  }
  list->flags = 0;
  int i = 0;
  for (HGMaNode* node = list->head; i < count && node; ++i, node = node->next) HGMaNodeBorrowRec(node, records[i]);
  for (; i < count; ++i) {
    HGMaNode* node = stash ? stash->Take() : HGMaNodeCreate();
    if (!node) return false;
    HGMaNodeBorrowRec(node, records[i]);
    // A node that could not be linked has no owner yet, so it is freed here.
    if (!HGMaNodeListPush(list, node)) return HGMaNodeFree(&node), false;
  }
  return true;
}

}  // namespace hg_analysis
