// Test expectations from the system's iconv, and small helpers for byte strings.
#pragma once

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/support/types.h"

namespace kctest {

// `in` converted from `from` to `to`, or nothing when iconv refuses it.
inline std::optional<std::string> Iconv(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(in.size() * 4 + 8, '\0');
  char* inPtr = const_cast<char*>(in.data());
  char* outPtr = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

// The bytes of a two-byte code, high first.
inline std::string CodeBytes(unsigned code) {
  return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// A code from two bytes of a string.
inline unsigned CodeOf(const std::string& s, std::size_t at = 0) {
  return static_cast<unsigned char>(s[at]) << 8 | static_cast<unsigned char>(s[at + 1]);
}

inline std::string Str(const HGByte* s) {
  return s ? std::string(HGAsChars(s)) : std::string();
}
inline const HGByte* Bytes(const std::string& s) {
  return HGAsBytes(s.c_str());
}

// Hex form of bytes for readable failures: "82 A3 C2".
inline std::string Hex(std::string_view s) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}
inline std::string Hex(const HGByte* s) {
  return Hex(Str(s));
}

}  // namespace kctest
