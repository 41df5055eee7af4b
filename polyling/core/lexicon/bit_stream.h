// A most-significant-bit-first reader over the pages of a file, through the page cache. The reader
// copies each page it needs into a buffer of its own, so that other users of the cache between two
// reads (lexicon lookups) cannot leave it with a page that the cache has since given away.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/base/page_cache.h"
#include "core/base/types.h"

namespace pl {

class bitstream {
 public:
  bitstream() = default;
  bitstream(pagecache* cache, Stream file, u32 cacheclass) : cache_(cache), file_(file), class_(cacheclass) {}

  // Passes over n bits; the page they end on is read when the next bits are.
  void Skip(std::uint64_t n) { bit_ += n; }
  // Moves to byte `offset` of the file; false when its page cannot be read.
  bool Seek(u32 offset) { return SeekBit(std::uint64_t{offset} * 8); }
  bool SeekBit(std::uint64_t bit);
  std::uint64_t BitPosition() const { return bit_; }
  // The next n bits (n <= 32) as a number, most significant first; 0 once a page cannot be read.
  u32 Bits(u32 n) {
    // Most reads lie within the page held and eight bytes before its end: take them from one window.
    const std::uint64_t byte = bit_ / 8;
    if (ok_ && n > 0 && n <= 32 && static_cast<i32>(byte / 1024) == page_ && byte % 1024 + 8 <= 1024) {
      std::uint64_t window = 0;
      std::memcpy(&window, buffer_ + byte % 1024, 8);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
      window = __builtin_bswap64(window);
#endif
      const u32 used = static_cast<u32>(bit_ % 8);
      bit_ += n;
      return static_cast<u32>((window << used) >> (64 - n));
    }
    return BitsNear(n);
  }
  // The next n bits without moving past them (zeros beyond the file's end).
  u32 Peek(u32 n) {
    const std::uint64_t at = bit_;
    const bool ok = ok_;
    const u32 v = Bits(n);
    bit_ = at;
    ok_ = ok;
    return v;
  }
  u32 U8() {
    return Bits(8);
  }
  // Two bytes, low byte first.
  u32 U16() {
    const u32 low = Bits(8);
    return low | (Bits(8) << 8);
  }
  // A count: 4-bit groups added up, a group of 15 meaning that another follows.
  u32 Count();
  // Skips to the next byte boundary.
  void Align() {
    bit_ = (bit_ + 7) / 8 * 8;
  }
  bool ok() const {
    return ok_;
  }

 private:
  bool Load(u32 page);
  // Bits for reads near a page's end, across pages, or after a failed read.
  u32 BitsNear(u32 n);

  pagecache* cache_ = nullptr;
  Stream file_ = nullptr;
  u32 class_ = 0;
  std::uint64_t bit_ = 0;
  i32 page_ = -1;
  u8 buffer_[1024] = {};
  bool ok_ = true;
};

}  // namespace pl
