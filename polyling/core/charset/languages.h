// Languages, their internal 8-bit character sets and the per-set and per-language tables.
#pragma once

#include "core/base/types.h"

namespace pl {

// The internal character sets (csetnum).
enum csetnum : u32 {
  kSetNone = 0,
  kSetWestern = 1,
  kSetCyrillic = 2,
  kSetCentralEuropean = 3,
  kSetGreek = 4,
  kSetTurkish = 5,
  kSetArabic = 6,
  kSetHebrew = 7,
  kSetThai = 8,
  kSetVietnamese = 9,
  kSetBaltic = 10,
};

// Character classes (t_ctype).
enum : u8 {
  kClassSpace = 1,      // space, ASCII punctuation and symbols
  kClassWordInner = 2,  // word-internal punctuation: apostrophe, hyphen, full stop, ...
  kClassLower = 4,
  kClassUpper = 8,
  kClassCaseless = 16,  // a letter without case
  kClassDigit = 32,
  kClassHexLetter = 64,  // with kClassUpper or kClassLower on a-f and A-F
  kClassLetter = kClassLower | kClassUpper | kClassCaseless,
};

// Letter attributes (lang_cty).
enum : u8 {
  kAttrAlphabet = 1,
  kAttrUpper = 2,
  kAttrLower = 4,
  kAttrFollows = 8,          // punctuation that may follow a word
  kAttrOptionalAccent = 16,  // accent class 'P': may be written without its accent
  kAttrVowel = 32,
  kAttrAccentTolerant = 64,
};

// Accent classes (lng2acma).
inline constexpr u8 kAccentClassAt = '@';
inline constexpr u8 kAccentClassP = 'P';

extern const u32 lng2cset[40];
extern const u8 cset2lng[11];
extern const u8 lng2acma[40];

// 1 for a language number 1..39.
int lang_cfg(u32 language);
// The language's attribute table, null outside 1..39.
const u8* lang_cty(i32 language);
// The set of a language, 0 when none.
u32 lang_cset(i32 language);
// The tables of the language's set (256 bytes each), null when the language has no set.
const u8* t_ctype(i32 language);
const u8* t_lower(i32 language);
const u8* t_unacc(i32 language);
const u8* t_upper(i32 language);

// Copy src to dst through a table of the language's set; dst may equal src.
void strtolow(u8* dst, const u8* src, i32 language);
void strtouna(u8* dst, const u8* src, i32 language);
void strtoupp(u8* dst, const u8* src, i32 language);

int isvowel(u32 c);

}  // namespace pl
