// Speed of correction with the English correction dictionaries, and of isword on the trie lexicon.
// The misspellings are made here from the frequent words: a letter dropped, doubled, swapped or replaced.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "polyling.h"

namespace {

const std::string kDir = std::string(LINGU_SHARE_DIR) + "/polyling/en/";

struct English {
  fcahandle* automaton = nullptr;
  hsphandle* trie = nullptr;
  clxhandle* common = nullptr;
  spath* correction = nullptr;
  spath* words = nullptr;
  corrctx ctx{};
  iswctx check{};
  std::vector<std::string> known;

  // If a dictionary fails to open, the constructor returns before it reads the word list. known
  // then stays empty, which is how ok() learns of the failure.
  English() {
    uint32_t err = 0;
    automaton = fcaalloc((kDir + "en.fca").c_str(), 0, &err);
    trie = hspopen((kDir + "en.fep").c_str(), 0, 0, automaton, &err);
    common = clxalloc((kDir + "en-common.clx").c_str(), 0, &err);
    if (!automaton || !trie || !common) return;
    // The sizes given to spathalloc, 2 here and 1 below, match the number of dictionaries added to
    // each path.
    correction = spathalloc(2);
    spathadd(reinterpret_cast<dicthandle*>(common), 0, PL_USE_TYPING, correction);
    spathadd(reinterpret_cast<dicthandle*>(trie), 0, PL_USE_PHONETIC, correction);
    corinit(correction, PL_CORR_TYPING | PL_CORR_PHONETIC | PL_CORR_NUMBERS, PL_LANG_ENGLISH, &ctx);
    words = spathalloc(1);
    spathadd(reinterpret_cast<dicthandle*>(trie), 0, PL_USE_WORDS, words);
    iswinit(words, 0, PL_LANG_ENGLISH, &check);
    std::ifstream list("/usr/share/dict/american-english");
    for (std::string w; std::getline(list, w) && known.size() < 20000;) {
      // Keeps words of 4 to 19 letters, a to z only, so capitals, apostrophes and accented letters
      // are left out. Misspellings relies on the lower bound.
      bool plain = w.size() >= 4 && w.size() < 20;
      for (unsigned char c : w) plain = plain && c >= 'a' && c <= 'z';
      if (plain) known.push_back(w);
    }
  }
  // Frees in reverse order of dependence: the correction context before its path, the paths before
  // their dictionaries, and the automaton after the trie that was opened with it.
  ~English() {
    corfree(&ctx);
    spathfree(words);
    spathfree(correction);
    clxfree(common);
    hspfree(trie);
    fcafree(automaton);
  }
  bool ok() const { return trie && !known.empty(); }

  std::vector<std::string> Misspellings(std::size_t n) const {
    std::vector<std::string> out;
    // The step of 37 spreads the choice over the list, and as 37 % 4 is 1, the four kinds of error
    // take turns. A full list of 20,000 words yields the 500 asked for; a short one yields fewer.
    for (std::size_t i = 0; out.size() < n && i < known.size(); i += 37) {
      std::string w = known[i];
      // Lies between 1 and size - 2, so the first letter stays and w[at + 1] exists for the swap.
      // With i = 37 and "house", at is 1 + 37 % 3 = 2 and the letter is doubled: "houuse".
      const std::size_t at = 1 + i % (w.size() - 2);
      switch (i % 4) {
        case 0:
          w.erase(at, 1);
          break;
        case 1:
          w.insert(at, 1, w[at]);
          break;
        case 2:
          std::swap(w[at], w[at + 1]);
          break;
        default:
          // An 'e' becomes 'a' and any other letter 'e', so the word always changes.
          w[at] = w[at] == 'e' ? 'a' : 'e';
          break;
      }
      out.push_back(w);
    }
    return out;
  }
};

English& Data() {
  static English data;
  return data;
}

void BM_Correct(benchmark::State& state) {
  English& d = Data();
  if (!d.ok()) {
    state.SkipWithError("build the English correction dictionaries first");
    return;
  }
  const auto words = d.Misspellings(500);
  std::size_t i = 0;
  for (auto _ : state) {
    char** proposals = correct(words[i++ % words.size()].c_str(), &d.ctx, 0);
    benchmark::DoNotOptimize(proposals);
  }
}
BENCHMARK(BM_Correct);

void BM_IswordOnTrie(benchmark::State& state) {
  English& d = Data();
  if (!d.ok()) {
    state.SkipWithError("build the English correction dictionaries first");
    return;
  }
  std::size_t i = 0;
  uint32_t info = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(isword(d.known[i++ % d.known.size()].c_str(), &d.check, &info));
  }
}
BENCHMARK(BM_IswordOnTrie);

}  // namespace

BENCHMARK_MAIN();
