// Non-standard words and refined terms: the result holding marked morphemes gets candidates in which the marked
// stems are replaced by their substitutes from the substitution dictionary, completed with the word's particle
// or endings (the allomorph fitting the new stem), checked by the grammar, and proposed with the entry's help
// item. Both return 1 when they ran and 0 on failure.
#pragma once

#include "analysis/result.h"
#include "spell/context.h"
#include "spell/result.h"

int HGSpCheckNonStandard(HGSpContext* ctx, HGMaResultList* list);
int HGSpCheckRefined(HGSpContext* ctx, HGMaResultList* list);

// Candidate builders: a new list, or null when no stem gives a candidate.
HGSpSubstList* HGSpNonStdStemCands(HGSpContext* ctx, HGMaResult* result);
HGSpSubstList* HGSpRefinedStemCands(HGSpContext* ctx, HGMaResult* result, int admin, int everyday, int japanese);
// The candidates of stem i (record `stem`) from the entries of its key that begin at `entry`.
int HGSpNonStdAddReplacements(HGSpContext* ctx, const HGMsrec* entry, HGSpSubstList* cands, HGMaResult* result, int i,
                              const HGMorphRec* stem);
int HGSpRefinedAddReplacements(HGSpContext* ctx, const HGMsrec* entry, HGSpSubstList* cands, HGMaResult* result, int i,
                               const HGMorphRec* stem);

// Completion and proposal of a candidate list for the result `r`.
int HGSpNonStdProposeStems(HGSpContext* ctx, HGSpSubstList* cands);
int HGSpRefinedProposeStems(HGSpContext* ctx, HGSpSubstList* cands);
int HGSpNonStdProposeParticle(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r, int replace);
int HGSpRefinedProposeParticle(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r);
int HGSpNonStdProposeHarmony(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r);
int HGSpRefinedProposeHarmony(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r);
int HGSpNonStdProposeSuffixes(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r, int replace);
int HGSpRefinedProposeSuffixes(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r);
// Replaces the non-standard suffixes of the list in place by their standard forms; returns how many were
// replaced, and the rule block of the last entry used in *rule when it is not null.
int HGSpNonStdReplaceSuffixes(HGSpContext* ctx, HGMaNodeList* suffixes, HGSbRule* rule);
// The fixed-ㅓ form of a candidate: its stems, the copula 이, the first suffix with ㅓ, the other suffixes of r.
// A new result, or null when the form does not apply.
HGMaResult* HGSpHarmonyVariant(HGSpContext* ctx, const HGMaResult* cand, const HGMaResult* r);
