// Windows of a document's text, saving a document and joining paragraphs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/token/doc_content.h"
#include "base/token/token.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"

namespace {

std::string Str(const HGByte* s) {
  return s != nullptr ? std::string(HGAsChars(s)) : std::string("(null)");
}

struct Doc {
  HGTocDoc* doc;
  explicit Doc(HGTocDoc* d) : doc(d) {}
  ~Doc() { HGTocDocFree(&doc); }
  operator HGTocDoc*() const { return doc; }
};

struct Window {
  std::string text;
  int32_t before;
  int32_t after;
};

Window Cut(const HGTocDoc* doc, int32_t offset, int32_t span, int32_t before, int32_t after) {
  HGByte* text = CatchHGTocDocContent(doc, offset, span, &before, &after);
  Window w{Str(text), before, after};
  HGMemFree(text);
  return w;
}

std::filesystem::path TempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("ktoken_" + std::to_string(::getpid()) + "_" + name);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(DocContent, WindowsStartAtAtomsAndEndAtSpaces) {
  Doc doc(HGTocDocFromString("가나 다라 마바"_ks, 0));
  ASSERT_NE(doc.doc, nullptr);
  // The window start 3 lies inside 가나: it moves to 0; the end is cut at the space after 다라.
  Window w = Cut(doc, 5, 4, 2, 2);
  EXPECT_EQ(w.text, Str("가나 다라"_ks));
  EXPECT_EQ(w.before, 5);
  EXPECT_EQ(w.after, 0);
  // Before larger than the offset starts at the first byte.
  w = Cut(doc, 3, 2, 10, 0);
  EXPECT_EQ(w.before, 3);
  EXPECT_EQ(w.text.substr(0, 4), Str("가나"_ks));
  // An offset at an atom's end selects that atom, so the window starts at the space before 마바; reaching past
  // the end, it is short and keeps its tail.
  w = Cut(doc, 10, 4, 0, 20);
  EXPECT_EQ(w.text, Str(" 마바"_ks));
  EXPECT_EQ(w.before, 1);
  EXPECT_EQ(w.after, 0);
  // Refusals.
  int32_t before = 0;
  int32_t after = 0;
  EXPECT_EQ(CatchHGTocDocContent(doc, -1, 4, &before, &after), nullptr);
  EXPECT_EQ(CatchHGTocDocContent(doc, 0, 0, &before, &after), nullptr);
  EXPECT_EQ(CatchHGTocDocContent(doc, 0, 4, nullptr, &after), nullptr);
}

TEST(DocContent, WindowSizeLimitAndCharacterBoundary) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "a ";
  Doc doc(HGTocDocFromString(HGAsBytes(text.c_str()), 0));
  ASSERT_NE(doc.doc, nullptr);
  int32_t before = 0;
  int32_t after = 32756;
  HGByte* accepted = CatchHGTocDocContent(doc, 0, 1, &before, &after);
  EXPECT_NE(accepted, nullptr);
  HGMemFree(accepted);
  before = 0;
  after = 32757;
  EXPECT_EQ(CatchHGTocDocContent(doc, 0, 1, &before, &after), nullptr);
  // Counts whose sum overflows 32 bits are refused, not wrapped.
  before = 0;
  after = INT32_MAX;
  EXPECT_EQ(CatchHGTocDocContent(doc, 0, 1, &before, &after), nullptr);

  // Without a space to cut at, the end moves back to a character boundary.
  Doc hangul(HGTocDocFromString("가가가가가가가가"_ks, 0));
  ASSERT_NE(hangul.doc, nullptr);
  Window w = Cut(hangul, 0, 2, 0, 3);
  EXPECT_EQ(w.text, Str("가가"_ks));
  EXPECT_EQ(w.after, 2);
}

TEST(DocContent, SaveWritesParagraphBytesOrRefusesBeforeTouchingTheFile) {
  Doc fromString(HGTocDocFromString(HGAsBytes("ab\ncd"), 0));
  ASSERT_NE(fromString.doc, nullptr);
  EXPECT_EQ(HGTocDocSave(fromString, nullptr), 0);  // not built from a file

  const auto path = TempPath("saved.txt");
  ASSERT_TRUE(HGTocDocSave(fromString, HGAsBytes(path.c_str())));
  EXPECT_EQ(ReadFile(path), "ab\ncd");

  // A word inserted into a paragraph raises its length but not its text: nothing may be written.
  std::ofstream(path, std::ios::binary) << "keep";
  HGTocWrd* extra = HGTocWrdFromText(HGAsBytes("xyz"));
  ASSERT_TRUE(HGTocParInsertWord(HGTocDocFirstPar(fromString), extra, -1));
  HGTocDocCountLength(fromString);
  EXPECT_EQ(HGTocDocSave(fromString, HGAsBytes(path.c_str())), 0);
  EXPECT_EQ(ReadFile(path), "keep");
  std::filesystem::remove(path);
}

TEST(DocContent, JoinParagraphs) {
  Doc doc(HGTocDocFromString(HGAsBytes("ab\ncd"), 0));
  ASSERT_NE(doc.doc, nullptr);
  ASSERT_TRUE(HGTocDocJoinPar(HGTocDocFirstPar(doc)));
  ASSERT_EQ(HGTocDocGetParCount(doc), 1);
  const HGTocPar* joined = HGTocDocFirstPar(doc);
  EXPECT_EQ(Str(joined->text), "abcd");
  EXPECT_EQ(joined->number, 1);
  EXPECT_EQ(joined->offset, 0);
  EXPECT_EQ(HGTocDocGetLength(doc), 4);
  EXPECT_EQ(HGTocDocJoinPar(HGTocDocFirstPar(doc)), 0);  // no next paragraph

  // A document built at a start offset keeps it.
  Doc shifted(HGTocDocFromString(HGAsBytes("ab\ncd\nef"), 100));
  ASSERT_NE(shifted.doc, nullptr);
  ASSERT_TRUE(HGTocDocJoinPar(HGTocDocFirstPar(shifted)));
  EXPECT_EQ(Str(HGTocDocFirstPar(shifted)->text), "abcd\n");
  EXPECT_EQ(HGTocDocFirstPar(shifted)->offset, 100);
  EXPECT_EQ(HGTocDocLastPar(shifted)->offset, 105);
  EXPECT_EQ(HGTocDocLastPar(shifted)->number, 2);
  EXPECT_EQ(HGTocDocGetWordCount(shifted), 3);
  EXPECT_EQ(Str(HGTocDocAtomAt(shifted, 106)->text), "ef");
}

TEST(DocContent, TextWithoutBreak) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {{"ab cd\n", "ab cd"}, {"ab cd", "ab cd"}, {"\n", "(null)"}, {"ab\r\n", "ab"}};
  for (const auto& c : cases) {
    HGTocPar* par = HGTocParFromText(HGAsBytes(c.text));
    ASSERT_NE(par, nullptr);
    HGByte* out = nullptr;
    ASSERT_TRUE(HGTocParTextNoBreak(par, &out));
    EXPECT_EQ(Str(out), c.expected) << c.text;
    HGMemFree(out);
    HGTocParFree(&par);
  }
}
