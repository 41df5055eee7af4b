// Predicates formed with an affix, auxiliary predicates and existentials.
#include "grammar_fixture.h"

namespace grammar_test {
namespace {

TEST(GrammarDerivation, HadaAndDoeda) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"공부+해+ㅆ+습니다"_cut, true},  // 공부했습니다
                       {"공부+하+ㄴ"_cut, true},         // 공부한
                       {"공부+해"_cut, true},
                       {"깨끗+하+ㄴ"_cut, true},
                       {"사용+도+ㅐㅆ+다"_cut, true},  // 사용됐다
                       {"사용+되+겠+다"_cut, true},
                       {"학교+하+ㄴ"_cut, false},  // -한 asks the noun to take 하다
                       {"깨끗"_cut, false},        // a bound root never stands alone
                       {"깨끗+하+ㄴ다"_cut, false},
                       {"공부+하"_cut, false},        // only the variant 해 ends a word
                       {"사용+도+겠+다"_cut, false},  // 사용도겠다
                       {"사용+되"_cut, false},
                   });
}

TEST(GrammarDerivation, StrictDerivationAsksTheNounsRecord) {
  Lexicon lex;
  EXPECT_EQ(lex.Accepted("학교+하+다"_cut), 1);  // loose: any noun of two syllables takes 하다
  lex.SetOption(MAOPT_STRICT_DERIVATION, 1);
  EXPECT_EQ(lex.Accepted("학교+하+다"_cut), 0);
  EXPECT_EQ(lex.Accepted("공부+하+다"_cut), 1);
}

TEST(GrammarDerivation, SeureopdaAndDapdaFormAdjectives) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"자연+스러우+ㄴ데"_cut, true},  // 자연스러운데
                       {"사랑+스러우+ㄴ"_cut, true},
                       {"사람+다우+ㄴ"_cut, true},    // 사람다운
                       {"자연+스러우+ㅓ"_cut, true},  // 자연스러워
                       {"자연+스럽+고"_cut, true},
                       {"자연+스러우+ㄴ다"_cut, false},  // an adjective takes no ㄴ다
                       {"자연+스럽"_cut, false},
                       {"자연+스러우+ㅁ"_cut, true},  // 자연스러움
                       {"자연+스럽+기"_cut, true},
                   });
}

TEST(GrammarDerivation, Auxiliaries) {
  Lexicon lex;
  const std::vector<WordCase> withAux = {
      {"먹+어보+다"_cut, true},
      {"먹+어보+ㅏㅆ+다"_cut, true},        // 먹어봤다
      {"도오+ㅏ주+ㅓ"_cut, true},           // 도와줘
      {"만들+어\u110C+ㅕㅆ+다"_cut, true},  // 만들어졌다
      {"좋+아해"_cut, true},                // 좋아해
      {"먹+을만하+다"_cut, true},
  };
  ExpectCases(lex, withAux);
  ExpectCases(lex, {
                       {"먹+아보+다"_cut, false},
                       {"먹+어보+어"_cut, false},  // 보 takes 아
                       {"먹+어보"_cut, false},     // 보 does not end a word
                   });
  lex.SetOption(MAOPT_NO_AUX, 1);
  for (const WordCase& c : withAux) EXPECT_EQ(lex.Accepted(c.cut), 0) << c.cut.text;
}

TEST(GrammarDerivation, ExistentialsAndHonorific) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"있+는"_cut, true},
                       {"없+음"_cut, true},
                       {"있+었+다"_cut, true},
                       {"하+셨+다"_cut, true},
                       {"있+고"_cut, true},
                       {"있"_cut, false},
                       {"있+는다"_cut, false},
                       {"있+아"_cut, false},
                       {"없+은"_cut, false},
                       {"없+ㅁ"_cut, false},
                   });
}

TEST(GrammarDerivation, ConfusableEndingsPassWithAFlag) {
  Lexicon lex;
  // 있냐 for 있느냐: an ending of type 32 that does not attach to 있 passes with path flag 1 on the stem list
  // while the option is on.
  lex.AddBound({"냐"_jaso, 0x6D, 0x20, 0x38, 0x00});
  Outcome out = lex.Run("있+냐"_cut);
  EXPECT_EQ(out.results, 1);
  EXPECT_EQ(out.stemFlags, kPathEndingWantsNeu);
  // After 었 the flag goes on the suffix list.
  out = lex.Run("먹+었+냐"_cut);
  EXPECT_EQ(out.results, 1);
  EXPECT_EQ(out.suffixFlags, kPathEndingWantsNeu);
  EXPECT_EQ(out.stemFlags, 0u);
  lex.SetOption(MAOPT_FLAG_CONFUSABLE, 0);
  EXPECT_EQ(lex.Accepted("있+냐"_cut), 0);
  EXPECT_EQ(lex.Accepted("먹+었+냐"_cut), 0);
}

}  // namespace
}  // namespace grammar_test
