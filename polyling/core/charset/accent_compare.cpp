/*
 * Compares a query with a stored word character by character, letting accents differ where the
 * language and the query's capitalisation allow it. altaccinit picks the comparison and loads the
 * tables, and altacccmp then steps it until a non-zero result or the end. The record carries what
 * was tolerated from one position to the next, so calls must start at position 0, which clears it.
 */
#include "core/charset/accent_compare.h"

#include "core/charset/languages.h"

namespace pl {

namespace {

void ClearState(altaccrec* rec) {
  rec->tolerant = 0;
  rec->tolerant_count = 0;
  rec->optional_count = 0;
}

bool Has(const altaccrec* rec, u8 c, u8 bit) {
  return rec->attributes && (rec->attributes[c] & bit);
}
u8 Unaccented(const altaccrec* rec, u8 c) {
  return rec->unaccented ? rec->unaccented[c] : c;
}

// The stored letter carries an accent where the query has the base letter.
bool StoredAccentTolerated(altaccrec* rec, u8 query, u8 stored) {
  // Needs the attribute on the stored letter and its unaccented form equal to the query: an
  // accented e passes against e, but never the reverse.
  if (!Has(rec, stored, kAttrAccentTolerant) || Unaccented(rec, stored) != query) return false;
  rec->tolerant = 1;
  ++rec->tolerant_count;
  return true;
}

i32 Mismatch(const altaccrec* rec, u8 a, u8 b) {
  // Once tolerant is set the difference no longer gives an order, so every mismatch is a plain 1.
  return rec->tolerant ? 1 : i32{a} - i32{b};
}

}  // namespace

i32 altacccmpa(u32 i, u8 a, u8 b, altaccrec* rec) {
  if (i == 0) ClearState(rec);
  if (a == b) {
    // Nothing is tolerated here, yet the flag is set: a later mismatch then returns 1, not a
    // signed difference.
    if (a < 128 && Has(rec, a, kAttrAccentTolerant)) rec->tolerant = 1;
    return 0;
  }
  // In mode 2 only the first letter may differ by accent; later ones must match exactly.
  if (i == 0 || (rec->mode & 3) != 2) {
    if (StoredAccentTolerated(rec, a, b)) return 0;
    return i == 0 ? i32{a} - i32{b} : Mismatch(rec, a, b);
  }
  return Mismatch(rec, a, b);
}

i32 altacccmpb(u32 i, u8 a, u8 b, altaccrec* rec) {
  if (i == 0) ClearState(rec);
  const u32 mode = rec->mode & 3;
  if (mode == 3 || (mode == 2 && i == 0)) {
    if (a == b) {
      if (a < 128 && Has(rec, a, kAttrAccentTolerant)) rec->tolerant = 1;
      return 0;
    }
    if (StoredAccentTolerated(rec, a, b)) return 0;
    return Mismatch(rec, a, b);
  }
  if (a == b) return 0;
  // The query carries an optional accent that the stored word leaves out.
  if (a >= 128 && Has(rec, a, kAttrOptionalAccent) && Unaccented(rec, a) == b) {
    // Counted without setting tolerant, so later mismatches keep their sign.
    ++rec->optional_count;
    return 0;
  }
  return Mismatch(rec, a, b);
}

void altaccinit(u32 mode, i32 language, altaccrec* rec) {
  const u8 klass = lang_cfg(static_cast<u32>(language)) ? lng2acma[language] : 0;
  rec->compare = klass == kAccentClassAt ? altacccmpa : klass == kAccentClassP ? altacccmpb : nullptr;
  rec->mode = mode;
  rec->attributes = lang_cty(language);
  rec->unaccented = t_unacc(language);
  ClearState(rec);
}

i32 altacccmp(const u8* a, const u8* b, altaccrec* rec) {
  for (u32 i = 0;; ++i) {
    const i32 r = rec->compare ? rec->compare(i, a[i], b[i], rec) : i32{a[i]} - i32{b[i]};
    if (r != 0) return r;
    // A shorter query normally fails before this: "ab" against "abc" compares 0 with 99 and gives
    // -99.
    if (a[i] == 0 || b[i] == 0) return 0;
  }
}

altacchasfn altaccsel(i32 language) {
  const u8 klass = lang_cfg(static_cast<u32>(language)) ? lng2acma[language] : 0;
  return klass == kAccentClassAt ? altacchasa : klass == kAccentClassP ? altacchasb : nullptr;
}

int altacchasa(const u8* word, u32 flags, i32 language) {
  const u8* attr = lang_cty(language);
  if (!attr || !(flags & 2) || !word[0]) return 0;
  if (word[0] < 128 && (attr[word[0]] & kAttrAccentTolerant)) return 1;
  // Capitals (3) extend the test to the whole word; capitalised (2) stops at the first letter.
  if ((flags & 3) == 3) {
    for (const u8* p = word + 1; *p; ++p) {
      if (*p < 128 && (attr[*p] & kAttrAccentTolerant)) return 1;
    }
  }
  return 0;
}

int altacchasb(const u8* word, u32 flags, i32 language) {
  const u8* attr = lang_cty(language);
  // Flag 16 rules out a retry altogether.
  if (!attr || (flags & 16) || !word[0]) return 0;
  const u8 first = word[0];
  if (first >= 128 && (attr[first] & kAttrOptionalAccent)) return 1;
  if ((flags & 2) && first < 128 && (attr[first] & kAttrAccentTolerant)) return 1;
  for (const u8* p = word + 1; *p; ++p) {
    if (*p >= 128 && (attr[*p] & kAttrOptionalAccent)) return 1;
    if ((flags & 3) == 3 && *p < 128 && (attr[*p] & kAttrAccentTolerant)) return 1;
  }
  return 0;
}

}  // namespace pl
