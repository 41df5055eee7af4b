/*
 * Checks the conversions between KS text, Johab text and jaso, a byte form that spells a Hangul
 * syllable as an initial byte, one or two vowel bytes and up to two final bytes. Other double-byte
 * characters become E0 followed by their two-byte Johab code, and ASCII stays one byte. The first
 * test takes the modern syllables from iconv, so the library is not checked against its own tables
 * alone. The later tests pin exact bytes, unit boundaries, counts, final classes, ordering and the
 * handling of lone jamo and malformed input.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "text_codec.h"

using kctest::Bytes;
using kctest::CodeBytes;
using kctest::CodeOf;
using kctest::Hex;
using kctest::Iconv;
using kctest::Str;

namespace {

// Copies the converted text and frees the library's block. Inputs that are expected to give null
// are tested on HGJasoFromKs directly instead.
std::string Jaso(const std::string& ks) {
  HGByte* j = HGJasoFromKs(Bytes(ks));
  std::string out = Str(j);
  HGMemFree(j);
  return out;
}

std::string Ks(const std::string& jaso) {
  HGByte* k = HGJasoToKsNew(Bytes(jaso));
  std::string out = Str(k);
  HGMemFree(k);
  return out;
}

// Every syllable, taken from iconv, goes to jaso and back; the lengths and final classes add up.
TEST(Jaso, EverySyllableRoundTrips) {
  int syllables = 0, failures = 0, total = 0, consonant = 0, vowel = 0, rieul = 0;
  // The range holds 19 initials times 21 vowels times 28 finals, counting "no final" as one, which
  // makes 11172 syllables.
  for (unsigned u = 0xAC00; u <= 0xD7A3; ++u) {
    // The high byte goes first to match UTF-16BE. The brace list keeps a zero low byte, as in AC
    // 00, where a C string would end.
    const auto ks = Iconv("CP949", "UTF-16BE", std::string{static_cast<char>(u >> 8), static_cast<char>(u & 0xFF)});
    ASSERT_TRUE(ks && ks->size() == 2);
    ++syllables;
    const std::string jaso = Jaso(*ks);
    total += static_cast<int>(jaso.size());
    // A syllable passes only if it survives the round trip, both length functions predict the real
    // sizes, and the jaso bytes count as one unit.
    if (Ks(jaso) != *ks || HGJasoLength(Bytes(*ks)) != static_cast<int>(jaso.size()) ||
        HGJasoKsLength(Bytes(jaso)) != 2 || HGJasoUnitCount(Bytes(jaso)) != 1)
      ++failures;
    switch (HGMorpFinalClass(Bytes(jaso))) {
      case kFinalConsonant:
        ++consonant;
        break;
      case kFinalVowel:
        ++vowel;
        break;
      case kFinalRieul:
        ++rieul;
        break;
    }
  }
  EXPECT_EQ(syllables, 11172);
  EXPECT_EQ(failures, 0);
  // Initials give 11172 bytes. Of the 21 vowels, 14 take one byte and 7 take two, so 28 times 19
  // times 28 adds 14896. Of the 27 finals, 16 take one byte and 11 take two, so 38 times 399 adds
  // 15162.
  EXPECT_EQ(total, 41230);
  EXPECT_EQ(rieul, 399);
  EXPECT_EQ(vowel, 399);
  // There are 399 pairs of initial and vowel. One set has no final, one ends in a plain ㄹ, and the
  // other 26 finals give 10374.
  EXPECT_EQ(consonant, 10374);
}

// Each named jamo byte is the one that the jamo of a written syllable gives.
TEST(Jaso, NamedJamoBytes) {
  using namespace hg_jamo;
  const HGByte initials[] = {kInitialGiyeok,      kInitialSsangGiyeok, kInitialNieun,     kInitialDigeut,
                             kInitialSsangDigeut, kInitialRieul,       kInitialMieum,     kInitialBieup,
                             kInitialSsangBieup,  kInitialSiot,        kInitialSsangSiot, kInitialIeung,
                             kInitialJieut,       kInitialSsangJieut,  kInitialChieut,    kInitialKieuk,
                             kInitialTieut,       kInitialPieup,       kInitialHieut};
  const auto initialText = "가까나다따라마바빠사싸아자짜차카타파하"_jaso;
  // Each syllable here is an initial plus ㅏ, two bytes, so initial k sits at 2k. The size is
  // checked first because a longer syllable would shift the later indexes.
  ASSERT_EQ(initialText.size(), 2 * std::size(initials));
  for (std::size_t k = 0; k < std::size(initials); ++k) {
    EXPECT_EQ(initials[k], initialText.data()[2 * k]) << "initial " << k;
    EXPECT_TRUE(HGJasoIsInitialByte(initials[k]));
  }
  const HGByte vowels[] = {kVowelA,  kVowelAe, kVowelYa, kVowelYae, kVowelEo, kVowelE,  kVowelYeo,
                           kVowelYe, kVowelO,  kVowelYo, kVowelU,   kVowelYu, kVowelEu, kVowelI};
  // Only vowels of one byte are listed; ㅘ, for example, is spelled AD A3. The silent initial ㅇ
  // comes first, which puts vowel k at 2k + 1.
  const auto vowelText = "아애야얘어에여예오요우유으이"_jaso;
  ASSERT_EQ(vowelText.size(), 2 * std::size(vowels));
  for (std::size_t k = 0; k < std::size(vowels); ++k) {
    EXPECT_EQ(vowels[k], vowelText.data()[2 * k + 1]) << "vowel " << k;
    EXPECT_TRUE(HGJasoIsVowelByte(vowels[k]));
  }
  const HGByte finals[] = {kFinalGiyeokByte,    kFinalSsangGiyeokByte, kFinalNieunByte, kFinalDigeutByte,
                           kFinalRieulByte,     kFinalMieumByte,       kFinalBieupByte, kFinalSiotByte,
                           kFinalSsangSiotByte, kFinalIeungByte,       kFinalJieutByte, kFinalChieutByte,
                           kFinalKieukByte,     kFinalTieutByte,       kFinalPieupByte, kFinalHieutByte};
  // Three bytes a syllable put final k at 3k + 2. Clusters such as ㄳ are left out because they
  // take two final bytes.
  const auto finalText = "악앆안앋알암압앗았앙앚앛앜앝앞앟"_jaso;
  ASSERT_EQ(finalText.size(), 3 * std::size(finals));
  for (std::size_t k = 0; k < std::size(finals); ++k) {
    EXPECT_EQ(finals[k], finalText.data()[3 * k + 2]) << "final " << k;
    EXPECT_TRUE(HGJasoIsFinalByte(finals[k]));
  }
}

TEST(Jaso, FromKs) {
  // 뷁 shows the longest form: one initial, two vowel and two final bytes. A doubled initial such
  // as ㄸ is still one byte, 86. A KS jamo standing alone is escaped like a symbol, so ㄱ gives E0
  // DA A1 and not 82.
  const std::pair<std::string, std::string> cases[] = {
      {Str("각"_ks), "82 A3 C2"},
      {Str("닭"_ks), "85 A3 C9 C2"},
      {Str("과"_ks), "82 AD A3"},
      {Str("뷁"_ks), "89 B4 AA C9 C2"},
      {Str("똠"_ks), "86 AD D1"},
      {Str("ㄱ"_ks), "E0 DA A1"},
      {Str("…"_ks), "E0 D9 36"},
      {Str("漢字"_ks), "E0 F7 D3 E0 F1 AE"},
      {"A" + Str("가"_ks) + "1", "41 82 A3 31"},
      {Str("가"_ks) + "\xB0", "82 A3"},  // a stray lead byte ends the text
      {Str("가"_ks) + "\xB0!", "82 A3"},
  };
  for (const auto& [ks, jaso] : cases) {
    EXPECT_EQ(Hex(Jaso(ks)), jaso) << Hex(ks);
    EXPECT_EQ(HGJasoLength(Bytes(ks)), static_cast<int>(Jaso(ks).size()));
  }
  EXPECT_EQ(HGJasoFromKs(HGAsBytes("")), nullptr);
  // A character without a Johab code fails the whole text, so not even the leading "a" is
  // returned. A stray lead byte, by contrast, just ends the text.
  EXPECT_EQ(HGJasoFromKs(HGAsBytes("a\xA2\xE6")), nullptr);  // € has no Johab code
  EXPECT_EQ(HGJasoLength(HGAsBytes("a\xA2\xE6")), 0);
  EXPECT_EQ(Jaso(Str("伽伽닭A"_ks)), Str("伽伽닭A"_jaso));
  EXPECT_EQ(Ks(Str("伽伽닭A"_jaso)), Str("伽伽닭A"_ks));
}

TEST(Jaso, ToKsStopsAtAUnitWithoutKsCharacter) {
  // The bytes of initials and finals differ, 82 and C2 for ㄱ, so units need no separator: in 82 A3
  // C5 84 A3 the C5 closes 간 and the 84 opens 나. C2 alone, or 82 C2 without a vowel, has no KS
  // character here and gives empty text.
  const std::pair<std::string, std::string> cases[] = {
      {"\x82\xA3\xC2\xD5", Str("갃"_ks)},
      {"\x82", Str("ㄱ"_ks)},
      {"\xA3", Str("ㅏ"_ks)},
      {"\xC2\xD5", Str("ㄳ"_ks)},
      {"\xC2", ""},
      {"\x82\xC2", ""},
      {"\x82\xA3\xC5\x84\xA3", Str("간나"_ks)},
  };
  for (const auto& [jaso, ks] : cases) {
    HGByte out[64];
    // Success does not mean that anything was written: the cases with empty output return 1 as
    // well. The byte 80, tested below, makes the call return 0.
    EXPECT_EQ(HGJasoToKs(Bytes(jaso), out), 1) << Hex(jaso);
    EXPECT_EQ(Hex(out), Hex(ks)) << Hex(jaso);
    EXPECT_EQ(HGJasoKsLength(Bytes(jaso)), static_cast<int>(ks.size())) << Hex(jaso);
  }
  HGByte out[8];
  EXPECT_EQ(HGJasoToKs(HGAsBytes("\x80"), out), 0);
  EXPECT_EQ(HGJasoKsLength(HGAsBytes("\x80")), 0);
}

TEST(Jaso, ParseUnits) {
  HGJasoUnit unit{};
  int length = 0;
  // The second 82 is an initial and so starts a new unit, which leaves lengths 2 and 1.
  const HGByte* s = HGAsBytes("\x82\xA3\x82");
  ASSERT_EQ(HGJasoParseUnit(s, &unit, &length), 1);
  EXPECT_EQ(length, 2);
  ASSERT_EQ(HGJasoParseUnit(s + 2, &unit, &length), 1);
  EXPECT_EQ(length, 1);
  ASSERT_EQ(HGJasoParseUnit(HGAsBytes("\x8B\xA3\xC9\xC2"), &unit, &length), 1);
  EXPECT_EQ(length, 4);
  EXPECT_EQ(unit.final2, 0xC2);
  EXPECT_EQ(HGJasoParseUnit(HGAsBytes("\x80"), &unit, &length), 0);
  // An escape needs both code bytes after E0. When complete, it reuses the syllable fields: the
  // first code byte lands in vowel1 and the second in final1.
  EXPECT_EQ(HGJasoParseUnit(HGAsBytes("\xE0\xF7"), &unit, &length), 0);
  ASSERT_EQ(HGJasoParseUnit(HGAsBytes("\xE0\xF7\xD3"), &unit, &length), 1);
  EXPECT_EQ(unit.vowel1, 0xF7);
  EXPECT_EQ(unit.final1, 0xD3);

  HGJasoUnit* units = HGJasoParseNew("伽닭A"_jaso);
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(HGJasoUnitsCount(units), 3);
  HGByte out[32];
  // The last argument counts units, not bytes: two units give the three bytes of 伽 and the four of
  // 닭. Asking for more units than the three parsed fails.
  EXPECT_EQ(HGJasoUnitsToString(units, out, 2), 1);
  EXPECT_EQ(Hex(out), "E0 E0 31 85 A3 C9 C2");
  EXPECT_EQ(HGJasoUnitsToString(units, out, 4), 0);
  EXPECT_EQ(HGJasoUnitsToKssm(units, out), 1);
  // Johab drops the E0 marker and packs a syllable into 16 bits: a set top bit, then five bits
  // each for initial, vowel and final. 946A splits into 5, 3 and 10, which are ㄷ, ㅏ and ㄺ.
  EXPECT_EQ(Hex(out), "E0 31 94 6A 41");
  HGMemFree(units);
}

TEST(Jaso, SyllableAndUnitCounts) {
  struct Case {
    std::string jaso;
    int syllables, units;
  };
  // A run of ASCII letters or of escapes counts as one syllable but as several units. 伽伽닭A
  // therefore has three syllables and four units, and a lone vowel adds a unit without adding a
  // syllable.
  const Case cases[] = {{"\x82\xA3\xA3", 1, 2},      {"ABC", 1, 3},
                        {"A\x82\xA3", 2, 2},         {"\xE0\xE0\x31\xE0\xE0\x31", 1, 2},
                        {Str("伽伽닭A"_jaso), 3, 4}, {"", 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(HGMorpSyllableCount(Bytes(c.jaso)), c.syllables) << Hex(c.jaso);
    EXPECT_EQ(HGJasoUnitCount(Bytes(c.jaso)), c.units) << Hex(c.jaso);
  }
  EXPECT_EQ(HGMorpSyllableBytes(HGAsBytes("A\x82\xA3"), 1), 1);
  EXPECT_EQ(HGMorpSyllableBytes(HGAsBytes("\x82\xA3\x82\xA3\xC2"), 1), 2);
  EXPECT_EQ(HGMorpSyllableBytes(HGAsBytes("\x82\xA3\x82\xA3\xC2"), 2), 5);
  // Two syllables from the front cover the escape run of six bytes and the four of 닭.
  EXPECT_EQ(HGMorpSyllableBytes("伽伽닭A"_jaso, 2), 10);
  EXPECT_EQ(HGMorpSyllableBytes("가"_jaso, 0), -1);
  EXPECT_EQ(HGMorpSyllableCount(HGAsBytes("\xE0\xE0")), 0);
  EXPECT_EQ(HGJasoUnitOffset("가닭"_jaso, 1), 2);
  // An index past the last unit gives the length of the text, while empty text gives -1.
  EXPECT_EQ(HGJasoUnitOffset("가닭"_jaso, 5), 6);
  EXPECT_EQ(HGJasoUnitOffset(HGAsBytes(""), 1), -1);
}

TEST(Jaso, FinalClass) {
  // The class follows how the last character is read in Korean: 1 and 7 end in ㄹ, as does the
  // letter name of L, and 漢 ends in a consonant. 0x20 stands for a consonant, 0x40 for a vowel and
  // 0x60 for ㄹ. A cluster such as ㄺ counts as a consonant although it contains ㄹ, and 0 means no
  // class.
  const std::pair<std::string, int> cases[] = {
      {Str("가"_jaso), 0x40},
      {Str("각"_jaso), 0x20},
      {Str("갈"_jaso), 0x60},
      {Str("닭"_jaso), 0x20},
      {Str("삶"_jaso), 0x20},
      {"abc", 0x40},
      {"html", 0x60},
      {"PC", 0x40},
      {Str("ＡＢＬ"_jaso), 0x60},
      {Str("ｐｃ"_jaso), 0},
      {"1", 0x60},
      {"7", 0x60},
      {Str("０"_jaso), 0x20},
      {Str("漢"_jaso), 0x20},
      {Str("漢字"_jaso), 0x40},
      {"%", 0x40},
      {Str("㎞"_jaso), 0x40},
      {Str("℃"_jaso), 0x40},
      {"\xE0\xDA\xA1", 0},  // the KS jamo ㄱ as it comes from KS text
      {Str("…"_jaso), 0},
      {Str("가"_jaso) + "\x82", 0x20},
      {Str("￦"_jaso), 0x20},
      {"", 0},
  };
  for (const auto& [jaso, cls] : cases) EXPECT_EQ(HGMorpFinalClass(Bytes(jaso)), cls) << Hex(jaso);
  EXPECT_EQ(HGLatinVowelCount(HGAsBytes("Queue")), 4);
  // The four vowels of "Queue" form one run, and the "i" behind the hyphen does not add a second.
  EXPECT_EQ(HGLatinVowelRunCount(HGAsBytes("Queue-ing")), 1);
  EXPECT_EQ(HGLatinVowelRunCount(HGAsBytes("Oreo")), 2);
  EXPECT_EQ(HGLatinVowelRunCount("ａｂａ"_ks), 2);
}

TEST(Jaso, Compare) {
  // The order comes back through result, while the return value only tells whether both texts
  // could be parsed. Starting at 9 exposes a call that leaves result unset.
  int result = 9;
  EXPECT_EQ(HGJasoCompare("가나"_jaso, "가나"_jaso, &result), 1);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(HGJasoCompare(HGAsBytes("\x82\xA3"), HGAsBytes("\x82\xA3\xC2"), &result), 1);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(HGJasoCompare(HGAsBytes(""), "가"_jaso, &result), 1);
  EXPECT_EQ(result, -1);
  // Hangul before escapes before ASCII.
  EXPECT_EQ(HGJasoCompare("힣"_jaso, "漢"_jaso, &result), 1);
  EXPECT_EQ(result, -1);
  // Plain byte order would put 41 before E0, so the comparison has to rank the kinds of unit.
  EXPECT_EQ(HGJasoCompare(HGAsBytes("A"), "漢"_jaso, &result), 1);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(HGJasoCompare(HGAsBytes("\x80"), "가"_jaso, &result), 0);
}

TEST(Jaso, AtNotationAndJamoSequences) {
  // In this notation @G turns the jamo behind it into a final and @C into an initial. ㄸ cannot be
  // a final, so @G rejects it.
  const auto at = [](const std::string& text) {
    HGByte* j = HGJasoFromAtNotation(Bytes(text));
    std::string out = j ? Hex(j) : "null";
    HGMemFree(j);
    return out;
  };
  EXPECT_EQ(at("@G" + Str("ㄴ"_ks)), "C5");
  EXPECT_EQ(at("@C" + Str("ㄸ"_ks)), "86");
  EXPECT_EQ(at("@G" + Str("ㄸ"_ks)), "null");
  EXPECT_EQ(at("@g" + Str("ㄹ"_ks) + "G" + Str("ㄱ"_ks)), "C9 C2");
  EXPECT_EQ(at("@X" + Str("ㄴ"_ks)), "null");
  EXPECT_EQ(at("@"), "");
  // Text without the marker is converted like ordinary KS text.
  EXPECT_EQ(at(Str("가"_ks)), "82 A3");

  const auto seq = [](const std::string& text) {
    HGByte* j = HGJasoFromJamoSeqNew(Bytes(text));
    std::string out = j ? Hex(j) : "null";
    HGMemFree(j);
    return out;
  };
  EXPECT_EQ(seq(Str("ㄱ"_ks)), "C2");
  // The place decides the role: ㄴ before a syllable becomes the final C5, and ㄷ after it the
  // initial 85.
  EXPECT_EQ(seq(Str("ㄴ가ㄷ"_ks)), "C5 82 A3 85");
  EXPECT_EQ(seq(Str("ㅗㅏㄹㄱ"_ks)), "AD A3 C9 C2");
  EXPECT_EQ(seq(Str("ㅏ요"_ks)), "A3 8D B3");
  // Capture has to start before the two rejected calls, because the converter reports a bad
  // sequence on stdout as well as returning null.
  testing::internal::CaptureStdout();
  EXPECT_EQ(seq(Str("ㄴㅏ"_ks)), "null");
  EXPECT_EQ(seq(Str("ㄱㄱ"_ks)), "null");
  const std::string message = testing::internal::GetCapturedStdout();
  EXPECT_NE(message.find(Str("정해진 자소 형식이 아닙니다"_ks)), std::string::npos);
}

TEST(Jaso, CompatJamo) {
  // The role argument picks the jaso byte, and the way back loses it: C2 and 82 both give A4A1.
  EXPECT_EQ(HGJasoFromCompatJamo(0xA4A1, kJamoFinal), 0xC2);
  EXPECT_EQ(HGJasoFromCompatJamo(0xA4A8, kJamoFinal), 0);    // ㄸ has no final
  EXPECT_EQ(HGJasoFromCompatJamo(0xA4BF, kJamoInitial), 0);  // ㅏ is no consonant
  EXPECT_EQ(HGJasoToCompatJamo(0xC2), 0xA4A1);
  EXPECT_EQ(HGJasoToCompatJamo(0x82), 0xA4A1);
  // AE and C4 are single bytes for ㅘ and ㄳ, which the text conversions above spell as AD A3 and C2
  // D5.
  EXPECT_EQ(HGJasoToCompatJamo(0xAE), 0xA4C8);  // ㅘ
  EXPECT_EQ(HGJasoToCompatJamo(0xC4), 0xA4A3);  // ㄳ
  EXPECT_EQ(HGJasoToCompatJamo(0x41), 0);
  EXPECT_EQ(HGJasoInitialToFinal(0x87), 0xC9);
  EXPECT_EQ(HGJasoFinalToInitial(0xC9), 0x87);
  EXPECT_EQ(HGJasoInitialToFinal(0x86), 0);

  // A lone final such as C5 is not reported, but the cluster C2 D5 is. An undecodable byte turns
  // the answer to 0 even behind a lone initial, as 82 80 shows.
  const std::pair<std::string, int> hasJamo[] = {
      {Str("가나"_jaso), 0},
      {"\xE0\xDA\xA1", 1},
      {"\x82", 1},
      {"\xA3", 1},
      {"\xC2\xD5", 1},
      {"\xC5", 0},
      {"\xC5\x82", 0},
      {"\x82\x80", 0},
      // Whole syllables and ASCII letters hold none; a lone consonant or vowel behind them is one.
      {Str("ab과일"_jaso), 0},
      {Str("가"_jaso) + "\x82", 1},
      {Str("가"_jaso) + "\xA3", 1},
      {Str("학교"_jaso) + "\xE0\xDA\xA1", 1},
  };
  for (const auto& [jaso, expected] : hasJamo) EXPECT_EQ(HGJasoHasCompatJamo(Bytes(jaso)), expected) << Hex(jaso);
  EXPECT_EQ(HGJasoHasNoJamo(HGAsBytes("\xE0\xF7\xD3")), 1);
  // This is not the negation of HGJasoHasCompatJamo: ordinary syllables make both functions return
  // 0.
  EXPECT_EQ(HGJasoHasNoJamo("a가"_jaso), 0);
  EXPECT_EQ(HGJasoIsAllJamo("가"_jaso), 1);
  EXPECT_EQ(HGJasoIsAllJamo("漢"_jaso), 0);

  // Compatibility jamo and escapes into KS text: an escape is written as its KS character.
  HGByte out[32];
  // The syllable is taken apart into compatibility jamo, where the initial and the final ㄱ look
  // the same.
  EXPECT_EQ(HGJasoToKsJamo(Bytes(Str("각"_jaso) + Str("漢"_jaso)), out), 1);
  EXPECT_EQ(Hex(out), Hex(Str("ㄱㅏㄱ漢"_ks)));
  EXPECT_EQ(HGJasoToKsJamo(HGAsBytes("\xE0\xDE\xF2"), out), 0);
  EXPECT_EQ(HGJasoToKsMixed(Bytes("\xA3" + Str("가"_jaso)), out), 1);
  EXPECT_EQ(Hex(out), Hex(Str("ㅏ가"_ks)));
}

TEST(Jaso, JohabText) {
  HGByte* johab = HGJasoToKssm("가A漢"_jaso);
  EXPECT_EQ(Hex(johab), "88 61 41 F7 D3");
  HGByte* back = HGJasoFromKssm(johab);
  EXPECT_EQ(Str(back), Str("가A漢"_jaso));
  HGMemFree(johab);
  HGMemFree(back);
  HGJasoUnit unit{};
  // The code splits into initial 1, vowel 2 and final 1, so there is no letter to return.
  EXPECT_EQ(HGJasoUnitFromKssm(0x8441, &unit), 0);  // every field a fill code
  EXPECT_EQ(HGJasoUnitFromCode(0x90, &unit), 0);
}

}  // namespace
