/*
 * Turns backslash escapes into control characters and integers into digits. HGFiltUnescape
 * allocates its result, while HGFiltIntToText fills the caller's buffer.
 */
#include "base/text/text_format.h"

#include "base/support/memory.h"
#include "base/text/char_class.h"
#include "base/text/class_string.h"

HGByte* HGFiltUnescape(const HGByte* text) {
  if (text == nullptr || text[0] == 0) return nullptr;
  int n = 0;
  while (text[n] != 0) ++n;
  // An escape shrinks two bytes to one and all else is copied as is, so the text's own size is
  // enough.
  auto* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(n) + 1);
  if (out == nullptr) return nullptr;
  int to = 0;
  int pos = 0;
  while (pos < n) {
    int length = 0;
    HGHccNextCode(text + pos, &length, HGCD_KS);
    if (length < 1) length = 1;
    if (length == 1 && text[pos] == '\\' && pos + 1 < n) {
      HGByte escaped = 0;
      switch (text[pos + 1]) {
        case 'r':
          escaped = '\r';
          break;
        case 't':
          escaped = '\t';
          break;
        case 'n':
          escaped = '\n';
          break;
        case 'e':
          escaped = 0x1A;
          break;
        default:
          break;
      }
      if (escaped != 0) {
        out[to++] = escaped;
        pos += 2;
        continue;
      }
      // Any other character after the backslash goes along unchanged, the backslash with it.
      out[to++] = text[pos++];
      // Copying the next character here keeps it from starting an escape of its own: in two
      // backslashes followed by n, the n stays a letter.
      HGHccNextCode(text + pos, &length, HGCD_KS);
      if (length < 1) length = 1;
    }
    for (int i = 0; i < length && pos < n; ++i) out[to++] = text[pos++];
  }
  out[to] = 0;
  return out;
}

HGByte* HGFiltIntToText(int32_t value, HGByte* buffer, int radix) {
  if (buffer == nullptr || radix < 2 || radix > 36) return nullptr;
  buffer[0] = 0;
  // Negating this value would overflow int32_t, so it is refused before the sign is dropped; the
  // buffer already holds an empty string.
  if (value == INT32_MIN) return nullptr;
  uint32_t magnitude = static_cast<uint32_t>(value < 0 ? -value : value);
  int n = 0;
  // Digits come out lowest first and the sign last, hence the reversal at the end: -255 in radix
  // 16 is written as ff- and becomes -ff. Running once before the test gives 0 its digit.
  do {
    const uint32_t digit = magnitude % static_cast<uint32_t>(radix);
    buffer[n++] = static_cast<HGByte>(digit < 10 ? '0' + digit : 'a' + (digit - 10));
    magnitude /= static_cast<uint32_t>(radix);
  } while (magnitude != 0);
  if (value < 0) buffer[n++] = '-';
  buffer[n] = 0;
  return HGFiltReverseChars(buffer, buffer, HGCD_KS);
}
