// Registration of user words: one more noun in the context's user dictionary while the engine runs. Words the
// dictionaries already hold as nouns are refused. Nothing is written to a file.
#pragma once

#include <cstdint>

#include "analysis/context.h"
#include "base/support/types.h"

enum HGMaUserWordResult : int32_t {
  kUserWordAdded = 1,
  kUserWordBadArgument = 2,
  kUserWordTooLong = 3,  // 60 bytes or more
  kUserWordInUserDic = 4,
  kUserWordInMainDic = 5,
  kUserWordSystemError = 6,  // the jaso word or its record could not be made
  kUserWordHasJamo = 7,      // holds a compatibility jamo character
  kUserWordNonStandard = 8,  // a main-dictionary noun marked non-standard
  kUserWordRefinedTerm = 9,  // a noun of a refined-term dictionary
  kUserWordInsertFailed = 100,
};

// Registers an EUC-KR word as a user noun; force non-zero also registers non-standard and refined-term nouns.
int32_t HGMaUserWordAdd(HGMaContext* ctx, const HGByte* word, uint32_t force);
// The same for a jaso word. A leading '+', '-' or '*' gives the word's final-sound class and is not part of it.
int32_t HGMaUserWordAddJaso(HGMaContext* ctx, const HGByte* word, uint32_t force);
// The Korean text of a result code (EUC-KR, constant).
const HGByte* HGMaUserWordResultText(int32_t code);
