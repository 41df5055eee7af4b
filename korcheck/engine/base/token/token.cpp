#include "base/token/token.h"

#include <cstdio>

#include "base/support/memory.h"
#include "base/token/custom_atoms.h"
#include "base/token/token_bytes.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"

namespace {

// The value conventions shared by every record.
int StoreCount(int32_t* field, int32_t value) {
  *field = value > 0 ? value : 0;
  return 1;
}
int32_t ReadCount(const int32_t* field) {
  return *field > 0 ? *field : 0;
}
int32_t Stepped(int32_t present, int32_t amount, int direction) {
  const int64_t result = direction == 1 ? int64_t{present} + amount : int64_t{present} - amount;
  return result > 0 ? static_cast<int32_t>(result > INT32_MAX ? INT32_MAX : result) : 0;
}
int StoreOffset(int32_t* field, int32_t value) {
  *field = value < -1 ? -1 : value;
  return 1;
}
int32_t ReadOffset(const int32_t* field) {
  return *field < -1 ? -1 : *field;
}

void TraceLength(HGTocDoc* doc) {
  if (!HGSidTraceWantsText(&doc->trace)) return;
  char text[24];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(doc->length));
  HGSidTraceText(&doc->trace, HGAsBytes(text));
}

template <class R>
int FreeSigOf(R* record) {
  if (record == nullptr) return 0;
  return HGTocSigFree(&record->sig);
}

template <class R>
HGTocSig* NewSigOf(R* record) {
  if (record == nullptr) return nullptr;
  HGTocSigFree(&record->sig);
  record->sig = HGTocSigNew();
  if (record->sig != nullptr) record->sig->owner = record;
  return record->sig;
}

template <class R>
int SetSigOf(R* record, HGTocSig** sig) {
  if (record == nullptr || sig == nullptr) return 0;
  if (record->sig != *sig) HGTocSigFree(&record->sig);
  record->sig = *sig;
  if (record->sig != nullptr) record->sig->owner = record;
  return 1;
}

// Frees every element of a list with its own free routine and leaves the list empty; 1 when every element
// was freed.
template <class T>
int FreeAll(HGTocList<T>& list, int (*freeOne)(T**)) {
  int ok = 1;
  for (T* element = list.first; element != nullptr;) {
    T* next = element->next;
    ok &= freeOne(&element);
    element = next;
  }
  list = HGTocList<T>{};
  return ok;
}

int FreeAtoms(HGTocList<HGTocAtm>& atoms) {
  return FreeAll(atoms, HGTocAtmFree);
}

int FreeWords(HGTocList<HGTocWrd>& words) {
  return FreeAll(words, HGTocWrdFree);
}

// The length stays: Clear initialises it afterwards.
int FreePars(HGTocDoc* doc) {
  return FreeAll(doc->pars, HGTocParFree);
}

int FreeDocContents(HGTocDoc* doc) {
  HGMemFree(doc->name);
  doc->name = nullptr;
  int ok = FreePars(doc);
  ok &= HGTocSigFree(&doc->sig);
  ok &= HGTocCusClear(doc);
  return ok;
}

int FreeParContents(HGTocPar* par) {
  HGMemFree(par->text);
  par->text = nullptr;
  int ok = FreeWords(par->words);
  ok &= HGTocSigFree(&par->sig);
  return ok;
}

int FreeWordContents(HGTocWrd* word) {
  tocbytes::ReleaseText(word);
  int ok = FreeAtoms(word->atoms);
  ok &= HGTocSigFree(&word->sig);
  return ok;
}

int FreeAtomContents(HGTocAtm* atom) {
  tocbytes::ReleaseText(atom);
  return HGTocSigFree(&atom->sig);
}

template <class R>
R* NewRecord(int (*init)(R*)) {
  auto* record = HGMemAllocArray<R>();
  if (record != nullptr) init(record);
  return record;
}

template <class R>
int FreeRecord(R** record, int (*contents)(R*)) {
  if (record == nullptr) return 0;
  if (*record == nullptr) return 1;
  const int ok = contents(*record);
  HGMemFree(*record);
  *record = nullptr;
  return ok;
}

}  // namespace

// --- Lifecycle

HGTocDoc* HGTocDocNew() {
  return NewRecord(HGTocDocInit);
}

int HGTocDocInit(HGTocDoc* doc) {
  if (doc == nullptr) return 0;
  *doc = HGTocDoc{};
  doc->start = -1;
  doc->source = kTocSourceNone;
  doc->spare = -1;
  HGSidTraceClear(&doc->trace);
  return 1;
}

int HGTocDocClear(HGTocDoc* doc) {
  if (doc == nullptr) return 0;
  const int ok = FreeDocContents(doc);
  HGTocDocInit(doc);
  return ok;
}

int HGTocDocFree(HGTocDoc** doc) {
  return FreeRecord(doc, FreeDocContents);
}

HGTocPar* HGTocParNew() {
  return NewRecord(HGTocParInit);
}

int HGTocParInit(HGTocPar* par) {
  if (par == nullptr) return 0;
  *par = HGTocPar{};
  par->offset = -1;
  par->kind = 1;
  par->spare = -1;
  return 1;
}

int HGTocParClear(HGTocPar* par) {
  if (par == nullptr) return 0;
  const int ok = FreeParContents(par);
  HGTocParInit(par);
  return ok;
}

int HGTocParFree(HGTocPar** par) {
  return FreeRecord(par, FreeParContents);
}

HGTocWrd* HGTocWrdNew() {
  return NewRecord(HGTocWrdInit);
}

int HGTocWrdInit(HGTocWrd* word) {
  if (word == nullptr) return 0;
  *word = HGTocWrd{};
  word->offset = -1;
  word->type = kTocWordUnsplit;
  word->spare = -1;
  return 1;
}

int HGTocWrdClear(HGTocWrd* word) {
  if (word == nullptr) return 0;
  const int ok = FreeWordContents(word);
  HGTocWrdInit(word);
  return ok;
}

int HGTocWrdFree(HGTocWrd** word) {
  return FreeRecord(word, FreeWordContents);
}

HGTocAtm* HGTocAtmNew() {
  return NewRecord(HGTocAtmInit);
}

int HGTocAtmInit(HGTocAtm* atom) {
  if (atom == nullptr) return 0;
  *atom = HGTocAtm{};
  atom->offset = -1;
  atom->spare = -1;
  return 1;
}

int HGTocAtmClear(HGTocAtm* atom) {
  if (atom == nullptr) return 0;
  const int ok = FreeAtomContents(atom);
  HGTocAtmInit(atom);
  return ok;
}

int HGTocAtmFree(HGTocAtm** atom) {
  return FreeRecord(atom, FreeAtomContents);
}

HGTocSig* HGTocSigNew() {
  return NewRecord(HGTocSigInit);
}

HGTocSig* HGTocSigNewOwned(void** owner) {
  if (owner == nullptr) return nullptr;
  HGTocSig* sig = HGTocSigNew();
  if (sig != nullptr) sig->owner = *owner;
  return sig;
}

int HGTocSigInit(HGTocSig* sig) {
  if (sig == nullptr) return 0;
  *sig = HGTocSig{};
  sig->kind = 1;
  return 1;
}

int HGTocSigClear(HGTocSig* sig) {
  if (sig == nullptr) return 0;
  HGMemFree(sig->text);
  HGTocSigInit(sig);
  return 1;
}

int HGTocSigFree(HGTocSig** sig) {
  return FreeRecord(
      sig, +[](HGTocSig* s) {
        HGMemFree(s->text);
        s->text = nullptr;
        return 1;
      });
}

// --- Texts

int HGTocDocSetName(HGTocDoc* doc, const HGByte* name) {
  if (doc == nullptr) return 0;
  const int32_t n = tocbytes::Length(name);
  HGByte* copy = n > 0 ? tocbytes::Copy(name, n) : nullptr;
  HGMemFree(doc->name);
  doc->name = copy;
  return n == 0 || copy != nullptr;
}
int HGTocDocGetName(const HGTocDoc* doc, HGByte* buffer) {
  return doc != nullptr && tocbytes::CopyInto(doc->name, buffer);
}
HGByte* HGTocDocCopyName(const HGTocDoc* doc, HGByte** out) {
  return doc != nullptr ? tocbytes::CopyOut(doc->name, out) : nullptr;
}
int HGTocDocClearName(HGTocDoc* doc) {
  if (doc == nullptr) return 0;
  HGMemFree(doc->name);
  doc->name = nullptr;
  return 1;
}

int HGTocParGetText(const HGTocPar* par, HGByte* buffer) {
  return par != nullptr && tocbytes::CopyInto(par->text, buffer);
}
HGByte* HGTocParCopyText(const HGTocPar* par, HGByte** out) {
  return par != nullptr ? tocbytes::CopyOut(par->text, out) : nullptr;
}
int HGTocParClearText(HGTocPar* par) {
  if (par == nullptr) return 0;
  HGMemFree(par->text);
  par->text = nullptr;
  return 1;
}

int HGTocWrdGetText(const HGTocWrd* word, HGByte* buffer) {
  return word != nullptr && tocbytes::CopyInto(word->text, buffer);
}
HGByte* HGTocWrdCopyText(const HGTocWrd* word, HGByte** out) {
  return word != nullptr ? tocbytes::CopyOut(word->text, out) : nullptr;
}
int HGTocWrdClearText(HGTocWrd* word) {
  if (word == nullptr) return 0;
  tocbytes::ReleaseText(word);
  return 1;
}

int HGTocAtmGetText(const HGTocAtm* atom, HGByte* buffer) {
  return atom != nullptr && tocbytes::CopyInto(atom->text, buffer);
}
HGByte* HGTocAtmCopyText(const HGTocAtm* atom, HGByte** out) {
  return atom != nullptr ? tocbytes::CopyOut(atom->text, out) : nullptr;
}
int HGTocAtmClearText(HGTocAtm* atom) {
  if (atom == nullptr) return 0;
  tocbytes::ReleaseText(atom);
  return HGTocAtmUpdate(atom);
}

int HGTocSigSetText(HGTocSig* sig, const HGByte* text) {
  if (sig == nullptr) return 0;
  const int32_t n = tocbytes::Length(text);
  HGByte* copy = n > 0 ? tocbytes::Copy(text, n) : nullptr;
  HGMemFree(sig->text);
  sig->text = copy;
  return n == 0 || copy != nullptr;
}
int HGTocSigGetText(const HGTocSig* sig, HGByte* buffer) {
  return sig != nullptr && tocbytes::CopyInto(sig->text, buffer);
}

// --- Numbers, lengths, offsets and counts

#define HG_TOC_COUNT(Rec, Name, field)                      \
  int HGToc##Rec##Set##Name(HGToc##Rec* r, int32_t value) { \
    return r != nullptr && StoreCount(&r->field, value);    \
  }                                                         \
  int32_t HGToc##Rec##Get##Name(const HGToc##Rec* r) {      \
    return r != nullptr ? ReadCount(&r->field) : 0;         \
  }
#define HG_TOC_ADD(Rec, Name, field)                                        \
  int HGToc##Rec##Add##Name(HGToc##Rec* r, int32_t amount, int direction) { \
    if (r == nullptr) return 0;                                             \
    r->field = Stepped(r->field, amount, direction);                        \
    return 1;                                                               \
  }
#define HG_TOC_OFFSET(Rec, Name, field)                     \
  int HGToc##Rec##Set##Name(HGToc##Rec* r, int32_t value) { \
    return r != nullptr && StoreOffset(&r->field, value);   \
  }                                                         \
  int32_t HGToc##Rec##Get##Name(const HGToc##Rec* r) {      \
    return r != nullptr ? ReadOffset(&r->field) : -1;       \
  }
#define HG_TOC_KIND(Rec, Name, field)                       \
  int HGToc##Rec##Set##Name(HGToc##Rec* r, int32_t value) { \
    if (r == nullptr) return 0;                             \
    r->field = value;                                       \
    return 1;                                               \
  }                                                         \
  int32_t HGToc##Rec##Get##Name(const HGToc##Rec* r) {      \
    return r != nullptr ? r->field : 1;                     \
  }
#define HG_TOC_SPARE(Rec, Name, field)                      \
  int HGToc##Rec##Set##Name(HGToc##Rec* r, int32_t value) { \
    if (r == nullptr) return 0;                             \
    r->field = value;                                       \
    return 1;                                               \
  }                                                         \
  int32_t HGToc##Rec##Get##Name(const HGToc##Rec* r) {      \
    return r != nullptr ? r->field : -1;                    \
  }

HG_TOC_COUNT(Doc, Number, number)
HG_TOC_OFFSET(Doc, Start, start)
HG_TOC_KIND(Doc, Source, source)
HG_TOC_SPARE(Doc, Spare, spare)
HG_TOC_COUNT(Doc, ParCount, pars.count)
HG_TOC_ADD(Doc, ParCount, pars.count)
HG_TOC_COUNT(Doc, AtomCount, atomCount)
HG_TOC_ADD(Doc, AtomCount, atomCount)
HG_TOC_COUNT(Doc, WordCount, wordCount)
HG_TOC_ADD(Doc, WordCount, wordCount)

HG_TOC_COUNT(Par, Number, number)
HG_TOC_COUNT(Par, Length, length)
HG_TOC_ADD(Par, Length, length)
HG_TOC_OFFSET(Par, Offset, offset)
HG_TOC_KIND(Par, Kind, kind)
HG_TOC_SPARE(Par, Spare, spare)
HG_TOC_COUNT(Par, WordCount, words.count)
HG_TOC_ADD(Par, WordCount, words.count)
HG_TOC_COUNT(Par, AtomCount, atomCount)
HG_TOC_ADD(Par, AtomCount, atomCount)

HG_TOC_COUNT(Wrd, Number, number)
HG_TOC_COUNT(Wrd, Length, length)
HG_TOC_ADD(Wrd, Length, length)
HG_TOC_OFFSET(Wrd, Offset, offset)
HG_TOC_KIND(Wrd, Type, type)
HG_TOC_SPARE(Wrd, Spare, spare)
HG_TOC_COUNT(Wrd, AtomCount, atoms.count)
HG_TOC_ADD(Wrd, AtomCount, atoms.count)

HG_TOC_COUNT(Atm, Number, number)
HG_TOC_COUNT(Atm, Length, length)
HG_TOC_ADD(Atm, Length, length)
HG_TOC_OFFSET(Atm, Offset, offset)
HG_TOC_SPARE(Atm, Spare, spare)
HG_TOC_COUNT(Atm, CharCount, charCount)
HG_TOC_ADD(Atm, CharCount, charCount)

#undef HG_TOC_COUNT
#undef HG_TOC_ADD
#undef HG_TOC_OFFSET
#undef HG_TOC_KIND
#undef HG_TOC_SPARE

int HGTocDocSetLength(HGTocDoc* doc, int32_t value) {
  if (doc == nullptr) return 0;
  StoreCount(&doc->length, value);
  TraceLength(doc);
  return 1;
}
int32_t HGTocDocGetLength(const HGTocDoc* doc) {
  return doc != nullptr ? ReadCount(&doc->length) : 0;
}
int HGTocDocAddLength(HGTocDoc* doc, int32_t amount, int direction) {
  if (doc == nullptr) return 0;
  doc->length = Stepped(doc->length, amount, direction);
  TraceLength(doc);
  return 1;
}

HGSidTrace* HGTocDocGetTrace(HGTocDoc* doc) {
  return doc != nullptr ? &doc->trace : nullptr;
}

// --- Class word and flags

int32_t HGTocAtmGetClass(const HGTocAtm* atom) {
  return atom != nullptr ? atom->classWord : 0;
}

int HGTocAtmAddFlags(HGTocAtm* atom, int32_t flags) {
  if (atom == nullptr) return 0;
  const uint32_t word = static_cast<uint32_t>(atom->classWord) | (static_cast<uint32_t>(flags) << 16);
  atom->classWord = static_cast<int32_t>(word);
  return 1;
}

int32_t HGTocAtmGetFlags(const HGTocAtm* atom) {
  return atom != nullptr ? static_cast<int32_t>(static_cast<uint32_t>(atom->classWord) >> 16) : 0;
}

int HGTocAtmHasFlags(const HGTocAtm* atom) {
  return HGTocAtmGetFlags(atom) != 0;
}

// --- Tags

HGTocSig* HGTocDocNewSig(HGTocDoc* doc) {
  return NewSigOf(doc);
}
int HGTocDocSetSig(HGTocDoc* doc, HGTocSig** sig) {
  return SetSigOf(doc, sig);
}
int HGTocDocFreeSig(HGTocDoc* doc) {
  return FreeSigOf(doc);
}
HGTocSig* HGTocDocGetSig(const HGTocDoc* doc) {
  return doc != nullptr ? doc->sig : nullptr;
}
HGTocSig* HGTocParNewSig(HGTocPar* par) {
  return NewSigOf(par);
}
int HGTocParSetSig(HGTocPar* par, HGTocSig** sig) {
  return SetSigOf(par, sig);
}
int HGTocParFreeSig(HGTocPar* par) {
  return FreeSigOf(par);
}
HGTocSig* HGTocParGetSig(const HGTocPar* par) {
  return par != nullptr ? par->sig : nullptr;
}
HGTocSig* HGTocWrdNewSig(HGTocWrd* word) {
  return NewSigOf(word);
}
int HGTocWrdSetSig(HGTocWrd* word, HGTocSig** sig) {
  return SetSigOf(word, sig);
}
int HGTocWrdFreeSig(HGTocWrd* word) {
  return FreeSigOf(word);
}
HGTocSig* HGTocWrdGetSig(const HGTocWrd* word) {
  return word != nullptr ? word->sig : nullptr;
}
HGTocSig* HGTocAtmNewSig(HGTocAtm* atom) {
  return NewSigOf(atom);
}
int HGTocAtmSetSig(HGTocAtm* atom, HGTocSig** sig) {
  return SetSigOf(atom, sig);
}
int HGTocAtmFreeSig(HGTocAtm* atom) {
  return FreeSigOf(atom);
}
HGTocSig* HGTocAtmGetSig(const HGTocAtm* atom) {
  return atom != nullptr ? atom->sig : nullptr;
}

int HGTocSigSetKind(HGTocSig* sig, int32_t kind) {
  if (sig == nullptr) return 0;
  sig->kind = kind;
  return 1;
}
int32_t HGTocSigGetKind(const HGTocSig* sig) {
  return sig != nullptr ? sig->kind : 1;
}
int HGTocSigSetValue(HGTocSig* sig, int32_t value) {
  if (sig == nullptr) return 0;
  sig->value = value;
  return 1;
}
int32_t HGTocSigGetValue(const HGTocSig* sig) {
  return sig != nullptr ? sig->value : 0;
}
int HGTocSigSetPayload(HGTocSig* sig, void* payload) {
  if (sig == nullptr) return 0;
  sig->payload = payload;
  return 1;
}
void* HGTocSigGetPayload(const HGTocSig* sig) {
  return sig != nullptr ? sig->payload : nullptr;
}
int HGTocSigSetOwner(HGTocSig* sig, void* owner) {
  if (sig == nullptr) return 0;
  sig->owner = owner;
  return 1;
}
void* HGTocSigGetOwner(const HGTocSig* sig) {
  return sig != nullptr ? sig->owner : nullptr;
}

// --- List editing

int HGTocDocInsertPar(HGTocDoc* doc, HGTocPar* par, int32_t index) {
  if (doc == nullptr || par == nullptr) return 0;
  toclist::Insert(doc->pars, par, index, true);
  par->doc = doc;
  HGTocDocAddLength(doc, par->length, 1);
  if (HGSidTraceWantsNote(&doc->trace)) HGSidTraceNote(&doc->trace, par->text);
  return 1;
}

int HGTocDocRemovePar(HGTocDoc* doc, int32_t index) {
  if (doc == nullptr) return 0;
  HGTocPar* par = toclist::Unlink(doc->pars, index, true);
  if (par == nullptr) return 0;
  HGTocDocAddLength(doc, par->length, 0);
  if (HGSidTraceWantsNote(&doc->trace)) HGSidTraceNote(&doc->trace, par->text);
  return HGTocParFree(&par);
}

int HGTocDocReplacePar(HGTocDoc* doc, HGTocPar* par, int32_t index) {
  if (doc == nullptr || par == nullptr) return 0;
  if (!HGTocDocRemovePar(doc, index)) return 0;
  return HGTocDocInsertPar(doc, par, index);
}

int HGTocParInsertWord(HGTocPar* par, HGTocWrd* word, int32_t index) {
  if (par == nullptr || word == nullptr) return 0;
  toclist::Insert(par->words, word, index, true);
  word->par = par;
  HGTocParAddLength(par, word->length, 1);
  return 1;
}

int HGTocParRemoveWord(HGTocPar* par, int32_t index) {
  if (par == nullptr) return 0;
  HGTocWrd* word = toclist::Unlink(par->words, index, true);
  if (word == nullptr) return 0;
  HGTocParAddLength(par, word->length, 0);
  return HGTocWrdFree(&word);
}

int HGTocParReplaceWord(HGTocPar* par, HGTocWrd* word, int32_t index) {
  if (par == nullptr || word == nullptr) return 0;
  if (!HGTocParRemoveWord(par, index)) return 0;
  return HGTocParInsertWord(par, word, index);
}

int HGTocWrdInsertAtom(HGTocWrd* word, HGTocAtm* atom, int32_t index) {
  if (word == nullptr || atom == nullptr) return 0;
  toclist::Insert(word->atoms, atom, index, false);
  atom->word = word;
  atom->doc = nullptr;
  return 1;
}

int HGTocWrdRemoveAtom(HGTocWrd* word, int32_t index) {
  if (word == nullptr) return 0;
  HGTocAtm* atom = toclist::Unlink(word->atoms, index, false);
  if (atom == nullptr) return 0;
  return HGTocAtmFree(&atom);
}

int HGTocWrdReplaceAtom(HGTocWrd* word, HGTocAtm* atom, int32_t index) {
  if (word == nullptr || atom == nullptr) return 0;
  if (!HGTocWrdRemoveAtom(word, index)) return 0;
  return HGTocWrdInsertAtom(word, atom, index);
}

// --- Derived values

int32_t HGTocDocCountWords(HGTocDoc* doc) {
  if (doc == nullptr) return 0;
  int64_t sum = 0;
  for (const HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) sum += ReadCount(&par->words.count);
  StoreCount(&doc->wordCount, static_cast<int32_t>(sum));
  return doc->wordCount;
}

int32_t HGTocDocCountAtoms(HGTocDoc* doc) {
  if (doc == nullptr) return 0;
  int64_t sum = 0;
  for (HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) sum += HGTocParCountAtoms(par);
  StoreCount(&doc->atomCount, static_cast<int32_t>(sum));
  return doc->atomCount;
}

int32_t HGTocDocCountPars(HGTocDoc* doc) {
  if (doc == nullptr) return 0;
  StoreCount(&doc->pars.count, toclist::Walk(doc->pars));
  return doc->pars.count;
}

int32_t HGTocDocCountLength(HGTocDoc* doc) {
  if (doc == nullptr) return 0;
  int64_t sum = 0;
  for (const HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) sum += ReadCount(&par->length);
  HGTocDocSetLength(doc, static_cast<int32_t>(sum));
  return doc->length;
}

int32_t HGTocParCountWords(HGTocPar* par) {
  if (par == nullptr) return 0;
  StoreCount(&par->words.count, toclist::Walk(par->words));
  return par->words.count;
}

int32_t HGTocParCountAtoms(HGTocPar* par) {
  if (par == nullptr) return 0;
  int64_t sum = 0;
  for (const HGTocWrd* word = par->words.first; word != nullptr; word = word->next) {
    sum += ReadCount(&word->atoms.count);
  }
  StoreCount(&par->atomCount, static_cast<int32_t>(sum));
  return par->atomCount;
}

int32_t HGTocWrdCountAtoms(HGTocWrd* word) {
  if (word == nullptr) return 0;
  StoreCount(&word->atoms.count, toclist::Walk(word->atoms));
  return word->atoms.count;
}

// --- Positions

int32_t HGTocAtmAbsOffset(const HGTocAtm* atom) {
  if (atom == nullptr || atom->offset < 0) return -1;
  int32_t offset = atom->offset;
  if (atom->word != nullptr) {
    offset += atom->word->offset;
    if (atom->word->par != nullptr) offset += atom->word->par->offset;
  }
  return offset;
}

int32_t HGTocWrdAbsOffset(const HGTocWrd* word) {
  if (word == nullptr || word->offset < 0) return -1;
  return word->par != nullptr ? word->offset + word->par->offset : word->offset;
}

// --- Links

int HGTocParSetDoc(HGTocPar* par, HGTocDoc** doc) {
  if (par == nullptr || doc == nullptr) return 0;
  par->doc = *doc;
  return 1;
}
int HGTocWrdSetPar(HGTocWrd* word, HGTocPar** par) {
  if (word == nullptr || par == nullptr) return 0;
  word->par = *par;
  return 1;
}
int HGTocAtmSetWord(HGTocAtm* atom, HGTocWrd** word) {
  if (atom == nullptr || word == nullptr) return 0;
  atom->word = *word;
  return 1;
}

HGTocWrd* HGTocAtmGetWord(const HGTocAtm* atom) {
  return atom != nullptr ? atom->word : nullptr;
}
HGTocAtm* HGTocAtmGetPrev(const HGTocAtm* atom) {
  return atom != nullptr ? atom->prev : nullptr;
}
HGTocAtm* HGTocAtmGetNext(const HGTocAtm* atom) {
  return atom != nullptr ? atom->next : nullptr;
}
HGTocPar* HGTocWrdGetPar(const HGTocWrd* word) {
  return word != nullptr ? word->par : nullptr;
}
HGTocWrd* HGTocWrdGetPrev(const HGTocWrd* word) {
  return word != nullptr ? word->prev : nullptr;
}
HGTocWrd* HGTocWrdGetNext(const HGTocWrd* word) {
  return word != nullptr ? word->next : nullptr;
}
HGTocAtm* HGTocWrdFirstAtom(const HGTocWrd* word) {
  return word != nullptr ? word->atoms.first : nullptr;
}
HGTocAtm* HGTocWrdLastAtom(const HGTocWrd* word) {
  return word != nullptr ? word->atoms.last : nullptr;
}
HGTocDoc* HGTocParGetDoc(const HGTocPar* par) {
  return par != nullptr ? par->doc : nullptr;
}
HGTocPar* HGTocParGetPrev(const HGTocPar* par) {
  return par != nullptr ? par->prev : nullptr;
}
HGTocPar* HGTocParGetNext(const HGTocPar* par) {
  return par != nullptr ? par->next : nullptr;
}
HGTocWrd* HGTocParFirstWord(const HGTocPar* par) {
  return par != nullptr ? par->words.first : nullptr;
}
HGTocWrd* HGTocParLastWord(const HGTocPar* par) {
  return par != nullptr ? par->words.last : nullptr;
}
HGTocPar* HGTocDocFirstPar(const HGTocDoc* doc) {
  return doc != nullptr ? doc->pars.first : nullptr;
}
HGTocPar* HGTocDocLastPar(const HGTocDoc* doc) {
  return doc != nullptr ? doc->pars.last : nullptr;
}

HGTocPar* HGTocAtmGetPar(const HGTocAtm* atom) {
  return atom != nullptr ? HGTocWrdGetPar(atom->word) : nullptr;
}

HGTocDoc* HGTocAtmGetDoc(const HGTocAtm* atom) {
  if (atom == nullptr) return nullptr;
  if (atom->doc != nullptr) return atom->doc;
  return HGTocParGetDoc(HGTocAtmGetPar(atom));
}

int32_t HGTocAtmGetParNumber(const HGTocAtm* atom) {
  return HGTocParGetNumber(HGTocAtmGetPar(atom));
}
int32_t HGTocAtmGetWordNumber(const HGTocAtm* atom) {
  return HGTocWrdGetNumber(HGTocAtmGetWord(atom));
}

HGByte* HGTocAtmCopyWordText(const HGTocAtm* atom, HGByte** out) {
  const HGTocWrd* word = HGTocAtmGetWord(atom);
  return word != nullptr ? HGTocWrdCopyText(word, out) : nullptr;
}

HGByte* HGTocAtmCopyParText(const HGTocAtm* atom, HGByte** out) {
  const HGTocPar* par = HGTocAtmGetPar(atom);
  return par != nullptr ? HGTocParCopyText(par, out) : nullptr;
}

HGTocAtm* HGTocAtmWordLastAtom(const HGTocAtm* atom) {
  return HGTocWrdLastAtom(HGTocAtmGetWord(atom));
}
HGTocAtm* HGTocAtmParLastAtom(const HGTocAtm* atom) {
  return HGTocParLastAtom(HGTocAtmGetPar(atom));
}
HGTocAtm* HGTocAtmDocLastAtom(const HGTocAtm* atom) {
  return HGTocDocLastAtom(HGTocAtmGetDoc(atom));
}
