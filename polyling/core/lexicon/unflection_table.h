// Tables of irregular word forms with references to their base words, and the splitting of a word that
// is several dictionary words written together.
#pragma once

#include <vector>

#include "core/base/types.h"
#include "core/lexicon/bit_stream.h"

namespace pl {

struct unftable {
  u16 header[8] = {};
  std::vector<u8> chars;    // index -> character; the index of 0 ends a word
  std::vector<u16> groups;  // offset of each group's first entry in the data
  std::vector<u8> data;     // 4-bit values, high half of each byte first
  u32 Groups() const { return header[4]; }
  u32 PerGroup() const { return header[2]; }
};

// Reads a table from the reader's position; the number of bytes consumed, or 0 when the table cannot be
// read or held.
u32 unf_read(bitstream* in, unftable* t);
void unf_free(unftable* t);

// The base words of an irregular `word` with form kind `mode` (255: every even kind): out receives them
// separated by byte 16 (room for 4 x 64 bytes). Returns their kind, or -1 when the word has no form of
// that kind.
i32 unfexc(const u8* word, u8* out, i32 mode, const unftable* t);
// 1 when the table has an entry for `word`, whatever its forms.
i32 unflisted(const u8* word, const unftable* t);
// The group in which `word` must lie.
i32 unfsearch(const u8* word, const u8* data, const unftable* t);

}  // namespace pl
