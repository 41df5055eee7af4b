// Word verification over lexicons made by the writer: the path walk, full stops, and the apostrophe,
// hyphen and retry rules of each language, with the checks the text parser shares.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "built_lexicon.h"
#include "core/verify/run_together.h"
#include "core/verify/verification_rules.h"
#include "core/verify/word_verify.h"
#include "core/wordlists/memory_list.h"
#include "polyling.h"

namespace {

using fixture::Built;
using fixture::Words;

// Internal-set text of a UTF-8 word.
std::string Internal(const std::string& utf8, int language) {
  std::vector<uint16_t> utf16;
  EXPECT_TRUE(polydict::Utf8ToUtf16(utf8, &utf16));
  // Leaves three bytes for each UTF-16 unit and one to spare.
  std::vector<char> text(3 * utf16.size() + 1);
  fm_unicode(text.data(), utf16.data(), language, nullptr);
  return text.data();
}

// Western letters with their accented forms after each base letter, in the internal set.
const std::string kWesternLetters = Internal("aàâäábcçdeéèêëfghiîïìíjklmnñoôöòópqrstuùûüúvwxyz", 3);

struct Case {
  const char* word;  // UTF-8
  bool accepted;
};

// Converts each word to the internal set of the language before asking, but prints the UTF-8 form
// when a case fails.
void Expect(Built& b, int language, std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(b.Accepts(Internal(c.word, language)), c.accepted) << c.word;
}

TEST(Verification, French) {
  constexpr int fr = PL_LANG_FRENCH;
  Built b(Words({"école", "homme", "hache", "aime", "vend", "y", "arbre"}),
          PL_ISW_ACCENTS | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, fr, 0, 0, kWesternLetters,
          PL_USE_WORDS | PL_USE_ACCENT_TOLERANT);
  // Homme elides after l' and hache does not. Before il a verb ending in a vowel needs the linking
  // t, so aime-t-il passes and aime-il fails; vend ends in a consonant and is the reverse. An
  // elided prefix needs a word after it, so l' alone is refused.
  Expect(b, fr,
         {{"école", true},
          {"l'homme", true},
          {"aime-t-il", true},
          {"vend-il", true},
          {"j'y", true},
          {"qu'arbre", true},
          {"ecole", false},
          {"l'hache", false},
          {"aime-il", false},
          {"vend-t-il", false},
          {"l'", false},
          {"x'homme", false}});
  // The missing accent is forgiven on the capital, while ecole in small letters is refused above.
  // The result flag tells the caller that the match was not exact.
  EXPECT_TRUE(b.Accepts(Internal("Ecole", fr)));
  EXPECT_EQ(b.ctx().result & PL_ISWR_ACCENT, static_cast<uint32_t>(PL_ISWR_ACCENT));
  EXPECT_TRUE(b.Accepts(Internal("l'homme", fr)));
  EXPECT_EQ(b.ctx().marks[0], 2);  // an elided prefix starts the word
  EXPECT_EQ(b.ctx().marks[1], 3);  // split at the apostrophe
  EXPECT_EQ(b.ctx().marks[2], 1);  // the part found
}

TEST(Verification, Italian) {
  constexpr int it = PL_LANG_ITALIAN;
  // The letter after the tab is the word's tag in the lexicon source; the infinitives here carry
  // one.
  Built b(Words({"anno", "ho", "amica", "parlare\ta", "porre\ta", "dire\tv"}), PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, it, 0,
          0, kWesternLetters);
  // A pronoun joins the shortened infinitive: parlare loses its e for parlarlo, porre its re for
  // porlo. Parlarelo keeps the e and is refused. Two pronouns may follow each other, as in
  // parlarmelo.
  Expect(b, it,
         {{"dell'anno", true},
          {"l'ho", true},
          {"un'amica", true},
          {"c'ho", false},
          {"parlarlo", true},
          {"parlarelo", false},
          {"porlo", true},
          {"parlare", true},
          {"parlarla", true},
          {"parlarmelo", true}});
}

TEST(Verification, Spanish) {
  constexpr int es = PL_LANG_SPANISH;
  Built b(Words({"hablando\t0", "comer\t0"}), 0, es, 0, 0, kWesternLetters);
  // With the pronoun attached, the stress of hablando has to be written, so hablándolo passes and
  // hablandolo does not. Comerlo needs no accent. No option is set, so these forms do not depend
  // on the apostrophe or hyphen flags.
  Expect(b, es, {{"hablándolo", true}, {"hablandolo", false}, {"comerlo", true}, {"hablando", true}});
}

TEST(Verification, Catalan) {
  constexpr int ca = PL_LANG_CATALAN;
  Built b(Words({"portar", "aigua", "canta", "porta", "dona"}), PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, ca, 0, 0,
          kWesternLetters);
  // The ending of the verb decides the form of the pronoun. After the r of portar it is joined
  // with a hyphen, and portar'l fails; after a vowel it elides where it can, so porta'm passes and
  // porta-me fails. When another pronoun follows, the full form is right again, as in porta-me-la.
  Expect(b, ca,
         {{"portar-la", true},
          {"portar-me-la", true},
          {"porta-la", true},
          {"porta-les", true},
          {"dona-li", true},
          {"canta-ho", true},
          {"dona-us-la", true},
          {"porta-me-la", true},
          {"porta-te'l", true},
          {"porta-me", false},  // after a vowel the pronoun elides: porta'm
          {"porta-lo", false},
          {"porta-nos-la", false},  // porta'ns-la
          {"porta'm", true},
          {"canta'l", true},
          {"d'aigua", true},
          {"x'aigua", false},
          {"portar'l", false},
          {"portar-xx", false}});
}

TEST(Verification, GermanRetriesCapitalsWithSharpS) {
  constexpr int de = PL_LANG_GERMAN;
  Built strict(Words({"Straße", "Haus"}), 0, de, 0, 0, kWesternLetters);
  // The same words as in strict, with one option more, so a difference in the answers comes from
  // that option.
  Built retry(Words({"Straße", "Haus"}), PL_ISW_ACCENTS, de, 0, 0, kWesternLetters);
  EXPECT_FALSE(strict.Accepts("STRASSE"));
  EXPECT_TRUE(retry.Accepts("STRASSE"));
  EXPECT_EQ(retry.ctx().result & PL_ISWR_ACCENT, static_cast<uint32_t>(PL_ISWR_ACCENT));
  // The retry reads SS as ß but adds no endings: Straßen is not in the lexicon.
  EXPECT_FALSE(retry.Accepts("STRASSEN"));
  EXPECT_TRUE(retry.Accepts("HAUS"));
  uint32_t info = 0;
  // A number with a full stop is a German ordinal. Info 1 says that the stop belongs to the word,
  // and without it the bare 3 is refused.
  EXPECT_TRUE(retry.Accepts("3.", &info));
  EXPECT_EQ(info, 1u);
  EXPECT_FALSE(retry.Accepts("3"));
}

TEST(Verification, FullStopsMarksAndLengths) {
  Built b(Words({"dog", "e.g."}), PL_ISW_OTHER_CASE);
  uint32_t info = 5;
  EXPECT_TRUE(b.Accepts("dog.", &info));
  // Info 0 means that dog was found without its stop. For e.g., which is listed with its stop,
  // info is 1. The start value 5 shows that it is written.
  EXPECT_EQ(info, 0u);
  EXPECT_TRUE(b.Accepts("e.g.", &info));
  EXPECT_EQ(info, 1u);
  EXPECT_FALSE(b.Accepts("cat.", &info));
  EXPECT_EQ(b.ctx().marks[0], 129);
  EXPECT_EQ(b.ctx().result & PL_ISWR_COMPOUND_TRIED, 0u);
  Built longword(Words({std::string(63, 'a')}), 0);
  EXPECT_TRUE(longword.Accepts(std::string(63, 'a')));
  iswctx ctx = longword.ctx();
  // 63 bytes are the longest word that is looked up. A word of 64 is refused before anything is
  // written to info, so 77 must survive.
  info = 77;
  EXPECT_EQ(isword(std::string(64, 'a').c_str(), &ctx, &info), 0);
  EXPECT_EQ(info, 77u);
}

TEST(Verification, OrdinalsBeforeTheRulesAndNoCompoundSlot) {
  Built b(Words({"dog"}), PL_ISW_COMPOUNDS | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN);
  EXPECT_TRUE(b.Accepts("21st"));
  // 113 ends in 13 and takes th, just as 11 does not take st; the last digit alone does not
  // decide.
  EXPECT_TRUE(b.Accepts("113th"));
  EXPECT_FALSE(b.Accepts("11st"));
  EXPECT_FALSE(b.Accepts("cat"));
  EXPECT_EQ(b.ctx().result & PL_ISWR_COMPOUND_TRIED, 0u);  // English lexicons get no compound check
}

TEST(Verification, Utf16Words) {
  Built b(Words({"caf\xC3\xA9"}), 0, PL_LANG_FRENCH, 0, 0, kWesternLetters);
  iswctx ctx = b.ctx();
  const uint16_t cafe[] = {'c', 'a', 'f', 0xE9, 0};
  const uint16_t euro[] = {'c', 0x20AC, 0};
  uint32_t info = 0;
  EXPECT_EQ(pl::uniisword(cafe, &ctx, &info), 1);
  EXPECT_EQ(pl::uniisword(euro, &ctx, &info), 0);  // not held by the set: only UTF-16 checks could answer
}

TEST(Verification, EarlierDictionaryAnswersUnderOtherCase) {
  uint32_t err = 0;
  pagecache* cache = memalloc(0, 0);
  phonhandle* ph = phonalloc(fixture::Write("v.ph", fixture::EnglishAlphabet()).c_str(), 0, &err);
  polydict::LexiconOptions opts;
  opts.language = PL_LANG_ENGLISH;
  fixture::Bytes bytes;
  polydict::LexiconStats stats;
  std::string error;
  ASSERT_TRUE(polydict::BuildLexicon(Words({"Paris"}), ph, opts, &bytes, &stats, &error));
  lexhandle* lex = lexopen(fixture::Write("v.lex", bytes).c_str(), 0, cache, ph, &err);
  cshhandle* list = cshalloc(100, 0, PL_LANG_ENGLISH);
  ASSERT_EQ(cshisword("paris", list), 0);
  ASSERT_EQ(cshaddword("paris", list), 1);
  spath* path = spathalloc(2);
  // The order of adding is the order of asking. The lexicon has Paris and the list has paris, so
  // the options decide which of them answers.
  spathadd(pl::Head(lex), 0, PL_USE_WORDS, path);
  spathadd(pl::Head(list), 7, PL_USE_WORDS | PL_USE_MARKED, path);
  iswctx ctx{};
  uint32_t info = 0;
  iswinit(path, PL_ISW_OTHER_CASE, PL_LANG_ENGLISH, &ctx);
  EXPECT_EQ(isword("paris", &ctx, &info), 1);
  // With other case allowed, Paris in the first entry already answers for paris, and the exact
  // match in the list is not reached.
  EXPECT_EQ(ctx.entry, path->entries);
  EXPECT_EQ(ctx.result & PL_ISWR_OTHER_CASE, static_cast<uint32_t>(PL_ISWR_OTHER_CASE));
  EXPECT_EQ(ctx.kind, 1);
  // The context is set up again with other options before the second walk; now the first entry
  // refuses and the second answers.
  iswinit(path, 0, PL_LANG_ENGLISH, &ctx);
  EXPECT_EQ(isword("paris", &ctx, &info), 1);
  EXPECT_EQ(ctx.entry, path->entries + 1);
  // Comes from PL_USE_MARKED, which only the second entry was given.
  EXPECT_EQ(ctx.marked, 1);
  EXPECT_EQ(ctx.kind, 0);
  // Freed from the user to the used: the path points at both dictionaries, and the lexicon was
  // opened with the alphabet and the page cache.
  spathfree(path);
  cshfree(list);
  lexfree(lex);
  phonfree(ph);
  memfree(cache);
}

TEST(Verification, HyphenPartStartingAtTheLastBytesKeepsTheMarksInside) {
  // The last part starts at byte 62: its marks are cleared only inside the 64 of the context.
  Built b(Words({std::string(61, 'a'), "b"}), PL_ISW_HYPHEN);
  // The a's fill bytes 0 to 60, the hyphen is byte 61 and b is byte 62, which makes 63 bytes, the
  // longest word allowed.
  const std::string word = std::string(61, 'a') + "-b";
  EXPECT_TRUE(b.Accepts(word));
  EXPECT_EQ(b.ctx().marks[62], 1);
}

TEST(NumberForms, RomanNumerals) {
  // The empty string counts as a numeral. Capitals and small letters may not be mixed, so MmX
  // fails, and only regular subtractions pass: iv does, ic and VX do not.
  const Case cases[] = {{"mcmxciv", true}, {"XLII", true}, {"iv", true},  {"", true},     {"IIII", false},
                        {"VX", false},     {"MmX", false}, {"ic", false}, {"abc", false}, {"mmm", true}};
  for (const Case& c : cases) EXPECT_EQ(pl::is_roman(pl::Bytes(c.word), PL_LANG_ENGLISH), c.accepted) << c.word;
}

TEST(NumberForms, NumbersWithSuffixes) {
  struct LangCase {
    const char* word;
    int language;
    bool accepted;
  };
  // Both a number and a fitting suffix are needed, so 7 and st fail alone. The suffix must agree
  // with the number in each language: French has 1er but 5e, and language 7 takes 12:e but not
  // 1:e. In language 11 the letters stand in front, and at least one digit must follow the $.
  const LangCase cases[] = {
      {"21st", 1, true}, {"113th", 1, true},  {"13rd", 1, false}, {"1th", 1, false},    {"5KB", 1, true},
      {"7", 1, false},   {"st", 1, false},    {"11st", 1, false}, {"12nd", 1, false},   {"22nd", 1, true},
      {"1er", 3, true},  {"1e", 3, false},    {"5e", 3, true},    {"3DM", 2, true},     {"12:e", 7, true},
      {"1:e", 7, false}, {"CZ$12", 11, true}, {"CZ$", 11, false}, {"Cz$1a", 11, false}, {"3o.", 4, true},
  };
  for (const LangCase& c : cases) EXPECT_EQ(pl::alnum_mi(pl::Bytes(c.word), c.language), c.accepted) << c.word;
}

TEST(Elision, InfixAndFunctions) {
  uint32_t start = 0, end = 0;
  std::string word = "l'homme";
  EXPECT_EQ(pl::e_infix(pl::Bytes(word.data()), PL_LANG_FRENCH, &start, &end), 1);
  // The part is given as a range of bytes with its end excluded: homme is bytes 2 to 6.
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 7u);
  word = "dog's.";
  EXPECT_EQ(pl::e_infix(pl::Bytes(word.data()), PL_LANG_ENGLISH, &start, &end), 1);
  // Both the 's and the full stop after it are left out, so dog ends at 3.
  EXPECT_EQ(end, 3u);
  word = "house";
  EXPECT_EQ(pl::e_infix(pl::Bytes(word.data()), PL_LANG_GERMAN, &start, &end), 0);
  pl_elision_finder_fn pf, sf;
  pl_elision_check_fn pc, sc;
  EXPECT_EQ(pl::encfuncs(PL_LANG_CATALAN, &pf, &pc, &sf, &sc), 1);
  int32_t pos = 0;
  uint32_t kind = 0;
  EXPECT_EQ(sf("porta-me-la", &pos, &kind), 1);
  EXPECT_EQ(pos, 5);  // the longest clitic, -me-la
  EXPECT_EQ(kind, static_cast<uint32_t>('-'));
  // German has no such functions. The call returns 0 and clears the pointers that the Catalan call
  // had set, so a caller can test either.
  EXPECT_EQ(pl::encfuncs(PL_LANG_GERMAN, &pf, &pc, &sf, &sc), 0);
  EXPECT_EQ(pf, nullptr);
}

}  // namespace

namespace {

TEST(Verification, RussianRetriesWithoutYo) {
  std::string letters;
  // The run covers 31 letters; я and ё lie outside it and are added one by one.
  for (int c = 0xE0; c <= 0xFE; ++c) letters += static_cast<char>(c);
  letters += "\x88\xB8";  // я and ё
  Built strict(Words({"еж"}), 0, PL_LANG_RUSSIAN, 0, 0, letters);
  Built retry(Words({"еж"}), PL_ISW_ACCENTS, PL_LANG_RUSSIAN, 0, 0, letters);
  const std::string yo = Internal("ёж", PL_LANG_RUSSIAN);
  EXPECT_FALSE(strict.Accepts(yo));
  // The retry reads ё as е and so finds еж; the result flag marks it as an accent match.
  EXPECT_TRUE(retry.Accepts(yo));
  EXPECT_EQ(retry.ctx().result & PL_ISWR_ACCENT, static_cast<uint32_t>(PL_ISWR_ACCENT));
}

TEST(Verification, CapitalisationSecondChance) {
  Built b(Words({"Paris", "e.g."}), PL_ISW_CASE_SECOND_CHANCE);
  EXPECT_TRUE(b.Accepts("paris"));
  // The lexicon has Paris. The second chance accepts it in small letters but reports the wrong
  // capital through the result flag.
  EXPECT_EQ(b.ctx().result & PL_ISWR_CASE, static_cast<uint32_t>(PL_ISWR_CASE));
  EXPECT_FALSE(b.Accepts("lyon"));
  Built plain(Words({"Paris"}), 0);
  EXPECT_FALSE(plain.Accepts("paris"));
}

// In English the pronoun is taken as I, and as i only under other case.
TEST(RunTogether, EnglishPronoun) {
  Built plain(Words({"am", "here"}), 0);
  Built other(Words({"am", "here"}), PL_ISW_OTHER_CASE);
  const struct {
    Built* b;
    const char* word;
    int parts;
  } cases[] = {{&plain, "Iam", 2}, {&plain, "iam", 0}, {&other, "iam", 2}, {&plain, "hereI", 2}, {&plain, "herea", 2}};
  for (const auto& c : cases) {
    std::uint8_t out[64] = {};
    EXPECT_EQ(pl::uncatwor(pl::Bytes(c.word), c.b->mutable_ctx(), out), c.parts) << c.word;
  }
}

// Each language's words of one letter, in its own set: a dictionary word followed by such a letter
// splits into the two, followed by another letter it does not.
TEST(RunTogether, SingleLetterWordsOfEachLanguage) {
  struct Row {
    int language;
    const char* word;     // UTF-8, in the dictionary
    const char* letters;  // the language's words of one letter
    const char* refused;  // a letter that is none of them
  };
  const Row rows[] = {
      {PL_LANG_ENGLISH, "dom", "ai", "o"},
      {PL_LANG_ENGLISH2, "dom", "ai", "e"},
      {PL_LANG_DANISH, "dom", "ai", "å"},
      {PL_LANG_ENGLISH3, "dom", "ai", "y"},
      {PL_LANG_FRENCH, "dom", "ayà", "é"},
      {PL_LANG_FRENCH2, "dom", "ayà", "o"},
      {PL_LANG_SPANISH, "dom", "aeouy", "i"},
      {PL_LANG_ITALIAN, "detto", "aeioè", "à"},
      {PL_LANG_SWEDISH, "dom", "iàåö", "a"},
      {PL_LANG_NORWEGIAN, "dom", "iå", "ø"},
      {PL_LANG_NORWEGIAN2, "dom", "iå", "a"},
      {PL_LANG_DUTCH, "dom", "aeouà", "è"},
      {PL_LANG_PORTUGUESE, "dom", "aeoéà", "è"},
      {PL_LANG_PORTUGUESE2, "dom", "aeoéà", "u"},
      {PL_LANG_CATALAN, "dom", "aiou", "e"},
      {PL_LANG_RUSSIAN, "дом", "яабвжикосуэ", "п"},
      {PL_LANG_UKRAINIAN, "дом", "яієабвежзйкоу", "ї"},
      {PL_LANG_CZECH, "dom", "aeikosuvz", "á"},
      {PL_LANG_CZECH2, "dom", "aeikosuvz", "b"},
      {PL_LANG_POLISH, "dom", "aiouwz", "ą"},
      {PL_LANG_ROMANIAN, "dom", "ao", "ă"},
      {PL_LANG_GREEK, "dom", "a", "e"},
      {PL_LANG_TURKISH, "dom", "aeo", "ö"},
      {PL_LANG_HUNGARIAN, "dom", "aesáóő", "ö"},
      {PL_LANG_GERMAN, "dom", "", "a"},
      {PL_LANG_BULGARIAN, "дом", "", "и"},
  };
  for (const Row& r : rows) {
    // The alphabet needs the letters of the word and each letter under test, the refused one
    // included, so that a refusal cannot come from a letter the alphabet lacks.
    const std::string letters = Internal(std::string(r.word) + r.letters + r.refused, r.language);
    Built b(Words({r.word}), PL_ISW_OTHER_CASE, r.language, 0, 0, letters);
    std::vector<uint16_t> singles;
    ASSERT_TRUE(polydict::Utf8ToUtf16(std::string(r.letters) + r.refused, &singles));
    singles.pop_back();  // the terminator
    for (std::size_t i = 0; i < singles.size(); ++i) {
      // The refused letter was appended last, so every index but the last is expected to split.
      // Where letters is empty, as for German, the refused one is the sole case.
      const bool accepted = i + 1 < singles.size();
      const uint16_t one[2] = {singles[i], 0};
      std::vector<char> letter(4);
      fm_unicode(letter.data(), one, r.language, nullptr);
      // For dom and a this gives doma. The lexicon holds dom alone, so the a can be accepted only
      // as one of the language's words of one letter.
      const std::string word = Internal(r.word, r.language) + letter.data();
      std::uint8_t out[300] = {};
      EXPECT_EQ(pl::uncatwor(pl::Bytes(word.c_str()), b.mutable_ctx(), out), accepted ? 2 : 0)
          << r.language << " " << r.word << " + letter " << i;
      if (accepted) {
        // The parts are written to out with a space between them, "dom a" for doma.
        EXPECT_EQ(pl::Chars(out), Internal(r.word, r.language) + " " + letter.data()) << r.language;
      }
    }
  }
}

}  // namespace
