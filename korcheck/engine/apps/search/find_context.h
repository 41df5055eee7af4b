// The morphological find and replace: its context, status codes and the preparation of the find word. The user
// types a word in its base form (아름답다); the engine analyses it into candidate terms and keeps exactly one, and
// every word of a text whose terms include that candidate is a hit.
//
// Conventions: 1 or a pointer for success, 0 or null for failure; null arguments fail. Every operation leaves a
// status code in the context; after a result of 0 the position and length may be stale and must not be read.
#pragma once

#include <cstdint>

#include "apps/extract/extract_context.h"
#include "apps/extract/terms.h"
#include "base/support/api.h"
#include "base/support/id_names.h"

enum HGPhStatusCode : int32_t {
  PHST_NONE = 1,
  PHST_BAD_PARAM = 257,
  PHST_STATE = 258,
  PHST_NO_PREDICATE = 259,
  PHST_BAD_FIND_WORD = 260,
  PHST_MANY_FIND_WORDS = 262,
  PHST_MANY_REPLACE_WORDS = 263,
  PHST_FIND_NO_BASE = 264,
  PHST_REPLACE_NO_BASE = 265,
  PHST_EMPTY_FIND_WORD = 267,
  PHST_FIND_WORD_TOO_LONG = 268,
  PHST_NOT_FOUND = 16,
  PHST_FOUND = 32,
  PHST_STOPPED = 48,
  PHST_NO_FORM = 64,
  PHST_UNDEFINED = 80,
  PHST_CONFIRM_BASE_FORM = 96,
  PHST_SEVERAL_BASE_FORMS = 128,
  PHST_CHOOSE_BASE_FORM = 144,
  PHST_NO_BASE_FORM_CHOSEN = 176,
};

// The caller's choice of a candidate (0-based index) for a find word (its jaso form).
struct HGPhChoice {
  HGByte* word;
  int32_t index;
  HGPhChoice* prev;
  HGPhChoice* next;
};

struct HGPhChoiceList {
  int32_t count;
  HGPhChoice* first;
  HGPhChoice* last;
};

struct HGPhContext {
  HGPtContext extractor;    // owned: analyser, stop lists, extractor options
  HGPtTermList candidates;  // the terms of the find word; one after the choice
  HGPhChoiceList choices;
  HGPtTermList* found;  // copy of the term list of the last hit, with the hit word's analyses
  HGByte* findWord;     // EUC-KR
  HGByte* replacement;  // jaso
  int32_t status;
  int32_t position;  // byte offset of the last hit; -1 when none
  int32_t length;
  int32_t mode;  // 1 word by word (default), 0 direct
  HGByte reserved[80];
};

// The status texts (EUC-KR) in table order, ending with code 0.
extern const HGNtaRow HGPhMsgTable[];

HG_API HGPhContext* HGPhOpen(const HGByte* profile);
HGPhContext* HGPhContextCreate();
int HGPhContextInit(HGPhContext* ctx);
HG_API int HGPhContextDestroy(HGPhContext** ctx);
int HGPhContextReset(HGPhContext* ctx);
int HGPhReset(HGPhContext* ctx);
int HGPhIsReady(const HGPhContext* ctx);

HGPtContext* HGPhPtContext(HGPhContext* ctx);
HGPtTermList* HGPhCandidates(HGPhContext* ctx);
HGPhChoiceList* HGPhChoices(HGPhContext* ctx);
HGPtTermList* HGPhFound(const HGPhContext* ctx);
const HGByte* HGPhFindWord(const HGPhContext* ctx);
HG_API const HGByte* HGPhReplacement(const HGPhContext* ctx);
HG_API int32_t HGPhStatus(const HGPhContext* ctx);
HG_API int32_t HGPhPosition(const HGPhContext* ctx);
HG_API int32_t HGPhLength(const HGPhContext* ctx);
int HGPhSetMode(HGPhContext* ctx, int32_t value);
int HGPhGetMode(const HGPhContext* ctx);

int HGPhSetFound(HGPhContext* ctx, const HGPtTermList* list);
int HGPhSetFindWord(HGPhContext* ctx, const HGByte* ks);
int HGPhSetReplacement(HGPhContext* ctx, const HGByte* jaso);
int HGPhClearStatus(HGPhContext* ctx);
int HGPhClearReplacement(HGPhContext* ctx);
int HGPhResetReplace(HGPhContext* ctx);
int HGPhClearSearch(HGPhContext* ctx);
int HGPhSetCandidates(HGPhContext* ctx, const HGPtTermList* list);

// The extractor options of a search: compounds whole, nothing guessed, no Hanja readings, derived predicates
// alone; in direct mode only predicates are terms.
int HGPhSetSearchOptions(HGPhContext* ctx);
// 1 when the find word (EUC-KR) gives exactly one chosen candidate; else 0 with status 260, 262, 264 or 144.
HG_API int HGPhPrepareFindWord(const HGByte* findWord, HGPhContext* ctx);
int HGPhAnalyseFindWord(HGPhContext* ctx, const HGByte* findWord);
int HGPhChooseBaseForm(HGPhContext* ctx);

int HGPhAddChoice(HGPhChoiceList* list, const HGByte* word, int32_t index);
HGPhChoice* HGPhChoiceNew(const HGByte* word, int32_t index);
HGPhChoice* HGPhChoiceCreate();
int HGPhChoiceInit(HGPhChoice* choice);
int HGPhChoiceClearLinks(HGPhChoice* choice);
int HGPhChoiceFree(HGPhChoice** choice);
int HGPhChoiceReset(HGPhChoice* choice);
HGPhChoiceList* HGPhChoiceListCreate();
int HGPhChoiceListInit(HGPhChoiceList* list);
int HGPhChoiceListClear(HGPhChoiceList* list);
int HGPhChoiceListReset(HGPhChoiceList* list);
int HGPhChoiceListFree(HGPhChoiceList** list);
int HGPhChoiceListAppend(HGPhChoiceList* list, HGPhChoice* choice);
HGPhChoice* HGPhChoiceListFind(const HGPhChoiceList* list, const HGByte* word);

int32_t HGPhMsgCodeAt(int32_t index);
HG_API const HGByte* HGPhMsgText(int32_t code);
const HGByte* HGPhMsgTextAt(int32_t index);
int32_t HGPhMsgCode(const HGByte* text);
