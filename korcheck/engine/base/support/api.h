// The mark of the engine's exported entry points. The library is built with hidden visibility; what a client may
// call is declared in the public header korcheck.h, and the engine's own declarations of those functions carry
// this mark too.
#pragma once

#include "korcheck.h"

#define HG_API KORCHECK_API
