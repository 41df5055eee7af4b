// Ranking of break points by language, stored points of a block-file list and word hyphenation.
#include "services/hyphenation/hyphenation_ranking.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/wordlists/block_list.h"
#include "hyphenation_writer.h"
#include "list_fixture.h"
#include "services/hyphenation/hyphenation.h"

namespace {

using namespace pl;

// "ta|ble" -> the word and a vector with class 4 at each bar.
std::pair<std::string, std::vector<u8>> Marked(const std::string& marked) {
  std::string word;
  std::vector<u8> v;
  for (char c : marked) {
    if (c == '|') {
      v.back() = kBreakAllowed;
      continue;
    }
    word += c;
    v.push_back(0);
  }
  return {word, v};
}

// The classes of the gaps as digits, '.' where there is no break.
std::string Classes(const std::vector<u8>& v) {
  std::string s;
  for (std::size_t i = 0; i + 1 < v.size(); ++i) s += (v[i] & 15) ? static_cast<char>('0' + (v[i] & 15)) : '.';
  return s;
}

struct Ranked {
  i32 language;
  const char* marked;
  const char* classes;
};

TEST(Ranking, RulesByLanguage) {
  const Ranked cases[] = {
      {PL_LANG_ENGLISH, "well-|kno|wn", "....5..6."},      // after the hyphen preferred, the rest discouraged
      {PL_LANG_ENGLISH, "ta|ble", ".6.."},                 // the syllable ble
      {PL_LANG_ENGLISH, "bet|ter", "..5.."},               // a doubled letter split in the middle
      {PL_LANG_ENGLISH, "ra|di|o|a|ctive", ".4.656...."},  // a vowel pair
      {PL_LANG_ENGLISH, "pi|a|no|la", ".64.6."},           // a lone vowel and the ends
      {PL_LANG_DUTCH, "pi|a|no|la", ".44.6."},             // Dutch leaves lone vowels alone
      {PL_LANG_ENGLISH, "is|n't", ".6.."},                 // an apostrophe: all discouraged
      {PL_LANG_FRENCH, "ma|ri|a|ge", ".4.46."},            // ends only
      {PL_LANG_GERMAN, "ost-|west|lich", "...5...6..."},   // the hyphen rule only
      {PL_LANG_GERMAN, "bet|ter", "..4.."},
      {23, "ab|-cd|ef", ".5..6."},          // Polish: the break before the hyphen
      {23, "ABCD-ef|gh", "......6."},       // ... but none where the patterns withheld it
      {PL_LANG_ENGLISH, "-ab|cd", "..6."},  // nor after a leading hyphen, which holds no break
      {PL_LANG_GERMAN, "-ost|west", "...6..."},
      {PL_LANG_CZECH2, "bet|ter", "..4.."},  // no rules
  };
  for (const Ranked& c : cases) {
    auto [word, v] = Marked(c.marked);
    sahyhandle h;
    h.head.language = static_cast<u8>(c.language);
    sahyrank(word.c_str(), v.data(), &h);
    EXPECT_EQ(Classes(v), c.classes) << c.marked << " in " << c.language;
  }
}

TEST(Ranking, SuffixRuleWithTheStringTable) {
  sahyhandle h;
  h.head.language = PL_LANG_ENGLISH;
  // Endings written backwards, sorted: -tion, -cation.
  h.stringblock = {'n', 'o', 'i', 't', 0, 'n', 'o', 'i', 't', 'a', 'c', 0};
  h.strings = {h.stringblock.data(), h.stringblock.data() + 5, nullptr};
  auto [word, v] = Marked("ed|u|ca|tion");
  sahyrank(word.c_str(), v.data(), &h);
  // The longest ending gets the preferred break before it; the shorter one inside it stays ordinary.
  EXPECT_EQ(Classes(v), ".65.4...");
  auto [other, w] = Marked("na|tion|al");
  sahyrank(other.c_str(), w.data(), &h);
  EXPECT_EQ(Classes(w), ".4...6.");
}

TEST(Ranking, ShortWordsAndStoredPoints) {
  sahyhandle h;
  h.head.language = PL_LANG_ENGLISH;
  // A short word's own bytes are cleared, and nothing beyond them.
  u8 v[3] = {4, 4, 4};
  sahyrank("ab", v, &h);
  EXPECT_EQ(std::vector<u8>(v, v + 3), (std::vector<u8>{0, 0, 4}));
  sahyrank("a", v, &h);
  EXPECT_EQ(std::vector<u8>(v, v + 3), (std::vector<u8>{0, 0, 4}));
  struct Case {
    const char* surface;
    u32 runs;
    std::vector<u8> vector;
  };
  const Case cases[] = {
      {"re\x05"
       "cord",
       1,
       {0, 5, 0, 0, 0, 0}},
      {"ab\x04\x05"
       "cd",
       1,
       {0, 6, 0, 0}},  // a run of markers is discouraged
      {"a\x04"
       "b\x06"
       "c",
       2,
       {4, 6, 0}},
  };
  for (const Case& c : cases) {
    std::vector<u8> out(c.vector.size(), 9);
    EXPECT_EQ(hystoredpoints(Bytes(c.surface), out.data()), c.runs);
    EXPECT_EQ(out, c.vector);
  }
}

class WordHyphenation : public testing::Test {
 protected:
  void SetUp() override {
    alphabet = lists::EnglishAlphabet();
    cache = memalloc(1, 4);
    u32 err = 0;
    list = clamopenname(lists::PathOf("hy.cl").c_str(), kListCreate, cache, alphabet, &err);
    ASSERT_NE(list, nullptr) << err;
    // Patterns that break before every "c" and "t" that has a letter on each side.
    std::vector<polydict::TexPattern> patterns(2);
    std::string why;
    ASSERT_TRUE(polydict::ParsePattern("1c", PL_LANG_ENGLISH, &patterns[0], &why)) << why;
    ASSERT_TRUE(polydict::ParsePattern("1t", PL_LANG_ENGLISH, &patterns[1], &why)) << why;
    polydict::HyphenationOptions options;
    options.language = PL_LANG_ENGLISH;
    options.leftmin = 2;
    options.rightmin = 2;
    std::vector<std::uint8_t> bytes;
    polydict::HyphenationReport report;
    ASSERT_TRUE(polydict::BuildHyphenation(patterns, {}, options, &bytes, &report, &why)) << why;
    patterns_ = sahyalloc(lists::Write("en.hy", bytes).c_str(), 0, &err);
    ASSERT_NE(patterns_, nullptr) << err;
    memory = cshalloc(4096, 0, PL_LANG_ENGLISH);
    ASSERT_EQ(cshaddword("bottle", memory), 1);
    path = spathalloc(2);
    spathadd(reinterpret_cast<dicthandle*>(list), 0, PL_USE_WORDS, path);
    spathadd(reinterpret_cast<dicthandle*>(memory), 0, PL_USE_WORDS, path);
    iswinit(path, 0, PL_LANG_ENGLISH, &verify);
    ctx = vhyctx{&verify, patterns_, vclamhyw};
  }
  void TearDown() override {
    spathfree(path);
    cshfree(memory);
    sahyfree(patterns_);
    clamclose(list);
    memfree(cache);
    phonfree(alphabet);
  }
  std::string Hyphenate(const char* word, i32* result = nullptr, u32* count = nullptr) {
    std::vector<u8> v(std::strlen(word) + 3, 0xEE);
    u32 n = 0;
    const i32 r = vhyword(word, v.data(), &n, &ctx);
    if (result) *result = r;
    if (count) *count = n;
    v.resize(std::strlen(word));
    v.push_back(0);
    return Classes(v);
  }
  phonhandle* alphabet = nullptr;
  pagecache* cache = nullptr;
  clamhandle* list = nullptr;
  sahyhandle* patterns_ = nullptr;
  cshhandle* memory = nullptr;
  spath* path = nullptr;
  iswctx verify;
  vhyctx ctx;
};

TEST_F(WordHyphenation, StoredPointsPatternsAndUnknownWords) {
  ASSERT_EQ(clamadd("re\x05"
                    "cord",
                    list),
            1);
  ASSERT_EQ(clamadd("\x04"
                    "actor",
                    list),
            1);
  ASSERT_EQ(clamadd("doctor", list), 1);
  i32 r = 0;
  u32 count = 0;
  EXPECT_EQ(Hyphenate("record", &r, &count), ".5....");  // its stored point, not the pattern's
  EXPECT_EQ(r, 1);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Hyphenate("actor", &r, &count), ".....");  // a stored form that starts with a marker
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(Hyphenate("doctor", &r, &count), ".44...");  // no stored points: the patterns
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(Hyphenate("bottle", &r, &count), ".46...");  // another dictionary: patterns, then the ble rule
  EXPECT_EQ(Hyphenate("rector", &r, &count), "......");
  EXPECT_EQ(r, 0);
}

}  // namespace
