// Writer of packed-trie dictionaries: a word list (with category codes) and special words into the
// nibble-coded trie of 16 KB pages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace polydict {

// A word in the language's internal set, lower case, with its category code (below 32).
struct PackedTrieWord {
  std::string word;
  std::uint8_t code = 1;
};

// A special word: matched by its exact text; `replacement` may be empty. A word that begins with "?"
// takes part in the typing-error search without it.
struct PackedTrieSpecial {
  std::string word;
  std::string replacement;
  std::uint8_t code = 1;
};

struct PackedTrieOptions {
  int language = 1;
  std::uint8_t defaultcode = 1;  // the code of a plain word end
  std::string name = "packed trie";
};

// What the file holds.
struct PackedTrieStats {
  std::size_t words = 0;
  std::size_t nodes = 0;
  std::size_t pages = 0;
};

// Builds the file; false with a message for words that cannot be stored or a list too large for the
// format (16 pages).
bool BuildPackedTrie(const std::vector<PackedTrieWord>& words, const std::vector<PackedTrieSpecial>& specials,
                     const PackedTrieOptions& options, std::vector<std::uint8_t>* bytes, PackedTrieStats* stats,
                     std::string* error);

// Compiles a source file: one word a line, optionally followed by a tab and its code; a line
// "!word<TAB>replacement<TAB>code" is a special word. Text in the language's internal set.
bool CompilePackedTrie(const std::string& source, const std::string& output, const PackedTrieOptions& options,
                       std::string* error);

}  // namespace polydict
