// Ordinal numbers written as digits followed by a suffix (21st, 3., 1er, 3-a, 2ος, 1-ви, 5'inci).
// All text is in the language's internal 8-bit character set.
#pragma once

#include "core/base/types.h"

namespace pl {

// Every form that `ordinalcorrect` and `ordinalmake` write takes one slot of this many bytes.
inline constexpr int kOrdinalFormSize = 64;

// How `ordinalcorrect` judged each form it wrote.
enum OrdinalCode : u32 {
  kOrdinalRight = 1,            // the form as given is right
  kOrdinalSuffixCorrected = 2,  // another suffix of the same kind fits the number
  kOrdinalNumberChanged = 3,    // the number was changed to fit the given suffix
  kOrdinalSuffixAdded = 4,      // the number had no suffix
  kOrdinalSuffixReplaced = 5,   // the given suffix is none of the language's
};

// 1 when `token` (digits, then a suffix) is a valid ordinal of `language`, else 0. In languages
// that mark no ordinals a bare number counts as one.
int ordinalcheck(int language, const u8* token);

// Most forms that `ordinalmake` writes.
inline constexpr int kOrdinalMakeSlots = 4;

// Writes the ordinal forms of `digits` (digits only) into 64-byte slots of `out` (kOrdinalMakeSlots
// slots); returns their number, 0 when the language has none.
int ordinalmake(int language, const u8* digits, u8* out);

// Writes up to `n` corrected forms of the number `digits` with `suffix` (may be null) into
// 64-byte slots of `out`, and their codes into `codes` (n entries, cleared first; may be null).
// `letters`, the text before the digits, must be null or empty. Returns the number of forms, or
// -1 for bad input (no digits, a non-digit among them, a suffix that is not text, a number too
// long for its suffix).
int ordinalcorrect(int language, const u8* letters, const u8* digits, const u8* suffix, u8* out, int n, u32* codes);

}  // namespace pl
