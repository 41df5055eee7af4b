// German compounds from a trie lexicon, through the search path and word verification.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "polyling.h"
#include "text_in.h"
#include "trie_writer.h"

namespace pl {
namespace {

using testing::In;

// Turns a word list into a German trie file, opens it and puts it alone on a search path, then
// prepares a check context with the given options. Accepts runs words against that context, and
// the marks of a check can be read afterwards through ctx().
class GermanTrie {
 public:
  explicit GermanTrie(const std::vector<std::u16string>& words, u32 usage, u32 options) {
    std::vector<polydict::SourceWord> source;
    for (const auto& w : words) {
      std::string utf8;
      for (char16_t c : w) {
        if (c < 0x80) {
          utf8.push_back(static_cast<char>(c));
        } else {
          // Two bytes cover U+0080 to U+07FF: ü, U+00FC, becomes 0xC3 0xBC.
          utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
          utf8.push_back(static_cast<char>(0x80 | (c & 63)));
        }
      }
      source.push_back({utf8, "test", 0});
    }
    polydict::TrieOptions o;
    o.language = PL_LANG_GERMAN;
    std::vector<u8> bytes;
    std::string error;
    EXPECT_TRUE(
        polydict::BuildTrieFromKeys(polydict::TrieKeys(source, PL_LANG_GERMAN, nullptr), o, &bytes, nullptr, &error))
        << error;
    const std::string file = "/tmp/plcorr_german.fep";
    // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed
    // before hspopen reads the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    u32 err = 0;
    trie_ = hspopen(file.c_str(), 0, 0, nullptr, &err);
    path_ = spathalloc(1);
    spathadd(reinterpret_cast<dicthandle*>(trie_), 0, usage, path_);
    iswinit(path_, options, PL_LANG_GERMAN, &ctx_);
  }
  ~GermanTrie() {
    // The path was handed the trie's handle, so it is released before the trie itself.
    spathfree(path_);
    hspfree(trie_);
  }
  bool Accepts(const std::u16string& word) {
    const std::string w = In(PL_LANG_GERMAN, word);
    u32 info = 0;
    return isword(w.c_str(), &ctx_, &info) == 1;
  }
  const iswctx& ctx() const { return ctx_; }

 private:
  hsphandle* trie_ = nullptr;
  spath* path_ = nullptr;
  iswctx ctx_{};
};

TEST(TrieCompounds, PartsJoinedByTheGermanRules) {
  GermanTrie trie({u"Arbeit", u"Haus", u"Leser", u"Tür", u"und", u"Zeit", u"Zeitung"}, PL_USE_WORDS | PL_USE_COMPOUNDS,
                  PL_ISW_COMPOUNDS);
  for (const char16_t* yes : {u"Haustür", u"Zeitungsleser", u"Haus", u"Tür"})
    EXPECT_TRUE(trie.Accepts(yes)) << In(PL_LANG_GERMAN, yes);
  ASSERT_TRUE(trie.Accepts(u"Arbeitszeit"));
  const std::vector<u8> marks(trie.ctx().marks, trie.ctx().marks + 11);
  // In Arbeitszeit a 1 opens Arbeit at index 0, a 5 stands on the linking s at 6, and a 1 opens
  // zeit at 7.
  EXPECT_EQ(marks, (std::vector<u8>{1, 0, 0, 0, 0, 0, 5, 1, 0, 0, 0}));
  // A part followed by other letters is no part.
  for (const char16_t* no : {u"Zeitungleser", u"Haushaus", u"Hausund", u"Haustürxq", u"Haustürx"})
    EXPECT_FALSE(trie.Accepts(no)) << In(PL_LANG_GERMAN, no);
}

TEST(TrieCompounds, OnlyWithTheCompoundOption) {
  GermanTrie without({u"Katzen", u"Tür"}, PL_USE_WORDS | PL_USE_COMPOUNDS, 0);
  // Both lexicons and both usage flags are the same, so the options argument alone decides whether
  // Katzentür passes.
  EXPECT_FALSE(without.Accepts(u"Katzentür"));
  GermanTrie with({u"Katzen", u"Tür"}, PL_USE_WORDS | PL_USE_COMPOUNDS, PL_ISW_COMPOUNDS);
  ASSERT_TRUE(with.Accepts(u"Katzentür"));
  EXPECT_EQ(with.ctx().marks[0], 1);
  // Katzen fills indexes 0 to 5, so the second part opens at 6.
  EXPECT_EQ(with.ctx().marks[6], 1);
  EXPECT_EQ(with.ctx().marks[3], 0);
}

}  // namespace
}  // namespace pl
