// The jaso form: the engine's internal Korean text, one byte per jamo, so that a word can be cut between any
// two jamo. A jaso string is zero-terminated; each byte is
//   0x00           the end;
//   0x01..0x7F     an ASCII character;
//   0xE0           an escape: the next two bytes (any values) are the Johab code, high byte first, of a
//                  character that is no Hangul syllable (Hanja, symbols, KS compatibility jamo ...); walkers
//                  step over an escape as three bytes;
//   other >= 0x80  a jamo: initial 0x80 + Johab initial code, vowel 0xA0 + medial code, final 0xC0 + final
//                  code; compound vowels and finals are two bytes (ㅘ AD A3, ㄳ C2 D5).
// So 각 is 82 A3 C2 and 漢 is E0 F7 D3. Write jaso text in sources with the "..."_jaso literal.
//
// Conventions: functions return 1/0 (or a pointer, null on failure) and check their pointers first. *New
// results are new blocks that the caller frees with HGMemFree. Caller buffers for jaso results, and for KS
// results of jaso input, take 5 x input length + 1 bytes.
#pragma once

#include "base/support/api.h"
#include "base/support/types.h"

// A jaso string (zero-terminated).
using HGJasoString = HGByte*;

// One parsed syllable: each field a jamo byte or 0. vowel2 and final2 hold the second byte of a compound.
// An ASCII character is {c, 0, 0, 0, 0}; an escape {0xE0, high, 0, low, 0}; the cleared unit is all 0.
// Arrays of units end with a unit whose first byte is 0.
struct HGJasoUnit {
  HGByte initial, vowel1, vowel2, final1, final2;
};

// Byte kinds.
inline constexpr int kJasoEnd = 1;
inline constexpr int kJasoJamo = 2;
inline constexpr int kJasoAscii = 3;
inline constexpr int kJasoEscape = 4;
inline constexpr HGByte kJasoEscapeLead = 0xE0;

// Final-sound classes of a word's end, as morpheme records store them.
inline constexpr int kFinalUnknown = 0;
inline constexpr int kFinalConsonant = 0x20;  // a consonant other than ㄹ
inline constexpr int kFinalVowel = 0x40;
inline constexpr int kFinalRieul = 0x60;

// Roles for HGJasoFromCompatJamo.
inline constexpr int kJamoInitial = 0x80;
inline constexpr int kJamoVowel = 0xA0;
inline constexpr int kJamoFinal = 0xC0;

// The jamo bytes, one name each, for rules that test or write a single jamo; whole texts are written with
// "..."_jaso. Compound vowels and finals have no byte of their own: they are two of these.
namespace hg_jamo {
inline constexpr HGByte kInitialGiyeok = 0x82;         // ㄱ, the first initial
inline constexpr HGByte kInitialSsangGiyeok = 0x83;    // ㄲ
inline constexpr HGByte kInitialNieun = 0x84;          // ㄴ
inline constexpr HGByte kInitialDigeut = 0x85;         // ㄷ
inline constexpr HGByte kInitialSsangDigeut = 0x86;    // ㄸ
inline constexpr HGByte kInitialRieul = 0x87;          // ㄹ
inline constexpr HGByte kInitialMieum = 0x88;          // ㅁ
inline constexpr HGByte kInitialBieup = 0x89;          // ㅂ
inline constexpr HGByte kInitialSsangBieup = 0x8A;     // ㅃ
inline constexpr HGByte kInitialSiot = 0x8B;           // ㅅ
inline constexpr HGByte kInitialSsangSiot = 0x8C;      // ㅆ
inline constexpr HGByte kInitialIeung = 0x8D;          // ㅇ
inline constexpr HGByte kInitialJieut = 0x8E;          // ㅈ
inline constexpr HGByte kInitialSsangJieut = 0x8F;     // ㅉ
inline constexpr HGByte kInitialChieut = 0x90;         // ㅊ
inline constexpr HGByte kInitialKieuk = 0x91;          // ㅋ
inline constexpr HGByte kInitialTieut = 0x92;          // ㅌ
inline constexpr HGByte kInitialPieup = 0x93;          // ㅍ
inline constexpr HGByte kInitialHieut = 0x94;          // ㅎ, the last initial
inline constexpr HGByte kVowelA = 0xA3;                // ㅏ, the first vowel
inline constexpr HGByte kVowelAe = 0xA4;               // ㅐ
inline constexpr HGByte kVowelYa = 0xA5;               // ㅑ
inline constexpr HGByte kVowelYae = 0xA6;              // ㅒ
inline constexpr HGByte kVowelEo = 0xA7;               // ㅓ
inline constexpr HGByte kVowelE = 0xAA;                // ㅔ
inline constexpr HGByte kVowelYeo = 0xAB;              // ㅕ
inline constexpr HGByte kVowelYe = 0xAC;               // ㅖ
inline constexpr HGByte kVowelO = 0xAD;                // ㅗ
inline constexpr HGByte kVowelYo = 0xB3;               // ㅛ
inline constexpr HGByte kVowelU = 0xB4;                // ㅜ
inline constexpr HGByte kVowelYu = 0xBA;               // ㅠ
inline constexpr HGByte kVowelEu = 0xBB;               // ㅡ
inline constexpr HGByte kVowelI = 0xBD;                // ㅣ, the last vowel
inline constexpr HGByte kFinalGiyeokByte = 0xC2;       // ㄱ, the first final
inline constexpr HGByte kFinalSsangGiyeokByte = 0xC3;  // ㄲ
inline constexpr HGByte kFinalNieunByte = 0xC5;        // ㄴ
inline constexpr HGByte kFinalDigeutByte = 0xC8;       // ㄷ
inline constexpr HGByte kFinalRieulByte = 0xC9;        // ㄹ
inline constexpr HGByte kFinalMieumByte = 0xD1;        // ㅁ
inline constexpr HGByte kFinalBieupByte = 0xD3;        // ㅂ
inline constexpr HGByte kFinalSiotByte = 0xD5;         // ㅅ
inline constexpr HGByte kFinalSsangSiotByte = 0xD6;    // ㅆ
inline constexpr HGByte kFinalIeungByte = 0xD7;        // ㅇ
inline constexpr HGByte kFinalJieutByte = 0xD8;        // ㅈ
inline constexpr HGByte kFinalChieutByte = 0xD9;       // ㅊ
inline constexpr HGByte kFinalKieukByte = 0xDA;        // ㅋ
inline constexpr HGByte kFinalTieutByte = 0xDB;        // ㅌ
inline constexpr HGByte kFinalPieupByte = 0xDC;        // ㅍ
inline constexpr HGByte kFinalHieutByte = 0xDD;        // ㅎ, the last final
}  // namespace hg_jamo

namespace hg_jaso_detail {
// Other form of each consonant byte (initial <-> final), 0 for bytes without one.
struct ConsonantPairs {
  HGByte other[256];
};
constexpr ConsonantPairs MakeConsonantPairs() {
  ConsonantPairs t{};
  using namespace hg_jamo;
  constexpr HGByte pairs[16][2] = {
      {kInitialGiyeok, kFinalGiyeokByte},       {kInitialSsangGiyeok, kFinalSsangGiyeokByte},
      {kInitialNieun, kFinalNieunByte},         {kInitialDigeut, kFinalDigeutByte},
      {kInitialRieul, kFinalRieulByte},         {kInitialMieum, kFinalMieumByte},
      {kInitialBieup, kFinalBieupByte},         {kInitialSiot, kFinalSiotByte},
      {kInitialSsangSiot, kFinalSsangSiotByte}, {kInitialIeung, kFinalIeungByte},
      {kInitialJieut, kFinalJieutByte},         {kInitialChieut, kFinalChieutByte},
      {kInitialKieuk, kFinalKieukByte},         {kInitialTieut, kFinalTieutByte},
      {kInitialPieup, kFinalPieupByte},         {kInitialHieut, kFinalHieutByte}};
  for (const auto& p : pairs) {
    t.other[p[0]] = p[1];
    t.other[p[1]] = p[0];
  }
  return t;
}
inline constexpr ConsonantPairs kConsonantPairs = MakeConsonantPairs();
}  // namespace hg_jaso_detail

// 1 end, 2 jamo, 3 ASCII, 4 escape lead.
constexpr int HGJasoByteKind(int byte) {
  const unsigned b = static_cast<unsigned>(byte) & 0xFF;
  return b == 0 ? kJasoEnd : b < 0x80 ? kJasoAscii : b == kJasoEscapeLead ? kJasoEscape : kJasoJamo;
}
// Whether a jaso byte is an initial consonant (ㄱ to ㅎ), a vowel (ㅏ to ㅣ) or a final consonant (ㄱ to ㅎ).
constexpr bool HGJasoIsInitialByte(int byte) {
  return byte >= hg_jamo::kInitialGiyeok && byte <= hg_jamo::kInitialHieut;
}
constexpr bool HGJasoIsVowelByte(int byte) {
  return byte >= hg_jamo::kVowelA && byte <= hg_jamo::kVowelI;
}
constexpr bool HGJasoIsFinalByte(int byte) {
  return byte >= hg_jamo::kFinalGiyeokByte && byte <= hg_jamo::kFinalHieutByte;
}
// The final byte of an initial consonant byte, 0 for other bytes.
constexpr int HGJasoInitialToFinal(int byte) {
  return HGJasoIsInitialByte(byte) ? hg_jaso_detail::kConsonantPairs.other[byte] : 0;
}
// The initial byte of a final consonant byte, 0 for other bytes.
constexpr int HGJasoFinalToInitial(int byte) {
  return HGJasoIsFinalByte(byte) ? hg_jaso_detail::kConsonantPairs.other[byte] : 0;
}
// 1 for the 14 simple vowel bytes and the finals ㄴ, ㄹ, ㅁ, ㅇ.
int HGJasoIsSonorant(int byte);
// 1 for the seven compound vowel pairs (ㅘ ㅙ ㅚ ㅝ ㅞ ㅟ ㅢ).
constexpr int HGJasoCanJoinVowels(int first, int second) {
  using namespace hg_jamo;
  return (first == kVowelO && (second == kVowelA || second == kVowelAe || second == kVowelI)) ||
         (first == kVowelU && (second == kVowelEo || second == kVowelE || second == kVowelI)) ||
         (first == kVowelEu && second == kVowelI);
}
// 1 for the eleven compound final pairs (ㄳ ㄵ ㄶ ㄺ ㄻ ㄼ ㄽ ㄾ ㄿ ㅀ ㅄ).
constexpr int HGJasoCanJoinFinals(int first, int second) {
  using namespace hg_jamo;
  return (first == kFinalGiyeokByte && second == kFinalSiotByte) ||
         (first == kFinalNieunByte && (second == kFinalJieutByte || second == kFinalHieutByte)) ||
         (first == kFinalRieulByte &&
          (second == kFinalGiyeokByte || second == kFinalMieumByte || second == kFinalBieupByte ||
           second == kFinalSiotByte || second == kFinalTieutByte || second == kFinalPieupByte ||
           second == kFinalHieutByte)) ||
         (first == kFinalBieupByte && second == kFinalSiotByte);
}
constexpr int HGJasoIsCompoundFinal(int first, int second) {
  return HGJasoCanJoinFinals(first, second);
}

// 1 when s is non-empty and every byte is a jamo byte.
int HGJasoIsAllJamo(const HGByte* s);
// 1 when s is non-empty and holds no jamo byte (escapes stepped over as three bytes).
int HGJasoHasNoJamo(const HGByte* s);
// The jaso byte of a KS compatibility jamo (A4A1..A4D3) in a role (kJamoInitial, kJamoVowel, kJamoFinal),
// 0 when it has no single byte in that role.
int HGJasoFromCompatJamo(HGCode ks, int role);
// The KS compatibility jamo of a single jamo byte (initial and final forms alike; also the single Johab bytes
// of compound vowels and finals), 0 for any other byte.
HGCode HGJasoToCompatJamo(int byte);
// 1 when the KS form of s holds a compatibility jamo: an escaped KS jamo, or a unit that is a lone jamo.
// Walks s without allocating.
int HGJasoHasCompatJamo(const HGByte* s);

// Units.
// Parses the first unit of s; *length receives its bytes (0 for the empty string, which gives a cleared unit).
int HGJasoParseUnit(const HGByte* s, HGJasoUnit* unit, int* length);
// Johab code of a unit (ASCII the byte, escape the stored code); fails for the cleared unit.
int HGKssmFromJasoUnit(const HGJasoUnit* unit, HGCode* code);
// Unit of a Johab code (an escape when it is no Hangul code); fails for 0 and all-fill codes.
int HGJasoUnitFromKssm(HGCode code, HGJasoUnit* unit);
// Unit of a KS code through its Johab code.
int HGJasoUnitFromKs(HGCode ks, HGJasoUnit* unit);
// ASCII unit for a code below 0x80, escaped unit for 0x100 and above; 0 and 0x80..0xFF fail.
int HGJasoUnitFromCode(HGCode code, HGJasoUnit* unit);
// Writes the unit's bytes and a terminator; *count receives the bytes.
int HGJasoUnitToBytes(const HGJasoUnit* unit, HGByte* out, int* count);
int HGJasoUnitClear(HGJasoUnit* unit);
// Unit order; *result < 0, 0, > 0. Fails for a first byte above 0xE0.
int HGJasoUnitCompare(const HGJasoUnit* a, const HGJasoUnit* b, int* result);
// Final-sound class of a unit.
int HGJasoUnitFinalClass(const HGJasoUnit* unit);
// Each jamo byte as its two-byte KS compatibility jamo; ASCII as the byte; an escape as its KS code. Fails
// when a part has no KS character.
int HGJasoUnitToCompatJamo(const HGJasoUnit* unit, HGByte* out, int* length);

// Strings.
// KS to jaso. Stops with success at a stray lead byte; fails at a character without a Johab code. The empty
// text gives null.
HGByte* HGJasoFromKs(const HGByte* ks);
int HGJasoFromKsBuf(const HGByte* ks, HGByte* out);
// Byte length of the jaso form of ks (0 on failure), without allocating.
int HGJasoLength(const HGByte* ks);
// Jaso to KS. Stops with success at a unit without a KS character (a lone final).
HG_API HGByte* HGJasoToKsNew(const HGByte* jaso);
int HGJasoToKs(const HGByte* jaso, HGByte* out);
// Byte length of the KS form (0 on failure), without allocating.
int HGJasoKsLength(const HGByte* jaso);
// Every unit as compatibility jamo (HGJasoUnitToCompatJamo).
int HGJasoToKsJamo(const HGByte* jaso, HGByte* out);
// As HGJasoToKs, except that a first unit without an initial (a lone vowel or final) is written as
// compatibility jamo.
int HGJasoToKsMixed(const HGByte* jaso, HGByte* out);
HG_API HGByte* HGJasoToKsMixedNew(const HGByte* jaso);
// Jaso to Johab text and back.
HGByte* HGJasoToKssm(const HGByte* jaso);
int HGJasoToKssmBuf(const HGByte* jaso, HGByte* out);
HGByte* HGJasoFromKssm(const HGByte* kssm);
int HGJasoFromKssmBuf(const HGByte* kssm, HGByte* out);
// "@" notation of dictionary sources: "@" followed by triples of a role letter (C initial, J vowel, G final,
// either case) and a KS compatibility jamo; text without a leading "@" is KS text.
HGByte* HGJasoFromAtNotation(const HGByte* text);
int HGJasoFromAtNotationBuf(const HGByte* text, HGByte* out);
// KS text that begins with compatibility jamo: the leading jamo become vowel or final bytes; a jamo that
// ends the text becomes an initial. Shows "정해진 자소 형식이 아닙니다" and fails on a bad order.
HGByte* HGJasoFromJamoSeqNew(const HGByte* text);
int HGJasoFromJamoSeq(const HGByte* text, HGByte* out);
int HGJasoCopy(HGByte* dst, const HGByte* src);
// String order by units; *result < 0, 0, > 0.
int HGJasoCompare(const HGByte* a, const HGByte* b, int* result);

// Unit arrays (ended by a unit whose first byte is 0).
int HGJasoParse(const HGByte* jaso, HGJasoUnit* units);
HGJasoUnit* HGJasoParseNew(const HGByte* jaso);
int HGJasoUnitsCount(const HGJasoUnit* units);
HGJasoUnit* HGJasoUnitsNew(int n);
// The first n units (all when n <= 0) and a cleared unit; fails when n exceeds the count.
int HGJasoUnitsCopy(const HGJasoUnit* src, HGJasoUnit* dst, int n);
HGJasoUnit* HGJasoUnitsDupN(const HGJasoUnit* src, int n);
int HGJasoUnitsToString(const HGJasoUnit* units, HGByte* out, int n);
HGByte* HGJasoUnitsToStringNew(const HGJasoUnit* units);
// Each unit's Johab code: one byte below 0x80, else two.
int HGJasoUnitsToKssm(const HGJasoUnit* units, HGByte* out);
HGByte* HGJasoUnitsToKssmNew(const HGJasoUnit* units);
HGJasoUnit* HGJasoUnitsFromKssm(const HGByte* kssm);
int HGJasoUnitsFromKssmBuf(const HGByte* kssm, HGJasoUnit* units);
// The bytes of the first n units of a jaso string (fewer when it ends).
int HGJasoFirstUnitsToBuf(const HGByte* jaso, HGByte* out, int n);

// Syllables and units.
// Syllables: a new one starts at every initial byte and at every change of byte kind, so a run of ASCII or
// of escapes is one syllable.
int HGMorpSyllableCount(const HGByte* jaso);
// Byte length of the first n syllables (the whole length when there are fewer); -1 for null or n < 1.
int HGMorpSyllableBytes(const HGByte* jaso, int n);
int HGJasoUnitCount(const HGByte* jaso);
// Byte length of the first n units (the whole length when there are fewer); -1 for null, empty, n < 1 or a
// unit that cannot be parsed.
int HGJasoUnitOffset(const HGByte* jaso, int n);

// Final sound of a word (kFinal*).
int HGMorpFinalClass(const HGByte* jaso);
int HGMorpHangulFinalClass(HGCode ks);
int HGMorpHanjaFinalClass(HGCode ks);
int HGMorpDigitFinalClass(HGCode code);
int HGMorpLatinFinalClass(const HGByte* ks);
int HGMorpLastLetterClass(HGCode code);
int HGMorpLetterNameClass(HGCode code);
// Vowel letters (a e i o u, either case, ASCII or full-width) in KS text, and runs of them.
int HGLatinVowelCount(const HGByte* ks);
int HGLatinVowelRunCount(const HGByte* ks);
