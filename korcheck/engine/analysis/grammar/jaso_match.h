// Byte tests on jaso strings for the grammar rules: what a morpheme's text begins or ends with. Every test
// stops at the terminator, so a text shorter than the pattern simply does not match.
#pragma once

#include "base/jaso/jaso.h"
#include "base/support/types.h"

namespace hg_grammar {

// The rules name single jamo bytes as the jaso form defines them.
using namespace hg_jamo;

// 1 when s begins with the bytes of the zero-terminated prefix.
inline bool StartsWith(const HGByte* s, const HGByte* prefix) {
  if (!s || !prefix) return false;
  for (; *prefix; ++s, ++prefix)
    if (*s != *prefix) return false;
  return true;
}

// 1 when s begins with the byte b.
inline bool StartsWithByte(const HGByte* s, HGByte b) {
  return s && *s == b;
}

// The byte at index i of s, or 0 when s ends before it.
inline HGByte ByteAt(const HGByte* s, int i) {
  if (!s) return 0;
  for (int k = 0; k < i; ++k)
    if (!s[k]) return 0;
  return s[i];
}

// 1 when s, of at least as many bytes as the suffix, ends in the bytes of the zero-terminated suffix.
bool EndsWith(const HGByte* s, const HGByte* suffix);

// 1 when s and t hold the same bytes.
bool Equals(const HGByte* s, const HGByte* t);

// 1 when the last unit of s (escapes stepped over as three bytes) is made of jamo bytes: s ends in Hangul.
bool EndsInHangul(const HGByte* s);

}  // namespace hg_grammar
