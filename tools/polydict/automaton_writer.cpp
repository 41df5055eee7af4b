/*
 * Compiles the text source of a phonetic automaton into one byte image. Parser fills a Source line
 * by line, and Assemble lays it out as a header, lookup tables and a rule program. Rules are held
 * as a tree keyed by the letters of their patterns, so patterns with a common beginning share
 * nodes, and WriteEntries flattens that tree depth first. Names must be defined before use: the
 * language first, a class before the codes and masks that name it, a code before the letters,
 * rules and pairs that use it. The caller's byte vector is replaced only once the image is
 * complete.
 */
#include "automaton_writer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "core/base/byte_reader.h"
#include "core/charset/languages.h"
#include "file_io.h"
#include "lexicon_writer.h"
#include "polyling.h"
#include "services/trie/correction_automaton.h"

namespace polydict {

namespace {

using pl::u32;
using pl::u8;

// One less than the table size, because code 0 stands for no sound and is never handed to a named
// code.
constexpr u32 kMaxCodes = pl::kFcaCodes - 1;

// One rule entry of a list: what happens when its key follows, and the longer rules below it.
struct Entry {
  bool positional = false;
  // Index of the rule's last key counted from the word start, used only when `positional` is set;
  // "^ab" gives 1.
  u8 position = 0;
  // Starts with the number of letters to step back, then the codes, the last with 0x80 set. An
  // empty run marks a node that exists only because a longer pattern passes through it.
  std::vector<u8> run;  // the replacement, empty for none
  std::map<u8, std::vector<std::unique_ptr<Entry>>> nested;
};
using Entries = std::map<u8, std::vector<std::unique_ptr<Entry>>>;

struct Source {
  int language = 0;
  u8 options = 0;
  // `silent` is present from the start, so a source can use it without a class line.
  std::map<std::string, u32> classes{{"silent", pl::kCodeSilent}};
  u32 mask = 0;
  std::map<std::string, u8> codes;
  // Indexed by code number, so its size is also the number the next code gets.
  std::vector<u32> codeClasses{0};  // code 0 is no sound
  // Zero-filled, so a letter that no `letters` line names has no sound.
  u8 map[256] = {};
  std::map<u8, Entries> rules;  // by the pattern's first letter
  std::map<u8, std::set<u8>> first;
  std::map<u8, std::vector<std::pair<u8, u8>>> pairs;  // by the query's first sound code
};

std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The letters of a UTF-8 word in the language's internal set.
bool Letters(const std::string& text, int language, std::string* out) {
  std::vector<std::uint16_t> units;
  if (!Utf8ToUtf16(text, &units)) return false;
  // Room for three internal bytes for each UTF-16 unit, and the closing zero.
  std::vector<char> internal(3 * units.size() + 1);
  if (fm_unicode(internal.data(), units.data(), language, nullptr) != 0) return false;
  *out = internal.data();
  // An empty result counts as failure, which lets callers read the first letter without a check.
  return !out->empty();
}

class Parser {
 public:
  Parser(const std::string& name, std::string* error) : name_(name), error_(error) {}

  // Stops at the first bad line, and `src` then holds whatever was read before it. A carriage
  // return at a line's end does no harm, since Split takes it for white space.
  bool Parse(const std::string& text, Source* src) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      // Counted before blank and comment lines are passed over, so messages give the true line of
      // the source.
      ++line_;
      if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
      const auto words = Split(line);
      if (words.empty()) continue;
      if (!Directive(words, src)) return false;
    }
    if (src->language == 0) return Fail("no language given");
    if (src->codes.empty()) return Fail("no sound codes given");
    return true;
  }

 private:
  // Returns false so that a check can report and leave in one statement.
  bool Fail(const std::string& message) {
    *error_ = name_ + ":" + std::to_string(line_) + ": " + message;
    return false;
  }

  // Letters index byte tables, so a word that converts to two or more internal bytes is refused
  // like one that does not convert.
  bool Letter(const Source& src, const std::string& word, u8* letter) {
    std::string s;
    if (!Letters(word, src.language, &s) || s.size() != 1) return false;
    *letter = static_cast<u8>(s[0]);
    return true;
  }

  bool Directive(const std::vector<std::string>& w, Source* src) {
    const std::string& d = w[0];
    if (d == "language") {
      if (w.size() != 2) return Fail("language takes one number");
      src->language = std::atoi(w[1].c_str());
      if (!pl::lang_cfg(static_cast<u32>(src->language))) return Fail("invalid language " + w[1]);
      return true;
    }
    // Letters, pairs, first and rule lines convert their text with the language's set, so it has
    // to be known before them.
    if (src->language == 0) return Fail("the language must come first");
    if (d == "options") {
      for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i] == "keep-runs")
          src->options |= pl::kFcaKeepRuns;
        else if (w[i] == "length-penalty")
          src->options |= pl::kFcaLengthPenalty;
        else
          return Fail("unknown option " + w[i]);
      }
      return true;
    }
    if (d == "class") {
      if (w.size() != 3) return Fail("class takes a name and a bit");
      const int bit = std::atoi(w[2].c_str());
      // Classes are written as 16-bit words, hence the 0x8000 limit. The AND tests for a single
      // bit: 8 & 7 is 0 and passes, 6 & 5 is 4 and fails.
      if (bit < 1 || bit > 0x8000 || (bit & (bit - 1)) != 0) return Fail("a class bit is a power of two");
      src->classes[w[1]] = static_cast<u32>(bit);
      return true;
    }
    if (d == "mask") {
      for (std::size_t i = 1; i < w.size(); ++i) {
        const auto it = src->classes.find(w[i]);
        if (it == src->classes.end()) return Fail("unknown class " + w[i]);
        src->mask |= it->second;
      }
      return true;
    }
    if (d == "code") {
      if (w.size() < 2) return Fail("code takes a name");
      // "-" and "." are refused as names because `letters` and `rule` lines give them meanings of
      // their own.
      if (src->codes.count(w[1]) || w[1] == "-" || w[1] == ".") return Fail("code " + w[1] + " given twice");
      // The size counts code 0 too, so it stands one above the number of named codes; at 40
      // entries all 39 are used up.
      if (src->codeClasses.size() > kMaxCodes) return Fail("more than 39 sound codes");
      u32 bits = 0;
      for (std::size_t i = 2; i < w.size(); ++i) {
        const auto it = src->classes.find(w[i]);
        if (it == src->classes.end()) return Fail("unknown class " + w[i]);
        bits |= it->second;
      }
      src->codes[w[1]] = static_cast<u8>(src->codeClasses.size());
      src->codeClasses.push_back(bits);
      return true;
    }
    if (d == "letters") {
      if (w.size() < 3) return Fail("letters takes a code and letters");
      u8 code = 0;
      if (w[1] != "-") {
        const auto it = src->codes.find(w[1]);
        if (it == src->codes.end()) return Fail("unknown code " + w[1]);
        code = it->second;
      }
      for (std::size_t i = 2; i < w.size(); ++i) {
        u8 letter = 0;
        if (!Letter(*src, w[i], &letter)) return Fail("not one letter of the language: " + w[i]);
        // A later line for the same letter replaces the earlier code.
        src->map[letter] = code;
      }
      return true;
    }
    if (d == "pairs") {
      if (w.size() < 3) return Fail("pairs takes a code and letter pairs");
      const auto it = src->codes.find(w[1]);
      if (it == src->codes.end()) return Fail("unknown code " + w[1]);
      auto& list = src->pairs[it->second];
      for (std::size_t i = 2; i < w.size(); ++i) {
        std::string letters;
        // A lone "$" is not taken as the mark; it must follow a letter.
        const bool any = w[i].size() > 1 && w[i].back() == '$';
        if (!Letters(any ? w[i].substr(0, w[i].size() - 1) : w[i], src->language, &letters) ||
            letters.size() != (any ? 1u : 2u))
          return Fail("not a pair of letters, or a letter and $: " + w[i]);
        list.emplace_back(static_cast<u8>(letters[0]), any ? pl::kFcaAnyLetter : static_cast<u8>(letters[1]));
      }
      return true;
    }
    if (d == "first") {
      if (w.size() < 2) return Fail("first takes letters");
      u8 query = 0;
      if (!Letter(*src, w[1], &query)) return Fail("not one letter of the language: " + w[1]);
      auto& set = src->first[query];
      // The query letter goes into its own set, and the set drops it if the line names it again.
      set.insert(query);
      for (std::size_t i = 2; i < w.size(); ++i) {
        u8 letter = 0;
        if (!Letter(*src, w[i], &letter)) return Fail("not one letter of the language: " + w[i]);
        set.insert(letter);
      }
      return true;
    }
    if (d == "rule") return Rule(w, src);
    return Fail("unknown directive " + d);
  }

  // Turns one pattern into a path in the rule tree: the first letter picks the list, the middle
  // letters lead through plain entries, and the last key holds the run.
  bool Rule(const std::vector<std::string>& w, Source* src) {
    if (w.size() < 3) return Fail("rule takes a pattern and codes");
    std::string pattern = w[1];
    const bool start = !pattern.empty() && pattern.front() == '^';
    if (start) pattern.erase(0, 1);
    const bool end = !pattern.empty() && pattern.back() == '$';
    if (end) pattern.pop_back();
    std::string letters;
    if (!Letters(pattern, src->language, &letters)) return Fail("bad pattern " + w[1]);
    // The word end becomes a key of value 0, which no letter has. It counts as a place in the
    // pattern, so "a$" is two keys long and passes the check below.
    if (end) letters.push_back('\0');
    const std::size_t k = letters.size();
    if (k < 2) return Fail("a rule needs two letters or a letter and the word end");
    if (w.size() - 2 > k) return Fail("more codes than letters in " + w[1]);
    std::vector<int> codes;
    for (std::size_t i = 2; i < w.size(); ++i) {
      if (w[i] == ".") {
        // -1 keeps the letter's own sound, while 0 is a real replacement by no sound.
        codes.push_back(-1);
      } else if (w[i] == "-") {
        codes.push_back(0);
      } else {
        const auto it = src->codes.find(w[i]);
        if (it == src->codes.end()) return Fail("unknown code " + w[i]);
        codes.push_back(it->second);
      }
    }
    // Strips the dots at both ends. With ". x ." lead is 1 and two codes remain; with dots alone
    // the list empties and the rule is refused.
    std::size_t lead = 0;
    while (lead < codes.size() && codes[lead] < 0) ++lead;
    while (!codes.empty() && codes.back() < 0) codes.pop_back();
    if (lead >= codes.size()) return Fail("a rule must change a letter");
    for (std::size_t i = lead; i < codes.size(); ++i)
      if (codes[i] < 0) return Fail("'.' only before or after the changed letters");
    // The rule runs at the last letter; it steps back to the first letter it changes.
    std::vector<u8> run{static_cast<u8>(k - 1 - lead)};
    for (std::size_t i = lead; i < codes.size(); ++i) run.push_back(static_cast<u8>(codes[i]));
    // The high bit closes the run in place of a count. For "abc" with ". x", k is 3 and lead is 1,
    // so the run is a step back of 1 and then x with 0x80 set.
    run.back() |= 0x80;
    Entries* level = &src->rules[static_cast<u8>(letters[0])];
    // Walks all keys but the first and last, making empty plain entries where the path is new.
    // "abc" goes through b to reach c; a two-key pattern skips the loop.
    for (std::size_t i = 1; i + 1 < k; ++i) {
      auto& list = (*level)[static_cast<u8>(letters[i])];
      Entry* plain = nullptr;
      for (auto& e : list)
        if (!e->positional) plain = e.get();
      if (!plain) {
        list.push_back(std::make_unique<Entry>());
        plain = list.back().get();
      }
      level = &plain->nested;
    }
    auto& list = (*level)[static_cast<u8>(letters[k - 1])];
    for (auto& e : list) {
      if (e->positional == start && !e->run.empty()) return Fail("rule " + w[1] + " given twice");
      // A longer rule may already have made this plain entry as a step on its path. Filling in its
      // run keeps the rules nested below it.
      if (e->positional == start && !start) {
        e->run = run;
        return true;
      }
    }
    auto entry = std::make_unique<Entry>();
    entry->positional = start;
    entry->position = static_cast<u8>(k - 1);
    entry->run = run;
    if (start && k - 1 > 255) return Fail("pattern too long");
    // Positional rules come first, so that the plain rule of the same key is the fallback.
    if (start)
      list.insert(list.begin(), std::move(entry));
    else
      list.push_back(std::move(entry));
    return true;
  }

  std::string name_;
  std::string* error_;
  int line_ = 0;
};

// Tells whether some pattern at this level is finished by the word end, which is key 0.
bool HasEnd(const Entries& entries) {
  return entries.count(0) != 0;
}

// Writes each entry as key, head, length and body, the body being the optional position, the run
// and the nested list. Rule "ab" with code 1 gives, under a, the key b, its head, length 3, step 1
// and 0x81. On failure `out` may already hold earlier entries.
bool WriteEntries(const Entries& entries, std::vector<u8>& out, std::string* error) {
  for (const auto& [key, list] : entries) {
    for (const auto& e : list) {
      std::vector<u8> body;
      if (e->positional) body.push_back(e->position);
      body.insert(body.end(), e->run.begin(), e->run.end());
      if (!e->nested.empty()) {
        if (e->positional) {
          *error = "a rule held at the word start cannot have longer rules below it";
          return false;
        }
        if (!WriteEntries(e->nested, body, error)) return false;
        body.push_back(pl::kFcaListEnd);
      }
      u8 head = pl::kRuleHasLength;
      if (!e->run.empty()) head |= pl::kRuleReplace;
      if (!e->nested.empty()) head |= pl::kRuleLonger;
      // A nested list has no flag byte of its own, so the entry above it carries the mark;
      // Assemble writes a separate byte for the top lists.
      if (HasEnd(e->nested)) head |= pl::kRuleMarkNext;
      if (e->positional) head |= pl::kRulePositional;
      // The length byte counts itself, so a body may hold at most 254 bytes. Nested lists count in
      // full towards the entries above them, so a deep tree reaches the limit at its top first.
      if (body.size() + 1 > 255) {
        *error = "the rules below one letter pair take more than 255 bytes";
        return false;
      }
      out.push_back(key);
      out.push_back(head);
      out.push_back(static_cast<u8>(body.size() + 1));
      out.insert(out.end(), body.begin(), body.end());
    }
  }
  return true;
}

// A table of (start, key) byte pairs closed by a key 0, then the strings they point at.
bool KeyedTable(const std::map<u8, std::vector<u8>>& strings, const char* what, std::vector<u8>* table,
                std::string* error) {
  // One more pair than there are keys, for the closing one. Starts count from the beginning of the
  // table: two strings of 1 and 3 bytes start at 6 and 7, and the closing pair holds 10.
  const u32 pairs = static_cast<u32>(strings.size()) + 1;
  std::vector<u8> bytes;
  for (const auto& [key, text] : strings) {
    table->push_back(static_cast<u8>(2 * pairs + bytes.size()));
    table->push_back(key);
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  // Starts only grow, so checking the end once covers the ones cast to a byte above. With one-byte
  // strings, 84 keys still fit, as 2 * 85 + 84 is 254.
  if (2 * pairs + bytes.size() > 255) {
    *error = std::string("the ") + what + " table takes more than 255 bytes";
    return false;
  }
  // Gives the end of the last string, so the length of a string is the next start minus its own.
  table->push_back(static_cast<u8>(2 * pairs + bytes.size()));
  table->push_back(0);
  table->insert(table->end(), bytes.begin(), bytes.end());
  return true;
}

bool Assemble(const Source& src, std::vector<u8>* bytes, std::string* error) {
  // Rules: offset 0 is never a list.
  std::vector<u8> rules{0};
  // Offsets count from the start of the rule program. Letters without rules keep 0, which the
  // leading byte of `rules` reserves.
  u32 index[256] = {};
  u8 first = 255, last = 0;
  for (const auto& [letter, entries] : src.rules) {
    index[letter] = static_cast<u32>(rules.size());
    rules.push_back(HasEnd(entries) ? pl::kRuleMarkNext : 0);
    if (!WriteEntries(entries, rules, error)) return false;
    rules.push_back(pl::kFcaListEnd);
    first = std::min(first, letter);
    last = std::max(last, letter);
  }
  // Keeps the range valid with no rules at all: the index then has one slot, holding 0.
  if (src.rules.empty()) first = last = 'a';
  if (rules.size() > 0xFFFF) {
    *error = "the rule program is larger than 64 KB";
    return false;
  }
  // First letters: every letter of the alphabet gets an entry, or its words would get no proposals.
  std::map<u8, std::set<u8>> firsts = src.first;
  const u8* attributes = pl::lang_cty(src.language);
  const u8* ctype = pl::t_ctype(src.language);
  const u8* lower = pl::t_lower(src.language);
  for (u32 c = 1; c < 256; ++c) {
    // Without attribute or character type tables no letter is added here, and only those from
    // `first` lines remain.
    if (attributes && (attributes[c] & pl::kAttrLower) && ctype && (ctype[c] & pl::kClassLower) && lower[c] == c)
      firsts[static_cast<u8>(c)].insert(static_cast<u8>(c));
  }
  std::map<u8, std::vector<u8>> firstStrings;
  for (const auto& [key, set] : firsts) firstStrings[key].assign(set.begin(), set.end());
  std::vector<u8> table;
  if (!KeyedTable(firstStrings, "first-letter", &table, error)) return false;
  std::map<u8, std::vector<u8>> pairStrings;
  for (const auto& [code, list] : src.pairs)
    for (const auto& [a, b] : list) pairStrings[code].insert(pairStrings[code].end(), {a, b});
  std::vector<u8> pairTable;
  // With no pairs the table is left out entirely, and its offset in the header is 0, where the
  // header itself lies.
  if (!pairStrings.empty() && !KeyedTable(pairStrings, "first-pair", &pairTable, error)) return false;

  const u32 highest = static_cast<u32>(src.codeClasses.size()) - 1;
  std::vector<u8> out(pl::kFcaHeader, 0);
  const u32 firstAt = pl::kFcaHeader;
  out.insert(out.end(), table.begin(), table.end());
  const u32 pairsAt = pairTable.empty() ? 0 : static_cast<u32>(out.size());
  out.insert(out.end(), pairTable.begin(), pairTable.end());
  const u32 codeAt = static_cast<u32>(out.size());
  out.insert(out.end(), src.map, src.map + 256);
  // The counter is wider than a byte, so the loop still ends when `last` is 255.
  for (u32 c = first; c <= last; ++c) {
    out.push_back(static_cast<u8>(index[c]));
    out.push_back(static_cast<u8>(index[c] >> 8));
  }
  for (u32 c = 0; c <= highest; ++c) {
    out.push_back(static_cast<u8>(src.codeClasses[c]));
    out.push_back(static_cast<u8>(src.codeClasses[c] >> 8));
  }
  // One zero byte for each code, code 0 included. The header has no offset for the rule program;
  // its place follows from `codeAt`, `first`, `last` and `highest`, so these blocks must keep
  // their sizes and order.
  out.insert(out.end(), highest + 1, 0);
  out.insert(out.end(), rules.begin(), rules.end());
  std::copy_n("FCA1", 4, out.begin());
  // Filled in after the last block is appended, since the total size is known only then.
  pl::PutLe32(&out[4], static_cast<u32>(out.size()));
  pl::PutLe16(&out[12], codeAt);
  pl::PutLe16(&out[14], firstAt);
  pl::PutLe16(&out[16], pairsAt);
  pl::PutLe16(&out[18], 0);
  pl::PutLe16(&out[20], src.mask);
  out[22] = static_cast<u8>(src.language);
  out[26] = src.options;
  out[28] = 0;
  out[29] = first;
  out[30] = last;
  out[31] = static_cast<u8>(highest);
  *bytes = std::move(out);
  return true;
}

}  // namespace

bool BuildAutomaton(const std::string& text, const std::string& name, std::vector<std::uint8_t>* bytes,
                    std::string* error) {
  Source src;
  Parser parser(name, error);
  if (!parser.Parse(text, &src)) return false;
  // Parser messages already carry the name and line; those of Assemble concern the whole source
  // and get only the name here.
  if (!Assemble(src, bytes, error)) {
    *error = name + ": " + *error;
    return false;
  }
  return true;
}

bool CompileAutomaton(const std::string& source, const std::string& output, std::string* error) {
  std::string text;
  std::vector<std::uint8_t> bytes;
  // The chain stops at the first failure, so the output is not touched unless the build succeeded.
  return ReadWholeFile(source, &text, error) && BuildAutomaton(text, source, &bytes, error) &&
         WriteFileAtomically(output, bytes, error);
}

}  // namespace polydict
