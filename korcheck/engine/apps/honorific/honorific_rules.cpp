/*
 * Writes a honorific word in three steps: the stem in the shape that 시 needs, the marker's opening
 * ㅅ or 으ㅅ, and then the marker's vowel with the ending. WritePrefix leaves the vowel open because
 * the ending decides it: ㅣ gives 시, while ㅕ gives 셔 when the marker fuses with 어. RuleForStem
 * picks the Rule for a stem's irregular class, and RunModule sends the first suffix to the
 * function for its kind and adds the remaining suffixes with AppendRest. A step that returns false
 * may leave partial text in the writer, so callers must give up on the output.
 */
#include "apps/honorific/honorific_rules.h"

#include <cstring>

#include "analysis/allomorph.h"
#include "analysis/grammar/values.h"
#include "apps/honorific/hieut_stem.h"
#include "apps/honorific/honorific.h"
#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/strings.h"
#include "dic/features.h"

namespace honorific {
namespace {

using hg_jamo::kFinalHieutByte, hg_jamo::kFinalMieumByte, hg_jamo::kFinalRieulByte, hg_jamo::kInitialIeung,
    hg_jamo::kInitialSiot, hg_jamo::kVowelA, hg_jamo::kVowelEu, hg_jamo::kVowelI, hg_jamo::kVowelU, hg_jamo::kVowelYeo;

std::size_t Length(const HGByte* s) {
  return s ? std::strlen(reinterpret_cast<const char*>(s)) : 0;
}

bool StartsWith(const HGByte* s, const HGByte* prefix) {
  return std::strncmp(reinterpret_cast<const char*>(s), reinterpret_cast<const char*>(prefix), Length(prefix)) == 0;
}

// The vowel that a ㅎ stem of the given harmony had before the ㅎ; 0 for an unknown harmony.
HGByte HieutVowel(int harmony) {
  switch (harmony) {
    case kHieutOpen:
      return hg_jamo::kVowelA;
    case kHieutEo:
      return hg_jamo::kVowelEo;
    case kHieutYa:
      return hg_jamo::kVowelYa;
    case kHieutYeo:
      return hg_jamo::kVowelYeo;
    default:
      return 0;
  }
}

// The analyser may deliver a stem in its dictionary shape or in a variant shape already changed by
// the ending. Most edits therefore act on just one of the two, so that both end in the same
// honorific stem.
bool WriteStemForm(const Rule& rule, HGMaContext* ctx, const HGMorphRec* stem, FormWriter& out) {
  const HGByte* text = HGMrecString(stem);
  if (Length(text) == 0) return false;
  const bool variant = HGMrecIsVariantStem(stem);
  switch (rule.stem) {
    // These two edits replace the stem outright; its own text only has to be non-empty.
    case StemEdit::kEat:
      out.Append("드"_jaso);
      return out.ok();
    case StemEdit::kStay:
      out.Append("계"_jaso);
      return out.ok();
    default:
      break;
  }
  out.Append(text);
  switch (rule.stem) {
    case StemEdit::kKeep:
      break;
    case StemEdit::kDigeut:
      // 걷 becomes 걸, ready for 으시; a variant stem already has the ㄹ.
      if (!variant) out.ReplaceLast(1, &kFinalRieulByte, 1);
      break;
    case StemEdit::kDropFinal:
      // The last byte is the final consonant, so this edit turns 살 into 사.
      if (!variant) out.DropLast(1);
      break;
    case StemEdit::kBieup:
      // The final ㅂ gives way to the syllable 우: 돕 becomes 도우. A variant already has the onset of
      // that syllable, so only its last byte is exchanged for ㅜ.
      if (!variant) {
        const HGByte u[] = {kInitialIeung, kVowelU};
        out.ReplaceLast(1, u, 2);
      } else {
        out.ReplaceLast(1, &kVowelU, 1);
      }
      break;
    case StemEdit::kHieut:
      // The dictionary shape just loses its ㅎ: 파랗 becomes 파라.
      if (!variant) {
        out.DropLast(1);
        break;
      }
      {
        const int harmony = HGMrecGetHieutHarmony(stem);
        HGByte vowel = HieutVowel(harmony);
        if (vowel == 0) return false;
        const int kind = HGMrecGetHieutVariant(stem);
        // A plain variant ends in a vowel byte that is overwritten. A fused one is stored without
        // its vowel, so the vowel is added instead. For 그ㄹ with harmony 0 the vowel starts as ㅏ,
        // the dictionary finds 그렇 and not 그랗, and the stem becomes 그러.
        if (kind == kHieutVariantPlain) {
          out.ReplaceLast(1, &vowel, 1);
        } else if (kind == kHieutVariantFused) {
          // Harmony 0 does not tell ㅏ from ㅓ (파래, 그래): the main dictionary knows which stem exists.
          if (harmony == kHieutOpen && HieutStemVowel(ctx, text) == kHieutStemEo) vowel = hg_jamo::kVowelEo;
          out.Byte(vowel);
        } else {
          return false;
        }
      }
      break;
    case StemEdit::kReo:
      if (variant) out.DropLast(1);
      break;
    case StemEdit::kReu:
      if (variant) {
        const HGByte reu[] = {hg_jamo::kInitialRieul, kVowelEu};
        out.ReplaceLast(2, reu, 2);
      }
      break;
    // The append edits restore a sound that only the variant shape has lost; the dictionary shape
    // still has it and stays as it is.
    case StemEdit::kAppendU:
      if (variant) out.Byte(kVowelU);
      break;
    case StemEdit::kAppendEu:
      if (variant) out.Byte(kVowelEu);
      break;
    case StemEdit::kYeo:
      // Takes 해 back to 하 by exchanging its vowel.
      if (variant) out.ReplaceLast(1, &kVowelA, 1);
      break;
    case StemEdit::kAppendI:
      if (variant) out.Byte(kVowelI);
      break;
    case StemEdit::kAppendHieut:
      if (variant) out.Byte(kFinalHieutByte);
      break;
    case StemEdit::kEat:
    case StemEdit::kStay:
      break;
  }
  // A stem that an edit has emptied is refused too.
  return out.ok() && out.length() > 0;
}

// The final-sound class that decides 시 or 으시; a predicate-forming suffix keeps its own in another field.
int StemFinalSound(const HGMorphRec* stem) {
  if (HGMrecGetPos(stem) != kPosPredicateSuffix) return HGMrecGetFinalClass(stem);
  switch (HGMrecGetFunB11Mid(stem)) {
    case hg_grammar::kOwnConsonant:
      return kFinalConsonant;
    case hg_grammar::kOwnVowel:
      return kFinalVowel;
    case hg_grammar::kOwnRieul:
      return kFinalRieul;
    default:
      return kFinalUnknown;
  }
}

// Writes only up to ㅅ; the caller must add the vowel.
bool WritePrefix(Prefix prefix, const HGMorphRec* stem, FormWriter& out) {
  switch (prefix) {
    case Prefix::kSi:
      out.Byte(kInitialSiot);
      break;
    case Prefix::kEuSi:
      out.Append("으"_jaso), out.Byte(kInitialSiot);
      break;
    // The choice is made from the record's final sound: consonant takes 으ㅅ, vowel takes ㅅ. A ㄹ or
    // unknown final is refused, so ㄹ stems need a rule with a fixed prefix.
    case Prefix::kByFinalSound: {
      const int sound = StemFinalSound(stem);
      if (sound == kFinalConsonant) {
        out.Append("으"_jaso), out.Byte(kInitialSiot);
      } else if (sound == kFinalVowel) {
        out.Byte(kInitialSiot);
      } else {
        return false;
      }
      break;
    }
    case Prefix::kNone:
      break;
  }
  return out.ok();
}

// A derived predicate carries the suffix's part of speech, so it counts as not an adjective and
// fails kAdjectiveOnly.
bool StemPasses(StemCheck check, const HGMorphRec* stem) {
  const bool adjective = HGMrecGetPos(stem) == kPosAdjective;
  switch (check) {
    case StemCheck::kAny:
      return true;
    case StemCheck::kNotAdjective:
      return !adjective;
    case StemCheck::kAdjectiveOnly:
      return adjective;
  }
  return false;
}

// ㅣ and the record that spells the form without its first syllable.
bool AppendAltForm(HGMaContext* ctx, const HGMorphRec* rec, FormWriter& out) {
  const HGMorphRec* alt = HGMaBoundAltForm(ctx, const_cast<HGMorphRec*>(rec));
  // Tested before the first write, so a missing shape adds nothing to the output.
  if (!alt || !HGMrecString(alt)) return false;
  out.Byte(kVowelI);
  out.Append(HGMrecString(alt));
  return out.ok();
}

// ㅕ and the record's text without its alternating beginning: 시 fused with 어 gives 셔.
bool AppendShortForm(HGMaContext* ctx, const HGMorphRec* rec, FormWriter& out) {
  HGByte core[kHGPhrFormSize];
  // Leaves room for the text and its NUL in `core`.
  if (Length(HGMrecString(rec)) >= sizeof core) return false;
  if (!HGMaBoundCoreForm(ctx, rec, core)) return false;
  out.Byte(kVowelYeo);
  out.Append(core);
  return out.ok();
}

// 시 + ㄴ다, ㄴ대, 오, ㅂ니다: an ending written for a consonant-final stem loses its first syllable's onset.
bool AppendConsonantFallback(const HGMorphRec* ending, FormWriter& out) {
  const HGByte* text = HGMrecString(ending);
  // Five bytes are the three of 습 and the two of an open syllable after it, so text[3] below is
  // the onset that follows 습.
  if (HGMrecGetFinalClass(ending) != kFinalConsonant || Length(text) < 5) return false;
  const bool neunda = StartsWith(text, "는다"_jaso) || StartsWith(text, "는대"_jaso);
  const bool sao = StartsWith(text, "사오"_jaso);
  // 습 before 니, 디 or 지.
  const bool seup =
      StartsWith(text, "습"_jaso) &&
      (text[3] == hg_jamo::kInitialNieun || text[3] == hg_jamo::kInitialDigeut || text[3] == hg_jamo::kInitialJieut);
  if (!neunda && !sao && !seup) return false;
  // Two bytes are the onset and vowel of the first syllable. 는다 leaves ㄴ다, which closes 시 to 신다;
  // 습니다 leaves ㅂ니다 and gives 십니다.
  out.Append(text + 2);
  return out.ok();
}

}  // namespace

// Null means that the class has no rule, and Dispatch then refuses the word.
const Rule* RuleForStem(const HGMorphRec* stem) {
  switch (HGMrecGetIrregularClass(stem)) {
    case kRegular:
      return &HGPhrNon;
    case kIrregularDigeut:
      return &HGPhrT;
    case kIrregularRieul:
      return &HGPhrR;
    case kIrregularBieup:
      return &HGPhrP;
    case kIrregularSiot:
      return &HGPhrS;
    case kIrregularHieut:
      return &HGPhrH;
    case kIrregularReo:
      return &HGPhrRye;
    case kIrregularReu:
      return &HGPhrRy;
    case kIrregularGeora:
      return &HGPhrKye;
    case kIrregularNeora:
      return &HGPhrNye;
    case kIrregularU:
      return &HGPhrYU;
    case kIrregularYeo:
      return &HGPhrIye;
    case kIrregularEu:
      return &HGPhrY;
    case kIrregularI:
      return &HGPhrI;
    case kIrregularOther:
      switch (HGMrecGetOtherIrregularKind(stem)) {
        case kOtherSwallowsA:
        case kOtherSwallowsAe:
        case kOtherOU:
          return &HGPhrEtc4;
        case kOtherNoh:
          return &HGPhrEtc10;
        case kOtherOe:
          return &HGPhrEtc12;
        default:
          return nullptr;
      }
    default:
      return nullptr;
  }
}

// The ending must accept the marker and the stem must pass the rule's check before anything is
// written. The ending's kind of alternation then decides how it joins 시: through its alternate
// shape, fused as 셔, or attached as it stands.
bool EndingRule(const Rule& rule, HGMaContext* ctx, const HGMorphRec* ending, const HGMorphRec* stem, FormWriter& out) {
  if (!ctx || !ending || !stem) return false;
  if (HGMrecGetPos(ending) != kPosEnding || !HGMrecTakesHonorific(ending)) return false;
  if (!StemPasses(rule.check, stem)) return false;
  // Drops text from an earlier attempt but not an earlier failure, which the writer keeps.
  out.Restart();
  if (!WriteStemForm(rule, ctx, stem, out) || !WritePrefix(rule.prefix, stem, out)) return false;
  int kind = HGMrecGetAltKind(ending);
  // A swallowed ending is either kept whole after 시 or treated as one of the other three kinds.
  // Bit 3 is tested before bit 4, so it wins when both are set, and harmony is the remaining case.
  if (kind == kAltSwallowed) {
    if (rule.kind4 == Kind4::kWhole) {
      out.Byte(kVowelI);
      out.Append(HGMrecString(ending));
      return out.ok();
    }
    kind = HGMrecIsEuB11Bit3(ending) ? kAltNone : HGMrecIsEuB11Bit4(ending) ? kAltFinalCond : kAltHarmony;
  }
  switch (kind) {
    case kAltFinalCond:
      return AppendAltForm(ctx, ending, out);
    case kAltHarmony:
      return AppendShortForm(ctx, ending, out);
    case kAltNone:
      // An ending without alternation that is itself a variant shape can only be fused, and only
      // when its B9 bit 3 allows it.
      if (HGMrecIsVariantStem(ending)) return HGMrecIsFunB9Bit3(ending) && AppendShortForm(ctx, ending, out);
      out.Byte(kVowelI);
      // The ending is copied when the rule asks for no test or the ending can follow 시. Otherwise
      // only kTestAndFallback tries the shortened shape; ㅣ is already written, since that shape
      // needs it too.
      if (rule.kind0 == Kind0::kNoTest || HGMrecTestEndingAttach(ending, kAttachAfterSi)) {
        out.Append(HGMrecString(ending));
        return out.ok();
      }
      return rule.kind0 == Kind0::kTestAndFallback && AppendConsonantFallback(ending, out);
    default:
      return false;
  }
}

// Works like EndingRule but without the stem check and the attachment test. Swallowed and harmony
// kinds both fuse: 었 leaves ㅆ after ㅕ, so 시 and 었 give 셨.
bool PrefinalRule(const Rule& rule, HGMaContext* ctx, const HGMorphRec* prefinal, const HGMorphRec* stem,
                  FormWriter& out) {
  if (!ctx || !prefinal || !stem) return false;
  if (HGMrecGetPos(prefinal) != kPosPrefinal || !HGMrecTakesHonorific(prefinal)) return false;
  out.Restart();
  if (!WriteStemForm(rule, ctx, stem, out) || !WritePrefix(rule.prefix, stem, out)) return false;
  switch (HGMrecGetAltKind(prefinal)) {
    case kAltFinalCond:
      return AppendAltForm(ctx, prefinal, out);
    case kAltSwallowed:
    case kAltHarmony:
      return AppendShortForm(ctx, prefinal, out);
    case kAltNone:
      if (HGMrecIsVariantStem(prefinal)) return HGMrecIsFunB9Bit3(prefinal) && AppendShortForm(ctx, prefinal, out);
      out.Byte(kVowelI);
      out.Append(HGMrecString(prefinal));
      return out.ok();
    default:
      return false;
  }
}

// A non-null `prefix` replaces the rule's own, which lets a derived predicate fix 시 or 으시 itself.
bool NominalRule(const Rule& rule, HGMaContext* ctx, const HGMorphRec* nominal, const HGMorphRec* stem, FormWriter& out,
                 const Prefix* prefix) {
  if (!nominal || !stem || HGMrecGetPos(nominal) != kPosNominalEnding) return false;
  const Prefix chosen = prefix ? *prefix : rule.prefix;
  out.Restart();
  if (!WriteStemForm(rule, ctx, stem, out) || !WritePrefix(chosen, stem, out)) return false;
  // The vowel belongs to the marker, so it is written only when a prefix was.
  if (chosen != Prefix::kNone) out.Byte(kVowelI);
  switch (HGMrecGetNomEndingType(nominal)) {
    case kNominalEum:  // 시 + 음 = 심
      out.Byte(kFinalMieumByte);
      break;
    case kNominalMieum:
    case kNominalGi:
      out.Append(HGMrecString(nominal));
      break;
    default:
      return false;
  }
  return out.ok();
}

// Copies the suffixes behind the one that was rebuilt. `previous` is that suffix when it was a
// pre-final ending, else null, and without it no 느 is inserted.
bool AppendRest(const Rule& rule, const HGMaNode* node, const HGMorphRec* previous, FormWriter& out) {
  const int flags = previous ? HGMrecGetPrefinalFlags(previous) : 0;
  // The flags must equal past or future exactly; a combination of flags does not count.
  const bool neuAfter = rule.neu && previous && (flags == kPrefinalPast || flags == kPrefinalFuture);
  for (; node; node = node->next) {
    const HGMorphRec* rec = node->record;
    if (!rec) return false;
    if (neuAfter && HGMrecGetPos(rec) == kPosEnding && HGMrecTestEndingB9Type(rec, kEndingWantsNeu))
      out.Append("느"_jaso);
    out.Append(HGMrecString(rec));
  }
  return out.ok();
}

// Only the first suffix meets the marker, so only it is rebuilt, and its kind selects the
// function. A word whose first suffix is of another kind has no honorific form here.
bool RunModule(const Rule& rule, HGMaResult* analysis, const HGMorphRec* stem, HGMaContext* ctx, FormWriter& out) {
  const HGMaNode* first = analysis ? analysis->suffixes.head : nullptr;
  if (!first || !first->record || !stem) return false;
  const HGMorphRec* suffix = first->record;
  switch (HGMrecGetPos(suffix)) {
    // The suffixes after an ending (a particle, 였다 ...) stay as the user wrote them.
    case kPosEnding:
      return EndingRule(rule, ctx, suffix, stem, out) && AppendRest(rule, first->next, nullptr, out);
    case kPosPrefinal:
      // The pre-final ending is passed on because its tense decides whether the next ending gets
      // 느.
      return PrefinalRule(rule, ctx, suffix, stem, out) && AppendRest(rule, first->next, suffix, out);
    case kPosNominalEnding:
      return NominalRule(rule, ctx, suffix, stem, out) && AppendRest(rule, first->next, nullptr, out);
    default:
      return false;
  }
}

}  // namespace honorific
