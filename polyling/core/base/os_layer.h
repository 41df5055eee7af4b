// The library's only way to the operating system: zeroing allocation, movable memory (plain memory whose
// lock and unlock do nothing) and stream files by mode number.
#pragma once

#include "core/base/types.h"

namespace pl {

// Returns a zeroed block of max(n, 1) bytes, or null.
void* osalloc(u32 n);
void osfree(void* p);

// Movable memory: blocks that are kept across calls are taken here and locked around each use.
void* oshalloc(u32 n);
void oshfree(void* h);
void* oshlock(void* h);
void oshunlock(void* h);
void oshpurgeable(void** h);
void oshnopurge(void** h);

// File modes of osopen.
enum : u32 { kOpenRead = 0, kOpenUpdate = 1, kOpenCreate = 2 };

// Opens `path` for read ("rb"), update ("r+b") or create ("w+b"); any other mode opens nothing.
Stream osopen(const char* path, u32 mode);
// Closes the stream; returns the close result, 0 for null.
int osclose(Stream s);
// Returns the number of bytes read.
u32 osread(void* buf, u32 n, Stream s);
// Returns the number of bytes written, or 0 when the flush that follows every write fails.
u32 oswrite(const void* buf, u32 n, Stream s);
// Returns 0 when the position `offset` from the file start could be set.
int osseek(i32 offset, Stream s);
// Returns the file length with the position restored, -1 on any failure.
i32 oslength(Stream s);
// A stream for a file that the caller opened itself is not available: always null.
Stream osstream(const void* caller_file);

}  // namespace pl
