// Writer of hyphenation pattern files ("HY") from TeX pattern and exception lists.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace polydict {

struct HyphenationOptions {
  int language = 0;
  int leftmin = 2;   // fewest letters before a break (2 or more)
  int rightmin = 3;  // fewest letters after a break (2 or 3)
  int version = 0;   // 7 or 8; 0 chooses 7 unless a block needs pages above 1024 bytes
  std::string encoding = "latin1";  // of the sources: latin1, latin9 or utf8
};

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
                    std::vector<TexPattern>* patterns, std::vector<TexException>* exceptions,
                    HyphenationReport* report, std::string* error);

// Parses one pattern ("ach4", ".ad4der") or exception ("ta-ble") written in the internal set.
bool ParsePattern(const std::string& text, int language, TexPattern* out, std::string* why);
bool ParseException(const std::string& text, int language, TexException* out, std::string* why);

// The breaks that Liang's method gives for `word` (lower case, internal set) with the margins of the
// options: 1-based gaps after a letter.
std::vector<int> LiangBreaks(const std::vector<TexPattern>& patterns, const std::string& word, int leftmin,
                             int rightmin);

// Builds the file.
bool BuildHyphenation(const std::vector<TexPattern>& patterns, const std::vector<TexException>& exceptions,
                      const HyphenationOptions& options, std::vector<std::uint8_t>* bytes,
                      HyphenationReport* report, std::string* error);

// Reads the sources, builds and writes the file.
bool CompileHyphenation(const std::vector<std::string>& sources, const HyphenationOptions& options,
                        const std::string& output, HyphenationReport* report, std::string* error);

}  // namespace polydict
