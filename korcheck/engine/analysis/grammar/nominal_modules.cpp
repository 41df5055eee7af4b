// The modules behind nominals and their kin: nouns, dependent nouns, numerals, pronouns, determiners, adverbs,
// and the continuation behind a nominal affix. A nominal takes a particle, an ending (the copula left out), a
// pre-final ending, a nominal affix, a predicate-forming affix or an adverbial affix.
#include "analysis/grammar/compatibility.h"
#include "analysis/grammar/grammar.h"
#include "analysis/grammar/jaso_match.h"
#include "analysis/grammar/rule_table.h"
#include "analysis/grammar/values.h"
#include "analysis/grammar_dispatch.h"
#include "analysis/lookup.h"
#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/features.h"

using namespace hg_grammar;

namespace {

// Only the value 1 counts as on. Any other value reads as off, which also means that StrictOff
// treats it as loose derivation.
bool Option(const HGMaContext* ctx, HGMaOption option) {
  return HGMaOpt(ctx, option) == 1;
}
bool StrictOff(const HGMaContext* ctx) {
  return !Option(ctx, MAOPT_STRICT_DERIVATION);
}

// Rules that accept directly must ask this first, because acceptance closes the word: accepting
// with slots still to the right would leave morphemes unchecked. Rules that go on to a
// continuation leave the test to it.
bool Last(const HGMaResult* work, int depth) {
  return HGCheckIsLast(work, depth) == 1;
}
int Accept(HGMaResultList* results, HGMaResult* work) {
  return HGMaResultListAccept(results, work);
}

int Syllables(const HGMorphRec* rec) {
  return HGMorpSyllableCount(HGMrecString(rec));
}
bool TwoSyllables(const HGMorphRec* rec) {
  return Syllables(rec) >= 2;
}

// The follower begins with an initial consonant: a full syllable, not a lone final or vowel.
bool Onset(const HGMorphRec* f) {
  // 는 begins with the initial ㄴ and passes, while the contracted ㄴ of 난 (나 + ㄴ) is a lone final
  // and fails.
  return HGJasoIsInitialByte(ByteAt(HGMrecString(f), 0));
}
// With the option off, contracted particles are let through as well.
bool OnsetIfAsked(const HGMaContext* ctx, const HGMorphRec* f) {
  return !Option(ctx, MAOPT_FULL_SYLLABLE_PARTICLE) || Onset(f);
}

// The follower's text is also an ending in the bound-morpheme dictionary.
bool AlsoAnEnding(HGMaContext* ctx, const HGMorphRec* f) {
  return HGMaFindBoundByPosJaso(HGMaDicAt(ctx, kDicBound), HGMrecString(f), kPosEnding) != nullptr;
}

// Both the option and the mark on the nominal's record are needed, so unmarked nominals are
// unaffected when the option is on.
bool SuffixBlocked(const HGMaContext* ctx, const HGMorphRec* nominal) {
  return Option(ctx, MAOPT_NO_SUFFIX_MARKED) && HGMrecIsNominalB12Bit4(nominal);
}
// A nominal marked suffix-blocking refuses a particle whose text is also an ending.
bool MarkedEnding(HGMaContext* ctx, const HGMorphRec* nominal, const HGMorphRec* f) {
  // The option and the mark are tested first, so the dictionary search runs only for a nominal
  // that is really blocked.
  return SuffixBlocked(ctx, nominal) && AlsoAnEnding(ctx, f);
}

// The left ends in a vowel: a content word by its final-sound class, a functional one by its own final sound.
bool EndsInVowel(const HGMorphRec* left) {
  // The two kinds of record keep their last sound in different fields. A word ending in ㄹ, or one
  // whose final class is unknown, does not count as ending in a vowel, so the ending rules treat
  // it like a consonant.
  if (HGMrecIsContent(left)) return HGMrecGetFinalClass(left) == kFinalVowel;
  return HGMrecGetFunB11Mid(left) == kOwnVowel;
}

// 님, 들 and 끼리, the affix forms that the limiting options let through.
bool BeginsNim(const HGMorphRec* f) {
  return StartsWith(HGMrecString(f), "님"_jaso);
}
// The three tests build on one another, each admitting what the narrower one does. They compare
// prefixes, so a longer affix that merely begins with 님 or 들 passes too.
bool BeginsNimOrDeul(const HGMorphRec* f) {
  return BeginsNim(f) || StartsWith(HGMrecString(f), "들"_jaso);
}
bool BeginsAffixForm(const HGMorphRec* f) {
  return BeginsNimOrDeul(f) || StartsWith(HGMrecString(f), "끼리"_jaso);
}

// The subtypes and forms that pass under the limiting options at once: 님, 들, 끼리 as the plural and
// honorific affixes.
bool ListedAffixForm(int type, const HGMorphRec* f) {
  // Subtype and spelling must both agree. An affix of a listed subtype with another spelling is
  // refused, and so is one that begins with 들 but has a subtype not listed here.
  switch (type) {
    case kNomSuffixJjeum:
    case kNomSuffixKkiri:
      return BeginsAffixForm(f);
    case kNomSuffixNim:
      return BeginsNim(f);
    case kNomSuffixDeul:
      return BeginsNimOrDeul(f);
  }
  return false;
}

// The continuation's own return value is dropped, so callers report 1 whether or not the word was
// accepted; acceptance shows only in the result list.
int GoOnInVsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* f, int depth) {
  HGXVsfNext(ctx, results, work, f, depth + 1);
  return 1;
}

// The adverbial affixes behind a nominal: 스레 (type 32) where the stem allows it, the others while
// derivation is not strict.
bool AdverbialAffixFits(const HGMaContext* ctx, const HGMorphRec* left, const HGMorphRec* f) {
  // The strict option has no say over 스레: the stem's flags alone decide, so 자랑스레 passes in either
  // mode if 자랑 is marked for one of the two affixes.
  if (HGMrecGetAdvSuffixType(f) == kAdvSuffixSeure) return HGMrecTestContentFlag(left, kTakesSeureopda | kTakesDaeda);
  return StrictOff(ctx);
}

// Depth is not covered here. Rules that step on to depth + 1 add their own test for a negative
// value.
bool ArgsOk(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* f) {
  return ctx && results && work && left && f;
}

// The pronoun's own form decides what it takes: 나 and 내, 너 and 네, 저 and 제, 누구 and 누가.
int PronounKind(const HGMorphRec* p) {
  // Without the mark the kind field is not used, and -1 matches no case in the switches below, so
  // an ordinary pronoun falls through to the general treatment.
  return HGMrecIsPronounB9Bit3(p) ? HGMrecGetPronounB9Kind(p) : -1;
}

// The forms of a pronoun that take only 가 and 게 (내, 네, 제) and those that take nothing (누가).
bool PronounFormRefuses(const HGMorphRec* p) {
  // In jaso each letter is one byte, so index 1 is the vowel of the first syllable: 나 is ㄴㅏ and 내
  // is ㄴㅐ. 누구 takes four bytes, ㄴㅜㄱㅜ, which makes index 3 its last vowel; 누가 has ㅏ there, and a
  // text shorter than four bytes is refused as incomplete.
  const HGByte* s = HGMrecString(p);
  switch (PronounKind(p)) {
    case kPronounNa:
      return ByteAt(s, 1) == kVowelAe;
    case kPronounNeo:
    case kPronounJeo:
      return ByteAt(s, 1) == kVowelE;
    case kPronounNugu:
      return HGStrLen(s) < 4 || ByteAt(s, 3) == kVowelA;
  }
  return false;
}

}  // namespace

// ---- Determiners ----

int HGXAdnPcl(HGMaContext*, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!results || !work || !left || !follower) return 0;
  const HGByte* s = HGMrecString(left);
  // 적 takes three bytes (ㅈㅓㄱ), so the minimum of four demands something in front of it: 적극적 passes
  // and 적 alone does not. 으로 is a prefix test, so longer particles that begin with it pass too.
  if (Last(work, depth) && HGStrLen(s) >= 4 && EndsWith(s, "적"_jaso) &&
      StartsWith(HGMrecString(follower), "으로"_jaso))
    Accept(results, work);
  return 1;
}

int HGXAdnVsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower) || depth < 0) return 0;
  const HGByte* s = HGMrecString(left);
  // No test for the last slot here: 이다 is a predicate stem that still needs its ending, and the
  // continuation decides whether the word closes properly.
  if (HGMrecGetPredSuffixType(follower) == kSuffixIda && HGStrLen(s) >= 4 && EndsWith(s, "적"_jaso))
    GoOnInVsf(ctx, results, work, follower, depth);
  return 1;
}

int HGXAdnCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  if (!ctx || !results || !work || !stem) return 0;
  static constexpr HGXFollowerRow kFollowers[] = {
      {kPosParticle, HGXAdnPcl},
      {kPosPredicateSuffix, HGXAdnVsf},
  };
  return HGXForEachFollower(kFollowers, ctx, results, work, stem, 0);
}

// ---- Adverbs ----

int HGXAdvPcl(HGMaContext*, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!results || !work || !left || !follower) return 0;
  // One-syllable adverbs such as 잘 and 더 take no particle by this rule. The particle must also
  // carry the mark that lets it follow an adverb.
  if (Last(work, depth) && TwoSyllables(left) && HGXFunFinalAgree(left, follower) && HGMrecIsParticleB9Bit4(follower))
    Accept(results, work);
  return 1;
}

int HGXAdvBsf(HGMaContext*, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!results || !work || !left || !follower) return 0;
  // 들 is the only nominal affix an adverb takes (빨리들), and it must end the word; no particle can
  // follow it on this path.
  if (Last(work, depth) && TwoSyllables(left) && HGMrecGetNomSuffixType(follower) == kNomSuffixDeul)
    Accept(results, work);
  return 1;
}

int HGXAdvVsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower) || depth < 0) return 0;
  const int flag = FlagForAffix(HGMrecGetPredSuffixType(follower));
  // An affix for which no flag exists yields 0 and is refused, since testing the record for no
  // flag at all would say nothing about the adverb.
  if (flag && HGMrecTestContentFlag(left, flag)) GoOnInVsf(ctx, results, work, follower, depth);
  return 1;
}

int HGXAdvCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  if (!ctx || !results || !work || !stem) return 0;
  // There is no row for endings, so an ending directly behind an adverb is passed over. A
  // pre-final ending goes to the nominal rule, which has a branch of its own for adverbs.
  static constexpr HGXFollowerRow kFollowers[] = {
      {kPosParticle, HGXAdvPcl},        {kPosPrefinal, HGXNomPte},         {kPosNominalSuffix, HGXAdvBsf},
      {kPosPredicateSuffix, HGXAdvVsf}, {kPosAdverbialSuffix, HGXVerbAsf},
  };
  return HGXForEachFollower(kFollowers, ctx, results, work, stem, 0);
}

// ---- Behind a nominal affix ----

int HGXBsfPcl(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower)) return 0;
  // Affixes of the subtype that stands before the copula are themselves particles in form, such as
  // 까지, so no further particle may be stacked on them here.
  if (Last(work, depth) && HGMrecGetNomSuffixType(left) != kNomSuffixBeforeCopula && HGXFunFinalAgree(left, follower) &&
      OnsetIfAsked(ctx, follower))
    Accept(results, work);
  return 1;
}

int HGXBsfVsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower) || depth < 0) return 0;
  const int f = HGMrecGetPredSuffixType(follower);
  const bool strictOff = StrictOff(ctx);
  bool through = false;
  // The subtype of the affix on the left decides which predicate affixes may follow, not the noun
  // in front of it. A subtype without a case lets nothing through.
  switch (HGMrecGetNomSuffixType(left)) {
    case kNomSuffixJjeum:
    case kNomSuffixKkiri:
    case kNomSuffixJeok:
    case kNomSuffixNounOnly:
    case kNomSuffixNumeral:
    case kNomSuffixBeforeCopula:
    case kNomSuffixLong:
      through = f == kSuffixIda;
      break;
    case kNomSuffixNim:  // 님: 선생님이다, and while derivation is loose 선생님하다 and its kin
      through = f == kSuffixIda || (strictOff && (f == kSuffixHada || f == kSuffixDoeda || f == kSuffixDapda ||
                                                  f == kSuffixSikida || f == kSuffixManhada));
      break;
    case kNomSuffixDeul:
      // Even 이다 depends on loose derivation behind 들; under the strict option none of these
      // affixes follows it.
      through = strictOff && (f == kSuffixIda || f == kSuffixDapda || f == kSuffixManhada);
      break;
    case kNomSuffixHwa:  // 화: 자동화하다, 자동화되다
      through = f == kSuffixHada || f == kSuffixDoeda || f == kSuffixIda || f == kSuffixDapda || f == kSuffixSikida;
      break;
  }
  if (through) GoOnInVsf(ctx, results, work, follower, depth);
  return 1;
}

int HGXBsfNext(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, int depth) {
  if (!ctx || !results || !work || !left || depth < 0) return 0;
  // Depth equal to the slot count means that the affix was the last morpheme. This must be settled
  // before the walk, which would find no slot to read and accept nothing.
  if (depth == HGCheckSlotCount(work)) {
    // A particle standing before the copula (까지, 부터) cannot end a word as an affix.
    if (HGMrecGetNomSuffixType(left) == kNomSuffixBeforeCopula) return 0;
    return Accept(results, work);
  }
  static constexpr HGXFollowerRow kFollowers[] = {
      {kPosParticle, HGXBsfPcl},
      {kPosEnding, HGXNomTre},
      {kPosPrefinal, HGXNomPte},
      {kPosPredicateSuffix, HGXBsfVsf},
  };
  return HGXForEachFollower(kFollowers, ctx, results, work, left, depth);
}

// ---- Nouns and dependent nouns ----

int HGXIdnPcl(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  // Refusals return 1 as well as acceptances, so the value only tells that the arguments were
  // usable. The tests run from the cheap position check to the comparison of texts, and acceptance
  // comes only after all have passed.
  if (!ArgsOk(ctx, results, work, left, follower)) return 0;
  if (!Last(work, depth) || MarkedEnding(ctx, left, follower)) return 1;
  // Particles carrying this mark are kept from nouns of one syllable, where a chance split of a
  // longer word is likeliest.
  if (HGMrecIsParticleB9Bit6(follower) && !TwoSyllables(left)) return 1;
  if (!HGXFunFinalAgree(left, follower) || !OnsetIfAsked(ctx, follower)) return 1;
  // 함께 is an adverb, never 함 + 께.
  if (Equals(HGMrecString(follower), "께"_jaso) && Equals(HGMrecString(left), "함"_jaso)) return 1;
  Accept(results, work);
  return 1;
}

int HGXIdnPclGuess(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
                   int depth) {
  if (!ArgsOk(ctx, results, work, left, follower)) return 0;
  if (!Last(work, depth) || MarkedEnding(ctx, left, follower)) return 1;
  if (HGMrecIsParticleB9Bit6(follower) && !TwoSyllables(left)) return 1;
  // Final-sound agreement is not asked of a made-up noun, so 은 and 는 can both be read behind it.
  // The remaining conditions are those of a stored noun, apart from the 함께 exception.
  if (OnsetIfAsked(ctx, follower)) Accept(results, work);
  return 1;
}

int HGXDpnPcl(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower)) return 0;
  if (!Last(work, depth) || MarkedEnding(ctx, left, follower)) return 1;
  // The two-syllable condition of the noun rule is missing on purpose of use: a dependent noun
  // such as 것 has one syllable and still takes its particles.
  if (HGXFunFinalAgree(left, follower) && OnsetIfAsked(ctx, follower)) Accept(results, work);
  return 1;
}

int HGXNomHadaForm(const HGMorphRec* nominal, const HGMorphRec* ending) {
  if (!nominal || !ending) return 0;
  const int form = HGMrecGetEndingB11Low(ending);
  // Only the two contracted kinds stand for 하다 + ending. Any other ending is left to the ordinary
  // rules.
  if (form != kContractedVoiceless && form != kContractedSonorant) return 0;
  // The noun must be able to form a verb or adjective with 하다 in the first place, and its variant
  // code must not forbid the contraction.
  if (!HGMrecTestContentFlag(nominal, kTakesHada) || HGMrecGetVariantCode(nominal) == kVariantCodeNoContraction)
    return 0;
  const HGByte* s = HGMrecString(nominal);
  const int n = HGStrLen(s);
  if (n == 0) return 0;
  // 하 drops whole after a voiceless sound (생각지, 생각건대) and leaves its ㅎ after a sonorant (연구토록, 간편케).
  return form == (HGJasoIsSonorant(s[n - 1]) ? kContractedSonorant : kContractedVoiceless);
}

namespace {

// The ending rule after a nominal; `contracted` admits the forms that stand for 하다 + ending.
int NominalEnding(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* f,
                  int depth, bool contracted) {
  if (!ArgsOk(ctx, results, work, left, f)) return 0;
  // An ending closes the word, so it must stand in the last slot. A nominal marked as blocking
  // suffixes takes no ending, contracted or not, when its option is on.
  if (!Last(work, depth) || SuffixBlocked(ctx, left)) return 1;
  const int form = HGMrecGetEndingB11Low(f);
  // Must come before the options below: 생각지 is a form of 생각하다, not a noun with its copula left
  // out, so it still passes when noun endings are switched off. It also needs no vowel at the end
  // of the noun.
  if (contracted && (form == kContractedVoiceless || form == kContractedSonorant) && HGXNomHadaForm(left, f)) {
    Accept(results, work);
    return 1;
  }
  if (Option(ctx, MAOPT_NO_NOUN_ENDING)) return 1;
  // The syllable limit concerns content words only, so 책 or 소 is stopped by it.
  if (Option(ctx, MAOPT_NO_SHORT_NOUN_ENDING) && HGMrecIsContent(left) && !TwoSyllables(left)) return 1;
  if (!EndsInVowel(left)) {
    // After a consonant the copula stays as 이, fused into the ending: 책이다 is 책 + 이다.
    if (StartsWith(HGMrecString(f), "이"_jaso) && HGMrecIsEndingB11Bit7(f)) Accept(results, work);
    return 1;
  }
  // After a vowel the ending may have fused with the noun: 학굔데 is 학교 + ㄴ데, and its lone ㄴ passes
  // only with the option on. 학교다 begins with a full syllable and passes either way.
  if (!Option(ctx, MAOPT_FUSED_NOUN_ENDING) && !Onset(f)) return 1;
  if (HGMrecIsEndingB11Bit7(f)) Accept(results, work);
  return 1;
}

}  // namespace

int HGXNomTre(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return NominalEnding(ctx, results, work, left, follower, depth, true);
}

// A made-up noun is not tried with the contracted 하다 forms; otherwise it follows the same ending
// rule as a stored noun.
int HGXIdnTreGuess(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
                   int depth) {
  return NominalEnding(ctx, results, work, left, follower, depth, false);
}

int HGXNomPte(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower) || depth < 0) return 0;
  if (SuffixBlocked(ctx, left)) return 1;
  // 였 is the copula itself fused with the past marker, so it is exempt from both options that
  // restrict noun endings: 학교였다 and 소였다 remain possible.
  const bool yeot = StartsWith(HGMrecString(follower), "였"_jaso);
  if (Option(ctx, MAOPT_NO_NOUN_ENDING) && !yeot) return 1;
  if (Option(ctx, MAOPT_NO_SHORT_NOUN_ENDING) && HGMrecIsContent(left) && !TwoSyllables(left) && !yeot) return 1;
  // After a consonant the copula keeps its 이, so 책이었다 is not read here but through the predicate
  // affix 이다.
  if (!EndsInVowel(left)) return 1;
  if (!Option(ctx, MAOPT_FUSED_NOUN_ENDING) && !Onset(follower)) return 1;
  // An adverb is held to a 여 form and two syllables in place of the bit-7 mark that a nominal's
  // follower needs.
  if (HGMrecGetPos(left) == kPosAdverb) {
    if (HGMrecGetHarmony(follower) != kHarmonyYeo || !TwoSyllables(left)) return 1;
  } else if (!HGMrecIsEndingB11Bit7(follower)) {
    return 1;
  }
  // A pre-final ending cannot be judged as the end of the word here, so there is no test for the
  // last slot; the continuation looks at what follows it.
  HGXPteNext(ctx, results, work, follower, depth + 1);
  return 1;
}

namespace {

enum class NominalKind { kNoun, kDependentNoun };

int NominalAffix(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* f,
                 int depth, NominalKind kind) {
  if (!ArgsOk(ctx, results, work, left, f) || depth < 0) return 0;
  const int type = HGMrecGetNomSuffixType(f);
  // Under this option only the listed plural and honorific forms survive, before any condition on
  // the noun is looked at.
  if (Option(ctx, MAOPT_NOMINAL_AFFIX_LIMIT) && !ListedAffixForm(type, f)) return 1;
  if (kind == NominalKind::kNoun) {
    if (type == kNomSuffixLong && !TwoSyllables(left)) return 1;
    if (type == kNomSuffixRate) {
      // 율 after a vowel or ㄴ (비율, 환율), 률 elsewhere (확률); the other form passes marked for the checker.
      const HGByte* s = HGMrecString(left);
      const int n = HGStrLen(s);
      if (n == 0) return 1;
      const HGByte lastByte = s[n - 1];
      // 비 ends in a vowel and 환 in ㄴ, so the fitting initial is ㅇ (율) and 률 is the other form. 확
      // ends in ㄱ, which turns the two around. An affix beginning with neither sound is refused.
      const bool afterVowelOrNieun = HGJasoIsVowelByte(lastByte) || lastByte == kFinalNieunByte;
      const HGByte first = ByteAt(HGMrecString(f), 0);
      const HGByte fits = afterVowelOrNieun ? kInitialIeung : kInitialRieul;
      const HGByte other = afterVowelOrNieun ? kInitialRieul : kInitialIeung;
      if (first == other) {
        // The mark must be on the working path before the rule goes on, because acceptance further
        // down copies that path, and only a mark already set reaches the copy. If it cannot be
        // set, the reading is dropped.
        if (HGMaNodeListSetFlag(&work->suffixes, kPathAffixWrongInitial, 1) != 1) return 1;
      } else if (first != fits) {
        return 1;
      }
    }
  } else if (type == kNomSuffixJeok || type == kNomSuffixRate || type == kNomSuffixLong) {
    return 1;
  }
  // Two or more noun stems mean a compound, which takes a nominal affix only when the option
  // allows it. Dependent nouns are not counted this way.
  if (kind == NominalKind::kNoun && !Option(ctx, MAOPT_AFFIX_AFTER_COMPOUND) &&
      HGMaNodeListCountPos(&work->stems, kPosNoun) >= 2)
    return 1;
  if (Option(ctx, MAOPT_NOMINAL_AFFIX_STRICT)) {
    // The strict option also refuses affixes without a subtype, and asks two syllables of the noun
    // unless the affix is one of the listed forms: 형님 passes with its one-syllable noun.
    if (type == 0) return 1;
    if (!ListedAffixForm(type, f) && !TwoSyllables(left)) return 1;
  }
  HGXBsfNext(ctx, results, work, f, depth + 1);
  return 1;
}

// Whether a noun that begins the word and the predicate-forming affix after it spell a predicate stem that the
// dictionaries hold (아름 + 답 is the stored 아름답, 아름 + 다우 its variant): the derivation only repeats that
// word, whose own reading the analysis finds at the same cut, so it is no second analysis.
bool RepeatsStoredPredicate(HGMaContext* ctx, const HGMaResult* work, const HGMorphRec* noun, const HGMorphRec* affix) {
  constexpr int kLongest = 64;
  // The repetition can only arise when the noun is the sole stem. With more stems in front, the
  // joined text would not span the word from its beginning.
  if (HGMaNodeListCount(&work->stems) != 1) return false;
  const HGByte* n = HGMrecString(noun);
  const HGByte* a = HGMrecString(affix);
  const int nl = HGStrLen(n), al = HGStrLen(a);
  // Keeps the copies below within the buffer: at most 64 bytes are written into 65, and the zero
  // fill supplies the terminator. 아름 (5 bytes) and 답 (3) make a joined text of 8. Longer pairs are
  // simply taken as not stored.
  if (nl == 0 || al == 0 || nl + al > kLongest) return false;
  HGByte joined[kLongest + 1] = {};
  HGMemCopy(joined, n, static_cast<std::size_t>(nl));
  HGMemCopy(joined + nl, a, static_cast<std::size_t>(al));
  HGMorphRec* found = HGMaFindStem(ctx, joined);
  // The joined text must be held as an adjective or a verb. A noun of the same spelling does not
  // count, because it would not repeat the derived predicate.
  return HGMaFindPosInRun(found, kPosAdjective) != nullptr || HGMaFindPosInRun(found, kPosVerb) != nullptr;
}

// The predicate-forming affixes after a noun (or dependent noun, which takes fewer).
int NominalPredicateAffix(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* f,
                          int depth, NominalKind kind) {
  if (!ArgsOk(ctx, results, work, left, f) || depth < 0) return 0;
  const int type = HGMrecGetPredSuffixType(f);
  // Three kinds of permission meet below: a flag on the noun's record, loose derivation, or none
  // needed at all, as for 이다. An affix type without a case is refused.
  const bool strictOff = StrictOff(ctx);
  bool through = false;
  switch (type) {
    case kSuffixHada:
    case kSuffixDoeda:
    case kSuffixSeureopda:
      // While derivation is loose any noun of two syllables takes them (학교하다 passes).
      through = HGMrecTestContentFlag(left, FlagForAffix(type)) || (strictOff && TwoSyllables(left));
      break;
    case kSuffixIda:
      through = true;
      break;
    case kSuffixDapda:
    case kSuffixSikida:
    case kSuffixDanghada:
    case kSuffixManhada:
    case kSuffixBatda:
      // Dependent nouns are kept from these affixes even when derivation is loose, and ordinary
      // nouns take them only then.
      through = kind == NominalKind::kNoun && strictOff;
      break;
    case kSuffixDaeda:
    case kSuffixGeorida:
      // The record's flag alone counts here, so loosening the derivation does not open these two
      // affixes to other nouns.
      through = HGMrecTestContentFlag(left, kTakesDaeda);
      break;
    case kSuffixItda:
    case kSuffixEopda:
      through = strictOff;
      break;
  }
  // The dictionary comparison comes last because it costs a search, and it applies to every affix
  // that was let through, 이다 included.
  if (through && !RepeatsStoredPredicate(ctx, work, left, f)) GoOnInVsf(ctx, results, work, f, depth);
  return 1;
}

}  // namespace

int HGXIdnBsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return NominalAffix(ctx, results, work, left, follower, depth, NominalKind::kNoun);
}

// Nominal affixes follow the same rule behind a made-up noun as behind a stored one; its
// particles, endings and adverbial affixes have rules of their own.
int HGXIdnBsfGuess(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
                   int depth) {
  return NominalAffix(ctx, results, work, left, follower, depth, NominalKind::kNoun);
}

int HGXDpnBsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return NominalAffix(ctx, results, work, left, follower, depth, NominalKind::kDependentNoun);
}

int HGXIdnVsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return NominalPredicateAffix(ctx, results, work, left, follower, depth, NominalKind::kNoun);
}

int HGXDpnVsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return NominalPredicateAffix(ctx, results, work, left, follower, depth, NominalKind::kDependentNoun);
}

int HGXIdnAsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower)) return 0;
  // An adverbial affix completes an adverb, so nothing may follow it in the word.
  if (Last(work, depth) && AdverbialAffixFits(ctx, left, follower)) Accept(results, work);
  return 1;
}

int HGXDpnAsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return HGXIdnAsf(ctx, results, work, left, follower, depth);
}

int HGXIdnAsfGuess(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
                   int depth) {
  if (!ArgsOk(ctx, results, work, left, follower)) return 0;
  // 스레 depends on flags in the noun's record and is refused outright for a made-up noun. The other
  // adverbial affixes need loose derivation, as they do behind a stored noun.
  if (Last(work, depth) && HGMrecGetAdvSuffixType(follower) != kAdvSuffixSeure && StrictOff(ctx)) Accept(results, work);
  return 1;
}

int HGXIdnCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  if (!ctx || !results || !work || !stem) return 0;
  // Read once before the walk: the flag belongs to the whole working result and selects the rule
  // set for all readings of the slot.
  const bool guessed = work->guessed == 1;
  return HGCheckForEachReading(work, 0, [&](HGMorphRec* f) {
    switch (HGMrecGetPos(f)) {
      case kPosParticle:
        (guessed ? HGXIdnPclGuess : HGXIdnPcl)(ctx, results, work, stem, f, 0);
        break;
      case kPosEnding:
        (guessed ? HGXIdnTreGuess : HGXNomTre)(ctx, results, work, stem, f, 0);
        break;
      case kPosPrefinal:
        // A made-up noun stops at the first pre-final or predicate-forming reading.
        if (guessed) return false;
        HGXNomPte(ctx, results, work, stem, f, 0);
        break;
      case kPosNominalSuffix:
        (guessed ? HGXIdnBsfGuess : HGXIdnBsf)(ctx, results, work, stem, f, 0);
        break;
      case kPosPredicateSuffix:
        // Returning false ends the walk, not just this reading. Readings placed after it in the
        // slot are left untried whatever their class, so the order of the readings matters for a
        // made-up noun.
        if (guessed) return false;
        HGXIdnVsf(ctx, results, work, stem, f, 0);
        break;
      case kPosAdverbialSuffix:
        (guessed ? HGXIdnAsfGuess : HGXIdnAsf)(ctx, results, work, stem, f, 0);
        break;
    }
    return true;
  });
}

int HGXDpnCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  if (!ctx || !results || !work || !stem) return 0;
  // Endings and pre-final endings share the noun's rules, while particles and affixes go to
  // variants with fewer or different conditions.
  static constexpr HGXFollowerRow kFollowers[] = {
      {kPosParticle, HGXDpnPcl},      {kPosEnding, HGXNomTre},          {kPosPrefinal, HGXNomPte},
      {kPosNominalSuffix, HGXDpnBsf}, {kPosPredicateSuffix, HGXDpnVsf}, {kPosAdverbialSuffix, HGXDpnAsf},
  };
  return HGXForEachFollower(kFollowers, ctx, results, work, stem, 0);
}

// ---- Numerals and pronouns ----

int HGXNumPcl(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower)) return 0;
  // Unlike the noun rules, refusal gives 0 here, and the numeral and pronoun heads pass that value
  // on.
  if (!Last(work, depth) || MarkedEnding(ctx, left, follower)) return 0;
  if (!HGXFunFinalAgree(left, follower) || !OnsetIfAsked(ctx, follower)) return 0;
  return Accept(results, work);
}

int HGXPrnPcl(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower)) return 0;
  if (!Last(work, depth) || MarkedEnding(ctx, left, follower)) return 0;
  const HGByte* s = HGMrecString(left);
  const HGByte* t = HGMrecString(follower);
  const bool ga = Equals(t, "가"_jaso);
  // 가 must be the whole particle, whereas 게 is tested as a prefix, so longer particles beginning
  // with 게 count as well.
  const bool gaOrGe = ga || StartsWith(t, "게"_jaso);
  // The short form takes only 가 and 게, and needs no agreement (내가, 네게, 제가); the plain form takes
  // everything but 가 (나는, not 나가).
  enum { kGeneral, kShortForm, kRefuse } path = kGeneral;
  switch (PronounKind(left)) {
    case kPronounNa:
      // For 나 + 가 the vowel is ㅏ and the particle 가, so the path is kRefuse; 내 + 가 has ㅐ and takes
      // the short path. 나 + 는 goes on to the general tests.
      path = ByteAt(s, 1) == kVowelA ? (ga ? kRefuse : kGeneral) : kShortForm;
      break;
    case kPronounNeo:
      path = ByteAt(s, 1) == kVowelE ? kShortForm : kGeneral;
      break;
    case kPronounNugu:
      // The conditional binds looser than the || operators, so any one of the three tests refuses:
      // a text shorter than 누구, the form 누가, or 가 behind 누구.
      path = HGStrLen(s) < 4 || ByteAt(s, 3) == kVowelA || ga ? kRefuse : kGeneral;
      break;
    case kPronounJeo:
      path = ByteAt(s, 1) == kVowelEo ? (ga ? kRefuse : kGeneral) : kShortForm;
      break;
  }
  if (path == kRefuse) return 0;
  // Acceptance here skips both the agreement test and the full-syllable option, so anything other
  // than 가 or 게 must be turned away at this point.
  if (path == kShortForm) return gaOrGe ? Accept(results, work) : 0;
  if (!HGXFunFinalAgree(left, follower) || !OnsetIfAsked(ctx, follower)) return 0;
  return Accept(results, work);
}

namespace {

int NumeralOrPronounAffix(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* f,
                          int depth, bool pronoun) {
  if (!ArgsOk(ctx, results, work, left, f) || depth < 0) return 0;
  const int a = HGMrecGetNomSuffixType(f);
  // Only pronouns marked as having a short form pass through this block. Other pronouns, and all
  // numerals, start at the limiting option below.
  if (pronoun && PronounKind(left) >= 0) {
    const HGByte* s = HGMrecString(left);
    // Only the plain form of a pronoun with a short form takes an affix, and only a few kinds of affix.
    switch (PronounKind(left)) {
      case kPronounNa:
        if (ByteAt(s, 1) == kVowelAe) return 0;
        break;
      case kPronounNeo:
        if (ByteAt(s, 1) == kVowelE) return 0;
        break;
      case kPronounNugu:
        if (HGStrLen(s) < 4 || ByteAt(s, 3) == kVowelA) return 0;
        break;
      case kPronounJeo:
        if (ByteAt(s, 1) != kVowelEo) return 0;
        break;
    }
    // Together with the later switch this leaves such a pronoun, among the subtypes named in these
    // rules, only the one that stands before the copula, as 까지 does in 나까지이다.
    switch (a) {
      case 0:
      case kNomSuffixJjeum:
      case kNomSuffixNim:
      case kNomSuffixKkiri:
      case kNomSuffixDeul:
      case kNomSuffixJeok:
      case kNomSuffixNounOnly:
      case kNomSuffixNumeral:
        return 0;
    }
  }
  if (Option(ctx, MAOPT_NOMINAL_AFFIX_LIMIT) && !ListedAffixForm(a, f)) return 0;
  switch (a) {
    case kNomSuffixNim:
    case kNomSuffixDeul:
      // 님 and 들 need a person or thing to refer to, so a numeral is refused and a pronoun may go
      // on, as in 너희들.
      if (!pronoun) return 0;
      break;
    case kNomSuffixJeok:
    case kNomSuffixHwa:
    case kNomSuffixRate:
    case kNomSuffixNounOnly:
    case kNomSuffixLong:
      return 0;
  }
  if (Option(ctx, MAOPT_NOMINAL_AFFIX_STRICT)) {
    // Valid subtypes are multiples of 16 within this range. A value of 0 falls below it, and one
    // such as 40 leaves a remainder of 8, so both are refused.
    if (a < kNomSuffixJjeum || a > kNomSuffixLong || a % 16 != 0) return 0;
    if (!ListedAffixForm(a, f) && Syllables(left) <= 1) return 0;
  }
  // The continuation's value is handed back unchanged, so a 0 from it reaches the head, in
  // contrast to the noun rule, which always reports 1 at this point.
  return HGXBsfNext(ctx, results, work, f, depth + 1);
}

int NumeralOrPronounAdverbial(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left,
                              HGMorphRec* f, int depth, bool pronoun) {
  if (!ArgsOk(ctx, results, work, left, f)) return 0;
  if (!Last(work, depth)) return 0;
  // Forms such as 내 and 누가 take no adverbial affix. Numerals have no such forms and skip the test.
  if (pronoun && PronounFormRefuses(left)) return 0;
  return AdverbialAffixFits(ctx, left, f) ? Accept(results, work) : 0;
}

int NumeralOrPronounPredicateAffix(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left,
                                   HGMorphRec* f, int depth) {
  if (!ArgsOk(ctx, results, work, left, f) || depth < 0) return 0;
  const int type = HGMrecGetPredSuffixType(f);
  const bool strictOff = StrictOff(ctx);
  bool through = false;
  switch (type) {
    case kSuffixHada:
    case kSuffixDoeda:
    case kSuffixSeureopda:
      // The same condition as for nouns: a flag on the record, or loose derivation with more than
      // one syllable.
      through = HGMrecTestContentFlag(left, FlagForAffix(type)) || (strictOff && Syllables(left) > 1);
      break;
    case kSuffixIda:
      through = true;
      break;
    case kSuffixDapda:
    case kSuffixSikida:
    case kSuffixItda:
    case kSuffixEopda:
    case kSuffixDanghada:
    case kSuffixManhada:
    case kSuffixBatda:
      through = strictOff;
      break;
    case kSuffixDaeda:
    case kSuffixGeorida:
      through = HGMrecTestContentFlag(left, kTakesDaeda);
      break;
  }
  // No comparison with stored predicates is made here, and a refused affix gives 0 where the noun
  // rule gives 1.
  return through ? HGXVsfNext(ctx, results, work, f, depth + 1) : 0;
}

}  // namespace

int HGXNumBsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return NumeralOrPronounAffix(ctx, results, work, left, follower, depth, false);
}

int HGXPrnBsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return NumeralOrPronounAffix(ctx, results, work, left, follower, depth, true);
}

int HGXNumAsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return NumeralOrPronounAdverbial(ctx, results, work, left, follower, depth, false);
}

int HGXPrnAsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return NumeralOrPronounAdverbial(ctx, results, work, left, follower, depth, true);
}

int HGXNumVsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return NumeralOrPronounPredicateAffix(ctx, results, work, left, follower, depth);
}

int HGXPrnVsf(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  return NumeralOrPronounPredicateAffix(ctx, results, work, left, follower, depth);
}

int HGXPrnTre(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower) || depth < 0) return 0;
  // Blocked nominals are caught before delegating because HGXNomTre would answer 1 for them, while
  // this rule reports the refusal as 0. The form test has to stand here too, since the shared rule
  // knows nothing of pronoun forms.
  if (SuffixBlocked(ctx, left) || PronounFormRefuses(left)) return 0;
  return HGXNomTre(ctx, results, work, left, follower, depth);
}

int HGXPrnPte(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* left, HGMorphRec* follower,
              int depth) {
  if (!ArgsOk(ctx, results, work, left, follower) || depth < 0) return 0;
  // The same guards as for endings: without them 내 or 누가, which end in a vowel, could go on to a
  // pre-final ending like an ordinary nominal.
  if (SuffixBlocked(ctx, left) || PronounFormRefuses(left)) return 0;
  return HGXNomPte(ctx, results, work, left, follower, depth);
}

namespace {

// The numeral and pronoun heads: one rule per follower class; the value is that of the last rule called.
template <std::size_t N>
int NumeralOrPronounHead(const HGXFollowerRow (&rows)[N], HGMaContext* ctx, HGMaResultList* results, HGMaResult* work,
                         HGMorphRec* stem) {
  if (!ctx || !results || !work || !stem) return 0;
  // Starts at 1 so that a slot whose readings all belong to classes without a row still counts as
  // walked.
  int last = 1;
  const int walked = HGXForEachFollower(rows, ctx, results, work, stem, 0, &last);
  // A 0 does not mean that nothing was accepted: an earlier reading may have added a result before
  // the last rule refused. Callers that need to know must look at the result list.
  return walked && last ? 1 : 0;
}

}  // namespace

int HGXNumCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  // Endings and pre-final endings use the nominal rules directly, since a numeral has no short
  // forms to guard against.
  static constexpr HGXFollowerRow kFollowers[] = {
      {kPosParticle, HGXNumPcl},      {kPosEnding, HGXNomTre},          {kPosPrefinal, HGXNomPte},
      {kPosNominalSuffix, HGXNumBsf}, {kPosPredicateSuffix, HGXNumVsf}, {kPosAdverbialSuffix, HGXNumAsf},
  };
  return NumeralOrPronounHead(kFollowers, ctx, results, work, stem);
}

int HGXPrnCheck(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMorphRec* stem) {
  // Every class goes to a pronoun rule, so that forms like 내 and 누가 are sorted out before any
  // shared nominal rule sees them.
  static constexpr HGXFollowerRow kFollowers[] = {
      {kPosParticle, HGXPrnPcl},      {kPosEnding, HGXPrnTre},          {kPosPrefinal, HGXPrnPte},
      {kPosNominalSuffix, HGXPrnBsf}, {kPosPredicateSuffix, HGXPrnVsf}, {kPosAdverbialSuffix, HGXPrnAsf},
  };
  return NumeralOrPronounHead(kFollowers, ctx, results, work, stem);
}
