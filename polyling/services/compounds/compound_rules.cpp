// The compound rules of each language: where a part may start, which last parts and junctions are
// refused, linking letters, listed prefixes and suffixes.
#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/charset/languages.h"
#include "polyling.h"
#include "services/compounds/compound_engine.h"

namespace pl {

namespace {

using Text = std::string;  // in the language's internal set

// fm_unicode gets a pointer and no length, and a string view has no terminator of its own, so the
// text is copied and a zero appended first.
Text Internal(i32 language, std::u16string_view text) {
  std::vector<u16> units(text.begin(), text.end());
  units.push_back(0);
  std::vector<char> out(3 * units.size() + 1);
  fm_unicode(out.data(), units.data(), language, nullptr);
  return Text(out.data());
}

std::vector<Text> List(i32 language, std::initializer_list<std::u16string_view> words) {
  std::vector<Text> list;
  for (const auto w : words) list.push_back(Internal(language, w));
  // Listed does a binary search, so the order must be that of the converted bytes; sorting after
  // the conversion lets the words be written above in any order.
  std::sort(list.begin(), list.end());
  return list;
}

// Which two letters may begin a part.
class PairTable {
 public:
  // Both letters are stored as bytes of the language's internal set, the same bytes that Allows
  // reads from a word. Only the first byte of a converted row letter is used, so a row must start
  // with a letter that takes one byte.
  PairTable(i32 language, std::initializer_list<std::pair<char16_t, std::u16string_view>> rows) {
    for (const auto& [first, seconds] : rows) {
      const auto f = static_cast<u8>(Internal(language, std::u16string_view(&first, 1))[0]);
      for (const u8 s : Internal(language, seconds)) allowed_[f].set(s);
    }
  }
  // Text shorter than two letters is never allowed. With the German row for q, "qu" may begin a
  // part and "qa" may not.
  bool Allows(const u8* rest) const { return rest[0] != 0 && rest[1] != 0 && allowed_[rest[0]].test(rest[1]); }

 private:
  std::array<std::bitset<256>, 256> allowed_{};
};

// Each table is converted for one language and makes sense only for words in that language's
// internal set. A word added under the wrong language would be stored as other bytes and might
// never match.
struct Tables {
  PairTable germanPairs{PL_LANG_GERMAN,
                        {{u'a', u"abcdefghijklmnopqrstuvxzß"},
                         {u'b', u"aeiloruyüäö"},
                         {u'c', u"aehiloruyä"},
                         {u'd', u"aeiorsuyüäö"},
                         {u'e', u"bcdfghijklmnopqrstuvwxyß"},
                         {u'f', u"aeijloruüäö"},
                         {u'g', u"aehilnoruyüäö"},
                         {u'h', u"aeiouyüäö"},
                         {u'i', u"bcdghjklmnorstß"},
                         {u'j', u"aeiouüäö"},
                         {u'k', u"aehilnoruyüäö"},
                         {u'l', u"aeiouyüäö"},
                         {u'm', u"aeinouyüäö"},
                         {u'n', u"aeiouyüäö"},
                         {u'o', u"abcdfhklmnprstuvxz"},
                         {u'p', u"aefhilnorstuyüäö"},
                         {u'q', u"u"},
                         {u'r', u"aehiouüäö"},
                         {u's', u"acehiklmnopqtuwyzüäö"},
                         {u't', u"aehiorsuwyüäö"},
                         {u'u', u"bcefghklmnprstv"},
                         {u'v', u"aeilouäö"},
                         {u'w', u"aehiloruüäö"},
                         {u'x', u"aey"},
                         {u'y', u"aopstu"},
                         {u'z', u"aeiouwyüäö"},
                         {u'ü', u"bp"},
                         {u'ä', u"bcfghlmnpqrstuxß"},
                         {u'ö', u"cdfhklrs"}}};
  PairTable dutchPairs{PL_LANG_DUTCH,
                       {{u'a', u"abcdefghijklmnopqrstuvwxyzë"},
                        {u'b', u"abdehiloruvyüâè"},
                        {u'c', u"aefhijlmorsuyé"},
                        {u'd', u"aeijlmorsuwyé"},
                        {u'e', u"abcdefghijklmnopqrstuvxyz"},
                        {u'f', u"aeijlnoruyö"},
                        {u'g', u"aehilnoruy"},
                        {u'h', u"aeilmouyéè"},
                        {u'i', u"abcdegjklmnoprstvxz"},
                        {u'j', u"aeiloru"},
                        {u'k', u"aeghilmnoruwy"},
                        {u'l', u"aeilotuyö"},
                        {u'm', u"aegilmnoprsuwyéè"},
                        {u'n', u"aeiloruy"},
                        {u'o', u"abcdefghklmnoprstuvxzö"},
                        {u'p', u"acefiklnorstuyéâè"},
                        {u'q', u"auw"},
                        {u'r', u"aehiouwyüéö"},
                        {u's', u"acefhijklmnopqrtuvwyé"},
                        {u't', u"aehijorsuvwy"},
                        {u'u', u"bcdiklmnprstuvwz"},
                        {u'v', u"aegilnorsuvwé"},
                        {u'w', u"acehikoruy"},
                        {u'x', u"aey"},
                        {u'y', u"aeiopqtu"},
                        {u'z', u"aegilnouwy"}}};

  // Entries may begin one another, such as "hin" and "hinaus". ListedPrefixes reports all that
  // fit, and the search tries the longest first.
  std::vector<Text> germanPrefixes = List(PL_LANG_GERMAN, {u"ab",        u"an",       u"anti",
                                                           u"auf",       u"aus",      u"be",
                                                           u"bei",       u"bereit",   u"bevor",
                                                           u"da",        u"dabei",    u"dafür",
                                                           u"dagegen",   u"daher",    u"dahinter",
                                                           u"daneben",   u"dar",      u"daran",
                                                           u"darauf",    u"darein",   u"davon",
                                                           u"davor",     u"dazu",     u"dazwischen",
                                                           u"de",        u"des",      u"dis",
                                                           u"dran",      u"drauf",    u"drein",
                                                           u"drin",      u"durch",    u"durcheinander",
                                                           u"ein",       u"empor",    u"ent",
                                                           u"entgegen",  u"entlang",  u"epi",
                                                           u"er",        u"fallen",   u"fehl",
                                                           u"fest",      u"flüssig",  u"fort",
                                                           u"fürlieb",   u"ge",       u"gegen",
                                                           u"gegenüber", u"gleich",   u"her",
                                                           u"herab",     u"heran",    u"herauf",
                                                           u"heraus",    u"herbei",   u"herein",
                                                           u"herum",     u"herunter", u"hervor",
                                                           u"hierher",   u"hin",      u"hinab",
                                                           u"hinauf",    u"hinaus",   u"hinein",
                                                           u"hintan",    u"hinter",   u"hinunter",
                                                           u"hinweg",    u"hinzu",    u"hinüber",
                                                           u"hyper",     u"höher",    u"in",
                                                           u"infra",     u"inne",     u"inter",
                                                           u"iso",       u"kehrt",    u"klein",
                                                           u"kurz",      u"los",      u"miss",
                                                           u"mist",      u"mit",      u"miß",
                                                           u"nach",      u"nahe",     u"nebeneinander",
                                                           u"nebenher",  u"nicht",    u"nieder",
                                                           u"näher",     u"rad",      u"ran",
                                                           u"raus",      u"re",       u"rein",
                                                           u"ruhig",     u"statt",    u"um",
                                                           u"umher",     u"un",       u"unter",
                                                           u"ur",        u"ver",      u"vor",
                                                           u"voran",     u"voraus",   u"vorbei",
                                                           u"vorher",    u"vorlieb",  u"vorwärts",
                                                           u"vorüber",   u"wahr",     u"weg",
                                                           u"weiter",    u"wett",     u"wider",
                                                           u"wieder",    u"zer",      u"zu",
                                                           u"zurecht",   u"zurück",   u"zusammen",
                                                           u"zuvor",     u"zuwider",  u"über",
                                                           u"überein",   u"übrig"});
  // The hyphen belongs to the entry, so these match only where it is written: "ex-" begins
  // "ex-man" but not "examen".
  std::vector<Text> dutchPrefixes =
      List(PL_LANG_DUTCH, {u"adjunct-", u"anti-", u"aspirant-", u"ex-", u"loco-", u"neit-", u"non-", u"oud-", u"pro-",
                           u"pseudo-", u"quasi-", u"semi-", u"sint-", u"substituut-", u"vice-"});
  std::vector<Text> hungarianPrefixes =
      List(PL_LANG_HUNGARIAN,
           {u"a",         u"agyon",  u"akár",  u"alá",    u"alább", u"be",    u"bele",  u"benn",  u"bár",
            u"egyet",     u"együtt", u"el",    u"ellen",  u"elé",   u"elő",   u"előre", u"eső",   u"fel",
            u"fenn",      u"félre",  u"fönn",  u"haza",   u"hető",  u"hozzá", u"hátra", u"ide",   u"jól",
            u"keresztül", u"ketté",  u"ki",    u"kép",    u"körül", u"külön", u"le",    u"leg",   u"meg",
            u"mellé",     u"mögé",   u"neki",  u"oda",    u"ott",   u"rajta", u"rá",    u"se",    u"szerte",
            u"széjjel",   u"szét",   u"tova",  u"tovább", u"túl",   u"utol",  u"utána", u"vala",  u"vissza",
            u"viszont",   u"vég",    u"végig", u"vér",    u"zokon", u"át",    u"által", u"össze", u"újra"});
  // Compared with the complete last part, so a longer part that merely ends in one of these words
  // is not refused.
  std::vector<Text> germanExcludedLast = List(
      PL_LANG_GERMAN,
      {u"aber",   u"als",   u"auch",  u"beide",   u"dann",    u"das",     u"dass",    u"daß",   u"dein",    u"dem",
       u"den",    u"denn",  u"der",   u"deren",   u"des",     u"dessen",  u"dich",    u"die",   u"dieser",  u"dir",
       u"dort",   u"du",    u"er",    u"es",      u"euch",    u"euer",    u"ich",     u"ihm",   u"ihnen",   u"ihr",
       u"irgend", u"jeder", u"jener", u"jetzt",   u"kein",    u"man",     u"mancher", u"mehr",  u"mehrere", u"mein",
       u"meiste", u"mich",  u"mir",   u"nachdem", u"nichts",  u"niemand", u"noch",    u"nur",   u"ob",      u"oder",
       u"sein",   u"sich",  u"sie",   u"sobald",  u"solcher", u"sonst",   u"sowie",   u"und",   u"uns",     u"unser",
       u"wann",   u"warum", u"was",   u"weil",    u"wenn",    u"wer",     u"wie",     u"worum", u"zwar"});
  std::vector<Text> germanLongEndings =
      List(PL_LANG_GERMAN, {u"ung", u"tum", u"ion", u"schaft", u"heit", u"keit", u"armut", u"tät"});
  std::vector<Text> germanFollowingEndings = List(PL_LANG_GERMAN, {u"nd", u"nde", u"ndem", u"nden", u"nder", u"ndes"});
  // Written backwards, as the longest match at the end of a rest is looked for.
  std::vector<Text> hungarianSuffixesBackwards = List(
      PL_LANG_HUNGARIAN,
      {u"a",     u"ab",     u"agás",    u"aj",    u"ar",     u"asá",    u"e",   u"eb",  u"ekn",       u"ené", u"er",
       u"ette",  u"gi",     u"gás",     u"gés",   u"i",      u"k",      u"kan", u"ke",  u"ken",       u"ket", u"ki",
       u"kidek", u"kidekl", u"kideks",  u"kidok", u"kidokl", u"kidoks", u"knu", u"knü", u"ko",        u"kot", u"kü",
       u"l",     u"la",     u"lav",     u"le",    u"lev",    u"luts",   u"lán", u"lén", u"lób",       u"lór", u"lót",
       u"löb",   u"lör",    u"löt",     u"lüts",  u"m",      u"me",     u"n",   u"nab", u"nalatnalt", u"ne",  u"neb",
       u"nelet", u"nelt",   u"no",      u"nátu",  u"nö",     u"rok",    u"s",   u"sá",  u"sé",        u"só",  u"t",
       u"ta",    u"tahte",  u"tehtnék", u"to",    u"togás",  u"tré",    u"tá",  u"tí",  u"tö",        u"z",   u"zeh",
       u"zoh",   u"zöh",    u"á",       u"ágás",  u"áj",     u"áv",     u"é",   u"év",  u"ó",         u"ót",  u"őteh",
       u"ú",     u"új",     u"ü",       u"üj"});
  // These suffixes and the ones in the next list are written forwards, unlike the list above. They
  // are compared with a suffix already matched there, so each needs its reversed twin in that list
  // ("al" as "la", "val" as "lav") or its rule never applies.
  std::vector<Text> hungarianDoubling = List(PL_LANG_HUNGARIAN, {u"al", u"el", u"á", u"é"});
  std::vector<Text> hungarianAfterVowel = List(PL_LANG_HUNGARIAN, {u"val", u"vel", u"vá", u"vé"});
  Text russianNegation = Internal(PL_LANG_RUSSIAN, u"не");
  Text polishSuperlative = Internal(PL_LANG_POLISH, u"naj");
  Text polishNegation = Internal(PL_LANG_POLISH, u"nie");
};

const Tables& T() {
  // Built on the first call, which C++ guarantees to happen once even with several threads, and
  // only read afterwards.
  static const Tables tables;
  return tables;
}

bool Listed(const std::vector<Text>& list, std::string_view s) {
  // Works only on lists made by List, which sorts them.
  return std::binary_search(list.begin(), list.end(), s);
}

bool EndsWith(std::string_view s, std::string_view end) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // the ending.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Sets the mask bit of every listed prefix that begins `rest` with at least one letter after it.
int ListedPrefixes(const std::vector<Text>& list, const u8* rest, u8* mask) {
  const std::string_view r(Chars(rest));
  int any = 0;
  for (const auto& prefix : list) {
    // The strict comparison leaves a letter for the part after the prefix, and the size limit
    // keeps the bit inside the 8-byte mask. For "hinausgehen" both "hin" (3) and "hinaus" (6) fit,
    // which sets bits 2 and 5 and makes mask[0] 0x24.
    if (prefix.size() < r.size() && r.compare(0, prefix.size(), prefix) == 0 && prefix.size() <= kCompoundMaxWord) {
      MaskSet(mask, static_cast<u32>(prefix.size()));
      any = 1;
    }
  }
  return any;
}

bool SOrX(u8 c) {
  return c == 's' || c == 'x';
}

// ---- German

int GermanStart(const u8* rest) {
  // Asked before the dictionary is, so a rest with an impossible beginning costs no lookups.
  // Listed prefixes are tried earlier and do not pass through this check.
  return T().germanPairs.Allows(rest);
}
int DutchStart(const u8* rest) {
  return T().dutchPairs.Allows(rest);
}
int GermanExcludedLast(const u8* last) {
  // `last` runs to the end of the word, so the whole last part is compared.
  return Listed(T().germanExcludedLast, Chars(last));
}

// A part with one of the long endings needs a linking s after it, or a following part that ends
// like a participle. "wohnung" + "s" + "tür" passes because the unit after "wohnung" is "s";
// "wohnung" + "suchend" passes through "nd"; "wohnung" + "tür" is refused.
int GermanJunction(const u8* end, const u8* start, int following) {
  // The last unit has no junction to its right.
  if (following == 0) return 0;
  const std::string_view part(Chars(start), static_cast<std::size_t>(end - start));
  const bool abstract = std::any_of(T().germanLongEndings.begin(), T().germanLongEndings.end(),
                                    [&](const Text& e) { return EndsWith(part, e); });
  if (!abstract) return 0;
  const std::string_view next(Chars(end), static_cast<std::size_t>(following));
  // Only a unit that is exactly "s" counts as the link; a following part that merely begins with s
  // does not.
  if (next == "s") return 0;
  const bool participle = std::any_of(T().germanFollowingEndings.begin(), T().germanFollowingEndings.end(),
                                      [&](const Text& e) { return EndsWith(next, e); });
  return participle ? 0 : 1;
}

int GermanLinking(const u8* p) {
  // Reads the letter before p, which exists because the engine asks for linking elements only past
  // the first position. An s after another s is no link.
  if (p[0] != 's' || p[-1] == 's') return 0;
  // An s that opens "sch" belongs to the next part: "handschuh" is not split as "hand" + "s" +
  // "chuh". In "volksschule" the first s is followed by another s, so it may link and "schule"
  // follows. The tests run left to right and stop at the terminating zero, so nothing beyond it is
  // read.
  if (p[1] == 'c' && p[2] == 'h') return 0;
  return 1;
}
int GermanPrefixes(const u8* rest, u8* mask) {
  return ListedPrefixes(T().germanPrefixes, rest, mask);
}

// Category rule: what the parts' dictionary values say about how they may combine.
int GermanFinal(const u8* word, int length, const u8* marks, const u8* flags) {
  (void)word;
  (void)marks;
  int collected = 0;
  int nouns = 0;
  bool anyFull = false;
  bool refused = false;
  u8 last = 0;
  for (int p = 0; p < length; ++p) {
    const u8 f = flags[p];
    // Prefixes, linking elements and positions inside a part have the flag 0, as do parts whose
    // value has none of the bits 5-7. They are not counted.
    if (f == 0) continue;
    ++collected;
    refused = refused || f == 0x80 || f == 0xA0 || f == 0xC0;
    if (f == 0x20) ++nouns;
    if (f == 0xE0) anyFull = true;
    last = f;
  }
  // A single flagged part says nothing about how parts combine.
  if (collected < 2) return 1;
  // One part with a refused value, or two with 0x20, rule out the whole split, wherever they
  // stand.
  if (refused || nouns > 1) return 0;
  if (!anyFull) return 1;
  // Once a 0xE0 part occurs, the last flagged part must be one too: 0x20 then 0xE0 is accepted,
  // 0xE0 then 0x20 is refused. Without any 0xE0, a pair such as 0x40 and 0x40 has already passed.
  return last == 0xE0 ? 1 : 0;
}

// ---- The other languages of the engine

int SwedishLinking(const u8* p) {
  // No linking element follows s or x. The letter before p exists because the engine never asks at
  // the first position.
  if (SOrX(p[-1])) return 0;
  const u8* attributes = lang_cty(PL_LANG_SWEDISH);
  // Without an attribute table only s can link; with one, any letter marked as a vowel can too.
  return p[0] == 's' || (attributes && (attributes[p[0]] & kAttrVowel)) ? 1 : 0;
}
int NordicLinking(const u8* p) {
  return (p[0] == 's' || p[0] == 'e') && !SOrX(p[-1]) ? 1 : 0;
}
int DutchLinking(const u8* p) {
  // The preceding letter does not matter here, unlike in the neighbouring languages, so an s may
  // link after another s. Two linking elements in a row are still refused by cpdcheckparts.
  return p[0] == 's' ? 1 : 0;
}
int DutchPrefixes(const u8* rest, u8* mask) {
  return ListedPrefixes(T().dutchPrefixes, rest, mask);
}
int FinnishLinking(const u8* p) {
  return p[0] == 'n' && !SOrX(p[-1]) ? 1 : 0;
}

// ---- Hungarian

bool HungarianVowel(u8 c) {
  const u8* attributes = lang_cty(PL_LANG_HUNGARIAN);
  // Without an attribute table no letter counts as a vowel; the suffixes that need a vowel before
  // them are then refused.
  return attributes && (attributes[c] & kAttrVowel);
}

int HungarianPrefixes(const u8* rest, u8* mask) {
  return ListedPrefixes(T().hungarianPrefixes, rest, mask);
}

// Finds the longest listed suffix at the end of `rest` and checks that the letters before it allow
// it. The result 1 comes with the stem length, which StripSuffixes uses to cut the rest before it
// asks again. The matched suffix is never empty, so the stem is shorter than the rest each time
// and that loop must end.
int HungarianSuffix(u8* rest, const u8* preceding, u32* stemlength, u32* suffixfirst) {
  // Changes the caller's buffer in place; StripSuffixes passes its own copy, so the word itself
  // keeps its letters.
  strtolow(rest, rest, PL_LANG_HUNGARIAN);
  const std::string_view r(Chars(rest));
  // Reversed, the end of the rest becomes its beginning, and a plain prefix comparison finds the
  // suffix.
  std::string backwards(r.rbegin(), r.rend());
  std::size_t longest = 0;
  for (const auto& s : T().hungarianSuffixesBackwards)
    if (s.size() > longest && backwards.compare(0, s.size(), s) == 0) longest = s.size();
  if (longest == 0) return 0;
  std::size_t n = r.size() - longest;
  const std::string_view suffix = r.substr(n);
  const u8 c = *preceding;
  // When the suffix takes up the whole rest, it hangs directly on the part before it, whose last
  // letter is *preceding. A plain a or e there rules the suffix out.
  if (n == 0 && (c == 'a' || c == 'e')) return 0;
  // These suffixes double the consonant before them, and the second copy is not part of the stem.
  // In "házzal" the suffix "al" starts at 4, letters 2 and 3 are both z, and the stem shrinks from
  // 4 to 3 letters, "ház".
  if (std::find(T().hungarianDoubling.begin(), T().hungarianDoubling.end(), suffix) != T().hungarianDoubling.end()) {
    if (n == 1) {
      // With one letter left, its twin must be the last letter of the preceding part. The stem is
      // then empty, which StripSuffixes takes as a complete match.
      if (static_cast<u8>(r[0]) != c || HungarianVowel(c)) return 0;
      n = 0;
    } else if (n > 1) {
      const auto a = static_cast<u8>(r[n - 2]);
      const auto b = static_cast<u8>(r[n - 1]);
      if (a != b || HungarianVowel(b)) return 0;
      n -= 1;
    }
  } else if (std::find(T().hungarianAfterVowel.begin(), T().hungarianAfterVowel.end(), suffix) !=
             T().hungarianAfterVowel.end()) {
    if (n == 1) return 0;
    // These suffixes keep their v only after a vowel: in "autóval" the suffix starts at 4 and ó
    // comes before it, so the stem is "autó". If the suffix is the whole rest, the letter to test
    // is the last of the preceding part.
    if (!HungarianVowel(n > 1 ? static_cast<u8>(r[n - 1]) : c)) return 0;
  }
  *stemlength = static_cast<u32>(n);
  *suffixfirst = static_cast<u32>(r.size() - longest);
  return 1;
}

// ---- Russian and Polish: a negation or superlative prefix before a word

u32 PrefixRule(const u8* word, cpdrules* rules, u8* marks) {
  const std::string_view w(Chars(word));
  std::string_view prefix;
  if (rules->language == PL_LANG_RUSSIAN) {
    prefix = T().russianNegation;
  } else if (w.compare(0, T().polishSuperlative.size(), T().polishSuperlative) == 0) {
    prefix = T().polishSuperlative;
  } else {
    prefix = T().polishNegation;
  }
  // A word that is too short or lacks the prefix returns before the marks are written, so they
  // keep what the caller had in them.
  if (w.size() <= prefix.size() || w.compare(0, prefix.size(), prefix) != 0) return 0;
  std::memset(marks, 0, w.size() + 1);
  marks[0] = kMarkPrefix;
  const std::string_view rest = w.substr(prefix.size());
  // The same prefix twice in a row is refused without asking the finder.
  if (rest.compare(0, prefix.size(), prefix) == 0) {
    marks[prefix.size()] = kMarkRestFailed;
    return 0;
  }
  // The minimum part length is the length of the rest, so a finder such as cpdprefixes tries
  // nothing shorter. Both output pointers are null, and a finder used for these languages has to
  // accept that.
  const u32 value = rules->finder ? rules->finder(word + prefix.size(), rules->finderarg, static_cast<int>(rest.size()),
                                                  nullptr, nullptr)
                                  : 0;
  marks[prefix.size()] = value ? kMarkPart : kMarkRestFailed;
  return value;
}

}  // namespace

int cpdsetrules(cpdrules* rules, i32 language) {
  cpdrules local{};
  // With a null record the hooks go into a local one that is thrown away, so asking and filling
  // share one list of languages.
  cpdrules& r = rules ? *rules : local;
  // Each case sets only the hooks its language needs and clears none, so the record has to arrive
  // zeroed, as cpdinit leaves it. A hook that stays null is skipped by the engine.
  switch (language) {
    case PL_LANG_GERMAN:
    case PL_LANG_GERMAN2:
      r.startcheck = GermanStart;
      r.excludedlast = GermanExcludedLast;
      r.junction = GermanJunction;
      r.linking = GermanLinking;
      r.prefixes = GermanPrefixes;
      r.finalcheck = GermanFinal;
      break;
    case PL_LANG_SWEDISH:
      r.linking = SwedishLinking;
      break;
    case PL_LANG_DANISH:
    case PL_LANG_NORWEGIAN:
    case PL_LANG_NORWEGIAN2:
      r.linking = NordicLinking;
      break;
    case PL_LANG_DUTCH:
      r.startcheck = DutchStart;
      r.linking = DutchLinking;
      r.prefixes = DutchPrefixes;
      break;
    case PL_LANG_FINNISH:
      r.linking = FinnishLinking;
      break;
    case PL_LANG_RUSSIAN:
    case PL_LANG_POLISH:
      // Overrides the cpdfetch that cpdinit installed; the part finder set afterwards is still
      // used, for the rest behind the prefix.
      r.decompose = PrefixRule;
      break;
    case PL_LANG_HUNGARIAN:
      r.suffixstrip = HungarianSuffix;
      r.prefixes = HungarianPrefixes;
      break;
    default:
      // Negative languages also end here, so cpdhasrules answers 0 for them although cpdinit
      // accepts them with generic rules.
      return 0;
  }
  return 1;
}

}  // namespace pl
