/*
 * Recovers the lost vowel by trial: the stem is rebuilt with each candidate vowel and a final ㅎ,
 * and the first spelling that the main dictionary lists as a verb or adjective decides.
 */
#include "apps/honorific/hieut_stem.h"

#include <cstring>

#include "dic/dictionary.h"
#include "dic/features.h"

namespace honorific {
namespace {

bool MainHolds(HGMaContext* ctx, const HGByte* text, HGByte vowel) {
  HGDic* dic = HGMaDicAt(ctx, kDicMain);
  const std::size_t n = std::strlen(reinterpret_cast<const char*>(text));
  // At 250 bytes the key ends at 253 with vowel, ㅎ and NUL, within its 256.
  if (!dic || n == 0 || n > 250) return false;
  HGByte key[256];
  std::memcpy(key, text, n);
  key[n] = vowel;
  key[n + 1] = 0xDD;  // final ㅎ
  key[n + 2] = 0;
  const HGMorphRec* rec = HGDicFind(dic, key);
  return rec && (HGMrecGetPos(rec) == kPosAdjective || HGMrecGetPos(rec) == kPosVerb);
}

}  // namespace

HieutStem HieutStemVowel(HGMaContext* ctx, const HGByte* text) {
  if (!ctx || !text) return kHieutStemNone;
  if (MainHolds(ctx, text, 0xA3)) return kHieutStemA;
  if (MainHolds(ctx, text, 0xA7)) return kHieutStemEo;
  return kHieutStemNone;
}

}  // namespace honorific
