// The applications' speed over the built dictionaries: words extracted a second (from running text, and from a
// text that repeats no word), a search through about 1 MB whose only hit is the last word in both modes (compared
// with one extraction of the same text), and honorific forms made a second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/word_analysis.h"
#include "apps/extract/extract.h"
#include "apps/honorific/honorific.h"
#include "apps/search/find_replace.h"
#include "base/codes/ks_codes.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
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

std::string KsOf(const std::string& utf8) {
  HGByte* ks = HGKsFromUtf8New(HGAsBytes(utf8.c_str()));
  std::string out = ks ? reinterpret_cast<const char*>(ks) : "";
  HGMemFree(ks);
  return out;
}

// A text in which no word comes twice (two nouns as a compound, then a particle), so that every word is analysed:
// what extraction costs where a text repeats nothing.
std::string NewWordsText(std::size_t bytes, int* words) {
  static const char* const kNouns[] = {"학교",   "친구", "동생", "하늘", "정보", "검색", "기술", "공부",
                                       "선생님", "책",   "집",   "서울", "사람", "나라", "마음", "시간",
                                       "문제",   "생각", "아침", "바다", "도시", "음식", "회사", "가족",
                                       "세계",   "역사", "문화", "과학", "음악", "사진"};
  static const char* const kParticles[] = {"이", "을", "은", "에서", "에게", "과", "도", "으로", "의", "만"};
  std::string utf8;
  *words = 0;
  for (const char* a : kNouns)
    for (const char* b : kNouns)
      for (const char* p : kParticles) {
        utf8 += std::string(a) + b + p + (++*words % 10 == 0 ? ".\n" : " ");
        if (utf8.size() * 2 / 3 >= bytes) return KsOf(utf8);
      }
  return KsOf(utf8);
}

void BM_ExtractNewWords(benchmark::State& state) {
  HGPtContext* ctx = HGPtOpen(HGAsBytes(kProfile.c_str()));
  HGGmfOptions* filter = HGGmfCreate();
  if (!ctx || !filter) {
    state.SkipWithError("the built dictionaries do not open");
    return;
  }
  int words = 0;
  const std::string text = NewWordsText(static_cast<std::size_t>(state.range(0)), &words);
  for (auto _ : state) {
    HGTocDoc* doc = HGPtExtract(ctx, HGAsBytes(text.c_str()), filter, 0);
    benchmark::ClobberMemory();
    HGPtFreeTerms(doc);
    HGTocDocFree(&doc);
  }
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(words) * state.iterations(), benchmark::Counter::kIsRate);
  HGGmfFree(&filter);
  HGPtContextDestroy(&ctx);
}
BENCHMARK(BM_ExtractNewWords)->Arg(1 << 14)->Unit(benchmark::kMillisecond);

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

// Mode 0 compares every term of a word (direct); mode 1, the default, looks at the first term of each word.
void SearchLastWord(benchmark::State& state, int mode) {
  HGPhContext* ctx = HGPhOpen(HGAsBytes(kProfile.c_str()));
  if (!ctx) {
    state.SkipWithError("the built dictionaries do not open");
    return;
  }
  const std::string text =
      Text(static_cast<std::size_t>(state.range(0))) + reinterpret_cast<const char*>("잡았다"_ks.data());
  HGPhSetMode(ctx, mode);
  if (!HGPhPrepareFindWord("잡다"_ks, ctx)) {
    state.SkipWithError("잡다 is no find word");
    return;
  }
  for (auto _ : state) {
    if (HGPhReplaceNext(HGAsBytes(text.c_str()), ctx) != 1) state.SkipWithError("the last word was not found");
  }
  HGPhContextDestroy(&ctx);
}
void BM_SearchLastWord(benchmark::State& state) {
  SearchLastWord(state, 0);
}
BENCHMARK(BM_SearchLastWord)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_SearchLastWordByWord(benchmark::State& state) {
  SearchLastWord(state, 1);
}
BENCHMARK(BM_SearchLastWordByWord)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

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
