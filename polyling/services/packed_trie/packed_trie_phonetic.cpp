// The sound search of a packed trie: a per-language encoder turns "Y" + word + "Z" into one byte per
// sound, and candidates are kept while their code stays similar enough to the query's at every depth.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/charset/languages.h"
#include "core/verify/word_forms.h"
#include "services/packed_trie/packed_trie_search.h"
#include "services/packed_trie/trie_visit.h"

namespace pl {

namespace {

// The codes: consonants keep a sound letter each, followed by the mark of their kind; vowels leave only a
// vowel mark, but for a word's first vowel, which is the letter A with it. In output strings a digit is
// the mark of a kind below (9 for vowels).
enum SoundKind : u8 { kLabial = 0, kDental = 1, kVelar = 2, kSibilant = 3, kLiquid = 4, kNasal = 5 };

// Consonants that sound as they are written, in every language with an encoder.
constexpr tsprule kPlainConsonants[] = {
    {"b", kLabial}, {"d", kDental}, {"f", kLabial}, {"g", kVelar},  {"j", kSibilant}, {"k", kVelar},  {"l", kLiquid},
    {"m", kNasal},  {"n", kNasal},  {"p", kLabial}, {"r", kLiquid}, {"s", kSibilant}, {"t", kDental}, {"v", kLabial},
};

namespace en {
// The order must match kOutputs below: tspphenc subtracts kTspFirstOutput from a value and uses
// the rest as an index. kK is 17, so it writes kOutputs[7], "k2".
enum Output : u8 {
  kVowel = kTspFirstOutput,
  kSilent,
  kH,
  kW,
  kN,
  kR,
  kF,
  kK,
  kX,
  kTh,
  kS,
  kKs,
  kJ,
  kM,
  kB,
  kD,
  kG,
  kL,
  kP,
  kT
};
// The second string serves matches that are not two characters long, counting the begin mark: "Ya"
// writes "A9" but a later "a" only "9", and "sh" writes "X3" but "tion" "X3n5". Where it is
// nullptr, as for "ph" and "v", both lengths write the first.
constexpr tspoutput kOutputs[] = {
    {"A9", "9"},     {"", ""},          {"h2", nullptr}, {"w0", nullptr}, {"n5", nullptr},
    {"r4", nullptr}, {"f0", nullptr},   {"k2", nullptr}, {"X3", "X3n5"},  {"T1", nullptr},
    {"s3", nullptr}, {"k2s3", nullptr}, {"j3", nullptr}, {"m5", nullptr}, {"b0", nullptr},
    {"d1", nullptr}, {"g2", nullptr},   {"l4", nullptr}, {"p0", nullptr}, {"t1", nullptr},
};
// The longest pattern wins, whatever the order here. "knight" becomes "YknightZ": "Ykn" gives n
// and mark 21, "i" mark 25, "gh" nothing, and "t" its plain rule, t and mark 17. Rules such as
// "ce" or "gi" also take the vowel, which then leaves no mark.
constexpr tsprule kRules[] = {
    {"Ya", kVowel},  {"Ye", kVowel}, {"Yi", kVowel}, {"Yo", kVowel}, {"Yu", kVowel}, {"Yy", kVowel}, {"a", kVowel},
    {"e", kVowel},   {"i", kVowel},  {"o", kVowel},  {"u", kVowel},  {"y", kVowel},  {"h", kSilent}, {"w", kSilent},
    {"gh", kSilent}, {"Yh", kH},     {"Yw", kW},     {"Ywh", kW},    {"Ykn", kN},    {"nn", kN},     {"Ywr", kR},
    {"rr", kR},      {"ph", kF},     {"ff", kF},     {"v", kF},      {"ck", kK},     {"c", kK},      {"q", kK},
    {"ch", kX},      {"sh", kX},     {"tion", kX},   {"th", kTh},    {"ce", kS},     {"ci", kS},     {"cy", kS},
    {"z", kS},       {"ss", kS},     {"x", kKs},     {"dg", kJ},     {"ge", kJ},     {"gi", kJ},     {"mb", kM},
    {"mm", kM},      {"bb", kB},     {"dd", kD},     {"gg", kG},     {"ll", kL},     {"pp", kP},     {"tt", kT},
};
}  // namespace en

// German in set 1: a-umlaut 0x84, o-umlaut 0x94, u-umlaut 0x81, sharp s 0xE1.
namespace de {
// A value inserted here moves the later ones, so the strings of kOutputs have to move with it.
enum Output : u8 {
  kVowel = kTspFirstOutput,
  kSilent,
  kSch,
  kCh,
  kK,
  kF,
  kV,
  kTs,
  kS,
  kT,
  kKv,
  kKs,
  kL,
  kM,
  kN,
  kR,
  kP
};
constexpr tspoutput kOutputs[] = {
    {"A9", "9"},     {"", ""},          {"X3", nullptr}, {"C2", nullptr}, {"k2", nullptr},   {"f0", nullptr},
    {"v0", nullptr}, {"t1s3", nullptr}, {"s3", nullptr}, {"t1", nullptr}, {"k2v0", nullptr}, {"k2s3", nullptr},
    {"l4", nullptr}, {"m5", nullptr},   {"n5", nullptr}, {"r4", nullptr}, {"p0", nullptr},
};
// "v" replaces the plain labial rule and writes "f0", while "w" writes "v0". "sch" beats the "ch"
// inside it because matching starts at the s and takes the longest rule.
constexpr tsprule kRules[] = {
    {"Ya", kVowel},    {"Ye", kVowel},    {"Yi", kVowel},   {"Yo", kVowel},   {"Yu", kVowel},   {"Y\x84", kVowel},
    {"Y\x94", kVowel}, {"Y\x81", kVowel}, {"a", kVowel},    {"e", kVowel},    {"i", kVowel},    {"o", kVowel},
    {"u", kVowel},     {"y", kVowel},     {"\x84", kVowel}, {"\x94", kVowel}, {"\x81", kVowel}, {"h", kSilent},
    {"sch", kSch},     {"ch", kCh},       {"ck", kK},       {"c", kK},        {"ph", kF},       {"v", kF},
    {"ff", kF},        {"w", kV},         {"z", kTs},       {"tz", kTs},      {"\xe1", kS},     {"ss", kS},
    {"dt", kT},        {"th", kT},        {"tt", kT},       {"qu", kKv},      {"x", kKs},       {"ll", kL},
    {"mm", kM},        {"nn", kN},        {"rr", kR},       {"pp", kP},
};
}  // namespace de

// French in set 1: e-acute 0x82, e-grave 0x8A, e-circumflex 0x88, a-grave 0x85, c-cedilla 0x87, a-, i-, o-,
// u-circumflex 0x83, 0x8C, 0x93, 0x96, e- and i-diaeresis 0x89, 0x8B. A final s, t or x is silent.
namespace fr {
enum Output : u8 { kVowel = kTspFirstOutput, kSilent, kX, kF, kK, kG, kS, kJ, kKs, kL, kM, kN, kR, kP, kT };
constexpr tspoutput kOutputs[] = {
    {"A9", "9"},     {"", ""},        {"X3", nullptr}, {"f0", nullptr},   {"k2", nullptr},
    {"g2", nullptr}, {"s3", nullptr}, {"j3", nullptr}, {"k2s3", nullptr}, {"l4", nullptr},
    {"m5", nullptr}, {"n5", nullptr}, {"r4", nullptr}, {"p0", nullptr},   {"t1", nullptr},
};
// A silent final letter has the end mark in its pattern: "chat" loses its t through "tZ", while in
// "chatte" the rule "tt" writes "t1".
constexpr tsprule kRules[] = {
    {"Ya", kVowel},   {"Ye", kVowel},   {"Yi", kVowel},   {"Yo", kVowel},   {"Yu", kVowel},   {"Y\x82", kVowel},
    {"a", kVowel},    {"e", kVowel},    {"i", kVowel},    {"o", kVowel},    {"u", kVowel},    {"y", kVowel},
    {"\x82", kVowel}, {"\x8a", kVowel}, {"\x88", kVowel}, {"\x85", kVowel}, {"\x83", kVowel}, {"\x8c", kVowel},
    {"\x93", kVowel}, {"\x96", kVowel}, {"\x89", kVowel}, {"\x8b", kVowel}, {"h", kSilent},   {"Yh", kSilent},
    {"sZ", kSilent},  {"tZ", kSilent},  {"xZ", kSilent},  {"ch", kX},       {"ph", kF},       {"qu", kK},
    {"c", kK},        {"gu", kG},       {"ce", kS},       {"ci", kS},       {"\x87", kS},     {"z", kS},
    {"ss", kS},       {"ge", kJ},       {"gi", kJ},       {"x", kKs},       {"ll", kL},       {"mm", kM},
    {"nn", kN},       {"rr", kR},       {"pp", kP},       {"tt", kT},
};
}  // namespace fr

// Spanish in set 1: a-, e-, i-, o-, u-acute 0xA0, 0x82, 0xA1, 0xA2, 0xA3, n-tilde 0xA4.
namespace es {
enum Output : u8 { kVowel = kTspFirstOutput, kSilent, kB, kLl, kX, kK, kS, kJota, kG, kNy, kR, kKs };
constexpr tspoutput kOutputs[] = {
    {"A9", "9"},     {"", ""},        {"b0", nullptr}, {"y4", nullptr}, {"X3", nullptr}, {"k2", nullptr},
    {"s3", nullptr}, {"x2", nullptr}, {"g2", nullptr}, {"N5", nullptr}, {"r4", nullptr}, {"k2s3", nullptr},
};
// The first rule keeps y with the liquid mark 20, the same two bytes that "ll" gets from "y4", so
// the two spellings encode alike.
constexpr tsprule kRules[] = {
    {"y", kLiquid},   {"Ya", kVowel},   {"Ye", kVowel},   {"Yi", kVowel},   {"Yo", kVowel}, {"Yu", kVowel},
    {"a", kVowel},    {"e", kVowel},    {"i", kVowel},    {"o", kVowel},    {"u", kVowel},  {"\xa0", kVowel},
    {"\x82", kVowel}, {"\xa1", kVowel}, {"\xa2", kVowel}, {"\xa3", kVowel}, {"h", kSilent}, {"Yh", kSilent},
    {"v", kB},        {"ll", kLl},      {"ch", kX},       {"qu", kK},       {"c", kK},      {"ce", kS},
    {"ci", kS},       {"z", kS},        {"ge", kJota},    {"gi", kJota},    {"j", kJota},   {"gu", kG},
    {"\xa4", kNy},    {"rr", kR},       {"x", kKs},
};
}  // namespace es

// Italian in set 1: a-grave 0x85, e-grave 0x8A, e-acute 0x82, i-grave 0x8D, o-grave 0x95, u-grave 0x97.
namespace it {
enum Output : u8 {
  kVowel = kTspFirstOutput,
  kSilent,
  kK,
  kG,
  kSc,
  kC,
  kJ,
  kGn,
  kGl,
  kKw,
  kTs,
  kL,
  kM,
  kN,
  kP,
  kR,
  kS,
  kT,
  kB
};
constexpr tspoutput kOutputs[] = {
    {"A9", "9"},       {"", ""},        {"k2", nullptr}, {"g2", nullptr}, {"X3", nullptr},
    {"C3", nullptr},   {"j3", nullptr}, {"N5", nullptr}, {"L4", nullptr}, {"k2w0", nullptr},
    {"t1s3", nullptr}, {"l4", nullptr}, {"m5", nullptr}, {"n5", nullptr}, {"p0", nullptr},
    {"r4", nullptr},   {"s3", nullptr}, {"t1", nullptr}, {"b0", nullptr},
};
// "ch" and "cc" write "k2" like a single "c"; "ce" and "ci" write "C3". No rule covers "w", here
// or among the plain consonants, so it is kept with kTspUnmatched.
constexpr tsprule kRules[] = {
    {"Ya", kVowel},   {"Ye", kVowel},   {"Yi", kVowel},   {"Yo", kVowel},   {"Yu", kVowel},   {"a", kVowel},
    {"e", kVowel},    {"i", kVowel},    {"o", kVowel},    {"u", kVowel},    {"\x85", kVowel}, {"\x8a", kVowel},
    {"\x82", kVowel}, {"\x8d", kVowel}, {"\x95", kVowel}, {"\x97", kVowel}, {"h", kSilent},   {"Yh", kSilent},
    {"ch", kK},       {"c", kK},        {"cc", kK},       {"gh", kG},       {"sc", kSc},      {"ce", kC},
    {"ci", kC},       {"ge", kJ},       {"gi", kJ},       {"gn", kGn},      {"gl", kGl},      {"qu", kKw},
    {"z", kTs},       {"zz", kTs},      {"ll", kL},       {"mm", kM},       {"nn", kN},       {"pp", kP},
    {"rr", kR},       {"ss", kS},       {"tt", kT},       {"bb", kB},
};
}  // namespace it

// Takes the counts from the array types, so they cannot drift from the tables. The result only
// points at the arrays, which must outlive it.
template <std::size_t R, std::size_t O>
constexpr tspenctable Encoder(const tsprule (&rules)[R], const tspoutput (&outputs)[O]) {
  return {kPlainConsonants,   static_cast<u32>(std::size(kPlainConsonants)), rules, static_cast<u32>(R), outputs,
          static_cast<u32>(O)};
}

// The order matters: tsp_lang picks entries by number, and TrieOf uses the same number to find the
// ready-made trie.
constexpr tspenctable kEncoders[] = {
    Encoder(en::kRules, en::kOutputs), Encoder(de::kRules, de::kOutputs), Encoder(fr::kRules, fr::kOutputs),
    Encoder(es::kRules, es::kOutputs), Encoder(it::kRules, it::kOutputs),
};

// The rules of a table as a trie over their letters, each stored as its distance from 'X' (so that the
// word marks 'Y' and 'Z' come first); a node's value is that of the rule ending there.
class RuleTrie {
 public:
  // Marks a node where no rule ends, so 255 cannot serve as a rule value.
  static constexpr u8 kNoValue = 0xFF;
  explicit RuleTrie(const tspenctable& enc) {
    nodes_.emplace_back();
    // The plain rules go in first so that a rule with the same pattern overwrites their value:
    // English "v" ends up as kF, not kLabial.
    Add(enc.plain, enc.nplain);
    Add(enc.rules, enc.nrules);
  }

  // The longest rule that matches `text` from its start: its length (0 when none matches) and value.
  u32 Match(const u8* text, u32 length, u8* value) const {
    u32 at = 0;
    u32 best = 0;
    for (u32 i = 0; i < length; ++i) {
      at = Find(at, Stored(text[i]));
      if (at == kNone) break;
      // A node without a value is only a step towards a longer rule. For English "tiger" the path
      // follows t and i towards "tion" and stops at g, so the result stays the 1 recorded at t.
      if (nodes_[at].value != kNoValue) {
        best = i + 1;
        *value = nodes_[at].value;
      }
    }
    return best;
  }

 private:
  static constexpr u32 kNone = 0xFFFFFFFFu;
  // Children form a linked list through sibling. Links are indexes, not pointers, since nodes_ may
  // move its storage when it grows.
  struct Node {
    u8 letter = 0;
    u8 value = kNoValue;
    u32 child = kNone;
    u32 sibling = kNone;
  };
  // The subtraction wraps modulo 256, so different bytes stay different: 'a' becomes 9 and 0x82
  // becomes 42. Add and Match must both go through it.
  static u8 Stored(u8 letter) { return static_cast<u8>(letter - 'X'); }

  void Add(const tsprule* rules, u32 n) {
    for (u32 r = 0; r < n; ++r) {
      u32 at = 0;
      for (const char* p = rules[r].pattern; *p; ++p) {
        const u8 letter = Stored(static_cast<u8>(*p));
        u32 next = Find(at, letter);
        if (next == kNone) {
          next = static_cast<u32>(nodes_.size());
          Node node;
          node.letter = letter;
          // The new node goes to the head of the child list. Its parent is linked after push_back
          // and by index, because the vector may have moved.
          node.sibling = nodes_[at].child;
          nodes_.push_back(node);
          nodes_[at].child = next;
        }
        at = next;
      }
      nodes_[at].value = rules[r].value;
    }
  }
  u32 Find(u32 at, u8 letter) const {
    u32 c = nodes_[at].child;
    while (c != kNone && nodes_[c].letter != letter) c = nodes_[c].sibling;
    return c;
  }

  std::vector<Node> nodes_;
};

// The trie of a built-in table, or `own` built from a table of the caller's for this one use.
const RuleTrie& TrieOf(const tspenctable* enc, std::optional<RuleTrie>& own) {
  // Built on the first call and then shared; tspphenc runs again for each prefix the sound search
  // considers, so building here every time would be costly.
  static const std::vector<RuleTrie> tries = [] {
    std::vector<RuleTrie> built;
    for (const auto& e : kEncoders) built.emplace_back(e);
    return built;
  }();
  const std::ptrdiff_t i = enc - kEncoders;
  if (i >= 0 && i < static_cast<std::ptrdiff_t>(std::size(kEncoders))) return tries[static_cast<std::size_t>(i)];
  return own.emplace(*enc);
}

// The first character is the query's first letter, the rest are the letters a candidate may start
// with. The relation need not go both ways: a query in h admits t, but one in t does not admit h.
constexpr const char* kEnglishFirst[] = {
    "aaeiouy",      "bbcdgjkpqtx", "cbcdgjkqstxz", "dbcdgjkqtx",  "eaeiouy",  "ffpv",         "gbcdgjkqstxz",
    "hceghiklptuw", "iaeiouy",     "jbcdgjkqtx",   "kbcdgjkqstx", "llruw",    "mmn",          "nmn",
    "oaeiouy",      "pbfpv",       "qbcdgjkqtx",   "rlruw",       "scgkstxz", "tbcdgjkqstxz", "uaeiloruwy",
    "vfpv",         "wlruw",       "xbcdgjkqstxz", "yaeiouy",     "zcgstxz",
};

// Romance and German first letters: vowels with each other, the letters that share a sound (set 1, as the
// rules; a string goes on in a new literal after a byte written in hex).
constexpr const char* kGermanFirst[] = {
    "aa\x84"
    "eiou",
    "bbdgp",
    "cckgsz",
    "ddbgt",
    "eaeiou\x84",
    "ffpv",
    "ggbdkj",
    "haeiou",
    "iaeiouy",
    "jgjy",
    "kcgkq",
    "llr",
    "mmn",
    "nmn",
    "oaeiou\x94",
    "pbfp",
    "qckq",
    "rlr",
    "sscz",
    "tdt",
    "uaeiou\x81",
    "vfvw",
    "wvw",
    "xksx",
    "yijy",
    "zcsz",
    "\x84"
    "a\x84"
    "e",
    "\x94"
    "o\x94",
    "\x81"
    "u\x81",
};

// One table serves French, Spanish and Italian, so the row of "a" admits the grave form 0x85 and
// the acute 0xA0 alike.
constexpr const char* kRomanceFirst[] = {
    "aa\x85\xa0"
    "eiou",
    "bbpv",
    "ccgksqz",
    "ddt",
    "eae\x8a\x82"
    "iou",
    "ffpv",
    "ggcjk",
    "haeiou",
    "iaei\x8d\xa1"
    "ou",
    "jgjy",
    "kckq",
    "llr",
    "mmn",
    "nmn\xa4",
    "oaeio\x95\xa2"
    "u",
    "pbp",
    "qckq",
    "rlr",
    "sczs",
    "tdt",
    "uaeiou\x97\xa3",
    "vbfv",
    "wvw",
    "xksx",
    "yijy",
    "zcsz",
};

// Lowest tspsima results by depth, on a scale where equal codes get 65535: 32768 asks for half at
// depth 1, and 53248 for 0.8125 from depth 11 on. Entry 0 is not read, as the first letter is
// judged by the lists above alone.
constexpr u16 kMinA[32] = {0,     32768, 42224, 42896, 43504, 45360, 45936, 47040, 47120, 44768, 51680,
                           53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248,
                           53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248};
// Lowest tspsimb results, read from depth 2 on.
constexpr u16 kMinB[32] = {0,     0,     33904, 35904, 38352, 41840, 44128, 45728, 45632, 46960, 48864,
                           50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176,
                           50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176};

// The search tables differ only in their first-letter lists; a change to kMinA or kMinB shifts the
// results of every language.
constexpr tspsearchtable kEnglishSearch{kEnglishFirst, sizeof kEnglishFirst / sizeof kEnglishFirst[0], kMinA, kMinB};
constexpr tspsearchtable kGermanSearch{kGermanFirst, sizeof kGermanFirst / sizeof kGermanFirst[0], kMinA, kMinB};
constexpr tspsearchtable kRomanceSearch{kRomanceFirst, sizeof kRomanceFirst / sizeof kRomanceFirst[0], kMinA, kMinB};

// The sum 1 + 2 + ... + n, which is what two equal codes of n letters collect in tspsima: 10 for
// four letters.
u32 Triangle(u32 n) {
  return n * (n + 1) / 2;
}

// Null for a query letter without a row, such as a digit; tsp_phon then reports nothing.
const char* FirstLetters(const tspsearchtable* search, u8 first) {
  for (u32 i = 0; i < search->nfirst; ++i)
    if (static_cast<u8>(search->firstletters[i][0]) == first) return search->firstletters[i] + 1;
  return nullptr;
}

}  // namespace

int tsp_lang(int language, const tspenctable** enc, const tspsearchtable** search) {
  switch (language) {
    case PL_LANG_ENGLISH:
    case PL_LANG_ENGLISH2:
      *enc = &kEncoders[0];
      *search = &kEnglishSearch;
      return 1;
    case PL_LANG_GERMAN:
      *enc = &kEncoders[1];
      *search = &kGermanSearch;
      return 1;
    case PL_LANG_FRENCH:
      *enc = &kEncoders[2];
      *search = &kRomanceSearch;
      return 1;
    case PL_LANG_SPANISH:
      *enc = &kEncoders[3];
      *search = &kRomanceSearch;
      return 1;
    case PL_LANG_ITALIAN:
      *enc = &kEncoders[4];
      *search = &kRomanceSearch;
      return 1;
    // *enc and *search are left as they were, so callers must test the result first.
    default:
      return 0;
  }
}

// Goes through the marked word from left to right, each time taking the longest rule and moving
// past it. The input must be lower case, since a capital Y or Z in it would be read as a mark.
// French "chat" gives X, 19, 25, a length of 3 and info (4, 3).
u32 tspphenc(const u8* in, u8* out, u8* info, const tspenctable* enc) {
  // 255 also means "not found yet" in the loop; real positions cannot reach it, as text holds at
  // most 66 bytes.
  info[0] = 255;
  info[1] = 0;
  out[0] = 0;
  if (!in[0]) return 0;
  // The word between the begin and end marks that the rules match on.
  u8 text[kTspMaxDepth + 3];
  u32 n = 0;
  text[n++] = 'Y';
  // n starts at 1 for the begin mark, so this stops after kTspMaxDepth letters and leaves room for
  // the end mark.
  for (const u8* p = in; *p && n <= kTspMaxDepth; ++p) text[n++] = *p;
  text[n++] = 'Z';
  std::optional<RuleTrie> own;
  const RuleTrie& trie = TrieOf(enc, own);
  u32 o = 0;
  for (u32 i = 0; i < n;) {
    u8 value = 0;
    const u32 length = trie.Match(text + i, n - i, &value);
    const bool marker = length == 0 && (text[i] == 'Y' || text[i] == 'Z');
    // The code before the match that reaches the end mark is the same whatever follows the word.
    if (info[0] == 255 && (length > 0 ? i + length == n : text[i] == 'Z')) {
      // In "YchatZ" the rule "tZ" starts at 4, with three bytes written. In a longer word that t
      // may become part of "tt", so a mere prefix must not be judged by what is written from here
      // on.
      info[0] = static_cast<u8>(i);
      info[1] = static_cast<u8>(o);
    }
    if (marker) {
      ++i;
      continue;
    }
    if (length == 0 || value < kTspFirstOutput) {
      // A rule that starts with the begin mark keeps the word's first letter, not the mark itself.
      out[o++] = text[i] == 'Y' ? text[i + 1] : text[i];
      // A k with kVelar gets 18 and an unmatched letter 11; both are below 32, which is how
      // tspsplit tells marks from letters.
      out[o++] = length == 0 ? kTspUnmatched : static_cast<u8>(value + kTspMarkBase);
    } else if (const u32 index = value - kTspFirstOutput; index < enc->noutputs) {
      const tspoutput& output = enc->outputs[index];
      const char* written = length != 2 && output.second ? output.second : output.first;
      for (const char* w = written; *w; ++w) {
        // A digit in an output string cannot be a sound letter: "k2s3" becomes k, 18, s, 19.
        const bool mark = *w >= '0' && *w <= '9';
        out[o++] = mark ? static_cast<u8>(*w - '0' + kTspMarkBase) : static_cast<u8>(*w);
      }
    }
    i += length == 0 ? 1 : length;
  }
  out[o] = 0;
  return o;
}

// The counts start from zero, so a struct can be used again for the next prefix. The code n, 21,
// 25, t, 17 of "knight" splits into "nt" and three marks; how the two were interleaved is lost.
void tspsplit(const u8* code, u32 length, tspparts* parts) {
  parts->nletters = parts->nmarks = 0;
  for (u32 i = 0; i < length; ++i) {
    if (code[i] < 32)
      parts->marks[parts->nmarks++] = code[i];
    else
      parts->letters[parts->nletters++] = code[i];
  }
}

// Moves over both codes, aligned at their ends, and at each step adds the number of letters paired
// so far, so early pairs count again at every later step. For "t" and "kt" the sum is 1 and the
// result 65536 * 18 / 20 = 58982.
u32 tspsima(const u8* a, const u8* b, u32 la, u32 lb, u32* sigma) {
  const u8* s = la <= lb ? a : b;
  const u8* l = la <= lb ? b : a;
  const u32 ls = la <= lb ? la : lb, ll = la <= lb ? lb : la;
  // Below zero: letters of the longer code still waiting for a partner. Above zero: those of the
  // shorter one.
  int counts[256] = {};
  const u32 diff = ll - ls;
  // The surplus front of the longer code is entered first, so that its letters can pair although
  // the main loop passes them by.
  for (u32 k = 0; k < diff; ++k) --counts[l[k]];
  u32 matches = 0, sum = 0;
  for (u32 i = 0; i < ls; ++i) {
    if (counts[s[i]]++ < 0) ++matches;
    if (counts[l[diff + i]]-- > 0) ++matches;
    sum += matches;
  }
  *sigma = sum;
  // The 16 on both sides softens the verdict on short codes: "t" against "k" has no pair and still
  // gets 65536 * 16 / 18 = 58254. Equal codes give exactly 65536, hence the cap.
  const std::uint64_t a64 = 65536ull * (2ull * sum + 16) / (Triangle(la) + Triangle(lb) + 16);
  return a64 > 65535 ? 65535 : static_cast<u32>(a64);
}

// Runs backwards over codes aligned at their starts and adds this to the forward sum with weights
// 2 and 3, so sigma must come from tspsima for the same codes and lengths. "t" and "kt" give (3 +
// 2) * 131072 / 20 = 32768: with no 16 added, short codes are judged harder.
u32 tspsimb(const u8* a, const u8* b, u32 la, u32 lb, u32 sigma) {
  const u8* s = la <= lb ? a : b;
  const u8* l = la <= lb ? b : a;
  const u32 ls = la <= lb ? la : lb, ll = la <= lb ? lb : la;
  const std::uint64_t u = 5ull * Triangle(la) + 5ull * Triangle(lb);
  // Two empty codes: this avoids a division by zero and gives 0, where tspsima gives 65535.
  if (u == 0) return 0;
  // There is no backward part; 393216 is 3 * 131072, the weight of sigma in the general formula.
  if (ls == 0) {
    const std::uint64_t v = sigma * 393216ull / u;
    return v > 65535 ? 65535 : static_cast<u32>(v);
  }
  int counts[256] = {};
  for (u32 k = ls; k < ll; ++k) --counts[l[k]];
  std::uint64_t sum = 3ull * sigma, inc = 0;
  for (u32 i = ls; i-- > 0;) {
    if (counts[s[i]]++ < 0) inc += 2;
    if (counts[l[i]]-- > 0) inc += 2;
    sum += inc;
  }
  const std::uint64_t v = sum * 131072ull / u;
  return v > 65535 ? 65535 : static_cast<u32>(v);
}

// Encodes each trie prefix anew and turns it down once its sounds stray too far from the query's.
// Only the language and record of walk are used, not its current position.
void tsp_phon(const char* word, tspphonstate* state, tsp_walk* walk, pl_sink_fn sink, void* ctx) {
  const tspenctable* enc = nullptr;
  const tspsearchtable* search = nullptr;
  if (!tsp_lang(walk->head.language, &enc, &search)) return;
  *state = tspphonstate{};
  const std::size_t n = std::strlen(word);
  // The query and its two marks must stay below kTspMaxDepth, so 61 letters is the longest
  // searched.
  if (n == 0 || n + 2 >= kTspMaxDepth) return;
  state->threshold = state->resetthreshold = n >= 6 ? 36864 : 32768;
  const char* first = FirstLetters(search, static_cast<u8>(word[0]));
  if (!first) return;
  u8 code[kTspCodeRoom];
  u8 info[2];
  tspparts query;
  // query gets its own copy of the letters, so code is free to be used again for each candidate.
  tspsplit(code, tspphenc(Bytes(word), code, info, enc), &query);
  const tsprec* rec = walk->rec;
  const u8* lower = t_lower(walk->head.language);
  u8 candidate[kTspMaxDepth + 1] = {};  // the letters as stored
  u8 folded[kTspMaxDepth + 1] = {};     // lowered, as the rules read them
  tspparts built;
  auto enter = [&](const tspnode& node, u32 depth) -> bool {
    // Values below 32 are category codes, not letters. The test also keeps 0 away from strchr,
    // which would find it at the end of any string.
    if (node.letter < 32) return false;
    const u8 letter = node.letter;
    if (depth == 0 && !std::strchr(first, letter)) return false;
    // Each depth overwrites what an earlier branch left there and the 0 cuts off the rest, so both
    // buffers hold just the path to this node.
    candidate[depth] = letter;
    candidate[depth + 1] = 0;
    folded[depth] = lower ? lower[letter] : letter;
    folded[depth + 1] = 0;
    // The code of the letters so far, without what depends on the word ending here.
    u8 ci[2];
    const u32 lc = tspphenc(folded, code, ci, enc);
    tspsplit(code, ci[0] != 255 && ci[1] <= lc ? ci[1] : lc, &built);
    if (built.nletters > query.nletters + 1 || built.nmarks > query.nmarks + 3) return false;
    // Only as many letters as both sides have are compared, so a prefix is not marked down for
    // sounds still to come.
    const u32 cmp = built.nletters < query.nletters ? built.nletters : query.nletters;
    const u32 row = depth < 32 ? depth : 31;
    if (depth >= 1) {
      u32 sigma = 0;
      const u32 a = tspsima(built.letters, query.letters, cmp, cmp, &sigma);
      if (a < search->mina[row]) return false;
      if (depth >= 2 && tspsimb(built.letters, query.letters, cmp, cmp, sigma) < search->minb[row]) return false;
    }
    bool ends = node.flags & kTspWordEnd;
    u8 endcode = rec->defaultcode();
    // A word can also end without the flag: its category code is then the first child, a node with
    // a letter below 32. Just this first code is passed on.
    if (!ends && rec->codechildren() && (node.flags & kTspChildMask) != kTspNoChild) {
      tspnode c;
      if (tspreadnode(rec, node.child, &c) && c.letter < 32) {
        ends = true;
        endcode = c.letter;
      }
    }
    if (!ends) return true;
    tspparts full;
    // code still holds the whole encoding, so the rules for a word's end now count too, such as
    // the silent t of "chat".
    tspsplit(code, lc, &full);
    u32 sa = 0;
    const u32 a = tspsima(full.letters, query.letters, full.nletters, query.nletters, &sa);
    const u32 b = tspsimb(full.letters, query.letters, full.nletters, query.nletters, sa);
    // The counterpart of the prefix test: here the query may be one letter and three marks longer
    // than the candidate.
    const bool lengths = query.nletters <= full.nletters + 1 && query.nmarks <= full.nmarks + 3;
    // Candidates of four letters or more pass. A shorter one may lack at most one letter: for a
    // query of five and a candidate of three, 5 is above depth + 2 = 4, so it fails.
    const bool shortfit = depth >= 3 || n <= depth + 2;
    const bool scores = (depth < 1 || a >= 32768) && (depth < 2 || b >= 36864);
    if (lengths && shortfit && scores && b >= state->threshold) {
      const u32 next = sink(Chars(candidate), endcode, b, ctx);
      // The sink steers the search: a nonzero answer becomes the new lowest score, and 0 goes back
      // to the starting one.
      state->threshold = next ? next : state->resetthreshold;
      ++state->reported;
    }
    // True even when the word was not reported, since longer words below it may still fit.
    return true;
  };
  Visit(rec, tsproot(rec), 0, enter, nullptr);
}

// The word flags passed in are not used. The query is the form from doflags if that returns
// nonzero, else the word itself.
void se_tsp_p(const char* word, u32, dicthandle* handle, pl_sink_fn sink, void* ctx) {
  tsphandle* h = HandleOf<tsphandle>(handle);
  u8 form[PL_LEXFORM_SIZE];
  const u32 flags = doflags(Bytes(word), form, h->walk.head.language);
  tsp_phon(flags ? Chars(form) : word, &h->phon, &h->walk, sink, ctx);
}

// Special words come first, then the trie, through one callback and with no check for a word found
// in both. typo.reported counts the trie words only, because the result of sp_corr is dropped.
void se_tsp_t(dicthandle* handle, const char* word, pl_typo_fn typo, void* ctx) {
  tsphandle* h = HandleOf<tsphandle>(handle);
  u8 form[PL_LEXFORM_SIZE];
  const u32 flags = doflags(Bytes(word), form, h->walk.head.language);
  const char* query = flags ? Chars(form) : word;
  sp_corr(query, h->walk.rec->specials.get(), typo, ctx);
  tsp_typo(query, &h->typo, &h->walk, typo, ctx);
}

}  // namespace pl
