// Byte tests on jaso strings for the grammar rules: what a morpheme's text begins or ends with. Every test
// stops at the terminator, so a text shorter than the pattern simply does not match.
#pragma once

#include "base/support/types.h"

namespace hg_grammar {

// Single jaso bytes that the rules test on their own.
inline constexpr HGByte kInitialGiyeok = 0x82;  // ㄱ
inline constexpr HGByte kInitialNieun = 0x84;   // ㄴ
inline constexpr HGByte kInitialMieum = 0x88;   // ㅁ
inline constexpr HGByte kInitialSiot = 0x8B;    // ㅅ
inline constexpr HGByte kInitialIeung = 0x8D;   // ㅇ
inline constexpr HGByte kInitialRieul = 0x87;   // ㄹ
inline constexpr HGByte kInitialFirst = 0x82;   // the range of initial consonants
inline constexpr HGByte kInitialLast = 0x94;
inline constexpr HGByte kVowelFirst = 0xA3;  // the range of vowels
inline constexpr HGByte kVowelLast = 0xBD;
inline constexpr HGByte kVowelA = 0xA3;          // ㅏ
inline constexpr HGByte kVowelAe = 0xA4;         // ㅐ
inline constexpr HGByte kVowelEo = 0xA7;         // ㅓ
inline constexpr HGByte kVowelE = 0xAA;          // ㅔ
inline constexpr HGByte kVowelYeo = 0xAB;        // ㅕ
inline constexpr HGByte kVowelO = 0xAD;          // ㅗ
inline constexpr HGByte kVowelEu = 0xBB;         // ㅡ
inline constexpr HGByte kInitialJieut = 0x8E;    // ㅈ
inline constexpr HGByte kFinalNieunByte = 0xC5;  // ㄴ
inline constexpr HGByte kFinalRieulByte = 0xC9;  // ㄹ
inline constexpr HGByte kFinalBieupByte = 0xD3;  // ㅂ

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

inline bool IsInitialByte(HGByte b) {
  return b >= kInitialFirst && b <= kInitialLast;
}

// 1 when s, of at least as many bytes as the suffix, ends in the bytes of the zero-terminated suffix.
bool EndsWith(const HGByte* s, const HGByte* suffix);

// 1 when s and t hold the same bytes.
bool Equals(const HGByte* s, const HGByte* t);

// 1 when the last unit of s (escapes stepped over as three bytes) is made of jamo bytes: s ends in Hangul.
bool EndsInHangul(const HGByte* s);

}  // namespace hg_grammar
