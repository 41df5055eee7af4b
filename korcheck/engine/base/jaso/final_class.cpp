// The final sound of a word: which sound the word ends in, for the particles and endings that follow it.
#include "base/codes/ks_codes.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"

namespace {

// A letter, ASCII or full-width, as its lower-case ASCII form; 0 for other codes.
int LatinLetter(HGCode code) {
  // Both letter forms fold to one value, so later tests need only lower-case ASCII: 0xA3C3 and
  // 0xA3E3 each become 'a' + 2 = 'c'.
  if (code < 0x80) return HGCharIsAlpha(code) ? HGCharToLower(code) : 0;
  if (code >= 0xA3C1 && code <= 0xA3DA) return 'a' + (code - 0xA3C1);
  if (code >= 0xA3E1 && code <= 0xA3FA) return 'a' + (code - 0xA3E1);
  return 0;
}

// Takes what LatinLetter returns, so upper case has already been folded; 'y' is not counted as a
// vowel.
bool IsLatinVowel(int letter) {
  return letter == 'a' || letter == 'e' || letter == 'i' || letter == 'o' || letter == 'u';
}

// The final sound of the Korean name of a sign.
int SignFinalClass(int cls) {
  switch (cls) {
    case HCCT_PER:
    case HCCT_DGRF:
    case HCCT_DGRC:
    case HCCT_PND:
    case HCCT_DLR:
      return kFinalVowel;
    case HCCT_PERM:
    case HCCT_UMDB:
    case HCCT_UMMOL:
      return kFinalRieul;
    case HCCT_AEN:
    case HCCT_WON:
    case HCCT_UMRAD:
    case HCCT_UMKO:
    case HCCT_UMMO:
    case HCCT_UMMG:
    case HCCT_UMKG:
      return kFinalConsonant;
    default:
      break;
  }
  // These ranges follow the order of the HCCT_ constants, so inserting or moving a constant inside
  // one of them changes which signs get a vowel here.
  if ((cls >= HCCT_UNML && cls <= HCCT_UMKM3) || (cls >= HCCT_UMPS && cls <= HCCT_UMMW) ||
      (cls >= HCCT_UMHZ && cls <= HCCT_UMTHZ))
    return kFinalVowel;
  return kFinalUnknown;
}

}  // namespace

// Walks the jaso text once, letting each byte overwrite cls, so that the last one decides. A word
// ending in Hangul is settled by that byte; for another ending `last` keeps the KS code, which is
// classified after the loop.
int HGMorpFinalClass(const HGByte* jaso) {
  if (!jaso) return kFinalUnknown;
  int cls = kFinalUnknown;
  HGCode last = 0;
  for (const HGByte* p = jaso; *p;) {
    const HGByte b = *p;
    if (b < 0x80) {
      last = b;
      cls = kFinalUnknown;
      ++p;
    } else if (b == kJasoEscapeLead) {
      if (!p[1] || !p[2]) return kFinalUnknown;
      last = HGKsFromKssm(static_cast<HGCode>(p[1] << 8 | p[2]));
      if (last == 0) return kFinalUnknown;
      cls = kFinalUnknown;
      p += 3;
    } else {
      // An initial counts as a consonant until a vowel byte follows and overwrites it. A compound
      // final leaves its second byte in charge: ㄺ ends in the ㄱ byte and gives kFinalConsonant, a
      // single ㄹ gives kFinalRieul.
      if (HGJasoIsInitialByte(b))
        cls = kFinalConsonant;
      else if (HGJasoIsVowelByte(b))
        cls = kFinalVowel;
      else if (HGJasoIsFinalByte(b))
        cls = b == hg_jamo::kFinalRieulByte ? kFinalRieul : kFinalConsonant;
      else
        return kFinalUnknown;
      ++p;
    }
  }
  if (cls != kFinalUnknown) return cls;
  const int charClass = HGHccClassify(last, HGCD_KS);
  switch (charClass) {
    case HCCT_ENG: {
      // The Latin test reads KS text, so the whole word is converted into a block freed here; a
      // failed conversion gives null, which HGMorpLatinFinalClass turns into kFinalUnknown.
      HGByte* ks = HGJasoToKsNew(jaso);
      const int result = HGMorpLatinFinalClass(ks);
      HGMemFree(ks);
      return result;
    }
    case HCCT_HNJ:
      return HGMorpHanjaFinalClass(last);
    case HCCT_NUM:
      return HGMorpDigitFinalClass(last);
    default:
      return last ? SignFinalClass(charClass) : kFinalUnknown;
  }
}

int HGMorpHangulFinalClass(HGCode ks) {
  if (HGHccClassify(ks, HGCD_KS) != HCCT_HNG) return kFinalUnknown;
  HGJasoUnit unit{};
  if (!HGJasoUnitFromKs(ks, &unit)) return kFinalUnknown;
  return HGJasoUnitFinalClass(&unit);
}

// A Chinese character is judged by the last sound of its Hangul reading; a reading of 0 means none
// was found.
int HGMorpHanjaFinalClass(HGCode ks) {
  const HGCode reading = HGKscHanjaReading(ks);
  return reading ? HGMorpHangulFinalClass(reading) : kFinalUnknown;
}

int HGMorpDigitFinalClass(HGCode code) {
  // 영 일 이 삼 사 오 육 칠 팔 구
  constexpr int kDigit[10] = {kFinalConsonant, kFinalRieul,     kFinalVowel, kFinalConsonant, kFinalVowel,
                              kFinalVowel,     kFinalConsonant, kFinalRieul, kFinalRieul,     kFinalVowel};
  // Both digit forms share the table: '7' and 0xA3B7 each pick entry 7, 칠, which ends in ㄹ.
  if (code >= '0' && code <= '9') return kDigit[code - '0'];
  if (code >= 0xA3B0 && code <= 0xA3B9) return kDigit[code - 0xA3B0];
  return kFinalUnknown;
}

int HGMorpLatinFinalClass(const HGByte* ks) {
  if (!ks) return kFinalUnknown;
  int offset = 0, length = 0;
  const HGCode code = HGHccLastCode(ks, &offset, &length, HGCD_KS);
  if (length == 0) return kFinalUnknown;
  // A one-byte letter is judged by its spoken name and a two-byte one by HGMorpLastLetterClass, so
  // 'b' gives kFinalVowel and its full-width form kFinalUnknown.
  return code < 0x80 ? HGMorpLetterNameClass(code) : HGMorpLastLetterClass(code);
}

int HGMorpLastLetterClass(HGCode code) {
  switch (const int letter = LatinLetter(code)) {
    case 0:
      return kFinalUnknown;
    case 'l':
      return kFinalRieul;
    case 'm':
    case 'n':
      return kFinalConsonant;
    case 'b':
    case 'c':
    case 'd':
    case 'e':
    case 'g':
    case 'k':
    case 'p':
    case 't':
      return kFinalUnknown;
    default:
      return letter ? kFinalVowel : kFinalUnknown;
  }
}

int HGMorpLetterNameClass(HGCode code) {
  // 엘 for L, 엠 and 엔 for M and N; every other letter's name ends in a vowel.
  switch (LatinLetter(code)) {
    case 0:
      return kFinalUnknown;
    case 'l':
      return kFinalRieul;
    case 'm':
    case 'n':
      return kFinalConsonant;
    default:
      return kFinalVowel;
  }
}

namespace {

// Calls visit(letter) for every character of KS text (0 for a non-letter); false when it cannot be walked.
template <class Visit>
bool WalkLetters(const HGByte* ks, Visit visit) {
  if (!ks) return false;
  int length = 0;
  for (const HGByte* p = ks; *p; p += length) {
    const HGCode code = HGHccNextCode(p, &length, HGCD_KS);
    // A length of 0 would leave p in place and loop forever, so the walk gives up, and both
    // counters then return 0.
    if (length == 0) return false;
    visit(LatinLetter(code));
  }
  return true;
}

}  // namespace

// Counts single letters, so "queue" gives 4, where HGLatinVowelRunCount gives 1.
int HGLatinVowelCount(const HGByte* ks) {
  int count = 0;
  if (!WalkLetters(ks, [&count](int letter) { count += IsLatinVowel(letter); })) return 0;
  return count;
}

int HGLatinVowelRunCount(const HGByte* ks) {
  int runs = 0;
  bool inRun = false;
  if (!WalkLetters(ks, [&](int letter) {
        // A non-letter neither ends nor starts a run: "a-e" counts as one run, "abe" as two.
        if (!letter) return;
        if (IsLatinVowel(letter)) {
          if (!inRun) ++runs;
          inRun = true;
        } else {
          inRun = false;
        }
      }))
    return 0;
  return runs;
}
