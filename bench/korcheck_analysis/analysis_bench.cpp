// Analyser speed on a dictionary of 100,000 made-up nouns and the common bound morphemes.
//
// The nouns are syllable strings drawn from a fixed generator, so every run sees the same dictionary. The words
// analysed are nouns with the particle that fits them, compounds of two nouns, unknown words, and crafted words
// that stress the cut, cover and compound searches.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "analysis/context.h"
#include "analysis/result.h"
#include "analysis/word_analysis.h"
#include "base/support/literals.h"
#include "dic/dictionary.h"
#include "dic_writer.h"

namespace {

namespace fs = std::filesystem;
using Bytes = kodic::Bytes;

constexpr int kNouns = 100000;

struct Generator {
  uint32_t state = 12345;
  uint32_t Next() { return state = state * 1103515245u + 12345u, state >> 8; }
};

const unsigned char kInitials[] = {0x82, 0x83, 0x84, 0x85, 0x87, 0x88, 0x89, 0x8B,
                                   0x8C, 0x8D, 0x8E, 0x90, 0x91, 0x92, 0x93, 0x94};
const unsigned char kVowels[] = {0xA3, 0xA4, 0xA5, 0xA7, 0xAA, 0xAB, 0xAD, 0xB2, 0xB4, 0xBB, 0xBD};
const unsigned char kFinals[] = {0, 0, 0, 0xC2, 0xC5, 0xC9, 0xD1, 0xD3, 0xD7};

Bytes Syllable(Generator& g) {
  Bytes s;
  s += kInitials[g.Next() % sizeof kInitials];
  s += kVowels[g.Next() % sizeof kVowels];
  if (const unsigned char f = kFinals[g.Next() % sizeof kFinals]) s += f;
  return s;
}

int FinalClass(const Bytes& s) {
  const unsigned char last = s.back();
  return last < 0xC0 ? 64 : last == 0xC9 ? 96 : 32;
}

kodic::MorphEntry Entry(const Bytes& s, int b8, int b9 = 0, int b10 = 0, int b11 = 0) {
  kodic::MorphEntry e;
  e.string = s;
  e.Byte(8) = static_cast<unsigned char>(b8);
  e.Byte(9) = static_cast<unsigned char>(b9);
  e.Byte(10) = static_cast<unsigned char>(b10);
  e.Byte(11) = static_cast<unsigned char>(b11);
  return e;
}

Bytes J(const HGByte* s) {
  return Bytes(s);
}

struct Fixture {
  std::string dir;
  std::vector<Bytes> nouns;
  std::vector<Bytes> words;    // ordinary words
  std::vector<Bytes> crafted;  // long and crafted words
  HGMaContext* ctx = nullptr;

  Fixture() {
    Generator g;
    std::set<Bytes> unique;
    while (static_cast<int>(unique.size()) < kNouns) {
      Bytes s = Syllable(g) + Syllable(g);
      if (g.Next() % 3 == 0) s += Syllable(g);
      unique.insert(s);
    }
    nouns.assign(unique.begin(), unique.end());
    std::vector<kodic::MorphEntry> free;
    for (const Bytes& s : nouns) free.push_back(Entry(s, 1 + FinalClass(s)));
    for (const HGByte* s : std::initializer_list<const HGByte*>{"학교"_jaso, "공부"_jaso, "대학"_jaso, "생활"_jaso})
      free.push_back(Entry(J(s), 0x41));
    const std::vector<kodic::MorphEntry> bound = {
        Entry(J("을"_jaso), 0x2C),
        Entry(J("를"_jaso), 0x4C),
        Entry(J("이"_jaso), 0x2C),
        Entry(J("가"_jaso), 0x4C),
        Entry(J("은"_jaso), 0x2C),
        Entry(J("는"_jaso), 0x4C),
        Entry(J("에"_jaso), 0x6C),
        Entry(J("에서"_jaso), 0x6C),
        Entry(J("에서는"_jaso), 0x6C),
        Entry(J("도"_jaso), 0x6C),
        Entry(J("의"_jaso), 0x6C),
        Entry(J("으로"_jaso), 0x2C, 0x06, 0, 0x20),
        Entry(J("로"_jaso), 0x4C, 0x06, 0, 0x40),
        Entry(J("교"_jaso), 0x53),
        Entry(J("들"_jaso), 0x70, 0x40, 0, 0x18),
        Entry(J("다"_jaso), 0x6D, 0x80, 0xFF, 0x80),
        Entry(J("이"_jaso), 0x51, 0x40, 0x00, 0x10),
    };
    char pattern[] = "/tmp/kanalysis-bench-XXXXXX";
    dir = std::string(mkdtemp(pattern)) + "/";
    Write(dir + "free.dic", free);
    Write(dir + "bnd.dic", bound);
    std::ofstream(dir + "kspprof.ini") << "[DICMAN]\nFREE=free.dic\nBND=bnd.dic\n";
    ctx = Open();

    for (int i = 0; i < 2000; ++i) {
      const Bytes& n = nouns[g.Next() % nouns.size()];
      const Bytes& m = nouns[g.Next() % nouns.size()];
      switch (i % 5) {
        case 0:
          words.push_back(n);
          break;
        case 1:
          words.push_back(n + (FinalClass(n) == 64 ? J("를"_jaso) : J("을"_jaso)));
          break;
        case 2:
          words.push_back(n + J("에서는"_jaso));
          break;
        case 3:
          words.push_back(n + m + J("의"_jaso));
          break;
        default:
          words.push_back(Syllable(g) + Syllable(g) + Syllable(g) + J("도"_jaso));
          break;
      }
    }
    Bytes compound, particles = J("학교"_jaso), runOn;
    for (int i = 0; i < 11; ++i) compound += J("학교"_jaso);
    for (int i = 0; i < 26; ++i) particles += J("는"_jaso);
    for (int i = 0; i < 400; ++i) runOn += Syllable(g);
    Bytes nounRun;
    while (nounRun.size() < 50) nounRun += nouns[g.Next() % nouns.size()];
    crafted = {compound, particles, runOn, nounRun + J("에서는"_jaso), J("대학교생활을"_jaso)};
  }
  ~Fixture() {
    HGMaFree(&ctx);
    fs::remove_all(dir);
  }
  HGMaContext* Open() const { return HGMaOpen(HGAsBytes((dir + "kspprof.ini").c_str()), HGAsBytes(dir.c_str()), 2); }
  static void Write(const std::string& path, const std::vector<kodic::MorphEntry>& entries) {
    std::vector<unsigned char> bytes;
    std::string error;
    if (!kodic::BuildMorphDictionary(entries, kodic::RecordFormat::kPlain, {}, &bytes, &error) ||
        !kodic::WriteFileAtomically(path, bytes, &error)) {
      std::abort();
    }
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void Analyze(HGMaContext* ctx, const Bytes& word, benchmark::State& state) {
  HGMaResultList* list = nullptr;
  const int count = HGMaAnalyzeJaso(ctx, word.c_str(), &list);
  benchmark::DoNotOptimize(count);
  HGMaResultListFree(&list);
  (void)state;
}

void BM_Open(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    HGMaContext* ctx = f.Open();
    if (!ctx) state.SkipWithError("the dictionaries did not open");
    HGMaFree(&ctx);
  }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// Ordinary words, after one pass that warms the record caches as a long-running checker has them.
void BM_AnalyzeWords(benchmark::State& state) {
  Fixture& f = Shared();
  for (const Bytes& w : f.words) Analyze(f.ctx, w, state);
  std::size_t i = 0;
  for (auto _ : state) {
    Analyze(f.ctx, f.words[i], state);
    if (++i == f.words.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnalyzeWords)->Unit(benchmark::kMicrosecond);

// Crafted words: eleven compound parts, a rest of 79 bytes of particles, 400 syllables, a run of nouns.
void BM_AnalyzeCrafted(benchmark::State& state) {
  Fixture& f = Shared();
  const Bytes& word = f.crafted[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) Analyze(f.ctx, word, state);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(word.size()));
}
BENCHMARK(BM_AnalyzeCrafted)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Real words, then a long rest of endings and a long repetition.
std::vector<Bytes> BuiltWords() {
  std::vector<Bytes> w;
  for (const HGByte* s :
       std::initializer_list<const HGByte*>{"학교에서는"_jaso, "공부했습니다"_jaso, "도와줘"_jaso, "먹었습니다"_jaso,
                                            "책를"_jaso, "파래"_jaso, "있는"_jaso, "대학교생활을"_jaso}) {
    w.push_back(J(s));
  }
  Bytes longRest = J("먹"_jaso), repeated;
  for (int i = 0; i < 20; ++i) longRest += J("어서"_jaso);
  for (int i = 0; i < 28; ++i) repeated += J("도와"_jaso);
  w.push_back(longRest);
  w.push_back(repeated);
  return w;
}

// The dictionaries built from data/ko, when the build made them: real words and words crafted from its bound
// morphemes.
void BM_BuiltDictionaries(benchmark::State& state) {
  static const std::string dir = std::string(LINGU_SHARE_DIR) + "/korcheck/";
  static HGMaContext* ctx = HGMaOpen(HGAsBytes((dir + "kspprof.ini").c_str()), HGAsBytes(dir.c_str()), 1);
  if (!ctx) {
    state.SkipWithError("the built dictionaries are missing");
    return;
  }
  static const std::vector<Bytes> words = BuiltWords();
  const Bytes& word = words[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) Analyze(ctx, word, state);
}
BENCHMARK(BM_BuiltDictionaries)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// The prefix walks of the word analysis over the built dictionaries: from every position of the real words, in
// the main dictionary (0) and in the bound one (1), once the runs met are cached; then the readings of each
// run found, as the grammar gathers them.
void BM_BuiltPrefixWalks(benchmark::State& state) {
  static const std::string dir = std::string(LINGU_SHARE_DIR) + "/korcheck/";
  static HGMaContext* ctx = HGMaOpen(HGAsBytes((dir + "kspprof.ini").c_str()), HGAsBytes(dir.c_str()), 1);
  if (!ctx) {
    state.SkipWithError("the built dictionaries are missing");
    return;
  }
  HGDic* dic = ctx->dics.dic[state.range(0) == 0 ? kDicMain : kDicBound];
  static const std::vector<Bytes> words = BuiltWords();
  HGDicRun runs[128];
  std::int64_t walks = 0;
  for (auto _ : state) {
    for (const Bytes& w : words) {
      for (std::size_t at = 0; at < w.size(); ++at) {
        const int n = HGDicFindPrefixes(dic, w.c_str() + at, static_cast<int>(w.size() - at), runs, 128);
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(HGMaReadingsOf(runs[i].first));
        ++walks;
      }
    }
  }
  state.SetItemsProcessed(walks);
}
BENCHMARK(BM_BuiltPrefixWalks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
