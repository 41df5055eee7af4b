// Writer of thesaurus files: a main lexicon of every word the thesaurus names, with the thesaurus
// section after its last data block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "file_io.h"
#include "irregular_forms.h"
#include "lexicon_writer.h"

namespace polydict {

// One meaning: its class (0 adjective, 1 adjective satellite, 2 adverb, 5 noun, 10 verb), its words, the
// words of its four further lists (antonyms, similar, broader, narrower) and its gloss. Text is UTF-8.
struct ThesaurusMeaning {
  int klass = 5;
  std::vector<std::string> words;
  std::vector<std::string> related[4];
  std::string gloss;
};

struct ThesaurusSource {
  std::vector<ThesaurusMeaning> meanings;
  // The meanings of each word in order, by index into `meanings`; a word missing here takes the order
  // of the meanings.
  std::vector<std::pair<std::string, std::vector<std::size_t>>> senses;
  std::vector<IrregularForm> irregular;
  VerbTable verbs;                // tells past from participle; its pairs join the irregular forms
  std::vector<SourceWord> words;  // further words for the lexicon (inflected forms)
  int maxmeanings = 255;          // most meanings of one query, 1..255; 0 lets the reader take 50
};

struct ThesaurusStats {
  std::size_t meanings = 0;
  std::size_t words = 0;      // words with an entry
  std::size_t unstored = 0;   // words the lexicon could not address
  std::size_t irregular = 0;  // entries of the table of irregular forms
  std::size_t bytes = 0;      // of the section
};

// Reads the data.*, index.* and *.exc files of a WordNet folder. The verb forms take their labels from
// `source->verbs` (read first); forms that nothing labels are left out.
bool ReadWordNet(const std::string& folder, ThesaurusSource* source, std::string* error);

// Builds the lexicon with its thesaurus section into bytes. `alphabet` is the language's alphabet file.
bool BuildThesaurus(const ThesaurusSource& source, const std::string& alphabet, int language,
                    std::vector<std::uint8_t>* bytes, ThesaurusStats* stats, std::string* error);

// `verbs` is a verb list for ReadVerbForms, or empty.
bool CompileThesaurus(const std::string& wordnet, const std::vector<std::string>& lists, const std::string& verbs,
                      const std::string& alphabet, int language, const std::string& output, ThesaurusStats* stats,
                      std::string* error);

}  // namespace polydict
