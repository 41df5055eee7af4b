// The ranges of the text that the user chose to ignore: an error whose start and length equal a range is
// dropped. The list follows the checker's list discipline (spell/list.h).
//
// Conventions: 1 for success, 0 for failure; a null argument is a failure. Free functions take the owner's
// address and clear it.
#pragma once

#include <cstdint>

#include "spell/list.h"

struct HGSpIgnoreRange {
  int32_t start;   // absolute byte offset; -1 when new
  int32_t length;  // 0 when new
  HGSpIgnoreRange* prev;
  HGSpIgnoreRange* next;
};
using HGSpIgnoreList = HGSpListHead<HGSpIgnoreRange>;

HGSpIgnoreRange* HGSpIgnoreRangeCreate();
int HGSpIgnoreRangeInit(HGSpIgnoreRange* range);  // start -1, length 0
int HGSpIgnoreRangeInitSpan(HGSpIgnoreRange* range, int32_t start, int32_t length);
int HGSpIgnoreRangeClearLinks(HGSpIgnoreRange* range);
int HGSpIgnoreRangeFree(HGSpIgnoreRange** range);
int HGSpIgnoreRangeReset(HGSpIgnoreRange* range);
HGSpIgnoreRange* HGSpIgnoreRangeNew(int32_t start, int32_t length);  // null for start < 0 or length < 1
HGSpIgnoreRange* HGSpIgnoreRangeCopy(const HGSpIgnoreRange* range);

HGSpIgnoreList* HGSpIgnoreListCreate();
int HGSpIgnoreListInit(HGSpIgnoreList* list);
int HGSpIgnoreListFree(HGSpIgnoreList** list);
int HGSpIgnoreListFreeItems(HGSpIgnoreList* list);
int HGSpIgnoreListClear(HGSpIgnoreList* list);
int HGSpIgnoreListAppend(HGSpIgnoreList* list, HGSpIgnoreRange* range);
int HGSpIgnoreListPosition(const HGSpIgnoreList* list, const HGSpIgnoreRange* range);
int HGSpIgnoreListUnlink(HGSpIgnoreList* list, HGSpIgnoreRange* range);
int HGSpIgnoreListRemove(HGSpIgnoreList* list, HGSpIgnoreRange** range);
int HGSpIgnoreListAppendAll(HGSpIgnoreList* list, const HGSpIgnoreList* other);
int HGSpIgnoreListAppendCopy(HGSpIgnoreList* list, const HGSpIgnoreRange* range);
HGSpIgnoreList* HGSpIgnoreListFromRange(const HGSpIgnoreRange* range);
HGSpIgnoreList* HGSpIgnoreListFromSpan(int32_t start, int32_t length);
HGSpIgnoreList* HGSpIgnoreListCopy(const HGSpIgnoreList* list);
// Appends a new range; start >= 0 and length >= 1, else 0. Duplicates are kept.
int HGSpIgnoreListAdd(HGSpIgnoreList* list, int32_t start, int32_t length);
// The first range with exactly this start and length; an overlap is no match.
HGSpIgnoreRange* HGSpIgnoreListFind(const HGSpIgnoreList* list, int32_t start, int32_t length);
