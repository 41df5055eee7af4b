/*
 * Works on sorted data without building any index: ssearch halves a packed block of
 * variable-length entries, while findsuff and findsufi scan suffix rows stored reversed, so that
 * comparing from the first byte compares words from their end. Both suffix lookups share
 * CompareReversed and depend on ascending rows to stop early. The remaining routines are small
 * scans over NUL-terminated text, apart from seqlen, which takes explicit lengths.
 */
#include "core/base/string_search.h"

#include <cstring>

namespace pl {

namespace {

// The length of the entry text at `at`, bounded by the block.
i32 EntryLength(const u8* block, i32 size, i32 at) {
  const void* nul = std::memchr(block + at, 0, static_cast<std::size_t>(size - at));
  return nul ? static_cast<i32>(static_cast<const u8*>(nul) - (block + at)) : size - at;
}

}  // namespace

int ssearch(const u8* key, const u8* block, i32 size, i32 skip, const u8** pos) {
  i32 lo = 0;
  i32 hi = size;
  while (lo < hi) {
    // The midpoint usually falls inside an entry, so the scan below backs up to the byte after the
    // previous NUL. This needs tag bytes that are never 0, as a zero tag would pass for the end of
    // an entry.
    i32 start = lo + (hi - lo) / 2;
    while (start > lo && block[start - 1] != 0) --start;
    const i32 text = start + skip;
    if (text >= size) {
      hi = start;
      continue;
    }
    const i32 length = EntryLength(block, size, text);
    // The limit includes the entry's NUL, so equality means the whole entry: key "cat" against
    // "cats" compares NUL with 's' and sorts before it. A last entry without a NUL is compared by
    // its text alone and is never reported as equal.
    const int c = std::strncmp(reinterpret_cast<const char*>(key), reinterpret_cast<const char*>(block + text),
                               static_cast<std::size_t>(length) + (text + length < size ? 1 : 0));
    if (c == 0 && text + length < size) {
      if (pos) *pos = block + start;
      return -1;
    }
    if (c < 0)
      hi = start;
    else
      lo = text + length + 1;
  }
  // Stepping over an unterminated last entry puts lo one past the block.
  if (lo > size) lo = size;
  if (pos) *pos = block + lo;
  // lo is now the first entry sorting after the key, and entries that extend the key start right
  // there, so one test is enough: "car" among "cap" and "card" stops at "card" and gives 1.
  if (lo + skip < size) {
    const u8* entry = block + lo + skip;
    const i32 length = EntryLength(block, size, lo + skip);
    const i32 keylength = static_cast<i32>(std::strlen(reinterpret_cast<const char*>(key)));
    if (keylength < length && std::memcmp(key, entry, static_cast<std::size_t>(keylength)) == 0) return 1;
  }
  return 0;
}

u32 strcomm(const u8* a, const u8* b) {
  u32 n = 0;
  while (a[n] && a[n] == b[n]) ++n;
  return n;
}

const u8* strcpbrk(const u8* s, const u8* set) {
  if (!s) return nullptr;
  for (; *s; ++s) {
    if (!std::strchr(reinterpret_cast<const char*>(set), *s)) return s;
  }
  return nullptr;
}

u8* strecpy(u8* dst, const u8* src) {
  while ((*dst = *src++) != 0) ++dst;
  return dst;
}

int strpref(const u8* s, const u8* prefix) {
  if (!*prefix) return *s == 0;
  while (*prefix) {
    // If s ends first, its NUL differs from the prefix character, so the loop stops without
    // reading further.
    if (*s++ != *prefix++) return 0;
  }
  return 1;
}

namespace {

// Compares the reversed suffix `rev` with the reversed end of a word of `length` bytes: 0 when the
// suffix ends the word, otherwise the order of the suffix against the word's reversed end.
int CompareReversed(const u8* rev, const u8* word, u32 length) {
  for (u32 k = 0;; ++k) {
    // Tested before the word's length, so a suffix as long as the word still matches. Row "gni"
    // ends the word "running" and gives 0.
    if (!rev[k]) return 0;
    if (k >= length) return 1;
    const u8 w = word[length - 1 - k];
    if (rev[k] != w) return rev[k] < w ? -1 : 1;
  }
}

}  // namespace

const u8* findsuff(const u8* word, const u8* table, u32 count, u32 stride, u32 offset, u32 wantlast) {
  const u32 length = static_cast<u32>(std::strlen(reinterpret_cast<const char*>(word)));
  const u8* found = nullptr;
  for (u32 i = 0; i < count; ++i) {
    const u8* row = table + i * stride;
    const int c = CompareReversed(row + offset, word, length);
    // Rows ascend, so once one sorts after the word's reversed end no later row can match.
    if (c > 0) break;
    if (c == 0) {
      found = row;
      // Longer matches follow shorter ones: for "running", row "g" comes before "gni", and
      // wantlast goes on to the second.
      if (!wantlast) break;
    }
  }
  return found;
}

i32 findsufi(const u8* word, const u32* offsets, const u8* base, u32 wantlast) {
  const u32 length = static_cast<u32>(std::strlen(reinterpret_cast<const char*>(word)));
  i32 found = -1;
  for (i32 i = 0; offsets[i] != 0; ++i) {
    const int c = CompareReversed(base + offsets[i], word, length);
    if (c > 0) break;
    if (c == 0) {
      found = i;
      if (!wantlast) break;
    }
  }
  return found;
}

i32 seqlen(const u8* a, const u8* b, i32 lena, i32 lenb, u8* work) {
  // End positions are stored in single bytes, so 255 is the largest length that fits.
  if (lena <= 0 || lenb <= 0 || lena > 255 || lenb > 255) return 0;
  const i32 cap = lena < lenb ? lena : lenb;
  i32 length = 0;
  // work[k]: 1 + the smallest end position in b of a common subsequence of length k + 1.
  for (i32 i = 0; i < lena; ++i) {
    // Going from right to left keeps one character of a from being counted twice. With a = "a" and
    // b = "aa", end 2 is stored first and then replaced by 1, so the length stays 1; the other
    // direction would give 2.
    for (i32 j = lenb - 1; j >= 0; --j) {
      if (b[j] != a[i]) continue;
      const u8 end = static_cast<u8>(j + 1);
      i32 k = 0;
      while (k < length && work[k] < end) ++k;
      if (k == length) {
        if (length < cap) work[length++] = end;
      } else {
        work[k] = end;
      }
    }
  }
  return length;
}

u32 unistrlen(const u16* s) {
  u32 n = 0;
  while (s[n]) ++n;
  return n;
}

const u16* unistrchr(const u16* s, u16 c) {
  // Unlike strchr, a search for 0 does not find the terminator.
  if (c == 0) return nullptr;
  for (; *s; ++s) {
    if (*s == c) return s;
  }
  return nullptr;
}

void unistrcpy(u16* dst, const u16* src) {
  unistrecpy(dst, src);
}

u16* unistrecpy(u16* dst, const u16* src) {
  while ((*dst = *src++) != 0) ++dst;
  return dst;
}

u32 unistrcomm(const u16* a, const u16* b) {
  u32 n = 0;
  while (a[n] && a[n] == b[n]) ++n;
  return n;
}

const u16* unistrpbrk(const u16* s, const u16* set) {
  for (; *s; ++s) {
    if (unistrchr(set, *s)) return s;
  }
  return nullptr;
}

}  // namespace pl
