// The block-file word list: an updatable user lexicon on disk, a B-tree of 1 KB blocks whose keys are
// the words' phonetic keys merged with their break markers (and, for a word pair, the raw second
// part), each with the word's 16-bit flags (0 = deleted). Search-path type 4.
#pragma once

#include <vector>

#include "core/base/types.h"
#include "core/phonetic/phonetic_scoring.h"
#include "core/wordlists/btree.h"
#include "polyling.h"

namespace pl {

// Key order of the 8-bit list: marker codes 1-3 are passed over (a 3 right before a 4 counts), code 4
// starts the raw part, where bytes 4-7 are passed over.
struct BlockKeyOrder {
  static int Compare(const u8* a, const u8* b);
};

using BlockListTree = BlockTree<u8, BlockKeyOrder>;

inline constexpr u32 kBlockListVersion = 6;
// Size of a buffer for any surface form that clamnext, clampair and clamhywo write.
inline constexpr u32 kBlockListOutSize = 2 * kTreeKeyMax + 8;

}  // namespace pl

struct clamhandle {
  dicthandle head{PL_DICT_BLOCK_LIST, 0};
  pl::u8 version = pl::kBlockListVersion;
  pl::BlockListTree tree;
  phonhandle* alphabet = nullptr;
  pl::u8 bin[3] = {};  // the sentinel's key: the fixed bin byte twice
  bool ownsfile = false;
  // Enumeration: the saved position, or none.
  bool enumerating = false;
  pl::BlockListTree::Cursor enumeration;
  pl::u32 count = 0;  // words returned
  // The entry that the last lookup or enumeration reached.
  std::vector<pl::u8> currentkey;
  pl::u32 currentvalue = 0;
  pl::u32 accent = 0;
  pl::phonquery query{};
};

namespace pl {

// Opens (mode kListCreate: creates) a list at block `root` of the file at `path`, or of `file` when
// path is null. Returns the handle or null with *err: 1 memory, 2 open, 3 seek/read/write or no
// usable block, 5 version above 6, 6 the alphabet's language differs.
clamhandle* clamopen(const char* path, Stream file, u32 mode, pagecache* cache, phonhandle* alphabet, u32 root,
                     u32* err);
clamhandle* clamopenname(const char* path, u32 mode, pagecache* cache, phonhandle* alphabet, u32* err);
// A caller's open file: the platform gives no stream for one, so this fails with 2.
clamhandle* clamopenfile(const void* file, u32 mode, pagecache* cache, phonhandle* alphabet, u32* err);
// Writes back and releases the file's pages, closes the file and frees the handle. 1, or 0 when a
// write-back failed or the list had failed before. Null is accepted (1).
int clamclose(clamhandle* h);

// Search-path slots.
i32 clamword(const char* word, dicthandle* handle, u32* value, u32* accent);
void clamcorr(const char* word, u32 wordflags, dicthandle* handle, pl_sink_fn sink, void* arg);

// The value of a lexicon-form word, 0 when absent or deleted; with accentretry an accent-tolerant
// match in the word's bin is accepted (h->accent = 1).
u32 clamfetc(const u8* form, u32 wordclass, clamhandle* h, int accentretry);
// Stores a surface word (plain, with break markers 4-6, or a pair "first\x08second"). 1 stored.
int clamadd(const char* word, clamhandle* h);
// Deletes a surface word; a pair that is not stored gives 1.
int clamdel(const char* word, clamhandle* h);
// Inserts a lexicon-form key with the value or replaces the value of the equal key.
int cladd(const u8* form, u16 value, clamhandle* h);
// Sets to 0 the entry with this key and value.
int cldel(const u8* form, u16 value, clamhandle* h);
// The next stored word in key order (surface form into out, kBlockListOutSize bytes). 0 at the end.
int clamnext(char* out, clamhandle* h);
// The surface form of the stored pair whose first part is `word` (out: kBlockListOutSize bytes).
int clampair(const char* word, char* out, clamhandle* h);
// The surface form of the entry the last lookup or enumeration reached; 1 when it carries break markers.
int clamhywo(clamhandle* h, char* out);

// Key of a lexicon-form word with its markers (key: kTreeKeyMax + 1 bytes); 0 when not storable.
u32 clencode(const u8* form, u8* key, const phonhandle* ph);
// Lexicon form of a key (out: kBlockListOutSize bytes).
void cldecode(const u8* key, u8* out, const phonhandle* ph);
int clcmp(const u8* a, const u8* b);
// Counts the used blocks of a file of `length` bytes whose block n starts with `head(n)`: 0 when none.
u32 clamcount(Stream file);

}  // namespace pl
