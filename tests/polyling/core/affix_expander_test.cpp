// The expansion of stem lists with affix flags into word lists: small affix files in the shapes that the
// spelling dictionaries take (single letters, two-letter and numbered flags, aliases, another encoding).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "affix_expander.h"
#include "temp_file.h"

namespace {

using pltest::TempFile;

std::vector<std::uint8_t> Text(const std::string& s) {
  return {s.begin(), s.end()};
}

// The words written for `dic` and `aff`, in order.
std::vector<std::string> Expand(const std::string& dic, const std::string& aff, polydict::ExpandOptions options = {},
                                polydict::ExpandStats* stats = nullptr) {
  TempFile d(Text(dic));
  TempFile a(Text(aff));
  TempFile out;
  polydict::ExpandStats local;
  std::string error;
  EXPECT_TRUE(polydict::ExpandAffixDictionary(d.path(), aff.empty() ? "" : a.path(), options, out.path(),
                                              stats ? stats : &local, &error))
      << error;
  std::ifstream in(out.path());
  std::vector<std::string> words;
  for (std::string w; std::getline(in, w);) words.push_back(w);
  return words;
}

using Words = std::vector<std::string>;

TEST(AffixExpander, SuffixesPrefixesAndTheirCrossProduct) {
  const std::string aff =
      "SET UTF-8\n"
      "SFX S Y 2\n"
      "SFX S y ies [^aeiou]y\n"
      "SFX S 0 s [aeiou]y\n"
      "PFX U Y 1\n"
      "PFX U 0 un .\n"
      "PFX R N 1\n"
      "PFX R 0 re .\n"
      "NEEDAFFIX X\n"
      "FORBIDDENWORD F\n";
  EXPECT_EQ(Expand("4\nparty/SU\ntoy/SR\nbus/X\nboy/F\n", aff),
            (Words{"parties", "party", "retoy", "toy", "toys", "unparties", "unparty"}));
}

// Romanian's affix file names a suffix class and a prefix class with the same flag: each keeps its own entries.
TEST(AffixExpander, OneFlagForASuffixClassAndAPrefixClass) {
  const std::string aff =
      "SET UTF-8\n"
      "SFX K Y 2\n"
      "SFX K 0 a .\n"
      "SFX K 0 am .\n"
      "PFX K Y 1\n"
      "PFX K 0 re .\n";
  EXPECT_EQ(Expand("1\ncant/K\n", aff), (Words{"cant", "canta", "cantam", "recant", "recanta", "recantam"}));
}

// French elided articles and Portuguese hyphenated pronouns are affixes that add an apostrophe or a hyphen;
// without joined forms they are left out (the elision and hyphen rules accept them from their parts), while a
// stem that holds an apostrophe stays.
TEST(AffixExpander, JoinedFormsAndTheOptionToLeaveThemOut) {
  const std::string aff =
      "SET UTF-8\n"
      "PFX L Y 2\n"
      "PFX L 0 l' [aeiou]\n"
      "PFX L a L'A a\n"
      "SFX S Y 2\n"
      "SFX S 0 s .\n"
      "SFX S 0 -lo .\n";
  EXPECT_EQ(Expand("2\namigo/LS\naujourd'hui\n", aff),
            (Words{"L'Amigo", "L'Amigo-lo", "L'Amigos", "amigo", "amigo-lo", "amigos", "aujourd'hui", "l'amigo",
                   "l'amigo-lo", "l'amigos"}));
  polydict::ExpandOptions parts;
  parts.joined = false;
  EXPECT_EQ(Expand("2\namigo/LS\naujourd'hui\n", aff, parts), (Words{"amigo", "amigos", "aujourd'hui"}));
}

TEST(AffixExpander, TwoSuffixesAndTheOptionToLeaveThemOut) {
  const std::string aff =
      "SFX A Y 1\n"
      "SFX A 0 er/B .\n"
      "SFX B Y 1\n"
      "SFX B 0 s .\n";
  EXPECT_EQ(Expand("1\nwalk/A\n", aff), (Words{"walk", "walker", "walkers"}));
  polydict::ExpandOptions one;
  one.twofold = false;
  EXPECT_EQ(Expand("1\nwalk/A\n", aff, one), (Words{"walk", "walker"}));
}

TEST(AffixExpander, LongAndNumberedFlagsAndAliases) {
  EXPECT_EQ(Expand("1\nkat/Aa\n", "FLAG long\nSFX Aa Y 1\nSFX Aa 0 ten .\n"), (Words{"kat", "katten"}));
  EXPECT_EQ(Expand("1\nkat/12,7\n", "FLAG num\nSFX 7 Y 1\nSFX 7 0 ter .\n"), (Words{"kat", "katter"}));
  // An alias names a set of flags by its number, in stems and in continuation classes alike.
  EXPECT_EQ(Expand("1\nhus/1\n", "AF 2\nAF AB\nAF B\nSFX A Y 1\nSFX A 0 et/2 .\nSFX B Y 1\nSFX B 0 s .\n"),
            (Words{"hus", "huset", "husets", "huss"}));
}

TEST(AffixExpander, ReadsTheNamedEncodingAndWritesUtf8) {
  EXPECT_EQ(Expand("1\nh\xe4st/A\n", "SET ISO8859-1\nSFX A Y 1\nSFX A 0 \xe4r .\n"),
            (Words{"h\xc3\xa4st", "h\xc3\xa4st\xc3\xa4r"}));
}

TEST(AffixExpander, CapKeepsStemsAndShortFormsFirst) {
  const std::string aff = "SFX A Y 2\nSFX A 0 a .\nSFX A 0 aaaa .\n";
  polydict::ExpandOptions capped;
  capped.maxwords = 5;
  polydict::ExpandStats stats;
  EXPECT_EQ(Expand("2\nbo/A\nku/A\n", aff, capped, &stats), (Words{"bo", "boa", "ku", "kua"}));
  EXPECT_EQ(stats.capped, 2u);
  EXPECT_EQ(stats.words, 4u);
  // The short ending of a long stem is kept before the long ending of a short one.
  capped.maxwords = 4;
  EXPECT_EQ(Expand("2\nbo/A\nkuuuuuu/A\n", aff, capped, &stats), (Words{"bo", "boa", "kuuuuuu", "kuuuuuua"}));
  EXPECT_EQ(stats.capped, 2u);
}

TEST(AffixExpander, PlainListCutToSize) {
  polydict::ExpandOptions options;
  options.maxlength = 5;
  polydict::ExpandStats stats;
  EXPECT_EQ(Expand("# a comment\nhus\nNew York\nsommarhus\n\nbil\n", "", options, &stats), (Words{"bil", "hus"}));
  EXPECT_EQ(stats.spaced, 1u);
  EXPECT_EQ(stats.tooLong, 1u);
}

}  // namespace
