// SPDX-License-Identifier: MPL-2.0
// The 25 per-length word tables, the loading-error list and the two list loaders.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dico/lexique.h"

namespace verbarium {


constexpr int NbreMaxMsgErr = 36;
constexpr int LignesInactivesCommuns = 101;
constexpr int LignesInactivesPropres = 0;

constexpr const char* NomFichierCommuns = "Noms_communs.txt";
constexpr const char* NomFichierPropres = "Noms_propres.dat";


// Table of the N-letter words: entries 1..NbreCommuns are common nouns,
// NbreCommuns+1..NbreTotal proper nouns; words packed N bytes each, no terminator.
template <int N>
struct TDico {
    std::array<char, static_cast<std::size_t>(N) * static_cast<std::size_t>(Taille[N])> Mot;
    std::int32_t NbreCommuns = 0;
    std::int32_t NbreTotal = 0;
};

// Dico<1> .. Dico<25>, static for the whole run.
template <int N>
inline TDico<N> Dico{};

// One table seen through its length: what every scan uses, whatever N.
struct TVueTable {
    int N = 0;
    std::int32_t Capacite = 0;
    char* Lettres = nullptr;
    std::int32_t* NbreCommuns = nullptr;
    std::int32_t* NbreTotal = nullptr;

    // Entry I, numbered from 1.
    std::string_view Mot(std::int32_t I) const {
        return {Lettres + static_cast<std::size_t>(I - 1) * static_cast<std::size_t>(N),
                static_cast<std::size_t>(N)};
    }
};

// The table of N-letter words; a length outside 1..25 gives an empty table of
// capacity 0 (no letters), so a scan over it finds nothing.
TVueTable TableDico(int N);

// One block for the letters of every table (table N's Taille[N] * N bytes at DecalageTable(N)),
// on large pages where the system allows: a fresh process pays more for touching 2.7 MB of small
// pages than for reading them. Made on the first call; nullptr when it cannot be.
char* BlocTables();
std::size_t DecalageTable(int N);
// From then on every table's letters live in BlocTables(), which must exist; the letters are
// not carried over (the caller has just written them there).
void PlaceTablesDansBloc();

// Sets every counter of every table to 0 (module start).
void VideDicos();

struct TMsgErr {
    std::array<std::string, NbreMaxMsgErr + 1> Texto;  // 1..36; [0] unused
    std::int32_t Nbre = 0;
};
extern TMsgErr MsgErr;

// Adds a message; once 36 are held, each new one replaces the 36th.
void AjouteMsgErr(const std::string& Message);

// "Le dictionnaire des mots de K lettre(s) est plein." with its singular for K = 1.
std::string MsgDicoPlein(int K);

// What the loaders say when a list cannot be opened (the second line follows the first).
constexpr const char* MsgCommunsAbsent = "Le fichier \"Noms_communs.txt\" n'a pas été trouvé.";
constexpr const char* MsgPropresAbsent = "Le fichier \"Noms_propres.dat\" n'a pas été trouvé.";
constexpr const char* MsgInstallation = "Consultez la rubrique \"Installation\".";

// The folder of the running program (UTF-8, no trailing separator), where the lists are
// looked for when the current folder lacks them; empty: the current folder only.
extern std::string DossierProgramme;

// The name under which a list is opened: the bare name when the current folder holds it,
// else its path in DossierProgramme when that folder does, else the bare name again.
std::string CheminListe(const char* Nom);

// How many list loadings could not open their list or met a failed block read since the
// program started (their list then not or only partly loaded): such a loading must not be kept
// as a copy.
extern std::int32_t NbreLecturesEchouees;

// Reads Noms_communs.txt (see CheminListe) into the front of the tables.
void ChargeCommuns();
// Reads and deciphers Noms_propres.dat (see CheminListe) behind the common nouns.
void ChargePropres();

}  // namespace verbarium
