// Speed of the spell-checker service through the plug-in, as a host calls it: isValid over running text and
// spell over wrong words, on 100,000 made-up nouns beside the common lexicon of the tests. No word is cached.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "host/component.h"
#include "host/facilities.h"
#include "lexicon_files.h"

namespace {

namespace fs = std::filesystem;
using host::HostString;
using host::Reference;

constexpr int kNouns = 100000;
const host::Locale kKorean{HostString::Ascii("ko"), HostString::Ascii("KR"), HostString()};

// A linear congruential generator modulo 2^32 with a fixed seed. The low bits of such a generator
// repeat after short periods, so Next drops the lowest eight before the callers take a remainder.
struct Generator {
  uint32_t state = 12345;
  uint32_t Next() { return state = state * 1103515245u + 12345u, state >> 8; }
};

// Jamo as jaso bytes and as indexes of the Unicode syllable block.
struct Jamo {
  unsigned char jaso;
  int index;
};
constexpr Jamo kInitials[] = {{0x82, 0},  {0x84, 2},  {0x85, 3},  {0x87, 5},  {0x88, 6},  {0x89, 7},  {0x8B, 9},
                              {0x8D, 11}, {0x8E, 12}, {0x90, 14}, {0x91, 15}, {0x92, 16}, {0x93, 17}, {0x94, 18}};
constexpr Jamo kVowels[] = {{0xA3, 0}, {0xA4, 1}, {0xA5, 2},  {0xA7, 4},  {0xAA, 5},
                            {0xAB, 6}, {0xAD, 8}, {0xB4, 13}, {0xBB, 18}, {0xBD, 20}};
// Three of the nine entries are empty, so about one syllable in three ends in its vowel.
constexpr Jamo kFinals[] = {{0, 0},    {0, 0},     {0, 0},     {0xC2, 1}, {0xC5, 4},
                            {0xC9, 8}, {0xD1, 16}, {0xD3, 17}, {0xD7, 21}};

struct Word {
  std::basic_string<unsigned char> jaso;
  std::u16string text;
};

// Builds the same syllable in both forms at once: jaso for the dictionary, UTF-16 for the calls to
// the checker. The byte and the index in each table row must therefore stand for the same jamo.
void AddSyllable(Generator& g, Word& w) {
  const Jamo& i = kInitials[g.Next() % std::size(kInitials)];
  const Jamo& v = kVowels[g.Next() % std::size(kVowels)];
  const Jamo& f = kFinals[g.Next() % std::size(kFinals)];
  w.jaso += i.jaso;
  w.jaso += v.jaso;
  if (f.jaso) w.jaso += f.jaso;
  // The Unicode formula for composed syllables, with 21 vowels and 28 finals, where 0 is no final.
  // Initial 2, vowel 8 and final 4 give (2 * 21 + 8) * 28 + 4 = 1404, hence U+B17C.
  w.text += static_cast<char16_t>(0xAC00 + (i.index * 21 + v.index) * 28 + f.index);
}

// The vowel bytes above end at 0xBD and the finals begin at 0xC2, so the last byte alone decides.
// The word must not be empty.
bool VowelFinal(const Word& w) {
  return w.jaso.back() < 0xC0;
}

struct Fixture {
  std::string dir;
  void* plugin = nullptr;
  Reference<host::XSpellChecker> checker;
  std::vector<HostString> text;   // running text: nouns, nouns with particles, known words
  std::vector<HostString> wrong;  // words that no analysis explains

  Fixture() {
    Generator g;
    std::set<std::basic_string<unsigned char>> seen;
    std::vector<Word> nouns;
    spell_test::Lexicon lexicon = spell_test::CommonLexicon();
    std::vector<std::basic_string<unsigned char>> storage;
    // Reserved for all the nouns, so that the strings never move while the list grows: the c_str()
    // pointers handed to the lexicon below stay valid until it is written.
    storage.reserve(kNouns);
    while (static_cast<int>(nouns.size()) < kNouns) {
      Word w;
      AddSyllable(g, w);
      AddSyllable(g, w);
      if (g.Next() % 3 == 0) AddSyllable(g, w);
      // A repeated noun is dropped and another drawn, so the loop ends with exactly kNouns
      // different ones.
      if (!seen.insert(w.jaso).second) continue;
      nouns.push_back(w);
      storage.push_back(w.jaso);
      // The second value depends on the last byte: 65 after a vowel, 97 after the final 0xC9, 33
      // after another final.
      lexicon.free.push_back({storage.back().c_str(), 1 + (VowelFinal(w) ? 64 : w.jaso.back() == 0xC9 ? 96 : 32)});
    }
    dir = spell_test::MakeTempDir("korcheck-service-bench");
    spell_test::WriteLexicon(dir, lexicon);
    // The path, without the last character of dir, is set before the plug-in is loaded and the
    // checker created.
    host::HostSetLinguisticPath(
        host::HostSystemPathToUrl(HostString(dir.substr(0, dir.size() - 1), host::kEncodingUtf8)));

    plugin = dlopen(LINGU_LIB_DIR "/libkorcheck.so", RTLD_NOW | RTLD_LOCAL);
    auto getFactory =
        plugin ? reinterpret_cast<host::ComponentGetFactoryFn>(dlsym(plugin, host::kComponentGetFactory)) : nullptr;
    // If the library, the symbol or the factory is not there, checker stays empty and each
    // benchmark reports an error instead of calling through it.
    if (getFactory) {
      Reference<host::XInterface> f(getFactory("com.zorv.quen.lingu2.korean.SpellChecker", nullptr, nullptr),
                                    host::kNoAcquire);
      Reference<host::XSingleServiceFactory> factory(f, host::kQuery);
      if (factory) checker = Reference<host::XSpellChecker>(factory->createInstance(), host::kQuery);
    }
    // Gives 4,000 running words, 1,000 of each kind, and 4,000 wrong ones from the same nouns.
    for (int i = 0; i < 4000; ++i) {
      const Word& n = nouns[g.Next() % nouns.size()];
      switch (i % 4) {
        case 0:
          text.emplace_back(n.text);
          break;
        case 1:
          // The object particle is 를 after a vowel and 을 after a consonant; the wrong words below
          // take the opposite choice.
          text.emplace_back(n.text + (VowelFinal(n) ? u"를" : u"을"));
          break;
        case 2:
          text.emplace_back(n.text + u"에");
          break;
        default:
          text.emplace_back(std::u16string(u"학교"));
          break;
      }
      // A noun whose particle does not fit: unknown as a whole, with proposals to find.
      wrong.emplace_back(n.text + (VowelFinal(n) ? u"을" : u"를"));
    }
  }
  ~Fixture() {
    // Members are destroyed only after this body, so the checker is released by hand before its
    // path is reset and its files are deleted.
    checker.clear();
    host::HostSetLinguisticPath(HostString());
    fs::remove_all(dir);
  }
};

// Built at the first call and then shared, so the costly set-up runs once and outside the timed
// loops.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Reads the first word of each line and skips the rest until it meets the resident size, in kB.
// Gives 0 if the file cannot be read or has no such entry.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(256, '\n');
  }
  return 0;
}

void BM_IsValidRunningText(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.checker) {
    state.SkipWithError("the plug-in did not load");
    return;
  }
  std::size_t i = 0, valid = 0;
  for (auto _ : state) {
    valid += f.checker->isValid(f.text[i], kKorean, {});
    if (++i == f.text.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  // The part of the checks that answered true: 30 of 40 would give 0.75. It shows whether the
  // timed calls really met known words.
  state.counters["valid_share"] = static_cast<double>(valid) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IsValidRunningText);

void BM_SpellWrongWord(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.checker) {
    state.SkipWithError("the plug-in did not load");
    return;
  }
  std::size_t i = 0, proposals = 0;
  for (auto _ : state) {
    Reference<host::XSpellAlternatives> a = f.checker->spell(f.wrong[i], kKorean, {});
    // An empty result adds no proposals, but its word still counts in the average below.
    if (a) proposals += static_cast<std::size_t>(a->getAlternativesCount());
    if (++i == f.wrong.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["proposals_per_word"] = static_cast<double>(proposals) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpellWrongWord);

// Memory over a million checks: the growth of the resident set after a warm-up.
void BM_MillionWordsMemory(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.checker) {
    state.SkipWithError("the plug-in did not load");
    return;
  }
  for (auto _ : state) {
    // Five passes over the 4,000 words before the first reading, so that memory taken on first use
    // is not counted as growth; the million checks after it make 250 passes.
    for (std::size_t i = 0; i < 20000; ++i) f.checker->isValid(f.text[i % f.text.size()], kKorean, {});
    const long before = ResidentKb();
    for (std::size_t i = 0; i < 1000000; ++i) f.checker->isValid(f.text[i % f.text.size()], kKorean, {});
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKb() - before);
  }
}
// One iteration is enough, as the counter is overwritten in each; the reported time includes the
// warm-up.
BENCHMARK(BM_MillionWordsMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
