// 16-bit strings (UCS-2 units), zero-terminated.
#pragma once

// Units before the first 0 unit; 0 for null.
int HGWcsLen(const char16_t* s);
// Copies src with its terminator; dst, or null when either is null.
char16_t* HGWcsCopy(char16_t* dst, const char16_t* src);
// Compares unit by unit (unsigned); 0 when either is null.
int HGWcsCompare(const char16_t* a, const char16_t* b);
