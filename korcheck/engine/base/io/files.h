// The engine's file layer: thin wrappers over descriptor I/O, file-name helpers, numbered backups and a
// byte-range copy. Descriptors are the system's; -1 means none. Offsets, sizes and counts are bytes.
#pragma once

#include <cstdio>

#include "base/support/types.h"

// The system open(2); -1 on failure.
int HGFileOpen(const HGByte* path, int flags);
// Creates or truncates the file and returns it open for writing; -1 on failure. A new file is created with
// mode 0766 less the process's umask; an existing file keeps its mode. `mode` is accepted for the callers'
// sake and not used.
int HGFileCreate(const HGByte* path, int mode);
// The system calls, without checks.
int HGFileClose(int fd);
long HGFileRead(int fd, void* buf, long n);
long HGFileWrite(int fd, const void* buf, long n);
long HGFileSeek(int fd, long offset, int whence);
// 1 when the file can be opened read-only; 0 for null.
int HGFileExists(const HGByte* path);
// Size of an open file; its offset is left where it was. -1 on failure.
long HGFileSize(int fd);
// Reads n bytes at offset into a new block of n + 1 bytes (the last 0); *count receives what was read. Null
// for fd -1, a negative offset, n < 1, a null count or a failed seek or read.
HGByte* HGFileReadAt(int fd, long offset, long n, long* count);
// Copies `length` bytes (to the end when negative) from `offset` of source (its current position when
// negative) to target's current position. A read or a short write fails.
int HGFileCopyRange(int source, long offset, long length, int target);
// Write n bytes and then a LF, a space or a tab; the result of the last write, or -1.
long HGFileWriteLine(int fd, const HGByte* buf, long n);
long HGFileWriteWord(int fd, const HGByte* buf, long n);
long HGFileWriteField(int fd, const HGByte* buf, long n);
// Size of a stdio stream, its position left unchanged; -1 on failure.
long HGStreamSize(std::FILE* stream);
// Renames source to target; refuses (0) when the target exists. 1 on success.
int HGFileMove(const HGByte* source, const HGByte* target);
// The current working directory into buf (size bytes). The first argument is not used.
int HGGetCurrentDir(int unused, HGByte* buf, int size);

// File names (new strings; the caller frees them).
// Replaces the extension (at most three bytes after a "." of the last path component) by ext, or appends
// "." and ext. Null when either is null or empty.
HGByte* HGFileNameWithExt(const HGByte* path, const HGByte* ext);
// The same, stored in *result after freeing what it held. 1/0.
int HGFileNameWithExtTo(const HGByte* path, const HGByte* ext, HGByte** result);
// The part after the last "\" (or, without one, after the last "/"); null when that part is empty.
HGByte* HGFileBaseName(const HGByte* path);
// The part after the last "." of the last component; null when there is none or it is empty.
HGByte* HGFileExtension(const HGByte* path);
// Keeps numbered backups: path.000 .. path.<count>, the oldest dropped; the file itself becomes .000.
// count 1 to 20.
int HGFileRotateBackups(const HGByte* path, int count);
