// Extraction of index terms over a whole EUC-KR text. Every atom that yields terms carries their list in its
// tag: Hangul atoms through the analysis of the word, Latin letters, digits, Hanja, kana and Cyrillic as inferred
// nouns (Hanja also through their Hangul reading). A word whose Hangul and Hanja atoms run together (大韓민국)
// also carries the terms of the joined run. The caller reads the lists with HGPtAtomTerms and HGPtWordTerms,
// then calls HGPtFreeTerms and HGTocDocFree.
#pragma once

#include <string_view>

#include "apps/extract/extract_context.h"
#include "apps/extract/terms.h"
#include "base/support/api.h"
#include "base/token/token.h"

// Tags that hold a term list have this kind (kind 1 is the analyser's result list).
inline constexpr int32_t kPtTermTagKind = 16;

// The document of `text` with its term lists; null for null arguments, a negative base, an empty text or a
// failed tokenisation. `base` is the offset of the text's first byte in the caller's coordinates.
HG_API HGTocDoc* HGPtExtract(HGPtContext* ctx, const HGByte* text, const HGGmfOptions* filter, int32_t base);
int HGPtExtractAtom(HGPtContext* ctx, HGTocAtm* atom, const HGGmfOptions* filter);
int HGPtTokenTerm(HGPtContext* ctx, const HGByte* text, int cls, HGPtTermList** list);
int HGPtHanjaTokenTerms(HGPtContext* ctx, const HGByte* text, HGPtTermList* list);
int HGPtExtractWordRuns(HGPtContext* ctx, HGTocWrd* word, const HGGmfOptions* filter);
int HGPtMixedRunTerms(HGPtContext* ctx, const HGByte* text, const HGGmfOptions* filter, HGPtTermList** list);
int HGPtHanjaRunTerms(HGPtContext* ctx, const HGByte* text, const HGGmfOptions* filter, HGPtTermList* list);

// Attaches the list in a new tag (the list is released with the tag's list by HGPtFreeTerms); null detaches and
// releases the list attached before.
int HGPtAtomSetTerms(HGTocAtm* atom, HGPtTermList* list);
int HGPtWordSetTerms(HGTocWrd* word, HGPtTermList* list);
HG_API HGPtTermList* HGPtAtomTerms(const HGTocAtm* atom);
HG_API HGPtTermList* HGPtWordTerms(const HGTocWrd* word);
HG_API int HGPtFreeTerms(HGTocDoc* doc);

namespace extract {

// The text of an atom as the key of the words already met.
std::string_view WordKey(const HGByte* text);
// Hangs a copy of the term list of `from` (none when it has none) on `to`; false when the copy cannot be made.
bool CopyTerms(const HGTocAtm* from, HGTocAtm* to);

// The atoms that the extraction and the search look at, in document order: the first atom when it is a
// letter, then every atom that is no separator. `visit` returns false to stop.
template <typename Visit>
void ForEachTermAtom(const HGTocDoc* doc, Visit visit);

}  // namespace extract

#include "apps/extract/atom_walk.h"
