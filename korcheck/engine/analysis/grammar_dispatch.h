// The meeting point of the candidate check and the grammar modules.
//
// A candidate is a working result: its stem list holds the front of the word, its suffix list one slot per bound
// morpheme. The check (analysis/check.h) calls the head of the last stem's class; a head walks the readings of
// slot 0 and calls a rule per reading; a rule tests its left and right morphemes and refuses, accepts the
// working result as complete, or goes on in the continuation of the right morpheme's class, which walks the
// readings of the next slot the same way. Acceptance appends a deep copy of the working result to the results.
//
// Every head, rule and continuation shares one argument form and reports acceptance only by appending to
// `results`; the values they return carry no acceptance (0 means a null argument or a failed list operation).
//   head         (ctx, results, work, stem)                  stem: the record of the last stem node
//   rule         (ctx, results, work, left, right, depth)    right: the reading just written into slot depth
//   continuation (ctx, results, work, left, depth)           left: the morpheme of slot depth - 1
//
// The heads and continuations are defined by the grammar modules (analysis/grammar/); the walk helpers at the
// end of this file are defined with the candidate check.
#pragma once

#include "analysis/context.h"
#include "analysis/result.h"
#include "dic/morph_record.h"

using HGXHeadFn = int (*)(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem);
using HGXRuleFn = int (*)(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left,
                          HGMorphRec* right, int depth);
using HGXNextFn = int (*)(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth);

// ---- Heads, by the class of the last stem ----
int HGXIdnCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem);    // noun, suffix noun
int HGXDpnCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem);    // dependent noun
int HGXPrnCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem);    // pronoun
int HGXNumCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem);    // numeral
int HGXAdnCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem);    // determiner
int HGXAdvCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem);    // adverb
int HGXVerbCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem);   // verb, adjective
int HGXExistCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem);  // existential

// ---- Continuations, by the class of the new left morpheme ----
int HGXAuxNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth);  // 10
int HGXTreNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth);  // 13
int HGXPteNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth);  // 14
int HGXNmeNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth);  // 15
int HGXBsfNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth);  // 16
int HGXVsfNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth);  // 17

// ---- Walk helpers (defined with the candidate check) ----

// The number of suffix slots of the working result.
inline int HGCheckSlotCount(const HGMaResult* work) {
  return work ? work->suffixes.count : 0;
}

// 1 when slot `depth` is the last slot.
inline int HGCheckIsLast(const HGMaResult* work, int depth) {
  return work && depth + 1 == work->suffixes.count;
}

// Accepts the working result when slot `depth` is the last slot; returns 1 when it accepted.
int HGCheckAcceptIfLast(HGMaResultList* results, HGMaResult* work, int depth);

// Goes on after `right`, just accepted by a rule in slot `depth`: calls the continuation of right's class with
// (left = right, depth + 1). A particle or an adverbial affix has no continuation and is accepted only as the
// last slot; any other class refuses.
int HGCheckContinue(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* right, int depth);

// The walk of one slot: for each reading of the record now in slot `depth`, in dictionary order, writes the
// reading into the slot (borrowed, not copied) and calls visit(reading). visit returns true to go on with the
// next reading, false to end the walk of the slot there. Returns 1 when the walk was done, 0 when the slot does
// not exist. Use it in every head (depth 0) and every continuation (depth d):
//
//   return HGCheckForEachReading(work, depth, [&](HGMorphRec* f) {
//     switch (HGMrecGetPos(f)) { case kPosParticle: HGXIdnPcl(ctx, results, work, stem, f, depth); break; ... }
//     return true;
//   });
template <class Visit>
int HGCheckForEachReading(HGMaResult* work, int depth, Visit&& visit) {
  HGMaNode* slot = work ? HGMaNodeListAt(&work->suffixes, depth) : nullptr;
  if (!slot || !slot->record) return 0;
  const HGMaReadings run = HGMaReadingsOf(slot->record);
  HGMorphRec* reading = run.first;
  for (int i = 0; i < run.count && reading; ++i, reading = HGMrecNext(reading)) {
    HGMaNodeBorrowRec(slot, reading);
    if (!visit(reading)) break;
  }
  return 1;
}
