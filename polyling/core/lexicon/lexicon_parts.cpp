// The main lexicon as a source of compound parts: the search path's compound check, the part finder that
// marks every prefix of a string that is a stored word, and the word check of lexicons with stems.
#include <cstring>

#include "core/lexicon/lexicon.h"
#include "core/phonetic/phonetic_alphabet.h"
#include "services/compounds/compound_engine.h"

namespace pl {
namespace {

constexpr u32 kPartHit = 0x100;
constexpr u8 kGermanFill = 7;

bool IsGerman(const lexhandle* lex) {
  return lex->head.language == PL_LANG_GERMAN || lex->head.language == PL_LANG_GERMAN2;
}

// Bin of the first `units` units of a phonetic code.
void PrefixBin(const u8* code, u32 units, u8 bin[3], const phonhandle* ph) {
  u8 prefix[kPhonCodeSize];
  std::memcpy(prefix, code, 2 * units);
  prefix[2 * units] = 0;
  phbin(prefix, bin, ph);
}

// Letters covered by the first `units` units (fill units cover none).
u32 LettersOf(const u8* code, u32 units) {
  u32 n = 0;
  for (u32 i = 0; i < units; ++i)
    if (code[2 * i] != kUnitPlain) ++n;
  return n;
}

}  // namespace

u32 lexpartfind(const u8* string, void* arg, int minlen, u32* partlen, u8* mask) {
  lexhandle* lex = static_cast<lexhandle*>(arg);
  const phonhandle* ph = lex->alphabet;
  u8 code[kPhonCodeSize];
  phencode(string, code, ph);
  const u32 nunits = static_cast<u32>(std::strlen(Chars(code))) / 2;
  u8 comp[kPhonCodeSize];
  std::memcpy(comp, code, 2 * nunits + 1);
  phcomp(comp, ph);
  const u32 slen = static_cast<u32>(std::strlen(Chars(string)));
  u32 minunits = 1;
  while (minunits < nunits && LettersOf(code, minunits) < static_cast<u32>(minlen < 1 ? 1 : minlen)) ++minunits;
  if (partlen) *partlen = 0;
  u32 result = 0;
  const bool german = IsGerman(lex);
  u32 u = nunits;
  while (u >= minunits && u >= 1) {
    u8 bin[3];
    PrefixBin(code, u, bin, ph);
    u32 v = u;
    for (u8 other[3]; v - 1 >= minunits && v - 1 >= 1; --v) {
      PrefixBin(code, v - 1, other, ph);
      if (other[0] != bin[0] || other[1] != bin[1]) break;
    }
    u8 key[kPhonKeySize];
    key[0] = bin[0];
    key[1] = bin[1];
    std::memcpy(key + 2, comp, v);
    key[2 + v] = 0;
    bool hit = false;
    if (lexsearch(lex, key, 1) != 0) {
      for (;;) {
        if (!lexstrip(lex)) break;
        const entrycursor& c = lex->cursor;
        // Compare the entry with the group's bin and the whole string's code.
        int diff = 0;
        u32 i = 0;
        for (; i < c.letters; ++i) {
          const u8 q = i < 2 ? bin[i] : comp[i - 2];
          if (q != c.key[i] || q == 0) {
            diff = static_cast<int>(q) - static_cast<int>(c.key[i]);
            break;
          }
        }
        if (diff < 0) break;
        // A part is a word of lower case or capitalised class; the bits above the class (a noun's) go on
        // to the compound rules.
        const u32 klass = lex->categories[0] & PL_FORM_CLASS_MASK;
        if (diff == 0 && lex->extra == 0 && (klass == PL_FORM_LOWER || klass == PL_FORM_CAPITALISED)) {
          u32 n = 0;
          for (u32 k = 2; k < c.letters; ++k)
            if (!(german && c.key[k] == kGermanFill)) ++n;
          if (n >= 1 && n <= 64) {
            if (mask) mask[(n - 1) / 8] |= static_cast<u8>(1u << ((n - 1) % 8));
            result = n == slen ? (lex->categories[0] | kPartHit) : (result | kPartHit);
            hit = true;
          }
        }
        if (!lexnextentry(lex)) break;
      }
    }
    if (partlen && hit) {
      *partlen = LettersOf(code, v);
      break;
    }
    u = v - 1;
  }
  lex->categories[0] = static_cast<u8>(result & 0xFF);
  lex->categories[1] = 0;
  return result & ~kPartHit;
}

u32 lextagpart(const u8* word, void* arg) {
  lexhandle* lex = static_cast<lexhandle*>(arg);
  if (!lx_iswor(lex, word, PL_FORM_LOWER, 0)) return 0;
  for (const u8* c = lex->categories; *c != 0; ++c) {
    if (*c == 1 || *c == 2) {
      lex->category = *c;
      return *c;
    }
  }
  return 0;
}

i32 lexcpdwo(const char* word, dicthandle* handle, u32* category, u8* marks) {
  lexhandle* lex = HandleOf<lexhandle>(handle);
  *category = 0;
  cpdrules rules;
  const int ready = lex->tags ? cpdinitword(&rules, lex->head.language, lex, lextagpart)
                              : cpdinitpart(&rules, lex->head.language, lex, lexpartfind);
  if (!ready) return 0;
  if (cpdword(Bytes(word), &rules, category, marks)) {
    lex->category = lex->categories[0];
    return 1;
  }
  lex->category = 0;
  return 0;
}

}  // namespace pl
