// The bit reader of file sections read through the page cache.
#include "core/lexicon/bit_stream.h"

#include <cstring>

namespace pl {

bool bitstream::Load(u32 page) {
  const u8* p = memread(cache_, page, file_, kPageRead | class_);
  if (!p) {
    ok_ = false;
    page_ = -1;
    return false;
  }
  std::memcpy(buffer_, p, sizeof buffer_);
  page_ = static_cast<i32>(page);
  return true;
}

bool bitstream::SeekBit(std::uint64_t bit) {
  bit_ = bit;
  ok_ = true;
  const u32 page = static_cast<u32>(bit / 8 / 1024);
  // The copy of the current page stays right whatever the cache did since: no need to fetch it again.
  return static_cast<i32>(page) == page_ || Load(page);
}

u32 bitstream::BitsNear(u32 n) {
  // Reads that still lie within the page held: take them from a window of up to eight bytes.
  const std::uint64_t byte = bit_ / 8;
  const u32 used = static_cast<u32>(bit_ % 8);
  if (ok_ && n > 0 && static_cast<i32>(byte / 1024) == page_ && byte % 1024 + (used + n + 7) / 8 <= 1024) {
    std::uint64_t window = 0;
    const u32 count = (used + n + 7) / 8;
    const u8* p = buffer_ + byte % 1024;
    for (u32 i = 0; i < count; ++i) window = (window << 8) | p[i];
    bit_ += n;
    return static_cast<u32>((window >> (count * 8 - used - n)) & ((std::uint64_t{1} << n) - 1));
  }
  u32 v = 0;
  while (n > 0) {
    if (!ok_) return 0;
    const std::uint64_t byte = bit_ / 8;
    const u32 page = static_cast<u32>(byte / 1024);
    if (static_cast<i32>(page) != page_ && !Load(page)) return 0;
    const u32 used = static_cast<u32>(bit_ % 8);
    const u32 take = n < 8 - used ? n : 8 - used;
    const u32 b = buffer_[byte % 1024];
    v = (v << take) | ((b >> (8 - used - take)) & ((1u << take) - 1));
    bit_ += take;
    n -= take;
  }
  return v;
}

u32 bitstream::Count() {
  u32 total = 0;
  for (int guard = 0; guard < 64; ++guard) {
    const u32 g = Bits(4);
    total += g;
    if (g != 15 || !ok_) break;
  }
  return total;
}

}  // namespace pl
