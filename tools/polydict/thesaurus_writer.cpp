// Builds a thesaurus file: the lexicon of every word, then the section with the table of irregular
// forms, the header, the index arrays, the gloss code and the two stages of meanings.
//
// The second stage holds each meaning once, fifteen to a group; the first stage holds, for every word
// address that has meanings, the references to them. Glosses are coded with a canonical prefix code.
#include "thesaurus_writer.h"

#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <sstream>
#include <unordered_map>

#include "core/lexicon/lexicon.h"
#include "core/lexicon/lexicon_format.h"
#include "core/verify/word_forms.h"
#include "file_io.h"
#include "polyling.h"
#include "services/thesaurus/thesaurus.h"

namespace polydict {
namespace {

constexpr std::size_t kMaxListWords = 255;
constexpr std::size_t kMaxGloss = pl::kThesRecordSize - 3;
// A reference stores the place in the group plus one in four bits, so 15 places use the values 1
// to 15 and 0 is never written.
constexpr std::size_t kMeaningsPerGroup = 15;
constexpr std::size_t kMaxMeanings = 255;

// Packs values without gaps, highest bit first, from the top bit of each byte down. Both stages
// are written with it, and each gloss is first coded into one of its own.
class BitWriter {
 public:
  void Put(std::uint32_t value, unsigned bits) {
    for (unsigned i = bits; i-- > 0;) Bit((value >> i) & 1);
  }
  void Bit(unsigned b) {
    // used_ == 0 means that the next bit opens a new byte. New bytes start as zero, so unused bits
    // at the end of a byte are 0.
    if (used_ == 0) bytes_.push_back(0);
    if (b) bytes_.back() |= static_cast<std::uint8_t>(0x80 >> used_);
    used_ = (used_ + 1) % 8;
  }
  // Writes a count in four-bit steps, where 15 means that more follows: 7 is 7, 15 is 15 then 0,
  // and 32 is 15, 15, 2.
  void Count(std::size_t n) {
    while (n >= 15) {
      Put(15, 4);
      n -= 15;
    }
    Put(static_cast<std::uint32_t>(n), 4);
  }
  // Only forgets the position in the current byte, so the next bit opens a new one. Called when
  // already aligned, it adds nothing.
  void Align() { used_ = 0; }
  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  unsigned used_ = 0;
};

// The fewest bits that hold every value up to max, and at least one: 0 gives 1, 255 gives 8 and
// 256 gives 9.
unsigned BitsFor(std::uint64_t max) {
  unsigned n = 1;
  while ((std::uint64_t{1} << n) <= max) ++n;
  return n;
}

// The prefix code of the glosses: code lengths by canonical Huffman construction.
struct GlossCode {
  std::vector<std::uint8_t> counts;                         // codes of each length 1..max
  std::vector<std::uint8_t> symbols;                        // by length, then symbol
  std::map<int, std::pair<std::uint32_t, unsigned>> codes;  // symbol -> bits, length
};

// Finds code lengths with a Huffman tree, then derives the bits from the lengths alone, since only
// counts and symbols are stored. `frequency` must not be empty; BuildThesaurus always enters
// symbol 0.
GlossCode MakeCode(const std::map<int, std::size_t>& frequency) {
  GlossCode g;
  std::map<int, unsigned> lengths;
  // A tree of one leaf would give a code of no bits, so a lone symbol gets length 1.
  if (frequency.size() == 1) {
    lengths[frequency.begin()->first] = 1;
  } else {
    // Leaves have a symbol of 0 or more, inner nodes have -1. Children are indexes, not pointers,
    // because the vector moves its nodes as it grows.
    struct Node {
      std::size_t weight;
      int symbol;
      int left, right;
    };
    std::vector<Node> nodes;
    using Item = std::pair<std::size_t, int>;
    // Lightest first; equal weights are ordered by node index, so the same glosses give the same
    // code in every run.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    for (const auto& [s, f] : frequency) {
      nodes.push_back({f, s, -1, -1});
      queue.emplace(f, static_cast<int>(nodes.size()) - 1);
    }
    while (queue.size() > 1) {
      const Item a = queue.top();
      queue.pop();
      const Item b = queue.top();
      queue.pop();
      nodes.push_back({a.first + b.first, -1, a.second, b.second});
      queue.emplace(a.first + b.first, static_cast<int>(nodes.size()) - 1);
    }
    // Walks the tree from the root with a stack of its own; the depth at which a leaf is met is
    // its code length.
    std::vector<std::pair<int, unsigned>> stack = {{queue.top().second, 0}};
    while (!stack.empty()) {
      const auto [n, depth] = stack.back();
      stack.pop_back();
      if (nodes[n].symbol >= 0) {
        lengths[nodes[n].symbol] = depth;
        continue;
      }
      stack.push_back({nodes[n].left, depth + 1});
      stack.push_back({nodes[n].right, depth + 1});
    }
  }
  unsigned longest = 0;
  for (const auto& [s, l] : lengths) longest = std::max(longest, l);
  // `lengths` is an ordered map, so the symbols of one length are listed in rising order, the
  // order that `symbols` promises.
  std::vector<std::vector<int>> bylength(longest + 1);
  for (const auto& [s, l] : lengths) bylength[l].push_back(s);
  g.counts.assign(longest, 0);
  for (unsigned l = 1; l <= longest; ++l) {
    g.counts[l - 1] = static_cast<std::uint8_t>(bylength[l].size());
    for (const int s : bylength[l]) g.symbols.push_back(static_cast<std::uint8_t>(s));
  }
  // The reader extends the code bit by bit and takes the first count[l] values of each length as leaves;
  // a leaf's bits follow backwards from its rank.
  for (unsigned l = 1; l <= longest; ++l) {
    for (std::size_t j = 0; j < bylength[l].size(); ++j) {
      std::uint32_t rel = static_cast<std::uint32_t>(j);
      std::uint32_t bits = 0;
      // Works from the last bit to the first: halving the rank leads to the parent, whose own rank
      // comes after the leaves of its length. With counts 1, 1, 2 the second code of length 3 has
      // rank 1, then 1, then 1, which gives 111; the four codes are 0, 10, 110 and 111.
      for (unsigned k = l; k >= 2; --k) {
        bits |= (rel & 1) << (l - k);
        rel = (rel >> 1) + g.counts[k - 2];
      }
      bits |= rel << (l - 1);
      g.codes[bylength[l][j]] = {bits, l};
    }
  }
  return g;
}

// Codes the gloss into a writer of its own, because its size in bytes must be written before it.
// The bytes then follow at whatever bit position `out` has reached.
void PutGloss(BitWriter* out, const GlossCode& code, const std::string& gloss) {
  BitWriter bits;
  for (const char c : gloss) {
    // at() throws on a character without a code. None occurs, because the frequencies were counted
    // on the same fitted glosses.
    const auto& [value, length] = code.codes.at(static_cast<unsigned char>(c));
    bits.Put(value, length);
  }
  // Symbol 0 closes every gloss; FitGloss lets no zero byte through, so it cannot occur inside
  // one.
  const auto& [value, length] = code.codes.at(0);
  bits.Put(value, length);
  out->Put(static_cast<std::uint32_t>(bits.Size()), 8);
  for (const std::uint8_t b : bits.bytes()) out->Put(b, 8);
}

// A gloss cut at a word boundary to fit a meaning record, with only the characters the code holds.
std::string FitGloss(const std::string& text) {
  std::string g;
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 128) g += c;
  if (g.size() > kMaxGloss) {
    // After the hard cut the text goes back to its last space, which drops the last word even if
    // it ended exactly at the limit. A text without a space keeps the hard cut.
    g.resize(kMaxGloss);
    const std::size_t space = g.rfind(' ');
    if (space != std::string::npos && space > 0) g.resize(space);
  }
  return g;
}

// Offsets as the reader rebuilds them: 16 low bits, and the groups at which another 64 KB is passed.
void SplitOffsets(const std::vector<std::uint32_t>& offsets, std::vector<std::uint16_t>* low,
                  std::vector<std::uint16_t>* passes) {
  // Offsets must not decrease. For 10, 70000 and 140000, `low` gets 10, 4464 and 8928, and
  // `passes` gets 1 and 2, the groups at which the high part grows.
  for (std::size_t g = 0; g < offsets.size(); ++g) {
    low->push_back(static_cast<std::uint16_t>(offsets[g] & 0xFFFF));
    while (passes->size() < (offsets[g] >> 16)) passes->push_back(static_cast<std::uint16_t>(g));
  }
}

// Every word the source names.
std::set<std::string> KnownWords(const ThesaurusSource& source) {
  // The related words are not added: ReadWordNet copies them from the words of other meanings,
  // which are covered here.
  std::set<std::string> known;
  for (const SourceWord& w : source.words) known.insert(w.text);
  for (const ThesaurusMeaning& m : source.meanings) known.insert(m.words.begin(), m.words.end());
  return known;
}

// Lets unique_ptr release the cache on every return. The lexicon handle uses the cache, so lexfree
// must be called before the function ends.
struct CacheCloser {
  void operator()(pagecache* c) const { memfree(c); }
};

}  // namespace

// The stages store addresses, so the lexicon is built and opened first. Then words become
// addresses, the largest address fixes the bit widths, and only then can the stages be written.
// The section is appended to the lexicon at the end.
bool BuildThesaurus(const ThesaurusSource& source, const std::string& alphabet, int language,
                    std::vector<std::uint8_t>* bytes, ThesaurusStats* stats, std::string* error) {
  // The lexicon: every single word the meanings name, and the further words.
  std::vector<SourceWord> words = source.words;
  for (const ThesaurusMeaning& m : source.meanings) {
    for (const std::string& w : m.words) words.push_back({w, "thesaurus", 0, 0});
    for (const auto& list : m.related)
      for (const std::string& w : list) words.push_back({w, "thesaurus", 0, 0});
  }
  // Both sides of a pair enter the lexicon, even if no meaning names them.
  for (const IrregularForm& f : source.irregular) {
    words.push_back({f.form, "irregular forms", 0, 0});
    words.push_back({f.base, "irregular forms", 0, 0});
  }
  pl::u32 err = 0;
  // Freed by hand, so each return from here on must call phonfree.
  phonhandle* ph = phonalloc(alphabet.c_str(), 0, &err);
  if (!ph) {
    *error = alphabet + ": not a usable alphabet (reason " + std::to_string(err) + ")";
    return false;
  }
  LexiconOptions options;
  options.language = language;
  options.notice = "polyling thesaurus";
  options.countedsections = true;  // addresses are counted ordinals
  LexiconStats lexstats;
  std::vector<std::uint8_t> lexicon;
  if (!BuildLexicon(words, ph, options, &lexicon, &lexstats, error)) {
    phonfree(ph);
    return false;
  }
  // Addresses come from the lexicon itself, read back as the thesaurus will read it.
  char name[] = "/tmp/polyling-thesaurus-XXXXXX";
  // mkstemp creates the file and writes its real name over the X's, which is why `name` is a
  // writable array. Every later return must remove the file.
  const int fd = mkstemp(name);
  if (fd < 0) {
    phonfree(ph);
    *error = "no temporary file";
    return false;
  }
  // A short write counts as failure, and then the lexicon is not opened at all.
  const bool written = write(fd, lexicon.data(), lexicon.size()) == static_cast<ssize_t>(lexicon.size());
  close(fd);
  std::unique_ptr<pagecache, CacheCloser> cache(memalloc(16, 64));
  lexhandle* lex = written ? lexopen(name, 0, cache.get(), ph, &err) : nullptr;
  if (!lex) {
    std::remove(name);
    phonfree(ph);
    *error = "the lexicon just built cannot be read back";
    return false;
  }
  std::unordered_map<std::string, std::int32_t> addresses;
  // Looks up a spelling once and remembers the answer, including -1 for a word that has no address
  // in the lexicon.
  auto address = [&](const std::string& utf8) -> std::int32_t {
    const auto it = addresses.find(utf8);
    if (it != addresses.end()) return it->second;
    const std::string text = InternalText(utf8, language);
    std::int32_t a = -1;
    std::uint8_t form[PL_LEXFORM_SIZE];
    const pl::u32 flags = text.empty() || text.size() > 63 ? 0 : pl::doflags(pl::Bytes(text.c_str()), form, language);
    if (flags) a = pl::thesaddr(form, flags, lex);
    addresses[utf8] = a;
    return a;
  };
  // Copied now because `lex` is freed before the section's place in the file is worked out.
  const std::uint32_t firstdata = static_cast<std::uint32_t>(lex->firstblock);
  const std::uint32_t nblocks = static_cast<std::uint32_t>(lex->header.nblocks);

  // Second stage: each meaning once; its addresses and its gloss.
  std::map<int, std::size_t> frequency = {{0, 1}};
  std::vector<std::string> glosses(source.meanings.size());
  for (std::size_t i = 0; i < source.meanings.size(); ++i) {
    // Glosses are cut before they are counted, so the code covers just the characters that will be
    // written.
    glosses[i] = FitGloss(source.meanings[i].gloss);
    for (const char c : glosses[i]) ++frequency[static_cast<unsigned char>(c)];
    ++frequency[0];
  }
  const GlossCode code = MakeCode(frequency);
  std::int32_t maxaddress = 0;
  // Five lists for each meaning i: index i * 5 holds its own words, and the next four hold
  // related[0] to related[3].
  std::vector<std::vector<std::int32_t>> lists(source.meanings.size() * 5);
  for (std::size_t i = 0; i < source.meanings.size(); ++i) {
    const ThesaurusMeaning& m = source.meanings[i];
    for (int j = 0; j < 5; ++j) {
      const auto& from = j == 0 ? m.words : m.related[j - 1];
      auto& to = lists[i * 5 + j];
      for (const std::string& w : from) {
        const std::int32_t a = address(w);
        // Drops words without an address and repeats. Different spellings can lead to the same
        // address, so comparing the words would not be enough.
        if (a < 0 || std::find(to.begin(), to.end(), a) != to.end()) continue;
        if (to.size() < kMaxListWords) to.push_back(a);
        maxaddress = std::max(maxaddress, a);
      }
    }
  }
  // Meanings by address, in the order of each word's senses. The sense lists name words in lower case; a
  // word that the lexicon holds only capitalised (Paris) takes the order under the spellings that its
  // meanings give it.
  std::map<std::int32_t, std::vector<std::size_t>> entries;
  auto lowered = [](std::string w) {
    for (char& c : w)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return w;
  };
  for (const auto& [word, senses] : source.senses) {
    std::vector<std::pair<std::int32_t, std::size_t>> ordered;  // address, meaning
    const std::int32_t own = address(word);
    for (const std::size_t s : senses) {
      // A word with an address of its own takes all its senses there; the other spellings are
      // tried only when it has none.
      if (own >= 0) {
        ordered.emplace_back(own, s);
        continue;
      }
      for (const std::string& w : source.meanings[s].words) {
        const std::int32_t a = w != word && lowered(w) == word ? address(w) : -1;
        if (a >= 0) ordered.emplace_back(a, s);
      }
    }
    // Counts the words of the sense lists for which no spelling led to an address.
    if (ordered.empty()) ++stats->unstored;
    for (const auto& [a, s] : ordered) {
      auto& e = entries[a];
      if (e.size() < kMaxMeanings && std::find(e.begin(), e.end(), s) == e.end()) e.push_back(s);
    }
  }
  // Adds the meanings that the sense lists did not give. They go behind the ordered ones, and
  // those already present keep their place.
  for (std::size_t i = 0; i < source.meanings.size(); ++i) {
    for (const std::string& w : source.meanings[i].words) {
      const std::int32_t a = address(w);
      if (a < 0) continue;
      auto& e = entries[a];
      if (e.size() < kMaxMeanings && std::find(e.begin(), e.end(), i) == e.end()) e.push_back(i);
    }
  }
  stats->words = entries.size();
  stats->meanings = source.meanings.size();
  for (const auto& [a, e] : entries) maxaddress = std::max(maxaddress, a);
  const unsigned addressbits = BitsFor(static_cast<std::uint64_t>(maxaddress));
  const std::size_t groups2 = (source.meanings.size() + kMeaningsPerGroup - 1) / kMeaningsPerGroup;
  // References stay below groups2 * 16, and one more bit on top marks the last of a word. 31
  // meanings make 3 groups, so 6 bits for values up to 48 and 7 in all.
  const unsigned refbits = BitsFor(groups2 * 16) + 1;

  // Second stage data and offsets.
  BitWriter stage2;
  std::vector<std::uint32_t> offsets2;
  for (std::size_t i = 0; i < source.meanings.size(); ++i) {
    // Only the start of a group has an offset and a byte boundary; the other meanings of the group
    // follow without gaps.
    if (i % kMeaningsPerGroup == 0) {
      stage2.Align();
      offsets2.push_back(static_cast<std::uint32_t>(stage2.Size()));
    }
    const ThesaurusMeaning& m = source.meanings[i];
    unsigned mask = 0;
    for (int j = 1; j < 5; ++j)
      if (!lists[i * 5 + j].empty()) mask |= 1u << (j - 1);
    // Class in the low four bits, filled lists in the high four: class 5 with related[0] and
    // related[2] filled gives 0x55.
    stage2.Put(static_cast<std::uint32_t>(m.klass & 15) | (mask << 4), 8);
    for (int j = 0; j < 5; ++j)
      if (j == 0 || (mask >> (j - 1)) & 1) stage2.Count(lists[i * 5 + j].size());
    PutGloss(&stage2, code, glosses[i]);
    // The addresses come last, in the order of the counts above; without those counts the lists
    // could not be told apart.
    for (int j = 0; j < 5; ++j)
      for (const std::int32_t a : lists[i * 5 + j]) stage2.Put(static_cast<std::uint32_t>(a), addressbits);
  }
  stage2.Align();
  // One offset more than there are groups, so the last group has an end as well. The first stage
  // does the same.
  offsets2.push_back(static_cast<std::uint32_t>(stage2.Size()));

  // First stage: groups of 256 addresses.
  const std::size_t groups1 = static_cast<std::size_t>(maxaddress) / 256 + 1;
  BitWriter stage1;
  std::vector<std::uint32_t> offsets1;
  auto it = entries.begin();
  for (std::size_t g = 0; g < groups1; ++g) {
    offsets1.push_back(static_cast<std::uint32_t>(stage1.Size()));
    std::vector<std::pair<int, const std::vector<std::size_t>*>> present;
    for (; it != entries.end() && static_cast<std::size_t>(it->first) / 256 == g; ++it)
      present.emplace_back(it->first % 256, &it->second);
    // An empty group writes no bytes, not even its map; its offset equals the next one.
    if (present.empty()) continue;
    // One bit for each of the 256 addresses, highest bit first: address 259 is place 3 of group 1
    // and sets 0x10 in the first byte.
    std::uint8_t map[32] = {};
    for (const auto& [p, e] : present) map[p / 8] |= static_cast<std::uint8_t>(0x80 >> (p % 8));
    for (const std::uint8_t b : map) stage1.Put(b, 8);
    for (const auto& [p, e] : present) {
      for (std::size_t k = 0; k < e->size(); ++k) {
        const std::size_t m = (*e)[k];
        // Meaning 31 is place 1 of group 2, so its reference is 2 * 16 + 1 + 1 = 34.
        const std::uint32_t ref = static_cast<std::uint32_t>((m / kMeaningsPerGroup) * 16 + m % kMeaningsPerGroup + 1);
        stage1.Put(ref | (k + 1 == e->size() ? 1u << (refbits - 1) : 0), refbits);
      }
    }
    stage1.Align();
  }
  offsets1.push_back(static_cast<std::uint32_t>(stage1.Size()));

  // `a` and `b` take the low parts and passes of the first stage, `c` and `e` those of the second.
  std::vector<std::uint16_t> a, b, c, e;
  SplitOffsets(offsets1, &a, &b);
  SplitOffsets(offsets2, &c, &e);
  // The sizes go into 16-bit header fields. This return has to release the handles and the
  // temporary file itself.
  if (a.size() > 0xFFFF || c.size() > 0xFFFF) {
    *error = "too many groups";
    lexfree(lex);
    phonfree(ph);
    std::remove(name);
    return false;
  }

  std::vector<std::uint8_t> section =
      UnflectionTable(KeptIrregular(source.irregular, KnownWords(source)), language, &stats->irregular);
  // Low byte first, independent of the machine's own byte order.
  auto put16 = [&section](std::uint32_t v) {
    section.push_back(static_cast<std::uint8_t>(v));
    section.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const std::uint32_t poolsize = 64 * 1024;
  const std::uint16_t fields[16] = {
      static_cast<std::uint16_t>(0x100 | (source.maxmeanings & 255)),
      static_cast<std::uint16_t>(pl::kThesGlosses | pl::kThesDoubleStage),
      static_cast<std::uint16_t>(a.size()),
      static_cast<std::uint16_t>(b.size()),
      static_cast<std::uint16_t>(c.size()),
      static_cast<std::uint16_t>(e.size()),
      static_cast<std::uint16_t>(code.counts.size()),
      static_cast<std::uint16_t>(code.symbols.size()),
      0,
      0,
      static_cast<std::uint16_t>(poolsize - 1),
      static_cast<std::uint16_t>(5 * kMaxListWords - 1),  // every address of a meaning is kept
      static_cast<std::uint16_t>(addressbits),
      8,
      static_cast<std::uint16_t>(refbits),
      1,
  };
  // The header's further bytes name the five lists, which readers skip.
  const std::string names = "lists: synonyms, antonyms, similar, broader, narrower";
  // The header length counts itself: 2 bytes here, 32 for the sixteen fields, then the names.
  put16(static_cast<std::uint32_t>(34 + names.size()));
  for (const std::uint16_t f : fields) put16(f);
  section.insert(section.end(), names.begin(), names.end());
  // Same order as their sizes in the header fields, by which the arrays are told apart.
  for (const auto* array : {&a, &b, &c, &e})
    for (const std::uint16_t v : *array) put16(v);
  std::vector<std::uint8_t> counts = code.counts;
  // The longest length has at least one code, so this cannot wrap below 0.
  if (!counts.empty()) counts.back() -= 1;  // the reader adds one to the last count
  section.insert(section.end(), counts.begin(), counts.end());
  section.insert(section.end(), code.symbols.begin(), code.symbols.end());
  section.insert(section.end(), stage1.bytes().begin(), stage1.bytes().end());
  // The first stage ends where the second begins.
  section.resize(section.size() + (offsets1.back() - stage1.bytes().size()), 0);
  section.insert(section.end(), stage2.bytes().begin(), stage2.bytes().end());
  stats->bytes = section.size();

  lexfree(lex);
  phonfree(ph);
  std::remove(name);
  // The section has to begin right after the last data block. A shorter lexicon is padded up to
  // that point below, a longer one is refused.
  const std::size_t start = std::size_t{firstdata + nblocks} * 1024;
  if (lexicon.size() > start) {
    *error = "the lexicon has sections after its data blocks";
    return false;
  }
  lexicon.resize(start, 0);
  lexicon.insert(lexicon.end(), section.begin(), section.end());
  // Rounds the file up to whole KB: 2500 bytes become 3072.
  lexicon.resize((lexicon.size() + 1023) / 1024 * 1024, 0);
  const std::size_t w2 = pl::kLexHeaderOffset + 4;
  // Adds the thesaurus flag to the 16-bit field in the header and keeps the flags that
  // BuildLexicon set.
  const std::uint32_t flags = (lexicon[w2] | lexicon[w2 + 1] << 8) | pl::kLexThesaurus;
  lexicon[w2] = static_cast<std::uint8_t>(flags);
  lexicon[w2 + 1] = static_cast<std::uint8_t>(flags >> 8);
  *bytes = std::move(lexicon);
  return true;
}

}  // namespace polydict

namespace polydict {
namespace {

// The values end up in the low four bits of a meaning's first byte.
int ClassOf(char pos) {
  switch (pos) {
    case 'n':
      return 5;
    case 'v':
      return 10;
    case 'a':
      return 0;
    case 's':
      return 1;
    case 'r':
      return 2;
    default:
      return -1;
  }
}

// WordNet's lemma as text: spaces for underscores, no syntactic marker.
std::string Lemma(std::string w) {
  // "galore(ip)" becomes "galore", and "attorney_general" becomes "attorney general".
  const std::size_t paren = w.find('(');
  if (paren != std::string::npos) w.erase(paren);
  std::replace(w.begin(), w.end(), '_', ' ');
  return w;
}

}  // namespace

// Reads all data files before resolving any pointer, since a pointer may lead to a later file. The
// index files then give the sense order and the exception lists the irregular forms. source->verbs
// must be filled beforehand.
bool ReadWordNet(const std::string& folder, ThesaurusSource* source, std::string* error) {
  struct Pointer {
    std::string symbol;
    std::uint64_t key;
    int target;  // word number in the target (0: all)
  };
  struct Raw {
    int klass;
    std::vector<std::string> words;
    std::vector<Pointer> pointers;
    std::string gloss;
  };
  std::map<std::uint64_t, std::size_t> bykey;  // (pos, offset) -> meaning
  std::vector<Raw> raws;
  auto key = [](char pos, std::uint64_t offset) {
    // Offsets repeat between files, so the part of speech goes above bit 40. Satellite adjectives
    // ('s') stand in the same file as 'a' and must share its key to be found.
    return (static_cast<std::uint64_t>(pos == 's' ? 'a' : pos) << 40) | offset;
  };
  const char* const parts[] = {"noun", "verb", "adj", "adv"};
  for (const char* part : parts) {
    const std::string path = folder + "/data." + part;
    std::ifstream in(path);
    if (!in) {
      *error = path + ": cannot be read";
      return false;
    }
    for (std::string line; std::getline(in, line);) {
      // WordNet files open with licence lines that start with a space.
      if (line.empty() || line[0] == ' ') continue;
      const std::size_t bar = line.find(" | ");
      std::istringstream f(line.substr(0, bar));
      std::uint64_t offset = 0;
      std::string filenum, type, count;
      f >> offset >> filenum >> type >> count;
      Raw r;
      r.klass = ClassOf(type[0]);
      // The word count is hexadecimal, so "0a" is 10, whereas the pointer count further on is
      // decimal.
      const int n = static_cast<int>(std::stoul(count, nullptr, 16));
      for (int i = 0; i < n; ++i) {
        std::string w, id;
        f >> w >> id;
        r.words.push_back(Lemma(w));
      }
      int p = 0;
      f >> p;
      for (int i = 0; i < p; ++i) {
        std::string symbol, pos, st;
        std::uint64_t target = 0;
        f >> symbol >> target >> pos >> st;
        // The last field holds two hexadecimal pairs, source word and target word; only the target
        // is kept. "0102" gives 2, and "0000" gives 0 for the whole meaning.
        r.pointers.push_back({symbol, key(pos[0], target), static_cast<int>(std::stoul(st.substr(2), nullptr, 16))});
      }
      if (bar != std::string::npos) r.gloss = line.substr(bar + 3);
      while (!r.gloss.empty() && r.gloss.back() == ' ') r.gloss.pop_back();
      // Taken before the push, so it is the index that this meaning gets, in `raws` and later in
      // source->meanings.
      bykey[key(type[0], offset)] = raws.size();
      raws.push_back(std::move(r));
    }
  }
  // Maps a pointer symbol to its place in `related`; -1 marks the kinds of pointer that the
  // thesaurus does not keep.
  auto list = [](const std::string& symbol) {
    if (symbol == "!") return 0;
    if (symbol == "&") return 1;
    if (symbol == "@" || symbol == "@i") return 2;
    if (symbol == "~" || symbol == "~i") return 3;
    return -1;
  };
  source->meanings.resize(raws.size());
  for (std::size_t i = 0; i < raws.size(); ++i) {
    ThesaurusMeaning& m = source->meanings[i];
    m.klass = raws[i].klass;
    m.words = raws[i].words;
    m.gloss = raws[i].gloss;
    for (const Pointer& p : raws[i].pointers) {
      const int j = list(p.symbol);
      const auto it = bykey.find(p.key);
      if (j < 0 || it == bykey.end()) continue;
      const auto& target = raws[it->second].words;
      // Word numbers count from 1. A pointer to the whole meaning, or to a number out of range,
      // adds all its words.
      if (p.target > 0 && p.target <= static_cast<int>(target.size()))
        m.related[j].push_back(target[p.target - 1]);
      else
        m.related[j].insert(m.related[j].end(), target.begin(), target.end());
    }
  }
  // Sense order of each lemma: nouns, verbs, adjectives, adverbs, each as the index lists them.
  std::map<std::string, std::vector<std::size_t>> senses;
  for (const char* part : parts) {
    std::ifstream in(folder + "/index." + part);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == ' ') continue;
      std::istringstream f(line);
      std::string lemma, pos;
      int synsets = 0, pointers = 0;
      f >> lemma >> pos >> synsets >> pointers;
      // The pointer symbols are read only to get past them to the sense offsets.
      for (int i = 0; i < pointers; ++i) {
        std::string skip;
        f >> skip;
      }
      int sensecount = 0, tagged = 0;
      f >> sensecount >> tagged;
      // A lemma found in several index files keeps one list, to which each part of speech appends
      // in turn.
      auto& out = senses[Lemma(lemma)];
      for (int i = 0; i < synsets; ++i) {
        std::uint64_t offset = 0;
        f >> offset;
        const auto it = bykey.find(key(pos[0], offset));
        if (it != bykey.end()) out.push_back(it->second);
      }
    }
  }
  source->senses.assign(senses.begin(), senses.end());
  // Irregular forms: the exception lists give form and base; the verb list labels the verb forms and adds
  // its own pairs.
  const struct {
    const char* file;
    int label;
  } kExceptions[] = {{"noun.exc", 7}, {"verb.exc", 3}, {"adj.exc", 11}};
  // A set, because the exception list and the verb list can name the same pair.
  std::set<std::pair<std::string, std::string>> verbpairs;
  for (const auto& e : kExceptions) {
    std::ifstream in(folder + "/" + e.file);
    for (std::string line; std::getline(in, line);) {
      std::istringstream f(line);
      std::string form, base;
      if (!(f >> form >> base)) continue;
      // Verb pairs wait until the verb list has been added, because their label depends on it.
      if (e.label == 3) {
        verbpairs.insert({Lemma(form), Lemma(base)});
        continue;
      }
      int label = e.label;
      // Comparatives and superlatives share the adjective list: the ending tells them apart (best, worst).
      if (label == 11 && form.size() > 2 && form.compare(form.size() - 2, 2, "st") == 0) label = 13;
      source->irregular.push_back({Lemma(form), Lemma(base), label});
    }
  }
  for (const auto& [base, forms] : source->verbs) {
    for (const auto* list : {&forms.past, &forms.participle})
      for (const std::string& form : *list) verbpairs.insert({form, base});
  }
  for (const auto& [form, base] : verbpairs) {
    // Label 0 means that the pair is left out.
    const int label = VerbFormLabel(form, base, source->verbs);
    if (label != 0) source->irregular.push_back({form, base, label});
  }
  return true;
}

// The verb list is read before WordNet because ReadWordNet labels verb forms with it. The output
// is written only once the whole file has been built in memory, so an earlier failure does not
// touch it.
bool CompileThesaurus(const std::string& wordnet, const std::vector<std::string>& lists, const std::string& verbs,
                      const std::string& alphabet, int language, const std::string& output, ThesaurusStats* stats,
                      std::string* error) {
  ThesaurusSource source;
  if (!verbs.empty() && !ReadVerbForms(verbs, &source.verbs, error)) return false;
  if (!ReadWordNet(wordnet, &source, error)) return false;
  for (const std::string& list : lists)
    if (!ReadWordList(list, &source.words, error)) return false;
  std::vector<std::uint8_t> bytes;
  if (!BuildThesaurus(source, alphabet, language, &bytes, stats, error)) return false;
  return WriteFileAtomically(output, bytes, error);
}

}  // namespace polydict
