// Arbitrary bytes as a thesaurus (over the English alphabet): opening must refuse with a reason code or give
// a thesaurus whose queries, meanings and word lists stay inside the file.
#include <cstdint>
#include <string>

#include "polyling.h"
#include "scratch_file.h"

namespace {

const char* const kWords[] = {"house", "houses", "small", "smaller", "quickly", "tree", "trees", "zzz", ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pagecache* cache = memalloc(0, 8);
  static phonhandle* alphabet = [] {
    uint32_t err = 0;
    return phonalloc(fuzz::Shared("fuzz/en.ph").c_str(), 0, &err);
  }();
  uint32_t err = 0;
  theshandle* thesaurus =
      fuzz::Opened(thesopen(fuzz::ScratchFile("input.ths", data, size).c_str(), 0, cache, alphabet, &err), &err);
  if (thesaurus == nullptr) return 0;
  for (const char* word : kWords) {
    const int32_t meanings = thesquery(word, thesaurus);
    for (int32_t i = 0; i <= meanings + 1 && i < 64; ++i) {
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
  thesfree(thesaurus);
  return 0;
}
