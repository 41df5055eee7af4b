/*
 * Folds words into a lower-case form plus a few flags, and rebuilds the spelling from the two.
 * do_flag does the folding; doflags, hyph_dof and pair_dof build on it with their own length
 * limits, and wt_dofla picks among them by what wordtype finds. In the flags the low two bits give
 * the case, 4 a closing full stop, 8 a dotted abbreviation and 16 a spelling stored as given
 * behind a byte 8. undoflag chooses the stored half to restore and undo_fla restores it, so a form
 * has to be kept together with its flags.
 */
#include "core/verify/word_forms.h"

#include <cstring>

#include "core/charset/languages.h"

namespace pl {

namespace {

constexpr u8 kDutchLigatureLower = 0xC8;
constexpr u8 kDutchLigatureUpper = 0xC9;
constexpr u8 kUmlautA = 0x8E;
constexpr u8 kUmlautO = 0x99;
constexpr u8 kUmlautU = 0x9A;
constexpr u8 kSharpS = 0xE1;
constexpr u8 kMarkerFirst = 4;
constexpr u8 kMarkerLast = 7;
// The same value as one of the break markers; it means a pair when it stands right before the
// separator.
constexpr u8 kElidedPairMark = 6;

bool IsMarker(u8 c) {
  return c >= kMarkerFirst && c <= kMarkerLast;
}

u32 Length(const u8* s) {
  return static_cast<u32>(std::strlen(reinterpret_cast<const char*>(s)));
}

// Bounded output into a lexicon-form buffer.
class FormWriter {
 public:
  explicit FormWriter(u8* out) : out_(out) {}
  void Put(u8 c) {
    // Bytes that do not fit are dropped without notice, and one place stays free so that Finish
    // can write the terminator.
    if (n_ + 1 < PL_LEXFORM_SIZE) out_[n_++] = c;
  }
  void Append(const u8* s, u32 n) {
    for (u32 i = 0; i < n; ++i) Put(s[i]);
  }
  void DropLast() {
    if (n_) --n_;
  }
  u32 size() const { return n_; }
  u8 last() const { return n_ ? out_[n_ - 1] : 0; }
  void Cut(u32 n) { n_ = n; }
  void Finish() { out_[n_] = 0; }

 private:
  u8* out_;
  u32 n_ = 0;
};

}  // namespace

// The match is one-sided. Capitals (3) accept a lower-case entry (1), but a lower-case query does
// not accept capitals; a query with a closing stop (5) accepts an entry without one (1), not the
// reverse. The query class is compared unmasked, so a higher bit makes it match nothing.
int compatfl(u32 queryclass, u32 entryclass) {
  const u32 e = entryclass & 31;
  switch (queryclass) {
    case 1:
      return e == 1;
    case 2:
      return e == 1 || e == 2;
    case 3:
      return e == 1 || e == 2 || e == 3 || e == 11;
    case 5:
      return e == 1 || e == 5;
    case 6:
      return e == 1 || e == 2 || e == 5 || e == 6;
    case 7:
      return e == 1 || e == 2 || e == 3 || e == 5 || e == 6 || e == 7 || e == 11;
    case 9:
      return e == 9;
    case 10:
      return e == 9 || e == 10;
    case 11:
      return e == 9 || e == 10 || e == 11;
    case 16:
      return e == 16;
    case 20:
      return e == 16 || e == 20;
    default:
      return 0;
  }
}

u32 do_flag(const u8* word, u8* out, i32 language) {
  const u8* attr = lang_cty(language);
  const u8* ctype = t_ctype(language);
  const u8* lower = t_lower(language);
  if (!attr || !ctype || !lower) return 0;
  FormWriter form(out);
  const u8* p = word;
  while (IsMarker(*p)) form.Put(*p++);
  const u8* given = word;  // the word as given, with its markers

  // The normalised copy. Only Dutch and the transcribed German change letters; elsewhere the copy is the
  // word itself, up to the same length.
  u8 buffer[PL_LEXFORM_SIZE];
  const u8* copy = buffer;
  u32 n = 0;
  u32 flags = 0;
  if (language == PL_LANG_DUTCH || language == PL_LANG_GERMAN2) {
    for (; *p && n + 1 < sizeof buffer; ++p) {
      const u8 c = *p;
      if (language == PL_LANG_DUTCH && (c == 'i' || c == 'I') && p[1] && lower[p[1]] == 'j') {
        buffer[n++] = c == 'i' ? kDutchLigatureLower : kDutchLigatureUpper;
        // "ij" and "IJ" can be rebuilt from the case flags, "iJ" and "Ij" cannot, so those two are
        // kept as given.
        if ((c == 'i') != (p[1] == 'j')) flags |= 16;
        ++p;
        continue;
      }
      if (language == PL_LANG_GERMAN2) {
        if ((c == 'A' || c == 'O' || c == 'U') && p[1] == 'e') {
          buffer[n++] = c == 'A' ? kUmlautA : c == 'O' ? kUmlautO : kUmlautU;
          ++p;
          continue;
        }
        // undo_fla writes these bytes out as Ae, Oe or Ue, so a word that already came with one
        // has to keep its own spelling.
        if (c == kUmlautA || c == kUmlautO || c == kUmlautU) flags |= 16;
      }
      buffer[n++] = c;
    }
  } else {
    copy = p;
    while (p[n] && n + 1 < sizeof buffer) ++n;
  }

  u32 uppers = 0;
  u32 classes = 0;     // the character classes of the word's alphabet characters together
  bool other = false;  // a character outside the alphabet
  bool inner_stop = false;
  for (u32 i = 0; i < n; ++i) {
    const u8 c = copy[i];
    // The byte is reserved as separator. This return comes before Finish, so out holds no finished
    // form when the result is 0.
    if (c == kPairSeparator) return 0;
    if (attr[c] & kAttrAlphabet) {
      const u8 type = ctype[c];
      uppers += (type & kClassUpper) ? 1 : 0;
      classes |= type;
      if (c == '.' && i + 1 < n) inner_stop = true;
    } else {
      other = true;
    }
  }
  const bool lowers = classes & kClassLower;
  if (other) flags |= 16;
  const bool final_stop = n > 0 && copy[n - 1] == '.';
  if (inner_stop) {
    // Letters at odd positions (from 1) and full stops at even ones alternate, as in "i.e.".
    bool alternating = !other;
    for (u32 i = 0; i < n && alternating; ++i) alternating = (copy[i] == '.') == (i % 2 == 1);
    if (alternating && final_stop) {
      // "i.e." gets 8 and not 4, because undo_fla writes a stop after each letter anyway and 4
      // would add another. "e.g" lacks the last stop and gets 16.
      flags |= 8;
    } else {
      flags |= 16;
      if (final_stop) flags |= 4;
    }
  } else if (final_stop) {
    flags |= 4;
  }
  if (lowers) {
    // "House" gives 2; "HoUse" and "hOuse" give 16, as no case flag can rebuild them.
    if (n > 0 && (ctype[copy[0]] & kClassUpper) && uppers == 1)
      flags |= 2;
    else if (uppers > 0)
      flags |= 16;
    else
      flags |= 1;
  } else {
    flags |= uppers == 0 ? 1 : 3;
  }

  const bool special = flags & 16;
  for (u32 i = 0; i < n; ++i) {
    const u8 c = lower[copy[i]];
    if (c == '.' && !special) continue;
    if (language == PL_LANG_DUTCH && c == kDutchLigatureLower) {
      form.Put('i');
      form.Put('j');
      continue;
    }
    form.Put(c);
  }
  if (special) {
    // The case bits are dropped since the given spelling carries the case. "hOuse." ends as
    // "house", byte 8, "hOuse" with flags 20: the stop is taken off both halves and lives on in
    // the 4.
    flags &= 16 | 4;
    u32 given_length = Length(given);
    if (flags & 4) {
      form.DropLast();
      --given_length;
    }
    form.Put(kPairSeparator);
    form.Append(given, given_length);
  }
  form.Finish();
  return flags;
}

u32 doflags(const u8* word, u8* out, i32 language) {
  const u32 n = Length(word);
  if (n == 0 || n >= 64) {
    out[0] = 0;
    return 0;
  }
  return do_flag(word, out, language);
}

u32 do3flags(const u8* word, u8* out, i32 language) {
  const u8* ctype = t_ctype(language);
  const u8* lower = t_lower(language);
  if (!ctype) return 0;
  const bool western = lang_cset(language) == kSetWestern;
  // Each bit is a pattern not yet ruled out: 1 no capital, 2 no small letter, 4 no capital after
  // the first character, 8 no small letter after it. "House" goes from 15 to 14 at H and to 4 at
  // o, which gives class 2; "HOUSE" ends at 10, class 3; "hOUSE" ends at 8 and gives 0.
  u32 bits = 1 | 2 | 4 | 8;
  bool letters = false;
  u8* o = out;
  for (const u8* p = word; *p; ++p) {
    const u8 c = *p;
    if (ctype[c] & kClassLetter) {
      letters = true;
      if (ctype[c] & kClassUpper) bits &= p == word ? ~1u : ~(1u | 4u);
      if (ctype[c] & kClassLower) bits &= p == word ? ~2u : ~(2u | 8u);
      *o++ = lower[c];
    } else if (c == '-' || c == '\'' || (western && c == 0xFA)) {
      *o++ = c;
    } else {
      out[0] = 0;
      return 0;
    }
  }
  *o = 0;
  if (!letters) return 0;
  switch (bits) {
    case 4:
      return 2;
    case 5:
    case 13:
    case 15:
      return 1;
    case 10:
    case 14:
      return 3;
    default:
      return 0;
  }
}

u32 pair_dof(const u8* word, u8* out, i32 language) {
  const u8* separator = reinterpret_cast<const u8*>(std::strchr(reinterpret_cast<const char*>(word), kPairSeparator));
  if (!separator) return 0;
  const u32 first_length = static_cast<u32>(separator - word);
  const u8* second = separator + 1;
  if (first_length >= 64 || Length(second) >= 64) return 0;
  u8 first[64];
  std::memcpy(first, word, first_length);
  first[first_length] = 0;
  u8 folded[PL_LEXFORM_SIZE];
  const u32 first_flags = doflags(first, folded, language);
  if (!first_flags) return 0;
  // A first form with its own given spelling already has a separator; cutting there leaves the
  // pair with a single one between its halves.
  if (first_flags & 16) {
    if (u8* own = reinterpret_cast<u8*>(std::strchr(reinterpret_cast<char*>(folded), kPairSeparator))) *own = 0;
  }
  u8 folded_second[PL_LEXFORM_SIZE];
  const u32 second_flags = doflags(second, folded_second, language);
  if (!second_flags) return 0;
  FormWriter form(out);
  form.Append(folded, Length(folded));
  // The second spelling goes in as given and its folded form is left out. The mark tells undoflag
  // that the text ahead of the separator is the first form, not the folding of the second.
  if (second_flags & 16) {
    form.Put(kElidedPairMark);
    form.Put(kPairSeparator);
    form.Append(second, Length(second));
  } else {
    form.Put(kPairSeparator);
    form.Append(folded_second, Length(folded_second));
  }
  form.Finish();
  return second_flags;
}

u32 wordtype(const u8* word) {
  u32 type = kWordPlain;
  for (const u8* p = word; *p; ++p) {
    if (*p == kPairSeparator) return kWordPair;
    if (*p >= 4 && *p <= 6) type = kWordMarked;
  }
  return type;
}

u32 hyph_dof(const u8* word, u8* out, i32 language) {
  const u32 n = Length(word);
  if (n == 0 || n >= 128) return 0;
  u8 form[PL_LEXFORM_SIZE];
  // Calls do_flag directly, as doflags would refuse 64 bytes and more. The form is built in a
  // local buffer, so out stays untouched when the word is refused.
  const u32 flags = do_flag(word, form, language);
  if (!flags) return 0;
  if (flags & 16) {
    const u8* separator = reinterpret_cast<const u8*>(std::strchr(reinterpret_cast<char*>(form), kPairSeparator));
    // A mark 6 right before the separator would be read back by undoflag as an elided pair.
    if ((separator && separator > form && separator[-1] == kElidedPairMark) || Length(form) >= 128) return 0;
  }
  std::memcpy(out, form, Length(form) + 1);
  return flags;
}

u32 wt_dofla(const u8* word, u8* out, i32 language, u32* type) {
  *type = wordtype(word);
  switch (*type) {
    case kWordPlain:
      return doflags(word, out, language);
    case kWordMarked:
      return hyph_dof(word, out, language);
    default:
      return pair_dof(word, out, language);
  }
}

const u8* undo_fla(const u8* stored, u32 flags, u8* out, u32 language) {
  const i32 lang = static_cast<i32>(language & 0xFF);
  const u8* p = stored;
  if (flags & 16) {
    while (*p) *out++ = *p++;
    if (flags & 4) *out++ = '.';
    *out = 0;
    return p;
  }
  const u8* upper = t_upper(lang);
  const u8* ctype = t_ctype(lang);
  while (IsMarker(*p)) *out++ = *p++;
  const u32 klass = flags & 3;
  for (bool first = true; *p; ++p, first = false) {
    u8 c = *p;
    if (upper && ((first && (flags & 2)) || (klass == 3 && (ctype[c] & kClassLower)))) c = upper[c];
    // Both letters follow the case of the first: "ijs" with flags 2 becomes "IJs", not "Ijs".
    if (lang == PL_LANG_DUTCH && (c == 'i' || c == 'I') && p[1] == 'j') {
      const bool capital = c == 'I';
      if (capital && (language & kUndoLigatureUpper)) {
        *out++ = kDutchLigatureUpper;
      } else if (!capital && (language & kUndoLigatureLower)) {
        *out++ = kDutchLigatureLower;
      } else {
        *out++ = c;
        *out++ = capital ? 'J' : 'j';
      }
      ++p;
    } else if (lang == PL_LANG_GERMAN && klass == 3 && c == kSharpS) {
      *out++ = 'S';
      *out++ = 'S';
    } else if (lang == PL_LANG_GERMAN2 && (c == kUmlautA || c == kUmlautO || c == kUmlautU)) {
      *out++ = c == kUmlautA ? 'A' : c == kUmlautO ? 'O' : 'U';
      *out++ = 'e';
    } else {
      *out++ = c;
    }
    if (flags & 8) *out++ = '.';
  }
  if (flags & 4) *out++ = '.';
  *out = 0;
  return p;
}

const u8* undoflag(const u8* stored, u32 flags, u8* out, u32 language) {
  const u8* rest = stored;
  const u8* separator = reinterpret_cast<const u8*>(std::strchr(reinterpret_cast<const char*>(stored), kPairSeparator));
  // Three shapes arrive here. An elided pair loses its mark 6 and keeps the first half; an
  // ordinary pair keeps the first half as folded, since the flags describe the second; a single
  // word with bit 16 skips its folding, so "house", byte 8, "hOuse" yields "hOuse". The test
  // against stored guards separator[-1].
  if (separator && separator > stored) {
    if (separator[-1] == kElidedPairMark) {
      for (const u8* p = stored; p < separator - 1; ++p) *out++ = *p;
      *out++ = kPairSeparator;
    } else if (!(flags & 16)) {
      for (const u8* p = stored; p < separator; ++p) *out++ = *p;
      *out++ = kPairSeparator;
    }
    rest = separator + 1;
  }
  undo_fla(rest, flags, out, language);
  return rest;
}

void undo3fla(const u8* word, u32 klass, u8* out, i32 language) {
  const u8* upper = t_upper(language);
  // Class 0, which do3flags gives for a word it cannot classify, yields an empty string.
  if (!upper || klass < 1 || klass > 3) {
    out[0] = 0;
    return;
  }
  for (const u8* p = word; *p; ++p) *out++ = (klass == 3 || (klass == 2 && p == word)) ? upper[*p] : *p;
  *out = 0;
}

}  // namespace pl
