// Allomorphs of particles and endings: the jaso string of a given form rewritten into the form wanted and looked
// up in the bound dictionary. Records returned belong to the bound dictionary.
// All return null or 0 for null arguments.
#pragma once

#include <cstdint>

#include "analysis/context.h"
#include "base/support/types.h"
#include "dic/morph_record.h"

// The particle form that fits a left word of final-sound class `finalClass` (32, 64 or 96), or null.
HGMorphRec* HGMaParticleVariant(HGMaContext* ctx, int finalClass, const HGMorphRec* particle);

// The record's string without its alternating beginning, into `out` (at least as long as the string + 1): 1, or 0
// with out empty. A string exactly as long as the part cut off gives an empty core and 1.
int HGMaBoundCoreForm(HGMaContext* ctx, const HGMorphRec* rec, HGByte* out);

// For a consonant-side form, the record of the same class spelled without its first two bytes; the record itself
// for any other form; null when there is none.
HGMorphRec* HGMaBoundAltForm(HGMaContext* ctx, HGMorphRec* rec);

// The ending form that fits a verb or adjective (or a predicate-forming affix that forms one) on the left, or null.
HGMorphRec* HGMaEndingForPredicate(HGMaContext* ctx, const HGMorphRec* left, const HGMorphRec* ending);
// The ending form that fits 있다 or 없다 on the left, or null.
HGMorphRec* HGMaEndingForExistential(HGMaContext* ctx, const HGMorphRec* left, const HGMorphRec* ending);
