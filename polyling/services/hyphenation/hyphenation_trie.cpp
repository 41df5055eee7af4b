// The trie of a pattern set in memory, built straight from the set's sorted patterns.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "services/hyphenation/hyphenation.h"

namespace pl {
namespace {

// A pattern while the trie is built: its characters and its level bytes, both in one shared buffer.
struct Key {
  u32 at = 0;  // characters, then level bytes
  u8 length = 0;
  u8 nlevels = 0;
};

class Builder {
 public:
  Builder(hytrie* t, const std::vector<u8>& bytes, const std::vector<Key>& keys) : t_(*t), bytes_(bytes), keys_(keys) {}

  // Lays out the edges of the node that keys [lo, hi) lie below, all sharing their first `depth`
  // characters and all longer than that; returns the node's first edge and edge count.
  std::pair<u32, u32> Node(std::size_t lo, std::size_t hi, u32 depth) {
    u32 count = 0;
    for (std::size_t i = lo; i < hi; ++i)
      if (i == lo || Char(i, depth) != Char(i - 1, depth)) ++count;
    const u32 first = static_cast<u32>(t_.edges.size());
    t_.edges.resize(first + count);
    u32 e = first;
    for (std::size_t i = lo; i < hi; ++e) {
      const u8 c = Char(i, depth);
      std::size_t end = i;
      while (end < hi && Char(end, depth) == c) ++end;
      // The pattern that ends at this edge comes first among its group; a pattern given twice counts once.
      std::size_t below = i;
      u8 nlevels = 0;
      u32 levels = 0;
      if (keys_[i].length == depth + 1) {
        nlevels = keys_[i].nlevels;
        levels = static_cast<u32>(t_.levels.size());
        const u8* l = bytes_.data() + keys_[i].at + keys_[i].length;
        t_.levels.insert(t_.levels.end(), l, l + nlevels);
        while (below < end && keys_[below].length == depth + 1) ++below;
      }
      const auto [childfirst, childcount] = below < end ? Node(below, end, depth + 1) : std::pair<u32, u32>{0, 0};
      hyedge& edge = t_.edges[e];
      edge.c = c;
      edge.nlevels = nlevels;
      edge.levels = levels;
      edge.first = childfirst;
      edge.count = static_cast<u16>(childcount);
      edge.row = Row(childfirst, childcount);
      i = end;
    }
    return {first, count};
  }

  // A row for a node with many edges: 1 + its index, else 0.
  u32 Row(u32 first, u32 count) {
    if (count <= kLinearEdges) return 0;
    const u32 row = static_cast<u32>(t_.rows.size() / t_.width);
    t_.rows.resize(t_.rows.size() + t_.width, 0);
    for (u32 e = first; e < first + count; ++e) t_.rows[row * t_.width + t_.code[t_.edges[e].c] - 1] = e + 1;
    return row + 1;
  }

 private:
  // Nodes with more edges than this have a row; below it a scan of the edges is as fast.
  static constexpr u32 kLinearEdges = 4;

  u8 Char(std::size_t i, u32 depth) const { return bytes_[keys_[i].at + depth]; }

  hytrie& t_;
  const std::vector<u8>& bytes_;
  const std::vector<Key>& keys_;
};

}  // namespace

void hybuildtrie(const sahyhandle& h, hyset* set) {
  hytrie& t = set->trie;
  t = hytrie{};
  t.built = true;
  const u8* text = static_cast<const u8*>(set->text);
  std::vector<u8> bytes;
  std::vector<Key> keys;
  for (u32 b = 0; b < set->blockcount; ++b) {
    hydecodeblock(h, *set, b, text + set->offsets[b], set->textsize - set->offsets[b], [&](const hypattern& p) {
      // A pattern outside the block that the index selects for its first two characters is never
      // compared by a lookup; leave it out here too.
      if (p.length < 2 || hyselect(*set, p.chars[0], p.chars[1]) != static_cast<i32>(b)) return true;
      keys.push_back({static_cast<u32>(bytes.size()), p.length, p.levelcount});
      bytes.insert(bytes.end(), p.chars, p.chars + p.length);
      bytes.insert(bytes.end(), p.levels, p.levels + p.levelcount);
      return true;
    });
  }
  auto chars = [&](const Key& k) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data() + k.at), k.length);
  };
  // Sorted as the file sorts them (a well-made file already is); among equal patterns the first stays first.
  std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    const std::string_view x = chars(a), y = chars(b);
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [](char p, char q) { return static_cast<u8>(p) < static_cast<u8>(q); });
  });
  for (const Key& k : keys)
    for (u32 i = 0; i < k.length; ++i) t.code[bytes[k.at + i]] = 1;
  for (u8& c : t.code) {
    if (c == 0) continue;
    c = static_cast<u8>(++t.width);
  }
  Builder builder(&t, bytes, keys);
  const auto [first, count] = builder.Node(0, keys.size(), 0);
  t.rootcount = count;
  t.rootrow = builder.Row(first, count);
  t.edges.shrink_to_fit();
  t.levels.shrink_to_fit();
  t.rows.shrink_to_fit();
}

}  // namespace pl
