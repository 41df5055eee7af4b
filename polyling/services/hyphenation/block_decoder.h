// The decoder of one block string of a pattern or exception set.
#pragma once

#include "services/hyphenation/hyphenation.h"

namespace pl {

namespace hydetail {

// The values of a block string: each byte stands for one value, or for two when table B has a
// non-zero entry for it. The string ends at its NUL or at the end of the span.
class ValueStream {
 public:
  ValueStream(const sahyhandle& h, const u8* s, u32 size) : h_(h), s_(s), size_(size) {}
  bool Next(u8* v) {
    if (pending_) {
      *v = second_;
      pending_ = false;
      return true;
    }
    if (pos_ >= size_ || s_[pos_] == 0) return false;
    const u8 b = s_[pos_++];
    *v = h_.tablea[b];
    if (h_.tableb[b] != 0) {
      second_ = h_.tableb[b];
      pending_ = true;
    }
    return true;
  }

 private:
  const sahyhandle& h_;
  const u8* s_;
  u32 size_;
  u32 pos_ = 0;
  u8 second_ = 0;
  bool pending_ = false;
};

}  // namespace hydetail

template <typename Each>
void hydecodeblock(const sahyhandle& h, const hyset& set, u32 b, const u8* string, u32 size, Each each) {
  // The group character of block b: walk the pair table.
  u32 group = 0;
  for (u32 pair = 0, seen = 0; pair + 1 < set.pairsize; pair += 2) {
    seen += set.index[pair + 1];
    if (b < seen) {
      group = set.index[pair];
      break;
    }
  }
  if (group == 0) return;
  hydetail::ValueStream in(h, string, size);
  hypattern p;
  p.chars[0] = static_cast<u8>(group);
  p.length = 1;
  bool first = true;
  u8 v = 0;
  if (!in.Next(&v)) return;
  for (;;) {
    const u8 header = v;
    if ((header & 31) == 0 || header >= kHyBoundary) return;
    const u32 shared = first ? 1 : (header & 31) - 1u;
    if (shared == 0 || shared > p.length) return;
    first = false;
    p.levelcount = 0;
    if (header & 32) p.levels[p.levelcount++] = h.defaulta;
    if (header & 64) p.levels[p.levelcount++] = h.defaultb;
    if (!in.Next(&v)) return;
    for (; v < kHyBoundary;) {
      if (p.levelcount >= kHyMaxLevels) return;
      p.levels[p.levelcount++] = v;
      if (!in.Next(&v)) return;
    }
    u32 length = shared;
    bool more = true;
    while (v >= kHyBoundary) {
      if (length >= kHyMaxPattern) return;
      p.chars[length++] = v;
      if (!in.Next(&v)) {
        more = false;
        break;
      }
    }
    p.length = static_cast<u8>(length);
    p.chars[length] = 0;
    if (!each(p) || !more) return;
  }
}

}  // namespace pl
