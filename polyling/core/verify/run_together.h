// Words written together: a word that is several dictionary words without spaces, split into them.
#pragma once

#include "core/base/types.h"

namespace pl {

// The parts of `word` (2 to 127 bytes) separated by single spaces in out (room for 2 x the word's
// length): the number of parts, or 0 when the word is one word or no split into dictionary words exists.
// Longest first parts are tried first.
i32 uncatwor(const u8* word, iswctx* ctx, u8* out);
// The same for UTF-16 text; out has room for 2 x the word's length + 1 units. 0 when the word does not
// convert cleanly or is too long.
i32 uniuncatwor(const u16* word, iswctx* ctx, u16* out);
// Length of the longest prefix of text that is a word, or 0. `lower` is the lower-case copy of text.
i32 uncatlongest(u8* text, iswctx* ctx, const u8* lower);
// 1 when `letter` (one character) is accepted as a word of one letter in the context's language.
i32 uncatletter(const u8* letter, iswctx* ctx, const u8* lower);

}  // namespace pl
