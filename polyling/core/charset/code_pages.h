// Conversions between the internal sets and UTF-16, the platforms' 8-bit code pages and an ASCII
// digraph notation. A code point that a set cannot hold is written as a three-byte escape of control
// range digits (base 41, least significant first) that converts back to the same code point.
#pragma once

#include "core/base/types.h"

namespace pl {

// A one-to-one code table.
enum : u16 {
  kGraphWideEntries = 1,
  kGraphWideInput = 2,
  kGraphWideOutput = 32,
};
struct unigraphtab {
  u16 flags;
  u16 first;            // values below map to themselves
  u16 last;             // values above map to the default
  u16 fallback;         // the default
  const void* entries;  // last - first + 1 entries of 8 or 16 bits
};
// A set descriptor: the to-table converts internal codes to the other side, the from-table back.
struct unigraphdesc {
  const unigraphtab* to;
  const unigraphtab* from;
  u8 set;
};

// Maps one value through a table.
u32 unigraphmap(const unigraphtab* table, u32 value);

enum : u32 { kGraphFrom = 0, kGraphTo = 1 };
// Converts NUL-terminated 8- or 16-bit units through a table; returns the unclean count.
int unigraph(void* dst, const void* src, const unigraphtab* table, u32 set, u32 direction, u8* marks);
int unigraphfm(u8* dst, const u8* src, const unigraphdesc* desc, u8* marks);
int unigraphto(u8* dst, const u8* src, const unigraphdesc* desc);

// The default code and escape digits.
inline constexpr u8 kDefaultCode = 1;
inline constexpr u32 kEscapeBase = 41;
// The value 0..40 of an escape digit character, or -1.
int escapedigit(u32 codepoint);
// The code point of escape digit d.
u16 escapechar(u32 d);

int fm_unicodechk(u8* dst, const u16* src, i32 language, u8* marks);
int to_unicodechk(u16* dst, const u8* src, i32 language);
// Whether the language's set holds each printable ASCII character (space to tilde) as its own code, which
// converts to UTF-16 as it is: text of such characters alone converts by widening each byte.
bool asciiasis(i32 language);

// Platform code pages: fm_* converts a code page's text into the internal set, to_* the reverse.
int fm_dos(u8* dst, const u8* src, i32 language, u8* marks);
int fm_iso(u8* dst, const u8* src, i32 language, u8* marks);
int fm_mac(u8* dst, const u8* src, i32 language, u8* marks);
int fm_win(u8* dst, const u8* src, i32 language, u8* marks);
int to_dos(u8* dst, const u8* src, i32 language);
int to_iso(u8* dst, const u8* src, i32 language);
int to_mac(u8* dst, const u8* src, i32 language);
int to_win(u8* dst, const u8* src, i32 language);

// The ASCII digraph notation: each set writes its letters outside ASCII as a base character and a mark
// (e> for é), and the non-Latin scripts their letters as one ASCII character or two (a for а, s! for ш);
// the grave accent makes the next character stand for itself. fm_ascii reads the notation into the
// language's set (dst: as many bytes as src; marks, when given, 2 for a digraph or escape, else 1);
// to_ascii writes it (dst: twice the bytes of src, and the NUL). Both return the number of codes of
// 128 or more that have no form (copied as they are); a language without a set gives 0 and writes
// nothing.
int fm_ascii(u8* dst, const u8* src, i32 language, u8* marks);
int to_ascii(u8* dst, const u8* src, i32 language);

}  // namespace pl
