// The rules by which a word that no dictionary holds as given may still be correct: elided articles and
// pronouns, possessives and clitics, hyphenated parts, French inverted verbs, German SS for ß and Russian
// е for ё. Also the elision functions that correction shares, and the Roman numeral and number-suffix
// checks of the text parser.
#pragma once

#include "core/base/types.h"
#include "polyling.h"

namespace pl {

// Rule selection by language.
pl_rule_fn iwgetloo(i32 language);
void iwgetrul(i32 language, pl_rule_fn* apostrophe, pl_rule_fn* hyphen);

// A part function checks one hyphenated part that is not a word by itself.
using iwpartfn = i32 (*)(u8* part, iswctx* ctx, u32* bad);

// The rules.
i32 iwengapos(iswctx* ctx);
i32 iwenghyph(iswctx* ctx);
i32 iwfrnapos(iswctx* ctx);
i32 iwfrnhyph(iswctx* ctx);
i32 iwitlapos(iswctx* ctx);
i32 iwitlhyph(iswctx* ctx);
i32 iwctlapos(iswctx* ctx);
i32 iwctlhyph(iswctx* ctx);
i32 iwgenhyph(iswctx* ctx);
i32 iwgrmloo(iswctx* ctx);
i32 iwrusloo(iswctx* ctx);

// The common hyphen rule and its pieces.
i32 iwhyphparts(iswctx* ctx, iwpartfn part);
u8* iwnextpart(u8* part, iswctx* ctx);
i32 iwprf(u8* word, iswctx* ctx, pl_elision_finder_fn find, pl_elision_check_fn check, u32* bad, u32* rest);
i32 iwsuf(u8* word, iswctx* ctx, pl_elision_finder_fn find, pl_elision_check_fn check, u32* bad);
i32 iwengpart(u8* part, iswctx* ctx, u32* bad);
i32 iwfrnpart(u8* part, iswctx* ctx, u32* bad);
i32 iwitlpart(u8* part, iswctx* ctx, u32* bad);

// 1 for a French inverted verb and pronoun (aime-t-il, vend-il); the prefix length of an elided
// pronoun before the verb and the index where the verb ends.
int frntword(const u8* word, u32* prefixlen, u32* verbend);

// The elision functions of a language: 1 when it has any, else 0 with all four null.
int encfuncs(i32 language, pl_elision_finder_fn* prefixfind, pl_elision_check_fn* prefixcheck,
             pl_elision_finder_fn* suffixfind, pl_elision_check_fn* suffixcheck);
i32 e_engsuf(const char* word, i32* pos, u32* kind);
i32 e_engsufok(const char* text, u32 kind);
i32 e_frnpref(const char* word, i32* pos, u32* kind);
i32 e_frnprefok(const char* text, u32 kind);
i32 e_itlpref(const char* word, i32* pos, u32* kind);
i32 e_itlprefok(const char* text, u32 kind);
i32 e_ctlpref(const char* word, i32* pos, u32* kind);
i32 e_ctlprefok(const char* text, u32 kind);
i32 e_ctlsuf(const char* word, i32* pos, u32* kind);
// `text` starts at the character before the clitic and goes on with the clitic, which decides what may
// follow a vowel.
i32 e_ctlsufok(const char* text, u32 kind);
// 1 when one of the listed Catalan clitics ends the word.
int e_ctlclitic(const char* word);
// 1 when the word has an elided prefix or a clitic suffix around a non-empty core [start, end).
int e_infix(u8* word, i32 language, u32* start, u32* end);

// 1 for a Roman numeral (an empty word too).
int is_roman(const u8* word, i32 language);
// 1 for a number with a suffix the language accepts (21st, 5KB, 1er).
int alnum_mi(const u8* word, i32 language);

}  // namespace pl
