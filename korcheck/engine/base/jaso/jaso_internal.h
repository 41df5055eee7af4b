// Helpers shared by the jaso sources.
#pragma once

#include "base/jaso/jaso.h"

namespace hg_jaso_internal {

// Kinds of parsed units.
inline bool IsAsciiUnit(const HGJasoUnit& u) {
  return u.initial != 0 && u.initial < 0x80;
}
inline bool IsEscapeUnit(const HGJasoUnit& u) {
  return u.initial == kJasoEscapeLead;
}
inline bool IsClearedUnit(const HGJasoUnit& u) {
  return !u.initial && !u.vowel1 && !u.vowel2 && !u.final1 && !u.final2;
}

// Appends the unit's bytes at out; returns the count.
int PutUnit(const HGJasoUnit& u, HGByte* out);

// The KS code of the next unit of a jaso string, for the conversions to KS. Returns 1 with *ks (0 when the
// unit has no KS character) and the unit's length; 0 when the unit cannot be parsed or has no Johab code.
int NextKsCode(const HGByte* s, HGCode* ks, int* length);

// Shows the message of a malformed jamo sequence.
void ShowJamoOrderMessage();

}  // namespace hg_jaso_internal
