// SPDX-License-Identifier: MPL-2.0
// The benchmarks' one preamble: the lists' folder and the lists.
#include "bench/preambule.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "dico/chargement.h"

namespace verbarium {

std::optional<TLexique> ListesDeReference(const char* Programme) {
    const char* Env = std::getenv("VERBARIUM_DATA");
    const std::string Dossier = (Env != nullptr && *Env != '\0') ? Env : VERBARIUM_DATA_DIR;
    std::error_code Erreur;
    std::filesystem::current_path(Dossier, Erreur);
    if (Erreur) {
        std::fprintf(stderr, "%s: skipped, cannot enter %s\n", Programme, Dossier.c_str());
        return std::nullopt;
    }
    TLexique Lexique = ChargeLexique();
    if (!Lexique.Messages().empty() || NbreMots(Lexique) == 0) {
        std::fprintf(stderr, "%s: skipped, the lists in %s did not load cleanly:\n", Programme, Dossier.c_str());
        for (const std::string& M : Lexique.Messages()) std::fprintf(stderr, "  %s\n", M.c_str());
        return std::nullopt;
    }
    std::fprintf(stderr, "%s: %d words loaded from %s\n", Programme, static_cast<int>(NbreMots(Lexique)),
                 Dossier.c_str());
    return Lexique;
}

std::int32_t NbreMots(const TLexique& Lexique) {
    std::int32_t N = 0;
    for (int L = 1; L <= LongueurMax; ++L) N += Lexique.Table(L).NbreTotal;
    return N;
}

}  // namespace verbarium
