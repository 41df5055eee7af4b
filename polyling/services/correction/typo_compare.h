// Comparison of a word with a candidate that may differ from it by one typing error: a letter swapped,
// missing, added or replaced. Letters that a class table maps to the same value (an unaccent table,
// for instance) count as equal, each such pair as one minor difference.
#pragma once

#include "core/base/types.h"

namespace pl {

// Typing-error classes, as correction scores them.
enum TypoClass : u32 {
  kTypoEqual = 0,          // only letters that the table treats as equal differ
  kTypoSwap = 1,           // two adjacent letters swapped
  kTypoMissing = 2,        // the candidate lacks one letter of the word
  kTypoExtra = 3,          // the candidate has one letter more
  kTypoReplaced = 4,       // one letter replaced
  kTypoReplacedFirst = 5,  // one letter replaced, and the first letters differ
};

struct typorec {
  const u8* word;
  u32 length;
  const u8* table;  // 256 bytes; letters with equal values are equal
  u32 maxdiff;      // the allowed length difference; 0 compares words of the word's length only
};

void typoinit(const u8* word, const u8* classtable, u32 maxdiff, typorec* rec);

// 1 when `candidate` lies within one typing error of the record's word; *klass gets the TypoClass and
// *minor the number of letter pairs that differ but are equal under the table.
int typocmp(const u8* candidate, const typorec* rec, u32* klass, u32* minor);

// 1 when `b` is `a` with at most n letters of `a` left out (letters equal under the table count one
// minor difference each); *minor is set.
int typoprimskip(const u8* a, const u8* b, const u8* table, u32 n, u32* minor);

// 1 when `candidate`, of the word's length, is the word with at most one letter replaced or one pair
// of adjacent letters swapped; *klass and *minor as for typocmp.
int typoprimsame(const u8* word, const u8* candidate, const u8* table, u32* klass, u32* minor);

}  // namespace pl
