// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes as Noms_communs.txt through start-up loading (no proper nouns).
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DossierDeTravail();
    TLexique& Lexique = ChargeDepuisMemoire(NomFichierCommuns, data, size);
    VerifieLexique(Lexique);
    OublieChargement(Lexique);
    return 0;
}
