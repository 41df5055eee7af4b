// Accent-tolerant comparison of a query word with a stored word, by the language's accent class.
#pragma once

#include "core/base/types.h"

namespace pl {

struct altaccrec;
// Compares the character a of the query with the character b of the stored word at position i.
using altacccmpfn = i32 (*)(u32 i, u8 a, u8 b, altaccrec* rec);
// Tells whether a failed exact lookup of `word` (with its capitalisation flags) is worth repeating with
// accents ignored.
using altacchasfn = int (*)(const u8* word, u32 flags, i32 language);

struct altaccrec {
  altacccmpfn compare;  // null when the language has no accent class
  u32 mode;             // the query's capitalisation flags: low bits 1 lower, 2 capitalised, 3 capitals
  const u8* attributes;
  const u8* unaccented;
  u32 tolerant;        // a tolerant match was made
  u32 tolerant_count;  // tolerant matches by attribute 64
  u32 optional_count;  // tolerant matches by attribute 16
};

void altaccinit(u32 mode, i32 language, altaccrec* rec);
// The first non-zero comparison of the two strings in step, 0 when both end together. `a` is the
// query, `b` the stored word.
i32 altacccmp(const u8* a, const u8* b, altaccrec* rec);
i32 altacccmpa(u32 i, u8 a, u8 b, altaccrec* rec);
i32 altacccmpb(u32 i, u8 a, u8 b, altaccrec* rec);

altacchasfn altaccsel(i32 language);
int altacchasa(const u8* word, u32 flags, i32 language);
int altacchasb(const u8* word, u32 flags, i32 language);

}  // namespace pl
