// The table of irregular forms that a thesaurus carries: form and base pairs with the kind of form, the
// hand-written list that tells an irregular past from its participle, and the table's coding.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace polydict {

// Irregular forms: a form, the base it comes from and the kind of form (the label: 1 past and past
// participle alike, 3 past, 5 past participle, 7 plural, 11 comparative, 13 superlative, 21 third person
// singular, 23 present participle, 25 past and participle of a class-11 verb meaning, 27 plural of a
// class-7 noun meaning).
struct IrregularForm {
  std::string form;
  std::string base;
  int label = 0;
};

// The past and past participle of verbs that no ending rule makes, by base form.
struct VerbForms {
  std::vector<std::string> past;
  std::vector<std::string> participle;
};
using VerbTable = std::map<std::string, VerbForms>;

// Reads a verb list: "base past participle" a line, alternatives parted by '/', '-' for no such form;
// '#' starts a comment. Errors name the file and line.
bool ReadVerbForms(const std::string& path, VerbTable* verbs, std::string* error);

// The label of `form` of the verb `base`: from the table (a verb made with a prefix follows the longest
// listed verb it ends in), else from the ending (-ing 23, -s 21, -ed 1); 0 when neither tells.
int VerbFormLabel(const std::string& form, const std::string& base, const VerbTable& verbs);

// The pairs worth a place in the table: both words `known` (when any are), no ending rule making the form
// (but a regular past is kept, as the past, for a verb with an irregular participle); the verbs' past and
// participle first (they matter most), then adjectives, nouns and the other verb forms.
std::vector<IrregularForm> KeptIrregular(const std::vector<IrregularForm>& forms, const std::set<std::string>& known);

// The coded table of `forms` (UTF-8, put into the language's set), at most 2,048 words; `entries` gets
// the number of words it holds.
std::vector<std::uint8_t> UnflectionTable(const std::vector<IrregularForm>& forms, int language, std::size_t* entries);

}  // namespace polydict
