// The generated character-set, letter-attribute and code-page tables (tools/tables/polyling_charsets.py).
#pragma once

#include "core/base/types.h"

namespace pl::tables {

inline constexpr u32 kSetCount = 10;

// A code point and the code of a set that holds it.
struct UniPair {
  u16 codepoint;
  u8 code;
};

struct SetTables {
  const u16* unicode;   // the code point of each of the 256 codes
  const UniPair* from;  // the 256 codes and the code points held as another letter, sorted by code point
  u32 fromcount;
  const u8* ctype;
  const u8* lower;
  const u8* unacc;
  const u8* upper;
};

// A platform code page beside a set: to[code] is the page's byte, from[byte] the set's code (1 when
// the other side lacks the character).
struct PlatformPage {
  const u8* to;
  const u8* from;
};

// A toned Vietnamese letter as the composing code page's vowel (the letter without its tone) and tone
// mark, in which the page may write it.
struct VietnameseLetter {
  u8 code;
  u8 base;  // byte of the code page
  u8 mark;  // byte of the tone mark
};

// An ASCII digraph: an internal code and its ASCII form, a base character alone or a base and a mark.
struct DigraphForm {
  u8 code;
  char form[3];
};
struct DigraphTable {
  const DigraphForm* forms;
  u32 count;
};

enum PlatformKind : u32 { kDos = 0, kIso = 1, kMac = 2, kWin = 3 };

extern const SetTables kSets[kSetCount + 1];
extern const u8* const kLanguageAttributes[40];
extern const PlatformPage kPlatformPages[kSetCount + 1][4];
extern const PlatformPage kRomanianMac;
extern const VietnameseLetter kVietnameseLetters[];
extern const u32 kVietnameseLetterCount;
// The ASCII digraphs of each set.
extern const DigraphTable kDigraphTables[kSetCount + 1];

}  // namespace pl::tables
