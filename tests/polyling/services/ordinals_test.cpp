/*
 * Compares ordinalcheck, ordinalcorrect and ordinalmake with expected results for a range of
 * languages. Words outside ASCII are written as UTF-16 and pass through In, because the functions
 * take and return bytes in the language's internal character set. Corrected and made forms come
 * back in one flat buffer, a form every kOrdinalFormSize bytes, which Correct unpacks into a list
 * that compares as one value.
 */
#include "services/ordinals/ordinals.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "text_in.h"

namespace pl {
namespace {

using testing::In;
using testing::U;

struct CheckCase {
  int language;
  std::u16string token;
  bool valid;
};

TEST(Ordinals, CheckByLanguage) {
  // The digits decide the suffix: 113 ends in 3 but takes th, while 102 takes nd. Letter case must
  // be uniform, so 1ER passes and 1Er does not. Turkish endings follow the vowels of the spoken
  // number, hence 5'inci but 3'üncü.
  const CheckCase cases[] = {
      {PL_LANG_ENGLISH, u"21st", true},     {PL_LANG_ENGLISH, u"12th", true},     {PL_LANG_ENGLISH, u"11st", false},
      {PL_LANG_ENGLISH, u"22th", false},    {PL_LANG_ENGLISH, u"21", false},      {PL_LANG_ENGLISH, u"113th", true},
      {PL_LANG_ENGLISH, u"102nd", true},    {PL_LANG_GERMAN, u"3.", true},        {PL_LANG_GERMAN, u"3", false},
      {PL_LANG_SWEDISH, u"3", true},        {PL_LANG_SWEDISH, u"3:e", false},     {PL_LANG_FRENCH, u"1ER", true},
      {PL_LANG_FRENCH, u"1Er", false},      {PL_LANG_FRENCH, u"1re", false},      {PL_LANG_FRENCH, u"1ère", true},
      {PL_LANG_FRENCH, u"2nde", true},      {PL_LANG_FRENCH, u"5ème", true},      {PL_LANG_FRENCH, u"5er", false},
      {PL_LANG_SPANISH, u"2o", true},       {PL_LANG_GREEK, u"2ος", true},        {PL_LANG_BULGARIAN, u"1-ви", true},
      {PL_LANG_BULGARIAN, u"11-ви", false}, {PL_LANG_BULGARIAN, u"11-ти", true},  {PL_LANG_BULGARIAN, u"0-ти", false},
      {PL_LANG_POLISH, u"1000-czny", true}, {PL_LANG_POLISH, u"5-ty", true},      {PL_LANG_TURKISH, u"5'inci", true},
      {PL_LANG_TURKISH, u"3'üncü", true},   {PL_LANG_TURKISH, u"40'ıncı", true},  {PL_LANG_TURKISH, u"100'üncü", true},
      {PL_LANG_HUNGARIAN, u"12-án", true},  {PL_LANG_HUNGARIAN, u"32-án", false}, {PL_LANG_ESTONIAN, u"3.", true},
      {PL_LANG_ESTONIAN, u"1-se", true},    {PL_LANG_ESTONIAN, u"3-ndat", true},  {PL_LANG_ESTONIAN, u"3le", false},
      {PL_LANG_ESTONIAN, u"3-le", true},    {PL_LANG_ENGLISH, u"st", false},
  };
  for (const auto& c : cases) {
    const std::string token = In(c.language, c.token);
    EXPECT_EQ(ordinalcheck(c.language, U(token)), c.valid ? 1 : 0) << token << " in language " << c.language;
  }
  // Ordinals are judged by their digits, not by a number that could overflow.
  EXPECT_EQ(ordinalcheck(PL_LANG_ENGLISH, U(std::string(60, '9') + "1st")), 1);
  // German and Estonian accept the same "3." above, so the 0 here comes from the language number.
  EXPECT_EQ(ordinalcheck(40, U(std::string("3."))), 0);
}

using Forms = std::vector<std::pair<std::string, u32>>;

// An empty suffix is passed on as a null pointer. The buffers have four places, so n must not
// exceed 4. A negative count becomes the single entry "refused", which keeps a refusal distinct
// from an empty list of forms.
Forms Correct(int language, const std::u16string& digits, const std::u16string& suffix, int n = 4) {
  u8 out[4 * kOrdinalFormSize];
  u32 codes[4];
  const std::string d = In(language, digits);
  const std::string s = In(language, suffix);
  const int count = ordinalcorrect(language, nullptr, U(d), suffix.empty() ? nullptr : U(s), out, n, codes);
  Forms forms;
  for (int i = 0; i < count; ++i) forms.emplace_back(Chars(out + i * kOrdinalFormSize), codes[i]);
  if (count < 0) forms.emplace_back("refused", 0);
  return forms;
}

TEST(Ordinals, CorrectionsWithCodes) {
  // Code 2 keeps the digits and changes the suffix (22nd); code 3 keeps the suffix and changes the
  // digits (12th). Code 1 marks a form that was already right, and code 4 one typed without a
  // suffix. The lists compare in order, so the order of the proposals is fixed too.
  EXPECT_EQ(Correct(PL_LANG_ENGLISH, u"22", u"th"), (Forms{{"22nd", 2}, {"12th", 3}}));
  EXPECT_EQ(Correct(PL_LANG_ENGLISH, u"3", u"th"), (Forms{{"3rd", 2}, {"4th", 3}}));
  EXPECT_EQ(Correct(PL_LANG_ENGLISH, u"12", u"th"), (Forms{{"12th", 1}, {"14th", 3}}));
  EXPECT_EQ(Correct(PL_LANG_ENGLISH, u"11", u"st"), (Forms{{"11th", 2}, {"21st", 3}}));
  EXPECT_EQ(Correct(PL_LANG_ENGLISH, u"5", u""), (Forms{{"5th", 4}}));
  EXPECT_EQ(Correct(PL_LANG_ENGLISH, u"5", u"xy"), (Forms{{"5th", 5}}));
  EXPECT_EQ(Correct(PL_LANG_ENGLISH, u"2", u"ND"), (Forms{{"2ND", 1}}));
  EXPECT_EQ(Correct(PL_LANG_GERMAN, u"3", u""), (Forms{{"3.", 4}}));
  EXPECT_EQ(Correct(PL_LANG_FRENCH, u"1", u"ER"), (Forms{{"1ER", 1}}));
  EXPECT_EQ(Correct(PL_LANG_FRENCH, u"3", u"er"), (Forms{{"1er", 3}, {"3e", 2}}));
  // The ending -án is accepted for 12 but not for 32, so the digits move to 31 or the ending gives
  // way to a point.
  EXPECT_EQ(Correct(PL_LANG_HUNGARIAN, u"32", u"-án"), (Forms{{In(PL_LANG_HUNGARIAN, u"31-án"), 3}, {"32.", 5}}));
  EXPECT_EQ(Correct(PL_LANG_TURKISH, u"3", u"'inci"), (Forms{{"1'inci", 3}, {In(PL_LANG_TURKISH, u"3'üncü"), 2}}));
  // With n = 1 the list stops after the first form; the same input with the default n also yields
  // 2o.
  EXPECT_EQ(Correct(PL_LANG_SPANISH, u"2", u"a", 1), (Forms{{"2a", 1}}));
  EXPECT_EQ(Correct(PL_LANG_SPANISH, u"2", u"a"), (Forms{{"2a", 1}, {"2o", 2}}));
  // Capitals have no final sigma, so the first Greek suffix is not offered in capitals.
  EXPECT_EQ(Correct(PL_LANG_GREEK, u"2", u"Η"), (Forms{{In(PL_LANG_GREEK, u"2Η"), 1}, {In(PL_LANG_GREEK, u"2Ο"), 2}}));
  EXPECT_EQ(Correct(PL_LANG_BULGARIAN, u"5", u"-ви"),
            (Forms{{In(PL_LANG_BULGARIAN, u"1-ви"), 3}, {In(PL_LANG_BULGARIAN, u"5-ти"), 2}}));
}

TEST(Ordinals, BadInputIsRefused) {
  EXPECT_EQ(Correct(PL_LANG_ENGLISH, u"", u"th"), (Forms{{"refused", 0}}));
  EXPECT_EQ(Correct(PL_LANG_ENGLISH, u"2a", u"nd"), (Forms{{"refused", 0}}));
  EXPECT_EQ(Correct(PL_LANG_ENGLISH, u"2", u"n2"), (Forms{{"refused", 0}}));
  EXPECT_EQ(Correct(PL_LANG_SPANISH, u"2", u"A\u00f1"), (Forms{{"refused", 0}}));  // mixed case
  // Swedish takes bare digits, so a suffix is refused while the plain 3 below comes back unchanged
  // with code 1.
  EXPECT_EQ(Correct(PL_LANG_SWEDISH, u"3", u"e"), (Forms{{"refused", 0}}));
  EXPECT_EQ(Correct(PL_LANG_SWEDISH, u"3", u""), (Forms{{"3", 1}}));
  // 62 digits, th and the terminator need 65 bytes; German fits 62 digits below because its point
  // makes the total 64.
  EXPECT_EQ(Correct(PL_LANG_ENGLISH, std::u16string(62, u'1'), u"th"), (Forms{{"refused", 0}}));
  // The most digits each language takes: a form keeps room for its longest suffix and the terminator.
  for (const auto& [language, most] :
       {std::pair{PL_LANG_GERMAN, 62}, {PL_LANG_ESTONIAN, 54}, {PL_LANG_LITHUANIAN, 54}}) {
    EXPECT_NE(Correct(language, std::u16string(static_cast<std::size_t>(most), u'1'), u""), (Forms{{"refused", 0}}))
        << language;
    // One digit more must fail, which pins the limit from both sides.
    EXPECT_EQ(Correct(language, std::u16string(static_cast<std::size_t>(most) + 1, u'1'), u""), (Forms{{"refused", 0}}))
        << language;
  }
  u8 out[kOrdinalFormSize];
  // Called directly because Correct always passes null as the second argument, and turns any
  // negative count into "refused" where this expects exactly -1.
  EXPECT_EQ(ordinalcorrect(PL_LANG_ENGLISH, U(std::string("abc")), U(std::string("2")), nullptr, out, 1, nullptr), -1);
}

TEST(Ordinals, MakeWritesEveryForm) {
  // ordinalmake is given no capacity, so the caller must supply all kOrdinalMakeSlots slots.
  u8 out[kOrdinalMakeSlots * kOrdinalFormSize];
  EXPECT_EQ(ordinalmake(PL_LANG_ENGLISH, U(std::string("23")), out), 1);
  EXPECT_STREQ(Chars(out), "23rd");
  EXPECT_EQ(ordinalmake(PL_LANG_FRENCH, U(std::string("2")), out), 4);
  EXPECT_STREQ(Chars(out + kOrdinalFormSize), "2nde");
  // Bare digits are the Swedish ordinal, so there is no form to write and the count is 0, not an
  // error.
  EXPECT_EQ(ordinalmake(PL_LANG_SWEDISH, U(std::string("2")), out), 0);
}

}  // namespace
}  // namespace pl
