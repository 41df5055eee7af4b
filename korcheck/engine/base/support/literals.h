// Compile-time literals for Korean text in the engine's encodings. Sources are UTF-8; the literals turn a
// UTF-8 string literal into engine bytes at compile time, so nobody writes Korean as hex:
//
//     HGMsgShow("프로파일이 없습니다."_ks, "오류"_ks);
//     if (HGStrCmp(stem, "도우"_jaso) == 0) ...
//
// "..."_ks gives EUC-KR: ASCII unchanged, KS X 1001 Hangul, symbols and Hanja as their two-byte codes, and
// the other Hangul syllables as CP949 extension codes.
//
// "..."_jaso gives the jaso form: ASCII unchanged; a syllable as its jamo bytes (initial 0x80 + Johab code,
// vowel 0xA0 +, final 0xC0 +; compound vowels and finals as two bytes); any other KS character as the escape
// 0xE0 followed by its Johab code. Lone jamo:
//   - a compatibility consonant (U+3131..U+314E: ㄴ, ㅆ, ㄳ) is its final byte(s) where it has a final form,
//     otherwise (ㄸ, ㅃ, ㅉ) its initial byte;
//   - a compatibility vowel (U+314F..U+3163) is its vowel byte(s);
//   - conjoining jamo give exactly their role: U+1100..U+1112 an initial, U+1161..U+1175 a vowel,
//     U+11A8..U+11C2 a final. So a lone initial ㄹ is written with U+1105: "\u1105"_jaso is 87.
//
// Any other KS X 1001 character, the archaic compatibility jamo included, is an escape. Text that cannot be
// encoded (a character outside KS X 1001, a conjoining jamo that is not modern, bad UTF-8) fails to compile.
// The result is a constant with static storage: it converts implicitly to a zero-terminated
// `const HGByte*` that stays valid for the life of the program, and has size() (bytes, without terminator).
#pragma once

#include <cstddef>

#include "base/codes/code_tables.h"
#include "base/codes/ks_unicode_table.h"
#include "base/support/types.h"

namespace hg_literals {

template <std::size_t N>
struct FixedString {
  char chars[N]{};
  constexpr FixedString(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
};

// Engine bytes of a literal, zero-terminated.
template <std::size_t N>
struct EngineText {
  HGByte bytes[N + 1]{};
  constexpr operator const HGByte*() const { return bytes; }
  constexpr const HGByte* data() const { return bytes; }
  static constexpr std::size_t size() { return N; }
  constexpr const HGByte* begin() const { return bytes; }
  constexpr const HGByte* end() const { return bytes + N; }
};

// Decodes the UTF-8 character at s[i]; advances i.
constexpr unsigned DecodeUtf8(const char* s, std::size_t n, std::size_t& i) {
  const unsigned b0 = static_cast<unsigned char>(s[i]);
  int extra = 0;
  unsigned cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else {
    throw "a Korean literal holds a character outside the 16-bit range or bad UTF-8";
  }
  if (i + extra >= n) throw "a Korean literal holds a truncated UTF-8 sequence";
  for (int k = 1; k <= extra; ++k) {
    const unsigned b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) throw "a Korean literal holds bad UTF-8";
    cp = cp * 64 + (b & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// KS code of a Unicode syllable (a KS syllable or a CP949 extension code).
constexpr HGCode KsOfSyllable(unsigned u) {
  int lo = 0, hi = kKsHangulCount;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (kKsHangulUcs2[mid] < u)
      lo = mid + 1;
    else
      hi = mid;
  }
  if (lo < kKsHangulCount && kKsHangulUcs2[lo] == u) return HGKsHangulCodeOfIndex(lo);
  return HGExtCodeOfIndex(static_cast<int>(u - 0xAC00) - lo);
}

// KS code of any other Unicode character, 0 when KS X 1001 lacks it.
constexpr HGCode KsOfOther(unsigned u) {
  constexpr int count = sizeof(kKsOtherUcs2) / sizeof(kKsOtherUcs2[0]);
  int lo = 0, hi = count;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (kKsOtherUcs2[mid].ucs2 < u)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo < count && kKsOtherUcs2[lo].ucs2 == u ? kKsOtherUcs2[lo].ks : 0;
}

constexpr std::size_t Put(HGByte* out, std::size_t at, unsigned byte) {
  if (out) out[at] = static_cast<HGByte>(byte);
  return at + 1;
}
constexpr std::size_t PutPair(HGByte* out, std::size_t at, HGJamoBytes pair) {
  at = Put(out, at, pair.first);
  return pair.second ? Put(out, at, pair.second) : at;
}

// Writes the EUC-KR form of s into out (when not null); returns its length.
constexpr std::size_t EncodeKs(const char* s, std::size_t n, HGByte* out) {
  std::size_t i = 0, at = 0;
  while (i < n) {
    const unsigned u = DecodeUtf8(s, n, i);
    HGCode code = 0;
    if (u < 0x80)
      code = static_cast<HGCode>(u);
    else if (u >= 0xAC00 && u <= 0xD7A3)
      code = KsOfSyllable(u);
    else
      code = KsOfOther(u);
    if (code == 0) throw "a _ks literal holds a character that EUC-KR cannot encode";
    if (code >= 0x100) at = Put(out, at, code >> 8);
    at = Put(out, at, code & 0xFF);
  }
  return at;
}

// Writes the jaso form of s into out (when not null); returns its length.
constexpr std::size_t EncodeJaso(const char* s, std::size_t n, HGByte* out) {
  std::size_t i = 0, at = 0;
  while (i < n) {
    const unsigned u = DecodeUtf8(s, n, i);
    if (u < 0x80) {
      at = Put(out, at, u);
    } else if (u >= 0xAC00 && u <= 0xD7A3) {
      const unsigned syllable = u - 0xAC00;
      at = Put(out, at, kJasoInitialBytes[syllable / 588]);
      at = PutPair(out, at, kJasoVowelBytes[(syllable % 588) / 28]);
      if (syllable % 28) at = PutPair(out, at, kJasoFinalBytes[syllable % 28]);
    } else if (u >= 0x1100 && u <= 0x1112) {
      at = Put(out, at, kJasoInitialBytes[u - 0x1100]);
    } else if (u >= 0x1161 && u <= 0x1175) {
      at = PutPair(out, at, kJasoVowelBytes[u - 0x1161]);
    } else if (u >= 0x11A8 && u <= 0x11C2) {
      at = PutPair(out, at, kJasoFinalBytes[u - 0x11A8 + 1]);
    } else if (u >= 0x3131 && u <= 0x3163) {
      const HGCompatJamoRow& row = kCompatJamoRows[u - 0x3131];
      if (row.finalPair.first)
        at = PutPair(out, at, row.finalPair);
      else if (row.vowelPair.first)
        at = PutPair(out, at, row.vowelPair);
      else
        at = Put(out, at, row.initial);
    } else {
      const HGCode ks = KsOfOther(u);
      if (ks == 0) throw "a _jaso literal holds a character that EUC-KR cannot encode";
      const HGCode kssm =
          (ks >> 8) >= 0xCA ? HGHanjaKssmOfIndex(((ks >> 8) - 0xCA) * 94 + (ks & 0xFF) - 0xA1) : HGSymbolKssmOfKs(ks);
      if (kssm == 0) throw "a _jaso literal holds a character without a Johab code";
      at = Put(out, at, 0xE0);
      at = Put(out, at, kssm >> 8);
      at = Put(out, at, kssm & 0xFF);
    }
  }
  return at;
}

template <FixedString S>
struct KsHolder {
  static constexpr std::size_t n = EncodeKs(S.chars, sizeof(S.chars) - 1, nullptr);
  static constexpr EngineText<n> Make() {
    EngineText<n> text{};
    EncodeKs(S.chars, sizeof(S.chars) - 1, text.bytes);
    return text;
  }
  static constexpr EngineText<n> value = Make();
};

template <FixedString S>
struct JasoHolder {
  static constexpr std::size_t n = EncodeJaso(S.chars, sizeof(S.chars) - 1, nullptr);
  static constexpr EngineText<n> Make() {
    EngineText<n> text{};
    EncodeJaso(S.chars, sizeof(S.chars) - 1, text.bytes);
    return text;
  }
  static constexpr EngineText<n> value = Make();
};

}  // namespace hg_literals

// EUC-KR bytes of a UTF-8 literal.
template <hg_literals::FixedString S>
constexpr const auto& operator""_ks() {
  return hg_literals::KsHolder<S>::value;
}

// Jaso bytes of a UTF-8 literal.
template <hg_literals::FixedString S>
constexpr const auto& operator""_jaso() {
  return hg_literals::JasoHolder<S>::value;
}
