// A lexicon that the writer builds from words over a rule-free alphabet, verified through a one-entry path.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/types.h"
#include "core/lexicon/lexicon.h"
#include "lexicon_fixture.h"
#include "lexicon_writer.h"
#include "polyling.h"

namespace fixture {

// Words of a test list; a word may carry its class after a tab, as in a source file.
inline std::vector<polydict::SourceWord> Words(const std::vector<std::string>& texts) {
  std::vector<polydict::SourceWord> words;
  for (const auto& t : texts) {
    const size_t tab = t.find('\t');
    int extra = 0;
    if (tab != std::string::npos) {
      const std::string k = t.substr(tab + 1);
      extra = 128 + (k[0] >= 'a' && k[0] <= 'z' ? k[0] - 'a' : std::stoi(k));
    }
    words.push_back({t.substr(0, tab), "test", 1, extra});
  }
  return words;
}

// A lexicon built from words with the rule-free alphabet, verified through a one-entry path.
class Built {
 public:
  Built(const std::vector<polydict::SourceWord>& words, uint32_t options, int language = PL_LANG_ENGLISH,
        uint32_t records = 0, uint32_t block = 0, const std::string& letters = "abcdefghijklmnopqrstuvwxyz",
        uint32_t usage = PL_USE_WORDS, bool wordnumbers = false) {
    uint32_t err = 0;
    alphabet_ = phonalloc(Write("w.ph", Alphabet(static_cast<uint8_t>(language), letters)).c_str(), 0, &err);
    EXPECT_NE(alphabet_, nullptr);
    polydict::LexiconOptions opts;
    opts.language = language;
    opts.wordnumbers = wordnumbers;
    Bytes bytes(block * 1024, 0);
    Bytes lexicon;
    std::string error;
    EXPECT_TRUE(polydict::BuildLexicon(words, alphabet_, opts, &lexicon, &stats_, &error)) << error;
    bytes.insert(bytes.end(), lexicon.begin(), lexicon.end());
    cache_ = memalloc(0, records);
    lex_ = lexopen(Write("w" + std::to_string(block) + ".lex", bytes).c_str(), block, cache_, alphabet_, &err);
    EXPECT_NE(lex_, nullptr) << err;
    path_ = spathalloc(1);
    spathadd(pl::Head(lex_), 0, usage, path_);
    iswinit(path_, options, language, &ctx_);
  }
  ~Built() {
    spathfree(path_);
    lexfree(lex_);
    phonfree(alphabet_);
    memfree(cache_);
  }
  bool Accepts(const std::string& word, uint32_t* info = nullptr) {
    uint32_t i = 0;
    const bool ok = isword(word.c_str(), &ctx_, &i) == 1;
    if (info) *info = i;
    return ok;
  }
  const iswctx& ctx() const { return ctx_; }
  iswctx* mutable_ctx() { return &ctx_; }
  const polydict::LexiconStats& stats() const { return stats_; }
  lexhandle* lex() { return lex_; }

 private:
  pagecache* cache_ = nullptr;
  phonhandle* alphabet_ = nullptr;
  lexhandle* lex_ = nullptr;
  spath* path_ = nullptr;
  iswctx ctx_{};
  polydict::LexiconStats stats_;
};

}  // namespace fixture
