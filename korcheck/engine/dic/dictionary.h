// The morpheme dictionary, HGDic, in its two uses.
//
// A file-backed dictionary is opened from a dictionary file: the header is checked and copied, the file stays
// open for the dictionary's life, the offset index is read, and records are read when a lookup reaches them.
// Every record read stays in a cache shaped as the bisection over record numbers, linked in a sorted list, so
// that callers walk the homographs of a found record with HGMrecNext. The file is read into memory with one
// read when it is opened; when its records all decode, are in key order and carry their numbers, a key index
// is built too, and lookups go through it (same results, no bisection). A damaged file opens or fails exactly
// as without it, and its lookups fail where the damage is met.
//
// An in-memory dictionary holds all its records in a sorted list with a search tree over it (user word lists,
// stop-word lists, or records inserted one by one). It never holds a descriptor.
//
// HGDic is a plain struct: every pointer in it leads to the heap, never back into the struct, so a copy of
// the struct sees the same dictionary (exactly one holder frees it). The dictionary owns the records of its
// sorted list, its index, its tables and its file image. A dictionary is used by one thread at a time.
#pragma once

#include <cstdint>

#include "base/support/trace.h"
#include "base/support/types.h"
#include "dic/dic_header.h"
#include "dic/morph_record.h"

inline constexpr int kDicBlockEntries = 16128;  // file offsets per offset block
inline constexpr int kDicBlockBytes = kDicBlockEntries * 4;
inline constexpr int kDicRebuildEvery = 1500;  // in-memory trees are rebuilt balanced this often
inline constexpr int kDicSyllableSize = 5;     // bytes of a syllable-table entry
inline constexpr int kDicPatternSize = 19;     // bytes of a feature-pattern slot

struct HGDicPosBlock {
  uint32_t* entries;  // kDicBlockEntries file offsets, 0xFFFFFFFF where no record is
  HGDicPosBlock* prev;
  HGDicPosBlock* next;
};

struct HGDicIndex {
  int32_t count;  // blocks
  HGDicPosBlock* first;
  HGDicPosBlock* last;
};

// The file image and key index of a file-backed dictionary (private to the dictionary code).
struct HGDicImage;

struct HGDic {
  HGDicHeader header;  // the copied header fields; header.descriptor and header.recordCount are live
  HGMorphRec* root;    // search tree
  HGMorphRec* first;   // sorted list of loaded records
  HGMorphRec* last;
  HGDicIndex* index;  // owned, or null
  HGSidTrace trace;   // progress while a whole file is loaded; off in a new context
  HGByte* syllables;  // owned decoding tables (compact format), or null
  HGByte* patterns;
  HGDicImage* image;  // owned, or null (in-memory dictionaries)
};

// ---- Life cycle ----
HGDic* HGDicCreate();
int HGDicInit(HGDic* dic);
// Closes the descriptor, frees every record, the index, the tables and the context.
int HGDicFree(HGDic** dic);
// As HGDicFree without freeing the context, which is then initialised again.
int HGDicReset(HGDic* dic);
int HGDicClearCounts(HGDic* dic);  // count, root, first, last := 0, nothing freed
int HGDicFreeRecords(HGDic* dic);  // frees the listed records, then as HGDicClearCounts
int HGDicBlock720Init(HGDic* dic);
int HGDicBlock720Reset(HGDic* dic);
int HGDicStatusInit(HGDic* dic);
int HGDicStatusReset(HGDic* dic);
// Clear text field 0 (256 bytes), 1 (80), 2 (80) or 3 (256), then copy `text` bounded by the field.
int HGDicSetText0(HGDic* dic, const HGByte* text);
int HGDicSetText1(HGDic* dic, const HGByte* text);
int HGDicSetText2(HGDic* dic, const HGByte* text);
int HGDicSetText3(HGDic* dic, const HGByte* text);

// ---- Machine state ----
int HGDicSetMachineState(HGDic* dic, int letter);
int HGDicGetMachineState(const HGDic* dic);
int HGDicSetOwnMachineState(HGDic* dic);  // stores 'S' and returns it
int HGDicMachineStateOk(const HGDic* dic);
int HGDicMachineStatesCompatible(int a, int b);
int HGDicHeadersCompatible(const HGDic* a, const HGDic* b);

// ---- Header fields ----
int32_t HGDicGetRecordCount(const HGDic* dic);
int HGDicSetRecordCount(HGDic* dic, int32_t count);
int32_t HGDicGetDescriptor(const HGDic* dic);
int32_t HGDicGetRecordFormat(const HGDic* dic);
int HGDicSetRecordFormat(HGDic* dic, int32_t format);
int32_t HGDicGetIndexOffset(const HGDic* dic);
int32_t HGDicGetReservedB(const HGDic* dic);
uint32_t HGDicGetBuildMode(const HGDic* dic);
int HGDicSetBuildMode(HGDic* dic, uint32_t mode);
uint32_t HGDicGetOpenCounter(const HGDic* dic);
int32_t HGDicGetSyllableCount(const HGDic* dic);
int32_t HGDicGetPatternCount(const HGDic* dic);
HGMorphRec* HGDicGetRoot(const HGDic* dic);
HGMorphRec* HGDicGetFirst(const HGDic* dic);
HGMorphRec* HGDicGetLast(const HGDic* dic);
HGSidTrace* HGDicGetTrace(HGDic* dic);
// The k-th record of the sorted list (0-based) or its string; null when k is negative or past the list.
HGMorphRec* HGDicGetRecordAt(const HGDic* dic, int k);
const HGByte* HGDicGetStringAt(const HGDic* dic, int k);

// ---- Files ----
// Opens a file-backed dictionary; null on failure (with the messages of the file's faults, none for a file
// that cannot be opened, a short header or a foreign identification text). No descriptor survives a failure.
HGDic* HGDicOpen(const HGByte* path);
// Opens, loads every record into memory and closes the file; null on failure.
HGDic* HGDicOpenAndLoad(const HGByte* path);
int HGDicIsDicFile(const HGByte* path);
int HGDicIsDicFd(int fd);
int HGDicReadTables(HGDic* dic);
int HGDicReadIndex(HGDic* dic);
int HGDicLoadAll(HGDic* dic);
int HGDicPreloadAll(HGDic* dic);

// ---- Records ----
// One record at the descriptor's position, in format 0 or 2; the caller owns it.
HGMorphRec* HGMrecRead(HGDic* dic, int format);
HGMorphRec* HGMrecReadPlain(int fd);
HGMorphRec* HGMrecReadCompact(HGDic* dic);
// Record i read from the file (0 <= i < count), owned by the caller; null on failure.
HGMorphRec* HGDicReadRecordAt(HGDic* dic, int i);
HGMorphRec* HGDicLoadRecord(HGDic* dic, int i);
int HGDicFetchInto(HGDic* dic, int i, HGMorphRec** rec);
int HGDicHasIndex(const HGDic* dic);
// Record i from the cache, reading what is missing; the dictionary keeps it.
HGMorphRec* HGDicFetch(HGDic* dic, int i);
// The first record whose string equals `key`, or null. The whole run of equal strings is then in the cache
// and linked in order: walk it with HGMrecNext while HGMrecCompareString is 0. The records are borrowed.
HGMorphRec* HGDicFind(HGDic* dic, const HGByte* key);
// From `rec` (number `number`), the last record in `direction` (1 forward, else backward) whose string still
// equals `key`; null when a read fails.
HGMorphRec* HGDicFindEdge(HGDic* dic, const HGByte* key, HGMorphRec* rec, int number, int direction);
// Decoding of compact records. Decode returns a new string; ApplyPattern fills the record's feature bytes.
HGByte* HGDicDecodeSyllables(const HGDic* dic, const HGByte* bytes, int n);
int HGMrecApplyPattern(const HGDic* dic, HGMorphRec* rec, int pattern);

// One key of the dictionary that starts a text: its byte length, its first record and the number of records
// that carry it (walk them with HGMrecNext). The records are borrowed from the dictionary.
struct HGDicRun {
  int32_t length;
  HGMorphRec* first;
  int32_t count;
};
// Every key of a file-backed dictionary that is a prefix of text[0..n), shortest first, as HGDicFind would
// find each: at most `max` runs into `out`; returns their number (0 when none, or on a failed read).
int HGDicFindPrefixes(HGDic* dic, const HGByte* text, int n, HGDicRun* out, int max);
// The same for an in-memory dictionary, as HGDicTreeFind would find each key.
int HGDicTreeFindPrefixes(const HGDic* dic, const HGByte* text, int n, HGDicRun* out, int max);

// ---- Offset index ----
HGDicIndex* HGDicIndexCreate();
int HGDicIndexInit(HGDicIndex* index);
int HGDicIndexFree(HGDicIndex** index);
int HGDicIndexClear(HGDicIndex* index);
int HGDicIndexReset(HGDicIndex* index);
int HGDicIndexAlloc(HGDicIndex* index, int n);
int HGDicIndexEnsure(HGDicIndex** index, int n);
int HGDicIndexAppend(HGDicIndex* index, HGDicPosBlock* block);
int HGDicIndexSet(HGDicIndex* index, int32_t offset, int i);
int32_t HGDicIndexGet(const HGDicIndex* index, int i);  // -1 when not covered

HGDicPosBlock* HGDicPosBlockCreate();
int HGDicPosBlockInit(HGDicPosBlock* block);
int HGDicPosBlockFill(HGDicPosBlock* block);
int HGDicPosBlockClearLinks(HGDicPosBlock* block);
int HGDicPosBlockFree(HGDicPosBlock** block);
int HGDicPosBlockReset(HGDicPosBlock* block);
int HGDicPosBlockSet(HGDicPosBlock* block, int32_t offset, int j);
int32_t HGDicPosBlockGet(const HGDicPosBlock* block, int j);
HGDicPosBlock* HGDicPosBlockRead(int fd);
int HGDicPosBlockWrite(int fd, HGDicPosBlock** block);

// ---- In-memory dictionaries ----
// Links the record in (equal records after those already there); the dictionary takes ownership.
int HGDicInsert(HGDic* dic, HGMorphRec* rec);
// The first record of the run with that string, or null.
HGMorphRec* HGDicTreeFind(const HGDic* dic, const HGByte* key);
int HGDicRebalance(HGDic* dic);
int HGDicClearTreeLinks(HGDic* dic);
HGMorphRec* HGDicBuildBalanced(HGMorphRec* first, HGMorphRec* last, int n);
HGMorphRec* HGDicListMiddle(HGMorphRec* first, HGMorphRec* last, int n, int* k);
int HGDicUnlink(HGDic* dic, HGMorphRec* rec);
int HGDicDelete(HGDic* dic, HGMorphRec** rec);
// A new in-memory dictionary of clones whose strings are reversed character by character.
HGDic* HGDicCopyReversed(const HGDic* dic);

// ---- Word lists in text form (EUC-KR, one word a line) ----
HGDic* HGDicBuildFromTextFile(const HGByte* path, int stringMode, int classMode);
int HGDicAddTextFile(HGDic* dic, int fd, int stringMode, int classMode);
int HGDicAddTextChunk(HGDic* dic, const HGByte* text, int stringMode, int classMode);
// Statuses of HGDicAddTextLine.
inline constexpr int kLineAdded = 1;
inline constexpr int kLineTooLong = 3;
inline constexpr int kLineRecordFailed = 6;
inline constexpr int kLineBlank = 10;
inline constexpr int kLineComment = 11;
inline constexpr int kLineNotConvertible = 12;
inline constexpr int kLineEmpty = 100;
inline constexpr int kWordListLineLimit = 30;  // lines of this many bytes or more are skipped
int HGDicAddTextLine(HGDic* dic, const HGByte* line, int* status, int stringMode, int classMode);
