// Word verification over a search path: the common part of isword, the main rule of most languages and
// the walks that ask the path's dictionaries for a word or for a compound.
#pragma once

#include "core/base/types.h"
#include "polyling.h"

namespace pl {

// Runs the context's main rule on the word already stored in ctx->word (with the capitalisation second
// chance of PL_ISW_CASE_SECOND_CHANCE) and reports info.
i32 iswordcore(iswctx* ctx, u32* info);
// The main rule of every language but German and Russian.
i32 iswgeneric(iswctx* ctx);
// Stores `word` in the context and runs iswgeneric; 0 for an empty word.
i32 iswgenericword(const u8* word, iswctx* ctx);
// Checks the word text from `offset` on: a word of the path, or with PL_ISW_COMPOUNDS a compound.
i32 iswpath(u32 offset, iswctx* ctx);
// Asks the word checks of the path for `word`; a null word asks only the UTF-16 checks with the record's
// UTF-16 form.
i32 iswpathword(const u8* word, iswctx* ctx);
// isword for a UTF-16 word.
i32 uniisword(const u16* word, iswctx* ctx, u32* info);

}  // namespace pl
