// The trie of a pattern set in memory, built straight from the set's sorted patterns.
#include <algorithm>
#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "core/base/byte_reader.h"
#include "core/base/os_layer.h"
#include "services/hyphenation/hyphenation.h"

namespace pl {
namespace {

// A pattern while the trie is built: its characters, then its level bytes, in one shared buffer.
struct Key {
  u32 at = 0;
  u8 length = 0;
  u8 nlevels = 0;
};

class Builder {
 public:
  Builder(hytrie* t, const std::vector<u8>& bytes, const std::vector<Key>& keys) : t_(*t), bytes_(bytes), keys_(keys) {
    t_.lists.push_back(0);
  }

  // Lays out the nodes breadth first, so that the nodes near the root, which every walk crosses, lie
  // together.
  void Build(std::size_t count) {
    if (count == 0) return;
    queue_.push_back({0, static_cast<u32>(count), 0, kRoot});
    while (!queue_.empty()) {
      const Pending p = queue_.front();
      queue_.pop_front();
      Node(p.lo, p.hi, p.depth, p.up);
    }
  }

 private:
  // Lays out the edges of the node that keys [lo, hi) lie below, all sharing their first `depth`
  // characters and all longer than that, and points `up` (the edge into the node) at them; the nodes
  // below wait in the queue.
  void Node(std::size_t lo, std::size_t hi, u32 depth, u32 up) {
    u32 count = 0;
    for (std::size_t i = lo; i < hi; ++i)
      if (i == lo || Char(i, depth) != Char(i - 1, depth)) ++count;
    const u32 first = static_cast<u32>(t_.edges.size());
    t_.edges.resize(first + count);
    Up(up).count = static_cast<u8>(count);
    Up(up).next = count > kHyLinearEdges ? Row(first, count) : first;
    u32 e = first;
    for (std::size_t i = lo; i < hi; ++e) {
      const u8 c = Char(i, depth);
      std::size_t end = i;
      while (end < hi && Char(end, depth) == c) ++end;
      t_.edges[e].c = c;
      // The pattern that ends at this edge comes first in its group; a pattern given twice counts once.
      std::size_t below = i;
      if (keys_[i].length == depth + 1) {
        SetLevels(e, List(keys_[i]));
        while (below < end && keys_[below].length == depth + 1) ++below;
      }
      if (below < end) queue_.push_back({static_cast<u32>(below), static_cast<u32>(end), depth + 1, e});
      i = end;
    }
  }

  static constexpr u32 kRoot = ~0u;
  struct Pending {
    u32 lo, hi, depth, up;
  };

  hyedge& Up(u32 up) { return up == kRoot ? t_.root : t_.edges[up]; }
  u8 Char(std::size_t i, u32 depth) const { return bytes_[keys_[i].at + depth]; }

  // The row of a node with many edges, filled once the edges' characters are known: they are the
  // distinct characters at this depth, in order, as Node lays them out.
  u32 Row(u32 first, u32 count) {
    const u32 stride = 4 + t_.width;
    const u32 row = static_cast<u32>(t_.rows.size() / stride);
    t_.rows.resize(t_.rows.size() + stride, 0);
    PutLe32(t_.rows.data() + row * stride, first);
    rows_.push_back({row, first, count});
    return row;
  }

  // The index of a pattern's level list, the same for equal lists.
  u32 List(const Key& k) {
    const std::string_view levels(reinterpret_cast<const char*>(bytes_.data() + k.at + k.length), k.nlevels);
    if (levels.empty()) return 0;
    const auto [it, added] = index_.emplace(levels, static_cast<u32>(t_.lists.size()));
    if (added) {
      t_.levels.insert(t_.levels.end(), levels.begin(), levels.end());
      t_.lists.push_back(static_cast<u32>(t_.levels.size()));
    }
    return it->second;
  }

  void SetLevels(u32 e, u32 list) {
    if (list < kHyLevelsOverflow) {
      t_.edges[e].levels = static_cast<u16>(list);
      return;
    }
    t_.edges[e].levels = kHyLevelsOverflow;
    t_.overflow.emplace_back(e, list);
  }

 public:
  // Fills the rows' slots, now that every edge has its character.
  void FillRows() {
    const u32 stride = 4 + t_.width;
    for (const RowOf& p : rows_) {
      u8* slots = t_.rows.data() + p.row * stride + 4;
      for (u32 k = 0; k < p.count; ++k) slots[t_.code[t_.edges[p.first + k].c] - 1] = static_cast<u8>(k + 1);
    }
  }

 private:
  struct RowOf {
    u32 row, first, count;
  };
  hytrie& t_;
  const std::vector<u8>& bytes_;
  const std::vector<Key>& keys_;
  std::unordered_map<std::string_view, u32> index_;  // views into bytes_
  std::vector<RowOf> rows_;
  std::deque<Pending> queue_;  // the nodes still to lay out, one level of the trie at a time
};

}  // namespace

void hybuildtrie(const sahyhandle& h, hyset* set) {
  hytrie& t = set->trie;
  t = hytrie{};
  t.built = true;
  const u8* text = static_cast<const u8*>(set->text);
  std::vector<u8> bytes;
  std::vector<Key> keys;
  // A pattern takes at least two bytes of its block string (its header and a character) and decodes to
  // at most twice as many values.
  bytes.reserve(2 * std::size_t{set->textsize});
  keys.reserve(set->textsize / 2);
  for (u32 b = 0; b < set->blockcount; ++b) {
    i32 second = -1;  // the second character last looked up, and whether its patterns lie in this block
    bool here = false;
    hydecodeblock(h, *set, b, text + set->offsets[b], set->textsize - set->offsets[b], [&](const hypattern& p) {
      // A pattern outside the block that the index selects for its first two characters is never
      // compared by a lookup; leave it out here too.
      if (p.length < 2) return true;
      if (p.chars[1] != second) {
        second = p.chars[1];
        here = hyselect(*set, p.chars[0], p.chars[1]) == static_cast<i32>(b);
      }
      if (!here) return true;
      keys.push_back({static_cast<u32>(bytes.size()), p.length, p.levelcount});
      bytes.insert(bytes.end(), p.chars, p.chars + p.length);
      bytes.insert(bytes.end(), p.levels, p.levels + p.levelcount);
      return true;
    });
  }
  // Nothing reads the block strings again: let them go before the trie takes their place.
  oshfree(set->text);
  set->text = nullptr;
  auto chars = [&](const Key& k) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data() + k.at), k.length);
  };
  // In the order of the file (a well-made file already is); among equal patterns the first stays first.
  auto before = [&](const Key& a, const Key& b) {
    const std::string_view x = chars(a), y = chars(b);
    const int c = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
    return c != 0 ? c < 0 : x.size() < y.size();
  };
  if (!std::is_sorted(keys.begin(), keys.end(), before)) std::stable_sort(keys.begin(), keys.end(), before);
  for (const Key& k : keys)
    for (u32 i = 0; i < k.length; ++i) t.code[bytes[k.at + i]] = 1;
  for (u8& c : t.code)
    if (c != 0) c = static_cast<u8>(++t.width);
  // One edge for each distinct beginning of a pattern: what each pattern adds to the one before it.
  std::size_t edges = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::size_t shared = 0;
    if (i > 0) {
      const std::string_view x = chars(keys[i - 1]), y = chars(keys[i]);
      while (shared < x.size() && shared < y.size() && x[shared] == y[shared]) ++shared;
    }
    edges += keys[i].length - shared;
  }
  t.edges.reserve(edges);
  Builder builder(&t, bytes, keys);
  builder.Build(keys.size());
  builder.FillRows();
  std::sort(t.overflow.begin(), t.overflow.end());
  t.edges.shrink_to_fit();
  t.levels.shrink_to_fit();
  t.lists.shrink_to_fit();
  t.rows.shrink_to_fit();
}

}  // namespace pl
