// Predicate find and replace over an EUC-KR text. With a prepared context (one candidate base form chosen) the
// operations walk the text atom by atom, find the words whose terms include the candidate, and give a hit's
// honorific form as the replacement. The caller's text is never changed: a hit is reported as its byte position
// and length in the text, the replacement in the jaso form; the caller splices it in and calls again with the
// text after the hit. Every operation returns 1 or 0 and leaves a status code (PHST_*) in the context.
#pragma once

#include "apps/search/find_context.h"
#include "base/support/api.h"

// Room for a generated word; a replacement must be 1 to 59 jaso bytes.
inline constexpr int kHGPhFormSize = 1024;
inline constexpr int kHGPhReplacementLimit = 60;

// HGPhPrepareFindWord, then HGPhFindNext; a failed preparation gives 0 and keeps its status.
HG_API int HGPhFind(const HGByte* text, const HGByte* findWord, HGPhContext* ctx);
// The first hit: found list, position, length, status 32. In word-by-word mode (the default) that is the first
// word that has terms, reduced to its first term, match or not; in direct mode the first word with a term equal
// to the candidate that does not follow a bracket in its own word.
HG_API int HGPhFindNext(const HGByte* text, HGPhContext* ctx);
// The first word that has terms, reported like a hit.
HG_API int HGPhFindNextWord(const HGByte* text, HGPhContext* ctx);
// HGPhPrepareFindWord, HGPhResetReplace, then HGPhReplaceNext; a failed preparation gives 0 and keeps its status.
HG_API int HGPhFindReplace(const HGByte* text, const HGByte* findWord, HGPhContext* ctx);
// The first hit whose honorific form can be made: position, length, replacement, status 32.
HG_API int HGPhReplaceNext(const HGByte* text, HGPhContext* ctx);
// The first word whose honorific form can be made (status 32), or with stop 1 the first word that cannot
// (status 64, no replacement).
int HGPhScan(const HGByte* text, HGPhContext* ctx, int stop);
// The honorific form of the word that `term` of the found list was made from, into out (kHGPhFormSize bytes).
int HGPhGenerateForTerm(const HGPtTermList* found, const HGPtTerm* term, HGPhContext* ctx, HGByte* out);
// The main-dictionary record of the term's base form (a plain stem of its class), or null.
HGMorphRec* HGPhCheckBaseForm(HGPhContext* ctx, const HGPtTerm* term);
// Re-chooses the particle after byte `split` of the text so that it fits the final sound of what comes before:
// status 32 with the whole new text as the replacement, or 16 when it fits already or is no particle.
int HGPhAgreeParticle(const HGByte* ks, int split, HGPhContext* ctx);
int HGPhAgreeParticleJaso(const HGByte* jaso, int split, HGPhContext* ctx);
