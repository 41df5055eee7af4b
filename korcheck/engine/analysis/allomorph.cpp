// Allomorphs: a bound morpheme's string rewritten into the form wanted, then looked up in the bound dictionary.
#include "analysis/allomorph.h"

#include <initializer_list>

#include "analysis/grammar/values.h"
#include "analysis/lookup.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/dictionary.h"
#include "dic/features.h"

namespace {

// Jaso bytes of the rewriting rules.
constexpr HGByte kG = 0x82, kN = 0x84, kD = 0x85, kR = 0x87, kM = 0x88, kS = 0x8B, kNg = 0x8D, kJ = 0x8E;
constexpr HGByte kA = 0xA3, kAe = 0xA4, kYa = 0xA5, kEo = 0xA7, kE = 0xAA, kO = 0xAD, kU = 0xB4, kEu = 0xBB, kI = 0xBD;
constexpr HGByte kFinalN = 0xC5, kFinalL = 0xC9, kFinalB = 0xD3;

constexpr int kBuffer = 256;

// The rewritten string, built in a bounded buffer. A form that does not fit finds nothing.
class Target {
 public:
  // `front` followed by `rest` (rest may be null).
  Target(std::initializer_list<HGByte> front, const HGByte* rest) {
    for (HGByte b : front) Put(b);
    for (const HGByte* p = rest; p && *p; ++p) Put(*p);
  }
  // `s` with byte `at` replaced by `b`.
  static Target Replaced(const HGByte* s, int at, HGByte b) {
    Target t({}, s);
    if (t.ok_ && at < t.length_) t.bytes_[at] = b;
    return t;
  }
  const HGByte* Text() const { return ok_ && length_ > 0 ? bytes_ : nullptr; }

 private:
  void Put(HGByte b) {
    if (length_ >= kBuffer - 1) {
      ok_ = false;
      return;
    }
    bytes_[length_++] = b;
  }
  HGByte bytes_[kBuffer] = {};
  int length_ = 0;
  bool ok_ = true;
};

// s without its first n bytes, or null when s is shorter than that.
const HGByte* Skip(const HGByte* s, int n) {
  return HGStrLen(s) >= n ? s + n : nullptr;
}

// s begins with the given bytes.
bool Begins(const HGByte* s, std::initializer_list<HGByte> bytes) {
  for (HGByte b : bytes) {
    if (*s++ != b) return false;
  }
  return true;
}
// s is exactly the given bytes.
bool Is(const HGByte* s, std::initializer_list<HGByte> bytes) {
  return Begins(s, bytes) && s[bytes.size()] == 0;
}

HGMorphRec* FindBound(HGMaContext* ctx, const HGByte* target, int pos) {
  if (!target || !target[0]) return nullptr;
  return HGMaFindBoundByPosJaso(ctx->dics.dic[kDicBound], target, pos);
}

// The form of a consonant-side particle after a vowel.
Target AfterVowel(const HGByte* s) {
  if (Begins(s, {kG, kO})) return Target::Replaced(s, 0, kNg);
  if (Begins(s, {kNg, kA})) return Target::Replaced(s, 1, kYa);
  if (Is(s, {kNg, kI})) return Target({kG, kA}, nullptr);
  if (Begins(s, {kNg, kI})) return Target({}, s + 2);
  if (Begins(s, {kNg, kEu, kR})) return Target({}, s + 2);
  if (Begins(s, {kNg, kEu, kFinalN})) return Target::Replaced(s, 0, kN);
  if (Is(s, {kNg, kEu, kFinalL})) return Target::Replaced(s, 0, kR);
  if (Begins(s, {kNg, kEu, kFinalL})) return Target({}, s + 2);
  return Target({}, nullptr);
}

// The form of a vowel-side particle after a consonant (`rieul`: after ㄹ).
Target AfterConsonant(const HGByte* s, bool rieul) {
  const Target none({}, nullptr);
  switch (s[0]) {
    case kG:
      return s[1] == kA ? Target({kNg, kI}, nullptr) : Target({kNg, kI}, s);
    case kN:
      return Begins(s, {kN, kEu, kFinalN}) ? Target::Replaced(s, 0, kNg) : Target({kNg, kI}, s);
    case kD:
    case kM:
    case kFinalN:
    case kFinalL:
      return Target({kNg, kI}, s);
    case kR:
      if (s[1] == kA) return Target({kNg, kI}, s);
      if (s[1] == kO) return rieul ? none : Target({kNg, kEu}, s);
      if (s[1] == kEu) return Target::Replaced(s, 0, kNg);
      return none;
    case kNg:
      return s[1] == kO ? Target::Replaced(s, 0, kG) : Target({kNg, kI}, s);
    default:
      return none;
  }
}

}  // namespace

HGMorphRec* HGMaParticleVariant(HGMaContext* ctx, int finalClass, const HGMorphRec* particle) {
  if (!ctx || !particle || !particle->string) return nullptr;
  const HGByte* s = particle->string;
  const int required = HGMrecGetFinalClass(particle);
  switch (finalClass) {
    case kFinalVowel:
      return required == kFinalConsonant ? FindBound(ctx, AfterVowel(s).Text(), kPosParticle) : nullptr;
    case kFinalRieul:
      if (required == kFinalConsonant) {
        if (HGMrecGetFinalCond(particle) != kFinalConsonant) return nullptr;
        return FindBound(ctx, Skip(s, 2), kPosParticle);
      }
      return required == kFinalVowel ? FindBound(ctx, AfterConsonant(s, true).Text(), kPosParticle) : nullptr;
    case kFinalConsonant:
      return required == kFinalVowel ? FindBound(ctx, AfterConsonant(s, false).Text(), kPosParticle) : nullptr;
    default:
      return nullptr;
  }
}

int HGMaBoundCoreForm(HGMaContext* ctx, const HGMorphRec* rec, HGByte* out) {
  if (!ctx || !rec || !out) return 0;
  out[0] = 0;
  const HGByte* s = rec->string;
  if (!s) return 0;
  const bool variant = HGMrecIsVariantStem(rec) == 1;
  const int harmony = HGMrecGetHarmony(rec);
  const HGByte* core = nullptr;
  switch (HGMrecGetAltKind(rec)) {
    case kAltHarmony:
      core = variant ? Skip(s, 1) : harmony != 0 ? Skip(s, 2) : nullptr;
      break;
    case kAltSwallowed:
      core = s;
      break;
    case kAltNone:
      core = variant ? Skip(s, 1) : harmony == 0 ? Skip(s, 2) : nullptr;
      break;
    default:
      break;
  }
  if (!core) return 0;
  HGStrCopy(out, core);
  return 1;
}

HGMorphRec* HGMaBoundAltForm(HGMaContext* ctx, HGMorphRec* rec) {
  if (!ctx || !rec) return nullptr;
  if (HGMrecGetFinalCond(rec) != kFinalConsonant) return rec;
  const HGByte* rest = Skip(rec->string, 2);
  if (!rest || !rest[0] || !ctx->dics.dic[kDicBound]) return nullptr;
  const int pos = HGMrecGetPos(rec);
  for (HGMorphRec* r = HGDicFind(ctx->dics.dic[kDicBound], rest); r; r = HGMrecNext(r)) {
    if (HGMrecGetPos(r) == pos &&
        (HGMrecGetAltKind(r) == kAltFinalCond || (HGMrecGetAltKind(r) == kAltSwallowed && HGMrecIsEuB11Bit4(r)))) {
      return r;
    }
    HGMorphRec* next = HGMrecNext(r);
    if (!next || HGMrecCompareString(next, r) != 0) break;
  }
  return nullptr;
}

namespace {

// "needs A, not B": the ending carries flag A (when given) and not flag B.
bool Needs(const HGMorphRec* e, int with, int without) {
  return (with == 0 || HGMrecTestEndingAttach(e, with)) && !HGMrecTestEndingAttach(e, without);
}

HGMorphRec* FoundWithFlag(HGMaContext* ctx, const Target& target, int flag) {
  HGMorphRec* r = FindBound(ctx, target.Text(), kPosEnding);
  return r && HGMrecTestEndingAttach(r, flag) ? r : nullptr;
}

}  // namespace

HGMorphRec* HGMaEndingForPredicate(HGMaContext* ctx, const HGMorphRec* left, const HGMorphRec* ending) {
  if (!ctx || !left || !ending || !ending->string || HGMrecGetPos(ending) != kPosEnding) return nullptr;
  const int pos = HGMrecGetPos(left);
  const int formed = HGMrecPredSuffixPos(left);
  const bool verb = pos == kPosVerb || (pos == kPosPredicateSuffix && formed == kPosVerb);
  const bool adjective = pos == kPosAdjective || (pos == kPosPredicateSuffix && formed == kPosAdjective);
  if (!verb && !adjective) return nullptr;
  const bool copulaLike = HGMrecGetOtherIrregularKind(left) == kOtherCopulaLike;
  const HGByte* s = ending->string;
  const Target none({}, nullptr);

  switch (HGMrecGetAltKind(ending)) {
    case kAltFinalCond: {
      if (HGMrecGetFinalCond(ending) == kFinalConsonant) return nullptr;
      if (verb) {
        if (!Needs(ending, kAttachAdjective, kAttachVerb)) return nullptr;
        return FoundWithFlag(ctx, Target({kN, kEu}, s), kAttachVerb);
      }
      if (!copulaLike) {
        if (!Needs(ending, kAttachVerb, kAttachAdjective)) return nullptr;
        const Target t = Begins(s, {kR, kA})                    ? Target::Replaced(s, 0, kD)
                         : (s[0] == kFinalN || s[0] == kFinalL) ? Target({}, s + 1)
                                                                : none;
        return FoundWithFlag(ctx, t, kAttachAdjective);
      }
      if (!Needs(ending, kAttachVerb, kAttachCopula)) return nullptr;
      Target t = none;
      if (s[0] == kFinalN) {
        t = Is(s + 1, {kD, kA}) ? Target({}, s + 1) : Target::Replaced(s + 1, 0, kR);
      } else if (s[0] == kFinalL) {
        t = Target({}, s + 1);
      }
      return FoundWithFlag(ctx, t, kAttachCopula);
    }
    case kAltNone: {
      if (verb) {
        if (!Needs(ending, kAttachAdjective, kAttachVerb)) return nullptr;
        Target t = none;
        if (Begins(s, {kG, kU})) {
          t = Target({kN, kEu, kFinalN}, s);
        } else if (Begins(s, {kD, kA}) || Begins(s, {kD, kAe})) {
          t = HGMorpFinalClass(left->string) == kFinalConsonant ? Target({kN, kEu, kFinalN}, s) : Target({kFinalN}, s);
        }
        return FoundWithFlag(ctx, t, kAttachVerb);
      }
      if (copulaLike) {
        if (!Needs(ending, 0, kAttachCopula)) return nullptr;
        Target t = none;
        if (s[0] == kS) {
          if (const HGByte* rest = Skip(s, 2)) t = Target({}, rest);
        } else if (Begins(s, {kD, kA}) || Begins(s, {kD, kAe})) {
          t = Target::Replaced(s, 0, kR);
        } else if (Is(s, {kN, kEu, kFinalN, kD, kA})) {
          t = Target({}, s + 3);
        } else if ((Begins(s, {kN, kEu, kFinalN, kD, kA}) || Begins(s, {kN, kEu, kFinalN, kD, kAe})) && s[5]) {
          t = Target::Replaced(s + 3, 0, kR);
        } else if (Begins(s, {kN, kEu, kFinalN, kG, kU})) {
          t = Target({}, s + 3);
        } else if (Begins(s, {kN, kEu})) {
          t = Target({}, s + 2);
        }
        return FoundWithFlag(ctx, t, kAttachCopula);
      }
      if (!Needs(ending, kAttachVerb, kAttachAdjective) || !Begins(s, {kN, kEu})) return nullptr;
      Target t = none;
      if (Begins(s, {kN, kEu, kN}) || Is(s, {kN, kEu, kFinalN}) || Begins(s, {kN, kEu, kFinalN, kG, kA}) ||
          Begins(s, {kN, kEu, kFinalN, kG, kEo}) || Begins(s, {kN, kEu, kFinalN, kJ, kI})) {
        t = Target({}, s + 2);
      } else if (Begins(s, {kN, kEu, kFinalN, kG, kU}) || Begins(s, {kN, kEu, kFinalN, kD})) {
        t = Target({}, s + 3);
      }
      return FoundWithFlag(ctx, t, kAttachAdjective);
    }
    default:
      return nullptr;
  }
}

HGMorphRec* HGMaEndingForExistential(HGMaContext* ctx, const HGMorphRec* left, const HGMorphRec* ending) {
  if (!ctx || !left || !ending || !ending->string || HGMrecGetPos(ending) != kPosEnding) return nullptr;
  int c = 0;
  if (HGMrecGetPos(left) == kPosPredicateSuffix) {
    const int type = HGMrecGetPredSuffixType(left);
    c = type == kSuffixEopda ? hg_grammar::kExistEops : type == kSuffixItda ? hg_grammar::kExistIss : 0;
  } else {
    c = HGMrecGetExistB11(left);
  }
  if (c != hg_grammar::kExistIss && c != hg_grammar::kExistEops) return nullptr;
  const int flag = c == hg_grammar::kExistIss ? kAttachIss : kAttachEops;
  const HGByte* s = ending->string;
  const Target none({}, nullptr);
  Target t = none;
  switch (HGMrecGetAltKind(ending)) {
    case kAltSwallowed:
      t = Target({kNg, kEo}, s);
      break;
    case kAltHarmony: {
      HGByte core[kBuffer] = {};
      if (HGStrLen(s) >= kBuffer || !HGMaBoundCoreForm(ctx, ending, core)) return nullptr;
      t = Target({kNg, kEo}, core);
      break;
    }
    case kAltNone:
      if (!Begins(s, {kN, kEu, kFinalN})) return nullptr;
      t = Target({}, s + 3);
      break;
    case kAltFinalCond:
      if (HGMrecGetFinalCond(ending) == kFinalConsonant) return nullptr;
      if (HGMrecTestEndingAttach(ending, kAttachVerb)) {
        if (HGJasoIsInitialByte(s[0]) || s[0] == kFinalL) {
          t = Target({kNg, kEu}, s);
        } else if (s[0] == kFinalB) {
          t = s[1] == kS ? Target({kNg, kEu}, s) : Target({kS, kEu}, s);
        } else if (s[0] == kFinalN && (s[1] == 0 || s[1] == kG)) {
          t = Target({kN, kEu}, s);
        } else if (Begins(s, {kFinalN, kD, kA}) || Begins(s, {kFinalN, kD, kAe})) {
          t = Target({}, s + 1);
        } else if (Begins(s, {kFinalN, kD}) || Begins(s, {kFinalN, kJ})) {
          t = Target({kNg, kEu}, s);
        }
      } else if (HGMrecTestEndingAttach(ending, kAttachAdjective)) {
        if (s[0] == kFinalN) {
          const bool neu = s[1] == 0 || s[1] == kG || Begins(s + 1, {kD, kE}) || Begins(s + 1, {kJ, kI});
          t = neu ? Target({kN, kEu}, s) : Target({kNg, kEu}, s);
        } else if (s[0] == kFinalB) {
          t = Target({kS, kEu}, s);
        } else if (s[0] >= kFinalN) {
          t = Target({kNg, kEu}, s);
        } else if (Begins(s, {kN, kYa})) {
          t = Target({kN, kEu}, s);
        } else if (Begins(s, {kNg, kO, kNg}) || Begins(s, {kNg, kO, kFinalB})) {
          t = Target({kS, kA}, s);
        } else {
          t = Target({kNg, kEu}, s);
        }
      } else {
        return nullptr;
      }
      break;
    default:
      return nullptr;
  }
  return FoundWithFlag(ctx, t, flag);
}
