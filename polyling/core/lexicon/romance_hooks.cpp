// Italian, Portuguese and Spanish hooks: verb forms stored with a class letter in their extra value accept
// and propose forms with attached clitic pronouns (parlarlo, dá-lo-ia, hablándolo). Each language has one
// table of clitic endings, stored reversed for the suffix search, and one mask table by class; the three
// share one frame for fetching, splitting and correcting.
#include <array>
#include <cstring>
#include <string_view>

#include "core/base/string_search.h"
#include "core/charset/languages.h"
#include "core/lexicon/lexicon.h"
#include "core/verify/word_forms.h"

namespace pl {
namespace {

// Words of these classes get no clitic treatment: Fetch does not split them, and Correct only
// walks the entries of their bin.
constexpr u32 kSplitClasses = PL_FORM_DOTTED | PL_FORM_SPECIAL;

// A table of clitic endings: rows of `stride` bytes, an optional compound flag, then the text reversed.
template <size_t N, size_t Stride>
struct CliticTable {
  // The rows start zeroed and MakeTable leaves the last byte of each alone, so every text is
  // terminated, as Length requires.
  std::array<u8, N * Stride> rows{};
  static constexpr u32 kCount = N;
  static constexpr u32 kStride = Stride;
  u32 offset = 0;  // where the reversed text starts in a row

  const u8* Row(u32 i) const { return rows.data() + i * Stride; }
  const u8* Text(u32 i) const { return Row(i) + offset; }
  bool Compound(u32 i) const { return offset == 1 && Row(i)[0] != 0; }
  u32 Length(u32 i) const { return static_cast<u32>(std::strlen(Chars(Text(i)))); }
  // The row index of the first (or last) ending of `word` from row `first` on, -1 when none.
  int Find(const u8* word, u32 first, bool last) const {
    // The search can start at a later row, but the index returned still counts from the top of the
    // table, because it doubles as the bit number in the class masks.
    if (first >= N) return -1;
    const u8* row = findsuff(word, Row(first), N - first, Stride, offset, last ? 1 : 0);
    return row ? static_cast<int>((row - rows.data()) / Stride) : -1;
  }
};

// Builds a table from endings written the right way round; a leading '*' marks a compound ending.
template <size_t N, size_t Stride>
CliticTable<N, Stride> MakeTable(const std::string_view (&texts)[N], bool flagged) {
  // In a flagged table "*mela" becomes the row 1, a, l, e, m, 0; in an unflagged one "-la" becomes
  // a, l, -, 0.
  CliticTable<N, Stride> t;
  t.offset = flagged ? 1 : 0;
  for (size_t i = 0; i < N; ++i) {
    std::string_view s = texts[i];
    u8* row = t.rows.data() + i * Stride;
    if (flagged && !s.empty() && s[0] == '*') {
      row[0] = 1;
      s.remove_prefix(1);
    }
    // The bound keeps one zero at the end of the row, and a longer ending would be cut without
    // notice. "*gliela" just fits a stride of 8: flag, six letters, zero. A longer ending needs a
    // larger stride.
    for (size_t j = 0; j < s.size() && t.offset + j + 1 < Stride; ++j)
      row[t.offset + j] = static_cast<u8>(s[s.size() - 1 - j]);
  }
  return t;
}

// Italian enclitics (row index = mask bit).
constexpr std::string_view kItalianEnclitics[] = {
    "la",      "*cela", "*ccela", "*gliela", "*mela",   "*mmela",  "*sela",  "*tela",  "*ttela", "*vela",
    "lla",     "le",    "*cele",  "*ccele",  "*gliele", "*mele",   "*mmele", "*sele",  "*tele",  "*ttele",
    "*vele",   "lle",   "ne",     "*cene",   "*ccene",  "*gliene", "*mene",  "*mmene", "*sene",  "*tene",
    "*ttene",  "*vene", "nne",    "ci",      "cci",     "*mici",   "*mmici", "*tici",  "*ttici", "*vici",
    "li",      "*celi", "*cceli", "*glieli", "*meli",   "*mmeli",  "*seli",  "*teli",  "*tteli", "*veli",
    "gli",     "lli",   "mi",     "mmi",     "si",      "*lesi",   "*cisi",  "*glisi", "ti",     "tti",
    "vi",      "*civi", "*ccivi", "*mivi",   "*mmivi",  "*tivi",   "*ttivi", "lo",     "*celo",  "*ccelo",
    "*glielo", "*melo", "*mmelo", "*selo",   "*telo",   "*ttelo",  "*velo",  "llo",
};

// Italian class masks a..y, three words each (rows 0-31, 32-63, 64-77).
constexpr u32 kItalianMasks[][3] = {
    {0xB6D6DADB, 0xB7D6DBAA, 0x000016DA}, {0xB6D6DADB, 0xB7D6DBAA, 0x000016DA},  // a b
    {0xB6C00800, 0xB7D400AA, 0x000016DA}, {0xB6C00ADB, 0xB7D400AA, 0x00000002},  // c d
    {0xB6C00800, 0xB7D6DBAA, 0x00000002}, {0xB6D6DA1B, 0xB7D61BAA, 0x000010DA},  // e f
    {0x26C4D89B, 0xA4149B2A, 0x000004DA}, {0xA2C4588B, 0x34048BA2, 0x0000045A},  // g h
    {0xB6D6D800, 0xB7D400AA, 0x00000002}, {0x86D0DA1B, 0xB0161B8A, 0x000010D8},  // i j
    {0x4B29652C, 0x482D2C55, 0x00002965}, {0x4B29652C, 0x4A2D2C55, 0x00002965},  // k l
    {0xA6800800, 0x34140082, 0x00000000}, {0xA6800800, 0x34140082, 0x00000000},  // m n
    {0x00000800, 0x34140082, 0x00000000}, {0x00000800, 0x34140082, 0x00000000},  // o p
    {0xB6C00800, 0xB55400AA, 0x00000002}, {0xB6C00800, 0xB55400AA, 0x00000002},  // q r
    {0x26C00800, 0xA414002A, 0x00000002}, {0xA2C00800, 0x340400A2, 0x00000002},  // s t
    {0x86C00800, 0xB014008A, 0x00000000}, {0xA4800000, 0x951000AA, 0x00000002},  // u v
    {0xB6C4DADB, 0xB7D49BAA, 0x000004DA}, {0xB6C00ADB, 0xB7D400AA, 0x00000002},  // w x
    {0xB6C4D89B, 0xB5549BAA, 0x000004DA},                                        // y
};

// Portuguese clitics and mesoclitic endings.
constexpr std::string_view kPortugueseClitics[] = {
    "-a",
    "-lha",
    "-la-ia",
    "-lo-ia",
    "-las-ia",
    "-los-ia",
    "-la",
    "-no-la",
    "-vo-la",
    "-ma",
    "-na",
    "-ta",
    "-lhe",
    "-se-lhe",
    "-me",
    "-se-me",
    "-se",
    "-te",
    "-se-te",
    "-la-ei",
    "-lo-ei",
    "-las-ei",
    "-los-ei",
    "-la-iam",
    "-lo-iam",
    "-las-iam",
    "-los-iam",
    "-o",
    "-lho",
    "-lo",
    "-no-lo",
    "-vo-lo",
    "-mo",
    "-no",
    "-to",
    "-la-\xC2o",
    "-lo-\xC2o",
    "-las-\xC2o",
    "-los-\xC2o",
    "-as",
    "-lhas",
    "-la-ias",
    "-lo-ias",
    "-las-ias",
    "-los-ias",
    "-las",
    "-no-las",
    "-vo-las",
    "-mas",
    "-nas",
    "-tas",
    "-lhes",
    "-se-lhes",
    "-os",
    "-lhos",
    "-los",
    "-no-los",
    "-vo-los",
    "-mos",
    "-la-\xA1"
    "amos",
    "-lo-\xA1"
    "amos",
    "-las-\xA1"
    "amos",
    "-los-\xA1"
    "amos",
    "-la-emos",
    "-lo-emos",
    "-las-emos",
    "-los-emos",
    "-nos",
    "-se-nos",
    "-tos",
    "-vos",
    "-la-\xA0s",
    "-lo-\xA0s",
    "-las-\xA0s",
    "-los-\xA0s",
    "-la-\xA0",
    "-lo-\xA0",
    "-las-\xA0",
    "-los-\xA0",
};
// The row order must match kPortugueseEndingCodes, since endingindex selects from both. The
// literal is broken after \xA1 because a hex escape would swallow the following a as another
// digit.
constexpr std::string_view kPortugueseEndings[] = {
    "-ia",
    "-ei",
    "-iam",
    "-\xC2o",
    "-ias",
    "-\xA1"
    "amos",
    "-emos",
    "-\xA0s",
    "-\xA0",
};
// Code strings of the endings; the first byte stands for the hyphen.
constexpr u8 kPortugueseEndingCodes[][7] = {
    {9, 26, 10},         {9, 19, 26}, {9, 26, 10, 31}, {9, 14, 33}, {9, 26, 10, 40}, {9, 27, 10, 31, 33, 40},
    {9, 19, 31, 33, 40}, {9, 13, 40}, {9, 13},
};
// Rows are the classes from a on, and bit r of the three words stands for clitic row r. Class c
// has bits 6 and 29 in the first word and 13 and 23 in the second, that is rows 6, 29, 45 and 55:
// -la, -lo, -las and -los. Inserting a clitic in the middle of the table would shift all later
// bits.
constexpr u32 kPortugueseMasks[][3] = {
    {0x27F8007C, 0xF8803E78, 0x00007F87}, {0x20000040, 0x00802000, 0x00000008},  // a b
    {0x20000040, 0x00802000, 0x00000000}, {0xD0025B82, 0x074DC105, 0x00000068},  // c d
    {0xD007FB82, 0x075DC105, 0x00000078}, {0xD807FB83, 0x077DC185, 0x00000078},  // e f
    {0xF807FBC3, 0x07FDE185, 0x00000078}, {0xD007FF82, 0x075FC107, 0x00000078},  // g h
    {0xD8025B83, 0x076DC185, 0x00000068}, {0x00025000, 0x00080000, 0x00000048},  // i j
    {0xD0025B82, 0x074DC105, 0x00000068}, {0xD0035B82, 0x074DC105, 0x00000068},  // k l
    {0x00025000, 0x00080000, 0x00000048}, {0xFFFFFBFF, 0xFFFDFFFD, 0x00007FFF},  // m n
    {0xFFFA5BFF, 0xFFEDFFFD, 0x00007FEF}, {0xF7FB5BFE, 0xFFCDFF7D, 0x00007FEF},  // o p
    {0x27FA507C, 0xF8883E78, 0x00007FCF}, {0xF8025BC3, 0x07EDE185, 0x00000068},  // q r
    {0xD807FF83, 0x077FC187, 0x00000078}, {0xF807FBC3, 0x07FDE187, 0x00000078},  // s t
    {0x20025000, 0x00080002, 0x00000048}, {0x27F8007C, 0xF8803E78, 0x00007F87},  // u v
    {0x20000040, 0x00802000, 0x00000008},                                        // w
};

// Spanish enclitics; masks by class number 0-10.
constexpr std::string_view kSpanishEnclitics[] = {
    "la",    "*mela", "*sela",  "*tela",  "*nosla", "le",      "me",     "te",     "lo",
    "*melo", "*selo", "*telo",  "*noslo", "las",    "*melas",  "*selas", "*telas", "*noslas",
    "les",   "los",   "*melos", "*selos", "*telos", "*noslos", "nos",
};
// Bit r stands for enclitic row r, 25 rows in all. Class 0 takes every row, class 8 none, and
// class 7 has bits 6, 7 and 24: me, te and nos.
constexpr u32 kSpanishMasks[] = {0x01FFFFFF, 0x01BEF777, 0x000C2121, 0x003CE767, 0x010C21E1, 0x010C2161,
                                 0x000C2161, 0x010000C0, 0x00000000, 0x01040060, 0x010400E0};
// Per code 0-42: 16 vowel, 32 accented, 64 strong; low nibble: add it for the accented code.
constexpr u32 kVowel = 16, kAccented = 32, kStrong = 64;
// Code 10 gives 0x51, a strong vowel whose accented form is 10 + 1 = 11; code 34 gives 0x12, a
// weak one whose accented form is 36.
constexpr u32 SpanishCode(u32 code) {
  switch (code) {
    case 10:
      return 0x51;
    case 11:
      return 0x70;
    case 15:
      return 0x51;
    case 16:
      return 0x70;
    case 20:
      return 0x11;
    case 21:
      return 0x70;
    case 27:
      return 0x51;
    case 28:
      return 0x70;
    case 34:
      return 0x12;
    case 35:
      // A low nibble of 0 on an unaccented vowel means there is no accented code to move to, so
      // spnaccent leaves it as it is.
      return 0x10;
    case 36:
      return 0x70;
    default:
      return 0;  // also every code above 42: no vowel
  }
}
constexpr u8 kSpanishS = 32, kSpanishE = 15, kSpanishN = 26, kSpanishY = 40, kRepeat = 5;

// The table is built on the first call and shared from then on, so references and row pointers
// into it stay valid.
const auto& ItalianTable() {
  static const auto t = MakeTable<std::size(kItalianEnclitics), 8>(kItalianEnclitics, true);
  return t;
}
const auto& PortugueseTable() {
  static const auto t = MakeTable<std::size(kPortugueseClitics), 11>(kPortugueseClitics, false);
  return t;
}
const auto& PortugueseEndings() {
  static const auto t = MakeTable<std::size(kPortugueseEndings), 7>(kPortugueseEndings, false);
  return t;
}
const auto& SpanishTable() {
  static const auto t = MakeTable<std::size(kSpanishEnclitics), 8>(kSpanishEnclitics, true);
  return t;
}

// The hooks report through lex->categories[0], which Fetch reads at the end. A lookup that
// succeeded but was then refused must therefore be wiped, or the word would count as found.
void Clear(lexhandle* lex) {
  lex->categories[0] = 0;
  lex->extra = 0;
}

// Class letter of the current entry, 0 for a plain word.
u8 ClassLetter(const lexhandle* lex) {
  // Because an extra value of 0 means a plain word, class a needs a higher bit: 128 gives a, 1
  // gives b, 25 gives z.
  return lex->extra ? static_cast<u8>((lex->extra & 127) + 'a') : 0;
}

// Row 35 is bit 3 of the second word. A plain word, with letter 0, and a failed search, with row
// -1, both come out false, so callers may pass them on untested.
template <size_t N>
bool MaskHas(const u32 (&masks)[N][3], u8 letter, int row) {
  const u32 c = static_cast<u32>(letter - 'a');
  if (letter < 'a' || c >= N || row < 0 || row >= 96) return false;  // a class beyond the table takes nothing
  return (masks[c][row / 32] >> (row % 32)) & 1;
}

bool SpanishMaskHas(u32 klass, int row) {
  return klass < std::size(kSpanishMasks) && row >= 0 && row < 32 && ((kSpanishMasks[klass] >> row) & 1);
}

// strchr also finds the terminating zero of the set, so a zero byte has to be ruled out first.
// Callers rely on this when they pass a class letter of 0 or the byte after a stem.
bool OneOf(u8 c, const char* set) {
  return c != 0 && std::strchr(set, c) != nullptr;
}

size_t Length(const u8* s) {
  return std::strlen(Chars(s));
}

// Copies `word` without its last `cut` bytes and with `add` appended; false when it does not fit.
bool Stem(const u8* word, size_t cut, const char* add, u8* out, size_t size = 64) {
  const size_t n = Length(word);
  // The first test protects the unsigned subtraction in the second. With a size of 64 a result of
  // 63 bytes fits and one of 64 is refused.
  if (cut > n || n - cut + std::strlen(add) >= size) return false;
  std::memcpy(out, word, n - cut);
  std::strcpy(Chars(out + n - cut), add);
  return true;
}

// ---------------------------------------------------------------- Italian

// Fetches `stem` and tells its class letter when the class takes `row`; 0 otherwise (categories cleared).
u8 itlclass(lexhandle* lex, const u8* stem, u32 wordclass, int row) {
  if (lexfetch(lex, stem, wordclass) && MaskHas(kItalianMasks, ClassLetter(lex), row)) return ClassLetter(lex);
  Clear(lex);
  return 0;
}

// Tries one ending: the rest of the word is looked up, either as it stands or completed to the
// form the lexicon stores, and the class found must take the row. On success the entry stays in
// lex; otherwise it is cleared.
int itltry(lexhandle* lex, const u8* word, u32 wordclass, int row) {
  const auto& t = ItalianTable();
  const size_t n = Length(word);
  const size_t e = t.Length(static_cast<u32>(row));
  // An ending that is the whole word leaves no stem to look up.
  if (e >= n) return 0;
  u8 stem[64];
  u8 probe[64];
  Stem(word, e, "", stem);
  const size_t s = n - e;
  // Looks up the stem with `add` appended. The class must take the row and also be one of
  // `accepting`, because each completion is valid for certain classes only.
  auto tries = [&](const char* add, const char* accepting) {
    if (!Stem(stem, 0, add, probe)) return false;
    const u8 c = itlclass(lex, probe, wordclass, row);
    if (c && std::strchr(accepting, c)) return true;
    Clear(lex);
    return false;
  };
  // An infinitive loses its end before a clitic. parlarlo leaves parlar, which is looked up as
  // parlare; por would be tried as pore, porsi and porre. A stem in rr is no such form and goes on
  // to the cases below.
  if (s >= 2 && stem[s - 1] == 'r' && stem[s - 2] != 'r') {
    if (tries("e", "amoq") || tries("si", "v") || tries("re", "a")) return 1;
    Clear(lex);
    return 0;
  }
  const u8 c = itlclass(lex, stem, wordclass, row);
  // Entries of these classes are stored with an ending that the clitic replaces, so finding one
  // without a completion does not count.
  if (c && !std::strchr("aklmoqv", c)) return 1;
  Clear(lex);
  // dallo splits into da and llo, and da' with the apostrophe is then looked up.
  if (s >= 2 && OneOf(stem[s - 1], "ai") && tries("'", "kl")) return 1;
  // A gerund, or below a stem in s or t plus vowel, may be stored with si attached: lavando is
  // looked up as lavandosi.
  if (s >= 3 && std::memcmp(stem + s - 3, "ndo", 3) == 0) return tries("si", "v") ? 1 : 0;
  if (s >= 2 && OneOf(stem[s - 2], "st") && OneOf(stem[s - 1], "aeio") && tries("si", "v")) return 1;
  Clear(lex);
  return 0;
}

int itlsplit(lexhandle* lex, const u8* word, u32 wordclass) {
  const auto& t = ItalianTable();
  const int longest = t.Find(word, 0, true);
  if (longest < 0) return 0;
  if (itltry(lex, word, wordclass, longest)) return 1;
  // A compound ending may really be the end of the verb plus a short clitic. battetela first
  // splits as batte + tela; if that fails, the shortest ending gives battete + la. One shorter try
  // is made, not one for each ending in between.
  if (t.Compound(static_cast<u32>(longest))) {
    const int shortest = t.Find(word, 0, false);
    if (shortest >= 0 && shortest != longest) return itltry(lex, word, wordclass, shortest);
  }
  return 0;
}

// ---------------------------------------------------------------- Portuguese

u8 prtclass(lexhandle* lex, const u8* stem, u32 wordclass, int row) {
  if (lexfetch(lex, stem, wordclass) && MaskHas(kPortugueseMasks, ClassLetter(lex), row)) return ClassLetter(lex);
  Clear(lex);
  return 0;
}

// Entries of classes a, b and c serve as stems for clitics but are no words alone; Fetch refuses
// them when they are looked up directly.
int prtstemonly(const lexhandle* lex) {
  return OneOf(ClassLetter(lex), "abc");
}
// Decides whether an entry may be proposed by itself in correction. Class z is left out here
// although Fetch accepts it, so the two tests must not be merged.
int prtisword(const lexhandle* lex) {
  return lex->extra == 0 || !OneOf(ClassLetter(lex), "abcz");
}

// Works in two rounds. The first takes off a verb ending behind the last hyphen, then the clitic,
// and looks up the stem with the ending joined on again; the second tries table rows that hold
// clitic and ending together.
int prtsplit(lexhandle* lex, const u8* word, u32 wordclass) {
  const char* firsthyphen = std::strchr(Chars(word), '-');
  if (!firsthyphen) return 0;
  const auto& endings = PortugueseEndings();
  const auto& clitics = PortugueseTable();
  u8 rest[64];
  // Used as a bounded copy: a word of 64 bytes or more is refused.
  if (!Stem(word, 0, "", rest)) return 0;
  char kept[16] = "";
  // Each ending starts with its only hyphen, so no more than one can match and the search
  // direction does not matter.
  const int e = endings.Find(rest, 0, false);
  if (e >= 0) {
    const size_t el = endings.Length(static_cast<u32>(e));
    const size_t hyphen = Length(rest) - el;
    // An ending at the first hyphen has no clitic before it and is left in place. In dá-lo-ia the
    // ending is at the second hyphen: rest becomes dá-lo, kept becomes ia, and the stem looked up
    // below is dáia.
    if (Chars(word) + hyphen != firsthyphen) {
      rest[hyphen] = 0;
      std::strcpy(kept, Chars(word + hyphen + 1));
    }
  }
  const bool ending = kept[0] != 0;
  const int row = clitics.Find(rest, 0, true);
  if (row >= 0) {
    const size_t cl = clitics.Length(static_cast<u32>(row));
    const size_t n = Length(rest);
    u8 stem[64];
    if (cl < n && Stem(rest, cl, kept, stem)) {
      const size_t sl = n - cl;
      // The longest row has been taken, so a -se still left on the stem forms a pair with the
      // clitic that the table does not list. Without an ending such a word is refused.
      const bool se = sl >= 3 && std::memcmp(rest + sl - 3, "-se", 3) == 0;
      if (!se) {
        const u8 c = prtclass(lex, stem, wordclass, row);
        if (c == 'p' || c == 'q') return 1;
        // Classes k, l and m take a clitic only in front of an ending, p and q with or without
        // one, and the others only without. prtform applies the same split when it builds forms.
        if (c && (OneOf(c, "klm") ? ending : !ending)) return 1;
        Clear(lex);
        if (!ending) return 0;
      } else if (!ending) {
        return 0;
      }
    } else if (!ending) {
      return 0;
    }
  } else if (!ending) {
    return 0;
  }
  // A mesoclitic form the split did not take: the clitic row may hold the ending itself (-lo-ia).
  const int whole = clitics.Find(word, 0, true);
  // Here the ending is part of the row and is not put back on the stem: dá-lo-ia matches -lo-ia
  // and looks up dá alone.
  if (whole >= 0) {
    u8 stem[64];
    const size_t cl = clitics.Length(static_cast<u32>(whole));
    if (cl < Length(word) && Stem(word, cl, "", stem)) {
      const u8 c = prtclass(lex, stem, wordclass, whole);
      if (c && OneOf(c, "anopqv")) return 1;
    }
  }
  Clear(lex);
  return 0;
}

// ---------------------------------------------------------------- Spanish

bool SpanishVowel(u8 c) {
  // \x81 counts as a vowel but is missing from the strong and accented sets below, so it behaves
  // like a plain i or u.
  return OneOf(c, "aeiou\xA0\x82\xA1\xA2\xA3\x81");
}
bool SpanishStrong(u8 c) {
  return OneOf(c, "aeo\xA0\x82\xA1\xA2\xA3");
}  // strong or accented
bool SpanishAccented(u8 c) {
  return OneOf(c, "\xA0\x82\xA1\xA2\xA3");
}

// Positions of the last and second-last vowel nucleus of a stem; false when a nucleus has four letters.
bool spnsyll(const u8* stem, int positions[2]) {
  positions[0] = positions[1] = -1;
  int j = static_cast<int>(Length(stem)) - 1;
  auto vowel = [&](int i) {
    // the u of "qu" is a consonant
    return i >= 0 && SpanishVowel(stem[i]) && !(stem[i] == 'u' && i > 0 && stem[i - 1] == 'q');
  };
  for (int k = 0; k < 2; ++k) {
    while (j >= 0 && !vowel(j)) --j;
    // A stem with fewer than two nuclei is no failure; the positions not found stay -1, which
    // spntry tests or spnunacc refuses.
    if (j < 0) return true;
    const int last = j;
    int start = j;
    bool strongafter = SpanishStrong(stem[j]);
    while (vowel(start - 1)) {
      const u8 prev = stem[start - 1];
      // Two strong vowels side by side belong to different nuclei. An accented i or u counts as
      // strong, so it also separates from a strong neighbour.
      if (SpanishStrong(prev) && SpanishStrong(stem[start])) break;
      // A weak vowel between two vowels goes with the one before it: oia is split into oi and a.
      if (strongafter && !SpanishStrong(prev) && vowel(start - 2)) break;
      strongafter = strongafter || SpanishStrong(prev);
      --start;
    }
    if (last - start + 1 >= 4) return false;
    positions[k] = last;
    // The position should name the vowel that carries the stress: for a nucleus ai it is the a,
    // for ia the final a already is.
    if (!SpanishStrong(stem[last]) && last > start && SpanishStrong(stem[last - 1])) positions[k] = last - 1;
    j = start - 1;
  }
  return true;
}

// Unaccents the nucleus at `pos` in a copy of the stem: 1 an accent was removed, 2 another accent stays (or
// the surface letter there is a capital), 0 no accent, -1 no such nucleus or two written accents.
int spnunacc(const u8* stem, const u8* surface, int pos, u8* copy) {
  if (pos < 0) return -1;
  std::strcpy(Chars(copy), Chars(stem));
  int accents = 0;
  for (const u8* p = stem; *p; ++p) accents += SpanishAccented(*p);
  // More than one written accent on a stem rules the split out.
  if (accents > 1) return -1;
  const u8 c = stem[pos];
  if (SpanishAccented(c)) {
    // An accented i or u beside a vowel marks a hiatus and belongs to the verb itself, not to the
    // added clitic, so it must stay.
    const bool hiatus =
        (c == 0xA1 || c == 0xA3) && ((pos > 0 && SpanishVowel(stem[pos - 1])) || SpanishVowel(stem[pos + 1]));
    if (hiatus) return 2;
    copy[pos] = t_unacc(PL_LANG_SPANISH)[c];
    return 1;
  }
  if (accents == 1) return 2;
  const u8* ctype = t_ctype(PL_LANG_SPANISH);
  // An unaccented capital is reported as 2, so that spntry does not refuse the word for a missing
  // accent. The length test guards a surface form shorter than the stem.
  if (surface && static_cast<size_t>(pos) < Length(surface) && (ctype[surface[pos]] & kClassUpper)) return 2;
  return 0;
}

// Fetches `text` and gives its class number when the class takes `row`, -1 otherwise (categories cleared).
int spnclass(lexhandle* lex, const u8* text, u32 wordclass, int row) {
  // extra must be tested apart from the class, because class 0 is valid: 0x10 is class 0 with an
  // accent distance of 1, while 0 is a plain word.
  if (lexfetch(lex, text, wordclass) && lex->extra != 0 && SpanishMaskHas(lex->extra & 15, row))
    return static_cast<int>(lex->extra & 15);
  Clear(lex);
  return -1;
}

// Checks the written accent along with the stem. Enclitics add syllables, so the stem may need an
// accent that its stored form lacks; the end of the stem and the number of enclitics decide which
// nucleus must carry it and which spellings are looked up.
int spntry(lexhandle* lex, const u8* word, const u8* surface, u32 wordclass, int row) {
  const auto& t = SpanishTable();
  const size_t e = t.Length(static_cast<u32>(row));
  const size_t n = Length(word);
  if (e >= n) return 0;
  u8 stem[64];
  Stem(word, e, "", stem);
  const size_t s = n - e;
  const bool compound = t.Compound(static_cast<u32>(row));
  int nuclei[2];
  if (!spnsyll(stem, nuclei)) return 0;
  u8 copy[64];
  u8 probe[64];
  // Class 7 entries are stored with a final se, which spnform cuts off; refuse7 rejects them when
  // the stem was found without that completion.
  auto test = [&](const u8* base, const char* add, bool refuse7) {
    if (!Stem(base, 0, add, probe)) return false;
    const int c = spnclass(lex, probe, wordclass, row);
    if (c < 0 || (refuse7 && c == 7)) {
      Clear(lex);
      return false;
    }
    return true;
  };
  // Tries the unaccented copy first, then, if an accent was removed, the stem as written, since
  // the accent may be part of the stored form. With r equal to 2 the copy already equals the stem.
  auto T = [&](int r) {
    const int c = spnclass(lex, copy, wordclass, row);
    if (c >= 0 && c != 7) return true;
    Clear(lex);
    return r == 1 && test(stem, "", true);
  };
  if (stem[s - 1] == 'r') {
    const int r = spnunacc(stem, surface, nuclei[0], copy);
    if (r < 0) return 0;
    // One enclitic on an infinitive calls for no accent, so comprarlo looks up comprar, and an
    // accent that is written must be in the entry too.
    if (!compound) {
      if (r == 1) return test(stem, "", false) || test(stem, "se", false);
      return test(copy, "", false) || test(copy, "se", false);
    }
    // Two enclitics do call for one: comprármelo gives comprár, then comprar, while comprarmelo is
    // refused here.
    if (r == 0) return 0;
    if (test(copy, "", false) || test(copy, "se", false)) return 1;
    return r == 1 && (test(stem, "", false) || test(stem, "se", false));
  }
  // A gerund needs its accent before any enclitic. hablándolo leaves hablándo, whose second-last
  // nucleus is unaccented to look up hablando; hablandolo gives 0 and is refused. The reflexive
  // entry is tried with the accent kept, as hablándose.
  if (s >= 2 && stem[s - 2] == 'd' && stem[s - 1] == 'o') {
    const int r = spnunacc(stem, surface, nuclei[1], copy);
    if (r <= 0) return 0;
    return test(copy, "", false) || test(stem, "se", false);
  }
  // Stems with this kind of end are stressed on the second-last nucleus, which moves too far
  // forward once an enclitic follows. cómprelo is looked up as compre, and comprelo is refused.
  if ((SpanishVowel(stem[s - 1]) || OneOf(stem[s - 1], "ysn")) && nuclei[1] >= 0) {
    const int r = spnunacc(stem, surface, nuclei[1], copy);
    if (r <= 0) return 0;
    return T(r);
  }
  // What is left are stems of one nucleus or with another final consonant, stressed on the last
  // nucleus. dalo needs no accent and looks up da; dámelo has two enclitics, so dá must be
  // accented, and damelo is refused.
  const int r = spnunacc(stem, surface, nuclei[0], copy);
  if (r < 0) return 0;
  if (!compound) return r == 1 ? test(stem, "", true) : test(copy, "", false);
  if (r == 0) return 0;
  return T(r);
}

int spnsplit(lexhandle* lex, const u8* word, u32 wordclass) {
  const auto& t = SpanishTable();
  const int longest = t.Find(word, 0, true);
  if (longest < 0) return 0;
  // The surface form brings back the capitals that the word class stands for; spnunacc needs them
  // to excuse a missing accent.
  u8 surface[PL_LEXFORM_SIZE * 2];
  undoflag(word, wordclass, surface, PL_LANG_SPANISH);
  if (spntry(lex, word, surface, wordclass, longest)) return 1;
  if (t.Compound(static_cast<u32>(longest))) {
    const int shortest = t.Find(word, 0, false);
    if (shortest >= 0 && shortest != longest) return spntry(lex, word, surface, wordclass, shortest);
  }
  return 0;
}

// Puts the written accent back on a stem before an enclitic: codes is the candidate (no bin bytes) of
// `length` codes, the last n of them the enclitic.
void spnaccent(u8* codes, size_t length, size_t n, bool compound, u32 extra) {
  if (n >= length) return;
  const size_t p = length - n - 1;
  // Two enclitics require the accent whatever the stem looks like; for a single one the scan below
  // has to find two nuclei in the stem.
  bool replace = compound;
  const u32 pinfo = SpanishCode(codes[p]);
  if ((pinfo & kVowel) || codes[p] == kSpanishN || codes[p] == kSpanishS || codes[p] == kSpanishY) {
    int nuclei = 0;
    bool in = false;
    u32 after = 0;  // the vowel met just before, going backwards
    for (size_t j = p + 1; j-- > 0 && nuclei <= 2;) {
      const u32 info = SpanishCode(codes[j]);
      if (!(info & kVowel)) {
        in = false;
        after = 0;
        continue;
      }
      // A stem that already shows an accent within the scanned nuclei is left alone, even before a
      // compound enclitic.
      if (info & kAccented) return;
      const bool vowelbefore = j > 0 && (SpanishCode(codes[j - 1]) & kVowel);
      // The scan runs backwards, so `after` is the vowel to the right. A new nucleus starts after
      // a consonant, between two strong vowels, or at a weak vowel that has a vowel before it and
      // a strong one behind, the same division as in spnsyll.
      if (!in || ((after & kStrong) && ((info & kStrong) || vowelbefore))) {
        if (nuclei == 2) break;
        ++nuclei;
      }
      in = true;
      after = info;
    }
    replace = replace || nuclei == 2;
  }
  if (!replace) return;
  // Bits 4 to 6 of extra tell how far before the enclitic the stressed vowel lies. With 8 codes, 2
  // of them the enclitic, and an extra of 0x55, the distance is 5 and the code at index 1 is
  // accented.
  const size_t distance = (extra & 112) >> 4;
  if (length < n + distance + 0 || length - n < distance) return;
  const size_t at = length - n - distance;
  if (at >= length) return;
  const u32 info = SpanishCode(codes[at]);
  if ((info & kVowel) && !(info & kAccented) && (info & 15)) codes[at] = static_cast<u8>(codes[at] + (info & 15));
}

// ---------------------------------------------------------------- correction

// The current entry's code (no bin bytes) into out; its length.
size_t EntryCode(const lexhandle* lex, u8* out) {
  // cursor.letters counts the two bin bytes as well; an entry with no more than those yields an
  // empty code.
  const entrycursor& c = lex->cursor;
  const size_t n = c.letters > 2 ? c.letters - 2 : 0;
  std::memcpy(out, c.key + 2, n);
  out[n] = 0;
  return n;
}

bool EndsWith(const u8* code, size_t n, std::initializer_list<u8> tail) {
  if (n < tail.size()) return false;
  size_t i = n - tail.size();
  for (const u8 t : tail)
    if (code[i++] != t) return false;
  return true;
}

// The reverse of itltry: it removes from the stored code what itltry would append, attaches the
// clitic and has the result scored. A change to the completions in one must be matched in the
// other.
void itlform(lexhandle* lex, int row, const u8* clitic) {
  const u8 c = ClassLetter(lex);
  if (!MaskHas(kItalianMasks, c, row)) return;
  u8 code[kLexMaxKey + 32];
  size_t n = EntryCode(lex, code);
  size_t drop = 0;
  if (c == 'v') {
    drop = 2;
  } else if (c == 'a') {
    // Class a loses two codes where the r is followed by the repeat code 5, as in porre to por,
    // and one code after a single r.
    drop = EndsWith(code, n, {36, 5, 11}) ? 2 : EndsWith(code, n, {36, 11}) ? 1 : 0;
  } else if (OneOf(c, "moq")) {
    drop = EndsWith(code, n, {36, 11}) ? 1 : 0;
  } else if (OneOf(c, "kl")) {
    drop = 1;
  }
  // These classes cannot take the clitic on the full entry, so one that lacks the expected end
  // produces no form.
  if (drop > n || (drop == 0 && OneOf(c, "aklmoqv"))) return;
  n -= drop;
  const size_t a = Length(clitic);
  // The sum leaves room for the terminator, which the copy of a + 1 bytes brings along.
  if (n + a >= kLexMaxKey) return;
  std::memcpy(code + n, clitic, a + 1);
  lexscorecode(lex, code);
}

void prtform(lexhandle* lex, const sufcorrec* rec, int row, const u8* clitic) {
  const u8 c = ClassLetter(lex);
  if (c == 'z' || !MaskHas(kPortugueseMasks, c, row)) return;
  u8 code[kLexMaxKey + 1];
  const size_t n = EntryCode(lex, code);
  const size_t a = Length(clitic);
  u8 form[kLexMaxKey + 48];
  if (rec->endingindex < 0) {
    if (OneOf(c, "klm")) return;
    // If the entry ends in the codes 9, 40, 19, hyphen s e, the clitic goes in front of them;
    // otherwise at == n and it is simply appended. The last copy carries the rest of the entry and
    // its zero.
    const size_t at = EndsWith(code, n, {9, 40, 19}) ? n - 3 : n;
    if (n + a >= kLexMaxKey) return;
    std::memcpy(form, code, at);
    std::memcpy(form + at, clitic, a);
    std::memcpy(form + at + a, code + at, n - at + 1);
  } else {
    if (!OneOf(c, "klmpq")) return;
    const u8* ending = kPortugueseEndingCodes[rec->endingindex];
    const size_t el = Length(ending);
    const size_t letters = PortugueseEndings().Length(static_cast<u32>(rec->endingindex)) - 1;
    // The entry must end in the codes of the ending without its hyphen. For -ia, stored as 9, 26,
    // 10, these are 26 and 10; they are cut off, and clitic and full ending are put in their
    // place.
    if (n < letters || el < 1 || el - 1 > n || std::memcmp(code + n - (el - 1), ending + 1, el - 1) != 0) return;
    const size_t stem = n - (el - 1);
    if (stem + a + el >= kLexMaxKey) return;
    std::memcpy(form, code, stem);
    std::memcpy(form + stem, clitic, a);
    std::memcpy(form + stem + a, ending, el + 1);
  }
  lexscorecode(lex, form);
}

void spnform(lexhandle* lex, int row, const u8* clitic) {
  const u32 klass = lex->extra & 15;
  if (!SpanishMaskHas(klass, row)) return;
  u8 code[kLexMaxKey + 32];
  size_t n = EntryCode(lex, code);
  // The se goes before the clitic is attached, so that n afterwards marks the join for both the
  // repeat test and the accent.
  if (klass == 7 && EndsWith(code, n, {kSpanishS, kSpanishE})) n -= 2;
  const size_t a = Length(clitic);
  if (a == 0 || n + a >= kLexMaxKey) return;
  std::memcpy(code + n, clitic, a + 1);
  // Where the clitic starts with the code the stem ends in, the second one is written as the
  // repeat code, as in a stem in n followed by nos.
  if (n > 0 && code[n - 1] == code[n]) code[n] = kRepeat;
  // A distance of 0 means that the entry has no vowel to accent, so the call is skipped.
  if (lex->extra & 112) spnaccent(code, n + a, a, SpanishTable().Compound(static_cast<u32>(row)), lex->extra);
  lexscorecode(lex, code);
}

// Scores the entry itself and then one form for each clitic found at the end of the misspelled
// word. rec is null when no clitics apply, and a plain word takes none.
void itlentry(lexhandle* lex, sufcorrec* rec) {
  lexscoreentry(lex);
  if (!rec || lex->extra == 0) return;
  for (u32 k = 0; k < rec->nmatches; ++k) itlform(lex, rec->matchindex[k], rec->matchcode[k]);
}

void spnentry(lexhandle* lex, sufcorrec* rec) {
  lexscoreentry(lex);
  if (!rec || lex->extra == 0) return;
  for (u32 k = 0; k < rec->nmatches; ++k) spnform(lex, rec->matchindex[k], rec->matchcode[k]);
}

void prtentry(lexhandle* lex, sufcorrec* rec) {
  // A stem that is no word by itself is not proposed, but the loop below still builds its clitic
  // forms.
  if (prtisword(lex)) lexscoreentry(lex);
  if (!rec || lex->extra == 0) return;
  for (u32 k = 0; k < rec->nmatches; ++k) prtform(lex, rec, rec->matchindex[k], rec->matchcode[k]);
}

template <typename Table>
int FindSuffix(sufcorrec* rec, int first, u32* length, const Table& t) {
  // Finds the first matching row from `first` on; when there is none the result is -1 and *length
  // is left as it was.
  const int i = t.Find(rec->word, static_cast<u32>(first), false);
  if (i >= 0) *length = t.Length(static_cast<u32>(i));
  return i;
}

int itlsuffind(sufcorrec* rec, int first, u32* length, void*) {
  return FindSuffix(rec, first, length, ItalianTable());
}
int prtsuffind(sufcorrec* rec, int first, u32* length, void*) {
  return FindSuffix(rec, first, length, PortugueseTable());
}
int spnsuffind(sufcorrec* rec, int first, u32* length, void*) {
  return FindSuffix(rec, first, length, SpanishTable());
}

// The shared frame of the three correction hooks.
void Correct(const u8* word, u32 wordflags, const u8* querykey, lexhandle* lex,
             int (*finder)(sufcorrec*, int, u32*, void*), void (*entry)(lexhandle*, sufcorrec*), bool direct) {
  if (wordflags & kSplitClasses) {
    // The first two bytes of the query key are the bin. The walk starts at its first entry and
    // ends as soon as the cursor leaves it.
    const u8 key[3] = {querykey[0], querykey[1], 0};
    if (lexsearch(lex, key, 1) == 0) return;
    while (lex->cursor.keylen >= 2 && lex->cursor.key[0] == key[0] && lex->cursor.key[1] == key[1]) {
      if (lexstrip(lex)) {
        // Italian and Spanish entries are scored as they are. Portuguese ones go through prtentry
        // so that mere stems are held back.
        if (direct)
          lexscoreentry(lex);
        else
          entry(lex, nullptr);
      }
      if (!lexnextentry(lex)) return;
    }
    return;
  }
  sufcorrec rec;
  const size_t n = std::min<size_t>(Length(word), 63);
  std::memcpy(rec.word, word, n);
  rec.word[n] = 0;
  rec.finder = finder;
  rec.entrytest = entry;
  lxsufcor(querykey, lex, &rec);
  // Portuguese needs a second search, because the clitic may be hidden in front of a verb ending.
  if (finder != prtsuffind) return;
  const int e = PortugueseEndings().Find(rec.word, 0, true);
  if (e < 0) return;
  sufcorrec again;
  std::memcpy(again.word, word, n);
  const size_t el = PortugueseEndings().Length(static_cast<u32>(e));
  // A word that is nothing but the ending has no stem, and the copy must fit the field in the
  // record.
  if (el >= n || el >= sizeof again.ending) return;
  std::memcpy(again.ending, word + n - el, el);
  // For dá-lo-ia the second record holds the word dá-lo, the ending -ia and ending index 0. Its
  // index is what sends prtform down the branch that reinserts the ending.
  again.word[n - el] = 0;
  again.endingindex = e;
  again.finder = finder;
  again.entrytest = entry;
  lxsufcor(querykey, lex, &again);
}

// The shared frame of the three fetch hooks.
int Fetch(lexhandle* lex, const u8* word, u32 wordclass, int (*split)(lexhandle*, const u8*, u32), bool portuguese) {
  lex->split = 0;
  const int r = lexfetch(lex, word, wordclass);
  if (r) {
    // A stem-only entry ends the lookup here; no split is tried for it.
    if (portuguese && prtstemonly(lex)) {
      Clear(lex);
      return 0;
    }
    // Class z entries are accepted as words but with category 2 in place of the stored one.
    if (portuguese && ClassLetter(lex) == 'z') lex->categories[0] = 2;
    return r;
  }
  Clear(lex);
  if (wordclass & kSplitClasses) return 0;
  lex->split = 1;
  split(lex, word, wordclass);
  // The result of `split` is ignored and the categories decide, which is why each refused attempt
  // has to end in Clear.
  return lex->categories[0] != 0 ? 1 : 0;
}

}  // namespace

int itlfetch(lexhandle* lex, const u8* word, u32 wordclass) {
  return Fetch(lex, word, wordclass, itlsplit, false);
}
int prtfetch(lexhandle* lex, const u8* word, u32 wordclass) {
  return Fetch(lex, word, wordclass, prtsplit, true);
}
int spnfetch(lexhandle* lex, const u8* word, u32 wordclass) {
  return Fetch(lex, word, wordclass, spnsplit, false);
}

void itlcorr(const u8* word, u32 wordflags, const u8* querykey, lexhandle* lex) {
  Correct(word, wordflags, querykey, lex, itlsuffind, itlentry, true);
}
// The false flag sends the walk over a bin through prtentry, which filters out the stem classes;
// the other two languages have none to filter.
void prtcorr(const u8* word, u32 wordflags, const u8* querykey, lexhandle* lex) {
  Correct(word, wordflags, querykey, lex, prtsuffind, prtentry, false);
}
void spncorr(const u8* word, u32 wordflags, const u8* querykey, lexhandle* lex) {
  Correct(word, wordflags, querykey, lex, spnsuffind, spnentry, true);
}

}  // namespace pl
