// The morpheme substitution dictionary: a word (its key, a jaso string) mapped to a replacement that the
// spelling checker proposes, with a rule block that says what the entry is for and which help item goes
// with the proposal. It is the twin of the morpheme dictionary: the same header, index, record cache and
// in-memory tree, with a record of its own; the two share their code.
//
// HGMsbDic is a plain struct whose pointers all lead to the heap, so it may be moved or copied by value
// (exactly one holder frees it).
#pragma once

#include <cstdint>

#include "base/support/trace.h"
#include "base/support/types.h"
#include "dic/dic_header.h"
#include "dic/dictionary.h"

// The rule block and help item: six words. In a substitution record word 0 is the use type; words 1 to 3
// are the help kind, help number and category of the help item; words 4 and 5 are carried.
struct HGSbRule {
  uint32_t useType;
  uint32_t helpKind;
  uint32_t helpNumber;
  uint32_t category;
  uint32_t word4;
  uint32_t word5;
};

struct HGSbRuleNode {
  HGSbRule rule;
  HGSbRuleNode* prev;
  HGSbRuleNode* next;
};

// Use types.
inline constexpr int kUseNone = 0;
inline constexpr int kUseSpelling = 1;     // non-standard word and its standard form
inline constexpr int kUseAgreement = 2;    // consonant/vowel agreement
inline constexpr int kUseHarmony = 3;      // vowel harmony, fixed form
inline constexpr int kUseEuHarmony = 4;    // 으 harmony, fixed form
inline constexpr int kUseRefinedTerm = 5;  // refined terms

// The 52-byte information block, field by field.
struct HGMsrif {
  HGByte tag;  // 'i'
  HGByte zero[3];
  int32_t id;               // the record number; -1 new
  HGByte keyPos;            // part of speech the key's morpheme must have (first ordering byte)
  HGByte sortB;             // second ordering byte
  HGByte replacementPos;    // part of speech of the replacement's main-dictionary entry
  HGByte replacementClass;  // irregular class of that entry
  HGByte reserved[16];      // 0xFF
  HGSbRule rule;
};
inline constexpr int kMsrifSize = 52;

struct HGMsbDic;

struct HGMsrec {
  HGByte* key;          // owned jaso string
  HGByte* replacement;  // owned jaso string
  HGMsrif info;
  HGMsrec* prev;
  HGMsrec* next;
  HGMsrec* parent;
  HGMsrec* left;
  HGMsrec* right;
  HGMsbDic* owner;  // informational, never followed by this library
};

struct HGMsbDic {
  HGDicHeader header;  // header.descriptor and header.recordCount are live
  HGMsrec* root;
  HGMsrec* first;
  HGMsrec* last;
  HGDicIndex* index;
  HGSidTrace trace;
  HGDicImage* image;
};

// ---- Life cycle, header, machine state ----
HGMsbDic* HGMsbCreate();
int HGMsbInit(HGMsbDic* dic);
int HGMsbFree(HGMsbDic** dic);
int HGMsbReset(HGMsbDic* dic);
int HGMsbClearCounts(HGMsbDic* dic);
int HGMsbFreeRecords(HGMsbDic* dic);
int HGMsbSetMachineState(HGMsbDic* dic, int letter);
int HGMsbGetMachineState(const HGMsbDic* dic);
int HGMsbSetOwnMachineState(HGMsbDic* dic);
int HGMsbMachineStateOk(const HGMsbDic* dic);
int HGMsbMachineStatesCompatible(int a, int b);
int HGMsbHeadersCompatible(const HGMsbDic* a, const HGMsbDic* b);
int HGMsbSetText0(HGMsbDic* dic, const HGByte* text);
int HGMsbSetText1(HGMsbDic* dic, const HGByte* text);
int HGMsbSetText2(HGMsbDic* dic, const HGByte* text);
int HGMsbSetText3(HGMsbDic* dic, const HGByte* text);
int HGMsbBlock720Init(HGMsbDic* dic);
int HGMsbBlock720Reset(HGMsbDic* dic);
int HGMsbStatusInit(HGMsbDic* dic);
int HGMsbStatusReset(HGMsbDic* dic);
int32_t HGMsbGetRecordCount(const HGMsbDic* dic);
int32_t HGMsbGetDescriptor(const HGMsbDic* dic);
HGMsrec* HGMsbGetFirst(const HGMsbDic* dic);
HGMsrec* HGMsbGetRecordAt(const HGMsbDic* dic, int k);

// ---- Files ----
HGMsbDic* HGMsbOpen(const HGByte* path);
HGMsbDic* HGMsbOpenAndLoad(const HGByte* path);
int HGMsbLoadAll(HGMsbDic* dic);
int HGMsbIsMsbFile(const HGByte* path);
int HGMsbIsMsbFd(int fd);
int HGMsbReadIndex(HGMsbDic* dic);
int HGMsbHasIndex(const HGMsbDic* dic);
HGMsrec* HGMsbReadRecordAt(HGMsbDic* dic, int i);
HGMsrec* HGMsbLoadRecord(HGMsbDic* dic, int i);
int HGMsbFetchInto(HGMsbDic* dic, int i, HGMsrec** rec);
HGMsrec* HGMsbFetch(HGMsbDic* dic, int i);
HGMsrec* HGMsbFind(HGMsbDic* dic, const HGByte* key);
HGMsrec* HGMsbFindEdge(HGMsbDic* dic, const HGByte* key, HGMsrec* rec, int number, int direction);
// The entry for `key` with that use type (1 to 5), or null. The records are borrowed.
HGMsrec* HGMsbLookup(HGMsbDic* dic, const HGByte* key, int useType);

// ---- In-memory ----
int HGMsbInsert(HGMsbDic* dic, HGMsrec* rec);
int HGMsbRebalance(HGMsbDic* dic);
int HGMsbClearTreeLinks(HGMsbDic* dic);
HGMsrec* HGMsbBuildBalanced(HGMsrec* first, HGMsrec* last, int n);
HGMsrec* HGMsbListMiddle(HGMsrec* first, HGMsrec* last, int n, int* k);
HGMsrec* HGMsbTreeFind(const HGMsbDic* dic, const HGByte* key);
int HGMsbUnlink(HGMsbDic* dic, HGMsrec* rec);
int HGMsbDelete(HGMsbDic* dic, HGMsrec** rec);
HGMsbDic* HGMsbCopyReversed(const HGMsbDic* dic);

// ---- Records ----
HGMsrec* HGMsrecCreate();
int HGMsrecInit(HGMsrec* rec);
int HGMsrecFree(HGMsrec** rec);
int HGMsrecReset(HGMsrec* rec);
HGMsrec* HGMsrecClone(const HGMsrec* rec);
HGMsrec* HGMsrecCloneWithList(const HGMsrec* rec);
HGMsrec* HGMsrecCloneFull(const HGMsrec* rec);
HGMsrec* HGMsrecFromExtText(const HGByte* text, int mode);
HGMsrec* HGMsrecFromJaso(const HGByte* key);
// Store a copy, then free the old string (so the argument may be the record's own); null frees the old string and
// leaves none. When the copy fails the old string stays and the result is 0.
int HGMsrecSetKey(HGMsrec* rec, const HGByte* key);
int HGMsrecSetReplacement(HGMsrec* rec, const HGByte* text);
int HGMsrecCopyKey(const HGMsrec* rec, HGByte** out);
int HGMsrecCopyReplacement(const HGMsrec* rec, HGByte** out);
HGMsrec* HGMsrecNext(const HGMsrec* rec);
HGMsrec* HGMsrecLeft(const HGMsrec* rec);
HGMsrec* HGMsrecRight(const HGMsrec* rec);
int HGMsrecSetOwner(HGMsrec* rec, HGMsbDic* dic);
int HGMsrecClearListLinks(HGMsrec* rec);
int HGMsrecClearTreeLinks(HGMsrec* rec);
int HGMsrecClearLinks(HGMsrec* rec);
int HGMsrecCompareKey(const HGMsrec* a, const HGMsrec* b);
int HGMsrecCompare(const HGMsrec* a, const HGMsrec* b);
// One record at the descriptor's position; the caller owns it.
HGMsrec* HGMsrecRead(int fd);
inline int HGMsrecGetUseType(const HGMsrec* rec) {
  return rec ? static_cast<int>(rec->info.rule.useType) : 0;
}
inline const HGSbRule* HGMsrecGetRule(const HGMsrec* rec) {
  return rec ? &rec->info.rule : nullptr;
}

// ---- Info and rule blocks ----
HGMsrif* HGMsrifCreate();
int HGMsrifInit(HGMsrif* info);
int HGMsrifFree(HGMsrif** info);
int HGMsrifReset(HGMsrif* info);
int HGMsrifGetSortA(const HGMsrif* info);
int HGMsrifGetSortB(const HGMsrif* info);

HGSbRule* HGSbRuleCreate();
int HGSbRuleInit(HGSbRule* rule);
int HGSbRuleFree(HGSbRule** rule);
int HGSbRuleReset(HGSbRule* rule);
// Word k (0 to 5) of the block; 0 (get) for another k. Set returns 1, 0 for a bad k.
uint32_t HGSbRuleGetWord(const HGSbRule* rule, int k);
int HGSbRuleSetWord(HGSbRule* rule, int k, uint32_t value);

HGSbRuleNode* HGSbRuleNodeCreate();
int HGSbRuleNodeInit(HGSbRuleNode* node);
int HGSbRuleNodeClearLinks(HGSbRuleNode* node);
int HGSbRuleNodeFree(HGSbRuleNode** node);
int HGSbRuleNodeReset(HGSbRuleNode* node);
HGSbRuleNode* HGSbRuleNodeFromRule(const HGSbRule* rule);
HGSbRuleNode* HGSbRuleNodeCopy(const HGSbRuleNode* node);

// ---- Use-type names (EUC-KR) ----
int HGMsbUseTypeCodeAt(int index);
const HGByte* HGMsbUseTypeName(int code);
const HGByte* HGMsbUseTypeNameAt(int index);
int HGMsbUseTypeCode(const HGByte* name);
