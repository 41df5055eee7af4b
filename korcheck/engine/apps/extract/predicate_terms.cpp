// Base forms of predicates: the unalternated stem followed by 다, rebuilt byte by byte from the stem that the
// analyser returned.
#include <cstring>
#include <string>

#include "apps/extract/term_building.h"
#include "apps/extract/word_terms.h"
#include "apps/honorific/hieut_stem.h"
#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "dic/features.h"

namespace {

using Bytes = std::basic_string<HGByte>;

constexpr HGByte kIDa[] = {0xBD, 0x85, 0xA3, 0};  // ㅣ다 after a variant stem

// Drop the last `drop` bytes, then append `add`. A text shorter than what it drops gives no base form.
struct StemEdit {
  std::size_t drop;
  const char* add;
};

bool Apply(Bytes& text, const StemEdit& edit) {
  if (text.size() < edit.drop) return false;
  text.resize(text.size() - edit.drop);
  text += reinterpret_cast<const HGByte*>(edit.add);
  text += "다"_jaso.data();
  return true;
}

Bytes TextOf(const HGMorphRec* rec) {
  const HGByte* s = HGMrecString(rec);
  return s ? Bytes(s) : Bytes();
}

// The base form of a verb or adjective stem; false when it has none.
bool RebuildStem(HGPtContext* ctx, const HGMorphRec* stem, Bytes& text) {
  const int cls = HGMrecGetIrregularClass(stem);
  if (cls == kIrregularOther) {
    const int kind = HGMrecGetOtherIrregularKind(stem);
    const bool variant = HGMrecIsVariantStem(stem);
    switch (kind) {
      case 2:
      case 4:
      case 6:
      case 8:
        return Apply(text, {0, ""});
      case 10:
        return Apply(text, {0, variant ? "\xDD" : ""});
      case 12:
        return Apply(text, {0, variant ? "\xBD" : ""});
      default:
        return false;
    }
  }
  if (!HGMrecIsVariantStem(stem)) return Apply(text, {0, ""});
  switch (cls) {
    case kIrregularDigeut:
      return Apply(text, {1, "\xC8"});
    case kIrregularRieul:
      return Apply(text, {0, "\xC9"});
    case kIrregularBieup:
      return Apply(text, {2, "\xD3"});
    case kIrregularSiot:
      return Apply(text, {0, "\xD5"});
    case kIrregularHieut:
      switch (HGMrecGetHieutVariant(stem)) {
        case 2:
          return Apply(text, {0, "\xDD"});
        case 4:
          switch (HGMrecGetHieutHarmony(stem)) {
            case 32:
              return Apply(text, {0, "\xA7\xDD"});
            case 64:
              return Apply(text, {0, "\xA5\xDD"});
            case 96:
              return Apply(text, {0, "\xAB\xDD"});
            case 0:
              // The harmony leaves ㅏ and ㅓ open (파래, 그래): the main dictionary holds the adjective.
              switch (honorific::HieutStemVowel(&ctx->analyser, text.c_str())) {
                case honorific::kHieutStemA:
                  return Apply(text, {0, "\xA3\xDD"});
                case honorific::kHieutStemEo:
                  return Apply(text, {0, "\xA7\xDD"});
                default:
                  return false;
              }
            default:
              return false;
          }
        default:
          return false;
      }
    case kIrregularReo:
      return Apply(text, {1, ""});
    case kIrregularReu:
      return Apply(text, {2, "\x87\xBB"});
    case kIrregularU:
      return Apply(text, {0, "\xB4"});
    case kIrregularYeo:
      return Apply(text, {1, "\xA3"});
    case kIrregularEu:
      return Apply(text, {0, "\xBB"});
    case kIrregularI:
      return Apply(text, {0, "\xBD"});
    default:
      return Apply(text, {0, ""});
  }
}

// The base form of an auxiliary predicate by its type.
bool RebuildAuxiliary(const HGMorphRec* aux, Bytes& text) {
  switch (HGMrecGetAuxType(aux)) {
    case 0:
    case 16:
    case 80:
    case 96:
    case 112:
    case 128:
    case 160:
      return Apply(text, {0, ""});
    case 32:
      return Apply(text, {1, "\xA3"});
    case 48:
      return Apply(text, {0, "\xBD"});
    case 64:
      return Apply(text, {0, "\xC9"});
    case 144: {
      const HGByte last = text.back();
      if (last == 0xAD) {
        if (text.size() < 2) return false;
        const HGByte before = text[text.size() - 2];
        if (before == 0x82) return Apply(text, {2, ""});
        if (before == 0x8D) return Apply(text, {2, "\xC9"});
        return true;
      }
      if (last == 0xA4) return Apply(text, {1, "\xA3"});
      if (last == 0xC5) return Apply(text, {3, ""});
      return false;
    }
    default:
      return false;
  }
}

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

bool EndingFusesHada(const HGMorphRec* suffix) {
  return suffix && HGMrecGetPos(suffix) == kPosEnding && HGMrecGetEndingB11Low(suffix) != 0;
}

}  // namespace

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
  if (HGMrecTestContentFlag(stem, 128) && EndingFusesHada(suffix)) {
    HGPtAddDerivedTerms(ctx, word, analysis, list);
    return 1;
  }
  Bytes text = TextOf(stem);
  if (text.empty() || text.size() > 250) return 0;
  Bytes base = text;
  if (!RebuildStem(ctx, stem, base) || !AddTextTerm(ctx, list, analysis, base, pos, HGMrecGetIrregularClass(stem)))
    return 0;
  if (suffix && HGMrecGetPos(suffix) == kPosAuxiliary) {
    Bytes aux = TextOf(suffix);
    if (aux.empty() || aux.size() > 250 || !RebuildAuxiliary(suffix, aux)) return 0;
    AddTextTerm(ctx, list, analysis, text + aux, kPosAuxiliary, HGMrecGetAuxType(suffix));
  }
  return 1;
}

int HGPtAddExistentialTerm(HGPtContext* ctx, const HGByte* /*word*/, HGMaResult* analysis, HGPtTermList* list) {
  const HGMorphRec* stem = extract::LastStem(analysis);
  if (!ctx || !list || !stem || HGMrecGetPos(stem) != kPosExistential) return 0;
  const int sub = HGMrecGetExistB11(stem);
  const HGByte* tail = nullptr;
  if (sub == 32 || sub == 64)
    tail = "다"_jaso;
  else if (sub == 96)
    tail = HGMrecIsVariantStem(stem) ? kIDa : "다"_jaso.data();
  else
    return 0;
  return extract::AddSpanTerm(ctx, list, analysis, analysis->stems.head, analysis->stems.tail, tail, kPosExistential,
                              sub, kPtTypeAnalysed, kPtSingleWord)
             ? 1
             : 0;
}

int HGPtSuffixBaseForm(const HGMorphRec* suffix, HGByte* buffer, int size) {
  if (!suffix || !buffer || size < 1 || HGMrecGetPos(suffix) != kPosPredicateSuffix) return 0;
  Bytes text = TextOf(suffix);
  // Room for up to three added bytes, 다 and the terminator.
  if (text.empty() || text.size() + 6 > static_cast<std::size_t>(size)) return 0;
  bool ok = true;
  if (!HGMrecIsVariantStem(suffix)) {
    ok = Apply(text, {0, ""});
  } else {
    switch (HGMrecGetPredSuffixType(suffix)) {
      case 16:
      case 176:
      case 192:
        ok = Apply(text, {1, "\xA3"});
        break;
      case 32:
      case 64:
      case 96:
      case 128:
        ok = Apply(text, {0, "\xBD"});
        break;
      case 48:
      case 80:
        ok = Apply(text, {2, "\xD3"});
        break;
      case 112:
      case 144:
      case 160:
      case 208:
        ok = Apply(text, {0, ""});
        break;
      default:
        ok = false;
    }
  }
  if (!ok) return 0;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return 1;
}

int HGPtDerivationAllowed(const HGPtContext* ctx, const HGMaResult* analysis) {
  if (!ctx || !analysis) return 0;
  const HGMorphRec* stem = extract::LastStem(analysis);
  if (!HGPtGetDerivationCheck(ctx) || analysis->stems.count != 1 || !stem ||
      HGMorpSyllableCount(HGMrecString(stem)) != 1 || !HGJasoIsAllJamo(HGMrecString(stem)))
    return 1;
  const HGMorphRec* suffix = extract::FirstSuffix(analysis);
  if (!suffix) return 0;
  switch (HGMrecGetPos(suffix) == kPosPredicateSuffix ? HGMrecGetPredSuffixType(suffix) : 0) {
    case 16:
      return HGMrecTestContentFlag(stem, 128) ? 1 : 0;
    case 32:
      return HGMrecTestContentFlag(stem, 64) ? 1 : 0;
    case 48:
      return HGMrecTestContentFlag(stem, 32) ? 1 : 0;
    case 112:
    case 128:
      return HGMrecTestContentFlag(stem, 16) ? 1 : 0;
    case 144:
    case 160:
      return 1;
    default:
      return 0;
  }
}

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
                                kPosPredicateSuffix, bySuffix ? type : 16, kPtTypeAnalysed, kPtSingleWord)
               ? 1
               : 0;
  };
  if (extract::IsPredicatePos(HGMrecGetPos(stem))) return addDerived();
  if (HGPtGetDerivedNoun(ctx) || type == 64) {
    if (analysis->stems.count >= 2)
      HGPtAddCompoundTerms(ctx, list, analysis, 1);
    else
      extract::AddSpanTerm(ctx, list, analysis, first, last, nullptr, HGMrecGetPos(stem), 0, kPtTypeAnalysed,
                           kPtSingleWord);
  }
  if (!HGPtGetDerivedNoun(ctx) && !(type >= 16 && type <= 208 && type % 16 == 0)) return 0;
  if (!HGPtDerivationAllowed(ctx, analysis)) return 0;
  return addDerived();
}
