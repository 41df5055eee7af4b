/*
 * Stores and reads the checker's option words, with one rule per word looked up in RuleOf. A rule
 * names the master test that can force the word's value and the analyser option that must follow
 * it. HGSpSetOption applies the rule before storing, and HGSpGetOption applies the master test
 * again on reading, so a word can read differently from what is stored. The named accessors are
 * generated from the option table and pass through these two functions. The default setters do
 * too, which makes their order matter: a dependent set before its master is judged by the master's
 * old value.
 */
#include "spell/options.h"

#include "analysis/context.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/message.h"
#include "base/text/char_class.h"
#include "spell/context.h"

namespace {

constexpr int kNone = -1;

// What a master forbids: a test of the context and the value the dependent word is forced to meanwhile.
using Forbids = bool (*)(const HGSpContext* ctx);

// With a null test the word takes its value as given, without a range check, and `forced` is not
// used.
struct OptionRule {
  Forbids forbids;     // null for a word without master
  int32_t forced;      // stored and read while forbidden
  int analyserOption;  // written through, or kNone
  bool inverted;       // the analyser option is 0 when the word is 1
};

int32_t Word(const HGSpContext* ctx, int k) {
  return ctx->options.word[k];
}

bool NoWish(const HGSpContext* c) {
  return Word(c, kSpOptWantSuggestions) == 0;
}
bool NeighboursOff(const HGSpContext* c) {
  return Word(c, kSpOptNeighbourChecks) == 0;
}
bool NounEndingBarred(const HGSpContext* c) {
  return Word(c, kSpOptNoNounEnding) == 1;
}
bool SplitBarred(const HGSpContext* c) {
  return Word(c, kSpOptStrictSplit) == 1 || Word(c, kSpOptNoNounEnding) == 1;
}
// This test and EditsOff go through the getter, not the raw word, because these masters depend on
// a master themselves. With kSpOptWantSuggestions at 0, kSpOptNoSuggestions reads 1, so
// kSpOptNoEditCandidates reads 1 and kSpOptEditCompound reads 0, whatever the three words hold.
bool NoSuggestionsRead(const HGSpContext* c) {
  return HGSpGetNoSuggestions(c) == 1;
}
bool EditsOff(const HGSpContext* c) {
  return HGSpGetNoEditCandidates(c) == 1;
}
bool EditNounEndingBarred(const HGSpContext* c) {
  return EditsOff(c) || Word(c, kSpOptNoNounEnding) == 1;
}
bool ConfusablesOff(const HGSpContext* c) {
  return Word(c, kSpOptStyleConfusableGroup) == 0;
}
bool ObjectOff(const HGSpContext* c) {
  return Word(c, kSpOptStyleObjectGroup) == 0;
}
bool PunctuationOff(const HGSpContext* c) {
  return Word(c, kSpOptStylePunctuationGroup) == 0;
}
bool SpacingOff(const HGSpContext* c) {
  return Word(c, kSpOptStyleSpacingGroup) == 0;
}

OptionRule RuleOf(int k) {
  switch (k) {
    case kSpOptNoSuggestions:
      return {NoWish, 1, kNone, false};
    case kSpOptNeighbourSubOption:
      return {NeighboursOff, 0, kNone, false};
    case kSpOptRefinedAdmin:
      return {nullptr, 0, MAOPT_ADSF, false};
    case kSpOptRefinedEveryday:
      return {nullptr, 0, MAOPT_KLSF, false};
    case kSpOptRefinedJapanese:
      return {nullptr, 0, MAOPT_JLSF, false};
    case kSpOptNoUserDic:
      return {nullptr, 0, MAOPT_USER_DIC, true};
    case kSpOptNoNounEnding:
      return {nullptr, 0, MAOPT_NO_NOUN_ENDING, false};
    case kSpOptFusedNounEnding:
      return {NounEndingBarred, 0, MAOPT_FUSED_NOUN_ENDING, false};
    case kSpOptPrefixSimple:
      return {nullptr, 0, MAOPT_PREFIX_SIMPLE, false};
    case kSpOptAffixAfterCompound:
      return {nullptr, 0, MAOPT_AFFIX_AFTER_COMPOUND, false};
    case kSpOptSplitNounEnding:
      return {SplitBarred, 0, kNone, false};
    case kSpOptNoEditCandidates:
      return {NoSuggestionsRead, 1, kNone, false};
    case kSpOptEditNounEnding:
      return {EditNounEndingBarred, 0, kNone, false};
    case kSpOptEditCompound:
    case kSpOptEditNoPrefix:
      return {EditsOff, 0, kNone, false};
    case kSpOptConfusableSub1:
    case kSpOptConfusableSub2:
    case kSpOptConfusableSub3:
    case kSpOptConfusableSub4:
      return {ConfusablesOff, 0, kNone, false};
    case kSpOptObjectExtraRule:
    case kSpOptObjectMissingRule:
      return {ObjectOff, 0, kNone, false};
    case kSpOptPeriodRule:
    case kSpOptQuestionRule:
    case kSpOptExclamationRule:
    case kSpOptEllipsisRule:
    case kSpOptPunctuationSpare:
    case kSpOptBracketRule:
      return {PunctuationOff, 0, kNone, false};
    case kSpOptCompoundConsistency:
    case kSpOptAuxConsistency:
    case kSpOptConsistencySpare:
      return {SpacingOff, 0, kNone, false};
    default:
      return {nullptr, 0, kNone, false};
  }
}

// A refused value gives 0 and leaves the stored word as it was. UCS-2 is tested first because it
// would pass the range test below.
int SetCharCode(HGSpContext* ctx, int32_t value) {
  // 0 reads as EUC-KR; UCS-2 is refused with a message.
  if (value == HGCD_UCS2) {
    HGMsgShow("유니코드는 지원하지 않습니다."_ks, "오류"_ks);
    return 0;
  }
  if (value < 0 || value > HGCD_UCS2) return 0;
  ctx->options.word[kSpOptCharCode] = value <= HGCD_KS ? HGCD_KS : value;
  return 1;
}

// The index k is dropped in the expansion, so entry k is right only while the rows of HGSP_OPTIONS
// stand in index order.
constexpr int32_t kDefaults[kSpOptionCount] = {
#define HGSP_OPTION_DEFAULT(k, Name, def, block) def,
    HGSP_OPTIONS(HGSP_OPTION_DEFAULT)
#undef HGSP_OPTION_DEFAULT
};
constexpr int32_t kBlockValues[kSpOptionCount] = {
#define HGSP_OPTION_BLOCK(k, Name, def, block) block,
    HGSP_OPTIONS(HGSP_OPTION_BLOCK)
#undef HGSP_OPTION_BLOCK
};

// The style groups' setters, masters before their dependents.
constexpr int kStyleOrder[] = {
    kSpOptStyleConfusableGroup,  kSpOptConfusableSub1,      kSpOptConfusableSub2,  kSpOptConfusableSub3,
    kSpOptConfusableSub4,        kSpOptStyleObjectGroup,    kSpOptObjectExtraRule, kSpOptObjectMissingRule,
    kSpOptStylePunctuationGroup, kSpOptPeriodRule,          kSpOptQuestionRule,    kSpOptExclamationRule,
    kSpOptEllipsisRule,          kSpOptPunctuationSpare,    kSpOptBracketRule,     kSpOptStyleHonorificGroup,
    kSpOptStyleSpacingGroup,     kSpOptCompoundConsistency, kSpOptAuxConsistency,  kSpOptConsistencySpare};

}  // namespace

int HGSpSetOption(HGSpContext* ctx, int k, int32_t value) {
  if (!ctx || k < 0 || k >= kSpOptionCount) return 0;
  if (k == kSpOptCharCode) return SetCharCode(ctx, value);
  const OptionRule rule = RuleOf(k);
  // The forced value replaces the caller's for good: kSpOptEditCompound set to 1 while edits are
  // off stores 0, and still reads 0 once edits are allowed again.
  const int32_t stored = rule.forbids && rule.forbids(ctx) ? rule.forced : value;
  if (rule.analyserOption != kNone) {
    // The analyser gets a plain 0 or 1, and only 1 counts as on. For the inverted kSpOptNoUserDic,
    // 1 sends 0 to the analyser, while 0 or 2 sends 1.
    const uint32_t on = stored == 1 ? 1 : 0;
    if (!HGMaOptSet(&ctx->analyser.options, rule.analyserOption, rule.inverted ? 1 - on : on)) return 0;
  }
  ctx->options.word[k] = stored;
  return 1;
}

int32_t HGSpGetOption(const HGSpContext* ctx, int k) {
  if (!ctx || k < 0 || k >= kSpOptionCount) return 0;
  const OptionRule rule = RuleOf(k);
  // Nothing is written here, so a value stored earlier returns when the master gives way:
  // kSpOptEditCompound stored as 1 reads 0 while kSpOptNoEditCandidates reads 1, and 1 again
  // afterwards.
  if (rule.forbids && rule.forbids(ctx)) return rule.forced;
  return ctx->options.word[k];
}

#define HGSP_OPTION_DEFINE(k, Name, def, block)        \
  int HGSpSet##Name(HGSpContext* ctx, int32_t value) { \
    return HGSpSetOption(ctx, k, value);               \
  }                                                    \
  int32_t HGSpGet##Name(const HGSpContext* ctx) {      \
    return HGSpGetOption(ctx, k);                      \
  }
HGSP_OPTIONS(HGSP_OPTION_DEFINE)
#undef HGSP_OPTION_DEFINE

int HGSpSetDefaultOptions(HGSpContext* ctx) {
  if (!ctx || !HGMaOptSetGuess(&ctx->analyser.options, 0)) return 0;
  // The word checks' options in word order; the style options follow masters first.
  for (int k = kSpOptCharCode; k <= kSpOptEditNoPrefix; ++k) {
    // A failure stops the loop, and the words already set keep their new values.
    if (!HGSpSetOption(ctx, k, kDefaults[k])) return 0;
  }
  // The style groups' own words lie in the range above and are set a second time here, each now
  // just ahead of its dependents.
  return HGSpSetDefaultStyleOptions(ctx);
}

int HGSpSetDefaultStyleOptions(HGSpContext* ctx) {
  if (!ctx) return 0;
  for (int k : kStyleOrder) {
    if (!HGSpSetOption(ctx, k, kDefaults[k])) return 0;
  }
  return 1;
}

// With value 1 each group is switched on before its dependents, so they keep the 1; in the
// opposite order a group still at 0 would force them to 0. With value 0 the dependents are forced
// to 0 anyway.
int HGSpSetAllStyleOptions(HGSpContext* ctx, int32_t value) {
  if (!ctx) return 0;
  for (int k : kStyleOrder) {
    if (!HGSpSetOption(ctx, k, value)) return 0;
  }
  return 1;
}

HGSpOptions* HGSpOptionsCreate() {
  auto* options = HGMemAllocArray<HGSpOptions>();
  if (options) HGSpOptionsInit(options);
  return options;
}

// Writes the words without rules and without an analyser, so it suits a block that belongs to no
// context.
int HGSpOptionsInit(HGSpOptions* options) {
  if (!options) return 0;
  for (int k = 0; k < kSpOptionCount; ++k) options->word[k] = kBlockValues[k];
  return 1;
}

int HGSpOptionsFree(HGSpOptions** options) {
  if (!options) return 0;
  HGMemFree(*options);
  *options = nullptr;
  return 1;
}
