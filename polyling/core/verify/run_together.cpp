// Splitting run-together words: a depth-first search over part starts, longest part first.
#include "core/verify/run_together.h"

#include <cstring>
#include <string_view>

#include "core/charset/charset_tables.h"
#include "core/charset/languages.h"
#include "polyling.h"

namespace pl {
namespace {

constexpr u32 kMaxRun = 127;

// The letters that stand as words of one letter, by language; English i only under PL_ISW_OTHER_CASE.
// Turkish also lists the code 0x93, which its set leaves without a character.
std::u16string_view SingleLetters(i32 language) {
  switch (language) {
    case 1:
    case 6:
    case 8:
    case 29:
      return u"ai";
    case 3:
    case 13:
      return u"ayà";
    case 4:
      return u"aeouy";
    case 5:
      return u"aeioè";
    case 7:
      return u"iàåö";
    case 9:
    case 15:
      return u"iå";
    case 10:
      return u"aeouà";
    case 11:
    case 12:
      return u"aeoéà";
    case 17:
      return u"aiou";
    case 18:
      return u"яабвжикосуэ";
    case 19:
      return u"яієабвежзйкоу";
    case 22:
    case 30:
      return u"aeikosuvz";
    case 23:
      return u"aiouwz";
    case 24:
      return u"ao";
    case 25:
      return u"a";
    case 26:
      return u"aeo";
    case 28:
      return u"aesáóő";
    default:
      return u"";
  }
}

constexpr u8 kTurkishExtraLetter = 0x93;

}  // namespace

i32 uncatletter(const u8* letter, iswctx* ctx, const u8* lower) {
  const i32 language = ctx->language;
  const u8 c = lower[0];
  const bool english = language == PL_LANG_ENGLISH || language == PL_LANG_ENGLISH2 || language == PL_LANG_ENGLISH3;
  // The pronoun is I: written in lower case it is taken only when other case is.
  if (english && letter[0] == 'i' && !(ctx->flags & PL_ISW_OTHER_CASE)) return 0;
  if (language == PL_LANG_TURKISH && c == kTurkishExtraLetter) return 1;
  const u32 set = lang_cset(language);
  if (set == kSetNone) return 0;
  // The letters are compared as code points, through the set's own table.
  const u16 codepoint = tables::kSets[set].unicode[c];
  return SingleLetters(language).find(static_cast<char16_t>(codepoint)) != std::u16string_view::npos ? 1 : 0;
}

i32 uncatlongest(u8* text, iswctx* ctx, const u8* lower) {
  const u32 n = static_cast<u32>(std::strlen(reinterpret_cast<const char*>(text)));
  for (u32 k = n; k >= 1; --k) {
    if (k == 1) return uncatletter(text, ctx, lower);
    const u8 cut = text[k];
    text[k] = 0;
    u32 info = 0;
    const bool word = k < 64 && isword(reinterpret_cast<const char*>(text), ctx, &info) == 1;
    text[k] = cut;
    if (word) return static_cast<i32>(k);
  }
  return 0;
}

i32 uncatwor(const u8* word, iswctx* ctx, u8* out) {
  if (!word || !ctx || !out) return 0;
  const u32 n = static_cast<u32>(strnlen(reinterpret_cast<const char*>(word), kMaxRun + 1));
  if (n < 2 || n > kMaxRun) return 0;
  u8 work[kMaxRun + 1];
  u8 lower[kMaxRun + 1];
  std::memcpy(work, word, n + 1);
  const u8* table = t_lower(ctx->language);
  for (u32 i = 0; i <= n; ++i) lower[i] = table ? table[word[i]] : word[i];
  // Starts from which the rest of the word cannot be split: each is searched once, so a long run of one
  // letter costs no more than the word's length squared.
  bool dead[kMaxRun + 1] = {};
  u8 starts[kMaxRun + 1];
  u8 limits[kMaxRun + 1];  // the longest part still to try at each start
  u32 depth = 0;
  u32 p = 0;
  u32 limit = n;
  while (p < n) {
    u32 found = 0;
    if (!dead[p]) {
      for (u32 k = limit - p; k >= 1 && found == 0; --k) {
        if (p + k < n && dead[p + k]) continue;
        const u8 cut = work[p + k];
        work[p + k] = 0;
        const i32 length = uncatlongest(work + p, ctx, lower + p);
        work[p + k] = cut;
        if (length <= 0) break;
        if (p + static_cast<u32>(length) < n && dead[p + length]) {
          k = static_cast<u32>(length);
          continue;
        }
        found = static_cast<u32>(length);
      }
    }
    if (found) {
      starts[depth] = static_cast<u8>(p);
      limits[depth] = static_cast<u8>(p + found - 1);
      ++depth;
      p += found;
      limit = n;
      continue;
    }
    dead[p] = true;
    if (depth == 0) return 0;
    --depth;
    p = starts[depth];
    limit = limits[depth];
    if (limit <= p) {
      // No shorter part is left at this start either.
      limit = p;
    }
  }
  if (depth < 2) return 0;
  u8* o = out;
  for (u32 i = 0; i < depth; ++i) {
    const u32 end = i + 1 < depth ? starts[i + 1] : n;
    if (i) *o++ = ' ';
    std::memcpy(o, word + starts[i], end - starts[i]);
    o += end - starts[i];
  }
  *o = 0;
  return static_cast<i32>(depth);
}

i32 uniuncatwor(const u16* word, iswctx* ctx, u16* out) {
  if (!word || !ctx || !out) return 0;
  u32 units = 0;
  while (word[units] && units <= kMaxRun) ++units;
  if (units > kMaxRun) return 0;
  char text[3 * (kMaxRun + 1) + 1];
  if (fm_unicode(text, word, ctx->language, nullptr) != 0) return 0;
  if (std::strlen(text) > kMaxRun) return 0;
  u8 parts[2 * (kMaxRun + 1)];
  const i32 count = uncatwor(reinterpret_cast<const u8*>(text), ctx, parts);
  if (count == 0) return 0;
  to_unicode(out, reinterpret_cast<const char*>(parts), ctx->language);
  return count;
}

}  // namespace pl
