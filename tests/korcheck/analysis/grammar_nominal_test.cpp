// Nouns, pronouns and determiners with their particles, the copula and the endings that follow a nominal.
#include "grammar_fixture.h"

namespace grammar_test {
namespace {

TEST(GrammarNominal, ParticlesFollowTheFinalSound) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"책+을"_cut, true},
                       {"물+을"_cut, true},
                       {"물+로"_cut, true},  // ㄹ takes the vowel form of (으)로
                       {"책+으로"_cut, true},
                       {"학교+로"_cut, true},
                       {"학교+에서는"_cut, true},
                       {"책+를"_cut, false},
                       {"물+를"_cut, false},
                       {"물+으로"_cut, false},
                       {"책+로"_cut, false},
                       {"학교+을"_cut, false},
                       {"학교+에서는+을"_cut, false},  // a particle ends the word
                   });
}

TEST(GrammarNominal, Copula) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"책+이+다"_cut, true},
                       {"학교+다"_cut, true},  // the copula left out after a vowel
                       {"학교+였+다"_cut, true},
                       {"책+이+었+다"_cut, true},
                       {"학교+예요"_cut, true},
                       {"책+이+에요"_cut, true},
                       {"아니+에요"_cut, true},
                       {"책+다"_cut, false},
                       {"책+였+다"_cut, false},
                       {"학교+에요"_cut, false},
                       {"책+예요"_cut, false},
                       {"어머니+시+다"_cut, true},
                       {"어머니+시+ㄴ다"_cut, false},  // 어머니신다
                   });
}

TEST(GrammarNominal, CopulaWithTheFusedPrefinalIsFlaggedForTheChecker) {
  Lexicon lex;
  // 책이였다: 였 does not attach to 이다, but passes marked so that the checker proposes 책이었다.
  Outcome out = lex.Run("책+이+였+다"_cut);
  EXPECT_EQ(out.results, 1);
  EXPECT_EQ(out.stemFlags, kPathPrefinalWantsEo);
  lex.SetOption(MAOPT_FLAG_CONFUSABLE, 0);
  EXPECT_EQ(lex.Run("책+이+였+다"_cut).results, 0);
  EXPECT_EQ(lex.Run("책+이+었+다"_cut).stemFlags, 0u);
}

TEST(GrammarNominal, PronounShortForms) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"내+가"_cut, true},
                       {"내+게"_cut, true},
                       {"제+가"_cut, true},
                       {"나+는"_cut, true},
                       {"저+는"_cut, true},
                       {"누구+를"_cut, true},
                       {"나+가"_cut, false},
                       {"저+가"_cut, false},
                       {"내+는"_cut, false},
                       {"누구+가"_cut, false},
                       {"학교+게"_cut, false},  // 게 demands a short pronoun form
                   });
}

TEST(GrammarNominal, DeterminerInJeok) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"적극적+으로"_cut, true},
                       {"적극적+이+다"_cut, true},
                       {"적극적+을"_cut, false},
                   });
}

TEST(GrammarNominal, ContractedHadaEndings) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"생각+지"_cut, true},    // 하 drops after a voiceless final
                       {"연구+토록"_cut, true},  // ㅎ stays after a sonorant
                       {"생각+치"_cut, false},
                       {"연구+지+을"_cut, false},  // only as the last morpheme
                   });
}

TEST(GrammarNominal, HamKkeIsNotANounAndParticle) {
  Lexicon lex;
  lex.AddBound({"께"_jaso, 0x6C, 0x00, 0x00, 0x00});
  EXPECT_EQ(lex.Accepted("함+께"_cut), 0);
  EXPECT_EQ(lex.Accepted("어머니+께"_cut), 1);
}

TEST(GrammarNominal, MadeUpNounStopsAtTheFirstPredicateReading) {
  Lexicon lex;
  // A made-up noun takes particles without agreement, but the walk of a slot ends at the first pre-final or
  // predicate-forming reading: the affix 이 hides the particle 이 behind it.
  EXPECT_EQ(lex.Run("책+를"_cut, true).results, 1);
  lex.AddBound({"께"_jaso, 0x51, 0x40, 0x00, 0x10});
  lex.AddBound({"께"_jaso, 0x6C, 0x00, 0x00, 0x00});
  EXPECT_EQ(lex.Run("학교+께"_cut, true).results, 0);
  EXPECT_EQ(lex.Run("학교+께"_cut, false).results, 1);
}

}  // namespace
}  // namespace grammar_test

namespace grammar_test {
namespace {

// Nominal affixes (b9 their type, b11 their own last sound) and the nouns they follow.
void AddAffixes(Lexicon& lex) {
  lex.AddFree({"선생"_jaso, 0x21, 0x00, 0x00, 0x00});
  lex.AddFree({"자동"_jaso, 0x21, 0x00, 0x00, 0x00});
  lex.AddFree({"비"_jaso, 0x41, 0x00, 0x00, 0x00});
  lex.AddFree({"확"_jaso, 0x21, 0x00, 0x00, 0x00});
  lex.AddBound({"님"_jaso, 0x70, 0x20, 0x00, 0x08});
  lex.AddBound({"들"_jaso, 0x70, 0x40, 0x00, 0x18});
  lex.AddBound({"화"_jaso, 0x70, 0x60, 0x00, 0x10});
  lex.AddBound({"까지"_jaso, 0x70, 0xA0, 0x00, 0x10});  // the particle 까지 before the copula
  lex.AddBound({"율"_jaso, 0x70, 0x70, 0x00, 0x18});
  lex.AddBound({"률"_jaso, 0x70, 0x70, 0x00, 0x18});
}

TEST(GrammarNominal, NominalAffixes) {
  Lexicon lex;
  AddAffixes(lex);
  ExpectCases(lex, {
                       {"선생+님+이+다"_cut, true},
                       {"선생+님+을"_cut, true},
                       {"선생+님+를"_cut, false},
                       {"사람+들+을"_cut, true},
                       {"자동+화+하+다"_cut, true},
                       {"자동+화+되+ㄴ다"_cut, true},
                       {"학교+까지+이+다"_cut, true},  // 학교까지이다
                       {"학교+까지"_cut, false},       // as a particle it is its own record
                       {"학교+까지+를"_cut, false},
                   });
  lex.SetOption(MAOPT_STRICT_DERIVATION, 1);
  EXPECT_EQ(lex.Accepted("사람+들+이+다"_cut), 0);
  EXPECT_EQ(lex.Accepted("선생+님+이+다"_cut), 1);
}

TEST(GrammarNominal, RateAffixFollowsTheLastSound) {
  Lexicon lex;
  AddAffixes(lex);
  // 율 after a vowel or ㄴ, 률 elsewhere; the other form passes with path flag 16 for the checker's proposal.
  const struct {
    Cut cut;
    uint32_t flags;
  } rows[] = {
      {"비+율"_cut, 0}, {"비+률"_cut, kPathAffixWrongInitial}, {"확+률"_cut, 0}, {"확+율"_cut, kPathAffixWrongInitial}};
  for (const auto& row : rows) {
    const Outcome out = lex.Run(row.cut);
    EXPECT_EQ(out.results, 1) << row.cut.text;
    EXPECT_EQ(out.suffixFlags, row.flags) << row.cut.text;
  }
}

TEST(GrammarNominal, AdverbsTakeFewParticles) {
  Lexicon lex;
  lex.AddFree({"빨리"_jaso, 0x46, 0x00, 0x00, 0x00});
  lex.AddFree({"잘"_jaso, 0x66, 0x00, 0x00, 0x00});
  lex.AddBound({"도"_jaso, 0x6C, 0x10, 0x00, 0x00});  // a particle that may follow an adverb
  ExpectCases(lex, {
                       {"빨리+도"_cut, true},
                       {"빨리+를"_cut, false},
                       {"잘+도"_cut, false},  // one syllable: stored whole
                       {"빨리+다"_cut, false},
                   });
}

}  // namespace
}  // namespace grammar_test
