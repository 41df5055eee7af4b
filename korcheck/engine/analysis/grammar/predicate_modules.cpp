// The modules behind predicates: the verb and adjective head, which hands each first suffix to the
// conjugation rules of the stem's class; the existential head; and the continuations behind an auxiliary
// predicate, an ending, a pre-final ending, a nominalising ending and a predicate-forming affix.
#include "analysis/grammar/compatibility.h"
#include "analysis/grammar/grammar.h"
#include "analysis/grammar/jaso_match.h"
#include "analysis/grammar/rule_rows.h"
#include "analysis/grammar/values.h"
#include "analysis/grammar_dispatch.h"
#include "base/support/literals.h"
#include "dic/features.h"

using namespace hg_grammar;

namespace {

bool Option(const HGMaContext* ctx, HGMaOption option) {
  return HGMaOpt(ctx, option) == 1;
}
bool Last(const HGMaResult* work, int depth) {
  return HGCheckIsLast(work, depth) == 1;
}

bool ArgsOk(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* f) {
  return ctx && results && work && left && f;
}

// A pre-final ending directly behind a nominal (어머니시다, or 선생님 + 시 + 다): the ending after it must allow
// that. 0 when it does not hold, 1 when it does, -1 when a slot it needs is empty.
int NominalStemException(HGMaResult* work) {
  if (!IsNominalStem(LastStem(work))) return 0;
  const HGMorphRec* slot0 = HGMaNodeListRecAt(&work->suffixes, 0);
  if (!slot0) return -1;
  if (HGMrecGetPos(slot0) == kPosPrefinal) return 1;
  if (HGMrecGetPos(slot0) != kPosNominalSuffix) return 0;
  const HGMorphRec* slot1 = HGMaNodeListRecAt(&work->suffixes, 1);
  if (!slot1) return -1;
  return HGMrecGetPos(slot1) == kPosPrefinal ? 1 : 0;
}

// Calls the rule of `module` for the follower's class; 0 when the module has no rule for it.
int ApplyModule(const ConjugationModule& module, HGMaContext* ctx, HGMaResultList* results, HGMaResult* work,
                HGMorphRec* left, HGMorphRec* f, int depth, bool* called) {
  const ConjugationRule* rule = nullptr;
  switch (HGMrecGetPos(f)) {
    case kPosAuxiliary:
      rule = module.auxiliary;
      break;
    case kPosEnding:
      rule = module.ending;
      break;
    case kPosPrefinal:
      rule = module.prefinal;
      break;
    case kPosNominalEnding:
      if (!module.nominaliser) return 0;
      *called = true;
      return ApplyRule(*module.nominaliser, ctx, results, work, left, f, depth);
  }
  if (!rule) return 0;
  *called = true;
  return ApplyRule(*rule, ctx, results, work, left, f, depth);
}

// The head of a conjugation module: every reading of slot 0 to the module's rule of its class. Returns 1 when
// the walk was done and the last rule called returned non-zero (or `always`), 0 when there is no slot 0.
int ConjugationHead(const ConjugationModule& module, HGMaContext* ctx, HGMaResultList* results, HGMaResult* work,
                    HGMorphRec* stem, bool always) {
  if (!ctx || !results || !work || !stem) return 0;
  int last = 1;
  const int walked = HGCheckForEachReading(work, 0, [&](HGMorphRec* f) {
    bool called = false;
    const int value = ApplyModule(module, ctx, results, work, stem, f, 0, &called);
    if (called) last = value;
    return true;
  });
  return walked && (always || last) ? 1 : 0;
}

}  // namespace

// ---- Verbs and adjectives ----

int HGXVerbAsf(HGMaContext*, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
               int depth) {
  if (!results || !work || !left || !follower) return 0;
  if (!Last(work, depth) || HGMrecGetAdvSuffixType(follower) != kAdvSuffixSeure) return 0;
  if (!HGMrecTestContentFlag(left, kTakesSeureopda | kTakesDaeda)) return 0;
  return HGMaResultListAccept(results, work);
}

int HGXVerbCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  if (!ctx || !results || !work || !stem) return 0;
  const bool derived = HGMrecPredHasContentFlag(stem);
  const ConjugationModule* module = ModuleOf(stem);
  const bool other = HGMrecGetIrregularClass(stem) == kIrregularOther;
  int last = 1;
  const int walked = HGCheckForEachReading(work, 0, [&](HGMorphRec* f) {
    const int pos = HGMrecGetPos(f);
    switch (pos) {
      case kPosEnding:
        // A bound root (깨끗, 반짝) takes an ending only as the contracted 하다 form that ends the word.
        if (derived) {
          if (HGCheckSlotCount(work) == 1 && HGXNomHadaForm(stem, f)) HGMaResultListAccept(results, work);
          break;
        }
        [[fallthrough]];
      case kPosAuxiliary:
      case kPosPrefinal:
      case kPosNominalEnding:
        if (!derived && module) {
          bool called = false;
          const int value = ApplyModule(*module, ctx, results, work, stem, f, 0, &called);
          if (called && !other) last = value;
        }
        break;
      case kPosPredicateSuffix: {
        const int flag = FlagForAffix(HGMrecGetPredSuffixType(f));
        if (flag && HGMrecTestContentFlag(stem, flag)) HGXVsfNext(ctx, results, work, f, 1);
        break;
      }
      case kPosAdverbialSuffix:
        HGXVerbAsf(ctx, results, work, stem, f, 0);
        break;
    }
    return true;
  });
  return walked && last ? 1 : 0;
}

// ---- The conjugation heads ----

int HGXNonCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kRegularModule, ctx, results, work, stem, false);
}
int HGXTCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kDigeutModule, ctx, results, work, stem, true);
}
int HGXRCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kRieulModule, ctx, results, work, stem, false);
}
int HGXPCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kBieupModule, ctx, results, work, stem, false);
}
int HGXSCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kSiotModule, ctx, results, work, stem, true);
}
int HGXHCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kHieutModule, ctx, results, work, stem, false);
}
int HGXRyeCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kReoModule, ctx, results, work, stem, false);
}
int HGXRyCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kReuModule, ctx, results, work, stem, false);
}
int HGXKyerCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kGeoraModule, ctx, results, work, stem, false);
}
int HGXNyerCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kNeoraModule, ctx, results, work, stem, false);
}
int HGXUCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kUModule, ctx, results, work, stem, false);
}
int HGXIyeCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kYeoModule, ctx, results, work, stem, false);
}
int HGXYCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kEuModule, ctx, results, work, stem, false);
}
int HGXICheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  return ConjugationHead(kIModule, ctx, results, work, stem, false);
}

int HGXEtcCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  if (!ctx || !results || !work || !stem) return 0;
  const ConjugationModule* module = ModuleOf(stem);
  if (!module) return 0;
  return HGCheckForEachReading(work, 0, [&](HGMorphRec* f) {
    // An adjective takes no auxiliary in 주 (예뻐주다 is not a word).
    if (HGMrecGetPos(f) == kPosAuxiliary && HGMrecGetPos(stem) == kPosAdjective &&
        StartsWith(HGMrecString(f), "주"_jaso))
      return true;
    bool called = false;
    ApplyModule(*module, ctx, results, work, stem, f, 0, &called);
    return true;
  });
}

// ---- Existentials ----

int HGXExistNme(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
                int depth) {
  if (!ArgsOk(ctx, results, work, left, follower) || depth < 0) return 0;
  const int t = HGMrecGetNomEndingType(follower);
  const bool through =
      t == kNominalEum || t == kNominalGi || (t == kNominalMieum && HGMrecGetExistB11(left) == kExistHonorific);
  if (through) HGXNmeNext(ctx, results, work, follower, depth + 1);
  return 1;
}

int HGXExistCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  if (!ctx || !results || !work || !stem) return 0;
  const int type = HGMrecGetExistB11(stem);
  return HGCheckForEachReading(work, 0, [&](HGMorphRec* f) {
    switch (HGMrecGetPos(f)) {
      case kPosAuxiliary:
        if (type == kExistIss) ApplyRule(HGXExistAux32, ctx, results, work, stem, f, 0);
        if (type == kExistEops) ApplyRule(HGXExistAux64, ctx, results, work, stem, f, 0);
        if (type == kExistHonorific) ApplyRule(HGXExistAux96, ctx, results, work, stem, f, 0);
        break;
      case kPosEnding:
        if (HGXFunAttachable(stem, stem, f) || ConfusablePass(ctx, work, f)) HGXTreNext(ctx, results, work, f, 1);
        break;
      case kPosPrefinal:
        if ((type == kExistIss || type == kExistEops) && HGXFunAttachable(stem, stem, f))
          HGXPteNext(ctx, results, work, f, 1);
        if (type == kExistHonorific) ApplyRule(HGXExistPte96, ctx, results, work, stem, f, 0);
        break;
      case kPosNominalEnding:
        HGXExistNme(ctx, results, work, stem, f, 0);
        break;
      case kPosPredicateSuffix: {
        const int flag = FlagForAffix(HGMrecGetPredSuffixType(f));
        if (flag && HGMrecTestContentFlag(stem, flag)) HGXVsfNext(ctx, results, work, f, 1);
        break;
      }
    }
    return true;
  });
}

// ---- Behind an auxiliary predicate ----

int HGXAuxNme(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower) || depth < 0) return 0;
  switch (HGMrecGetAuxType(left)) {
    case kAuxRegular:
    case kAuxHa:
    case kAuxSwallowsA:
    case kAuxSwallowsAe:
    case kAuxOU:
    case kAuxIss:
      return ApplyRule(kAuxNmeBySound, ctx, results, work, left, follower, depth);
    case kAuxRieulBase:
      return ApplyRule(kAuxNmeRieulBase, ctx, results, work, left, follower, depth);
  }
  return 1;
}

namespace {

// The ending and pre-final rules behind an auxiliary of the given type; null for a type that takes neither.
const ConjugationRule* AuxiliaryRule(int auxType, int followerPos) {
  const bool ending = followerPos == kPosEnding;
  switch (auxType) {
    case kAuxRegular:
      return ending ? &HGXAuxTre0 : &HGXAuxPte0;
    case kAuxHa:
      return ending ? &HGXAuxTre16 : &HGXAuxPte16;
    case kAuxHae:
      return ending ? &HGXAuxTre32 : &HGXAuxPte32;
    case kAuxIVariant:
      return ending ? &HGXAuxTre48 : &HGXAuxPte48;
    case kAuxRieulVariant:
      return ending ? &HGXAuxTre64 : &HGXAuxPte64;
    case kAuxSwallowsA:
      return ending ? &HGXEtcTre4 : &HGXEtcPte4;
    case kAuxSwallowsAe:
      return ending ? &HGXEtcTre6 : &HGXEtcPte6;
    case kAuxOU:
      return ending ? &HGXEtcTre8 : &HGXEtcPte8;
    case kAuxIss:
      return ending ? &HGXAuxTre128 : &HGXAuxPte128;
    case kAuxRieulBase:
      return ending ? &HGXAuxTre160 : &HGXAuxPte160;
  }
  return nullptr;
}

}  // namespace

int HGXAuxNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth) {
  if (!ctx || !results || !work || !left || depth < 0) return 0;
  if (Option(ctx, MAOPT_NO_AUX)) return 0;
  const int n = HGCheckSlotCount(work);
  if (depth > n) return 1;
  const int type = HGMrecGetAuxType(left);
  if (depth == n) {
    // 좋아해, 먹어가, 먹어내, 다오: the auxiliaries that stand as a whole word form.
    if (type == kAuxHae || type == kAuxSwallowsA || type == kAuxSwallowsAe || type == kAuxClosed)
      return HGMaResultListAccept(results, work);
    return 1;
  }
  return HGCheckForEachReading(work, depth, [&](HGMorphRec* f) {
    const int pos = HGMrecGetPos(f);
    if (pos == kPosEnding || pos == kPosPrefinal) {
      if (const ConjugationRule* rule = AuxiliaryRule(type, pos)) ApplyRule(*rule, ctx, results, work, left, f, depth);
    } else if (pos == kPosNominalEnding) {
      HGXAuxNme(ctx, results, work, left, f, depth);
    }
    return true;
  });
}

// ---- Behind endings, pre-final endings and nominalising endings ----

int HGXTreNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth) {
  if (!ctx || !results || !work || !left) return 0;
  if (depth == HGCheckSlotCount(work)) return HGMaResultListAccept(results, work);
  // Only an ending that may take the copula goes on: 먹어서였다.
  if (!HGMrecTestEndingB9Type(left, kEndingTakesCopula)) return 0;
  return HGCheckForEachReading(work, depth, [&](HGMorphRec* f) {
    switch (HGMrecGetPos(f)) {
      case kPosPredicateSuffix:
        if (HGMrecGetPredSuffixType(f) == kSuffixIda) HGXVsfNext(ctx, results, work, f, depth + 1);
        break;
      case kPosPrefinal:
        if (HGMrecGetHarmony(f) == kHarmonyYeo) HGXPteNext(ctx, results, work, f, depth + 1);
        break;
    }
    return true;
  });
}

int HGXPteTre(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower) || depth < 0) return 0;
  if (!Last(work, depth)) return 0;
  const int kind = HGMrecGetPrefinalFlags(left);
  switch (kind) {
    case kPrefinalHonorific:
    case kPrefinalPast:
    case kPrefinalFuture:
      if (!HGXFunAttachable(LastStem(work), left, follower)) {
        // 먹었냐 for 먹었느냐: let it through marked, for the checker's proposal.
        const bool confusable = kind != kPrefinalHonorific && Option(ctx, MAOPT_FLAG_CONFUSABLE) &&
                                HGMrecTestEndingB9Type(follower, kEndingWantsNeu);
        if (!confusable || HGMaNodeListSetFlag(&work->suffixes, kPathEndingWantsNeu, 1) != 1) return 1;
      }
      break;
    case kPrefinalSiot:
      // ㅅ_ takes only the ㅕ forms: 셔서, 셨다.
      if (HGMrecGetAltKind(follower) != kAltHarmony || HGMrecGetHarmony(follower) != kHarmonyYeo ||
          !StartsWithByte(HGMrecString(follower), kVowelYeo))
        return 1;
      break;
    default:
      return 1;
  }
  if (kind == kPrefinalPast || kind == kPrefinalFuture) return HGMaResultListAccept(results, work);
  const int exception = NominalStemException(work);
  if (exception < 0) return 0;
  // After a noun with 시 only the endings that allow it: 어머니시다, not 어머니신다.
  if (exception == 1 && !HGMrecIsEndingB9Bit7(follower)) return 1;
  return HGMaResultListAccept(results, work);
}

int HGXPteNme(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower) || depth < 0) return 0;
  const int kind = HGMrecGetPrefinalFlags(left);
  bool through = false;
  bool unlessNominal = false;
  switch (HGMrecGetNomEndingType(follower)) {
    case kNominalMieum:
      through = unlessNominal = kind == kPrefinalHonorific;
      break;
    case kNominalEum:
      through = kind == kPrefinalPast || kind == kPrefinalFuture;
      break;
    case kNominalGi:
      through = kind == kPrefinalPast || kind == kPrefinalHonorific;
      unlessNominal = kind == kPrefinalHonorific;
      break;
  }
  if (!through) return 1;
  if (unlessNominal) {
    const int exception = NominalStemException(work);
    if (exception < 0) return 0;
    if (exception == 1) return 1;
  }
  HGXNmeNext(ctx, results, work, follower, depth + 1);
  return 1;
}

int HGXPteNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth) {
  if (!ctx || !results || !work || !left || depth < 0) return 0;
  // No word ends in a pre-final ending.
  if (depth == HGCheckSlotCount(work)) return 1;
  static constexpr HGXFollowerRow kFollowers[] = {
      {kPosEnding, HGXPteTre},
      {kPosNominalEnding, HGXPteNme},
  };
  return HGXForEachFollower(kFollowers, ctx, results, work, left, depth);
}

int HGXNmeNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth) {
  if (!ctx || !results || !work || !left || depth < 0) return 0;
  if (depth == HGCheckSlotCount(work)) return HGMaResultListAccept(results, work);
  bool failed = false;
  const int walked = HGCheckForEachReading(work, depth, [&](HGMorphRec* f) {
    switch (HGMrecGetPos(f)) {
      case kPosPredicateSuffix:
        if (HGMrecGetPredSuffixType(f) == kSuffixIda) HGXVsfNext(ctx, results, work, f, depth + 1);
        break;
      case kPosParticle:
        if (Last(work, depth) && HGXFunFinalAgree(left, f) && !HGMaResultListAccept(results, work)) {
          failed = true;
          return false;
        }
        break;
    }
    return true;
  });
  return walked && !failed ? 1 : 0;
}

// ---- Behind a predicate-forming affix ----

int HGXVsfNme(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower) || depth < 0) return 0;
  switch (HGMrecGetPredSuffixType(left)) {
    case kSuffixSeureopda:
    case kSuffixDapda:
      return ApplyRule(HGXPNme, ctx, results, work, left, follower, depth);
    case kSuffixHada:
    case kSuffixDoeda:
    case kSuffixIda:
    case kSuffixSikida:
    case kSuffixDaeda:
    case kSuffixGeorida:
    case kSuffixItda:
    case kSuffixEopda:
    case kSuffixDanghada:
    case kSuffixManhada:
    case kSuffixBatda:
      return ApplyRule(kVsfNmeBySound, ctx, results, work, left, follower, depth);
  }
  return 1;
}

namespace {

// The rules behind an affix that conjugates like a class of its own or of a stem class; null for 이다, 있다,
// 없다 (tested directly) and for an unknown type.
const ConjugationModule* AffixModule(int type) {
  static constexpr ConjugationModule kHada{&HGXVsfHaTre, &HGXVsfHaPte, &HGXVsfHaAux, nullptr};
  static constexpr ConjugationModule kDoeda{&HGXVsfDoeTre, &HGXVsfDoePte, &HGXVsfDoeAux, nullptr};
  static constexpr ConjugationModule kLikeBieup{&HGXPTre, &HGXPPte, &HGXPAux, nullptr};
  static constexpr ConjugationModule kLikeI{&HGXITre, &HGXIPte, &HGXIAux, nullptr};
  static constexpr ConjugationModule kLikeSwallowsAe{&HGXEtcTre6, &HGXEtcPte6, &HGXEtcAux6, nullptr};
  static constexpr ConjugationModule kLikeRegular{&HGXNonTre, &HGXNonPte, &HGXNonAux, nullptr};
  switch (type) {
    case kSuffixHada:
    case kSuffixDanghada:
    case kSuffixManhada:
      return &kHada;
    case kSuffixDoeda:
      return &kDoeda;
    case kSuffixSeureopda:
    case kSuffixDapda:
      return &kLikeBieup;
    case kSuffixSikida:
    case kSuffixGeorida:
      return &kLikeI;
    case kSuffixDaeda:
      return &kLikeSwallowsAe;
    case kSuffixBatda:
      return &kLikeRegular;
  }
  return nullptr;
}

}  // namespace

int HGXVsfNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth) {
  if (!ctx || !results || !work || !left || depth < 0) return 0;
  const int type = HGMrecGetPredSuffixType(left);
  if (depth == HGCheckSlotCount(work)) {
    // 반짝대 stands alone; of the 하 affixes only the variant does (공부해), never 되다, 이다 or 스럽다.
    const bool ends =
        type == kSuffixDaeda ||
        ((type == kSuffixHada || type == kSuffixDanghada || type == kSuffixManhada) && HGMrecIsVariantStem(left));
    return ends ? HGMaResultListAccept(results, work) : 1;
  }
  const ConjugationModule* module = AffixModule(type);
  HGMorphRec* stem = LastStem(work);
  bool flagFailed = false;
  const int walked = HGCheckForEachReading(work, depth, [&](HGMorphRec* f) {
    const int pos = HGMrecGetPos(f);
    if (pos == kPosNominalEnding) {
      HGXVsfNme(ctx, results, work, left, f, depth);
      return true;
    }
    if (pos != kPosEnding && pos != kPosPrefinal && pos != kPosAuxiliary) return true;
    if (module) {
      bool called = false;
      ApplyModule(*module, ctx, results, work, left, f, depth, &called);
      return true;
    }
    const bool attach = pos != kPosAuxiliary && HGXFunAttachable(stem, left, f);
    switch (type) {
      case kSuffixIda:
        if (pos == kPosAuxiliary) {
          ApplyRule(HGXIAux, ctx, results, work, left, f, depth);
        } else if (attach) {
          (pos == kPosEnding ? HGXTreNext : HGXPteNext)(ctx, results, work, f, depth + 1);
        } else if (pos == kPosPrefinal && Option(ctx, MAOPT_FLAG_CONFUSABLE) && HGMrecGetHarmony(f) == kHarmonyYeo) {
          // 책이였다 for 책이었다: let it through marked, for the checker's proposal.
          if (HGMaNodeListSetFlag(&work->stems, kPathPrefinalWantsEo, 1) == 1)
            HGXPteNext(ctx, results, work, f, depth + 1);
          else
            flagFailed = true;
        }
        break;
      case kSuffixItda:
      case kSuffixEopda:
        if (pos == kPosAuxiliary) {
          ApplyRule(type == kSuffixItda ? HGXExistAux32 : HGXExistAux64, ctx, results, work, left, f, depth);
        } else if (pos == kPosEnding) {
          if (attach || ConfusablePass(ctx, work, f)) HGXTreNext(ctx, results, work, f, depth + 1);
        } else if (attach) {
          HGXPteNext(ctx, results, work, f, depth + 1);
        }
        break;
    }
    return true;
  });
  return walked && !flagFailed ? 1 : 0;
}
