// String operations by character class.
#include <gtest/gtest.h>

#include <string>

#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/text/char_class.h"
#include "base/text/class_string.h"

namespace {

std::string Str(const HGByte* s) {
  return s != nullptr ? std::string(HGAsChars(s)) : std::string("(null)");
}

}  // namespace

TEST(ClassString, ClassRuns) {
  struct Case {
    const HGByte* text;
    // Mode 1 joins jamo and syllables into one Hangul run; mode 0 keeps the two classes apart.
    int mode;
    // Length in bytes, so ㄱ가나 is 6. Two CR LF pairs give 2, because a line end is a run of its
    // own.
    int length;
    int cls;
  } cases[] = {
      {"ㄱ가나abc"_ks, 1, 6, HCCT_HNG},   // jamo and syllables are one run in mode 1
      {"ㄱ가나abc"_ks, 0, 2, HCCT_HNGE},  // not in mode 0
      {"ㄱㄴ"_ks, 1, 4, HCCT_HNG},
      {HGAsBytes(",,"), 1, 1, HCCT_CMA},  // punctuation runs are one character long
      {HGAsBytes(",,"), 0, 1, HCCT_CMA},
      {HGAsBytes("   x"), 1, 3, HCCT_SPC},
      {HGAsBytes("\r\n\r\n"), 1, 2, HCCT_CRLF},
      {"3.5"_ks, 1, 1, HCCT_NUM},
      {"漢字를"_ks, 1, 4, HCCT_HNJ},
      // Where the syllable rows end: the last syllable before the first Hanja, a syllable of the extension
      // rows, a full-width full stop.
      {HGAsBytes("\xC8\xFE\xCA\xA1"), 1, 2, HCCT_HNG},
      {HGAsBytes("\xCA\xA1\xC8\xFE"), 1, 2, HCCT_HNJ},
      {HGAsBytes("\xB0\xA1\x81\x41"), 1, 4, HCCT_HNG},
      {HGAsBytes("\xB0\xA1\xA3\xAE"), 1, 2, HCCT_HNG},
  };
  for (const auto& c : cases) {
    // Reset for each row, so a class left over from the row before cannot pass as a result.
    int cls = -1;
    EXPECT_EQ(HGFiltClassRun(c.text, HGCD_KS, &cls, c.mode), c.length) << Str(c.text);
    EXPECT_EQ(cls, c.cls) << Str(c.text);
  }
  int cls = -1;
  EXPECT_EQ(HGFiltClassRun(HGAsBytes(""), HGCD_KS, &cls, 1), 0);
  EXPECT_EQ(HGFiltClassRun(nullptr, HGCD_KS, &cls, 1), 0);
}

TEST(ClassString, WordAndLineSplits) {
  struct Case {
    const char* text;
    int word;
    int cls;
    // Separators of one class are taken together, so two CR LF pairs give 4, but a space followed
    // by a tab gives 1 and a second 0x1A is not joined. With no separator the class is HCCT_NUL
    // and the length 1, which counts the terminating zero.
    int sep;
  } words[] = {
      {"ab  cd", 2, HCCT_SPC, 2}, {"ab", 2, HCCT_NUL, 1},          {" \tx", 0, HCCT_SPC, 1},
      {"", 0, HCCT_NUL, 1},       {"a\r\n\r\nb", 1, HCCT_CRLF, 4}, {"a\x1a\x1a", 1, HCCT_EOF, 1},
  };
  for (const auto& c : words) {
    int word = -1;
    int cls = -1;
    int sep = -1;
    ASSERT_TRUE(HGFiltSplitWord(HGAsBytes(c.text), &word, &cls, &sep));
    EXPECT_EQ(word, c.word) << c.text;
    EXPECT_EQ(cls, c.cls) << c.text;
    EXPECT_EQ(sep, c.sep) << c.text;
  }
  // The struct is reused: word now holds the length of the line before its end, and sep the length
  // of that line end.
  Case lines[] = {{"ab\r\ncd", 2, HCCT_CRLF, 2},
                  {"ab\rcd", 2, HCCT_CR, 1},
                  {"ab\x1a", 2, HCCT_EOF, 1},
                  {"abc", 3, HCCT_NUL, 1},
                  {"\ncd", 0, HCCT_LF, 1}};
  for (const auto& c : lines) {
    int line = -1;
    int cls = -1;
    int length = -1;
    ASSERT_TRUE(HGFiltLineEnd(HGAsBytes(c.text), &line, &cls, &length));
    EXPECT_EQ(line, c.word) << c.text;
    EXPECT_EQ(cls, c.cls) << c.text;
    EXPECT_EQ(length, c.sep) << c.text;
  }
}

TEST(ClassString, FindingAndMeasuring) {
  int offset = -1;
  int length = -1;
  int cls = -1;
  ASSERT_TRUE(HGFiltFindSpace(HGAsBytes("a b c"), &offset, &length, &cls, 0, HGCD_KS));
  EXPECT_EQ(offset, 1);
  // With 1 in this argument the blank at offset 1 is passed over and the tab at 3 is found; with 0
  // the blank itself matches.
  ASSERT_TRUE(HGFiltFindSpace(HGAsBytes("a b\tc"), &offset, &length, &cls, 1, HGCD_KS));
  EXPECT_EQ(offset, 3);
  EXPECT_EQ(cls, HCCT_TAB);
  EXPECT_FALSE(HGFiltFindSpace(HGAsBytes("abc"), &offset, &length, &cls, 0, HGCD_KS));
  // A failed search overwrites the offset with -1 instead of leaving the earlier 3.
  EXPECT_EQ(offset, -1);

  int start = -1;
  ASSERT_TRUE(HGFiltFindBracketed(HGAsBytes("abc(def)ghi"), HGCD_KS, &start, &length));
  EXPECT_EQ(start, 3);
  // Both brackets are included: (def) is 5 bytes.
  EXPECT_EQ(length, 5);
  EXPECT_FALSE(HGFiltFindBracketed(HGAsBytes("abc("), HGCD_KS, &start, &length));

  // CR LF counts as one character, so these 7 bytes hold 4.
  EXPECT_EQ(HGFiltCharCount("가a나\r\n"_ks, HGCD_KS), 4);
  EXPECT_EQ(HGFiltLetterRunLength("가나, 다"_ks, 1, HGCD_KS), 4);
  // With 0 the function measures the stretch before the first letter, here the comma and the
  // space; with 1 it measures the letters themselves.
  EXPECT_EQ(HGFiltLetterRunLength(HGAsBytes(", a"), 0, HGCD_KS), 2);
  // A digit passes as a letter in this test.
  EXPECT_TRUE(HGFiltIsAllLetters("가a1"_ks, HGCD_KS));
  EXPECT_FALSE(HGFiltIsAllLetters(HGAsBytes(""), HGCD_KS));
  EXPECT_EQ(HGFiltLeadingClassLength(HGAsBytes("--x"), HCCT_MNS, 1, HGCD_KS), 2);
  EXPECT_EQ(HGFiltClassOffset("가나.다"_ks, HCCT_PRD, HGCD_KS), 4);
  EXPECT_EQ(HGFiltClassOffset(HGAsBytes(""), HCCT_PRD, HGCD_KS), -1);
  EXPECT_TRUE(HGFiltIsClassOnly("가 나"_ks, 0, HCCT_HNG, 0, HGCD_KS));
  // The argument before the code set decides whether blanks count: 0 ignores them, 1 lets them
  // break the match. Text made of blanks alone fails even when they are ignored.
  EXPECT_FALSE(HGFiltIsClassOnly("가 나"_ks, 0, HCCT_HNG, 1, HGCD_KS));
  EXPECT_FALSE(HGFiltIsClassOnly(HGAsBytes("  "), 0, HCCT_HNG, 0, HGCD_KS));
  // Separators are left out of the sum: 2 + 2 bytes, without the space and the line feed.
  EXPECT_EQ(HGFiltNonSepLength("가 나\n"_ks, 0, HGCD_KS), 4);

  const HGByte* text = "가. 나."_ks;
  // The result points just past the last full stop, here at the terminating zero, as the text is 2
  // + 1 + 1 + 2 + 1 = 7 bytes.
  EXPECT_EQ(HGFiltAfterLastClass(text, HCCT_PRD, HGCD_KS), text + 7);
  EXPECT_EQ(HGFiltAfterLastClass(text, HCCT_QST, HGCD_KS), nullptr);

  int word = -1;
  int space = -1;
  ASSERT_TRUE(HGFiltSplitAsciiSpace(HGAsBytes("ab \t\ncd"), &word, &space));
  EXPECT_EQ(word, 2);
  // Unlike HGFiltSplitWord, this split runs across blank, tab and line feed together.
  EXPECT_EQ(space, 3);
}

TEST(ClassString, Copying) {
  HGByte out[64];
  // The length cuts the text after 7 bytes, inside the last word, so that word is just e.
  ASSERT_TRUE(HGFiltLastWord(HGAsBytes("ab cd\tef"), 7, out));
  EXPECT_EQ(Str(out), "e");
  EXPECT_FALSE(HGFiltLastWord(HGAsBytes("ab "), 3, out));
  ASSERT_TRUE(HGFiltLastLine(HGAsBytes("ab\ncd ef"), 8, out));
  EXPECT_EQ(Str(out), "cd ef");

  // The count is in characters: 2 copies 4 bytes.
  EXPECT_EQ(Str(HGFiltCopyChars(out, "가나다"_ks, 2, HGCD_KS)), Str("가나"_ks));
  EXPECT_EQ(HGFiltCopyChars(out, "가나다"_ks, 0, HGCD_KS), nullptr);
  // The reversal moves whole characters; reversing bytes would break the two-byte code of 가.
  EXPECT_EQ(Str(HGFiltReverseChars(out, "ab가"_ks, HGCD_KS)), Str("가ba"_ks));

  HGByte* line = nullptr;
  int length = 0;
  ASSERT_TRUE(HGFiltGetLine(HGAsBytes("ab\r\ncd"), &line, &length, 0));
  EXPECT_EQ(length, 4);
  EXPECT_EQ(Str(line), "ab\r\n");
  ASSERT_TRUE(HGFiltGetLine(HGAsBytes("abc"), &line, &length, 0));
  EXPECT_EQ(Str(line), "abc");
  // With a null line pointer the call still reports the length, which includes the 0x1A. The
  // literal is split because c and d are hex digits and would be read as part of the escape.
  ASSERT_TRUE(HGFiltGetLine(HGAsBytes("ab\x1a"
                                      "cd"),
                            nullptr, &length, 1));
  EXPECT_EQ(length, 3);
  EXPECT_FALSE(HGFiltGetLine(HGAsBytes(""), &line, &length, 0));
  HGMemFree(line);

  HGByte* stripped = nullptr;
  ASSERT_TRUE(HGFiltStripSeparators(HGAsBytes("a b\tc"), &stripped, 0, HGCD_KS));
  EXPECT_EQ(Str(stripped), "abc");
  // The third argument limits the bytes read: 3 covers a, the blank and b. 0 reads the whole text.
  ASSERT_TRUE(HGFiltStripSeparators(HGAsBytes("a b\tc"), &stripped, 3, HGCD_KS));
  EXPECT_EQ(Str(stripped), "ab");
  HGMemFree(stripped);

  // An array rather than a literal, because the line end is cut off in place.
  HGByte text[] = "ab\r\n";
  ASSERT_TRUE(HGFiltCutLineEnd(text));
  EXPECT_EQ(Str(text), "ab");
}

TEST(ClassString, Width) {
  HGByte out[64];
  ASSERT_TRUE(HGFiltToHalfWidth(out, "！？"_ks, HGCD_KS));
  EXPECT_EQ(Str(out), "!?");
  ASSERT_TRUE(HGFiltToHalfWidth(out, "！가"_ks, HGCD_KS));
  // Conversion stops at the first character without a half-width form and still succeeds with the
  // part before it. The full-width direction below likewise stops at the letter a.
  EXPECT_EQ(Str(out), "!");
  ASSERT_TRUE(HGFiltToFullWidth(out, HGAsBytes("(a)"), HGCD_KS));
  EXPECT_EQ(Str(out), Str("（"_ks));
  EXPECT_EQ(HGFiltFullWidthCode('~', HGCD_KS), 0xA1AD);
  EXPECT_EQ(HGFiltFullWidthCode('\\', HGCD_KS), 0xA1AC);
  EXPECT_EQ(HGFiltHalfWidthCode(0xA3C1, HGCD_KS), 0);  // a full-width letter stays itself
  EXPECT_EQ(HGFiltHalfWidthCode('A', HGCD_KS), 'A');
}
