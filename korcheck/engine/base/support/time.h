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
// Format styles. Any other value (0, 4, above 9) gives the date and time, as kTimeStyleDateTime does.
enum HGTimeStyleCode : int {
  kTimeStyleDateTime = 0,       // 2006: 1: 2 - 13: 5: 0
  kTimeStyleDate = 1,           // 2006: 1: 2
  kTimeStyleClock = 2,          // 13: 5: 0
  kTimeStyleClock12 = 3,        // p.m.  1: 5: 0
  kTimeStyleKoreanDate = 5,     // 2006년  1월  2일
  kTimeStyleKoreanClock = 6,    // 13시  5분  0초
  kTimeStyleKoreanClock12 = 7,  // 오후  1시  5분  0초
  kTimeStyleKoreanDateTime = 8,
  kTimeStyleKoreanDateClock12 = 9,
};

// Stores a style of 1 to 9, 0 for any other value.
int HGTimeSetStyle(HGTime* t, int style);
int HGTimeStyle(const HGTime* t);
// The record as new EUC-KR text (220-byte block) in a style (HGTimeStyleCode).
HGByte* HGTimeFormat(const HGTime* t, int style);
HGByte* HGTimeFormatDefault(const HGTime* t);
// A new initialised record whose bytes 0-6 are a's minus b's; null when either is null.
HGTime* HGTimeDiff(const HGTime* a, const HGTime* b);
// First non-zero difference of bytes 0-6 (a minus b); null sorts first.
int HGTimeCompare(const HGTime* a, const HGTime* b);
