// Writer of main lexicon files from word lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tag_writer.h"

struct phonhandle;

namespace polydict {

// A word of a source list and where it came from, for messages.
struct SourceWord {
  std::string text;  // UTF-8
  std::string file;
  int line = 0;
  int extra = 0;  // 0, or the entry's extra value (128..255): a stem class of the language's hooks
};

struct LexiconOptions {
  int language = 0;
  std::string notice;        // the text at the head of the file (up to 255 bytes)
  int sectionbias = 32;      // header word w3
  bool wordnumbers = false;  // an enumeration index: every stored form gets a number
  // Every section but a block's last holds w3 entries, so that a word's ordinal in its block can be counted
  // (thesaurus addresses); implied by word numbers.
  bool countedsections = false;
  TagSource tags;  // written as a tag extension when present
  // More words than this go into several files (LexiconPartPath), each a lexicon of its own; 0: one file.
  std::size_t partwords = 0;
};

// What a build took and left out.
struct LexiconStats {
  std::size_t words = 0;    // words stored
  std::size_t skipped = 0;  // words the language's set cannot hold, or too long
  std::size_t entries = 0;  // keys written (a key holds all categories of its spelling)
  std::size_t blocks = 0;
  std::size_t parts = 1;    // files written
  bool toolarge = false;    // the words need more than one file
  std::size_t strings = 0;  // bytes of the block-first keys, which one file holds up to 65,535 of
};

// Builds a lexicon of `words` keyed with `alphabet` (which must be of the options' language) into bytes.
// Returns false with `error` on input that cannot be stored.
bool BuildLexicon(const std::vector<SourceWord>& words, const phonhandle* alphabet, const LexiconOptions& options,
                  std::vector<std::uint8_t>* bytes, LexiconStats* stats, std::string* error);

// Reads a UTF-8 word list, one word a line (blank lines and lines starting with # are skipped). A word may
// be followed by a tab and its class for the language hooks: a letter a-z (Italian, Portuguese) or a number
// 0-127 (Spanish: class + 16 * accent distance), stored as 128 plus that value. Returns false with `error`
// naming the file and line of bad input.
bool ReadWordList(const std::string& path, std::vector<SourceWord>* words, std::string* error);

// Compiles the word lists into the lexicon file `output` (and its further parts, when the options part
// them) with the alphabet file `alphabet`. A failed part leaves no file of its own behind.
bool CompileLexicon(const std::vector<std::string>& lists, const std::string& alphabet, const std::string& output,
                    const LexiconOptions& options, LexiconStats* stats, std::string* error);

// The file of part `part` (1, 2, ...) of a lexicon written to `path`: the path itself for the first,
// "de-2.lex" beside "de.lex" for the second.
std::string LexiconPartPath(const std::string& path, std::size_t part);

// UTF-8 to NUL-terminated UTF-16; false for malformed UTF-8 or a code point beyond the BMP.
bool Utf8ToUtf16(const std::string& text, std::vector<std::uint16_t>* out);

// UTF-8 to the language's 8-bit set; empty when the text is malformed or the set cannot hold it.
std::string InternalText(const std::string& utf8, int language);

}  // namespace polydict
