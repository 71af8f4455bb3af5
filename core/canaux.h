// SPDX-License-Identifier: MPL-2.0
// TEMPORARY, deleted at merge: the output channels are gone; callers not moved yet still include
// this name, which now brings the bridge core/provisoire_recherche.h.
#pragma once

#include "core/provisoire_recherche.h"  // IWYU pragma: export
