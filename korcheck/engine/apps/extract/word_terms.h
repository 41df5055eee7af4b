// The index terms of one Hangul word: the analyser's analyses that pass the caller's filter give their nouns,
// compound parts and the base forms of their predicates; a word without a dictionary analysis gives the nouns
// that the analyser guesses. Duplicates (same text and kind of word) are merged as the terms are added.
#pragma once

#include "apps/extract/extract_context.h"
#include "apps/extract/terms.h"

// The terms of an EUC-KR word: their count, with *list the new list that also holds the word's analyses (the
// caller frees it with HGPtTermListFree); 0 and *list null when the word gives none. An old *list is freed.
int HGPtAnalyseWord(HGPtContext* ctx, const HGByte* word, const HGGmfOptions* filter, HGPtTermList** list);

int HGPtCollectAnalysisTerms(HGPtContext* ctx, const HGByte* word, const HGGmfOptions* filter, HGPtTermList* list);
int HGPtAddNominalTerms(HGPtContext* ctx, const HGByte* word, HGMaResult* analysis, HGPtTermList* list);
// Parts and joins of a compound (or its head unit, as the options say); whole 1 adds the whole compound.
int HGPtAddCompoundTerms(HGPtContext* ctx, HGPtTermList* list, HGMaResult* analysis, int whole);
int HGPtCollectGuessTerms(HGPtContext* ctx, const HGByte* word, HGPtTermList* list);
int HGPtAddGuessTerm(HGPtContext* ctx, const HGByte* word, HGMaResult* analysis, HGPtTermList* list, int subtype);
// Appends a copy of `term` unless it is refused or a duplicate; the caller keeps its term.
int HGPtAddTerm(HGPtContext* ctx, HGPtTermList* list, const HGPtTerm* term);
int HGPtKindAccepted(const HGPtContext* ctx, int pos);
int HGPtTermAccepted(const HGPtContext* ctx, const HGPtTerm* term);
int HGPtIsDuplicate(HGPtTermList* list, const HGPtTerm* term, int* dup);
int HGGmfAccepts(const HGMaResult* analysis, const HGGmfOptions* filter);

// ---- Base forms of predicates ----
// Each adds the terms it can make and answers 1; 0 only means that no (further) term was made.
int HGPtAddPredicateTerms(HGPtContext* ctx, const HGByte* word, HGMaResult* analysis, HGPtTermList* list);
int HGPtAddExistentialTerm(HGPtContext* ctx, const HGByte* word, HGMaResult* analysis, HGPtTermList* list);
int HGPtAddDerivedTerms(HGPtContext* ctx, const HGByte* word, HGMaResult* analysis, HGPtTermList* list);
// The base form (the suffix's text rebuilt, then 다) of a predicate-forming suffix into `buffer` of `size` bytes.
int HGPtSuffixBaseForm(const HGMorphRec* suffix, HGByte* buffer, int size);
int HGPtDerivationAllowed(const HGPtContext* ctx, const HGMaResult* analysis);
