/*
 * Checks the classifier that maps a character code to an HCCT class under a given code set, and
 * the helpers built on such classes. The tests move from single codes to walkers over byte
 * strings, then to names and predicates, and last to the display texts that stand in for
 * non-visible characters. Those display texts are process-wide state: a test that changes one sets
 * it again before it ends, because later copies depend on it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "text_codec.h"

using kctest::Bytes;
using kctest::Hex;
using kctest::Str;

namespace {

TEST(CharClass, ClassCountsOverEveryCodeInKs) {
  std::map<int, int> counts;
  // The counter is wider than 16 bits; a 16-bit one would wrap at 0xFFFF and the loop would not
  // end.
  for (unsigned code = 0; code <= 0xFFFF; ++code) ++counts[HGHccClassify(static_cast<HGCode>(code), HGCD_KS)];
  // This is 8 above the 11172 syllables that codes_test.cpp counts. 0xC653 is one such extra: it
  // classes as Hangul below but has no syllable index there.
  EXPECT_EQ(counts[HCCT_HNG], 11180);
  EXPECT_EQ(counts[HCCT_HNJ], 4888);
  EXPECT_EQ(counts[HCCT_JPN], 170);
  // 52 half-width letters plus 52 full-width ones; the 20 digits below are 10 plus 10 in the same
  // way.
  EXPECT_EQ(counts[HCCT_ENG], 104);
  EXPECT_EQ(counts[HCCT_HNGE], 94);
  EXPECT_EQ(counts[HCCT_GRK], 88);
  EXPECT_EQ(counts[HCCT_RSA], 68);
  EXPECT_EQ(counts[HCCT_NUM], 20);
}

TEST(CharClass, Classify) {
  struct Case {
    unsigned code;
    HGCodeSet codeSet;
    int cls;
  };
  // Code set 7 is none of the named sets: one-byte codes still get a class, two-byte codes give
  // HCCT_NUL. 0xFEFE is the last KS code with a class, and 0xFEFF is already HCCT_NTB. 0x0D0A is
  // HCCT_NTB here, since joining CR and LF into one character is left to the walkers.
  const Case cases[] = {
      {0xA1A6, HGCD_KS, kHccEllipsis},
      {0xA1CA, HGCD_KS, HCCT_AMP},
      {0xA7B0, HGCD_KS, HCCT_UMKM},
      {0xC653, HGCD_KS, HCCT_HNG},
      {0xC9A1, HGCD_KS, HCCT_ETC},
      {0xFEFE, HGCD_KS, HCCT_ETC},
      {0xFEFF, HGCD_KS, HCCT_NTB},
      {0xB0, HGCD_KS, HCCT_NTB},
      {0xA3DC, HGCD_KS, HCCT_WON},
      {0xA3C1, HGCD_KS, HCCT_ENG},
      {0xA1A1, HGCD_KS, HCCT_ETC},
      {0x0D0A, HGCD_KS, HCCT_NTB},
      {0x41, 7, HCCT_ENG},
      {0xB0A1, 7, HCCT_NUL},
      {0x8841, HGCD_KSSM, HCCT_HNG},
      {0xDAA1, HGCD_KSSM, HCCT_HNGE},
      {0xDA40, HGCD_KSSM, HCCT_NUM},
      {0xDB3D, HGCD_KSSM, HCCT_GRK},
      {0xE031, HGCD_KSSM, HCCT_HNJ},
      {0xD930, HGCD_KSSM, HCCT_NTB},
      {0xAC00, HGCD_UCS2, HCCT_HNG},
      {0xF900, HGCD_UCS2, HCCT_HNJ},
      {0x3131, HGCD_UCS2, HCCT_HNGE},
      {0x0451, HGCD_UCS2, HCCT_RSA},
      {0x00E9, HGCD_UCS2, HCCT_ETC},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HGHccClassify(static_cast<HGCode>(c.code), c.codeSet), c.cls) << std::hex << c.code << " " << c.codeSet;
  // The result is more than a flag: it is the first trail byte of the range the trail byte lies
  // in. For 0xA1A0 the trail byte 0xA0 lies in the range from 0x81, hence 129; 0 means the code is
  // outside the extension.
  EXPECT_EQ(HGHccIsCp949Ext(0x8141), 65);
  EXPECT_EQ(HGHccIsCp949Ext(0x8161), 97);
  EXPECT_EQ(HGHccIsCp949Ext(0xA1A0), 129);
  EXPECT_EQ(HGHccIsCp949Ext(0xA1A1), 0);
}

TEST(CharClass, Walkers) {
  struct Case {
    std::string text;
    HGCodeSet codeSet;
    unsigned code;
    int length, cls;
  };
  // A lead byte takes the next byte only if that can be a trail byte: B0 21 yields the single byte
  // B0, while B0 41 is one extension syllable. UCS2 text is not walked and gives length 0, as does
  // empty text.
  const Case cases[] = {
      {"\r\n", HGCD_KS, 0x0D0A, 2, HCCT_CRLF},    {"\r\x16", HGCD_KS, 0x0D, 1, HCCT_CR},
      {"\xB0\xA1", HGCD_KS, 0xB0A1, 2, HCCT_HNG}, {"\x81\x41", HGCD_KS, 0x8141, 2, HCCT_HNG},
      {"\xB0!", HGCD_KS, 0xB0, 1, HCCT_NTB},      {"\xB0\x41", HGCD_KS, 0xB041, 2, HCCT_HNG},
      {"\xB0", HGCD_KS, 0xB0, 1, HCCT_NTB},       {"\x88\x41", HGCD_KSSM, 0x8841, 2, HCCT_HNG},
      {"\xB0!", HGCD_UCS2, 0, 0, HCCT_NUL},       {"", HGCD_KS, 0, 0, HCCT_NUL},
  };
  for (const Case& c : cases) {
    // Set to -1, which no row expects as a length, so an output that is never written shows up as
    // a failure.
    int length = -1, cls = -1;
    EXPECT_EQ(HGHccNextChar(Bytes(c.text), &length, &cls, c.codeSet), c.code) << Hex(c.text);
    EXPECT_EQ(length, c.length) << Hex(c.text);
    EXPECT_EQ(cls, c.cls) << Hex(c.text);
    EXPECT_EQ(HGHccNextClass(Bytes(c.text), &length, c.codeSet), c.cls) << Hex(c.text);
  }
  int offset = -1, length = -1, cls = -1;
  // The bytes are B0 A1, 61, F9 D3, so the last character starts at 2 + 1 = 3.
  EXPECT_EQ(HGHccLastCharInfo("가a漢"_ks, &offset, &length, &cls, HGCD_KS), 0xF9D3);
  EXPECT_EQ(offset, 3);
  EXPECT_EQ(cls, HCCT_HNJ);
  EXPECT_EQ(HGHccSameClassRun("가나a"_ks, &length, &cls, HGCD_KS), 0xB0A1);
  EXPECT_EQ(length, 4);
  // Here the run breaks when the code changes, not the class, so 나 ends it although it is Hangul
  // too.
  EXPECT_EQ(HGHccSameCodeRun("가가나"_ks, &length, &cls, HGCD_KS), 0xB0A1);
  EXPECT_EQ(length, 4);
  // The second argument limits the bytes examined: 3 stops just before the line feed at offset 3,
  // and 0 means no limit.
  EXPECT_EQ(HGHccFirstLineEnd(HGAsBytes("abc\n"), 3, &offset, &length, HGCD_KS), 0);
  EXPECT_EQ(HGHccFirstLineEnd(HGAsBytes("abc\n"), 0, &offset, &length, HGCD_KS), 1);
  EXPECT_EQ(offset * 10 + length, 31);
  EXPECT_EQ(HGHccLastLineEnd(HGAsBytes("a\r\nb\n"), 0, &offset, &length, HGCD_KS), 1);
  // Offset and length are packed into one number: the last line end is at offset 4 and 1 byte
  // long, giving 41.
  EXPECT_EQ(offset * 10 + length, 41);
}

TEST(CharClass, NamesAndPredicates) {
  // A class may lack a name: 0xA1A6 classifies as this one, yet the lookup returns null.
  EXPECT_EQ(HGHccClassName(kHccEllipsis), nullptr);
  EXPECT_EQ(HGHccClassName(HCCT_ENDMARK), nullptr);
  EXPECT_EQ(Str(HGHccClassName(HCCT_UMTHZ)), "HCCT_UMTHZ");
  EXPECT_EQ(HGHccClassByName(HGAsBytes("HCCT_HNG")), 11);
  // 0 is the answer for an unknown name, and the end mark counts as unknown.
  EXPECT_EQ(HGHccClassByName(HGAsBytes("HCCT_ENDMARK")), 0);
  EXPECT_EQ(HGHccClassByName(HGAsBytes("HCCT_XYZ")), 0);
  EXPECT_TRUE(HGHccIsBracket(HCCT_DANGR));
  EXPECT_FALSE(HGHccIsBracket(HCCT_BSL));
  EXPECT_TRUE(HGHccIsSeparator(HCCT_EOF));
  EXPECT_FALSE(HGHccIsSeparator(HGHccClassify(0xA1A1, HGCD_KS)));  // the full-width space
  EXPECT_FALSE(HGHccIsLetter(HCCT_GRK));
}

TEST(CharClass, NonVisibleCharacters) {
  EXPECT_EQ(HGHccIsVisible(HCCT_HNG), 1);
  EXPECT_EQ(HGHccIsVisible(HCCT_SPC), 0);
  EXPECT_EQ(HGHccIsVisible(HCCT_NDF), 0);
  EXPECT_EQ(HGHccNonVisCount(), 11);
  EXPECT_EQ(Str(HGHccNonVisText(HCCT_SPC)), Str("＾"_ks));
  EXPECT_EQ(HGHccNonVisText(HCCT_HNG), nullptr);
  EXPECT_EQ(HGSetNonVisHccTypeDefine(HCCT_SPC, HGAsBytes("123456789012345")), 1);
  EXPECT_EQ(Str(HGHccNonVisText(HCCT_SPC)), "123456789012345");
  // The longest text accepted is 15 bytes; a refused call returns 0.
  EXPECT_EQ(HGSetNonVisHccTypeDefine(HCCT_SPC, HGAsBytes("1234567890123456")), 0);
  EXPECT_EQ(HGSetNonVisHccTypeDefine(HCCT_HNG, HGAsBytes("x")), 0);
  // The default must be back before the copies below, which expect it.
  HGSetNonVisHccTypeDefine(HCCT_SPC, HGAsBytes(""));
  EXPECT_EQ(Str(HGHccNonVisText(HCCT_SPC)), Str("＾"_ks));

  const HGByte* text = HGAsBytes("a b\r\n");
  // Mode 1 replaces line ends and keeps the space, mode 0 replaces both. CR LF becomes a single
  // mark.
  HGByte* lineEnds = HGHccVisibleCopy(text, 1, HGCD_KS);
  EXPECT_EQ(Str(lineEnds), "a b" + Str("↙"_ks));
  HGByte* all = HGHccVisibleCopy(text, 0, HGCD_KS);
  EXPECT_EQ(Str(all), "a" + Str("＾"_ks) + "b" + Str("↙"_ks));
  EXPECT_EQ(HGHccVisibleLength(text, HGCD_KS), HGStrLen(all));
  HGMemFree(lineEnds);
  HGMemFree(all);
}

// With a one-byte display text for a two-byte class, a copy that keeps those characters is longer than the
// fully replaced text; the copy must still hold all of it.
TEST(CharClass, VisibleCopyIsSizedForItsMode) {
  ASSERT_EQ(HGSetNonVisHccTypeDefine(HCCT_ETC, HGAsBytes("?")), 1);
  std::string text;
  for (int i = 0; i < 20; ++i) text += "\xC9\xA1";  // user-defined codes, class HCCT_ETC
  text += "\n";
  HGByte* copy = HGHccVisibleCopy(Bytes(text), 1, HGCD_KS);
  // 40 kept bytes plus a 2-byte mark make 42, against 20 + 2 = 22 in the fully replaced text.
  EXPECT_EQ(Str(copy), text.substr(0, 40) + Str("↙"_ks));
  HGByte* all = HGHccVisibleCopy(Bytes(text), 0, HGCD_KS);
  EXPECT_EQ(Str(all), std::string(20, '?') + Str("↙"_ks));
  HGMemFree(copy);
  HGMemFree(all);
  HGSetNonVisHccTypeDefine(HCCT_ETC, HGAsBytes(""));
}

}  // namespace
