// SPDX-License-Identifier: MPL-2.0
// TEMPORARY bridge, deleted at merge: see provisoire.h.
#include "dico/provisoire.h"

#include <memory>
#include <utility>

namespace verbarium {


// Read by ChargeDictionnaires, which passes it as the only option of ChargeLexique.
std::string DossierProgramme;

namespace {

// Made at static initialisation; InitEsd replaces both with fresh objects, so state from an
// earlier reading or writing does not carry over.
std::unique_ptr<TLecteurLignes> Lecteur = std::make_unique<TLecteurLignes>();
std::unique_ptr<TEcrivainLignes> Ecrivain = std::make_unique<TEcrivainLignes>();
// Counters handed out by TableDico for a length outside 1..LongueurMax; they are set back to 0 on
// each such call, so a write through one view is not seen by the next.
std::int32_t CompteursVides[2] = {0, 0};
// Made on first use; a loading moves its lexicon in, so that no block is made for nothing.
std::unique_ptr<TLexique> Lexique;

}  // namespace

// An empty lexicon is made on first use only; DemarreDictionnaires drops it and
// PoseLexiqueProvisoire replaces it.
TLexique& LexiqueProvisoire() {
    if (!Lexique) Lexique = std::make_unique<TLexique>();
    return *Lexique;
}

TVueTable TableDico(int N) {
    if (N < 1 || N > LongueurMax) {
        CompteursVides[0] = 0;
        CompteursVides[1] = 0;
        // Capacity 0 and null letters: a caller must not call Mot on this view.
        return {N, 0, nullptr, &CompteursVides[0], &CompteursVides[1]};
    }
    TLexique& L = LexiqueProvisoire();
    // The counter pointers reach into the current lexicon, so a view should not be kept across
    // DemarreDictionnaires or a loading, which replace that lexicon.
    return {N, Taille[static_cast<std::size_t>(N)], L.LettresTable(N), &L.NbreCommuns(N), &L.NbreTotal(N)};
}

void VideDicos() {
    for (int N = 1; N <= LongueurMax; ++N) {
        // Each call goes through LexiqueProvisoire, so emptying also creates the lexicon when
        // there is none.
        LexiqueProvisoire().NbreCommuns(N) = 0;
        LexiqueProvisoire().NbreTotal(N) = 0;
    }
}

void DemarreDictionnaires() {
    InitEsd();
    Lexique.reset();
}

void PoseLexiqueProvisoire(TLexique Nouveau) { Lexique = std::make_unique<TLexique>(std::move(Nouveau)); }

std::vector<std::string> ChargeDictionnaires() {
    // The new lexicon replaces the old one before its messages are read.
    PoseLexiqueProvisoire(ChargeLexique({DossierProgramme}));
    return Lexique->Messages();
}

void InitEsd() {
    Lecteur = std::make_unique<TLecteurLignes>();
    Ecrivain = std::make_unique<TEcrivainLignes>();
}

bool OuvreLect(const std::string& N) { return Lecteur->Ouvre(N); }
bool LisStr(std::string& S) { return Lecteur->LisStr(S); }
bool LisLigne(std::string_view& S) { return Lecteur->LisLigne(S); }
bool FermeLect() { return Lecteur->Ferme(); }
void Ecris1(const std::string& Ligne) { Ecrivain->Ecris1(Ligne); }
bool FermeEcrit1(const std::string& NomFichier) { return Ecrivain->FermeEcrit1(NomFichier); }

}  // namespace verbarium
