/*
 * Keeps the settings of the term extractor: a context with its analyser, stop-word lists and
 * options, and a separate filter record. HGPtOpen builds a context from a profile;
 * HGPtContextDestroy releases it with all it owns. Options pass through one setter and one getter
 * driven by a table: the setter stores the value and may also drive the analyser, while the getter
 * can hide a stored value because of another option. The filter works alike, its switches reading
 * 0 while acceptAll is 1.
 */
#include "apps/extract/extract_context.h"

#include <string>

#include "base/io/files.h"
#include "base/io/profile.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/message.h"
#include "base/support/strings.h"

namespace {

// When a getter answers 0 whatever is stored.
enum class Gate : uint8_t {
  kNever,
  kPredicatesOnly,     // option 1 is 1
  kNoNounEndingOn,     // the getter of option 2 answers 1
  kCompoundOff,        // the getter of option 5 answers 0
  kInferenceOff,       // the getter of option 7 answers 0
  kPrefixUnavailable,  // option 1 is 1, or the analyser's prefix option reads 0
};

// One row of the option table. The context defaults go through HGPtSetOption and so reach the
// analyser; the block defaults are stored directly by HGPtOptionsInit.
struct OptionRow {
  int32_t contextDefault;
  int32_t blockDefault;
  Gate gate;
  int (*push)(HGMaOptions*, uint32_t);  // the analyser option that the setter drives, or null
};

// Indexed by HGPtOption, so the rows must keep the order of the enum. A row left out at the end
// would be zero-filled, which means default 0, no gate and no analyser setter.
constexpr OptionRow kOptions[PTOPT_COUNT] = {
    /* CHAR_CODE */ {1, 0, Gate::kNever, nullptr},
    /* PREDICATES_ONLY */ {0, 0, Gate::kNever, nullptr},
    /* NO_NOUN_ENDING */ {0, 0, Gate::kPredicatesOnly, HGMaOptSetNoNounEnding},
    /* FUSED_NOUN_ENDING */ {0, 0, Gate::kNoNounEndingOn, HGMaOptSetFusedNounEnding},
    /* FULL_SYLLABLE_PARTICLE */ {0, 0, Gate::kNever, HGMaOptSetFullSyllableParticle},
    /* COMPOUND */ {1, 1, Gate::kPredicatesOnly, nullptr},
    /* COMPOUND_HEAD */ {1, 1, Gate::kCompoundOff, nullptr},
    /* INFERENCE */ {1, 1, Gate::kPredicatesOnly, HGMaOptSetGuess},
    /* INFERENCE_SPLIT */ {0, 0, Gate::kInferenceOff, nullptr},
    /* PREFIX */ {1, 1, Gate::kPrefixUnavailable, HGMaOptSetPrefix},
    /* DERIVATION_CHECK */ {0, 0, Gate::kNever, nullptr},
    /* HANJA_READING */ {1, 1, Gate::kNever, nullptr},
    /* SUFFIX_NOUN_PARTS */ {1, 1, Gate::kCompoundOff, nullptr},
    /* PREFIX_PARTS */ {1, 1, Gate::kCompoundOff, nullptr},
    /* DERIVED_NOUN */ {1, 1, Gate::kNever, nullptr},
    /* MIXED_ANALYSIS */ {1, 1, Gate::kNever, nullptr},
    /* KEEP_MARKED */ {0, 0, Gate::kNever, nullptr},
};

// Some gates ask HGPtGetOption, which may test another gate. With option 1 at 1, COMPOUND reads 0
// and therefore COMPOUND_HEAD reads 0 too. The gates must never form a circle, or the two
// functions would call each other without end.
bool Gated(const HGPtContext* ctx, Gate gate) {
  switch (gate) {
    case Gate::kNever:
      return false;
    case Gate::kPredicatesOnly:
      return ctx->options.word[PTOPT_PREDICATES_ONLY] == 1;
    case Gate::kNoNounEndingOn:
      return HGPtGetOption(ctx, PTOPT_NO_NOUN_ENDING) == 1;
    case Gate::kCompoundOff:
      return HGPtGetOption(ctx, PTOPT_COMPOUND) == 0;
    case Gate::kInferenceOff:
      return HGPtGetOption(ctx, PTOPT_INFERENCE) == 0;
    case Gate::kPrefixUnavailable:
      // This looks at the analyser's own option, so PREFIX can read 0 although the context has 1
      // stored.
      return ctx->options.word[PTOPT_PREDICATES_ONLY] == 1 || HGMaOptGetPrefix(&ctx->analyser.options) == 0;
  }
  return false;
}

// Stops at the first failure and answers 0, in which case HGPtContextDestroy keeps the context
// block and the caller's pointer.
int ReleaseAll(HGPtContext* ctx) {
  if (!HGMaReset(&ctx->analyser)) return 0;
  if (ctx->preStop && !HGDicFree(&ctx->preStop)) return 0;
  if (ctx->postStop && !HGDicFree(&ctx->postStop)) return 0;
  return 1;
}

// Loads one stop-word list named by `key`; false (after the console messages) when it is named but cannot be read.
bool LoadStopList(const HGByte* profile, const HGByte* key, const std::string& dir, const HGByte* missing,
                  HGDic** out) {
  HGByte value[254];
  HGProfileGetKey("DICMAN"_ks, key, nullptr, value, sizeof value, profile);
  // A value of fewer than two bytes counts as not named. That is success, and the output pointer
  // keeps the null that HGPtContextInit gave it.
  if (HGStrLen(value) < 2) return true;
  // The parts are joined as they are: "dic/" and "stop.txt" give "dic/stop.txt", so the slash has
  // to come from PATH.
  const std::string path = dir + reinterpret_cast<const char*>(value);
  const HGByte* p = HGAsBytes(path.c_str());
  if (!HGFileExists(p)) {
    HGMsgShow(missing, "경고"_ks);
    HGMsgShow(p, "경고"_ks);
    return false;
  }
  *out = HGDicBuildFromTextFile(p, 1, 1);
  if (!*out) {
    HGMsgShow(HGMsgText(4), "오류"_ks);
    HGMsgShow(p, "경고"_ks);
    return false;
  }
  return true;
}

}  // namespace

// Gating hides a value without changing it: once the gate opens, the stored value reads again.
// Unknown options and a null context also answer 0, which a caller cannot tell from a stored 0.
int32_t HGPtGetOption(const HGPtContext* ctx, HGPtOption k) {
  if (!ctx || k < 0 || k >= PTOPT_COUNT) return 0;
  return Gated(ctx, kOptions[k].gate) ? 0 : ctx->options.word[k];
}

int HGPtSetOption(HGPtContext* ctx, HGPtOption k, int32_t value) {
  if (!ctx || k < 0 || k >= PTOPT_COUNT) return 0;
  if (k == PTOPT_CHAR_CODE) {
    if (value == 4) {
      HGMsgShow("유니코드는 지원하지 않습니다."_ks, "오류"_ks);
      return 0;
    }
    if (value < 0 || value > 3) return 0;
    // Codes 0 and 1 are both stored as 1; 2 and 3 are stored as given.
    ctx->options.word[k] = value <= 1 ? 1 : value;
    return 1;
  }
  // The analyser sees only on or off, and just the value 1 means on. A value of 2 turns its option
  // off, while the context stores 2. Gates are not asked here, so the analyser is driven even
  // while the getter answers 0.
  if (kOptions[k].push) kOptions[k].push(&ctx->analyser.options, value == 1 ? 1 : 0);
  ctx->options.word[k] = value;
  return 1;
}

int HGPtSetDefaultOptions(HGPtContext* ctx) {
  if (!ctx) return 0;
  // Prefix before inference: the analyser's own setters keep their dependencies in this order.
  static constexpr HGPtOption kOrder[] = {PTOPT_PREDICATES_ONLY,
                                          PTOPT_NO_NOUN_ENDING,
                                          PTOPT_FUSED_NOUN_ENDING,
                                          PTOPT_FULL_SYLLABLE_PARTICLE,
                                          PTOPT_COMPOUND,
                                          PTOPT_COMPOUND_HEAD,
                                          PTOPT_PREFIX,
                                          PTOPT_INFERENCE,
                                          PTOPT_INFERENCE_SPLIT,
                                          PTOPT_DERIVATION_CHECK,
                                          PTOPT_HANJA_READING,
                                          PTOPT_SUFFIX_NOUN_PARTS,
                                          PTOPT_PREFIX_PARTS,
                                          PTOPT_DERIVED_NOUN,
                                          PTOPT_MIXED_ANALYSIS,
                                          PTOPT_KEEP_MARKED};
  // The setter turns this 0 into 1, so a fresh context reads character code 1.
  int ok = HGPtSetOption(ctx, PTOPT_CHAR_CODE, 0);
  // The results are gathered with &=, so a failed setter does not keep the remaining options from
  // being set.
  for (HGPtOption k : kOrder) ok &= HGPtSetOption(ctx, k, kOptions[k].contextDefault);
  return ok;
}

HGPtContext* HGPtContextCreate() {
  auto* ctx = static_cast<HGPtContext*>(HGMemAlloc(sizeof(HGPtContext)));
  if (!ctx) return nullptr;
  if (!HGPtContextInit(ctx)) {
    HGMemFree(ctx);
    return nullptr;
  }
  return ctx;
}

// Overwrites the stop-list pointers without releasing them, so a context in use must go through
// HGPtContextReset, which releases first.
int HGPtContextInit(HGPtContext* ctx) {
  if (!ctx || !HGMaInit(&ctx->analyser)) return 0;
  ctx->preStop = nullptr;
  ctx->postStop = nullptr;
  return HGPtSetDefaultOptions(ctx);
}

int HGPtContextDestroy(HGPtContext** ctx) {
  if (!ctx) return 0;
  // A pointer that is already null counts as destroyed, so a second call with the same variable
  // succeeds.
  if (!*ctx) return 1;
  if (!ReleaseAll(*ctx)) return 0;
  HGMemFree(*ctx);
  *ctx = nullptr;
  return 1;
}

// Leaves the context with default options and no stop-word lists; the lists named in a profile are
// loaded only by HGPtOpen.
int HGPtContextReset(HGPtContext* ctx) {
  return ctx && ReleaseAll(ctx) && HGPtContextInit(ctx);
}

int HGPtReset(HGPtContext* ctx) {
  return HGPtContextReset(ctx);
}

int HGPtIsReady(const HGPtContext* ctx) {
  return ctx && HGMaCheckDicSet(&ctx->analyser.dics) ? 1 : 0;
}

HGMaContext* HGPtAnalyser(HGPtContext* ctx) {
  return ctx ? &ctx->analyser : nullptr;
}
HGDic* HGPtPreStopList(const HGPtContext* ctx) {
  return ctx ? ctx->preStop : nullptr;
}
HGDic* HGPtPostStopList(const HGPtContext* ctx) {
  return ctx ? ctx->postStop : nullptr;
}
int HGPtHasPreStop(const HGPtContext* ctx) {
  return ctx && ctx->preStop ? 1 : 0;
}
int HGPtHasPostStop(const HGPtContext* ctx) {
  return ctx && ctx->postStop ? 1 : 0;
}
int HGPtHasStopList(const HGPtContext* ctx) {
  return HGPtHasPreStop(ctx) || HGPtHasPostStop(ctx) ? 1 : 0;
}
HGPtOptions* HGPtOptionBlock(HGPtContext* ctx) {
  return ctx ? &ctx->options : nullptr;
}

HGPtContext* HGPtOpen(const HGByte* profile) {
  if (!profile) return nullptr;
  HGMaContext* analyser = HGMaOpenDefault(profile, kMaOpenExtractor);
  if (!analyser) return nullptr;
  HGPtContext* ctx = HGPtContextCreate();
  if (!ctx) {
    // The analyser still owns its dictionaries at this point, so it is released in full.
    HGMaFree(&analyser);
    return nullptr;
  }
  // The context takes over the dictionaries; the analyser keeps the options it opened with.
  ctx->analyser = *analyser;
  // Only the outer block is released. HGMaFree would also take the dictionaries that the context
  // now uses through the copied structure.
  HGMemFree(analyser);

  HGByte dir[254];
  HGProfileGetKey("DICMAN"_ks, "PATH"_ks, nullptr, dir, sizeof dir, profile);
  const std::string base = reinterpret_cast<const char*>(dir);
  if (!LoadStopList(profile, "PRESTOP"_ks, base, "처리 전 불용어 사전으로 지정한 파일이 없습니다."_ks, &ctx->preStop) ||
      !LoadStopList(profile, "POSTSTOP"_ks, base, "처리 후 불용어 사전으로 지정한 파일이 없습니다."_ks,
                    &ctx->postStop)) {
    // Releases the analyser and a PRESTOP list that was loaded before POSTSTOP failed.
    HGPtContextDestroy(&ctx);
    return nullptr;
  }
  return ctx;
}

HGPtOptions* HGPtOptionsCreate() {
  auto* block = static_cast<HGPtOptions*>(HGMemAlloc(sizeof(HGPtOptions)));
  if (block) HGPtOptionsInit(block);
  return block;
}

// Stores the defaults without the setter, because a block on its own has no analyser to drive.
// This is also why option 0 stays 0 here.
int HGPtOptionsInit(HGPtOptions* block) {
  if (!block) return 0;
  for (int k = 0; k < PTOPT_COUNT; ++k) block->word[k] = kOptions[k].blockDefault;
  return 1;
}

int HGPtOptionsFree(HGPtOptions** block) {
  if (!block) return 0;
  HGMemFree(*block);
  *block = nullptr;
  return 1;
}

// ---- Filter ----

HGGmfOptions* HGGmfCreate() {
  auto* filter = static_cast<HGGmfOptions*>(HGMemAlloc(sizeof(HGGmfOptions)));
  if (filter) HGGmfInit(filter);
  return filter;
}

// A fresh filter accepts everything. Turning on a switch has no effect on what HGGmfGet answers
// until acceptAll is given a value other than 1.
int HGGmfInit(HGGmfOptions* filter) {
  if (!filter) return 0;
  for (int32_t& f : filter->field) f = 0;
  filter->field[kGmfAcceptAll] = 1;
  return 1;
}

int HGGmfReset(HGGmfOptions* filter) {
  return HGGmfInit(filter);
}

int HGGmfFree(HGGmfOptions** filter) {
  if (!filter) return 0;
  HGMemFree(*filter);
  *filter = nullptr;
  return 1;
}

int HGGmfSet(HGGmfOptions* filter, HGGmfField field, int32_t value) {
  if (!filter || field < 0 || field >= kGmfCount) return 0;
  filter->field[field] = value;
  return 1;
}

int32_t HGGmfGet(const HGGmfOptions* filter, HGGmfField field) {
  if (!filter || field < 0 || field >= kGmfCount) return 0;
  // After B14Low1 is set to 1 in a fresh filter this still answers 0; once acceptAll is set to 0
  // it answers 1. acceptAll itself is exempt, so it can always be read.
  if (field != kGmfAcceptAll && filter->field[kGmfAcceptAll] == 1) return 0;
  return filter->field[field];
}

// Reads the fields directly and includes acceptAll, so a fresh filter answers 1.
int HGGmfAny(const HGGmfOptions* filter) {
  if (!filter) return 0;
  for (int32_t f : filter->field)
    if (f == 1) return 1;
  return 0;
}

namespace {

// Runs through consecutive enum values, both ends included. A field inserted between the two ends
// would join the group, so the order of HGGmfField matters. acceptAll is not changed.
int SetGroup(HGGmfOptions* filter, HGGmfField first, HGGmfField last, int32_t value) {
  if (!filter) return 0;
  for (int f = first; f <= last; ++f) filter->field[f] = value;
  return 1;
}

// Only the value 1 counts as on: a field holding 2 is ignored here, although HGGmfGet would return
// the 2.
int32_t GetGroup(const HGGmfOptions* filter, HGGmfField first, HGGmfField last) {
  if (!filter || filter->field[kGmfAcceptAll] == 1) return 0;
  for (int f = first; f <= last; ++f)
    if (filter->field[f] == 1) return 1;
  return 0;
}

}  // namespace

int HGGmfSetB14LowGroup(HGGmfOptions* f, int32_t v) {
  return SetGroup(f, kGmfB14Low1, kGmfB14Low2, v);
}
int32_t HGGmfGetB14LowGroup(const HGGmfOptions* f) {
  return GetGroup(f, kGmfB14Low1, kGmfB14Low2);
}
int HGGmfSetB14TypeGroupA(HGGmfOptions* f, int32_t v) {
  return SetGroup(f, kGmfB14Type16, kGmfB14Type32, v);
}
int32_t HGGmfGetB14TypeGroupA(const HGGmfOptions* f) {
  return GetGroup(f, kGmfB14Type16, kGmfB14Type32);
}
// The range takes in five fields: Type64, Type80, Type96, Type128 and Type144.
int HGGmfSetB14TypeGroupB(HGGmfOptions* f, int32_t v) {
  return SetGroup(f, kGmfB14Type64, kGmfB14Type144, v);
}
int32_t HGGmfGetB14TypeGroupB(const HGGmfOptions* f) {
  return GetGroup(f, kGmfB14Type64, kGmfB14Type144);
}
// A group of one field, so first and last are the same.
int HGGmfSetB14TypeGroupC(HGGmfOptions* f, int32_t v) {
  return SetGroup(f, kGmfB14Type160, kGmfB14Type160, v);
}
int32_t HGGmfGetB14TypeGroupC(const HGGmfOptions* f) {
  return GetGroup(f, kGmfB14Type160, kGmfB14Type160);
}
// Covers the four B15 fields and stops before kGmfB11Bit0, which belongs to no group and is set
// only on its own.
int HGGmfSetB15LowGroup(HGGmfOptions* f, int32_t v) {
  return SetGroup(f, kGmfB15Low1, kGmfB15Low4, v);
}
int32_t HGGmfGetB15LowGroup(const HGGmfOptions* f) {
  return GetGroup(f, kGmfB15Low1, kGmfB15Low4);
}
