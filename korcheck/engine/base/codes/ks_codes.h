// Korean character codes: KS X 1001 in EUC-KR form with the CP949 extension ("KS"), Johab ("Kssm") and
// 16-bit Unicode (UCS-2, with UTF-8 as its byte form). Single-code conversions report failure as the code 0,
// index searches as the table size (or the size plus one, where said). String conversions write into caller
// buffers (sizes given below) or, in the *New forms, into one new block that the caller frees (HGMemFree).
#pragma once

#include <cstdint>

#include "base/codes/code_tables.h"
#include "base/support/types.h"

// Code tables, each ascending.
extern const std::uint16_t (&kKssmOfKsHangul)[kKsHangulCount];  // Johab by KS Hangul index
extern const std::uint16_t (&kKssmOfKsHanja)[kKsHanjaCount];    // Johab by KS Hanja index
extern const std::uint16_t (&kKssmOfKscExt)[kKscExtCount];      // Johab by extension index
extern const std::uint16_t (&kUcs2OfKsHangul)[kKsHangulCount];  // Unicode by KS Hangul index
extern const std::uint16_t (&kUcs2OfKscExt)[kKscExtCount];      // Unicode by extension index

// A Hanja reading row: the first KS Hanja of a reading and the KS syllable of that reading.
struct HGHanjaReadingRow {
  std::uint16_t hanja;
  std::uint16_t reading;
};
// The readings in KS order of their first Hanja (two readings occur twice).
extern const HGHanjaReadingRow (&kHanjaReadings)[kHanjaReadingCount];

// Index arithmetic.
// KS Hangul code of an index, 0 from 2350 on; index of a code, 2350 when it is no KS syllable.
HGCode HGCdKsHangulCode(int index);
int HGCdKsHangulIndex(HGCode code);
// KS Hanja code of an index, 0 from 4888 on; index of a code, 4888 when it is no KS Hanja.
HGCode HGCdKsHanjaCode(int index);
int HGCdKsHanjaIndex(HGCode code);
// CP949 extension index (0..8821) of a code, -1 when it is no extension syllable; the code of an index,
// 0 from 8822 on. HGKscExtIndexOrEnd reports a missing index as 8822.
int HGKscExtIndex(HGCode code);
HGCode HGKscExtCode(int index);
int HGKscExtIndexOrEnd(HGCode code);

// Johab fields. Compose gives 0 for an initial outside 2..20, a medial outside 3..29, a final outside 1..29,
// or a code whose lead is outside 84..D3 or whose low byte is outside 31..FE.
HGCode HGKssmCompose(int initial, int medial, int final);
// The three 5-bit fields (bits 14-10, 9-5, 4-0); 0 when the lead is outside 84..D3 or the low byte outside 31..FE.
int HGKssmDecompose(HGCode code, int* initial, int* medial, int* final);
// Position of a Johab field code in its table (19, 21, 28 when absent), and the code at a position (0).
int HGKssmInitialIndex(int code);
int HGKssmMedialIndex(int code);
int HGKssmFinalIndex(int code);
int HGKssmInitialCode(int index);
int HGKssmMedialCode(int index);
int HGKssmFinalCode(int index);
// All three at once: 1 when all are found (in range).
int HGKssmJamoIndex(int initial, int medial, int final, int* initialIndex, int* medialIndex, int* finalIndex);
int HGKssmJamoCode(int initialIndex, int medialIndex, int finalIndex, int* initial, int* medial, int* final);
HGCode HGKssmFromJamoIndex(int initialIndex, int medialIndex, int finalIndex);
int HGKssmToJamoIndex(HGCode code, int* initialIndex, int* medialIndex, int* finalIndex);

// Position of `code` in an ascending table of `size` entries, or size when absent (also for a null table or
// size <= 0). HGCdTableGet gives the entry, 0 outside 0..size-1.
int HGCdTableSearch(const std::uint16_t* table, HGCode code, int size);
HGCode HGCdTableGet(const std::uint16_t* table, int index, int size);

// Table lookups with the not-found value in brackets.
int HGKsHangulIndexOfKssm(HGCode kssm);    // (2350)
int HGKsHangulIndexFromKssm(HGCode kssm);  // (2351)
int HGKsHanjaIndexOfKssm(HGCode kssm);     // (4888)
int HGKsHanjaIndexFromKssm(HGCode kssm);   // (4889)
int HGKscExtIndexOfKssm(HGCode kssm);      // (8822)
int HGKscExtIndexFromKssm(HGCode kssm);    // (8823)
int HGKsHangulIndexFromUcs2(HGCode unit);  // (2351)
int HGKscExtIndexFromUcs2(HGCode unit);    // (8823)
// Index to Johab code, 0 out of range.
HGCode HGKssmFromKsHangulIndex(int index);
HGCode HGKssmFromKsHanjaIndex(int index);
HGCode HGKssmOfKsHanjaIndex(int index);
HGCode HGKscExtKssm(int index);
HGCode HGKssmOfKscExtIndex(int index);

// Single codes. Codes below 0x80 pass unchanged.
// KS (or CP949) to Johab; 0 when the code has none. A compatibility jamo of row A4 maps to the Johab symbol
// area DAA1..DAFE, not to the Johab code of the jamo.
HGCode HGKssmFromKs(HGCode ks);
// Johab to KS (a CP949 code for an extension syllable); the Johab codes of the lone modern jamo and DAA1..DAFE
// give the compatibility jamo A4A1..; 0 when the code has none.
HGCode HGKsFromKssm(HGCode kssm);
// The Johab code (lone jamo with fill codes) of a modern compatibility jamo A4A1..A4D3, 0 otherwise.
HGCode HGKssmFromCompatJamo(HGCode ks);
// KS code of a UCS-2 unit: ASCII unchanged, Hangul syllables, the compatibility jamo U+3131..U+318E; 0 else.
HGCode HGKsCodeFromUcs2(HGCode unit);

// Strings. Out buffers of 2 x length + 1 bytes suffice.
// KS text to Johab text: ASCII copied, pairs converted; stops with success at a stray lead byte. Fails (0) at
// a character without a Johab code.
int HGKssmFromKsString(const HGByte* ks, HGByte* out);
// Johab text to KS text, the same way.
int HGKsFromKssmString(const HGByte* kssm, HGByte* out);

// UCS-2 to UTF-8 (out: (units + 2) x 3 bytes); *length receives the bytes written, terminator excluded.
int HGUtf8FromUcs2(const char16_t* units, HGByte* out, int* length);
HGByte* HGUtf8FromUcs2New(const char16_t* units);
int HGUtf8FromUcs2N(const char16_t* units, int n, HGByte* out, int* length);
HGByte* HGUtf8FromUcs2NNew(const char16_t* units, int n);
// UTF-8 to UCS-2 (units: length + 2); *count receives the units, terminator excluded. Sequences of one to three
// bytes in their shortest form; anything else, and input that stops inside a sequence, fails. The New forms
// also fail on a decoded unit 0.
int HGUcs2FromUtf8(const HGByte* text, char16_t* units, int* count);
char16_t* HGUcs2FromUtf8New(const HGByte* text);
int HGUcs2FromUtf8N(const HGByte* text, int length, char16_t* units, int* count);
char16_t* HGUcs2FromUtf8NNew(const HGByte* text, int length);
// UCS-2 to KS (out: (units + 2) x 2 bytes): ASCII as one byte, every other unit as two (HGKsCodeFromUcs2);
// a unit without a KS code fails.
int HGKsFromUcs2(const char16_t* units, HGByte* out);
HGByte* HGKsFromUcs2New(const char16_t* units);
// UTF-8 to KS; null on failure or an empty result.
HGByte* HGKsFromUtf8New(const HGByte* utf8);

// Hanja and jamo over KS text.
// KS syllable of the reading of a KS Hanja, 0 for any other code.
HGCode HGKscHanjaReading(HGCode ks);
// Copies ks into out with every Hanja replaced by its reading (lengths stay). *lastEnd receives the offset
// after the last replaced Hanja. 1 when something was replaced; 0 when nothing was, or a character could not
// be read, or a Hanja has no reading.
int HGKscHanjaToHangul(const HGByte* ks, HGByte* out, int* lastEnd);
HGByte* HGKscHanjaToHangulNew(const HGByte* ks, int* lastEnd);
// 1 when ks holds a compatibility jamo (HCCT_HNGE); 0 also at a stray lead byte.
int HGKscHasJamo(const HGByte* ks);
// 0 at the first compatibility jamo, 1 when there is none; at a lead byte with a trail below 0x80 that is
// no extension code 1, at a lead byte that ends the text 0.
int HGKscHasNoJamo(const HGByte* ks);
// Sorting bucket 0..2388: KS syllables their index, jamo 2350, digits 2351..2360, letters (either case)
// 2361..2386, Hanja 2387, anything else 2388.
int HGKscBucket(HGCode code);
