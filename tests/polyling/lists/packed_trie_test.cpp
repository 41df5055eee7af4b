// The packed trie through its writer: lookups, category codes, special words, the typing-error and
// sound searches, and damaged files.
#include "services/packed_trie/packed_trie.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>

#include "core/charset/languages.h"
#include "list_fixture.h"
#include "packed_trie_writer.h"
#include "services/correction/typo_compare.h"
#include "services/packed_trie/packed_trie_search.h"

namespace {

using namespace pl;

// Runs word lists through the packed trie's writer, saves the result, loads it with the library
// and checks what lookups and searches report. Trie carries a list along that path and keeps the
// loaded record with the handle that lookups and searches work through, then frees the record when
// the test ends. Candidates arrive through callbacks and are collected by word. The damaged-file
// test loads its files itself, because there a refusal is an expected outcome.
struct Trie {
  tsprec* rec = nullptr;
  tsphandle handle;
  explicit Trie(const std::vector<polydict::PackedTrieWord>& words,
                const std::vector<polydict::PackedTrieSpecial>& specials = {},
                polydict::PackedTrieStats* stats = nullptr) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    polydict::PackedTrieOptions options;
    polydict::PackedTrieStats local;
    // A constructor cannot use the fatal ASSERT_ macros, so a failed build or load is only
    // recorded here and the test body still runs.
    EXPECT_TRUE(polydict::BuildPackedTrie(words, specials, options, &bytes, stats ? stats : &local, &error)) << error;
    u32 err = 0;
    rec = tspalloc(lists::Write("t.pt", bytes).c_str(), 0, &err);
    EXPECT_NE(rec, nullptr) << err;
    if (rec) tsp(&handle, rec);
  }
  ~Trie() { tspfree(rec); }
  dicthandle* head() { return &handle.walk.head; }
  bool Has(const char* word) {
    u32 category = 0, accent = 0;
    return tspword(word, head(), &category, &accent) != 0;
  }
};

std::vector<polydict::PackedTrieWord> Words(std::initializer_list<const char*> list) {
  std::vector<polydict::PackedTrieWord> out;
  for (const char* w : list) out.push_back({w, 1});
  return out;
}

// Keyed by candidate, so a word reported twice keeps the class of its last report; repeats and
// order cannot be seen afterwards.
struct Reported {
  std::map<std::string, u32> classes;
  static void Take(void* ctx, const char* candidate, u32, u32 klass, u32) {
    static_cast<Reported*>(ctx)->classes[candidate] = klass;
  }
};

TEST(PackedTrie, ManyPagesEveryWordFound) {
  std::mt19937 rng(4);
  std::set<std::string> set;
  // Repeated draws do not grow the set, so the loop counts distinct words. Lengths run from 3 to
  // 11, and the fixed seed gives the same list in each run.
  while (set.size() < 20000) {
    std::string w;
    for (int i = 0, n = 3 + static_cast<int>(rng() % 9); i < n; ++i) w += static_cast<char>('a' + rng() % 26);
    set.insert(w);
  }
  std::vector<polydict::PackedTrieWord> words;
  for (const std::string& w : set) words.push_back({w, 1});
  polydict::PackedTrieStats stats;
  Trie t(words, {}, &stats);
  ASSERT_NE(t.rec, nullptr);
  EXPECT_GE(t.rec->pages.size(), 3u);
  EXPECT_EQ(stats.pages, t.rec->pages.size());
  size_t missing = 0;
  for (const std::string& w : set) missing += !t.Has(w.c_str());
  EXPECT_EQ(missing, 0u);
  // The second seed draws mostly absent words, but the set holds roughly one in eight of the
  // 17,576 possible three-letter strings. The expected answer therefore comes from the set and is
  // not simply false.
  std::mt19937 other(9);
  for (int i = 0; i < 2000; ++i) {
    std::string w;
    for (int k = 0, n = 3 + static_cast<int>(other() % 9); k < n; ++k) w += static_cast<char>('a' + other() % 26);
    EXPECT_EQ(t.Has(w.c_str()), set.count(w) == 1) << w;
  }
}

TEST(PackedTrie, CategoryCodesAndCapitalisation) {
  // Words are given in lower case and the code carries the capitals: 1 accepts house and House, 2
  // accepts Paris but not paris, 3 accepts NATO but not Nato. One spelling may come twice with
  // different codes, as polish does.
  Trie t({{"paris", 2}, {"nato", 3}, {"house", 1}, {"polish", 1}, {"polish", 2}});
  u32 category = 0, accent = 0;
  EXPECT_EQ(tspword("house", t.head(), &category, &accent), 1);
  EXPECT_EQ(category, 1u);
  EXPECT_EQ(tspword("House", t.head(), &category, &accent), 1);  // a capital may begin any word
  EXPECT_EQ(tspword("paris", t.head(), &category, &accent), 0);  // stored capitalised
  EXPECT_EQ(tspword("Paris", t.head(), &category, &accent), 1);
  EXPECT_EQ(category, 2u);
  EXPECT_EQ(tspword("NATO", t.head(), &category, &accent), 1);
  EXPECT_EQ(tspword("Nato", t.head(), &category, &accent), 0);
  u8 codes[kTspMaxCodes];
  // Gives the number of codes stored for exactly this spelling: two for polish, none for its
  // prefix polis or the longer polishes.
  EXPECT_EQ(tspfetch(&t.handle.walk, Bytes("polish"), codes), 2u);
  EXPECT_EQ(tspfetch(&t.handle.walk, Bytes("polis"), codes), 0u);
  EXPECT_EQ(tspfetch(&t.handle.walk, Bytes("polishes"), codes), 0u);
}

TEST(PackedTrie, TypingErrorsOfHouse) {
  Trie t(Words({"hose", "huose", "houses", "mouse", "houze", "house", "horse", "hound", "mice"}));
  Reported r;
  tsp_typo("house", &t.handle.typo, &t.handle.walk, &Reported::Take, &r);
  // Seen from the query house, 1 is two neighbours swapped, 2 a letter missing from the candidate,
  // 3 an extra letter, 4 one letter replaced and 0 the word itself. Comparing the whole map also
  // proves that hound, two replacements away, and mice are not reported.
  const std::map<std::string, u32> expected = {{"hose", 2},  {"huose", 1}, {"houses", 3}, {"mouse", 4},
                                               {"houze", 4}, {"house", 0}, {"horse", 4}};
  EXPECT_EQ(r.classes, expected);
  u32 klass = 0, minor = 0;
  typorec rec;
  // typoinit must prepare the record before typocmp reads it. The direct comparison gives mouse
  // class 5 where the search reported 4, so classes from the two are not interchangeable.
  typoinit(Bytes("house"), t_unacc(PL_LANG_ENGLISH), 1, &rec);
  ASSERT_EQ(typocmp(Bytes("mouse"), &rec, &klass, &minor), 1);
  EXPECT_EQ(klass, 5u);
}

TEST(PackedTrie, SpecialWords) {
  // The word "the" is not in the word list, so its report below can only come from the ?teh entry.
  // The question mark keeps teh from passing as a valid word while it still serves as a target for
  // corrections.
  Trie t(Words({"plain"}), {{"McDonald", "", 16}, {"?teh", "the", 1}, {"xyzzy", "magic", 1}});
  EXPECT_TRUE(t.Has("McDonald"));
  EXPECT_FALSE(t.Has("Mcdonald"));
  EXPECT_FALSE(t.Has("teh"));
  Reported r;
  se_tsp_t(t.head(), "tehh", &Reported::Take, &r);
  EXPECT_EQ(r.classes.count("the"), 1u);  // found without its question mark, reported as its replacement
  Reported s;
  // Is handed the special words alone, so the hit owes nothing to the trie's ordinary words.
  sp_corr("McDonnald", t.rec->specials.get(), &Reported::Take, &s);
  EXPECT_EQ(s.classes.count("McDonald"), 1u);  // an empty replacement: the word itself
}

TEST(PackedTrie, SoundSearch) {
  Trie t(Words({"phone", "fone", "tone", "phoney", "elephant", "physics"}));
  struct Sink {
    std::set<std::string> words;
    // The sound search wants another callback shape than the typing search: ctx comes last and a
    // value is returned. Returning 0 lets the search go on to further candidates.
    static u32 Take(const char* candidate, u32, u32, void* ctx) {
      static_cast<Sink*>(ctx)->words.insert(candidate);
      return 0;
    }
  } sink;
  tsp_phon("fone", &t.handle.phon, &t.handle.walk, &Sink::Take, &sink);
  EXPECT_EQ(sink.words.count("phone"), 1u);
  EXPECT_EQ(sink.words.count("fone"), 1u);
  EXPECT_EQ(sink.words.count("elephant"), 0u);
  // The search leaves its threshold in the handle: 32768 after the four-letter fone, 36864 after
  // the six-letter phoney.
  EXPECT_EQ(t.handle.phon.resetthreshold, 32768u);
  tsp_phon("phoney", &t.handle.phon, &t.handle.walk, &Sink::Take, &sink);
  EXPECT_EQ(t.handle.phon.resetthreshold, 36864u);
  // Changing the language after loading shows that the search goes by the head's language at the
  // time of the call. A new Sink is needed because the first still holds earlier words.
  t.handle.walk.head.language = 7;  // no tables
  Sink none;
  tsp_phon("fone", &t.handle.phon, &t.handle.walk, &Sink::Take, &none);
  EXPECT_TRUE(none.words.empty());
}

// A code written out: sound letters as they are, marks as the digit of their kind, '#' for a letter no
// rule knows.
std::string Shown(const std::string& word, int language = PL_LANG_ENGLISH, u8* info = nullptr) {
  const tspenctable* enc = nullptr;
  const tspsearchtable* search = nullptr;
  EXPECT_EQ(tsp_lang(language, &enc, &search), 1);
  u8 code[kTspCodeRoom];
  u8 where[2];
  const u32 n = tspphenc(Bytes(word.c_str()), code, info ? info : where, enc);
  std::string shown;
  for (u32 i = 0; i < n; ++i) {
    if (code[i] == kTspUnmatched)
      shown += '#';
    else if (code[i] < 32)
      shown += static_cast<char>('0' + code[i] - kTspMarkBase);
    else
      shown += static_cast<char>(code[i]);
  }
  return shown;
}

TEST(PackedTrie, SoundCodes) {
  struct Case {
    int language;
    const char* word;
    const char* code;
  };
  const Case cases[] = {
      {PL_LANG_ENGLISH, "phone", "f09n59"},  // a rule's output, plain letters with their marks, vowels
      {PL_LANG_ENGLISH, "fone", "f09n59"},
      {PL_LANG_ENGLISH, "apple", "A9p0l49"},   // the first vowel, a doubled letter
      {PL_LANG_ENGLISH, "shop", "X39p0"},      // a rule of two letters takes the first output...
      {PL_LANG_ENGLISH, "nation", "n59X3n5"},  // ...a longer one the second
      {PL_LANG_ENGLISH, "box", "b09k2s3"},
      {PL_LANG_ENGLISH, "caf\x82", "k29f0\x82#"},  // a letter no English rule knows
      {PL_LANG_ENGLISH2, "knight", "n59t1"},
      {PL_LANG_FRENCH, "pas", "p09"},  // a final s is silent
      {PL_LANG_FRENCH, "\x82t\x82", "A9t19"},
      {PL_LANG_GERMAN, "sch\x94n", "X39n5"},  // set 1: o-umlaut 0x94
      {PL_LANG_GERMAN, "\x84rger", "A9r4g29r4"},
      {PL_LANG_SPANISH, "a\xa4o", "A9N59"},
      {PL_LANG_ITALIAN, "gnocchi", "N59k29"},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.word, c.language), c.code) << c.word;
  u8 info[2];
  EXPECT_EQ(Shown("phone", PL_LANG_ENGLISH, info), "f09n59");
  // Counted from 0 with the added Y at 0, the letters of phone take 1 to 5 and the end mark is 6.
  // In Ypas the final s stands at 3.
  EXPECT_EQ(info[0], 6);  // the end mark of "Yphone"
  EXPECT_EQ(info[1], 6);
  EXPECT_EQ(Shown("pas", PL_LANG_FRENCH, info), "p09");
  EXPECT_EQ(info[0], 3);  // the silent final s reaches the end mark
  EXPECT_EQ(info[1], 3);
  EXPECT_EQ(Shown("", PL_LANG_ENGLISH, info), "");
  EXPECT_EQ(info[0], 255);
  EXPECT_EQ(info[1], 0);
  tspparts parts;
  const u8 code[] = {'n', 21, 25, 'X', 19, 'n', 21};
  tspsplit(code, sizeof code, &parts);
  EXPECT_EQ(std::string(parts.letters, parts.letters + parts.nletters), "nXn");
  EXPECT_EQ(parts.nmarks, 4u);
}

// What the sound search reports is bounded by the code's two parts: a candidate's letters may be one
// short of the query's and its marks three, and a short word is no candidate for a much longer query.
TEST(PackedTrie, SoundSearchBounds) {
  Trie t(Words({"fo", "fon", "font", "fonts", "fontal", "phon", "fontanel", "fen", "fanatic"}));
  struct Sink {
    std::set<std::string> words;
    static u32 Take(const char* candidate, u32, u32, void* ctx) {
      static_cast<Sink*>(ctx)->words.insert(candidate);
      return 0;
    }
  };
  // Words named in neither list are not checked: for fone the test says nothing about font.
  struct Case {
    const char* query;
    std::vector<std::string> found, not_found;
  };
  const Case cases[] = {
      {"fone", {"fon", "phon", "fen"}, {"fo"}},          // two letters for a word of four
      {"fontanels", {"fontanel"}, {"fonts", "fontal"}},  // f n t s for f n t n l s
      {"fanatics", {"fanatic", "fonts"}, {"font"}},      // f n t for f n t k s
      {"fnts", {"fonts", "font"}, {"fontanel"}},         // five vowels more
  };
  for (const auto& c : cases) {
    Sink sink;
    tsp_phon(c.query, &t.handle.phon, &t.handle.walk, &Sink::Take, &sink);
    for (const auto& w : c.found) EXPECT_EQ(sink.words.count(w), 1u) << c.query << " " << w;
    for (const auto& w : c.not_found) EXPECT_EQ(sink.words.count(w), 0u) << c.query << " " << w;
  }
}

TEST(PackedTrie, SimilaritiesOfEqualCodes) {
  u32 sigma = 0;
  // tspsima writes sigma and tspsimb takes it, so the order matters. Equal codes score 65535; five
  // letters with none in common must stay below 32768, about half of that.
  EXPECT_EQ(tspsima(Bytes("fn"), Bytes("fn"), 2, 2, &sigma), 65535u);
  EXPECT_EQ(tspsimb(Bytes("fn"), Bytes("fn"), 2, 2, sigma), 65535u);
  EXPECT_LT(tspsima(Bytes("fntrs"), Bytes("kpblm"), 5, 5, &sigma), 32768u);
}

TEST(PackedTrie, RefusedAndDamagedFiles) {
  std::vector<std::uint8_t> good;
  std::string error;
  polydict::PackedTrieStats stats;
  ASSERT_TRUE(polydict::BuildPackedTrie(Words({"alpha", "beta", "gamma", "delta", "alphabet"}), {{"Zed", "", 2}}, {},
                                        &good, &stats, &error));
  struct Case {
    const char* name;
    size_t at;
    std::uint8_t value;
    u32 err;
  };
  // Each case changes one byte of a good file, at an offset from its start, and names the error
  // that must follow. These offsets lie below 296, where the random damage further down begins.
  const Case cases[] = {
      {"format 2", 259, 2, PL_ERR_VERSION},        {"language", 256, 200, PL_ERR_LANGUAGE},
      {"page size 0", 292, 0, PL_ERR_MALFORMED},   {"17 pages", 291, 2, PL_ERR_MALFORMED},
      {"special count", 279, 9, PL_ERR_MALFORMED},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bad = good;
    bad[c.at] = c.value;
    u32 err = 0;
    EXPECT_EQ(tspalloc(lists::Write("bad.pt", bad).c_str(), 0, &err), nullptr) << c.name;
    EXPECT_EQ(err, c.err) << c.name;
  }
  u32 err = 0;
  EXPECT_EQ(
      tspalloc(lists::Write("short.pt", std::vector<std::uint8_t>(good.begin(), good.begin() + 100)).c_str(), 0, &err),
      nullptr);
  EXPECT_EQ(err, static_cast<u32>(PL_ERR_IO));
  EXPECT_EQ(tspalloc("/nonexistent/x.pt", 0, &err), nullptr);
  EXPECT_EQ(err, static_cast<u32>(PL_ERR_OPEN));
  // Any byte changed: the file loads or is refused, and the searches end.
  std::mt19937 rng(3);
  for (int round = 0; round < 400; ++round) {
    std::vector<std::uint8_t> bad = good;
    // Reaches from offset 296 to the last byte, which requires the good file to be longer than 296
    // bytes. A draw may repeat the old value and leave the file intact.
    bad[296 + rng() % (bad.size() - 296)] = static_cast<std::uint8_t>(rng());
    tsprec* rec = tspalloc(lists::Write("bad.pt", bad).c_str(), 0, &err);
    if (!rec) continue;
    tsphandle h;
    tsp(&h, rec);
    u32 category = 0, accent = 0;
    // Results are ignored from here on, since a changed byte may change the stored words; the
    // round passes if each search returns.
    tspword("alphabet", &h.walk.head, &category, &accent);
    Reported r;
    se_tsp_t(&h.walk.head, "alpha", &Reported::Take, &r);
    tsp_phon(
        "alpha", &h.phon, &h.walk, [](const char*, u32, u32, void*) -> u32 { return 0; }, nullptr);
    tspfree(rec);
  }
}

TEST(PackedTrie, SearchPathSlots) {
  Trie t(Words({"house"}));
  spath* path = spathalloc(1);
  // spathadd gets only the head, yet must end up with the packed trie's own functions, one slot
  // for each use flag.
  ASSERT_EQ(spathadd(t.head(), 0, PL_USE_WORDS | PL_USE_TYPING | PL_USE_PHONETIC, path), 1);
  EXPECT_EQ(path->entries[0].wordcheck, &tspword);
  EXPECT_EQ(path->entries[0].typing, &se_tsp_t);
  EXPECT_EQ(path->entries[0].phonetic, &se_tsp_p);
  iswctx ctx;
  iswinit(path, 0, PL_LANG_ENGLISH, &ctx);
  u32 info = 0;
  EXPECT_EQ(isword("house", &ctx, &info), 1);
  EXPECT_EQ(isword("hause", &ctx, &info), 0);
  spathfree(path);
}

}  // namespace

namespace {

// Every lower-case word of the system's English list (Debian's wamerican), about 75,000 words.
TEST(PackedTrie, EveryWordOfTheEnglishList) {
  std::ifstream in("/usr/share/dict/american-english");
  if (!in) GTEST_SKIP() << "wamerican is not installed";
  std::set<std::string> set;
  for (std::string w; std::getline(in, w);) {
    bool plain = !w.empty() && w.size() < 40;
    // Keeps words of 1 to 39 letters from a to z; a single capital, apostrophe or accented letter
    // is enough to drop a word.
    for (unsigned char c : w) plain = plain && c >= 'a' && c <= 'z';
    if (plain) set.insert(w);
  }
  std::vector<polydict::PackedTrieWord> words;
  for (const std::string& w : set) words.push_back({w, 1});
  Trie t(words);
  ASSERT_NE(t.rec, nullptr);
  EXPECT_GE(t.rec->pages.size(), 3u);
  size_t missing = 0;
  for (const std::string& w : set) missing += !t.Has(w.c_str());
  EXPECT_EQ(missing, 0u);
  Reported r;
  // house replaces an o of hoose and hose leaves one out. Other candidates may be reported too, so
  // only these two are checked.
  tsp_typo("hoose", &t.handle.typo, &t.handle.walk, &Reported::Take, &r);
  EXPECT_EQ(r.classes.count("house"), 1u);
  EXPECT_EQ(r.classes.count("hose"), 1u);
}

}  // namespace
