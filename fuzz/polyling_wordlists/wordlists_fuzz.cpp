// Arbitrary bytes as the updatable word lists: the block-file list (over the English alphabet), the UTF-16
// list and the paged container. Opening must refuse with a reason code or give a list whose lookups,
// enumeration, pair and correction queries stay inside its blocks; opened for writing, adding and deleting
// words in the damaged tree must succeed or fail cleanly, and closing must write back or report.
#include <cstdint>
#include <string>
#include <vector>

#include "core/wordlists/block_list.h"
#include "core/wordlists/utf16_list.h"
#include "polyling.h"
#include "polyling_check.h"
#include "scratch_file.h"

namespace {

const char* const kWords[] = {"acat",
                              "bdogs",
                              "ctreeing",
                              "zzz",
                              "a",
                              "hy\x04phen\x05"
                              "ation",
                              "ice\x08"
                              "cream",
                              "ice",
                              "Acat",
                              ""};
const char* const kAdded[] = {"newword",
                              "ab\x04"
                              "cd",
                              "pair\x08"
                              "second",
                              "acat", "q"};
const char* const kDeleted[] = {"bdogs",
                                "ice\x08"
                                "cream",
                                "pair\x08"
                                "second",
                                "absent"};

// Enumerations stop here: a list of the largest input holds far fewer words.
constexpr int kMostWords = 4000;

uint32_t Sink(const char*, uint32_t, uint32_t, void*) {
  return 0;
}
uint32_t Sink16(const uint16_t*, uint32_t, uint32_t, void*) {
  return 0;
}

std::vector<uint16_t> Units(const char* word) {
  std::vector<uint16_t> units;
  for (const char* c = word; *c; ++c) units.push_back(static_cast<uint8_t>(*c));
  units.push_back(0);
  return units;
}

void Query(clamhandle* list) {
  spath* path = spathalloc(1);
  spathadd(reinterpret_cast<dicthandle*>(list), 0, PL_USE_WORDS | PL_USE_PHONETIC, path);
  iswctx check{};
  iswinit(path, PL_ISW_OTHER_CASE | PL_ISW_HYPHEN, PL_LANG_ENGLISH, &check);
  char out[pl::kBlockListOutSize];
  for (const char* word : kWords) {
    uint32_t value = 0, accent = 1, info = 0;
    if (pl::clamword(word, reinterpret_cast<dicthandle*>(list), &value, &accent)) pl::clamhywo(list, out);
    isword(word, &check, &info);
    pl::clamcorr(word, 0, reinterpret_cast<dicthandle*>(list), Sink, nullptr);
    pl::clampair(word, out, list);
  }
  for (int n = 0; n < kMostWords && pl::clamnext(out, list); ++n) pl::clamhywo(list, out);
  spathfree(path);
}

void Update(clamhandle* list) {
  for (const char* word : kAdded) pl::clamadd(word, list);
  for (const char* word : kDeleted) pl::clamdel(word, list);
  char out[pl::kBlockListOutSize];
  for (int n = 0; n < kMostWords && pl::clamnext(out, list); ++n) {
  }
}

void Query(uniclamhandle* list) {
  uint16_t out[pl::kUnitListOutSize];
  for (const char* word : kWords) {
    const std::vector<uint16_t> units = Units(word);
    uint32_t value = 0, accent = 0;
    if (pl::uniclamword(units.data(), reinterpret_cast<dicthandle*>(list), &value, &accent)) pl::uniclamhywo(list, out);
    pl::uniclamfetc(units.data(), 3, list);
    pl::uniclamcorr(units.data(), 0, reinterpret_cast<dicthandle*>(list), Sink16, nullptr);
    pl::uniclampair(units.data(), out, list);
  }
  for (int n = 0; n < kMostWords && pl::uniclamnext(out, list); ++n) {
  }
}

void Update(uniclamhandle* list) {
  for (const char* word : kAdded) pl::uniclamadd(Units(word).data(), list);
  pl::unicladd(Units("acat").data(), 3, list);
  for (const char* word : kDeleted) pl::uniclamdel(Units(word).data(), list);
  pl::uniclamdelval(Units("acat").data(), 3, list);
  uint16_t out[pl::kUnitListOutSize];
  for (int n = 0; n < kMostWords && pl::uniclamnext(out, list); ++n) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pagecache* cache = memalloc(0, 8);
  phonhandle* alphabet = fuzz::EnglishAlphabet();
  // Read-only first, then for writing, each time on the input as it came.
  for (const uint32_t mode : {uint32_t{pl::kListReadOnly}, uint32_t{0}}) {
    uint32_t err = 0;
    const std::string path = fuzz::ScratchFile("input.clam", data, size);
    if (clamhandle* list = fuzz::Opened(pl::clamopenname(path.c_str(), mode, cache, alphabet, &err), &err)) {
      Query(list);
      if (mode == 0) Update(list);
      pl::clamclose(list);
    }
  }
  for (const uint32_t mode : {uint32_t{pl::kListReadOnly}, uint32_t{0}}) {
    uint32_t err = 0;
    const std::string path = fuzz::ScratchFile("input.uclam", data, size);
    if (uniclamhandle* list = fuzz::Opened(pl::uniclamopenname(path.c_str(), mode, cache, nullptr, &err), &err)) {
      Query(list);
      if (mode == 0) Update(list);
      pl::uniclamclose(list);
    }
  }
  uint32_t err = 0;
  if (unidict* dict =
          fuzz::Opened(pl::unidictopen(fuzz::ScratchFile("input.udict", data, size).c_str(), 0, &err), &err))
    pl::unidictclose(dict);
  return 0;
}
