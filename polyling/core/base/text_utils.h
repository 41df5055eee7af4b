// Number, hex and line routines used across the library.
#pragma once

#include <cstddef>

#include "core/base/types.h"

namespace pl {

// Write the decimal digits of v at the end of buf (buf[32] = NUL) and return the first digit.
char* ultostr(u32 v, char buf[33]);
char* ltostr(i32 v, char buf[33]);

// Two upper-case hex digits per byte of the NUL-terminated s; out gets a NUL.
void bytes2hx(const u8* s, char* out);
// The same for n bytes; returns the NUL written.
char* bytes2hxn(const u8* s, u32 n, char* out);
// Pairs of digits 0-9, A-F become one byte each; 1 when the whole text converted.
int hex2byte(const char* text, u8* out);
// Converts at most n pairs, stopping at the first character that is no such digit; writes a NUL and
// returns a pointer to it.
u8* hexdecode(const char* text, u32 n, u8* out);

inline bool equal(u32 a, u32 b) {
  return a == b;
}

// strftime of the current local time into buf; 0 when the time is not available.
std::size_t date(char* buf, u32 size, const char* format);
// fgets with the first newline removed; xgets reads standard input.
char* xfgets(char* buf, i32 n, Stream s);
char* xgets(char* buf, i32 n);
void* xrealloc(void* p, u32 size);
void* xfree(void* p);

// Debugging hooks; they do nothing.
void icudbg(void* arg);
void icufun(void* arg);
void icufun2(void* arg);
// Reports a failed assertion on standard error and stops the process.
[[noreturn]] void assertfail(const char* expression, const char* file, i32 line);

}  // namespace pl
