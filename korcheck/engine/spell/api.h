// The mark of the checker's public entry points (see base/support/api.h).
#pragma once

#include "base/support/api.h"

#define HGSP_API HG_API
