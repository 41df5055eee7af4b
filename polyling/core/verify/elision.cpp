// Elision functions: where an elided prefix (l', dell', d') or a clitic suffix ('s, -la) lies in a word,
// and whether a word may take it. All texts are in the Western internal set.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "core/base/string_search.h"
#include "core/charset/languages.h"
#include "core/verify/verification_rules.h"

namespace pl {
namespace {

// The tag leaves the search as kind, and the matching check function reads it with the same
// meaning, so a table and its check must change together.
struct Tagged {
  std::string_view text;
  u32 tag;
};

// French elided prefixes; the tag tells the check how the y may follow.
constexpr Tagged kFrenchPrefixes[] = {
    {"d", 1},      {"j", 1},      {"jusqu", 2}, {"l", 1},      {"lorsqu", 2}, {"m", 1}, {"n", 1},
    {"presqu", 2}, {"puisqu", 2}, {"qu", 1},    {"quelqu", 2}, {"quoiqu", 2}, {"s", 1}, {"t", 1},
};

// French words whose h is aspirated, stored without the h: no elision before them.
constexpr std::string_view kFrenchHWords[] = {
    "ache",       "achisch", "achure",    "aie",          "aine",       "aineuse",   "aineuses",   "aineux",
    "alage",      "alle",    "andicaper", "anter",        "apper",      "aranguer",  "arassant",   "arassante",
    "arassantes", "arceler", "arnacher",  "arponner",     "asarder",    "asardeuse", "asardeuses", "asardeux",
    "ausser",     "aut",     "aute",      "autes",        "avre",       "a\x8Br",    "eurt",       "ibou",
    "ideuse",     "ideuses", "ideux",     "i\x82rarchie", "ochet",      "ockeyeur",  "ollandais",  "ollandaise",
    "ollande",    "omard",   "onte",      "onteuse",      "onteux",     "oquet",     "ors",        "ouille",
    "oule",       "oulette", "ouleuse",   "ouleuses",     "ouleux",     "ouppe",     "ourra",      "ousse",
    "uis",        "uit",     "uitaine",   "uiti\x8Ame",   "\x82risser", "\x83ter",
};

// Italian elided prefixes; the tag is a mask of the letters that may follow (a 1, e 2, i 4, o 8, u 16,
// h before another vowel 32, h before a, ai, anno, o 64).
constexpr Tagged kItalianPrefixes[] = {
    {"agl", 4},    {"all", 63},   {"altr", 31},   {"anch", 6},   {"bell", 31},   {"buon", 31},  {"c", 6},
    {"cent", 31},  {"ch", 6},     {"codest", 31}, {"coll", 63},  {"com", 31},    {"cos", 31},   {"d", 31},
    {"dagl", 4},   {"dall", 63},  {"degl", 4},    {"dell", 63},  {"dev", 3},     {"dov", 31},   {"fors", 1},
    {"gl", 4},     {"gliel", 65}, {"grand", 31},  {"l", 127},    {"m", 95},      {"mezz", 31},  {"molt", 31},
    {"n", 3},      {"neanch", 6}, {"negl", 4},    {"nell", 63},  {"nessun", 31}, {"nient", 31}, {"qualcun", 31},
    {"quand", 31}, {"quant", 31}, {"quattr", 31}, {"quell", 63}, {"quest", 63},  {"s", 31},     {"sant", 31},
    {"sugl", 4},   {"sull", 63},  {"t", 95},      {"tant", 31},  {"terz", 9},    {"tutt", 31},  {"ultim", 31},
    {"un", 63},    {"v", 95},
};

// Catalan clitics after a verb.
constexpr std::string_view kCatalanClitics[] = {
    "-la",      "-me-la",  "-se-la",  "-te-la",    "'ls-la",  "'ns-la",   "-los-la", "-nos-la", "-vos-la",  "-us-la",
    "-me",      "-ne",     "-se",     "-te",       "-la'hi",  "-li'hi",   "-l'hi",   "-m'hi",   "-n'hi",    "-me-n'hi",
    "-s'hi",    "-t'hi",   "-hi",     "'ls-la-hi", "-les-hi", "'ls-hi",   "'ns-hi",  "-los-hi", "-nos-hi",  "-vos-hi",
    "-us-hi",   "-li",     "-me-li",  "-se-li",    "-te-li",  "'ns-li",   "-nos-li", "-vos-li", "-us-li",   "'l",
    "-me'l",    "-se'l",   "-te'l",   "'ls-el",    "'ns-el",  "-los-el",  "-nos-el", "-vos-el", "-us-el",   "'m",
    "-se'm",    "-te'm",   "-vos-em", "-us-em",    "'n",      "-la'n",    "-me'n",   "-se'n",   "-te'n",    "-li'n",
    "-l'en",    "-les-en", "'ls-en",  "-me'ls-en", "'ns-en",  "-los-en",  "-nos-en", "-vos-en", "-us-en",   "-li'ho",
    "-m'ho",    "-s'ho",   "-t'ho",   "-ho",       "'ls-ho",  "'ns-ho",   "-los-ho", "-nos-ho", "-vos-ho",  "-us-ho",
    "-lo",      "'s",      "-les",    "-me-les",   "-se-les", "-te-les",  "'ls-les", "'ns-les", "-los-les", "-nos-les",
    "-vos-les", "-us-les", "'ls",     "-me'ls",    "-se'ls",  "-te'ls",   "'ls-els", "'ns-els", "-los-els", "-nos-els",
    "-vos-els", "-us-els", "'ns",     "-se'ns",    "-te'ns",  "-vos-ens", "-us-ens", "-los",    "-nos",     "-vos",
    "-se-us",   "'t",      "-se't",
};

// The longest clitics, such as 'ls-la-hi, have 9 characters, so each row ends in at least one zero
// byte. The strcmp in the sort and the strlen in e_ctlsuf depend on that; a clitic of 10
// characters needs a wider row.
constexpr u32 kCliticRow = 10;

// After a vowel other than u a pronoun that has an elided form takes it (porta'l, porta'm, porta'ns-la);
// those without one keep the hyphen there too (porta-la, dona-li, menja-ho, renta-us), and so do me, te
// and se before another pronoun (porta-me-la, porta-te'l).
bool FollowsVowel(std::string_view clitic) {
  // The clitic comes in with its leading hyphen or apostrophe. Only its first pronoun decides:
  // "-la" and "-me-la" pass, "-me" alone does not.
  struct First {
    std::string_view text;
    bool alone;  // also as the only pronoun
  };
  for (const First first :
       {First{"-la", true}, First{"-les", true}, First{"-li", true}, First{"-ho", true}, First{"-hi", true},
        First{"-us", true}, First{"-me", false}, First{"-te", false}, First{"-se", false}}) {
    if (clitic.substr(0, first.text.size()) != first.text) continue;
    // The character after the pronoun shows that it really ends there: zero for the end of the
    // clitic, or the hyphen or apostrophe that opens the next pronoun.
    const char next = clitic.size() > first.text.size() ? clitic[first.text.size()] : 0;
    if ((next == 0 && first.alone) || next == '-' || next == '\'') return true;
  }
  return false;
}
// Taken from the list, so a new clitic enlarges the reversed table by itself.
constexpr u32 kCliticCount = std::size(kCatalanClitics);

// The clitics reversed, 10 bytes a row, sorted, as the suffix search wants them.
const std::array<u8, kCliticCount * kCliticRow>& ReversedClitics() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const auto table = [] {
    std::array<std::array<u8, kCliticRow>, kCliticCount> rows{};
    for (u32 i = 0; i < kCliticCount; ++i) {
      const std::string_view s = kCatalanClitics[i];
      // "-la" is stored as "al-", followed by zeros.
      for (size_t j = 0; j < s.size(); ++j) rows[i][j] = static_cast<u8>(s[s.size() - 1 - j]);
    }
    // strcmp compares bytes as unsigned values and stops at the zero padding.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return std::strcmp(reinterpret_cast<const char*>(a.data()), reinterpret_cast<const char*>(b.data())) < 0;
    });
    std::array<u8, kCliticCount * kCliticRow> flat{};
    for (u32 i = 0; i < kCliticCount; ++i) std::copy(rows[i].begin(), rows[i].end(), flat.begin() + i * kCliticRow);
    return flat;
  }();
  return table;
}

// Lowers at most `max` bytes of s into out (NUL-terminated); false when s is longer.
bool Lower(const char* s, size_t n, i32 language, u8* out, size_t max) {
  // The closing NUL needs a byte too, so a buffer of 16 takes 15 characters at most. On failure
  // out is left unwritten.
  if (n >= max) return false;
  const u8* lower = t_lower(language);
  for (size_t i = 0; i < n; ++i) out[i] = lower[Bytes(s)[i]];
  out[n] = 0;
  return true;
}

bool IsVowel(u8 c, i32 language) {
  return lang_cty(language)[c] & kAttrVowel;
}

// Compares the whole text before the first apostrophe with the table, ignoring case. For
// "dell'arte" in Italian, pos is 4, the offset of the apostrophe, and kind is 63. Both outputs are
// set only when 1 is returned.
template <size_t N>
i32 FindPrefix(const char* word, i32* pos, u32* kind, const Tagged (&table)[N], i32 language) {
  const char* apostrophe = std::strchr(word, '\'');
  // An apostrophe in first place leaves no prefix to look up.
  if (!apostrophe || apostrophe == word) return 0;
  u8 before[16];
  if (!Lower(word, apostrophe - word, language, before, sizeof before)) return 0;
  for (const Tagged& t : table) {
    if (t.text == Chars(before)) {
      *pos = static_cast<i32>(apostrophe - word);
      *kind = t.tag;
      return 1;
    }
  }
  return 0;
}

}  // namespace

// Works from the last apostrophe. "dog's" gives pos 3 and kind 1, "dogs'" gives pos 4 and kind 0,
// and "don't" is refused because something other than a single s follows.
i32 e_engsuf(const char* word, i32* pos, u32* kind) {
  const char* apostrophe = std::strrchr(word, '\'');
  if (!apostrophe) return 0;
  const char* after = apostrophe + 1;
  if (*after == 0) {
    *kind = 0;
  } else if ((*after == 's' || *after == 'S') && after[1] == 0) {
    *kind = 1;
  } else {
    return 0;
  }
  *pos = static_cast<i32>(apostrophe - word);
  return 1;
}

// Kind 1 passes with any text. A bare apostrophe, kind 0, passes only when the byte at text is an
// s.
i32 e_engsufok(const char* text, u32 kind) {
  return kind == 1 || *text == 's' || *text == 'S';
}

i32 e_frnpref(const char* word, i32* pos, u32* kind) {
  return FindPrefix(word, pos, kind, kFrenchPrefixes, PL_LANG_FRENCH);
}

// text is what follows the apostrophe.
i32 e_frnprefok(const char* text, u32 kind) {
  const u8* lower = t_lower(PL_LANG_FRENCH);
  const u8 c = lower[Bytes(text)[0]];
  // After the prefixes of kind 1, y must be the whole text, as in l'y. With kind 2 the y goes on
  // to the vowel test below.
  if (c == 'y' && kind == 1) return text[1] == 0;
  if (c == 'h') {
    u8 rest[64];
    if (!Lower(text + 1, std::strlen(text + 1), PL_LANG_FRENCH, rest, sizeof rest)) return 1;
    // The whole rest must match, so each inflected form needs its own entry. "hache" is looked up
    // as "ache" and refused; "homme" as "omme", which is not listed, so it passes.
    for (const std::string_view w : kFrenchHWords)
      if (w == Chars(rest)) return 0;
    return 1;
  }
  return IsVowel(c, PL_LANG_FRENCH);
}

i32 e_itlpref(const char* word, i32* pos, u32* kind) {
  return FindPrefix(word, pos, kind, kItalianPrefixes, PL_LANG_ITALIAN);
}

i32 e_itlprefok(const char* text, u32 kind) {
  const u8* lower = t_lower(PL_LANG_ITALIAN);
  const u8* unacc = t_unacc(PL_LANG_ITALIAN);
  // Case and accent are both removed, so the switch needs only the plain letters.
  const u8 c = unacc[lower[Bytes(text)[0]]];
  switch (c) {
    case 'a':
      return (kind & 1) != 0;
    case 'e':
      return (kind & 2) != 0;
    case 'i':
      return (kind & 4) != 0;
    case 'o':
      return (kind & 8) != 0;
    case 'u':
      return (kind & 16) != 0;
    case 'h': {
      // An h is silent here only before a vowel. Reading the second byte is in bounds, since the
      // first is not the NUL.
      if (!IsVowel(lower[Bytes(text)[1]], PL_LANG_ITALIAN)) return 0;
      u8 rest[64];
      if (!Lower(text + 1, std::strlen(text + 1), PL_LANG_ITALIAN, rest, sizeof rest)) return 0;
      const std::string_view r = Chars(rest);
      const bool avere = r == "a" || r == "ai" || r == "anno" || r == "o";
      // The forms of avere have a bit of their own. After dell, mask 63, "hotel" passes by bit 32
      // but "ho" fails for lack of 64; after l, mask 127, both pass.
      return (kind & (avere ? 64 : 32)) != 0;
    }
    default:
      return 0;
  }
}

i32 e_ctlpref(const char* word, i32* pos, u32* kind) {
  // The empty word must be caught first: word[1] would lie past its end, and strchr also finds the
  // terminating NUL.
  if (word[0] == 0 || word[1] != '\'' || !std::strchr("DLMNSTdlmnst", word[0])) return 0;
  *pos = 1;
  *kind = 0;
  return 1;
}

i32 e_ctlprefok(const char* text, u32) {
  const u8 c = Bytes(text)[0];
  // Any h passes; unlike French, there is no list of exceptions.
  return c == 'h' || c == 'H' || IsVowel(t_lower(PL_LANG_CATALAN)[c], PL_LANG_CATALAN);
}

// Looks for a known clitic first and otherwise settles for the first hyphen or apostrophe. A
// result of 1 therefore does not prove a clitic; e_ctlclitic answers that question.
i32 e_ctlsuf(const char* word, i32* pos, u32* kind) {
  u8 lower[64];
  const size_t n = std::strlen(word);
  if (!Lower(word, n, PL_LANG_CATALAN, lower, sizeof lower)) return 0;
  const auto& table = ReversedClitics();
  if (const u8* row = findsuff(lower, table.data(), kCliticCount, kCliticRow, 0, 1)) {
    // The row is reversed, so its last character is the clitic's first, a hyphen or an apostrophe.
    // For "donar-la" and the row "al-", pos is 8 - 3 = 5 and kind is '-'.
    const size_t len = std::strlen(Chars(row));
    *pos = static_cast<i32>(n - len);
    *kind = row[len - 1];
    return 1;
  }
  // The apostrophe of a one-letter prefix such as l' is not a suffix break, so the scan starts
  // behind it.
  const size_t from = (n >= 2 && word[1] == '\'') ? 2 : 0;
  for (size_t i = from; i < n; ++i) {
    if (word[i] == '\'' || word[i] == '-') {
      *pos = static_cast<i32>(i);
      *kind = static_cast<u8>(word[i]);
      return 1;
    }
  }
  return 0;
}

int e_ctlclitic(const char* word) {
  u8 lower[64];
  if (!Lower(word, std::strlen(word), PL_LANG_CATALAN, lower, sizeof lower)) return 0;
  return findsuff(lower, ReversedClitics().data(), kCliticCount, kCliticRow, 0, 1) != nullptr;
}

// text starts at the last letter before the clitic, and kind is the clitic's first character as
// e_ctlsuf reports it.
i32 e_ctlsufok(const char* text, u32 kind) {
  const u8 c = t_lower(PL_LANG_CATALAN)[Bytes(text)[0]];
  const bool vowel = IsVowel(c, PL_LANG_CATALAN);
  if (kind == '-') {
    // After a consonant or u the hyphen is the normal form, so here any letter will do.
    if (!vowel || c == 'u') return (t_ctype(PL_LANG_CATALAN)[c] & kClassLetter) != 0;
    // The text goes on with the clitic.
    u8 clitic[kCliticRow + 1];
    // A text too long for the buffer is longer than any listed clitic and is refused.
    return Lower(text + 1, std::strlen(text + 1), PL_LANG_CATALAN, clitic, sizeof clitic) &&
           FollowsVowel(Chars(clitic));
  }
  // The apostrophe form needs a vowel other than u before it: porta'l passes.
  return vowel && c != 'u';
}

}  // namespace pl
