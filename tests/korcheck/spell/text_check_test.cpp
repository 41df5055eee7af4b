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
      {"3를"_ks, S("3을"_jaso), 0, 3},
      {"2을"_ks, S("2를"_jaso), 0, 3},
      {"1으로"_ks, S("1로"_jaso), 0, 5},
      {"50%을"_ks, S("%를"_jaso), 2, 3},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(c.Spell(k.text), std::vector<std::string>{k.proposal}) << k.text;
    EXPECT_EQ(c.Codes(), std::vector<int32_t>{9}) << k.text;
    EXPECT_EQ(HGSpResultOffset(Result(c)), k.start) << k.text;
    EXPECT_EQ(HGSpResultLength(Result(c)), k.length) << k.text;
  }
  EXPECT_TRUE(c.IsValid("3을"_ks));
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
