// What every polyling reader target asks of a dictionary it could open: each word checked through a search path
// of that dictionary alone, and the words it refuses corrected.
#pragma once

#include <cstddef>
#include <cstdint>

#include "polyling.h"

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

}  // namespace fuzz
