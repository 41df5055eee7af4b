// Suggestions for a word that the analyser does not accept: the splitter (two words with one space) and the
// jamo-edit generator (single jamo changed, inserted or deleted by fixed rules and a table of easily confused
// jamo). A candidate is proposed only when the analyser accepts it; the analyser's options are saved before and
// restored after, so the caller finds them unchanged. Proposals are not ranked or limited.
#pragma once

#include "analysis/result.h"
#include "spell/context.h"

// HGSpSuggest for an EUC-KR word; 0 also when the word cannot be converted.
int HGSpSuggestKs(HGSpContext* ctx, const HGByte* ks);
// Appends the proposals for the jaso word to the context's result: first the splits, then the jamo edits,
// each under the context's options for that generator. 1, also when suggestions are switched off; 0 for
// null arguments, an option that could not be set or a proposal that could not be appended (the options
// are restored all the same).
int HGSpSuggest(HGSpContext* ctx, const HGByte* jaso);
// Appends "left right" (code SPMSG_SPACING) for each cut before an initial consonant whose two halves the
// analyser accepts and HGSpSplitPairAccepted lets through. Words under 4 or over 29 bytes and words with a
// compatibility jamo are not split. 0 when memory or an append failed, else 1.
int HGSpSuggestSplit(HGSpContext* ctx, const HGByte* jaso);
// 1 when the split into `left` and `right` (nl and nr syllables) is proposed: always while strict
// splitting is off, else by the classes of the halves' last morphemes.
int HGSpSplitPairAccepted(HGSpContext* ctx, const HGMaResultList* left, const HGMaResultList* right, int nl, int nr);
// Appends each word that one fixed jamo edit or one confusable jamo makes of the jaso word and that the
// analyser accepts, with the edit's message code. Nothing is tried when edit candidates are off, for an empty
// word, a word over 30 bytes or one with a compatibility jamo. 0 when an option could not be set or an
// append failed, else 1.
int HGSpCharCandidates(HGSpContext* ctx, const HGByte* jaso);

// The jamo bytes tried in place of a single jamo byte, in the order tried: a zero-terminated static string,
// empty for final ㅈ and ㅍ; null for a byte that is no single jamo.
const HGByte* HGSpConfusableJamo(int byte);
