// The correction searches of a packed-trie dictionary: special words and the trie within one typing
// error of the query (the one-error automaton), and the trie by sound (a per-language encoder and
// similarity thresholds by depth).
#pragma once

#include "core/base/types.h"
#include "services/packed_trie/packed_trie.h"

namespace pl {

// Reports every special word within one typing error of `word` (its leading "?" removed): the
// replacement, or the word itself when the replacement is empty. Returns the number reported.
u32 sp_corr(const char* word, const tspspecials* specials, pl_typo_fn callback, void* ctx);
// Reports every trie word within one typing error of `word` with its class (0 equal, 1 swapped, 2 a
// letter missing, 3 one more, 4 replaced). Returns the number reported.
u32 tsp_typo(const char* word, tsptypostate* state, tsp_walk* walk, pl_typo_fn callback, void* ctx);

// A language's phonetic encoder: rules matched longest first over "Y" + word + "Z".
struct tspencrule {
  const char* from;  // letters, lower case; "Y" starts and "Z" ends the word
  const char* to;    // the code, one byte a sound
  const char* to2;   // used when the match is not 2 letters long, or null
};
struct tspenctable {
  const tspencrule* rules;
  u32 nrules;
};
// Which first letters a candidate may begin with for each first letter of the query, and the lowest
// similarities by depth.
struct tspsearchtable {
  const char* const* firstletters;  // "a" "aeiouy": the query letter, then the candidates' letters
  u32 nfirst;
  const u16* mina;  // 32 depths
  const u16* minb;
};

// The tables of languages 1 to 6 (1 and 6 share theirs); 0 for any other language.
int tsp_lang(int language, const tspenctable** enc, const tspsearchtable** search);
// The code of "Y" + word + "Z" into out (room for 2 * strlen(in) + 8 bytes); info[0] and info[1] get
// the positions in input and output where the end marker was first reached ((255, 0) for an empty
// input). Returns the code's length.
u32 tspphenc(const u8* in, u8* out, u8* info, const tspenctable* enc);
// The two similarities of codes a and b.
u32 tspsima(const u8* a, const u8* b, u32 la, u32 lb, u32* sigma);
u32 tspsimb(const u8* a, const u8* b, u32 la, u32 lb, u32 sigma);
// Reports trie words that sound like `word` through the sink (candidate, code, similarity, ctx).
void tsp_phon(const char* word, tspphonstate* state, tsp_walk* walk, pl_sink_fn sink, void* ctx);

}  // namespace pl
