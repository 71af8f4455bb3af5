// SPDX-License-Identifier: MPL-2.0
// What every benchmark over the real lists does first: enter their folder and load them.
#pragma once

#include <cstdint>
#include <optional>

#include "dico/lexique.h"

namespace verbarium {

// Enters the lists' folder (VERBARIUM_DATA, else the source tree's data/) and loads them there,
// saying on the error output, after Programme, how many words came from where. Nothing, after
// one line saying why, when the folder cannot be entered or the lists do not load cleanly:
// measuring over missing or broken lists would mean nothing.
std::optional<TLexique> ListesDeReference(const char* Programme);

// Entries of every length, both lists.
std::int32_t NbreMots(const TLexique& Lexique);

}  // namespace verbarium
