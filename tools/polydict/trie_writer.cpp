/*
 * Packs word lists into a binary trie whose shared word endings are stored once. Words are brought
 * to internal form and paired with a case category, the sorted keys are folded into a minimal
 * automaton, and a serialiser lays its states out as lists of nodes. Nodes reach their targets by
 * adjacency, through a table of shared states or by absolute position, so the tables must be
 * chosen before sizes are computed and sizes settled before bytes are written. When the result
 * outgrows its pointers, the size it needed goes back through the statistics and the compile step
 * retries with fewer keys.
 */
#include "trie_writer.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "core/base/byte_reader.h"
#include "core/charset/languages.h"
#include "core/verify/word_forms.h"
#include "file_io.h"
#include "polyling.h"
#include "services/trie/trie_lexicon.h"

namespace polydict {

namespace {

using pl::u32;
using pl::u8;

constexpr u32 kHeader = 32;
constexpr u32 kMaxPosition = (1u << 20) - 1;  // absolute pointers hold 20 bits
// Table 1 keeps a position in two bytes, so a list it names must start at or below 65535.
constexpr u32 kTable1Reach = 0xFFFF;
constexpr u32 kEndCodes = 4;  // table-2 codes 0..3: end nodes with and without category and sibling

// Edges stand in letter order because the keys arrive sorted; the last edge is the one that leads
// to the most recent key.
struct State {
  u32 category = 0;  // 0: no word ends here
  std::vector<std::pair<u8, u32>> edges;
};

// The minimal acyclic automaton of sorted keys, built incrementally.
class Automaton {
 public:
  Automaton() { states_.emplace_back(); }

  // Keys must come in ascending byte order, without an empty one. States on the path of the
  // previous key stay open for new edges; once the next key leaves that path, the part below the
  // fork can no longer change and is merged.
  void Add(const std::string& key, u32 category) {
    std::size_t common = 0;
    while (common < key.size() && common < previous_.size() && key[common] == previous_[common]) ++common;
    // After "bat", the key "cat" shares no letter, so the three states below the root are
    // registered. Finish then finds the three states of "cat" equal to them, and both root edges
    // lead to the same state.
    Minimise(common);
    path_.resize(common + 1);
    u32 state = path_[common];
    for (std::size_t i = common; i < key.size(); ++i) {
      const auto next = static_cast<u32>(states_.size());
      states_.emplace_back();
      states_[state].edges.emplace_back(static_cast<u8>(key[i]), next);
      path_.resize(i + 2);
      path_[i + 1] = next;
      state = next;
    }
    states_[state].category = category;
    previous_ = key;
    path_.resize(key.size() + 1);
  }

  // Merges the path of the last key, which no later Add does; states() is minimal only after this.
  void Finish() { Minimise(0); }

  const std::vector<State>& states() const { return states_; }

 private:
  // Replaces the states of the previous key below depth `down` by their registered equals.
  void Minimise(std::size_t down) {
    // Goes from the deepest state upwards, so that a state's children are already the registered
    // ones when its signature is taken. Comparing child indices then amounts to comparing whole
    // subtrees.
    for (std::size_t d = previous_.size(); d > down; --d) {
      const u32 child = path_[d];
      const std::string signature = Signature(states_[child]);
      const auto [it, inserted] = register_.emplace(signature, child);
      if (!inserted) {
        // The duplicate stays in the array unused; only reachable states are written.
        states_[path_[d - 1]].edges.back().second = it->second;
      }
    }
  }

  // The category and each edge have fixed widths, so two different states cannot give the same
  // string.
  static std::string Signature(const State& s) {
    std::string sig(reinterpret_cast<const char*>(&s.category), sizeof s.category);
    for (const auto& [letter, child] : s.edges) {
      sig.push_back(static_cast<char>(letter));
      sig.append(reinterpret_cast<const char*>(&child), sizeof child);
    }
    return sig;
  }

  std::vector<State> states_;
  // State index at each depth of the previous key; entry 0 is the root.
  std::vector<u32> path_{0};
  std::string previous_;
  std::unordered_map<std::string, u32> register_;
};

// How one letter node is written.
struct LetterNode {
  u8 letter;
  u32 target;
  bool last;       // no sibling follows
  // Takes precedence over table 1 and absolute pointers, as adjacency costs no pointer bytes.
  bool inlined;    // the target's list follows right after this node
  u32 table1 = 0;  // index + 1 when the target is in table 1
  u8 flags = 0;
  int code = -1;  // table-2 code, or -1 for an explicit node
};

// The written form of one state: an end node when a word ends there, then a node per edge. The
// position counts from the start of the file, header included.
struct List {
  u32 state;
  bool end;
  u32 category;
  bool endHasSibling;
  std::vector<LetterNode> nodes;
  u32 position = 0;
};

// Must agree with PutNum2, since positions are computed from this size before anything is written.
// 0xEFFF is the last value to fit two bytes.
u32 Num2Size(u32 value) {
  return (value >> 8) < 240 ? 2 : 3;
}

// A first byte of 0xF0 or more announces a third byte and lends its low four bits to the value,
// which gives 20 bits in all. 0xF000 is written as F0 F0 00.
void PutNum2(std::vector<u8>& out, u32 value) {
  const u32 high = value >> 8;
  if (high < 240) {
    out.push_back(static_cast<u8>(high));
  } else {
    out.push_back(static_cast<u8>(0xF0 | (high >> 8)));
    out.push_back(static_cast<u8>(high & 0xFF));
  }
  out.push_back(static_cast<u8>(value & 0xFF));
}

// 300 is 0x12C and becomes F1 2C. A leading zero byte marks the long form, so the value 0 itself
// has to use that form too.
void PutNum3(std::vector<u8>& out, u32 value) {
  if (value >= 1 && value < 240) {
    out.push_back(static_cast<u8>(value));
  } else if (value < 4096 && value >= 240) {
    out.push_back(static_cast<u8>(0xF0 | (value >> 8)));
    out.push_back(static_cast<u8>(value & 0xFF));
  } else {
    out.push_back(0);
    out.push_back(static_cast<u8>(value >> 16));
    out.push_back(static_cast<u8>(value >> 8));
    out.push_back(static_cast<u8>(value));
  }
}

// Same scheme as PutNum3, but the long form carries two bytes after the zero instead of three.
void PutNum4(std::vector<u8>& out, u32 value) {
  if (value >= 1 && value < 240) {
    out.push_back(static_cast<u8>(value));
  } else if (value >= 240 && value < 4096) {
    out.push_back(static_cast<u8>(0xF0 | (value >> 8)));
    out.push_back(static_cast<u8>(value & 0xFF));
  } else {
    out.push_back(0);
    out.push_back(static_cast<u8>(value >> 8));
    out.push_back(static_cast<u8>(value));
  }
}

// Bit 1 says that a category number follows, bit 0 that letter nodes follow. Category 1 is implied
// and costs no byte: category 3 with letters after it gives code 3, category 1 without gives 0.
// The first rows of table 2 are built in this same order.
u8 EndCode(u32 category, bool sibling) {
  return static_cast<u8>((category != 1 ? 2 : 0) + (sibling ? 1 : 0));
}

// The category that more queries match: lower case covers capitalised, which covers capitals.
u32 Broader(u32 a, u32 b) {
  // Classes 1 to 3 rank as they are and everything else behind them, so 0 ranks 4 and loses to 3.
  auto rank = [](u32 c) { return c >= 1 && c <= 3 ? c : 4 + c; };
  return rank(a) <= rank(b) ? a : b;
}

// Keeps references to the states and the options, so both must outlive it.
class Serialiser {
 public:
  Serialiser(const std::vector<State>& states, const TrieOptions& options) : states_(states), options_(options) {}

  // The bytes the trie needed when Run failed for its size.
  std::size_t needed() const { return needed_; }

  // The order is fixed: table 1 needs the lists, the node flags depend on table 1, table 2 counts
  // those flags, and placement needs the sizes of both tables.
  bool Run(std::vector<u8>* bytes, std::string* error) {
    Order();
    ChooseTable1();
    ChooseTable2();
    if (!Place(error)) return false;
    Write(bytes);
    return true;
  }

 private:
  // Set only when the trie exceeds the pointer range; it stays 0 for other failures, which tells
  // the caller that dropping keys by size is not called for.
  std::size_t needed_ = 0;
  // Lays the lists out: table-1 candidates first, then depth first from the root, each list followed,
  // when it can be, by the list of its last node's target.
  void Order() {
    std::vector<u32> references(states_.size(), 0);
    for (const auto& s : states_)
      for (const auto& e : s.edges) ++references[e.second];
    std::vector<u32> byUse;
    // Starts at 1 because nothing points to the root. A merged duplicate has lost its one incoming
    // edge, so it cannot qualify.
    for (u32 s = 1; s < states_.size(); ++s)
      if (references[s] > 1) byUse.push_back(s);
    std::stable_sort(byUse.begin(), byUse.end(), [&](u32 a, u32 b) { return references[a] > references[b]; });
    if (byUse.size() > pl::kTrieTable1Max) byUse.resize(pl::kTrieTable1Max);
    table1States_ = byUse;
    listOf_.assign(states_.size(), -1);
    // Early lists get low positions, which is what the two-byte entries of table 1 require.
    for (const u32 s : table1States_) Emit(s);
    Emit(0);
  }

  // Uses its own stack instead of recursion. The inner loop follows the chain of last edges, since
  // the last node of a list is the one that the next list can directly follow.
  void Emit(u32 start) {
    std::vector<u32> pending{start};
    while (!pending.empty()) {
      u32 s = pending.back();
      pending.pop_back();
      while (listOf_[s] < 0) {
        const State& state = states_[s];
        List list{s, state.category != 0, state.category, !state.edges.empty(), {}};
        for (std::size_t i = 0; i < state.edges.size(); ++i) {
          list.nodes.push_back(
              LetterNode{state.edges[i].first, state.edges[i].second, i + 1 == state.edges.size(), false});
        }
        listOf_[s] = static_cast<int>(lists_.size());
        lists_.push_back(std::move(list));
        // Must come before the loop below, whose start index would wrap around for a state without
        // edges.
        if (state.edges.empty()) break;
        // Pushed in reverse and without the last edge, so the target of the first edge is popped
        // first.
        for (std::size_t i = state.edges.size() - 1; i-- > 0;) pending.push_back(state.edges[i].second);
        const u32 last = state.edges.back().second;
        // A target that is already laid out elsewhere cannot follow here; the node keeps a
        // pointer. Otherwise the next pass appends the target at once, and that adjacency is what
        // the inlined mark promises.
        if (listOf_[last] >= 0) break;
        lists_.back().nodes.back().inlined = true;
        s = last;
      }
    }
  }

  void ChooseTable1() {
    // Indices are shifted by one so that 0 can mean "not in table 1".
    for (std::size_t i = 0; i < table1States_.size(); ++i) table1Index_[table1States_[i]] = static_cast<u32>(i) + 1;
    for (auto& list : lists_) {
      for (auto& n : list.nodes) {
        const auto it = table1Index_.find(n.target);
        if (!n.inlined && it != table1Index_.end()) n.table1 = it->second;
        const u32 child = n.inlined ? pl::kTrieChildInline : n.table1 ? pl::kTrieChildTable : pl::kTrieChildAbsolute;
        n.flags = static_cast<u8>(child | (n.last ? pl::kTrieSiblingNone : pl::kTrieSiblingNext));
      }
    }
  }

  // Gives one-byte codes to the most frequent pairs of letter and flags; the rest are written
  // explicitly with a code byte and the letter.
  void ChooseTable2() {
    std::map<std::pair<u8, u8>, u32> uses;
    for (const auto& list : lists_)
      for (const auto& n : list.nodes) ++uses[{n.letter, n.flags}];
    std::vector<std::pair<u32, std::pair<u8, u8>>> ranked;
    ranked.reserve(uses.size());
    for (const auto& [key, count] : uses) ranked.emplace_back(count, key);
    // Equal counts keep the order of the map, so the same input gives the same table.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    table2_.clear();
    for (u32 i = 0; i < kEndCodes; ++i) {
      const bool category = i >= 2;
      const bool sibling = i & 1;
      table2_.push_back({0, static_cast<u8>(pl::kTrieEnd | pl::kTrieChildNone | (category ? pl::kTrieCategory : 0) |
                                            (sibling ? pl::kTrieSiblingNext : 0))});
    }
    std::map<std::pair<u8, u8>, int> codes;
    for (const auto& [count, key] : ranked) {
      if (table2_.size() >= pl::kTrieTable2Max) break;
      if (options_.format == 2 && key.first == 0) continue;
      codes[key] = static_cast<int>(table2_.size());
      table2_.push_back(key);
    }
    for (auto& list : lists_)
      for (auto& n : list.nodes)
        if (const auto it = codes.find({n.letter, n.flags}); it != codes.end()) n.code = it->second;
  }

  // Reads the target's position as known so far, which may come from the previous round of Place.
  u32 NodeSize(const LetterNode& n) const {
    u32 size = n.code >= 0 ? 1 : (options_.format == 1 ? 2 : 1 + Num4Size(n.letter));
    if (n.table1) {
      size += 1;
    } else if (!n.inlined) {
      size += Num2Size(lists_[listOf_[n.target]].position);
    }
    return size;
  }
  static u32 Num4Size(u32 v) { return v >= 1 && v < 240 ? 1 : v < 4096 ? 2 : 3; }

  u32 ListSize(const List& list) const {
    u32 size = 0;
    if (list.end) size += list.category != 1 ? 2 : 1;
    for (const auto& n : list.nodes) size += NodeSize(n);
    return size;
  }

  // Positions depend on pointer widths and widths on positions: iterate until nothing moves.
  bool Place(std::string* error) {
    table1At_ = kHeader;
    table2At_ = table1At_ + 2 * static_cast<u32>(table1States_.size());
    const u32 tablesEnd = table2At_ + static_cast<u32>(table2_.size()) * (options_.format == 2 ? 3 : 2);
    // Positions start at 0, the narrowest guess, so from round to round they can only grow, and
    // pointers only widen from two bytes to three. That is why the loop settles.
    for (int round = 0; round < 64; ++round) {
      bool moved = false;
      u32 at = tablesEnd;
      for (auto& list : lists_) {
        if (list.position != at) moved = true;
        list.position = at;
        at += ListSize(list);
      }
      end_ = at;
      if (!moved && round > 0) break;
    }
    // Sizing still counts three bytes for a pointer beyond the range, so the end remains a usable
    // measure of how much too large the trie is.
    if (end_ > kMaxPosition) {
      needed_ = end_;
      *error = "the trie needs " + std::to_string(end_) + " bytes, more than its pointers can reach";
      return false;
    }
    for (const u32 s : table1States_) {
      if (lists_[listOf_[s]].position > kTable1Reach) {
        *error = "a shared ending lies beyond the first 64 KB";
        return false;
      }
    }
    return true;
  }

  // Has to emit exactly the bytes that Place counted, or the pointers miss their lists.
  void Write(std::vector<u8>* bytes) {
    std::vector<u8> out(kHeader, 0);
    std::copy_n(options_.format == 1 ? "FEP1" : "FEP2", 4, out.begin());
    u32 depth = 0;
    DepthOf(0, 0, &depth);
    pl::PutLe16(&out[8], depth);
    pl::PutLe16(&out[10], 0);
    // The root is stored explicitly because the lists of table-1 states come before it.
    const u32 root = lists_[listOf_[0]].position;
    out[12] = static_cast<u8>(root);
    out[13] = static_cast<u8>(root >> 8);
    out[14] = static_cast<u8>(root >> 16);
    pl::PutLe16(&out[16], table1At_);
    pl::PutLe16(&out[18], static_cast<u32>(table1States_.size()));
    pl::PutLe16(&out[20], table2At_);
    out[22] = static_cast<u8>(table2_.size());
    out[26] = static_cast<u8>(options_.language);
    // The table is split by column: the low bytes of all positions, then the high bytes.
    for (const u32 s : table1States_) out.push_back(static_cast<u8>(lists_[listOf_[s]].position));
    for (const u32 s : table1States_) out.push_back(static_cast<u8>(lists_[listOf_[s]].position >> 8));
    for (const auto& e : table2_) out.push_back(e.first);
    // Format 2 has a second letter column, zero here because letters are single bytes; Place
    // counts three bytes per entry for it.
    if (options_.format == 2)
      for (std::size_t i = 0; i < table2_.size(); ++i) out.push_back(0);
    for (const auto& e : table2_) out.push_back(e.second);
    for (const auto& list : lists_) {
      if (list.end) {
        out.push_back(EndCode(list.category, list.endHasSibling));
        if (list.category != 1) PutNum3(out, list.category);
      }
      for (const auto& n : list.nodes) {
        if (n.code >= 0) {
          out.push_back(static_cast<u8>(n.code));
        } else {
          out.push_back(static_cast<u8>(pl::kTrieFirstExplicitCode | n.flags));
          if (options_.format == 1)
            out.push_back(n.letter);
          else
            PutNum4(out, n.letter);
        }
        if (n.table1)
          out.push_back(static_cast<u8>(n.table1 - 1));
        else if (!n.inlined)
          PutNum2(out, lists_[listOf_[n.target]].position);
      }
    }
    *bytes = std::move(out);
  }

  void DepthOf(u32 state, u32 depth, u32* deepest) {
    // The deepest key length; memoised per state, as states are shared.
    if (depthMemo_.empty()) depthMemo_.assign(states_.size(), -1);
    *deepest = std::max(*deepest, depth + Height(state));
  }
  // Recursion goes no deeper than the longest key. The memo matters because a shared state can be
  // reached along many paths.
  u32 Height(u32 state) {
    if (depthMemo_[state] >= 0) return static_cast<u32>(depthMemo_[state]);
    u32 h = 0;
    for (const auto& e : states_[state].edges) h = std::max(h, 1 + Height(e.second));
    depthMemo_[state] = static_cast<int>(h);
    return h;
  }

  const std::vector<State>& states_;
  const TrieOptions& options_;
  std::vector<u32> table1States_;
  std::unordered_map<u32, u32> table1Index_;
  std::vector<std::pair<u8, u8>> table2_;
  std::vector<List> lists_;
  // Index into lists_ for each state, or -1 while the state has no list.
  std::vector<int> listOf_;
  std::vector<int> depthMemo_;
  u32 table1At_ = 0, table2At_ = 0, end_ = 0;
};

}  // namespace

// Takes the keys by value, as it sorts them and moves from them. Unsuitable keys are dropped
// without being counted, and `stats` may be null.
bool BuildTrieFromKeys(std::vector<TrieKey> keys, const TrieOptions& options, std::vector<std::uint8_t>* bytes,
                       TrieStats* stats, std::string* error) {
  if (!pl::lang_cfg(static_cast<u32>(options.language))) {
    *error = "invalid language " + std::to_string(options.language);
    return false;
  }
  std::sort(keys.begin(), keys.end());
  std::vector<TrieKey> unique;
  for (auto& k : keys) {
    if (k.first.empty() || k.first.size() > pl::kMaxWord || k.first.find('\0') != std::string::npos) continue;
    // Sorting has put equal keys side by side, so comparing with the last one kept finds each
    // duplicate.
    if (!unique.empty() && unique.back().first == k.first)
      unique.back().second = Broader(unique.back().second, k.second);
    else
      unique.push_back(std::move(k));
  }
  if (unique.empty()) {
    *error = "no words to store";
    return false;
  }
  Automaton automaton;
  // Category 0 would mean that no word ends there, so it is stored as 1.
  for (const auto& [key, category] : unique) automaton.Add(key, category != 0 ? category : 1);
  automaton.Finish();
  Serialiser serialiser(automaton.states(), options);
  if (!serialiser.Run(bytes, error)) {
    // CompileTrie uses this size to decide how many keys to give up.
    if (stats) stats->bytes = serialiser.needed();
    return false;
  }
  if (stats) {
    stats->keys = unique.size();
    stats->bytes = bytes->size();
  }
  return true;
}

// German compounds read bits 5-7 of a part's category: the category rule takes 0xE0 for a noun, and a
// compound whose parts carry it must be capitalised. A capitalised word of a German list is a noun or a name.
constexpr u32 kNounBits = 0xE0;

bool MarksNouns(int language) {
  return language == PL_LANG_GERMAN || language == PL_LANG_GERMAN2;
}

// Counts a word before duplicates are merged, so the number of words can exceed the number of keys
// stored.
std::vector<TrieKey> TrieKeys(const std::vector<SourceWord>& words, int language, TrieStats* stats) {
  std::vector<TrieKey> keys;
  const bool nouns = MarksNouns(language);
  for (const auto& w : words) {
    std::vector<std::uint16_t> units;
    if (!Utf8ToUtf16(w.text, &units)) {
      if (stats) ++stats->skipped;
      continue;
    }
    std::vector<char> internal(3 * units.size() + 1);
    const int unclean = fm_unicode(internal.data(), units.data(), language, nullptr);
    const std::string word(internal.data());
    if (unclean != 0 || word.empty() || word.size() > pl::kMaxWord) {
      if (stats) ++stats->skipped;
      continue;
    }
    u8 form[2 * PL_LEXFORM_SIZE] = {};
    const u32 flags = pl::doflags(pl::Bytes(word.c_str()), form, language);
    if (flags == 0) {
      if (stats) ++stats->skipped;
      continue;
    }
    // Special forms keep their own spelling as the key; the others are stored under the form that
    // doflags wrote.
    if (flags & PL_FORM_SPECIAL)
      keys.emplace_back(word, PL_FORM_LOWER);
    else if (nouns && (flags & PL_FORM_CLASS_MASK) == PL_FORM_CAPITALISED)
      keys.emplace_back(pl::Chars(form), PL_FORM_CAPITALISED | kNounBits);
    else
      keys.emplace_back(pl::Chars(form), flags & PL_FORM_CLASS_MASK);
    if (stats) ++stats->words;
  }
  return keys;
}

bool CompileTrie(const std::vector<std::string>& lists, const TrieOptions& options, const std::string& output,
                 TrieStats* stats, std::string* error) {
  std::vector<SourceWord> words;
  for (const auto& list : lists)
    if (!ReadWordList(list, &words, error)) return false;
  TrieStats local;
  // The build step reads the size back from the statistics, so they are needed even when the
  // caller passes none.
  TrieStats* s = stats ? stats : &local;
  std::vector<TrieKey> keys = TrieKeys(words, options.language, s);
  std::vector<std::uint8_t> bytes;
  if (options.fit) {
    // Shorter words first, so that a trie too large for its pointers gives up the longest.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TrieKey& a, const TrieKey& b) { return a.first.size() < b.first.size(); });
  }
  // Builds the longest run of keys from `first` that fits one trie, or all of them; `end` gets where it ends.
  const auto build = [&](std::size_t first, std::size_t* end) {
    std::vector<TrieKey> run(keys.begin() + static_cast<std::ptrdiff_t>(first), keys.end());
    for (;;) {
      std::string failure;
      if (BuildTrieFromKeys(run, options, &bytes, s, &failure)) break;
      // Retrying makes sense only for a trie that is too large; any other failure, or a run of a
      // single key, ends the attempt.
      if (!options.fit || s->bytes <= kMaxPosition || run.size() < 2) {
        *error = failure;
        return false;
      }
      // Scales the run by the excess and takes 5% off as a margin. With 200000 keys that need
      // twice the limit, 95000 remain. The factor stays below 0.95, so the run shrinks every time.
      const std::size_t keep = static_cast<std::size_t>(static_cast<double>(run.size()) * 0.95 * kMaxPosition /
                                                        static_cast<double>(s->bytes));
      run.resize(keep);
    }
    *end = first + run.size();
    return true;
  };
  std::size_t end = 0;
  if (!build(0, &end)) return false;
  s->parts = 1;
  if (options.fit) {
    // The finished part is written before the next build because both use the same buffer. The
    // last part leaves the loop unwritten and is saved by the final return.
    for (std::size_t first = end; first < keys.size() && s->parts < options.parts; first = end) {
      if (!WriteFileAtomically(PartName(output, s->parts), bytes, error) || !build(first, &end)) return false;
      ++s->parts;
    }
    RemovePartsFrom(output, s->parts + 1);
  }
  // Keys beyond the last permitted part. With 1000 keys and an end at 900, 100 are left and the
  // word count drops by as many; the minimum keeps the unsigned count from wrapping.
  s->left = keys.size() - end;
  s->words -= std::min(s->words, s->left);
  return WriteFileAtomically(PartName(output, s->parts), bytes, error);
}

}  // namespace polydict
