// The checker's 46 option words. Word k is option k; each has a setter HGSpSet<Name> (context, value) -> 1/0 and
// a getter HGSpGet<Name> (context) -> value (0 for a null context).
//
// Some words depend on a master: set while the master forbids them they store a forced value, and their getter
// reads the forced value while the master forbids them. Eight words also write through to the analyser's own
// option words; the analyser option is set first and the word stored only when that succeeded.
#pragma once

#include <cstdint>

#include "spell/api.h"

struct HGSpContext;

// X(word, Name, default, block value)
#define HGSP_OPTIONS(X)             \
  X(0, CharCode, 0, 0)              \
  X(1, AuxFlag, 0, 0)               \
  X(2, WantSuggestions, 0, 0)       \
  X(3, NoSuggestions, 0, 0)         \
  X(4, StyleSpacingGroup, 1, 1)     \
  X(5, StyleConfusableGroup, 1, 1)  \
  X(6, StyleObjectGroup, 0, 0)      \
  X(7, StylePunctuationGroup, 0, 0) \
  X(8, StyleHonorificGroup, 0, 0)   \
  X(9, ParticleAfterLatin, 1, 1)    \
  X(10, SpareOption10, 1, 1)        \
  X(11, SpaceCompounds, 0, 0)       \
  X(12, AuxSpacing, 0, 0)           \
  X(13, NeighbourChecks, 1, 1)      \
  X(14, NeighbourSubOption, 1, 1)   \
  X(15, RefinedAdmin, 0, 0)         \
  X(16, RefinedEveryday, 0, 0)      \
  X(17, RefinedJapanese, 0, 0)      \
  X(18, NoUserDic, 0, 0)            \
  X(19, NoNounEnding, 0, 0)         \
  X(20, FusedNounEnding, 1, 1)      \
  X(21, PrefixSimple, 0, 0)         \
  X(22, AffixAfterCompound, 1, 1)   \
  X(23, StrictSplit, 0, 0)          \
  X(24, SplitNounEnding, 1, 1)      \
  X(25, SplitCompound, 1, 1)        \
  X(26, SplitNoPrefix, 0, 0)        \
  X(27, NoEditCandidates, 0, 0)     \
  X(28, EditNounEnding, 1, 1)       \
  X(29, EditCompound, 1, 1)         \
  X(30, EditNoPrefix, 0, 0)         \
  X(31, ConfusableSub1, 1, 1)       \
  X(32, ConfusableSub2, 1, 1)       \
  X(33, ConfusableSub3, 1, 1)       \
  X(34, ConfusableSub4, 1, 1)       \
  X(35, ObjectExtraRule, 0, 0)      \
  X(36, ObjectMissingRule, 0, 0)    \
  X(37, PeriodRule, 0, 0)           \
  X(38, QuestionRule, 0, 0)         \
  X(39, ExclamationRule, 0, 0)      \
  X(40, EllipsisRule, 0, 0)         \
  X(41, PunctuationSpare, 0, 0)     \
  X(42, BracketRule, 0, 0)          \
  X(43, CompoundConsistency, 1, 1)  \
  X(44, AuxConsistency, 1, 1)       \
  X(45, ConsistencySpare, 1, 1)

inline constexpr int kSpOptionCount = 46;

// The index of each word by its name: kSpOpt<Name> is word k.
enum HGSpOptionWord : int {
#define HGSP_OPTION_INDEX(k, Name, def, block) kSpOpt##Name = k,
  HGSP_OPTIONS(HGSP_OPTION_INDEX)
#undef HGSP_OPTION_INDEX
};

struct HGSpOptions {
  int32_t word[kSpOptionCount];
};

#define HGSP_OPTION_ACCESSORS(k, Name, def, block)             \
  HGSP_API int HGSpSet##Name(HGSpContext* ctx, int32_t value); \
  HGSP_API int32_t HGSpGet##Name(const HGSpContext* ctx);
HGSP_OPTIONS(HGSP_OPTION_ACCESSORS)
#undef HGSP_OPTION_ACCESSORS

// Option k through the table (the same rules as the named accessors); 0 for an index outside 0..45.
int HGSpSetOption(HGSpContext* ctx, int k, int32_t value);
int32_t HGSpGetOption(const HGSpContext* ctx, int k);

// Analyser option 0 := 0, then the setters of words 0 to 30 with their defaults, then the style defaults.
HGSP_API int HGSpSetDefaultOptions(HGSpContext* ctx);
// Masters before dependents: 5, 31-34, 6, 35-36, 7, 37-42, 8, 4, 43-45 to their defaults.
HGSP_API int HGSpSetDefaultStyleOptions(HGSpContext* ctx);
// The same twenty setters, every one with `value`.
HGSP_API int HGSpSetAllStyleOptions(HGSpContext* ctx, int32_t value);

// A stand-alone block with the block values of the table (written directly), or null.
HGSpOptions* HGSpOptionsCreate();
int HGSpOptionsInit(HGSpOptions* options);
int HGSpOptionsFree(HGSpOptions** options);  // null address 0, null block 1
