/*
 * Answers whether one morpheme may stand to the right of another, reading both records' features
 * and, where the onset or ending matters, their jaso text. Final agreement, attachment and vowel
 * harmony are judged independently, while the consonant/vowel form check calls the attachment
 * check for most ending pairs. Three of the public checks branch on the left's part of speech and
 * then on its type or irregular class, and a combination without a case falls through to 0. No
 * state is kept between calls, so the checks can be asked in any order.
 */
#include "analysis/grammar/compatibility.h"

#include "analysis/grammar/jaso_match.h"
#include "analysis/grammar/values.h"
#include "base/support/literals.h"
#include "dic/features.h"

using namespace hg_grammar;

namespace {

// The sound a left morpheme ends in, as the final-sound demand of its follower sees it.
enum class Sound { kConsonant, kVowel, kRieul, kNone };

bool IsVerbOrAdjective(int pos) {
  return pos == kPosVerb || pos == kPosAdjective;
}

// Folds the flag test to exactly 1 or 0, because EndingFormExPredicate compares the attachment
// result built on it with 1.
int Attach(const HGMorphRec* ending, int flags) {
  return HGMrecTestEndingAttach(ending, flags) ? 1 : 0;
}

// The attachment flags of the predicate that a content word of class `pos` forms, read as "verb or adjective".
int AttachByPredicateClass(const HGMorphRec* ending, int pos) {
  if (pos == kPosVerb) return Attach(ending, kAttachVerb);
  if (pos == kPosAdjective) return Attach(ending, kAttachAdjective);
  // A class that is neither verb nor adjective is tested with both flags together, so a stem
  // without a known derived class still gets an answer.
  return Attach(ending, kAttachVerb | kAttachAdjective);
}

// Onsets after which a ㄹ stem drops its ㄹ: ㄴ, ㄹ and ㅂ as finals, ㄴ, ㅅ, ㅇ as initials, and ㅁ unless ㅕ follows.
bool InDropSet(const HGByte* t) {
  // ㄴ is tested twice because finals and initials have separate byte codes: the final catches the
  // lone ㄴ of 산 (사 + ㄴ), the initial the full syllable of 사는 (사 + 는). An empty text reads as byte
  // 0 and matches nothing.
  const HGByte b = ByteAt(t, 0);
  if (b == kFinalNieunByte || b == kFinalRieulByte || b == kFinalBieupByte) return true;
  if (b == kInitialNieun || b == kInitialSiot || b == kInitialIeung) return true;
  return b == kInitialMieum && ByteAt(t, 1) != kVowelYeo;
}

// Onsets that keep the ㄹ of a ㄹ stem: ㄹ, and 며.
bool InKeepSet(const HGByte* t) {
  // The prefix test on 며 also takes 면 and 면서, whose bytes begin with the same ㅁ and ㅕ, so 살면 keeps
  // its ㄹ. This is the counterpart of the ㅁ exception in InDropSet.
  return StartsWithByte(t, kInitialRieul) || StartsWith(t, "며"_jaso);
}

// Onsets allowed after the variant stem of a ㅂ-class predicate (추우, 도우). A lone-ㄴ form follows an adjective
// freely, a verb only as ㄴ itself, ㄴ들 or ㄴ즉; a lone-ㅂ form only before ㅅ or ㅈ.
bool InBieupVariantSet(const HGByte* t, bool leftIsAdjective) {
  const HGByte b = ByteAt(t, 0);
  // ㄴ데 shows the difference: after the adjective 추우 it passes as 추운데, but after the verb 도우 the
  // next byte is ㄷ and the text is neither ㄴ들 nor ㄴ즉, so it is refused.
  if (b == kFinalNieunByte)
    return leftIsAdjective || ByteAt(t, 1) == 0 || StartsWith(t, "ㄴ들"_jaso) || StartsWith(t, "ㄴ즉"_jaso);
  // ㅂ시다 passes here, while ㅂ니다 fails on its ㄴ, since the polite form is built on the base stem as
  // 춥습니다.
  if (b == kFinalBieupByte) {
    const HGByte next = ByteAt(t, 1);
    return next == kInitialSiot || next == kInitialJieut;
  }
  return true;
}

// 고오 and 도오 are the bright variants of 곱다 and 돕다, which take only the 아 forms.
bool EndsInGooDoo(const HGByte* s) {
  return EndsWith(s, "고오"_jaso) || EndsWith(s, "도오"_jaso);
}
bool EndsInGouDou(const HGByte* s) {
  return EndsWith(s, "고우"_jaso) || EndsWith(s, "도우"_jaso);
}

// "Own class" of an auxiliary or affix: 2 takes 아 forms, 4 takes both.
bool OwnClassFits(int h, const HGMorphRec* left) {
  const int b = HGMrecGetFunB11Low(left);
  // A 여 form satisfies neither half, so it is refused whatever class the left carries.
  return (h == kHarmonyBright && (b == kTakesA || b == kTakesAOrEo)) || (h == kHarmonyDark && b == kTakesAOrEo);
}

// The shorthand G of the ending-form check: the follower's consonant or vowel form against an auxiliary's or
// affix's own final sound.
int OwnSoundForm(const HGMorphRec* left, const HGMorphRec* right) {
  const int c = HGMrecGetFinalCond(right);
  const int m = HGMrecGetFunB11Mid(left);
  if (c == kFinalConsonant) return m == kOwnConsonant && HGXFunAttachable(nullptr, left, right);
  // The bit-3 mark is enough by itself: such a form passes without the left's own sound or the
  // attachment flags being read. An unmarked vowel form needs both to fit.
  if (c == kFinalVowel) return HGMrecIsEuB11Bit3(right) || (m == kOwnVowel && HGXFunAttachable(nullptr, left, right));
  return 0;
}

// An auxiliary after its left part. A left that is no predicate (the affixes 스럽다, 이다, 답다 ...) conjugates
// regularly: its own last sound meets the auxiliary's demand (자연스러울듯하다, 학생인척하다).
int EndingFormExAuxiliary(const HGMorphRec* left, const HGMorphRec* right) {
  // An auxiliary is no ending, so no attachment flags are asked anywhere in this function; only
  // the consonant or vowel form and the left's stem variant decide.
  const int c = HGMrecGetFinalCond(right);
  const int f = HGMrecGetFinalClass(left);
  const bool vl = HGMrecIsVariantStem(left);
  const HGByte* t = HGMrecString(right);
  switch (HGMrecIsPredicate(left) ? HGMrecGetIrregularClass(left) : kRegular) {
    case kRegular:
      return (c == kFinalConsonant && f == kFinalConsonant) || (c == kFinalVowel && f == kFinalVowel);
    case kIrregularDigeut:
    case kIrregularSiot:
      // The variant stem, with its final changed, takes the form with 으: 들 + 을듯하 gives 들을듯하다. The
      // base stem 듣 is refused here.
      return vl && c == kFinalConsonant;
    case kIrregularRieul:
      // The two stems divide the onsets between them: the variant 사 needs one that drops ㄹ, as ㄹ듯하
      // does, and the base 살 needs one that keeps it.
      return c == kFinalVowel && (vl ? InDropSet(t) : InKeepSet(t));
    case kIrregularBieup:
      return c == kFinalVowel && !(vl && EndsInGooDoo(HGMrecString(left)));
    case kIrregularHieut:
    case kIrregularReo:
    case kIrregularReu:
    case kIrregularGeora:
    case kIrregularNeora:
    case kIrregularU:
    case kIrregularEu:
    case kIrregularI:
      return c == kFinalVowel;
    case kIrregularYeo:
      return !vl && c == kFinalVowel;
    case kIrregularOther:
      switch (HGMrecGetOtherIrregularKind(left)) {
        case kOtherCopulaLike:
        case kOtherSwallowsA:
        case kOtherSwallowsAe:
        case kOtherOU:
          return c == kFinalVowel;
        case kOtherNoh:
          return !vl && c == kFinalConsonant;
        case kOtherOe:
          return !vl && c == kFinalVowel;
      }
      return 0;
  }
  return 0;
}

// Chooses by irregular class and by base or variant stem which form fits, and asks the attachment
// flags after that, as the costlier and less selective part of the answer.
int EndingFormExPredicate(const HGMorphRec* left, const HGMorphRec* right) {
  const int c = HGMrecGetFinalCond(right);
  const int f = HGMrecGetFinalClass(left);
  const bool e = HGMrecIsEuB11Bit3(right);
  const bool vl = HGMrecIsVariantStem(left);
  const HGByte* t = HGMrecString(right);
  // A null stem is enough here, because the attachment check reads the stem only for affixes and
  // the left is a verb or adjective.
  const auto attach = [&] { return HGXFunAttachable(nullptr, left, right) == 1; };
  switch (HGMrecGetIrregularClass(left)) {
    case kRegular:
      if (c == kFinalConsonant) return f == kFinalConsonant && attach();
      // A vowel form marked by bit 3 may follow a regular stem with any final sound and passes
      // without the attachment test; an unmarked one needs a stem ending in a vowel.
      if (c == kFinalVowel) return e || (f == kFinalVowel && attach());
      return 0;
    case kIrregularDigeut:
    case kIrregularSiot:
      if (vl) return c == kFinalConsonant && attach();
      // The unchanged stem, such as 듣, accepts only vowel forms marked by bit 3. An unmarked one
      // would call for a stem that really ends in a vowel.
      return c == kFinalVowel && e && attach();
    case kIrregularRieul:
      return c == kFinalVowel && (vl ? InDropSet(t) : InKeepSet(t)) && attach();
    case kIrregularBieup:
      if (vl)
        return c == kFinalVowel && !EndsInGooDoo(HGMrecString(left)) &&
               InBieupVariantSet(t, HGMrecGetPos(left) == kPosAdjective) && attach();
      return c == kFinalVowel && e && attach();
    case kIrregularHieut:
      if (vl) return c == kFinalVowel && attach();
      return c == kFinalVowel && e && attach();
    case kIrregularReo:
    case kIrregularReu:
    case kIrregularGeora:
    case kIrregularNeora:
    case kIrregularU:
    case kIrregularEu:
    case kIrregularI:
      return c == kFinalVowel && attach();
    case kIrregularYeo:
      return !vl && c == kFinalVowel && attach();
    case kIrregularOther:
      switch (HGMrecGetOtherIrregularKind(left)) {
        case kOtherCopulaLike:
          // The copula flag is asked directly, because attach() would look only at the stem's part
          // of speech and test the verb or adjective flag.
          return c == kFinalVowel && Attach(right, kAttachCopula);
        case kOtherSwallowsA:
        case kOtherSwallowsAe:
        case kOtherOU:
          return c == kFinalVowel && attach();
        case kOtherNoh:
          return !vl && c == kFinalConsonant && attach();
        case kOtherOe:
          return !vl && c == kFinalVowel && attach();
      }
      return 0;
  }
  return 0;
}

}  // namespace

int HGXFunFinalAgree(const HGMorphRec* left, const HGMorphRec* right) {
  if (!left || !right) return 0;
  const int demand = HGMrecGetFinalClass(right);
  const int cond = HGMrecGetFinalCond(right);
  // Stays kNone when the record names no known sound, and then only a right that takes anything
  // agrees.
  Sound sound = Sound::kNone;
  if (HGMrecIsContent(left)) {
    const int own = HGMrecGetFinalClass(left);
    if (own == kFinalConsonant) sound = Sound::kConsonant;
    if (own == kFinalVowel) sound = Sound::kVowel;
    if (own == kFinalRieul) sound = Sound::kRieul;
    // A word of unknown final sound that does not end in Hangul (a Latin letter, a digit, a Hanja) is taken to
    // fit whatever follows.
    if (own == kFinalNone && !EndsInHangul(HGMrecString(left))) return 1;
  } else {
    // A functional morpheme keeps its last sound in a different field from a content word, so the
    // two must be read separately before they are compared.
    const int own = HGMrecGetFunB11Mid(left);
    if (own == kOwnConsonant) sound = Sound::kConsonant;
    if (own == kOwnVowel) sound = Sound::kVowel;
    if (own == kOwnRieul) sound = Sound::kRieul;
  }
  switch (demand) {
    case kFinalConsonant:
      // A final ㄹ sits between the two groups, and the right's condition settles it. After 서울 a
      // consonant-demanding 은 fits as long as its condition is not consonant, while 으로 is refused
      // when its condition is; 로 fits when its condition is vowel.
      return sound == Sound::kConsonant || (sound == Sound::kRieul && cond != kFinalConsonant);
    case kFinalVowel:
      return sound == Sound::kVowel || (sound == Sound::kRieul && cond == kFinalVowel);
    case kFinalAny:
      return 1;
  }
  return 0;
}

int HGXFunAttachable(const HGMorphRec* stem, const HGMorphRec* left, const HGMorphRec* ending) {
  if (!left || !ending) return 0;
  switch (HGMrecGetPos(left)) {
    case kPosVerb:
      return Attach(ending, kAttachVerb);
    case kPosAdjective:
      return Attach(ending, kAttachAdjective);
    case kPosAuxiliary:
      switch (HGMrecGetAuxType(left)) {
        case kAuxRegular:
        case kAuxHa:
        case kAuxHae:
        case kAuxIVariant:
        case kAuxRieulVariant:
        case kAuxSwallowsA:
        case kAuxSwallowsAe:
        case kAuxOU:
        case kAuxRieulBase:
          // These types do not say whether the auxiliary conjugates as a verb or as an adjective,
          // so both flags are passed at once.
          return Attach(ending, kAttachVerb | kAttachAdjective);
        case kAuxIss:
          return Attach(ending, kAttachIss);
      }
      return 0;
    case kPosExistential:
      switch (HGMrecGetExistB11(left)) {
        // 있 and 없 have flags of their own because they mix the two paradigms: they take 는 like a
        // verb (있는, 없는) but plain 다 like an adjective (있다, 없다).
        case kExistVerbLike:
        case kExistHonorific:
          return Attach(ending, kAttachVerb);
        case kExistIss:
          return Attach(ending, kAttachIss);
        case kExistEops:
          return Attach(ending, kAttachEops);
      }
      return 0;
    case kPosPrefinal:
      // The flag field is compared as a whole value, so a record carrying a combination that
      // equals none of these cases is refused.
      switch (HGMrecGetPrefinalFlags(left)) {
        case kPrefinalHonorific:
        case kPrefinalSiot:
          return Attach(ending, kAttachAfterSi);
        case kPrefinalPast:
          return Attach(ending, kAttachAfterPast);
        case kPrefinalFuture:
          return Attach(ending, kAttachAfterFuture);
      }
      return 0;
    case kPosPredicateSuffix:
      switch (HGMrecGetPredSuffixType(left)) {
        case kSuffixHada: {
          if (!stem) return 0;
          const int pos = HGMrecGetPos(stem);
          // The affix 하다 has no class of its own and borrows it from the stem. A noun stem such as
          // 공부 is neither verb nor adjective, so its derived class is read instead.
          return AttachByPredicateClass(ending, IsVerbOrAdjective(pos) ? pos : HGMrecGetDerivedPos(stem));
        }
        case kSuffixDoeda:
          if (!stem) return 0;
          // Here anything but an adjective stem counts as a verb, so unlike 하다 no derived class is
          // consulted.
          return Attach(ending, HGMrecGetPos(stem) == kPosAdjective ? kAttachAdjective : kAttachVerb);
        case kSuffixSeureopda:
        case kSuffixDapda:
        case kSuffixManhada:
          return Attach(ending, kAttachAdjective);
        case kSuffixIda:
          return Attach(ending, kAttachCopula);
        case kSuffixSikida:
        case kSuffixDaeda:
        case kSuffixGeorida:
        case kSuffixDanghada:
        case kSuffixBatda:
          return Attach(ending, kAttachVerb);
        case kSuffixItda:
          return Attach(ending, kAttachIss);
        case kSuffixEopda:
          return Attach(ending, kAttachEops);
      }
      return 0;
  }
  return 0;
}

int HGXFunEndingForm(const HGMorphRec* left, const HGMorphRec* right) {
  if (!left || !right) return 0;
  const int h = HGMrecGetHarmony(right);
  const int s = HGMrecGetHarmony(left);
  const bool vl = HGMrecIsVariantStem(left);
  const bool vr = HGMrecIsVariantStem(right);
  // Equality alone is not enough: two records that both carry 여, or both carry no harmony, do not
  // match. Only 아 with a bright stem (막아) or 어 with a dark one (먹어) does.
  const bool match = (h == kHarmonyBright || h == kHarmonyDark) && h == s;
  switch (HGMrecGetPos(left)) {
    case kPosAuxiliary:
      switch (HGMrecGetAuxType(left)) {
        case kAuxRegular:
        case kAuxSwallowsA:
        case kAuxSwallowsAe:
        case kAuxOU:
        case kAuxIss:
        case kAuxRieulBase:
          return OwnClassFits(h, left);
        case kAuxHa:
        case kAuxIVariant:
          return h == kHarmonyYeo;
      }
      return 0;
    case kPosPredicateSuffix:
      switch (HGMrecGetPredSuffixType(left)) {
        case kSuffixHada:
        case kSuffixDanghada:
        case kSuffixManhada:
          return !vl && h == kHarmonyYeo;
        case kSuffixDoeda:
          // 되 + 어 fused as 돼: the variant 도 takes only the fused ㅐ forms.
          if (vl) return vr && HGMrecGetHieutHarmony(right) == kHieutVowelAe;
          // The base 되 takes the plain 어 forms, as in 되어.
          return h == kHarmonyDark;
        case kSuffixSeureopda:
        case kSuffixDapda:
          return vl && h == kHarmonyDark;
        case kSuffixIda:
        case kSuffixSikida:
        case kSuffixGeorida:
          // The two stems share out the forms: the base takes only 어 and the variant only 여, so
          // one follower never fits both. The irregular class kIrregularI below works the same
          // way.
          return vl ? h == kHarmonyYeo : h == kHarmonyDark;
        case kSuffixDaeda:
        case kSuffixItda:
        case kSuffixEopda:
        case kSuffixBatda:
          return OwnClassFits(h, left);
      }
      return 0;
    case kPosVerb:
    case kPosAdjective:
      break;
    default:
      return 0;
  }
  // From here on the left is a verb or adjective. The classes kIrregularHieut and kIrregularGeora
  // have no case, so this check gives 0 for them.
  switch (HGMrecGetIrregularClass(left)) {
    case kRegular:
      return match;
    case kIrregularDigeut:
    case kIrregularSiot:
    case kIrregularReo:
    case kIrregularReu:
    case kIrregularU:
    case kIrregularEu:
      // Only the changed stem carries the vowel endings, judged by the variant record's own
      // harmony: 들 + 어 passes and 듣 + 어 does not.
      return vl && match;
    case kIrregularRieul:
      // The reverse of the classes above: before a vowel the ㄹ stays, so 살 + 아 passes and the
      // shortened 사 is refused.
      return !vl && match;
    case kIrregularBieup:
      // 고우 and 도우 are the dark variants of 곱다 and 돕다, whose 어 forms are not standard.
      if (h == kHarmonyDark && EndsInGouDou(HGMrecString(left))) return 0;
      return vl && match;
    case kIrregularNeora:
      return vr && h == kHarmonyBright;
    case kIrregularYeo:
      return !vl && h == kHarmonyYeo;
    case kIrregularI:
      return vl ? h == kHarmonyYeo : h == kHarmonyDark;
    case kIrregularOther:
      switch (HGMrecGetOtherIrregularKind(left)) {
        case kOtherCopulaLike:
        case kOtherSwallowsAe:
          return h == kHarmonyDark;
        case kOtherOU:
          return match;
        case kOtherNoh:
          // The base stem takes any bright form, the variant only a right that is itself marked as
          // a variant.
          return h == kHarmonyBright && (!vl || vr);
        case kOtherOe:
          if (vl) return vr && HGMrecGetHieutHarmony(right) == kHieutVowelAe;
          return h == kHarmonyDark;
      }
      return 0;
  }
  return 0;
}

int HGXFunEndingFormEx(const HGMorphRec* left, const HGMorphRec* right) {
  if (!left || !right) return 0;
  // Must come before the switch on the left: an auxiliary on the right is judged by its own table
  // whatever the left's class is, and carries no demand on attachment flags.
  if (HGMrecGetPos(right) == kPosAuxiliary) return EndingFormExAuxiliary(left, right);
  const int c = HGMrecGetFinalCond(right);
  const HGByte* t = HGMrecString(right);
  switch (HGMrecGetPos(left)) {
    case kPosAuxiliary:
      switch (HGMrecGetAuxType(left)) {
        case kAuxRegular:
        case kAuxHa:
        case kAuxSwallowsA:
        case kAuxSwallowsAe:
        case kAuxOU:
        case kAuxIss:
          return OwnSoundForm(left, right);
        case kAuxRieulVariant:
          return c == kFinalVowel && InDropSet(t) && HGXFunAttachable(nullptr, left, right);
        case kAuxRieulBase:
          return c == kFinalVowel && InKeepSet(t) && HGXFunAttachable(nullptr, left, right);
      }
      return 0;
    case kPosPredicateSuffix:
      switch (HGMrecGetPredSuffixType(left)) {
        case kSuffixSeureopda:
        case kSuffixDapda:
          // These affixes always form adjectives, so their variant (스러우, 다우) takes the ㄴ forms that any
          // ㅂ-class adjective takes: 자연스러운데, 사람다운가.
          if (HGMrecIsVariantStem(left))
            return c == kFinalVowel && InBieupVariantSet(t, true) && HGXFunAttachable(nullptr, left, right);
          // The unchanged 스럽 or 답 ends in a consonant and takes only the vowel forms marked by bit
          // 3.
          return c == kFinalVowel && HGMrecIsEuB11Bit3(right) && HGXFunAttachable(nullptr, left, right);
        case kSuffixIda:
        case kSuffixSikida:
        case kSuffixGeorida:
          // No final-sound condition is tested for these three affixes; the attachment flags alone
          // decide. 하다 and 되다 have no case in this switch, so the null stem never reaches the
          // branches that need one.
          return HGXFunAttachable(nullptr, left, right);
        case kSuffixDaeda:
        case kSuffixItda:
        case kSuffixEopda:
        case kSuffixBatda:
          return OwnSoundForm(left, right);
      }
      return 0;
    case kPosVerb:
    case kPosAdjective:
      return EndingFormExPredicate(left, right);
  }
  return 0;
}
