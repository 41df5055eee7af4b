// Analysis results: the output of the analyser and its working state.
//
// A result list holds the analysed word and every analysis that the grammar accepted, numbered 1..count in the
// order of acceptance. A result is a stem list followed by a suffix list; each list is a chain of nodes, and each
// node holds one morpheme record.
//
// Ownership. A result list owns its word and its results, a result owns the nodes of both lists, and a node owns
// its record unless the record is borrowed. A record in a finished result (anything a caller receives) is either
// a dictionary's own record, shared, or an owned deep copy (HGMrecCloneFull) of one: made-up records and records
// written with HGMaNodeSetRec are copied, a dictionary record that the grammar placed in a slot is shared by
// every result and every copy (HGMaNodeClone) made from it. Either way the sorted-list links lead into the
// dictionary that supplied the record: that is how its homographs are found again. Results are read, never
// written into (HGMaNodeSetRec replaces a node's record), and are freed before the analyser whose dictionaries
// supplied them is closed. In the analyser's working results a slot may also borrow a made-up record of the
// running call; the acceptance copies that one.
//
// Conventions: 1 or a pointer for success, 0 or null for failure; a null list or record where one is required is
// a failure. Indexes named i are 0-based, numbers named n 1-based. Free functions take the owner's address and
// clear it. Strings are jaso strings; functions that return a new string leave it to the caller (HGMemFree).
#pragma once

#include <cstdint>

#include "base/support/api.h"
#include "base/support/types.h"
#include "dic/morph_record.h"

struct HGMaContext;

// ---- Path flags ----
// The grammar sets them on the stem list or the suffix list of the working result; they travel into every
// result accepted afterwards until the list is emptied. The spelling checker turns each into a proposal.
inline constexpr uint32_t kPathEndingWantsNeu = 1;      // an ending that needs 느 before it was let through
inline constexpr uint32_t kPathPrefinalWantsEo = 2;     // a pre-final ending that needs ㅓ was let through
inline constexpr uint32_t kPathFlagSpare4 = 4;          // accepted by the flag operations, never set
inline constexpr uint32_t kPathFlagSpare8 = 8;          // accepted by the flag operations, never set
inline constexpr uint32_t kPathAffixWrongInitial = 16;  // a 율/률-type affix in the form that does not fit

// ---- Records ----

struct HGMaNode {
  HGMorphRec* record;  // null in an empty node
  HGMaNode* prev;      // neighbours in the same list; not owned
  HGMaNode* next;
  uint32_t borrowed;  // 1: the record belongs to someone else and is not freed with the node
};

struct HGMaNodeList {
  int32_t count;
  uint32_t flags;  // path flags
  HGMaNode* head;
  HGMaNode* tail;
};

struct HGMaResult {
  uint32_t guessed;  // 1 when the stem is a made-up word
  int32_t number;    // 1..count in the list that holds it; 0 while it stands alone
  HGMaNodeList stems;
  HGMaNodeList suffixes;  // slot 0 first
  HGMaResult* prev;       // neighbours in the result list; not owned
  HGMaResult* next;
};

struct HGMaResultList {
  HGByte* word;  // owned copy of the analysed word, or null
  int32_t count;
  HGMaResult* head;
  HGMaResult* tail;
  // 1 while a question asks only whether there is an analysis: an acceptance is counted and nothing is
  // copied, and the search ends at the first.
  uint32_t countOnly;
  // 1 once an accepted result could not be copied: the list is short, and the analysis that fills it fails.
  uint32_t failed;
};

// ---- Nodes ----
HGMaNode* HGMaNodeCreate();
int HGMaNodeInit(HGMaNode* node);  // record null, links cleared
int HGMaNodeClearLinks(HGMaNode* node);
int HGMaNodeFree(HGMaNode** node);  // frees an owned record, then the node
int HGMaNodeReset(HGMaNode* node);  // frees an owned record, then init
// A new node holding a deep copy of the record.
HGMaNode* HGMaNodeFromRec(const HGMorphRec* rec);
// A new node with the node's record: shared when the node borrows a dictionary's record, else a deep copy (an
// empty node for an empty one).
HGMaNode* HGMaNodeClone(const HGMaNode* node);
// Stores a deep copy of `rec` and then releases the old record, so `rec` may be the node's own record. A null
// record leaves the node empty and succeeds. On failure the node keeps its old record.
int HGMaNodeSetRec(HGMaNode* node, const HGMorphRec* rec);
// Lets the node point at `rec` without copying it (the analyser's working results); the old record is released.
int HGMaNodeBorrowRec(HGMaNode* node, HGMorphRec* rec);
inline HGMorphRec* HGMaNodeRec(const HGMaNode* node) {
  return node ? node->record : nullptr;
}
inline HGMaNode* HGMaNodePrev(const HGMaNode* node) {
  return node ? node->prev : nullptr;
}
inline HGMaNode* HGMaNodeNext(const HGMaNode* node) {
  return node ? node->next : nullptr;
}

// ---- Node lists ----
HGMaNodeList* HGMaNodeListCreate();
int HGMaNodeListInit(HGMaNodeList* list);  // all four fields zero
int HGMaNodeListFree(HGMaNodeList** list);
// Frees every node and zeroes all four fields, the flags included.
int HGMaNodeListClear(HGMaNodeList* list);
// Frees every node and zeroes count, head and tail; the flags stay.
int HGMaNodeListFreeNodes(HGMaNodeList* list);
// Appends the node, taking ownership. Fails when count and head disagree.
int HGMaNodeListPush(HGMaNodeList* list, HGMaNode* node);
// Appends a node holding a deep copy of the record.
int HGMaNodeListAppend(HGMaNodeList* list, const HGMorphRec* rec);
// Appends a node that borrows the record (see the ownership note above).
int HGMaNodeListAppendBorrowed(HGMaNodeList* list, HGMorphRec* rec);
// Sets dst's flags to src's, then appends a clone of every node of src behind what dst holds.
int HGMaNodeListCopy(HGMaNodeList* dst, const HGMaNodeList* src);
// The record of node i, or null out of range.
HGMorphRec* HGMaNodeListRecAt(const HGMaNodeList* list, int i);
HGMaNode* HGMaNodeListAt(const HGMaNodeList* list, int i);
// Writes a deep copy of `rec` into node i (HGMaNodeSetRec); fails out of range, changing nothing.
int HGMaNodeListSetAt(HGMaNodeList* list, const HGMorphRec* rec, int i);
// Lets node i borrow `rec`; this is how the grammar writes a reading into a slot.
int HGMaNodeListBorrowAt(HGMaNodeList* list, HGMorphRec* rec, int i);
// 1-based position of that very node, 0 when absent.
int HGMaNodeListIndexOf(const HGMaNodeList* list, const HGMaNode* node);
// Takes the node out without freeing it (fails when absent); Remove also frees it.
int HGMaNodeListUnlink(HGMaNodeList* list, HGMaNode* node);
int HGMaNodeListRemove(HGMaNodeList* list, HGMaNode** node);
// The first node whose record string equals `text`; the search ends with null at a node without a string.
HGMaNode* HGMaNodeListFindString(const HGMaNodeList* list, const HGByte* text);
// Empties the list, then fills it with deep copies of all homographs of `rec`, first to last in dictionary order.
int HGMaNodeListGather(HGMaNodeList* list, const HGMorphRec* rec);
// Flag 0 does nothing; flags 1, 2, 4, 8, 16 are set when on is 1 and cleared otherwise; any other flag fails.
int HGMaNodeListSetFlag(HGMaNodeList* list, uint32_t flag, int on);
// 1 when flag is one of 1, 2, 4, 8, 16 and set (0 for a null list).
int HGMaNodeListTestFlag(const HGMaNodeList* list, uint32_t flag);
inline int32_t HGMaNodeListCount(const HGMaNodeList* list) {
  return list ? list->count : 0;
}
inline int HGMaNodeListSetCount(HGMaNodeList* list, int32_t count) {
  return list ? (list->count = count, 1) : 0;
}
inline uint32_t HGMaNodeListFlags(const HGMaNodeList* list) {
  return list ? list->flags : 0;
}
inline int HGMaNodeListClearFlags(HGMaNodeList* list) {
  return list ? (list->flags = 0, 1) : 0;
}
inline HGMaNode* HGMaNodeListHead(const HGMaNodeList* list) {
  return list ? list->head : nullptr;
}
inline HGMaNode* HGMaNodeListTail(const HGMaNodeList* list) {
  return list ? list->tail : nullptr;
}
// New string: the record strings of all nodes, then `tail` when not null; null for an empty list.
HGByte* HGMaNodeListString(const HGMaNodeList* list, const HGByte* tail);
// New string: the record strings from node `first` through node `last`, then `tail`.
HGByte* HGMaNodeListRangeString(const HGMaNodeList* list, const HGMaNode* first, const HGMaNode* last,
                                const HGByte* tail);
// Empties the list and puts into it one made-up noun for the jaso text (final-sound class computed, id -1); with
// withContentFlags 1 it also takes 하다, 되다 and 스럽다. An empty text fails after the list was emptied.
int HGMaNodeListSetUnknown(HGMaNodeList* list, const HGByte* text, int withContentFlags);
int HGMaNodeListSetUnknownKs(HGMaNodeList* list, const HGByte* ksText, int withContentFlags);
HGMaNodeList* HGMaNodeListFromNode(const HGMaNode* node);
int HGMaNodeListHasNonStandard(const HGMaNodeList* list);
int HGMaNodeListRefinedMarks(const HGMaNodeList* list, int* admin, int* everyday, int* japaneseStyle);
int HGMaNodeListInfoCode(const HGMaNodeList* list, uint32_t* code);
int HGMaNodeListHasMarked(const HGMaNodeList* list);
int HGMaNodeListCountPos(const HGMaNodeList* list, int pos);
// Node by node HGStrCmp of the strings; a list that ends first sorts first; 0 for equal lists.
int HGMaNodeListCompare(const HGMaNodeList* a, const HGMaNodeList* b);
int HGMaNodeListSyllableCount(const HGMaNodeList* list);
int HGMaNodeListKsLength(const HGMaNodeList* list);
// A new list in which every compound noun is replaced by its parts (the first noun of each part's string, or a
// copy of the compound spelled as the part); null when a compound has a part count of 1 or anything fails.
HGMaNodeList* HGMaNodeListExpandCompounds(HGMaContext* ctx, const HGMaNodeList* list);

// ---- Homograph runs without copying ----
// The readings of a record: the run of records with the same string in its dictionary, first to last. A record
// without neighbours is its own only reading. Walk it with HGMrecNext from `first`, `count` records.
struct HGMaReadings {
  HGMorphRec* first;
  int count;
};
HGMaReadings HGMaReadingsOf(HGMorphRec* rec);

// ---- Results ----
HGMaResult* HGMaResultCreate();
int HGMaResultInit(HGMaResult* result);  // guessed and number 0, lists empty, links cleared
int HGMaResultClearLinks(HGMaResult* result);
int HGMaResultFree(HGMaResult** result);
int HGMaResultReset(HGMaResult* result);  // clears both lists, then init
// A new result with the guessed flag, the number and deep copies of both lists (flags included); links cleared.
HGMaResult* HGMaResultClone(const HGMaResult* result);
// A new result whose stem list is a copy of `stems` (flags too) and whose suffix list is empty.
HGMaResult* HGMaResultFromStems(const HGMaNodeList* stems);
// New string: the stems, then the suffixes; null without stems.
HGByte* HGMaResultString(const HGMaResult* result);
int HGMaResultHasNonStandard(const HGMaResult* result);
HGMaNodeList* HGMaResultMarkedList(HGMaResult* result);
int HGMaResultInfoCodes(const HGMaResult* result, uint32_t* stemCode, uint32_t* suffixCode);
inline uint32_t HGMaResultGuessed(const HGMaResult* result) {
  return result ? result->guessed : 0;
}
inline int HGMaResultSetGuessed(HGMaResult* result, uint32_t guessed) {
  return result ? (result->guessed = guessed, 1) : 0;
}
inline int32_t HGMaResultNumber(const HGMaResult* result) {
  return result ? result->number : 0;
}
inline HGMaNodeList* HGMaResultStems(HGMaResult* result) {
  return result ? &result->stems : nullptr;
}
inline HGMaNodeList* HGMaResultSuffixes(HGMaResult* result) {
  return result ? &result->suffixes : nullptr;
}
inline HGMaResult* HGMaResultPrev(const HGMaResult* result) {
  return result ? result->prev : nullptr;
}
inline HGMaResult* HGMaResultNext(const HGMaResult* result) {
  return result ? result->next : nullptr;
}

// ---- Result lists ----
HGMaResultList* HGMaResultListCreate();
int HGMaResultListInit(HGMaResultList* list);
// A new list holding a copy of the word; null for a null or empty word.
HGMaResultList* HGMaResultListCreateFor(const HGByte* word);
// Stores a copy of `word` and then frees the old one (so `word` may be the list's own); null clears it.
int HGMaResultListSetWord(HGMaResultList* list, const HGByte* word);
HG_API int HGMaResultListFree(HGMaResultList** list);
int HGMaResultListFreeResults(HGMaResultList* list);  // keeps the word
int HGMaResultListReset(HGMaResultList* list);
// Appends the result, taking ownership, and numbers it.
int HGMaResultListAppend(HGMaResultList* list, HGMaResult* result);
// Appends a deep copy of the working result. No duplicate check, no limit. When the copy fails it sets the list's
// failed mark and returns 0.
int HGMaResultListAccept(HGMaResultList* list, const HGMaResult* work);
HGMaResult* HGMaResultListGet(const HGMaResultList* list, int n);        // by number
HG_API HGMaResult* HGMaResultListAt(const HGMaResultList* list, int i);  // by 0-based position
int HGMaResultListIndexOf(const HGMaResultList* list, const HGMaResult* result);
int HGMaResultListRenumber(HGMaResultList* list);
int HGMaResultListUnlink(HGMaResultList* list, HGMaResult* result);
int HGMaResultListRemove(HGMaResultList* list, HGMaResult** result);
int HGMaResultListCopy(HGMaResultList* dst, const HGMaResultList* src);
HGMaResultList* HGMaResultListClone(const HGMaResultList* list);
HGMaResultList* HGMaResultListFromResult(const HGMaResult* result);
int HGMaResultListInfoCodes(const HGMaResultList* list, uint32_t* stemCode, uint32_t* suffixCode);
HGMaResult* HGMaResultListFirstMarked(const HGMaResultList* list);
// Filters: remove every result whose last suffix is an ending / particle / either with a mark, or a particle
// with the write-apart flag. Results without suffixes stay.
int HGMaResultListDropMarkedEndings(HGMaResultList* list);
int HGMaResultListDropMarkedParticles(HGMaResultList* list);
int HGMaResultListDropMarkedFunctionals(HGMaResultList* list);
int HGMaResultListDropFlaggedParticles(HGMaResultList* list);
int HGMaResultListHasHonorStem(const HGMaResultList* list, int* flag);
inline const HGByte* HGMaResultListWord(const HGMaResultList* list) {
  return list ? list->word : nullptr;
}
inline int32_t HGMaResultListCount(const HGMaResultList* list) {
  return list ? list->count : 0;
}
inline int HGMaResultListSetCount(HGMaResultList* list, int32_t count) {
  return list ? (list->count = count, 1) : 0;
}
inline HGMaResult* HGMaResultListHead(const HGMaResultList* list) {
  return list ? list->head : nullptr;
}
inline HGMaResult* HGMaResultListTail(const HGMaResultList* list) {
  return list ? list->tail : nullptr;
}
