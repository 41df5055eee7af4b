/*
 * Builds and proposes replacements for words that contain non-standard morphemes or refined terms.
 * Both checks pick one marked result from the list, make candidates with its marked stems
 * replaced, and then complete them by the kind of the first suffix: none, particle, fixed-ㅓ ending
 * or other suffixes. The completed forms go through the grammar or the analyser, except those
 * HGSpHarmonyVariant builds, and are appended to the context's result. The two checks share the
 * static helpers, steered by Kind, and the exported functions are mostly thin wrappers around
 * these. Replacing suffixes can change the result r in place, so the list passed in may differ
 * afterwards.
 */
#include "spell/checks/nonstandard.h"

#include "analysis/check.h"
#include "analysis/given_stem.h"
#include "analysis/lookup.h"
#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/features.h"

namespace {

constexpr int kFixedEoHarmony = 96;

enum class Kind { kNonStandard, kRefined };

// Which kinds of refined terms are switched on; non-zero means on. The non-standard path passes an
// empty one, since it never reads it.
struct Wanted {
  int admin = 0, everyday = 0, japanese = 0;
};

HGDic* MainDic(HGSpContext* ctx) {
  return HGMaDicAt(&ctx->analyser, kDicMain);
}
HGDic* BoundDic(HGSpContext* ctx) {
  return HGMaDicAt(&ctx->analyser, kDicBound);
}

// The three kinds of refined terms: the usage mark that flags a stem, the entry categories of the kind (the
// strongest advice last) and the message of the strongest advice.
struct RefinedKind {
  int (*usage)(const HGMorphRec*);
  int marks[3];
  uint32_t firstCategory;  // first of three categories
  int32_t strongestCode;   // the message of the last category; the weaker ones follow it
  int Wanted::*wanted;
};

// Each row covers three consecutive categories, for example 312 to 314 in the first.
// KindOfCategory and RefinedCode both depend on this, so a row's categories must stay contiguous
// and must not overlap another row's.
constexpr RefinedKind kRefinedKinds[] = {
    {HGMrecGetUsageA, {1, 2, 3}, 312, SPMSG_REFINED_ADMIN_FIRST, &Wanted::admin},
    {HGMrecGetUsageB, {4, 8, 12}, 322, SPMSG_REFINED_LIFE_FIRST, &Wanted::everyday},
    {HGMrecGetUsageC, {16, 32, 48}, 332, SPMSG_REFINED_JAPANESE_FIRST, &Wanted::japanese},
};
constexpr int kCategoriesPerKind = 3;

bool HasRefinedMark(const HGMorphRec* rec, const Wanted& w) {
  for (const RefinedKind& kind : kRefinedKinds) {
    if (!(w.*kind.wanted)) continue;
    const int mark = kind.usage(rec);
    for (int m : kind.marks)
      if (mark == m) return true;
  }
  return false;
}

const RefinedKind* KindOfCategory(uint32_t category) {
  for (const RefinedKind& kind : kRefinedKinds)
    if (category >= kind.firstCategory && category < kind.firstCategory + kCategoriesPerKind) return &kind;
  return nullptr;
}

// A category outside all three ranges has no kind and counts as not wanted.
bool CategoryWanted(uint32_t category, const Wanted& w) {
  const RefinedKind* kind = KindOfCategory(category);
  return kind && w.*kind->wanted;
}

// The grammar's verdict on a candidate, on a copy so that the candidate keeps its records.
bool Accepted(HGSpContext* ctx, const HGMaResult* cand) {
  // Running out of memory here also counts as "not accepted"; callers then skip the form instead
  // of reporting a failure.
  HGMaResult* work = HGMaResultClone(cand);
  HGMaResultList* results = HGMaResultListCreate();
  bool accepted = false;
  if (work && results) {
    HGMaResultClearLinks(work);
    accepted = HGCheckCandidate(&ctx->analyser, results, work) && results->count > 0;
  }
  HGMaResultFree(&work);
  HGMaResultListFree(&results);
  return accepted;
}

// Appends a proposal of `text` with the candidate's help items and `extra` (when not null) and the code.
int ProposeText(HGSpContext* ctx, HGByte* text, const HGSpSubstCandidate* cand, const HGSbRule* extra, int32_t code) {
  // Takes over `text` and frees it whether or not the record could be made, so callers pass a
  // freshly built string and must not use it again.
  HGSpSuggestion* s = HGSpRecFromText(text);
  HGMemFree(text);
  if (!s) return 0;
  int ok = HGSpRecCopyHelp(s, cand) && (!extra || HGSpRecAddHelpCopy(s, extra));
  int duplicate = 0;
  if (ok) {
    s->code = code;
    ok = HGSpResultAppend(&ctx->result, &s, &duplicate);
  }
  HGSpRecFree(&s);
  return ok;
}

// The message of a refined term without suffixes: by the category of its only help item, the strongest
// advice (the last category of its kind) first.
int32_t RefinedCode(const HGSpSubstCandidate* cand) {
  // The code counts up as the category goes down. Category 314 gives strongestCode + (312 + 3 - 1
  // - 314) = strongestCode + 0, and category 312 gives strongestCode + 2. With several help items,
  // or a category of no known kind, the first administrative message is used.
  if (cand->help.count != 1) return SPMSG_REFINED_ADMIN_FIRST;
  const uint32_t category = cand->help.first->rule.category;
  const RefinedKind* kind = KindOfCategory(category);
  if (!kind) return SPMSG_REFINED_ADMIN_FIRST;
  return kind->strongestCode + static_cast<int32_t>(kind->firstCategory + kCategoriesPerKind - 1 - category);
}

// A new candidate: a copy of `stems` (or of the stems of `from`) with stem i replaced, and one help item.
int AddCandidate(HGSpSubstList* cands, const HGMaNodeList* stems, const HGSpSubstCandidate* from, int i,
                 const HGMorphRec* replacement, const HGSbRule* rule) {
  // With `from` the whole analysis is copied, including stems replaced earlier, but the help comes
  // from `rule` alone.
  HGMaResult* result = from ? HGMaResultClone(from->analysis) : HGMaResultFromStems(stems);
  if (!result) return 0;
  HGMaResultClearLinks(result);
  HGSpSubstCandidate* cand = HGSpSubstCandFromRule(rule);
  if (!cand || !HGMaNodeListSetAt(&result->stems, replacement, i) || !HGSpSubstCandTakeAnalysis(cand, &result) ||
      !HGSpSubstListAppend(cands, cand)) {
    HGMaResultFree(&result);
    HGSpSubstCandFree(&cand);
    return 0;
  }
  return 1;
}

// Works from a snapshot of the candidates, because new ones are appended to the same list while it
// runs. With two earlier candidates and two usable entries, four are added and the list ends with
// six. Without earlier candidates, each usable entry gives one candidate from the result's own
// stems.
int AddReplacements(HGSpContext* ctx, Kind kind, const Wanted& wanted, const HGMsrec* entry, HGSpSubstList* cands,
                    HGMaResult* result, int i, const HGMorphRec* stem) {
  if (!ctx || !entry || !cands || !result || !stem) return 0;
  // Candidates made for earlier stems get this stem replaced too; they stay in the list as they are.
  HGSpSubstList* before = cands->count > 0 ? HGSpSubstListCopy(cands) : nullptr;
  if (cands->count > 0 && !before) return 0;
  int ok = 1;
  const HGByte* key = entry->key;
  // Entries with the same key lie next to each other, so the walk ends at the first different key.
  // Entries that do not fit are skipped, not treated as the end.
  for (const HGMsrec* e = entry; e && ok && HGStrCmp(e->key, key) == 0; e = HGMsrecNext(e)) {
    if (HGMrecGetPos(stem) != e->info.keyPos || HGMsrecGetUseType(e) != HGMsrecGetUseType(entry)) continue;
    // The substitute must itself be in the main dictionary with the part of speech the entry
    // names, because the candidate needs a real record for the grammar check.
    const HGMorphRec* found = HGDicFind(MainDic(ctx), e->replacement);
    if (!found || HGMrecGetPos(found) != e->info.replacementPos) continue;
    if (kind == Kind::kRefined) {
      const int pos = HGMrecGetPos(found);
      if ((pos == kPosVerb || pos == kPosAdjective) && HGMrecGetIrregularClass(found) != e->info.replacementClass) {
        continue;
      }
      if (!CategoryWanted(e->info.rule.category, wanted)) continue;
    }
    // A refined candidate must carry the rule of its own entry e, since RefinedCode later reads
    // the category from it to choose the message. Non-standard candidates share the rule of the
    // first entry.
    const HGSbRule* rule = kind == Kind::kNonStandard ? HGMsrecGetRule(entry) : HGMsrecGetRule(e);
    if (!before) {
      ok = AddCandidate(cands, &result->stems, nullptr, i, found, rule);
    } else {
      for (const HGSpSubstCandidate* c = before->first; c && ok; c = c->next) {
        ok = AddCandidate(cands, nullptr, c, i, found, rule);
      }
    }
  }
  HGSpSubstListFree(&before);
  return ok;
}

// Null means either a failure or no candidates, and the callers in this code treat both as nothing
// to propose.
HGSpSubstList* StemCands(HGSpContext* ctx, HGMaResult* result, Kind kind, const Wanted& wanted) {
  if (!ctx || !result) return nullptr;
  HGSpSubstList* cands = HGSpSubstListCreate();
  if (!cands) return nullptr;
  int i = 0;
  // i advances for skipped stems too, so that it stays the position in the stem list at which
  // AddCandidate puts the replacement.
  for (const HGMaNode* n = result->stems.head; n; n = n->next, ++i) {
    const HGMorphRec* stem = n->record;
    const bool qualifies = kind == Kind::kNonStandard ? HGMrecIsNonStandard(stem) : HasRefinedMark(stem, wanted);
    if (!qualifies) continue;
    const int useType = kind == Kind::kNonStandard ? kUseSpelling : kUseRefinedTerm;
    const HGMsrec* entry = HGMsbLookup(&ctx->substDic, HGMrecString(stem), useType);
    if (entry && !AddReplacements(ctx, kind, wanted, entry, cands, result, i, stem)) {
      HGSpSubstListFree(&cands);
      return nullptr;
    }
  }
  if (cands->count == 0) HGSpSubstListFree(&cands);
  return cands;
}

// A candidate the grammar refuses is passed over; only a failure to build or append a proposal
// ends the loop with 0.
int ProposeStems(HGSpContext* ctx, HGSpSubstList* cands, Kind kind) {
  if (!ctx || !cands) return 0;
  for (const HGSpSubstCandidate* c = cands->first; c; c = c->next) {
    if (!Accepted(ctx, c->analysis)) continue;
    const int32_t code = kind == Kind::kNonStandard ? SPMSG_NONSTD_WORD : RefinedCode(c);
    if (!ProposeText(ctx, HGMaResultString(c->analysis), c, nullptr, code)) return 0;
  }
  return 1;
}

int ProposeParticle(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r, Kind kind, int replace) {
  if (!ctx || !cands || !r) return 0;
  const HGMorphRec* particle = HGMaNodeRec(r->suffixes.head);
  if (!particle) return 0;
  const HGSbRule* extra = nullptr;
  int32_t code = kind == Kind::kNonStandard ? SPMSG_NONSTD_WORD : SPMSG_REFINED_ADMIN_FIRST;
  // A standard particle found here replaces the written one for all candidates and brings a second
  // help item and its own message. If none is found, the written particle is kept with the general
  // message.
  if (kind == Kind::kNonStandard && replace) {
    const HGMsrec* entry = HGMsbLookup(&ctx->substDic, HGMrecString(particle), kUseSpelling);
    const HGMorphRec* standard = entry ? HGDicFind(BoundDic(ctx), entry->replacement) : nullptr;
    if (standard) {
      particle = standard;
      extra = HGMsrecGetRule(entry);
      code = SPMSG_NONSTD_WORD_PARTICLE;
    }
  }
  for (const HGSpSubstCandidate* c = cands->first; c; c = c->next) {
    HGMaResultList* list = nullptr;
    uint32_t replaced = 0;
    // The stems and the particle are analysed together rather than concatenated, so the text comes
    // from the analyser's first result. No separate grammar check follows, and a candidate without
    // a result is skipped.
    if (HGMaAnalyzeStemsParticle(&ctx->analyser, &c->analysis->stems, particle, &list, &replaced) > 0) {
      if (!ProposeText(ctx, HGMaResultString(list->head), c, extra, code)) {
        HGMaResultListFree(&list);
        return 0;
      }
    }
    HGMaResultListFree(&list);
  }
  return 1;
}

// The first suffix is an ending or pre-final ending that always takes ㅓ, and the last stem is no predicate.
bool FixedEoCondition(const HGMaResult* r) {
  const HGMorphRec* s = HGMaNodeRec(r->suffixes.head);
  if (!s) return false;
  const int pos = HGMrecGetPos(s);
  return (pos == kPosEnding || pos == kPosPrefinal) && HGMrecGetAltKind(s) == 2 &&
         HGMrecGetHarmony(s) == kFixedEoHarmony && !HGMrecIsPredicate(HGMaNodeRec(r->stems.tail));
}

// A copy of the candidate with r's suffixes behind its stems, or null.
HGMaResult* WithSuffixes(const HGSpSubstCandidate* c, const HGMaResult* r) {
  HGMaResult* full = HGMaResultClone(c->analysis);
  if (full && !HGMaNodeListCopy(&full->suffixes, &r->suffixes)) HGMaResultFree(&full);
  return full;
}

// Returns -1 on failure, else the number of proposals.
int ProposeHarmony(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r, Kind kind) {
  // Zero means that the fixed-ㅓ case does not apply or that no form passed, and callers then try
  // the plain suffixes. Only -1 is a failure, so the result must not be used as a truth value.
  if (!ctx || !cands || !r || !FixedEoCondition(r)) return 0;
  const int32_t code = kind == Kind::kNonStandard ? SPMSG_NONSTD_WORD : SPMSG_REFINED_ADMIN_FIRST;
  int proposed = 0;
  for (const HGSpSubstCandidate* c = cands->first; c; c = c->next) {
    const int finalClass = HGMrecGetFinalClass(HGMaNodeRec(c->analysis->stems.tail));
    HGMaResult* form = nullptr;
    bool checked = false;
    // After a consonant or ㄹ the copula variant is built and proposed without a grammar check.
    // After a vowel the suffixes are attached unchanged and the form must be accepted first.
    if (finalClass == kFinalConsonant || finalClass == kFinalRieul) {
      form = HGSpHarmonyVariant(ctx, c->analysis, r);
    } else if (finalClass == kFinalVowel) {
      form = WithSuffixes(c, r);
      checked = true;
    }
    if (!form) continue;
    // Works on the form's own suffix list, before the check and the text, so r keeps its suffixes
    // for the next candidate.
    if (kind == Kind::kNonStandard) HGSpNonStdReplaceSuffixes(ctx, &form->suffixes, nullptr);
    if (!checked || Accepted(ctx, form)) {
      if (!ProposeText(ctx, HGMaResultString(form), c, nullptr, code)) {
        HGMaResultFree(&form);
        return -1;
      }
      ++proposed;
    }
    HGMaResultFree(&form);
  }
  return proposed;
}

int ProposeSuffixes(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r, Kind kind, int replace) {
  if (!ctx || !cands || !r) return 0;
  // Changes r itself and must precede the loop, which copies r's suffixes behind each candidate.
  // When replacement was asked for but nothing was replaced, this counts as success without a
  // proposal.
  if (replace && HGSpNonStdReplaceSuffixes(ctx, &r->suffixes, nullptr) == 0) return 1;
  const int32_t code = kind == Kind::kNonStandard ? SPMSG_NONSTD_WORD : SPMSG_REFINED_ADMIN_FIRST;
  for (const HGSpSubstCandidate* c = cands->first; c; c = c->next) {
    HGMaResult* full = WithSuffixes(c, r);
    if (!full) return 0;
    const bool ok = !Accepted(ctx, full) || ProposeText(ctx, HGMaResultString(full), c, nullptr, code);
    HGMaResultFree(&full);
    if (!ok) return 0;
  }
  return 1;
}

Wanted WantedKinds(const HGSpContext* ctx) {
  return {HGSpGetRefinedAdmin(ctx) != 0, HGSpGetRefinedEveryday(ctx) != 0, HGSpGetRefinedJapanese(ctx) != 0};
}

}  // namespace

HGSpSubstList* HGSpNonStdStemCands(HGSpContext* ctx, HGMaResult* result) {
  return StemCands(ctx, result, Kind::kNonStandard, {});
}

HGSpSubstList* HGSpRefinedStemCands(HGSpContext* ctx, HGMaResult* result, int admin, int everyday, int japanese) {
  return StemCands(ctx, result, Kind::kRefined, {admin, everyday, japanese});
}

int HGSpNonStdAddReplacements(HGSpContext* ctx, const HGMsrec* entry, HGSpSubstList* cands, HGMaResult* result, int i,
                              const HGMorphRec* stem) {
  return AddReplacements(ctx, Kind::kNonStandard, {}, entry, cands, result, i, stem);
}

int HGSpRefinedAddReplacements(HGSpContext* ctx, const HGMsrec* entry, HGSpSubstList* cands, HGMaResult* result, int i,
                               const HGMorphRec* stem) {
  return ctx ? AddReplacements(ctx, Kind::kRefined, WantedKinds(ctx), entry, cands, result, i, stem) : 0;
}

int HGSpNonStdProposeStems(HGSpContext* ctx, HGSpSubstList* cands) {
  return ProposeStems(ctx, cands, Kind::kNonStandard);
}
int HGSpRefinedProposeStems(HGSpContext* ctx, HGSpSubstList* cands) {
  return ProposeStems(ctx, cands, Kind::kRefined);
}
int HGSpNonStdProposeParticle(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r, int replace) {
  return ProposeParticle(ctx, cands, r, Kind::kNonStandard, replace);
}
int HGSpRefinedProposeParticle(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r) {
  return ProposeParticle(ctx, cands, r, Kind::kRefined, 0);
}
int HGSpNonStdProposeHarmony(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r) {
  // Folds the count into success or failure: no proposals still gives 1.
  return ProposeHarmony(ctx, cands, r, Kind::kNonStandard) >= 0;
}
int HGSpRefinedProposeHarmony(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r) {
  return ProposeHarmony(ctx, cands, r, Kind::kRefined) >= 0;
}
int HGSpNonStdProposeSuffixes(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r, int replace) {
  return ProposeSuffixes(ctx, cands, r, Kind::kNonStandard, replace);
}
int HGSpRefinedProposeSuffixes(HGSpContext* ctx, HGSpSubstList* cands, HGMaResult* r) {
  return ProposeSuffixes(ctx, cands, r, Kind::kRefined, 0);
}

// Suffixes without an entry or without a matching bound morpheme stay as they are. If two are
// replaced, it returns 2 and *rule holds the second one's rule; if none is, *rule is left
// untouched.
int HGSpNonStdReplaceSuffixes(HGSpContext* ctx, HGMaNodeList* suffixes, HGSbRule* rule) {
  if (!ctx || !suffixes) return 0;
  int replaced = 0;
  for (HGMaNode* n = suffixes->head; n; n = n->next) {
    if (!HGMrecIsNonStandard(n->record)) continue;
    const HGMsrec* entry = HGMsbLookup(&ctx->substDic, HGMrecString(n->record), kUseSpelling);
    if (!entry) continue;
    const HGMorphRec* standard = HGMaFindBoundByPosJaso(BoundDic(ctx), entry->replacement, entry->info.replacementPos);
    if (standard && HGMaNodeSetRec(n, standard)) {
      ++replaced;
      if (rule) *rule = entry->info.rule;
    }
  }
  return replaced;
}

// FixedEoCondition also guarantees a first suffix, which is why r->suffixes.head is read below
// without another test. Only stems ending in a consonant or ㄹ get this form.
HGMaResult* HGSpHarmonyVariant(HGSpContext* ctx, const HGMaResult* cand, const HGMaResult* r) {
  if (!ctx || !cand || !r || !FixedEoCondition(r)) return nullptr;
  const int finalClass = HGMrecGetFinalClass(HGMaNodeRec(cand->stems.tail));
  if (finalClass != kFinalConsonant && finalClass != kFinalRieul) return nullptr;
  const HGMorphRec* first = r->suffixes.head->record;
  const HGMorphRec* copula = HGMaFindBoundByPosJaso(BoundDic(ctx), "이"_jaso, kPosPredicateSuffix);
  HGByte* eo = HGStrDup(HGMrecString(first));
  if (!copula || !eo || HGStrLen(eo) < 2) {
    HGMemFree(eo);
    return nullptr;
  }
  // In jaso text index 0 is the initial and index 1 the vowel, which is why two bytes are required
  // above. The changed string is only a search key: the suffix must exist as a bound morpheme with
  // the same part of speech.
  eo[1] = hg_jamo::kVowelEo;
  const HGMorphRec* eoForm = HGMaFindBoundByPosJaso(BoundDic(ctx), eo, HGMrecGetPos(first));
  HGMemFree(eo);
  if (!eoForm) return nullptr;
  HGMaResult* form = HGMaResultFromStems(&cand->stems);
  bool ok = form && HGMaNodeListAppend(&form->suffixes, copula) && HGMaNodeListAppend(&form->suffixes, eoForm);
  // Starts at the second suffix, because eoForm already stands for the first.
  for (const HGMaNode* n = r->suffixes.head->next; n && ok; n = n->next) {
    ok = HGMaNodeListAppend(&form->suffixes, n->record);
  }
  if (!ok) HGMaResultFree(&form);
  return form;
}

namespace {

// Proposes the standard forms of the non-standard result r; 1 when it ran, whether or not it proposed anything.
int ProposeStandardForms(HGSpContext* ctx, HGMaResult* r, uint32_t stemFlag) {
  // Without suffixes the marked morpheme can only be a stem, so any other stemFlag is treated as a
  // failure.
  if (!r->suffixes.head) {
    if (stemFlag != 1) return 0;
    HGSpSubstList* cands = HGSpNonStdStemCands(ctx, r);
    const int ok = !cands || HGSpNonStdProposeStems(ctx, cands);
    HGSpSubstListFree(&cands);
    return ok;
  }
  HGSpSubstList* cands = stemFlag == 1 ? HGSpNonStdStemCands(ctx, r) : nullptr;
  // Every exit after this point goes through done, which frees the candidates. Its argument is
  // evaluated before the call, so a proposal can still use them.
  auto done = [&](int ok) {
    HGSpSubstListFree(&cands);
    return ok;
  };
  for (const HGMaNode* s = r->suffixes.head; s; s = s->next) {
    const bool first = s == r->suffixes.head;
    if (HGMrecIsNonStandard(s->record)) {
      // Without stem candidates the original stems are kept, and r with its replaced suffixes is
      // itself the form to check. A form that is refused gives 1 without a proposal.
      if (!cands) {
        HGSbRule rule{};
        if (HGSpNonStdReplaceSuffixes(ctx, &r->suffixes, &rule) > 0 && Accepted(ctx, r)) {
          HGSpSuggestion* sug = HGSpRecFromAnalysis(r);
          int duplicate = 0;
          int ok = sug && HGSpRecAddHelpCopy(sug, &rule);
          if (ok) {
            sug->code = SPMSG_NONSTD_WORD;
            ok = HGSpResultAppend(&ctx->result, &sug, &duplicate);
          }
          HGSpRecFree(&sug);
          return done(ok);
        }
        return done(1);
      }
      if (first && HGMrecGetPos(s->record) == kPosParticle) return done(HGSpNonStdProposeParticle(ctx, cands, r, 1));
      return done(HGSpNonStdProposeSuffixes(ctx, cands, r, 1) ? 1 : 0);
    }
    // With a standard first suffix, a particle settles the matter at once. A fixed-ㅓ ending does
    // so only if something was proposed; otherwise the loop goes on looking for a non-standard
    // suffix further back.
    if (cands && first) {
      if (HGMrecGetPos(s->record) == kPosParticle) return done(HGSpNonStdProposeParticle(ctx, cands, r, 0));
      if (FixedEoCondition(r)) {
        const int proposed = ProposeHarmony(ctx, cands, r, Kind::kNonStandard);
        if (proposed < 0) return done(0);
        if (proposed > 0) return done(1);
      }
    }
  }
  // No suffix needed replacing, so the candidates simply take r's suffixes as they are.
  return done(cands ? HGSpNonStdProposeSuffixes(ctx, cands, r, 0) : 1);
}

}  // namespace

int HGSpCheckNonStandard(HGSpContext* ctx, HGMaResultList* list) {
  if (!ctx || !list) return 0;
  uint32_t stemFlag = 0;
  HGMaResult* r = HGCheckFindNonStandard(list, &stemFlag);
  if (!r) return 1;
  // The count is compared after the run to see whether anything was added: 2 before and 2 after
  // sets the error flag without a suggestion.
  const int32_t before = HGSpResultCount(&ctx->result);
  if (!ProposeStandardForms(ctx, r, stemFlag)) return 0;
  // A word the dictionary marks non-standard stays an error when no standard form of it could be built.
  if (HGSpResultCount(&ctx->result) == before) ctx->result.errorFlag = 1;
  return 1;
}

int HGSpCheckRefined(HGSpContext* ctx, HGMaResultList* list) {
  if (!ctx || !list) return 0;
  const Wanted wanted = WantedKinds(ctx);
  if (!wanted.admin && !wanted.everyday && !wanted.japanese) return 1;
  HGMaResult* r = HGCheckFindRefinedTerm(list, wanted.admin, wanted.everyday, wanted.japanese);
  if (!r) return 1;
  HGSpSubstList* cands = HGSpRefinedStemCands(ctx, r, wanted.admin, wanted.everyday, wanted.japanese);
  // Unlike the non-standard check, a refined term without a usable substitute leaves the result
  // untouched.
  if (!cands) return 1;
  int ok = 1;
  const HGMorphRec* first = HGMaNodeRec(r->suffixes.head);
  if (!first) {
    ok = HGSpRefinedProposeStems(ctx, cands);
  } else if (HGMrecGetPos(first) == kPosParticle) {
    ok = HGSpRefinedProposeParticle(ctx, cands, r);
  } else {
    const int proposed = FixedEoCondition(r) ? ProposeHarmony(ctx, cands, r, Kind::kRefined) : 0;
    // A failure (-1) must not fall through to the plain suffixes, and a positive count makes them
    // unnecessary; only 0 tries them.
    if (proposed < 0) ok = 0;
    if (proposed == 0) ok = HGSpRefinedProposeSuffixes(ctx, cands, r);
  }
  HGSpSubstListFree(&cands);
  return ok;
}
