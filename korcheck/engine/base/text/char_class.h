// Character classes. Walks a byte string one character at a time in a code set, gives each character a class
// id (HCCT_*), maps ids to names, and keeps the display symbols of non-visible characters. Nothing here
// depends on the locale.
#pragma once

#include "base/support/types.h"

// How a text is encoded.
using HGCodeSet = int;
enum : int {
  HGCD_KS = 1,    // EUC-KR with the CP949 extension (every live caller)
  HGCD_KSSM = 2,  // Johab
  HGCD_UCS2 = 4,  // UCS-2 code values (the classifier only)
};

// Class ids; records store them as signed 8-bit values.
using HGHccType = int;
enum : int {
  HCCT_NDF = 0,
  HCCT_NUL = 1,
  HCCT_HYB = 2,
  HCCT_NCH = 3,
  HCCT_NTB = 4,
  HCCT_ETC = 5,
  HCCT_HNG = 11,
  HCCT_ENG = 12,
  HCCT_HNJ = 13,
  HCCT_NUM = 14,
  HCCT_HNGE = 15,
  HCCT_CRLF = 16,
  HCCT_PER = 18,
  HCCT_SPC = 19,
  HCCT_TAB = 20,
  HCCT_CR = 21,
  HCCT_LF = 22,
  HCCT_JPN = 23,
  HCCT_RSA = 24,
  HCCT_GRK = 25,
  HCCT_GRV = 26,
  HCCT_TLD = 27,
  HCCT_EXC = 28,
  HCCT_ALT = 29,
  HCCT_SHP = 30,
  HCCT_CTRL = 31,
  HCCT_AMP = 32,
  HCCT_AST = 33,
  HCCT_PRNL = 34,
  HCCT_PRNR = 35,
  HCCT_MNS = 36,
  HCCT_UDS = 37,
  HCCT_PLS = 38,
  HCCT_EQL = 39,
  HCCT_BRCL = 40,
  HCCT_BRCR = 41,
  HCCT_BRKL = 42,
  HCCT_BRKR = 43,
  HCCT_BSL = 44,
  HCCT_PIP = 45,
  HCCT_DQT = 46,
  HCCT_SQT = 47,
  HCCT_CLN = 48,
  HCCT_SCL = 49,
  HCCT_QST = 50,
  HCCT_SLA = 51,
  HCCT_PRD = 52,
  HCCT_CMA = 53,
  HCCT_ANGL = 54,
  HCCT_ANGR = 55,
  HCCT_EOF = 56,
  HCCT_CCD = 57,
  HCCT_FBRKL = 58,
  HCCT_FBRKR = 59,
  HCCT_DKNFL = 60,
  HCCT_DKNFR = 61,
  HCCT_KNFL = 62,
  HCCT_KNFR = 63,
  HCCT_DANGL = 64,
  HCCT_DANGR = 65,
  HCCT_DGRF = 66,
  HCCT_DGRC = 67,
  HCCT_PERM = 68,
  HCCT_PND = 69,
  HCCT_AEN = 70,
  HCCT_WON = 71,
  HCCT_DLR = 72,
  HCCT_UNML = 81,
  HCCT_UMKL = 82,
  HCCT_UMMM = 83,
  HCCT_UMCAL = 84,
  HCCT_UMKCAL = 85,
  HCCT_UMCM = 86,
  HCCT_UMKM = 87,
  HCCT_UMMM2 = 88,
  HCCT_UMCM2 = 89,
  HCCT_UMM2 = 90,
  HCCT_UMKM2 = 91,
  HCCT_UMCM3 = 92,
  HCCT_UMM3 = 93,
  HCCT_UMKM3 = 94,
  HCCT_UMRAD = 96,
  HCCT_UMPS = 97,
  HCCT_UMNS = 98,
  HCCT_UMUS = 99,
  HCCT_UMKW = 100,
  HCCT_UMMW = 101,
  HCCT_UMKO = 102,
  HCCT_UMMO = 103,
  HCCT_UMDB = 104,
  HCCT_UMMOL = 105,
  HCCT_UMMG = 106,
  HCCT_UMKG = 107,
  HCCT_UMHZ = 108,
  HCCT_UMKHZ = 109,
  HCCT_UMMHZ = 110,
  HCCT_UMGHZ = 111,
  HCCT_UMTHZ = 112,
  HCCT_ENDMARK = 255,
};
// The class of the ellipsis (KS A1A6); it has no name.
inline constexpr int kHccEllipsis = 73;

// Walking. A character is one byte, a lead byte with its trail, or CR LF (code 0x0D0A, class HCCT_CRLF).
// A null or empty text gives code 0 and length 0; in code sets other than 1 and 2 a lead byte gives length 0,
// so every loop over these walkers must stop at length 0.
HGCode HGHccNextCode(const HGByte* text, int* length, HGCodeSet codeSet);
HGHccType HGHccNextClass(const HGByte* text, int* length, HGCodeSet codeSet);
HGCode HGHccNextChar(const HGByte* text, int* length, int* cls, HGCodeSet codeSet);
// The last character, walking from the start: its code, class or both; *offset is where it starts.
HGCode HGHccLastCode(const HGByte* text, int* offset, int* length, HGCodeSet codeSet);
HGHccType HGHccLastChar(const HGByte* text, int* offset, int* length, HGCodeSet codeSet);
HGCode HGHccLastCharInfo(const HGByte* text, int* offset, int* length, int* cls, HGCodeSet codeSet);
// Code and class of the first character; *length is the run of characters with the same code (class).
HGCode HGHccSameCodeRun(const HGByte* text, int* length, int* cls, HGCodeSet codeSet);
HGCode HGHccSameClassRun(const HGByte* text, int* length, int* cls, HGCodeSet codeSet);
// The first (last) character of a line-end class among those that start before byte `limit` (the whole text
// when limit is 0). 1 when found.
int HGHccFirstLineEnd(const HGByte* text, int limit, int* offset, int* length, HGCodeSet codeSet);
int HGHccLastLineEnd(const HGByte* text, int limit, int* offset, int* length, HGCodeSet codeSet);

// Classifying.
// The class of a single byte: the classes above for 0x00..0x7F, HCCT_NCH from 0x80.
HGHccType HGHccByteClass(int byte);
HGHccType HGHccClassify(HGCode code, HGCodeSet codeSet);
int HGHccIsValid(HGCode code, HGCodeSet codeSet);
// 65, 97 or 129 (trail A-Z, a-z, 0x81..0xFE) when the code passes the CP949 extension test, 0 otherwise.
int HGHccIsCp949Ext(HGCode code);

// Predicates over class ids.
constexpr int HGHccIsLetter(int c) {
  return c == HCCT_HNG || c == HCCT_ENG || c == HCCT_HNJ || c == HCCT_NUM || c == HCCT_HNGE || c == HCCT_JPN ||
         c == HCCT_RSA;
}
constexpr int HGHccIsBracket(int c) {
  return (c >= HCCT_PRNL && c <= HCCT_PRNR) || (c >= HCCT_BRCL && c <= HCCT_BRKR) ||
         (c >= HCCT_ANGL && c <= HCCT_ANGR) || (c >= HCCT_FBRKL && c <= HCCT_DANGR);
}
constexpr int HGHccIsSpace(int c) {
  return c == HCCT_SPC || c == HCCT_TAB;
}
constexpr int HGHccIsLineEnd(int c) {
  return c == HCCT_NUL || c == HCCT_CRLF || c == HCCT_CR || c == HCCT_LF || c == HCCT_EOF;
}
constexpr int HGHccIsSeparator(int c) {
  return HGHccIsSpace(c) || HGHccIsLineEnd(c);
}

// Names ("HCCT_HNG"). Null for ids without a name (73, HCCT_ENDMARK ...); 0 for an unknown name.
const HGByte* HGHccClassName(int id);
int HGHccClassByName(const HGByte* name);

// Non-visible characters: the classes with a display text (the end row HCCT_NDF included).
int HGHccIsVisible(int cls);
// The default display text, the user text buffer (16 bytes), and the user text when set else the default.
// Null for a class without a row.
const HGByte* HGHccNonVisDefault(int cls);
const HGByte* HGHccNonVisUser(int cls);
const HGByte* HGHccNonVisText(int cls);
// Row by position: the default text (which 0) or the user text (other which), null out of range.
const HGByte* HGHccNonVisRow(int index, int which);
// Rows before the HCCT_NDF row (11).
int HGHccNonVisCount();
// Sets a class's user display text; refuses 16 bytes or more and classes without a row. The texts are
// process-wide: set them before other threads read them.
int HGSetNonVisHccTypeDefine(int cls, const HGByte* text);
// Length of text with every non-visible character replaced by its display text.
int HGHccVisibleLength(const HGByte* text, HGCodeSet codeSet);
// New copy in which mode 1 replaces the line-end characters only, any other mode every non-visible one.
HGByte* HGHccVisibleCopy(const HGByte* text, int mode, HGCodeSet codeSet);
