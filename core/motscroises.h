// SPDX-License-Identifier: MPL-2.0
// Temporary: the old header name, for the files that still include it; deleted at merge.
#pragma once

#include "core/propositions.h"
#include "core/provisoire_grille.h"
