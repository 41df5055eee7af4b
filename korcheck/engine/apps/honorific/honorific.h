// Honorific forms of predicates: the marker 시 (으시, 셔, 으셔, 심, 으심) built into an analysed word between its
// stem and its endings, and the honorific noun 진지 for 밥 with its particle re-chosen.
//
// The input is one analysis of the word as the analyser produced it; only its records are read. The output is the
// whole new word in the jaso form, written into the caller's buffer of `outSize` bytes and NUL-terminated. Every
// refusal, a form that does not fit included, returns 0 without a message; the buffer may then hold a partial text
// and must not be read. The alternate shapes of endings and particles come from the analyser's bound-morpheme
// dictionary, so a call runs in the thread that owns `ctx`.
#pragma once

#include "analysis/context.h"
#include "analysis/result.h"
#include "base/support/api.h"
#include "base/support/types.h"
#include "dic/morph_record.h"

// kHGPhrFormSize, the room for any honorific form, is in the public header.
// The honorific form of a word whose single stem is a verb, adjective or existential (or a stem followed by a
// predicate-forming suffix of 하다, 되다, 스럽다, 시키다 or 받다): 1 when `out` holds it, else 0. Words that are
// already honorific, hold an auxiliary predicate, an adverb-forming suffix, a non-standard or marked morpheme, or have
// no suffix give 0. Only 먹 (드시다) and the existential 있 (계시다) change their stem.
HG_API int HGPhrHonorific(HGMaResult* analysis, HGMaContext* ctx, HGByte* out, int outSize);

// The honorific form of 밥 followed by one particle (진지 with the particle for a vowel-final word) or by a
// noun-attached suffix and one more suffix; 1 when `out` holds it. `noun` is the record of the analysis's stem.
int HGPhrSpcNoun(HGMaResult* analysis, const HGMorphRec* noun, HGMaContext* ctx, HGByte* out, int outSize);
