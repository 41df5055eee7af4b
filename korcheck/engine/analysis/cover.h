// Covers of a word's rest by bound morphemes: one enumerator for the word analysis, the guessing analysis and
// the analysis of a given suffix.
//
// A cover of text[pos..n) is a sequence of one to six strings of the bound dictionary whose concatenation is the
// rest; each string stands for the first record that the dictionary holds for it. The enumeration order is part
// of the analyser's behaviour: the whole rest as one string first; then for each first string, from the longest
// proper prefix down to one byte, the rest after it enumerated the same way (depth first); a sixth string is
// always the whole remaining rest.
//
// The table finds every key of the bound dictionary inside the text once, with one prefix walk per position, and
// knows the fewest strings that cover each rest, so that a rest with no cover is skipped before anything is
// looked up for it and no fruitless branch is walked. Records are borrowed from the dictionary.
#pragma once

#include <memory_resource>
#include <vector>

#include "analysis/result.h"
#include "base/support/types.h"
#include "dic/dictionary.h"
#include "dic/morph_record.h"

namespace hg_analysis {

inline constexpr int kMaxCoverStrings = 6;
inline constexpr int kSuffixLimit = 80;  // a rest of this many bytes or more is never covered

class CoverTable {
 public:
  // The table takes its memory from `memory` (the heap when none is given).
  explicit CoverTable(std::pmr::memory_resource* memory = nullptr)
      : keys_(Memory(memory)), begin_(Memory(memory)), min_(Memory(memory)) {}

  // Finds the keys that lie inside text[lo..n) and start at lo or later. Returns false on a failed read.
  bool Build(HGDic* bound, const HGByte* text, int n, int lo);

  // The fewest strings that cover text[pos..n); more than kMaxCoverStrings when there is no cover.
  int MinCover(int pos) const {
    return pos == n_ ? 0 : (pos < lo_ || pos > n_) ? kNoCover : min_[static_cast<std::size_t>(pos - lo_)];
  }
  bool HasCover(int pos) const { return MinCover(pos) <= kMaxCoverStrings; }

  // Calls visit(records, count) for every cover of text[pos..n), in the enumeration order. visit returns false
  // to end the enumeration. Returns false when it was ended so.
  template <class Visit>
  bool ForEachCover(int pos, Visit&& visit) {
    HGMorphRec* records[kMaxCoverStrings];
    return Walk(pos, 0, records, visit);
  }

 private:
  static constexpr int kNoCover = 1000;
  struct Key {
    int length;
    HGMorphRec* first;
  };

  const Key* KeysBegin(int pos) const { return keys_.data() + begin_[static_cast<std::size_t>(pos - lo_)]; }
  const Key* KeysEnd(int pos) const { return keys_.data() + begin_[static_cast<std::size_t>(pos - lo_) + 1]; }

  template <class Visit>
  bool Walk(int pos, int depth, HGMorphRec** records, Visit& visit) {
    if (depth + MinCover(pos) > kMaxCoverStrings) return true;
    const int rest = n_ - pos;
    const Key* begin = KeysBegin(pos);
    const Key* end = KeysEnd(pos);
    // Keys are shortest first, so the whole rest, when it is a key, is the last one.
    if (end != begin && end[-1].length == rest) {
      records[depth] = end[-1].first;
      if (!visit(records, depth + 1)) return false;
    }
    if (depth + 1 == kMaxCoverStrings) return true;
    for (const Key* k = end; k != begin;) {
      --k;
      if (k->length >= rest) continue;
      records[depth] = k->first;
      if (!Walk(pos + k->length, depth + 1, records, visit)) return false;
    }
    return true;
  }

  static std::pmr::memory_resource* Memory(std::pmr::memory_resource* memory) {
    return memory ? memory : std::pmr::new_delete_resource();
  }

  int lo_ = 0;
  int n_ = 0;
  std::pmr::vector<Key> keys_;
  std::pmr::vector<int> begin_;  // keys of position p: keys_[begin_[p - lo] .. begin_[p - lo + 1])
  std::pmr::vector<int> min_;
};

// Nodes put away by the working results of one analysis, for the next covers to take again instead of new ones.
// A node put away holds no record. The stash frees what it still holds.
class NodeStash {
 public:
  NodeStash() = default;
  NodeStash(const NodeStash&) = delete;
  NodeStash& operator=(const NodeStash&) = delete;
  ~NodeStash();
  // Takes every node of `list`, which is left empty with its flags cleared.
  void Keep(HGMaNodeList* list);
  // A node put away, else a new one; null on exhaustion.
  HGMaNode* Take();

 private:
  HGMaNode* first_ = nullptr;
};

// Makes `list` the cover's records, borrowed, as emptying it and appending them would: the flags are cleared.
// The nodes of the previous cover are reused; nodes beyond the cover go to `stash` and missing ones come from
// it, when one is given. False on exhaustion.
bool FillSuffixes(HGMaNodeList* list, HGMorphRec* const* records, int count, NodeStash* stash = nullptr);

}  // namespace hg_analysis
