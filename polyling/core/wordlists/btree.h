// The B-tree of 1 KB blocks behind the updatable word lists. A block is an array of units (bytes for
// the 8-bit list, 16-bit units for the UTF-16 list, stored little-endian); both kinds share this code
// and differ only in their unit and key order.
//
// Block layout in units: 0-1 the root's version and language, or in any other block the number of the
// next leaf (0xFFFF none); 2-3 the used length in units with bit 15 set for a leaf; then entries: a
// 16-bit value (two units, low byte first), a drop count (units removed from the end of the previous
// key), the rest of the key and a 0, padded to an even number of units. A 16-bit number takes two
// units, each holding one byte.
//
// Every block that changes is written through the page cache at once, so a word that the tree reports
// as stored is in the file, and a failed write is reported and stops every later operation. Blocks
// are decoded into plain records before use: a cache page is valid only until the next cache call.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/base/os_layer.h"
#include "core/base/page_cache.h"
#include "core/base/types.h"

namespace pl {

// Mode bits of the word lists.
enum : u8 {
  kListCreate = 16,
  kListBulk = 32,
  kListReadOnly = 64,
  kListFailed = 128,  // an I/O error occurred: every later operation fails
};

inline constexpr u32 kTreeBlockBytes = 1024;
// Longest key, in units, without its terminator.
inline constexpr u32 kTreeKeyMax = 199;
inline constexpr u32 kNoNextBlock = 0xFFFF;
// Deepest tree that a walk follows; a deeper one is damaged (blocks that point in a circle).
inline constexpr u32 kTreeMaxDepth = 24;

// The blocks of a file, without trailing blocks whose first `headbytes` bytes (the next-leaf number) are
// all 0; 0 when the file cannot be measured or read.
inline u32 CountTreeBlocks(Stream file, u32 headbytes) {
  const i32 length = oslength(file);
  if (length < 0) return 0;
  u32 n = static_cast<u32>(length) / kTreeBlockBytes;
  for (; n > 0; --n) {
    u8 head[4] = {};
    if (osseek(static_cast<i32>((n - 1) * kTreeBlockBytes), file) != 0 || osread(head, headbytes, file) != headbytes)
      return 0;
    bool used = false;
    for (u32 i = 0; i < headbytes; ++i) used |= head[i] != 0;
    if (used) break;
  }
  return n;
}

template <typename Unit>
struct TreeEntry {
  u32 value = 0;
  std::vector<Unit> key;  // without terminator
};

template <typename Unit>
struct TreeBlock {
  u32 head = kNoNextBlock;  // root: version | language << 8; other blocks: next leaf
  u32 headhigh = 0;         // 16-bit units: the high bytes of units 0 and 1, as head holds their low bytes
  bool leaf = true;
  std::vector<TreeEntry<Unit>> entries;
};

// Key order: Order::Compare(a, b) on 0-terminated keys, negative, 0 or positive.
template <typename Unit, typename Order>
class BlockTree {
 public:
  using Entry = TreeEntry<Unit>;
  using Block = TreeBlock<Unit>;
  using Key = std::vector<Unit>;
  static constexpr u32 kUnits = kTreeBlockBytes / sizeof(Unit);

  // Where a walk over the leaves stands.
  struct Cursor {
    u32 block = kNoPage;
    u32 index = 0;
    Block data;
    std::vector<bool> visited;  // leaves entered: a leaf entered twice ends the walk
    bool valid() const { return block != kNoPage && index < data.entries.size(); }
    const Entry& entry() const { return data.entries[index]; }
  };

  pagecache* cache = nullptr;
  Stream file = nullptr;
  u32 root = 0;
  u32 nblocks = 0;
  u8 mode = 0;
  // Several entries with one key and different values (kept in value order).
  bool multivalue = false;

  static int Compare(const Key& a, const Key& b) {
    Unit x[kTreeKeyMax + 1], y[kTreeKeyMax + 1];
    const std::size_t na = std::min<std::size_t>(a.size(), kTreeKeyMax),
                      nb = std::min<std::size_t>(b.size(), kTreeKeyMax);
    std::copy_n(a.begin(), na, x);
    std::copy_n(b.begin(), nb, y);
    x[na] = 0;
    y[nb] = 0;
    return Order::Compare(x, y);
  }

  bool failed() const { return mode & kListFailed; }
  bool writable() const { return !(mode & (kListFailed | kListReadOnly)); }

  // Reads and checks block n: false when it cannot be read (the tree fails) or is damaged.
  bool Read(u32 n, Block& out) {
    if (failed()) return false;
    u8* page = memread(cache, n, file, ClassOf(n) | kPageRead);
    if (!page) {
      mode |= kListFailed;
      return false;
    }
    Unit raw[kUnits];
    Load(page, raw);
    return Decode(raw, out);
  }

  // Writes block n through the cache: false when it does not fit or the write failed (the tree fails).
  bool Write(u32 n, const Block& b) {
    if (failed()) return false;
    Unit raw[kUnits];
    if (!Encode(b, raw)) return false;
    u8* page = memread(cache, n, file, ClassOf(n) | kPageDirty);
    if (!page) {
      mode |= kListFailed;
      return false;
    }
    Store(raw, page);
    if (!memwrite(cache)) {
      mode |= kListFailed;
      return false;
    }
    if (n >= nblocks) nblocks = n + 1;
    return true;
  }

  // A new tree: a leaf root holding the sentinel.
  bool Create(u32 version, u32 language, const Key& sentinel, u32 headhigh = 0) {
    Block b;
    b.head = (version & 0xFF) | (language & 0xFF) << 8;
    b.headhigh = headhigh;
    b.leaf = true;
    b.entries.push_back(Entry{0, sentinel});
    nblocks = root + 1;
    return Write(root, b);
  }

  // Units in the encoded block, or more than kUnits when it does not fit.
  static u32 Size(const std::vector<Entry>& entries, std::size_t from, std::size_t to) {
    u32 size = 4;
    const Key* prev = nullptr;
    for (std::size_t i = from; i < to; ++i) {
      size += EntrySize(prev, entries[i].key);
      prev = &entries[i].key;
    }
    return size;
  }

  // Positions the cursor at the first leaf entry not below `key`; false when the walk failed.
  bool Seek(const Key& key, Cursor& c) {
    std::vector<u32> path;
    if (!SeekLeaf(key, c, path, multivalue)) {
      c.block = kNoPage;
      return false;
    }
    c.index = 0;
    while (c.index < c.data.entries.size() && Compare(c.data.entries[c.index].key, key) < 0) ++c.index;
    // Past the leaf's last entry: the next leaf holds what follows.
    if (c.index == c.data.entries.size()) return Advance(c);
    return true;
  }

  // Moves to the next entry, following the leaf chain; false at the end or on a damaged chain.
  bool Next(Cursor& c) {
    if (!c.valid()) return false;
    ++c.index;
    if (c.index < c.data.entries.size()) return true;
    return Advance(c);
  }

  // Rewrites the value of the cursor's entry in place.
  bool SetValue(Cursor& c, u32 value) {
    if (!writable() || !c.valid()) return false;
    c.data.entries[c.index].value = value;
    return Write(c.block, c.data);
  }

  // Inserts the key with the value, or replaces the value of an equal key (of an equal key and value
  // with several values a key). 1 stored, 0 refused or failed.
  int Insert(const Key& key, u32 value) {
    if (!writable() || key.empty() || key.size() > kTreeKeyMax) return 0;
    if (multivalue) return InsertValue(key, value);
    std::vector<u32> path;
    Cursor c;
    if (!SeekLeaf(key, c, path, false)) return 0;
    auto& entries = c.data.entries;
    std::size_t i = 0;
    while (i < entries.size() && Compare(entries[i].key, key) < 0) ++i;
    if (i < entries.size() && Compare(entries[i].key, key) == 0) {
      if (entries[i].value == value && entries[i].key == key) return 1;
      entries[i] = Entry{value, key};
      return StoreLevel(path, path.size() - 1, c.data, false);
    }
    const bool appended = i == entries.size();
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(i), Entry{value, key});
    return StoreLevel(path, path.size() - 1, c.data, appended);
  }

 private:
  static u32 ClassOf(u32 n) { return n == 0 ? 0 : 1; }

  static u32 EntrySize(const Key* prev, const Key& key) {
    const std::size_t common = prev ? Common(*prev, key) : 0;
    const u32 size = static_cast<u32>(3 + key.size() - common + 1);
    return (size + 1) & ~1u;
  }

  static std::size_t Common(const Key& a, const Key& b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
  }

  static void Load(const u8* page, Unit* raw) {
    if constexpr (sizeof(Unit) == 1) {
      std::memcpy(raw, page, kUnits);
    } else {
      for (u32 i = 0; i < kUnits; ++i) raw[i] = static_cast<Unit>(page[2 * i] | page[2 * i + 1] << 8);
    }
  }

  static void Store(const Unit* raw, u8* page) {
    if constexpr (sizeof(Unit) == 1) {
      std::memcpy(page, raw, kUnits);
    } else {
      for (u32 i = 0; i < kUnits; ++i) {
        page[2 * i] = static_cast<u8>(raw[i] & 0xFF);
        page[2 * i + 1] = static_cast<u8>(raw[i] >> 8);
      }
    }
  }

  static u32 Short(const Unit* raw, u32 at) { return (raw[at] & 0xFFu) | (raw[at + 1] & 0xFFu) << 8; }
  static u32 High(const Unit* raw, u32 at) {
    if constexpr (sizeof(Unit) == 1) {
      return 0;
    } else {
      return (raw[at] >> 8 & 0xFFu) | (raw[at + 1] >> 8 & 0xFFu) << 8;
    }
  }
  static void PutShort(Unit* raw, u32 at, u32 v) {
    raw[at] = static_cast<Unit>(v & 0xFF);
    raw[at + 1] = static_cast<Unit>((v >> 8) & 0xFF);
  }

  // Lengths, drop counts and terminators come from the file: each is checked before use.
  static bool Decode(const Unit* raw, Block& out) {
    out.head = Short(raw, 0);
    out.headhigh = High(raw, 0);
    const u32 used = Short(raw, 2);
    out.leaf = used & 0x8000;
    const u32 end = used & 0x7FFF;
    out.entries.clear();
    if (end < 4 || end > kUnits) return false;
    Key prev;
    for (u32 p = 4; p < end;) {
      if (p + 4 > end) return false;
      Entry e;
      e.value = Short(raw, p);
      const u32 drop = raw[p + 2] & 0xFF;
      if (drop > prev.size() || (out.entries.empty() && drop != 0)) return false;
      e.key.assign(prev.begin(), prev.end() - drop);
      u32 q = p + 3;
      while (q < end && raw[q] != 0) e.key.push_back(raw[q++]);
      if (q >= end || e.key.empty() || e.key.size() > kTreeKeyMax) return false;
      ++q;
      if ((q - p) & 1) ++q;
      p = q;
      prev = e.key;
      out.entries.push_back(std::move(e));
    }
    return !out.entries.empty();
  }

  static bool Encode(const Block& b, Unit* raw) {
    const u32 size = Size(b.entries, 0, b.entries.size());
    if (size > kUnits) return false;
    std::fill(raw, raw + kUnits, Unit{0});
    PutShort(raw, 0, b.head);
    if constexpr (sizeof(Unit) == 2) {
      raw[0] = static_cast<Unit>(raw[0] | (b.headhigh & 0xFF) << 8);
      raw[1] = static_cast<Unit>(raw[1] | (b.headhigh >> 8 & 0xFF) << 8);
    }
    PutShort(raw, 2, size | (b.leaf ? 0x8000 : 0));
    u32 p = 4;
    const Key* prev = nullptr;
    for (const Entry& e : b.entries) {
      const std::size_t common = prev ? Common(*prev, e.key) : 0;
      const u32 start = p;
      PutShort(raw, p, e.value);
      raw[p + 2] = static_cast<Unit>(prev ? prev->size() - common : 0);
      p += 3;
      for (std::size_t k = common; k < e.key.size(); ++k) raw[p++] = e.key[k];
      raw[p++] = 0;
      if ((p - start) & 1) raw[p++] = 0;
      prev = &e.key;
    }
    return true;
  }

  // Descends to the leaf of the last separator not above `key`, or with `first` below it: the first leaf
  // that can hold the key when several entries share it and a split may fall between them.
  bool SeekLeaf(const Key& key, Cursor& c, std::vector<u32>& path, bool first) {
    u32 n = root;
    for (u32 depth = 0;; ++depth) {
      if (depth >= kTreeMaxDepth || !Read(n, c.data)) return false;
      path.push_back(n);
      if (c.data.leaf) break;
      std::size_t pick = 0;
      for (std::size_t i = 1; i < c.data.entries.size(); ++i) {
        const int order = Compare(c.data.entries[i].key, key);
        if (order > 0 || (first && order == 0)) break;
        pick = i;
      }
      const u32 child = c.data.entries[pick].value;
      if (!Child(child, path)) return false;
      n = child;
    }
    c.block = n;
    return true;
  }

  bool Child(u32 child, const std::vector<u32>& path) const {
    return child != root && child < nblocks && std::find(path.begin(), path.end(), child) == path.end();
  }

  // The blocks from block n down to leaf `target` (appended to `path`), through the children whose
  // separators lie between the last one below `key` and the last one not above it: the subtrees that
  // hold entries with that key.
  bool PathTo(u32 n, const Key& key, u32 target, std::vector<u32>& path) {
    Block b;
    if (path.size() >= kTreeMaxDepth || !Read(n, b)) return false;
    path.push_back(n);
    if (b.leaf) {
      if (n == target) return true;
      path.pop_back();
      return false;
    }
    std::size_t from = 0, to = 0;
    for (std::size_t i = 1; i < b.entries.size(); ++i) {
      const int order = Compare(b.entries[i].key, key);
      if (order > 0) break;
      if (order < 0) from = i;
      to = i;
    }
    for (std::size_t i = from; i <= to; ++i) {
      if (Child(b.entries[i].value, path) && PathTo(b.entries[i].value, key, target, path)) return true;
      if (failed()) return false;
    }
    path.pop_back();
    return false;
  }

  // With several values a key, entries are kept in the order of key and value. The new entry goes
  // before the first entry above it; where that is the first entry of a later leaf, at the end of the
  // leaf before, so that every separator stays the first key of its block.
  int InsertValue(const Key& key, u32 value) {
    std::vector<u32> path;
    Cursor c;
    if (!SeekLeaf(key, c, path, true)) return 0;
    std::size_t at = 0;
    for (;;) {
      const auto& entries = c.data.entries;
      for (; at < entries.size(); ++at) {
        const int order = Compare(entries[at].key, key);
        if (order > 0 || (order == 0 && entries[at].value > value)) break;
        if (order == 0 && entries[at].value == value) return 1;
      }
      if (at < entries.size()) break;
      Cursor next = c;
      if (!Advance(next)) {
        if (failed()) return 0;
        break;
      }
      const Entry& e = next.entry();
      const int order = Compare(e.key, key);
      if (order > 0 || (order == 0 && e.value > value)) break;
      c = std::move(next);
      at = 0;
    }
    if (c.block != path.back()) {
      path.clear();
      if (!PathTo(root, key, c.block, path)) return 0;
    }
    auto& entries = c.data.entries;
    const bool appended = at == entries.size();
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{value, key});
    return StoreLevel(path, path.size() - 1, c.data, appended);
  }

  bool Advance(Cursor& c) {
    if (c.visited.size() != nblocks) c.visited.assign(nblocks, false);
    if (c.block < nblocks) c.visited[c.block] = true;
    for (;;) {
      // The root has no successor: its first units hold the version.
      if (c.block == root) break;
      const u32 next = c.data.head;
      if (next == kNoNextBlock || next == root || next >= nblocks || c.visited[next]) break;
      c.visited[next] = true;
      if (!Read(next, c.data) || !c.data.leaf) break;
      c.block = next;
      c.index = 0;
      if (!c.data.entries.empty()) return true;
    }
    c.block = kNoPage;
    return false;
  }

  // The index at which an overfull block is cut: the first entry whose end passes `offset`, moved so
  // that both halves fit.
  static std::size_t SplitIndex(const std::vector<Entry>& entries, u32 offset) {
    const std::size_t n = entries.size();
    std::size_t cut = 1;
    u32 end = 4;
    const Key* prev = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
      end += EntrySize(prev, entries[i].key);
      prev = &entries[i].key;
      if (end > offset) {
        cut = i;
        break;
      }
      cut = i + 1;
    }
    cut = std::clamp<std::size_t>(cut, 1, n - 1);
    while (cut + 1 < n && Size(entries, cut, n) > kUnits) ++cut;
    while (cut > 1 && Size(entries, 0, cut) > kUnits) --cut;
    return cut;
  }

  // Stores the changed block at path[level], splitting it and inserting separators upward as needed.
  // A new block is written before anything points to it and the shortened block last, so that a
  // failure on the way loses no entry.
  int StoreLevel(const std::vector<u32>& path, std::size_t level, Block& b, bool appended) {
    const u32 n = path[level];
    if (Size(b.entries, 0, b.entries.size()) <= kUnits) return Write(n, b) ? 1 : 0;
    const u32 offset = appended && (mode & kListBulk) ? kUnits : kUnits / 2;
    const std::size_t cut = SplitIndex(b.entries, offset);
    Block left, right;
    left.leaf = right.leaf = b.leaf;
    left.entries.assign(b.entries.begin(), b.entries.begin() + static_cast<std::ptrdiff_t>(cut));
    right.entries.assign(b.entries.begin() + static_cast<std::ptrdiff_t>(cut), b.entries.end());
    if (Size(left.entries, 0, left.entries.size()) > kUnits || Size(right.entries, 0, right.entries.size()) > kUnits)
      return 0;
    if (n == root) {
      // The root keeps its number: both halves move to new blocks below a new inner root.
      const u32 l = nblocks, r = nblocks + 1;
      left.head = r;
      right.head = kNoNextBlock;
      if (!Write(r, right) || !Write(l, left)) return 0;
      Block top;
      top.head = b.head;
      top.headhigh = b.headhigh;
      top.leaf = false;
      top.entries.push_back(Entry{l, left.entries.front().key});
      top.entries.push_back(Entry{r, right.entries.front().key});
      return Write(root, top) ? 1 : 0;
    }
    const u32 r = nblocks;
    right.head = b.head;
    left.head = r;
    if (!Write(r, right)) return 0;
    Block parent;
    if (!Read(path[level - 1], parent) || parent.leaf) return 0;
    std::size_t at = 0;
    while (at < parent.entries.size() && parent.entries[at].value != n) ++at;
    if (at == parent.entries.size()) return 0;
    ++at;
    const bool last = at == parent.entries.size();
    parent.entries.insert(parent.entries.begin() + static_cast<std::ptrdiff_t>(at),
                          Entry{r, right.entries.front().key});
    if (!StoreLevel(path, level - 1, parent, last)) return 0;
    return Write(n, left) ? 1 : 0;
  }
};

}  // namespace pl
