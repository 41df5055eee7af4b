/*
 * Expands a dictionary of stems with affix flags into a flat, sorted list of word forms. The affix
 * text is read into prefix and suffix classes keyed by flag; each stem's flags then select the
 * classes that are applied to it, level by level, until a word cap is reached. The affix file must
 * be read before the stems, because its encoding, flag style, aliases and ignored letters decide
 * how a stem line is parsed; a plain word list sets its encoding directly instead. Matching works
 * on UTF-32, so that lengths and conditions count code points, and words are kept and written as
 * UTF-8.
 */
#include "affix_expander.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "file_io.h"

namespace polydict {

namespace {

using Flag = std::uint32_t;
using Flags = std::vector<Flag>;

// The ways an affix file writes its flags.
enum class FlagKind { kChar, kLong, kNumber, kUtf8 };

// One position of an affix condition: a letter, any letter, or a class of letters (negated or not).
struct CondUnit {
  bool any = false;
  bool negated = false;
  std::u32string letters;
  // A negated class accepts what its letters do not hold: [^ay] accepts e and refuses y.
  bool Matches(char32_t c) const {
    if (any) return true;
    const bool in = letters.find(c) != std::u32string::npos;
    return negated ? !in : in;
  }
};

struct AffixEntry {
  // Taken off the word's end (suffix) or start (prefix) before `add` is put there; empty where the
  // file writes 0.
  std::u32string strip;
  std::u32string add;
  bool joined = false;  // the affix adds an apostrophe or a hyphen: it joins a word of its own
  // Must stay sorted, since Has looks flags up by binary search.
  Flags cont;           // the flags the affixed form carries on (sorted)
  // Tested on the word before `strip` is removed; empty means no condition.
  std::vector<CondUnit> condition;
};

struct AffixClass {
  bool suffix = true;
  // A prefix and a suffix combine on one stem only if both their classes have this set.
  bool cross = false;
  std::vector<AffixEntry> entries;
};

// Decodes by the lead byte without validating: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
std::u32string Utf32(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = c;
    if (c >= 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    }
    // The bound keeps a sequence cut off at the end of the text from reading past it; the step
    // below then ends the loop.
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

// The reverse of Utf32: U+2019 becomes E2 80 99.
std::string Utf8(const std::u32string& s) {
  std::string out;
  for (const char32_t c : s) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// The text in UTF-8, converted from `encoding` (as an affix file names it).
bool ToUtf8(const std::string& text, std::string encoding, std::string* out) {
  // `encoding` is a copy, so the caller's spelling stays as it was for its error message.
  std::transform(encoding.begin(), encoding.end(), encoding.begin(), [](unsigned char c) { return std::toupper(c); });
  // A file that names no encoding is taken as UTF-8, and the text is passed on unchecked.
  if (encoding.empty() || encoding == "UTF-8") {
    *out = text;
    return true;
  }
  // Affix files write ISO8859-1 where the converter is given ISO-8859-1; 8 is the length of the
  // prefix replaced.
  if (encoding.rfind("ISO8859-", 0) == 0) encoding = "ISO-8859-" + encoding.substr(8);
  return ConvertToUtf8(text, encoding, out);
}

// Splits at runs of whitespace, so no field is ever empty and callers may read a field's first
// character.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Writes the words to `path`, sorted, one a line.
bool WriteSorted(const std::unordered_set<std::string>& kept, const std::string& path, std::string* error) {
  // The set has no fixed order; sorting makes the same words give the same file.
  std::vector<std::string> words(kept.begin(), kept.end());
  std::sort(words.begin(), words.end());
  std::string out;
  for (const std::string& w : words) out += w + "\n";
  return WriteFileAtomically(path, std::vector<std::uint8_t>(out.begin(), out.end()), error);
}

// How many affixes a form carries, in the order a cap gives them up: stems, one suffix, one prefix, a
// prefix and a suffix, two suffixes.
constexpr int kStem = 0, kSuffix = 1, kPrefix = 2, kBoth = 3, kTwoSuffixes = 4, kLevels = 5;

class Expander {
 public:
  bool ReadAffixes(const std::string& text, std::string* error);
  bool Parse(const std::string& text, Flags* out) const;
  bool Expand(const std::string& dic, const std::string& extra, const ExpandOptions& options, const std::string& output,
              ExpandStats* stats, std::string* error);
  // A plain word list: in this encoding, and a line with a space or tab is no word.
  void SetPlainList(const std::string& encoding) {
    encoding_ = encoding;
    plain_ = true;
  }

 private:
  // Zero stands for a special flag the affix file does not define, so it must never match.
  bool Has(const Flags& flags, Flag f) const { return f != 0 && std::binary_search(flags.begin(), flags.end(), f); }
  static bool Matches(const AffixEntry& e, const std::u32string& word, bool suffix);
  // Calls `emit`(form) for each form of `stem` of the kind `level` (below).
  template <typename Emit>
  void Forms(const std::u32string& stem, const Flags& flags, const ExpandOptions& options, int level, Emit emit) const;

  std::string encoding_;
  FlagKind kind_ = FlagKind::kChar;
  // Alias number n is at index n - 1; while this is empty, Parse reads digits as plain flags.
  std::vector<Flags> aliases_;
  std::unordered_map<Flag, AffixClass> classes_[2];  // the prefix classes, the suffix classes
  Flag needaffix_ = 0, onlyincompound_ = 0, forbidden_ = 0, circumfix_ = 0;
  // Letters taken out of the dictionary's stems and of the text an affix adds, so that both are
  // spelled alike.
  std::u32string ignore_;
  bool plain_ = false;
};

// Turns a flag field into sorted flags. Once aliases are loaded, an all-digit field is an alias
// number counted from 1, and 0 or a number past the last alias fails. Empty text succeeds with no
// flags, which is how a bare stem is read.
bool Expander::Parse(const std::string& text, Flags* out) const {
  out->clear();
  if (!aliases_.empty() && !text.empty() && std::all_of(text.begin(), text.end(), ::isdigit)) {
    const std::size_t n = std::stoul(text);
    if (n == 0 || n > aliases_.size()) return false;
    *out = aliases_[n - 1];
    return true;
  }
  switch (kind_) {
    case FlagKind::kChar:
      for (const char c : text) out->push_back(static_cast<unsigned char>(c));
      break;
    case FlagKind::kUtf8:
      for (const char32_t c : Utf32(text)) out->push_back(c);
      break;
    // Two bytes make one flag: AaBb gives 0x4161 and 0x4262.
    case FlagKind::kLong:
      for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out->push_back((static_cast<unsigned char>(text[i]) << 8) | static_cast<unsigned char>(text[i + 1]));
      break;
    case FlagKind::kNumber: {
      std::istringstream in(text);
      std::string part;
      // 12,7 gives the flags 7 and 12 after the sort; an empty part, as in 3,,5, fails.
      while (std::getline(in, part, ',')) {
        if (part.empty() || !std::all_of(part.begin(), part.end(), ::isdigit)) return false;
        out->push_back(static_cast<Flag>(std::stoul(part)));
      }
      break;
    }
  }
  std::sort(out->begin(), out->end());
  return true;
}

// Gives one unit per letter position, not per character of the text: [^aeiou]y becomes two units,
// a negated class and y. A lone dot gives none, so it asks nothing of the word, not even a length.
std::vector<CondUnit> ParseCondition(const std::u32string& text) {
  std::vector<CondUnit> out;
  if (text == U".") return out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    CondUnit u;
    if (text[i] == U'.') {
      u.any = true;
    } else if (text[i] == U'[') {
      std::size_t j = i + 1;
      if (j < text.size() && text[j] == U'^') {
        u.negated = true;
        ++j;
      }
      while (j < text.size() && text[j] != U']') u.letters.push_back(text[j++]);
      // Leaves i on the closing bracket, which the loop then steps over; a class that is never
      // closed runs to the end of the text.
      i = j;
    } else {
      u.letters.push_back(text[i]);
    }
    out.push_back(u);
  }
  return out;
}

// Collects the lines first and interprets them afterwards, because the flag style and the aliases
// govern how affix lines are parsed wherever they stand in the file. The order below matters:
// aliases, special flags, ignored letters, then the affix lines.
bool Expander::ReadAffixes(const std::string& raw, std::string* error) {
  // The encoding is named in ASCII, before anything that needs it.
  {
    std::istringstream in(raw);
    std::string line;
    while (std::getline(in, line)) {
      const auto f = Fields(line);
      if (f.size() >= 2 && f[0] == "SET") {
        encoding_ = f[1];
        break;
      }
    }
  }
  std::string text;
  if (!ToUtf8(raw, encoding_, &text)) {
    *error = "cannot convert from " + encoding_;
    return false;
  }
  std::istringstream in(text);
  std::string line;
  std::map<std::string, std::string> special;
  // Alias and affix lines together, held back until the whole file has been read.
  std::vector<std::vector<std::string>> affixlines;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto f = Fields(line);
    if (f.empty() || f[0][0] == '#') continue;
    if (f[0] == "FLAG" && f.size() >= 2) {
      if (f[1] == "long") kind_ = FlagKind::kLong;
      if (f[1] == "num") kind_ = FlagKind::kNumber;
      if (f[1] == "UTF-8") kind_ = FlagKind::kUtf8;
    } else if (f[0] == "AF" && f.size() >= 2) {
      // The first AF line gives the count; the others one alias each.
      if (special.count("AF") == 0)
        special["AF"] = f[1];
      else
        affixlines.push_back(f);
    } else if ((f[0] == "NEEDAFFIX" || f[0] == "PSEUDOROOT" || f[0] == "ONLYINCOMPOUND" || f[0] == "FORBIDDENWORD" ||
                f[0] == "CIRCUMFIX" || f[0] == "IGNORE") &&
               f.size() >= 2) {
      // Both names are stored as one, so the code below has a single flag to test.
      special[f[0] == "PSEUDOROOT" ? "NEEDAFFIX" : f[0]] = f[1];
    } else if ((f[0] == "PFX" || f[0] == "SFX") && f.size() >= 4) {
      affixlines.push_back(f);
    }
  }
  // Aliases first: a numbered flag of an affix line may name one.
  std::vector<Flags> aliases;
  // The aliases gather in a local list while aliases_ is still empty; otherwise a numeric flag
  // inside a later alias would be looked up as an alias itself.
  for (const auto& f : affixlines) {
    if (f[0] != "AF") continue;
    Flags flags;
    if (!Parse(f[1], &flags)) {
      *error = "bad alias " + f[1];
      return false;
    }
    aliases.push_back(flags);
  }
  // Parse the special flags before aliases are known: they are written as flags, never as aliases.
  const auto one = [&](const char* name) -> Flag {
    const auto it = special.find(name);
    Flags flags;
    // An option that is absent or does not parse gives 0, which switches its rule off.
    if (it == special.end() || !Parse(it->second, &flags) || flags.empty()) return 0;
    return flags.front();
  };
  needaffix_ = one("NEEDAFFIX");
  onlyincompound_ = one("ONLYINCOMPOUND");
  forbidden_ = one("FORBIDDENWORD");
  circumfix_ = one("CIRCUMFIX");
  if (special.count("IGNORE")) ignore_ = Utf32(special["IGNORE"]);
  // From here on Parse resolves alias numbers, as continuation flags and stem lines need.
  aliases_ = std::move(aliases);
  for (const auto& f : affixlines) {
    if (f[0] == "AF") continue;
    Flags flag;
    {
      // A class's own flag is never an alias.
      std::vector<Flags> saved;
      // Hides the aliases for this one parse, so that in a file with numeric flags the class 3 is
      // flag 3 and not the third alias. They are put back before either outcome is handled.
      saved.swap(aliases_);
      const bool ok = Parse(f[1], &flag);
      saved.swap(aliases_);
      // Single-byte flags take the first byte of a longer letter, as the stems' flags do.
      if (ok && kind_ == FlagKind::kChar) flag.assign(1, static_cast<unsigned char>(f[1][0]));
      if (!ok || flag.size() != 1) {
        *error = "bad affix flag " + f[1];
        return false;
      }
    }
    // One flag may name a prefix class and a suffix class, each of its own.
    const bool suffix = f[0] == "SFX";
    AffixClass& cls = classes_[suffix ? 1 : 0][flag.front()];
    // A header such as SFX A Y 2 has nothing but a comment after its count. SFX A Y 2 . has a
    // fifth field, so it is an entry that strips Y and adds 2. The count itself is not used.
    const bool header = (f[2] == "Y" || f[2] == "N") && std::all_of(f[3].begin(), f[3].end(), ::isdigit) &&
                        (f.size() == 4 || f[4][0] == '#');
    if (header) {
      cls.suffix = suffix;
      cls.cross = f[2] == "Y";
      continue;
    }
    AffixEntry e;
    if (f[2] != "0") e.strip = Utf32(f[2]);
    std::string add = f[3];
    // The flags are split off before the test for 0, so 0/X adds no letters yet still carries X.
    const auto slash = add.find('/');
    if (slash != std::string::npos) {
      if (!Parse(add.substr(slash + 1), &e.cont)) {
        *error = "bad continuation flags in " + add;
        return false;
      }
      add.resize(slash);
    }
    if (add != "0") e.add = Utf32(add);
    for (const char32_t c : ignore_) e.add.erase(std::remove(e.add.begin(), e.add.end(), c), e.add.end());
    // A missing condition, or a comment in its place, counts as the dot that matches any word.
    e.condition = ParseCondition(f.size() >= 5 && f[4][0] != '#' ? Utf32(f[4]) : U".");
    // Tested after the ignored letters are gone, so an ignored hyphen does not mark the affix as
    // joined.
    e.joined = e.add.find_first_of(U"'-\u2019") != std::u32string::npos;
    cls.entries.push_back(std::move(e));
  }
  return true;
}

// Tells whether an entry applies to a word; both its strip and its condition must fit. The size
// checks come first because the subtractions below are unsigned and would wrap. An entry that
// strips the whole word and adds nothing is refused, as it would leave an empty form.
bool Expander::Matches(const AffixEntry& e, const std::u32string& word, bool suffix) {
  const std::size_t n = word.size();
  if (e.strip.size() > n || (e.strip.size() == n && e.add.empty())) return false;
  if (e.condition.size() > n) return false;
  if (suffix) {
    if (word.compare(n - e.strip.size(), e.strip.size(), e.strip) != 0) return false;
    // The condition is lined up with the word's end. For carry with strip y, add ies and condition
    // [^aeiou]y, the units test r and y, and the form becomes carries.
    for (std::size_t k = 0; k < e.condition.size(); ++k)
      if (!e.condition[k].Matches(word[n - e.condition.size() + k])) return false;
  } else {
    if (word.compare(0, e.strip.size(), e.strip) != 0) return false;
    for (std::size_t k = 0; k < e.condition.size(); ++k)
      if (!e.condition[k].Matches(word[k])) return false;
  }
  return true;
}

// May emit the same form several times, for instance through two flags; the caller removes
// repeats. It must emit the same forms in each call with the same arguments, since Expand first
// counts them and then takes them.
template <typename Emit>
void Expander::Forms(const std::u32string& stem, const Flags& flags, const ExpandOptions& options, int level,
                     Emit emit) const {
  if (Has(flags, forbidden_)) return;
  if (level == kStem) {
    // Such a stem is not a word by itself, but the other levels still build forms from it.
    if (!Has(flags, needaffix_) && !Has(flags, onlyincompound_)) emit(stem);
    return;
  }
  // Puts prefixes on a form that already has its suffix. `from` names the classes to try, and the
  // form given here must come from a class that allows crossing.
  const auto prefixes = [&](const std::u32string& word, const Flags& from, bool needcircumfix) {
    for (const Flag p : from) {
      const auto it = classes_[0].find(p);
      if (it == classes_[0].end() || !it->second.cross) continue;
      for (const AffixEntry& e : it->second.entries) {
        if (!Matches(e, word, false) || (e.joined && !options.joined)) continue;
        // The two halves of a circumfix go together: a suffix marked as one takes only prefixes
        // marked likewise, and an unmarked suffix takes none of those.
        if (needcircumfix != Has(e.cont, circumfix_) && circumfix_ != 0) continue;
        if (Has(e.cont, needaffix_) || Has(e.cont, onlyincompound_)) continue;
        emit(e.add + word.substr(e.strip.size()));
      }
    }
  };
  for (const Flag s : flags) {
    // The prefix level starts from the prefix classes; the levels with a suffix start from the
    // suffix classes and add any prefix last.
    const auto& classes = classes_[level == kPrefix ? 0 : 1];
    const auto it = classes.find(s);
    if (it == classes.end()) continue;
    const AffixClass& cls = it->second;
    for (const AffixEntry& e : cls.entries) {
      if (!Matches(e, stem, cls.suffix) || (e.joined && !options.joined)) continue;
      const std::u32string form =
          cls.suffix ? stem.substr(0, stem.size() - e.strip.size()) + e.add : e.add + stem.substr(e.strip.size());
      const bool circumfix = circumfix_ != 0 && Has(e.cont, circumfix_);
      // A form that needs a further affix, occurs only in compounds or is half of a circumfix is
      // no word yet, though later steps may build on it.
      const bool alone = !Has(e.cont, needaffix_) && !Has(e.cont, onlyincompound_) && !circumfix;
      if (alone && (level == kSuffix || level == kPrefix)) emit(form);
      if (level == kBoth && cls.cross) {
        // Prefixes may come from the stem's own flags or, on the next line, from those the suffix
        // carries on.
        prefixes(form, flags, circumfix);
        if (!e.cont.empty()) prefixes(form, e.cont, circumfix);
      }
      if (!options.twofold || level != kTwoSuffixes) continue;
      // The second suffix is named by the first one's continuation flags, and its condition is
      // tested on the form, not on the stem. If ful carries the flag of ness, care gives careful
      // and then carefulness.
      for (const Flag s2 : e.cont) {
        const auto it2 = classes_[1].find(s2);
        if (it2 == classes_[1].end()) continue;
        for (const AffixEntry& e2 : it2->second.entries) {
          if (!Matches(e2, form, true) || (e2.joined && !options.joined)) continue;
          if (Has(e2.cont, needaffix_) || Has(e2.cont, onlyincompound_)) continue;
          const std::u32string form2 = form.substr(0, form.size() - e2.strip.size()) + e2.add;
          // Either suffix can be the half that calls for a matching prefix.
          const bool circumfix2 = circumfix || (circumfix_ != 0 && Has(e2.cont, circumfix_));
          if (!circumfix2) emit(form2);
          // Forms with a prefix and two suffixes also count as this last level.
          if (cls.cross && it2->second.cross) prefixes(form2, flags, circumfix2);
        }
      }
    }
  }
}

// Reads the stems, then builds the forms one level at a time under the length limit and the cap.
// `raw` is converted from the affix file's or the list's encoding, while `extra` is read as UTF-8.
bool Expander::Expand(const std::string& raw, const std::string& extra, const ExpandOptions& options,
                      const std::string& output, ExpandStats* stats, std::string* error) {
  std::string text;
  if (!ToUtf8(raw, encoding_, &text)) {
    *error = "cannot convert from " + encoding_;
    return false;
  }
  struct Stem {
    std::u32string word;
    Flags flags;
  };
  std::vector<Stem> stems;
  std::istringstream in(text);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A leading # marks a comment in plain lists alone; in a dictionary it can begin a stem.
    // Skipping here leaves `first` set, so a count after opening comments is still recognized.
    if (plain_ && (line.empty() || line[0] == '#')) continue;
    if (first) {  // the stem count, where there is one
      first = false;
      // Digits alone on a later line are a word.
      if (!line.empty() && std::all_of(line.begin(), line.end(), ::isdigit)) continue;
    }
    if (plain_ && line.find_first_of(" \t") != std::string::npos) {
      ++stats->spaced;
      continue;
    }
    // The stem ends at the first unescaped slash, tab or space; morphological fields follow.
    std::string word;
    std::string flags;
    std::size_t i = 0;
    for (; i < line.size(); ++i) {
      // An escaped slash belongs to the word: km\/h/S gives the word km/h with the flag S.
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '/') {
        word.push_back('/');
        ++i;
      } else if (line[i] == '/' || line[i] == '\t' || line[i] == ' ') {
        break;
      } else {
        word.push_back(line[i]);
      }
    }
    if (i < line.size() && line[i] == '/') {
      const std::size_t end = line.find_first_of(" \t", i + 1);
      flags = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
    }
    if (word.empty()) continue;
    Stem s;
    s.word = Utf32(word);
    for (const char32_t c : ignore_) s.word.erase(std::remove(s.word.begin(), s.word.end(), c), s.word.end());
    // A stem whose flags do not parse is dropped without failing the run.
    if (!Parse(flags, &s.flags)) continue;
    stems.push_back(std::move(s));
  }
  // Words of a plain list beside the dictionary are stems without affixes.
  std::istringstream more(extra);
  while (std::getline(more, line)) {
    if (line.empty() || line[0] == '#' || line.find_first_of(" \t") != std::string::npos) continue;
    // Having no flags, these words yield a form at the stem level alone.
    stems.push_back({Utf32(line), {}});
  }
  stats->stems = stems.size();
  // Level by level, so that a cap drops the forms with more affixes first. Of the level that would pass it,
  // the forms whose affixes add the fewest letters to their stem are kept, and of those the shorter: running
  // text uses short endings and articles on long stems as much as on short ones. The cap is never overrun.
  std::unordered_set<std::string> kept;
  // Lengths run from 0 to maxlength + 1, where the last value stands for every form that is too
  // long.
  const std::size_t lengths = options.maxlength + 2;
  // Packs two numbers into one, letters added first and form length second, so ascending rank is
  // the order of preference. With maxlength 30, `lengths` is 32 and walk to walked ranks 2 * 32 +
  // 6 = 70. Both parts stay below `lengths`, so a rank always fits the table of lengths * lengths
  // counters.
  const auto rank = [&](const std::u32string& stem, const std::u32string& form) {
    const std::size_t added = form.size() > stem.size() ? std::min(form.size() - stem.size(), lengths - 1) : 0;
    return added * lengths + std::min(form.size(), options.maxlength + 1);
  };
  for (int level = 0; level < kLevels; ++level) {
    if (options.maxwords != 0 && kept.size() >= options.maxwords) break;  // later kinds are not counted
    // Generates a level's forms afresh for each of its two passes, one to count by rank and one to
    // collect, so forms beyond the cap need not be held in memory.
    const auto each = [&](auto&& take) {
      for (const Stem& s : stems)
        Forms(s.word, s.flags, options, level, [&](const std::u32string& form) { take(s.word, form); });
    };
    std::vector<std::size_t> byrank(lengths * lengths, 0);
    each([&](const std::u32string& stem, const std::u32string& form) { ++byrank[rank(stem, form)]; });
    std::vector<bool> keep(byrank.size(), false);
    // Repeats are counted here, so the bound is on the safe side.
    std::size_t room = options.maxwords == 0            ? SIZE_MAX
                       : options.maxwords > kept.size() ? options.maxwords - kept.size()
                                                        : 0;
    // With room for 100 and ranks of 60, 50 and 10 forms, the first is kept, the second does not
    // fit in the remaining 40, and the third is cut too although it would fit.
    bool full = false;
    for (std::size_t r = 0; r < byrank.size(); ++r) {
      // The remainder is the form's length. Testing it first keeps overlong forms from using up
      // room.
      if (r % lengths > options.maxlength) {
        stats->tooLong += byrank[r];
      } else if (!full && byrank[r] <= room) {
        room -= byrank[r];
        keep[r] = true;
      } else {
        full = true;  // once one rank is cut, so is every later one
        stats->capped += byrank[r];
      }
    }
    std::unordered_set<std::string> fresh;
    each([&](const std::u32string& stem, const std::u32string& form) {
      if (!keep[rank(stem, form)]) return;
      std::string word = Utf8(form);
      // A word known from an earlier level is not new, so `fresh` holds just what this level adds.
      if (kept.count(word) == 0) fresh.insert(std::move(word));
    });
    if (level == kTwoSuffixes) stats->twofold = fresh.size();
    kept.insert(fresh.begin(), fresh.end());
    // At this point `kept` holds the stems that are words by themselves and nothing else, so the
    // list has to be written now.
    if (level == kStem && !options.stems.empty() && !WriteSorted(kept, options.stems, error)) return false;
  }
  stats->words = kept.size();
  return WriteSorted(kept, output, error);
}

}  // namespace

// An empty `aff` means `dic` is a plain word list. The inputs are read before any expansion
// starts, so one that cannot be read leaves no output written.
bool ExpandAffixDictionary(const std::string& dic, const std::string& aff, const ExpandOptions& options,
                           const std::string& output, ExpandStats* stats, std::string* error) {
  *stats = {};
  std::string afftext;
  std::string dictext;
  std::string extratext;
  if (!ReadWholeFile(dic, &dictext, error)) return false;
  if (!options.extra.empty() && !ReadWholeFile(options.extra, &extratext, error)) return false;
  if (!aff.empty() && !ReadWholeFile(aff, &afftext, error)) return false;
  Expander expander;
  if (aff.empty()) expander.SetPlainList(options.encoding);
  if (!aff.empty() && !expander.ReadAffixes(afftext, error)) {
    *error = aff + ": " + *error;
    return false;
  }
  if (!expander.Expand(dictext, extratext, options, output, stats, error)) {
    // A message that already begins with the output path is left alone; others get the
    // dictionary's path in front, so the user can tell which file is meant.
    if (error->rfind(output, 0) != 0) *error = dic + ": " + *error;
    return false;
  }
  return true;
}

}  // namespace polydict
