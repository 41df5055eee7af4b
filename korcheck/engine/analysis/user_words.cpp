// Registration of user words in the context's user dictionary.
#include "analysis/user_words.h"

#include <initializer_list>

#include "analysis/lookup.h"
#include "base/codes/ks_codes.h"
#include "base/jaso/jaso.h"
#include "base/support/id_names.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/dictionary.h"
#include "dic/features.h"

namespace {

// A word of 59 bytes passes and one of 60 is refused. HGMaUserWordAdd applies the limit to the
// EUC-KR bytes and HGMaUserWordAddJaso applies it again to the jaso bytes, so a word can pass the
// first test and still come back as too long.
constexpr int kMaxBytes = 60;
// Ends the table of result texts; no result has this code.
constexpr int32_t kNoUserWordCode = -1;

bool IsFinalMark(HGByte b) {
  return b == '+' || b == '-' || b == '*';
}

// The first noun with string `word` in a file-backed dictionary, or null.
HGMorphRec* FirstNounIn(HGDic* dic, const HGByte* word) {
  return dic ? HGMaFindPosInRun(HGDicFind(dic, word), kPosNoun) : nullptr;
}

}  // namespace

int32_t HGMaUserWordAddJaso(HGMaContext* ctx, const HGByte* word, uint32_t force) {
  if (!ctx || !word) return kUserWordBadArgument;
  if (HGStrLen(word) >= kMaxBytes) return kUserWordTooLong;
  // A leading mark gives the final-sound class; the word itself is what follows it.
  const HGByte* bare = IsFinalMark(word[0]) ? word + 1 : word;
  if (!bare[0]) return kUserWordSystemError;
  if (HGJasoHasCompatJamo(bare)) return kUserWordHasJamo;
  HGDic* const* dic = ctx->dics.dic;
  // A record of any part of speech blocks the word here, and force does not lift it; the checks
  // below count nouns only.
  if (dic[kDicUser] && HGDicTreeFind(dic[kDicUser], bare)) return kUserWordInUserDic;
  if (const HGMorphRec* noun = FirstNounIn(dic[kDicMain], bare)) {
    if (!HGMrecIsNonStandard(noun)) return kUserWordInMainDic;
    // Force lifts the refusal of a non-standard noun; a standard one has already returned above.
    if (!force) return kUserWordNonStandard;
  }
  // These dictionaries are asked whether or not the context's options turn them on for analysis.
  for (int slot : {kDicAdsf, kDicKlsf, kDicJlsf}) {
    if (FirstNounIn(dic[slot], bare) && !force) return kUserWordRefinedTerm;
  }
  // Made from `word`, not `bare`: the leading mark has to reach the record, while the lookups
  // above need the string without it.
  HGMorphRec* rec = HGMrecFromText(word);
  if (!rec) return kUserWordSystemError;
  if (!HGMrecSetPos(rec, kPosNoun)) {
    HGMrecFree(&rec);
    return kUserWordSystemError;
  }
  // After a successful insert the record stays with the dictionary and is not freed here. A
  // missing user dictionary shows up only at this point, as a failed insert.
  if (!dic[kDicUser] || !HGDicInsert(dic[kDicUser], rec)) {
    HGMrecFree(&rec);
    return kUserWordInsertFailed;
  }
  return kUserWordAdded;
}

int32_t HGMaUserWordAdd(HGMaContext* ctx, const HGByte* word, uint32_t force) {
  if (!ctx || !word) return kUserWordBadArgument;
  if (HGStrLen(word) >= kMaxBytes) return kUserWordTooLong;
  if (HGKscHasJamo(word)) return kUserWordHasJamo;
  HGByte* jaso = HGJasoFromKs(word);
  if (!jaso || !jaso[0]) {
    HGMemFree(jaso);
    return kUserWordSystemError;
  }
  const int32_t code = HGMaUserWordAddJaso(ctx, jaso, force);
  HGMemFree(jaso);
  return code;
}

const HGByte* HGMaUserWordResultText(int32_t code) {
  static const HGNtaRow kTexts[] = {
      {kUserWordAdded, "등록성공"_ks},
      {kUserWordBadArgument, "매개변수 오류"_ks},
      {kUserWordTooLong, "단어길이가 너무 깁니다."_ks},
      {kUserWordInUserDic, "사용자 사전에 등록된 단어입니다."_ks},
      {kUserWordInMainDic, "기본 사전에 등록된 단어입니다."_ks},
      {kUserWordSystemError, "시스템 불안정"_ks},
      {kUserWordHasJamo, "입력을 바르게 하십시오."_ks},
      {kUserWordNonStandard, "비표준어로 등록되어 있습니다."_ks},
      {kUserWordRefinedTerm, "순화용어 사전에 등록된 단어입니다."_ks},
      {kUserWordInsertFailed, "등록실패"_ks},
      {kNoUserWordCode, nullptr},
  };
  // A code outside the table gets the general text below, so the result is never null.
  const HGByte* text = HGNtaNameById(kTexts, kNoUserWordCode, code);
  return text ? text : "정의되지 않은 메시지"_ks;
}
