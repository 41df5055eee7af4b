// Custom atoms: texts of more than one class run, each with user flags, that a caller keeps in a document's
// custom list. The splits do not consult the list. A custom atom belongs to no word and no paragraph; its
// document is the one that holds it (HGTocAtmGetDoc), its number its position in the list.
#pragma once

#include <cstdint>

#include "base/support/types.h"
#include "base/token/token.h"

// Adds a custom atom for `text` with `flags` in the high 16 bits of its class word, at the end of the list.
// Refused (0) for a text of one class run and for a text already in the list.
int HGTocCusAdd(HGTocDoc* doc, const HGByte* text, int32_t flags);
// 1 when a custom atom with a byte-equal text exists.
int HGTocCusFind(const HGTocDoc* doc, const HGByte* text);
// List editing with the index rules of token.h; the document takes the atom over.
int HGTocCusInsert(HGTocDoc* doc, HGTocAtm* atom, int32_t index);
int HGTocCusRemove(HGTocDoc* doc, int32_t index);
int HGTocCusReplace(HGTocDoc* doc, HGTocAtm* atom, int32_t index);
// The atom at `index`: null below 1, the last one from the count on.
HGTocAtm* HGTocCusAt(const HGTocDoc* doc, int32_t index);
HGTocAtm* HGTocCusFirst(const HGTocDoc* doc);
HGTocAtm* HGTocCusLast(const HGTocDoc* doc);
int HGTocCusSetCount(HGTocDoc* doc, int32_t value);
int32_t HGTocCusGetCount(const HGTocDoc* doc);
int HGTocCusAddCount(HGTocDoc* doc, int32_t amount, int direction);
// Frees every custom atom; the list is empty afterwards.
int HGTocCusClear(HGTocDoc* doc);
// 1 when the first class run of `text` (mode 1) is shorter than the text.
int HGTocAtmIsMultiRun(const HGByte* text);
