// The option block: defaults, and the three options that read 0 while the one they depend on is off.
#include <gtest/gtest.h>

#include "analysis/context.h"

namespace {

TEST(Options, DefaultsAreTheTable) {
  HGMaOptions* options = HGMaOptCreate();
  ASSERT_NE(options, nullptr);
  const uint32_t expected[MAOPT_COUNT] = {1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  for (int k = 0; k < MAOPT_COUNT; ++k) EXPECT_EQ(options->word[k], expected[k]) << "option " << k;
  EXPECT_EQ(HGMaOptGetGuess(options), 1);
  EXPECT_EQ(HGMaOptGetPreferWord(options), 0);
  HGMaOptFree(&options);
  EXPECT_EQ(options, nullptr);
}

TEST(Options, DependentOptionsFollowTheirMaster) {
  HGMaOptions o;
  HGMaOptInit(&o);
  // Compound splitting off: the prefix options read 0, though their words keep what was stored.
  HGMaOptSetCompound(&o, 0);
  EXPECT_EQ(HGMaOptGetPrefix(&o), 0);
  EXPECT_EQ(o.word[MAOPT_PREFIX], 1u);
  HGMaOptSetPrefix(&o, 1);  // stored as 0 while compound splitting is off
  EXPECT_EQ(o.word[MAOPT_PREFIX], 0u);
  HGMaOptSetCompound(&o, 1);
  EXPECT_EQ(HGMaOptGetPrefix(&o), 0);

  // A direct noun ending forbidden: the fused form reads 0 without touching its word; setting it stores 0.
  HGMaOptInit(&o);
  HGMaOptSetNoNounEnding(&o, 1);
  EXPECT_EQ(HGMaOptGetFusedNounEnding(&o), 0);
  EXPECT_EQ(o.word[MAOPT_FUSED_NOUN_ENDING], 1u);
  HGMaOptSetFusedNounEnding(&o, 1);
  EXPECT_EQ(o.word[MAOPT_FUSED_NOUN_ENDING], 0u);
  HGMaOptSetNoNounEnding(&o, 2);  // only exactly 1 suppresses
  HGMaOptSetFusedNounEnding(&o, 1);
  EXPECT_EQ(HGMaOptGetFusedNounEnding(&o), 1);
}

TEST(Options, CopyStoresThroughTheSetters) {
  HGMaOptions source, target;
  HGMaOptInit(&source);
  HGMaOptInit(&target);
  source.word[MAOPT_COMPOUND] = 0;
  source.word[MAOPT_PREFIX] = 1;
  source.word[MAOPT_PREFIX_SIMPLE] = 1;
  source.word[MAOPT_NO_AUX] = 7;  // any value is stored
  ASSERT_EQ(HGMaOptCopy(&target, &source), 1);
  EXPECT_EQ(target.word[MAOPT_PREFIX], 0u);
  EXPECT_EQ(target.word[MAOPT_PREFIX_SIMPLE], 0u);
  EXPECT_EQ(target.word[MAOPT_NO_AUX], 7u);
  EXPECT_EQ(HGMaOptGetNoAux(&target), 7);
  EXPECT_EQ(HGMaOptCopy(nullptr, &source), 0);
  EXPECT_EQ(HGMaOptGet(&target, MAOPT_COUNT), 0);
}

TEST(Context, CreateHasDefaultsAndNoDictionaries) {
  HGMaContext* ctx = HGMaCreate();
  ASSERT_NE(ctx, nullptr);
  for (HGDic* dic : ctx->dics.dic) EXPECT_EQ(dic, nullptr);
  EXPECT_EQ(HGMaOpt(ctx, MAOPT_COMPOUND), 1);
  EXPECT_EQ(HGMaCheckDicSet(&ctx->dics), 0);
  EXPECT_EQ(HGMaFree(&ctx), 1);
  EXPECT_EQ(ctx, nullptr);
  EXPECT_EQ(HGMaFree(&ctx), 1);  // a null context is success
}

}  // namespace
