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

constexpr u16 kNotHeld = 0xFFFF;

// Per set, for both directions: the code of each code point below 256, or kNotHeld (text is mostly of that
// range, and a direct look-up spares it the search), and whether a code converts to UTF-16 as it is (clean,
// and no escape digit).
struct LowCodes {
  u16 code[tables::kSetCount + 1][256];
  bool plain[tables::kSetCount + 1][256];
  u16 plainunicode[tables::kSetCount + 1][256];  // the code point of a plain code, else 0
  LowCodes() {
    for (u32 s = 0; s <= tables::kSetCount; ++s) {
      const tables::SetTables& set = tables::kSets[s];
      for (u16& c : code[s]) c = kNotHeld;
      for (bool& p : plain[s]) p = false;
      for (u16& u : plainunicode[s]) u = 0;
      if (!set.from) continue;
      // The first code of a code point that several codes share wins, as in the search.
      for (u32 i = set.fromcount; i-- > 0;) {
        const tables::UniPair& p = set.from[i];
        if (p.codepoint < 256) code[s][p.codepoint] = p.code;
      }
      for (u32 b = 1; b < 256; ++b) {
        const u16 u = set.unicode[b];
        plain[s][b] =
            !(u == kDefaultCode && b != kDefaultCode) && !(b >= 0x80 && set.ctype[b] == 0) && escapedigit(u) < 0;
        plainunicode[s][b] = plain[s][b] ? u : 0;
      }
    }
  }
};

const LowCodes& Low() {
  static const LowCodes low;
  return low;
}

// The code of a code point in a set, or the default when the set does not hold it; `low` is the set's row
// of LowCodes.
u8 FromUnicode(u32 setnum, const u16* low, u32 codepoint, bool* held) {
  if (codepoint < 256) {
    const u16 code = low[codepoint];
    *held = code != kNotHeld;
    return *held ? static_cast<u8>(code) : kDefaultCode;
  }
  const tables::SetTables& set = tables::kSets[setnum];
  const tables::UniPair* end = set.from + set.fromcount;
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
  const u16* low = Low().code[setnum];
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
    const u8 code = FromUnicode(setnum, low, c, &held);
    if (!held) {
      ++unclean;
      u32 value = c;
      for (int k = 0; k < 3; ++k) {
        bool digit_held = false;
        *dst++ = FromUnicode(setnum, low, escapechar(value % kEscapeBase), &digit_held);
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
  const u16* plain = Low().plainunicode[setnum];
  const u8* src = Bytes(text);
  i32 unclean = 0;
  u16 digits[3];
  int collected = 0;
  for (;; ++src) {
    // Most text is plain codes outside an escape: one look-up each.
    if (collected == 0)
      for (u16 u = plain[*src]; u != 0; u = plain[*++src]) *dst++ = u;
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
