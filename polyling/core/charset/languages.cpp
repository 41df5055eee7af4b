/*
 * Resolves a language number to its character set and that set's tables, and converts strings
 * through them. Numbers outside 1 to 39 give 0 or null, which the string functions turn into a
 * plain copy.
 */
#include "core/charset/languages.h"

#include "core/charset/charset_tables.h"

namespace pl {

const u32 lng2cset[40] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  1, 1,  1,  1, 2, 2,
                          2, 2, 3, 3, 3, 4, 5, 1, 3, 1, 3, 6, 3, 10, 7, 10, 10, 3, 8, 9};

// One language for each set, such that lng2cset leads back to the set: 4 gives 25, and 25 gives 4.
const u8 cset2lng[11] = {0, 1, 18, 23, 25, 26, 31, 34, 38, 39, 36};

const u8 lng2acma[40] = {0, 0, 0, '@', '@', '@', 0, 0, 'P', 'P', 'P', 0, 0, 0, 0, 'P', '@', 0, 0, 0,
                         0, 0, 0, 0,   0,   0,   0, 0, 0,   0,   0,   0, 0, 0, 0, 0,   0,   0, 0, 0};

int lang_cfg(u32 language) {
  // The parameter is unsigned, so a negative language cast by the callers becomes huge and fails
  // the upper bound.
  return language >= 1 && language <= 39;
}

const u8* lang_cty(i32 language) {
  return lang_cfg(static_cast<u32>(language)) ? tables::kLanguageAttributes[language] : nullptr;
}

u32 lang_cset(i32 language) {
  return lang_cfg(static_cast<u32>(language)) ? lng2cset[language] : 0;
}

namespace {
const tables::SetTables* SetOf(i32 language) {
  const u32 set = lang_cset(language);
  return set ? &tables::kSets[set] : nullptr;
}

void Through(const u8* table, u8* dst, const u8* src) {
  if (!table) {
    if (dst != src)
      while ((*dst++ = *src++) != 0) {
      }
    return;
  }
  // The end test follows the write, so the NUL passes through the table too and entry 0 must be 0.
  // In place, the test sees the converted byte.
  for (;; ++src, ++dst) {
    *dst = table[*src];
    if (!*src) break;
  }
}
}  // namespace

const u8* t_ctype(i32 language) {
  const auto* set = SetOf(language);
  return set ? set->ctype : nullptr;
}
const u8* t_lower(i32 language) {
  const auto* set = SetOf(language);
  return set ? set->lower : nullptr;
}
const u8* t_unacc(i32 language) {
  const auto* set = SetOf(language);
  return set ? set->unacc : nullptr;
}
const u8* t_upper(i32 language) {
  const auto* set = SetOf(language);
  return set ? set->upper : nullptr;
}

void strtolow(u8* dst, const u8* src, i32 language) {
  Through(t_lower(language), dst, src);
}
void strtouna(u8* dst, const u8* src, i32 language) {
  Through(t_unacc(language), dst, src);
}
void strtoupp(u8* dst, const u8* src, i32 language) {
  Through(t_upper(language), dst, src);
}

int isvowel(u32 c) {
  // Only the low byte counts: 0x141 is taken as 0x41, 'A'.
  const u32 b = c & 0xFF;
  if (b == 0) return 0;
  switch (b) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
      return 1;
    default:
      break;
  }
  // The gaps leave out 0xC7, 0xD0, 0xD1, 0xDF, 0xE7, 0xF0, 0xF1 and 0xFE. No language is taken, so
  // a byte gets the same answer whatever its set.
  return (b >= 0xC0 && b <= 0xC6) || (b >= 0xC8 && b <= 0xCF) || (b >= 0xD2 && b <= 0xDE) || (b >= 0xE0 && b <= 0xE6) ||
         (b >= 0xE8 && b <= 0xEF) || (b >= 0xF2 && b <= 0xFD) || b == 0xFF;
}

}  // namespace pl
