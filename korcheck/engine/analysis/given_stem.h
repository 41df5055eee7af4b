// Analysis with a given stem or particle: a word whose stem is known, bound morphemes after a given stem list,
// and a noun (or stem list) with a particle whose allomorph may have to change.
// All free a non-null *out first (returning 0 when that fails) and return 0 for null arguments.
#pragma once

#include <cstdint>

#include "analysis/context.h"
#include "analysis/result.h"
#include "base/support/types.h"
#include "dic/morph_record.h"

// The first stemLength bytes are a noun (a dictionary noun, else a compound, else a made-up noun with
// guessed = 1), the rest bound morphemes. A stem length beyond the word gives 0.
int32_t HGMaAnalyzeNounSuffixJaso(HGMaContext* ctx, const HGByte* word, int32_t stemLength, HGMaResultList** out);
// EUC-KR form; stemLength in EUC-KR bytes. *out receives the list only when the count is above 0.
int32_t HGMaAnalyzeNounSuffix(HGMaContext* ctx, const HGByte* word, int32_t stemLength, HGMaResultList** out);

// The suffix (1 to 60 bytes, beginning with an initial consonant) as bound morphemes after `stems` (after a
// made-up blank noun when null). The stem records are used as they are. *out receives a list without a word.
int32_t HGMaAnalyzeSuffixJaso(HGMaContext* ctx, const HGByte* suffix, HGMaResultList** out, const HGMaNodeList* stems);
int32_t HGMaAnalyzeSuffix(HGMaContext* ctx, const HGByte* suffix, HGMaResultList** out, const HGMaNodeList* stems);

// Noun + particle (class 12); the particle is exchanged for the allomorph that fits the noun's last sound, and
// *replaced tells whether it was.
int32_t HGMaAnalyzeNounParticleJaso(HGMaContext* ctx, const HGByte* noun, const HGMorphRec* particle,
                                    HGMaResultList** out, uint32_t* replaced);
int32_t HGMaAnalyzeNounParticle(HGMaContext* ctx, const HGByte* noun, const HGMorphRec* particle, HGMaResultList** out,
                                uint32_t* replaced);
// The same after a stem list of at least one node; the allomorph is chosen by the last stem's final sound.
int32_t HGMaAnalyzeStemsParticle(HGMaContext* ctx, const HGMaNodeList* stems, const HGMorphRec* particle,
                                 HGMaResultList** out, uint32_t* replaced);
