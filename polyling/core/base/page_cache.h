// The page cache: 1024-byte pages of open files, shared by every lexicon and word list, kept in a
// least-recently-used list with an eviction class per page so that pages of one kind can outlast
// pages of another. A page is named by its stream and number and lies at file offset page * 1024.
//
// A buffer that memread returns stays valid only until the next call on the cache.
#pragma once

#include "core/base/types.h"

struct pagerec;

namespace pl {

inline constexpr u32 kPageSize = 1024;
inline constexpr u32 kNoPage = 0xFFFFFFFF;
inline constexpr u8 kFreeClass = 127;

// Request flags of memread.
enum : u32 {
  kPageClassMask = 15,  // eviction class 0..15; lower classes are better protected
  kPageDirty = 16,      // the caller is going to change the page
  kPageRead = 32,       // read the page from the file; without it the page is new and zeroed
};

// Returns the page's buffer, or null (no record could be freed, or the page cannot be read: a page
// past the end of the file or a short last page).
u8* memread(pagecache* cache, u32 page, Stream file, u32 flags);

// Side pages: memory that a reader derives from its file to speed up later reads (indexes over a block,
// recent answers) lives in pages of the cache too, numbered from kSidePageFirst, far beyond any page a
// file can have. They are never read from or written to the file, so the cache's budget bounds them with
// the file's own pages: eviction, mempurge and memflush of the stream release them like any other page.
inline constexpr u32 kSidePageFirst = 0x80000000;
// The side page `page` (counted from kSidePageFirst) of the stream, at eviction class `klass`: the buffer as
// the reader left it, or zeroed when the page was not in the cache. Null when no record can be had. Valid
// until the next call on the cache, as memread's.
u8* memside(pagecache* cache, Stream file, u32 page, u32 klass);
// memread and memside for a reader that asks for the same pages again and again: `*hint` names the record
// that held the page when it was last asked for (null at first). A record that still holds the page is used
// as memread's hit would use it, without the look-up; the hint is then set to the record used.
u8* memreadhint(pagecache* cache, u32 page, Stream file, u32 flags, pagerec** hint);
u8* memsidehint(pagecache* cache, Stream file, u32 page, u32 klass, pagerec** hint);
// The buffer of the record `hint` when it still holds the page (file, page), else null; the cache is left as
// it is, so that a reader can see whether a page it read is still where it was.
u8* memheld(const pagerec* hint, Stream file, u32 page);
// Without a stream: writes back every changed page. With a stream: writes back and releases every page
// of that stream (all of them, even after a failed write-back). 1, or 0 when a write-back failed.
int memflush(pagecache* cache, Stream file);
// Renumbers the cached page (file, oldpage) to newpage; 1, or 0 when it is not cached. A cached copy
// of newpage is released first, so that no page has two records.
int memswitc(pagecache* cache, Stream file, u32 oldpage, u32 newpage);
// Writes back the front page when it is changed: 1 written, 0 failed or clean.
int memwrite(pagecache* cache);

// Record-level operations.
pagerec* mbcheck(pagecache* cache, Stream file, u32 page);
void mbunused(pagecache* cache, pagerec* rec);
int mbwrite(pagecache* cache, pagerec* rec);
void memfront(pagecache* cache, pagerec* rec);
pagerec* memgetrec(pagecache* cache, u32 klass);

// What tests and diagnostics may look at.
struct PageCacheStats {
  u32 buffers;  // buffers allocated
  u32 records;  // records in the cache
};
PageCacheStats memstats(const pagecache* cache);
// The records from the front (most recent) to the back: file, page, class, dirty.
struct PageInfo {
  Stream file;
  u32 page;
  u8 klass;
  bool dirty;
  bool buffered;
};
u32 memlist(const pagecache* cache, PageInfo* out, u32 max);

}  // namespace pl
