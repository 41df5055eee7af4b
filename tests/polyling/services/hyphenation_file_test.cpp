// The hyphenation pattern file read from bytes written out by hand, its errors and damaged copies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../core/temp_file.h"
#include "polyling.h"
#include "services/hyphenation/hyphenation.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first: 1024 goes out as 00 04 00 00.
void Put32(Bytes* b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b->push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The variable parts of a file. Build writes the page size into the header for version 8 only; a
// version 7 file has no field for it, so its fixture has to keep 1024.
struct Fixture {
  std::uint8_t version = 7;
  std::uint8_t language = PL_LANG_ENGLISH;
  std::uint16_t pagesize = 1024;
  Bytes wordlist;  // tag count byte and entries, or empty
};

// One pattern block of group 'a': "ab1c", then "ab1d" through the default level byte A and a byte that
// the decoding tables turn into two values (header 0x23 and 'd').
Bytes Build(const Fixture& f) {
  // In version 7 the nine numbers follow these six bytes directly and start at offset 6; version 8
  // puts eight more bytes between. The fixed offsets in the error cases below rely on the version
  // 7 layout.
  Bytes b = {f.version, f.language, 'H', 'Y', 0x11, 0};
  if (f.version == 8) {
    b.push_back(static_cast<std::uint8_t>(f.pagesize));
    b.push_back(static_cast<std::uint8_t>(f.pagesize >> 8));
    for (int i = 0; i < 6; ++i) b.push_back(0);
  }
  const Bytes block = {0x02, 0x11, 'b', 'c', 0x01, 0x00};
  const std::uint32_t numbers[9] = {1, static_cast<std::uint32_t>(block.size()),      2, 0, 0,
                                    0, static_cast<std::uint32_t>(f.wordlist.size()), 0, 0};
  for (const std::uint32_t v : numbers) Put32(&b, v);
  // The two decoding tables. Each byte stands for itself with 0 in the second table, except byte
  // 1, which becomes 0x23 followed by 'd'. That is how the 0x01 in the block yields the pattern
  // for ab1d.
  for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i == 1 ? 0x23 : i));
  for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i == 1 ? 'd' : 0));
  const std::uint32_t offset = 1024;  // page 1 of 1024 bytes, page 2 of 512
  Put32(&b, offset);
  b.push_back('a');
  b.push_back(1);
  b.push_back(0);
  b.insert(b.end(), f.wordlist.begin(), f.wordlist.end());
  // Padding brings the block to the offset recorded above. The block is then padded to a whole
  // page, giving 2048 bytes in version 7 and 1536 with pages of 512.
  b.resize(offset, 0);
  b.insert(b.end(), block.begin(), block.end());
  b.resize(offset + f.pagesize, 0);
  return b;
}

std::vector<std::uint8_t> Vector(sahyhandle* h, const char* word, int* count) {
  // Filled with 0xEE, so an entry that sahycalc leaves unwritten cannot pass for a 0. There is one
  // entry for each letter and none for the terminator.
  std::vector<std::uint8_t> v(std::strlen(word), 0xEE);
  *count = sahycalc(word, v.data(), h);
  return v;
}

TEST(HyphenationFile, ReadsHandWrittenPatternsInBothModesAndVersions) {
  Fixture v8;
  v8.version = 8;
  v8.pagesize = 512;
  for (const Fixture& f : {Fixture{}, v8}) {
    pltest::TempFile file(Build(f));
    std::uint32_t err = 0;
    sahyhandle* memory = sahyalloc(file.path(), 0, &err);
    sahyhandle* paging = pl::sahyopen(file.path(), 0, &err);
    ASSERT_NE(memory, nullptr) << err;
    ASSERT_NE(paging, nullptr) << err;
    for (sahyhandle* h : {memory, paging}) {
      int count = 0;
      // The level belongs to the letter before the break: in xxabcxx the b is at index 3, so the
      // break between b and c appears there.
      EXPECT_EQ(Vector(h, "xxabcxx", &count), (Bytes{0, 0, 0, 4, 0, 0, 0}));
      EXPECT_EQ(count, 1);
      // The default level byte and the byte of two values.
      EXPECT_EQ(Vector(h, "xxabdxx", &count), (Bytes{0, 0, 0, 4, 0, 0, 0}));
      EXPECT_EQ(Vector(h, "xxabexx", &count), (Bytes(7, 0)));
      EXPECT_EQ(count, 0);
    }
    sahyfree(memory);
    sahyfree(paging);
  }
}

TEST(HyphenationFile, ReportsWhyItCannotOpen) {
  struct Case {
    const char* what;
    void (*change)(Bytes*);
    std::uint32_t err;
  };
  // Each change hits one field of a fresh version 7 file. Offset 9 is the high byte of the first
  // number, so 0x10 turns one block into 0x10000001; offsets 13 and 25 do the same to the second
  // and fifth numbers. Cutting at 1030 keeps the six block bytes but not the full page. The first
  // case damages magic and version together, and PL_ERR_MALFORMED shows that the magic is checked
  // first.
  const Case cases[] = {
      {"magic before version", [](Bytes* b) { (*b)[2] = 'X', (*b)[0] = 9; }, PL_ERR_MALFORMED},
      {"version", [](Bytes* b) { (*b)[0] = 9; }, PL_ERR_VERSION},
      {"language 0", [](Bytes* b) { (*b)[1] = 0; }, PL_ERR_LANGUAGE},
      {"language 40", [](Bytes* b) { (*b)[1] = 40; }, PL_ERR_LANGUAGE},
      {"short block page", [](Bytes* b) { b->resize(1030); }, PL_ERR_IO},
      {"short header", [](Bytes* b) { b->resize(20); }, PL_ERR_IO},
      {"more blocks than the file holds", [](Bytes* b) { (*b)[9] = 0x10; }, PL_ERR_IO},
      {"pattern text larger than the file", [](Bytes* b) { (*b)[13] = 0x10; }, PL_ERR_IO},
      {"exception text larger than the file", [](Bytes* b) { (*b)[25] = 0x10; }, PL_ERR_IO},
      {"pair table of another count", [](Bytes* b) { (*b)[559] = 2; }, PL_ERR_MALFORMED},
  };
  for (const Case& c : cases) {
    Bytes bytes = Build(Fixture{});
    c.change(&bytes);
    pltest::TempFile file(bytes);
    std::uint32_t err = 0;
    EXPECT_EQ(sahyalloc(file.path(), 0, &err), nullptr) << c.what;
    EXPECT_EQ(err, c.err) << c.what;
  }
  std::uint32_t err = 0;
  EXPECT_EQ(sahyalloc("/nonexistent/en.hy", 0, &err), nullptr);
  EXPECT_EQ(err, PL_ERR_OPEN);
}

TEST(HyphenationFile, LanguageByteCarriesTheVariantFlag) {
  Fixture f;
  // 0x8A is 0x80, the flag, plus 10, the language; the handle shows the two apart.
  f.language = 0x8A;
  pltest::TempFile file(Build(f));
  std::uint32_t err = 0;
  sahyhandle* h = sahyalloc(file.path(), 0, &err);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(reinterpret_cast<dicthandle*>(h)->language, 10);
  EXPECT_TRUE(h->variant);
  sahyfree(h);
}

TEST(HyphenationFile, WordListTagsOutsideTheWordAreIgnored) {
  // German: a listed word with doubled letters names the break whose letter doubles.
  for (const std::uint8_t tag : {std::uint8_t{3}, std::uint8_t{200}}) {
    Fixture f;
    f.language = PL_LANG_GERMAN;
    // One tag, the tag itself, the word and its terminator.
    f.wordlist = {1, tag, 'x', 'x', 'a', 'b', 'c', 'x', 'x', 0};
    pltest::TempFile file(Build(f));
    std::uint32_t err = 0;
    sahyhandle* h = sahyalloc(file.path(), 0, &err);
    ASSERT_NE(h, nullptr) << err;
    std::vector<std::uint8_t> exact(7);  // on the heap, exactly the word's size
    EXPECT_EQ(sahycalc("xxabcxx", exact.data(), h), 1);
    // Tag 3 names the break found by the pattern and adds 0x20 to its level 4, giving 0x24. Tag
    // 200 lies beyond the seven letters, so the level stays as it was and nothing may be written.
    EXPECT_EQ(exact[3], tag == 3 ? 0x24 : 0x04);
    sahyfree(h);
  }
}

TEST(HyphenationFile, DamagedCopiesOpenOrFailButNeverMisread) {
  Fixture f;
  f.language = PL_LANG_GERMAN;
  f.wordlist = {1, 3, 'x', 'x', 'a', 'b', 'c', 'x', 'x', 0};
  const Bytes good = Build(f);
  std::vector<Bytes> copies;
  // Cuts the file at every seventh length, beginning with an empty one.
  for (std::size_t n = 0; n < good.size(); n += 7) copies.emplace_back(good.begin(), good.begin() + n);
  // The first 600 bytes take in the header, both tables, the block entry and the word list, which
  // ends at 571. The pattern block itself starts at 1024 and gets its own loop with other values.
  for (std::size_t i = 0; i < 600; ++i) {
    for (const std::uint8_t value : {std::uint8_t{0}, std::uint8_t{0xFF}, std::uint8_t{0x61}}) {
      Bytes b = good;
      b[i] = value;
      copies.push_back(b);
    }
  }
  for (std::size_t i = 1024; i < 1030; ++i) {
    for (const std::uint8_t value : {std::uint8_t{0}, std::uint8_t{0x1F}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
      Bytes b = good;
      b[i] = value;
      copies.push_back(b);
    }
  }
  for (const Bytes& bytes : copies) {
    pltest::TempFile file(bytes);
    std::uint32_t err = 0;
    // Both handles are opened before the body first runs, and each is freed in its own turn.
    // Either may be null, as a damaged copy may be refused.
    for (sahyhandle* h : {sahyalloc(file.path(), 0, &err), pl::sahyopen(file.path(), 0, &err)}) {
      if (!h) continue;
      for (const char* word :
           {"xxabcxx", "xxabdxx", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "a", "."}) {
        // Sized exactly to the word, so a write past the last letter leaves the allocation. The
        // results are not compared, only the number of breaks is held to the length of the word.
        std::vector<std::uint8_t> v(std::strlen(word));
        const int count = sahycalc(word, v.data(), h);
        EXPECT_LE(count, static_cast<int>(v.size()));
      }
      sahyfree(h);
    }
  }
}

}  // namespace
