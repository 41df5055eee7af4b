// The main lexicon: a read-only file of phonetic keys, front-coded into 1 KB blocks and read through the page
// cache. This header holds the handle and every operation on it: opening, lookup, word numbers, correction and
// the fetch and correction hooks that languages with rich endings install.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/types.h"
#include "core/lexicon/entry_cursor.h"
#include "core/lexicon/lexicon_format.h"
#include "core/phonetic/phonetic_scoring.h"
#include "polyling.h"

struct pagerec;

namespace pl {
struct sufcorrec;

// The tag extension: stem classes and the suffixes and endings they take.
struct lextagrec {
  std::vector<uint8_t> data;  // class table, then lists 1 to 4 as stored
  uint32_t nsuffixes = 0;     // P
  uint32_t nendings = 0;      // E
  uint32_t nclasses = 0;
  uint32_t rowsize = 0;
  uint32_t tagbytes1 = 0;  // tag bytes before each list-1 item
  uint32_t tagbytes3 = 0;  // tag bytes before each list-3 item
  uint32_t maxbins = 0;
  uint32_t maxstrip = 0;
  uint8_t similarity = 0;
  uint8_t minlength = 0;
  uint32_t blocks = 0;  // length of the extension in 1 KB blocks
  // Offsets into data of each item's text (past its tag bytes), ending with 0, as the suffix finder wants them.
  std::vector<uint32_t> suffixtext;  // list 1, reversed texts
  std::vector<uint32_t> suffixcode;  // list 2, compressed codes
  std::vector<uint32_t> endingtext;  // list 3, reversed texts
  std::vector<uint32_t> endingcode;  // list 4, compressed codes
  // Reversed text of suffix or ending i, and its code; null past the list.
  const uint8_t* SuffixText(uint32_t i) const { return i < nsuffixes ? data.data() + suffixtext[i] : nullptr; }
  const uint8_t* SuffixCode(uint32_t i) const { return i < nsuffixes ? data.data() + suffixcode[i] : nullptr; }
  const uint8_t* EndingText(uint32_t i) const { return i < nendings ? data.data() + endingtext[i] : nullptr; }
  const uint8_t* EndingCode(uint32_t i) const { return i < nendings ? data.data() + endingcode[i] : nullptr; }
  // Whether stems of `stemclass` take suffix `suffix`; a class beyond the table takes nothing.
  bool ClassTakes(uint32_t stemclass, uint32_t suffix) const;
};

// What the lexicon keeps beside its blocks lives in side pages of the page cache (numbered within the
// lexicon's stream), so that the cache's budget bounds it and mempurge releases it.
inline constexpr u32 kLexRestartPages = 0;         // side page b: the restart points of data block b
inline constexpr u32 kLexOrdinalPages = 0x8000;    // side page 0x8000 + b: how the numbers of block b lie
inline constexpr u32 kLexVerdictPages = 0x100000;  // side pages of recent word-check answers
inline constexpr u32 kLexVerdictShare = 2;         // they take at most half of the cache's records
// A cache of fewer records would give a block's page and its side page one record to fight over.
inline constexpr u32 kLexSideMinRecords = 16;
// Byte 0 of a side page that holds an index over a block (a new page is zeroed).
enum lexsidestate : u8 { kLexSideUnread = 0, kLexSideReady = 1, kLexSideUnusable = 2 };

// The letters of a key's first eight bytes as one number that sorts as the key does: lexcmp of two keys
// whose numbers differ has the sign of their difference. A key ends at its first escape pair.
inline uint64_t lexprefix(const uint8_t* key) {
  uint64_t prefix = 0;
  for (uint32_t i = 0; i < 8; ++i) {
    const uint8_t b = key[i];
    if (b == 0 || b == kLexEscape) break;
    prefix |= uint64_t{b} << (56 - 8 * i);
  }
  return prefix;
}

}  // namespace pl

// One open lexicon. The head bytes come first, as in every handle of the library.
struct lexhandle {
  dicthandle head{PL_DICT_LEXICON, 0};

  pl::lexheader header;
  std::vector<uint8_t> strings;           // the string area, with a closing NUL of our own
  std::vector<uint8_t> dropcounts;        // by fragment index
  std::vector<const uint8_t*> fragments;  // by fragment index, into strings
  std::vector<uint8_t> digraphs;          // two bytes per digraph index
  std::vector<const uint8_t*> blockkeys;  // block-first keys, into strings
  std::vector<uint64_t> blockprefixes;    // lexprefix of each block-first key
  uint16_t keysbelow[257] = {};           // how many block-first keys start with a byte below each value
  pl::lexcodes codes;                     // how the bytes of a block are read

  pl::Stream file = nullptr;
  uint32_t firstblock = 0;  // file block of data block 0
  uint32_t tagblock = 0;    // file block of the optional sections

  int32_t curblock = 0;    // the current data block
  pl::entrycursor cursor;  // the block loaded, the entry and its decoded key
  uint8_t readclass = 2;   // page-cache class of block reads
  uint8_t mode = 2;        // lookup mode: 2 accent retry, 4 count words
  int8_t shift = 0;        // address shift of the enumeration index

  // Enumeration index.
  bool enumloaded = false;
  uint32_t enumnumber = 0;
  std::vector<uint32_t> firstwords;

  pagecache* cache = nullptr;
  phonhandle* alphabet = nullptr;
  bool sidepages = false;     // whether indexes over blocks are kept in side pages
  uint8_t restartstride = 0;  // how dense the restart points of the last block built are
  uint32_t verdictpages = 0;  // side pages of recent word-check answers; 0 keeps none
  uint32_t readfailures = 0;  // block reads that failed: an answer given meanwhile is not kept
  // Set while a word check runs: blocks are then read in the cache's pages, not copied. Such a page stays
  // the cache's front record while the check reads it (see lexread), and the cursor lets go of it at the
  // end of the check, after which nothing reads the cursor.
  bool borrow = false;
  // The cache records that last held each block, its restart points, its number index and each page of
  // answers: asked for again, a page is found without the cache's look-up.
  std::vector<pagerec*> blockhints, restarthints, ordinalhints, verdicthints;

  // What the last fetch found.
  uint8_t categories[pl::kLexMaxCategories + 1] = {};
  uint32_t category = 0;  // the category that matched
  uint32_t extra = 0;     // extra value, 0 or 128 and above
  uint8_t accent = 0;     // matched only with accents ignored
  uint8_t split = 0;      // the fetch hook had to split the word

  pl::phonquery query;  // the phonetic query of the last correction
  std::unique_ptr<pl::lextagrec> tags;
};

namespace pl {

// --- Opening (the exported lexopen, lexfree and lex_copyright are declared in polyling.h).
int lexblockcount(const char* path, uint32_t block, uint32_t* err);
int lexload(lexhandle* lex, int n);

// --- Lookup.
// Compares a query key with a stored key; stored escape pairs never make the stored key larger. Inline: the
// block and restart searches call it in their inner loops.
inline int lexcmp(const uint8_t* query, const uint8_t* stored) {
  for (uint32_t i = 0;; ++i) {
    const uint8_t q = query[i];
    const uint8_t s = stored[i];
    if (s == 0) return q;
    if (q != s) return s == kLexEscape ? q : static_cast<int>(q) - static_cast<int>(s);
  }
}
// The query's counterpart of lexprefix: its first eight bytes, padded with zeros. False when they hold an
// escape byte, which lexcmp does not read as an end on the query's side: such a query is compared in full.
inline bool lexqueryprefix(const uint8_t* query, uint64_t* prefix) {
  uint64_t p = 0;
  for (uint32_t i = 0; i < 8 && query[i] != 0; ++i) {
    if (query[i] == kLexEscape) return false;
    p |= uint64_t{query[i]} << (56 - 8 * i);
  }
  *prefix = p;
  return true;
}
// Whether the query sorts below the stored key (lexcmp < 0), deciding by the two prefixes where they differ.
inline bool lexbelow(const uint8_t* query, uint64_t queryprefix, const uint8_t* stored, uint64_t storedprefix) {
  if (queryprefix != storedprefix) return queryprefix < storedprefix;
  return lexcmp(query, stored) < 0;
}
void lexblockfind(lexhandle* lex, const uint8_t* key);
int lexread(lexhandle* lex);
// Ends a word check's reading in the cache's pages: the cursor then holds no block.
void lexletgo(lexhandle* lex);
// Decodes the letter part at the cursor onto the key.
void lexphon(lexhandle* lex);
int lexnextentry(lexhandle* lex);
int lexnextblock(lexhandle* lex);
// 1 found, 2 passed (the cursor is on the first entry above the query), 0 end of block or malformed block.
int lexscan(lexhandle* lex, const uint8_t* query);
// 1 found, 2 passed, 0 not in this lexicon or the block could not be read. Mode 1 always positions the cursor.
int lexsearch(lexhandle* lex, const uint8_t* query, int mode);
// Reads the current entry's category pairs into the handle. The key keeps its stored length; the letters end
// at lex->cursor.letters. Returns 0 for a malformed list (the entry then has no category).
int lexstrip(lexhandle* lex);
// 1 found, 2 found only with accents ignored, 0 not found.
int lexfetch(lexhandle* lex, const uint8_t* word, uint32_t wordclass);
using lexfetchfn = int (*)(lexhandle*, const uint8_t*, uint32_t);
lexfetchfn lexfetchhook(const lexhandle* lex);
int lexfetchlang(lexhandle* lex, const uint8_t* word, uint32_t wordclass);
int lx_iswor(lexhandle* lex, const uint8_t* word, uint32_t wordclass, uint32_t mode);
// Search-path slots of the main lexicon.
i32 lexword(const char* word, dicthandle* handle, u32* category, u32* accent);
i32 lexcpdwo(const char* word, dicthandle* handle, u32* category, u8* marks);
// Compound engine support.
uint32_t lexpartfind(const uint8_t* string, void* lex, int minlen, uint32_t* partlen, uint8_t* mask);
u32 lextagpart(const u8* word, void* lex);

// --- Word numbers.
int lex_enumload(lexhandle* lex, uint32_t* err);
int lex_wordnum(lexhandle* lex, const uint8_t* word, uint32_t* number);
int lex_numword(lexhandle* lex, int number, uint8_t* out);
uint32_t lx_isadd(lexhandle* lex, int block, int ordinal, uint8_t* out);
int lexnumblock(uint32_t number, const uint32_t* firsts, int n);

// --- Correction.
void lexcorr(const char* word, u32 wordflags, dicthandle* handle, pl_sink_fn sink, void* arg);
using lexcorrfn = void (*)(const uint8_t* word, uint32_t wordflags, const uint8_t* querykey, lexhandle* lex);
lexcorrfn lexcorrhook(const lexhandle* lex);

// The suffix-correction work record that a correction hook fills before it runs lxsufcor.
struct sufcorrec {
  static constexpr int kMaxMatches = 6;
  uint8_t word[192] = {};  // lexicon form; hooks keep scratch past its NUL (the tag hook its code at 64)
  int (*finder)(sufcorrec* rec, int first, uint32_t* length, void* arg) = nullptr;
  void* finderarg = nullptr;
  uint8_t ending[16] = {};  // text cut off the word's end before the analysis
  int endingindex = -1;
  void (*entrytest)(lexhandle* lex, sufcorrec* rec) = nullptr;
  uint32_t maxstrip = 0;
  uint32_t maxbins = 0;
  uint32_t hookvalue = 0;
  uint32_t nmatches = 0;
  int32_t matchindex[kMaxMatches] = {};
  uint8_t matchcode[kMaxMatches][16] = {};
};
void lxsufcor(const uint8_t* querykey, lexhandle* lex, sufcorrec* rec);
void lxsufstem(int n, uint8_t bin[2], uint8_t code[16], phonhandle* alphabet, sufcorrec* rec);
// Scores the current entry (stripped) as a correction candidate with the handle's query.
void lexscoreentry(lexhandle* lex);
// Scores a compressed code (no bin bytes) with the current entry's categories.
void lexscorecode(lexhandle* lex, const u8* code);

// --- Tag-driven hooks.
int tagfetch(lexhandle* lex, const uint8_t* word, uint32_t wordclass);
void tagcorr(const uint8_t* word, uint32_t wordflags, const uint8_t* querykey, lexhandle* lex);
int tagsuffind(sufcorrec* rec, int first, uint32_t* length, void* tags);
void tagentry(lexhandle* lex, sufcorrec* rec);
int tagwordok(const lexhandle* lex);
int tagsimilar(const uint8_t* wordcode, const uint8_t* entrycode, uint32_t minlength, uint32_t threshold);
void tagforms(lexhandle* lex);
int tagsplit(lexhandle* lex, const uint8_t* word, uint32_t wordclass);
int tagstemok(lexhandle* lex, const uint8_t* stem, uint32_t wordclass, int suffix);

// --- Italian, Portuguese and Spanish hooks.
int itlfetch(lexhandle* lex, const uint8_t* word, uint32_t wordclass);
int prtfetch(lexhandle* lex, const uint8_t* word, uint32_t wordclass);
int spnfetch(lexhandle* lex, const uint8_t* word, uint32_t wordclass);
void itlcorr(const uint8_t* word, uint32_t wordflags, const uint8_t* querykey, lexhandle* lex);
void prtcorr(const uint8_t* word, uint32_t wordflags, const uint8_t* querykey, lexhandle* lex);
void spncorr(const uint8_t* word, uint32_t wordflags, const uint8_t* querykey, lexhandle* lex);

}  // namespace pl
