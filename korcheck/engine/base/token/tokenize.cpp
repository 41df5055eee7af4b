#include "base/token/tokenize.h"

#include "base/io/line_reader.h"
#include "base/support/memory.h"
#include "base/text/char_class.h"
#include "base/text/class_string.h"
#include "base/token/token_bytes.h"

namespace {

void FreeAtoms(HGTocWrd* word) {
  for (HGTocAtm* a = word->atoms.first; a != nullptr;) {
    HGTocAtm* next = a->next;
    HGTocAtmFree(&a);
    a = next;
  }
  word->atoms = HGTocList<HGTocAtm>{};
}

// Empties the word: no atoms, no text, not split.
void ClearWord(HGTocWrd* word) {
  FreeAtoms(word);
  tocbytes::ReleaseText(word);
  word->length = 0;
  word->type = kTocWordUnsplit;
  word->spare = -1;
}

// Splits the word's text (`length` bytes) into atoms, one per class run, and sets its type. 1 when it holds
// an atom; a failure leaves it without atoms.
int SplitWord(HGTocWrd* word, int32_t length) {
  word->length = length;
  const HGByte* text = word->text;
  int32_t pos = 0;
  int32_t number = 0;
  while (pos < length) {
    int cls = 0;
    int chars = 0;
    const int run = HGFiltClassRunChars(text + pos, HGCD_KS, &cls, 1, &chars);
    if (run < 1) break;
    HGTocAtm* atom = tocbytes::NewWithText(text + pos, run, HGTocAtmInit);
    if (atom == nullptr) {
      FreeAtoms(word);
      return 0;
    }
    // The run is the atom's whole text, so its class is the atom's class.
    atom->length = run;
    atom->charCount = chars;
    atom->classWord = cls;
    atom->number = ++number;
    atom->offset = pos;
    HGTocWrdInsertAtom(word, atom, -1);
    pos += run;
  }
  if (word->atoms.count < 1) return 0;
  const bool oneRun = word->atoms.count == 1;
  word->type = oneRun && HGHccIsSeparator(word->atoms.first->classWord) ? kTocWordBreak : kTocWordText;
  return 1;
}

// A new word of `length` bytes of `text`, its text in the record's own block.
HGTocWrd* MakeWord(const HGByte* text, int32_t length) {
  HGTocWrd* word = tocbytes::NewWithText(text, length, HGTocWrdInit);
  if (word != nullptr && !SplitWord(word, length)) HGTocWrdFree(&word);
  return word;
}

void FreeWords(HGTocPar* par) {
  for (HGTocWrd* w = par->words.first; w != nullptr;) {
    HGTocWrd* next = w->next;
    HGTocWrdFree(&w);
    w = next;
  }
  par->words = HGTocList<HGTocWrd>{};
  par->length = 0;
  par->atomCount = 0;
}

// Appends a word made of `length` bytes at `pos` of the paragraph's text.
bool AppendWord(HGTocPar* par, int32_t pos, int32_t length) {
  HGTocWrd* word = MakeWord(par->text + pos, length);
  if (word == nullptr) return false;
  word->offset = pos;
  HGTocParInsertWord(par, word, -1);
  par->atomCount += word->atoms.count;
  return true;
}

// Replaces the paragraph's contents by `owned` (length bytes, taken over) and splits it up to its first
// line end.
int SetParText(HGTocPar* par, HGByte* owned, int32_t length) {
  FreeWords(par);
  HGMemFree(par->text);
  par->text = owned;
  if (owned == nullptr) return 1;
  int32_t pos = 0;
  while (pos < length) {
    int wordLength = 0;
    int sepClass = 0;
    int sepLength = 0;
    HGFiltSplitWord(par->text + pos, &wordLength, &sepClass, &sepLength);
    if (wordLength > 0) {
      if (!AppendWord(par, pos, wordLength)) {
        FreeWords(par);
        return 0;
      }
      pos += wordLength;
    }
    if (sepClass == HCCT_NUL || pos >= length) break;
    if (!AppendWord(par, pos, sepLength)) {
      FreeWords(par);
      return 0;
    }
    pos += sepLength;
    if (HGHccIsLineEnd(sepClass)) break;
  }
  return par->words.count > 0;
}

HGTocPar* MakePar(const HGByte* text, int32_t length) {
  HGByte* copy = tocbytes::Copy(text, length);
  if (copy == nullptr) return nullptr;
  HGTocPar* par = HGTocParNew();
  if (par == nullptr) {
    HGMemFree(copy);
    return nullptr;
  }
  if (!SetParText(par, copy, length)) {
    HGTocParFree(&par);
    return nullptr;
  }
  return par;
}

// Appends one paragraph per line of text (n bytes), at offsets start + position.
int AddLines(HGTocDoc* doc, const HGByte* text, int32_t n, int32_t start) {
  int32_t pos = 0;
  while (pos < n) {
    int lineLength = 0;
    int breakClass = 0;
    int breakLength = 0;
    HGFiltLineEnd(text + pos, &lineLength, &breakClass, &breakLength);
    int32_t take = lineLength + breakLength;
    if (take > n - pos) take = n - pos;
    HGTocPar* par = MakePar(text + pos, take);
    if (par == nullptr) return 0;
    par->offset = start + pos;
    HGTocDocInsertPar(doc, par, -1);
    pos += lineLength + breakLength;
  }
  return 1;
}

// The recount that ends every builder. Each paragraph's atom count was taken as its words were appended, so
// the sums need one pass over the paragraphs, not over every word.
bool Recounted(HGTocDoc* doc) {
  int64_t words = 0;
  int64_t atoms = 0;
  for (const HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) {
    words += par->words.count;
    atoms += par->atomCount;
  }
  HGTocDocSetWordCount(doc, static_cast<int32_t>(words));
  HGTocDocSetAtomCount(doc, static_cast<int32_t>(atoms));
  return words > 0 && atoms > 0;
}

// The class of the run at `text` in mode 1, and its length.
int RunAt(const HGByte* text, int codeSet, int* cls) {
  return HGFiltClassRun(text, codeSet, cls, 1);
}

}  // namespace

int HGTocSenFindEnd(const HGByte* text, int32_t* length, int codeSet, int ctrlZEnds) {
  if (length == nullptr) return 0;
  *length = 0;
  if (text == nullptr || text[0] == 0) return 0;
  int32_t pos = 0;
  int hangulRuns = 0;
  while (text[pos] != 0) {
    int cls = 0;
    const int run = RunAt(text + pos, codeSet, &cls);
    if (run < 1) return 0;
    pos += run;
    bool ends = false;
    switch (cls) {
      case HCCT_CRLF:
      case HCCT_CR:
      case HCCT_LF:
        ends = true;
        break;
      case HCCT_HNG:
        ++hangulRuns;
        break;
      case HCCT_EXC:
      case HCCT_QST:
        ends = hangulRuns > 0;
        break;
      case HCCT_PRD:
        if (hangulRuns > 0) {
          int next = 0;
          ends = text[pos] == 0 || RunAt(text + pos, codeSet, &next) < 1 ||
                 !(next == HCCT_HNG || next == HCCT_ENG || next == HCCT_HNJ || next == HCCT_NUM);
        }
        break;
      case HCCT_EOF:
        ends = ctrlZEnds != 0;
        break;
      default:
        break;
    }
    if (ends) break;
  }
  *length = pos;
  return 1;
}

HGTocDoc* HGTocDocFromSentence(const HGByte* text, int32_t start, int codeSet) {
  if (text == nullptr || text[0] == 0) return nullptr;
  int32_t length = 0;
  if (!HGTocSenFindEnd(text, &length, codeSet, 1) || length < 1) return nullptr;
  HGTocDoc* doc = HGTocDocNew();
  if (doc == nullptr) return nullptr;
  doc->source = kTocSourceString;
  doc->start = start < -1 ? -1 : start;
  doc->name = tocbytes::Copy(text, length);
  HGTocPar* par = doc->name != nullptr ? MakePar(text, length) : nullptr;
  if (par == nullptr) {
    HGTocDocFree(&doc);
    return nullptr;
  }
  par->offset = start;
  HGTocDocInsertPar(doc, par, -1);
  if (!Recounted(doc)) HGTocDocFree(&doc);
  return doc;
}

HGTocDoc* HGTocDocFromString(const HGByte* text, int32_t start) {
  if (text == nullptr || text[0] == 0) return nullptr;
  HGTocDoc* doc = HGTocDocNew();
  if (doc == nullptr) return nullptr;
  doc->source = kTocSourceString;
  doc->spare = -1;
  doc->start = start < -1 ? -1 : start;
  if (!AddLines(doc, text, tocbytes::Length(text), start) || !Recounted(doc)) HGTocDocFree(&doc);
  return doc;
}

HGTocDoc* HGTocDocFromFile(const HGByte* path) {
  HGTocDoc* doc = HGTocDocNew();
  if (doc == nullptr) return nullptr;
  if (!HGTocDocLoadFile(doc, path)) HGTocDocFree(&doc);
  return doc;
}

int HGTocDocLoadFile(HGTocDoc* doc, const HGByte* path) {
  if (doc == nullptr || path == nullptr || path[0] == 0) return 0;
  if (!HGTocDocSetName(doc, path)) return 0;
  doc->source = kTocSourceFile;
  doc->spare = -1;
  HGBfReader* in = HGBfOpen(path);
  if (in == nullptr) return 0;
  int ok = 1;
  while (ok && !HGBfAtEnd(in)) {
    if (!HGBfFill(in) || !HGBfTrimToLine(in)) {
      ok = 0;
    } else if (HGBfGetValid(in) == 0) {
      // A zero byte: step over it.
      ok = HGBfSeek(in, 1, 1) >= 0;
    } else {
      ok = AddLines(doc, HGBfGetBuffer(in), HGBfGetValid(in), HGTocDocGetLength(doc));
    }
  }
  HGBfClose(&in);
  return ok && Recounted(doc);
}

int HGTocDocAddText(HGTocDoc* doc, const HGByte* text, int32_t start) {
  if (doc == nullptr || text == nullptr || text[0] == 0) return 0;
  return AddLines(doc, text, tocbytes::Length(text), start);
}

HGTocPar* HGTocParFromText(const HGByte* text) {
  const int32_t n = tocbytes::Length(text);
  return n > 0 ? MakePar(text, n) : nullptr;
}

int HGTocParSetText(HGTocPar* par, const HGByte* text) {
  if (par == nullptr) return 0;
  const int32_t n = tocbytes::Length(text);
  HGByte* copy = nullptr;
  if (n > 0 && (copy = tocbytes::Copy(text, n)) == nullptr) {
    SetParText(par, nullptr, 0);
    return 0;
  }
  return SetParText(par, copy, n);
}

HGTocWrd* HGTocWrdFromText(const HGByte* text) {
  const int32_t n = tocbytes::Length(text);
  return n > 0 ? MakeWord(text, n) : nullptr;
}

int HGTocWrdSetText(HGTocWrd* word, const HGByte* text) {
  if (word == nullptr) return 0;
  // Copied before the old text goes: `text` may be the word's own.
  const int32_t n = tocbytes::Length(text);
  HGByte* copy = n > 0 ? tocbytes::Copy(text, n) : nullptr;
  ClearWord(word);
  if (n == 0) return 1;
  if (copy == nullptr) return 0;
  word->text = copy;
  return SplitWord(word, n);
}

int HGTocWrdDetectType(HGTocWrd* word) {
  if (word == nullptr) return 0;
  int cls = 0;
  const int run = HGFiltClassRun(word->text, HGCD_KS, &cls, 1);
  const bool whole = run > 0 && run == tocbytes::Length(word->text);
  word->type = whole && HGHccIsSeparator(cls) ? kTocWordBreak : kTocWordText;
  return 1;
}

HGTocWrd* HGTocWrdFromTextDetached(const HGByte* text) {
  HGTocWrd* word = HGTocWrdFromText(text);
  if (word != nullptr) word->type = kTocWordDetached;
  return word;
}

HGTocAtm* HGTocAtmFromText(const HGByte* text) {
  HGTocAtm* atom = HGTocAtmNew();
  if (atom != nullptr && !HGTocAtmSetText(atom, text)) HGTocAtmFree(&atom);
  return atom;
}

int HGTocAtmSetText(HGTocAtm* atom, const HGByte* text) {
  if (atom == nullptr) return 0;
  // Copied before the old text goes: `text` may be the atom's own.
  const int32_t n = tocbytes::Length(text);
  HGByte* copy = n > 0 ? tocbytes::Copy(text, n) : nullptr;
  tocbytes::ReleaseText(atom);
  atom->text = copy;
  HGTocAtmUpdate(atom);
  return n == 0 || copy != nullptr;
}

int HGTocAtmUpdate(HGTocAtm* atom) {
  if (atom == nullptr) return 0;
  const int32_t n = tocbytes::Length(atom->text);
  if (n == 0) {
    atom->charCount = 0;
    atom->length = 0;
    atom->classWord = HCCT_NDF;
    atom->spare = -1;
    return 1;
  }
  int cls = 0;
  const int run = HGFiltClassRun(atom->text, HGCD_KS, &cls, 1);
  atom->charCount = HGFiltCharCount(atom->text, HGCD_KS);
  atom->length = n;
  atom->classWord = run == n ? cls : HCCT_HYB;
  return 1;
}
