// SPDX-License-Identifier: MPL-2.0
// The definitions' file: its lines written and read back, and the pairing with the grid's file.
#include "core/fichierdefinitions.h"

#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

#include "core/declarations.h"
#include "dico/esd.h"

namespace verbarium {

namespace {

constexpr std::string_view Entete = "VERBARIUM DEFINITIONS 1";
constexpr std::string_view Entete2 = "VERBARIUM DEFINITIONS 2";
constexpr std::string_view DebutEntete = "VERBARIUM DEFINITIONS ";
constexpr std::string_view MotInconnu = "?";
// Every possible slot once, and the other lines: anything longer is not this program's file.
constexpr std::size_t NbMaxLignes = 2 * 25 * 25 * 25 + 16;
constexpr std::uintmax_t TailleMaxFichier = 8U << 20U;

std::vector<std::string_view> Mots(std::string_view Ligne) {
    std::vector<std::string_view> R;
    std::size_t I = 0;
    while (I < Ligne.size()) {
        const std::size_t Fin = std::min(Ligne.find(' ', I), Ligne.size());
        if (Fin > I) R.push_back(Ligne.substr(I, Fin - I));
        I = Fin + 1;
    }
    return R;
}

std::string Rangees(const TGrille& G) {
    std::string R;
    for (const std::string& Rangee : G.Rangees()) R += ' ' + Rangee;
    return R;
}

std::string NumeroLigne(std::size_t I) { return std::to_string(I + 1); }

// A line quoted in a message: its beginning, as valid text.
std::string Extrait(std::string_view Ligne) {
    std::string E = TexteNettoye(Ligne.substr(0, 40), 40);
    if (Ligne.size() > 40) E += "…";
    return E;
}

}  // namespace

std::string CheminDefinitions(const std::string& CheminGrille) {
    const std::size_t DebutNom = CheminGrille.find_last_of("/\\") + 1;  // 0 without a folder
    std::size_t Point = CheminGrille.rfind('.');
    if (Point == std::string::npos || Point <= DebutNom) Point = CheminGrille.size();
    return CheminGrille.substr(0, Point) + " (définitions)" + CheminGrille.substr(Point);
}

std::vector<std::string> LignesCompagnon(const TCompagnon& Compagnon) {
    const TDefinitions& D = Compagnon.Definitions;
    // Version 1 as long as it says everything: older programs read it.
    const bool Version2 = !D.Mots().empty() || !D.Numero().empty() || !D.Date().empty() || !D.Copyright().empty();
    std::vector<std::string> L;
    L.emplace_back(Version2 ? Entete2 : Entete);
    L.push_back("avant" + (Compagnon.Avant ? Rangees(*Compagnon.Avant) : std::string()));
    L.push_back("grille" + Rangees(Compagnon.Grille));
    if (!D.Titre().empty()) L.push_back("titre " + D.Titre());
    if (!D.Auteur().empty()) L.push_back("auteur " + D.Auteur());
    if (!D.Numero().empty()) L.push_back("numero " + D.Numero());
    if (!D.Date().empty()) L.push_back("date " + D.Date());
    if (!D.Copyright().empty()) L.push_back("copyright " + D.Copyright());
    for (const auto& [F, Texte] : D.Toutes()) {
        std::string Ligne = std::string(F.Horizontal ? "H " : "V ") + std::to_string(F.Lig) + ' ' +
                            std::to_string(F.Col) + ' ' + std::to_string(F.Long) + ' ';
        if (Version2) {
            const std::string Mot = D.Mot(F);
            Ligne += (Mot.empty() ? std::string(MotInconnu) : Mot) + ' ';
        }
        L.push_back(Ligne + Texte);
    }
    L.emplace_back("fin");
    return L;
}

std::optional<TCompagnon> CompagnonDeLignes(const std::vector<std::string>& Lignes, std::string* Motif,
                                            std::vector<TTexteCoupe>* Coupes) {
    std::string Refus;
    const auto Refuse = [&Refus, Motif, Coupes](std::string Texte) {
        Refus = std::move(Texte);
        if (Motif != nullptr) *Motif = Refus;
        if (Coupes != nullptr) Coupes->clear();
        return std::nullopt;
    };
    if (Motif != nullptr) Motif->clear();
    if (Coupes != nullptr) Coupes->clear();
    const auto NoteCoupe = [Coupes](std::string_view Texte, TTexteCoupe::TChamp Champ, const TFente& F) {
        std::size_t Longueur = 0;
        const std::size_t Max = Champ == TTexteCoupe::TChamp::Definition ? TailleMaxDefinition : TailleMaxTitre;
        if (Coupes != nullptr && TexteTropLong(Texte, Max, Longueur)) Coupes->push_back({Champ, F, Longueur});
    };
    const bool Version2 = !Lignes.empty() && Lignes[0] == Entete2;
    if (Lignes.empty() || (Lignes[0] != Entete && !Version2)) {
        if (!Lignes.empty() && Lignes[0].starts_with(DebutEntete))
            return Refuse("sa version (« " + Extrait(Lignes[0].substr(DebutEntete.size())) + " ») est inconnue.");
        return Refuse("sa première ligne n'est pas « " + std::string(Entete) + " ».");
    }
    TCompagnon C;
    bool AvantLu = false;
    bool GrilleLue = false;
    // titre, auteur, numero, date, copyright: each once.
    std::set<std::string_view> ChampsLus;
    bool Fin = false;
    std::set<TFente, TOrdreFentes> Vues;
    for (std::size_t I = 1; I < Lignes.size(); ++I) {
        const std::string_view Ligne = Lignes[I];
        if (Ligne.empty()) continue;
        if (Fin) return Refuse("la ligne " + NumeroLigne(I) + " suit la ligne « fin ».");
        const std::vector<std::string_view> M = Mots(Ligne);
        const std::string_view Cle = M.empty() ? std::string_view() : M[0];
        const std::size_t DebutReste = Ligne.find_first_not_of(' ', Cle.size());
        const std::string_view Reste =
            DebutReste == std::string_view::npos ? std::string_view() : Ligne.substr(DebutReste);
        if (Cle == "avant" || Cle == "grille") {
            bool& Lu = Cle == "avant" ? AvantLu : GrilleLue;
            if (Lu) return Refuse("la ligne « " + std::string(Cle) + " » est en double.");
            Lu = true;
            if (Cle == "avant" && M.size() == 1) continue;
            const std::vector<std::string> R(M.begin() + 1, M.end());
            std::string Pourquoi;
            std::optional<TGrille> G = TGrille::DepuisRangees(R, &Pourquoi);
            if (!G) return Refuse("la grille de la ligne " + NumeroLigne(I) + " est refusée : " + Pourquoi);
            if (Cle == "avant")
                C.Avant = *G;
            else
                C.Grille = *G;
        } else if (Cle == "titre" || Cle == "auteur" ||
                   (Version2 && (Cle == "numero" || Cle == "date" || Cle == "copyright"))) {
            if (!ChampsLus.insert(Cle).second) return Refuse("la ligne « " + std::string(Cle) + " » est en double.");
            using TChamp = TTexteCoupe::TChamp;
            const TChamp Champ = Cle == "titre"    ? TChamp::Titre
                                 : Cle == "auteur" ? TChamp::Auteur
                                 : Cle == "numero" ? TChamp::Numero
                                 : Cle == "date"   ? TChamp::Date
                                                   : TChamp::Copyright;
            NoteCoupe(Reste, Champ, {});
            TDefinitions& D = C.Definitions;
            switch (Champ) {
                case TChamp::Titre:
                    D.FixeTitre(Reste);
                    break;
                case TChamp::Auteur:
                    D.FixeAuteur(Reste);
                    break;
                case TChamp::Numero:
                    D.FixeNumero(Reste);
                    break;
                case TChamp::Date:
                    D.FixeDate(Reste);
                    break;
                default:
                    D.FixeCopyright(Reste);
                    break;
            }
        } else if (Cle == "H" || Cle == "V") {
            TFente F;
            F.Horizontal = Cle == "H";
            const std::size_t Champs = Version2 ? 6 : 5;
            if (M.size() < Champs || !LitLongint(M[1], F.Lig) || !LitLongint(M[2], F.Col) ||
                !LitLongint(M[3], F.Long) || !FentePossible(F))
                return Refuse("la définition de la ligne " + NumeroLigne(I) + " ne désigne pas un mot d'une grille.");
            if (Version2 && M[4] != MotInconnu && !MotPourFente(F, M[4]))
                return Refuse("le mot de la définition de la ligne " + NumeroLigne(I) +
                              " n'a pas les lettres d'un mot de sa longueur.");
            if (!Vues.insert(F).second)
                return Refuse("la ligne " + NumeroLigne(I) + " redonne la définition d'un même mot.");
            // The text starts after the fourth word (the fifth in version 2), followed by one space.
            const std::size_t Debut = static_cast<std::size_t>(M[Champs - 1].data() - Ligne.data());
            NoteCoupe(Ligne.substr(Debut), TTexteCoupe::TChamp::Definition, F);
            C.Definitions.FixeDefinition(F, Ligne.substr(Debut), Version2 ? M[4] : std::string_view());
        } else if (Cle == "fin" && M.size() == 1) {
            Fin = true;
        } else {
            return Refuse("la ligne " + NumeroLigne(I) + " n'est pas comprise : « " + Extrait(Ligne) + " ».");
        }
    }
    if (!GrilleLue) return Refuse("la ligne « grille » manque.");
    if (!AvantLu) return Refuse("la ligne « avant » manque.");
    if (!Fin) return Refuse("la ligne « fin » manque : le fichier est incomplet.");
    return C;
}

TLectureCompagnon LitCompagnon(const std::string& Chemin) {
    TLectureCompagnon Lecture;
    TLecteurLignes Lecteur;
    if (!Lecteur.Ouvre(Chemin)) return Lecture;
    std::error_code Err;
    const std::filesystem::path P(std::u8string(reinterpret_cast<const char8_t*>(Chemin.data()), Chemin.size()));
    const std::uintmax_t Taille = std::filesystem::file_size(P, Err);
    if (!Err && Taille > TailleMaxFichier) {
        Lecture.Motif = "le fichier est trop grand pour être le sien.";
        return Lecture;
    }
    std::vector<std::string> Lignes;
    std::string Ligne;
    while (Lignes.size() <= NbMaxLignes && Lecteur.LisStr(Ligne)) Lignes.push_back(Ligne);
    const bool Complet = Lecteur.Ferme();
    if (Lignes.size() > NbMaxLignes) {
        Lecture.Motif = "le fichier a trop de lignes.";
        return Lecture;
    }
    if (!Complet) {
        Lecture.Motif = "le fichier n'a pas pu être lu jusqu'au bout.";
        return Lecture;
    }
    Lecture.Compagnon = CompagnonDeLignes(Lignes, &Lecture.Motif, &Lecture.Coupes);
    return Lecture;
}

bool EcritCompagnon(const std::string& Chemin, const TCompagnon& Compagnon) {
    TEcrivainLignes Ecrivain;
    for (const std::string& Ligne : LignesCompagnon(Compagnon)) Ecrivain.Ecris1(Ligne);
    return Ecrivain.FermeEcrit1(Chemin);
}

TLectureDocument AccordeDocument(const TLectureGrille& Grille, const TLectureCompagnon& Compagnon) {
    TLectureDocument R;
    R.Motif = Grille.Motif;
    R.MotifDefinitions = Compagnon.Motif;
    R.Coupes = Compagnon.Coupes;
    if (Compagnon.Compagnon) {
        const TCompagnon& C = *Compagnon.Compagnon;
        R.Document.Definitions = C.Definitions;
        const bool GrilleManque = !Grille.Grille && Grille.Motif.empty();
        const bool MemeGrille = Grille.Grille && Grille.Grille->Texte() == C.Grille.Texte();
        const bool GrilleAvant = C.Avant ? Grille.Grille && Grille.Grille->Texte() == C.Avant->Texte() : GrilleManque;
        if (!MemeGrille && GrilleAvant) {
            // The save stopped between its two writings: this file holds all of it.
            R.Document.Grille = C.Grille;
            R.Lue = true;
            return R;
        }
    }
    if (Grille.Grille) {
        R.Document.Grille = *Grille.Grille;
        R.Lue = true;
    }
    return R;
}

TLectureDocument LitDocumentSauve(const std::string& CheminGrille) {
    return AccordeDocument(LitMotsCroises(CheminGrille), LitCompagnon(CheminDefinitions(CheminGrille)));
}

}  // namespace verbarium
