// Hyphenation with patterns that the converter makes: real TeX patterns and small sets that show one
// rule each, and the spelling changes at a break.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../core/temp_file.h"
#include "hyphenation_writer.h"
#include "polyling.h"
#include "services/hyphenation/hyphenation.h"
#include "text_in.h"

namespace {

using pl::testing::In;
using Bytes = std::vector<std::uint8_t>;

// The tests that read these files skip themselves when a file is absent, so a machine without
// groff still passes.
const std::string kTmac = "/usr/share/groff/current/tmac/";

bool Exists(const std::string& path) {
  return std::ifstream(path).good();
}

// TeX source files, as opposed to patterns written out.
struct Sources {
  // Wrapped in a type of its own because the first constructor of Patterns also takes a vector of
  // strings followed by ints; the type tells paths from patterns.
  std::vector<std::string> paths;
};

// Patterns converted and opened; the file lives as long as the object.
class Patterns {
 public:
  // Each string is one pattern in TeX notation, such as "a1b". EXPECT is used here and in Open
  // because ASSERT's bare return is not allowed in a constructor; a failed step is reported and
  // the code runs on.
  Patterns(const std::vector<std::string>& patterns, int language, int rightmin = 2, int version = 0,
           const polydict::HyphenationOptions& extra = {}) {
    // Must come before Open, which starts from rules_ and then sets language, rightmin and version
    // from its arguments. Those three in `extra` therefore have no effect, while the others, such
    // as the word list, stay.
    rules_ = extra;
    std::vector<polydict::TexPattern> parsed;
    for (const std::string& p : patterns) {
      polydict::TexPattern t;
      std::string why;
      EXPECT_TRUE(polydict::ParsePattern(p, language, &t, &why)) << p << " " << why;
      parsed.push_back(t);
    }
    Open(parsed, {}, language, rightmin, version);
  }
  Patterns(const Sources& sources, int rightmin, int version = 0) {
    polydict::HyphenationOptions options;
    options.language = PL_LANG_ENGLISH;
    options.rightmin = rightmin;
    std::vector<polydict::TexPattern> patterns;
    std::vector<polydict::TexException> exceptions;
    polydict::HyphenationReport report;
    std::string error;
    EXPECT_TRUE(polydict::ReadTexSources(sources.paths, options, &patterns, &exceptions, &report, &error)) << error;
    Open(patterns, exceptions, PL_LANG_ENGLISH, rightmin, version);
  }
  // The body runs before the members are destroyed, so the handle is released while its file still
  // exists. The unique_ptr member rules out copies, and the declared destructor suppresses the
  // implicit move, so no second object can free the same handle.
  ~Patterns() { sahyfree(handle); }

  void Open(const std::vector<polydict::TexPattern>& patterns, const std::vector<polydict::TexException>& exceptions,
            int language, int rightmin, int version) {
    polydict::HyphenationOptions options = rules_;
    options.language = language;
    options.rightmin = rightmin;
    options.version = version;
    polydict::HyphenationReport report;
    std::string error;
    EXPECT_TRUE(polydict::BuildHyphenation(patterns, exceptions, options, &bytes, &report, &error)) << error;
    file = std::make_unique<pltest::TempFile>(bytes);
    std::uint32_t err = 0;
    handle = sahyalloc(file->path(), 0, &err);
    EXPECT_NE(handle, nullptr) << err;
  }

  // Kept after the file is written so that a test can look at the built image itself, as the
  // version test does with its first byte.
  Bytes bytes;
  std::unique_ptr<pltest::TempFile> file;
  sahyhandle* handle = nullptr;

 private:
  polydict::HyphenationOptions rules_;
};

// One vector byte for each byte of the word, with no room for a terminator. The 0xEE filler makes
// a position that sahycalc leaves unwritten show up in a comparison, since it differs from the
// expected values.
Bytes Calc(sahyhandle* h, const std::string& word, int* count = nullptr) {
  Bytes v(word.size(), 0xEE);
  const int n = sahycalc(word.c_str(), v.data(), h);
  if (count) *count = n;
  return v;
}

// The word with a hyphen after each break.
std::string Shown(sahyhandle* h, const std::string& word) {
  const Bytes v = Calc(h, word);
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    out += word[i];
    // The low four bits hold the level of a break and the high four a spelling code, so only the
    // low ones are tested: 0xF0 is a code without a break. A break at a written hyphen adds no
    // second one, so "ab-cd" stays "ab-cd" although its count is 1.
    if (i + 1 < word.size() && (v[i] & 0x0F) && word[i] != '-') out += '-';
  }
  return out;
}

TEST(Hyphenation, UsPatternsWithNarrowMargins) {
  if (!Exists(kTmac + "hyphen.us")) GTEST_SKIP() << "groff-base is not installed";
  Patterns en(Sources{{kTmac + "hyphen.us"}}, 2);
  int count = 0;
  const Bytes v = Calc(en.handle, "hyphenation", &count);
  EXPECT_EQ(count, 2);
  // An entry belongs to the character that the break follows: index 1 is the y and index 5 the n,
  // giving hy-phen-ation.
  EXPECT_EQ(v[1], 4);
  EXPECT_EQ(v[5], 4);
  EXPECT_EQ(Shown(en.handle, "concatenation"), "con-cate-na-tion");
  // The last break leaves two letters, which rightmin 2 allows. The next test asks for three and
  // gets com-puter.
  EXPECT_EQ(Shown(en.handle, "computer"), "com-put-er");
}

TEST(Hyphenation, UsPatternsWithExceptionsAndTexMargins) {
  if (!Exists(kTmac + "hyphenex.us")) GTEST_SKIP() << "groff-base is not installed";
  // The same sources are written as format versions 7 and 8, and the version 7 file is opened a
  // second time through sahyopen. All three handles must give identical vectors, so a change to
  // one format or one way of opening shows up here.
  Patterns v7(Sources{{kTmac + "hyphen.us", kTmac + "hyphenex.us"}}, 3, 7);
  Patterns v8(Sources{{kTmac + "hyphen.us", kTmac + "hyphenex.us"}}, 3, 8);
  std::uint32_t err = 0;
  sahyhandle* paging = pl::sahyopen(v7.file->path(), 0, &err);
  ASSERT_NE(paging, nullptr);
  struct Case {
    const char* word;
    const char* shown;
    int count;
  };
  const Case cases[] = {
      {"table", "ta-ble", 1},          {"project", "project", 0},
      {"present", "present", 0},       {"self-hyphenation", "self-hy-phen-a-tion", 4},
      {"ab-cd", "ab-cd", 1},           {"Hyphenation", "hy-phen-a-tion", 3},
      {"associate", "as-so-ciate", 2}, {"computer", "com-puter", 1},
  };
  for (const Case& c : cases) {
    int count = 0;
    const Bytes vector = Calc(v7.handle, c.word, &count);
    std::string shown = Shown(v7.handle, c.word);
    // Shown keeps the capitals of its input, while the table is in lower case.
    std::transform(shown.begin(), shown.end(), shown.begin(), [](char ch) { return std::tolower(ch); });
    EXPECT_EQ(shown, c.shown) << c.word;
    EXPECT_EQ(count, c.count) << c.word;
    EXPECT_EQ(Calc(v8.handle, c.word), vector) << c.word;
    EXPECT_EQ(Calc(paging, c.word), vector) << c.word;
  }
  const Bytes self = Calc(v7.handle, "self-hyphenation");
  // Code 7 in the high half marks the written hyphen and level 4 in the low half the break. The
  // part after it is judged as a word of its own: breaks at 6, 10 and 11 make the count 4 together
  // with this one.
  EXPECT_EQ(self[4], 0x74);
  EXPECT_EQ(self[6], 4);
  EXPECT_EQ(self[10], 4);
  EXPECT_EQ(v8.bytes[0], 8);
  // The file behind this handle belongs to v7, which is destroyed only at the end of the test,
  // after this call.
  sahyfree(paging);
}

// TeX's algorithm, written here from its description and nothing of the converter: the patterns and
// exceptions of the sources, levels by maximum, odd levels break, margins 2 and 3.
class TexHyphenator {
 public:
  explicit TexHyphenator(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
      std::ifstream in(path);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      Read(text);
    }
  }
  // Breaks after letter j (1-based).
  std::set<int> Breaks(const std::string& word) const {
    const int n = static_cast<int>(word.size());
    std::set<int> out;
    const auto e = exceptions_.find(word);
    if (e != exceptions_.end()) {
      for (const int j : e->second)
        if (j >= 2 && j <= n - 3) out.insert(j);
      return out;
    }
    // The dots let a pattern that is tied to the beginning or end of a word match only there.
    const std::string s = "." + word + ".";
    // A pattern of l letters has l + 1 levels, so a match at the very end writes to index
    // s.size(); hence the extra element.
    std::vector<int> h(s.size() + 1, 0);
    for (std::size_t i = 0; i < s.size(); ++i) {
      for (std::size_t l = 1; i + l <= s.size(); ++l) {
        const auto it = patterns_.find(s.substr(i, l));
        // Goes on to longer pieces, since this map holds whole patterns only: a missing short
        // piece says nothing about a longer one.
        if (it == patterns_.end()) continue;
        for (std::size_t k = 0; k < it->second.size(); ++k) h[i + k] = std::max(h[i + k], it->second[k]);
      }
    }
    // With the leading dot, letter j is s[j] and the gap after it is h[j + 1]. For "abcde" and the
    // pattern b1c, the match starts at i = 2 and its levels 0, 1, 0 put 1 into h[3]; so j = 2
    // breaks, the only place the margins leave in five letters.
    for (int j = 2; j <= n - 3; ++j)
      if (h[j + 1] % 2) out.insert(j);
    return out;
  }

 private:
  void Read(std::string text) {
    std::string clean;
    // Comments are cut line by line, before the groups are searched, so a brace inside a comment
    // cannot end a group. The added space keeps the last token of a line apart from the first of
    // the next.
    for (std::istringstream lines(text); std::getline(lines, text);) clean += text.substr(0, text.find('%')) + " ";
    for (const char* group : {"\\patterns{", "\\hyphenation{"}) {
      const std::size_t start = clean.find(group);
      if (start == std::string::npos) continue;
      const std::size_t end = clean.find('}', start);
      std::istringstream tokens(clean.substr(start + std::strlen(group), end - start - std::strlen(group)));
      for (std::string token; tokens >> token;) {
        if (group[1] == 'p') {
          std::string letters;
          // There is one level more than letters, for the gaps before, between and after them. A
          // digit sets the gap reached so far: "hy3ph" gives the letters hyph and the levels 0, 0,
          // 3, 0, 0.
          std::vector<int> levels(1, 0);
          for (const char c : token) {
            if (std::isdigit(static_cast<unsigned char>(c))) {
              levels.back() = c - '0';
            } else {
              letters += c;
              levels.push_back(0);
            }
          }
          patterns_[letters] = levels;
        } else {
          std::string word;
          std::vector<int> breaks;
          for (const char c : token) {
            if (c == '-')
              breaks.push_back(static_cast<int>(word.size()));
            else
              word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          }
          // "ta-ble" is stored as table with {2}. A word listed without a hyphen gets an empty
          // list, which forbids every break in it.
          exceptions_[word] = breaks;
        }
      }
    }
  }

  std::map<std::string, std::vector<int>> patterns_;
  std::map<std::string, std::vector<int>> exceptions_;
};

TEST(Hyphenation, EnglishEqualsTexOnEveryPlainWordOfTheWordList) {
  const std::string list = "/usr/share/dict/american-english";
  if (!Exists(kTmac + "hyphenex.us") || !Exists(list)) GTEST_SKIP() << "groff-base or wamerican missing";
  const std::vector<std::string> sources = {kTmac + "hyphen.us", kTmac + "hyphenex.us"};
  Patterns en(Sources{sources}, 3);
  const TexHyphenator tex(sources);
  std::ifstream in(list);
  std::size_t words = 0;
  std::size_t differences = 0;
  for (std::string word; std::getline(in, word);) {
    // Margins of 2 and 3 leave no break in fewer than five letters. Entries with an apostrophe or
    // an accented letter are left out, so one byte is one letter on both sides.
    if (word.size() < 5 || !std::all_of(word.begin(), word.end(), [](char c) { return std::isalpha(c & 0xFF); }))
      continue;
    std::string lower = word;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return std::tolower(c); });
    // The converter's side gets the word as written, capitals included, while the reference gets
    // the lower-case copy; the case folding of sahycalc is thus tested too.
    const Bytes v = Calc(en.handle, word);
    std::set<int> got;
    for (std::size_t i = 0; i + 1 < word.size(); ++i)
      if (v[i]) got.insert(static_cast<int>(i) + 1);
    ++words;
    // Every difference is counted, but only the first ten are printed.
    if (got != tex.Breaks(lower) && ++differences <= 10) ADD_FAILURE() << word << " differs from TeX";
  }
  // Guards against a list that is empty or wholly filtered out, with which the comparison would
  // pass without testing anything.
  EXPECT_GT(words, 50000u);
  EXPECT_EQ(differences, 0u) << "of " << words << " words";
}

TEST(Hyphenation, SegmentsHyphensAndEndsOfWords) {
  const std::vector<std::string> chain = {"a1b", "b1c", "c1d", "d1e", "e1f", "f1g", "g1h"};
  Patterns en(chain, PL_LANG_ENGLISH);
  int count = 0;
  // The chain allows a break after each letter from a to g. The margins of two take away those
  // after a and g, leaving five.
  EXPECT_EQ(Calc(en.handle, "abcdefgh", &count), (Bytes{0, 4, 4, 4, 4, 4, 0, 0}));
  EXPECT_EQ(count, 5);
  // The short segment is masked, no pattern breaks beside the hyphen, the hyphen itself breaks.
  EXPECT_EQ(Calc(en.handle, "ab-cdefgh", &count), (Bytes{0, 0, 0x74, 0, 4, 4, 4, 0, 0}));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(Calc(en.handle, "ab-cd", &count), (Bytes{0, 0, 0x74, 0, 0}));
  EXPECT_EQ(count, 1);
  // A final dot: no break before the last letter nor before the dot.
  EXPECT_EQ(Calc(en.handle, "abcdefgh.", &count), (Bytes{0, 4, 4, 4, 4, 4, 0, 0, 0}));
  // A character the patterns cannot judge masks its segment.
  EXPECT_EQ(Calc(en.handle, "abcd3efgh", &count), Bytes(9, 0));
  EXPECT_EQ(Calc(en.handle, ".", &count), Bytes{0});
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Calc(en.handle, "", &count), Bytes{});
  EXPECT_EQ(count, 0);
  const std::string long64(64, 'a');
  // A word of 64 bytes is refused with the count 0, and the filler must still be there: the
  // caller's vector is not touched.
  Bytes untouched(64, 0xEE);
  EXPECT_EQ(sahycalc(long64.c_str(), untouched.data(), en.handle), 0);
  EXPECT_EQ(untouched, Bytes(64, 0xEE));

  Patterns pl(chain, PL_LANG_POLISH);
  // In Polish the break lies on the letter before the hyphen, index 3. Capitals before the hyphen
  // suppress it, whatever follows.
  EXPECT_EQ(Calc(pl.handle, "abcd-efgh")[3], 4);
  EXPECT_EQ(Calc(pl.handle, "ABCD-efgh")[3], 0);
  EXPECT_EQ(Calc(pl.handle, "ABCD-EFGH")[3], 0);
}

TEST(Hyphenation, LanguageRules) {
  // German: ck breaks as k-k.
  Patterns de(std::vector<std::string>{"c1k"}, PL_LANG_GERMAN);
  const Bytes zucker = Calc(de.handle, "Zucker");
  EXPECT_EQ(zucker[2], 0x14);
  char left[16];
  char right[16];
  EXPECT_EQ(sahycut("Zucker", zucker.data(), zucker.data() + 2, left, right), 1);
  EXPECT_STREQ(left, "Zuk");
  EXPECT_STREQ(right, "ker");
  char joined[32];
  // The halves alone do not tell that the k was a c, so the code that sahycut returned has to be
  // passed on.
  pl::sahyjoin(left, right, joined, 1);
  EXPECT_STREQ(joined, "Zucker");

  // French: no break after a listed prefix; a word equal to one has no byte before its ending.
  Patterns fr(std::vector<std::string>{"n1s", "n1c"}, 3);
  int count = 0;
  EXPECT_EQ(Calc(fr.handle, "consonne", &count)[2], 0);
  // Allocated at exactly the word's length, so that a memory checker can report an access on
  // either side of the vector. "cons" is itself a listed beginning and ending, which puts the
  // position before its ending at index -1.
  std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[4]);
  EXPECT_EQ(sahycalc("cons", exact.get(), fr.handle), 0);
  Patterns pt(std::vector<std::string>{"c1u"}, 11);
  std::unique_ptr<std::uint8_t[]> two(new std::uint8_t[2]);
  EXPECT_EQ(sahycalc("cu", two.get(), pt.handle), 0);

  // Swedish: a listed word whose doubled letter is written once before a break gets it back.
  polydict::HyphenationOptions swedish;
  swedish.wordlist = {{"tullista", {2}}, {"Zebra", {2}}};
  Patterns sv(std::vector<std::string>{"l1l", "b1r"}, 7, 2, 0, swedish);
  const Bytes tullista = Calc(sv.handle, "tullista");
  // The two l's at indexes 2 and 3 stand for three. Code 2 makes sahycut write one again on the
  // left, while the right half begins with the second l as it stands.
  EXPECT_EQ(tullista[2], 0x24);
  EXPECT_EQ(sahycut("tullista", tullista.data(), tullista.data() + 2, left, right), 2);
  EXPECT_STREQ(left, "tull");
  EXPECT_STREQ(right, "lista");
  // Without a doubled letter the list is not asked.
  EXPECT_EQ(Calc(sv.handle, "zebran")[2], 4);

  // Hungarian: a long double consonant carries its code even without a break, and counts.
  Patterns hu(std::vector<std::string>{"x1y"}, 28);
  const Bytes loccsan = Calc(hu.handle, "loccsan", &count);
  // Code 15 with level 0: no break is allowed here, yet the entry counts. The returned count may
  // therefore exceed the number of places where the low half is set.
  EXPECT_EQ(loccsan[2], 0xF0);
  EXPECT_EQ(count, 1);

  // Catalan: the middle dot breaks after itself.
  Patterns ca(std::vector<std::string>{"x1y"}, 17);
  const std::string collecio = In(17, u"col·lecció");
  // In yields one byte for each character here, so index 3 is the dot itself; the entry is code 8
  // with level 4.
  EXPECT_EQ(Calc(ca.handle, collecio)[3], 0x84);
}

TEST(Hyphenation, SpellingChangesAtTheBreakAndBack) {
  struct Case {
    int language;
    std::u16string word;
    int after;  // index of the character the break follows
    int code;
    std::u16string left;
    std::u16string right;
    bool joins;  // sahyjoin gives the word back
  };
  const Case cases[] = {
      {7, u"tullista", 2, 2, u"tull", u"lista", true},   {28, u"loccsan", 2, 15, u"locs", u"csan", true},
      {10, u"cafeetje", 4, 11, u"café", u"tje", true},   {2, u"Zucker", 2, 1, u"Zuk", u"ker", true},
      {1, u"well-known", 4, 7, u"well", u"known", true}, {17, u"col·lecció", 3, 8, u"col", u"lecció", true},
      {10, u"ideeën", 3, 3, u"ideee", u"en", true},      {10, u"zeeën", 2, 4, u"zee", u"en", true},
      {10, u"naïef", 1, 9, u"na", u"ief", true},         {10, u"auto's", 3, 14, u"auto", u"s", true},
      {10, u"Tante", 2, 5, u"Tar", u"te", false},        {10, u"bollen", 2, 6, u"bo", u"len", false},
      {10, u"stratje", 2, 12, u"stt", u"atje", false},   {10, u"abcd", 1, 13, u"abc", u"cd", false},
  };
  for (const Case& c : cases) {
    const std::string word = In(c.language, c.word);
    Bytes vector(word.size(), 0);
    // The vector is made by hand, so sahycut is tested without any patterns. Code 14 for "auto's"
    // gives 0xE4, for example: 14 in the high half, level 4 in the low.
    vector[c.after] = static_cast<std::uint8_t>(c.code << 4 | 4);
    char left[80];
    char right[80];
    EXPECT_EQ(sahycut(word.c_str(), vector.data(), vector.data() + c.after, left, right), c.code);
    EXPECT_EQ(std::string(left), In(c.language, c.left)) << c.code;
    EXPECT_EQ(std::string(right), In(c.language, c.right)) << c.code;
    if (!c.joins) continue;
    char joined[160];
    // What the cut removed comes back from the code alone: "well" and "known" with code 7 give
    // "well-known" again.
    pl::sahyjoin(left, right, joined, c.code);
    EXPECT_EQ(std::string(joined), word) << c.code;
  }
}

TEST(Hyphenation, MarksAddTheCodesToStoredBreaks) {
  // The pattern matches nothing in the words below, so the codes can only come from the marking.
  // An entry with a break but no spelling change, like index 4 of "Zucker", keeps its plain level.
  Patterns de(std::vector<std::string>{"x1y"}, PL_LANG_GERMAN);
  Bytes v = {0, 0, 4, 0, 4, 0};
  pl::sahymark(v.data(), "Zucker", de.handle);
  EXPECT_EQ(v, (Bytes{0, 0, 0x14, 0, 4, 0}));
  Bytes hyphen = {0, 0, 0, 0, 4, 0, 0, 0, 0, 0};
  pl::sahymark(hyphen.data(), "well-known", de.handle);
  EXPECT_EQ(hyphen[4], 0x74);
}

}  // namespace

namespace {

TEST(Hyphenation, CompoundsBreakPreferablyAtTheirJoints) {
  Patterns en(std::vector<std::string>{"a1b", "b1c", "c1d", "d1e", "e1f", "f1g", "g1h"}, PL_LANG_ENGLISH);
  struct Case {
    const char* word;
    std::vector<std::uint8_t> marks;
    Bytes vector;
  };
  // A mark of 1 stands at the first letter of a part. In the first case the joint after d gets 5
  // and breaks inside the parts 6, with the margins applied to each part: of abcd only the break
  // after b remains. In the second the joint is the hyphen, 0x75. In the third the letter marked 5
  // stays with the part before it, so the joint moves from index 3 to index 4.
  const Case cases[] = {
      {"abcdefgh", {1, 0, 0, 0, 1, 0, 0, 0}, {0, 6, 0, 5, 0, 6, 0, 0}},
      {"abcd-efgh", {1, 0, 0, 0, 3, 0, 0, 0, 0}, {0, 6, 0, 0, 0x75, 0, 6, 0, 0}},
      {"abcdefgh", {1, 0, 0, 0, 5, 1, 0, 0}, {0, 6, 0, 0, 5, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Bytes v(std::strlen(c.word), 0xEE);
    const int count = pl::cpdhycal(c.word, c.marks.data(), v.data(), en.handle);
    EXPECT_EQ(v, c.vector) << c.word;
    // The count must equal the number of nonzero entries. The last one is left out because no
    // break can follow the final letter.
    EXPECT_EQ(count, static_cast<int>(
                         std::count_if(c.vector.begin(), c.vector.end() - 1, [](std::uint8_t b) { return b != 0; })));
  }
}

}  // namespace
