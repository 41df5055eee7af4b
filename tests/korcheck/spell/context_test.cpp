// Opening a checker from a profile: the substitution dictionary's path, the failures and their messages, the
// options after opening, and the release operations.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/context.h"
#include "spell_fixture.h"

namespace spell_test {
namespace {

namespace fs = std::filesystem;

// Standard output while `run` runs.
template <class Run>
std::string Console(Run run) {
  // The file name is fixed, so two runs of this helper at the same time on one machine would share
  // the file.
  const std::string path = (fs::temp_directory_path() / "kspell-console.txt").string();
  // Text already buffered must reach the real output first; left in the buffer, it would be
  // flushed into the file and counted as output of `run`.
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, STDOUT_FILENO);
  run();
  // Flushes while the descriptor still points at the file; after the restore below, the buffered
  // messages would go to the real output and be missing from the returned text.
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  close(file);
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(path);
  return text;
}

std::string Ks(const HGByte* s) {
  return reinterpret_cast<const char*>(s);
}

// Gives each test its own folder holding the common lexicon and a working profile. Profile()
// overwrites that kspprof.ini, so a test that calls it has to name every entry it needs.
class OpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir("kspell-open");
    WriteLexicon(dir_, CommonLexicon());
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Profile(const std::string& body) { std::ofstream(dir_ + "kspprof.ini") << body; }
  // A null `dir` is passed on as null, which leaves the folder to the profile's PATH.
  HGSpContext* Open(const char* dir) {
    return HGSpOpen(HGAsBytes((dir_ + "kspprof.ini").c_str()), dir ? HGAsBytes(dir) : nullptr);
  }
  std::string dir_;
};

TEST_F(OpenTest, OpensWithTheServiceDefaults) {
  HGSpContext* ctx = Open(dir_.c_str());
  ASSERT_NE(ctx, nullptr);
  EXPECT_EQ(HGSpIsReady(ctx), 1);
  EXPECT_EQ(HGMaOptGet(&ctx->analyser.options, MAOPT_NO_NOUN_ENDING), 0);
  EXPECT_EQ(HGMaOptGet(&ctx->analyser.options, MAOPT_FUSED_NOUN_ENDING), 1);
  EXPECT_EQ(HGMaOptGet(&ctx->analyser.options, MAOPT_GUESS), 1);
  ASSERT_EQ(HGSpClose(ctx), 1);
  // Closing leaves the context allocated but not ready. Destroying it then nulls the caller's
  // pointer, and a second call on that null pointer still returns 1; only a null address returns
  // 0.
  EXPECT_EQ(HGSpIsReady(ctx), 0);
  EXPECT_EQ(HGSpContextDestroy(&ctx), 1);
  EXPECT_EQ(ctx, nullptr);
  EXPECT_EQ(HGSpContextDestroy(&ctx), 1);
  EXPECT_EQ(HGSpContextDestroy(nullptr), 0);
}

TEST_F(OpenTest, DirectoryArgumentWinsOverPath) {
  // PATH names a folder without the dictionaries, so this open can succeed only through the
  // argument. The second profile turns it round: a real PATH and no argument.
  Profile("[DICMAN]\nPATH=/nowhere/\nFREE=free.dic\nBND=bnd.dic\nSUB=sub.dic\n");
  HGSpContext* ctx = Open(dir_.c_str());
  EXPECT_NE(ctx, nullptr);
  HGSpContextDestroy(&ctx);
  Profile("[DICMAN]\nPATH=" + dir_ + "\nFREE=free.dic\nBND=bnd.dic\nSUB=sub.dic\n");
  ctx = Open(nullptr);
  EXPECT_NE(ctx, nullptr);
  HGSpContextDestroy(&ctx);
}

TEST_F(OpenTest, MissingOrUnreadableSubstitutions) {
  Profile("[DICMAN]\nFREE=free.dic\nBND=bnd.dic\n");
  HGSpContext* ctx = nullptr;
  std::string console = Console([&] { ctx = Open(dir_.c_str()); });
  EXPECT_EQ(ctx, nullptr);
  EXPECT_NE(console.find(Ks("맞춤법 검사에서 사용하는 형태소 치환 사전이 지정되지 않았습니다."_ks)), std::string::npos);

  // SUB now names a file that exists but holds a morpheme dictionary, so the entry is present and
  // the refusal comes from reading its content.
  Profile("[DICMAN]\nFREE=free.dic\nBND=bnd.dic\nSUB=free.dic\n");
  console = Console([&] { ctx = Open(dir_.c_str()); });
  EXPECT_EQ(ctx, nullptr);
  EXPECT_NE(console.find(Ks("맞춤법 검사에서 사용하는 형태소 치환 사전을 읽을 수 없습니다."_ks)), std::string::npos);
}

// A directory and a file name that are long together are joined whole, neither cut nor overrun: the files there
// open, and a missing one is still refused.
TEST_F(OpenTest, LongPathsAreJoinedWhole) {
  // The name has 200 characters and the added folder 61 with its slash, so the joined path passes
  // 256 even before `dir_` is counted.
  const std::string sub(200, 'x');
  Profile("[DICMAN]\nFREE=free.dic\nBND=bnd.dic\nSUB=" + sub + "\n");
  const std::string longDir = dir_ + std::string(60, 'd') + "/";
  fs::create_directories(longDir);
  // The other two dictionaries are in place, so the first open can fail only over the substitution
  // file.
  for (const char* f : {"free.dic", "bnd.dic"}) fs::copy_file(dir_ + f, longDir + f);
  HGSpContext* ctx = nullptr;
  std::string console = Console([&] { ctx = Open(longDir.c_str()); });
  EXPECT_EQ(ctx, nullptr);
  EXPECT_NE(console.find(Ks("맞춤법 검사에서 사용하는 형태소 치환 사전을 읽을 수 없습니다."_ks)), std::string::npos);
  ASSERT_GT((longDir + sub).size(), 256u);
  fs::copy_file(dir_ + "sub.dic", longDir + sub);
  Console([&] { ctx = Open(longDir.c_str()); });
  ASSERT_NE(ctx, nullptr);
  EXPECT_EQ(HGSpIsReady(ctx), 1);
  HGSpContextDestroy(&ctx);
}

}  // namespace
}  // namespace spell_test
