/*
 * Checks the file name helpers, the descriptor-based file functions and the directory tree of
 * base/io. The name tests work on plain strings, while the Files fixture adds a temporary
 * directory, reached through Path, Write and Read. The tests that write through a descriptor close
 * it first and then read the file back by name, so they compare what reached the disk. Strings
 * returned by the library mostly pass through Owned, which copies and frees them in one step.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "base/io/dir_tree.h"
#include "base/io/files.h"
#include "base/support/memory.h"
#include "temp_dir.h"
#include "text_codec.h"

using kctest::Bytes;
using kctest::Str;

namespace {

// Takes over the string: the text is copied before the block is freed, so the caller must not use
// the pointer afterwards. A null result turns into "<null>", which lets a missing name be compared
// like any other.
std::string Owned(HGByte* s) {
  std::string out = s ? Str(s) : "<null>";
  HGMemFree(s);
  return out;
}

TEST(FileNames, Extensions) {
  const std::pair<const char*, const char*> withBak[] = {
      {"a.txt", "a.bak"},
      {"archive.tar.gz", "archive.tar.bak"},
      {"README", "README.bak"},
      {"dir.d/file", "dir.d/file.bak"},
      // Only a "." of the last component starts an extension.
      {"dir.d/f", "dir.d/f.bak"},
      {"./a", "./a.bak"},
      {"a.", "a.bak"},
  };
  for (const auto& [path, expected] : withBak)
    EXPECT_EQ(Owned(HGFileNameWithExt(HGAsBytes(path), HGAsBytes("bak"))), expected) << path;
  // An empty extension gives null, not a name that ends in a dot.
  EXPECT_EQ(HGFileNameWithExt(HGAsBytes("a"), HGAsBytes("")), nullptr);
  HGByte* name = HGFileNameWithExt(HGAsBytes("x.a"), HGAsBytes("b"));
  // The slot holds "x.b" on entry and "y.d" afterwards, so the one release below is for the new
  // string.
  EXPECT_EQ(HGFileNameWithExtTo(HGAsBytes("y.c"), HGAsBytes("d"), &name), 1);
  EXPECT_EQ(Owned(name), "y.d");

  EXPECT_EQ(Owned(HGFileBaseName(HGAsBytes("c:\\dir\\file.txt"))), "file.txt");
  // Nothing follows the last separator, so there is no base name and the result is null. The line
  // above shows that a backslash separates components too.
  EXPECT_EQ(Owned(HGFileBaseName(HGAsBytes("/usr/lib/"))), "<null>");
  EXPECT_EQ(Owned(HGFileBaseName(HGAsBytes("plain"))), "plain");
  // The dot belongs to the directory a.b, so the file c has no extension.
  EXPECT_EQ(Owned(HGFileExtension(HGAsBytes("/a.b/c"))), "<null>");
  EXPECT_EQ(Owned(HGFileExtension(HGAsBytes("/a/b.txt"))), "txt");
  EXPECT_EQ(Owned(HGFileExtension(HGAsBytes("b."))), "<null>");
}

class Files : public kctest::TempDirTest {};

TEST_F(Files, CreateTruncatesAndWrites) {
  // Twelve bytes go in first; any that survived the create would show up behind the four expected
  // below.
  const std::string path = Write("f.txt", "old contents");
  const int fd = HGFileCreate(Bytes(path), 0);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(HGFileWriteLine(fd, HGAsBytes("new"), 3), 1);
  HGFileClose(fd);
  EXPECT_EQ(Read("f.txt"), "new\n");
  EXPECT_EQ(HGFileExists(Bytes(path)), 1);
  EXPECT_EQ(HGFileExists(Bytes(Path("none"))), 0);
  EXPECT_EQ(HGFileExists(nullptr), 0);
}

TEST_F(Files, CreateLeavesPermissionsToTheUmaskAndTheExistingFile) {
  // The mask belongs to the whole process, so the old value is kept for the restore at the end.
  // Under 022 a file requested with mode 0666 comes out as 0644.
  const mode_t saved = ::umask(022);
  struct stat st {};
  const std::string fresh = Path("fresh.txt");
  int fd = HGFileCreate(Bytes(fresh), 0);
  ASSERT_GE(fd, 0);
  HGFileClose(fd);
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 022, 0u) << std::oct << st.st_mode;  // nobody else may write it

  // A private file stays private when it is written again.
  const std::string own = Write("own.txt", "secret");
  ASSERT_EQ(::chmod(own.c_str(), 0600), 0);
  fd = HGFileCreate(Bytes(own), 0);
  ASSERT_GE(fd, 0);
  HGFileClose(fd);
  ASSERT_EQ(::stat(own.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << std::oct << st.st_mode;
  EXPECT_EQ(Read("own.txt"), "");
  ::umask(saved);
}

TEST_F(Files, ReadAtAndSize) {
  const std::string path = Write("f.bin", "0123456789");
  const int fd = HGFileOpen(Bytes(path), O_RDONLY);
  ASSERT_GE(fd, 0);
  // Position 3 is set so that the second check below can show that asking for the size leaves it
  // alone.
  HGFileSeek(fd, 3, SEEK_SET);
  EXPECT_EQ(HGFileSize(fd), 10);
  EXPECT_EQ(HGFileSeek(fd, 0, SEEK_CUR), 3);
  long count = -1;
  // Only two of the ten bytes lie at or after offset 8, so a request for five returns "89" and a
  // count of 2.
  HGByte* bytes = HGFileReadAt(fd, 8, 5, &count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Owned(bytes), "89");
  EXPECT_EQ(HGFileReadAt(fd, -1, 5, &count), nullptr);
  EXPECT_EQ(HGFileReadAt(fd, 0, 0, &count), nullptr);
  HGFileClose(fd);
}

TEST_F(Files, CopyRange) {
  std::string hundred;
  // The letters repeat every 26 bytes, so offsets 5, 10 and 50 start at F, K and Y and a copy from
  // the wrong place is noticed.
  for (int i = 0; i < 100; ++i) hundred += static_cast<char>('A' + i % 26);
  const std::string path = Write("src", hundred);
  struct Case {
    long offset, length;
    int ok;
    std::string copied;
  };
  // A length of -1 copies to the end, here 90 bytes from offset 10. An offset equal to the size is
  // valid for an empty copy, but one more byte, or an offset of 101, fails.
  const Case cases[] = {{10, -1, 1, hundred.substr(10)},
                        {100, 0, 1, ""},
                        {100, 1, 0, ""},
                        {101, 0, 0, ""},
                        {5, 3, 1, hundred.substr(5, 3)},
                        {-1, 4, 1, hundred.substr(50, 4)}};
  for (const Case& c : cases) {
    const int in = HGFileOpen(Bytes(path), O_RDONLY);
    // Creating dst again empties it, so a failed case must leave it empty.
    const int out = HGFileCreate(Bytes(Path("dst")), 0);
    HGFileSeek(in, 50, SEEK_SET);  // the current position, for a negative offset
    EXPECT_EQ(HGFileCopyRange(in, c.offset, c.length, out), c.ok) << c.offset << " " << c.length;
    HGFileClose(in);
    HGFileClose(out);
    EXPECT_EQ(Read("dst"), c.copied) << c.offset << " " << c.length;
  }
  EXPECT_EQ(HGFileCopyRange(-1, 0, 1, 1), 0);
}

TEST_F(Files, RotateBackupsKeepsNumberedCopies) {
  const std::string path = Path("list.txt");
  for (const char* contents : {"first", "second", "third"}) {
    Write("list.txt", contents);
    ASSERT_EQ(HGFileRotateBackups(Bytes(path), 1), 1);
  }
  // The newest copy gets .000 and the one before it moves up to .001. The source is renamed, not
  // copied, so list.txt is gone after the call.
  EXPECT_EQ(Read("list.000"), "third");
  EXPECT_EQ(Read("list.001"), "second");
  EXPECT_EQ(HGFileExists(Bytes(path)), 0);
  EXPECT_EQ(HGFileRotateBackups(Bytes(path), 21), 0);
  EXPECT_EQ(HGFileMove(Bytes(Path("list.000")), Bytes(Path("list.001"))), 0);  // never overwrites
}

TEST(DirTree, AddSortedFindAndFullPath) {
  HGDirNode* root = HGDirNodeNew();
  HGDirNodeSetName(root, HGAsBytes("/home/user/list"));
  EXPECT_EQ(root->created.century, 19);
  // Names and kinds are deliberately out of order, so the order read back below cannot be the
  // order of insertion.
  const struct {
    const char* name;
    int kind, id;
  } children[] = {{"b.txt", kDirNodeFile, 1},
                  {"zdir", kDirNodeDirectory, 2},
                  {"a.txt", kDirNodeFile, 3},
                  {"adir", kDirNodeDirectory, 4}};
  HGDirNode* zdir = nullptr;
  for (const auto& c : children) {
    HGDirNode* node = HGDirNodeNew();
    HGDirNodeSetName(node, HGAsBytes(c.name));
    HGDirNodeSetKind(node, c.kind);
    HGDirNodeSetId(node, c.id);
    ASSERT_EQ(HGDirNodeAddChild(root, node, 1, 0), 1);
    if (c.id == 2) zdir = node;
  }
  std::string order;
  // The loop passes the same root each time; the position among the children is kept behind the
  // call, and null marks the end.
  for (HGDirNode* child = HGDirNodeNextChild(root); child; child = HGDirNodeNextChild(root))
    order += Str(HGDirNodeName(child)) + " ";
  // Directories come before files, and names are sorted within each group.
  EXPECT_EQ(order, "adir zdir a.txt b.txt ");
  EXPECT_EQ(HGDirNodeGetChildCount(root), 4);

  HGDirNode* deep = HGDirNodeNew();
  HGDirNodeSetName(deep, HGAsBytes("c"));
  HGDirNodeSetId(deep, 9);
  HGDirNodeAddChild(zdir, deep, 0, 0);
  EXPECT_EQ(HGDirNodeFindById(root, 9), deep);
  EXPECT_EQ(HGDirNodeFindByName(root, HGAsBytes("a.txt"))->id, 3);
  // Id 0 finds no node, in line with the refusal to set it below.
  EXPECT_EQ(HGDirNodeFindById(root, 0), nullptr);
  // The last component of the root's name is replaced by the path below it: /home/user/list with
  // zdir and c gives /home/user/zdir/c.
  EXPECT_EQ(Owned(HGDirNodeFullPath(deep)), "/home/user/zdir/c");
  EXPECT_EQ(Owned(HGDirNodeFullPath(HGDirNodeFindById(root, 1))), "/home/user/b.txt");
  EXPECT_EQ(HGDirNodeSetId(deep, 0), 0);
  EXPECT_EQ(HGDirNodeFree(&root), 1);
  EXPECT_EQ(root, nullptr);
  // The first call set root to null, and freeing a null root still reports success.
  EXPECT_EQ(HGDirNodeFree(&root), 1);
}

}  // namespace
