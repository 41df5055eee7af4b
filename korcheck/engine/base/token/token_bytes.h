// Byte-copy helpers shared by the tokeniser's sources; not part of its interface.
#pragma once

#include <cstdint>

#include "base/support/memory.h"
#include "base/support/types.h"

namespace tocbytes {

// A new zero-terminated copy of the first n bytes of s (n >= 0), or null when memory is exhausted. Unlike
// HGStrDupN it never measures s, so cutting pieces out of a long text stays linear.
HGByte* Copy(const HGByte* s, int32_t n);
// Length of s, 0 for null.
int32_t Length(const HGByte* s);
// Frees *out, then stores a copy of `text` (nothing for a null or empty text); returns *out.
HGByte* CopyOut(const HGByte* text, HGByte** out);
// Copies `text` into `buffer` (first byte cleared first). 0 for a null buffer.
int CopyInto(const HGByte* text, HGByte* buffer);

// Atoms and words made by the splits keep their text in the same block as the record, behind it: one
// allocation instead of two for every token. ReleaseText frees a text only when it has a block of its own.
template <class R>
HGByte* InlineText(R* record) {
  return reinterpret_cast<HGByte*>(record + 1);
}

template <class R>
void ReleaseText(R* record) {
  if (!record->textInline) HGMemFree(record->text);
  record->text = nullptr;
  record->textInline = false;
}

// A new initialised record holding a copy of the first n bytes of s in its own block, or null.
template <class R>
R* NewWithText(const HGByte* s, int32_t n, int (*init)(R*)) {
  auto* block = static_cast<HGByte*>(HGMemAlloc(sizeof(R) + static_cast<std::size_t>(n) + 1));
  if (block == nullptr) return nullptr;
  R* record = reinterpret_cast<R*>(block);
  init(record);
  record->text = InlineText(record);
  record->textInline = true;
  HGMemCopy(record->text, s, static_cast<std::size_t>(n));
  return record;
}

}  // namespace tocbytes
