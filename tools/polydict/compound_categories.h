// Categories that the compound rules read, derived from the word lists when a dictionary is built.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace polydict {

// The capitalisation classes to store for one spelling of `language` that the word lists give in
// `classes`. German writes its nouns capitalised, and a compound that ends in a noun must be capitalised
// too: a spelling that the lists give capitalised and never in lower case is taken for a noun, and its
// capitalised class carries the noun bit. Other languages keep their classes as they are.
std::set<std::uint8_t> CompoundClasses(int language, std::set<std::uint8_t> classes);

// The extra value that keeps a main-lexicon entry out of compound parts while it stays a word by itself
// (a stem of class 0 that is also a word).
inline constexpr int kExtraNoCompoundPart = 0xC0;

// Whether a word of `language` (UTF-8) may be a part of a compound. The word lists of the languages that
// join words without a hyphen hold many short words that are abbreviations, rare forms and pieces of
// words; as parts they would join nearly any misspelling out of two or three of them.
// German keeps them: its junction, prefix and capital rules sort its parts.
bool CompoundPart(int language, const std::string& word);

}  // namespace polydict
