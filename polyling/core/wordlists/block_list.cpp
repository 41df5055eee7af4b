/*
 * Keeps a word list in a B-tree file by turning each word into a phonetic key and back. A surface
 * word first becomes a lexicon form with flags; clencode or phfull makes the key from the form,
 * and the tree holds it with the flags as its value. Reading goes the other way, through cldecode
 * and undoflag. Deleting writes the value 0 and leaves the entry in its block, so walks have to
 * pass over such entries. The handle carries the state shared between calls: the enumeration
 * cursor, which changes to the list reset, and the entry last reached, which clamhywo reads.
 */
#include "core/wordlists/block_list.h"

#include <cstring>
#include <new>

#include "core/base/file_read.h"
#include "core/base/os_layer.h"
#include "core/charset/accent_compare.h"
#include "core/phonetic/phonetic_alphabet.h"
#include "core/verify/word_forms.h"
#include "core/wordlists/tree_list.h"

namespace pl {

namespace {

using Key = BlockListTree::Key;
using Cursor = BlockListTree::Cursor;

// Compressed codes with a fixed meaning in stored keys.
enum : u8 { kCodeMarkFirst = 1, kCodeMarkLast = 3, kCodeRaw = 4 };

// These are the marker bytes of a form or of a key's raw part. In the coded part of a key they
// stand 3 lower, because code 4 there starts the raw part.
bool IsMarkerByte(u8 c) {
  return c >= 4 && c <= 7;
}

// The longest word, without its break markers, that a deletion takes (and so an addition).
constexpr u32 kMaxDeletable = 64;

u32 MarkerFreeLength(const u8* word) {
  u32 n = 0;
  for (; *word; ++word) n += IsMarkerByte(*word) ? 0 : 1;
  return n;
}

void SkipPassed(const u8* s, u32& i, bool raw) {
  // The first two codes are the bin and are compared as they stand, whatever their values.
  if (i < 2) return;
  if (raw) {
    while (IsMarkerByte(s[i])) ++i;
  } else {
    while (s[i] >= kCodeMarkFirst && s[i] <= kCodeMarkLast && !(s[i] == kCodeMarkLast && s[i + 1] == kCodeRaw)) ++i;
  }
}

Key Terminated(const Key& k) {
  Key t = k;
  t.push_back(0);
  return t;
}

// The key without its marker codes and without the marker bytes of its raw part: what scoring and the
// accent-tolerant comparison see.
Key MarkerFree(const Key& k) {
  Key out;
  bool raw = false;
  for (std::size_t i = 0; i < k.size(); ++i) {
    const u8 c = k[i];
    if (i >= 2 && !raw && c >= kCodeMarkFirst && c <= kCodeMarkLast) continue;
    if (raw && IsMarkerByte(c)) continue;
    // Set after the marker tests, so the 4 itself is kept. The key {b, b, x, 1, y, 4, 5, z}
    // becomes {b, b, x, y, 4, z}.
    if (i >= 2 && !raw && c == kCodeRaw) raw = true;
    out.push_back(c);
  }
  return out;
}

// Lexicon form of the key and its surface form.
void Surface(const Key& key, u32 value, u8* out, const clamhandle* h) {
  const Key k = Terminated(key);
  u8 form[kBlockListOutSize];
  cldecode(k.data(), form, h->alphabet);
  undoflag(form, value, out, h->head.language);
}

// Finds the live entry of the stored pair whose first part has the lexicon form `first`.
bool PairFetch(const u8* first, clamhandle* h, Cursor& c) {
  u8 key[kPhonKeySize];
  const u32 n = phfull(first, key, 0, h->alphabet);
  // Room is needed for the raw code as well: a key of 198 codes still passes, one of 199 does not.
  if (n == 0 || n + 1 > kTreeKeyMax) return false;
  Key prefix(key, key + n);
  prefix.push_back(kCodeRaw);
  return FindLivePair(h->tree, prefix, c, MarkerFree);
}

clamhandle* Fail(clamhandle* h, u32* err, u32 code) {
  return FailTreeListOpen(h, err, code);
}

}  // namespace

// Walks both keys with separate indices, since markers may stand in one and not in the other: {b,
// b, x, 2, y} and {b, b, x, y} compare equal. Insert relies on this to replace a word whose break
// markers differ instead of storing it twice.
int BlockKeyOrder::Compare(const u8* a, const u8* b) {
  u32 i = 0, j = 0;
  bool rawa = false, rawb = false;
  for (;;) {
    SkipPassed(a, i, rawa);
    SkipPassed(b, j, rawb);
    const u8 x = a[i], y = b[j];
    if (x != y) return static_cast<int>(x) - static_cast<int>(y);
    if (x == 0) return 0;
    if (x == kCodeRaw && i >= 2 && !rawa) rawa = true;
    if (y == kCodeRaw && j >= 2 && !rawb) rawb = true;
    ++i;
    ++j;
  }
}

int clcmp(const u8* a, const u8* b) {
  return BlockKeyOrder::Compare(a, b);
}

u32 clamcount(Stream file) {
  // In 8-bit units the first number of a block takes two bytes, so trailing blocks with both at 0
  // are not counted.
  return CountTreeBlocks(file, 2);
}

// Codes the letters without their markers, then walks the form a second time to put each marker
// back after the codes of the letters before it. On refusal the result is 0 and the key is empty.
u32 clencode(const u8* form, u8* key, const phonhandle* ph) {
  key[0] = 0;
  u8 plain[128];
  u32 n = 0;
  const u8* p = form;
  for (; *p && *p != kPairSeparator; ++p) {
    // Marker 7 would become the pair code: it cannot be stored.
    if (*p == 7) return 0;
    if (IsMarkerByte(*p)) continue;
    if (n + 1 >= sizeof plain) return 0;
    plain[n++] = *p;
  }
  plain[n] = 0;
  if (n == 0) return 0;
  u8 full[kPhonKeySize];
  if (phfull(plain, full, 0, ph) == 0) return 0;
  // A fill code stands for no letter of its own, so it stays with the letter before it and a
  // following marker lands behind it. The code w4 is left out, as cldecode can write it out.
  auto fill = [&](u8 code) {
    const u8* pair = phpair(code, ph);
    return pair && pair[0] == kUnitPlain && code != ph->w4;
  };
  Key out{full[0], full[1]};
  u32 u = 2;
  for (const u8* q = form; *q && *q != kPairSeparator; ++q) {
    if (IsMarkerByte(*q)) {
      // Markers 4, 5 and 6 become codes 1, 2 and 3; a 7 was refused above.
      out.push_back(static_cast<u8>(*q - 3));
      continue;
    }
    if (!full[u]) continue;
    out.push_back(full[u++]);
    while (full[u] && fill(full[u])) out.push_back(full[u++]);
  }
  while (full[u]) out.push_back(full[u++]);
  if (*p == kPairSeparator) {
    // The second part of a pair is stored byte for byte, not coded, so it comes back exactly as
    // given.
    out.push_back(kCodeRaw);
    for (const u8* q = p + 1; *q; ++q) out.push_back(*q);
  }
  if (out.size() > kTreeKeyMax) return 0;
  std::memcpy(key, out.data(), out.size());
  key[out.size()] = 0;
  return static_cast<u32>(out.size());
}

void cldecode(const u8* key, u8* out, const phonhandle* ph) {
  u32 o = 0;
  out[0] = 0;
  if (!key[0] || !key[1]) return;
  // Whether the key is a pair must be known before decoding starts, because w4 yields a character
  // in a pair's key and nothing in another.
  bool hasraw = false;
  for (const u8* p = key + 2; *p; ++p) {
    if (*p == kCodeRaw) {
      hasraw = true;
      break;
    }
  }
  u8 last = 0;
  for (const u8* p = key + 2; *p && o + 1 < kBlockListOutSize; ++p) {
    const u8 c = *p;
    if (c >= kCodeMarkFirst && c <= kCodeMarkLast) {
      out[o++] = static_cast<u8>(c + 3);
      continue;
    }
    const u8* pair = phpair(c, ph);
    if (!pair) continue;
    const u8 letter = pair[0];
    if (c == kCodeRaw || letter == kUnitSeparator) {
      out[o++] = kPairSeparator;
      for (const u8* r = p + 1; *r && o + 1 < kBlockListOutSize; ++r) out[o++] = *r;
      break;
    }
    if (letter == kUnitPlain) {
      if (hasraw && c == ph->w4) out[o++] = kUnitPlain;
      continue;
    }
    if (letter == kUnitRepeat) {
      // A repeat code doubles the last letter even across a marker, which leaves last unchanged:
      // l, marker code 2, repeat gives l, 5, l.
      if (last) out[o++] = last;
      continue;
    }
    out[o++] = letter;
    last = letter;
  }
  out[o] = 0;
}

clamhandle* clamopen(const char* path, Stream file, u32 mode, pagecache* cache, phonhandle* alphabet, u32 root,
                     u32* err) {
  if (err) *err = 0;
  auto* h = new (std::nothrow) clamhandle;
  if (!h) return Fail(nullptr, err, PL_ERR_MEMORY);
  // The keys are the alphabet's: a list cannot be read or written without it.
  if (!cache || !alphabet || root >= 0xFFFF) return Fail(h, err, PL_ERR_MALFORMED);
  BlockListTree& t = h->tree;
  t.cache = cache;
  t.root = root;
  // The caller's kListFailed bit must not reach the tree, where it would make every read and write
  // fail.
  t.mode = static_cast<u8>(mode & (kListBulk | kListReadOnly));
  h->alphabet = alphabet;
  h->head.language = alphabet->head.language;
  h->bin[0] = h->bin[1] = static_cast<u8>(alphabet->w2 & 0xFF);
  // Created with the value 0, the sentinel counts as deleted in look-ups, yet gives a new root the
  // one entry that Decode demands of a block.
  const Key sentinel{h->bin[0], h->bin[1]};
  if (mode & kListCreate) {
    t.file = file ? file : cfg_open(path, kOpenCreate);
    if (!t.file) return Fail(h, err, PL_ERR_OPEN);
    h->ownsfile = !file;
    t.mode = static_cast<u8>(t.mode & ~kListReadOnly);
    if (!t.Create(kBlockListVersion, h->head.language, sentinel)) return Fail(h, err, PL_ERR_IO);
    return h;
  }
  if (!OpenTreeListFile(h, path, file, mode)) return Fail(h, err, PL_ERR_OPEN);
  t.nblocks = clamcount(t.file);
  if (t.nblocks <= root) return Fail(h, err, PL_ERR_IO);
  BlockListTree::Block top;
  if (!t.Read(root, top)) return Fail(h, err, PL_ERR_IO);
  // A head of 0x0906 gives version 6 and language 9. In the older layout 0x0009 gives language 0
  // at first, and the 9 is then moved over from the version.
  u32 version = top.head & 0xFF, language = top.head >> 8;
  if (language == 0) {
    // The older layout kept only the language in the root.
    if (mode & kListFailed) {
      version = 255;
    } else {
      language = version;
      version = 5;
    }
  }
  if (version > kBlockListVersion && version != 255) return Fail(h, err, PL_ERR_VERSION);
  if (language != alphabet->head.language) return Fail(h, err, PL_ERR_LANGUAGE);
  h->version = static_cast<u8>(version);
  // The upgrade rewrites the root's head and keeps its entries. A list opened read-only stays at
  // version 5.
  if (version == 5 && t.writable()) {
    top.head = kBlockListVersion | language << 8;
    if (!t.Write(root, top)) return Fail(h, err, PL_ERR_IO);
    h->version = kBlockListVersion;
  }
  return h;
}

clamhandle* clamopenname(const char* path, u32 mode, pagecache* cache, phonhandle* alphabet, u32* err) {
  return clamopen(path, nullptr, mode, cache, alphabet, 0, err);
}

clamhandle* clamopenfile(const void* file, u32 mode, pagecache* cache, phonhandle* alphabet, u32* err) {
  Stream s = osstream(file);
  if (!s) {
    if (err) *err = PL_ERR_OPEN;
    return nullptr;
  }
  return clamopen(nullptr, s, mode, cache, alphabet, 0, err);
}

int clamclose(clamhandle* h) {
  return CloseTreeList(h);
}

// Looks for the key itself first and walks the whole bin only when that fails and the language's
// test allows an accent-tolerant match.
u32 clamfetc(const u8* form, u32 wordclass, clamhandle* h, int accentretry) {
  h->accent = 0;
  if (h->tree.failed()) return 0;
  u8 key[kPhonKeySize];
  const u32 n = phfull(form, key, 0, h->alphabet);
  if (n == 0 || n > kTreeKeyMax) return 0;
  const Key query(key, key + n);
  Cursor c;
  // Seek stops at the first key not below the query, so equality still has to be tested. The
  // comparison passes over markers, and a plain query finds a word stored with them.
  if (h->tree.Seek(query, c) && c.valid() && BlockListTree::Compare(c.entry().key, query) == 0) {
    Remember(h, c);
    if (c.entry().value) return c.entry().value;
  }
  const altacchasfn has = altaccsel(h->head.language);
  if (!accentretry || !has || !has(form, wordclass, h->head.language)) return 0;
  // The two bin codes alone sort before longer keys of that bin, so the walk starts at its
  // beginning.
  if (!h->tree.Seek(Key{key[0], key[1]}, c)) return 0;
  for (; c.valid(); h->tree.Next(c)) {
    const Key& k = c.entry().key;
    if (k.size() < 2 || k[0] != key[0] || k[1] != key[1]) return 0;
    if (!c.entry().value) continue;
    const Key stored = Terminated(MarkerFree(k));
    const i32 r = h->alphabet->compare ? h->alphabet->compare(key, wordclass, stored.data(), h->alphabet)
                                       : clcmp(key, stored.data());
    if (r == 0) {
      h->accent = 1;
      Remember(h, c);
      return c.entry().value;
    }
    // Keys come in ascending order, so a query that sorts before this one has passed its place.
    if (r < 0) return 0;
  }
  return 0;
}

i32 clamword(const char* word, dicthandle* handle, u32* value, u32* accent) {
  clamhandle* h = HandleOf<clamhandle>(handle);
  // Read before the field is cleared: the caller's non-zero value is the request for accent
  // tolerance.
  const int retry = *accent != 0;
  *accent = 0;
  *value = 0;
  u8 form[PL_LEXFORM_SIZE];
  const u32 wordclass = doflags(Bytes(word), form, h->head.language);
  if (wordclass == 0) return 0;
  u32 v = 0;
  try {
    v = clamfetc(form, wordclass, h, retry);
  } catch (const std::bad_alloc&) {
    return 0;  // a block that cannot be read into memory: the word is not known
  }
  if (v == 0) return 0;
  *value = v;
  if (h->accent) *accent = 1;
  // The value is already set when the flags turn out not to fit, which lets iswpathword accept the
  // word under another capitalisation.
  return compatfl(wordclass, v);
}

void clamcorr(const char* word, u32, dicthandle* handle, pl_sink_fn sink, void* arg) {
  clamhandle* h = HandleOf<clamhandle>(handle);
  if (h->tree.failed()) return;
  u8 bin[3] = {};
  // The prepared query lives in the handle and phoncorr works from it below, so one handle serves
  // one correction at a time.
  phoncorrprep(Bytes(word), 0, h->alphabet, sink, arg, &h->query, bin);
  if (!bin[0] || !bin[1]) return;
  try {
    Cursor c;
    if (!h->tree.Seek(Key{bin[0], bin[1]}, c)) return;
    for (; c.valid(); h->tree.Next(c)) {
      const Key& k = c.entry().key;
      if (k.size() < 2 || k[0] != bin[0] || k[1] != bin[1]) return;
      if (!c.entry().value) continue;
      // The scoring gets the codes after the bin, without markers.
      const Key code = Terminated(MarkerFree(Key(k.begin() + 2, k.end())));
      // Only the low byte of the value is passed on, as a 0-terminated list: 0x0102 gives {0x02,
      // 0}.
      const u8 infos[2] = {static_cast<u8>(c.entry().value & 0xFF), 0};
      phoncorr(code.data(), infos, &h->query);
    }
  } catch (const std::bad_alloc&) {
    // Exhausted memory ends the walk: the candidates found so far stand.
  }
}

int cladd(const u8* form, u16 value, clamhandle* h) {
  // An insertion can split blocks, while an enumeration cursor holds a decoded copy of its leaf;
  // an old position could not be continued.
  ResetEnumeration(h);
  if (!h->tree.writable()) return 0;
  u8 key[kTreeKeyMax + 1];
  const u32 n = clencode(form, key, h->alphabet);
  if (n == 0) return 0;
  return h->tree.Insert(Key(key, key + n), value);
}

int cldel(const u8* form, u16 value, clamhandle* h) {
  ResetEnumeration(h);
  if (!h->tree.writable()) return 0;
  u8 key[kTreeKeyMax + 1];
  const u32 n = clencode(form, key, h->alphabet);
  if (n == 0) return 0;
  const Key k(key, key + n);
  Cursor c;
  if (!h->tree.Seek(k, c)) return 0;
  for (; c.valid() && BlockListTree::Compare(c.entry().key, k) == 0; h->tree.Next(c)) {
    // Key and value must both match; an entry with the same key and another value is left alone
    // and the result is 0.
    if (c.entry().value == value) return h->tree.SetValue(c, 0) ? 1 : 0;
  }
  return 0;
}

int clamadd(const char* word, clamhandle* h) {
  ResetEnumeration(h);
  if (!h->tree.writable()) return 0;
  u8 form[PL_LEXFORM_SIZE];
  u32 type = 0;
  const u32 flags = wt_dofla(Bytes(word), form, h->head.language, &type);
  // A word whose low 16 bits are 0 cannot be stored, since that value would mark it as deleted.
  if ((flags & 0xFFFF) == 0) return 0;
  // A marked word is measured without its markers, as clamdel measures it.
  if (type == kWordMarked && MarkerFreeLength(Bytes(word)) >= kMaxDeletable) return 0;
  if (type == kWordPair) {
    u8 first[PL_LEXFORM_SIZE];
    u32 n = 0;
    for (const u8* p = form; *p && *p != kPairSeparator; ++p)
      if (!IsMarkerByte(*p)) first[n++] = *p;
    first[n] = 0;
    Cursor c;
    // The second part belongs to the key, so Insert would not replace "a\x08b" by "a\x08c". The
    // old pair is set to 0 first, which keeps one live pair for a first part.
    if (PairFetch(first, h, c) && !h->tree.SetValue(c, 0)) return 0;
  }
  return cladd(form, static_cast<u16>(flags & 0xFFFF), h);
}

int clamdel(const char* word, clamhandle* h) {
  ResetEnumeration(h);
  if (!h->tree.writable()) return 0;
  u8 plain[kMaxDeletable];
  u32 n = 0;
  bool pair = false;
  for (const u8* p = Bytes(word); *p; ++p) {
    if (*p >= 4 && *p <= 6) continue;
    if (*p == kPairSeparator) {
      pair = true;
      break;
    }
    // At most 63 bytes fit beside the terminator, the same limit that clamadd sets for marked
    // words.
    if (n + 1 >= sizeof plain) return 0;
    plain[n++] = *p;
  }
  plain[n] = 0;
  u8 form[PL_LEXFORM_SIZE];
  if (doflags(plain, form, h->head.language) == 0) return 0;
  // Storing 0 also covers a word that is not in the list: it is inserted as a deleted entry and
  // the result is still 1.
  if (!pair) return cladd(form, 0, h);
  Cursor c;
  // A pair that was not found counts as deleted, unless the search ended because the tree failed.
  if (!PairFetch(form, h, c)) return h->tree.failed() ? 0 : 1;
  return h->tree.SetValue(c, 0) ? 1 : 0;
}

int clamnext(char* out, clamhandle* h) {
  out[0] = 0;
  if (!NextLiveEntry(h)) return 0;
  const Cursor& c = h->enumeration;
  Surface(c.entry().key, c.entry().value, Bytes(out), h);
  // The replacement stops at the separator, so the second part of a pair is returned as it was
  // stored.
  for (char* p = out; *p && *p != kPairSeparator; ++p)
    if (static_cast<u8>(*p) == kUnitPlain) *p = '#';
  return 1;
}

int clampair(const char* word, char* out, clamhandle* h) {
  out[0] = 0;
  if (h->tree.failed()) return 0;
  u8 form[PL_LEXFORM_SIZE];
  if (doflags(Bytes(word), form, h->head.language) == 0) return 0;
  Cursor c;
  if (!PairFetch(form, h, c)) return 0;
  // Remembered so that clamhywo can be called for this pair next.
  Remember(h, c);
  Surface(c.entry().key, c.entry().value, Bytes(out), h);
  return 1;
}

int clamhywo(clamhandle* h, char* out) {
  out[0] = 0;
  if (h->currentkey.empty()) return 0;
  const Key k = Terminated(h->currentkey);
  u8 form[kBlockListOutSize];
  cldecode(k.data(), form, h->alphabet);
  undoflag(form, h->currentvalue, Bytes(out), h->head.language);
  // The type is taken from the lexicon form, not from out; out is filled even when the result is 0
  // for a word without markers.
  return wordtype(form) == kWordMarked ? 1 : 0;
}

}  // namespace pl
