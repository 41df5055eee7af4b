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

// HGSP_OPTIONS, the table of the words, and their accessors are in the public header (through spell/api.h).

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
