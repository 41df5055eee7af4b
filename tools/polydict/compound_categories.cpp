#include "compound_categories.h"

#include "polyling.h"
#include "services/compounds/compound_engine.h"

namespace polydict {

namespace {

bool WritesNounsCapitalised(int language) {
  return language == PL_LANG_GERMAN || language == PL_LANG_GERMAN2;
}

// Shortest part, in letters, of the languages whose lists leave their short words out of compounds
// (0: every word is a part). The Dutch and Norwegian lists hold far more short fragments than the
// Swedish and Danish ones, whose four-letter words are mostly words of their own. In Hungarian a short
// part would also leave a rest of mere suffixes after almost any word.
std::size_t ShortestPart(int language) {
  switch (language) {
    case PL_LANG_DUTCH:
    case PL_LANG_NORWEGIAN:
    case PL_LANG_NORWEGIAN2:
      return 5;
    case PL_LANG_SWEDISH:
    case PL_LANG_DANISH:
    case PL_LANG_HUNGARIAN:
      return 4;
    default:
      return 0;
  }
}

std::size_t Letters(const std::string& utf8) {
  std::size_t n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

bool CompoundPart(int language, const std::string& word) {
  return Letters(word) >= ShortestPart(language);
}

std::set<std::uint8_t> CompoundClasses(int language, std::set<std::uint8_t> classes) {
  if (!WritesNounsCapitalised(language) || classes.count(PL_FORM_LOWER) || !classes.count(PL_FORM_CAPITALISED))
    return classes;
  classes.erase(PL_FORM_CAPITALISED);
  classes.insert(static_cast<std::uint8_t>(PL_FORM_CAPITALISED | pl::kCategoryNoun));
  return classes;
}

}  // namespace polydict
