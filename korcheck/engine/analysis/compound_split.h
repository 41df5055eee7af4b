// Compound-noun splitting: a stem that no dictionary holds read as a chain of nouns (head + noun, suffix noun,
// suffix noun + noun, or a further compound), failing that as a prefix and a noun. The first split found goes to
// A, a second, different one to B; with B null the search ends at the first.
#pragma once

#include <cstdint>

#include "analysis/context.h"
#include "analysis/result.h"
#include "base/support/types.h"

// Appends the parts of the first split to A (and of a second to B); A and B are not emptied first. 1 when A
// received a split. Words of fewer than 3 syllables or outside 6..57 bytes are not split. `prefix` 1 allows the
// prefix reading when no split was found.
uint32_t HGMaSplitCompoundJaso(HGMaContext* ctx, const HGByte* word, HGMaNodeList* a, HGMaNodeList* b, uint32_t prefix);
// The same for an EUC-KR word of at least 6 bytes, while compound splitting is on.
uint32_t HGMaSplitCompound(HGMaContext* ctx, const HGByte* ks, HGMaNodeList* a, HGMaNodeList* b, uint32_t prefix);
