/*
 * Finds and measures parts of an already split document by following the links between its atoms,
 * words and paragraphs, without changing a record. A document-wide step takes the next sibling,
 * and at the end of a container it climbs to the parent and enters the parent's neighbour.
 * Searches and spans are shared templates that receive such a step as a function, which decides
 * how far they can reach. Look-ups by index use the stored counts and look-ups by offset the
 * stored offsets and lengths, so both must be up to date after an edit. Joined texts are new
 * strings for the caller to free; the records returned still belong to the document.
 */
#include "base/token/token_walk.h"

#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "base/token/token_bytes.h"

namespace {

// Masking to the low byte drops the user flags in the high 16 bits, so a flagged atom still
// answers to its class.
int LowClass(const HGTocAtm* atom) {
  return atom->classWord & 0xFF;
}
bool IsSepAtom(const HGTocAtm* atom) {
  return HGHccIsSeparator(LowClass(atom));
}

// The element at `index` of a list whose count is `count`: null below 1, the last from the count on.
template <class T>
T* ByIndex(const HGTocList<T>& list, int32_t index) {
  if (index < 1) return nullptr;
  if (index >= list.count) return list.last;
  return toclist::At(list, index);
}

// Element order within a container and in the whole document.
HGTocAtm* NextInWord(const HGTocAtm* a) {
  return a->next;
}
HGTocAtm* NextInPar(const HGTocAtm* a) {
  return HGTocParNextAtom(a);
}
HGTocAtm* NextInDoc(const HGTocAtm* a) {
  return HGTocDocNextAtom(a);
}
HGTocWrd* NextWordInPar(const HGTocWrd* w) {
  return w->next;
}
HGTocWrd* NextWordInDoc(const HGTocWrd* w) {
  return HGTocDocNextWord(w);
}
HGTocPar* NextPar(const HGTocPar* p) {
  return p->next;
}

// Compares whole texts from `from` through `to`. An element without text is passed over.
template <class T, class Next>
T* FindText(const T* from, const T* to, const HGByte* text, Next next) {
  for (const T* e = from; e != nullptr; e = next(e)) {
    if (e->text != nullptr && HGStrCmp(e->text, text) == 0) return const_cast<T*>(e);
    // Tested after the comparison, so `to` itself can be found. A null `to`, or one that lies
    // before `from`, lets the search run to the end of what next reaches.
    if (e == to) break;
  }
  return nullptr;
}

// Whether `e` and the n - 1 elements after it (by next) equal `pattern` and the n - 1 after it (by its own
// next links).
template <class T, class Next>
bool SeqMatches(const T* e, const T* pattern, int32_t n, Next next) {
  for (int32_t i = 0; i < n; ++i) {
    // Running out of elements on either side is a mismatch. The pattern moves by its plain next
    // links, so a pattern of atoms cannot continue into the following word: with n = 3 and only
    // two linked pattern atoms, nothing matches.
    if (e == nullptr || pattern == nullptr || e->text == nullptr || pattern->text == nullptr) return false;
    if (HGStrCmp(e->text, pattern->text) != 0) return false;
    e = next(e);
    pattern = pattern->next;
  }
  return true;
}

// Only the start of a match has to lie between `from` and `to`; its remaining elements may lie
// behind `to`. Unlike the text search, both ends are required.
template <class T, class Next>
T* FindSeq(const T* from, const T* to, const T* pattern, int32_t n, Next next) {
  if (from == nullptr || to == nullptr || pattern == nullptr || n < 1) return nullptr;
  for (const T* e = from; e != nullptr; e = next(e)) {
    if (SeqMatches(e, pattern, n, next)) return const_cast<T*>(e);
    if (e == to) break;
  }
  return nullptr;
}

// Sums the lengths of the elements from first through last (to the end when last is never met) and, with
// `out`, joins their texts.
template <class T, class Next>
int32_t Span(const T* first, const T* last, Next next, HGByte** out) {
  int64_t total = 0;
  for (const T* e = first; e != nullptr; e = next(e)) {
    // A negative length counts as 0, so it cannot shrink the total below what the other elements
    // need.
    total += e->length > 0 ? e->length : 0;
    if (e == last) break;
  }
  // An empty span allocates nothing and leaves *out untouched, which is why the callers set it to
  // null beforehand.
  if (out == nullptr || total == 0) return static_cast<int32_t>(total);
  auto* joined = HGMemAllocArray<HGByte>(static_cast<std::size_t>(total) + 1);
  if (joined == nullptr) return 0;
  int64_t pos = 0;
  for (const T* e = first; e != nullptr; e = next(e)) {
    const int32_t n = tocbytes::Length(e->text);
    // The block was sized from the stored lengths, but the bytes come from the texts, so each
    // piece is cut to the room left. With lengths 2 and 1 and texts of 2 and 4 bytes, the second
    // piece gives 1 byte.
    const int32_t take = static_cast<int32_t>(n < total - pos ? n : total - pos);
    HGMemCopy(joined + pos, e->text, static_cast<std::size_t>(take));
    pos += take;
    if (e == last) break;
  }
  // Texts shorter than their stored lengths end the string early, so the terminator goes to pos
  // and not to total.
  joined[pos] = 0;
  *out = joined;
  return static_cast<int32_t>(pos);
}

// The atoms of a span in the chosen mode: every atom (mode 1) or the first and then the non-separators.
HGTocAtm* SpanNext(const HGTocAtm* a, const HGTocAtm* last, int mode) {
  if (mode == 1) return HGTocDocNextAtom(a);
  return HGTocDocNextNonSepAtom(a, last);
}

// One past the paragraph's last byte, in document coordinates.
int32_t ParEnd(const HGTocPar* par) {
  return par->offset + par->length;
}

}  // namespace

// --- Stepping

HGTocAtm* HGTocDocFirstAtom(const HGTocDoc* doc) {
  // Looks into the first paragraph only: when that has no words the result is null, even if later
  // paragraphs have some.
  return HGTocParFirstAtom(HGTocDocFirstPar(doc));
}
HGTocAtm* HGTocDocLastAtom(const HGTocDoc* doc) {
  return HGTocParLastAtom(HGTocDocLastPar(doc));
}

// Crosses word and paragraph borders. A neighbouring word without atoms, or a paragraph without
// words, ends the walk, so a full walk needs every container to be filled.
HGTocAtm* HGTocDocNextAtom(const HGTocAtm* atom) {
  if (atom == nullptr) return nullptr;
  if (atom->next != nullptr) return atom->next;
  const HGTocWrd* word = atom->word;
  // A custom atom has no word, so its walk ends with the custom list. The second test stops an
  // atom that points to a word but is not the last in its list.
  if (word == nullptr || word->atoms.last != atom) return nullptr;
  if (word->next != nullptr) return word->next->atoms.first;
  const HGTocPar* par = word->par;
  if (par == nullptr || par->words.last != word) return nullptr;
  return HGTocParFirstAtom(par->next);
}

// Mirror of the forward step: it enters the previous word or paragraph at its last atom.
HGTocAtm* HGTocDocPrevAtom(const HGTocAtm* atom) {
  if (atom == nullptr) return nullptr;
  if (atom->prev != nullptr) return atom->prev;
  const HGTocWrd* word = atom->word;
  if (word == nullptr || word->atoms.first != atom) return nullptr;
  if (word->prev != nullptr) return word->prev->atoms.last;
  const HGTocPar* par = word->par;
  if (par == nullptr || par->words.first != word) return nullptr;
  return HGTocParLastAtom(par->prev);
}

HGTocAtm* HGTocParFirstAtom(const HGTocPar* par) {
  return HGTocWrdFirstAtom(HGTocParFirstWord(par));
}
HGTocAtm* HGTocParLastAtom(const HGTocPar* par) {
  return HGTocWrdLastAtom(HGTocParLastWord(par));
}

// The same climb as the document step, but it ends at the paragraph's last word; the paragraph
// searches rely on this to stay inside.
HGTocAtm* HGTocParNextAtom(const HGTocAtm* atom) {
  if (atom == nullptr) return nullptr;
  if (atom->next != nullptr) return atom->next;
  const HGTocWrd* word = atom->word;
  if (word == nullptr || word->atoms.last != atom || word->next == nullptr) return nullptr;
  return word->next->atoms.first;
}

HGTocAtm* HGTocParPrevAtom(const HGTocAtm* atom) {
  if (atom == nullptr) return nullptr;
  if (atom->prev != nullptr) return atom->prev;
  const HGTocWrd* word = atom->word;
  if (word == nullptr || word->atoms.first != atom || word->prev == nullptr) return nullptr;
  return word->prev->atoms.last;
}

HGTocWrd* HGTocDocFirstWord(const HGTocDoc* doc) {
  return HGTocParFirstWord(HGTocDocFirstPar(doc));
}
HGTocWrd* HGTocDocLastWord(const HGTocDoc* doc) {
  return HGTocParLastWord(HGTocDocLastPar(doc));
}

// Steps over separator words as well as text, since breaks are ordinary words in the list.
HGTocWrd* HGTocDocNextWord(const HGTocWrd* word) {
  if (word == nullptr) return nullptr;
  if (word->next != nullptr) return word->next;
  const HGTocPar* par = word->par;
  if (par == nullptr || par->words.last != word) return nullptr;
  return HGTocParFirstWord(par->next);
}

HGTocWrd* HGTocDocPrevWord(const HGTocWrd* word) {
  if (word == nullptr) return nullptr;
  if (word->prev != nullptr) return word->prev;
  const HGTocPar* par = word->par;
  if (par == nullptr || par->words.first != word) return nullptr;
  return HGTocParLastWord(par->prev);
}

// Starts behind `atom` and ends at `limit`, which is itself returned when it is not a separator. A
// null limit, or one that is not ahead of `atom`, lets the search run to the end of the document.
HGTocAtm* HGTocDocNextNonSepAtom(const HGTocAtm* atom, const HGTocAtm* limit) {
  if (atom == nullptr || atom == limit) return nullptr;
  for (HGTocAtm* a = HGTocDocNextAtom(atom); a != nullptr; a = HGTocDocNextAtom(a)) {
    // The class is tested before the limit; the other way round, a limit that is not a separator
    // would never be returned.
    if (!IsSepAtom(a)) return a;
    if (a == limit) return nullptr;
  }
  return nullptr;
}

// The backward counterpart: here `limit` has to lie before `atom` to have an effect.
HGTocAtm* HGTocDocPrevNonSepAtom(const HGTocAtm* atom, const HGTocAtm* limit) {
  if (atom == nullptr || atom == limit) return nullptr;
  for (HGTocAtm* a = HGTocDocPrevAtom(atom); a != nullptr; a = HGTocDocPrevAtom(a)) {
    if (!IsSepAtom(a)) return a;
    if (a == limit) return nullptr;
  }
  return nullptr;
}

// --- By index

HGTocPar* HGTocDocParByIndex(const HGTocDoc* doc, int32_t index) {
  return doc != nullptr ? ByIndex(doc->pars, index) : nullptr;
}

HGTocWrd* HGTocDocWordByIndex(const HGTocDoc* doc, int32_t index) {
  if (doc == nullptr || index < 1) return nullptr;
  // This is the count as last recounted. If it is too low after an insertion, valid indexes
  // already land on the last word.
  if (index >= doc->wordCount) return HGTocDocLastWord(doc);
  int32_t before = 0;
  for (const HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) {
    // `before` holds the words of the paragraphs passed so far. With paragraphs of 5 and 4 words,
    // index 7 passes the first and becomes word 2 of the second.
    if (before + par->words.count >= index) return HGTocParWordByIndex(par, index - before);
    before += par->words.count;
  }
  return nullptr;
}

// Depends on two stored counts, the document's and each paragraph's, so atoms must be recounted
// after an edit before indexes are used.
HGTocAtm* HGTocDocAtomByIndex(const HGTocDoc* doc, int32_t index) {
  if (doc == nullptr || index < 1) return nullptr;
  if (index >= doc->atomCount) return HGTocDocLastAtom(doc);
  int32_t before = 0;
  for (const HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) {
    if (before + par->atomCount >= index) return HGTocParAtomByIndex(par, index - before);
    before += par->atomCount;
  }
  return nullptr;
}

HGTocWrd* HGTocParWordByIndex(const HGTocPar* par, int32_t index) {
  return par != nullptr ? ByIndex(par->words, index) : nullptr;
}

HGTocAtm* HGTocParAtomByIndex(const HGTocPar* par, int32_t index) {
  if (par == nullptr || index < 1) return nullptr;
  if (index >= par->atomCount) return HGTocParLastAtom(par);
  int32_t before = 0;
  for (const HGTocWrd* word = par->words.first; word != nullptr; word = word->next) {
    // Inside a paragraph the words' own list counts are used, which the list operations keep
    // current.
    if (before + word->atoms.count >= index) return HGTocWrdAtomByIndex(word, index - before);
    before += word->atoms.count;
  }
  return nullptr;
}

HGTocAtm* HGTocWrdAtomByIndex(const HGTocWrd* word, int32_t index) {
  return word != nullptr ? ByIndex(word->atoms, index) : nullptr;
}

// --- By offset

HGTocAtm* HGTocDocAtomAt(const HGTocDoc* doc, int32_t offset) {
  if (doc == nullptr || doc->pars.first == nullptr) return nullptr;
  if (offset <= -1) return HGTocDocFirstAtom(doc);
  // Past the end of the text the document covers: that end includes the start offset.
  if (offset > ParEnd(doc->pars.last)) return HGTocDocLastAtom(doc);
  for (const HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) {
    if (offset > ParEnd(par)) continue;
    for (const HGTocWrd* word = par->words.first; word != nullptr; word = word->next) {
      const int32_t wordStart = par->offset + word->offset;
      // An end offset still belongs to the element that ends there. With words at 0 (length 4) and
      // 4 (length 1), offset 4 finds the first word and offset 5 the second.
      if (offset > wordStart + word->length) continue;
      for (HGTocAtm* atom = word->atoms.first; atom != nullptr; atom = atom->next) {
        if (offset <= wordStart + atom->offset + atom->length) return atom;
      }
      // The word covering the offset is settled, so no later word is tried when none of its atoms
      // reaches that far.
      return nullptr;
    }
    return nullptr;
  }
  return nullptr;
}

// Negative offsets give the first word, but unlike the atom look-up an offset past the end gives
// null. A border offset goes to the earlier word.
HGTocWrd* HGTocDocWordAt(const HGTocDoc* doc, int32_t offset) {
  if (doc == nullptr) return nullptr;
  if (offset < 0) return HGTocDocFirstWord(doc);
  const HGTocPar* par = HGTocDocParAt(doc, offset);
  if (par == nullptr) return nullptr;
  for (HGTocWrd* word = par->words.first; word != nullptr; word = word->next) {
    if (offset <= par->offset + word->offset + word->length) return word;
  }
  return nullptr;
}

// Returns the first paragraph whose end is not before the offset, so an offset ahead of the text
// finds the first paragraph and one on a border the earlier of the two.
HGTocPar* HGTocDocParAt(const HGTocDoc* doc, int32_t offset) {
  if (doc == nullptr) return nullptr;
  for (HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) {
    if (offset <= ParEnd(par)) return par;
  }
  return nullptr;
}

// --- Text search

HGTocAtm* HGTocDocFindAtomText(const HGTocDoc* doc, const HGTocAtm* from, const HGTocAtm* to, const HGByte* text) {
  if (doc == nullptr || text == nullptr) return nullptr;
  // The document only supplies the default start. A given `from` is followed along its own links
  // and not checked against doc.
  return FindText(from != nullptr ? from : HGTocDocFirstAtom(doc), to, text, NextInDoc);
}

HGTocWrd* HGTocDocFindWordText(const HGTocDoc* doc, const HGTocWrd* from, const HGTocWrd* to, const HGByte* text) {
  if (doc == nullptr || text == nullptr) return nullptr;
  return FindText(from != nullptr ? from : HGTocDocFirstWord(doc), to, text, NextWordInDoc);
}

HGTocPar* HGTocDocFindParText(const HGTocDoc* doc, const HGTocPar* from, const HGTocPar* to, const HGByte* text) {
  if (doc == nullptr || text == nullptr) return nullptr;
  return FindText(from != nullptr ? from : doc->pars.first, to, text, NextPar);
}

HGTocWrd* HGTocParFindWordText(const HGTocPar* par, const HGTocWrd* from, const HGTocWrd* to, const HGByte* text) {
  if (par == nullptr || text == nullptr) return nullptr;
  // An end from another paragraph is refused: the walk never leaves the start's paragraph, so a
  // foreign `to` would never be met and would not limit it.
  if ((from != nullptr && from->par != par) || (to != nullptr && to->par != par)) return nullptr;
  return FindText(from != nullptr ? from : par->words.first, to, text, NextWordInPar);
}

HGTocAtm* HGTocParFindAtomText(const HGTocPar* par, const HGTocAtm* from, const HGTocAtm* to, const HGByte* text) {
  if (par == nullptr || text == nullptr) return nullptr;
  // An atom does not store its paragraph, so membership is asked through its word.
  if ((from != nullptr && HGTocAtmGetPar(from) != par) || (to != nullptr && HGTocAtmGetPar(to) != par)) return nullptr;
  return FindText(from != nullptr ? from : HGTocParFirstAtom(par), to, text, NextInPar);
}

HGTocAtm* HGTocWrdFindAtomText(const HGTocWrd* word, const HGTocAtm* from, const HGTocAtm* to, const HGByte* text) {
  if (word == nullptr || text == nullptr) return nullptr;
  if ((from != nullptr && from->word != word) || (to != nullptr && to->word != word)) return nullptr;
  return FindText(from != nullptr ? from : word->atoms.first, to, text, NextInWord);
}

// --- Sequence search

HGTocAtm* HGTocDocFindAtomSeq(const HGTocDoc* doc, const HGTocAtm* from, const HGTocAtm* to, const HGTocAtm* pattern,
                              int32_t n) {
  if (doc == nullptr) return nullptr;
  // The document step lets a match run on across word and paragraph borders, though the pattern
  // itself follows its own links.
  return FindSeq(from, to, pattern, n, NextInDoc);
}

HGTocWrd* HGTocDocFindWordSeq(const HGTocDoc* doc, const HGTocWrd* from, const HGTocWrd* to, const HGTocWrd* pattern,
                              int32_t n) {
  if (doc == nullptr) return nullptr;
  return FindSeq(from, to, pattern, n, NextWordInDoc);
}

HGTocPar* HGTocDocFindParSeq(const HGTocDoc* doc, const HGTocPar* from, const HGTocPar* to, const HGTocPar* pattern,
                             int32_t n) {
  if (doc == nullptr) return nullptr;
  return FindSeq(from, to, pattern, n, NextPar);
}

HGTocAtm* HGTocParFindAtomSeq(const HGTocPar* par, const HGTocAtm* from, const HGTocAtm* to, const HGTocAtm* pattern,
                              int32_t n) {
  // A null end has no paragraph and fails here as well, so both ends are required, unlike in the
  // text search. The paragraph step also keeps a match from running into the next paragraph.
  if (par == nullptr || HGTocAtmGetPar(from) != par || HGTocAtmGetPar(to) != par) return nullptr;
  return FindSeq(from, to, pattern, n, NextInPar);
}

HGTocWrd* HGTocParFindWordSeq(const HGTocPar* par, const HGTocWrd* from, const HGTocWrd* to, const HGTocWrd* pattern,
                              int32_t n) {
  if (par == nullptr || HGTocWrdGetPar(from) != par || HGTocWrdGetPar(to) != par) return nullptr;
  return FindSeq(from, to, pattern, n, NextWordInPar);
}

HGTocAtm* HGTocWrdFindAtomSeq(const HGTocWrd* word, const HGTocAtm* from, const HGTocAtm* to, const HGTocAtm* pattern,
                              int32_t n) {
  // Both ends must be atoms of this word, and the whole match stays within its atom list.
  if (word == nullptr || HGTocAtmGetWord(from) != word || HGTocAtmGetWord(to) != word) return nullptr;
  return FindSeq(from, to, pattern, n, NextInWord);
}

// --- Spans

int32_t HGTocDocSpanLength(const HGTocAtm* first, const HGTocAtm* last, int mode) {
  if (first == nullptr || last == nullptr) return 0;
  // The lambda carries `last` into the step, so that skipping separators cannot run past the end
  // of the span. A null output asks for the sum alone.
  return Span(
      first, last, [last, mode](const HGTocAtm* a) { return SpanNext(a, last, mode); }, nullptr);
}

int HGTocDocSpanText(const HGTocAtm* first, const HGTocAtm* last, HGByte** out, int mode) {
  if (first == nullptr || last == nullptr || out == nullptr) return 0;
  // Whatever *out holds is freed first, so it must be null or a string from the same allocator.
  HGMemFree(*out);
  *out = nullptr;
  Span(
      first, last, [last, mode](const HGTocAtm* a) { return SpanNext(a, last, mode); }, out);
  // Gives 0 both for a span without bytes and for exhausted memory; *out is null in either case.
  return *out != nullptr;
}

int32_t HGTocDocWordSpanLength(const HGTocWrd* first, const HGTocWrd* last) {
  if (first == nullptr || last == nullptr) return 0;
  // Word spans have no mode: the breaks between the words are counted too.
  return Span(first, last, NextWordInDoc, nullptr);
}

int HGTocDocWordSpanText(const HGTocWrd* first, const HGTocWrd* last, HGByte** out) {
  if (first == nullptr || last == nullptr || out == nullptr) return 0;
  HGMemFree(*out);
  *out = nullptr;
  Span(first, last, NextWordInDoc, out);
  return *out != nullptr;
}

int32_t HGTocDocParSpanLength(const HGTocPar* first, const HGTocPar* last) {
  if (first == nullptr || last == nullptr) return 0;
  return Span(first, last, NextPar, nullptr);
}

int HGTocDocParSpanText(const HGTocPar* first, const HGTocPar* last, HGByte** out) {
  if (first == nullptr || last == nullptr || out == nullptr) return 0;
  HGMemFree(*out);
  *out = nullptr;
  // The line breaks are part of the paragraphs' texts, so the joined string keeps its lines.
  Span(first, last, NextPar, out);
  return *out != nullptr;
}

// --- Class questions

HGTocAtm* HGTocDocFindAtomKind(const HGTocDoc* doc, const HGTocAtm* from, const HGTocAtm* to, int32_t classWord) {
  if (doc == nullptr) return nullptr;
  for (const HGTocAtm* a = from != nullptr ? from : HGTocDocFirstAtom(doc); a != nullptr; a = HGTocDocNextAtom(a)) {
    // Compares the whole class word, user flags included: an atom with flag 1 carries 0x10000 on
    // top of its class and does not match the plain class.
    if (a->classWord == classWord) return const_cast<HGTocAtm*>(a);
    if (a == to) break;
  }
  return nullptr;
}

// Asks whether the atoms from `from` on share the low class byte of the reference. With strict 1 a
// separator of another class fails the span; otherwise separators are passed over.
int HGTocDocSpanIsClass(const HGTocAtm* reference, const HGTocAtm* from, const HGTocAtm* to, int strict) {
  if (reference == nullptr || from == nullptr) return 0;
  const int cls = LowClass(reference);
  bool matched = false;
  for (const HGTocAtm* a = from; a != nullptr; a = HGTocDocNextAtom(a)) {
    if (LowClass(a) == cls) {
      matched = true;
    } else if (strict == 1 || !IsSepAtom(a)) {
      return 0;
    }
    if (a == to) return 1;
  }
  // Reached only when the atoms run out before `to`, or `to` is null; then at least one matching
  // atom is required.
  return matched;
}

// Here n counts from 0, unlike the 1-based indexes elsewhere.
HGTocAtm* HGTocWrdNthAtomOfClass(const HGTocWrd* word, int cls, int32_t n) {
  if (word == nullptr || n < 0 || n >= word->atoms.count) return nullptr;
  int32_t seen = 0;
  for (HGTocAtm* a = word->atoms.first; a != nullptr; a = a->next) {
    // The counter moves only on atoms of the class, since && skips the rest. For classes A, B, A
    // and n = 1, the first A raises it to 1 and the third atom is returned.
    if (LowClass(a) == cls && seen++ == n) return a;
  }
  return nullptr;
}

// Compares low bytes, so user flags on an atom do not matter.
int32_t HGTocWrdCountAtomsOfClass(const HGTocWrd* word, int cls) {
  if (word == nullptr) return 0;
  int32_t n = 0;
  for (const HGTocAtm* a = word->atoms.first; a != nullptr; a = a->next) n += LowClass(a) == cls;
  return n;
}

int HGTocWrdHasLetter(const HGTocWrd* word) {
  if (word == nullptr) return 0;
  for (const HGTocAtm* a = word->atoms.first; a != nullptr; a = a->next) {
    if (HGHccIsLetter(LowClass(a))) return 1;
  }
  return 0;
}

// Looks strictly before `atom`, passes over atoms that are not letters, and never leaves the word.
HGTocAtm* HGTocWrdPrevLetterAtom(const HGTocWrd* word, const HGTocAtm* atom) {
  if (word == nullptr || atom == nullptr || atom->word != word) return nullptr;
  for (HGTocAtm* a = atom->prev; a != nullptr; a = a->prev) {
    if (HGHccIsLetter(LowClass(a))) return a;
  }
  return nullptr;
}

// For an atom right behind a closing parenthesis, gives the letter atom right before the opening
// one: in 가(나)다, starting from 다, it is 가.
HGTocAtm* HGTocWrdAtomBeforeParen(const HGTocWrd* word, const HGTocAtm* atom) {
  if (word == nullptr || atom == nullptr || atom->word != word) return nullptr;
  const HGTocAtm* close = atom->prev;
  if (close == nullptr || LowClass(close) != HCCT_PRNR) return nullptr;
  for (const HGTocAtm* a = close->prev; a != nullptr; a = a->prev) {
    // A second closing atom before the opening one means nested or unbalanced parentheses, and the
    // search gives up rather than pair them.
    if (LowClass(a) == HCCT_PRNR) return nullptr;
    if (LowClass(a) == HCCT_PRNL) {
      HGTocAtm* before = a->prev;
      return before != nullptr && HGHccIsLetter(LowClass(before)) ? before : nullptr;
    }
  }
  return nullptr;
}

// Accepts the following word only across a gap of exactly one space; two spaces, a tab or a line
// break give null.
HGTocWrd* HGTocWrdNextHangulWord(const HGTocWrd* word) {
  if (word == nullptr) return nullptr;
  const HGTocWrd* gap = word->next;
  if (gap == nullptr || gap->length != 1 || gap->text == nullptr || gap->text[0] != 0x20) return nullptr;
  HGTocWrd* after = gap->next;
  // The whole class word is compared, so a first atom carrying user flags does not qualify.
  if (after == nullptr || after->atoms.first == nullptr || after->atoms.first->classWord != HCCT_HNG) return nullptr;
  const HGTocAtm* second = after->atoms.first->next;
  // The Hangul atom must be the whole word or be followed by something that is not a letter:
  // Hangul with a comma behind it passes, Hangul running on into Latin letters does not.
  if (after->atoms.count == 1 || second == nullptr || !HGHccIsLetter(LowClass(second))) return after;
  return nullptr;
}

HGTocDoc* HGTocWrdGetDoc(const HGTocWrd* word) {
  // The link getters give null for null, so a word without a paragraph yields null.
  return HGTocParGetDoc(HGTocWrdGetPar(word));
}
