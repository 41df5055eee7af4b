// Throughput of the jaso conversions over ordinary Korean prose (mostly KS syllables, some ASCII, digits,
// punctuation, Hanja and CP949 extension syllables).
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <vector>

#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"

namespace {

// Whole paragraphs are appended until the text holds at least the asked size, so no two-byte
// character is cut in half. The result runs past the request by less than one paragraph, which is
// why the callers count ks.size() and not the argument.
std::string Prose(std::size_t bytes) {
  const std::string paragraph =
      std::string(HGAsChars("오늘 아침에는 비가 조금 내렸지만 오후가 되자 하늘이 맑게 개었다. "_ks)) +
      HGAsChars("우리는 도서관(圖書館)에 가서 2024년에 나온 새 책을 세 권 빌렸고, 돌아오는 길에 "_ks) +
      HGAsChars("시장에 들러 사과와 배를 샀다. 똠양꿍을 파는 가게도 새로 생겼다고 한다.\r\n"_ks);
  std::string text;
  while (text.size() < bytes) text += paragraph;
  return text;
}

void BM_JasoFromKs(benchmark::State& state) {
  const std::string ks = Prose(static_cast<std::size_t>(state.range(0)));
  // Five output bytes for each KS byte and one more for the terminator; allocated before the loop,
  // so that only the conversion is timed.
  std::vector<HGByte> out(ks.size() * 5 + 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(HGJasoFromKsBuf(HGAsBytes(ks.c_str()), out.data()));
    // Makes the compiler treat the output buffer as read, so that the stores into it count as
    // needed work.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(ks.size()));
}
BENCHMARK(BM_JasoFromKs)->Arg(1 << 20);

void BM_JasoLength(benchmark::State& state) {
  const std::string ks = Prose(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(HGJasoLength(HGAsBytes(ks.c_str())));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(ks.size()));
}
BENCHMARK(BM_JasoLength)->Arg(1 << 20);

void BM_JasoToKs(benchmark::State& state) {
  const std::string ks = Prose(static_cast<std::size_t>(state.range(0)));
  std::vector<HGByte> jaso(ks.size() * 5 + 1), out(ks.size() * 5 + 1);
  // The jaso input is made once, outside the timing; the loop measures only the way back to KS.
  HGJasoFromKsBuf(HGAsBytes(ks.c_str()), jaso.data());
  for (auto _ : state) {
    benchmark::DoNotOptimize(HGJasoToKs(jaso.data(), out.data()));
    benchmark::ClobberMemory();
  }
  // The bytes counted here are jaso bytes, the input of this direction, so the rate is not on the
  // same scale as that of BM_JasoFromKs, which counts KS bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * HGStrLen(jaso.data()));
}
BENCHMARK(BM_JasoToKs)->Arg(1 << 20);

// The analyser's gate on every candidate: short words.
void BM_JasoHasCompatJamoOnWords(benchmark::State& state) {
  const HGByte* words[] = {"학교에서는"_jaso, "먹었습니다"_jaso, "공부했습니다"_jaso, "도와"_jaso, "몰라"_jaso};
  for (auto _ : state)
    for (const HGByte* w : words) benchmark::DoNotOptimize(HGJasoHasCompatJamo(w));
  // One iteration checks the five words above; the factor must follow the length of that array.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5);
}
BENCHMARK(BM_JasoHasCompatJamoOnWords);

// The small blocks of one word's analysis, made and freed again: from the pool (1) and from the system (0).
void BM_MemSmallBlocks(benchmark::State& state) {
  // The setting is global to the process: the earlier value is kept and put back at the end, so
  // that benchmarks run later are not affected.
  const int before = HGMemSetPooling(static_cast<int>(state.range(0)));
  constexpr std::size_t kSizes[] = {24, 40, 104, 16, 32, 128, 48, 104, 16, 24, 64, 104};
  constexpr int kRounds = 2;
  void* blocks[std::size(kSizes) * kRounds];
  for (auto _ : state) {
    int n = 0;
    // The second round asks for the same twelve sizes while the first round's blocks are still
    // held, so 24 blocks are live before the first is freed, in reverse order.
    for (int round = 0; round < kRounds; ++round) {
      for (const std::size_t size : kSizes) blocks[n++] = HGMemAlloc(size);
    }
    benchmark::DoNotOptimize(blocks);
    for (int i = n - 1; i >= 0; --i) HGMemFree(blocks[i]);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(std::size(blocks)));
  HGMemSetPooling(before);
}
BENCHMARK(BM_MemSmallBlocks)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
