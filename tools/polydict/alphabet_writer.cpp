// Writer of phonetic alphabet ("PH") files.
//
// Source, one directive a line, UTF-8, '#' starts a comment:
//   language <number>            the language (1..39)
//   letters <letter>...          the letters of keys in pair order; a letter written as base/accented...
//                                (e/é/è/ê/ë) keeps its accented forms right after the base letter;
//                                the space always has a pair, and ' - . get one when not listed
//   rule <pattern> <value>...    a rewrite rule; '^' before the pattern anchors it at the word start, '$'
//                                after it at the end. One value for a single letter gives its mark; one
//                                value for a doubled letter (ss) marks the first and repeats it; for a
//                                longer pattern a single value marks the first letter only when the
//                                pattern is three letters or more; otherwise one value per letter. A value
//                                is 0..15 (mark 16 + value) or '-' (no mark).
//   bins <depth>                 bins by the first <depth> sound classes (default 2)
//   weight <prefix> <suffix> <letter>...   similarity weights (0..7, 0..31) of letters
//   pin <letter> <index>         the pair index of the letter's plain code, for languages whose lexicon
//                                hooks name letters by their codes
//
// Keys are the only copy of a word, so rules change marks and never letters.
#include "alphabet_writer.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/charset/languages.h"
#include "file_io.h"
#include "polyling.h"
#include "services/compounds/compound_engine.h"

namespace polydict {

namespace {

using u8 = std::uint8_t;
using u32 = std::uint32_t;

constexpr u8 kPlain = 11;
constexpr u8 kMarkBase = 16;
constexpr u32 kCodeBase = 16;  // version 2 files
constexpr u8 kNoRule = 127;
constexpr u8 kStart = 'Y';
constexpr u8 kEnd = 'Z';
constexpr u32 kFillPair = 7;
constexpr u32 kFirstBin = 8;

struct Rule {
  std::vector<u8> pattern;  // with kStart / kEnd
  std::vector<u8> codes;    // one per letter of the pattern (kPlain or a mark), or one for a plain rule
  bool plain = false;       // a single rule value (mark of the first letter)
  int line = 0;
};

struct Source {
  std::string name;
  int language = 0;
  std::vector<std::vector<u8>> groups;  // base letter then its accented forms
  std::vector<Rule> rules;
  u32 depth = 2;
  std::map<u8, std::pair<u8, u8>> weights;
  std::map<u8, std::pair<u32, int>> pins;  // letter -> pair index of its plain code, source line
};

class Failure {
 public:
  Failure(const std::string& name, std::string* error) : name_(name), error_(error) {}
  bool operator()(int line, const std::string& message) {
    *error_ = name_ + ":" + std::to_string(line) + ": " + message;
    return false;
  }

 private:
  const std::string& name_;
  std::string* error_;
};

// One letter of the source in the language's internal set.
bool Letter(const std::string& text, int language, u8* out) {
  if (text == "space") {
    *out = ' ';
    return true;
  }
  std::vector<std::uint16_t> units;
  for (std::size_t i = 0; i < text.size();) {
    const u8 c = static_cast<u8>(text[i]);
    u32 cp = 0;
    int extra = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else {
      return false;
    }
    if (i + extra >= text.size() + (extra ? 0 : 1)) return false;
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<u8>(text[i + k]) & 0x3F);
    units.push_back(static_cast<std::uint16_t>(cp));
    i += 1 + extra;
  }
  units.push_back(0);
  char converted[16];
  if (units.size() != 2 || fm_unicode(converted, units.data(), language, nullptr) != 0) return false;
  if (converted[0] == 0 || converted[1] != 0) return false;
  *out = static_cast<u8>(converted[0]);
  return true;
}

bool ParseCode(const std::string& text, u8* code) {
  if (text == "-") {
    *code = kPlain;
    return true;
  }
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end || v < 0 || v > 15) return false;
  *code = static_cast<u8>(kMarkBase + v);
  return true;
}

// Splits a pattern into its letters (UTF-8 aware).
std::vector<std::string> PatternLetters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    const u8 c = static_cast<u8>(text[i]);
    if ((c & 0xE0) == 0xC0) n = 2;
    if ((c & 0xF0) == 0xE0) n = 3;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

bool Parse(const std::string& text, Source* src, std::string* error) {
  Failure fail(src->name, error);
  std::istringstream lines(text);
  std::string line;
  std::set<u8> known;
  struct PendingRule {
    std::vector<std::string> words;
    int line;
  };
  std::vector<PendingRule> pending;
  std::vector<std::pair<std::vector<std::string>, int>> pending_weights;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    if (w[0] == "language") {
      if (w.size() != 2) return fail(number, "language takes one number");
      src->language = std::atoi(w[1].c_str());
      if (!pl::lang_cfg(static_cast<u32>(src->language))) return fail(number, "unknown language " + w[1]);
    } else if (w[0] == "letters") {
      if (!src->language) return fail(number, "letters before language");
      for (std::size_t i = 1; i < w.size(); ++i) {
        std::vector<u8> group;
        std::string rest = w[i];
        for (std::size_t slash; !rest.empty();) {
          slash = rest.find('/');
          const std::string one = rest.substr(0, slash);
          rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
          u8 c = 0;
          if (!Letter(one, src->language, &c)) return fail(number, "'" + one + "' is no letter of the language");
          if (c < 32 || c == kStart || c == kEnd || !known.insert(c).second)
            return fail(number, "letter '" + one + "' cannot be used or is given twice");
          group.push_back(c);
        }
        src->groups.push_back(group);
      }
    } else if (w[0] == "rule") {
      if (w.size() < 3) return fail(number, "rule takes a pattern and values");
      pending.push_back({w, number});
    } else if (w[0] == "bins") {
      if (w.size() != 2 || std::atoi(w[1].c_str()) < 0 || std::atoi(w[1].c_str()) > 3)
        return fail(number, "bins takes a depth of 0 to 3");
      src->depth = static_cast<u32>(std::atoi(w[1].c_str()));
    } else if (w[0] == "pin") {
      if (w.size() != 3) return fail(number, "pin takes a letter and a pair index");
      u8 c = 0;
      const int index = std::atoi(w[2].c_str());
      if (!Letter(w[1], src->language, &c) || !known.count(c))
        return fail(number, "'" + w[1] + "' is not among the letters");
      if (index < 8 || index > 255) return fail(number, "pair indices 8 to 255 are free for letters");
      src->pins[c] = {static_cast<u32>(index), number};
    } else if (w[0] == "weight") {
      if (w.size() < 4) return fail(number, "weight takes a prefix and a suffix weight and letters");
      pending_weights.push_back({w, number});
    } else {
      return fail(number, "unknown directive '" + w[0] + "'");
    }
  }
  if (!src->language) return fail(1, "no language");
  if (src->groups.empty()) return fail(1, "no letters");
  // Words keep their apostrophes, hyphens and full stops, so these always have pairs of their own.
  for (u8 c : {u8{'\''}, u8{'-'}, u8{'.'}}) {
    if (known.insert(c).second) src->groups.push_back({c});
  }
  const bool compounds = pl::cpdhasrules(src->language);
  for (const PendingRule& p : pending) {
    Rule rule;
    rule.line = p.line;
    std::string pattern = p.words[1];
    const bool start = !pattern.empty() && pattern.front() == '^';
    if (start) pattern.erase(0, 1);
    const bool end = !pattern.empty() && pattern.back() == '$';
    if (end) pattern.pop_back();
    const auto letters = PatternLetters(pattern);
    if (letters.empty()) return fail(p.line, "empty pattern");
    if (start) rule.pattern.push_back(kStart);
    for (const std::string& l : letters) {
      u8 c = 0;
      if (!Letter(l, src->language, &c) || !known.count(c))
        return fail(p.line, "'" + l + "' in a pattern is not among the letters");
      rule.pattern.push_back(c);
    }
    if (end) rule.pattern.push_back(kEnd);
    const std::size_t nvalues = p.words.size() - 2;
    std::vector<u8> codes;
    for (std::size_t i = 2; i < p.words.size(); ++i) {
      u8 code = 0;
      if (!ParseCode(p.words[i], &code)) return fail(p.line, "bad value '" + p.words[i] + "'");
      codes.push_back(code);
    }
    const std::size_t n = letters.size();
    if (nvalues == 1 && codes[0] != kPlain) {
      // A plain rule marks the first letter. Two matched letters repeat the first one, so a pair
      // of different letters would lose the second; a match of three or more is a lookahead.
      const std::size_t matched = n + (end ? 1 : 0);
      if (matched == 2 && !end && rule.pattern[rule.pattern.size() - 1] != rule.pattern[rule.pattern.size() - 2])
        return fail(p.line, "a two-letter rule with one value is a doubled letter");
      rule.plain = true;
      rule.codes = codes;
    } else {
      if (nvalues != n) return fail(p.line, "give one value per letter of the pattern");
      if (end) return fail(p.line, "a rule with one value per letter cannot end at the word end");
      rule.codes = codes;
    }
    if (compounds && (end || (rule.plain && n > 2) || (!rule.plain && n > 1) ||
                      (rule.plain && n == 2 && rule.pattern.back() != rule.pattern[rule.pattern.size() - 2])))
      return fail(p.line, "this language builds compounds: a letter's mark may not depend on the letters after it");
    src->rules.push_back(rule);
  }
  for (const auto& [w, number] : pending_weights) {
    const int prefix = std::atoi(w[1].c_str());
    const int suffix = std::atoi(w[2].c_str());
    if (prefix < 0 || prefix > 7 || suffix < 0 || suffix > 31) return fail(number, "weights are 0..7 and 0..31");
    for (std::size_t i = 3; i < w.size(); ++i) {
      u8 c = 0;
      if (!Letter(w[i], src->language, &c) || !known.count(c))
        return fail(number, "'" + w[i] + "' is not among the letters");
      src->weights[c] = {static_cast<u8>(prefix), static_cast<u8>(suffix)};
    }
  }
  return true;
}

// The double-array trie of the rule patterns.
struct TrieNode {
  std::map<u8, int> children;  // by step (character - 'X')
  u8 value = kNoRule;
  int slot = 0;
  u8 base = 0;
  int line = 0;
  int replacement = -1;  // index of the rule's replacement string in its pool
};

struct Trie {
  std::vector<TrieNode> nodes{1};
  u32 slots = 1;
  std::vector<u8> base, check, value;
};

bool BuildTrie(Trie* trie, const std::string& name, std::string* error) {
  Failure fail(name, error);
  // Bases are distinct, so a check byte that holds the step from the parent identifies the parent.
  std::vector<int> owner(512, -1);
  std::vector<u8> step_of(512, 0);
  owner[0] = 0;
  std::set<u32> bases;
  std::vector<int> queue{0};
  for (std::size_t q = 0; q < queue.size(); ++q) {
    TrieNode& node = trie->nodes[static_cast<std::size_t>(queue[q])];
    if (node.children.empty()) continue;
    u32 chosen = 0;
    for (u32 b = 1; b <= 255 && !chosen; ++b) {
      if (bases.count(b)) continue;
      bool free = true;
      for (const auto& [step, child] : node.children) free = free && owner[b + step] < 0;
      if (free) chosen = b;
    }
    if (!chosen) return fail(node.line, "too many rules for the rule table");
    bases.insert(chosen);
    node.base = static_cast<u8>(chosen);
    for (const auto& [step, child] : node.children) {
      const u32 slot = chosen + step;
      owner[slot] = child;
      step_of[slot] = step;
      trie->nodes[static_cast<std::size_t>(child)].slot = static_cast<int>(slot);
      trie->slots = std::max(trie->slots, slot + 1);
      queue.push_back(child);
    }
  }
  trie->base.assign(trie->slots, 0);
  trie->check.assign(trie->slots, 0);
  trie->value.assign(trie->slots, kNoRule);
  for (u32 s = 0; s < trie->slots; ++s) {
    if (owner[s] >= 0) {
      const TrieNode& node = trie->nodes[static_cast<std::size_t>(owner[s])];
      trie->base[s] = node.base;
      trie->value[s] = node.value;
      trie->check[s] = step_of[s];
      continue;
    }
    // An empty slot gets a check byte that no parent's step into it could have.
    std::set<u32> steps;
    for (u32 b : bases) {
      if (b <= s) steps.insert(s - b);
    }
    u32 free = 0;
    while (steps.count(free)) ++free;
    trie->check[s] = static_cast<u8>(free);
  }
  return true;
}

void Push16(std::vector<u8>* out, u32 v) {
  out->push_back(static_cast<u8>(v));
  out->push_back(static_cast<u8>(v >> 8));
}

}  // namespace

bool BuildAlphabet(const std::string& text, const std::string& name, std::vector<std::uint8_t>* bytes,
                   std::string* error) {
  Source src;
  src.name = name;
  if (!Parse(text, &src, error)) return false;
  Failure fail(src.name, error);

  // The codes each letter can get.
  std::map<u8, std::set<u8>> codes;
  for (const auto& group : src.groups)
    for (u8 c : group) codes[c].insert(kPlain);
  std::vector<std::vector<u8>> strings2, strings_other;
  Trie trie;
  for (const Rule& rule : src.rules) {
    std::vector<u8> letters;
    for (u8 c : rule.pattern)
      if (c != kStart && c != kEnd) letters.push_back(c);
    if (rule.plain) {
      codes[letters[0]].insert(rule.codes[0]);
    } else {
      for (std::size_t i = 0; i < letters.size(); ++i) codes[letters[i]].insert(rule.codes[i]);
    }
    // Insert the pattern.
    int node = 0;
    for (u8 c : rule.pattern) {
      const u8 step = static_cast<u8>(c - 'X');
      auto& children = trie.nodes[static_cast<std::size_t>(node)].children;
      auto it = children.find(step);
      if (it == children.end()) {
        trie.nodes.push_back({});
        trie.nodes.back().line = rule.line;
        it = trie.nodes[static_cast<std::size_t>(node)]
                 .children.emplace(step, static_cast<int>(trie.nodes.size() - 1))
                 .first;
      }
      node = it->second;
    }
    TrieNode& leaf = trie.nodes[static_cast<std::size_t>(node)];
    if (leaf.value != kNoRule) return fail(rule.line, "the pattern is given twice");
    if (rule.plain) {
      leaf.value = static_cast<u8>(rule.codes[0] - kMarkBase);
    } else {
      // Replacement strings: one code byte per letter, in the pool of the match length.
      auto& pool = rule.pattern.size() == 2 ? strings2 : strings_other;
      pool.push_back(rule.codes);
      leaf.value = 0;  // resolved once the pools are laid out
      leaf.replacement = static_cast<int>(pool.size() - 1);
    }
  }
  // Lay out the two string pools; a rule value may not be 127.
  std::vector<u8> replacements;
  auto lay_out = [&](std::vector<std::vector<u8>>& pool, std::size_t start, std::vector<u32>* offsets) {
    for (auto& s : pool) {
      while ((replacements.size() - start) + kCodeBase == kNoRule) replacements.push_back(0);
      offsets->push_back(static_cast<u32>(replacements.size() - start));
      replacements.insert(replacements.end(), s.begin(), s.end());
      replacements.push_back(0);
    }
  };
  std::vector<u32> offsets2, offsets_other;
  lay_out(strings2, 0, &offsets2);
  const u32 w6 = static_cast<u32>(replacements.size());
  lay_out(strings_other, w6, &offsets_other);
  for (const Rule& rule : src.rules) {
    if (rule.plain) continue;
    int node = 0;
    for (u8 c : rule.pattern) node = trie.nodes[static_cast<std::size_t>(node)].children[static_cast<u8>(c - 'X')];
    TrieNode& leaf = trie.nodes[static_cast<std::size_t>(node)];
    const std::size_t index = static_cast<std::size_t>(leaf.replacement);
    const u32 offset = rule.pattern.size() == 2 ? offsets2[index] : offsets_other[index];
    if (offset + kCodeBase > 255) return fail(rule.line, "too many rules with one value per letter");
    leaf.value = static_cast<u8>(offset + kCodeBase);
  }
  if (!BuildTrie(&trie, src.name, error)) return false;

  // Pair table: reserved pairs, then each group code by code, the accented letters right after
  // their base letter.
  std::vector<std::pair<u8, u8>> pairs = {{0, 0},      {4, kPlain}, {5, kPlain},   {6, kPlain},
                                          {8, kPlain}, {9, kPlain}, {' ', kPlain}, {kPlain, kPlain}};
  // Filler pairs hold places that no unit takes: a pinned letter's index, or the room bins need.
  u32 next_filler = 32;
  auto add_filler = [&]() { pairs.push_back({kPlain, static_cast<u8>(next_filler++)}); };
  for (const auto& group : src.groups) {
    std::set<u8> group_codes;
    for (u8 c : group) group_codes.insert(codes[c].begin(), codes[c].end());
    std::vector<u8> ordered(group_codes.begin(), group_codes.end());
    std::stable_partition(ordered.begin(), ordered.end(), [](u8 c) { return c == kPlain; });
    for (u8 code : ordered)
      for (u8 c : group) {
        if ((c == ' ' && code == kPlain) || !codes[c].count(code)) continue;
        if (auto pin = src.pins.find(c); pin != src.pins.end() && code == kPlain) {
          if (pairs.size() > pin->second.first)
            return fail(pin->second.second,
                        "the letters before it take more than " + std::to_string(pin->second.first) + " places");
          while (pairs.size() < pin->second.first && next_filler < 256) add_filler();
        }
        pairs.push_back({c, code});
      }
  }
  const bool german = src.language == PL_LANG_GERMAN || src.language == PL_LANG_GERMAN2;
  // Bins: every sequence of up to `depth` sound classes.
  std::set<u8> symbols;
  for (const auto& [letter, set] : codes)
    for (u8 code : set) {
      if (code < 17 || code == 24 || code == 30 || code == 31) continue;
      symbols.insert(code == 25 || !german ? code : letter);
    }
  std::set<std::vector<u8>> boundaries{{}};
  std::vector<std::vector<u8>> frontier{{}};
  for (u32 d = 0; d < src.depth; ++d) {
    std::vector<std::vector<u8>> next;
    for (const auto& s : frontier)
      for (u8 sym : symbols) {
        auto t = s;
        t.push_back(sym);
        boundaries.insert(t);
        next.push_back(t);
      }
    frontier = next;
  }
  const u32 w0 = static_cast<u32>(boundaries.size());
  u32 w3 = 1;
  while (w3 * w3 < w0) ++w3;
  // Both bin bytes must be pair indices of the table.
  while ((pairs.size() < kFirstBin + w3 || pairs.size() <= kFirstBin + (w0 - 1) / w3) && next_filler < 256)
    add_filler();
  if (pairs.size() > 255 || next_filler >= 256) return fail(1, "too many letters and marks for one alphabet");
  const u32 w1 = static_cast<u32>(pairs.size());

  // Weights of letters, marks and mark changes (the defaults of mark changes come with the reader).
  const u8* attr = pl::lang_cty(src.language);
  std::vector<u8> weights(256, 0);
  for (u32 u = 0; u < 256; ++u) {
    u8 prefix = 2, suffix = 2;
    if (u >= kMarkBase && u < 32) {
      prefix = suffix = 4;
    } else if (codes.count(static_cast<u8>(u))) {
      const bool vowel = attr[u] & pl::kAttrVowel;
      prefix = suffix = vowel ? 3 : 6;
    }
    if (auto it = src.weights.find(static_cast<u8>(u)); it != src.weights.end()) {
      prefix = it->second.first;
      suffix = it->second.second;
    }
    weights[u] = static_cast<u8>((suffix << 3) | prefix);
  }

  std::vector<u8> code_strings;
  for (const auto& s : boundaries) {
    code_strings.insert(code_strings.end(), s.begin(), s.end());
    code_strings.push_back(0);
  }
  std::vector<u8> out = {2, static_cast<u8>(src.language), 'P', 'H'};
  const u32 words[16] = {
      w0,     w1, kFirstBin, w3,  kFillPair,  trie.slots, w6,         static_cast<u32>(code_strings.size()),
      2 * w1, 0,  256,       256, trie.slots, trie.slots, trie.slots, static_cast<u32>(replacements.size())};
  for (u32 v : words) {
    if (v > 0xFFFF) return fail(1, "the alphabet is too large");
    Push16(&out, v);
  }
  out.insert(out.end(), code_strings.begin(), code_strings.end());
  for (const auto& [letter, code] : pairs) {
    out.push_back(letter);
    out.push_back(code);
  }
  out.insert(out.end(), weights.begin(), weights.end());
  out.insert(out.end(), weights.begin(), weights.end());
  out.insert(out.end(), trie.base.begin(), trie.base.end());
  out.insert(out.end(), trie.check.begin(), trie.check.end());
  out.insert(out.end(), trie.value.begin(), trie.value.end());
  out.insert(out.end(), replacements.begin(), replacements.end());
  *bytes = std::move(out);
  return true;
}

bool CompileAlphabet(const std::string& source, const std::string& output, std::string* error) {
  std::string text;
  std::vector<std::uint8_t> bytes;
  return ReadWholeFile(source, &text, error) && BuildAlphabet(text, source, &bytes, error) &&
         WriteFileAtomically(output, bytes, error);
}

}  // namespace polydict
