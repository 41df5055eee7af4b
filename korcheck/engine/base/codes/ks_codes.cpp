// Single-code arithmetic and conversions between KS, CP949, Johab and UCS-2.
#include "base/codes/ks_codes.h"

#include "base/codes/ks_tables_internal.h"
#include "base/text/char_class.h"

namespace {

// Position of a Johab field code in its table, or -1; indexed by the 5-bit field.
struct FieldIndex {
  signed char initial[32], medial[32], final[32];
};

// Inverts the three code tables at compile time. The codes have gaps, so an index is not the code
// minus a constant: final code 17 is index 16, but 19 is index 17, and the unused 18 stays -1.
constexpr FieldIndex MakeFieldIndex() {
  FieldIndex t{};
  // The -1 fill has to come before the tables are entered, because the zeroes left by the
  // initialiser would read as index 0, a real jamo.
  for (int i = 0; i < 32; ++i) t.initial[i] = t.medial[i] = t.final[i] = -1;
  for (int i = 0; i < 19; ++i) t.initial[kKssmInitialCodes[i]] = static_cast<signed char>(i);
  for (int i = 0; i < 21; ++i) t.medial[kKssmMedialCodes[i]] = static_cast<signed char>(i);
  for (int i = 0; i < 28; ++i) t.final[kKssmFinalCodes[i]] = static_cast<signed char>(i);
  return t;
}
constexpr FieldIndex kFieldIndex = MakeFieldIndex();

// 25 rows of 94 codes, which gives the 2350 of kKsHangulCount.
bool IsKsHangul(unsigned code) {
  const unsigned lead = code >> 8, trail = code & 0xFF;
  return lead >= 0xB0 && lead <= 0xC8 && trail >= 0xA1 && trail <= 0xFE;
}

// 52 rows of 94 codes, which gives the 4888 of kKsHanjaCount.
bool IsKsHanja(unsigned code) {
  const unsigned lead = code >> 8, trail = code & 0xFF;
  return lead >= 0xCA && lead <= 0xFD && trail >= 0xA1 && trail <= 0xFE;
}

// The code must already have passed the range check that goes with `firstLead`; nothing is checked
// here. B1A3 with first lead B0 gives 1 * 94 + 2 = 96.
int KsIndex(unsigned code, unsigned firstLead) {
  return static_cast<int>(((code >> 8) - firstLead) * 94 + (code & 0xFF) - 0xA1);
}

// Extension index of a syllable index, or -1 when the syllable is in KS X 1001.
int ExtOfSyllable(int s) {
  const unsigned ks = kKsOfSyllable[s];
  return IsKsHangul(ks) ? -1 : HGExtIndexOfCode(ks);
}

}  // namespace

// Splits the code into its 5-bit fields: 8861 has the fields 2, 3, 1, so the indexes 0, 0, 0 and
// syllable 0. A lone jamo gives -1, because the fill codes for initial (1) and medial (2) are not
// in the tables; final code 1 is, as "no final".
int HGSyllableOfKssm(unsigned kssm) {
  if (kssm < 0x8000 || kssm > 0xFFFF) return -1;
  const int initial = kFieldIndex.initial[(kssm >> 10) & 0x1F];
  const int medial = kFieldIndex.medial[(kssm >> 5) & 0x1F];
  const int final = kFieldIndex.final[kssm & 0x1F];
  if (initial < 0 || medial < 0 || final < 0) return -1;
  return (initial * 21 + medial) * 28 + final;
}

HGCode HGCdKsHangulCode(int index) {
  return index >= 0 && index < kKsHangulCount ? HGKsHangulCodeOfIndex(index) : 0;
}

// A code outside the range gives the count, one past the last index, which HGCdKsHangulCode turns
// into 0.
int HGCdKsHangulIndex(HGCode code) {
  return IsKsHangul(code) ? KsIndex(code, 0xB0) : kKsHangulCount;
}

HGCode HGCdKsHanjaCode(int index) {
  return index >= 0 && index < kKsHanjaCount ? static_cast<HGCode>(0xCAA1 + (index / 94) * 256 + index % 94) : 0;
}

int HGCdKsHanjaIndex(HGCode code) {
  return IsKsHanja(code) ? KsIndex(code, 0xCA) : kKsHanjaCount;
}

int HGKscExtIndex(HGCode code) {
  return HGExtIndexOfCode(code);
}

HGCode HGKscExtCode(int index) {
  return HGExtCodeOfIndex(index);
}

// Same lookup as HGKscExtIndex, but a miss is 8822 instead of -1.
int HGKscExtIndexOrEnd(HGCode code) {
  const int index = HGExtIndexOfCode(code);
  return index < 0 ? kKscExtCount : index;
}

// The field limits are outer bounds only: a gap code such as final 18 can pass here and is refused
// later by the index tables. The fill codes of initial and medial are below the limits, so a lone
// jamo cannot be composed.
HGCode HGKssmCompose(int initial, int medial, int final) {
  if (initial < 2 || initial > 20 || medial < 3 || medial > 29 || final < 1 || final > 29) return 0;
  const unsigned code = 0x8000u + static_cast<unsigned>(initial * 1024 + medial * 32 + final);
  const unsigned lead = code >> 8, low = code & 0xFF;
  if (lead < 0x84 || lead > 0xD3 || low < 0x31 || low > 0xFE) return 0;
  return static_cast<HGCode>(code);
}

// The outputs are raw field codes, not indexes, and are zeroed first so that a refused code leaves
// zeroes. Lone jamo are accepted with their fill codes, as lead 84 already means initial 1.
int HGKssmDecompose(HGCode code, int* initial, int* medial, int* final) {
  if (!initial || !medial || !final) return 0;
  *initial = *medial = *final = 0;
  const unsigned lead = code >> 8, low = code & 0xFF;
  if (lead < 0x84 || lead > 0xD3 || low < 0x31 || low > 0xFE) return 0;
  *initial = (code >> 10) & 0x1F;
  *medial = (code >> 5) & 0x1F;
  *final = code & 0x1F;
  return 1;
}

// For an unknown code this and the next two return the table size (19, 21, 28), which the callers
// test with a plain less-than.
int HGKssmInitialIndex(int code) {
  return code >= 0 && code < 32 && kFieldIndex.initial[code] >= 0 ? kFieldIndex.initial[code] : 19;
}
int HGKssmMedialIndex(int code) {
  return code >= 0 && code < 32 && kFieldIndex.medial[code] >= 0 ? kFieldIndex.medial[code] : 21;
}
int HGKssmFinalIndex(int code) {
  return code >= 0 && code < 32 && kFieldIndex.final[code] >= 0 ? kFieldIndex.final[code] : 28;
}
// No table contains code 0, so 0 can stand for an index out of range in these three.
int HGKssmInitialCode(int index) {
  return index >= 0 && index < 19 ? kKssmInitialCodes[index] : 0;
}
int HGKssmMedialCode(int index) {
  return index >= 0 && index < 21 ? kKssmMedialCodes[index] : 0;
}
int HGKssmFinalCode(int index) {
  return index >= 0 && index < 28 ? kKssmFinalCodes[index] : 0;
}

// The three outputs are written even when the result is 0, so the caller can see which field
// failed by its end value.
int HGKssmJamoIndex(int initial, int medial, int final, int* initialIndex, int* medialIndex, int* finalIndex) {
  if (!initialIndex || !medialIndex || !finalIndex) return 0;
  *initialIndex = HGKssmInitialIndex(initial);
  *medialIndex = HGKssmMedialIndex(medial);
  *finalIndex = HGKssmFinalIndex(final);
  return *initialIndex < 19 && *medialIndex < 21 && *finalIndex < 28;
}

// Final index 0 yields code 1, not 0, so a syllable without a final still counts as complete.
int HGKssmJamoCode(int initialIndex, int medialIndex, int finalIndex, int* initial, int* medial, int* final) {
  if (!initial || !medial || !final) return 0;
  *initial = HGKssmInitialCode(initialIndex);
  *medial = HGKssmMedialCode(medialIndex);
  *final = HGKssmFinalCode(finalIndex);
  return *initial && *medial && *final;
}

HGCode HGKssmFromJamoIndex(int initialIndex, int medialIndex, int finalIndex) {
  int initial = 0, medial = 0, final = 0;
  if (!HGKssmJamoCode(initialIndex, medialIndex, finalIndex, &initial, &medial, &final)) return 0;
  return HGKssmCompose(initial, medial, final);
}

// For the lone jamo 8841 (fields 2, 2, 1) the result is 0, with indexes 0, 21, 0: only the medial
// is at its end value.
int HGKssmToJamoIndex(HGCode code, int* initialIndex, int* medialIndex, int* finalIndex) {
  int initial = 0, medial = 0, final = 0;
  if (!initialIndex || !medialIndex || !finalIndex) return 0;
  if (!HGKssmDecompose(code, &initial, &medial, &final)) {
    *initialIndex = 19;
    *medialIndex = 21;
    *finalIndex = 28;
    return 0;
  }
  return HGKssmJamoIndex(initial, medial, final, initialIndex, medialIndex, finalIndex);
}

// Binary search, so the table must be ascending. A missing code gives `size`, which HGCdTableGet
// answers with 0.
int HGCdTableSearch(const std::uint16_t* table, HGCode code, int size) {
  if (!table || size <= 0) return size;
  int lo = 0, hi = size - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (table[mid] == code) return mid;
    if (table[mid] < code)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return size;
}

HGCode HGCdTableGet(const std::uint16_t* table, int index, int size) {
  return table && index >= 0 && index < size ? table[index] : 0;
}

int HGKsHangulIndexOfKssm(HGCode kssm) {
  const int s = HGSyllableOfKssm(kssm);
  return s >= 0 && IsKsHangul(kKsOfSyllable[s]) ? KsIndex(kKsOfSyllable[s], 0xB0) : kKsHangulCount;
}
// Differs from HGKsHangulIndexOfKssm only in its miss value, 2351 instead of 2350. The Hanja and
// extension pairs below differ in the same way, so a caller must compare with the value of the
// function it uses.
int HGKsHangulIndexFromKssm(HGCode kssm) {
  const int index = HGKsHangulIndexOfKssm(kssm);
  return index == kKsHangulCount ? kKsHangulCount + 1 : index;
}
int HGKsHanjaIndexOfKssm(HGCode kssm) {
  const int index = HGHanjaIndexOfKssm(kssm);
  return index < 0 ? kKsHanjaCount : index;
}
int HGKsHanjaIndexFromKssm(HGCode kssm) {
  const int index = HGHanjaIndexOfKssm(kssm);
  return index < 0 ? kKsHanjaCount + 1 : index;
}
int HGKscExtIndexOfKssm(HGCode kssm) {
  const int s = HGSyllableOfKssm(kssm);
  const int ext = s >= 0 ? ExtOfSyllable(s) : -1;
  return ext < 0 ? kKscExtCount : ext;
}
int HGKscExtIndexFromKssm(HGCode kssm) {
  const int index = HGKscExtIndexOfKssm(kssm);
  return index == kKscExtCount ? kKscExtCount + 1 : index;
}
// Unicode syllables run in syllable-index order from AC00, so the offset indexes the table
// directly; D7A3 is 11171.
int HGKsHangulIndexFromUcs2(HGCode unit) {
  if (unit < 0xAC00 || unit > 0xD7A3) return kKsHangulCount + 1;
  const unsigned ks = kKsOfSyllable[unit - 0xAC00];
  return IsKsHangul(ks) ? KsIndex(ks, 0xB0) : kKsHangulCount + 1;
}
int HGKscExtIndexFromUcs2(HGCode unit) {
  if (unit < 0xAC00 || unit > 0xD7A3) return kKscExtCount + 1;
  const int ext = ExtOfSyllable(unit - 0xAC00);
  return ext < 0 ? kKscExtCount + 1 : ext;
}

// The bounds check in HGCdTableGet turns both miss values of the index functions into 0.
HGCode HGKssmFromKsHangulIndex(int index) {
  return HGCdTableGet(kKssmOfKsHangul, index, kKsHangulCount);
}
HGCode HGKssmFromKsHanjaIndex(int index) {
  return HGCdTableGet(kKssmOfKsHanja, index, kKsHanjaCount);
}
HGCode HGKssmOfKsHanjaIndex(int index) {
  return HGKssmFromKsHanjaIndex(index);
}
HGCode HGKscExtKssm(int index) {
  return HGCdTableGet(kKssmOfKscExt, index, kKscExtCount);
}
HGCode HGKssmOfKscExtIndex(int index) {
  return HGKscExtKssm(index);
}

// Compatibility jamo go through the symbol rows here, so A4A1 becomes DAA1; HGKssmFromCompatJamo
// gives the lone-jamo code 8841 instead.
HGCode HGKssmFromKs(HGCode ks) {
  if (ks < 0x80) return ks;
  if (HGHccIsCp949Ext(ks)) return HGKscExtKssm(HGExtIndexOfCode(ks));
  if (IsKsHangul(ks)) return kKssmOfKsHangul[KsIndex(ks, 0xB0)];
  if (IsKsHanja(ks)) return HGHanjaKssmOfIndex(KsIndex(ks, 0xCA));
  return HGSymbolKssmOfKs(ks);
}

HGCode HGKsFromKssm(HGCode kssm) {
  if (kssm < 0x80) return kssm;
  const unsigned lead = kssm >> 8;
  if (HGHccIsValid(kssm, HGCD_KSSM) && lead >= 0x84 && lead <= 0xD3) {
    const int s = HGSyllableOfKssm(kssm);
    if (s >= 0) return kKsOfSyllable[s];
    // Lone jamo carry fill codes, which the syllable lookup refuses, so they are searched for
    // among the 51 rows.
    for (const HGCompatJamoRow& row : kCompatJamoRows)
      if (row.kssm == kssm) return row.ks;
    return 0;
  }
  if (HGHccIsValid(kssm, HGCD_KSSM) && lead >= 0xE0 && lead <= 0xF9) {
    const int index = HGHanjaIndexOfKssm(kssm);
    return index < 0 ? 0 : HGCdKsHanjaCode(index);
  }
  return HGSymbolKsOfKssm(kssm);
}

// Covers A4A1..A4D3 only; later codes of that row give 0.
HGCode HGKssmFromCompatJamo(HGCode ks) {
  return ks >= 0xA4A1 && ks < 0xA4A1 + kCompatJamoCount ? kCompatJamoRows[ks - 0xA4A1].kssm : 0;
}

HGCode HGKsCodeFromUcs2(HGCode unit) {
  if (unit < 0x80) return unit;
  if (unit >= 0xAC00 && unit <= 0xD7A3) return kKsOfSyllable[unit - 0xAC00];
  // Both jamo blocks have the same order, so one offset serves: 3131 + 7370 = A4A1, and 318E gives
  // A4FE.
  if (unit >= 0x3131 && unit <= 0x318E) return static_cast<HGCode>(unit + 0x7370);
  return 0;
}
