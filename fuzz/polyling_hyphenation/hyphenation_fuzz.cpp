// Arbitrary bytes as hyphenation patterns: loading must refuse with a reason code or give patterns whose
// break vectors and cuts stay inside the word.
#include <cstdint>
#include <cstring>

#include "polyling.h"
#include "scratch_file.h"

namespace {

const char* const kWords[] = {"hyphenation",
                              "a",
                              "table",
                              "well-known",
                              "Schifffahrt",
                              "extraordinarily",
                              "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijk"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t err = 0;
  sahyhandle* patterns = fuzz::Opened(sahyalloc(fuzz::ScratchFile("input.hy", data, size).c_str(), 0, &err), &err);
  if (patterns == nullptr) return 0;
  for (const char* word : kWords) {
    uint8_t vector[64] = {};
    if (sahycalc(word, vector, patterns) <= 0) continue;
    const size_t length = std::strlen(word);
    for (size_t i = 0; i + 1 < length; ++i) {
      if ((vector[i] & 0x0F) == 0) continue;
      char left[80] = {};
      char right[80] = {};
      sahycut(word, vector, vector + i, left, right);
    }
  }
  sahyfree(patterns);
  return 0;
}
