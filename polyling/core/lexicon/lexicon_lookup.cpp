// Finding words in a main lexicon: block choice by the block-first keys, the plain and accent-tolerant
// fetch, the language hooks and the search path's word check.
#include <cstring>

#include "core/charset/accent_compare.h"
#include "core/lexicon/lexicon.h"
#include "core/phonetic/phonetic_alphabet.h"
#include "core/verify/word_forms.h"

namespace pl {

void lexblockfind(lexhandle* lex, const u8* key) {
  // Blocks are ordered by their first keys, so the one sought lies among those that start with the key's
  // first byte, or is the last one before them.
  const int below = lex->keysbelow[key[0]];
  const int upto = lex->keysbelow[key[0] + 1];
  int lo = below > 0 ? below - 1 : 0;
  int hi = upto > 0 ? upto - 1 : 0;
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (lexcmp(key, lex->blockkeys[mid]) < 0)
      hi = mid - 1;
    else
      lo = mid;
  }
  lex->curblock = hi < 0 ? 0 : hi;
  lex->cursor.ordinal = 0;
}

int lexfetch(lexhandle* lex, const u8* word, u32 wordclass) {
  u8 query[kPhonKeySize];
  lex->accent = 0;
  // The key's text length decides. It is the length returned unless a bin byte is 0, so it is counted only
  // for a long key.
  const u32 length = phfull(word, query, lex->header.flags & kLexFixedBin, lex->alphabet);
  if (length == 0) return 0;
  if (length > kLexMaxKey && std::strlen(reinterpret_cast<const char*>(query)) > kLexMaxKey) return 0;
  const int found = lexsearch(lex, query, 0);
  if (found == 1) return lexstrip(lex);
  if (!(lex->mode & 2)) return 0;
  const altacchasfn worth = altaccsel(lex->head.language);
  if (!worth || !lex->alphabet->compare || !worth(word, wordclass, lex->head.language)) return 0;
  const u8 bin[3] = {query[0], query[1], 0};
  if (lexsearch(lex, bin, 1) == 0) return 0;
  u8 stored[kLexMaxKey + 1];
  for (;;) {
    lexstrip(lex);
    const entrycursor& c = lex->cursor;
    std::memcpy(stored, c.key, c.letters);
    stored[c.letters] = 0;
    const i32 cmp = lex->alphabet->compare(query, wordclass, stored, lex->alphabet);
    if (cmp == 0) {
      lex->accent = 1;
      return 2;
    }
    if (cmp < 0 || !lexnextentry(lex)) return 0;
  }
}

lexfetchfn lexfetchhook(const lexhandle* lex) {
  if (lex->tags) return tagfetch;
  switch (lex->head.language) {
    case PL_LANG_SPANISH:
      return spnfetch;
    case PL_LANG_ITALIAN:
      return itlfetch;
    case PL_LANG_PORTUGUESE:
    case PL_LANG_PORTUGUESE2:
      return prtfetch;
    default:
      return nullptr;
  }
}

int lexfetchlang(lexhandle* lex, const u8* word, u32 wordclass) {
  const lexfetchfn hook = lexfetchhook(lex);
  return hook ? hook(lex, word, wordclass) : lexfetch(lex, word, wordclass);
}

int lx_iswor(lexhandle* lex, const u8* word, u32 wordclass, u32 mode) {
  const u8 saved = lex->mode;
  lex->mode = static_cast<u8>(mode);
  const int r = lexfetchlang(lex, word, wordclass);
  lex->mode = saved;
  return r;
}

i32 lexword(const char* word, dicthandle* handle, u32* category, u32* accent) {
  lexhandle* lex = HandleOf<lexhandle>(handle);
  const u32 mode = *accent ? 2 : 0;
  *accent = 0;
  *category = 0;
  lex->category = 0;
  u8 form[PL_LEXFORM_SIZE];
  const u32 wordclass = doflags(Bytes(word), form, lex->head.language);
  if (wordclass == 0) return 0;
  const int r = lx_iswor(lex, form, wordclass, mode);
  if (r == 0) return 0;
  if (r == 2) *accent = 1;
  for (const u8* c = lex->categories; *c != 0; ++c) {
    *category = *c;
    lex->category = *c;
    if (compatfl(wordclass, *c)) return 1;
  }
  return 0;
}

}  // namespace pl
