// The readable sources of the Korean dictionaries and their compilation into records.
//
// A source is UTF-8 text, one morpheme a line:
//
//     # a comment runs to the end of the line
//     학교        noun
//     공부        noun takes=하다,되다 derived=verb
//     듣          verb irregular=ㄷ
//     {에서|에게}는  particle after=any
//     어서        ending shapes=어 attach=시,었,겠,이다,있,없 takes-honorific
//
// The first field is the form. `_` marks a lone jamo: `_ㄴ` is a lone final, `_ㅏ요` begins with a lone vowel,
// `ㅆ_` and `몰ㄹ_` end in a lone initial. `{a|b}` gives alternatives, and a line with alternatives stands for
// every combination (the chains that the grammar cannot compose). The second field is the class, by name; the
// rest are features by name, `name` or `name=value[,value...]`. Nothing is written in hex.
//
// A line whose form begins with `+` is an amendment: it adds its features to every record that another line,
// of any source, defines with that form and class (`+먹 verb transitive`, `+다 ending code=6`), variant stems
// and shapes included. A feature that the defining line sets to another value is refused.
//
// The compiler derives what follows from the form: the final sound of a content morpheme, the irregular class
// of the stems whose ending decides it, vowel harmony, every variant stem, the shapes of the endings, pre-final
// endings and auxiliaries that begin with 아/어 or alternate with 으, and the own last sound of affixes. It refuses
// what would fail silently: a content record without a final sound, a variant it cannot build, a duplicate
// record, an unknown name. Every error names its file and line.
//
// A substitution source has lines `key  replacement  feature...`, with `use=spelling|refined|...`,
// `pos=<class>` (of the key; also of the replacement unless `replacement-pos=` says otherwise) and the
// help item `help-kind=N help=N category=N`.
#pragma once

#include <string>
#include <vector>

#include "dic_writer.h"

namespace kodic {

struct SourceError {
  std::string file;
  int line = 0;
  std::string message;
  std::string Text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

// The compiled records of one dictionary kind, in the order the writer wants them.
struct CompiledMorphs {
  std::vector<MorphEntry> entries;
  std::vector<SourceError> errors;
  // Amendments that no line of the sources matched. An error once every source that may define the record
  // was compiled; kept apart because a build without the imported word lists has none of its words.
  std::vector<SourceError> unmatched;
};

// Compiles morpheme sources (path and text of each). `bound` orders homographs as the bound-morpheme
// dictionary wants them (particles, nominal affixes, adverbial affixes, endings, then predicate affixes,
// pre-final endings, nominalisers and auxiliaries); otherwise homographs keep their source order.
CompiledMorphs CompileMorphSources(const std::vector<std::pair<std::string, std::string>>& sources, bool bound);

struct CompiledSubsts {
  std::vector<SubstEntry> entries;
  std::vector<SourceError> errors;
};

// Compiles substitution sources; `dictionary` holds the compiled records in which replacements are looked up
// for their class and irregular class.
CompiledSubsts CompileSubstSources(const std::vector<std::pair<std::string, std::string>>& sources,
                                   const std::vector<MorphEntry>& dictionary);

// The jaso form of a UTF-8 form in the notation above (without alternatives); false for a character the
// engine cannot encode or a misplaced `_`.
bool FormToJaso(const std::string& form, Bytes* jaso, std::string* error);

}  // namespace kodic
