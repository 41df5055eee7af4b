/*
 * Compares lengths first: words of equal length are checked for a replaced letter or a swapped
 * pair, others by a walk that skips letters of the longer one. The record filled by typoinit
 * serves any number of typocmp calls. Class and minor count are meaningful only when the result is
 * 1.
 */
#include "services/correction/typo_compare.h"

#include <cstring>

namespace pl {

namespace {

// Equal under the table; a pair that is equal only under the table counts as a minor difference.
bool Alike(u8 a, u8 b, const u8* table, u32* minor) {
  if (a == b) return true;
  if (table != nullptr && table[a] == table[b]) {
    ++*minor;
    return true;
  }
  return false;
}

}  // namespace

void typoinit(const u8* word, const u8* classtable, u32 maxdiff, typorec* rec) {
  // The record keeps the pointers, so word and table must outlive it.
  rec->word = word;
  rec->length = static_cast<u32>(std::strlen(Chars(word)));
  rec->table = classtable;
  rec->maxdiff = maxdiff;
}

int typocmp(const u8* candidate, const typorec* rec, u32* klass, u32* minor) {
  *minor = 0;
  const u32 length = static_cast<u32>(std::strlen(Chars(candidate)));
  if (length == rec->length) return typoprimsame(rec->word, candidate, rec->table, klass, minor);
  if (rec->maxdiff == 0) return 0;
  if (length < rec->length) {
    const u32 diff = rec->length - length;
    if (diff > rec->maxdiff) return 0;
    *klass = kTypoMissing;
    return typoprimskip(rec->word, candidate, rec->table, diff, minor);
  }
  const u32 diff = length - rec->length;
  if (diff > rec->maxdiff) return 0;
  *klass = kTypoExtra;
  return typoprimskip(candidate, rec->word, rec->table, diff, minor);
}

int typoprimskip(const u8* a, const u8* b, const u8* table, u32 n, u32* minor) {
  *minor = 0;
  // The walk is greedy: "letter" against "leter" skips the second t and matches on. Letters of a
  // left over when b ends are not counted; they stay within n because typocmp passes the exact
  // length difference.
  u32 skipped = 0;
  while (*b != 0) {
    if (*a == 0) return 0;
    if (Alike(*a, *b, table, minor)) {
      ++a;
      ++b;
      continue;
    }
    if (++skipped > n) return 0;
    ++a;
  }
  return 1;
}

int typoprimsame(const u8* word, const u8* candidate, const u8* table, u32* klass, u32* minor) {
  *minor = 0;
  std::size_t i = 0;
  while (word[i] != 0 && candidate[i] != 0 && Alike(word[i], candidate[i], table, minor)) ++i;
  if (word[i] == 0 && candidate[i] == 0) {
    *klass = kTypoEqual;
    return 1;
  }
  if (word[i] == 0 || candidate[i] == 0) return 0;
  // The look-ahead counts into spare because the closing loop compares this pair again and would
  // count it twice.
  u32 spare = 0;
  if (word[i + 1] != 0 && candidate[i + 1] != 0 && !Alike(word[i + 1], candidate[i + 1], table, &spare)) {
    if (!Alike(word[i], candidate[i + 1], table, minor) || !Alike(word[i + 1], candidate[i], table, minor)) return 0;
    *klass = kTypoSwap;
    i += 2;
  } else {
    *klass = kTypoReplaced;
    i += 1;
  }
  while (word[i] != 0 && candidate[i] != 0 && Alike(word[i], candidate[i], table, minor)) ++i;
  if (word[i] != 0 || candidate[i] != 0) return 0;
  // Raw bytes are compared, so a first pair equal only under the table also moves a later
  // replacement into this class.
  if (*klass == kTypoReplaced && word[0] != candidate[0]) *klass = kTypoReplacedFirst;
  return 1;
}

}  // namespace pl
