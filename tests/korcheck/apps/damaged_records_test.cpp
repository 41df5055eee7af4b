// Records whose texts are shorter than the edits that their features call for: a stem of one byte marked as an
// alternated stem, a suffix of one byte. The generator and the base forms must refuse them, never write before
// their buffers (run under the address sanitiser).
#include <gtest/gtest.h>

#include "analysis/result.h"
#include "apps/extract/extract_context.h"
#include "apps/extract/word_terms.h"
#include "apps/honorific/honorific.h"
#include "apps_fixture.h"
#include "dic/features.h"

namespace apps_test {
namespace {

HGMorphRec* Record(const HGByte* text, int pos) {
  HGMorphRec* rec = HGMrecFromText(text);
  EXPECT_NE(rec, nullptr);
  HGMrecSetPos(rec, pos);
  return rec;
}

// One stem and one ending of the data, whose records are copied.
HGMaResult* Analysis(HGMorphRec* stem, const HGByte* endingWord) {
  HGMaResult* r = HGMaResultCreate();
  HGMaNodeListAppend(&r->stems, stem);
  HGMaResultList* list = Shared().Analyze(endingWord);
  EXPECT_NE(list, nullptr);
  if (list) HGMaNodeListAppend(&r->suffixes, list->head->suffixes.tail->record);
  HGMaResultListFree(&list);
  return r;
}

TEST(DamagedRecords, ShortVariantStemsGiveNoFormAndNoBaseForm) {
  HGPtContext* extractor = HGPtOpen(HGAsBytes((Shared().dir() + "kspprof.ini").c_str()));
  ASSERT_NE(extractor, nullptr);
  // A 르 stem loses its last two bytes, a ㅂ stem's base form its last two: one byte is not enough.
  for (int cls : {kIrregularReu, kIrregularBieup}) {
    HGMorphRec* stem = Record("\u1105"_jaso, kPosVerb);
    HGMrecSetIrregularClass(stem, cls);
    HGMrecSetVariantStem(stem, 1);
    HGMaResult* r = Analysis(stem, "잡다"_ks);
    HGByte out[kHGPhrFormSize];
    if (cls == kIrregularReu) {
      EXPECT_EQ(HGPhrHonorific(r, Shared().ctx(), out, sizeof out), 0);
    }
    HGPtTermList* terms = HGPtTermListCreate();
    HGPtAddPredicateTerms(extractor, nullptr, r, terms);
    EXPECT_EQ(terms->count, 0) << cls;
    HGPtTermListFree(&terms);
    HGMrecFree(&stem);
    HGMaResultFree(&r);
  }
  HGPtContextDestroy(&extractor);
}

TEST(DamagedRecords, ShortSuffixGivesNoBaseForm) {
  HGMorphRec* suffix = Record("ㅡ"_jaso, kPosPredicateSuffix);
  HGMrecSetPredSuffixType(suffix, 48);  // 스럽다: the last two bytes become ㅂ
  HGMrecSetVariantStem(suffix, 1);
  HGByte buffer[256];
  EXPECT_EQ(HGPtSuffixBaseForm(suffix, buffer, sizeof buffer), 0);
  HGMrecSetVariantStem(suffix, 0);
  EXPECT_EQ(HGPtSuffixBaseForm(suffix, buffer, sizeof buffer), 1);
  EXPECT_EQ(HGPtSuffixBaseForm(suffix, buffer, 4), 0);  // no room for 다 and the terminator
  HGMrecFree(&suffix);
}

}  // namespace
}  // namespace apps_test
