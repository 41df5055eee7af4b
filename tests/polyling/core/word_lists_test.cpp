// The compact word list (a file written byte by byte and lists made by the writer) and the in-memory list.
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "built_lexicon.h"
#include "compact_writer.h"
#include "core/wordlists/compact_list.h"
#include "core/wordlists/memory_list.h"
#include "lexicon_fixture.h"
#include "polyling.h"

namespace {

using fixture::Bytes;
using fixture::Words;

// Letters a b c; the words abc (category 2) and acb of length 3 in one block.
Bytes TinyCompactList() {
  return {0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01, 0x00, 0x04, 0x00,  // head
          'a',  'b',  'c',                                                                     // letters
          0x01, 0x20, 0x02, 0x21,                                                              // nibbles 012 002 21
          0x00, 0x00, 0x04, 0x00,                                                              // block offsets
          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,                          // length index
          0x02};                                                                               // categories
}

clxhandle* Load(const Bytes& bytes, uint32_t* err) {
  return clxalloc(fixture::Write("list.clx", bytes).c_str(), 0, err);
}

bool Check(clxhandle* list, const char* word) {
  uint32_t category = 0;
  uint32_t accent = 0;
  return pl::seclxwor(word, pl::Head(list), &category, &accent) == 1;
}

TEST(CompactList, HandMadeFile) {
  uint32_t err = 9;
  clxhandle* list = Load(TinyCompactList(), &err);
  ASSERT_NE(list, nullptr) << err;
  EXPECT_EQ(err, 0u);
  for (const char* w : {"Abc", "ABC", "acb", "Acb", "ACB"}) EXPECT_TRUE(Check(list, w)) << w;
  for (const char* w : {"abc", "bca", "ab", "abcd", "", "a-b"}) EXPECT_FALSE(Check(list, w)) << w;
  EXPECT_EQ(pl::clxfetch(pl::Bytes("abc"), list), 2u);
  clxfree(list);
}

TEST(CompactList, RefusesBadFiles) {
  struct Case {
    const char* name;
    size_t at;
    uint8_t value;
    uint32_t err;
  };
  const Case cases[] = {
      {"version", 0, 1, PL_ERR_VERSION},
      {"language", 1, 0, PL_ERR_LANGUAGE},
      {"offset past the data", 22, 9, PL_ERR_MALFORMED},
      {"length index past the blocks", 32, 7, PL_ERR_MALFORMED},
      {"table longer than the file", 8, 0xFF, PL_ERR_IO},
  };
  for (const Case& c : cases) {
    Bytes b = TinyCompactList();
    b[c.at] = c.value;
    uint32_t err = 0;
    EXPECT_EQ(Load(b, &err), nullptr) << c.name;
    EXPECT_EQ(err, c.err) << c.name;
  }
  uint32_t err = 0;
  EXPECT_EQ(clxalloc((fixture::Folder() + "/none.clx").c_str(), 0, &err), nullptr);
  EXPECT_EQ(err, PL_ERR_OPEN);
}

TEST(CompactList, DamagedBlockIsNotFound) {
  Bytes b = TinyCompactList();
  b[18] = 0xF0;  // a category index beyond the table
  uint32_t err = 0;
  clxhandle* list = Load(b, &err);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(Check(list, "acb"));
  clxfree(list);
}

clxhandle* Build(const std::vector<std::string>& words, std::string* error = nullptr) {
  Bytes bytes;
  std::string e;
  if (!polydict::BuildCompactList(Words(words), PL_LANG_ENGLISH, &bytes, error ? error : &e)) return nullptr;
  uint32_t err = 0;
  return Load(bytes, &err);
}

// A letters-only word for a number.
std::string Letters(int n) {
  std::string s = "w";
  for (n = n * 7919 % 1000003; n > 0; n /= 26) s += static_cast<char>('a' + n % 26);
  return s;
}

TEST(CompactList, WrittenListsAnswerByClass) {
  std::vector<std::string> words;
  for (int i = 0; i < 300; ++i) words.push_back(Letters(i));
  words.insert(words.end(), {"Paris", "paris", "London", "ab", "ac", "abcdefghijklmno"});
  clxhandle* list = Build(words);
  ASSERT_NE(list, nullptr);
  for (int i = 0; i < 300; ++i) EXPECT_TRUE(Check(list, Letters(i).c_str())) << Letters(i);
  EXPECT_TRUE(Check(list, "paris"));  // a lower-case spelling covers the capitalised one
  EXPECT_TRUE(Check(list, "London"));
  EXPECT_FALSE(Check(list, "london"));
  EXPECT_TRUE(Check(list, "abcdefghijklmno"));
  EXPECT_FALSE(Check(list, "wzzzzq"));
  EXPECT_FALSE(Check(list, "abcdefghijklmnop"));
  clxfree(list);
  std::string error;
  EXPECT_EQ(Build({"London", "Berlin"}, &error), nullptr);      // a capitalised word would end the block
  EXPECT_NE(error.find("London"), std::string::npos) << error;  // the last word of its length
  EXPECT_EQ(Build({"abcdefghijklmnop"}, &error), nullptr);
  EXPECT_NE(error.find("15 bytes"), std::string::npos) << error;
}

TEST(CompactList, CountedListsLeaveOutWhatTheyCannotHold) {
  // Lists counted from text keep what fits and name the rest: a capitalised word that would end its
  // length, a word too long and a word with capitals inside.
  Bytes bytes;
  std::string error;
  std::vector<std::string> leftout;
  ASSERT_TRUE(polydict::BuildCompactList(Words({"London", "Berlin", "bert", "Bern", "abcdefghijklmnop", "McCoy"}),
                                         PL_LANG_ENGLISH, &bytes, &error, &leftout))
      << error;
  EXPECT_EQ(leftout, (std::vector<std::string>{"abcdefghijklmnop", "McCoy", "London", "Berlin"}));
  uint32_t err = 0;
  clxhandle* list = Load(bytes, &err);
  ASSERT_NE(list, nullptr) << err;
  EXPECT_TRUE(Check(list, "bert"));
  EXPECT_TRUE(Check(list, "Bern"));  // a capitalised word that a lower-case one of its length follows
  EXPECT_FALSE(Check(list, "London"));
  clxfree(list);
}

bool Exists(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

TEST(CompactList, PartsTakeTheWordsInTheirOrderAsTheyFit) {
  // More words than one list holds: each part takes as many of the words left as fit (or as asked), in the
  // order given; the parts that an earlier, larger run left go.
  std::vector<std::string> words;
  for (int i = 0; i < 40000; ++i) words.push_back(Letters(i));
  std::string text;
  for (const std::string& w : words) text += w + "\n";
  const std::string list = fixture::Write("parts.txt", Bytes(text.begin(), text.end()));
  const std::string output = fixture::Folder() + "/parts.clx";
  const auto part = [&](size_t n) { return fixture::Folder() + "/parts-" + std::to_string(n) + ".clx"; };
  std::string error;
  std::vector<std::string> leftout;
  size_t parts = 0;
  ASSERT_TRUE(polydict::CompileCompactParts({list}, PL_LANG_ENGLISH, output, {100, 1000}, &error, &leftout, &parts))
      << error;
  ASSERT_GE(parts, 4u);
  EXPECT_TRUE(leftout.empty());
  std::vector<clxhandle*> lists;
  for (size_t n = 1; n <= parts; ++n) {
    uint32_t err = 0;
    lists.push_back(clxalloc(n == 1 ? output.c_str() : part(n).c_str(), 0, &err));
    ASSERT_NE(lists.back(), nullptr) << n << " " << err;
  }
  // Each word stands in exactly one part, and a later word never in an earlier part; the first two parts
  // take the 100 and the 1,000 words asked for, the others as many as fit.
  size_t last = 0;
  std::vector<size_t> count(parts + 1);
  for (const std::string& w : words) {
    size_t in = 0;
    for (size_t n = 0; n < parts; ++n)
      if (Check(lists[n], w.c_str())) in = in ? parts + 1 : n + 1;
    ASSERT_GE(in, last) << w;
    ASSERT_LE(in, parts) << w;
    last = in;
    ++count[in];
  }
  EXPECT_EQ(count[1], 100u);
  EXPECT_EQ(count[2], 1000u);
  EXPECT_GT(count[3], 10000u);
  for (clxhandle* l : lists) clxfree(l);
  // Fewer words: one part, and the ones beyond are removed.
  const size_t before = parts;
  const std::string few = fixture::Write("few.txt", Bytes{'a', 'b', '\n'});
  ASSERT_TRUE(polydict::CompileCompactParts({few}, PL_LANG_ENGLISH, output, {}, &error, &leftout, &parts)) << error;
  EXPECT_EQ(parts, 1u);
  for (size_t n = 2; n <= before; ++n) EXPECT_FALSE(Exists(part(n))) << n;
}

TEST(CompactList, TypingErrorCandidatesOfThreeLengths) {
  clxhandle* list = Build({"choose", "goose", "horse", "hose", "house", "abcdefghijklmno"});
  ASSERT_NE(list, nullptr);
  std::vector<std::tuple<std::string, uint32_t, uint32_t>> seen;
  pl::clxtypo(
      pl::Head(list), "hoose",
      [](void* ctx, const char* candidate, uint32_t category, uint32_t klass, uint32_t) {
        static_cast<decltype(seen)*>(ctx)->emplace_back(candidate, category, klass);
      },
      &seen);
  const decltype(seen) expected = {{"hose", 1, 2}, {"goose", 1, 5}, {"horse", 1, 4}, {"house", 1, 4}, {"choose", 1, 3}};
  EXPECT_EQ(seen, expected);
  seen.clear();
  pl::clxtypo(
      pl::Head(list), "abcdefghijklmnop",
      [](void* ctx, const char* candidate, uint32_t, uint32_t klass, uint32_t) {
        static_cast<decltype(seen)*>(ctx)->emplace_back(candidate, 0, klass);
      },
      &seen);
  ASSERT_EQ(seen.size(), 1u);  // only the shorter length: no word has 16 letters
  clxfree(list);
}

TEST(MemoryList, FixedBufferKeepsOrderAndRefusesWhenFull) {
  cshhandle* list = cshalloc(10, 0, PL_LANG_ENGLISH);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(cshisword("abc", list), 0);
  EXPECT_EQ(list->position, 0u);
  for (const char* w : {"xyz", "abc"}) {
    ASSERT_EQ(cshisword(w, list), 0);
    EXPECT_EQ(cshaddword(w, list), 1);
  }
  EXPECT_EQ(cshisword("mno", list), 0);
  EXPECT_EQ(cshaddword("mno", list), 0);  // 12 bytes would not fit in 10
  EXPECT_EQ(list->used, 8u);
  EXPECT_EQ(cshisword("abc", list), 1);
  EXPECT_EQ(cshisword("xyz", list), 1);
  EXPECT_EQ(cshisword("ab", list), 0);
  EXPECT_EQ(list->position, 0u);  // before abc
  EXPECT_EQ(cshisword("mno", list), 0);
  EXPECT_EQ(list->position, 4u);  // between abc and xyz
  cshfree(list);
}

TEST(MemoryList, TagsAndEditing) {
  cshhandle* list = cshalloc(64, 2, PL_LANG_ENGLISH);
  for (const char* w : {"pear", "apple", "fig"}) {
    ASSERT_EQ(cshisword(w, list), 0);
    ASSERT_EQ(cshaddword(w, list), 1);
  }
  ASSERT_EQ(cshisword("fig", list), 1);
  char tags[3] = {};
  EXPECT_EQ(pl::cshgettags(tags, list), tags + 2);
  EXPECT_EQ(tags[0], 1);
  EXPECT_EQ(pl::cshsettags("xy", list), 1);
  EXPECT_EQ(pl::cshsettags("z", list), 0);  // a NUL before two bytes
  char word[16];
  pl::cshgetword(word, list);
  EXPECT_STREQ(word, "fig");
  pl::cshnextword(list);
  pl::cshgetword(word, list);
  EXPECT_STREQ(word, "pear");
  pl::cshdelword(list);
  EXPECT_EQ(cshisword("pear", list), 0);
  EXPECT_EQ(cshisword("apple", list), 1);
  EXPECT_EQ(list->count, 2u);
  cshfree(list);
}

}  // namespace
