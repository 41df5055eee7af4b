// Console messages and the engine's message table. The engine tells the user about failures only here: on
// standard output, as EUC-KR text behind a bell.
#pragma once

#include <cstdint>

#include "base/support/types.h"

// One row of the message table.
struct HGMsgRow {
  std::int32_t id;
  const HGByte* text;
};

// Message ids of the table.
inline constexpr int kMsgConfirmQuit = 1;
inline constexpr int kMsgFileSelect = 2;
inline constexpr int kMsgFileOpen = 4;
inline constexpr int kMsgFileRead = 5;
inline constexpr int kMsgFileSave = 6;
inline constexpr int kMsgFileClose = 7;
inline constexpr int kMsgFileCreate = 8;
inline constexpr int kMsgFileOverwrite = 17;

// Writes a bell, then "\n<title>::<text>\n" (or "\n<text>\n" without a title) to the buffered standard
// output; nothing is flushed. A null text prints "오류". Returns 0.
int HGMsgShow(const HGByte* text, const HGByte* title);

// Returns the text of the first row with `id` (a constant), or null when there is none.
const HGByte* HGMsgText(int id);
