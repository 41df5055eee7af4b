// Expansion of an affix-compressed dictionary (a stem list with affix flags and an affix file, as the
// spelling dictionaries that Debian ships are written) into the flat word list that the lexicon writers read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace polydict {

struct ExpandOptions {
  // Suffixes that a suffix's own flags allow (the second of two suffixes); off keeps one suffix a word.
  bool twofold = true;
  // The forms of affixes that join with an apostrophe or a hyphen (French l'homme, Portuguese dá-lo); off
  // leaves them to the language's elision and hyphen rules, which accept them from their parts.
  bool joined = true;
  // Words longer than this many characters are left out (and counted).
  std::size_t maxlength = 63;
  // At most this many words are kept; 0 keeps all. Stems come first, then the forms with one suffix, with
  // one prefix, with both, with two suffixes; of the last kind it reaches, a cap keeps the forms whose affixes
  // add the fewest letters to their stem, the shorter first.
  std::size_t maxwords = 0;
  // The encoding of a plain word list (an affix file names its own).
  std::string encoding = "UTF-8";
  // A plain UTF-8 word list whose words join the stems, without affixes; empty for none.
  std::string extra;
  // Where the words that are stems by themselves are written too (sorted, one a line); empty for nowhere.
  std::string stems;
};

struct ExpandStats {
  std::size_t stems = 0;    // stems read
  std::size_t words = 0;    // distinct words written
  std::size_t tooLong = 0;  // forms left out for their length
  std::size_t capped = 0;   // forms left out by the cap, repeats counted (kinds after a full list uncounted)
  std::size_t twofold = 0;  // words kept that carry two suffixes
  std::size_t spaced = 0;   // lines of a plain list that hold more than one word
};

// Reads `dic` and `aff` (in the encoding that the affix file names) and writes every word they describe to
// `output` in UTF-8, one a line, sorted and without repeats. Forbidden words, stems that need an affix and
// parts that only stand inside compounds are left out. Without `aff`, `dic` is a plain word list (blank
// lines and lines starting with # skipped) that the options cut to size. False with `error` naming the file on failure.
bool ExpandAffixDictionary(const std::string& dic, const std::string& aff, const ExpandOptions& options,
                           const std::string& output, ExpandStats* stats, std::string* error);

}  // namespace polydict
