/*
 * Keeps spans of text, each a start and a length, in a doubly linked list that owns them. The list
 * functions bind the hgsp_list templates to this item type, passing HGSpIgnoreRangeCopy and
 * HGSpIgnoreRangeFree where items are duplicated or released. HGSpIgnoreListAdd checks and appends
 * a new span, and HGSpIgnoreListFind looks one up by its exact values.
 */
#include "spell/ignore_list.h"

#include "base/support/memory.h"

namespace {

// Lies outside the valid offsets, which begin at 0, so a range never given a span cannot be
// matched by HGSpIgnoreListFind.
constexpr int32_t kNoStart = -1;

}  // namespace

HGSpIgnoreRange* HGSpIgnoreRangeCreate() {
  auto* range = HGMemAllocArray<HGSpIgnoreRange>();
  if (range) HGSpIgnoreRangeInit(range);
  return range;
}
int HGSpIgnoreRangeInit(HGSpIgnoreRange* range) {
  return HGSpIgnoreRangeInitSpan(range, kNoStart, 0);
}
// Clears the links as well, so it is meant for a range outside any list; on a linked one the chain
// would break off here.
int HGSpIgnoreRangeInitSpan(HGSpIgnoreRange* range, int32_t start, int32_t length) {
  if (!range) return 0;
  *range = {start, length, nullptr, nullptr};
  return 1;
}
int HGSpIgnoreRangeClearLinks(HGSpIgnoreRange* range) {
  if (!range) return 0;
  hgsp_list::ClearLinks(range);
  return 1;
}
int HGSpIgnoreRangeReset(HGSpIgnoreRange* range) {
  return HGSpIgnoreRangeInit(range);
}
// Leaves the neighbours untouched; a range still in a list has to go through HGSpIgnoreListRemove.
int HGSpIgnoreRangeFree(HGSpIgnoreRange** range) {
  if (!range) return 0;
  HGMemFree(*range);
  *range = nullptr;
  return 1;
}
HGSpIgnoreRange* HGSpIgnoreRangeNew(int32_t start, int32_t length) {
  if (start < 0 || length < 1) return nullptr;
  HGSpIgnoreRange* range = HGSpIgnoreRangeCreate();
  // Needs no test for a failed allocation: the call returns 0 for null, and the null is passed on.
  HGSpIgnoreRangeInitSpan(range, start, length);
  return range;
}
HGSpIgnoreRange* HGSpIgnoreRangeCopy(const HGSpIgnoreRange* range) {
  if (!range) return nullptr;
  HGSpIgnoreRange* copy = HGSpIgnoreRangeCreate();
  // Takes the values without the checks of HGSpIgnoreRangeNew; the copy starts unlinked, ready for
  // another list.
  HGSpIgnoreRangeInitSpan(copy, range->start, range->length);
  return copy;
}

HGSpIgnoreList* HGSpIgnoreListCreate() {
  return hgsp_list::Create<HGSpIgnoreList>();
}
int HGSpIgnoreListInit(HGSpIgnoreList* list) {
  return hgsp_list::Init(list);
}
int HGSpIgnoreListFreeItems(HGSpIgnoreList* list) {
  return hgsp_list::FreeItems(list, HGSpIgnoreRangeFree);
}
int HGSpIgnoreListClear(HGSpIgnoreList* list) {
  return HGSpIgnoreListFreeItems(list) && HGSpIgnoreListInit(list);
}
int HGSpIgnoreListFree(HGSpIgnoreList** list) {
  return hgsp_list::Free(list, HGSpIgnoreRangeFree);
}
// On 1 the list owns the range; on 0 it is still the caller's to free.
int HGSpIgnoreListAppend(HGSpIgnoreList* list, HGSpIgnoreRange* range) {
  return hgsp_list::Append(list, range);
}
// Compares addresses, not values, so an equal copy gives 0.
int HGSpIgnoreListPosition(const HGSpIgnoreList* list, const HGSpIgnoreRange* range) {
  return hgsp_list::Position(list, range);
}
int HGSpIgnoreListUnlink(HGSpIgnoreList* list, HGSpIgnoreRange* range) {
  return hgsp_list::Unlink(list, range);
}
int HGSpIgnoreListRemove(HGSpIgnoreList* list, HGSpIgnoreRange** range) {
  return hgsp_list::Remove(list, range, HGSpIgnoreRangeFree);
}
// A failure midway leaves the copies made so far in the list.
int HGSpIgnoreListAppendAll(HGSpIgnoreList* list, const HGSpIgnoreList* other) {
  return hgsp_list::AppendAll(list, other, HGSpIgnoreRangeCopy, HGSpIgnoreRangeFree);
}
int HGSpIgnoreListAppendCopy(HGSpIgnoreList* list, const HGSpIgnoreRange* range) {
  return hgsp_list::AppendCopy(list, range, HGSpIgnoreRangeCopy, HGSpIgnoreRangeFree);
}
HGSpIgnoreList* HGSpIgnoreListFromRange(const HGSpIgnoreRange* range) {
  HGSpIgnoreList* list = HGSpIgnoreListCreate();
  // HGSpIgnoreListFree also nulls the local pointer, so a failed append returns null and not an
  // empty list.
  if (list && !HGSpIgnoreListAppendCopy(list, range)) HGSpIgnoreListFree(&list);
  return list;
}
HGSpIgnoreList* HGSpIgnoreListFromSpan(int32_t start, int32_t length) {
  HGSpIgnoreList* list = HGSpIgnoreListCreate();
  if (list && !HGSpIgnoreListAdd(list, start, length)) HGSpIgnoreListFree(&list);
  return list;
}
HGSpIgnoreList* HGSpIgnoreListCopy(const HGSpIgnoreList* other) {
  if (!other) return nullptr;
  HGSpIgnoreList* list = HGSpIgnoreListCreate();
  if (list && !HGSpIgnoreListAppendAll(list, other)) HGSpIgnoreListFree(&list);
  return list;
}
int HGSpIgnoreListAdd(HGSpIgnoreList* list, int32_t start, int32_t length) {
  if (!list) return 0;
  HGSpIgnoreRange* range = HGSpIgnoreRangeNew(start, length);
  if (!range) return 0;
  if (!HGSpIgnoreListAppend(list, range)) {
    HGSpIgnoreRangeFree(&range);
    return 0;
  }
  return 1;
}
HGSpIgnoreRange* HGSpIgnoreListFind(const HGSpIgnoreList* list, int32_t start, int32_t length) {
  if (!list || start < 0 || length < 1) return nullptr;
  // Searches from the front, so the earliest of equal ranges wins. With start 10 and length 5
  // stored, a query for 10 and 4 finds nothing.
  for (HGSpIgnoreRange* r = list->first; r; r = r->next) {
    if (r->start == start && r->length == length) return r;
  }
  return nullptr;
}
