// The table of irregular forms of a thesaurus: which pairs it keeps, how verb forms are labelled, and its
// coding as groups of front-coded entries in 4-bit values.
#include "irregular_forms.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "lexicon_writer.h"

namespace polydict {
namespace {

// A word number is stored in 11 bits (three nibbles, the top one lending a bit to the end flag),
// so numbers must stay within 0 to 2047.
constexpr std::size_t kMaxIrregular = 2048;

// Whether an ending rule makes `form` from `base`: then the table need not hold the pair.
bool Regular(const std::string& form, const std::string& base) {
  // Without this, the length minus one below would wrap and back() would read an empty string.
  if (base.empty()) return false;
  // Serves endings that replace the last letter: "make" gives "mak", and "mak" + "ing" is regular.
  const std::string cut = base.substr(0, base.size() - 1);
  const char last = base.back();
  // Serves doubled consonants: "stop" gives "stopp" + "ed".
  const std::string doubled = base + last;
  for (const char* ending : {"s", "es", "ed", "d", "ing", "er", "r", "est", "st"}) {
    if (form == base + ending || form == doubled + ending || form == cut + ending) return true;
    // "carry" + "ed" becomes "carr" + "i" + "ed".
    if (last == 'y' && form == cut + "i" + ending) return true;
  }
  return false;
}

}  // namespace

std::vector<IrregularForm> KeptIrregular(const std::vector<IrregularForm>& forms, const std::set<std::string>& known) {
  auto wanted = [&known](const IrregularForm& f) {
    return known.empty() || (known.count(f.form) && known.count(f.base));
  };
  // A verb listed with an irregular participle gives its forms from the table alone, so a regular past
  // (showed beside shown) is kept too, as the past.
  std::set<std::string> participles;
  // This pass must finish before the next one, which handles labels 1 and 3 before it gets to 5.
  for (const IrregularForm& f : forms)
    if (f.label == 5 && wanted(f) && !Regular(f.form, f.base)) participles.insert(f.base);
  std::vector<IrregularForm> kept;
  // The order is a priority: UnflectionTable takes pairs in this order until its word limit, so
  // later labels lose out first. Pairs with a label not listed here, such as 0, are dropped.
  for (const int label : {1, 3, 5, 11, 13, 7, 21, 23, 25, 27}) {
    for (const IrregularForm& f : forms) {
      if (f.label != label || !wanted(f)) continue;
      if (!Regular(f.form, f.base)) {
        kept.push_back(f);
      } else if ((label == 1 || label == 3) && participles.count(f.base)) {
        // A pair that came with label 1 is stored as 3, because the verb has a participle of its
        // own.
        kept.push_back({f.form, f.base, 3});
      }
    }
  }
  return kept;
}

// Enters each accepted pair under both of its words, numbers the words in sorted order, then
// writes them in groups of 16, each word followed by links to its partners.
std::vector<std::uint8_t> UnflectionTable(const std::vector<IrregularForm>& forms, int language, std::size_t* entries) {
  std::map<std::string, std::vector<std::pair<std::string, int>>> table;  // word -> (other word, kind)
  for (const IrregularForm& f : forms) {
    const std::string form = InternalText(f.form, language);
    const std::string base = InternalText(f.base, language);
    // InternalText gives an empty string for text it cannot convert, so such pairs drop out here.
    if (form.empty() || base.empty() || form == base || form.size() > 63 || base.size() > 63) continue;
    // The two words differ by now, so each one missing from the table adds exactly one.
    const std::size_t fresh = std::size_t{table.count(form) == 0} + std::size_t{table.count(base) == 0};
    // Skips instead of stopping: a later pair whose words are both in the table still fits.
    if (table.size() + fresh > kMaxIrregular) continue;
    // The label plus one marks the way from form to base. Labels from KeptIrregular are odd, so an
    // even kind means the partner is the base.
    table[form].emplace_back(base, f.label + 1);
    table[base].emplace_back(form, f.label);
  }
  std::vector<std::string> words;
  std::map<std::string, int> number;
  // 0 ends a word in the coding; as the smallest byte it always gets index 0.
  std::set<std::uint8_t> charset = {0};
  for (const auto& [w, list] : table) {
    number[w] = static_cast<int>(words.size());
    words.push_back(w);
    for (const char c : w) charset.insert(static_cast<std::uint8_t>(c));
  }
  std::vector<std::uint8_t> chars(charset.begin(), charset.end());
  std::map<std::uint8_t, int> charindex;
  for (std::size_t i = 0; i < chars.size(); ++i) charindex[chars[i]] = static_cast<int>(i);
  const std::size_t perGroup = 16;
  std::vector<std::uint8_t> data;
  std::vector<std::uint16_t> groups;
  std::vector<unsigned> nibbles;
  // A nibble of 15 means "add 15 and read on", so 20 is written 15, 5 and 15 is written 15, 0.
  auto number4 = [&](std::size_t v) {
    while (v >= 15) {
      nibbles.push_back(15);
      v -= 15;
    }
    nibbles.push_back(static_cast<unsigned>(v));
  };
  // The first nibble goes into the high half; an odd count is padded with 0, so the next group
  // starts on a whole byte.
  auto flush = [&] {
    for (std::size_t i = 0; i < nibbles.size(); i += 2)
      data.push_back(static_cast<std::uint8_t>(nibbles[i] << 4 | (i + 1 < nibbles.size() ? nibbles[i + 1] : 0)));
    nibbles.clear();
  };
  std::string previous;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i % perGroup == 0) {
      flush();
      groups.push_back(static_cast<std::uint16_t>(data.size()));
      // The first word of a group is written whole, so a group can be decoded without the one
      // before it.
      previous.clear();
    }
    const std::string& w = words[i];
    std::size_t common = 0;
    while (common < previous.size() && common < w.size() && previous[common] == w[common]) ++common;
    // Counts the letters to drop from the end of the previous word: "sing" after "sang" is 3, then
    // "ing".
    number4(i % perGroup == 0 ? 0 : previous.size() - common);
    for (std::size_t k = i % perGroup == 0 ? 0 : common; k < w.size(); ++k)
      number4(charindex[static_cast<std::uint8_t>(w[k])]);
    number4(charindex[0]);
    const auto& list = table[w];
    for (std::size_t k = 0; k < list.size(); ++k) {
      const unsigned base = static_cast<unsigned>(number[list[k].first]);
      const unsigned kind = static_cast<unsigned>(list[k].second);
      // The 8 bit marks a word's last link. Word 300 (0x12C) as the last link gives 9, 2, 12.
      nibbles.push_back(((base >> 8) & 7) | (k + 1 == list.size() ? 8 : 0));
      nibbles.push_back((base >> 4) & 15);
      nibbles.push_back(base & 15);
      nibbles.push_back((kind >> 4) & 7);
      nibbles.push_back(kind & 15);
    }
    previous = w;
  }
  flush();
  *entries = words.size();
  std::vector<std::uint8_t> out;
  // The fourth value is the number of words in the last group, 1 to 16: 33 words give 1, 32 give
  // 16.
  const std::uint16_t header[8] = {0,
                                   static_cast<std::uint16_t>(chars.size()),
                                   static_cast<std::uint16_t>(perGroup),
                                   static_cast<std::uint16_t>(words.empty() ? 0 : (words.size() - 1) % perGroup + 1),
                                   static_cast<std::uint16_t>(groups.size()),
                                   0,
                                   static_cast<std::uint16_t>(data.size()),
                                   0};
  for (const std::uint16_t h : header) {
    out.push_back(static_cast<std::uint8_t>(h));
    out.push_back(static_cast<std::uint8_t>(h >> 8));
  }
  out.insert(out.end(), chars.begin(), chars.end());
  // Offsets count from the start of the data, which follows this list.
  for (const std::uint16_t g : groups) {
    out.push_back(static_cast<std::uint8_t>(g));
    out.push_back(static_cast<std::uint8_t>(g >> 8));
  }
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

bool ReadVerbForms(const std::string& path, VerbTable* verbs, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  auto split = [](const std::string& field) {
    std::vector<std::string> out;
    if (field == "-") return out;
    std::istringstream f(field);
    for (std::string one; std::getline(f, one, '/');)
      if (!one.empty()) out.push_back(one);
    return out;
  };
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream f(line);
    std::string base, past, participle, more;
    if (!(f >> base)) continue;
    // Reading a fourth field must fail, so extra words are an error too.
    if (!(f >> past >> participle) || (f >> more)) {
      *error = path + ":" + std::to_string(number) + ": a line holds a base form, its past and its participle";
      return false;
    }
    // emplace leaves an existing entry alone. Verbs read before an error stay in the table.
    if (!verbs->emplace(base, VerbForms{split(past), split(participle)}).second) {
      *error = path + ":" + std::to_string(number) + ": " + base + " is listed twice";
      return false;
    }
  }
  return true;
}

int VerbFormLabel(const std::string& form, const std::string& base, const VerbTable& verbs) {
  // The longest listed verb that ends the base and makes the form with the same prefix.
  for (std::size_t cut = 0; cut < base.size(); ++cut) {
    // The cut grows from 0, so the longest ending is tried first: "understand" reaches "stand" at
    // cut 5, and "understood" leaves "stood".
    const auto it = verbs.find(base.substr(cut));
    // The prefix test also fails for a form shorter than the cut, which keeps substr below within
    // range.
    if (it == verbs.end() || form.compare(0, cut, base, 0, cut) != 0) continue;
    const std::string rest = form.substr(cut);
    auto holds = [&rest](const std::vector<std::string>& list) {
      return std::find(list.begin(), list.end(), rest) != list.end();
    };
    const bool past = holds(it->second.past);
    const bool participle = holds(it->second.participle);
    // If the listed verb has neither form, the search goes on with shorter endings.
    if (past || participle) return past && participle ? 1 : past ? 3 : 5;
  }
  auto ends = [&form](const char* end) {
    const std::size_t n = std::strlen(end);
    // Something must stand before the ending, so "ing" alone does not count.
    return form.size() > n && form.compare(form.size() - n, n, end) == 0;
  };
  if (ends("ing")) return 23;
  if (ends("ed") || ends("'d")) return 1;
  if (ends("s")) return 21;
  return 0;
}

}  // namespace polydict
