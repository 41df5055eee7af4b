// Arbitrary bytes as a phonetic alphabet: opening must refuse with a reason code or give an alphabet under
// which a small English lexicon opens or refuses, and checks and corrections over it stay inside its tables.
#include <cstdint>
#include <string>

#include "polyling.h"
#include "polyling_check.h"
#include "scratch_file.h"

namespace {

const char* const kWords[] = {"cat", "Cat", "cta", "apples", "dog's", "well-known", "NASA", "thoguht", "x", ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pagecache* cache = memalloc(0, 8);
  static const std::string lexicon = fuzz::Shared("fuzz/en-small.lex");
  uint32_t err = 0;
  phonhandle* alphabet = fuzz::Opened(phonalloc(fuzz::ScratchFile("input.ph", data, size).c_str(), 0, &err), &err);
  if (alphabet == nullptr) return 0;
  if (lexhandle* lex = lexopen(lexicon.c_str(), 0, cache, alphabet, &err)) {
    fuzz::CheckAndCorrect(reinterpret_cast<dicthandle*>(lex), PL_USE_WORDS | PL_USE_TYPING | PL_USE_PHONETIC,
                          PL_ISW_ACCENTS | PL_ISW_OTHER_CASE | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, kWords);
    lexfree(lex);
  }
  phonfree(alphabet);
  return 0;
}
