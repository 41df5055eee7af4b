// korcheck.h: the Korean engine's own entry points, for clients other than the spell-checker service.
//
// libkorcheck.so is first of all a plug-in of the host's component model (component_getFactory and the service
// behind it). Besides that it exports the engine's entry points declared here, and nothing else: the word
// analyser, the spelling check of a text with the accept, substitution and ignore operations, the sentence style
// check, the extraction of index terms, the predicate find and replace, and the honorific generator. This header
// is C++ (the engine's linkage); it needs nothing but the standard library.
//
// Conventions, everywhere below:
// - Text given to the engine is EUC-KR (code page 949), NUL-terminated. Text that the engine gives back is in its
//   jaso form unless a function says EUC-KR; HGJasoToKsNew turns a jaso text into EUC-KR.
// - 1 or a pointer means success, 0 or null failure; a null argument where a value is required is a failure and
//   changes nothing. No exception leaves a function of this header: exhausted memory is a failure.
// - Whatever a function creates belongs to the caller, who frees it with the function named for it. What a
//   function returns as `const` belongs to the engine: it stays valid until the next call on the same context,
//   or as long as the object it was read from.
// - A context is used by one thread at a time; different contexts may be used at the same time.
// - Profiles are INI files. Section "DICMAN" names the dictionaries: "FREE" and "BND" (the analyser), "SUB" (the
//   checker), "ADSF", "KLSF", "JLSF", "USERNUM" and "USER<n>" (optional), "PRESTOP" and "POSTSTOP" (the
//   extractor's stop-word lists), each relative to a directory that ends in '/': the one given, or "PATH".
#pragma once

#include <cstdint>

using HGByte = unsigned char;

// Marks what libkorcheck.so exports; for a client it changes nothing.
#define KORCHECK_API __attribute__((visibility("default")))

struct HGMaContext;     // an analyser with its dictionaries
struct HGMaResultList;  // the analyses of one word
struct HGMaResult;      // one analysis: stems, then suffixes
struct HGMorphRec;      // one morpheme of an analysis
struct HGSpContext;     // a spelling checker with its analyser and substitution dictionary
struct HGSpResult;      // the error that the last check found, with its suggestions
struct HGSpSuggestion;  // one suggestion
struct HGTocDoc;        // a tokenised text: paragraphs, words, atoms
struct HGTocAtm;        // an atom: a run of one character class
struct HGTocWrd;        // a word: the atoms between two separators
struct HGPtContext;     // an extractor of index terms
struct HGGmfOptions;    // the extractor's filter
struct HGPtTermList;    // the index terms of an atom or a word
struct HGPtTerm;        // one index term
struct HGPtTermInfo;    // the kind and place of a term
struct HGPhContext;     // a predicate find and replace

// ---- Memory and text ----

// Frees anything this header says the caller frees with HGMemFree; null is ignored.
KORCHECK_API void HGMemFree(void* p);
// A new EUC-KR text of the jaso text (HGMemFree), or null when it holds a byte that is no jaso.
KORCHECK_API HGByte* HGJasoToKsNew(const HGByte* jaso);
// The same, writing a lone vowel or final consonant (the morphemes of an analysis) as a compatibility jamo.
KORCHECK_API HGByte* HGJasoToKsMixedNew(const HGByte* jaso);

// ---- Word analysis ----

// What HGMaOpen loads: the main and bound dictionaries, or also the refined-term dictionaries and the user word
// lists, as the checker does.
inline constexpr int kKorcheckAnalyserPlain = 1;
inline constexpr int kKorcheckAnalyserFull = 2;

// Opens an analyser from the profile, the dictionaries taken relative to `dir` (or to "PATH" when dir is null or
// empty). Null when a required dictionary is missing or damaged; the engine names the reason on standard output.
// Free it with HGMaFree.
KORCHECK_API HGMaContext* HGMaOpen(const HGByte* profile, const HGByte* dir, int kind);
// Closes the dictionaries and frees the analyser; *ctx becomes null. A null *ctx succeeds.
KORCHECK_API int HGMaFree(HGMaContext** ctx);

// Every analysis of an EUC-KR word, in the order the grammar accepted them. Returns their count; *out then holds
// the new list (an old *out is freed first), which the caller frees with HGMaResultListFree. 0 for a word the
// grammar refuses or a failure, with *out null: the list is whole or there is none.
KORCHECK_API int32_t HGMaAnalyzeWord(HGMaContext* ctx, const HGByte* word, HGMaResultList** out);
KORCHECK_API int HGMaResultListFree(HGMaResultList** list);
// Analysis i (from 0) of the list, or null; it belongs to the list.
KORCHECK_API HGMaResult* HGMaResultListAt(const HGMaResultList* list, int i);
// The morphemes of an analysis: the stems (HGMaResultStemCount of them), then the suffixes, to
// HGMaResultMorphemeCount; null out of range. They belong to the analysis.
KORCHECK_API int32_t HGMaResultStemCount(const HGMaResult* result);
KORCHECK_API int32_t HGMaResultMorphemeCount(const HGMaResult* result);
KORCHECK_API const HGMorphRec* HGMaResultMorphemeAt(const HGMaResult* result, int i);
// 1 when the stem of the analysis is a word of no dictionary, taken as a noun.
KORCHECK_API uint32_t HGMaResultIsGuessed(const HGMaResult* result);
// A morpheme's jaso text, and the EUC-KR name of its class (명사, 어미, ...); null for null.
KORCHECK_API const HGByte* HGMaMorphemeText(const HGMorphRec* morpheme);
KORCHECK_API const HGByte* HGMaMorphemeClass(const HGMorphRec* morpheme);

// ---- Honorific forms ----

// Room for any honorific form.
inline constexpr int kHGPhrFormSize = 256;
// The honorific form (jaso) of one analysis of a predicate, into `out` of `outSize` bytes: 1 when out holds it,
// else 0 and out must not be read (a word that is already honorific, or no predicate, gives 0). `ctx` is the
// analyser that made the analysis.
KORCHECK_API int HGPhrHonorific(HGMaResult* analysis, HGMaContext* ctx, HGByte* out, int outSize);

// ---- Tokenised texts ----

// Every atom of a document in text order, and every word; null after the last.
KORCHECK_API HGTocAtm* HGTocDocFirstAtom(const HGTocDoc* doc);
KORCHECK_API HGTocAtm* HGTocDocNextAtom(const HGTocAtm* atom);
KORCHECK_API HGTocWrd* HGTocDocFirstWord(const HGTocDoc* doc);
KORCHECK_API HGTocWrd* HGTocDocNextWord(const HGTocWrd* word);
// Frees a document that a check or an extraction returned (after HGSpReleaseAnalyses or HGPtFreeTerms); *doc
// becomes null.
KORCHECK_API int HGTocDocFree(HGTocDoc** doc);

// ---- Spelling check ----

// Opens a checker from the profile (the analyser's dictionaries and "SUB" relative to `dir`, or to "PATH").
// Null, after a message on standard output, when a file is missing or damaged. Free it with HGSpContextDestroy.
KORCHECK_API HGSpContext* HGSpOpen(const HGByte* profile, const HGByte* dir);
KORCHECK_API HGSpContext* HGSpOpenProfile(const HGByte* profile);
// A checker without dictionaries, with the default options.
KORCHECK_API HGSpContext* HGSpContextCreate();
// Frees the checker and closes its files; *ctx becomes null.
KORCHECK_API int HGSpContextDestroy(HGSpContext** ctx);
// Empties the checker as HGSpContextCreate made it; it must still be destroyed.
KORCHECK_API int HGSpClose(HGSpContext* ctx);
// 1 when the checker's dictionaries are open and usable.
KORCHECK_API int HGSpIsReady(const HGSpContext* ctx);

// Checks the first sentence of `text` up to its first error; offsets in the result are `base` plus byte
// positions in the text. With reset 1 the ignored ranges are cleared first. Returns the document, with the
// analyses attached to its atoms: release them with HGSpReleaseAnalyses and free it with HGTocDocFree, normally
// before the next check. Null on failure. The error, if any, is read from HGSpGetResult.
KORCHECK_API HGTocDoc* HGSpCheckText(HGSpContext* ctx, const HGByte* text, int32_t base, int32_t reset);
// The walk over the document's atoms, resuming after the atom of the error now in the result (from the first atom
// when there is none): 1 when it ran, and the result then holds the next error, or none.
KORCHECK_API int HGSpCheckAtoms(HGSpContext* ctx, HGTocDoc* doc);
KORCHECK_API int HGSpReleaseAnalyses(HGTocDoc* doc);
// On the error now in the result, which belongs to `doc`: accept the word for the rest of the context's life;
// record a substitution (EUC-KR) that later checks propose as the only suggestion; or ignore this range.
KORCHECK_API int HGSpAcceptWord(HGSpContext* ctx, HGTocDoc* doc);
KORCHECK_API int HGSpAddSubstitution(HGSpContext* ctx, HGTocDoc* doc, const HGByte* replacementKs);
KORCHECK_API int HGSpIgnoreError(HGSpContext* ctx, HGTocDoc* doc);
// The style rules over the document that HGSpCheckText returned, its analyses still attached: spacing
// consistency, confusable words, object arguments, punctuation and honorific level, each group switched by its
// option (HGSpSetAllStyleOptions switches them all). 1 when the check ran; the first style error stands in the
// result.
KORCHECK_API int HGSpCheckStyle(HGSpContext* ctx, HGTocDoc* doc);

// The result of the last check; it belongs to the checker.
KORCHECK_API HGSpResult* HGSpGetResult(HGSpContext* ctx);
// 1 when the result holds an error (a suggestion, or the error flag without one).
KORCHECK_API int HGSpResultHasError(const HGSpResult* r);
KORCHECK_API int32_t HGSpResultErrorFlag(const HGSpResult* r);  // 1 for null
KORCHECK_API int32_t HGSpResultOffset(const HGSpResult* r);     // the error's start, -1 for none
KORCHECK_API int32_t HGSpResultLength(const HGSpResult* r);     // its length in bytes
KORCHECK_API int32_t HGSpResultCount(const HGSpResult* r);      // the suggestions
// The suggestions in order, null after the last; each stands for the whole error span.
KORCHECK_API HGSpSuggestion* HGSpResultFirst(const HGSpResult* r);
KORCHECK_API HGSpSuggestion* HGSpRecNext(const HGSpSuggestion* s);
KORCHECK_API const HGByte* HGSpRecText(const HGSpSuggestion* s);  // jaso
KORCHECK_API int32_t HGSpRecCode(const HGSpSuggestion* s);        // the message code, 0 for null
// The message code that an error without a suggestion stands for: a word that no analysis accepts.
inline constexpr int32_t kHGSpUnknownWordCode = 99;
// The EUC-KR message of a code (null for an unknown code), and the messages by index 0..33.
KORCHECK_API const HGByte* HGSpMsgText(int32_t code);
KORCHECK_API const HGByte* HGSpMsgTextAt(int index);

// The checker's option words, each with a setter HGSpSet<Name> (ctx, value) -> 1/0 and a getter HGSpGet<Name>
// (ctx) -> value (0 for null). X(word, Name, default, block value). Suggestions are made only while
// WantSuggestions is 1 and NoSuggestions 0; the style groups are the five Style...Group words.
#define HGSP_OPTIONS(X)             \
  X(0, CharCode, 0, 0)              \
  X(1, AuxFlag, 0, 0)               \
  X(2, WantSuggestions, 0, 0)       \
  X(3, NoSuggestions, 0, 0)         \
  X(4, StyleSpacingGroup, 1, 1)     \
  X(5, StyleConfusableGroup, 1, 1)  \
  X(6, StyleObjectGroup, 0, 0)      \
  X(7, StylePunctuationGroup, 0, 0) \
  X(8, StyleHonorificGroup, 0, 0)   \
  X(9, ParticleAfterLatin, 1, 1)    \
  X(10, SpareOption10, 1, 1)        \
  X(11, SpaceCompounds, 0, 0)       \
  X(12, AuxSpacing, 0, 0)           \
  X(13, NeighbourChecks, 1, 1)      \
  X(14, NeighbourSubOption, 1, 1)   \
  X(15, RefinedAdmin, 0, 0)         \
  X(16, RefinedEveryday, 0, 0)      \
  X(17, RefinedJapanese, 0, 0)      \
  X(18, NoUserDic, 0, 0)            \
  X(19, NoNounEnding, 0, 0)         \
  X(20, FusedNounEnding, 1, 1)      \
  X(21, PrefixSimple, 0, 0)         \
  X(22, AffixAfterCompound, 1, 1)   \
  X(23, StrictSplit, 0, 0)          \
  X(24, SplitNounEnding, 1, 1)      \
  X(25, SplitCompound, 1, 1)        \
  X(26, SplitNoPrefix, 0, 0)        \
  X(27, NoEditCandidates, 0, 0)     \
  X(28, EditNounEnding, 1, 1)       \
  X(29, EditCompound, 1, 1)         \
  X(30, EditNoPrefix, 0, 0)         \
  X(31, ConfusableSub1, 1, 1)       \
  X(32, ConfusableSub2, 1, 1)       \
  X(33, ConfusableSub3, 1, 1)       \
  X(34, ConfusableSub4, 1, 1)       \
  X(35, ObjectExtraRule, 0, 0)      \
  X(36, ObjectMissingRule, 0, 0)    \
  X(37, PeriodRule, 0, 0)           \
  X(38, QuestionRule, 0, 0)         \
  X(39, ExclamationRule, 0, 0)      \
  X(40, EllipsisRule, 0, 0)         \
  X(41, PunctuationSpare, 0, 0)     \
  X(42, BracketRule, 0, 0)          \
  X(43, CompoundConsistency, 1, 1)  \
  X(44, AuxConsistency, 1, 1)       \
  X(45, ConsistencySpare, 1, 1)

#define HGSP_OPTION_ACCESSORS(k, Name, def, block)                 \
  KORCHECK_API int HGSpSet##Name(HGSpContext* ctx, int32_t value); \
  KORCHECK_API int32_t HGSpGet##Name(const HGSpContext* ctx);
HGSP_OPTIONS(HGSP_OPTION_ACCESSORS)
#undef HGSP_OPTION_ACCESSORS

// Every option to its default; the style words to their defaults; every style word to `value`.
KORCHECK_API int HGSpSetDefaultOptions(HGSpContext* ctx);
KORCHECK_API int HGSpSetDefaultStyleOptions(HGSpContext* ctx);
KORCHECK_API int HGSpSetAllStyleOptions(HGSpContext* ctx, int32_t value);

// ---- Index terms ----

// Opens an extractor from a profile whose "PATH" (ending in '/') holds "FREE", "BND" and the optional stop-word
// lists "PRESTOP" and "POSTSTOP". Null when a file is missing or damaged, after a message on standard output.
// Free it with HGPtContextDestroy.
KORCHECK_API HGPtContext* HGPtOpen(const HGByte* profile);
KORCHECK_API int HGPtContextDestroy(HGPtContext** ctx);
KORCHECK_API int HGPtIsReady(const HGPtContext* ctx);
// A filter that lets every term through (HGGmfFree).
KORCHECK_API HGGmfOptions* HGGmfCreate();
KORCHECK_API int HGGmfFree(HGGmfOptions** filter);

// Extracts the index terms of the EUC-KR text (`base`: the offset of its first byte in the caller's
// coordinates). Returns the document, whose atoms and words carry the term lists; read them with HGPtAtomTerms
// and HGPtWordTerms, then call HGPtFreeTerms and HGTocDocFree. Null on failure.
KORCHECK_API HGTocDoc* HGPtExtract(HGPtContext* ctx, const HGByte* text, const HGGmfOptions* filter, int32_t base);
// The terms of one atom, and those of a word beyond its atoms' (a run of Hangul and Hanja); null for none. They
// belong to the document until HGPtFreeTerms.
KORCHECK_API HGPtTermList* HGPtAtomTerms(const HGTocAtm* atom);
KORCHECK_API HGPtTermList* HGPtWordTerms(const HGTocWrd* word);
KORCHECK_API int HGPtFreeTerms(HGTocDoc* doc);
// The terms of a list: the first (index 0), then each next; null after the last.
KORCHECK_API HGPtTerm* HGPtTermListAt(const HGPtTermList* list, int index);
KORCHECK_API HGPtTerm* HGPtTermNext(const HGPtTerm* term);
KORCHECK_API const HGByte* HGPtTermText(const HGPtTerm* term);  // jaso
KORCHECK_API int32_t HGPtTermPosition(const HGPtTerm* term);    // byte offset in the caller's coordinates
KORCHECK_API int32_t HGPtTermLength(const HGPtTerm* term);      // bytes
KORCHECK_API HGPtTermInfo* HGPtTermInfoOf(HGPtTerm* term);
// Writes the EUC-KR name of the term's kind into `out` (64 bytes); 1 when it wrote one.
KORCHECK_API int HGPtKindName(const HGPtTermInfo* info, HGByte* out);

// ---- Find and replace by base form ----

// Opens a search from a profile as HGPtOpen does. Free it with HGPhContextDestroy.
KORCHECK_API HGPhContext* HGPhOpen(const HGByte* profile);
KORCHECK_API int HGPhContextDestroy(HGPhContext** ctx);
// Prepares the EUC-KR find word: 1 when exactly one base form was chosen for it, else 0 with a status.
KORCHECK_API int HGPhPrepareFindWord(const HGByte* findWord, HGPhContext* ctx);
// The searches over an EUC-KR text, which is never changed: a hit is reported by HGPhPosition and HGPhLength
// (bytes in the text), a replacement by HGPhReplacement (jaso, the hit's honorific form). The caller splices it
// in and calls again with the text after the hit. 1 for a hit, 0 for none or a failure (see HGPhStatus).
// HGPhFind and HGPhFindReplace prepare the find word first; the Next forms use the prepared one.
KORCHECK_API int HGPhFind(const HGByte* text, const HGByte* findWord, HGPhContext* ctx);
KORCHECK_API int HGPhFindNext(const HGByte* text, HGPhContext* ctx);
KORCHECK_API int HGPhFindNextWord(const HGByte* text, HGPhContext* ctx);
KORCHECK_API int HGPhFindReplace(const HGByte* text, const HGByte* findWord, HGPhContext* ctx);
KORCHECK_API int HGPhReplaceNext(const HGByte* text, HGPhContext* ctx);
KORCHECK_API const HGByte* HGPhReplacement(const HGPhContext* ctx);
KORCHECK_API int32_t HGPhStatus(const HGPhContext* ctx);
KORCHECK_API int32_t HGPhPosition(const HGPhContext* ctx);
KORCHECK_API int32_t HGPhLength(const HGPhContext* ctx);
// The EUC-KR text of a status, or null for an unknown one.
KORCHECK_API const HGByte* HGPhMsgText(int32_t code);
