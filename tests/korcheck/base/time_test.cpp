/*
 * Checks the time record and the 16-bit string helpers. One record is filled by hand and printed
 * in one style after another; another comes from the clock and is compared with and subtracted
 * from a changed copy. Texts and records that the time functions allocate are freed by the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/time.h"
#include "base/support/wide_strings.h"
#include "text_codec.h"

using kctest::Str;

namespace {

std::string Format(const HGTime* t, int style) {
  HGByte* text = HGTimeFormat(t, style);
  std::string out = Str(text);
  HGMemFree(text);
  return out;
}

TEST(Time, Formats) {
  HGTime* t = HGTimeNew();
  ASSERT_NE(t, nullptr);
  HGByte* text = HGTimeFormatDefault(t);
  EXPECT_EQ(Str(text), "1900: 0: 0 -  0: 0: 0");
  HGMemFree(text);

  *t = HGTime{20, 6, 3, 9, 12, 5, 7, 0, 0, 0, 0};
  struct Case {
    int hour, style;
    std::string text;
  };
  // Century 20 and year 6 print as 2006. The twelve-hour styles turn 13 into 1 but leave hours 0
  // and 12 alone.
  const Case cases[] = {
      {12, 1, "2006: 3: 9"},
      {12, 2, "12: 5: 7"},
      {12, 3, "a.m. 12: 5: 7"},
      {13, 3, "p.m.  1: 5: 7"},
      {0, 3, "a.m.  0: 5: 7"},
      {12, 5, Str("2006년  3월  9일"_ks)},
      {14, 7, Str("오후  2시  5분  7초"_ks)},
      {14, 9, Str("2006년  3월  9일 - 오후  2시  5분  7초"_ks)},
      {14, 4, "2006: 3: 9 - 14: 5: 7"},
  };
  for (const Case& c : cases) {
    t->hour = static_cast<signed char>(c.hour);
    EXPECT_EQ(Format(t, c.style), c.text) << c.style << " " << c.hour;
  }
  t->century = 0;
  EXPECT_EQ(Format(t, 1), "   6: 3: 9");
  EXPECT_EQ(HGTimeFree(&t), 1);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(HGTimeFree(&t), 1);
}

TEST(Time, NowStylesAndComparison) {
  HGTime now{}, later{};
  ASSERT_EQ(HGTimeNow(&now), 1);
  EXPECT_GE(now.century, 20);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  // Style 10 is stored as 0, although the call returns 1.
  EXPECT_EQ(HGTimeSetStyle(&now, 10), 1);
  EXPECT_EQ(HGTimeStyle(&now), 0);
  HGTimeSetStyle(&now, 8);
  EXPECT_EQ(HGTimeStyle(&now), 8);

  later = now;
  later.weekday = static_cast<signed char>(later.weekday + 1);
  later.style = 3;
  EXPECT_EQ(HGTimeCompare(&later, &now), 0);
  // Weekday and style do not count in a comparison, the minute does, and the result is the
  // difference itself, 2, rather than a sign.
  later.minute = static_cast<signed char>(now.minute + 2);
  EXPECT_EQ(HGTimeCompare(&later, &now), 2);
  EXPECT_EQ(HGTimeCompare(nullptr, &now), -1);
  HGTime* diff = HGTimeDiff(&later, &now);
  ASSERT_NE(diff, nullptr);
  EXPECT_EQ(diff->minute, 2);
  EXPECT_EQ(diff->century, 0);
  EXPECT_EQ(diff->style, 0);
  HGTimeFree(&diff);
}

TEST(WideStrings, LengthCopyCompare) {
  EXPECT_EQ(HGWcsLen(u""), 0);
  EXPECT_EQ(HGWcsLen(u"가나"), 2);
  char16_t buf[8];
  EXPECT_EQ(HGWcsCopy(buf, u"한글"), buf);
  EXPECT_EQ(HGWcsCompare(buf, u"한글"), 0);
  // Units compare as unsigned: as a signed 16-bit value 0xFFFF would be -1 and sort before 가.
  EXPECT_LT(HGWcsCompare(u"가", u"\uFFFF"), 0);
  EXPECT_EQ(HGWcsCompare(nullptr, u"a"), 0);
}

}  // namespace
