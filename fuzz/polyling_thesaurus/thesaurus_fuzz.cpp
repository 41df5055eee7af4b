// Arbitrary bytes as a thesaurus (over the English alphabet): opening must refuse with a reason code or give
// a thesaurus whose queries, meanings and word lists stay inside the file.
#include <cstdint>
#include <string>

#include "polyling.h"
#include "polyling_check.h"
#include "scratch_file.h"

namespace {

const char* const kWords[] = {"house", "houses", "small", "smaller", "quickly", "tree", "trees", "zzz", ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pagecache* cache = memalloc(0, 8);
  phonhandle* alphabet = fuzz::EnglishAlphabet();
  uint32_t err = 0;
  theshandle* thesaurus =
      fuzz::Opened(thesopen(fuzz::ScratchFile("input.ths", data, size).c_str(), 0, cache, alphabet, &err), &err);
  if (thesaurus == nullptr) return 0;
  for (const char* word : kWords) {
    fuzz::WalkMeanings(word, thesaurus, 2);  // and two numbers past the last meaning
  }
  thesfree(thesaurus);
  return 0;
}
