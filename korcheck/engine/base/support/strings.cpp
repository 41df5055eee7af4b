/*
 * Implements the byte-string routines on zero-terminated text, from copying and searching to
 * trimming, case change and line ends. The searches that return an index call the pointer forms
 * and subtract the start. Routines that build a new string measure first, take a zeroed block one
 * byte longer than the text and copy into it without writing a terminator. Apart from the bounded
 * copy, the routines that copy or append into dst get no capacity, so the caller must provide the
 * room.
 */
#include "base/support/strings.h"

#include <cstdio>
#include <cstring>

#include "base/support/memory.h"
#include "base/text/char_class.h"

namespace {

const char* C(const HGByte* s) {
  return HGAsChars(s);
}
char* C(HGByte* s) {
  return HGAsChars(s);
}

bool IsBlank(HGByte b) {
  return b == ' ' || b == '\t' || b == '\r' || b == '\n';
}

// Null ordering shared by the comparisons: -1, 1 or 0 when either is null, 2 when both are set.
int CompareNulls(const HGByte* a, const HGByte* b) {
  if (!a && !b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  // Lies outside the orderings -1, 0 and 1, so the comparisons look at bytes only on this value.
  return 2;
}

// Steps over the characters of s and applies `convert` to each ASCII byte. A lead byte takes its trail when
// that is 0x80 or more, or when the pair is a CP949 extension syllable (whose trail is a letter).
template <class Convert>
HGByte* ConvertAscii(HGByte* s, Convert convert) {
  if (!s) return nullptr;
  for (HGByte* p = s; *p;) {
    if (*p < 0x80) {
      *p = static_cast<HGByte>(convert(*p));
      ++p;
    } else if (p[1] == 0) {
      // A lead byte right before the terminator has no trail; a step of two would jump past the
      // end.
      break;
    } else if (p[1] >= 0x80 || HGHccIsCp949Ext(static_cast<HGCode>(p[0] << 8 | p[1]))) {
      // The trail is passed over unconverted, since in an extension pair it can be an ASCII
      // letter: in 0x81 0x41 the 0x41 must not become 0x61.
      p += 2;
    } else {
      // No pair here: only the high byte is passed, so an ASCII byte after it is still converted.
      ++p;
    }
  }
  return s;
}

}  // namespace

HGByte* HGStrCopy(HGByte* dst, const HGByte* src) {
  if (!dst || !src) return nullptr;
  std::strcpy(C(dst), C(src));
  return dst;
}

HGByte* HGStrCopyN(HGByte* dst, const HGByte* src, int size) {
  if (!dst || !src) return nullptr;
  if (size <= 1) {
    dst[0] = 0;
    return dst;
  }
  int i = 0;
  // Stops one byte early to keep room for the terminator: size 4 and "abcdef" store "abc" and a 0
  // at index 3. The cut counts bytes, so it can fall inside a double-byte character.
  for (; i < size - 1 && src[i]; ++i) dst[i] = src[i];
  dst[i] = 0;
  return dst;
}

HGByte* HGStrCat(HGByte* dst, const HGByte* src) {
  if (!dst || !src) return nullptr;
  std::strcat(C(dst), C(src));
  return dst;
}

HGByte* HGStrCatN(HGByte* dst, const HGByte* src, int n) {
  if (!dst || !src) return nullptr;
  // A negative n would become a huge size_t below and lift the limit.
  if (n < 0) n = 0;
  std::strncat(C(dst), C(src), static_cast<std::size_t>(n));
  return dst;
}

HGByte* HGStrAppend(HGByte* dst, const HGByte* src) {
  if (!dst || !src) return nullptr;
  if (*src) std::strcat(C(dst), C(src));
  return dst;
}

HGByte* HGStrAppendSpace(HGByte* s) {
  return s ? HGStrCat(s, HGAsBytes(" ")) : nullptr;
}
HGByte* HGStrAppendTab(HGByte* s) {
  return s ? HGStrCat(s, HGAsBytes("\t")) : nullptr;
}
HGByte* HGStrAppendNewline(HGByte* s) {
  return s ? HGStrCat(s, HGAsBytes("\n")) : nullptr;
}

int HGStrLen(const HGByte* s) {
  return s ? static_cast<int>(std::strlen(C(s))) : 0;
}

int HGStrCmp(const HGByte* a, const HGByte* b) {
  const int nulls = CompareNulls(a, b);
  if (nulls != 2) return nulls;
  while (*a && *a == *b) ++a, ++b;
  // Reached at the first difference or at the common end. The terminator counts as 0, so a prefix
  // sorts first: "ab" against "abc" gives 0 - 99 = -99.
  return *a - *b;
}

int HGStrCaseCmp(const HGByte* a, const HGByte* b, int fold) {
  if (!fold) return HGStrCmp(a, b);
  const int nulls = CompareNulls(a, b);
  if (nulls != 2) return nulls;
  for (;; ++a, ++b) {
    const int x = HGCharToLower(*a), y = HGCharToLower(*b);
    // Ends the loop at a difference, or when both strings end together, where x - y is 0.
    if (x != y || x == 0) return x - y;
  }
}

int HGStrCmpN(const HGByte* a, const HGByte* b, int n) {
  const int nulls = CompareNulls(a, b);
  if (nulls != 2) return nulls;
  for (int i = 0; i < n; ++i) {
    if (a[i] != b[i]) return a[i] - b[i];
    // Both strings end here; reading on would pass their terminators.
    if (!a[i]) break;
  }
  return 0;
}

const HGByte* HGStrFind(const HGByte* s, const HGByte* sub) {
  if (!s || !sub) return nullptr;
  return HGAsBytes(std::strstr(C(s), C(sub)));
}

int HGStrFindIndex(const HGByte* s, const HGByte* sub) {
  const HGByte* p = HGStrFind(s, sub);
  return p ? static_cast<int>(p - s) : -1;
}

const HGByte* HGStrFindLast(const HGByte* s, const HGByte* sub) {
  if (!s || !sub) return nullptr;
  const int n = HGStrLen(s), m = HGStrLen(sub);
  // Starts at the last place where sub still fits. A longer sub makes n - m negative and skips the
  // loop; an empty one matches at once, at the terminator.
  for (int i = n - m; i >= 0; --i)
    if (std::memcmp(s + i, sub, static_cast<std::size_t>(m)) == 0) return s + i;
  return nullptr;
}

int HGStrFindLastIndex(const HGByte* s, const HGByte* sub) {
  const HGByte* p = HGStrFindLast(s, sub);
  return p ? static_cast<int>(p - s) : -1;
}

const HGByte* HGStrFindBetween(const HGByte* s, const HGByte* open, const HGByte* close, int* length) {
  if (!s || !open || !close || !length) return nullptr;
  *length = 0;
  if (!*open) return nullptr;
  const HGByte* start = HGStrFind(s, open);
  if (!start) return nullptr;
  const HGByte* after = start + HGStrLen(open);
  if (!*after) return nullptr;
  // Searching behind open keeps equal marks from matching the same bytes. In "a<b>c" with "<" and
  // ">", start is at 1 and end at 3, so the length is 2 + 1 = 3.
  const HGByte* end = HGStrFind(after, close);
  if (!end) return nullptr;
  *length = static_cast<int>(end - start) + HGStrLen(close);
  return start;
}

const HGByte* HGStrSpanChars(const HGByte* s, int c1, int c2, int* length) {
  if (!s || !length) return nullptr;
  *length = 0;
  const HGByte* start = HGStrChr(s, c1);
  // strchr finds the terminator when c1 is 0, which is rejected here, as is a c1 in the last byte,
  // with nothing left to search.
  if (!start || !*start || !start[1]) return nullptr;
  const HGByte* end = HGStrChr(start + 1, c2);
  if (!end || !*end) return nullptr;
  *length = static_cast<int>(end - start) + 1;
  return start;
}

const HGByte* HGStrChr(const HGByte* s, int c) {
  return s ? HGAsBytes(std::strchr(C(s), c)) : nullptr;
}

const HGByte* HGStrRChr(const HGByte* s, int c) {
  return s ? HGAsBytes(std::strrchr(C(s), c)) : nullptr;
}

const HGByte* HGStrPbrk(const HGByte* s, const HGByte* accept) {
  return s && accept ? HGAsBytes(std::strpbrk(C(s), C(accept))) : nullptr;
}

HGByte* HGStrJoinNew(const HGByte* a, const HGByte* b) {
  if (!a || !b) return nullptr;
  const int n = HGStrLen(a), m = HGStrLen(b);
  HGByte* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(n + m + 1));
  if (!out) return nullptr;
  std::memcpy(out, a, static_cast<std::size_t>(n));
  std::memcpy(out + n, b, static_cast<std::size_t>(m));
  return out;
}

HGByte* HGStrDup(const HGByte* s) {
  if (!s || !*s) return nullptr;
  return HGStrDupN(s, HGStrLen(s));
}

HGByte* HGStrDupN(const HGByte* s, int n) {
  if (!s || !*s || n < 1) return nullptr;
  // Counts at most n bytes and reads no further, so s needs no terminator when it holds n bytes.
  int len = 0;
  while (len < n && s[len]) ++len;
  HGByte* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(len + 1));
  if (out) std::memcpy(out, s, static_cast<std::size_t>(len));
  return out;
}

HGByte* HGStrReplaceRangeNew(const HGByte* s, int start, int n, const HGByte* repl) {
  if (!s || !repl || !*repl || start < 0 || n < 1) return nullptr;
  const int len = HGStrLen(s);
  if (start + n > len) return nullptr;
  const int r = HGStrLen(repl);
  // For "abcdef" with start 2, n 3 and repl "XY" this takes 6 - 3 + 2 + 1 = 6 bytes; the copies
  // below put "ab", "XY" and the one remaining byte "f" together as "abXYf".
  HGByte* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(len - n + r + 1));
  if (!out) return nullptr;
  std::memcpy(out, s, static_cast<std::size_t>(start));
  std::memcpy(out + start, repl, static_cast<std::size_t>(r));
  std::memcpy(out + start + r, s + start + n, static_cast<std::size_t>(len - start - n));
  return out;
}

HGByte* HGStrFill(HGByte* s, int byte) {
  if (!s) return nullptr;
  // Each byte is tested before it is overwritten, so filling with 0 also reaches the old end.
  for (HGByte* p = s; *p; ++p) *p = static_cast<HGByte>(byte);
  return s;
}

HGByte* HGStrReverse(HGByte* s) {
  if (!s) return nullptr;
  // Swaps from both ends inward, byte by byte, so the two bytes of a double-byte character change
  // places too.
  for (int i = 0, j = HGStrLen(s) - 1; i < j; ++i, --j) {
    const HGByte t = s[i];
    s[i] = s[j];
    s[j] = t;
  }
  return s;
}

HGByte* HGStrTrim(HGByte* s) {
  if (!s) return nullptr;
  // The result is written back from a copy, because the trimmed part lies inside s and memcpy does
  // not allow overlapping ranges.
  HGByte* copy = HGStrDupN(s, HGStrLen(s));
  // Null comes back for an empty s and also when memory runs out; s ends up empty in both cases.
  if (!copy) {
    s[0] = 0;
    return s;
  }
  const HGByte* begin = copy;
  while (*begin && IsBlank(*begin)) ++begin;
  // For a string of blanks alone, begin is already at the terminator and n is 0, so s becomes
  // empty.
  int n = HGStrLen(begin);
  while (n > 0 && IsBlank(begin[n - 1])) --n;
  std::memcpy(s, begin, static_cast<std::size_t>(n));
  s[n] = 0;
  HGMemFree(copy);
  return s;
}

HGByte* HGStrLowerAscii(HGByte* s) {
  return ConvertAscii(s, HGCharToLower);
}

HGByte* HGStrUpperAscii(HGByte* s) {
  return ConvertAscii(s, HGCharToUpper);
}

int HGStrIsLower(const HGByte* s) {
  if (!s || !*s) return 0;
  for (; *s; ++s)
    if (!HGCharIsLower(*s)) return 0;
  return 1;
}

int HGStrIsUpper(const HGByte* s) {
  if (!s || !*s) return 0;
  for (; *s; ++s)
    if (!HGCharIsUpper(*s)) return 0;
  return 1;
}

const HGByte* HGStrLineEnd(const HGByte* s, int withEof, int* offset, int* kind) {
  if (!s || !offset || !kind) return nullptr;
  *offset = -1;
  *kind = 0;
  for (const HGByte* p = s; *p; ++p) {
    // p[1] can be read even at the last byte, where it is the terminator. "ab\r\nc" gives offset 2
    // and HCCT_CRLF.
    if (*p == '\r') {
      *kind = p[1] == '\n' ? HCCT_CRLF : HCCT_CR;
    } else if (*p == '\n') {
      *kind = HCCT_LF;
    } else if (*p == 0x1A && withEof == 1) {
      *kind = HCCT_EOF;
    } else {
      continue;
    }
    *offset = static_cast<int>(p - s);
    return p;
  }
  return nullptr;
}

const HGByte* HGStrLastLineEnd(const HGByte* s, int withEof, int* offset, int* kind) {
  if (!s || !offset || !kind) return nullptr;
  *offset = -1;
  *kind = 0;
  for (int i = HGStrLen(s) - 1; i >= 0; --i) {
    if (s[i] == '\n') {
      // Going backwards, the LF of a pair is met first. Stepping back to its CR makes the offset
      // agree with the forward search: "ab\r\n" matches at 3 and reports 2.
      if (i > 0 && s[i - 1] == '\r') {
        *kind = HCCT_CRLF;
        --i;
      } else {
        *kind = HCCT_LF;
      }
    } else if (s[i] == '\r') {
      *kind = HCCT_CR;
    } else if (s[i] == 0x1A && withEof == 1) {
      *kind = HCCT_EOF;
    } else {
      continue;
    }
    *offset = i;
    return s + i;
  }
  return nullptr;
}

int HGStrCompleteLinesLength(const HGByte* s) {
  const int n = HGStrLen(s);
  // The LF of a pair is met before its CR, so both are counted: "ab\r\ncd" gives 4.
  for (int i = n - 1; i >= 0; --i)
    if (s[i] == '\r' || s[i] == '\n') return i + 1;
  return n;
}

int HGStrHexDump(const HGByte* s, HGByte* out) {
  if (!s || !out) return 0;
  char* o = C(out);
  *o = 0;
  // sprintf returns the characters written, which moves o onto the new terminator. out needs up to
  // two characters for each byte plus one. Bytes below 0x10 take one digit, so 0x01 0x23 and 0x12
  // 0x03 both give "123".
  for (; *s; ++s) o += std::sprintf(o, "%x", *s);
  return 1;
}
