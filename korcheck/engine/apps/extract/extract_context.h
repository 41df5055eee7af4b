// The index-term extractor's context: its own analyser, two optional stop-word lists named in the profile, and
// seventeen option words that decide which terms a word yields and how the analyser is set. Also the filter
// record on grammatical morphemes that a caller hands to every extraction.
//
// Conventions: 1 or a pointer for success, 0 or null for failure; null arguments fail. Option getters are gated:
// while the condition of their row in the option table holds they answer 0, whatever is stored.
#pragma once

#include <cstdint>

#include "analysis/context.h"
#include "base/support/api.h"
#include "dic/dictionary.h"

enum HGPtOption : int {
  PTOPT_CHAR_CODE = 0,
  PTOPT_PREDICATES_ONLY,
  PTOPT_NO_NOUN_ENDING,
  PTOPT_FUSED_NOUN_ENDING,
  PTOPT_FULL_SYLLABLE_PARTICLE,
  PTOPT_COMPOUND,
  PTOPT_COMPOUND_HEAD,
  PTOPT_INFERENCE,
  PTOPT_INFERENCE_SPLIT,
  PTOPT_PREFIX,
  PTOPT_DERIVATION_CHECK,
  PTOPT_HANJA_READING,
  PTOPT_SUFFIX_NOUN_PARTS,
  PTOPT_PREFIX_PARTS,
  PTOPT_DERIVED_NOUN,
  PTOPT_MIXED_ANALYSIS,
  PTOPT_KEEP_MARKED,
  PTOPT_COUNT
};

struct HGPtOptions {
  int32_t word[PTOPT_COUNT];
};

struct HGPtContext {
  HGMaContext analyser;  // owned, with its dictionaries
  HGDic* preStop;        // stop words read before the analysis ("PRESTOP"); owned, may be null
  HGDic* postStop;       // stop words read after it ("POSTSTOP"); owned, may be null
  HGPtOptions options;
};

// Opens an extractor from a profile whose section "DICMAN" names the dictionaries ("PATH", ending in a slash,
// "FREE", "BND") and, optionally, the stop-word lists "PRESTOP" and "POSTSTOP" (relative to PATH). Null when a
// dictionary or a named list is missing or damaged; the reason is shown on the console.
HG_API HGPtContext* HGPtOpen(const HGByte* profile);

HGPtContext* HGPtContextCreate();
int HGPtContextInit(HGPtContext* ctx);
HG_API int HGPtContextDestroy(HGPtContext** ctx);
int HGPtContextReset(HGPtContext* ctx);
int HGPtReset(HGPtContext* ctx);
HG_API int HGPtIsReady(const HGPtContext* ctx);

HGMaContext* HGPtAnalyser(HGPtContext* ctx);
HGDic* HGPtPreStopList(const HGPtContext* ctx);
HGDic* HGPtPostStopList(const HGPtContext* ctx);
int HGPtHasPreStop(const HGPtContext* ctx);
int HGPtHasPostStop(const HGPtContext* ctx);
int HGPtHasStopList(const HGPtContext* ctx);
HGPtOptions* HGPtOptionBlock(HGPtContext* ctx);

// Every option through one setter and one getter; the named ones below call these.
int HGPtSetOption(HGPtContext* ctx, HGPtOption k, int32_t value);
int32_t HGPtGetOption(const HGPtContext* ctx, HGPtOption k);
int HGPtSetDefaultOptions(HGPtContext* ctx);

#define HGPT_OPTION_ACCESSORS(k, Name)                        \
  inline int HGPtSet##Name(HGPtContext* ctx, int32_t value) { \
    return HGPtSetOption(ctx, k, value);                      \
  }                                                           \
  inline int32_t HGPtGet##Name(const HGPtContext* ctx) {      \
    return HGPtGetOption(ctx, k);                             \
  }
HGPT_OPTION_ACCESSORS(PTOPT_CHAR_CODE, CharCode)
HGPT_OPTION_ACCESSORS(PTOPT_PREDICATES_ONLY, PredicatesOnly)
HGPT_OPTION_ACCESSORS(PTOPT_NO_NOUN_ENDING, NoNounEnding)
HGPT_OPTION_ACCESSORS(PTOPT_FUSED_NOUN_ENDING, FusedNounEnding)
HGPT_OPTION_ACCESSORS(PTOPT_FULL_SYLLABLE_PARTICLE, FullSyllableParticle)
HGPT_OPTION_ACCESSORS(PTOPT_COMPOUND, Compound)
HGPT_OPTION_ACCESSORS(PTOPT_COMPOUND_HEAD, CompoundHead)
HGPT_OPTION_ACCESSORS(PTOPT_INFERENCE, Inference)
HGPT_OPTION_ACCESSORS(PTOPT_INFERENCE_SPLIT, InferenceSplit)
HGPT_OPTION_ACCESSORS(PTOPT_PREFIX, Prefix)
HGPT_OPTION_ACCESSORS(PTOPT_DERIVATION_CHECK, DerivationCheck)
HGPT_OPTION_ACCESSORS(PTOPT_HANJA_READING, HanjaReading)
HGPT_OPTION_ACCESSORS(PTOPT_SUFFIX_NOUN_PARTS, SuffixNounParts)
HGPT_OPTION_ACCESSORS(PTOPT_PREFIX_PARTS, PrefixParts)
HGPT_OPTION_ACCESSORS(PTOPT_DERIVED_NOUN, DerivedNoun)
HGPT_OPTION_ACCESSORS(PTOPT_MIXED_ANALYSIS, MixedAnalysis)
HGPT_OPTION_ACCESSORS(PTOPT_KEEP_MARKED, KeepMarked)
#undef HGPT_OPTION_ACCESSORS

// A stand-alone option block with the block defaults (option 0 reads 0 there).
HGPtOptions* HGPtOptionsCreate();
int HGPtOptionsInit(HGPtOptions* block);
int HGPtOptionsFree(HGPtOptions** block);

// ---- The filter on grammatical morphemes ----
// While acceptAll is 1 every analysis passes; otherwise an analysis with an ending or pre-final ending passes
// only when one of them has a feature value whose switch is 1.
enum HGGmfField : int {
  kGmfAcceptAll = 0,
  kGmfB14Low1,
  kGmfB14Low2,
  kGmfB14Type16,
  kGmfB14Type32,
  kGmfB14Type64,
  kGmfB14Type80,
  kGmfB14Type96,
  kGmfB14Type128,
  kGmfB14Type144,
  kGmfB14Type160,
  kGmfB15Low1,
  kGmfB15Low2,
  kGmfB15Low3,
  kGmfB15Low4,
  kGmfB11Bit0,
  kGmfCount
};

struct HGGmfOptions {
  int32_t field[kGmfCount];
};

HG_API HGGmfOptions* HGGmfCreate();
int HGGmfInit(HGGmfOptions* filter);
int HGGmfReset(HGGmfOptions* filter);
HG_API int HGGmfFree(HGGmfOptions** filter);
int HGGmfSet(HGGmfOptions* filter, HGGmfField field, int32_t value);
// A switch reads 0 while acceptAll is 1.
int32_t HGGmfGet(const HGGmfOptions* filter, HGGmfField field);
int HGGmfAny(const HGGmfOptions* filter);

#define HGGMF_FIELD_ACCESSORS(f, Name)                             \
  inline int HGGmfSet##Name(HGGmfOptions* filter, int32_t value) { \
    return HGGmfSet(filter, f, value);                             \
  }                                                                \
  inline int32_t HGGmfGet##Name(const HGGmfOptions* filter) {      \
    return HGGmfGet(filter, f);                                    \
  }
HGGMF_FIELD_ACCESSORS(kGmfAcceptAll, AcceptAll)
HGGMF_FIELD_ACCESSORS(kGmfB14Low1, B14Low1)
HGGMF_FIELD_ACCESSORS(kGmfB14Low2, B14Low2)
HGGMF_FIELD_ACCESSORS(kGmfB14Type16, B14Type16)
HGGMF_FIELD_ACCESSORS(kGmfB14Type32, B14Type32)
HGGMF_FIELD_ACCESSORS(kGmfB14Type64, B14Type64)
HGGMF_FIELD_ACCESSORS(kGmfB14Type80, B14Type80)
HGGMF_FIELD_ACCESSORS(kGmfB14Type96, B14Type96)
HGGMF_FIELD_ACCESSORS(kGmfB14Type128, B14Type128)
HGGMF_FIELD_ACCESSORS(kGmfB14Type144, B14Type144)
HGGMF_FIELD_ACCESSORS(kGmfB14Type160, B14Type160)
HGGMF_FIELD_ACCESSORS(kGmfB15Low1, B15Low1)
HGGMF_FIELD_ACCESSORS(kGmfB15Low2, B15Low2)
HGGMF_FIELD_ACCESSORS(kGmfB15Low3, B15Low3)
HGGMF_FIELD_ACCESSORS(kGmfB15Low4, B15Low4)
HGGMF_FIELD_ACCESSORS(kGmfB11Bit0, B11Bit0)
#undef HGGMF_FIELD_ACCESSORS

// Groups of switches: the setter stores into every field of the group; the getter answers 1 when any is 1.
int HGGmfSetB14LowGroup(HGGmfOptions* filter, int32_t value);
int32_t HGGmfGetB14LowGroup(const HGGmfOptions* filter);
int HGGmfSetB14TypeGroupA(HGGmfOptions* filter, int32_t value);
int32_t HGGmfGetB14TypeGroupA(const HGGmfOptions* filter);
int HGGmfSetB14TypeGroupB(HGGmfOptions* filter, int32_t value);
int32_t HGGmfGetB14TypeGroupB(const HGGmfOptions* filter);
int HGGmfSetB14TypeGroupC(HGGmfOptions* filter, int32_t value);
int32_t HGGmfGetB14TypeGroupC(const HGGmfOptions* filter);
int HGGmfSetB15LowGroup(HGGmfOptions* filter, int32_t value);
int32_t HGGmfGetB15LowGroup(const HGGmfOptions* filter);
