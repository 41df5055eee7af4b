/*
 * Copies zero-terminated byte texts for the token records, into new blocks the caller owns or into
 * a buffer the caller supplies.
 */
#include "base/token/token_bytes.h"

#include "base/support/memory.h"

namespace tocbytes {

HGByte* Copy(const HGByte* s, int32_t n) {
  if (s == nullptr || n < 0) return nullptr;
  auto* copy = HGMemAllocArray<HGByte>(static_cast<std::size_t>(n) + 1);
  if (copy == nullptr) return nullptr;
  // Writes n bytes only; the terminator is the extra byte, which has to come zeroed from the
  // allocator.
  HGMemCopy(copy, s, static_cast<std::size_t>(n));
  return copy;
}

int32_t Length(const HGByte* s) {
  if (s == nullptr) return 0;
  int32_t n = 0;
  while (s[n] != 0) ++n;
  return n;
}

HGByte* CopyOut(const HGByte* text, HGByte** out) {
  if (out == nullptr) return nullptr;
  HGMemFree(*out);
  *out = nullptr;
  // The old string is already freed here, so text must not point into it.
  const int32_t n = Length(text);
  if (n > 0) *out = Copy(text, n);
  return *out;
}

int CopyInto(const HGByte* text, HGByte* buffer) {
  if (buffer == nullptr) return 0;
  buffer[0] = 0;
  const int32_t n = Length(text);
  if (n > 0) HGMemCopy(buffer, text, static_cast<std::size_t>(n) + 1);
  return 1;
}

}  // namespace tocbytes
