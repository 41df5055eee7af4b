// Irregular stem variants: a verb or adjective of an irregular class changes its stem before some endings
// (듣 becomes 들, 돕 becomes 도오 or 도우). The dictionaries hold the alternated stem as a record of its own,
// marked as a variant stem; these operations turn one form into the other by editing the jaso bytes.
#pragma once

#include "base/support/types.h"
#include "dic/morph_record.h"

// 1 when the record is a base stem of a verb or adjective whose irregular class alternates.
int HGMrecHasIrregularStem(const HGMorphRec* rec);
// The alternated stem of a base stem, as a new string the caller frees. `kind` chooses the vowel of an ㅂ
// variant (32 ㅗ, 64 ㅜ) and how much an ㅎ variant cuts (2: the ㅎ, 4: the vowel too). Null when the record
// does not qualify, its string is too short for its class, or its data are inconsistent (with a message).
HGByte* HGMrecMakeIrregularStem(const HGMorphRec* rec, int kind);
// The base stem of a variant stem, as a new string; null as above.
HGByte* HGMrecMakeBaseStem(const HGMorphRec* rec);
