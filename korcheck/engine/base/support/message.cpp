/*
 * Prints console messages and finds the text of a message id in a constant table that a marker row
 * closes. The two functions are independent: the lookup does not print, and printing does not
 * consult the table.
 */
#include "base/support/message.h"

#include <cstdio>

#include "base/support/literals.h"

namespace {

constexpr std::int32_t kEndRowId = static_cast<std::int32_t>(0xFFFF0000u);

const HGMsgRow kMessages[] = {
    {kMsgConfirmQuit, "작업을 끝내시겠습니까? (Yes/no)"_ks},
    {kMsgFileSelect, "파일선택에 이상이 있습니다."_ks},
    {kMsgFileRead, "파일을 읽는데 이상이 있습니다."_ks},
    {kMsgFileOpen, "파일을 여는데 이상이 있습니다."_ks},
    {kMsgFileSave, "파일을 저장하는데 이상이 있습니다."_ks},
    {kMsgFileClose, "파일을 닫는데 이상이 있습니다."_ks},
    {kMsgFileCreate, "파일을 생성하는데 이상이 있습니다."_ks},
    {kMsgFileOverwrite, "같은 파일이 있습니다.\n덮어쓸까요? (Yes/no)"_ks},
    {kEndRowId, "***"_ks},
};

}  // namespace

int HGMsgShow(const HGByte* text, const HGByte* title) {
  if (!text) text = "오류"_ks;
  std::putchar(7);
  if (title)
    std::printf("\n%s::%s\n", HGAsChars(title), HGAsChars(text));
  else
    std::printf("\n%s\n", HGAsChars(text));
  return 0;
}

const HGByte* HGMsgText(int id) {
  for (const HGMsgRow& row : kMessages) {
    // Tested before the comparison, so the end row's own id yields null and not its text.
    if (row.id == kEndRowId) break;
    if (row.id == id) return row.text;
  }
  return nullptr;
}
