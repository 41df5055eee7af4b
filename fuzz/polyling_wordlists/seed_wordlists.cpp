// Writes the seeds of the word-list fuzz target through the lists' own writers: a block-file list and a
// UTF-16 list, each of a few hundred words (enough to split the root into an inner block over several leaves),
// with break markers and a word pair among them, and an empty paged container.
//
//   seed_wordlists ALPHABET FOLDER
#include <cstdio>
#include <string>
#include <vector>

#include "core/wordlists/block_list.h"
#include "core/wordlists/utf16_list.h"
#include "polyling.h"

namespace {

// Letter strings of two to five letters, in an order that is not the key order, so that inserts land
// anywhere in the tree.
std::vector<std::string> Words() {
  std::vector<std::string> words;
  const char* stems[] = {"cat", "dog", "tree", "house", "river", "stone", "light", "apple"};
  const char* ends[] = {"", "s", "ed", "ing", "er", "ly", "ness", "ful", "less", "ish", "y", "es"};
  for (const char* end : ends)
    for (const char* stem : stems)
      for (char first = 'a'; first <= 'c'; ++first) words.push_back(std::string(1, first) + stem + end);
  words.push_back(
      "hy\x04phen\x05"
      "ation");  // break markers
  words.push_back(
      "ice\x08"
      "cream");  // a pair
  return words;
}

std::vector<uint16_t> Units(const std::string& word) {
  std::vector<uint16_t> units(word.begin(), word.end());
  units.push_back(0);
  return units;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ALPHABET FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[2];
  uint32_t err = 0;
  phonhandle* alphabet = phonalloc(argv[1], 0, &err);
  pagecache* cache = memalloc(4, 16);
  if (!alphabet || !cache) {
    std::fprintf(stderr, "%s: %s cannot be opened (%u)\n", argv[0], argv[1], err);
    return 1;
  }
  int ok = 1;
  const std::string blocks = folder + "/words.clam";
  std::remove(blocks.c_str());
  clamhandle* list = pl::clamopen(blocks.c_str(), nullptr, pl::kListCreate, cache, alphabet, 0, &err);
  if (!list) ok = 0;
  for (const std::string& w : Words())
    if (list && !pl::clamadd(w.c_str(), list)) ok = 0;
  if (list && !pl::clamclose(list)) ok = 0;

  const std::string units = folder + "/words.uclam";
  std::remove(units.c_str());
  uniclamhandle* wide = pl::uniclamopen(units.c_str(), nullptr, pl::kListCreate, cache, nullptr, 0, &err);
  if (!wide) ok = 0;
  for (const std::string& w : Words())
    if (wide && !pl::uniclamadd(Units(w).data(), wide)) ok = 0;
  if (wide && !pl::uniclamclose(wide)) ok = 0;

  const std::string container = folder + "/empty.udict";
  std::remove(container.c_str());
  unidict* dict = pl::unidictopen(container.c_str(), pl::kListCreate, &err);
  if (!dict || !pl::unidictclose(dict)) ok = 0;

  memfree(cache);
  phonfree(alphabet);
  if (!ok) {
    std::fprintf(stderr, "%s: the lists in %s could not be written (%u)\n", argv[0], folder.c_str(), err);
    return 1;
  }
  return 0;
}
