/*
 * Loads a dictionary trie packed in nibbles and looks words up in it without unpacking it.
 * tspalloc copies the tables, special words and pages into a record, and tsp binds a handle to it.
 * tspreadnode turns a position into a node; the walk, fetch and skip functions are built on it. A
 * child list may be stored inline between a node and its next sibling, so moving sideways can mean
 * reading through a whole subtree with pdictskip. The comparison function held in the walk is
 * shared by word and compound lookups.
 */
#include "services/packed_trie/packed_trie.h"

#include <cstring>
#include <new>

#include "core/base/byte_reader.h"
#include "core/base/file_read.h"
#include "core/base/os_layer.h"
#include "core/charset/accent_compare.h"
#include "core/charset/languages.h"
#include "core/verify/word_forms.h"
#include "services/compounds/compound_engine.h"

namespace pl {

namespace {

// Name 256, four 4-byte fields, sizes and counts 2 + 2 + 1 + 2 + 2, a gap of 7, then 4 + 2 and a
// gap of 2.
constexpr u32 kHeadBytes = 296;
constexpr u32 kMaxSteps = 1u << 22;  // nodes a skip reads at most

// Reads nibbles from the trie pages; leaves `ok` false when it runs off them.
struct Nibbles {
  const tsprec* rec;
  tsppos p;
  bool ok = true;

  u8 Byte(u32 page, u32 offset) {
    if (page >= rec->pages.size() || offset >= rec->pages[page].size()) {
      ok = false;
      return 0;
    }
    return rec->pages[page][offset];
  }
  u8 Next() {
    const u8 b = Byte(p.page, p.offset);
    // High half first. The page does not advance here: Settle does that between nodes, so a node
    // has to fit in one page.
    if (p.phase == 0) {
      p.phase = 1;
      return b >> 4;
    }
    p.phase = 0;
    ++p.offset;
    return b & 15;
  }
  u8 NextByte() {
    // Read in its own statement, because the operands of | may be evaluated in either order.
    const u8 hi = Next();
    return static_cast<u8>(hi << 4 | Next());
  }
};

// Nibbles of a node-table entry from the low half of its flags byte on.
struct EntryNibbles {
  const u8* entry;
  u32 i = 3;  // nibble 3 = low half of byte 1
  bool ok = true;
  u8 Next() {
    // An entry has 4 bytes, or 8 nibbles; nibbles 3 to 7 are just the five that the longest
    // pointer needs.
    if (i >= 8) {
      ok = false;
      return 0;
    }
    const u8 b = entry[i / 2];
    return (i++ & 1) ? b & 15 : b >> 4;
  }
  u8 NextByte() {
    const u8 hi = Next();
    return static_cast<u8>(hi << 4 | Next());
  }
};

// The top two bits choose the encoding. Bit 7 set: 4 nibbles with a 14-bit offset. Both clear: 5
// nibbles, with a 3-bit page as well. Bit 6 alone: 3 nibbles, offset up to 511. Bytes C1 20 give
// phase 1 and offset 288; 2D 12 and the nibble 3 give page 3, phase 1, offset 4387.
template <typename Source>
tsppos Pointer(Source& s) {
  const u8 p = s.NextByte();
  tsppos at;
  if (p & 0x80) {
    at.phase = (p >> 6) & 1;
    at.offset = static_cast<u32>((p & 63) << 8) | s.NextByte();
  } else if (!(p & 0x40)) {
    at.page = (p >> 2) & 7;
    at.phase = (p >> 5) & 1;
    const u32 mid = s.NextByte();
    at.offset = static_cast<u32>((p & 3) << 12) | mid << 4 | s.Next();
  } else {
    at.phase = (p >> 5) & 1;
    at.offset = static_cast<u32>((p & 31) << 4) | s.Next();
  }
  return at;
}

tsppos TableEntry(const tsprec* rec, u32 i, bool* ok) {
  if (3 * i + 3 > rec->table1.size()) {
    *ok = false;
    return {};
  }
  // Bytes 34 12 13 mean offset 4660, page 3, phase 1.
  const u8* e = rec->table1.data() + 3 * i;
  tsppos at;
  at.offset = Le16(e);
  at.page = e[2] & 15;
  at.phase = (e[2] >> 4) & 1;
  return at;
}

// A node ends a page when it reaches the page's end; an even page starts 6 bytes in.
void Settle(tsppos* p) {
  if (p->offset >= kTspPageBytes && p->phase == 0) {
    ++p->page;
    p->offset = 0;
  }
  // Also applies to a pointer or table entry that names offset 0 of an even page. Settling a
  // settled position changes nothing.
  if (p->offset == 0 && p->phase == 0 && (p->page & 1) == 0) p->offset = kTspEvenPageSkip;
}

template <typename Source>
tsppos ChildOf(const tsprec* rec, u8 kind, Source& s, const tsppos& after, bool* ok) {
  switch (kind) {
    case kTspInline:
      return after;
    case kTspTable:
      // Entry 0 holds the root, so child numbers start at entry 1.
      return TableEntry(rec, 1u + s.NextByte(), ok);
    case kTspPointer:
      return Pointer(s);
    default:
      return {};
  }
}

}  // namespace

tsppos tsproot(const tsprec* rec) {
  bool ok = true;
  tsppos p = TableEntry(rec, 0, &ok);
  Settle(&p);
  return p;
}

bool tspreadnode(const tsprec* rec, tsppos at, tspnode* node) {
  Nibbles s{rec, at};
  const u8 t = s.Next();
  bool ok = true;
  // A nibble with nonzero low bits carries the flags itself, and letter index and pointer follow.
  // With the low three bits zero, the next nibble picks one of up to 16 shared entries, so the
  // node takes two nibbles in the stream.
  if (t & 7) {
    u32 index = 0;
    // 15 means that more follows: 15, 15, 3 give 33. With at most 255 letters a valid index ends
    // within 17 nibbles, before the guard stops the loop.
    for (u32 guard = 0;; ++guard) {
      const u8 n = s.Next();
      index += n;
      if (n != 15 || !s.ok || guard > 20) break;
    }
    if (index >= rec->letters.size()) return false;
    node->letter = rec->letters[index];
    node->flags = t & (kTspLast | kTspWordEnd | kTspChildMask);
    const u8 kind = t & kTspChildMask;
    tsppos child;
    if (kind == kTspTable) {
      child = TableEntry(rec, 1u + s.NextByte(), &ok);
    } else if (kind == kTspPointer) {
      child = Pointer(s);
    }
    // The position behind this node's own nibbles: its first child when the list is inline,
    // otherwise the next sibling or whatever follows a finished list.
    node->after = s.p;
    Settle(&node->after);
    node->child = kind == kTspInline ? node->after : child;
  } else {
    const u8 e = s.Next();
    if (4u * e + 4 > rec->table2.size()) return false;
    const u8* entry = rec->table2.data() + 4 * e;
    // Bits 4 and 5 are the child kind, bit 6 the word end, and the low half starts the pointer.
    // The last flag comes from the stream, so one entry can serve in the middle and at the end of
    // a list.
    const u8 kind = (entry[1] >> 4) & 3;
    node->letter = entry[0];
    node->flags = static_cast<u8>((t & kTspLast) | kind | ((entry[1] & 64) ? kTspWordEnd : 0));
    node->after = s.p;
    Settle(&node->after);
    EntryNibbles en{entry};
    node->child = ChildOf(rec, kind, en, node->after, &ok);
    ok = ok && en.ok;
  }
  if (!s.ok || !ok) return false;
  if ((node->flags & kTspChildMask) != kTspNoChild) Settle(&node->child);
  // `after` is not checked, as it may lie past the data behind the final node. On false, `node`
  // may be partly filled.
  return node->child.page < rec->pages.size() || (node->flags & kTspChildMask) == kTspNoChild;
}

// `at` is the first node of a sibling list; `end` gets the position behind it and the lists nested
// inline in it. Lists reached by table or pointer lie elsewhere and are not followed. With a
// (inline child b, last) and then c (last), a pushes false, b pops it, and c ends the skip with
// nothing open.
bool pdictskip(const tsprec* rec, tsppos at, tsppos* end) {
  // Each open list remembers whether the node that opened it was the last of its own list.
  std::vector<bool> open;
  tsppos p = at;
  for (u32 steps = 0; steps < kMaxSteps; ++steps) {
    tspnode n;
    if (!tspreadnode(rec, p, &n)) return false;
    p = n.after;
    if ((n.flags & kTspChildMask) == kTspInline) {
      open.push_back(n.flags & kTspLast);
      continue;
    }
    if (!(n.flags & kTspLast)) continue;
    for (;;) {
      if (open.empty()) {
        *end = p;
        return true;
      }
      // If the parent was the last of its list, that list ends here too, and closing goes on one
      // level up.
      const bool lastparent = open.back();
      open.pop_back();
      if (!lastparent) break;
    }
  }
  return false;
}

// The caller frees the result with tspfree; on null the reason is in `err`, which may itself be
// null. The stream is closed before parsing, so later failures pass none.
tsprec* tspalloc(const char* path, long offset, u32* err) {
  auto fail = [&](u32 code, Stream f) -> tsprec* {
    if (err) *err = code;
    if (f) osclose(f);
    return nullptr;
  };
  if (err) *err = 0;
  Stream f = cfg_open(path, kOpenRead);
  if (!f) return fail(PL_ERR_OPEN, nullptr);
  const i32 length = oslength(f);
  if (length < 0 || offset < 0 || offset > length || osseek(static_cast<i32>(offset), f) != 0)
    return fail(PL_ERR_IO, f);
  std::vector<u8> bytes(static_cast<std::size_t>(length - offset));
  if (!bytes.empty() && osread(bytes.data(), static_cast<u32>(bytes.size()), f) != bytes.size())
    return fail(PL_ERR_IO, f);
  osclose(f);
  if (bytes.size() < kHeadBytes) return fail(PL_ERR_IO, nullptr);
  std::unique_ptr<tsprec> rec(new (std::nothrow) tsprec);
  if (!rec) return fail(PL_ERR_MEMORY, nullptr);
  ByteReader in(bytes.data(), static_cast<u32>(bytes.size()));
  in.Copy(rec->name, 256);
  rec->name[255] = 0;
  in.Copy(rec->header, 4);
  rec->headerword = in.U32();
  in.Copy(rec->extra, 4);
  in.Skip(4);
  if (rec->header[3] == 2) return fail(PL_ERR_VERSION, nullptr);
  if (!lang_cfg(rec->header[0])) return fail(PL_ERR_LANGUAGE, nullptr);
  rec->a = in.U16();
  rec->b = in.U16();
  rec->c = in.U8();
  const u32 specialsize = in.U16();
  const u32 specialcount = in.U16();
  in.Skip(7);
  rec->nibbles = in.U32();
  rec->pagesize = in.U16();
  in.Skip(2);
  if (!in.ok()) return fail(PL_ERR_IO, nullptr);
  // The stream's page switch is at 16 KB: other sizes cannot be read.
  if (rec->pagesize != kTspPageBytes / 1024) return fail(PL_ERR_MALFORMED, nullptr);
  // Two nibbles to a byte, rounded up: 40001 nibbles take 20001 bytes, one page of 16384 and one
  // of 3617.
  const u32 databytes = (rec->nibbles + 1) / 2;
  const u32 npages = (databytes + kTspPageBytes - 1) / kTspPageBytes;
  // One nibble selects an entry of the second table, hence the limit of 16.
  if (npages > kTspMaxPages || rec->b > 16) return fail(PL_ERR_MALFORMED, nullptr);
  rec->table1.resize(3 * (rec->a + 1));
  rec->table2.resize(4 * rec->b);
  rec->letters.resize(rec->c);
  for (std::vector<u8>* part : {&rec->table1, &rec->table2, &rec->letters})
    if (!part->empty()) in.Copy(part->data(), part->size());
  if (specialsize) {
    auto sp = std::make_unique<tspspecials>();
    sp->size = specialsize;
    sp->strings.resize(specialsize);
    in.Copy(sp->strings.data(), specialsize);
    sp->language = rec->header[0];
    // Each word: its code byte, the word and the replacement, both terminated inside the block.
    for (u32 p = 0, n = 0; n < specialcount; ++n) {
      if (p + 1 >= specialsize) return fail(PL_ERR_MALFORMED, nullptr);
      const u32 word = p + 1;
      // Both terminators must lie in the block, because later lookups run strcmp and strlen on
      // these strings. In the bytes 1, a, b, 0, 0 the word is at 1, its empty replacement at 4,
      // and the next entry starts at 5.
      const void* z1 = std::memchr(sp->strings.data() + word, 0, specialsize - word);
      if (!z1) return fail(PL_ERR_MALFORMED, nullptr);
      const u32 rep = static_cast<u32>(static_cast<const u8*>(z1) - sp->strings.data()) + 1;
      if (rep >= specialsize) return fail(PL_ERR_MALFORMED, nullptr);
      const void* z2 = std::memchr(sp->strings.data() + rep, 0, specialsize - rep);
      if (!z2 || word > 0xFFFF) return fail(PL_ERR_MALFORMED, nullptr);
      // The code is the byte before this offset. File order is kept, and specinit's binary search
      // relies on it being strcmp order.
      sp->index.push_back(static_cast<u16>(word));
      p = static_cast<u32>(static_cast<const u8*>(z2) - sp->strings.data()) + 1;
    }
    sp->count = specialcount;
    rec->specials = std::move(sp);
  }
  for (u32 i = 0; i < npages; ++i) {
    // The last page keeps its real size, so the bounds check in Nibbles::Byte stops at the end of
    // the data.
    const u32 size = i + 1 < npages ? kTspPageBytes : databytes - i * kTspPageBytes;
    std::vector<u8> page(size);
    in.Copy(page.data(), size);
    rec->pages.push_back(std::move(page));
  }
  if (!in.ok()) return fail(PL_ERR_IO, nullptr);
  return rec.release();
}

void tspfree(tsprec* rec) {
  delete rec;
}

// The record is borrowed and must outlive the handle.
void tsp(tsphandle* handle, const tsprec* rec) {
  *handle = tsphandle{};
  handle->walk.rec = rec;
  handle->walk.head.type = PL_DICT_PACKED_TRIE;
  handle->walk.head.language = rec->language();
  handle->typo.defaultcode = rec->defaultcode();
}

// Has to come before the other walk calls, as it fills node 0. A comparison function stays set.
int ptravroot(tsp_walk* w) {
  w->depth = 0;
  w->broken = !tspreadnode(w->rec, tsproot(w->rec), &w->nodes[0]);
  return !w->broken;
}

int ptravhaschild(const tsp_walk* w) {
  return (w->nodes[w->depth].flags & kTspChildMask) != kTspNoChild;
}

// Returns 0 at a leaf, at the depth limit and on bad data, which alone sets `broken`. The depth
// grows after the read, so on 0 the walk stays on its node.
int ptravdown(tsp_walk* w) {
  if (!ptravhaschild(w) || w->depth + 1 >= kTspMaxDepth) return 0;
  if (!tspreadnode(w->rec, w->nodes[w->depth].child, &w->nodes[w->depth + 1])) {
    w->broken = true;
    return 0;
  }
  ++w->depth;
  return 1;
}

int ptravdownc(tsp_walk* w) {
  return ptravdown(w);
}

// Replaces the node at the current depth. A 0 means the end of the list unless `broken` is set.
int ptravnext(tsp_walk* w) {
  tspnode& n = w->nodes[w->depth];
  if (n.flags & kTspLast) return 0;
  tsppos next = n.after;
  if ((n.flags & kTspChildMask) == kTspInline && !pdictskip(w->rec, n.after, &next)) {
    w->broken = true;
    return 0;
  }
  if (!tspreadnode(w->rec, next, &n)) {
    w->broken = true;
    return 0;
  }
  return 1;
}

// Moves to the parent's next sibling, not to the parent. If the parent was the last of its list,
// the result is 0 with the depth already one lower, so a full traversal calls again until it gets
// 1, depth 0 or `broken`.
int ptravup(tsp_walk* w) {
  if (w->depth == 0) return 0;
  --w->depth;
  return ptravnext(w);
}

int ptravfind(tsp_walk* w, u8 letter) {
  const u32 depth = w->depth;
  if (!ptravdown(w)) return 0;
  for (;;) {
    if (w->nodes[w->depth].letter == letter) return 1;
    if (!ptravnext(w)) break;
  }
  // The search overwrote just the level below, so restoring the depth puts the walk back on its
  // old node.
  w->depth = depth;
  return 0;
}

int ptravfindc(tsp_walk* w, u8 letter) {
  return ptravfind(w, letter);
}

// `fn` returns 0 for a match; null means plain equality. It stays set until replaced, so `arg`
// must live as long. tspfetch uses it, ptravfind does not.
void tspsetcmp(tsp_walk* w, tspcmpfn fn, void* arg) {
  w->compare = fn;
  w->comparearg = arg;
}

namespace {

// The codes of the word that ends at `node`.
u32 Codes(const tsp_walk* w, const tspnode& node, u8* out) {
  // The word-end flag stands for the record's default code; in records with code children, letters
  // below 32 are further codes. A result of 0 means the letters are merely a prefix.
  u32 n = 0;
  if (node.flags & kTspWordEnd) out[n++] = w->rec->defaultcode();
  if (!w->rec->codechildren() || (node.flags & kTspChildMask) == kTspNoChild) return n;
  tspnode c;
  tsppos p = node.child;
  for (u32 guard = 0; guard < 256 && tspreadnode(w->rec, p, &c); ++guard) {
    if (c.letter < 32 && n < kTspMaxCodes) out[n++] = c.letter;
    if (c.flags & kTspLast) break;
    p = c.after;
    if ((c.flags & kTspChildMask) == kTspInline && !pdictskip(w->rec, c.after, &p)) break;
  }
  return n;
}

// Matches word[i..] against the sibling list at `at`, trying every node that compares equal.
u32 FetchFrom(tsp_walk* w, tsppos at, const u8* word, u32 i, u8* out) {
  tsppos p = at;
  for (u32 guard = 0; guard < 4096; ++guard) {
    tspnode n;
    if (!tspreadnode(w->rec, p, &n)) return 0;
    const bool equal = w->compare ? w->compare(word[i], n.letter, i, w->comparearg) == 0 : word[i] == n.letter;
    if (equal && n.letter >= 32) {
      if (word[i + 1] == 0) {
        // No codes here does not end the search: under a comparison function a later sibling may
        // match the same letter.
        if (const u32 k = Codes(w, n, out)) return k;
      } else if ((n.flags & kTspChildMask) != kTspNoChild && i + 1 < kTspMaxDepth) {
        if (const u32 k = FetchFrom(w, n.child, word, i + 1, out)) return k;
      }
    }
    if (n.flags & kTspLast) return 0;
    p = n.after;
    if ((n.flags & kTspChildMask) == kTspInline && !pdictskip(w->rec, n.after, &p)) return 0;
  }
  return 0;
}

struct AccentArg {
  altaccrec rec;
};

i32 AccentCompare(u8 a, u8 b, u32 i, void* arg) {
  auto* acc = static_cast<AccentArg*>(arg);
  if (a == b) return 0;
  return acc->rec.compare ? acc->rec.compare(i, a, b, &acc->rec) : 1;
}

// Reduces a part's codes to one for the compound engine: the first with bit 0, else the last with
// bit 1, else the last. Codes 4, 6, 2, 8 give 2; 0 means not found.
u32 PartCategory(const u8* part, void* handle) {
  auto* h = static_cast<tsphandle*>(handle);
  u8 codes[kTspMaxCodes];
  const u32 n = tspfetch(&h->walk, part, codes);
  if (n == 0) return 0;
  for (u32 i = 0; i < n; ++i)
    if (codes[i] & 1) return codes[i];
  for (u32 i = n; i-- > 0;)
    if (codes[i] & 2) return codes[i];
  return codes[n - 1];
}

}  // namespace

// Returns the number of codes put in `out`, which needs room for kTspMaxCodes. The walk's depth
// and nodes are left alone, so a traversal in progress is not disturbed.
u32 tspfetch(tsp_walk* w, const u8* word, u8* out) {
  if (!word[0] || std::strlen(Chars(word)) >= kTspMaxDepth) return 0;
  return FetchFrom(w, tsproot(w->rec), word, 0, out);
}

void specinit(const u8* word, const tspspecials* specials, tspspeciter* it) {
  *it = tspspeciter{};
  if (!specials) return;
  it->specials = specials;
  const auto at = [&](u32 i) { return Chars(specials->strings.data() + specials->index[i]); };
  // Finds the first entry not below `word`, then runs over its equals. Among a, b, b, c the word b
  // gives next 1 and end 3; an absent word gives an empty range.
  u32 lo = 0, hi = static_cast<u32>(specials->index.size());
  while (lo < hi) {
    const u32 mid = (lo + hi) / 2;
    if (std::strcmp(at(mid), Chars(word)) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  u32 end = lo;
  while (end < specials->index.size() && std::strcmp(at(end), Chars(word)) == 0) ++end;
  it->next = lo;
  it->end = end;
}

// Null means no entry is left; an empty replacement comes back as a pointer to an empty string.
const u8* specnext(tspspeciter* it, u32* code) {
  if (!it->specials || it->next >= it->end) return nullptr;
  const u8* word;
  const u8* replacement;
  specentry(it->specials, it->next++, &word, code, &replacement);
  return replacement;
}

// Does not rewind, so it gives the first entry only right after specinit.
const u8* specfirst(tspspeciter* it, u32* code) {
  return specnext(it, code);
}

void specentry(const tspspecials* specials, u32 i, const u8** word, u32* code, const u8** replacement) {
  const u32 at = specials->index[i];
  *code = specials->strings[at - 1];
  *word = specials->strings.data() + at;
  *replacement = *word + std::strlen(Chars(*word)) + 1;
}

i32 tspword(const char* word, dicthandle* handle, u32* category, u32* accent) {
  tsphandle* h = HandleOf<tsphandle>(handle);
  *category = 0;
  // `accent` is input and output: nonzero on entry permits the accent pass, and 1 on return tells
  // that the match came from it.
  const bool retry = *accent != 0;
  *accent = 0;
  const i32 language = h->walk.head.language;
  u8 form[PL_LEXFORM_SIZE];
  const u32 flags = doflags(Bytes(word), form, language);
  if (flags == 0) return 0;
  // A word matched by its exact text: its form holds the lower-case form, a byte 8 and the text.
  const bool pair = flags & PL_FORM_SPECIAL;
  const u8* query = form;
  if (const char* sep = std::strchr(Chars(form), kPairSeparator)) query = Bytes(sep + 1);
  u8 codes[kTspMaxCodes];
  tspsetcmp(&h->walk, nullptr, nullptr);
  u32 n = tspfetch(&h->walk, query, codes);
  for (u32 i = 0; i < n; ++i) {
    if (compatfl(flags, codes[i])) {
      *category = codes[i];
      return 1;
    }
  }
  tspspeciter it;
  // Searched by the word as written, not by its form, and also reached when the trie has the word
  // but no compatible code.
  specinit(Bytes(word), h->walk.rec->specials.get(), &it);
  for (; it.next < it.end; ++it.next) {
    const u8* entry;
    const u8* rep;
    u32 code = 0;
    specentry(it.specials, it.next, &entry, &code, &rep);
    if (!compatfl(flags, code)) continue;
    // A plain word is accepted by its entry; otherwise the replacement, or the entry's own word, must be
    // the word as written.
    if ((!rep[0] && !pair) || std::strcmp(Chars(rep[0] ? rep : entry), word) == 0) {
      *category = code;
      return 1;
    }
  }
  const altacchasfn has = altaccsel(language);
  if (!retry || pair || !has || !has(form, flags, language)) return 0;
  AccentArg arg;
  altaccinit(flags, language, &arg.rec);
  tspsetcmp(&h->walk, AccentCompare, &arg);
  n = tspfetch(&h->walk, query, codes);
  // Cleared at once: `arg` is a local, and PartCategory fetches through the same walk.
  tspsetcmp(&h->walk, nullptr, nullptr);
  if (!arg.rec.tolerant) return 0;
  for (u32 i = 0; i < n; ++i) {
    if (compatfl(flags, codes[i])) {
      *category = codes[i];
      *accent = 1;
      return 1;
    }
  }
  return 0;
}

i32 tspcpdword(const char* word, dicthandle* handle, u32* category, u8* marks) {
  tsphandle* h = HandleOf<tsphandle>(handle);
  *category = 0;
  cpdrules rules;
  // The handle is passed as the callback's argument, which PartCategory casts back to tsphandle.
  if (!cpdinitword(&rules, h->walk.head.language, h, PartCategory)) return 0;
  u32 result = 0;
  if (!cpdword(Bytes(word), &rules, &result, marks)) return 0;
  *category = rules.lastresult;
  return 1;
}

}  // namespace pl
