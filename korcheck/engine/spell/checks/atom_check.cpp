/*
 * Checks one atom of a tokenised text for spelling and leaves the findings in the context's shared
 * result. HGSpCheckAtom chooses the route: a one-atom word is compared with the Hangul word after
 * it when that option is on, a particle behind the first atom of a longer word is checked against
 * the text before it, and what these routes leave open goes to the word check. The word check
 * analyses the word and runs the chain check, or asks for suggestions when there is no analysis.
 * Analysis lists are attached to the atoms, where later steps can pick them up.
 */
#include "spell/checks/atom_check.h"

#include "analysis/context.h"
#include "analysis/given_stem.h"
#include "analysis/lookup.h"
#include "analysis/token_gate.h"
#include "analysis/word_analysis.h"
#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"
#include "dic/features.h"
#include "spell/checks/join.h"
#include "spell/checks/word_chain.h"
#include "spell/suggest/suggest.h"

namespace {

// Signs that are read aloud as a word, so that a particle may follow them directly.
bool IsSignClass(int c) {
  // The ranges rest on the order of the HCCT_ constants, so a class inserted between two ends
  // counts as a sign too.
  return c == HCCT_PER || (c >= HCCT_DGRF && c <= HCCT_PERM) || (c >= HCCT_AEN && c <= HCCT_DLR) ||
         (c >= HCCT_UNML && c <= HCCT_UMKM3) || (c >= HCCT_UMRAD && c <= HCCT_UMTHZ);
}

HGDic* BoundDic(HGSpContext* ctx) {
  return HGMaDicAt(&ctx->analyser, kDicBound);
}

void SetSpan(HGSpResult* r, HGTocAtm* from, HGTocAtm* to, HGTocAtm* resume) {
  r->start = HGTocAtmAbsOffset(from);
  r->length = from == to ? from->length : HGTocDocSpanLength(from, to, 1);
  r->firstAtom = from;
  r->resumeAtom = resume;
}

// The error of a single atom.
void SetAtomError(HGSpResult* r, HGTocAtm* a) {
  r->errorFlag = 1;
  SetSpan(r, a, a, a);
}

// Attaches a result list to the atom's tag; the document owns it from then on and *list is cleared.
int Attach(HGTocAtm* atom, HGMaResultList** list) {
  if (!*list) return 1;
  if (!HGMaGateAttach(atom, *list, kGateResultList)) return 0;
  *list = nullptr;
  return 1;
}

// The analysis list attached to the atom, or null.
HGMaResultList* Attached(const HGTocAtm* atom) {
  return atom->sig && atom->sig->kind == kGateResultList ? static_cast<HGMaResultList*>(atom->sig->payload) : nullptr;
}

// The word check on atom a: analysis, word-check chain or suggestions, and the error span of a.
int WordCheck(HGSpContext* ctx, HGTocAtm* a) {
  HGMaResultList* list = nullptr;
  if (!HGSpCheckWordKs(ctx, a->text, &list)) {
    HGMaResultListFree(&list);
    return 0;
  }
  if (!Attach(a, &list)) {
    HGMaResultListFree(&list);
    return 0;
  }
  if (HGSpResultHasError(&ctx->result)) SetAtomError(&ctx->result, a);
  return 1;
}

// kDone ends the check of the atom even when no error was found; kWordCheck leaves the question
// open, so that HGSpCheckAtom runs the word check; kFailed makes it return 0.
enum class Outcome { kFailed, kDone, kWordCheck };

// The checks of a one-atom word a against the Hangul word that follows after one space.
Outcome NeighbourChecks(HGSpContext* ctx, HGTocAtm* a) {
  HGSpResult* r = &ctx->result;
  HGTocWrd* next = HGTocWrdNextHangulWord(a->word);
  if (!next) return Outcome::kWordCheck;
  HGTocAtm* b = HGTocWrdFirstAtom(next);
  if (!b) return Outcome::kFailed;

  if (HGStrCmp(a->text, b->text) == 0) {
    if (!HGSpReportRepeatKs(ctx, a->text)) return Outcome::kFailed;
    r->errorFlag = 1;
    SetSpan(r, a, b, b);
    return Outcome::kDone;
  }
  // A proposal of the joined form covers both words.
  auto joined = [&]() -> int {
    // -1 is a failure, 0 no proposal, 1 a proposal. Callers test for -1 first, since it would also
    // count as true.
    if (!HGSpSuggestJoin(ctx, a, b)) return -1;
    if (!HGSpResultHasError(r)) return 0;
    SetSpan(r, a, b, b);
    return 1;
  };

  HGMaResultList* la = nullptr;
  // When a has no analysis, the joined form is tried first, and suggestions for a alone are made
  // only if there is none. The error span is then set whether or not a suggestion was found.
  if (HGMaAnalyzeWord(&ctx->analyser, a->text, &la) <= 0) {
    const int j = joined();
    if (j < 0) return Outcome::kFailed;
    if (j == 0) {
      if (!HGSpSuggestKs(ctx, a->text)) return Outcome::kFailed;
      SetAtomError(r, a);
    }
    return Outcome::kDone;
  }
  if (!Attach(a, &la)) {
    HGMaResultListFree(&la);
    return Outcome::kFailed;
  }
  const HGMorphRec* particle = HGMaFindBoundByPos(BoundDic(ctx), b->text, kPosParticle);
  if (particle && HGMrecIsParticleB9Bit7(particle)) return Outcome::kWordCheck;

  HGSpScanFlags flags;
  HGSpFlagsClear(&flags);
  if (!HGSpScanFollowing(a, &flags)) return Outcome::kFailed;
  if (flags.stop) return Outcome::kWordCheck;
  if (flags.joiningAdverb) {
    const int j = joined();
    if (j < 0) return Outcome::kFailed;
    return j ? Outcome::kDone : Outcome::kWordCheck;
  }
  HGMaResultList* lb = nullptr;
  if (HGMaAnalyzeWord(&ctx->analyser, b->text, &lb) <= 0) {
    const int j = joined();
    if (j < 0) return Outcome::kFailed;
    return j ? Outcome::kDone : Outcome::kWordCheck;
  }
  if (!Attach(b, &lb)) {
    HGMaResultListFree(&lb);
    return Outcome::kFailed;
  }
  // Two atoms of length 2, one EUC-KR syllable each, are not tried as a joined word here. With
  // lengths 2 and 4 HGSpShouldJoin decides, and it answers through flags.stop.
  if (!(a->length == 2 && b->length == 2)) {
    if (!HGSpShouldJoin(ctx, a, b, &flags)) return Outcome::kFailed;
    if (!flags.stop) {
      const int j = joined();
      if (j < 0) return Outcome::kFailed;
      if (j) return Outcome::kDone;
    }
  }
  // a was analysed above, so the chain check takes the list attached to it, and kDone keeps
  // WordCheck from analysing it again.
  if (!HGSpCheckChain(ctx, Attached(a))) return Outcome::kFailed;
  if (HGSpResultHasError(r)) SetAtomError(r, a);
  return Outcome::kDone;
}

// The particle checks of a particle atom a inside a word of several atoms.
Outcome ParticleChecks(HGSpContext* ctx, HGTocAtm* a, const HGMorphRec* particle) {
  HGTocWrd* w = a->word;
  // q is the atom the particle is checked against: the one before a parenthesis, else a sign
  // directly before a, else an earlier letter atom. With letters, some other mark and then the
  // particle, q is the letters and p the mark, so detached becomes 1.
  HGTocAtm* q = HGTocWrdAtomBeforeParen(w, a);
  int detached = 0;
  if (!q) {
    HGTocAtm* p = a->prev;
    if (!p) return Outcome::kFailed;
    if (IsSignClass(HGSpAtomClass(p))) {
      q = p;
    } else {
      q = HGTocWrdPrevLetterAtom(w, a);
      if (!q || !HGHccIsLetter(HGSpAtomClass(q))) return Outcome::kWordCheck;
      detached = q != p ? 1 : 0;
    }
  }
  if (!HGSpCheckParticle(ctx, q, a, particle, detached)) return Outcome::kFailed;
  HGSpResult* r = &ctx->result;
  if (HGSpResultHasError(r)) {
    r->errorFlag = 1;
    SetSpan(r, q, a, a);
  }
  return Outcome::kDone;
}

}  // namespace

int HGSpCheckAtom(HGSpContext* ctx, HGTocAtm* atom, HGTocAtm** last) {
  // *last is set before the other arguments are tested, so it holds atom even when they fail. It
  // stays on atom when a finding covers two atoms; the result's resumeAtom then names the second.
  if (!last) return 0;
  *last = atom;
  if (!ctx || !atom || !atom->word) return 0;
  HGTocWrd* w = atom->word;
  Outcome outcome = Outcome::kWordCheck;
  if (HGSpGetNeighbourChecks(ctx) && w->atoms.count == 1) {
    outcome = NeighbourChecks(ctx, atom);
  } else if (w->atoms.count >= 2 && atom != w->atoms.first) {
    if (const HGMorphRec* particle = HGMaFindBoundByPos(BoundDic(ctx), atom->text, kPosParticle)) {
      outcome = ParticleChecks(ctx, atom, particle);
    }
  }
  if (outcome == Outcome::kFailed) return 0;
  if (outcome == Outcome::kDone) return 1;
  return WordCheck(ctx, atom);
}

int HGSpCheckWordKs(HGSpContext* ctx, const HGByte* ks, HGMaResultList** list) {
  if (!ctx || !ks || !*ks || !list) return 0;
  HGByte* jaso = HGJasoFromKs(ks);
  if (!jaso) return 0;
  const int ok = HGSpCheckWord(ctx, jaso, list);
  HGMemFree(jaso);
  return ok;
}

// *list must be null or a list the caller owns, because it is freed before use. A word without an
// analysis is flagged as an error even if HGSpSuggest proposes nothing.
int HGSpCheckWord(HGSpContext* ctx, const HGByte* jaso, HGMaResultList** list) {
  if (!ctx || !jaso || !list) return 0;
  HGMaResultListFree(list);
  // A word with a bare jamo gives no list at all: no result.
  if (HGMaAnalyzeJaso(&ctx->analyser, jaso, list) > 0) {
    if (!HGSpCheckChain(ctx, *list)) {
      HGMaResultListFree(list);
      return 0;
    }
    if (HGSpResultCount(&ctx->result) > 0) ctx->result.errorFlag = 1;
    return 1;
  }
  if (!HGSpSuggest(ctx, jaso)) {
    HGMaResultListFree(list);
    return 0;
  }
  ctx->result.errorFlag = 1;
  return 1;
}

int HGSpReportRepeatKs(HGSpContext* ctx, const HGByte* ks) {
  if (!ctx || !ks || !*ks) return 0;
  HGByte* jaso = HGJasoFromKs(ks);
  const int ok = jaso && HGSpReportRepeat(ctx, jaso);
  HGMemFree(jaso);
  return ok;
}

// The proposal is the word once, in place of the pair; the error flag and the span over both atoms
// are left to NeighbourChecks.
int HGSpReportRepeat(HGSpContext* ctx, const HGByte* jaso) {
  if (!ctx || !jaso || !*jaso) return 0;
  return HGSpResultAppendText(&ctx->result, jaso, SPMSG_REPEATED_WORD);
}

// Returns 0 only for a failure: a particle that fits, or whose form is not checked, gives 1, so
// the caller must look in the result for a finding.
int HGSpCheckParticle(HGSpContext* ctx, HGTocAtm* q, HGTocAtm* a, const HGMorphRec* particle, int detached) {
  if (!ctx || !q || !a || !particle || HGMrecGetPos(particle) != kPosParticle) return 0;
  HGDic* bound = BoundDic(ctx);
  // The text before the particle, from q through the atom before a, in jaso.
  auto leftText = [&]() -> HGByte* {
    if (q == a || !a->prev) return nullptr;
    HGByte* ks = nullptr;
    if (!HGTocDocSpanText(q, a->prev, &ks, 1)) return nullptr;
    HGByte* jaso = HGJasoFromKs(ks);
    HGMemFree(ks);
    return jaso;
  };
  // This comes before the detached test, so a non-standard particle is reported even when other
  // atoms part it from q. Without an entry, or when its replacement is not found as a particle,
  // the form check below still applies.
  if (HGMrecIsNonStandard(particle)) {
    const HGMsrec* entry = HGMsbLookup(&ctx->substDic, HGMrecString(particle), kUseSpelling);
    const HGMorphRec* standard = entry ? HGMaFindBoundByPosJaso(bound, entry->replacement, kPosParticle) : nullptr;
    if (standard) {
      HGByte* left = leftText();
      if (!left) return 0;
      HGByte* text = HGStrJoinNew(left, HGMrecString(standard));
      HGMemFree(left);
      HGSpSuggestion* s = HGSpRecFromText(text);
      HGMemFree(text);
      int duplicate = 0;
      int ok = s && HGSpRecAddHelpCopy(s, HGMsrecGetRule(entry));
      if (ok) {
        s->code = SPMSG_NONSTD_PARTICLE;
        ok = HGSpResultAppend(&ctx->result, &s, &duplicate);
      }
      HGSpRecFree(&s);
      return ok;
    }
  }
  if (detached == 1) return 1;
  const int cls = HGSpAtomClass(q);
  if (cls == HCCT_ENG) {
    if (!HGSpGetParticleAfterLatin(ctx)) return 1;
  } else if (cls == HCCT_NUM) {
    const HGByte* t = HGMrecString(particle);
    // After a number 여 and 건 can be a suffix (10여, ten or so) and a counter (3건, three cases), so
    // their form is not checked.
    if (HGStrCmp(t, "여"_jaso) == 0 || HGStrCmp(t, "건"_jaso) == 0) return 1;
  } else if (cls != HCCT_HNG && cls != HCCT_HNJ && !IsSignClass(cls)) {
    return 1;
  }
  HGMaResultList* list = nullptr;
  uint32_t replaced = 0;
  int ok = 1;
  // replaced is 1 when another form was put in place of the particle. If that is 은 for 는 after 3,
  // left is 3, fitting is 은 and the proposal is 3은. No analysis, or an unchanged particle, leaves
  // ok at 1.
  if (HGMaAnalyzeNounParticle(&ctx->analyser, q->text, particle, &list, &replaced) > 0 && replaced == 1) {
    const HGMaResult* first = HGMaResultListHead(list);
    const HGMorphRec* fitting = HGMaNodeRec(first ? first->suffixes.head : nullptr);
    HGByte* left = leftText();
    HGByte* text = left && fitting ? HGStrJoinNew(left, HGMrecString(fitting)) : nullptr;
    ok = text && HGSpResultAppendText(&ctx->result, text, SPMSG_PARTICLE_FORM);
    HGMemFree(left);
    HGMemFree(text);
  }
  // fitting is reached through the list, so the list is freed only after the text has been built.
  HGMaResultListFree(&list);
  return ok;
}
