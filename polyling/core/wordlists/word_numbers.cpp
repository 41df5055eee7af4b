#include "core/wordlists/word_numbers.h"

#include <cstring>

#include "core/base/byte_reader.h"

namespace pl {

namespace {

// Longest word a table can number.
constexpr u32 kMaxTableWord = 256;

struct Table {
  const u8* base;
  u32 longest;
  u32 Count(u32 k) const { return Le32(base + 4 * (1 + k)); }
  u32 Offset(u32 k) const { return Le32(base + 4 * (2 + longest + k)); }
  const u8* Text() const { return base + 4 * (2 * longest + 3); }
};

}  // namespace

u16 genw2nac(const char* word, const u8* table) {
  const Table t{table, Le32(table)};
  const std::size_t n = std::strlen(word);
  if (n == 0) return static_cast<u16>(t.Count(0));
  if (n > kMaxTableWord || n > t.longest) return 0;
  const u32 first = t.Offset(static_cast<u32>(n - 1)), end = t.Offset(static_cast<u32>(n));
  if (end < first) return 0;
  const u8* group = t.Text() + first;
  u32 lo = 0, hi = (end - first) / static_cast<u32>(n);
  while (lo < hi) {
    const u32 mid = lo + (hi - lo) / 2;
    const int c = std::memcmp(group + mid * n, word, n);
    if (c == 0) return static_cast<u16>(t.Count(static_cast<u32>(n - 1)) + mid + 1);
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return 0;
}

char* genn2wac(char* out, u16 number, const u8* table) {
  const Table t{table, Le32(table)};
  out[0] = 0;
  if (number == 0 || t.longest > kMaxTableWord || number > t.Count(t.longest)) return out;
  if (t.Count(0) != 0 && number == 1) return out;
  u32 len = 1;
  while (len < t.longest && t.Count(len) < number) ++len;
  const u32 index = number - t.Count(len - 1) - 1;
  std::memcpy(out, t.Text() + t.Offset(len - 1) + index * len, len);
  out[len] = 0;
  return out;
}

}  // namespace pl
