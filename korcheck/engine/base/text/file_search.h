// Searches in a text file read chunk by chunk through the buffered reader, never whole. Results are file
// offsets.
//
// A start below 0 counts as 0. A limit of 1 or more restricts the search to the limit bytes from start (an
// occurrence must begin no later than start + limit - pattern length); a limit below 1 means none. A limit
// smaller than the pattern (for a pair: than both patterns together) is refused. Every failure gives -1 or 0;
// nothing is printed.
#pragma once

#include "base/support/types.h"
#include "base/text/char_class.h"

// The file offset of the first occurrence of `pattern` at or after `start`, or -1. The pattern must fit the
// reader's buffer (at most 32766 bytes). The File form opens the file read-only and closes it again; the Fd
// form leaves the descriptor's position moved.
long HGFiltFileFind(const HGByte* path, const HGByte* pattern, long start, long limit);
long HGFiltFdFind(int descriptor, const HGByte* pattern, long start, long limit);

// The first `open` at or after `start` and the first `close` after it: *begin is the offset of `open`,
// *length the bytes between the two. 1 when both are found (within the limit).
int HGFiltFileFindPair(const HGByte* path, const HGByte* open, const HGByte* close, long start, long limit, long* begin,
                       long* length);
int HGFiltFdFindPair(int descriptor, const HGByte* open, const HGByte* close, long start, long limit, long* begin,
                     long* length);

// The file offset of the first run of one repeated character of class `cls` whose byte length meets `count`:
// any length for a count below 1, at most count (compare -1), at least count (compare 1), exactly count
// (any other compare). -1 when there is none.
long HGFiltFdFindCharRun(int descriptor, int cls, int count, int compare, long start, long limit, HGCodeSet codeSet);
