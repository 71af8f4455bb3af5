// SPDX-License-Identifier: MPL-2.0
// TEMPORARY bridge, deleted at merge: the old global dictionary API (the tables Dico<N> as
// TableDico, DossierProgramme, ChargeDictionnaires, the module-level line reader and writer) for
// the callers not moved to TLexique, TLecteurLignes and TEcrivainLignes yet. Everything here
// acts on one lexicon and one reader/writer pair held by this file. New code must not use it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dico/chargement.h"
#include "dico/dicofichier.h"
#include "dico/esd.h"
#include "dico/lexique.h"

namespace verbarium {


// The lexicon the old calls read and fill.
TLexique& LexiqueProvisoire();
// Makes Nouveau that lexicon (moved in: no block is made for the one it replaces).
void PoseLexiqueProvisoire(TLexique Nouveau);

// The old per-table view with pointers to the counters of LexiqueProvisoire().
struct TVueTable {
    int N = 0;
    std::int32_t Capacite = 0;
    char* Lettres = nullptr;
    std::int32_t* NbreCommuns = nullptr;
    std::int32_t* NbreTotal = nullptr;

    std::string_view Mot(std::int32_t I) const {
        return {Lettres + static_cast<std::size_t>(I - 1) * static_cast<std::size_t>(N), static_cast<std::size_t>(N)};
    }
    TVueDico Vue() const { return {N, Capacite, Lettres, *NbreCommuns, *NbreTotal}; }
};
TVueTable TableDico(int N);

// Every counter of LexiqueProvisoire() to 0.
void VideDicos();

// The folder ChargeDictionnaires looks in beside the current one.
extern std::string DossierProgramme;

// Reader and writer reset, every table empty, no message.
void DemarreDictionnaires();
// LexiqueProvisoire() = ChargeLexique({DossierProgramme}); gives its messages.
std::vector<std::string> ChargeDictionnaires();

// The old module-level reader and writer, over one TLecteurLignes and one TEcrivainLignes.
void InitEsd();
bool OuvreLect(const std::string& N);
bool LisStr(std::string& S);
bool LisLigne(std::string_view& S);
bool FermeLect();
void Ecris1(const std::string& Ligne);
bool FermeEcrit1(const std::string& NomFichier);

}  // namespace verbarium
