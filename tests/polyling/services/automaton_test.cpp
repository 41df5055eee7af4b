#include "services/trie/correction_automaton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../core/temp_file.h"
#include "automaton_writer.h"
#include "core/base/byte_reader.h"
#include "polyling.h"
#include "services/trie/trie_lexicon.h"
#include "trie_writer.h"

namespace pl {
namespace {

// A small automaton: vowels one class, t and d near each other, ph sounds as f, a word-final e is silent.
const char* const kSource = R"(
language 1
class vowel 2
class dental 4
mask vowel
code A vowel
code E vowel
code I vowel
code O vowel
code U vowel
code T dental
code D dental
code F
code P
code H
code K
code S
code R
code N
code C
code V
code M
code B
code L
letters A a
letters E e
letters I i y
letters O o
letters U u
letters T t
letters D d
letters F f
letters P p
letters H h
letters K k q
letters S s
letters R r
letters N n
letters C c
letters V v
letters M m
letters B b
letters L l
rule ph F -
rule se$ . -
rule ce S
first h a e i o u
first k c
pairs K c$ kn
)";

// Appends an input map to a built file: every byte folded as usual, but for the pairs given.
void AddInputMap(std::vector<u8>* bytes, const std::vector<std::pair<u8, u8>>& changed) {
  const auto at = static_cast<u32>(bytes->size());
  for (u32 c = 0; c < 256; ++c) bytes->push_back(static_cast<u8>(c));
  for (const auto& [from, to] : changed) (*bytes)[at + from] = to;
  const auto size = static_cast<u32>(bytes->size());
  for (u32 i = 0; i < 4; ++i) (*bytes)[4 + i] = static_cast<u8>(size >> (8 * i));
  (*bytes)[18] = static_cast<u8>(at);
  (*bytes)[19] = static_cast<u8>(at >> 8);
}

struct Automaton {
  fcahandle* h = nullptr;
  explicit Automaton(const std::string& source = kSource, const std::vector<std::pair<u8, u8>>& inputmap = {}) {
    std::vector<u8> bytes;
    std::string error;
    EXPECT_TRUE(polydict::BuildAutomaton(source, "test", &bytes, &error)) << error;
    if (!inputmap.empty()) AddInputMap(&bytes, inputmap);
    u32 err = 99;
    h = fcaload(bytes.data(), static_cast<u32>(bytes.size()), &err);
    EXPECT_EQ(err, 0u);
  }
  ~Automaton() { fcafree(h); }

  std::string Sound(const std::string& word) {
    fcarewrite(h, Bytes(word.c_str()));
    return Codes(h->rw.sound, fcasoundlength(h, h->rw.current));
  }
  std::string Skeleton(const std::string& word) {
    fcarewrite(h, Bytes(word.c_str()));
    return Codes(h->rw.skeleton, fcaskeletonlength(h, h->rw.current));
  }
  static std::string Codes(const u8* codes, u32 n) {
    std::string s;
    for (u32 i = 0; i < n; ++i) s += std::to_string(codes[i]) + " ";
    return s;
  }
  u32 Letters(const std::string& a, const std::string& b) {
    return fcalettersim(h, Bytes(a.c_str()), Bytes(b.c_str()), static_cast<u32>(a.size()), static_cast<u32>(b.size()));
  }
};

TEST(Automaton, LetterSimilarity) {
  Automaton a;
  ASSERT_NE(a.h, nullptr);
  EXPECT_EQ(a.Letters("house", "house"), 254u);
  EXPECT_EQ(a.Letters("teh", "the"), 213u);
  EXPECT_EQ(a.Letters("recieve", "receive"), 246u);
  EXPECT_EQ(a.Letters("ot", "to"), 170u);
  EXPECT_EQ(a.Letters("abcdef", "uvwxyz"), 0u);
  const std::string longest(63, 'a');
  EXPECT_EQ(a.Letters(longest, longest), 254u);  // past the lengths a fixed table would hold
}

TEST(Automaton, SoundFormsAndSkeletons) {
  Automaton a;
  ASSERT_NE(a.h, nullptr);
  // Codes: A1 E2 I3 O4 U5 T6 D7 F8 P9 H10 K11 S12 R13 N14 C15 V16 M17 B18 L19.
  EXPECT_EQ(a.Sound("phone"), "8 4 14 2 ");  // ph is f
  EXPECT_EQ(a.Sound("fone"), a.Sound("phone"));
  EXPECT_EQ(a.Sound("house"), "10 4 12 ");      // ou is one vowel, the final e of -se is silent
  EXPECT_EQ(a.Skeleton("letter"), "19 6 13 ");  // tt is one code, vowels are not in the skeleton
  EXPECT_EQ(a.Sound("face"), "8 1 12 2 ");      // soft c
  EXPECT_EQ(fcasoundsim(a.h, Bytes("\x08\x04\x0e"), Bytes("\x08\x04\x0e"), 3, 3), 254u);
  const u8 far1[] = {6, 7, 8, 9, 10, 11};
  const u8 far2[] = {12, 13, 14, 15, 16, 17};
  EXPECT_EQ(fcasoundsim(a.h, far1, far2, 6, 6), 0u);
  const u8 near1[] = {10, 4, 12};
  const u8 near2[] = {10, 4, 13};
  const u32 s = fcasoundsim(a.h, near1, near2, 3, 3);
  EXPECT_GE(s, 128u);
  EXPECT_LE(s, 255u);
  std::vector<u8> longest(66, 6);
  EXPECT_EQ(fcasoundsim(a.h, longest.data(), longest.data(), 66, 66), 254u);
}

// The search adds letters one by one and goes back to change them; what a rule rewrote before the
// position that changes must come back.
TEST(Automaton, StepwiseRewritingEqualsAWholeWord) {
  Automaton a;
  ASSERT_NE(a.h, nullptr);
  auto soundAfterSteps = [&](std::initializer_list<std::pair<u32, char>> steps) {
    a.h->rw = fcahandle::Rewrite{};
    u32 last = 0;
    for (const auto& [p, c] : steps) fcastep(a.h, p, static_cast<u8>(c)), last = p;
    return Automaton::Codes(a.h->rw.sound, fcasoundlength(a.h, last));
  };
  const std::string fresh = soundAfterSteps({{1, 'a'}, {2, 'p'}, {3, 'o'}});
  // "aph" sounds a-f; going back to "apo", the p must sound as p again.
  EXPECT_EQ(soundAfterSteps({{1, 'a'}, {2, 'p'}, {3, 'h'}, {3, 'o'}}), fresh);
  EXPECT_EQ(soundAfterSteps({{1, 'a'}, {2, 'p'}, {3, 'h'}, {4, 'e'}, {3, 'o'}}), fresh);
  EXPECT_NE(soundAfterSteps({{1, 'a'}, {2, 'p'}, {3, 'h'}}), soundAfterSteps({{1, 'a'}, {2, 'p'}}));
}

TEST(Automaton, FirstLettersAndPairs) {
  Automaton a;
  ASSERT_NE(a.h, nullptr);
  u32 size = 0;
  const u8* set = fcafirstset(a.h, 'h', &size);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(std::string(Chars(set), size), "aehiou");
  set = fcafirstset(a.h, 'k', &size);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(std::string(Chars(set), size), "ck");
  set = fcafirstset(a.h, 'x', &size);  // x is no letter of the source, but of the alphabet
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(std::string(Chars(set), size), "x");
  EXPECT_EQ(fcafirstset(a.h, '\'', &size), nullptr);
  const u8* pairs = fcapairset(a.h, 11, &size);  // K
  ASSERT_NE(pairs, nullptr);
  EXPECT_EQ(std::string(Chars(pairs), size), "c$kn");
  EXPECT_EQ(fcapairset(a.h, 6, &size), nullptr);  // T has no pairs: any will do
}

TEST(Automaton, RefusedFiles) {
  std::vector<u8> bytes;
  std::string error;
  ASSERT_TRUE(polydict::BuildAutomaton(kSource, "test", &bytes, &error));
  struct Case {
    std::size_t at;
    u8 value;
    u32 err;
  };
  const Case cases[] = {
      {0, 'X', PL_ERR_VERSION},     {22, 0, PL_ERR_LANGUAGE},
      {22, 40, PL_ERR_LANGUAGE},    {29, 'z', PL_ERR_MALFORMED},  // the first letter with rules after the last
      {31, 45, PL_ERR_MALFORMED},                                 // sound codes beyond 39
      {13, 0xFF, PL_ERR_MALFORMED},                               // the code block beyond the file
  };
  for (const auto& c : cases) {
    auto damaged = bytes;
    damaged[c.at] = c.value;
    u32 err = 0;
    EXPECT_EQ(fcaload(damaged.data(), static_cast<u32>(damaged.size()), &err), nullptr) << c.at;
    EXPECT_EQ(err, c.err) << c.at;
  }
  auto mapped = bytes;
  mapped[Le16(&bytes[12]) + 'a'] = 50;  // a letter mapped beyond the highest code
  u32 err = 0;
  EXPECT_EQ(fcaload(mapped.data(), static_cast<u32>(mapped.size()), &err), nullptr);
  EXPECT_EQ(err, PL_ERR_MALFORMED);
  // A declared size smaller than what is there loads the declared size.
  auto longer = bytes;
  longer.resize(bytes.size() + 100, 0);
  fcahandle* h = fcaload(longer.data(), static_cast<u32>(longer.size()), &err);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->size, bytes.size());
  fcafree(h);
  const std::string path = "/tmp/plcorr_refused.fca";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 40);
  EXPECT_EQ(fcaalloc(path.c_str(), 0, &err), nullptr);
  EXPECT_EQ(err, PL_ERR_IO);
  EXPECT_EQ(fcaalloc("/tmp/plcorr_no_such.fca", 0, &err), nullptr);
  EXPECT_EQ(err, PL_ERR_OPEN);
}

TEST(Automaton, SourceErrorsNameTheLine) {
  std::vector<u8> bytes;
  std::string error;
  EXPECT_FALSE(polydict::BuildAutomaton("language 1\ncode A\nletters Q a\n", "bad.src", &bytes, &error));
  EXPECT_EQ(error.rfind("bad.src:3:", 0), 0u) << error;
  EXPECT_FALSE(polydict::BuildAutomaton("language 1\ncode A\nrule a A\n", "short.src", &bytes, &error));
  EXPECT_EQ(error.rfind("short.src:3:", 0), 0u) << error;
}

// Candidates that the search reports, in order, with their scores.
struct Reported {
  std::vector<std::pair<std::string, u32>> items;
  static u32 Sink(const char* text, u32, u32 score, void* self) {
    static_cast<Reported*>(self)->items.emplace_back(text, score);
    return 0;
  }
};

struct Search {
  Automaton automaton;
  pltest::TempFile file;
  hsphandle* trie = nullptr;
  explicit Search(const std::vector<std::string>& words, const std::vector<std::pair<u8, u8>>& inputmap = {})
      : automaton(kSource, inputmap) {
    std::vector<polydict::TrieKey> keys;
    for (const std::string& w : words) keys.emplace_back(w, 1);
    polydict::TrieOptions options;
    options.language = PL_LANG_ENGLISH;
    std::vector<u8> bytes;
    std::string error;
    EXPECT_TRUE(polydict::BuildTrieFromKeys(keys, options, &bytes, nullptr, &error)) << error;
    const std::string path = file.path();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    u32 err = 0;
    trie = hspopen(path.c_str(), 0, 0, automaton.h, &err);
    EXPECT_NE(trie, nullptr);
  }
  ~Search() { hspfree(trie); }
  Reported Run(const char* word) {
    Reported r;
    fcamatch(automaton.h, trie, Reported::Sink, word, &r);
    return r;
  }
};

TEST(Automaton, SearchRanksTheWordItselfOnce) {
  Search s({"house", "horse", "hose", "mouse", "houses", "louse"});
  const Reported r = s.Run("house");
  ASSERT_FALSE(r.items.empty());
  EXPECT_EQ(r.items[0], (std::pair<std::string, u32>{"house", 1662}));
  int seen = 0;
  for (const auto& item : r.items) seen += item.first == "house";
  EXPECT_EQ(seen, 1);
  for (const auto& item : r.items) EXPECT_LE(item.second, 1663u);
}

TEST(Automaton, SwappedVowelsComeFirstInGroupFive) {
  Search s({"receive", "relieve", "recipe", "deceive", "revive"});
  const Reported r = s.Run("recieve");
  ASSERT_FALSE(r.items.empty());
  EXPECT_EQ(r.items[0].first, "receive");
  EXPECT_GE(r.items[0].second, 1280u);
  EXPECT_LE(r.items[0].second, 1407u);
}

TEST(Automaton, OneErrorKindsAndFirstLetters) {
  Search s({"the", "then", "them", "tea"});
  const Reported r = s.Run("teh");
  ASSERT_FALSE(r.items.empty());
  EXPECT_EQ(r.items[0].first, "the");
  // No first-letter entry for a non-letter: nothing is proposed.
  EXPECT_TRUE(s.Run("'the").items.empty());
}

// The trie decoded once, with the rewriting steps kept for its nodes from query to query, is walked as its
// stream is: the same candidates in the same order, also where a walk runs out of moves (every word of up
// to six letters of seven).
TEST(Automaton, DecodedTrieAnswersAsItsStream) {
  std::vector<std::string> words = {"the",   "then", "there",   "these",   "tease",  "rose",    "roses", "horse",
                                    "house", "hose", "receive", "relieve", "recipe", "deceive", "phase"};
  const std::string letters = "aehiost";
  for (std::string w = "a"; w.size() <= 6;) {
    words.push_back(w);
    std::size_t i = w.size();
    while (i > 0 && w[i - 1] == letters.back()) w[--i] = letters[0];
    if (i == 0)
      w.insert(w.begin(), letters[0]);
    else
      w[i - 1] = letters[letters.find(w[i - 1]) + 1];
  }
  Search decoded(words);
  Search stream(words);
  stream.trie->noflat = true;
  for (const char* query : {"teh", "hoose", "recieve", "thes", "aeiou", "haseot", "ssss", "ooaaee", "xyz"}) {
    const Reported a = decoded.Run(query);
    const Reported b = stream.Run(query);
    EXPECT_EQ(a.items, b.items) << query;
  }
  EXPECT_NE(decoded.trie->flat, nullptr);
  EXPECT_EQ(stream.trie->flat, nullptr);
}

// The input map takes the place of the folding for the query of the one-error pass: with e-acute read
// as x (set byte 0x82), hous-e-acute is housx with no error, and house one letter off.
TEST(Automaton, InputMapReplacesTheFoldingOfTheQuery) {
  {
    Search plain({"house", "housx"});
    const Reported r = plain.Run("hous\x82");
    ASSERT_FALSE(r.items.empty());
    EXPECT_EQ(r.items[0].first, "house");
  }
  Search mapped({"house", "housx"}, {{0x82, 'x'}});
  const Reported r = mapped.Run("hous\x82");
  ASSERT_GE(r.items.size(), 2u);
  EXPECT_EQ(r.items[0].first, "housx");
  EXPECT_EQ(r.items[1].first, "house");
}

}  // namespace
}  // namespace pl
