// The check result and the checker's small lists.
//
// A check reports in an HGSpResult: whether the text holds an error, where it lies (an absolute byte offset and
// a byte length) and the ordered suggestions, each a jaso text with a message code and help items. Appending
// drops a text the result already holds; the first suggestion of a text keeps its code. There is no ranking
// and no limit. The same list discipline (spell/list.h) serves the help items and the substitution candidates
// of the word checks; the ignored ranges (spell/ignore_list.h) use it too.
//
// Conventions: 1 for success, 0 for failure; a null argument is a failure unless said otherwise. Free functions
// take the owner's address and clear it. Everything returned as new belongs to the caller.
#pragma once

#include <cstdint>

#include "analysis/result.h"
#include "base/support/types.h"
#include "base/token/token.h"
#include "dic/substitution.h"
#include "spell/api.h"
#include "spell/list.h"
#include "spell/messages.h"

// ---- Records ----

struct HGSpSuggestion {
  HGByte* text;                     // owned jaso string, or null
  HGSpListHead<HGSbRuleNode> help;  // help items, owned
  int32_t code;                     // message code
  HGSpSuggestion* prev;
  HGSpSuggestion* next;
  int32_t spare;  // always 0
};

struct HGSpResult {
  HGSpListHead<HGSpSuggestion> list;
  int32_t errorFlag;     // 1: the text holds an error, also without a suggestion
  int32_t source;        // 1 the checks, 2 a user substitution
  int32_t start;         // absolute byte offset of the error, -1 none
  int32_t length;        // bytes
  int32_t styleFlag;     // 1 while the result belongs to a style check
  HGTocAtm* firstAtom;   // first atom of the error span
  HGTocAtm* resumeAtom;  // a walk resumes after it
};

struct HGSpSubstCandidate {
  HGMaResult* analysis;  // owned, or null
  HGSpListHead<HGSbRuleNode> help;
  HGSpSubstCandidate* prev;
  HGSpSubstCandidate* next;
};
using HGSpSubstList = HGSpListHead<HGSpSubstCandidate>;

// ---- Result ----
HGSpResult* HGSpResultCreate();
int HGSpResultInit(HGSpResult* r);
int HGSpResultInitHead(HGSpResult* r);   // words 0-7
int HGSpResultInitAtoms(HGSpResult* r);  // first and resume atom
int HGSpResultFree(HGSpResult** r);
// Frees the suggestions and zeroes count, first and last only.
int HGSpResultClearList(HGSpResult* r);
// Clears the list, then every field to its initial value.
int HGSpResultReset(HGSpResult* r);
// Clears the list, then every field but the two atoms.
int HGSpResultResetKeepAtoms(HGSpResult* r);

HGSP_API int32_t HGSpResultCount(const HGSpResult* r);          // 0 for null
HGSP_API HGSpSuggestion* HGSpResultFirst(const HGSpResult* r);  // null for null
HGSpSuggestion* HGSpResultLast(const HGSpResult* r);
HGSP_API int32_t HGSpResultErrorFlag(const HGSpResult* r);  // 1 for null
int32_t HGSpResultSource(const HGSpResult* r);              // 1 for null
HGSP_API int32_t HGSpResultOffset(const HGSpResult* r);     // -1 for null
HGSP_API int32_t HGSpResultLength(const HGSpResult* r);     // 0 for null
int32_t HGSpResultStyleFlag(const HGSpResult* r);
HGSpSuggestion* HGSpResultAt(const HGSpResult* r, int i);  // 0-based; null outside 0..count-1
// 1 when the result holds a suggestion or its error flag is 1.
HGSP_API int HGSpResultHasError(const HGSpResult* r);

// Appends *s unless a suggestion of the same text is there (then *duplicate := 1 and *s stays the caller's).
// The first help item may change the code (categories 101-200: spacing, 201-300: archaic). On success the
// result owns the suggestion, *s is cleared and the error flag is 1.
int HGSpResultAppend(HGSpResult* r, HGSpSuggestion** s, int* duplicate);
int HGSpResultPosition(const HGSpResult* r, const HGSpSuggestion* s);
int HGSpResultUnlink(HGSpResult* r, HGSpSuggestion* s);
int HGSpResultRemove(HGSpResult* r, HGSpSuggestion** s);
// Copies of every suggestion of `other` / of one suggestion; a duplicate text is dropped and counts as success.
int HGSpResultAppendAll(HGSpResult* r, const HGSpResult* other);
int HGSpResultAppendCopy(HGSpResult* r, const HGSpSuggestion* s);
HGSpSuggestion* HGSpResultFindText(const HGSpResult* r, const HGByte* jaso);
HGSpSuggestion* HGSpResultFindKsText(const HGSpResult* r, const HGByte* ks);
// Builds a suggestion of the text (or of the analysed word) with the code and appends it; a duplicate counts as
// success.
int HGSpResultAppendText(HGSpResult* r, const HGByte* jaso, int32_t code);
int HGSpResultAppendKsText(HGSpResult* r, const HGByte* ks, int32_t code);
int HGSpResultAppendAnalysis(HGSpResult* r, const HGMaResult* analysis, int32_t code);
// The same with one help item of the given kind (0..5, else 0) and number.
int HGSpResultAppendHelp(HGSpResult* r, const HGByte* jaso, int32_t code, int32_t helpKind, int32_t helpNumber);
int HGSpResultAppendHelpKs(HGSpResult* r, const HGByte* ks, int32_t code, int32_t helpKind, int32_t helpNumber);
// Resets the result; a non-empty text becomes its only suggestion (code 0). An empty text gives 0.
int HGSpResultSetText(HGSpResult* r, const HGByte* jaso);
int HGSpResultSetKsText(HGSpResult* r, const HGByte* ks);
HGSpResult* HGSpResultFromRec(const HGSpSuggestion* s);
// Leaves `s` as the only suggestion (see the header of the operation's users).
int HGSpResultKeepOnly(HGSpResult* r, const HGSpSuggestion* s);

// ---- Suggestions ----
HGSpSuggestion* HGSpRecCreate();
int HGSpRecInit(HGSpSuggestion* s);
int HGSpRecClearLinks(HGSpSuggestion* s);
int HGSpRecFree(HGSpSuggestion** s);
int HGSpRecReset(HGSpSuggestion* s);
HGSpSuggestion* HGSpRecFromText(const HGByte* jaso);  // null for a null or empty text
HGSpSuggestion* HGSpRecFromKsText(const HGByte* ks);
HGSpSuggestion* HGSpRecFromAnalysis(const HGMaResult* analysis);
HGSpSuggestion* HGSpRecCopy(const HGSpSuggestion* s);
int HGSpRecSetText(HGSpSuggestion* s, const HGByte* jaso);
HGSP_API const HGByte* HGSpRecText(const HGSpSuggestion* s);
HGSP_API HGSpSuggestion* HGSpRecNext(const HGSpSuggestion* s);
HGSP_API int32_t HGSpRecCode(const HGSpSuggestion* s);  // 0 for null

// Help items of a suggestion.
int HGSpRecInitHelp(HGSpSuggestion* s);
int HGSpRecFreeHelp(HGSpSuggestion* s);
int HGSpRecAddHelp(HGSpSuggestion* s, HGSbRuleNode* node);  // takes the node
int HGSpRecHelpPosition(const HGSpSuggestion* s, const HGSbRuleNode* node);
int HGSpRecUnlinkHelp(HGSpSuggestion* s, HGSbRuleNode* node);
int HGSpRecRemoveHelp(HGSpSuggestion* s, HGSbRuleNode** node);
int HGSpRecCopyHelpFromRec(HGSpSuggestion* s, const HGSpSuggestion* other);
int HGSpRecAddHelpNodeCopy(HGSpSuggestion* s, const HGSbRuleNode* node);
int HGSpRecAddHelpCopy(HGSpSuggestion* s, const HGSbRule* rule);
int HGSpRecCopyHelp(HGSpSuggestion* s, const HGSpSubstCandidate* c);

// ---- Substitution candidates ----
HGSpSubstCandidate* HGSpSubstCandCreate();
int HGSpSubstCandInit(HGSpSubstCandidate* c);
int HGSpSubstCandClearLinks(HGSpSubstCandidate* c);
int HGSpSubstCandFree(HGSpSubstCandidate** c);
int HGSpSubstCandReset(HGSpSubstCandidate* c);
HGSpSubstCandidate* HGSpSubstCandFromRule(const HGSbRule* rule);
HGSpSubstCandidate* HGSpSubstCandCopy(const HGSpSubstCandidate* c);
int HGSpSubstCandSetAnalysis(HGSpSubstCandidate* c, const HGMaResult* analysis);
int HGSpSubstCandTakeAnalysis(HGSpSubstCandidate* c, HGMaResult** analysis);
int HGSpSubstCandInitHelp(HGSpSubstCandidate* c);
int HGSpSubstCandFreeHelp(HGSpSubstCandidate* c);
int HGSpSubstCandAddHelp(HGSpSubstCandidate* c, HGSbRuleNode* node);
int HGSpSubstCandHelpPosition(const HGSpSubstCandidate* c, const HGSbRuleNode* node);
int HGSpSubstCandUnlinkHelp(HGSpSubstCandidate* c, HGSbRuleNode* node);
int HGSpSubstCandRemoveHelp(HGSpSubstCandidate* c, HGSbRuleNode** node);
int HGSpSubstCandCopyHelp(HGSpSubstCandidate* c, const HGSpSubstCandidate* other);
int HGSpSubstCandAddHelpCopy(HGSpSubstCandidate* c, const HGSbRuleNode* node);
int HGSpSubstCandAddHelpRule(HGSpSubstCandidate* c, const HGSbRule* rule);

HGSpSubstList* HGSpSubstListCreate();
int HGSpSubstListInit(HGSpSubstList* list);
int HGSpSubstListFree(HGSpSubstList** list);
int HGSpSubstListFreeItems(HGSpSubstList* list);
int HGSpSubstListClear(HGSpSubstList* list);
int HGSpSubstListAppend(HGSpSubstList* list, HGSpSubstCandidate* c);
int HGSpSubstListPosition(const HGSpSubstList* list, const HGSpSubstCandidate* c);
int HGSpSubstListUnlink(HGSpSubstList* list, HGSpSubstCandidate* c);
int HGSpSubstListRemove(HGSpSubstList* list, HGSpSubstCandidate** c);
int HGSpSubstListAppendAll(HGSpSubstList* list, const HGSpSubstList* other);
int HGSpSubstListAppendCopy(HGSpSubstList* list, const HGSpSubstCandidate* c);
HGSpSubstList* HGSpSubstListFromCand(const HGSpSubstCandidate* c);
HGSpSubstList* HGSpSubstListCopy(const HGSpSubstList* list);
