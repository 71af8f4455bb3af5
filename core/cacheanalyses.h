// SPDX-License-Identifier: MPL-2.0
// A copy of the indexed readings file in the per-user cache folder, beside the tables' image,
// so that the first analysis of a run does not parse and sort Analyses_mots.txt again. It is
// only a copy: any doubt about it (the file changed, moved or is another one, another format, a
// damaged or short image) means the file is read as before and the copy written again.
#pragma once

#include <optional>
#include <string>

#include "core/analyses.h"

namespace verbarium {

constexpr const char* NomFichierCacheAnalyses = "analyses.bin";

// As ChargeAnalyses (the current folder, else Dossier), through the cache when there is one
// (dico/cache.h: DossierCache, turned off by VERBARIUM_SANS_CACHE).
std::optional<TAnalyses> ChargeAnalysesEnCache(const std::string& Dossier, std::string& Message);

}  // namespace verbarium
