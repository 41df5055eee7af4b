/*
 * Keeps file pages in a fixed array of records, linked in a ring from the most recently used
 * (front) back to the first candidates for eviction, with a hash index over file and page. memread
 * looks a page up through mbcheck; on a miss memgetrec takes a record from the back and writes it
 * out if dirty, then the record is filled, given its new identity and moved to the front. File and
 * page choose the bucket, so a hashed record must be unhashed before either changes. Buffers are
 * allocated as needed, and records without one stay in the ring.
 */
#include "core/base/page_cache.h"

#include <cstdint>
#include <cstring>

#include "core/base/os_layer.h"

// A record of the cache. Every record is in the circular list at all times; a record that holds a page
// is also in the hash index, which only speeds up the lookup: the list alone decides the eviction order.
struct pagerec {
  pl::Stream file;
  pl::u8* buffer;
  pl::u32 page;
  pl::u8 flags;
  pl::u8 klass;
  pagerec* prev;
  pagerec* next;
  pagerec* chain;  // next record in the same hash bucket
};

struct pagecache {
  pagerec* front;
  // The first record of the array. Its buffer is never released before memfree, so the cache keeps
  // at least one buffer however hard it is purged.
  pagerec* permanent;
  pl::u32 buffers;
  pl::u32 initial;
  pl::u32 records;
  pagerec* array;
  pagerec** buckets;
  // Bucket count minus one; the count is a power of two, so masking a hash gives a valid index.
  pl::u32 mask;
};

namespace pl {

namespace {

u32 Bucket(const pagecache* cache, Stream file, u32 page) {
  auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(file)) * 0x9E3779B97F4A7C15ull;
  key ^= page * 0xC2B2AE3D27D4EB4Full;
  // Folds high bits down, because only the low bits survive the mask.
  key ^= key >> 29;
  return static_cast<u32>(key) & cache->mask;
}

// Must run while file and page still hold the values the record was hashed under, otherwise the
// wrong chain is searched. A null file means that the record is in no bucket.
void Unhash(pagecache* cache, pagerec* rec) {
  if (!rec->file) return;
  for (pagerec** link = &cache->buckets[Bucket(cache, rec->file, rec->page)]; *link; link = &(*link)->chain) {
    if (*link == rec) {
      *link = rec->chain;
      break;
    }
  }
  rec->chain = nullptr;
}

void Hash(pagecache* cache, pagerec* rec) {
  pagerec** bucket = &cache->buckets[Bucket(cache, rec->file, rec->page)];
  rec->chain = *bucket;
  *bucket = rec;
}

// Gives the record a new page identity.
void Assign(pagecache* cache, pagerec* rec, Stream file, u32 page, u32 flags) {
  Unhash(cache, rec);
  rec->file = file;
  rec->page = page;
  rec->flags = static_cast<u8>(flags & 0xFF);
  rec->klass = static_cast<u8>(flags & kPageClassMask);
  Hash(cache, rec);
}

bool GiveBuffer(pagecache* cache, pagerec* rec) {
  rec->buffer = static_cast<u8*>(oshalloc(kPageSize));
  if (!rec->buffer) return false;
  ++cache->buffers;
  return true;
}

bool Dirty(const pagerec* rec) {
  return rec->flags & kPageDirty;
}

}  // namespace

void mbunused(pagecache* cache, pagerec* rec) {
  // The permanent record loses its page like any other but keeps its buffer.
  if (rec != cache->permanent && rec->buffer) {
    oshfree(rec->buffer);
    rec->buffer = nullptr;
    --cache->buffers;
  }
  Unhash(cache, rec);
  rec->file = nullptr;
  rec->page = kNoPage;
  // 127 is above every request class (0 to 15), so memgetrec accepts a free record in its first
  // pass.
  rec->klass = kFreeClass;
  rec->flags = 0;
}

pagerec* mbcheck(pagecache* cache, Stream file, u32 page) {
  if (!file) return nullptr;
  for (pagerec* rec = cache->buckets[Bucket(cache, file, page)]; rec; rec = rec->chain) {
    if (rec->file != file || rec->page != page) continue;
    // A hashed record without a buffer has no data to offer; it is released and the lookup counts
    // as a miss.
    if (!rec->buffer) {
      mbunused(cache, rec);
      return nullptr;
    }
    return rec;
  }
  return nullptr;
}

int mbwrite(pagecache* cache, pagerec* rec) {
  if (!Dirty(rec)) return 1;
  // Page 0x1FFFFF starts at 0x7FFFFC00, the last page start that fits osseek's signed offset. Side
  // pages lie far above this limit, but they are requested without the dirty flag and so return 1
  // on the line before.
  if (!rec->buffer || !rec->file || rec->page > 0x1FFFFF) return 0;
  const bool lock = rec != cache->front;
  if (lock) oshlock(rec->buffer);
  const bool ok = osseek(static_cast<i32>(rec->page * kPageSize), rec->file) == 0 &&
                  oswrite(rec->buffer, kPageSize, rec->file) == kPageSize;
  if (lock) oshunlock(rec->buffer);
  if (!ok) return 0;
  // Cleared only after the whole page was written, so a failed write leaves the page dirty for
  // another attempt.
  rec->flags = static_cast<u8>(rec->flags & ~kPageDirty);
  return 1;
}

void memfront(pagecache* cache, pagerec* rec) {
  pagerec* old = cache->front;
  if (rec == old) return;
  // Only a clean page may be marked purgeable, since the contents of a dirty one exist nowhere
  // else.
  if (old->file && old != cache->permanent && !Dirty(old)) oshpurgeable(reinterpret_cast<void**>(&old->buffer));
  rec->prev->next = rec->next;
  rec->next->prev = rec->prev;
  // Read after the unlinking: if rec was the last record, old->prev has just changed to the one
  // before it.
  pagerec* back = old->prev;
  rec->prev = back;
  rec->next = old;
  back->next = rec;
  old->prev = rec;
  cache->front = rec;
}

// Walks from the back for a record whose class is at least klass, then again accepting class 0 and
// up, and takes the front only as a last resort. For a request of class 3, the first pass can
// evict a page of class 5 but passes over one of class 1.
pagerec* memgetrec(pagecache* cache, u32 klass) {
  bool allocate = true;
  pagerec* taken = nullptr;
  for (u32 c = klass; !taken;) {
    for (pagerec* rec = cache->front->prev; rec != cache->front; rec = rec->prev) {
      if (rec->klass < c) continue;
      if (rec->buffer) {
        taken = rec;
        break;
      }
      if (!allocate) continue;
      if (GiveBuffer(cache, rec)) {
        taken = rec;
        break;
      }
      mbunused(cache, rec);
      // After one failed allocation the search goes on only among records that already have a
      // buffer.
      allocate = false;
    }
    if (taken) break;
    if (c == 0) {
      taken = cache->front;
      break;
    }
    c = 0;
  }
  if (!taken->buffer && !GiveBuffer(cache, taken)) return nullptr;
  // If the old contents cannot be saved, the request fails and the record keeps its page.
  if (!mbwrite(cache, taken)) return nullptr;
  oshnopurge(reinterpret_cast<void**>(&taken->buffer));
  return taken;
}

namespace {

u8* Hit(pagecache* cache, pagerec* hit, u32 flags) {
  oshnopurge(reinterpret_cast<void**>(&hit->buffer));
  // The latest request sets the class, while the dirty flag is only added: a later read-only
  // request must not drop a change still waiting to be written.
  hit->klass = static_cast<u8>(flags & kPageClassMask);
  hit->flags = static_cast<u8>(hit->flags | (flags & kPageDirty));
  memfront(cache, hit);
  return hit->buffer;
}

}  // namespace

u8* memread(pagecache* cache, u32 page, Stream file, u32 flags) {
  if (!cache || !file) return nullptr;
  const u32 klass = flags & kPageClassMask;
  if (pagerec* hit = mbcheck(cache, file, page)) return Hit(cache, hit, flags);
  pagerec* rec = memgetrec(cache, klass);
  if (!rec) return nullptr;
  if (!(flags & kPageRead)) {
    Assign(cache, rec, file, page, flags);
    memfront(cache, rec);
    std::memset(rec->buffer, 0, kPageSize);
    return rec->buffer;
  }
  // A page number beyond 2 GB cannot be a signed file offset.
  oshlock(rec->buffer);
  const bool ok = page <= 0x1FFFFF && osseek(static_cast<i32>(page * kPageSize), file) == 0 &&
                  osread(rec->buffer, kPageSize, file) == kPageSize;
  oshunlock(rec->buffer);
  if (!ok) {
    // The read may have overwritten the old page while the record still carries that page's
    // identity, so the record is released rather than left to be found with wrong contents.
    mbunused(cache, rec);
    return nullptr;
  }
  Assign(cache, rec, file, page, flags);
  memfront(cache, rec);
  return rec->buffer;
}

u8* memside(pagecache* cache, Stream file, u32 page, u32 klass) {
  // Passing only the class bits leaves out kPageRead, so a miss gives a zeroed page, and
  // kPageDirty, so mbwrite never sends the page to the file.
  return memread(cache, kSidePageFirst | page, file, klass & kPageClassMask);
}

u8* memreadhint(pagecache* cache, u32 page, Stream file, u32 flags, pagerec** hint) {
  pagerec* rec = *hint;
  // Records stay in the array until memfree, so an outdated hint still points at a record, and
  // comparing file and page shows whether it was reused.
  if (rec && file && rec->file == file && rec->page == page && rec->buffer) return Hit(cache, rec, flags);
  // On a hit or a miss, memread leaves the record it used at the front, which is why the front
  // becomes the new hint.
  u8* buffer = memread(cache, page, file, flags);
  *hint = buffer ? cache->front : nullptr;
  return buffer;
}

u8* memheld(const pagerec* hint, Stream file, u32 page) {
  return hint && file && hint->file == file && hint->page == page ? hint->buffer : nullptr;
}

u8* memsidehint(pagecache* cache, Stream file, u32 page, u32 klass, pagerec** hint) {
  return memreadhint(cache, kSidePageFirst | page, file, klass & kPageClassMask, hint);
}

int memflush(pagecache* cache, Stream file) {
  if (!cache) return 1;
  int result = 1;
  pagerec* rec = cache->front->prev;
  // Counting the records includes the front one. mbunused does not relink the ring, so the walk
  // can release records as it goes.
  for (u32 n = 0; n < cache->records; ++n, rec = rec->prev) {
    if (!file) {
      if (!mbwrite(cache, rec)) return 0;
      continue;
    }
    if (rec->file != file) continue;
    // The stream is about to be closed: no record may keep naming it, whatever the write-back gave.
    if (!mbwrite(cache, rec)) result = 0;
    mbunused(cache, rec);
  }
  return result;
}

int memswitc(pagecache* cache, Stream file, u32 oldpage, u32 newpage) {
  if (!cache) return 0;
  pagerec* rec = mbcheck(cache, file, oldpage);
  if (!rec) return 0;
  // Must come before the search for a stale copy, which would otherwise find rec itself and
  // release it.
  if (oldpage == newpage) return 1;
  // The moved page supersedes whatever the cache holds for its new number.
  if (pagerec* stale = mbcheck(cache, file, newpage)) mbunused(cache, stale);
  Unhash(cache, rec);
  rec->page = newpage;
  Hash(cache, rec);
  return 1;
}

int memwrite(pagecache* cache) {
  if (!cache || !Dirty(cache->front)) return 0;
  return mbwrite(cache, cache->front);
}

PageCacheStats memstats(const pagecache* cache) {
  return {cache->buffers, cache->records};
}

u32 memlist(const pagecache* cache, PageInfo* out, u32 max) {
  u32 n = 0;
  const pagerec* rec = cache->front;
  for (u32 i = 0; i < cache->records && n < max; ++i, rec = rec->next)
    out[n++] = {rec->file, rec->page, rec->klass, Dirty(rec), rec->buffer != nullptr};
  return n;
}

}  // namespace pl

using namespace pl;

extern "C" pagecache* memalloc(u32 nbuffers, u32 nrecords) {
  if (nbuffers == 0) nbuffers = 1;
  if (nrecords == 0) nrecords = 100;
  // Keeps the u32 sizes below from wrapping: 0x1000000 records need 0x2000000 buckets, or
  // 0x10000000 bytes with 8-byte pointers.
  if (nrecords > 0x1000000) return nullptr;
  // Grows to the first power of two that is at least twice the record count: 100 records give 256
  // buckets.
  u32 nbuckets = 16;
  while (nbuckets < nrecords * 2) nbuckets *= 2;
  auto* cache = static_cast<pagecache*>(osalloc(sizeof(pagecache)));
  if (!cache) return nullptr;
  cache->array = static_cast<pagerec*>(osalloc(nrecords * static_cast<u32>(sizeof(pagerec))));
  // The buckets are an array of pointers to records.
  cache->buckets = static_cast<pagerec**>(
      osalloc(nbuckets * static_cast<u32>(sizeof(pagerec*))));  // NOLINT(bugprone-sizeof-expression)
  cache->permanent = cache->array;
  if (!cache->array || !cache->buckets || !(cache->array[0].buffer = static_cast<u8*>(oshalloc(kPageSize)))) {
    osfree(cache->buckets);
    osfree(cache->array);
    osfree(cache);
    return nullptr;
  }
  cache->mask = nbuckets - 1;
  cache->buffers = 1;
  cache->initial = nbuffers;
  cache->records = nrecords;
  bool allocate = true;
  for (u32 i = 0; i < nrecords; ++i) {
    pagerec* rec = &cache->array[i];
    // The zeroed record has a null file, so nothing is unhashed. cache->permanent must already be
    // set, or the first record's buffer would be freed here.
    mbunused(cache, rec);
    // Only records without a buffer get one: the permanent record already has its own.
    if (allocate && !rec->buffer && cache->buffers < nbuffers) allocate = GiveBuffer(cache, rec);
    rec->prev = &cache->array[i == 0 ? nrecords - 1 : i - 1];
    rec->next = &cache->array[i + 1 == nrecords ? 0 : i + 1];
  }
  cache->front = cache->permanent;
  return cache;
}

extern "C" u32 memfree(pagecache* cache) {
  if (!cache) return 1;
  // A failed write-back affects only the return value; the memory is released either way.
  const int flushed = memflush(cache, nullptr);
  for (u32 i = 0; i < cache->records; ++i) oshfree(cache->array[i].buffer);
  osfree(cache->buckets);
  osfree(cache->array);
  osfree(cache);
  return flushed ? 1 : 0;
}

extern "C" i32 mempurge(pagecache* cache, i32 max, u32* err) {
  u32 ignored = 0;
  if (!err) err = &ignored;
  *err = 0;
  if (!cache) return 0;
  i32 count = 0;
  // The front record is not visited, so its buffer survives the purge.
  for (pagerec* rec = cache->front->prev; rec != cache->front;) {
    pagerec* before = rec->prev;
    if (rec->buffer && rec != cache->permanent) {
      if (!mbwrite(cache, rec)) {
        *err = 1;
        return count;
      }
      mbunused(cache, rec);
      // count is at least 1 here, so a max of 0 or less never matches and sets no limit.
      if (++count == max) return count;
    }
    rec = before;
  }
  return count;
}
