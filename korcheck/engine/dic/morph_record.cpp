/*
 * Builds, copies, compares and chains morpheme records, and translates between numeric grammar
 * codes and their Korean names. A record owns its string and two optional blocks, so creation,
 * cloning, reset and freeing all handle those three together, while the link and owner pointers
 * are merely borrowed. Text enters through the two text constructors, which settle the final-sound
 * class as the record is made. The counted list takes over the records inserted into it and chains
 * them through the same prev/next fields that a dictionary uses, so one record can sit in only one
 * such chain at a time. The code tables at the end are constant and independent of the records.
 */
#include "dic/morph_record.h"

#include "base/jaso/jaso.h"
#include "base/support/id_names.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/features.h"

// ---- Core and blocks ----

int HGMrcifInit(HGMrcif* core) {
  if (core == nullptr) return 0;
  *core = HGMrcif{};
  // The tag and the id are the two fields whose starting value is not zero, so they are set after
  // the whole core has been cleared.
  core->tag = kMrcifTag;
  core->id = -1;
  return 1;
}

HGMrcif* HGMrcifCreate() {
  HGMrcif* core = HGMemAllocArray<HGMrcif>();
  if (core != nullptr) HGMrcifInit(core);
  return core;
}

int HGMrcifFree(HGMrcif** core) {
  if (core == nullptr) return 0;
  HGMemFree(*core);
  *core = nullptr;
  return 1;
}

int HGMrcifReset(HGMrcif* core) {
  return HGMrcifInit(core);
}

// Clears the 8 bytes after the feature bytes and leaves reservedWord, at bytes 32 to 35, as it is.
int HGMrcifClearReserved(HGMrcif* core) {
  if (core == nullptr) return 0;
  HGMemSet(core->reserved, 0, sizeof core->reserved);
  return 1;
}

int HGSynifInit(HGSynif* syn) {
  if (syn == nullptr) return 0;
  *syn = HGSynif{};
  return 1;
}

HGSynif* HGSynifCreate() {
  return HGMemAllocArray<HGSynif>();
}

int HGSynifFree(HGSynif** syn) {
  if (syn == nullptr) return 0;
  HGMemFree(*syn);
  *syn = nullptr;
  return 1;
}

int HGSynifReset(HGSynif* syn) {
  return HGSynifInit(syn);
}

HGSynif* HGSynifClone(const HGSynif* syn) {
  if (syn == nullptr) return nullptr;
  HGSynif* copy = HGSynifCreate();
  if (copy != nullptr) *copy = *syn;
  return copy;
}

// A code with the top bit set, such as 0xFFFFFFFF, reads as -1 and therefore gives 0, the same
// answer as a null block.
uint32_t HGSynifGetCode(const HGSynif* syn) {
  if (syn == nullptr) return 0;
  // The code is a signed word in the engine's reading: only positive codes count.
  return static_cast<int32_t>(syn->code) > 0 ? syn->code : 0;
}

int HGSemifInit(HGSemif* sem) {
  if (sem == nullptr) return 0;
  *sem = HGSemif{};
  return 1;
}

HGSemif* HGSemifCreate() {
  return HGMemAllocArray<HGSemif>();
}

int HGSemifFree(HGSemif** sem) {
  if (sem == nullptr) return 0;
  HGMemFree(*sem);
  *sem = nullptr;
  return 1;
}

int HGSemifReset(HGSemif* sem) {
  return HGSemifInit(sem);
}

// Takes a raw address, so the source need not be an HGSemif, but 128 bytes must be readable there.
HGSemif* HGSemifClone(const void* image) {
  if (image == nullptr) return nullptr;
  HGSemif* copy = HGSemifCreate();
  if (copy != nullptr) HGMemCopy(copy->bytes, image, sizeof copy->bytes);
  return copy;
}

// ---- Records ----

int HGMrecInit(HGMorphRec* rec) {
  if (rec == nullptr) return 0;
  *rec = HGMorphRec{};
  HGMrcifInit(&rec->core);
  return 1;
}

HGMorphRec* HGMrecCreate() {
  HGMorphRec* rec = HGMemAllocArray<HGMorphRec>();
  if (rec != nullptr) HGMrecInit(rec);
  return rec;
}

// Empties a record for reuse at the same address. The final HGMrecInit also replaces the string
// pointer that was just freed and wipes the links, so a record still chained in a list or tree
// must be taken out first, or its neighbours go on pointing at an empty record.
int HGMrecReset(HGMorphRec* rec) {
  if (rec == nullptr) return 0;
  HGMemFree(rec->string);
  HGSynifFree(&rec->syn);
  HGSemifFree(&rec->sem);
  return HGMrecInit(rec);
}

// Neighbours are not patched: whoever frees a linked record has to unhook it or be discarding the
// whole chain.
int HGMrecFree(HGMorphRec** rec) {
  if (rec == nullptr) return 0;
  if (*rec != nullptr) {
    HGMemFree((*rec)->string);
    HGSynifFree(&(*rec)->syn);
    HGSemifFree(&(*rec)->sem);
    HGMemFree(*rec);
    *rec = nullptr;
  }
  return 1;
}

namespace {

// How many of the borrowed pointers a clone takes over: none, prev/next, or prev/next plus the
// three tree links.
enum class CloneLinks { kNone, kList, kAll };

// Copies field by field rather than assigning the whole struct, because a plain assignment would
// leave two records owning the same string and blocks, and both would free them. The run fields
// are not copied, so they keep the null and zero from HGMrecCreate.
HGMorphRec* CloneRecord(const HGMorphRec* rec, CloneLinks links) {
  if (rec == nullptr) return nullptr;
  HGMorphRec* copy = HGMrecCreate();
  if (copy == nullptr) return nullptr;
  copy->core = rec->core;
  copy->owner = rec->owner;
  copy->string = HGStrDup(rec->string);
  // From here each step runs only while the earlier ones succeeded. A missing block in the source
  // is not a failure, but a missing string in the copy is.
  bool ok = copy->string != nullptr;
  if (ok && rec->syn != nullptr) ok = (copy->syn = HGSynifClone(rec->syn)) != nullptr;
  if (ok && rec->sem != nullptr) ok = (copy->sem = HGSemifClone(rec->sem->bytes)) != nullptr;
  if (!ok) {
    // Releases whatever parts were copied before the failure, so the caller gets either a complete
    // clone or null.
    HGMrecFree(&copy);
    return nullptr;
  }
  if (links != CloneLinks::kNone) {
    copy->prev = rec->prev;
    copy->next = rec->next;
  }
  if (links == CloneLinks::kAll) {
    copy->parent = rec->parent;
    copy->left = rec->left;
    copy->right = rec->right;
  }
  return copy;
}

}  // namespace

HGMorphRec* HGMrecClone(const HGMorphRec* rec) {
  return CloneRecord(rec, CloneLinks::kNone);
}
HGMorphRec* HGMrecCloneWithList(const HGMorphRec* rec) {
  return CloneRecord(rec, CloneLinks::kList);
}
HGMorphRec* HGMrecCloneFull(const HGMorphRec* rec) {
  return CloneRecord(rec, CloneLinks::kAll);
}

HGMorphRec* HGMrecFromText(const HGByte* text) {
  if (text == nullptr || text[0] == 0) return nullptr;
  // kFinalNone doubles here as "no mark seen", which works because none of the three marks maps to
  // it.
  int mark = kFinalNone;
  switch (text[0]) {
    case '+':
      mark = kFinalConsonant;
      break;
    case '-':
      mark = kFinalVowel;
      break;
    case '*':
      mark = kFinalRieul;
      break;
  }
  const HGByte* body = mark != kFinalNone ? text + 1 : text;
  // Catches a lone mark: for "+" the body starts at the terminating zero.
  if (body[0] == 0) return nullptr;
  HGMorphRec* rec = HGMrecCreate();
  if (rec == nullptr) return nullptr;
  rec->string = HGStrDup(body);
  if (rec->string == nullptr) {
    HGMrecFree(&rec);
    return nullptr;
  }
  // An explicit mark wins over the computed class. The string has to be stored before this point,
  // since HGMrecStringFinalClass reads it from the record.
  HGMrecSetFinalClass(rec, mark != kFinalNone ? mark : HGMrecStringFinalClass(rec));
  return rec;
}

// The converted text is only a temporary. HGMrecFromText stores its own copy, so the buffer can be
// freed whether or not a record came back. Every mode other than 1 takes the plain conversion.
HGMorphRec* HGMrecFromExtText(const HGByte* text, int mode) {
  if (text == nullptr || text[0] == 0) return nullptr;
  HGByte* jaso = mode == 1 ? HGJasoFromAtNotation(text) : HGJasoFromKs(text);
  if (jaso == nullptr) return nullptr;
  HGMorphRec* rec = HGMrecFromText(jaso);
  HGMemFree(jaso);
  return rec;
}

int HGMrecSetString(HGMorphRec* rec, const HGByte* text) {
  if (rec == nullptr) return 0;
  if (text == nullptr) {
    HGMemFree(rec->string);
    rec->string = nullptr;
    return 1;
  }
  // Copy first: `text` may be the record's own string.
  HGByte* copy = HGStrDup(text);
  HGMemFree(rec->string);
  rec->string = copy;
  return copy != nullptr ? 1 : 0;
}

// Returns 1 even when the copy is null, so a caller that needs the text must look at *out. On
// entry *out must be null or a block that HGMemFree may release.
int HGMrecCopyString(const HGMorphRec* rec, HGByte** out) {
  if (rec == nullptr || out == nullptr) return 0;
  HGByte* copy = HGStrDup(rec->string);
  HGMemFree(*out);
  *out = copy;
  return 1;
}

int HGMrecJamoAt(const HGMorphRec* rec, int index) {
  if (rec == nullptr || rec->string == nullptr) return 0;
  const int n = HGStrLen(rec->string);
  // Every negative index means the last byte: with 5 bytes, both -1 and -3 read byte 4. An empty
  // string turns it into -1, which the next test rejects.
  if (index < 0) index = n - 1;
  if (index < 0 || index >= n) return 0;
  const int b = rec->string[index];
  const bool jamo = HGJasoIsInitialByte(b) || HGJasoIsVowelByte(b) || HGJasoIsFinalByte(b);
  return jamo ? b : 0;
}

int HGMrecStringFinalClass(const HGMorphRec* rec) {
  if (rec == nullptr) return 0;
  return HGMorpFinalClass(rec->string);
}

// ---- Plain core accessors ----

int HGMrecGetTag(const HGMorphRec* rec) {
  return rec ? rec->core.tag : 0;
}
// Only the low 8 bits of the tag are kept.
int HGMrecSetTag(HGMorphRec* rec, int tag) {
  if (rec == nullptr) return 0;
  rec->core.tag = static_cast<unsigned char>(tag);
  return 1;
}
int32_t HGMrecGetId(const HGMorphRec* rec) {
  return rec ? rec->core.id : 0;
}
int HGMrecSetId(HGMorphRec* rec, int32_t id) {
  if (rec == nullptr) return 0;
  rec->core.id = id;
  return 1;
}

// Byte numbers count from the start of the core, so 8 maps to feature[0] and 23 to feature[15].
int HGMrecGetFeatureByte(const HGMorphRec* rec, int k) {
  if (rec == nullptr || k < kFirstFeatureByte || k > kLastFeatureByte) return -1;
  return rec->core.feature[k - kFirstFeatureByte];
}

int HGMrecSetFeatureByte(HGMorphRec* rec, int k, int value) {
  if (rec == nullptr || k < kFirstFeatureByte || k > kLastFeatureByte) return 0;
  rec->core.feature[k - kFirstFeatureByte] = static_cast<unsigned char>(value);
  return 1;
}

// ---- Compound parts ----

unsigned char* HGMrecPartString(const HGMorphRec* rec, int part) {
  if (rec == nullptr || rec->string == nullptr || part < 1 || part > 6) return nullptr;
  if (HGMrecGetCompoundCount(rec) < 1) return nullptr;
  const int length = HGMrecGetCompoundPartLen(rec, part);
  const int offset = part == 1 ? 0 : HGMrecGetCompoundPartOffset(rec, part);
  if (length <= 0 || (part > 1 && offset == 0)) return nullptr;
  // Stored lengths are checked against the real string before any byte is copied. With 9 bytes,
  // offset 4 and length 5 just fit, while length 6 would end at 10 and gives null.
  if (offset + length > HGStrLen(rec->string)) return nullptr;
  return HGStrDupN(rec->string + offset, length);
}

// The old *out is freed in every case once both pointers are valid. A record without a string or
// without compound parts counts as success with a null result; a compound record whose requested
// part cannot be cut out gives 0.
int HGMrecPartStringTo(const HGMorphRec* rec, unsigned char** out, int part) {
  if (rec == nullptr || out == nullptr) return 0;
  HGMemFree(*out);
  *out = nullptr;
  if (rec->string == nullptr || HGMrecGetCompoundCount(rec) < 1) return 1;
  *out = HGMrecPartString(rec, part);
  return *out != nullptr ? 1 : 0;
}

// Returns a new string running from the start of part i to the end of part j. Values 0 and 1 for i
// both mean the beginning of the string, and j must be greater than i, so a single part has to
// come from HGMrecPartString.
unsigned char* HGMrecPartRange(const HGMorphRec* rec, int i, int j) {
  if (rec == nullptr || rec->string == nullptr) return nullptr;
  const int count = HGMrecGetCompoundCount(rec);
  if (j < 2 || j > count || i >= j || i < 0) return nullptr;
  const int start = i <= 1 ? 0 : HGMrecGetCompoundPartOffset(rec, i);
  if (i > 1 && start == 0) return nullptr;
  const int offset = HGMrecGetCompoundPartOffset(rec, j);
  const int length = HGMrecGetCompoundPartLen(rec, j);
  if (offset == 0 || length == 0) return nullptr;
  if (offset + length > HGStrLen(rec->string)) return nullptr;
  // The length is the end of part j minus the start. If part 2 starts at 4 and part 3 starts at 7
  // with length 3, the range 2 to 3 copies 7 + 3 - 4 = 6 bytes from offset 4.
  return HGStrDupN(rec->string + start, offset + length - start);
}

// ---- Links ----

HGMorphRec* HGMrecNext(const HGMorphRec* rec) {
  return rec ? rec->next : nullptr;
}
HGMorphRec* HGMrecPrev(const HGMorphRec* rec) {
  return rec ? rec->prev : nullptr;
}
HGMorphRec* HGMrecLeft(const HGMorphRec* rec) {
  return rec ? rec->left : nullptr;
}
HGMorphRec* HGMrecRight(const HGMorphRec* rec) {
  return rec ? rec->right : nullptr;
}

int HGMrecSetOwner(HGMorphRec* rec, HGDic* dic) {
  if (rec == nullptr) return 0;
  rec->owner = dic;
  return 1;
}

// Resets only this record's own pointers. The neighbours still point at it, so this does not take
// a record out of a list.
int HGMrecClearListLinks(HGMorphRec* rec) {
  if (rec == nullptr) return 0;
  rec->prev = rec->next = nullptr;
  return 1;
}

int HGMrecClearTreeLinks(HGMorphRec* rec) {
  if (rec == nullptr) return 0;
  rec->parent = rec->left = rec->right = nullptr;
  return 1;
}

int HGMrecClearLinks(HGMorphRec* rec) {
  if (rec == nullptr) return 0;
  HGMrecClearListLinks(rec);
  HGMrecClearTreeLinks(rec);
  rec->owner = nullptr;
  return 1;
}

// ---- Comparisons ----

int HGMrecCompareString(const HGMorphRec* a, const HGMorphRec* b) {
  if (a == nullptr || b == nullptr) return 0;
  return HGStrCmp(a->string, b->string);
}

// A null record gives 0, which a caller cannot tell from equality.
int HGMrecCompare(const HGMorphRec* a, const HGMorphRec* b) {
  if (a == nullptr || b == nullptr) return 0;
  const int byString = HGStrCmp(a->string, b->string);
  if (byString != 0) return byString;
  // Ids are compared, not subtracted, because the difference of two 32-bit ids can overflow. An
  // unnumbered record, with id -1, sorts before one numbered 0 or higher.
  if (a->core.id != b->core.id) return a->core.id < b->core.id ? -1 : 1;
  return HGMrecGetPos(a) - HGMrecGetPos(b);
}

// ---- Class tests ----

int HGPosIsFunctional(int pos) {
  pos &= 0xFF;
  return pos == kPosAuxiliary || (pos >= kPosParticle && pos <= kPosAdverbialSuffix) ? 1 : 0;
}
int HGPosIsPredicate(int pos) {
  pos &= 0xFF;
  return pos == kPosVerb || pos == kPosAdjective || pos == kPosExistential ? 1 : 0;
}
int HGMrecIsFunctional(const HGMorphRec* rec) {
  return rec ? HGPosIsFunctional(HGMrecGetPos(rec)) : 0;
}
// The exact complement of the functional test, so a record with part of speech 0 counts as content
// too. A null record is neither.
int HGMrecIsContent(const HGMorphRec* rec) {
  return rec ? 1 - HGMrecIsFunctional(rec) : 0;
}
int HGMrecIsPredicate(const HGMorphRec* rec) {
  return rec ? HGPosIsPredicate(HGMrecGetPos(rec)) : 0;
}
int HGMrecIsSuffixNoun(const HGMorphRec* rec) {
  return rec && HGMrecGetPos(rec) == kPosSuffixNoun ? 1 : 0;
}
int HGMrecIsNounOrSuffixNoun(const HGMorphRec* rec) {
  const int pos = HGMrecGetPos(rec);
  return rec && (pos == kPosNoun || pos == kPosSuffixNoun) ? 1 : 0;
}
int HGMrecPredHasContentFlag(const HGMorphRec* rec) {
  // This also covers a null record, for which HGMrecIsPredicate gives 0, so the feature byte can
  // be read directly below.
  if (!HGMrecIsPredicate(rec)) return 0;
  // Tests the upper four bits of feature byte 9, which is feature[1]: 0x10 gives 1, 0x0F gives 0.
  return (rec->core.feature[9 - kFirstFeatureByte] & 0xF0) != 0 ? 1 : 0;
}

namespace {

struct SuffixForm {
  int type;
  int pos;
};
// Pairs a suffix type with the part of speech it forms. The two rows with 0 yield the same result
// as a type that is not listed.
constexpr SuffixForm kSuffixForms[] = {
    {kSuffixHada, 0},
    {kSuffixDoeda, kPosVerb},
    {kSuffixSeureopda, kPosAdjective},
    {kSuffixIda, 0},
    {kSuffixDapda, kPosAdjective},
    {kSuffixSikida, kPosVerb},
    {kSuffixDaeda, kPosVerb},
    {kSuffixGeorida, kPosVerb},
    {kSuffixItda, kPosExistential},
    {kSuffixEopda, kPosExistential},
    {kSuffixDanghada, kPosVerb},
    {kSuffixManhada, kPosAdjective},
    {kSuffixBatda, kPosVerb},
};

}  // namespace

int HGMrecPredSuffixPos(const HGMorphRec* rec) {
  if (HGMrecGetPos(rec) != kPosPredicateSuffix) return 0;
  const int type = HGMrecGetPredSuffixType(rec);
  for (const SuffixForm& form : kSuffixForms) {
    if (form.type == type) return form.pos;
  }
  return 0;
}

// ---- Counted list ----

int HGMrecListInit(HGMrecList* list) {
  if (list == nullptr) return 0;
  *list = HGMrecList{};
  return 1;
}

HGMrecList* HGMrecListCreate() {
  return HGMemAllocArray<HGMrecList>();
}

int HGMrecListClear(HGMrecList* list) {
  if (list == nullptr) return 0;
  for (HGMorphRec* rec = list->first; rec != nullptr;) {
    // The next pointer must be read first, because HGMrecFree destroys the record and sets rec to
    // null.
    HGMorphRec* next = rec->next;
    HGMrecFree(&rec);
    rec = next;
  }
  return HGMrecListInit(list);
}

int HGMrecListReset(HGMrecList* list) {
  return HGMrecListClear(list);
}

// A pointer that is already null gives 0 here, whereas the Free functions for records and blocks
// give 1.
int HGMrecListFree(HGMrecList** list) {
  if (list == nullptr || *list == nullptr) return 0;
  HGMrecListClear(*list);
  HGMemFree(*list);
  *list = nullptr;
  return 1;
}

// On success the list owns the record and will free it, so it must come from the heap and must not
// be chained elsewhere: its old links are dropped without repairing the former neighbours. In an
// empty list any index is accepted.
int HGMrecListInsert(HGMrecList* list, HGMorphRec* rec, int index) {
  if (list == nullptr || rec == nullptr) return 0;
  HGMrecClearListLinks(rec);
  HGMrecClearTreeLinks(rec);
  if (list->first == nullptr) {
    list->first = list->last = rec;
  } else if (index < 0 || index >= list->count) {
    rec->prev = list->last;
    list->last->next = rec;
    list->last = rec;
  } else {
    HGMorphRec* at = list->first;
    // Stops at the record that will follow the new one. In a list a, b, c, index 1 stops at b and
    // the new record goes between a and b; index 3 equals the count and was appended above.
    for (int k = 0; k < index && at->next != nullptr; ++k) at = at->next;
    rec->next = at;
    rec->prev = at->prev;
    // The predecessor is reached through at->prev, so it must be relinked before at->prev is
    // overwritten. Inserting at the front has no predecessor and moves list->first instead;
    // list->last never changes in this branch.
    if (at->prev != nullptr) at->prev->next = rec;
    at->prev = rec;
    if (at == list->first) list->first = rec;
  }
  ++list->count;
  return 1;
}

int HGMrecListAppendClone(HGMrecList* list, const HGMorphRec* rec) {
  if (list == nullptr || rec == nullptr) return 0;
  HGMorphRec* copy = HGMrecClone(rec);
  if (copy == nullptr) return 0;
  if (!HGMrecListInsert(list, copy, -1)) {
    // The list has not taken the copy, so it is still ours to free.
    HGMrecFree(&copy);
    return 0;
  }
  return 1;
}

HGMrecList* HGMrecListFromRec(const HGMorphRec* rec) {
  if (rec == nullptr) return nullptr;
  HGMrecList* list = HGMrecListCreate();
  if (list == nullptr) return nullptr;
  // HGMrecListFree also nulls the local pointer, so a failed clone returns null rather than an
  // empty list.
  if (!HGMrecListAppendClone(list, rec)) HGMrecListFree(&list);
  return list;
}

// ---- Code tables ----

namespace {

// Row order is what the index-based lookups expose, and it is not code order throughout: after 20
// come 30, 29 and 31. In all four tables the row with code 0 comes last as the end mark, so new
// rows belong before it.
const HGNtaRow kPosNames[] = {
    {1, "명사"_ks},    {2, "의존명사"_ks},  {3, "대명사"_ks},  {4, "수사"_ks},      {5, "관형사"_ks},
    {6, "부사"_ks},    {7, "동사"_ks},      {8, "형용사"_ks},  {9, "감탄사"_ks},    {10, "보조용언"_ks},
    {11, "존재사"_ks}, {12, "조사"_ks},     {13, "어미"_ks},   {14, "선어미"_ks},   {15, "명사형어미"_ks},
    {16, "체언접"_ks}, {17, "용언접"_ks},   {18, "부사접"_ks}, {19, "접미명사"_ks}, {20, "접두사"_ks},
    {30, "단어"_ks},   {29, "품사확장"_ks}, {31, "특수어"_ks}, {0, "비품사"_ks},
};

// Codes step by 16 and so occupy the upper four bits of a byte. Lookups expect the value in place:
// the seventh class is 112, not 7. The predicate suffix codes below follow the same pattern.
const HGNtaRow kIrregularNames[] = {
    {16, "ㄷ변격"_ks},  {32, "ㄹ변격"_ks},  {48, "ㅂ변격"_ks},    {64, "ㅅ변격"_ks},    {80, "ㅎ변격"_ks},
    {96, "러변격"_ks},  {112, "르변격"_ks}, {128, "거라변격"_ks}, {144, "너라변격"_ks}, {160, "우변격"_ks},
    {176, "여변격"_ks}, {192, "으변격"_ks}, {208, "이변격"_ks},   {224, "기타변격"_ks}, {0, " "_ks},
};

const HGNtaRow kPredSuffixNames[] = {
    {16, "하다"_ks},    {32, "되다"_ks},    {48, "스럽다"_ks},  {64, "이다"_ks},  {80, "답다"_ks},
    {96, "시키다"_ks},  {112, "대다"_ks},   {128, "거리다"_ks}, {144, "있다"_ks}, {160, "없다"_ks},
    {176, "당하다"_ks}, {192, "만하다"_ks}, {208, "받다"_ks},   {0, " "_ks},
};

// These codes are even, from 2 to 12, so bit 0 is clear in each of them.
const HGNtaRow kLinkNames[] = {
    {2, "연어"_ks},          {4, "왼쪽연어"_ks},      {6, "오른쪽연어"_ks}, {8, "명사망"_ks},
    {10, "명사->용언망"_ks}, {12, "용언->명사망"_ks}, {0, " "_ks},
};

// The mask limits the result to 0 to 255. It alters no listed code, the largest in the four tables
// being 224.
int CodeAt(const HGNtaRow* table, int index) {
  return hgnta::IdAt<int32_t>(table, 0, index) & 0xFF;
}
// The code is looked up unmasked, so a caller holding a whole feature byte must first isolate the
// field it wants.
const HGByte* NameOf(const HGNtaRow* table, int code) {
  return hgnta::NameById<int32_t>(table, 0, code);
}
const HGByte* NameAt(const HGNtaRow* table, int index) {
  return hgnta::NameAt<int32_t>(table, 0, index);
}
int CodeOf(const HGNtaRow* table, const HGByte* name) {
  return hgnta::IdByName<int32_t>(table, 0, name) & 0xFF;
}

}  // namespace

int HGDicPosCodeAt(int index) {
  return CodeAt(kPosNames, index);
}
const HGByte* HGDicPosName(int code) {
  return NameOf(kPosNames, code);
}
const HGByte* HGDicPosNameAt(int index) {
  return NameAt(kPosNames, index);
}
int HGDicPosCode(const HGByte* name) {
  return CodeOf(kPosNames, name);
}
int HGDicIrregularCodeAt(int index) {
  return CodeAt(kIrregularNames, index);
}
const HGByte* HGDicIrregularName(int code) {
  return NameOf(kIrregularNames, code);
}
const HGByte* HGDicIrregularNameAt(int index) {
  return NameAt(kIrregularNames, index);
}
int HGDicIrregularCode(const HGByte* name) {
  return CodeOf(kIrregularNames, name);
}
int HGDicPredSuffixCodeAt(int index) {
  return CodeAt(kPredSuffixNames, index);
}
const HGByte* HGDicPredSuffixName(int code) {
  return NameOf(kPredSuffixNames, code);
}
const HGByte* HGDicPredSuffixNameAt(int index) {
  return NameAt(kPredSuffixNames, index);
}
int HGDicPredSuffixCode(const HGByte* name) {
  return CodeOf(kPredSuffixNames, name);
}
int HGDicLinkCodeAt(int index) {
  return CodeAt(kLinkNames, index);
}
const HGByte* HGDicLinkName(int code) {
  return NameOf(kLinkNames, code);
}
const HGByte* HGDicLinkNameAt(int index) {
  return NameAt(kLinkNames, index);
}
int HGDicLinkCode(const HGByte* name) {
  return CodeOf(kLinkNames, name);
}
