// The text check around the word checks: spans and offsets, the repeated word, particles after other atoms,
// and what the user does with an error (ignore, accept, substitute).
#include <gtest/gtest.h>

#include "spell/text_check.h"
#include "spell_fixture.h"

namespace spell_test {
namespace {

const HGSpResult* Result(const Checker& c) {
  return HGSpGetResult(c.ctx());
}

TEST(TextCheck, RepeatedWordCoversBothWords) {
  Checker c;
  ASSERT_NE(c.Check("학교 학교"_ks, 100), nullptr);
  EXPECT_EQ(c.Proposals(), std::vector<std::string>{S("학교"_jaso)});
  EXPECT_EQ(c.Codes(), std::vector<int32_t>{13});
  EXPECT_EQ(HGSpResultOffset(Result(c)), 100);
  EXPECT_EQ(HGSpResultLength(Result(c)), 9);
  EXPECT_TRUE(c.IsValid("학교  학교"_ks));  // two spaces: no repetition
}

TEST(TextCheck, ErrorSpanIsAbsolute) {
  Checker c;
  ASSERT_NE(c.Check("학교에 학꾜"_ks, 40), nullptr);
  EXPECT_EQ(HGSpResultOffset(Result(c)), 47);
  EXPECT_EQ(HGSpResultLength(Result(c)), 4);
  EXPECT_EQ(HGSpResultErrorFlag(Result(c)), 1);
}

TEST(TextCheck, RefusedArgumentsLeaveTheResult) {
  Checker c;
  ASSERT_NE(c.Check("학꾜"_ks), nullptr);
  EXPECT_EQ(HGSpCheckText(c.ctx(), nullptr, 0, 1), nullptr);
  EXPECT_EQ(HGSpCheckText(c.ctx(), ""_ks, 0, 1), nullptr);
  EXPECT_EQ(HGSpCheckText(c.ctx(), "학교"_ks, -1, 1), nullptr);
  EXPECT_EQ(HGSpResultErrorFlag(Result(c)), 1);
  EXPECT_EQ(HGSpResultLength(Result(c)), 4);
}

TEST(TextCheck, ParticleFormAfterOtherAtoms) {
  Checker c;
  struct Case {
    const HGByte* text;
    std::string proposal;
    int32_t start, length;
  };
  const Case cases[] = {
      {"3를"_ks, S("3을"_jaso), 0, 3},   {"2을"_ks, S("2를"_jaso), 0, 3}, {"1으로"_ks, S("1로"_jaso), 0, 5},
      {"50%을"_ks, S("%를"_jaso), 2, 3}, {"사과(沙果)을"_ks, "", 0, 12},
  };
  for (const Case& k : cases) {
    const std::vector<std::string> proposals = c.Spell(k.text);
    if (k.proposal.empty()) {
      ASSERT_EQ(proposals.size(), 1u) << k.text;
      // The proposal repeats the whole text from the word before the parenthesis.
      EXPECT_EQ(proposals[0].substr(0, 5), S("사과"_jaso)) << k.text;
      EXPECT_EQ(proposals[0].substr(proposals[0].size() - 3), S("를"_jaso)) << k.text;
    } else {
      EXPECT_EQ(proposals, std::vector<std::string>{k.proposal}) << k.text;
    }
    EXPECT_EQ(c.Codes(), std::vector<int32_t>{9}) << k.text;
    EXPECT_EQ(HGSpResultOffset(Result(c)), k.start) << k.text;
    EXPECT_EQ(HGSpResultLength(Result(c)), k.length) << k.text;
  }
  EXPECT_TRUE(c.IsValid("3을"_ks));
}

TEST(TextCheck, ParticlesThatDigitsSkipAndNonStandardParticles) {
  Lexicon lex = CommonLexicon();
  // 10여 (about ten) and 10건 (ten cases). 여 and 건 are also the vowel forms of particles whose consonant forms
  // are 이여 (vocative) and 이건 (밥이건 빵이건), and 10 is read 십: only the digit skip keeps 10여 and 10건 from
  // being told to become 10이여 and 10이건.
  lex.bound.push_back({"여"_jaso, 0x4C});
  lex.bound.push_back({"이여"_jaso, 0x2C});
  lex.bound.push_back({"건"_jaso, 0x4C});
  lex.bound.push_back({"이건"_jaso, 0x2C});
  lex.bound.push_back({"을랑"_jaso, 0x2C, 0x01});  // a non-standard form of 을
  lex.subst.push_back({"을랑"_jaso, "을"_jaso, 12, 12, {1, 2, 77, 0}});
  Checker c(lex);
  EXPECT_TRUE(c.IsValid("10여"_ks));
  EXPECT_TRUE(c.IsValid("10건"_ks));
  EXPECT_EQ(c.Spell("3을랑"_ks), std::vector<std::string>{S("3을"_jaso)});
  EXPECT_EQ(c.Codes(), std::vector<int32_t>{4});
  const HGSpSuggestion* s = HGSpResultFirst(Result(c));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->help.count, 1);
  EXPECT_EQ(s->help.first->rule.helpNumber, 77u);
}

TEST(TextCheck, SpacedPredicateJoinsOnlyWhenTheNounTakesHada) {
  Lexicon lex = CommonLexicon();
  for (Morph& m : lex.free) {
    if (S(m.text) == S("공부"_jaso)) m.b9 = 0;  // no content flag: 공부 does not take 하다
  }
  Checker c(lex);
  EXPECT_TRUE(c.IsValid("공부 한다"_ks));
}

TEST(TextCheck, IgnoredRangeIsDroppedUntilReset) {
  Checker c;
  HGTocDoc* doc = c.Check("학교 학교"_ks, 100);
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(HGSpIgnoreError(c.ctx(), doc), 1);
  ASSERT_NE(c.Check("학교 학교"_ks, 100, 0), nullptr);
  EXPECT_FALSE(HGSpResultHasError(Result(c)));
  ASSERT_NE(c.Check("학교 학교"_ks, 100, 1), nullptr);
  EXPECT_TRUE(HGSpResultHasError(Result(c)));
  // A range that only overlaps does not match.
  ASSERT_NE(c.Check("학교 학교"_ks, 101, 0), nullptr);
  EXPECT_TRUE(HGSpResultHasError(Result(c)));
}

TEST(TextCheck, AcceptedWordIsDroppedAndTheWalkGoesOn) {
  Checker c;
  HGTocDoc* doc = c.Check("학꾜에 머거"_ks);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(HGSpResultOffset(Result(c)), 0);
  ASSERT_EQ(HGSpAcceptWord(c.ctx(), doc), 1);
  ASSERT_NE(c.Check("학꾜에 머거"_ks), nullptr);
  EXPECT_EQ(HGSpResultOffset(Result(c)), 7);
  EXPECT_TRUE(c.IsValid("학꾜에"_ks));
}

TEST(TextCheck, UserSubstitutionIsTheOnlyProposal) {
  Checker c;
  HGTocDoc* doc = c.Check("학꾜"_ks);
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(HGSpAddSubstitution(c.ctx(), doc, "학원"_ks), 1);
  EXPECT_EQ(c.Spell("학꾜"_ks), std::vector<std::string>{S("학원"_jaso)});
  EXPECT_EQ(c.Codes(), std::vector<int32_t>{0});
  EXPECT_EQ(HGSpResultSource(Result(c)), 2);
}

}  // namespace
}  // namespace spell_test
