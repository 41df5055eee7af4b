/*
 * Sets, clears and tests the packed feature bits of a morpheme record, where one byte can mean
 * different things for different word classes. Generic operations take a field row, check its
 * guard against the record, check the value if one is given, then change only the bits under the
 * field's mask. Accessors further down handle fields with coupled bits, fixed readings or several
 * bytes. The record is the only state, so order matters: the class in byte 8, and any flag a guard
 * reads, must be in place before the fields that depend on them, or the setter returns without
 * writing.
 */
#include "dic/features.h"

#include <initializer_list>

namespace {

// k is the record's byte number, 8 to 23, not an index into the feature array; neither this nor
// ByteRef checks it.
int Byte(const HGMorphRec* r, int k) {
  return r->core.feature[k - kFirstFeatureByte];
}
unsigned char& ByteRef(HGMorphRec* r, int k) {
  return r->core.feature[k - kFirstFeatureByte];
}
int Pos(const HGMorphRec* r) {
  return Byte(r, 8) & 0x1F;
}
// Isolates the lowest set bit, which is the step between neighbouring values of a field: 0xF0
// gives 16.
int LowestBit(int mask) {
  return mask & -mask;
}

bool In(int pos, std::initializer_list<int> classes) {
  for (int c : classes) {
    if (pos == c) return true;
  }
  return false;
}

// Values are unshifted, as they lie in the byte. For kAuxType (mask 0xF0, list 0 to 10), 48
// becomes 48 / 16 = 3 and is allowed, while 176 becomes 11 and is refused.
bool AllowedValue(const HGFeatureField& f, int value) {
  if ((value & ~f.mask) != 0 || value < 0) return false;
  if (f.allowed == 0) return true;
  const int n = value / LowestBit(f.mask);
  // The bound keeps the shift within the 32 bits of the list.
  return n < 32 && (f.allowed >> n & 1u) != 0;
}

int Field(const HGMorphRec* r, const HGFeatureField& f) {
  return Byte(r, f.byte) & f.mask;
}

// Checks neither guard nor value; callers do that first. Bits outside the mask survive, because
// neighbouring fields share the byte.
void Store(HGMorphRec* r, const HGFeatureField& f, int value) {
  unsigned char& b = ByteRef(r, f.byte);
  b = static_cast<unsigned char>((b & ~f.mask) | (value & f.mask));
}

}  // namespace

// The inline test answers from kGuardClasses and comes here only for guards whose entry is 0. The
// class-only cases below state the same sets as that table, so a change to one needs the same
// change in the other.
int HGFeatureGuardHoldsSlow(const HGMorphRec* r, HGFeatureGuard guard) {
  if (r == nullptr) return 0;
  const int pos = Pos(r);
  using G = HGFeatureGuard;
  bool holds = false;
  switch (guard) {
    case G::kAny:
      holds = true;
      break;
    case G::kFinalClassClasses:
      holds = pos <= kPosPrefix || pos >= kPosExtension;
      break;
    case G::kAltKindClasses:
      holds = pos == kPosAuxiliary || (pos >= kPosParticle && pos <= kPosAdverbialSuffix);
      break;
    case G::kNoun:
      holds = pos == kPosNoun;
      break;
    case G::kPronoun:
      holds = pos == kPosPronoun;
      break;
    case G::kPronounWithKind:
      // Bit 3 tells that a kind was stored; HGMrecSetPronounB9Kind sets it together with the kind.
      holds = pos == kPosPronoun && (Byte(r, 9) & 0x08) != 0;
      break;
    case G::kHieutVariant:
      holds = HGPosIsPredicate(pos) && (Byte(r, 8) & kVariantStemBit) != 0 && (Byte(r, 10) & 0xF0) == kIrregularHieut;
      break;
    case G::kOtherIrregular:
      holds = HGPosIsPredicate(pos) && (Byte(r, 10) & 0xF0) == kIrregularOther;
      break;
    case G::kDeterminer:
      holds = pos == kPosDeterminer;
      break;
    case G::kAdverb:
      holds = pos == kPosAdverb;
      break;
    case G::kSuffixNoun:
      holds = pos == kPosSuffixNoun;
      break;
    case G::kFun10_13_14:
      holds = In(pos, {kPosAuxiliary, kPosEnding, kPosPrefinal});
      break;
    case G::kContent:
      holds = !HGPosIsFunctional(pos);
      break;
    case G::kPrefinal:
      holds = pos == kPosPrefinal;
      break;
    case G::kNominalEnding:
      holds = pos == kPosNominalEnding;
      break;
    case G::kPredicateSuffix:
      holds = pos == kPosPredicateSuffix;
      break;
    case G::kAuxiliary:
      holds = pos == kPosAuxiliary;
      break;
    case G::kNominalSuffix:
      holds = pos == kPosNominalSuffix;
      break;
    case G::kAdverbialSuffix:
      holds = pos == kPosAdverbialSuffix;
      break;
    case G::kParticle:
      holds = pos == kPosParticle;
      break;
    case G::kEnding:
      holds = pos == kPosEnding;
      break;
    case G::kPredicate:
      holds = HGPosIsPredicate(pos);
      break;
    case G::kPredicateWithVariant:
      holds = HGPosIsPredicate(pos) && (Byte(r, 10) & 0x08) != 0;
      break;
    case G::kEnding13_14:
      holds = pos == kPosEnding || pos == kPosPrefinal;
      break;
    case G::kWord:
      holds = pos == kPosWord;
      break;
    case G::kHarmony:
      // Bits 5-6 of byte 11 serve several fields. For classes 10, 13 and 14 the alternation kind
      // in byte 9 decides whether they hold harmony (kind 2) or the final-sound condition (kind
      // 6).
      holds = pos == kPosVerb || pos == kPosAdjective ||
              (In(pos, {kPosAuxiliary, kPosEnding, kPosPrefinal}) && (Byte(r, 9) & 0x06) == kAltHarmony);
      break;
    case G::kFinalCond:
      holds = HGPosIsFunctional(pos) && (Byte(r, 9) & 0x06) == kAltFinalCond;
      break;
    case G::kExistential:
      holds = pos == kPosExistential;
      break;
    case G::kHieutHarmony:
      holds = (HGPosIsPredicate(pos) && (Byte(r, 10) & 0xF0) == kIrregularHieut) ||
              (In(pos, {kPosAuxiliary, kPosEnding, kPosPrefinal}) && (Byte(r, 9) & 0x08) != 0);
      break;
    case G::kDerivedPos:
      holds = !HGPosIsFunctional(pos) && (Byte(r, 9) & kTakesHada) != 0;
      break;
    case G::kEuFlag: {
      const bool condition64 =
          HGPosIsFunctional(pos) && (Byte(r, 9) & 0x06) == kAltFinalCond && (Byte(r, 11) & 0x60) == kFinalVowel;
      // kAltKindClasses is answered from the class table, so this call does not re-enter the
      // function.
      const bool kind4 = HGFeatureGuardHolds(r, G::kAltKindClasses) && (Byte(r, 9) & 0x06) == kAltSwallowed;
      holds = condition64 || kind4;
      break;
    }
    case G::kFun10_14_17:
      holds = In(pos, {kPosAuxiliary, kPosPrefinal, kPosPredicateSuffix});
      break;
    case G::kFun10_14to17:
      holds = pos == kPosAuxiliary || (pos >= kPosPrefinal && pos <= kPosPredicateSuffix);
      break;
    case G::kParticleOrEnding:
      holds = pos == kPosParticle || pos == kPosEnding;
      break;
    case G::kNominal1to4:
      holds = pos >= kPosNoun && pos <= kPosNumeral;
      break;
    case G::kNounOrWord:
      holds = pos == kPosNoun || pos == kPosWord;
      break;
    case G::kEndings13to15:
      holds = pos >= kPosEnding && pos <= kPosNominalEnding;
      break;
  }
  return holds ? 1 : 0;
}

int HGFeatureSet(HGMorphRec* r, const HGFeatureField& f, int value) {
  if (!HGFeatureGuardHolds(r, f.guard) || !AllowedValue(f, value)) return 0;
  Store(r, f, value);
  return 1;
}

// Skips the value list, so it can empty fields whose list leaves out 0: HGFeatureSet refuses 0 for
// kPredSuffixType, whose list starts at 1.
int HGFeatureClear(HGMorphRec* r, const HGFeatureField& f) {
  if (!HGFeatureGuardHolds(r, f.guard)) return 0;
  Store(r, f, 0);
  return 1;
}

// A stored value outside the list counts as absent: 48 in kEndingB14Type gives 0 here, though
// HGFeatureGet returns 48.
int HGFeatureHas(const HGMorphRec* r, const HGFeatureField& f) {
  if (!HGFeatureGuardHolds(r, f.guard)) return 0;
  const int value = Field(r, f);
  return value != 0 && AllowedValue(f, value) ? 1 : 0;
}

int HGFeatureSetFlags(HGMorphRec* r, const HGFeatureField& f, int flags, int on, bool refuseOutside) {
  if (!HGFeatureGuardHolds(r, f.guard)) return 0;
  if (refuseOutside && (flags & ~f.mask) != 0) return 0;
  // Dropping outside flags protects the neighbours: 0x1F on kNounB12Flags touches only bits 0-3
  // and leaves bit 4, which is kNominalB12Bit4.
  flags &= f.mask;
  unsigned char& b = ByteRef(r, f.byte);
  b = static_cast<unsigned char>(on == 1 ? b | flags : b & ~flags);
  return 1;
}

int HGFeatureTestFlags(const HGMorphRec* r, const HGFeatureField& f, int flags, bool refuseOutside) {
  if (!HGFeatureGuardHolds(r, f.guard)) return 0;
  if (refuseOutside && (flags & ~f.mask) != 0) return 0;
  return (Byte(r, f.byte) & flags) != 0 ? 1 : 0;
}

// With onlyOne, a value such as 2 clears the bit; without it, 2 sets it.
int HGFeatureSetBit(HGMorphRec* r, const HGFeatureField& f, int on, bool onlyOne) {
  if (!HGFeatureGuardHolds(r, f.guard)) return 0;
  const bool set = onlyOne ? on == 1 : on != 0;
  Store(r, f, set ? f.mask : 0);
  return 1;
}

// ---- Accessors with behaviour of their own ----

int HGMrecGetNounB9Kind(const HGMorphRec* r) {
  const int kind = HGFeatureGet(r, hgfield::kNounB9Kind);
  return kind == 6 ? 0 : kind;
}

int HGMrecHasNounB9Kind(const HGMorphRec* r) {
  const int kind = HGMrecGetNounB9Kind(r);
  return kind == 2 || kind == 4 ? 1 : 0;
}

// The guard is needed for k == 0, since the getter also returns 0 for records that are not nouns.
// A noun with raw value 6 matches 0, not 6.
int HGMrecTestNounB9Kind(const HGMorphRec* r, int k) {
  return HGFeatureGuardHolds(r, HGFeatureGuard::kNoun) && HGMrecGetNounB9Kind(r) == k ? 1 : 0;
}

// Guarded by class alone, because kPronounWithKind would refuse the first store. Without bit 3 the
// getter would go on returning 0.
int HGMrecSetPronounB9Kind(HGMorphRec* r, int k) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kPronoun) || (k & ~0x06) != 0 || k < 0) return 0;
  ByteRef(r, 9) = static_cast<unsigned char>((Byte(r, 9) & ~0x06) | k | 0x08);
  return 1;
}

// Returns 1 when stored, 0 for a bad value and -15 for a record of another kind, so success must
// be tested as == 1. Odd values are refused because bit 0 belongs to kNonStandard.
int HGMrecSetOtherIrregularKind(HGMorphRec* r, int k) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kOtherIrregular)) return -15;
  if ((k & ~0x0E) != 0 || k < 0) return 0;
  Store(r, hgfield::kOtherIrregularKind, k);
  return 1;
}

// Store the class before its sub-code: HGMrecSetOtherIrregularKind works only once the class is
// 224. A stored 240 is not counted by HGMrecIsIrregular, whose range ends at 224.
int HGMrecPutIrregularClass(HGMorphRec* r, int c) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kPredicate)) return 0;
  Store(r, hgfield::kIrregularClass, c & 0xF0);
  return 1;
}

int HGMrecIsIrregular(const HGMorphRec* r) {
  const int c = HGMrecGetIrregularClass(r);
  return c >= kIrregularDigeut && c <= kIrregularOther ? 1 : 0;
}

// Bit 3 goes in with the code because the getter's guard, kPredicateWithVariant, requires it.
int HGMrecSetVariantCode(HGMorphRec* r, int code) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kPredicate) || (code != 0 && code != 4)) return 0;
  ByteRef(r, 10) = static_cast<unsigned char>((Byte(r, 10) & ~0x07) | code | 0x08);
  return 1;
}

// Flags add up over calls; HGMrecClearAuxFlagsHi drops all three at once.
int HGMrecSetAuxFlagsHi(HGMorphRec* r, int flags) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kAuxiliary) || (flags & ~0xE0) != 0) return 0;
  ByteRef(r, 10) = static_cast<unsigned char>(Byte(r, 10) | flags);
  return 1;
}

// Replaces the whole low nibble, so an earlier 5 becomes 1; bits 6 and 7 stay.
int HGMrecSetNounB10Low(HGMorphRec* r, int on) {
  return HGFeatureGuardHolds(r, HGFeatureGuard::kNoun) ? (Store(r, hgfield::kNounB10Low, on ? 1 : 0), 1) : 0;
}

// Values accumulate: storing 1 and then 2 reads back 3.
int HGMrecSetNomSuffixB10Low(HGMorphRec* r, int v) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kNominalSuffix)) return 0;
  ByteRef(r, 10) = static_cast<unsigned char>(Byte(r, 10) | v);
  return 1;
}

int HGMrecSetHarmony(HGMorphRec* r, int h) {
  if (r == nullptr || (h & ~0x60) != 0 || h < 0) return 0;
  const int pos = Pos(r);
  if (In(pos, {kPosAuxiliary, kPosEnding, kPosPrefinal})) {
    // Must be set, or the kHarmony guard would hide the value from the getter. It replaces kind 6,
    // so a final-sound condition stored earlier is lost.
    HGMrecSetAltKind(r, kAltHarmony);
  } else if (pos != kPosVerb && pos != kPosAdjective) {
    return 0;
  }
  Store(r, hgfield::kHarmony, h);
  return 1;
}

// The counterpart of HGMrecSetHarmony on the same two bits: it ends any harmony reading of the
// record. Condition 64 also opens the kEuFlag fields, so set it before HGMrecSetEuB11Bit3 or
// HGMrecSetEuB11Bit4.
int HGMrecSetFinalCond(HGMorphRec* r, int c) {
  if (r == nullptr || !HGPosIsFunctional(Pos(r)) || (c != kFinalNone && c != kFinalConsonant && c != kFinalVowel))
    return 0;
  HGMrecSetAltKind(r, kAltFinalCond);
  Store(r, hgfield::kFinalCond, c);
  return 1;
}

int HGMrecGetDerivedPos(const HGMorphRec* r) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kDerivedPos)) return 0;
  switch (Field(r, hgfield::kDerivedPos)) {
    case 32:
      return kPosVerb;
    case 64:
      return kPosAdjective;
    default:
      return 0;
  }
}

// Content flag kTakesHada has to be set first. The class is stored as a code, 7 as 32 and 8 as 64;
// clearing through another pos also returns 1.
int HGMrecSetDerivedPos(HGMorphRec* r, int pos) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kDerivedPos)) return 0;
  Store(r, hgfield::kDerivedPos, pos == kPosVerb ? 32 : pos == kPosAdjective ? 64 : 0);
  return 1;
}

// A negative v is refused because its sign bits would fill the upper half of the byte. Repeated
// calls accumulate bits.
int HGMrecSetAuxB12Low(HGMorphRec* r, int v) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kAuxiliary) || v < 0) return 0;
  ByteRef(r, 12) = static_cast<unsigned char>(Byte(r, 12) | v);
  return 1;
}

int HGMrecIsEndingB14TypeA(const HGMorphRec* r) {
  const int t = HGMrecGetEndingB14Type(r);
  return r && (t == 16 || t == 32) ? 1 : 0;
}

// Types 128 and 144 belong to both B and C, so the groups are not exclusive.
int HGMrecIsEndingB14TypeB(const HGMorphRec* r) {
  const int t = HGMrecGetEndingB14Type(r);
  return r && (t == 64 || t == 80 || t == 96 || t == 128 || t == 144) ? 1 : 0;
}

int HGMrecIsEndingB14TypeC(const HGMorphRec* r) {
  const int t = HGMrecGetEndingB14Type(r);
  return r && (t == 128 || t == 144 || t == 160) ? 1 : 0;
}

namespace {
// For these classes bits 6-7 of byte 14 carry no choice: the getter ignores them and the setter
// writes 64.
bool AlwaysDescriptive(const HGMorphRec* r) {
  return Pos(r) == kPosAdjective || Pos(r) == kPosExistential;
}
}  // namespace

int HGMrecGetPredB14Hi(const HGMorphRec* r) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kPredicate)) return 0;
  return AlwaysDescriptive(r) ? 64 : Field(r, hgfield::kPredB14Hi);
}

// v is checked even where it is then overridden: for an adjective 128 stores 64 and returns 1,
// while 32 returns 0.
int HGMrecSetPredB14Hi(HGMorphRec* r, int v) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kPredicate) || (v & ~0xC0) != 0 || v < 0) return 0;
  Store(r, hgfield::kPredB14Hi, AlwaysDescriptive(r) ? 64 : v);
  return 1;
}

// Compares through the getter rather than the raw bits, so an adjective whose byte holds 0 still
// matches 64.
int HGMrecTestPredB14Hi(const HGMorphRec* r, int v) {
  return HGFeatureGuardHolds(r, HGFeatureGuard::kPredicate) && HGMrecGetPredB14Hi(r) == v ? 1 : 0;
}

// Null is tested first because the getter returns 0 for it, which would pass as plain.
int HGMrecB15HiIsPlain(const HGMorphRec* r) {
  if (r == nullptr) return 0;
  const int v = HGMrecGetB15Hi(r);
  return v == 0 || v == kHonorificStem ? 1 : 0;
}

// Does not look at the part lengths; HGMrecIsCompoundValid tells whether the two agree.
int HGMrecSetCompoundCount(HGMorphRec* r, int n) {
  return HGFeatureSet(r, hgfield::kCompoundCount, n);
}

int HGMrecGetCompoundPartLen(const HGMorphRec* r, int part) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kNounOrWord) || part < 1 || part > 6) return 0;
  return Byte(r, 17 + part);
}

// Leaves the count in byte 17 alone, so call HGMrecFixCompoundCount after changing lengths. Length
// 0 empties the slot.
int HGMrecSetCompoundPartLen(HGMorphRec* r, int part, int length) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kNounOrWord) || part < 1 || part > 6) return 0;
  if (length < 0 || length >= 64) return 0;
  unsigned char& b = ByteRef(r, 17 + part);
  b = static_cast<unsigned char>((b & 0xC0) | length);
  return 1;
}

// With lengths 4 and 6, part 3 starts at 10. As each earlier length must be non-zero, 0 is never a
// real offset for parts 2 to 6 and can only mean failure.
int HGMrecGetCompoundPartOffset(const HGMorphRec* r, int part) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kNounOrWord) || part < 2 || part > 6) return 0;
  int sum = 0;
  for (int k = 1; k < part; ++k) {
    const int length = HGMrecGetCompoundPartLen(r, k);
    if (length == 0) return 0;
    sum += length;
  }
  return sum <= 63 ? sum : 0;
}

// Count 0 means no division and needs six empty slots; a count of 1 is invalid. Count 3 needs
// parts 1 to 3 filled and 4 to 6 empty.
int HGMrecIsCompoundValid(const HGMorphRec* r) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kNounOrWord)) return 0;
  const int n = HGMrecGetCompoundCount(r);
  if (n != 0 && (n < 2 || n > 6)) return 0;
  for (int part = 1; part <= 6; ++part) {
    const bool inside = part <= n;
    if ((HGMrecGetCompoundPartLen(r, part) != 0) != inside) return 0;
  }
  return 1;
}

// Takes the count from the run of filled slots at the front: lengths 2, 3, 0, 0, 0, 0 store 2. A
// single filled slot stores 1, which HGMrecIsCompoundValid rejects.
int HGMrecFixCompoundCount(HGMorphRec* r) {
  if (!HGFeatureGuardHolds(r, HGFeatureGuard::kNounOrWord)) return 0;
  int n = 0;
  while (n < 6 && HGMrecGetCompoundPartLen(r, n + 1) != 0) ++n;
  // A filled slot after a gap, as in 4, 0, 3, is refused and the stored count stays as it was.
  for (int part = n + 1; part <= 6; ++part) {
    if (HGMrecGetCompoundPartLen(r, part) != 0) return 0;
  }
  Store(r, hgfield::kCompoundCount, n);
  return 1;
}
