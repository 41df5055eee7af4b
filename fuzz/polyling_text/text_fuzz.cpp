// Arbitrary text given to the text entries over the built English, German and French dictionaries: isword,
// correct, sahycalc and (English) thesquery with the meanings it finds on the words of the input, fm_unicode and
// to_unicode on the input as UTF-16. The first byte chooses the language; every answer must come without a fault, a
// leak or a long call.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "polyling.h"
#include "polyling_check.h"
#include "scratch_file.h"

namespace {

// One language's dictionaries, opened once, with the contexts that query them.
struct Language {
  int32_t number = PL_LANG_NONE;
  phonhandle* alphabet = nullptr;
  lexhandle* lexicon = nullptr;
  clxhandle* common = nullptr;
  fcahandle* automaton = nullptr;
  hsphandle* trie = nullptr;
  sahyhandle* patterns = nullptr;
  theshandle* thesaurus = nullptr;  // English only
  spath* path = nullptr;
  iswctx check{};
  corrctx correction{};
};

Language Open(const std::string& code, int32_t number, pagecache* cache) {
  Language l;
  l.number = number;
  const std::string base = fuzz::Shared(("polyling/" + code + "/" + code).c_str());
  uint32_t err = 0;
  l.alphabet = phonalloc((base + ".ph").c_str(), 0, &err);
  if (l.alphabet) l.lexicon = lexopen((base + ".lex").c_str(), 0, cache, l.alphabet, &err);
  l.common = clxalloc((fuzz::Shared(("polyling/" + code + "/" + code + "-common.clx").c_str())).c_str(), 0, &err);
  l.automaton = fcaalloc((base + ".fca").c_str(), 0, &err);
  l.trie = hspopen((base + ".fep").c_str(), 0, 0, l.automaton, &err);
  l.patterns = sahyalloc((base + ".hy").c_str(), 0, &err);
  if (l.alphabet) l.thesaurus = thesopen((base + ".ths").c_str(), 0, cache, l.alphabet, &err);
  l.path = spathalloc(4);
  const uint32_t all = PL_USE_WORDS | PL_USE_ACCENT_TOLERANT | PL_USE_COMPOUNDS | PL_USE_TYPING | PL_USE_PHONETIC;
  if (l.common) spathadd(reinterpret_cast<dicthandle*>(l.common), 0, PL_USE_WORDS | PL_USE_TYPING, l.path);
  if (l.lexicon) spathadd(reinterpret_cast<dicthandle*>(l.lexicon), 0, all, l.path);
  if (l.trie) spathadd(reinterpret_cast<dicthandle*>(l.trie), 0, PL_USE_TYPING | PL_USE_PHONETIC, l.path);
  iswinit(l.path,
          PL_ISW_ACCENTS | PL_ISW_OTHER_CASE | PL_ISW_COMPOUNDS | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN |
              PL_ISW_CASE_SECOND_CHANCE,
          number, &l.check);
  corinit(l.path, PL_CORR_TYPING | PL_CORR_PHONETIC | PL_CORR_NUMBERS, number, &l.correction);
  return l;
}

// Kept for the whole run (never destroyed, so that the leak check at exit still sees the handles).
std::vector<Language>& Languages() {
  static pagecache* cache = memalloc(0, 64);
  static auto* all = new std::vector<Language>{Open("en", PL_LANG_ENGLISH, cache), Open("de", PL_LANG_GERMAN, cache),
                                               Open("fr", PL_LANG_FRENCH, cache)};
  return *all;
}

// The words of the text: its lines, at most `most` of them.
std::vector<std::string> Words(const uint8_t* data, size_t size, size_t most) {
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i <= size && words.size() < most; ++i) {
    if (i == size || data[i] == '\n' || data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  return words;
}

void Conversions(const uint8_t* data, size_t size, int32_t language) {
  std::vector<uint16_t> units(size / 2 + 1, 0);
  if (size >= 2) std::memcpy(units.data(), data, size / 2 * 2);
  units.back() = 0;
  const size_t n = units.size() - 1;
  std::vector<char> internal(3 * n + 1, 0);
  std::vector<uint8_t> marks(3 * n + 1, 0);
  fm_unicode(internal.data(), units.data(), language, marks.data());
  internal.back() = 0;
  const size_t bytes = std::strlen(internal.data());
  std::vector<uint16_t> back(bytes + 1, 0);
  to_unicode(back.data(), internal.data(), language);
}

}  // namespace

// The dictionaries open before the first input, outside the time limit of one input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Languages();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t selector = data[0];
  ++data;
  --size;
  Conversions(data, size, static_cast<int32_t>(selector % (PL_LANG_COUNT + 2)));
  Language& l = Languages()[selector % 3];
  for (const std::string& word : Words(data, size, 4)) {
    uint32_t info = 0;
    if (!isword(word.c_str(), &l.check, &info)) correct(word.c_str(), &l.correction, selector & 0x80);
    if (l.patterns && word.size() < 64) {
      uint8_t vector[64] = {};
      sahycalc(word.c_str(), vector, l.patterns);
    }
    if (l.thesaurus) fuzz::WalkMeanings(word.c_str(), l.thesaurus, 0);
  }
  return 0;
}
