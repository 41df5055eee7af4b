#include "apps/search/find_context.h"

#include <cstring>
#include <initializer_list>

#include "apps/extract/extract.h"
#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"

const HGNtaRow HGPhMsgTable[] = {
    {PHST_BAD_PARAM, "입력 파라미터 오류"_ks},
    {PHST_STATE, "프로그램 상태가 불완전합니다."_ks},
    {PHST_NO_PREDICATE, "용언(동사, 형용사)을 입력하지 않았습니다."_ks},
    {PHST_BAD_FIND_WORD,
     "찾는 단어를 정확하게 입력하십시오.\n 예1) 아름답다. -> 아름답다\n 예2)    아름답다 -> 아름답다\n 예3) 아름답다   "
     " -> "
     "아름답다\n 예4) 아름답다 예쁘다 -> 아름답다"_ks},
    {PHST_MANY_FIND_WORDS, "찾는 단어가 여럿입니다.\n한 단어만 입력하십시오."_ks},
    {PHST_MANY_REPLACE_WORDS, "바꿀 단어가 여럿입니다.\n한 단어만 입력하십시오."_ks},
    {PHST_FIND_NO_BASE, "찾는 단어에 으뜸꼴이 없습니다."_ks},
    {PHST_REPLACE_NO_BASE, "바꿀 단어에 으뜸꼴이 없습니다."_ks},
    {PHST_EMPTY_FIND_WORD, "찾는 단어의 길이가 없습니다."_ks},
    {PHST_FIND_WORD_TOO_LONG, "찾는 단어의 길이가 너무 깁니다."_ks},
    {PHST_NOT_FOUND, "단어를 찾을 수 없습니다."_ks},
    {PHST_FOUND, "단어를 찾았습니다."_ks},
    {PHST_STOPPED, "사용자가 찾기를 중단하였습니다."_ks},
    {PHST_NO_FORM, "바꿀 단어를 생성하지 못했습니다. 품사 결합 제한이나 기타 결합제한으로 만들지 못합니다."_ks},
    {PHST_UNDEFINED, "정의하지 않은 메시지입니다."_ks},
    {PHST_CONFIRM_BASE_FORM, "찾는 단어의 으뜸꼴이 맞습니까?"_ks},
    {PHST_SEVERAL_BASE_FORMS,
     "단어의 으뜸꼴이 두 개 이상 지정되었습니다.\n처리를 정확하게 하기 위해서 하나만 선택하십시오.\n단어의 으뜸꼴을 "
     "지정하시겠습니까?"_ks},
    {PHST_CHOOSE_BASE_FORM, "찾는 단어의 으뜸꼴을 선택하십시오."_ks},
    {PHST_NO_BASE_FORM_CHOSEN, "단어의 으뜸꼴을 지정하지 않았습니다. 으뜸꼴을 선택하십시오."_ks},
    {0, "****"_ks},
};

int32_t HGPhMsgCodeAt(int32_t index) {
  return hgnta::IdAt(HGPhMsgTable, 0, index);
}
const HGByte* HGPhMsgText(int32_t code) {
  return hgnta::NameById(HGPhMsgTable, 0, code);
}
const HGByte* HGPhMsgTextAt(int32_t index) {
  return hgnta::NameAt(HGPhMsgTable, 0, index);
}
int32_t HGPhMsgCode(const HGByte* text) {
  return hgnta::IdByName(HGPhMsgTable, 0, text);
}

namespace {

int ReplaceString(HGByte** slot, const HGByte* text) {
  HGByte* copy = nullptr;
  if (text && text[0] && !(copy = HGStrDup(text))) return 0;
  HGMemFree(*slot);
  *slot = copy;
  return 1;
}

int ReleaseParts(HGPhContext* ctx) {
  if (!HGPtContextReset(&ctx->extractor)) return 0;
  HGPtTermListReset(&ctx->candidates);
  HGPhChoiceListClear(&ctx->choices);
  HGPtTermListFree(&ctx->found);
  HGMemFree(ctx->findWord);
  ctx->findWord = nullptr;
  HGMemFree(ctx->replacement);
  ctx->replacement = nullptr;
  return 1;
}

}  // namespace

HGPhContext* HGPhOpen(const HGByte* profile) {
  HGPtContext* extractor = HGPtOpen(profile);
  if (!extractor) return nullptr;
  HGPhContext* ctx = HGPhContextCreate();
  if (!ctx) {
    HGPtContextDestroy(&extractor);
    return nullptr;
  }
  ctx->extractor = *extractor;
  HGMemFree(extractor);
  return ctx;
}

HGPhContext* HGPhContextCreate() {
  auto* ctx = static_cast<HGPhContext*>(HGMemAlloc(sizeof(HGPhContext)));
  if (ctx && !HGPhContextInit(ctx)) HGPhContextDestroy(&ctx);
  return ctx;
}

int HGPhContextInit(HGPhContext* ctx) {
  if (!ctx || !HGPtContextInit(&ctx->extractor)) return 0;
  HGPtTermListInit(&ctx->candidates);
  HGPhChoiceListInit(&ctx->choices);
  ctx->found = nullptr;
  ctx->findWord = nullptr;
  ctx->replacement = nullptr;
  ctx->mode = 1;
  std::memset(ctx->reserved, 0, sizeof ctx->reserved);
  return HGPhClearStatus(ctx);
}

int HGPhContextDestroy(HGPhContext** ctx) {
  if (!ctx) return 0;
  if (!*ctx) return 1;
  if (!ReleaseParts(*ctx)) return 0;
  HGMemFree(*ctx);
  *ctx = nullptr;
  return 1;
}

int HGPhContextReset(HGPhContext* ctx) {
  return ctx && ReleaseParts(ctx) && HGPhContextInit(ctx);
}
int HGPhReset(HGPhContext* ctx) {
  return HGPhContextReset(ctx);
}
int HGPhIsReady(const HGPhContext* ctx) {
  return ctx ? HGPtIsReady(&ctx->extractor) : 0;
}

HGPtContext* HGPhPtContext(HGPhContext* ctx) {
  return ctx ? &ctx->extractor : nullptr;
}
HGPtTermList* HGPhCandidates(HGPhContext* ctx) {
  return ctx ? &ctx->candidates : nullptr;
}
HGPhChoiceList* HGPhChoices(HGPhContext* ctx) {
  return ctx ? &ctx->choices : nullptr;
}
HGPtTermList* HGPhFound(const HGPhContext* ctx) {
  return ctx ? ctx->found : nullptr;
}
const HGByte* HGPhFindWord(const HGPhContext* ctx) {
  return ctx ? ctx->findWord : nullptr;
}
const HGByte* HGPhReplacement(const HGPhContext* ctx) {
  return ctx ? ctx->replacement : nullptr;
}
int32_t HGPhStatus(const HGPhContext* ctx) {
  return ctx ? ctx->status : 0;
}
int32_t HGPhPosition(const HGPhContext* ctx) {
  return ctx ? ctx->position : -1;
}
int32_t HGPhLength(const HGPhContext* ctx) {
  return ctx ? ctx->length : 0;
}
int HGPhSetMode(HGPhContext* ctx, int32_t value) {
  return ctx ? (ctx->mode = value == 1 ? 1 : 0, 1) : 0;
}
int HGPhGetMode(const HGPhContext* ctx) {
  return ctx && ctx->mode == 1 ? 1 : 0;
}

int HGPhSetFound(HGPhContext* ctx, const HGPtTermList* list) {
  if (!ctx) return 0;
  HGPtTermList* copy = nullptr;
  if (list && !(copy = HGPtTermListClone(list))) return 0;
  HGPtTermListFree(&ctx->found);
  ctx->found = copy;
  return 1;
}

int HGPhSetFindWord(HGPhContext* ctx, const HGByte* ks) {
  return ctx ? ReplaceString(&ctx->findWord, ks) : 0;
}

int HGPhSetReplacement(HGPhContext* ctx, const HGByte* jaso) {
  return ctx ? ReplaceString(&ctx->replacement, jaso) : 0;
}

int HGPhClearStatus(HGPhContext* ctx) {
  if (!ctx) return 0;
  ctx->status = PHST_NONE;
  ctx->position = -1;
  ctx->length = 0;
  return 1;
}

int HGPhClearReplacement(HGPhContext* ctx) {
  if (!ctx) return 0;
  HGMemFree(ctx->replacement);
  ctx->replacement = nullptr;
  return HGPhClearStatus(ctx);
}

int HGPhResetReplace(HGPhContext* ctx) {
  return HGPhClearReplacement(ctx);
}

int HGPhClearSearch(HGPhContext* ctx) {
  if (!ctx) return 0;
  HGPtTermListReset(&ctx->candidates);
  HGPtTermListFree(&ctx->found);
  HGMemFree(ctx->findWord);
  ctx->findWord = nullptr;
  return HGPhClearStatus(ctx);
}

int HGPhSetCandidates(HGPhContext* ctx, const HGPtTermList* list) {
  if (!ctx || !list) return 0;
  HGPtTermListReset(&ctx->candidates);
  return HGPtTermListAppendCopies(&ctx->candidates, list);
}

int HGPhSetSearchOptions(HGPhContext* ctx) {
  if (!ctx) return 0;
  HGPtContext* x = &ctx->extractor;
  if (!HGPtSetPredicatesOnly(x, HGPhGetMode(ctx) == 1 ? 0 : 1) || !HGPtSetDerivationCheck(x, 1)) return 0;
  for (HGPtOption k :
       {PTOPT_NO_NOUN_ENDING, PTOPT_COMPOUND, PTOPT_COMPOUND_HEAD, PTOPT_PREFIX, PTOPT_INFERENCE, PTOPT_INFERENCE_SPLIT,
        PTOPT_HANJA_READING, PTOPT_SUFFIX_NOUN_PARTS, PTOPT_PREFIX_PARTS, PTOPT_DERIVED_NOUN})
    if (!HGPtSetOption(x, k, 0)) return 0;
  return 1;
}

int HGPhAnalyseFindWord(HGPhContext* ctx, const HGByte* findWord) {
  if (!ctx || !findWord) return 0;
  ctx->status = PHST_NONE;
  HGPhSetSearchOptions(ctx);
  HGTocDoc* doc = HGTocDocFromString(findWord, 0);
  if (!doc) return 0;
  HGTocAtm* only = nullptr;
  int atoms = 0;
  for (HGTocAtm* a = HGTocDocFirstAtom(doc); a; a = HGTocDocNextAtom(a)) {
    if (++atoms == 1) only = a;
  }
  int result = 0;
  if (atoms == 0) {
    ctx->status = PHST_BAD_FIND_WORD;
  } else if (atoms >= 2) {
    ctx->status = PHST_MANY_FIND_WORDS;
  } else {
    HGGmfOptions filter;
    HGGmfInit(&filter);
    if (HGPtExtractAtom(&ctx->extractor, only, &filter)) {
      const HGPtTermList* terms = HGPtAtomTerms(only);
      if (!terms) {
        ctx->status = PHST_FIND_NO_BASE;
        result = 1;
      } else {
        result = HGPhSetCandidates(ctx, terms) && HGPhSetFindWord(ctx, findWord) ? 1 : 0;
      }
    }
  }
  if (!HGPtFreeTerms(doc)) result = 0;
  HGTocDocFree(&doc);
  return result;
}

int HGPhChooseBaseForm(HGPhContext* ctx) {
  if (!ctx || !ctx->findWord) return 0;
  HGByte* jaso = HGJasoFromKs(ctx->findWord);
  if (!jaso) return 0;
  int equal = 0;
  const HGPtTerm* last = nullptr;
  for (const HGPtTerm* t = ctx->candidates.first; t; t = t->next) {
    if (HGStrCmp(t->text, jaso) == 0) {
      ++equal;
      last = t;
    }
  }
  int result = 0;
  if (equal == 1) {
    result = HGPtTermListKeepOnly(&ctx->candidates, last);
  } else if (equal >= 2) {
    const HGPhChoice* choice = HGPhChoiceListFind(&ctx->choices, jaso);
    if (choice && choice->index >= 0 && choice->index < ctx->candidates.count)
      result = HGPtTermListKeepOnly(&ctx->candidates, HGPtTermListAt(&ctx->candidates, choice->index));
  }
  HGMemFree(jaso);
  return result;
}

int HGPhPrepareFindWord(const HGByte* findWord, HGPhContext* ctx) {
  if (!ctx || !HGPhClearSearch(ctx)) return 0;
  if (!HGPhAnalyseFindWord(ctx, findWord)) return 0;
  if (ctx->candidates.count < 1) {
    ctx->status = PHST_FIND_NO_BASE;
    return 0;
  }
  if (HGPhChooseBaseForm(ctx)) return 1;
  ctx->status = PHST_CHOOSE_BASE_FORM;
  return 0;
}

// ---- Choices ----

HGPhChoice* HGPhChoiceCreate() {
  auto* choice = static_cast<HGPhChoice*>(HGMemAlloc(sizeof(HGPhChoice)));
  if (choice) HGPhChoiceInit(choice);
  return choice;
}

int HGPhChoiceInit(HGPhChoice* choice) {
  if (!choice) return 0;
  choice->word = nullptr;
  choice->index = -1;
  return HGPhChoiceClearLinks(choice);
}

int HGPhChoiceClearLinks(HGPhChoice* choice) {
  if (!choice) return 0;
  choice->prev = choice->next = nullptr;
  return 1;
}

int HGPhChoiceReset(HGPhChoice* choice) {
  if (!choice) return 0;
  HGMemFree(choice->word);
  return HGPhChoiceInit(choice);
}

int HGPhChoiceFree(HGPhChoice** choice) {
  if (!choice) return 0;
  if (*choice) HGMemFree((*choice)->word);
  HGMemFree(*choice);
  *choice = nullptr;
  return 1;
}

HGPhChoice* HGPhChoiceNew(const HGByte* word, int32_t index) {
  if (!word || !word[0] || index < 0) return nullptr;
  HGPhChoice* choice = HGPhChoiceCreate();
  if (!choice) return nullptr;
  choice->word = HGStrDup(word);
  choice->index = index;
  if (!choice->word) HGPhChoiceFree(&choice);
  return choice;
}

int HGPhAddChoice(HGPhChoiceList* list, const HGByte* word, int32_t index) {
  HGPhChoice* choice = HGPhChoiceNew(word, index);
  if (!choice) return 0;
  if (!HGPhChoiceListAppend(list, choice)) {
    HGPhChoiceFree(&choice);
    return 0;
  }
  return 1;
}

HGPhChoiceList* HGPhChoiceListCreate() {
  auto* list = static_cast<HGPhChoiceList*>(HGMemAlloc(sizeof(HGPhChoiceList)));
  if (list) HGPhChoiceListInit(list);
  return list;
}

int HGPhChoiceListInit(HGPhChoiceList* list) {
  if (!list) return 0;
  *list = HGPhChoiceList{};
  return 1;
}

int HGPhChoiceListClear(HGPhChoiceList* list) {
  if (!list) return 0;
  for (HGPhChoice* c = list->first; c;) {
    HGPhChoice* next = c->next;
    HGPhChoiceFree(&c);
    c = next;
  }
  return HGPhChoiceListInit(list);
}

int HGPhChoiceListReset(HGPhChoiceList* list) {
  return HGPhChoiceListClear(list);
}

int HGPhChoiceListFree(HGPhChoiceList** list) {
  if (!list) return 0;
  if (*list) HGPhChoiceListClear(*list);
  HGMemFree(*list);
  *list = nullptr;
  return 1;
}

int HGPhChoiceListAppend(HGPhChoiceList* list, HGPhChoice* choice) {
  if (!list || !choice) return 0;
  HGPhChoiceClearLinks(choice);
  choice->prev = list->last;
  if (list->last)
    list->last->next = choice;
  else
    list->first = choice;
  list->last = choice;
  ++list->count;
  return 1;
}

HGPhChoice* HGPhChoiceListFind(const HGPhChoiceList* list, const HGByte* word) {
  if (!list || !word) return nullptr;
  for (HGPhChoice* c = list->first; c; c = c->next)
    if (HGStrCmp(c->word, word) == 0) return c;
  return nullptr;
}
