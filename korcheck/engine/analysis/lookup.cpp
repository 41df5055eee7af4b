// Lookups of a jaso string in the dictionaries of a context.
#include "analysis/lookup.h"

#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "dic/dictionary.h"
#include "dic/features.h"

namespace {

// Classes 1 to 9 form one block; the existential and special classes have codes outside it and are
// tested by name.
bool IsStemClass(int pos) {
  return (pos >= 1 && pos <= 9) || pos == kPosExistential || pos == kPosSpecial;
}
bool IsBoundClass(int pos) {
  return pos == kPosAuxiliary || (pos >= kPosParticle && pos <= kPosPrefix);
}

// Converts EUC-KR text, runs `find` on the jaso form and frees the conversion.
template <class Find>
HGMorphRec* WithJaso(const HGByte* ks, Find find) {
  if (!ks) return nullptr;
  HGByte* jaso = HGJasoFromKs(ks);
  if (!jaso) return nullptr;
  HGMorphRec* rec = find(jaso);
  // The record that find returned belongs to a dictionary, not to the conversion, so freeing the
  // jaso string leaves it valid.
  HGMemFree(jaso);
  return rec;
}

}  // namespace

// The search goes forward from rec, so homographs before rec are not seen; start at the first
// record of the run to cover all of it. A null rec skips both loops and gives null.
HGMorphRec* HGMaFindPosInRun(HGMorphRec* rec, int pos) {
  if (rec && rec->runFirst) {
    // The dictionary knows where the run ends: no strings to compare.
    int left = rec->runCount - (rec->core.id - rec->runFirst->core.id);
    // left counts rec itself. In a run of 4 whose first id is 100, a rec with id 102 leaves 4 - 2
    // = 2 records to test, 102 and 103.
    for (HGMorphRec* r = rec; r && left > 0; r = HGMrecNext(r), --left) {
      if (HGMrecGetPos(r) == pos) return r;
    }
    return nullptr;
  }
  for (HGMorphRec* r = rec; r; r = HGMrecNext(r)) {
    if (HGMrecGetPos(r) == pos) return r;
    HGMorphRec* next = HGMrecNext(r);
    // Homographs are neighbours, so the first different string ends the run.
    if (!next || HGMrecCompareString(next, r) != 0) return nullptr;
  }
  return nullptr;
}

HGMorphRec* HGMaFirstNoun(HGMorphRec* rec) {
  return HGMaFindPosInRun(rec, kPosNoun);
}

HGMorphRec* HGMaFindStem(HGMaContext* ctx, const HGByte* jaso) {
  if (!ctx || !jaso) return nullptr;
  const HGMaOptions* options = &ctx->options;
  HGDic* const* dic = ctx->dics.dic;
  if (HGMaOptGetUserDic(options) == 1 && dic[kDicUser]) {
    // The user dictionary is searched with the tree function, the other four with HGDicFind.
    if (HGMorphRec* r = HGDicTreeFind(dic[kDicUser], jaso)) return r;
  }
  if (HGMaOptGetAdsf(options) == 1 && dic[kDicAdsf]) {
    if (HGMorphRec* r = HGDicFind(dic[kDicAdsf], jaso)) return r;
  }
  if (HGMaOptGetKlsf(options) == 1 && dic[kDicKlsf]) {
    if (HGMorphRec* r = HGDicFind(dic[kDicKlsf], jaso)) return r;
  }
  if (HGMaOptGetJlsf(options) == 1 && dic[kDicJlsf]) {
    if (HGMorphRec* r = HGDicFind(dic[kDicJlsf], jaso)) return r;
  }
  return dic[kDicMain] ? HGDicFind(dic[kDicMain], jaso) : nullptr;
}

HGMorphRec* HGMaFindStemKs(HGMaContext* ctx, const HGByte* ks) {
  if (!ctx) return nullptr;
  return WithJaso(ks, [&](const HGByte* jaso) { return HGMaFindStem(ctx, jaso); });
}

HGMorphRec* HGMaFindByPosJaso(HGMaContext* ctx, const HGByte* jaso, int pos) {
  if (!ctx || !jaso) return nullptr;
  // The mask comes before the class tests and the search, which compare whole values: 0x10F
  // becomes 15.
  pos &= 0xFF;
  HGMorphRec* r = nullptr;
  if (IsStemClass(pos)) {
    r = HGMaFindStem(ctx, jaso);
  } else if (IsBoundClass(pos)) {
    r = ctx->dics.dic[kDicBound] ? HGDicFind(ctx->dics.dic[kDicBound], jaso) : nullptr;
  }
  // A class that is neither stem nor bound arrives here with r still null and stays null.
  r = HGMaFindPosInRun(r, pos);
  // The strict option can turn a found suffix noun into null; the search does not go on to a later
  // homograph of the same class.
  if (r && pos == kPosSuffixNoun && HGMaOptGetSuffixNounStrict(&ctx->options) == 1 && HGMrecIsSuffixNounB9Bit2(r)) {
    return nullptr;
  }
  return r;
}

HGMorphRec* HGMaFindByPos(HGMaContext* ctx, const HGByte* ks, int pos) {
  if (!ctx) return nullptr;
  return WithJaso(ks, [&](const HGByte* jaso) { return HGMaFindByPosJaso(ctx, jaso, pos); });
}

HGMorphRec* HGMaFindBoundByPosJaso(HGDic* dic, const HGByte* jaso, int pos) {
  if (!dic || !jaso) return nullptr;
  pos &= 0xFF;
  // Stem classes are refused before the dictionary is searched, whatever dic holds.
  if (!IsBoundClass(pos)) return nullptr;
  return HGMaFindPosInRun(HGDicFind(dic, jaso), pos);
}

HGMorphRec* HGMaFindBoundByPos(HGDic* dic, const HGByte* ks, int pos) {
  if (!dic) return nullptr;
  return WithJaso(ks, [&](const HGByte* jaso) { return HGMaFindBoundByPosJaso(dic, jaso, pos); });
}
