// One-line descriptions of tokens for tracing and debugging. Mode 1 writes the element's text ("WBrk" for a
// word break, "???" for an unsplit word); other modes add numbers, offsets, lengths and the class name:
//
//     [2/1] WBrk[HCCT_SPC](4/4)<1>          word 2 of paragraph 1, offset 4, absolute offset 4, length 1
//     [1] 가나 ~ 다라 (0-10)                  paragraph 1: first word, last word before the break, offset-length
//
// The buffer is the caller's; it must hold the element's text plus kTocInfExtra bytes. Its first byte is
// cleared first. 0 for null arguments or exhausted memory.
#pragma once

#include "base/support/types.h"
#include "base/token/token.h"

inline constexpr int kTocInfExtra = 128;

int HGTocInfWord(const HGTocWrd* word, HGByte* buffer, int mode);
int HGTocInfAtom(const HGTocAtm* atom, HGByte* buffer, int mode);
int HGTocInfPar(const HGTocPar* par, HGByte* buffer, int mode);
