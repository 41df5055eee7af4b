#include "core/wordlists/utf16_list.h"

#include <algorithm>
#include <new>

#include "core/base/file_read.h"
#include "core/base/os_layer.h"
#include "core/base/page_cache.h"
#include "core/phonetic/phonetic_alphabet.h"
#include "core/verify/word_forms.h"
#include "core/wordlists/tree_list.h"

namespace pl {

namespace {

using Key = UnitListTree::Key;
using Cursor = UnitListTree::Cursor;

inline constexpr u16 kUnitPairSeparator = 8;
// The older layout kept only the language in the root (unit 0) and 0 in unit 1. A current root holds the
// version in unit 0 and the language in the low byte of unit 1, whose high byte it sets to this, so that
// a list without a language cannot read as an old one of language 7.
inline constexpr u32 kCurrentLayoutMark = 1;
// Longest word that a deletion takes.
inline constexpr u32 kUnitMaxWord = 63;

bool IsMarkerUnit(u16 u) {
  return u >= 4 && u <= 7;
}

// The hyphenation marks that a word may carry.
bool IsBreakUnit(u16 u) {
  return u >= 4 && u <= 6;
}

bool KeyOf(const u16* word, Key& out) {
  out.clear();
  for (const u16* p = word; *p; ++p) {
    if (out.size() >= kTreeKeyMax) return false;
    out.push_back(*p);
  }
  return !out.empty();
}

Key MarkerFree(const Key& k) {
  Key out;
  for (u16 u : k)
    if (!IsMarkerUnit(u)) out.push_back(u);
  return out;
}

void CopyOut(const Key& k, std::size_t from, u16* out) {
  std::size_t n = 0;
  for (std::size_t i = from; i < k.size() && n + 1 < kUnitListOutSize; ++i) out[n++] = k[i];
  out[n] = 0;
}

// The live entry of the stored pair whose first part is `first` (marker-free units).
bool PairFetch(const Key& first, uniclamhandle* h, Cursor& c) {
  Key prefix = first;
  prefix.push_back(kUnitPairSeparator);
  return FindLivePair(h->tree, prefix, c, MarkerFree);
}

uniclamhandle* Fail(uniclamhandle* h, u32* err, u32 code) {
  return FailTreeListOpen(h, err, code);
}

}  // namespace

int UnitKeyOrder::Compare(const u16* a, const u16* b) {
  for (;;) {
    while (IsMarkerUnit(*a)) ++a;
    while (IsMarkerUnit(*b)) ++b;
    if (*a != *b) return static_cast<int>(*a) - static_cast<int>(*b);
    if (*a == 0) return 0;
    ++a;
    ++b;
  }
}

int uniclcmp(const u16* a, const u16* b) {
  return UnitKeyOrder::Compare(a, b);
}

u32 uniclamcount(Stream file) {
  // The next-leaf number takes two units: both must be 0 for a block to count as unused.
  return CountTreeBlocks(file, 4);
}

uniclamhandle* uniclamopen(const char* path, Stream file, u32 mode, pagecache* cache, phonhandle* alphabet, u32 root,
                           u32* err) {
  if (err) *err = 0;
  auto* h = new (std::nothrow) uniclamhandle;
  if (!h) return Fail(nullptr, err, PL_ERR_MEMORY);
  if (!cache || root >= 0xFFFF) return Fail(h, err, PL_ERR_MALFORMED);
  UnitListTree& t = h->tree;
  t.cache = cache;
  t.root = root;
  t.mode = static_cast<u8>(mode & (kListBulk | kListReadOnly));
  h->alphabet = alphabet;
  const u16 bin = alphabet ? static_cast<u16>(alphabet->w2 & 0xFF) : u16{' '};
  h->bin[0] = h->bin[1] = bin;
  if (mode & kListCreate) {
    t.file = file ? file : cfg_open(path, kOpenCreate);
    if (!t.file) return Fail(h, err, PL_ERR_OPEN);
    h->ownsfile = !file;
    t.mode = static_cast<u8>(t.mode & ~kListReadOnly);
    h->head.language = alphabet ? alphabet->head.language : 0;
    t.multivalue = true;
    if (!t.Create(kUnitListVersion, h->head.language, Key{bin, bin}, kCurrentLayoutMark << 8))
      return Fail(h, err, PL_ERR_IO);
    return h;
  }
  if (!OpenTreeListFile(h, path, file, mode)) return Fail(h, err, PL_ERR_OPEN);
  t.nblocks = uniclamcount(t.file);
  if (t.nblocks <= root) return Fail(h, err, PL_ERR_IO);
  UnitListTree::Block top;
  if (!t.Read(root, top)) return Fail(h, err, PL_ERR_IO);
  u32 version = top.head & 0xFF, language = top.head >> 8;
  if (language == 0 && top.headhigh >> 8 == 0) {
    if (mode & kListFailed) return Fail(h, err, PL_ERR_VERSION);
    language = version;
    version = 5;
  }
  if (version < 5 || version > kUnitListVersion) return Fail(h, err, PL_ERR_VERSION);
  if (alphabet && alphabet->head.language != 0) return Fail(h, err, PL_ERR_LANGUAGE);
  h->head.language = static_cast<u8>(language);
  h->version = static_cast<u8>(version);
  if (version == 5 && t.writable()) {
    top.head = kUnitListVersion | language << 8;
    top.headhigh = kCurrentLayoutMark << 8;
    if (!t.Write(root, top)) return Fail(h, err, PL_ERR_IO);
    h->version = kUnitListVersion;
  }
  t.multivalue = h->version >= kUnitListVersion;
  return h;
}

uniclamhandle* uniclamopenname(const char* path, u32 mode, pagecache* cache, phonhandle* alphabet, u32* err) {
  return uniclamopen(path, nullptr, mode, cache, alphabet, 0, err);
}

uniclamhandle* uniclamopenfile(const void* file, u32 mode, pagecache* cache, phonhandle* alphabet, u32* err) {
  Stream s = osstream(file);
  if (!s) {
    if (err) *err = PL_ERR_OPEN;
    return nullptr;
  }
  return uniclamopen(nullptr, s, mode, cache, alphabet, 0, err);
}

int uniclamclose(uniclamhandle* h) {
  return CloseTreeList(h);
}

u32 uniclamfetc(const u16* key, u32 value, uniclamhandle* h) {
  Key k;
  if (h->tree.failed() || !KeyOf(key, k)) return 0;
  Cursor c;
  if (!h->tree.Seek(k, c)) return 0;
  for (; c.valid() && UnitListTree::Compare(c.entry().key, k) == 0; h->tree.Next(c)) {
    if (!h->tree.multivalue) {
      Remember(h, c);
      return c.entry().value;
    }
    if (c.entry().value == value) {
      Remember(h, c);
      return value;
    }
    if (c.entry().value > value) return 0;
  }
  return 0;
}

i32 uniclamword(const u16* word, dicthandle* handle, u32* value, u32* accent) {
  uniclamhandle* h = HandleOf<uniclamhandle>(handle);
  *value = 0;
  *accent = 0;
  u32 v = 0;
  try {
    v = uniclamfetc(word, PL_FORM_LOWER, h);
  } catch (const std::bad_alloc&) {
    return 0;  // a block that cannot be read into memory: the word is not known
  }
  if (v == 0) return 0;
  *value = v;
  return compatfl(PL_FORM_LOWER, v);
}

void uniclamcorr(const u16* word, u32 wordflags, dicthandle* handle, pl_sink16_fn sink, void* arg) {
  u32 value = 0, accent = 0;
  const bool found = uniclamword(word, handle, &value, &accent) != 0;
  sink(word, wordflags, found ? 65535 : 0, arg);
}

int unicladd(const u16* key, u32 value, uniclamhandle* h) {
  ResetEnumeration(h);
  Key k;
  if (!h->tree.writable() || !KeyOf(key, k)) return 0;
  return h->tree.Insert(k, value & 0xFFFF);
}

int uniclamadd(const u16* word, uniclamhandle* h) {
  // Measured as a deletion measures it, so that every word added can be removed.
  u32 letters = 0;
  for (const u16* p = word; *p && *p != kUnitPairSeparator; ++p) letters += IsBreakUnit(*p) ? 0 : 1;
  if (letters > kUnitMaxWord) {
    ResetEnumeration(h);
    return 0;
  }
  return unicladd(word, PL_FORM_LOWER, h);
}

int uniclamdelval(const u16* key, u32 value, uniclamhandle* h) {
  ResetEnumeration(h);
  Key k;
  if (!h->tree.writable() || !KeyOf(key, k)) return 0;
  Cursor c;
  if (!h->tree.Seek(k, c)) return 0;
  for (; c.valid() && UnitListTree::Compare(c.entry().key, k) == 0; h->tree.Next(c)) {
    if (c.entry().value == value) return h->tree.SetValue(c, 0) ? 1 : 0;
    if (c.entry().value > value) break;
  }
  return h->tree.failed() ? 0 : 1;
}

int uniclamdel(const u16* word, uniclamhandle* h) {
  ResetEnumeration(h);
  if (!h->tree.writable()) return 0;
  Key plain;
  bool pair = false;
  for (const u16* p = word; *p; ++p) {
    if (IsBreakUnit(*p)) continue;
    if (*p == kUnitPairSeparator) {
      pair = true;
      break;
    }
    plain.push_back(*p);
    if (plain.size() > kUnitMaxWord) return 0;
  }
  if (plain.empty()) return 0;
  if (pair) {
    Cursor c;
    if (!PairFetch(plain, h, c)) return h->tree.failed() ? 0 : 1;
    return h->tree.SetValue(c, 0) ? 1 : 0;
  }
  plain.push_back(0);
  if (h->tree.multivalue) return uniclamdelval(plain.data(), PL_FORM_LOWER, h);
  return unicladd(plain.data(), 0, h);
}

int uniclamnext(u16* out, uniclamhandle* h) {
  out[0] = 0;
  if (!NextLiveEntry(h)) return 0;
  CopyOut(h->enumeration.entry().key, 0, out);
  return 1;
}

int uniclampair(const u16* word, u16* out, uniclamhandle* h) {
  out[0] = 0;
  Key first;
  if (h->tree.failed() || !KeyOf(word, first)) return 0;
  Cursor c;
  if (!PairFetch(MarkerFree(first), h, c)) return 0;
  Remember(h, c);
  const Key& k = c.entry().key;
  std::size_t at = 0;
  while (at < k.size() && k[at] != kUnitPairSeparator) ++at;
  CopyOut(k, at + 1, out);
  return 1;
}

int uniclamhywo(uniclamhandle* h, u16* out) {
  CopyOut(h->currentkey, 0, out);
  return 0;
}

namespace {

unidict* FailDict(unidict* d, u32* err, u32 code) {
  if (err) *err = code;
  if (d) {
    if (d->ownsfile && d->file) osclose(d->file);
    if (d->cache) memfree(d->cache);
    delete d;
  }
  return nullptr;
}

unidict* OpenDict(const char* path, Stream file, u32 mode, u32* err) {
  if (err) *err = 0;
  auto* d = new (std::nothrow) unidict;
  if (!d) return FailDict(nullptr, err, PL_ERR_MEMORY);
  d->cache = memalloc(1, 10);
  if (!d->cache) return FailDict(d, err, PL_ERR_MEMORY);
  d->page0.assign(kTreeBlockBytes, 0);
  d->page1.assign(kTreeBlockBytes, 0);
  d->extra.assign(kTreeBlockBytes, 0);
  if (mode & kListCreate) {
    d->file = file ? file : cfg_open(path, kOpenCreate);
    if (!d->file) return FailDict(d, err, PL_ERR_OPEN);
    d->ownsfile = !file;
    d->page0[0] = 6;
    d->page0[1] = 10;
    if (osseek(0, d->file) != 0 || oswrite(d->page0.data(), kTreeBlockBytes, d->file) != kTreeBlockBytes ||
        oswrite(d->page1.data(), kTreeBlockBytes, d->file) != kTreeBlockBytes)
      return FailDict(d, err, PL_ERR_IO);
    d->pages = 3;
    return d;
  }
  if (file) {
    d->file = file;
  } else {
    if (!(mode & kListReadOnly)) d->file = cfg_open(path, kOpenUpdate);
    if (!d->file) d->file = cfg_open(path, kOpenRead);
    if (!d->file) return FailDict(d, err, PL_ERR_OPEN);
    d->ownsfile = true;
  }
  // A new container's second page is empty, so the pages are those that the file holds, the first one
  // in use.
  const i32 length = oslength(d->file);
  if (length < static_cast<i32>(2 * kTreeBlockBytes)) return FailDict(d, err, PL_ERR_IO);
  d->pages = static_cast<u32>(length) / kTreeBlockBytes;
  const u8* page = memread(d->cache, 0, d->file, kPageRead);
  if (!page) return FailDict(d, err, PL_ERR_IO);
  std::copy(page, page + kTreeBlockBytes, d->page0.begin());
  if (d->page0[0] == 0 && d->page0[1] == 0) return FailDict(d, err, PL_ERR_IO);
  if (d->page0[0] != 6) return FailDict(d, err, PL_ERR_VERSION);
  return d;
}

}  // namespace

unidict* unidictopen(const char* path, u32 mode, u32* err) {
  return OpenDict(path, nullptr, mode, err);
}

unidict* unidictopenfile(const void* file, u32 mode, u32* err) {
  Stream s = osstream(file);
  if (!s) {
    if (err) *err = PL_ERR_OPEN;
    return nullptr;
  }
  return OpenDict(nullptr, s, mode, err);
}

int unidictclose(unidict* d) {
  if (!d) return 1;
  for (unidictsub& sub : d->subs) phonfree(sub.alphabet);
  int ok = memflush(d->cache, d->file);
  if (d->ownsfile && osclose(d->file) != 0) ok = 0;
  memfree(d->cache);
  delete d;
  return ok;
}

}  // namespace pl
