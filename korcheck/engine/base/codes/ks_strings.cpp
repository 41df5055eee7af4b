// String conversions between KS, Johab, UCS-2 and UTF-8; Hanja readings and jamo tests over KS text.
#include "base/codes/ks_codes.h"
#include "base/codes/ks_tables_internal.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"

namespace {

void PutCode(HGByte*& out, HGCode code) {
  *out++ = static_cast<HGByte>(code >> 8);
  *out++ = static_cast<HGByte>(code & 0xFF);
}

int UnitCount(const char16_t* units) {
  int n = 0;
  while (units[n]) ++n;
  return n;
}

int Utf8FromUcs2(const char16_t* units, int n, HGByte* out, int* length) {
  HGByte* o = out;
  for (int i = 0; i < n; ++i) {
    const unsigned u = units[i];
    if (u < 0x80) {
      *o++ = static_cast<HGByte>(u);
    } else if (u < 0x800) {
      *o++ = static_cast<HGByte>(0xC0 | (u >> 6));
      *o++ = static_cast<HGByte>(0x80 | (u & 0x3F));
    } else {
      *o++ = static_cast<HGByte>(0xE0 | (u >> 12));
      *o++ = static_cast<HGByte>(0x80 | ((u >> 6) & 0x3F));
      *o++ = static_cast<HGByte>(0x80 | (u & 0x3F));
    }
  }
  *o = 0;
  *length = static_cast<int>(o - out);
  return 1;
}

HGByte* Utf8FromUcs2New(const char16_t* units, int n) {
  HGByte* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(n + 2) * 3);
  int length = 0;
  if (out) Utf8FromUcs2(units, n, out, &length);
  return out;
}

// Decodes `length` bytes; sequences of one to three bytes in their shortest form only.
int Ucs2FromUtf8(const HGByte* text, int length, char16_t* units, int* count) {
  int n = 0;
  for (int i = 0; i < length;) {
    const unsigned b = text[i];
    unsigned unit = 0, minimum = 0;
    int extra = 0;
    if (b < 0x80) {
      unit = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      unit = b & 0x1F;
      minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      unit = b & 0x0F;
      minimum = 0x800;
    } else {
      // A continuation byte in lead position, or a lead of a sequence beyond 16 bits.
      units[n] = 0;
      *count = n;
      return 0;
    }
    for (int k = 1; k <= extra; ++k) {
      const unsigned c = i + k < length ? text[i + k] : 0;
      if ((c & 0xC0) != 0x80) {
        units[n] = 0;
        *count = n;
        return 0;
      }
      unit = unit * 64 + (c & 0x3F);
    }
    if (unit < minimum) {
      units[n] = 0;
      *count = n;
      return 0;
    }
    units[n++] = static_cast<char16_t>(unit);
    i += extra + 1;
  }
  units[n] = 0;
  *count = n;
  return 1;
}

char16_t* Ucs2FromUtf8New(const HGByte* text, int length) {
  char16_t* units = HGMemAllocArray<char16_t>(static_cast<std::size_t>(length + 2));
  if (!units) return nullptr;
  int count = 0;
  bool ok = Ucs2FromUtf8(text, length, units, &count);
  for (int i = 0; ok && i < count; ++i) ok = units[i] != 0;
  if (!ok) {
    HGMemFree(units);
    return nullptr;
  }
  return units;
}

// Walks KS text for the jamo tests: 1 jamo found, 0 clean end, -1 a lead byte at the end, -2 a lead byte
// with a low trail that is no extension code.
int FindKsJamo(const HGByte* ks) {
  for (const HGByte* p = ks; *p;) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    if (!p[1]) return -1;
    const HGCode code = static_cast<HGCode>(p[0] << 8 | p[1]);
    if (p[1] < 0x80 && !HGHccIsCp949Ext(code)) return -2;
    if (HGHccClassify(code, HGCD_KS) == HCCT_HNGE) return 1;
    p += 2;
  }
  return 0;
}

}  // namespace

int HGKssmFromKsString(const HGByte* ks, HGByte* out) {
  if (!ks || !out) return 0;
  HGByte* o = out;
  for (const HGByte* p = ks; *p;) {
    if (*p < 0x80) {
      *o++ = *p++;
      continue;
    }
    if (!p[1]) break;
    const HGCode code = static_cast<HGCode>(p[0] << 8 | p[1]);
    if (p[1] < 0x80 && !HGHccIsCp949Ext(code)) break;
    const HGCode kssm = HGKssmFromKs(code);
    if (kssm == 0) {
      *o = 0;
      return 0;
    }
    PutCode(o, kssm);
    p += 2;
  }
  *o = 0;
  return 1;
}

int HGKsFromKssmString(const HGByte* kssm, HGByte* out) {
  if (!kssm || !out) return 0;
  HGByte* o = out;
  for (const HGByte* p = kssm; *p;) {
    if (*p < 0x80) {
      *o++ = *p++;
      continue;
    }
    if (!p[1]) break;
    const HGCode ks = HGKsFromKssm(static_cast<HGCode>(p[0] << 8 | p[1]));
    if (ks == 0) {
      *o = 0;
      return 0;
    }
    PutCode(o, ks);
    p += 2;
  }
  *o = 0;
  return 1;
}

int HGUtf8FromUcs2(const char16_t* units, HGByte* out, int* length) {
  if (!units || !out || !length) return 0;
  return Utf8FromUcs2(units, UnitCount(units), out, length);
}

HGByte* HGUtf8FromUcs2New(const char16_t* units) {
  return units ? Utf8FromUcs2New(units, UnitCount(units)) : nullptr;
}

int HGUtf8FromUcs2N(const char16_t* units, int n, HGByte* out, int* length) {
  if (!units || !out || !length || n < 0) return 0;
  return Utf8FromUcs2(units, n, out, length);
}

HGByte* HGUtf8FromUcs2NNew(const char16_t* units, int n) {
  return units && n >= 0 ? Utf8FromUcs2New(units, n) : nullptr;
}

int HGUcs2FromUtf8(const HGByte* text, char16_t* units, int* count) {
  if (!text || !units || !count) return 0;
  return Ucs2FromUtf8(text, HGStrLen(text), units, count);
}

char16_t* HGUcs2FromUtf8New(const HGByte* text) {
  return text ? Ucs2FromUtf8New(text, HGStrLen(text)) : nullptr;
}

int HGUcs2FromUtf8N(const HGByte* text, int length, char16_t* units, int* count) {
  if (!text || !units || !count || length < 0) return 0;
  return Ucs2FromUtf8(text, length, units, count);
}

char16_t* HGUcs2FromUtf8NNew(const HGByte* text, int length) {
  return text && length >= 0 ? Ucs2FromUtf8New(text, length) : nullptr;
}

int HGKsFromUcs2(const char16_t* units, HGByte* out) {
  if (!units || !out) return 0;
  HGByte* o = out;
  for (const char16_t* u = units; *u; ++u) {
    const HGCode ks = HGKsCodeFromUcs2(*u);
    if (ks == 0) {
      *o = 0;
      return 0;
    }
    if (ks < 0x80)
      *o++ = static_cast<HGByte>(ks);
    else
      PutCode(o, ks);
  }
  *o = 0;
  return 1;
}

HGByte* HGKsFromUcs2New(const char16_t* units) {
  if (!units) return nullptr;
  const int n = UnitCount(units);
  HGByte* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(n + 2) * 2);
  if (!out) return nullptr;
  // ASCII takes one byte, every other unit two.
  int expected = 0;
  for (int i = 0; i < n; ++i) expected += units[i] < 0x80 ? 1 : 2;
  if (!HGKsFromUcs2(units, out) || HGStrLen(out) != expected) {
    HGMemFree(out);
    return nullptr;
  }
  return out;
}

HGByte* HGKsFromUtf8New(const HGByte* utf8) {
  char16_t* units = HGUcs2FromUtf8New(utf8);
  if (!units) return nullptr;
  HGByte* ks = HGKsFromUcs2New(units);
  HGMemFree(units);
  if (ks && !*ks) {
    HGMemFree(ks);
    return nullptr;
  }
  return ks;
}

HGCode HGKscHanjaReading(HGCode ks) {
  if (HGHccClassify(ks, HGCD_KS) != HCCT_HNJ) return 0;
  // Five Hanja lie inside the group of a neighbouring reading.
  constexpr HGHanjaReadingRow kExceptions[] = {
      {0xCFFB, 0xB1CD}, {0xD8C5, 0xB8BB}, {0xDCE3, 0xBABC}, {0xF6A1, 0xC3E9}, {0xF7E6, 0xC6B4}};
  for (const HGHanjaReadingRow& row : kExceptions)
    if (row.hanja == ks) return row.reading;
  return kReadingOfHanja[((ks >> 8) - 0xCA) * 94 + (ks & 0xFF) - 0xA1];
}

int HGKscHanjaToHangul(const HGByte* ks, HGByte* out, int* lastEnd) {
  if (!ks || !out || !lastEnd) return 0;
  *lastEnd = 0;
  HGStrCopy(out, ks);
  int replaced = 0, length = 0, cls = 0;
  for (int at = 0; ks[at]; at += length) {
    const HGCode code = HGHccNextChar(ks + at, &length, &cls, HGCD_KS);
    if (length == 0) return 0;
    if (cls != HCCT_HNJ) continue;
    const HGCode reading = HGKscHanjaReading(code);
    if (reading == 0) return 0;
    out[at] = static_cast<HGByte>(reading >> 8);
    out[at + 1] = static_cast<HGByte>(reading & 0xFF);
    *lastEnd = at + 2;
    replaced = 1;
  }
  return replaced;
}

HGByte* HGKscHanjaToHangulNew(const HGByte* ks, int* lastEnd) {
  if (!ks || !lastEnd) return nullptr;
  HGByte* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(HGStrLen(ks) + 1));
  if (out && !HGKscHanjaToHangul(ks, out, lastEnd)) {
    HGMemFree(out);
    return nullptr;
  }
  return out;
}

int HGKscHasJamo(const HGByte* ks) {
  return ks && FindKsJamo(ks) == 1 ? 1 : 0;
}

int HGKscHasNoJamo(const HGByte* ks) {
  if (!ks) return 0;
  const int found = FindKsJamo(ks);
  return found == 0 || found == -2 ? 1 : 0;
}

int HGKscBucket(HGCode code) {
  const int index = HGCdKsHangulIndex(code);
  if (index < kKsHangulCount) return index;
  if (code >= 0xA4A1 && code <= 0xA4FE) return 2350;
  if (code >= '0' && code <= '9') return 2351 + (code - '0');
  if (code < 0x80 && HGCharIsAlpha(code)) return 2361 + (HGCharToLower(code) - 'a');
  if (HGHccClassify(code, HGCD_KS) == HCCT_HNJ) return 2387;
  return 2388;
}
