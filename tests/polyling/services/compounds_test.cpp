/*
 * Runs the compound engine against a small map of parts, so that only the rules of the language
 * and the listed words decide a result. A test fills a Parts with words and values; Accepts sets
 * up the rules with Parts::Check as the callback and the Parts itself as its handle, then lets
 * cpdword split the word. The marks that come back show, letter by letter, where a prefix, a part
 * or a linking letter was found. The category rule is also called directly, through the finalcheck
 * pointer that the set-up leaves in the rules.
 */
#include "services/compounds/compound_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "text_in.h"

namespace pl {
namespace {

using testing::In;
using testing::U;

// A dictionary of parts for the engine: lexicon form -> value.
struct Parts {
  int language;
  std::map<std::string, u32> words;

  // Called back by the engine with a candidate part; 0 means the part is unknown, so a word stored
  // with the value 0 would count as missing.
  static u32 Check(const u8* part, void* handle) {
    const auto* self = static_cast<const Parts*>(handle);
    const auto it = self->words.find(Chars(part));
    return it == self->words.end() ? 0 : it->second;
  }

  bool Accepts(const std::u16string& word, std::vector<u8>* marks = nullptr) const {
    cpdrules rules;
    // The const_cast only satisfies the handle's type: Check casts back to const and does not
    // write.
    EXPECT_EQ(cpdinitword(&rules, language, const_cast<Parts*>(this), Check), 1);
    const std::string w = In(language, word);
    // One entry more than the word has letters, which is why the marks expected for the 11 letters
    // of arbeitszeit are 12.
    std::vector<u8> m(w.size() + 1);
    u32 result = 0;
    const int accepted = cpdword(U(w), &rules, &result, m.data());
    if (marks) *marks = m;
    return accepted == 1;
  }
};

// The keys pass through the same In conversion as the word in Accepts; otherwise a part such as
// tür would not match its own letters.
Parts German(std::initializer_list<std::u16string> words, u32 value = PL_FORM_LOWER) {
  Parts parts{PL_LANG_GERMAN, {}};
  for (const auto& w : words) parts.words[In(PL_LANG_GERMAN, w)] = value;
  return parts;
}

TEST(Compounds, LanguagesWithRules) {
  for (int language : {2, 7, 8, 9, 10, 14, 15, 16, 18, 23, 28}) EXPECT_EQ(cpdhasrules(language), 1) << language;
  for (int language : {1, 3, 4, 5, 6, 11, 13, 17, 19, 22, 26, 39}) EXPECT_EQ(cpdhasrules(language), 0) << language;
  // French has no rules under its own number, but the negated number is accepted and gives a
  // minimum word of 3 and a minimum part of 1.
  cpdrules rules;
  EXPECT_EQ(cpdinit(&rules, PL_LANG_FRENCH), 0);
  EXPECT_EQ(cpdinit(&rules, -PL_LANG_FRENCH), 1);
  EXPECT_EQ(rules.minword, 3u);
  EXPECT_EQ(rules.minpart, 1u);
}

TEST(Compounds, GermanPartsLinkingAndJunctions) {
  const Parts parts = German({u"arbeit", u"haus", u"leser", u"tür", u"und", u"zeit", u"zeitung"});
  std::vector<u8> marks;
  EXPECT_TRUE(parts.Accepts(u"haustür"));
  ASSERT_TRUE(parts.Accepts(u"arbeitszeit", &marks));
  // arbeit starts at 0, the linking s at 6 carries mark 5, and zeit starts at 7; the last 0 is the
  // extra entry.
  EXPECT_EQ(marks, (std::vector<u8>{1, 0, 0, 0, 0, 0, 5, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(parts.Accepts(u"zeitungsleser"));
  EXPECT_FALSE(parts.Accepts(u"zeitungleser"));  // -ung wants a linking s
  EXPECT_FALSE(parts.Accepts(u"haushaus"));      // the same part twice
  EXPECT_FALSE(parts.Accepts(u"hausund"));       // a function word cannot end a compound
  EXPECT_FALSE(parts.Accepts(u"haustürxq"));
  EXPECT_FALSE(parts.Accepts(u"zeitu"));  // five letters are never a compound
}

// The s of sch belongs to the next part. In hausschule the split haus + schule holds, while haus +
// s + chule is refused even though chule is listed.
TEST(Compounds, GermanLinkingSBeforeSchIsNoLink) {
  EXPECT_TRUE(German({u"haus", u"schule"}).Accepts(u"hausschule"));
  EXPECT_FALSE(German({u"haus", u"chule"}).Accepts(u"hausschule"));
  EXPECT_TRUE(German({u"haus", u"tür"}).Accepts(u"haustür"));
  EXPECT_FALSE(German({u"haus", u"tür"}).Accepts(u"haussstür"));
}

TEST(Compounds, GermanListedPrefixes) {
  const Parts parts = German({u"fahrt", u"gabe"});
  std::vector<u8> marks;
  // Only prefixes the engine knows may stand without an entry in the map: aus passes, rück does
  // not.
  EXPECT_FALSE(parts.Accepts(u"rückfahrt"));
  ASSERT_TRUE(parts.Accepts(u"ausfahrt", &marks));
  EXPECT_EQ(marks[0], kMarkPrefix);
  EXPECT_EQ(marks[3], kMarkPart);
}

TEST(Compounds, NounLikeResultNeedsCapital) {
  const Parts parts = German({u"katzen", u"tür"}, 0xE2);
  EXPECT_TRUE(parts.Accepts(u"Katzentür"));
  EXPECT_FALSE(parts.Accepts(u"katzentür"));
}

// The category rule over the flags of the parts, in word order (0 where no part starts).
TEST(Compounds, GermanCategoryRule) {
  cpdrules rules;
  ASSERT_EQ(cpdinitword(&rules, PL_LANG_GERMAN, nullptr, Parts::Check), 1);
  ASSERT_NE(rules.finalcheck, nullptr);
  struct Case {
    std::vector<u8> flags;
    int accepted;
  };
  // Order matters: 0x20 before 0xE0 is accepted, 0xE0 before 0x20 is not. The rows with a single
  // flag are accepted wherever that part starts.
  const Case cases[] = {
      {{0, 0, 0, 0}, 1},       {{0x80, 0, 0, 0}, 1},    {{0, 0xA0, 0, 0}, 1},    {{0xC0, 0, 0, 0}, 1},
      {{0x20, 0, 0xC0, 0}, 0}, {{0x80, 0, 0x80, 0}, 0}, {{0x20, 0, 0x20, 0}, 0}, {{0x20, 0, 0x40, 0}, 1},
      {{0xE0, 0, 0x20, 0}, 0}, {{0x20, 0, 0xE0, 0}, 1}, {{0x40, 0x60, 0, 0}, 1},
  };
  const u8 word[] = "abcd";
  const u8 marks[4] = {};
  for (const auto& c : cases) {
    EXPECT_EQ(rules.finalcheck(word, 4, marks, c.flags.data()) > 0 ? 1 : 0, c.accepted)
        << int{c.flags[0]} << " " << int{c.flags[1]} << " " << int{c.flags[2]};
  }
}

TEST(Compounds, OtherLanguages) {
  Parts swedish{PL_LANG_SWEDISH, {{"boxa", 1}, {"box", 1}, {"ring", 1}, {"arbete", 1}, {"plats", 1}}};
  EXPECT_TRUE(swedish.Accepts(u"arbetesplats"));
  EXPECT_FALSE(swedish.Accepts(u"boxering"));  // no linking vowel after x

  // The hyphen counts as a letter position, so held starts at 5 in anti-held.
  Parts dutch{PL_LANG_DUTCH, {{"held", 1}}};
  std::vector<u8> marks;
  ASSERT_TRUE(dutch.Accepts(u"anti-held", &marks));
  EXPECT_EQ(marks[0], kMarkPrefix);
  EXPECT_EQ(marks[5], kMarkPart);

  Parts polish{PL_LANG_POLISH, {{"dobry", 1}, {"lepszy", 1}}};
  EXPECT_TRUE(polish.Accepts(u"niedobry"));
  EXPECT_TRUE(polish.Accepts(u"najlepszy"));
  // One nie is taken as a prefix; the remainder niedobry, starting at 3, is then no valid rest,
  // and the mark at 3 records that.
  EXPECT_FALSE(polish.Accepts(u"nieniedobry", &marks));
  EXPECT_EQ(marks[3], kMarkRestFailed);
  // A prefix with nothing after it is no word.
  EXPECT_FALSE(polish.Accepts(u"nie"));

  Parts hungarian{PL_LANG_HUNGARIAN, {{"haz", 1}, {"kert", 1}}};
  EXPECT_TRUE(hungarian.Accepts(u"kertekben"));  // a rest of listed suffixes only
  EXPECT_FALSE(hungarian.Accepts(u"kertxyz"));
}

}  // namespace
}  // namespace pl
