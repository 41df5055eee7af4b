// The jaso form: byte predicates, units and the conversions to and from KS and Johab text.
#include "base/jaso/jaso.h"

#include <initializer_list>

#include "base/codes/ks_codes.h"
#include "base/jaso/jaso_internal.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/message.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"

using namespace hg_jaso_internal;

namespace {

using namespace hg_jamo;

// KS compatibility jamo of each single jamo byte (both consonant forms, and the single Johab bytes of the
// compound vowels and finals).
struct CompatOfByte {
  HGCode ks[256];
};

constexpr CompatOfByte MakeCompatOfByte() {
  CompatOfByte t{};
  for (int k = 0; k < kCompatJamoCount; ++k) {
    const HGCompatJamoRow& row = kCompatJamoRows[k];
    // Dropping bit 15 leaves three 5-bit Johab fields. 0x8841 splits into initial 2, medial 2 and
    // final 1; 2 and 1 in the last two places mean empty, so such a row fills slot 0x82. Fields
    // reach 31 at most, so the three slot ranges from 0x80, 0xA0 and 0xC0 cannot overlap.
    const int fields = row.kssm & 0x7FFF;
    const int initial = fields >> 10, medial = (fields >> 5) & 0x1F, final = fields & 0x1F;
    if (initial != 1) t.ks[0x80 + initial] = row.ks;
    if (medial != 2) t.ks[0xA0 + medial] = row.ks;
    if (final != 1) t.ks[0xC0 + final] = row.ks;
    // A consonant with an initial form has its final form too, where there is one.
    if (row.final) t.ks[row.final] = row.ks;
  }
  return t;
}
constexpr CompatOfByte kCompatOfByte = MakeCompatOfByte();

bool IsSimpleVowelByte(int b) {
  switch (b) {
    case kVowelA:
    case kVowelAe:
    case kVowelYa:
    case kVowelYae:
    case kVowelEo:
    case kVowelE:
    case kVowelYeo:
    case kVowelYe:
    case kVowelO:
    case kVowelYo:
    case kVowelU:
    case kVowelYu:
    case kVowelEu:
    case kVowelI:
      return true;
    default:
      return false;
  }
}

// Gives the Johab medial code, joining the two bytes of a compound vowel: ㅗ alone is 13, ㅗ with ㅏ
// is 14. A second byte that does not join is ignored here, so pairs must already have been
// checked, as HGJasoParseUnit does.
int VowelCode(int v1, int v2) {
  if (v1 == kVowelO) return v2 == kVowelA ? 14 : v2 == kVowelAe ? 15 : v2 == kVowelI ? 18 : 13;
  if (v1 == kVowelU) return v2 == kVowelEo ? 21 : v2 == kVowelE ? 22 : v2 == kVowelI ? 23 : 20;
  if (v1 == kVowelEu) return v2 == kVowelI ? 28 : 27;
  return v1 - kJamoVowel;
}

// -1 when the pair is no final.
int FinalCode(int f1, int f2) {
  // The results are Johab final codes: ㅂ alone is 19, ㅂ with ㅅ is 20. The ㄹ branch is where -1
  // arises; the range test in HGKssmFromJasoUnit turns it into a failure.
  switch (f1) {
    case kFinalGiyeokByte:
      return f2 == kFinalSiotByte ? 4 : 2;
    case kFinalNieunByte:
      return f2 == kFinalJieutByte ? 6 : f2 == kFinalHieutByte ? 7 : 5;
    case kFinalRieulByte:
      switch (f2) {
        case 0:
          return 9;
        case kFinalGiyeokByte:
          return 10;
        case kFinalMieumByte:
          return 11;
        case kFinalBieupByte:
          return 12;
        case kFinalSiotByte:
          return 13;
        case kFinalTieutByte:
          return 14;
        case kFinalPieupByte:
          return 15;
        case kFinalHieutByte:
          return 16;
        default:
          return -1;
      }
    case kFinalBieupByte:
      return f2 == kFinalSiotByte ? 20 : 19;
    default:
      return f1 - kJamoFinal;
  }
}

// Jaso bytes of the Johab medial codes (0 where the code writes nothing).
struct FieldBytes {
  HGJamoBytes medial[32], final[32];
};
// Inverts the two code tables at compile time, so a 5-bit field leads straight to its bytes.
// Finals start at 1 because index 0 is a syllable without a final.
constexpr FieldBytes MakeFieldBytes() {
  FieldBytes t{};
  for (int v = 0; v < 21; ++v) t.medial[kKssmMedialCodes[v]] = kJasoVowelBytes[v];
  for (int f = 1; f < 28; ++f) t.final[kKssmFinalCodes[f]] = kJasoFinalBytes[f];
  return t;
}
constexpr FieldBytes kFieldBytes = MakeFieldBytes();

// s counts syllables from U+AC00, 588 (21 vowels by 28 finals) to each initial. 한 is U+D55C, so s
// is 10588: 10588 / 588 = 18 for ㅎ, remainder 4; 4 / 28 = 0 for ㅏ; 10588 % 28 = 4 for ㄴ. Writes
// two to five bytes and no terminator, and returns the new end.
inline HGByte* PutSyllable(int s, HGByte* o) {
  *o++ = kJasoInitialBytes[s / 588];
  const HGJamoBytes v = kJasoVowelBytes[(s % 588) / 28];
  *o++ = v.first;
  if (v.second) *o++ = v.second;
  if (const int t = s % 28) {
    const HGJamoBytes f = kJasoFinalBytes[t];
    *o++ = f.first;
    if (f.second) *o++ = f.second;
  }
  return o;
}

// Must agree with PutSyllable, so that HGJasoLength reports the length HGJasoFromKsBuf writes. 값
// gives 2 + 0 + 2 = 4.
inline int SyllableLength(int s) {
  const int t = s % 28;
  return 2 + (kJasoVowelBytes[(s % 588) / 28].second ? 1 : 0) + (t ? (kJasoFinalBytes[t].second ? 2 : 1) : 0);
}

// The KS to jaso walk. With out null it only counts. Returns the length, or -1 on failure.
int FromKs(const HGByte* ks, HGByte* out) {
  HGByte* o = out;
  int n = 0;
  const HGByte* p = ks;
  while (*p) {
    const HGByte b = *p;
    if (b < 0x80) {
      if (o) *o++ = b;
      ++n;
      ++p;
      continue;
    }
    const HGByte t = p[1];
    // A lead byte with nothing after it ends the walk and is dropped; the text before it still
    // counts as converted.
    if (t == 0) break;
    // The common case first: a KS X 1001 syllable.
    if (b >= 0xB0 && b <= 0xC8 && t >= 0xA1 && t <= 0xFE) {
      // The table holds 94 entries to a lead byte: 0xB0A1 is entry 0 and 0xB1A1 entry 94.
      // Subtracting 0xAC00 gives the syllable index PutSyllable takes.
      const int s = kUcs2OfKsHangul[(b - 0xB0) * 94 + (t - 0xA1)] - 0xAC00;
      if (o)
        o = PutSyllable(s, o), n = static_cast<int>(o - out);
      else
        n += SyllableLength(s);
      p += 2;
      continue;
    }
    const HGCode code = static_cast<HGCode>(b << 8 | t);
    // A second byte below 0x80 is accepted just for CP949 extension codes; any other ends the
    // walk, and what came before is kept.
    if (t < 0x80 && !HGHccIsCp949Ext(code)) break;
    HGJasoUnit unit{};
    if (!HGJasoUnitFromKs(code, &unit)) return -1;
    if (o) {
      o += PutUnit(unit, o);
      n = static_cast<int>(o - out);
    } else {
      HGByte bytes[6];
      n += PutUnit(unit, bytes);
    }
    p += 2;
  }
  if (o) *o = 0;
  return n;
}

// The jaso to KS walk. With out null it only counts. Returns the length, or -1 on failure.
int ToKs(const HGByte* jaso, HGByte* out) {
  int n = 0;
  for (const HGByte* p = jaso; *p;) {
    HGCode ks = 0;
    int length = 0;
    if (!NextKsCode(p, &ks, &length)) return -1;
    // A character with no KS code ends the walk without an error, so the result is the text before
    // it, whereas a unit that cannot be parsed fails the whole conversion.
    if (ks == 0) break;
    if (ks >= 0x80) {
      if (out) out[n] = static_cast<HGByte>(ks >> 8);
      ++n;
    }
    if (out) out[n] = static_cast<HGByte>(ks & 0xFF);
    ++n;
    p += length;
  }
  if (out) out[n] = 0;
  return n;
}

// Sized for the widest growth: two KS or Johab bytes become at most five jaso bytes, and one jaso
// byte at most two KS or Johab bytes. The 1 is for the terminator.
HGByte* NewBuffer(const HGByte* input) {
  return HGMemAllocArray<HGByte>(static_cast<std::size_t>(HGStrLen(input)) * 5 + 1);
}

// Runs a buffer conversion into a new block; null on failure.
template <class Convert>
HGByte* IntoNew(const HGByte* input, Convert convert) {
  // convert must return nonzero on success. The block then belongs to the caller, who releases it
  // with HGMemFree; on failure it is freed here.
  if (!input) return nullptr;
  HGByte* out = NewBuffer(input);
  if (out && !convert(input, out)) {
    HGMemFree(out);
    return nullptr;
  }
  return out;
}

}  // namespace

namespace hg_jaso_internal {

// Writes no terminator, so that walks can append unit after unit. An escape keeps the high byte of
// its Johab code in vowel1 and the low byte in final1.
int PutUnit(const HGJasoUnit& u, HGByte* out) {
  int n = 0;
  if (IsAsciiUnit(u)) {
    out[n++] = u.initial;
  } else if (IsEscapeUnit(u)) {
    out[n++] = kJasoEscapeLead;
    out[n++] = u.vowel1;
    out[n++] = u.final1;
  } else {
    for (HGByte b : {u.initial, u.vowel1, u.vowel2, u.final1, u.final2})
      if (b) out[n++] = b;
  }
  return n;
}

int NextKsCode(const HGByte* s, HGCode* ks, int* length) {
  HGJasoUnit unit{};
  HGCode kssm = 0;
  // The end of the text gives code 0 and so fails too, which is why callers test for the
  // terminator first. Success can still leave *ks at 0, when HGKsFromKssm finds no code.
  if (!HGJasoParseUnit(s, &unit, length) || !HGKssmFromJasoUnit(&unit, &kssm) || kssm == 0) return 0;
  *ks = HGKsFromKssm(kssm);
  return 1;
}

void ShowJamoOrderMessage() {
  HGMsgShow("정해진 자소 형식이 아닙니다"_ks, "경고"_ks);
}

}  // namespace hg_jaso_internal

int HGJasoIsSonorant(int byte) {
  using namespace hg_jamo;
  return IsSimpleVowelByte(byte) || byte == kFinalNieunByte || byte == kFinalRieulByte || byte == kFinalMieumByte ||
         byte == kFinalIeungByte;
}

int HGJasoIsAllJamo(const HGByte* s) {
  if (!s || !*s) return 0;
  for (; *s; ++s)
    if (HGJasoByteKind(*s) != kJasoJamo) return 0;
  return 1;
}

// Not the reverse of HGJasoIsAllJamo: jamo mixed with ASCII, empty text and null give 0 from both.
int HGJasoHasNoJamo(const HGByte* s) {
  if (!s || !*s) return 0;
  while (*s) {
    const int kind = HGJasoByteKind(*s);
    if (kind == kJasoJamo) return 0;
    if (kind == kJasoEscape) {
      if (!s[1] || !s[2]) return 0;
      // Both data bytes are skipped, as they may have values that would pass for jamo.
      s += 3;
    } else {
      ++s;
    }
  }
  return 1;
}

int HGJasoFromCompatJamo(HGCode ks, int role) {
  if (ks < 0xA4A1 || ks >= 0xA4A1 + kCompatJamoCount) return 0;
  const HGCompatJamoRow& row = kCompatJamoRows[ks - 0xA4A1];
  switch (role) {
    case kJamoInitial:
      return row.initial;
    case kJamoVowel:
      return row.vowel;
    case kJamoFinal:
      return row.final;
    default:
      return 0;
  }
}

HGCode HGJasoToCompatJamo(int byte) {
  return byte >= 0x80 && byte <= 0xFF ? kCompatOfByte.ks[byte] : 0;
}

int HGJasoHasCompatJamo(const HGByte* s) {
  if (!s) return 0;
  // A string of ASCII letters and whole syllables (an initial consonant and a vowel) holds no compatibility
  // jamo, whatever the conversion of its syllables gives; most words are such strings, and the test needs no
  // conversion then.
  bool plain = true;
  for (const HGByte* p = s; *p && plain;) {
    HGJasoUnit unit{};
    int length = 0;
    // A unit must have both an initial and a vowel to count as a whole syllable; a lone ㄱ or ㅏ
    // sends the text to the slower test below.
    plain = HGJasoParseUnit(p, &unit, &length) && length > 0 &&
            (*p < 0x80 || (unit.initial >= hg_jamo::kInitialGiyeok && unit.initial <= hg_jamo::kInitialHieut &&
                           unit.vowel1 >= hg_jamo::kVowelA && unit.vowel1 <= hg_jamo::kVowelI));
    p += length;
  }
  if (plain) return 0;
  int found = 0;
  for (const HGByte* p = s; *p;) {
    HGCode ks = 0;
    int length = 0;
    if (!NextKsCode(p, &ks, &length)) return 0;
    if (ks == 0) break;
    // The walk goes on after a hit because a later unit that cannot be converted still turns the
    // answer into 0.
    if (ks >= 0xA4A1 && ks <= 0xA4FE) found = 1;
    p += length;
  }
  return found;
}

// Takes the longest unit at s: an optional initial, then up to two vowels and up to two finals. ㄱ
// ㅗ ㅏ ㄴ is one unit of length 4, while in ㄱ ㅏ ㅏ the second vowel cannot join and begins the next
// unit.
int HGJasoParseUnit(const HGByte* s, HGJasoUnit* unit, int* length) {
  if (!s || !unit || !length) return 0;
  *unit = HGJasoUnit{};
  *length = 0;
  // Empty text succeeds with length 0, so a loop that advances by length has to test for the end
  // itself.
  if (!s[0]) return 1;
  if (s[0] < 0x80) {
    unit->initial = s[0];
    *length = 1;
    return 1;
  }
  if (s[0] == kJasoEscapeLead) {
    if (!s[1] || !s[2]) return 0;
    *unit = HGJasoUnit{kJasoEscapeLead, s[1], 0, s[2], 0};
    *length = 3;
    return 1;
  }
  int i = 0;
  if (s[0] >= 0x81 && s[0] <= 0x9F) unit->initial = s[i++];
  if (s[i] > 0xA0) {
    if (s[i] >= 0xA1 && s[i] <= 0xBF) {
      unit->vowel1 = s[i++];
      if (HGJasoCanJoinVowels(unit->vowel1, s[i])) unit->vowel2 = s[i++];
    }
    if (s[i] >= 0xC1 && s[i] <= 0xDF) {
      unit->final1 = s[i++];
      if (HGJasoCanJoinFinals(unit->final1, s[i])) unit->final2 = s[i++];
    }
  }
  if (i == 0) return 0;
  *length = i;
  return 1;
}

int HGKssmFromJasoUnit(const HGJasoUnit* unit, HGCode* code) {
  if (!unit || !code) return 0;
  *code = 0;
  if (IsAsciiUnit(*unit)) {
    *code = unit->initial;
    return 1;
  }
  if (IsEscapeUnit(*unit)) {
    *code = static_cast<HGCode>(unit->vowel1 << 8 | unit->final1);
    return 1;
  }
  // Missing parts take the Johab fillers 1, 2 and 1. For 한 the fields are 20, 3 and 5, giving
  // 0x8000 + 20480 + 96 + 5 = 0xD065.
  const int initial = unit->initial ? unit->initial - 0x80 : 1;
  const int vowel = unit->vowel1 ? VowelCode(unit->vowel1, unit->vowel2) : 2;
  const int final = unit->final1 ? FinalCode(unit->final1, unit->final2) : 1;
  if (initial < 1 || initial > 20 || vowel < 2 || vowel > 29 || final < 1 || final > 29) return 0;
  if (initial == 1 && vowel == 2 && final == 1) return 0;
  *code = static_cast<HGCode>(0x8000 + initial * 1024 + vowel * 32 + final);
  return 1;
}

int HGJasoUnitFromKssm(HGCode code, HGJasoUnit* unit) {
  if (!unit) return 0;
  *unit = HGJasoUnit{};
  if (code < 0x80) {
    if (code == 0) return 0;
    unit->initial = static_cast<HGByte>(code);
    return 1;
  }
  const int initial = (code >> 10) & 0x1F, vowel = (code >> 5) & 0x1F, final = code & 0x1F;
  // Fields outside the jamo ranges mean the code is some other character, such as a Chinese one,
  // so both bytes are kept as an escape and can be restored unchanged.
  if (initial < 1 || initial > 20 || vowel < 2 || vowel > 29 || final < 1 || final > 29) {
    *unit = HGJasoUnit{kJasoEscapeLead, static_cast<HGByte>(code >> 8), 0, static_cast<HGByte>(code & 0xFF), 0};
    return 1;
  }
  if (initial == 1 && vowel == 2 && final == 1) return 0;
  if (initial != 1) unit->initial = static_cast<HGByte>(0x80 + initial);
  // Fills both halves of a compound: medial 14 gives ㅗ and ㅏ, which VowelCode turns back into 14.
  unit->vowel1 = kFieldBytes.medial[vowel].first;
  unit->vowel2 = kFieldBytes.medial[vowel].second;
  unit->final1 = kFieldBytes.final[final].first;
  unit->final2 = kFieldBytes.final[final].second;
  return 1;
}

int HGJasoUnitFromKs(HGCode ks, HGJasoUnit* unit) {
  return HGJasoUnitFromKssm(HGKssmFromKs(ks), unit);
}

// Wraps a two-byte code as an escape without splitting it, so a Hangul syllable stays whole here,
// unlike in HGJasoUnitFromKssm. Codes from 0x80 to 0xFF fit neither form and fail.
int HGJasoUnitFromCode(HGCode code, HGJasoUnit* unit) {
  if (!unit) return 0;
  *unit = HGJasoUnit{};
  if (code == 0 || (code >= 0x80 && code < 0x100)) return 0;
  if (code < 0x80)
    unit->initial = static_cast<HGByte>(code);
  else
    *unit = HGJasoUnit{kJasoEscapeLead, static_cast<HGByte>(code >> 8), 0, static_cast<HGByte>(code & 0xFF), 0};
  return 1;
}

int HGJasoUnitToBytes(const HGJasoUnit* unit, HGByte* out, int* count) {
  if (!unit || !out || !count) return 0;
  *count = PutUnit(*unit, out);
  out[*count] = 0;
  return 1;
}

int HGJasoUnitClear(HGJasoUnit* unit) {
  if (!unit) return 0;
  *unit = HGJasoUnit{};
  return 1;
}

// The return value reports whether the comparison could be made; the order is the sign of *result,
// whose size means nothing.
int HGJasoUnitCompare(const HGJasoUnit* a, const HGJasoUnit* b, int* result) {
  if (!a || !b || !result) return 0;
  *result = 0;
  if (a->initial > kJasoEscapeLead || b->initial > kJasoEscapeLead) return 0;
  // Hangul units first, then escapes, then units whose first byte is below 0x80.
  auto rank = [](const HGJasoUnit* u) { return u->initial < 0x80 ? 2 : u->initial == kJasoEscapeLead ? 1 : 0; };
  const int ra = rank(a), rb = rank(b);
  if (ra != rb) {
    *result = ra < rb ? -1 : 1;
  } else if (ra == 2) {
    *result = a->initial - b->initial;
  } else if (ra == 1) {
    *result = a->vowel1 != b->vowel1 ? a->vowel1 - b->vowel1 : a->final1 - b->final1;
  } else {
    // Missing parts are 0 and sort before present ones, so 가 comes before 각.
    const HGByte x[5] = {a->initial, a->vowel1, a->vowel2, a->final1, a->final2};
    const HGByte y[5] = {b->initial, b->vowel1, b->vowel2, b->final1, b->final2};
    for (int i = 0; i < 5 && *result == 0; ++i) *result = x[i] - y[i];
  }
  return 1;
}

int HGJasoUnitFinalClass(const HGJasoUnit* unit) {
  if (!unit || IsAsciiUnit(*unit) || IsEscapeUnit(*unit)) return kFinalUnknown;
  // Tested before final1, because a compound final that begins with ㄹ, such as ㄺ, has to count as
  // a consonant and not as ㄹ.
  if (unit->final2) return kFinalConsonant;
  if (unit->final1) return unit->final1 == hg_jamo::kFinalRieulByte ? kFinalRieul : kFinalConsonant;
  if (unit->vowel1) return kFinalVowel;
  return unit->initial ? kFinalConsonant : kFinalUnknown;
}

// Writes each part as its own two-byte jamo: 과 becomes ㄱㅗㅏ, six bytes. The fullest unit needs 11
// bytes with the terminator. Once the arguments are accepted, *length stays 0 on failure.
int HGJasoUnitToCompatJamo(const HGJasoUnit* unit, HGByte* out, int* length) {
  if (!unit || !out || !length) return 0;
  *length = 0;
  out[0] = 0;
  int n = 0;
  if (IsAsciiUnit(*unit)) {
    out[n++] = unit->initial;
  } else if (IsEscapeUnit(*unit)) {
    // The escape holds a Johab code; KS text needs the KS code of the same character.
    const HGCode ks = HGKsFromKssm(static_cast<HGCode>(unit->vowel1 << 8 | unit->final1));
    if (ks == 0) return 0;
    out[n++] = static_cast<HGByte>(ks >> 8);
    out[n++] = static_cast<HGByte>(ks & 0xFF);
  } else {
    for (HGByte b : {unit->initial, unit->vowel1, unit->vowel2, unit->final1, unit->final2}) {
      if (!b) continue;
      const HGCode ks = HGJasoToCompatJamo(b);
      if (ks == 0) return 0;
      out[n++] = static_cast<HGByte>(ks >> 8);
      out[n++] = static_cast<HGByte>(ks & 0xFF);
    }
  }
  out[n] = 0;
  *length = n;
  return 1;
}

// Empty text gives null here, as a failure does, while HGJasoToKsNew returns an empty string for
// it.
HGByte* HGJasoFromKs(const HGByte* ks) {
  if (!ks || !*ks) return nullptr;
  return IntoNew(ks, HGJasoFromKsBuf);
}

int HGJasoFromKsBuf(const HGByte* ks, HGByte* out) {
  if (!ks || !out) return 0;
  if (FromKs(ks, out) < 0) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

int HGJasoLength(const HGByte* ks) {
  if (!ks) return 0;
  const int n = FromKs(ks, nullptr);
  return n < 0 ? 0 : n;
}

HGByte* HGJasoToKsNew(const HGByte* jaso) {
  return IntoNew(jaso, HGJasoToKs);
}

int HGJasoToKs(const HGByte* jaso, HGByte* out) {
  if (!jaso || !out) return 0;
  if (ToKs(jaso, out) < 0) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

int HGJasoKsLength(const HGByte* jaso) {
  if (!jaso) return 0;
  const int n = ToKs(jaso, nullptr);
  return n < 0 ? 0 : n;
}

int HGJasoToKsJamo(const HGByte* jaso, HGByte* out) {
  if (!jaso || !out) return 0;
  HGByte* o = out;
  *o = 0;
  for (const HGByte* p = jaso; *p;) {
    HGJasoUnit unit{};
    int length = 0, written = 0;
    if (!HGJasoParseUnit(p, &unit, &length) || !HGJasoUnitToCompatJamo(&unit, o, &written)) {
      out[0] = 0;
      return 0;
    }
    o += written;
    p += length;
  }
  *o = 0;
  return 1;
}

int HGJasoToKsMixed(const HGByte* jaso, HGByte* out) {
  if (!jaso || !out) return 0;
  out[0] = 0;
  HGJasoUnit first{};
  int length = 0;
  if (!HGJasoParseUnit(jaso, &first, &length)) return 0;
  // A text that starts with a bare vowel or final, such as the ending ㄴ다, has no whole syllable to
  // write first, so that unit goes out as jamo and the rest as syllables. ASCII and escape units
  // have initial set and take this ordinary path.
  if (first.initial) return HGJasoToKs(jaso, out);
  if (!first.vowel1 && !first.final1) return 0;
  int written = 0;
  if (!HGJasoUnitToCompatJamo(&first, out, &written)) return 0;
  if (!HGJasoToKs(jaso + length, out + written)) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

HGByte* HGJasoToKsMixedNew(const HGByte* jaso) {
  return IntoNew(jaso, HGJasoToKsMixed);
}

int HGJasoToKssmBuf(const HGByte* jaso, HGByte* out) {
  if (!jaso || !out) return 0;
  HGByte* o = out;
  for (const HGByte* p = jaso; *p;) {
    HGJasoUnit unit{};
    HGCode code = 0;
    int length = 0;
    if (!HGJasoParseUnit(p, &unit, &length) || !HGKssmFromJasoUnit(&unit, &code) || code == 0) {
      out[0] = 0;
      return 0;
    }
    if (code >= 0x80) *o++ = static_cast<HGByte>(code >> 8);
    *o++ = static_cast<HGByte>(code & 0xFF);
    p += length;
  }
  *o = 0;
  return 1;
}

HGByte* HGJasoToKssm(const HGByte* jaso) {
  return IntoNew(jaso, HGJasoToKssmBuf);
}

int HGJasoFromKssmBuf(const HGByte* kssm, HGByte* out) {
  if (!kssm || !out) return 0;
  HGByte* o = out;
  for (const HGByte* p = kssm; *p;) {
    if (*p < 0x80) {
      *o++ = *p++;
      continue;
    }
    if (!p[1]) break;
    HGJasoUnit unit{};
    if (!HGJasoUnitFromKssm(static_cast<HGCode>(p[0] << 8 | p[1]), &unit)) {
      out[0] = 0;
      return 0;
    }
    o += PutUnit(unit, o);
    p += 2;
  }
  *o = 0;
  return 1;
}

HGByte* HGJasoFromKssm(const HGByte* kssm) {
  return IntoNew(kssm, HGJasoFromKssmBuf);
}

// With a leading '@' the text is groups of three bytes, a role letter and a KS jamo: "@cㄱjㅏgㄴ"
// gives three jaso bytes. The role letter is what tells an initial ㄱ from a final ㄱ. Without '@'
// it is plain KS text.
int HGJasoFromAtNotationBuf(const HGByte* text, HGByte* out) {
  if (!text || !out) return 0;
  if (text[0] != '@') return HGJasoFromKsBuf(text, out);
  HGByte* o = out;
  for (const HGByte* p = text + 1; *p; p += 3) {
    int role = 0;
    switch (p[0]) {
      case 'C':
      case 'c':
        role = kJamoInitial;
        break;
      case 'J':
      case 'j':
        role = kJamoVowel;
        break;
      case 'G':
      case 'g':
        role = kJamoFinal;
        break;
      default:
        role = 0;
    }
    // Testing both jamo bytes before p moves on by 3 keeps the loop from stepping over the
    // terminator in a short last group.
    const int b = role && p[1] >= 0x80 && p[2] ? HGJasoFromCompatJamo(static_cast<HGCode>(p[1] << 8 | p[2]), role) : 0;
    if (!b) {
      out[0] = 0;
      return 0;
    }
    *o++ = static_cast<HGByte>(b);
  }
  *o = 0;
  return 1;
}

HGByte* HGJasoFromAtNotation(const HGByte* text) {
  return IntoNew(text, HGJasoFromAtNotationBuf);
}

// Reads leading jamo as vowels and finals that continue a syllable, then KS text, then perhaps one
// closing jamo as the initial of the next syllable: ㄴ다ㄱ gives final ㄴ, the bytes of 다 and initial
// ㄱ.
int HGJasoFromJamoSeq(const HGByte* text, HGByte* out) {
  if (!text || !out) return 0;
  out[0] = 0;
  auto isJamo = [](const HGByte* p) { return p[0] == 0xA4 && p[1] >= 0xA1 && p[1] <= 0xFE; };
  if (!isJamo(text)) return 0;
  // What the last jamo was decides what may follow: a vowel may be joined by a second vowel, a
  // final by a second final, and a compound takes no more of its kind. A vowel after a final is
  // refused.
  enum class Last { kNone, kVowel, kCompoundVowel, kFinal, kCompoundFinal };
  Last last = Last::kNone;
  HGByte* o = out;
  const HGByte* p = text;
  for (; isJamo(p); p += 2) {
    const HGCode ks = static_cast<HGCode>(p[0] << 8 | p[1]);
    const int k = ks - 0xA4A1;
    const HGCompatJamoRow* row = k < kCompatJamoCount ? &kCompatJamoRows[k] : nullptr;
    bool ok = row != nullptr;
    if (ok && row->vowelPair.first) {
      if (row->vowelPair.second) {
        // A compound vowel jamo stands for its two bytes.
        ok = last == Last::kNone;
        *o++ = row->vowelPair.first;
        *o++ = row->vowelPair.second;
        last = Last::kCompoundVowel;
      } else if (last == Last::kNone) {
        *o++ = row->vowel;
        last = Last::kVowel;
      } else {
        ok = last == Last::kVowel && HGJasoCanJoinVowels(o[-1], row->vowel);
        *o++ = row->vowel;
        last = Last::kCompoundVowel;
      }
    } else if (ok && row->finalPair.first) {
      if (row->finalPair.second) {
        ok = last == Last::kNone || last == Last::kVowel || last == Last::kCompoundVowel;
        *o++ = row->finalPair.first;
        *o++ = row->finalPair.second;
        last = Last::kCompoundFinal;
      } else if (last == Last::kFinal) {
        ok = HGJasoCanJoinFinals(o[-1], row->final);
        *o++ = row->final;
        last = Last::kCompoundFinal;
      } else {
        ok = last != Last::kCompoundFinal;
        *o++ = row->final;
        last = Last::kFinal;
      }
    } else {
      // ㄸ, ㅃ, ㅉ and the archaic jamo have no byte here.
      ok = false;
    }
    // The branches write before this test, so the bytes of a refused jamo may already be in out;
    // ending out at its first byte discards them.
    if (!ok) {
      out[0] = 0;
      ShowJamoOrderMessage();
      return 0;
    }
  }
  *o = 0;
  if (!*p) return 1;
  int lastOffset = 0, lastLength = 0;
  HGHccLastCode(p, &lastOffset, &lastLength, HGCD_KS);
  const HGByte* tail = p + lastOffset;
  if (lastLength == 2 && isJamo(tail)) {
    const int initial = HGJasoFromCompatJamo(static_cast<HGCode>(tail[0] << 8 | tail[1]), kJamoInitial);
    if (!initial) {
      out[0] = 0;
      ShowJamoOrderMessage();
      return 0;
    }
    // HGJasoFromKsBuf converts up to the terminator, so the text before the closing jamo is copied
    // to its own block.
    HGByte* rest = HGMemAllocArray<HGByte>(static_cast<std::size_t>(lastOffset + 1));
    if (!rest) return 0;
    HGMemCopy(rest, p, static_cast<std::size_t>(lastOffset));
    const int ok = HGJasoFromKsBuf(rest, o);
    HGMemFree(rest);
    if (!ok) {
      out[0] = 0;
      return 0;
    }
    // The conversion reports success and not a length, so the end is measured before the initial
    // is added.
    o += HGStrLen(o);
    *o++ = static_cast<HGByte>(initial);
    *o = 0;
    return 1;
  }
  if (!HGJasoFromKsBuf(p, o)) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

HGByte* HGJasoFromJamoSeqNew(const HGByte* text) {
  return IntoNew(text, HGJasoFromJamoSeq);
}

int HGJasoCopy(HGByte* dst, const HGByte* src) {
  return HGStrCopy(dst, src) ? 1 : 0;
}

// A return of 0 means the texts could not be compared, and *result, where given, does not mean
// equality then; that needs a return of 1 as well.
int HGJasoCompare(const HGByte* a, const HGByte* b, int* result) {
  if (!a || !b || !result) return 0;
  *result = 0;
  // Going by units gives the order of HGJasoUnitCompare, with Hangul before ASCII, which plain
  // byte order would reverse. When one text runs out, the longer is greater: 가 comes before 가나.
  while (*a && *b) {
    HGJasoUnit ua{}, ub{};
    int la = 0, lb = 0, r = 0;
    if (!HGJasoParseUnit(a, &ua, &la) || !HGJasoParseUnit(b, &ub, &lb) || !HGJasoUnitCompare(&ua, &ub, &r)) return 0;
    if (r != 0) {
      *result = r < 0 ? -1 : 1;
      return 1;
    }
    a += la;
    b += lb;
  }
  *result = *a ? 1 : *b ? -1 : 0;
  return 1;
}
