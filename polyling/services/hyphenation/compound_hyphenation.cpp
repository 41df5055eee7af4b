// Hyphenation of a compound word part by part.
#include <cstring>

#include "services/hyphenation/hyphenation.h"

namespace pl {
namespace {

// Part marks of the compound engine and of the verification rules.
enum : u8 { kMarkPart = 1, kMarkSplit = 3, kMarkLink = 5 };

}  // namespace

i32 cpdhycal(const char* word, const u8* marks, u8* vector, sahyhandle* h) {
  if (!word || !marks || !vector || !h) return 0;
  const u32 n = static_cast<u32>(std::strlen(word));
  if (n == 0 || n > kMaxWord) return 0;
  std::memset(vector, 0, n);
  u32 start = 0;
  while (start < n) {
    u32 end = start + 1;
    while (end < n && marks[end] == 0) ++end;
    // The part alone, its own breaks discouraged.
    char part[kMaxWord + 1];
    std::memcpy(part, word + start, end - start);
    part[end - start] = 0;
    u8 slice[kMaxWord + 1] = {};
    sahycalc(part, slice, h);
    for (u32 i = 0; i < end - start; ++i) {
      const u8 kind = slice[i] & 0x0F;
      const u8 code = slice[i] & 0xF0;
      if (kind == kBreakPreferred)
        vector[start + i] = code | kBreakAllowed;
      else if (kind == kBreakAllowed)
        vector[start + i] = code | kBreakDiscouraged;
      else
        vector[start + i] = slice[i];
    }
    if (end >= n) break;
    const u8 mark = marks[end];
    if (mark == kMarkSplit && word[end] == '-') {
      vector[end] = static_cast<u8>(kChangeHyphen << 4 | kBreakPreferred);
      start = end + 1;
      continue;
    }
    if (mark == kMarkLink) {
      // The linking element stays with the part before it: the joint follows the element.
      u32 next = end + 1;
      while (next < n && marks[next] != kMarkPart) ++next;
      vector[next - 1] |= kBreakPreferred;
    } else {
      vector[end - 1] |= kBreakPreferred;
    }
    start = end;
  }
  vector[n - 1] = 0;
  return hycount(vector, n);
}

}  // namespace pl
