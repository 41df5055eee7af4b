/*
 * Reads a text file through one fixed buffer, either as chunks of whole lines or line by line. A
 * fill loads bytes from the file offset, and the trim cuts the unfinished tail and moves the
 * offset back, so that the tail is read again next time. After both, the file offset minus the
 * valid count is where the buffer starts in the file. The line functions depend on that to decide
 * whether the wanted line is already loaded, and they run fill and trim themselves when it is not.
 */
#include "base/io/line_reader.h"

#include <fcntl.h>

#include "base/io/files.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "base/text/class_string.h"

namespace {

// Sets just the buffer, descriptor and mode; the name, sizes and positions rely on the block from
// HGMemAllocArray being zeroed.
HGBfReader* MakeReader(int descriptor) {
  auto* reader = HGMemAllocArray<HGBfReader>();
  if (reader == nullptr) return nullptr;
  reader->buffer = HGMemAllocArray<HGByte>(kBfBufferSize);
  if (reader->buffer == nullptr) {
    HGMemFree(reader);
    return nullptr;
  }
  reader->descriptor = descriptor;
  reader->mode = kBfChunkMode;
  return reader;
}

// Length of `data` (n bytes) without a lead byte that the end of the data parts from its trail.
int CharBoundary(const HGByte* data, int n) {
  int pos = 0;
  while (pos < n) {
    int length = 0;
    HGHccNextCode(data + pos, &length, HGCD_KS);
    // Guarantees progress, or a zero length would loop forever.
    if (length < 1) length = 1;
    // The walker takes a lone last byte as a character; a lead byte there has lost its trail.
    if (pos + length == n && length == 1 && data[pos] >= 0x80) return pos;
    pos += length;
  }
  return n;
}

}  // namespace

HGBfReader* HGBfOpen(const HGByte* path) {
  if (path == nullptr) return nullptr;
  const int fd = HGFileOpen(path, O_RDONLY);
  if (fd < 0) return nullptr;
  HGBfReader* reader = MakeReader(fd);
  if (reader == nullptr) {
    HGFileClose(fd);
    return nullptr;
  }
  reader->name = HGStrDup(path);
  reader->fileSize = HGFileSize(fd);
  // A descriptor that cannot be measured counts as an empty file, so HGBfAtEnd is true at once.
  if (reader->fileSize < 0) reader->fileSize = 0;
  return reader;
}

HGBfReader* HGBfAttach(int descriptor) {
  if (descriptor < 0) return nullptr;
  HGBfReader* reader = MakeReader(descriptor);
  if (reader == nullptr) return nullptr;
  reader->fileSize = HGFileSize(descriptor);
  if (reader->fileSize < 0) reader->fileSize = 0;
  const long position = HGFileSeek(descriptor, 0, SEEK_CUR);
  reader->fileOffset = position > 0 ? position : 0;
  return reader;
}

// With no descriptor, fill, seek and line reads fail, but the buffer exists and can be reached
// through HGBfGetBuffer and HGBfSetValid.
HGBfReader* HGBfNew() {
  return MakeReader(-1);
}

int HGBfClose(HGBfReader** reader) {
  if (reader == nullptr) return 0;
  // Has to happen before HGBfFree, which releases the struct holding the descriptor number.
  if (*reader != nullptr && (*reader)->descriptor >= 0) HGFileClose((*reader)->descriptor);
  return HGBfFree(reader);
}

int HGBfFree(HGBfReader** reader) {
  if (reader == nullptr) return 0;
  if (*reader == nullptr) return 1;
  HGMemFree((*reader)->name);
  HGMemFree((*reader)->buffer);
  HGMemFree(*reader);
  *reader = nullptr;
  return 1;
}

int HGBfFill(HGBfReader* reader) {
  if (reader == nullptr || reader->descriptor < 0 || reader->buffer == nullptr) return 0;
  HGMemSet(reader->buffer, 0, kBfReadSize);
  reader->valid = 0;
  // Seeks on each fill, so the read starts at fileOffset even if the descriptor was moved in
  // between.
  if (HGFileSeek(reader->descriptor, reader->fileOffset, SEEK_SET) < 0) return 0;
  const long count = HGFileRead(reader->descriptor, reader->buffer, kBfReadSize);
  if (count < 0) return 0;
  reader->buffer[count] = 0;
  reader->valid = static_cast<int>(count);
  // With a recorded size of 100, an offset of 90 and 20 bytes read, 110 exceeds the size and the
  // fill fails. fileOffset is not advanced, though valid already counts the bytes read.
  if (reader->fileOffset + count > reader->fileSize) return 0;
  reader->fileOffset = HGFileSeek(reader->descriptor, 0, SEEK_CUR);
  return reader->fileOffset >= 0;
}

// Call it right after HGBfFill: the seek back is relative and assumes that the descriptor stands
// just behind the buffer's last valid byte.
int HGBfTrimToLine(HGBfReader* reader) {
  if (reader == nullptr || reader->buffer == nullptr) return 0;
  if (reader->valid < 1) return 1;
  HGByte* data = reader->buffer;
  int cut = HGStrCompleteLinesLength(data);
  const bool moreFollows = reader->fileOffset < reader->fileSize;
  if (moreFollows && cut == reader->valid) {
    if (data[cut - 1] == '\r') {
      // Its LF may be the first byte of the next fill: keep the pair together.
      data[cut - 1] = 0;
      // Measures again with the CR hidden. "ab\r\ncd\r" gives 4, so "cd\r" is left for the next
      // fill. "abcd\r" has no earlier line end and gives 4, which equals cut - 1, so the text goes
      // out now and the CR waits.
      const int before = HGStrCompleteLinesLength(data);
      data[cut - 1] = '\r';
      cut = before < cut - 1 && before > 0 ? before : CharBoundary(data, cut - 1);
    } else if (data[cut - 1] != '\n') {
      // No line end in the whole buffer: the piece is cut inside the line, between two characters.
      cut = CharBoundary(data, cut);
    }
  }
  if (cut < reader->valid) {
    // With 32767 valid bytes and the last line end closing at 32700, the offset goes back by 67.
    const long back = reader->valid - cut;
    const long position = HGFileSeek(reader->descriptor, -back, SEEK_CUR);
    if (position < 0) return 0;
    reader->fileOffset = position;
  }
  data[cut] = 0;
  reader->valid = cut;
  return 1;
}

int HGBfAtEnd(const HGBfReader* reader) {
  if (reader == nullptr || reader->fileSize < 1) return 1;
  if (reader->mode == kBfLineMode) return reader->linePos >= reader->fileSize;
  return reader->fileOffset >= reader->fileSize;
}

long HGBfSeek(HGBfReader* reader, long offset, int whence) {
  if (reader == nullptr || reader->descriptor < 0 || whence < 0 || whence >= 3) return -1;
  // Callers' whence numbers are translated, not passed on, so they need not match the system's
  // constants.
  const int how = whence == 0 ? SEEK_SET : (whence == 1 ? SEEK_CUR : SEEK_END);
  const long position = HGFileSeek(reader->descriptor, offset, how);
  if (position < 0) return -1;
  // The buffer and valid are left alone, so the offset no longer marks the buffer's end until the
  // next fill.
  reader->fileOffset = position;
  return position;
}

int HGBfGetLine(HGBfReader* reader, HGByte** line) {
  if (reader == nullptr || line == nullptr) return 0;
  HGMemFree(*line);
  *line = nullptr;
  if (reader->descriptor < 0 || HGBfAtEnd(reader)) return 0;
  const long bufferStart = reader->fileOffset - reader->valid;
  // An offset of 500 with 200 valid bytes covers 300 to 499: line position 350 is served from the
  // buffer at index 50, while 500 causes a refill.
  if (reader->valid < 1 || reader->linePos < bufferStart || reader->linePos >= reader->fileOffset) {
    reader->fileOffset = reader->linePos;
    if (!HGBfFill(reader) || !HGBfTrimToLine(reader) || reader->valid < 1) return 0;
  }
  // Computed afresh, since a refill and its trim change both the offset and valid.
  const long start = reader->fileOffset - reader->valid;
  const int at = static_cast<int>(reader->linePos - start);
  int lineLength = 0;
  int breakClass = 0;
  int breakLength = 0;
  if (!HGFiltLineEnd(reader->buffer + at, &lineLength, &breakClass, &breakLength)) return 0;
  int copyLength = lineLength;
  int stepLength = lineLength;
  if (breakClass != HCCT_NUL) {
    copyLength += breakLength;
    stepLength += breakLength;
  } else {
    // No break before the zero byte: the rest of the buffer is the line, either the file's last
    // one or a piece of a very long one.
    copyLength = reader->valid - at;
    stepLength = copyLength;
    // Only the last line of the file steps one byte further, past its end.
    if (start + at + copyLength >= reader->fileSize) ++stepLength;
  }
  *line = HGStrDupN(reader->buffer + at, copyLength);
  if (*line == nullptr) return 0;
  reader->lastLength = stepLength;
  return 1;
}

// On failure the line position stays put, so the same line can be asked for again.
int HGBfNextLine(HGBfReader* reader, HGByte** line) {
  if (!HGBfGetLine(reader, line)) return 0;
  reader->linePos += reader->lastLength;
  return 1;
}

int HGBfPrevLine(HGBfReader* reader, HGByte** line) {
  if (reader == nullptr) return 0;
  // Straight after HGBfNextLine this leads back to the start of the line just returned, so that
  // line is handed out again.
  reader->linePos -= reader->lastLength;
  if (reader->linePos < 0) reader->linePos = 0;
  return HGBfGetLine(reader, line);
}

HGByte* HGBfGetBuffer(const HGBfReader* reader) {
  return reader != nullptr ? reader->buffer : nullptr;
}
int HGBfGetValid(const HGBfReader* reader) {
  return reader != nullptr ? reader->valid : 0;
}

int HGBfSetValid(HGBfReader* reader, int valid) {
  if (reader == nullptr || valid < 0) return 0;
  // The cap leaves room for the zero byte behind the data.
  reader->valid = valid > kBfReadSize ? kBfReadSize : valid;
  return 1;
}

long HGBfGetFileSize(HGBfReader* reader) {
  if (reader == nullptr) return 0;
  if (reader->descriptor < 0) reader->fileSize = 0;
  return reader->fileSize;
}

long HGBfGetFileOffset(HGBfReader* reader) {
  if (reader == nullptr) return 0;
  if (reader->descriptor < 0) reader->fileOffset = 0;
  return reader->fileOffset;
}

int HGBfGetDescriptor(const HGBfReader* reader) {
  return reader != nullptr ? reader->descriptor : -1;
}

int HGBfGetMode(const HGBfReader* reader) {
  return reader != nullptr && reader->mode == kBfLineMode ? kBfLineMode : kBfChunkMode;
}

int HGBfSetMode(HGBfReader* reader, int mode) {
  if (reader == nullptr) return 0;
  // Stored unchecked; HGBfGetMode and HGBfAtEnd treat whatever is not kBfLineMode as chunk mode.
  reader->mode = mode;
  return 1;
}

long HGBfGetLinePos(const HGBfReader* reader) {
  return reader != nullptr ? reader->linePos : 0;
}

int HGBfSetLinePos(HGBfReader* reader, long position) {
  if (reader == nullptr) return 0;
  // Nothing is read here; the next HGBfGetLine refills if the position lies outside the buffer. A
  // position inside a line yields the rest of that line.
  reader->linePos = position < 0 ? 0 : position;
  return 1;
}

int HGBfGetLastLength(const HGBfReader* reader) {
  return reader != nullptr ? reader->lastLength : 0;
}

int HGBfSetLastLength(HGBfReader* reader, int length) {
  if (reader == nullptr) return 0;
  reader->lastLength = length;
  return 1;
}

int HGBfSetName(HGBfReader* reader, const HGByte* name) {
  if (reader == nullptr) return 0;
  // Copied before the old name is freed, so name may be the reader's own string.
  HGByte* copy = HGStrDup(name);
  HGMemFree(reader->name);
  reader->name = copy;
  // A null copy counts as failure just when there was text to copy.
  return name == nullptr || name[0] == 0 || copy != nullptr;
}

int HGBfClearName(HGBfReader* reader) {
  if (reader == nullptr) return 0;
  HGMemFree(reader->name);
  reader->name = nullptr;
  return 1;
}

int HGBfClearBuffer(HGBfReader* reader) {
  if (reader == nullptr || reader->buffer == nullptr) return 0;
  HGMemSet(reader->buffer, 0, kBfReadSize);
  // Forces the next HGBfGetLine to refill; the file offset does not move.
  reader->valid = 0;
  return 1;
}

HGByte* HGBfCopyBuffer(const HGBfReader* reader) {
  if (reader == nullptr || reader->valid < 1) return nullptr;
  return HGStrDupN(reader->buffer, reader->valid);
}
