// The buffered line reader in chunk mode and in line mode.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/io/line_reader.h"
#include "base/support/literals.h"
#include "base/support/memory.h"

namespace {

// A file with the given bytes, removed at the end of the test, and a reader on it.
struct File {
  std::filesystem::path path;
  HGBfReader* in = nullptr;
  explicit File(const std::string& bytes) {
    static int serial = 0;
    path = std::filesystem::temp_directory_path() /
           ("ktoken_" + std::to_string(::getpid()) + "_reader" + std::to_string(++serial));
    std::ofstream(path, std::ios::binary) << bytes;
    in = HGBfOpen(HGAsBytes(path.c_str()));
  }
  ~File() {
    HGBfClose(&in);
    std::filesystem::remove(path);
  }
};

std::string Buffer(const HGBfReader* in) {
  return std::string(HGAsChars(HGBfGetBuffer(in)), static_cast<std::size_t>(HGBfGetValid(in)));
}

// Every line of the file in line mode, forwards.
std::string JoinLines(HGBfReader* in) {
  HGBfSetMode(in, kBfLineMode);
  std::string joined;
  HGByte* line = nullptr;
  while (HGBfNextLine(in, &line)) joined += HGAsChars(line);
  HGMemFree(line);
  return joined;
}

}  // namespace

TEST(LineReader, ChunksEndAfterTheLastLineEnd) {
  File file("a\r\nbb\nccc");
  ASSERT_NE(file.in, nullptr);
  EXPECT_EQ(HGBfGetFileSize(file.in), 9);
  ASSERT_TRUE(HGBfFill(file.in));
  EXPECT_EQ(HGBfGetValid(file.in), 9);
  ASSERT_TRUE(HGBfTrimToLine(file.in));
  EXPECT_EQ(Buffer(file.in), "a\r\nbb\n");
  EXPECT_EQ(HGBfGetFileOffset(file.in), 6);
  EXPECT_FALSE(HGBfAtEnd(file.in));
  ASSERT_TRUE(HGBfFill(file.in));
  ASSERT_TRUE(HGBfTrimToLine(file.in));
  EXPECT_EQ(Buffer(file.in), "ccc");
  EXPECT_TRUE(HGBfAtEnd(file.in));
  // In chunk mode the end is reported as soon as the last chunk is read.
  HGByte* line = nullptr;
  EXPECT_FALSE(HGBfGetLine(file.in, &line));
  EXPECT_EQ(HGBfSeek(file.in, 0, 3), -1);
  EXPECT_EQ(HGBfGetFileOffset(file.in), 9);
}

TEST(LineReader, FullChunkIsCutAtItsLastLineEnd) {
  File file(std::string(99, 'x') + "\n" + std::string(40000, 'y'));
  ASSERT_TRUE(HGBfFill(file.in));
  EXPECT_EQ(HGBfGetValid(file.in), kBfReadSize);
  ASSERT_TRUE(HGBfTrimToLine(file.in));
  EXPECT_EQ(HGBfGetValid(file.in), 100);
  ASSERT_TRUE(HGBfFill(file.in));
  EXPECT_EQ(HGBfGetBuffer(file.in)[0], 'y');
  EXPECT_EQ(HGBfGetFileOffset(file.in), 100 + kBfReadSize);
}

TEST(LineReader, LinesForwardAndBack) {
  File file("a\r\nbb\nccc");
  HGBfSetMode(file.in, kBfLineMode);
  HGByte* line = nullptr;
  for (const char* expected : {"a\r\n", "bb\n", "ccc"}) {
    ASSERT_TRUE(HGBfNextLine(file.in, &line));
    EXPECT_EQ(std::string(HGAsChars(line)), expected);
  }
  EXPECT_FALSE(HGBfNextLine(file.in, &line));
  ASSERT_TRUE(HGBfPrevLine(file.in, &line));
  EXPECT_EQ(std::string(HGAsChars(line)), "ccc");
  HGMemFree(line);
}

TEST(LineReader, PiecesOfLongLinesJoinToTheFile) {
  // A line longer than the buffer comes in pieces; no byte may be lost between them, and no piece may end in
  // the middle of a two-byte character.
  const std::string ascii = std::string(40000, 'a') + "\nb";
  File plain(ascii);
  EXPECT_EQ(JoinLines(plain.in), ascii);
  std::string hangul;
  for (int i = 0; i < 20000; ++i) hangul += HGAsChars("가"_ks);
  File korean(hangul);
  EXPECT_EQ(JoinLines(korean.in), hangul);
}

TEST(LineReader, AttachKeepsTheDescriptorPosition) {
  File file("0123456789");
  const int fd = HGBfGetDescriptor(file.in);
  ASSERT_EQ(lseek(fd, 4, SEEK_SET), 4);
  HGBfReader* attached = HGBfAttach(fd);
  ASSERT_NE(attached, nullptr);
  EXPECT_EQ(HGBfGetFileOffset(attached), 4);
  ASSERT_TRUE(HGBfFill(attached));
  EXPECT_EQ(Buffer(attached), "456789");
  HGBfFree(&attached);
  EXPECT_EQ(attached, nullptr);
  EXPECT_EQ(HGBfGetDescriptor(nullptr), -1);
  EXPECT_EQ(HGBfOpen(HGAsBytes("/nonexistent/dir/file")), nullptr);
}
