/*
 * Fills a record from a reference word with typoinit, then has typocmp compare other spellings
 * with it and checks the verdict, the class of the difference and the minor count. typoinit must
 * come first, because typocmp reads that record; one record serves a whole table of candidates.
 * typoprimskip is tried directly, without a record.
 */
#include "services/correction/typo_compare.h"

#include <gtest/gtest.h>

#include <string>

#include "core/charset/languages.h"
#include "text_in.h"

namespace pl {
namespace {

using testing::In;
using testing::U;

struct TypoCase {
  std::u16string candidate;
  int within;
  u32 klass;
  u32 minor;
};

TEST(TypoCompare, ClassesAgainstHouse) {
  const std::string house = "house";
  typorec rec;
  typoinit(U(house), t_unacc(PL_LANG_FRENCH), 1, &rec);
  const TypoCase cases[] = {
      {u"hose", 1, kTypoMissing, 0},
      {u"huose", 1, kTypoSwap, 0},
      {u"houze", 1, kTypoReplaced, 0},
      {u"mouse", 1, kTypoReplacedFirst, 0},
      {u"hôuse", 1, kTypoEqual, 1},
      {u"houses", 1, kTypoExtra, 0},
      {u"hôusé", 1, kTypoEqual, 2},
      {u"hoose", 1, kTypoReplaced, 0},
      {u"hse", 0, 0, 0},
      {u"hxyse", 0, 0, 0},
      {u"ohuse", 1, kTypoSwap, 0},
      {u"housed", 1, kTypoExtra, 0},
      {u"hôse", 1, kTypoMissing, 1},
      {u"housees", 0, 0, 0},
  };
  for (const auto& c : cases) {
    const std::string candidate = In(PL_LANG_FRENCH, c.candidate);
    u32 klass = 99, minor = 99;
    EXPECT_EQ(typocmp(U(candidate), &rec, &klass, &minor), c.within) << candidate;
    // For a refused candidate such as "hse", two letters short where one is allowed, the zeros in
    // its row are not compared.
    if (c.within) {
      EXPECT_EQ(klass, c.klass) << candidate;
      EXPECT_EQ(minor, c.minor) << candidate;
    }
  }
}

TEST(TypoCompare, NoLengthDifferenceAllowed) {
  const std::string house = "house";
  typorec rec;
  typoinit(U(house), nullptr, 0, &rec);
  u32 klass = 0, minor = 0;
  EXPECT_EQ(typocmp(U(std::string("hose")), &rec, &klass, &minor), 0);
  EXPECT_EQ(typocmp(U(std::string("horse")), &rec, &klass, &minor), 1);
  EXPECT_EQ(klass, kTypoReplaced);
}

TEST(TypoCompare, SkipCountsEveryLeftOutLetter) {
  u32 minor = 0;
  // "ace" leaves out b and d, which meets the limit of 2; "ae" leaves out b, c and d and is
  // refused.
  EXPECT_EQ(typoprimskip(U(std::string("abcde")), U(std::string("ace")), nullptr, 2, &minor), 1);
  EXPECT_EQ(typoprimskip(U(std::string("abcde")), U(std::string("ae")), nullptr, 2, &minor), 0);
  EXPECT_EQ(typoprimskip(U(std::string("ab")), U(std::string("abc")), nullptr, 2, &minor), 0);
}

}  // namespace
}  // namespace pl
