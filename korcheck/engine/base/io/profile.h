// The profile reader: INI files ("[SECTION]" headers, "KEY=value" lines) read through a descriptor, in
// windows of at most 64 KB. The syntax is plain and byte-exact: no comments, no blanks around names or "=",
// upper and lower case differ; a value is the rest of its line, untrimmed. Every failure returns 0 and leaves
// `out` empty; nothing is printed.
#pragma once

#include "base/support/types.h"

inline constexpr int kProfileValueMax = 1024;
inline constexpr int kProfileWindow = 65536;

// Copies the value of `key` in `section` of the profile at `path` into out (at most size - 1 bytes, size 1 to
// 1024) and returns its length; 0 when the key is absent, its value empty, or anything fails. `def` is
// accepted and not used: callers treat 0 as an absent key.
int HGProfileGetKey(const HGByte* section, const HGByte* key, const HGByte* def, HGByte* out, int size,
                    const HGByte* path);
// Copies the body of a section (everything after its "]" up to the next header) into out (size at most 65536);
// returns its length, 0 when absent or empty.
int HGProfileReadSection(const HGByte* section, HGByte* out, int size, const HGByte* path);
// Finds a section in an open profile: file offset of the byte after "]" and the body's length.
int HGProfileFindSection(const HGByte* section, long* offset, long* length, int fd);
// The next header in a text: offset of its "[" and the length "[" through "]" (offset -1 when there is none).
// 0 only for a null argument or an empty text.
int HGProfileParseHeader(const HGByte* text, int* offset, int* length);
// Offset and length (line end excluded) of the first line of body that begins with "key=".
int HGProfileFindKeyLine(const HGByte* body, const HGByte* key, int* offset, int* length);
// The value of a key in a body in memory, as HGProfileGetKey.
int HGProfileFindKey(const HGByte* body, const HGByte* key, HGByte* out, int size);

// Writing. Sets key=value in a section (creating either), rewriting the profile through "<path>.tmp".
int HGProfileWriteKey(const HGByte* section, const HGByte* key, const HGByte* value, const HGByte* path);
// A new body with the key's line replaced, or the line appended; null on failure.
HGByte* HGProfileSetKeyLine(const HGByte* body, const HGByte* key, const HGByte* value);
// Writes body as the section's body (replacing the old one or appending the section).
int HGProfileWriteSection(const HGByte* section, const HGByte* body, const HGByte* path);
