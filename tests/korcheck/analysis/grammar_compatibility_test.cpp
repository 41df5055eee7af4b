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

}  // namespace
}  // namespace grammar_test
