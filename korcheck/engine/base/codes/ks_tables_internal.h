// Direct lookup tables behind the code conversions.
#pragma once

#include <cstdint>

#include "base/codes/code_tables.h"

// KS or CP949 code of every Hangul syllable, by Unicode syllable index (0..11171).
extern const std::uint16_t (&kKsOfSyllable)[kSyllableCount];
// KS syllable of the reading of every KS Hanja (by the reading rows alone), by Hanja index.
extern const std::uint16_t (&kReadingOfHanja)[kKsHanjaCount];

// Unicode syllable index of a Johab syllable code, -1 when the code is no complete syllable.
int HGSyllableOfKssm(unsigned kssm);
