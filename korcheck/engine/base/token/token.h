// Tokeniser records. A document owns paragraphs (one line each, with its line break), a paragraph owns words
// (a stretch of non-separator characters, or a run of one separator class: a word break), a word owns atoms
// (one run of one character class). Any record can carry one tag through which a caller hangs its own data.
//
// Conventions of every operation here:
// - Success is 1 (or a pointer), failure 0 (or null). A null record or required argument fails with no
//   effect; a getter of a null record gives its neutral value: 0 for counts, lengths and numbers, -1 for
//   offsets and the document start, 1 for kinds, types and sources.
// - Counts, lengths and numbers: the setter stores a positive value and 0 otherwise; the getter gives 0 for
//   a stored value below 1; Add takes an amount and a direction (1 adds, anything else subtracts) and stores
//   a result below 1 as 0.
// - Offsets: the setter stores values below -1 as -1. Atom offsets are within the word, word offsets within
//   the paragraph, paragraph offsets in document coordinates (they include the start offset of a document
//   built from a string).
// - Lists are numbered from 1 and the numbers equal the positions (atom numbers stay as the word split gave
//   them). An insertion index below 1 or above the count appends; a removal index below 1 or not below the
//   count removes the last element.
// - Texts are EUC-KR, owned by their record. The Copy getters free the caller's previous string and store a
//   new copy (nothing for a null or empty text), which the caller frees with HGMemFree.
#pragma once

#include <cstdint>

#include "base/support/api.h"
#include "base/support/trace.h"
#include "base/support/types.h"
#include "base/token/token_list.h"

struct HGTocDoc;
struct HGTocPar;
struct HGTocWrd;
struct HGTocAtm;

// Document sources.
inline constexpr int32_t kTocSourceNone = 1;
inline constexpr int32_t kTocSourceFile = 2;
inline constexpr int32_t kTocSourceString = 3;

// Word types.
inline constexpr int32_t kTocWordUnsplit = 1;
inline constexpr int32_t kTocWordText = 2;
inline constexpr int32_t kTocWordBreak = 3;
inline constexpr int32_t kTocWordDetached = 5;

// The tag a caller attaches to a record. The tag owns its text only; the payload stays the caller's.
struct HGTocSig {
  int32_t kind;  // 1 on creation; its meaning is the caller's
  int32_t reserved;
  HGByte* text;
  int32_t value;
  void* payload;
  void* owner;  // the document, paragraph, word or atom that holds the tag
};

struct HGTocAtm {
  HGByte* text;
  int32_t number;     // position in the word as the split gave it; in the custom list, the position there
  int32_t length;     // byte length of the text
  int32_t offset;     // within the word
  int32_t classWord;  // low 16 bits the character class (HCCT_*), high 16 bits the user flags
  int32_t spare;
  int32_t charCount;  // characters of the text
  HGTocAtm* prev;
  HGTocAtm* next;
  HGTocWrd* word;  // null for a custom atom
  HGTocDoc* doc;   // the document of a custom atom; null for the atoms of a word
  HGTocSig* sig;
  bool textInline;  // the text lies in the record's own block (see token_bytes.h)
};

struct HGTocWrd {
  HGByte* text;
  int32_t number;
  int32_t length;
  int32_t offset;  // within the paragraph
  int32_t type;    // kTocWord*
  int32_t spare;
  HGTocList<HGTocAtm> atoms;
  HGTocWrd* prev;
  HGTocWrd* next;
  HGTocPar* par;
  HGTocSig* sig;
  bool textInline;
};

struct HGTocPar {
  HGByte* text;  // the line with its break
  int32_t number;
  int32_t length;  // sum of its words' lengths
  int32_t offset;  // in document coordinates
  int32_t kind;    // always 1
  int32_t spare;
  HGTocList<HGTocWrd> words;
  int32_t atomCount;  // as last recounted
  HGTocPar* prev;
  HGTocPar* next;
  HGTocDoc* doc;
  HGTocSig* sig;
};

struct HGTocDoc {
  HGByte* name;  // the sentence of a sentence document, the path of a file document
  int32_t number;
  int32_t length;  // sum of its paragraphs' lengths
  int32_t start;   // start offset in the caller's text, -1 when unset
  int32_t source;  // kTocSource*
  int32_t spare;
  HGTocList<HGTocPar> pars;
  int32_t atomCount;  // as last recounted
  int32_t wordCount;  // as last recounted
  HGTocSig* sig;
  HGTocList<HGTocAtm> customs;  // custom atoms (custom_atoms.h)
  HGSidTrace trace;             // off unless a caller switches it on
};

// --- Lifecycle. New returns a zeroed, initialised record (free it with the Free of its kind) or null. Init
// writes the start values. Clear frees what the record owns and initialises it again. Free frees what the
// record owns and the record, and nulls the owner's pointer: 0 for a null address, 1 for a null pointer.
// Free does not unlink a record from its parent; the Remove operations do that.

HGTocDoc* HGTocDocNew();
int HGTocDocInit(HGTocDoc* doc);
int HGTocDocClear(HGTocDoc* doc);
HG_API int HGTocDocFree(HGTocDoc** doc);

HGTocPar* HGTocParNew();
int HGTocParInit(HGTocPar* par);
int HGTocParClear(HGTocPar* par);
int HGTocParFree(HGTocPar** par);

HGTocWrd* HGTocWrdNew();
int HGTocWrdInit(HGTocWrd* word);
int HGTocWrdClear(HGTocWrd* word);
int HGTocWrdFree(HGTocWrd** word);

HGTocAtm* HGTocAtmNew();
int HGTocAtmInit(HGTocAtm* atom);
int HGTocAtmClear(HGTocAtm* atom);
int HGTocAtmFree(HGTocAtm** atom);

HGTocSig* HGTocSigNew();
// A new tag whose owner is *owner (a document, paragraph, word or atom); null for a null address.
HGTocSig* HGTocSigNewOwned(void** owner);
int HGTocSigInit(HGTocSig* sig);
int HGTocSigClear(HGTocSig* sig);
int HGTocSigFree(HGTocSig** sig);

// --- Texts. Set stores a copy (a paragraph or word is split again by its setter, see tokenize.h; an atom
// recomputes its character count, length and class). Get copies into the caller's buffer, which must hold
// the text (its first byte is cleared first). Copy and Clear as in the conventions above.

int HGTocDocSetName(HGTocDoc* doc, const HGByte* name);
int HGTocDocGetName(const HGTocDoc* doc, HGByte* buffer);
HGByte* HGTocDocCopyName(const HGTocDoc* doc, HGByte** out);
int HGTocDocClearName(HGTocDoc* doc);

int HGTocParGetText(const HGTocPar* par, HGByte* buffer);
HGByte* HGTocParCopyText(const HGTocPar* par, HGByte** out);
int HGTocParClearText(HGTocPar* par);

int HGTocWrdGetText(const HGTocWrd* word, HGByte* buffer);
HGByte* HGTocWrdCopyText(const HGTocWrd* word, HGByte** out);
int HGTocWrdClearText(HGTocWrd* word);

int HGTocAtmGetText(const HGTocAtm* atom, HGByte* buffer);
HGByte* HGTocAtmCopyText(const HGTocAtm* atom, HGByte** out);
// Frees the text; the atom then has length and character count 0, class 0 and spare -1.
int HGTocAtmClearText(HGTocAtm* atom);

int HGTocSigSetText(HGTocSig* sig, const HGByte* text);
int HGTocSigGetText(const HGTocSig* sig, HGByte* buffer);

// --- Numbers, lengths, offsets and counts (conventions above).

int HGTocDocSetNumber(HGTocDoc* doc, int32_t value);
int32_t HGTocDocGetNumber(const HGTocDoc* doc);
// Every change of the document length goes to its trace record as a text of kind A (the new length).
int HGTocDocSetLength(HGTocDoc* doc, int32_t value);
int32_t HGTocDocGetLength(const HGTocDoc* doc);
int HGTocDocAddLength(HGTocDoc* doc, int32_t amount, int direction);
int HGTocDocSetStart(HGTocDoc* doc, int32_t value);
int32_t HGTocDocGetStart(const HGTocDoc* doc);
int HGTocDocSetSource(HGTocDoc* doc, int32_t value);
int32_t HGTocDocGetSource(const HGTocDoc* doc);
int HGTocDocSetSpare(HGTocDoc* doc, int32_t value);
int32_t HGTocDocGetSpare(const HGTocDoc* doc);
int HGTocDocSetParCount(HGTocDoc* doc, int32_t value);
int32_t HGTocDocGetParCount(const HGTocDoc* doc);
int HGTocDocAddParCount(HGTocDoc* doc, int32_t amount, int direction);
int HGTocDocSetAtomCount(HGTocDoc* doc, int32_t value);
int32_t HGTocDocGetAtomCount(const HGTocDoc* doc);
int HGTocDocAddAtomCount(HGTocDoc* doc, int32_t amount, int direction);
int HGTocDocSetWordCount(HGTocDoc* doc, int32_t value);
int32_t HGTocDocGetWordCount(const HGTocDoc* doc);
int HGTocDocAddWordCount(HGTocDoc* doc, int32_t amount, int direction);
// The document's trace record (inside the document); null for a null document.
HGSidTrace* HGTocDocGetTrace(HGTocDoc* doc);

int HGTocParSetNumber(HGTocPar* par, int32_t value);
int32_t HGTocParGetNumber(const HGTocPar* par);
int HGTocParSetLength(HGTocPar* par, int32_t value);
int32_t HGTocParGetLength(const HGTocPar* par);
int HGTocParAddLength(HGTocPar* par, int32_t amount, int direction);
int HGTocParSetOffset(HGTocPar* par, int32_t value);
int32_t HGTocParGetOffset(const HGTocPar* par);
int HGTocParSetKind(HGTocPar* par, int32_t value);
int32_t HGTocParGetKind(const HGTocPar* par);
int HGTocParSetSpare(HGTocPar* par, int32_t value);
int32_t HGTocParGetSpare(const HGTocPar* par);
int HGTocParSetWordCount(HGTocPar* par, int32_t value);
int32_t HGTocParGetWordCount(const HGTocPar* par);
int HGTocParAddWordCount(HGTocPar* par, int32_t amount, int direction);
int HGTocParSetAtomCount(HGTocPar* par, int32_t value);
int32_t HGTocParGetAtomCount(const HGTocPar* par);
int HGTocParAddAtomCount(HGTocPar* par, int32_t amount, int direction);

int HGTocWrdSetNumber(HGTocWrd* word, int32_t value);
int32_t HGTocWrdGetNumber(const HGTocWrd* word);
int HGTocWrdSetLength(HGTocWrd* word, int32_t value);
int32_t HGTocWrdGetLength(const HGTocWrd* word);
int HGTocWrdAddLength(HGTocWrd* word, int32_t amount, int direction);
int HGTocWrdSetOffset(HGTocWrd* word, int32_t value);
int32_t HGTocWrdGetOffset(const HGTocWrd* word);
int HGTocWrdSetType(HGTocWrd* word, int32_t value);
int32_t HGTocWrdGetType(const HGTocWrd* word);
int HGTocWrdSetSpare(HGTocWrd* word, int32_t value);
int32_t HGTocWrdGetSpare(const HGTocWrd* word);
int HGTocWrdSetAtomCount(HGTocWrd* word, int32_t value);
int32_t HGTocWrdGetAtomCount(const HGTocWrd* word);
int HGTocWrdAddAtomCount(HGTocWrd* word, int32_t amount, int direction);

int HGTocAtmSetNumber(HGTocAtm* atom, int32_t value);
int32_t HGTocAtmGetNumber(const HGTocAtm* atom);
int HGTocAtmSetLength(HGTocAtm* atom, int32_t value);
int32_t HGTocAtmGetLength(const HGTocAtm* atom);
int HGTocAtmAddLength(HGTocAtm* atom, int32_t amount, int direction);
int HGTocAtmSetOffset(HGTocAtm* atom, int32_t value);
int32_t HGTocAtmGetOffset(const HGTocAtm* atom);
int HGTocAtmSetSpare(HGTocAtm* atom, int32_t value);
int32_t HGTocAtmGetSpare(const HGTocAtm* atom);
int HGTocAtmSetCharCount(HGTocAtm* atom, int32_t value);
int32_t HGTocAtmGetCharCount(const HGTocAtm* atom);
int HGTocAtmAddCharCount(HGTocAtm* atom, int32_t amount, int direction);

// --- Class word and user flags of an atom.

// The whole class word (class in the low 16 bits, user flags in the high 16); 0 for a null atom.
int32_t HGTocAtmGetClass(const HGTocAtm* atom);
// ORs `flags` into the high 16 bits of the class word. Setting the text again clears them.
int HGTocAtmAddFlags(HGTocAtm* atom, int32_t flags);
// The user flags (the class word shifted right by 16).
int32_t HGTocAtmGetFlags(const HGTocAtm* atom);
// 1 when any user flag is set.
int HGTocAtmHasFlags(const HGTocAtm* atom);

// --- Tags. New frees the present tag and attaches a fresh one owned by the record (returned). Set frees the
// present tag and attaches *sig (which may be null), making the record its owner. Free frees the present
// tag. Get returns the present tag or null.

HGTocSig* HGTocDocNewSig(HGTocDoc* doc);
int HGTocDocSetSig(HGTocDoc* doc, HGTocSig** sig);
int HGTocDocFreeSig(HGTocDoc* doc);
HGTocSig* HGTocDocGetSig(const HGTocDoc* doc);
HGTocSig* HGTocParNewSig(HGTocPar* par);
int HGTocParSetSig(HGTocPar* par, HGTocSig** sig);
int HGTocParFreeSig(HGTocPar* par);
HGTocSig* HGTocParGetSig(const HGTocPar* par);
HGTocSig* HGTocWrdNewSig(HGTocWrd* word);
int HGTocWrdSetSig(HGTocWrd* word, HGTocSig** sig);
int HGTocWrdFreeSig(HGTocWrd* word);
HGTocSig* HGTocWrdGetSig(const HGTocWrd* word);
HGTocSig* HGTocAtmNewSig(HGTocAtm* atom);
int HGTocAtmSetSig(HGTocAtm* atom, HGTocSig** sig);
int HGTocAtmFreeSig(HGTocAtm* atom);
HGTocSig* HGTocAtmGetSig(const HGTocAtm* atom);

int HGTocSigSetKind(HGTocSig* sig, int32_t kind);
int32_t HGTocSigGetKind(const HGTocSig* sig);  // 1 for a null tag
int HGTocSigSetValue(HGTocSig* sig, int32_t value);
int32_t HGTocSigGetValue(const HGTocSig* sig);
int HGTocSigSetPayload(HGTocSig* sig, void* payload);
void* HGTocSigGetPayload(const HGTocSig* sig);
int HGTocSigSetOwner(HGTocSig* sig, void* owner);
void* HGTocSigGetOwner(const HGTocSig* sig);

// --- List editing (1-based indexes; see the conventions). Insertion keeps the offsets as they are: the caller
// sets the new element's offset first.

// Paragraph count + 1, document length + paragraph length; the paragraph's text goes to the trace as a note.
int HGTocDocInsertPar(HGTocDoc* doc, HGTocPar* par, int32_t index);
// Paragraph count - 1, document length - paragraph length, trace note; the paragraph is freed.
// 0 for an empty document.
int HGTocDocRemovePar(HGTocDoc* doc, int32_t index);
int HGTocDocReplacePar(HGTocDoc* doc, HGTocPar* par, int32_t index);
// Word count + 1, paragraph length + word length.
int HGTocParInsertWord(HGTocPar* par, HGTocWrd* word, int32_t index);
int HGTocParRemoveWord(HGTocPar* par, int32_t index);
int HGTocParReplaceWord(HGTocPar* par, HGTocWrd* word, int32_t index);
// Atom count + 1; the word's length and the atoms' numbers stay as they are.
int HGTocWrdInsertAtom(HGTocWrd* word, HGTocAtm* atom, int32_t index);
int HGTocWrdRemoveAtom(HGTocWrd* word, int32_t index);
int HGTocWrdReplaceAtom(HGTocWrd* word, HGTocAtm* atom, int32_t index);

// --- Derived values; the builders recount before they return.

// Sum of the paragraphs' word counts, stored and returned.
int32_t HGTocDocCountWords(HGTocDoc* doc);
// Stores in each paragraph the sum of its words' atom counts; stores and returns the total.
int32_t HGTocDocCountAtoms(HGTocDoc* doc);
// Counts the paragraph list, stores and returns the count.
int32_t HGTocDocCountPars(HGTocDoc* doc);
// Sum of the paragraphs' lengths, stored through the length setter and returned.
int32_t HGTocDocCountLength(HGTocDoc* doc);
int32_t HGTocParCountWords(HGTocPar* par);
int32_t HGTocParCountAtoms(HGTocPar* par);
int32_t HGTocWrdCountAtoms(HGTocWrd* word);

// --- Positions: the offset in document coordinates; -1 when the element's own offset is unset.
int32_t HGTocAtmAbsOffset(const HGTocAtm* atom);
int32_t HGTocWrdAbsOffset(const HGTocWrd* word);

// --- Links. Each gives null for a null record. The parent setters take the address of the parent pointer.

int HGTocParSetDoc(HGTocPar* par, HGTocDoc** doc);
int HGTocWrdSetPar(HGTocWrd* word, HGTocPar** par);
int HGTocAtmSetWord(HGTocAtm* atom, HGTocWrd** word);

HGTocWrd* HGTocAtmGetWord(const HGTocAtm* atom);
HGTocAtm* HGTocAtmGetPrev(const HGTocAtm* atom);
HGTocAtm* HGTocAtmGetNext(const HGTocAtm* atom);
HGTocPar* HGTocWrdGetPar(const HGTocWrd* word);
HGTocWrd* HGTocWrdGetPrev(const HGTocWrd* word);
HGTocWrd* HGTocWrdGetNext(const HGTocWrd* word);
HGTocAtm* HGTocWrdFirstAtom(const HGTocWrd* word);
HGTocAtm* HGTocWrdLastAtom(const HGTocWrd* word);
HGTocDoc* HGTocParGetDoc(const HGTocPar* par);
HGTocPar* HGTocParGetPrev(const HGTocPar* par);
HGTocPar* HGTocParGetNext(const HGTocPar* par);
HGTocWrd* HGTocParFirstWord(const HGTocPar* par);
HGTocWrd* HGTocParLastWord(const HGTocPar* par);
HGTocPar* HGTocDocFirstPar(const HGTocDoc* doc);
HGTocPar* HGTocDocLastPar(const HGTocDoc* doc);

// Shortcuts from an atom. A custom atom has no word and no paragraph; its document is the one that holds it.
HGTocPar* HGTocAtmGetPar(const HGTocAtm* atom);
HGTocDoc* HGTocAtmGetDoc(const HGTocAtm* atom);
int32_t HGTocAtmGetParNumber(const HGTocAtm* atom);
int32_t HGTocAtmGetWordNumber(const HGTocAtm* atom);
HGByte* HGTocAtmCopyWordText(const HGTocAtm* atom, HGByte** out);
HGByte* HGTocAtmCopyParText(const HGTocAtm* atom, HGByte** out);
HGTocAtm* HGTocAtmWordLastAtom(const HGTocAtm* atom);
HGTocAtm* HGTocAtmParLastAtom(const HGTocAtm* atom);
HGTocAtm* HGTocAtmDocLastAtom(const HGTocAtm* atom);
