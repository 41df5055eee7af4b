// Backslash escapes and number text.
#pragma once

#include <cstdint>

#include "base/support/types.h"

// A new string (the caller frees it) with \r, \t, \n and \e turned into CR, tab, LF and Ctrl-Z; a backslash
// before any other character, or at the end, stays as it is. Null for a null or empty text.
HGByte* HGFiltUnescape(const HGByte* text);

// Writes `value` in `radix` (2 to 36; digits 0-9 then a-z, a minus sign before a negative value) into
// `buffer`, which holds 33 bytes for any value. Returns the buffer, or null for a bad radix, a null buffer or
// the most negative value, whose magnitude has no 32-bit form.
HGByte* HGFiltIntToText(int32_t value, HGByte* buffer, int radix);
