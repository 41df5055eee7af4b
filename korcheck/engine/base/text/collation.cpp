/*
 * Maps a KS character to an integer that sorts it: HGHccClassify picks the group, and the
 * character's place in the group is added to that group's base. Digits, Latin, kana and Cyrillic
 * go through range tables, syllables through arithmetic, Hanja through a binary search over
 * kHanjaReadings. The bases keep the groups apart, so a changed base must leave room for its whole
 * range.
 */
#include "base/text/collation.h"

#include "base/codes/ks_codes.h"
#include "base/text/char_class.h"

namespace {

// The key of `code` when it lies in [first, last], counted from `base`; -1 otherwise.
int InRange(HGCode code, HGCode first, HGCode last, int base) {
  return code >= first && code <= last ? base + (code - first) : -1;
}

// The first range of `ranges` that holds the code, else kCollateOther.
struct Range {
  HGCode first;
  HGCode last;
  int base;
};

template <std::size_t N>
int ByRange(HGCode code, const Range (&ranges)[N]) {
  for (const auto& r : ranges) {
    const int key = InRange(code, r.first, r.last, r.base);
    if (key >= 0) return key;
  }
  return kCollateOther;
}

// Both widths start from the same base, so 0x35 and 0xA3B5 both give 2356.
constexpr Range kDigits[] = {{0x30, 0x39, 2351}, {0xA3B0, 0xA3B9, 2351}};
constexpr Range kLatin[] = {{0x61, 0x7A, 2361}, {0xA3E1, 0xA3FA, 2361}, {0x41, 0x5A, 2391}, {0xA3C1, 0xA3DA, 2391}};
constexpr Range kKana[] = {{0xAAA1, 0xAAF4, 3001}, {0xABA1, 0xABF6, 3101}};
constexpr Range kCyrillic[] = {{0xACD1, 0xACF2, 3191}, {0xACA1, 0xACC2, 3231}};

}  // namespace

int HGFiltCollationKey(HGCode code) {
  switch (HGHccClassify(code, HGCD_KS)) {
    case HCCT_HNG: {
      const int lead = code >> 8;
      const int trail = code & 0xFF;
      // 25 lead rows of 94 trails fill 0 to 2349, just below kCollateJamo: 0xB0A1 gives 0, 0xC8FE
      // gives 24 * 94 + 93 = 2349.
      if (lead >= 0xB0 && lead <= 0xC8 && trail >= 0xA1 && trail <= 0xFE) return (lead - 0xB0) * 94 + (trail - 0xA1);
      return kCollateOther;
    }
    case HCCT_HNGE:
      return kCollateJamo;
    case HCCT_NUM:
      return ByRange(code, kDigits);
    case HCCT_ENG:
      return ByRange(code, kLatin);
    case HCCT_HNJ: {
      const int group = HGFiltHanjaGroup(code);
      return group != kHanjaGroupNone ? 2501 + group : kCollateOther;
    }
    case HCCT_JPN:
      return ByRange(code, kKana);
    case HCCT_RSA:
      return ByRange(code, kCyrillic);
    case HCCT_NUL:
      return kCollateEnd;
    default:
      return kCollateOther;
  }
}

int HGFiltHanjaGroup(HGCode code) {
  if (HGHccClassify(code, HGCD_KS) != HCCT_HNJ) return kHanjaGroupNone;
  // The largest first code at or below the code.
  int low = 0;
  int high = kHanjaReadingCount - 1;
  int found = 0;
  while (low <= high) {
    const int mid = (low + high) / 2;
    if (kHanjaReadings[mid].hanja == code) return mid;
    if (kHanjaReadings[mid].hanja < code) {
      // Remembers the nearest first code below, which is the answer when no entry matches; a code
      // under the first entry ends in group 0.
      found = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return found;
}
