// Arbitrary bytes as a packed-trie dictionary: loading must refuse with a reason code or give a trie whose
// lookups, special words, typing-error and sound searches, and the checks and corrections of a search path
// over it stay inside its pages.
#include <cstdint>
#include <string>

#include "polyling.h"
#include "polyling_check.h"
#include "scratch_file.h"
#include "services/packed_trie/packed_trie.h"
#include "services/packed_trie/packed_trie_search.h"

namespace {

const char* const kWords[] = {"apple",     "Apple", "houses", "hous", "teh", "McDonald",
                              "McDonnald", "fone",  "NASA",   "x",    ""};

uint32_t Sink(const char*, uint32_t, uint32_t, void*) {
  return 0;
}
void Typo(void*, const char*, uint32_t, uint32_t, uint32_t) {}

void Query(pl::tsphandle* trie) {
  dicthandle* head = &trie->walk.head;
  for (const char* word : kWords) {
    uint32_t category = 0, accent = 0;
    uint8_t marks[64] = {};
    pl::tspword(word, head, &category, &accent);
    pl::tspcpdword(word, head, &category, marks);
    pl::se_tsp_t(head, word, Typo, nullptr);
    pl::se_tsp_p(word, 0, head, Sink, nullptr);
    if (const pl::tspspecials* specials = trie->walk.rec->specials.get()) {
      pl::tspspeciter it;
      pl::specinit(reinterpret_cast<const uint8_t*>(word), specials, &it);
      uint32_t code = 0;
      for (const uint8_t* r = pl::specfirst(&it, &code); r != nullptr; r = pl::specnext(&it, &code)) {
      }
    }
  }
  if (const pl::tspspecials* specials = trie->walk.rec->specials.get()) {
    for (uint32_t i = 0; i < specials->count; ++i) {
      const uint8_t* word = nullptr;
      const uint8_t* replacement = nullptr;
      uint32_t code = 0;
      pl::specentry(specials, i, &word, &code, &replacement);
    }
  }
  fuzz::CheckAndCorrect(head, PL_USE_WORDS | PL_USE_COMPOUNDS | PL_USE_TYPING | PL_USE_PHONETIC,
                        PL_ISW_OTHER_CASE | PL_ISW_COMPOUNDS | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, kWords);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t err = 0;
  pl::tsprec* rec = fuzz::Opened(pl::tspalloc(fuzz::ScratchFile("input.pt", data, size).c_str(), 0, &err), &err);
  if (rec == nullptr) return 0;
  pl::tsphandle trie;
  pl::tsp(&trie, rec);
  Query(&trie);
  pl::tspfree(rec);
  return 0;
}
