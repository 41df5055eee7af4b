// The compact word list: short words (under 16 bytes) grouped by length, front-coded and packed in 4-bit
// letter codes through a frequency-ordered letter table, held whole in memory.
#pragma once

#include <vector>

#include "core/base/types.h"
#include "polyling.h"

struct clxhandle {
  dicthandle head{PL_DICT_COMPACT_LIST, 0};
  std::vector<pl::u16> lengthindex;  // first block of the words of each length
  std::vector<pl::u8> categories;    // selected by a 4-bit index
  std::vector<pl::u8> letters;       // letter codes, most frequent first
  std::vector<pl::u16> offsets;      // E + 1 block offsets into data
  std::vector<pl::u8> data;          // the packed blocks
  pl::u32 lastcategory = 0;          // category of the last successful check
  // The words of each length as the typing-error search reads them, decoded at its first query: the words
  // side by side, each `length` bytes and a closing 0, and their categories; `decoded` says which lengths are.
  struct Decoded {
    bool decoded = false;
    std::vector<pl::u8> words;
    std::vector<pl::u8> categories;
  };
  std::vector<Decoded> bylength;
};

namespace pl {

inline constexpr u32 kCompactMaxWord = 15;

// Word check: 1 when `word` is in the list with a compatible capitalisation; *category as found.
i32 clxword(const u8* word, clxhandle* list, u32* category);
// Category of the lower-case `word`, 0 when absent.
u32 clxfetch(const u8* word, clxhandle* list);
// The last block in first..last whose first word is not above `word` (first - 1 when none).
i32 clxbin(const u8* word, i32 first, i32 last, u32 length, clxhandle* list);
// Calls callback(arg, word, category) for the words of `block` in order until it returns nonzero.
using clxwordfn = int (*)(void* arg, const u8* word, u32 category);
void clxget(clxwordfn callback, void* arg, i32 block, u32 length, clxhandle* list);

// Search-path slots.
i32 seclxwor(const char* word, dicthandle* handle, u32* category, u32* accent);
void clxtypo(dicthandle* handle, const char* word, pl_typo_fn typo, void* ctx);

}  // namespace pl
