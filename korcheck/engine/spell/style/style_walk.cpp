/*
 * Reads the analysis attached to an atom, steps to neighbouring atoms and words, and extracts info
 * codes from analyses. Missing atoms, records and results give null, 0, -1 or false, so calls can
 * be chained: NextWord passes a missing neighbour straight to IsBlank. Reported is the exception
 * and needs a context.
 */
#include "spell/style/style_walk.h"

#include "analysis/token_gate.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"
#include "dic/morph_record.h"

namespace style {

// The list is borrowed from the atom's signature and must not be freed by the caller. It is set to
// null first, so it is non-null only with kAnalysed.
Payload PayloadOf(const HGTocAtm* atom, HGMaResultList** list) {
  *list = nullptr;
  const HGTocSig* sig = atom ? atom->sig : nullptr;
  if (!sig) return Payload::kNone;
  if (sig->kind == kGateNodeList || sig->kind == kGateMark) return Payload::kFail;
  if (sig->kind != kGateResultList || !sig->payload) return Payload::kNone;
  *list = static_cast<HGMaResultList*>(sig->payload);
  return Payload::kAnalysed;
}

HGTocAtm* NextAtom(const HGTocAtm* atom) {
  return atom ? HGTocDocNextAtom(atom) : nullptr;
}

HGTocAtm* PrevAtom(const HGTocAtm* atom) {
  return atom ? HGTocDocPrevAtom(atom) : nullptr;
}

int ClassOf(const HGTocAtm* atom) {
  // Only the low byte is the class, so -1 for a missing atom cannot equal a real one.
  return atom ? atom->classWord & 0xFF : -1;
}

bool IsBlank(const HGTocAtm* atom) {
  return atom && atom->text && atom->text[0] == ' ' && atom->length == 1;
}

HGTocAtm* PrevWord(const HGTocAtm* atom) {
  const HGTocAtm* blank = PrevAtom(atom);
  return IsBlank(blank) ? PrevAtom(blank) : nullptr;
}

HGTocAtm* NextWord(const HGTocAtm* atom) {
  const HGTocAtm* blank = NextAtom(atom);
  return IsBlank(blank) ? NextAtom(blank) : nullptr;
}

uint32_t InfoCode(const HGMorphRec* rec) {
  return rec ? HGSynifGetCode(rec->syn) : 0;
}

HGMorphRec* LastStem(const HGMaResult* r) {
  return r && r->stems.tail ? r->stems.tail->record : nullptr;
}

uint32_t LastStemCode(const HGMaResult* r) {
  return InfoCode(LastStem(r));
}

// 0 also means that there is no suffix at all.
uint32_t FirstSuffixCode(const HGMaResult* r) {
  return r && r->suffixes.head ? InfoCode(r->suffixes.head->record) : 0;
}

uint32_t LastSuffixCode(const HGMaResult* r) {
  return r && r->suffixes.tail ? InfoCode(r->suffixes.tail->record) : 0;
}

bool Reported(const HGSpContext* ctx) {
  return ctx->result.list.count > 0 || ctx->result.errorFlag == 1;
}

}  // namespace style
