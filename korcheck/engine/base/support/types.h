// The engine's basic value types.
//
// Engine text is a zero-terminated string of unsigned bytes: EUC-KR (KS X 1001 with the CP949 extension)
// outside the analyser, the jaso form inside it. File names are engine text too; only the file layer hands
// them to the operating system. A character code is a 16-bit value: a single byte, or lead byte x 256 + trail.
#pragma once

#include <cstddef>
#include <cstdint>

using HGByte = unsigned char;
using HGCode = std::uint16_t;

// Views a character string (a command-line argument, a std::string) as engine text and back.
inline const HGByte* HGAsBytes(const char* s) {
  return reinterpret_cast<const HGByte*>(s);
}
inline HGByte* HGAsBytes(char* s) {
  return reinterpret_cast<HGByte*>(s);
}
inline const char* HGAsChars(const HGByte* s) {
  return reinterpret_cast<const char*>(s);
}
inline char* HGAsChars(HGByte* s) {
  return reinterpret_cast<char*>(s);
}
