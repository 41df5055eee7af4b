// Opening and freeing a hyphenation pattern file, in memory mode and in paging mode.
#include <cstring>
#include <memory>
#include <new>

#include "core/base/byte_reader.h"
#include "core/base/file_read.h"
#include "core/base/os_layer.h"
#include "core/charset/languages.h"
#include "services/hyphenation/hyphenation.h"

namespace pl {
namespace {

// Largest page the loader accepts: the block strings of one page are copied through a buffer of this
// size at most.
constexpr u32 kMaxPageSize = 1u << 20;

struct Freer {
  void operator()(sahyhandle* h) const { sahyfree(h); }
};
using Owned = std::unique_ptr<sahyhandle, Freer>;

bool ReadExactly(void* buf, u32 n, Stream file) {
  return osread(buf, n, file) == n;
}

// Reads `n` bytes of the file into `out`; false on a short read.
bool ReadVector(std::vector<u8>* out, u32 n, Stream file) {
  out->assign(n, 0);
  return n == 0 || ReadExactly(out->data(), n, file);
}

// Reads the offsets and the index of one set and checks that the pair table accounts for every block.
u32 ReadSetIndex(hyset* set, u32 width, u32 available, Stream file) {
  // Announced sizes beyond what the file holds are rejected before anything is allocated.
  if (std::uint64_t(set->blockcount) * width + set->pairsize + set->blockcount > available) return PL_ERR_IO;
  std::vector<u8> raw;
  if (!ReadVector(&raw, set->blockcount * width, file)) return PL_ERR_IO;
  ByteReader in(raw.data(), raw.size());
  set->offsets.resize(set->blockcount);
  for (u32& offset : set->offsets) offset = in.Number(width);
  if (!ReadVector(&set->index, set->pairsize + set->blockcount, file)) return PL_ERR_IO;
  if (set->pairsize % 2 != 0) return PL_ERR_MALFORMED;
  u32 blocks = 0;
  u32 previous = 0;
  for (u32 pair = 0; pair < set->pairsize; pair += 2) {
    const u8 c = set->index[pair];
    const u8 count = set->index[pair + 1];
    if (c <= previous || count == 0) return PL_ERR_MALFORMED;
    previous = c;
    set->groupfirst[c] = blocks;
    set->groupblocks[c] = count;
    blocks += count;
  }
  if (blocks != set->blockcount) return PL_ERR_MALFORMED;
  for (u32 b = 1; b < set->blockcount; ++b)
    if (set->offsets[b] < set->offsets[b - 1]) return PL_ERR_MALFORMED;
  return 0;
}

// File position of the page that holds offset `offset` of a set.
u32 PagePosition(const sahyhandle& h, u32 page) {
  const u32 base = h.version == 8 ? h.firstblock * h.pagesize : h.firstblock * 1024;
  return base + page * h.pagesize;
}

// Copies the block strings of a set into one text and points the offsets into it.
u32 LoadSet(sahyhandle* h, hyset* set) {
  if (set->blockcount == 0) return 0;
  set->text = oshalloc(set->textsize + 1);
  if (!set->text) return PL_ERR_MEMORY;
  u8* text = static_cast<u8*>(oshlock(set->text));
  std::vector<u8> page(h->pagesize);
  std::int64_t loaded = -1;
  u32 used = 0;
  for (u32& offset : set->offsets) {
    const u32 number = offset / h->pagesize;
    if (number != loaded) {
      // A seek to each new page reads the same bytes as reading on for a well-made file, and the right
      // ones for a file that skips a page.
      if (osseek(static_cast<i32>(PagePosition(*h, number)), h->file) != 0) return PL_ERR_IO;
      if (!ReadExactly(page.data(), h->pagesize, h->file)) return PL_ERR_IO;
      loaded = number;
    }
    const u32 at = offset % h->pagesize;
    const void* nul = std::memchr(page.data() + at, 0, h->pagesize - at);
    if (!nul) return PL_ERR_MALFORMED;
    const u32 length = static_cast<u32>(static_cast<const u8*>(nul) - (page.data() + at)) + 1;
    if (used + length > set->textsize) return PL_ERR_MALFORMED;
    std::memcpy(text + used, page.data() + at, length);
    offset = used;
    used += length;
  }
  oshunlock(set->text);
  return 0;
}

// Memory mode reads the block strings once: the patterns into the trie, the exceptions into a list, so
// that lookups only compare; nothing reads the strings after that.
void DecodeSet(const sahyhandle& h, hyset* set, bool patterns) {
  if (patterns) {
    hybuildtrie(h, set);
    return;
  }
  {
    const u8* text = static_cast<const u8*>(set->text);
    set->first.assign(set->blockcount + 1, 0);
    for (u32 b = 0; b < set->blockcount; ++b) {
      set->first[b] = static_cast<u32>(set->decoded.size());
      hydecodeblock(h, *set, b, text + set->offsets[b], set->textsize - set->offsets[b], [&](const hypattern& p) {
        set->decoded.push_back(p);
        return true;
      });
    }
    set->first[set->blockcount] = static_cast<u32>(set->decoded.size());
    set->decoded.shrink_to_fit();
  }
  oshfree(set->text);
  set->text = nullptr;
}

// Reads the header and the tables; leaves the file open in the handle.
sahyhandle* OpenHeader(const char* path, u32 block, u32* err) {
  auto fail = [err](u32 reason) -> sahyhandle* {
    if (err) *err = reason;
    return nullptr;
  };
  if (!path) return fail(PL_ERR_OPEN);
  Stream file = cfg_open(path, kOpenRead);
  if (!file) return fail(PL_ERR_OPEN);
  const i32 length = oslength(file);
  u8 head[6];
  if (length < 0 || osseek(static_cast<i32>(block * 1024), file) != 0 || !ReadExactly(head, 6, file)) {
    osclose(file);
    return fail(PL_ERR_IO);
  }
  if (head[2] != 'H' || head[3] != 'Y') {
    osclose(file);
    return fail(PL_ERR_MALFORMED);
  }
  const u8 version = head[0];
  if (version < 6 || version > 8) {
    osclose(file);
    return fail(PL_ERR_VERSION);
  }
  const bool variant = (head[1] & 0x80) != 0;
  const u32 language = head[1] & 0x7F;
  if (!lang_cfg(language)) {
    osclose(file);
    return fail(PL_ERR_LANGUAGE);
  }
  u32 pagesize = 1024;
  if (version == 8) {
    u8 sizes[8];
    if (!ReadExactly(sizes, 8, file)) {
      osclose(file);
      return fail(PL_ERR_IO);
    }
    pagesize = Le16(sizes);
    if (pagesize < 16 || pagesize > kMaxPageSize) {
      osclose(file);
      return fail(PL_ERR_MALFORMED);
    }
  }
  const u32 width = version == 6 ? 2 : 4;
  u8 numbers[36];
  if (!ReadExactly(numbers, 9 * width, file)) {
    osclose(file);
    return fail(PL_ERR_IO);
  }
  Owned h(new (std::nothrow) sahyhandle);
  if (!h) {
    osclose(file);
    return fail(PL_ERR_MEMORY);
  }
  h->file = file;
  h->head.language = static_cast<u8>(language);
  h->version = version;
  h->variant = variant;
  h->defaulta = head[4];
  h->defaultb = head[5];
  h->pagesize = pagesize;
  h->firstblock = block;
  ByteReader in(numbers, 9 * width);
  u32 n[9];
  for (u32& v : n) v = in.Number(width);
  h->patterns.blockcount = n[0];
  h->patterns.textsize = n[1];
  h->patterns.pairsize = n[2];
  h->exceptions.blockcount = n[3];
  h->exceptions.textsize = n[4];
  h->exceptions.pairsize = n[5];
  const u32 wordlistsize = n[6];
  const u32 stringsize = n[7];
  const u32 stringcount = n[8];

  const u32 available = static_cast<u32>(length);
  if (!ReadExactly(h->tablea, 256, file) || !ReadExactly(h->tableb, 256, file)) return fail(PL_ERR_IO);
  // A text larger than the whole file is a file shorter than it announces.
  if (h->patterns.textsize > available || h->exceptions.textsize > available) return fail(PL_ERR_IO);
  if (u32 e = ReadSetIndex(&h->patterns, width, available, file)) return fail(e);
  if (h->exceptions.blockcount != 0) {
    if (u32 e = ReadSetIndex(&h->exceptions, width, available, file)) return fail(e);
  }
  if (wordlistsize != 0) {
    if (wordlistsize > available) return fail(PL_ERR_IO);
    if (!ReadExactly(&h->tagcount, 1, file) || !ReadVector(&h->wordlist, wordlistsize - 1, file))
      return fail(PL_ERR_IO);
    // The list is searched as NUL-terminated text: make sure it ends with one.
    if (!h->wordlist.empty() && h->wordlist.back() != 0) h->wordlist.push_back(0);
  }
  if (stringsize != 0) {
    if (stringsize > available) return fail(PL_ERR_IO);
    if (!ReadVector(&h->stringblock, stringsize, file)) return fail(PL_ERR_IO);
    h->stringblock.push_back(0);
    for (u32 i = 0, at = 0; i < stringcount && at < stringsize; ++i) {
      h->strings.push_back(h->stringblock.data() + at);
      at += static_cast<u32>(std::strlen(reinterpret_cast<const char*>(h->stringblock.data() + at))) + 1;
    }
  }
  h->strings.push_back(nullptr);
  h->ctype = t_ctype(static_cast<i32>(language));
  h->lower = t_lower(static_cast<i32>(language));
  h->unacc = t_unacc(static_cast<i32>(language));
  return h.release();
}

}  // namespace

sahyhandle* sahyopen(const char* path, u32 block, u32* err) try {
  Owned h(OpenHeader(path, block, err));
  if (!h) return nullptr;
  h->page.assign(h->pagesize, 0);
  h->currentpage = -1;
  return h.release();
} catch (const std::bad_alloc&) {
  if (err) *err = PL_ERR_MEMORY;
  return nullptr;
}

}  // namespace pl

using namespace pl;

sahyhandle* sahyalloc(const char* path, uint32_t block, uint32_t* err) try {
  Owned h(OpenHeader(path, block, err));
  if (!h) return nullptr;
  for (hyset* set : {&h->patterns, &h->exceptions}) {
    if (const u32 e = LoadSet(h.get(), set)) {
      if (err) *err = e;
      return nullptr;
    }
    if (set->blockcount != 0) DecodeSet(*h, set, set == &h->patterns);
  }
  osclose(h->file);
  h->file = nullptr;
  return h.release();
} catch (const std::bad_alloc&) {
  if (err) *err = PL_ERR_MEMORY;
  return nullptr;
}

void sahyfree(sahyhandle* h) {
  if (!h) return;
  if (h->file) osclose(h->file);
  oshfree(h->patterns.text);
  oshfree(h->exceptions.text);
  delete h;
}
