/*
 * Checks the reader and writer of profile files, which hold keys under section headers in square
 * brackets. Most tests write exact bytes to a temporary file and query it through Get, which also
 * checks the returned length and the terminator. A lookup first locates the section and then
 * matches the key only inside its body, byte for byte. The header and key line parsers, the
 * section finder and the body editor are also called directly, since their offsets must fit
 * together.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "base/io/files.h"
#include "base/io/profile.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "temp_dir.h"
#include "text_codec.h"

using kctest::Bytes;
using kctest::Str;

namespace {

class Profile : public kctest::TempDirTest {
 protected:
  // The value of a key, or "<none>" when HGProfileGetKey returns 0.
  std::string Get(const std::string& file, const char* section, const char* key, int size = 1024) {
    // The buffer starts with text, so a failed lookup passes only if the call itself writes the
    // terminator.
    HGByte out[1024] = "junk";
    const int n = HGProfileGetKey(HGAsBytes(section), HGAsBytes(key), HGAsBytes(""), out, size, Bytes(file));
    if (n == 0) {
      // With size 0 there is no room even for a terminator, so the buffer is not checked.
      if (size >= 1) {
        EXPECT_EQ(out[0], 0);
      }
      return "<none>";
    }
    EXPECT_EQ(n, HGStrLen(out));
    return Str(out);
  }
};

TEST_F(Profile, ReadsKeysOfTheSectionAskedFor) {
  // FREE also stands in an earlier section, so a search that ignored sections would return
  // other.dic. The blanks behind [DICMAN] must not hide that header.
  const std::string file = Write("kspprof.ini",
                                 "[OTHER]\r\nFREE=other.dic\r\n[DICMAN]  \r\nFREE=main.dic\r\nBND=bound.dic\r\n"
                                 "PATH= spaced  \r\nEMPTY=\r\nLONG=abcdefghijklmnopqrst\r\n[NEXT]\r\nSUB=sub.dic\r\n");
  EXPECT_EQ(Get(file, "DICMAN", "FREE"), "main.dic");
  EXPECT_EQ(Get(file, "DICMAN", "BND"), "bound.dic");
  // Blanks around a value are part of it; only the line end is cut off.
  EXPECT_EQ(Get(file, "DICMAN", "PATH"), " spaced  ");
  EXPECT_EQ(Get(file, "DICMAN", "EMPTY"), "<none>");
  // The size includes the terminator, so 10 leaves room for nine bytes of the value.
  EXPECT_EQ(Get(file, "DICMAN", "LONG", 10), "abcdefghi");
  // The search stops at the next header, so a key of [NEXT] is not found here.
  EXPECT_EQ(Get(file, "DICMAN", "SUB"), "<none>");
  EXPECT_EQ(Get(file, "NEXT", "SUB"), "sub.dic");
  EXPECT_EQ(Get(file, "dicman", "FREE"), "<none>");
  EXPECT_EQ(Get(file, "DICMAN", "FRE"), "<none>");
  EXPECT_EQ(Get(file, "DICMAN", "FREE", 0), "<none>");
  EXPECT_EQ(Get(file, "DICMAN", "FREE", 1025), "<none>");
  EXPECT_EQ(Get(Path("missing.ini"), "DICMAN", "FREE"), "<none>");
}

TEST_F(Profile, SyntaxIsPlainAndByteExact) {
  // Blanks count as part of the key: "FREE " and " FREE" are both different from "FREE".
  const std::string file = Write("p.ini",
                                 "[A1]\nFREE = main.dic\n FREE=main.dic\n[B1] ;comment\nX=1\n[DUP]\nK=first\n"
                                 "[DUP]\nK=second\n[LAST]\nK=v\n[TAIL]");
  EXPECT_EQ(Get(file, "A1", "FREE"), "<none>");
  // A header followed by other text is no header, so its lines belong to the section before it.
  EXPECT_EQ(Get(file, "B1", "X"), "<none>");
  EXPECT_EQ(Get(file, "A1", "X"), "1");
  // When a section appears twice, the first one is used.
  EXPECT_EQ(Get(file, "DUP", "K"), "first");
  // A header on a last line without a line end is not recognised.
  EXPECT_EQ(Get(file, "TAIL", "K"), "<none>");
  EXPECT_EQ(Get(file, "LAST", "K"), "v");
}

// Headers with names of one byte or none are headers like any other.
TEST_F(Profile, ShortSectionNames) {
  const std::string file = Write("p.ini", "[AB]\nK=1\n[]\nK=2\n[A]\nK=3\n[CD]\nK=4\n");
  // The answer 3 shows that [AB] is not taken for a match on its first letter and that the empty
  // header does not stop the search.
  EXPECT_EQ(Get(file, "A", "K"), "3");
  EXPECT_EQ(Get(file, "AB", "K"), "1");
  EXPECT_EQ(Get(file, "CD", "K"), "4");
}

TEST_F(Profile, KeyLinesOfMoreThan1020BytesAreNeverMatched) {
  const std::string longValue(1016, 'x');  // "KEY=" + 1016 bytes = 1020
  const std::string file = Write("p.ini", "[S]\nKEY=" + longValue + "\nBIG=" + longValue + "y\n");
  // The cut to 1023 bytes changes nothing for a value of 1016. BIG is one byte longer and would
  // still fit the output buffer, so it is the line length that rules it out.
  EXPECT_EQ(Get(file, "S", "KEY"), std::string(1016, 'x').substr(0, 1023));
  EXPECT_EQ(Get(file, "S", "BIG"), "<none>");
}

TEST_F(Profile, FindsASectionBehindALargeOne) {
  std::string big = "[OTHER]\r\n";
  while (big.size() < 70000) big += "SOMEKEY=some value\r\n";
  // The wanted header lies behind 70000 bytes of another section, so looking at only the start of
  // the file would miss it. USER10 precedes USER1, which catches a match by prefix.
  const std::string file = Write("p.ini", big + "[DICMAN]\r\nUSER10=b\r\nUSER1=a\r\n");
  EXPECT_EQ(Get(file, "DICMAN", "USER1"), "a");
  EXPECT_EQ(Get(file, "DICMAN", "USER10"), "b");
  EXPECT_EQ(Get(file, "DICMAN", "USER"), "<none>");
}

TEST_F(Profile, HeaderAndKeyLineParsing) {
  int offset = 7, length = 7;
  // The offset points at the bracket behind "x" and the line feed, and the length 4 covers "[AB]"
  // without the trailing blanks.
  EXPECT_EQ(HGProfileParseHeader(HGAsBytes("x\n[AB] \t\r\n"), &offset, &length), 1);
  EXPECT_EQ(offset, 2);
  EXPECT_EQ(length, 4);
  // The call succeeds although the bracket is not at a line start; only the offset of -1 says that
  // there is no header.
  EXPECT_EQ(HGProfileParseHeader(HGAsBytes("x[AB]\n"), &offset, &length), 1);
  EXPECT_EQ(offset, -1);
  EXPECT_EQ(HGProfileParseHeader(HGAsBytes(""), &offset, &length), 0);
  // The byte 1A ends a line here, so B=2 starts at 2 + 3 + 1 = 6. The literal is split because the
  // compiler would otherwise read the B as another hex digit.
  EXPECT_EQ(HGProfileFindKeyLine(HGAsBytes("\r\nA=1\x1A"
                                           "B=2\r\n"),
                                 HGAsBytes("B"), &offset, &length),
            1);
  EXPECT_EQ(offset, 6);
  EXPECT_EQ(length, 3);
}

TEST_F(Profile, WritesKeys) {
  // The last line has no line end: the new key must not join it.
  const std::string file = Write("p.ini", "[SEC]\nA=1");
  ASSERT_EQ(HGProfileWriteKey(HGAsBytes("SEC"), HGAsBytes("B"), HGAsBytes("2"), Bytes(file)), 1);
  EXPECT_EQ(Get(file, "SEC", "A"), "1");
  EXPECT_EQ(Get(file, "SEC", "B"), "2");
  // Replacing a key must leave its neighbours in place.
  ASSERT_EQ(HGProfileWriteKey(HGAsBytes("SEC"), HGAsBytes("A"), HGAsBytes("9"), Bytes(file)), 1);
  EXPECT_EQ(Get(file, "SEC", "A"), "9");
  EXPECT_EQ(Get(file, "SEC", "B"), "2");
  // A section that does not exist yet is added along with its key.
  ASSERT_EQ(HGProfileWriteKey(HGAsBytes("NEW"), HGAsBytes("K"), HGAsBytes("v"), Bytes(file)), 1);
  EXPECT_EQ(Get(file, "NEW", "K"), "v");
  EXPECT_EQ(Get(file, "SEC", "A"), "9");

  HGByte* body = HGProfileSetKeyLine(HGAsBytes("A=1"), HGAsBytes("B"), HGAsBytes("2"));
  EXPECT_EQ(Str(body), "A=1\nB=2\n");
  HGMemFree(body);
  body = HGProfileSetKeyLine(HGAsBytes("A=1\r\nB=2\r\n"), HGAsBytes("A"), HGAsBytes("3"));
  // Only the text of the old line is replaced, so its CR LF remains behind the new line feed.
  EXPECT_EQ(Str(body), "A=3\n\r\nB=2\r\n");
  HGMemFree(body);
}

TEST_F(Profile, RewriteKeepsThePermissions) {
  // A private profile stays private when a key is written into it.
  const std::string file = Write("private.ini", "[SEC]\nA=1\n");
  // The mode is narrower than what a common umask gives a new file, so a rewrite that fell back to
  // default permissions would fail the check.
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  ASSERT_EQ(HGProfileWriteKey(HGAsBytes("SEC"), HGAsBytes("B"), HGAsBytes("2"), Bytes(file)), 1);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(Get(file, "SEC", "B"), "2");
}

TEST_F(Profile, FindSectionReportsTheBody) {
  const std::string file = Write("p.ini", "[A1]\nX=1\n[B2]\nY=2\n");
  const int fd = HGFileOpen(Bytes(file), O_RDONLY);
  ASSERT_GE(fd, 0);
  long offset = 0, length = 0;
  EXPECT_EQ(HGProfileFindSection(HGAsBytes("A1"), &offset, &length, fd), 1);
  // The body starts at the line end of its header, not behind it: [A1] fills bytes 0 to 3, and the
  // five bytes from 4 are the line feed, X=1 and another line feed.
  EXPECT_EQ(offset, 4);
  EXPECT_EQ(length, 5);
  EXPECT_EQ(HGProfileFindSection(HGAsBytes("B2"), &offset, &length, fd), 1);
  // The second header starts at byte 9, and four bytes of header lead to 13.
  EXPECT_EQ(offset, 13);
  EXPECT_EQ(length, 5);
  EXPECT_EQ(HGProfileFindSection(HGAsBytes("C3"), &offset, &length, fd), 0);
  HGFileClose(fd);
}

}  // namespace
