/*
 * Manages substitution dictionaries: it opens their files, reads records singly or all at once,
 * keeps them in a list and a tree, and handles the records and their rules. HGMsbOpen sets up the
 * image, the offset index and the key index; after that records can be fetched by number, or
 * HGMsbLoadAll can bring every one into memory. The work on the list and tree is left to the
 * shared Store, which reaches the record type through SubstTraits. Bytes become records in
 * ParseSubstRecord, whether they come from the image or from a descriptor. Records own their key
 * and replacement strings, while their links and owner are plain pointers.
 */
#include "dic/substitution.h"

#include <fcntl.h>

#include <cstdio>
#include <vector>

#include "base/io/byte_reader.h"
#include "base/io/files.h"
#include "base/jaso/jaso.h"
#include "base/support/id_names.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/class_string.h"
#include "dic/dic_messages.h"
#include "dic/dic_store.h"
#include "dic/record_codec.h"

namespace {

HGMsrec* Report(RecordStatus status, HGMsrec* rec) {
  // Exhausted memory gets no message here, because the allocator has already given one.
  if (status == RecordStatus::kMalformed || status == RecordStatus::kNotDecodable) dicmsg::ReadError();
  return status == RecordStatus::kOk ? rec : nullptr;
}

HGMsrec* ReadFromImage(HGMsbDic* dic) {
  ByteReader in(dic->image->bytes.data(), dic->image->bytes.size());
  in.Seek(dic->image->position);
  HGMsrec* rec = nullptr;
  const RecordStatus status = ParseSubstRecord(in, &rec);
  // The position moves on while the reader is still within the image, so repeated calls walk
  // through consecutive records. After a read past the end it stays where the record began.
  if (in.ok()) dic->image->position = in.position();
  return Report(status, rec);
}

// Tells the shared Store how to handle substitution records. Compare must stay the full order of
// HGMsrecCompare, not just the key, so that records with equal keys still have a fixed sequence.
struct SubstTraits {
  using Dic = HGMsbDic;
  using Rec = HGMsrec;
  static const HGByte* Key(const Rec* r) { return r->key; }
  static int32_t Id(const Rec* r) { return r->info.id; }
  static int Compare(const Rec* a, const Rec* b) { return HGMsrecCompare(a, b); }
  static void Free(Rec** r) { HGMsrecFree(r); }
  static void Adopt(Dic* d, Rec* r) { r->owner = d; }
  static Rec* ReadAt(Dic* d, int i) { return HGMsbReadRecordAt(d, i); }
  static void KnowRun(Rec*, Rec*, int) {}  // substitution records keep no run
};

using Store = dicstore::Store<SubstTraits>;

void Release(HGMsbDic* dic) {
  if (dic->header.descriptor >= 0) HGFileClose(dic->header.descriptor);
  // The mark -1 keeps a second release from closing the same descriptor again.
  dic->header.descriptor = -1;
  Store::FreeRecords(dic);
  HGDicIndexFree(&dic->index);
  HGMemSet(dic->header.block720, 0, sizeof dic->header.block720);
  HGDicStatusInitBlock(&dic->header.status);
  HGDicImageFree(&dic->image);
}

}  // namespace

// ---- Life cycle ----

int HGMsbInit(HGMsbDic* dic) {
  // Initialising overwrites the pointers without freeing what they refer to, so a dictionary in
  // use has to go through HGMsbReset.
  if (dic == nullptr) return 0;
  *dic = HGMsbDic{};
  if (HGStrLen(kSubstDicCheckString) > kDicCheckStringSize) {
    HGMsgShow(dicmsg::kSubstCheckTooLong, dicmsg::kError);
    return 0;
  }
  HGDicHeaderInitSubst(&dic->header);
  return 1;
}

HGMsbDic* HGMsbCreate() {
  HGMsbDic* dic = HGMemAllocArray<HGMsbDic>();
  if (dic != nullptr && !HGMsbInit(dic)) HGMemFree(dic), dic = nullptr;
  return dic;
}

int HGMsbFree(HGMsbDic** dic) {
  return Store::Free(dic, Release);
}

int HGMsbReset(HGMsbDic* dic) {
  if (dic == nullptr) return 0;
  // Must come before HGMsbInit, which would otherwise wipe the only pointers to the records, index
  // and image.
  Release(dic);
  return HGMsbInit(dic);
}

int HGMsbClearCounts(HGMsbDic* dic) {
  return Store::ClearCounts(dic);
}

int HGMsbFreeRecords(HGMsbDic* dic) {
  return Store::FreeRecords(dic);
}

int HGMsbSetMachineState(HGMsbDic* dic, int letter) {
  return dicstore::SetMachineState(dic, letter);
}
int HGMsbGetMachineState(const HGMsbDic* dic) {
  return dicstore::GetMachineState(dic);
}
int HGMsbSetOwnMachineState(HGMsbDic* dic) {
  return dicstore::SetOwnMachineState(dic);
}
int HGMsbMachineStateOk(const HGMsbDic* dic) {
  return dicstore::MachineStateOk(dic);
}
int HGMsbMachineStatesCompatible(int a, int b) {
  return HGDicMachineLettersCompatible(a, b);
}
int HGMsbHeadersCompatible(const HGMsbDic* a, const HGMsbDic* b) {
  return dicstore::HeadersCompatible(a, b);
}
int HGMsbSetText0(HGMsbDic* d, const HGByte* t) {
  return d ? dicstore::SetText(d->header.text0, sizeof d->header.text0, t) : 0;
}
int HGMsbSetText1(HGMsbDic* d, const HGByte* t) {
  return d ? dicstore::SetText(d->header.text1, sizeof d->header.text1, t) : 0;
}
int HGMsbSetText2(HGMsbDic* d, const HGByte* t) {
  return d ? dicstore::SetText(d->header.text2, sizeof d->header.text2, t) : 0;
}
int HGMsbSetText3(HGMsbDic* d, const HGByte* t) {
  return d ? dicstore::SetText(d->header.text3, sizeof d->header.text3, t) : 0;
}
int HGMsbBlock720Init(HGMsbDic* dic) {
  if (dic == nullptr) return 0;
  HGMemSet(dic->header.block720, 0, sizeof dic->header.block720);
  return 1;
}
int HGMsbBlock720Reset(HGMsbDic* dic) {
  return HGMsbBlock720Init(dic);
}
int HGMsbStatusInit(HGMsbDic* dic) {
  if (dic == nullptr) return 0;
  HGDicStatusInitBlock(&dic->header.status);
  return 1;
}
int HGMsbStatusReset(HGMsbDic* dic) {
  return HGMsbStatusInit(dic);
}
int32_t HGMsbGetRecordCount(const HGMsbDic* d) {
  return d ? d->header.recordCount : 0;
}
int32_t HGMsbGetDescriptor(const HGMsbDic* d) {
  return d ? d->header.descriptor : -1;
}
HGMsrec* HGMsbGetFirst(const HGMsbDic* d) {
  return d ? d->first : nullptr;
}
HGMsrec* HGMsbGetRecordAt(const HGMsbDic* d, int k) {
  return Store::RecordAt(d, k);
}

// ---- Files ----

HGMsbDic* HGMsbOpen(const HGByte* path) {
  int fd = -1;
  HGDicImage* image = nullptr;
  HGDicHeader file;
  if (!HGDicOpenChecked(path, kSubstDicCheckString, &fd, &image, &file)) return nullptr;
  HGMsbDic* dic = HGMsbCreate();
  // Until the dictionary exists, the descriptor and the image belong to this function and must be
  // released one by one.
  if (dic == nullptr) {
    HGDicImageFree(&image);
    HGFileClose(fd);
    return nullptr;
  }
  HGDicHeader& h = dic->header;
  dicstore::AdoptHeader(&h, file, fd);
  // From here the dictionary owns the image, so the failures below need no more than HGMsbFree.
  dic->image = image;
  if (!HGMsbReadIndex(dic)) {
    HGMsbFree(&dic);
    return nullptr;
  }
  // The key scanner reads the key and id without building a record. Any status other than kOk
  // counts as failure, and one the index builder reports costs the whole dictionary.
  const bool indexed =
      HGDicBuildKeyIndex(dic->image, dic->index, h.recordCount, [](ByteReader& in, HGByte* key, int* n, int32_t* id) {
        return ScanSubstKey(in, key, n, id) == RecordStatus::kOk;
      });
  if (!indexed) HGMsbFree(&dic);
  return dic;
}

int HGMsbReadIndex(HGMsbDic* dic) {
  return dic ? HGDicReadIndexFrom(dic->header, dic->image, &dic->index) : 0;
}
int HGMsbHasIndex(const HGMsbDic* dic) {
  return dic && dic->index != nullptr ? 1 : 0;
}

int HGMsbLoadAll(HGMsbDic* dic) {
  if (dic == nullptr || dic->header.descriptor < 0 || dic->image == nullptr) return 0;
  // The records are read in file order starting right behind the header, not through the offset
  // index. Setting the position here also undoes any move made by an earlier single read.
  dic->image->position = kDicHeaderSize;
  // Taken before the old records are freed, since the count in the header is compared with it
  // again at the end.
  const int n = dic->header.recordCount;
  Store::FreeRecords(dic);
  Store::Distrust(dic);
  for (int i = 0; i < n; ++i) {
    HGMsrec* rec = ReadFromImage(dic);
    // Stopping here leaves the records inserted so far in the dictionary.
    if (rec == nullptr) return 0;
    if (!HGMsbInsert(dic, rec)) {
      // A record that was not inserted still belongs to this function.
      HGMsrecFree(&rec);
      return 0;
    }
    dicstore::TraceLoadProgress(&dic->trace, i, n);
  }
  dicstore::TraceLoadProgress(&dic->trace, n, n);
  // The tree is balanced once, after the last insertion, and only if the number of records agrees
  // with the count from the file.
  return dic->header.recordCount == n && HGMsbRebalance(dic) ? 1 : 0;
}

HGMsbDic* HGMsbOpenAndLoad(const HGByte* path) {
  return dicstore::OpenAndLoad<HGMsbDic>(path, HGMsbOpen, HGMsbLoadAll, HGMsbFree);
}

int HGMsbIsMsbFd(int fd) {
  return dicstore::FdHasCheckString(fd, kSubstDicCheckString);
}

int HGMsbIsMsbFile(const HGByte* path) {
  return dicstore::FileHasCheckString(path, kSubstDicCheckString);
}

HGMsrec* HGMsrecRead(int fd) {
  if (fd < 0) return nullptr;
  HGByte head[8];
  // The two lengths come first and are read alone, because the size of the rest depends on them.
  if (!dicstore::ReadFully(fd, head, sizeof head)) return Report(RecordStatus::kMalformed, nullptr);
  ByteReader lengths(head, sizeof head);
  const uint32_t keyLength = lengths.U32();
  const uint32_t replacementLength = lengths.U32();
  const long size = HGFileSize(fd);
  const long at = HGFileSeek(fd, 0, SEEK_CUR);
  // The sum is made in 64 bits, so two large lengths cannot wrap to a small one. It is compared
  // with what remains of the file before memory is requested for it.
  const uint64_t body = uint64_t(keyLength) + replacementLength + kMsrifSize;
  if (keyLength < 1 || replacementLength < 1 || size < 0 || at < 0 || body > uint64_t(size - at)) {
    return Report(RecordStatus::kMalformed, nullptr);
  }
  // The eight length bytes are put back in front of the body, because ParseSubstRecord reads the
  // lengths itself.
  const size_t total = sizeof head + static_cast<size_t>(body);
  HGMemBuffer<HGByte> bytes(total);
  if (!bytes) return nullptr;
  HGMemCopy(bytes.data(), head, sizeof head);
  if (!dicstore::ReadFully(fd, bytes.data() + sizeof head, long(body))) {
    return Report(RecordStatus::kMalformed, nullptr);
  }
  ByteReader in(bytes.data(), total);
  HGMsrec* rec = nullptr;
  const RecordStatus status = ParseSubstRecord(in, &rec);
  return Report(status, rec);
}

// Finds the offset in the loaded index or, without one, in the index part of the image, then
// parses from the image if there is one and from the descriptor otherwise. Each successful call
// builds a new record that belongs to the caller.
HGMsrec* HGMsbReadRecordAt(HGMsbDic* dic, int i) {
  if (dic == nullptr || i < 0 || i >= dic->header.recordCount) return nullptr;
  int32_t offset = -1;
  if (dic->index != nullptr) {
    offset = HGDicIndexGet(dic->index, i);
  } else if (dic->image != nullptr && dic->header.indexOffset >= 0) {
    ByteReader in(dic->image->bytes.data(), dic->image->bytes.size());
    // The entries start four bytes into the index, with four bytes each: entry 3 lies at
    // indexOffset + 4 + 12.
    in.Seek(uint64_t(dic->header.indexOffset) + 4 + 4 * uint64_t(i));
    offset = in.I32();
    if (!in.ok()) offset = -1;
  }
  // An entry that was never set reads as -1 and ends here without a message.
  if (offset < 0) return nullptr;
  if (dic->image != nullptr) {
    // This moves the shared reading position of the image, so a sequential read in progress would
    // continue from behind this record.
    dic->image->position = static_cast<size_t>(offset);
    return ReadFromImage(dic);
  }
  if (dic->header.descriptor < 0 || HGFileSeek(dic->header.descriptor, offset, SEEK_SET) < 0) return nullptr;
  return HGMsrecRead(dic->header.descriptor);
}

HGMsrec* HGMsbLoadRecord(HGMsbDic* dic, int i) {
  return HGMsbReadRecordAt(dic, i);
}

int HGMsbFetchInto(HGMsbDic* dic, int i, HGMsrec** rec) {
  if (dic == nullptr || rec == nullptr) return 0;
  // The old record is gone even if the new one cannot be read; the caller's pointer is then null.
  HGMsrecFree(rec);
  *rec = HGMsbReadRecordAt(dic, i);
  return *rec != nullptr ? 1 : 0;
}

HGMsrec* HGMsbFetch(HGMsbDic* dic, int i) {
  return Store::Fetch(dic, i);
}
HGMsrec* HGMsbFind(HGMsbDic* dic, const HGByte* key) {
  return Store::Find(dic, key);
}
HGMsrec* HGMsbFindEdge(HGMsbDic* dic, const HGByte* key, HGMsrec* rec, int number, int direction) {
  return Store::FindEdge(dic, key, rec, number, direction);
}

HGMsrec* HGMsbLookup(HGMsbDic* dic, const HGByte* key, int useType) {
  // An offset index is required, so a dictionary filled by HGMsbInsert alone finds nothing here,
  // even though its records are in memory.
  if (dic == nullptr || key == nullptr || dic->header.recordCount < 1 || dic->index == nullptr) return nullptr;
  HGMsrec* rec = HGMsbFind(dic, key);
  if (rec == nullptr || useType <= kUseNone || useType > kUseRefinedTerm) return nullptr;
  // Several records may share a key, one after another in the list. If the run holds use types 1,
  // 3 and 5, a search for 3 returns the second record, and a search for 2 runs to the first
  // different key and gives null.
  for (; rec != nullptr && HGStrCmp(rec->key, key) == 0; rec = rec->next) {
    if (rec->info.rule.useType == static_cast<uint32_t>(useType)) return rec;
  }
  return nullptr;
}

// ---- In-memory ----

int HGMsbInsert(HGMsbDic* dic, HGMsrec* rec) {
  return Store::Insert(dic, rec);
}
int HGMsbRebalance(HGMsbDic* dic) {
  return Store::Rebalance(dic);
}
int HGMsbClearTreeLinks(HGMsbDic* dic) {
  return Store::ClearTreeLinks(dic);
}
HGMsrec* HGMsbBuildBalanced(HGMsrec* first, HGMsrec* last, int n) {
  return Store::BuildBalanced(first, last, n);
}
HGMsrec* HGMsbListMiddle(HGMsrec* first, HGMsrec* last, int n, int* k) {
  return Store::ListMiddle(first, last, n, k);
}
HGMsrec* HGMsbTreeFind(const HGMsbDic* dic, const HGByte* key) {
  return Store::TreeFind(dic, key);
}
int HGMsbUnlink(HGMsbDic* dic, HGMsrec* rec) {
  return Store::Unlink(dic, rec);
}
int HGMsbDelete(HGMsbDic* dic, HGMsrec** rec) {
  return Store::Delete(dic, rec);
}

// The copy holds the same records under reversed keys, inserted anew so that they are ordered by
// the reversed spelling. Replacements and info blocks keep their content, and the source is not
// changed. The copy is complete or it is null.
HGMsbDic* HGMsbCopyReversed(const HGMsbDic* dic) {
  if (dic == nullptr) return nullptr;
  HGMsbDic* copy = HGMsbCreate();
  if (copy == nullptr) return nullptr;
  for (const HGMsrec* r = dic->first; r != nullptr; r = r->next) {
    HGMsrec* clone = HGMsrecClone(r);
    bool ok = clone != nullptr;
    if (ok) {
      HGByte* reversed = static_cast<HGByte*>(HGMemAlloc(HGStrLen(r->key) + 1));
      // A key whose reversal is empty fails as well, and with it the whole copy.
      ok = reversed != nullptr && HGFiltReverseChars(reversed, r->key, 1) != nullptr && reversed[0] != 0;
      if (ok) {
        // The clone takes over the reversed key, so its old key has to go first. In the other
        // branch the clone still has its old key, and the buffer must be freed separately.
        HGMemFree(clone->key);
        clone->key = reversed;
      } else {
        HGMemFree(reversed);
      }
    }
    if (!ok || !HGMsbInsert(copy, clone)) {
      // The clone may be null at this point, which HGMsrecFree accepts.
      HGMsrecFree(&clone);
      HGMsbFree(&copy);
      return nullptr;
    }
  }
  return copy;
}

// ---- Records ----

int HGMsrecInit(HGMsrec* rec) {
  if (rec == nullptr) return 0;
  *rec = HGMsrec{};
  // Needed after the zeroing because an empty info block is not all zeros: it has a tag, an id of
  // -1 and reserved bytes of 0xFF.
  HGMsrifInit(&rec->info);
  return 1;
}

HGMsrec* HGMsrecCreate() {
  HGMsrec* rec = HGMemAllocArray<HGMsrec>();
  if (rec != nullptr) HGMsrecInit(rec);
  return rec;
}

// Frees the record and its two strings but does not touch its neighbours, so a record in a
// dictionary has to be unlinked first.
int HGMsrecFree(HGMsrec** rec) {
  if (rec == nullptr) return 0;
  if (*rec != nullptr) {
    HGMemFree((*rec)->key);
    HGMemFree((*rec)->replacement);
    HGMemFree(*rec);
    *rec = nullptr;
  }
  return 1;
}

int HGMsrecReset(HGMsrec* rec) {
  if (rec == nullptr) return 0;
  HGMemFree(rec->key);
  HGMemFree(rec->replacement);
  // The links are cleared too, without telling the neighbours, so this is for a record outside a
  // list or tree.
  return HGMsrecInit(rec);
}

namespace {

// The value of links selects what is copied besides the content: 0 nothing, 1 the list links, 2
// the tree links as well. Copied links point one way only; the neighbours still refer to the
// original. The strings are duplicated, so each record can be freed on its own.
HGMsrec* CloneSubst(const HGMsrec* rec, int links) {
  if (rec == nullptr) return nullptr;
  HGMsrec* copy = HGMsrecCreate();
  if (copy == nullptr) return nullptr;
  copy->info = rec->info;
  copy->owner = rec->owner;
  copy->key = HGStrDup(rec->key);
  copy->replacement = HGStrDup(rec->replacement);
  // A string missing in the source stays missing in the copy and is no failure; only a duplicate
  // that could not be made is.
  if ((rec->key != nullptr && copy->key == nullptr) || (rec->replacement != nullptr && copy->replacement == nullptr)) {
    HGMsrecFree(&copy);
    return nullptr;
  }
  if (links >= 1) {
    copy->prev = rec->prev;
    copy->next = rec->next;
  }
  if (links >= 2) {
    copy->parent = rec->parent;
    copy->left = rec->left;
    copy->right = rec->right;
  }
  return copy;
}

}  // namespace

HGMsrec* HGMsrecClone(const HGMsrec* rec) {
  return CloneSubst(rec, 0);
}
HGMsrec* HGMsrecCloneWithList(const HGMsrec* rec) {
  return CloneSubst(rec, 1);
}
HGMsrec* HGMsrecCloneFull(const HGMsrec* rec) {
  return CloneSubst(rec, 2);
}

HGMsrec* HGMsrecFromJaso(const HGByte* key) {
  if (key == nullptr || key[0] == 0) return nullptr;
  HGMsrec* rec = HGMsrecCreate();
  // On failure HGMsrecFree sets the pointer to null, and that null is what gets returned.
  if (rec != nullptr && !HGMsrecSetKey(rec, key)) HGMsrecFree(&rec);
  return rec;
}

HGMsrec* HGMsrecFromExtText(const HGByte* text, int mode) {
  if (text == nullptr || text[0] == 0) return nullptr;
  HGByte* jaso = mode == 1 ? HGJasoFromAtNotation(text) : HGJasoFromKs(text);
  // A failed conversion gives null, which HGMsrecFromJaso turns into a null record. The key is
  // duplicated there, so the converted text can be freed right after.
  HGMsrec* rec = HGMsrecFromJaso(jaso);
  HGMemFree(jaso);
  return rec;
}

namespace {

// Copy first, then free: the new text may be the record's own string. Null frees the old one.
int Replace(HGByte** slot, const HGByte* text) {
  HGByte* copy = nullptr;
  // If the copy cannot be made, the record keeps its old string.
  if (text != nullptr && (copy = HGStrDup(text)) == nullptr) return 0;
  HGMemFree(*slot);
  *slot = copy;
  return 1;
}

int CopyOut(const HGByte* s, HGByte** out) {
  HGByte* copy = HGStrDup(s);
  // The caller's old string is released, so *out must hold null or an allocated string. The return
  // value is 1 even when the copy is null; the caller has to look at *out.
  HGMemFree(*out);
  *out = copy;
  return 1;
}

}  // namespace

int HGMsrecSetKey(HGMsrec* rec, const HGByte* key) {
  return rec ? Replace(&rec->key, key) : 0;
}
int HGMsrecSetReplacement(HGMsrec* rec, const HGByte* text) {
  return rec ? Replace(&rec->replacement, text) : 0;
}
int HGMsrecCopyKey(const HGMsrec* rec, HGByte** out) {
  return rec && out ? CopyOut(rec->key, out) : 0;
}
int HGMsrecCopyReplacement(const HGMsrec* rec, HGByte** out) {
  return rec && out ? CopyOut(rec->replacement, out) : 0;
}
HGMsrec* HGMsrecNext(const HGMsrec* rec) {
  return rec ? rec->next : nullptr;
}
HGMsrec* HGMsrecLeft(const HGMsrec* rec) {
  return rec ? rec->left : nullptr;
}
HGMsrec* HGMsrecRight(const HGMsrec* rec) {
  return rec ? rec->right : nullptr;
}
int HGMsrecSetOwner(HGMsrec* rec, HGMsbDic* dic) {
  return rec ? (rec->owner = dic, 1) : 0;
}
int HGMsrecClearListLinks(HGMsrec* rec) {
  return rec ? (rec->prev = rec->next = nullptr, 1) : 0;
}
int HGMsrecClearTreeLinks(HGMsrec* rec) {
  return rec ? (rec->parent = rec->left = rec->right = nullptr, 1) : 0;
}
// Clears only this record's side. A record still in a dictionary would leave its neighbours
// pointing at it.
int HGMsrecClearLinks(HGMsrec* rec) {
  if (rec == nullptr) return 0;
  HGMsrecClearListLinks(rec);
  HGMsrecClearTreeLinks(rec);
  rec->owner = nullptr;
  return 1;
}

int HGMsrecCompareKey(const HGMsrec* a, const HGMsrec* b) {
  if (a == nullptr || b == nullptr) return 0;
  return HGStrCmp(a->key, b->key);
}

int HGMsrecCompare(const HGMsrec* a, const HGMsrec* b) {
  if (a == nullptr || b == nullptr) return 0;
  const int byKey = HGStrCmp(a->key, b->key);
  if (byKey != 0) return byKey;
  // The ids are compared and not subtracted, as the difference of two 32-bit values can overflow.
  // With equal keys, id 4 sorts before id 9, and a new record with id -1 before both.
  if (a->info.id != b->info.id) return a->info.id < b->info.id ? -1 : 1;
  if (a->info.keyPos != b->info.keyPos) return a->info.keyPos - b->info.keyPos;
  return a->info.sortB - b->info.sortB;
}

// ---- Info and rule blocks ----

int HGMsrifInit(HGMsrif* info) {
  if (info == nullptr) return 0;
  *info = HGMsrif{};
  info->tag = 'i';
  info->id = -1;
  HGMemSet(info->reserved, 0xFF, sizeof info->reserved);
  return 1;
}

HGMsrif* HGMsrifCreate() {
  HGMsrif* info = HGMemAllocArray<HGMsrif>();
  if (info != nullptr) HGMsrifInit(info);
  return info;
}

int HGMsrifFree(HGMsrif** info) {
  if (info == nullptr) return 0;
  HGMemFree(*info);
  *info = nullptr;
  return 1;
}

int HGMsrifReset(HGMsrif* info) {
  return HGMsrifInit(info);
}
int HGMsrifGetSortA(const HGMsrif* info) {
  return info ? info->keyPos : 0;
}
int HGMsrifGetSortB(const HGMsrif* info) {
  return info ? info->sortB : 0;
}

HGSbRule* HGSbRuleCreate() {
  return HGMemAllocArray<HGSbRule>();
}
int HGSbRuleInit(HGSbRule* rule) {
  return rule ? (*rule = HGSbRule{}, 1) : 0;
}
int HGSbRuleFree(HGSbRule** rule) {
  if (rule == nullptr) return 0;
  HGMemFree(*rule);
  *rule = nullptr;
  return 1;
}
int HGSbRuleReset(HGSbRule* rule) {
  return HGSbRuleInit(rule);
}

namespace {

// The numbering follows the order in which ReadInfo takes the words from the file, so word 2 is
// helpNumber in both. A number outside 0 to 5 gives null.
uint32_t* WordOf(HGSbRule* rule, int k) {
  switch (k) {
    case 0:
      return &rule->useType;
    case 1:
      return &rule->helpKind;
    case 2:
      return &rule->helpNumber;
    case 3:
      return &rule->category;
    case 4:
      return &rule->word4;
    case 5:
      return &rule->word5;
    default:
      return nullptr;
  }
}

}  // namespace

uint32_t HGSbRuleGetWord(const HGSbRule* rule, int k) {
  if (rule == nullptr) return 0;
  // The cast lets reading and writing share one switch; the word is only read here. A result of 0
  // may be a stored 0, a null rule or a number out of range.
  const uint32_t* w = WordOf(const_cast<HGSbRule*>(rule), k);
  return w ? *w : 0;
}

int HGSbRuleSetWord(HGSbRule* rule, int k, uint32_t value) {
  uint32_t* w = rule ? WordOf(rule, k) : nullptr;
  if (w == nullptr) return 0;
  *w = value;
  return 1;
}

HGSbRuleNode* HGSbRuleNodeCreate() {
  return HGMemAllocArray<HGSbRuleNode>();
}
int HGSbRuleNodeInit(HGSbRuleNode* node) {
  return node ? (*node = HGSbRuleNode{}, 1) : 0;
}
int HGSbRuleNodeClearLinks(HGSbRuleNode* node) {
  return node ? (node->prev = node->next = nullptr, 1) : 0;
}
int HGSbRuleNodeFree(HGSbRuleNode** node) {
  if (node == nullptr) return 0;
  HGMemFree(*node);
  *node = nullptr;
  return 1;
}
int HGSbRuleNodeReset(HGSbRuleNode* node) {
  return HGSbRuleNodeInit(node);
}

HGSbRuleNode* HGSbRuleNodeFromRule(const HGSbRule* rule) {
  if (rule == nullptr) return nullptr;
  HGSbRuleNode* node = HGSbRuleNodeCreate();
  // Only the rule is taken over, so HGSbRuleNodeCopy does not carry over the list links of its
  // source either.
  if (node != nullptr) node->rule = *rule;
  return node;
}

HGSbRuleNode* HGSbRuleNodeCopy(const HGSbRuleNode* node) {
  return node ? HGSbRuleNodeFromRule(&node->rule) : nullptr;
}

// ---- Use-type names ----

namespace {

// The last row has the id -1, the same value that each lookup below passes to hgnta. It shares its
// name with code 0, so the name alone does not tell the two apart.
const HGNtaRow kUseTypeNames[] = {
    {0, "초기값"_ks},           {1, "맞춤법용"_ks},   {2, "닿-홀소리용"_ks}, {3, "모음조화용(고정형)"_ks},
    {4, "으류조화(고정형)"_ks}, {5, "순화용어용"_ks}, {-1, "초기값"_ks},
};

}  // namespace

int HGMsbUseTypeCodeAt(int index) {
  return hgnta::IdAt<int32_t>(kUseTypeNames, -1, index);
}
const HGByte* HGMsbUseTypeName(int code) {
  return hgnta::NameById<int32_t>(kUseTypeNames, -1, code);
}
const HGByte* HGMsbUseTypeNameAt(int index) {
  return hgnta::NameAt<int32_t>(kUseTypeNames, -1, index);
}
int HGMsbUseTypeCode(const HGByte* name) {
  return hgnta::IdByName<int32_t>(kUseTypeNames, -1, name);
}
