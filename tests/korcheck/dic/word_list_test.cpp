// Word lists in text form.
#include "base/support/memory.h"
#include "dic/dictionary.h"
#include "dic/features.h"
#include "dic_fixture.h"

namespace {

using namespace dictest;

// Reads word lists, whole files or single lines, into dictionaries and checks which lines become
// records. Words copies the strings in list order by following HGMrecNext from the first record,
// so a test can compare content and order at once. Skipped lines do no harm, while a line that
// cannot become a record fails the whole file.
std::vector<Bytes> Words(const HGDic* dic) {
  std::vector<Bytes> words;
  for (HGMorphRec* r = HGDicGetFirst(dic); r != nullptr; r = HGMrecNext(r)) words.push_back(Bytes(r->string));
  return words;
}

TEST(WordList, LinesCommentsAndLimits) {
  TempDir dir;
  // The limit does not count the line break: 29 letters stay although the break makes 30 bytes,
  // and 30 letters are dropped. A leading plus and the closing 0x1A are not part of the word, so 책
  // is stored three times, duplicates included.
  const std::string text = Ks("학교\r\n"_ks) + "  // " + Ks("주석\n"_ks) + "\n" + std::string(30, 'a') + "\n" +
                           std::string(29, 'b') + "\n" + Ks("+책\n책\n책\x1A"_ks);
  HGDic* dic = HGDicBuildFromTextFile(P(dir.WriteText("user.txt", text)), 0, 0);
  ASSERT_NE(dic, nullptr);
  const Bytes book = B("책"_jaso), school = B("학교"_jaso);
  const std::vector<Bytes> expected = {Bytes(29, 'b'), book, book, book, school};
  EXPECT_EQ(Words(dic), expected);
  HGMorphRec* first = HGDicTreeFind(dic, "책"_jaso);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(HGMrecGetPos(first), kPosNoun);
  EXPECT_EQ(HGDicGetBuildMode(dic), 3u);
  HGDicFree(&dic);

  dic = HGDicBuildFromTextFile(P(dir.WriteText("words.txt", Ks("사과\n배"_ks))), 1, 1);
  ASSERT_NE(dic, nullptr);
  ASSERT_EQ(Words(dic).size(), 2u) << "the last line without a break counts too";
  EXPECT_EQ(Words(dic)[0], B("배"_ks)) << "string mode 1 keeps the bytes as they are";
  EXPECT_EQ(HGMrecGetPos(HGDicGetFirst(dic)), kPosWord);
  EXPECT_EQ(HGMrecGetFinalClass(HGDicGetFirst(dic)), 0);
  HGDicFree(&dic);
}

TEST(WordList, ALoneMarkFailsTheFile) {
  TempDir dir;
  // The good first line does not save the file: no partial dictionary is returned. An empty file,
  // by contrast, gives a dictionary with no records.
  EXPECT_EQ(HGDicBuildFromTextFile(P(dir.WriteText("bad.txt", Ks("학교\n+\n"_ks))), 0, 0), nullptr);
  HGDic* empty = HGDicBuildFromTextFile(P(dir.WriteText("empty.txt", "")), 0, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(HGDicGetRecordCount(empty), 0);
  HGDicFree(&empty);
  const std::string out = Console([&] { EXPECT_EQ(HGDicBuildFromTextFile(P(dir.Path("none.txt")), 0, 0), nullptr); });
  EXPECT_NE(out.find(Ks("파일을 여는데 이상이 있습니다."_ks)), std::string::npos);
}

TEST(WordList, LineStatuses) {
  HGDic* dic = HGDicCreate();
  struct Case {
    std::string line;
    int result;
    int status;
  };
  // The result is 0 both for an empty string and for a failed record, so a caller needs the status
  // to tell them apart.
  const Case cases[] = {
      {"", 0, kLineEmpty},
      {" \t\r\n", 1, kLineBlank},
      {"//x", 1, kLineComment},
      {std::string(30, 'x'), 1, kLineTooLong},
      {Ks("나무\n"_ks), 1, kLineAdded},
      {"+", 0, kLineRecordFailed},
  };
  for (const Case& c : cases) {
    int status = -1;
    EXPECT_EQ(HGDicAddTextLine(dic, HGAsBytes(c.line.c_str()), &status, 0, 0), c.result) << c.line;
    EXPECT_EQ(status, c.status) << c.line;
  }
  HGDicFree(&dic);
}

}  // namespace
