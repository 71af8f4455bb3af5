// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes as Noms_propres.dat through start-up loading, behind a few common nouns.
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

namespace {
constexpr char Communs[] = "ABC\r\nA\r\nZZZZ\r\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DossierDeTravail();
    static const std::string entete = [] {
        std::string e;
        for (int i = 0; i < LignesInactivesCommuns; ++i) e += "#\r\n";
        e += Communs;
        EcritFichier(NomFichierCommuns, reinterpret_cast<const std::uint8_t*>(e.data()), e.size());
        return e;
    }();
    TLexique& Lexique = ChargeDepuisMemoire(NomFichierPropres, data, size, NomFichierCommuns, entete);
    VerifieLexique(Lexique);
    EXIGE(Lexique.Table(3).NbreCommuns == 1 && Lexique.Table(3).NbreTotal >= 1);
    OublieChargement(Lexique);
    return 0;
}
