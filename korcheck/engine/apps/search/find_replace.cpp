#include "apps/search/find_replace.h"

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "analysis/allomorph.h"
#include "analysis/lookup.h"
#include "apps/extract/extract.h"
#include "apps/honorific/honorific.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"
#include "dic/features.h"

namespace {

enum class Step { kContinue, kStop, kFail };

// Walks the term atoms of the text a line at a time: each line is tokenised once with its offset in the text.
// An atom for which `skip`(atom) holds is passed over; every other one gets its terms, and `visit`(atom, terms)
// decides, terms being null for an atom that has none. False when a line cannot be tokenised or an atom's
// terms cannot be made.
template <typename Skip, typename Visit>
bool WalkTermAtoms(HGPhContext* ctx, const HGByte* text, Skip skip, Visit visit) {
  HGGmfOptions filter;
  HGGmfInit(&filter);
  const std::size_t n = std::strlen(reinterpret_cast<const char*>(text));
  std::basic_string<HGByte> line;
  std::size_t start = 0;
  while (start < n) {
    std::size_t end = start;
    while (end < n && text[end] != '\n') ++end;
    if (end < n) ++end;  // the line keeps its break
    line.assign(text + start, text + end);
    HGTocDoc* doc = HGTocDocFromString(line.c_str(), static_cast<int32_t>(start));
    if (!doc) return false;
    Step step = Step::kContinue;
    extract::ForEachTermAtom(doc, [&](HGTocAtm* atom) {
      if (skip(atom)) return true;
      if (!HGPtExtractAtom(&ctx->extractor, atom, &filter)) {
        step = Step::kFail;
        return false;
      }
      step = visit(atom, HGPtAtomTerms(atom));
      return step == Step::kContinue;
    });
    HGPtFreeTerms(doc);
    HGTocDocFree(&doc);
    if (step != Step::kContinue) return step == Step::kStop;
    start = end;
  }
  return true;
}

bool Matches(const HGPtTerm* term, const HGPtTerm* candidate) {
  return term->info.pos == candidate->info.pos && term->info.subcode == candidate->info.subcode &&
         HGStrCmp(term->text, candidate->text) == 0;
}

// A word written right after an opening bracket of its own word, as in (먹었다).
bool FollowsBracket(const HGTocAtm* atom) {
  const HGTocAtm* prev = HGTocDocPrevAtom(atom);
  return prev && prev->word == atom->word && HGHccIsBracket(prev->classWord & 0xFFFF);
}

// Word by word: the list keeps only its first term.
bool KeepFirstTerm(HGPtTermList* terms) {
  while (terms->count > 1) {
    HGPtTerm* last = terms->last;
    if (!HGPtTermListRemove(terms, &last)) return false;
  }
  return terms->count == 1;
}

bool Prepared(const HGPhContext* ctx) {
  return ctx->findWord && ctx->candidates.count == 1;
}

void Report(HGPhContext* ctx, const HGTocAtm* atom) {
  ctx->position = HGTocAtmAbsOffset(atom);
  ctx->length = atom->length;
}

// Word texts looked up without a copy.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

std::string_view HangulKey(const HGTocAtm* atom) {
  const bool hangul = (atom->classWord & 0xFFFF) == HCCT_HNG && atom->text && atom->length > 0;
  return hangul ? extract::WordKey(atom->text) : std::string_view();
}

// What one walk has learnt of the Hangul words it met. Their terms depend on their text alone, and so does what
// the search makes of them, apart from the bracket rule of direct mode. A text that cannot be a hit is passed
// over when it comes again, without a second analysis; so is one that was reported and passed over, whose found
// list is kept, so that a walk ending without a hit leaves the context as a walk that analysed every word does.
class WalkMemory {
 public:
  explicit WalkMemory(bool wordByWord) : wordByWord_(wordByWord) {}
  WalkMemory(const WalkMemory&) = delete;
  WalkMemory& operator=(const WalkMemory&) = delete;
  ~WalkMemory() {
    for (auto& entry : passed_) HGPtTermListFree(&entry.second);
  }

  bool PassOver(const HGTocAtm* atom) {
    const std::string_view key = HangulKey(atom);
    if (key.empty()) return false;
    if (misses_.find(key) != misses_.end()) return true;
    const auto at = passed_.find(key);
    if (at == passed_.end()) return false;
    if (wordByWord_ || !FollowsBracket(atom)) pending_ = {at->second, HGTocAtmAbsOffset(atom), atom->length};
    return true;
  }
  void Miss(const HGTocAtm* atom) {
    const std::string_view key = HangulKey(atom);
    if (!key.empty()) misses_.emplace(key);
  }
  // A reported atom: from here on the context holds what the walk saw last.
  void Reported() { pending_.found = nullptr; }
  void Passed(const HGTocAtm* atom, const HGPtTermList* found) {
    const std::string_view key = HangulKey(atom);
    if (key.empty() || !found || passed_.find(key) != passed_.end()) return;
    HGPtTermList* copy = HGPtTermListClone(found);
    if (copy) passed_.emplace(key, copy);
  }
  // Gives the context the last report that was passed over unseen; false when it cannot be stored.
  bool Settle(HGPhContext* ctx) const {
    if (!pending_.found) return true;
    if (!HGPhSetFound(ctx, pending_.found)) return false;
    ctx->position = pending_.position;
    ctx->length = pending_.length;
    return true;
  }

 private:
  struct Report {
    const HGPtTermList* found = nullptr;
    int32_t position = 0;
    int32_t length = 0;
  };
  bool wordByWord_;
  std::unordered_set<std::string, TextHash, std::equal_to<>> misses_;
  std::unordered_map<std::string, HGPtTermList*, TextHash, std::equal_to<>> passed_;
  Report pending_;
};

// The atoms that the search reports: in word-by-word mode every atom with terms, reduced to its first; in
// direct mode those not right after a bracket, and with `compare` only those with a term equal to the candidate.
template <typename OnHit>
int WalkHits(HGPhContext* ctx, const HGByte* text, bool compare, OnHit onHit) {
  const bool wordByWord = HGPhGetMode(ctx) == 1;
  const HGPtTerm* candidate = ctx->candidates.first;
  WalkMemory memory(wordByWord);
  const auto visit = [&](HGTocAtm* atom, HGPtTermList* terms) {
    if (!terms) {
      memory.Miss(atom);
      return Step::kContinue;
    }
    if (wordByWord) {
      if (!KeepFirstTerm(terms)) return Step::kFail;
    } else {
      if (FollowsBracket(atom)) return Step::kContinue;
      if (compare) {
        bool match = false;
        for (const HGPtTerm* t = terms->first; t && !match; t = t->next) match = Matches(t, candidate);
        if (!match) {
          memory.Miss(atom);
          return Step::kContinue;
        }
      }
    }
    if (!HGPhSetFound(ctx, terms)) return Step::kFail;
    Report(ctx, atom);
    memory.Reported();
    const Step step = onHit(atom);
    if (step == Step::kContinue) memory.Passed(atom, ctx->found);
    return step;
  };
  const bool ok = WalkTermAtoms(
                      ctx, text, [&](const HGTocAtm* atom) { return memory.PassOver(atom); }, visit) &&
                  memory.Settle(ctx);
  if (!ok) {
    ctx->status = PHST_STATE;
    return 0;
  }
  return ctx->status == PHST_FOUND || ctx->status == PHST_NO_FORM ? 1 : 0;
}

// Stores a generated form as the replacement; false (status 258) when it is too long or cannot be stored.
bool TakeReplacement(HGPhContext* ctx, const HGByte* form) {
  const int n = HGStrLen(form);
  if (n < 1 || n >= kHGPhReplacementLimit || !HGPhSetReplacement(ctx, form)) {
    ctx->status = PHST_STATE;
    return false;
  }
  ctx->status = PHST_FOUND;
  return true;
}

}  // namespace

int HGPhFindNext(const HGByte* text, HGPhContext* ctx) {
  if (!ctx || !text) return 0;
  HGPhSetSearchOptions(ctx);
  HGPhClearStatus(ctx);
  ctx->status = PHST_NOT_FOUND;
  if (!Prepared(ctx)) {
    ctx->status = PHST_BAD_PARAM;
    return 0;
  }
  if (!text[0]) {
    ctx->status = PHST_STATE;
    return 0;
  }
  return WalkHits(ctx, text, true, [&](HGTocAtm*) {
    ctx->status = PHST_FOUND;
    return Step::kStop;
  });
}

int HGPhFindNextWord(const HGByte* text, HGPhContext* ctx) {
  if (!ctx || !text) return 0;
  HGPhSetSearchOptions(ctx);
  HGPhClearStatus(ctx);
  ctx->status = PHST_NOT_FOUND;
  if (!text[0]) {
    ctx->status = PHST_STATE;
    return 0;
  }
  return WalkHits(ctx, text, false, [&](HGTocAtm*) {
    ctx->status = PHST_FOUND;
    return Step::kStop;
  });
}

int HGPhFind(const HGByte* text, const HGByte* findWord, HGPhContext* ctx) {
  if (!HGPhPrepareFindWord(findWord, ctx)) return 0;
  return HGPhFindNext(text, ctx);
}

int HGPhReplaceNext(const HGByte* text, HGPhContext* ctx) {
  if (!ctx || !text) return 0;
  HGPhSetSearchOptions(ctx);
  HGPhClearReplacement(ctx);
  ctx->status = PHST_NOT_FOUND;
  if (!Prepared(ctx)) {
    ctx->status = PHST_BAD_PARAM;
    return 0;
  }
  if (!text[0]) return 0;
  HGByte form[kHGPhFormSize];
  const HGPtTerm* candidate = ctx->candidates.first;
  return WalkHits(ctx, text, true, [&](HGTocAtm*) {
    // In word-by-word mode the hit is any word with terms; only a matching one is replaced.
    for (const HGPtTerm* t = ctx->found->first; t; t = t->next) {
      if (!Matches(t, candidate) || !HGPhGenerateForTerm(ctx->found, t, ctx, form)) continue;
      return TakeReplacement(ctx, form) ? Step::kStop : Step::kFail;
    }
    return Step::kContinue;
  });
}

int HGPhFindReplace(const HGByte* text, const HGByte* findWord, HGPhContext* ctx) {
  if (!HGPhPrepareFindWord(findWord, ctx)) return 0;
  HGPhResetReplace(ctx);
  return HGPhReplaceNext(text, ctx);
}

int HGPhScan(const HGByte* text, HGPhContext* ctx, int stop) {
  if (!ctx || !text) return 0;
  HGPhSetSearchOptions(ctx);
  HGPhClearReplacement(ctx);
  ctx->status = PHST_NOT_FOUND;
  if (!text[0]) return 0;
  HGByte form[kHGPhFormSize];
  return WalkHits(ctx, text, false, [&](HGTocAtm*) {
    for (const HGPtTerm* t = ctx->found->first; t; t = t->next) {
      if (HGPhGenerateForTerm(ctx->found, t, ctx, form)) return TakeReplacement(ctx, form) ? Step::kStop : Step::kFail;
      if (stop == 1) {
        ctx->status = PHST_NO_FORM;
        return Step::kStop;
      }
    }
    return Step::kContinue;
  });
}

int HGPhGenerateForTerm(const HGPtTermList* found, const HGPtTerm* term, HGPhContext* ctx, HGByte* out) {
  if (!found || !found->analysis || !term || !ctx || !out) return 0;
  HGMaResult* analysis = HGMaResultListGet(found->analysis, term->analysis);
  if (!analysis) return 0;
  out[0] = 0;
  switch (term->info.pos) {
    case kPosVerb:
    case kPosAdjective:
    case kPosExistential:
      if (!HGPhCheckBaseForm(ctx, term)) return 0;
      break;
    case kPosPredicateSuffix:
      break;
    default:
      return 0;
  }
  return HGPhrHonorific(analysis, &ctx->extractor.analyser, out, kHGPhFormSize);
}

HGMorphRec* HGPhCheckBaseForm(HGPhContext* ctx, const HGPtTerm* term) {
  if (!ctx || !term || !term->text) return nullptr;
  const int n = HGStrLen(term->text);
  if (n <= 2) return nullptr;
  const std::basic_string<HGByte> stem(term->text, term->text + n - 2);
  HGMorphRec* rec = HGDicFind(HGMaDicAt(&ctx->extractor.analyser, kDicMain), stem.c_str());
  if (!rec) return nullptr;
  const HGMaReadings run = HGMaReadingsOf(rec);
  HGMorphRec* r = run.first;
  for (int i = 0; r && i < run.count; ++i, r = HGMrecNext(r)) {
    if (HGMrecIsVariantStem(r)) continue;
    const int pos = HGMrecGetPos(r);
    if ((pos == kPosVerb || pos == kPosAdjective) && pos == term->info.pos &&
        HGMrecGetIrregularClass(r) == term->info.subcode)
      return r;
    if (pos == kPosExistential && HGMrecGetExistB11(r) == term->info.subcode) return r;
  }
  return nullptr;
}

namespace {

// Clears the last replacement and checks that a particle follows the split; the status says what is wrong.
bool StartAgreement(const HGByte* text, int split, HGPhContext* ctx) {
  HGPhClearReplacement(ctx);
  const int n = HGStrLen(text);
  if (n == 0) {
    ctx->status = PHST_EMPTY_FIND_WORD;
    return false;
  }
  if (n - split < 1) {
    ctx->status = PHST_BAD_PARAM;
    return false;
  }
  return true;
}

}  // namespace

int HGPhAgreeParticleJaso(const HGByte* jaso, int split, HGPhContext* ctx) {
  if (!jaso || !ctx || split < 1) return 0;
  if (!StartAgreement(jaso, split, ctx)) return 0;
  const std::basic_string<HGByte> left(jaso, jaso + split);
  const std::basic_string<HGByte> right(jaso + split);
  HGMaContext* analyser = &ctx->extractor.analyser;
  ctx->status = PHST_NOT_FOUND;
  const HGMorphRec* particle = HGMaFindBoundByPosJaso(HGMaDicAt(analyser, kDicBound), right.c_str(), kPosParticle);
  if (!particle) return 1;
  const int w = HGMorpFinalClass(left.c_str());
  const int r = HGMrecGetFinalClass(particle);
  int wanted = 0;  // the final-sound class whose variant replaces the particle; 0 when it fits
  if (r == kFinalVowel) {
    if (w == kFinalConsonant) wanted = kFinalConsonant;
    if (w == kFinalRieul && HGMrecGetFinalCond(particle) != kFinalVowel) wanted = kFinalRieul;
  } else if (r == kFinalConsonant) {
    if (w == kFinalVowel || w == kFinalRieul) wanted = w;
  }
  if (wanted == 0) return 1;
  const HGMorphRec* variant = HGMaParticleVariant(analyser, wanted, particle);
  if (!variant) return 1;
  const std::basic_string<HGByte> text = left + HGMrecString(variant);
  if (!HGPhSetReplacement(ctx, text.c_str())) {
    ctx->status = PHST_STATE;
    return 0;
  }
  ctx->status = PHST_FOUND;
  return 1;
}

int HGPhAgreeParticle(const HGByte* ks, int split, HGPhContext* ctx) {
  if (!ks || !ctx || split < 1) return 0;
  if (!StartAgreement(ks, split, ctx)) return 0;
  const std::basic_string<HGByte> before(ks, ks + split);
  HGByte* leftJaso = HGJasoFromKs(before.c_str());
  const int jasoSplit = leftJaso ? HGStrLen(leftJaso) : 0;
  HGMemFree(leftJaso);
  HGByte* whole = jasoSplit >= split ? HGJasoFromKs(ks) : nullptr;
  if (!whole) {
    ctx->status = PHST_STATE;
    return 0;
  }
  const int result = HGPhAgreeParticleJaso(whole, jasoSplit, ctx);
  HGMemFree(whole);
  return result;
}
