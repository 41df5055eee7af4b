// Feeds arbitrary bytes to the dictionary readers as a file: every open must fail cleanly or give a
// dictionary whose lookups stay inside the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/support/literals.h"
#include "base/support/strings.h"
#include "dic/dictionary.h"
#include "dic/substitution.h"

namespace {

// The process id in the name keeps fuzzing processes running side by side from overwriting each
// other's file; within one process every input reuses the same path.
const std::string& ScratchPath() {
  static const std::string path = "/tmp/korcheck-dic-fuzz-" + std::to_string(getpid()) + ".dic";
  return path;
}

void Search(HGDic* dic) {
  const HGByte* keys[] = {"학교"_jaso, "가"_jaso, "먹"_jaso, "\x01"_ks};
  for (const HGByte* key : keys) {
    // The body is empty because the test does the work: it reads each record's string and stops at
    // null or the first different key.
    for (HGMorphRec* r = HGDicFind(dic, key); r != nullptr && HGStrCmp(r->string, key) == 0; r = HGMrecNext(r)) {
    }
  }
  HGDicRun runs[8];
  const auto text = "학교에서는"_jaso;
  HGDicFindPrefixes(dic, text, static_cast<int>(text.size()), runs, 8);
  // Tries indexes just outside both ends: a count of 3 fetches -1 to 3. From 64 records up, it
  // stops at 63.
  for (int i = -1; i <= HGDicGetRecordCount(dic) && i < 64; ++i) HGDicFetch(dic, i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(ScratchPath().c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  // Closing flushes the buffered bytes, so the readers below, which open by path, see the whole
  // input.
  std::fclose(f);
  const HGByte* path = reinterpret_cast<const HGByte*>(ScratchPath().c_str());
  if (HGDic* dic = HGDicOpen(path)) {
    Search(dic);
    HGDicFree(&dic);
  }
  if (HGDic* loaded = HGDicOpenAndLoad(path)) HGDicFree(&loaded);
  if (HGMsbDic* sub = HGMsbOpen(path)) {
    HGMsbLookup(sub, "메세지"_jaso, 1);
    HGMsbFree(&sub);
  }
  std::fflush(stdout);
  std::remove(ScratchPath().c_str());
  return 0;
}
