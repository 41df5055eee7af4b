// Recent answers of a word check, kept by a dictionary handle whose answer depends on the word alone (and on a
// few bits of the query, its key). The memory is the caller's: sets of kRecentWays slots, each slot holding the
// word's length (0: empty), the key and answer bits, a category byte and the word itself, so that only words of
// up to kRecentLetters bytes are kept. A new answer enters its set at the front and pushes the oldest out.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/base/types.h"

namespace pl {

inline constexpr u32 kRecentSlot = 16;
inline constexpr u32 kRecentLetters = kRecentSlot - 3;
inline constexpr u32 kRecentWays = 8;
inline constexpr u32 kRecentSetBytes = kRecentSlot * kRecentWays;

// A word's place among the sets: its hash, and its length (0 when the word is not kept).
struct RecentWord {
  std::uint64_t hash = 0;
  u32 length = 0;
};

inline RecentWord RecentOf(const char* word, u32 key) {
  RecentWord w;
  std::uint64_t h = 0xcbf29ce484222325ull ^ key;
  u32 length = 0;
  for (; word[length] != 0; ++length) {
    if (length == kRecentLetters) return w;
    h = (h ^ static_cast<u8>(word[length])) * 0x100000001b3ull;
  }
  if (length == 0) return w;
  w.hash = h ^ (h >> 31);
  w.length = length;
  return w;
}

// The answer bits (key bits cleared) and category kept for the word under `key` in `set`; false when none.
inline bool RecentFind(const u8* set, const RecentWord& w, const char* word, u8 key, u8 keymask, u8* answer,
                       u8* category) {
  for (u32 way = 0; way < kRecentWays; ++way) {
    const u8* slot = set + way * kRecentSlot;
    if (slot[0] == 0) return false;
    if (slot[0] != w.length || (slot[1] & keymask) != key || std::memcmp(slot + 3, word, w.length) != 0) continue;
    *answer = static_cast<u8>(slot[1] & ~keymask);
    *category = slot[2];
    return true;
  }
  return false;
}

inline void RecentKeep(u8* set, const RecentWord& w, const char* word, u8 bits, u8 category) {
  std::memmove(set + kRecentSlot, set, (kRecentWays - 1) * kRecentSlot);
  std::memset(set, 0, kRecentSlot);
  set[0] = static_cast<u8>(w.length);
  set[1] = bits;
  set[2] = category;
  std::memcpy(set + 3, word, w.length);
}

}  // namespace pl
