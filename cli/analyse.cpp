// SPDX-License-Identifier: MPL-2.0
// verbarium-cli analyse and conjugue: why a word is French, and the forms of its lemma.
#include <string>
#include <string_view>

#include "cli/commandes.h"
#include "cli/sortie.h"
#include "core/analyses.h"
#include "core/cacheanalyses.h"
#include "core/declarations.h"
#include "core/recherche.h"

namespace verbarium {

namespace {

// Which lists hold Mot (A..Z): the common nouns, the proper nouns.
struct TListes {
    bool Commun = false;
    bool Propre = false;
};

TListes ListesDe(const TLexique& Lexique, const std::string& Mot) {
    TRequeteRecherche Requete;
    Requete.Filtre = Mot;
    Requete.Lettres = "*";
    Requete.Max = "10";
    TListes L;
    for (const TMot& M : ChercheMots(Lexique, Requete).Mots) (M.Commun ? L.Commun : L.Propre) = true;
    return L;
}

// Both commands: one word of letters (accents folded), the lists, then the file of analyses.
int Commande(std::string_view Nom, const std::vector<std::string>& Args, bool Conjugue) {
    const std::string Usage_ = "usage : verbarium-cli " + std::string(Nom) + " MOT";
    if (Args.size() != 1) return Usage(Usage_);
    if (Args[0] == "--help") return EcritResultat(Nom, Usage_ + "\n") ? SortieTrouve : SortieErreur;
    const std::string Mot = MajusculesAscii(PlieAccents(Args[0]));
    if (Mot.empty() || Mot.size() > 25 || Mot.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
        Signale("verbarium-cli " + std::string(Nom) + " : « " + Args[0] + " » n'est pas un mot de 1 à 25 lettres.");
        return SortieErreur;
    }
    TListesAbsentes Absentes;
    const TLexique Lexique = ChargeListes(DossierExecutable(), Absentes);
    if (Absentes.Communs || Absentes.Propres) return SortieErreur;
    const TListes Listes = ListesDe(Lexique, Mot);
    if (!Listes.Commun && !Listes.Propre) {
        EcritResultat(Nom, Mot + " : ce mot n'est dans aucune des deux listes.\n");
        return SortieRien;
    }
    std::string Message;
    const auto Analyses = ChargeAnalysesEnCache(DossierExecutable(), Message);
    if (!Analyses) {
        Signale("verbarium-cli " + std::string(Nom) + " : " + Message);
        return SortieErreur;
    }
    std::vector<std::string> Lignes = Conjugue ? LignesConjugaison(*Analyses, Mot) : LignesAnalyse(*Analyses, Mot);
    if (Listes.Propre) Lignes.push_back(Mot + " : nom propre");
    if (Lignes.empty()) Lignes.push_back(Mot + " : forme des noms communs, sans analyse du dictionnaire");
    return EcritLignes(Nom, Lignes) ? SortieTrouve : SortieErreur;
}

}  // namespace

int CommandeAnalyse(const std::vector<std::string>& Args) { return Commande("analyse", Args, false); }

int CommandeConjugue(const std::vector<std::string>& Args) { return Commande("conjugue", Args, true); }

}  // namespace verbarium
