// The text parser token by token, and the word-number tables.
#include "core/parser/text_parser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/byte_reader.h"
#include "core/wordlists/word_numbers.h"

namespace {

using namespace pl;

// Feeds tokens one at a time to the text parser and checks how each is split and which checks it
// fires, then tests the word-number table in both directions. The context must be initialised
// before checks are enabled, as initialising leaves them off. It also carries sentence state and
// counts from token to token, so tests about sentences keep one Parser, while those about
// splitting and kinds make a new one for each token.
struct Parser {
  explicit Parser(i32 language = PL_LANG_ENGLISH, u32 checks = 0) {
    parseinit(language, &ctx);
    // Enables the checks bit by bit, up to and including kCheckStatistics; a higher bit in checks
    // would be ignored.
    for (u32 bit = 1; bit <= kCheckStatistics; bit <<= 1)
      if (checks & bit) parseopton(bit, nullptr, &ctx);
  }
  u32 Token(const std::string& text) {
    parsetoken(text.c_str(), &ctx);
    return ctx.fired;
  }
  parsectx ctx;
};

TEST(TextParser, SplitsAndClassifies) {
  struct Case {
    const char* token;
    const char* core;
    const char* leading;
    const char* trailing;
    u32 kind;
  };
  // One dot stays with a word of letters, as in "etc.", but two or more become trailing text, and
  // digits give up even one.
  const Case cases[] = {
      {"(word),", "word", "(", "),", kTokenLetters}, {"etc.", "etc.", "", "", kTokenLetters},
      {"wait...", "wait", "", "...", kTokenLetters}, {"end..", "end", "", "..", kTokenLetters},
      {"21st", "21st", "", "", kTokenMixed},         {"1999.", "1999", "", ".", kTokenDigits},
      {"--!?", "--!?", "", "", kTokenNoWord},        {"\"Hello!\"", "Hello", "\"", "!\"", kTokenLetters},
  };
  for (const Case& c : cases) {
    Parser p;
    p.Token(c.token);
    const parsetoken_rec& t = p.ctx.cur;
    EXPECT_STREQ(parsecore(&p.ctx), c.core) << c.token;
    // leading and trailing are offsets into text, and 0 means there is none, so 0 must not be read
    // as a position.
    EXPECT_STREQ(t.leading ? Chars(t.text + t.leading) : "", c.leading) << c.token;
    EXPECT_STREQ(t.trailing ? Chars(t.text + t.trailing) : "", c.trailing) << c.token;
    EXPECT_EQ(t.kind, c.kind) << c.token;
  }
}

TEST(TextParser, ChecksByKind) {
  const u32 all = kCheckWord | kCheckNoWord | kCheckLetters | kCheckSingleLetter | kCheckCapitals | kCheckRoman |
                  kCheckMixed | kCheckNumberForm | kCheckDigits;
  struct Case {
    const char* token;
    u32 fired;
  };
  const Case cases[] = {
      {"!!", kCheckNoWord},
      {"word", kCheckWord | kCheckLetters},
      {"a", kCheckWord | kCheckLetters | kCheckSingleLetter},
      {"b.", kCheckWord | kCheckLetters | kCheckSingleLetter},
      {"NATO", kCheckWord | kCheckLetters | kCheckCapitals},
      {"xiv", kCheckWord | kCheckLetters | kCheckRoman},
      {"21st", kCheckWord | kCheckMixed | kCheckNumberForm},
      {"a1b2", kCheckWord | kCheckMixed},
      {"2024", kCheckWord | kCheckDigits},
  };
  for (const Case& c : cases) {
    Parser p(PL_LANG_ENGLISH, all);
    EXPECT_EQ(p.Token(c.token), c.fired) << c.token;
  }
  Parser off;
  EXPECT_EQ(off.Token("word"), 0u);  // nothing is enabled after parseinit
}

TEST(TextParser, ClientClasses) {
  Parser p;
  // Characters of class 1 are taken out of the word, so "wo*rd" is read as "word"; once the class
  // is off, the star stays.
  parseopton(kCheckClass1, "*", &p.ctx);
  parseopton(kCheckClass8, "@", &p.ctx);
  EXPECT_EQ(p.Token("wo*rd"), kCheckClass1);
  EXPECT_STREQ(parsecore(&p.ctx), "word");
  EXPECT_EQ(p.Token("me@home"), kCheckClass8);
  EXPECT_EQ(p.ctx.cur.kind, kTokenClassed);
  parseoptoff(kCheckClass1, &p.ctx);
  p.Token("wo*rd");
  EXPECT_STREQ(parsecore(&p.ctx), "wo*rd");
  const u16 at[] = {'#', 0x2603, 0};  // a snowman has no place in the set: nothing changes
  parseoptonuni(kCheckClass4, at, &p.ctx);
  EXPECT_EQ(p.Token("a#b"), 0u);
}

TEST(TextParser, SentenceEnds) {
  Parser p(PL_LANG_ENGLISH, kCheckSentenceStart | kCheckLowerAtStart | kCheckRepeated);
  EXPECT_EQ(p.Token("The"), kCheckSentenceStart);  // the text starts a sentence
  EXPECT_EQ(p.Token("end."), 0u);
  EXPECT_EQ(p.Token("then"), kCheckSentenceStart | kCheckLowerAtStart);
  EXPECT_EQ(p.Token("etc.,"), 0u);
  EXPECT_EQ(p.Token("more"), 0u);  // a comma after the dot ends no sentence
  EXPECT_EQ(p.Token("really?"), 0u);
  EXPECT_EQ(p.Token("yes"), kCheckSentenceStart | kCheckLowerAtStart);
  EXPECT_EQ(p.Token("yes."), kCheckRepeated);
  Parser greek(PL_LANG_GREEK, kCheckSentenceStart);
  greek.Token("x");
  // The semicolon is the Greek question mark. The first token uses up the sentence start of the
  // text, so the one at z comes from this mark.
  greek.Token("y;");
  EXPECT_EQ(greek.Token("z"), kCheckSentenceStart);
}

TEST(TextParser, Statistics) {
  Parser p(PL_LANG_ENGLISH, kCheckStatistics);
  u32 fired = 0;
  for (int s = 0; s < 4; ++s) {
    for (int w = 0; w < 29; ++w) fired |= p.Token("word");
    fired |= p.Token("end.");
  }
  EXPECT_EQ(fired, 0u);  // 120 words, but only four sentences
  // Four rounds of 29 words and "end." make 120 words. This token is word 121 and opens the fifth
  // sentence, which is counted at its start, so the check fires now.
  EXPECT_EQ(p.Token("again"), kCheckStatistics);
  EXPECT_EQ(p.ctx.sentences, 5u);
  EXPECT_EQ(p.ctx.words, 121u);
  Parser few(PL_LANG_ENGLISH, kCheckStatistics);
  for (int s = 0; s < 10; ++s) EXPECT_EQ(few.Token("short."), 0u);  // many sentences, few words
}

TEST(TextParser, TokensThatDoNotFitStayIncomplete) {
  Parser p(PL_LANG_ENGLISH, kCheckWord | kCheckNoWord);
  const std::string cases[] = {
      std::string(300, 'a'),
      std::string(200, '(') + "word" + std::string(200, ')'),
      "word" + std::string(300, '!'),
      std::string(300, '!'),
  };
  // A token too long in its word or in the marks around it fires nothing, not even kCheckNoWord,
  // and its kind stays 0.
  for (const std::string& c : cases) {
    EXPECT_EQ(p.Token(c), 0u) << c.size();
    EXPECT_EQ(p.ctx.cur.kind, 0u);
  }
  std::vector<u16> wide(5000, 'a');
  wide.push_back(0);
  parsetokenuni(wide.data(), &p.ctx);
  EXPECT_EQ(p.ctx.fired, 0u);
  const u16 word[] = {'w', 0xE9, 0};
  parsetokenuni(word, &p.ctx);
  EXPECT_EQ(p.ctx.fired, kCheckWord);
}

// A table of "", "a", "i", "an", "at", "to", "the".
std::vector<u8> Table() {
  const u32 m = 3;
  const u32 counts[] = {1, 3, 6, 7};
  const std::string text =
      "ai"
      "anatto"
      "the";
  const u32 offsets[] = {0, 2, 8, 11};
  std::vector<u8> b(4 * (2 * m + 3));
  PutLe32(b.data(), m);
  for (u32 k = 0; k <= m; ++k) {
    PutLe32(b.data() + 4 * (1 + k), counts[k]);
    PutLe32(b.data() + 4 * (2 + m + k), offsets[k]);
  }
  b.insert(b.end(), text.begin(), text.end());
  return b;
}

TEST(WordNumbers, BothWays) {
  const std::vector<u8> t = Table();
  const std::pair<const char*, u16> words[] = {{"", 1}, {"a", 2}, {"i", 3}, {"an", 4}, {"to", 6}, {"the", 7}};
  char out[8];
  for (const auto& [w, n] : words) {
    EXPECT_EQ(genw2nac(w, t.data()), n) << w;
    EXPECT_STREQ(genn2wac(out, n, t.data()), w);
  }
  for (const char* absent : {"b", "ax", "tha", "them", "zzzzzz"}) EXPECT_EQ(genw2nac(absent, t.data()), 0) << absent;
  // Numbers run from 1 to 7. Outside them the result is empty, the same text as for number 1, the
  // empty word.
  EXPECT_STREQ(genn2wac(out, 0, t.data()), "");
  EXPECT_STREQ(genn2wac(out, 8, t.data()), "");
}

}  // namespace
