/*
 * Turns an EUC-KR text into a token document whose atoms and words carry lists of index terms.
 * HGPtExtract first walks the atoms, sending Hangul to the word analysis and other term classes to
 * inferred nouns, then walks the words and extracts again from Hangul and Hanja atoms that run
 * together. A list hangs as the payload of a tag; attaching a new one releases the old one, while
 * a failed attach leaves the new list with the caller. The option getters of the context decide
 * whether inferred nouns and Hanja readings are made.
 */
#include "apps/extract/extract.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "analysis/compound_split.h"
#include "analysis/guess.h"
#include "apps/extract/term_building.h"
#include "apps/extract/word_terms.h"
#include "base/codes/ks_codes.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"

namespace {

// Lets a unique_ptr own a buffer that must go back through HGMemFree, so early returns need no
// release of their own.
struct MemFree {
  void operator()(HGByte* p) const { HGMemFree(p); }
};
using Text = std::unique_ptr<HGByte, MemFree>;

// A tag of another kind holds a different payload type, so the kind is tested before the cast;
// such tags read as having no terms.
HGPtTermList* TermsOf(const HGTocSig* sig) {
  return sig && sig->kind == kPtTermTagKind ? static_cast<HGPtTermList*>(sig->payload) : nullptr;
}

// An inferred noun (type 2, word) of an EUC-KR text.
void AddInferredNoun(HGPtContext* ctx, HGPtTermList* list, const HGByte* ks) {
  HGPtTerm* term = HGPtTermFromString(ks);
  if (!term) return;
  term->info.pos = kPosNoun;
  term->info.type = kPtTypeInferred;
  term->info.subtype = kPtInferredWord;
  HGPtAddTerm(ctx, list, term);
  // The term stays owned here, whatever HGPtAddTerm answers, and is released after the call.
  HGPtTermFree(&term);
}

// The reading of a text that ends in Hanja: the reading itself and, for three syllables or more, its compound
// parts.
void AddReadingTerms(HGPtContext* ctx, HGPtTermList* list, const HGByte* reading) {
  AddInferredNoun(ctx, list, reading);
  // Lengths are bytes, two for each EUC-KR syllable: 대한 has 4 and stops here, 대한민국 has 8 and goes
  // on to the compound split.
  if (HGStrLen(reading) <= 4) return;
  Text jaso(HGJasoFromKs(reading));
  HGMaResult* split = HGMaResultCreate();
  if (jaso && split &&
      HGMaSplitCompoundJaso(&ctx->analyser, jaso.get(), &split->stems, nullptr,
                            HGMaOptGetPrefix(&ctx->analyser.options) == 1 ? 1 : 0))
    HGPtAddCompoundTerms(ctx, list, split, 0);
  HGMaResultFree(&split);
}

// Swaps the tag of an atom or word through its own setter. The old list is fetched before the
// swap, since the old tag may not be read after it, and is released only when the swap succeeded.
int AttachTerms(HGTocSig* old, HGTocSig** replacement, int (*set)(void*, HGTocSig**), void* owner) {
  HGPtTermList* previous = TermsOf(old);
  if (!set(owner, replacement)) return 0;
  HGPtTermListFree(&previous);
  return 1;
}

// Answers null both for a null list and for a failed allocation, so callers test the list as well
// to tell a detach from a failure.
HGTocSig* NewTermTag(HGPtTermList* list) {
  if (!list) return nullptr;
  HGTocSig* sig = HGTocSigNew();
  if (sig) {
    sig->kind = kPtTermTagKind;
    sig->payload = list;
  }
  return sig;
}

}  // namespace

namespace extract {

// The key borrows the bytes of the text: it holds only while that text stays in place and
// unchanged.
std::string_view WordKey(const HGByte* text) {
  return {reinterpret_cast<const char*>(text), std::strlen(reinterpret_cast<const char*>(text))};
}

bool CopyTerms(const HGTocAtm* from, HGTocAtm* to) {
  const HGPtTermList* terms = HGPtAtomTerms(from);
  // A source without terms counts as success: the repeated word yields nothing either and needs no
  // new analysis.
  if (!terms) return true;
  HGPtTermList* copy = HGPtTermListClone(terms);
  if (copy && HGPtAtomSetTerms(to, copy)) return true;
  HGPtTermListFree(&copy);
  return false;
}

}  // namespace extract

int HGPtAtomSetTerms(HGTocAtm* atom, HGPtTermList* list) {
  if (!atom) return 0;
  HGTocSig* sig = NewTermTag(list);
  if (list && !sig) return 0;
  const int ok = AttachTerms(
      atom->sig, &sig, [](void* a, HGTocSig** s) { return HGTocAtmSetSig(static_cast<HGTocAtm*>(a), s); }, atom);
  // Only the new tag is released here. The list still belongs to the caller, as CopyTerms and
  // HGPtExtractAtom show by freeing it after a failure.
  if (!ok) HGTocSigFree(&sig);
  return ok;
}

int HGPtWordSetTerms(HGTocWrd* word, HGPtTermList* list) {
  if (!word) return 0;
  HGTocSig* sig = NewTermTag(list);
  if (list && !sig) return 0;
  const int ok = AttachTerms(
      word->sig, &sig, [](void* w, HGTocSig** s) { return HGTocWrdSetSig(static_cast<HGTocWrd*>(w), s); }, word);
  if (!ok) HGTocSigFree(&sig);
  return ok;
}

HGPtTermList* HGPtAtomTerms(const HGTocAtm* atom) {
  return atom ? TermsOf(atom->sig) : nullptr;
}

HGPtTermList* HGPtWordTerms(const HGTocWrd* word) {
  return word ? TermsOf(word->sig) : nullptr;
}

int HGPtFreeTerms(HGTocDoc* doc) {
  if (!doc) return 0;
  for (HGTocAtm* a = HGTocDocFirstAtom(doc); a; a = HGTocDocNextAtom(a)) {
    if (HGPtTermList* list = TermsOf(a->sig)) {
      if (!HGPtTermListFree(&list)) return 0;
      // The tag stays on the atom with an empty payload, so a second call finds no list here and
      // nothing is released twice.
      a->sig->payload = nullptr;
    }
  }
  for (HGTocWrd* w = HGTocDocFirstWord(doc); w; w = HGTocDocNextWord(w)) {
    if (HGPtTermList* list = TermsOf(w->sig)) {
      if (!HGPtTermListFree(&list)) return 0;
      w->sig->payload = nullptr;
    }
  }
  return 1;
}

int HGPtHanjaTokenTerms(HGPtContext* ctx, const HGByte* text, HGPtTermList* list) {
  if (!ctx || !text || !list) return 0;
  if (!HGPtGetHanjaReading(ctx) || !HGPtGetInference(ctx)) return list->count;
  int lastEnd = 0;
  Text reading(HGKscHanjaToHangulNew(text, &lastEnd));
  // The reading is used only when the last Hanja ends the text, that is, when no other character
  // follows it.
  if (reading && lastEnd == HGStrLen(text)) AddReadingTerms(ctx, list, reading.get());
  return list->count;
}

int HGPtTokenTerm(HGPtContext* ctx, const HGByte* text, int cls, HGPtTermList** list) {
  // Releases whatever the caller's pointer holds before anything else, so it must be null or a
  // valid list. A later failure leaves no old list behind.
  if (!ctx || !text || !list || !HGPtTermListFree(list)) return 0;
  if (!HGPtGetInference(ctx) || !text[0]) return 0;
  HGPtTermList* terms = HGPtTermListCreate();
  if (!terms) return 0;
  AddInferredNoun(ctx, terms, text);
  if (cls == HCCT_HNJ) HGPtHanjaTokenTerms(ctx, text, terms);
  *list = terms;
  return terms->count;
}

// Answers 0 only for bad arguments, an empty atom or a failed attach. An atom that merely yields
// no terms answers 1, because HGPtExtract ends its atom walk on anything else.
int HGPtExtractAtom(HGPtContext* ctx, HGTocAtm* atom, const HGGmfOptions* filter) {
  if (!ctx || !atom || !atom->text || atom->length < 1) return 0;
  HGPtTermList* list = nullptr;
  switch (atom->classWord & 0xFFFF) {
    case HCCT_HNG:
      HGPtAnalyseWord(ctx, atom->text, filter, &list);
      break;
    case HCCT_ENG:
    case HCCT_HNJ:
    case HCCT_NUM:
    case HCCT_JPN:
    case HCCT_RSA:
      HGPtTokenTerm(ctx, atom->text, atom->classWord & 0xFFFF, &list);
      break;
    default:
      return 1;
  }
  if (!list) return 1;
  // An empty list is never attached here, so an atom without terms does not get a tag with nothing
  // in it.
  if (list->count < 1) {
    HGPtTermListFree(&list);
    return 1;
  }
  if (!HGPtAtomSetTerms(atom, list)) {
    HGPtTermListFree(&list);
    return 0;
  }
  return 1;
}

// Adds the terms that the Hangul reading of a run gives. In 한國 the Hanja ends at byte 4 of 4, so
// the reading is taken as a noun. In 大韓민국 it ends at 4 of 8, so the reading may hold particles or
// endings and goes to the analyser, then to guessing.
int HGPtHanjaRunTerms(HGPtContext* ctx, const HGByte* text, const HGGmfOptions* filter, HGPtTermList* list) {
  if (!ctx || !text || !list) return 0;
  if (!HGPtGetHanjaReading(ctx) || !HGPtGetInference(ctx)) return list->count;
  int end = 0;
  Text reading(HGKscHanjaToHangulNew(text, &end));
  if (!reading || end <= 0) return list->count;
  if (end == HGStrLen(text)) {
    AddReadingTerms(ctx, list, reading.get());
    return list->count;
  }
  if (!HGPtGetMixedAnalysis(ctx)) return list->count;
  HGPtTermList* sub = nullptr;
  if (HGPtAnalyseWord(ctx, reading.get(), filter, &sub) > 0) {
    // The caller's list gets copies, so the temporary list can be released at once.
    HGPtTermListAppendCopies(list, sub);
    HGPtTermListFree(&sub);
    return list->count;
  }
  HGMaResultList* guesses = nullptr;
  HGMaGuessWord(&ctx->analyser, reading.get(), &guesses);
  if (guesses && guesses->count > 0) {
    // The search starts at the end of the list whose guess has the shorter last stem: with 6 bytes
    // at the head and 4 at the tail it runs backwards. Equal lengths start at the head.
    const bool backwards = HGStrLen(HGMrecString(extract::LastStem(guesses->head))) >
                           HGStrLen(HGMrecString(extract::LastStem(guesses->tail)));
    for (HGMaResult* r = backwards ? guesses->tail : guesses->head; r; r = backwards ? r->prev : r->next) {
      Text span(HGMaNodeListString(&r->stems, nullptr));
      Text ks(span ? HGJasoToKsNew(span.get()) : nullptr);
      // The first guess whose stems cover every Hanja of the run.
      if (ks && HGStrLen(ks.get()) >= end) {
        HGPtAddGuessTerm(ctx, reading.get(), r, list, kPtInferredSplit);
        break;
      }
    }
  }
  HGMaResultListFree(&guesses);
  return list->count;
}

int HGPtMixedRunTerms(HGPtContext* ctx, const HGByte* text, const HGGmfOptions* filter, HGPtTermList** list) {
  if (!ctx || !text || !list || !HGPtTermListFree(list)) return 0;
  if (!HGPtGetInference(ctx) || !text[0]) return 0;
  HGPtTermList* terms = HGPtTermListCreate();
  if (!terms) return 0;
  AddInferredNoun(ctx, terms, text);
  HGPtHanjaRunTerms(ctx, text, filter, terms);
  *list = terms;
  return terms->count;
}

int HGPtExtractWordRuns(HGPtContext* ctx, HGTocWrd* word, const HGGmfOptions* filter) {
  if (!ctx || !word) return 0;
  HGTocAtm* runFirst = nullptr;
  HGTocAtm* runLast = nullptr;
  int runLength = 0;
  // Ends the current run and extracts from it when it joins two or more atoms. A single atom is
  // skipped, since the atom walk has dealt with it. The run state is cleared before any return, so
  // the next run starts fresh.
  const auto closeRun = [&]() {
    const bool joined = runLength >= 2;
    HGTocAtm* first = runFirst;
    HGTocAtm* last = runLast;
    runFirst = runLast = nullptr;
    runLength = 0;
    if (!joined) return true;
    HGByte* text = nullptr;
    if (!HGTocDocSpanText(first, last, &text, 1)) return false;
    HGPtTermList* list = nullptr;
    HGPtMixedRunTerms(ctx, text, filter, &list);
    HGMemFree(text);
    if (!list) return true;
    if (list->count < 1) {
      HGPtTermListFree(&list);
      return true;
    }
    // A word holds one list, so a later joined run that yields terms replaces the list of an
    // earlier one.
    if (!HGPtWordSetTerms(word, list)) {
      HGPtTermListFree(&list);
      return false;
    }
    return true;
  };
  for (HGTocAtm* atom = word->atoms.first; atom; atom = atom->next) {
    if (!atom->text || atom->length < 1) return 0;
    const int cls = atom->classWord & 0xFFFF;
    if (cls == HCCT_HNG || cls == HCCT_HNJ) {
      if (!runFirst) runFirst = atom;
      runLast = atom;
      ++runLength;
    } else if (!closeRun()) {
      return 0;
    }
  }
  // A run that reaches the end of the word has no following atom to close it, so it is closed
  // here.
  return closeRun() ? 1 : 0;
}

HGTocDoc* HGPtExtract(HGPtContext* ctx, const HGByte* text, const HGGmfOptions* filter, int32_t base) {
  if (!ctx || !text || !filter || base < 0 || !text[0]) return nullptr;
  HGTocDoc* doc = HGTocDocFromString(text, base);
  if (!doc) return nullptr;
  // The terms of a Hangul atom depend on its text alone (the context and the filter stay as they are for the
  // call), and running text repeats its words: a word met again gets a copy of the list of its first
  // occurrence instead of a second analysis.
  std::unordered_map<std::string_view, const HGTocAtm*> firstOf;
  // Returning false stops the walk, but the document is still returned with the terms attached so
  // far.
  extract::ForEachTermAtom(doc, [&](HGTocAtm* atom) {
    if ((atom->classWord & 0xFFFF) != HCCT_HNG || !atom->text || atom->length < 1)
      return HGPtExtractAtom(ctx, atom, filter) == 1;
    const auto [at, fresh] = firstOf.try_emplace(extract::WordKey(atom->text), atom);
    // The walk runs in document order, so the first occurrence already has its terms when a repeat
    // copies them. If the copy fails, the word is analysed again.
    if (fresh || !extract::CopyTerms(at->second, atom)) return HGPtExtractAtom(ctx, atom, filter) == 1;
    return true;
  });
  for (HGTocWrd* w = HGTocDocFirstWord(doc); w; w = HGTocDocNextWord(w))
    if (!HGPtExtractWordRuns(ctx, w, filter)) break;
  return doc;
}
