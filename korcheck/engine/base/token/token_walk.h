// Moving through a built document without changing it: stepping, elements by index and by offset, text and
// sequence searches, spans, and the questions the word checks ask about a word and its neighbours.
//
// Document order is the order of atoms (or words) across word and paragraph boundaries. A class comparison
// uses the low byte of an atom's class word unless the operation says otherwise. Every operation gives null
// (or 0) when a required argument is null. Indexes are 1-based: below 1 gives null, the count or more gives
// the last element.
#pragma once

#include <cstdint>

#include "base/support/api.h"
#include "base/support/types.h"
#include "base/token/token.h"

// --- Stepping. Null at the document's (paragraph's) end or start.
HG_API HGTocAtm* HGTocDocFirstAtom(const HGTocDoc* doc);
HGTocAtm* HGTocDocLastAtom(const HGTocDoc* doc);
HG_API HGTocAtm* HGTocDocNextAtom(const HGTocAtm* atom);
HGTocAtm* HGTocDocPrevAtom(const HGTocAtm* atom);
HGTocAtm* HGTocParFirstAtom(const HGTocPar* par);
HGTocAtm* HGTocParLastAtom(const HGTocPar* par);
// Within the atom's paragraph, across its words.
HGTocAtm* HGTocParNextAtom(const HGTocAtm* atom);
HGTocAtm* HGTocParPrevAtom(const HGTocAtm* atom);
HG_API HGTocWrd* HGTocDocFirstWord(const HGTocDoc* doc);
HGTocWrd* HGTocDocLastWord(const HGTocDoc* doc);
HG_API HGTocWrd* HGTocDocNextWord(const HGTocWrd* word);
HGTocWrd* HGTocDocPrevWord(const HGTocWrd* word);
// The first atom after (before) `atom` whose class is no separator; null when `limit` is passed first (limit
// itself is returned when it is that atom), when atom is the limit, or at the document's end. A null limit
// does not stop the walk.
HGTocAtm* HGTocDocNextNonSepAtom(const HGTocAtm* atom, const HGTocAtm* limit);
HGTocAtm* HGTocDocPrevNonSepAtom(const HGTocAtm* atom, const HGTocAtm* limit);

// --- By index. These rely on the recounted atom and word counts that every builder leaves.
HGTocPar* HGTocDocParByIndex(const HGTocDoc* doc, int32_t index);
HGTocWrd* HGTocDocWordByIndex(const HGTocDoc* doc, int32_t index);
HGTocAtm* HGTocDocAtomByIndex(const HGTocDoc* doc, int32_t index);
HGTocWrd* HGTocParWordByIndex(const HGTocPar* par, int32_t index);
HGTocAtm* HGTocParAtomByIndex(const HGTocPar* par, int32_t index);
HGTocAtm* HGTocWrdAtomByIndex(const HGTocWrd* word, int32_t index);

// --- By offset in document coordinates. An offset equal to an element's end selects that element.
// The atom covering `offset`: the first atom for an offset of -1 or less, the last one for an offset past the
// end of the last paragraph; null for a document without paragraphs.
HGTocAtm* HGTocDocAtomAt(const HGTocDoc* doc, int32_t offset);
// The word covering `offset`: the first word for a negative offset, null past the end.
HGTocWrd* HGTocDocWordAt(const HGTocDoc* doc, int32_t offset);
// The paragraph covering `offset`; null past the end.
HGTocPar* HGTocDocParAt(const HGTocDoc* doc, int32_t offset);

// --- Text search: the first element from `from` (the container's first when null) up to and including `to`
// (the end when null) whose text is byte-equal to `text`; elements without text are skipped. The paragraph
// and word forms give null unless from and to lie in the container given.
HGTocAtm* HGTocDocFindAtomText(const HGTocDoc* doc, const HGTocAtm* from, const HGTocAtm* to, const HGByte* text);
HGTocWrd* HGTocDocFindWordText(const HGTocDoc* doc, const HGTocWrd* from, const HGTocWrd* to, const HGByte* text);
HGTocPar* HGTocDocFindParText(const HGTocDoc* doc, const HGTocPar* from, const HGTocPar* to, const HGByte* text);
HGTocWrd* HGTocParFindWordText(const HGTocPar* par, const HGTocWrd* from, const HGTocWrd* to, const HGByte* text);
HGTocAtm* HGTocParFindAtomText(const HGTocPar* par, const HGTocAtm* from, const HGTocAtm* to, const HGByte* text);
HGTocAtm* HGTocWrdFindAtomText(const HGTocWrd* word, const HGTocAtm* from, const HGTocAtm* to, const HGByte* text);

// --- Sequence search: the first element E from `from` through `to` whose text equals the pattern's and whose
// n - 1 followers (in the operation's order; they may run past `to`) equal the pattern's n - 1 followers (the
// pattern's own next links within its parent). A missing element or text is a mismatch. n at least 1.
HGTocAtm* HGTocDocFindAtomSeq(const HGTocDoc* doc, const HGTocAtm* from, const HGTocAtm* to, const HGTocAtm* pattern,
                              int32_t n);
HGTocWrd* HGTocDocFindWordSeq(const HGTocDoc* doc, const HGTocWrd* from, const HGTocWrd* to, const HGTocWrd* pattern,
                              int32_t n);
HGTocPar* HGTocDocFindParSeq(const HGTocDoc* doc, const HGTocPar* from, const HGTocPar* to, const HGTocPar* pattern,
                             int32_t n);
HGTocAtm* HGTocParFindAtomSeq(const HGTocPar* par, const HGTocAtm* from, const HGTocAtm* to, const HGTocAtm* pattern,
                              int32_t n);
HGTocWrd* HGTocParFindWordSeq(const HGTocPar* par, const HGTocWrd* from, const HGTocWrd* to, const HGTocWrd* pattern,
                              int32_t n);
HGTocAtm* HGTocWrdFindAtomSeq(const HGTocWrd* word, const HGTocAtm* from, const HGTocAtm* to, const HGTocAtm* pattern,
                              int32_t n);

// --- Spans. Mode 1 counts every atom from first through last in document order; any other mode counts the
// first atom and then only the non-separator atoms up to last. A span that never reaches last runs to the end
// of the document. The Text forms free *out and store a new string of the texts joined; a total of 0 bytes
// fails.
int32_t HGTocDocSpanLength(const HGTocAtm* first, const HGTocAtm* last, int mode);
int HGTocDocSpanText(const HGTocAtm* first, const HGTocAtm* last, HGByte** out, int mode);
int32_t HGTocDocWordSpanLength(const HGTocWrd* first, const HGTocWrd* last);
int HGTocDocWordSpanText(const HGTocWrd* first, const HGTocWrd* last, HGByte** out);
int32_t HGTocDocParSpanLength(const HGTocPar* first, const HGTocPar* last);
int HGTocDocParSpanText(const HGTocPar* first, const HGTocPar* last, HGByte** out);

// --- Class questions.
// The first atom from `from` (the document's first when null) through `to` (the end when null) whose whole
// class word, user flags included, equals `classWord`.
HGTocAtm* HGTocDocFindAtomKind(const HGTocDoc* doc, const HGTocAtm* from, const HGTocAtm* to, int32_t classWord);
// 1 when the atoms from `from` through `to` are of the reference atom's class, separators allowed between
// them unless strict is 1. Running off the document's end gives 1 when at least one atom matched.
int HGTocDocSpanIsClass(const HGTocAtm* reference, const HGTocAtm* from, const HGTocAtm* to, int strict);
// The n-th (from 0) atom of class `cls` in the word, or null.
HGTocAtm* HGTocWrdNthAtomOfClass(const HGTocWrd* word, int cls, int32_t n);
int32_t HGTocWrdCountAtomsOfClass(const HGTocWrd* word, int cls);
// 1 when an atom of the word is letter-like.
int HGTocWrdHasLetter(const HGTocWrd* word);
// The nearest letter-like atom before `atom` in the word; null unless atom belongs to the word.
HGTocAtm* HGTocWrdPrevLetterAtom(const HGTocWrd* word, const HGTocAtm* atom);
// For an atom right after a ')': the letter-like atom before the matching '(' (사과 in 사과(沙果)를, from 를),
// or null.
HGTocAtm* HGTocWrdAtomBeforeParen(const HGTocWrd* word, const HGTocAtm* atom);
// The word after the next one when the next is a break of exactly one space and the one after it begins
// with a plain Hangul atom that is alone or followed by no letter; otherwise null.
HGTocWrd* HGTocWrdNextHangulWord(const HGTocWrd* word);
HGTocDoc* HGTocWrdGetDoc(const HGTocWrd* word);
