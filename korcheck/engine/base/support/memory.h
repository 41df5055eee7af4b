// The engine's allocator. Every allocation of the engine goes through HGMemAlloc, so every new record and
// string starts zeroed; everything it returns is released with HGMemFree.
#pragma once

#include <cstddef>

#include "base/support/api.h"

// Returns a new block of `size` bytes, all 0. On exhaustion it shows the fatal memory message on the console
// and returns null; callers treat null as failure and free what they had built.
void* HGMemAlloc(std::size_t size);

// Frees a block from HGMemAlloc; null is accepted and ignored.
HG_API void HGMemFree(void* p);

// Small blocks are pooled: the system allocator sees only large chunks of them, and a freed block is kept for
// the next request of its size. With pooling off (0) every later block comes straight from the system and
// goes back to it, for tools that watch each allocation, such as failure injection; the address sanitiser
// build starts with it off. Blocks made either way may be freed at any time. Returns the setting before (1 or 0).
int HGMemSetPooling(int on);

// The standard fill, copy and compare, without checks.
void* HGMemSet(void* p, int byte, std::size_t n);
void* HGMemCopy(void* dst, const void* src, std::size_t n);
int HGMemCompare(const void* a, const void* b, std::size_t n);

// Typed form of HGMemAlloc: `count` zeroed objects of a trivial type T, or null.
template <class T>
T* HGMemAllocArray(std::size_t count = 1) {
  return static_cast<T*>(HGMemAlloc(sizeof(T) * count));
}

// A working buffer of `count` zeroed objects of a trivial type T, freed at the end of its scope. Unlike a
// standard container it does not throw when memory runs out: it is then empty (false), and the caller fails.
template <class T>
class HGMemBuffer {
 public:
  explicit HGMemBuffer(std::size_t count) : data_(HGMemAllocArray<T>(count)) {}
  ~HGMemBuffer() { HGMemFree(data_); }
  HGMemBuffer(const HGMemBuffer&) = delete;
  HGMemBuffer& operator=(const HGMemBuffer&) = delete;

  T* data() const { return data_; }
  explicit operator bool() const { return data_ != nullptr; }

 private:
  T* data_;
};
