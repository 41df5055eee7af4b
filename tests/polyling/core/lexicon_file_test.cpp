// The main lexicon read from files written byte by byte: opening and its refusals, lookup with
// capitalisation classes and special forms, damaged blocks.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lexicon/lexicon.h"
#include "lexicon_fixture.h"
#include "lexicon_writer.h"
#include "polyling.h"

namespace {

using fixture::Bytes;

// Owns all that a query over one lexicon needs: the cache, the alphabet, the lexicon opened over
// both, and a search path wrapped in ctx. If lexopen refuses the file, construction still finishes
// with lex null and nothing added to the path, so tests assert on lex before they query.
struct Opened {
  pagecache* cache = nullptr;
  phonhandle* alphabet = nullptr;
  lexhandle* lex = nullptr;
  spath* path = nullptr;
  iswctx ctx{};
  uint32_t err = 0;

  // The lexicon bytes follow directly after prefix in the file, so block has to name the position
  // where prefix ends.
  explicit Opened(const Bytes& lexicon, uint32_t block = 0, uint32_t records = 0, const Bytes& prefix = {}) {
    cache = memalloc(0, records);
    alphabet = phonalloc(fixture::Write("en.ph", fixture::EnglishAlphabet()).c_str(), 0, &err);
    Bytes file = prefix;
    file.insert(file.end(), lexicon.begin(), lexicon.end());
    lex = lexopen(fixture::Write("en.lex", file).c_str(), block, cache, alphabet, &err);
    path = spathalloc(2);
    if (lex) spathadd(pl::Head(lex), 0, PL_USE_WORDS, path);
    iswinit(path, 0, PL_LANG_ENGLISH, &ctx);
  }
  // Released in reverse order of creation: the path was built from the lexicon's head, and the
  // lexicon was opened with the alphabet and the cache.
  ~Opened() {
    spathfree(path);
    lexfree(lex);
    phonfree(alphabet);
    memfree(cache);
  }
  // Only a return of 1 counts as acceptance, so false covers every other answer isword can give.
  bool Accepts(const char* word) {
    uint32_t info = 7;
    return isword(word, &ctx, &info) == 1;
  }
};

// The block stores cat and cats without a category, so capitalised forms pass too. Cod has
// category 2, which takes Cod and COD but refuses cod. McD keeps its exact spelling beside its
// key, so neither Mcd nor MCD matches.
TEST(LexiconFile, HandMadeEnglishAcceptsByClassAndExactSpecialForms) {
  Opened o(fixture::EnglishLexicon());
  ASSERT_NE(o.alphabet, nullptr) << o.err;
  ASSERT_NE(o.lex, nullptr) << o.err;
  for (const char* w : {"cat", "Cat", "CAT", "cats", "Cod", "COD", "McD"}) EXPECT_TRUE(o.Accepts(w)) << w;
  for (const char* w : {"ca", "catss", "cod", "Mcd", "MCD", "", "dog"}) EXPECT_FALSE(o.Accepts(w)) << w;
}

TEST(LexiconFile, SameAnswersWithOneRecordCacheAndAtBlockFive) {
  Opened small(fixture::EnglishLexicon(), 0, 1);
  // Blocks are counted in 1024-byte units: five blocks of filler put the lexicon's notice at
  // offset 5120, which is block 5.
  Opened shifted(fixture::EnglishLexicon(), 5, 0, Bytes(5 * 1024, 0xEE));
  ASSERT_NE(small.lex, nullptr);
  ASSERT_NE(shifted.lex, nullptr) << shifted.err;
  for (const char* w : {"cat", "cats", "Cod", "McD", "cod", "dog", "zzz", "a"}) {
    EXPECT_EQ(small.Accepts(w), shifted.Accepts(w)) << w;
    EXPECT_EQ(small.Accepts(w), Opened(fixture::EnglishLexicon()).Accepts(w)) << w;
  }
}

TEST(LexiconFile, OpenReportsTheFirstFailingCheck) {
  uint32_t err = 0;
  pagecache* cache = memalloc(0, 0);
  phonhandle* en = phonalloc(fixture::Write("en.ph", fixture::EnglishAlphabet()).c_str(), 0, &err);
  // Same letters as the first alphabet; only the language byte differs (2 against the 1 in the
  // lexicon header), so the language check alone can refuse the pair.
  phonhandle* de = phonalloc(fixture::Write("de.ph", fixture::EnglishAlphabet(2)).c_str(), 0, &err);
  ASSERT_NE(en, nullptr);
  ASSERT_NE(de, nullptr);
  struct Case {
    const char* name;
    Bytes file;
    phonhandle* alphabet;
    uint32_t err;
  };
  Bytes bad_blocks = fixture::EnglishLexicon();
  bad_blocks[268] = 0;  // N = 0
  Bytes negative_fragments = fixture::EnglishLexicon();
  // The 16-bit header word at 264 becomes 0xFFFF, which is -1 when read as signed.
  negative_fragments[264] = 0xFF, negative_fragments[265] = 0xFF;
  Bytes long_strings = fixture::EnglishLexicon();
  // This is the high byte of the length at 270, so 6 becomes 0xFF06, or 65286 bytes, while the
  // whole file has 2048.
  long_strings[271] = 0xFF;  // a string area longer than the file
  Bytes no_key = fixture::EnglishLexicon();
  no_key[276] = 0x1D;  // the block-first key loses its NUL inside the string area
  // The string area spans offsets 272 to 277 and its only zero is the last byte, so after this
  // write the key runs on to the end of the area.
  no_key[277] = 0x1D;
  const Case cases[] = {
      {"version 0x04FF", fixture::EnglishLexicon(0x04FF), en, PL_ERR_VERSION},
      {"version 0x8000", fixture::EnglishLexicon(0x8000), en, PL_ERR_VERSION},
      {"other language", fixture::EnglishLexicon(), de, PL_ERR_LANGUAGE},
      {"no alphabet", fixture::EnglishLexicon(), nullptr, PL_ERR_MALFORMED},
      {"no blocks", bad_blocks, en, PL_ERR_MALFORMED},
      {"negative F", negative_fragments, en, PL_ERR_MALFORMED},
      {"short string area", long_strings, en, PL_ERR_IO},
      {"key without end", no_key, en, PL_ERR_MALFORMED},
      {"empty file", Bytes{}, en, PL_ERR_IO},
  };
  for (const Case& c : cases) {
    // Reset for each case, so that a code left by the previous one cannot satisfy the check.
    err = 0;
    EXPECT_EQ(lexopen(fixture::Write("bad.lex", c.file).c_str(), 0, cache, c.alphabet, &err), nullptr) << c.name;
    EXPECT_EQ(err, c.err) << c.name;
  }
  err = 0;
  EXPECT_EQ(lexopen((fixture::Folder() + "/missing.lex").c_str(), 0, cache, en, &err), nullptr);
  EXPECT_EQ(err, PL_ERR_OPEN);
  for (unsigned version : {0x0500u, 0x0700u}) {
    err = 99;
    lexhandle* lex = lexopen(fixture::Write("ok.lex", fixture::EnglishLexicon(version)).c_str(), 0, cache, en, &err);
    EXPECT_NE(lex, nullptr);
    EXPECT_EQ(err, 99u);  // left untouched on success
    lexfree(lex);
  }
  phonfree(en);
  phonfree(de);
  memfree(cache);
}

// In the block, a byte 0x24 + n drops n symbols from the end of the previous entry, and the new
// letters follow. After cats (8 8 12 10 29 28), 0x27 drops three and leaves 8 8 12; then 24 13
// completes cod. A drop of 14 therefore exceeds the six symbols there are.
TEST(LexiconFile, DamagedBlocksReadAsNotFound) {
  struct Case {
    const char* name;
    size_t at;
    uint8_t value;
  };
  // Offsets are within the data block (file offset 1024).
  const Case cases[] = {
      {"drop longer than the key", 7 + 2, 0x24 + 14},
      {"raw run without end", 7 + 15, 0x00},
      {"section that starts on nothing", 0, 0xFF},
      {"digraph code beyond its table", 7 + 4, 0x80},
  };
  for (const Case& c : cases) {
    Bytes file = fixture::EnglishLexicon();
    file[1024 + c.at] = c.value;
    // Filling from the byte after the raw McD to the end of the file leaves neither the 0xFF nor a
    // zero to stop the run.
    if (std::strcmp(c.name, "raw run without end") == 0) std::fill(file.begin() + 1024 + 7 + 15, file.end(), 0x41);
    Opened o(file);
    ASSERT_NE(o.lex, nullptr) << c.name;
    EXPECT_FALSE(o.Accepts("McD")) << c.name;
    EXPECT_FALSE(o.Accepts("mcx")) << c.name;
    EXPECT_TRUE(o.Accepts("cat")) << c.name;  // the block-first key needs no block
  }
}

TEST(LexiconFile, SearchPositionsAndStrips) {
  Opened o(fixture::EnglishLexicon());
  ASSERT_NE(o.lex, nullptr);
  // Keys are written as the reader compares them: the bin 8 8, then letters counted from a = 10 (c
  // = 12, a = 10, t = 29), then a zero.
  const uint8_t cat[] = {8, 8, 12, 10, 29, 0};
  const uint8_t below[] = {8, 8, 10, 0};
  const uint8_t cod[] = {8, 8, 12, 24, 13, 0};
  const uint8_t above[] = {8, 8, 35, 0};
  EXPECT_EQ(pl::lexsearch(o.lex, cat, 0), 1);
  EXPECT_EQ(pl::lexsearch(o.lex, below, 0), 2);
  EXPECT_EQ(pl::lexsearch(o.lex, above, 0), 0);
  // This search comes last because lexstrip and lexnextentry carry on from the entry where the
  // cursor stopped.
  ASSERT_EQ(pl::lexsearch(o.lex, cod, 0), 1);
  ASSERT_EQ(pl::lexstrip(o.lex), 1);
  EXPECT_EQ(o.lex->categories[0], 2);
  EXPECT_EQ(o.lex->categories[1], 0);
  EXPECT_EQ(o.lex->cursor.letters, 5u);
  // Cod occupies seven bytes: five key symbols plus 0xFF and the category. The next entry starts
  // with 0x29, a drop of five, and 7 - 5 leaves just the bin 8 8 before m, c, d. Counting from the
  // five letters would leave nothing.
  EXPECT_EQ(o.lex->cursor.keylen, 7u);  // the stored length stays for the next drop
  ASSERT_EQ(pl::lexnextentry(o.lex), 1);
  ASSERT_EQ(pl::lexstrip(o.lex), 1);
  EXPECT_EQ(o.lex->categories[0], 16);
  EXPECT_EQ(pl::lexnextentry(o.lex), 0);  // the end of the last block
}

TEST(LexiconFile, CopyrightNoticeAndBlockCount) {
  Bytes file = fixture::EnglishLexicon();
  const char notice[] = {'A', '\r', '\n', 'B', 26, 0};
  std::copy(notice, notice + sizeof notice, file.begin());
  const std::string path = fixture::Write("notice.lex", file);
  char buf[256];
  uint32_t err = 9;
  // The carriage return and the byte 26 each come out as a space while the line feed stays. Unlike
  // lexopen, a successful call here sets err to 0.
  EXPECT_EQ(lex_copyright(path.c_str(), 0, buf, &err), 1);
  EXPECT_EQ(err, 0u);
  EXPECT_STREQ(buf, "A \nB ");
  EXPECT_EQ(pl::lexblockcount(path.c_str(), 0, &err), 1);
  // Overwrites the whole 256-byte notice area, so no terminating zero is left in it.
  std::fill(file.begin(), file.begin() + 256, 'x');
  const std::string unterminated = fixture::Write("notice2.lex", file);
  EXPECT_EQ(lex_copyright(unterminated.c_str(), 0, buf, &err), 0);
  EXPECT_EQ(err, PL_ERR_MALFORMED);
}

}  // namespace

namespace {

// Every truncation and many single-byte changes of a written lexicon open safely or not at all, and every
// query of them answers without reading outside the file's blocks (run under the sanitisers).
TEST(LexiconFile, DamagedFilesAreSafe) {
  uint32_t err = 0;
  phonhandle* alphabet = phonalloc(fixture::Write("d.ph", fixture::EnglishAlphabet()).c_str(), 0, &err);
  ASSERT_NE(alphabet, nullptr);
  polydict::LexiconOptions opts;
  opts.language = PL_LANG_ENGLISH;
  opts.wordnumbers = true;
  opts.tags.present = true;
  opts.tags.suffixes = {"s", "ed"};
  opts.tags.endings = {"e"};
  opts.tags.classes = {{"s", "ed"}};
  std::vector<polydict::SourceWord> words = {{"walk", "test", 1, 128}};
  for (const char* w : {"cat", "cats", "Cod", "McDonald", "dog", "dog's", "polish", "Polish", "e.g.", "zebra"})
    words.push_back({w, "test", 1});
  // The two middle letters count in base 26, so all 400 words differ; i = 12 gives wmax, which the
  // queries look up.
  for (int i = 0; i < 400; ++i)
    words.push_back({"w" + std::string(1, static_cast<char>('a' + i % 26)) +
                         std::string(1, static_cast<char>('a' + i / 26 % 26)) + "x",
                     "test", 1});
  Bytes good;
  polydict::LexiconStats stats;
  std::string error;
  ASSERT_TRUE(polydict::BuildLexicon(words, alphabet, opts, &good, &stats, &error)) << error;
  const char* queries[] = {"cat", "Cod", "McDonald", "dog's", "wmax", "zebra", "zzz", "a", "Polish", "e.g.", "walked"};
  pagecache* cache = memalloc(0, 4);
  size_t opened = 0;
  // Results are ignored, since a damaged file may give any answer or be refused; what matters is
  // that each reader path runs to its end.
  auto probe = [&](const Bytes& file) {
    lexhandle* lex = lexopen(fixture::Write("d.lex", file).c_str(), 0, cache, alphabet, &err);
    if (!lex) return;
    ++opened;
    spath* path = spathalloc(1);
    spathadd(pl::Head(lex), 0, PL_USE_WORDS | PL_USE_ACCENT_TOLERANT, path);
    iswctx ctx{};
    iswinit(path, PL_ISW_ACCENTS | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, PL_LANG_ENGLISH, &ctx);
    for (const char* q : queries) {
      uint32_t info = 0;
      isword(q, &ctx, &info);
    }
    pl::lexcorr(
        "walkd", PL_FORM_LOWER, pl::Head(lex), [](const char*, uint32_t, uint32_t, void*) -> uint32_t { return 0; },
        nullptr);
    uint32_t n = 0;
    uint8_t out[256];
    // Word numbers are used only once the enumeration data has loaded. There are 411 source words,
    // so the steps from 444 to 592 ask for numbers beyond them.
    if (pl::lex_enumload(lex, &err)) {
      pl::lex_wordnum(lex, pl::Bytes("zebra"), &n);
      for (int k = 0; k < 600; k += 37) pl::lex_numword(lex, k, out);
    }
    spathfree(path);
    lexfree(lex);
  };
  for (size_t cut = 0; cut < good.size(); cut += 61) probe(Bytes(good.begin(), good.begin() + cut));
  // Starts after the notice, at the header. As 1024 is not a multiple of 7, the positions hit
  // shift from one block to the next. Among the values, 0x00 ends strings, 0x24 is a drop of zero
  // and 0xFF introduces a category.
  for (size_t at = 256; at < good.size(); at += 7) {
    for (const uint8_t value : {0x00, 0x05, 0x24, 0x33, 0x80, 0xFF}) {
      Bytes bad = good;
      bad[at] = value;
      probe(bad);
    }
  }
  // Without this the test would also pass if lexopen refused every file and no query ever ran.
  EXPECT_GT(opened, 100u);
  memfree(cache);
  phonfree(alphabet);
}

}  // namespace
