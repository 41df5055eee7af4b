// Arbitrary bytes as a main lexicon (over the English alphabet of the seeds) and as a compact word list:
// opening either must refuse or succeed, and every query of what opened must stay inside its buffers.
#include <sys/stat.h>
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/lexicon/lexicon.h"
#include "core/wordlists/compact_list.h"
#include "polyling.h"
#include "scratch_file.h"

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

// Plain words, and forms of the tagged seed's stems with their suffixes and ending.
const char* const kWords[] = {"cat", "Cat",  "cats",  "McD",    "dog's", "well-known", "e.g.",  "zzz",
                              "a",   "21st", "walks", "walked", "talk",  "talking",    "boxes", "jumpe"};

uint32_t Sink(const char*, uint32_t, uint32_t, void*) {
  return 0;
}
void Typo(void*, const char*, uint32_t, uint32_t, uint32_t) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static phonhandle* alphabet = [] {
    uint32_t err = 0;
    return phonalloc(LINGU_SHARE_DIR "/fuzz/en.ph", 0, &err);
  }();
  static pagecache* cache = memalloc(0, 8);
  uint32_t err = 0;
  const std::string path = Write("input", data, size);
  if (lexhandle* lex = fuzz::Opened(lexopen(path.c_str(), 0, cache, alphabet, &err), &err)) {
    spath* path1 = spathalloc(1);
    spathadd(pl::Head(lex), 0, PL_USE_WORDS | PL_USE_ACCENT_TOLERANT | PL_USE_COMPOUNDS, path1);
    iswctx ctx{};
    iswinit(path1, PL_ISW_ACCENTS | PL_ISW_COMPOUNDS | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, PL_LANG_ENGLISH, &ctx);
    for (const char* w : kWords) {
      uint32_t info = 0;
      isword(w, &ctx, &info);
    }
    pl::lexcorr("cta", PL_FORM_LOWER, pl::Head(lex), Sink, nullptr);
    pl::lexcorr("walkd", PL_FORM_LOWER, pl::Head(lex), Sink, nullptr);
    if (pl::lex_enumload(lex, &err)) {
      uint32_t n = 0;
      uint8_t out[512];
      pl::lex_wordnum(lex, pl::Bytes("cat"), &n);
      for (int k = 0; k < 64; k += 7) pl::lex_numword(lex, k, out);
    }
    spathfree(path1);
    lexfree(lex);
  }
  if (clxhandle* list = fuzz::Opened(clxalloc(path.c_str(), 0, &err), &err)) {
    for (const char* w : kWords) {
      uint32_t category = 0;
      pl::clxword(pl::Bytes(w), list, &category);
    }
    pl::clxtypo(pl::Head(list), "cta", Typo, nullptr);
    clxfree(list);
  }
  return 0;
}
