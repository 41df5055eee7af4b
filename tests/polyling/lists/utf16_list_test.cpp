// The UTF-16 word list and the paged container.
#include "core/wordlists/utf16_list.h"

#include <random>
#include <set>
#include <vector>

#include "list_fixture.h"

namespace {

using namespace pl;
using Text = std::vector<u16>;

// Runs the UTF-16 word list against real files: words go in through the list calls, and lookups,
// walks, deletions and raw file bytes show what was kept. The fixture gives each test its own page
// cache, which every list opened through it uses, so a test closes its lists before TearDown frees
// that cache. Several tests close a list and open it again to see what reached the disk, and
// others write block images by hand to reach layouts that adding words would not give. Words are
// vectors of 16-bit units that carry their own terminating 0. The last test covers the paged
// container, which needs no fixture.
Text U(const char* ascii) {
  Text t;
  for (const char* p = ascii; *p; ++p) t.push_back(static_cast<u8>(*p));
  t.push_back(0);
  return t;
}

class Utf16List : public testing::Test {
 protected:
  // With a cache of one record, the tests that grow a list to hundreds of blocks cannot lean on
  // everything staying in memory.
  void SetUp() override { cache = memalloc(1, 1); }
  void TearDown() override { memfree(cache); }
  uniclamhandle* Create(const std::string& name) {
    u32 err = 0;
    uniclamhandle* h = uniclamopenname(lists::PathOf(name).c_str(), kListCreate, cache, nullptr, &err);
    // ASSERT_NE cannot be used in a function that returns a value, so a failure is only recorded
    // here and the caller still receives the null handle.
    EXPECT_NE(h, nullptr) << err;
    return h;
  }
  // Checks nothing itself, because some tests expect a refusal: they pass err to learn the reason,
  // and others test the handle. Mode 0 opens for writing, which also upgrades an old file.
  uniclamhandle* Open(const std::string& name, u32 mode = 0, u32* err = nullptr) {
    u32 e = 0;
    return uniclamopenname(lists::PathOf(name).c_str(), mode, cache, nullptr, err ? err : &e);
  }
  // Answers for the lower-case entry, value 1, only: a word stored with value 3 alone is not found
  // here, and uniclamfetc has to be asked for it.
  static bool Has(uniclamhandle* h, const Text& w) {
    u32 value = 0, accent = 0;
    return uniclamword(w.data(), &h->head, &value, &accent) != 0;
  }
  static size_t Count(uniclamhandle* h) {
    u16 out[kUnitListOutSize];
    // The limit turns a chain of leaves that runs in a circle into a wrong count instead of a test
    // that hangs. Tests count the same handle twice, so a walk that has ended must start again
    // from the first entry.
    size_t n = 0;
    while (uniclamnext(out, h) && n < 1000000) ++n;
    return n;
  }
  pagecache* cache = nullptr;
};

TEST_F(Utf16List, WholeUnitsAreCompared) {
  uniclamhandle* h = Create("units.ul");
  ASSERT_EQ(uniclamadd(U("0").data(), h), 1);
  // The low byte of 0x0430 is 0x30, the code of '0', so a comparison of low bytes alone would take
  // the two words for one.
  const Text cyrillic = {0x0430, 0};
  EXPECT_FALSE(Has(h, cyrillic));
  ASSERT_EQ(uniclamadd(cyrillic.data(), h), 1);
  EXPECT_TRUE(Has(h, U("0")));
  EXPECT_TRUE(Has(h, cyrillic));
  EXPECT_EQ(Count(h), 2u);
  // As whole units 0x007A is below 0x0430; by low bytes the order would be reversed, since 0x7A is
  // above 0x30.
  EXPECT_LT(uniclcmp(U("z").data(), cyrillic.data()), 0);
  EXPECT_EQ(uniclamclose(h), 1);
}

TEST_F(Utf16List, SeveralValuesOfOneWord) {
  uniclamhandle* h = Create("values.ul");
  const Text w = U("word");
  ASSERT_EQ(unicladd(w.data(), 3, h), 1);
  ASSERT_EQ(unicladd(w.data(), 1, h), 1);
  ASSERT_EQ(unicladd(w.data(), 1, h), 1);  // the same word and value: one entry
  EXPECT_EQ(uniclamfetc(w.data(), 3, h), 3u);
  EXPECT_EQ(uniclamfetc(w.data(), 1, h), 1u);
  // Value 2 lies between the stored 1 and 3, so this shows that a neighbouring entry of the same
  // word is not returned in its place.
  EXPECT_EQ(uniclamfetc(w.data(), 2, h), 0u);
  EXPECT_EQ(Count(h), 2u);
  ASSERT_EQ(uniclamdel(w.data(), h), 1);  // removes the lower-case entry only
  EXPECT_FALSE(Has(h, w));
  EXPECT_EQ(uniclamfetc(w.data(), 3, h), 3u);
  EXPECT_EQ(uniclamclose(h), 1);
}

// Thousands of words, each stored with several values in shuffled order: a split that falls between
// two entries of one word loses neither, before or after reopening, and deleting each word's
// lower-case entry removes exactly that one.
TEST_F(Utf16List, SeveralValuesAcrossSplitsAndReopening) {
  uniclamhandle* h = Create("many.ul");
  // The fixed seed gives the same sequence of numbers on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::set<Text> words;
  while (words.size() < 3000) {
    Text w;
    for (int i = 0, n = 2 + static_cast<int>(rng() % 8); i < n; ++i) w.push_back(static_cast<u16>('a' + rng() % 26));
    w.push_back(0);
    words.insert(w);
  }
  const u32 values[] = {1, 3, 5, 2};
  std::vector<std::pair<Text, u32>> adds;
  for (const Text& w : words) {
    for (u32 v : values) {
      // The size includes the terminating 0: a two-letter word has size 3 and gets value 2 as
      // well, a three-letter word has size 4 and does not. Words thus differ in their number of
      // entries.
      if (v != 2 || w.size() % 3 == 0) adds.emplace_back(w, v);
    }
  }
  std::shuffle(adds.begin(), adds.end(), rng);
  for (const auto& [w, v] : adds) ASSERT_EQ(unicladd(w.data(), v, h), 1);
  // Checks each word with each value, absent ones included. The flag lower says whether the value
  // 1 entries are still there; the rule for value 2 must stay the same as the one that filled
  // adds.
  auto expect_all = [&](uniclamhandle* list, bool lower) {
    for (const Text& w : words) {
      for (u32 v : values) {
        const bool stored = (v != 2 || w.size() % 3 == 0) && (v != 1 || lower);
        ASSERT_EQ(uniclamfetc(w.data(), v, list), stored ? v : 0u) << w.size() << " " << v;
      }
      ASSERT_EQ(Has(list, w), lower);
    }
  };
  expect_all(h, true);
  EXPECT_EQ(Count(h), adds.size());
  for (const auto& [w, v] : adds) ASSERT_EQ(unicladd(w.data(), v, h), 1);  // again: nothing new
  EXPECT_EQ(Count(h), adds.size());
  ASSERT_EQ(uniclamclose(h), 1);
  h = Open("many.ul");
  ASSERT_NE(h, nullptr);
  expect_all(h, true);
  for (const Text& w : words) ASSERT_EQ(uniclamdel(w.data(), h), 1);
  expect_all(h, false);
  ASSERT_EQ(uniclamclose(h), 1);
  // Opened read-only, the list can show only what the deletions left in the file.
  h = Open("many.ul", kListReadOnly);
  ASSERT_NE(h, nullptr);
  expect_all(h, false);
  // Each word had exactly one entry with value 1, so the deletions take away one entry per word.
  EXPECT_EQ(Count(h), adds.size() - words.size());
  EXPECT_EQ(uniclamclose(h), 1);
}

// A word is measured without its marks both when it is added and when it is deleted.
TEST_F(Utf16List, LongWordsAreMeasuredAlikeBothWays) {
  uniclamhandle* h = Create("long.ul");
  Text marked, plain;
  // Thirty rounds make 90 units with the marks and 60 without. If marks counted towards the
  // length, this word would be refused like the 70-letter one below.
  for (int i = 0; i < 30; ++i) {
    for (u16 u : {u16{'a'}, u16{'b'}, u16{5}}) marked.push_back(u);
    plain.insert(plain.end(), {'a', 'b'});
  }
  marked.push_back(0);
  plain.push_back(0);
  ASSERT_EQ(uniclamadd(marked.data(), h), 1);
  ASSERT_TRUE(Has(h, plain));
  EXPECT_EQ(uniclamdel(marked.data(), h), 1);
  EXPECT_FALSE(Has(h, plain));
  Text longer(70, 'a');
  longer.push_back(0);
  // A word that is too long is refused whole by both calls, not cut to fit, and leaves no entry
  // behind.
  EXPECT_EQ(uniclamadd(longer.data(), h), 0);
  EXPECT_EQ(uniclamdel(longer.data(), h), 0);
  EXPECT_FALSE(Has(h, longer));
  EXPECT_EQ(uniclamclose(h), 1);
}

TEST_F(Utf16List, CorrectionSlotReportsOnce) {
  uniclamhandle* h = Create("corr.ul");
  ASSERT_EQ(uniclamadd(U("known").data(), h), 1);
  struct Calls {
    std::vector<u32> scores;
    // Static, so that it can be passed as a plain function pointer; the object to write to comes
    // back through ctx.
    static u32 Take(const u16*, u32, u32 score, void* ctx) {
      static_cast<Calls*>(ctx)->scores.push_back(score);
      return 0;
    }
  } calls;
  uniclamcorr(U("unknown").data(), 1, &h->head, &Calls::Take, &calls);
  uniclamcorr(U("known").data(), 1, &h->head, &Calls::Take, &calls);
  // One report per call: score 0 for the word that is not in the list, 65535 for the one that is.
  EXPECT_EQ(calls.scores, (std::vector<u32>{0, 65535}));
  EXPECT_EQ(uniclamclose(h), 1);
}

TEST_F(Utf16List, RootSplitKeepsVersionAndReopens) {
  uniclamhandle* h = Create("split.ul");
  std::mt19937 rng(2);
  std::set<Text> words;
  while (words.size() < 20000) {
    Text w;
    for (int i = 0, n = 3 + static_cast<int>(rng() % 9); i < n; ++i) w.push_back(static_cast<u16>(0x3B1 + rng() % 24));
    w.push_back(0);
    words.insert(w);
  }
  for (const Text& w : words) ASSERT_EQ(uniclamadd(w.data(), h), 1);
  EXPECT_GT(h->tree.nblocks, 257u);  // leaves point to blocks 256 and beyond
  ASSERT_EQ(uniclamclose(h), 1);
  const lists::Bytes b = lists::Read(lists::PathOf("split.ul"));
  // The version is a 16-bit number, low byte first. Splitting the root rewrites block 0, which
  // also holds this header, so the bytes are checked after the split.
  EXPECT_EQ(b[0] | b[1] << 8, static_cast<int>(kUnitListVersion));
  EXPECT_EQ(b[2], 0);  // no language
  EXPECT_EQ(b[3], 1);  // the current layout
  h = Open("split.ul");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->version, kUnitListVersion);
  // Blocks are 1024 bytes. A block count below the file's length would let new blocks be placed
  // over live ones, which the additions below would reveal.
  EXPECT_EQ(h->tree.nblocks, b.size() / 1024);
  // More words after reopening overwrite no live block.
  std::set<Text> more;
  while (more.size() < 3000) {
    Text w;
    // These units start at 0x430, while the first set ends at 0x3C8, so no word is in both sets
    // and the two sizes can be added up for the final count.
    for (int i = 0, n = 4 + static_cast<int>(rng() % 6); i < n; ++i) w.push_back(static_cast<u16>(0x430 + rng() % 32));
    w.push_back(0);
    more.insert(w);
  }
  for (const Text& w : more) ASSERT_EQ(uniclamadd(w.data(), h), 1);
  for (const Text& w : words) ASSERT_TRUE(Has(h, w));
  for (const Text& w : more) ASSERT_TRUE(Has(h, w));
  EXPECT_EQ(Count(h), words.size() + more.size());
  EXPECT_EQ(uniclamclose(h), 1);
}

TEST_F(Utf16List, LastBlockPointingToBlock256IsCounted) {
  lists::Bytes file(2048, 0);
  file[0] = kUnitListVersion;  // root: version 7, language 0, the current layout
  file[3] = 1;
  file[4] = 10;  // used length 10 units, leaf
  file[6] = 0x80;
  file[14] = ' ';  // sentinel key "  "
  file[16] = ' ';
  // Block 1: next leaf 256 (low byte 0, high byte 1), used length 4.
  file[1024 + 2] = 1;
  // Four units are the eight bytes up to and including the leaf mark's unit, so this block holds
  // no entries.
  file[1024 + 4] = 4;
  file[1024 + 6] = 0x80;
  const std::string path = lists::Write("count.ul", file);
  FILE* f = std::fopen(path.c_str(), "rb");
  // Both 1024-byte blocks count. The link 0x0100 has a low byte of 0, so it must be read whole to
  // be seen as a link.
  EXPECT_EQ(uniclamcount(f), 2u);
  std::fclose(f);
}

TEST_F(Utf16List, OpeningOldAndForeignFiles) {
  // An old layout: the language in unit 0, 0 in unit 1.
  lists::Bytes old(1024, 0);
  old[0] = 5;
  old[4] = 10;
  old[6] = 0x80;
  old[14] = ' ';
  old[16] = ' ';
  lists::Write("old.ul", old);
  u32 err = 0;
  // The mode kListFailed has the old layout refused with a reason, where the modes used below
  // accept it.
  uniclamhandle* h = uniclamopenname(lists::PathOf("old.ul").c_str(), kListFailed, cache, nullptr, &err);
  EXPECT_EQ(h, nullptr);
  EXPECT_EQ(err, static_cast<u32>(PL_ERR_VERSION));
  // Old lists of languages 5 and 7 (a current list without a language would start like the second
  // but for its layout mark) are read as old and upgraded when opened for writing.
  for (u8 language : {5, 7}) {
    lists::Bytes file = old;
    file[0] = language;
    lists::Write("old.ul", file);
    // Read-only comes first because opening for writing changes the file; in the other order the
    // read-only pass would meet version 7.
    for (u32 mode : {static_cast<u32>(kListReadOnly), 0u}) {
      h = Open("old.ul", mode);
      ASSERT_NE(h, nullptr);
      // The old file of language 7 also reports version 5 when read-only: its first byte is a
      // language, not a version.
      EXPECT_EQ(h->version, mode ? 5 : kUnitListVersion);
      EXPECT_EQ(h->head.language, language);
      EXPECT_EQ(uniclamclose(h), 1);
    }
    const lists::Bytes upgraded = lists::Read(lists::PathOf("old.ul"));
    // The upgrade moves the language from byte 0 to byte 2, puts the version in its place and sets
    // the layout mark in byte 3.
    EXPECT_EQ(lists::Bytes(upgraded.begin(), upgraded.begin() + 4), (lists::Bytes{kUnitListVersion, 0, language, 1}));
  }
  // A current list without a language stays version 7 without a language.
  uniclamhandle* fresh = Create("fresh.ul");
  ASSERT_EQ(unicladd(U("abc").data(), 2, fresh), 1);
  ASSERT_EQ(uniclamclose(fresh), 1);
  for (u32 mode : {0u, static_cast<u32>(kListReadOnly)}) {
    fresh = Open("fresh.ul", mode);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->version, kUnitListVersion);
    EXPECT_EQ(fresh->head.language, 0);
    EXPECT_EQ(uniclamfetc(U("abc").data(), 2, fresh), 2u);
    EXPECT_EQ(uniclamclose(fresh), 1);
  }

  lists::Bytes bad = old;
  bad[0] = 4;  // version 4, language 1
  bad[2] = 1;
  lists::Write("v4.ul", bad);
  EXPECT_EQ(Open("v4.ul", 0, &err), nullptr);
  EXPECT_EQ(err, static_cast<u32>(PL_ERR_VERSION));
}

TEST_F(Utf16List, PairsAndMarkers) {
  uniclamhandle* h = Create("pairs.ul");
  Text pair = U("ab");
  // The terminator has to go before the separator 8 is added; the loop below brings the new one
  // along with "cd".
  pair.pop_back();
  pair.push_back(8);
  for (u16 c : U("cd")) pair.push_back(c);
  ASSERT_EQ(uniclamadd(pair.data(), h), 1);
  u16 out[kUnitListOutSize];
  ASSERT_EQ(uniclampair(U("ab").data(), out, h), 1);
  EXPECT_EQ(Text(out, out + 3), U("cd"));
  // Deleting a pair that is not there returns 1, unlike the word that is too long, which returns
  // 0.
  EXPECT_EQ(uniclamdel(U("zz\x08y").data(), h), 1);  // absent pair
  EXPECT_EQ(uniclamdel(pair.data(), h), 1);
  EXPECT_EQ(uniclampair(U("ab").data(), out, h), 0);
  // Break markers do not take part in the order.
  ASSERT_EQ(uniclamadd(U("hy\x05phen").data(), h), 1);
  EXPECT_TRUE(Has(h, U("hyphen")));
  // Gives the stored spelling, marks included, of the word last found in the handle, so it must
  // directly follow the lookup above.
  uniclamhywo(h, out);
  EXPECT_EQ(Text(out, out + 8), U("hy\x05phen"));
  EXPECT_EQ(uniclamclose(h), 1);
}

TEST_F(Utf16List, SearchPathAsksForTheTextBeingChecked) {
  uniclamhandle* h = Create("path.ul");
  ASSERT_EQ(uniclamadd(U("zyxword").data(), h), 1);
  spath* path = spathalloc(1);
  ASSERT_EQ(spathadd(&h->head, 0, PL_USE_WORDS, path), 1);
  iswctx ctx;
  iswinit(path, 0, PL_LANG_ENGLISH, &ctx);
  u32 info = 0;
  EXPECT_EQ(isword("zyxword", &ctx, &info), 1);
  EXPECT_EQ(isword("zyxword.", &ctx, &info), 1);
  EXPECT_EQ(isword("zyxwords", &ctx, &info), 0);
  // The path was given the list's head, so it is freed before the list is closed.
  spathfree(path);
  EXPECT_EQ(uniclamclose(h), 1);
}

TEST(Container, CreateOpenAndRefuse) {
  u32 err = 0;
  unidict* d = unidictopen(lists::PathOf("c.ud").c_str(), kListCreate, &err);
  ASSERT_NE(d, nullptr) << err;
  EXPECT_EQ(unidictclose(d), 1);
  const lists::Bytes b = lists::Read(lists::PathOf("c.ud"));
  // An ASSERT, because the copy of the first 1024 bytes below needs the file to be that long.
  ASSERT_EQ(b.size(), 2048u);
  EXPECT_EQ(b[0], 6);
  EXPECT_EQ(b[1], 10);
  d = unidictopen(lists::PathOf("c.ud").c_str(), 0, &err);
  ASSERT_NE(d, nullptr) << err;
  EXPECT_EQ(unidictclose(d), 1);
  lists::Write("one.ud", lists::Bytes(b.begin(), b.begin() + 1024));
  EXPECT_EQ(unidictopen(lists::PathOf("one.ud").c_str(), 0, &err), nullptr);
  EXPECT_EQ(err, static_cast<u32>(PL_ERR_IO));
  lists::Bytes wrong = b;
  wrong[0] = 7;
  lists::Write("wrong.ud", wrong);
  EXPECT_EQ(unidictopen(lists::PathOf("wrong.ud").c_str(), 0, &err), nullptr);
  EXPECT_EQ(err, static_cast<u32>(PL_ERR_VERSION));
  EXPECT_EQ(unidictclose(nullptr), 1);
}

}  // namespace
