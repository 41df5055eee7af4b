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

// A language's phonetic encoder: rules matched longest first over "Y" + word + "Z". The code is a
// sequence of sound letters and marks (bytes below 32). A rule value below kTspFirstOutput keeps the
// letter it matched, followed by the mark value + kTspMarkBase; a higher value writes output value -
// kTspFirstOutput: its first string for a match of two letters, else its second (the first when it
// has none); in output strings a digit d stands for the mark d + kTspMarkBase. A letter no rule
// matches is kept with kTspUnmatched.
struct tsprule {
  const char* pattern;  // letters, lower case; "Y" starts and "Z" ends the word
  u8 value;
};
struct tspoutput {
  const char* first;
  const char* second;
};
struct tspenctable {
  const tsprule* plain;  // letters kept as they are, before the rules (which may override them)
  u32 nplain;
  const tsprule* rules;
  u32 nrules;
  const tspoutput* outputs;
  u32 noutputs;
};
inline constexpr u8 kTspFirstOutput = 10;
inline constexpr u8 kTspUnmatched = 11;
inline constexpr u8 kTspMarkBase = 16;
// Room for the code of a word of up to kTspMaxDepth letters (no letter writes more than four bytes);
// longer words are encoded by their first kTspMaxDepth letters.
inline constexpr u32 kTspCodeRoom = 4 * kTspMaxDepth + 8;

// A code split into its sound letters and its marks, each in order.
struct tspparts {
  u8 letters[kTspCodeRoom];
  u8 marks[kTspCodeRoom];
  u32 nletters = 0;
  u32 nmarks = 0;
};
void tspsplit(const u8* code, u32 length, tspparts* parts);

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
// The code of "Y" + word + "Z" into out (kTspCodeRoom bytes); info[0] and info[1] get
// the positions in input and output where the match that first reached the end marker began: the code
// before info[1] does not depend on the word ending there ((255, 0) for an empty input). Returns the
// code's length.
u32 tspphenc(const u8* in, u8* out, u8* info, const tspenctable* enc);
// The two similarities of codes a and b.
u32 tspsima(const u8* a, const u8* b, u32 la, u32 lb, u32* sigma);
u32 tspsimb(const u8* a, const u8* b, u32 la, u32 lb, u32 sigma);
// Reports trie words that sound like `word` through the sink (candidate, code, similarity, ctx).
void tsp_phon(const char* word, tspphonstate* state, tsp_walk* walk, pl_sink_fn sink, void* ctx);

}  // namespace pl
