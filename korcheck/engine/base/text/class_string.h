// String operations by character class: they walk a zero-terminated multibyte text one character at a time
// (base/text/char_class.h) to find, measure, copy, strip and convert. Three of them define the tokeniser's
// boundaries: the class run (an atom), the word split (a word or word break) and the line split (a line).
//
// A character is one byte below 0x80 or two bytes; CR LF is one character of class HCCT_CRLF. Lengths and
// offsets are bytes. Every operation gives 0 (or null, or -1 where stated) for a null text or required
// pointer. Destinations are the caller's and must be large enough, as each operation says.
#pragma once

#include <cstdint>

#include "base/support/types.h"
#include "base/text/char_class.h"

// --- Boundaries

// Byte length of the first class run of `text`, its class in *cls. Characters of one class continue a run only
// when the class is letter-like or a space; any other class gives one-character runs (two commas are two
// runs). In mode 1 Hangul syllables and compatibility jamo are one class, reported as HCCT_HNG.
int HGFiltClassRun(const HGByte* text, HGCodeSet codeSet, int* cls, int mode);
// HGFiltClassRun that also counts the run's characters into *chars, for callers that need both in one pass.
int HGFiltClassRunChars(const HGByte* text, HGCodeSet codeSet, int* cls, int mode, int* chars);

// Splits off the first word (code set 1): *wordLength bytes up to the first separator, whose class and run
// length come in *sepClass and *sepLength (a run of spaces, tabs, CRs, LFs or CR LFs; Ctrl-Z alone). Without
// a separator: the whole text, HCCT_NUL, length 1 (callers compare positions with the text length).
int HGFiltSplitWord(const HGByte* text, int* wordLength, int* sepClass, int* sepLength);

// Splits off the first line: *lineLength bytes before its break, the break's class (HCCT_CRLF, HCCT_CR,
// HCCT_LF, HCCT_EOF) and length. Without a break: the whole text, HCCT_NUL, length 1.
int HGFiltLineEnd(const HGByte* text, int* lineLength, int* breakClass, int* breakLength);

// --- Finding and measuring

// The first (mode 0) or last (mode 1) space or tab: offset, byte length and class. 1 when found.
int HGFiltFindSpace(const HGByte* text, int* offset, int* length, int* cls, int mode, HGCodeSet codeSet);
// The first stretch of a bracket run, a non-bracket run (maybe empty) and a bracket run, with text left after
// the first run: *start is the length of the leading non-bracket run, *length the stretch. Brackets are not
// matched by kind or direction. 1 when found.
int HGFiltFindBracketed(const HGByte* text, HGCodeSet codeSet, int* start, int* length);
// Byte length of the leading run of letter-like characters (mode 1) or of other characters (other modes).
int HGFiltLetterRunLength(const HGByte* text, int mode, HGCodeSet codeSet);
// 1 when every character is letter-like; 0 for an empty text.
int HGFiltIsAllLetters(const HGByte* text, HGCodeSet codeSet);
// Byte length of the leading run of bracket (mode 1) or non-bracket characters.
int HGFiltBracketRunLength(const HGByte* text, int mode, HGCodeSet codeSet);
// Byte length of the leading run of characters of class `cls` (mode 1) or not of it (other modes).
int HGFiltLeadingClassLength(const HGByte* text, int cls, int mode, HGCodeSet codeSet);
// Number of characters.
int HGFiltCharCount(const HGByte* text, HGCodeSet codeSet);
// Within the first `limit` bytes (the whole text when 0 or larger): 1 when a character of `cls` occurs and
// every other character is a separator (strict not 1) or there is none (strict 1).
int HGFiltIsClassOnly(const HGByte* text, int limit, int cls, int strict, HGCodeSet codeSet);
// Bytes of the non-separator characters within the first `limit` bytes (whole text when 0).
int HGFiltNonSepLength(const HGByte* text, int limit, HGCodeSet codeSet);
// The first character of class `cls`, or null.
const HGByte* HGFiltFindClass(const HGByte* text, int cls, HGCodeSet codeSet);
// Its byte offset, or -1 (also for an empty text).
int HGFiltClassOffset(const HGByte* text, int cls, HGCodeSet codeSet);
// Pointer just behind the last character of class `cls`, or null when there is none.
const HGByte* HGFiltAfterLastClass(const HGByte* text, int cls, HGCodeSet codeSet);
// Bytes only: *wordLength is the offset of the first CR, LF, tab or space; *spaceLength the run of those four
// bytes after it. Without one: the whole text and 0.
int HGFiltSplitAsciiSpace(const HGByte* text, int* wordLength, int* spaceLength);

// --- Copying

// Copies into `out` what follows the last separator within the first `length` bytes (code set 1); `out`
// holds length + 1 bytes. 0 when that part is empty.
int HGFiltLastWord(const HGByte* text, int length, HGByte* out);
// The same after the last line end.
int HGFiltLastLine(const HGByte* text, int length, HGByte* out);
// Copies the first `count` characters into `dst` and returns it; count 0, or a character that is neither one
// nor two bytes, empties dst and gives null.
HGByte* HGFiltCopyChars(HGByte* dst, const HGByte* src, int count, HGCodeSet codeSet);
// `src` with its characters in reverse order (a two-byte character keeps its byte order) into `dst`, which
// holds the length of src plus 1. Returns dst.
HGByte* HGFiltReverseChars(HGByte* dst, const HGByte* src, HGCodeSet codeSet);
// The first line with its break: its length in *length (line + 1 for CR, LF or, with ctrlZ, Ctrl-Z; line + 2
// for CR LF) and, when `line` is given, a new copy in *line (the previous string freed first). Without a line
// end: the whole text. 0 for an empty text.
int HGFiltGetLine(const HGByte* text, HGByte** line, int* length, int ctrlZ);
// A new string in *out of the first `limit` bytes (whole text when 0) without their separators (the previous
// string freed first); an empty result is an empty string.
int HGFiltStripSeparators(const HGByte* text, HGByte** out, int limit, HGCodeSet codeSet);
// Cuts a last line-end character (code set 1) off the text. 1.
int HGFiltCutLineEnd(HGByte* text);

// --- Width

// The ASCII byte of a character's code, or 0: symbols convert whatever their width; letters and digits do
// not (an ASCII one stays itself, a full-width one gives 0).
HGCode HGFiltHalfWidthCode(HGCode code, HGCodeSet codeSet);
// Converts characters into single bytes until the first that gives 0. `dst` holds the length of src plus 1.
int HGFiltToHalfWidth(HGByte* dst, const HGByte* src, HGCodeSet codeSet);
// The full-width code of a character, or 0: an ASCII symbol gives its KS full-width code (Johab in code set
// 2), a double-byte symbol, letter or digit stays itself, an ASCII letter or digit gives 0.
HGCode HGFiltFullWidthCode(HGCode code, HGCodeSet codeSet);
// Converts characters into two bytes each (high byte first) until the first that gives 0. `dst` holds twice
// the character count plus 1.
int HGFiltToFullWidth(HGByte* dst, const HGByte* src, HGCodeSet codeSet);
