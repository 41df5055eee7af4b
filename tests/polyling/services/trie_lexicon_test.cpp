/*
 * Checks the trie lexicon reader on two kinds of input: small tries laid out byte by byte, which
 * pin the node encodings, and larger ones produced by the polydict builder. In both cases the
 * bytes go through WriteFile into a temporary file, and the Trie wrapper opens that file and owns
 * the handle for the rest of the test. Look-ups then go through Has, while counting, numbering and
 * enumeration call the hsp functions on the handle directly. Enumeration tests pass a visitor
 * whose 16-bit answer steers the walk, with its state carried in the void pointer.
 */
#include "services/trie/trie_lexicon.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "polyling.h"
#include "text_in.h"
#include "trie_writer.h"

namespace pl {
namespace {

using testing::In;

// The name is appended directly, so the directory must end in a separator, as both /tmp/ and
// GoogleTest's TempDir do.
std::string TempPath(const std::string& name) {
  return (::testing::TempDir().empty() ? std::string("/tmp/") : ::testing::TempDir()) + "plcorr_" + name;
}

// Puts offset filler bytes ahead of the trie, so that a trie can be tested from inside a larger
// file. The same offset must then be given to hspopen. The stream closes on return, so the caller
// can open the path at once.
std::string WriteFile(const std::string& name, const std::vector<u8>& bytes, std::size_t offset = 0) {
  const std::string path = TempPath(name);
  std::ofstream out(path, std::ios::binary);
  const std::string lead(offset, '\x55');
  out.write(lead.data(), static_cast<std::streamsize>(lead.size()));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// The words "a" and "ab", written out byte by byte.
std::vector<u8> HandMadeTrie() {
  // The header takes 32 bytes, so the tail starts at position 32: two table-2 letters, two flag
  // bytes at 34, then the root node at 36. A look-up of "ab" reads a at 36, its end node at 38,
  // moves to the sibling b at 39 and finishes on the end node at 41.
  std::vector<u8> b(32, 0);
  const char magic[] = "FEP1";
  // Only four characters are copied; the array's terminating zero stays out of the header.
  std::copy(magic, magic + 4, b.begin());
  b[8] = 2;               // deepest word
  b[12] = 36;             // root
  b[16] = 32;             // table 1 (empty)
  b[20] = 32, b[22] = 2;  // table 2: two end nodes
  b[26] = PL_LANG_ENGLISH;
  const u8 tail[] = {
      0,    0,     // table-2 letters: end nodes
      0xA0, 0xA1,  // flags: end, no child; the second with a sibling right after
      0xE0, 'a',   // a, child inline
      1,           // end node: "a" is a word, a sibling follows
      0xE0, 'b',   // b, child inline
      0,           // end node: "ab"
  };
  b.insert(b.end(), std::begin(tail), std::end(tail));
  return b;
}

// Opens a trie for the length of a test and frees it at the end. A failed open is only recorded as
// an expectation, so tests assert that h is not null before they use it.
struct Trie {
  hsphandle* h = nullptr;
  explicit Trie(const std::string& path, long offset = 0) {
    // Starting from 99 shows that a successful open really writes 0 here.
    u32 err = 99;
    h = hspopen(path.c_str(), offset, 0, nullptr, &err);
    EXPECT_EQ(err, 0u);
  }
  ~Trie() { hspfree(h); }
  bool Has(const std::string& word) const {
    u32 category = 0, accent = 0;
    return hspfetch(word.c_str(), Head(h), &category, &accent) == 1;
  }
};

TEST(TrieLexicon, HandMadeFile) {
  Trie trie(WriteFile("hand.fep", HandMadeTrie()));
  ASSERT_NE(trie.h, nullptr);
  EXPECT_TRUE(trie.Has("a"));
  EXPECT_TRUE(trie.Has("ab"));
  // Only the lower-case form is stored; the reader accepts the capitals.
  EXPECT_TRUE(trie.Has("AB"));
  EXPECT_FALSE(trie.Has("b"));
  EXPECT_FALSE(trie.Has("abc"));
  EXPECT_EQ(hspwordcount(trie.h), 2u);
  // Words are numbered from 1 in trie order, so "a" is 1 and "ab" is 2.
  EXPECT_EQ(hspwordnum(trie.h, Bytes("ab")), 2u);
  u8 word[64];
  ASSERT_EQ(hspnumword(trie.h, 1, word), 1);
  EXPECT_STREQ(Chars(word), "a");
  u32 categories[4] = {};
  EXPECT_EQ(hspprefixes(trie.h, Bytes("abc"), categories, 4), 2);
  // "a" and "ab" both begin "abc", but the last argument caps the result at the room in the array.
  EXPECT_EQ(hspprefixes(trie.h, Bytes("abc"), categories, 1), 1);
  EXPECT_EQ(hspprefixes(trie.h, Bytes("b"), categories, 4), 0);
}

u16 CountEvery(const u16*, u32, void* seen) {
  ++*static_cast<int*>(seen);
  return 0x8000 | 8;  // go on, and count the visit
}
// Adding bit 1 ends the enumeration. Bit 8 is still set, so the visit that stops the walk is
// counted too and hspenum returns 2.
u16 StopAtSecond(const u16*, u32 number, void*) {
  return number == 2 ? 0x8000 | 8 | 1 : 0x8000 | 8;
}

TEST(TrieLexicon, Enumeration) {
  Trie trie(WriteFile("enum.fep", HandMadeTrie()));
  int seen = 0;
  EXPECT_EQ(hspenum(trie.h, CountEvery, &seen, nullptr), 2u);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(hspenum(trie.h, StopAtSecond, nullptr, nullptr), 2u);
}

TEST(TrieLexicon, ChildCountedFromItsNode) {
  auto bytes = HandMadeTrie();
  bytes[36] = 0xE0 | 8;                     // a: its child lies a number of bytes after the node
  // The extra byte pushes a's end node from 38 to 39, which is 36 + 3. The root and both tables
  // lie before the insertion, so the header stays valid.
  bytes.insert(bytes.begin() + 38, u8{3});  // three bytes after position 36
  Trie trie(WriteFile("relative.fep", bytes));
  ASSERT_NE(trie.h, nullptr);
  EXPECT_TRUE(trie.Has("a"));
  EXPECT_TRUE(trie.Has("ab"));
  EXPECT_FALSE(trie.Has("b"));
}

// Each case changes one byte of a good file, so the error can only come from that field. In the
// root case, 9 in the third byte of the little-endian position puts the root far beyond the 42
// bytes of the file.
TEST(TrieLexicon, RefusedHeaders) {
  struct Case {
    const char* name;
    std::size_t at;
    u8 value;
    u32 err;
  };
  const Case cases[] = {
      {"magic", 3, '3', PL_ERR_VERSION},     {"deep", 8, 65, PL_ERR_VERSION},
      {"table2", 22, 225, PL_ERR_MALFORMED}, {"table1", 19, 2, PL_ERR_MALFORMED},
      {"language", 26, 0, PL_ERR_LANGUAGE},  {"language40", 26, 40, PL_ERR_LANGUAGE},
      {"root", 14, 9, PL_ERR_MALFORMED},
  };
  for (const auto& c : cases) {
    auto bytes = HandMadeTrie();
    bytes[c.at] = c.value;
    u32 err = 0;
    EXPECT_EQ(hspopen(WriteFile(c.name, bytes).c_str(), 0, 0, nullptr, &err), nullptr) << c.name;
    EXPECT_EQ(err, c.err) << c.name;
  }
  auto deepest = HandMadeTrie();
  // A depth of 64 is still accepted; the "deep" case above shows that 65 is not.
  deepest[8] = 64;
  u32 err = 0;
  hsphandle* h = hspopen(WriteFile("deep64", deepest).c_str(), 0, 0, nullptr, &err);
  EXPECT_NE(h, nullptr);
  hspfree(h);
  // The trie file is good here; the open fails because the handle passed as the automaton has
  // another dictionary type.
  dicthandle notAnAutomaton{PL_DICT_PHONETIC, PL_LANG_ENGLISH};
  EXPECT_EQ(hspopen(WriteFile("ok", HandMadeTrie()).c_str(), 0, 0, reinterpret_cast<fcahandle*>(&notAnAutomaton), &err),
            nullptr);
  EXPECT_EQ(err, PL_ERR_MALFORMED);
  EXPECT_EQ(hspopen(TempPath("missing.fep").c_str(), 0, 0, nullptr, &err), nullptr);
  EXPECT_EQ(err, PL_ERR_OPEN);
}

TEST(TrieLexicon, DamagedStreamsEndTheWalk) {
  auto looping = HandMadeTrie();
  looping[36] = 0xE0 | 3;                         // a: its sibling is an absolute position...
  // The sibling position is stored high byte first: 0, 36 is position 36, the node itself.
  looping.insert(looping.begin() + 38, {0, 36});  // ...namely itself
  looping[12] = 36;
  Trie trie(WriteFile("loop.fep", looping));
  ASSERT_NE(trie.h, nullptr);
  // No node matches b, so the look-up keeps following the sibling link back to a. It has to give
  // up by itself and report the word as absent.
  EXPECT_FALSE(trie.Has("b"));
  auto cut = HandMadeTrie();
  // The a node at 36 and 37 survives, but the end node at 38 is gone. The header is still whole,
  // so the file opens and only the look-ups fail.
  cut.resize(38);  // the stream ends inside a node
  Trie shorter(WriteFile("cut.fep", cut));
  ASSERT_NE(shorter.h, nullptr);
  EXPECT_FALSE(shorter.Has("a"));
  EXPECT_FALSE(shorter.Has("ab"));
}

// Builds a trie in memory from UTF-16 words and returns its bytes, ready for WriteFile. Each
// 16-bit unit is encoded separately, so words must not contain surrogate pairs.
std::vector<u8> Build(const std::vector<std::u16string>& words, int language) {
  std::vector<polydict::SourceWord> source;
  for (const auto& w : words) {
    std::string utf8;
    for (char16_t c : w) {
      if (c < 0x80) {
        utf8.push_back(static_cast<char>(c));
      } else if (c < 0x800) {
        utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
        utf8.push_back(static_cast<char>(0x80 | (c & 63)));
      } else {
        // Three bytes cover the rest of the 16-bit range: U+20AC becomes 0xE2 0x82 0xAC.
        utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
        utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 63)));
        utf8.push_back(static_cast<char>(0x80 | (c & 63)));
      }
    }
    source.push_back({utf8, "test", 0});
  }
  polydict::TrieOptions options;
  options.language = language;
  std::vector<u8> bytes;
  std::string error;
  EXPECT_TRUE(
      polydict::BuildTrieFromKeys(polydict::TrieKeys(source, language, nullptr), options, &bytes, nullptr, &error))
      << error;
  return bytes;
}

// Every word of three letters followed by one of five: more nodes than a single look-up may read.
std::vector<std::u16string> ManyWords() {
  // The loops run in alphabetical order, which makes words[i] the word numbered i + 1 in the trie.
  // There are 26 * 26 * 26 * 5 = 87880 words, the last being "zzzu".
  std::vector<std::u16string> words;
  for (char16_t a = u'a'; a <= u'z'; ++a)
    for (char16_t b = u'a'; b <= u'z'; ++b)
      for (char16_t c = u'a'; c <= u'z'; ++c)
        for (char16_t d : std::u16string(u"aeiou")) words.push_back({a, b, c, d});
  return words;
}

// Narrows a zero-terminated path of 16-bit letters to chars, which keeps the letters intact only
// for words in plain ASCII like those enumerated here.
std::string Letters(const u16* path) {
  std::string word;
  for (; *path; ++path) word.push_back(static_cast<char>(*path));
  return word;
}

struct Visits {
  std::vector<std::pair<std::string, u32>> seen;
};

// Answering 0 lets the walk go on without counting the visit, so hspenum returns 0 however many
// words are recorded.
u16 RecordEvery(const u16* path, u32 number, void* arg) {
  static_cast<Visits*>(arg)->seen.emplace_back(Letters(path), number);
  return 0;
}

// The words "ab" and "cd", both top-level nodes with children counted from the last child recorded at
// their depth: a's from a itself, c's from a's child.
std::vector<u8> RelativeChildren() {
  std::vector<u8> b(32, 0);
  const char magic[] = "FEP1";
  std::copy(magic, magic + 4, b.begin());
  b[8] = 2;
  b[12] = 34;             // root
  b[16] = 32;             // table 1 (empty)
  b[20] = 32, b[22] = 1;  // table 2: the end node
  b[26] = PL_LANG_ENGLISH;
  const u8 tail[] = {
      0,    0xA0,     // table 2: letter 0, flags: end, no child, no sibling
      0xE9, 'a',  6,  // 34: a, child relative (34 + 6), sibling right after
      0xE8, 'c',  3,  // 37: c, child relative (40 + 3)
      0xE0, 'b',  0,  // 40: b, child inline: the end node
      0xE0, 'd',  0,  // 43: d, child inline: the end node
  };
  b.insert(b.end(), std::begin(tail), std::end(tail));
  return b;
}

TEST(TrieLexicon, NumbersWithRelativeChildren) {
  Trie trie(WriteFile("relatives.fep", RelativeChildren()));
  ASSERT_NE(trie.h, nullptr);
  EXPECT_TRUE(trie.Has("ab"));
  EXPECT_TRUE(trie.Has("cd"));
  // Counting c's child from c itself would give 37 + 3 = 40, the b node, and accept "cb". Counting
  // from a's child gives 40 + 3 = 43, the d node.
  EXPECT_FALSE(trie.Has("cb"));
  EXPECT_EQ(hspwordcount(trie.h), 2u);
  EXPECT_EQ(hspwordnum(trie.h, Bytes("ab")), 1u);
  EXPECT_EQ(hspwordnum(trie.h, Bytes("cd")), 2u);
  u8 word[64];
  // hspnumword is the inverse of hspwordnum: number 2 gives back "cd".
  ASSERT_EQ(hspnumword(trie.h, 2, word), 1);
  EXPECT_STREQ(Chars(word), "cd");
  Visits visits;
  hspenum(trie.h, RecordEvery, &visits, nullptr);
  EXPECT_EQ(visits.seen, (std::vector<std::pair<std::string, u32>>{{"ab", 1}, {"cd", 2}}));
}

TEST(TrieLexicon, CountingAndNumberingReadTheWholeTrie) {
  const auto words = ManyWords();
  Trie trie(WriteFile("many.fep", Build(words, PL_LANG_ENGLISH)));
  ASSERT_NE(trie.h, nullptr);
  const auto total = static_cast<u32>(words.size());
  EXPECT_EQ(hspwordcount(trie.h), total);  // a fresh handle
  EXPECT_TRUE(trie.Has("zzzu"));
  // Neither a look-up nor an earlier count may change the total, so it is asked for again after
  // each.
  EXPECT_EQ(hspwordcount(trie.h), total);
  EXPECT_EQ(hspwordcount(trie.h), total);
  Visits visits;
  // All words are visited, yet the result is 0 because RecordEvery never sets the count bit.
  EXPECT_EQ(hspenum(trie.h, RecordEvery, &visits, nullptr), 0u);
  ASSERT_EQ(visits.seen.size(), words.size());
  // A step of 997 samples 89 words across the whole list instead of comparing all of them.
  for (std::size_t i = 0; i < words.size(); i += 997) {
    EXPECT_EQ(visits.seen[i].second, i + 1);
    EXPECT_EQ(visits.seen[i].first, std::string(words[i].begin(), words[i].end()));
  }
  EXPECT_EQ(hspwordnum(trie.h, Bytes("zzzu")), total);
  u8 word[64];
  ASSERT_EQ(hspnumword(trie.h, total, word), 1);
  EXPECT_STREQ(Chars(word), "zzzu");
}

TEST(TrieLexicon, WordsBeyondWhatOneTrieReachesGoToFurtherParts) {
  // Words that share little, more than one trie's pointers reach: with fit and parts every word is in
  // exactly one trie, the shorter in the first.
  std::vector<std::string> words;
  // A fixed seed gives the same words on each run, and so the same split into parts.
  unsigned long seed = 12345;
  for (int i = 0; i < 100000; ++i) {
    std::string w;
    const int length = 14 + i % 5;
    for (int k = 0; k < length; ++k) {
      seed = seed * 6364136223846793005UL + 1442695040888963407UL;
      // The letter comes from the upper bits, since the low bits of such a generator repeat after
      // short cycles.
      w += static_cast<char>('a' + (seed >> 33) % 26);
    }
    words.push_back(w);
  }
  std::string text;
  for (const std::string& w : words) text += w + "\n";
  const std::string list = WriteFile("parts.txt", std::vector<u8>(text.begin(), text.end()));
  polydict::TrieOptions options;
  options.language = PL_LANG_ENGLISH;
  options.fit = true;
  options.parts = 3;
  const std::string output = TempPath("parts.fep");
  const std::string second = TempPath("parts-2.fep");
  const std::string third = TempPath("parts-3.fep");
  // Both files must be gone after the run: part 3 is allowed by the options but not needed, and
  // part 4 lies beyond the options altogether.
  WriteFile("parts-3.fep", {0});  // left from an earlier, larger run
  WriteFile("parts-4.fep", {0});
  polydict::TrieStats stats;
  std::string error;
  ASSERT_TRUE(polydict::CompileTrie({list}, options, output, &stats, &error)) << error;
  ASSERT_EQ(stats.parts, 2u);
  // With nothing left over, each word must have found a place in one of the two parts.
  EXPECT_EQ(stats.left, 0u);
  EXPECT_EQ(std::fopen(third.c_str(), "rb"), nullptr);
  EXPECT_EQ(std::fopen(TempPath("parts-4.fep").c_str(), "rb"), nullptr);
  Trie first(output);
  Trie rest(second);
  ASSERT_NE(first.h, nullptr);
  ASSERT_NE(rest.h, nullptr);
  std::size_t longest = 0;
  // Starts above the longest word, which has 14 + 4 = 18 letters, so the first word found in the
  // second part replaces it.
  std::size_t shortest = 64;
  // Lengths repeat every five words and 7 shares no factor with 5, so the sample still meets all
  // five lengths.
  for (std::size_t i = 0; i < words.size(); i += 7) {
    const std::string& w = words[i];
    const bool a = first.Has(w);
    // The two answers must differ: a word in both parts fails here just as a word in neither does.
    ASSERT_NE(a, rest.Has(w)) << w;
    (a ? longest : shortest) = a ? std::max(longest, w.size()) : std::min(shortest, w.size());
  }
  // Equality is allowed because words of one length may be divided between the two parts.
  EXPECT_LE(longest, shortest);
}

// A visitor that gives a scripted answer the first time it meets a word, and 0 (go on) otherwise.
struct Script {
  std::vector<std::pair<std::string, u16>> answers;
  u32 restartAt = 0;
  std::vector<std::string> seen;
};

// Logs the visit as word:number before choosing the answer, so the log also holds the visits that
// redirect or stop the walk.
u16 FollowScript(const u16* path, u32 number, void* arg) {
  auto* s = static_cast<Script*>(arg);
  const std::string word = Letters(path);
  s->seen.push_back(word + ":" + std::to_string(number));
  for (auto& [w, answer] : s->answers) {
    if (w != word) continue;
    // An emptied entry matches no later word, so the answer is used once. Without this the
    // "restart" case would restart at "ac" forever.
    w.clear();
    return answer;
  }
  // Visits without a scripted answer go on and are counted.
  return 0x8000 | 8;
}
// Supplies the word number for a jump answer; hspenum receives it as its last argument.
u32 RestartAt(void* arg) {
  return static_cast<Script*>(arg)->restartAt;
}

TEST(TrieLexicon, EnumerationFollowsTheVisitorsAnswers) {
  Trie trie(WriteFile("steer.fep", Build({u"ab", u"abc", u"abcd", u"abd", u"ac", u"b", u"ba"}, PL_LANG_ENGLISH)));
  ASSERT_NE(trie.h, nullptr);
  // An answer without kAct is a depth to fall back to: 1 at "abc" keeps only the a and goes on
  // with "ac". With kAct the low bits choose the action: 1 stops, 2 restarts and 3 jumps. A visit
  // answered without kCount is not counted, so that first example sees five words but returns 4.
  constexpr u16 kAct = 0x8000, kCount = 8, kOff = 0x1000;
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, u16>> answers;
    u32 restartAt;
    const char* seen;
    u32 counted;
  };
  // A jump resumes after the word with the given number, runs past the end to the beginning and
  // stops on that word. With 4 given at "abc", the walk goes on at "ac", wraps round after "ba"
  // and ends at "abd", nine counted visits in all.
  const Case cases[] = {
      {"go on", {}, 0, "ab:1 abc:2 abcd:3 abd:4 ac:5 b:6 ba:7", 7},
      {"back to depth 1 leaves the b of ab", {{"abc", 1}}, 0, "ab:1 abc:2 ac:5 b:6 ba:7", 4},
      {"back to its own depth leaves the longer words", {{"abc", 2}}, 0, "ab:1 abc:2 abd:4 ac:5 b:6 ba:7", 5},
      {"a depth below the word goes on", {{"ab", 5}}, 0, "ab:1 abc:2 abcd:3 abd:4 ac:5 b:6 ba:7", 6},
      {"numbering off", {{"abc", kAct | kCount | kOff}, {"abd", 1}}, 0, "ab:1 abc:2 abcd:2 abd:2 ac:2 b:2 ba:2", 6},
      {"numbering off, then back", {{"abc", kAct | kOff}, {"abcd", 1}}, 0, "ab:1 abc:2 abcd:2 ac:2 b:2 ba:2", 4},
      {"stop", {{"abd", kAct | kCount | 1}}, 0, "ab:1 abc:2 abcd:3 abd:4", 4},
      {"restart", {{"ac", kAct | 2}}, 0, "ab:1 abc:2 abcd:3 abd:4 ac:5 ab:1 abc:2 abcd:3 abd:4 ac:5 b:6 ba:7", 11},
      {"jump, then round to the word jumped to",
       {{"abc", kAct | kCount | 3}},
       4,
       "ab:1 abc:2 ac:5 b:6 ba:7 ab:1 abc:2 abcd:3 abd:4",
       9},
      {"jump back",
       {{"b", kAct | kCount | 3}},
       1,
       "ab:1 abc:2 abcd:3 abd:4 ac:5 b:6 abc:2 abcd:3 abd:4 ac:5 b:6 ba:7 ab:1",
       13},
  };
  for (const auto& c : cases) {
    // The script takes its own copy of the answers, because FollowScript clears them as they are
    // used.
    Script script{c.answers, c.restartAt, {}};
    EXPECT_EQ(hspenum(trie.h, FollowScript, &script, RestartAt), c.counted) << c.name;
    std::string seen;
    for (const auto& v : script.seen) seen += (seen.empty() ? "" : " ") + v;
    EXPECT_EQ(seen, c.seen) << c.name;
  }
}

// Words stored in lower case also match with a first capital or in all capitals, and "Paris" also
// matches "PARIS". Mixed forms such as "McDonald" match only as written, and "NASA" is refused in
// any other case.
TEST(TrieLexicon, CapitalisationClasses) {
  Trie trie(WriteFile("classes.fep",
                      Build({u"Paris", u"polish", u"Polish", u"McDonald", u"NASA", u"dog"}, PL_LANG_ENGLISH), 777),
            777);
  ASSERT_NE(trie.h, nullptr);
  for (const char* yes : {"Paris", "PARIS", "polish", "Polish", "POLISH", "McDonald", "NASA", "dog", "Dog", "DOG"})
    EXPECT_TRUE(trie.Has(yes)) << yes;
  for (const char* no : {"paris", "Mcdonald", "MCDONALD", "Nasa", "nasa", "dgo", "do", "dogs"})
    EXPECT_FALSE(trie.Has(no)) << no;
}

TEST(TrieLexicon, WideLetters) {
  // The categories are given directly here. "cat" and "cats" have 1; "dog" has 2, which accepts
  // "Dog" but refuses "dog".
  std::vector<polydict::TrieKey> keys{{"cat", 1}, {"cats", 1}, {"dog", 2}};
  polydict::TrieOptions options;
  options.language = PL_LANG_ENGLISH;
  options.format = 2;
  std::vector<u8> bytes;
  std::string error;
  ASSERT_TRUE(polydict::BuildTrieFromKeys(keys, options, &bytes, nullptr, &error)) << error;
  // Format 2 shows in the magic, which confirms that the look-ups below read the other layout.
  ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "FEP2");
  Trie trie(WriteFile("wide.fep", bytes));
  ASSERT_NE(trie.h, nullptr);
  EXPECT_TRUE(trie.Has("cats"));
  EXPECT_TRUE(trie.Has("Dog"));
  EXPECT_FALSE(trie.Has("dog"));
  EXPECT_FALSE(trie.Has("ca"));
}

// After enough checks the trie gathers its letters and refuses words with any other letter without a walk:
// the answers stay those of the walk, for words before and after, for letters of inner nodes and of
// wide letters, and for words that differ only by a letter the trie lacks.
TEST(TrieLexicon, GatheredLettersKeepEveryAnswer) {
  for (const u32 format : {1u, 2u}) {
    std::vector<polydict::TrieKey> keys{{"o'clock", 1}, {"x-ray", 1}, {"zebra", 1}, {"zebras", 1}, {"cat", 1}};
    polydict::TrieOptions options;
    options.language = PL_LANG_ENGLISH;
    options.format = format;
    std::vector<u8> bytes;
    std::string error;
    ASSERT_TRUE(polydict::BuildTrieFromKeys(keys, options, &bytes, nullptr, &error)) << error;
    Trie trie(WriteFile("letters.fep", bytes));
    ASSERT_NE(trie.h, nullptr);
    // Gives one digit for each word in list order, so a single string comparison covers all
    // thirteen answers.
    const auto answers = [&](const std::string& suffix) {
      std::string seen;
      for (const char* word : {"o'clock", "x-ray", "zebra", "zebras", "cat", "Cat", "zebra;", "(cat", "cat.", "xray",
                               "o'clocks", "dog", "catq"})
        seen += trie.Has(word + suffix) ? '1' : '0';
      return seen;
    };
    const std::string before = answers("");
    // The ninth digit is "cat.": it is accepted although no key contains a full stop, so the
    // gathered letters must not cause it to be refused.
    EXPECT_EQ(before, "1111110010000");
    // Distinct words, so that the recent answers hold none of them.
    for (u32 i = 0; i < kTrieLettersAfter + 10; ++i) EXPECT_FALSE(trie.Has(std::to_string(i) + "q"));
    // Reads the handle's own state to prove that the next round really runs with the letters
    // gathered.
    EXPECT_EQ(trie.h->lettersstate, 1);
    EXPECT_EQ(answers(""), before);
    EXPECT_EQ(answers("!"), "0000000000000");
  }
}

TEST(TrieLexicon, EveryWordOfAListAndNoNeighbour) {
  std::ifstream list("/usr/share/dict/american-english");
  if (!list) GTEST_SKIP() << "no system word list";
  std::vector<std::u16string> words;
  std::vector<std::string> plain;
  for (std::string line; std::getline(list, line) && words.size() < 40000;) {
    // Only pure ASCII lines are kept, so one char is one letter when the words are widened,
    // lower-cased or altered below.
    if (line.empty() || static_cast<unsigned char>(line[0]) >= 0x80) continue;
    bool ascii = true;
    for (unsigned char c : line) ascii = ascii && c < 0x80;
    if (!ascii) continue;
    words.emplace_back(line.begin(), line.end());
    plain.push_back(line);
  }
  const auto bytes = Build(words, PL_LANG_ENGLISH);
  // The trie starts 5000 bytes into the file, so this full-size list also exercises positions
  // counted from an offset.
  Trie trie(WriteFile("list.fep", bytes, 5000), 5000);
  ASSERT_NE(trie.h, nullptr);
  std::set<std::string> known(plain.begin(), plain.end());
  // Lower-cased copies of the list, used below to recognise altered words that are real words in
  // some capitalisation.
  std::set<std::string> lower;
  for (auto w : plain) {
    for (auto& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    lower.insert(w);
  }
  // Failures are added up and compared once at the end, rather than reported for each of up to
  // 40000 words.
  std::size_t missing = 0, wrong = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (!trie.Has(plain[i])) ++missing;
    if (i % 7 != 0) continue;
    std::string changed = plain[i];
    // Replacing the last letter by q, or by j if it is already q, always yields a different word:
    // "dog" becomes "doq".
    changed.back() = changed.back() == 'q' ? 'j' : 'q';
    std::string folded = changed;
    for (auto& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An altered word whose lower-case form is in the list may rightly be accepted, so it does not
    // count as wrong.
    if (!lower.count(folded) && trie.Has(changed)) ++wrong;
  }
  EXPECT_EQ(missing, 0u);
  EXPECT_EQ(wrong, 0u);
}

}  // namespace
}  // namespace pl
