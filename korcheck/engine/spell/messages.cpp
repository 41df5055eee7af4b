/*
 * Maps the checker's message codes to the Korean texts shown to the user, and back. One constant
 * table serves the lookups by index, by code and by text, so a new message needs just a row here
 * and the count kSpMsgCount kept in step.
 */
#include "spell/messages.h"

#include "base/support/id_names.h"
#include "base/support/literals.h"

namespace {

// Codes 55 to 63 form three groups of three: administrative, everyday and Japanese-style terms,
// each with the same three grades in the same order. So 59 = 55 + 3 * 1 + 1 is the everyday group,
// second grade: both terms may be used. The row with code 0 closes the table.
const HGNtaRow kMessages[] = {
    {SPMSG_SPACING, "띄어쓰기를 바르게 고칩니다."_ks},
    {SPMSG_NONSTD_WORD, "비표준 단어를 표준 단어로 고칩니다."_ks},
    {SPMSG_NONSTD_ENDING, "비표준 어미를 표준 어미로 고칩니다."_ks},
    {SPMSG_NONSTD_PARTICLE, "비표준 조사를 표준 조사로 고칩니다."_ks},
    {SPMSG_PUNCT_SPACE, "문장 부호 다음에 낱말을 띄어씁니다."_ks},
    {SPMSG_SAISIOT, "사이시옷 'ㅅ'를 바르게 고칩니다."_ks},
    {SPMSG_I_HI, "어미 '-이/-히'를 바르게 고칩니다."_ks},
    {SPMSG_HANJA, "한자 사용이 바르지 않습니다."_ks},
    {SPMSG_PARTICLE_FORM, "조사를 닿-홀소리에 맞게 고칩니다."_ks},
    {SPMSG_UNKNOWN_WORD, "입력이 바르지 않거나 등록된 낱말이 아닙니다."_ks},
    {SPMSG_NONSTD_WORD_PARTICLE, "비표준 단어와 조사를 표준어로 고칩니다."_ks},
    {SPMSG_NONSTD_WORD_ENDING, "비표준 단어와 어미를 표준어로 고칩니다."_ks},
    {SPMSG_KEYBOARD_TYPO, "2벌식 자판에서 발생하기 쉬운 오류입니다."_ks},
    {SPMSG_REPEATED_WORD, "반복되는 단어를 사용하였습니다."_ks},
    {SPMSG_COMPOUND_SPACING, "복합명사를 단위 명사별로 띄었습니다."_ks},
    {SPMSG_AUX_SPACING, "보조용언을 본용언과 띄었습니다."_ks},
    {SPMSG_ARCHAIC, "고어를 현대어로 바꾸었습니다."_ks},
    {55, "(행정) 순화한 용어만 사용하십시오."_ks},
    {56, "(행정) 순화 대상 용어와 순화한 용어를 모두 사용할 수 있습니다."_ks},
    {57, "(행정) 될 수 있으면 순화한 용어를 사용하십시오."_ks},
    {58, "(생활) 순화한 용어만 사용하십시오."_ks},
    {59, "(생활) 순화 대상 용어와 순화한 용어를 모두 사용할 수 있습니다."_ks},
    {60, "(생활) 될 수 있으면 순화한 용어를 사용하십시오."_ks},
    {61, "(일본어투) 순화한 용어만 사용하십시오."_ks},
    {62, "(일본어투) 순화 대상 용어와 순화한 용어를 모두 사용할 수 있습니다."_ks},
    {63, "(일본어투) 될 수 있으면 순화한 용어를 사용하십시오."_ks},
    {SPMSG_CHECK_SENTENCE, "문장을 확인하십시오"_ks},
    {SPMSG_HONORIFIC, "높임법에 적합한 단어로 바꾸십시오."_ks},
    {601,
     "띄어쓰기에 일관성이 없습니다.\r\n\r\n어떤 곳에서는 붙여쓰고 또 다른 곳에서는 띄어쓰고 있습니다. "
     "띄어쓰기를 일관되게 하십시오. 복합 명사는 단위 명사별로 띄어쓰는 것이 원칙입니다. 보조 용언은 띄어쓰는 "
     "것을 원칙으로 하되 붙여쓰는 것을 허용합니다."_ks},
    {602,
     "복합 명사 띄어쓰기에 일관성이 없습니다.\r\n\r\n어떤 곳에서는 붙여쓰고 또 다른 곳에서는 띄어쓰고 있습니다. "
     "띄어쓰기를 일관되게 하십시오. 복합 명사는 단위 명사별로 띄어쓰는 것이 원칙입니다."_ks},
    {603,
     "보조 용언 띄어쓰기에 일관성이 없습니다.\r\n\r\n어떤 곳에서는 붙여쓰고 또 다른 곳에서는 띄어쓰고 있습니다. "
     "띄어쓰기를 일관되게 하십시오. 보조 용언은 띄어쓰는 것을 원칙으로 하되 붙여쓰는 것을 허용합니다."_ks},
    {SPMSG_CONFUSABLE, "틀리기 쉬운 표현이므로 주의하십시오."_ks},
    {SPMSG_YUL_RYUL, "틀리기 쉬운 표현 \r\n-율 : 모음이나 ㄴ으로 끝나는 경우, \r\n-률 : ㄴ아닌 받침의 경우"_ks},
    {SPMSG_NO_CORRECTION, "(교정어 없습니다)"_ks},
    {0, "****"_ks},
};

}  // namespace

// An index outside 0 to kSpMsgCount - 1 gives 0, the code of the closing row and so of no real
// message.
int32_t HGSpMsgCodeAt(int index) {
  return index < 0 || index >= kSpMsgCount ? 0 : hgnta::IdAt<int32_t>(kMessages, 0, index);
}
// The same bounds as HGSpMsgCodeAt, with null for an index outside them.
const HGByte* HGSpMsgTextAt(int index) {
  return index < 0 || index >= kSpMsgCount ? nullptr : hgnta::NameAt<int32_t>(kMessages, 0, index);
}
const HGByte* HGSpMsgText(int32_t code) {
  return hgnta::NameById<int32_t>(kMessages, 0, code);
}
// Works backwards from the text, which relies on no two rows sharing one.
int32_t HGSpMsgCode(const HGByte* ks) {
  return hgnta::IdByName<int32_t>(kMessages, 0, ks);
}
