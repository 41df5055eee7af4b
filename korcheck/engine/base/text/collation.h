// Collation of single KS characters in Korean dictionary order: Hangul syllables first in KS order, then
// compatibility jamo, digits, Latin (lower case before upper), Hanja by reading, kana, Cyrillic, and the rest.
// Half-width and full-width letters and digits share a key.
#pragma once

#include "base/support/types.h"

// Keys of the groups that hold no order of their own.
inline constexpr int kCollateJamo = 2350;
inline constexpr int kCollateOther = 3271;
inline constexpr int kCollateEnd = 3500;
inline constexpr int kHanjaGroupNone = 471;

// The key of one character: its 16-bit KS code (a byte below 0x80 for ASCII). Smaller keys sort first.
int HGFiltCollationKey(HGCode code);
// The index (0 to 470) of a Hanja's reading group, in KS order of the readings; 471 for a code that is no
// Hanja.
int HGFiltHanjaGroup(HGCode code);
