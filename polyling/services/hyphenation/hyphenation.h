// Pattern hyphenation: the "HY" file, its handle and the operations on break vectors.
//
// A handle holds one language's patterns and exceptions, either loaded into memory (sahyalloc) or read
// page by page from the open file (sahyopen). sahycalc fills a break vector for one word; sahycut and
// sahyjoin split a word at a break and join it again with the spelling change the break carries.
#pragma once

#include <vector>

#include "core/base/types.h"

namespace pl {

// Boundary of a word or word segment in patterns and prepared words.
inline constexpr u8 kHyBoundary = 96;
// Longest pattern, and most level bytes of one pattern.
inline constexpr u32 kHyMaxPattern = 63;
inline constexpr u32 kHyMaxLevels = 17;

// A byte of a break vector: the break class in its low nibble, the spelling change at that break in its
// high nibble.
enum : u8 {
  kBreakAllowed = 4,
  kBreakPreferred = 5,
  kBreakDiscouraged = 6,
  kBreakTemporary = 7,  // the suffix rule's mark, turned back into 4 at the end of the ranking
};
// The spelling changes that sahycut makes when a word is broken there, and that sahyjoin undoes.
enum : u8 {
  kChangeCkToKk = 1,          // c before the break becomes k (Zucker: Zuk-ker)
  kChangeDoubleLast = 2,      // the letter before the break is written again
  kChangeDiaeresisBack = 3,   // the vowel after the break loses its diaeresis and is written before it too
  kChangeDiaeresisDrop = 4,   // the vowel after the break loses its diaeresis
  kChangeDutchR = 5,          // the letter before the break becomes r
  kChangeDutchDrop = 6,       // the letter before the break is left out
  kChangeHyphen = 7,          // a break at a hyphen
  kChangeMiddleDot = 8,       // a break at a middle dot
  kChangeDiaeresisVowel = 9,  // the vowel after the break loses its diaeresis
  kChangeDropE = 10,          // the e before the break is left out
  kChangeEeToAcute = 11,      // ee before the break becomes é
  kChangeLastToT = 12,        // the letter before the break becomes t
  kChangeDoubleFirst = 13,    // the letter after the break is written before it too
  kChangeApostrophe = 14,     // the apostrophe after the break is left out
  kChangeLongConsonant = 15,  // the second letter after the break is written before it (ssz: sz-sz)
};
// The vector byte of an allowed break with a spelling change.
constexpr u8 hybreak(u8 change) {
  return static_cast<u8>(change << 4 | kBreakAllowed);
}

// One pattern of a block, as the decoder gives it: its characters (group character first) and its
// level bytes, the default level byte of its header included.
struct hypattern {
  u8 length = 0;
  u8 chars[kHyMaxPattern + 1] = {};
  u8 levelcount = 0;
  u8 levels[kHyMaxLevels + 1] = {};
};

// Memory mode holds the pattern set as a trie: one walk along a suffix finds every pattern that is a
// prefix of it. An edge is one small record with what a walk needs when it crosses it: the levels of the
// pattern that ends there (one of the few distinct level lists of the set) and where the node below keeps
// its edges. A node with many edges has a row instead: its first edge, then for each character of the set
// (by dense code) 1 + the position of the edge that reads it, 0 where none does.
struct hyedge {
  u32 next = 0;    // the node below: its first edge, or its row when it has more than kHyLinearEdges
  u16 levels = 0;  // the level list of the pattern that ends here: index into hytrie::lists, 0 none
  u8 c = 0;
  u8 count = 0;  // the node below: its number of edges
};
inline constexpr u32 kHyLinearEdges = 4;
// An edge whose level list has no 16-bit index: hytrie::overflow holds it by the edge's position.
inline constexpr u16 kHyLevelsOverflow = 0xFFFF;
struct hytrie {
  bool built = false;
  hyedge root;  // leads to the root's edges
  std::vector<hyedge> edges;
  std::vector<u32> lists;  // level list i: the bytes levels[lists[i - 1] .. lists[i]) (list 0 is empty)
  std::vector<u8> levels;  // level bytes as the file writes them
  std::vector<std::pair<u32, u32>> overflow;  // (edge, level list), sorted, for sets with very many lists
  u8 code[256] = {};                          // 1 + the dense code of each character of prepared words, else 0
  u32 width = 0;                              // characters of prepared words
  // A group's patterns come into the trie at the first lookup that needs them, below the root's edge
  // for the group character; the block strings stay until no group is left.
  u8 pending[256] = {};     // 1 for a group still to come
  u32 groupedge[256] = {};  // the root's edge for each group
  u32 unbuilt = 0;          // groups still to come
  std::vector<u8> rows;     // rows of 4 + width bytes: the first edge (little-endian), then the slots
};

// A pattern or exception set: the index and the block strings.
struct hyset {
  u32 textsize = 0;
  u32 blockcount = 0;
  u32 pairsize = 0;
  std::vector<u32> offsets;  // memory mode: offset into text; paging mode: offset from the data start
  std::vector<u8> index;     // the pair table, then one second-character bound per block
  void* text = nullptr;      // memory mode: the block strings one after the other (movable memory)
  // Derived at open: for each group character, its first block and its number of blocks.
  u32 groupfirst[256] = {};
  u16 groupblocks[256] = {};
  // Memory mode, exception set: every block decoded once; the patterns of block b are
  // decoded[first[b] .. first[b + 1]).
  std::vector<hypattern> decoded;
  std::vector<u32> first;
  // Memory mode, pattern set.
  hytrie trie;
};

// Starts the trie of a set whose block strings are loaded: the root, with an edge for each group.
void hybuildtrie(const sahyhandle& h, hyset* set);
// Puts the patterns of group `group` that a lookup can reach through the index into the trie, unless
// they are there already.
void hybuildgroup(const sahyhandle& h, hyset* set, u8 group);

}  // namespace pl

struct sahyhandle {
  dicthandle head{PL_DICT_HYPHENATION, 0};
  pl::Stream file = nullptr;  // paging mode only
  pl::u32 firstblock = 0;
  std::vector<pl::u8> page;  // paging mode: the page last read
  pl::i32 currentpage = -1;
  pl::hyset patterns;
  pl::hyset exceptions;
  std::vector<pl::u8> wordlist;  // entries, each after `tagcount` tag bytes
  pl::u8 tagcount = 0;
  std::vector<pl::u8> stringblock;
  std::vector<const pl::u8*> strings;  // into stringblock, ended by null
  pl::u8 defaulta = 0;
  pl::u8 defaultb = 0;
  pl::u8 tablea[256] = {};
  pl::u8 tableb[256] = {};
  const pl::u8* ctype = nullptr;
  const pl::u8* lower = nullptr;
  const pl::u8* unacc = nullptr;
  bool variant = false;
  pl::u8 version = 0;
  pl::u32 pagesize = 1024;
};

namespace pl {

// Opens the patterns like sahyalloc but leaves the block strings in the file, which stays open; each
// lookup reads the pages it needs. Returns null with *err set on failure.
sahyhandle* sahyopen(const char* path, u32 block, u32* err);

// Joins the halves that sahycut made with spelling-change `code` into `out` (room for both halves and
// three more bytes).
void sahyjoin(const char* left, const char* right, char* out, i32 code);

// Adds the spelling-change codes of the handle's language to the breaks already in `vector`.
void sahymark(u8* vector, const char* word, sahyhandle* h);

// sahycalc for a UTF-16 word; 0 when the word does not convert cleanly.
i32 unisahycalc(const u16* word, u8* vector, sahyhandle* h);

// The number of non-zero bytes among the first n - 1 of vector.
i32 hycount(const u8* vector, u32 n);

// Decodes block `b` of `set` from its string (at most `size` bytes), calling `each` for every pattern in
// order. Stops at the end of the block or at the first malformed pattern.
template <typename Each>
void hydecodeblock(const sahyhandle& h, const hyset& set, u32 b, const u8* string, u32 size, Each each);

// The block in which patterns beginning with c1 c2 lie, or -1 when the set has no group c1.
i32 hyselect(const hyset& set, u8 c1, u8 c2);

// The per-language pass of sahycalc on the lower-case copy of the word.
void hylanguagepass(u8* vector, const u8* lower, u32 n, sahyhandle* h);

// The word-list entry for `key`: the entry that equals it, else the entry just before the insertion
// point when it is a prefix of key; null when neither. Returns the entry's tag bytes.
const u8* hywordlistfind(const sahyhandle& h, const u8* key, bool exact);

}  // namespace pl

#include "services/hyphenation/block_decoder.h"

namespace pl {

// Hyphenates a word whose compound parts were found: each part alone, its inner breaks discouraged and
// the joints between parts preferred. `marks` (one byte per character) are the compound engine's part
// marks, 3 also standing for a split at a hyphen or apostrophe. Returns the number of break points.
i32 cpdhycal(const char* word, const u8* marks, u8* vector, sahyhandle* h);

}  // namespace pl
