// Compound words: a word is accepted when it splits into parts that a dictionary knows, joined by the
// rules of its language. The engine knows no dictionary: a dictionary's compound check fills a rule
// record with its own part finder (or word check) and calls cpdword.
#pragma once

#include "core/base/types.h"

namespace pl {

struct cpdrules;

// Part finder: marks in `mask` (bit L - 1 for length L) every prefix length of `s` that is a part,
// sets *found to the longest, and returns the part's value (a category) when all of `s` is a part.
using cpd_finder_fn = u32 (*)(const u8* s, void* arg, int minpart, u32* found, u8* mask);
// Decomposition: the result (0 when the word is no compound); `marks` gets the part marks.
using cpd_decompose_fn = u32 (*)(const u8* word, cpdrules* rules, u8* marks);
// Word check used by cpdprefixes: non-zero (the part's value) when `part` is a word.
using cpd_wordcheck_fn = u32 (*)(const u8* part, void* handle);
using cpd_start_fn = int (*)(const u8* rest);
using cpd_lastpart_fn = int (*)(const u8* last);
// `end` is where the following part starts, `start` where this part starts; `following` the length
// of the following part, 0 for the last. Non-zero refuses.
using cpd_junction_fn = int (*)(const u8* end, const u8* start, int following);
using cpd_suffix_fn = int (*)(u8* rest, const u8* preceding, u32* stemlength, u32* suffixfirst);
// Length of a linking element at `position` (never the first character of the word), 0 for none.
using cpd_linking_fn = int (*)(const u8* position);
using cpd_prefixes_fn = int (*)(const u8* rest, u8* mask);
using cpd_final_fn = int (*)(const u8* word, int length, const u8* marks, const u8* flags);

struct cpdrules {
  u32 minword;      // shorter words are not decomposed
  u32 minpart;      // shortest part
  void* finderarg;  // passed to the part finder
  u32 language;
  cpd_finder_fn finder;
  cpd_decompose_fn decompose;
  cpd_wordcheck_fn wordcheck;
  void* wordhandle;
  cpd_start_fn startcheck;
  cpd_lastpart_fn excludedlast;
  cpd_junction_fn junction;
  cpd_suffix_fn suffixstrip;
  cpd_linking_fn linking;
  cpd_prefixes_fn prefixes;
  cpd_final_fn finalcheck;
  u32 lastresult;  // value of the last successful word check
};

// Part marks: what starts at each character of the word.
enum : u8 {
  kMarkNone = 0,
  kMarkPart = 1,         // a part found by the part finder
  kMarkPrefix = 2,       // a listed prefix, or the prefix of the negation rules
  kMarkSplit = 3,        // set by the verification rules at a hyphen or apostrophe
  kMarkLinking = 5,      // a linking element
  kMarkRestFailed = 129  // the negation rules' remainder, not found
};

// Bits 5-7 of a dictionary category tell the compound rules what a part is. A German noun carries
// kCategoryNoun beside its capitalised class: a compound that ends in one is accepted only when it is
// written capitalised. The bit fits a main lexicon's category bytes, which stay below 128.
inline constexpr u32 kCategoryNoun = 0x40;

// Longest word the engine decomposes; its tables hold one byte per character.
inline constexpr u32 kCompoundMaxWord = 63;

// Zeroes the record and installs the engine. A language >= 0 gets its rules (minimum word 6, part 3)
// and 0 when it has none; a negative language -l gets generic rules for l (minimum word 3, part 1).
int cpdinit(cpdrules* rules, i32 language);
// cpdinit, then the caller's part finder and its argument.
int cpdinitpart(cpdrules* rules, i32 language, void* arg, cpd_finder_fn finder);
// cpdinit, then a word check: parts are found by trying ever shorter prefixes with it.
int cpdinitword(cpdrules* rules, i32 language, void* handle, cpd_wordcheck_fn check);
// 1 for the languages with compound rules.
int cpdhasrules(i32 language);
// Fills the language's hooks; 0 (nothing touched) for a language without rules. A null record only
// asks.
int cpdsetrules(cpdrules* rules, i32 language);

// 1 when `word` is a compound under the rules; *result gets the decomposition's value (0 on
// failure), `marks` (at least strlen(word) + 1 bytes) the part marks.
int cpdword(const u8* word, cpdrules* rules, u32* result, u8* marks);

// The engine's decomposition, a depth-first search over part starts.
u32 cpdfetch(const u8* word, cpdrules* rules, u8* marks);
// Judges a complete decomposition: 1 accepted, 0 refused.
int cpdcheckparts(const u8* word, int length, int lastpart, const u8* marks, const u8* flags, cpdrules* rules);
// Part finder over a word check (the record is its argument).
u32 cpdprefixes(const u8* s, void* rules, int minpart, u32* found, u8* mask);

// Length mask helpers: bit L - 1 stands for a part of length L.
inline void MaskSet(u8* mask, u32 length) {
  mask[(length - 1) / 8] |= static_cast<u8>(1u << ((length - 1) % 8));
}
inline bool MaskHas(const u8* mask, u32 length) {
  return (mask[(length - 1) / 8] >> ((length - 1) % 8)) & 1u;
}

}  // namespace pl
