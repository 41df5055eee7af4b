/*
 * Reads raw blocks and little-endian numbers from OS-layer streams, independent of the machine's
 * byte order. The allocating readers check the count, take a block, fill it through their plain
 * counterparts and free it again if the read falls short, so the caller owns a block only on
 * success. bindataload drives the same stream calls from a table of flagged records, which
 * bindatafree later walks to release the blocks.
 */
#include "core/base/file_read.h"

#include <cstring>
#include <string>

#include "core/base/os_layer.h"

namespace pl {

Stream cfg_open(const char* path, u32 mode) {
  return osopen(path, mode);
}

// The sign test comes first because a negative n would become a huge count in the cast. A short
// read counts as failure.
int bytread(void* buf, i32 n, Stream s) {
  return n >= 0 && osread(buf, static_cast<u32>(n), s) == u32(n);
}

// On success the caller frees *out with osfree; on failure it is null and err holds the reason.
int abytread(u8** out, i32 n, Stream s, u32* err) {
  *out = nullptr;
  if (n < 0) {
    *err = PL_ERR_IO;
    return 0;
  }
  auto* block = static_cast<u8*>(osalloc(static_cast<u32>(n)));
  if (!block) {
    *err = PL_ERR_MEMORY;
    return 0;
  }
  if (!bytread(block, n, s)) {
    osfree(block);
    *err = PL_ERR_IO;
    return 0;
  }
  *out = block;
  return 1;
}

int lngread(u32* dst, u32 n, Stream s, u32 width) {
  // The limit on n keeps n * 4, the size of dst in bytes, within 32 bits.
  if (width < 1 || width > 4 || n > 0x3FFFFFFF) return 0;
  // The bytes land in the tail of dst, so widening front to back never overtakes the unread bytes.
  u8* raw = reinterpret_cast<u8*>(dst) + n * (4 - width);
  if (osread(raw, n * width, s) != n * width) return 0;
  for (u32 i = 0; i < n; ++i) {
    // Each value is complete in v before it is stored, because the last stores overlap their own
    // source bytes. With n = 3 and width = 2, raw starts at byte 6: element 0 reads bytes 6-7 and
    // fills 0-3, element 2 reads 10-11 and fills 8-11.
    u32 v = 0;
    for (u32 b = 0; b < width; ++b) v |= u32{raw[i * width + b]} << (8 * b);
    dst[i] = v;
  }
  return 1;
}

int shtread(u16* dst, u32 n, Stream s) {
  if (n > 0x7FFFFFFF) return 0;
  u8* raw = reinterpret_cast<u8*>(dst);
  if (osread(raw, n * 2, s) != n * 2) return 0;
  for (u32 i = 0; i < n; ++i) {
    // Both bytes are read before the same two are overwritten: 34 12 in the file becomes 0x1234.
    const u16 v = static_cast<u16>(raw[2 * i] | (raw[2 * i + 1] << 8));
    dst[i] = v;
  }
  return 1;
}

int alngread(u32** out, u32 n, Stream s, u32 width, u32* err) {
  *out = nullptr;
  // Tested here as well as in lngread, since n * 4 is already needed for the allocation.
  if (n > 0x3FFFFFFF || width < 1 || width > 4) {
    *err = PL_ERR_IO;
    return 0;
  }
  auto* block = static_cast<u32*>(osalloc(n * 4));
  if (!block) {
    *err = PL_ERR_MEMORY;
    return 0;
  }
  if (!lngread(block, n, s, width)) {
    osfree(block);
    *err = PL_ERR_IO;
    return 0;
  }
  *out = block;
  return 1;
}

int ashtread(u16** out, u32 n, Stream s, u32* err) {
  *out = nullptr;
  if (n > 0x7FFFFFFF) {
    *err = PL_ERR_IO;
    return 0;
  }
  auto* block = static_cast<u16*>(osalloc(n * 2));
  if (!block) {
    *err = PL_ERR_MEMORY;
    return 0;
  }
  if (!shtread(block, n, s)) {
    osfree(block);
    *err = PL_ERR_IO;
    return 0;
  }
  *out = block;
  return 1;
}

u32 bytes2nu(const u8* p, i32 n) {
  u32 v = 0;
  for (i32 i = 0; i < n && i < 4; ++i) v |= u32{p[i]} << (8 * i);
  return v;
}

// Moves on by all n bytes even though at most four count: n = 6 uses the first four and skips six.
// The caller must know that n bytes are there.
u32 readstre(i32 n, const u8** p) {
  if (n < 1) return 0;
  const u32 v = bytes2nu(*p, n);
  *p += n;
  return v;
}

void bindatafree(bindatarec* records) {
  // The table needs at least one record, and its last must carry kBinLast. Data of records without
  // kBinAllocate is left to its owner.
  for (bindatarec* r = records;; ++r) {
    if (r->flags & kBinAllocate) {
      osfree(r->data);
      r->data = nullptr;
    }
    if (r->flags & kBinLast) break;
  }
}

u32 bindatarest(Stream s, u32* err) {
  const long here = s ? std::ftell(s) : -1;
  const i32 length = oslength(s);
  if (here < 0 || length < 0 || here > length) {
    *err = PL_ERR_IO;
    return 0;
  }
  return static_cast<u32>(length - here);
}

int bindataload(const char* dir, bindatarec* records, const char** name, u32* err) {
  Stream file = nullptr;
  bindatarec* r = records;
  // Only the blocks taken so far are the table's; later records may hold anything.
  auto fail = [&](u32 reason) {
    if (file) osclose(file);
    for (bindatarec* q = records; q <= r; ++q) {
      if (q->flags & kBinAllocate) {
        osfree(q->data);
        q->data = nullptr;
      }
    }
    *err = reason;
    return 0;
  };
  for (;; ++r) {
    if (!(r->flags & kBinSkip)) {
      // An opened file stays current for the following records until one closes it, another opens
      // a file or the table ends.
      if (r->flags & kBinOpen) {
        if (file) osclose(file);
        *name = r->name;
        const std::string path = std::string(dir ? dir : "") + (r->name ? r->name : "");
        file = osopen(path.c_str(), kOpenRead);
        if (!file) return fail(PL_ERR_OPEN);
      }
      if ((r->flags & kBinSeek) && osseek(static_cast<i32>(r->offset), file) != 0) return fail(PL_ERR_IO);
      u32 size = r->size;
      // Size 0 means the rest of the file, counted after the seek: at position 10 of 100 bytes it
      // reads 90. The record's own size stays 0.
      if ((r->flags & kBinRead) && size == 0) {
        size = bindatarest(file, err);
        if (*err == PL_ERR_IO) return fail(PL_ERR_IO);
      }
      if (r->flags & kBinAllocate) {
        r->data = static_cast<u8*>(osalloc(size));
        if (!r->data) return fail(PL_ERR_MEMORY);
      }
      // Without kBinAllocate, data must already point to a buffer that holds size bytes.
      if ((r->flags & kBinRead) && (!r->data || osread(r->data, size, file) != size)) return fail(PL_ERR_IO);
      if ((r->flags & kBinClose) && file) {
        osclose(file);
        file = nullptr;
      }
    }
    // Tested outside the skip block, so a skipped last record still ends the walk.
    if (r->flags & kBinLast) break;
  }
  if (file) osclose(file);
  return 1;
}

}  // namespace pl
