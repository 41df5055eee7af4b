// The token gate.
#include "analysis/token_gate.h"

#include "analysis/guess.h"
#include "analysis/result.h"
#include "analysis/word_analysis.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"

namespace {

bool IsForeignLetterClass(int32_t c) {
  return c == HCCT_ENG || c == HCCT_HNJ || c == HCCT_NUM || c == HCCT_JPN || c == HCCT_RSA;
}

}  // namespace

// The kind decides which free function gets the payload. The sig and its kind stay on the atom;
// other kinds are left untouched.
uint32_t HGMaGateDetach(HGTocAtm* atom) {
  if (!atom) return 0;
  HGTocSig* sig = atom->sig;
  if (!sig) return 1;
  if (sig->kind == kGateResultList) {
    auto* list = static_cast<HGMaResultList*>(sig->payload);
    if (!HGMaResultListFree(&list)) return 0;
    sig->payload = nullptr;
  } else if (sig->kind == kGateNodeList) {
    auto* list = static_cast<HGMaNodeList*>(sig->payload);
    if (!HGMaNodeListFree(&list)) return 0;
    sig->payload = nullptr;
  }
  return 1;
}

// Takes over a list only when it returns 1; on 0 the caller still owns it. The old payload is
// released first, so it is gone even when the new kind is then refused.
uint32_t HGMaGateAttach(HGTocAtm* atom, void* payload, int32_t kind) {
  if (!atom || !HGMaGateDetach(atom)) return 0;
  switch (kind) {
    case kGateResultList:
      if (!payload) return 1;
      break;
    case kGateNodeList:
      if (!payload) return 0;
      break;
    case kGateMark:
      payload = nullptr;
      break;
    case kGateNone:
      return HGTocAtmFreeSig(atom) ? 1 : 0;
    default:
      return 0;
  }
  HGTocSig* sig = HGTocSigNew();
  if (!sig) return 0;
  sig->kind = kind;
  sig->payload = payload;
  if (!HGTocAtmSetSig(atom, &sig)) {
    // Cut the link before freeing the sig, because the payload remains the caller's to free.
    if (sig) sig->payload = nullptr;
    HGTocSigFree(&sig);
    return 0;
  }
  return 1;
}

uint32_t HGMaGateDetachAll(HGTocDoc* doc) {
  if (!doc) return 0;
  for (HGTocAtm* atom = HGTocDocFirstAtom(doc); atom; atom = HGTocDocNextAtom(atom)) {
    if (atom->sig && atom->sig->payload && !HGMaGateDetach(atom)) return 0;
  }
  return 1;
}

uint32_t HGMaGateAnalyzeToken(HGMaContext* ctx, HGTocAtm* atom) {
  if (!ctx || !atom || !atom->text || atom->length < 1) return 0;
  // Such a token gets a result-list sig with a null payload, while other non-HCCT_HNG tokens
  // succeed without being changed.
  if (IsForeignLetterClass(atom->classWord)) return HGMaGateAttach(atom, nullptr, kGateResultList);
  if (atom->classWord != HCCT_HNG) return 1;
  HGByte* word = HGStrDupN(atom->text, atom->length);
  if (!word) return 0;
  HGMaResultList* list = nullptr;
  // Guessing runs only when the analysis returns 0. Its own return value is not checked: a list
  // that is still null is attached and counts as success.
  if (HGMaAnalyzeWord(ctx, word, &list) == 0) HGMaGuessWord(ctx, word, &list);
  HGMemFree(word);
  if (!HGMaGateAttach(atom, list, kGateResultList)) {
    HGMaResultListFree(&list);
    return 0;
  }
  return 1;
}

HGTocDoc* HGMaGateAnalyzeText(HGMaContext* ctx, const HGByte* text, int32_t start) {
  if (!ctx || !text || !text[0] || start < 0) return nullptr;
  HGTocDoc* doc = HGTocDocFromString(text, start);
  if (!doc) return nullptr;
  const HGTocAtm* last = HGTocDocLastAtom(doc);
  HGTocAtm* atom = HGTocDocFirstAtom(doc);
  if (atom && !HGHccIsLetter(atom->classWord & 0xFF)) atom = HGTocDocNextNonSepAtom(atom, last);
  while (atom) {
    // A failing token ends the walk, but the document is still returned, with the atoms behind it
    // not analysed.
    if (!HGMaGateAnalyzeToken(ctx, atom)) break;
    // Tested after the analysis, so the last atom is handled too.
    if (atom == last) break;
    atom = HGTocDocNextNonSepAtom(atom, last);
  }
  return doc;
}
