// The code tables, built at compile time from the KS Hangul list and the code arithmetic.
#include "base/codes/ks_codes.h"
#include "base/codes/ks_tables_internal.h"
#include "base/codes/ks_unicode_table.h"

namespace {

template <int N>
struct U16Table {
  std::uint16_t v[N];
};

constexpr U16Table<kKsHangulCount> MakeKssmOfKsHangul() {
  U16Table<kKsHangulCount> t{};
  for (int i = 0; i < kKsHangulCount; ++i) t.v[i] = HGKssmOfSyllable(kKsHangulUcs2[i] - 0xAC00);
  return t;
}

constexpr U16Table<kKsHanjaCount> MakeKssmOfKsHanja() {
  U16Table<kKsHanjaCount> t{};
  for (int i = 0; i < kKsHanjaCount; ++i) t.v[i] = HGHanjaKssmOfIndex(i);
  return t;
}

// The extension numbers the syllables that KS X 1001 lacks, in Unicode order.
constexpr U16Table<kKscExtCount> MakeUcs2OfKscExt() {
  U16Table<kKscExtCount> t{};
  int ks = 0, ext = 0;
  for (int s = 0; s < kSyllableCount; ++s) {
    if (ks < kKsHangulCount && kKsHangulUcs2[ks] == 0xAC00 + s)
      ++ks;
    else
      t.v[ext++] = static_cast<std::uint16_t>(0xAC00 + s);
  }
  return t;
}

constexpr U16Table<kKsHangulCount> kUcs2OfKsHangulTable = [] {
  U16Table<kKsHangulCount> t{};
  for (int i = 0; i < kKsHangulCount; ++i) t.v[i] = kKsHangulUcs2[i];
  return t;
}();
constexpr U16Table<kKscExtCount> kUcs2OfKscExtTable = MakeUcs2OfKscExt();

constexpr U16Table<kKscExtCount> kKssmOfKscExtTable = [] {
  U16Table<kKscExtCount> t{};
  for (int i = 0; i < kKscExtCount; ++i) t.v[i] = HGKssmOfSyllable(kUcs2OfKscExtTable.v[i] - 0xAC00);
  return t;
}();

constexpr U16Table<kKsHangulCount> kKssmOfKsHangulTable = MakeKssmOfKsHangul();
constexpr U16Table<kKsHanjaCount> kKssmOfKsHanjaTable = MakeKssmOfKsHanja();

// KS or CP949 code of every syllable, by Unicode syllable index.
constexpr U16Table<kSyllableCount> kKsOfSyllableTable = [] {
  U16Table<kSyllableCount> t{};
  int ks = 0, ext = 0;
  for (int s = 0; s < kSyllableCount; ++s) {
    if (ks < kKsHangulCount && kKsHangulUcs2[ks] == 0xAC00 + s)
      t.v[s] = HGKsHangulCodeOfIndex(ks++);
    else
      t.v[s] = HGExtCodeOfIndex(ext++);
  }
  return t;
}();

struct ReadingTable {
  HGHanjaReadingRow rows[kHanjaReadingCount];
};
constexpr ReadingTable kReadingTable = {{
#include "base/codes/hanja_readings.inc"
}};

// Reading row of every KS Hanja, by Hanja index: the last row whose first Hanja is not above it.
constexpr U16Table<kKsHanjaCount> kReadingOfHanjaTable = [] {
  U16Table<kKsHanjaCount> t{};
  int row = 0;
  for (int i = 0; i < kKsHanjaCount; ++i) {
    const int code = 0xCAA1 + (i / 94) * 256 + i % 94;
    while (row + 1 < kHanjaReadingCount && kReadingTable.rows[row + 1].hanja <= code) ++row;
    t.v[i] = kReadingTable.rows[row].reading;
  }
  return t;
}();

}  // namespace

const std::uint16_t (&kKssmOfKsHangul)[kKsHangulCount] = kKssmOfKsHangulTable.v;
const std::uint16_t (&kKssmOfKsHanja)[kKsHanjaCount] = kKssmOfKsHanjaTable.v;
const std::uint16_t (&kKssmOfKscExt)[kKscExtCount] = kKssmOfKscExtTable.v;
const std::uint16_t (&kUcs2OfKsHangul)[kKsHangulCount] = kUcs2OfKsHangulTable.v;
const std::uint16_t (&kUcs2OfKscExt)[kKscExtCount] = kUcs2OfKscExtTable.v;
const HGHanjaReadingRow (&kHanjaReadings)[kHanjaReadingCount] = kReadingTable.rows;
const std::uint16_t (&kKsOfSyllable)[kSyllableCount] = kKsOfSyllableTable.v;
const std::uint16_t (&kReadingOfHanja)[kKsHanjaCount] = kReadingOfHanjaTable.v;
