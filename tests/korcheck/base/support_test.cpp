/*
 * Checks the base helpers that the rest of the library builds on: messages, the zeroing allocator,
 * byte strings, integer bytes and the text literals. Strings are unsigned bytes in EUC-KR or
 * CP949, so many expectations compare hex dumps. Functions whose names end in New, and the
 * duplicating ones, return blocks that the tests release with HGMemFree. Null and empty arguments
 * appear throughout, since several functions answer them with a special result.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/support/bytes.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/message.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "text_codec.h"

using kctest::Bytes;
using kctest::Hex;
using kctest::Str;

namespace {

TEST(Message, ShowWritesEucKrBehindABell) {
  testing::internal::CaptureStdout();
  // Without text or title the output is only the bell line and the word 오류. With both, the title
  // comes first, then two colons and the text.
  HGMsgShow(nullptr, nullptr);
  HGMsgShow("파일을 여는데 이상이 있습니다."_ks, "오류"_ks);
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string expected = "\x07\n\xBF\xC0\xB7\xF9\n" + std::string("\x07\n") + Str("오류"_ks) +
                               "::" + Str("파일을 여는데 이상이 있습니다."_ks) + "\n";
  EXPECT_EQ(Hex(out), Hex(expected));
}

TEST(Message, TextById) {
  // An id without a message gives null, so a caller has to check before printing.
  EXPECT_EQ(HGMsgText(9), nullptr);
  EXPECT_EQ(HGMsgText(static_cast<int>(0xFFFF0000u)), nullptr);
  EXPECT_EQ(Str(HGMsgText(17)), Str("같은 파일이 있습니다.\n덮어쓸까요? (Yes/no)"_ks));
  EXPECT_EQ(Str(HGMsgText(kMsgFileOpen)), Str("파일을 여는데 이상이 있습니다."_ks));
}

TEST(Memory, AllocatesZeroedBlocks) {
  auto* p = static_cast<unsigned char*>(HGMemAlloc(64));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(p[i], 0);
  HGMemFree(p);
  HGMemFree(nullptr);
}

// A block handed back is given out again, and must then be as clean as a new one; blocks of every size, pooled
// or not, may be freed whichever way the allocator was set when they were made.
TEST(Memory, ReusedBlocksAreZeroedWhateverTheirOrigin) {
  // The switch applies to the whole process and returns its former value, which is put back at the
  // end for the tests that follow.
  const int before = HGMemSetPooling(1);
  for (const bool pooled : {true, false}) {
    HGMemSetPooling(pooled ? 1 : 0);
    // A block of size 0 must still be a real pointer that can be freed.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{24}, std::size_t{512}, std::size_t{513}, std::size_t{70000}}) {
      for (int round = 0; round < 3; ++round) {
        auto* p = static_cast<unsigned char*>(HGMemAlloc(size));
        ASSERT_NE(p, nullptr) << size;
        // Callers place any ordinary type in these blocks, so the address has to suit the
        // strictest fundamental alignment.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << size;
        for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(p[i], 0) << size << " byte " << i;
        // The block is filled with a nonzero pattern before it is freed. If a later round receives
        // the same memory, any byte that was not cleared fails the loop above.
        std::memset(p, 0xA5, size);
        HGMemFree(p);
      }
    }
  }
  // The loop ends with pooling off, so this block is made directly and the next one comes from the
  // pool. Each is then freed under the opposite setting, so the release cannot go by the current
  // switch.
  void* madeDirect = HGMemAlloc(40);
  HGMemSetPooling(1);
  void* madePooled = HGMemAlloc(40);
  HGMemSetPooling(0);
  HGMemFree(madePooled);
  HGMemSetPooling(1);
  HGMemFree(madeDirect);
  HGMemSetPooling(before);
}

TEST(Strings, ComparisonsOrderNullsAndUnsignedBytes) {
  const HGByte empty[] = "";
  // Null sorts before every string, even the empty one, and equals only itself.
  EXPECT_EQ(HGStrCmp(nullptr, empty), -1);
  EXPECT_EQ(HGStrCmp(empty, nullptr), 1);
  EXPECT_EQ(HGStrCmp(nullptr, nullptr), 0);
  // As a signed char B0 would be negative and sort before "A"; the bytes must compare as unsigned.
  EXPECT_GT(HGStrCmp(HGAsBytes("\xB0"), HGAsBytes("A")), 0);
  EXPECT_EQ(HGStrCmp("가나"_ks, "가나"_ks), 0);
  EXPECT_LT(HGStrCmp("가"_ks, "가나"_ks), 0);
  EXPECT_EQ(HGStrCaseCmp(HGAsBytes("FREE"), HGAsBytes("free"), 1), 0);
  EXPECT_NE(HGStrCaseCmp(HGAsBytes("FREE"), HGAsBytes("free"), 0), 0);
  EXPECT_EQ(HGStrCmpN(HGAsBytes("USER10"), HGAsBytes("USER1"), 5), 0);
  // The sixth byte compares "0" with the terminator of the shorter string, so the longer one is
  // greater.
  EXPECT_GT(HGStrCmpN(HGAsBytes("USER10"), HGAsBytes("USER1"), 6), 0);
  EXPECT_EQ(HGStrCmpN(HGAsBytes("a"), HGAsBytes("b"), 0), 0);
}

TEST(Strings, BoundedCopiesAndDuplicates) {
  HGByte buf[16] = "xxxx";
  // The limit counts the terminator, so 4 copies three characters and 1 copies none.
  EXPECT_EQ(Str(HGStrCopyN(buf, HGAsBytes("abcdef"), 4)), "abc");
  EXPECT_EQ(Str(HGStrCopyN(buf, HGAsBytes("abcdef"), 1)), "");
  EXPECT_EQ(HGStrCopyN(nullptr, HGAsBytes("a"), 4), nullptr);
  // For appending, the limit counts characters only: 2 adds "cd" and the terminator comes on top.
  EXPECT_EQ(Str(HGStrCatN(HGStrCopy(buf, HGAsBytes("ab")), HGAsBytes("cdef"), 2)), "abcd");

  // An empty copy is reported as null, so null does not always mean that memory ran out.
  EXPECT_EQ(HGStrDup(HGAsBytes("")), nullptr);
  EXPECT_EQ(HGStrDupN(HGAsBytes("abc"), 0), nullptr);
  // The limit may exceed the text; copying ends at the terminator.
  HGByte* d = HGStrDupN(HGAsBytes("abc"), 5);
  EXPECT_EQ(Str(d), "abc");
  HGMemFree(d);
  HGByte* j = HGStrJoinNew("가"_ks, HGAsBytes("b"));
  EXPECT_EQ(Str(j), Str("가b"_ks));
  HGMemFree(j);

  // The numbers are a start and a length: two bytes from index 1, "bc", give way to "XYZ".
  HGByte* r = HGStrReplaceRangeNew(HGAsBytes("abcdef"), 1, 2, HGAsBytes("XYZ"));
  EXPECT_EQ(Str(r), "aXYZdef");
  HGMemFree(r);
  // The range would end at 4 in a text of three bytes, so it is refused and not clipped.
  EXPECT_EQ(HGStrReplaceRangeNew(HGAsBytes("abc"), 2, 2, HGAsBytes("X")), nullptr);
  // An empty replacement is refused, so this call cannot be used to delete a range.
  EXPECT_EQ(HGStrReplaceRangeNew(HGAsBytes("abc"), 0, 1, HGAsBytes("")), nullptr);
}

TEST(Strings, Searches) {
  const HGByte* s = HGAsBytes("a[b]c[d]");
  EXPECT_EQ(HGStrFindIndex(s, HGAsBytes("[")), 1);
  EXPECT_EQ(HGStrFindLastIndex(s, HGAsBytes("[")), 5);
  EXPECT_EQ(HGStrFindIndex(s, HGAsBytes("")), 0);
  EXPECT_EQ(HGStrFindIndex(s, HGAsBytes("x")), -1);
  EXPECT_EQ(HGStrFindIndex(nullptr, HGAsBytes("x")), -1);
  int length = -1;
  // The result points at the opening mark and the length includes both marks, here the three bytes
  // of "[b]".
  EXPECT_EQ(HGStrFindBetween(s, HGAsBytes("["), HGAsBytes("]"), &length), s + 1);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(HGStrFindBetween(HGAsBytes("ab["), HGAsBytes("["), HGAsBytes("]"), &length), nullptr);
  EXPECT_EQ(HGStrSpanChars(s, '[', ']', &length), s + 1);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(HGStrSpanChars(HGAsBytes("ab["), '[', ']', &length), nullptr);
  EXPECT_EQ(HGStrChr(static_cast<const HGByte*>(nullptr), 'a'), nullptr);
}

TEST(Strings, InPlaceEdits) {
  HGByte rev[] = "abcd";
  EXPECT_EQ(Str(HGStrReverse(rev)), "dcba");
  HGByte one[] = "a";
  EXPECT_EQ(Str(HGStrReverse(one)), "a");

  std::string blank = "\r\n  " + Str("가나"_ks) + " \t\r\n";
  EXPECT_EQ(Str(HGStrTrim(HGAsBytes(blank.data()))), Str("가나"_ks));
  HGByte allBlank[] = " \t\r\n";
  // A text of blanks alone shrinks to an empty string, not to null.
  EXPECT_EQ(Str(HGStrTrim(allBlank)), "");

  HGByte fill[] = "abc";
  EXPECT_EQ(Str(HGStrFill(fill, '*')), "***");
}

TEST(Strings, CaseConversionStepsOverDoubleByteCharacters) {
  struct Case {
    std::string in, lower, upper;
  };
  const Case cases[] = {
      {"ABC" + Str("가"_ks) + "D", "abc" + Str("가"_ks) + "d", "ABC" + Str("가"_ks) + "D"},
      // CP949 extension syllables have letters as trail bytes: 똠 is 8C 63, 똂 8C 43.
      {Str("똠"_ks) + "x", Str("똠"_ks) + "x", Str("똠"_ks) + "X"},
      {Str("똂"_ks) + "Q", Str("똂"_ks) + "q", Str("똂"_ks) + "Q"},
      // A lead byte before a byte that forms no character is stepped over alone.
      {"\xB0!A", "\xB0!a", "\xB0!A"},
  };
  for (const Case& c : cases) {
    // Conversion happens in place, so each direction gets its own copy of the input.
    std::string lower = c.in, upper = c.in;
    HGStrLowerAscii(HGAsBytes(lower.data()));
    HGStrUpperAscii(HGAsBytes(upper.data()));
    EXPECT_EQ(Hex(lower), Hex(c.lower)) << Hex(c.in);
    EXPECT_EQ(Hex(upper), Hex(c.upper)) << Hex(c.in);
  }
  EXPECT_EQ(HGStrIsLower(HGAsBytes("abc")), 1);
  EXPECT_EQ(HGStrIsLower(HGAsBytes("aBc")), 0);
  // An empty string has no uppercase letter to show and counts as not uppercase.
  EXPECT_EQ(HGStrIsUpper(HGAsBytes("")), 0);
}

TEST(Strings, LineEnds) {
  // withEof decides whether the byte 1A ends a line. For "ab", 1A, "cd" and a line feed, the first
  // end moves from 5 to 2 when it is set, while the last end stays at 5. A CR LF pair is one end,
  // located at its CR.
  struct Case {
    const char* text;
    int withEof, offset, kind, lastOffset, lastKind;
  };
  const Case cases[] = {
      {"ab\r\ncd", 0, 2, HCCT_CRLF, 2, HCCT_CRLF},
      {"ab\x1A"
       "cd\n",
       0, 5, HCCT_LF, 5, HCCT_LF},
      {"ab\x1A"
       "cd\n",
       1, 2, HCCT_EOF, 5, HCCT_LF},
      {"a\rb\n", 0, 1, HCCT_CR, 3, HCCT_LF},
      {"a\nb\r", 0, 1, HCCT_LF, 3, HCCT_CR},
      {"abc", 1, -1, 0, -1, 0},
  };
  for (const Case& c : cases) {
    // Both outputs start at 7, so a search without a result must overwrite them with -1 and 0.
    int offset = 7, kind = 7;
    const HGByte* end = HGStrLineEnd(HGAsBytes(c.text), c.withEof, &offset, &kind);
    EXPECT_EQ(offset, c.offset) << Hex(c.text);
    EXPECT_EQ(kind, c.kind) << Hex(c.text);
    EXPECT_EQ(end != nullptr, c.offset >= 0);
    HGStrLastLineEnd(HGAsBytes(c.text), c.withEof, &offset, &kind);
    EXPECT_EQ(offset, c.lastOffset) << Hex(c.text);
    EXPECT_EQ(kind, c.lastKind) << Hex(c.text);
  }
  // The length runs through the last line end, dropping the unfinished "bc". Text with no line end
  // at all counts in full, as the third check shows.
  EXPECT_EQ(HGStrCompleteLinesLength(HGAsBytes("a\r\nbc")), 3);
  EXPECT_EQ(HGStrCompleteLinesLength(HGAsBytes("a\nb\r")), 4);
  EXPECT_EQ(HGStrCompleteLinesLength(HGAsBytes("abc")), 3);
  EXPECT_EQ(HGStrCompleteLinesLength(HGAsBytes("")), 0);
}

TEST(Strings, HexDumpHasNoLeadingZeros) {
  HGByte out[16];
  ASSERT_EQ(HGStrHexDump(HGAsBytes("\x0A\xB0"), out), 1);
  // The byte 0A comes out as "a" and not "0a", while B0 keeps its closing zero.
  EXPECT_EQ(Str(out), "ab0");
}

TEST(Bytes, LittleEndianRoundTrip) {
  HGByte* four = HGIntToBytes4New(0x11223344u);
  ASSERT_NE(four, nullptr);
  // Reading five bytes covers the zero behind the four value bytes. The lowest byte, 44, comes
  // first.
  EXPECT_EQ(Hex(std::string(HGAsChars(four), 5)), "44 33 22 11 00");
  std::uint32_t v = 0;
  EXPECT_EQ(HGBytes4ToInt(four, &v), 1);
  EXPECT_EQ(v, 0x11223344u);
  HGMemFree(four);
  HGByte two[3];
  HGIntToBytes2(two, 0xA1B2);
  std::uint16_t w = 0;
  HGBytes2ToInt(two, &w);
  EXPECT_EQ(w, 0xA1B2);
  EXPECT_EQ(two[0], 0xB2);
  EXPECT_EQ(HGSwap32(0x11223344u), 0x44332211u);
  EXPECT_EQ(HGSwap16(0x1122), 0x2211);
}

TEST(Literals, EncodeEucKrAndJaso) {
  EXPECT_EQ(Hex("가A"_ks), "B0 A1 41");
  EXPECT_EQ(Hex("똠"_ks), "8C 63");
  EXPECT_EQ(Hex("漢…㎞"_ks), "F9 D3 A1 A6 A7 B0");
  // The size is in bytes, two for each of the three syllables.
  EXPECT_EQ("가나다"_ks.size(), 6u);
  EXPECT_EQ(Hex("각닭과뷁"_jaso), "82 A3 C2 85 A3 C9 C2 82 AD A3 89 B4 AA C9 C2");
  EXPECT_EQ(Hex("伽伽닭A"_jaso), "E0 E0 31 E0 E0 31 85 A3 C9 C2 41");
  // Lone jamo: compatibility consonants are finals where they can be, conjoining jamo keep their role.
  EXPECT_EQ(Hex("ㄴㅆㄳㄸㅏㅘ"_jaso), "C5 D6 C2 D5 86 A3 AD A3");
  // Conjoining code points state their role, so the ㄹ of U+1105 becomes the initial 87 and that of
  // U+11AF the final C9.
  EXPECT_EQ(Hex("\u1105\u1169\u11AF"_jaso), "87 AD C9");
}

}  // namespace
