// Operations on a whole document: the text around a position (for showing a find in its context), writing a
// document back to a file, and joining a paragraph with the next one.
#pragma once

#include <cstdint>

#include "base/support/types.h"
#include "base/token/token.h"

// Windows longer than this (plus a margin of 10) are refused with a console message.
inline constexpr int32_t kTocWindowLimit = 32767;

// The text around `offset` (document coordinates): *before bytes before it, `span` bytes from it and *after
// bytes behind, widened to start at an atom and, where it can, trimmed to start and end at a space. *before
// and *after come back as the bytes actually included; the window never begins or ends inside a two-byte
// character. Returns a new string (the caller frees it), or null for a bad request, an offset outside the
// document or exhausted memory.
HGByte* CatchHGTocDocContent(const HGTocDoc* doc, int32_t offset, int32_t span, int32_t* before, int32_t* after);
// The same window with its line ends replaced by their display symbols.
HGByte* HGTocDocVisibleContent(const HGTocDoc* doc, int32_t offset, int32_t span, int32_t* before, int32_t* after);

// Writes the paragraphs' bytes to `path` (created or truncated), or, for a null path, to the file a file
// document was built from. 1 when every byte of the document was written. A paragraph whose length
// exceeds its text is refused before the file is touched.
int HGTocDocSave(HGTocDoc* doc, const HGByte* path);

// Joins `par` with the next paragraph (its line break dropped), splits the joined text again and brings
// numbers, offsets (from the document's start offset), length and counts up to date. 1 when the document
// holds an atom afterwards. A failure after the next paragraph was removed leaves `par` as far as it was
// split.
int HGTocDocJoinPar(HGTocPar* par);

// A new copy of the paragraph's text without its final line-end word in *out (the previous string freed
// first; null for an empty result, which is a success).
int HGTocParTextNoBreak(const HGTocPar* par, HGByte** out);

// Numbers the paragraphs 1, 2, 3 ... in list order.
int HGTocDocRenumberPars(HGTocDoc* doc);
// Sets each paragraph's offset to the sum of the lengths of the paragraphs before it, from 0.
int HGTocDocReoffsetPars(HGTocDoc* doc);
