// Integer names and the boundary between the public header's `char` text and the library's bytes.
#pragma once

#include <cstdint>
#include <cstdio>

#include "polyling.h"

namespace pl {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using i32 = std::int32_t;

// An open file of the OS layer.
using Stream = std::FILE*;

// Text is `char` at the interface and unsigned bytes inside: character codes above 127 index tables.
inline const u8* Bytes(const char* s) {
  return reinterpret_cast<const u8*>(s);
}
inline u8* Bytes(char* s) {
  return reinterpret_cast<u8*>(s);
}
inline const char* Chars(const u8* s) {
  return reinterpret_cast<const char*>(s);
}
inline char* Chars(u8* s) {
  return reinterpret_cast<char*>(s);
}

// Every handle begins with the two head bytes; these give the head of a handle and back. A handle type
// is a standard-layout struct whose first member is `dicthandle head`.
template <typename Handle>
dicthandle* Head(Handle* h) {
  return h ? &h->head : nullptr;
}
template <typename Handle>
Handle* HandleOf(dicthandle* head) {
  return reinterpret_cast<Handle*>(head);
}

// Longest word the library stores (a word buffer holds it and its NUL in 64 bytes).
inline constexpr u32 kMaxWord = 63;

}  // namespace pl
