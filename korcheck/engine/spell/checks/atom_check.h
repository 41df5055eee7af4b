// The atom check: which check applies to one Hangul or jamo atom of a tokenised sentence (the repeated-word and
// word-joining checks against the next word, the particle check after a non-Hangul atom, or the word check),
// and the error span it leaves in the context's result.
#pragma once

#include "analysis/result.h"
#include "base/token/token.h"
#include "dic/morph_record.h"
#include "spell/context.h"

// The character class of an atom (HCCT_*): the low byte of its class word, as a signed byte.
inline int HGSpAtomClass(const HGTocAtm* atom) {
  return static_cast<signed char>(atom->classWord & 0xFF);
}

// Checks one atom; *last is set to the atom first. 1 for a clean atom and for an atom with an error (the
// result tells which); 0 only on an internal failure.
int HGSpCheckAtom(HGSpContext* ctx, HGTocAtm* atom, HGTocAtm** last);
// The word check of an EUC-KR / jaso word. A list passed in is freed first; the new list comes back also
// without results. An unknown word is an error (flag 1) with or without suggestions.
int HGSpCheckWordKs(HGSpContext* ctx, const HGByte* ks, HGMaResultList** list);
int HGSpCheckWord(HGSpContext* ctx, const HGByte* jaso, HGMaResultList** list);
// Appends the word itself with the repeated-word code; an empty word gives 0.
int HGSpReportRepeatKs(HGSpContext* ctx, const HGByte* ks);
int HGSpReportRepeat(HGSpContext* ctx, const HGByte* jaso);
// The particle check: `particle` (class 12) written in atom a after atom q; detached 1 when q is not the atom
// right before a.
int HGSpCheckParticle(HGSpContext* ctx, HGTocAtm* q, HGTocAtm* a, const HGMorphRec* particle, int detached);
