// The trie of a pattern set in memory, built straight from the set's sorted patterns.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "core/base/byte_reader.h"
#include "core/base/os_layer.h"
#include "core/charset/languages.h"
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
  Builder(hytrie* t, const std::vector<u8>& bytes, const std::vector<Key>& keys) : t_(*t), bytes_(bytes), keys_(keys) {}

  // Lays out the edges of the node that keys [lo, hi) lie below, all sharing their first `depth`
  // characters and all longer than that, points `up` (the edge into the node) at them, and lays out the
  // nodes below, depth first.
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
      if (below < end) Node(below, end, depth + 1, e);
      i = end;
    }
  }

  static constexpr u32 kRoot = ~0u;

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

  // The index of a pattern's level list, the same for equal lists. Most lists are short enough to be
  // looked up as one number.
  u32 List(const Key& k) {
    const std::string_view levels(reinterpret_cast<const char*>(bytes_.data() + k.at + k.length), k.nlevels);
    if (levels.empty()) return 0;
    const u32 next = static_cast<u32>(t_.lists.size());
    bool added = false;
    u32 list = 0;
    if (levels.size() <= 3) {
      u32 packed = static_cast<u32>(levels.size()) << 24;
      for (std::size_t i = 0; i < levels.size(); ++i) packed |= static_cast<u32>(static_cast<u8>(levels[i])) << (8 * i);
      const auto [it, fresh] = short_.emplace(packed, next);
      added = fresh;
      list = it->second;
    } else {
      const auto [it, fresh] = index_.emplace(levels, next);
      added = fresh;
      list = it->second;
    }
    if (added) {
      t_.levels.insert(t_.levels.end(), levels.begin(), levels.end());
      t_.lists.push_back(static_cast<u32>(t_.levels.size()));
    }
    return list;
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
    rows_.clear();
  }
  // The row of the root, whose edges (the groups) come first.
  u32 RootRow(u32 count) {
    const u32 row = Row(0, count);
    FillRows();
    return row;
  }

 private:
  struct RowOf {
    u32 row, first, count;
  };
  hytrie& t_;
  const std::vector<u8>& bytes_;
  const std::vector<Key>& keys_;
  std::unordered_map<u32, u32> short_;               // lists of up to three bytes, with their length
  std::unordered_map<std::string_view, u32> index_;  // longer lists: views into bytes_
  std::vector<RowOf> rows_;
};

}  // namespace

void hybuildtrie(const sahyhandle& h, hyset* set) {
  hytrie& t = set->trie;
  t = hytrie{};
  t.built = true;
  t.lists.push_back(0);
  // The characters of prepared words: the lower-case forms of the letters, and the boundary. A pattern
  // with any other character matches no word.
  t.code[kHyBoundary] = 1;
  for (u32 c = 0; c < 256; ++c)
    if (h.ctype[c] & kClassLetter) t.code[h.lower[c]] = 1;
  for (u8& c : t.code)
    if (c != 0) c = static_cast<u8>(++t.width);
  // The root has an edge for each group; the group's patterns come below it at its first lookup.
  std::vector<u8> groups;
  for (u32 pair = 0; pair + 1 < set->pairsize; pair += 2)
    if (t.code[set->index[pair]] != 0) groups.push_back(set->index[pair]);
  t.edges.resize(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    t.edges[i].c = groups[i];
    t.groupedge[groups[i]] = static_cast<u32>(i);
    t.pending[groups[i]] = 1;
  }
  t.unbuilt = static_cast<u32>(groups.size());
  t.root.count = static_cast<u8>(groups.size());
  t.root.next = 0;
  if (groups.size() > kHyLinearEdges) {
    std::vector<Key> none;
    std::vector<u8> nobytes;
    Builder builder(&t, nobytes, none);
    t.root.next = builder.RootRow(static_cast<u32>(groups.size()));
  }
  if (t.unbuilt == 0) {
    oshfree(set->text);
    set->text = nullptr;
  }
}

void hybuildgroup(const sahyhandle& h, hyset* set, u8 group) {
  hytrie& t = set->trie;
  if (!t.pending[group]) return;
  t.pending[group] = 0;
  const u8* text = static_cast<const u8*>(set->text);
  std::vector<u8> bytes;
  std::vector<Key> keys;
  const u32 firstblock = set->groupfirst[group];
  const u32 endblock = firstblock + set->groupblocks[group];
  for (u32 b = firstblock; b < endblock; ++b) {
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
      for (u32 i = 0; i < p.length; ++i)
        if (t.code[p.chars[i]] == 0) return true;
      keys.push_back({static_cast<u32>(bytes.size()), p.length, p.levelcount});
      bytes.insert(bytes.end(), p.chars, p.chars + p.length);
      bytes.insert(bytes.end(), p.levels, p.levels + p.levelcount);
      return true;
    });
  }
  // The block strings are read once: when the last group is in the trie, they go.
  if (--t.unbuilt == 0) {
    oshfree(set->text);
    set->text = nullptr;
  }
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
  // One edge for each distinct beginning of a pattern after the group character.
  std::size_t edges = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::size_t shared = 1;
    if (i > 0) {
      const std::string_view x = chars(keys[i - 1]), y = chars(keys[i]);
      while (shared < x.size() && shared < y.size() && x[shared] == y[shared]) ++shared;
    }
    edges += keys[i].length - shared;
  }
  t.edges.reserve(t.edges.size() + edges);
  Builder builder(&t, bytes, keys);
  if (!keys.empty()) builder.Node(0, keys.size(), 1, t.groupedge[group]);
  builder.FillRows();
  std::sort(t.overflow.begin(), t.overflow.end());
}

}  // namespace pl
