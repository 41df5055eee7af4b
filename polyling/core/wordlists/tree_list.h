// What the two word lists kept in a block tree (the 8-bit block-file list and the UTF-16 list) share:
// opening and closing the file, the failed open, and walking the live entries. A handle type here has
// the members `tree`, `ownsfile`, `enumerating`, `enumeration`, `count`, `currentkey` and `currentvalue`.
#pragma once

#include <algorithm>

#include "core/base/file_read.h"
#include "core/base/os_layer.h"
#include "core/base/page_cache.h"
#include "core/wordlists/btree.h"

namespace pl {

// Ends a failed open: stores `code` in *err (when given), writes back and closes what the handle opened
// and frees it. Always null, so that an open can return it.
template <typename Handle>
Handle* FailTreeListOpen(Handle* h, u32* err, u32 code) {
  if (err) *err = code;
  if (h) {
    if (h->ownsfile && h->tree.file) {
      memflush(h->tree.cache, h->tree.file);
      osclose(h->tree.file);
    }
    delete h;
  }
  return nullptr;
}

// Opens an existing list's file into `tree`: the caller's `file` when given, else `path` for update
// unless `mode` asks for read-only, falling back to read-only. False when no file could be opened.
template <typename Handle>
bool OpenTreeListFile(Handle* h, const char* path, Stream file, u32 mode) {
  auto& t = h->tree;
  if (file) {
    t.file = file;
    return true;
  }
  if (!(mode & kListReadOnly)) t.file = cfg_open(path, kOpenUpdate);
  if (!t.file) {
    t.file = cfg_open(path, kOpenRead);
    t.mode |= kListReadOnly;
  }
  if (!t.file) return false;
  h->ownsfile = true;
  return true;
}

// Writes back and frees the list; 1, or 0 when a write-back failed or the list had failed before.
// Null gives 1.
template <typename Handle>
int CloseTreeList(Handle* h) {
  if (!h) return 1;
  int ok = h->tree.failed() ? 0 : 1;
  if (h->tree.file) {
    if (!memflush(h->tree.cache, h->tree.file)) ok = 0;
    if (h->ownsfile && osclose(h->tree.file) != 0) ok = 0;
  }
  delete h;
  return ok;
}

template <typename Handle>
void ResetEnumeration(Handle* h) {
  h->enumerating = false;
  h->enumeration = {};
  h->count = 0;
}

// Keeps the entry that a lookup or enumeration reached, for the hyphenation word.
template <typename Handle, typename Cursor>
void Remember(Handle* h, const Cursor& c) {
  h->currentkey = c.entry().key;
  h->currentvalue = c.entry().value;
}

// Moves the handle's enumeration to the next live entry (the first one on the first call) and remembers
// it; false, with the enumeration reset, at the end or when a block cannot be read.
template <typename Handle>
bool NextLiveEntry(Handle* h) {
  if (h->tree.failed()) return false;
  auto& c = h->enumeration;
  bool moved = false;
  if (!h->enumerating) {
    h->enumerating = true;
    moved = h->tree.Seek({}, c);
  } else {
    moved = h->tree.Next(c);
  }
  if (moved) {
    while (c.valid() && c.entry().value == 0) {
      if (!h->tree.Next(c)) break;
    }
  }
  if (!moved || !c.valid()) {
    ResetEnumeration(h);
    return false;
  }
  Remember(h, c);
  ++h->count;
  return true;
}

// Leaves `c` on the first live entry whose key, with `markerFree` applied, starts with `prefix`: the
// stored pair that `prefix` (its first part and the pair code) opens. False when there is none.
template <typename Tree, typename MarkerFree>
bool FindLivePair(Tree& tree, const typename Tree::Key& prefix, typename Tree::Cursor& c, MarkerFree markerFree) {
  if (!tree.Seek(prefix, c)) return false;
  for (; c.valid(); tree.Next(c)) {
    const auto k = markerFree(c.entry().key);
    if (k.size() < prefix.size() || !std::equal(prefix.begin(), prefix.end(), k.begin())) return false;
    if (c.entry().value != 0) return true;
  }
  return false;
}

}  // namespace pl
