// Adding words to a block-file word list (12,500 to 50,000, shuffled) and parsing running text (1.25 to
// 10 MB): both should grow about linearly.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "alphabet_writer.h"
#include "core/parser/text_parser.h"
#include "core/wordlists/block_list.h"
#include "polyling.h"

namespace {

// The fixed seed gives the same words in the same order on every run, which keeps timings
// comparable. The words come out in the order drawn, not sorted, since the set serves only to
// detect repeats.
std::vector<std::string> RandomWords(size_t n) {
  std::mt19937 rng(1);
  std::set<std::string> seen;
  std::vector<std::string> out;
  while (out.size() < n) {
    std::string w;
    // The length is 3 to 12 letters: a remainder of 4 gives 7.
    for (int i = 0, len = 3 + static_cast<int>(rng() % 10); i < len; ++i) w += static_cast<char>('a' + rng() % 26);
    // A repeated word is dropped and another is drawn, so the result holds exactly n distinct
    // words.
    if (seen.insert(w).second) out.push_back(w);
  }
  return out;
}

// Builds the alphabet from its source text, writes it as en.ph into the folder and opens it from
// there. The result is null when the build fails. The caller frees the handle and removes the
// file.
phonhandle* Alphabet(const std::string& folder) {
  std::ifstream in(std::string(LINGU_SOURCE_DIR) + "/data/en/en.alphabet");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!polydict::BuildAlphabet(text.str(), "en.alphabet", &bytes, &error)) return nullptr;
  const std::string path = folder + "/en.ph";
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  // Closing flushes the buffered bytes, which must be on file before phonalloc opens the path.
  std::fclose(f);
  uint32_t err = 0;
  return phonalloc(path.c_str(), 0, &err);
}

void BlockListAdd(benchmark::State& state) {
  // The process id keeps the folders of simultaneous runs apart.
  const std::string folder = "/tmp/polyling-lists-bench-" + std::to_string(getpid());
  mkdir(folder.c_str(), 0700);
  phonhandle* alphabet = Alphabet(folder);
  pagecache* cache = memalloc(16, 64);
  const std::vector<std::string> words = RandomWords(static_cast<size_t>(state.range(0)));
  const std::string path = folder + "/bench.cl";
  for (auto _ : state) {
    uint32_t err = 0;
    // Opening and closing the list are timed along with the additions.
    clamhandle* h = pl::clamopenname(path.c_str(), pl::kListCreate, cache, alphabet, &err);
    for (const std::string& w : words) benchmark::DoNotOptimize(pl::clamadd(w.c_str(), h));
    pl::clamclose(h);
  }
  // Each iteration adds the whole word list, so 3 iterations at 12,500 words count as 37,500
  // items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::remove(path.c_str());
  // The list handles were opened with this cache and alphabet, so both stay alive until the last
  // clamclose.
  memfree(cache);
  phonfree(alphabet);
  std::remove((folder + "/en.ph").c_str());
  // rmdir removes only an empty folder, hence the two files go first.
  rmdir(folder.c_str());
}
BENCHMARK(BlockListAdd)->Arg(12500)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond);

void ParseText(benchmark::State& state) {
  const char* sample[] = {"The",  "quick", "brown", "fox,",    "(jumps)", "over",       "the",
                          "lazy", "dog.",  "It",    "was",     "21st",    "in",         "XIV",
                          "NATO", "etc.,", "and",   "then...", "Why?",    "\"Quoted\"", "words."};
  std::vector<std::string> tokens;
  size_t bytes = 0;
  std::mt19937 rng(2);
  while (bytes < static_cast<size_t>(state.range(0))) {
    tokens.emplace_back(sample[rng() % (sizeof sample / sizeof sample[0])]);
    // The extra byte stands for the blank between tokens: "fox," counts 5. The longest sample
    // counts 9, so the text passes the wanted size by at most 8 bytes.
    bytes += tokens.back().size() + 1;
  }
  pl::parsectx ctx;
  for (auto _ : state) {
    // The context is set up afresh for each pass, and the options are switched on after that.
    pl::parseinit(PL_LANG_ENGLISH, &ctx);
    // The bit doubles from 1 up to and including kCheckStatistics, one option per call.
    for (pl::u32 bit = 1; bit <= pl::kCheckStatistics; bit <<= 1) pl::parseopton(bit, nullptr, &ctx);
    for (const std::string& t : tokens) {
      pl::parsetoken(t.c_str(), &ctx);
      benchmark::DoNotOptimize(ctx.fired);
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(ParseText)->Arg(1250000)->Arg(2500000)->Arg(5000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
