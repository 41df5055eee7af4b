// The bridge between the spell-checker component and the Korean engine: opening the process-wide checker
// context from the profile in the host's linguistic directory, the correctness question of `isValid`, the
// proposals of `spell`, and closing the engine with its last user.
//
// The engine state is process-wide (one context, one copy of the last word, one document of the last check).
// CheckWordFailure and BuildProposals are called with HostLinguMutex held; OpenEngine and CloseEngine from the
// component's constructor and destructor.
#pragma once

#include <cstdint>

#include "host/facilities.h"
#include "spell/context.h"

namespace kcservice {

// The opened checker context, or null when the profile is missing or the engine did not open.
HGSpContext* EngineContext();

// Opens the engine for a new user; the first user opens it and sets its options, later ones share it as it is.
// 1 when it is open.
int OpenEngine();
// Ends one user's share; the last user closes the engine. 1 on success.
int CloseEngine();
// -1 when the word is correct, 4 when it is a spelling error or the check failed.
int CheckWordFailure(const host::HostString& word);
// The alternatives of a wrong word (failure kind 4 and the engine's proposals, in its order), or an empty
// reference when the second check finds nothing or anything fails.
host::Reference<host::XSpellAlternatives> BuildProposals(const host::HostString& word, const host::Locale& locale);

}  // namespace kcservice
