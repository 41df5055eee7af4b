// The morpheme record: one morpheme's jaso string, its 36-byte core with the part of speech and sixteen
// feature bytes, and two optional information blocks. Records come from the dictionary files, from text
// word lists, or are made up by the analyser. The feature bytes are read and written only through the
// accessors of dic/features.h.
//
// Conventions: every operation takes the record first; a null record gives 0 (or null). Free operations take
// the address of the owner's pointer, free what the object owns, clear the pointer and return 1 (also when the
// pointer was already null); a null address gives 0. Strings are zero-terminated jaso strings; functions that
// return a new string leave it to the caller to free with HGMemFree.
#pragma once

#include <cstdint>

#include "base/jaso/jaso.h"
#include "base/support/types.h"

struct HGDic;

// ---- Parts of speech (feature byte 8, bits 0-4) ----
inline constexpr int kPosNone = 0;
inline constexpr int kPosNoun = 1;
inline constexpr int kPosDependentNoun = 2;
inline constexpr int kPosPronoun = 3;
inline constexpr int kPosNumeral = 4;
inline constexpr int kPosDeterminer = 5;
inline constexpr int kPosAdverb = 6;
inline constexpr int kPosVerb = 7;
inline constexpr int kPosAdjective = 8;
inline constexpr int kPosInterjection = 9;
inline constexpr int kPosAuxiliary = 10;
inline constexpr int kPosExistential = 11;
inline constexpr int kPosParticle = 12;
inline constexpr int kPosEnding = 13;
inline constexpr int kPosPrefinal = 14;
inline constexpr int kPosNominalEnding = 15;
inline constexpr int kPosNominalSuffix = 16;
inline constexpr int kPosPredicateSuffix = 17;
inline constexpr int kPosAdverbialSuffix = 18;
inline constexpr int kPosSuffixNoun = 19;
inline constexpr int kPosPrefix = 20;
inline constexpr int kPosExtension = 29;
inline constexpr int kPosWord = 30;
inline constexpr int kPosSpecial = 31;

// ---- Final-sound classes (feature byte 8, bits 5-6) ----
// Of a content morpheme: the class of its own last sound. Of a functional morpheme: what it demands of the
// word on its left (kFinalAny: anything, kFinalNone: nothing).
inline constexpr int kFinalNone = 0;
// kFinalConsonant (32, a consonant other than ㄹ), kFinalVowel (64) and kFinalRieul (96) come with the jaso form.
inline constexpr int kFinalAny = 96;
// Feature byte 8 bit 7: the record is an alternated stem of an irregular predicate.
inline constexpr int kVariantStemBit = 128;

// The 36-byte core, field by field. The feature bytes are numbered as in the file: feature[0] is byte 8.
struct HGMrcif {
  unsigned char tag;  // 'i'
  unsigned char zero[3];
  int32_t id;  // the record number in its file; -1 in a new record
  unsigned char feature[16];
  unsigned char reserved[8];
  uint32_t reservedWord;
};
inline constexpr unsigned char kMrcifTag = 'i';
inline constexpr int kFirstFeatureByte = 8;
inline constexpr int kLastFeatureByte = 23;

// A u32 code and 124 bytes that are carried but not interpreted.
struct HGSynif {
  uint32_t code;
  unsigned char rest[124];
};
// 128 bytes, carried whole.
struct HGSemif {
  unsigned char bytes[128];
};

struct HGMorphRec {
  HGMrcif core;
  HGByte* string;    // owned jaso string; null in a new record
  HGSynif* syn;      // owned, or null
  HGSemif* sem;      // owned, or null
  HGMorphRec* prev;  // sorted-list neighbours in the owning dictionary; not owned
  HGMorphRec* next;
  HGMorphRec* parent;  // search-tree links in the owning dictionary; not owned
  HGMorphRec* left;
  HGMorphRec* right;
  HGDic* owner;  // the dictionary that holds the record, or null; informational, never followed by this library
  // The run of records with this string in the owning dictionary (its first record and length), once the
  // dictionary has loaded it whole; null otherwise, and in every copy.
  HGMorphRec* runFirst;
  int32_t runCount;
};

// A counted list of records linked through prev/next. It owns its records.
struct HGMrecList {
  int32_t count;
  HGMorphRec* first;
  HGMorphRec* last;
};

// ---- Core and information blocks ----
HGMrcif* HGMrcifCreate();
int HGMrcifInit(HGMrcif* core);  // tag 'i', id -1, everything else zero
int HGMrcifFree(HGMrcif** core);
int HGMrcifReset(HGMrcif* core);
int HGMrcifClearReserved(HGMrcif* core);  // bytes 24 to 31 := 0

HGSynif* HGSynifCreate();
int HGSynifInit(HGSynif* syn);
int HGSynifFree(HGSynif** syn);
int HGSynifReset(HGSynif* syn);
HGSynif* HGSynifClone(const HGSynif* syn);
// The code when it is greater than 0, else 0.
uint32_t HGSynifGetCode(const HGSynif* syn);

HGSemif* HGSemifCreate();
int HGSemifInit(HGSemif* sem);
int HGSemifFree(HGSemif** sem);
int HGSemifReset(HGSemif* sem);
// A new block holding a copy of the 128 bytes at `image`.
HGSemif* HGSemifClone(const void* image);

// ---- Records ----
HGMorphRec* HGMrecCreate();
int HGMrecInit(HGMorphRec* rec);
int HGMrecFree(HGMorphRec** rec);
int HGMrecReset(HGMorphRec* rec);
// Copies of the core, the string and both blocks, the same owner; links null (WithList also copies prev/next,
// Full every link, which then point into the source dictionary). Null when any copy fails, also for a record
// whose string is empty.
HGMorphRec* HGMrecClone(const HGMorphRec* rec);
HGMorphRec* HGMrecCloneWithList(const HGMorphRec* rec);
HGMorphRec* HGMrecCloneFull(const HGMorphRec* rec);
// New record from EUC-KR text (mode 1: "@" notation); null for an empty or unconvertible text.
HGMorphRec* HGMrecFromExtText(const HGByte* text, int mode);
// New record whose string is `text`. A leading '+', '-' or '*' is removed and gives the final-sound class 32,
// 64 or 96; otherwise the class is computed from the string. Null for an empty text or a lone mark.
HGMorphRec* HGMrecFromText(const HGByte* text);
// Stores a copy of `text` and then frees the old string (so `text` may be the record's own string). A null text
// leaves the string null and succeeds; an empty text or a failed copy leaves it null and gives 0.
int HGMrecSetString(HGMorphRec* rec, const HGByte* text);
// Frees *out and stores a copy of the record's string (null when it has none).
int HGMrecCopyString(const HGMorphRec* rec, HGByte** out);
// The byte at `index` (negative: the last byte) when it is a jamo byte, else 0.
int HGMrecJamoAt(const HGMorphRec* rec, int index);
int HGMrecStringFinalClass(const HGMorphRec* rec);

// ---- Plain core accessors ----
int HGMrecGetTag(const HGMorphRec* rec);
int HGMrecSetTag(HGMorphRec* rec, int tag);
int32_t HGMrecGetId(const HGMorphRec* rec);
int HGMrecSetId(HGMorphRec* rec, int32_t id);
// Feature byte k (8 to 23) as a whole; -1 (get) or 0 (set) for another k.
int HGMrecGetFeatureByte(const HGMorphRec* rec, int k);
int HGMrecSetFeatureByte(HGMorphRec* rec, int k, int value);
inline const HGByte* HGMrecString(const HGMorphRec* rec) {
  return rec ? rec->string : nullptr;
}

// ---- Compound parts (nouns and words) ----
HGByte* HGMrecPartString(const HGMorphRec* rec, int part);
int HGMrecPartStringTo(const HGMorphRec* rec, HGByte** out, int part);
HGByte* HGMrecPartRange(const HGMorphRec* rec, int i, int j);

// ---- Links ----
HGMorphRec* HGMrecNext(const HGMorphRec* rec);
HGMorphRec* HGMrecPrev(const HGMorphRec* rec);
HGMorphRec* HGMrecLeft(const HGMorphRec* rec);
HGMorphRec* HGMrecRight(const HGMorphRec* rec);
int HGMrecSetOwner(HGMorphRec* rec, HGDic* dic);
int HGMrecClearListLinks(HGMorphRec* rec);
int HGMrecClearTreeLinks(HGMorphRec* rec);
int HGMrecClearLinks(HGMorphRec* rec);

// ---- Comparisons ----
// HGStrCmp of the strings; a null string sorts first, two null strings are equal; 0 when a record is null.
int HGMrecCompareString(const HGMorphRec* a, const HGMorphRec* b);
// The order of in-memory dictionaries: string, then id, then part of speech.
int HGMrecCompare(const HGMorphRec* a, const HGMorphRec* b);

// ---- Class tests ----
int HGMrecIsFunctional(const HGMorphRec* rec);
int HGMrecIsContent(const HGMorphRec* rec);
int HGMrecIsPredicate(const HGMorphRec* rec);
int HGPosIsPredicate(int pos);
int HGPosIsFunctional(int pos);
int HGMrecIsSuffixNoun(const HGMorphRec* rec);
int HGMrecIsNounOrSuffixNoun(const HGMorphRec* rec);
int HGMrecPredHasContentFlag(const HGMorphRec* rec);
// For a predicate-forming suffix, the class its type forms (table in features.h); 0 for every other record.
int HGMrecPredSuffixPos(const HGMorphRec* rec);

// ---- Counted list ----
HGMrecList* HGMrecListCreate();
int HGMrecListInit(HGMrecList* list);
int HGMrecListFree(HGMrecList** list);
int HGMrecListClear(HGMrecList* list);
int HGMrecListReset(HGMrecList* list);
// Inserts `rec` before the index-th record (0-based); -1 or less, or an index at or past the count, appends.
int HGMrecListInsert(HGMrecList* list, HGMorphRec* rec, int index);
int HGMrecListAppendClone(HGMrecList* list, const HGMorphRec* rec);
HGMrecList* HGMrecListFromRec(const HGMorphRec* rec);

// ---- Code tables: parts of speech, irregular classes, predicate-forming suffix types, link types ----
// CodeAt: the code of row `index` (the sentinel 0 when out of range); Name: the name of a code or null;
// NameAt: the name of row `index` or null; Code: the code of a name (0 when absent). Names are EUC-KR.
int HGDicPosCodeAt(int index);
const HGByte* HGDicPosName(int code);
const HGByte* HGDicPosNameAt(int index);
int HGDicPosCode(const HGByte* name);
int HGDicIrregularCodeAt(int index);
const HGByte* HGDicIrregularName(int code);
const HGByte* HGDicIrregularNameAt(int index);
int HGDicIrregularCode(const HGByte* name);
int HGDicPredSuffixCodeAt(int index);
const HGByte* HGDicPredSuffixName(int code);
const HGByte* HGDicPredSuffixNameAt(int index);
int HGDicPredSuffixCode(const HGByte* name);
int HGDicLinkCodeAt(int index);
const HGByte* HGDicLinkName(int code);
const HGByte* HGDicLinkNameAt(int index);
int HGDicLinkCode(const HGByte* name);
