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

  // Key index, present when every record decoded, carried its number and stood in key order.
  bool keyed = false;
  std::vector<uint32_t> keyStart;  // record i's key, zero-terminated, starts at keys[keyStart[i]]
  std::vector<HGByte> keys;
  // heads[i]: the first eight bytes of key i, the first byte highest, padded with zeros; heads stand in key
  // order, and most keys are whole in theirs, so most comparisons read one number and no key.
  std::vector<uint64_t> heads;
  // twoByteStart[b0 * 256 + b1]: the first key whose first two bytes are not below b0 b1 (a one-byte key counts
  // its terminator as b1); 65537 entries. Empty in a small dictionary, whose heads are few enough to bisect.
  std::vector<uint32_t> twoByteStart;
  // firstByteStart[b0] = twoByteStart[b0 * 256], 257 entries: the ranges of the first byte in one small table.
  std::vector<uint32_t> firstByteStart;
  // In a large dictionary, the ranges of the keys that begin with a syllable's initial and vowel and a third
  // jaso byte: syllableStart[SyllableSlot(b0, b1, b2)] is the first key whose first three bytes are not below
  // b0 b1 b2. Empty in a small dictionary.
  std::vector<uint32_t> syllableStart;

  // Loaded records by number; valid while the cache is only grown by lookups.
  struct Slot {
    void* record;            // record i once loaded
    uint32_t sameRun : 31;   // how many keys from i on equal key i (once keyed)
    uint32_t runLoaded : 1;  // 1 at the first record of a run that is loaded with its neighbours
  };
  std::vector<Slot> byNumber;
  bool byNumberValid = false;

  int KeyLength(int i) const { return static_cast<int>(keyStart[i + 1] - keyStart[i]) - 1; }
  const HGByte* KeyAt(int i) const { return keys.data() + keyStart[i]; }
};

// Reads the whole file behind `fd` into a new image; null when the file cannot be read. `*size` receives
// the number of bytes read (0 for an empty file or a read error).
HGDicImage* HGDicImageRead(int fd, long* size);
void HGDicImageFree(HGDicImage** image);

// Key comparisons of the index: the bytes of key i against text[0..n) as zero-terminated strings compare.
namespace dicstore {

inline constexpr int kHeadBytes = 8;

// The head of a key (see HGDicImage::heads); *length receives how many of its bytes it holds (at most eight).
inline uint64_t HeadOf(const HGByte* key, int* length) {
  uint64_t head = 0;
  int n = 0;
  for (int k = 0; k < kHeadBytes; ++k) {
    head <<= 8;
    if (n == k && key[k] != 0) {
      head |= key[k];
      ++n;
    }
  }
  *length = n;
  return head;
}

// First index in [lo, hi) whose head is not below `value` (`below`), or is above it (`!below`). The steps
// choose their half without a branch, and each fetches the two heads that the next step may read, so that
// the wait for memory overlaps the comparison.
template <bool below>
inline int HeadBound(const HGDicImage& im, int lo, int hi, uint64_t value) {
  if (lo >= hi) return lo;
  const uint64_t* base = im.heads.data() + lo;
  int length = hi - lo;
  while (length > 1) {
    const int half = length / 2;
    const int next = (length - half) / 2;
    if (next > 0) {
      __builtin_prefetch(base + next - 1);
      __builtin_prefetch(base + half + next - 1);
    }
    const uint64_t h = base[half - 1];
    base = (below ? h < value : h <= value) ? base + half : base;
    length -= half;
  }
  const bool past = below ? *base < value : *base <= value;
  return static_cast<int>(base - im.heads.data()) + (past ? 1 : 0);
}

// First index in [lo, hi) whose key is not below `key` (HGStrCmp order).
inline int LowerBound(const HGDicImage& im, int lo, int hi, const HGByte* key) {
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (HGStrCmp(im.KeyAt(mid), key) < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// The byte of key i at `at`. Every key of a narrowed range is at least `at` bytes long, so this is either a
// byte of the key or its terminating zero, which sorts before any jaso byte.
inline int ByteAt(const HGDicImage& im, int i, int at) {
  return im.keys[im.keyStart[i] + at];
}

// Within [lo, hi), all sharing the prefix of length `at`, the subrange whose byte at `at` is `c`. Below eight
// bytes the heads decide: `head` is the prefix with `c`, high byte first.
inline void Narrow(const HGDicImage& im, int* lo, int* hi, int at, int c, uint64_t head) {
  if (at < kHeadBytes) {
    const int free = 8 * (kHeadBytes - 1 - at);
    const uint64_t low = head << free;
    const uint64_t high = low | ((uint64_t{1} << free) - 1);
    // Both ends are sought together until a head inside the subrange parts their ways.
    int a = *lo, b = *hi;
    while (a < b) {
      const int mid = a + (b - a) / 2;
      const uint64_t h = im.heads[mid];
      if (h < low) {
        a = mid + 1;
      } else if (h > high) {
        b = mid;
      } else {
        *lo = HeadBound<true>(im, a, mid, low);
        *hi = HeadBound<false>(im, mid + 1, b, high);
        return;
      }
    }
    *lo = *hi = a;
    return;
  }
  int a = *lo, b = *hi;
  while (a < b) {
    const int mid = a + (b - a) / 2;
    if (ByteAt(im, mid, at) < c) {
      a = mid + 1;
    } else {
      b = mid;
    }
  }
  int e = a, f = *hi;
  while (e < f) {
    const int mid = e + (f - e) / 2;
    if (ByteAt(im, mid, at) <= c) {
      e = mid + 1;
    } else {
      f = mid;
    }
  }
  *lo = a;
  *hi = e;
}

// How many keys from `lo` on, in a range of keys that begin with the `length` bytes of `head`, are exactly
// those bytes long: they come first in the range and are one run of equal keys.
inline int KeysEnding(const HGDicImage& im, int lo, int hi, int length, uint64_t head) {
  if (lo >= hi) return 0;
  const bool ends =
      length < kHeadBytes ? im.heads[lo] == head << (8 * (kHeadBytes - length)) : ByteAt(im, lo, length) == 0;
  if (!ends) return 0;
  const int run = static_cast<int>(im.byNumber[lo].sameRun);
  return run < hi - lo ? run : hi - lo;
}

// The range of the keys that begin with the bytes c0 (and c1, when `two`), from the table of two-byte starts.
inline void Bucket(const HGDicImage& im, int c0, int c1, bool two, int* lo, int* hi) {
  if (!two) {
    *lo = static_cast<int>(im.firstByteStart[c0]);
    *hi = static_cast<int>(im.firstByteStart[c0 + 1]);
    return;
  }
  const int first = c0 << 8 | c1;
  *lo = static_cast<int>(im.twoByteStart[first]);
  *hi = static_cast<int>(im.twoByteStart[first + 1]);
}

// The slots of the syllable table: initial, vowel and third byte (an initial, a final or one beyond the
// last final, which ends the range of that final).
inline constexpr int kSlotVowels = hg_jamo::kVowelI - hg_jamo::kVowelA + 1;
inline constexpr int kSlotThirds = hg_jamo::kFinalHieutByte + 1 - hg_jamo::kInitialGiyeok + 1;
inline constexpr int kSlotCount = (hg_jamo::kInitialHieut - hg_jamo::kInitialGiyeok + 1) * kSlotVowels * kSlotThirds;
// A dictionary of this many keys or more gets the syllable table, and one of the second size the table of
// two-byte starts.
inline constexpr int kSyllableTableKeys = 8192;
inline constexpr int kTwoByteTableKeys = 1024;

// The slot of the three bytes in the syllable table, or -1 when they are not an initial, a vowel and a jaso
// consonant byte.
inline int SyllableSlot(int b0, int b1, int b2) {
  if (b0 < hg_jamo::kInitialGiyeok || b0 > hg_jamo::kInitialHieut || b1 < hg_jamo::kVowelA || b1 > hg_jamo::kVowelI ||
      b2 < hg_jamo::kInitialGiyeok || b2 > hg_jamo::kFinalHieutByte) {
    return -1;
  }
  return ((b0 - hg_jamo::kInitialGiyeok) * kSlotVowels + (b1 - hg_jamo::kVowelA)) * kSlotThirds +
         (b2 - hg_jamo::kInitialGiyeok);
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

  static Rec* Find(Dic* d, const HGByte* key) {
    if (d == nullptr || key == nullptr || Count(d) < 1 || d->index == nullptr) return nullptr;
    if (d->image != nullptr && d->image->keyed) {
      const HGDicImage& im = *d->image;
      int length = 0;
      const uint64_t head = HeadOf(key, &length);
      int lo = HeadBound<true>(im, 0, Count(d), head);
      int hi = lo;
      if (length < kHeadBytes) {
        // A key of fewer than eight bytes is whole in its head.
        while (hi < Count(d) && im.heads[hi] == head) ++hi;
      } else {
        const int top = HeadBound<false>(im, lo, Count(d), head);
        lo = hi = LowerBound(im, lo, top, key);
        while (hi < top && HGStrCmp(im.KeyAt(hi), key) == 0) ++hi;
      }
      if (hi == lo) return nullptr;
      return LoadRun(d, lo, hi);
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
      const HGDicImage& im = *d->image;
      int lo = 0, hi = Count(d);
      uint64_t head = 0;  // text[0..at], high byte first, while it fits
      for (int at = 0; at < n && lo < hi && found < max; ++at) {
        if (text[at] == 0) break;
        if (at < kHeadBytes) head = head << 8 | text[at];
        int slot = -1;
        if (at < 2 && !im.twoByteStart.empty()) {
          Bucket(im, text[0], at == 1 ? text[1] : 0, at == 1, &lo, &hi);
        } else if (at == 2 && !im.syllableStart.empty() && (slot = SyllableSlot(text[0], text[1], text[2])) >= 0) {
          lo = static_cast<int>(im.syllableStart[static_cast<size_t>(slot)]);
          hi = static_cast<int>(im.syllableStart[static_cast<size_t>(slot) + 1]);
        } else {
          Narrow(im, &lo, &hi, at, text[at], head);
        }
        // The keys that end here come first in the range: their next byte is the terminator.
        const int end = lo + KeysEnding(im, lo, hi, at + 1, head);
        if (end == lo) continue;
        Rec* first = LoadRun(d, lo, end);
        if (first == nullptr) return found;
        out[found++] = HGDicRun{at + 1, reinterpret_cast<HGMorphRec*>(first), end - lo};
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
  image->byNumber.assign(count > 0 ? count : 0, HGDicImage::Slot{nullptr, 1, 0});
  image->byNumberValid = true;
  image->keyStart.clear();
  image->keys.clear();
  image->heads.clear();
  image->syllableStart.clear();
  if (count < 1 || index == nullptr) return;
  image->keyStart.reserve(count + 1);
  image->heads.reserve(count);
  image->keyStart.push_back(0);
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
    if (i > 0 && HGStrCmp(image->KeyAt(i - 1), key) > 0) return;
    image->keys.insert(image->keys.end(), key, key + length);
    image->keys.push_back(0);
    // keyStart marks the start of each key; the zero after a key is not part of its length
    image->keyStart.push_back(static_cast<uint32_t>(image->keys.size()));
    int headLength = 0;
    image->heads.push_back(dicstore::HeadOf(key, &headLength));
  }
  image->twoByteStart.clear();
  if (count >= dicstore::kTwoByteTableKeys) image->twoByteStart.assign(65537, 0);
  size_t next = 0;
  for (int code = 0; code < static_cast<int>(image->twoByteStart.size()); ++code) {
    while (next < static_cast<size_t>(count)) {
      const HGByte* k = image->KeyAt(static_cast<int>(next));
      const int keyCode = k[0] << 8 | (k[0] != 0 ? k[1] : 0);
      if (keyCode >= code) break;
      ++next;
    }
    image->twoByteStart[code] = static_cast<uint32_t>(next);
  }
  image->firstByteStart.clear();
  for (size_t code = 0; code < image->twoByteStart.size(); code += 256) {
    image->firstByteStart.push_back(image->twoByteStart[code]);
  }
  image->syllableStart.clear();
  if (count >= dicstore::kSyllableTableKeys) {
    image->syllableStart.reserve(dicstore::kSlotCount);
    next = 0;
    for (int b0 = hg_jamo::kInitialGiyeok; b0 <= hg_jamo::kInitialHieut; ++b0) {
      for (int b1 = hg_jamo::kVowelA; b1 <= hg_jamo::kVowelI; ++b1) {
        for (int b2 = hg_jamo::kInitialGiyeok; b2 <= hg_jamo::kFinalHieutByte + 1; ++b2) {
          const uint64_t start = static_cast<uint64_t>(b0 << 16 | b1 << 8 | b2);
          while (next < static_cast<size_t>(count) && image->heads[next] >> 40 < start) ++next;
          image->syllableStart.push_back(static_cast<uint32_t>(next));
        }
      }
    }
  }
  for (int i = count - 2; i >= 0; --i) {
    if (HGStrCmp(image->KeyAt(i), image->KeyAt(i + 1)) == 0) {
      image->byNumber[i].sameRun = image->byNumber[i + 1].sameRun + 1;
    }
  }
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
