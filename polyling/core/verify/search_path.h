// The search path's internal operations and the word record.
#pragma once

#include "core/base/types.h"

namespace pl {

// Sets up a path over caller memory.
void spathinit(spathentry* entries, u32 n, spath* path);
// Appends an entry with handle, type, language, value and usage and no slots; null when full.
spathentry* spathappend(dicthandle* h, u32 value, u32 usage, spath* path);
void spathrewind(spath* path);
spathentry* spathnext(spath* path);

// Results of the word-record builders.
enum : int { kVeltEmpty = 0, kVeltTruncated = 1, kVeltStored = 2, kVeltUnclean = 3 };
int veltstr_fm8(const u8* word, veltstr* rec, i32 language);
int veltstr_fmuni(const u16* word, veltstr* rec, i32 language);

// Word-check slot of in-memory lists.
i32 secshwor(const char* word, dicthandle* h, u32* category, u32* accent);

}  // namespace pl
