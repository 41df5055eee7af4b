// Import of the open word classes from a flagged word list (one `word/flags` a line after a count line,
// in decomposed Unicode), such as the list that comes with the system's Korean spelling data.
//
// Words that share a flag set share a class. Each group is found by words known to be in it, never by its
// number, and the import fails when a group is missing or too small, or when a sizeable group is left that
// no rule names: then the list is not the one this import was written for. The pre-inflected forms, the
// group of forbidden misspellings and the digits and letters are left out. A predicate X하다, X되다, X스럽다
// or X거리다 whose X is a noun becomes a content flag on the noun; the stem itself is then not stored. An
// adjective X하다 whose X is no noun, has two syllables or more and ends in a consonant becomes the bound
// root X (깨끗, 넉넉), which takes 하다 and the forms that contract it (넉넉지, 간편케).
// One-syllable nouns, pronouns and adverbs are left to the hand-written sources, and two-syllable nouns that
// begin like a particle or an ending (이, 의, 하, 해, 까, 여) are kept from the end of compounds.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kodic {

struct WordListImport {
  std::string source;                 // morpheme source lines, in the format of dic_source.h
  std::map<std::string, int> counts;  // lines written per kind (noun, verb, ..., "flag on noun", "left out")
  // Derivations found for hand-written nouns that do not say what they take: features to append to the
  // noun's first line (" takes=하다 derived=verb").
  std::map<std::string, std::string> handNounFeatures;
};

// The hand-written sources with `handNounFeatures` appended to the first noun line of each form.
std::vector<std::pair<std::string, std::string>> AddHandNounFeatures(
    const std::vector<std::pair<std::string, std::string>>& sources, const WordListImport& imported);

// `text` is the whole word list; `known` holds the main-dictionary sources written by hand, whose words
// the import neither repeats nor derives from (their own lines say what they take). False with a message
// that says what was expected when the list does not fit.
bool ImportWordList(const std::string& text, const std::vector<std::pair<std::string, std::string>>& known,
                    WordListImport* out, std::string* error);

// Nouns from a Hanja reading list (`reading:hanja:comment` lines, such as the input method's list): the
// three-syllable readings that no source and no imported word holds, each barred from compounds. Shorter
// readings are left out (two syllables match half of all syllable pairs, one syllable floods the
// proposals with splits), and so are longer ones, which would slow the opening for few words of text.
bool ImportHanjaNouns(const std::string& text, const std::vector<std::pair<std::string, std::string>>& known,
                      std::string* source, int* count, std::string* error);

// The Sino-Korean numerals of one group of four digits, alone and with the units of ten thousands in use
// (만, 억, 조), as numeral lines: 삼백이십오, 이천이십육, 십이억, 삼천사백오십육만. A number is written apart
// at those units, so these are its words. Forms that `known` holds as numerals are left out.
std::string SinoKoreanNumerals(const std::vector<std::pair<std::string, std::string>>& known);

// The precomposed (NFC) form of a UTF-8 string whose Hangul is written in conjoining jamo.
std::string ComposeHangul(const std::string& text);

}  // namespace kodic
