// The text check: the checker's entry point for one piece of EUC-KR text. The first sentence is tokenised,
// every Hangul or jamo atom goes through the atom check, and the walk stops at the first error that stands.
// An error on an ignored range or on an accepted word is dropped; an error on a word with a user substitution
// gets that substitution as its only suggestion. The caller reads the error from the context's result.
#pragma once

#include <cstdint>

#include "base/token/token.h"
#include "spell/api.h"
#include "spell/context.h"

// Checks the first sentence of `text`; offsets in the result are `base` + the byte position in the text. With
// reset 1 the ignored ranges are cleared first. Returns the document (with the analyses attached to its atoms),
// which the caller releases with HGSpReleaseAnalyses and frees with HGTocDocFree; null for a null context or
// text, an empty text, a negative base (the result untouched then) or a failed check (the result keeps what the
// checks had written).
HGSP_API HGTocDoc* HGSpCheckText(HGSpContext* ctx, const HGByte* text, int32_t base, int32_t reset);
// The walk over the document's atoms, resuming after the result's resume atom when it is set.
HGSP_API int HGSpCheckAtoms(HGSpContext* ctx, HGTocDoc* doc);
// Keeps, replaces or drops the error now in the result (ignored range, accepted word, user substitution).
int HGSpRecordError(HGSpContext* ctx, HGTocDoc* doc);
// Frees the analyses attached to every atom of the document; the document stays.
HGSP_API int HGSpReleaseAnalyses(HGTocDoc* doc);

// Acting on the current error of the result, which must belong to `doc`.
HGSP_API int HGSpAcceptWord(HGSpContext* ctx, HGTocDoc* doc);
HGSP_API int HGSpAddSubstitution(HGSpContext* ctx, HGTocDoc* doc, const HGByte* replacementKs);
HGSP_API int HGSpIgnoreError(HGSpContext* ctx, HGTocDoc* doc);
