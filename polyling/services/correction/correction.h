// Spelling correction: the ranked candidate list that every dictionary of a path reports into, and the
// finishing step that turns it into proposals. The exported entry points (corinit, corrsetmaxcands,
// correct, corfree) and the context are in polyling.h.
#pragma once

#include "core/base/types.h"

namespace pl {

// Scores of a typing-error candidate by its class (TypoClass), before two points per minor difference.
// A replaced first letter ranks above any other replaced letter.
inline constexpr u32 kTypoBaseScore[6] = {65535, 65526, 65501, 65485, 65464, 65480};
// Candidates below the leading places get this score minus their place after the typing-error pass.
inline constexpr u32 kRescoreBase = 55808;
inline constexpr u32 kMaxScore = 65535;

// The candidate sink (a pl_sink_fn with a corrctx* as ctx): adds one candidate to the list of `ctx`
// and returns the score a later candidate must beat to enter the full list.
u32 corraddcand(const char* candidate, u32 entryinfo, u32 score, void* ctx);

// The typing-error callback (a pl_typo_fn with a corrctx* as ctx): scores the class and minor
// differences and passes the candidate to the sink.
void corrtypocand(void* ctx, const char* candidate, u32 entryinfo, u32 typoclass, u32 minor);

// Makes `entry` the current entry and, when its language differs, refolds the core for it.
void corrsetentry(corrctx* ctx, spathentry* entry);

// Builds the result arrays from the candidate list.
void corrfini(corrctx* ctx);
// Re-scores every candidate by its common subsequence with the query; returns the best new score.
// `work` holds 256 bytes.
u32 corrrescore(corrctx* ctx, u8* work);
// Writes `cand` in the capitalisation of the user's `word` into `out` (256 bytes).
void corrrecase(const corrcand* cand, const char* word, int capitalise, const char* prefix, const char* core,
                char* out);
// French only: writes the capitals of `proposal` without accents unless the user typed an accented
// capital. Returns 1 when it changed the proposal.
int ucaccstr(i32 language, const char* word, char* proposal);

// Converts proposals[i] into outputs[i] while both are non-null and i < n; returns the number
// converted.
int corrtounicode(u16** outputs, char** proposals, int n, i32 language);
// The UTF-16 variant of correct: the proposals in UTF-16, owned by the context.
u16** unicorrect(const u16* word, corrctx* ctx, int capitalise);

}  // namespace pl
