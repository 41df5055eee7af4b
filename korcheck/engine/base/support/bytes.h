// Little-endian conversions between integers and bytes. The dictionary files are big-endian: they are read
// through their own reader, never with these.
#pragma once

#include <cstdint>

#include "base/support/types.h"

// Writes the four bytes of `value`, least significant first, and a zero byte (5 bytes). Returns 1, 0 for null.
int HGIntToBytes4(HGByte* buf, std::uint32_t value);
// The same bytes in a new 5-byte block, or null.
HGByte* HGIntToBytes4New(std::uint32_t value);
// Writes the two bytes of `value`, low byte first, and a zero byte (3 bytes). Returns 1, 0 for null.
int HGIntToBytes2(HGByte* buf, std::uint16_t value);
// The same bytes in a new 3-byte block, or null.
HGByte* HGIntToBytes2New(std::uint16_t value);

// Read back what the writers above wrote. Return 1, 0 for a null argument.
int HGBytes4ToInt(const HGByte* buf, std::uint32_t* value);
int HGBytes2ToInt(const HGByte* buf, std::uint16_t* value);

// Reverse the byte order of a value.
constexpr std::uint32_t HGSwap32(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}
constexpr std::uint16_t HGSwap16(std::uint16_t v) {
  return static_cast<std::uint16_t>((v >> 8) | (v << 8));
}
