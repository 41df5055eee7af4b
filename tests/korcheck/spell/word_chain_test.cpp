// The checks of words that the analyser accepts: spacing marks, 율/률, compounds before 하다, auxiliary spacing,
// and joining two words.
#include <gtest/gtest.h>

#include "spell_fixture.h"

namespace spell_test {
namespace {

Lexicon ChainLexicon() {
  // Adds to the common words the ones that reach each spacing and ending check. In the two entries
  // with a 16 mark, the second number is a position counted in letters: 3 in 한번 falls after 한,
  // while 40 lies outside 두번.
  Lexicon lex = CommonLexicon();
  lex.free.push_back({"한번"_jaso, 0x41, 0, 0, 0, 0, {{16, 3}}});   // written apart after 한
  lex.free.push_back({"두번"_jaso, 0x41, 0, 0, 0, 0, {{16, 40}}});  // a mark past the end of the text
  lex.free.push_back({"성공"_jaso, 0x21});
  lex.free.push_back({"실패"_jaso, 0x41});
  // 율 and 률 carry the same values, so only the sound before them can decide between the two.
  lex.bound.push_back({"율"_jaso, 0x70, 0x70, 0x00, 0x18});
  lex.bound.push_back({"률"_jaso, 0x70, 0x70, 0x00, 0x18});
  lex.bound.push_back({"어보"_jaso, 0x6A, 0x72, 0x00, 0x52, 0x02});
  lex.bound.push_back({"어주"_jaso, 0x6A, 0x72, 0x00, 0x54, 0x0F});  // a connective offset past the end
  return lex;
}

struct Case {
  const HGByte* word;
  std::vector<std::string> proposals;
  std::vector<int32_t> codes;
};

// Spell has to run before Codes, which takes no word and reports on the last check. Empty lists
// mean that the word is accepted.
void Expect(Checker& c, const Case& k) {
  EXPECT_EQ(c.Spell(k.word), k.proposals) << k.word;
  EXPECT_EQ(c.Codes(), k.codes) << k.word;
}

TEST(WordChain, ProposalsOfAcceptedWords) {
  Checker c(ChainLexicon());
  // 공부하다 is split off 학교 because 하다 follows the noun. The same compound with 이다, or with nothing
  // after it, stays whole.
  const Case cases[] = {
      {"한번"_ks, {S("한 번"_jaso)}, {1}},
      {"두번"_ks, {}, {}},
      {"성공율"_ks, {S("성공률"_jaso)}, {202}},
      {"실패률"_ks, {S("실패율"_jaso)}, {202}},
      {"학교공부하다"_ks, {S("학교 공부하다"_jaso)}, {1}},
      {"학교공부이다"_ks, {}, {}},
      {"학교공부"_ks, {}, {}},
  };
  for (const Case& k : cases) Expect(c, k);
  EXPECT_TRUE(c.IsValid("학교공부"_ks));
}

TEST(WordChain, AuxiliarySpacingOnlyWhenAsked) {
  Checker c(ChainLexicon());
  EXPECT_TRUE(c.IsValid("먹어보다"_ks));
  // The setting stays on in the checker, so 먹어주다 below is accepted because its offset 0x0F is out
  // of range. Offset 2 in 어보 falls after 어 and gives 먹어 보다.
  HGSpSetAuxSpacing(c.ctx(), 1);
  Expect(c, {"먹어보다"_ks, {S("먹어 보다"_jaso)}, {15}});
  Expect(c, {"먹어주다"_ks, {}, {}});
}

TEST(WordChain, WordsWrittenApartAreJoined) {
  Checker c(ChainLexicon());
  Expect(c, {"공부 한다"_ks, {S("공부한다"_jaso)}, {1}});
  EXPECT_EQ(HGSpResultOffset(HGSpGetResult(c.ctx())), 0);
  // The error covers both words: two bytes for each syllable and one for the space, 4 + 1 + 4 = 9.
  EXPECT_EQ(HGSpResultLength(HGSpGetResult(c.ctx())), 9);
}

TEST(WordChain, SpacedFormOfANonStandardJoinIsKept) {
  Lexicon lex = CommonLexicon();
  // The joined form is in the lexicon, so the joining check could propose it for the spaced words.
  // Its own substitution leads back to the spaced form, which therefore has to pass.
  lex.free.push_back({"학교공부"_jaso, 0x41, 0x01});  // non-standard: the dictionary says "학교 공부"
  lex.subst.push_back({"학교공부"_jaso, "학교 공부"_jaso, 1, 1, {1, 0, 0, 0}});
  Checker c(lex);
  EXPECT_TRUE(c.IsValid("학교 공부"_ks));
}

TEST(WordChain, EasilyConfusedFormsCarryTheirHelp) {
  Checker c(ChainLexicon());
  Expect(c, {"학생이였다"_ks, {S("학생이었다"_jaso)}, {201}});
  const HGSpSuggestion* s = HGSpResultFirst(HGSpGetResult(c.ctx()));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->help.count, 1);
  EXPECT_EQ(s->help.first->rule.helpKind, 4u);
  EXPECT_EQ(s->help.first->rule.helpNumber, 510008u);
  EXPECT_EQ(s->help.first->rule.useType, 1u);  // marked as help to show
}

TEST(WordChain, RefinedTermsOfTheKindsAskedFor) {
  Lexicon lex = CommonLexicon();
  // The second number of the 13 mark is a bit for the kind of term, and each kind is reported only
  // after its own setter has been called.
  lex.free.push_back({"구좌"_jaso, 0x41, 0, 0, 0, 0, {{13, 0x01}}});  // administrative
  lex.free.push_back({"계좌"_jaso, 0x41});
  lex.free.push_back({"가께"_jaso, 0x41, 0, 0, 0, 0, {{13, 0x04}}});  // everyday
  lex.free.push_back({"외상"_jaso, 0x21});
  lex.subst.push_back({"구좌"_jaso, "계좌"_jaso, 1, 1, {5, 0, 0, 313}});
  lex.subst.push_back({"가께"_jaso, "외상"_jaso, 1, 1, {5, 0, 0, 322}});
  Checker c(lex);
  EXPECT_TRUE(c.IsValid("구좌"_ks));
  HGSpSetRefinedAdmin(c.ctx(), 1);
  Expect(c, {"구좌"_ks, {S("계좌"_jaso)}, {56}});
  Expect(c, {"구좌를"_ks, {S("계좌를"_jaso)}, {55}});
  EXPECT_FALSE(c.IsValid("구좌"_ks));
  // Turning on the administrative terms leaves the everyday ones accepted.
  Expect(c, {"가께"_ks, {}, {}});
  HGSpSetRefinedEveryday(c.ctx(), 1);
  // The particle is refitted to the new noun: 를 after the vowel of 가께 becomes 을 after the
  // consonant of 외상. A term with a particle gets code 55, a bare one the code of its kind.
  Expect(c, {"가께를"_ks, {S("외상을"_jaso)}, {55}});
  Expect(c, {"가께"_ks, {S("외상"_jaso)}, {60}});
}

}  // namespace
}  // namespace spell_test
