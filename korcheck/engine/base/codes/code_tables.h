// Constant code tables and the arithmetic of the KS X 1001, CP949 extension and Johab code spaces. Everything
// here is constexpr, so that the literals (base/support/literals.h) and the conversions share one source.
#pragma once

#include <cstdint>

#include "base/support/types.h"

// Code space sizes.
inline constexpr int kKsHangulCount = 2350;
inline constexpr int kKsHanjaCount = 4888;
inline constexpr int kKscExtCount = 8822;
inline constexpr int kSyllableCount = 11172;
inline constexpr int kCompatJamoCount = 51;
inline constexpr int kSymbolRowCount = 23;
inline constexpr int kHanjaReadingCount = 471;

// Johab field codes of the modern jamo, each ascending, so that a jamo's index is its position. The medial
// and final tables are in Unicode jamo order too; the final table starts with the fill code.
inline constexpr std::uint16_t kKssmInitialCodes[19] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                        12, 13, 14, 15, 16, 17, 18, 19, 20};
inline constexpr std::uint16_t kKssmMedialCodes[21] = {3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                                       18, 19, 20, 21, 22, 23, 26, 27, 28, 29};
inline constexpr std::uint16_t kKssmFinalCodes[28] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                      15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

// One row of the symbol mapping between KS X 1001 and Johab: code - from + other from, within a row.
struct HGSymbolRow {
  std::uint16_t ksFrom, ksTo, kssmFrom, kssmTo;
};

// The symbol rows, ending with an all-zero row. The last row's KS range is one code longer than its Johab
// range, so ACF2 maps to DEF2, which does not map back.
inline constexpr HGSymbolRow kSymbolRows[kSymbolRowCount + 1] = {
    {0xA1A1, 0xA1EE, 0xD931, 0xD97E}, {0xA1EF, 0xA1FE, 0xD991, 0xD9A0}, {0xA2A1, 0xA2E5, 0xD9A1, 0xD9E5},
    {0xA3A1, 0xA3EE, 0xDA31, 0xDA7E}, {0xA3EF, 0xA3FE, 0xDA91, 0xDAA0}, {0xA4A1, 0xA4FE, 0xDAA1, 0xDAFE},
    {0xA5A1, 0xA5AC, 0xDB31, 0xDB3C}, {0xA5B0, 0xA5BB, 0xDB40, 0xDB4B}, {0xA5C1, 0xA5D8, 0xDB51, 0xDB68},
    {0xA5E1, 0xA5EE, 0xDB71, 0xDB7E}, {0xA5EF, 0xA5F8, 0xDB91, 0xDB9A}, {0xA6A1, 0xA6E4, 0xDBA1, 0xDBE4},
    {0xA7A1, 0xA7EE, 0xDC31, 0xDC7E}, {0xA7EF, 0xA7EF, 0xDC91, 0xDC91}, {0xA8A1, 0xA8AF, 0xDCA1, 0xDCAF},
    {0xA8B1, 0xA8FE, 0xDCB1, 0xDCFE}, {0xA9A1, 0xA9EE, 0xDD31, 0xDD7E}, {0xA9EF, 0xA9FE, 0xDD91, 0xDDA0},
    {0xAAA1, 0xAAF3, 0xDDA1, 0xDDF3}, {0xABA1, 0xABEE, 0xDE31, 0xDE7E}, {0xABEF, 0xABEF, 0xDE91, 0xDE91},
    {0xABF0, 0xABF6, 0xDE92, 0xDE98}, {0xACA1, 0xACF2, 0xDEA1, 0xDEF1}, {0, 0, 0, 0},
};

// Johab code of a KS symbol by the symbol rows; 0 when no row holds it.
constexpr HGCode HGSymbolKssmOfKs(unsigned ks) {
  for (int i = 0; i < kSymbolRowCount; ++i)
    if (ks >= kSymbolRows[i].ksFrom && ks <= kSymbolRows[i].ksTo)
      return static_cast<HGCode>(kSymbolRows[i].kssmFrom + (ks - kSymbolRows[i].ksFrom));
  return 0;
}
// KS code of a Johab symbol code by the symbol rows; 0 when no row holds it.
constexpr HGCode HGSymbolKsOfKssm(unsigned kssm) {
  for (int i = 0; i < kSymbolRowCount; ++i)
    if (kssm >= kSymbolRows[i].kssmFrom && kssm <= kSymbolRows[i].kssmTo)
      return static_cast<HGCode>(kSymbolRows[i].ksFrom + (kssm - kSymbolRows[i].kssmFrom));
  return 0;
}

// KS Hanja index (0..4887) to Johab: each Johab lead E0..F9 holds two KS rows, the first in the trails
// 31..7E and 91..A0, the second in A1..FE.
constexpr HGCode HGHanjaKssmOfIndex(int index) {
  const int row = index / 94, column = index % 94;
  const int lead = 0xE0 + row / 2;
  int trail = 0;
  if (row % 2 == 1)
    trail = 0xA1 + column;
  else
    trail = column < 78 ? 0x31 + column : 0x91 + (column - 78);
  return static_cast<HGCode>(lead * 256 + trail);
}
// The inverse: KS Hanja index of a Johab Hanja code, or -1.
constexpr int HGHanjaIndexOfKssm(unsigned kssm) {
  const int lead = static_cast<int>(kssm >> 8), trail = static_cast<int>(kssm & 0xFF);
  if (lead < 0xE0 || lead > 0xF9) return -1;
  int row = (lead - 0xE0) * 2, column = 0;
  if (trail >= 0x31 && trail <= 0x7E)
    column = trail - 0x31;
  else if (trail >= 0x91 && trail <= 0xA0)
    column = trail - 0x91 + 78;
  else if (trail >= 0xA1 && trail <= 0xFE) {
    row += 1;
    column = trail - 0xA1;
  } else
    return -1;
  return row * 94 + column;
}

// CP949 extension index (0..8821) of a code, or -1.
constexpr int HGExtIndexOfCode(unsigned code) {
  const int lead = static_cast<int>(code >> 8), trail = static_cast<int>(code & 0xFF);
  int column = -1;
  if (trail >= 0x41 && trail <= 0x5A)
    column = trail - 0x41;
  else if (trail >= 0x61 && trail <= 0x7A)
    column = trail - 0x61 + 26;
  else if (trail >= 0x81 && trail <= 0xFE)
    column = trail - 0x81 + 52;
  if (column < 0) return -1;
  if (lead >= 0x81 && lead <= 0xA0) return (lead - 0x81) * 178 + column;
  if (lead >= 0xA1 && lead <= 0xC5 && column < 84) return 5696 + (lead - 0xA1) * 84 + column;
  if (lead == 0xC6 && column < 18) return 8804 + column;
  return -1;
}
// CP949 code of an extension index, or 0.
constexpr HGCode HGExtCodeOfIndex(int index) {
  if (index < 0 || index >= kKscExtCount) return 0;
  int lead = 0, column = 0;
  if (index < 5696) {
    lead = 0x81 + index / 178;
    column = index % 178;
  } else if (index < 8804) {
    lead = 0xA1 + (index - 5696) / 84;
    column = (index - 5696) % 84;
  } else {
    lead = 0xC6;
    column = index - 8804;
  }
  const int trail = column < 26 ? 0x41 + column : column < 52 ? 0x61 + column - 26 : 0x81 + column - 52;
  return static_cast<HGCode>(lead * 256 + trail);
}

// KS Hangul code of an index (0..2349).
constexpr HGCode HGKsHangulCodeOfIndex(int index) {
  return static_cast<HGCode>(0xB0A1 + (index / 94) * 256 + index % 94);
}

// Johab code of a Unicode syllable index (0..11171: (initial x 21 + medial) x 28 + final).
constexpr HGCode HGKssmOfSyllable(int s) {
  return static_cast<HGCode>(0x8000 + kKssmInitialCodes[s / 588] * 1024 + kKssmMedialCodes[(s % 588) / 28] * 32 +
                             kKssmFinalCodes[s % 28]);
}

// Jaso bytes of the modern jamo in Unicode order; compound vowels and finals take two bytes (second 0 else).
struct HGJamoBytes {
  HGByte first, second;
};
inline constexpr HGByte kJasoInitialBytes[19] = {0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B,
                                                 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x91, 0x92, 0x93, 0x94};
inline constexpr HGJamoBytes kJasoVowelBytes[21] = {
    {0xA3, 0},    {0xA4, 0},    {0xA5, 0},    {0xA6, 0},    {0xA7, 0},    {0xAA, 0},    {0xAB, 0},
    {0xAC, 0},    {0xAD, 0},    {0xAD, 0xA3}, {0xAD, 0xA4}, {0xAD, 0xBD}, {0xB3, 0},    {0xB4, 0},
    {0xB4, 0xA7}, {0xB4, 0xAA}, {0xB4, 0xBD}, {0xBA, 0},    {0xBB, 0},    {0xBB, 0xBD}, {0xBD, 0}};
// Index 0 is "no final".
inline constexpr HGJamoBytes kJasoFinalBytes[28] = {
    {0, 0},       {0xC2, 0},    {0xC3, 0},    {0xC2, 0xD5}, {0xC5, 0},    {0xC5, 0xD8}, {0xC5, 0xDD},
    {0xC8, 0},    {0xC9, 0},    {0xC9, 0xC2}, {0xC9, 0xD1}, {0xC9, 0xD3}, {0xC9, 0xD5}, {0xC9, 0xDB},
    {0xC9, 0xDC}, {0xC9, 0xDD}, {0xD1, 0},    {0xD3, 0},    {0xD3, 0xD5}, {0xD5, 0},    {0xD6, 0},
    {0xD7, 0},    {0xD8, 0},    {0xD9, 0},    {0xDA, 0},    {0xDB, 0},    {0xDC, 0},    {0xDD, 0}};

// One modern compatibility jamo (KS A4A1 + k, Unicode U+3131 + k): its Johab code (the lone jamo with fill
// codes) and its single jaso bytes in each role, 0 where it has none. `vowel` and `final` of a compound keep
// both bytes in `vowelPair` / `finalPair` for the literals.
struct HGCompatJamoRow {
  HGCode ks;
  HGCode kssm;
  HGByte initial, vowel, final;
  HGJamoBytes vowelPair, finalPair;
};

namespace hg_code_tables_detail {
// Unicode order of the 30 compatibility consonants as (initial index or -1, final index or 0).
inline constexpr signed char kConsonantInitial[30] = {0,  1, -1, 2, -1, -1, 3,  4,  5,  -1, -1, -1, -1, -1, -1,
                                                      -1, 6, 7,  8, -1, 9,  10, 11, 12, 13, 14, 15, 16, 17, 18};
inline constexpr signed char kConsonantFinal[30] = {1,  2,  3,  4, 5,  6,  7,  0,  8,  9, 10, 11, 12, 13, 14,
                                                    15, 16, 17, 0, 18, 19, 20, 21, 22, 0, 23, 24, 25, 26, 27};

constexpr HGCompatJamoRow MakeCompatRow(int k) {
  HGCompatJamoRow row{static_cast<HGCode>(0xA4A1 + k), 0, 0, 0, 0, {0, 0}, {0, 0}};
  if (k < 30) {
    const int initial = kConsonantInitial[k], final = kConsonantFinal[k];
    if (initial >= 0) {
      row.initial = kJasoInitialBytes[initial];
      row.kssm = static_cast<HGCode>(0x8000 + kKssmInitialCodes[initial] * 1024 + 2 * 32 + 1);
    } else {
      row.kssm = static_cast<HGCode>(0x8000 + 1 * 1024 + 2 * 32 + kKssmFinalCodes[final]);
    }
    if (final > 0) {
      row.finalPair = kJasoFinalBytes[final];
      if (row.finalPair.second == 0) row.final = row.finalPair.first;
    }
  } else {
    const int v = k - 30;
    row.kssm = static_cast<HGCode>(0x8000 + 1 * 1024 + kKssmMedialCodes[v] * 32 + 1);
    row.vowelPair = kJasoVowelBytes[v];
    if (row.vowelPair.second == 0) row.vowel = row.vowelPair.first;
  }
  return row;
}

constexpr auto MakeCompatTable() {
  struct Table {
    HGCompatJamoRow rows[kCompatJamoCount];
  } table{};
  for (int k = 0; k < kCompatJamoCount; ++k) table.rows[k] = MakeCompatRow(k);
  return table;
}
inline constexpr auto kCompatTable = MakeCompatTable();
}  // namespace hg_code_tables_detail

// The 51 modern compatibility jamo, ㄱ .. ㅎ then ㅏ .. ㅣ.
inline constexpr const HGCompatJamoRow (&kCompatJamoRows)[kCompatJamoCount] = hg_code_tables_detail::kCompatTable.rows;
