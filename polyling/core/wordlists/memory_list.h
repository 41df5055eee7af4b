// The in-memory word list: a sorted, case-sensitive list of words that a client builds, in one buffer that
// never grows unless a grow increment is set. One current position serves every operation.
#pragma once

#include "core/base/types.h"
#include "polyling.h"

struct cshhandle {
  dicthandle head{PL_DICT_MEMORY_LIST, 0};
  void* buffer = nullptr;  // movable memory
  pl::u32 size = 0;        // bytes of the buffer
  pl::u32 grow = 0;        // grow increment; 0: the buffer never grows
  pl::u32 used = 0;
  pl::u32 ntags = 0;  // tag bytes before each word
  pl::u32 position = 0;
  pl::u32 count = 0;
};

namespace pl {

// Removes the entry at the current position.
void cshdelword(cshhandle* list);
// Copies the current entry's tag bytes to out; returns the end of out.
char* cshgettags(char* out, cshhandle* list);
// Sets the current entry's tag bytes from `tags`; 0 when a NUL comes before ntags bytes.
int cshsettags(const char* tags, cshhandle* list);
// Copies the current entry's word to out.
void cshgetword(char* out, cshhandle* list);
// Moves the position past the current entry.
void cshnextword(cshhandle* list);
// Enlarges the buffer by the grow increment; 1, or 0 when there is none or memory runs out.
int cshgrow(cshhandle* list);

}  // namespace pl
