// Guessing analysis: a word that no dictionary explains read as an unknown noun followed by known bound
// morphemes. The whole word as an unknown noun always comes first; every cut at a syllable start whose rest the
// bound dictionary covers and the grammar accepts after a noun follows. Every result has guessed = 1.
#pragma once

#include <cstdint>

#include "analysis/context.h"
#include "analysis/result.h"
#include "base/support/types.h"

// EUC-KR word of 2 to 60 bytes; *out receives the list only when the count is above 0.
int32_t HGMaGuessWord(HGMaContext* ctx, const HGByte* word, HGMaResultList** out);
// Jaso word of 2 to 60 bytes; on success *out receives a new list holding a copy of the word. 0 while guessing
// is switched off.
int32_t HGMaGuessJaso(HGMaContext* ctx, const HGByte* word, HGMaResultList** out);
