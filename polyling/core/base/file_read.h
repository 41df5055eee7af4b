// Reading the little-endian headers and tables of the library's files, with one set of reason codes
// (dicterr). A routine that allocates and then fails to read frees its block and leaves the output null.
#pragma once

#include "core/base/types.h"

namespace pl {

// Opens a dictionary file (osopen).
Stream cfg_open(const char* path, u32 mode);

// Returns 1 when exactly n bytes were read.
int bytread(void* buf, i32 n, Stream s);
// *out := a fresh zeroed block holding the next n bytes; 1, or 0 with *out null and *err 1 (memory) or
// 3 (short read).
int abytread(u8** out, i32 n, Stream s, u32* err);
// The same for n numbers of `width` bytes each (1-4), widened to host-order u32.
int alngread(u32** out, u32 n, Stream s, u32 width, u32* err);
// The same for n u16.
int ashtread(u16** out, u32 n, Stream s, u32* err);
// Reads n numbers of `width` bytes into dst (room for n u32) and widens them in place; 1, or 0 on a
// short read.
int lngread(u32* dst, u32 n, Stream s, u32 width);
// Reads n u16 into dst in host order; 1, or 0 on a short read.
int shtread(u16* dst, u32 n, Stream s);

// The little-endian number of the first min(n, 4) bytes; 0 for n < 1.
u32 bytes2nu(const u8* p, i32 n);
// The little-endian number of the next min(n, 4) bytes, advancing *p by n; 0 for n < 1.
u32 readstre(i32 n, const u8** p);

// A table-driven loader: records processed in order until one with kBinLast.
enum : u16 {
  kBinSkip = 1,
  kBinOpen = 2,
  kBinSeek = 4,
  kBinAllocate = 8,
  kBinRead = 16,
  kBinClose = 32,
  kBinLast = 128,
};
struct bindatarec {
  u16 flags;
  const char* name;
  u32 offset;
  u32 size;  // for kBinRead, 0 means the rest of the file
  u8* data;
};
// Returns 1, or 0 with *err set and *name the file that failed; on failure every block that the table
// allocated is freed and the file closed. `dir` is prefixed to each name.
int bindataload(const char* dir, bindatarec* records, const char** name, u32* err);
// Frees the blocks of records with kBinAllocate and clears their pointers.
void bindatafree(bindatarec* records);
// Bytes from the current position to the end of the file; 0 with *err 3 on failure.
u32 bindatarest(Stream s, u32* err);

}  // namespace pl
