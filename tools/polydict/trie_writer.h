// Writer of trie lexicon files ("FEP1", "FEP2"): the words as a minimal automaton whose shared endings
// keep the file small.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lexicon_writer.h"

namespace polydict {

struct TrieOptions {
  int language = 0;
  int format = 1;  // 1 eight-bit letters ("FEP1"), 2 sixteen-bit letters ("FEP2")
  // Leave out the longest words until the trie fits its pointers, rather than fail.
  bool fit = false;
  // With fit: the words left out make further tries (x-2.fep, ...), as many as they need up to `parts` in
  // all (0 or 1: one trie).
  std::size_t parts = 0;
};

struct TrieStats {
  std::size_t words = 0;    // words stored
  std::size_t skipped = 0;  // words the set cannot hold, or too long
  std::size_t keys = 0;     // distinct keys
  std::size_t bytes = 0;
  std::size_t left = 0;   // words left out so that the trie fits
  std::size_t parts = 1;  // tries written
};

// A key in the language's internal set and the category stored with it.
using TrieKey = std::pair<std::string, std::uint32_t>;

// Builds the file from keys (any order; a key given twice keeps the category that more queries match).
bool BuildTrieFromKeys(std::vector<TrieKey> keys, const TrieOptions& options, std::vector<std::uint8_t>* bytes,
                       TrieStats* stats, std::string* error);

// Turns words into keys: each word in lexicon form with its capitalisation class as category, and
// words of mixed case or outside the alphabet as written, with category 1. In German a capitalised word's
// category also carries the noun bits 0xE0 that the compound rules read.
std::vector<TrieKey> TrieKeys(const std::vector<SourceWord>& words, int language, TrieStats* stats);

// Compiles word lists into the trie file `output`; nothing is left behind on failure.
bool CompileTrie(const std::vector<std::string>& lists, const TrieOptions& options, const std::string& output,
                 TrieStats* stats, std::string* error);

}  // namespace polydict
