// Ranking of break points (preferred, ordinary, discouraged) by per-language rules, stored break points
// of block-file user lexicons, and the hyphenation of a verified word as a whole.
#pragma once

#include "core/base/types.h"
#include "polyling.h"
#include "services/hyphenation/hyphenation.h"

struct clamhandle;

namespace pl {

// A byte of class 4 becomes preferred / discouraged; the spelling-change nibble is kept.
void hyprefer(u8* b);
void hydiscourage(u8* b);

// Ranks the breaks of `vector` (one byte per character of `word`) for `word`, which must convert whole
// into a word record; else nothing happens. A word of one or two characters has its bytes cleared.
void sahyrank(const char* word, u8* vector, sahyhandle* h);
// The rules on the lower-case copy of a word of n characters.
void sahyrankword(const u8* lower, u32 n, u8* vector, sahyhandle* h, i32 language);

// Breaks of the word that the block-file lexicon's current entry holds: its stored points when it has
// them, else the patterns with ranking. Returns 1.
using vclamhywfn = i32 (*)(clamhandle* lex, u32 value, const char* word, u8* vector, u32* count, sahyhandle* h);
i32 vclamhyw(clamhandle* lex, u32 value, const char* word, u8* vector, u32* count, sahyhandle* h);

// Stored points of a surface form (break markers 4-7 after the letter they follow) into vector: 0 for a
// letter, the marker's class at the letter before it, 6 for a run of markers. Returns the runs.
u32 hystoredpoints(const u8* surface, u8* vector);

// What vhyword needs: the verification context (with its path), the patterns and the stored-points
// operation (vclamhyw unless a client has its own).
struct vhyctx {
  iswctx* verify;
  sahyhandle* patterns;
  vclamhywfn stored;
};

// Hyphenates a word after verifying it: compounds part by part, block-file lexicon words by their
// stored points, all others by patterns and ranking. 1 done, 0 the word is not accepted (the vector's
// first strlen(word) bytes are then cleared).
i32 vhyword(const char* word, u8* vector, u32* count, vhyctx* ctx);

// The same for UTF-16 words: the word is converted into the language's set (one byte per unit when it
// converts cleanly); nothing happens, or 0, when it does not.
void unisahyrank(const u16* word, u8* vector, sahyhandle* h);
i32 univhyword(const u16* word, u8* vector, u32* count, vhyctx* ctx);
i32 univclamhyw(clamhandle* lex, u32 value, const u16* word, u8* vector, u32* count, sahyhandle* h);

}  // namespace pl
