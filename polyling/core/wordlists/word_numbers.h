// Word-number tables: the words of a small closed vocabulary numbered in order, grouped by length and
// sorted in each group at a fixed width, so that a word is found by halving its length group.
//
// Table (integers 4-byte little-endian): M, the greatest length; counts[0..M], counts[k] the number of
// words of length k or less (counts[0] 1 when the empty word belongs to the table); offsets[0..M],
// offsets[k] the start in the text area of the words of length k + 1 (offsets[M] its end); then the
// text area: the words of each length, sorted by byte value, without separators.
#pragma once

#include "core/base/types.h"

namespace pl {

// The number of `word` (1 the empty word when present, then the shortest words), 0 when it is not in
// the table.
u16 genw2nac(const char* word, const u8* table);
// Writes word number `number` into out (room for M + 1 bytes) and returns out; empty for the empty
// word and for a number outside the table.
char* genn2wac(char* out, u16 number, const u8* table);

}  // namespace pl
