// Trie lexicons: the words of one language as a letter trie in a byte stream, read one 1024-byte block
// at a time from the open file (blocks are kept once read). A trie may carry a correction automaton,
// whose search is the trie's phonetic correction.
#pragma once

#include "core/base/types.h"
#include "polyling.h"

namespace pl {

inline constexpr u32 kTrieMaxDepth = 64;
inline constexpr u32 kTrieBlock = 1024;
inline constexpr u32 kTrieTable1Max = 256;
inline constexpr u32 kTrieTable2Max = 224;
inline constexpr u32 kTrieNoPosition = 0xFFFFFFFFu;

// Node flags.
inline constexpr u32 kTrieSiblingMask = 3;  // 0 none, 1 right after the node, 2 table-1 index, 3 absolute number
inline constexpr u32 kTrieCount = 4;        // a subtree word count follows
inline constexpr u32 kTrieChildMask = 56;   // 0 right after, 8 relative, 16 table-1 index, 24 absolute, 32 none
inline constexpr u32 kTrieCategory = 64;    // a category follows
inline constexpr u32 kTrieEnd = 128;        // an end node (letter 0), or a node that ends a word
inline constexpr u32 kTrieChildInline = 0;
inline constexpr u32 kTrieChildRelative = 8;
inline constexpr u32 kTrieChildTable = 16;
inline constexpr u32 kTrieChildAbsolute = 24;
inline constexpr u32 kTrieChildNone = 32;
inline constexpr u32 kTrieSiblingNone = 0;
inline constexpr u32 kTrieSiblingNext = 1;
inline constexpr u32 kTrieSiblingTable = 2;
inline constexpr u32 kTrieSiblingAbsolute = 3;
inline constexpr u32 kTrieFirstExplicitCode = 224;
// Look-ups remember where each letter begins in the sibling lists they pass.
inline constexpr u32 kTrieListIndexBits = 10;
inline constexpr u32 kTrieListIndexSlots = 1u << kTrieListIndexBits;
inline constexpr u32 kTrieListIndexWidth = 32;
// Recent answers of the word check: sets of recent_answers.h, kTrieRecentSets of them (256 KB).
inline constexpr u32 kTrieRecentSets = 2048;
// Word-check walks before the trie's letters are gathered. Gathering reads every node, about as much as
// ten thousand walks: a client that checks a few words reads no more of the trie than they need, and one
// that checks many pays for it soon.
inline constexpr u32 kTrieLettersAfter = 2048;

// Moves (down or to a sibling) that a search from the root may make: a few thousand on a sound trie. A
// damaged trie whose pointers lead back up could otherwise keep a walk going for ever, or for seconds.
inline constexpr u32 kTrieSearchBudget = 1u << 16;
// The nodes that corrections keep decoded, at most: the decoded array of a trie that outgrows it is given up
// and corrections walk the stream again, keeping at most kTrieMemoNodes of its nodes. A trie of about
// 100,000 words fits the array; one of millions would hold tens of megabytes of decoded nodes.
inline constexpr u32 kTrieFlatNodes = 1u << 18;
inline constexpr u32 kTrieMemoNodes = 1u << 16;

struct FcaKeptStep;

// Corrections walk many thousands of nodes a query, the same ones query after query: from the first
// correction on, each node they reach is decoded once, every path of the trie its own, and each sibling list
// lies in a run of its own.
struct TrieFlatNode {
  u32 link;      // once kFlatOpened the first child's index (kFlatNone: none), before that its stream position
  u32 category;  // of a word end
  u16 letter;
  u8 flags;  // kFlatEnd, kFlatLast, kFlatOpened
};
inline constexpr u8 kFlatEnd = 1;        // the node ends a word
inline constexpr u8 kFlatLast = 2;       // the last node of its list
inline constexpr u8 kFlatOpened = 4;     // the children are decoded
inline constexpr u8 kFlatChild = 8;      // the stream gives a child, whether or not it can be read
inline constexpr u32 kFlatNone = 0;      // no child, or none that could be read
inline constexpr u32 kFlatFailed = ~0u;  // no memory to decode the children

// Visitor of hspenum: called at every word end with the path letters and the word's number.
using hsp_visit_fn = u16 (*)(const u16* path, u32 number, void* arg);
using hsp_restart_fn = u32 (*)(void* arg);
// Letter comparison of hspprefixes: non-zero when the letters differ.
using hsp_compare_fn = int (*)(u16 wordletter, u16 nodeletter, void* arg);

}  // namespace pl

struct hsphandle {
  struct Node {
    pl::u32 start;
    pl::u16 letter;
    pl::u8 flags;
    pl::u32 category;
    pl::u32 count;  // words below, when the node stores it
    pl::u32 child;
    pl::u32 sibling;
    bool checked;  // whether it ends a word is known
    pl::u32 kept;  // 1 + its place among the nodes the handle keeps (see memo), 0 when not kept
  };

  dicthandle head;
  pl::Stream file;
  long base;
  pl::u32 format;  // 1 eight-bit letters, 2 sixteen-bit letters
  pl::u32 posbase;
  pl::u32 root;
  pl::u32 maxdepth;
  fcahandle* fca;
  pl::u32 (*search)(fcahandle*, hsphandle*, pl_sink_fn, const char*, void*);
  pl::u32 table2count;
  pl::u16 table2letters[pl::kTrieTable2Max];
  pl::u8 table2flags[pl::kTrieTable2Max];
  pl::u32 table1count;
  pl::u32 table1[pl::kTrieTable1Max];
  pl::u32 size;  // bytes of the stream that the file holds
  pl::u32 nblocks;
  pl::u8** blocks;      // each block once read, else null
  bool failed;          // the last walk step met a damaged or unreadable stream
  pl::u32 loadfailure;  // why a block could not be read: PL_ERR_MEMORY or PL_ERR_IO; 0 while none failed
  pl::u32 budget;       // nodes the current walk may still read
  pl::u32 depth;
  Node nodes[pl::kTrieMaxDepth + 1];
  pl::u32 lastchild[pl::kTrieMaxDepth + 1];
  pl::u32 steps[pl::kTrieMaxDepth + 1];  // siblings visited in the current list
  pl::u16 path[pl::kTrieMaxDepth + 1];
  pl::u32 rootindex[256];  // the first top-level node of each letter
  bool rootjump;           // rootindex may be used (no node of the top list counts relative positions)
  bool rootunique;         // no letter appears twice in the top list
  struct ListIndex {
    pl::u32 start;  // the list's first node, kTrieNoPosition for an empty slot
    pl::u8 count;   // letters held, or kListUnindexed
    bool repeats;   // a letter appears at more than one node of the list
    pl::u8 letters[pl::kTrieListIndexWidth];
    pl::u32 positions[pl::kTrieListIndexWidth];
  };
  ListIndex* listindex;  // kTrieListIndexSlots slots
  pl::u8* recent;        // recent word-check answers, kTrieRecentSets sets
  // The letters (below 256) of every node, found by one walk over the whole trie once the word check has
  // walked it kTrieLettersAfter times: a word with any other letter is in no list.
  pl::u32 walkedchecks;
  pl::u8 lettersstate;  // 0 not yet found, 1 found, 2 the walk over the trie failed
  std::uint64_t letters[4];
  struct NodeMemo;
  NodeMemo* memo;  // the nodes decoded so far by corrections that walk the stream; null before
  struct FlatNodes;
  FlatNodes* flat;  // the nodes decoded for corrections (see TrieFlatNode), null before
  bool noflat;      // corrections walk the stream
  bool numbering;
  bool cameup;
  pl::u32 wordnumber;
  pl::hsp_compare_fn compare;
  void* comparearg;
};

namespace pl {

// The walk. Each returns 1 on success, 0 when there is no such node (or the stream is damaged).
int hsproot(hsphandle* h);
int hspdown(hsphandle* h);
int hspnext(hsphandle* h);
int hspup(hsphandle* h);
inline u16 hspchar(const hsphandle* h) {
  return h->nodes[h->depth].letter;
}
inline u32 hspdepth(const hsphandle* h) {
  return h->depth;
}
// 1 when the current node ends a word; its category is then hspcategory.
int hspisend(hsphandle* h);
inline u32 hspcategory(const hsphandle* h) {
  return h->nodes[h->depth].category;
}

void hspsetcmp(hsphandle* h, hsp_compare_fn fn, void* arg);

// The nodes decoded for corrections, the top list from index 0 on (decoded at the first call); null when
// the root cannot be read, there is no memory or noflat is set: corrections then walk the stream. A walk
// over them moves as the stream walk does; a list ends before a node that cannot be read.
TrieFlatNode* hspflat(hsphandle* h);
// Decodes the children of the decoded node `node` at `depth`, once: the first child's index, kFlatNone
// or kFlatFailed (no memory, or kTrieFlatNodes reached). The nodes may move in memory: hspflat gives them again.
u32 hspflatopen(hsphandle* h, u32 node, u32 depth);
// Gives the decoded nodes up after a walk over them failed: corrections walk the stream from then on.
void hspflatdrop(hsphandle* h);
// The automaton's rewriting step kept for each decoded node, by the node's index (see fcastepkept).
FcaKeptStep* hspflatsteps(hsphandle* h);

// Looks up a lexicon form for a query of capitalisation class `klass`; 1 on a hit.
int hspfind(const u8* form, u32 klass, hsphandle* h, u32* category, u32* accent);
// The categories of every word that `word` begins with (itself included), up to `max`.
int hspprefixes(hsphandle* h, const u8* word, u32* out, int max);
// The category by which `part` serves as a compound part, 0 when it is no word.
u32 hspcpdcat(const u8* part, void* h);

// Search-path slots.
i32 hspfetch(const char* word, dicthandle* h, u32* category, u32* accent);
i32 hspcpdwo(const char* word, dicthandle* h, u32* category, u8* marks);
void hspcorr(const char* word, u32 wordflags, dicthandle* h, pl_sink_fn sink, void* ctx);

// Word numbers (1-based in trie order). These walk the whole trie, so they may read every node of it.
u32 hspwordnum(hsphandle* h, const u8* word);
int hspnumword(hsphandle* h, u32 n, u8* out);
u32 hspwordcount(hsphandle* h);
// Visits every word in trie order. The visitor's answer steers the walk: a depth d from 1 up to the
// word's depth leaves the subtree of the word's node at depth d (its words still counted); 0, or a
// larger depth, goes on. 0x8000 plus an action: 0 goes on, 1 stops, 2 starts again from the root,
// 3 goes on at the word numbered restart(arg) + 1 and, at the end of the trie, once more from the root
// up to that word (ignored without `restart`). With 0x8000, bit 8 counts the visit and 0x1000 stops
// the numbering for the rest of the walk: the number stays, and subtrees left are not read. Returns the
// counted visits.
u32 hspenum(hsphandle* h, hsp_visit_fn visit, void* arg, hsp_restart_fn restart);

}  // namespace pl
