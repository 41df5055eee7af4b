// English inflection and uninflection for the thesaurus: the base forms of a query (ran -> run, past)
// and the forms of a base form's synonyms (operate -> operated). Every form counts only when the
// thesaurus's lexicon knows it; irregular forms come from the thesaurus's table of irregular forms.
#pragma once

#include <string>
#include <vector>

#include "core/base/types.h"

struct theshandle;

namespace pl {

// A row of the ending table: the ending, its restoration rule, the classes it applies to and its label.
struct engrow {
  const char* ending;
  u8 rule;
  u16 mask;
  u8 label;
};

// The row of a label (for label 7 the second row with it, nouns only); null for none.
const engrow* engrecord(u32 label);

struct engbase {
  std::string base;
  const engrow* record;
};

// The base forms of `query` (lower-case lexicon form), each with its record; a phrase takes the phrase
// rule. Returns their number.
i32 engunfl(const u8* query, std::vector<engbase>* out, theshandle* h);

// `word` (lower-case lexicon form) in the form of `record`, for target class 5 (noun), 10 (verb) or 14;
// two alternatives are separated by byte 16, past and participle by '/'. 0 when no form is known.
i32 enginfl(const u8* word, std::string* out, u32 target, const engrow* record, theshandle* h);

// The meaning-class check: 1 accepts a meaning of class `klass` outside a base form's classes (a
// participle meaning of a past form, a plural noun meaning of a plural) unless the base has an irregular
// form of that kind other than the query.
i32 engclassok(const engrow* record, const std::string& base, u32 klass, const u8* query, theshandle* h);

// The description labels' texts.
const char* englabeltext(u32 label);

}  // namespace pl
