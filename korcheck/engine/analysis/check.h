// The candidate check: which combinations of readings of a candidate's morphemes form a grammatical word.
//
// A candidate is a working result whose stem list holds the front of the word and whose suffix list holds one
// record per bound morpheme, each only the first homograph that a dictionary returned for its string. The check
// tries every reading of the stem, hands each to the grammar head of its class (analysis/grammar_dispatch.h) and
// lets the grammar append one accepted result per grammatical combination. Results appear in the order of the
// readings; there is no ranking and no removal of duplicates.
//
// All functions return 0 for a null pointer argument, without effect.
#pragma once

#include <cstdint>

#include "analysis/context.h"
#include "analysis/result.h"

// Runs the grammar over the candidate in `work` and appends every accepted combination to `results`. Returns 1
// when the candidate was examined (accepted or not), 0 when the stem list is empty or a list operation failed.
// Afterwards the slots of `work` hold the readings tried last and path flags may be set: the caller owns it and
// re-initialises it (or empties the lists it refills) before the next candidate.
uint32_t HGCheckCandidate(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work);

// The readings that HGCheckCandidate tries for a candidate of a single stem ({null, 0} for a stem list of any other
// length). They stay the same while only the suffixes of the candidate change.
HGMaReadings HGCheckCandidateReadings(HGMaContext* ctx, const HGMaResult* work);
// The same from the stem's whole homograph run, as HGMaReadingsOf gives it.
HGMaReadings HGCheckCandidateReadingsOfRun(HGMaContext* ctx, HGMaReadings run);
// HGCheckCandidate with the readings of its single stem given, as HGCheckCandidateReadings found them.
uint32_t HGCheckCandidateOver(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMaReadings run);

// Initialises `readings` and fills it with deep copies of the readings of a single stem (only the first
// whole-word reading while the whole-word preference is on); leaves it empty for a stem list of any other length.
uint32_t HGCheckStemReadings(HGMaContext* ctx, HGMaNodeList* readings, const HGMaNodeList* stems);

// The check of a candidate without suffixes; 1 when accepted.
int32_t HGCheckStemOnly(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work);

// The check of a verb or adjective stem that stands alone; 1 when accepted.
uint32_t HGCheckBarePredicate(HGMaResultList* results, HGMaResult* work);

// Calls the grammar head of the class of the last stem. Its value carries no meaning for the caller.
int32_t HGCheckDispatch(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work);

// The result that makes a word non-standard for the spelling checker, or null; *flag is 1 when the stem is the
// non-standard part, 0 when the suffix is.
HGMaResult* HGCheckFindNonStandard(HGMaResultList* results, uint32_t* flag);

// The first result when its stems carry a refined-term mark of a kind asked for (each argument 1 to ask), else null.
HGMaResult* HGCheckFindRefinedTerm(HGMaResultList* results, int32_t administrative, int32_t everyday, int32_t japanese);
