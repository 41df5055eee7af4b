/*
 * Converts numbers and bytes to and from text, and wraps a few C library calls for time, line
 * input, memory and assertions. The converters write into the caller's buffer without checking its
 * size, so the caller must provide enough room.
 */
#include "core/base/text_utils.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace pl {

// Digits are written backwards from the end of buf, so the result usually starts inside the buffer
// and the returned pointer must be used, not buf.
char* ultostr(u32 v, char buf[33]) {
  char* p = buf + 32;
  *p = '\0';
  // The body runs at least once, so 0 gives "0".
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  return p;
}

char* ltostr(i32 v, char buf[33]) {
  // Negating as unsigned also covers the lowest value: -2147483648 becomes 2147483648 without
  // signed overflow.
  const u32 magnitude = v < 0 ? 0u - static_cast<u32>(v) : static_cast<u32>(v);
  char* p = ultostr(magnitude, buf);
  if (v < 0) *--p = '-';
  return p;
}

namespace {
constexpr char kHex[] = "0123456789ABCDEF";

// Lower-case digits are rejected, matching the upper-case output of kHex.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void bytes2hx(const u8* s, char* out) {
  for (; *s; ++s) {
    *out++ = kHex[*s >> 4];
    *out++ = kHex[*s & 15];
  }
  *out = '\0';
}

char* bytes2hxn(const u8* s, u32 n, char* out) {
  for (u32 i = 0; i < n; ++i) {
    *out++ = kHex[s[i] >> 4];
    *out++ = kHex[s[i] & 15];
  }
  *out = '\0';
  return out;
}

// "4A" gives 4 * 16 + 10 = 74. Bytes decoded before a bad digit stay in out, and no NUL is added.
int hex2byte(const char* text, u8* out) {
  for (; *text; text += 2) {
    const int hi = HexValue(text[0]);
    // An odd number of digits fails here, before the loop could step past the NUL.
    const int lo = text[1] ? HexValue(text[1]) : -1;
    if (hi < 0 || lo < 0) return 0;
    *out++ = static_cast<u8>(hi * 16 + lo);
  }
  return 1;
}

u8* hexdecode(const char* text, u32 n, u8* out) {
  for (u32 i = 0; i < n; ++i, text += 2) {
    const int hi = HexValue(text[0]);
    // The second digit is read only after a valid first one, so decoding never runs past the end
    // of a short text.
    const int lo = hi < 0 ? -1 : HexValue(text[1]);
    if (lo < 0) break;
    *out++ = static_cast<u8>(hi * 16 + lo);
  }
  *out = 0;
  return out;
}

std::size_t date(char* buf, u32 size, const char* format) {
  const std::time_t now = std::time(nullptr);
  if (now == static_cast<std::time_t>(-1)) return 0;
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  return std::strftime(buf, size, format, &local);
}

char* xfgets(char* buf, i32 n, Stream s) {
  if (!std::fgets(buf, n, s)) return nullptr;
  // A line too long for buf comes back without a newline, and the next call returns its remainder.
  if (char* nl = std::strchr(buf, '\n')) *nl = '\0';
  return buf;
}

char* xgets(char* buf, i32 n) {
  return xfgets(buf, n, stdin);
}

void* xrealloc(void* p, u32 size) {
  return p ? std::realloc(p, size) : std::malloc(size);
}

void* xfree(void* p) {
  if (p) std::free(p);
  return p;
}

void icudbg(void*) {}
void icufun(void* arg) {
  icudbg(arg);
}
void icufun2(void* arg) {
  icudbg(arg);
}

void assertfail(const char* expression, const char* file, i32 line) {
  if (expression)
    std::fprintf(stderr, "Assertion failed: assert(%s), file \"%s\", line %d\n", expression, file, line);
  else
    std::fprintf(stderr, "Assertion failed: file \"%s\", line %d\n", file, line);
  std::abort();
}

}  // namespace pl
