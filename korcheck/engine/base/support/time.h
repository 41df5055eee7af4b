// The engine's date-time record, stored byte for byte in the dictionary file headers.
#pragma once

#include "base/support/types.h"

struct HGTime {
  signed char century;      // 19 at initialisation; 20 for 2000-2099
  signed char year;         // in the century, 0-99
  signed char month;        // 1-12
  signed char day;          // 1-31
  signed char hour;         // 0-23
  signed char minute;       // 0-59
  signed char second;       // 0-60
  signed char weekday;      // 1 (Sunday) to 7
  signed char yearDay100;   // day of the year (from 0) / 100
  signed char yearDayRest;  // day of the year % 100
  signed char style;        // format style 0-9 of HGTimeFormatDefault
};
static_assert(sizeof(HGTime) == 11, "HGTime is an 11-byte file record");

// A new record (initialised), or null; free it with HGTimeFree.
HGTime* HGTimeNew();
// Century 19, every other byte 0. Returns 1 (0 for null).
int HGTimeInit(HGTime* t);
// Frees *t and clears the pointer; 1 also for a pointer to null, 0 for a null pointer.
int HGTimeFree(HGTime** t);
// Fills bytes 0-9 from the local time; 0 when the clock cannot be read.
int HGTimeNow(HGTime* t);
// Stores a style of 1 to 9, 0 for any other value.
int HGTimeSetStyle(HGTime* t, int style);
int HGTimeStyle(const HGTime* t);
// The record as new EUC-KR text (220-byte block) in a style: 1 date, 2 time, 3 a.m./p.m. time, 5 Korean date,
// 6 Korean time, 7 Korean forenoon/afternoon time, 8 Korean date and time, 9 date and forenoon/afternoon
// time, any other date and time.
HGByte* HGTimeFormat(const HGTime* t, int style);
HGByte* HGTimeFormatDefault(const HGTime* t);
// A new initialised record whose bytes 0-6 are a's minus b's; null when either is null.
HGTime* HGTimeDiff(const HGTime* a, const HGTime* b);
// First non-zero difference of bytes 0-6 (a minus b); null sorts first.
int HGTimeCompare(const HGTime* a, const HGTime* b);
