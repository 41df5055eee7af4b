/*
 * Routes progress texts, notes and numbered events by the mode in the caller's trace record. Texts
 * and notes share Report, which hands them to the empty hooks, prints them through PrintCut when
 * their flag is set, or drops them; events can reach only a hook. The two Wants functions repeat
 * Report's test of mode and flag, so they must change together with it. A reporting call returns 1
 * for any non-null record, whether or not something was printed.
 */
#include "base/support/trace.h"

#include <cstdio>

#include "base/support/memory.h"
#include "base/text/char_class.h"

namespace {

// The hooks of the user interface. This engine has no user interface of its own: they accept and drop.
void UiTextHook(const HGByte*) {}
void UiNoteHook(const HGByte*) {}
void UiEventHook(int) {}

// Prints at most kTracePrintLimit bytes of `text`, never half a double-byte character, then a line feed.
void PrintCut(const HGByte* text) {
  int end = 0;
  while (text[end] != 0) {
    int length = 0;
    HGHccNextCode(text + end, &length, HGCD_KS);
    // A step of at least one byte keeps the loop moving whatever length the walker reports.
    if (length < 1) length = 1;
    // The whole character must fit: after 59 bytes a two-byte character would reach 61, so the
    // output stops at 59.
    if (end + length > kTracePrintLimit) break;
    end += length;
  }
  std::fwrite(text, 1, static_cast<size_t>(end), stdout);
  std::fputc('\n', stdout);
}

int Report(HGSidTrace* trace, const HGByte* text, bool note) {
  if (trace == nullptr) return 0;
  switch (trace->mode) {
    case kTraceHooks:
      note ? UiNoteHook(text) : UiTextHook(text);
      break;
    case kTraceConsole:
      // A null text is dropped here but is still passed on in hook mode, so a hook must accept
      // null.
      if ((note ? trace->noteFlag : trace->textFlag) != 0 && text != nullptr) PrintCut(text);
      break;
    // Mode off and unknown mode values end here.
    default:
      break;
  }
  return 1;
}

int Event(HGSidTrace* trace, int which) {
  if (trace == nullptr) return 0;
  if (trace->mode == kTraceHooks) UiEventHook(which);
  return 1;
}

}  // namespace

HGSidTrace* HGSidTraceNew() {
  return static_cast<HGSidTrace*>(HGMemAlloc(sizeof(HGSidTrace)));
}

int HGSidTraceClear(HGSidTrace* trace) {
  if (trace == nullptr) return 0;
  *trace = HGSidTrace{};
  return 1;
}

int HGSidTraceFree(HGSidTrace** trace) {
  if (trace == nullptr) return 0;
  HGMemFree(*trace);
  *trace = nullptr;
  return 1;
}

// Each use defines one setter and getter pair; the header declares them by hand, so a new field
// needs a change in both places.
#define HG_TRACE_FIELD(Name, field)                           \
  int HGSidTraceSet##Name(HGSidTrace* trace, int32_t value) { \
    if (trace == nullptr) return 0;                           \
    trace->field = value;                                     \
    return 1;                                                 \
  }                                                           \
  int32_t HGSidTraceGet##Name(const HGSidTrace* trace) {      \
    return trace ? trace->field : 0;                          \
  }

HG_TRACE_FIELD(Mode, mode)
HG_TRACE_FIELD(UserValue, userValue)
HG_TRACE_FIELD(TextFlag, textFlag)
HG_TRACE_FIELD(NoteFlag, noteFlag)
HG_TRACE_FIELD(UserExtra1, userExtra1)
HG_TRACE_FIELD(UserExtra2, userExtra2)
#undef HG_TRACE_FIELD

bool HGSidTraceWantsText(const HGSidTrace* trace) {
  return trace != nullptr && (trace->mode == kTraceHooks || (trace->mode == kTraceConsole && trace->textFlag != 0));
}

bool HGSidTraceWantsNote(const HGSidTrace* trace) {
  return trace != nullptr && (trace->mode == kTraceHooks || (trace->mode == kTraceConsole && trace->noteFlag != 0));
}

int HGSidTraceText(HGSidTrace* trace, const HGByte* text) {
  return Report(trace, text, false);
}
int HGSidTraceNote(HGSidTrace* trace, const HGByte* text) {
  return Report(trace, text, true);
}

int HGSidTraceEvent3(HGSidTrace* trace) {
  return Event(trace, 3);
}
int HGSidTraceEvent4(HGSidTrace* trace) {
  return Event(trace, 4);
}
int HGSidTraceEvent5(HGSidTrace* trace) {
  return Event(trace, 5);
}
int HGSidTraceEvent6(HGSidTrace* trace) {
  return Event(trace, 6);
}
