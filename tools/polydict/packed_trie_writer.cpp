/*
 * Builds a trie of the words in memory, flattens it into a stream of nibble-coded nodes laid out
 * on 16 KB pages, and puts the header, tables and special words in front. The order matters:
 * letters get their indices by frequency and the child table is settled before `Builder::List`
 * emits nodes, because a node's length depends on both. `Layout` then lengthens some nodes to
 * close page ends and fixes each position, after which the nibbles and the child table can be
 * written. `CompilePackedTrie` wraps this with the parsing of a text source and the writing of the
 * result.
 */
#include "packed_trie_writer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

namespace polydict {

namespace {

// Positions and sizes count nibbles, two to a byte, so one 16384-byte page is 32768 of them.
constexpr std::uint32_t kPageNibbles = 2 * 16384;
constexpr std::uint32_t kSkipNibbles = 12;  // even pages start 6 bytes in
// A child-table entry keeps its page number in four bits, so pages 0 to 15 are all it can address.
constexpr std::uint32_t kMaxPages = 16;

struct TrieNode {
  // The map's order is the order of siblings in the stream: codes sort below 32 and so come before
  // the letters.
  std::map<std::uint8_t, std::unique_ptr<TrieNode>> children;  // letters, and codes below 32
  bool end = false;                                            // a word with the default code ends here
};

// One node of the stream in the order it is written.
struct Item {
  bool tablenode = false;   // a code leaf, written as an index into the node table
  std::uint8_t flags = 0;   // last sibling 8, word end 4, child kind
  std::uint32_t index = 0;  // letter index, or node-table index
  std::uint32_t table = 0;  // child-table index (from its second entry) for child kind 2
  bool padded = false;      // written with the letter's copy one nibble longer
  // One nibble of flags, then the letter index as a run of 15s and a remainder, then two nibbles
  // when a child-table index follows. Index 31 takes 31 / 15 + 1 = 3 letter nibbles, and its copy
  // at 46 takes 4, so padding costs exactly one nibble.
  std::uint32_t Size() const {
    if (tablenode) return 2;
    const std::uint32_t letter = (index + (padded ? 15 : 0)) / 15 + 1;
    return 1 + letter + ((flags & 3) == 2 ? 2 : 0);
  }
  bool Paddable() const { return !tablenode && !padded; }
};

// Collects the tables and the node stream while the trie is flattened. `tabled` and `tablelists`
// mirror each other: the list at position t of `tablelists` has the value t in `tabled`, and
// `liststarts` follows the same order.
struct Builder {
  std::vector<std::uint8_t> letterindex = std::vector<std::uint8_t>(256, 0);  // letter -> primary index
  std::vector<std::uint8_t> letters;                                          // the letter table
  std::vector<std::uint8_t> codeindex = std::vector<std::uint8_t>(32, 0xFF);  // code -> node-table index
  std::vector<std::uint8_t> codes;
  std::vector<Item> items;
  std::vector<std::size_t> liststarts;      // items that start the lists of the child table
  std::vector<const TrieNode*> tablelists;  // the nodes whose lists the child table reaches
  std::map<const TrieNode*, std::uint32_t> tabled;
  std::size_t nodes = 0;

  // Emits the children of `node` as one sibling list, depth first: a child's own list follows it
  // directly unless `tabled` names it. `letterindex`, `codeindex` and `tabled` must therefore be
  // complete before the first call.
  void List(const TrieNode& node) {
    std::size_t k = 0;
    for (const auto& [letter, child] : node.children) {
      const bool last = ++k == node.children.size();
      Item it;
      ++nodes;
      if (letter < 32) {
        it.tablenode = true;
        it.index = codeindex[letter];
        it.flags = last ? 8 : 0;
        items.push_back(it);
        continue;
      }
      it.index = letterindex[letter];
      // A list reached through the child table is written later; siblings then need no skip over it.
      const auto table = tabled.find(child.get());
      const std::uint8_t kind = child->children.empty() ? 0 : table != tabled.end() ? 2 : 1;
      if (kind == 2) it.table = table->second;
      it.flags = static_cast<std::uint8_t>((last ? 8 : 0) | (child->end ? 4 : 0) | kind);
      items.push_back(it);
      if (kind == 1) List(*child);
    }
  }
};

// Lays the items out on pages: a node never crosses a page end, and a page is filled exactly by writing
// some letters of the page with their longer copies. Returns the position of each item.
bool Layout(std::vector<Item>& items, std::vector<std::uint32_t>* positions, std::uint32_t* pages, std::string* error) {
  std::size_t pagestart = 0;
  std::uint32_t pos = kSkipNibbles, page = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::uint32_t size = items[i].Size();
    // At position 32767 a node of 2 nibbles does not fit and the gap is 1. Walking back from the
    // node before it, each letter node not yet padded absorbs one nibble; the walk stops at the
    // page's first item, since earlier pages are already full.
    if (pos + size > kPageNibbles) {
      std::uint32_t gap = kPageNibbles - pos;
      for (std::size_t j = i; gap > 0 && j-- > pagestart;) {
        if (!items[j].Paddable()) continue;
        items[j].padded = true;
        --gap;
      }
      if (gap > 0) {
        *error = "a page cannot be filled";
        return false;
      }
      ++page;
      pos = (page & 1) ? 0 : kSkipNibbles;
      pagestart = i;
    }
    pos += size;
  }
  *pages = page + 1;
  if (*pages > kMaxPages) {
    *error = "the list needs " + std::to_string(*pages) + " pages; the format holds 16";
    return false;
  }
  // Positions are taken in a second pass because padding shifts nodes that the first pass had
  // already gone by. Full pages now end exactly on the limit, so a test for equality finds each
  // page change.
  positions->clear();
  page = 0;
  pos = kSkipNibbles;
  for (const Item& it : items) {
    if (pos == kPageNibbles) {
      ++page;
      pos = (page & 1) ? 0 : kSkipNibbles;
    }
    positions->push_back(page * kPageNibbles + pos);
    pos += it.Size();
  }
  return true;
}

struct NibbleWriter {
  std::vector<std::uint8_t> data;
  // An even position is the high half of its byte. Nibbles are merged with OR, so each position
  // may be written just once.
  void Put(std::uint32_t at, std::uint8_t nibble) {
    const std::uint32_t byte = at / 2;
    if (data.size() <= byte) data.resize(byte + 1, 0);
    if (at & 1)
      data[byte] = static_cast<std::uint8_t>(data[byte] | (nibble & 15));
    else
      data[byte] = static_cast<std::uint8_t>(data[byte] | (nibble & 15) << 4);
  }
};

// Low byte first.
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

bool BuildPackedTrie(const std::vector<PackedTrieWord>& words, const std::vector<PackedTrieSpecial>& specials,
                     const PackedTrieOptions& options, std::vector<std::uint8_t>* bytes, PackedTrieStats* stats,
                     std::string* error) {
  TrieNode root;
  std::vector<std::size_t> frequency(256, 0);
  Builder b;
  bool codechildren = false;
  for (const PackedTrieWord& w : words) {
    // The empty word is refused because it would end at the root, which has no node of its own in
    // the stream. Codes must stay below 32 since they share the child map with letters, which
    // start at 32.
    if (w.word.empty() || w.word.size() >= 63 || w.code >= 32) {
      *error = "cannot store \"" + w.word + "\"";
      return false;
    }
    TrieNode* n = &root;
    for (char ch : w.word) {
      const auto c = static_cast<std::uint8_t>(ch);
      if (c < 32) {
        *error = "a control character in \"" + w.word + "\"";
        return false;
      }
      // Counted per word, not per trie node, so a prefix shared by ten words adds ten to each of
      // its letters.
      ++frequency[c];
      auto& child = n->children[c];
      if (!child) child = std::make_unique<TrieNode>();
      n = child.get();
    }
    if (w.code == options.defaultcode) {
      n->end = true;
    } else {
      // A repeated word with the same code just replaces an equal empty leaf. A word given with
      // several codes keeps them all, the default one as `end` and the others as leaves.
      n->children[w.code] = std::make_unique<TrieNode>();
      if (b.codeindex[w.code] == 0xFF) {
        // The node-table index is written as a single nibble, so 16 codes are the limit.
        if (b.codes.size() == 16) {
          *error = "more than 16 category codes";
          return false;
        }
        b.codeindex[w.code] = static_cast<std::uint8_t>(b.codes.size());
        b.codes.push_back(w.code);
      }
      codechildren = true;
    }
  }
  // Letters by frequency; each band of 15 is followed by the same letters once more, one nibble longer.
  std::vector<std::uint8_t> order;
  for (int c = 32; c < 256; ++c)
    if (frequency[c]) order.push_back(static_cast<std::uint8_t>(c));
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint8_t x, std::uint8_t y) { return frequency[x] > frequency[y]; });
  const std::size_t bands = (order.size() + 14) / 15;
  // The size of the letter table is stored in one byte, which allows 8 bands, or 120 different
  // letters.
  if (30 * bands > 255) {
    *error = "too many different letters";
    return false;
  }
  // The 17th letter (k = 16) gets index 30 + 1 = 31 and its copy 46. Slots of an unfilled last
  // band stay 0.
  b.letters.assign(30 * bands, 0);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t index = 30 * (k / 15) + k % 15;
    b.letters[index] = b.letters[index + 15] = order[k];
    b.letterindex[order[k]] = static_cast<std::uint8_t>(index);
  }
  // The root list: each child list is reached through the child table, and so are the lists of the
  // largest second letters while the table has room.
  if (root.children.empty()) {
    *error = "no words";
    return false;
  }
  std::size_t k = 0;
  // The root's children are all letters, as no word is empty, so code leaves need no case here. A
  // child with a list goes into the child table unconditionally, since nothing is written inline
  // after a root node.
  for (const auto& [letter, child] : root.children) {
    const bool last = ++k == root.children.size();
    Item it;
    it.index = b.letterindex[letter];
    it.flags = static_cast<std::uint8_t>((last ? 8 : 0) | (child->end ? 4 : 0) | (child->children.empty() ? 0 : 2));
    if (!child->children.empty()) {
      it.table = static_cast<std::uint32_t>(b.tablelists.size());
      b.tabled[child.get()] = it.table;
      b.tablelists.push_back(child.get());
    }
    b.items.push_back(it);
    ++b.nodes;
  }
  if (b.tablelists.size() > 256) {
    *error = "too many first letters";
    return false;
  }
  // Candidates for the remaining table slots, by subtree size: moving the largest lists out of
  // line spares a reader the longest skips between siblings.
  std::vector<std::pair<std::size_t, const TrieNode*>> second;
  std::function<std::size_t(const TrieNode&)> size = [&](const TrieNode& n) {
    std::size_t total = 1;
    for (const auto& c : n.children) total += size(*c.second);
    return total;
  };
  for (const auto& first : root.children)
    for (const auto& c : first.second->children)
      if (c.first >= 32 && !c.second->children.empty()) second.emplace_back(size(*c.second), c.second.get());
  std::stable_sort(second.begin(), second.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  for (const auto& [n, node] : second) {
    // A table index is written as two nibbles, so it must stay below 256.
    if (b.tablelists.size() >= 256) break;
    b.tabled[node] = static_cast<std::uint32_t>(b.tablelists.size());
    b.tablelists.push_back(node);
  }
  // Every list is registered by now, so `List` can point to a later one by its index before that
  // list has a position.
  for (const TrieNode* list : b.tablelists) {
    b.liststarts.push_back(b.items.size());
    b.List(*list);
  }
  std::vector<std::uint32_t> positions;
  std::uint32_t pages = 0;
  if (!Layout(b.items, &positions, &pages, error)) return false;
  NibbleWriter out;
  for (std::size_t i = 0; i < b.items.size(); ++i) {
    const Item& it = b.items[i];
    std::uint32_t at = positions[i];
    // A flag nibble of 0 or 8 marks a code leaf unambiguously: a letter node lies on the path of
    // some word, so it has an end flag or a child kind that is not 0.
    if (it.tablenode) {
      out.Put(at++, it.flags & 8);
      out.Put(at++, static_cast<std::uint8_t>(it.index));
      continue;
    }
    out.Put(at++, it.flags);
    std::uint32_t index = it.index + (it.padded ? 15 : 0);
    // Index 31 comes out as 15, 15, 1.
    for (; index >= 15; index -= 15) out.Put(at++, 15);
    out.Put(at++, static_cast<std::uint8_t>(index));
    if ((it.flags & 3) == 2) {
      out.Put(at++, static_cast<std::uint8_t>(it.table >> 4));
      out.Put(at++, static_cast<std::uint8_t>(it.table & 15));
    }
  }
  const std::uint32_t end = positions.back() + b.items.back().Size();
  out.data.resize((end + 1) / 2, 0);

  std::vector<std::uint8_t>& f = *bytes;
  f.assign(256, 0);
  // At most 255 bytes are copied, which leaves at least one zero at the end of the 256-byte field.
  std::copy_n(options.name.begin(), std::min<std::size_t>(options.name.size(), 255), f.begin());
  std::uint8_t header[16] = {};
  header[0] = static_cast<std::uint8_t>(options.language);
  header[3] = 1;
  header[10] = options.defaultcode;
  header[11] = codechildren ? 1 : 0;
  f.insert(f.end(), header, header + 16);
  // The child table: the root list, then each first letter's list.
  std::vector<std::uint8_t> table1;
  // Three bytes: the byte offset in the page, low byte first, then the page with bit 4 set for an
  // odd nibble. Position 32773 is nibble 5 of page 1, giving offset 2 and a third byte of 17.
  auto entry = [&](std::uint32_t position) {
    const std::uint32_t page = position / kPageNibbles, within = position % kPageNibbles;
    Put16(table1, within / 2);
    table1.push_back(static_cast<std::uint8_t>(page | (within & 1) << 4));
  };
  entry(positions[0]);
  for (std::size_t start : b.liststarts) entry(positions[start]);
  std::vector<PackedTrieSpecial> sorted = specials;
  std::sort(sorted.begin(), sorted.end(),
            [](const PackedTrieSpecial& x, const PackedTrieSpecial& y) { return x.word < y.word; });
  std::vector<std::uint8_t> block;
  // Each record is the code, the word and the replacement, both ended by a zero byte, so an empty
  // replacement still takes its zero.
  for (const PackedTrieSpecial& s : sorted) {
    block.push_back(s.code);
    block.insert(block.end(), s.word.begin(), s.word.end());
    block.push_back(0);
    block.insert(block.end(), s.replacement.begin(), s.replacement.end());
    block.push_back(0);
  }
  if (block.size() > 0xFFFF) {
    *error = "the special words take more than 65535 bytes";
    return false;
  }
  // The count leaves out the root's entry, matching the indices in the nodes, which start from the
  // second entry. The sections after these fields follow in the order of their sizes here, with
  // nothing between them.
  Put16(f, static_cast<std::uint32_t>(table1.size() / 3 - 1));
  Put16(f, static_cast<std::uint32_t>(b.codes.size()));
  f.push_back(static_cast<std::uint8_t>(b.letters.size()));
  Put16(f, static_cast<std::uint32_t>(block.size()));
  Put16(f, static_cast<std::uint32_t>(sorted.size()));
  f.insert(f.end(), 7, 0);
  // Taken from whole bytes, so a stream that ends on a high nibble counts one filler nibble too.
  const std::uint32_t nibbles = static_cast<std::uint32_t>(2 * out.data.size());
  for (int s = 0; s < 32; s += 8) f.push_back(static_cast<std::uint8_t>(nibbles >> s));
  Put16(f, 16);
  f.insert(f.end(), 2, 0);
  f.insert(f.end(), table1.begin(), table1.end());
  for (std::uint8_t code : b.codes) f.insert(f.end(), {code, 0, 0, 0});
  f.insert(f.end(), b.letters.begin(), b.letters.end());
  f.insert(f.end(), block.begin(), block.end());
  f.insert(f.end(), out.data.begin(), out.data.end());
  if (stats) *stats = PackedTrieStats{words.size(), b.nodes, pages};
  return true;
}

bool CompilePackedTrie(const std::string& source, const std::string& output, const PackedTrieOptions& options,
                       std::string* error) {
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    *error = source + ": cannot be read";
    return false;
  }
  std::vector<PackedTrieWord> words;
  std::vector<PackedTrieSpecial> specials;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // The file is opened in binary mode, so the CR of a CRLF line end is still there.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream parts(line[0] == '!' ? line.substr(1) : line);
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
    // A missing field means the default code; text that is no number, or a value outside 1 to 31,
    // gives -1 and makes the line bad.
    auto code = [&](std::size_t i) -> int {
      if (fields.size() <= i) return options.defaultcode;
      try {
        const int c = std::stoi(fields[i]);
        return c > 0 && c < 32 ? c : -1;
      } catch (...) {
        return -1;
      }
    };
    // The code is the third field of a special word and the second of a plain one. A line holding
    // just "!" yields no fields and is refused.
    const int c = code(line[0] == '!' ? 2 : 1);
    if (c < 0 || fields.empty()) {
      *error = source + ":" + std::to_string(number) + ": bad line";
      return false;
    }
    if (line[0] == '!')
      specials.push_back({fields[0], fields.size() > 1 ? fields[1] : "", static_cast<std::uint8_t>(c)});
    else
      words.push_back({fields[0], static_cast<std::uint8_t>(c)});
  }
  std::vector<std::uint8_t> bytes;
  PackedTrieStats stats;
  if (!BuildPackedTrie(words, specials, options, &bytes, &stats, error)) {
    *error = source + ": " + *error;
    return false;
  }
  std::ofstream outfile(output, std::ios::binary);
  outfile.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!outfile) {
    std::remove(output.c_str());
    *error = output + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace polydict
