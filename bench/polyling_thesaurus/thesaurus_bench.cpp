// thesquery with every meaning described and every list built, for ordinary English words.
#include <benchmark/benchmark.h>

#include <string>

#include "polyling.h"

namespace {

const std::string kDir = std::string(LINGU_SHARE_DIR) + "/polyling/en/";
const char* const kWords[] = {"car",   "house",  "happy", "quickly", "water", "computer", "light",  "table",
                              "green", "answer", "city",  "music",   "walk",  "strong",   "garden", "paper"};

// state.range(0) < 0: every word in turn; else that word alone.
void BM_QueryWithMeaningsAndLists(benchmark::State& state) {
  pagecache* cache = memalloc(64, 2000);
  std::uint32_t err = 0;
  phonhandle* alphabet = phonalloc((kDir + "en.ph").c_str(), 0, &err);
  // Without an alphabet the thesaurus is not opened, so the null test on h covers both failures.
  theshandle* h = alphabet ? thesopen((kDir + "en.ths").c_str(), 0, cache, alphabet, &err) : nullptr;
  if (!h) {
    state.SkipWithError("en.ths is missing: build the dictionaries first");
  } else {
    std::size_t i = 0;
    const auto only = state.range(0);
    if (only >= 0) state.SetLabel(kWords[only]);
    for (auto _ : state) {
      // With a negative argument the index wraps after the last of the 16 words, so "paper" is
      // followed by "car".
      const char* word = only >= 0 ? kWords[only] : kWords[i++ % (sizeof kWords / sizeof kWords[0])];
      const int n = thesquery(word, h);
      // Meanings are numbered from 1 to n, lists from 0. A result of 0 or less runs no inner step.
      for (int m = 1; m <= n; ++m) {
        const char* name = nullptr;
        const char* text = nullptr;
        const char* extra = nullptr;
        thesmean(m, &name, &text, &extra, h);
        for (int list = 0; list < 5; ++list) benchmark::DoNotOptimize(theslist(m, list, h));
      }
    }
    state.SetItemsProcessed(state.iterations());
  }
  // These calls are also reached after a skip. The order is the reverse of opening, because the
  // thesaurus was opened with the alphabet and the cache.
  thesfree(h);
  phonfree(alphabet);
  memfree(cache);
}
// The range 0 to 15 indexes kWords and must stay within it. A word added there also needs a higher
// bound here to be timed alone.
BENCHMARK(BM_QueryWithMeaningsAndLists)->Arg(-1)->DenseRange(0, 15);

}  // namespace

BENCHMARK_MAIN();
