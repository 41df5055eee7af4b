// Base forms of predicates: the unalternated stem followed by 다, rebuilt byte by byte from the stem that the
// analyser returned.
#include <cstring>
#include <initializer_list>
#include <string>

#include "analysis/grammar/values.h"
#include "apps/extract/term_building.h"
#include "apps/extract/word_terms.h"
#include "apps/honorific/hieut_stem.h"
#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "dic/features.h"

namespace {

using namespace hg_jamo;
using Bytes = std::basic_string<HGByte>;

constexpr HGByte kIDa[] = {0xBD, 0x85, 0xA3, 0};  // ㅣ다 after a variant stem

// Longer stems get no base form; the auxiliary is held to the same limit before it is rebuilt.
constexpr std::size_t kMaxStemBytes = 250;

using Add = std::initializer_list<HGByte>;

// Drops the last `drop` bytes, then appends the jamo of `add` and 다. A text shorter than what it drops gives no
// base form.
bool Apply(Bytes& text, std::size_t drop, Add add = {}) {
  // The sizes are unsigned: without this test a one-byte text with a drop of 2 would wrap around
  // and erase() would throw. The text is still unchanged when false is returned.
  if (text.size() < drop) return false;
  text.erase(text.size() - drop);
  text.append(add.begin(), add.end());
  text += "다"_jaso.data();
  return true;
}

// A record without a string and one with an empty string both come out empty, so callers need only
// one test.
Bytes TextOf(const HGMorphRec* rec) {
  const HGByte* s = HGMrecString(rec);
  return s ? Bytes(s) : Bytes();
}

// The base form of a verb or adjective stem; false when it has none.
bool RebuildStem(HGPtContext* ctx, const HGMorphRec* stem, Bytes& text) {
  // On entry `text` is the stem as analysed, on success its base form. The class kIrregularOther
  // is settled by its own kind first; its other kinds have no base form, while an unlisted class
  // further down still gets a plain 다.
  const int cls = HGMrecGetIrregularClass(stem);
  if (cls == kIrregularOther) {
    const int kind = HGMrecGetOtherIrregularKind(stem);
    const bool variant = HGMrecIsVariantStem(stem);
    switch (kind) {
      case kOtherCopulaLike:
      case kOtherSwallowsA:
      case kOtherSwallowsAe:
      case kOtherOU:
        return Apply(text, 0);
      case kOtherNoh:
        return variant ? Apply(text, 0, {kFinalHieutByte}) : Apply(text, 0);
      case kOtherOe:
        return variant ? Apply(text, 0, {kVowelI}) : Apply(text, 0);
      default:
        return false;
    }
  }
  // A stem that is not a variant already has its dictionary shape, whatever its irregular class,
  // so 다 is enough. The rules below undo a sound change and would spoil such a stem.
  if (!HGMrecIsVariantStem(stem)) return Apply(text, 0);
  switch (cls) {
    // One jamo is one byte, so the drop counts jamo: 걸 loses its final ㄹ and gains ㄷ, which gives
    // 걷다.
    case kIrregularDigeut:
      return Apply(text, 1, {kFinalDigeutByte});
    case kIrregularRieul:
      return Apply(text, 0, {kFinalRieulByte});
    // The two dropped bytes are the syllable 우: 고마우 becomes 고마, then 고맙다.
    case kIrregularBieup:
      return Apply(text, 2, {kFinalBieupByte});
    case kIrregularSiot:
      return Apply(text, 0, {kFinalSiotByte});
    case kIrregularHieut:
      switch (HGMrecGetHieutVariant(stem)) {
        case kHieutVariantPlain:
          return Apply(text, 0, {kFinalHieutByte});
        // In the fused form the stem's last vowel has merged with the ending, so both the vowel
        // and the final ㅎ must be put back. The harmony tells which vowel it was.
        case kHieutVariantFused:
          switch (HGMrecGetHieutHarmony(stem)) {
            case honorific::kHieutEo:
              return Apply(text, 0, {kVowelEo, kFinalHieutByte});
            case honorific::kHieutYa:
              return Apply(text, 0, {kVowelYa, kFinalHieutByte});
            case honorific::kHieutYeo:
              return Apply(text, 0, {kVowelYeo, kFinalHieutByte});
            case honorific::kHieutOpen:
              // The harmony leaves ㅏ and ㅓ open (파래, 그래): the main dictionary holds the adjective.
              switch (honorific::HieutStemVowel(&ctx->analyser, text.c_str())) {
                case honorific::kHieutStemA:
                  return Apply(text, 0, {kVowelA, kFinalHieutByte});
                case honorific::kHieutStemEo:
                  return Apply(text, 0, {kVowelEo, kFinalHieutByte});
                default:
                  return false;
              }
            default:
              return false;
          }
        default:
          return false;
      }
    // Only the last byte goes, and nothing but 다 replaces it.
    case kIrregularReo:
      return Apply(text, 1);
    // 흘ㄹ loses its final ㄹ and the initial ㄹ after it, which leaves 흐; adding 르 gives 흐르다.
    case kIrregularReu:
      return Apply(text, 2, {kInitialRieul, kVowelEu});
    case kIrregularU:
      return Apply(text, 0, {kVowelU});
    // 해 loses ㅐ and gets ㅏ back, which gives 하다.
    case kIrregularYeo:
      return Apply(text, 1, {kVowelA});
    case kIrregularEu:
      return Apply(text, 0, {kVowelEu});
    // The stem arrives without the vowel that merged into the ending: 가ㅈ from 가져 gets ㅣ and
    // becomes 가지다.
    case kIrregularI:
      return Apply(text, 0, {kVowelI});
    default:
      return Apply(text, 0);
  }
}

// The base form of an auxiliary predicate by its type.
bool RebuildAuxiliary(const HGMorphRec* aux, Bytes& text) {
  // Works like RebuildStem, but the auxiliary type alone selects the rule; an unlisted type has no
  // base form.
  switch (HGMrecGetAuxType(aux)) {
    case kAuxRegular:
    case kAuxHa:
    case kAuxSwallowsA:
    case kAuxSwallowsAe:
    case kAuxOU:
    case kAuxIss:
    case kAuxRieulBase:
      return Apply(text, 0);
    case kAuxHae:
      return Apply(text, 1, {kVowelA});
    case kAuxIVariant:
      return Apply(text, 0, {kVowelI});
    case kAuxRieulVariant:
      return Apply(text, 0, {kFinalRieulByte});
    case kAuxClosed: {
      // back() needs a text that is not empty; HGPtAddPredicateTerms tests for that before it
      // calls here.
      const HGByte last = text.back();
      if (last == kVowelO) {
        if (text.size() < 2) return false;
        const HGByte before = text[text.size() - 2];
        if (before == kInitialGiyeok) return Apply(text, 2);  // 고 -> 다
        // 다오 loses 오 and gets a final ㄹ, which gives 달다.
        if (before == kInitialIeung) return Apply(text, 2, {kFinalRieulByte});
        return true;
      }
      if (last == kVowelAe) return Apply(text, 1, {kVowelA});
      // Three bytes are a whole closed syllable: initial, vowel and final ㄴ. Apply refuses a text
      // shorter than that.
      if (last == kFinalNieunByte) return Apply(text, 3);
      return false;
    }
    default:
      return false;
  }
}

// Makes a term from finished jaso text and labels it as an analysed single word. The local term is
// freed after HGPtAddTerm, so true says only that the term could be made, not that the list grew.
// Position and length keep their unset values.
bool AddTextTerm(HGPtContext* ctx, HGPtTermList* list, const HGMaResult* analysis, const Bytes& text, int pos,
                 int subcode) {
  HGPtTerm* term = HGPtTermFromJaso(text.c_str());
  if (!term) return false;
  term->info.pos = static_cast<uint8_t>(pos);
  term->info.subcode = static_cast<uint8_t>(subcode);
  term->info.type = kPtTypeAnalysed;
  term->info.subtype = kPtSingleWord;
  term->analysis = analysis->number;
  HGPtAddTerm(ctx, list, term);
  HGPtTermFree(&term);
  return true;
}

// A nonzero field in the ending's record marks an ending that has absorbed 하다. Such an analysis
// has no separate suffix record to take the base form from.
bool EndingFusesHada(const HGMorphRec* suffix) {
  return suffix && HGMrecGetPos(suffix) == kPosEnding && HGMrecGetEndingB11Low(suffix) != 0;
}

}  // namespace

// Routes a predicate analysis: a stem with a predicate suffix, or with an ending that fused 하다,
// goes to HGPtAddDerivedTerms; any other stem gets its own base form, plus a second term when an
// auxiliary follows. On the derived routes 1 means that the analysis was handled, even if no term
// came of it.
int HGPtAddPredicateTerms(HGPtContext* ctx, const HGByte* word, HGMaResult* analysis, HGPtTermList* list) {
  const HGMorphRec* stem = extract::LastStem(analysis);
  if (!ctx || !list || !stem) return 0;
  const int pos = HGMrecGetPos(stem);
  if (pos != kPosVerb && pos != kPosAdjective && pos != kPosExistential) return 0;
  const HGMorphRec* suffix = extract::FirstSuffix(analysis);
  if (suffix && HGMrecGetPos(suffix) == kPosPredicateSuffix) {
    HGPtAddDerivedTerms(ctx, word, analysis, list);
    return 1;
  }
  if (HGMrecTestContentFlag(stem, kTakesHada) && EndingFusesHada(suffix)) {
    HGPtAddDerivedTerms(ctx, word, analysis, list);
    return 1;
  }
  Bytes text = TextOf(stem);
  if (text.empty() || text.size() > kMaxStemBytes) return 0;
  // RebuildStem changes its argument, and the auxiliary term below still needs the stem as
  // analysed, so it works on a copy.
  Bytes base = text;
  if (!RebuildStem(ctx, stem, base) || !AddTextTerm(ctx, list, analysis, base, pos, HGMrecGetIrregularClass(stem)))
    return 0;
  // The second term is the stem as analysed followed by the auxiliary's base form; only the last
  // part is turned back. A return of 0 from here does not mean an untouched list, since the stem's
  // own term has been handed over already.
  if (suffix && HGMrecGetPos(suffix) == kPosAuxiliary) {
    Bytes aux = TextOf(suffix);
    if (aux.empty() || aux.size() > kMaxStemBytes || !RebuildAuxiliary(suffix, aux)) return 0;
    AddTextTerm(ctx, list, analysis, text + aux, kPosAuxiliary, HGMrecGetAuxType(suffix));
  }
  return 1;
}

int HGPtAddExistentialTerm(HGPtContext* ctx, const HGByte* /*word*/, HGMaResult* analysis, HGPtTermList* list) {
  const HGMorphRec* stem = extract::LastStem(analysis);
  if (!ctx || !list || !stem || HGMrecGetPos(stem) != kPosExistential) return 0;
  const int sub = HGMrecGetExistB11(stem);
  const HGByte* tail = nullptr;
  // The honorific stem has two shapes: the full one needs only 다, while the variant has lost its ㅣ
  // to the ending, as in 계셔, and needs ㅣ다 to give 계시다. Other subclasses get no term here.
  if (sub == hg_grammar::kExistIss || sub == hg_grammar::kExistEops)
    tail = "다"_jaso;
  else if (sub == hg_grammar::kExistHonorific)
    tail = HGMrecIsVariantStem(stem) ? kIDa : "다"_jaso.data();
  else
    return 0;
  // The span runs from the first stem node to the last, so stems in front of the existential stay
  // in the term.
  return extract::AddSpanTerm(ctx, list, analysis, analysis->stems.head, analysis->stems.tail, tail, kPosExistential,
                              sub, kPtTypeAnalysed, kPtSingleWord)
             ? 1
             : 0;
}

// Writes the dictionary form of a predicate suffix as terminated jaso text. The form is built in a
// local string and copied at the end, so the buffer is untouched whenever 0 is returned.
int HGPtSuffixBaseForm(const HGMorphRec* suffix, HGByte* buffer, int size) {
  if (!suffix || !buffer || size < 1 || HGMrecGetPos(suffix) != kPosPredicateSuffix) return 0;
  Bytes text = TextOf(suffix);
  // Room for up to three added bytes, 다 and the terminator.
  constexpr std::size_t kRoom = 6;
  // With the size of 255 that HGPtAddDerivedTerms passes, a suffix of up to 249 bytes fits (249 +
  // 6 = 255).
  if (text.empty() || text.size() + kRoom > static_cast<std::size_t>(size)) return 0;
  bool ok = true;
  if (!HGMrecIsVariantStem(suffix)) {
    ok = Apply(text, 0);
  } else {
    switch (HGMrecGetPredSuffixType(suffix)) {
      // 해 loses ㅐ and gets ㅏ back, which gives 하다.
      case kSuffixHada:
      case kSuffixDanghada:
      case kSuffixManhada:
        ok = Apply(text, 1, {kVowelA});
        break;
      // 시켜 leaves 시ㅋ as the suffix text; ㅣ completes it to 시키다.
      case kSuffixDoeda:
      case kSuffixIda:
      case kSuffixSikida:
      case kSuffixGeorida:
        ok = Apply(text, 0, {kVowelI});
        break;
      // 스러우 loses 우 and gets a final ㅂ, which gives 스럽다.
      case kSuffixSeureopda:
      case kSuffixDapda:
        ok = Apply(text, 2, {kFinalBieupByte});
        break;
      case kSuffixDaeda:
      case kSuffixItda:
      case kSuffixEopda:
      case kSuffixBatda:
        ok = Apply(text, 0);
        break;
      default:
        ok = false;
    }
  }
  if (!ok) return 0;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return 1;
}

// Restricts derivation only for a single stem of one syllable written wholly in jamo, and only
// while the context's check is on; everything else passes. A restricted stem needs the dictionary
// flag that belongs to its suffix.
int HGPtDerivationAllowed(const HGPtContext* ctx, const HGMaResult* analysis) {
  if (!ctx || !analysis) return 0;
  const HGMorphRec* stem = extract::LastStem(analysis);
  if (!HGPtGetDerivationCheck(ctx) || analysis->stems.count != 1 || !stem ||
      HGMorpSyllableCount(HGMrecString(stem)) != 1 || !HGJasoIsAllJamo(HGMrecString(stem)))
    return 1;
  const HGMorphRec* suffix = extract::FirstSuffix(analysis);
  if (!suffix) return 0;
  // An ending that fused 하다 counts as type 0 here, so it reaches the default and is refused.
  switch (HGMrecGetPos(suffix) == kPosPredicateSuffix ? HGMrecGetPredSuffixType(suffix) : 0) {
    case kSuffixHada:
      return HGMrecTestContentFlag(stem, kTakesHada) ? 1 : 0;
    case kSuffixDoeda:
      return HGMrecTestContentFlag(stem, kTakesDoeda) ? 1 : 0;
    case kSuffixSeureopda:
      return HGMrecTestContentFlag(stem, kTakesSeureopda) ? 1 : 0;
    case kSuffixDaeda:
    case kSuffixGeorida:
      return HGMrecTestContentFlag(stem, kTakesDaeda) ? 1 : 0;
    // These two need no flag on the stem.
    case kSuffixItda:
    case kSuffixEopda:
      return 1;
    default:
      return 0;
  }
}

// Adds the terms of a stem with a predicate suffix or a fused 하다. A predicate stem gives only the
// derived predicate. For other stems the order is the bare stem, when wanted, then the derived
// predicate: 사랑 + 하다 gives 사랑 and 사랑하다 with the derived-noun option on, and only 사랑하다 with it off.
int HGPtAddDerivedTerms(HGPtContext* ctx, const HGByte* /*word*/, HGMaResult* analysis, HGPtTermList* list) {
  const HGMorphRec* stem = extract::LastStem(analysis);
  const HGMorphRec* suffix = extract::FirstSuffix(analysis);
  if (!ctx || !list || !stem || !suffix) return 0;
  const bool bySuffix = HGMrecGetPos(suffix) == kPosPredicateSuffix;
  if (!bySuffix && !EndingFusesHada(suffix)) return 0;
  const HGMaNode* first = analysis->stems.head;
  const HGMaNode* last = analysis->stems.tail;
  const int type = bySuffix ? HGMrecGetPredSuffixType(suffix) : 0;
  // The derived predicate: the stem span and the suffix's base form, or 하다 for an ending that fused it.
  const auto addDerived = [&]() {
    HGByte base[256];
    if (bySuffix && !HGPtSuffixBaseForm(suffix, base, 255)) return 0;
    return extract::AddSpanTerm(ctx, list, analysis, first, last, bySuffix ? base : "하다"_jaso.data(),
                                kPosPredicateSuffix, bySuffix ? type : kSuffixHada, kPtTypeAnalysed, kPtSingleWord)
               ? 1
               : 0;
  };
  if (extract::IsPredicatePos(HGMrecGetPos(stem))) return addDerived();
  // 이다 brings out the bare stem even with the option off. Several stems go through the compound
  // maker instead of forming one span.
  if (HGPtGetDerivedNoun(ctx) || type == kSuffixIda) {
    if (analysis->stems.count >= 2)
      HGPtAddCompoundTerms(ctx, list, analysis, 1);
    else
      extract::AddSpanTerm(ctx, list, analysis, first, last, nullptr, HGMrecGetPos(stem), 0, kPtTypeAnalysed,
                           kPtSingleWord);
  }
  // Every suffix type is a multiple of 16 from 하다 to 받다; an ending that fused 하다 has none.
  if (!HGPtGetDerivedNoun(ctx) && !(type >= kSuffixHada && type <= kSuffixBatda && type % kSuffixHada == 0)) return 0;
  // This comes after the bare stem has been added on purpose of order: a refusal drops only the
  // derived predicate, so 0 can still come with new terms in the list.
  if (!HGPtDerivationAllowed(ctx, analysis)) return 0;
  return addDerived();
}
