// Writer of hyphenation pattern files ("HY") from TeX pattern and exception lists.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace polydict {

struct HyphenationOptions {
  int language = 0;
  int leftmin = 2;                  // fewest letters before a break (2 or more)
  int rightmin = 3;                 // fewest letters after a break (2 or 3)
  int version = 0;                  // 7 or 8; 0 chooses 7 unless a block needs pages above 1024 bytes
  std::string encoding = "latin1";  // of the sources: latin1, latin9 or utf8
  // The word list of the language rules: each word (UTF-8) with its tag bytes (the rules read the first),
  // and the strings of the ranking rules (UTF-8; the English rule reads word endings written backwards).
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> wordlist;
  std::vector<std::string> strings;
};

// Reads a word list for the language rules: one word a line, then its tag numbers ("tullista 2"); '#'
// starts a comment. And a list of strings, one a line.
bool ReadRuleWords(const std::string& path, HyphenationOptions* options, std::string* error);
bool ReadRuleStrings(const std::string& path, HyphenationOptions* options, std::string* error);

// A pattern in the internal set: its characters (96 for the word boundary) and the level of each gap,
// levels[i] standing before character i (levels.size() == chars.size() + 1).
struct TexPattern {
  std::string chars;
  std::vector<std::uint8_t> levels;
};

// An exception: the lower-case word in the internal set and the gaps (after letter j, 1-based) where it
// breaks.
struct TexException {
  std::string word;
  std::vector<int> breaks;
};

// What the conversion could not express, one line each, and the counts of what it wrote.
struct HyphenationReport {
  std::vector<std::string> notes;
  std::size_t patterns = 0;    // TeX patterns read
  std::size_t stored = 0;      // patterns in the file, after the expansions
  std::size_t exceptions = 0;  // exceptions stored (those that differ from the patterns)
  std::size_t pagesize = 0;
  int version = 0;
};

// Reads the \patterns{...} and \hyphenation{...} groups of TeX sources (either may be absent in a file).
bool ReadTexSources(const std::vector<std::string>& paths, const HyphenationOptions& options,
                    std::vector<TexPattern>* patterns, std::vector<TexException>* exceptions, HyphenationReport* report,
                    std::string* error);

// Parses one pattern ("ach4", ".ad4der") or exception ("ta-ble") written in the internal set.
bool ParsePattern(const std::string& text, int language, TexPattern* out, std::string* why);
bool ParseException(const std::string& text, int language, TexException* out, std::string* why);

// The breaks that Liang's method gives for `word` (lower case, internal set) with the margins of the
// options: 1-based gaps after a letter.
std::vector<int> LiangBreaks(const std::vector<TexPattern>& patterns, const std::string& word, int leftmin,
                             int rightmin);

// Builds the file.
bool BuildHyphenation(const std::vector<TexPattern>& patterns, const std::vector<TexException>& exceptions,
                      const HyphenationOptions& options, std::vector<std::uint8_t>* bytes, HyphenationReport* report,
                      std::string* error);

// Reads the sources, builds and writes the file.
bool CompileHyphenation(const std::vector<std::string>& sources, const HyphenationOptions& options,
                        const std::string& output, HyphenationReport* report, std::string* error);

}  // namespace polydict
