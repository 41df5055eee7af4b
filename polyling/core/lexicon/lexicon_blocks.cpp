// Reading the front-coded data blocks of a main lexicon: block loads, entry decoding, the section search and
// the category pairs. Every byte of a block is read through the handle's entry cursor; a block that breaks
// the format (a drop longer than the key, a raw run or block without an end, a code beyond its table, a
// section offset past the block) reads like a failed read.
#include <cstring>

#include "core/base/page_cache.h"
#include "core/lexicon/lexicon.h"

namespace pl {
namespace {

bool Bad(entrycursor& c) {
  return c.ok = false;
}

// Walks the letter part at the cursor (letter codes, raw runs after the code 4, digraphs and escape pairs)
// up to the next start code or the block's end, giving each byte of the decoded key to `emit`, which
// returns false to stop early. Returns kWalked, kStopped (the cursor then lies inside the entry) or
// kMalformed (the cursor turns bad).
enum Walk { kMalformed, kWalked, kStopped };

Walk Malformed(entrycursor& c) {
  c.ok = false;
  return kMalformed;
}

template <typename Emit>
Walk WalkLetters(lexhandle* lex, Emit&& emit) {
  entrycursor& c = lex->cursor;
  if (!c.ok) return kMalformed;
  const lexcodes& k = lex->codes;
  const u8* p = c.block + c.pos;
  const u8* const end = c.block + kLexBlockSize;
  Walk result = kWalked;
  while (p < end) {
    const u8 b = *p;
    if (b < k.pairs) {
      if (b == 0) break;
      ++p;
      if (!emit(b)) {
        result = kStopped;
        break;
      }
      if (b == kLexRawRun) {
        // Raw bytes up to the escape pair that ends the run.
        while (p < end && *p != kLexEscape) {
          if (*p == 0) return Malformed(c);
          if (!emit(*p++)) {
            c.pos = static_cast<u32>(p - c.block);
            return kStopped;
          }
        }
        if (p == end) break;
      }
      continue;
    }
    if (b < k.digfirst) break;  // the next entry's start code
    if (b == kLexEscape) {
      if (end - p < 2 || p[1] == 0) return Malformed(c);
      if (!emit(b) || !emit(p[1])) {
        result = kStopped;
        p += 2;
        break;
      }
      p += 2;
      continue;
    }
    if (b >= k.digend) return Malformed(c);  // a digraph code beyond the table
    const u8* d = lex->digraphs.data() + 2 * (b - k.digfirst);
    ++p;
    if (!emit(d[0]) || !emit(d[1])) {
      result = kStopped;
      break;
    }
  }
  if (p == end && result == kWalked) return Malformed(c);  // a block without an end
  c.pos = static_cast<u32>(p - c.block);
  return result;
}

// Decodes the letter part at the cursor onto the key.
bool DecodeLetters(lexhandle* lex) {
  entrycursor& c = lex->cursor;
  u32 n = c.keylen;
  u8* key = c.key;
  bool fits = true;
  const Walk w = WalkLetters(lex, [&](u8 b) {
    if (n >= kLexMaxKey) return fits = false;
    key[n++] = b;
    return true;
  });
  c.keylen = n;
  key[n] = 0;
  if (!fits) return Bad(c);
  return w == kWalked;
}

// Counts the decoded length of the letter part at the cursor without writing it. The scan skips most
// entries this way, so it reads the bytes directly; it accepts exactly what WalkLetters accepts.
bool SkipLetters(lexhandle* lex, u32* length) {
  entrycursor& c = lex->cursor;
  const lexcodes& k = lex->codes;
  const u8* p = c.block + c.pos;
  const u8* const end = c.block + kLexBlockSize;
  u32 n = 0;
  for (;;) {
    if (p == end) return Bad(c);
    const u8 b = *p;
    if (b < k.pairs) {
      if (b == 0) break;
      ++p;
      ++n;
      if (b == kLexRawRun) {
        for (; p != end && *p != kLexEscape; ++p, ++n)
          if (*p == 0) return Bad(c);
      }
    } else if (b < k.digfirst) {
      break;
    } else if (b == kLexEscape) {
      if (end - p < 2 || p[1] == 0) return Bad(c);
      p += 2;
      n += 2;
    } else if (b < k.digend) {
      ++p;
      n += 2;
    } else {
      return Bad(c);
    }
  }
  c.pos = static_cast<u32>(p - c.block);
  *length = n;
  return true;
}

// Reads the start code at the cursor: how many codes it drops and the fragment it appends (or null).
bool ReadStart(lexhandle* lex, u32* drop, const u8** fragment) {
  entrycursor& c = lex->cursor;
  const lexcodes& k = lex->codes;
  const u8 b = c.Next();
  if (!c.ok || !k.IsStart(b)) return Bad(c);
  *fragment = nullptr;
  if (b < k.longdrop) {
    *drop = b - k.pairs;
  } else if (b == k.longdrop) {
    const u8 extra = c.Next();
    if (!c.ok || extra < k.pairs) return Bad(c);
    *drop = 15 + (extra - k.pairs);
  } else {
    const u32 f = b - k.fragfirst;
    *drop = lex->dropcounts[f];
    *fragment = lex->fragments[f];
  }
  return true;
}

// The number of word numbers an entry covers: one, or with category nibbles the count of its categories.
u32 EntryStep(const lexhandle* lex) {
  const entrycursor& c = lex->cursor;
  if (!(lex->header.flags & kLexCategoryNibbles) || c.keylen < 2 || c.key[c.keylen - 2] != kLexEscape) return 1;
  const u32 count = c.key[c.keylen - 1] & 15;
  return count == 0 ? 1 : count;
}

// Start of section i (1..7) of the loaded block, relative to its first offset byte; 0 when it does not exist.
u32 SectionStart(const lexhandle* lex, u32 section) {
  const entrycursor& c = lex->cursor;
  u32 start = 0;
  for (u32 i = 0; i < section; ++i) {
    const u8 li = c.block[c.offsets + i];
    if (li == 0) return 0;
    start += lex->header.bias + li + ((c.sectionflags >> i) & 1 ? 256 : 0);
  }
  return start;
}

// Compares the query with the first key of section i (1..7) of the loaded block as lexcmp does, decoding
// only up to the first difference. *ok turns false for a malformed section.
int CompareSection(lexhandle* lex, u32 section, const u8* query, bool* ok) {
  entrycursor& c = lex->cursor;
  const u32 start = SectionStart(lex, section);
  *ok = false;
  if (start == 0 || c.offsets + start >= kLexBlockSize) return Bad(c);
  c.pos = c.offsets + start;
  u32 i = 0;
  int cmp = 0;
  bool decided = false;
  const Walk w = WalkLetters(lex, [&](u8 b) {
    const u8 q = query[i];
    if (b == kLexEscape || b != q) {
      cmp = b == kLexEscape ? q : static_cast<int>(q) - static_cast<int>(b);
      decided = true;
      return false;
    }
    ++i;
    return true;
  });
  if (w == kMalformed || (w == kWalked && i < 2 && !decided)) return Bad(c);
  *ok = true;
  return decided ? cmp : query[i];
}

// Puts the key to the first key of section i of the loaded block, the cursor after its letters.
bool EnterSection(lexhandle* lex, u32 section) {
  entrycursor& c = lex->cursor;
  if (section == 0) {
    c.SetKey(lex->blockkeys[lex->curblock]);
    c.pos = c.offsets + kLexSectionBytes;
    return c.ok;
  }
  const u32 start = SectionStart(lex, section);
  if (start == 0 || c.offsets + start >= kLexBlockSize) return Bad(c);
  c.pos = c.offsets + start;
  c.keylen = 0;
  c.key[0] = 0;
  // A section's first key is complete: at least its two bin bytes.
  return DecodeLetters(lex) && (c.keylen >= 2 || Bad(c));
}

}  // namespace

int lexread(lexhandle* lex) {
  entrycursor& c = lex->cursor;
  c.ok = true;
  if (lex->curblock < 0 || lex->curblock >= lex->header.nblocks) return 0;
  if (c.blockindex != lex->curblock) {
    const u8* page = memread(lex->cache, lex->firstblock + lex->curblock, lex->file, lex->readclass | kPageRead);
    if (!page) {
      c.blockindex = -1;
      return 0;
    }
    std::memcpy(c.block, page, kLexBlockSize);
    c.blockindex = lex->curblock;
  }
  c.pos = 0;
  c.sectionflags = 0;
  std::memset(c.nibbles, 0, sizeof c.nibbles);
  if (lex->header.flags & kLexSectionFlags) {
    c.sectionflags = c.Next();
    if (c.sectionflags & 0x80) {
      // The nibble table is always consumed, so that the offset bytes are found with or without the index.
      const u8 mask = c.Next();
      u32 n = 0;
      u8 byte = 0;
      for (u32 i = 0; i < kLexSectionBytes; ++i) {
        if (!(mask & (1u << i))) continue;
        if (n % 2 == 0) byte = c.Next();
        const u8 nibble = n % 2 == 0 ? byte & 15 : byte >> 4;
        if (lex->enumloaded) c.nibbles[i] = nibble;
        ++n;
      }
    }
  }
  c.offsets = c.pos;
  c.pos += kLexSectionBytes;
  if (c.pos >= kLexBlockSize) {
    c.blockindex = -1;
    return Bad(c);
  }
  c.ordinal = 0;
  return 1;
}

void lexphon(lexhandle* lex) {
  DecodeLetters(lex);
}

int lexnextentry(lexhandle* lex) {
  entrycursor& c = lex->cursor;
  if (!c.ok) return 0;
  const u8 b = c.Peek();
  if (!c.ok) return 0;
  if (b == 0) return lexnextblock(lex);
  if (lex->mode & 4) c.ordinal += EntryStep(lex);
  u32 drop = 0;
  const u8* fragment = nullptr;
  if (!ReadStart(lex, &drop, &fragment) || !c.Drop(drop)) return 0;
  if (fragment && !c.AppendText(fragment)) return 0;
  return DecodeLetters(lex) ? 1 : 0;
}

int lexnextblock(lexhandle* lex) {
  if (lex->curblock + 1 >= lex->header.nblocks) return 0;
  ++lex->curblock;
  if (!lexread(lex)) return 0;
  return EnterSection(lex, 0) ? 1 : 0;
}

int lexscan(lexhandle* lex, const u8* query) {
  entrycursor& c = lex->cursor;
  u32 p = 0;
  for (;;) {
    if (!c.ok) return 0;
    u32 i = p;
    for (;; ++i) {
      const u8 s = i < c.keylen ? c.key[i] : 0;
      const u8 q = query[i];
      if (s == kLexEscape || s == 0) {
        if (q == 0) return 1;
        break;  // the stored letters end here: the entry is below the query
      }
      if (s != q) {
        if (s > q) return 2;
        break;
      }
    }
    const u32 m = i;
    for (;;) {
      const u8 b = c.Peek();
      if (!c.ok || b == 0) return 0;
      u32 drop = 0;
      const u8* fragment = nullptr;
      if (!ReadStart(lex, &drop, &fragment)) return 0;
      if (drop > c.keylen) {
        c.ok = false;
        return 0;
      }
      const u32 end = c.keylen - drop;
      if (end <= m) {
        c.Drop(drop);
        if (fragment && !c.AppendText(fragment)) return 0;
        if (!DecodeLetters(lex)) return 0;
        p = end;
        break;
      }
      // This entry keeps the smaller byte at m: skip it, keeping only the key's length right.
      c.keylen = end;
      u32 length = 0;
      if (fragment && !c.Advance(static_cast<u32>(std::strlen(reinterpret_cast<const char*>(fragment))))) return 0;
      if (!SkipLetters(lex, &length) || !c.Advance(length)) return 0;
    }
  }
}

int lexsearch(lexhandle* lex, const u8* query, int mode) {
  entrycursor& c = lex->cursor;
  lexblockfind(lex, query);
  const bool counting = lex->mode & 4;
  if (lexcmp(query, lex->blockkeys[lex->curblock]) == 0) {
    c.ok = true;
    c.SetKey(lex->blockkeys[lex->curblock]);
    c.ordinal = 0;
    if (mode == 1 || counting) {
      if (!lexread(lex)) return 0;
      c.pos = c.offsets + kLexSectionBytes;
    }
    return 1;
  }
  if (!lexread(lex)) return 0;
  u32 section = 0;
  for (u32 i = 0; i < kLexSectionBytes; ++i) {
    if (c.block[c.offsets + i] == 0) break;
    bool ok = false;
    const int cmp = CompareSection(lex, i + 1, query, &ok);
    if (!ok) return 0;
    if (cmp < 0) break;
    if (counting) c.ordinal += lex->header.bias + c.nibbles[i];
    if (cmp == 0) return EnterSection(lex, i + 1) ? 1 : 0;
    section = i + 1;
  }
  if (!EnterSection(lex, section)) return 0;
  if (counting) {
    for (;;) {
      const int cmp = lexcmp(query, c.key);
      if (cmp == 0) return 1;
      if (cmp < 0) return 2;
      if (c.Peek() == 0 || !lexnextentry(lex)) return 0;
    }
  }
  for (;;) {
    const int r = lexscan(lex, query);
    if (r != 0) return r;
    if (!c.ok || !lexnextblock(lex)) return 0;
  }
}

int lexstrip(lexhandle* lex) {
  entrycursor& c = lex->cursor;
  u32 n = 0;
  lex->extra = 0;
  bool extraset = false;
  u32 end = c.keylen;
  bool ok = true;
  auto add = [&](u32 category) {
    if (n >= kLexMaxCategories) return ok = false;
    lex->categories[n++] = static_cast<u8>(category);
    return true;
  };
  if ((lex->header.flags & kLexCategoryNibbles) && end >= 4 && c.key[end - 2] == kLexEscape) {
    const u8 x = c.key[end - 1];
    const u32 count = x & 15;
    u32 mask = x >> 4;
    end -= 2;
    if (end >= 4 && c.key[end - 2] == kLexEscape &&
        !(count != 0 && static_cast<u32>(__builtin_popcount(mask)) >= count)) {
      mask |= u32{c.key[end - 1]} << 4;
      end -= 2;
    }
    for (u32 j = 0; j < 12 && ok; ++j) {
      if (!(mask & (1u << j))) continue;
      if (j >= kLexMaxCategories || (count != 0 && n >= count)) break;
      add(kLexNibbleClasses[j]);
    }
  }
  // Two bin bytes always come first, so a pair never starts before them.
  while (ok && end >= 4 && c.key[end - 2] == kLexEscape) {
    const u8 x = c.key[end - 1];
    end -= 2;
    if (x < kLexExtraFlag) {
      add(x);
    } else if (!extraset) {
      lex->extra = x;
      extraset = true;
    }
  }
  c.letters = end;
  if (!ok) {
    n = 0;
    lex->extra = 0;
    lex->categories[0] = 0;
    return 0;
  }
  if (n == 0) lex->categories[n++] = (lex->header.flags & kLexDefaultCapitalised) ? 2 : 1;
  lex->categories[n] = 0;
  return 1;
}

}  // namespace pl
