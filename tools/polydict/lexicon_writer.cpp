// Main lexicon writer. Words are converted to the language's set, folded into their lexicon form and keyed
// with the alphabet; one entry per key carries every capitalisation class of that spelling. Entries are
// front-coded into 1 KB blocks of up to eight sections, each block's first key going to the string area.
#include "lexicon_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_set>

#include "compound_categories.h"
#include "core/base/byte_reader.h"
#include "core/lexicon/lexicon_format.h"
#include "core/phonetic/phonetic_alphabet.h"
#include "core/verify/word_forms.h"
#include "file_io.h"
#include "polyling.h"
#include "services/compounds/compound_engine.h"

namespace polydict {
namespace {

using pl::u8;
using Key = std::string;  // bytes of a key; std::string compares them unsigned

std::string Where(const SourceWord& w) {
  return w.file + ":" + std::to_string(w.line);
}

struct Entry {
  Key letters;           // bin bytes and letter codes (and a raw run)
  std::set<u8> classes;  // capitalisation classes
  int extra = 0;         // 0 or 128..255
  Key full;              // letters and escape pairs
};

// With word numbers the classes go into one nibble pair (count and mask bits 0-3), after a pair of mask
// bits 4-11 when any of those is set; the mask bits select classes of kLexNibbleClasses.
Key NibbleKey(const Entry& e) {
  Key full = e.letters;
  auto pair = [&full](unsigned x) {
    full.push_back(static_cast<char>(pl::kLexEscape));
    full.push_back(static_cast<char>(x));
  };
  if (e.extra != 0) pair(static_cast<unsigned>(e.extra));
  const bool raw = e.letters.find(static_cast<char>(pl::kLexRawRun), 2) != Key::npos;
  if (e.classes.size() == 1 && *e.classes.begin() == 1 && !raw && e.extra == 0) return full;
  unsigned mask = 0;
  for (const u8 c : e.classes)
    for (unsigned j = 0; j < pl::kLexMaxCategories; ++j)
      if (pl::kLexNibbleClasses[j] == c) mask |= 1u << j;
  if (mask >> 4) pair(mask >> 4);
  pair(static_cast<unsigned>(e.classes.size()) | ((mask & 15) << 4));
  return full;
}

// The escape pairs of an entry; a reader lists them from the end, so the smallest class comes last.
Key FullKey(const Entry& e, bool defaultcapitalised) {
  Key full = e.letters;
  const u8 fallback = defaultcapitalised ? 2 : 1;
  const bool raw = e.letters.find(static_cast<char>(pl::kLexRawRun), 2) != Key::npos;
  if (e.extra != 0) {
    full.push_back(static_cast<char>(pl::kLexEscape));
    full.push_back(static_cast<char>(e.extra));
  }
  if (e.classes.size() == 1 && *e.classes.begin() == fallback && !raw) return full;
  for (auto it = e.classes.rbegin(); it != e.classes.rend(); ++it) {
    full.push_back(static_cast<char>(pl::kLexEscape));
    full.push_back(static_cast<char>(*it));
  }
  return full;
}

// How much of the previous key an entry may keep: never its escape pairs, never a raw run.
size_t Shared(const Entry& prev, const Entry& cur) {
  size_t limit = prev.letters.size();
  const size_t raw = prev.letters.find(static_cast<char>(pl::kLexRawRun), 2);
  if (raw != Key::npos) limit = raw;
  size_t n = 0;
  while (n < limit && n < cur.full.size() && prev.full[n] == cur.full[n]) ++n;
  return n;
}

// Start code of an entry that drops `drop` codes; empty when the alphabet leaves no code for it.
Key StartCode(size_t drop, const pl::lexcodes& codes) {
  if (drop < 15) return Key(1, static_cast<char>(codes.pairs + drop));
  if (drop - 15 + codes.pairs > 254) return {};
  return Key{static_cast<char>(codes.longdrop), static_cast<char>(codes.pairs + drop - 15)};
}

// Bytes from one section start to the next: eight sections of about equal length fill a block, so that a
// search scans about an eighth of it.
constexpr size_t kSectionSpan = 125;

class BlockPacker {
 public:
  // With `counted`, every section but a block's last holds at most `bias` word numbers, so that a reader
  // counting words (enumeration, thesaurus addresses) can pass a section by the bias. An entry takes one
  // number, or one per class with `perclass` (category nibbles).
  BlockPacker(const pl::lexcodes& codes, int bias, bool counted, bool perclass)
      : codes_(codes), bias_(bias), counted_(counted), perclass_(perclass) {}

  // Packs every entry; returns false with the entry that cannot be stored.
  bool Pack(const std::vector<Entry>& entries, size_t* failed) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (!Add(entries, i)) {
        *failed = i;
        return false;
      }
    }
    Close();
    return true;
  }

  std::vector<Key> firstkeys;
  std::vector<std::vector<u8>> blocks;
  std::vector<size_t> firstnumbers;  // number of the first word of each block
  size_t numbers = 0;                // numbers used

 private:
  bool Add(const std::vector<Entry>& entries, size_t i) {
    const Entry& cur = entries[i];
    if (!open_) {
      Open(cur);
      return true;
    }
    const Entry& prev = entries[i - 1];
    if (counted_) return AddCounted(prev, cur);
    // A new section drops the whole key and is entered directly with an empty key.
    const int sections = static_cast<int>(starts_.size());
    if (sections < 8) {
      const Key start = StartCode(prev.full.size(), codes_);
      const size_t letters = data_.size() + start.size();
      const size_t span = letters - starts_.back();
      const size_t bias = static_cast<size_t>(bias_);
      if (!start.empty() && span >= kSectionSpan && span <= bias + 255 &&
          data_.size() + start.size() + cur.full.size() + 1 <= pl::kLexBlockSize) {
        Append(start, cur.full);
        starts_.push_back(letters);
        return true;
      }
    }
    const size_t shared = Shared(prev, cur);
    const Key start = StartCode(prev.full.size() - shared, codes_);
    if (start.empty()) return false;
    const Key tail = cur.full.substr(shared);
    if (data_.size() + start.size() + tail.size() + 1 > pl::kLexBlockSize) {
      Close();
      Open(cur);
      return true;
    }
    Append(start, tail);
    return true;
  }

  size_t Numbers(const Entry& e) const { return perclass_ ? e.classes.size() : 1; }

  bool AddCounted(const Entry& prev, const Entry& cur) {
    const size_t bias = static_cast<size_t>(bias_);
    if (count_ + Numbers(cur) <= bias) {
      const size_t shared = Shared(prev, cur);
      const Key start = StartCode(prev.full.size() - shared, codes_);
      if (start.empty()) return false;
      const Key tail = cur.full.substr(shared);
      const size_t end = data_.size() + start.size() + tail.size();
      // Room for the closing 0, and a span that the next section's offset byte can still express.
      if (end + 1 <= pl::kLexBlockSize && end + 2 - starts_.back() <= bias + 255) {
        Append(start, tail);
        count_ += Numbers(cur);
        return true;
      }
    }
    // The section is full, or too long for its offset byte: the entry starts the next section (one
    // that holds fewer numbers than the bias leaves them unused), or the next block.
    const Key start = StartCode(prev.full.size(), codes_);
    if (start.empty()) return false;
    const size_t letters = data_.size() + start.size();
    const size_t span = letters - starts_.back();
    if (starts_.size() < 8 && span >= bias + 1 && span <= bias + 255 &&
        letters + cur.full.size() + 1 <= pl::kLexBlockSize) {
      Append(start, cur.full);
      starts_.push_back(letters);
      count_ = Numbers(cur);
      return true;
    }
    Close();
    Open(cur);
    return true;
  }

  void Open(const Entry& first) {
    firstkeys.push_back(first.full);
    firstnumbers.push_back(numbers);
    data_.assign(pl::kLexSectionBytes, 0);
    starts_.assign(1, 0);
    count_ = Numbers(first);
    open_ = true;
  }

  void Append(const Key& start, const Key& letters) {
    data_.insert(data_.end(), start.begin(), start.end());
    data_.insert(data_.end(), letters.begin(), letters.end());
  }

  void Close() {
    if (!open_) return;
    numbers += (starts_.size() - 1) * static_cast<size_t>(bias_) + count_;
    for (size_t k = 1; k < starts_.size(); ++k)
      data_[k - 1] = static_cast<u8>(starts_[k] - starts_[k - 1] - static_cast<size_t>(bias_));
    data_.resize(pl::kLexBlockSize, 0);  // the closing 0 and padding
    blocks.push_back(std::move(data_));
    data_.clear();
    open_ = false;
  }

  const pl::lexcodes& codes_;
  int bias_;
  bool counted_;
  bool perclass_;
  size_t count_ = 0;  // word numbers in the current section
  bool open_ = false;
  std::vector<u8> data_;
  std::vector<size_t> starts_;  // first letter of each section, counted from the first offset byte
};

void Put16(std::vector<u8>& out, size_t at, unsigned v) {
  pl::PutLe16(out.data() + at, v);
}

}  // namespace

bool Utf8ToUtf16(const std::string& text, std::vector<std::uint16_t>* out) {
  out->clear();
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    unsigned cp = 0;
    int more = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F, more = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F, more = 2;
    } else {
      return false;
    }
    if (i + more >= text.size() && more > 0) return false;
    for (int k = 1; k <= more; ++k) {
      const unsigned char d = static_cast<unsigned char>(text[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (cp == 0 || (more == 1 && cp < 0x80) || (more == 2 && cp < 0x800) || (cp >= 0xD800 && cp < 0xE000)) return false;
    out->push_back(static_cast<std::uint16_t>(cp));
    i += 1 + more;
  }
  out->push_back(0);
  return true;
}

std::string InternalText(const std::string& utf8, int language) {
  std::vector<std::uint16_t> units;
  if (!Utf8ToUtf16(utf8, &units)) return "";
  std::vector<char> out(3 * units.size() + 1);
  if (fm_unicode(out.data(), units.data(), language, nullptr) != 0) return "";
  return out.data();
}

namespace {

// What one file's header counts: the bytes of the block-first keys and the blocks.
constexpr std::size_t kMaxStrings = 0xFFFF;
constexpr std::size_t kMaxBlocks = 0x7FFF;

enum class KeyResult { kKeyed, kNotHeld, kNotUtf8 };

// The key of a word (bin bytes and letter codes) and its capitalisation flags; kNotHeld when the language's
// set cannot hold the word or it is too long.
KeyResult WordKey(const std::string& utf8, int language, const phonhandle* alphabet, Key* letters, pl::u32* flags) {
  std::vector<std::uint16_t> utf16;
  if (!Utf8ToUtf16(utf8, &utf16)) return KeyResult::kNotUtf8;
  std::vector<char> text(3 * utf16.size() + 1);
  if (fm_unicode(text.data(), utf16.data(), language, nullptr) != 0 || std::strlen(text.data()) > 63)
    return KeyResult::kNotHeld;
  u8 form[PL_LEXFORM_SIZE];
  *flags = pl::doflags(pl::Bytes(text.data()), form, language);
  u8 key[pl::kPhonKeySize];
  if (*flags == 0 || pl::phfull(form, key, 0, alphabet) == 0) return KeyResult::kNotHeld;
  letters->assign(reinterpret_cast<const char*>(key));
  return KeyResult::kKeyed;
}

}  // namespace

bool BuildLexicon(const std::vector<SourceWord>& words, const phonhandle* alphabet, const LexiconOptions& options,
                  std::vector<std::uint8_t>* bytes, LexiconStats* stats, std::string* error) {
  *stats = {};
  if (!alphabet || alphabet->head.language != options.language) {
    *error = "the alphabet is not of language " + std::to_string(options.language);
    return false;
  }
  pl::lexcodes codes;
  codes.pairs = alphabet->w1;
  codes.longdrop = codes.pairs + 15;
  codes.fragfirst = codes.digfirst = codes.digend = codes.pairs + 16;
  if (codes.pairs < 6 || codes.digend > 255) {
    *error = "the alphabet has " + std::to_string(codes.pairs) + " pairs; a lexicon needs 6 to 239";
    return false;
  }
  std::map<Key, Entry> byletters;
  for (const SourceWord& w : words) {
    Key letters;
    pl::u32 flags = 0;
    const KeyResult result = WordKey(w.text, options.language, alphabet, &letters, &flags);
    if (result == KeyResult::kNotUtf8) {
      *error = Where(w) + ": not UTF-8 text";
      return false;
    }
    if (result == KeyResult::kNotHeld) {
      ++stats->skipped;
      continue;
    }
    bool raw = false;
    bool fits = letters.size() >= 2;
    for (size_t i = 0; i < letters.size() && fits; ++i) {
      const u8 b = static_cast<u8>(letters[i]);
      if (raw)
        fits = b != pl::kLexEscape;
      else
        fits = codes.IsLetter(b);
      raw = raw || (i >= 2 && b == pl::kLexRawRun);
    }
    if (!fits) {
      *error = Where(w) + ": the alphabet gives \"" + w.text + "\" a key that a lexicon cannot hold";
      return false;
    }
    Entry& e = byletters[letters];
    if (w.extra != 0 && e.extra != 0 && e.extra != w.extra) {
      *error = Where(w) + ": \"" + w.text + "\" has another class than a word of the same key";
      return false;
    }
    if (w.extra != 0)
      e.extra = w.extra;
    else if (e.extra == 0 && !CompoundPart(options.language, w.text))
      e.extra = kExtraNoCompoundPart;
    e.letters = letters;
    e.classes.insert(static_cast<u8>(flags & PL_FORM_CLASS_MASK));
    ++stats->words;
  }
  if (byletters.empty()) {
    *error = "no word of the lists can be stored in language " + std::to_string(options.language);
    return false;
  }
  std::vector<Entry> entries;
  entries.reserve(byletters.size());
  for (auto& [letters, e] : byletters) {
    // Category nibbles hold capitalisation classes alone.
    if (!options.wordnumbers) e.classes = CompoundClasses(options.language, std::move(e.classes));
    e.full = options.wordnumbers ? NibbleKey(e) : FullKey(e, false);
    if (e.full.size() > pl::kLexMaxKey) {
      *error = "a key of " + std::to_string(e.full.size()) + " bytes is longer than a lexicon allows";
      return false;
    }
    entries.push_back(std::move(e));
  }
  BlockPacker packer(codes, options.sectionbias, options.wordnumbers || options.countedsections, options.wordnumbers);
  size_t failed = 0;
  if (!packer.Pack(entries, &failed)) {
    *error = "entry " + std::to_string(failed) + " needs a drop longer than the alphabet's codes allow";
    return false;
  }
  size_t strsize = 0;
  for (const Key& k : packer.firstkeys) strsize += k.size() + 1;
  stats->blocks = packer.blocks.size();
  stats->strings = strsize;
  if (strsize > kMaxStrings || packer.blocks.size() > kMaxBlocks) {
    stats->toolarge = true;
    *error = "the lists are too large for one lexicon (" + std::to_string(packer.blocks.size()) + " blocks)";
    return false;
  }
  const size_t first = pl::LexFirstDataBlock(0, 0, 0, static_cast<pl::u32>(strsize));
  bytes->assign(first * pl::kLexBlockSize, 0);
  std::memcpy(bytes->data(), options.notice.data(), std::min<size_t>(options.notice.size(), 255));
  Put16(*bytes, 256, static_cast<unsigned>(options.language));
  Put16(*bytes, 258, static_cast<unsigned>(pl::kLexMinVersion));
  Put16(*bytes, 260,
        (options.wordnumbers ? pl::kLexEnumeration | pl::kLexCategoryNibbles : 0) |
            (options.tags.present ? pl::kLexTagExtension : 0));
  Put16(*bytes, 262, static_cast<unsigned>(options.sectionbias));
  Put16(*bytes, 264, 0);
  Put16(*bytes, 266, 0);
  Put16(*bytes, 268, static_cast<unsigned>(packer.blocks.size()));
  Put16(*bytes, 270, static_cast<unsigned>(strsize));
  size_t at = pl::kLexTablesOffset;
  for (const Key& k : packer.firstkeys) {
    std::memcpy(bytes->data() + at, k.data(), k.size());
    at += k.size() + 1;
  }
  for (const auto& block : packer.blocks) bytes->insert(bytes->end(), block.begin(), block.end());
  if (options.tags.present) {
    std::vector<u8> tags;
    if (!BuildTags(options.tags, options.language, alphabet, &tags, error)) return false;
    bytes->insert(bytes->end(), tags.begin(), tags.end());
  }
  if (options.wordnumbers) {
    // The enumeration index: an 8-byte head (table offset, address shift, count), then the first number of
    // each block.
    const size_t at = bytes->size();
    bytes->resize(at + 8 + 4 * packer.blocks.size(), 0);
    (*bytes)[at + 1] = 8;
    pl::PutLe32(bytes->data() + at + 4, static_cast<pl::u32>(packer.numbers));
    for (size_t i = 0; i < packer.firstnumbers.size(); ++i)
      pl::PutLe32(bytes->data() + at + 8 + 4 * i, static_cast<pl::u32>(packer.firstnumbers[i]));
    bytes->resize((bytes->size() + pl::kLexBlockSize - 1) / pl::kLexBlockSize * pl::kLexBlockSize, 0);
  }
  stats->entries = entries.size();
  return true;
}

bool ReadWordList(const std::string& path, std::vector<SourceWord>* words, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string where = path + ":" + std::to_string(number);
    int extra = 0;
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) {
      const std::string klass = line.substr(tab + 1);
      line.resize(tab);
      if (klass.size() == 1 && klass[0] >= 'a' && klass[0] <= 'z') {
        extra = 128 + (klass[0] - 'a');
      } else {
        char* end = nullptr;
        const long v = std::strtol(klass.c_str(), &end, 10);
        if (klass.empty() || *end != 0 || v < 0 || v > 127) {
          *error = where + ": the class \"" + klass + "\" is neither a letter a-z nor a number 0-127";
          return false;
        }
        extra = 128 + static_cast<int>(v);
      }
    }
    if (line.empty() || line.find_first_of(" \t") != std::string::npos) {
      *error = where + ": a word may hold no space or tab";
      return false;
    }
    words->push_back({line, path, number, extra});
  }
  return true;
}

namespace {

// Sorts the words in the order of their keys, those that have none at the end, in list order otherwise.
// Sorts words[from, to) by key.
void SortByKey(const phonhandle* alphabet, int language, std::vector<SourceWord>* all, std::size_t from,
               std::size_t to) {
  SourceWord* words = all->data() + from;
  const std::size_t n = to - from;
  // By the first eight bytes of each key (a key holds no 0 byte, so a shorter one pads below a longer one);
  // words of equal beginnings stay in list order, as do the words that have no key, at the end. Large lists
  // hold tens of millions of words: the order takes 16 bytes a word and the words move in place.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> order(n);
  Key key;
  for (std::size_t i = 0; i < n; ++i) {
    pl::u32 flags = 0;
    std::uint64_t prefix = ~std::uint64_t{0};
    if (WordKey(words[i].text, language, alphabet, &key, &flags) == KeyResult::kKeyed) {
      prefix = 0;
      for (std::size_t b = 0; b < 8; ++b) prefix = (prefix << 8) | (b < key.size() ? static_cast<u8>(key[b]) : 0u);
    }
    order[i] = {prefix, static_cast<std::uint32_t>(i)};
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Position k takes the word at order[k].second; each cycle of that permutation is followed once.
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (order[k].second == k) continue;
    SourceWord held = std::move(words[k]);
    std::size_t at = k;
    for (;;) {
      const std::size_t source = order[at].second;
      order[at].second = static_cast<std::uint32_t>(at);
      if (source == k) {
        words[at] = std::move(held);
        break;
      }
      words[at] = std::move(words[source]);
      at = source;
    }
  }
}

}  // namespace

bool CompileLexicon(const std::vector<std::string>& lists, const std::string& alphabet, const std::string& output,
                    const LexiconOptions& options, LexiconStats* stats, std::string* error) {
  std::vector<SourceWord> words;
  for (const std::string& list : lists)
    if (!ReadWordList(list, &words, error)) return false;
  // A word that an earlier list gave already stays where that list put it: the first list can gather the
  // words that must share the first file (the parts that compounds are made of).
  if (lists.size() > 1) {
    std::unordered_set<std::string> seen;
    words.erase(std::remove_if(
                    words.begin(), words.end(),
                    [&](const SourceWord& w) { return !seen.insert(w.text + '\t' + std::to_string(w.extra)).second; }),
                words.end());
  }
  pl::u32 err = 0;
  phonhandle* ph = phonalloc(alphabet.c_str(), 0, &err);
  if (!ph) {
    *error = alphabet + ": not a usable alphabet (reason " + std::to_string(err) + ")";
    return false;
  }
  // A list larger than one file holds goes into parts of consecutive keys, list after list; a part that still comes out
  // too large (long words make large block indexes) takes more parts, as many more as its overflow asks. Parts of
  // consecutive words would each span the whole key space wherever the list's order is not the keys'
  // (capitalised words sort apart in text), and front-code poorly into many more blocks. A language that
  // joins compounds finds a compound's parts within one file, so its words take as few files as hold them.
  std::size_t parts =
      std::max<std::size_t>(1, options.partwords == 0 ? 1 : (words.size() + options.partwords - 1) / options.partwords);
  if (pl::cpdhasrules(options.language)) parts = 1;
  bool sorted = false;
  std::vector<std::vector<std::uint8_t>> files;
  bool built = false;
  while (!built) {
    if (parts > 1 && !sorted) {
      // The first list's words stay in front, to fill the first part.
      const std::size_t firsts =
          lists.size() > 1 ? static_cast<std::size_t>(std::count_if(
                                 words.begin(), words.end(), [&](const SourceWord& w) { return w.file == lists[0]; }))
                           : 0;
      SortByKey(ph, options.language, &words, 0, firsts);
      SortByKey(ph, options.language, &words, firsts, words.size());
      sorted = true;
    }
    *stats = {};
    files.assign(parts, {});
    const std::size_t partwords = (words.size() + parts - 1) / parts;
    built = true;
    for (std::size_t part = 0; part < parts && built; ++part) {
      const auto first = words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), part * partwords));
      const auto last = words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), (part + 1) * partwords));
      LexiconStats one;
      built = BuildLexicon(std::vector<SourceWord>(first, last), ph, options, &files[part], &one, error);
      stats->words += one.words;
      stats->skipped += one.skipped;
      stats->entries += one.entries;
      stats->blocks += one.blocks;
      if (!built && (!one.toolarge || options.partwords == 0)) {
        phonfree(ph);
        return false;
      }
      if (!built) {
        const double over =
            std::max(static_cast<double>(one.strings) / kMaxStrings, static_cast<double>(one.blocks) / kMaxBlocks);
        parts = std::max(parts + 1, static_cast<std::size_t>(std::ceil(static_cast<double>(parts) * over * 1.02)));
      }
    }
  }
  phonfree(ph);
  for (std::size_t part = 0; part < parts; ++part)
    if (!WriteFileAtomically(LexiconPartPath(output, part + 1), files[part], error)) return false;
  stats->parts = parts;
  // Parts that an earlier, larger build left would answer for words that are no longer in the lists.
  for (std::size_t part = parts + 1; std::remove(LexiconPartPath(output, part).c_str()) == 0; ++part) {
  }
  return true;
}

std::string LexiconPartPath(const std::string& path, std::size_t part) {
  if (part <= 1) return path;
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = extension ? path.substr(0, dot) : path;
  return stem + "-" + std::to_string(part) + (extension ? path.substr(dot) : "");
}

}  // namespace polydict
