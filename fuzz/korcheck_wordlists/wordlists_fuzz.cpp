// Arbitrary bytes as a word list in text form, read as the stop-word lists are (strings as written, classes
// from the text) and as the user word lists are (jaso strings, computed classes): the reading must refuse or
// give a dictionary whose lookups, reversed copy and records stay inside it.
#include <cstdint>
#include <string>

#include "base/support/literals.h"
#include "base/support/strings.h"
#include "dic/dictionary.h"
#include "scratch_file.h"

namespace {

void Search(HGDic* dic) {
  const HGByte* keys[] = {"그리고"_ks, "그리고"_jaso, "학교"_jaso, "가"_ks, "\x01"_ks};
  for (const HGByte* key : keys) {
    for (HGMorphRec* r = HGDicFind(dic, key); r != nullptr && HGStrCmp(r->string, key) == 0; r = HGMrecNext(r)) {
    }
  }
  for (int i = -1; i <= HGDicGetRecordCount(dic) && i < 64; ++i) HGDicFetch(dic, i);
  if (HGDic* reversed = HGDicCopyReversed(dic)) HGDicFree(&reversed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchFile("words.txt", data, size);
  for (const int mode : {1, 0}) {
    if (HGDic* dic = HGDicBuildFromTextFile(HGAsBytes(path.c_str()), mode, mode)) {
      Search(dic);
      HGDicFree(&dic);
    }
  }
  return 0;
}
