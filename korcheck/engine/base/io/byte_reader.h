// The one reader of file bytes for the engine's binary files. Every multi-byte value in them is big-endian.
// The reader never reads past its span: a read that does not fit marks the reader as failed, returns zeros
// (or an empty span) and leaves the position where it was, and every later read fails as well, so that a
// parser can read a whole structure straight down and test ok() once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

struct ByteSpan {
  const unsigned char* data = nullptr;
  size_t size = 0;
};

class ByteReader {
 public:
  ByteReader() = default;
  ByteReader(const unsigned char* data, size_t size) : data_(data), size_(size) {}
  explicit ByteReader(ByteSpan span) : data_(span.data), size_(span.size) {}

  bool ok() const { return ok_; }
  size_t position() const { return pos_; }
  size_t size() const { return size_; }
  size_t remaining() const { return ok_ ? size_ - pos_ : 0; }
  // True when `n` more bytes can be read.
  bool CanRead(uint64_t n) const { return ok_ && n <= size_ - pos_; }

  // Moves to an absolute position; a position past the end fails the reader.
  bool Seek(uint64_t position) {
    if (!ok_ || position > size_) return Fail();
    pos_ = static_cast<size_t>(position);
    return true;
  }
  bool Skip(uint64_t n) {
    if (!CanRead(n)) return Fail();
    pos_ += static_cast<size_t>(n);
    return true;
  }

  uint8_t U8() {
    if (!CanRead(1)) return Fail(), 0;
    return data_[pos_++];
  }
  uint16_t U16() {
    if (!CanRead(2)) return Fail(), 0;
    const uint16_t v = static_cast<uint16_t>(data_[pos_] << 8 | data_[pos_ + 1]);
    pos_ += 2;
    return v;
  }
  uint32_t U32() {
    if (!CanRead(4)) return Fail(), 0;
    const unsigned char* p = data_ + pos_;
    pos_ += 4;
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
  }
  int32_t I32() { return static_cast<int32_t>(U32()); }

  // A view of the next `n` bytes; empty (and the reader failed) when they are not all there.
  ByteSpan Bytes(uint64_t n) {
    if (!CanRead(n)) return Fail(), ByteSpan{};
    ByteSpan span{data_ + pos_, static_cast<size_t>(n)};
    pos_ += static_cast<size_t>(n);
    return span;
  }
  // Copies the next `n` bytes into `out`; on failure `out` is left as it was.
  bool CopyTo(void* out, uint64_t n) {
    const ByteSpan span = Bytes(n);
    if (!ok_) return false;
    if (n > 0) std::memcpy(out, span.data, span.size);
    return true;
  }

 private:
  bool Fail() {
    ok_ = false;
    return false;
  }

  const unsigned char* data_ = nullptr;
  size_t size_ = 0;
  size_t pos_ = 0;
  bool ok_ = true;
};

// The matching writer side, for the few places that put a big-endian value into a buffer.
inline void PutU16(unsigned char* out, uint16_t v) {
  out[0] = static_cast<unsigned char>(v >> 8);
  out[1] = static_cast<unsigned char>(v);
}
inline void PutU32(unsigned char* out, uint32_t v) {
  out[0] = static_cast<unsigned char>(v >> 24);
  out[1] = static_cast<unsigned char>(v >> 16);
  out[2] = static_cast<unsigned char>(v >> 8);
  out[3] = static_cast<unsigned char>(v);
}
