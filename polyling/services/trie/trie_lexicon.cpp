// Trie lexicon files: opening, the walk over the node stream, look-up and the search-path slots.
#include "services/trie/trie_lexicon.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/os_layer.h"
#include "core/base/recent_answers.h"
#include "core/charset/languages.h"
#include "core/verify/word_forms.h"
#include "services/compounds/compound_engine.h"
#include "services/trie/correction_automaton.h"

namespace pl {

namespace {

constexpr u32 kHeaderSize = 32;
constexpr u32 kMaxSiblings = 65536;  // more siblings than letters: the stream loops
// Nodes one walk over the whole trie may read: counting and numbering words visit every node, so they may
// read as many as the largest trie holds. A search from the root reads at most kTrieSearchBudget.
constexpr u32 kWalkBudget = 1u << 24;
constexpr int kMaxCategories = 12;
// A word end without a category is a plain lower-case word.
constexpr u32 kDefaultCategory = PL_FORM_LOWER;

// The stream's variable-length numbers, for a reader that has Byte(): a first byte below 240 is the
// number (or, for Num2, its high byte), 240 and over carries the high four bits of a 12-bit one, and
// for Num3 and Num4 a 0 opens a three- or two-byte number.
template <typename Reader>
class StreamNumbers {
 public:
  u32 Num2() {
    const u32 b = Self().Byte();
    const u32 high = b < 240 ? b : ((b & 15) << 8) | Self().Byte();
    return (high << 8) | Self().Byte();
  }
  // The operands of | are not read in a fixed order: the bytes are read one statement each.
  u32 Num3() {
    const u32 b = Self().Byte();
    if (b == 0) {
      const u32 x = Self().Byte();
      const u32 y = Self().Byte();
      return (x << 16) | (y << 8) | Self().Byte();
    }
    return b < 240 ? b : ((b & 15) << 8) | Self().Byte();
  }
  u32 Num4() {
    const u32 b = Self().Byte();
    if (b == 0) {
      const u32 x = Self().Byte();
      return (x << 8) | Self().Byte();
    }
    return b < 240 ? b : ((b & 15) << 8) | Self().Byte();
  }

 private:
  Reader& Self() { return static_cast<Reader&>(*this); }
};

// Reads the stream byte by byte from a position, loading blocks as it goes.
class Cursor : public StreamNumbers<Cursor> {
 public:
  Cursor(hsphandle* h, u32 position) : h_(h), pos_(position) {
    const u32 block = position / kTrieBlock;
    if (block < h->nblocks && h->blocks[block]) {
      bytes_ = h->blocks[block];
      start_ = block * kTrieBlock;
      end_ = std::min(start_ + kTrieBlock, h->size);
    }
  }

  [[gnu::always_inline]] u32 Byte() {
    if (pos_ < end_) [[likely]]
      return bytes_[pos_++ - start_];
    return NextBlock();
  }
  bool ok() const { return ok_; }
  u32 position() const { return pos_; }

 private:
  // The byte at a block boundary (or the first one): loads the block and reads on from it.
  [[gnu::noinline]] u32 NextBlock() {
    if (!ok_) return 0;
    const u32 block = pos_ / kTrieBlock;
    if (pos_ >= h_->size || block >= h_->nblocks || !Load(block)) {
      ok_ = false;
      end_ = 0;
      return 0;
    }
    bytes_ = h_->blocks[block];
    start_ = block * kTrieBlock;
    end_ = std::min(start_ + kTrieBlock, h_->size);
    return bytes_[pos_++ - start_];
  }

  bool Load(u32 block) {
    if (h_->blocks[block]) return true;
    const u32 start = block * kTrieBlock;
    const u32 n = h_->size - start < kTrieBlock ? h_->size - start : kTrieBlock;
    auto* buffer = static_cast<u8*>(oshalloc(kTrieBlock));
    if (!buffer) {
      h_->loadfailure = PL_ERR_MEMORY;
      return false;
    }
    if (osseek(static_cast<i32>(h_->base + start), h_->file) != 0 || osread(buffer, n, h_->file) != n) {
      oshfree(buffer);
      h_->loadfailure = PL_ERR_IO;
      return false;
    }
    h_->blocks[block] = buffer;
    return true;
  }

  hsphandle* h_;
  u32 pos_;
  const u8* bytes_ = nullptr;
  u32 start_ = 0;
  u32 end_ = 0;  // bytes before end_ lie in bytes_
  bool ok_ = true;
};

// A child counted from its predecessor's depends on the walk; everything else about a node is fixed.
u32 RelativeChild(hsphandle* h, u32 position, u32 depth, u32 distance) {
  const u32 reference = h->lastchild[depth] != kTrieNoPosition ? h->lastchild[depth] : position;
  h->lastchild[depth] = reference + distance;
  return reference + distance;
}

// Decodes the node at `position`, which lies at `depth`, from reader c.
template <typename Reader>
bool DecodeNode(hsphandle* h, Reader& c, u32 position, u32 depth, hsphandle::Node* node) {
  *node = hsphandle::Node{position, 0, 0, 0, 0, kTrieNoPosition, kTrieNoPosition, false, 0};
  const u32 b = c.Byte();
  if (!c.ok()) return false;
  if (b < kTrieFirstExplicitCode) {
    if (b >= h->table2count) return false;
    node->flags = h->table2flags[b];
    node->letter = h->table2letters[b];
  } else {
    node->flags = static_cast<u8>(b & 31);
    node->letter = static_cast<u16>(h->format == 1 ? c.Byte() : c.Num4());
  }
  if (node->flags & kTrieCategory) node->category = c.Num3();
  if (node->flags & kTrieCount) node->count = c.Num3();
  u32 explicitSibling = kTrieNoPosition;
  switch (node->flags & kTrieSiblingMask) {
    case kTrieSiblingTable: {
      const u32 index = c.Byte();
      if (index >= h->table1count) return false;
      explicitSibling = h->table1[index] + h->posbase;
      break;
    }
    case kTrieSiblingAbsolute:
      explicitSibling = c.Num2() + h->posbase;
      break;
    default:
      break;
  }
  node->sibling = explicitSibling;
  switch (node->flags & kTrieChildMask) {
    case kTrieChildRelative:
      node->child = RelativeChild(h, position, depth, c.Num3());
      break;
    case kTrieChildTable: {
      const u32 index = c.Byte();
      if (index >= h->table1count) return false;
      node->child = h->table1[index] + h->posbase;
      break;
    }
    case kTrieChildAbsolute:
      node->child = c.Num2() + h->posbase;
      break;
    case kTrieChildNone:
      break;
    case kTrieChildInline:
      node->child = kTrieNoPosition;
      break;
    default:
      node->child = explicitSibling;
      break;
  }
  if (!c.ok()) return false;
  if ((node->flags & kTrieSiblingMask) == kTrieSiblingNext) node->sibling = c.position();
  if ((node->flags & kTrieChildMask) == kTrieChildInline) node->child = c.position();
  return true;
}

// Reads the bytes of a node that lies wholly inside a loaded block, without checks: a node takes at most
// kMaxNodeBytes.
class BlockReader : public StreamNumbers<BlockReader> {
 public:
  BlockReader(const u8* bytes, u32 position) : p_(bytes), start_(bytes), position_(position) {}
  u32 Byte() { return *p_++; }
  bool ok() const { return true; }
  u32 position() const { return position_ + static_cast<u32>(p_ - start_); }

 private:
  const u8* p_;
  const u8* start_;
  u32 position_;
};

// The code byte, a 3-byte letter, two 4-byte numbers, a 3-byte sibling and a 4-byte child.
constexpr u32 kMaxNodeBytes = 19;

bool DecodeAt(hsphandle* h, u32 position, u32 depth, hsphandle::Node* node) {
  const u32 block = position / kTrieBlock;
  const u32 offset = position % kTrieBlock;
  if (block < h->nblocks && h->blocks[block] && offset + kMaxNodeBytes <= kTrieBlock &&
      position + kMaxNodeBytes <= h->size) {
    BlockReader c(h->blocks[block] + offset, position);
    return DecodeNode(h, c, position, depth, node);
  }
  Cursor c(h, position);
  return DecodeNode(h, c, position, depth, node);
}

}  // namespace

// Corrections walk many thousands of nodes a query, the same ones again and again: from the first
// correction on, each node is decoded once and kept by its position. A node whose child is counted from
// its predecessor's depends on the walk and is decoded every time.
}  // namespace pl

struct hsphandle::NodeMemo {
  // Where the walk went from a kept node the last time, so that it goes there again without a look-up.
  struct Links {
    pl::u32 sibling = 0;                    // the kept sibling, 0 when not known
    pl::u32 childat = pl::kTrieNoPosition;  // the child position asked for, and the kept node there
    pl::u32 child = 0;
    pl::u8 end = 0;           // whether the node ends a word: 0 not known, 1 no, 2 yes
    pl::u32 endcategory = 0;  // and then the end node's category and what follows it
    pl::u32 endchild = 0;
  };
  std::vector<pl::u32> at;  // by stream position: 1 + the node's index in `nodes`, 0 when not kept
  std::vector<hsphandle::Node> nodes;
  std::vector<Links> links;  // by the index in `nodes`
};

struct hsphandle::FlatNodes {
  std::vector<pl::TrieFlatNode> nodes;
  std::vector<pl::FcaKeptStep> steps;  // one for each node
};

namespace pl {
namespace {

using NodeMemo = hsphandle::NodeMemo;

bool ReadNode(hsphandle* h, u32 position, u32 depth, hsphandle::Node* node) {
  NodeMemo* memo = h->memo;
  if (!memo || position >= memo->at.size()) return DecodeAt(h, position, depth, node);
  if (const u32 kept = memo->at[position]) {
    *node = memo->nodes[kept - 1];
    return true;
  }
  if (!DecodeAt(h, position, depth, node)) return false;
  if ((node->flags & kTrieChildMask) == kTrieChildRelative || memo->nodes.size() >= kTrieMemoNodes) return true;
  try {
    memo->links.emplace_back();
    node->kept = static_cast<u32>(memo->nodes.size() + 1);
    memo->nodes.push_back(*node);
  } catch (const std::bad_alloc&) {
    node->kept = 0;
    memo->links.resize(memo->nodes.size());
    return true;
  }
  memo->at[position] = node->kept;
  return true;
}

// Reads the node at `position`, the sibling or (the child position the walk holds) child of `from`, through
// the links of a kept `from`.
bool Follow(hsphandle* h, const hsphandle::Node& from, u32 position, u32 depth, bool sibling, hsphandle::Node* out) {
  NodeMemo* memo = h->memo;
  const u32 kept = memo ? from.kept : 0;
  if (kept) {
    const NodeMemo::Links& l = memo->links[kept - 1];
    const u32 known = sibling ? l.sibling : (l.childat == position ? l.child : 0);
    if (known) {
      *out = memo->nodes[known - 1];
      return true;
    }
  }
  if (!ReadNode(h, position, depth, out)) return false;
  if (kept && out->kept) {
    NodeMemo::Links& l = memo->links[kept - 1];
    if (sibling) {
      l.sibling = out->kept;
    } else {
      l.childat = position;
      l.child = out->kept;
    }
  }
  return true;
}

// Starts keeping decoded nodes; without memory for it the walk decodes as before.
void KeepNodes(hsphandle* h) {
  if (h->memo) return;
  auto* memo = new (std::nothrow) NodeMemo;
  if (!memo) return;
  try {
    memo->at.assign(h->size, 0);
  } catch (const std::bad_alloc&) {
    delete memo;
    return;
  }
  h->memo = memo;
}

bool Fail(hsphandle* h) {
  h->failed = true;
  return false;
}

// 1 when `node`, at `depth`, ends a word: then it takes the word's category, and its child becomes the
// first node after the end node.
int NodeEnds(hsphandle* h, hsphandle::Node& node, u32 depth);

// Where the walk would continue below an end node: its sibling link.
u32 AfterEnd(const hsphandle::Node& end) {
  return end.sibling;
}

void CloseHandle(hsphandle* h) {
  if (!h) return;
  if (h->blocks) {
    for (u32 i = 0; i < h->nblocks; ++i) oshfree(h->blocks[i]);
    oshfree(h->blocks);
  }
  if (h->file) osclose(h->file);
  oshfree(h->listindex);
  oshfree(h->recent);
  delete h->flat;
  delete h->memo;
  oshfree(h);
}

hsphandle* Refuse(hsphandle* h, u32* err, u32 code) {
  CloseHandle(h);
  if (err) *err = code;
  return nullptr;
}

// Moves the walk, just set at the root, to the first top-level node with `letter`; false when none.
bool RootAt(hsphandle* h, u8 letter) {
  if (!h->rootjump) return true;
  const u32 at = h->rootindex[letter];
  if (at == kTrieNoPosition) return false;
  if (at == h->nodes[0].start) return true;
  hsphandle::Node node;
  if (!ReadNode(h, at, 0, &node)) return false;
  h->nodes[0] = node;
  h->path[0] = node.letter;
  return true;
}

// Where each letter first appears in the top list, so that look-ups need not scan it.
bool IndexRoot(hsphandle* h) {
  for (auto& p : h->rootindex) p = kTrieNoPosition;
  h->rootjump = true;
  h->rootunique = true;
  u32 position = h->root;
  h->lastchild[0] = kTrieNoPosition;
  for (u32 steps = 0; position != kTrieNoPosition && steps < kMaxSiblings; ++steps) {
    hsphandle::Node node;
    if (!ReadNode(h, position, 0, &node)) return false;
    // A child counted from its predecessor's needs every sibling read in turn.
    if ((node.flags & kTrieChildMask) == kTrieChildRelative) h->rootjump = false;
    if (node.letter >= 256 || h->rootindex[node.letter] != kTrieNoPosition) h->rootunique = false;
    if (node.letter < 256 && h->rootindex[node.letter] == kTrieNoPosition) h->rootindex[node.letter] = position;
    if (node.sibling == position) break;
    position = node.sibling;
  }
  return true;
}

constexpr u8 kListUnindexed = 0xFF;

enum class Jump { kScan, kThere, kAbsent };

// The index slot of the sibling list that starts at `start`.
u32 SlotOf(u32 start) {
  return (start * 2654435761u) >> (32 - kTrieListIndexBits);
}

// With the walk on the first node of a sibling list, moves it to the first node with `letter`.
Jump JumpInList(hsphandle* h, u8 letter) {
  if (!h->listindex) return Jump::kScan;
  const u32 d = h->depth;
  const u32 start = h->nodes[d].start;
  hsphandle::ListIndex& slot = h->listindex[SlotOf(start)];
  if (slot.start != start) {
    slot.start = start;
    slot.count = 0;
    slot.repeats = false;
    u32 position = start;
    for (u32 steps = 0; position != kTrieNoPosition; ++steps) {
      hsphandle::Node node;
      if (steps >= kMaxSiblings || !ReadNode(h, position, d, &node) ||
          (node.flags & kTrieChildMask) == kTrieChildRelative || node.letter > 0xFF) {
        slot.count = kListUnindexed;
        break;
      }
      bool known = false;
      for (u32 i = 0; i < slot.count; ++i) known = known || slot.letters[i] == node.letter;
      slot.repeats = slot.repeats || known;
      if (!known) {
        if (slot.count == kTrieListIndexWidth) {
          slot.count = kListUnindexed;
          break;
        }
        slot.letters[slot.count] = static_cast<u8>(node.letter);
        slot.positions[slot.count++] = position;
      }
      if (node.sibling == position) break;
      position = node.sibling;
    }
    h->lastchild[d] = kTrieNoPosition;
  }
  if (slot.count == kListUnindexed) return Jump::kScan;
  for (u32 i = 0; i < slot.count; ++i) {
    if (slot.letters[i] != letter) continue;
    if (slot.positions[i] == start) return Jump::kThere;
    hsphandle::Node node;
    if (!ReadNode(h, slot.positions[i], d, &node)) return Jump::kAbsent;
    h->nodes[d] = node;
    h->path[d] = node.letter;
    return Jump::kThere;
  }
  return Jump::kAbsent;
}

// hspdown followed by JumpInList to `letter`, reading only the node that the list's index points to when the
// list is indexed already. False when the walk could not go down; *jump then says what JumpInList said.
bool DownTo(hsphandle* h, u8 letter, Jump* jump) {
  hspisend(h);
  const u32 start = h->nodes[h->depth].child;
  const hsphandle::ListIndex* slot = h->listindex ? &h->listindex[SlotOf(start)] : nullptr;
  if (start == kTrieNoPosition || !slot || slot->start != start || slot->count == kListUnindexed) {
    if (!hspdown(h)) return false;
    *jump = JumpInList(h, letter);
    return true;
  }
  if (h->depth + 1 >= h->maxdepth || h->depth + 1 >= kTrieMaxDepth) return Fail(h);
  if (h->budget == 0 || --h->budget == 0) return Fail(h);
  const u32 depth = h->depth + 1;
  h->lastchild[depth] = kTrieNoPosition;
  h->steps[depth] = 0;
  h->depth = depth;
  // The first node of an indexed list was read when it was indexed, and blocks stay once read: the walk
  // would find it again, so only the node sought is read.
  *jump = Jump::kAbsent;
  for (u32 i = 0; i < slot->count; ++i) {
    if (slot->letters[i] != letter) continue;
    hsphandle::Node node;
    if (!ReadNode(h, slot->positions[i], depth, &node)) break;
    h->nodes[depth] = node;
    h->path[depth] = node.letter;
    *jump = Jump::kThere;
    break;
  }
  return true;
}

// Whether no node after the current one in its list can carry `letter`, so that going on along the list
// finds nothing: the list is indexed, holds each letter once, and the current node carries the letter or
// the list lacks it.
bool ListDone(const hsphandle* h, u8 letter) {
  const u32 d = h->depth;
  if (d == 0) {
    if (!h->rootjump || !h->rootunique) return false;
    return hspchar(h) == letter || h->rootindex[letter] == kTrieNoPosition;
  }
  if (!h->listindex) return false;
  const u32 start = h->nodes[d - 1].child;
  if (start == kTrieNoPosition) return false;
  const hsphandle::ListIndex& slot = h->listindex[SlotOf(start)];
  if (slot.start != start || slot.count == kListUnindexed || slot.repeats) return false;
  if (hspchar(h) == letter) return true;
  for (u32 i = 0; i < slot.count; ++i)
    if (slot.letters[i] == letter) return false;
  return true;
}

// Visits every word that equals `form` (letters compared as the handle's callback or for equality)
// and calls found(category) with each word-end category; stops when it returns true.
template <typename Found>
bool WalkExact(hsphandle* h, const u8* form, Found found) {
  const auto length = static_cast<u32>(std::strlen(Chars(form)));
  if (length == 0 || length > h->maxdepth || !hsproot(h)) return false;
  // Nodes of the top list before the first with the word's letter cannot match: start there.
  if (!RootAt(h, form[0])) return false;
  Jump jump = Jump::kScan;  // where the last step down left the walk in its new list
  while (true) {
    const u32 d = hspdepth(h);
    const Jump here = jump;
    jump = Jump::kScan;
    if (here != Jump::kAbsent && hspchar(h) == form[d]) {
      if (d + 1 == length) {
        if (hspisend(h) && found(hspcategory(h))) return true;
      } else if (DownTo(h, form[d + 1], &jump)) {
        continue;
      }
    }
    if (here == Jump::kAbsent) {
      if (d == 0 || !hspup(h)) return false;
    }
    while (ListDone(h, form[hspdepth(h)]) || !hspnext(h)) {
      if (hspdepth(h) == 0 || !hspup(h)) return false;
    }
  }
}

u32 CountBelow(hsphandle* h, u32 position, u32 depth);

// Readies a walk over the whole trie that reads the nodes itself, from the root: no position recorded.
bool StartCounting(hsphandle* h) {
  if (!hsproot(h)) return false;
  h->budget = kWalkBudget;
  for (auto& p : h->lastchild) p = kTrieNoPosition;
  return true;
}

// The words of the subtree of a node already read at `depth` (the word it ends included). A node is read
// once: a child counted from its predecessor's moves the record of its depth on each read.
u32 WordsOf(hsphandle* h, const hsphandle::Node& node, u32 depth) {
  if (node.letter == 0 && (node.flags & kTrieEnd)) return 1;
  if (node.flags & kTrieCount) return node.count;
  if (node.child == kTrieNoPosition || depth >= kTrieMaxDepth) return 0;
  h->lastchild[depth + 1] = kTrieNoPosition;  // a child list starts its own relative positions
  return CountBelow(h, node.child, depth + 1);
}

// Counts the words of the sibling list at `position` and below it.
u32 CountBelow(hsphandle* h, u32 position, u32 depth) {
  u32 total = 0;
  u32 steps = 0;
  while (position != kTrieNoPosition && depth <= h->maxdepth && ++steps <= kMaxSiblings) {
    hsphandle::Node node;
    if (h->budget == 0 || --h->budget == 0 || !ReadNode(h, position, depth, &node)) return total;
    total += WordsOf(h, node, depth);
    position = node.sibling;
  }
  return total;
}

}  // namespace

int hsproot(hsphandle* h) {
  h->failed = false;
  h->budget = kTrieSearchBudget;
  h->depth = 0;
  h->numbering = false;
  h->cameup = false;
  h->wordnumber = 0;
  for (auto& p : h->lastchild) p = kTrieNoPosition;
  h->steps[0] = 0;
  if (!ReadNode(h, h->root, 0, &h->nodes[0])) return Fail(h);
  h->path[0] = h->nodes[0].letter;
  return 1;
}

int hspisend(hsphandle* h) {
  return NodeEnds(h, h->nodes[h->depth], h->depth);
}

namespace {

int NodeEnds(hsphandle* h, hsphandle::Node& node, u32 depth) {
  if (node.flags & kTrieEnd) return 1;
  if (node.checked || node.child == kTrieNoPosition) return 0;
  node.checked = true;
  NodeMemo::Links* links = h->memo && node.kept ? &h->memo->links[node.kept - 1] : nullptr;
  if (links && links->end != 0) {
    if (links->end == 1) return 0;
    node.flags |= kTrieEnd;
    node.category = links->endcategory;
    node.child = links->endchild;
    if (node.flags & kTrieCount && node.count > 0) --node.count;
    return 1;
  }
  // Only a node written through table 2 with letter 0 is an end node.
  const u32 block = node.child / kTrieBlock;
  u32 code = 0;
  if (block < h->nblocks && h->blocks[block] && node.child < h->size) {
    code = h->blocks[block][node.child % kTrieBlock];
  } else {
    Cursor c(h, node.child);
    code = c.Byte();
    if (!c.ok()) return 0;
  }
  if (code >= h->table2count || code >= kTrieFirstExplicitCode || h->table2letters[code] != 0) {
    if (links) links->end = 1;
    return 0;
  }
  hsphandle::Node end;
  if (!ReadNode(h, node.child, depth + 1, &end)) return Fail(h);
  node.flags |= kTrieEnd;
  node.category = end.category;
  node.child = AfterEnd(end);
  // The links may have moved while the end node was kept.
  if (h->memo && node.kept) {
    NodeMemo::Links& l = h->memo->links[node.kept - 1];
    l.end = 2;
    l.endcategory = node.category;
    l.endchild = node.child;
  }
  if (node.flags & kTrieCount && node.count > 0) --node.count;
  return 1;
}

// Appends the list that starts at `position`, at `depth`, to the decoded nodes as the stream walk meets
// it: in order, up to a node that cannot be read, no longer than a walk can go. Returns the first index,
// kFlatNone when not even that node can be read, kFlatFailed without memory.
u32 OpenList(hsphandle* h, u32 position, u32 depth) {
  std::vector<TrieFlatNode>& nodes = h->flat->nodes;
  const auto first = static_cast<u32>(nodes.size());
  h->lastchild[depth] = kTrieNoPosition;
  try {
    for (u32 steps = 0; steps < kTrieSearchBudget; ++steps) {
      if (nodes.size() >= kTrieFlatNodes) {
        nodes.resize(first);
        h->flat->steps.resize(first);
        return kFlatFailed;
      }
      hsphandle::Node node;
      if (!ReadNode(h, position, depth, &node)) break;
      NodeEnds(h, node, depth);
      TrieFlatNode flat{};
      flat.letter = node.letter;
      if (node.flags & kTrieEnd) {
        flat.flags |= kFlatEnd;
        flat.category = node.category;
      }
      flat.link = node.child;
      if (node.child != kTrieNoPosition) flat.flags |= kFlatChild;
      nodes.push_back(flat);
      if (node.sibling == kTrieNoPosition || node.sibling == node.start) break;
      position = node.sibling;
    }
    h->flat->steps.resize(nodes.size());
  } catch (const std::bad_alloc&) {
    nodes.resize(first);
    h->flat->steps.resize(first);
    return kFlatFailed;
  }
  if (nodes.size() == first) return kFlatNone;
  nodes.back().flags |= kFlatLast;
  return first;
}

}  // namespace

TrieFlatNode* hspflat(hsphandle* h) {
  if (h->flat) return h->flat->nodes.data();
  if (h->noflat) return nullptr;
  h->flat = new (std::nothrow) hsphandle::FlatNodes;
  if (h->flat) {
    for (auto& p : h->lastchild) p = kTrieNoPosition;
    if (OpenList(h, h->root, 0) != kFlatFailed && !h->flat->nodes.empty()) return h->flat->nodes.data();
    delete h->flat;
    h->flat = nullptr;
  }
  h->noflat = true;
  return nullptr;
}

void hspflatdrop(hsphandle* h) {
  delete h->flat;
  h->flat = nullptr;
  h->noflat = true;
}

FcaKeptStep* hspflatsteps(hsphandle* h) {
  return h->flat ? h->flat->steps.data() : nullptr;
}

u32 hspflatopen(hsphandle* h, u32 node, u32 depth) {
  TrieFlatNode& parent = h->flat->nodes[node];
  if (parent.flags & kFlatOpened) return parent.link;
  const u32 first = (parent.flags & kFlatChild) ? OpenList(h, parent.link, depth + 1) : kFlatNone;
  if (first == kFlatFailed) return kFlatFailed;
  TrieFlatNode& opened = h->flat->nodes[node];  // the nodes may have moved
  opened.link = first;
  opened.flags |= kFlatOpened;
  return first;
}

int hspdown(hsphandle* h) {
  hspisend(h);
  const hsphandle::Node& node = h->nodes[h->depth];
  if (node.child == kTrieNoPosition) return 0;
  if (h->depth + 1 >= h->maxdepth || h->depth + 1 >= kTrieMaxDepth) return Fail(h);
  if (h->budget == 0 || --h->budget == 0) return Fail(h);
  const u32 depth = h->depth + 1;
  h->lastchild[depth] = kTrieNoPosition;
  h->steps[depth] = 0;
  hsphandle::Node child;
  if (!Follow(h, node, node.child, depth, false, &child)) return Fail(h);
  h->nodes[depth] = child;
  h->path[depth] = child.letter;
  h->depth = depth;
  return 1;
}

int hspnext(hsphandle* h) {
  const hsphandle::Node& node = h->nodes[h->depth];
  if (node.sibling == kTrieNoPosition || node.sibling == node.start) return 0;
  hsphandle::Node next;
  if (!Follow(h, node, node.sibling, h->depth, true, &next)) return Fail(h);
  // A sibling list longer than any alphabet loops: the stream is damaged.
  if (++h->steps[h->depth] > kMaxSiblings || h->budget == 0 || --h->budget == 0) return Fail(h);
  h->nodes[h->depth] = next;
  h->path[h->depth] = next.letter;
  return 1;
}

int hspup(hsphandle* h) {
  if (h->depth == 0) return 0;
  --h->depth;
  h->cameup = true;
  return 1;
}

void hspsetcmp(hsphandle* h, hsp_compare_fn fn, void* arg) {
  h->compare = fn;
  h->comparearg = arg;
}

int hspfind(const u8* form, u32 klass, hsphandle* h, u32* category, u32* accent) {
  if (accent) *accent = 0;
  u32 last = 0;
  const bool hit = WalkExact(h, form, [&](u32 c) {
    last = c != 0 ? c : kDefaultCategory;
    return compatfl(klass, last) != 0;
  });
  if (category) *category = last;
  return hit ? 1 : 0;
}

int hspprefixes(hsphandle* h, const u8* word, u32* out, int max) {
  const auto length = static_cast<u32>(std::strlen(Chars(word)));
  int n = 0;
  if (length == 0 || !hsproot(h)) return 0;
  for (u32 d = 0; d < length && n < max; ++d) {
    bool matched = false;
    do {
      const u16 letter = hspchar(h);
      const bool differ = h->compare ? h->compare(word[d], letter, h->comparearg) != 0 : letter != word[d];
      if (!differ) {
        matched = true;
        break;
      }
    } while (hspnext(h));
    if (!matched) break;
    if (hspisend(h)) out[n++] = hspcategory(h) != 0 ? hspcategory(h) : kDefaultCategory;
    if (d + 1 < length && !hspdown(h)) break;
  }
  return n;
}

// Only the categories of the whole part count: a word followed by other letters is no part.
u32 hspcpdcat(const u8* part, void* handle) {
  auto* h = static_cast<hsphandle*>(handle);
  u32 categories[kMaxCategories];
  int n = 0;
  WalkExact(h, part, [&](u32 c) {
    categories[n++] = c != 0 ? c : kDefaultCategory;
    return n == kMaxCategories;
  });
  if (n == 0) return 0;
  for (int i = 0; i < n; ++i)
    if (categories[i] & 1) return categories[i];
  for (int i = n - 1; i >= 0; --i)
    if (categories[i] & 2) return categories[i];
  return categories[n - 1];
}

namespace {

enum : u8 { kLettersUnknown = 0, kLettersFound = 1, kLettersFailed = 2 };

// Gathers the letters of every node in one walk over the whole trie. The walk keeps no node (a correction's
// kept nodes stay as they are) and ends the check's walk state, which nothing reads after a check.
void GatherLetters(hsphandle* h) {
  h->lettersstate = kLettersFailed;
  for (std::uint64_t& bits : h->letters) bits = 0;
  NodeMemo* memo = h->memo;
  h->memo = nullptr;
  bool ok = hsproot(h) != 0;
  if (ok) {
    h->budget = kWalkBudget;
    for (;;) {
      const u16 letter = hspchar(h);
      if (letter < 256) h->letters[letter >> 6] |= std::uint64_t{1} << (letter & 63);
      if (hspdown(h)) continue;
      bool next = false;
      while (!h->failed && !(next = hspnext(h) != 0) && hspup(h)) {
      }
      if (!next) break;
    }
    ok = !h->failed && h->loadfailure == 0;
  }
  h->memo = memo;
  if (ok) h->lettersstate = kLettersFound;
}

bool HasLetter(const hsphandle* h, u8 letter) {
  return h->letters[letter >> 6] & (std::uint64_t{1} << (letter & 63));
}

// Whether the trie's letters refuse the word before its forms are made: a character that the trie lacks,
// in the word and in lower case, is in each form that the look-up can take (the word itself, or its
// lower-case form without full stops). Dutch and transcribed German forms can hold letters that the word
// lacks, so that their words go on to the forms.
bool Refused(const hsphandle* h, const char* word) {
  const i32 language = h->head.language;
  if (h->lettersstate != kLettersFound || language == PL_LANG_DUTCH || language == PL_LANG_GERMAN2) return false;
  const u8* lower = t_lower(language);
  if (!lower) return false;
  for (const u8* c = Bytes(word); *c; ++c)
    if (*c != '.' && !HasLetter(h, *c) && !HasLetter(h, lower[*c])) return true;
  return false;
}

// False when the form has a letter that no node of the trie carries, so that no walk can find it.
bool MayHold(hsphandle* h, const u8* form) {
  if (h->lettersstate == kLettersUnknown) {
    if (++h->walkedchecks < kTrieLettersAfter) return true;
    GatherLetters(h);
  }
  if (h->lettersstate != kLettersFound) return true;
  for (; *form; ++form)
    if (!HasLetter(h, *form)) return false;
  return true;
}

i32 FetchWord(hsphandle* h, const char* word, u32* category) {
  if (Refused(h, word)) return 0;
  u8 form[2 * PL_LEXFORM_SIZE] = {};
  const u32 flags = doflags(Bytes(word), form, h->head.language);
  if (flags == 0) return 0;
  if (flags & PL_FORM_SPECIAL)
    return MayHold(h, Bytes(word)) ? hspfind(Bytes(word), PL_FORM_LOWER, h, category, nullptr) : 0;
  if (std::strlen(Chars(form)) > kMaxWord || !MayHold(h, form)) return 0;
  return hspfind(form, flags & PL_FORM_CLASS_MASK, h, category, nullptr);
}

constexpr u8 kRecentFound = 1;

}  // namespace

// The answer depends on the word alone and no caller reads the walk after a check, so recent answers are
// kept; not those given while the stream could not be read.
i32 hspfetch(const char* word, dicthandle* dict, u32* category, u32* accent) {
  auto* h = HandleOf<hsphandle>(dict);
  *category = 0;
  if (accent && *accent) *accent = 0;
  const RecentWord w = RecentOf(word, 0);
  u8* set = w.length ? h->recent + (w.hash % kTrieRecentSets) * kRecentSetBytes : nullptr;
  u8 answer = 0;
  u8 kept = 0;
  if (set && RecentFind(set, w, word, 0, 0, &answer, &kept)) {
    *category = kept;
    return answer & kRecentFound;
  }
  const i32 found = FetchWord(h, word, category);
  if (set && !h->failed && h->loadfailure == 0 && *category <= 0xFF)
    RecentKeep(set, w, word, found ? kRecentFound : 0, static_cast<u8>(*category));
  return found;
}

i32 hspcpdwo(const char* word, dicthandle* dict, u32* category, u8* marks) {
  auto* h = HandleOf<hsphandle>(dict);
  *category = 0;
  cpdrules rules;
  if (!cpdinitword(&rules, h->head.language, h, hspcpdcat)) return 0;
  u32 result = 0;
  return cpdword(Bytes(word), &rules, &result, marks) ? 1 : 0;
}

void hspcorr(const char* word, u32 wordflags, dicthandle* dict, pl_sink_fn sink, void* ctx) {
  (void)wordflags;
  auto* h = HandleOf<hsphandle>(dict);
  if (!h->fca || !h->search) return;
  if (!hspflat(h)) KeepNodes(h);
  h->search(h->fca, h, sink, word, ctx);
}

u32 hspwordcount(hsphandle* h) {
  return StartCounting(h) ? CountBelow(h, h->root, 0) : 0;
}

u32 hspwordnum(hsphandle* h, const u8* word) {
  const auto length = static_cast<u32>(std::strlen(Chars(word)));
  if (length == 0 || length > h->maxdepth || !StartCounting(h)) return 0;
  u32 before = 0;
  u32 position = h->root;
  for (u32 d = 0; d < length; ++d) {
    bool matched = false;
    for (u32 steps = 0; position != kTrieNoPosition && steps < kMaxSiblings; ++steps) {
      hsphandle::Node node;
      if (!ReadNode(h, position, d, &node)) return 0;
      if (node.letter == 0 && (node.flags & kTrieEnd)) {
        ++before;  // the word that ends at the parent comes before its longer words
      } else if (node.letter == word[d]) {
        matched = true;
        position = node.child;
        h->lastchild[d + 1] = kTrieNoPosition;
        break;
      } else {
        before += WordsOf(h, node, d);
      }
      position = node.sibling;
    }
    if (!matched) return 0;
  }
  // The word itself: an end node must open the child list.
  if (position == kTrieNoPosition) return 0;
  hsphandle::Node end;
  if (!ReadNode(h, position, length, &end) || end.letter != 0 || !(end.flags & kTrieEnd)) return 0;
  return before + 1;
}

int hspnumword(hsphandle* h, u32 n, u8* out) {
  if (n == 0 || !StartCounting(h)) return 0;
  u32 left = n;
  u32 position = h->root;
  u32 d = 0;
  while (d <= h->maxdepth) {
    bool descended = false;
    for (u32 steps = 0; position != kTrieNoPosition && steps < kMaxSiblings; ++steps) {
      hsphandle::Node node;
      if (!ReadNode(h, position, d, &node)) return 0;
      if (node.letter == 0 && (node.flags & kTrieEnd)) {
        if (--left == 0) {
          out[d] = 0;
          return 1;
        }
      } else {
        const u32 below = WordsOf(h, node, d);
        if (below >= left) {
          out[d] = static_cast<u8>(node.letter);
          position = node.child;
          if (d < kTrieMaxDepth) h->lastchild[d + 1] = kTrieNoPosition;
          descended = true;
          break;
        }
        left -= below;
      }
      position = node.sibling;
    }
    if (!descended) return 0;
    ++d;
  }
  return 0;
}

namespace {

// The visitor's answer: below kEnumAction a depth to go back to (0 goes on); with kEnumAction the low
// bits are an action, kEnumCounted counts the visit and kEnumNumberingOff stops numbering.
constexpr u16 kEnumAction = 0x8000;
constexpr u16 kEnumActionMask = 7;
constexpr u16 kEnumCounted = 8;
constexpr u16 kEnumNumberingOff = 0x1000;
enum EnumAction : u16 { kEnumDescend = 0, kEnumStop = 1, kEnumRestart = 2, kEnumJump = 3 };
constexpr u32 kNoDepth = kTrieNoPosition;

enum class PassEnd { kEnded, kStopped, kRestarted };

struct Enumeration {
  hsp_visit_fn visit;
  void* arg;
  hsp_restart_fn restart;
  u32 counted = 0;
  u32 from = 1;   // the first word number visited
  u32 limit = 0;  // the pass ends on reaching this word number; 0 runs to the trie's end
  bool jumped = false;
};

// Moves the walk past the current node's subtree; false at the end of the trie. A subtree that
// `skipping` names is left once the walk reaches its next sibling or anything above it.
bool LeaveSubtree(hsphandle* h, u32* skipping) {
  while (!hspnext(h)) {
    if (h->failed || h->depth == 0 || !hspup(h)) return false;
  }
  if (*skipping != kNoDepth && h->depth <= *skipping) *skipping = kNoDepth;
  return !h->failed;
}

// One walk from the root, visiting the word ends numbered from e.from on (below e.limit).
PassEnd EnumeratePass(hsphandle* h, Enumeration& e) {
  if (!hsproot(h)) return PassEnd::kEnded;
  h->budget = kWalkBudget;
  bool numbering = true;
  u32 number = 0;
  u32 skipping = kNoDepth;  // with numbering on, the words of this depth's subtree are counted, not visited
  while (true) {
    bool descend = true;
    if (hspisend(h)) {
      if (numbering) ++number;
      if (e.limit != 0 && number >= e.limit) return PassEnd::kEnded;
      if (skipping == kNoDepth && (number >= e.from || !numbering)) {
        u16 path[kTrieMaxDepth + 2];
        for (u32 i = 0; i <= h->depth; ++i) path[i] = h->path[i];
        path[h->depth + 1] = 0;
        const u16 answer = e.visit(path, number, e.arg);
        if (answer & kEnumAction) {
          if (answer & kEnumCounted) ++e.counted;
          if (answer & kEnumNumberingOff) numbering = false;
          switch (answer & kEnumActionMask) {
            case kEnumStop:
              return PassEnd::kStopped;
            case kEnumRestart:
              e.from = 1;
              e.limit = 0;
              e.jumped = false;
              return PassEnd::kRestarted;
            case kEnumJump:
              if (!e.restart) break;
              e.from = e.restart(e.arg) + 1;
              e.limit = 0;
              e.jumped = true;
              return PassEnd::kRestarted;
            default:
              break;
          }
        } else if (answer != 0 && answer <= h->depth) {
          // Back to that depth, past its node's subtree: walked over while numbering counts the words in
          // it, else left at once.
          if (numbering) {
            skipping = answer;
          } else {
            while (h->depth > answer) hspup(h);
            descend = false;
          }
        }
      }
    }
    if (descend && hspdown(h)) continue;
    if (!LeaveSubtree(h, &skipping)) return PassEnd::kEnded;
  }
}

}  // namespace

u32 hspenum(hsphandle* h, hsp_visit_fn visit, void* arg, hsp_restart_fn restart) {
  Enumeration e{visit, arg, restart};
  while (true) {
    const PassEnd end = EnumeratePass(h, e);
    if (end == PassEnd::kStopped) return e.counted;
    if (end == PassEnd::kRestarted) continue;
    if (!e.jumped) return e.counted;
    // After a jump the walk goes round: once more from the root, up to the word it jumped to.
    e.limit = e.from;
    e.from = 1;
    e.jumped = false;
  }
}

}  // namespace pl

using namespace pl;

hsphandle* hspopen(const char* path, long offset, uint32_t reserved, fcahandle* fca, uint32_t* err) {
  (void)reserved;
  if (err) *err = PL_ERR_NONE;
  if (fca && fca->head.type != PL_DICT_AUTOMATON) return Refuse(nullptr, err, PL_ERR_MALFORMED);
  auto* h = static_cast<hsphandle*>(oshalloc(sizeof(hsphandle)));
  if (!h) return Refuse(nullptr, err, PL_ERR_MEMORY);
  h->file = path ? osopen(path, kOpenRead) : nullptr;
  if (!h->file) return Refuse(h, err, PL_ERR_OPEN);
  const i32 length = oslength(h->file);
  u8 header[kHeaderSize];
  if (offset < 0 || length < 0 || length - offset < static_cast<long>(kHeaderSize) ||
      osseek(static_cast<i32>(offset), h->file) != 0 || osread(header, kHeaderSize, h->file) != kHeaderSize)
    return Refuse(h, err, PL_ERR_IO);
  ByteReader in(header, kHeaderSize);
  const u8* magic = in.Bytes(4);
  if (std::memcmp(magic, "FEP1", 4) == 0) {
    h->format = 1;
  } else if (std::memcmp(magic, "FEP2", 4) == 0) {
    h->format = 2;
  } else {
    return Refuse(h, err, PL_ERR_VERSION);
  }
  in.Skip(4);
  h->maxdepth = in.U16();
  h->posbase = in.U16();
  h->root = in.Number(3);
  in.Skip(1);
  const u32 table1 = in.U16();
  h->table1count = in.U16();
  const u32 table2 = in.U16();
  h->table2count = in.U8();
  in.Skip(3);
  const u32 language = in.U8();
  if (h->maxdepth > kTrieMaxDepth) return Refuse(h, err, PL_ERR_VERSION);
  if (h->table1count > kTrieTable1Max || h->table2count > kTrieTable2Max) return Refuse(h, err, PL_ERR_MALFORMED);
  if (!lang_cfg(language)) return Refuse(h, err, PL_ERR_LANGUAGE);
  h->head.type = PL_DICT_TRIE;
  h->head.language = static_cast<u8>(language);
  h->base = offset;
  h->size = static_cast<u32>(length - offset);
  h->nblocks = (h->size + kTrieBlock - 1) / kTrieBlock;
  h->blocks = static_cast<u8**>(oshalloc(h->nblocks * sizeof(u8*)));
  h->listindex = static_cast<hsphandle::ListIndex*>(oshalloc(kTrieListIndexSlots * sizeof(hsphandle::ListIndex)));
  h->recent = static_cast<u8*>(oshalloc(kTrieRecentSets * kRecentSetBytes));
  if (!h->blocks || !h->listindex || !h->recent) return Refuse(h, err, PL_ERR_MEMORY);
  for (u32 i = 0; i < kTrieListIndexSlots; ++i) h->listindex[i].start = kTrieNoPosition;
  Cursor one(h, table1);
  for (u32 i = 0; i < h->table1count; ++i) h->table1[i] = one.Byte();
  for (u32 i = 0; i < h->table1count; ++i) h->table1[i] |= one.Byte() << 8;
  Cursor two(h, table2);
  for (u32 i = 0; i < h->table2count; ++i) h->table2letters[i] = static_cast<u16>(two.Byte());
  if (h->format == 2)
    for (u32 i = 0; i < h->table2count; ++i) h->table2letters[i] |= static_cast<u16>(two.Byte() << 8);
  for (u32 i = 0; i < h->table2count; ++i) h->table2flags[i] = static_cast<u8>(two.Byte());
  // A table that cannot be read is a damaged file, unless reading itself failed.
  if (!one.ok() || !two.ok()) return Refuse(h, err, h->loadfailure ? h->loadfailure : u32{PL_ERR_MALFORMED});
  if (h->root >= h->size) return Refuse(h, err, PL_ERR_MALFORMED);
  h->fca = fca;
  h->search = fca ? fcamatch : nullptr;
  h->depth = 0;
  if (!IndexRoot(h)) return Refuse(h, err, h->loadfailure ? h->loadfailure : u32{PL_ERR_MALFORMED});
  return h;
}

void hspfree(hsphandle* lexicon) {
  CloseHandle(lexicon);
}
