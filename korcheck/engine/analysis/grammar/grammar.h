// The grammar rules that are written as code, beside the heads and continuations of grammar_dispatch.h.
//
// A rule (ctx, results, work, left, follower, depth) decides whether `follower`, the reading just written into
// suffix slot `depth`, may follow `left`; it refuses, accepts the working result (when the follower is the last
// slot) or goes on in the continuation of the follower's class. Acceptance is the only outcome a caller sees:
// a copy of the working result appended to `results`. The values returned carry no acceptance: 0 for a null
// argument (or, where a rule goes on, a negative depth), otherwise 1 unless a rule says more.
//
// The conjugation, auxiliary and affix rules that are pure tables are rows in rule_rows.h, applied with
// hg_grammar::ApplyRule.
#pragma once

#include <cstddef>

#include "analysis/context.h"
#include "analysis/grammar_dispatch.h"
#include "analysis/result.h"
#include "dic/features.h"
#include "dic/morph_record.h"

// The two signatures, as function types: every rule is an HGXRule, every head an HGXHead.
using HGXRule = int(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
                    int depth);
using HGXHead = int(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem);

// Which rule takes a follower of part of speech `pos`: one row of a head's or a continuation's table.
struct HGXFollowerRow {
  int pos;
  HGXRule* rule;
};

// Walks the readings of slot `depth` behind `left` and hands each to the rule of its part of speech; a
// reading of a class without a row is passed over. Returns 0 when the slot does not exist, otherwise 1.
// *last, when given, receives what the last rule called returned (1 when none was called).
template <std::size_t N>
int HGXForEachFollower(const HGXFollowerRow (&rows)[N], HGMaContext* ctx, HGMaResultList* results, HGMaResult* work,
                       HGMorphRec* left, int depth, int* last = nullptr) {
  int value = 1;
  const int walked = HGCheckForEachReading(work, depth, [&](HGMorphRec* f) {
    const int pos = HGMrecGetPos(f);
    for (const HGXFollowerRow& row : rows) {
      if (row.pos == pos) {
        value = row.rule(ctx, results, work, left, f, depth);
        break;
      }
    }
    return true;
  });
  if (last) *last = value;
  return walked;
}

// ---- Determiners, adverbs, and behind a nominal affix ----
HGXRule HGXAdnPcl;  // 적극적으로: a determiner in 적 with 으로
HGXRule HGXAdnVsf;  // 적극적이다
HGXRule HGXAdvPcl;  // 빨리도: a particle that may follow an adverb
HGXRule HGXAdvBsf;
HGXRule HGXAdvVsf;  // the affixes the adverb's record allows
HGXRule HGXBsfPcl;
HGXRule HGXBsfVsf;

// ---- Nouns and dependent nouns ----
HGXRule HGXIdnPcl;
HGXRule HGXIdnPclGuess;
HGXRule HGXIdnBsf;
HGXRule HGXIdnBsfGuess;
HGXRule HGXIdnAsf;
HGXRule HGXIdnAsfGuess;
HGXRule HGXIdnVsf;
HGXRule HGXIdnTreGuess;
HGXRule HGXDpnPcl;
HGXRule HGXDpnBsf;
HGXRule HGXDpnAsf;
HGXRule HGXDpnVsf;
// An ending or pre-final ending directly after a nominal: the copula left out (학교다) or fused (책이다 is not
// this; 학교였다 is).
HGXRule HGXNomTre;
HGXRule HGXNomPte;
// 1 when `ending` is a contracted form that stands for 하다 + ending after `nominal` (생각지, 연구토록).
int HGXNomHadaForm(const HGMorphRec* nominal, const HGMorphRec* ending);

// ---- Numerals and pronouns ----
HGXRule HGXNumPcl;
HGXRule HGXNumBsf;
HGXRule HGXNumAsf;
HGXRule HGXNumVsf;
HGXRule HGXPrnPcl;  // also the short forms before 가 and 게: 내가, 제게
HGXRule HGXPrnBsf;
HGXRule HGXPrnAsf;
HGXRule HGXPrnVsf;
HGXRule HGXPrnTre;
HGXRule HGXPrnPte;

// ---- Predicates ----
HGXRule HGXVerbAsf;  // the adverbial affix of type 32 (스레) behind a stem that allows it
HGXRule HGXAuxNme;   // a nominalising ending behind an auxiliary
HGXRule HGXExistNme;
HGXRule HGXVsfNme;  // a nominalising ending behind a predicate-forming affix
HGXRule HGXPteTre;  // an ending behind a pre-final ending: closes the word
HGXRule HGXPteNme;

// ---- The heads of the conjugation modules ----
// Each walks the readings of slot 0 behind `stem` with the rules of its class. The verb head does this work
// itself, with conditions of its own, so nothing in the analyser calls these.
HGXHead HGXNonCheck;
HGXHead HGXTCheck;
HGXHead HGXRCheck;
HGXHead HGXPCheck;
HGXHead HGXSCheck;
HGXHead HGXHCheck;
HGXHead HGXRyeCheck;
HGXHead HGXRyCheck;
HGXHead HGXKyerCheck;
HGXHead HGXNyerCheck;
HGXHead HGXUCheck;
HGXHead HGXIyeCheck;
HGXHead HGXYCheck;
HGXHead HGXICheck;
HGXHead HGXEtcCheck;
