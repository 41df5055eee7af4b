/*
 * Decides whether an ending, pre-final ending, auxiliary or nominalising ending may stand after a
 * predicate, and carries the analysis on when it may. ModuleOf picks the rule set for the
 * predicate, and ApplyRule takes one rule from it: the variant flags choose a case, the follower's
 * kind or type chooses a cell, and the cell's bits are run one by one as tests. An accepted
 * follower goes to the matching Next function with the depth raised by one. The tests share the
 * result in progress, whose last stem they read and whose nodes ConfusablePass may flag.
 */
#include "analysis/grammar/compatibility.h"
#include "analysis/grammar/jaso_match.h"
#include "analysis/grammar/rule_rows.h"
#include "analysis/grammar/values.h"
#include "analysis/grammar_dispatch.h"
#include "base/support/literals.h"
#include "dic/features.h"

namespace hg_grammar {

namespace {

// What one test may look at. The pointers are borrowed and live only for the rule being applied;
// work is not const because a confusable pass marks its stems.
struct Pair {
  HGMaResult* work;
  const HGMorphRec* left;
  const HGMorphRec* follower;
};

// The ㄹ of a ㄹ stem drops before 나, 네, 노, 느, 세, 소 and the lone ㄴ, ㄹ, ㅂ: 사나, 사네, 사는, 사세요, 산, 살,
// 삽니다. An ending in 는다 or 는대 is the exception (사는다 is wrong: the form is 산다); before a pre-final ending or
// an auxiliary every 는ㄷ is.
bool RieulDrops(const HGByte* s, bool ending) {
  switch (ByteAt(s, 0)) {
    case kFinalNieunByte:
    case kFinalRieulByte:
    case kFinalBieupByte:
      return true;
    case kInitialNieun:
      switch (ByteAt(s, 1)) {
        case kVowelA:
        case kVowelE:
        case kVowelO:
          return true;
        case kVowelEu:
          // 는데 begins with neither 는다 nor 는대, so it passes as an ending (사는데), but the other
          // branch refuses it for its ㄷ.
          if (ending) return !StartsWith(s, "는다"_jaso) && !StartsWith(s, "는대"_jaso);
          return !StartsWith(s, "는\u1103"_jaso);
      }
      return false;
    case kInitialSiot:
      return ByteAt(s, 1) == kVowelE || ByteAt(s, 1) == kVowelO;  // 세, 소
  }
  // Any other onset keeps the ㄹ: for 고 this gives 살고, which belongs to the base form.
  return false;
}

// Runs a single test, so the argument must hold exactly one bit. A value without a case counts as
// failed: it closes a cell that requires it and adds nothing to a list of alternatives.
bool TestHolds(uint64_t test, const Pair& p) {
  const HGMorphRec* l = p.left;
  const HGMorphRec* f = p.follower;
  const HGByte* t = HGMrecString(f);
  switch (test) {
    case kAttach:
      // Attachment is judged with the last stem of the path as well as the left record, so the
      // same left may accept an ending after one stem and refuse it after another.
      return HGXFunAttachable(LastStem(p.work), l, f);
    case kAgree:
      return HGXFunFinalAgree(l, f);
    case kForm:
      return HGXFunEndingForm(l, f);
    case kFormEx:
      return HGXFunEndingFormEx(l, f);
    case kE3:
      return HGMrecIsEuB11Bit3(f);
    case kE4:
      return HGMrecIsEuB11Bit4(f);
    case kAgreeUnlessE4Clear:
      // Agreement matters only where E4 is set. With E4 clear the test holds at once; with E4 set
      // it fails on disagreement, even if E3 is set too.
      return !HGMrecIsEuB11Bit4(f) || HGXFunFinalAgree(l, f);
    case kOwnVowelAndE4:
      return HGMrecGetFunB11Mid(l) == kOwnVowel && HGMrecIsEuB11Bit4(f);
    case kAttachVerbOrAdjective:
      return HGMrecTestEndingAttach(f, kAttachVerb | kAttachAdjective);
    case kAttachByLeftClass:
      // The left's class selects the one flag to look for. A left that is neither verb nor
      // adjective fails whatever the follower allows.
      if (HGMrecGetPos(l) == kPosVerb) return HGMrecTestEndingAttach(f, kAttachVerb);
      if (HGMrecGetPos(l) == kPosAdjective) return HGMrecTestEndingAttach(f, kAttachAdjective);
      return false;
    case kAttachCopulaFlag:
      return HGMrecTestEndingAttach(f, kAttachCopula);
    case kBeginsGoseo:
      return StartsWith(t, "고서"_jaso);
    case kBeginsYa:
      return StartsWith(t, "야"_jaso);
    case kBeginsNeora:
      return StartsWith(t, "너라"_jaso);
    case kAttachAndAgree:
      // Bundles two tests in one bit so that the pair can be a single alternative in an any-list,
      // where separate bits would each be enough alone.
      return HGXFunAttachable(LastStem(p.work), l, f) && HGXFunFinalAgree(l, f);
    case kFollowerPlain:
      return !HGMrecIsVariantStem(f);
    case kFollowerVariant:
      return HGMrecIsVariantStem(f);
    case kHieutMatch:
      // A follower without the ㅎ vowel reads the guard value, which no stem holds.
      return HGMrecGetHieutHarmony(l) == HGMrecGetHieutHarmony(f);
    case kNotNieunSiot:
      return ByteAt(t, 0) != kInitialNieun && ByteAt(t, 0) != kInitialSiot;
    case kRieulDropEnding:
      return RieulDrops(t, true);
    case kRieulDropOther:
      return RieulDrops(t, false);
    case kHarmonyDarkF:
      return HGMrecGetHarmony(f) == kHarmonyDark;
    case kHarmonyYeoF:
      return HGMrecGetHarmony(f) == kHarmonyYeo;
    case kCondVowel:
      return HGMrecGetFinalCond(f) == kFinalVowel;
    case kCondConsonant:
      return HGMrecGetFinalCond(f) == kFinalConsonant;
    case kNotBeginsSiot:
      return ByteAt(t, 0) != kInitialSiot;
    case kNotGoNeun:
      return !StartsWith(t, "고"_jaso) && !StartsWith(t, "는"_jaso);
    case kLeftVowelOrRieul:
      return HGMrecGetFinalClass(l) == kFinalVowel || HGMrecGetFinalClass(l) == kFinalRieul;
    case kLeftConsonant:
      return HGMrecGetFinalClass(l) == kFinalConsonant;
    case kLeftVowel:
      return HGMrecGetFinalClass(l) == kFinalVowel;
    case kLeftOwnVowelOrRieul:
      // The kLeftOwn tests read this value instead of the final class that the kLeftVowel and
      // kLeftConsonant tests use; the two are not interchangeable.
      return HGMrecGetFunB11Mid(l) == kOwnVowel || HGMrecGetFunB11Mid(l) == kOwnRieul;
    case kLeftOwnConsonant:
      return HGMrecGetFunB11Mid(l) == kOwnConsonant;
    case kLeftOwnVowel:
      return HGMrecGetFunB11Mid(l) == kOwnVowel;
    case kNoGooDooTail:
      return !EndsWith(HGMrecString(l), "고오"_jaso) && !EndsWith(HGMrecString(l), "도오"_jaso);
    case kNotBareNieunAfterNoun: {
      // 공부한 but not 학교한: the lone ㄴ after 하 asks the noun to take 하다.
      if (!Equals(t, "ㄴ"_jaso) || !StartsWith(HGMrecString(l), "하"_jaso)) return true;
      const HGMorphRec* stem = LastStem(p.work);
      return !IsNominalStem(stem) || HGMrecTestContentFlag(stem, kTakesHada);
    }
  }
  return false;
}

// Takes the lowest set bit, tests it, then clears it: 1010 in binary runs 0010 and then 1000. An
// empty set holds.
bool AllHold(uint64_t tests, const Pair& p) {
  for (uint64_t rest = tests; rest; rest &= rest - 1)
    if (!TestHolds(rest & (~rest + 1), p)) return false;
  return true;
}

// An empty set yields false here, so a caller for whom no alternatives means no condition must
// check for zero first, as CellHolds does.
bool AnyHolds(uint64_t tests, const Pair& p) {
  for (uint64_t rest = tests; rest; rest &= rest - 1)
    if (TestHolds(rest & (~rest + 1), p)) return true;
  return false;
}

// Every kind without a case of its own reads k0, so k0 must be right for plain followers and for
// unlisted values alike.
const Cell& CellForKind(const Forms& forms, int kind) {
  switch (kind) {
    case kAltHarmony:
      return forms.k2;
    case kAltSwallowed:
      return forms.k4;
    case kAltFinalCond:
      return forms.k6;
  }
  return forms.k0;
}

// The case a rule applies; null when the follower is refused before any cell is read.
template <class Cases>
const Cases* CaseOf(By by, const Cases& base, const Cases& variant, const Cases& fused, const HGMorphRec* left,
                    const HGMorphRec* follower) {
  switch (by) {
    case By::kSingle:
      return &base;
    case By::kLeftVariant:
      return HGMrecIsVariantStem(left) ? &variant : &base;
    case By::kFollowerVariant:
      // The left's own flag is not consulted here; a variant follower after a base left is left to
      // the tests in the cell.
      if (HGMrecIsVariantStem(follower)) return &variant;
      // A plain follower needs the base form of the left too (되겠다, not 도겠다).
      if (HGMrecIsVariantStem(left)) return nullptr;
      return &base;
    case By::kHieutVariant:
      if (!HGMrecIsVariantStem(left)) return &base;
      // Every variant kind other than the plain one reads the fused column.
      return HGMrecGetHieutVariant(left) == kHieutVariantPlain ? &variant : &fused;
  }
  return nullptr;
}

// A closed cell is refused before its fallback is looked at, so a fallback can rescue a failed
// test but cannot open a cell.
bool Passes(const Cell& cell, HGMaContext* ctx, const Pair& p) {
  if (!cell.open) return false;
  if (CellHolds(cell, p.work, p.left, p.follower)) return true;
  switch (cell.fallback) {
    case Fallback::kNone:
      return false;
    case Fallback::kConfusable:
      return ConfusablePass(ctx, p.work, p.follower);
    case Fallback::kConfusableAfterConsonant:
      // The final sound is checked first because ConfusablePass marks the path; a left without a
      // final consonant must leave no mark.
      return HGMrecGetFinalClass(p.left) == kFinalConsonant && ConfusablePass(ctx, p.work, p.follower);
  }
  return false;
}

// The depth grows with each accepted follower. The rule's follower field alone decides which
// search runs next, so it must match the kind of record that was passed in.
int GoOn(Follower follower, HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* f, int depth) {
  switch (follower) {
    case kEnding:
      return HGXTreNext(ctx, results, work, f, depth + 1);
    case kPrefinal:
      return HGXPteNext(ctx, results, work, f, depth + 1);
    case kAuxiliary:
      return HGXAuxNext(ctx, results, work, f, depth + 1);
  }
  return 0;
}

}  // namespace

// Null for a missing result and for one that has no stems yet.
HGMorphRec* LastStem(HGMaResult* work) {
  return work && work->stems.tail ? work->stems.tail->record : nullptr;
}

// Tests a cell without its fallback, so it never marks the path.
bool CellHolds(const Cell& cell, HGMaResult* work, const HGMorphRec* left, const HGMorphRec* follower) {
  const Pair p{work, left, follower};
  return cell.open && AllHold(cell.all, p) && (cell.any == 0 || AnyHolds(cell.any, p));
}

// The flag is set last, so a follower that is refused by the option or by its own type leaves the
// stems unchanged. It passes only if the setting itself reports 1.
bool ConfusablePass(HGMaContext* ctx, HGMaResult* work, const HGMorphRec* follower) {
  if (!ctx || !work || HGMaOpt(ctx, MAOPT_FLAG_CONFUSABLE) != 1) return false;
  if (!HGMrecTestEndingB9Type(follower, kEndingWantsNeu)) return false;
  return HGMaNodeListSetFlag(&work->stems, kPathEndingWantsNeu, 1) == 1;
}

// A return of 1 does not mean that the follower was accepted: most refusals give 1 too, and the
// result of GoOn is dropped. Zero means a bad argument or a refusal in a case marked
// refusalReturnsZero.
int ApplyRule(const ConjugationRule& rule, HGMaContext* ctx, HGMaResultList* results, HGMaResult* work,
              HGMorphRec* left, HGMorphRec* follower, int depth) {
  if (!ctx || !results || !work || !left || !follower || depth < 0) return 0;
  const Forms* forms = CaseOf(rule.by, rule.base, rule.variant, rule.fused, left, follower);
  if (!forms) return 1;
  const Pair p{work, left, follower};
  if (!Passes(CellForKind(*forms, HGMrecGetAltKind(follower)), ctx, p)) return forms->refusalReturnsZero ? 0 : 1;
  // Comes after the cell so that it also judges followers admitted by the confusable fallback.
  // Failing it returns 1 whatever the case says about refusals.
  if (rule.thenNeed && !AllHold(rule.thenNeed, p)) return 1;
  GoOn(rule.follower, ctx, results, work, follower, depth);
  return 1;
}

int ApplyRule(const NominaliserRule& rule, HGMaContext* ctx, HGMaResultList* results, HGMaResult* work,
              HGMorphRec* left, HGMorphRec* follower, int depth) {
  if (!ctx || !results || !work || !left || !follower || depth < 0) return 0;
  // The variant is passed twice because these rules have no fused column; both ㅎ variants would
  // read the same types.
  const NominalTypes* types = CaseOf(rule.by, rule.base, rule.variant, rule.variant, left, follower);
  if (!types) return 1;
  const Cell* cell = nullptr;
  switch (HGMrecGetNomEndingType(follower)) {
    case kNominalMieum:
      cell = &types->t16;
      break;
    case kNominalEum:
      cell = &types->t32;
      break;
    case kNominalGi:
      cell = &types->t64;
      break;
  }
  // An ending type outside the three leaves the cell null and is handled as a refusal.
  if (!cell || !Passes(*cell, ctx, Pair{work, left, follower})) return types->refusalReturnsZero ? 0 : 1;
  HGXNmeNext(ctx, results, work, follower, depth + 1);
  return 1;
}

// Callers must check twice: the module is null for an unknown class, and the module for a sub-code
// without rules has null members, which must not be dereferenced to call ApplyRule.
const ConjugationModule* ModuleOf(const HGMorphRec* predicate) {
  switch (HGMrecGetIrregularClass(predicate)) {
    case kRegular:
      return &kRegularModule;
    case kIrregularDigeut:
      return &kDigeutModule;
    case kIrregularRieul:
      return &kRieulModule;
    case kIrregularBieup:
      return &kBieupModule;
    case kIrregularSiot:
      return &kSiotModule;
    case kIrregularHieut:
      return &kHieutModule;
    case kIrregularReo:
      return &kReoModule;
    case kIrregularReu:
      return &kReuModule;
    case kIrregularGeora:
      return &kGeoraModule;
    case kIrregularNeora:
      return &kNeoraModule;
    case kIrregularU:
      return &kUModule;
    case kIrregularYeo:
      return &kYeoModule;
    case kIrregularEu:
      return &kEuModule;
    case kIrregularI:
      return &kIModule;
    case kIrregularOther:
      switch (HGMrecGetOtherIrregularKind(predicate)) {
        case kOtherCopulaLike:
          return &kOtherModule2;
        case kOtherSwallowsA:
          return &kOtherModule4;
        case kOtherSwallowsAe:
          return &kOtherModule6;
        case kOtherOU:
          return &kOtherModule8;
        case kOtherNoh:
          return &kOtherModule10;
        case kOtherOe:
          return &kOtherModule12;
      }
      return &kOtherModuleNone;
  }
  return nullptr;
}

// Adverbs, predicates and all other classes outside this list are not nominal, which lets them
// skip the 하다 test on a bare ㄴ.
bool IsNominalStem(const HGMorphRec* stem) {
  switch (HGMrecGetPos(stem)) {
    case kPosNoun:
    case kPosDependentNoun:
    case kPosPronoun:
    case kPosNumeral:
    case kPosSuffixNoun:
      return true;
  }
  return false;
}

// Two affixes share kTakesDaeda, so the result cannot be turned back into an affix type. Zero
// means that the affix has no flag.
int FlagForAffix(int type) {
  switch (type) {
    case kSuffixHada:
      return kTakesHada;
    case kSuffixDoeda:
      return kTakesDoeda;
    case kSuffixSeureopda:
      return kTakesSeureopda;
    case kSuffixDaeda:
    case kSuffixGeorida:
      return kTakesDaeda;
  }
  return 0;
}

}  // namespace hg_grammar
