// The option words: masters and their dependents, and the words that write through to the analyser.
#include <gtest/gtest.h>

#include "analysis/context.h"
#include "spell/context.h"

namespace {

// Owns a context made without any dictionary, which is enough for options, and destroys it even
// when an assertion leaves the test early. Analyser() reads the analyser's own option table, to
// show whether a setter wrote through.
struct Context {
  HGSpContext* ctx = HGSpContextCreate();
  ~Context() { HGSpContextDestroy(&ctx); }
  int32_t Analyser(int k) const { return HGMaOptGet(&ctx->analyser.options, k); }
};

TEST(Options, DefaultsOfANewContext) {
  Context c;
  ASSERT_NE(c.ctx, nullptr);
  EXPECT_EQ(HGSpGetCharCode(c.ctx), 1);
  EXPECT_EQ(HGSpGetNoSuggestions(c.ctx), 1);
  EXPECT_EQ(HGSpGetNoEditCandidates(c.ctx), 1);
  EXPECT_EQ(c.ctx->options.word[28], 0);
  EXPECT_EQ(c.ctx->options.word[29], 0);
  // Switching suggestions on, as the service does for spell, leaves the edit sub-options stored as 0.
  HGSpSetWantSuggestions(c.ctx, 1);
  // Has to follow the call above: while suggestions are not wanted, a 0 given here is stored as 1.
  HGSpSetNoSuggestions(c.ctx, 0);
  HGSpSetNoEditCandidates(c.ctx, 0);
  EXPECT_EQ(HGSpGetNoEditCandidates(c.ctx), 0);
  EXPECT_EQ(HGSpGetEditNounEnding(c.ctx), 0);
  EXPECT_EQ(HGSpGetEditCompound(c.ctx), 0);
  EXPECT_EQ(HGSpSetEditCompound(c.ctx, 1), 1);
  EXPECT_EQ(HGSpGetEditCompound(c.ctx), 1);
}

TEST(Options, DependentsAreForcedWhenSet) {
  Context c;
  // The return value 1 means the call was accepted, not that the value was kept: 0 was asked for
  // and 1 is stored.
  EXPECT_EQ(HGSpSetNoSuggestions(c.ctx, 0), 1);
  EXPECT_EQ(c.ctx->options.word[3], 1);  // word 2 is 0
  HGSpSetWantSuggestions(c.ctx, 1);
  HGSpSetNoSuggestions(c.ctx, 0);
  EXPECT_EQ(c.ctx->options.word[3], 0);

  // Setting a master does not rewrite its dependents. Word 20 keeps its 1 while the getter already
  // answers 0; only the next call of the dependent's own setter stores the forced 0.
  HGSpSetNoNounEnding(c.ctx, 1);
  EXPECT_EQ(c.ctx->options.word[20], 1);  // stored before, untouched
  EXPECT_EQ(HGSpGetFusedNounEnding(c.ctx), 0);
  HGSpSetFusedNounEnding(c.ctx, 1);
  EXPECT_EQ(c.ctx->options.word[20], 0);
  EXPECT_EQ(c.Analyser(MAOPT_FUSED_NOUN_ENDING), 0);

  HGSpSetPeriodRule(c.ctx, 1);  // the punctuation group is off
  EXPECT_EQ(HGSpGetPeriodRule(c.ctx), 0);
  // Switching the group on does not bring back the earlier request, which was lost while the group
  // was off, so the rule has to be set again.
  HGSpSetStylePunctuationGroup(c.ctx, 1);
  EXPECT_EQ(HGSpGetPeriodRule(c.ctx), 0);
  HGSpSetPeriodRule(c.ctx, 1);
  EXPECT_EQ(HGSpGetPeriodRule(c.ctx), 1);
}

TEST(Options, WriteThroughToTheAnalyser) {
  Context c;
  // The context keeps the 2 as given, but the analyser's switch is 0 for it and becomes 1 for the
  // value 1.
  HGSpSetRefinedAdmin(c.ctx, 2);
  EXPECT_EQ(HGSpGetRefinedAdmin(c.ctx), 2);
  EXPECT_EQ(c.Analyser(MAOPT_ADSF), 0);
  HGSpSetRefinedAdmin(c.ctx, 1);
  EXPECT_EQ(c.Analyser(MAOPT_ADSF), 1);
  // The sense is inverted on the way: 1 here becomes 0 in the analyser, while the noun-ending
  // option below passes unchanged.
  HGSpSetNoUserDic(c.ctx, 1);
  EXPECT_EQ(c.Analyser(MAOPT_USER_DIC), 0);
  HGSpSetNoNounEnding(c.ctx, 1);
  EXPECT_EQ(c.Analyser(MAOPT_NO_NOUN_ENDING), 1);
}

TEST(Options, CharCodeAndStyleGroups) {
  Context c;
  EXPECT_EQ(HGSpSetCharCode(c.ctx, 3), 1);
  EXPECT_EQ(HGSpGetCharCode(c.ctx), 3);
  // Refused codes return 0 and leave the 3 set before in place.
  EXPECT_EQ(HGSpSetCharCode(c.ctx, 5), 0);
  EXPECT_EQ(HGSpSetCharCode(c.ctx, 4), 0);
  EXPECT_EQ(HGSpGetCharCode(c.ctx), 3);

  // Everything is cleared first, so the ones read afterwards come from the defaults. The period
  // rule stays 0, so the defaults are not simply all on.
  ASSERT_EQ(HGSpSetAllStyleOptions(c.ctx, 0), 1);
  EXPECT_EQ(HGSpGetCompoundConsistency(c.ctx), 0);
  EXPECT_EQ(HGSpGetConfusableSub2(c.ctx), 0);
  ASSERT_EQ(HGSpSetDefaultStyleOptions(c.ctx), 1);
  EXPECT_EQ(HGSpGetCompoundConsistency(c.ctx), 1);
  EXPECT_EQ(HGSpGetConfusableSub2(c.ctx), 1);
  EXPECT_EQ(HGSpGetPeriodRule(c.ctx), 0);

  HGSpOptions* block = HGSpOptionsCreate();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->word[0], 0);
  // A bare option block starts with 1 in word 28, whereas a new context has 0 there.
  EXPECT_EQ(block->word[28], 1);
  EXPECT_EQ(HGSpOptionsFree(&block), 1);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(HGSpGetAuxSpacing(nullptr), 0);
  EXPECT_EQ(HGSpSetAuxSpacing(nullptr, 1), 0);
}

}  // namespace
