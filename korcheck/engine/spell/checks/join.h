// Word joining: whether a one-atom Hangul word a and the word b after one space should be written as one word,
// and the proposal of the joined form.
#pragma once

#include <cstdint>

#include "base/token/token.h"
#include "spell/context.h"

// How a's analyses end.
struct HGSpScanFlags {
  int32_t stop;           // no joining considered; after HGSpShouldJoin: do not join
  int32_t joiningAdverb;  // a ends in an adverb that is joined with what follows
  int32_t endingB11;      // some last suffix is an ending with feature byte 11 bit 0
  int32_t harmony;        // some last suffix alternates by vowel harmony
};

int HGSpFlagsClear(HGSpScanFlags* flags);
// Fills the flags from a's attached analyses; 0 when a has no tag, no analysis or a result without stem.
int HGSpScanFollowing(HGTocAtm* a, HGSpScanFlags* flags);
// Decides; flags->stop = 1 means do not join.
int HGSpShouldJoin(HGSpContext* ctx, HGTocAtm* a, HGTocAtm* b, HGSpScanFlags* flags);
// Proposes a+b written together (code 1) when the analyser accepts it under strict options.
int HGSpSuggestJoin(HGSpContext* ctx, HGTocAtm* a, HGTocAtm* b);
