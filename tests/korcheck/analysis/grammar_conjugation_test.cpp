// Verbs and adjectives of every conjugation class, cut as the analyser cuts them.
#include "analysis/grammar/rule_rows.h"
#include "analysis/grammar_dispatch.h"
#include "grammar_fixture.h"

namespace grammar_test {
namespace {

TEST(GrammarConjugation, RegularStems) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"먹+었+습니다"_cut, true},
                       {"먹+는다"_cut, true},
                       {"먹+으면"_cut, true},
                       {"먹+으셨+다"_cut, true},
                       {"먹+기+를"_cut, true},
                       {"먹+어"_cut, true},
                       {"잡+아"_cut, true},
                       {"먹+았+다"_cut, false},  // 먹 takes 어
                       {"잡+어"_cut, false},
                       {"먹+면"_cut, false},
                       {"먹+셨+다"_cut, false},
                       {"먹+었"_cut, false},    // no word ends in a pre-final ending
                       {"좋+는다"_cut, false},  // an adjective takes no 는다
                       {"먹+음+을"_cut, true},
                       {"먹+ㅁ"_cut, false},
                   });
}

TEST(GrammarConjugation, ContractedVowels) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"가+ㅆ+다"_cut, true},     // 갔다
                       {"가"_cut, true},           // a stem in ㅏ stands bare
                       {"오+ㅏ"_cut, true},        // 와
                       {"보+ㅏ요"_cut, true},      // 봐요
                       {"주+ㅓㅆ+다"_cut, true},   // 줬다
                       {"노+ㅏㅆ+다"_cut, true},   // 놨다
                       {"마\u1109+ㅕ"_cut, true},  // 마셔
                       {"마시+어"_cut, true},
                       {"해+ㅆ+다"_cut, true},  // 했다
                       {"하+여"_cut, true},
                       {"하+였+다"_cut, true},
                       {"가+았+다"_cut, false},
                       {"오+아"_cut, false},
                       {"하+어"_cut, false},
                       {"해+다"_cut, false},
                       {"마시+여"_cut, false},
                   });
  // 오너라: the ending 너라 follows a stem of the 너라 class without the attachment it lacks elsewhere.
  lex.AddBound({"너라"_jaso, 0x0D, 0x00, 0x00, 0x00});
  EXPECT_EQ(lex.Accepted("오+너라"_cut), 1);
  EXPECT_EQ(lex.Accepted("가+너라"_cut), 0);
}

TEST(GrammarConjugation, DoeAndItsFusedForms) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"도+ㅐㅆ+다"_cut, true},  // 됐다
                       {"도+ㅐ"_cut, true},       // 돼
                       {"도+ㅐ서"_cut, true},     // 돼서
                       {"되+어"_cut, true},
                       {"되+ㄴ다"_cut, true},  // 된다
                       {"되+겠+다"_cut, true},
                       {"되+ㅆ+다"_cut, false},  // 됬다
                       {"되+요"_cut, false},
                       {"되+서"_cut, false},
                       {"도+ㄴ다"_cut, false},   // 됀다
                       {"도+겠+다"_cut, false},  // a plain pre-final ending needs the base 되
                   });
}

TEST(GrammarConjugation, BieupDigeutSiot) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"도오+ㅏ"_cut, true},    // 도와
                       {"도우+ㄴ"_cut, true},    // 도운
                       {"추우+ㅓ"_cut, true},    // 추워
                       {"추우+ㄴ데"_cut, true},  // 추운데
                       {"들+어"_cut, true},
                       {"듣+습니다"_cut, true},
                       {"지+어"_cut, true},
                       {"돕+아"_cut, false},
                       {"도우+ㅓ"_cut, false},    // 도워
                       {"도오+ㄴ"_cut, false},    // 도온
                       {"도우+ㄴ다"_cut, false},  // a verb in ㅂ takes ㄴ only as ㄴ, ㄴ들, ㄴ즉
                       {"듣+어"_cut, false},
                       {"들+습니다"_cut, false},
                       {"짓+어"_cut, false},
                       {"추우+ㅁ"_cut, true},   // 추움
                       {"도오+ㅁ"_cut, false},  // 도옴
                   });
}

TEST(GrammarConjugation, RieulStems) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"사+는"_cut, true},
                       {"사+ㅂ니다"_cut, true},
                       {"사+ㄴ다"_cut, true},
                       {"살+면"_cut, true},
                       {"살+ㅁ"_cut, true},  // 삶
                       {"사+세요"_cut, true},
                       {"살+고"_cut, true},
                       {"살+는"_cut, false},
                       {"살+습니다"_cut, false},
                       {"살+니까"_cut, false},
                       {"사+는다"_cut, false},
                       {"사+고"_cut, false},
                   });
}

TEST(GrammarConjugation, ReuEuUReo) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"몰\u1105+ㅏ"_cut, true},         // 몰라
                       {"\u110A+ㅓ"_cut, true},           // 써
                       {"아\u1111+ㅏ"_cut, true},         // 아파
                       {"\u1111+ㅓ"_cut, true},           // 퍼
                       {"이르\u1105+ㅓ"_cut, true},       // 이르러
                       {"푸르\u1105+ㅓㅆ+다"_cut, true},  // 푸르렀다
                       {"모르+어"_cut, false},
                       {"몰\u1105+ㅓ"_cut, false},  // 몰러
                       {"쓰+어"_cut, false},
                       {"아\u1111+ㅓ"_cut, false},  // 아퍼
                       {"모르+고"_cut, true},
                       {"몰\u1105+고"_cut, false},
                   });
}

TEST(GrammarConjugation, HieutStems) {
  Lexicon lex;
  ExpectCases(lex, {
                       {"파라+ㄴ"_cut, true},           // 파란
                       {"파\u1105+ㅐ"_cut, true},       // 파래
                       {"파\u1105+ㅐㅆ+다"_cut, true},  // 파랬다
                       {"그\u1105+ㅐ"_cut, true},       // 그래
                       {"하\u110B+ㅒ"_cut, true},       // 하얘
                       {"누\u1105+ㅔ"_cut, true},       // 누레
                       {"파랗+고"_cut, true},
                       {"파랗+아"_cut, false},
                       {"파랗+은"_cut, false},
                       {"파라+고"_cut, false},
                       {"파\u1105+ㅔ"_cut, false},  // 파레: the fused vowel must match
                       {"누\u1105+ㅐ"_cut, false},
                   });
}

TEST(GrammarConjugation, AnyStemClassTakesItsNominaliser) {
  Lexicon lex;
  // _ㅁ after a vowel or ㄹ, 음 after a consonant; the variant of a ㄷ or ㅅ stem takes 음.
  ExpectCases(lex, {
                       {"먹+음"_cut, true},
                       {"먹+ㅁ"_cut, false},
                       {"들+음"_cut, true},  // 들음
                       {"듣+음"_cut, false},
                       {"지+음"_cut, true},  // 지음
                       {"해+ㅁ"_cut, false},
                       {"하+ㅁ"_cut, true},
                   });
}

}  // namespace
}  // namespace grammar_test

namespace grammar_test {
namespace {

TEST(GrammarConjugation, TheModuleHeadsWalkSlotZeroLikeTheVerbHead) {
  Lexicon lex;
  EXPECT_EQ(lex.RunHead(HGXNonCheck, "먹+었+습니다"_cut).results, 1);
  EXPECT_EQ(lex.RunHead(HGXNonCheck, "먹+았+다"_cut).results, 0);
  EXPECT_EQ(lex.RunHead(HGXRCheck, "사+ㅂ니다"_cut).results, 1);
  EXPECT_EQ(lex.RunHead(HGXEtcCheck, "도+ㅐㅆ+다"_cut).results, 1);
  EXPECT_EQ(lex.RunHead(HGXEtcCheck, "도+겠+다"_cut).results, 0);
}

TEST(GrammarConjugation, OnlyTheOtherClassHeadRefusesJuAfterAnAdjective) {
  Lexicon lex;
  lex.AddFree({"짜"_jaso, 0x48, 0x04, 0xE0, 0x20});         // 짜다, an adjective in ㅏ
  lex.AddBound({"주"_jaso, 0x6A, 0x74, 0x00, 0x14, 0x00});  // the auxiliary 주 with the 아 swallowed
  EXPECT_EQ(lex.RunHead(HGXEtcCheck, "짜+주+다"_cut).results, 0);
  EXPECT_EQ(lex.Accepted("짜+주+다"_cut), 1);
  EXPECT_EQ(lex.Accepted("가+주+다"_cut), 1);
}

}  // namespace
}  // namespace grammar_test

namespace grammar_test {
namespace {

TEST(GrammarConjugation, BadArgumentsDoNothing) {
  Lexicon lex;
  lex.AddBound({"냐"_jaso, 0x6D, 0x20, 0x38, 0x00});  // a confusable ending: it would set path flag 1
  HGMorphRec* stem = lex.FindFree("있"_jaso);
  HGMorphRec* ending = lex.FindBound("냐"_jaso);
  HGMaResult work;
  HGMaResultInit(&work);
  HGMaNodeListAppendBorrowed(&work.stems, stem);
  HGMaResultList results;
  HGMaResultListInit(&results);
  // A head without a suffix slot walks nothing.
  EXPECT_EQ(HGXVerbCheck(lex.ctx(), &results, &work, stem), 0);
  HGMaNodeListAppendBorrowed(&work.suffixes, ending);
  EXPECT_EQ(hg_grammar::ApplyRule(hg_grammar::HGXNonTre, lex.ctx(), &results, &work, stem, ending, -1), 0);
  EXPECT_EQ(hg_grammar::ApplyRule(hg_grammar::HGXNonTre, lex.ctx(), &results, &work, nullptr, ending, 0), 0);
  EXPECT_EQ(HGXExistCheck(nullptr, &results, &work, stem), 0);
  EXPECT_EQ(results.count, 0);
  EXPECT_EQ(work.stems.flags, 0u);
  HGMaResultListReset(&results);
  HGMaResultReset(&work);
}

}  // namespace
}  // namespace grammar_test
