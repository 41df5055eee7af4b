// Index terms: a jaso text with a record of what kind of word it is and how it was obtained, and the lists that
// hold the terms of one word together with the word's analyses.
//
// Conventions: 1 or a pointer for success, 0 or null for failure; null arguments fail. Free operations take
// the address of the pointer, free what it points to and clear it (1 for a pointer that is already null).
// A list owns its terms and its analyses; terms are linked in the order they were added.
#pragma once

#include <cstdint>

#include "analysis/result.h"
#include "base/support/api.h"
#include "base/support/types.h"

struct HGPtContext;

// Term types and subtypes.
inline constexpr int kPtTypeInvalid = 0;
inline constexpr int kPtTypeAnalysed = 1;    // from a dictionary analysis
inline constexpr int kPtTypeInferred = 2;    // guessed, another script, a Hanja reading
inline constexpr int kPtSingleWord = 1;      // type 1
inline constexpr int kPtCompoundUnit = 2;    // type 1
inline constexpr int kPtCompoundWord = 3;    // type 1
inline constexpr int kPtCompoundJoined = 4;  // type 1
inline constexpr int kPtInferredWord = 1;    // type 2
inline constexpr int kPtInferredSplit = 2;   // type 2

struct HGPtTermInfo {
  uint8_t pos;      // part-of-speech code of the morpheme class table
  uint8_t subcode;  // irregular class (7, 8), existential subclass (11), suffix type (17), auxiliary type (10)
  uint8_t reserved1, reserved2;
  uint8_t type;
  uint8_t subtype;
  uint8_t reserved3, reserved4;
  int32_t reserved5, reserved6;
  int32_t position;  // in the caller's text; -1 when unset
  int32_t length;
  int32_t reserved7;
};

struct HGPtTerm {
  HGPtTermInfo info;
  HGByte* text;      // owned jaso text
  int32_t analysis;  // number of the analysis it came from; 0 for none
  HGPtTerm* prev;
  HGPtTerm* next;
  void* reserved;
};

struct HGPtTermList {
  HGMaResultList* analysis;  // owned
  int32_t count;
  HGPtTerm* first;
  HGPtTerm* last;
};

// ---- Info ----
HGPtTermInfo* HGPtTermInfoCreate();
int HGPtTermInfoInit(HGPtTermInfo* info);
int HGPtTermInfoReset(HGPtTermInfo* info);
int HGPtTermInfoFree(HGPtTermInfo** info);
HGPtTermInfo* HGPtTermInfoClone(const HGPtTermInfo* info);
int HGPtTermInfoSetPos(HGPtTermInfo* info, int pos);
int HGPtTermInfoGetPos(const HGPtTermInfo* info);
int HGPtTermInfoSetSubcode(HGPtTermInfo* info, int subcode);
int HGPtTermInfoGetSubcode(const HGPtTermInfo* info);
// Only 0, 1 and 2.
int HGPtTermInfoSetType(HGPtTermInfo* info, int type);
int HGPtTermInfoGetType(const HGPtTermInfo* info);
// Only a subtype that fits the type (0; 0 to 4; 0 to 2).
int HGPtTermInfoSetSubtype(HGPtTermInfo* info, int subtype);
int HGPtTermInfoGetSubtype(const HGPtTermInfo* info);
int HGPtTermInfoSetPosition(HGPtTermInfo* info, int32_t position);
int32_t HGPtTermInfoGetPosition(const HGPtTermInfo* info);  // -1 for null
int HGPtTermInfoSetLength(HGPtTermInfo* info, int32_t length);
int32_t HGPtTermInfoGetLength(const HGPtTermInfo* info);
// The reserved fields: k 1 to 4 are the bytes, 5 to 7 the words.
int HGPtTermInfoSetReserved(HGPtTermInfo* info, int k, int32_t value);
int32_t HGPtTermInfoGetReserved(const HGPtTermInfo* info, int k);
int HGPtTermInfoIsCompound(const HGPtTermInfo* info);
int HGPtTermInfoIsInferredWord(const HGPtTermInfo* info);
// The display name of the type and subtype ("분석어-복합-단어") in EUC-KR; 0 with out empty for an unknown kind.
HG_API int HGPtKindName(const HGPtTermInfo* info, HGByte* out);

// ---- Terms ----
HGPtTerm* HGPtTermCreate();
int HGPtTermInit(HGPtTerm* term);
int HGPtTermReset(HGPtTerm* term);
int HGPtTermClearLinks(HGPtTerm* term);
int HGPtTermFree(HGPtTerm** term);
// The record strings of the nodes a..b of `list`, then `tail`; the info is left initialised.
HGPtTerm* HGPtTermFromAnalysis(const HGPtContext* ctx, const HGMaNodeList* list, const HGMaNode* a, const HGMaNode* b,
                               const HGByte* tail);
HGPtTerm* HGPtTermFromJaso(const HGByte* text);
HGPtTerm* HGPtTermFromJasoAt(const HGByte* text, int32_t position, int32_t length);
HGPtTerm* HGPtTermFromString(const HGByte* ks);
HGPtTerm* HGPtTermCopy(const HGPtTerm* term);
HGPtTerm* HGPtTermCopyLinked(const HGPtTerm* term);
int HGPtTermSetText(HGPtTerm* term, const HGByte* text);
int HGPtTermGetText(const HGPtTerm* term, HGByte** out);
HG_API HGPtTermInfo* HGPtTermInfoOf(HGPtTerm* term);
HG_API const HGByte* HGPtTermText(const HGPtTerm* term);
int32_t HGPtTermAnalysisNumber(const HGPtTerm* term);
HGPtTerm* HGPtTermPrev(const HGPtTerm* term);
HG_API HGPtTerm* HGPtTermNext(const HGPtTerm* term);
void* HGPtTermReserved(const HGPtTerm* term);
HG_API int32_t HGPtTermPosition(const HGPtTerm* term);
HG_API int32_t HGPtTermLength(const HGPtTerm* term);

// ---- Lists ----
HGPtTermList* HGPtTermListCreate();
int HGPtTermListInit(HGPtTermList* list);
int HGPtTermListFreeTerms(HGPtTermList* list);
int HGPtTermListReset(HGPtTermList* list);
int HGPtTermListFree(HGPtTermList** list);
// Stores a deep copy (Set) or the list itself (Take: the term list owns it from then on).
int HGPtTermListSetAnalysis(HGPtTermList* list, const HGMaResultList* analysis);
int HGPtTermListTakeAnalysis(HGPtTermList* list, HGMaResultList** analysis);
int HGPtTermListAppend(HGPtTermList* list, HGPtTerm* term);  // takes the term
int HGPtTermListAppendCopy(HGPtTermList* list, const HGPtTerm* term);
int HGPtTermListAppendCopies(HGPtTermList* list, const HGPtTermList* other);
HG_API HGPtTerm* HGPtTermListAt(const HGPtTermList* list, int index);
int HGPtTermListIndexOf(const HGPtTermList* list, const HGPtTerm* term);
HGPtTerm* HGPtTermListFind(const HGPtTermList* list, const HGByte* jaso);
HGPtTerm* HGPtTermListFindKs(const HGPtTermList* list, const HGByte* ks);
int HGPtTermListUnlink(HGPtTermList* list, HGPtTerm* term);
int HGPtTermListRemove(HGPtTermList* list, HGPtTerm** term);
// Leaves a copy of `term` as the only term (the analyses are freed); a one-term list stays as it is.
int HGPtTermListKeepOnly(HGPtTermList* list, const HGPtTerm* term);
HGPtTermList* HGPtTermListClone(const HGPtTermList* list);
HGPtTermList* HGPtTermListFromTerm(const HGPtTerm* term);
int HGPtTermListSetNoun(HGPtTermList* list, const HGByte* jaso);
// Inserts before the first longer text, so the list stays in ascending text length.
int HGPtTermListInsertByLength(HGPtTermList* list, HGPtTerm* term);
HGPtTermList* HGPtTermListSortedByLength(const HGPtTermList* list);
HGMaResultList* HGPtTermListAnalysis(const HGPtTermList* list);
int32_t HGPtTermListCount(const HGPtTermList* list);
HGPtTerm* HGPtTermListFirst(const HGPtTermList* list);
HGPtTerm* HGPtTermListLast(const HGPtTermList* list);
int HGPtTermListSetCount(HGPtTermList* list, int32_t count);
