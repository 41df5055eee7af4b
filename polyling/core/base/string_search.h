// Searches in sorted string blocks and suffix tables, and small string routines for 8-bit and UTF-16
// text.
#pragma once

#include "core/base/types.h"

namespace pl {

// Binary search for `key` in a block of `size` bytes of sorted NUL-terminated entries, each preceded
// by `skip` tag bytes. Returns -1 when an entry equals key, 1 when key is a proper prefix of an entry,
// 0 otherwise; *pos (when given) := that entry, or the place where key would be inserted.
int ssearch(const u8* key, const u8* block, i32 size, i32 skip, const u8** pos);

// Length of the common prefix.
u32 strcomm(const u8* a, const u8* b);
// The first character of s that is not in set; null when none, or s is null.
const u8* strcpbrk(const u8* s, const u8* set);
// Copies src to dst; returns the NUL written.
u8* strecpy(u8* dst, const u8* src);
// 1 when s begins with prefix (an empty prefix matches only an empty s).
int strpref(const u8* s, const u8* prefix);

// Looks up the suffix of `word` in a table of `count` rows of `stride` bytes, each holding a reversed
// NUL-terminated suffix at `offset`, in ascending order. Returns the first matching row, or the last
// (longest) when `wantlast`; null when none matches.
const u8* findsuff(const u8* word, const u8* table, u32 count, u32 stride, u32 offset, u32 wantlast);
// The same over rows at base + offsets[i], the list ending with a 0 offset; the row index or -1.
i32 findsufi(const u8* word, const u32* offsets, const u8* base, u32 wantlast);

// Length of the longest common subsequence; `work` holds min(lena, lenb) + 1 bytes (lengths < 256).
i32 seqlen(const u8* a, const u8* b, i32 lena, i32 lenb, u8* work);

u32 unistrlen(const u16* s);
const u16* unistrchr(const u16* s, u16 c);
void unistrcpy(u16* dst, const u16* src);
u16* unistrecpy(u16* dst, const u16* src);
u32 unistrcomm(const u16* a, const u16* b);
const u16* unistrpbrk(const u16* s, const u16* set);

}  // namespace pl
