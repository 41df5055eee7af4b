// The candidate check: stem readings, the dispatch to the grammar heads and the walk helpers they share.
#include "analysis/check.h"

#include "analysis/grammar_dispatch.h"
#include "analysis/lookup.h"
#include "dic/features.h"

namespace {

// The class of the last stem decides the path for the whole candidate: a compound ending in a noun
// is treated as a noun, whatever stands before it. An empty stem list gives null.
HGMorphRec* LastStem(const HGMaResult* work) {
  return work->stems.tail ? work->stems.tail->record : nullptr;
}

// The readings of a single stem: its homograph run, or only the first whole-word reading when the whole-word
// preference is on and the run has one.
HGMaReadings StemReadings(HGMaContext* ctx, HGMorphRec* stem) {
  return HGCheckCandidateReadingsOfRun(ctx, HGMaReadingsOf(stem));
}

}  // namespace

// The run is narrowed without copying: the result points into the same homograph run with a count
// of 1. A caller must therefore stop at the count, since HGMrecNext may still lead to further
// homographs. With the preference on and a run of noun, whole word, verb, only the second record
// is tried; without a whole-word reading the full run comes back.
HGMaReadings HGCheckCandidateReadingsOfRun(HGMaContext* ctx, HGMaReadings run) {
  if (!ctx) return {nullptr, 0};
  if (HGMaOptGetPreferWord(&ctx->options) == 1) {
    HGMorphRec* r = run.first;
    for (int i = 0; i < run.count && r; ++i, r = HGMrecNext(r)) {
      if (HGMrecGetPos(r) == kPosWord) return {r, 1};
    }
  }
  return run;
}

namespace {

// After an interjection only the record that slot 0 holds decides: its affix type must be one that the
// interjection's content flags allow.
int CheckInterjection(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* interjection) {
  HGMorphRec* affix = HGMaNodeListRecAt(&work->suffixes, 0);
  int flag = 0;
  switch (HGMrecGetPredSuffixType(affix)) {
    case kSuffixHada:
      flag = kTakesHada;
      break;
    case kSuffixDoeda:
      flag = kTakesDoeda;
      break;
    case kSuffixSeureopda:
      flag = kTakesSeureopda;
      break;
    // These two affix types share one permission flag, so an interjection that allows one allows
    // the other.
    case kSuffixDaeda:
    case kSuffixGeorida:
      flag = kTakesDaeda;
      break;
    default:
      return 0;
  }
  if (!HGMrecTestContentFlag(interjection, flag)) return 0;
  // The affix sits in slot 0, so the walk goes on at depth 1, the same step of one that
  // HGCheckContinue makes.
  return HGXVsfNext(ctx, results, work, affix, 1);
}

}  // namespace

uint32_t HGCheckCandidate(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work) {
  if (!ctx || !results || !work || work->stems.count < 1) return 0;
  // With two or more stems the readings come back as {null, 0}. That does no harm, because
  // HGCheckCandidateOver handles such a list before it looks at the run.
  return HGCheckCandidateOver(ctx, results, work, HGCheckCandidateReadings(ctx, work));
}

HGMaReadings HGCheckCandidateReadings(HGMaContext* ctx, const HGMaResult* work) {
  if (!ctx || !work || work->stems.count != 1 || !work->stems.head || !work->stems.head->record) return {nullptr, 0};
  return StemReadings(ctx, work->stems.head->record);
}

uint32_t HGCheckCandidateOver(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMaReadings run) {
  if (!ctx || !results || !work || work->stems.count < 1) return 0;
  const bool bare = work->suffixes.count < 1;
  if (work->stems.count >= 2) {
    // Compound parts, a determiner and a noun, or a stem list handed in: checked once, as they are.
    bare ? HGCheckStemOnly(ctx, results, work) : HGCheckDispatch(ctx, results, work);
    return 1;
  }
  HGMaNode* stem = work->stems.head;
  if (!stem || !stem->record) return 0;
  HGMorphRec* reading = run.first;
  // Both bounds matter: the count may be shorter than the run, and the chain may end early. An
  // empty run tries nothing and still returns 1, as the candidate counts as examined.
  for (int i = 0; i < run.count && reading; ++i) {
    // The reading is put into the stem node itself, because the checks below fetch the stem from
    // `work` and not from an argument. When this fails, results accepted for earlier readings stay
    // in `results`.
    if (!HGMaNodeBorrowRec(stem, reading)) return 0;
    bare ? HGCheckStemOnly(ctx, results, work) : HGCheckDispatch(ctx, results, work);
    // A caller that only counts needs to know no more than that one combination exists: with three
    // readings and the first accepted, the other two are not tried.
    if (results->failed || (results->countOnly && results->count > 0)) break;
    reading = HGMrecNext(reading);
  }
  return 1;
}

uint32_t HGCheckStemReadings(HGMaContext* ctx, HGMaNodeList* readings, const HGMaNodeList* stems) {
  if (!ctx || !readings || !stems) return 0;
  HGMaNodeListClear(readings);
  // A stem list of another length is not an error, so the answer is 1 with an empty list; 0 is
  // left for null arguments and a failed append.
  if (stems->count != 1 || !stems->head || !stems->head->record) return 1;
  const HGMaReadings run = StemReadings(ctx, stems->head->record);
  const HGMorphRec* r = run.first;
  for (int i = 0; i < run.count && r; ++i, r = HGMrecNext(r)) {
    // The copies made so far are dropped, so a failure never leaves a partial list that looks
    // complete.
    if (!HGMaNodeListAppend(readings, r)) return HGMaNodeListClear(readings), 0;
  }
  return 1;
}

int32_t HGCheckStemOnly(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work) {
  if (!ctx || !results || !work) return 0;
  // Verbs and adjectives need a further test to stand alone. Classes not listed, such as
  // kPosExistential, are refused here although HGCheckDispatch has a head for them when suffixes
  // follow.
  switch (HGMrecGetPos(LastStem(work))) {
    case kPosNoun:
    case kPosDependentNoun:
    case kPosPronoun:
    case kPosNumeral:
    case kPosDeterminer:
    case kPosAdverb:
    case kPosInterjection:
    case kPosSuffixNoun:
    case kPosWord:
    case kPosSpecial:
      return HGMaResultListAccept(results, work);
    case kPosVerb:
    case kPosAdjective:
      return static_cast<int32_t>(HGCheckBarePredicate(results, work));
    default:
      return 0;
  }
}

uint32_t HGCheckBarePredicate(HGMaResultList* results, HGMaResult* work) {
  if (!results || !work) return 0;
  const HGMorphRec* stem = LastStem(work);
  if (!stem || HGMrecPredHasContentFlag(stem)) return 0;
  const int irregular = HGMrecGetIrregularClass(stem);
  const int kind = HGMrecGetOtherIrregularKind(stem);
  // The irregular class alone is enough only for kIrregularGeora. kIrregularYeo also needs the
  // variant stem, and kIrregularOther one of two kinds; a stem of any other class is refused.
  const bool stands = (irregular == kIrregularYeo && HGMrecIsVariantStem(stem) == 1) ||
                      (irregular == kIrregularOther && (kind == kOtherSwallowsA || kind == kOtherSwallowsAe)) ||
                      irregular == kIrregularGeora;
  return stands ? static_cast<uint32_t>(HGMaResultListAccept(results, work)) : 0;
}

int32_t HGCheckDispatch(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work) {
  if (!ctx || !results || !work) return 0;
  HGMorphRec* stem = LastStem(work);
  // Whole words and kPosSpecial records have no grammar head, so such a reading is accepted bare
  // but yields nothing once suffixes follow.
  switch (HGMrecGetPos(stem)) {
    case kPosNoun:
    case kPosSuffixNoun:
      return HGXIdnCheck(ctx, results, work, stem);
    case kPosDependentNoun:
      return HGXDpnCheck(ctx, results, work, stem);
    case kPosPronoun:
      return HGXPrnCheck(ctx, results, work, stem);
    case kPosNumeral:
      return HGXNumCheck(ctx, results, work, stem);
    case kPosDeterminer:
      return HGXAdnCheck(ctx, results, work, stem);
    case kPosAdverb:
      return HGXAdvCheck(ctx, results, work, stem);
    case kPosVerb:
    case kPosAdjective:
      return HGXVerbCheck(ctx, results, work, stem);
    case kPosExistential:
      return HGXExistCheck(ctx, results, work, stem);
    case kPosInterjection:
      return CheckInterjection(ctx, results, work, stem);
    default:
      return 0;
  }
}

HGMaResult* HGCheckFindNonStandard(HGMaResultList* results, uint32_t* flag) {
  if (!results || !flag) return nullptr;
  *flag = 0;
  HGMaResult* first = results->head;
  HGMaResult* kept = nullptr;  // the first result with a non-standard suffix
  for (HGMaResult* r = first; r; r = r->next) {
    if (!kept && HGMaNodeListHasNonStandard(&r->suffixes)) kept = r;
  }
  // A non-standard stem in the first result outranks everything else. The flag stays 0 for a null
  // answer too, so the caller must test the pointer first.
  if (first && HGMaNodeListHasNonStandard(&first->stems)) {
    *flag = 1;
    return first;
  }
  HGMaResult* second = first ? first->next : nullptr;
  if (second && HGMaNodeListHasNonStandard(&second->stems) && HGMrecGetPos(LastStem(second)) == kPosNoun) {
    const int firstLast = HGMrecGetPos(LastStem(first));
    // The second result counts only when the first reads the word as built from parts. If the
    // first ends in a suffix noun, or is noun + noun (count 2), a second result ending in a noun
    // and holding a non-standard stem is returned; if the first is a single plain noun, the second
    // is ignored.
    if (firstLast == kPosSuffixNoun || (first->stems.count >= 2 && firstLast == kPosNoun)) {
      *flag = 1;
      return second;
    }
  }
  if (kept && kept == first) return first;
  return nullptr;
}

HGMaResult* HGCheckFindRefinedTerm(HGMaResultList* results, int32_t administrative, int32_t everyday,
                                   int32_t japanese) {
  HGMaResult* first = results ? results->head : nullptr;
  if (!first) return nullptr;
  int a = 0, e = 0, j = 0;
  // Marks are gathered from the stems of the first result only; suffixes and later results play no
  // part.
  HGMaNodeListRefinedMarks(&first->stems, &a, &e, &j);
  if ((administrative == 1 && a) || (everyday == 1 && e) || (japanese == 1 && j)) return first;
  return nullptr;
}

// ---- Walk helpers of the grammar modules ----

int HGCheckAcceptIfLast(HGMaResultList* results, HGMaResult* work, int depth) {
  // Without this test a path could be accepted while bound morphemes after `depth` were still
  // unread.
  if (!results || !work || !HGCheckIsLast(work, depth)) return 0;
  return HGMaResultListAccept(results, work);
}

// The grammar modules' walk passes through here from one bound morpheme to the next, choosing the
// module by the class of `right`. A class without a case ends the path with 0.
int HGCheckContinue(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* right, int depth) {
  if (!ctx || !results || !work || !right) return 0;
  const int next = depth + 1;
  switch (HGMrecGetPos(right)) {
    case kPosAuxiliary:
      return HGXAuxNext(ctx, results, work, right, next);
    case kPosEnding:
      return HGXTreNext(ctx, results, work, right, next);
    case kPosPrefinal:
      return HGXPteNext(ctx, results, work, right, next);
    case kPosNominalEnding:
      return HGXNmeNext(ctx, results, work, right, next);
    case kPosNominalSuffix:
      return HGXBsfNext(ctx, results, work, right, next);
    case kPosPredicateSuffix:
      return HGXVsfNext(ctx, results, work, right, next);
    case kPosParticle:
    case kPosAdverbialSuffix:
      // Nothing may follow a particle or adverbial suffix on this path, so the walk ends here.
      // `depth` is passed unchanged because the question is whether `right` itself is the last
      // one.
      return HGCheckAcceptIfLast(results, work, depth);
    default:
      return 0;
  }
}
