// Guessing analysis: the word, or its front, as an unknown noun.
#include "analysis/guess.h"

#include "analysis/check.h"
#include "analysis/cover.h"
#include "base/codes/ks_codes.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/features.h"

namespace {

constexpr int kMinBytes = 2;
constexpr int kMaxBytes = 60;

// The made-up noun of a guess: it takes 하다, 되다 and 스럽다, and has no dictionary neighbours, so it is its own
// only reading. Its string changes with every cut.
struct MadeUpNoun {
  HGMorphRec* rec = HGMrecCreate();
  ~MadeUpNoun() { HGMrecFree(&rec); }
  bool Make() {
    return rec && HGMrecSetPos(rec, kPosNoun) &&
           HGMrecSetContentFlags(rec, kTakesHada | kTakesDoeda | kTakesSeureopda, 1);
  }
  bool Spell(const HGByte* text) {
    return HGMrecSetString(rec, text) && HGMrecSetFinalClass(rec, HGMorpFinalClass(text));
  }
};

// One candidate: the made-up noun spelled `stem`, followed by `count` records.
bool Check(HGMaContext* ctx, HGMaResultList* list, HGMaResult* work, MadeUpNoun& noun, const HGByte* stem,
           HGMorphRec** records, int count) {
  HGMaResultReset(work);
  work->guessed = 1;
  if (!noun.Spell(stem) || !HGMaNodeListAppendBorrowed(&work->stems, noun.rec)) return false;
  for (int i = 0; i < count; ++i) {
    if (!HGMaNodeListAppendBorrowed(&work->suffixes, records[i])) return false;
  }
  HGCheckCandidate(ctx, list, work);
  return !list->failed;
}

// Builds the guesses of `w` into `list`; false on exhaustion.
bool Guess(HGMaContext* ctx, const HGByte* w, HGMaResultList* list) {
  const int length = HGStrLen(w);
  MadeUpNoun noun;
  HGMaResult work{};
  HGByte stem[kMaxBytes + 1] = {};
  hg_analysis::CoverTable covers;
  bool ok = noun.Make() && Check(ctx, list, &work, noun, w, nullptr, 0);
  if (ok) covers.Build(ctx->dics.dic[kDicBound], w, length, 1);
  for (int k = length - 2; ok && k >= 1; --k) {
    const HGByte* suffix = w + k;
    if (!HGJasoIsAllJamo(suffix)) break;
    if (!HGJasoIsInitialByte(suffix[0])) continue;  // cuts fall only at syllable starts
    HGMemCopy(stem, w, static_cast<std::size_t>(k));
    stem[k] = 0;
    ok = covers.ForEachCover(
        k, [&](HGMorphRec** records, int count) { return Check(ctx, list, &work, noun, stem, records, count); });
  }
  HGMaResultReset(&work);
  return ok;
}

}  // namespace

int32_t HGMaGuessJaso(HGMaContext* ctx, const HGByte* word, HGMaResultList** out) {
  if (!ctx || !word || !out) return 0;
  if (*out && !HGMaResultListFree(out)) return 0;
  const int length = HGStrLen(word);
  if (length < kMinBytes || length > kMaxBytes || HGJasoHasCompatJamo(word) || HGMaOptGetGuess(&ctx->options) == 0) {
    return 0;
  }
  HGMaResultList* list = HGMaResultListCreateFor(word);
  if (!list) return 0;
  if (!Guess(ctx, word, list)) {
    HGMaResultListFree(&list);
    return 0;
  }
  *out = list;
  return list->count;
}

int32_t HGMaGuessWord(HGMaContext* ctx, const HGByte* word, HGMaResultList** out) {
  if (!ctx || !word || !out) return 0;
  if (*out && !HGMaResultListFree(out)) return 0;
  const int length = HGStrLen(word);
  if (length < kMinBytes || length > kMaxBytes || HGKscHasJamo(word) || HGMaOptGetGuess(&ctx->options) == 0) return 0;
  HGByte* jaso = HGJasoFromKs(word);
  if (!jaso || !jaso[0]) return HGMemFree(jaso), 0;
  HGMaResultList* list = nullptr;
  const int32_t count = HGMaGuessJaso(ctx, jaso, &list);
  HGMemFree(jaso);
  if (count > 0) {
    *out = list;
    return count;
  }
  HGMaResultListFree(&list);
  return 0;
}
