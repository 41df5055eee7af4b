// Word analysis: one word into the list of its accepted analyses.
//
// Every cut of the word, the longest front first, whose front is found in a dictionary (or splits as a compound
// noun) and whose rest is one to six strings of the bound dictionary becomes a candidate for the grammar.
// Results come in the order in which the grammar accepted them: by cut from the longest stem, within a cut by
// cover (the whole rest first, then the longest first string, depth first), the dictionary stem before its
// compound alternative, and within a candidate by reading. There is no ranking, limit or removal of duplicates.
// Two fallbacks cover words that no cut explains: a determiner followed by a noun, and a repeated adverb.
#pragma once

#include <cstdint>

#include "analysis/context.h"
#include "analysis/result.h"
#include "base/support/api.h"
#include "base/support/types.h"

// Analyses a jaso word. A non-null *out is freed first (nothing is done when that fails). On success *out is a new
// list holding a copy of the word and its results, also when there are none, and the count is returned. A null
// argument, an empty word or one holding a compatibility jamo gives 0 and no list.
int32_t HGMaAnalyzeJaso(HGMaContext* ctx, const HGByte* word, HGMaResultList** out);

// Whether the jaso word has an analysis: 1 when HGMaAnalyzeJaso would find one or more, else 0. The search
// ends at the first acceptance and copies nothing.
int32_t HGMaHasAnalysisJaso(HGMaContext* ctx, const HGByte* word);

// Analyses an EUC-KR word. *out receives the list only when the count is above 0; otherwise it stays null.
HG_API int32_t HGMaAnalyzeWord(HGMaContext* ctx, const HGByte* word, HGMaResultList** out);

// The stem lookup of the analysis: appends the stem's record to A (or, when no dictionary holds it, the first
// compound split to A and a second one to B); a found stem also gets a compound alternative in B. 1 when A
// received something.
int32_t HGMaLookupStem(HGMaContext* ctx, const HGByte* jaso, HGMaNodeList* a, HGMaNodeList* b, uint32_t prefix);
int32_t HGMaLookupStemKs(HGMaContext* ctx, const HGByte* ks, HGMaNodeList* a, HGMaNodeList* b, uint32_t prefix);

// Fallbacks: a two-syllable word read as determiner + noun, and a four-syllable word read as an adverb repeated.
// Each accepts without the grammar and returns the result count after a success, else 0.
int32_t HGMaAnalyzeDetNoun(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, const HGByte* word);
int32_t HGMaAnalyzeRepeatAdverb(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, const HGByte* word);
