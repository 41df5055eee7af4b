// The token gate: an analysis carried by a tokeniser atom, in the payload of the atom's tag.
//
// Tag kinds: 1 holds a result list, 0 a node list, 2 is a mark without payload. The tag never frees its
// payload; the gate frees it on detach, so whoever attaches through the gate detaches through it before the
// document is freed (HGMaGateDetachAll).
#pragma once

#include <cstdint>

#include "analysis/context.h"
#include "base/support/types.h"
#include "base/token/token.h"

inline constexpr int32_t kGateResultList = 1;
inline constexpr int32_t kGateNodeList = 0;
inline constexpr int32_t kGateMark = 2;
inline constexpr int32_t kGateNone = -1;

// Frees the payload of the atom's tag (kinds 1 and 0) and clears it; the tag stays. 1 also without a tag.
uint32_t HGMaGateDetach(HGTocAtm* atom);
// Detaches, then attaches `payload` of `kind` in a new tag (kind 1 with a null payload only detaches; kind 2 is
// a mark; kind -1 removes the tag). On success the payload is the gate's to free.
uint32_t HGMaGateAttach(HGTocAtm* atom, void* payload, int32_t kind);
// Detaches every atom of the document that carries a payload; 0 at the first failure.
uint32_t HGMaGateDetachAll(HGTocDoc* doc);
// Analyses a Hangul atom (guessing when the dictionaries do not explain it) and attaches the result list; a Latin,
// Hanja, digit, Japanese or Cyrillic atom loses its payload; any other atom is left alone.
uint32_t HGMaGateAnalyzeToken(HGMaContext* ctx, HGTocAtm* atom);
// Tokenises an EUC-KR text and analyses its atoms; returns the document (null when it cannot be built). The
// caller detaches the payloads and frees the document.
HGTocDoc* HGMaGateAnalyzeText(HGMaContext* ctx, const HGByte* text, int32_t start);
