// A bounded writer of jaso text into a caller's buffer that remembers the first failure: running out of room,
// or an edit of bytes that are not there.
#pragma once

#include <cstddef>

#include "base/support/types.h"

namespace honorific {

class FormWriter {
 public:
  FormWriter(HGByte* out, int size) : out_(out), size_(size > 0 ? static_cast<std::size_t>(size) : 0) {
    if (size_ > 0) out_[0] = 0;
    ok_ = size_ > 0;
  }

  bool ok() const { return ok_; }
  std::size_t length() const { return length_; }
  void Restart() {
    length_ = 0;
    if (size_ > 0) out_[0] = 0;
  }

  void Byte(HGByte b) { Append(&b, 1); }
  void Append(const HGByte* s) {
    std::size_t n = 0;
    while (s && s[n]) ++n;
    Append(s, n);
  }
  void Append(const HGByte* s, std::size_t n) {
    if (!ok_ || length_ + n + 1 > size_) {
      ok_ = false;
      return;
    }
    for (std::size_t i = 0; i < n; ++i) out_[length_ + i] = s[i];
    length_ += n;
    out_[length_] = 0;
  }
  // Takes the last n bytes away; fails when there are fewer.
  void DropLast(std::size_t n) {
    if (!ok_ || n > length_) {
      ok_ = false;
      return;
    }
    length_ -= n;
    out_[length_] = 0;
  }
  void ReplaceLast(std::size_t n, const HGByte* s, std::size_t count) {
    DropLast(n);
    Append(s, count);
  }
  void Fail() { ok_ = false; }

 private:
  HGByte* out_;
  std::size_t size_;
  std::size_t length_ = 0;
  bool ok_ = false;
};

}  // namespace honorific
