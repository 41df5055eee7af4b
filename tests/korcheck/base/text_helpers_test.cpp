// Collation keys, escapes and number text, the trace record and the id and name tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/support/id_names.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/trace.h"
#include "base/text/collation.h"
#include "base/text/text_format.h"
#include "base/token/token.h"
#include "base/token/tokenize.h"

namespace {

std::string Str(const HGByte* s) {
  return s != nullptr ? std::string(HGAsChars(s)) : std::string("(null)");
}

// One character as a number, a two-byte one with its first byte high: the bytes B0 A1 give 0xB0A1,
// while "a" gives 0x61 because its second byte is the terminator. Pass a single character, as two
// ASCII letters would be merged into one code.
HGCode CodeOf(const HGByte* ks) {
  return ks[1] != 0 ? static_cast<HGCode>(ks[0] << 8 | ks[1]) : ks[0];
}

// Runs `body` and returns what it printed on standard output.
template <class Body>
std::string Printed(Body body) {
  // Text still buffered from before would otherwise land in the capture; the flush after `body`
  // brings its last output in before the capture ends.
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  body();
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

}  // namespace

// Syllables take keys from 0 (가) to 2349 (힝), and different characters may share a key: half and
// full width 0 both give 2351, ㄱ and ㅎ 2350, 똠 and ! 3271.
TEST(Collation, KeysInDictionaryOrder) {
  struct Case {
    const HGByte* ch;
    int key;
  } cases[] = {
      {"가"_ks, 0},    {"힝"_ks, 2349}, {"ㄱ"_ks, 2350}, {"ㅎ"_ks, 2350}, {"0"_ks, 2351},
      {"０"_ks, 2351}, {"a"_ks, 2361},  {"ａ"_ks, 2361}, {"A"_ks, 2391},  {"Z"_ks, 2416},
      {"ア"_ks, 3102}, {"а"_ks, 3191},  {"А"_ks, 3231},  {"똠"_ks, 3271}, {"!"_ks, 3271},
  };
  for (const auto& c : cases) EXPECT_EQ(HGFiltCollationKey(CodeOf(c.ch)), c.key) << Str(c.ch);
  EXPECT_EQ(HGFiltCollationKey(0), 3500);
  EXPECT_EQ(HGFiltHanjaGroup(0xCAA1), 0);  // the first Hanja reads 가
  EXPECT_EQ(HGFiltHanjaGroup(0xB0A1), 471);
  // Hanja sort by reading, behind the other letters: 家 (가) before 金 (금) before 韓 (한).
  const int ka = HGFiltCollationKey(CodeOf("家"_ks));
  const int kum = HGFiltCollationKey(CodeOf("金"_ks));
  const int han = HGFiltCollationKey(CodeOf("韓"_ks));
  EXPECT_EQ(ka, 2501);
  EXPECT_LT(ka, kum);
  EXPECT_LT(kum, han);
}

TEST(TextFormat, EscapesAndNumbers) {
  struct Case {
    const char* text;
    const char* expected;
  } escapes[] = {{"a\\tb", "a\tb"}, {"a\\xb", "a\\xb"}, {"\\r\\n\\e", "\r\n\x1a"}, {"ab\\", "ab\\"}};
  // Unknown escapes such as \x and a lone backslash at the end stay as they are. The result is a
  // buffer that the caller frees.
  for (const auto& c : escapes) {
    HGByte* out = HGFiltUnescape(HGAsBytes(c.text));
    EXPECT_EQ(Str(out), c.expected) << c.text;
    HGMemFree(out);
  }
  // The trail byte of a double-byte character after a backslash is not an escape letter.
  HGByte* korean = HGFiltUnescape("\\가\\n"_ks);
  EXPECT_EQ(Str(korean), Str("\\가\n"_ks));
  HGMemFree(korean);
  EXPECT_EQ(HGFiltUnescape(HGAsBytes("")), nullptr);

  // Radix 2 needs the most room: 31 digits for INT32_MAX, and 33 bytes with a sign and the
  // terminator.
  HGByte buffer[40];
  struct Number {
    int32_t value;
    int radix;
    const char* text;
  } numbers[] = {{-255, 16, "-ff"},
                 {0, 2, "0"},
                 {35, 36, "z"},
                 {INT32_MAX, 2, "1111111111111111111111111111111"},
                 {-2147483647, 10, "-2147483647"}};
  for (const auto& n : numbers) EXPECT_EQ(Str(HGFiltIntToText(n.value, buffer, n.radix)), n.text);
  // Radices run from 2 to 36, where the digit 35 is z. INT32_MIN is refused too: its magnitude
  // 2147483648 does not fit in an int32_t, while -2147483647 still converts.
  EXPECT_EQ(HGFiltIntToText(5, buffer, 1), nullptr);
  EXPECT_EQ(HGFiltIntToText(5, buffer, 37), nullptr);
  EXPECT_EQ(HGFiltIntToText(INT32_MIN, buffer, 10), nullptr);
}

TEST(Trace, PrintsOnlyWhatItsModeAndFlagsAllow) {
  HGTocDoc* doc = HGTocDocFromString(HGAsBytes("ab\n"), 0);
  ASSERT_NE(doc, nullptr);
  HGSidTrace* trace = HGTocDocGetTrace(doc);
  HGSidTraceSetTextFlag(trace, 1);
  HGSidTraceSetNoteFlag(trace, 1);
  EXPECT_EQ(Printed([&] { HGTocDocSetLength(doc, 7); }), "");  // cleared: off

  HGSidTraceSetMode(trace, kTraceConsole);
  HGSidTraceSetNoteFlag(trace, 0);
  EXPECT_EQ(Printed([&] { HGTocDocSetLength(doc, 12); }), "12\n");
  HGTocPar* par = HGTocParFromText(HGAsBytes("cd\n"));
  EXPECT_EQ(Printed([&] { HGTocDocInsertPar(doc, par, -1); }), "15\n");  // the note of the paragraph stays silent
  HGSidTraceSetNoteFlag(trace, 1);
  // The text must not be used as a format: %s comes out unchanged.
  EXPECT_EQ(Printed([&] { HGSidTraceNote(trace, HGAsBytes("100%s done")); }), "100%s done\n");
  const std::string seventy(70, 'x');
  EXPECT_EQ(Printed([&] { HGSidTraceText(trace, HGAsBytes(seventy.c_str())); }), std::string(60, 'x') + "\n");
  // The cut never leaves half a syllable.
  std::string syllables = "x";
  for (int i = 0; i < 35; ++i) syllables += Str("가"_ks);
  // One x and 35 syllables make 71 bytes. Byte 60 would be the first half of the 30th syllable, so
  // the cut falls after 1 + 29 * 2 = 59.
  EXPECT_EQ(Printed([&] { HGSidTraceText(trace, HGAsBytes(syllables.c_str())); }), syllables.substr(0, 59) + "\n");
  HGTocDocFree(&doc);

  HGSidTrace* own = HGSidTraceNew();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(HGSidTraceGetMode(own), kTraceOff);
  HGSidTraceFree(&own);
  EXPECT_EQ(own, nullptr);
}

TEST(IdNames, LookupsStopAtTheSentinel) {
  // A table carries no length, so the row with the sentinel id ends it. Id lookups return the same
  // value when they find nothing, and name lookups return null.
  static const HGNtaRow kClasses[] = {{1, "명사"_ks}, {2, "의존명사"_ks}, {0xFFFF, nullptr}};
  EXPECT_EQ(HGNtaCount(kClasses, 0xFFFF), 2);
  EXPECT_EQ(Str(HGNtaNameAt(kClasses, 0xFFFF, 1)), Str("의존명사"_ks));
  EXPECT_EQ(HGNtaNameAt(kClasses, 0xFFFF, 2), nullptr);
  EXPECT_EQ(HGNtaNameAt(kClasses, 0xFFFF, -1), nullptr);
  // Index 5 lies behind the last row, so the lookup has to stop at the sentinel and not index the
  // array directly.
  EXPECT_EQ(HGNtaIdAt(kClasses, 0xFFFF, 5), 0xFFFF);
  EXPECT_EQ(HGNtaIdByName(kClasses, 0xFFFF, "의존명사"_ks), 2);
  EXPECT_EQ(HGNtaIdByName(kClasses, 0xFFFF, "동사"_ks), 0xFFFF);
  EXPECT_EQ(HGNtaNameById(kClasses, 0xFFFF, 3), nullptr);
  EXPECT_EQ(HGNtaNameById(kClasses, 0xFFFF, 0xFFFF), nullptr);

  static const HGNtaU8Row kEmpty[] = {{0xFF, nullptr}};
  EXPECT_EQ(HGNtaU8Count(kEmpty, 0xFF), 0);
  EXPECT_EQ(HGNtaU8IdByName(kEmpty, 0xFF, "명사"_ks), 0xFF);
  EXPECT_EQ(HGNtaU8NameById(kEmpty, 0xFF, 1), nullptr);
  static const HGNtaS8Row kSigned[] = {{-3, "a"_ks}, {-1, nullptr}};
  EXPECT_EQ(HGNtaS8IdAt(kSigned, -1, 0), -3);
  EXPECT_EQ(HGNtaS8IdAt(kSigned, -1, 1), -1);
}
