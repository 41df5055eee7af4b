// The sound search of a packed trie: a per-language encoder turns "Y" + word + "Z" into one byte per
// sound, and candidates are kept while their code stays similar enough to the query's at every depth.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/verify/word_forms.h"
#include "services/packed_trie/packed_trie_search.h"
#include "services/packed_trie/trie_visit.h"

namespace pl {

namespace {

// Sounds: vowels fold to 'A' at the start of a word and are dropped elsewhere, so that the code is the
// consonant skeleton with its first vowel.
constexpr tspencrule kEnglishRules[] = {
    {"Ya", "A", nullptr},  {"Ye", "A", nullptr},  {"Yi", "A", nullptr}, {"Yo", "A", nullptr},    {"Yu", "A", nullptr},
    {"Yy", "A", nullptr},  {"a", "", nullptr},    {"e", "", nullptr},   {"i", "", nullptr},      {"o", "", nullptr},
    {"u", "", nullptr},    {"y", "", nullptr},    {"h", "", nullptr},   {"w", "", nullptr},      {"Ykn", "n", nullptr},
    {"Ywr", "r", nullptr}, {"Ywh", "w", nullptr}, {"Yw", "w", nullptr}, {"Yh", "h", nullptr},    {"ph", "f", nullptr},
    {"gh", "", nullptr},   {"ck", "k", nullptr},  {"ch", "X", nullptr}, {"sh", "X", nullptr},    {"th", "0", nullptr},
    {"ce", "s", nullptr},  {"ci", "s", nullptr},  {"cy", "s", nullptr}, {"c", "k", nullptr},     {"q", "k", nullptr},
    {"x", "ks", nullptr},  {"z", "s", nullptr},   {"v", "f", nullptr},  {"dg", "j", nullptr},    {"ge", "j", nullptr},
    {"gi", "j", nullptr},  {"mb", "m", nullptr},  {"bb", "b", nullptr}, {"dd", "d", nullptr},    {"ff", "f", nullptr},
    {"gg", "g", nullptr},  {"ll", "l", nullptr},  {"mm", "m", nullptr}, {"nn", "n", nullptr},    {"pp", "p", nullptr},
    {"rr", "r", nullptr},  {"ss", "s", nullptr},  {"tt", "t", nullptr}, {"tion", "Xn", nullptr},
};

constexpr tspencrule kGermanRules[] = {
    {"Ya", "A", nullptr},  {"Ye", "A", nullptr},    {"Yi", "A", nullptr},    {"Yo", "A", nullptr},
    {"Yu", "A", nullptr},  {"Y\xe4", "A", nullptr}, {"Y\xf6", "A", nullptr}, {"Y\xfc", "A", nullptr},
    {"a", "", nullptr},    {"e", "", nullptr},      {"i", "", nullptr},      {"o", "", nullptr},
    {"u", "", nullptr},    {"y", "", nullptr},      {"\xe4", "", nullptr},   {"\xf6", "", nullptr},
    {"\xfc", "", nullptr}, {"h", "", nullptr},      {"sch", "X", nullptr},   {"ch", "x", nullptr},
    {"ck", "k", nullptr},  {"ph", "f", nullptr},    {"v", "f", nullptr},     {"w", "v", nullptr},
    {"z", "ts", nullptr},  {"tz", "ts", nullptr},   {"\xdf", "s", nullptr},  {"ss", "s", nullptr},
    {"dt", "t", nullptr},  {"th", "t", nullptr},    {"qu", "kv", nullptr},   {"x", "ks", nullptr},
    {"c", "k", nullptr},   {"ll", "l", nullptr},    {"mm", "m", nullptr},    {"nn", "n", nullptr},
    {"tt", "t", nullptr},  {"ff", "f", nullptr},    {"rr", "r", nullptr},    {"pp", "p", nullptr},
};

constexpr tspencrule kFrenchRules[] = {
    {"Ya", "A", nullptr},    {"Ye", "A", nullptr},  {"Yi", "A", nullptr}, {"Yo", "A", nullptr},  {"Yu", "A", nullptr},
    {"Y\xe9", "A", nullptr}, {"Yh", "", nullptr},   {"a", "", nullptr},   {"e", "", nullptr},    {"i", "", nullptr},
    {"o", "", nullptr},      {"u", "", nullptr},    {"y", "", nullptr},   {"\xe9", "", nullptr}, {"\xe8", "", nullptr},
    {"\xea", "", nullptr},   {"\xe0", "", nullptr}, {"h", "", nullptr},   {"ch", "X", nullptr},  {"ph", "f", nullptr},
    {"qu", "k", nullptr},    {"gu", "g", nullptr},  {"ce", "s", nullptr}, {"ci", "s", nullptr},  {"\xe7", "s", nullptr},
    {"c", "k", nullptr},     {"ge", "j", nullptr},  {"gi", "j", nullptr}, {"x", "ks", nullptr},  {"z", "s", nullptr},
    {"sZ", "Z", nullptr},    {"tZ", "Z", nullptr},  {"xZ", "Z", nullptr}, {"ll", "l", nullptr},  {"mm", "m", nullptr},
    {"nn", "n", nullptr},    {"ss", "s", nullptr},  {"tt", "t", nullptr}, {"rr", "r", nullptr},  {"pp", "p", nullptr},
};

constexpr tspencrule kSpanishRules[] = {
    {"Ya", "A", nullptr},  {"Ye", "A", nullptr},  {"Yi", "A", nullptr},  {"Yo", "A", nullptr},  {"Yu", "A", nullptr},
    {"Yh", "", nullptr},   {"a", "", nullptr},    {"e", "", nullptr},    {"i", "", nullptr},    {"o", "", nullptr},
    {"u", "", nullptr},    {"\xe1", "", nullptr}, {"\xe9", "", nullptr}, {"\xed", "", nullptr}, {"\xf3", "", nullptr},
    {"\xfa", "", nullptr}, {"h", "", nullptr},    {"v", "b", nullptr},   {"ll", "y", nullptr},  {"ch", "X", nullptr},
    {"qu", "k", nullptr},  {"ce", "s", nullptr},  {"ci", "s", nullptr},  {"c", "k", nullptr},   {"z", "s", nullptr},
    {"ge", "x", nullptr},  {"gi", "x", nullptr},  {"j", "x", nullptr},   {"gu", "g", nullptr},  {"\xf1", "N", nullptr},
    {"rr", "r", nullptr},  {"x", "ks", nullptr},
};

constexpr tspencrule kItalianRules[] = {
    {"Ya", "A", nullptr},  {"Ye", "A", nullptr},  {"Yi", "A", nullptr},  {"Yo", "A", nullptr},  {"Yu", "A", nullptr},
    {"Yh", "", nullptr},   {"a", "", nullptr},    {"e", "", nullptr},    {"i", "", nullptr},    {"o", "", nullptr},
    {"u", "", nullptr},    {"\xe0", "", nullptr}, {"\xe8", "", nullptr}, {"\xe9", "", nullptr}, {"\xec", "", nullptr},
    {"\xf2", "", nullptr}, {"\xf9", "", nullptr}, {"h", "", nullptr},    {"ch", "k", nullptr},  {"gh", "g", nullptr},
    {"sc", "X", nullptr},  {"ce", "C", nullptr},  {"ci", "C", nullptr},  {"c", "k", nullptr},   {"ge", "j", nullptr},
    {"gi", "j", nullptr},  {"gn", "N", nullptr},  {"gl", "L", nullptr},  {"qu", "kw", nullptr}, {"z", "ts", nullptr},
    {"zz", "ts", nullptr}, {"cc", "k", nullptr},  {"ll", "l", nullptr},  {"mm", "m", nullptr},  {"nn", "n", nullptr},
    {"pp", "p", nullptr},  {"rr", "r", nullptr},  {"ss", "s", nullptr},  {"tt", "t", nullptr},  {"bb", "b", nullptr},
};

constexpr tspenctable kEncoders[] = {
    {kEnglishRules, sizeof kEnglishRules / sizeof kEnglishRules[0]},
    {kGermanRules, sizeof kGermanRules / sizeof kGermanRules[0]},
    {kFrenchRules, sizeof kFrenchRules / sizeof kFrenchRules[0]},
    {kSpanishRules, sizeof kSpanishRules / sizeof kSpanishRules[0]},
    {kItalianRules, sizeof kItalianRules / sizeof kItalianRules[0]},
};

constexpr const char* kEnglishFirst[] = {
    "aaeiouy",      "bbcdgjkpqtx", "cbcdgjkqstxz", "dbcdgjkqtx",  "eaeiouy",  "ffpv",         "gbcdgjkqstxz",
    "hceghiklptuw", "iaeiouy",     "jbcdgjkqtx",   "kbcdgjkqstx", "llruw",    "mmn",          "nmn",
    "oaeiouy",      "pbfpv",       "qbcdgjkqtx",   "rlruw",       "scgkstxz", "tbcdgjkqstxz", "uaeiloruwy",
    "vfpv",         "wlruw",       "xbcdgjkqstxz", "yaeiouy",     "zcgstxz",
};

// Romance and German first letters: vowels with each other, the letters that share a sound.
constexpr const char* kGermanFirst[] = {
    "aa\xe4"
    "eiou",
    "bbdgp",
    "cckgsz",
    "ddbgt",
    "eaeiou\xe4",
    "ffpv",
    "ggbdkj",
    "haeiou",
    "iaeiouy",
    "jgjy",
    "kcgkq",
    "llr",
    "mmn",
    "nmn",
    "oaeiou\xf6",
    "pbfp",
    "qckq",
    "rlr",
    "sscz",
    "tdt",
    "uaeiou\xfc",
    "vfvw",
    "wvw",
    "xksx",
    "yijy",
    "zcsz",
    "\xe4"
    "a\xe4"
    "e",
    "\xf6"
    "o\xf6",
    "\xfc"
    "u\xfc",
};

constexpr const char* kRomanceFirst[] = {
    "aa\xe0\xe1"
    "eiou",
    "bbpv",
    "ccgksqz",
    "ddt",
    "eae\xe8\xe9"
    "iou",
    "ffpv",
    "ggcjk",
    "haeiou",
    "iaei\xec\xed"
    "ou",
    "jgjy",
    "kckq",
    "llr",
    "mmn",
    "nmn\xf1",
    "oaeio\xf2\xf3"
    "u",
    "pbp",
    "qckq",
    "rlr",
    "sczs",
    "tdt",
    "uaeiou\xf9\xfa",
    "vbfv",
    "wvw",
    "xksx",
    "yijy",
    "zcsz",
};

constexpr u16 kMinA[32] = {0,     32768, 42224, 42896, 43504, 45360, 45936, 47040, 47120, 44768, 51680,
                           53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248,
                           53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248, 53248};
constexpr u16 kMinB[32] = {0,     0,     33904, 35904, 38352, 41840, 44128, 45728, 45632, 46960, 48864,
                           50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176,
                           50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176, 50176};

constexpr tspsearchtable kEnglishSearch{kEnglishFirst, sizeof kEnglishFirst / sizeof kEnglishFirst[0], kMinA, kMinB};
constexpr tspsearchtable kGermanSearch{kGermanFirst, sizeof kGermanFirst / sizeof kGermanFirst[0], kMinA, kMinB};
constexpr tspsearchtable kRomanceSearch{kRomanceFirst, sizeof kRomanceFirst / sizeof kRomanceFirst[0], kMinA, kMinB};

u32 Triangle(u32 n) {
  return n * (n + 1) / 2;
}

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
    default:
      return 0;
  }
}

u32 tspphenc(const u8* in, u8* out, u8* info, const tspenctable* enc) {
  info[0] = 255;
  info[1] = 0;
  out[0] = 0;
  if (!in[0]) return 0;
  // The word between the begin and end marks that the rules match on.
  std::string text(1, 'Y');
  text += Chars(in);
  text += 'Z';
  u32 o = 0;
  for (std::size_t i = 0; i < text.size();) {
    const tspencrule* best = nullptr;
    std::size_t bestlen = 0;
    for (u32 r = 0; r < enc->nrules; ++r) {
      const std::size_t len = std::strlen(enc->rules[r].from);
      if (len > bestlen && text.compare(i, len, enc->rules[r].from) == 0) {
        best = &enc->rules[r];
        bestlen = len;
      }
    }
    if (best && bestlen == 1 && text[i] == 'Y') best = nullptr;
    if (text[i] == 'Z' && info[0] == 255) {
      info[0] = static_cast<u8>(i);
      info[1] = static_cast<u8>(o);
    }
    if (best) {
      const char* to = best->to2 && bestlen != 2 ? best->to2 : best->to;
      for (const char* t = to; *t; ++t) out[o++] = static_cast<u8>(*t);
      // A rule that ends on the end marker has consumed it.
      if (text[i + bestlen - 1] == 'Z' && info[0] == 255) {
        info[0] = static_cast<u8>(i + bestlen - 1);
        info[1] = static_cast<u8>(o);
      }
      i += bestlen;
      continue;
    }
    if (text[i] != 'Y' && text[i] != 'Z') out[o++] = static_cast<u8>(text[i]);
    ++i;
  }
  out[o] = 0;
  return o;
}

u32 tspsima(const u8* a, const u8* b, u32 la, u32 lb, u32* sigma) {
  const u8* s = la <= lb ? a : b;
  const u8* l = la <= lb ? b : a;
  const u32 ls = la <= lb ? la : lb, ll = la <= lb ? lb : la;
  int counts[256] = {};
  const u32 diff = ll - ls;
  for (u32 k = 0; k < diff; ++k) --counts[l[k]];
  u32 matches = 0, sum = 0;
  for (u32 i = 0; i < ls; ++i) {
    if (counts[s[i]]++ < 0) ++matches;
    if (counts[l[diff + i]]-- > 0) ++matches;
    sum += matches;
  }
  *sigma = sum;
  const std::uint64_t a64 = 65536ull * (2ull * sum + 16) / (Triangle(la) + Triangle(lb) + 16);
  return a64 > 65535 ? 65535 : static_cast<u32>(a64);
}

u32 tspsimb(const u8* a, const u8* b, u32 la, u32 lb, u32 sigma) {
  const u8* s = la <= lb ? a : b;
  const u8* l = la <= lb ? b : a;
  const u32 ls = la <= lb ? la : lb, ll = la <= lb ? lb : la;
  const std::uint64_t u = 5ull * Triangle(la) + 5ull * Triangle(lb);
  if (u == 0) return 0;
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

void tsp_phon(const char* word, tspphonstate* state, tsp_walk* walk, pl_sink_fn sink, void* ctx) {
  const tspenctable* enc = nullptr;
  const tspsearchtable* search = nullptr;
  if (!tsp_lang(walk->head.language, &enc, &search)) return;
  *state = tspphonstate{};
  const std::size_t n = std::strlen(word);
  if (n == 0 || n + 2 >= kTspMaxDepth) return;
  state->threshold = state->resetthreshold = n >= 6 ? 36864 : 32768;
  const char* first = FirstLetters(search, static_cast<u8>(word[0]));
  if (!first) return;
  u8 query[2 * kTspMaxDepth + 8], info[2];
  const u32 lq = tspphenc(Bytes(word), query, info, enc);
  const tsprec* rec = walk->rec;
  char candidate[kTspMaxDepth + 1] = {};
  u32 prefixa = 0;
  auto enter = [&](const tspnode& node, u32 depth) -> bool {
    if (node.letter < 32) return false;
    const u8 letter = node.letter;
    if (depth == 0 && !std::strchr(first, letter)) return false;
    candidate[depth] = static_cast<char>(letter);
    candidate[depth + 1] = 0;
    u8 code[2 * kTspMaxDepth + 8], ci[2];
    // Without the end marker: the code of the candidate's letters so far.
    std::string open(candidate);
    u32 lc = tspphenc(Bytes(open.c_str()), code, ci, enc);
    if (lc > 0 && ci[1] <= lc) lc = ci[1];
    if (lc > lq + 3) return false;
    const u32 cmp = lc < lq ? lc : lq;
    u32 sigma = 0;
    if (depth >= 1) {
      const u32 a = tspsima(code, query, cmp, cmp, &sigma);
      if (a < search->mina[depth < 32 ? depth : 31]) return false;
      prefixa = a;
      if (depth >= 2 && tspsimb(code, query, cmp, cmp, sigma) < search->minb[depth < 32 ? depth : 31]) return false;
    }
    bool ends = node.flags & kTspWordEnd;
    u8 endcode = rec->defaultcode();
    if (!ends && rec->codechildren() && (node.flags & kTspChildMask) != kTspNoChild) {
      tspnode c;
      if (tspreadnode(rec, node.child, &c) && c.letter < 32) {
        ends = true;
        endcode = c.letter;
      }
    }
    if (ends) {
      u8 full[2 * kTspMaxDepth + 8], fi[2];
      const u32 lf = tspphenc(Bytes(candidate), full, fi, enc);
      u32 sa = 0;
      const u32 a = tspsima(full, query, lf, lq, &sa);
      const u32 b = tspsimb(full, query, lf, lq, sa);
      const u32 letters = depth + 1;
      const bool lengths = lq <= lf + 3;
      const bool shortfit = depth >= 3 || n <= letters + 2;
      const bool scores = (depth >= 1 ? a >= 32768 : true) && (depth >= 2 ? b >= 36864 : true);
      if (lengths && shortfit && scores && b >= state->threshold) {
        const u32 next = sink(candidate, endcode, b, ctx);
        state->threshold = next ? next : state->resetthreshold;
        ++state->reported;
      }
    }
    (void)prefixa;
    return true;
  };
  Visit(rec, tsproot(rec), 0, enter, nullptr);
}

void se_tsp_p(const char* word, u32, dicthandle* handle, pl_sink_fn sink, void* ctx) {
  tsphandle* h = HandleOf<tsphandle>(handle);
  u8 form[PL_LEXFORM_SIZE];
  const u32 flags = doflags(Bytes(word), form, h->walk.head.language);
  tsp_phon(flags ? Chars(form) : word, &h->phon, &h->walk, sink, ctx);
}

void se_tsp_t(dicthandle* handle, const char* word, pl_typo_fn typo, void* ctx) {
  tsphandle* h = HandleOf<tsphandle>(handle);
  u8 form[PL_LEXFORM_SIZE];
  const u32 flags = doflags(Bytes(word), form, h->walk.head.language);
  const char* query = flags ? Chars(form) : word;
  sp_corr(query, h->walk.rec->specials.get(), typo, ctx);
  tsp_typo(query, &h->typo, &h->walk, typo, ctx);
}

}  // namespace pl
