// Arbitrary bytes as a trie lexicon (with the English correction automaton) and as a correction automaton
// (under a small English trie): opening must refuse with a reason code or give a dictionary whose checks and
// corrections stay inside its buffers.
#include <cstdint>
#include <string>

#include "polyling.h"
#include "polyling_check.h"
#include "scratch_file.h"

namespace {

const char* const kWords[] = {"cat", "Cat", "cta", "apples", "dog's", "well-known", "NASA", "thoguht", "x"};

// Checks each word over the trie, and corrects those it does not know.
void Query(hsphandle* trie) {
  fuzz::CheckAndCorrect(reinterpret_cast<dicthandle*>(trie), PL_USE_WORDS | PL_USE_TYPING | PL_USE_PHONETIC,
                        PL_ISW_OTHER_CASE | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, kWords);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fcahandle* english = [] {
    uint32_t err = 0;
    return fcaalloc(fuzz::Shared("fuzz/en.fca").c_str(), 0, &err);
  }();
  static const std::string smallTrie = fuzz::Shared("fuzz/en-small.fep");
  const std::string input = fuzz::ScratchFile("input", data, size);
  uint32_t err = 0;
  if (hsphandle* trie = fuzz::Opened(hspopen(input.c_str(), 0, 0, english, &err), &err)) {
    Query(trie);
    hspfree(trie);
  }
  if (fcahandle* automaton = fuzz::Opened(fcaalloc(input.c_str(), 0, &err), &err)) {
    if (hsphandle* trie = hspopen(smallTrie.c_str(), 0, 0, automaton, &err)) {
      Query(trie);
      hspfree(trie);
    }
    fcafree(automaton);
  }
  return 0;
}
