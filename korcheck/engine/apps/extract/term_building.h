// Helpers that the term makers of nouns, predicates and texts share.
#pragma once

#include "apps/extract/extract_context.h"
#include "apps/extract/terms.h"

namespace extract {

bool IsPredicatePos(int pos);
HGMorphRec* LastStem(const HGMaResult* analysis);
HGMorphRec* FirstSuffix(const HGMaResult* analysis);
// Adds a term of the stem nodes a..b followed by `tail`; false only when the term cannot be made.
bool AddSpanTerm(HGPtContext* ctx, HGPtTermList* list, HGMaResult* analysis, const HGMaNode* a, const HGMaNode* b,
                 const HGByte* tail, int pos, int subcode, int type, int subtype);

}  // namespace extract
