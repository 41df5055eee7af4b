// Arbitrary bytes as a trie lexicon (with the English correction automaton) and as a correction automaton
// (under a small English trie): opening must refuse with a reason code or give a dictionary whose checks and
// corrections stay inside its buffers.
#include <cstdint>
#include <string>

#include "polyling.h"
#include "scratch_file.h"

namespace {

const char* const kWords[] = {"cat", "Cat", "cta", "apples", "dog's", "well-known", "NASA", "thoguht", "x"};

// Checks each word over the trie, and corrects those it does not know.
void Query(hsphandle* trie) {
  spath* path = spathalloc(1);
  spathadd(reinterpret_cast<dicthandle*>(trie), 0, PL_USE_WORDS | PL_USE_TYPING | PL_USE_PHONETIC, path);
  iswctx check{};
  iswinit(path, PL_ISW_OTHER_CASE | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, PL_LANG_ENGLISH, &check);
  corrctx correction{};
  corinit(path, PL_CORR_TYPING | PL_CORR_PHONETIC, PL_LANG_ENGLISH, &correction);
  for (const char* word : kWords) {
    uint32_t info = 0;
    if (!isword(word, &check, &info)) correct(word, &correction, 0);
  }
  corfree(&correction);
  spathfree(path);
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
