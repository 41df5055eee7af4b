// Converts TeX hyphenation patterns and exceptions into a hyphenation pattern file.
//
// The file cannot hold a level before a pattern's first character, nor a pattern of one character: such
// patterns are written once for each character that can stand before (or after) them, merged with the
// patterns already there by taking the higher level. The reader keeps two letters on each side of a
// break; a wider right margin becomes level 6 before every two letters at the end of a word. Exceptions
// are stored only where they differ from what the patterns give.
#include "hyphenation_writer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <unordered_map>

#include "core/base/byte_reader.h"
#include "core/charset/languages.h"
#include "file_io.h"
#include "polyling.h"

namespace polydict {
namespace {

// Stands for the edge of a word. The dot of a TeX pattern becomes this byte, and matcher and
// stored keys use it, so exceptions and the letter set refuse it as a letter.
constexpr std::uint8_t kBoundary = 96;
// Counts an added character: a pattern may have 62 because a neighbour can be put beside it, and
// an exception 62 letters because its key ends in a boundary.
constexpr std::size_t kMaxChars = 63;
// A level byte is position * 8 + level, so position 11 with level 7 gives 95, one below kBoundary.
constexpr int kMaxPosition = 11;
// An exception byte is the position, plus 32 where a break is taken away, so the position must
// stay below 32; the largest byte is 31 + 32 = 63.
constexpr int kMaxExceptionPosition = 31;

bool IsLetter(int language, std::uint8_t c) {
  return (pl::t_ctype(language)[c] & pl::kClassLetter) != 0;
}

// One source character as UTF-16.
std::uint16_t Latin9(std::uint8_t b) {
  switch (b) {
    case 0xA4:
      return 0x20AC;
    case 0xA6:
      return 0x0160;
    case 0xA8:
      return 0x0161;
    case 0xB4:
      return 0x017D;
    case 0xB8:
      return 0x017E;
    case 0xBC:
      return 0x0152;
    case 0xBD:
      return 0x0153;
    case 0xBE:
      return 0x0178;
    default:
      return b;
  }
}

// Decodes a token of the source into UTF-16 units; TeX's ^^xx escapes stand for one byte.
std::vector<std::uint16_t> Decode(const std::string& token, const std::string& encoding) {
  // Escapes become bytes before the character set is applied, so a UTF-8 character may be written
  // in escapes: ^^c3^^a4 gives the bytes C3 A4 and then the single unit E4.
  std::string bytes;
  for (std::size_t i = 0; i < token.size(); ++i) {
    // The form with two hex digits has to be tried first: ^^e4 is the byte E4, and the shorter
    // form below would take only its e and leave the 4 behind.
    if (token[i] == '^' && i + 3 < token.size() + 0 && token[i + 1] == '^' && std::isxdigit(token[i + 2] & 0xFF) &&
        std::isxdigit(token[i + 3] & 0xFF)) {
      bytes += static_cast<char>(std::stoi(token.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else if (token[i] == '^' && i + 2 < token.size() && token[i + 1] == '^') {
      // The one-character form moves the code by 64: ^^M has 77 and gives 13, ^^? has 63 and gives
      // 127.
      const int c = token[i + 2];
      bytes += static_cast<char>(c < 64 ? c + 64 : c - 64);
      i += 2;
    } else {
      bytes += token[i];
    }
  }
  std::vector<std::uint16_t> out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(bytes[i]);
    if (encoding == "utf8" && c >= 0x80) {
      // Only sequences of two and three bytes are decoded. The lead byte of a longer one, a stray
      // continuation byte and a sequence cut off at the end each become U+FFFD, one for each byte.
      unsigned cp = 0xFFFD;
      if ((c & 0xE0) == 0xC0 && i + 1 < bytes.size()) {
        cp = ((c & 0x1F) << 6) | (bytes[i + 1] & 0x3F);
        i += 1;
      } else if ((c & 0xF0) == 0xE0 && i + 2 < bytes.size()) {
        cp = ((c & 0x0F) << 12) | ((bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F);
        i += 2;
      }
      out.push_back(static_cast<std::uint16_t>(cp));
    } else {
      out.push_back(encoding == "latin9" ? Latin9(c) : c);
    }
  }
  return out;
}

// One character in the internal set, lower case; 0 when the set cannot hold it as one byte.
std::uint8_t Internal(std::uint16_t unit, int language) {
  // A result of two bytes is refused like a failure, because patterns and words count one byte for
  // each character.
  const std::uint16_t src[2] = {unit, 0};
  char dst[8] = {};
  if (fm_unicode(dst, src, language, nullptr) != 0 || dst[0] == 0 || dst[1] != 0) return 0;
  return pl::t_lower(language)[static_cast<std::uint8_t>(dst[0])];
}

bool ParseUnits(const std::vector<std::uint16_t>& units, int language, TexPattern* out, std::string* why) {
  // levels holds one entry more than chars: levels[k] is the level before character k, and the
  // last entry is the one after the whole pattern. Reading a1b2 gives the characters ab and the
  // levels 0, 1, 2.
  out->chars.clear();
  out->levels.assign(1, 0);
  for (const std::uint16_t u : units) {
    if (u >= '0' && u <= '9') {
      // A digit fills the gap that is open now, so of two digits in a row the second counts.
      out->levels.back() = static_cast<std::uint8_t>(u - '0');
      continue;
    }
    std::uint8_t c = 0;
    if (u == '.') {
      c = kBoundary;
    } else if (u == '\'' || u == 0x2019) {
      *why = "has an apostrophe";
      return false;
    } else {
      c = Internal(u, language);
      if (c == 0 || !IsLetter(language, c)) {
        *why = "has a character the language's set holds as no letter";
        return false;
      }
    }
    out->chars += static_cast<char>(c);
    out->levels.push_back(0);
  }
  if (out->chars.empty()) {
    *why = "has no letters";
    return false;
  }
  if (out->chars.size() > kMaxChars - 1) {
    *why = "is too long";
    return false;
  }
  return true;
}

bool ParseExceptionUnits(const std::vector<std::uint16_t>& units, int language, TexException* out, std::string* why) {
  out->word.clear();
  out->breaks.clear();
  // ta-ble is read as table with a break after 2 letters. A hyphen before the first letter is
  // dropped; one after the last gives a break at the word's length, which the margins in
  // BuildHyphenation remove.
  for (const std::uint16_t u : units) {
    if (u == '-') {
      if (!out->word.empty()) out->breaks.push_back(static_cast<int>(out->word.size()));
      continue;
    }
    if (u == '\'' || u == 0x2019) {
      *why = "has an apostrophe";
      return false;
    }
    const std::uint8_t c = Internal(u, language);
    if (c == 0 || !IsLetter(language, c) || c == kBoundary) {
      *why = "has a character the language's set holds as no letter";
      return false;
    }
    out->word += static_cast<char>(c);
  }
  if (out->word.size() < 2 || out->word.size() + 1 > kMaxChars) {
    *why = out->word.size() < 2 ? "is too short" : "is too long";
    return false;
  }
  return true;
}

// Liang's matcher over a table of the patterns by their characters.
class Liang {
 public:
  // The table keeps pointers into patterns, so that vector must outlive the matcher unchanged. Of
  // two patterns with the same characters the later one wins, as it does in what BuildHyphenation
  // stores.
  explicit Liang(const std::vector<TexPattern>& patterns) {
    for (const TexPattern& p : patterns) {
      table_[p.chars] = &p;
      longest_ = std::max(longest_, p.chars.size());
    }
  }
  std::vector<int> Breaks(const std::string& word, int leftmin, int rightmin) const {
    // The boundary is at index 0, so letter j of the word, counted from 1, is s[j], and h[j + 1]
    // is the level of the gap after it. A pattern found at i can only raise levels, never lower
    // them.
    const std::string s = std::string(1, static_cast<char>(kBoundary)) + word + static_cast<char>(kBoundary);
    std::vector<std::uint8_t> h(s.size() + 1, 0);
    for (std::size_t i = 0; i < s.size(); ++i) {
      for (std::size_t l = 1; l <= longest_ && i + l <= s.size(); ++l) {
        const auto it = table_.find(s.substr(i, l));
        if (it == table_.end()) continue;
        const auto& levels = it->second->levels;
        for (std::size_t k = 0; k < levels.size(); ++k) h[i + k] = std::max(h[i + k], levels[k]);
      }
    }
    std::vector<int> out;
    const int n = static_cast<int>(word.size());
    // An odd level allows a break and an even one forbids it. With both margins 2, a word of five
    // letters can break only after letter 2 or 3.
    for (int j = leftmin; j <= n - rightmin; ++j)
      if (h[j + 1] & 1) out.push_back(j);
    return out;
  }

 private:
  std::unordered_map<std::string, const TexPattern*> table_;
  std::size_t longest_ = 0;
};

// A pattern as the file holds it: its characters and the level of each gap after a character (index p
// for the gap after character p, 1-based).
using Stored = std::map<std::string, std::vector<std::uint8_t>>;

// Patterns that end up under one key are combined gap by gap, as the matcher does when several
// match at one place: 0, 1, 0 and 0, 2 give 0, 2, 0.
void Merge(Stored* stored, const std::string& key, const std::vector<std::uint8_t>& after) {
  auto& levels = (*stored)[key];
  if (levels.size() < after.size()) levels.resize(after.size(), 0);
  for (std::size_t p = 0; p < after.size(); ++p) levels[p] = std::max(levels[p], after[p]);
}

// keys and levelbytes run in parallel. The keys must be sorted by byte and have at least two
// characters, since MakeBlocks looks for equal neighbours and reads the second character without a
// check.
struct Set {
  std::vector<std::string> keys;
  std::vector<std::vector<std::uint8_t>> levelbytes;  // the level bytes of each key
};

// The block strings of a set, one per pair of first characters, and its index.
struct Blocks {
  std::vector<std::string> strings;  // each with its NUL
  std::vector<std::uint8_t> pairs;
  std::vector<std::uint8_t> bounds;
};

// Keys that begin with the same two characters form one block. From ab, abc and ac come two
// blocks, the pair a, 2 and the bounds 0 and c. The first character stands only in the pairs.
Blocks MakeBlocks(const Set& set, int defaulta, int defaultb) {
  Blocks out;
  std::size_t i = 0;
  while (i < set.keys.size()) {
    const std::uint8_t group = static_cast<std::uint8_t>(set.keys[i][0]);
    int count = 0;
    while (i < set.keys.size() && static_cast<std::uint8_t>(set.keys[i][0]) == group) {
      const char second = set.keys[i][1];
      std::string block;
      const std::string* previous = nullptr;
      out.bounds.push_back(count == 0 ? 0 : static_cast<std::uint8_t>(second));
      for (; i < set.keys.size() && static_cast<std::uint8_t>(set.keys[i][0]) == group && set.keys[i][1] == second;
           ++i) {
        const std::string& key = set.keys[i];
        // The count starts at 1 because the first character is known from the group. After abc,
        // the key abd shares 2 characters and is written as header 3, its level bytes and d.
        std::size_t shared = 1;
        if (previous) {
          while (shared < previous->size() && shared < key.size() && (*previous)[shared] == key[shared]) ++shared;
        }
        // The header holds 1 + shared below its two flag bits, 32 and 64, so 30 is the most it can
        // say: 1 + 30 = 31. The rest of a longer common start is written out again.
        shared = std::min<std::size_t>({shared, 30, key.size() - 1});
        std::vector<std::uint8_t> levels = set.levelbytes[i];
        int header = static_cast<int>(1 + shared);
        // Leaves out one level byte that a flag in the header can stand for. Value 0 means that
        // there is no such default, as for the exceptions.
        auto take = [&](int value, int bit) {
          const auto it = std::find(levels.begin(), levels.end(), value);
          if (value == 0 || it == levels.end()) return false;
          levels.erase(it);
          header |= bit;
          return true;
        };
        // At most one default is taken for a key. A key whose only level byte is defaulta needs
        // none at all: with 1 character shared its header is 2 + 32 = 34.
        if (!take(defaulta, 32)) take(defaultb, 64);
        block += static_cast<char>(header);
        for (const std::uint8_t b : levels) block += static_cast<char>(b);
        block += key.substr(shared);
        previous = &key;
      }
      block += '\0';
      out.strings.push_back(block);
      ++count;
    }
    out.pairs.push_back(group);
    out.pairs.push_back(static_cast<std::uint8_t>(count));
  }
  return out;
}

// Lowest byte first: 1024 in two bytes is written 0, 4.
void PutNumber(std::vector<std::uint8_t>* out, std::uint32_t v, int width) {
  for (int i = 0; i < width; ++i) out->push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::string Show(const std::string& internal, int language) {
  std::vector<std::uint16_t> utf16(internal.size() + 1);
  std::string bytes = internal;
  std::replace(bytes.begin(), bytes.end(), static_cast<char>(kBoundary), '.');
  to_unicode(utf16.data(), bytes.c_str(), language);
  std::string out;
  for (const std::uint16_t u : utf16) {
    if (u == 0) break;
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

// UTF-8 text in the internal set; empty when the set cannot hold it.
std::string InternalText(const std::string& utf8, int language) {
  // Unlike Internal this keeps the case. One character that does not fit empties the whole result,
  // so the callers leave out a text that comes back empty.
  const std::vector<std::uint16_t> units = Decode(utf8, "utf8");
  std::string out;
  for (const std::uint16_t u : units) {
    const std::uint16_t src[2] = {u, 0};
    char dst[8] = {};
    if (fm_unicode(dst, src, language, nullptr) != 0 || dst[0] == 0 || dst[1] != 0) return "";
    out += dst[0];
  }
  return out;
}

}  // namespace

bool ParsePattern(const std::string& text, int language, TexPattern* out, std::string* why) {
  return ParseUnits(Decode(text, "latin1"), language, out, why);
}

bool ParseException(const std::string& text, int language, TexException* out, std::string* why) {
  return ParseExceptionUnits(Decode(text, "latin1"), language, out, why);
}

std::vector<int> LiangBreaks(const std::vector<TexPattern>& patterns, const std::string& word, int leftmin,
                             int rightmin) {
  // The word has to be in the internal set and in lower case, as parsed patterns are. The table is
  // built anew on each call; BuildHyphenation, with many words to check, keeps one matcher
  // instead.
  return Liang(patterns).Breaks(word, leftmin, rightmin);
}

bool ReadRuleWords(const std::string& path, HyphenationOptions* options, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    std::string word;
    if (!(fields >> word)) continue;
    std::vector<std::uint8_t> tags;
    for (int tag = 0; fields >> tag;) {
      if (tag < 0 || tag > 255) {
        *error = path + ":" + std::to_string(number) + ": a tag is a number 0 to 255";
        return false;
      }
      tags.push_back(static_cast<std::uint8_t>(tag));
    }
    options->wordlist.emplace_back(word, tags);
  }
  return true;
}

bool ReadRuleStrings(const std::string& path, HyphenationOptions* options, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  // Only a # at the start of a line makes a comment, unlike in the word file; further on it is
  // part of the string, and so are spaces.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') options->strings.push_back(line);
  return true;
}

namespace {

// The first line of a pattern list names its character set, as "UTF-8" or "ISO8859-2" do.
bool IsCharsetLine(const std::string& line) {
  // A digit is required and no sign but - and _ is allowed, so a TeX file that opens with a %
  // comment or with \patterns{ is not taken for a pattern list.
  if (line.empty() || line.size() > 40) return false;
  return std::all_of(line.begin(), line.end(), [](char c) { return std::isalnum(c & 0xFF) || c == '-' || c == '_'; }) &&
         std::any_of(line.begin(), line.end(), [](char c) { return std::isdigit(c & 0xFF); });
}

// A pattern list: its character set on the first line, then one pattern a line, with optional settings
// (margins, characters that never break) and comments. Patterns before a NEXTLEVEL line are those of the
// word-joint level; the language's own patterns are the last level. Of a pattern with a spelling change
// ("as5szon2y/sz=,2,1") the levels count; the change itself is the language rules' (Hungarian sz-sz).
bool ReadPatternList(const std::string& path, const std::string& content, const HyphenationOptions& options,
                     std::vector<TexPattern>* patterns, HyphenationReport* report, std::string* error) {
  std::string charset = content.substr(0, content.find_first_of("\r\n"));
  std::string text;
  if (!ConvertToUtf8(content.substr(charset.size()), charset, &text)) {
    *error = path + ": cannot be read as " + charset;
    return false;
  }
  std::vector<TexPattern> level;
  std::size_t changes = 0;
  std::istringstream lines(text);
  std::string line;
  for (int number = 2; std::getline(lines, line); ++number) {
    const std::size_t comment = line.find_first_of("%#");
    if (comment != std::string::npos) line.erase(comment);
    std::istringstream words(line);
    std::string token;
    if (!(words >> token)) continue;
    // What was gathered so far belongs to an earlier level. Emptying the list at each such line
    // leaves only the patterns after the last one.
    if (token == "NEXTLEVEL") {
      report->patterns -= level.size();
      level.clear();
      continue;
    }
    // Settings are words in capitals. Only the first word of a line is looked at, so their values
    // are passed over with them, while a token with a digit in it goes on as a pattern.
    if (std::all_of(token.begin(), token.end(), [](char c) { return std::isupper(c & 0xFF) || c == '_'; })) continue;
    if (token.find('/') != std::string::npos) {
      token.erase(token.find('/'));
      ++changes;
    }
    TexPattern p;
    std::string why;
    ++report->patterns;
    if (ParseUnits(Decode(token, "utf8"), options.language, &p, &why))
      level.push_back(p);
    else
      report->notes.push_back(path + ":" + std::to_string(number) + ": pattern " + token + " " + why + "; left out");
  }
  if (changes)
    report->notes.push_back(
        path + ": " + std::to_string(changes) +
        " patterns with a spelling change: their levels kept, the change left to the language's rules");
  patterns->insert(patterns->end(), level.begin(), level.end());
  return true;
}

}  // namespace

bool ReadTexSources(const std::vector<std::string>& paths, const HyphenationOptions& options,
                    std::vector<TexPattern>* patterns, std::vector<TexException>* exceptions, HyphenationReport* report,
                    std::string* error) {
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      *error = path + ": cannot be read";
      return false;
    }
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each source is sorted by its own first line, so pattern lists and TeX files can be mixed.
    // All add to the same vectors in the order of paths, which decides which of two equal patterns
    // wins.
    if (IsCharsetLine(content.substr(0, content.find_first_of("\r\n")))) {
      if (!ReadPatternList(path, content, options, patterns, report, error)) return false;
      continue;
    }
    in.clear();
    in.seekg(0);
    // The group is kept from line to line, since its braces can span many lines. Words outside a
    // group are passed over.
    enum { kNone, kPatterns, kExceptions } group = kNone;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::size_t comment = line.find('%');
      if (comment != std::string::npos) line.erase(comment);
      std::istringstream words(line);
      for (std::string token; words >> token;) {
        // The first pattern may follow the brace directly: \patterns{.ab1 leaves .ab1 once the 10
        // characters of the opening are erased. If nothing is left, the word is skipped below.
        if (token.rfind("\\patterns{", 0) == 0) {
          group = kPatterns;
          token.erase(0, 10);
        } else if (token.rfind("\\hyphenation{", 0) == 0) {
          group = kExceptions;
          token.erase(0, 13);
        }
        // The brace ends the group only after this word has been handled, so the ba1 of ba1} still
        // belongs to it.
        bool closes = false;
        if (!token.empty() && token.back() == '}') {
          token.pop_back();
          closes = true;
        }
        if (!token.empty() && group != kNone) {
          const std::string where = path + ":" + std::to_string(number) + ": ";
          std::string why;
          if (group == kPatterns) {
            TexPattern p;
            ++report->patterns;
            if (ParseUnits(Decode(token, options.encoding), options.language, &p, &why))
              patterns->push_back(p);
            else
              report->notes.push_back(where + "pattern " + token + " " + why + "; left out");
          } else {
            TexException e;
            if (ParseExceptionUnits(Decode(token, options.encoding), options.language, &e, &why))
              exceptions->push_back(e);
            else
              report->notes.push_back(where + "exception " + token + " " + why + "; left out");
          }
        }
        if (closes) group = kNone;
      }
    }
  }
  if (patterns->empty()) {
    *error = "no patterns in the sources";
    return false;
  }
  return true;
}

// Runs in stages: gather the letters, fold the levels, store the patterns by key, reduce the
// exceptions to differences, cut both into blocks, lay out the file. Each failure returns before
// bytes is first touched, so on false the caller's vector is as it was; report may already have
// notes.
bool BuildHyphenation(const std::vector<TexPattern>& patterns, const std::vector<TexException>& exceptions,
                      const HyphenationOptions& options, std::vector<std::uint8_t>* bytes, HyphenationReport* report,
                      std::string* error) {
  const int language = options.language;
  if (!pl::lang_cfg(static_cast<std::uint32_t>(language)) || !pl::t_ctype(language)) {
    *error = "language " + std::to_string(language) + " has no character set";
    return false;
  }
  if (options.leftmin < 2 || options.leftmin > 3 || options.rightmin < 2 || options.rightmin > 3) {
    *error = "margins of 2 or 3 letters only";
    return false;
  }
  // The characters that can stand beside a pattern: every letter the patterns use and every lower-case
  // letter of the language's alphabet, and the boundary.
  std::set<std::uint8_t> letters;
  for (const TexPattern& p : patterns)
    for (const char c : p.chars)
      if (static_cast<std::uint8_t>(c) != kBoundary) letters.insert(static_cast<std::uint8_t>(c));
  const std::set<std::uint8_t> named = letters;
  const std::uint8_t* attributes = pl::lang_cty(language);
  // Letters that no pattern names can still stand next to one in a word, and a pattern that is
  // extended by a neighbour matches only beside the characters in this set.
  for (int c = 0; c < 256; ++c) {
    const auto u = static_cast<std::uint8_t>(c);
    if (u != kBoundary && (attributes[u] & pl::kAttrAlphabet) && (attributes[u] & pl::kAttrLower) &&
        IsLetter(language, u) && pl::t_lower(language)[u] == u)
      letters.insert(u);
  }
  std::vector<std::uint8_t> beside(letters.begin(), letters.end());
  beside.push_back(kBoundary);

  std::size_t clamped = 0;
  std::size_t farlevels = 0;
  Stored stored;
  auto add = [&](const std::string& key, std::vector<std::uint8_t> after) {
    // The gap after a one-character pattern is index 1 and stays there when a neighbour is added
    // behind it: a1 becomes ab, ac and so on, each with the levels 0, 1.
    if (key.size() == 1) {
      after.resize(2, 0);
      for (const std::uint8_t z : beside) Merge(&stored, key + static_cast<char>(z), after);
    } else {
      Merge(&stored, key, after);
    }
  };
  // The file holds levels 1 to 7. Two levels of the same parity with no level of the other parity used
  // between them decide every gap alike, so they become one: TeX's 1-6 and 8 fit as they are. What still
  // lies above 7 is written as 6 or 7.
  std::uint8_t levelmap[10] = {};
  {
    bool used[10] = {};
    for (const TexPattern& p : patterns)
      for (const std::uint8_t v : p.levels)
        if (v > 0 && v < 10) used[v] = true;
    std::uint8_t current = 0;
    int previous = 0;
    // The first level used starts at 1 or 2 to keep its parity, and each change of parity adds 1,
    // so odd stays odd and even stays even. If 1, 3, 4 and 9 are used, they become 1, 1, 2 and 3.
    for (int v = 1; v < 10; ++v) {
      if (!used[v]) continue;
      if (previous == 0 || (previous - v) % 2 != 0)
        current = static_cast<std::uint8_t>(current + (previous == 0 ? 2 - v % 2 : 1));
      levelmap[v] = current;
      previous = v;
    }
  }
  // A pattern given again replaces the earlier one: pattern lists add such lines to override.
  std::unordered_map<std::string, std::size_t> lastof;
  for (std::size_t i = 0; i < patterns.size(); ++i) lastof[patterns[i].chars] = i;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const TexPattern& p = patterns[i];
    if (lastof[p.chars] != i) continue;
    std::vector<std::uint8_t> levels = p.levels;
    for (std::uint8_t& v : levels) {
      if (v < 10) v = levelmap[v];
      // Folding can still leave 8 and 9, as when all of 1 to 9 are in use. They become 6 and 7,
      // which keeps their parity.
      if (v > 7) {
        v = v % 2 ? 7 : 6;
        ++clamped;
      }
    }
    // A level before the boundary lies outside the word, so it is dropped below rather than moved.
    const bool before = levels[0] != 0 && static_cast<std::uint8_t>(p.chars[0]) != kBoundary;
    if (before) {
      // The level before the first character moves to the gap after a character put in front.
      for (const std::uint8_t z : beside) {
        // Wherever the pattern can match, a letter or the boundary stands in front of it, so the
        // longer keys replace it and it is not stored by itself. 1ba gives xba with the levels 0,
        // 1, 0, 0, and the same for each other neighbour.
        const std::string key = static_cast<char>(z) + p.chars;
        std::vector<std::uint8_t> cut(1, 0);
        cut.insert(cut.end(), levels.begin(), levels.end());
        if (cut.size() > kMaxPosition + 1) {
          if (std::any_of(cut.begin() + kMaxPosition + 1, cut.end(), [](std::uint8_t v) { return v != 0; }))
            ++farlevels;
          cut.resize(kMaxPosition + 1);
        }
        add(key, cut);
      }
      continue;
    }
    // levels[k] is before character k counted from 0, which is after character k counted from 1,
    // so the indexes fit as they are. Only index 0 has no place in the file.
    std::vector<std::uint8_t> after(levels.begin(), levels.end());
    after[0] = 0;
    if (after.size() > kMaxPosition + 1) {
      if (std::any_of(after.begin() + kMaxPosition + 1, after.end(), [](std::uint8_t v) { return v != 0; }))
        ++farlevels;
      after.resize(kMaxPosition + 1);
    }
    if (std::all_of(after.begin(), after.end(), [](std::uint8_t v) { return v == 0; })) continue;
    add(p.chars, after);
  }
  if (options.rightmin == 3) {
    for (const std::uint8_t z : beside)
      for (const std::uint8_t x : letters)
        for (const std::uint8_t y : letters) {
          // The 6 sits after z, before the last two letters; it is even and outranks levels 1 to
          // 5. With 30 letters this makes 31 * 30 * 30 = 27900 keys.
          const std::string key = {static_cast<char>(z), static_cast<char>(x), static_cast<char>(y),
                                   static_cast<char>(kBoundary)};
          Merge(&stored, key, {0, 6});
        }
  }
  // Here the 6 is after the third character of the key, which is the word's second letter, because
  // the boundary counts as the first.
  if (options.leftmin == 3) {
    for (const std::uint8_t x : letters)
      for (const std::uint8_t y : letters)
        Merge(&stored, std::string{static_cast<char>(kBoundary), static_cast<char>(x), static_cast<char>(y)},
              {0, 0, 0, 6});
  }
  if (clamped) report->notes.push_back(std::to_string(clamped) + " levels above 7 written as 6 or 7");
  if (farlevels)
    report->notes.push_back(std::to_string(farlevels) + " patterns have levels beyond position 11; those left out");

  Set patternset;
  std::map<int, std::size_t> frequency;
  // The map hands out the keys in byte order, which MakeBlocks needs. Level 5 after character 3
  // becomes 3 * 8 + 5 = 29; gaps without a level are not written.
  for (const auto& [key, after] : stored) {
    std::vector<std::uint8_t> levelbytes;
    for (std::size_t p = 1; p < after.size(); ++p)
      if (after[p]) levelbytes.push_back(static_cast<std::uint8_t>(p * 8 + after[p]));
    if (levelbytes.empty()) continue;
    if (levelbytes.size() > 17) levelbytes.resize(17);
    for (const std::uint8_t b : levelbytes) ++frequency[b];
    patternset.keys.push_back(key);
    patternset.levelbytes.push_back(levelbytes);
  }
  report->stored = patternset.keys.size();
  int defaulta = 0;
  int defaultb = 0;
  {
    // Highest count first, and of equal counts the larger byte. The two winners are what the
    // header flags in MakeBlocks stand for, so the file's head has to name them.
    std::vector<std::pair<std::size_t, int>> ranked;
    for (const auto& [b, n] : frequency) ranked.emplace_back(n, b);
    std::sort(ranked.rbegin(), ranked.rend());
    if (!ranked.empty()) defaulta = ranked[0].second;
    if (ranked.size() > 1) defaultb = ranked[1].second;
  }

  // Exceptions: only the gaps where the word breaks otherwise than the patterns say.
  const Liang liang(patterns);
  std::map<std::string, std::vector<std::uint8_t>> exceptionmap;
  for (const TexException& e : exceptions) {
    const int n = static_cast<int>(e.word.size());
    std::set<int> wanted;
    // Breaks within the margins are dropped here because the matcher leaves them out too;
    // otherwise they would look like differences.
    for (const int j : e.breaks)
      if (j >= options.leftmin && j <= n - options.rightmin) wanted.insert(j);
    const std::vector<int> given = liang.Breaks(e.word, options.leftmin, options.rightmin);
    const std::set<int> patternbreaks(given.begin(), given.end());
    std::vector<std::uint8_t> levelbytes;
    bool fits = true;
    for (int j = 1; j < n; ++j) {
      const bool want = wanted.count(j) != 0;
      if (want == (patternbreaks.count(j) != 0)) continue;
      if (j > kMaxExceptionPosition) fits = false;
      // A break to add after letter 5 is written as 5, one to take away as 5 + 32 = 37.
      levelbytes.push_back(static_cast<std::uint8_t>(j + (want ? 0 : 32)));
    }
    if (!fits || levelbytes.size() > 17) {
      report->notes.push_back("exception " + Show(e.word, language) + " breaks beyond the 31st letter; left out");
      continue;
    }
    const std::string key = e.word + static_cast<char>(kBoundary);
    // An exception that agrees with the patterns needs no entry. It also cancels an earlier one
    // for the same word, so that the last one given decides.
    if (levelbytes.empty()) {
      exceptionmap.erase(key);
      continue;
    }
    exceptionmap[key] = levelbytes;
  }
  Set exceptionset;
  for (const auto& [key, levelbytes] : exceptionmap) {
    exceptionset.keys.push_back(key);
    exceptionset.levelbytes.push_back(levelbytes);
  }
  report->exceptions = exceptionset.keys.size();

  const Blocks patternblocks = MakeBlocks(patternset, defaulta, defaultb);
  const Blocks exceptionblocks = MakeBlocks(exceptionset, 0, 0);
  std::size_t largest = 0;
  for (const Blocks* b : {&patternblocks, &exceptionblocks})
    for (const std::string& s : b->strings) largest = std::max(largest, s.size());
  int version = options.version;
  std::size_t pagesize = 1024;
  // Version 7 has pages of 1024 bytes and is written unless a block is larger or version 8 is
  // asked for. Version 8 states its page size: a block of 3000 bytes leads to 4096.
  if (largest > 1024 || version == 8) {
    version = 8;
    while (pagesize < largest) pagesize *= 2;
    // The size is written in two bytes, and 32768 is the largest power of two that fits there.
    if (pagesize > 32768) {
      *error = "a block of " + std::to_string(largest) + " bytes is too large for a page";
      return false;
    }
  } else {
    version = 7;
  }
  report->version = version;
  report->pagesize = pagesize;

  const int width = 4;
  std::vector<std::uint8_t>& out = *bytes;
  out.clear();
  out.push_back(static_cast<std::uint8_t>(version));
  out.push_back(static_cast<std::uint8_t>(language));
  out.push_back('H');
  out.push_back('Y');
  out.push_back(static_cast<std::uint8_t>(defaulta));
  out.push_back(static_cast<std::uint8_t>(defaultb));
  if (version == 8) {
    PutNumber(&out, static_cast<std::uint32_t>(pagesize), 2);
    PutNumber(&out, 0, 2);
    PutNumber(&out, 0, 2);
    PutNumber(&out, 0, 2);
  }
  auto textsize = [](const Blocks& b) {
    std::size_t n = 0;
    for (const std::string& s : b.strings) n += s.size();
    return static_cast<std::uint32_t>(n);
  };
  // The rules' word list: sorted entries, each after as many tag bytes as the longest tag list.
  std::map<std::string, std::vector<std::uint8_t>> listed;
  std::size_t tagcount = 0;
  for (const auto& [word, tags] : options.wordlist) {
    const std::string text = InternalText(word, language);
    if (text.empty() || text.size() > 63) {
      report->notes.push_back("rule word " + word + " cannot be held; left out");
      continue;
    }
    std::string lower;
    // Entries are keyed in lower case, so two spellings that differ only in capitals share one,
    // with the tags of the later.
    for (const char c : text) lower += static_cast<char>(pl::t_lower(language)[static_cast<std::uint8_t>(c)]);
    listed[lower] = tags;
    tagcount = std::max(tagcount, tags.size());
  }
  std::vector<std::uint8_t> wordlist;
  // An empty list writes nothing, not even the tag count. If the longest tag list has two, a word
  // with the single tag 5 is written as 5, 0, its letters and a 0.
  if (!listed.empty()) {
    wordlist.push_back(static_cast<std::uint8_t>(tagcount));
    for (const auto& [word, tags] : listed) {
      for (std::size_t i = 0; i < tagcount; ++i) wordlist.push_back(i < tags.size() ? tags[i] : 0);
      wordlist.insert(wordlist.end(), word.begin(), word.end());
      wordlist.push_back(0);
    }
  }
  std::vector<std::uint8_t> stringblock;
  std::uint32_t nstrings = 0;
  for (const std::string& text : options.strings) {
    const std::string internal = InternalText(text, language);
    if (internal.empty()) continue;
    stringblock.insert(stringblock.end(), internal.begin(), internal.end());
    stringblock.push_back(0);
    ++nstrings;
  }
  // With these nine numbers of 4 bytes and the 512 table bytes after them, the fixed part ends at
  // 6 + 36 + 512 = 554 in version 7 and, with its 8 extra bytes, at 562 in version 8.
  const std::uint32_t numbers[9] = {static_cast<std::uint32_t>(patternblocks.strings.size()),
                                    textsize(patternblocks),
                                    static_cast<std::uint32_t>(patternblocks.pairs.size()),
                                    static_cast<std::uint32_t>(exceptionblocks.strings.size()),
                                    textsize(exceptionblocks),
                                    static_cast<std::uint32_t>(exceptionblocks.pairs.size()),
                                    static_cast<std::uint32_t>(wordlist.size()),
                                    static_cast<std::uint32_t>(stringblock.size()),
                                    nstrings};
  for (const std::uint32_t v : numbers) PutNumber(&out, v, width);
  for (int b = 0; b < 256; ++b) out.push_back(static_cast<std::uint8_t>(b));
  for (int b = 0; b < 256; ++b) out.push_back(0);

  // Where the block strings go: after the tables, from a page start; a block that does not fit in the
  // rest of a page starts the next one.
  std::size_t tables = out.size();
  // This sum has to agree with what is written further down. If the tables ran past the first
  // block's offset, the resize there would cut them off.
  for (const Blocks* b : {&patternblocks, &exceptionblocks})
    if (!b->strings.empty()) tables += b->strings.size() * width + b->pairs.size() + b->bounds.size();
  tables += wordlist.size() + stringblock.size();
  std::size_t at = (tables + pagesize - 1) / pagesize * pagesize;
  std::vector<std::uint32_t> offsets[2];
  int k = 0;
  for (const Blocks* b : {&patternblocks, &exceptionblocks}) {
    for (const std::string& s : b->strings) {
      // With pages of 1024 and at = 1900, a block of 200 bytes would run from 876 to 1076 within
      // its page, so it moves to 2048. No block is larger than a page, because the page size was
      // chosen to hold the largest.
      if (at % pagesize + s.size() > pagesize) at = (at / pagesize + 1) * pagesize;
      offsets[k].push_back(static_cast<std::uint32_t>(at));
      at += s.size();
    }
    ++k;
  }
  k = 0;
  for (const Blocks* b : {&patternblocks, &exceptionblocks}) {
    if (!b->strings.empty()) {
      for (const std::uint32_t o : offsets[k]) PutNumber(&out, o, width);
      out.insert(out.end(), b->pairs.begin(), b->pairs.end());
      out.insert(out.end(), b->bounds.begin(), b->bounds.end());
    }
    ++k;
  }
  out.insert(out.end(), wordlist.begin(), wordlist.end());
  out.insert(out.end(), stringblock.begin(), stringblock.end());
  k = 0;
  for (const Blocks* b : {&patternblocks, &exceptionblocks}) {
    for (std::size_t i = 0; i < b->strings.size(); ++i) {
      // Fills the gap up to the block's offset with zeros. The offsets only rise in this order, so
      // nothing already written is cut.
      out.resize(offsets[k][i], 0);
      out.insert(out.end(), b->strings[i].begin(), b->strings[i].end());
    }
    ++k;
  }
  out.resize((out.size() + pagesize - 1) / pagesize * pagesize, 0);
  if (!named.empty()) {
    std::string missing;
    for (int c = 0; c < 256; ++c) {
      const auto u = static_cast<std::uint8_t>(c);
      if (IsLetter(language, u) && (pl::t_ctype(language)[u] & pl::kClassLower) && !named.count(u) && u != kBoundary)
        missing += static_cast<char>(u);
    }
    if (!missing.empty())
      report->notes.push_back("letters that no pattern names, so break no pattern before them: " +
                              Show(missing, language));
  }
  return true;
}

bool CompileHyphenation(const std::vector<std::string>& sources, const HyphenationOptions& options,
                        const std::string& output, HyphenationReport* report, std::string* error) {
  std::vector<TexPattern> patterns;
  std::vector<TexException> exceptions;
  if (!ReadTexSources(sources, options, &patterns, &exceptions, report, error)) return false;
  std::vector<std::uint8_t> bytes;
  if (!BuildHyphenation(patterns, exceptions, options, &bytes, report, error)) return false;
  // The output is opened only after the sources are read and the bytes built, so an error in a
  // source leaves an earlier output as it was.
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    *error = output + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace polydict
