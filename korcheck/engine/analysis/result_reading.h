// The exported reading side of a finished analysis, for clients of the library (declared for them in the public
// header). Inside the engine the fields and the inline accessors of analysis/result.h are used instead.
#pragma once

#include <cstdint>

#include "analysis/result.h"
#include "base/support/api.h"

HG_API int32_t HGMaResultStemCount(const HGMaResult* result);
HG_API int32_t HGMaResultMorphemeCount(const HGMaResult* result);
HG_API const HGMorphRec* HGMaResultMorphemeAt(const HGMaResult* result, int i);
HG_API uint32_t HGMaResultIsGuessed(const HGMaResult* result);
HG_API const HGByte* HGMaMorphemeText(const HGMorphRec* morpheme);
HG_API const HGByte* HGMaMorphemeClass(const HGMorphRec* morpheme);
