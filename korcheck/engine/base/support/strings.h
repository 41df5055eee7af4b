// Null-safe byte-string routines over engine text. Every routine checks its pointers first and returns its
// failure value (0, null or -1) for a null argument; none writes through a null pointer. Lengths, offsets
// and sizes are bytes. Nothing here interprets the bytes beyond ASCII, except that the case conversions
// step over double-byte characters. Results of *New and *Dup belong to the caller (HGMemFree).
#pragma once

#include "base/support/types.h"

// Copy and append. Return dst, or 0 when either pointer is null.
HGByte* HGStrCopy(HGByte* dst, const HGByte* src);
// Copies at most size - 1 bytes and terminates; size <= 1 stores the empty string.
HGByte* HGStrCopyN(HGByte* dst, const HGByte* src, int size);
HGByte* HGStrCat(HGByte* dst, const HGByte* src);
// Appends at most n bytes of src and terminates.
HGByte* HGStrCatN(HGByte* dst, const HGByte* src, int n);
// Appends src; an empty src changes nothing.
HGByte* HGStrAppend(HGByte* dst, const HGByte* src);
// Append one space, tab or LF. Return s, 0 for null.
HGByte* HGStrAppendSpace(HGByte* s);
HGByte* HGStrAppendTab(HGByte* s);
HGByte* HGStrAppendNewline(HGByte* s);

// Length in bytes; 0 for null.
int HGStrLen(const HGByte* s);

// Compare bytes as unsigned. A null string sorts before any other (-1, 1); two nulls are equal.
int HGStrCmp(const HGByte* a, const HGByte* b);
// As HGStrCmp when fold is 0; otherwise ASCII upper-case letters are lowered before comparing.
int HGStrCaseCmp(const HGByte* a, const HGByte* b, int fold);
// At most the first n bytes; n < 1 gives 0.
int HGStrCmpN(const HGByte* a, const HGByte* b, int n);

// First occurrence of sub (an empty sub is found at the start), or null.
const HGByte* HGStrFind(const HGByte* s, const HGByte* sub);
// Its index, -1 when absent or an argument is null.
int HGStrFindIndex(const HGByte* s, const HGByte* sub);
// Last occurrence of sub, or null; HGStrFindLastIndex gives its index or -1.
const HGByte* HGStrFindLast(const HGByte* s, const HGByte* sub);
int HGStrFindLastIndex(const HGByte* s, const HGByte* sub);
// Finds `open`, then `close` after it. Returns the start of open and stores in *length the bytes up to and
// including close; null when open is empty, or nothing is found (*length is then 0).
const HGByte* HGStrFindBetween(const HGByte* s, const HGByte* open, const HGByte* close, int* length);
// Finds the byte c1, then the next byte c2 after it; *length counts c1 through c2. Null when not found.
const HGByte* HGStrSpanChars(const HGByte* s, int c1, int c2, int* length);
// The standard strchr, strrchr and strpbrk; null for a null string.
const HGByte* HGStrChr(const HGByte* s, int c);
const HGByte* HGStrRChr(const HGByte* s, int c);
const HGByte* HGStrPbrk(const HGByte* s, const HGByte* accept);

// Writable forms of the searches above.
inline HGByte* HGStrFind(HGByte* s, const HGByte* sub) {
  return const_cast<HGByte*>(HGStrFind(static_cast<const HGByte*>(s), sub));
}
inline HGByte* HGStrFindLast(HGByte* s, const HGByte* sub) {
  return const_cast<HGByte*>(HGStrFindLast(static_cast<const HGByte*>(s), sub));
}
inline HGByte* HGStrChr(HGByte* s, int c) {
  return const_cast<HGByte*>(HGStrChr(static_cast<const HGByte*>(s), c));
}
inline HGByte* HGStrRChr(HGByte* s, int c) {
  return const_cast<HGByte*>(HGStrRChr(static_cast<const HGByte*>(s), c));
}
inline HGByte* HGStrPbrk(HGByte* s, const HGByte* accept) {
  return const_cast<HGByte*>(HGStrPbrk(static_cast<const HGByte*>(s), accept));
}

// New strings (the caller frees them).
// a followed by b; null when either is null.
HGByte* HGStrJoinNew(const HGByte* a, const HGByte* b);
// A copy; null for a null or an empty string.
HGByte* HGStrDup(const HGByte* s);
// The first n bytes (fewer when s is shorter); null when n < 1 or s is empty.
HGByte* HGStrDupN(const HGByte* s, int n);
// s with bytes start .. start + n - 1 replaced by repl; null when start < 0, n < 1, repl is empty or the
// range passes the end of s.
HGByte* HGStrReplaceRangeNew(const HGByte* s, int start, int n, const HGByte* repl);

// In place. Return s (null for null).
// Overwrites every byte up to the terminator.
HGByte* HGStrFill(HGByte* s, int byte);
HGByte* HGStrReverse(HGByte* s);
// Removes leading and trailing spaces, tabs, CR and LF.
HGByte* HGStrTrim(HGByte* s);
// Change the case of ASCII letters, stepping over double-byte characters (CP949 extension pairs too).
HGByte* HGStrLowerAscii(HGByte* s);
HGByte* HGStrUpperAscii(HGByte* s);

// 1 when every byte is an ASCII lower (upper) case letter; 0 for null or empty.
int HGStrIsLower(const HGByte* s);
int HGStrIsUpper(const HGByte* s);

// ASCII character tests and conversions; they never depend on the locale.
constexpr int HGCharIsLower(int c) {
  return c >= 'a' && c <= 'z';
}
constexpr int HGCharIsUpper(int c) {
  return c >= 'A' && c <= 'Z';
}
constexpr int HGCharIsAlpha(int c) {
  return HGCharIsLower(c) || HGCharIsUpper(c);
}
constexpr int HGCharToLower(int c) {
  return HGCharIsUpper(c) ? c + ('a' - 'A') : c;
}
constexpr int HGCharToUpper(int c) {
  return HGCharIsLower(c) ? c - ('a' - 'A') : c;
}

// The first line end of s: the earliest CR, LF or (withEof 1) Ctrl-Z. *offset receives its offset and *kind
// its class: HCCT_CR, HCCT_LF, HCCT_CRLF (a CR followed by LF, reported at the CR) or HCCT_EOF. Without a line
// end returns null with offset -1 and kind 0.
const HGByte* HGStrLineEnd(const HGByte* s, int withEof, int* offset, int* kind);
// The same for the last line end of s.
const HGByte* HGStrLastLineEnd(const HGByte* s, int withEof, int* offset, int* kind);
// Length of s up to and including its last CR, LF or CR LF; the whole length without one; 0 for empty.
int HGStrCompleteLinesLength(const HGByte* s);

// Writes every byte of s as lower-case hexadecimal without leading zero ("%x") into out, terminated.
int HGStrHexDump(const HGByte* s, HGByte* out);
