/*
 * Cuts the surroundings of a position out of a text, either as a window that follows word limits
 * or as a padded line of fixed width. The string windows check the request, clamp the before count
 * to the offset and share CutWindow, which copies the bytes and then trims the copy at both ends.
 * The file forms read just the needed bytes and pass them to the string form. The two line
 * trimmers work in place on a window already cut and shift the caller's offset along with the
 * text. Counts passed by pointer are updated as the window shrinks, so they describe the result
 * and not the request.
 */
#include "base/text/text_window.h"

#include <fcntl.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "base/io/files.h"
#include "base/support/memory.h"
#include "base/text/char_class.h"
#include "base/text/class_string.h"

namespace {

int32_t Length(const HGByte* s) {
  int32_t n = 0;
  while (s[n] != 0) ++n;
  return n;
}

// Copies n bytes and leaves the last of the n + 1 as allocated; the callers rely on it being the
// closing zero.
HGByte* Copy(const HGByte* s, int32_t n) {
  auto* copy = HGMemAllocArray<HGByte>(static_cast<std::size_t>(n) + 1);
  if (copy != nullptr && n > 0) HGMemCopy(copy, s, static_cast<std::size_t>(n));
  return copy;
}

// The null tests stand before the reads of *before and *after, which the short-circuit then
// protects. The offset is not bounded from above here, so callers compare it with the text's
// length.
bool BadRequest(const HGByte* text, int32_t offset, int32_t span, const int32_t* before, const int32_t* after) {
  return text == nullptr || before == nullptr || after == nullptr || offset < 0 || span < 1 || *before < 0 ||
         *after < 0 || !hgwindow::Fits(*before, span, *after);
}

// The smallest character boundary of `text` at or after `pos`.
int32_t BoundaryAtOrAfter(const HGByte* text, int32_t pos) {
  // With two-byte characters at 0 and 2, pos 3 finds 2 below and returns 4, the end of the
  // character that pos falls into.
  const int32_t below = hgwindow::BoundaryAtOrBefore(text, pos);
  if (below == pos) return pos;
  int length = 0;
  HGHccNextCode(text + below, &length, HGCD_KS);
  return below + (length > 0 ? length : 1);
}

// Byte lengths of the units of `text` (n bytes): characters in mode 1, otherwise a word with the separator
// run behind it.
int32_t UnitAt(const HGByte* text, int32_t n, int32_t pos, int mode) {
  // A result below 1 tells the loops in ContextLine to stop.
  if (pos >= n) return 0;
  if (mode == 1) {
    int length = 0;
    HGHccNextCode(text + pos, &length, HGCD_KS);
    return length;
  }
  int word = 0;
  int sepClass = 0;
  int sep = 0;
  HGFiltSplitWord(text + pos, &word, &sepClass, &sep);
  // HGFiltSplitWord reads on to the text's closing zero, not to n, so the sum is capped at the n -
  // pos bytes left. At the text's end there is no separator to count.
  return std::min(n - pos, word + (sepClass == HCCT_NUL ? 0 : sep));
}

}  // namespace

namespace hgwindow {

bool Fits(int64_t before, int64_t span, int64_t after) {
  // The counts may add up to 32757 at most, for example 1000 + 20 + 31737, so later 32-bit sums of
  // the three cannot overflow.
  return before + span + after + 10 <= 32767;
}

// Walks from the start because in EUC-KR a lead and a trail byte share the same value range and
// cannot be told apart on their own. With boundaries at 0, 1, 3 and 5, pos 4 gives 3.
int32_t BoundaryAtOrBefore(const HGByte* text, int32_t pos) {
  int32_t at = 0;
  while (at < pos && text[at] != 0) {
    int length = 0;
    HGHccNextCode(text + at, &length, HGCD_KS);
    if (length < 1) length = 1;
    if (at + length > pos) break;
    at += length;
  }
  return at;
}

bool DropToFirstWord(HGByte* text, int32_t* before) {
  int offset = 0;
  int length = 0;
  int cls = 0;
  // A space at or behind *before belongs to the span or what follows it, so it must not be
  // dropped.
  if (!HGFiltFindSpace(text, &offset, &length, &cls, 0, HGCD_KS) || offset >= *before) return false;
  int32_t end = offset;
  while (text[end] != 0) {
    int n = 0;
    if (!HGHccIsSpace(HGHccNextClass(text + end, &n, HGCD_KS)) || n < 1) break;
    end += n;
  }
  const int32_t total = Length(text);
  // The ranges overlap, hence memmove; the extra byte carries the closing zero. "ab cd ef" with
  // *before 6 becomes "cd ef" with *before 3, so the span "ef" still starts at *before.
  std::memmove(text, text + end, static_cast<std::size_t>(total - end) + 1);
  *before = std::max(0, *before - end);
  return true;
}

int32_t CutAtLastSpace(HGByte* text, int32_t from, int32_t rest) {
  const int32_t total = Length(text);
  if (from > total) from = total;
  int offset = 0;
  int length = 0;
  int cls = 0;
  // For "cat sat on" with from 3 the last space lies 4 bytes on; the text becomes "cat sat" and 4
  // is returned.
  if (HGFiltFindSpace(text + from, &offset, &length, &cls, 1, HGCD_KS)) {
    text[from + offset] = 0;
    return offset;
  }
  // The boundary may fall before from when from lies inside a character, which is why the result
  // is held at 0 or more.
  const int32_t end = BoundaryAtOrBefore(text, std::min<int64_t>(int64_t{from} + rest, total));
  text[end] = 0;
  return std::max(0, end - from);
}

}  // namespace hgwindow

namespace {

// The steps shared by the string windows. From `start` the window holds *before bytes, then `kept` bytes that
// stay whole (the span; none for the single-count form), then *tail bytes whose end may move back to a
// space.
HGByte* CutWindow(const HGByte* text, int32_t start, bool moved, int32_t* before, int32_t kept, int32_t* tail) {
  const int32_t total = Length(text);
  // A start exactly at the end is accepted and yields an empty copy.
  if (start > total) return nullptr;
  int32_t from = start;
  // moved means that the before count was cut down to the offset. The window then begins at byte
  // 0, so it needs no shift to a boundary and keeps its first word.
  if (!moved) {
    // A start inside a two-byte character moves on to the next character.
    from = BoundaryAtOrAfter(text, start);
    *before = std::max(0, *before - (from - start));
  }
  const int32_t rest = total - from;
  const int64_t window = int64_t{*before} + kept + *tail;
  // The text ends before the window does, so the tail shrinks to what is there and the end is not
  // moved back to a space.
  if (rest < window) {
    *tail = static_cast<int32_t>(std::max<int64_t>(0, int64_t{rest} - *before - kept));
    HGByte* part = Copy(text + from, rest);
    if (part != nullptr && !moved) hgwindow::DropToFirstWord(part, before);
    return part;
  }
  // Measured on the text itself: a copy cut inside a character would look whole at its end.
  HGByte* part = Copy(text + from, hgwindow::BoundaryAtOrBefore(text + from, static_cast<int32_t>(window)));
  if (part == nullptr) return nullptr;
  // Must come before the cut at the end, which counts from the reduced *before: with 10 before and
  // 4 kept, dropping 3 bytes moves the protected end from 14 to 11.
  if (!moved) hgwindow::DropToFirstWord(part, before);
  *tail = hgwindow::CutAtLastSpace(part, *before + kept, *tail);
  return part;
}

}  // namespace

HGByte* HGFiltTextWindow(const HGByte* text, int32_t offset, int32_t span, int32_t* before, int32_t* after) {
  if (BadRequest(text, offset, span, before, after)) return nullptr;
  // Offset 4 with 10 bytes wanted before it leaves *before at 4 and starts the window at 0.
  const bool moved = *before > offset;
  if (moved) *before = offset;
  return CutWindow(text, offset - *before, moved, before, span, after);
}

HGByte* HGFiltTextWindowLen(const HGByte* text, int32_t offset, int32_t* before, int32_t* length) {
  if (text == nullptr || before == nullptr || length == nullptr || offset < 0 || *before < 0 || *length < 1 ||
      !hgwindow::Fits(*before, *length, 0)) {
    return nullptr;
  }
  const bool moved = *before > offset;
  if (moved) *before = offset;
  int32_t tail = *length;
  // With nothing kept whole, the end may move back to any space behind the offset.
  HGByte* window = CutWindow(text, offset - *before, moved, before, 0, &tail);
  if (window == nullptr) return nullptr;
  // Nothing is left behind the offset, so the window is given up. *length is written on success
  // only, while *before may have changed by now.
  if (tail < 1) {
    HGMemFree(window);
    return nullptr;
  }
  *length = tail;
  return window;
}

HGByte* HGFiltFdWindow(int descriptor, int32_t offset, int32_t span, int32_t* before, int32_t* after) {
  if (descriptor < 0) return nullptr;
  // Stands in for the text, which is not read yet, so that the numbers are checked before the file
  // is touched.
  const HGByte probe[] = {' ', 0};
  if (BadRequest(probe, offset, span, before, after)) return nullptr;
  if (*before > offset) *before = offset;
  long count = 0;
  HGByte* bytes = HGFileReadAt(descriptor, offset - *before, int64_t{*before} + span + *after, &count);
  if (bytes == nullptr) return nullptr;
  // A short read lowers *after to the bytes found behind the span: with 10 before, a span of 5 and
  // 30 bytes read, 15 remain.
  if (count < int64_t{*before} + span + *after) {
    *after = std::max<int32_t>(0, static_cast<int32_t>(count) - *before - span);
  }
  // A zero byte in the file ends the text there.
  HGByte* window = HGFiltTextWindow(bytes, *before, span, before, after);
  HGMemFree(bytes);
  return window;
}

HGByte* HGFiltFileWindow(const HGByte* path, int32_t offset, int32_t span, int32_t* before, int32_t* after) {
  if (path == nullptr) return nullptr;
  const int descriptor = HGFileOpen(path, O_RDONLY);
  if (descriptor < 0) return nullptr;
  HGByte* window = HGFiltFdWindow(descriptor, offset, span, before, after);
  HGFileClose(descriptor);
  return window;
}

// Drops just the first line, even if more line ends precede the span. In "ab\ncd XY ef\ngh" with
// offset 6 and span 2, three bytes go, the offset becomes 3 and the cut at the last line end
// leaves "cd XY ef".
int HGFiltWindowWholeLines(HGByte* text, int32_t* offset, int32_t span) {
  if (text == nullptr || offset == nullptr || *offset < 0 || span < 1) return 0;
  int32_t total = Length(text);
  if (total < int64_t{*offset} + span) return 0;
  int at = 0;
  int length = 0;
  if (HGHccFirstLineEnd(text, 0, &at, &length, HGCD_KS) && at + length <= *offset) {
    const int32_t drop = at + length;
    std::memmove(text, text + drop, static_cast<std::size_t>(total - drop) + 1);
    total -= drop;
    *offset -= drop;
  }
  // Searched in the shifted text, so the offset has to be updated first. A line end inside the
  // span is left alone.
  if (HGHccLastLineEnd(text, 0, &at, &length, HGCD_KS) && at >= *offset + span) text[at] = 0;
  return 1;
}

int HGFiltWindowSpanLine(HGByte* text, int32_t* offset, int32_t span) {
  if (text == nullptr || offset == nullptr || *offset < 0 || span < 1) return 0;
  int32_t total = Length(text);
  if (total < int64_t{*offset} + span) return 0;
  int at = 0;
  int length = 0;
  // Takes the last line end before the span, not the first. An offset of 0 skips the call, since 0
  // is the value HGFiltWindowWholeLines passes to search the whole text.
  if (*offset > 0 && HGHccLastLineEnd(text, *offset, &at, &length, HGCD_KS) && at + length <= *offset) {
    const int32_t drop = at + length;
    std::memmove(text, text + drop, static_cast<std::size_t>(total - drop) + 1);
    total -= drop;
    *offset -= drop;
    if (total == 0) return 1;
    if (total < *offset + span) return 0;
  }
  // The search starts behind the span, so a span that crosses line ends keeps all its lines.
  if (HGHccFirstLineEnd(text + *offset + span, 0, &at, &length, HGCD_KS)) text[*offset + span + at] = 0;
  return 1;
}

namespace {

HGByte* ContextLine(const HGByte* text, int32_t offset, int32_t span, const int32_t* before, const int32_t* after,
                    int mode) {
  const int32_t total = Length(text);
  // The offset has no upper bound yet, so this sum is made in 64 bits; once it passes, offset +
  // span fits 32 bits.
  if (total < int64_t{offset} + span) return nullptr;
  std::basic_string<HGByte> line;
  line.reserve(static_cast<std::size_t>(*before) + span + *after);
  if (*before > offset) {
    line.append(static_cast<std::size_t>(*before - offset), ' ');
    line.append(text, static_cast<std::size_t>(offset));
  } else {
    // The first unit boundary at or after offset - before, not past the offset.
    const int32_t from = offset - *before;
    // A unit cut by the left edge is replaced by spaces, which keeps the span at column *before.
    // In "the cat sat" with offset 8, *before 6 and word mode, from is 2 and pos stops at 4,
    // giving two spaces and "cat ".
    int32_t pos = 0;
    while (pos < from) {
      const int32_t unit = UnitAt(text, offset, pos, mode);
      if (unit < 1) break;
      pos += unit;
    }
    if (pos > offset) pos = offset;
    line.append(static_cast<std::size_t>(pos - from), ' ');
    line.append(text + pos, static_cast<std::size_t>(offset - pos));
  }
  line.append(text + offset, static_cast<std::size_t>(span));
  const int32_t restStart = offset + span;
  const int32_t rest = total - restStart;
  if (rest <= *after) {
    line.append(text + restStart, static_cast<std::size_t>(rest));
  } else {
    // Takes whole units while they fit; one that would pass *after is left out and its room is
    // padded below.
    int32_t used = 0;
    while (true) {
      const int32_t unit = UnitAt(text + restStart, rest, used, mode);
      if (unit < 1 || used + unit > *after) break;
      used += unit;
    }
    line.append(text + restStart, static_cast<std::size_t>(used));
  }
  // The before part is exactly *before bytes and the after part at most *after, so this unsigned
  // difference does not wrap.
  line.append(static_cast<std::size_t>(*before) + span + *after - line.size(), ' ');
  return Copy(line.c_str(), static_cast<int32_t>(line.size()));
}

}  // namespace

HGByte* HGFiltContextLine(const HGByte* text, int32_t offset, int32_t span, int32_t* before, int32_t* after, int mode) {
  if (BadRequest(text, offset, span, before, after)) return nullptr;
  // Growing the string can throw, and callers expect null on failure. The counts are only read, as
  // the line has the requested width.
  try {
    return ContextLine(text, offset, span, before, after, mode);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
