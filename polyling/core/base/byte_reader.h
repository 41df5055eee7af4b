// The one bounds-checked little-endian reader of the library. Every reader of file bytes goes through
// it: it never reads past its span, and once a read fails every later read returns 0 and ok() is false.
#pragma once

#include <cstddef>
#include <cstring>

#include "core/base/types.h"

namespace pl {

class ByteReader {
 public:
  ByteReader(const u8* data, std::size_t size) : data_(data), size_(data ? size : 0) {}

  bool ok() const { return ok_; }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return ok_ ? size_ - pos_ : 0; }
  const u8* here() const { return data_ + pos_; }

  u8 U8() { return static_cast<u8>(Number(1)); }
  u16 U16() { return static_cast<u16>(Number(2)); }
  u32 U32() { return Number(4); }
  // A little-endian number of `width` bytes (1 to 4).
  u32 Number(u32 width) {
    if (width < 1 || width > 4 || !Need(width)) return 0;
    u32 v = 0;
    for (u32 i = 0; i < width; ++i) v |= u32{data_[pos_ + i]} << (8 * i);
    pos_ += width;
    return v;
  }
  // Returns a pointer to the next n bytes and moves past them, or null.
  const u8* Bytes(std::size_t n) {
    if (!Need(n)) return nullptr;
    const u8* p = data_ + pos_;
    pos_ += n;
    return p;
  }
  // Copies the next n bytes to dst (zeros when they are not there).
  bool Copy(void* dst, std::size_t n) {
    const u8* p = Bytes(n);
    if (!p) {
      std::memset(dst, 0, n);
      return false;
    }
    std::memcpy(dst, p, n);
    return true;
  }
  bool Skip(std::size_t n) { return Bytes(n) != nullptr || n == 0; }
  // Moves to absolute position `at` of the span.
  bool Seek(std::size_t at) {
    if (!ok_ || at > size_) return Fail();
    pos_ = at;
    return true;
  }
  // The bytes of a NUL-terminated string (without the NUL) and moves past the NUL; null when the span
  // has no NUL.
  const u8* String(std::size_t* length = nullptr) {
    if (!ok_) return nullptr;
    const void* nul = std::memchr(data_ + pos_, 0, size_ - pos_);
    if (!nul) {
      Fail();
      return nullptr;
    }
    const u8* s = data_ + pos_;
    const std::size_t n = static_cast<const u8*>(nul) - s;
    if (length) *length = n;
    pos_ += n + 1;
    return s;
  }
  bool Fail() {
    ok_ = false;
    return false;
  }

 private:
  bool Need(std::size_t n) {
    if (!ok_ || n > size_ - pos_) return Fail();
    return true;
  }

  const u8* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// Little-endian numbers at fixed places of a buffer the caller has checked.
inline u16 Le16(const u8* p) {
  return static_cast<u16>(p[0] | (p[1] << 8));
}
inline u32 Le32(const u8* p) {
  return u32{p[0]} | (u32{p[1]} << 8) | (u32{p[2]} << 16) | (u32{p[3]} << 24);
}
inline void PutLe16(u8* p, u32 v) {
  p[0] = static_cast<u8>(v);
  p[1] = static_cast<u8>(v >> 8);
}
inline void PutLe32(u8* p, u32 v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<u8>(v >> (8 * i));
}

}  // namespace pl
