// Windows of plain text and of files, and fixed-width context lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/text/text_window.h"

namespace {

std::string Str(const HGByte* s) {
  return s != nullptr ? std::string(HGAsChars(s)) : std::string("(null)");
}

struct Window {
  std::string text;
  int32_t before;
  int32_t after;
};

Window Cut(const HGByte* text, int32_t offset, int32_t span, int32_t before, int32_t after) {
  HGByte* window = HGFiltTextWindow(text, offset, span, &before, &after);
  Window w{Str(window), before, after};
  HGMemFree(window);
  return w;
}

}  // namespace

TEST(TextWindow, StartsAtAWordAndEndsAtASpace) {
  // The window starts inside abc, so "c " is dropped; the end is cut at the last space after ghi.
  Window w = Cut(HGAsBytes("abc def ghi jkl mno"), 8, 3, 6, 5);
  EXPECT_EQ(w.text, "def ghi jkl");
  EXPECT_EQ(w.before, 4);
  EXPECT_EQ(w.after, 4);
  // Before capped at the offset: the window starts at the text's start and keeps it.
  w = Cut(HGAsBytes("abc def"), 4, 3, 9, 0);
  EXPECT_EQ(w.text, "abc def");
  EXPECT_EQ(w.before, 4);
  // A short window keeps the rest of the text.
  w = Cut(HGAsBytes("abc def"), 4, 3, 0, 9);
  EXPECT_EQ(w.text, "def");
  EXPECT_EQ(w.after, 0);

  int32_t length = 5;
  int32_t before = 0;
  HGByte* tail = HGFiltTextWindowLen(HGAsBytes("abc def ghi"), 4, &before, &length);
  EXPECT_EQ(Str(tail), "def");
  EXPECT_EQ(length, 3);
  HGMemFree(tail);
}

TEST(TextWindow, RefusalsAndCharacterBoundaries) {
  const std::string big(40000, 'a');
  const HGByte* text = HGAsBytes(big.c_str());
  Window w = Cut(text, 0, 1, 0, 32756);  // 32757 in all
  EXPECT_EQ(w.text.size(), 32757u);
  EXPECT_EQ(Cut(text, 0, 1, 0, 32757).text, "(null)");
  EXPECT_EQ(Cut(text, 0, 1, 0, INT32_MAX).text, "(null)");
  EXPECT_EQ(Cut(text, -1, 1, 0, 0).text, "(null)");
  EXPECT_EQ(Cut(text, 0, 0, 0, 0).text, "(null)");
  // A window that would start past the end of the text is refused instead of reading behind it.
  EXPECT_EQ(Cut(HGAsBytes("abc"), 50, 2, 1, 1).text, "(null)");

  // Neither edge may fall inside a syllable: a start on the trail byte of 나 moves to 다, an end on the lead
  // byte of 나 moves back to 가.
  w = Cut("가나다라"_ks, 4, 2, 1, 0);
  EXPECT_EQ(w.text, Str("다"_ks));
  EXPECT_EQ(w.before, 0);
  w = Cut("abc가나다"_ks, 0, 3, 0, 3);
  EXPECT_EQ(w.text, Str("abc가"_ks));
  EXPECT_EQ(w.after, 2);
}

TEST(TextWindow, FileWindowReadsOnlyTheWindow) {
  const auto path = std::filesystem::temp_directory_path() / ("ktoken_" + std::to_string(::getpid()) + "_window");
  std::ofstream(path, std::ios::binary) << "abc def ghi jkl mno";
  int32_t before = 6;
  int32_t after = 5;
  HGByte* window = HGFiltFileWindow(HGAsBytes(path.c_str()), 8, 3, &before, &after);
  EXPECT_EQ(Str(window), "def ghi jkl");
  EXPECT_EQ(before, 4);
  EXPECT_EQ(after, 4);
  HGMemFree(window);
  before = 0;
  after = 50;
  window = HGFiltFileWindow(HGAsBytes(path.c_str()), 16, 3, &before, &after);
  EXPECT_EQ(Str(window), "mno");
  EXPECT_EQ(after, 0);
  HGMemFree(window);
  std::filesystem::remove(path);
  EXPECT_EQ(HGFiltFileWindow(HGAsBytes(path.c_str()), 0, 1, &before, &after), nullptr);
}

TEST(TextWindow, LineTrims) {
  HGByte spanLine[] = "a\nbb\nc";
  int32_t offset = 2;
  ASSERT_TRUE(HGFiltWindowSpanLine(spanLine, &offset, 2));
  EXPECT_EQ(Str(spanLine), "bb");
  EXPECT_EQ(offset, 0);

  HGByte whole[] = "xa\nbb cc\nd";
  offset = 5;
  ASSERT_TRUE(HGFiltWindowWholeLines(whole, &offset, 2));
  EXPECT_EQ(Str(whole), "bb cc");
  EXPECT_EQ(offset, 2);
  HGByte shortText[] = "ab";
  offset = 1;
  EXPECT_FALSE(HGFiltWindowWholeLines(shortText, &offset, 5));
}

TEST(TextWindow, ContextLinesHaveFixedWidth) {
  struct Case {
    const HGByte* text;
    int32_t offset;
    int32_t span;
    int32_t before;
    int32_t after;
    int mode;
    std::string line;
  } cases[] = {
      {"가나 다라 마바"_ks, 5, 4, 8, 8, 0, "   " + Str("가나 다라 마바"_ks) + "   "},
      // Word mode starts at the first word boundary inside the before part and keeps only whole words after.
      {HGAsBytes("one two three four five"), 8, 5, 6, 7, 0, "  two three four  "},
      // Character mode cuts anywhere between characters.
      {HGAsBytes("one two three four five"), 8, 5, 6, 7, 1, "e two three four f"},
  };
  for (const auto& c : cases) {
    int32_t before = c.before;
    int32_t after = c.after;
    HGByte* line = HGFiltContextLine(c.text, c.offset, c.span, &before, &after, c.mode);
    EXPECT_EQ(Str(line), c.line) << Str(c.text) << " mode " << c.mode;
    if (line != nullptr) {
      EXPECT_EQ(Str(line).size(), static_cast<std::size_t>(c.before + c.span + c.after));
    }
    HGMemFree(line);
  }
}
