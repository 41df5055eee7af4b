// Correction over a compact list of words, the whole way from the writer to the proposals.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "compact_writer.h"
#include "core/base/types.h"
#include "polyling.h"

namespace pl {
namespace {

// Builds a compact list of five words, writes it to a file, loads it and puts it on a search path
// from which the corrector draws its proposals. SetUp leaves ctx_ empty: each test calls corinit
// with the kinds of correction it wants before it asks for proposals.
class CompactCorrection : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<polydict::SourceWord> words;
    for (const char* w : {"choose", "goose", "horse", "hose", "house"}) words.push_back({w, "test", 0});
    std::vector<u8> bytes;
    std::string error;
    ASSERT_TRUE(polydict::BuildCompactList(words, PL_LANG_ENGLISH, &bytes, &error)) << error;
    const std::string path = "/tmp/plcorr_compact.clx";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    u32 err = 0;
    list_ = clxalloc(path.c_str(), 0, &err);
    ASSERT_NE(list_, nullptr) << err;
    path_ = spathalloc(1);
    spathadd(reinterpret_cast<dicthandle*>(list_), 0, PL_USE_WORDS | PL_USE_TYPING, path_);
  }
  void TearDown() override {
    corfree(&ctx_);
    spathfree(path_);
    clxfree(list_);
  }
  std::vector<std::string> Proposals(const char* word) {
    std::vector<std::string> out;
    // The array ends with a null pointer. The strings are copied, so results can be compared after
    // further calls.
    for (char** p = correct(word, &ctx_, 0); *p; ++p) out.emplace_back(*p);
    return out;
  }

  clxhandle* list_ = nullptr;
  spath* path_ = nullptr;
  // googletest runs TearDown even when SetUp stops at a failed ASSERT, so all three members need
  // defined starting values.
  corrctx ctx_{};
};

TEST_F(CompactCorrection, TypingErrorsInTheirOrder) {
  corinit(path_, PL_CORR_TYPING, PL_LANG_ENGLISH, &ctx_);
  // The word with one letter dropped comes first; the other four, one letter added or changed,
  // follow alphabetically.
  const std::vector<std::string> expected{"hose", "choose", "goose", "horse", "house"};
  EXPECT_EQ(Proposals("hoose"), expected);
  EXPECT_EQ(Proposals("HOOSE"), (std::vector<std::string>{"HOSE", "CHOOSE", "GOOSE", "HORSE", "HOUSE"}));
  const auto possessive = Proposals("Hoose's");
  ASSERT_FALSE(possessive.empty());
  EXPECT_EQ(possessive[0], "Hose's");
  // The limit cuts the ordered list, keeping its first two.
  ASSERT_EQ(corrsetmaxcands(2, &ctx_), 2);
  EXPECT_EQ(Proposals("hoose"), (std::vector<std::string>{"hose", "choose"}));
}

TEST_F(CompactCorrection, NumbersBeforeWords) {
  corinit(path_, PL_CORR_TYPING | PL_CORR_NUMBERS, PL_LANG_ENGLISH, &ctx_);
  // Either the ending is fitted to the number, or the number to the ending.
  EXPECT_EQ(Proposals("22th"), (std::vector<std::string>{"22nd", "12th"}));
  EXPECT_EQ(Proposals("hoose")[0], "hose");
}

}  // namespace
}  // namespace pl
