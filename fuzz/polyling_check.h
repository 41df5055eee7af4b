// What the polyling targets ask of what they open: each word checked through a search path of one dictionary
// and the refused ones corrected, and every meaning of a word in a thesaurus with its texts and lists.
#pragma once

#include <cstddef>
#include <cstdint>

#include "polyling.h"
#include "scratch_file.h"

namespace fuzz {

template <std::size_t N>
void CheckAndCorrect(dicthandle* dictionary, uint32_t uses, uint32_t checkFlags, const char* const (&words)[N]) {
  spath* path = spathalloc(1);
  spathadd(dictionary, 0, uses, path);
  iswctx check{};
  iswinit(path, checkFlags, PL_LANG_ENGLISH, &check);
  corrctx correction{};
  corinit(path, PL_CORR_TYPING | PL_CORR_PHONETIC, PL_LANG_ENGLISH, &correction);
  for (const char* word : words) {
    uint32_t info = 0;
    if (!isword(word, &check, &info)) correct(word, &correction, 0);
  }
  corfree(&correction);
  spathfree(path);
}

// The English alphabet of the writers' small dictionaries, opened once for the whole run.
inline phonhandle* EnglishAlphabet() {
  static phonhandle* alphabet = [] {
    uint32_t err = 0;
    return phonalloc(Shared("fuzz/en.ph").c_str(), 0, &err);
  }();
  return alphabet;
}

// Asks for every meaning of the word and `beyond` numbers past the last (at most 64 in all), each with its
// texts and its six word lists.
inline void WalkMeanings(const char* word, theshandle* thesaurus, int32_t beyond) {
  const int32_t meanings = thesquery(word, thesaurus);
  for (int32_t i = 0; i < meanings + beyond && i < 64; ++i) {
    const char* name = nullptr;
    const char* text = nullptr;
    const char* extra = nullptr;
    thesmean(i, &name, &text, &extra, thesaurus);
    for (int32_t list = 0; list <= 5; ++list) {
      for (char** w = theslist(i, list, thesaurus); w && *w; ++w) {
      }
    }
  }
}

}  // namespace fuzz
