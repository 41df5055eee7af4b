/*
 * Turns one word into index terms by asking the analyser for dictionary analyses and falling back
 * to its guesses. HGPtAnalyseWord owns the flow: it creates the list, has list->analysis filled,
 * and passes the list to one of the two collectors. The collectors choose a builder by the last
 * stem or by the guess options, and the builders for nouns, compounds and guesses make their terms
 * through AddSpanTerm. That helper hands each term to HGPtAddTerm, where the options can refuse it
 * and equal terms are merged. The order of adding therefore matters, because the first of two
 * equal terms normally stays.
 */
#include "apps/extract/word_terms.h"

#include "apps/extract/term_building.h"

#include "analysis/guess.h"
#include "analysis/word_analysis.h"
#include "base/support/strings.h"
#include "dic/features.h"

namespace extract {

bool IsPredicatePos(int pos) {
  return pos == kPosVerb || pos == kPosAdjective || pos == kPosExistential;
}

// Null for a missing analysis or an empty stem list. The last stem stands for the whole word: its
// part of speech picks the builder in HGPtCollectAnalysisTerms.
HGMorphRec* LastStem(const HGMaResult* analysis) {
  return analysis && analysis->stems.tail ? analysis->stems.tail->record : nullptr;
}

HGMorphRec* FirstSuffix(const HGMaResult* analysis) {
  return analysis && analysis->suffixes.head ? analysis->suffixes.head->record : nullptr;
}

// A term of the stem nodes a..b (and `tail`), added to the list; false only when it cannot be made.
bool AddSpanTerm(HGPtContext* ctx, HGPtTermList* list, HGMaResult* analysis, const HGMaNode* a, const HGMaNode* b,
                 const HGByte* tail, int pos, int subcode, int type, int subtype) {
  HGPtTerm* term = HGPtTermFromAnalysis(ctx, &analysis->stems, a, b, tail);
  if (!term) return false;
  term->info.pos = static_cast<uint8_t>(pos);
  term->info.subcode = static_cast<uint8_t>(subcode);
  HGPtTermInfoSetType(&term->info, type);
  HGPtTermInfoSetSubtype(&term->info, subtype);
  // Ties the term to the analysis it came from; the analyses stay in the same list as the terms.
  term->analysis = analysis->number;
  // The result is ignored on purpose: a refused or duplicate term is not a failure for the
  // callers, which stop only when a term cannot be made. The list takes a copy, so the local term
  // is freed either way.
  HGPtAddTerm(ctx, list, term);
  HGPtTermFree(&term);
  return true;
}

}  // namespace extract

using extract::AddSpanTerm;
using extract::FirstSuffix;
using extract::LastStem;

// With the predicates-only option at 1 just the five predicate kinds pass; any other value of the
// option lets every kind through.
int HGPtKindAccepted(const HGPtContext* ctx, int pos) {
  if (!ctx) return 0;
  if (HGPtGetPredicatesOnly(ctx) != 1) return 1;
  return pos == kPosVerb || pos == kPosAdjective || pos == kPosAuxiliary || pos == kPosExistential ||
                 pos == kPosPredicateSuffix
             ? 1
             : 0;
}

int HGPtTermAccepted(const HGPtContext* ctx, const HGPtTerm* term) {
  return term ? HGPtKindAccepted(ctx, term->info.pos) : 0;
}

// The return value only says that the arguments were usable; the answer is in *dup. The call can
// also change the list: when a verb or adjective meets an auxiliary of the same text, the listed
// entry takes over the new term's info, and the new term is still reported as a duplicate so that
// it is not appended as well.
int HGPtIsDuplicate(HGPtTermList* list, const HGPtTerm* term, int* dup) {
  if (!list || !term || !dup) return 0;
  *dup = 0;
  const int code = term->info.pos;
  const auto verbal = [](int c) { return c == kPosVerb || c == kPosAdjective; };
  for (HGPtTerm* e = list->first; e; e = e->next) {
    if (HGStrCmp(e->text, term->text) != 0) continue;
    if (e->info.pos == kPosAuxiliary) {
      if (code == kPosAuxiliary) return *dup = 1, 1;
      if (verbal(code)) {
        // A verb or adjective reading absorbs the auxiliary reading of the same text.
        e->info = term->info;
        return *dup = 1, 1;
      }
    } else if (verbal(e->info.pos)) {
      // Verbs and adjectives are equal only when kind and subcode both match. A listed verb of
      // subcode 1 thus does not block the same text as a verb of subcode 2 or as an adjective,
      // while an auxiliary reading is always absorbed.
      if (code == kPosAuxiliary || (code == e->info.pos && term->info.subcode == e->info.subcode)) return *dup = 1, 1;
    } else if (code == e->info.pos) {
      return *dup = 1, 1;
    }
  }
  return 1;
}

int HGPtAddTerm(HGPtContext* ctx, HGPtTermList* list, const HGPtTerm* term) {
  if (!ctx || !list || !term || !HGPtTermAccepted(ctx, term)) return 0;
  int dup = 0;
  if (!HGPtIsDuplicate(list, term, &dup) || dup) return 0;
  return HGPtTermListAppendCopy(list, term);
}

// The enabled fields are alternatives: one match on one ending or pre-final ending accepts the
// whole analysis.
int HGGmfAccepts(const HGMaResult* analysis, const HGGmfOptions* filter) {
  if (!analysis || !filter) return 0;
  const int32_t* f = filter->field;
  if (f[kGmfAcceptAll] == 1) return 1;
  // Parallel to the eight consecutive fields from kGmfB14Type16: i = 2 pairs field kGmfB14Type16 +
  // 2 with type 48. The order of the fields and of this table must change together.
  static constexpr int kB14Types[] = {16, 32, 64, 80, 96, 128, 144, 160};
  bool seen = false;
  for (const HGMaNode* node = analysis->suffixes.head; node; node = node->next) {
    const HGMorphRec* rec = node->record;
    const int pos = HGMrecGetPos(rec);
    if (pos != kPosEnding && pos != kPosPrefinal) continue;
    seen = true;
    const int low14 = HGMrecGetEndingB14Low(rec);
    if ((f[kGmfB14Low1] == 1 && low14 == 1) || (f[kGmfB14Low2] == 1 && low14 == 2)) return 1;
    const int type14 = HGMrecGetEndingB14Type(rec);
    for (int i = 0; i < 8; ++i)
      if (f[kGmfB14Type16 + i] == 1 && type14 == kB14Types[i]) return 1;
    const int low15 = HGMrecGetEndingB15Low(rec);
    for (int i = 0; i < 4; ++i)
      if (f[kGmfB15Low1 + i] == 1 && low15 == i + 1) return 1;
    if (f[kGmfB11Bit0] == 1 && HGMrecIsEndingB11Bit0(rec)) return 1;
  }
  // An analysis without endings, such as a noun with a particle, has nothing to filter and passes;
  // one whose endings all failed is refused.
  return seen ? 0 : 1;
}

// The options select one of three modes: the whole compound only, its first unit only, or all
// units and joins. A mode that has nothing to add still answers 1, and 0 is left for missing input
// or a term that could not be made.
int HGPtAddCompoundTerms(HGPtContext* ctx, HGPtTermList* list, HGMaResult* analysis, int whole) {
  if (!ctx || !list || !analysis || !analysis->stems.head) return 0;
  const HGMaNode* first = analysis->stems.head;
  const HGMaNode* last = analysis->stems.tail;
  const auto posOf = [](const HGMaNode* n) { return HGMrecGetPos(n->record); };
  if (HGPtGetCompound(ctx) == 0) {
    if (whole == 1)
      return AddSpanTerm(ctx, list, analysis, first, last, nullptr, posOf(last), 0, 1, kPtCompoundWord) ? 1 : 0;
    return 1;
  }
  if (HGPtGetCompoundHead(ctx) == 1) {
    // A prefix is not a unit by itself, so it is taken together with the stem after it; a lone
    // prefix yields no term.
    if (posOf(first) == kPosPrefix) {
      const HGMaNode* second = first->next;
      if (!second) return 1;
      return AddSpanTerm(ctx, list, analysis, first, second, nullptr, posOf(second), 0, 1, kPtCompoundUnit) ? 1 : 0;
    }
    return AddSpanTerm(ctx, list, analysis, first, first, nullptr, posOf(first), 0, 1, kPtCompoundUnit) ? 1 : 0;
  }
  // The whole goes in before the joins. The join from first to last has the same text and part of
  // speech, so HGPtAddTerm drops it later and the entry keeps the type kPtCompoundWord.
  if (whole == 1 && !AddSpanTerm(ctx, list, analysis, first, last, nullptr, posOf(last), 0, 1, kPtCompoundWord))
    return 0;
  for (const HGMaNode* n = first; n; n = n->next) {
    const int pos = posOf(n);
    if (pos == kPosSuffixNoun && !HGPtGetSuffixNounParts(ctx)) continue;
    if (pos == kPosPrefix && !HGPtGetPrefixParts(ctx)) continue;
    if (!AddSpanTerm(ctx, list, analysis, n, n, nullptr, pos, 0, 1, kPtCompoundUnit)) return 0;
  }
  if (analysis->stems.count < 2) return 1;
  // Adds every run of two or more neighbouring stems: A B C gives A-B, A-B-C and B-C. A suffix
  // noun may end a run but not start one, and each join takes the part of speech of its last stem.
  for (const HGMaNode* a = first; a; a = a->next) {
    if (posOf(a) == kPosSuffixNoun) continue;
    for (const HGMaNode* b = a->next; b; b = b->next)
      if (!AddSpanTerm(ctx, list, analysis, a, b, nullptr, posOf(b), 0, 1, kPtCompoundJoined)) return 0;
  }
  return 1;
}

int HGPtAddNominalTerms(HGPtContext* ctx, const HGByte* word, HGMaResult* analysis, HGPtTermList* list) {
  const HGMorphRec* stem = LastStem(analysis);
  if (!ctx || !list || !stem || extract::IsPredicatePos(HGMrecGetPos(stem))) return 0;
  const HGMorphRec* suffix = FirstSuffix(analysis);
  // A noun followed by a predicate-forming suffix, or by an ending with a nonzero B11 value, is
  // really a predicate and goes to the derived-form builder. This test comes before the compound
  // test, so it also applies to words of several stems.
  if (suffix && (HGMrecGetPos(suffix) == kPosPredicateSuffix ||
                 (HGMrecGetPos(suffix) == kPosEnding && HGMrecGetEndingB11Low(suffix) != 0))) {
    HGPtAddDerivedTerms(ctx, word, analysis, list);
    return 1;
  }
  if (analysis->stems.count >= 2) {
    HGPtAddCompoundTerms(ctx, list, analysis, 1);
    return 1;
  }
  return AddSpanTerm(ctx, list, analysis, analysis->stems.head, analysis->stems.tail, nullptr, HGMrecGetPos(stem), 0, 1,
                     kPtSingleWord)
             ? 1
             : 0;
}

int HGPtCollectAnalysisTerms(HGPtContext* ctx, const HGByte* word, const HGGmfOptions* filter, HGPtTermList* list) {
  if (!ctx || !filter || !list || !list->analysis || list->analysis->count < 1) return 0;
  // Stops at the first guessed result instead of skipping it, so anything behind a guess is not
  // read.
  for (HGMaResult* r = list->analysis->head; r && r->guessed != 1; r = r->next) {
    if (!HGGmfAccepts(r, filter)) continue;
    switch (HGMrecGetPos(LastStem(r))) {
      case kPosVerb:
      case kPosAdjective:
        HGPtAddPredicateTerms(ctx, word, r, list);
        break;
      case kPosExistential:
        HGPtAddExistentialTerm(ctx, word, r, list);
        break;
      default:
        HGPtAddNominalTerms(ctx, word, r, list);
        break;
    }
  }
  // The total in the list, not the number added by this call.
  return list->count;
}

int HGPtAddGuessTerm(HGPtContext* ctx, const HGByte* /*word*/, HGMaResult* analysis, HGPtTermList* list, int subtype) {
  if (!ctx || !analysis || !list) return 0;
  if (!HGPtGetInference(ctx)) return 1;
  // Guesses are entered as nouns whatever their stems say. With the predicates-only option at 1
  // HGPtAddTerm refuses them, and the word gives no terms.
  return AddSpanTerm(ctx, list, analysis, analysis->stems.head, analysis->stems.tail, nullptr, kPosNoun, 0,
                     kPtTypeInferred, subtype)
             ? 1
             : 0;
}

int HGPtCollectGuessTerms(HGPtContext* ctx, const HGByte* word, HGPtTermList* list) {
  if (!ctx || !list || !HGPtGetInference(ctx) || !list->analysis || list->analysis->count < 1) return 0;
  HGMaResult* f = list->analysis->head;
  HGMaResult* g = list->analysis->tail;
  // The guess with the longer last stem is taken as the unsplit word. Lengths 6 and 4 make the
  // head the whole; on a tie the tail is the whole. With a single guess both names point to it.
  const bool firstLonger = HGStrLen(HGMrecString(LastStem(f))) > HGStrLen(HGMrecString(LastStem(g)));
  HGMaResult* whole = firstLonger ? f : g;
  HGMaResult* split = firstLonger ? g : f;
  if (HGPtGetInferenceSplit(ctx) == 1) {
    HGPtAddGuessTerm(ctx, word, split, list, kPtInferredSplit);
  } else {
    for (HGMaResult* r = f; r && r->guessed == 1; r = r->next)
      HGPtAddGuessTerm(ctx, word, r, list, r == whole ? kPtInferredWord : kPtInferredSplit);
  }
  return list->count;
}

int HGPtAnalyseWord(HGPtContext* ctx, const HGByte* word, const HGGmfOptions* filter, HGPtTermList** list) {
  if (!ctx || !word || !filter || !list) return 0;
  // The old list goes before the empty-word test, so an empty word also leaves the caller without
  // stale terms.
  if (!HGPtTermListFree(list) || !word[0]) return 0;
  HGPtTermList* terms = HGPtTermListCreate();
  if (!terms) return 0;
  // Hands the list over only when it has terms; otherwise it is freed here together with its
  // analyses.
  const auto finish = [&](int count) {
    if (count > 0) {
      *list = terms;
      return count;
    }
    HGPtTermListFree(&terms);
    return 0;
  };
  HGMaAnalyzeWord(&ctx->analyser, word, &terms->analysis);
  if (terms->analysis && terms->analysis->count > 0) {
    const bool keepMarked = HGPtGetKeepMarked(ctx) != 0;
    if (!keepMarked && !HGMaResultListDropMarkedEndings(terms->analysis)) return finish(0);
    // Guessing starts only when no analysis is left. If analyses remain but the filter rejects
    // them all, the word gives 0 and is not guessed.
    if (terms->analysis->count > 0 || keepMarked) return finish(HGPtCollectAnalysisTerms(ctx, word, filter, terms));
  }
  // The emptied result list is released before the guesser fills the same field.
  HGMaResultListFree(&terms->analysis);
  HGMaGuessWord(&ctx->analyser, word, &terms->analysis);
  if (!terms->analysis || terms->analysis->count < 1) return finish(0);
  return finish(HGPtCollectGuessTerms(ctx, word, terms));
}
