// Lookups of one jaso string in the dictionaries of an analyser context.
//
// The stem lookup decides which dictionary answers for a content word: the user dictionary, the refined-term
// dictionaries and the main dictionary, in that order as the options allow; a string found in an earlier one
// hides every record of that string in the later ones. The lookups by class return the first homograph of a part
// of speech. Every record returned belongs to its dictionary and stays valid until the dictionary is closed.
// All return null for a null argument, a failed conversion or a string that is absent.
#pragma once

#include "analysis/context.h"
#include "base/support/types.h"
#include "dic/morph_record.h"

// The first record of the string in the first dictionary, in option order, that holds it.
HGMorphRec* HGMaFindStem(HGMaContext* ctx, const HGByte* jaso);
HGMorphRec* HGMaFindStemKs(HGMaContext* ctx, const HGByte* ks);

// The first record of class `pos` (its low byte) among the homographs of the string: classes 1-9, 11 and 31 from
// the stem lookup, 10 and 12-20 from the bound dictionary; any other class gives null. A suffix noun marked in its
// record is refused while the strict suffix-noun option is on.
HGMorphRec* HGMaFindByPosJaso(HGMaContext* ctx, const HGByte* jaso, int pos);
HGMorphRec* HGMaFindByPos(HGMaContext* ctx, const HGByte* ks, int pos);

// The first record of class `pos` (10 or 12-20) among the homographs of the string in `dic`.
HGMorphRec* HGMaFindBoundByPosJaso(HGDic* dic, const HGByte* jaso, int pos);
HGMorphRec* HGMaFindBoundByPos(HGDic* dic, const HGByte* ks, int pos);

// The first noun at or after `rec` in its homograph run, or null.
HGMorphRec* HGMaFirstNoun(HGMorphRec* rec);

// The homograph walk: the first record of class `pos` at or after `rec` with the same string, or null.
HGMorphRec* HGMaFindPosInRun(HGMorphRec* rec, int pos);
