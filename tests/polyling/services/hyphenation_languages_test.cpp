// Every language's patterns, converted as the build converts them, break every plain word of the
// language's word list (letters of its alphabet only) where TeX's algorithm breaks it with the same
// patterns and the same margins.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>

#include <algorithm>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "../core/temp_file.h"
#include "core/charset/languages.h"
#include "hyphenation_writer.h"
#include "polyling.h"
#include "services/hyphenation/hyphenation.h"

namespace {

const std::string kTmac = "/usr/share/groff/current/tmac/";
const std::string kLists = "/usr/share/hyphen/";
const std::string kDict = "/usr/share/dict/";
const std::string kHunspell = "/usr/share/hunspell/";
const std::string kTexLive = "/usr/share/texlive/texmf-dist/tex/generic/hyph-utf8/patterns/tex/";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Text in `charset` as UTF-32; empty when it does not convert.
std::u32string Decode(const std::string& bytes, const std::string& charset) {
  iconv_t cd = iconv_open("UTF-32LE", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in = bytes;
  std::string out(in.size() * 4 + 4, '\0');
  char* src = in.data();
  std::size_t left = in.size();
  char* dst = out.data();
  std::size_t room = out.size();
  const std::size_t done = iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1)) return {};
  std::u32string text((out.size() - room) / 4, U'\0');
  std::memcpy(text.data(), out.data(), text.size() * 4);
  return text;
}

std::string Utf8(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string Shown(const std::u32string& word, const std::set<int>& breaks) {
  std::u32string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (breaks.count(static_cast<int>(i))) out += U'-';
    out += word[i];
  }
  return Utf8(out);
}

std::vector<std::u32string> Tokens(const std::u32string& line) {
  std::vector<std::u32string> out;
  std::u32string token;
  for (const char32_t c : line + U' ') {
    if (c == U' ' || c == U'\t' || c == U'\r') {
      if (!token.empty()) out.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  return out;
}

// TeX's algorithm, written from its description: every pattern that occurs in .word. raises the levels
// it names, an odd level breaks, and the margins keep letters on either side; an exception replaces it
// all. It reads TeX's \patterns and \hyphenation groups, or a pattern list (its character set on the first
// line, the last level after NEXTLEVEL lines; of a pattern with a spelling change, its levels).
class Tex {
 public:
  Tex(const std::vector<std::string>& paths, const std::string& texcharset) {
    for (const std::string& path : paths) {
      const std::string bytes = ReadFile(path);
      const std::string first = bytes.substr(0, bytes.find_first_of("\r\n"));
      if (first.find('\\') == std::string::npos && first.find('%') == std::string::npos &&
          first.find_first_of("0123456789") != std::string::npos) {
        ReadList(Decode(bytes.substr(first.size()), first));
      } else {
        ReadTex(Decode(bytes, texcharset));
      }
    }
  }

  std::set<int> Breaks(const std::u32string& word, int leftmin, int rightmin) const {
    const int n = static_cast<int>(word.size());
    std::set<int> out;
    const auto e = exceptions_.find(word);
    if (e != exceptions_.end()) {
      for (const int j : e->second)
        if (j >= leftmin && j <= n - rightmin) out.insert(j);
      return out;
    }
    const std::u32string s = U"." + word + U".";
    const std::u32string_view view(s);
    std::vector<int> h(s.size() + 1, 0);
    for (std::size_t i = 0; i < s.size(); ++i) {
      for (std::size_t l = 1; i + l <= s.size(); ++l) {
        const auto it = patterns_.find(view.substr(i, l));
        if (it == patterns_.end()) break;  // no pattern begins so
        if (it->second < 0) continue;
        const std::vector<int>& levels = levels_[static_cast<std::size_t>(it->second)];
        for (std::size_t k = 0; k < levels.size(); ++k) h[i + k] = std::max(h[i + k], levels[k]);
      }
    }
    for (int j = leftmin; j <= n - rightmin; ++j)
      if (h[j + 1] % 2) out.insert(j);
    return out;
  }

 private:
  void AddPattern(const std::u32string& token) {
    std::u32string letters;
    std::vector<int> levels(1, 0);
    for (const char32_t c : token) {
      if (c >= U'0' && c <= U'9') {
        levels.back() = static_cast<int>(c - U'0');
      } else {
        letters += c;
        levels.push_back(0);
      }
    }
    // A pattern given again replaces the earlier one. Every beginning of a pattern is looked up too
    // (index -1), so that a match can stop where no pattern goes on.
    keys_.push_back(letters);
    const std::u32string_view key(keys_.back());
    for (std::size_t l = 1; l < key.size(); ++l) patterns_.emplace(key.substr(0, l), -1);
    int& index = patterns_.emplace(key, -1).first->second;
    if (index < 0) {
      index = static_cast<int>(levels_.size());
      levels_.push_back(levels);
    } else {
      levels_[static_cast<std::size_t>(index)] = levels;
    }
  }
  void AddException(const std::u32string& token) {
    std::u32string word;
    std::vector<int> breaks;
    for (const char32_t c : token) {
      if (c == U'-')
        breaks.push_back(static_cast<int>(word.size()));
      else
        word += c < 128 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c;
    }
    exceptions_[word] = breaks;
  }
  void ReadTex(const std::u32string& text) {
    std::u32string clean;
    std::u32string line;
    for (const char32_t c : text + U'\n') {
      if (c != U'\n') {
        line += c;
        continue;
      }
      clean += line.substr(0, line.find(U'%')) + U" ";
      line.clear();
    }
    for (const std::u32string group : {U"\\patterns{", U"\\hyphenation{"}) {
      const std::size_t start = clean.find(group);
      if (start == std::u32string::npos) continue;
      const std::size_t end = clean.find(U'}', start);
      for (const std::u32string& token : Tokens(clean.substr(start + group.size(), end - start - group.size())))
        group[1] == U'p' ? AddPattern(token) : AddException(token);
    }
  }
  void ReadList(const std::u32string& text) {
    std::vector<std::u32string> level;
    std::u32string line;
    for (const char32_t c : text + U'\n') {
      if (c != U'\n') {
        line += c;
        continue;
      }
      const std::vector<std::u32string> tokens = Tokens(line.substr(0, line.find_first_of(U"%#")));
      line.clear();
      if (tokens.empty()) continue;
      const std::u32string& t = tokens[0];
      if (t == U"NEXTLEVEL") {
        level.clear();
      } else if (!std::all_of(t.begin(), t.end(), [](char32_t c) { return (c >= U'A' && c <= U'Z') || c == U'_'; })) {
        level.push_back(t.substr(0, t.find(U'/')));
      }
    }
    for (const std::u32string& t : level) AddPattern(t);
  }

  std::deque<std::u32string> keys_;                        // the patterns' letters, which patterns_ looks at
  std::unordered_map<std::u32string_view, int> patterns_;  // index into levels_, -1 for a beginning only
  std::vector<std::vector<int>> levels_;
  std::map<std::u32string, std::vector<int>> exceptions_;
};

// A word list: one word a line, or a spelling dictionary's stems (its count first, flags after '/').
std::vector<std::u32string> Words(const std::string& path) {
  std::string charset = "UTF-8";
  const bool stems = path.size() > 4 && path.compare(path.size() - 4, 4, ".dic") == 0;
  if (stems) {
    std::istringstream affix(ReadFile(path.substr(0, path.size() - 4) + ".aff"));
    for (std::string line; std::getline(affix, line);)
      if (line.rfind("SET ", 0) == 0) charset = line.substr(4, line.find_first_of(" \r", 4) - 4);
  }
  std::vector<std::u32string> out;
  const std::string bytes = ReadFile(path);
  std::u32string text = Decode(bytes, charset);
  // Some of Debian's word lists are still in Latin-1.
  if (text.empty() && !stems) text = Decode(bytes, "ISO-8859-1");
  bool first = true;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(U'\n', at);
    if (end == std::u32string::npos) end = text.size();
    std::u32string line = text.substr(at, end - at);
    at = end + 1;
    if (stems && std::exchange(first, false)) continue;
    if (stems) line = line.substr(0, line.find_first_of(U"/\t "));
    if (!line.empty() && line.back() == U'\r') line.pop_back();
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

// Under the sanitizers, which look for unsafe memory use rather than for other breaks, every eighth word.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t kStride = 8;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr std::size_t kStride = 8;
#else
constexpr std::size_t kStride = 1;
#endif
#else
constexpr std::size_t kStride = 1;
#endif

struct LanguageCase {
  const char* code;
  int language;
  std::vector<std::string> sources;
  int leftmin;
  int rightmin;
  std::string words;
  std::string texcharset = "ISO-8859-1";  // of TeX sources
  // Words that may differ: the file holds the levels 1 to 7, and patterns that use all of TeX's nine can
  // meet at a gap where the two levels that share a value decide otherwise.
  std::size_t tolerated = 0;
};

// As data/polyling_hyphenation.cmake converts them.
const LanguageCase kLanguages[] = {
    {"en", 1, {kTmac + "hyphen.us", kTmac + "hyphenex.us"}, 2, 3, kDict + "american-english"},
    {"en-gb", 6, {kLists + "hyph_en_GB.dic"}, 2, 3, kDict + "british-english"},
    {"en-ca", 29, {kTmac + "hyphen.us", kTmac + "hyphenex.us"}, 2, 3, kDict + "canadian-english"},
    {"de", 2, {kTmac + "hyphen.den"}, 2, 2, kDict + "ngerman"},
    {"de-ch", 14, {kTmac + "hyphen.den"}, 2, 2, kDict + "swiss"},
    {"fr", 3, {kTmac + "hyphen.fr"}, 2, 2, kDict + "french", "ISO-8859-15"},
    {"fr-ca", 13, {kTmac + "hyphen.fr"}, 2, 2, kDict + "french", "ISO-8859-15"},
    {"es", 4, {kLists + "hyph_es_ES.dic"}, 2, 2, kDict + "spanish"},
    {"it", 5, {kLists + "hyph_it_IT.dic"}, 2, 2, kDict + "italian"},
    {"sv", 7, {kLists + "hyph_sv_SE.dic"}, 2, 2, kDict + "swedish"},
    {"da", 8, {kLists + "hyph_da_DK.dic"}, 2, 2, kDict + "danish"},
    {"nb", 9, {kLists + "hyph_nb_NO.dic"}, 2, 2, kDict + "bokmaal", "ISO-8859-1", 2600},
    {"nn", 15, {kLists + "hyph_nn_NO.dic"}, 2, 2, kDict + "nynorsk", "ISO-8859-1", 1200},
    {"nl", 10, {kLists + "hyph_nl_NL.dic"}, 2, 2, kDict + "dutch"},
    {"pt", 11, {kLists + "hyph_pt_PT.dic"}, 2, 2, kDict + "portuguese"},
    {"pt-br", 12, {kLists + "hyph_pt_BR.dic"}, 2, 2, kDict + "brazilian"},
    {"ca", 17, {kLists + "hyph_ca_ES.dic"}, 2, 2, kDict + "catalan"},
    {"ru", 18, {kLists + "hyph_ru_RU.dic"}, 2, 2, kHunspell + "ru_RU.dic"},
    {"uk", 19, {kTexLive + "hyph-uk.tex"}, 2, 2, kDict + "ukrainian", "UTF-8"},
    {"bg", 20, {kLists + "hyph_bg_BG.dic"}, 2, 2, kDict + "bulgarian"},
    {"sr", 21, {kLists + "hyph_sr_RS.dic"}, 2, 2, kHunspell + "sr_RS.dic"},
    {"cs", 22, {kLists + "hyph_cs_CZ.dic"}, 2, 2, kHunspell + "cs_CZ.dic"},
    {"pl", 23, {kLists + "hyph_pl_PL.dic"}, 2, 2, kDict + "polish", "ISO-8859-1", 5},
    {"ro", 24, {kLists + "hyph_ro_RO.dic"}, 2, 2, kHunspell + "ro_RO.dic"},
    {"el", 25, {kLists + "hyph_el_GR.dic"}, 2, 2, kHunspell + "el_GR.dic"},
    {"tr", 26, {kTexLive + "hyph-tr.tex"}, 2, 2, kHunspell + "tr_TR.dic", "UTF-8"},
    {"is", 27, {kLists + "hyph_is_IS.dic"}, 2, 2, kHunspell + "is_IS.dic"},
    {"hu", 28, {kLists + "hyph_hu_HU.dic"}, 2, 2, kHunspell + "hu_HU.dic", "ISO-8859-1", 1},
    {"hr", 32, {kLists + "hyph_hr_HR.dic"}, 2, 2, kHunspell + "hr_HR.dic"},
    {"et", 33, {kLists + "hyph_et_EE.dic"}, 2, 2, kHunspell + "et_EE.dic"},
    {"lv", 35, {kLists + "hyph_lv_LV.dic"}, 2, 2, kHunspell + "lv_LV.dic"},
    {"lt", 36, {kLists + "hyph_lt_LT.dic"}, 2, 2, kHunspell + "lt_LT.dic"},
    {"sl", 37, {kLists + "hyph_sl_SI.dic"}, 2, 2, kHunspell + "sl_SI.dic"},
};

// The word's breaks that the language's own rules withhold on purpose: no break right after a listed
// beginning or right before a listed ending (French and Portuguese).
void WithoutListedEnds(int language, const std::u32string& w, std::set<int>* breaks) {
  static const std::vector<std::u32string> kFrench = {U"con", U"cons", U"cul", U"culs", U"chi", U"chie"};
  static const std::vector<std::u32string> kPortuguese = {U"cu"};
  const std::vector<std::u32string>* list = nullptr;
  if (language == PL_LANG_FRENCH || language == PL_LANG_FRENCH2) list = &kFrench;
  if (language == PL_LANG_PORTUGUESE || language == PL_LANG_PORTUGUESE2) list = &kPortuguese;
  if (!list) return;
  const int n = static_cast<int>(w.size());
  for (const std::u32string& s : *list) {
    const int k = static_cast<int>(s.size());
    if (k <= n && w.compare(0, k, s) == 0) breaks->erase(k);
    if (k < n && w.compare(n - k, k, s) == 0) breaks->erase(n - k);
  }
}

// Dutch words whose breaks the language's rules add (knieën, autootje).
bool DutchRuleWord(int language, const std::u32string& w) {
  if (language != PL_LANG_DUTCH) return false;
  auto ends = [&](const std::u32string& e) {
    return w.size() >= e.size() && w.compare(w.size() - e.size(), e.size(), e) == 0;
  };
  return ends(U"ën") || ends(U"tje") || ends(U"tjes");
}

void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.code;
}

class LanguagePatterns : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguagePatterns, BreakEveryPlainWordOfTheListAsTexDoes) {
  const LanguageCase& c = GetParam();
  for (const std::string& s : c.sources)
    if (!std::ifstream(s).good()) GTEST_SKIP() << s << " is not installed";
  if (!std::ifstream(c.words).good()) GTEST_SKIP() << c.words << " is not installed";

  polydict::HyphenationOptions options;
  options.language = c.language;
  options.leftmin = c.leftmin;
  options.rightmin = c.rightmin;
  if (c.texcharset == "ISO-8859-15") options.encoding = "latin9";
  if (c.texcharset == "UTF-8") options.encoding = "utf8";
  std::vector<polydict::TexPattern> patterns;
  std::vector<polydict::TexException> exceptions;
  polydict::HyphenationReport report;
  std::string error;
  ASSERT_TRUE(polydict::ReadTexSources(c.sources, options, &patterns, &exceptions, &report, &error)) << error;
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(polydict::BuildHyphenation(patterns, exceptions, options, &bytes, &report, &error)) << error;
  pltest::TempFile file(bytes);
  std::uint32_t err = 0;
  sahyhandle* h = sahyalloc(file.path(), 0, &err);
  ASSERT_NE(h, nullptr) << err;
  const Tex tex(c.sources, c.texcharset);

  const pl::u8* ctype = pl::t_ctype(c.language);
  const pl::u8* lower = pl::t_lower(c.language);
  const pl::u8* alphabet = pl::lang_cty(c.language);
  std::size_t words = 0;
  std::size_t differences = 0;
  const std::vector<std::u32string> list = Words(c.words);
  for (std::size_t k = 0; k < list.size(); k += kStride) {
    const std::u32string& word = list[k];
    if (word.empty() || word.size() >= 64 ||
        std::any_of(word.begin(), word.end(), [](char32_t u) { return u == 0 || u > 0xFFFF; }))
      continue;
    std::vector<std::uint16_t> utf16(word.begin(), word.end());
    utf16.push_back(0);
    char internal[3 * 64 + 1] = {};
    if (fm_unicode(internal, utf16.data(), c.language, nullptr) != 0 || std::strlen(internal) != word.size()) continue;
    const std::size_t n = word.size();
    // Plain words: letters of the language's alphabet only.
    if (!std::all_of(internal, internal + n, [&](char b) {
          const auto u = static_cast<pl::u8>(b);
          return (ctype[u] & pl::kClassLetter) && (alphabet[u] & pl::kAttrAlphabet);
        }))
      continue;
    char folded[64] = {};
    for (std::size_t i = 0; i < n; ++i) folded[i] = static_cast<char>(lower[static_cast<pl::u8>(internal[i])]);
    std::vector<std::uint16_t> back(n + 1, 0);
    to_unicode(back.data(), folded, c.language);
    std::u32string lowerword(back.begin(), back.begin() + static_cast<std::ptrdiff_t>(n));
    // TeX reads the letters as written: Romanian's s and t with a comma below, which the set holds with a
    // cedilla.
    for (std::size_t i = 0; i < n; ++i)
      if (word[i] >= 0x0218 && word[i] <= 0x021B) lowerword[i] = word[i] | 1;
    if (DutchRuleWord(c.language, lowerword)) continue;

    std::vector<std::uint8_t> v(n, 0xEE);
    sahycalc(internal, v.data(), h);
    std::set<int> got;
    for (std::size_t i = 0; i + 1 < n; ++i)
      if (v[i] & 0x0F) got.insert(static_cast<int>(i) + 1);
    std::set<int> want = tex.Breaks(lowerword, c.leftmin, c.rightmin);
    WithoutListedEnds(c.language, lowerword, &want);
    ++words;
    if (got != want && ++differences <= 10 && c.tolerated == 0)
      ADD_FAILURE() << c.code << ": " << Shown(lowerword, got) << ", TeX " << Shown(lowerword, want);
  }
  sahyfree(h);
  EXPECT_GT(words * kStride, 1000u);
  EXPECT_LE(differences, c.tolerated) << c.code << ": of " << words << " words";
  std::printf("%s: %zu words, %zu differ from TeX\n", c.code, words, differences);
}

INSTANTIATE_TEST_SUITE_P(All, LanguagePatterns, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                           std::string name = info.param.code;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace

// The language rules at a break, on real words, with the files that the build makes: the letters that
// traditional German spelling writes again (Schiffahrt), Dutch plurals in -ën and genitives, Italian
// elision, Polish hyphens, Hungarian long double consonants and the Catalan middle dot.
std::string Hyphenated(sahyhandle* h, int language, const std::u16string& word) {
  std::vector<std::uint16_t> units(word.begin(), word.end());
  units.push_back(0);
  char text[3 * 64 + 1] = {};
  if (fm_unicode(text, units.data(), language, nullptr) != 0) return "(not held)";
  std::uint8_t vector[64] = {};
  const std::size_t n = std::strlen(text);
  sahycalc(text, vector, h);
  std::string out;
  std::string rest = text;
  std::size_t consumed = 0;
  char left[80], right[80];
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if ((vector[i] & 0x0F) == 0) continue;
    sahycut(rest.c_str(), vector + consumed, vector + i, left, right);
    out += std::string(left) + "-";
    rest = right;
    consumed = i + 1;
  }
  out += rest;
  std::vector<std::uint16_t> back(out.size() + 1, 0);
  to_unicode(back.data(), out.c_str(), language);
  return Utf8(std::u32string(
      back.begin(), back.begin() + static_cast<std::ptrdiff_t>(std::char_traits<std::uint16_t>::length(back.data()))));
}

TEST(LanguageRules, AtTheBreakOnRealWords) {
  const char* build = std::getenv("LINGU_BUILD_DIR");
  const std::string share = std::string(build ? build : "../../../build") + "/share/polyling/";
  struct Case {
    const char* code;
    int language;
    std::u16string word;
    const char* hyphenated;
  };
  const Case cases[] = {
      {"de", PL_LANG_GERMAN, u"Schiffahrt", "Schiff-fahrt"},  // the word list from the two spellings,
      {"de", PL_LANG_GERMAN, u"Brennessel", "Brenn-nes-sel"},
      {"de", PL_LANG_GERMAN, u"Ballettänzer", "Bal-lett-tän-zer"},
      {"de", PL_LANG_GERMAN, u"Schifffahrt", "Schiff-fahrt"},
      {"de-ch", PL_LANG_GERMAN2, u"Schiffahrt", "Schiff-fahrt"},
      {"nl", PL_LANG_DUTCH, u"knieën", "knie-en"},  // the diaeresis goes at the break,
      {"nl", PL_LANG_DUTCH, u"koloniën", "ko-lo-nie-en"},
      {"nl", PL_LANG_DUTCH, u"zeeën", "zee-en"},
      {"nl", PL_LANG_DUTCH, u"auto's", "au-to's"},  // the genitive s stays,
      {"nl", PL_LANG_DUTCH, u"baby's", "ba-by's"},
      {"nl", PL_LANG_DUTCH, u"autootje", "au-to-tje"},               // a diminutive drops its doubled vowel,
      {"it", PL_LANG_ITALIAN, u"dell'ambiente", "dell'am-bien-te"},  // no break at the elision,
      {"it", PL_LANG_ITALIAN, u"quest'anno", "que-st'an-no"},
      {"it", PL_LANG_ITALIAN, u"l'amicizia", "l'ami-ci-zia"},
      {"pl", PL_LANG_POLISH, u"biało-czerwony", "bia-ło--czer-wo-ny"},  // a break before the hyphen,
      {"pl", PL_LANG_POLISH, u"PKP-owski", "PKP-owski"},                // ... but not after capitals,
      {"pl", PL_LANG_POLISH, u"SMS-owa", "SMS-owa"},
      {"pl", PL_LANG_POLISH, u"Bielsko-Biała", "Biel-sko--Bia-ła"},
      {"hu", PL_LANG_HUNGARIAN, u"hosszú", "hosz-szú"},  // a long double consonant,
      {"hu", PL_LANG_HUNGARIAN, u"asszony", "asz-szony"},
      {"hu", PL_LANG_HUNGARIAN, u"könnyű", "köny-nyű"},
      {"ca", PL_LANG_CATALAN, u"col·legi", "col-legi"},  // the middle dot,
      {"ca", PL_LANG_CATALAN, u"intel·ligent", "intel-ligent"},
      {"fr", PL_LANG_FRENCH, u"chimérique", "chimé-rique"},  // no break after a listed beginning,
      {"fr", PL_LANG_FRENCH, u"concept", "concept"},
      {"pt", PL_LANG_PORTUGUESE, u"cuidado", "cui-da-do"},
  };
  std::size_t built = 0;
  for (const Case& c : cases) {
    const std::string path = share + c.code + "/" + c.code + ".hy";
    if (!std::ifstream(path).good()) continue;
    ++built;
    std::uint32_t err = 0;
    sahyhandle* h = sahyalloc(path.c_str(), 0, &err);
    if (!h) {
      ADD_FAILURE() << path << " cannot be opened (" << err << ")";
      continue;
    }
    EXPECT_EQ(Hyphenated(h, c.language, c.word), c.hyphenated) << c.code;
    sahyfree(h);
  }
  if (built == 0) GTEST_SKIP() << "no hyphenation patterns are built in " << share;
}
