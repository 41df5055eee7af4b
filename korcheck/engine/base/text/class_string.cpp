/*
 * Cuts, measures, copies and converts zero-terminated multibyte text by the class of its
 * characters. Much of it goes through Walk, which hands a visitor the offset, byte length and
 * class of one character after another and returns the offset where it stopped; run lengths are
 * simply that return value. Several operations with a byte limit step with HGHccNextClass
 * themselves, while line and blank splitting scan plain bytes. Width conversion looks up a
 * character's class in a constant table. The state kept between calls is the ASCII class table,
 * filled on first use and read-only afterwards.
 */
#include "base/text/class_string.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/codes/ks_codes.h"
#include "base/support/memory.h"

namespace {

// One character of a walk: where it starts, its byte length and class.
struct Char {
  int offset;
  int length;
  int cls;
};

// The classes of the bytes below 0x80, which every code set shares. A single byte other than CR needs no
// look at what follows, so the walks below take its class from here.
struct AsciiClasses {
  // Indexed by the byte itself. A signed byte is wide enough for the ASCII class ids but would not
  // hold HCCT_ENDMARK (255).
  signed char of[0x80];
  AsciiClasses() {
    for (int b = 0; b < 0x80; ++b) of[b] = static_cast<signed char>(HGHccByteClass(b));
  }
};
// Built on the first call; the language makes the initialisation of a local static thread-safe.
const AsciiClasses& Ascii() {
  static const AsciiClasses table;
  return table;
}

// A Hangul syllable of the KS rows B0 to C8.
bool IsKsSyllable(HGByte lead, HGByte trail) {
  return lead >= 0xB0 && lead <= 0xC8 && trail >= 0xA1 && trail <= 0xFE;
}

// Calls visit(Char) for each character of `text` until the terminator, a character of length 0 (which the
// walker gives where the code set cannot go on), or visit returning false. Returns the offset reached.
template <class Visit>
int Walk(const HGByte* text, HGCodeSet codeSet, Visit visit) {
  // Fetched once per walk, so the loop does not repeat the check for an initialised static at
  // every character.
  const AsciiClasses& ascii = Ascii();
  const bool ks = codeSet == HGCD_KS;
  int pos = 0;
  while (text[pos] != 0) {
    int length = 1;
    const HGByte b = text[pos];
    int cls = 0;
    // CR is left to the walker because its class and length depend on the next byte: CR LF is one
    // character of two bytes.
    if (b < 0x80 && b != '\r') {
      cls = ascii.of[b];
    } else if (ks && IsKsSyllable(b, text[pos + 1])) {
      // Running Korean text is mostly syllables of the KS rows, which need no further look.
      length = 2;
      cls = HCCT_HNG;
    } else {
      // Handles CR, lead bytes outside the syllable rows, and a syllable lead whose trail is the
      // terminator or out of range.
      cls = HGHccNextClass(text + pos, &length, codeSet);
    }
    // Without this stop a length of 0 would leave pos unchanged and the loop would not end.
    if (length < 1) break;
    // pos has not moved yet, so a refusing visitor makes Walk return the start of the refused
    // character. LeadingRun relies on this.
    if (!visit(Char{pos, length, cls})) break;
    pos += length;
  }
  return pos;
}

// Byte length of the leading run of characters for which pred(class) equals `want`.
template <class Pred>
int LeadingRun(const HGByte* text, HGCodeSet codeSet, Pred pred, bool want) {
  // Refusing the first character that does not fit makes the returned offset the byte length of
  // the run; it is 0 when the first character already fails.
  return Walk(text, codeSet, [&](const Char& c) { return static_cast<bool>(pred(c.cls)) == want; });
}

int Length(const HGByte* s) {
  int n = 0;
  while (s[n] != 0) ++n;
  return n;
}

// The caller owns the copy and must handle null, which means that the allocation failed.
HGByte* CopyBytes(const HGByte* s, int n) {
  auto* copy = HGMemAllocArray<HGByte>(static_cast<std::size_t>(n) + 1);
  if (copy != nullptr && n > 0) HGMemCopy(copy, s, static_cast<std::size_t>(n));
  return copy;
}

// The symbols that have a half-width and a full-width form, by class.
struct WidthRow {
  int cls;
  HGByte ascii;
  HGCode full;  // KS
};
// Most full-width codes are 0xA380 plus the ASCII byte, as in 0x25 to 0xA3A5, but the tilde
// (0xA1AD) and the backslash (0xA1AC) are not, so the pairs are listed. Letters, digits and the
// space have no row, which the width functions depend on.
constexpr WidthRow kWidthRows[] = {
    {HCCT_PER, 0x25, 0xA3A5},  {HCCT_GRV, 0x60, 0xA3E0},  {HCCT_TLD, 0x7E, 0xA1AD},  {HCCT_EXC, 0x21, 0xA3A1},
    {HCCT_ALT, 0x40, 0xA3C0},  {HCCT_SHP, 0x23, 0xA3A3},  {HCCT_CTRL, 0x5E, 0xA3DE}, {HCCT_AMP, 0x26, 0xA3A6},
    {HCCT_AST, 0x2A, 0xA3AA},  {HCCT_PRNL, 0x28, 0xA3A8}, {HCCT_PRNR, 0x29, 0xA3A9}, {HCCT_MNS, 0x2D, 0xA3AD},
    {HCCT_UDS, 0x5F, 0xA3DF},  {HCCT_PLS, 0x2B, 0xA3AB},  {HCCT_EQL, 0x3D, 0xA3BD},  {HCCT_BRCL, 0x7B, 0xA3FB},
    {HCCT_BRCR, 0x7D, 0xA3FD}, {HCCT_BRKL, 0x5B, 0xA3DB}, {HCCT_BRKR, 0x5D, 0xA3DD}, {HCCT_BSL, 0x5C, 0xA1AC},
    {HCCT_PIP, 0x7C, 0xA3FC},  {HCCT_DQT, 0x22, 0xA3A2},  {HCCT_SQT, 0x27, 0xA3A7},  {HCCT_CLN, 0x3A, 0xA3BA},
    {HCCT_SCL, 0x3B, 0xA3BB},  {HCCT_QST, 0x3F, 0xA3BF},  {HCCT_SLA, 0x2F, 0xA3AF},  {HCCT_PRD, 0x2E, 0xA3AE},
    {HCCT_CMA, 0x2C, 0xA3AC},  {HCCT_ANGL, 0x3C, 0xA3BC}, {HCCT_ANGR, 0x3E, 0xA3BE}, {HCCT_DLR, 0x24, 0xA3A4},
};

const WidthRow* WidthRowOf(int cls) {
  for (const auto& row : kWidthRows) {
    if (row.cls == cls) return &row;
  }
  return nullptr;
}

// The part of the first `length` bytes behind the last character for which pred(class) holds, into out.
template <class Pred>
int CopyAfterLast(const HGByte* text, int length, HGByte* out, Pred pred) {
  if (text == nullptr || out == nullptr) return 0;
  out[0] = 0;
  // A length beyond the terminator is cut back to the text, so the copy below stays inside it.
  const int end = std::min(length, Length(text));
  int from = 0;
  Walk(text, HGCD_KS, [&](const Char& c) {
    if (c.offset >= end) return false;
    // With length 3 in "ab" CR LF, the pair starts at 2 and from becomes 4. That lies past end, so
    // the test after the walk must be >= and not ==.
    if (pred(c.cls)) from = c.offset + c.length;
    return true;
  });
  if (from >= end) return 0;
  HGMemCopy(out, text + from, static_cast<std::size_t>(end - from));
  out[end - from] = 0;
  return 1;
}

// The prefix of `limit` bytes that the limited operations look at (the whole text for 0 or too large).
int LimitOf(const HGByte* text, int limit) {
  const int n = Length(text);
  return (limit <= 0 || limit > n) ? n : limit;
}

}  // namespace

// --- Boundaries

int HGFiltClassRun(const HGByte* text, HGCodeSet codeSet, int* cls, int mode) {
  int chars = 0;
  return HGFiltClassRunChars(text, codeSet, cls, mode, &chars);
}

int HGFiltClassRunChars(const HGByte* text, HGCodeSet codeSet, int* cls, int mode, int* chars) {
  if (cls == nullptr || chars == nullptr) return 0;
  *cls = 0;
  *chars = 0;
  if (text == nullptr || text[0] == 0) return 0;
  // Applied before classes are compared, so in mode 1 a syllable followed by a jamo continues the
  // same run.
  const auto unify = [mode](int c) { return (mode == 1 && c == HCCT_HNGE) ? HCCT_HNG : c; };
  int first = 0;
  int runClass = 0;
  const int end = Walk(text, codeSet, [&](const Char& c) {
    const int k = unify(c.cls);
    // The first character is accepted whatever its class, so a run has at least one character
    // unless the walker gives length 0 at once.
    if (c.offset == 0) {
      first = c.length;
      runClass = k;
      *chars = 1;
      return true;
    }
    // Equal classes are not enough: for "ab,," the first call gives 2 bytes of HCCT_ENG, and a
    // call at the first comma gives 1 byte although another comma follows.
    if (k != runClass || !(HGHccIsLetter(k) || HGHccIsSpace(k))) return false;
    ++*chars;
    return true;
  });
  *cls = runClass;
  return end > first ? end : first;
}

int HGFiltSplitWord(const HGByte* text, int* wordLength, int* sepClass, int* sepLength) {
  if (text == nullptr || wordLength == nullptr || sepClass == nullptr || sepLength == nullptr) return 0;
  *wordLength = 0;
  *sepClass = HCCT_NUL;
  *sepLength = 1;
  // The offset -1 marks that no separator was met; 0 cannot, since the text may begin with one.
  Char sep{-1, 0, 0};
  const int end = Walk(text, HGCD_KS, [&](const Char& c) {
    if (!HGHccIsSeparator(c.cls)) return true;
    sep = c;
    return false;
  });
  if (sep.offset < 0) {
    *wordLength = end;
    return 1;
  }
  *wordLength = sep.offset;
  *sepClass = sep.cls;
  int run = sep.length;
  // The run repeats exactly the class of its first separator. In "a", space, space, tab, "b" the
  // word is 1 byte and the separator run 2; the tab is left for the next call, which then reports
  // a word of length 0.
  if (HGHccIsSpace(sep.cls) || sep.cls == HCCT_CR || sep.cls == HCCT_LF || sep.cls == HCCT_CRLF) {
    run += LeadingRun(
        text + sep.offset + sep.length, HGCD_KS, [&](int k) { return k == sep.cls; }, true);
  }
  *sepLength = run;
  return 1;
}

int HGFiltLineEnd(const HGByte* text, int* lineLength, int* breakClass, int* breakLength) {
  // Comparing single bytes is enough in code set 1, because CR, LF and 0x1A do not occur as trail
  // bytes of its two-byte characters.
  if (text == nullptr || lineLength == nullptr || breakClass == nullptr || breakLength == nullptr) return 0;
  // One pass for the earliest CR, LF or Ctrl-Z: searching each separately from here would rescan the rest
  // of a long text for every line.
  int i = 0;
  while (text[i] != 0 && text[i] != '\r' && text[i] != '\n' && text[i] != 0x1A) ++i;
  *lineLength = i;
  *breakLength = 1;
  switch (text[i]) {
    case 0:
      *breakClass = HCCT_NUL;
      break;
    case '\r':
      // Reading one byte ahead stays inside the text: after a CR there is at least the terminator.
      if (text[i + 1] == '\n') {
        *breakClass = HCCT_CRLF;
        *breakLength = 2;
      } else {
        *breakClass = HCCT_CR;
      }
      break;
    case '\n':
      *breakClass = HCCT_LF;
      break;
    default:
      *breakClass = HCCT_EOF;
      break;
  }
  return 1;
}

// --- Finding and measuring

int HGFiltFindSpace(const HGByte* text, int* offset, int* length, int* cls, int mode, HGCodeSet codeSet) {
  if (text == nullptr || offset == nullptr || length == nullptr || cls == nullptr) return 0;
  *offset = -1;
  *length = 0;
  *cls = 0;
  Walk(text, codeSet, [&](const Char& c) {
    if (!HGHccIsSpace(c.cls)) return true;
    *offset = c.offset;
    *length = c.length;
    *cls = c.cls;
    // Mode 1 keeps walking and overwrites the outputs at each later blank, which leaves the last
    // one; other modes stop at the first.
    return mode == 1;
  });
  return *offset >= 0;
}

int HGFiltFindBracketed(const HGByte* text, HGCodeSet codeSet, int* start, int* length) {
  if (text == nullptr || start == nullptr || length == nullptr) return 0;
  *start = 0;
  *length = 0;
  // For "ab(cd)ef" the four runs measure 2, 1, 2 and 1 bytes, giving start 2 and length 4. In
  // "ab()cd" the second run takes both brackets, so no closing run is left and the result is 0.
  const int lead = HGFiltBracketRunLength(text, 0, codeSet);
  const int open = HGFiltBracketRunLength(text + lead, 1, codeSet);
  if (open == 0 || text[lead + open] == 0) return 0;
  const int inner = HGFiltBracketRunLength(text + lead + open, 0, codeSet);
  const int close = HGFiltBracketRunLength(text + lead + open + inner, 1, codeSet);
  if (close == 0) return 0;
  *start = lead;
  *length = open + inner + close;
  return 1;
}

int HGFiltLetterRunLength(const HGByte* text, int mode, HGCodeSet codeSet) {
  if (text == nullptr) return 0;
  return LeadingRun(text, codeSet, HGHccIsLetter, mode == 1);
}

int HGFiltIsAllLetters(const HGByte* text, HGCodeSet codeSet) {
  if (text == nullptr || text[0] == 0) return 0;
  // The run is compared in bytes with the whole text, so a walk that stops early at a character of
  // length 0 also gives 0.
  return HGFiltLetterRunLength(text, 1, codeSet) == Length(text);
}

int HGFiltBracketRunLength(const HGByte* text, int mode, HGCodeSet codeSet) {
  if (text == nullptr) return 0;
  return LeadingRun(text, codeSet, HGHccIsBracket, mode == 1);
}

int HGFiltLeadingClassLength(const HGByte* text, int cls, int mode, HGCodeSet codeSet) {
  if (text == nullptr) return 0;
  return LeadingRun(
      text, codeSet, [cls](int k) { return k == cls; }, mode == 1);
}

int HGFiltCharCount(const HGByte* text, HGCodeSet codeSet) {
  if (text == nullptr) return 0;
  int count = 0;
  Walk(text, codeSet, [&](const Char&) {
    ++count;
    return true;
  });
  return count;
}

int HGFiltIsClassOnly(const HGByte* text, int limit, int cls, int strict, HGCodeSet codeSet) {
  if (text == nullptr) return 0;
  const int end = LimitOf(text, limit);
  bool seen = false;
  bool refused = false;
  int pos = 0;
  // Only the start of a character is tested against the limit, so one that straddles it is
  // examined whole.
  while (pos < end) {
    int length = 0;
    const int k = HGHccNextClass(text + pos, &length, codeSet);
    if (length < 1 || k == 0) return 0;
    // Tested before the separator rule, so cls may itself be a separator class. In the non-strict
    // mode " , " passes for HCCT_CMA, while in strict mode the first space refuses it.
    if (k == cls) {
      seen = true;
    } else if (strict == 1 || !HGHccIsSeparator(k)) {
      refused = true;
      break;
    }
    pos += length;
  }
  return seen && !refused;
}

int HGFiltNonSepLength(const HGByte* text, int limit, HGCodeSet codeSet) {
  if (text == nullptr) return 0;
  const int end = LimitOf(text, limit);
  int bytes = 0;
  int pos = 0;
  while (pos < end) {
    int length = 0;
    const int k = HGHccNextClass(text + pos, &length, codeSet);
    // A character without a class or length discards the count gathered so far.
    if (length < 1 || k == 0) return 0;
    // The full length is added even when the character crosses the limit: limit 1 on a two-byte
    // syllable gives 2.
    if (!HGHccIsSeparator(k)) bytes += length;
    pos += length;
  }
  return bytes;
}

const HGByte* HGFiltFindClass(const HGByte* text, int cls, HGCodeSet codeSet) {
  const int offset = HGFiltClassOffset(text, cls, codeSet);
  // A null text yields offset -1, so no pointer is formed from it.
  return offset >= 0 ? text + offset : nullptr;
}

int HGFiltClassOffset(const HGByte* text, int cls, HGCodeSet codeSet) {
  if (text == nullptr) return -1;
  int found = -1;
  Walk(text, codeSet, [&](const Char& c) {
    if (c.cls != cls) return true;
    found = c.offset;
    return false;
  });
  return found;
}

const HGByte* HGFiltAfterLastClass(const HGByte* text, int cls, HGCodeSet codeSet) {
  if (text == nullptr) return nullptr;
  int behind = -1;
  Walk(text, codeSet, [&](const Char& c) {
    if (c.cls == cls) behind = c.offset + c.length;
    return true;
  });
  // When the last character is of the class, this points at the terminator: an empty rest, which
  // differs from null.
  return behind >= 0 ? text + behind : nullptr;
}

int HGFiltSplitAsciiSpace(const HGByte* text, int* wordLength, int* spaceLength) {
  if (text == nullptr || wordLength == nullptr || spaceLength == nullptr) return 0;
  const auto blank = [](HGByte b) { return b == '\r' || b == '\n' || b == '\t' || b == ' '; };
  int i = 0;
  while (text[i] != 0 && !blank(text[i])) ++i;
  *wordLength = i;
  // Unlike HGFiltSplitWord, the run may mix the four bytes: "ab", space, CR, LF, "c" gives a word
  // of 2 and a run of 3.
  int j = i;
  while (text[j] != 0 && blank(text[j])) ++j;
  *spaceLength = j - i;
  return 1;
}

// --- Copying

int HGFiltLastWord(const HGByte* text, int length, HGByte* out) {
  return CopyAfterLast(text, length, out, HGHccIsSeparator);
}

int HGFiltLastLine(const HGByte* text, int length, HGByte* out) {
  return CopyAfterLast(text, length, out, HGHccIsLineEnd);
}

HGByte* HGFiltCopyChars(HGByte* dst, const HGByte* src, int count, HGCodeSet codeSet) {
  if (dst == nullptr || src == nullptr) return nullptr;
  dst[0] = 0;
  if (count < 1) return nullptr;
  int pos = 0;
  int copied = 0;
  // The walk measures first and copies afterwards, so dst receives whole characters only. A count
  // beyond the text copies all of it; count 2 on an ASCII letter followed by a syllable copies 3
  // bytes.
  while (src[pos] != 0 && copied < count) {
    int length = 0;
    HGHccNextCode(src + pos, &length, codeSet);
    if (length != 1 && length != 2) {
      dst[0] = 0;
      return nullptr;
    }
    pos += length;
    ++copied;
  }
  std::memmove(dst, src, static_cast<std::size_t>(pos));
  dst[pos] = 0;
  return dst;
}

HGByte* HGFiltReverseChars(HGByte* dst, const HGByte* src, HGCodeSet codeSet) {
  if (dst == nullptr || src == nullptr) return nullptr;
  // In place, so that dst may be src itself and nothing is allocated: every character of two bytes has its bytes
  // swapped, then the whole string is turned round, which puts them back in order.
  std::size_t size = 0;
  while (src[size] != 0) {
    int length = 0;
    HGHccNextCode(src + size, &length, codeSet);
    // Checking every length before the swap pass also guarantees that the pass below advances, as
    // a length of 0 there would loop forever.
    if (length != 1 && length != 2) {
      dst[0] = 0;
      return dst;
    }
    size += static_cast<std::size_t>(length);
  }
  // The extra byte is the terminator, which the walk over dst needs as well.
  if (dst != src) std::memmove(dst, src, size + 1);
  for (std::size_t pos = 0; pos < size;) {
    int length = 0;
    HGHccNextCode(dst + pos, &length, codeSet);
    // Bytes 41 B0 A1 become 41 A1 B0 here and B0 A1 41 after the reversal. CR LF is treated as a
    // pair too and so keeps its order.
    if (length == 2) std::swap(dst[pos], dst[pos + 1]);
    pos += static_cast<std::size_t>(length);
  }
  std::reverse(dst, dst + size);
  return dst;
}

int HGFiltGetLine(const HGByte* text, HGByte** line, int* length, int ctrlZ) {
  if (text == nullptr || length == nullptr) return 0;
  *length = 0;
  // An empty text leaves *line untouched, so a string from an earlier call stays there.
  if (text[0] == 0) return 0;
  int i = 0;
  while (text[i] != 0 && text[i] != '\r' && text[i] != '\n' && !(ctrlZ == 1 && text[i] == 0x1A)) ++i;
  int total = i;
  // For "ab" CR LF "cd" the length is 4, so text + *length is the start of the next line.
  if (text[i] == '\r' && text[i + 1] == '\n') {
    total = i + 2;
  } else if (text[i] != 0) {
    total = i + 1;
  }
  *length = total;
  if (line != nullptr) {
    // The old string goes before text is copied, so text must not point into *line, and *line must
    // be initialised before the first call.
    HGMemFree(*line);
    *line = CopyBytes(text, total);
    if (*line == nullptr) return 0;
  }
  return 1;
}

int HGFiltStripSeparators(const HGByte* text, HGByte** out, int limit, HGCodeSet codeSet) {
  if (text == nullptr || out == nullptr) return 0;
  // As in HGFiltGetLine, text must not lie in the string that *out holds.
  HGMemFree(*out);
  *out = nullptr;
  const int end = LimitOf(text, limit);
  // Dropping characters can only shorten the text, so end + 1 bytes hold any result with its
  // terminator.
  auto* result = HGMemAllocArray<HGByte>(static_cast<std::size_t>(end) + 1);
  if (result == nullptr) return 0;
  int n = 0;
  int pos = 0;
  while (pos < end) {
    int length = 0;
    const int k = HGHccNextClass(text + pos, &length, codeSet);
    // A character that the limit cuts in two is left out whole.
    if (length < 1 || pos + length > end) break;
    if (!HGHccIsSeparator(k)) {
      for (int i = 0; i < length; ++i) result[n++] = text[pos + i];
    }
    pos += length;
  }
  result[n] = 0;
  *out = result;
  return 1;
}

int HGFiltCutLineEnd(HGByte* text) {
  if (text == nullptr) return 0;
  int offset = 0;
  int length = 0;
  const int cls = HGHccLastChar(text, &offset, &length, HGCD_KS);
  // One character goes per call: two LFs at the end leave one. CR LF goes whole, since offset is
  // that of the CR. Ctrl-Z counts as a line end here.
  if (length > 0 && HGHccIsLineEnd(cls)) text[offset] = 0;
  return 1;
}

// --- Width

HGCode HGFiltHalfWidthCode(HGCode code, HGCodeSet codeSet) {
  const int cls = HGHccClassify(code, codeSet);
  // Letters and digits share one class across many characters, so a row per class could not say
  // which one is meant; they are decided by the code alone.
  if (cls == HCCT_ENG || cls == HCCT_NUM) return code < 0x80 ? code : 0;
  const WidthRow* row = WidthRowOf(cls);
  return row != nullptr ? row->ascii : 0;
}

HGCode HGFiltFullWidthCode(HGCode code, HGCodeSet codeSet) {
  const int cls = HGHccClassify(code, codeSet);
  if (cls == HCCT_ENG || cls == HCCT_NUM) return code > 0x80 ? code : 0;
  const WidthRow* row = WidthRowOf(cls);
  // This must precede the width test below: CR LF has the code 0x0D0A, above 0x80, and would
  // otherwise be returned as if it were a full-width symbol.
  if (row == nullptr) return 0;
  if (code > 0x80) return code;
  // The table holds KS codes, so its value needs converting for Johab; a code returned above is
  // already in the caller's code set.
  return codeSet == HGCD_KSSM ? HGKssmFromKs(row->full) : row->full;
}

int HGFiltToHalfWidth(HGByte* dst, const HGByte* src, HGCodeSet codeSet) {
  if (dst == nullptr || src == nullptr) return 0;
  int n = 0;
  int pos = 0;
  while (src[pos] != 0) {
    int length = 0;
    const HGCode code = HGHccNextCode(src + pos, &length, codeSet);
    if (length < 1) break;
    const HGCode half = HGFiltHalfWidthCode(code, codeSet);
    // The result is still 1 after an early stop, so success does not mean that all of src was
    // converted. A space stops it, having no row.
    if (half == 0) break;
    // Each character yields one byte after it has been read, so n does not pass pos and dst may be
    // src.
    dst[n++] = static_cast<HGByte>(half);
    pos += length;
  }
  dst[n] = 0;
  return 1;
}

int HGFiltToFullWidth(HGByte* dst, const HGByte* src, HGCodeSet codeSet) {
  if (dst == nullptr || src == nullptr) return 0;
  int n = 0;
  int pos = 0;
  while (src[pos] != 0) {
    int length = 0;
    const HGCode code = HGHccNextCode(src + pos, &length, codeSet);
    if (length < 1) break;
    const HGCode full = HGFiltFullWidthCode(code, codeSet);
    // ASCII letters and digits stop the conversion: "(a" gives the two bytes A3 A8 and nothing for
    // the letter.
    if (full == 0) break;
    // A single-byte source grows here, so dst must not overlap src: two bytes written for one read
    // would overwrite characters still to come.
    dst[n++] = static_cast<HGByte>(full >> 8);
    dst[n++] = static_cast<HGByte>(full & 0xFF);
    pos += length;
  }
  dst[n] = 0;
  return 1;
}
