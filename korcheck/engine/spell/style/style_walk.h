// What the style groups share: the payload an atom carries, its neighbours across a blank, the info codes of
// analyses and the end of a group.
#pragma once

#include <cstdint>

#include "analysis/result.h"
#include "base/token/token.h"
#include "spell/context.h"

namespace style {

// Help kind of every style report but the 로서/로써 rules, which use kHelpKindRoseo.
inline constexpr int kHelpKindNote = 4;
inline constexpr int kHelpKindRoseo = 1;
// Info code of the object particle (을/를) on its morpheme record.
inline constexpr uint32_t kInfoObjectParticle = 5;

// The analysis an atom carries: kFail for a node list or a mark, kNone without an analysis.
enum class Payload { kNone, kAnalysed, kFail };
Payload PayloadOf(const HGTocAtm* atom, HGMaResultList** list);

// The word across exactly one blank before (after) the atom, or null.
HGTocAtm* PrevWord(const HGTocAtm* atom);
HGTocAtm* NextWord(const HGTocAtm* atom);
HGTocAtm* NextAtom(const HGTocAtm* atom);
HGTocAtm* PrevAtom(const HGTocAtm* atom);
int ClassOf(const HGTocAtm* atom);
bool IsBlank(const HGTocAtm* atom);

uint32_t InfoCode(const HGMorphRec* rec);
uint32_t LastStemCode(const HGMaResult* r);
uint32_t FirstSuffixCode(const HGMaResult* r);
uint32_t LastSuffixCode(const HGMaResult* r);
HGMorphRec* LastStem(const HGMaResult* r);

// True when the result holds a proposal or an error: the group stops.
bool Reported(const HGSpContext* ctx);

}  // namespace style
