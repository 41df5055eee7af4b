// The applications' speed over the built dictionaries: words extracted a second, a search through about 1 MB
// whose only hit is the last word (compared with one extraction of the same text), and honorific forms made a
// second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/word_analysis.h"
#include "apps/extract/extract.h"
#include "apps/honorific/honorific.h"
#include "apps/search/find_replace.h"
#include "base/support/literals.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"

namespace {

const std::string kProfile = std::string(LINGU_SHARE_DIR) + "/korcheck/kspprof.ini";

// A line of ordinary words: nouns with particles, compounds, predicates of several classes.
std::string Line() {
  return reinterpret_cast<const char*>(
      "학교에서 정보검색기술을 공부했다. 동생은 밥을 먹고 친구를 도와주었다. 하늘이 파랬다.\n"_ks.data());
}
constexpr int kWordsPerLine = 10;

std::string Text(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += Line();
  return text;
}

void BM_Extract(benchmark::State& state) {
  HGPtContext* ctx = HGPtOpen(HGAsBytes(kProfile.c_str()));
  HGGmfOptions* filter = HGGmfCreate();
  if (!ctx || !filter) {
    state.SkipWithError("the built dictionaries do not open");
    return;
  }
  const std::string text = Text(static_cast<std::size_t>(state.range(0)));
  const int lines = static_cast<int>(text.size() / Line().size());
  for (auto _ : state) {
    HGTocDoc* doc = HGPtExtract(ctx, HGAsBytes(text.c_str()), filter, 0);
    benchmark::ClobberMemory();
    HGPtFreeTerms(doc);
    HGTocDocFree(&doc);
  }
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(lines) * kWordsPerLine * state.iterations(), benchmark::Counter::kIsRate);
  HGGmfFree(&filter);
  HGPtContextDestroy(&ctx);
}
BENCHMARK(BM_Extract)->Arg(1 << 14)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// The analyser and the tokeniser alone over the same text: what the extraction adds is the difference.
void BM_AnalyseOnly(benchmark::State& state) {
  HGPtContext* ctx = HGPtOpen(HGAsBytes(kProfile.c_str()));
  if (!ctx) {
    state.SkipWithError("the built dictionaries do not open");
    return;
  }
  const std::string text = Text(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    HGTocDoc* doc = HGTocDocFromString(HGAsBytes(text.c_str()), 0);
    for (HGTocAtm* a = HGTocDocFirstAtom(doc); a; a = HGTocDocNextAtom(a)) {
      if ((a->classWord & 0xFFFF) != HCCT_HNG) continue;
      HGMaResultList* list = nullptr;
      HGMaAnalyzeWord(&ctx->analyser, a->text, &list);
      HGMaResultListFree(&list);
    }
    HGTocDocFree(&doc);
  }
  HGPtContextDestroy(&ctx);
}
BENCHMARK(BM_AnalyseOnly)->Arg(1 << 14)->Unit(benchmark::kMillisecond);

void BM_SearchLastWord(benchmark::State& state) {
  HGPhContext* ctx = HGPhOpen(HGAsBytes(kProfile.c_str()));
  if (!ctx) {
    state.SkipWithError("the built dictionaries do not open");
    return;
  }
  const std::string text =
      Text(static_cast<std::size_t>(state.range(0))) + reinterpret_cast<const char*>("잡았다"_ks.data());
  HGPhSetMode(ctx, 0);
  if (!HGPhPrepareFindWord("잡다"_ks, ctx)) {
    state.SkipWithError("잡다 is no find word");
    return;
  }
  for (auto _ : state) {
    if (HGPhReplaceNext(HGAsBytes(text.c_str()), ctx) != 1) state.SkipWithError("the last word was not found");
  }
  HGPhContextDestroy(&ctx);
}
BENCHMARK(BM_SearchLastWord)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_Honorific(benchmark::State& state) {
  HGMaContext* ctx = HGMaOpenDefault(HGAsBytes(kProfile.c_str()), 3);
  if (!ctx) {
    state.SkipWithError("the built dictionaries do not open");
    return;
  }
  std::vector<HGMaResultList*> words;
  for (const HGByte* w : {"잡았다"_ks.data(), "들었다"_ks.data(), "도왔다"_ks.data(), "공부했다"_ks.data(),
                          "먹습니다"_ks.data(), "그랬다"_ks.data(), "잡아서였다"_ks.data(), "있었다"_ks.data()}) {
    HGMaResultList* list = nullptr;
    if (HGMaAnalyzeWord(ctx, w, &list) > 0) words.push_back(list);
  }
  HGByte out[kHGPhrFormSize];
  int64_t forms = 0;
  for (auto _ : state) {
    for (HGMaResultList* list : words)
      for (HGMaResult* r = list->head; r; r = r->next) forms += HGPhrHonorific(r, ctx, out, sizeof out);
  }
  benchmark::DoNotOptimize(forms);
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(words.size()) * state.iterations(), benchmark::Counter::kIsRate);
  for (HGMaResultList*& list : words) HGMaResultListFree(&list);
  HGMaFree(&ctx);
}
BENCHMARK(BM_Honorific);

}  // namespace

BENCHMARK_MAIN();
