// The word-check chain: the checks of a word that the analyser accepted, in a fixed order, stopping at the first
// that leaves a suggestion: spacing, easily confused forms, compound spacing, auxiliary spacing, refined terms,
// non-standard words. Each looks at the first analysis unless said otherwise and proposes the whole word.
// Each returns 1 when it ran (with or without a proposal) and 0 on failure.
#pragma once

#include "analysis/result.h"
#include "spell/context.h"

int HGSpCheckChain(HGSpContext* ctx, HGMaResultList* list);
int HGSpSuggestSpacing(HGSpContext* ctx, HGMaResultList* list);
int HGSpCheckConfusable(HGSpContext* ctx, HGMaResultList* list);
// `tail` (or null) is written between the stems and the suffixes.
int HGSpSuggestCompoundSpacing(HGSpContext* ctx, HGMaResultList* list, const HGByte* tail);
int HGSpSuggestAuxSpacing(HGSpContext* ctx, HGMaResultList* list);

// True for an auxiliary record (class 10) that is 지 fused with the connective (-아지, -어지, ...).
bool HGSpIsFusedJiAuxiliary(const HGMorphRec* rec);
