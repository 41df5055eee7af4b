// Word verification on the built English and German lexicons: isword with a warm cache (the words of the
// list, and words that are not there), and opening a lexicon.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "polyling.h"

namespace {

// The name serves as both folder and file stem, while the number selects the language for iswinit.
struct Language {
  const char* name;
  int32_t number;
  const char* list;
};
constexpr Language kEnglish{"en", PL_LANG_ENGLISH, "/usr/share/dict/american-english"};
constexpr Language kGerman{"de", PL_LANG_GERMAN, "/usr/share/dict/ngerman"};

// For kGerman and ".lex" this gives /polyling/de/de.lex below LINGU_SHARE_DIR.
std::string File(const Language& l, const char* ext) {
  return std::string(LINGU_SHARE_DIR) + "/polyling/" + l.name + "/" + l.name + ext;
}

// Words of the list in the internal set (ASCII ones, which need no conversion table of the client).
std::vector<std::string> Words(const Language& l, size_t most) {
  std::vector<std::string> out;
  std::ifstream in(l.list);
  // Only accepted words count towards the limit; skipped lines do not.
  for (std::string w; std::getline(in, w) && out.size() < most;) {
    // Empty lines are refused, which Verify relies on when it changes the last letter through
    // back().
    bool ascii = !w.empty() && w.size() < 64;
    // The unsigned type matters: as a signed char, a byte such as 0xC3 would be negative and pass
    // the test.
    for (unsigned char c : w) ascii = ascii && c < 0x80;
    if (ascii) out.push_back(w);
  }
  return out;
}

// Owns the chain behind isword: the lexicon is opened with the cache and alphabet, the search path
// holds the lexicon, and the context is set up with the path.
class Checker {
 public:
  // A failed open is not reported here. It leaves lex_ null, so callers test ok() before Check.
  explicit Checker(const Language& l) {
    uint32_t err = 0;
    cache_ = memalloc(64, 2000);
    alphabet_ = phonalloc(File(l, ".ph").c_str(), 0, &err);
    if (alphabet_) lex_ = lexopen(File(l, ".lex").c_str(), 0, cache_, alphabet_, &err);
    path_ = spathalloc(1);
    if (lex_) spathadd(reinterpret_cast<dicthandle*>(lex_), 0, PL_USE_WORDS, path_);
    iswinit(path_, PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, l.number, &ctx_);
  }
  // Frees users before what they use: path, lexicon, alphabet, cache.
  ~Checker() {
    spathfree(path_);
    lexfree(lex_);
    phonfree(alphabet_);
    memfree(cache_);
  }
  bool ok() const { return lex_ != nullptr; }
  int Check(const std::string& w) {
    uint32_t info = 0;
    return isword(w.c_str(), &ctx_, &info);
  }

 private:
  pagecache* cache_ = nullptr;
  phonhandle* alphabet_ = nullptr;
  lexhandle* lex_ = nullptr;
  spath* path_ = nullptr;
  iswctx ctx_{};
};

void Verify(benchmark::State& state, const Language& l, bool altered) {
  Checker checker(l);
  if (!checker.ok()) {
    state.SkipWithError("the lexicon is not built");
    return;
  }
  auto words = Words(l, 20000);
  // The last letter becomes q, or x where it was q already: "house" turns into "housq" and "Iraq"
  // into "Irax". Each word thus changes but keeps its length.
  if (altered)
    for (auto& w : words) w.back() = w.back() == 'q' ? 'x' : 'q';
  for (const auto& w : words) checker.Check(w);  // warm the cache
  size_t i = 0;
  int64_t accepted = 0;
  for (auto _ : state) {
    accepted += checker.Check(words[i]);
    if (++i == words.size()) i = 0;
  }
  // This is the mean of the isword results over the timed calls, which shows whether a run mostly
  // accepted or refused its words.
  state.counters["accepted"] = benchmark::Counter(static_cast<double>(accepted) / state.iterations());
}

// The alphabet and cache are opened once outside the loop, so the timing covers lexopen and
// lexfree with the path building. The cache persists between iterations.
void Open(benchmark::State& state, const Language& l) {
  uint32_t err = 0;
  pagecache* cache = memalloc(1, 100);
  phonhandle* alphabet = phonalloc(File(l, ".ph").c_str(), 0, &err);
  if (!alphabet) {
    state.SkipWithError("the alphabet is not built");
    memfree(cache);
    return;
  }
  for (auto _ : state) {
    lexhandle* lex = lexopen(File(l, ".lex").c_str(), 0, cache, alphabet, &err);
    benchmark::DoNotOptimize(lex);
    lexfree(lex);
  }
  phonfree(alphabet);
  memfree(cache);
}

BENCHMARK_CAPTURE(Verify, english_words, kEnglish, false);
BENCHMARK_CAPTURE(Verify, english_misspelt, kEnglish, true);
BENCHMARK_CAPTURE(Verify, german_words, kGerman, false);
BENCHMARK_CAPTURE(Verify, german_misspelt, kGerman, true);
BENCHMARK_CAPTURE(Open, english, kEnglish);
BENCHMARK_CAPTURE(Open, german, kGerman);

}  // namespace

BENCHMARK_MAIN();
