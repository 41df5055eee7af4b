// Conversion between the internal sets and UTF-16.
#include <algorithm>

#include "core/charset/charset_tables.h"
#include "core/charset/code_pages.h"
#include "core/charset/languages.h"

namespace pl {

int escapedigit(u32 codepoint) {
  if (codepoint >= 0x18 && codepoint <= 0x1F) return static_cast<int>(codepoint - 0x18);
  if (codepoint == 0x7F) return 8;
  if (codepoint >= 0x80 && codepoint <= 0x9F) return static_cast<int>(codepoint - 0x80 + 9);
  return -1;
}

u16 escapechar(u32 d) {
  if (d < 8) return static_cast<u16>(0x18 + d);
  if (d == 8) return 0x7F;
  return static_cast<u16>(0x80 + d - 9);
}

namespace {

// The code of a code point in a set, or the default when the set does not hold it.
u8 FromUnicode(const tables::SetTables& set, u32 codepoint, bool* held) {
  const tables::UniPair* end = set.from + 256;
  const auto* it =
      std::lower_bound(set.from, end, codepoint, [](const tables::UniPair& p, u32 cp) { return p.codepoint < cp; });
  *held = it != end && it->codepoint == codepoint;
  return *held ? it->code : kDefaultCode;
}

}  // namespace

}  // namespace pl

using namespace pl;

extern "C" i32 fm_unicode(char* out, const u16* src, i32 language, u8* marks) {
  const u32 setnum = lang_cset(language);
  if (!setnum) return 0;
  const tables::SetTables& set = tables::kSets[setnum];
  u8* dst = Bytes(out);
  i32 unclean = 0;
  for (;; ++src) {
    const u32 c = *src;
    if (c == 0) {
      *dst = 0;
      if (marks) *marks = 0;
      return unclean;
    }
    // A literal escape digit would read back as part of an escape.
    if (escapedigit(c) >= 0) {
      *dst++ = kDefaultCode;
      if (marks) *marks++ = 1;
      ++unclean;
      continue;
    }
    bool held = false;
    const u8 code = FromUnicode(set, c, &held);
    if (!held) {
      ++unclean;
      u32 value = c;
      for (int k = 0; k < 3; ++k) {
        bool digit_held = false;
        *dst++ = FromUnicode(set, escapechar(value % kEscapeBase), &digit_held);
        value /= kEscapeBase;
        if (marks) *marks++ = k == 0 ? 1 : 0;
      }
      continue;
    }
    *dst++ = code;
    if (marks) *marks++ = 1;
    if (code >= 0x80 && set.ctype[code] == 0) ++unclean;
  }
}

extern "C" i32 to_unicode(u16* dst, const char* text, i32 language) {
  const u32 setnum = lang_cset(language);
  if (!setnum) return 0;
  const tables::SetTables& set = tables::kSets[setnum];
  const u8* src = Bytes(text);
  i32 unclean = 0;
  u16 digits[3];
  int collected = 0;
  for (;; ++src) {
    const u8 b = *src;
    if (b == 0) break;
    const u16 u = set.unicode[b];
    if (u == kDefaultCode && b != kDefaultCode)
      ++unclean;
    else if (b >= 0x80 && set.ctype[b] == 0)
      ++unclean;
    const int d = escapedigit(u);
    if (d >= 0) {
      digits[collected++] = u;
      if (collected == 3) {
        const u32 value = static_cast<u32>(escapedigit(digits[0])) +
                          kEscapeBase * static_cast<u32>(escapedigit(digits[1])) +
                          kEscapeBase * kEscapeBase * static_cast<u32>(escapedigit(digits[2]));
        // Three digits beyond the 16-bit range are no escape: they stay as they are.
        if (value <= 0xFFFF) {
          *dst++ = static_cast<u16>(value);
        } else {
          for (u16 digit : digits) *dst++ = digit;
        }
        collected = 0;
      }
      continue;
    }
    for (int k = 0; k < collected; ++k) *dst++ = digits[k];
    collected = 0;
    *dst++ = u;
  }
  for (int k = 0; k < collected; ++k) *dst++ = digits[k];
  *dst = 0;
  return unclean;
}

namespace pl {

int fm_unicodechk(u8* dst, const u16* src, i32 language, u8* marks) {
  return dst && src ? fm_unicode(Chars(dst), src, language, marks) : 0;
}

int to_unicodechk(u16* dst, const u8* src, i32 language) {
  return dst && src ? to_unicode(dst, Chars(src), language) : 0;
}

}  // namespace pl
