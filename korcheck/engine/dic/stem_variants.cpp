/*
 * Converts between the base stem of an irregular verb or adjective and its alternated stem by
 * editing the last jaso bytes. The irregular class of the record picks the edit, and each
 * direction has its own switch, so a change to a class in IrregularStemOf needs its inverse in
 * BaseStemOf. A record marked as a variant stem is accepted for the way back only, an unmarked one
 * for the way forward only. The public functions wrap these switches and turn exhausted memory
 * into null.
 */
#include "dic/stem_variants.h"

#include <new>
#include <string>

#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/message.h"
#include "base/support/strings.h"
#include "dic/features.h"

namespace {

// The jamo bytes that the alternations write.
using namespace hg_jamo;

void Inconsistent(const HGByte* text) {
  HGMsgShow(text, "확인"_ks);
}

const HGByte* const kBieupHarmonyWrong = "ㅂ변격에 모음조화 값을 잘못 지정하였습니다\n 반드시 사전을 확인하십시오."_ks;
const HGByte* const kBieupHarmonyMissing =
    "ㅂ변격에 모음조화 값이 없는 것이 있습니다.\n 반드시 사전을 확인하십시오."_ks;
const HGByte* const kHieutVariantWrong = "ㅎ변격에 변이형 정보 지정이 잘못되었습니다\n 변수값을 확인하십시오."_ks;

bool IsVerbOrAdjective(const HGMorphRec* rec) {
  const int pos = HGMrecGetPos(rec);
  return rec != nullptr && rec->string != nullptr && (pos == kPosVerb || pos == kPosAdjective);
}

// An empty result counts as a stem that cannot be made.
HGByte* NewString(const std::basic_string<HGByte>& s) {
  if (s.empty()) return nullptr;
  return HGStrDupN(s.data(), static_cast<int>(s.size()));
}

}  // namespace

// Looks at the class alone, not at the string length or the variant values, so a record that gives
// 1 here can still get null from HGMrecMakeIrregularStem.
int HGMrecHasIrregularStem(const HGMorphRec* rec) {
  if (!IsVerbOrAdjective(rec) || HGMrecIsVariantStem(rec)) return 0;
  switch (HGMrecGetIrregularClass(rec)) {
    case kIrregularDigeut:
    case kIrregularRieul:
    case kIrregularBieup:
    case kIrregularSiot:
    case kIrregularHieut:
    case kIrregularReo:
    case kIrregularReu:
    case kIrregularU:
    case kIrregularYeo:
    case kIrregularEu:
    case kIrregularI:
      return 1;
    case kIrregularOther: {
      const int sub = HGMrecGetOtherIrregularKind(rec);
      return sub == kOtherNoh || sub == kOtherOe ? 1 : 0;
    }
    default:
      return 0;
  }
}

static HGByte* IrregularStemOf(const HGMorphRec* rec, int kind) {
  if (!IsVerbOrAdjective(rec) || HGMrecIsVariantStem(rec)) return nullptr;
  std::basic_string<HGByte> s(rec->string);
  // Lengths count jaso bytes, not syllables: 듣 has three. The value is taken before any edit, so n
  // - 1 and n - 2 refer to the original string.
  const size_t n = s.size();
  auto atLeast = [n](size_t m) { return n >= m; };
  switch (HGMrecGetIrregularClass(rec)) {
    case kIrregularDigeut:
      if (!atLeast(3)) return nullptr;
      s.back() = kFinalRieulByte;
      break;
    case kIrregularRieul:
    case kIrregularSiot:
      if (!atLeast(3)) return nullptr;
      // The final consonant drops out, as in 살 -> 사 and 짓 -> 지.
      s.pop_back();
      break;
    case kIrregularBieup:
      if (!atLeast(3)) return nullptr;
      // The bright vowel is refused for a stem recorded as dark. The dark vowel is not checked
      // against the record, so a stem like 돕 can give both 도오 and 도우.
      if (kind == kHarmonyBright && HGMrecGetHarmony(rec) == kHarmonyDark) {
        Inconsistent(kBieupHarmonyWrong);
        return nullptr;
      }
      if (kind != kHarmonyBright && kind != kHarmonyDark) {
        Inconsistent(kBieupHarmonyMissing);
        return nullptr;
      }
      // The final ㅂ gives way to a new syllable of two bytes, so the stem grows by one: 돕 has
      // three bytes, 도우 four.
      s.back() = kInitialIeung;
      s.push_back(kind == kHarmonyBright ? kVowelO : kVowelU);
      break;
    case kIrregularHieut:
      if (!atLeast(3)) return nullptr;
      if (kind == kHieutVariantPlain) {
        s.pop_back();                           // 파랗 -> 파라
      } else if (kind == kHieutVariantFused) {  // 파랗 -> 파ㄹ
        s.resize(n - 2);
      } else {
        Inconsistent(kHieutVariantWrong);
        return nullptr;
      }
      break;
    case kIrregularReo:
      // The variant ends in a lone initial ㄹ: 이르 -> 이르ㄹ_, which takes the _ㅓ shapes (이르러).
      if (!atLeast(2)) return nullptr;
      s.push_back(kInitialRieul);
      break;
    case kIrregularReu:
      if (!atLeast(2)) return nullptr;
      // The last syllable 르 becomes a final ㄹ and a lone initial ㄹ, with the length unchanged: 모르
      // -> 몰ㄹ, ready for 몰라.
      s[n - 2] = kFinalRieulByte;
      s[n - 1] = kInitialRieul;
      break;
    case kIrregularU:
    case kIrregularEu:
    case kIrregularI:
      if (!atLeast(2)) return nullptr;
      // The last vowel goes and leaves a bare initial, as in 쓰 -> ㅆ.
      s.pop_back();
      break;
    case kIrregularYeo:
      if (!atLeast(2)) return nullptr;
      s.back() = kVowelAe;
      break;
    case kIrregularOther: {
      const int sub = HGMrecGetOtherIrregularKind(rec);
      if (!atLeast(3) || (sub != kOtherNoh && sub != kOtherOe)) return nullptr;
      s.pop_back();
      break;
    }
    default:
      return nullptr;
  }
  return NewString(s);
}

// The minimum lengths apply to the alternated stem and so differ from those of the other
// direction: a class that lost a byte asks for one less here, one that gained a byte for one more.
static HGByte* BaseStemOf(const HGMorphRec* rec) {
  if (!IsVerbOrAdjective(rec) || !HGMrecIsVariantStem(rec)) return nullptr;
  std::basic_string<HGByte> s(rec->string);
  const size_t n = s.size();
  auto atLeast = [n](size_t m) { return n >= m; };
  switch (HGMrecGetIrregularClass(rec)) {
    case kIrregularDigeut:
      if (!atLeast(3)) return nullptr;
      s.back() = kFinalDigeutByte;
      break;
    case kIrregularRieul:
      if (!atLeast(2)) return nullptr;
      s.push_back(kFinalRieulByte);
      break;
    case kIrregularBieup:
      if (!atLeast(4)) return nullptr;
      // Both bytes of the added syllable go, whichever vowel it has, so 도오 and 도우 lead back to the
      // same 돕.
      s.resize(n - 2);
      s.push_back(kFinalBieupByte);
      break;
    case kIrregularSiot:
      if (!atLeast(2)) return nullptr;
      s.push_back(kFinalSiotByte);
      break;
    case kIrregularHieut: {
      if (!atLeast(3)) return nullptr;
      const int variant = HGMrecGetHieutVariant(rec);
      if (variant == kHieutVariantFused) {
        // The fused stem lost its vowel; the record's ㅎ harmony value, in steps of 32, names it:
        // 파ㄹ_ -> 파랗, 누ㄹ_ -> 누렇, 하ㅇ_ -> 하얗, 허ㅇ_ -> 허옇.
        static constexpr HGByte kVowels[] = {kVowelA, kVowelEo, kVowelYa, kVowelYeo};
        constexpr int kHarmonyStep = 32;
        const int vowel = HGMrecGetHieutHarmony(rec);
        // A value of 64 gives 64 / 32 = 2, the vowel ㅑ. 40 is refused because it is no multiple of
        // 32, and 128 because it would index past the four vowels.
        if (vowel % kHarmonyStep != 0 || vowel < 0 || vowel / kHarmonyStep >= 4) {
          Inconsistent(kHieutVariantWrong);
          return nullptr;
        }
        s.push_back(kVowels[vowel / kHarmonyStep]);
      } else if (variant != kHieutVariantPlain) {
        Inconsistent(kHieutVariantWrong);
        return nullptr;
      }
      s.push_back(kFinalHieutByte);
      break;
    }
    case kIrregularReo:
      if (!atLeast(3)) return nullptr;
      s.pop_back();
      break;
    case kIrregularReu:
      if (!atLeast(4)) return nullptr;
      // Undoes the ㄹㄹ form in place: 몰ㄹ -> 모르.
      s[n - 2] = kInitialRieul;
      s[n - 1] = kVowelEu;
      break;
    case kIrregularU:
      if (!atLeast(1)) return nullptr;
      s.push_back(kVowelU);
      break;
    case kIrregularYeo:
      if (!atLeast(2)) return nullptr;
      s.back() = kVowelA;
      break;
    case kIrregularEu:
      if (!atLeast(1)) return nullptr;
      s.push_back(kVowelEu);
      break;
    case kIrregularI:
      if (!atLeast(1)) return nullptr;
      s.push_back(kVowelI);
      break;
    case kIrregularOther: {
      const int sub = HGMrecGetOtherIrregularKind(rec);
      if (!atLeast(2)) return nullptr;
      if (sub == kOtherNoh) {
        s.push_back(kFinalHieutByte);
      } else if (sub == kOtherOe) {
        s.push_back(kVowelI);
      } else {
        return nullptr;
      }
      break;
    }
    default:
      return nullptr;
  }
  return NewString(s);
}

// The stems are built in standard strings; memory that runs out on the way gives null, as a stem that cannot
// be made does.
HGByte* HGMrecMakeIrregularStem(const HGMorphRec* rec, int kind) {
  try {
    return IrregularStemOf(rec, kind);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

HGByte* HGMrecMakeBaseStem(const HGMorphRec* rec) {
  try {
    return BaseStemOf(rec);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
