/*
 * Measures, copies and compares zero-terminated 16-bit strings; HGWcsCopy is not told the size of
 * dst, which must hold src and its terminator.
 */
#include "base/support/wide_strings.h"

int HGWcsLen(const char16_t* s) {
  int n = 0;
  if (s)
    while (s[n]) ++n;
  return n;
}

char16_t* HGWcsCopy(char16_t* dst, const char16_t* src) {
  if (!dst || !src) return nullptr;
  int i = 0;
  for (; src[i]; ++i) dst[i] = src[i];
  dst[i] = 0;
  return dst;
}

int HGWcsCompare(const char16_t* a, const char16_t* b) {
  if (!a || !b) return 0;
  while (*a && *a == *b) ++a, ++b;
  return *a < *b ? -1 : *a > *b ? 1 : 0;
}
