/*
 * Splits engine text into characters and gives each one a class. Next is the one walker: it
 * decides how many bytes form a character and asks HGHccClassify for the class, which looks up
 * ASCII in a byte table and leaves other codes to the rules of the code set. The searches for last
 * characters, runs and line ends step through the text with Next, as do the visible-text
 * functions, which swap characters for display texts from gNonVisible. A length of 0 from Next
 * means no progress, and each loop ends on it. Only gNonVisible changes at run time.
 */
#include "base/text/char_class.h"

#include "base/codes/code_tables.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"

namespace {

constexpr int kSymbolRowFirst = 0xA1, kSymbolRowLast = 0xAC;

struct ByteTable {
  signed char cls[256];
};

// Fills defaults first and exceptions after, so later calls of set win. Every byte below 0x80
// starts as HCCT_CCD, and control bytes without an entry of their own, such as 0x01 or 0x7F, keep
// it. Bytes from 0x80 on get HCCT_NCH.
constexpr ByteTable MakeByteTable() {
  ByteTable t{};
  for (int b = 0; b < 256; ++b) t.cls[b] = static_cast<signed char>(b < 0x80 ? HCCT_CCD : HCCT_NCH);
  auto set = [&t](int b, int c) { t.cls[b] = static_cast<signed char>(c); };
  set(0x00, HCCT_NUL);
  set('\t', HCCT_TAB);
  set('\n', HCCT_LF);
  set('\r', HCCT_CR);
  set(0x1A, HCCT_EOF);
  set(' ', HCCT_SPC);
  const char* punctuation = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
  constexpr int punctuationClass[] = {HCCT_EXC,  HCCT_DQT,  HCCT_SHP,  HCCT_DLR,  HCCT_PER,  HCCT_AMP,  HCCT_SQT,
                                      HCCT_PRNL, HCCT_PRNR, HCCT_AST,  HCCT_PLS,  HCCT_CMA,  HCCT_MNS,  HCCT_PRD,
                                      HCCT_SLA,  HCCT_CLN,  HCCT_SCL,  HCCT_ANGL, HCCT_EQL,  HCCT_ANGR, HCCT_QST,
                                      HCCT_ALT,  HCCT_BRKL, HCCT_BSL,  HCCT_BRKR, HCCT_CTRL, HCCT_UDS,  HCCT_GRV,
                                      HCCT_BRCL, HCCT_PIP,  HCCT_BRCR, HCCT_TLD};
  for (int i = 0; punctuation[i]; ++i) set(punctuation[i], punctuationClass[i]);
  for (int b = '0'; b <= '9'; ++b) set(b, HCCT_NUM);
  for (int b = 'A'; b <= 'Z'; ++b) set(b, HCCT_ENG);
  for (int b = 'a'; b <= 'z'; ++b) set(b, HCCT_ENG);
  return t;
}
constexpr ByteTable kByteTable = MakeByteTable();

// Classes of the KS symbol rows A1..AC, trails A1..FE.
struct SymbolTable {
  signed char cls[kSymbolRowLast - kSymbolRowFirst + 1][94];
};

// Every cell starts as HCCT_ETC and later entries overwrite earlier ones. The loop for row A3
// gives A3DC the class of the ASCII backslash, so the won sign has to be set after it.
constexpr SymbolTable MakeSymbolTable() {
  SymbolTable t{};
  for (auto& row : t.cls)
    for (auto& c : row) c = static_cast<signed char>(HCCT_ETC);
  // Turns a code into row and column: 0xA7A2 is row 0xA7 - 0xA1 = 6, column 0xA2 - 0xA1 = 1.
  auto set = [&t](int code, int c) {
    t.cls[(code >> 8) - kSymbolRowFirst][(code & 0xFF) - 0xA1] = static_cast<signed char>(c);
  };
  // Counts through plain numbers, so both ends must share a lead byte; past trail FE the column
  // would leave the row.
  auto range = [&set](int from, int to, int c) {
    for (int code = from; code <= to; ++code) set(code, c);
  };
  set(0xA1A6, kHccEllipsis);
  range(0xA1A9, 0xA1AA, HCCT_MNS);
  set(0xA1AC, HCCT_BSL);
  set(0xA1AD, HCCT_TLD);
  range(0xA1AE, 0xA1AF, HCCT_SQT);
  range(0xA1B0, 0xA1B1, HCCT_DQT);
  set(0xA1B2, HCCT_BRKL);
  set(0xA1B3, HCCT_BRKR);
  set(0xA1B4, HCCT_ANGL);
  set(0xA1B5, HCCT_ANGR);
  set(0xA1B6, HCCT_DANGL);
  set(0xA1B7, HCCT_DANGR);
  set(0xA1B8, HCCT_KNFL);
  set(0xA1B9, HCCT_KNFR);
  set(0xA1BA, HCCT_DKNFL);
  set(0xA1BB, HCCT_DKNFR);
  set(0xA1BC, HCCT_FBRKL);
  set(0xA1BD, HCCT_FBRKR);
  set(0xA1C9, HCCT_DGRC);
  set(0xA1CA, HCCT_AMP);
  set(0xA1CC, HCCT_PND);
  set(0xA1CD, HCCT_AEN);
  set(0xA2B5, HCCT_DGRF);
  set(0xA2B6, HCCT_PERM);
  // Row A3 holds the full-width forms of ASCII 21..7D, in ASCII order; A3DC is the won sign.
  for (int b = 0x21; b <= 0x7D; ++b) set(0xA3A1 + (b - 0x21), kByteTable.cls[b]);
  set(0xA3DC, HCCT_WON);
  range(0xA4A1, 0xA4FE, HCCT_HNGE);
  range(0xA5A1, 0xA5F8, HCCT_GRK);
  constexpr int units[][2] = {{0xA7A2, HCCT_UNML},   {0xA7A5, HCCT_UMKL},  {0xA7AE, HCCT_UMMM},  {0xA7BA, HCCT_UMCAL},
                              {0xA7BB, HCCT_UMKCAL}, {0xA7AF, HCCT_UMCM},  {0xA7B0, HCCT_UMKM},  {0xA7B1, HCCT_UMMM2},
                              {0xA7B2, HCCT_UMCM2},  {0xA7B3, HCCT_UMM2},  {0xA7B4, HCCT_UMKM2}, {0xA7A8, HCCT_UMCM3},
                              {0xA7A9, HCCT_UMM3},   {0xA7AA, HCCT_UMKM3}, {0xA7E1, HCCT_UMRAD}, {0xA7BF, HCCT_UMPS},
                              {0xA7C0, HCCT_UMNS},   {0xA7C1, HCCT_UMUS},  {0xA7D2, HCCT_UMKW},  {0xA7D3, HCCT_UMMW},
                              {0xA7DA, HCCT_UMKO},   {0xA7DB, HCCT_UMMO},  {0xA7BC, HCCT_UMDB},  {0xA7DF, HCCT_UMMOL},
                              {0xA7B7, HCCT_UMMG},   {0xA7B8, HCCT_UMKG},  {0xA7D4, HCCT_UMHZ},  {0xA7D5, HCCT_UMKHZ},
                              {0xA7D6, HCCT_UMMHZ},  {0xA7D7, HCCT_UMGHZ}, {0xA7D8, HCCT_UMTHZ}};
  for (const auto& u : units) set(u[0], u[1]);
  range(0xAAA1, 0xAAF4, HCCT_JPN);
  range(0xABA1, 0xABF6, HCCT_JPN);
  range(0xACA1, 0xACC2, HCCT_RSA);
  range(0xACD1, 0xACF2, HCCT_RSA);
  return t;
}
constexpr SymbolTable kSymbolTable = MakeSymbolTable();

struct NameRow {
  HGByte id;
  const char* name;
};

// Maps class ids to names and back. HCCT_ENDMARK must stay last, because both searches stop at it
// and would not find a row behind it.
const NameRow kClassNames[] = {
    {HCCT_NUL, "HCCT_NUL"},     {HCCT_HYB, "HCCT_HYB"},     {HCCT_NCH, "HCCT_NCH"},
    {HCCT_NTB, "HCCT_NTB"},     {HCCT_ETC, "HCCT_ETC"},     {HCCT_NDF, "HCCT_NDF"},
    {HCCT_HNG, "HCCT_HNG"},     {HCCT_ENG, "HCCT_ENG"},     {HCCT_HNJ, "HCCT_HNJ"},
    {HCCT_NUM, "HCCT_NUM"},     {HCCT_HNGE, "HCCT_HNGE"},   {HCCT_CRLF, "HCCT_CRLF"},
    {HCCT_PER, "HCCT_PER"},     {HCCT_SPC, "HCCT_SPC"},     {HCCT_TAB, "HCCT_TAB"},
    {HCCT_CR, "HCCT_CR"},       {HCCT_LF, "HCCT_LF"},       {HCCT_JPN, "HCCT_JPN"},
    {HCCT_RSA, "HCCT_RSA"},     {HCCT_GRK, "HCCT_GRK"},     {HCCT_GRV, "HCCT_GRV"},
    {HCCT_TLD, "HCCT_TLD"},     {HCCT_EXC, "HCCT_EXC"},     {HCCT_ALT, "HCCT_ALT"},
    {HCCT_SHP, "HCCT_SHP"},     {HCCT_CTRL, "HCCT_CTRL"},   {HCCT_AMP, "HCCT_AMP"},
    {HCCT_AST, "HCCT_AST"},     {HCCT_PRNL, "HCCT_PRNL"},   {HCCT_PRNR, "HCCT_PRNR"},
    {HCCT_MNS, "HCCT_MNS"},     {HCCT_UDS, "HCCT_UDS"},     {HCCT_PLS, "HCCT_PLS"},
    {HCCT_EQL, "HCCT_EQL"},     {HCCT_BRCL, "HCCT_BRCL"},   {HCCT_BRCR, "HCCT_BRCR"},
    {HCCT_BRKL, "HCCT_BRKL"},   {HCCT_BRKR, "HCCT_BRKR"},   {HCCT_BSL, "HCCT_BSL"},
    {HCCT_PIP, "HCCT_PIP"},     {HCCT_DQT, "HCCT_DQT"},     {HCCT_SQT, "HCCT_SQT"},
    {HCCT_CLN, "HCCT_CLN"},     {HCCT_SCL, "HCCT_SCL"},     {HCCT_QST, "HCCT_QST"},
    {HCCT_SLA, "HCCT_SLA"},     {HCCT_PRD, "HCCT_PRD"},     {HCCT_CMA, "HCCT_CMA"},
    {HCCT_ANGL, "HCCT_ANGL"},   {HCCT_ANGR, "HCCT_ANGR"},   {HCCT_EOF, "HCCT_EOF"},
    {HCCT_CCD, "HCCT_CCD"},     {HCCT_FBRKL, "HCCT_FBRKL"}, {HCCT_FBRKR, "HCCT_FBRKR"},
    {HCCT_DKNFL, "HCCT_DKNFL"}, {HCCT_DKNFR, "HCCT_DKNFR"}, {HCCT_KNFL, "HCCT_KNFL"},
    {HCCT_KNFR, "HCCT_KNFR"},   {HCCT_DANGL, "HCCT_DANGL"}, {HCCT_DANGR, "HCCT_DANGR"},
    {HCCT_DGRF, "HCCT_DGRF"},   {HCCT_DGRC, "HCCT_DGRC"},   {HCCT_PERM, "HCCT_PERM"},
    {HCCT_PND, "HCCT_PND"},     {HCCT_AEN, "HCCT_AEN"},     {HCCT_WON, "HCCT_WON"},
    {HCCT_DLR, "HCCT_DLR"},     {HCCT_UNML, "HCCT_UNML"},   {HCCT_UMKL, "HCCT_UMKL"},
    {HCCT_UMMM, "HCCT_UMMM"},   {HCCT_UMCAL, "HCCT_UMCAL"}, {HCCT_UMKCAL, "HCCT_UMKCAL"},
    {HCCT_UMCM, "HCCT_UMCM"},   {HCCT_UMKM, "HCCT_UMKM"},   {HCCT_UMMM2, "HCCT_UMMM2"},
    {HCCT_UMCM2, "HCCT_UMCM2"}, {HCCT_UMM2, "HCCT_UMM2"},   {HCCT_UMKM2, "HCCT_UMKM2"},
    {HCCT_UMCM3, "HCCT_UMCM3"}, {HCCT_UMM3, "HCCT_UMM3"},   {HCCT_UMKM3, "HCCT_UMKM3"},
    {HCCT_UMRAD, "HCCT_UMRAD"}, {HCCT_UMPS, "HCCT_UMPS"},   {HCCT_UMNS, "HCCT_UMNS"},
    {HCCT_UMUS, "HCCT_UMUS"},   {HCCT_UMKW, "HCCT_UMKW"},   {HCCT_UMMW, "HCCT_UMMW"},
    {HCCT_UMKO, "HCCT_UMKO"},   {HCCT_UMMO, "HCCT_UMMO"},   {HCCT_UMDB, "HCCT_UMDB"},
    {HCCT_UMMOL, "HCCT_UMMOL"}, {HCCT_UMMG, "HCCT_UMMG"},   {HCCT_UMKG, "HCCT_UMKG"},
    {HCCT_UMHZ, "HCCT_UMHZ"},   {HCCT_UMKHZ, "HCCT_UMKHZ"}, {HCCT_UMMHZ, "HCCT_UMMHZ"},
    {HCCT_UMGHZ, "HCCT_UMGHZ"}, {HCCT_UMTHZ, "HCCT_UMTHZ"}, {HCCT_ENDMARK, "HCCT_ENDMARK"},
};

// The extension is recognised before the row tests because its leads overlap the symbol and Hangul
// rows: 0xA141 is Hangul by its trail, though lead 0xA1 otherwise belongs to the symbols.
HGHccType ClassifyKs(unsigned code) {
  if (!HGHccIsValid(static_cast<HGCode>(code), HGCD_KS)) return HCCT_NTB;
  if (HGHccIsCp949Ext(static_cast<HGCode>(code))) return HCCT_HNG;
  const unsigned lead = code >> 8, trail = code & 0xFF;
  // HGHccIsValid compares a KS code as one number, so 0xB020 passes it; this test catches such
  // trails and keeps the table column within 0 to 93.
  if (trail < 0xA1 || trail > 0xFE) return HCCT_ETC;
  if (lead >= 0xB0 && lead <= 0xC8) return HCCT_HNG;
  if (lead >= 0xCA && lead <= 0xFD) return HCCT_HNJ;
  if (lead >= kSymbolRowFirst && lead <= kSymbolRowLast) return kSymbolTable.cls[lead - kSymbolRowFirst][trail - 0xA1];
  return HCCT_ETC;
}

HGHccType ClassifyKssm(unsigned code) {
  if (!HGHccIsValid(static_cast<HGCode>(code), HGCD_KSSM)) return HCCT_NTB;
  const unsigned lead = code >> 8;
  if (lead >= 0x84 && lead <= 0xD3) return HCCT_HNG;
  if (lead >= 0xE0 && lead <= 0xF9) return HCCT_HNJ;
  // Symbols with a KS counterpart take their class from the KS rules, so both code sets agree; 0
  // means there is none.
  if (const HGCode ks = HGSymbolKsOfKssm(code)) return ClassifyKs(ks);
  if ((code >= 0xDB3D && code <= 0xDB3F) || (code >= 0xDB4C && code <= 0xDB50) || (code >= 0xDB69 && code <= 0xDB70))
    return HCCT_GRK;
  return HCCT_ETC;
}

// Reached only with codes from 0x80 up, since HGHccClassify answers ASCII itself. The ranges cover
// Hangul syllables, Chinese characters, single jamo, kana and Cyrillic letters; the rest is
// HCCT_ETC.
HGHccType ClassifyUcs2(unsigned u) {
  if (u >= 0xAC00 && u <= 0xD7A3) return HCCT_HNG;
  if ((u >= 0x4E00 && u <= 0x9FEE) || (u >= 0xF900 && u <= 0xFA0B)) return HCCT_HNJ;
  if (u >= 0x3131 && u <= 0x318E) return HCCT_HNGE;
  if ((u >= 0x3041 && u <= 0x309E) || (u >= 0x30A1 && u <= 0x30FE)) return HCCT_JPN;
  if ((u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451) return HCCT_RSA;
  return HCCT_ETC;
}

// The walker's rule; *cls receives the class when asked for.
HGCode Next(const HGByte* text, int* length, int* cls, HGCodeSet codeSet) {
  *length = 0;
  if (!text || !text[0]) {
    if (cls) *cls = HCCT_NUL;
    return 0;
  }
  HGCode code = text[0];
  // The byte before the terminator stands alone even when it looks like a lead byte; pairing it
  // would step over the end. A final 0xB0 yields code 0x00B0, which classifies as HCCT_NTB in KS.
  if (text[1] == 0) {
    *length = 1;
  } else if (text[0] < 0x80) {
    // CR and LF count as one character with code 0x0D0A, so such a line end has length 2; a CR
    // before anything else stays single.
    if (text[0] == '\r' && kByteTable.cls[text[1]] == HCCT_LF) {
      *length = 2;
      if (cls) *cls = HCCT_CRLF;
      return 0x0D0A;
    }
    *length = 1;
  } else if (text[1] > 0x80) {
    code = static_cast<HGCode>(text[0] << 8 | text[1]);
    *length = 2;
  } else if (codeSet == HGCD_KS) {
    // A trail up to 0x80 makes a pair only if the extension knows it: 0xB0 0x41 becomes one Hangul
    // code, while for 0xB0 0x20 just the lead is consumed and the space is read next.
    const HGCode pair = static_cast<HGCode>(text[0] << 8 | text[1]);
    if (HGHccIsCp949Ext(pair)) code = pair;
    *length = code == pair ? 2 : 1;
  } else if (codeSet == HGCD_KSSM) {
    code = static_cast<HGCode>(text[0] << 8 | text[1]);
    *length = 2;
  } else {
    // The length stays 0 on this path, which tells the callers to stop.
    code = 0;
  }
  if (cls) *cls = HGHccClassify(code, codeSet);
  return code;
}

// display is the built-in text; user overrides it once its first byte is set, and holds at most 15
// bytes and a terminator.
struct NonVisRow {
  HGByte cls;
  const HGByte* display;
  HGByte user[16];
};

// Process-wide: user texts stay until they are set again. The HCCT_NDF row is last and ends every search.
NonVisRow gNonVisible[] = {
    {HCCT_NUL, "◁"_ks, {}},  {HCCT_NCH, "△"_ks, {}},  {HCCT_NTB, "□"_ks, {}}, {HCCT_ETC, "▽"_ks, {}},
    {HCCT_CRLF, "↙"_ks, {}}, {HCCT_SPC, "＾"_ks, {}}, {HCCT_TAB, "↗"_ks, {}}, {HCCT_CR, "↙"_ks, {}},
    {HCCT_LF, "↙"_ks, {}},   {HCCT_EOF, "◀"_ks, {}},  {HCCT_CCD, "⊙"_ks, {}}, {HCCT_NDF, "¿"_ks, {}},
};
constexpr int kNonVisRows = sizeof(gNonVisible) / sizeof(gNonVisible[0]);

NonVisRow* FindNonVis(int cls) {
  for (NonVisRow& row : gNonVisible) {
    if (row.cls == cls) return &row;
    if (row.cls == HCCT_NDF) break;
  }
  return nullptr;
}

// The display text that replaces a character of class `cls`, or null when the character stays.
const HGByte* Replacement(int cls, int mode) {
  // Mode 1 replaces line ends only; with other values each class that has a row in gNonVisible is
  // replaced.
  if (mode == 1 && !HGHccIsLineEnd(cls)) return nullptr;
  const HGByte* text = HGHccNonVisText(cls);
  return text && *text ? text : nullptr;
}

// Must take the same steps as the loop in HGHccVisibleCopy, which relies on this sum for the size
// of its buffer.
int VisibleLength(const HGByte* text, int mode, HGCodeSet codeSet) {
  int total = 0, length = 0, cls = 0;
  for (const HGByte* p = text; *p; p += length) {
    Next(p, &length, &cls, codeSet);
    if (length == 0) break;
    const HGByte* display = Replacement(cls, mode);
    total += display ? HGStrLen(display) : length;
  }
  return total;
}

}  // namespace

HGCode HGHccNextCode(const HGByte* text, int* length, HGCodeSet codeSet) {
  int n = 0;
  const HGCode code = Next(text, &n, nullptr, codeSet);
  if (length) *length = n;
  return code;
}

HGHccType HGHccNextClass(const HGByte* text, int* length, HGCodeSet codeSet) {
  int n = 0, cls = 0;
  Next(text, &n, &cls, codeSet);
  if (length) *length = n;
  return cls;
}

HGCode HGHccNextChar(const HGByte* text, int* length, int* cls, HGCodeSet codeSet) {
  int n = 0, c = 0;
  const HGCode code = Next(text, &n, &c, codeSet);
  if (length) *length = n;
  if (cls) *cls = c;
  return code;
}

// Walks from the start, because a trail byte can equal an ASCII letter and cannot be told apart
// from behind. For "A" followed by 0xB0 0xA1 in KS the result is offset 1, length 2. Null or empty
// text gives offset, length and code 0 with class HCCT_NUL; if the walk stops early, the last
// character read is kept.
HGCode HGHccLastCharInfo(const HGByte* text, int* offset, int* length, int* cls, HGCodeSet codeSet) {
  int lastOffset = 0, lastLength = 0, lastClass = HCCT_NUL;
  HGCode lastCode = 0;
  if (text) {
    int n = 0, c = 0;
    for (const HGByte* p = text; *p; p += n) {
      const HGCode code = Next(p, &n, &c, codeSet);
      if (n == 0) break;
      lastOffset = static_cast<int>(p - text);
      lastLength = n;
      lastClass = c;
      lastCode = code;
    }
  }
  if (offset) *offset = lastOffset;
  if (length) *length = lastLength;
  if (cls) *cls = lastClass;
  return lastCode;
}

HGCode HGHccLastCode(const HGByte* text, int* offset, int* length, HGCodeSet codeSet) {
  return HGHccLastCharInfo(text, offset, length, nullptr, codeSet);
}

HGHccType HGHccLastChar(const HGByte* text, int* offset, int* length, HGCodeSet codeSet) {
  int cls = HCCT_NUL;
  HGHccLastCharInfo(text, offset, length, &cls, codeSet);
  return cls;
}

// Returns the first character's code and the bytes covered by its repeats: "==-" gives length 2.
// The loop reads the first character again, which is why run starts at 0, and the test n > 0 keeps
// a null text from being dereferenced.
HGCode HGHccSameCodeRun(const HGByte* text, int* length, int* cls, HGCodeSet codeSet) {
  int n = 0, first = HCCT_NUL, c = 0, run = 0;
  const HGCode code = Next(text, &n, &first, codeSet);
  for (const HGByte* p = text; n > 0 && *p; p += n) {
    if (Next(p, &n, &c, codeSet) != code || n == 0) break;
    run += n;
  }
  if (length) *length = run;
  if (cls) *cls = first;
  return code;
}

// Works like HGHccSameCodeRun but compares classes, so "ab1" gives length 2; the code returned is
// still that of the first character.
HGCode HGHccSameClassRun(const HGByte* text, int* length, int* cls, HGCodeSet codeSet) {
  int n = 0, first = HCCT_NUL, c = 0, run = 0;
  const HGCode code = Next(text, &n, &first, codeSet);
  for (const HGByte* p = text; n > 0 && *p; p += n) {
    Next(p, &n, &c, codeSet);
    if (n == 0 || c != first) break;
    run += n;
  }
  if (length) *length = run;
  if (cls) *cls = first;
  return code;
}

namespace {

// The outputs are set to -1 and 0 first, so they are defined even when nothing is found. For "a",
// CR, LF, "b", LF the first line end is at 1 with length 2 and the last at 4 with length 1.
int FindLineEnd(const HGByte* text, int limit, int* offset, int* length, HGCodeSet codeSet, bool last) {
  if (offset) *offset = -1;
  if (length) *length = 0;
  if (!text || !offset || !length) return 0;
  int found = 0, n = 0, cls = 0;
  for (const HGByte* p = text; *p; p += n) {
    const int at = static_cast<int>(p - text);
    // The limit applies to where a character starts: with limit 2, a CR LF at offset 1 is still
    // reported in full. A limit of 0 or less means none.
    if (limit > 0 && at >= limit) break;
    Next(p, &n, &cls, codeSet);
    if (n == 0) break;
    if (HGHccIsLineEnd(cls)) {
      *offset = at;
      *length = n;
      found = 1;
      if (!last) break;
    }
  }
  return found;
}

}  // namespace

int HGHccFirstLineEnd(const HGByte* text, int limit, int* offset, int* length, HGCodeSet codeSet) {
  return FindLineEnd(text, limit, offset, length, codeSet, false);
}

int HGHccLastLineEnd(const HGByte* text, int limit, int* offset, int* length, HGCodeSet codeSet) {
  return FindLineEnd(text, limit, offset, length, codeSet, true);
}

HGHccType HGHccByteClass(int byte) {
  return kByteTable.cls[byte & 0xFF];
}

HGHccType HGHccClassify(HGCode code, HGCodeSet codeSet) {
  if (code < 0x80) return kByteTable.cls[code];
  switch (codeSet) {
    case HGCD_KS:
      return ClassifyKs(code);
    case HGCD_KSSM:
      return ClassifyKssm(code);
    case HGCD_UCS2:
      return ClassifyUcs2(code);
    default:
      return HCCT_NUL;
  }
}

int HGHccIsValid(HGCode code, HGCodeSet codeSet) {
  if (code < 0x80) return 1;
  const unsigned lead = code >> 8, trail = code & 0xFF;
  switch (codeSet) {
    case HGCD_KS:
      return HGHccIsCp949Ext(code) || (code >= 0xA1A1 && code <= 0xFEFE);
    case HGCD_KSSM:
      if (lead >= 0x84 && lead <= 0xD3) return trail >= 0x31 && trail <= 0xFE;
      // Symbol and Hanja leads have a gap in their trails, 0x7F to 0x90, that Hangul leads do not.
      if ((lead >= 0xD9 && lead <= 0xDE) || (lead >= 0xE0 && lead <= 0xF9))
        return (trail >= 0x31 && trail <= 0x7E) || (trail >= 0x91 && trail <= 0xFE);
      return 0;
    default:
      return 1;
  }
}

// A true result is the first trail of the matching block: 0x8141 gives 65 (0x41), 0x8161 gives 97
// (0x61) and 0x8181 gives 129 (0x81). 0xB0A1 gives 0, since from lead 0xA1 on trails above 0xA0
// belong to the standard KS codes.
int HGHccIsCp949Ext(HGCode code) {
  const unsigned lead = code >> 8, trail = code & 0xFF;
  if (trail >= 0x41 && trail <= 0x5A) return lead >= 0x81 && lead <= 0xC6 ? 65 : 0;
  if (trail >= 0x61 && trail <= 0x7A) return lead >= 0x81 && lead <= 0xC5 ? 97 : 0;
  if (trail >= 0x81 && trail <= 0xFE)
    return (lead >= 0x81 && lead <= 0xA0) || (lead >= 0xA1 && lead <= 0xC5 && trail <= 0xA0) ? 129 : 0;
  return 0;
}

const HGByte* HGHccClassName(int id) {
  for (const NameRow& row : kClassNames) {
    if (row.id == HCCT_ENDMARK) break;
    if (row.id == id) return HGAsBytes(row.name);
  }
  return nullptr;
}

int HGHccClassByName(const HGByte* name) {
  if (!name) return 0;
  for (const NameRow& row : kClassNames) {
    if (row.id == HCCT_ENDMARK) break;
    if (HGStrCmp(HGAsBytes(row.name), name) == 0) return row.id;
  }
  return 0;
}

int HGHccIsVisible(int cls) {
  return FindNonVis(cls) ? 0 : 1;
}

const HGByte* HGHccNonVisDefault(int cls) {
  const NonVisRow* row = FindNonVis(cls);
  return row ? row->display : nullptr;
}

const HGByte* HGHccNonVisUser(int cls) {
  const NonVisRow* row = FindNonVis(cls);
  return row ? row->user : nullptr;
}

const HGByte* HGHccNonVisText(int cls) {
  const NonVisRow* row = FindNonVis(cls);
  if (!row) return nullptr;
  return row->user[0] ? row->user : row->display;
}

const HGByte* HGHccNonVisRow(int index, int which) {
  if (index < 0 || index >= HGHccNonVisCount()) return nullptr;
  return which == 0 ? gNonVisible[index].display : gNonVisible[index].user;
}

int HGHccNonVisCount() {
  // The HCCT_NDF end row is left out, so the indexes HGHccNonVisRow accepts run from 0 to 10.
  return kNonVisRows - 1;
}

int HGSetNonVisHccTypeDefine(int cls, const HGByte* text) {
  NonVisRow* row = FindNonVis(cls);
  // The text must be shorter than 16 bytes to leave room for its terminator; a rejected call keeps
  // the former text. An empty text is accepted and brings back the built-in display.
  if (!row || !text || HGStrLen(text) >= static_cast<int>(sizeof(row->user))) return 0;
  HGStrCopyN(row->user, text, sizeof(row->user));
  return 1;
}

int HGHccVisibleLength(const HGByte* text, HGCodeSet codeSet) {
  return text ? VisibleLength(text, 0, codeSet) : 0;
}

HGByte* HGHccVisibleCopy(const HGByte* text, int mode, HGCodeSet codeSet) {
  if (!text) return nullptr;
  // Sized for the mode in use: in mode 1 only line ends are replaced, and a character that keeps its own
  // bytes can be longer than a display text.
  const int size = VisibleLength(text, mode, codeSet) + 1;
  HGByte* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(size));
  if (!out) return nullptr;
  int n = 0, cls = 0, at = 0;
  for (const HGByte* p = text; *p; p += n) {
    Next(p, &n, &cls, codeSet);
    if (n == 0) break;
    if (const HGByte* display = Replacement(cls, mode)) {
      const int d = HGStrLen(display);
      HGMemCopy(out + at, display, static_cast<std::size_t>(d));
      at += d;
    } else {
      HGMemCopy(out + at, p, static_cast<std::size_t>(n));
      at += n;
    }
  }
  // The loop writes no terminator, so the last byte of the block has to come zeroed from the
  // allocator.
  return out;
}
