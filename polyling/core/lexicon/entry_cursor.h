// The one bounds-checked cursor over a lexicon block and its decoded key. Every decoding step of the lexicon
// goes through it: reading past the block, dropping more than the key holds or growing the key past its limit
// marks the cursor bad, and a bad cursor reads as the end of the block.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/lexicon/lexicon_format.h"

namespace pl {

struct entrycursor {
  uint8_t block[kLexBlockSize] = {};  // a copy of the current data block (cache pages do not stay valid)
  // The bytes read: `block`, or during a word check the cache's page itself (see lexhandle::borrow).
  const uint8_t* data = block;
  int32_t blockindex = -1;  // data block in `data`, -1 when none is loaded
  uint32_t pos = 0;         // next byte to read
  uint32_t offsets = 0;     // position of the first section offset byte L0
  uint8_t sectionflags = 0;
  uint8_t nibbles[kLexSectionBytes] = {};
  uint32_t ordinal = 0;  // word ordinal within the block (counting mode)
  bool ok = true;

  uint8_t key[kLexMaxKey + 1] = {};
  uint32_t keylen = 0;   // stored length, escape pairs included
  uint32_t letters = 0;  // end of the letters (set by lexstrip)

  // Byte at the cursor; past the block it is 0 and the cursor turns bad.
  uint8_t Peek() {
    if (pos < kLexBlockSize) return data[pos];
    ok = false;
    return 0;
  }
  uint8_t Next() {
    const uint8_t b = Peek();
    if (ok) ++pos;
    return b;
  }
  bool Drop(uint32_t n) {
    if (n > keylen) return ok = false;
    keylen -= n;
    key[keylen] = 0;
    return true;
  }
  bool Append(uint8_t b) {
    if (keylen >= kLexMaxKey || b == 0) return ok = false;
    key[keylen++] = b;
    key[keylen] = 0;
    return true;
  }
  bool AppendText(const uint8_t* s) {
    for (; *s != 0; ++s)
      if (!Append(*s)) return false;
    return true;
  }
  void SetKey(const uint8_t* s) {
    keylen = 0;
    key[0] = 0;
    AppendText(s);
  }
  // The numbers that the entry at the key covers where words are counted: one, or with category nibbles
  // the count of its categories (the low nibble of its last escape pair).
  uint32_t Step(bool nibbles) const {
    if (!nibbles || keylen < 2 || key[keylen - 2] != kLexEscape) return 1;
    const uint32_t count = key[keylen - 1] & 15;
    return count == 0 ? 1 : count;
  }
  // Grows the key length without writing (entries skipped by a scan); the bytes past the compare point are
  // not read until a later entry rewrites them.
  bool Advance(uint32_t n) {
    if (keylen + n > kLexMaxKey) return ok = false;
    keylen += n;
    return true;
  }
};

}  // namespace pl
