#include "base/support/bytes.h"

#include "base/support/memory.h"

int HGIntToBytes4(HGByte* buf, std::uint32_t value) {
  if (!buf) return 0;
  for (int i = 0; i < 4; ++i) buf[i] = static_cast<HGByte>(value >> (8 * i));
  buf[4] = 0;
  return 1;
}

HGByte* HGIntToBytes4New(std::uint32_t value) {
  HGByte* buf = HGMemAllocArray<HGByte>(5);
  if (buf) HGIntToBytes4(buf, value);
  return buf;
}

int HGIntToBytes2(HGByte* buf, std::uint16_t value) {
  if (!buf) return 0;
  buf[0] = static_cast<HGByte>(value);
  buf[1] = static_cast<HGByte>(value >> 8);
  buf[2] = 0;
  return 1;
}

HGByte* HGIntToBytes2New(std::uint16_t value) {
  HGByte* buf = HGMemAllocArray<HGByte>(3);
  if (buf) HGIntToBytes2(buf, value);
  return buf;
}

int HGBytes4ToInt(const HGByte* buf, std::uint32_t* value) {
  if (!buf || !value) return 0;
  *value = static_cast<std::uint32_t>(buf[0]) | static_cast<std::uint32_t>(buf[1]) << 8 |
           static_cast<std::uint32_t>(buf[2]) << 16 | static_cast<std::uint32_t>(buf[3]) << 24;
  return 1;
}

int HGBytes2ToInt(const HGByte* buf, std::uint16_t* value) {
  if (!buf || !value) return 0;
  *value = static_cast<std::uint16_t>(buf[0] | buf[1] << 8);
  return 1;
}
