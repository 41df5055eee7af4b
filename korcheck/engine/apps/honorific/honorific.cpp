/*
 * Builds the honorific form of an analysed word by choosing a conjugation rule for its stem and
 * letting the rule functions write the new word. Dispatch first refuses words that cannot take the
 * marker, then sends a plain stem to RunModule and a stem with a predicate-forming suffix to
 * RunDerived, which joins the two into one temporary stem. All text goes through one FormWriter
 * whose first failure sticks, so the steps may append freely and test ok() at the end.
 * HGPhrSpcNoun is a separate path for a single noun and uses no rule.
 */
#include "apps/honorific/honorific.h"

#include <cstring>
#include <memory>

#include "analysis/allomorph.h"
#include "analysis/grammar/values.h"
#include "apps/honorific/form_writer.h"
#include "apps/honorific/honorific_rules.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/features.h"

namespace honorific {
namespace {

// Every suffix type is a multiple of 16 from 하다 to 받다.
bool IsPredicateSuffixType(int type) {
  return type >= kSuffixHada && type <= kSuffixBatda && type % kSuffixHada == 0;
}

bool TextIs(const HGMorphRec* rec, const HGByte* text) {
  return rec && HGMrecString(rec) && HGStrCmp(HGMrecString(rec), text) == 0;
}

// A derived predicate: the stem and its predicate-forming suffix become one stem that conjugates like the
// class whose rules fit the suffix.
struct DerivedRow {
  // Unused places are 0, which DerivedRowFor skips, so type 0 matches no row.
  int types[3];
  const Rule* rules;
  // Used instead of the rule's own prefix when a nominal ending follows.
  Prefix nominalPrefix;
  bool endingMayRepeat;  // 하다: the endings after the first are walked and kept
};

constexpr DerivedRow HGPhrVsf16{{kSuffixHada, kSuffixDanghada, kSuffixManhada}, &HGPhrIye, Prefix::kSi, true};
constexpr DerivedRow HGPhrVsf32{{kSuffixDoeda, 0, 0}, &HGPhrEtc12, Prefix::kSi, false};
constexpr DerivedRow HGPhrVsf48{{kSuffixSeureopda, kSuffixDapda, 0}, &HGPhrP, Prefix::kSi, false};
constexpr DerivedRow HGPhrVsf96{{kSuffixSikida, kSuffixGeorida, 0}, &HGPhrI, Prefix::kSi, false};
constexpr DerivedRow HGPhrVsf112{{kSuffixDaeda, 0, 0}, &HGPhrEtc4, Prefix::kSi, false};
constexpr DerivedRow HGPhrVsf208{{kSuffixBatda, 0, 0}, &HGPhrNon, Prefix::kEuSi, false};
constexpr const DerivedRow* kDerivedRows[] = {&HGPhrVsf16, &HGPhrVsf32,  &HGPhrVsf48,
                                              &HGPhrVsf96, &HGPhrVsf112, &HGPhrVsf208};

const DerivedRow* DerivedRowFor(int type) {
  // 이다, 답다 (outside 스럽다's module), 있다 and 없다 have no honorific rules of their own.
  if (type == kSuffixDapda || type == kSuffixIda || type == kSuffixItda || type == kSuffixEopda) return nullptr;
  for (const DerivedRow* row : kDerivedRows)
    for (int t : row->types)
      if (t != 0 && t == type) return row;
  return nullptr;
}

// Writes nothing for the suffix node itself, because `combined` already holds its text; output
// starts at the first ending.
bool RunDerivedModule(const DerivedRow& row, HGMaResult* analysis, const HGMorphRec* combined, HGMaContext* ctx,
                      FormWriter& out) {
  const HGMaNode* node = analysis->suffixes.head;
  if (!node) return false;
  if (row.endingMayRepeat && analysis->suffixes.count == 1 && HGMrecGetPos(node->record) == kPosPredicateSuffix)
    return false;
  bool suffixSeen = false;
  for (; node; node = node->next) {
    const HGMorphRec* rec = node->record;
    if (!rec) return false;
    switch (HGMrecGetPos(rec)) {
      case kPosPredicateSuffix:
        // A second predicate-forming suffix, or one with nothing behind it, leaves no ending to
        // carry the marker.
        if (suffixSeen || !node->next) return false;
        suffixSeen = true;
        continue;
      case kPosEnding:
        if (!EndingRule(*row.rules, ctx, rec, combined, out)) return false;
        // The other rows keep whatever follows the ending without checking its kind; only the 하다
        // row looks at each later suffix.
        if (!row.endingMayRepeat) return AppendRest(*row.rules, node->next, nullptr, out);
        // Later endings, pre-final and nominal endings (공부해서였다) are kept as they stand; anything else after
        // the ending has no honorific form.
        for (const HGMaNode* later = node->next; later; later = later->next) {
          const int pos = later->record ? HGMrecGetPos(later->record) : 0;
          if (pos != kPosEnding && pos != kPosPrefinal && pos != kPosNominalEnding) return false;
          out.Append(HGMrecString(later->record));
        }
        return out.ok();
      case kPosPrefinal:
        return PrefinalRule(*row.rules, ctx, rec, combined, out) && AppendRest(*row.rules, node->next, rec, out);
      case kPosNominalEnding:
        return NominalRule(*row.rules, ctx, rec, combined, out, &row.nominalPrefix) &&
               AppendRest(*row.rules, node->next, nullptr, out);
      default:
        return false;
    }
  }
  return false;
}

// The release function takes the address of the pointer, hence the local parameter's address.
struct RecFree {
  void operator()(HGMorphRec* rec) const { HGMrecFree(&rec); }
};
struct MemFree {
  void operator()(HGByte* p) const { HGMemFree(p); }
};

// Makes one stem out of two records: 공부 and 하 become 공부하. The suffix record is cloned, not the
// stem's, because the suffix decides how the word conjugates, and only the clone's text is
// replaced so that the analysis stays as it was.
bool RunDerived(HGMaResult* analysis, const HGMorphRec* suffix, HGMaContext* ctx, FormWriter& out) {
  if (!analysis || !suffix || !ctx || analysis->stems.count != 1 || !analysis->stems.head) return false;
  const std::unique_ptr<HGByte, MemFree> stemText(HGStrDup(HGMrecString(analysis->stems.head->record)));
  const std::unique_ptr<HGByte, MemFree> suffixText(HGStrDup(HGMrecString(suffix)));
  if (!stemText || !suffixText) return false;
  const std::unique_ptr<HGByte, MemFree> joined(HGStrJoinNew(stemText.get(), suffixText.get()));
  if (!joined || HGStrLen(joined.get()) <= 2) return false;
  const std::unique_ptr<HGMorphRec, RecFree> combined(HGMrecClone(suffix));
  if (!combined || !HGMrecSetString(combined.get(), joined.get())) return false;
  // Dispatch accepts a predicate-forming suffix anywhere in the list but passes the first suffix
  // record. If that one is of another kind, the type is 0, no row is found and the word is
  // refused.
  const int type = HGMrecGetPos(combined.get()) == kPosPredicateSuffix ? HGMrecGetPredSuffixType(combined.get()) : 0;
  const DerivedRow* row = DerivedRowFor(type);
  return row && RunDerivedModule(*row, analysis, combined.get(), ctx, out);
}

// The tests run from the whole analysis to the stem to each suffix, and nothing is written until a
// rule has been chosen. Any refusal is a plain false.
bool Dispatch(HGMaResult* analysis, HGMaContext* ctx, FormWriter& out) {
  if (HGMaResultHasNonStandard(analysis) || HGMaResultMarkedList(analysis)) return false;
  if (analysis->stems.count != 1 || !analysis->stems.head) return false;
  const HGMorphRec* stem = analysis->stems.head->record;
  if (!stem || HGMrecGetB15Hi(stem) == kHonorificStem) return false;

  int derivedType = 0;
  for (const HGMaNode* node = analysis->suffixes.head; node; node = node->next) {
    const HGMorphRec* rec = node->record;
    if (!rec) return false;
    switch (HGMrecGetPos(rec)) {
      case kPosAuxiliary:
      case kPosAdverbialSuffix:
        return false;
      case kPosPrefinal:
        if (HGMrecHasEndingB14Low(rec)) return false;  // the marker is already there
        break;
      case kPosPredicateSuffix:
        // A nonzero type afterwards means a derived predicate, so the stem's own part of speech is
        // no longer looked at.
        derivedType = HGMrecGetPredSuffixType(rec);
        if (!IsPredicateSuffixType(derivedType)) return false;
        break;
      default:
        break;
    }
  }
  if (derivedType != 0) {
    // Narrower than kDerivedRows: a type with a row but not named here, such as kSuffixGeorida,
    // has no honorific form.
    const bool handled = derivedType == kSuffixHada || derivedType == kSuffixDoeda || derivedType == kSuffixSeureopda ||
                         derivedType == kSuffixSikida || derivedType == kSuffixBatda;
    return handled && RunDerived(analysis, analysis->suffixes.head->record, ctx, out);
  }
  // A bare stem has no ending to join the marker to.
  if (analysis->suffixes.count < 1) return false;

  switch (HGMrecGetPos(stem)) {
    case kPosVerb:
    case kPosAdjective: {
      const Rule* rule = RuleForStem(stem);
      if (!rule) return false;
      // 먹 takes another verb: 드시다.
      if (rule == &HGPhrNon && TextIs(stem, "먹"_jaso)) rule = &HGPhrSpcVerb;
      return RunModule(*rule, analysis, stem, ctx, out);
    }
    case kPosExistential:
      switch (HGMrecGetExistB11(stem)) {
        case hg_grammar::kExistIss:
          return RunModule(HGPhrExt, analysis, stem, ctx, out);
        case hg_grammar::kExistEops:
          return RunModule(HGPhrExt64, analysis, stem, ctx, out);
        default:
          return false;
      }
    default:
      return false;
  }
}

}  // namespace
}  // namespace honorific

// The writer is built before the context test, so a null `ctx` also leaves an empty string in the
// buffer.
int HGPhrHonorific(HGMaResult* analysis, HGMaContext* ctx, HGByte* out, int outSize) {
  if (!analysis || !out || outSize < 1) return 0;
  honorific::FormWriter writer(out, outSize);
  if (!ctx) return 0;
  // The second test catches an overflow that a step did not report itself.
  const bool done = honorific::Dispatch(analysis, ctx, writer) && writer.ok();
  if (!done) out[0] = 0;
  return done ? 1 : 0;
}

int HGPhrSpcNoun(HGMaResult* analysis, const HGMorphRec* noun, HGMaContext* ctx, HGByte* out, int outSize) {
  if (!analysis || !noun || !ctx || !out || outSize < 1) return 0;
  honorific::FormWriter writer(out, outSize);
  if (!honorific::TextIs(noun, "밥"_jaso)) return 0;
  const HGMaNodeList& suffixes = analysis->suffixes;
  if (analysis->stems.count != 1 || suffixes.count < 1 || !suffixes.head || !suffixes.head->record) return 0;
  if (HGMaResultHasNonStandard(analysis) || HGMaResultMarkedList(analysis)) return 0;
  const HGMorphRec* first = suffixes.head->record;
  writer.Append("진지"_jaso);
  switch (HGMrecGetPos(first)) {
    case kPosParticle: {
      // Just one particle is handled; a chain of particles is refused.
      if (suffixes.count != 1) return 0;
      // 진지 ends in a vowel: a particle written for a consonant (을, 이, 과, 으로) takes its other shape.
      const int wanted = HGMrecGetFinalClass(first);
      // 밥 ends in a consonant, 진지 in a vowel: 밥을 therefore needs the vowel shape of 을 and becomes
      // 진지를. A particle that fits any final is copied, and one marked for another final is
      // refused.
      if (wanted == kFinalConsonant) {
        const HGMorphRec* variant = HGMaParticleVariant(ctx, kFinalVowel, first);
        if (!variant) return 0;
        writer.Append(HGMrecString(variant));
      } else if (wanted == kFinalAny) {
        writer.Append(HGMrecString(first));
      } else {
        return 0;
      }
      break;
    }
    case kPosNominalSuffix: {
      // Exactly two suffixes are expected here, and both are copied unchanged.
      if (suffixes.count != 2 || !suffixes.head->next->record) return 0;
      writer.Append(HGMrecString(first));
      writer.Append(HGMrecString(suffixes.head->next->record));
      break;
    }
    default:
      return 0;
  }
  // An overflow in any of the appends above shows up here, since the writer ignores later text
  // once it has failed.
  if (!writer.ok()) {
    out[0] = 0;
    return 0;
  }
  return 1;
}
