/*
 * Builds, copies and frees index terms and keeps them in doubly linked lists. A term owns its
 * text, and a list owns both its terms and its analyses, so a term passes from its maker to a list
 * through an append or a sorted insert and comes back to the caller through an unlink. Copying a
 * term duplicates its text and leaves the links empty, which lets the copy join another list. The
 * list operations rely on the count and the two end pointers agreeing; appends and inserts refuse
 * a list where they do not.
 */
#include "apps/extract/terms.h"

#include <cstring>

#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"

// ---- Info ----

HGPtTermInfo* HGPtTermInfoCreate() {
  auto* info = static_cast<HGPtTermInfo*>(HGMemAlloc(sizeof(HGPtTermInfo)));
  // The allocation is raw memory, so the record must be initialised before anyone reads it.
  if (info) HGPtTermInfoInit(info);
  return info;
}

int HGPtTermInfoInit(HGPtTermInfo* info) {
  if (!info) return 0;
  *info = HGPtTermInfo{};
  // 0 is a valid position at the start of a text, so "unset" needs a value of its own.
  info->position = -1;
  return 1;
}

int HGPtTermInfoReset(HGPtTermInfo* info) {
  return HGPtTermInfoInit(info);
}

int HGPtTermInfoFree(HGPtTermInfo** info) {
  if (!info) return 0;
  HGMemFree(*info);
  *info = nullptr;
  return 1;
}

HGPtTermInfo* HGPtTermInfoClone(const HGPtTermInfo* info) {
  if (!info) return nullptr;
  HGPtTermInfo* copy = HGPtTermInfoCreate();
  if (copy) *copy = *info;
  return copy;
}

// The code is cut to one byte: 260 would be stored as 4. The subcode setter does the same.
int HGPtTermInfoSetPos(HGPtTermInfo* info, int pos) {
  return info ? (info->pos = static_cast<uint8_t>(pos), 1) : 0;
}
int HGPtTermInfoGetPos(const HGPtTermInfo* info) {
  return info ? info->pos : 0;
}
int HGPtTermInfoSetSubcode(HGPtTermInfo* info, int subcode) {
  return info ? (info->subcode = static_cast<uint8_t>(subcode), 1) : 0;
}
int HGPtTermInfoGetSubcode(const HGPtTermInfo* info) {
  return info ? info->subcode : 0;
}

// The subtype is not adjusted. Changing type 1 with subtype 4 to type 2 leaves a subtype that type
// 2 lacks, for which HGPtKindName returns 0, so set the type first and the subtype after it.
int HGPtTermInfoSetType(HGPtTermInfo* info, int type) {
  if (!info || type < 0 || type > 2) return 0;
  info->type = static_cast<uint8_t>(type);
  return 1;
}
int HGPtTermInfoGetType(const HGPtTermInfo* info) {
  return info ? info->type : 0;
}

int HGPtTermInfoSetSubtype(HGPtTermInfo* info, int subtype) {
  if (!info) return 0;
  // The limit depends on the type already stored: subtype 3 is accepted for type 1 and refused for
  // type 2, and type 0 takes only 0.
  const int highest = info->type == 1 ? 4 : info->type == 2 ? 2 : 0;
  if (subtype < 0 || subtype > highest) return 0;
  info->subtype = static_cast<uint8_t>(subtype);
  return 1;
}
int HGPtTermInfoGetSubtype(const HGPtTermInfo* info) {
  return info ? info->subtype : 0;
}
int HGPtTermInfoSetPosition(HGPtTermInfo* info, int32_t position) {
  return info ? (info->position = position, 1) : 0;
}
int32_t HGPtTermInfoGetPosition(const HGPtTermInfo* info) {
  return info ? info->position : -1;
}
int HGPtTermInfoSetLength(HGPtTermInfo* info, int32_t length) {
  return info ? (info->length = length, 1) : 0;
}
int32_t HGPtTermInfoGetLength(const HGPtTermInfo* info) {
  return info ? info->length : 0;
}

// Fields 1 to 4 keep only the low byte, so 300 reads back as 44; fields 5 to 7 keep the full 32
// bits.
int HGPtTermInfoSetReserved(HGPtTermInfo* info, int k, int32_t value) {
  if (!info) return 0;
  switch (k) {
    case 1:
      info->reserved1 = static_cast<uint8_t>(value);
      return 1;
    case 2:
      info->reserved2 = static_cast<uint8_t>(value);
      return 1;
    case 3:
      info->reserved3 = static_cast<uint8_t>(value);
      return 1;
    case 4:
      info->reserved4 = static_cast<uint8_t>(value);
      return 1;
    case 5:
      info->reserved5 = value;
      return 1;
    case 6:
      info->reserved6 = value;
      return 1;
    case 7:
      info->reserved7 = value;
      return 1;
    default:
      return 0;
  }
}

// An unknown k or a null record reads as 0, which cannot be told from a stored 0.
int32_t HGPtTermInfoGetReserved(const HGPtTermInfo* info, int k) {
  if (!info) return 0;
  switch (k) {
    case 1:
      return info->reserved1;
    case 2:
      return info->reserved2;
    case 3:
      return info->reserved3;
    case 4:
      return info->reserved4;
    case 5:
      return info->reserved5;
    case 6:
      return info->reserved6;
    case 7:
      return info->reserved7;
    default:
      return 0;
  }
}

// Subtype numbers mean different things under each type, so the type must be tested too: subtype 2
// is a compound under type 1 but a split inferred word under type 2.
int HGPtTermInfoIsCompound(const HGPtTermInfo* info) {
  return info && info->type == 1 && info->subtype >= 2 && info->subtype <= 4 ? 1 : 0;
}
int HGPtTermInfoIsInferredWord(const HGPtTermInfo* info) {
  return info && info->type == 2 && (info->subtype == 1 || info->subtype == 2) ? 1 : 0;
}

// There is no size argument: `out` must hold the longest name, 18 bytes in EUC-KR (eight syllables
// and two hyphens), and its terminator.
int HGPtKindName(const HGPtTermInfo* info, HGByte* out) {
  if (!out) return 0;
  out[0] = 0;
  if (!info) return 0;
  // The subtype is the index, so the order of the names must follow the subtype constants, and the
  // limits 4 and 2 below must match the lengths of the two tables.
  static const HGByte* const kAnalysed[] = {"분석어-무효"_ks, "분석어-단일어"_ks, "분석어-복합-단위어"_ks,
                                            "분석어-복합-단어"_ks, "분석어-복합-결합어"_ks};
  static const HGByte* const kInferred[] = {"추론어-무효"_ks, "추론어-단어"_ks, "추론어-분리어"_ks};
  const HGByte* name = nullptr;
  if (info->type == 0) name = "무효"_ks;
  if (info->type == 1 && info->subtype <= 4) name = kAnalysed[info->subtype];
  if (info->type == 2 && info->subtype <= 2) name = kInferred[info->subtype];
  if (!name) return 0;
  HGStrCopy(out, name);
  return 1;
}

// ---- Terms ----

HGPtTerm* HGPtTermCreate() {
  auto* term = static_cast<HGPtTerm*>(HGMemAlloc(sizeof(HGPtTerm)));
  if (term) HGPtTermInit(term);
  return term;
}

// Overwrites the text pointer without freeing it, so it suits only a new term or one whose text is
// already gone. HGPtTermReset is the way to empty a term in use.
int HGPtTermInit(HGPtTerm* term) {
  if (!term) return 0;
  HGPtTermInfoInit(&term->info);
  term->text = nullptr;
  term->analysis = 0;
  return HGPtTermClearLinks(term);
}

int HGPtTermReset(HGPtTerm* term) {
  if (!term) return 0;
  HGMemFree(term->text);
  return HGPtTermInit(term);
}

// Touches this term only; neighbours that point to it keep doing so. A term that is still in a
// list has to leave through HGPtTermListUnlink.
int HGPtTermClearLinks(HGPtTerm* term) {
  if (!term) return 0;
  term->prev = term->next = nullptr;
  term->reserved = nullptr;
  return 1;
}

// Neighbours and list ends are not updated, so a linked term must be unlinked first, as
// HGPtTermListRemove does.
int HGPtTermFree(HGPtTerm** term) {
  if (!term) return 0;
  if (*term) HGMemFree((*term)->text);
  HGMemFree(*term);
  *term = nullptr;
  return 1;
}

HGPtTerm* HGPtTermFromAnalysis(const HGPtContext* ctx, const HGMaNodeList* list, const HGMaNode* a, const HGMaNode* b,
                               const HGByte* tail) {
  if (!ctx || !list || !a || !b) return nullptr;
  HGByte* text = HGMaNodeListRangeString(list, a, b, tail);
  if (!text) return nullptr;
  HGPtTerm* term = HGPtTermCreate();
  if (!term) {
    // The range string belongs to this function until a term takes it over, so it must be released
    // here when no term can be made.
    HGMemFree(text);
    return nullptr;
  }
  term->text = text;
  return term;
}

HGPtTerm* HGPtTermFromJaso(const HGByte* text) {
  HGByte* copy = HGStrDup(text);
  if (!copy) return nullptr;
  HGPtTerm* term = HGPtTermCreate();
  if (!term) {
    HGMemFree(copy);
    return nullptr;
  }
  term->text = copy;
  return term;
}

// A negative position is refused because -1 stands for "unset". The length is stored as given.
HGPtTerm* HGPtTermFromJasoAt(const HGByte* text, int32_t position, int32_t length) {
  if (position < 0) return nullptr;
  HGPtTerm* term = HGPtTermFromJaso(text);
  if (term) {
    term->info.position = position;
    term->info.length = length;
  }
  return term;
}

// An empty string gives no term. The converted jaso text is handed to the term without another
// copy.
HGPtTerm* HGPtTermFromString(const HGByte* ks) {
  if (!ks || !ks[0]) return nullptr;
  HGByte* jaso = HGJasoFromKs(ks);
  if (!jaso) return nullptr;
  HGPtTerm* term = HGPtTermCreate();
  if (!term) {
    HGMemFree(jaso);
    return nullptr;
  }
  term->text = jaso;
  return term;
}

HGPtTerm* HGPtTermCopy(const HGPtTerm* term) {
  if (!term) return nullptr;
  HGPtTerm* copy = HGPtTermFromJaso(term->text);
  if (!copy) return nullptr;
  copy->info = term->info;
  copy->analysis = term->analysis;
  return copy;
}

// The copy points to the original's neighbours, but they do not point back, so it is not a member
// of the list. Its links serve for walking on from the original's place; appending it elsewhere
// clears them.
HGPtTerm* HGPtTermCopyLinked(const HGPtTerm* term) {
  HGPtTerm* copy = HGPtTermCopy(term);
  if (copy) {
    copy->prev = term->prev;
    copy->next = term->next;
    copy->reserved = term->reserved;
  }
  return copy;
}

int HGPtTermSetText(HGPtTerm* term, const HGByte* text) {
  if (!term) return 0;
  // The copy is made before the old text is freed, so `text` may be the term's own text, and a
  // failed copy leaves the term as it was.
  HGByte* copy = text ? HGStrDup(text) : nullptr;
  // A null copy counts as a failure only when there was something to copy; null or empty text may
  // leave the term without text.
  if (text && text[0] && !copy) return 0;
  HGMemFree(term->text);
  term->text = copy;
  return 1;
}

int HGPtTermGetText(const HGPtTerm* term, HGByte** out) {
  if (!term || !out) return 0;
  // The previous string in *out is freed, so it must be null or an owned heap string, and never
  // the term's own text. A term without text sets *out to null and still returns 1.
  HGMemFree(*out);
  *out = term->text ? HGStrDup(term->text) : nullptr;
  return 1;
}

HGPtTermInfo* HGPtTermInfoOf(HGPtTerm* term) {
  return term ? &term->info : nullptr;
}
// The text stays the term's property; the pointer ends with the next HGPtTermSetText, reset or
// free.
const HGByte* HGPtTermText(const HGPtTerm* term) {
  return term ? term->text : nullptr;
}
int32_t HGPtTermAnalysisNumber(const HGPtTerm* term) {
  return term ? term->analysis : 0;
}
HGPtTerm* HGPtTermPrev(const HGPtTerm* term) {
  return term ? term->prev : nullptr;
}
HGPtTerm* HGPtTermNext(const HGPtTerm* term) {
  return term ? term->next : nullptr;
}
void* HGPtTermReserved(const HGPtTerm* term) {
  return term ? term->reserved : nullptr;
}
int32_t HGPtTermPosition(const HGPtTerm* term) {
  return term ? term->info.position : -1;
}
int32_t HGPtTermLength(const HGPtTerm* term) {
  return term ? term->info.length : 0;
}

// ---- Lists ----

namespace {

// Compares only the count with the end pointers and does not walk the chain: an empty list has
// neither end, a filled one has both.
bool Consistent(const HGPtTermList* list) {
  return (list->count == 0 && !list->first && !list->last) || (list->count >= 1 && list->first && list->last);
}

}  // namespace

HGPtTermList* HGPtTermListCreate() {
  auto* list = static_cast<HGPtTermList*>(HGMemAlloc(sizeof(HGPtTermList)));
  if (list) HGPtTermListInit(list);
  return list;
}

// Forgets the contents without freeing them, so a list in use goes through HGPtTermListReset
// instead.
int HGPtTermListInit(HGPtTermList* list) {
  if (!list) return 0;
  *list = HGPtTermList{};
  return 1;
}

int HGPtTermListFreeTerms(HGPtTermList* list) {
  if (!list) return 0;
  for (HGPtTerm* t = list->first; t;) {
    // The successor must be read first, because the free releases the term and clears `t`.
    HGPtTerm* next = t->next;
    HGPtTermFree(&t);
    t = next;
  }
  list->count = 0;
  list->first = list->last = nullptr;
  return 1;
}

int HGPtTermListReset(HGPtTermList* list) {
  if (!list) return 0;
  HGMaResultListFree(&list->analysis);
  HGPtTermListFreeTerms(list);
  return HGPtTermListInit(list);
}

int HGPtTermListFree(HGPtTermList** list) {
  if (!list) return 0;
  if (!*list) return 1;
  HGPtTermListReset(*list);
  HGMemFree(*list);
  *list = nullptr;
  return 1;
}

int HGPtTermListSetAnalysis(HGPtTermList* list, const HGMaResultList* analysis) {
  if (!list) return 0;
  HGMaResultList* copy = nullptr;
  // Cloning comes before the old analyses are freed: a failed clone leaves the list unchanged, and
  // the list's own analyses may be passed in.
  if (analysis && !(copy = HGMaResultListClone(analysis))) return 0;
  HGMaResultListFree(&list->analysis);
  list->analysis = copy;
  return 1;
}

int HGPtTermListTakeAnalysis(HGPtTermList* list, HGMaResultList** analysis) {
  if (!list || !analysis) return 0;
  HGMaResultListFree(&list->analysis);
  // The caller's pointer is not cleared and now refers to what the list owns, so the caller must
  // not free it.
  if (*analysis) list->analysis = *analysis;
  return 1;
}

// Ownership passes only on success; after 0 the caller still has to free the term. The term must
// not be in another list, since clearing its links would cut it out of that chain without repair.
int HGPtTermListAppend(HGPtTermList* list, HGPtTerm* term) {
  if (!list || !term || !Consistent(list)) return 0;
  HGPtTermClearLinks(term);
  term->prev = list->last;
  if (list->last)
    list->last->next = term;
  else
    list->first = term;
  list->last = term;
  ++list->count;
  return 1;
}

int HGPtTermListAppendCopy(HGPtTermList* list, const HGPtTerm* term) {
  HGPtTerm* copy = HGPtTermCopy(term);
  if (!copy) return 0;
  if (!HGPtTermListAppend(list, copy)) {
    HGPtTermFree(&copy);
    return 0;
  }
  return 1;
}

// A failure part-way leaves the copies made so far in the list. `other` must be a different list,
// or the walk would keep meeting the copies it has just appended.
int HGPtTermListAppendCopies(HGPtTermList* list, const HGPtTermList* other) {
  if (!list || !other) return 0;
  for (const HGPtTerm* t = other->first; t; t = t->next)
    if (!HGPtTermListAppendCopy(list, t)) return 0;
  return 1;
}

HGPtTerm* HGPtTermListAt(const HGPtTermList* list, int index) {
  if (!list || index < 0 || index >= list->count) return nullptr;
  HGPtTerm* t = list->first;
  for (int i = 0; t && i < index; ++i) t = t->next;
  return t;
}

// Counts from 1 so that 0 can mean "not found", unlike HGPtTermListAt, which counts from 0: the
// first term is At(0) but has index 1.
int HGPtTermListIndexOf(const HGPtTermList* list, const HGPtTerm* term) {
  if (!list || !term) return 0;
  int n = 1;
  for (const HGPtTerm* t = list->first; t; t = t->next, ++n)
    if (t == term) return n;
  return 0;
}

HGPtTerm* HGPtTermListFind(const HGPtTermList* list, const HGByte* jaso) {
  if (!list || !jaso) return nullptr;
  for (HGPtTerm* t = list->first; t; t = t->next) {
    if (!t->text) return nullptr;
    if (HGStrCmp(t->text, jaso) == 0) return t;
  }
  return nullptr;
}

// The converted text is needed only for the comparison and is freed here; the result is the list's
// own term, not a copy.
HGPtTerm* HGPtTermListFindKs(const HGPtTermList* list, const HGByte* ks) {
  HGByte* jaso = HGJasoFromKs(ks);
  HGPtTerm* found = HGPtTermListFind(list, jaso);
  HGMemFree(jaso);
  return found;
}

int HGPtTermListUnlink(HGPtTermList* list, HGPtTerm* term) {
  if (!HGPtTermListIndexOf(list, term)) return 0;
  // Both neighbours, or the list ends, must point back to the term before anything is changed, so
  // a damaged chain is refused whole and not left half relinked.
  if ((term->prev ? term->prev->next : list->first) != term) return 0;
  if ((term->next ? term->next->prev : list->last) != term) return 0;
  (term->prev ? term->prev->next : list->first) = term->next;
  (term->next ? term->next->prev : list->last) = term->prev;
  --list->count;
  // From here the term belongs to the caller, who must free it or append it again.
  HGPtTermClearLinks(term);
  return 1;
}

int HGPtTermListRemove(HGPtTermList* list, HGPtTerm** term) {
  if (!term || !HGPtTermListUnlink(list, *term)) return 0;
  return HGPtTermFree(term);
}

int HGPtTermListKeepOnly(HGPtTermList* list, const HGPtTerm* term) {
  if (!list || list->count < 1) return 0;
  if (list->count == 1) return 1;
  if (!HGPtTermListIndexOf(list, term)) return 0;
  // The copy must come before the reset, because `term` is a member of this list and the reset
  // frees it.
  HGPtTerm* copy = HGPtTermCopy(term);
  if (!copy) return 0;
  HGPtTermListReset(list);
  return HGPtTermListAppend(list, copy);
}

HGPtTermList* HGPtTermListClone(const HGPtTermList* list) {
  if (!list) return nullptr;
  HGPtTermList* copy = HGPtTermListCreate();
  if (!copy) return nullptr;
  if (!HGPtTermListSetAnalysis(copy, list->analysis) || !HGPtTermListAppendCopies(copy, list)) {
    // Frees a half-built clone with all it has gathered, so the caller gets a complete list or
    // null.
    HGPtTermListFree(&copy);
    return nullptr;
  }
  return copy;
}

HGPtTermList* HGPtTermListFromTerm(const HGPtTerm* term) {
  if (!term) return nullptr;
  HGPtTermList* list = HGPtTermListCreate();
  if (list && !HGPtTermListAppendCopy(list, term)) HGPtTermListFree(&list);
  return list;
}

int HGPtTermListSetNoun(HGPtTermList* list, const HGByte* jaso) {
  // The list is emptied first: it stays empty when the term cannot be made, and `jaso` must not
  // point to the text of one of its terms.
  if (!list || !HGPtTermListReset(list)) return 0;
  HGPtTerm* term = HGPtTermFromJaso(jaso);
  if (!term) return 0;
  term->info.pos = 1;
  if (!HGPtTermListAppend(list, term)) {
    HGPtTermFree(&term);
    return 0;
  }
  return 1;
}

int HGPtTermListInsertByLength(HGPtTermList* list, HGPtTerm* term) {
  if (!list || !term || !Consistent(list)) return 0;
  HGPtTermClearLinks(term);
  const int length = HGStrLen(term->text);
  // Equal lengths are passed over, so terms of the same length keep their order of arrival: with
  // lengths 2, 4, 4, 6 a new 4 goes in front of the 6.
  HGPtTerm* before = list->first;
  while (before && HGStrLen(before->text) <= length) before = before->next;
  // With no longer term the new one goes last. The append also covers the empty list, so the code
  // below need not touch list->last.
  if (!before) return HGPtTermListAppend(list, term);
  term->next = before;
  term->prev = before->prev;
  (before->prev ? before->prev->next : list->first) = term;
  before->prev = term;
  ++list->count;
  return 1;
}

// Sorts by inserting copies one at a time; the source list keeps its order, and the new list has
// no analyses.
HGPtTermList* HGPtTermListSortedByLength(const HGPtTermList* list) {
  if (!list) return nullptr;
  HGPtTermList* sorted = HGPtTermListCreate();
  if (!sorted) return nullptr;
  for (const HGPtTerm* t = list->first; t; t = t->next) {
    HGPtTerm* copy = HGPtTermCopy(t);
    if (!copy || !HGPtTermListInsertByLength(sorted, copy)) {
      HGPtTermFree(&copy);
      HGPtTermListFree(&sorted);
      return nullptr;
    }
  }
  return sorted;
}

HGMaResultList* HGPtTermListAnalysis(const HGPtTermList* list) {
  return list ? list->analysis : nullptr;
}
int32_t HGPtTermListCount(const HGPtTermList* list) {
  return list ? list->count : 0;
}
HGPtTerm* HGPtTermListFirst(const HGPtTermList* list) {
  return list ? list->first : nullptr;
}
HGPtTerm* HGPtTermListLast(const HGPtTermList* list) {
  return list ? list->last : nullptr;
}
// Changes the number alone, not the chain. A count of 0 on a list that has terms makes later
// appends fail and HGPtTermListAt return null.
int HGPtTermListSetCount(HGPtTermList* list, int32_t count) {
  return list ? (list->count = count, 1) : 0;
}
