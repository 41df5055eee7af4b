// Arbitrary bytes as a main lexicon (over a fixed rule-free English alphabet) and as a compact word list:
// opening either must refuse or succeed, and every query of what opened must stay inside its buffers.
#include <sys/stat.h>
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/lexicon/lexicon.h"
#include "core/wordlists/compact_list.h"
#include "polyling.h"

namespace {

std::string Folder() {
  static const std::string dir = "/tmp/polyling-lexicon-fuzz-" + std::to_string(getpid());
  static const int made = mkdir(dir.c_str(), 0700);
  (void)made;
  return dir;
}

std::string Write(const char* name, const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return path;
}

// An alphabet without rules: a-z are codes 10-35, every key has the bin 8 8.
std::vector<uint8_t> Alphabet() {
  std::vector<uint8_t> pairs = {0, 0, 4, 11, 5, 11, 6, 11, 8, 11, 9, 11, '\'', 11, '-', 11, '.', 11, 11, 11};
  for (char c = 'a'; c <= 'z'; ++c) pairs.insert(pairs.end(), {static_cast<uint8_t>(c), 11});
  std::vector<uint8_t> b = {2, 1, 'P', 'H'};
  const unsigned words[16] = {1, 36, 8, 1, 9, 1, 0, 1, static_cast<unsigned>(pairs.size()), 0, 0, 0, 1, 1, 1, 0};
  for (unsigned w : words) b.insert(b.end(), {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)});
  b.push_back(0);
  b.insert(b.end(), pairs.begin(), pairs.end());
  b.insert(b.end(), {0, 0, 127});
  return b;
}

const char* const kWords[] = {"cat", "Cat", "cats", "McD", "dog's", "well-known", "e.g.", "zzz", "a", "21st"};

uint32_t Sink(const char*, uint32_t, uint32_t, void*) {
  return 0;
}
void Typo(void*, const char*, uint32_t, uint32_t, uint32_t) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static phonhandle* alphabet = [] {
    const auto bytes = Alphabet();
    uint32_t err = 0;
    return phonalloc(Write("en.ph", bytes.data(), bytes.size()).c_str(), 0, &err);
  }();
  static pagecache* cache = memalloc(0, 8);
  uint32_t err = 0;
  const std::string path = Write("input", data, size);
  if (lexhandle* lex = lexopen(path.c_str(), 0, cache, alphabet, &err)) {
    spath* path1 = spathalloc(1);
    spathadd(pl::Head(lex), 0, PL_USE_WORDS | PL_USE_ACCENT_TOLERANT | PL_USE_COMPOUNDS, path1);
    iswctx ctx{};
    iswinit(path1, PL_ISW_ACCENTS | PL_ISW_COMPOUNDS | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, PL_LANG_ENGLISH, &ctx);
    for (const char* w : kWords) {
      uint32_t info = 0;
      isword(w, &ctx, &info);
    }
    pl::lexcorr("cta", PL_FORM_LOWER, pl::Head(lex), Sink, nullptr);
    if (pl::lex_enumload(lex, &err)) {
      uint32_t n = 0;
      uint8_t out[512];
      pl::lex_wordnum(lex, pl::Bytes("cat"), &n);
      for (int k = 0; k < 64; k += 7) pl::lex_numword(lex, k, out);
    }
    spathfree(path1);
    lexfree(lex);
  }
  if (clxhandle* list = clxalloc(path.c_str(), 0, &err)) {
    for (const char* w : kWords) {
      uint32_t category = 0;
      pl::clxword(pl::Bytes(w), list, &category);
    }
    pl::clxtypo(pl::Head(list), "cta", Typo, nullptr);
    clxfree(list);
  }
  return 0;
}
