// The offset index of a dictionary file in memory: a list of blocks of 16128 file offsets.
#include <cstdint>

#include "base/io/byte_reader.h"
#include "base/io/files.h"
#include "base/support/memory.h"
#include "dic/dic_messages.h"
#include "dic/dictionary.h"

// A caller gets either a block with its entry array or null, never a block without entries. Its
// list links are set later, when HGDicIndexAppend puts it into an index.
HGDicPosBlock* HGDicPosBlockCreate() {
  HGDicPosBlock* block = HGMemAllocArray<HGDicPosBlock>();
  if (block == nullptr) return nullptr;
  block->entries = HGMemAllocArray<uint32_t>(kDicBlockEntries);
  if (block->entries == nullptr) {
    HGMemFree(block);
    return nullptr;
  }
  HGDicPosBlockFill(block);
  return block;
}

int HGDicPosBlockFill(HGDicPosBlock* block) {
  if (block == nullptr || block->entries == nullptr) return 0;
  // All bits set reads back as -1 through the signed getters, so a slot that was never filled
  // looks like a negative offset, and HGMsbReadRecordAt refuses it. Zero could not serve as the
  // mark, since it is not negative.
  for (int j = 0; j < kDicBlockEntries; ++j) block->entries[j] = 0xFFFFFFFFu;
  return 1;
}

int HGDicPosBlockInit(HGDicPosBlock* block) {
  if (block == nullptr) return 0;
  // Clearing the links of a block that is still in an index would cut the chain at this point, so
  // this is for blocks outside a list.
  HGDicPosBlockClearLinks(block);
  return HGDicPosBlockFill(block);
}

int HGDicPosBlockClearLinks(HGDicPosBlock* block) {
  if (block == nullptr) return 0;
  block->prev = block->next = nullptr;
  return 1;
}

int HGDicPosBlockFree(HGDicPosBlock** block) {
  if (block == nullptr) return 0;
  if (*block != nullptr) {
    HGMemFree((*block)->entries);
    HGMemFree(*block);
    *block = nullptr;
  }
  return 1;
}

int HGDicPosBlockReset(HGDicPosBlock* block) {
  return HGDicPosBlockInit(block);
}

int HGDicPosBlockSet(HGDicPosBlock* block, int32_t offset, int j) {
  if (block == nullptr || block->entries == nullptr || j < 0 || j >= kDicBlockEntries) return 0;
  block->entries[j] = static_cast<uint32_t>(offset);
  return 1;
}

int32_t HGDicPosBlockGet(const HGDicPosBlock* block, int j) {
  // A bad slot gives 0 here, while HGDicIndexGet gives -1 for an entry whose block does not exist.
  if (block == nullptr || block->entries == nullptr || j < 0 || j >= kDicBlockEntries) return 0;
  return static_cast<int32_t>(block->entries[j]);
}

HGDicPosBlock* HGDicPosBlockRead(int fd) {
  if (fd < 0) return nullptr;
  HGByte* bytes = static_cast<HGByte*>(HGMemAlloc(kDicBlockBytes));
  if (bytes == nullptr) return nullptr;
  long got = 0;
  // One read may deliver less than was asked for, so reading goes on until the block is full, the
  // file ends or an error comes. A short total yields null, not a partly filled block.
  while (got < kDicBlockBytes) {
    const long n = HGFileRead(fd, bytes + got, kDicBlockBytes - got);
    if (n <= 0) break;
    got += n;
  }
  HGDicPosBlock* block = got == kDicBlockBytes ? HGDicPosBlockCreate() : nullptr;
  if (block != nullptr) {
    ByteReader in(bytes, kDicBlockBytes);
    for (int j = 0; j < kDicBlockEntries; ++j) block->entries[j] = in.U32();
  }
  HGMemFree(bytes);
  return block;
}

int HGDicPosBlockWrite(int fd, HGDicPosBlock** block) {
  if (fd < 0 || block == nullptr || *block == nullptr) return -1;
  // A block without entries writes nothing and returns 0, which differs from both -1 for failure
  // and the full byte count for success.
  if ((*block)->entries == nullptr) return 0;
  HGByte* bytes = static_cast<HGByte*>(HGMemAlloc(kDicBlockBytes));
  if (bytes == nullptr) return -1;
  for (int j = 0; j < kDicBlockEntries; ++j) PutU32(bytes + 4 * j, (*block)->entries[j]);
  const long written = HGFileWrite(fd, bytes, kDicBlockBytes);
  HGMemFree(bytes);
  if (written != kDicBlockBytes) {
    HGMsgShow(dicmsg::kBlockWrite, dicmsg::kWarning);
    return -1;
  }
  return kDicBlockBytes;
}

HGDicIndex* HGDicIndexCreate() {
  return HGMemAllocArray<HGDicIndex>();
}

int HGDicIndexInit(HGDicIndex* index) {
  if (index == nullptr) return 0;
  *index = HGDicIndex{};
  return 1;
}

int HGDicIndexClear(HGDicIndex* index) {
  if (index == nullptr) return 0;
  for (HGDicPosBlock* block = index->first; block != nullptr;) {
    // The successor must be fetched first: HGDicPosBlockFree releases the block and sets the loop
    // variable to null.
    HGDicPosBlock* next = block->next;
    HGDicPosBlockFree(&block);
    block = next;
  }
  // Without this the index would keep pointers to freed blocks and an old count.
  return HGDicIndexInit(index);
}

int HGDicIndexReset(HGDicIndex* index) {
  return HGDicIndexClear(index);
}

int HGDicIndexFree(HGDicIndex** index) {
  if (index == nullptr) return 0;
  if (*index != nullptr) {
    HGDicIndexClear(*index);
    HGMemFree(*index);
    *index = nullptr;
  }
  return 1;
}

// The index takes over the block, which must not be in a list already because both of its links
// are overwritten.
int HGDicIndexAppend(HGDicIndex* index, HGDicPosBlock* block) {
  if (index == nullptr || block == nullptr) return 0;
  block->next = nullptr;
  block->prev = index->last;
  if (index->last != nullptr) {
    index->last->next = block;
  } else {
    index->first = block;
  }
  index->last = block;
  ++index->count;
  return 1;
}

int HGDicIndexAlloc(HGDicIndex* index, int n) {
  if (index == nullptr) return 0;
  HGDicIndexClear(index);
  if (n < 1) return 0;
  // The product is widened so that it cannot overflow an int. For n = 16129 one block covers 16128
  // entries, which is too few, so a second is added and the loop ends at 32256.
  while (int64_t(index->count) * kDicBlockEntries < n) {
    HGDicPosBlock* block = HGDicPosBlockCreate();
    if (block == nullptr || !HGDicIndexAppend(index, block)) {
      // The block is not in the list at this point, so clearing the index would not release it.
      HGDicPosBlockFree(&block);
      HGDicIndexClear(index);
      return 0;
    }
  }
  return 1;
}

int HGDicIndexEnsure(HGDicIndex** index, int n) {
  if (index == nullptr) return 0;
  if (*index == nullptr) {
    *index = HGDicIndexCreate();
    if (*index == nullptr) return 0;
  } else {
    HGDicIndexReset(*index);
  }
  // With n of 0 or less the caller gets an empty index and success. If the blocks cannot be
  // allocated, the index is freed and the caller's pointer becomes null.
  if (n > 0 && !HGDicIndexAlloc(*index, n)) {
    HGDicIndexFree(index);
    return 0;
  }
  return 1;
}

namespace {

HGDicPosBlock* BlockFor(const HGDicIndex* index, int i) {
  if (index == nullptr || i < 0) return nullptr;
  HGDicPosBlock* block = index->first;
  // Entry 40000 lies in block 40000 / 16128 = 2, at slot 40000 - 32256 = 7744. An index beyond the
  // last block runs off the list and gives null.
  for (int b = i / kDicBlockEntries; b > 0 && block != nullptr; --b) block = block->next;
  return block;
}

}  // namespace

int HGDicIndexSet(HGDicIndex* index, int32_t offset, int i) {
  return HGDicPosBlockSet(BlockFor(index, i), offset, i % kDicBlockEntries);
}

int32_t HGDicIndexGet(const HGDicIndex* index, int i) {
  const HGDicPosBlock* block = BlockFor(index, i);
  if (block == nullptr || block->entries == nullptr) return -1;
  return static_cast<int32_t>(block->entries[i % kDicBlockEntries]);
}
