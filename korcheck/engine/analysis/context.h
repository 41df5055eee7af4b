// The analyser context: the dictionaries that the profile names and the 22 option words that steer the
// analysis. It is the analyser's only state; every analyser operation takes it first.
//
// HGMaContext is a plain record that may be copied by value. A copy shares the dictionaries: exactly one holder
// closes them. The spelling checker and the keyword extractor begin their own contexts with such a copy.
//
// Conventions: 1 or a pointer for success, 0 or null for failure; a null argument is a failure. Free functions
// take the address of the owner's pointer and clear it.
#pragma once

#include <cstdint>

#include "base/support/api.h"
#include "base/support/types.h"
#include "dic/morph_record.h"

// ---- Dictionary set ----

// The slots of the dictionary set, in search order of the profile keys.
enum HGMaDicSlot : int {
  kDicMain = 0,   // "FREE", required: content morphemes
  kDicBound = 1,  // "BND", required: particles, endings, affixes and the other bound morphemes
  kDicUser = 2,   // "USERNUM" / "USER<n>": every user word list in one in-memory dictionary
  kDicAdsf = 3,   // "ADSF": administrative refined terms
  kDicKlsf = 4,   // "KLSF": everyday-life refined terms
  kDicJlsf = 5,   // "JLSF": Japanese-style refined terms
  kDicSlotCount = 6,
};

struct HGMaDicSet {
  HGDic* dic[kDicSlotCount];  // owned; null when not loaded
  HGByte reserved[256];       // zeroed by the initialisation; nothing reads it
};

// ---- Options ----

// The one table of options: X(index, NAME, Accessor, default). The setter and getter of option k are
// HGMaOptSet<Accessor> and HGMaOptGet<Accessor>. Every option is a switch that is on when it equals 1.
#define HGMA_OPTIONS(X)                                 \
  X(0, GUESS, Guess, 1)                                 \
  X(1, DET_NOUN, DetNoun, 1)                            \
  X(2, NO_AUX, NoAux, 0)                                \
  X(3, COMPOUND, Compound, 1)                           \
  X(4, PREFIX, Prefix, 1)                               \
  X(5, PREFIX_SIMPLE, PrefixSimple, 0)                  \
  X(6, NO_NOUN_ENDING, NoNounEnding, 0)                 \
  X(7, NO_SHORT_NOUN_ENDING, NoShortNounEnding, 0)      \
  X(8, FUSED_NOUN_ENDING, FusedNounEnding, 1)           \
  X(9, FULL_SYLLABLE_PARTICLE, FullSyllableParticle, 0) \
  X(10, STRICT_DERIVATION, StrictDerivation, 0)         \
  X(11, NOMINAL_AFFIX_LIMIT, NominalAffixLimit, 0)      \
  X(12, AFFIX_AFTER_COMPOUND, AffixAfterCompound, 1)    \
  X(13, NOMINAL_AFFIX_STRICT, NominalAffixStrict, 0)    \
  X(14, NO_SUFFIX_MARKED, NoSuffixMarked, 0)            \
  X(15, USER_DIC, UserDic, 1)                           \
  X(16, ADSF, Adsf, 0)                                  \
  X(17, KLSF, Klsf, 0)                                  \
  X(18, JLSF, Jlsf, 0)                                  \
  X(19, SUFFIX_NOUN_STRICT, SuffixNounStrict, 0)        \
  X(20, FLAG_CONFUSABLE, FlagConfusable, 1)             \
  X(21, PREFER_WORD, PreferWord, 0)

// What each option does:
//  GUESS                  guessing analysis of unknown words allowed
//  DET_NOUN               determiner + noun fallback for two-syllable words
//  NO_AUX                 nothing continues after an auxiliary predicate
//  COMPOUND               compound-noun splitting
//  PREFIX                 prefix + noun inside compound splitting; reads 0 while COMPOUND reads 0
//  PREFIX_SIMPLE          the noun after a prefix must be one dictionary word; reads 0 while PREFIX reads 0
//  NO_NOUN_ENDING         a noun is not followed directly by an ending (a few forms excepted)
//  NO_SHORT_NOUN_ENDING   the same for a content word of fewer than two syllables
//  FUSED_NOUN_ENDING      when 0, an ending after a vowel-final noun begins with an initial consonant;
//                         reads 0 while NO_NOUN_ENDING reads exactly 1
//  FULL_SYLLABLE_PARTICLE a particle must begin with an initial consonant
//  STRICT_DERIVATION      predicate-forming and adverbial affixes only where the stem's record allows them
//  NOMINAL_AFFIX_LIMIT    some nominal-affix subtypes pass only as 님, 들, 끼리
//  AFFIX_AFTER_COMPOUND   when 0, no nominal affix after a compound
//  NOMINAL_AFFIX_STRICT   a further restriction of nominal affixes
//  NO_SUFFIX_MARKED       nominals marked suffix-blocking refuse certain particles and endings
//  USER_DIC, ADSF, KLSF, JLSF   stems are looked up in that dictionary before the main one
//  SUFFIX_NOUN_STRICT     suffix nouns marked in their record are refused by lookup and compound splitting
//  FLAG_CONFUSABLE        certain confusable endings pass with a path flag for the spelling checker
//  PREFER_WORD            whole-word records are preferred and a whole-word match ends the search
enum HGMaOption : int {
#define HGMA_OPTION_ENUM(k, NAME, Accessor, def) MAOPT_##NAME = k,
  HGMA_OPTIONS(HGMA_OPTION_ENUM)
#undef HGMA_OPTION_ENUM
      MAOPT_COUNT = 22,
};

struct HGMaOptions {
  uint32_t word[MAOPT_COUNT];  // word k holds option k; any value may be stored
};

// ---- Context ----

struct HGMaContext {
  HGMaDicSet dics;
  HGMaOptions options;
};

// What an open loads: the `kind` of HGMaOpen and HGMaLoadDicSet. Any other value loads as kMaOpenPlain.
enum HGMaOpenKind : int {
  kMaOpenPlain = 1,      // the main and bound dictionaries
  kMaOpenChecker = 2,    // also the refined-term dictionaries and the user word lists (the spelling checker)
  kMaOpenExtractor = 3,  // main and bound, with the user and refined-term lookups switched off (the extractor)
};
static_assert(kKorcheckAnalyserPlain == kMaOpenPlain && kKorcheckAnalyserFull == kMaOpenChecker,
              "the public header names the same kinds");

// A new context with the default options and no dictionaries, or null.
HGMaContext* HGMaCreate();
// Empties the dictionary slots (closing nothing) and writes the default options.
int HGMaInit(HGMaContext* ctx);
// Closes every dictionary and frees the context; a null *ctx succeeds. When a close fails the context stays.
HG_API int HGMaFree(HGMaContext** ctx);
// Closes every dictionary, then initialises the context again.
int HGMaReset(HGMaContext* ctx);
// Opens a context from a profile: section "DICMAN" names the dictionaries, taken relative to `dir` (or to the
// profile's "PATH" when dir is null or empty), loaded as `kind` (HGMaOpenKind) says. Returns the new context, or
// null when a required dictionary is missing or damaged (the dictionary opener names the reason on the console).
HG_API HGMaContext* HGMaOpen(const HGByte* profile, const HGByte* dir, int kind);
HGMaContext* HGMaOpenDefault(const HGByte* profile, int kind);

// ---- Dictionary set operations ----
HGMaDicSet* HGMaDicSetCreate();
int HGMaDicSetInit(HGMaDicSet* set);
// Closes every loaded dictionary in slot order (stopping with 0 at the first close that fails), then frees the set.
int HGMaDicSetFree(HGMaDicSet** set);
// Closes every loaded dictionary in slot order, then empties the set.
int HGMaDicSetReset(HGMaDicSet* set);
int HGMaDicSetClose(HGMaDicSet* set);
// Loads the set that the profile names (see HGMaOpen); a new set or null.
HGMaDicSet* HGMaLoadDicSet(const HGByte* profile, const HGByte* dir, int kind);
HGMaDicSet* HGMaLoadDicSetDefault(const HGByte* profile, int kind);
// 1 when the main and bound dictionaries are loaded and hold records, and every loaded refined-term dictionary
// holds records.
int HGMaCheckDicSet(const HGMaDicSet* set);

// The dictionary in a slot, or null (also for a null context).
inline HGDic* HGMaDicAt(const HGMaContext* ctx, HGMaDicSlot slot) {
  return ctx ? ctx->dics.dic[slot] : nullptr;
}

// ---- Option block operations ----
HGMaOptions* HGMaOptCreate();
int HGMaOptFree(HGMaOptions** options);
int HGMaOptInit(HGMaOptions* options);
int HGMaOptReset(HGMaOptions* options);
// Calls the 22 setters in order with the defaults.
int HGMaOptDefaults(HGMaOptions* options);
// Calls the 22 setters in order with the words of `source`; the first setter that fails ends it with 0.
int HGMaOptCopy(HGMaOptions* options, const HGMaOptions* source);

// Option k through the table: the setter stores the value (three dependent options store 0 while the option
// they depend on is off) and returns 1; the getter returns the stored word (0 for a dependent option whose
// master is off). Both give 0 for a null block or an index outside 0..21.
int HGMaOptSet(HGMaOptions* options, int k, uint32_t value);
int32_t HGMaOptGet(const HGMaOptions* options, int k);
// The same on a context's options (0 for a null context).
inline int32_t HGMaOpt(const HGMaContext* ctx, HGMaOption k) {
  return ctx ? HGMaOptGet(&ctx->options, k) : 0;
}

#define HGMA_OPTION_ACCESSORS(k, NAME, Accessor, def)             \
  int HGMaOptSet##Accessor(HGMaOptions* options, uint32_t value); \
  int32_t HGMaOptGet##Accessor(const HGMaOptions* options);
HGMA_OPTIONS(HGMA_OPTION_ACCESSORS)
#undef HGMA_OPTION_ACCESSORS
