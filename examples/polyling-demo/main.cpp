// polyling-demo: checks words and proposes corrections with the dictionaries that the build makes.
//
//   polyling-demo check --lang en colour color      colour  bad / color  ok
//   polyling-demo suggest --lang de < words.txt     one line per word: word, ok or bad, proposals
//
// Words come from the arguments, else one per line from standard input; text is UTF-8 in and out.
#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "polyling.h"

namespace {

struct Language {
  const char* name;
  int32_t number;
};
// Codes as in ISO 639-1; a spelling variant adds its country.
constexpr Language kLanguages[] = {
    {"en", PL_LANG_ENGLISH},        {"en-gb", PL_LANG_ENGLISH2}, {"en-ca", PL_LANG_ENGLISH3},
    {"de", PL_LANG_GERMAN},         {"de-ch", PL_LANG_GERMAN2},  {"fr", PL_LANG_FRENCH},
    {"fr-ca", PL_LANG_FRENCH2},     {"es", PL_LANG_SPANISH},     {"it", PL_LANG_ITALIAN},
    {"sv", PL_LANG_SWEDISH},        {"da", PL_LANG_DANISH},      {"nb", PL_LANG_NORWEGIAN},
    {"nn", PL_LANG_NORWEGIAN2},     {"nl", PL_LANG_DUTCH},       {"pt", PL_LANG_PORTUGUESE},
    {"pt-br", PL_LANG_PORTUGUESE2}, {"fi", PL_LANG_FINNISH},     {"ca", PL_LANG_CATALAN},
    {"ru", PL_LANG_RUSSIAN},        {"uk", PL_LANG_UKRAINIAN},   {"bg", PL_LANG_BULGARIAN},
    {"sr", PL_LANG_SERBIAN},        {"cs", PL_LANG_CZECH},       {"pl", PL_LANG_POLISH},
    {"ro", PL_LANG_ROMANIAN},       {"el", PL_LANG_GREEK},       {"tr", PL_LANG_TURKISH},
    {"is", PL_LANG_ICELANDIC},      {"hu", PL_LANG_HUNGARIAN},   {"ar", PL_LANG_ARABIC},
    {"hr", PL_LANG_CROATIAN},       {"et", PL_LANG_ESTONIAN},    {"he", PL_LANG_HEBREW},
    {"lv", PL_LANG_LATVIAN},        {"lt", PL_LANG_LITHUANIAN},  {"sl", PL_LANG_SLOVENIAN},
    {"th", PL_LANG_THAI},           {"vi", PL_LANG_VIETNAMESE}};

// The codes, for messages: "en, en-gb, ...".
std::string LanguageCodes() {
  std::string codes;
  for (const Language& l : kLanguages) codes += (codes.empty() ? "" : ", ") + std::string(l.name);
  return codes;
}

// ---- UTF-8 <-> the library's UTF-16.
// Writes `s` as UTF-16 with a closing 0 into `out`, whose capacity is kept from call to call.
void ToUtf16(std::string_view s, std::vector<uint16_t>* out) {
  out->clear();
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned cp = 0xFFFD;
    size_t n = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
      cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F), n = 2;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < s.size()) {
      cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F), n = 3;
    } else if ((c & 0xF8) == 0xF0 && i + 3 < s.size()) {
      n = 4;  // beyond the 16-bit range: stands as a replacement character
    }
    out->push_back(static_cast<uint16_t>(cp));
    i += n;
  }
  out->push_back(0);
}

void AppendUtf8(unsigned cp, std::string* out) {
  if (cp < 0x80) {
    *out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out += static_cast<char>(0xC0 | (cp >> 6));
    *out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out += static_cast<char>(0xE0 | (cp >> 12));
    *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The typographic apostrophes that running text writes for the apostrophe (’ and the modifier letter ʼ, as
// in Ukrainian м’ясо): the language's rules and word lists read the apostrophe ' alone.
bool Apostrophe(uint16_t c) {
  return c == 0x2019 || c == 0x02BC;
}

// Romanian's s and t with a comma below for the ş and ţ (with a cedilla) that its set holds.
uint16_t CommaBelow(uint16_t c) {
  if (c == 0x015E || c == 0x015F) return static_cast<uint16_t>(c - 0x015E + 0x0218);
  if (c == 0x0162 || c == 0x0163) return static_cast<uint16_t>(c - 0x0162 + 0x021A);
  return c;
}

std::string ToUtf8(const uint16_t* s) {
  std::string out;
  for (; *s; ++s) AppendUtf8(*s, &out);
  return out;
}

// Pages of the page cache (1 KB each).
constexpr uint32_t kCachePages = 2800;

// The dictionaries of one language, opened in the order the library wants and freed in reverse.
class Dictionaries {
 public:
  ~Dictionaries() {
    thesfree(thesaurus_);
    sahyfree(patterns_);
    if (corrected_) corfree(&correction_);
    spathfree(correctionPath_);
    spathfree(path_);
    for (auto part = tries_.rbegin(); part != tries_.rend(); ++part) hspfree(*part);
    fcafree(automaton_);
    for (auto part = commons_.rbegin(); part != commons_.rend(); ++part) clxfree(*part);
    for (auto part = lexicons_.rbegin(); part != lexicons_.rend(); ++part) lexfree(*part);
    phonfree(alphabet_);
    memfree(cache_);
  }

  // Opens <dir>/<lang>/<lang>.ph and .lex (with the further parts <lang>-2.lex ... of a large lexicon);
  // on failure names the file on standard error.
  bool Open(const std::string& dir, const Language& language) {
    language_ = language.number;
    const std::string base = dir + "/" + language.name + "/" + language.name;
    base_ = base;
    uint32_t err = 0;
    // At most kCachePages pages, taken as they are needed: a lexicon with its search aids, and room for the
    // recent answers of a long list of different words.
    cache_ = memalloc(64, kCachePages);
    if (!cache_) return Fail("memory", PL_ERR_MEMORY);
    alphabet_ = phonalloc((base + ".ph").c_str(), 0, &err);
    if (!alphabet_) return Fail(base + ".ph", err);
    for (int part = 1; part == 1 || Exists(LexiconPart(base, part)); ++part) {
      lexhandle* lexicon = lexopen(LexiconPart(base, part).c_str(), 0, cache_, alphabet_, &err);
      if (!lexicon) return Fail(LexiconPart(base, part), err);
      lexicons_.push_back(lexicon);
    }
    lexicon_ = lexicons_.front();
    path_ = spathalloc(static_cast<uint32_t>(lexicons_.size()) + 3);
    if (!path_) return Fail("memory", PL_ERR_MEMORY);
    // Compounds come from the main lexicon, whose categories mark German nouns and the words that may be
    // parts.
    const uint32_t usage = PL_USE_WORDS | PL_USE_ACCENT_TOLERANT | PL_USE_COMPOUNDS | PL_USE_TYPING | PL_USE_PHONETIC;
    for (lexhandle* lexicon : lexicons_)
      if (!spathadd(reinterpret_cast<dicthandle*>(lexicon), 0, usage, path_)) return Fail("memory", PL_ERR_MEMORY);
    if (!OpenCorrection(base)) return false;
    iswinit(path_, PL_ISW_ACCENTS | PL_ISW_COMPOUNDS | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, language_, &check_);
    FindAsIs();
    return true;
  }

  // The correction dictionaries, where the build made them: the trie lexicon <lang>.fep (with the
  // correction automaton <lang>.fca) and the frequent words <lang>-common.clx, each with the further parts
  // <lang>-2.fep, <lang>-common-2.clx ... of a larger list. The first trie also checks words;
  // compounds are the main lexicon's, which holds every word of the trie. With an automaton, correction asks the
  // frequent words for typing errors and the trie for sound; without, the main lexicon for sound. A main lexicon and a
  // trie never both answer by sound: their scores are on different scales.
  bool OpenCorrection(const std::string& base) {
    uint32_t err = 0;
    if (Exists(base + ".fca")) {
      automaton_ = fcaalloc((base + ".fca").c_str(), 0, &err);
      if (!automaton_) return Fail(base + ".fca", err);
    }
    for (int part = 1; Exists(Part(base, "", part, ".fep")); ++part) {
      const std::string name = Part(base, "", part, ".fep");
      hsphandle* trie = hspopen(name.c_str(), 0, 0, automaton_, &err);
      if (!trie) return Fail(name, err);
      tries_.push_back(trie);
      if (part == 1 && !spathadd(reinterpret_cast<dicthandle*>(trie), 0, PL_USE_WORDS, path_))
        return Fail("memory", PL_ERR_MEMORY);
    }
    for (int part = 1; Exists(Part(base, "-common", part, ".clx")); ++part) {
      const std::string name = Part(base, "-common", part, ".clx");
      clxhandle* common = clxalloc(name.c_str(), 0, &err);
      if (!common) return Fail(name, err);
      commons_.push_back(common);
    }
    // The frequent words first: among typing errors of one kind, the earlier list's words come first.
    correctionPath_ = spathalloc(static_cast<uint32_t>(commons_.size() + tries_.size()) + 1);
    if (!correctionPath_) return Fail("memory", PL_ERR_MEMORY);
    for (clxhandle* common : commons_)
      spathadd(reinterpret_cast<dicthandle*>(common), 0, PL_USE_TYPING, correctionPath_);
    if (!tries_.empty() && automaton_) {
      for (hsphandle* trie : tries_) spathadd(reinterpret_cast<dicthandle*>(trie), 0, PL_USE_PHONETIC, correctionPath_);
    } else {
      spathadd(reinterpret_cast<dicthandle*>(lexicon_), 0, PL_USE_PHONETIC, correctionPath_);
    }
    return true;
  }

  static bool Exists(const std::string& path) { return access(path.c_str(), R_OK) == 0; }
  // <base><infix><suffix> for the first part of a list, <base><infix>-<part><suffix> for the others.
  static std::string Part(const std::string& base, const char* infix, int part, const char* suffix) {
    return base + infix + (part == 1 ? "" : "-" + std::to_string(part)) + suffix;
  }
  static std::string LexiconPart(const std::string& base, int part) {
    return part == 1 ? base + ".lex" : base + "-" + std::to_string(part) + ".lex";
  }

  // The word in the language's set; false when it cannot be held there.
  bool Internal(std::string_view word, std::vector<char>* text) {
    // Most words are plain ASCII, which the language's set holds as it stands; no NUL inside, as the set
    // does not hold it as itself.
    if (word.size() < 64) {
      if (text->size() < 64) text->resize(64);
      char* out = text->data();
      size_t i = 0;
      while (i < word.size() && asIs_[static_cast<unsigned char>(word[i])]) out[i] = word[i], ++i;
      if (i == word.size()) {
        out[i] = 0;
        return true;
      }
    } else if (HeldAsIs(word)) {
      return false;
    }
    ToUtf16(word, &utf16_);
    if (text->size() < 3 * utf16_.size() + 1) text->resize(3 * utf16_.size() + 1);
    bool apostrophes = false;
    for (uint16_t& c : utf16_)
      if (Apostrophe(c)) c = '\'', apostrophes = true;
    fm_unicode(text->data(), utf16_.data(), language_, nullptr);
    if (apostrophes) ToUtf16(word, &utf16_);  // the word as given, for what reads it back
    return std::strlen(text->data()) < 64;
  }

  // Whether the internal form in text_ (n characters, one for each UTF-16 unit in utf16_) reads back as
  // the word it came from.
  bool ReadsBack(size_t n) {
    if (utf16_.size() != n + 1) return false;
    back_.resize(n + 1);
    to_unicode(back_.data(), text_.data(), language_);
    return std::equal(back_.begin(), back_.end(), utf16_.begin(), [](uint16_t back, uint16_t given) {
      return back == given || (back == '\'' && Apostrophe(given));
    });
  }

  // Whether the language's set holds each character of the word as its own byte.
  bool HeldAsIs(std::string_view word) const {
    for (const char c : word)
      if (!asIs_[static_cast<unsigned char>(c)]) return false;
    return true;
  }

  // Notes the ASCII characters that the language's set holds as their own bytes.
  void FindAsIs() {
    for (uint16_t c = 1; c < 0x80; ++c) {
      const uint16_t utf16[2] = {c, 0};
      char text[8] = {};
      fm_unicode(text, utf16, language_, nullptr);
      asIs_[c] = static_cast<unsigned char>(text[0]) == c && text[1] == 0;
    }
  }

  bool Check(std::string_view word) {
    uint32_t info = 0;
    return Internal(word, &text_) && isword(text_.data(), &check_, &info) == 1;
  }

  // Opens only what hyphenation reads, the patterns <lang>.hy; on failure names the file on standard error.
  bool OpenPatterns(const std::string& dir, const Language& language) {
    language_ = language.number;
    base_ = dir + "/" + language.name + "/" + language.name;
    uint32_t err = 0;
    patterns_ = sahyalloc((base_ + ".hy").c_str(), 0, &err);
    if (!patterns_) return Fail(base_ + ".hy", err);
    FindAsIs();
    return true;
  }

  // Appends the word with a hyphen at each break point, spelling changes made ("Zuk-ker"), to `out`.
  void Hyphenate(std::string_view word, std::string* out) {
    if (!patterns_) {
      *out += word;
      return;
    }
    const bool ascii = word.size() < 64 && HeldAsIs(word);
    if (ascii) {
      text_.assign(word.begin(), word.end());
      text_.push_back('\0');
    } else if (!Internal(word, &text_)) {
      *out += word;
      return;
    }
    const size_t n = ascii ? word.size() : std::strlen(text_.data());
    uint8_t vector[64] = {};
    if (sahycalc(text_.data(), vector, patterns_) == 0) {
      *out += word;
      return;
    }
    bool changes = false;
    for (size_t i = 0; i + 1 < n; ++i) changes |= (vector[i] & 0x0F) != 0 && (vector[i] >> 4) != 0;
    // Without spelling changes the breaks go straight into the word as given, when the word is what
    // its internal form reads back as.
    if (!changes && (ascii || ReadsBack(n))) {
      size_t from = 0;
      for (size_t i = 0; i < n; ++i) {
        if (!ascii) AppendUtf8(utf16_[i], out);
        if (i + 1 == n || (vector[i] & 0x0F) == 0) continue;
        if (ascii) out->append(word.substr(from, i + 1 - from));
        *out += '-';
        from = i + 1;
      }
      if (ascii) out->append(word.substr(from));
      return;
    }
    // Break the rest of the word at each point in turn: a spelling change alters the halves.
    std::string broken;
    std::string rest = text_.data();
    size_t consumed = 0;
    std::vector<char> left(n + 4), right(n + 4);
    for (size_t i = 0; i + 1 < n; ++i) {
      if ((vector[i] & 0x0F) == 0) continue;
      sahycut(rest.c_str(), vector + consumed, vector + i, left.data(), right.data());
      broken += left.data();
      broken += '-';
      rest = right.data();
      consumed = i + 1;
    }
    broken += rest;
    *out += Utf8(broken.c_str());
  }

  // The meanings of the word in the thesaurus <lang>.ths, each as "name: synonym, synonym ..." with its
  // gloss in brackets; empty when the word has none or the thesaurus cannot be opened.
  std::vector<std::string> Synonyms(std::string_view word) {
    std::vector<std::string> out;
    if (!thesaurus_ && !thesaurusFailed_) {
      uint32_t err = 0;
      thesaurus_ = thesopen((base_ + ".ths").c_str(), 0, cache_, alphabet_, &err);
      if (!thesaurus_) thesaurusFailed_ = !Fail(base_ + ".ths", err);
    }
    std::vector<char> text;
    if (!thesaurus_ || !Internal(word, &text)) return out;
    const int32_t count = thesquery(text.data(), thesaurus_);
    for (int32_t i = 1; i <= count; ++i) {
      const char* name = nullptr;
      const char* description = nullptr;
      const char* extra = nullptr;
      thesmean(i, &name, &description, &extra, thesaurus_);
      std::string line = Utf8(name ? name : "");
      if (description && *description) line += " (" + Utf8(description) + ")";
      line += ":";
      char** synonyms = theslist(i, 0, thesaurus_);
      for (size_t k = 0; synonyms && synonyms[k]; ++k) line += std::string(k ? ", " : " ") + Utf8(synonyms[k]);
      if (extra && *extra) line += " [" + Utf8(extra) + "]";
      out.push_back(line);
    }
    return out;
  }

  // The internal text in UTF-8. Romanian reads back with ș and ț, the comma below that its set holds as the
  // cedilla of ş and ţ.
  std::string Utf8(const char* internal) const {
    std::vector<uint16_t> utf16(std::strlen(internal) + 1);
    to_unicode(utf16.data(), internal, language_);
    if (language_ == PL_LANG_ROMANIAN)
      for (uint16_t& c : utf16) c = CommaBelow(c);
    return ToUtf8(utf16.data());
  }

  // Appends a tab and each proposal for the word to `out`.
  void Suggest(std::string_view word, std::string* out) {
    if (!corrected_) {
      corinit(correctionPath_, PL_CORR_TYPING | PL_CORR_PHONETIC | PL_CORR_NUMBERS, language_, &correction_);
      corrected_ = true;
    }
    if (!Internal(word, &text_)) return;
    char** proposals = correct(text_.data(), &correction_, 0);
    for (; proposals && *proposals; ++proposals) {
      utf16_.resize(std::strlen(*proposals) + 1);
      to_unicode(utf16_.data(), *proposals, language_);
      *out += '\t';
      for (const uint16_t* c = utf16_.data(); *c; ++c)
        AppendUtf8(language_ == PL_LANG_ROMANIAN ? CommaBelow(*c) : *c, out);
    }
  }

 private:
  bool Fail(const std::string& what, uint32_t err) {
    static const char* const kReasons[] = {
        "no error",   "out of memory",       "cannot be opened",      "cannot be read",
        "is damaged", "has a wrong version", "is of another language"};
    std::fprintf(stderr, "polyling-demo: %s %s\n", what.c_str(), err < 7 ? kReasons[err] : "cannot be used");
    return false;
  }

  int32_t language_ = 0;
  bool asIs_[0x100] = {};  // the ASCII characters that the language's set holds as their own bytes
  std::string base_;
  std::vector<uint16_t> utf16_;  // kept from word to word, as are text_ and back_: a check allocates nothing
  std::vector<char> text_;
  std::vector<uint16_t> back_;
  sahyhandle* patterns_ = nullptr;
  theshandle* thesaurus_ = nullptr;
  bool thesaurusFailed_ = false;
  pagecache* cache_ = nullptr;
  phonhandle* alphabet_ = nullptr;
  std::vector<lexhandle*> lexicons_;
  lexhandle* lexicon_ = nullptr;  // the first part: the one that answers by sound
  spath* path_ = nullptr;
  fcahandle* automaton_ = nullptr;
  std::vector<hsphandle*> tries_;
  std::vector<clxhandle*> commons_;
  spath* correctionPath_ = nullptr;
  iswctx check_{};
  corrctx correction_{};
  bool corrected_ = false;
};

// Appends the answer line for a word, without its line end, to `line`.
using Command = void (*)(Dictionaries& d, std::string_view word, std::string* line);

void CheckLine(Dictionaries& d, std::string_view word, std::string* line) {
  line->append(word);
  line->append(d.Check(word) ? std::string_view("\tok") : std::string_view("\tbad"));
}

void SuggestLine(Dictionaries& d, std::string_view word, std::string* line) {
  const bool ok = d.Check(word);
  *line += word;
  *line += ok ? "\tok" : "\tbad";
  if (ok) return;
  d.Suggest(word, line);
}

void HyphenateLine(Dictionaries& d, std::string_view word, std::string* line) {
  *line += word;
  *line += '\t';
  d.Hyphenate(word, line);
}

void SynonymsLine(Dictionaries& d, std::string_view word, std::string* line) {
  *line += word;
  for (const std::string& meaning : d.Synonyms(word)) *line += "\t" + meaning;
}

struct CommandRow {
  const char* name;
  const char* help;
  Command run;
};
const CommandRow kCommands[] = {
    {"check", "say whether each word is correct", CheckLine},
    {"suggest", "check each word and propose corrections for the wrong ones", SuggestLine},
    {"hyphenate", "show the break points of each word", HyphenateLine},
    {"synonyms", "show the meanings of each word and their synonyms", SynonymsLine},
};

// Answer lines, written to standard output in large blocks.
class Output {
 public:
  // The buffer the next answer line is appended to, without its line end.
  std::string* line() { return &buffer_; }
  void EndLine() {
    buffer_ += '\n';
    if (buffer_.size() >= kBlock) Write();
  }
  // A whole answer line in two pieces, the second with the line end, copied straight into a block of its
  // own; a run writes its lines either this way or through line(), never both.
  void PutLine(std::string_view first, std::string_view second) {
    const size_t n = first.size() + second.size();
    if (block_.size() - used_ < n) {
      Write();
      if (block_.size() < n) block_.resize(n);
    }
    char* at = block_.data() + used_;
    std::memcpy(at, first.data(), first.size());
    std::memcpy(at + first.size(), second.data(), second.size());
    used_ += n;
  }
  // Writes out what the buffer holds.
  void Flush() {
    Write();
    if (std::fflush(stdout) != 0) ok_ = false;
  }
  // Writes what is left; false when any write failed.
  bool Finish() {
    Flush();
    return ok_;
  }

 private:
  static constexpr size_t kBlock = 1 << 16;
  void Write() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size()) ok_ = false;
    buffer_.clear();
    if (used_ > 0 && std::fwrite(block_.data(), 1, used_, stdout) != used_) ok_ = false;
    used_ = 0;
  }

  std::string buffer_;
  std::vector<char> block_ = std::vector<char>(kBlock);
  size_t used_ = 0;
  bool ok_ = true;
};

// Standard input in large blocks, handed out line by line without the line end: a line costs no system
// call and no allocation of its own. Before it waits for more input it flushes the answers so far, so that
// a person typing words sees each answer at once.
class LineReader {
 public:
  explicit LineReader(Output* out) : out_(out) {}

  // The next line, without its carriage return; false at the end of the input.
  bool Next(std::string_view* line) {
    for (;;) {
      const char* start = buffer_.data() + begin_;
      const size_t available = end_ - begin_;
      if (const void* found = std::memchr(start, '\n', available)) {
        const size_t n = static_cast<size_t>(static_cast<const char*>(found) - start);
        begin_ += n + 1;
        *line = WithoutReturn({start, n});
        return true;
      }
      if (atEnd_) {
        if (available == 0) return false;
        begin_ = end_;
        *line = WithoutReturn({start, available});
        return true;
      }
      // Keep the unfinished line at the front, grow for a line longer than the buffer, and read on.
      std::memmove(buffer_.data(), start, available);
      begin_ = 0;
      end_ = available;
      if (end_ == buffer_.size()) buffer_.resize(2 * buffer_.size());
      out_->Flush();
      // read, unlike fread, returns what a pipe or terminal has so far.
      ssize_t got = 0;
      do {
        got = read(STDIN_FILENO, buffer_.data() + end_, buffer_.size() - end_);
      } while (got < 0 && errno == EINTR);
      if (got > 0) end_ += static_cast<size_t>(got);
      atEnd_ = got <= 0;
    }
  }

 private:
  static std::string_view WithoutReturn(std::string_view s) {
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    return s;
  }

  Output* out_;
  std::vector<char> buffer_ = std::vector<char>(1 << 16);
  size_t begin_ = 0;
  size_t end_ = 0;
  bool atEnd_ = false;
};

// The built dictionaries: share/polyling beside the folder of the program (build/bin -> build/share), else the
// installed data folder below the prefix.
std::string DefaultDir() {
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "share/polyling";
  std::string path(exe, static_cast<size_t>(n));
  path = path.substr(0, path.rfind('/'));
  const std::string top = path.substr(0, path.rfind('/'));
  struct stat info;
  if (stat((top + "/share/polyling").c_str(), &info) == 0) return top + "/share/polyling";
  return top + "/" LINGU_INSTALL_DATADIR "/polyling";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks words and proposes corrections with the polyling dictionaries."};
  app.require_subcommand(1);
  std::string lang = "en";
  std::string dir = DefaultDir();
  std::vector<std::string> words;
  const CommandRow* chosen = nullptr;
  for (const CommandRow& row : kCommands) {
    CLI::App* sub = app.add_subcommand(row.name, row.help);
    sub->add_option("--lang", lang, "language: " + LanguageCodes())->capture_default_str();
    sub->add_option("--dir", dir, "folder of the dictionaries")->capture_default_str();
    sub->add_option("words", words, "words to look at (default: one per line from standard input)");
    sub->callback([&chosen, &row] { chosen = &row; });
  }
  CLI11_PARSE(app, argc, argv);
  const Language* language = nullptr;
  for (const Language& l : kLanguages)
    if (lang == l.name) language = &l;
  if (!language) {
    std::fprintf(stderr, "polyling-demo: unknown language %s (%s)\n", lang.c_str(), LanguageCodes().c_str());
    return 2;
  }
  Dictionaries dictionaries;
  // Hyphenation reads the patterns alone.
  const bool opened =
      chosen->run == HyphenateLine ? dictionaries.OpenPatterns(dir, *language) : dictionaries.Open(dir, *language);
  if (!opened) return 1;
  Output out;
  if (!words.empty()) {
    for (const std::string& w : words) {
      chosen->run(dictionaries, w, out.line());
      out.EndLine();
    }
    return out.Finish() ? 0 : 1;
  }
  LineReader in(&out);
  if (chosen->run == CheckLine) {
    // The check, the commonest use with the most words, writes each line in one go.
    for (std::string_view line; in.Next(&line);)
      out.PutLine(line, dictionaries.Check(line) ? std::string_view("\tok\n") : std::string_view("\tbad\n"));
    return out.Finish() ? 0 : 1;
  }
  for (std::string_view line; in.Next(&line);) {
    chosen->run(dictionaries, line, out.line());
    out.EndLine();
  }
  return out.Finish() ? 0 : 1;
}
