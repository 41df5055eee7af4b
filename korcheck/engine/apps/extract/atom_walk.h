// The one walk over the atoms that may carry terms (see extract.h).
#pragma once

#include "base/text/char_class.h"
#include "base/token/token.h"
#include "base/token/token_walk.h"

namespace extract {

template <typename Visit>
void ForEachTermAtom(const HGTocDoc* doc, Visit visit) {
  HGTocAtm* last = HGTocDocLastAtom(doc);
  HGTocAtm* atom = HGTocDocFirstAtom(doc);
  if (atom && !HGHccIsLetter(atom->classWord & 0xFFFF)) atom = HGTocDocNextNonSepAtom(atom, last);
  for (; atom; atom = atom == last ? nullptr : HGTocDocNextNonSepAtom(atom, last))
    if (!visit(atom)) return;
}

}  // namespace extract
