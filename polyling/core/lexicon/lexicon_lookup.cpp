// Finding words in a main lexicon: block choice by the block-first keys, the plain and accent-tolerant
// fetch, the language hooks and the search path's word check.
#include <cstdint>
#include <cstring>

#include "core/base/page_cache.h"
#include "core/base/recent_answers.h"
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
  uint64_t prefix = 0;
  const bool prefixed = lexqueryprefix(key, &prefix);
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    const bool under = prefixed ? lexbelow(key, prefix, lex->blockkeys[mid], lex->blockprefixes[mid])
                                : lexcmp(key, lex->blockkeys[mid]) < 0;
    if (under)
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

namespace {

// Recent answers of the word check, in side pages of the cache: the answer is a function of the word and
// the accent retry alone, and nothing reads the handle's search state after a word check.
// Besides the answer, a slot keeps the two flags of the handle that callers look at after a check.
enum : u8 { kVerdictRetry = 1, kVerdictFound = 2, kVerdictAccent = 4, kVerdictSplit = 8, kVerdictAccentOnly = 16 };
constexpr u32 kVerdictSets = kPageSize / kRecentSetBytes;

// The page and the set in it that keep the word's answers: the hash's top bits choose the page, its low
// bits the set.
u32 VerdictPage(const lexhandle* lex, const RecentWord& w) {
  return RecentPick(w.hash, lex->verdictpages);
}
u8* SetIn(u8* buffer, const RecentWord& w) {
  return buffer ? buffer + (w.hash % kVerdictSets) * kRecentSetBytes : nullptr;
}

// The set that keeps the word's answer, or null (the word is too long to keep, or no page can be had). A page
// still held where it was last found is used as it lies, without the cache's look-up or a move to the front of
// its list: the answers are an aid that the cache may give up before the pages of the file.
u8* VerdictSet(lexhandle* lex, const RecentWord& w) {
  if (lex->verdictpages == 0 || w.length == 0) return nullptr;
  const u32 page = VerdictPage(lex, w);
  if (u8* held = memheld(lex->verdicthints[page], lex->file, kSidePageFirst | (kLexVerdictPages + page)))
    return SetIn(held, w);
  return SetIn(memsidehint(lex->cache, lex->file, kLexVerdictPages + page, lex->readclass, &lex->verdicthints[page]),
               w);
}

// The word check itself; *searched turns true when the lexicon was searched (a form that doflags refuses
// is not).
i32 CheckWord(lexhandle* lex, const char* word, u32 mode, u32* category, u32* accent, bool* searched) {
  u8 form[PL_LEXFORM_SIZE];
  const u32 wordclass = doflags(Bytes(word), form, lex->head.language);
  if (wordclass == 0) return 0;
  *searched = true;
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

}  // namespace

i32 lexword(const char* word, dicthandle* handle, u32* category, u32* accent) {
  lexhandle* lex = HandleOf<lexhandle>(handle);
  const u32 mode = *accent ? 2 : 0;
  *accent = 0;
  *category = 0;
  lex->category = 0;
  const u8 retry = mode ? kVerdictRetry : 0;
  const RecentWord w = RecentOf(word, retry);
  if (u8* set = VerdictSet(lex, w)) {
    u8 answer = 0;
    u8 kept = 0;
    if (RecentFind(set, w, word, retry, kVerdictRetry, &answer, &kept)) {
      *accent = (answer & kVerdictAccent) ? 1 : 0;
      *category = kept;
      lex->category = kept;
      lex->split = (answer & kVerdictSplit) ? 1 : 0;
      lex->accent = (answer & kVerdictAccentOnly) ? 1 : 0;
      return (answer & kVerdictFound) ? 1 : 0;
    }
  }
  const u32 failures = lex->readfailures;
  bool searched = false;
  lex->borrow = lex->sidepages;
  const i32 found = CheckWord(lex, word, mode, category, accent, &searched);
  lex->borrow = false;
  lexletgo(lex);
  if (!searched || lex->readfailures != failures) return found;
  // The search read blocks through the cache since the set was found: find it again.
  if (u8* set = VerdictSet(lex, w)) {
    const u32 bits = retry | (found ? kVerdictFound : 0) | (*accent ? kVerdictAccent : 0) |
                     (lex->split ? kVerdictSplit : 0) | (lex->accent ? kVerdictAccentOnly : 0);
    RecentKeep(set, w, word, static_cast<u8>(bits), static_cast<u8>(*category));
  }
  return found;
}

}  // namespace pl
