/*
 * Creates, fills, formats, subtracts and compares 11-byte date-time records. A record starts from
 * HGTimeInit and takes the local time from HGTimeNow; its stored style steers only
 * HGTimeFormatDefault, which hands it to HGTimeFormat. Functions that return a record or a text
 * allocate it, and the caller owns the result. A null argument is answered with 0 or null, except
 * in HGTimeCompare, where it takes part in the order.
 */
#include "base/support/time.h"

#include <cstdio>
#include <ctime>

#include "base/support/literals.h"
#include "base/support/memory.h"

namespace {

constexpr int kFormatSize = 220;

}  // namespace

HGTime* HGTimeNew() {
  HGTime* t = HGMemAllocArray<HGTime>();
  if (t) HGTimeInit(t);
  return t;
}

int HGTimeInit(HGTime* t) {
  if (!t) return 0;
  *t = HGTime{};
  t->century = 19;
  return 1;
}

int HGTimeFree(HGTime** t) {
  if (!t) return 0;
  HGMemFree(*t);
  *t = nullptr;
  return 1;
}

int HGTimeNow(HGTime* t) {
  if (!t) return 0;
  const std::time_t now = std::time(nullptr);
  // Both failure returns come before the first write, so the record keeps its old contents when
  // the time cannot be had.
  if (now == static_cast<std::time_t>(-1)) return 0;
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  // tm_year counts from 1900: 2006 arrives as 106, giving century 19 + 1 = 20 and year 6.
  t->century = static_cast<signed char>(19 + local.tm_year / 100);
  t->year = static_cast<signed char>(local.tm_year % 100);
  t->month = static_cast<signed char>(local.tm_mon + 1);
  t->day = static_cast<signed char>(local.tm_mday);
  t->hour = static_cast<signed char>(local.tm_hour);
  t->minute = static_cast<signed char>(local.tm_min);
  t->second = static_cast<signed char>(local.tm_sec);
  t->weekday = static_cast<signed char>(local.tm_wday + 1);
  // A signed char holds at most 127, so the day is split: the last day of a leap year, 365,
  // becomes 3 and 65.
  t->yearDay100 = static_cast<signed char>(local.tm_yday / 100);
  t->yearDayRest = static_cast<signed char>(local.tm_yday % 100);
  return 1;
}

int HGTimeSetStyle(HGTime* t, int style) {
  if (!t) return 0;
  // Style 4 lies inside this range and is stored as 4; it reaches the default case of
  // HGTimeFormat.
  const bool known = style >= kTimeStyleDate && style <= kTimeStyleKoreanDateClock12;
  t->style = static_cast<signed char>(known ? style : kTimeStyleDateTime);
  return 1;
}

int HGTimeStyle(const HGTime* t) {
  return t ? t->style : 0;
}

HGByte* HGTimeFormat(const HGTime* t, int style) {
  if (!t) return nullptr;
  HGByte* out = HGMemAllocArray<HGByte>(kFormatSize);
  if (!out) return nullptr;
  char* o = HGAsChars(out);
  const int c = t->century, y = t->year, mo = t->month, d = t->day, h = t->hour, mi = t->minute, s = t->second;
  char year[16];
  // A century below 1, as HGTimeDiff can produce, leaves the year alone in four columns: 0 and 6
  // give three spaces and a 6, while 20 and 6 give 2006.
  if (c < 1)
    std::snprintf(year, sizeof year, "%4d", y);
  else
    std::snprintf(year, sizeof year, "%2d%02d", c, y);
  const bool forenoon = h < 13;
  const int h12 = forenoon ? h : h - 12;
  const char* half = HGAsChars(forenoon ? "오전"_ks : "오후"_ks);
  switch (style) {
    case kTimeStyleDate:
      std::snprintf(o, kFormatSize, "%s:%2d:%2d", year, mo, d);
      break;
    case kTimeStyleClock:
      std::snprintf(o, kFormatSize, "%2d:%2d:%2d", h, mi, s);
      break;
    case kTimeStyleClock12:
      std::snprintf(o, kFormatSize, "%s %2d:%2d:%2d", forenoon ? "a.m." : "p.m.", h12, mi, s);
      break;
    case kTimeStyleKoreanDate:
      std::snprintf(o, kFormatSize, HGAsChars("%s년 %2d월 %2d일"_ks), year, mo, d);
      break;
    case kTimeStyleKoreanClock:
      std::snprintf(o, kFormatSize, HGAsChars("%2d시 %2d분 %2d초"_ks), h, mi, s);
      break;
    case kTimeStyleKoreanClock12:
      std::snprintf(o, kFormatSize, HGAsChars("%s %2d시 %2d분 %2d초"_ks), half, h12, mi, s);
      break;
    case kTimeStyleKoreanDateTime:
      std::snprintf(o, kFormatSize, HGAsChars("%s년 %2d월 %2d일 - %2d시 %2d분 %2d초"_ks), year, mo, d, h, mi, s);
      break;
    case kTimeStyleKoreanDateClock12:
      std::snprintf(o, kFormatSize, HGAsChars("%s년 %2d월 %2d일 - %s %2d시 %2d분 %2d초"_ks), year, mo, d, half, h12, mi,
                    s);
      break;
    default:
      std::snprintf(o, kFormatSize, "%s:%2d:%2d - %2d:%2d:%2d", year, mo, d, h, mi, s);
      break;
  }
  return out;
}

HGByte* HGTimeFormatDefault(const HGTime* t) {
  return t ? HGTimeFormat(t, t->style) : nullptr;
}

HGTime* HGTimeDiff(const HGTime* a, const HGTime* b) {
  if (!a || !b) return nullptr;
  HGTime* d = HGTimeNew();
  if (!d) return nullptr;
  // Each field is subtracted on its own with no borrowing: January 2006 minus December 2005 gives
  // year 1 and month -11.
  d->century = static_cast<signed char>(a->century - b->century);
  d->year = static_cast<signed char>(a->year - b->year);
  d->month = static_cast<signed char>(a->month - b->month);
  d->day = static_cast<signed char>(a->day - b->day);
  d->hour = static_cast<signed char>(a->hour - b->hour);
  d->minute = static_cast<signed char>(a->minute - b->minute);
  d->second = static_cast<signed char>(a->second - b->second);
  return d;
}

int HGTimeCompare(const HGTime* a, const HGTime* b) {
  if (!a || !b) return a ? 1 : b ? -1 : 0;
  // The order runs from the largest unit down, so 1999 sorts before 2006 on century 19 against 20,
  // and the years 99 and 6 are not reached. Weekday, day of the year and style do not count.
  const signed char x[7] = {a->century, a->year, a->month, a->day, a->hour, a->minute, a->second};
  const signed char y[7] = {b->century, b->year, b->month, b->day, b->hour, b->minute, b->second};
  for (int i = 0; i < 7; ++i)
    if (x[i] != y[i]) return x[i] - y[i];
  return 0;
}
