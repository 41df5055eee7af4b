/*
 * Presents a result's stem list and suffix list as one run of morphemes, stems first, so that a
 * caller can walk from index 0 up to the morpheme count without knowing of two lists.
 */
#include "analysis/result_reading.h"

#include "dic/features.h"

int32_t HGMaResultStemCount(const HGMaResult* result) {
  return result ? result->stems.count : 0;
}

int32_t HGMaResultMorphemeCount(const HGMaResult* result) {
  return result ? result->stems.count + result->suffixes.count : 0;
}

const HGMorphRec* HGMaResultMorphemeAt(const HGMaResult* result, int i) {
  if (!result || i < 0) return nullptr;
  if (i < result->stems.count) return HGMaNodeListRecAt(&result->stems, i);
  // With 2 stems and 1 suffix, index 2 reads suffix 0, and index 3 gives null.
  return HGMaNodeListRecAt(&result->suffixes, i - result->stems.count);
}

uint32_t HGMaResultIsGuessed(const HGMaResult* result) {
  return HGMaResultGuessed(result);
}

const HGByte* HGMaMorphemeText(const HGMorphRec* morpheme) {
  return HGMrecString(morpheme);
}

const HGByte* HGMaMorphemeClass(const HGMorphRec* morpheme) {
  return morpheme ? HGDicPosName(HGMrecGetPos(morpheme)) : nullptr;
}
