// The four compatibility checks between a morpheme and the one on its right. Every grammar rule is built from
// them: whether the right morpheme's demand on the final sound of the left is met, whether an ending may attach
// to the left at all, and whether the right has the vowel-harmony form or the consonant/vowel form that the left
// calls for.
//
// Each check reads its records through the feature accessors only, changes nothing, allocates nothing and
// returns 1 (compatible) or 0. A null record gives 0.
#pragma once

#include "dic/morph_record.h"

// 1 when the right morpheme's final-sound demand is met by the left. A content left whose own final-sound
// class is unknown agrees with everything unless it ends in Hangul, in which case it agrees only with a
// morpheme that takes anything.
int HGXFunFinalAgree(const HGMorphRec* left, const HGMorphRec* right);

// 1 when `ending` (an ending or pre-final ending) may follow `left`, by its attachment flags. `stem` is the last
// stem of the analysis; it is read only when the left is the affix 하다 or 되다, and may be null (which refuses).
int HGXFunAttachable(const HGMorphRec* stem, const HGMorphRec* left, const HGMorphRec* ending);

// 1 when the right morpheme's vowel-harmony form (아, 어 or 여) fits the left. Used for followers whose
// alternation kind is 2.
int HGXFunEndingForm(const HGMorphRec* left, const HGMorphRec* right);

// 1 when the right morpheme's final-sound-conditioned form (with or without 으) fits the left, and, where the
// left calls for it, the right may attach to it. Used for followers whose alternation kind is 6.
int HGXFunEndingFormEx(const HGMorphRec* left, const HGMorphRec* right);
