// Unit arrays, unit and syllable counts of jaso strings.
#include "base/jaso/jaso.h"
#include "base/jaso/jaso_internal.h"
#include "base/support/memory.h"
#include "base/support/strings.h"

using namespace hg_jaso_internal;

namespace {

int Count(const HGJasoUnit* units) {
  int n = 0;
  while (units[n].initial) ++n;
  return n;
}

// Resolves the "first n, all when n <= 0" rule; -1 when n exceeds the count.
int Take(const HGJasoUnit* units, int n) {
  const int count = Count(units);
  if (n <= 0) return count;
  return n > count ? -1 : n;
}

// Fills `units` with the units of `text`, one for each call of read(p, &unit, &length), and terminates the
// array. A unit that does not read empties the array and fails the whole text. The array has room for one
// unit a byte and the terminator.
template <class Read>
int FillUnits(const HGByte* text, HGJasoUnit* units, Read read) {
  int n = 0;
  for (const HGByte* p = text; *p;) {
    int length = 0;
    const int status = read(p, &units[n], &length);
    if (status < 0) break;  // the text ends inside a character: keep what was read
    if (status == 0) {
      units[0] = HGJasoUnit{};
      return 0;
    }
    ++n;
    p += length;
  }
  units[n] = HGJasoUnit{};
  return 1;
}

// A new unit array for `text`, filled by fill(text, units); null when it fails.
template <class Fill>
HGJasoUnit* NewUnits(const HGByte* text, Fill fill) {
  if (!text) return nullptr;
  HGJasoUnit* units = HGMemAllocArray<HGJasoUnit>(static_cast<std::size_t>(HGStrLen(text)) + 1);
  if (units && !fill(text, units)) {
    HGMemFree(units);
    return nullptr;
  }
  return units;
}

}  // namespace

int HGJasoParse(const HGByte* jaso, HGJasoUnit* units) {
  if (!jaso || !units) return 0;
  return FillUnits(jaso, units, [](const HGByte* p, HGJasoUnit* unit, int* length) {
    return HGJasoParseUnit(p, unit, length) ? 1 : 0;
  });
}

HGJasoUnit* HGJasoParseNew(const HGByte* jaso) {
  return NewUnits(jaso, HGJasoParse);
}

int HGJasoUnitsCount(const HGJasoUnit* units) {
  return units ? Count(units) : 0;
}

HGJasoUnit* HGJasoUnitsNew(int n) {
  return n < 1 ? nullptr : HGMemAllocArray<HGJasoUnit>(static_cast<std::size_t>(n) + 1);
}

int HGJasoUnitsCopy(const HGJasoUnit* src, HGJasoUnit* dst, int n) {
  if (!src || !dst) return 0;
  const int take = Take(src, n);
  if (take < 0) return 0;
  for (int i = 0; i < take; ++i) dst[i] = src[i];
  dst[take] = HGJasoUnit{};
  return 1;
}

HGJasoUnit* HGJasoUnitsDupN(const HGJasoUnit* src, int n) {
  if (!src) return nullptr;
  const int take = Take(src, n);
  if (take < 0) return nullptr;
  HGJasoUnit* dst = HGMemAllocArray<HGJasoUnit>(static_cast<std::size_t>(take) + 1);
  if (dst) HGJasoUnitsCopy(src, dst, take ? take : 0);
  return dst;
}

int HGJasoUnitsToString(const HGJasoUnit* units, HGByte* out, int n) {
  if (!units || !out) return 0;
  out[0] = 0;
  const int take = Take(units, n);
  if (take < 0) return 0;
  int at = 0;
  for (int i = 0; i < take; ++i) at += PutUnit(units[i], out + at);
  out[at] = 0;
  return 1;
}

HGByte* HGJasoUnitsToStringNew(const HGJasoUnit* units) {
  if (!units) return nullptr;
  HGByte* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(Count(units)) * 5 + 1);
  if (out) HGJasoUnitsToString(units, out, 0);
  return out;
}

int HGJasoUnitsToKssm(const HGJasoUnit* units, HGByte* out) {
  if (!units || !out) return 0;
  HGByte* o = out;
  for (const HGJasoUnit* u = units; u->initial; ++u) {
    HGCode code = 0;
    if (!HGKssmFromJasoUnit(u, &code)) {
      out[0] = 0;
      return 0;
    }
    if (code >= 0x80) *o++ = static_cast<HGByte>(code >> 8);
    *o++ = static_cast<HGByte>(code & 0xFF);
  }
  *o = 0;
  return 1;
}

HGByte* HGJasoUnitsToKssmNew(const HGJasoUnit* units) {
  if (!units) return nullptr;
  HGByte* out = HGMemAllocArray<HGByte>((static_cast<std::size_t>(Count(units)) + 1) * 2);
  if (out && !HGJasoUnitsToKssm(units, out)) {
    HGMemFree(out);
    return nullptr;
  }
  return out;
}

int HGJasoUnitsFromKssmBuf(const HGByte* kssm, HGJasoUnit* units) {
  if (!kssm || !units) return 0;
  return FillUnits(kssm, units, [](const HGByte* p, HGJasoUnit* unit, int* length) {
    HGCode code = *p;
    *length = 1;
    if (*p >= 0x80) {
      if (!p[1]) return -1;  // a lead byte at the end is dropped
      code = static_cast<HGCode>(p[0] << 8 | p[1]);
      *length = 2;
    }
    return HGJasoUnitFromKssm(code, unit) ? 1 : 0;
  });
}

HGJasoUnit* HGJasoUnitsFromKssm(const HGByte* kssm) {
  return NewUnits(kssm, HGJasoUnitsFromKssmBuf);
}

int HGJasoFirstUnitsToBuf(const HGByte* jaso, HGByte* out, int n) {
  if (!jaso || !out) return 0;
  const HGByte* p = jaso;
  for (int i = 0; i < n && *p; ++i) {
    HGJasoUnit unit{};
    int length = 0;
    if (!HGJasoParseUnit(p, &unit, &length)) {
      out[0] = 0;
      return 0;
    }
    p += length;
  }
  const int bytes = static_cast<int>(p - jaso);
  HGMemCopy(out, jaso, static_cast<std::size_t>(bytes));
  out[bytes] = 0;
  return 1;
}

namespace {

// Walks the syllable starts of a jaso string: calls `start(offset)` for each, until it returns false.
// Returns 0 for an escape cut short, else 1.
template <class Start>
int WalkSyllables(const HGByte* s, Start start) {
  int previousKind = 0;
  for (int i = 0; s[i];) {
    const int kind = HGJasoByteKind(s[i]);
    if ((kind != previousKind || HGJasoIsInitialByte(s[i])) && !start(i)) return 1;
    previousKind = kind;
    if (kind == kJasoEscape) {
      if (!s[i + 1] || !s[i + 2]) return 0;
      i += 3;
    } else {
      ++i;
    }
  }
  return 1;
}

}  // namespace

int HGMorpSyllableCount(const HGByte* jaso) {
  if (!jaso) return 0;
  int count = 0;
  if (!WalkSyllables(jaso, [&count](int) { return ++count, true; })) return 0;
  return count;
}

int HGMorpSyllableBytes(const HGByte* jaso, int n) {
  if (!jaso || n < 1) return -1;
  int seen = 0, offset = -1;
  if (!WalkSyllables(jaso, [&](int at) {
        if (seen++ == n) {
          offset = at;
          return false;
        }
        return true;
      }))
    return 0;
  return offset >= 0 ? offset : HGStrLen(jaso);
}

int HGJasoUnitCount(const HGByte* jaso) {
  if (!jaso) return 0;
  int count = 0;
  for (const HGByte* p = jaso; *p; ++count) {
    HGJasoUnit unit{};
    int length = 0;
    if (!HGJasoParseUnit(p, &unit, &length)) return 0;
    p += length;
  }
  return count;
}

int HGJasoUnitOffset(const HGByte* jaso, int n) {
  if (!jaso || !*jaso || n < 1) return -1;
  const HGByte* p = jaso;
  for (int i = 0; i < n && *p; ++i) {
    HGJasoUnit unit{};
    int length = 0;
    if (!HGJasoParseUnit(p, &unit, &length)) return -1;
    p += length;
  }
  return static_cast<int>(p - jaso);
}
