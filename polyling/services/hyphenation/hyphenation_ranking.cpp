/*
 * Grades the breaks already present in a vector and picks the source of breaks for a verified
 * word. The grading rules work on one shared vector, and hyprefer and hydiscourage change a break
 * only while its class is still kBreakAllowed. The first of them to reach a break therefore
 * decides it, which makes the order of calls in sahyrankword part of the result. vhyword verifies
 * first, then turns to the compound code, the stored points or the patterns with ranking. The
 * UTF-16 entries convert the word and join the same paths.
 */
#include "services/hyphenation/hyphenation_ranking.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/charset/languages.h"
#include "core/verify/search_path.h"
#include "core/verify/word_forms.h"
#include "core/wordlists/block_list.h"
#include "services/compounds/compound_engine.h"
#include "services/hyphenation/hyphenation.h"

namespace pl {

namespace {

constexpr u8 kMiddleDot = 0xFA;

u8 ClassOf(u8 b) {
  return b & 15;
}
// The upper nibble is carried over unchanged: 0x24 set to class 6 becomes 0x26.
void SetClass(u8* b, u8 klass) {
  *b = static_cast<u8>((*b & 0xF0) | klass);
}
bool IsHyphen(u8 c) {
  return c == '-' || c == kMiddleDot;
}

// The runs of characters between breaks.
struct Segment {
  u32 start, end;  // first and last character
};

struct Ranking {
  const u8* lower;
  u32 n;
  u8* v;
  sahyhandle* h;
  i32 language;
  const u8* unacc;
  // Filled by Segments(), which each rule that uses it calls first. It stays valid while a rule
  // regrades breaks, because no rule turns a class into 0 or 0 into a break.
  std::vector<Segment> segments;

  void Segments() {
    segments.clear();
    u32 start = 0;
    for (u32 i = 0; i + 1 < n; ++i) {
      if (ClassOf(v[i]) == 0) continue;
      segments.push_back({start, i});
      start = i + 1;
    }
    segments.push_back({start, n - 1});
  }
  u8 Plain(u8 c) const { return unacc ? unacc[c] : c; }
  // The break before and after segment j, or null at the word's ends.
  u8* Before(std::size_t j) { return j > 0 ? &v[segments[j].start - 1] : nullptr; }
  u8* After(std::size_t j) { return j + 1 < segments.size() ? &v[segments[j].end] : nullptr; }
  bool OneVowel(std::size_t j, const char* vowels) const {
    const Segment& s = segments[j];
    // strchr also finds the terminating NUL of `vowels`, so a zero character has to be excluded
    // separately.
    return s.start == s.end && std::strchr(vowels, Plain(lower[s.start])) && Plain(lower[s.start]) != 0;
  }

  // Prefers the breaks after hyphens and discourages the others. The count lets callers skip their
  // remaining rules once a hyphen has settled the word.
  u32 HyphenRule() {
    u32 hyphens = 0;
    for (u32 i = 0; i < n; ++i) hyphens += IsHyphen(lower[i]);
    if (hyphens == 0) return 0;
    for (u32 i = 0; i + 1 < n; ++i) {
      if (IsHyphen(lower[i]))
        hyprefer(&v[i]);
      else
        hydiscourage(&v[i]);
    }
    return hyphens;
  }

  // Looks one character ahead, because a Polish break lies before the hyphen: in "polsko-czeski"
  // that is v[5].
  void PolishHyphenRule() {
    if (n < 2 || !std::memchr(lower, '-', n)) return;
    for (u32 i = 0; i + 1 < n; ++i) {
      if (lower[i + 1] == '-')
        hyprefer(&v[i]);
      else
        hydiscourage(&v[i]);
    }
  }

  // Discourages a break that leaves one character at the front or two at the end. The length test
  // keeps n - 3 from wrapping.
  void EndsRule() {
    hydiscourage(&v[0]);
    if (n >= 3) hydiscourage(&v[n - 3]);
  }

  // Discourages the break before a last-syllable shape such as "ble" or "bles": in "ta-ble" that
  // is v[1]. The first segment is skipped, having no break before it.
  void LeRule() {
    Segments();
    for (std::size_t j = 1; j < segments.size(); ++j) {
      const Segment& s = segments[j];
      const u32 len = s.end - s.start + 1;
      if (len != 3 && len != 4) continue;
      const u8* p = lower + s.start;
      if (!std::strchr("bcdfgkpstz", p[0]) || p[1] != 'l' || p[2] != 'e') continue;
      if (len == 4 && p[3] != 'd' && p[3] != 's') continue;
      hydiscourage(Before(j));
    }
  }

  // The strings are suffixes spelled backwards, in ascending order and ended by a null pointer, so
  // matches come shortest first and the longest sets `last`. Given "ness" and "fulness",
  // "hopefulness" gets v[3] preferred, and v[6] is still allowed after Unmark.
  void SuffixRule() {
    if (h->strings.empty()) return;
    std::string reversed(Chars(lower), n);
    std::reverse(reversed.begin(), reversed.end());
    i32 previous = -1;
    u32 last = 0;
    for (const u8* const* e = h->strings.data(); *e; ++e) {
      const std::size_t len = std::strlen(Chars(*e));
      const int c = std::strncmp(Chars(*e), reversed.c_str(), len);
      if (c > 0) break;
      if (c != 0 || len == 0 || len >= n) continue;
      const u32 start = n - static_cast<u32>(len);
      if (ClassOf(v[start - 1]) == 0) continue;
      // The temporary class shields the break of a shorter suffix from the discouraging loop below
      // and from the later rules, until Unmark restores it.
      if (previous >= 0 && ClassOf(v[previous]) == kBreakAllowed) SetClass(&v[previous], kBreakTemporary);
      previous = static_cast<i32>(start - 1);
      last = start;
    }
    if (last == 0) return;
    hyprefer(&v[last - 1]);
    for (u32 k = last; k + 1 < n; ++k) hydiscourage(&v[k]);
  }

  // Treats two or more neighbouring one-vowel segments as a unit: breaks inside the run are
  // preferred, those around it discouraged. In "ar-e-a", v[2] is preferred and v[1] discouraged.
  void VowelPairRule() {
    Segments();
    for (std::size_t j = 0; j + 1 < segments.size();) {
      if (!OneVowel(j, "aeiou") || !OneVowel(j + 1, "aeiou")) {
        ++j;
        continue;
      }
      std::size_t last = j + 1;
      while (last + 1 < segments.size() && OneVowel(last + 1, "aeiou")) ++last;
      if (u8* b = Before(j)) hydiscourage(b);
      for (std::size_t k = j; k < last; ++k) hyprefer(After(k));
      if (u8* b = After(last)) hydiscourage(b);
      j = last + 1;
    }
  }

  // A vowel standing alone stays with what precedes it, so "sep-a-rate" loses v[2] and keeps v[3];
  // an e stays with what follows. A break between doubled consonants, as in "run-ning", is
  // preferred.
  void ConsonantRule() {
    Segments();
    for (std::size_t j = 0; j < segments.size(); ++j) {
      const Segment& s = segments[j];
      const u8 c = lower[s.end];
      const u8 plain = Plain(c);
      const bool vowel = plain && std::strchr("aeiouy", plain);
      if (vowel) {
        if (s.start != s.end || language == PL_LANG_DUTCH) continue;
        u8* b = plain == 'e' ? After(j) : Before(j);
        if (b) hydiscourage(b);
      } else if (s.end + 1 < n && lower[s.end + 1] == c) {
        if (u8* b = After(j)) hyprefer(b);
      }
    }
  }

  // Unlike hydiscourage, this also overrides preferred and temporary breaks.
  void AllDiscouraged() {
    for (u32 i = 0; i + 1 < n; ++i)
      if (ClassOf(v[i])) SetClass(&v[i], kBreakDiscouraged);
  }

  void Unmark() {
    for (u32 i = 0; i < n; ++i)
      if (ClassOf(v[i]) == kBreakTemporary) SetClass(&v[i], kBreakAllowed);
  }
};

// A break class written into a stored word (allowed to temporary).
bool IsMarker(u8 c) {
  return c >= kBreakAllowed && c <= kBreakTemporary;
}

}  // namespace

void hyprefer(u8* b) {
  if (b && ClassOf(*b) == kBreakAllowed) SetClass(b, kBreakPreferred);
}

void hydiscourage(u8* b) {
  if (b && ClassOf(*b) == kBreakAllowed) SetClass(b, kBreakDiscouraged);
}

// EndsRule comes before the rules that prefer: in "run-ny" it discourages v[2], and ConsonantRule
// can no longer raise it. Whatever runs SuffixRule must finish with Unmark. Unlisted languages
// keep their breaks as they are.
void sahyrankword(const u8* lower, u32 n, u8* vector, sahyhandle* h, i32 language) {
  Ranking r{lower, n, vector, h, language, t_unacc(language), {}};
  switch (language) {
    case PL_LANG_ENGLISH:
    case PL_LANG_ENGLISH3:
      if (r.HyphenRule()) break;
      r.EndsRule();
      r.LeRule();
      r.SuffixRule();
      if (!std::memchr(lower, '\'', n)) {
        r.VowelPairRule();
        r.ConsonantRule();
      } else {
        r.AllDiscouraged();
      }
      r.Unmark();
      break;
    case PL_LANG_GERMAN:
    case PL_LANG_SPANISH:
    case PL_LANG_ITALIAN:
    case PL_LANG_PORTUGUESE:
    case PL_LANG_PORTUGUESE2:
    case PL_LANG_GERMAN2:
    case PL_LANG_FINNISH:
    case PL_LANG_CATALAN:
      r.HyphenRule();
      break;
    case PL_LANG_FRENCH:
    case PL_LANG_FRENCH2:
      r.EndsRule();
      break;
    case PL_LANG_ENGLISH2:
    case PL_LANG_SWEDISH:
    case PL_LANG_NORWEGIAN:
    case PL_LANG_NORWEGIAN2:
      if (r.HyphenRule()) break;
      r.EndsRule();
      r.SuffixRule();
      r.VowelPairRule();
      r.ConsonantRule();
      r.Unmark();
      break;
    case PL_LANG_DANISH:
      if (r.HyphenRule()) break;
      r.EndsRule();
      r.VowelPairRule();
      r.ConsonantRule();
      break;
    case PL_LANG_DUTCH:
      if (r.HyphenRule()) break;
      r.EndsRule();
      r.SuffixRule();
      r.ConsonantRule();
      r.Unmark();
      break;
    case PL_LANG_POLISH:
      r.PolishHyphenRule();
      break;
    default:
      break;
  }
}

void sahyrank(const char* word, u8* vector, sahyhandle* h) {
  if (!word || !vector || !h) return;
  const i32 language = h->head.language;
  veltstr rec;
  if (veltstr_fm8(Bytes(word), &rec, language) != kVeltStored) return;
  const u32 n = static_cast<u32>(std::strlen(word));
  if (n < 3) {
    // No break fits so short a word. Only its own bytes are cleared: the vector may hold no more.
    std::memset(vector, 0, n);
    return;
  }
  const u8* lowertable = t_lower(language);
  std::vector<u8> lower(n + 1, 0);
  for (u32 i = 0; i < n; ++i) lower[i] = lowertable ? lowertable[static_cast<u8>(word[i])] : static_cast<u8>(word[i]);
  sahyrankword(lower.data(), n, vector, h, language);
}

// "co", two markers of class 4 and "op" give 0, 6, 0, 0 and one run. Markers before the first
// letter count as a run but have no byte to go to.
u32 hystoredpoints(const u8* surface, u8* vector) {
  i32 letter = -1;
  u32 runs = 0, run = 0;
  for (const u8* p = surface; *p; ++p) {
    if (!IsMarker(*p)) {
      vector[++letter] = 0;
      run = 0;
      continue;
    }
    if (++run == 1) ++runs;
    if (letter >= 0) SetClass(&vector[letter], run == 1 ? *p : u8{kBreakDiscouraged});
  }
  return runs;
}

i32 vclamhyw(clamhandle* lex, u32, const char* word, u8* vector, u32* count, sahyhandle* h) {
  char surface[kBlockListOutSize];
  clamhywo(lex, surface);
  bool markers = false;
  for (const u8* p = Bytes(surface); *p; ++p) markers |= IsMarker(*p);
  // A form without markers, or one holding a pair separator, has no usable points, so the patterns
  // decide.
  if (!markers || std::strchr(surface, kPairSeparator)) {
    *count = static_cast<u32>(sahycalc(word, vector, h));
    sahyrank(word, vector, h);
    return 1;
  }
  std::memset(vector, 0, std::strlen(word));
  if (IsMarker(static_cast<u8>(surface[0]))) {
    *count = 0;
    return 1;
  }
  // The stored form must spell the word: a vector is one byte per character of the word.
  u32 letters = 0;
  for (const u8* p = Bytes(surface); *p; ++p) letters += !IsMarker(*p);
  if (letters != std::strlen(word)) {
    *count = 0;
    return 1;
  }
  *count = hystoredpoints(Bytes(surface), vector);
  sahymark(vector, word, h);
  return 1;
}

i32 vhyword(const char* word, u8* vector, u32* count, vhyctx* ctx) {
  const std::size_t n = std::strlen(word);
  // Cleared before verification, so a refused word shows no breaks.
  std::memset(vector, 0, n);
  *count = 0;
  iswctx* v = ctx->verify;
  u32 info = 0;
  if (!isword(word, v, &info)) return 0;
  // A compound has a part that starts after the first character.
  bool compound = false;
  for (std::size_t k = 1; k < n && k < sizeof v->marks; ++k) {
    const u8 m = v->marks[k];
    compound |= m == kMarkPart || m == kMarkPrefix || m == kMarkSplit || m == kMarkLinking;
  }
  if (compound) {
    *count = static_cast<u32>(cpdhycal(word, v->marks, vector, ctx->patterns));
    return 1;
  }
  const spathentry* e = v->entry;
  // Without a stored-points operation, a block-list word falls through to the patterns.
  if (e && e->type == PL_DICT_BLOCK_LIST && ctx->stored)
    return ctx->stored(HandleOf<clamhandle>(e->handle), v->category, word, vector, count, ctx->patterns);
  *count = static_cast<u32>(sahycalc(word, vector, ctx->patterns));
  sahyrank(word, vector, ctx->patterns);
  return 1;
}

namespace {

// The word in the language's set, one byte per unit; empty when it does not convert cleanly.
std::string Narrow(const u16* word, i32 language) {
  std::size_t n = 0;
  while (word[n]) ++n;
  std::vector<char> out(3 * n + 1, 0);
  if (fm_unicode(out.data(), word, language, nullptr) != 0) return {};
  std::string s(out.data());
  return s.size() == n ? s : std::string();
}

}  // namespace

void unisahyrank(const u16* word, u8* vector, sahyhandle* h) {
  if (!h) return;
  const std::string w = Narrow(word, h->head.language);
  if (!w.empty()) sahyrank(w.c_str(), vector, h);
}

// When the conversion fails, the count is 0 but the vector is left untouched.
i32 univhyword(const u16* word, u8* vector, u32* count, vhyctx* ctx) {
  const std::string w = Narrow(word, ctx->verify->language);
  *count = 0;
  if (w.empty()) return 0;
  return vhyword(w.c_str(), vector, count, ctx);
}

i32 univclamhyw(clamhandle* lex, u32 value, const u16* word, u8* vector, u32* count, sahyhandle* h) {
  const std::string w = Narrow(word, h->head.language);
  *count = 0;
  if (w.empty()) return 0;
  return vclamhyw(lex, value, w.c_str(), vector, count, h);
}

}  // namespace pl
