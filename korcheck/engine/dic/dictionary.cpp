/*
 * Opens a binary dictionary of string-keyed records, reads records one at a time or all at once,
 * and releases everything again. HGDicOpen reads the file into an image, checks its header, loads
 * the tables and the block index, then builds a key index. Records are parsed from that image, or
 * from the descriptor when there is no image. Each read moves a current position, which sequential
 * loading depends on and indexed reads reset. Searches, inserts and tree work go to
 * dicstore::Store, which calls back through MorphTraits. Release gives up the descriptor, records,
 * index, tables and image together.
 */
#include "dic/dictionary.h"

#include <fcntl.h>

#include <cstdint>
#include <cstdio>

#include "base/io/byte_reader.h"
#include "base/io/files.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/dic_messages.h"
#include "dic/dic_store.h"
#include "dic/record_codec.h"

namespace {

// The result borrows the table pointers and copies the counts. HGDicReadTables and Release free
// those tables, so take a new CompactTables after either call instead of keeping an old one.
CompactTables TablesOf(const HGDic* d) {
  return CompactTables{d->syllables, d->header.syllableCount, d->patterns, d->header.patternCount};
}

// Reports a parse outcome the way the record readers do and hands the record over.
HGMorphRec* Report(RecordStatus status, HGMorphRec* rec) {
  // Only kMalformed shows a message; another status than kOk gives null silently, so a null result
  // does not mean the user was told.
  if (status == RecordStatus::kMalformed) dicmsg::ReadError();
  return status == RecordStatus::kOk ? rec : nullptr;
}

// Binds the generic store to this record type. The store gets keys, ids, ordering, ownership and
// disk reads through these static hooks, so changing one changes how lookups and inserts behave.
struct MorphTraits {
  using Dic = HGDic;
  using Rec = HGMorphRec;
  static const HGByte* Key(const Rec* r) { return r->string; }
  static int32_t Id(const Rec* r) { return r->core.id; }
  static int Compare(const Rec* a, const Rec* b) { return HGMrecCompare(a, b); }
  static void Free(Rec** r) { HGMrecFree(r); }
  static void Adopt(Dic* d, Rec* r) { r->owner = d; }
  static Rec* ReadAt(Dic* d, int i) { return HGDicReadRecordAt(d, i); }
  static void KnowRun(Rec* r, Rec* first, int count) {
    r->runFirst = first;
    // Without a first record the count is forced to 0, so a run never claims records it cannot
    // point to.
    r->runCount = first != nullptr ? count : 0;
  }
};

using Store = dicstore::Store<MorphTraits>;

}  // namespace

// ---- Shared file steps ----

namespace dicstore {

// A null text clears the field and still counts as success.
int SetText(HGByte* field, int size, const HGByte* text) {
  HGMemSet(field, 0, size);
  if (text != nullptr) HGStrCopyN(field, text, size);
  return 1;
}

// Copies at most size - 1 bytes and stops at the first zero, so the result is terminated even when
// the source field is completely filled. With size 4 and source "abcd", the target holds "abc" and
// a zero. The size must be at least 1.
void CopyText(HGByte* to, const HGByte* from, int size) {
  HGMemSet(to, 0, size);
  for (int k = 0; k < size - 1 && from[k] != 0; ++k) to[k] = from[k];
}

// Takes over only the listed fields. The others, such as machineState and headerSize, keep what
// the target already holds, and HGDicOpen copies the remaining format fields itself. The
// descriptor is stored, not duplicated, so whoever releases the target closes it.
void AdoptHeader(HGDicHeader* to, const HGDicHeader& file, int fd) {
  HGDicHeader& h = *to;
  HGMemCopy(h.format, file.format, sizeof h.format);
  CopyText(h.text0, file.text0, sizeof h.text0);
  CopyText(h.text1, file.text1, sizeof h.text1);
  CopyText(h.text2, file.text2, sizeof h.text2);
  CopyText(h.text3, file.text3, sizeof h.text3);
  h.reservedA = file.reservedA;
  h.reservedB = file.reservedB;
  h.indexOffset = file.indexOffset;
  h.recordCount = file.recordCount;
  HGMemCopy(h.block720, file.block720, sizeof h.block720);
  h.status = file.status;
  // Counts this opening in the header in memory; a file that stores 7 gives 8 here, and nothing is
  // written back at this point.
  h.status.openCounter += 1;
  h.descriptor = fd;
}

// One read may deliver fewer bytes than asked, so the loop continues until n have arrived. End of
// file or an error gives false, with out partly filled and the file position moved. An n of 0
// succeeds without reading.
bool ReadFully(int fd, HGByte* out, long n) {
  long got = 0;
  while (got < n) {
    const long k = HGFileRead(fd, out + got, n - got);
    if (k <= 0) return false;
    got += k;
  }
  return true;
}

long Remaining(int fd) {
  const long size = HGFileSize(fd);
  const long at = HGFileSeek(fd, 0, SEEK_CUR);
  // A failed size or position query counts as nothing left, which makes the length check in
  // HGMrecReadPlain reject the record.
  return size < 0 || at < 0 ? 0 : size - at;
}

int FdHasCheckString(int fd, const HGByte* checkString) {
  if (fd < 0) return 0;
  HGByte bytes[kDicHeaderSize];
  // The check starts at the beginning of the file whatever the position was, and does not restore
  // it. A caller that goes on reading from fd must seek first.
  HGFileSeek(fd, 0, SEEK_SET);
  long got = 0;
  while (got < kDicHeaderSize) {
    const long n = HGFileRead(fd, bytes + got, kDicHeaderSize - got);
    if (n <= 0) break;
    got += n;
  }
  if (got < kDicHeaderSize) {
    dicmsg::ReadError();
    return 0;
  }
  HGDicHeader header;
  HGDicHeaderDecode(bytes, &header);
  return HGDicHeaderHasCheckString(&header, checkString);
}

// Returns 0 both for a file that cannot be opened and for one with another check string; only the
// first case shows the path to the user.
int FileHasCheckString(const HGByte* path, const HGByte* checkString) {
  const int fd = HGFileOpen(path, O_RDONLY);
  if (fd < 0) {
    HGMsgShow(dicmsg::kCannotOpen, dicmsg::kError);
    HGMsgShow(path, dicmsg::kConfirm);
    return 0;
  }
  const int is = FdHasCheckString(fd, checkString);
  HGFileClose(fd);
  return is;
}

void TraceLoadProgress(HGSidTrace* trace, int done, int total) {
  constexpr int kProgressEvery = 50;  // records between two progress reports
  // Lets through multiples of 50 and the final count. For 120 records the loader's calls get past
  // this line at 0, 50, 100 and 120.
  if (done < total && done % kProgressEvery != 0) return;
  if (!HGSidTraceWantsText(trace)) return;
  char progress[48];
  std::snprintf(progress, sizeof progress, "%ld / %ld", long(done), long(total));
  HGSidTraceText(trace, reinterpret_cast<const HGByte*>(progress));
}

}  // namespace dicstore

// Returns an image the caller must release with HGDicImageFree. Null means the size was unusable
// or memory ran out; an empty file instead gives an image with a size of 0, so callers check both.
HGDicImage* HGDicImageRead(int fd, long* size) {
  *size = 0;
  const long total = HGFileSize(fd);
  // Record offsets are 32-bit, so no dictionary is larger; a folder also reports a size beyond that.
  if (total < 0 || total > INT32_MAX) return nullptr;
  auto* image = new (std::nothrow) HGDicImage;
  if (image == nullptr) return nullptr;
  try {
    // Resizing a container reports lack of memory by throwing, unlike the nothrow new above, so it
    // is caught here and turned into a null result.
    image->bytes.resize(static_cast<size_t>(total));
  } catch (const std::exception&) {
    delete image;
    return nullptr;
  }
  HGFileSeek(fd, 0, SEEK_SET);
  long got = 0;
  while (got < total) {
    const long n = HGFileRead(fd, image->bytes.data() + got, total - got);
    if (n <= 0) break;
    got += n;
  }
  // After a short read the image shrinks to the bytes that really arrived, so later bounds checks
  // work against real data and not against zero filling.
  image->bytes.resize(static_cast<size_t>(got));
  *size = got;
  return image;
}

void HGDicImageFree(HGDicImage** image) {
  if (image == nullptr) return;
  delete *image;
  *image = nullptr;
}

// On success the caller owns both the descriptor and the image. On failure both outputs stay at -1
// and null and everything opened here is released, but header may already have been overwritten.
int HGDicOpenChecked(const HGByte* path, const HGByte* checkString, int* fd, HGDicImage** image, HGDicHeader* header) {
  *fd = -1;
  *image = nullptr;
  const int file = HGFileOpen(path, O_RDONLY);
  if (file < 0) return 0;
  long size = 0;
  HGDicImage* bytes = HGDicImageRead(file, &size);
  auto fail = [&] {
    HGDicImageFree(&bytes);
    HGFileClose(file);
    return 0;
  };
  if (bytes == nullptr || size == 0) {
    dicmsg::ReadError();
    return fail();
  }
  // Must come before the decoding, which reads a full header from the start of the image. An empty
  // file was already reported above; a merely short one fails without a message.
  if (size < kDicHeaderSize) return fail();
  HGDicHeaderDecode(bytes->bytes.data(), header);
  if (!HGDicHeaderHasCheckString(header, checkString)) return fail();
  if (!HGDicMachineLetterOk(header->machineState)) {
    HGMsgShow(dicmsg::kMachineState, dicmsg::kWarning);
    return fail();
  }
  if (header->headerSize != kDicHeaderSize) {
    HGMsgShow(dicmsg::kFormatSize, dicmsg::kWarning);
    return fail();
  }
  *fd = file;
  *image = bytes;
  return 1;
}

// Reads a 32-bit block count at indexOffset, then that many blocks of offsets. A failure partway
// leaves the blocks appended so far in *index, for the owner of the index to free.
int HGDicReadIndexFrom(const HGDicHeader& header, HGDicImage* image, HGDicIndex** index) {
  if (image == nullptr || header.descriptor < 0 || header.reservedB < 0 || header.indexOffset < 0) return 0;
  if (!HGDicIndexEnsure(index, 0)) return 0;
  ByteReader in(image->bytes.data(), image->bytes.size());
  in.Seek(header.indexOffset);
  const int32_t blocks = in.I32();
  if (!in.ok()) {
    dicmsg::ReadError();
    return 0;
  }
  if (blocks < 0) return 0;
  // A count that the rest of the file cannot hold is a short read, not an allocation.
  if (!in.CanRead(uint64_t(blocks) * kDicBlockBytes)) {
    HGMsgShow(dicmsg::kBlockRead, dicmsg::kWarning);
    return 0;
  }
  for (int b = 0; b < blocks; ++b) {
    HGDicPosBlock* block = HGDicPosBlockCreate();
    if (block == nullptr) return 0;
    for (int j = 0; j < kDicBlockEntries; ++j) block->entries[j] = in.U32();
    HGDicIndexAppend(*index, block);
  }
  // Comparing the counts catches a failed append, whose result is not looked at inside the loop.
  return (*index)->count == blocks ? 1 : 0;
}

// ---- Life cycle ----

int HGDicInit(HGDic* dic) {
  if (dic == nullptr) return 0;
  *dic = HGDic{};
  // A check string exactly as long as the field is accepted; only a longer one is refused.
  if (HGStrLen(kMorphDicCheckString) > kDicCheckStringSize) {
    HGMsgShow(dicmsg::kMorphCheckTooLong, dicmsg::kError);
    return 0;
  }
  HGDicHeaderInitMorph(&dic->header);
  return 1;
}

HGDic* HGDicCreate() {
  HGDic* dic = HGMemAllocArray<HGDic>();
  if (dic != nullptr && !HGDicInit(dic)) HGMemFree(dic), dic = nullptr;
  return dic;
}

namespace {

// Frees the contents but not the HGDic itself, which lets HGDicReset reuse it and Store::Free take
// it as a callback. The pointer must not be null.
void Release(HGDic* dic) {
  if (dic->header.descriptor >= 0) HGFileClose(dic->header.descriptor);
  // Marks the file as closed, so a later release does not close a descriptor number the system may
  // have given to another file.
  dic->header.descriptor = -1;
  Store::FreeRecords(dic);
  HGDicIndexFree(&dic->index);
  HGMemSet(dic->header.block720, 0, sizeof dic->header.block720);
  HGDicStatusInitBlock(&dic->header.status);
  HGMemFree(dic->syllables);
  HGMemFree(dic->patterns);
  dic->syllables = dic->patterns = nullptr;
  HGDicImageFree(&dic->image);
}

}  // namespace

int HGDicFree(HGDic** dic) {
  return Store::Free(dic, Release);
}

// The dictionary comes back empty and closed at the same address; record pointers obtained from it
// earlier are no longer valid.
int HGDicReset(HGDic* dic) {
  if (dic == nullptr) return 0;
  Release(dic);
  return HGDicInit(dic);
}

int HGDicClearCounts(HGDic* dic) {
  return Store::ClearCounts(dic);
}

int HGDicFreeRecords(HGDic* dic) {
  return Store::FreeRecords(dic);
}

int HGDicBlock720Init(HGDic* dic) {
  if (dic == nullptr) return 0;
  HGMemSet(dic->header.block720, 0, sizeof dic->header.block720);
  return 1;
}
int HGDicBlock720Reset(HGDic* dic) {
  return HGDicBlock720Init(dic);
}
int HGDicStatusInit(HGDic* dic) {
  if (dic == nullptr) return 0;
  HGDicStatusInitBlock(&dic->header.status);
  return 1;
}
int HGDicStatusReset(HGDic* dic) {
  return HGDicStatusInit(dic);
}

int HGDicSetText0(HGDic* d, const HGByte* t) {
  return d ? dicstore::SetText(d->header.text0, sizeof d->header.text0, t) : 0;
}
int HGDicSetText1(HGDic* d, const HGByte* t) {
  return d ? dicstore::SetText(d->header.text1, sizeof d->header.text1, t) : 0;
}
int HGDicSetText2(HGDic* d, const HGByte* t) {
  return d ? dicstore::SetText(d->header.text2, sizeof d->header.text2, t) : 0;
}
int HGDicSetText3(HGDic* d, const HGByte* t) {
  return d ? dicstore::SetText(d->header.text3, sizeof d->header.text3, t) : 0;
}

// ---- Machine state ----

int HGDicSetMachineState(HGDic* dic, int letter) {
  return dicstore::SetMachineState(dic, letter);
}
int HGDicGetMachineState(const HGDic* dic) {
  return dicstore::GetMachineState(dic);
}
int HGDicSetOwnMachineState(HGDic* dic) {
  return dicstore::SetOwnMachineState(dic);
}
int HGDicMachineStateOk(const HGDic* dic) {
  return dicstore::MachineStateOk(dic);
}
int HGDicMachineStatesCompatible(int a, int b) {
  return HGDicMachineLettersCompatible(a, b);
}
int HGDicHeadersCompatible(const HGDic* a, const HGDic* b) {
  return dicstore::HeadersCompatible(a, b);
}

// ---- Header fields ----

int32_t HGDicGetRecordCount(const HGDic* d) {
  return d ? d->header.recordCount : 0;
}
// Changes only the number in the header, not the records. HGDicReadRecordAt uses this number as
// its upper bound, and HGDicLoadAll as the number of records to read.
int HGDicSetRecordCount(HGDic* d, int32_t count) {
  return d ? (d->header.recordCount = count, 1) : 0;
}
int32_t HGDicGetDescriptor(const HGDic* d) {
  // A null dictionary gives -1 here because 0 is a valid descriptor; the offset getter below does
  // the same, since 0 is a valid offset.
  return d ? d->header.descriptor : -1;
}
int32_t HGDicGetRecordFormat(const HGDic* d) {
  return d ? d->header.recordFormat : kDicFormatUnset;
}
int HGDicSetRecordFormat(HGDic* d, int32_t format) {
  return d ? (d->header.recordFormat = format, 1) : 0;
}
int32_t HGDicGetIndexOffset(const HGDic* d) {
  return d ? d->header.indexOffset : -1;
}
int32_t HGDicGetReservedB(const HGDic* d) {
  return d ? d->header.reservedB : -1;
}
uint32_t HGDicGetBuildMode(const HGDic* d) {
  return d ? d->header.buildMode : 0;
}
int HGDicSetBuildMode(HGDic* d, uint32_t mode) {
  return d ? (d->header.buildMode = mode, 1) : 0;
}
uint32_t HGDicGetOpenCounter(const HGDic* d) {
  return d ? d->header.status.openCounter : 0;
}
int32_t HGDicGetSyllableCount(const HGDic* d) {
  return d ? d->header.syllableCount : 0;
}
int32_t HGDicGetPatternCount(const HGDic* d) {
  return d ? d->header.patternCount : 0;
}
HGMorphRec* HGDicGetRoot(const HGDic* d) {
  return d ? d->root : nullptr;
}
HGMorphRec* HGDicGetFirst(const HGDic* d) {
  return d ? d->first : nullptr;
}
HGMorphRec* HGDicGetLast(const HGDic* d) {
  return d ? d->last : nullptr;
}
HGSidTrace* HGDicGetTrace(HGDic* d) {
  return d ? &d->trace : nullptr;
}
HGMorphRec* HGDicGetRecordAt(const HGDic* d, int k) {
  return Store::RecordAt(d, k);
}
const HGByte* HGDicGetStringAt(const HGDic* d, int k) {
  return HGMrecString(Store::RecordAt(d, k));
}

// ---- Files ----

HGDic* HGDicOpen(const HGByte* path) {
  int fd = -1;
  HGDicImage* image = nullptr;
  HGDicHeader file;
  if (!HGDicOpenChecked(path, kMorphDicCheckString, &fd, &image, &file)) return nullptr;
  HGDic* dic = HGDicCreate();
  // Until the dictionary exists, nothing else owns the image and the descriptor, so this path
  // releases them by hand. Once both are stored in it, HGDicFree is enough.
  if (dic == nullptr) {
    HGDicImageFree(&image);
    HGFileClose(fd);
    return nullptr;
  }
  HGDicHeader& h = dic->header;
  dicstore::AdoptHeader(&h, file, fd);
  HGMemCopy(h.reserved996, file.reserved996, sizeof h.reserved996);
  h.reservedD = file.reservedD;
  h.buildMode = file.buildMode;
  h.recordFormat = file.recordFormat;
  h.tableOffset = file.tableOffset;
  h.syllableCount = file.syllableCount;
  h.patternCount = file.patternCount;
  dic->image = image;
  // The tables must be in place before the key index is built, because compact keys can only be
  // scanned with them.
  if (!HGDicReadTables(dic) || !HGDicReadIndex(dic)) {
    HGDicFree(&dic);
    return nullptr;
  }
  const CompactTables tables = TablesOf(dic);
  const bool compact = h.recordFormat == kDicFormatCompact;
  const bool indexed =
      HGDicBuildKeyIndex(dic->image, dic->index, h.recordCount, [&](ByteReader& in, HGByte* key, int* n, int32_t* id) {
        const RecordStatus s = compact ? ScanCompactKey(in, tables, key, n, id) : ScanPlainKey(in, key, n, id);
        // A format that is neither compact nor plain rejects each record offered, whatever the
        // scan returned.
        return s == RecordStatus::kOk && (compact || h.recordFormat == kDicFormatPlain);
      });
  // The return below relies on HGDicFree setting dic to null, which is how a failed key index
  // reaches the caller.
  if (!indexed) HGDicFree(&dic);
  return dic;
}

int HGDicReadTables(HGDic* dic) {
  if (dic == nullptr || dic->header.descriptor < 0 || dic->image == nullptr) return 0;
  const HGDicHeader& h = dic->header;
  // Plain or empty dictionaries need no tables, so this is success; the image position stays where
  // it was.
  if (h.recordCount <= 0 || h.recordFormat != kDicFormatCompact) return 1;
  if (h.tableOffset < 0 || h.syllableCount < 1 || h.patternCount < 1) return 0;
  ByteReader in(dic->image->bytes.data(), dic->image->bytes.size());
  in.Seek(h.tableOffset);
  // Widening to 64 bits before multiplying keeps large counts from the file from wrapping round
  // and slipping past the CanRead check.
  const uint64_t syllableBytes = uint64_t(h.syllableCount) * kDicSyllableSize;
  const uint64_t patternBytes = uint64_t(h.patternCount) * kDicPatternSize;
  if (!in.CanRead(syllableBytes + patternBytes)) return 0;
  auto* syllables = static_cast<HGByte*>(HGMemAlloc(syllableBytes));
  auto* patterns = static_cast<HGByte*>(HGMemAlloc(patternBytes));
  if (syllables == nullptr || patterns == nullptr) {
    HGMemFree(syllables);
    HGMemFree(patterns);
    return 0;
  }
  in.CopyTo(syllables, syllableBytes);
  in.CopyTo(patterns, patternBytes);
  // The old tables go only after the new ones are complete, so a failure above leaves the
  // dictionary with its previous tables. Replacement is normal: HGDicLoadAll reads the tables
  // again after HGDicOpen did.
  HGMemFree(dic->syllables);
  HGMemFree(dic->patterns);
  dic->syllables = syllables;
  dic->patterns = patterns;
  // Leaves the position just behind the patterns, where HGDicLoadAll starts reading compact
  // records.
  dic->image->position = in.position();
  return 1;
}

int HGDicReadIndex(HGDic* dic) {
  if (dic == nullptr) return 0;
  return HGDicReadIndexFrom(dic->header, dic->image, &dic->index);
}

int HGDicHasIndex(const HGDic* dic) {
  return dic && dic->index != nullptr ? 1 : 0;
}

HGDic* HGDicOpenAndLoad(const HGByte* path) {
  return dicstore::OpenAndLoad<HGDic>(path, HGDicOpen, HGDicLoadAll, HGDicFree);
}

int HGDicIsDicFd(int fd) {
  return dicstore::FdHasCheckString(fd, kMorphDicCheckString);
}

int HGDicIsDicFile(const HGByte* path) {
  return dicstore::FileHasCheckString(path, kMorphDicCheckString);
}

// Reads the records in file order, inserts each one and balances the tree at the end. After a
// failure, the records inserted so far stay in the dictionary.
int HGDicLoadAll(HGDic* dic) {
  if (dic == nullptr || dic->header.descriptor < 0 || dic->image == nullptr) return 0;
  if (dic->header.recordFormat == kDicFormatCompact) {
    if (!HGDicReadTables(dic)) return 0;
  } else {
    // Plain records follow the header directly, with no tables between.
    dic->image->position = kDicHeaderSize;
  }
  // Taken before the old records are freed, because the header's own count is compared with it
  // once the inserts are done.
  const int n = dic->header.recordCount;
  Store::FreeRecords(dic);
  Store::Distrust(dic);
  for (int i = 0; i < n; ++i) {
    // Each read continues where the previous one stopped. Calling HGDicReadRecordAt inside this
    // loop would move that position and break the sequence.
    HGMorphRec* rec = HGMrecRead(dic, dic->header.recordFormat);
    if (rec == nullptr) return 0;
    if (!HGDicInsert(dic, rec)) {
      // A record that was not inserted still belongs to this function.
      HGMrecFree(&rec);
      return 0;
    }
    dicstore::TraceLoadProgress(&dic->trace, i, n);
  }
  dicstore::TraceLoadProgress(&dic->trace, n, n);
  return dic->header.recordCount == n && HGDicRebalance(dic) ? 1 : 0;
}

// Fetches each record by its number through the store, so unlike HGDicLoadAll it needs the block
// index. It stops at the first record that fails and keeps those already fetched.
int HGDicPreloadAll(HGDic* dic) {
  if (dic == nullptr || dic->header.descriptor < 0 || dic->index == nullptr) return 0;
  for (int i = 0; i < dic->header.recordCount; ++i) {
    if (HGDicFetch(dic, i) == nullptr) return 0;
  }
  return 1;
}

// ---- Records ----

using dicstore::ReadFully;
using dicstore::Remaining;

// Reads one record at the descriptor's current position in two steps: 12 bytes that tell the size,
// then the rest. Both parts are joined in one buffer, because ParsePlainRecord expects the record
// from its first byte.
HGMorphRec* HGMrecReadPlain(int fd) {
  if (fd < 0) return nullptr;
  HGByte head[12];
  if (!ReadFully(fd, head, sizeof head)) return Report(RecordStatus::kMalformed, nullptr);
  ByteReader words(head, sizeof head);
  const int32_t length = words.I32();
  const bool syn = words.I32() == 1;
  const bool sem = words.I32() == 1;
  // Each flag equal to 1 adds 128 bytes. With length 5, syn set and sem not, the body is 5 + 36 +
  // 128 = 169 bytes and the whole record 181. The 64-bit sum cannot overflow, even for the largest
  // length.
  const int64_t body = int64_t(length) + 36 + (syn ? 128 : 0) + (sem ? 128 : 0);
  // Checked before allocating, so a damaged length cannot request more memory than the file has
  // bytes left.
  if (length < 1 || body > Remaining(fd)) return Report(RecordStatus::kMalformed, nullptr);
  const size_t total = sizeof head + static_cast<size_t>(body);
  HGMemBuffer<HGByte> bytes(total);
  if (!bytes) return nullptr;
  HGMemCopy(bytes.data(), head, sizeof head);
  if (!ReadFully(fd, bytes.data() + sizeof head, body)) return Report(RecordStatus::kMalformed, nullptr);
  ByteReader in(bytes.data(), total);
  HGMorphRec* rec = nullptr;
  const RecordStatus status = ParsePlainRecord(in, &rec);
  return Report(status, rec);
}

HGMorphRec* HGMrecReadCompact(HGDic* dic) {
  if (dic == nullptr) return nullptr;
  HGMorphRec* rec = nullptr;
  if (dic->image != nullptr) {
    ByteReader in(dic->image->bytes.data(), dic->image->bytes.size());
    in.Seek(dic->image->position);
    const RecordStatus status = ParseCompactRecord(in, TablesOf(dic), &rec);
    // The position advances only if the reader stayed inside the image; after an overrun it still
    // points at the start of this record.
    if (in.ok()) dic->image->position = in.position();
    return Report(status, rec);
  }
  const int fd = dic->header.descriptor;
  if (fd < 0) return nullptr;
  // Holds the largest possible record: one leading byte plus the 63 that six bits can announce.
  HGByte bytes[64];
  if (!ReadFully(fd, bytes, 1)) return Report(RecordStatus::kMalformed, nullptr);
  // The low six bits give the number of bytes that follow. A first byte of 0xC5 gives 5, so the
  // record takes 6 bytes in all; the upper two bits are left to the parser.
  const int n = bytes[0] & 0x3F;
  if (!ReadFully(fd, bytes + 1, n)) return Report(RecordStatus::kMalformed, nullptr);
  ByteReader in(bytes, 1 + n);
  const RecordStatus status = ParseCompactRecord(in, TablesOf(dic), &rec);
  return Report(status, rec);
}

HGMorphRec* HGMrecRead(HGDic* dic, int format) {
  if (dic == nullptr) return nullptr;
  if (format == kDicFormatCompact) return HGMrecReadCompact(dic);
  if (format != kDicFormatPlain) return nullptr;
  if (dic->image == nullptr) return HGMrecReadPlain(dic->header.descriptor);
  ByteReader in(dic->image->bytes.data(), dic->image->bytes.size());
  in.Seek(dic->image->position);
  HGMorphRec* rec = nullptr;
  const RecordStatus status = ParsePlainRecord(in, &rec);
  if (in.ok()) dic->image->position = in.position();
  return Report(status, rec);
}

namespace {

// Returns where record i starts, from the loaded index or else straight from the image, and -1 if
// neither can tell. The caller has already checked the range of i.
int32_t RecordOffset(const HGDic* dic, int i) {
  if (dic->index != nullptr) return HGDicIndexGet(dic->index, i);
  if (dic->image == nullptr || dic->header.indexOffset < 0) return -1;
  ByteReader in(dic->image->bytes.data(), dic->image->bytes.size());
  // Skips the 4-byte block count in front of the offsets, so the entry for record 3 lies 16 bytes
  // after indexOffset.
  in.Seek(uint64_t(dic->header.indexOffset) + 4 + 4 * uint64_t(i));
  const int32_t offset = in.I32();
  return in.ok() ? offset : -1;
}

}  // namespace

// Parses a new record on each call and does not attach it to the dictionary here, so the caller
// has to free it or pass it on. It also moves the current position, which disturbs any sequential
// reading in progress.
HGMorphRec* HGDicReadRecordAt(HGDic* dic, int i) {
  if (dic == nullptr || i < 0 || i >= dic->header.recordCount) return nullptr;
  const int32_t offset = RecordOffset(dic, i);
  if (offset < 0) return nullptr;
  if (dic->image != nullptr) {
    dic->image->position = static_cast<size_t>(offset);
  } else if (dic->header.descriptor < 0 || HGFileSeek(dic->header.descriptor, offset, SEEK_SET) < 0) {
    return nullptr;
  }
  return HGMrecRead(dic, dic->header.recordFormat);
}

HGMorphRec* HGDicLoadRecord(HGDic* dic, int i) {
  return HGDicReadRecordAt(dic, i);
}

// Replaces the record in *rec, so the pointer must be null or hold a record that may be freed,
// never an uninitialised value or a record still linked in a dictionary. When the read fails, *rec
// ends up null and the old record is gone.
int HGDicFetchInto(HGDic* dic, int i, HGMorphRec** rec) {
  if (dic == nullptr || rec == nullptr) return 0;
  HGMrecFree(rec);
  *rec = HGDicReadRecordAt(dic, i);
  return *rec != nullptr ? 1 : 0;
}

HGMorphRec* HGDicFetch(HGDic* dic, int i) {
  return Store::Fetch(dic, i);
}
HGMorphRec* HGDicFind(HGDic* dic, const HGByte* key) {
  return Store::Find(dic, key);
}
HGMorphRec* HGDicFindEdge(HGDic* dic, const HGByte* key, HGMorphRec* rec, int number, int direction) {
  return Store::FindEdge(dic, key, rec, number, direction);
}

int HGDicFindPrefixes(HGDic* dic, const HGByte* text, int n, HGDicRun* out, int max) {
  return Store::FindPrefixes(dic, text, n, out, max);
}

int HGDicTreeFindPrefixes(const HGDic* dic, const HGByte* text, int n, HGDicRun* out, int max) {
  return Store::TreeFindPrefixes(dic, text, n, out, max);
}

HGByte* HGDicDecodeSyllables(const HGDic* dic, const HGByte* bytes, int n) {
  if (dic == nullptr) return nullptr;
  HGByte text[kMaxDecodedLength + 1];
  int length = 0;
  if (!DecodeSyllables(TablesOf(dic), bytes, n, text, &length)) return nullptr;
  // The text was decoded into a local buffer, so the caller receives a copy of just the decoded
  // length.
  return HGStrDupN(text, length);
}

int HGMrecApplyPattern(const HGDic* dic, HGMorphRec* rec, int pattern) {
  if (dic == nullptr || rec == nullptr) return 0;
  // A pattern number means something only with the tables it was made for, so dic must be the
  // dictionary the number comes from.
  return ApplyPattern(TablesOf(dic), pattern, &rec->core);
}

// ---- In-memory dictionaries ----

int HGDicInsert(HGDic* dic, HGMorphRec* rec) {
  return Store::Insert(dic, rec);
}
HGMorphRec* HGDicTreeFind(const HGDic* dic, const HGByte* key) {
  return Store::TreeFind(dic, key);
}
// HGDicLoadAll calls this once after its last insert, and a failure here makes the whole load
// fail.
int HGDicRebalance(HGDic* dic) {
  return Store::Rebalance(dic);
}
int HGDicClearTreeLinks(HGDic* dic) {
  return Store::ClearTreeLinks(dic);
}
HGMorphRec* HGDicBuildBalanced(HGMorphRec* first, HGMorphRec* last, int n) {
  return Store::BuildBalanced(first, last, n);
}
HGMorphRec* HGDicListMiddle(HGMorphRec* first, HGMorphRec* last, int n, int* k) {
  return Store::ListMiddle(first, last, n, k);
}
int HGDicUnlink(HGDic* dic, HGMorphRec* rec) {
  return Store::Unlink(dic, rec);
}
int HGDicDelete(HGDic* dic, HGMorphRec** rec) {
  return Store::Delete(dic, rec);
}
