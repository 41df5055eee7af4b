// Compounds on words as a language's word list gives them, through the writers that build the
// dictionaries, the language's alphabet and word verification: the lexicon and the trie lexicon each alone.
#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "alphabet_writer.h"
#include "core/base/types.h"
#include "lexicon_writer.h"
#include "polyling.h"
#include "trie_writer.h"

namespace pl {
namespace {

// Nouns capitalised, other words in lower case, a spelling of both kinds (essen, Essen) given twice.
const std::vector<std::string> kGerman = {"Autobahn", "Bahn", "blau",    "Bund",   "Bundes", "essen",
                                          "Essen",    "Haus", "hell",    "Häuser", "Katze",  "Katzen",
                                          "Straße",   "Tür",  "Wohnung", "Zimmer"};

struct Case {
  const char* word;  // UTF-8
  bool accepted;
};

const Case kGermanCases[] = {
    {"Bundesautobahn", true},  {"Katzentür", true},   {"Haustür", true},    {"Wohnungstür", true},
    {"hellblau", true},        {"Straße", true},      {"Häuser", true},     {"straße", false},
    {"häuser", false},         {"autobahn", false},   {"katzentür", false}, {"haustür", false},
    {"bundesautobahn", false}, {"Wohnungtür", false}, {"Haustürbx", false}, {"Katzenxyz", false},
    {"Hausbahn", true},        {"hausbahn", false},
};

class Dictionaries {
 public:
  Dictionaries(int language, const std::string& code, const std::vector<std::string>& list) : language_(language) {
    std::string error;
    const std::string ph = "/tmp/pl_compound_words.ph";
    EXPECT_TRUE(polydict::CompileAlphabet(std::string(PL_DATA_DIR) + "/" + code + "/" + code + ".alphabet", ph, &error))
        << error;
    u32 err = 0;
    alphabet_ = phonalloc(ph.c_str(), 0, &err);
    EXPECT_NE(alphabet_, nullptr) << err;
    std::vector<polydict::SourceWord> words;
    words.reserve(list.size());
    for (const auto& w : list) words.push_back({w, "test", 1});
    polydict::LexiconOptions lexicon;
    lexicon.language = language;
    std::vector<u8> bytes;
    polydict::LexiconStats stats;
    EXPECT_TRUE(polydict::BuildLexicon(words, alphabet_, lexicon, &bytes, &stats, &error)) << error;
    cache_ = memalloc(0, 0);
    lex_ = lexopen(Write("/tmp/pl_compound_words.lex", bytes).c_str(), 0, cache_, alphabet_, &err);
    EXPECT_NE(lex_, nullptr) << err;
    polydict::TrieOptions trie;
    trie.language = language;
    bytes.clear();
    EXPECT_TRUE(
        polydict::BuildTrieFromKeys(polydict::TrieKeys(words, language, nullptr), trie, &bytes, nullptr, &error))
        << error;
    trie_ = hspopen(Write("/tmp/pl_compound_words.fep", bytes).c_str(), 0, 0, nullptr, &err);
    EXPECT_NE(trie_, nullptr) << err;
  }
  ~Dictionaries() {
    hspfree(trie_);
    lexfree(lex_);
    phonfree(alphabet_);
    memfree(cache_);
  }

  // Whether the one dictionary accepts the word, with compounds on.
  bool Accepts(dicthandle* dictionary, const std::string& word) {
    spath* path = spathalloc(1);
    spathadd(dictionary, 0, PL_USE_WORDS | PL_USE_COMPOUNDS, path);
    iswctx ctx{};
    iswinit(path, PL_ISW_COMPOUNDS, language_, &ctx);
    u32 info = 0;
    const bool accepted = isword(polydict::InternalText(word, language_).c_str(), &ctx, &info) == 1;
    spathfree(path);
    return accepted;
  }

  dicthandle* lexicon() { return reinterpret_cast<dicthandle*>(lex_); }
  dicthandle* trie() { return reinterpret_cast<dicthandle*>(trie_); }

 private:
  static std::string Write(const std::string& file, const std::vector<u8>& bytes) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
    return file;
  }

  int language_;
  pagecache* cache_ = nullptr;
  phonhandle* alphabet_ = nullptr;
  lexhandle* lex_ = nullptr;
  hsphandle* trie_ = nullptr;
};

// A word that the list gives only capitalised is a noun: a compound that ends in one, or the noun alone,
// written in lower case is wrong, while the same compound capitalised is right.
TEST(CompoundWords, GermanNounsOfTheListNeedTheirCapital) {
  Dictionaries german(PL_LANG_GERMAN, "de", kGerman);
  for (const Case& c : kGermanCases) {
    EXPECT_EQ(german.Accepts(german.lexicon(), c.word), c.accepted) << "lexicon: " << c.word;
    EXPECT_EQ(german.Accepts(german.trie(), c.word), c.accepted) << "trie: " << c.word;
  }
}

// In Dutch and Norwegian a main-lexicon part has five letters at least, in Swedish and Danish four; the
// short words stay words of their own.
TEST(CompoundWords, ShortWordsAreNoParts) {
  struct Language {
    int number;
    const char* code;
    std::vector<std::string> list;
    std::vector<Case> cases;
  };
  const Language languages[] = {
      {PL_LANG_NORWEGIAN,
       "nb",
       {"skole", "sekken", "kos", "teen", "hus", "tak", "sykkel", "veien"},
       {{"skolesekken", true}, {"sykkelveien", true}, {"kosteen", false}, {"hustak", false}, {"teen", true}}},
      {PL_LANG_DUTCH,
       "nl",
       {"school", "boeken", "fiets", "pad", "kos", "teen"},
       {{"schoolboeken", true}, {"fietspad", false}, {"kosteen", false}, {"pad", true}}},
      {PL_LANG_SWEDISH,
       "sv",
       {"barn", "vagn", "bok", "hylla", "kos", "ten"},
       {{"barnvagn", true}, {"bokhylla", false}, {"koster", false}, {"bok", true}}},
  };
  for (const Language& l : languages) {
    Dictionaries d(l.number, l.code, l.list);
    for (const Case& c : l.cases) EXPECT_EQ(d.Accepts(d.lexicon(), c.word), c.accepted) << l.code << ": " << c.word;
  }
}

}  // namespace
}  // namespace pl
