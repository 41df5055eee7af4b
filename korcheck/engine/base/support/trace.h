// Trace record: decides whether the progress and trace texts of a long operation go nowhere (the default),
// to the user-interface hooks or to the console. A tokeniser document and a morpheme dictionary header each
// hold one.
#pragma once

#include <cstdint>

#include "base/support/types.h"

enum HGSidTraceMode : int32_t {
  kTraceOff = 0,      // nothing is reported
  kTraceHooks = 1,    // texts go to the user-interface hooks (which do nothing in this engine)
  kTraceConsole = 2,  // texts go to standard output when their kind's flag is set
};

// Six signed 32-bit values; the record lies inside the dictionary header, so its size is fixed.
struct HGSidTrace {
  int32_t mode;        // HGSidTraceMode
  int32_t userValue;   // the caller's own
  int32_t textFlag;    // in console mode, texts of kind A (HGSidTraceText) are printed when not 0
  int32_t noteFlag;    // the same for notes of kind B (HGSidTraceNote)
  int32_t userExtra1;  // the caller's own
  int32_t userExtra2;  // the caller's own
};
static_assert(sizeof(HGSidTrace) == 24, "the trace record is part of a file header");

// Texts longer than this are cut to it (at a character boundary) before they are printed.
inline constexpr int kTracePrintLimit = 60;

// Returns a new cleared record (mode off), or null when memory is exhausted; free it with HGSidTraceFree.
HGSidTrace* HGSidTraceNew();
// Zeroes all six values. 0 for a null record.
int HGSidTraceClear(HGSidTrace* trace);
// Frees the record and nulls the owner's pointer. 0 for a null address, 1 otherwise.
int HGSidTraceFree(HGSidTrace** trace);

// Setters return 1 (0 for a null record); getters give 0 for a null record.
int HGSidTraceSetMode(HGSidTrace* trace, int32_t mode);
int32_t HGSidTraceGetMode(const HGSidTrace* trace);
int HGSidTraceSetUserValue(HGSidTrace* trace, int32_t value);
int32_t HGSidTraceGetUserValue(const HGSidTrace* trace);
int HGSidTraceSetTextFlag(HGSidTrace* trace, int32_t flag);
int32_t HGSidTraceGetTextFlag(const HGSidTrace* trace);
int HGSidTraceSetNoteFlag(HGSidTrace* trace, int32_t flag);
int32_t HGSidTraceGetNoteFlag(const HGSidTrace* trace);
int HGSidTraceSetUserExtra1(HGSidTrace* trace, int32_t value);
int32_t HGSidTraceGetUserExtra1(const HGSidTrace* trace);
int HGSidTraceSetUserExtra2(HGSidTrace* trace, int32_t value);
int32_t HGSidTraceGetUserExtra2(const HGSidTrace* trace);

// Tells whether a text of kind A (HGSidTraceText) or B (HGSidTraceNote) would go anywhere, so that a caller
// can skip formatting it.
bool HGSidTraceWantsText(const HGSidTrace* trace);
bool HGSidTraceWantsNote(const HGSidTrace* trace);

// Reports a text of kind A / a note of kind B. In console mode with the kind's flag set the text is printed
// as it stands (never as a format), at most kTracePrintLimit bytes, followed by a line feed. Returns 1
// (0 for a null record).
int HGSidTraceText(HGSidTrace* trace, const HGByte* text);
int HGSidTraceNote(HGSidTrace* trace, const HGByte* text);

// Four further events without text; they reach only the user-interface hooks. Return 1 (0 for null).
int HGSidTraceEvent3(HGSidTrace* trace);
int HGSidTraceEvent4(HGSidTrace* trace);
int HGSidTraceEvent5(HGSidTrace* trace);
int HGSidTraceEvent6(HGSidTrace* trace);
