/*
 * Checks the folding of a word into a lexicon key plus flags, and the way back. Fold and Surface
 * wrap the two directions, so a key and flags expected from one can be fed to the other, as with
 * McDonald and Ph.D. The later tests apply the same flags to pairs joined by byte 8, to the
 * narrower classes 0 to 3 and to the check whether two flag values agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/verify/word_forms.h"
#include "polyling.h"

namespace pl {
namespace {

const u8* U(const char* s) {
  return reinterpret_cast<const u8*>(s);
}

struct Folded {
  u32 flags;
  std::string form;
};

Folded Fold(const char* word, i32 language) {
  u8 out[PL_LEXFORM_SIZE];
  const u32 flags = doflags(U(word), out, language);
  return {flags, reinterpret_cast<char*>(out)};
}

std::string Surface(const char* stored, u32 flags, u32 language) {
  // The surface form can outgrow the stored one: "ie" with flags 9 comes back as the four bytes
  // "i.e.".
  u8 out[2 * PL_LEXFORM_SIZE];
  undoflag(U(stored), flags, out, language);
  return reinterpret_cast<char*>(out);
}

TEST(WordForms, Folding) {
  struct Case {
    const char* word;
    i32 language;
    u32 flags;
    // Null leaves the form unchecked, so only the flags count for that word.
    const char* form;
  };
  // Flags add up: 1 is lower case, 2 capitalised, 3 all capitals, 4 a final period, 8 a period
  // after each letter, 16 a spelling kept verbatim behind byte 8. "Ph.D." gives 16 + 4 = 20, and
  // its final period stands in neither half. The second German capital needs 16 because undoing
  // flags 2 would spell it "Aepfel".
  const Case cases[] = {
      {"Paris", PL_LANG_ENGLISH, 2, "paris"},
      {"PARIS", PL_LANG_ENGLISH, 3, "paris"},
      {"paris", PL_LANG_ENGLISH, 1, "paris"},
      {"McDonald", PL_LANG_ENGLISH, 16, "mcdonald\x08McDonald"},
      {"i.e.", PL_LANG_ENGLISH, 9, "ie"},
      {"etc.", PL_LANG_ENGLISH, 5, "etc"},
      {"U.S.A", PL_LANG_ENGLISH, 16, "u.s.a\x08U.S.A"},
      {"Ph.D.", PL_LANG_ENGLISH, 20, "ph.d\x08Ph.D"},
      {"McCaf\x82", PL_LANG_ENGLISH, 16, "mccaf\x82\x08McCaf\x82"},
      {"caf\x82", PL_LANG_ENGLISH, 16,
       "caf\x82\x08"
       "caf\x82"},  // é is outside the English alphabet
      {"IJssel", PL_LANG_DUTCH, 2, "ijssel"},
      {"iJssel", PL_LANG_DUTCH, 16, "ijssel\x08iJssel"},
      {"Aepfel", PL_LANG_GERMAN2, 2, "\x84pfel"},
      {"\x8Epfel", PL_LANG_GERMAN2, 16, "\x84pfel\x08\x8Epfel"},
      {"STRA\xE1"
       "E",
       PL_LANG_GERMAN, 3,
       "stra\xE1"
       "e"},  // ß is neither capital nor small
      {"\x05"
       "Haus",
       PL_LANG_GERMAN, 2,
       "\x05"
       "haus"},
      {"", PL_LANG_ENGLISH, 0, ""},
      {"a\x08"
       "b",
       PL_LANG_ENGLISH, 0, nullptr},
  };
  for (const Case& c : cases) {
    const Folded f = Fold(c.word, c.language);
    EXPECT_EQ(f.flags, c.flags) << c.word;
    if (c.form) {
      EXPECT_EQ(f.form, c.form) << c.word;
    }
  }
  // 63 bytes is the longest word accepted; one more gives flags 0.
  EXPECT_EQ(Fold(std::string(64, 'a').c_str(), PL_LANG_ENGLISH).flags, 0u);
  EXPECT_EQ(Fold(std::string(63, 'a').c_str(), PL_LANG_ENGLISH).flags, 1u);
}

TEST(WordForms, WorstCaseFitsItsBuffer) {
  // 31 ligatures in mixed case fold to twice their length and come back after the separator.
  std::string word;
  // 31 two-byte ligatures and the final A make 63 bytes, the longest input. The result is 63 + 1 +
  // 63 = 127 bytes, so the buffer needs 128 with the terminator.
  for (int i = 0; i < 31; ++i) word += i % 2 ? "iJ" : "ij";
  word += "A";
  const Folded f = Fold(word.c_str(), PL_LANG_DUTCH);
  EXPECT_EQ(f.flags, 16u);
  EXPECT_EQ(f.form.size(), 63u + 1 + word.size());
}

TEST(WordForms, SurfaceForms) {
  EXPECT_EQ(Surface("ijssel", 2, PL_LANG_DUTCH), "IJssel");
  EXPECT_EQ(Surface("ijs", 2, u32{PL_LANG_DUTCH} | kUndoLigatureUpper), "\xC9s");
  EXPECT_EQ(Surface("stra\xE1"
                    "e",
                    3, PL_LANG_GERMAN),
            "STRASSE");
  EXPECT_EQ(Surface("stra\xE1"
                    "e",
                    3, PL_LANG_GERMAN2),
            "STRA\xE1"
            "E");
  EXPECT_EQ(Surface("\x84pfel", 2, PL_LANG_GERMAN2), "Aepfel");
  EXPECT_EQ(Surface("ie", 9, PL_LANG_ENGLISH), "i.e.");
  EXPECT_EQ(Surface("etc", 5, PL_LANG_ENGLISH), "etc.");
  EXPECT_EQ(Surface("mcdonald\x08McDonald", 16, PL_LANG_ENGLISH), "McDonald");
  EXPECT_EQ(Surface("ph.d\x08Ph.D", 20, PL_LANG_ENGLISH), "Ph.D.");
}

TEST(WordForms, Pairs) {
  u8 out[PL_LEXFORM_SIZE];
  // A pair whose second form is special keeps that form unfolded behind the bytes 6 and 8.
  EXPECT_EQ(pair_dof(U("Rome\x08McRome"), out, PL_LANG_ENGLISH), 16u);
  EXPECT_STREQ(reinterpret_cast<char*>(out), "rome\x06\x08McRome");
  // Byte 6 tells this pair from a single special word: without it, flag 16 returns just the part
  // after byte 8, as for McDonald. The first half comes back in lower case.
  EXPECT_EQ(Surface("rome\x06\x08McRome", 16, PL_LANG_ENGLISH), "rome\x08McRome");
  EXPECT_EQ(pair_dof(U("Rome\x08Roma"), out, PL_LANG_ENGLISH), 2u);
  EXPECT_STREQ(reinterpret_cast<char*>(out), "rome\x08roma");
  EXPECT_EQ(pair_dof(U("\x08roma"), out, PL_LANG_ENGLISH), 0u);
  u32 type = 0;
  EXPECT_EQ(wt_dofla(U("Rome\x08Roma"), out, PL_LANG_ENGLISH, &type), 2u);
  EXPECT_EQ(type, kWordPair);
  EXPECT_EQ(wt_dofla(U("hy\x05phen"), out, PL_LANG_ENGLISH, &type), 1u);
  EXPECT_EQ(type, kWordMarked);
  EXPECT_EQ(wordtype(U("plain")), kWordPlain);
}

TEST(WordForms, CompactClassesAndCompatibility) {
  u8 out[64];
  struct Case {
    const char* word;
    u32 klass;
  };
  // A lone capital counts as all capitals, not as capitalised. Apostrophe and hyphen are ignored
  // beside letters, but a hyphen alone or a digit gives 0.
  const Case cases[] = {{"house", 1}, {"House", 2}, {"HOUSE", 3},  {"A", 3},   {"a", 1},
                        {"HoUse", 0}, {"dog's", 1}, {"e-mail", 1}, {"2nd", 0}, {"-", 0}};
  for (const Case& c : cases) EXPECT_EQ(do3flags(U(c.word), out, PL_LANG_ENGLISH), c.klass) << c.word;
  do3flags(U("HOUSE"), out, PL_LANG_ENGLISH);
  EXPECT_STREQ(reinterpret_cast<char*>(out), "house");
  // Argument order matters: 2 accepts 1, but 1 refuses 2. Period bits do not hinder a match (11 is
  // 8 + 3), yet 4 alone carries no case class and fails even against itself.
  EXPECT_EQ(compatfl(3, 11), 1);
  EXPECT_EQ(compatfl(1, 2), 0);
  EXPECT_EQ(compatfl(2, 1), 1);
  EXPECT_EQ(compatfl(2, 0x101), 1);  // only the low five bits are the class
  EXPECT_EQ(compatfl(20, 16), 1);
  EXPECT_EQ(compatfl(0, 0), 0);
  EXPECT_EQ(compatfl(4, 4), 0);
}

}  // namespace
}  // namespace pl
