// The checker's message codes and the table that maps each code to its Korean text (EUC-KR). A code reaches a
// caller as the message code of a suggestion; nothing in the engine prints these texts.
#pragma once

#include <cstdint>

#include "base/support/types.h"
#include "spell/api.h"

inline constexpr int32_t SPMSG_SPACING = 1;
inline constexpr int32_t SPMSG_NONSTD_WORD = 2;
inline constexpr int32_t SPMSG_NONSTD_ENDING = 3;
inline constexpr int32_t SPMSG_NONSTD_PARTICLE = 4;
inline constexpr int32_t SPMSG_PUNCT_SPACE = 5;
inline constexpr int32_t SPMSG_SAISIOT = 6;
inline constexpr int32_t SPMSG_I_HI = 7;
inline constexpr int32_t SPMSG_HANJA = 8;
inline constexpr int32_t SPMSG_PARTICLE_FORM = 9;
inline constexpr int32_t SPMSG_NONSTD_WORD_PARTICLE = 10;
inline constexpr int32_t SPMSG_NONSTD_WORD_ENDING = 11;
inline constexpr int32_t SPMSG_KEYBOARD_TYPO = 12;
inline constexpr int32_t SPMSG_REPEATED_WORD = 13;
inline constexpr int32_t SPMSG_COMPOUND_SPACING = 14;
inline constexpr int32_t SPMSG_AUX_SPACING = 15;
inline constexpr int32_t SPMSG_ARCHAIC = 51;
inline constexpr int32_t SPMSG_UNKNOWN_WORD = kHGSpUnknownWordCode;
inline constexpr int32_t SPMSG_CONFUSABLE = 201;
inline constexpr int32_t SPMSG_YUL_RYUL = 202;
inline constexpr int32_t SPMSG_CHECK_SENTENCE = 501;
inline constexpr int32_t SPMSG_HONORIFIC = 502;
inline constexpr int32_t SPMSG_NO_CORRECTION = 1001;
// The refined-term and spacing-consistency messages come in three strengths each: the first code of the run.
inline constexpr int32_t SPMSG_REFINED_ADMIN_FIRST = 55;          // 55, 56, 57
inline constexpr int32_t SPMSG_REFINED_LIFE_FIRST = 58;           // 58, 59, 60
inline constexpr int32_t SPMSG_REFINED_JAPANESE_FIRST = 61;       // 61, 62, 63
inline constexpr int32_t SPMSG_SPACING_INCONSISTENT_FIRST = 601;  // 601, 602, 603

// The table, row 0 first; the texts belong to the engine and live as long as the process.
inline constexpr int kSpMsgCount = 34;
int32_t HGSpMsgCodeAt(int index);                  // 0 outside 0..33
HGSP_API const HGByte* HGSpMsgTextAt(int index);   // null outside 0..33
HGSP_API const HGByte* HGSpMsgText(int32_t code);  // null for an unknown code (0 included)
int32_t HGSpMsgCode(const HGByte* ks);             // 0 when no row has the text
