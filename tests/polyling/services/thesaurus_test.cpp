// The thesaurus through the real writer and reader: a small hand-made thesaurus that shows each rule,
// and the one the build makes from WordNet.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../core/temp_file.h"
#include "alphabet_writer.h"
#include "core/base/page_cache.h"
#include "core/lexicon/lexicon.h"
#include "core/lexicon/unflection_table.h"
#include "core/verify/run_together.h"
#include "core/verify/word_forms.h"
#include "polyling.h"
#include "services/thesaurus/thesaurus.h"
#include "thesaurus_writer.h"

namespace {

using polydict::ThesaurusMeaning;
using polydict::ThesaurusSource;
constexpr int kBroader = pl::kThesBroader;

const std::string kAlphabetSource = std::string(PL_DATA_DIR) + "/en/en.alphabet";

std::vector<std::string> List(char** list) {
  std::vector<std::string> out;
  for (; list && *list; ++list) out.emplace_back(*list);
  return out;
}

// A thesaurus file written and opened with a cache of `records` pages.
class Thesaurus {
 public:
  explicit Thesaurus(const ThesaurusSource& source, std::uint32_t records = 1, int language = PL_LANG_ENGLISH,
                     const std::string& alphabetsource = kAlphabetSource) {
    std::string error;
    EXPECT_TRUE(polydict::CompileAlphabet(alphabetsource, alphabetfile.path(), &error)) << error;
    std::vector<std::uint8_t> bytes;
    polydict::ThesaurusStats stats;
    EXPECT_TRUE(polydict::BuildThesaurus(source, alphabetfile.path(), language, &bytes, &stats, &error)) << error;
    file = std::make_unique<pltest::TempFile>(bytes);
    std::uint32_t err = 0;
    cache = memalloc(1, records);
    alphabet = phonalloc(alphabetfile.path(), 0, &err);
    handle = thesopen(file->path(), 0, cache, alphabet, &err);
    EXPECT_NE(handle, nullptr) << err;
  }
  ~Thesaurus() {
    thesfree(handle);
    phonfree(alphabet);
    memfree(cache);
  }

  pltest::TempFile alphabetfile;
  std::unique_ptr<pltest::TempFile> file;
  pagecache* cache = nullptr;
  phonhandle* alphabet = nullptr;
  theshandle* handle = nullptr;
};

ThesaurusSource Small() {
  ThesaurusSource s;
  ThesaurusMeaning run;
  run.klass = 10;
  run.words = {"run", "operate"};
  run.related[2] = {"move"};
  run.gloss = "move fast by using one's feet";
  ThesaurusMeaning city;
  city.klass = 5;
  city.words = {"city", "town"};
  city.related[0] = {"village"};
  city.gloss = "a large and densely populated urban area";
  ThesaurusMeaning quick;
  quick.klass = 0;
  quick.words = {"quick", "fast"};
  ThesaurusMeaning wordy;
  wordy.klass = 5;
  wordy.words = {"wordy"};
  for (int i = 0; i < 40; ++i) wordy.gloss += "lengthy ";
  s.meanings = {run, city, quick, wordy};
  // Pairs that a rule makes (cities) or whose words no list holds are not kept.
  s.irregular = {{"ran", "run", 3},     {"run", "run", 5},    {"went", "go", 3},
                 {"cities", "city", 7}, {"mice", "mouse", 7}, {"geese", "goose", 7}};
  for (const char* w :
       {"car", "carp", "pet", "aa", "aaa", "village", "move", "go", "ran", "went", "cities", "mice", "mouse"})
    s.words.push_back({w, "test", 0, 0});
  return s;
}

// Walks every entry of a thesaurus's lexicon, block by block, and checks that each spelling it stores
// (every category of the entry) has an address and that the address leads back to it. Returns the
// number of words checked.
std::size_t CheckEveryAddress(lexhandle* lex) {
  struct Stored {
    std::string text;
    std::vector<std::uint8_t> categories;
  };
  std::vector<Stored> entries;
  lex->curblock = -1;
  EXPECT_EQ(pl::lexnextblock(lex), 1);
  do {
    EXPECT_EQ(pl::lexstrip(lex), 1);
    std::uint8_t key[pl::kLexMaxKey + 1] = {};
    std::memcpy(key, lex->cursor.key, lex->cursor.letters);
    std::uint8_t text[2 * PL_LEXFORM_SIZE] = {};
    pl::unphfull(key, text, lex->alphabet);
    Stored e{pl::Chars(text), {}};
    for (const std::uint8_t* c = lex->categories; *c != 0; ++c) e.categories.push_back(*c);
    entries.push_back(e);
  } while (pl::lexnextentry(lex));
  std::size_t checked = 0;
  for (const Stored& e : entries) {
    // A word pair is addressed by its second part.
    const std::size_t separator = e.text.find(static_cast<char>(pl::kPairSeparator));
    const std::string part = separator == std::string::npos ? e.text : e.text.substr(separator + 1);
    for (const std::uint8_t category : e.categories) {
      std::uint8_t surface[2 * PL_LEXFORM_SIZE] = {};
      pl::undoflag(pl::Bytes(part.c_str()), category, surface, lex->head.language);
      std::uint8_t form[PL_LEXFORM_SIZE] = {};
      const std::uint32_t flags = pl::doflags(surface, form, lex->head.language);
      if (flags == 0) continue;
      const std::int32_t address = pl::thesaddr(form, flags, lex);
      EXPECT_GE(address, 0) << pl::Chars(surface);
      if (address < 0) continue;
      std::uint8_t back[2 * PL_LEXFORM_SIZE + 3] = {};
      EXPECT_NE(pl::thesaddrword(static_cast<std::uint32_t>(address), back, lex), 0u) << pl::Chars(surface);
      std::uint8_t again[PL_LEXFORM_SIZE] = {};
      pl::doflags(back, again, lex->head.language);
      EXPECT_STREQ(pl::Chars(again), pl::Chars(form)) << pl::Chars(surface) << " at " << address;
      ++checked;
    }
  }
  return checked;
}

// Sections of short front-coded words hold many entries for their bytes; each section but a block's
// last must hold no more than the ordinals that counting passes it by.
// Small() with two-letter stems in several forms, capitals and phrases: many full blocks of counted sections.
ThesaurusSource ManyWords() {
  ThesaurusSource s = Small();
  for (char a = 'a'; a <= 'z'; ++a) {
    for (char b = 'a'; b <= 'z'; ++b) {
      for (const char* end : {"a", "b", "c", "e", "s", "ed", "'s"})
        s.words.push_back({std::string{a, b} + end, "test", 0, 0});
      s.words.push_back({std::string{static_cast<char>(a - 32), b, 'a'}, "test", 0, 0});  // with its lower case
      s.words.push_back({std::string{a, b} + " " + std::string{b, a}, "test", 0, 0});     // a phrase
    }
  }
  // One entry of three classes: without category nibbles it takes one ordinal.
  for (const char* w : {"ie", "IE", "i.e."}) s.words.push_back({w, "test", 0, 0});
  return s;
}

TEST(Thesaurus, EveryWordOfTheLexiconLeadsBackFromItsAddress) {
  Thesaurus t(ManyWords());
  ASSERT_NE(t.handle, nullptr);
  EXPECT_GT(CheckEveryAddress(t.handle->lex), 26u * 26u * 8u);
}

// Every address of every block, numbers past a block's words included, gives the same word and category
// through the kept keys of a block as through the walk from its section's start.
TEST(Thesaurus, KeptKeysReachWhatTheSectionWalkReaches) {
  Thesaurus t(ManyWords(), 4096);
  ASSERT_NE(t.handle, nullptr);
  lexhandle* lex = t.handle->lex;
  const auto every = [&] {
    std::vector<std::string> found;
    for (int block = 0; block < lex->header.nblocks; ++block) {
      for (int ordinal = 0; ordinal < 512; ++ordinal) {
        std::uint8_t out[2 * PL_LEXFORM_SIZE] = {};
        const std::uint32_t category = pl::lx_isadd(lex, block, ordinal, out);
        found.push_back(category == 0 ? "" : std::to_string(category) + " " + pl::Chars(out));
      }
    }
    return found;
  };
  const std::vector<std::string> kept = every();
  // Every block's index is kept in its side page; marked unusable, the blocks are walked from their sections.
  int ready = 0;
  for (int block = 0; block < lex->header.nblocks; ++block) {
    std::uint8_t* page = pl::memside(lex->cache, lex->file, pl::kLexOrdinalPages + block, lex->readclass);
    ASSERT_NE(page, nullptr);
    ready += page[0] == pl::kLexSideReady;
    page[0] = pl::kLexSideUnusable;
  }
  EXPECT_EQ(ready, lex->header.nblocks);
  EXPECT_GT(lex->header.nblocks, 10);
  const std::vector<std::string> walked = every();
  EXPECT_EQ(kept, walked);
  EXPECT_GT(static_cast<std::size_t>(std::count(kept.begin(), kept.end(), std::string())), 0u);
}

TEST(Thesaurus, MeaningsListsAndCapitals) {
  Thesaurus t(Small());
  ASSERT_NE(t.handle, nullptr);
  ASSERT_EQ(thesquery("city", t.handle), 1);
  const char* name = nullptr;
  const char* text = nullptr;
  const char* extra = nullptr;
  thesmean(1, &name, &text, &extra, t.handle);
  EXPECT_STREQ(name, "noun");
  EXPECT_STREQ(text, "");
  EXPECT_STREQ(extra, "a large and densely populated urban area");
  // The query itself is left out of its lists.
  char** synonyms = theslist(1, 0, t.handle);
  EXPECT_EQ(List(synonyms), (std::vector<std::string>{"town"}));
  EXPECT_EQ(theslist(1, 0, t.handle), synonyms);
  EXPECT_EQ(List(theslist(1, 1, t.handle)), (std::vector<std::string>{"village"}));
  EXPECT_EQ(List(theslist(1, 3, t.handle)), (std::vector<std::string>{}));
  EXPECT_EQ(theslist(1, 5, t.handle), nullptr);
  EXPECT_EQ(theslist(0, 0, t.handle), nullptr);
  EXPECT_EQ(theslist(2, 0, t.handle), nullptr);

  ASSERT_EQ(thesquery("City", t.handle), 1);
  EXPECT_EQ(List(theslist(1, 0, t.handle)), (std::vector<std::string>{"Town"}));
  ASSERT_EQ(thesquery("CITY", t.handle), 1);
  EXPECT_EQ(List(theslist(1, 0, t.handle)), (std::vector<std::string>{"TOWN"}));

  ASSERT_EQ(thesquery("run", t.handle), 1);
  thesmean(1, &name, &text, &extra, t.handle);
  EXPECT_STREQ(name, "verb");
  EXPECT_EQ(List(theslist(1, 0, t.handle)), (std::vector<std::string>{"operate"}));
  EXPECT_EQ(List(theslist(1, kBroader, t.handle)), (std::vector<std::string>{"move"}));

  // Unknown words, words without meanings, phrases and overlong queries have none.
  EXPECT_EQ(thesquery("village", t.handle), 0);
  EXPECT_EQ(thesquery("nowhere", t.handle), 0);
  EXPECT_EQ(thesquery("city town", t.handle), 0);
  thesmean(1, &name, &text, &extra, t.handle);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(thesquery((std::string("city") + std::string(66, 'x')).c_str(), t.handle), 0);
}

// The sense lists name words in lower case; a word stored capitalised keeps their order.
TEST(Thesaurus, CapitalisedWordsKeepTheirSenseOrder) {
  ThesaurusSource s;
  ThesaurusMeaning texas;
  texas.words = {"Paris"};
  texas.gloss = "a town in northeastern Texas";
  ThesaurusMeaning capital;
  capital.words = {"Paris", "French capital"};
  capital.gloss = "the capital of France";
  s.meanings = {texas, capital};
  s.senses = {{"paris", {1, 0}}};
  Thesaurus t(s);
  ASSERT_EQ(thesquery("Paris", t.handle), 2);
  const char* name = nullptr;
  const char* text = nullptr;
  const char* extra = nullptr;
  thesmean(1, &name, &text, &extra, t.handle);
  EXPECT_STREQ(extra, "the capital of France");
  EXPECT_EQ(List(theslist(1, 0, t.handle)), (std::vector<std::string>{"French capital"}));
}

// A French word typed without its accents (in the Western set: é 0x82, è 0x8A) finds the meanings of the
// accented word, as the lexicon's own word check finds it.
TEST(Thesaurus, FrenchCapitalsWithoutAccentsFindTheAccentedWord) {
  ThesaurusSource s;
  s.meanings.resize(2);
  s.meanings[0].words = {"école", "collège"};
  s.meanings[1].words = {"élève", "écolier"};
  Thesaurus t(s, 1, PL_LANG_FRENCH, std::string(PL_DATA_DIR) + "/fr/fr.alphabet");
  ASSERT_NE(t.handle, nullptr);
  struct Case {
    const char* query;
    int meanings;
    std::vector<std::string> synonyms;
  };
  const Case cases[] = {
      {"\x82"
       "cole",
       1,
       {"coll\x8A"
        "ge"}},
      {"\x90"
       "cole",
       1,
       {"Coll\x8A"
        "ge"}},
      {"Ecole",
       1,
       {"Coll\x8A"
        "ge"}},
      {"ECOLE", 1, {"COLLEGE"}},
      {"ELEVE", 1, {"ECOLIER"}},
      {"ecole", 0, {}},  // a lower-case word keeps its accents
  };
  for (const auto& c : cases) {
    ASSERT_EQ(thesquery(c.query, t.handle), c.meanings) << c.query;
    EXPECT_EQ(List(theslist(1, 0, t.handle)), c.synonyms) << c.query;
  }
  // Corrections leave an elided article off: the meanings are those of the word.
  const std::vector<std::string> corrected = List(pl::thescorr("l'ecole", t.handle));
  ASSERT_FALSE(corrected.empty());
  EXPECT_EQ(corrected[0],
            "\x82"
            "cole");
  lexhandle* lex = t.handle->lex;
  EXPECT_EQ(pl::thesknown(pl::Bytes("ecole"), PL_FORM_CAPITALISED, lex), 1);
  EXPECT_EQ(pl::thesknown(pl::Bytes("ecole"), PL_FORM_LOWER, lex), 0);
  EXPECT_GE(pl::thesaddr(pl::Bytes("ecole"), PL_FORM_CAPITALISED, lex), 0);
  EXPECT_EQ(pl::thesaddr(pl::Bytes("ecole"), PL_FORM_CAPITALISED, lex), pl::thesaddr(pl::Bytes("\x82"
                                                                                               "cole"),
                                                                                     1, lex));
}

TEST(Thesaurus, LongGlossesAreCutAtAWordToFitTheRecord) {
  Thesaurus t(Small());
  ASSERT_EQ(thesquery("wordy", t.handle), 1);
  const char* name = nullptr;
  const char* text = nullptr;
  const char* extra = nullptr;
  thesmean(1, &name, &text, &extra, t.handle);
  ASSERT_NE(extra, nullptr);
  const std::string gloss = extra;
  EXPECT_LE(gloss.size(), pl::kThesRecordSize - 3);
  EXPECT_GT(gloss.size(), 150u);
  EXPECT_EQ(gloss.substr(gloss.size() - 7), "lengthy");
}

TEST(Thesaurus, MostMeaningsOfAQueryComeFromTheHeader) {
  for (const int max : {255, 3, 0}) {
    ThesaurusSource s = Small();
    s.maxmeanings = max;
    s.meanings.resize(4);
    for (int i = 0; i < 60; ++i) {
      ThesaurusMeaning m;
      m.klass = 5;
      m.words = {"car", i % 2 ? "carp" : "pet"};
      s.meanings.push_back(m);
    }
    Thesaurus t(s);
    EXPECT_EQ(thesquery("car", t.handle), max == 255 ? 60 : max == 3 ? 3 : 50) << max;
  }
}

// Lists whose meaning cannot be read are no lists: a failed build leaves no meaning held, so asking again
// does not return the lists of the meaning built before.
TEST(Thesaurus, AFailedListBuildHoldsNoMeaning) {
  ThesaurusSource s = Small();
  // Enough meanings with long glosses that the last lies pages after the first.
  for (int i = 0; i < 200; ++i) {
    ThesaurusMeaning m;
    m.klass = 5;
    m.words = {"car", i % 2 ? "carp" : "pet"};
    for (int k = 0; k < 20; ++k) m.gloss += std::to_string(i * 7919 + k * 104729) + " ";
    s.meanings.push_back(m);
  }
  Thesaurus t(s);
  ASSERT_EQ(thesquery("car", t.handle), 200);
  ASSERT_NE(theslist(1, 0, t.handle), nullptr);
  // The section's pages are gone from the file: only the lexicon before it can still be read.
  const std::size_t section =
      std::size_t{t.handle->lex->firstblock + static_cast<std::uint32_t>(t.handle->lex->header.nblocks)} * 1024;
  ASSERT_EQ(truncate(t.file->path(), static_cast<off_t>(section)), 0);
  ASSERT_EQ(pl::memflush(t.cache, t.handle->lex->file), 1);
  EXPECT_EQ(theslist(200, 0, t.handle), nullptr);
  EXPECT_EQ(theslist(200, 0, t.handle), nullptr);
}

TEST(Thesaurus, IrregularForms) {
  Thesaurus t(Small());
  const pl::unftable& table = t.handle->unflections;
  std::uint8_t out[256];
  struct Case {
    const char* word;
    int mode;
    int kind;
    const char* base;
  };
  const Case cases[] = {
      {"ran", 255, 4, "run"},  {"ran", 4, 4, "run"},   {"run", 3, 3, "ran"},    {"mice", 255, 8, "mouse"},
      {"cities", 255, -1, ""}, {"geese", 255, -1, ""}, {"went", 255, 4, "go"},  {"go", 3, 3, "went"},
      {"ran", 3, -1, ""},      {"city", 255, -1, ""},  {"walked", 255, -1, ""}, {"aardvark", 255, -1, ""},
      {"zzz", 255, -1, ""},
  };
  for (const Case& c : cases) {
    std::memset(out, 0xEE, sizeof out);
    EXPECT_EQ(pl::unfexc(pl::Bytes(c.word), out, c.mode, &table), c.kind) << c.word << " " << c.mode;
    if (c.kind > 0) {
      EXPECT_STREQ(pl::Chars(out), c.base) << c.word;
    }
    if (c.kind < 0) {
      EXPECT_EQ(out[0], 0xEE) << c.word;
    }
  }
}

// The hand-written verb list labels the verb forms of WordNet; a verb made with a prefix follows the verb
// it ends in, and the ending labels what the list does not hold.
TEST(Thesaurus, VerbListTellsPastFromParticiple) {
  polydict::VerbTable verbs;
  std::string error;
  ASSERT_TRUE(polydict::ReadVerbForms(std::string(PL_DATA_DIR) + "/en/en.verbs", &verbs, &error)) << error;
  struct Case {
    const char* form;
    const char* base;
    int label;
  };
  const Case cases[] = {
      {"ran", "run", 3},           {"sang", "sing", 3},
      {"sung", "sing", 5},         {"swum", "swim", 5},
      {"taught", "teach", 1},      {"got", "get", 1},
      {"gotten", "get", 5},        {"spun", "spin", 1},
      {"span", "spin", 3},         {"undertook", "undertake", 3},
      {"overcame", "overcome", 3}, {"misled", "mislead", 1},
      {"foresaw", "foresee", 3},   {"lying", "lie", 23},
      {"has", "have", 21},         {"frolicked", "frolic", 1},
      {"abye", "aby", 0},          {"tookx", "take", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(polydict::VerbFormLabel(c.form, c.base, verbs), c.label) << c.form;

  // Regular forms stay out of the table, but for a verb with an irregular participle the regular past
  // stays in, as the past.
  const std::vector<polydict::IrregularForm> kept = polydict::KeptIrregular(
      {{"showed", "show", 1}, {"shown", "show", 5}, {"burned", "burn", 1}, {"burnt", "burn", 1}, {"ran", "run", 3}},
      {});
  std::vector<std::string> shown;
  for (const auto& f : kept) shown.push_back(f.form + " " + std::to_string(f.label));
  EXPECT_EQ(shown, (std::vector<std::string>{"showed 3", "burnt 1", "ran 3", "shown 5"}));

  pltest::TempFile bad(std::vector<std::uint8_t>{'g', 'o', ' ', 'w', 'e', 'n', 't', '\n'});
  EXPECT_FALSE(polydict::ReadVerbForms(bad.path(), &verbs, &error));
  EXPECT_NE(error.find(":1:"), std::string::npos) << error;
}

TEST(Thesaurus, DamagedFilesAreRefused) {
  Thesaurus t(Small());
  std::ifstream in(t.file->path(), std::ios::binary);
  const std::vector<std::uint8_t> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* what;
    std::size_t at;
    std::uint8_t value;
    std::uint32_t err;
  };
  const std::size_t flags = 256 + 4;
  const std::size_t section =
      std::size_t{t.handle->lex->firstblock + static_cast<std::uint32_t>(t.handle->lex->header.nblocks)} * 1024;
  const std::size_t unf = 16 + t.handle->unflections.chars.size() + 2 * t.handle->unflections.groups.size() +
                          t.handle->unflections.data.size();
  const Case cases[] = {
      {"no thesaurus flag", flags, static_cast<std::uint8_t>(good[flags] & ~0x40), PL_ERR_MALFORMED},
      {"short header", section + unf, 20, PL_ERR_VERSION},
      {"no format mark", section + unf + 3, 0, PL_ERR_VERSION},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    bytes[c.at] = c.value;
    pltest::TempFile file(bytes);
    std::uint32_t err = 0;
    EXPECT_EQ(thesopen(file.path(), 0, t.cache, t.alphabet, &err), nullptr) << c.what;
    EXPECT_EQ(err, c.err) << c.what;
  }
  // Every truncation of the section opens or fails, and queries stay safe.
  for (std::size_t n = section; n < good.size(); n += 97) {
    pltest::TempFile file(std::vector<std::uint8_t>(good.begin(), good.begin() + n));
    std::uint32_t err = 0;
    theshandle* h = thesopen(file.path(), 0, t.cache, t.alphabet, &err);
    if (!h) continue;
    for (const char* w : {"city", "run", "quick", "wordy"}) {
      const int count = thesquery(w, h);
      for (int i = 1; i <= count; ++i) List(theslist(i, 0, h));
    }
    thesfree(h);
  }
}

TEST(RunTogether, SplitsIntoDictionaryWords) {
  Thesaurus t(Small());
  spath* path = spathalloc(1);
  spathadd(reinterpret_cast<dicthandle*>(t.handle->lex), 0, PL_USE_WORDS, path);
  iswctx plain{};
  iswinit(path, 0, PL_LANG_ENGLISH, &plain);
  iswctx letters{};
  iswinit(path, PL_ISW_OTHER_CASE, PL_LANG_ENGLISH, &letters);
  struct Case {
    const char* word;
    iswctx* ctx;
    int parts;
    const char* out;
  };
  const std::string run(60, 'a');
  const Case cases[] = {
      {"towncity", &plain, 2, "town city"},
      {"carpet", &plain, 2, "car pet"},  // the longest first part leaves a rest that does not split
      {"city", &plain, 0, ""},
      {"c", &plain, 0, ""},
      {"ia", &plain, 0, ""},
      {"ia", &letters, 2, "i a"},
      {"runacity", &plain, 3, "run a city"},
  };
  for (const Case& c : cases) {
    std::uint8_t out[300] = {};
    EXPECT_EQ(pl::uncatwor(pl::Bytes(c.word), c.ctx, out), c.parts) << c.word;
    if (c.parts) {
      EXPECT_STREQ(pl::Chars(out), c.out) << c.word;
    }
  }
  std::uint8_t out[300];
  EXPECT_EQ(pl::uncatwor(pl::Bytes(std::string(128, 'a').c_str()), &plain, out), 0);
  // A long run of one letter that never splits to the end is settled without retrying dead starts.
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(pl::uncatwor(pl::Bytes((run + "b").c_str()), &plain, out), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  const std::u16string wide = u"towncity";
  std::vector<std::uint16_t> units(wide.begin(), wide.end());
  units.push_back(0);
  std::uint16_t out16[64] = {};
  EXPECT_EQ(pl::uniuncatwor(units.data(), &plain, out16), 2);
  EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(out16)), u"town city");
  spathfree(path);
}

// The thesaurus that the build makes from WordNet, read through a cache of one page.
TEST(Thesaurus, WordNetThroughACacheOfOnePage) {
  const char* share = std::getenv("LINGU_BUILD_DIR");
  const std::string path = std::string(share ? share : "../../../build") + "/share/polyling/en/en.ths";
  const std::string ph = std::string(share ? share : "../../../build") + "/share/polyling/en/en.ph";
  if (!std::ifstream(path).good()) GTEST_SKIP() << path << " is not built";
  pagecache* cache = memalloc(1, 1);
  std::uint32_t err = 0;
  phonhandle* alphabet = phonalloc(ph.c_str(), 0, &err);
  theshandle* h = thesopen(path.c_str(), 0, cache, alphabet, &err);
  ASSERT_NE(h, nullptr) << err;
  EXPECT_GE(thesquery("break", h), 75);
  const int cars = thesquery("car", h);
  ASSERT_GE(cars, 1);
  EXPECT_EQ(List(theslist(1, 0, h)), (std::vector<std::string>{"auto", "automobile", "machine", "motorcar"}));
  // The verb list tells the irregular past from the participle.
  for (const auto& [word, text] :
       std::vector<std::pair<const char*, const char*>>{{"sang", "past of sing"},
                                                        {"sung", "past participle of sing"},
                                                        {"taught", "past/past participle of teach"}}) {
    const int n = thesquery(word, h);
    std::string found;
    for (int i = 1; i <= n && found.empty(); ++i) {
      const char* name = nullptr;
      const char* description = nullptr;
      const char* extra = nullptr;
      thesmean(i, &name, &description, &extra, h);
      if (name && std::string(name) == "verb") found = description;
    }
    EXPECT_EQ(found, text) << word;
  }
  const std::vector<std::string> corrected = List(pl::thescorr("citty's", h));
  ASSERT_FALSE(corrected.empty());
  EXPECT_EQ(corrected[0], "city");
  // Every word of the lexicon has an address that leads back to it.
  EXPECT_GT(CheckEveryAddress(h->lex), 200000u);
  ASSERT_EQ(thesquery("CAR", h), cars);
  EXPECT_EQ(List(theslist(1, 0, h)), (std::vector<std::string>{"AUTO", "AUTOMOBILE", "MACHINE", "MOTORCAR"}));
  thesfree(h);
  phonfree(alphabet);
  memfree(cache);
}

}  // namespace

namespace {

TEST(Thesaurus, CorrectionsWithMeaningsAndUtf16) {
  Thesaurus t(Small());
  // The correction context is set up once: a second call finds the same, and thesfree releases it.
  for (int round = 0; round < 2; ++round) {
    char** proposals = pl::thescorr("citty", t.handle);
    ASSERT_NE(proposals, nullptr);
    // cities has the meanings of city.
    EXPECT_EQ(List(proposals), (std::vector<std::string>{"city", "cities"}));
  }
  // A possessive is corrected as its word, and the proposals are words that have meanings.
  EXPECT_EQ(List(pl::thescorr("citty's", t.handle)), (std::vector<std::string>{"city", "cities"}));
  const std::u16string word = u"town";
  std::vector<std::uint16_t> units(word.begin(), word.end());
  units.push_back(0);
  ASSERT_EQ(pl::unithesquery(units.data(), t.handle), 1);
  std::uint16_t** list = pl::unitheslist(1, 0, t.handle);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(list[0])), u"city");
  EXPECT_EQ(list[1], nullptr);
  const std::uint16_t* name = nullptr;
  pl::unithesmean(1, &name, nullptr, nullptr, t.handle);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(name)), u"noun");

  char line[256];
  const std::uint8_t record[] = {6, 0, 'a', ' ', 't', 'o', 'w', 'n', 0};
  pl::dispunf(pl::Bytes("town"), line, 3, record, pl::engposdesc, PL_LANG_ENGLISH);
  EXPECT_STREQ(line, "3) noun       a town");
  pl::dispunf(pl::Bytes("town"), line, 3, record, nullptr, PL_LANG_GERMAN);
  EXPECT_STREQ(line, "3) Subst      ");
  EXPECT_EQ(pl::thposnam(1, 13), std::string(""));
  EXPECT_EQ(pl::thposnam(1, 14), nullptr);
}

}  // namespace

namespace {

// Run = {go, operate}, city = {town}, quick: the base forms of English queries and their words inflected.
ThesaurusSource English() {
  ThesaurusSource s;
  ThesaurusMeaning run;
  run.klass = 10;
  run.words = {"run", "go", "operate"};
  ThesaurusMeaning city;
  city.klass = 5;
  city.words = {"city", "town"};
  ThesaurusMeaning quick;
  quick.klass = 0;
  quick.words = {"quick", "fast"};
  ThesaurusMeaning leaf;
  leaf.klass = 5;
  leaf.words = {"leaf", "index"};
  ThesaurusMeaning leave;
  leave.klass = 10;
  leave.words = {"leave", "depart"};
  ThesaurusMeaning happy;
  happy.klass = 0;
  happy.words = {"happy", "glad"};
  ThesaurusMeaning care;
  care.klass = 10;
  care.words = {"look after", "care"};
  s.meanings = {run, city, quick, leaf, leave, happy, care};
  s.irregular = {{"ran", "run", 3}, {"went", "go", 3}, {"gone", "go", 5}, {"leaves", "leaf", 7}};
  for (const char* w : {"operated", "towns", "cities", "quickly", "leaves", "indexes", "indices", "departs", "happier",
                        "happiest", "gladder", "gladdest", "ran", "went", "look", "looks", "after", "cares"})
    s.words.push_back({w, "test", 0, 0});
  return s;
}

struct Meaning {
  std::string name, text;
  std::vector<std::string> words;
};

std::vector<Meaning> Look(theshandle* h, const char* word) {
  std::vector<Meaning> out;
  const int n = thesquery(word, h);
  for (int i = 1; i <= n; ++i) {
    const char* name = nullptr;
    const char* text = nullptr;
    const char* extra = nullptr;
    thesmean(i, &name, &text, &extra, h);
    out.push_back({name ? name : "", text ? text : "", List(theslist(i, 0, h))});
  }
  return out;
}

TEST(Thesaurus, EnglishBaseFormsAndInflectedWords) {
  Thesaurus t(English());
  auto ran = Look(t.handle, "ran");
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0].name, "verb");
  EXPECT_EQ(ran[0].text, "past of run");
  EXPECT_EQ(ran[0].words, (std::vector<std::string>{"went", "operated"}));

  auto cities = Look(t.handle, "Cities");
  ASSERT_EQ(cities.size(), 1u);
  EXPECT_EQ(cities[0].text, "plural of city");
  EXPECT_EQ(cities[0].words, (std::vector<std::string>{"Towns"}));

  // No meaning of its own: the adverb is described through its adjective.
  auto quickly = Look(t.handle, "quickly");
  ASSERT_EQ(quickly.size(), 1u);
  EXPECT_EQ(quickly[0].name, "adverb");
  EXPECT_EQ(quickly[0].text, " of quick, (adj) ");

  // Both known bases are kept; a plural with two known forms shows both.
  auto leaves = Look(t.handle, "leaves");
  ASSERT_EQ(leaves.size(), 2u);
  EXPECT_EQ(leaves[0].text, "plural of leaf");
  EXPECT_EQ(leaves[0].words, (std::vector<std::string>{"indexes or indices"}));
  EXPECT_EQ(leaves[1].text, "present 3rd person sing. of leave");
  EXPECT_EQ(leaves[1].words, (std::vector<std::string>{"departs"}));

  // A comparative needs its superlative known; the synonym takes the same degree.
  auto happier = Look(t.handle, "happier");
  ASSERT_EQ(happier.size(), 1u);
  EXPECT_EQ(happier[0].text, "comparative of happy");
  EXPECT_EQ(happier[0].words, (std::vector<std::string>{"gladder"}));

  // A phrase takes the base form of its first word.
  auto looks = Look(t.handle, "looks after");
  ASSERT_EQ(looks.size(), 1u);
  EXPECT_EQ(looks[0].text, "present 3rd person sing. of look after");
  EXPECT_EQ(looks[0].words, (std::vector<std::string>{"cares"}));
}

// A base form's meanings are those of its own classes; a neighbouring class passes only when the base has no
// irregular form of that kind other than the query.
TEST(Thesaurus, BaseFormsDeliverTheirOwnClasses) {
  const auto sense = [](int klass, std::vector<std::string> words) {
    ThesaurusMeaning m;
    m.klass = klass;
    m.words = std::move(words);
    return m;
  };
  ThesaurusSource s;
  s.meanings = {sense(10, {"prove", "show"}),  sense(11, {"prove", "establish"}), sense(5, {"brother", "sibling"}),
                sense(7, {"brother", "monk"}), sense(10, {"walk", "stroll"}),     sense(11, {"walk", "tread"}),
                sense(0, {"quick", "fast"})};
  s.irregular = {{"proven", "prove", 25}, {"brethren", "brother", 27}};
  for (const char* w : {"proved", "proven", "brothers", "brethren", "walked", "quickly"})
    s.words.push_back({w, "test", 0, 0});
  Thesaurus t(s);
  ASSERT_NE(t.handle, nullptr);
  struct Case {
    const char* query;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"proved", {"past/past participle of prove"}},  // its participle is proven
      {"walked", {"past/past participle of walk", "past/past participle of walk"}},
      {"brothers", {"plural of brother"}},  // its plural noun is brethren
  };
  for (const auto& c : cases) {
    std::vector<std::string> texts;
    for (const auto& m : Look(t.handle, c.query)) texts.push_back(m.text);
    EXPECT_EQ(texts, c.texts) << c.query;
  }
  // With only adverbs admitted, an -ly word keeps its adjective's meanings.
  t.handle->filter = (t.handle->filter & ~0xFFFFu) | (1u << 2);
  auto quickly = Look(t.handle, "quickly");
  ASSERT_EQ(quickly.size(), 1u);
  EXPECT_EQ(quickly[0].name, "adverb");
  // With only nouns admitted, neither it nor a past form has any.
  t.handle->filter = (t.handle->filter & ~0xFFFFu) | (1u << 5);
  EXPECT_EQ(thesquery("quickly", t.handle), 0);
  EXPECT_EQ(thesquery("proved", t.handle), 0);
}

}  // namespace
