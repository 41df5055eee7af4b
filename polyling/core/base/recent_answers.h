// Recent answers of a word check, kept by a dictionary handle whose answer depends on the word alone (and on a
// few bits of the query, its key). The memory is the caller's: sets of kRecentWays slots, each slot holding the
// word's length (0: empty), the key and answer bits, a category byte and the word itself, so that only words of
// up to kRecentLetters bytes are kept. A new answer enters its set at the front and pushes the last one out.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/base/types.h"

namespace pl {

inline constexpr u32 kRecentSlot = 16;
inline constexpr u32 kRecentLetters = kRecentSlot - 3;
inline constexpr u32 kRecentWays = 8;
inline constexpr u32 kRecentSetBytes = kRecentSlot * kRecentWays;

// A word's place among the sets: its hash, its length (0 when the word is not kept) and the slot it would
// fill with its answer bits and category left 0, so that a slot is compared as two 8-byte words.
struct RecentWord {
  std::uint64_t hash = 0;
  u32 length = 0;
  std::uint64_t image[2] = {};
};

inline RecentWord RecentOf(const char* word, u32 key) {
  RecentWord w;
  u8 slot[kRecentSlot] = {};
  u32 length = 0;
  for (; word[length] != 0; ++length) {
    if (length == kRecentLetters) return w;
    slot[3 + length] = static_cast<u8>(word[length]);
  }
  if (length == 0) return w;
  slot[0] = static_cast<u8>(length);
  std::memcpy(w.image, slot, sizeof slot);
  // The two halves of the slot, mixed: every bit of the word moves the top bits and the low bits.
  std::uint64_t h = (w.image[0] ^ key) * 0x9E3779B97F4A7C15ull;
  h ^= w.image[1] * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  h *= 0x94D049BB133111EBull;
  w.hash = h ^ (h >> 32);
  w.length = length;
  return w;
}

// The mask over a slot's first eight bytes that keeps what names the word: all but the answer bits and the
// category.
inline std::uint64_t RecentNameMask() {
  const u8 bytes[8] = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  std::uint64_t mask = 0;
  std::memcpy(&mask, bytes, sizeof mask);
  return mask;
}

// The index, below n, that the hash's top bits choose (n at most 2^32).
inline u32 RecentPick(std::uint64_t hash, u32 n) {
  return static_cast<u32>(((hash >> 32) * n) >> 32);
}

// The answer bits (key bits cleared) and category kept for the word under `key` in `set`; false when none.
// A slot found moves one place to the front, so that words asked for often stay in their set, and are
// found early in it.
inline bool RecentFind(u8* set, const RecentWord& w, const char* /*word*/, u8 key, u8 keymask, u8* answer,
                       u8* category) {
  const std::uint64_t mask = RecentNameMask();
  const std::uint64_t head = w.image[0] & mask;
  for (u32 way = 0; way < kRecentWays; ++way) {
    u8* slot = set + way * kRecentSlot;
    if (slot[0] == 0) return false;
    std::uint64_t stored[2];
    std::memcpy(stored, slot, sizeof stored);
    if ((stored[0] & mask) != head || stored[1] != w.image[1] || (slot[1] & keymask) != key) continue;
    *answer = static_cast<u8>(slot[1] & ~keymask);
    *category = slot[2];
    if (way > 0) {
      std::memcpy(slot, slot - kRecentSlot, kRecentSlot);
      std::memcpy(slot - kRecentSlot, stored, kRecentSlot);
    }
    return true;
  }
  return false;
}

inline void RecentKeep(u8* set, const RecentWord& w, const char* /*word*/, u8 bits, u8 category) {
  std::memmove(set + kRecentSlot, set, (kRecentWays - 1) * kRecentSlot);
  std::memcpy(set, w.image, kRecentSlot);
  set[1] = bits;
  set[2] = category;
}

}  // namespace pl
