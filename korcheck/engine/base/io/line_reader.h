// Buffered reader of a text file: one buffer of 32768 bytes, never the whole file.
//
// Chunk mode (the default): fill the buffer from the file offset, cut it after its last line end so that it
// holds whole lines, process it, fill again from where the cut left the file:
//
//     while (!HGBfAtEnd(in)) {
//       if (!HGBfFill(in) || !HGBfTrimToLine(in)) return 0;
//       if (HGBfGetValid(in) == 0) { HGBfSeek(in, 1, 1); continue; }  // a zero byte: step over it
//       ... the lines in HGBfGetBuffer(in) ...
//     }
//
// A line longer than the buffer comes in pieces of at most 32767 bytes, each ending on a character boundary.
// Line mode (HGBfSetMode 2): HGBfNextLine and HGBfPrevLine hand out one line at a time from the line position.
//
// Operations return 0, -1 or null for a null reader, a missing descriptor or a failed system call; nothing is
// printed.
#pragma once

#include <cstdint>

#include "base/support/types.h"

inline constexpr int kBfBufferSize = 32768;
// At most this many bytes are read into the buffer, so it always ends in a zero byte.
inline constexpr int kBfReadSize = kBfBufferSize - 1;

inline constexpr int kBfChunkMode = 1;
inline constexpr int kBfLineMode = 2;

struct HGBfReader {
  HGByte* name;     // copy of the path; null for a reader made on a descriptor
  int descriptor;   // -1 for none
  long fileSize;    // taken when the descriptor was attached
  long fileOffset;  // after a fill and a cut: just behind the buffer's last byte
  HGByte* buffer;   // kBfBufferSize bytes
  int valid;        // bytes of the buffer that hold file data
  int mode;         // kBfChunkMode or kBfLineMode
  long linePos;     // line mode: file offset of the next line to return
  int lastLength;   // line mode: bytes of the line last returned, with its break
};

// A reader on a new read-only descriptor for `path`; null on failure. Close it with HGBfClose.
HGBfReader* HGBfOpen(const HGByte* path);
// A reader on an open descriptor, starting at its present position (which is left unmoved). HGBfFree
// releases it without closing the descriptor.
HGBfReader* HGBfAttach(int descriptor);
// An empty reader: no descriptor, chunk mode.
HGBfReader* HGBfNew();
// Closes the descriptor (if any), frees the reader and nulls the pointer.
int HGBfClose(HGBfReader** reader);
// Frees name, buffer and reader and nulls the pointer; the descriptor stays open.
int HGBfFree(HGBfReader** reader);

// Reads up to kBfReadSize bytes from the file offset into the cleared buffer. 0 on a read error (the buffer
// is then empty) or when the file has grown past the size taken at open.
int HGBfFill(HGBfReader* reader);
// Cuts the buffer after its last line end (CR, LF or CR LF; up to its first zero byte when it holds none)
// and moves the file offset back to the start of the cut tail. While more of the file follows, a piece never
// ends inside a two-byte character, and a CR at its very end waits for the next fill with its LF.
int HGBfTrimToLine(HGBfReader* reader);
// 1 at the end of the file (line mode: of the line position; chunk mode: of the file offset), also for a
// null reader or an empty file.
int HGBfAtEnd(const HGBfReader* reader);
// Moves the descriptor (whence 0 start, 1 current, 2 end) and returns the new file offset, which the reader
// keeps; -1 without a descriptor or for another whence.
long HGBfSeek(HGBfReader* reader, long offset, int whence);

// A new copy of the line at the line position, with its break, in *line (the previous string freed first).
// 0 at the end or on failure. HGBfNextLine then moves the line position past the line; HGBfPrevLine first
// moves it back by the length of the line last returned.
int HGBfGetLine(HGBfReader* reader, HGByte** line);
int HGBfNextLine(HGBfReader* reader, HGByte** line);
int HGBfPrevLine(HGBfReader* reader, HGByte** line);

// Accessors.
HGByte* HGBfGetBuffer(const HGBfReader* reader);
int HGBfGetValid(const HGBfReader* reader);
// Only values of 0 or more are stored.
int HGBfSetValid(HGBfReader* reader, int valid);
// The file size and offset; 0 without a descriptor (and the stored value reset to 0).
long HGBfGetFileSize(HGBfReader* reader);
long HGBfGetFileOffset(HGBfReader* reader);
int HGBfGetDescriptor(const HGBfReader* reader);
// The mode; a stored value other than kBfLineMode reads as kBfChunkMode.
int HGBfGetMode(const HGBfReader* reader);
int HGBfSetMode(HGBfReader* reader, int mode);
long HGBfGetLinePos(const HGBfReader* reader);
int HGBfSetLinePos(HGBfReader* reader, long position);
int HGBfGetLastLength(const HGBfReader* reader);
int HGBfSetLastLength(HGBfReader* reader, int length);
// Stores a copy of `name` / frees the name.
int HGBfSetName(HGBfReader* reader, const HGByte* name);
int HGBfClearName(HGBfReader* reader);
// Zeroes the buffer's data bytes; valid 0.
int HGBfClearBuffer(HGBfReader* reader);
// A new copy of the buffer's data (the caller frees it), null when it is empty.
HGByte* HGBfCopyBuffer(const HGBfReader* reader);
