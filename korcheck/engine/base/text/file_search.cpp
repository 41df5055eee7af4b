/*
 * Finds byte patterns and character runs in an open file by reading it in chunks and turning a hit
 * in the buffer into a file offset, the chunk's start plus the index. The pair search is two plain
 * searches, the second starting behind the opening pattern with what is left of the limit. The
 * path forms open a descriptor, hand it to the descriptor forms and close it whether or not
 * something was found. Each single search attaches its own reader and seeks to an absolute start,
 * so searches can follow one another on one descriptor.
 */
#include "base/text/file_search.h"

#include <fcntl.h>

#include "base/io/files.h"
#include "base/io/line_reader.h"
#include "base/support/memory.h"
#include "base/text/class_string.h"

namespace {

long PatternLength(const HGByte* pattern) {
  long n = 0;
  while (pattern[n] != 0) ++n;
  return n;
}

// The first index of `pattern` (n bytes) in data[0, size), or -1.
long FindIn(const HGByte* data, long size, const HGByte* pattern, long n) {
  for (long i = 0; i + n <= size; ++i) {
    if (data[i] == pattern[0] && HGMemCompare(data + i, pattern, static_cast<std::size_t>(n)) == 0) return i;
  }
  return -1;
}

// A reader on the descriptor that is freed, but not closed, at the end of the scope.
struct Reader {
  HGBfReader* in;
  explicit Reader(int descriptor) : in(HGBfAttach(descriptor)) {}
  ~Reader() { HGBfFree(&in); }
};

}  // namespace

long HGFiltFdFind(int descriptor, const HGByte* pattern, long start, long limit) {
  if (descriptor < 0 || pattern == nullptr || pattern[0] == 0) return -1;
  const long n = PatternLength(pattern);
  // The pattern is compared inside one chunk only, so it has to fit into the buffer.
  if (n >= kBfReadSize) return -1;
  if (start < 0) start = 0;
  if (limit >= 1 && limit < n) return -1;
  // The last offset at which the pattern still ends inside the limit: start 100, limit 10 and n 3
  // give 107, covering 107 to 109.
  const long lastStart = limit >= 1 ? start + limit - n : -1;
  Reader reader(descriptor);
  HGBfReader* in = reader.in;
  if (in == nullptr || HGBfSeek(in, start, 0) < 0) return -1;
  while (!HGBfAtEnd(in)) {
    const long chunkStart = HGBfGetFileOffset(in);
    if (limit >= 1 && chunkStart > lastStart) return -1;
    if (!HGBfFill(in)) return -1;
    const long valid = HGBfGetValid(in);
    const long at = FindIn(HGBfGetBuffer(in), valid, pattern, n);
    if (at >= 0) {
      const long offset = chunkStart + at;
      return (limit >= 1 && offset > lastStart) ? -1 : offset;
    }
    // An occurrence may straddle the chunk's end: the next chunk overlaps this one by n - 1 bytes.
    if (valid < n || HGBfAtEnd(in)) return -1;
    // With 100 valid bytes and n 3 the next chunk starts at byte 98 of this one; a match at 97
    // would have been found already. As valid is at least n here, the seek moves on by at least
    // one byte.
    if (HGBfSeek(in, chunkStart + valid - (n - 1), 0) < 0) return -1;
  }
  return -1;
}

long HGFiltFileFind(const HGByte* path, const HGByte* pattern, long start, long limit) {
  if (path == nullptr) return -1;
  const int descriptor = HGFileOpen(path, O_RDONLY);
  if (descriptor < 0) return -1;
  const long offset = HGFiltFdFind(descriptor, pattern, start, limit);
  HGFileClose(descriptor);
  return offset;
}

int HGFiltFdFindPair(int descriptor, const HGByte* open, const HGByte* close, long start, long limit, long* begin,
                     long* length) {
  if (begin == nullptr || length == nullptr) return 0;
  *begin = -1;
  *length = 0;
  if (descriptor < 0 || open == nullptr || close == nullptr || open[0] == 0 || close[0] == 0) return 0;
  if (start < 0) start = 0;
  const long openLength = PatternLength(open);
  const long closeLength = PatternLength(close);
  if (limit >= 1 && limit < openLength + closeLength) return 0;
  const long at = HGFiltFdFind(descriptor, open, start, limit);
  if (at < 0) return 0;
  const long from = at + openLength;
  long rest = 0;
  if (limit >= 1) {
    // For start 0, limit 20 and a 3-byte open at 5, from is 8 and 12 bytes remain.
    rest = start + limit - from;
    // What is left of the limit must still hold the closing pattern; a rest of 0 would mean no limit.
    if (rest < closeLength) return 0;
  }
  const long end = HGFiltFdFind(descriptor, close, from, rest);
  // Also catches the -1 of a failed search; the outputs then keep -1 and 0.
  if (end < from) return 0;
  *begin = at;
  *length = end - from;
  return 1;
}

int HGFiltFileFindPair(const HGByte* path, const HGByte* open, const HGByte* close, long start, long limit, long* begin,
                       long* length) {
  if (path == nullptr || begin == nullptr || length == nullptr) return 0;
  *begin = -1;
  *length = 0;
  const int descriptor = HGFileOpen(path, O_RDONLY);
  if (descriptor < 0) return 0;
  const int found = HGFiltFdFindPair(descriptor, open, close, start, limit, begin, length);
  HGFileClose(descriptor);
  return found && *begin >= 0 && *length >= 0;
}

long HGFiltFdFindCharRun(int descriptor, int cls, int count, int compare, long start, long limit, HGCodeSet codeSet) {
  if (descriptor < 0) return -1;
  if (start < 0) start = 0;
  const auto meets = [&](int run) {
    if (count < 1) return true;
    if (compare == -1) return run <= count;
    if (compare == 1) return run >= count;
    return run == count;
  };
  Reader reader(descriptor);
  HGBfReader* in = reader.in;
  if (in == nullptr || HGBfSeek(in, start, 0) < 0) return -1;
  while (!HGBfAtEnd(in)) {
    const long chunkStart = HGBfGetFileOffset(in);
    if (limit >= 1 && chunkStart > start + limit) return -1;
    if (!HGBfFill(in) || !HGBfTrimToLine(in)) return -1;
    if (HGBfGetValid(in) == 0) {
      if (HGBfSeek(in, 1, 1) < 0) return -1;
      continue;
    }
    const HGByte* data = HGBfGetBuffer(in);
    // Every run of the class in the chunk is a candidate, in order.
    int pos = 0;
    // Relies on a zero byte behind the chunk's data, and so also stops at a zero byte that the
    // file itself holds.
    while (data[pos] != 0) {
      const int at = HGFiltClassOffset(data + pos, cls, codeSet);
      if (at < 0) break;
      pos += at;
      int run = 0;
      int runClass = 0;
      HGHccSameCodeRun(data + pos, &run, &runClass, codeSet);
      // A run of 0 would leave pos in place and repeat this step forever.
      if (run < 1) break;
      if (runClass == cls && meets(run)) {
        const long offset = chunkStart + pos;
        return (limit >= 1 && offset > start + limit) ? -1 : offset;
      }
      // Skips the rejected run whole, or its tail would pass for a shorter run: with exactly 3
      // bytes wanted, a run of 5 dashes would match at its third.
      pos += run;
    }
  }
  return -1;
}
