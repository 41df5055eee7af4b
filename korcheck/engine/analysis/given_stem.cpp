// Analysis with a given stem, suffix or particle.
#include "analysis/given_stem.h"

#include "analysis/allomorph.h"
#include "analysis/check.h"
#include "analysis/compound_split.h"
#include "analysis/cover.h"
#include "analysis/lookup.h"
#include "base/codes/ks_codes.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/features.h"

namespace {

// Analyses words of which the caller already knows a part: a noun of given length with its suffix,
// a suffix alone or after given stems, and a noun or stem list with one particle. A working result
// gets its stems first, then bound morphemes or the fitted particle, and the checker gathers what
// it accepts into a new result list. The EUC-KR entries convert their text and call the jaso
// entries, handing a list on only when it holds results. Each public entry frees the list already
// in *out before it does anything else, so *out must be null or an owned list.
constexpr int kSuffixMax = 60;
// The made-up stem that stands before a suffix analysed without stems.
constexpr HGByte kBlankNoun[] = {' ', 0};

// Frees a previous result list; false when that fails.
bool FreeOut(HGMaResultList** out) {
  // Nothing to free counts as success, so a first call may pass a null *out.
  return !*out || HGMaResultListFree(out);
}

// A working result freed on every path.
struct Work {
  HGMaResult r{};
  ~Work() { HGMaResultReset(&r); }
};

// The stem list of a given noun: its first noun record, else a compound split, else the noun as a made-up word
// (guessed = 1).
bool NounStems(HGMaContext* ctx, const HGByte* noun, HGMaResult* work) {
  // A dictionary noun settles the stem: neither a compound split nor a guess is tried after it.
  if (HGMorphRec* rec = HGMaFindByPosJaso(ctx, noun, kPosNoun)) return HGMaNodeListAppendBorrowed(&work->stems, rec);
  // With no second list the splitter stops at its first split, which is the one used.
  if (HGMaSplitCompoundJaso(ctx, noun, &work->stems, nullptr, static_cast<uint32_t>(HGMaOptGetPrefix(&ctx->options)))) {
    return true;
  }
  // The made-up word has to be the only stem, so whatever the list holds is dropped first.
  HGMaNodeListClear(&work->stems);
  if (!HGMaNodeListSetUnknown(&work->stems, noun, 0)) return false;
  work->guessed = 1;
  return true;
}

// Bound morphemes after a stem list, each cover checked by the head of the last stem's class.
int32_t AnalyzeSuffix(HGMaContext* ctx, const HGByte* s, HGMaResultList** out, const HGMaNodeList* stems,
                      uint32_t guessed) {
  const int length = HGStrLen(s);
  if (length < 1 || length > kSuffixMax || HGJasoHasCompatJamo(s)) return 0;
  // The suffix has to start a syllable of its own; one that begins with a vowel or a final
  // consonant is refused.
  if (!HGJasoIsAllJamo(s) || !HGJasoIsInitialByte(s[0])) return 0;
  HGMaResultList* list = HGMaResultListCreate();
  Work work;
  bool ok = list != nullptr;
  if (ok && stems) {
    // The working result is reset on return, so it gets its own list and the caller's stems are
    // left alone.
    ok = HGMaNodeListCopy(&work.r.stems, stems) != 0;
    work.r.guessed = guessed;
  } else if (ok) {
    ok = HGMaNodeListSetUnknown(&work.r.stems, kBlankNoun, 0) != 0;
    work.r.guessed = 1;
  }
  if (ok) {
    hg_analysis::CoverTable covers;
    covers.Build(ctx->dics.dic[kDicBound], s, length, 0);
    // The walk gives false only when the visitor stopped it, on exhaustion or a failed list. A
    // suffix with no cover at all leaves ok true and the list empty.
    ok = covers.ForEachCover(0, [&](HGMorphRec** records, int count) {
      if (!hg_analysis::FillSuffixes(&work.r.suffixes, records, count)) return false;
      HGCheckDispatch(ctx, list, &work.r);
      return !list->failed;
    });
  }
  if (!ok) {
    HGMaResultListFree(&list);
    return 0;
  }
  *out = list;
  // This may be 0 with an empty list in *out, which the caller still has to free.
  return list->count;
}

// The particle that fits a left word ending in final-sound class `f`; null when the particle's own class
// allows no choice. *replaced tells whether it was exchanged.
const HGMorphRec* FittingParticle(HGMaContext* ctx, int f, const HGMorphRec* particle, uint32_t* replaced) {
  // Compares the particle's class with `f` and asks for a variant only where they disagree. For
  // example, a consonant-class particle stays when f is kFinalConsonant, but is looked up again
  // when f is kFinalVowel or kFinalRieul.
  const HGMorphRec* variant = nullptr;
  switch (HGMrecGetFinalClass(particle)) {
    case kFinalConsonant:
      if (f == kFinalVowel || f == kFinalRieul) variant = HGMaParticleVariant(ctx, f, particle);
      break;
    case kFinalVowel:
      if (f == kFinalConsonant) {
        // After a rieul the vowel-class particle is exchanged too, unless its own condition asks
        // for a vowel.
        variant = HGMaParticleVariant(ctx, kFinalConsonant, particle);
      } else if (f == kFinalRieul && HGMrecGetFinalCond(particle) != kFinalVowel) {
        variant = HGMaParticleVariant(ctx, kFinalRieul, particle);
      }
      break;
    case kFinalAny:
      break;
    default:
      return nullptr;
  }
  // Either no exchange was needed or no variant was found. The given particle goes on to the
  // check, and *replaced keeps the 0 that the entry point wrote.
  if (!variant) return particle;
  *replaced = 1;
  return variant;
}

// Checks the working result's stems followed by the particle that fits `f`.
int32_t CheckParticle(HGMaContext* ctx, HGMaResult* work, int f, const HGMorphRec* particle, HGMaResultList** out,
                      uint32_t* replaced) {
  // *replaced may already be 1 when the check then accepts nothing, so it has meaning only
  // together with a positive count.
  const HGMorphRec* used = FittingParticle(ctx, f, particle, replaced);
  if (!used) return 0;
  HGMaResultList* list = HGMaResultListCreate();
  if (!list) return 0;
  HGMaNodeListClear(&work->suffixes);
  if (!HGMaNodeListAppend(&work->suffixes, used)) {
    HGMaResultListFree(&list);
    return 0;
  }
  HGCheckCandidate(ctx, list, work);
  if (list->failed) {
    HGMaResultListFree(&list);
    return 0;
  }
  *out = list;
  return list->count;
}

}  // namespace

int32_t HGMaAnalyzeNounSuffixJaso(HGMaContext* ctx, const HGByte* word, int32_t stemLength, HGMaResultList** out) {
  if (!ctx || !word || !out || !FreeOut(out)) return 0;
  const int length = HGStrLen(word);
  if (length < 1 || stemLength < 1 || stemLength > length) return 0;
  // The noun lookups take a terminated string, so the stem is cut out as a copy.
  HGByte* stem = HGStrDupN(word, stemLength);
  if (!stem) return 0;
  Work work;
  int32_t count = 0;
  if (NounStems(ctx, stem, &work.r)) {
    // The noun is the whole word, so the stems are checked alone, without any suffix.
    if (stemLength == length) {
      HGMaResultList* list = HGMaResultListCreateFor(word);
      if (list) HGCheckCandidate(ctx, list, &work.r);
      // Freeing clears the pointer, so a failed list skips the block below and the count stays 0.
      if (list && list->failed) HGMaResultListFree(&list);
      if (list) {
        *out = list;
        count = list->count;
      }
    } else if (!HGJasoHasCompatJamo(word + stemLength)) {
      // A made-up stem stays marked as guessed when a suffix follows.
      count = AnalyzeSuffix(ctx, word + stemLength, out, &work.r.stems, work.r.guessed);
    }
  }
  HGMemFree(stem);
  return count;
}

int32_t HGMaAnalyzeNounSuffix(HGMaContext* ctx, const HGByte* word, int32_t stemLength, HGMaResultList** out) {
  if (!ctx || !word || !out || !FreeOut(out)) return 0;
  // Here stemLength counts EUC-KR bytes, not jaso bytes.
  if (stemLength < 1 || stemLength > HGStrLen(word)) return 0;
  HGByte* jaso = HGJasoFromKs(word);
  HGByte* stemKs = HGStrDupN(word, stemLength);
  // The stem's length is measured again in jaso: two Hangul syllables are always 4 bytes in
  // EUC-KR, but their jaso length depends on the jamo they hold. The copy must therefore end on a
  // character boundary.
  const int stemJaso = stemKs ? HGJasoLength(stemKs) : 0;
  HGMaResultList* list = nullptr;
  const int32_t count = jaso && stemJaso > 0 ? HGMaAnalyzeNounSuffixJaso(ctx, jaso, stemJaso, &list) : 0;
  HGMemFree(jaso);
  HGMemFree(stemKs);
  if (count > 0) {
    *out = list;
    return count;
  }
  // The inner call can return 0 and still leave an empty list, which is released here so that *out
  // stays null.
  HGMaResultListFree(&list);
  return 0;
}

int32_t HGMaAnalyzeSuffixJaso(HGMaContext* ctx, const HGByte* suffix, HGMaResultList** out, const HGMaNodeList* stems) {
  // The old list is freed before `stems` is read, so `stems` must not belong to it.
  if (!ctx || !suffix || !out || !FreeOut(out)) return 0;
  // Given stems count as known (guessed 0); with null stems the made-up blank noun is marked
  // guessed instead.
  return AnalyzeSuffix(ctx, suffix, out, stems, 0);
}

int32_t HGMaAnalyzeSuffix(HGMaContext* ctx, const HGByte* suffix, HGMaResultList** out, const HGMaNodeList* stems) {
  if (!ctx || !suffix || !out || !FreeOut(out)) return 0;
  const int length = HGStrLen(suffix);
  // The limit is applied to the EUC-KR bytes here and again to the jaso bytes after conversion, so
  // a suffix that passes here can still be refused for length.
  if (length < 1 || length > kSuffixMax || HGKscHasJamo(suffix)) return 0;
  HGByte* jaso = HGJasoFromKs(suffix);
  HGMaResultList* list = nullptr;
  const int32_t count = jaso ? HGMaAnalyzeSuffixJaso(ctx, jaso, &list, stems) : 0;
  HGMemFree(jaso);
  if (count > 0) {
    *out = list;
    return count;
  }
  HGMaResultListFree(&list);
  return 0;
}

int32_t HGMaAnalyzeNounParticleJaso(HGMaContext* ctx, const HGByte* noun, const HGMorphRec* particle,
                                    HGMaResultList** out, uint32_t* replaced) {
  if (!ctx || !noun || !particle || !out || !replaced || !FreeOut(out)) return 0;
  *replaced = 0;
  if (!noun[0] || HGMrecGetPos(particle) != kPosParticle) return 0;
  Work work;
  if (!NounStems(ctx, noun, &work.r)) return 0;
  // The particle's form follows the noun's own text rather than a record, so it is chosen the same
  // way for dictionary nouns, compounds and made-up words.
  return CheckParticle(ctx, &work.r, HGMorpFinalClass(noun), particle, out, replaced);
}

int32_t HGMaAnalyzeNounParticle(HGMaContext* ctx, const HGByte* noun, const HGMorphRec* particle, HGMaResultList** out,
                                uint32_t* replaced) {
  if (!ctx || !noun || !particle || !out || !replaced || !FreeOut(out)) return 0;
  *replaced = 0;
  if (!noun[0] || HGKscHasJamo(noun) || HGMrecGetPos(particle) != kPosParticle) return 0;
  HGByte* jaso = HGJasoFromKs(noun);
  HGMaResultList* list = nullptr;
  // A noun that converts to nothing is treated like a failed conversion and gives 0.
  const int32_t count = jaso && jaso[0] ? HGMaAnalyzeNounParticleJaso(ctx, jaso, particle, &list, replaced) : 0;
  HGMemFree(jaso);
  if (count > 0) {
    *out = list;
    return count;
  }
  HGMaResultListFree(&list);
  return 0;
}

int32_t HGMaAnalyzeStemsParticle(HGMaContext* ctx, const HGMaNodeList* stems, const HGMorphRec* particle,
                                 HGMaResultList** out, uint32_t* replaced) {
  if (!ctx || !stems || !particle || !out || !replaced || !FreeOut(out)) return 0;
  *replaced = 0;
  // The tail's record decides the particle's form below, so an empty list cannot be used.
  if (stems->count < 1 || !stems->tail) return 0;
  Work work;
  // Only the stems are copied: the working result keeps guessed at 0, even if the stems came from
  // a guess.
  if (!HGMaNodeListCopy(&work.r.stems, stems)) return 0;
  // The particle follows the last stem, so its form is chosen by that stem's final sound.
  const int f = HGMrecGetFinalClass(stems->tail->record);
  return CheckParticle(ctx, &work.r, f, particle, out, replaced);
}
