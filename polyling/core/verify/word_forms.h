// Lexicon forms of words and their capitalisation flags: a word is folded into the lower-case form that
// dictionaries store, with a class kept beside the entry, and a stored form is turned back into a
// surface form.
#pragma once

#include "core/base/types.h"

namespace pl {

// Word types.
enum : u32 { kWordPlain = 1, kWordMarked = 2, kWordPair = 3 };
inline constexpr u8 kPairSeparator = 8;

// Language flags of undoflag and undo_fla.
enum : u32 { kUndoLigatureLower = 0x100, kUndoLigatureUpper = 0x200 };

// 1 when a query of class `queryclass` may match an entry of class entryclass & 31.
int compatfl(u32 queryclass, u32 entryclass);
// Folds `word` into out (PL_LEXFORM_SIZE bytes; a pair needs as much) and returns its flags; 0 for an empty word, one
// of 64 bytes or more, or one that holds a byte 8.
u32 doflags(const u8* word, u8* out, i32 language);
u32 do_flag(const u8* word, u8* out, i32 language);
// 1 lower, 2 capitalised, 3 capitals, 0 not a plain word; out gets the lowered word.
u32 do3flags(const u8* word, u8* out, i32 language);
// Folds both forms of a pair; the flags of the second form, 0 when either cannot be folded.
u32 pair_dof(const u8* word, u8* out, i32 language);
u32 wordtype(const u8* word);
// Folds a word that carries break markers for storing with its breaks: flags, or 0 when it cannot be
// stored (empty, 128 bytes or more, or a pair whose form is too long).
u32 hyph_dof(const u8* word, u8* out, i32 language);
// Folds by word type (plain, marked, pair) and reports the type.
u32 wt_dofla(const u8* word, u8* out, i32 language, u32* type);
// Writes the surface form of a stored form into out (room for twice the stored length plus 3 bytes: a
// dotted abbreviation gets a full stop after every letter); returns the stored second form (or the start).
const u8* undoflag(const u8* stored, u32 flags, u8* out, u32 language);
const u8* undo_fla(const u8* stored, u32 flags, u8* out, u32 language);
void undo3fla(const u8* word, u32 klass, u8* out, i32 language);

}  // namespace pl
