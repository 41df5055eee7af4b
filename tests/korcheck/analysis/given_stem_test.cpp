// Analyses around a given stem or particle, particle allomorphs and the core forms of bound morphemes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/allomorph.h"
#include "analysis/given_stem.h"
#include "analysis/lookup.h"
#include "analysis_fixture.h"

namespace analysis_test {
namespace {

using Cuts = std::vector<std::string>;

Lexicon Particles() {
  Lexicon s;
  s.free = {{"학교"_jaso, 0x41}, {"책"_jaso, 0x21}, {"사과"_jaso, 0x41}, {"물"_jaso, 0x61}};
  s.bound = {
      {"을"_jaso, 0x2C},
      {"를"_jaso, 0x4C},
      {"이"_jaso, 0x2C},
      {"가"_jaso, 0x4C},
      {"과"_jaso, 0x2C},
      {"와"_jaso, 0x4C},
      {"으로"_jaso, 0x2C, 0x06, 0x00, 0x20},  // with 으 after a consonant
      {"로"_jaso, 0x4C, 0x06, 0x00, 0x40},    // without it
  };
  return s;
}

std::string StringOf(const HGMorphRec* rec) {
  return rec ? S(rec->string) : "(none)";
}

TEST(Allomorph, ParticleVariantByTheLeftWordsLastSound) {
  Engine e(Particles());
  HGMaContext* ctx = e.ctx();
  auto particle = [&](const HGByte* s) { return HGMaFindByPosJaso(ctx, s, kPosParticle); };
  struct Case {
    int finalClass;
    const HGByte* given;
    const HGByte* wanted;  // null: no variant
  };
  const Case cases[] = {
      {kFinalVowel, "을"_jaso, "를"_jaso},       {kFinalConsonant, "를"_jaso, "을"_jaso},
      {kFinalVowel, "이"_jaso, "가"_jaso},       {kFinalConsonant, "가"_jaso, "이"_jaso},
      {kFinalVowel, "과"_jaso, "와"_jaso},       {kFinalConsonant, "와"_jaso, "과"_jaso},
      {kFinalConsonant, "로"_jaso, "으로"_jaso}, {kFinalRieul, "로"_jaso, nullptr},
      {kFinalRieul, "으로"_jaso, "로"_jaso},     {kFinalVowel, "를"_jaso, nullptr},
      {kFinalNone, "을"_jaso, nullptr},
  };
  for (const Case& c : cases) {
    const HGMorphRec* got = HGMaParticleVariant(ctx, c.finalClass, particle(c.given));
    EXPECT_EQ(StringOf(got), c.wanted ? S(c.wanted) : "(none)") << S(c.given) << " after class " << c.finalClass;
  }
}

TEST(Allomorph, ShortStringsAreRefusedNotOverrun) {
  Engine e(Particles());
  HGMaContext* ctx = e.ctx();
  // A one-byte particle form (a fused ㄹ) that would be cut by two bytes.
  HGMorphRec* fused = HGMrecCreate();
  HGMrecSetString(fused, "ㄹ"_jaso);
  HGMrecSetFeatureByte(fused, 8, 0x2C);
  HGMrecSetFeatureByte(fused, 9, 0x06);
  HGMrecSetFeatureByte(fused, 11, 0x20);
  EXPECT_EQ(HGMaParticleVariant(ctx, kFinalRieul, fused), nullptr);

  // Core forms: a plain one-byte ending has no core; a variant shape exactly as long as its cut has an empty one.
  HGByte out[16] = {'x'};
  HGMrecSetFeatureByte(fused, 8, 0x0D);  // an ending, alternation kind 0
  HGMrecSetFeatureByte(fused, 9, 0x00);
  EXPECT_EQ(HGMaBoundCoreForm(ctx, fused, out), 0);
  EXPECT_EQ(out[0], 0);
  HGMrecSetFeatureByte(fused, 8, 0x8D);  // the same as a variant shape
  EXPECT_EQ(HGMaBoundCoreForm(ctx, fused, out), 1);
  EXPECT_EQ(out[0], 0);
  HGMrecSetFeatureByte(fused, 9, 0x04);  // swallowed: the whole string
  EXPECT_EQ(HGMaBoundCoreForm(ctx, fused, out), 1);
  EXPECT_EQ(S(out), S("ㄹ"_jaso));
  HGMrecSetFeatureByte(fused, 9, 0x06);  // with or without 으: none
  EXPECT_EQ(HGMaBoundCoreForm(ctx, fused, out), 0);
  HGMrecFree(&fused);

  // A form whose condition is not a consonant is its own alternative.
  HGMorphRec* ro = HGMaFindByPosJaso(ctx, "로"_jaso, kPosParticle);
  EXPECT_EQ(HGMaBoundAltForm(ctx, ro), ro);
}

TEST(Allomorph, EndingFormsForPredicates) {
  Lexicon s;
  s.free = {{"먹"_jaso, 0x27, 0x00, 0x00, 0x40},
            {"가"_jaso, 0x47, 0x00, 0x80, 0x20},
            {"좋"_jaso, 0x28, 0x00, 0x00, 0x20},
            {"있"_jaso, 0x2B, 0x00, 0x00, 0x20}};
  s.bound = {
      {"다"_jaso, 0x6D, 0x80, 0xFF, 0x80},       {"는다"_jaso, 0x2D, 0x00, 0x08, 0x00},
      {"구나"_jaso, 0x6D, 0x00, 0x10, 0x00},      // after adjectives
      {"는구나"_jaso, 0x6D, 0x00, 0x08, 0x00},    // after verbs
      {"\u11ab데"_jaso, 0x4D, 0x06, 0x31, 0x40},  // _ㄴ데, with or without 으, after adjectives
      {"는데"_jaso, 0x6D, 0x00, 0xCF, 0x00},
  };
  Engine e(s);
  HGMaContext* ctx = e.ctx();
  auto stem = [&](const HGByte* t) { return HGMaFindStem(ctx, t); };
  auto ending = [&](const HGByte* t) { return HGMaFindByPosJaso(ctx, t, kPosEnding); };
  // A verb takes the 는 form of an adjective's ending; an ending that fits verbs already has no other form.
  EXPECT_EQ(StringOf(HGMaEndingForPredicate(ctx, stem("먹"_jaso), ending("구나"_jaso))), S("는구나"_jaso));
  EXPECT_EQ(StringOf(HGMaEndingForPredicate(ctx, stem("가"_jaso), ending("\u11ab데"_jaso))), S("는데"_jaso));
  EXPECT_EQ(HGMaEndingForPredicate(ctx, stem("먹"_jaso), ending("다"_jaso)), nullptr);
  // An adjective takes the form without 는.
  EXPECT_EQ(StringOf(HGMaEndingForPredicate(ctx, stem("좋"_jaso), ending("는다"_jaso))), S("다"_jaso));
  EXPECT_EQ(HGMaEndingForPredicate(ctx, stem("좋"_jaso), ending("다"_jaso)), nullptr);
  // 있다 takes the form without 는.
  EXPECT_EQ(StringOf(HGMaEndingForExistential(ctx, stem("있"_jaso), ending("는다"_jaso))), S("다"_jaso));
  EXPECT_EQ(HGMaEndingForExistential(ctx, stem("먹"_jaso), ending("는다"_jaso)), nullptr);
}

TEST(GivenStem, NounAndParticleTakeTheFittingForm) {
  Engine e(Particles());
  HGMaContext* ctx = e.ctx();
  HGMaResultList* list = nullptr;
  uint32_t replaced = 9;
  const HGMorphRec* eul = HGMaFindByPosJaso(ctx, "을"_jaso, kPosParticle);
  ASSERT_EQ(HGMaAnalyzeNounParticleJaso(ctx, "학교"_jaso, eul, &list, &replaced), 1);
  EXPECT_EQ(replaced, 1u);
  EXPECT_EQ(CutsOf(list), Cuts{S("학교+를"_jaso)});
  ASSERT_EQ(HGMaAnalyzeNounParticleJaso(ctx, "책"_jaso, eul, &list, &replaced), 1);
  EXPECT_EQ(replaced, 0u);

  // An unknown noun is a made-up one.
  ASSERT_EQ(HGMaAnalyzeNounParticleJaso(ctx, "컴퓨터"_jaso, eul, &list, &replaced), 1);
  EXPECT_EQ(CutsOf(list), Cuts{S("?컴퓨터+를"_jaso)});

  // After a stem list the form follows the last stem: 사과 + 책 takes 을, not 를.
  HGMaNodeList stems;
  HGMaNodeListInit(&stems);
  HGMaNodeListAppend(&stems, HGMaFindStem(ctx, "사과"_jaso));
  HGMaNodeListAppend(&stems, HGMaFindStem(ctx, "책"_jaso));
  const HGMorphRec* reul = HGMaFindByPosJaso(ctx, "를"_jaso, kPosParticle);
  ASSERT_EQ(HGMaAnalyzeStemsParticle(ctx, &stems, reul, &list, &replaced), 1);
  EXPECT_EQ(replaced, 1u);
  EXPECT_EQ(CutsOf(list), Cuts{S("사과+책+을"_jaso)});
  HGMaNodeListClear(&stems);
  HGMaResultListFree(&list);
}

TEST(GivenStem, NounWithSuffix) {
  Engine e(Particles());
  HGMaContext* ctx = e.ctx();
  HGMaResultList* list = nullptr;
  EXPECT_EQ(HGMaAnalyzeNounSuffixJaso(ctx, "책을"_jaso, 3, &list), 1);
  EXPECT_EQ(CutsOf(list), Cuts{S("책+을"_jaso)});
  // The stem alone, and a stem that is longer than the word.
  EXPECT_EQ(HGMaAnalyzeNounSuffixJaso(ctx, "책"_jaso, 3, &list), 1);
  EXPECT_EQ(HGMaAnalyzeNounSuffixJaso(ctx, "책을"_jaso, 100, &list), 0);
  EXPECT_EQ(list, nullptr);
  // A made-up stem stays guessed when a suffix follows it.
  const int stem = static_cast<int>(S("컴퓨터"_jaso).size());
  EXPECT_EQ(HGMaAnalyzeNounSuffixJaso(ctx, "컴퓨터를"_jaso, stem, &list), 1);
  EXPECT_EQ(CutsOf(list), Cuts{S("?컴퓨터+를"_jaso)});
  // The EUC-KR form counts the stem in EUC-KR bytes.
  EXPECT_EQ(HGMaAnalyzeNounSuffix(ctx, "학교를"_ks, 4, &list), 1);
  EXPECT_EQ(CutsOf(list), Cuts{S("학교+를"_jaso)});
  EXPECT_EQ(HGMaAnalyzeNounSuffix(ctx, "학교를"_ks, 7, &list), 0);
  HGMaResultListFree(&list);
}

TEST(GivenStem, SuffixAfterABlankNoun) {
  Engine e(Particles());
  HGMaResultList* list = nullptr;
  EXPECT_EQ(HGMaAnalyzeSuffixJaso(e.ctx(), "를"_jaso, &list, nullptr), 1);
  EXPECT_EQ(CutsOf(list), Cuts{"? +" + S("를"_jaso)});
  EXPECT_EQ(list->word, nullptr);
  HGMaResultListFree(&list);
  // A suffix that begins with a vowel byte is no suffix here.
  EXPECT_EQ(HGMaAnalyzeSuffixJaso(e.ctx(), "\u1173\u11af"_jaso, &list, nullptr), 0);
  EXPECT_EQ(list, nullptr);
}

}  // namespace
}  // namespace analysis_test
