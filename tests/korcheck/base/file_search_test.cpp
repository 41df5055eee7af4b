// Searching text files chunk by chunk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/text/char_class.h"
#include "base/text/file_search.h"

namespace {

// A file with the given bytes, removed at the end of the test.
struct File {
  std::filesystem::path path;
  explicit File(const std::string& bytes) {
    static int serial = 0;
    path = std::filesystem::temp_directory_path() /
           ("ktoken_" + std::to_string(::getpid()) + "_search" + std::to_string(++serial));
    std::ofstream(path, std::ios::binary) << bytes;
  }
  ~File() { std::filesystem::remove(path); }
  const HGByte* name() const { return HGAsBytes(path.c_str()); }
};

long Find(const File& file, const char* pattern, long start, long limit) {
  return HGFiltFileFind(file.name(), HGAsBytes(pattern), start, limit);
}

}  // namespace

TEST(FileSearch, PatternWithStartAndLimit) {
  File file("abcXYZdef");
  struct Case {
    long start;
    long limit;
    long found;
  } cases[] = {{0, 0, 3}, {-4, 0, 3}, {4, 0, -1}, {0, 5, -1}, {0, 6, 3}, {0, 2, -1}};
  for (const auto& c : cases) EXPECT_EQ(Find(file, "XYZ", c.start, c.limit), c.found) << c.start << " " << c.limit;
  EXPECT_EQ(Find(file, "", 0, 0), -1);
  EXPECT_EQ(HGFiltFileFind(HGAsBytes("/nonexistent/file"), HGAsBytes("a"), 0, 0), -1);
}

TEST(FileSearch, OccurrencesAcrossChunkBoundaries) {
  // XYZ straddles the end of the first 32767-byte chunk, with more of the file behind it and without.
  File middle(std::string(32765, 'a') + "XYZ" + std::string(100, 'b'));
  EXPECT_EQ(Find(middle, "XYZ", 0, 0), 32765);
  File tail(std::string(32765, 'a') + "XYZ");
  EXPECT_EQ(Find(tail, "XYZ", 0, 0), 32765);
  File late(std::string(70000, 'a') + "XYZ");
  EXPECT_EQ(Find(late, "XYZ", 10, 0), 70000);
  // A pattern that cannot fit the reader's buffer is refused rather than searched forever.
  const std::string huge(32767, 'a');
  File big(huge + huge);
  EXPECT_EQ(Find(big, huge.c_str(), 0, 0), -1);
}

TEST(FileSearch, Pairs) {
  File file("ab(cde)f");
  long begin = 0;
  long length = 0;
  ASSERT_TRUE(HGFiltFileFindPair(file.name(), HGAsBytes("("), HGAsBytes(")"), 0, 0, &begin, &length));
  EXPECT_EQ(begin, 2);
  EXPECT_EQ(length, 3);
  EXPECT_FALSE(HGFiltFileFindPair(file.name(), HGAsBytes("["), HGAsBytes(")"), 0, 0, &begin, &length));
  EXPECT_EQ(begin, -1);

  // When the opening pattern uses up the limit, the closing one lies beyond it.
  File tight("ab()");
  EXPECT_FALSE(HGFiltFileFindPair(tight.name(), HGAsBytes("("), HGAsBytes(")"), 0, 3, &begin, &length));
  ASSERT_TRUE(HGFiltFileFindPair(tight.name(), HGAsBytes("("), HGAsBytes(")"), 0, 4, &begin, &length));
  EXPECT_EQ(begin, 2);
  EXPECT_EQ(length, 0);
}

TEST(FileSearch, CharacterRuns) {
  File file("abcdefghij----k");
  const int fd = open(file.path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  struct Case {
    int count;
    int compare;
    long found;
  } cases[] = {{4, 0, 10}, {4, 1, 10}, {4, -1, 10}, {5, -1, 10}, {5, 0, -1}, {5, 1, -1}, {0, 0, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(HGFiltFdFindCharRun(fd, HCCT_MNS, c.count, c.compare, 0, 0, HGCD_KS), c.found)
        << c.count << " " << c.compare;
  }
  close(fd);

  // Every run of the class in a chunk is a candidate, not only the first.
  File later("a-b----c");
  const int fd2 = open(later.path.c_str(), O_RDONLY);
  EXPECT_EQ(HGFiltFdFindCharRun(fd2, HCCT_MNS, 4, 0, 0, 0, HGCD_KS), 3);
  EXPECT_EQ(HGFiltFdFindCharRun(fd2, HCCT_MNS, 4, 0, 0, 2, HGCD_KS), -1);
  close(fd2);
}
