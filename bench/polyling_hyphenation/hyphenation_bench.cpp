// Break points of the words of wamerican with the English patterns, in memory and in paging mode.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "polyling.h"
#include "services/hyphenation/hyphenation.h"

namespace {

// Both the in-memory and the paging benchmark open this one file, so their figures differ only by
// the way the patterns are held.
const std::string kPatterns = std::string(LINGU_SHARE_DIR) + "/polyling/en/en.hy";

// The list is read on the first call and kept for the whole process. Run calls this before its
// timed loop, so reading the file is never measured.
const std::vector<std::string>& Words() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> out;
    std::ifstream in("/usr/share/dict/american-english");
    for (std::string w; std::getline(in, w);)
      if (w.size() < 40 && w.find('\'') == std::string::npos) out.push_back(w);
    return out;
  }();
  return words;
}

// Takes ownership of h and frees it after the loop, so a caller must not use the handle again. A
// null handle ends in a skipped benchmark.
void Run(benchmark::State& state, sahyhandle* h) {
  if (!h) {
    state.SkipWithError("en.hy is missing: build the dictionaries first");
    return;
  }
  const auto& words = Words();
  // Words() keeps entries under 40 bytes, so each word is shorter than this buffer.
  std::uint8_t vector[64];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sahycalc(words[i].c_str(), vector, h));
    // One word is hyphenated per iteration and the index wraps: three words would give 0, 1, 2, 0.
    if (++i == words.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  sahyfree(h);
}

void BM_HyphenateInMemory(benchmark::State& state) {
  std::uint32_t err = 0;
  Run(state, sahyalloc(kPatterns.c_str(), 0, &err));
}
BENCHMARK(BM_HyphenateInMemory);

void BM_HyphenatePaging(benchmark::State& state) {
  std::uint32_t err = 0;
  Run(state, pl::sahyopen(kPatterns.c_str(), 0, &err));
}
BENCHMARK(BM_HyphenatePaging);

void BM_OpenPatterns(benchmark::State& state) {
  for (auto _ : state) {
    std::uint32_t err = 0;
    // Opening and freeing both fall inside the timed iteration.
    sahyfree(sahyalloc(kPatterns.c_str(), 0, &err));
  }
}
BENCHMARK(BM_OpenPatterns);

}  // namespace

BENCHMARK_MAIN();
