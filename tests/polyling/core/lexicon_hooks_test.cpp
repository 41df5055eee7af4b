// Lexicon hooks: stems with suffixes from a tag extension, Portuguese clitics, and the correction walk
// that proposes stored words and suffixed forms of stems.
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "built_lexicon.h"
#include "core/lexicon/lexicon.h"
#include "lexicon_writer.h"
#include "polyling.h"

namespace {

using fixture::Built;
using fixture::Words;

const char kLetters[] = "abcdefghijklmnopqrstuvwxyz";

polydict::TagSource Tags() {
  polydict::TagSource t;
  t.present = true;
  t.suffixes = {"s", "ed", "ing", "x"};
  t.endings = {"e"};
  t.classes = {{"s", "ed", "ing"}, {"s"}, {"x"}};
  return t;
}

// A tag lexicon: walk takes s/ed/ing but is no word by itself, talk (class 0 + 64) is one too, abe (class 2)
// takes x before the ending e, and sing is a plain word.
class Tagged : public testing::Test {
 protected:
  void SetUp() override {
    uint32_t err = 0;
    alphabet_ = phonalloc(fixture::Write("t.ph", fixture::Alphabet(1, kLetters)).c_str(), 0, &err);
    polydict::LexiconOptions opts;
    opts.language = PL_LANG_ENGLISH;
    opts.tags = Tags();
    fixture::Bytes bytes;
    polydict::LexiconStats stats;
    std::string error;
    ASSERT_TRUE(polydict::BuildLexicon(Words({"walk\t0", "talk\t64", "abe\t2", "sing", "cow\t9"}), alphabet_, opts,
                                       &bytes, &stats, &error))
        << error;
    cache_ = memalloc(0, 0);
    lex_ = lexopen(fixture::Write("t.lex", bytes).c_str(), 0, cache_, alphabet_, &err);
    ASSERT_NE(lex_, nullptr) << err;
    ASSERT_NE(lex_->tags, nullptr);
    path_ = spathalloc(1);
    spathadd(pl::Head(lex_), 0, PL_USE_WORDS | PL_USE_PHONETIC, path_);
    iswinit(path_, 0, PL_LANG_ENGLISH, &ctx_);
  }
  void TearDown() override {
    spathfree(path_);
    lexfree(lex_);
    phonfree(alphabet_);
    memfree(cache_);
  }
  bool Accepts(const char* w) {
    uint32_t info = 0;
    return isword(w, &ctx_, &info) == 1;
  }
  pagecache* cache_ = nullptr;
  phonhandle* alphabet_ = nullptr;
  lexhandle* lex_ = nullptr;
  spath* path_ = nullptr;
  iswctx ctx_{};
};

TEST_F(Tagged, StemsTakeTheSuffixesOfTheirClass) {
  for (const char* w : {"walks", "walked", "walking", "talk", "talks", "Walked", "sing", "abxe"})
    EXPECT_TRUE(Accepts(w)) << w;
  for (const char* w : {"walk", "walkx", "abe", "abx", "sings", "ing", "s", "cows", "WALKs"})
    EXPECT_FALSE(Accepts(w)) << w;
  EXPECT_TRUE(Accepts("walked"));
  EXPECT_EQ(lex_->split, 1);
  EXPECT_TRUE(Accepts("sing"));
  EXPECT_EQ(lex_->split, 0);
}

std::set<std::string> Proposals(lexhandle* lex, const char* word, uint32_t wordflags) {
  std::set<std::string> seen;
  pl::lexcorr(
      word, wordflags, pl::Head(lex),
      [](const char* candidate, uint32_t, uint32_t, void* ctx) -> uint32_t {
        static_cast<std::set<std::string>*>(ctx)->insert(candidate);
        return 0;
      },
      &seen);
  return seen;
}

TEST_F(Tagged, CorrectionRebuildsSuffixedForms) {
  const auto found = Proposals(lex_, "walkin", PL_FORM_LOWER);
  EXPECT_TRUE(found.count("walking")) << found.size();
  EXPECT_FALSE(found.count("walk"));  // a stem that is no word is not proposed itself
  const auto mixed = Proposals(lex_, "walkin", PL_FORM_SPECIAL);
  EXPECT_FALSE(mixed.count("walking"));  // mixed case: only the stored words of the bin
}

TEST(LexiconCorrection, ProposesStoredWordsOfTheBin) {
  Built b(Words({"receive", "deceive", "relieve", "cat"}), 0, PL_LANG_ENGLISH, 0, 0, kLetters,
          PL_USE_WORDS | PL_USE_PHONETIC);
  const auto found = Proposals(b.lex(), "recieve", PL_FORM_LOWER);
  EXPECT_TRUE(found.count("receive"));
  EXPECT_FALSE(found.count("cat"));
}

TEST(PortugueseHooks, CliticsAndMesocliticEndings) {
  constexpr int pt = PL_LANG_PORTUGUESE;
  Built b(Words({"fala\ta", "faria\tk", "lembra-se\ta", "vende\tp"}), 0, pt, 0, 0, kLetters);
  for (const char* w : {"fala-lo", "far-me-ia", "vende-me"}) EXPECT_TRUE(b.Accepts(w)) << w;
  for (const char* w : {"fala", "far-ia", "lembra-se-lo", "faria-me", "fala-xx"}) EXPECT_FALSE(b.Accepts(w)) << w;
}

}  // namespace

namespace {

// Spanish codes as its hooks expect them: a 10, á 11, e 15, é 16, i 20, í 21, n 26, o 27, ó 28, s 32, u 34.
std::string SpanishLetters() {
  std::string s =
      "a\xA0"
      "bcde\x82"
      "fghi\xA1"
      "jklmno\xA2"
      "pqrstu\x81\xA3"
      "vwxyz\xA4";
  return s;
}

TEST(SpanishHooks, CorrectionPutsTheWrittenAccentBack) {
  // hablando: class 0, accent four codes before the end of the stem.
  Built b(Words({"hablando\t64"}), 0, PL_LANG_SPANISH, 0, 0, SpanishLetters(), PL_USE_WORDS | PL_USE_PHONETIC);
  const auto found = Proposals(b.lex(), "hablandolo", PL_FORM_LOWER);
  EXPECT_TRUE(found.count("habl\xA0ndolo")) << found.size();
  EXPECT_FALSE(found.count("hablandolo"));
  EXPECT_TRUE(b.Accepts("habl\xA0ndolo"));
}

}  // namespace

namespace {

TEST(LexiconParts, PrefixesThatAreWordsAreMarked) {
  Built both(Words({"haus", "hausboot", "Boot"}), 0, PL_LANG_GERMAN, 0, 0, kLetters);
  uint8_t mask[8] = {};
  EXPECT_EQ(pl::lexpartfind(pl::Bytes("hausboot"), both.lex(), 3, nullptr, mask), 1u);
  EXPECT_EQ(mask[0], (1u << 3) | (1u << 7));  // haus and hausboot
  Built prefix(Words({"haus", "Boot"}), 0, PL_LANG_GERMAN, 0, 0, kLetters);
  uint8_t only[8] = {};
  EXPECT_EQ(pl::lexpartfind(pl::Bytes("hausboot"), prefix.lex(), 3, nullptr, only), 0u);
  EXPECT_EQ(only[0], 1u << 3);
  uint32_t partlen = 0;
  uint8_t first[8] = {};
  EXPECT_EQ(pl::lexpartfind(pl::Bytes("bootshaus"), prefix.lex(), 3, &partlen, first), 0u);
  EXPECT_EQ(first[0], 1u << 3);  // a capitalised entry is a part too
  EXPECT_EQ(partlen, 3u);        // one bin holds every prefix here: the search stops at the shortest allowed
}

TEST(LexiconParts, GermanCompoundsThroughThePath) {
  Built b(Words({"Haus", "Boot", "Tür"}), PL_ISW_COMPOUNDS, PL_LANG_GERMAN, 0, 0, kLetters,
          PL_USE_WORDS | PL_USE_COMPOUNDS);
  EXPECT_TRUE(b.Accepts("Hausboot"));
  EXPECT_EQ(b.ctx().result & PL_ISWR_COMPOUND_TRIED, static_cast<uint32_t>(PL_ISWR_COMPOUND_TRIED));
  EXPECT_FALSE(b.Accepts("Hausxyz"));
}

}  // namespace

namespace {

// Italian codes as its hooks expect them: e 11, r 36.
std::string ItalianLetters() {
  return std::string("aebcdfghijklmnopq") + "\x85\x8A\x82\x8D\xA1\x8C\x95\xA2\x97" + "rstuvwxyz";
}

TEST(ItalianHooks, CorrectionDropsTheInfinitiveEnding) {
  Built b(Words({"parlare\ta", "vedere\tv"}), 0, PL_LANG_ITALIAN, 0, 0, ItalianLetters(),
          PL_USE_WORDS | PL_USE_PHONETIC);
  const auto found = Proposals(b.lex(), "parlarelo", PL_FORM_LOWER);
  EXPECT_TRUE(found.count("parlarlo")) << found.size();
  EXPECT_FALSE(found.count("parlarelo"));
  EXPECT_TRUE(b.Accepts("parlarlo"));
  EXPECT_FALSE(b.Accepts("parlarelo"));
}

}  // namespace
