// Allomorphs: a bound morpheme's string rewritten into the form wanted, then looked up in the bound dictionary.
#include "analysis/allomorph.h"

#include "analysis/grammar/values.h"
#include "analysis/lookup.h"
#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/dictionary.h"
#include "dic/features.h"

namespace {

// The single jamo bytes that the rewriting rules test or replace.
using namespace hg_jamo;

// Leaves room for 255 jaso bytes and the terminating zero.
constexpr int kBuffer = 256;

// The rewritten string, built in a bounded buffer. A form that does not fit finds nothing.
class Target {
 public:
  // `front` followed by `rest` (either may be null).
  Target(const HGByte* front, const HGByte* rest) {
    // Both texts are zero-terminated, and a null one counts as empty.
    for (const HGByte* p = front; p && *p; ++p) Put(*p);
    for (const HGByte* p = rest; p && *p; ++p) Put(*p);
  }
  // `s` with byte `at` replaced by `b`.
  static Target Replaced(const HGByte* s, int at, HGByte b) {
    Target t(nullptr, s);
    // The position is checked against the copied length, so an empty or overflowing source is left
    // unpatched.
    if (t.ok_ && at < t.length_) t.bytes_[at] = b;
    return t;
  }
  // Overflow and an empty result both become null, which FindBound treats as not found. The
  // pointer refers to this object's own buffer and must not outlive it; a temporary Target lasts
  // until the end of the full expression, long enough for a nested FindBound call.
  const HGByte* Text() const { return ok_ && length_ > 0 ? bytes_ : nullptr; }

 private:
  void Put(HGByte b) {
    // Stopping one byte early keeps the last zero of the cleared array as the terminator. ok_ is
    // never set again, so a truncated string cannot be looked up by mistake.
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
  // A string of exactly n bytes gives an empty string, not null, so callers that need content must
  // test the first byte too.
  return HGStrLen(s) >= n ? s + n : nullptr;
}

// s begins with the jaso text `prefix`.
bool Begins(const HGByte* s, const HGByte* prefix) {
  for (; *prefix; ++s, ++prefix) {
    // If s ends first, its zero differs from the prefix byte, so the comparison never reads past
    // the end.
    if (*s != *prefix) return false;
  }
  return true;
}
// s is exactly the jaso text `text`.
bool Is(const HGByte* s, const HGByte* text) {
  return HGStrCmp(s, text) == 0;
}

HGMorphRec* FindBound(HGMaContext* ctx, const HGByte* target, int pos) {
  if (!target || !target[0]) return nullptr;
  return HGMaFindBoundByPosJaso(ctx->dics.dic[kDicBound], target, pos);
}

// The form of a consonant-side particle after a vowel.
Target AfterVowel(const HGByte* s) {
  if (Begins(s, "고"_jaso)) return Target::Replaced(s, 0, kInitialIeung);  // 과 (the jamo of 고 and ㅏ) -> 와
  if (Begins(s, "아"_jaso)) return Target::Replaced(s, 1, kVowelYa);       // 아 -> 야
  // The exact match must come before the prefix test below, which would otherwise reduce a bare 이
  // to an empty string.
  if (Is(s, "이"_jaso)) return Target("가"_jaso, nullptr);                 // 이 -> 가
  if (Begins(s, "이"_jaso)) return Target(nullptr, s + 2);                 // 이나 -> 나
  if (Begins(s, "으\u1105"_jaso)) return Target(nullptr, s + 2);           // 으로 -> 로
  if (Begins(s, "은"_jaso)) return Target::Replaced(s, 0, kInitialNieun);  // 은 -> 는
  if (Is(s, "을"_jaso)) return Target::Replaced(s, 0, kInitialRieul);      // 을 -> 를
  // Longer forms lose the two bytes of 으 but keep the final ㄹ: 을랑 -> ㄹ랑.
  if (Begins(s, "을"_jaso)) return Target(nullptr, s + 2);
  return Target(nullptr, nullptr);
}

// The form of a vowel-side particle after a consonant (`rieul`: after ㄹ).
Target AfterConsonant(const HGByte* s, bool rieul) {
  const Target none(nullptr, nullptr);
  switch (s[0]) {
    case kInitialGiyeok:
      // 가 is replaced outright by 이; other forms in ㄱ get 이 in front.
      return s[1] == kVowelA ? Target("이"_jaso, nullptr) : Target("이"_jaso, s);
    case kInitialNieun:
      // 는 -> 은 changes the initial only, while 나 -> 이나 gains a syllable.
      return Begins(s, "는"_jaso) ? Target::Replaced(s, 0, kInitialIeung) : Target("이"_jaso, s);
    case kInitialDigeut:
    case kInitialMieum:
    case kFinalNieunByte:
    case kFinalRieulByte:
      // A leading final-consonant byte closes the added syllable, so ㄴ becomes 인.
      return Target("이"_jaso, s);
    case kInitialRieul:
      if (s[1] == kVowelA) return Target("이"_jaso, s);
      // 로 -> 으로 after other consonants. After ㄹ there is nothing to change, since 로 is already
      // right there.
      if (s[1] == kVowelO) return rieul ? none : Target("으"_jaso, s);
      // 를 -> 을.
      if (s[1] == kVowelEu) return Target::Replaced(s, 0, kInitialIeung);
      return none;
    case kInitialIeung:
      // 와 -> 과, the inverse of the first rule in AfterVowel; others take 이, as in 여 -> 이여.
      return s[1] == kVowelO ? Target::Replaced(s, 0, kInitialGiyeok) : Target("이"_jaso, s);
    default:
      return none;
  }
}

}  // namespace

// `finalClass` describes the sound before the particle, `required` the sound the particle itself
// asks for. A variant is sought only when the two conflict, so null can mean that the particle
// already fits, that no rule applies, or that the rewritten form is not a particle in the
// dictionary.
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
        // ㄹ takes the short form, so the two bytes of 으 are dropped: 으로 -> 로.
        return FindBound(ctx, Skip(s, 2), kPosParticle);
      }
      return required == kFinalVowel ? FindBound(ctx, AfterConsonant(s, true).Text(), kPosParticle) : nullptr;
    case kFinalConsonant:
      return required == kFinalVowel ? FindBound(ctx, AfterConsonant(s, false).Text(), kPosParticle) : nullptr;
    default:
      return nullptr;
  }
}

// Writes the part of the ending that remains once its leading vowel is taken off, and returns 1,
// or returns 0 with `out` empty when no rule applies. The copy has no bound, so `out` must have
// room for the whole string and its zero. The core itself may be empty while the result is still
// 1.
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
      // A variant stem loses one byte; otherwise the initial and vowel go, so 어서 with a non-zero
      // harmony gives 서. Under kAltNone the harmony test is reversed.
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

// Finds the partner that an ending or particle has without its opening syllable, as 으면 has 면. A
// record that does not ask for a consonant is returned as it is.
HGMorphRec* HGMaBoundAltForm(HGMaContext* ctx, HGMorphRec* rec) {
  if (!ctx || !rec) return nullptr;
  if (HGMrecGetFinalCond(rec) != kFinalConsonant) return rec;
  const HGByte* rest = Skip(rec->string, 2);
  // A string of just two bytes would leave nothing to look up.
  if (!rest || !rest[0] || !ctx->dics.dic[kDicBound]) return nullptr;
  const int pos = HGMrecGetPos(rec);
  // Records with the same string are neighbours, so the walk goes on until the next string
  // differs, looking for the same part of speech and a suitable alternation kind.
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

// Finding the string is not enough: the record must also carry the flag for the predicate it is to
// follow.
HGMorphRec* FoundWithFlag(HGMaContext* ctx, const Target& target, int flag) {
  HGMorphRec* r = FindBound(ctx, target.Text(), kPosEnding);
  return r && HGMrecTestEndingAttach(r, flag) ? r : nullptr;
}

}  // namespace

// Replaces an ending that belongs to another kind of predicate by its counterpart for `left`. Each
// branch first checks the attachment flags, so an ending that already suits `left` is refused,
// then rewrites the string and looks it up. An empty `t` means no rule matched and ends as null.
HGMorphRec* HGMaEndingForPredicate(HGMaContext* ctx, const HGMorphRec* left, const HGMorphRec* ending) {
  if (!ctx || !left || !ending || !ending->string || HGMrecGetPos(ending) != kPosEnding) return nullptr;
  const int pos = HGMrecGetPos(left);
  // A predicate suffix counts as the verb or adjective it forms.
  const int formed = HGMrecPredSuffixPos(left);
  const bool verb = pos == kPosVerb || (pos == kPosPredicateSuffix && formed == kPosVerb);
  const bool adjective = pos == kPosAdjective || (pos == kPosPredicateSuffix && formed == kPosAdjective);
  if (!verb && !adjective) return nullptr;
  const bool copulaLike = HGMrecGetOtherIrregularKind(left) == kOtherCopulaLike;
  const HGByte* s = ending->string;
  const Target none(nullptr, nullptr);

  switch (HGMrecGetAltKind(ending)) {
    case kAltFinalCond: {
      if (HGMrecGetFinalCond(ending) == kFinalConsonant) return nullptr;
      if (verb) {
        if (!Needs(ending, kAttachAdjective, kAttachVerb)) return nullptr;
        // ㄴ데 -> 는데: the final ㄴ closes the added 느.
        return FoundWithFlag(ctx, Target("느"_jaso, s), kAttachVerb);
      }
      if (!copulaLike) {
        if (!Needs(ending, kAttachVerb, kAttachAdjective)) return nullptr;
        // 라 -> 다, while ㄴ다 -> 다 loses its one leading byte.
        const Target t = Begins(s, "라"_jaso)                                   ? Target::Replaced(s, 0, kInitialDigeut)
                         : (s[0] == kFinalNieunByte || s[0] == kFinalRieulByte) ? Target(nullptr, s + 1)
                                                                                : none;
        return FoundWithFlag(ctx, t, kAttachAdjective);
      }
      if (!Needs(ending, kAttachVerb, kAttachCopula)) return nullptr;
      Target t = none;
      if (s[0] == kFinalNieunByte) {
        // A bare ㄴ다 becomes 다, but with more after it 다 turns into 라: ㄴ다고 -> 라고.
        t = Is(s + 1, "다"_jaso) ? Target(nullptr, s + 1) : Target::Replaced(s + 1, 0, kInitialRieul);
      } else if (s[0] == kFinalRieulByte) {
        t = Target(nullptr, s + 1);
      }
      return FoundWithFlag(ctx, t, kAttachCopula);
    }
    case kAltNone: {
      if (verb) {
        if (!Needs(ending, kAttachAdjective, kAttachVerb)) return nullptr;
        Target t = none;
        if (Begins(s, "구"_jaso)) {
          t = Target("는"_jaso, s);
        } else if (Begins(s, "다"_jaso) || Begins(s, "대"_jaso)) {
          // 다고 becomes 는다고 after a consonant stem such as 먹, and ㄴ다고 after any other class, as
          // with 가.
          t = HGMorpFinalClass(left->string) == kFinalConsonant ? Target("는"_jaso, s) : Target("ㄴ"_jaso, s);
        }
        return FoundWithFlag(ctx, t, kAttachVerb);
      }
      if (copulaLike) {
        if (!Needs(ending, 0, kAttachCopula)) return nullptr;
        Target t = none;
        if (s[0] == kInitialSiot) {
          // Dropping the initial and vowel turns 습니다 into ㅂ니다.
          if (const HGByte* rest = Skip(s, 2)) t = Target(nullptr, rest);
        } else if (Begins(s, "다"_jaso) || Begins(s, "대"_jaso)) {
          // 다고 -> 라고.
          t = Target::Replaced(s, 0, kInitialRieul);
        } else if (Is(s, "는다"_jaso)) {
          // 는 takes three bytes, so 다 remains. This exact test must precede the general one for 느,
          // which would leave ㄴ다.
          t = Target(nullptr, s + 3);
        } else if ((Begins(s, "는다"_jaso) || Begins(s, "는대"_jaso)) && s[5]) {
          // s[5] is the byte after the five of 는다 or 는대; when it is not zero, something follows
          // and 는다고 becomes 라고.
          t = Target::Replaced(s + 3, 0, kInitialRieul);
        } else if (Begins(s, "는구"_jaso)) {
          t = Target(nullptr, s + 3);
        } else if (Begins(s, "느"_jaso)) {
          // What is left in 느 loses just those two bytes: 는데 -> ㄴ데, 느냐 -> 냐.
          t = Target(nullptr, s + 2);
        }
        return FoundWithFlag(ctx, t, kAttachCopula);
      }
      if (!Needs(ending, kAttachVerb, kAttachAdjective) || !Begins(s, "느"_jaso)) return nullptr;
      Target t = none;
      if (Begins(s, "느\u1102"_jaso) || Is(s, "는"_jaso) || Begins(s, "는가"_jaso) || Begins(s, "는거"_jaso) ||
          Begins(s, "는지"_jaso)) {
        // Keeps the final ㄴ where there is one: 는가 -> ㄴ가, 느냐 -> 냐.
        t = Target(nullptr, s + 2);
      } else if (Begins(s, "는구"_jaso) || Begins(s, "는\u1103"_jaso)) {
        // Here the ㄴ goes as well: 는구나 -> 구나.
        t = Target(nullptr, s + 3);
      }
      return FoundWithFlag(ctx, t, kAttachAdjective);
    }
    default:
      return nullptr;
  }
}

// Does the same for stems of existence, 있다 and 없다, whose endings mix verb and adjective patterns.
// The class of `left` selects the flag that the form found must carry.
HGMorphRec* HGMaEndingForExistential(HGMaContext* ctx, const HGMorphRec* left, const HGMorphRec* ending) {
  if (!ctx || !left || !ending || !ending->string || HGMrecGetPos(ending) != kPosEnding) return nullptr;
  int c = 0;
  // A suffix tells its class by its type; other records carry it themselves.
  if (HGMrecGetPos(left) == kPosPredicateSuffix) {
    const int type = HGMrecGetPredSuffixType(left);
    c = type == kSuffixEopda ? hg_grammar::kExistEops : type == kSuffixItda ? hg_grammar::kExistIss : 0;
  } else {
    c = HGMrecGetExistB11(left);
  }
  if (c != hg_grammar::kExistIss && c != hg_grammar::kExistEops) return nullptr;
  const int flag = c == hg_grammar::kExistIss ? kAttachIss : kAttachEops;
  const HGByte* s = ending->string;
  const Target none(nullptr, nullptr);
  Target t = none;
  switch (HGMrecGetAltKind(ending)) {
    case kAltSwallowed:
      // Restores the vowel that was swallowed: 서 -> 어서.
      t = Target("어"_jaso, s);
      break;
    case kAltHarmony: {
      HGByte core[kBuffer] = {};
      // The length check guards `core`, because HGMaBoundCoreForm copies without a limit. An
      // ending such as 아서 with core 서 then becomes 어서.
      if (HGStrLen(s) >= kBuffer || !HGMaBoundCoreForm(ctx, ending, core)) return nullptr;
      t = Target("어"_jaso, core);
      break;
    }
    case kAltNone:
      if (!Begins(s, "는"_jaso)) return nullptr;
      // 는다 -> 다; a bare 는 leaves nothing and so finds nothing.
      t = Target(nullptr, s + 3);
      break;
    case kAltFinalCond:
      if (HGMrecGetFinalCond(ending) == kFinalConsonant) return nullptr;
      // The verb flag is tested first, so an ending that carries both flags follows the verb
      // rules.
      if (HGMrecTestEndingAttach(ending, kAttachVerb)) {
        if (HGJasoIsInitialByte(s[0]) || s[0] == kFinalRieulByte) {
          // 면 -> 으면 and ㄹ까 -> 을까.
          t = Target("으"_jaso, s);
        } else if (s[0] == kFinalBieupByte) {
          // ㅂ시다 -> 읍시다, but ㅂ니다 -> 습니다.
          t = s[1] == kInitialSiot ? Target("으"_jaso, s) : Target("스"_jaso, s);
        } else if (s[0] == kFinalNieunByte && (s[1] == 0 || s[1] == kInitialGiyeok)) {
          // A bare ㄴ gives 는, and ㄴ가 gives 는가.
          t = Target("느"_jaso, s);
        } else if (Begins(s, "ㄴ다"_jaso) || Begins(s, "ㄴ대"_jaso)) {
          // ㄴ다 -> 다. This must come before the next test, whose ㄴ plus ㄷ would match as well.
          t = Target(nullptr, s + 1);
        } else if (Begins(s, "ㄴ\u1103"_jaso) || Begins(s, "ㄴ\u110C"_jaso)) {
          t = Target("으"_jaso, s);
        }
      } else if (HGMrecTestEndingAttach(ending, kAttachAdjective)) {
        if (s[0] == kFinalNieunByte) {
          const bool neu = s[1] == 0 || s[1] == kInitialGiyeok || Begins(s + 1, "데"_jaso) || Begins(s + 1, "지"_jaso);
          // ㄴ데 -> 는데 and ㄴ지 -> 는지, whereas ㄴ들 -> 은들.
          t = neu ? Target("느"_jaso, s) : Target("으"_jaso, s);
        } else if (s[0] == kFinalBieupByte) {
          t = Target("스"_jaso, s);
        } else if (s[0] >= kFinalNieunByte) {
          // A numeric comparison that catches the remaining bytes from final ㄴ upwards; ㄴ and ㅂ
          // were dealt with above.
          t = Target("으"_jaso, s);
        } else if (Begins(s, "냐"_jaso)) {
          t = Target("느"_jaso, s);
        } else if (Begins(s, "오\u110B"_jaso) || Begins(s, "옵"_jaso)) {
          // 옵 and 오 before ㅇ take 사, so they must be tested before the general 으.
          t = Target("사"_jaso, s);
        } else {
          t = Target("으"_jaso, s);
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
