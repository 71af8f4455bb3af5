// Arbitrary bytes as Noms_communs.txt through the real loader.
#include "fuzz_commun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DossierDeTravail();
    EcritFichier(NomFichierCommuns, data, size);
    VideDicos();
    MsgErr.Nbre = 0;
    ChargeCommuns();
    VerifieTables();
    return 0;
}
