// Feature accessors of the morpheme record. Which meaning a feature byte holds depends on the part of speech
// in byte 8, so every field has a guard, tested before anything is read or written. The fields are rows of one
// table (HGFeatureField) read by one interpreter; each accessor keeps its name and is a one-line wrapper.
//
// Common behaviour (a null record counts as a failed guard):
// - Get returns the byte AND the field's mask, unshifted (an auxiliary of type 48 reads 48); when the guard
//   fails it returns 0, or the field's failure value where one is named (31, 243, 15, 249, -15, -97, 159), so
//   that a caller can tell a record the field does not apply to from a zero field.
// - Set (record, value) refuses with 0 a value with bits outside the field or not in the field's list, then
//   replaces the field and returns 1. Flag setters (record, flags, on) set or clear just the flags given.
//   A single-bit setter (record, on) sets the bit for any non-zero `on`, except those marked "only 1 sets".
// - Clear sets the field to 0. Test (record, value) is 1 when the field equals value; flag tests are 1 when
//   the byte AND the mask is non-zero. Has is 1 for one of the field's listed non-zero values; Is for a set bit.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "dic/morph_record.h"

// ---- Named values ----

// Irregular-conjugation classes (byte 10, bits 4-7, of predicates).
inline constexpr int kRegular = 0;
inline constexpr int kIrregularDigeut = 16;  // 듣 -> 들
inline constexpr int kIrregularRieul = 32;   // 살 -> 사
inline constexpr int kIrregularBieup = 48;   // 춥 -> 추우
inline constexpr int kIrregularSiot = 64;    // 짓 -> 지
inline constexpr int kIrregularHieut = 80;   // 파랗 -> 파라, 파ㄹ_
inline constexpr int kIrregularReo = 96;     // 이르 -> 이르ㄹ_
inline constexpr int kIrregularReu = 112;    // 모르 -> 몰ㄹ_
inline constexpr int kIrregularGeora = 128;  // 가
inline constexpr int kIrregularNeora = 144;  // 오
inline constexpr int kIrregularU = 160;      // 푸 -> ㅍ_
inline constexpr int kIrregularYeo = 176;    // 하 -> 해
inline constexpr int kIrregularEu = 192;     // 쓰 -> ㅆ_
inline constexpr int kIrregularI = 208;      // 마시 -> 마ㅅ_
inline constexpr int kIrregularOther = 224;  // with a sub-code, below

// Sub-codes of kIrregularOther (byte 9, bits 1-3).
inline constexpr int kOtherCopulaLike = 2;  // 아니: takes the copula's endings
inline constexpr int kOtherSwallowsA = 4;   // stems in ㅏ ㅓ ㅕ: 아/어 is swallowed
inline constexpr int kOtherSwallowsAe = 6;  // stems in ㅐ ㅔ: 어 is optional
inline constexpr int kOtherOU = 8;          // stems in ㅗ ㅜ: 보아 and 봐 alike
inline constexpr int kOtherNoh = 10;        // 놓 -> 노
inline constexpr int kOtherOe = 12;         // 되 -> 도

// The two variant stems of a ㅎ-class predicate (byte 9, bits 1-2).
inline constexpr int kHieutVariantPlain = 2;  // 파라: 파란, 파라니
inline constexpr int kHieutVariantFused = 4;  // 파ㄹ_: 파래, 파랬다

// Vowel harmony (byte 11, bits 5-6).
inline constexpr int kHarmonyNone = 0;
inline constexpr int kHarmonyBright = 32;  // takes 아
inline constexpr int kHarmonyDark = 64;    // takes 어
inline constexpr int kHarmonyYeo = 96;     // takes 여

// Alternation kinds of functional records (byte 9, bits 1-2).
inline constexpr int kAltNone = 0;       // one shape
inline constexpr int kAltHarmony = 2;    // begins with 아/어/여
inline constexpr int kAltSwallowed = 4;  // the 아/어 is swallowed by the stem
inline constexpr int kAltFinalCond = 6;  // with or without 으

// Content flags (byte 9, bits 4-7, of content records).
inline constexpr int kTakesHada = 128;
inline constexpr int kTakesDoeda = 64;
inline constexpr int kTakesSeureopda = 32;
inline constexpr int kTakesDaeda = 16;  // also 거리다

// Attachment flags of endings and pre-final endings (byte 10): which left morphemes they may follow.
inline constexpr int kAttachAfterSi = 1;
inline constexpr int kAttachAfterPast = 2;
inline constexpr int kAttachAfterFuture = 4;
inline constexpr int kAttachVerb = 8;
inline constexpr int kAttachAdjective = 16;
inline constexpr int kAttachCopula = 32;
inline constexpr int kAttachIss = 64;
inline constexpr int kAttachEops = 128;

// Pre-final kinds (byte 9, bits 4-7): the record's last element.
inline constexpr int kPrefinalHonorific = 16;  // 시
inline constexpr int kPrefinalSiot = 32;       // ㅅ_, 으ㅅ_
inline constexpr int kPrefinalPast = 64;       // 었
inline constexpr int kPrefinalFuture = 128;    // 겠

// Nominalising endings (byte 9, bits 4-6).
inline constexpr int kNominalMieum = 16;  // _ㅁ
inline constexpr int kNominalEum = 32;    // 음
inline constexpr int kNominalGi = 64;     // 기

// Predicate-forming suffix types (byte 9, bits 4-7).
inline constexpr int kSuffixHada = 16;
inline constexpr int kSuffixDoeda = 32;
inline constexpr int kSuffixSeureopda = 48;
inline constexpr int kSuffixIda = 64;
inline constexpr int kSuffixDapda = 80;
inline constexpr int kSuffixSikida = 96;
inline constexpr int kSuffixDaeda = 112;
inline constexpr int kSuffixGeorida = 128;
inline constexpr int kSuffixItda = 144;
inline constexpr int kSuffixEopda = 160;
inline constexpr int kSuffixDanghada = 176;
inline constexpr int kSuffixManhada = 192;
inline constexpr int kSuffixBatda = 208;

// Auxiliary types (byte 9, bits 4-7): how the auxiliary conjugates.
inline constexpr int kAuxRegular = 0;
inline constexpr int kAuxHa = 16;
inline constexpr int kAuxHae = 32;
inline constexpr int kAuxIVariant = 48;
inline constexpr int kAuxRieulVariant = 64;
inline constexpr int kAuxSwallowsA = 80;
inline constexpr int kAuxSwallowsAe = 96;
inline constexpr int kAuxOU = 112;
inline constexpr int kAuxIss = 128;
inline constexpr int kAuxClosed = 144;
inline constexpr int kAuxRieulBase = 160;

// Nominal suffix types (byte 9, bits 4-7).
inline constexpr int kNomSuffixRate = 112;          // 율/률
inline constexpr int kNomSuffixBeforeCopula = 160;  // a particle standing before the copula

// Particle flags (byte 9).
inline constexpr int kParticleAfterAdverb = 16;
inline constexpr int kParticleWriteApart = 64;
inline constexpr int kParticleAlsoFreeWord = 128;

// Ending types (byte 9, bits 4-6).
inline constexpr int kEndingTakesCopula = 16;  // may be followed by 이다 or 였
inline constexpr int kEndingWantsNeu = 32;     // wants 느 after verbs, 있, 없, 었, 겠

// Byte 15, bits 4-7: an honorific stem.
inline constexpr int kHonorificStem = 16;

// ---- The table ----

enum class HGFeatureGuard : uint8_t {
  kAny,
  kFinalClassClasses,     // classes 0-20 and 29-31
  kAltKindClasses,        // 10 and 12-18
  kNoun,                  // 1
  kPronoun,               // 3
  kPronounWithKind,       // 3 with byte 9 bit 3
  kHieutVariant,          // variant stems of ㅎ-class predicates
  kOtherIrregular,        // predicates of class 224
  kDeterminer,            // 5
  kAdverb,                // 6
  kSuffixNoun,            // 19
  kFun10_13_14,           // 10, 13, 14
  kContent,               // not functional
  kPrefinal,              // 14
  kNominalEnding,         // 15
  kPredicateSuffix,       // 17
  kAuxiliary,             // 10
  kNominalSuffix,         // 16
  kAdverbialSuffix,       // 18
  kParticle,              // 12
  kEnding,                // 13
  kPredicate,             // 7, 8, 11
  kPredicateWithVariant,  // predicates with byte 10 bit 3
  kEnding13_14,           // 13, 14
  kWord,                  // 30
  kHarmony,               // 7, 8; 10, 13, 14 of alternation kind 2
  kFinalCond,             // functional records of alternation kind 6
  kExistential,           // 11
  kHieutHarmony,          // ㅎ-class predicates, and records with HGMrecIsFunB9Bit3
  kDerivedPos,            // content records with content flag 128
  kEuFlag,                // final-sound condition 64, or alternation kind 4
  kFun10_14_17,           // 10, 14, 17
  kFun10_14to17,          // 10, 14, 15, 16, 17
  kParticleOrEnding,      // 12, 13
  kNominal1to4,           // 1 to 4
  kNounOrWord,            // 1, 30
  kEndings13to15,         // 13, 14, 15
};

struct HGFeatureField {
  uint8_t byte;           // 8 to 23
  uint8_t mask;           // the field's bits
  HGFeatureGuard guard;   // which records the field applies to
  uint32_t allowed;       // bit n: the value n << (lowest bit of mask) may be stored; 0: any value in the field
  int16_t failValue = 0;  // what Get returns when the guard fails
};

namespace hgfield_detail {
constexpr uint32_t Of(std::initializer_list<int> classes) {
  uint32_t mask = 0;
  for (int c : classes) mask |= 1u << c;
  return mask;
}
constexpr uint32_t Range(int from, int to) {
  uint32_t mask = 0;
  for (int c = from; c <= to; ++c) mask |= 1u << c;
  return mask;
}
constexpr uint32_t kFunctional = Of({10, 12, 13, 14, 15, 16, 17, 18});
// The classes each guard admits, in the order of HGFeatureGuard; 0 for the guards that read more than the class.
inline constexpr uint32_t kGuardClasses[] = {
    0xFFFFFFFFu,                   // kAny
    Range(0, 20) | Range(29, 31),  // kFinalClassClasses
    Of({10}) | Range(12, 18),      // kAltKindClasses
    Of({1}),                       // kNoun
    Of({3}),                       // kPronoun
    0,                             // kPronounWithKind
    0,                             // kHieutVariant
    0,                             // kOtherIrregular
    Of({5}),                       // kDeterminer
    Of({6}),                       // kAdverb
    Of({19}),                      // kSuffixNoun
    Of({10, 13, 14}),              // kFun10_13_14
    ~kFunctional,                  // kContent
    Of({14}),                      // kPrefinal
    Of({15}),                      // kNominalEnding
    Of({17}),                      // kPredicateSuffix
    Of({10}),                      // kAuxiliary
    Of({16}),                      // kNominalSuffix
    Of({18}),                      // kAdverbialSuffix
    Of({12}),                      // kParticle
    Of({13}),                      // kEnding
    Of({7, 8, 11}),                // kPredicate
    0,                             // kPredicateWithVariant
    Of({13, 14}),                  // kEnding13_14
    Of({30}),                      // kWord
    0,                             // kHarmony
    0,                             // kFinalCond
    Of({11}),                      // kExistential
    0,                             // kHieutHarmony
    0,                             // kDerivedPos
    0,                             // kEuFlag
    Of({10, 14, 17}),              // kFun10_14_17
    Of({10, 14, 15, 16, 17}),      // kFun10_14to17
    Of({12, 13}),                  // kParticleOrEnding
    Range(1, 4),                   // kNominal1to4
    Of({1, 30}),                   // kNounOrWord
    Range(13, 15),                 // kEndings13to15
};
static_assert(sizeof kGuardClasses / sizeof kGuardClasses[0] == static_cast<int>(HGFeatureGuard::kEndings13to15) + 1);
}  // namespace hgfield_detail

// The guards that read more than the class.
int HGFeatureGuardHoldsSlow(const HGMorphRec* rec, HGFeatureGuard guard);

// The interpreter is always expanded where it is called: its fields are constants there, and what it reads of
// them folds away.
#define HG_FEATURE_INLINE inline __attribute__((always_inline))

// Whether a field applies to the record (0 for null).
HG_FEATURE_INLINE int HGFeatureGuardHolds(const HGMorphRec* rec, HGFeatureGuard guard) {
  if (rec == nullptr) return 0;
  const uint32_t classes = hgfield_detail::kGuardClasses[static_cast<int>(guard)];
  if (classes == 0) return HGFeatureGuardHoldsSlow(rec, guard);
  return static_cast<int>(classes >> (rec->core.feature[0] & 0x1F) & 1u);
}

// The interpreter.
HG_FEATURE_INLINE int HGFeatureGet(const HGMorphRec* rec, const HGFeatureField& f) {
  if (!HGFeatureGuardHolds(rec, f.guard)) return f.failValue;
  return rec->core.feature[f.byte - kFirstFeatureByte] & f.mask;
}
HG_FEATURE_INLINE int HGFeatureTest(const HGMorphRec* rec, const HGFeatureField& f, int value) {
  return HGFeatureGuardHolds(rec, f.guard) && (rec->core.feature[f.byte - kFirstFeatureByte] & f.mask) == value;
}
HG_FEATURE_INLINE int HGFeatureIs(const HGMorphRec* rec, const HGFeatureField& f) {
  return HGFeatureGuardHolds(rec, f.guard) && (rec->core.feature[f.byte - kFirstFeatureByte] & f.mask) != 0;
}
int HGFeatureSet(HGMorphRec* rec, const HGFeatureField& f, int value);
int HGFeatureClear(HGMorphRec* rec, const HGFeatureField& f);
int HGFeatureHas(const HGMorphRec* rec, const HGFeatureField& f);
// Flag setters: each flag of `flags` set when on == 1, cleared otherwise. Flags outside the field are refused
// (refuseOutside) or ignored.
int HGFeatureSetFlags(HGMorphRec* rec, const HGFeatureField& f, int flags, int on, bool refuseOutside);
// Flag tests: byte AND flags non-zero. With refuseOutside, flags outside the field give 0; without, the
// flags are applied to the whole byte.
int HGFeatureTestFlags(const HGMorphRec* rec, const HGFeatureField& f, int flags, bool refuseOutside);
// Single bit: set for on != 0 (onlyOne: only for on == 1), cleared otherwise.
int HGFeatureSetBit(HGMorphRec* rec, const HGFeatureField& f, int on, bool onlyOne);

namespace hgfield {
using G = HGFeatureGuard;
// Value lists as bit sets over value >> shift.
inline constexpr uint32_t Upto(int n) {
  return n >= 31 ? 0xFFFFFFFFu : (1u << (n + 1)) - 1;
}
inline constexpr uint32_t Range(int from, int to) {
  return Upto(to) & ~(from > 0 ? Upto(from - 1) : 0u);
}

inline constexpr HGFeatureField kPos{8, 0x1F, G::kAny, Range(1, 31)};
inline constexpr HGFeatureField kFinalClass{8, 0x60, G::kFinalClassClasses, 0};
inline constexpr HGFeatureField kVariantStem{8, 0x80, G::kAny, 0};
inline constexpr HGFeatureField kNonStandard{9, 0x01, G::kAny, 0};
inline constexpr HGFeatureField kAltKind{9, 0x06, G::kAltKindClasses, 0};
inline constexpr HGFeatureField kNounB9Kind{9, 0x06, G::kNoun, 0b0111};
inline constexpr HGFeatureField kPronounB9Kind{9, 0x06, G::kPronounWithKind, 0};
inline constexpr HGFeatureField kHieutVariant{9, 0x06, G::kHieutVariant, 0b0110, 249};
inline constexpr HGFeatureField kOtherIrregularKind{9, 0x0E, G::kOtherIrregular, 0, -15};
inline constexpr HGFeatureField kDetB9Bit2{9, 0x04, G::kDeterminer, 0};
inline constexpr HGFeatureField kSuffixNounB9Bit2{9, 0x04, G::kSuffixNoun, 0};
inline constexpr HGFeatureField kPronounB9Bit3{9, 0x08, G::kPronoun, 0};
inline constexpr HGFeatureField kDetB9Bit3{9, 0x08, G::kDeterminer, 0};
inline constexpr HGFeatureField kAdverbB9Bit3{9, 0x08, G::kAdverb, 0};
inline constexpr HGFeatureField kFunB9Bit3{9, 0x08, G::kFun10_13_14, 0};
inline constexpr HGFeatureField kContentFlags{9, 0xF0, G::kContent, 0, 15};
inline constexpr HGFeatureField kPrefinalFlags{9, 0xF0, G::kPrefinal, 0};
inline constexpr HGFeatureField kNomEndingType{9, 0x70, G::kNominalEnding, 0b10110};
inline constexpr HGFeatureField kPredSuffixType{9, 0xF0, G::kPredicateSuffix, Range(1, 13)};
inline constexpr HGFeatureField kAuxType{9, 0xF0, G::kAuxiliary, Range(0, 10)};
inline constexpr HGFeatureField kNomSuffixType{9, 0xF0, G::kNominalSuffix, Range(1, 11)};
inline constexpr HGFeatureField kAdvSuffixType{9, 0x30, G::kAdverbialSuffix, 0b0110};
inline constexpr HGFeatureField kParticleB9Bit4{9, 0x10, G::kParticle, 0b11};
inline constexpr HGFeatureField kParticleB9Bit6{9, 0x40, G::kParticle, 0};
inline constexpr HGFeatureField kParticleB9Bit7{9, 0x80, G::kParticle, 0};
inline constexpr HGFeatureField kEndingB9Type{9, 0x70, G::kEnding, 0};
inline constexpr HGFeatureField kEndingB9Bit7{9, 0x80, G::kEnding, 0};
inline constexpr HGFeatureField kIrregularClass{10, 0xF0, G::kPredicate, Range(0, 14)};
inline constexpr HGFeatureField kHasVariant{10, 0x08, G::kPredicate, 0};
inline constexpr HGFeatureField kVariantCode{10, 0x07, G::kPredicateWithVariant, 0b10001};
inline constexpr HGFeatureField kEndingAttach{10, 0xFF, G::kEnding13_14, 0};
inline constexpr HGFeatureField kAuxFlagsHi{10, 0xE0, G::kAuxiliary, 0, 31};
inline constexpr HGFeatureField kAuxFlagsLo{10, 0x0C, G::kAuxiliary, 0, 243};
inline constexpr HGFeatureField kNounB10Bit7{10, 0x80, G::kNoun, 0};
inline constexpr HGFeatureField kNounB10Bit6{10, 0x40, G::kNoun, 0};
inline constexpr HGFeatureField kNounB10Low{10, 0x0F, G::kNoun, 0};
inline constexpr HGFeatureField kWordB10Bit7{10, 0x80, G::kWord, 0};
inline constexpr HGFeatureField kWordB10Bit6{10, 0x40, G::kWord, 0};
inline constexpr HGFeatureField kWordB10Low{10, 0x3F, G::kWord, 0};
inline constexpr HGFeatureField kNomSuffixB10Low{10, 0x3F, G::kNominalSuffix, 0};
inline constexpr HGFeatureField kHarmony{11, 0x60, G::kHarmony, 0};
inline constexpr HGFeatureField kFinalCond{11, 0x60, G::kFinalCond, 0b0111};
inline constexpr HGFeatureField kExistB11{11, 0x60, G::kExistential, 0, -97};
inline constexpr HGFeatureField kHieutHarmony{11, 0x60, G::kHieutHarmony, 0, 159};
inline constexpr HGFeatureField kDerivedPos{11, 0x60, G::kDerivedPos, 0};
inline constexpr HGFeatureField kEuB11Bit3{11, 0x08, G::kEuFlag, 0};
inline constexpr HGFeatureField kEuB11Bit4{11, 0x10, G::kEuFlag, 0};
inline constexpr HGFeatureField kEndingB11Bit0{11, 0x01, G::kEnding, 0};
inline constexpr HGFeatureField kFunB11Low{11, 0x06, G::kFun10_14_17, 0b0111};
inline constexpr HGFeatureField kEndingB11Low{11, 0x06, G::kEnding, 0b1101};
inline constexpr HGFeatureField kFunB11Mid{11, 0x18, G::kFun10_14to17, 0};
inline constexpr HGFeatureField kEndingB11Bit7{11, 0x80, G::kEnding13_14, 0};
inline constexpr HGFeatureField kParticleB12Type{12, 0xF0, G::kParticle, Range(0, 9)};
inline constexpr HGFeatureField kEndingB12Type{12, 0xF0, G::kEnding, 1u | Range(4, 9)};
inline constexpr HGFeatureField kAuxB12Low{12, 0x0F, G::kAuxiliary, 0};
inline constexpr HGFeatureField kFunB12Bit01{12, 0x03, G::kParticleOrEnding, 0b11};
inline constexpr HGFeatureField kEndingB12Bit23{12, 0x0C, G::kEnding, 0b111};
inline constexpr HGFeatureField kNounB12Flags{12, 0x0F, G::kNoun, 0};
inline constexpr HGFeatureField kNominalB12Bit4{12, 0x10, G::kNominal1to4, 0};
inline constexpr HGFeatureField kUsageA{13, 0x03, G::kAny, 0};
inline constexpr HGFeatureField kUsageB{13, 0x0C, G::kAny, 0};
inline constexpr HGFeatureField kUsageC{13, 0x30, G::kAny, 0};
inline constexpr HGFeatureField kEndingB14Low{14, 0x0F, G::kEnding13_14, 0b111};
inline constexpr HGFeatureField kEndingB14Type{
    14, 0xF0, G::kEnding13_14,
    1u << 0 | 1u << 1 | 1u << 2 | 1u << 4 | 1u << 5 | 1u << 6 | 1u << 8 | 1u << 9 | 1u << 10};
inline constexpr HGFeatureField kPredB14Hi{14, 0xC0, G::kPredicate, 0};
inline constexpr HGFeatureField kPredB14Low{14, 0x3F, G::kPredicate, 0};
inline constexpr HGFeatureField kNounB14Bit0{14, 0x01, G::kNoun, 0};
inline constexpr HGFeatureField kNounB14Bit1{14, 0x02, G::kNoun, 0};
inline constexpr HGFeatureField kNounB14Bit2{14, 0x04, G::kNoun, 0};
inline constexpr HGFeatureField kNounB14Bit3{14, 0x08, G::kNoun, 0};
inline constexpr HGFeatureField kEndingB15Low{15, 0x0F, G::kEnding, Range(0, 4)};
inline constexpr HGFeatureField kB15Hi{15, 0xF0, G::kAny, 0};
inline constexpr HGFeatureField kMark{16, 0xFF, G::kAny, 0};
inline constexpr HGFeatureField kCompoundCount{17, 0x0F, G::kNounOrWord, Range(0, 6)};
inline constexpr HGFeatureField kTakesHonorific{17, 0x01, G::kEndings13to15, 0};
}  // namespace hgfield

// ---- Accessors, by byte ----

// Byte 8.
inline int HGMrecGetPos(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kPos);
}
inline int HGMrecSetPos(HGMorphRec* r, int pos) {
  return HGFeatureSet(r, hgfield::kPos, pos);
}
inline int HGMrecGetFinalClass(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kFinalClass);
}
inline int HGMrecSetFinalClass(HGMorphRec* r, int c) {
  return HGFeatureSet(r, hgfield::kFinalClass, c);
}
inline int HGMrecIsVariantStem(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kVariantStem);
}
inline int HGMrecSetVariantStem(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kVariantStem, on, false);
}

// Byte 9.
inline int HGMrecIsNonStandard(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kNonStandard);
}
inline int HGMrecSetNonStandard(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kNonStandard, on, false);
}
inline int HGMrecGetAltKind(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kAltKind);
}
inline int HGMrecSetAltKind(HGMorphRec* r, int k) {
  return HGFeatureSet(r, hgfield::kAltKind, k);
}
inline int HGMrecIsAltKind0(const HGMorphRec* r) {
  return HGFeatureTest(r, hgfield::kAltKind, kAltNone);
}
inline int HGMrecIsAltKind2(const HGMorphRec* r) {
  return HGFeatureTest(r, hgfield::kAltKind, kAltHarmony);
}
inline int HGMrecIsAltKind4(const HGMorphRec* r) {
  return HGFeatureTest(r, hgfield::kAltKind, kAltSwallowed);
}
inline int HGMrecIsAltKind6(const HGMorphRec* r) {
  return HGFeatureTest(r, hgfield::kAltKind, kAltFinalCond);
}
int HGMrecGetNounB9Kind(const HGMorphRec* r);  // 0, 2 or 4; 6 reads as 0
inline int HGMrecSetNounB9Kind(HGMorphRec* r, int k) {
  return HGFeatureSet(r, hgfield::kNounB9Kind, k);
}
int HGMrecHasNounB9Kind(const HGMorphRec* r);  // 2 or 4
int HGMrecTestNounB9Kind(const HGMorphRec* r, int k);
inline int HGMrecGetPronounB9Kind(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kPronounB9Kind);
}
int HGMrecSetPronounB9Kind(HGMorphRec* r, int k);  // 0, 2, 4, 6; also sets bit 3
inline int HGMrecGetHieutVariant(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kHieutVariant);
}
inline int HGMrecSetHieutVariant(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kHieutVariant, v);
}
inline int HGMrecClearHieutVariant(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kHieutVariant);
}
inline int HGMrecTestHieutVariant(const HGMorphRec* r, int v) {
  return HGFeatureTest(r, hgfield::kHieutVariant, v);
}
inline int HGMrecGetOtherIrregularKind(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kOtherIrregularKind);
}
int HGMrecSetOtherIrregularKind(HGMorphRec* r, int k);  // -15 when the guard fails
inline int HGMrecIsDetB9Bit2(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kDetB9Bit2);
}
inline int HGMrecSetDetB9Bit2(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kDetB9Bit2, on, false);
}
inline int HGMrecIsSuffixNounB9Bit2(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kSuffixNounB9Bit2);
}
inline int HGMrecSetSuffixNounB9Bit2(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kSuffixNounB9Bit2, on, false);
}
inline int HGMrecIsPronounB9Bit3(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kPronounB9Bit3);
}
// Only 1 sets; anything else clears.
inline int HGMrecSetPronounB9Bit3(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kPronounB9Bit3, on, true);
}
inline int HGMrecIsDetB9Bit3(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kDetB9Bit3);
}
inline int HGMrecSetDetB9Bit3(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kDetB9Bit3, on, false);
}
inline int HGMrecIsAdverbB9Bit3(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kAdverbB9Bit3);
}
inline int HGMrecSetAdverbB9Bit3(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kAdverbB9Bit3, on, false);
}
inline int HGMrecIsFunB9Bit3(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kFunB9Bit3);
}
inline int HGMrecSetFunB9Bit3(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kFunB9Bit3, on, false);
}
inline int HGMrecGetContentFlags(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kContentFlags);
}
inline int HGMrecSetContentFlags(HGMorphRec* r, int flags, int on) {
  return HGFeatureSetFlags(r, hgfield::kContentFlags, flags, on, true);
}
inline int HGMrecClearContentFlags(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kContentFlags);
}
inline int HGMrecTestContentFlag(const HGMorphRec* r, int flag) {
  return HGFeatureTestFlags(r, hgfield::kContentFlags, flag, true);
}
inline int HGMrecGetPrefinalFlags(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kPrefinalFlags);
}
inline int HGMrecSetPrefinalFlags(HGMorphRec* r, int flags, int on) {
  return HGFeatureSetFlags(r, hgfield::kPrefinalFlags, flags, on, true);
}
inline int HGMrecClearPrefinalFlags(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kPrefinalFlags);
}
inline int HGMrecTestPrefinalFlags(const HGMorphRec* r, int mask) {
  return HGFeatureTestFlags(r, hgfield::kPrefinalFlags, mask, false);
}
inline int HGMrecGetNomEndingType(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kNomEndingType);
}
inline int HGMrecSetNomEndingType(HGMorphRec* r, int t) {
  return HGFeatureSet(r, hgfield::kNomEndingType, t);
}
inline int HGMrecClearNomEndingType(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kNomEndingType);
}
inline int HGMrecTestNomEndingType(const HGMorphRec* r, int mask) {
  return HGFeatureTestFlags(r, hgfield::kNomEndingType, mask, false);
}
inline int HGMrecGetPredSuffixType(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kPredSuffixType);
}
inline int HGMrecSetPredSuffixType(HGMorphRec* r, int t) {
  return HGFeatureSet(r, hgfield::kPredSuffixType, t);
}
inline int HGMrecClearPredSuffixType(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kPredSuffixType);
}
inline int HGMrecTestPredSuffixType(const HGMorphRec* r, int t) {
  return HGFeatureTest(r, hgfield::kPredSuffixType, t);
}
inline int HGMrecGetAuxType(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kAuxType);
}
inline int HGMrecSetAuxType(HGMorphRec* r, int t) {
  return HGFeatureSet(r, hgfield::kAuxType, t);
}
inline int HGMrecClearAuxType(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kAuxType);
}
inline int HGMrecTestAuxType(const HGMorphRec* r, int t) {
  return HGFeatureTest(r, hgfield::kAuxType, t);
}
inline int HGMrecGetNomSuffixType(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kNomSuffixType);
}
inline int HGMrecSetNomSuffixType(HGMorphRec* r, int t) {
  return HGFeatureSet(r, hgfield::kNomSuffixType, t);
}
inline int HGMrecClearNomSuffixType(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kNomSuffixType);
}
inline int HGMrecTestNomSuffixType(const HGMorphRec* r, int t) {
  return HGFeatureTest(r, hgfield::kNomSuffixType, t);
}
inline int HGMrecGetAdvSuffixType(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kAdvSuffixType);
}
inline int HGMrecSetAdvSuffixType(HGMorphRec* r, int t) {
  return HGFeatureSet(r, hgfield::kAdvSuffixType, t);
}
inline int HGMrecClearAdvSuffixType(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kAdvSuffixType);
}
inline int HGMrecTestAdvSuffixType(const HGMorphRec* r, int t) {
  return HGFeatureTest(r, hgfield::kAdvSuffixType, t);
}
inline int HGMrecGetParticleB9Bit4(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kParticleB9Bit4);
}
inline int HGMrecSetParticleB9Bit4(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kParticleB9Bit4, v);
}
inline int HGMrecTestParticleB9Bit4(const HGMorphRec* r, int v) {
  return HGFeatureTest(r, hgfield::kParticleB9Bit4, v);
}
inline int HGMrecIsParticleB9Bit4(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kParticleB9Bit4);
}
inline int HGMrecIsParticleB9Bit6(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kParticleB9Bit6);
}
inline int HGMrecSetParticleB9Bit6(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kParticleB9Bit6, on, false);
}
inline int HGMrecIsParticleB9Bit7(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kParticleB9Bit7);
}
inline int HGMrecSetParticleB9Bit7(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kParticleB9Bit7, on, false);
}
inline int HGMrecGetEndingB9Type(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kEndingB9Type);
}
inline int HGMrecSetEndingB9Type(HGMorphRec* r, int type, int on) {
  return HGFeatureSetFlags(r, hgfield::kEndingB9Type, type, on, true);
}
inline int HGMrecClearEndingB9Type(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kEndingB9Type);
}
inline int HGMrecTestEndingB9Type(const HGMorphRec* r, int t) {
  return HGFeatureTest(r, hgfield::kEndingB9Type, t);
}
inline int HGMrecIsEndingB9Bit7(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kEndingB9Bit7);
}
// Only 1 sets; anything else clears.
inline int HGMrecSetEndingB9Bit7(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kEndingB9Bit7, on, true);
}

// Byte 10.
inline int HGMrecGetIrregularClass(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kIrregularClass);
}
// 0 or 16 to 224 in steps of 16.
inline int HGMrecSetIrregularClass(HGMorphRec* r, int c) {
  return HGFeatureSet(r, hgfield::kIrregularClass, c);
}
// Stores the high nibble of `c` unchecked (240 included).
int HGMrecPutIrregularClass(HGMorphRec* r, int c);
int HGMrecIsIrregular(const HGMorphRec* r);  // 16 to 224
inline int HGMrecTestIrregularClass(const HGMorphRec* r, int c) {
  return HGFeatureTest(r, hgfield::kIrregularClass, c);
}
inline int HGMrecHasVariant(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kHasVariant);
}
inline int HGMrecSetHasVariant(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kHasVariant, on, false);
}
inline int HGMrecGetVariantCode(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kVariantCode);
}
int HGMrecSetVariantCode(HGMorphRec* r, int code);  // 0 or 4; sets bit 3
inline int HGMrecIsEndingClass(const HGMorphRec* r) {
  return HGFeatureGuardHolds(r, HGFeatureGuard::kEnding13_14);
}
inline int HGMrecGetEndingAttach(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kEndingAttach);
}
inline int HGMrecSetEndingAttach(HGMorphRec* r, int flags, int on) {
  return HGFeatureSetFlags(r, hgfield::kEndingAttach, flags, on, false);
}
inline int HGMrecTestEndingAttach(const HGMorphRec* r, int mask) {
  return HGFeatureTestFlags(r, hgfield::kEndingAttach, mask, false);
}
inline int HGMrecGetAuxFlagsHi(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kAuxFlagsHi);
}
int HGMrecSetAuxFlagsHi(HGMorphRec* r, int flags);  // only sets; refuses flags outside 32, 64, 128
inline int HGMrecClearAuxFlagsHi(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kAuxFlagsHi);
}
inline int HGMrecTestAuxFlagsHi(const HGMorphRec* r, int mask) {
  return HGFeatureTestFlags(r, hgfield::kAuxFlagsHi, mask, true);
}
inline int HGMrecGetAuxFlagsLo(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kAuxFlagsLo);
}
inline int HGMrecSetAuxFlagsLo(HGMorphRec* r, int flags, int on) {
  return HGFeatureSetFlags(r, hgfield::kAuxFlagsLo, flags, on, true);
}
inline int HGMrecClearAuxFlagsLo(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kAuxFlagsLo);
}
inline int HGMrecTestAuxFlagsLo(const HGMorphRec* r, int mask) {
  return HGFeatureTestFlags(r, hgfield::kAuxFlagsLo, mask, true);
}
inline int HGMrecIsNounB10Bit7(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kNounB10Bit7);
}
inline int HGMrecSetNounB10Bit7(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kNounB10Bit7, on, false);
}
inline int HGMrecIsNounB10Bit6(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kNounB10Bit6);
}
inline int HGMrecSetNounB10Bit6(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kNounB10Bit6, on, false);
}
inline int HGMrecHasNounB10Low(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kNounB10Low);
}
int HGMrecSetNounB10Low(HGMorphRec* r, int on);  // stores 1 or 0
inline int HGMrecIsWordB10Bit7(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kWordB10Bit7);
}
inline int HGMrecSetWordB10Bit7(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kWordB10Bit7, on, false);
}
inline int HGMrecIsWordB10Bit6(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kWordB10Bit6);
}
inline int HGMrecSetWordB10Bit6(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kWordB10Bit6, on, false);
}
inline int HGMrecGetWordB10Low(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kWordB10Low);
}
inline int HGMrecSetWordB10Low(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kWordB10Low, v);
}
inline int HGMrecGetNomSuffixB10Low(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kNomSuffixB10Low);
}
int HGMrecSetNomSuffixB10Low(HGMorphRec* r, int v);  // ORed in unchecked

// Byte 11.
inline int HGMrecGetHarmony(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kHarmony);
}
int HGMrecSetHarmony(HGMorphRec* r, int h);  // 0, 32, 64, 96; classes 10, 13, 14 first get alternation kind 2
inline int HGMrecGetFinalCond(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kFinalCond);
}
int HGMrecSetFinalCond(HGMorphRec* r, int c);  // 0, 32, 64 on a functional record; first sets alternation kind 6
inline int HGMrecGetExistB11(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kExistB11);
}
inline int HGMrecSetExistB11(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kExistB11, v);
}
inline int HGMrecGetHieutHarmony(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kHieutHarmony);
}
inline int HGMrecSetHieutHarmony(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kHieutHarmony, v);
}
inline int HGMrecClearHieutHarmony(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kHieutHarmony);
}
inline int HGMrecTestHieutHarmony(const HGMorphRec* r, int v) {
  return HGFeatureTest(r, hgfield::kHieutHarmony, v);
}
int HGMrecGetDerivedPos(const HGMorphRec* r);     // kPosVerb, kPosAdjective or 0
int HGMrecSetDerivedPos(HGMorphRec* r, int pos);  // 7 or 8; anything else clears
inline int HGMrecIsEuB11Bit3(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kEuB11Bit3);
}
inline int HGMrecSetEuB11Bit3(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kEuB11Bit3, on, true);
}
inline int HGMrecIsEuB11Bit4(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kEuB11Bit4);
}
inline int HGMrecSetEuB11Bit4(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kEuB11Bit4, on, true);
}
inline int HGMrecIsEndingB11Bit0(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kEndingB11Bit0);
}
inline int HGMrecSetEndingB11Bit0(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kEndingB11Bit0, on, false);
}
inline int HGMrecGetFunB11Low(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kFunB11Low);
}
inline int HGMrecSetFunB11Low(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kFunB11Low, v);
}
inline int HGMrecGetEndingB11Low(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kEndingB11Low);
}
inline int HGMrecSetEndingB11Low(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kEndingB11Low, v);
}
inline int HGMrecGetFunB11Mid(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kFunB11Mid);
}
inline int HGMrecSetFunB11Mid(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kFunB11Mid, v);
}
inline int HGMrecIsEndingB11Bit7(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kEndingB11Bit7);
}
inline int HGMrecSetEndingB11Bit7(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kEndingB11Bit7, on, false);
}

// Byte 12.
inline int HGMrecGetParticleB12Type(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kParticleB12Type);
}
inline int HGMrecSetParticleB12Type(HGMorphRec* r, int t) {
  return HGFeatureSet(r, hgfield::kParticleB12Type, t);
}
inline int HGMrecClearParticleB12Type(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kParticleB12Type);
}
inline int HGMrecTestParticleB12Type(const HGMorphRec* r, int t) {
  return HGFeatureTest(r, hgfield::kParticleB12Type, t);
}
inline int HGMrecGetEndingB12Type(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kEndingB12Type);
}
inline int HGMrecSetEndingB12Type(HGMorphRec* r, int t) {
  return HGFeatureSet(r, hgfield::kEndingB12Type, t);
}
inline int HGMrecClearEndingB12Type(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kEndingB12Type);
}
inline int HGMrecTestEndingB12Type(const HGMorphRec* r, int t) {
  return HGFeatureTest(r, hgfield::kEndingB12Type, t);
}
inline int HGMrecGetAuxB12Low(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kAuxB12Low);
}
int HGMrecSetAuxB12Low(HGMorphRec* r, int v);  // 0 or more, ORed in unchecked
inline int HGMrecGetFunB12Bit01(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kFunB12Bit01);
}
inline int HGMrecSetFunB12Bit01(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kFunB12Bit01, v);
}
inline int HGMrecClearFunB12Bit01(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kFunB12Bit01);
}
inline int HGMrecTestFunB12Bit01(const HGMorphRec* r, int v) {
  return HGFeatureTest(r, hgfield::kFunB12Bit01, v);
}
inline int HGMrecGetEndingB12Bit23(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kEndingB12Bit23);
}
inline int HGMrecSetEndingB12Bit23(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kEndingB12Bit23, v);
}
inline int HGMrecClearEndingB12Bit23(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kEndingB12Bit23);
}
inline int HGMrecTestEndingB12Bit23(const HGMorphRec* r, int v) {
  return HGFeatureTest(r, hgfield::kEndingB12Bit23, v);
}
inline int HGMrecGetNounB12Flags(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kNounB12Flags);
}
inline int HGMrecSetNounB12Flags(HGMorphRec* r, int flags, int on) {
  return HGFeatureSetFlags(r, hgfield::kNounB12Flags, flags, on, false);
}
inline int HGMrecClearNounB12Flags(HGMorphRec* r) {
  return HGFeatureClear(r, hgfield::kNounB12Flags);
}
inline int HGMrecTestNounB12Flag(const HGMorphRec* r, int flag) {
  return HGFeatureTestFlags(r, hgfield::kNounB12Flags, flag, true);
}
inline int HGMrecIsNominalB12Bit4(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kNominalB12Bit4);
}
inline int HGMrecSetNominalB12Bit4(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kNominalB12Bit4, on, false);
}

// Byte 13: refined-term marks.
inline int HGMrecGetUsageA(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kUsageA);
}
inline int HGMrecHasUsageA(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kUsageA);
}
inline int HGMrecGetUsageB(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kUsageB);
}
inline int HGMrecHasUsageB(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kUsageB);
}
inline int HGMrecGetUsageC(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kUsageC);
}
inline int HGMrecHasUsageC(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kUsageC);
}
inline int HGMrecHasUsage(const HGMorphRec* r) {
  return HGMrecHasUsageA(r) || HGMrecHasUsageB(r) || HGMrecHasUsageC(r) ? 1 : 0;
}

// Byte 14.
inline int HGMrecGetEndingB14Low(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kEndingB14Low);
}
inline int HGMrecSetEndingB14Low(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kEndingB14Low, v);
}
inline int HGMrecHasEndingB14Low(const HGMorphRec* r) {
  return HGFeatureHas(r, hgfield::kEndingB14Low);
}
inline int HGMrecGetEndingB14Type(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kEndingB14Type);
}
inline int HGMrecSetEndingB14Type(HGMorphRec* r, int t) {
  return HGFeatureSet(r, hgfield::kEndingB14Type, t);
}
inline int HGMrecHasEndingB14Type(const HGMorphRec* r) {
  return HGFeatureHas(r, hgfield::kEndingB14Type);
}
int HGMrecIsEndingB14TypeA(const HGMorphRec* r);  // 16, 32
int HGMrecIsEndingB14TypeB(const HGMorphRec* r);  // 64, 80, 96, 128, 144
int HGMrecIsEndingB14TypeC(const HGMorphRec* r);  // 128, 144, 160
int HGMrecGetPredB14Hi(const HGMorphRec* r);      // adjectives and existentials always read 64
int HGMrecSetPredB14Hi(HGMorphRec* r, int v);     // 0, 64, 128, 192; adjectives and existentials store 64
int HGMrecTestPredB14Hi(const HGMorphRec* r, int v);
inline int HGMrecGetPredB14Low(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kPredB14Low);
}
inline int HGMrecSetPredB14Low(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kPredB14Low, v);
}
inline int HGMrecTestPredB14Low(const HGMorphRec* r, int v) {
  return HGFeatureTest(r, hgfield::kPredB14Low, v);
}
inline int HGMrecIsNounB14Bit0(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kNounB14Bit0);
}
inline int HGMrecSetNounB14Bit0(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kNounB14Bit0, on, false);
}
inline int HGMrecIsNounB14Bit1(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kNounB14Bit1);
}
inline int HGMrecSetNounB14Bit1(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kNounB14Bit1, on, false);
}
inline int HGMrecIsNounB14Bit2(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kNounB14Bit2);
}
inline int HGMrecSetNounB14Bit2(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kNounB14Bit2, on, false);
}
inline int HGMrecIsNounB14Bit3(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kNounB14Bit3);
}
inline int HGMrecSetNounB14Bit3(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kNounB14Bit3, on, false);
}

// Byte 15.
inline int HGMrecGetEndingB15Low(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kEndingB15Low);
}
inline int HGMrecSetEndingB15Low(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kEndingB15Low, v);
}
inline int HGMrecHasEndingB15Low(const HGMorphRec* r) {
  return HGFeatureHas(r, hgfield::kEndingB15Low);
}
inline int HGMrecGetB15Hi(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kB15Hi);
}
int HGMrecB15HiIsPlain(const HGMorphRec* r);  // 1 when bits 4-7 hold 0 or 16

// Byte 16: the checker's mark.
inline int HGMrecGetMark(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kMark);
}
inline int HGMrecSetMark(HGMorphRec* r, int v) {
  return HGFeatureSet(r, hgfield::kMark, v & 0xFF);
}

// Byte 17.
inline int HGMrecGetCompoundCount(const HGMorphRec* r) {
  return HGFeatureGet(r, hgfield::kCompoundCount);
}
int HGMrecSetCompoundCount(HGMorphRec* r, int n);  // 0 to 6
inline int HGMrecTestCompoundCount(const HGMorphRec* r, int n) {
  return HGFeatureTest(r, hgfield::kCompoundCount, n);
}
int HGMrecIsCompoundValid(const HGMorphRec* r);
int HGMrecFixCompoundCount(HGMorphRec* r);
inline int HGMrecTakesHonorific(const HGMorphRec* r) {
  return HGFeatureIs(r, hgfield::kTakesHonorific);
}
inline int HGMrecSetTakesHonorific(HGMorphRec* r, int on) {
  return HGFeatureSetBit(r, hgfield::kTakesHonorific, on, false);
}

// Bytes 18-23: compound part lengths (part 1 to 6) of nouns and words. The getter returns the whole byte;
// the setter takes a length below 64 and leaves bits 6-7 as they were.
int HGMrecGetCompoundPartLen(const HGMorphRec* r, int part);
int HGMrecSetCompoundPartLen(HGMorphRec* r, int part, int length);
// Sum of the lengths of the parts before `part` (2 to 6) when each is non-zero and the sum is at most 63; else 0.
int HGMrecGetCompoundPartOffset(const HGMorphRec* r, int part);
