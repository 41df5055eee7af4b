/*
 * Checks, builds and corrects ordinals written as digits with a suffix, by the rules of the chosen
 * language. The three public functions share one set of suffix tables, built on first use and held
 * in each language's internal set. The number stays a string of digits, and its last digits select
 * a suffix or a group of suffixes. A given suffix is first lowered and its letter case noted;
 * ordinalcheck then compares it with the selected entries, while ordinalcorrect hands it to a
 * routine for the language. Forms writes the results of ordinalmake and ordinalcorrect into
 * fixed-size slots supplied by the caller. The digits must be checked before any rule looks at
 * them, since the rules read the last digit without a test.
 */
#include "services/ordinals/ordinals.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/charset/languages.h"
#include "polyling.h"

namespace pl {
namespace {

using Bytes = std::string;  // text in a language's internal set
using Group = std::vector<Bytes>;
using Groups = std::vector<Group>;

// Counted in bytes of the internal set, without the terminator. ordinalcheck keeps the same bound
// with its own literal: 64 bytes pass, 65 do not.
constexpr int kMaxSuffix = 64;

// The suffixes are written here as text; they are turned into each language's internal set once.
Bytes Internal(int language, std::u16string_view text) {
  // The text is copied so that a terminating zero can be added, because fm_unicode is given no
  // length. The output has room for three bytes per unit.
  std::vector<u16> units(text.begin(), text.end());
  units.push_back(0);
  std::vector<char> out(3 * units.size() + 1);
  fm_unicode(out.data(), units.data(), language, nullptr);
  return Bytes(out.data());
}

// Keeps groups and entries in the order written. Later code depends on it: group numbers index
// tables of sample numbers, and the first entry of some lists is the default suffix.
Groups Make(int language, std::initializer_list<std::initializer_list<std::u16string_view>> groups) {
  Groups result;
  for (const auto& group : groups) {
    Group converted;
    for (const auto entry : group) converted.push_back(Internal(language, entry));
    result.push_back(std::move(converted));
  }
  return result;
}

// Each language has a list of groups, and the position of a group is the number that its rule
// function returns. Reordering groups or entries therefore means changing the rule functions and
// the sample numbers in the correcting routines too.
struct SuffixTables {
  Groups english, romance, greek, romanian, lithuanian, hungarian, turkish, french, bulgarian, polish, estonian;

  SuffixTables() {
    english = Make(PL_LANG_ENGLISH, {{u"st", u"nd", u"rd", u"th"}});
    // Serves Italian as well as Spanish, through ListOf.
    romance = Make(PL_LANG_SPANISH, {{u"a", u"o"}});
    // The first entry is the one that ordinalmake uses, and the one that CorrectList passes over
    // when it offers alternatives in capitals.
    greek = Make(PL_LANG_GREEK, {{u"ος", u"η", u"ο"}});
    romanian = Make(PL_LANG_ROMANIAN, {{u"-a", u"-lea"}});
    lithuanian = Make(PL_LANG_LITHUANIAN, {{u"-a", u"-ai"}});
    hungarian = Make(PL_LANG_HUNGARIAN, {{u"-a", u"-án"}});
    // The order is that of the indices in TurkishSuffix and of kNumbers in CorrectTurkish.
    turkish = Make(PL_LANG_TURKISH, {{u"'inci", u"'ıncı", u"'uncu", u"'üncü"}});
    // Groups for 1, for 2 and for all other numbers. A suffix may stand in more than one group, as
    // "e" does here.
    french = Make(PL_LANG_FRENCH, {{u"er", u"ère", u"e"}, {u"nd", u"nde", u"ème", u"e"}, {u"ème", u"e"}});
    // Groups by BulgarianGroup: numbers like 1, like 2, the general case, like 7 and 8, and round
    // hundreds. Endings such as -ият recur in all five, so finding a suffix in one group does not
    // show that it is wrong for another.
    bulgarian = Make(PL_LANG_BULGARIAN, {{u"-ви", u"-ва", u"-во", u"-вият", u"-вия", u"-ият", u"-ия", u"-вата",
                                          u"-вото", u"-ата", u"-ото", u"-вите", u"-ите", u"-те"},
                                         {u"-ри", u"-ра", u"-ро", u"-рият", u"-рия", u"-ият", u"-ия", u"-рата",
                                          u"-рото", u"-ата", u"-ото", u"-рите", u"-ите", u"-те"},
                                         {u"-ти", u"-та", u"-то", u"-те", u"-тият", u"-тия", u"-ият", u"-ия", u"-тата",
                                          u"-тото", u"-ата", u"-ото", u"-тите", u"-ите"},
                                         {u"-ми", u"-ма", u"-мо", u"-мият", u"-мия", u"-ият", u"-ия", u"-мата",
                                          u"-мото", u"-ата", u"-ото", u"-мите", u"-ите", u"-те"},
                                         {u"-ни", u"-на", u"-но", u"-ният", u"-ния", u"-ият", u"-ия", u"-ната",
                                          u"-ното", u"-ата", u"-ото", u"-ните", u"-ите", u"-те"}});
    // Groups by PolishGroup: zero and round millions, then numbers like 1, 2 and 3, the general
    // case, numbers like 7 and 8, round hundreds, round thousands.
    polish = Make(
        PL_LANG_POLISH,
        {{u"-wy", u"-wego", u"-wemu", u"-wym", u"-wymi", u"-wych", u"-wa", u"-wej", u"-wą", u"-we"},
         {u"-wszy", u"-wszego", u"-wszemu", u"-wszym", u"-wszych", u"-wszymi", u"-wsza", u"-wszej", u"-wszą", u"-wsze",
          u"-szy",  u"-szego",  u"-szemu",  u"-szym",  u"-szych",  u"-szymi",  u"-sza",  u"-szej",  u"-szą",  u"-sze"},
         {u"-gi", u"-go", u"-gim", u"-dzy", u"-gich", u"-gimi", u"-ga", u"-giej", u"-gą", u"-gie"},
         {u"-ci", u"-ciego", u"-go", u"-ciemu", u"-cim", u"-cie", u"-cich", u"-cimi", u"-cia", u"-ciej", u"-cią"},
         {u"-ty", u"-tego", u"-go", u"-temu", u"-ci", u"-tym", u"-tymi", u"-tych", u"-ta", u"-tej", u"-tą", u"-te"},
         {u"-my", u"-mego", u"-memu", u"-mym", u"-mymi", u"-mych", u"-ma", u"-mej", u"-mą", u"-me", u"-go"},
         {u"-tny",  u"-ny",  u"-tnego", u"-nego", u"-ego", u"-go",    u"-tnemu", u"-nemu", u"-emu",   u"-mu",
          u"-tnym", u"-nym", u"-ym",    u"-tni",  u"-ni",  u"-tnymi", u"-nymi",  u"-ymi",  u"-tnych", u"-nych",
          u"-ych",  u"-tna", u"-na",    u"-tną",  u"-ną",  u"-tnej",  u"-nej",   u"-ej",   u"-tne",   u"-ne"},
         {u"-czny",  u"-ny",   u"-cznego", u"-nego", u"-ego", u"-go",     u"-cznemu", u"-nemu", u"-emu",    u"-mu",
          u"-cznym", u"-nym",  u"-ym",     u"-czni", u"-ni",  u"-cznymi", u"-nymi",   u"-ymi",  u"-cznych", u"-nych",
          u"-ych",   u"-czna", u"-na",     u"-czną", u"-ną",  u"-cznej",  u"-nej",    u"-ej",   u"-czne",   u"-ne"}});
    // The first group goes with any number. The second is for the general case and the third for
    // numbers ending in 1 or 2, apart from 11 and 12.
    estonian =
        Make(PL_LANG_ESTONIAN,
             {{u"sse", u"s", u"st", u"l", u"le", u"lt", u"ks", u"ni", u"na", u"ta", u"ga"},
              {u"nda",      u"ndat",    u"ndasse",  u"ndas",    u"ndast",  u"ndale",   u"ndal",    u"ndalt",
               u"ndaks",    u"ndani",   u"ndana",   u"ndata",   u"ndaga",  u"ndad",    u"ndate",   u"ndaid",
               u"ndatesse", u"ndates",  u"ndatest", u"ndatele", u"ndatel", u"ndatelt", u"ndateks", u"ndateni",
               u"ndatena",  u"ndateta", u"ndatega", u"ndaisse", u"ndais",  u"ndaist",  u"ndaile",  u"ndail",
               u"ndailt",   u"ndaiks",  u"ndaini",  u"ndaina",  u"ndaita", u"ndaiga"},
              {u"se",   u"st",    u"sse",   u"ses",   u"sest",  u"sele",  u"sel",    u"selt",  u"seks",  u"seni",
               u"sena", u"seta",  u"sega",  u"sed",   u"ste",   u"si",    u"stesse", u"stes",  u"stest", u"stele",
               u"stel", u"stelt", u"steks", u"steni", u"stena", u"steta", u"stega",  u"sisse", u"sis",   u"sist",
               u"sile", u"sil",   u"silt",  u"siks",  u"sini",  u"sina",  u"sita",   u"siga"}});
  }
};

// Built on the first call, which converts the lists of all the languages, whichever one was asked
// for. The language guarantees a single construction even with several threads, and the tables are
// read-only afterwards.
const SuffixTables& Tables() {
  static const SuffixTables tables;
  return tables;
}

// ---- The number, by its digit string (ordinals may have far more digits than any integer holds).

bool AllDigits(std::string_view s) {
  // Refuses the empty string too, which Last and the rule functions rely on when they read the
  // final digit.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// Drops leading zeros but keeps one digit, so "007" becomes "7" and "000" becomes "0".
std::string_view Significant(std::string_view d) {
  while (d.size() > 1 && d.front() == '0') d.remove_prefix(1);
  return d;
}
bool IsZero(std::string_view d) {
  return Significant(d) == "0";
}
int Last(std::string_view d) {
  return d.back() - '0';
}
// Gives -1 for a single digit, so that "3" is not taken for a number in the teens by a comparison
// with 1.
int BeforeLast(std::string_view d) {
  return d.size() >= 2 ? d[d.size() - 2] - '0' : -1;
}
// True for zero written with enough digits as well: "00" ends in two zeros. The rules that treat
// zero separately test IsZero before or together with this.
bool EndsInZeros(std::string_view d, std::size_t k) {
  return d.size() >= k && std::all_of(d.end() - static_cast<long>(k), d.end(), [](char c) { return c == '0'; });
}
bool ValueIs(std::string_view d, std::string_view value) {
  return Significant(d) == value;
}
// 1 below the range, 0 inside, 2 above.
int AgainstRange(std::string_view d, int low, int high) {
  const auto s = Significant(d);
  // More than two significant digits count as above the range without being converted, so
  // std::stoi cannot overflow on a long number. This holds as long as high is at most 99.
  if (s.size() > 2) return 2;
  const int v = std::stoi(std::string(s));
  return v < low ? 1 : v > high ? 2 : 0;
}

// ---- Suffix normalisation.

enum SuffixCase { kNotText = 0, kLower = 1, kCapitals = 3, kMixed = 64 };

// The lowered text is what gets compared with the tables; the letter case is kept apart so that
// Forms can write the answer in capitals again.
struct Suffix {
  Bytes text;  // lowered
  int letterCase = kLower;
};

// Lowers the suffix and classifies its letters: "th" is kLower, "TH" is kCapitals, "Th" is kMixed.
// A null or empty suffix gives empty text and kLower. When a byte is neither a letter nor one of
// the three marks the result is kNotText, and the text then holds just the part before that byte.
Suffix Normalise(int language, const u8* suffix) {
  Suffix result;
  if (suffix == nullptr) return result;
  const u8* ctype = t_ctype(language);
  const u8* lower = t_lower(language);
  bool capitals = false, others = false;
  for (const u8* p = suffix; *p != 0; ++p) {
    const u8 c = *p;
    // Marks are kept in the text because the table entries contain them, but they say nothing
    // about case: a lone "." comes out as kLower.
    if (c == '-' || c == '\'' || c == '.') {
      result.text.push_back(static_cast<char>(c));
      continue;
    }
    // Without a class table a letter has no class, so the suffix ends as kNotText.
    const u8 cls = ctype != nullptr ? ctype[c] : 0;
    if ((cls & (kClassLower | kClassUpper | kClassCaseless)) == 0) {
      result.letterCase = kNotText;
      return result;
    }
    if ((cls & kClassUpper) != 0) {
      capitals = true;
    } else {
      // Caseless letters count here with the small ones, so a capital beside a caseless letter
      // makes the suffix mixed.
      others = true;
    }
    result.text.push_back(static_cast<char>(lower != nullptr ? lower[c] : c));
  }
  result.letterCase = capitals && others ? kMixed : capitals ? kCapitals : kLower;
  return result;
}

// ---- Closest suffix of a list.

std::string_view WithoutLeadingMark(std::string_view s) {
  // Removes one mark at most, so that a missing or different mark does not hide a likeness between
  // the letters.
  if (!s.empty() && (s.front() == '-' || s.front() == '\'' || s.front() == '.')) s.remove_prefix(1);
  return s;
}

// An exact match wins at once. Otherwise an entry scores the bytes it shares with the given suffix
// at the start plus those at the end. For "-wago" in the first Polish group, "-wego" scores 3 (w,
// then go) and "-wa" scores 2, so "-wego" is chosen. The result is -1 just for an empty list, and
// callers use it as an index without a test.
int Closest(const Group& list, std::string_view given) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == given) return static_cast<int>(i);
  int best = -1, bestSum = 0;
  std::size_t bestDiff = 0;
  const auto g = WithoutLeadingMark(given);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto e = WithoutLeadingMark(list[i]);
    const std::size_t shorter = std::min(e.size(), g.size());
    std::size_t prefix = 0;
    while (prefix < shorter && e[prefix] == g[prefix]) ++prefix;
    // The end is compared only in what the prefix left over, so no byte is counted twice: "a"
    // against "aa" scores 1, not 2.
    std::size_t suffix = 0;
    while (prefix + suffix < shorter && e[e.size() - 1 - suffix] == g[g.size() - 1 - suffix]) ++suffix;
    const int sum = static_cast<int>(prefix + suffix);
    const std::size_t diff = e.size() > g.size() ? e.size() - g.size() : g.size() - e.size();
    // Equal scores go to the entry nearer in length, and after that to the earlier one. A score of
    // zero selects nothing here and leads to the comparison by length below.
    if (sum > bestSum || (sum == bestSum && sum > 0 && diff < bestDiff))
      best = static_cast<int>(i), bestSum = sum, bestDiff = diff;
  }
  if (best >= 0) return best;
  // Nothing in common: the entry nearest in length.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The lengths here include the leading marks, unlike those in the loop above.
    const std::size_t diff =
        list[i].size() > given.size() ? list[i].size() - given.size() : given.size() - list[i].size();
    if (best < 0 || diff < bestDiff) best = static_cast<int>(i), bestDiff = diff;
  }
  return best;
}

bool Contains(const Group& list, std::string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}
// Returns the first group that holds the suffix, even if later ones hold it too. Callers must
// therefore test the number's own group before they treat a different result as an error.
int GroupOf(const Groups& groups, std::string_view s) {
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (Contains(groups[g], s)) return static_cast<int>(g);
  return -1;
}

// ---- Which suffix each number takes.

std::string_view EnglishSuffix(std::string_view d) {
  const int last = Last(d);
  // The teens take "th": 11, 12 and 111 do, while 1, 21 and 102 take "st", "st" and "nd".
  if (BeforeLast(d) != 1 && last >= 1 && last <= 3) return last == 1 ? "st" : last == 2 ? "nd" : "rd";
  return "th";
}

int FrenchGroup(std::string_view d) {
  // Compares values, not spellings, so "01" counts as 1. Numbers such as 21 fall in the last
  // group.
  return ValueIs(d, "1") ? 0 : ValueIs(d, "2") ? 1 : 2;
}

// Returns -1 for zero, which has no group, so the result must be tested before use as an index.
// Examples: 21 gives 0, 22 gives 1, 5, 11 and 20 give 2, 8 gives 3, 100 gives 4.
int BulgarianGroup(std::string_view d) {
  if (IsZero(d)) return -1;
  const int last = Last(d), before = BeforeLast(d);
  if (last == 0) return EndsInZeros(d, 2) ? 4 : 2;
  if (last <= 3) return before == 1 ? 2 : last - 1;
  if (last == 7 || last == 8) return before == 1 ? 2 : 3;
  return 2;
}

int PolishGroup(std::string_view d) {
  const int last = Last(d), before = BeforeLast(d);
  // The longest run of zeros is tested first, because 1000000 also ends in three zeros and 1000 in
  // two. So 1000000 gives 0, 1000 gives 7, 100 gives 6 and 20 gives 4.
  if (IsZero(d) || EndsInZeros(d, 6)) return 0;
  if (EndsInZeros(d, 3)) return 7;
  if (EndsInZeros(d, 2)) return 6;
  if (last == 0) return 4;
  // The teens leave the pattern of their last digit: 2 and 22 give group 2, but 12 gives 4. The
  // same holds below, where 7 gives 5 and 17 gives 4.
  if (last <= 3) return before == 1 ? 4 : last;
  if (last == 7 || last == 8) return before == 1 ? 4 : 5;
  return 4;
}

// Index into the Turkish list: 'inci, 'ıncı, 'uncu, 'üncü.
int TurkishSuffix(std::string_view d) {
  // The suffix follows the vowels of the last word of the number when spoken. That word is named
  // by the last digit, or, if it is zero, by the tens, or else by the hundred, thousand or
  // million.
  constexpr int kInci = 0, kInciDotless = 1, kUncu = 2, kUncuUmlaut = 3;
  if (IsZero(d)) return kInci;
  const int last = Last(d);
  if (last != 0) {
    switch (last) {
      case 3:
      case 4:
        return kUncuUmlaut;
      case 6:
        return kInciDotless;
      case 9:
        return kUncu;
      default:
        return kInci;
    }
  }
  // The last digit is zero here and the number is not, so there are at least two digits. 10 and 30
  // take 'uncu, 40, 60 and 90 take 'ıncı, and the other tens take 'inci.
  const int tens = BeforeLast(d);
  if (tens > 0) {
    if (tens == 1 || tens == 3) return kUncu;
    if (tens == 4 || tens == 6 || tens == 9) return kInciDotless;
    return kInci;
  }
  // Both tens and units are zero now. Millions come before thousands because they too end in three
  // zeros: 1000000 gives 'uncu, 1000 gives 'inci, 100 gives 'üncü.
  if (EndsInZeros(d, 6)) return kUncu;
  if (EndsInZeros(d, 3)) return kInci;
  return kUncuUmlaut;
}

int EstonianGroup(std::string_view d) {
  // 1, 2, 21 and 32 give group 2; 11, 12 and 5 give group 1. Group 0 is not returned, since it
  // fits any number and callers look in it separately.
  return (Last(d) == 1 || Last(d) == 2) && BeforeLast(d) != 1 ? 2 : 1;
}

// Languages whose ordinals take just a full stop. The switches of ordinalcheck, ordinalmake and
// ordinalcorrect name the same languages themselves, so a new one has to be added there too.
bool IsDotLanguage(int language) {
  switch (language) {
    case PL_LANG_GERMAN:
    case PL_LANG_GERMAN2:
    case PL_LANG_CZECH:
    case PL_LANG_CZECH2:
    case PL_LANG_HEBREW:
    case PL_LANG_LATVIAN:
      return true;
    default:
      return false;
  }
}

// For languages with one list that is valid for any number. Others get null, and the callers
// dereference the result without a test, so they may call this just for the languages named here.
const Group* ListOf(int language) {
  const auto& t = Tables();
  switch (language) {
    case PL_LANG_SPANISH:
    case PL_LANG_ITALIAN:
      return &t.romance[0];
    case PL_LANG_ROMANIAN:
      return &t.romanian[0];
    case PL_LANG_GREEK:
      return &t.greek[0];
    case PL_LANG_LITHUANIAN:
      return &t.lithuanian[0];
    default:
      return nullptr;
  }
}

// The Lithuanian list keeps as much room after the digits as Estonian does, though its suffixes are short.
constexpr std::size_t kLithuanianRoom = 9;

// The longest suffix a form of the language may carry, so that every form fits its slot.
std::size_t LongestSuffix(int language) {
  // Lengths are in bytes of the internal set, the unit in which Forms fills its slots.
  // ordinalcorrect uses the result to refuse a number that is too long before anything is written.
  const auto& t = Tables();
  auto longest = [](const Groups& groups) {
    std::size_t n = 0;
    for (const auto& g : groups)
      for (const auto& s : g) n = std::max(n, s.size());
    return n;
  };
  switch (language) {
    case PL_LANG_ENGLISH:
    case PL_LANG_ENGLISH2:
    case PL_LANG_ENGLISH3:
      return longest(t.english);
    case PL_LANG_FRENCH:
    case PL_LANG_FRENCH2:
      return longest(t.french);
    case PL_LANG_SPANISH:
    case PL_LANG_ITALIAN:
      return longest(t.romance);
    case PL_LANG_BULGARIAN:
      return longest(t.bulgarian);
    case PL_LANG_POLISH:
      return longest(t.polish);
    case PL_LANG_ROMANIAN:
      return longest(t.romanian);
    case PL_LANG_GREEK:
      return longest(t.greek);
    case PL_LANG_TURKISH:
      return longest(t.turkish);
    case PL_LANG_HUNGARIAN:
      return longest(t.hungarian);
    case PL_LANG_ESTONIAN:
      // One byte more for the dash that CorrectEstonian may put before a listed suffix.
      return longest(t.estonian) + 1;
    case PL_LANG_LITHUANIAN:
      return kLithuanianRoom;
    default:
      return IsDotLanguage(language) ? 1 : 0;
  }
}

// ---- Writing forms.

class Forms {
 public:
  // Writes into buffers owned by the caller: out holds n slots of kOrdinalFormSize bytes, and
  // codes, if not null, holds n entries. The upper-case table is fetched just for a suffix wholly
  // in capitals, so a mixed one is answered in small letters.
  Forms(int language, int letterCase, u8* out, int n, u32* codes)
      : table_(letterCase == kCapitals ? t_upper(language) : nullptr), out_(out), n_(n), codes_(codes) {}

  // Adds number + suffix; false once the slots are full.
  bool Add(std::string_view number, std::string_view suffix, u32 code) {
    if (count_ >= n_) return false;
    // Also false when number, suffix and terminator do not fit one slot. Nothing is written then
    // and the count stays as it was.
    if (number.size() + suffix.size() >= kOrdinalFormSize) return false;
    u8* slot = out_ + static_cast<std::ptrdiff_t>(count_) * kOrdinalFormSize;
    std::memcpy(slot, number.data(), number.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
      const auto c = static_cast<u8>(suffix[i]);
      // The table entries are in small letters, so capitals are restored here, on the suffix
      // alone.
      slot[number.size() + i] = table_ != nullptr ? table_[c] : c;
    }
    slot[number.size() + suffix.size()] = 0;
    if (codes_ != nullptr) codes_[count_] = code;
    ++count_;
    return true;
  }
  bool Full() const { return count_ >= n_; }
  int count() const { return count_; }

 private:
  const u8* table_;
  u8* out_;
  int n_;
  u32* codes_;
  int count_ = 0;
};

// Code of a closest-suffix form: right, unknown suffix, or a corrected one.
u32 ClosestCode(std::string_view chosen, std::string_view given, bool listed) {
  // Listed means that the suffix occurs in some group of the language, whether or not that group
  // suits the number.
  if (chosen == given) return kOrdinalRight;
  return listed ? kOrdinalSuffixCorrected : kOrdinalSuffixReplaced;
}

bool AnyGroupHolds(const Groups& groups, std::string_view s) {
  return GroupOf(groups, s) >= 0;
}

// Offers first the number with its right suffix, then, for a known suffix, a nearby number that
// the suffix would suit. "21th" gives "21st" and "20th"; "12st" gives "12th" and "21st".
void CorrectEnglish(std::string_view d, const Suffix& s, Forms& forms) {
  const auto& list = Tables().english[0];
  const auto right = EnglishSuffix(d);
  const bool listed = Contains(list, s.text);
  // The order of the tests matters: an empty suffix is also unlisted, and must be reported as
  // added, not as replaced.
  const u32 code = s.text.empty()    ? kOrdinalSuffixAdded
                   : s.text == right ? kOrdinalRight
                   : !listed         ? kOrdinalSuffixReplaced
                                     : kOrdinalSuffixCorrected;
  forms.Add(d, right, code);
  if (!listed) return;
  std::string number(d);
  char& last = number.back();
  char* before = number.size() >= 2 ? &number[number.size() - 2] : nullptr;
  if (s.text == "th") {
    if (last == '1') {
      last = '0';
    } else if (last == '3') {
      last = '4';
    } else if (last == '2') {
      // Changes the tens where that makes a number in the teens, so "22th" leads to "12th";
      // otherwise the last digit becomes 4, as in "32th" to "34th".
      if (before != nullptr && (*before == '0' || *before == '2'))
        *before = '1';
      else
        last = '4';
    }
  } else {
    last = s.text == "st" ? '1' : s.text == "nd" ? '2' : '3';
    // A 1 in the tens would still call for "th", so it becomes 2: "13st" leads to "21st".
    if (before != nullptr && *before == '1') *before = '2';
  }
  // The suffix may already suit the number, as in "21st"; the digits are then unchanged and no
  // second form is added.
  if (number != d) forms.Add(number, s.text, kOrdinalNumberChanged);
}

void CorrectFrench(std::string_view d, const Suffix& s, Forms& forms) {
  const auto& groups = Tables().french;
  const auto& own = groups[FrenchGroup(d)];
  if (s.text.empty()) {
    for (const auto& suffix : own) forms.Add(d, suffix, kOrdinalSuffixAdded);
    return;
  }
  const int found = GroupOf(groups, s.text);
  // The group index plus one is a number that takes the suffix: 1, 2 or 3. This form comes before
  // the corrected suffix, so "3er" gives "1er" and then "3e", and a caller with one slot gets just
  // "1er".
  if (found >= 0 && !Contains(own, s.text)) forms.Add(std::to_string(found + 1), s.text, kOrdinalNumberChanged);
  const auto& chosen = own[Closest(own, s.text)];
  forms.Add(d, chosen, ClosestCode(chosen, s.text, found >= 0));
}

// The suffix does not depend on the number here, so a listed one is right and comes first, and the
// other entries follow as alternatives. Spanish "5a" gives "5a" as right and "5o" as corrected.
void CorrectList(int language, std::string_view d, const Suffix& s, Forms& forms) {
  const Group& list = *ListOf(language);
  const bool listed = Contains(list, s.text);
  if (listed) {
    forms.Add(d, s.text, kOrdinalRight);
    if (forms.Full()) return;
  }
  const u32 code = s.text.empty() ? kOrdinalSuffixAdded : listed ? kOrdinalSuffixCorrected : kOrdinalSuffixReplaced;
  // In Greek capitals the loop starts after the first entry. If that entry was the given suffix,
  // it has already been written above.
  const bool greekCapitals = language == PL_LANG_GREEK && s.letterCase == kCapitals;
  for (std::size_t i = greekCapitals ? 1 : 0; i < list.size() && !forms.Full(); ++i)
    if (list[i] != s.text) forms.Add(d, list[i], code);
}

// A full stop is accepted for any number and is also what a bare number receives. Other suffixes
// can give two forms: Polish "5-wy" gives "0-wy", a number that suits the suffix, and then "5-ty",
// the closest suffix that suits the number.
void CorrectGrouped(int language, std::string_view d, const Suffix& s, Forms& forms) {
  const bool bulgarian = language == PL_LANG_BULGARIAN;
  const Groups& groups = bulgarian ? Tables().bulgarian : Tables().polish;
  if (s.text.empty()) {
    forms.Add(d, ".", kOrdinalSuffixAdded);
    return;
  }
  if (s.text == ".") {
    forms.Add(d, ".", kOrdinalRight);
    return;
  }
  const int own = bulgarian ? BulgarianGroup(d) : PolishGroup(d);
  const int found = GroupOf(groups, s.text);
  if (found >= 0 && (own < 0 || !Contains(groups[own], s.text))) {
    // One sample number for each group, in group order: BulgarianGroup and PolishGroup give back
    // the index at which the number stands.
    static constexpr std::array<const char*, 5> kBulgarianNumbers{"1", "2", "3", "7", "100"};
    static constexpr std::array<const char*, 8> kPolishNumbers{"0", "1", "2", "3", "4", "7", "100", "1000"};
    forms.Add(bulgarian ? kBulgarianNumbers[found] : kPolishNumbers[found], s.text, kOrdinalNumberChanged);
  }
  if (own < 0) {
    // Bulgarian zero has no group to choose from, so the full stop is the one suffix offered for
    // it.
    if (IsZero(d)) forms.Add(d, ".", kOrdinalSuffixCorrected);
    return;
  }
  const auto& chosen = groups[own][Closest(groups[own], s.text)];
  forms.Add(d, chosen, ClosestCode(chosen, s.text, found >= 0));
}

void CorrectTurkish(std::string_view d, const Suffix& s, Forms& forms) {
  const Group& list = Tables().turkish[0];
  const auto& right = list[TurkishSuffix(d)];
  if (s.text.empty()) {
    forms.Add(d, right, kOrdinalSuffixAdded);
    return;
  }
  if (s.text == ".") {
    forms.Add(d, ".", kOrdinalRight);
    return;
  }
  const auto it = std::find(list.begin(), list.end(), s.text);
  const bool listed = it != list.end();
  if (listed && *it != right) {
    // Sample numbers in the order of the Turkish list. "3'inci" gives "1'inci" first and then
    // "3'üncü".
    static constexpr std::array<const char*, 4> kNumbers{"1", "6", "9", "3"};
    forms.Add(kNumbers[it - list.begin()], s.text, kOrdinalNumberChanged);
  }
  forms.Add(d, right, ClosestCode(right, s.text, listed));
}

void CorrectHungarian(std::string_view d, const Suffix& s, Forms& forms) {
  const Group& list = Tables().hungarian[0];
  if (s.text.empty()) {
    forms.Add(d, ".", kOrdinalSuffixAdded);
    return;
  }
  if (s.text == ".") {
    forms.Add(d, ".", kOrdinalRight);
    return;
  }
  const bool listed = Contains(list, s.text);
  const int range = AgainstRange(d, 1, 31);
  if (range != 0) {
    // Letter suffixes are accepted for 1 to 31. Outside it the number moves to the nearer bound,
    // so "40-a" gives "31-a" and then "40.", and "0-a" gives "1-a" and then "0.".
    if (listed) forms.Add(range == 1 ? "1" : "31", s.text, kOrdinalNumberChanged);
    forms.Add(d, ".", kOrdinalSuffixReplaced);
    return;
  }
  const auto& chosen = list[Closest(list, s.text)];
  forms.Add(d, chosen, ClosestCode(chosen, s.text, listed));
}

void CorrectEstonian(std::string_view d, const Suffix& s, Forms& forms) {
  const Groups& groups = Tables().estonian;
  if (s.text.empty()) {
    forms.Add(d, ".", kOrdinalSuffixAdded);
    return;
  }
  if (s.text == ".") {
    forms.Add(d, ".", kOrdinalRight);
    return;
  }
  const bool dashed = s.text.front() == '-';
  // The table entries have no dash, so it is taken off for the comparisons. It stays in s.text and
  // is put back before the chosen suffix below.
  const std::string_view bare = dashed ? std::string_view(s.text).substr(1) : std::string_view(s.text);
  const int own = EstonianGroup(d);
  const bool fits = Contains(groups[0], bare) || Contains(groups[own], bare);
  const int other = own == 1 ? 2 : 1;
  if (!fits && Contains(groups[other], bare)) {
    std::string number(d);
    if (other == 1) {
      // A number ending in 3 belongs to the general group, so "21nda" leads to "23nda".
      number.back() = '3';
    } else {
      number.back() = '1';
      // A number ending in 11 would still be in the general group, so the tens change as well:
      // "15se" leads to "21se".
      if (number.size() >= 2 && number[number.size() - 2] == '1') number[number.size() - 2] = '2';
    }
    forms.Add(number, s.text, kOrdinalNumberChanged);
  }
  // The entries that fit any number come first, so they win when Closest finds two equally good
  // ones.
  Group candidates = groups[0];
  candidates.insert(candidates.end(), groups[own].begin(), groups[own].end());
  const auto& chosen = candidates[Closest(candidates, bare)];
  // A suffix beginning with l gets a dash even if none was given: "5l" becomes "5-l".
  const std::string suffix = (chosen.front() == 'l' || dashed ? "-" : "") + chosen;
  const u32 code = chosen == bare && chosen.front() != 'l' ? kOrdinalRight
                   : AnyGroupHolds(groups, bare)           ? kOrdinalSuffixCorrected
                                                           : kOrdinalSuffixReplaced;
  forms.Add(d, suffix, code);
}

void CorrectLithuanian(std::string_view d, const Suffix& s, Forms& forms) {
  const Group& list = Tables().lithuanian[0];
  if (s.text.empty()) {
    forms.Add(d, list[0], kOrdinalSuffixAdded);
    return;
  }
  if (Contains(list, s.text)) {
    forms.Add(d, s.text, kOrdinalRight);
    return;
  }
  // Any listed suffix suits any number and has returned above, so what arrives here is unknown and
  // the code is kOrdinalSuffixReplaced.
  forms.Add(d, list[Closest(list, s.text)], kOrdinalSuffixReplaced);
}

}  // namespace

// Takes the whole ordinal as one zero-terminated token in the internal set and returns 1 if it is
// right, else 0. The token must begin with a digit; all after the first run of digits is the
// suffix.
int ordinalcheck(int language, const u8* token) {
  if (token == nullptr || language < 1 || language > PL_LANG_COUNT) return 0;
  const auto* p = token;
  while (*p >= '0' && *p <= '9') ++p;
  if (p == token) return 0;
  const std::string_view d(reinterpret_cast<const char*>(token), static_cast<std::size_t>(p - token));
  if (std::strlen(reinterpret_cast<const char*>(p)) >= 65) return 0;
  const Suffix suffix = Normalise(language, p);
  // Mixed case is refused here for all languages, so "1St" fails, whereas ordinalcorrect accepts
  // it for English and answers in small letters.
  if (suffix.letterCase == kNotText || suffix.letterCase == kMixed) return 0;
  const std::string_view s = suffix.text;
  const auto& t = Tables();
  switch (language) {
    case PL_LANG_ENGLISH:
    case PL_LANG_ENGLISH2:
    case PL_LANG_ENGLISH3:
      return s == EnglishSuffix(d);
    case PL_LANG_GERMAN:
    case PL_LANG_GERMAN2:
    case PL_LANG_CZECH:
    case PL_LANG_CZECH2:
    case PL_LANG_HEBREW:
    case PL_LANG_LATVIAN:
      return s == ".";
    case PL_LANG_FRENCH:
    case PL_LANG_FRENCH2:
      return Contains(t.french[FrenchGroup(d)], s);
    case PL_LANG_SPANISH:
    case PL_LANG_ITALIAN:
    case PL_LANG_ROMANIAN:
    case PL_LANG_GREEK:
    case PL_LANG_LITHUANIAN:
      return Contains(*ListOf(language), s);
    case PL_LANG_BULGARIAN: {
      const int g = BulgarianGroup(d);
      // Zero has group -1 and passes with a full stop alone; the test on g keeps -1 from being
      // used as an index.
      return s == "." || (g >= 0 && Contains(t.bulgarian[g], s));
    }
    case PL_LANG_POLISH:
      return s == "." || Contains(t.polish[PolishGroup(d)], s);
    case PL_LANG_TURKISH:
      return s == "." || s == t.turkish[0][TurkishSuffix(d)];
    case PL_LANG_HUNGARIAN:
      return s == "." || (Contains(t.hungarian[0], s) && AgainstRange(d, 1, 31) == 0);
    case PL_LANG_ESTONIAN: {
      if (s == ".") return 1;
      // Without a dash a suffix beginning with l is refused: "5l" fails and "5-l" passes.
      if (!s.empty() && s.front() == 'l') return 0;
      const auto bare = !s.empty() && s.front() == '-' ? s.substr(1) : s;
      return Contains(t.estonian[0], bare) || Contains(t.estonian[EstonianGroup(d)], bare);
    }
    default:
      // The remaining languages have no suffix rule, so digits alone are accepted.
      return s.empty();
  }
}

// Writes the usual forms in small letters and returns how many there are. out must have room for
// kOrdinalMakeSlots slots. 0 means refused input, a language without a rule here, or a number too
// long for a slot.
int ordinalmake(int language, const u8* digits, u8* out) {
  if (digits == nullptr || out == nullptr || language < 1 || language > PL_LANG_COUNT) return 0;
  const std::string_view d(reinterpret_cast<const char*>(digits));
  if (!AllDigits(d)) return 0;
  Forms forms(language, kLower, out, kOrdinalMakeSlots, nullptr);
  const auto& t = Tables();
  switch (language) {
    case PL_LANG_ENGLISH:
    case PL_LANG_ENGLISH2:
    case PL_LANG_ENGLISH3:
      forms.Add(d, EnglishSuffix(d), 0);
      break;
    case PL_LANG_GERMAN:
    case PL_LANG_GERMAN2:
    case PL_LANG_BULGARIAN:
    case PL_LANG_CZECH:
    case PL_LANG_POLISH:
    case PL_LANG_TURKISH:
    case PL_LANG_HUNGARIAN:
    case PL_LANG_CZECH2:
    case PL_LANG_ESTONIAN:
    case PL_LANG_HEBREW:
    case PL_LANG_LATVIAN:
      // Several of these languages also have letter suffixes, which ordinalcheck accepts, but the
      // form made is the one with a full stop.
      forms.Add(d, ".", 0);
      break;
    case PL_LANG_FRENCH:
    case PL_LANG_FRENCH2:
      for (const auto& s : t.french[FrenchGroup(d)]) forms.Add(d, s, 0);
      break;
    case PL_LANG_SPANISH:
    case PL_LANG_ITALIAN:
    case PL_LANG_ROMANIAN:
    case PL_LANG_GREEK:
    case PL_LANG_LITHUANIAN:
      // The first entry of the list is the default, so the order in SuffixTables decides this
      // result.
      forms.Add(d, (*ListOf(language))[0], 0);
      break;
    default:
      break;
  }
  return forms.count();
}

// Returns the number of forms written, or -1 when the input is refused. Letters before the digits
// are not accepted, so letters must be null or empty. A null suffix counts as empty, and codes may
// be null.
int ordinalcorrect(int language, const u8* letters, const u8* digits, const u8* suffix, u8* out, int n, u32* codes) {
  if (out == nullptr || language < 1 || language > PL_LANG_COUNT || n < 1 || digits == nullptr) return -1;
  if (letters != nullptr && *letters != 0) return -1;
  const std::string_view d(reinterpret_cast<const char*>(digits));
  if (!AllDigits(d)) return -1;
  if (suffix != nullptr && std::strlen(reinterpret_cast<const char*>(suffix)) > kMaxSuffix) return -1;
  const Suffix s = Normalise(language, suffix);
  if (s.letterCase == kNotText) return -1;
  // The added 1 is for the terminator. The test uses the longest suffix of the language, not the
  // one given, so whether a number is accepted does not depend on its suffix.
  if (d.size() + LongestSuffix(language) + 1 > kOrdinalFormSize) return -1;
  // Clears all n codes, so the entries beyond the returned count are 0.
  if (codes != nullptr) std::fill(codes, codes + n, 0u);
  Forms forms(language, s.letterCase, out, n, codes);
  switch (language) {
    case PL_LANG_ENGLISH:
    case PL_LANG_ENGLISH2:
    case PL_LANG_ENGLISH3:
      CorrectEnglish(d, s, forms);
      break;
    case PL_LANG_GERMAN:
    case PL_LANG_GERMAN2:
    case PL_LANG_CZECH:
    case PL_LANG_CZECH2:
    case PL_LANG_HEBREW:
    case PL_LANG_LATVIAN:
      forms.Add(d, ".", s.text == "." ? kOrdinalRight : s.text.empty() ? kOrdinalSuffixAdded : kOrdinalSuffixReplaced);
      break;
    case PL_LANG_FRENCH:
    case PL_LANG_FRENCH2:
      CorrectFrench(d, s, forms);
      break;
    case PL_LANG_SPANISH:
    case PL_LANG_ITALIAN:
    case PL_LANG_ROMANIAN:
    case PL_LANG_GREEK:
      // These four refuse mixed case; the other routines go on with the lowered text.
      if (s.letterCase == kMixed) return -1;
      CorrectList(language, d, s, forms);
      break;
    case PL_LANG_BULGARIAN:
    case PL_LANG_POLISH:
      CorrectGrouped(language, d, s, forms);
      break;
    case PL_LANG_TURKISH:
      CorrectTurkish(d, s, forms);
      break;
    case PL_LANG_HUNGARIAN:
      CorrectHungarian(d, s, forms);
      break;
    case PL_LANG_ESTONIAN:
      CorrectEstonian(d, s, forms);
      break;
    case PL_LANG_LITHUANIAN:
      CorrectLithuanian(d, s, forms);
      break;
    default:
      // A language without a rule accepts a bare number as right and refuses any suffix, since
      // there is nothing to correct it to.
      if (!s.text.empty()) return -1;
      forms.Add(d, "", kOrdinalRight);
      break;
  }
  return forms.count();
}

}  // namespace pl
