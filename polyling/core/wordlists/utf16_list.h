// The UTF-16 word list: the block-file word list carried over to 16-bit text, keyed by the words'
// units themselves (no phonetic key). From format version 7 a word may be stored several times with
// different values. Search-path type 12. Also the paged container that holds such lists.
#pragma once

#include <vector>

#include "core/base/types.h"
#include "core/wordlists/btree.h"
#include "polyling.h"

namespace pl {

// Key order of the UTF-16 list: whole units compared, break-marker units 4-7 passed over.
struct UnitKeyOrder {
  static int Compare(const u16* a, const u16* b);
};

using UnitListTree = BlockTree<u16, UnitKeyOrder>;

inline constexpr u32 kUnitListVersion = 7;
// Units of a buffer for any key that uniclamnext, uniclampair and uniclamhywo write.
inline constexpr u32 kUnitListOutSize = kTreeKeyMax + 1;

}  // namespace pl

struct uniclamhandle {
  dicthandle head{PL_DICT_UTF16_LIST, 0};
  pl::u8 version = pl::kUnitListVersion;
  pl::UnitListTree tree;
  phonhandle* alphabet = nullptr;
  pl::u16 bin[2] = {};
  bool ownsfile = false;
  bool enumerating = false;
  pl::UnitListTree::Cursor enumeration;
  pl::u32 count = 0;
  std::vector<pl::u16> currentkey;
  pl::u32 currentvalue = 0;
  pl::u32 accent = 0;  // there is no accent-tolerant retry
};

// The paged container: a file of 1 KB pages with a cache of its own.
struct unidictsub {
  phonhandle* alphabet = nullptr;
};

struct unidict {
  std::vector<pl::u8> page0, page1;
  pl::Stream file = nullptr;
  bool ownsfile = false;
  pl::u32 pages = 0;
  pagecache* cache = nullptr;
  pl::i32 first = -1, second = -1;
  std::vector<unidictsub> subs;  // at most kUnidictMaxSubs
  std::vector<pl::u8> extra;
};

namespace pl {

inline constexpr u32 kUnidictMaxSubs = 257;

// Opens (mode kListCreate: creates) a list at block `root`. The alphabet is optional and must have
// language 0. Null with *err: 1 memory, 2 open, 3 seek/read/write or no usable block, 5 version (or
// an old layout with mode 128), 6 an alphabet with a language.
uniclamhandle* uniclamopen(const char* path, Stream file, u32 mode, pagecache* cache, phonhandle* alphabet, u32 root,
                           u32* err);
uniclamhandle* uniclamopenname(const char* path, u32 mode, pagecache* cache, phonhandle* alphabet, u32* err);
uniclamhandle* uniclamopenfile(const void* file, u32 mode, pagecache* cache, phonhandle* alphabet, u32* err);
// Null-safe (1); 0 when a write-back failed or the list had failed before.
int uniclamclose(uniclamhandle* h);

// Search-path slots.
i32 uniclamword(const u16* word, dicthandle* handle, u32* value, u32* accent);
void uniclamcorr(const u16* word, u32 wordflags, dicthandle* handle, pl_sink16_fn sink, void* arg);

u32 uniclamfetc(const u16* key, u32 value, uniclamhandle* h);
int uniclamadd(const u16* word, uniclamhandle* h);
int unicladd(const u16* key, u32 value, uniclamhandle* h);
int uniclamdel(const u16* word, uniclamhandle* h);
int uniclamdelval(const u16* key, u32 value, uniclamhandle* h);
// The next stored key in key order (out: kUnitListOutSize units); 0 at the end.
int uniclamnext(u16* out, uniclamhandle* h);
// The second part of the stored pair whose first part is `word`.
int uniclampair(const u16* word, u16* out, uniclamhandle* h);
// Copies the key of the entry the last lookup or enumeration reached; always 0.
int uniclamhywo(uniclamhandle* h, u16* out);
int uniclcmp(const u16* a, const u16* b);
u32 uniclamcount(Stream file);

unidict* unidictopen(const char* path, u32 mode, u32* err);
unidict* unidictopenfile(const void* file, u32 mode, u32* err);
// Frees the container; 1, or 0 when a write-back failed. Null gives 1.
int unidictclose(unidict* d);

}  // namespace pl
