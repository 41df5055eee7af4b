// The code that the morpheme dictionary and the substitution dictionary share (private to the dictionary
// code): the file image with its key index, the record cache over the bisection of record numbers, and the
// in-memory search tree. Both dictionaries have the same run-time fields (header, root, first, last, index,
// image) and records with the same links (prev, next, parent, left, right); a traits class supplies the rest:
//
//   static const HGByte* Key(const Rec*);
//   static int32_t Id(const Rec*);
//   static int Compare(const Rec*, const Rec*);      // the in-memory order
//   static void Free(Rec**);
//   static void Adopt(Dic*, Rec*);                   // sets the owner
//   static Rec* ReadAt(Dic*, int i);                 // record i from the file, messages printed; owned by caller
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/io/byte_reader.h"
#include "base/io/files.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/support/types.h"
#include "dic/dic_messages.h"
#include "dic/dictionary.h"

struct HGDicImage {
  std::vector<HGByte> bytes;  // the whole file
  size_t position = 0;        // where the next sequential read starts; stands in for the descriptor's offset

  // Key index, present when every record decoded, carried its number and stood in key order: a trie over the
  // keys. Each node is one record of bytes, written depth first, so that a walk down the keys reads the bytes
  // of a node and, mostly, those right behind them:
  //   children (1 byte), ends (1 byte; 1 when the node's bytes are a key themselves),
  //   when it ends: the number of the key's first record and the length of its run (4 bytes each), and the
  //   first record once its run is loaded (8 bytes, zero before),
  //   the children's bytes in byte order, then where the second and later children start (4 bytes each).
  // The first child starts right behind its parent; rootChild gives the children of the root by byte.
  bool keyed = false;
  std::vector<HGByte> trie;
  std::vector<uint32_t> rootChild;   // 256 entries, 0 where no key starts with the byte
  std::vector<uint32_t> trieLoaded;  // the nodes that know their loaded record
  // Loaded records by number; valid while the cache is only grown by lookups.
  struct Slot {
    void* record;        // record i once loaded
    uint32_t runLoaded;  // 1 at the first record of a run that is loaded with its neighbours
  };
  std::vector<Slot> byNumber;
  bool byNumberValid = false;
};

// Reads the whole file behind `fd` into a new image; null when the file cannot be read. `*size` receives
// the number of bytes read (0 for an empty file or a read error).
HGDicImage* HGDicImageRead(int fd, long* size);
void HGDicImageFree(HGDicImage** image);

namespace dicstore {

inline constexpr size_t kTrieHead = 2;       // children and ends
inline constexpr size_t kTrieKeyBytes = 16;  // first record, run, loaded record

// A node of the trie, as it lies in HGDicImage::trie from `at`.
struct TrieNode {
  HGByte* bytes;  // the node's record
  int children;
  bool ends;
  uint32_t first;  // when it ends: the number of the key's first record, and the length of its run
  uint32_t run;

  const HGByte* ChildBytes() const { return bytes + kTrieHead + (ends ? kTrieKeyBytes : 0); }
  void* Loaded() const {
    void* r;
    std::memcpy(&r, bytes + kTrieHead + 8, sizeof r);
    return r;
  }
  void SetLoaded(void* r) const { std::memcpy(bytes + kTrieHead + 8, &r, sizeof r); }
};

// The bytes of the node record at `at`.
inline size_t TrieNodeSize(const HGByte* node) {
  const size_t children = node[0];
  return kTrieHead + (node[1] != 0 ? kTrieKeyBytes : 0) + children + 4 * (children > 0 ? children - 1 : 0);
}

inline uint32_t TrieU32(const HGByte* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline TrieNode TrieNodeAt(HGDicImage& im, uint32_t at) {
  TrieNode t;
  t.bytes = im.trie.data() + at;
  t.children = t.bytes[0];
  t.ends = t.bytes[1] != 0;
  t.first = t.ends ? TrieU32(t.bytes + kTrieHead) : 0;
  t.run = t.ends ? TrieU32(t.bytes + kTrieHead + 4) : 0;
  return t;
}

// The trie's bytes end with this many zeros, so that a row of children's bytes can be read in whole blocks.
inline constexpr size_t kTriePadding = 16;

// Which of the n children's bytes (distinct, in byte order) is c; -1 when none is.
inline int TrieChildIndex(const HGByte* bytes, int n, HGByte c) {
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(static_cast<char>(c));
  for (int from = 0; from < n; from += 16) {
    const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from));
    auto hits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(row, wanted)));
    if (n - from < 16) hits &= (1u << (n - from)) - 1;
    if (hits != 0) return from + __builtin_ctz(hits);
  }
  return -1;
#else
  for (int i = 0; i < n && bytes[i] <= c; ++i) {
    if (bytes[i] == c) return i;
  }
  return -1;
#endif
}

// Where the child of `t` (at `at`) for byte c starts, or 0 when the node has none (the root is nobody's child).
inline uint32_t TrieChild(const HGDicImage& im, uint32_t at, const TrieNode& t, HGByte c) {
  if (at == 0) return im.rootChild[c];
  const HGByte* bytes = t.ChildBytes();
  const int i = TrieChildIndex(bytes, t.children, c);
  if (i < 0) return 0;
  const HGByte* starts = bytes + t.children;
  if (i > 0) return TrieU32(starts + 4 * (i - 1));
  return static_cast<uint32_t>(starts - im.trie.data()) + 4 * static_cast<uint32_t>(t.children - 1);
}

// The keys of a dictionary, in key order, while its trie is built.
struct SortedKeys {
  std::vector<uint32_t> start;  // key i, zero-terminated, starts at bytes[start[i]]; start[count] ends the last
  std::vector<HGByte> bytes;
  std::vector<uint16_t> shared;  // how many first bytes key i shares with key i - 1 (0 for the first)
  int longest = 0;
  int Length(uint32_t i) const { return static_cast<int>(start[i + 1] - start[i]) - 1; }
  // The byte of key i at `at`: a byte of the key, or its terminating zero for a key of `at` bytes.
  HGByte At(uint32_t i, int at) const { return bytes[start[i] + static_cast<uint32_t>(at)]; }
};

inline void TriePutU32(std::vector<HGByte>& out, size_t at, uint32_t v) {
  std::memcpy(out.data() + at, &v, sizeof v);
}

// Meets the trie's nodes in the order in which they are written (depth first, children in byte order), from
// the sorted keys: each key adds a node for every byte past what it shares with the key before it, and a key
// equal to the one before adds none. newNode(depth, byte, ends, key) for each new node below the root;
// sameKey(depth) for a key equal to the one before; rootEnds() when the empty string is a key.
template <class NewNode, class SameKey, class RootEnds>
void WalkTrieNodes(const SortedKeys& keys, int count, NewNode newNode, SameKey sameKey, RootEnds rootEnds) {
  int previousLength = -1;
  for (uint32_t i = 0; i < static_cast<uint32_t>(count); ++i) {
    const HGByte* key = keys.bytes.data() + keys.start[i];
    const int length = keys.Length(i);
    const int shared = keys.shared[i];
    if (previousLength >= 0 && shared == length && length == previousLength) {
      sameKey(length);
      continue;
    }
    previousLength = length;
    if (length == 0) rootEnds();
    for (int depth = shared + 1; depth <= length; ++depth) newNode(depth, key[depth - 1], depth == length, i);
  }
}

// Builds the trie of the keys into the image: one walk learns the shape of every node, a second writes them.
inline void BuildTrie(HGDicImage& im, const SortedKeys& keys, int count) {
  constexpr uint16_t kEnds = 0x8000;
  std::vector<uint16_t> shape{0};  // children, and kEnds, of each node in writing order; the root first
  std::vector<uint32_t> path(static_cast<size_t>(keys.longest) + 1, 0);  // the node at each depth of the last key
  size_t size = 0;
  WalkTrieNodes(
      keys, count,
      [&](int depth, HGByte, bool ends, uint32_t) {
        ++shape[path[static_cast<size_t>(depth) - 1]];
        path[static_cast<size_t>(depth)] = static_cast<uint32_t>(shape.size());
        shape.push_back(ends ? kEnds : 0);
      },
      [](int) {}, [&] { shape[0] |= kEnds; });
  for (const uint16_t node : shape) {
    const size_t children = node & 0xFF;
    size += kTrieHead + ((node & kEnds) != 0 ? kTrieKeyBytes : 0) + children + 4 * (children > 0 ? children - 1 : 0);
  }
  std::vector<HGByte>& out = im.trie;
  out.assign(size + kTriePadding, 0);
  struct Level {
    size_t at;  // where the node on the path starts
    int childrenSeen;
  };
  std::vector<Level> levels(static_cast<size_t>(keys.longest) + 1, Level{0, 0});
  size_t next = 0;  // where the next node starts
  size_t made = 0;  // nodes written
  auto write = [&](uint32_t key) {
    const uint16_t node = shape[made++];
    const size_t at = next;
    out[at] = static_cast<HGByte>(node & 0xFF);
    out[at + 1] = (node & kEnds) != 0 ? 1 : 0;
    if ((node & kEnds) != 0) {
      TriePutU32(out, at + kTrieHead, key);
      TriePutU32(out, at + kTrieHead + 4, 1);
    }
    next = at + TrieNodeSize(out.data() + at);
    return at;
  };
  write(0);
  WalkTrieNodes(
      keys, count,
      [&](int depth, HGByte byte, bool, uint32_t key) {
        Level& parent = levels[static_cast<size_t>(depth) - 1];
        const size_t at = write(key);
        const size_t children = out[parent.at];
        const size_t labels = parent.at + kTrieHead + (out[parent.at + 1] != 0 ? kTrieKeyBytes : 0);
        const auto slot = static_cast<size_t>(parent.childrenSeen++);
        out[labels + slot] = byte;
        if (slot > 0) TriePutU32(out, labels + children + 4 * (slot - 1), static_cast<uint32_t>(at));
        levels[static_cast<size_t>(depth)] = {at, 0};
      },
      [&](int depth) {
        const size_t at = levels[static_cast<size_t>(depth)].at + kTrieHead + 4;
        TriePutU32(out, at, TrieU32(out.data() + at) + 1);
      },
      [] {});
  im.rootChild.assign(256, 0);
  const TrieNode root = TrieNodeAt(im, 0);
  const HGByte* bytes = root.ChildBytes();
  const HGByte* starts = bytes + root.children;
  for (int i = 0; i < root.children; ++i) {
    im.rootChild[bytes[i]] =
        i == 0 ? static_cast<uint32_t>(starts - im.trie.data()) + 4 * static_cast<uint32_t>(root.children - 1)
               : TrieU32(starts + 4 * (i - 1));
  }
}

// An in-memory dictionary of at most this many records is searched for prefixes along its list.
inline constexpr int kSmallList = 32;

template <class T>
struct Store {
  using Dic = typename T::Dic;
  using Rec = typename T::Rec;

  static int Count(const Dic* d) { return d->header.recordCount; }

  static void Remember(Dic* d, int i, Rec* r) {
    HGDicImage* im = d->image;
    if (im != nullptr && im->byNumberValid && i >= 0 && i < static_cast<int>(im->byNumber.size())) {
      im->byNumber[i].record = r;
    }
  }

  // The cache no longer mirrors the file (records inserted or removed by hand): stop trusting shortcuts.
  static void Distrust(Dic* d) {
    if (d->image == nullptr) return;
    // A record inserted or removed by hand may lengthen or shorten a run that its records know.
    if (d->image->keyed) {
      for (Rec* r = d->first; r != nullptr; r = r->next) T::KnowRun(r, nullptr, 0);
    }
    d->image->byNumberValid = false;
    d->image->keyed = false;
  }

  // Empties the dictionary without freeing its records: the caller owns them now.
  static int ClearCounts(Dic* d) {
    if (d == nullptr) return 0;
    d->header.recordCount = 0;
    d->root = d->first = d->last = nullptr;
    ForgetLoaded(d);
    return 1;
  }

  // Releases what the dictionary holds with `release` and frees the dictionary itself; *d becomes null.
  template <class Release>
  static int Free(Dic** d, Release release) {
    if (d == nullptr) return 0;
    if (*d != nullptr) {
      release(*d);
      HGMemFree(*d);
      *d = nullptr;
    }
    return 1;
  }

  // Forget every loaded record (after they were freed).
  static void ForgetLoaded(Dic* d) {
    HGDicImage* im = d->image;
    if (im == nullptr) return;
    for (HGDicImage::Slot& slot : im->byNumber) {
      slot.record = nullptr;
      slot.runLoaded = 0;
    }
    for (const uint32_t at : im->trieLoaded) TrieNodeAt(*im, at).SetLoaded(nullptr);
    im->trieLoaded.clear();
  }

  static Rec* Loaded(const Dic* d, int i) {
    const HGDicImage* im = d->image;
    if (im == nullptr || !im->byNumberValid || i < 0 || i >= static_cast<int>(im->byNumber.size())) return nullptr;
    return static_cast<Rec*>(im->byNumber[i].record);
  }

  static Rec* StartCache(Dic* d) {
    if (d->root != nullptr) return d->root;
    const int top = (Count(d) - 1) / 2;
    Rec* r = T::ReadAt(d, top);
    if (r == nullptr) return nullptr;
    T::Adopt(d, r);
    d->root = d->first = d->last = r;
    Remember(d, top, r);
    return r;
  }

  // Links `r` (number `mid`) as the right or left child of `node` and beside it in the list.
  static void LinkChild(Dic* d, Rec* node, Rec* r, bool right, int mid) {
    T::Adopt(d, r);
    r->parent = node;
    if (right) {
      node->right = r;
      r->prev = node;
      r->next = node->next;
      if (node->next != nullptr) node->next->prev = r;
      node->next = r;
      if (d->last == node) d->last = r;
    } else {
      node->left = r;
      r->next = node;
      r->prev = node->prev;
      if (node->prev != nullptr) node->prev->next = r;
      node->prev = r;
      if (d->first == node) d->first = r;
    }
    Remember(d, mid, r);
  }

  // One step of the descent from `node` (number mid of lo..hi) towards the right or left half: the next
  // node, read and linked when it is not in the cache. Null when the range runs out or a read fails.
  static Rec* Step(Dic* d, Rec* node, bool right, int* lo, int* hi, int* mid) {
    if (right) {
      *lo = *mid + 1;
    } else {
      *hi = *mid - 1;
    }
    if (*lo > *hi) return nullptr;  // stop before reading: a record is held once
    *mid = (*lo + *hi) / 2;
    Rec* next = right ? node->right : node->left;
    if (next == nullptr) {
      Rec* beside = right ? node->next : node->prev;
      if (beside != nullptr && T::Id(beside) == *mid) next = beside;
    }
    if (next == nullptr) {
      next = T::ReadAt(d, *mid);
      if (next == nullptr) return nullptr;
      LinkChild(d, node, next, right, *mid);
    }
    return next;
  }

  static Rec* Fetch(Dic* d, int i) {
    if (d == nullptr || i < 0 || i > Count(d) || Count(d) < 1 || d->index == nullptr) return nullptr;
    if (Rec* known = Loaded(d, i)) return known;
    Rec* node = StartCache(d);
    int lo = 0, hi = Count(d) - 1, mid = (Count(d) - 1) / 2;
    while (node != nullptr) {
      if (mid == i) return node;
      node = Step(d, node, mid < i, &lo, &hi, &mid);
    }
    return nullptr;
  }

  static Rec* FindEdge(Dic* d, const HGByte* key, Rec* r, int number, int direction) {
    if (d == nullptr || r == nullptr || number < 0 || number >= Count(d)) return nullptr;
    const bool forward = direction == 1;
    for (;;) {
      if (forward ? number >= Count(d) - 1 : number <= 0) return r;
      number += forward ? 1 : -1;
      Rec* beside = forward ? r->next : r->prev;
      if (beside == nullptr || T::Id(beside) != number) beside = Fetch(d, number);
      if (beside == nullptr) return nullptr;
      if (HGStrCmp(T::Key(beside), key) != 0) return r;
      r = beside;
    }
  }

  // Loads records lo-1 .. hi (within the file) so that the run lo..hi-1 and its neighbours are cached, and
  // returns record lo.
  static Rec* LoadRun(Dic* d, int lo, int hi) {
    HGDicImage* im = d->image;
    if (im->byNumberValid && im->byNumber[lo].runLoaded) return static_cast<Rec*>(im->byNumber[lo].record);
    const int from = lo > 0 ? lo - 1 : 0;
    const int to = hi < Count(d) ? hi : Count(d) - 1;
    for (int k = from; k <= to; ++k) {
      if (Fetch(d, k) == nullptr) return nullptr;
    }
    Rec* first = Fetch(d, lo);
    if (im->byNumberValid && first != nullptr) {
      im->byNumber[lo].runLoaded = 1;
      // The run and its neighbours are linked now, so its records know it whole.
      Rec* r = first;
      for (int k = lo; k < hi && r != nullptr; ++k, r = r->next) T::KnowRun(r, first, hi - lo);
    }
    return first;
  }

  // The run of the key that ends at trie node `t`, loaded as LoadRun loads it; the node remembers its first
  // record once the run is loaded.
  static Rec* LoadKeyRun(Dic* d, const TrieNode& t) {
    if (void* known = t.Loaded()) return static_cast<Rec*>(known);
    Rec* first = LoadRun(d, static_cast<int>(t.first), static_cast<int>(t.first + t.run));
    HGDicImage& im = *d->image;
    if (first != nullptr && im.byNumber[t.first].runLoaded) {
      im.trieLoaded.push_back(static_cast<uint32_t>(t.bytes - im.trie.data()));
      t.SetLoaded(first);
    }
    return first;
  }

  static Rec* Find(Dic* d, const HGByte* key) {
    if (d == nullptr || key == nullptr || Count(d) < 1 || d->index == nullptr) return nullptr;
    if (d->image != nullptr && d->image->keyed) {
      HGDicImage& im = *d->image;
      uint32_t at = 0;
      TrieNode t = TrieNodeAt(im, 0);
      for (const HGByte* k = key; *k != 0; ++k) {
        at = TrieChild(im, at, t, *k);
        if (at == 0) return nullptr;
        t = TrieNodeAt(im, at);
      }
      if (!t.ends) return nullptr;
      return LoadKeyRun(d, t);
    }
    Rec* node = StartCache(d);
    int lo = 0, hi = Count(d) - 1, mid = (Count(d) - 1) / 2;
    while (node != nullptr) {
      const int order = HGStrCmp(T::Key(node), key);
      if (order == 0) {
        if (FindEdge(d, key, node, mid, 1) == nullptr) return nullptr;
        return FindEdge(d, key, node, mid, -1);
      }
      node = Step(d, node, order < 0, &lo, &hi, &mid);
    }
    return nullptr;
  }

  // Every key that is a prefix of text[0..n), shortest first.
  static int FindPrefixes(Dic* d, const HGByte* text, int n, HGDicRun* out, int max) {
    if (d == nullptr || text == nullptr || out == nullptr || max < 1 || Count(d) < 1 || d->index == nullptr) return 0;
    int found = 0;
    if (d->image != nullptr && d->image->keyed) {
      HGDicImage& im = *d->image;
      uint32_t at = 0;
      TrieNode t = TrieNodeAt(im, 0);
      for (int length = 1; length <= n && found < max && text[length - 1] != 0; ++length) {
        at = TrieChild(im, at, t, text[length - 1]);
        if (at == 0) break;
        t = TrieNodeAt(im, at);
        if (!t.ends) continue;
        Rec* first = LoadKeyRun(d, t);
        if (first == nullptr) return found;
        out[found++] = HGDicRun{length, reinterpret_cast<HGMorphRec*>(first), static_cast<int32_t>(t.run)};
      }
      return found;
    }
    std::vector<HGByte> prefix(text, text + n);
    prefix.push_back(0);
    for (int length = 1; length <= n && found < max; ++length) {
      const HGByte kept = prefix[length];
      prefix[length] = 0;
      Rec* first = Find(d, prefix.data());
      if (first != nullptr) {
        int count = 0;
        for (Rec* r = first; r != nullptr && HGStrCmp(T::Key(r), prefix.data()) == 0; r = r->next) ++count;
        out[found++] = HGDicRun{length, reinterpret_cast<HGMorphRec*>(first), count};
      }
      prefix[length] = kept;
    }
    return found;
  }

  // ---- In-memory tree ----

  static int Insert(Dic* d, Rec* r) {
    if (d == nullptr || r == nullptr) return 0;
    r->prev = r->next = r->parent = r->left = r->right = nullptr;
    T::Adopt(d, r);
    Distrust(d);
    if (d->root == nullptr) {
      if (Count(d) != 0) return 0;
      d->root = d->first = d->last = r;
      d->header.recordCount = 1;
      return 1;
    }
    Rec* node = d->root;
    for (;;) {
      const bool left = T::Compare(node, r) > 0;
      Rec* child = left ? node->left : node->right;
      if (child != nullptr) {
        node = child;
        continue;
      }
      LinkChild(d, node, r, !left, -1);
      break;
    }
    ++d->header.recordCount;
    if (Count(d) % kDicRebuildEvery == 0) return Rebalance(d);
    return 1;
  }

  static int ClearTreeLinks(Dic* d) {
    if (d == nullptr) return 0;
    for (Rec* r = d->first; r != nullptr; r = r->next) r->parent = r->left = r->right = nullptr;
    d->root = nullptr;
    return 1;
  }

  static Rec* ListMiddle(Rec* first, Rec* last, int n, int* k) {
    if (first == nullptr || last == nullptr || n < 1) return nullptr;
    const int middle = n / 2 + 1;
    Rec* r = first;
    for (int step = 1; step < middle && r != nullptr; ++step) r = r->next;
    if (k != nullptr) *k = middle;
    return r;
  }

  static Rec* BuildBalanced(Rec* first, Rec* last, int n) {
    if (first == nullptr || last == nullptr || n < 1) return nullptr;
    if (n == 1) return first;
    if (n == 2) {
      last->left = first;
      first->parent = last;
      return last;
    }
    int k = 0;
    Rec* top = ListMiddle(first, last, n, &k);
    if (top == nullptr) return nullptr;
    top->left = BuildBalanced(first, top->prev, k - 1);
    top->right = BuildBalanced(top->next, last, n - k);
    if (top->left == nullptr || top->right == nullptr) return nullptr;
    top->left->parent = top;
    top->right->parent = top;
    return top;
  }

  static int Rebalance(Dic* d) {
    if (d == nullptr) return 0;
    if (Count(d) < 1) return 1;
    ClearTreeLinks(d);
    d->root = BuildBalanced(d->first, d->last, Count(d));
    if (d->root != nullptr) d->root->parent = nullptr;
    return d->root != nullptr ? 1 : 0;
  }

  static Rec* TreeFind(const Dic* d, const HGByte* key) {
    if (d == nullptr || key == nullptr) return nullptr;
    Rec* node = d->root;
    while (node != nullptr) {
      const int order = HGStrCmp(T::Key(node), key);
      if (order == 0) {
        while (node->prev != nullptr && HGStrCmp(T::Key(node->prev), key) == 0) node = node->prev;
        return node;
      }
      node = order > 0 ? node->left : node->right;
    }
    return nullptr;
  }

  static int TreeFindPrefixes(const Dic* d, const HGByte* text, int n, HGDicRun* out, int max) {
    if (d == nullptr || text == nullptr || out == nullptr || max < 1 || d->root == nullptr || n < 1) return 0;
    if (Count(d) <= kSmallList && std::memchr(text, 0, static_cast<size_t>(n)) == nullptr) {
      // A few records are read in list order, where the keys that begin the text come shortest first, each
      // run from its first record, as the tree search finds them.
      int found = 0;
      for (Rec* r = d->first; r != nullptr && found < max;) {
        const HGByte* key = T::Key(r);
        int count = 1;
        Rec* next = r->next;
        for (; next != nullptr && HGStrCmp(T::Key(next), key) == 0; next = next->next) ++count;
        const int length = HGStrLen(key);
        if (length >= 1 && length <= n && HGMemCompare(key, text, static_cast<size_t>(length)) == 0) {
          out[found++] = HGDicRun{length, reinterpret_cast<HGMorphRec*>(r), count};
        }
        r = next;
      }
      return found;
    }
    // A word's prefixes fit on the stack; a longer text takes the heap.
    HGByte local[256];
    std::vector<HGByte> heap;
    HGByte* prefix = local;
    if (n >= static_cast<int>(sizeof local)) {
      heap.resize(static_cast<size_t>(n) + 1);
      prefix = heap.data();
    }
    HGMemCopy(prefix, text, static_cast<size_t>(n));
    prefix[n] = 0;
    int found = 0;
    for (int length = 1; length <= n && found < max; ++length) {
      const HGByte kept = prefix[length];
      prefix[length] = 0;
      if (Rec* first = TreeFind(d, prefix)) {
        int count = 0;
        for (Rec* r = first; r != nullptr && HGStrCmp(T::Key(r), prefix) == 0; r = r->next) ++count;
        out[found++] = HGDicRun{length, reinterpret_cast<HGMorphRec*>(first), count};
      }
      prefix[length] = kept;
    }
    return found;
  }

  static int Unlink(Dic* d, Rec* r) {
    if (d == nullptr || r == nullptr) return 0;
    Rec* parent = nullptr;
    Rec* node = d->root;
    while (node != nullptr && node != r) {
      parent = node;
      node = T::Compare(node, r) > 0 ? node->left : node->right;
    }
    if (node == nullptr) return 0;
    Distrust(d);
    Rec* replacement = nullptr;
    if (r->left == nullptr) {
      replacement = r->right;
    } else if (r->right == nullptr) {
      replacement = r->left;
    } else {
      Rec* above = r;
      Rec* least = r->right;
      while (least->left != nullptr) {
        above = least;
        least = least->left;
      }
      least->left = r->left;
      r->left->parent = least;
      if (least != r->right) {
        above->left = least->right;
        if (least->right != nullptr) least->right->parent = above;
        least->right = r->right;
        r->right->parent = least;
      }
      replacement = least;
    }
    if (parent == nullptr) {
      d->root = replacement;
    } else if (parent->left == r) {
      parent->left = replacement;
    } else {
      parent->right = replacement;
    }
    if (replacement != nullptr) replacement->parent = parent;
    if (r->prev != nullptr) r->prev->next = r->next;
    if (r->next != nullptr) r->next->prev = r->prev;
    if (d->first == r) d->first = r->next;
    if (d->last == r) d->last = r->prev;
    r->prev = r->next = r->parent = r->left = r->right = nullptr;
    --d->header.recordCount;
    return 1;
  }

  static int Delete(Dic* d, Rec** r) {
    if (d == nullptr || r == nullptr) return 0;
    if (*r == nullptr) return 1;
    if (!Unlink(d, *r)) return 0;
    T::Free(r);
    return 1;
  }

  static int FreeRecords(Dic* d) {
    if (d == nullptr) return 0;
    for (Rec* r = d->first; r != nullptr;) {
      Rec* next = r->next;
      T::Free(&r);
      r = next;
    }
    ForgetLoaded(d);
    d->header.recordCount = 0;
    d->root = d->first = d->last = nullptr;
    return 1;
  }

  static Rec* RecordAt(const Dic* d, int k) {
    if (d == nullptr || k < 0 || k > Count(d)) return nullptr;
    Rec* r = d->first;
    for (int step = 0; step < k && r != nullptr; ++step) r = r->next;
    return r;
  }
};

}  // namespace dicstore

// ---- File steps shared by both dictionaries ----

// Opens `path`, reads it whole and checks its header against `checkString`, the machine letter and the
// size, with the messages of those faults. On success *fd is open, *image holds the file and *header its
// decoded header; on failure nothing stays open.
int HGDicOpenChecked(const HGByte* path, const HGByte* checkString, int* fd, HGDicImage** image, HGDicHeader* header);
// Reads the offset index that `header` points at from the image into *index (created or reset).
int HGDicReadIndexFrom(const HGDicHeader& header, HGDicImage* image, HGDicIndex** index);

namespace dicstore {

// Clears a text field of the header and fills it from `text` (null leaves it empty).
int SetText(HGByte* field, int size, const HGByte* text);
// Copies a text field of the file up to its first zero byte, at most size - 1 bytes.
void CopyText(HGByte* to, const HGByte* from, int size);
// Takes over the header fields that both dictionaries store, as read from the file, and the open descriptor;
// counts this open.
void AdoptHeader(HGDicHeader* to, const HGDicHeader& file, int fd);
// Reads exactly n bytes from fd into out; false on a short read.
bool ReadFully(int fd, HGByte* out, long n);
// The bytes left in the file behind fd's position.
long Remaining(int fd);
// Whether the file behind fd begins with a whole dictionary header carrying `checkString`; a header that
// cannot be read whole gives the read-error message.
int FdHasCheckString(int fd, const HGByte* checkString);
// The same for the file at `path`, with the messages of a file that cannot be opened.
int FileHasCheckString(const HGByte* path, const HGByte* checkString);
// Reports the progress of a whole-file load to the trace: every 50 records and once more at the end.
void TraceLoadProgress(HGSidTrace* trace, int done, int total);

// Opens the dictionary at `path` and loads every record into memory, then lets the file go: the result no
// longer needs the descriptor or the image. Shows why when the file is no dictionary of its kind.
template <class Dic, class Open, class LoadAll, class Free>
Dic* OpenAndLoad(const HGByte* path, Open open, LoadAll loadAll, Free free) {
  Dic* dic = open(path);
  if (dic == nullptr) {
    HGMsgShow(dicmsg::kNotADictionary, dicmsg::kWarning);
    HGMsgShow(path, dicmsg::kWarning);
    return nullptr;
  }
  if (!loadAll(dic)) {
    free(&dic);
    return nullptr;
  }
  HGFileClose(dic->header.descriptor);
  dic->header.descriptor = -1;
  HGDicImageFree(&dic->image);
  return dic;
}

// The machine-state letter of a dictionary's header, alike for both kinds of dictionary.
template <class Dic>
int SetMachineState(Dic* dic, int letter) {
  if (dic == nullptr) return 0;
  dic->header.machineState = static_cast<HGByte>(letter);
  return 1;
}
template <class Dic>
int GetMachineState(const Dic* dic) {
  return dic ? dic->header.machineState : 0;
}
template <class Dic>
int SetOwnMachineState(Dic* dic) {
  if (dic == nullptr) return 0;
  dic->header.machineState = kMachineStateOwn;
  return kMachineStateOwn;
}
template <class Dic>
int MachineStateOk(const Dic* dic) {
  return dic ? HGDicMachineLetterOk(dic->header.machineState) : 0;
}
template <class Dic>
int HeadersCompatible(const Dic* a, const Dic* b) {
  if (a == nullptr || b == nullptr) return 0;
  return HGDicMachineLettersCompatible(a->header.machineState, b->header.machineState);
}

}  // namespace dicstore
// Builds the key index of the image when every record scans cleanly, carries its number and stands in key
// order; `scan` reads the record at the reader's position. Leaves the image unkeyed otherwise.
template <class Scan>
void HGDicFillKeyIndex(HGDicImage* image, const HGDicIndex* index, int count, Scan scan) {
  if (image == nullptr) return;
  image->keyed = false;
  // Every record takes at least one byte of the file: a larger count comes from a damaged header, and sizing
  // the tables by it would cost memory that no record can fill. Such a file keeps the plain lookups.
  if (count > static_cast<int>(image->bytes.size())) {
    image->byNumberValid = false;
    return;
  }
  image->byNumber.assign(count > 0 ? count : 0, HGDicImage::Slot{nullptr, 0});
  image->byNumberValid = true;
  image->trie.clear();
  image->rootChild.clear();
  image->trieLoaded.clear();
  if (count < 1 || index == nullptr) return;
  dicstore::SortedKeys keys;
  keys.start.reserve(static_cast<size_t>(count) + 1);
  keys.start.push_back(0);
  keys.shared.reserve(static_cast<size_t>(count));
  HGByte key[1024];
  for (int i = 0; i < count; ++i) {
    const int32_t offset = HGDicIndexGet(index, i);
    if (offset < 0 || static_cast<size_t>(offset) >= image->bytes.size()) return;
    ByteReader in(image->bytes.data(), image->bytes.size());
    in.Seek(offset);
    int length = 0;
    int32_t id = -1;
    if (!scan(in, key, &length, &id) || id != i) return;
    length = HGStrLen(key);  // a key ends at its first zero byte, as every comparison reads it
    // The keys stand in HGStrCmp order; what a key shares with the one before shapes the trie.
    int shared = 0;
    if (i > 0) {
      const HGByte* previous = keys.bytes.data() + keys.start[static_cast<size_t>(i) - 1];
      while (key[shared] != 0 && key[shared] == previous[shared]) ++shared;
      if (previous[shared] > key[shared]) return;
    }
    keys.shared.push_back(static_cast<uint16_t>(shared));
    keys.longest = std::max(keys.longest, length);
    keys.bytes.insert(keys.bytes.end(), key, key + length);
    keys.bytes.push_back(0);
    // start marks the start of each key; the zero after a key is not part of its length
    keys.start.push_back(static_cast<uint32_t>(keys.bytes.size()));
  }
  dicstore::BuildTrie(*image, keys, count);
  image->keyed = true;
}

// HGDicFillKeyIndex, false when memory ran out on the way (the image is then left unkeyed); the open fails
// then, as it does on a short read.
template <class Scan>
bool HGDicBuildKeyIndex(HGDicImage* image, const HGDicIndex* index, int count, Scan scan) {
  try {
    HGDicFillKeyIndex(image, index, count, scan);
    return true;
  } catch (const std::bad_alloc&) {
    if (image != nullptr) {
      image->keyed = false;
      image->byNumberValid = false;
    }
    return false;
  }
}
