// Suggestions for a word that the analyser does not accept: the splitter (two words with one space) and the
// jamo-edit generator (single jamo changed, inserted or deleted by fixed rules and a table of easily confused
// jamo). A candidate is proposed only when the analyser accepts it; the analyser's options are saved before and
// restored after, so the caller finds them unchanged. Proposals are not ranked or limited.
#pragma once

#include "analysis/result.h"
#include "spell/context.h"

int HGSpSuggestKs(HGSpContext* ctx, const HGByte* ks);
int HGSpSuggest(HGSpContext* ctx, const HGByte* jaso);
int HGSpSuggestSplit(HGSpContext* ctx, const HGByte* jaso);
// 1 when the split into `left` and `right` (nl and nr syllables) is proposed.
int HGSpSplitPairAccepted(HGSpContext* ctx, const HGMaResultList* left, const HGMaResultList* right, int nl, int nr);
int HGSpCharCandidates(HGSpContext* ctx, const HGByte* jaso);

// For each jamo byte the bytes tried in its place, in order; empty for a byte without alternatives.
const HGByte* HGSpConfusableJamo(int byte);
