// Roman numerals and numbers written with a suffix (21st, 5KB, 1er), as the text parser asks for them.
#include <cstring>
#include <string_view>

#include "core/charset/languages.h"
#include "core/verify/verification_rules.h"

namespace pl {
namespace {

// Roman numeral groups: within a decade (unit, five, next unit), from the state in the row by the
// column of the letter. kDone ends the group; kRefuse refuses the numeral.
constexpr int kDone = 0;
constexpr int kRefuse = 9;
// State 0 is the start, 1 follows one unit, 2 accepts one last unit, 3 follows the five and 4 the
// five and one unit. So viii runs 3, 4, 2, done, and ix runs 1, done.
constexpr int kRomanStates[5][3] = {
    {1, 3, kRefuse}, {2, kDone, kDone}, {kDone, kRefuse, kRefuse}, {4, kRefuse, kRefuse}, {2, kRefuse, kRefuse}};
// The zeros in the thousands row match nothing, because the scan stops at the NUL. With no five or
// next unit there, m can only repeat, up to three times.
constexpr char kDecades[4][3] = {{'i', 'v', 'x'}, {'x', 'l', 'c'}, {'c', 'd', 'm'}, {'m', 0, 0}};

// Gives the decade in which the letter is the unit or the five. As the next unit, x also appears
// in the decade below, which the column search in is_roman handles.
int DecadeOf(u8 c) {
  switch (c) {
    case 'i':
    case 'v':
      return 0;
    case 'x':
    case 'l':
      return 1;
    case 'c':
    case 'd':
      return 2;
    default:
      return 3;
  }
}

// A row of a number-suffix table: the flag (kRefuseSuffix refuses) and the text "digits+suffix".
struct SuffixRow {
  // Flags 1 and 2 have the same effect in Decide: both accept.
  u8 flag;
  // The digits the number must end with; empty fits any number.
  std::string_view digits;
  std::string_view suffix;
};
constexpr u8 kRefuseSuffix = 4;

// Order matters, because the first fitting row decides. 11th must meet its own row before the one
// that refuses th after a 1, and the plain th row comes last for numbers such as 4th.
constexpr SuffixRow kEnglishRows[] = {
    {2, "13", "th"}, {4, "13", "rd"}, {2, "12", "th"}, {4, "12", "nd"}, {2, "11", "th"},
    {4, "11", "st"}, {2, "3", "rd"},  {4, "3", "th"},  {2, "2", "nd"},  {4, "2", "th"},
    {2, "1", "st"},  {4, "1", "th"},  {1, "", "K"},    {1, "", "M"},    {1, "", "G"},
    {1, "", "KB"},   {1, "", "MB"},   {1, "", "GB"},   {1, "", "CR"},   {2, "", "th"},
};
constexpr SuffixRow kGermanRows[] = {{1, "", "DM"}};
constexpr SuffixRow kFrenchRows[] = {
    {2, "1", "\x8Are"}, {2, "1", "er"}, {4, "1", "e"}, {1, "", "F"}, {2, "", "e"},
};
constexpr SuffixRow kSpanishRows[] = {{2, "", "a."}, {2, "", "o."}};
constexpr SuffixRow kItalianRows[] = {{2, "", "a."}, {2, "", "i."}, {2, "", "o."}};
// The rows for 11 and 12 come before those for 1 and 2: 1:a and 11:e pass, 1:e and 11:a do not.
constexpr SuffixRow kSwedishRows[] = {
    {2, "11", ":e"}, {4, "11", ":a"}, {2, "12", ":e"}, {4, "12", ":a"}, {2, "1", ":a"},
    {4, "1", ":e"},  {2, "2", ":a"},  {4, "2", ":e"},  {2, "", ":e"},
};
constexpr SuffixRow kDanishRows[] = {{2, "", "-\x86rig"}, {2, "", "-\x86rige"}};
constexpr SuffixRow kFinnishRows[] = {
    {1, "", "DM"},      {1, "", "K"},   {1, "", "FIM"},    {1, "", "F"},    {2, "", ":no"},     {2, "", ":ssa"},
    {2, "", ":ss\x84"}, {2, "", ":en"}, {2, "", ":\x84n"}, {2, "", ":n"},   {2, "", ":lle"},    {2, "", ":sta"},
    {2, "", ":st\x84"}, {2, "", ":na"}, {2, "", ":n\x84"}, {2, "", ":lta"}, {2, "", ":ll\x84"},
};

template <size_t N>
int Decide(std::string_view digits, std::string_view rest, const SuffixRow (&rows)[N]) {
  for (const SuffixRow& row : rows) {
    if (row.suffix != rest) continue;
    // The length test comes first because the subtraction would wrap around for a number shorter
    // than the row's digits.
    if (!row.digits.empty() &&
        (digits.size() < row.digits.size() || digits.substr(digits.size() - row.digits.size()) != row.digits))
      continue;
    return row.flag != kRefuseSuffix;
  }
  return 0;
}

bool IsDigit(u8 c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Accepts one case throughout, set by the first letter, and decades in falling order. The empty
// word counts as a numeral.
int is_roman(const u8* word, i32 language) {
  const u8* lower = t_lower(language);
  const u8* ctype = t_ctype(language);
  if (!lower || !ctype) return 0;
  if (word[0] == 0) return 1;
  const bool firstlower = ctype[word[0]] & kClassLower;
  for (const u8* p = word; *p != 0; ++p) {
    // strchr also finds the terminating NUL, so a letter that lowers to zero needs its own test.
    if (!std::strchr("ivxlcdm", lower[*p]) || lower[*p] == 0) return 0;
    if (static_cast<bool>(ctype[*p] & kClassLower) != firstlower) return 0;
  }
  int decade = DecadeOf(lower[word[0]]);
  int state = 0;
  bool done = false;
  // p moves only when a letter is used up. In "mx" the x first lowers the decade from thousands to
  // hundreds, then to tens, and only there finds its column.
  for (const u8* p = word; *p != 0;) {
    const u8 c = lower[*p];
    int column = -1;
    for (int k = 0; k < 3; ++k)
      if (kDecades[decade][k] == c) column = k;
    if (column < 0) {
      if (DecadeOf(c) >= decade || decade == 0) return 0;
      --decade;  // a lower letter starts the next group one decade down
      state = 0;
      done = false;
      continue;
    }
    // A finished group takes no more letters of its decade: "ixi" and "mmmm" fail here.
    if (done) return 0;
    const int next = kRomanStates[state][column];
    if (next == kRefuse) return 0;
    done = next == kDone;
    state = next;
    ++p;
  }
  return 1;
}

int alnum_mi(const u8* word, i32 language) {
  const std::string_view w = Chars(word);
  // For Portuguese only currency amounts pass: one of the prefixes in exactly this case, then at
  // least one digit and nothing else.
  if (language == PL_LANG_PORTUGUESE || language == PL_LANG_PORTUGUESE2) {
    for (const std::string_view p : {"CZ$", "Cr$", "Cz$"}) {
      if (w.substr(0, 3) != p || w.size() == 3) continue;
      for (size_t i = 3; i < w.size(); ++i)
        if (!IsDigit(w[i])) return 0;
      return 1;
    }
    return 0;
  }
  size_t n = 0;
  while (n < w.size() && IsDigit(w[n])) ++n;
  // Both parts are needed; a plain number or a word without leading digits is refused.
  if (n == 0 || n == w.size()) return 0;
  const std::string_view digits = w.substr(0, n);
  const std::string_view rest = w.substr(n);
  switch (language) {
    case PL_LANG_ENGLISH:
    case PL_LANG_ENGLISH2:
      return Decide(digits, rest, kEnglishRows);
    case PL_LANG_GERMAN:
    case PL_LANG_DUTCH:
    case PL_LANG_GERMAN2:
      return Decide(digits, rest, kGermanRows);
    case PL_LANG_FRENCH:
    case PL_LANG_FRENCH2:
      return Decide(digits, rest, kFrenchRows);
    case PL_LANG_SPANISH:
    case PL_LANG_CATALAN:
      return Decide(digits, rest, kSpanishRows);
    case PL_LANG_ITALIAN:
      return Decide(digits, rest, kItalianRows);
    case PL_LANG_SWEDISH:
      return Decide(digits, rest, kSwedishRows);
    case PL_LANG_DANISH:
      return Decide(digits, rest, kDanishRows);
    case PL_LANG_FINNISH:
      return Decide(digits, rest, kFinnishRows);
    default:
      return 0;
  }
}

}  // namespace pl
