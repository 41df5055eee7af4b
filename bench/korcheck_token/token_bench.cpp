// Tokenising Korean text of 1 MB and of 10 MB, from a string and from a file. The 10 MB runs should take
// about ten times as long as the 1 MB runs: every step is linear in the text.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/support/literals.h"
#include "base/token/token.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"

namespace {

// Mixed text as the checker meets it: Hangul words, punctuation, numbers, Latin, Hanja, line breaks.
std::string MakeText(std::size_t bytes) {
  const std::string line =
      std::string(HGAsChars("사과(沙果)를 3.5㎞ 떨어진 시장에서 샀다. 그리고 친구에게 주었다, "_ks)) + "OK! " +
      HGAsChars("정말?"_ks) + "\r\n";
  std::string text;
  text.reserve(bytes + line.size());
  while (text.size() < bytes) text += line;
  return text;
}

// Builds and frees one document before the timing starts, so that the heap has its pages: a run of few
// iterations otherwise mostly measures the first touch of fresh memory.
template <class Build>
void WarmUp(Build build) {
  HGTocDoc* doc = build();
  HGTocDocFree(&doc);
}

void TokeniseString(benchmark::State& state) {
  const std::string text = MakeText(static_cast<std::size_t>(state.range(0)) << 20);
  WarmUp([&] { return HGTocDocFromString(HGAsBytes(text.c_str()), 0); });
  for (auto _ : state) {
    HGTocDoc* doc = HGTocDocFromString(HGAsBytes(text.c_str()), 0);
    benchmark::DoNotOptimize(doc);
    HGTocDocFree(&doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void TokeniseOneLine(benchmark::State& state) {
  // One paragraph of many words: appending words must not renumber or rescan.
  std::string text = MakeText(static_cast<std::size_t>(state.range(0)) << 20);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  WarmUp([&] { return HGTocDocFromString(HGAsBytes(text.c_str()), 0); });
  for (auto _ : state) {
    HGTocDoc* doc = HGTocDocFromString(HGAsBytes(text.c_str()), 0);
    benchmark::DoNotOptimize(doc);
    HGTocDocFree(&doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void TokeniseFile(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("korcheck_token_bench_" + std::to_string(::getpid()) + "_" + std::to_string(state.range(0)));
  const std::string text = MakeText(static_cast<std::size_t>(state.range(0)) << 20);
  std::ofstream(path, std::ios::binary) << text;
  WarmUp([&] { return HGTocDocFromFile(HGAsBytes(path.c_str())); });
  for (auto _ : state) {
    HGTocDoc* doc = HGTocDocFromFile(HGAsBytes(path.c_str()));
    benchmark::DoNotOptimize(doc);
    HGTocDocFree(&doc);
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void WalkAtoms(benchmark::State& state) {
  const std::string text = MakeText(static_cast<std::size_t>(state.range(0)) << 20);
  HGTocDoc* doc = HGTocDocFromString(HGAsBytes(text.c_str()), 0);
  for (auto _ : state) {
    int64_t bytes = 0;
    for (const HGTocAtm* a = HGTocDocFirstAtom(doc); a != nullptr; a = HGTocDocNextAtom(a)) bytes += a->length;
    benchmark::DoNotOptimize(bytes);
  }
  HGTocDocFree(&doc);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

}  // namespace

// Sizes in MB.
BENCHMARK(TokeniseString)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(TokeniseOneLine)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(TokeniseFile)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkAtoms)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
