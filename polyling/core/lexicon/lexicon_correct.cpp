// The main lexicon's part in spelling correction: every entry of the misspelt word's phonetic bin is scored,
// and languages with rich endings add the bins of stems found by cutting suffixes off the word.
#include <algorithm>
#include <cstring>

#include "core/charset/languages.h"
#include "core/lexicon/lexicon.h"
#include "core/phonetic/phonetic_alphabet.h"

namespace pl {
namespace {

// Comparing two key bytes is enough to detect the end of a bin. The length test comes first, so a
// key shorter than two bytes ends the walk too.
bool SameBin(const lexhandle* lex, const u8* bin) {
  const entrycursor& c = lex->cursor;
  return c.keylen >= 2 && c.key[0] == bin[0] && c.key[1] == bin[1];
}

// Walks the entries of one bin, calling `visit` on each after stripping its categories.
template <typename Visit>
void WalkBin(lexhandle* lex, const u8* bin, Visit visit) {
  const u8 key[3] = {bin[0], bin[1], 0};
  if (lexsearch(lex, key, 1) == 0) return;
  while (SameBin(lex, bin)) {
    // An entry that fails to strip is skipped without ending the walk. `visit` has to leave the
    // cursor where it is, as the next entry is reached from there.
    if (lexstrip(lex)) visit();
    if (!lexnextentry(lex)) return;
  }
}

}  // namespace

void lexscorecode(lexhandle* lex, const u8* code) {
  phoncorr(code, lex->categories, &lex->query);
}

// The first two key bytes are the bin, so only what follows them is scored: 7 letters give a
// 5-byte code, and 2 or fewer give an empty one. It relies on lexstrip having just set `letters`
// and the categories.
void lexscoreentry(lexhandle* lex) {
  const entrycursor& c = lex->cursor;
  u8 code[kLexMaxKey + 1];
  const u32 n = c.letters > 2 ? c.letters - 2 : 0;
  std::memcpy(code, c.key + 2, n);
  code[n] = 0;
  lexscorecode(lex, code);
}

// A tagged lexicon takes the tag routine whatever its language. Null means that lexcorr scores the
// bin itself.
lexcorrfn lexcorrhook(const lexhandle* lex) {
  if (lex->tags) return tagcorr;
  switch (lex->head.language) {
    case PL_LANG_SPANISH:
      return spncorr;
    case PL_LANG_ITALIAN:
      return itlcorr;
    case PL_LANG_PORTUGUESE:
    case PL_LANG_PORTUGUESE2:
      return prtcorr;
    default:
      return nullptr;
  }
}

void lexcorr(const char* word, u32 wordflags, dicthandle* handle, pl_sink_fn sink, void* arg) {
  lexhandle* lex = HandleOf<lexhandle>(handle);
  u8 bin[3] = {};
  phoncorrprep(Bytes(word), lex->header.flags & kLexFixedBin, lex->alphabet, sink, arg, &lex->query, bin);
  bin[2] = 0;
  if (lexsearch(lex, bin, 1) == 0) return;
  // A hook starts with the cursor on the bin's first entry, and is not reached when the search
  // finds nothing.
  if (const lexcorrfn hook = lexcorrhook(lex)) {
    hook(Bytes(word), wordflags, bin, lex);
    return;
  }
  while (SameBin(lex, bin)) {
    if (lexstrip(lex)) lexscoreentry(lex);
    if (!lexnextentry(lex)) return;
  }
}

void lxsufstem(int n, u8 bin[2], u8 code[16], phonhandle* alphabet, sufcorrec* rec) {
  const size_t len = std::strlen(Chars(rec->word));
  // With an 8-byte word and n = 3, cut is 5: bytes 5 to 7 give `code`, and bytes 0 to 4 plus the
  // ending give `bin`. If n reaches the word's length, the whole word counts as suffix.
  const size_t cut = static_cast<size_t>(n) < len ? len - n : 0;
  u8 units[kPhonCodeSize];
  phencode(rec->word + cut, units, alphabet);
  phcomp(units, alphabet);
  const size_t codelen = std::strlen(Chars(units));
  // The code must be copied out before `units` is reused for the stem. One of 16 bytes or more has
  // no room for its NUL and is left empty.
  if (codelen < 16)
    std::memcpy(code, units, codelen + 1);
  else
    code[0] = 0;
  u8 stem[sizeof rec->word + sizeof rec->ending];
  std::memcpy(stem, rec->word, cut);
  std::strcpy(Chars(stem + cut), Chars(rec->ending));
  phencode(stem, units, alphabet);
  u8 b[3];
  phbin(units, b, alphabet);
  bin[0] = b[0];
  bin[1] = b[1];
}

void lxsufcor(const u8* querykey, lexhandle* lex, sufcorrec* rec) {
  struct Bin {
    u8 b[2];
  };
  Bin bins[64];
  u32 nbins = 0;
  auto add = [&](const u8* b) {
    // A bin listed twice would have its entries tested twice.
    for (u32 i = 0; i < nbins; ++i)
      if (bins[i].b[0] == b[0] && bins[i].b[1] == b[1]) return;
    if (nbins < std::size(bins)) bins[nbins++] = Bin{{b[0], b[1]}};
  };
  add(querykey);
  // Suffixes that end the word: the bins of the stems they leave.
  u32 k = 0;
  u32 length = 0;
  for (int i = rec->finder(rec, 0, &length, rec->finderarg); i >= 0 && k < sufcorrec::kMaxMatches;
       i = rec->finder(rec, i + 1, &length, rec->finderarg)) {
    u8 bin[2];
    lxsufstem(static_cast<int>(length), bin, rec->matchcode[k], lex->alphabet, rec);
    add(bin);
    rec->matchindex[k++] = i;
  }
  // Set before the truncation below, whose codes share the slot after the last match and are not
  // counted as matches.
  rec->nmatches = k;
  // Truncated stems: cut back to each consonant in turn.
  const u8* attributes = lang_cty(lex->head.language);
  const int len = static_cast<int>(std::strlen(Chars(rec->word)));
  u8 scratch[16];
  u32 n = 1;
  int p = len - 1;
  while (attributes && nbins < rec->maxbins) {
    // p and n move together, so n is always len - p. For "cantando" the cuts are n = 2, 3 and 5,
    // leaving "cantan", "canta" and "can", if maxstrip and maxbins allow; the next would leave
    // under 3 bytes.
    auto skippable = [&](u8 c) { return (attributes[c] & kAttrVowel) || !(attributes[c] & (kAttrUpper | kAttrLower)); };
    while (p >= 0 && skippable(rec->word[p])) --p, ++n;
    if (p < 0 || len - static_cast<int>(n) < 3 || n > rec->maxstrip) break;
    u8 bin[2];
    lxsufstem(static_cast<int>(n), bin, k < sufcorrec::kMaxMatches ? rec->matchcode[k] : scratch, lex->alphabet, rec);
    add(bin);
    ++n;
    --p;
  }
  // Testing waits until all bins and suffix matches are collected, so entrytest sees the finished
  // record. The word's own bin, added first, is walked last.
  for (u32 i = nbins; i-- > 0;) WalkBin(lex, bins[i].b, [&] { rec->entrytest(lex, rec); });
}

}  // namespace pl
