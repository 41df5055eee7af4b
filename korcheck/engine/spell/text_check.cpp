/*
 * Runs the spelling check over one tokenised document and applies the user's decisions to the
 * error it finds. HGSpCheckText builds the document and hands it to HGSpCheckAtoms, which passes
 * each error to HGSpRecordError and stops at the first one left standing. The context's result is
 * the shared state: it carries the error span and the atom from which a later walk resumes.
 * Accepting, substituting or ignoring therefore needs the same document and must come before the
 * next walk resets the result.
 */
#include "spell/text_check.h"

#include <new>

#include "analysis/token_gate.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"
#include "spell/checks/atom_check.h"

namespace {

constexpr int kCodeSetKs = 1;
constexpr int kEucKrMode = 0;

// The error span of the result inside the document; `fromStart` also requires the span not to begin before it.
bool SpanValid(const HGSpResult* r, const HGTocDoc* doc, bool fromStart) {
  // With a document start of 100 and a length of 10, a span at 104 of length 6 ends at 110 and
  // passes; length 7 fails.
  const int32_t s = r->start, l = r->length, d = doc->start, n = HGTocDocGetLength(doc);
  return l >= 1 && s >= 0 && (!fromStart || s - d >= 0) && s + l <= d + n;
}

// A new copy of the error text (EUC-KR), or null.
HGByte* ErrorText(const HGSpResult* r, const HGTocDoc* doc) {
  if (!doc->name) return nullptr;
  // Result offsets include the document's base, so start 104 in a document starting at 100 reads
  // from byte 4. Callers check the span with `fromStart` first, or this index could be negative.
  return HGStrDupN(doc->name + (r->start - doc->start), r->length);
}

// Drops the error but keeps the style flag and the atoms.
void DropError(HGSpResult* r) {
  const int32_t style = r->styleFlag;
  HGSpResultResetKeepAtoms(r);
  r->styleFlag = style;
}

}  // namespace

HGTocDoc* HGSpCheckText(HGSpContext* ctx, const HGByte* text, int32_t base, int32_t reset) {
  if (!ctx || !text || base < 0 || !*text) return nullptr;
  HGTocDoc* doc = nullptr;
  // Exhausted memory anywhere in the check is a failed check, never an exception that leaves the engine.
  try {
    doc = HGTocDocFromSentence(text, base, kCodeSetKs);
    if (!doc) return nullptr;
    HGSpResultReset(&ctx->result);
    // Ignored ranges are stored in the caller's coordinates, so keeping them between checks makes
    // sense only while `base` and the text before them stay the same.
    if (reset == 1) HGSpIgnoreListClear(&ctx->ignoreList);
    if (HGSpCheckAtoms(ctx, doc)) return doc;
  } catch (const std::bad_alloc&) {
    if (!doc) return nullptr;
  }
  // Reached by a failed check and by exhausted memory alike. The release walks the document's
  // atoms, so it has to precede the free.
  HGSpReleaseAnalyses(doc);
  HGTocDocFree(&doc);
  return nullptr;
}

int HGSpCheckAtoms(HGSpContext* ctx, HGTocDoc* doc) {
  if (!ctx || !doc) return 0;
  HGSpResult* r = &ctx->result;
  // The atoms must survive this reset, because the resume atom is read from the same result just
  // below.
  HGSpResultResetKeepAtoms(r);
  HGTocAtm* atom = nullptr;
  if (r->resumeAtom) {
    atom = HGTocDocNextAtom(r->resumeAtom);
    if (!atom) return 1;
  } else {
    atom = HGTocDocFirstAtom(doc);
    if (!atom) return 0;
  }
  while (atom) {
    const int cls = HGSpAtomClass(atom);
    if (cls == HCCT_HNG || cls == HCCT_HNGE) {
      HGTocAtm* last = nullptr;
      if (!HGSpCheckAtom(ctx, atom, &last)) return 0;
      if (HGSpResultHasError(r)) {
        if (!HGSpRecordError(ctx, doc)) return 0;
        if (HGSpResultHasError(r)) return 1;
      }
      if (!last) return 0;
      // Continues after the last atom the check covered, so atoms it took in together are not
      // checked again.
      atom = last;
    }
    atom = HGTocDocNextAtom(atom);
  }
  return 1;
}

int HGSpRecordError(HGSpContext* ctx, HGTocDoc* doc) {
  if (!ctx || !doc) return 0;
  HGSpResult* r = &ctx->result;
  if (!HGSpResultHasError(r) || !SpanValid(r, doc, true)) return 0;
  HGByte* ks = ErrorText(r, doc);
  HGByte* word = ks ? HGJasoFromKs(ks) : nullptr;
  HGMemFree(ks);
  if (!word) return 0;
  int ok = 1;
  // Ignoring matches the exact range, accepting matches the word anywhere; either one wins over a
  // substitution.
  if (HGSpIgnoreListFind(&ctx->ignoreList, r->start, r->length) || HGDicTreeFind(&ctx->acceptedWords, word)) {
    DropError(r);
  } else if (const HGMsrec* entry = HGMsbTreeFind(&ctx->userSubst, word)) {
    HGSpResultClearList(r);
    HGSpSuggestion* s = HGSpRecFromText(entry->replacement);
    int duplicate = 0;
    ok = s && HGSpResultAppend(r, &s, &duplicate);
    HGSpRecFree(&s);
    r->source = 2;
  }
  HGMemFree(word);
  return ok;
}

int HGSpReleaseAnalyses(HGTocDoc* doc) {
  if (!doc) return 0;
  for (HGTocAtm* atom = HGTocDocFirstAtom(doc); atom; atom = HGTocDocNextAtom(atom)) {
    if (atom->sig && atom->sig->payload && !HGMaGateDetach(atom)) return 0;
  }
  return 1;
}

int HGSpAcceptWord(HGSpContext* ctx, HGTocDoc* doc) {
  if (!ctx || !doc || !HGSpResultHasError(&ctx->result) || !SpanValid(&ctx->result, doc, true)) return 0;
  HGByte* ks = ErrorText(&ctx->result, doc);
  HGMorphRec* rec = ks ? HGMrecFromExtText(ks, kEucKrMode) : nullptr;
  HGMemFree(ks);
  if (!rec) return 0;
  // On success the tree keeps the record; it is freed here only when the insert fails.
  if (!HGDicInsert(&ctx->acceptedWords, rec)) {
    HGMrecFree(&rec);
    return 0;
  }
  return 1;
}

int HGSpAddSubstitution(HGSpContext* ctx, HGTocDoc* doc, const HGByte* replacementKs) {
  if (!ctx || !doc || !replacementKs || !SpanValid(&ctx->result, doc, true)) return 0;
  HGByte* ks = ErrorText(&ctx->result, doc);
  HGMsrec* rec = ks ? HGMsrecFromExtText(ks, kEucKrMode) : nullptr;
  HGMemFree(ks);
  if (!rec) return 0;
  HGByte* replacement = HGJasoFromKs(replacementKs);
  const int ok = replacement && HGMsrecSetReplacement(rec, replacement) && HGMsbInsert(&ctx->userSubst, rec);
  HGMemFree(replacement);
  if (!ok) HGMsrecFree(&rec);
  return ok;
}

int HGSpIgnoreError(HGSpContext* ctx, HGTocDoc* doc) {
  if (!ctx || !doc || !HGSpResultHasError(&ctx->result) || !SpanValid(&ctx->result, doc, false)) return 0;
  return HGSpIgnoreListAdd(&ctx->ignoreList, ctx->result.start, ctx->result.length);
}
