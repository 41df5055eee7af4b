// Tokenising a text into the records of token.h: a document of paragraphs (lines), each paragraph a sequence
// of words and word breaks, each word a sequence of atoms (class runs). The splits read EUC-KR (code set 1);
// their boundaries are the class run, the word split and the line split of base/text/class_string.h.
//
// Every builder returns null or 0 for a null or empty text, on exhausted memory and when the split produced
// nothing; whatever it allocated is freed first. A new document is freed with HGTocDocFree.
#pragma once

#include <cstdint>

#include "base/support/types.h"
#include "base/token/token.h"

// The length of the first sentence of `text` in *length: it ends after a line end; after '!' or '?' once a
// Hangul run has been seen; after '.' once a Hangul run has been seen, when the text ends there or the next
// run is not Hangul, Latin, Hanja or digits (so 3.5 and e.g. do not end it); after Ctrl-Z when `ctrlZEnds`
// is set; otherwise at the end of the text. 1, or 0 for a null or empty text (or one the code set cannot walk).
int HGTocSenFindEnd(const HGByte* text, int32_t* length, int codeSet, int ctrlZEnds);

// A document of one paragraph made of the first sentence of `text`, which also becomes the document's name.
// The paragraph's offset is `start`, so atoms report positions in the caller's text plus `start`.
HGTocDoc* HGTocDocFromSentence(const HGByte* text, int32_t start, int codeSet);

// A document of one paragraph per line of `text`; paragraph offsets are `start` plus the line's position.
HGTocDoc* HGTocDocFromString(const HGByte* text, int32_t start);

// A document of the lines of the file at `path`, read in pieces of at most 32767 bytes; paragraph offsets
// are positions in the file. HGTocDocLoadFile fills an existing document (which stays the caller's, also
// on failure).
HGTocDoc* HGTocDocFromFile(const HGByte* path);
int HGTocDocLoadFile(HGTocDoc* doc, const HGByte* path);

// Appends one paragraph per line of `text`, at offsets `start` plus the line's position. Counts are not
// refreshed (the builders recount once at the end). 0 for an empty text.
int HGTocDocAddText(HGTocDoc* doc, const HGByte* text, int32_t start);

// A new paragraph holding a copy of `text`, split into words up to its first line end; null when no word
// results. HGTocParSetText re-splits an existing paragraph: 1 when it holds a word afterwards (a null text
// leaves it empty, also 1).
HGTocPar* HGTocParFromText(const HGByte* text);
int HGTocParSetText(HGTocPar* par, const HGByte* text);

// A new word holding a copy of `text`, split into atoms; null when no atom results. HGTocWrdSetText re-splits
// an existing word (1 when it holds an atom afterwards; a null text leaves it empty, also 1).
HGTocWrd* HGTocWrdFromText(const HGByte* text);
int HGTocWrdSetText(HGTocWrd* word, const HGByte* text);
// Type kTocWordBreak when the text is one run of a separator class, else kTocWordText.
int HGTocWrdDetectType(HGTocWrd* word);
// HGTocWrdFromText, then type kTocWordDetached.
HGTocWrd* HGTocWrdFromTextDetached(const HGByte* text);

// A new atom holding a copy of `text`. HGTocAtmSetText stores a copy and recomputes the atom (user flags
// are cleared). HGTocAtmUpdate recomputes character count, length and class from the text: the class of
// its single class run, HCCT_HYB when it is several runs, 0 without text.
HGTocAtm* HGTocAtmFromText(const HGByte* text);
int HGTocAtmSetText(HGTocAtm* atom, const HGByte* text);
int HGTocAtmUpdate(HGTocAtm* atom);
