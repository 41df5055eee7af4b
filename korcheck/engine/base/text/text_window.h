// Cutting the text around a position out of a string or a file, for showing a found word in its context:
// windows that start and end at spaces or whole lines, and fixed-width context lines in which the part of
// interest always stands at the same column.
//
// A request is an offset (where the part of interest begins), a span (its length) and in/out counts: the
// bytes wanted before and after the span on input, the bytes actually included on output. Texts are EUC-KR.
// Every request refuses (null or 0, no message) a null text or pointer, an offset below 0, a span below 1,
// a count below 0, and a window whose before + span + after plus 10 exceeds 32767. No window begins or ends
// inside a two-byte character.
#pragma once

#include <cstdint>

#include "base/support/types.h"

// A new string of the window (the caller frees it), or null. The start moves forward past the first space
// run inside the before part, so that the window starts at a word; a window that reaches its full length
// ends at its last space after the span. Null when the window would start past the end of the text.
HGByte* HGFiltTextWindow(const HGByte* text, int32_t offset, int32_t span, int32_t* before, int32_t* after);
// The same with one count, `length`, for everything from the offset on; a length below 1 gives null.
HGByte* HGFiltTextWindowLen(const HGByte* text, int32_t offset, int32_t* before, int32_t* length);
// The window of an open file (read from offset - before) or of the file at `path` (opened read-only and
// closed again).
HGByte* HGFiltFdWindow(int descriptor, int32_t offset, int32_t span, int32_t* before, int32_t* after);
HGByte* HGFiltFileWindow(const HGByte* path, int32_t offset, int32_t span, int32_t* before, int32_t* after);

// Trims a window in place to whole lines: drops the part up to the first line end when that ends at or
// before *offset (which moves back accordingly), and cuts at the last line end when it starts at or after
// *offset + span. The text must hold *offset + span bytes.
int HGFiltWindowWholeLines(HGByte* text, int32_t* offset, int32_t span);
// Trims a window in place to the line or lines that hold the span.
int HGFiltWindowSpanLine(HGByte* text, int32_t* offset, int32_t span);

// A new line of exactly before + span + after bytes: the before part, the span, the after part, padded with
// spaces. Mode 1 cuts at characters, other modes at words (a word with the separators behind it).
HGByte* HGFiltContextLine(const HGByte* text, int32_t offset, int32_t span, int32_t* before, int32_t* after, int mode);

// Shared with the document windows of the tokeniser.
namespace hgwindow {

// Whether a window of before + span + after bytes can be cut (the counts are added in 64 bits).
bool Fits(int64_t before, int64_t span, int64_t after);
// The largest character boundary of `text` at or before `pos`, walking from its start.
int32_t BoundaryAtOrBefore(const HGByte* text, int32_t pos);
// When the first space or tab of `text` lies inside the before part, drops everything through the space
// run it begins (in place) and reduces *before by the bytes dropped. Returns whether it dropped.
bool DropToFirstWord(HGByte* text, int32_t* before);
// Cuts `text` (in place) at its last space or tab from position `from` on and returns that space's distance
// from `from`; without one cuts at from + rest, moved back to a character boundary, and returns the bytes
// kept behind `from`.
int32_t CutAtLastSpace(HGByte* text, int32_t from, int32_t rest);

}  // namespace hgwindow
