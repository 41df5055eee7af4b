// The final-sound agreement of a word whose own final sound is not coded: decided by how its text ends.
#include "grammar_fixture.h"

#include "analysis/grammar/compatibility.h"

namespace grammar_test {
namespace {

TEST(GrammarCompatibility, UncodedFinalSoundGoesByTheLastCharacter) {
  RecordSet set;
  // Nouns of final-sound class 0 (as a made-up or user word may be), and three particles.
  HGMorphRec* reul = set.Add({"를"_jaso, 0x4C, 0x00, 0x00, 0x00});
  HGMorphRec* eul = set.Add({"을"_jaso, 0x2C, 0x00, 0x00, 0x00});
  HGMorphRec* eseo = set.Add({"에서"_jaso, 0x6C, 0x00, 0x00, 0x00});
  struct Row {
    Cut noun;
    bool agreesWithReul, agreesWithEul, agreesWithEseo;
  };
  const Row rows[] = {
      // Ending in Hangul: no final sound is known, so only a particle that takes anything fits.
      {"책"_cut, false, false, true},
      {"학교"_cut, false, false, true},
      // Ending in a Latin letter, a digit or a Hanja: anything fits.
      {"책A"_cut, true, true, true},
      {"PC"_cut, true, true, true},
      {"2026"_cut, true, true, true},
      {"漢"_cut, true, true, true},
      {"學校"_cut, true, true, true},
  };
  for (const Row& row : rows) {
    HGMorphRec* noun = set.Add({row.noun.jaso, 0x01, 0x00, 0x00, 0x00});
    EXPECT_EQ(HGXFunFinalAgree(noun, reul), row.agreesWithReul ? 1 : 0) << row.noun.text;
    EXPECT_EQ(HGXFunFinalAgree(noun, eul), row.agreesWithEul ? 1 : 0) << row.noun.text;
    EXPECT_EQ(HGXFunFinalAgree(noun, eseo), row.agreesWithEseo ? 1 : 0) << row.noun.text;
  }
}

TEST(GrammarCompatibility, AFunctionalLeftWithoutItsOwnSoundTakesOnlyAnything) {
  RecordSet set;
  HGMorphRec* plain = set.Add({"들"_jaso, 0x70, 0x40, 0x00, 0x00});  // nominal affix, own sound not coded
  HGMorphRec* coded = set.Add({"님"_jaso, 0x70, 0x20, 0x00, 0x08});  // own sound: consonant
  HGMorphRec* eul = set.Add({"을"_jaso, 0x2C, 0x00, 0x00, 0x00});
  HGMorphRec* eseo = set.Add({"에서"_jaso, 0x6C, 0x00, 0x00, 0x00});
  EXPECT_EQ(HGXFunFinalAgree(plain, eul), 0);
  EXPECT_EQ(HGXFunFinalAgree(plain, eseo), 1);
  EXPECT_EQ(HGXFunFinalAgree(coded, eul), 1);
}

// An auxiliary after a predicate-forming affix: the affix conjugates regularly, so its own last sound meets the
// auxiliary's demand (자연스러울듯하다, 학생인척하다, 사랑받을만하다, not 학생을듯하다).
TEST(GrammarCompatibility, AnAuxiliaryAfterAnAffixGoesByTheAffixsOwnSound) {
  RecordSet set;
  HGMorphRec* seureou = set.Add({"스러우"_jaso, 0xD1, 0x30, 0x00, 0x10});  // variant of 스럽다, vowel
  HGMorphRec* copula = set.Add({"이"_jaso, 0x51, 0x40, 0x00, 0x10});       // 이다, vowel
  HGMorphRec* bat = set.Add({"받"_jaso, 0x31, 0xD0, 0x00, 0x08});          // 받다, consonant
  HGMorphRec* vowelForm = set.Add({"\u11AF듯하"_jaso, 0x4A, 0x16, 0x00, 0x40, 0x01});
  HGMorphRec* consonantForm = set.Add({"을듯하"_jaso, 0x2A, 0x16, 0x00, 0x20, 0x03});
  struct Row {
    HGMorphRec* left;
    HGMorphRec* aux;
    int expected;
  };
  const Row rows[] = {
      {seureou, vowelForm, 1},    {seureou, consonantForm, 0}, {copula, vowelForm, 1},
      {copula, consonantForm, 0}, {bat, consonantForm, 1},     {bat, vowelForm, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(HGXFunEndingFormEx(row.left, row.aux), row.expected)
        << HGAsChars(HGMrecString(row.left)) << " + " << HGAsChars(HGMrecString(row.aux));
  }
}

}  // namespace
}  // namespace grammar_test
