// The packed-trie dictionary: words as a nibble-coded letter trie held in memory, pages of 16 KB, with
// the words' category codes stored as trie children and a table of special words. Search-path type 7.
//
// Node encoding (first nibble t): t & 7 != 0: a letter index follows (nibbles summed while each is 15),
// t & 8 last sibling, t & 4 word end, t & 3 the child: 1 inline (it follows the node), 2 a byte that
// indexes the child table from its second entry, 3 an explicit pointer. t & 7 == 0: a nibble indexes the
// node table, whose entry gives the letter, the word-end flag, the child kind and the child pointer.
#pragma once

#include <memory>
#include <vector>

#include "core/base/types.h"
#include "polyling.h"

namespace pl {

inline constexpr u32 kTspPageBytes = 16384;
inline constexpr u32 kTspMaxPages = 16;
inline constexpr u32 kTspEvenPageSkip = 6;  // bytes skipped at the start of an even page
inline constexpr u32 kTspMaxDepth = 64;
inline constexpr u32 kTspMaxCodes = 32;

// Node flags.
enum : u8 { kTspLast = 8, kTspWordEnd = 4, kTspChildMask = 3 };
enum : u8 { kTspNoChild = 0, kTspInline = 1, kTspTable = 2, kTspPointer = 3 };

// A place in the nibble stream.
struct tsppos {
  u32 offset = 0;  // byte in the page
  u32 page = 0;
  u32 phase = 0;  // 1: the low nibble of the byte comes next
  bool operator==(const tsppos&) const = default;
};

struct tspspecials {
  u32 size = 0;
  u32 count = 0;
  std::vector<u8> strings;  // per word: code byte, word, NUL, replacement, NUL
  std::vector<u16> index;   // offset of each word (after its code byte), in sorted order
  i32 language = 0;
};

struct tsprec {
  u8 name[256] = {};
  u8 header[4] = {};
  u32 headerword = 0;      // header bytes 4-7, kept and never read
  u8 extra[4] = {};        // header bytes 8-11: byte 2 the default code, byte 3 codes stored as children
  std::vector<u8> table1;  // child positions, 3 bytes each
  std::vector<u8> table2;  // nodes by index, 4 bytes each
  std::vector<u8> letters;
  u32 a = 0, b = 0, c = 0;
  std::unique_ptr<tspspecials> specials;
  std::vector<std::vector<u8>> pages;
  u32 pagesize = 16;  // KB
  u32 nibbles = 0;

  u8 language() const { return header[0]; }
  u8 defaultcode() const { return extra[2]; }
  bool codechildren() const { return extra[3] != 0; }
};

// One decoded node.
struct tspnode {
  u8 flags = 0;
  u8 letter = 0;
  tsppos after;  // right after the node
  tsppos child;  // the first child, when flags & 3
};

// Letter comparison of tspfetch: nonzero when the word's letter and the node's letter differ.
using tspcmpfn = i32 (*)(u8 wordletter, u8 nodeletter, u32 index, void* arg);

struct tsp_walk {
  dicthandle head{PL_DICT_PACKED_TRIE, 0};
  const tsprec* rec = nullptr;
  u32 depth = 0;
  tspnode nodes[kTspMaxDepth];  // the current node at each depth
  tspcmpfn compare = nullptr;
  void* comparearg = nullptr;
  bool broken = false;  // the stream left the pages
};

// Typing-error and phonetic search state of a handle.
struct tsptypostate {
  u8 defaultcode = 0;
  u32 reported = 0;
};

struct tspphonstate {
  u32 threshold = 0;
  u32 resetthreshold = 0;
  u32 reported = 0;
};

// A type-7 handle: the walk context first.
struct tsphandle {
  tsp_walk walk;
  tsptypostate typo;
  tspphonstate phon;
};

// Loads the dictionary at `offset` of the file. Null with *err: 2 open, 3 seek or read, 4 malformed
// (page size other than 16 KB, more than 16 pages, special words that do not fit their block), 5
// format 2, 6 no such language, 1 memory.
tsprec* tspalloc(const char* path, long offset, u32* err);
void tspfree(tsprec* rec);
// Makes `handle` a type-7 dictionary over the record; the record must outlive it.
void tsp(tsphandle* handle, const tsprec* rec);

// Walk.
int ptravroot(tsp_walk* w);
int ptravhaschild(const tsp_walk* w);
int ptravdown(tsp_walk* w);
int ptravnext(tsp_walk* w);
int ptravup(tsp_walk* w);
int ptravfind(tsp_walk* w, u8 letter);
// The same without the sibling skip of table nodes; nothing calls them.
int ptravdownc(tsp_walk* w);
int ptravfindc(tsp_walk* w, u8 letter);
void tspsetcmp(tsp_walk* w, tspcmpfn fn, void* arg);

// Reads the node at `at` into `node`; false when the stream leaves the pages or the node is malformed.
bool tspreadnode(const tsprec* rec, tsppos at, tspnode* node);
// The position after the inline subtree that starts at `at`; false on a broken stream.
bool pdictskip(const tsprec* rec, tsppos at, tsppos* end);
// The root list's position.
tsppos tsproot(const tsprec* rec);

// Category codes of `word` (kTspMaxCodes at most) into out; returns their number.
u32 tspfetch(tsp_walk* w, const u8* word, u8* out);

// Search-path slots.
i32 tspword(const char* word, dicthandle* handle, u32* category, u32* accent);
i32 tspcpdword(const char* word, dicthandle* handle, u32* category, u8* marks);
void se_tsp_p(const char* word, u32 wordflags, dicthandle* handle, pl_sink_fn sink, void* ctx);
void se_tsp_t(dicthandle* handle, const char* word, pl_typo_fn typo, void* ctx);

// Special words equal to `word`: [first, end) of the sorted index.
struct tspspeciter {
  const tspspecials* specials = nullptr;
  u32 next = 0, end = 0;
};
void specinit(const u8* word, const tspspecials* specials, tspspeciter* it);
// The next equal entry's replacement and code; null at the end.
const u8* specnext(tspspeciter* it, u32* code);
const u8* specfirst(tspspeciter* it, u32* code);
// Entry i (in sorted order).
void specentry(const tspspecials* specials, u32 i, const u8** word, u32* code, const u8** replacement);

}  // namespace pl
