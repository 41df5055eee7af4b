#include "spell/options.h"

#include "analysis/context.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/message.h"
#include "spell/context.h"

namespace {

constexpr int kNone = -1;

// What a master forbids: a test of the context and the value the dependent word is forced to meanwhile.
using Forbids = bool (*)(const HGSpContext* ctx);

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
  return Word(c, 2) == 0;
}
bool NeighboursOff(const HGSpContext* c) {
  return Word(c, 13) == 0;
}
bool NounEndingBarred(const HGSpContext* c) {
  return Word(c, 19) == 1;
}
bool SplitBarred(const HGSpContext* c) {
  return Word(c, 23) == 1 || Word(c, 19) == 1;
}
bool NoSuggestionsRead(const HGSpContext* c) {
  return HGSpGetNoSuggestions(c) == 1;
}
bool EditsOff(const HGSpContext* c) {
  return HGSpGetNoEditCandidates(c) == 1;
}
bool EditNounEndingBarred(const HGSpContext* c) {
  return EditsOff(c) || Word(c, 19) == 1;
}
bool ConfusablesOff(const HGSpContext* c) {
  return Word(c, 5) == 0;
}
bool ObjectOff(const HGSpContext* c) {
  return Word(c, 6) == 0;
}
bool PunctuationOff(const HGSpContext* c) {
  return Word(c, 7) == 0;
}
bool SpacingOff(const HGSpContext* c) {
  return Word(c, 4) == 0;
}

OptionRule RuleOf(int k) {
  switch (k) {
    case 3:
      return {NoWish, 1, kNone, false};
    case 14:
      return {NeighboursOff, 0, kNone, false};
    case 15:
      return {nullptr, 0, MAOPT_ADSF, false};
    case 16:
      return {nullptr, 0, MAOPT_KLSF, false};
    case 17:
      return {nullptr, 0, MAOPT_JLSF, false};
    case 18:
      return {nullptr, 0, MAOPT_USER_DIC, true};
    case 19:
      return {nullptr, 0, MAOPT_NO_NOUN_ENDING, false};
    case 20:
      return {NounEndingBarred, 0, MAOPT_FUSED_NOUN_ENDING, false};
    case 21:
      return {nullptr, 0, MAOPT_PREFIX_SIMPLE, false};
    case 22:
      return {nullptr, 0, MAOPT_AFFIX_AFTER_COMPOUND, false};
    case 24:
      return {SplitBarred, 0, kNone, false};
    case 27:
      return {NoSuggestionsRead, 1, kNone, false};
    case 28:
      return {EditNounEndingBarred, 0, kNone, false};
    case 29:
    case 30:
      return {EditsOff, 0, kNone, false};
    default:
      break;
  }
  if (k >= 31 && k <= 34) return {ConfusablesOff, 0, kNone, false};
  if (k >= 35 && k <= 36) return {ObjectOff, 0, kNone, false};
  if (k >= 37 && k <= 42) return {PunctuationOff, 0, kNone, false};
  if (k >= 43 && k <= 45) return {SpacingOff, 0, kNone, false};
  return {nullptr, 0, kNone, false};
}

int SetCharCode(HGSpContext* ctx, int32_t value) {
  if (value == 4) {
    HGMsgShow("유니코드는 지원하지 않습니다."_ks, "오류"_ks);
    return 0;
  }
  if (value < 0 || value > 4) return 0;
  ctx->options.word[0] = value <= 1 ? 1 : value;
  return 1;
}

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
constexpr int kStyleOrder[] = {5, 31, 32, 33, 34, 6, 35, 36, 7, 37, 38, 39, 40, 41, 42, 8, 4, 43, 44, 45};

}  // namespace

int HGSpSetOption(HGSpContext* ctx, int k, int32_t value) {
  if (!ctx || k < 0 || k >= kSpOptionCount) return 0;
  if (k == 0) return SetCharCode(ctx, value);
  const OptionRule rule = RuleOf(k);
  const int32_t stored = rule.forbids && rule.forbids(ctx) ? rule.forced : value;
  if (rule.analyserOption != kNone) {
    const uint32_t on = stored == 1 ? 1 : 0;
    if (!HGMaOptSet(&ctx->analyser.options, rule.analyserOption, rule.inverted ? 1 - on : on)) return 0;
  }
  ctx->options.word[k] = stored;
  return 1;
}

int32_t HGSpGetOption(const HGSpContext* ctx, int k) {
  if (!ctx || k < 0 || k >= kSpOptionCount) return 0;
  const OptionRule rule = RuleOf(k);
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
  for (int k = 0; k <= 30; ++k) {
    if (!HGSpSetOption(ctx, k, kDefaults[k])) return 0;
  }
  return HGSpSetDefaultStyleOptions(ctx);
}

int HGSpSetDefaultStyleOptions(HGSpContext* ctx) {
  if (!ctx) return 0;
  for (int k : kStyleOrder) {
    if (!HGSpSetOption(ctx, k, kDefaults[k])) return 0;
  }
  return 1;
}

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
