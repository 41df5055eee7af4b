// Nodes, node lists, results and result lists.
#include "analysis/result.h"

#include "analysis/lookup.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/dictionary.h"
#include "dic/features.h"

namespace {

// Frees the node's record when it owns it, and leaves the node empty.
void ReleaseRecord(HGMaNode* node) {
  // A borrowed record belongs to someone else and is just let go. Clearing borrowed afterwards
  // matters to HGMaNodeSetRec, which then stores a record that the node owns.
  if (node->record && !node->borrowed) HGMrecFree(&node->record);
  node->record = nullptr;
  node->borrowed = 0;
}

// An empty list has no head and count 0; a list with nodes has both. Anything else is damaged.
template <class List>
bool IsEmptyList(const List* list) {
  return !list->head && list->count == 0;
}
template <class List>
bool IsFilledList(const List* list) {
  return list->head && list->count > 0;
}

// Appends `item` to an intrusive list under the rule that both node and result lists follow.
template <class List, class Item>
int PushBack(List* list, Item* item) {
  // The links are overwritten before anything is checked, so the item must not be in a list at
  // this point. On failure the list is unchanged and the item still belongs to the caller.
  item->prev = item->next = nullptr;
  if (IsEmptyList(list)) {
    list->head = list->tail = item;
    list->count = 1;
    return 1;
  }
  // Besides a damaged list, this refuses a result list that has counted in countOnly mode, as its
  // count is above 0 while it has no head.
  if (!IsFilledList(list) || !list->tail) return 0;
  list->tail->next = item;
  item->prev = list->tail;
  list->tail = item;
  ++list->count;
  return 1;
}

template <class List, class Item>
bool Contains(const List* list, const Item* item) {
  // A linear search. It keeps UnlinkItem from taking an item of another list, which would spoil
  // that list's ends and this list's count.
  for (const Item* p = list->head; p; p = p->next) {
    if (p == item) return true;
  }
  return false;
}

template <class List, class Item>
int UnlinkItem(List* list, Item* item) {
  if (!list || !item || !Contains(list, item)) return 0;
  // The neighbours are joined before the item's own links are cleared. When the sole item goes,
  // head and tail both become null and count becomes 0, the empty form that PushBack accepts. The
  // item is not freed; it passes to the caller.
  if (item->prev) item->prev->next = item->next;
  if (item->next) item->next->prev = item->prev;
  if (list->head == item) list->head = item->next;
  if (list->tail == item) list->tail = item->prev;
  --list->count;
  item->prev = item->next = nullptr;
  return 1;
}

// Must measure the same pieces that ListString copies, a node without a record counting 0, or the
// copy would overrun the buffer.
int ConcatLength(const HGMaNodeList* list, const HGByte* tail) {
  int n = HGStrLen(tail);
  for (const HGMaNode* p = list->head; p; p = p->next) n += p->record ? HGStrLen(p->record->string) : 0;
  return n;
}

// Copies the bytes without a terminator and returns the place where the next piece goes, so calls
// can be chained.
HGByte* AppendTo(HGByte* out, const HGByte* s) {
  const int n = HGStrLen(s);
  if (n > 0) HGMemCopy(out, s, static_cast<std::size_t>(n));
  return out + n;
}

// The concatenated record strings of a list, as a new string; null for an empty list or on exhaustion.
HGByte* ListString(const HGMaNodeList* list, const HGByte* tail) {
  if (!list || list->count < 1 || !list->head) return nullptr;
  auto* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(ConcatLength(list, tail)) + 1);
  if (!out) return nullptr;
  HGByte* end = out;
  for (const HGMaNode* p = list->head; p; p = p->next) end = AppendTo(end, p->record ? p->record->string : nullptr);
  AppendTo(end, tail);
  return out;
}

HGMorphRec* LastRecord(const HGMaNodeList* list) {
  return list->tail ? list->tail->record : nullptr;
}

// A record counts as marked through a flag of its own class, for suffix nouns and particles, or
// through a mark above 0 in any class.
bool IsMarkedRecord(const HGMorphRec* rec) {
  const int pos = HGMrecGetPos(rec);
  return (pos == kPosSuffixNoun && HGMrecIsSuffixNounB9Bit2(rec)) ||
         (pos == kPosParticle && HGMrecIsParticleB9Bit6(rec)) || HGMrecGetMark(rec) > 0;
}

// Removes every result whose last suffix record satisfies `drop`.
template <class Predicate>
int DropResults(HGMaResultList* list, Predicate drop) {
  if (!list) return 0;
  HGMaResult* r = list->head;
  while (r) {
    // Removing r frees it, so its successor is read first.
    HGMaResult* next = r->next;
    const HGMorphRec* last = r->suffixes.count > 0 ? LastRecord(&r->suffixes) : nullptr;
    // Results without suffixes, or whose last suffix node is empty, are kept. Each removal
    // renumbers the rest, so dropping the second of three leaves the numbers 1 and 2.
    if (last && drop(last) && !HGMaResultListRemove(list, &r)) return 0;
    r = next;
  }
  return 1;
}

}  // namespace

// ---- Nodes ----

HGMaNode* HGMaNodeCreate() {
  return HGMemAllocArray<HGMaNode>();
}

// Overwrites the node without releasing its record, and clears its links too. For a node that owns
// a record use HGMaNodeReset.
int HGMaNodeInit(HGMaNode* node) {
  if (!node) return 0;
  *node = HGMaNode{};
  return 1;
}

int HGMaNodeClearLinks(HGMaNode* node) {
  if (!node) return 0;
  node->prev = node->next = nullptr;
  return 1;
}

int HGMaNodeFree(HGMaNode** node) {
  if (!node) return 0;
  // The node is not taken out of its list here; unlink it first, or use HGMaNodeListRemove.
  if (*node) {
    ReleaseRecord(*node);
    HGMemFree(*node);
    *node = nullptr;
  }
  return 1;
}

// The links are lost along with the record, so a node that is still in a list must not be reset.
int HGMaNodeReset(HGMaNode* node) {
  if (!node) return 0;
  ReleaseRecord(node);
  return HGMaNodeInit(node);
}

HGMaNode* HGMaNodeFromRec(const HGMorphRec* rec) {
  if (!rec) return nullptr;
  HGMaNode* node = HGMaNodeCreate();
  // If the copy fails, the node is freed and set to null, so the return value covers both
  // failures.
  if (node && !HGMaNodeSetRec(node, rec)) HGMaNodeFree(&node);
  return node;
}

HGMaNode* HGMaNodeClone(const HGMaNode* node) {
  if (!node) return nullptr;
  if (!node->record) return HGMaNodeCreate();
  // A dictionary's own record stays where it is while the dictionary is open: the copy shares it.
  if (node->borrowed && node->record->owner) {
    HGMaNode* copy = HGMaNodeCreate();
    if (copy) HGMaNodeBorrowRec(copy, node->record);
    return copy;
  }
  // Owned records get a full copy, and so do borrowed ones without an owner: their holder may
  // change or free them, as the guessing analysis does with its made-up noun, which it respells
  // for every cut.
  return HGMaNodeFromRec(node->record);
}

// A null rec empties the node and counts as success. When the copy cannot be made, the node keeps
// the record it had.
int HGMaNodeSetRec(HGMaNode* node, const HGMorphRec* rec) {
  if (!node) return 0;
  if (!rec) {
    ReleaseRecord(node);
    return 1;
  }
  // Copy first: `rec` may be the very record that the node holds.
  HGMorphRec* copy = HGMrecCloneFull(rec);
  if (!copy) return 0;
  ReleaseRecord(node);
  node->record = copy;
  return 1;
}

int HGMaNodeBorrowRec(HGMaNode* node, HGMorphRec* rec) {
  if (!node) return 0;
  // Nothing changes when the node already holds this record, not even ownership. Without this test
  // an owned record would be freed and then stored again as a dangling pointer.
  if (node->record == rec) return 1;
  ReleaseRecord(node);
  node->record = rec;
  node->borrowed = rec ? 1 : 0;
  return 1;
}

// ---- Node lists ----

HGMaNodeList* HGMaNodeListCreate() {
  return HGMemAllocArray<HGMaNodeList>();
}

// Does not free nodes; a list that holds some must go through HGMaNodeListClear.
int HGMaNodeListInit(HGMaNodeList* list) {
  if (!list) return 0;
  *list = HGMaNodeList{};
  return 1;
}

// Frees the nodes but keeps the path flags, which HGMaNodeListClear resets as well.
int HGMaNodeListFreeNodes(HGMaNodeList* list) {
  if (!list) return 0;
  HGMaNode* p = list->head;
  while (p) {
    HGMaNode* next = p->next;
    HGMaNodeFree(&p);
    p = next;
  }
  list->count = 0;
  list->head = list->tail = nullptr;
  return 1;
}

int HGMaNodeListClear(HGMaNodeList* list) {
  if (!HGMaNodeListFreeNodes(list)) return 0;
  list->flags = 0;
  return 1;
}

int HGMaNodeListFree(HGMaNodeList** list) {
  if (!list) return 0;
  if (*list) {
    HGMaNodeListClear(*list);
    HGMemFree(*list);
    *list = nullptr;
  }
  return 1;
}

// On success the list owns the node. On 0 the caller still does and has to free it, as the append
// functions below do.
int HGMaNodeListPush(HGMaNodeList* list, HGMaNode* node) {
  if (!list || !node) return 0;
  return PushBack(list, node);
}

int HGMaNodeListAppend(HGMaNodeList* list, const HGMorphRec* rec) {
  if (!list || !rec) return 0;
  HGMaNode* node = HGMaNodeFromRec(rec);
  if (!node) return 0;
  if (!HGMaNodeListPush(list, node)) return HGMaNodeFree(&node), 0;
  return 1;
}

// The node shares rec, so rec must stay valid for as long as the node holds it; HGMaNodeListAppend
// makes a copy instead.
int HGMaNodeListAppendBorrowed(HGMaNodeList* list, HGMorphRec* rec) {
  if (!list || !rec) return 0;
  HGMaNode* node = HGMaNodeCreate();
  if (!node) return 0;
  HGMaNodeBorrowRec(node, rec);
  if (!HGMaNodeListPush(list, node)) return HGMaNodeFree(&node), 0;
  return 1;
}

// Adds to the nodes dst already has but replaces its flags. After a failure the nodes copied so
// far remain in dst.
int HGMaNodeListCopy(HGMaNodeList* dst, const HGMaNodeList* src) {
  if (!dst || !src) return 0;
  dst->flags = src->flags;
  // Only the nodes that src holds now: dst may be src itself.
  const HGMaNode* p = src->head;
  // The count is read once, before dst grows. A list of 3 nodes copied onto itself therefore ends
  // with 6 instead of growing without end.
  for (int i = src->count; i > 0 && p; --i, p = p->next) {
    HGMaNode* copy = HGMaNodeClone(p);
    if (!copy) return 0;
    if (!HGMaNodeListPush(dst, copy)) return HGMaNodeFree(&copy), 0;
  }
  return 1;
}

// Positions count from 0 here, while HGMaNodeListIndexOf counts from 1 and uses 0 for absent: the
// second node is at 1 here and has index 2 there.
HGMaNode* HGMaNodeListAt(const HGMaNodeList* list, int i) {
  if (!list || i < 0 || i >= list->count) return nullptr;
  HGMaNode* p = list->head;
  for (int k = 0; p && k < i; ++k) p = p->next;
  return p;
}

HGMorphRec* HGMaNodeListRecAt(const HGMaNodeList* list, int i) {
  return HGMaNodeRec(HGMaNodeListAt(list, i));
}

// The node gets a copy of rec, and a null rec empties the node but leaves it in the list.
int HGMaNodeListSetAt(HGMaNodeList* list, const HGMorphRec* rec, int i) {
  HGMaNode* node = HGMaNodeListAt(list, i);
  return node ? HGMaNodeSetRec(node, rec) : 0;
}

int HGMaNodeListBorrowAt(HGMaNodeList* list, HGMorphRec* rec, int i) {
  HGMaNode* node = HGMaNodeListAt(list, i);
  return node ? HGMaNodeBorrowRec(node, rec) : 0;
}

int HGMaNodeListIndexOf(const HGMaNodeList* list, const HGMaNode* node) {
  if (!list || !node) return 0;
  int n = 1;
  for (const HGMaNode* p = list->head; p; p = p->next, ++n) {
    if (p == node) return n;
  }
  return 0;
}

int HGMaNodeListUnlink(HGMaNodeList* list, HGMaNode* node) {
  return UnlinkItem(list, node);
}

int HGMaNodeListRemove(HGMaNodeList* list, HGMaNode** node) {
  // A node of another list, or a null one, fails the unlinking and is not freed. After success the
  // caller's pointer is null.
  if (!node || !HGMaNodeListUnlink(list, *node)) return 0;
  return HGMaNodeFree(node);
}

HGMaNode* HGMaNodeListFindString(const HGMaNodeList* list, const HGByte* text) {
  if (!list || !text) return nullptr;
  for (HGMaNode* p = list->head; p; p = p->next) {
    // A node without a string ends the search, even if a later node would match.
    if (!p->record || !p->record->string) return nullptr;
    if (HGStrCmp(p->record->string, text) == 0) return p;
  }
  return nullptr;
}

HGMaReadings HGMaReadingsOf(HGMorphRec* rec) {
  if (!rec) return {nullptr, 0};
  // A dictionary that knows its runs gives the answer at once. Either way the run starts at the
  // first homograph, not at rec: for the third of four records the result is the first record and
  // 4.
  if (rec->runFirst) return {rec->runFirst, rec->runCount};
  HGMorphRec* first = rec;
  while (first->prev && HGMrecCompareString(first->prev, first) == 0) first = first->prev;
  int count = 1;
  for (const HGMorphRec* r = first->next; r && HGMrecCompareString(r, first) == 0; r = r->next) ++count;
  return {first, count};
}

// Replaces the content of the list with owned copies of all homographs of rec, including those
// before it, and resets the flags. If copying fails the list ends up empty.
int HGMaNodeListGather(HGMaNodeList* list, const HGMorphRec* rec) {
  if (!list || !rec) return 0;
  // Copy first, then empty the list: `rec` may be a record that the list holds.
  HGMaNodeList copies{};
  const HGMaReadings run = HGMaReadingsOf(const_cast<HGMorphRec*>(rec));
  const HGMorphRec* r = run.first;
  bool ok = true;
  for (int i = 0; ok && i < run.count; ++i, r = r->next) ok = HGMaNodeListAppend(&copies, r);
  HGMaNodeListClear(list);
  // The old nodes are already gone here; what remains to be freed are the copies made before the
  // failure.
  if (!ok) return HGMaNodeListClear(&copies), 0;
  *list = copies;
  return 1;
}

namespace {
// One bit at a time: a combination such as 3 is not a path flag and is refused.
bool IsPathFlag(uint32_t flag) {
  return flag == 1 || flag == 2 || flag == 4 || flag == 8 || flag == 16;
}
}  // namespace

int HGMaNodeListSetFlag(HGMaNodeList* list, uint32_t flag, int on) {
  if (!list) return 0;
  // No flag is a request with nothing to do and succeeds, whereas HGMaNodeListTestFlag answers 0
  // for it.
  if (flag == 0) return 1;
  if (!IsPathFlag(flag)) return 0;
  // Exactly 1 sets the flag; any other value, 2 included, clears it.
  if (on == 1) {
    list->flags |= flag;
  } else {
    list->flags &= ~flag;
  }
  return 1;
}

int HGMaNodeListTestFlag(const HGMaNodeList* list, uint32_t flag) {
  return list && IsPathFlag(flag) && (list->flags & flag) ? 1 : 0;
}

HGByte* HGMaNodeListString(const HGMaNodeList* list, const HGByte* tail) {
  return ListString(list, tail);
}

HGByte* HGMaNodeListRangeString(const HGMaNodeList* list, const HGMaNode* first, const HGMaNode* last,
                                const HGByte* tail) {
  // Membership is checked for first alone; the walk below finds out whether last follows it.
  if (!list || !first || !last || !HGMaNodeListIndexOf(list, first)) return nullptr;
  if (!first->record || !first->record->string || !first->record->string[0]) return nullptr;
  int length = HGStrLen(tail);
  const HGMaNode* p = first;
  // The first pass measures and checks every node up to last, so the second can read the strings
  // without tests. If last stands before first, the walk runs off the end and gives null. When
  // both are the same node, the range is that one node.
  for (;; p = p->next) {
    if (!p) return nullptr;  // `last` never met
    if (!p->record || !p->record->string) return nullptr;
    length += HGStrLen(p->record->string);
    if (p == last) break;
  }
  auto* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(length) + 1);
  if (!out) return nullptr;
  HGByte* end = out;
  for (p = first;; p = p->next) {
    end = AppendTo(end, p->record->string);
    if (p == last) break;
  }
  AppendTo(end, tail);
  return out;
}

// Leaves one owned noun record spelled text in the list. Empty text or a failure leaves the list
// empty, so the old content is lost on a 0 return too.
int HGMaNodeListSetUnknown(HGMaNodeList* list, const HGByte* text, int withContentFlags) {
  if (!list) return 0;
  if (!text || !text[0]) return HGMaNodeListClear(list), 0;
  // Make the record first: `text` may belong to a record that the list holds.
  HGMorphRec* rec = HGMrecCreate();
  const bool made =
      rec && HGMrecSetString(rec, text) && HGMrecSetPos(rec, kPosNoun) &&
      HGMrecSetFinalClass(rec, HGMorpFinalClass(text)) &&
      (withContentFlags != 1 || HGMrecSetContentFlags(rec, kTakesHada | kTakesDoeda | kTakesSeureopda, 1));
  HGMaNodeListClear(list);
  HGMaNode* node = made ? HGMaNodeCreate() : nullptr;
  // The record has no node yet and must be freed by itself; once it is stored in the node, freeing
  // the node frees both.
  if (!node) return HGMrecFree(&rec), 0;
  node->record = rec;
  if (!HGMaNodeListPush(list, node)) return HGMaNodeFree(&node), 0;
  return 1;
}

int HGMaNodeListSetUnknownKs(HGMaNodeList* list, const HGByte* ksText, int withContentFlags) {
  // Unlike the jaso form, empty text leaves the list as it was, and so does a failed conversion
  // below.
  if (!list || !ksText || !ksText[0]) return 0;
  HGByte* jaso = HGJasoFromKs(ksText);
  if (!jaso || !jaso[0]) return HGMemFree(jaso), 0;
  const int ok = HGMaNodeListSetUnknown(list, jaso, withContentFlags);
  HGMemFree(jaso);
  return ok;
}

HGMaNodeList* HGMaNodeListFromNode(const HGMaNode* node) {
  if (!node) return nullptr;
  HGMaNodeList* list = HGMaNodeListCreate();
  HGMaNode* copy = list ? HGMaNodeClone(node) : nullptr;
  // Also reached when the list or the copy could not be made. Both free functions accept a pointer
  // to null, and the list is null afterwards, which is what gets returned.
  if (!copy || !HGMaNodeListPush(list, copy)) {
    HGMaNodeFree(&copy);
    HGMaNodeListFree(&list);
  }
  return list;
}

int HGMaNodeListHasNonStandard(const HGMaNodeList* list) {
  if (!list) return 0;
  for (const HGMaNode* p = list->head; p; p = p->next) {
    if (HGMrecIsNonStandard(p->record)) return 1;
  }
  return 0;
}

int HGMaNodeListRefinedMarks(const HGMaNodeList* list, int* admin, int* everyday, int* japaneseStyle) {
  // The three outputs are set to 0 first and then gather marks over the whole list, so one node is
  // enough to raise each of them.
  if (!list || !admin || !everyday || !japaneseStyle) return 0;
  *admin = *everyday = *japaneseStyle = 0;
  for (const HGMaNode* p = list->head; p; p = p->next) {
    const int a = HGMrecGetUsageA(p->record), b = HGMrecGetUsageB(p->record), c = HGMrecGetUsageC(p->record);
    if (a >= 1 && a <= 3) *admin = 1;
    // The usage values are compared in place, unshifted: 4, 8 and 12 are the nonzero values of
    // bits 2 and 3, as 16, 32 and 48 are those of bits 4 and 5.
    if (b == 4 || b == 8 || b == 12) *everyday = 1;
    if (c == 16 || c == 32 || c == 48) *japaneseStyle = 1;
  }
  return 1;
}

int HGMaNodeListInfoCode(const HGMaNodeList* list, uint32_t* code) {
  if (!list || !code) return 0;
  *code = 0;
  for (const HGMaNode* p = list->head; p; p = p->next) {
    if (!p->record || !p->record->syn) continue;
    const uint32_t c = HGSynifGetCode(p->record->syn);
    // The first code above 0 wins. Nodes without one are passed over, and the code stays 0 if no
    // node has one.
    if (c > 0) {
      *code = c;
      break;
    }
  }
  return 1;
}

int HGMaNodeListHasMarked(const HGMaNodeList* list) {
  if (!list) return 0;
  for (const HGMaNode* p = list->head; p; p = p->next) {
    if (IsMarkedRecord(p->record)) return 1;
  }
  return 0;
}

int HGMaNodeListCountPos(const HGMaNodeList* list, int pos) {
  if (!list) return 0;
  int n = 0;
  for (const HGMaNode* p = list->head; p; p = p->next) n += HGMrecGetPos(p->record) == (pos & 0xFF);
  return n;
}

// Compares morpheme by morpheme, not the joined text: a list of one node and a list of two that
// spell the same word differ. When all shared positions match, the longer list is the greater. A
// null argument gives 0, the value for equal lists.
int HGMaNodeListCompare(const HGMaNodeList* a, const HGMaNodeList* b) {
  if (!a || !b) return 0;
  const HGMaNode* p = a->head;
  const HGMaNode* q = b->head;
  for (; p && q; p = p->next, q = q->next) {
    const int c = HGStrCmp(p->record ? p->record->string : nullptr, q->record ? q->record->string : nullptr);
    if (c != 0) return c;
  }
  if (p) return 1;
  if (q) return -1;
  return 0;
}

int HGMaNodeListSyllableCount(const HGMaNodeList* list) {
  // The strings are joined first because a syllable can be spread over two morphemes, as when an
  // ending starts with a final consonant; counting node by node would miss that.
  HGByte* s = ListString(list, nullptr);
  const int n = s ? HGMorpSyllableCount(s) : 0;
  HGMemFree(s);
  return n > 0 ? n : 0;
}

int HGMaNodeListKsLength(const HGMaNodeList* list) {
  // Measured on the joined text for the same reason as the syllable count.
  HGByte* s = ListString(list, nullptr);
  const int n = s ? HGJasoKsLength(s) : 0;
  HGMemFree(s);
  return n > 0 ? n : 0;
}

// Builds a new list in which each compound is replaced by its parts, so a plain node followed by a
// compound of three gives four nodes. The input is not changed, and any failure gives null.
HGMaNodeList* HGMaNodeListExpandCompounds(HGMaContext* ctx, const HGMaNodeList* list) {
  if (!ctx || !list) return nullptr;
  HGMaNodeList* out = HGMaNodeListCreate();
  if (!out) return nullptr;
  auto fail = [&]() -> HGMaNodeList* {
    HGMaNodeListFree(&out);
    return nullptr;
  };
  for (const HGMaNode* p = list->head; p; p = p->next) {
    const int parts = HGMrecGetCompoundCount(p->record);
    if (parts == 0) {
      HGMaNode* copy = HGMaNodeClone(p);
      if (!copy || !HGMaNodeListPush(out, copy)) return HGMaNodeFree(&copy), fail();
      continue;
    }
    // A compound has at least two parts, so a count of 1 is treated as a broken record and fails
    // the whole expansion.
    if (parts == 1) return fail();
    for (int k = 1; k <= parts; ++k) {
      HGByte* text = HGMrecPartString(p->record, k);
      if (!text) return fail();
      // The stem lookup may land on a homograph of another class, so the first noun of the run is
      // taken.
      HGMorphRec* noun = HGMaFirstNoun(HGMaFindStem(ctx, text));
      HGMaNode* node = nullptr;
      if (noun) {
        node = HGMaNodeFromRec(noun);
      } else {
        node = HGMaNodeFromRec(p->record);  // a copy of its own, whose string changes
        // The part keeps the other features of the whole compound. If respelling fails, node
        // becomes null and the test below ends the expansion.
        if (node && !HGMrecSetString(node->record, text)) HGMaNodeFree(&node);
      }
      HGMemFree(text);
      if (!node || !HGMaNodeListPush(out, node)) return HGMaNodeFree(&node), fail();
    }
  }
  return out;
}

// ---- Results ----

HGMaResult* HGMaResultCreate() {
  return HGMemAllocArray<HGMaResult>();
}

// Forgets the node lists without freeing them; HGMaResultReset frees them first.
int HGMaResultInit(HGMaResult* result) {
  if (!result) return 0;
  *result = HGMaResult{};
  return 1;
}

int HGMaResultClearLinks(HGMaResult* result) {
  if (!result) return 0;
  result->prev = result->next = nullptr;
  return 1;
}

int HGMaResultReset(HGMaResult* result) {
  if (!result) return 0;
  HGMaNodeListClear(&result->stems);
  HGMaNodeListClear(&result->suffixes);
  // Links, number and the guessed mark are cleared as well, so a result must be unlinked from its
  // list before it is reset.
  return HGMaResultInit(result);
}

int HGMaResultFree(HGMaResult** result) {
  if (!result) return 0;
  if (*result) {
    HGMaResultReset(*result);
    HGMemFree(*result);
    *result = nullptr;
  }
  return 1;
}

// The links are left out, so the copy can be put into a list at once; there its copied number is
// replaced.
HGMaResult* HGMaResultClone(const HGMaResult* result) {
  if (!result) return nullptr;
  HGMaResult* copy = HGMaResultCreate();
  if (!copy) return nullptr;
  copy->guessed = result->guessed;
  copy->number = result->number;
  if (!HGMaNodeListCopy(&copy->stems, &result->stems) || !HGMaNodeListCopy(&copy->suffixes, &result->suffixes)) {
    // Freeing also sets copy to null, so a half-made copy is never returned.
    HGMaResultFree(&copy);
  }
  return copy;
}

HGMaResult* HGMaResultFromStems(const HGMaNodeList* stems) {
  if (!stems) return nullptr;
  HGMaResult* result = HGMaResultCreate();
  if (result && !HGMaNodeListCopy(&result->stems, stems)) HGMaResultFree(&result);
  return result;
}

HGByte* HGMaResultString(const HGMaResult* result) {
  if (!result || result->stems.count < 1) return nullptr;
  if (result->suffixes.count < 1) return ListString(&result->stems, nullptr);
  // The suffix text is built first and then passed as the tail of the stems, so the whole word is
  // allocated in one piece. The caller frees the result.
  HGByte* suffix = ListString(&result->suffixes, nullptr);
  if (!suffix) return nullptr;
  HGByte* whole = ListString(&result->stems, suffix);
  HGMemFree(suffix);
  return whole;
}

int HGMaResultHasNonStandard(const HGMaResult* result) {
  if (!result) return 0;
  return HGMaNodeListHasNonStandard(&result->stems) ||
         (result->suffixes.count >= 1 && HGMaNodeListHasNonStandard(&result->suffixes));
}

// Stems are tested before suffixes. The returned list is part of the result and must not be freed
// by itself.
HGMaNodeList* HGMaResultMarkedList(HGMaResult* result) {
  if (!result) return nullptr;
  if (HGMaNodeListHasMarked(&result->stems)) return &result->stems;
  if (result->suffixes.count >= 1 && HGMaNodeListHasMarked(&result->suffixes)) return &result->suffixes;
  return nullptr;
}

int HGMaResultInfoCodes(const HGMaResult* result, uint32_t* stemCode, uint32_t* suffixCode) {
  if (!result || !stemCode || !suffixCode || !result->stems.head) return 0;
  HGMaNodeListInfoCode(&result->stems, stemCode);
  // Without suffixes the caller's suffixCode is left untouched, so set it beforehand, as
  // HGMaResultListInfoCodes does.
  if (result->suffixes.head) HGMaNodeListInfoCode(&result->suffixes, suffixCode);
  return 1;
}

// ---- Result lists ----

HGMaResultList* HGMaResultListCreate() {
  return HGMemAllocArray<HGMaResultList>();
}

int HGMaResultListInit(HGMaResultList* list) {
  if (!list) return 0;
  *list = HGMaResultList{};
  return 1;
}

HGMaResultList* HGMaResultListCreateFor(const HGByte* word) {
  if (!word || !word[0]) return nullptr;
  HGMaResultList* list = HGMaResultListCreate();
  if (list && !HGMaResultListSetWord(list, word)) HGMaResultListFree(&list);
  return list;
}

int HGMaResultListSetWord(HGMaResultList* list, const HGByte* word) {
  if (!list) return 0;
  // A null word removes the stored one. If copying a new word fails, the old word stays.
  if (!word) {
    HGMemFree(list->word);
    list->word = nullptr;
    return 1;
  }
  // Copy first: `word` may be the list's own word.
  HGByte* copy = HGStrDup(word);
  if (!copy) return 0;
  HGMemFree(list->word);
  list->word = copy;
  return 1;
}

// The word and the countOnly and failed marks survive; HGMaResultListReset clears those too.
int HGMaResultListFreeResults(HGMaResultList* list) {
  if (!list) return 0;
  HGMaResult* r = list->head;
  while (r) {
    HGMaResult* next = r->next;
    HGMaResultFree(&r);
    r = next;
  }
  list->count = 0;
  list->head = list->tail = nullptr;
  return 1;
}

int HGMaResultListReset(HGMaResultList* list) {
  if (!list) return 0;
  HGMaResultListFreeResults(list);
  HGMemFree(list->word);
  return HGMaResultListInit(list);
}

int HGMaResultListFree(HGMaResultList** list) {
  if (!list) return 0;
  if (*list) {
    HGMaResultListReset(*list);
    HGMemFree(*list);
    *list = nullptr;
  }
  return 1;
}

int HGMaResultListAppend(HGMaResultList* list, HGMaResult* result) {
  if (!list || !result || !PushBack(list, result)) return 0;
  // PushBack has already raised the count, so the number equals the position counted from 1: the
  // first result gets 1.
  result->number = list->count;
  return 1;
}

// How the grammar check delivers a result: work is copied, so the check can go on changing it for
// the next reading.
int HGMaResultListAccept(HGMaResultList* list, const HGMaResult* work) {
  if (!list || !work) return 0;
  // Counting allocates nothing and leaves head null, so such a list has a count but no results to
  // walk.
  if (list->countOnly) {
    ++list->count;
    return 1;
  }
  HGMaResult* copy = HGMaResultClone(work);
  if (!copy || !HGMaResultListAppend(list, copy)) {
    HGMaResultFree(&copy);
    // The return values of the grammar rules carry no failure, so it is recorded in the list,
    // where the guessing analysis looks after each candidate.
    list->failed = 1;
    return 0;
  }
  return 1;
}

HGMaResult* HGMaResultListAt(const HGMaResultList* list, int i) {
  if (!list || i < 0 || i >= list->count) return nullptr;
  HGMaResult* r = list->head;
  // The test of r is needed for a list that was filled by counting, whose count exceeds its nodes.
  for (int k = 0; r && k < i; ++k) r = r->next;
  return r;
}

// Looks for the stored number instead of counting. While numbers follow list order, number n is
// the result at position n - 1.
HGMaResult* HGMaResultListGet(const HGMaResultList* list, int n) {
  if (!list || n < 1 || n > list->count) return nullptr;
  for (HGMaResult* r = list->head; r; r = r->next) {
    if (r->number == n) return r;
  }
  return nullptr;
}

int HGMaResultListIndexOf(const HGMaResultList* list, const HGMaResult* result) {
  if (!list || !result) return 0;
  int n = 1;
  for (const HGMaResult* r = list->head; r; r = r->next, ++n) {
    if (r == result) return n;
  }
  return 0;
}

int HGMaResultListRenumber(HGMaResultList* list) {
  if (!list) return 0;
  int n = 0;
  for (HGMaResult* r = list->head; r; r = r->next) r->number = ++n;
  return 1;
}

int HGMaResultListUnlink(HGMaResultList* list, HGMaResult* result) {
  if (!UnlinkItem(list, result)) return 0;
  // Number 0 tells that the result is in no list. The rest close the gap: after removing 2 from 1
  // to 4, the old 3 and 4 become 2 and 3.
  result->number = 0;
  return HGMaResultListRenumber(list);
}

int HGMaResultListRemove(HGMaResultList* list, HGMaResult** result) {
  if (!result || !HGMaResultListUnlink(list, *result)) return 0;
  return HGMaResultFree(result);
}

// Appends to what dst holds. Copies go through HGMaResultListAccept, so a count-only dst is merely
// counted up, and a failed copy marks dst as failed.
int HGMaResultListCopy(HGMaResultList* dst, const HGMaResultList* src) {
  if (!dst || !src) return 0;
  // Only the results that src holds now: dst may be src itself.
  const HGMaResult* r = src->head;
  for (int i = src->count; i > 0 && r; --i, r = r->next) {
    if (!HGMaResultListAccept(dst, r)) return 0;
  }
  return 1;
}

HGMaResultList* HGMaResultListClone(const HGMaResultList* list) {
  if (!list) return nullptr;
  HGMaResultList* copy = HGMaResultListCreate();
  if (!copy) return nullptr;
  // A list without a word is copied without one. The countOnly and failed marks are not taken
  // over.
  if ((list->word && !HGMaResultListSetWord(copy, list->word)) || !HGMaResultListCopy(copy, list)) {
    HGMaResultListFree(&copy);
  }
  return copy;
}

HGMaResultList* HGMaResultListFromResult(const HGMaResult* result) {
  if (!result) return nullptr;
  HGMaResultList* list = HGMaResultListCreate();
  if (list && !HGMaResultListAccept(list, result)) HGMaResultListFree(&list);
  return list;
}

int HGMaResultListInfoCodes(const HGMaResultList* list, uint32_t* stemCode, uint32_t* suffixCode) {
  if (!list || !stemCode || !suffixCode) return 0;
  *stemCode = *suffixCode = 0;
  for (const HGMaResult* r = list->head; r; r = r->next) {
    uint32_t stem = 0, suffix = 0;
    // A result without stems ends the search with 0, even if later results have codes.
    if (!HGMaResultInfoCodes(r, &stem, &suffix)) return 0;
    // Both codes are taken from the same result, the first with either of them above 0; a 0 in the
    // pair is not filled in from a later one.
    if (stem > 0 || suffix > 0) {
      *stemCode = stem;
      *suffixCode = suffix;
      break;
    }
  }
  return 1;
}

// Tests the head result alone: a mark in a later result still gives null.
HGMaResult* HGMaResultListFirstMarked(const HGMaResultList* list) {
  HGMaResult* first = list ? list->head : nullptr;
  if (!first) return nullptr;
  if (HGMaNodeListHasMarked(&first->stems)) return first;
  if (first->suffixes.count > 0 && HGMaNodeListHasMarked(&first->suffixes)) return first;
  return nullptr;
}

int HGMaResultListDropMarkedEndings(HGMaResultList* list) {
  // The last suffix decides; a marked ending followed by another morpheme does not drop the
  // result.
  return DropResults(list, [](const HGMorphRec* r) { return HGMrecGetPos(r) == kPosEnding && HGMrecGetMark(r) > 0; });
}

int HGMaResultListDropMarkedParticles(HGMaResultList* list) {
  return DropResults(list, [](const HGMorphRec* r) { return HGMrecGetPos(r) == kPosParticle && HGMrecGetMark(r) > 0; });
}

int HGMaResultListDropMarkedFunctionals(HGMaResultList* list) {
  return DropResults(list, [](const HGMorphRec* r) {
    const int pos = HGMrecGetPos(r);
    return (pos == kPosParticle || pos == kPosEnding) && HGMrecGetMark(r) > 0;
  });
}

int HGMaResultListDropFlaggedParticles(HGMaResultList* list) {
  // Goes by the particle's own flag, not by its mark, so it can drop other results than
  // HGMaResultListDropMarkedParticles does.
  return DropResults(list,
                     [](const HGMorphRec* r) { return HGMrecGetPos(r) == kPosParticle && HGMrecIsParticleB9Bit6(r); });
}

int HGMaResultListHasHonorStem(const HGMaResultList* list, int* flag) {
  if (!list || !flag) return 0;
  *flag = 0;
  for (const HGMaResult* r = list->head; r; r = r->next) {
    // In a stem of several nodes the last one decides. The answer is in flag; the return value
    // tells just that the arguments were usable.
    if (HGMrecGetB15Hi(LastRecord(&r->stems)) == 16) {
      *flag = 1;
      break;
    }
  }
  return 1;
}
