// Compact list writer. Words are lowered, grouped by length and sorted; each block holds words of one
// length, the first in full and the others as the count of letters they replace and the new letters.
#include "compact_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "core/base/byte_reader.h"
#include "core/verify/word_forms.h"
#include "file_io.h"
#include "polyling.h"

namespace polydict {
namespace {

// Lets the count of replaced letters fit one nibble, as 1 to 15.
constexpr size_t kMaxWord = 15;
// A usual size, not a limit: a block grows past it until it can end on a word of category 1.
constexpr size_t kWordsPerBlock = 24;

struct Word {
  std::string text;  // lowered, in the language's set
  // 1 is the lower-case class and is never written out; other values are stored as an index into
  // the category table.
  std::uint8_t category = 1;
  // Points into the caller's word vector, which must outlive the build; used for messages and for
  // the left-out list.
  const SourceWord* source = nullptr;
};

// Packs four-bit values into bytes, high half first. A new writer starts a new byte, so each block
// is byte aligned, and an odd number of nibbles leaves the last low half 0. Nothing else may
// append to the vector while a block is being written, because the low half goes into its last
// byte.
class NibbleWriter {
 public:
  explicit NibbleWriter(std::vector<std::uint8_t>* out) : out_(out) {}
  void Nibble(unsigned v) {
    if (high_) {
      out_->push_back(static_cast<std::uint8_t>(v << 4));
    } else {
      out_->back() |= static_cast<std::uint8_t>(v & 15);
    }
    high_ = !high_;
  }
  // Each nibble of 15 means "add 15 and read on", so a value ends with a nibble below 15: 14 takes
  // one nibble, 15 becomes 15 and 0, and 32 becomes 15, 15 and 2.
  void Code(unsigned v) {
    for (; v >= 15; v -= 15) Nibble(15);
    Nibble(v);
  }

 private:
  std::vector<std::uint8_t>* out_;
  bool high_ = true;
};

}  // namespace

bool BuildCompactList(const std::vector<SourceWord>& words, int language, std::vector<std::uint8_t>* bytes,
                      std::string* error, std::vector<std::string>* leftout) {
  // Lowered word -> the classes it was given; a lower-case spelling covers the others.
  std::map<std::string, Word> byword;
  std::vector<std::uint16_t> utf16;
  for (const SourceWord& w : words) {
    if (!Utf8ToUtf16(w.text, &utf16)) {
      *error = w.file + ":" + std::to_string(w.line) + ": not UTF-8 text";
      return false;
    }
    std::vector<char> text(3 * utf16.size() + 1);
    if (fm_unicode(text.data(), utf16.data(), language, nullptr) != 0) continue;
    const size_t n = std::strlen(text.data());
    // Passing `leftout` makes the build lenient: words that cannot be stored are collected there.
    // Without it the first such word ends the build with an error.
    if ((n == 0 || n > kMaxWord) && leftout) {
      leftout->push_back(w.text);
      continue;
    }
    if (n == 0 || n > kMaxWord) {
      *error = w.file + ":" + std::to_string(w.line) + ": \"" + w.text + "\" is longer than 15 bytes";
      return false;
    }
    // Sized for the longest word and its closing zero, so the length check has to come before the
    // call that fills it.
    std::uint8_t lower[kMaxWord + 1];
    const unsigned klass = pl::do3flags(pl::Bytes(text.data()), lower, language);
    if (klass == 0 && leftout) {
      leftout->push_back(w.text);
      continue;
    }
    if (klass == 0) {
      *error = w.file + ":" + std::to_string(w.line) + ": \"" + w.text + "\" is not a plain word";
      return false;
    }
    const std::string key(reinterpret_cast<const char*>(lower));
    // The first spelling stays as `source`, even when a later one lowers the category. Spellings
    // of class 3 and then 1 leave one word of category 1.
    auto [it, added] = byword.try_emplace(key, Word{key, static_cast<std::uint8_t>(klass), &w});
    if (!added) it->second.category = std::min<std::uint8_t>(it->second.category, static_cast<std::uint8_t>(klass));
  }
  // Letters by frequency, categories by first use.
  std::array<size_t, 256> frequency{};
  std::vector<std::uint8_t> categories;
  std::array<std::vector<const Word*>, kMaxWord + 1> bylength;
  for (const auto& [text, w] : byword) {
    for (const unsigned char c : text) ++frequency[c];
    if (w.category != 1 && std::find(categories.begin(), categories.end(), w.category) == categories.end())
      categories.push_back(w.category);
    // The map is walked in order, so each length group comes out sorted, which puts words with
    // common beginnings side by side. The pointers stay valid because map nodes do not move.
    bylength[text.size()].push_back(&w);
  }
  // A length group must end on a word of category 1, or its last block could not be closed. In
  // lenient mode the words after the last such one are dropped, and a group without one is
  // emptied.
  if (leftout) {
    for (auto& group : bylength) {
      while (!group.empty() && group.back()->category != 1) {
        leftout->push_back(group.back()->source->text);
        group.pop_back();
      }
    }
  }
  std::vector<std::uint8_t> letters;
  for (unsigned c = 1; c < 256; ++c)
    if (frequency[c] > 0) letters.push_back(static_cast<std::uint8_t>(c));
  // Frequent letters get the low codes, and the first fifteen take a single nibble. The stable
  // sort keeps equal counts in byte order, so the same words give the same file.
  std::stable_sort(letters.begin(), letters.end(),
                   [&](std::uint8_t a, std::uint8_t b) { return frequency[a] > frequency[b]; });
  std::array<unsigned, 256> code{};
  for (size_t i = 0; i < letters.size(); ++i) code[letters[i]] = static_cast<unsigned>(i);

  std::vector<std::uint8_t> data;
  std::vector<size_t> offsets;
  std::vector<size_t> lengthindex;
  for (size_t length = 0; length <= kMaxWord; ++length) {
    // Index of the first block for this length. An empty group adds no block, so its entry equals
    // the next one.
    lengthindex.push_back(offsets.size());
    const auto& group = bylength[length];
    size_t i = 0;
    while (i < group.size()) {
      // A block ends on a lower-case word: the last word of a block has no category of its own.
      size_t end = std::min(group.size(), i + kWordsPerBlock);
      while (end < group.size() && group[end - 1]->category != 1) ++end;
      // True only when the group ran out while the block was still looking for a word of category
      // 1; the lenient mode has already removed such endings.
      if (group[end - 1]->category != 1) {
        const Word* last = group.back();
        *error = last->source->file + ":" + std::to_string(last->source->line) + ": \"" + last->source->text +
                 "\" would end a block but is not in lower case; add a longer lower-case word of its length";
        return false;
      }
      offsets.push_back(data.size());
      NibbleWriter out(&data);
      const std::string* prev = nullptr;
      for (size_t k = i; k < end; ++k) {
        const std::string& text = group[k]->text;
        size_t from = 0;
        if (prev) {
          size_t common = 0;
          while (common < length && (*prev)[common] == text[common]) ++common;
          const unsigned replace = static_cast<unsigned>(length - common);
          // The category of a word follows it, ahead of the next word's count. Words of one length
          // are distinct, so at least one letter is replaced and a count of 0 is free to serve as
          // the mark.
          if (group[k - 1]->category != 1) {
            out.Nibble(0);
            out.Nibble(static_cast<unsigned>(std::find(categories.begin(), categories.end(), group[k - 1]->category) -
                                             categories.begin()));
          }
          // After "cart", the word "cast" shares two letters, so a 2 and the codes of s and t are
          // written.
          out.Nibble(replace);
          from = common;
        }
        for (size_t c = from; c < length; ++c) out.Code(code[static_cast<unsigned char>(text[c])]);
        prev = &text;
      }
      i = end;
    }
  }
  // Closing entries: the blocks of a length end where those of the next begin, and the last block
  // ends at the size of the data.
  lengthindex.push_back(offsets.size());
  offsets.push_back(data.size());
  // A category index has one nibble, and offsets and counts have 16 bits. Larger values may have
  // been cut while writing, but such a list is refused here before `bytes` is touched.
  if (categories.size() > 16 || data.size() > 0xFFFF || offsets.size() > 0x10000) {
    *error = "the lists are too large for a compact list";
    return false;
  }
  bytes->assign(14, 0);
  bytes->at(0) = 0;
  bytes->at(1) = static_cast<std::uint8_t>(language);
  pl::PutLe16(bytes->data() + 4, static_cast<unsigned>(lengthindex.size()));
  pl::PutLe16(bytes->data() + 6, static_cast<unsigned>(categories.size()));
  pl::PutLe16(bytes->data() + 8, static_cast<unsigned>(letters.size()));
  // Counts blocks, so the offset table that follows has one entry more than this number.
  pl::PutLe16(bytes->data() + 10, static_cast<unsigned>(offsets.size() - 1));
  pl::PutLe16(bytes->data() + 12, static_cast<unsigned>(data.size()));
  bytes->insert(bytes->end(), letters.begin(), letters.end());
  bytes->insert(bytes->end(), data.begin(), data.end());
  for (const size_t o : offsets) bytes->push_back(o & 0xFF), bytes->push_back(static_cast<std::uint8_t>(o >> 8));
  for (const size_t l : lengthindex) bytes->push_back(l & 0xFF), bytes->push_back(static_cast<std::uint8_t>(l >> 8));
  bytes->insert(bytes->end(), categories.begin(), categories.end());
  return true;
}

bool CompileCompactList(const std::vector<std::string>& lists, int language, const std::string& output,
                        std::string* error, std::vector<std::string>* leftout) {
  std::vector<SourceWord> words;
  for (const std::string& list : lists)
    if (!ReadWordList(list, &words, error)) return false;
  std::vector<std::uint8_t> bytes;
  return BuildCompactList(words, language, &bytes, error, leftout) && WriteFileAtomically(output, bytes, error);
}

namespace {

// Builds the longest run of words from `first`, of at most `most` (0: any number), that fits one list; `taken`
// gets its length (0 when not even one word fits, with `error` saying why).
bool BuildLongestRun(const std::vector<SourceWord>& words, size_t first, size_t most, size_t guess, int language,
                     std::vector<std::uint8_t>* bytes, std::vector<std::string>* leftout, size_t* taken,
                     std::string* error) {
  // Each try rebuilds from scratch, because letter codes and blocks depend on the whole set of
  // words.
  const auto build = [&](size_t n, std::vector<std::uint8_t>* out, std::vector<std::string>* left) {
    const std::vector<SourceWord> run(words.begin() + static_cast<std::ptrdiff_t>(first),
                                      words.begin() + static_cast<std::ptrdiff_t>(first + n));
    return BuildCompactList(run, language, out, error, left);
  };
  const size_t left = most ? std::min(most, words.size() - first) : words.size() - first;
  // Grow the guess while it fits, then halve the gap between what fits and what does not.
  size_t fits = 0;
  // One past the range means no failure seen yet; if the whole range fits, this value keeps the
  // halving loop from running.
  size_t fails = left + 1;
  // Needs a guess of at least 1, since doubling 0 would never end. With room for 20000 words and a
  // guess of 16000, it tries 16000, 32000, 24000, 20000 and then closes in.
  for (size_t n = std::min(guess, left);; n = std::min(2 * n, left)) {
    std::vector<std::uint8_t> out;
    std::vector<std::string> dropped;
    if (!build(n, &out, &dropped)) {
      fails = n;
      break;
    }
    fits = n, *bytes = std::move(out), *leftout = std::move(dropped);
    if (n == left) break;
  }
  // Ends when the run that fits is one word shorter than a run that failed. A failed try leaves
  // its message in `error` even if a shorter run succeeds, so only the return value tells the
  // outcome.
  while (fails - fits > 1 && fails <= left) {
    const size_t n = fits + (fails - fits) / 2;
    std::vector<std::uint8_t> out;
    std::vector<std::string> dropped;
    if (build(n, &out, &dropped)) {
      fits = n, *bytes = std::move(out), *leftout = std::move(dropped);
    } else {
      fails = n;
    }
  }
  *taken = fits;
  return fits > 0;
}

}  // namespace

// Splits the words, in their given order, over numbered files, each a complete list with its own
// letter codes. Duplicates are merged only within a part. `sizes` caps the words of the first
// parts; later parts take as many as fit.
bool CompileCompactParts(const std::vector<std::string>& lists, int language, const std::string& output,
                         const std::vector<size_t>& sizes, std::string* error, std::vector<std::string>* leftout,
                         size_t* parts) {
  std::vector<SourceWord> words;
  for (const std::string& list : lists)
    if (!ReadWordList(list, &words, error)) return false;
  constexpr size_t kFirstGuess = 16000;
  size_t guess = kFirstGuess;
  *parts = 0;
  // The second condition makes an empty input still produce one part.
  for (size_t first = 0; first < words.size() || *parts == 0;) {
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> dropped;
    size_t taken = 0;
    if (words.empty()) {
      if (!BuildCompactList(words, language, &bytes, error, &dropped)) return false;
    } else if (!BuildLongestRun(words, first, *parts < sizes.size() ? sizes[*parts] : 0, guess, language, &bytes,
                                &dropped, &taken, error)) {
      return false;
    }
    if (!WriteFileAtomically(PartName(output, ++*parts), bytes, error)) return false;
    leftout->insert(leftout->end(), dropped.begin(), dropped.end());
    first += taken;
    // The last run's length is a good first try for the next part. The floor of 1 keeps the guess
    // valid after the empty list, where `taken` is 0.
    guess = std::max<size_t>(taken, 1);
  }
  // Reached only after all new parts are written; an earlier failure returns without it and leaves
  // the parts written so far.
  RemovePartsFrom(output, *parts + 1);
  return true;
}

}  // namespace polydict
