/*
 * Checks conversions between KS codes with their CP949 extension, Johab (KSSM), 16-bit Unicode and
 * UTF-8, as well as Hanja readings and the index and table helpers. Whole ranges of syllables,
 * Hanja and jamo are compared with iconv, while hand-picked codes pin the edges of the ranges and
 * the result for a code without an equivalent. That result differs between helpers: 0, -1, the
 * table size or the size plus one, so callers must test for the right one. The tests share no
 * state, and converted strings that come back as new buffers are freed here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/codes/ks_codes.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/text/char_class.h"
#include "text_codec.h"

using kctest::CodeBytes;
using kctest::CodeOf;
using kctest::Hex;
using kctest::Iconv;
using kctest::Str;

namespace {

// Every Hangul syllable as (Unicode, CP949 code) from iconv.
std::vector<std::pair<unsigned, unsigned>> AllSyllables() {
  std::vector<std::pair<unsigned, unsigned>> all;
  for (unsigned u = 0xAC00; u <= 0xD7A3; ++u) {
    // The high byte goes first, as UTF-16BE requires. The brace list keeps a zero byte, as in AC
    // 00, which a C string would take as its end.
    const std::string utf16{static_cast<char>(u >> 8), static_cast<char>(u & 0xFF)};
    const auto cp949 = Iconv("CP949", "UTF-16BE", utf16);
    // A syllable that iconv cannot convert is skipped here; the caller notices through the
    // expected total of 11172.
    if (cp949 && cp949->size() == 2) all.emplace_back(u, CodeOf(*cp949));
  }
  return all;
}

TEST(KsCodes, ExtensionIndexArithmetic) {
  // A lead byte up to 0xA0 has 26 + 26 + 126 = 178 trail bytes, so 0xA141 is at 32 * 178 = 5696.
  // From 0xA1 on, trail bytes end at 0xA0 and leave 84, so 0xC641 is at 5696 + 37 * 84 = 8804.
  // 0x815B falls in the gap between two trail ranges.
  const std::pair<unsigned, int> cases[] = {{0x8141, 0},    {0x81FE, 177},  {0x8241, 178},  {0xA141, 5696},
                                            {0xA1A0, 5779}, {0xC641, 8804}, {0xC652, 8821}, {0xC653, -1},
                                            {0xB0A1, -1},   {0x815B, -1}};
  for (const auto& [code, index] : cases) EXPECT_EQ(HGKscExtIndex(code), index) << std::hex << code;
  EXPECT_EQ(HGKscExtCode(5780), 0xA241);
  EXPECT_EQ(HGKscExtCode(8822), 0);
  // This variant reports a miss as the number of extension syllables instead of -1.
  EXPECT_EQ(HGKscExtIndexOrEnd(0xB0A1), 8822);
  EXPECT_EQ(HGCdKsHangulIndex(0xC8FE), 2349);
  EXPECT_EQ(HGCdKsHangulCode(2350), 0);
  EXPECT_EQ(HGCdKsHanjaIndex(0xCAA1), 0);
  // A syllable is not a Hanja, and the miss value is the Hanja count, one past the last index.
  EXPECT_EQ(HGCdKsHanjaIndex(0xB0A1), 4888);
}

TEST(KsCodes, JohabFields) {
  // The top bit is set and three 5-bit fields follow: 0x8000 + (2 << 10) + (3 << 5) + 1 = 0x8861.
  EXPECT_EQ(HGKssmCompose(2, 3, 1), 0x8861);
  // These field values stand for no initial, no medial and no final, so there is nothing to
  // compose.
  EXPECT_EQ(HGKssmCompose(1, 2, 1), 0);
  int i = 0, m = 0, f = 0;
  EXPECT_EQ(HGKssmDecompose(0x8861, &i, &m, &f), 1);
  // The three fields are packed into one number: 2, 3 and 1 give 20301.
  EXPECT_EQ(i * 10000 + m * 100 + f, 20301);
  EXPECT_EQ(HGKssmDecompose(0xE031, &i, &m, &f), 0);
  // Jamo indexes count from 0, whereas the raw fields for the same syllable are 2, 3 and 1.
  EXPECT_EQ(HGKssmFromJamoIndex(0, 0, 0), 0x8861);
  EXPECT_EQ(HGKssmToJamoIndex(0x8861, &i, &m, &f), 1);
  EXPECT_EQ(i + m + f, 0);
  // Field value 8 belongs to no medial, so the result is 21, the number of medials. The final
  // below works alike with 28.
  EXPECT_EQ(HGKssmMedialIndex(8), 21);
  EXPECT_EQ(HGKssmFinalIndex(18), 28);
  // No final is stored as field value 1, not 0.
  EXPECT_EQ(HGKssmFinalCode(0), 1);
}

// The Johab codes of every syllable and every Hanja are those of iconv, and convert back.
TEST(KsCodes, JohabAgreesWithIconvForSyllablesAndHanja) {
  const auto syllables = AllSyllables();
  ASSERT_EQ(syllables.size(), 11172u);
  // Mismatches are counted, so a broken table gives one failure line instead of thousands.
  int failures = 0;
  for (const auto& [u, ks] : syllables) {
    const auto johab = Iconv("JOHAB", "CP949", CodeBytes(ks));
    ASSERT_TRUE(johab);
    const HGCode kssm = HGKssmFromKs(static_cast<HGCode>(ks));
    // Three directions per syllable: KS to Johab against iconv, Johab back to KS, and Unicode to
    // KS.
    if (kssm != CodeOf(*johab) || HGKsFromKssm(kssm) != ks || HGKsCodeFromUcs2(static_cast<HGCode>(u)) != ks)
      ++failures;
  }
  EXPECT_EQ(failures, 0);
  int hanja = 0;
  for (int index = 0; index < kKsHanjaCount; ++index) {
    const HGCode ks = HGCdKsHanjaCode(index);
    const auto johab = Iconv("JOHAB", "EUC-KR", CodeBytes(ks));
    ASSERT_TRUE(johab) << std::hex << ks;
    EXPECT_EQ(HGKssmFromKs(ks), CodeOf(*johab)) << std::hex << ks;
    EXPECT_EQ(HGKsFromKssm(HGKssmFromKs(ks)), ks);
    ++hanja;
  }
  EXPECT_EQ(hanja, 4888);
}

TEST(KsCodes, SymbolsAndJamo) {
  // 0 marks a code without a Johab equivalent, such as the user-defined 0xC9A1, while ASCII passes
  // through unchanged.
  const std::pair<unsigned, unsigned> toJohab[] = {{0xB0A1, 0x8861}, {0xCAA1, 0xE031}, {0xA4A1, 0xDAA1},
                                                   {0xA1A6, 0xD936}, {0xC9A1, 0},      {0xA2E6, 0},
                                                   {0xC653, 0},      {0xACF2, 0xDEF2}, {0x41, 0x41}};
  for (const auto& [ks, johab] : toJohab) EXPECT_EQ(HGKssmFromKs(ks), johab) << std::hex << ks;
  // The way back is not a mirror: 0x8841 and 0xDAA1 both give 0xA4A1, and 0xDEF2 gives 0 although
  // 0xACF2 converts to it. A lone final converts when it is a cluster such as 0x8444, but not as
  // 0x8442.
  const std::pair<unsigned, unsigned> toKs[] = {{0x8841, 0xA4A1}, {0xDAA1, 0xA4A1}, {0x8442, 0},
                                                {0xDEF2, 0},      {0x8444, 0xA4A3}, {0x8461, 0xA4BF}};
  for (const auto& [johab, ks] : toKs) EXPECT_EQ(HGKsFromKssm(johab), ks) << std::hex << johab;
  // The lone modern jamo agree with iconv.
  for (unsigned k = 0; k < 51; ++k) {
    const auto johab = Iconv("JOHAB", "EUC-KR", CodeBytes(0xA4A1 + k));
    ASSERT_TRUE(johab);
    EXPECT_EQ(HGKssmFromCompatJamo(static_cast<HGCode>(0xA4A1 + k)), CodeOf(*johab)) << k;
  }
  // The code right after the 51 modern jamo is refused.
  EXPECT_EQ(HGKssmFromCompatJamo(0xA4D4), 0);
}

TEST(KsCodes, Ucs2UnitsToKs) {
  EXPECT_EQ(HGKsCodeFromUcs2(0xAC00), 0xB0A1);
  EXPECT_EQ(HGKsCodeFromUcs2(0x3131), 0xA4A1);
  EXPECT_EQ(HGKsCodeFromUcs2('A'), 'A');
  EXPECT_EQ(HGKsCodeFromUcs2(0x6F22), 0);  // a Hanja: no code by this rule
  EXPECT_EQ(HGKsHangulIndexFromUcs2(0xAC00), 0);
  // This syllable lies in the extension, outside the 2350 indexes of the basic rows. The miss
  // value is 2351, and the extension index below finds it at 0.
  EXPECT_EQ(HGKsHangulIndexFromUcs2(0xAC02), 2351);
  EXPECT_EQ(HGKscExtIndexFromUcs2(0xAC02), 0);
}

TEST(KsCodes, Utf8Decoding) {
  struct Case {
    std::string bytes;
    bool ok;
    std::u16string units;
  };
  const Case cases[] = {
      {"\xEA\xB0\x80", true, u"\uAC00"},
      {"A\xC3\xA9", true, u"A\u00E9"},
      {"\xC3", false, u""},
      {"\xC0\xAF", false, u""},          // overlong "/"
      {"\xE0\x80\xAF", false, u""},      // overlong "/"
      {"\xF0\x9F\x98\x80", false, u""},  // beyond 16 bits
      {"\xF8\x80\x80", false, u""},
      {"\x80", false, u""},
      {"\xEA\xB0", false, u""},
  };
  for (const Case& c : cases) {
    char16_t units[16];
    int count = -1;
    EXPECT_EQ(HGUcs2FromUtf8(kctest::Bytes(c.bytes), units, &count), c.ok ? 1 : 0) << Hex(c.bytes);
    // Units and count are compared after success alone; a refused text promises nothing about
    // either.
    if (c.ok) {
      EXPECT_EQ(std::u16string(units, static_cast<std::size_t>(count)), c.units);
    }
  }
  HGByte out[16];
  int length = 0;
  EXPECT_EQ(HGUtf8FromUcs2(u"A\u00E9\uAC00", out, &length), 1);
  EXPECT_EQ(Hex(out), "41 C3 A9 EA B0 80");
  // One, two and three bytes for the three characters.
  EXPECT_EQ(length, 6);
}

TEST(KsCodes, Utf8ToKsPassesAsciiAndRefusesWhatKsLacks) {
  HGByte* ks = HGKsFromUtf8New(HGAsBytes("A 가ㄱ"));
  EXPECT_EQ(Hex(ks), "41 20 B0 A1 A4 A1");
  HGMemFree(ks);
  // One character without a KS code refuses the whole text; no partial result is returned.
  EXPECT_EQ(HGKsFromUtf8New(HGAsBytes("漢")), nullptr);
  EXPECT_EQ(HGKsFromUtf8New(HGAsBytes("")), nullptr);
}

TEST(KsCodes, StringConversionsFailOnCodesWithoutEquivalent) {
  HGByte out[32];
  // ASCII stays one byte, so the output is 2 + 1 + 2 bytes long.
  EXPECT_EQ(HGKssmFromKsString("가A漢"_ks, out), 1);
  EXPECT_EQ(Hex(out), "88 61 41 F7 D3");
  HGByte back[32];
  EXPECT_EQ(HGKsFromKssmString(out, back), 1);
  EXPECT_EQ(Str(back), Str("가A漢"_ks));
  // A stray lead byte ends the text with success.
  EXPECT_EQ(HGKssmFromKsString(HGAsBytes("A\xB0"), out), 1);
  EXPECT_EQ(Str(out), "A");
  // € has no Johab code, a lone final ㄱ no KS code.
  EXPECT_EQ(HGKssmFromKsString(HGAsBytes("A\xA2\xE6"), out), 0);
  EXPECT_EQ(HGKsFromKssmString(HGAsBytes("A\x84\x42"), back), 0);
}

TEST(KsCodes, HanjaReadings) {
  int lastEnd = -1;
  HGByte* text = HGKscHanjaToHangulNew(HGAsBytes("\xD3\xDE\xF9\xDB\xDA\xC5\xCF\xD0"), &lastEnd);
  EXPECT_EQ(Str(text), Str("대한민국"_ks));
  // The position just after the last Hanja converted: four characters of 2 bytes each.
  EXPECT_EQ(lastEnd, 8);
  HGMemFree(text);
  // A code has one reading. KS gives a Hanja with several readings several codes, so the code
  // alone decides the syllable.
  const std::pair<unsigned, const char*> readings[] = {
      {0xCAA1, "가"},
      {0xFDFE, "힐"},
      {0xD1E2, "낙"},
      {0xD5A5, "락"},
      {0xE4C5, "악"},
      {0xE8F9, "요"},
      // Five Hanja whose group in the reading rows is that of a neighbouring reading.
      {0xCFFB, "귀"},
      {0xD8C5, "말"},
      {0xDCE3, "볼"},
      {0xF6A1, "췌"},
      {0xF7E6, "틈"}};
  for (const auto& [hanja, reading] : readings) {
    // The expected readings are UTF-8 literals and must become KS codes before the comparison.
    const auto expected = Iconv("EUC-KR", "UTF-8", reading);
    ASSERT_TRUE(expected);
    EXPECT_EQ(HGKscHanjaReading(static_cast<HGCode>(hanja)), CodeOf(*expected)) << std::hex << hanja;
  }
  EXPECT_EQ(HGKscHanjaReading(0xB0A1), 0);
  // Text without a Hanja gives null, not a copy.
  EXPECT_EQ(HGKscHanjaToHangulNew("가나"_ks, &lastEnd), nullptr);
}

TEST(KsCodes, ReadingRowsAreTheCommittedTable) {
  long sum = 0;
  for (int i = 0; i < kHanjaReadingCount; ++i) {
    sum += kHanjaReadings[i].hanja;
    if (i > 0) {
      // Strictly ascending, which also rules out two rows for the same Hanja.
      EXPECT_LT(kHanjaReadings[i - 1].hanja, kHanjaReadings[i].hanja);
    }
    EXPECT_EQ(HGHccClassify(kHanjaReadings[i].hanja, HGCD_KS), HCCT_HNJ);
    EXPECT_EQ(HGHccClassify(kHanjaReadings[i].reading, HGCD_KS), HCCT_HNG);
  }
  // Hanja codes start at 0xCAA1 = 51873, so this sum leaves room for at most 531 rows. That is far
  // below 4888 Hanja, so a row covers a group of codes, not a single one. Adding or dropping a row
  // changes the sum.
  EXPECT_EQ(sum, 27569458);
}

TEST(KsCodes, JamoTestsAndBuckets) {
  EXPECT_EQ(HGKscHasJamo("가ㄱ"_ks), 1);
  EXPECT_EQ(HGKscHasJamo("가나"_ks), 0);
  // The scan ends at the malformed B0 21 and does not reach the jamo behind it.
  EXPECT_EQ(HGKscHasJamo(HGAsBytes("\xB0!\xA4\xA1")), 0);
  EXPECT_EQ(HGKscHasNoJamo("가나"_ks), 1);
  EXPECT_EQ(HGKscHasNoJamo("ㅏ"_ks), 0);
  EXPECT_EQ(HGKscHasNoJamo(HGAsBytes("\xB0!")), 1);
  // 0 although the text holds no jamo, so this function is not the plain negation of HGKscHasJamo.
  EXPECT_EQ(HGKscHasNoJamo(HGAsBytes("a\xB0")), 0);
  // Buckets 0 to 2349 are the basic syllables and 2350 the jamo. Ten digits start at 2351 and 26
  // letters, with case folded, at 2361. Hanja share 2387, and the rest, extension syllables
  // included, fall into 2388.
  const std::pair<unsigned, int> buckets[] = {{0x30, 2351},   {0x61, 2361},   {0x41, 2361},
                                              {0xB0A1, 0},    {0xC8FE, 2349}, {0xA4FE, 2350},
                                              {0xCAA1, 2387}, {0x21, 2388},   {0x8141, 2388}};
  for (const auto& [code, bucket] : buckets) EXPECT_EQ(HGKscBucket(static_cast<HGCode>(code)), bucket) << code;
}

TEST(KsCodes, TableSearch) {
  const std::uint16_t table[] = {2, 4, 8};
  EXPECT_EQ(HGCdTableSearch(table, 4, 3), 1);
  // A miss returns the table size, 3, which is no valid index; a null table is treated as a miss.
  EXPECT_EQ(HGCdTableSearch(table, 5, 3), 3);
  EXPECT_EQ(HGCdTableSearch(nullptr, 5, 3), 3);
  EXPECT_EQ(HGCdTableGet(table, 3, 3), 0);
  EXPECT_EQ(HGCdTableSearch(kKssmOfKsHangul, 0x8861, kKsHangulCount), 0);
  EXPECT_EQ(HGKsHangulIndexOfKssm(0x8441), 2350);
  // The two lookups differ in their miss value: 2350 is the table size, 2351 one more. The Hanja
  // lookup below follows the second pattern, 4888 + 1.
  EXPECT_EQ(HGKsHangulIndexFromKssm(0x8441), 2351);
  EXPECT_EQ(HGKscExtIndexOfKssm(HGKscExtKssm(100)), 100);
  EXPECT_EQ(HGKsHanjaIndexOfKssm(0xE031), 0);
  EXPECT_EQ(HGKsHanjaIndexFromKssm(0x8861), 4889);
}

}  // namespace
