// The block-file word list through its own operations and the search path, over the English alphabet.
#include "core/wordlists/block_list.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>

#include "core/phonetic/phonetic_alphabet.h"
#include "list_fixture.h"

namespace {

using namespace pl;

class BlockList : public testing::Test {
 protected:
  void SetUp() override {
    alphabet = lists::EnglishAlphabet();
    ASSERT_NE(alphabet, nullptr);
    cache = memalloc(1, 1);  // one record: every block read replaces the last
    ASSERT_NE(cache, nullptr);
  }
  void TearDown() override {
    memfree(cache);
    phonfree(alphabet);
  }
  clamhandle* Create(const std::string& name, u32 mode = 0) {
    u32 err = 0;
    clamhandle* h = clamopenname(lists::PathOf(name).c_str(), kListCreate | mode, cache, alphabet, &err);
    EXPECT_NE(h, nullptr) << err;
    return h;
  }
  clamhandle* Open(const std::string& name, u32 mode = 0, u32* err = nullptr) {
    u32 e = 0;
    clamhandle* h = clamopenname(lists::PathOf(name).c_str(), mode, cache, alphabet, err ? err : &e);
    return h;
  }
  static bool Has(clamhandle* h, const std::string& word) {
    u32 value = 0, accent = 0;
    return clamword(word.c_str(), &h->head, &value, &accent) != 0;
  }
  static std::set<std::string> Enumerate(clamhandle* h, size_t* calls = nullptr) {
    std::set<std::string> out;
    char word[kBlockListOutSize];
    size_t n = 0;
    while (clamnext(word, h)) {
      out.insert(word);
      if (++n > 1000000) break;
    }
    if (calls) *calls = n;
    return out;
  }
  phonhandle* alphabet = nullptr;
  pagecache* cache = nullptr;
};

std::vector<std::string> RandomWords(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::set<std::string> seen;
  std::vector<std::string> out;
  while (out.size() < n) {
    std::string w;
    const int len = 3 + static_cast<int>(rng() % 10);
    for (int i = 0; i < len; ++i) w += static_cast<char>('a' + rng() % 26);
    if (seen.insert(w).second) out.push_back(w);
  }
  return out;
}

TEST_F(BlockList, ManyShuffledWordsSurviveDeletesAndReopen) {
  const std::vector<std::string> words = RandomWords(50000, 7);
  clamhandle* h = Create("many.cl");
  ASSERT_NE(h, nullptr);
  for (const std::string& w : words) ASSERT_EQ(clamadd(w.c_str(), h), 1) << w;
  std::set<std::string> kept;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i % 3 == 0)
      ASSERT_EQ(clamdel(words[i].c_str(), h), 1) << words[i];
    else
      kept.insert(words[i]);
  }
  EXPECT_EQ(clamclose(h), 1);
  h = Open("many.cl");
  ASSERT_NE(h, nullptr);
  EXPECT_GT(h->tree.nblocks, 100u);
  for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(Has(h, words[i]), kept.count(words[i]) == 1) << words[i];
  size_t calls = 0;
  EXPECT_EQ(Enumerate(h, &calls), kept);
  EXPECT_EQ(calls, kept.size());
  EXPECT_FALSE(Has(h, "qqqqqqqqzzzz"));
  EXPECT_EQ(clamclose(h), 1);
}

TEST_F(BlockList, BulkModeInKeyOrderFillsBlocks) {
  std::vector<std::string> words = RandomWords(5000, 3);
  clamhandle* loose = Create("loose.cl");
  for (const std::string& w : words) ASSERT_EQ(clamadd(w.c_str(), loose), 1);
  // Key order is the order of enumeration.
  std::vector<std::string> ordered;
  char word[kBlockListOutSize];
  while (clamnext(word, loose)) ordered.push_back(word);
  ASSERT_EQ(ordered.size(), words.size());
  clamhandle* bulk = Create("bulk.cl", kListBulk);
  for (const std::string& w : ordered) ASSERT_EQ(clamadd(w.c_str(), bulk), 1);
  EXPECT_LT(bulk->tree.nblocks * 10, loose->tree.nblocks * 8);
  for (const std::string& w : words) ASSERT_TRUE(Has(bulk, w)) << w;
  EXPECT_EQ(clamclose(loose), 1);
  EXPECT_EQ(clamclose(bulk), 1);
}

TEST_F(BlockList, NewListAndReplacedValues) {
  clamhandle* h = Create("small.cl");
  char word[kBlockListOutSize];
  EXPECT_EQ(clamnext(word, h), 0);
  ASSERT_EQ(clamadd("polish", h), 1);
  const auto size = h->tree.nblocks;
  u32 value = 0, accent = 0;
  EXPECT_EQ(clamword("polish", &h->head, &value, &accent), 1);
  EXPECT_EQ(value, static_cast<u32>(PL_FORM_LOWER));
  // Adding the capitalised form replaces the class of the lower-case one.
  ASSERT_EQ(clamadd("Polish", h), 1);
  EXPECT_EQ(clamword("polish", &h->head, &value, &accent), 0);
  EXPECT_EQ(clamword("Polish", &h->head, &value, &accent), 1);
  EXPECT_EQ(value, static_cast<u32>(PL_FORM_CAPITALISED));
  EXPECT_EQ(h->tree.nblocks, size);
  EXPECT_EQ(clamnext(word, h), 1);
  EXPECT_STREQ(word, "Polish");
  EXPECT_EQ(clamnext(word, h), 0);
  // Deleting an absent word stores a deleted entry.
  EXPECT_EQ(clamdel("absent", h), 1);
  EXPECT_FALSE(Has(h, "absent"));
  EXPECT_EQ(clamclose(h), 1);
}

TEST_F(BlockList, BreakMarkersAndPairs) {
  clamhandle* h = Create("marks.cl");
  ASSERT_EQ(clamadd("re\x05"
                    "cord",
                    h),
            1);
  ASSERT_EQ(clamadd("hy\x04phen\x06"
                    "ation",
                    h),
            1);
  EXPECT_EQ(clamadd("bad\x07mark", h), 0);  // marker 7 would read as the pair code
  char out[kBlockListOutSize];
  ASSERT_TRUE(Has(h, "record"));
  EXPECT_EQ(clamhywo(h, out), 1);
  EXPECT_STREQ(out,
               "re\x05"
               "cord");
  ASSERT_TRUE(Has(h, "hyphenation"));
  EXPECT_EQ(clamhywo(h, out), 1);
  EXPECT_STREQ(out,
               "hy\x04phen\x06"
               "ation");

  ASSERT_EQ(clamadd("abcd\x08"
                    "wxyz",
                    h),
            1);
  EXPECT_EQ(clampair("abcd", out, h), 1);
  EXPECT_STREQ(out,
               "abcd\x08"
               "wxyz");
  // A new pair with the same first part replaces the old one.
  ASSERT_EQ(clamadd("abcd\x08"
                    "stuv",
                    h),
            1);
  EXPECT_EQ(clampair("abcd", out, h), 1);
  EXPECT_STREQ(out,
               "abcd\x08"
               "stuv");
  EXPECT_EQ(clamdel("nothere\x08"
                    "x",
                    h),
            1);
  EXPECT_EQ(clamdel("abcd\x08"
                    "stuv",
                    h),
            1);
  EXPECT_EQ(clampair("abcd", out, h), 0);
  EXPECT_EQ(clamclose(h), 1);
}

// A marked word is measured without its markers both when it is added and when it is deleted: what can
// be added can be removed.
TEST_F(BlockList, LongMarkedWordsAreMeasuredWithoutMarkers) {
  clamhandle* h = Create("longmarks.cl");
  std::string marked, plain;
  for (int i = 0; i < 30; ++i) {
    marked += std::string("ab");
    plain += "ab";
  }
  ASSERT_GE(marked.size(), 64u);
  ASSERT_EQ(clamadd(marked.c_str(), h), 1);
  ASSERT_TRUE(Has(h, plain));
  EXPECT_EQ(clamdel(marked.c_str(), h), 1);
  EXPECT_FALSE(Has(h, plain));
  ASSERT_EQ(clamadd(marked.c_str(), h), 1);
  EXPECT_EQ(clamdel(plain.c_str(), h), 1);
  EXPECT_FALSE(Has(h, plain));
  // 64 letters and markers: refused both ways.
  const std::string longer = marked + "ab" + "ab";
  EXPECT_EQ(clamadd(longer.c_str(), h), 0);
  EXPECT_EQ(clamdel(longer.c_str(), h), 0);
  EXPECT_TRUE(Enumerate(h).empty());
  EXPECT_EQ(clamclose(h), 1);
}

TEST_F(BlockList, KeysThatCannotBeStored) {
  clamhandle* h = Create("long.cl");
  const std::string longword(130, 'a');
  EXPECT_EQ(clamadd(longword.c_str(), h), 0);
  EXPECT_EQ(clamadd("", h), 0);
  // A marker-free word under 128 bytes whose key with markers would pass the key buffer.
  std::string marked;
  for (int i = 0; i < 120; ++i) marked += std::string("b\x04");
  EXPECT_EQ(clamadd(marked.c_str(), h), 0);
  EXPECT_EQ(clamclose(h), 1);
}

TEST_F(BlockList, RootAboveZeroLeavesEarlierBlocksAlone) {
  const std::string path = lists::Write("root.cl", lists::Bytes(2048, 0xAB));
  FILE* f = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(f, nullptr);
  u32 err = 0;
  clamhandle* h = clamopen(nullptr, f, kListCreate, cache, alphabet, 2, &err);
  ASSERT_NE(h, nullptr) << err;
  EXPECT_EQ(h->tree.nblocks, 3u);
  const std::vector<std::string> words = RandomWords(3000, 11);
  for (const std::string& w : words) ASSERT_EQ(clamadd(w.c_str(), h), 1);
  EXPECT_EQ(clamclose(h), 1);
  std::fclose(f);
  const lists::Bytes bytes = lists::Read(path);
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.begin() + 2048, [](std::uint8_t b) { return b == 0xAB; }));
  EXPECT_EQ(bytes[2048], kBlockListVersion);
  EXPECT_EQ(bytes[2049], PL_LANG_ENGLISH);
  f = std::fopen(path.c_str(), "r+b");
  h = clamopen(nullptr, f, 0, cache, alphabet, 2, &err);
  ASSERT_NE(h, nullptr) << err;
  for (const std::string& w : words) EXPECT_TRUE(Has(h, w)) << w;
  EXPECT_EQ(clamclose(h), 1);
  std::fclose(f);
}

lists::Bytes OldLayoutRoot(std::uint8_t language) {
  lists::Bytes b(1024, 0);
  b[0] = language;
  b[1] = 0;
  // Used length 8, leaf; the sentinel: value 0, drop 0, no key bytes is not a key: give it the bin.
  b[2] = 10;
  b[3] = 0x80;
  b[4] = 0;
  b[5] = 0;
  b[6] = 0;
  b[7] = 8;
  b[8] = 8;
  b[9] = 0;
  return b;
}

TEST_F(BlockList, VersionFiveIsUpgradedOnlyWhenWritable) {
  lists::Write("v5.cl", OldLayoutRoot(PL_LANG_ENGLISH));
  u32 err = 0;
  clamhandle* h = Open("v5.cl", kListReadOnly, &err);
  ASSERT_NE(h, nullptr) << err;
  EXPECT_EQ(h->version, 5);
  EXPECT_EQ(clamadd("word", h), 0);  // read-only
  EXPECT_EQ(clamclose(h), 1);
  EXPECT_EQ(lists::Read(lists::PathOf("v5.cl"))[0], PL_LANG_ENGLISH);
  h = Open("v5.cl", 0, &err);
  ASSERT_NE(h, nullptr) << err;
  EXPECT_EQ(h->version, kBlockListVersion);
  EXPECT_EQ(clamadd("word", h), 1);
  EXPECT_EQ(clamclose(h), 1);
  const lists::Bytes b = lists::Read(lists::PathOf("v5.cl"));
  EXPECT_EQ(b[0], kBlockListVersion);
  EXPECT_EQ(b[1], PL_LANG_ENGLISH);
}

TEST_F(BlockList, RefusedFiles) {
  struct Case {
    const char* name;
    lists::Bytes bytes;
    u32 err;
  };
  lists::Bytes v7 = OldLayoutRoot(7);
  v7[1] = PL_LANG_ENGLISH;
  lists::Bytes german = OldLayoutRoot(kBlockListVersion);
  german[1] = PL_LANG_GERMAN;
  const Case cases[] = {
      {"empty", {}, PL_ERR_IO},
      {"short", lists::Bytes(1000, 1), PL_ERR_IO},
      {"zero block", lists::Bytes(1024, 0), PL_ERR_IO},
      {"version 7", v7, PL_ERR_VERSION},
      {"German", german, PL_ERR_LANGUAGE},
  };
  for (const Case& c : cases) {
    lists::Write("bad.cl", c.bytes);
    u32 err = 0;
    EXPECT_EQ(Open("bad.cl", 0, &err), nullptr) << c.name;
    EXPECT_EQ(err, c.err) << c.name;
  }
  u32 err = 0;
  EXPECT_EQ(Open("missing-folder/none.cl", 0, &err), nullptr);
  EXPECT_EQ(err, static_cast<u32>(PL_ERR_OPEN));
  EXPECT_EQ(clamopenfile(stdin, 0, cache, alphabet, &err), nullptr);
  EXPECT_EQ(err, static_cast<u32>(PL_ERR_OPEN));
}

TEST_F(BlockList, FailedWriteIsReported) {
  clamhandle* h = Create("ro.cl");
  ASSERT_EQ(clamadd("first", h), 1);
  ASSERT_EQ(clamclose(h), 1);
  // A stream that cannot be written, given as a writable list.
  FILE* f = std::fopen(lists::PathOf("ro.cl").c_str(), "rb");
  u32 err = 0;
  h = clamopen(nullptr, f, 0, cache, alphabet, 0, &err);
  ASSERT_NE(h, nullptr) << err;
  EXPECT_TRUE(Has(h, "first"));
  EXPECT_EQ(clamadd("second", h), 0);
  EXPECT_FALSE(Has(h, "first"));  // every later operation fails
  EXPECT_EQ(clamclose(h), 0);
  std::fclose(f);
}

TEST_F(BlockList, DamagedFilesNeitherOverrunNorLoop) {
  clamhandle* h = Create("good.cl");
  const std::vector<std::string> words = RandomWords(600, 5);
  for (const std::string& w : words) ASSERT_EQ(clamadd(w.c_str(), h), 1);
  ASSERT_EQ(clamclose(h), 1);
  const lists::Bytes good = lists::Read(lists::PathOf("good.cl"));
  ASSERT_GT(good.size(), 3000u);
  std::mt19937 rng(1);
  for (int round = 0; round < 300; ++round) {
    lists::Bytes bad = good;
    for (int k = 0; k < 4; ++k) bad[rng() % bad.size()] = static_cast<std::uint8_t>(rng());
    // Blocks that point to each other in a circle.
    if (round % 3 == 0) {
      const size_t a = 1 + rng() % (bad.size() / 1024 - 1);
      bad[a * 1024] = static_cast<std::uint8_t>(a);
      bad[a * 1024 + 1] = 0;
    }
    lists::Write("bad.cl", bad);
    u32 err = 0;
    clamhandle* b = Open("bad.cl", 0, &err);
    if (!b) continue;
    for (int i = 0; i < 20; ++i) Has(b, words[rng() % words.size()]);
    size_t calls = 0;
    Enumerate(b, &calls);
    EXPECT_LE(calls, words.size() + 1);
    clamadd("newword", b);
    clamclose(b);
  }
}

TEST_F(BlockList, SearchPathSlots) {
  clamhandle* h = Create("path.cl");
  ASSERT_EQ(clamadd("zyxwords", h), 1);
  ASSERT_EQ(clamadd("Kraków", h), 1);
  spath* path = spathalloc(2);
  ASSERT_EQ(spathadd(&h->head, 0, PL_USE_WORDS | PL_USE_PHONETIC, path), 1);
  EXPECT_EQ(path->entries[0].wordcheck, &clamword);
  EXPECT_EQ(path->entries[0].phonetic, &clamcorr);
  iswctx ctx;
  iswinit(path, 0, PL_LANG_ENGLISH, &ctx);
  u32 info = 0;
  EXPECT_EQ(isword("zyxwords", &ctx, &info), 1);
  EXPECT_EQ(isword("Zyxwords", &ctx, &info), 1);
  EXPECT_EQ(isword("zyxword", &ctx, &info), 0);
  // The phonetic slot proposes stored words that sound alike.
  struct Sink {
    static u32 Take(const char* candidate, u32, u32, void* ctx) {
      static_cast<std::set<std::string>*>(ctx)->insert(candidate);
      return 0;
    }
  };
  std::set<std::string> found;
  clamcorr("zyxwordz", PL_FORM_LOWER, &h->head, &Sink::Take, &found);
  EXPECT_EQ(found.count("zyxwords"), 1u);
  spathfree(path);
  EXPECT_EQ(clamclose(h), 1);
}

}  // namespace
