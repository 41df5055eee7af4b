// Writes the seed of the thesaurus fuzz target: a few English meanings with every kind of list, through the
// thesaurus writer.
//
//   seed_thesaurus ALPHABET OUTPUT
#include <cstdio>
#include <string>
#include <vector>

#include "thesaurus_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ALPHABET OUTPUT\n", argv[0]);
    return 2;
  }
  polydict::ThesaurusSource source;
  auto meaning = [&](int klass, std::vector<std::string> words, std::string gloss) {
    polydict::ThesaurusMeaning m;
    m.klass = klass;
    m.words = std::move(words);
    m.gloss = std::move(gloss);
    source.meanings.push_back(m);
    // Points at the element just pushed. Each call below uses the pointer within its own
    // statement, before the next push can move the elements.
    return &source.meanings.back();
  };
  // The four meanings that get a related list use a different index each, 2, 3, 0 and 1, so
  // together they cover 0 to 3. The word "house" also stands in two meanings, under klass 5 and
  // klass 10.
  meaning(5, {"house", "home", "dwelling"}, "a building where people live")->related[2] = {"building"};
  meaning(10, {"house", "lodge"}, "to give a place to live")->related[3] = {"shelter"};
  meaning(0, {"small", "little"}, "of less than usual size")->related[0] = {"large", "big"};
  meaning(2, {"quickly", "fast"}, "with speed")->related[1] = {"rapidly"};
  meaning(5, {"tree"}, "a tall plant with a trunk");
  source.irregular.push_back({"houses", "house", 7});
  source.irregular.push_back({"smaller", "small", 11});
  source.words.push_back({"trees", "seed", 1, 0});

  std::vector<std::uint8_t> bytes;
  polydict::ThesaurusStats stats;
  std::string error;
  // A failed build skips the write, so nothing goes to OUTPUT and error is not overwritten by a
  // second failure.
  if (!polydict::BuildThesaurus(source, argv[1], 1, &bytes, &stats, &error) ||
      !polydict::WriteFileAtomically(argv[2], bytes, &error)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
    return 1;
  }
  return 0;
}
