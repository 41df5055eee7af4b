// Splitting a word at a break with the spelling change of the break, and joining the halves again.
#include <cstring>

#include "core/charset/languages.h"
#include "core/verify/search_path.h"
#include "services/hyphenation/hyphenation.h"

namespace pl {
namespace {

// The spelling changes are those of the Western languages: capitals and accents are judged with the
// tables of the Western set whatever the word's language.
bool IsCapital(u8 c) {
  return (t_ctype(PL_LANG_ENGLISH)[c] & kClassUpper) != 0;
}
u8 Unaccented(u8 c) {
  return t_unacc(PL_LANG_ENGLISH)[c];
}
// Picks the capital or small replacement by the byte that is being replaced, so a word in capitals
// stays in capitals after the change.
u8 CaseLike(u8 model, char lower, char upper) {
  return static_cast<u8>(IsCapital(model) ? upper : lower);
}

// A diaeresis form of a vowel, or the vowel itself when it has none.
u8 WithDiaeresis(u8 c) {
  static const u8 kPairs[][2] = {{'a', 0x84}, {'e', 0x89}, {'i', 0x8B}, {'o', 0x94}, {'u', 0x81},
                                 {'A', 0x8E}, {'E', 0xB9}, {'I', 0xBA}, {'O', 0x99}, {'U', 0x9A}};
  for (const auto& pair : kPairs)
    if (pair[0] == c) return pair[1];
  return c;
}

}  // namespace

// Undoes sahycut: code is the value that sahycut returned, already shifted down from the break
// byte. The case is an argument of the halves, not of the original word, so lost letters are
// rebuilt from what stands beside the break. One letter at most is added, so out needs the lengths
// of both halves plus two bytes, and it must not overlap them.
void sahyjoin(const char* left, const char* right, char* out, i32 code) {
  const u8* l = Bytes(left);
  const u8* r = Bytes(right);
  u8* o = Bytes(out);
  u32 n = static_cast<u32>(std::strlen(left));
  std::memcpy(o, l, n);
  u8* last = n ? o + n - 1 : nullptr;
  u32 skip = 0;  // characters of right left out
  switch (code) {
    case kChangeCkToKk:
      if (last) *last = CaseLike(*last, 'c', 'C');
      break;
    case kChangeDoubleLast:
    case kChangeDoubleFirst:
    case kChangeLongConsonant:
      // The cut had put one extra letter at the end of the left half. "schiff" and "fahrt" lose
      // that letter and give "schiffahrt"; "asz" and "szony" give "asszony".
      if (last) --n;
      break;
    case kChangeDiaeresisBack:
      // "bacterie" and "en" become "bacterië" and "n": the final e of the left half turns into ë,
      // and skip leaves out the e that opens the right half.
      if (last && r[0]) {
        *last = IsCapital(r[0]) ? 0xB9 : 0x89;
        skip = 1;
      }
      break;
    case kChangeDiaeresisDrop:
      if (r[0]) {
        o[n++] = IsCapital(r[0]) ? 0xB9 : 0x89;
        skip = 1;
      }
      break;
    case kChangeDutchR:
      if (last) *last = CaseLike(*last, 'e', 'E');
      break;
    case kChangeDutchDrop:
      if (last) {
        // Repeats the vowel that the cut dropped: "auto" and "tje" give "autootje".
        o[n] = *last;
        ++n;
      }
      break;
    case kChangeHyphen:
      o[n++] = '-';
      break;
    case kChangeMiddleDot:
      o[n++] = 0xFA;
      break;
    case kChangeDiaeresisVowel:
      if (r[0]) {
        o[n++] = WithDiaeresis(r[0]);
        skip = 1;
      }
      break;
    case kChangeDropE:
      o[n++] = last ? CaseLike(*last, 'e', 'E') : 'e';
      break;
    case kChangeEeToAcute:
      if (last) {
        const u8 e = CaseLike(*last, 'e', 'E');
        *last = e;
        o[n++] = e;
      }
      break;
    case kChangeLastToT:
      // The letter that became t is not stored anywhere; it is taken to equal the letter before
      // it, so "xet" goes back to "xee".
      if (n >= 2) *last = o[n - 2];
      break;
    case kChangeApostrophe:
      o[n++] = '\'';
      break;
    default:
      break;
  }
  std::strcpy(reinterpret_cast<char*>(o + n), reinterpret_cast<const char*>(r + skip));
}

// The handle's language selects the internal set for the conversion, and sahycalc works on the
// converted text. Returns 0 when the word cannot be stored.
i32 unisahycalc(const u16* word, u8* vector, sahyhandle* h) {
  if (!word || !h) return 0;
  veltstr rec;
  if (veltstr_fmuni(word, &rec, h->head.language) != kVeltStored) return 0;
  return sahycalc(rec.text, vector, h);
}

}  // namespace pl

using namespace pl;

// The break byte's position in vector is the index of the last letter of the left half. The return
// value is the change code, so 0 means either refused input or a plain break. The left half can
// grow by one letter, so left needs room for k + 3 bytes.
int32_t sahycut(const char* word, const uint8_t* vector, const uint8_t* breakbyte, char* left, char* right) {
  if (!word || !vector || !breakbyte || !left || !right || breakbyte < vector) return 0;
  const u32 n = static_cast<u32>(std::strlen(word));
  const u32 k = static_cast<u32>(breakbyte - vector);
  if (k >= n) return 0;
  u8* l = Bytes(left);
  u8* r = Bytes(right);
  u32 ln = k + 1;
  std::memcpy(l, word, ln);
  std::strcpy(right, word + ln);
  // The change code sits in the high four bits; the low four play no part in the cut.
  const i32 code = *breakbyte >> 4;
  u8* last = l + ln - 1;
  switch (code) {
    case kChangeCkToKk:
      *last = CaseLike(*last, 'k', 'K');
      break;
    case kChangeDoubleLast:
      l[ln] = *last;
      ++ln;
      break;
    case kChangeDiaeresisBack:
      if (r[0]) {
        // Unaccented first, then copied, so both halves get the plain letter: "bacteriën" gives
        // "bacterie" and "en".
        r[0] = Unaccented(r[0]);
        l[ln++] = r[0];
      }
      break;
    case kChangeDiaeresisDrop:
    case kChangeDiaeresisVowel:
      if (r[0]) r[0] = Unaccented(r[0]);
      break;
    case kChangeDutchR:
      *last = CaseLike(*last, 'r', 'R');
      break;
    case kChangeDutchDrop:
    case kChangeHyphen:
    case kChangeMiddleDot:
    case kChangeDropE:
      // These breaks stand on the byte that disappears, such as the hyphen itself, so it is the
      // last byte of the left half.
      --ln;
      break;
    case kChangeEeToAcute:
      if (ln >= 2) {
        // A double e shrinks to one é: "cafeetje" gives "café" and "tje". The length test keeps
        // the index from falling before the start of left.
        l[ln - 2] = IsCapital(l[ln - 2]) ? 0x90 : 0x82;
        --ln;
      }
      break;
    case kChangeLastToT:
      *last = CaseLike(*last, 't', 'T');
      break;
    case kChangeDoubleFirst:
      if (r[0]) l[ln++] = r[0];
      break;
    case kChangeApostrophe:
      if (r[0]) std::memmove(r, r + 1, std::strlen(right));
      break;
    case kChangeLongConsonant:
      // Completes the first consonant from the second letter of the right half: "asszony" cut
      // after its first s gives "asz" and "szony".
      if (r[0] && r[1]) l[ln++] = r[1];
      break;
    default:
      break;
  }
  l[ln] = 0;
  return code;
}
