// The per-language rules of hyphenation: breaks that the patterns cannot give and the spelling changes
// that some languages make at a break.
#include <cstring>

#include "core/base/string_search.h"
#include "core/charset/languages.h"
#include "services/hyphenation/hyphenation.h"

namespace pl {
namespace {

constexpr u8 kMiddleDot = 0xFA;
constexpr u8 kLowerEDiaeresis = 0x89;

void SetCode(u8* byte, u8 code) {
  *byte = static_cast<u8>((code << 4) | (*byte & 0x0F));
}

bool HasDoubledLetter(const u8* w, u32 n) {
  for (u32 i = 0; i + 1 < n; ++i)
    if (w[i] == w[i + 1]) return true;
  return false;
}

// The first letter of a long double consonant at i: ccs, zzs, ggy, lly, nny, tty, ssz, ddz.
bool LongDoubleConsonant(const u8* w, u32 n, u32 i) {
  if (i + 2 >= n || w[i] != w[i + 1]) return false;
  const u8 c = w[i];
  const u8 third = w[i + 2];
  return ((c == 'c' || c == 'z') && third == 's') || ((c == 'g' || c == 'l' || c == 'n' || c == 't') && third == 'y') ||
         ((c == 's' || c == 'd') && third == 'z');
}

bool IsUmlaut(u8 c) {
  return c == 0x81 || c == 0x84 || c == 0x89 || c == 0x8B || c == 0x94;
}

// Word-list rule: a listed word (or listed prefix) names by its tag the byte whose break doubles the
// letter before it.
void WordListRule(const sahyhandle& h, u8* vector, const u8* w, u32 n) {
  if (!HasDoubledLetter(w, n)) return;
  const u8* tags = hywordlistfind(h, w, false);
  if (!tags || h.tagcount == 0) return;
  const u8 t = tags[0];
  if (t < n && vector[t] != 0) vector[t] = hybreak(kChangeDoubleLast);
}

// Prefix and ending rule: no break just after a listed prefix or just before a listed ending.
void PrefixEndingRule(u8* vector, const u8* w, u32 n, const char* const* list) {
  for (; *list; ++list) {
    const u32 k = static_cast<u32>(std::strlen(*list));
    if (k > n) continue;
    if (std::memcmp(w, *list, k) == 0 && vector[k - 1] != 0) vector[k - 1] = 0;
    // A word equal to the string has no byte before the ending.
    if (k < n && std::memcmp(w + n - k, *list, k) == 0 && vector[n - k - 1] != 0) vector[n - k - 1] = 0;
  }
}

// Italian: the breaks of an elided word before its apostrophe come from the word list.
void ApostropheRule(const sahyhandle& h, u8* vector, const u8* w, u32 n) {
  const u8* apostrophe = static_cast<const u8*>(std::memchr(w, '\'', n));
  if (!apostrophe) return;
  u8 part[kMaxWord + 1];
  const u32 k = static_cast<u32>(apostrophe - w);
  std::memcpy(part, w, k);
  part[k] = 0;
  const u8* tags = hywordlistfind(h, part, true);
  if (!tags) return;
  for (u32 i = 0; i + 1 < k; ++i) vector[i] = 0;
  for (u32 i = 0; i < h.tagcount; ++i)
    if (tags[i] >= 1 && tags[i] <= n) vector[tags[i] - 1] = 4;
  vector[0] = 0;
}

bool UnaccentedVowel(const sahyhandle& h, u8 c) {
  const u8 u = h.unacc[c];
  return u == 'a' || u == 'e' || u == 'i' || u == 'o' || u == 'u';
}

// Index of the last letter of a diminutive ending (tje, tjes), or -1.
i32 DiminutiveEnd(const u8* w, u32 n, u32 minimum) {
  const i32 e = static_cast<i32>(w[n - 1] == 's' ? n - 2 : n - 1);
  if (e < static_cast<i32>(minimum) || w[e - 2] != 't' || w[e - 1] != 'j' || w[e] != 'e') return -1;
  return e;
}

// The stem of a diminutive (the word up to its t) as it stands in the word list.
const u8* DiminutiveStem(const sahyhandle& h, const u8* w, i32 e) {
  u8 stem[kMaxWord + 1];
  std::memcpy(stem, w, static_cast<u32>(e - 2));
  stem[e - 2] = 0;
  return hywordlistfind(h, stem, true);
}

void DutchRule1(const sahyhandle& h, u8* vector, const u8* w, u32 n) {
  if (n < 4) return;
  if (w[n - 2] == kLowerEDiaeresis && w[n - 1] == 'n') {
    vector[n - 3] = (n - 2 >= 3 && w[n - 3] == 'i') ? hybreak(kChangeDiaeresisBack) : hybreak(kChangeDiaeresisDrop);
    return;
  }
  const i32 e = DiminutiveEnd(w, n, 5);
  if (e < 0 || vector[e - 2] != 0 || w[e - 3] != w[e - 4] || !UnaccentedVowel(h, w[e - 3])) return;
  const u8* tags = DiminutiveStem(h, w, e);
  if (!tags)
    vector[e - 3] = hybreak(kChangeDutchDrop);
  else if (h.tagcount > 0 && tags[0] != 1)
    vector[e - 3] = hybreak(kChangeDutchR);
}

void DutchRule2(const sahyhandle& h, u8* vector, const u8* w, u32 n) {
  for (u32 i = 1; i < n; ++i) {
    if (w[i] == '\'') {
      const u8* tags = hywordlistfind(h, w, true);
      vector[i - 1] = (tags && h.tagcount > 0 && tags[0] == 2) ? hybreak(kChangeApostrophe) : 0;
    } else if (IsUmlaut(w[i]) && vector[i - 1] != 0) {
      vector[i - 1] = hybreak(kChangeDiaeresisVowel);
    }
  }
  if (n < 6) return;
  const i32 e = DiminutiveEnd(w, n, 5);
  if (e < 0 || vector[e - 3] == 0) return;
  const u8* tags = DiminutiveStem(h, w, e);
  if (!tags || h.tagcount == 0) return;
  static const struct {
    u8 tag;
    u8 byte;
  } kDiminutives[] = {{3, hybreak(kChangeDutchR)},    {4, hybreak(kChangeDutchDrop)}, {6, hybreak(kChangeDropE)},
                      {7, hybreak(kChangeEeToAcute)}, {8, hybreak(kChangeLastToT)},   {9, hybreak(kChangeDoubleFirst)}};
  for (const auto& row : kDiminutives)
    if (tags[0] == row.tag) vector[e - 3] = row.byte;
}

const char* const kFrenchWords[] = {"con", "cons", "cul", "culs", "chi", "chie", nullptr};
const char* const kPortugueseWords[] = {"cu", nullptr};

}  // namespace

const u8* hywordlistfind(const sahyhandle& h, const u8* key, bool exact) {
  if (h.wordlist.empty()) return nullptr;
  const u8* block = h.wordlist.data();
  const i32 size = static_cast<i32>(h.wordlist.size());
  const u8* pos = nullptr;
  if (ssearch(key, block, size, h.tagcount, &pos) == -1) return pos;
  if (exact || !pos || pos <= block) return nullptr;
  // The entry before the insertion point: back over its NUL to the previous one.
  const u8* start = pos - 1;
  while (start > block && start[-1] != 0) --start;
  if (start + h.tagcount >= pos) return nullptr;
  const u8* text = start + h.tagcount;
  const std::size_t length = std::strlen(reinterpret_cast<const char*>(text));
  if (length == 0 || std::strncmp(reinterpret_cast<const char*>(text), reinterpret_cast<const char*>(key), length) != 0)
    return nullptr;
  return start;
}

void hylanguagepass(u8* vector, const u8* w, u32 n, sahyhandle* h) {
  switch (h->head.language) {
    case PL_LANG_GERMAN:
    case PL_LANG_GERMAN2:
      for (u32 i = 0; i + 1 < n; ++i)
        if (w[i] == 'c' && w[i + 1] == 'k' && vector[i] != 0) SetCode(&vector[i], kChangeCkToKk);
      WordListRule(*h, vector, w, n);
      break;
    case PL_LANG_FRENCH:
    case PL_LANG_FRENCH2:
      PrefixEndingRule(vector, w, n, kFrenchWords);
      break;
    case PL_LANG_ITALIAN:
      ApostropheRule(*h, vector, w, n);
      break;
    case PL_LANG_SWEDISH:
    case PL_LANG_NORWEGIAN:
    case PL_LANG_NORWEGIAN2:
      WordListRule(*h, vector, w, n);
      break;
    case PL_LANG_DUTCH:
      if (h->variant)
        DutchRule2(*h, vector, w, n);
      else
        DutchRule1(*h, vector, w, n);
      break;
    case PL_LANG_PORTUGUESE:
    case PL_LANG_PORTUGUESE2:
      PrefixEndingRule(vector, w, n, kPortugueseWords);
      break;
    case PL_LANG_CATALAN:
      for (u32 i = 0; i < n; ++i)
        if (w[i] == kMiddleDot) vector[i] = hybreak(kChangeMiddleDot);
      break;
    case PL_LANG_HUNGARIAN:
      // The code stands even where there is no break: it counts as a break point.
      for (u32 i = 0; i < n; ++i)
        if (LongDoubleConsonant(w, n, i)) SetCode(&vector[i], kChangeLongConsonant);
      break;
    default:
      break;
  }
}

void sahymark(u8* vector, const char* word, sahyhandle* h) {
  if (!vector || !word || !h) return;
  const u32 n = static_cast<u32>(std::strlen(word));
  if (n == 0 || n > kMaxWord) return;
  u8 w[kMaxWord + 1];
  for (u32 i = 0; i < n; ++i) w[i] = h->lower[static_cast<u8>(word[i])];
  w[n] = 0;
  const u32 language = h->head.language;
  if (h->variant) {
    for (u32 i = 1; i < n; ++i) {
      if (vector[i - 1] == 0) continue;
      if (w[i] == '\'')
        SetCode(&vector[i - 1], kChangeApostrophe);
      else if (IsUmlaut(w[i]))
        SetCode(&vector[i - 1], kChangeDiaeresisVowel);
    }
    return;
  }
  for (u32 i = 0; i < n; ++i) {
    if (vector[i] == 0) continue;
    if (w[i] == '-')
      SetCode(&vector[i], kChangeHyphen);
    else if ((language == PL_LANG_GERMAN || language == PL_LANG_GERMAN2) && w[i] == 'c' && i + 1 < n && w[i + 1] == 'k')
      SetCode(&vector[i], kChangeCkToKk);
    else if (language == PL_LANG_CATALAN && w[i] == kMiddleDot)
      SetCode(&vector[i], kChangeMiddleDot);
    else if (language == PL_LANG_HUNGARIAN && LongDoubleConsonant(w, n, i))
      SetCode(&vector[i], kChangeLongConsonant);
  }
  if (language == PL_LANG_DUTCH && n >= 3 && w[n - 2] == kLowerEDiaeresis && w[n - 1] == 'n' && vector[n - 3] != 0) {
    const u8 c = w[n - 3];
    if (c == 'i')
      SetCode(&vector[n - 3], kChangeDiaeresisBack);
    else if (lang_cty(PL_LANG_DUTCH)[c] & kAttrVowel)
      SetCode(&vector[n - 3], kChangeDiaeresisDrop);
  }
}

}  // namespace pl
