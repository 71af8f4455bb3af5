// SPDX-License-Identifier: MPL-2.0
// The two list loaders: Noms_communs.txt and Noms_propres.dat into a lexicon's tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dico/chargement.h"
#include "dico/lexique.h"

namespace verbarium {

// A loader keeps at most this many messages: once 36 are held, each new one replaces the 36th.
constexpr int NbreMaxMsgErr = 36;
constexpr int LignesInactivesCommuns = 101;
constexpr int LignesInactivesPropres = 0;

constexpr const char* NomFichierCommuns = "Noms_communs.txt";
constexpr const char* NomFichierPropres = "Noms_propres.dat";

// "Le dictionnaire des mots de K lettre(s) est plein." with its singular for K = 1.
std::string MsgDicoPlein(int K);

// What the loaders say when a list cannot be opened (the second line follows the first).
constexpr const char* MsgCommunsAbsent = "Le fichier \"Noms_communs.txt\" n'a pas été trouvé.";
constexpr const char* MsgPropresAbsent = "Le fichier \"Noms_propres.dat\" n'a pas été trouvé.";
constexpr const char* MsgInstallation = "Consultez la rubrique \"Installation\".";

// The name under which a list is opened: the bare name when the current folder holds it,
// else its path in Dossier (the program's folder) when that folder does, else the bare name again.
std::string CheminListe(const char* Nom, const std::string& Dossier);

// What one loader said (at most 36 messages, in order) and whether its list was read whole.
struct TBilanListe {
    std::vector<std::string> Messages;
    // False when the list could not be opened or a block read failed: the tables then hold
    // less than the file, and such a loading must not be kept as a copy.
    bool Complete = true;
    // The list could not be opened (its messages are then the "not found" pair).
    bool Absente = false;
};

// Reads Noms_communs.txt (see CheminListe) into the front of the tables: every common-noun
// counter starts from 0; the proper-noun counters are left to the other loader.
TBilanListe ChargeCommuns(TLexique& Lexique, const TOptionsChargement& Options = {});
// Reads and deciphers Noms_propres.dat (see CheminListe) behind the common nouns.
TBilanListe ChargePropres(TLexique& Lexique, const TOptionsChargement& Options = {});

}  // namespace verbarium
