// SPDX-License-Identifier: MPL-2.0
// Saved crossword: reader, writer, and the keeping aside of a refused file.
#include "core/sauvegarde.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/declarations.h"
#include "core/fichierdefinitions.h"
#include "dico/esd.h"

namespace verbarium {

namespace {

constexpr int NbreMaxFichiersRefuses = 1000;

std::filesystem::path CheminFs(const std::string& Chemin) {
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(Chemin.data()), Chemin.size()));
}

bool Existe(const std::filesystem::path& P) {
    std::error_code Err;
    return std::filesystem::exists(std::filesystem::symlink_status(P, Err));
}

}  // namespace

std::string CheminMotsCroises(const std::string& Dossier) {
    std::string Chemin = Dossier;
    if (!Chemin.empty() && Chemin.back() != '/' && Chemin.back() != '\\') Chemin += '/';
    return Chemin + NomFichierMotsCroises;
}

std::string NomFichierRefuse(const std::string& Chemin, int N) {
    const std::size_t DebutNom = Chemin.find_last_of("/\\") + 1;  // 0 when there is no folder
    std::size_t Point = Chemin.rfind('.');
    if (Point == std::string::npos || Point <= DebutNom) Point = Chemin.size();
    return Chemin.substr(0, Point) + " (refusé " + LongIntToString(N) + ")" + Chemin.substr(Point);
}

bool MetDeCoteRefuse(const std::string& Chemin) {
    try {
        const std::filesystem::path Source = CheminFs(Chemin);
        if (!Existe(Source)) return true;
        for (int N = 1; N <= NbreMaxFichiersRefuses; ++N) {
            const std::filesystem::path Cible = CheminFs(NomFichierRefuse(Chemin, N));
            if (Existe(Cible)) continue;
            std::error_code Err;
            std::filesystem::rename(Source, Cible, Err);
            return !Err;
        }
    } catch (...) {
    }
    return false;
}

// One line past the largest grid is enough for the validator to say "trop grand"; a read
// failure counts only when the lines read so far hold no other fault.
TLectureGrille LitMotsCroises(const std::string& Chemin) {
    TLectureGrille Lecture;
    TLecteurLignes Lecteur;
    if (!Lecteur.Ouvre(Chemin)) return Lecture;
    std::vector<std::string> Rangees;
    std::string Ligne;
    while (Rangees.size() <= static_cast<std::size_t>(TailleGrilleMax) && Lecteur.LisStr(Ligne))
        Rangees.push_back(Ligne);
    const bool Complet = Lecteur.Ferme();
    Lecture.Grille = TGrille::DepuisRangees(Rangees, &Lecture.Motif);
    if (Lecture.Motif.empty() && !Complet) {
        Lecture.Grille.reset();
        Lecture.Motif = "le fichier n'a pas pu être lu jusqu'au bout.";
    }
    return Lecture;
}

bool EcritMotsCroises(const std::string& Chemin, const TGrille& Grille) {
    TEcrivainLignes Ecrivain;
    for (const std::string& Rangee : Grille.Rangees()) Ecrivain.Ecris1(Rangee);
    return Ecrivain.FermeEcrit1(Chemin);
}

TFichierMotsCroises::TFichierMotsCroises(std::string Chemin) : m_chemin(std::move(Chemin)) {}

TLectureGrille TFichierMotsCroises::Lit() {
    TLectureGrille Lecture = LitMotsCroises(m_chemin);
    m_refuse = !Lecture.Motif.empty();
    return Lecture;
}

TGrille TFichierMotsCroises::Charge(std::string* Raison) {
    TLectureGrille Lecture = Lit();
    if (Raison != nullptr) *Raison = Lecture.Motif;
    return Lecture.Grille ? *Lecture.Grille : TGrille();
}

TDocumentMotsCroises TFichierMotsCroises::ChargeDocument(std::string* Raison, std::string* RaisonDefinitions) {
    const TLectureGrille Grille = Lit();
    const TLectureCompagnon Compagnon = LitCompagnon(CheminDefinitions(m_chemin));
    m_definitionsRefusees = !Compagnon.Motif.empty();
    TLectureDocument Lecture = AccordeDocument(Grille, Compagnon);
    if (Raison != nullptr) *Raison = Lecture.Motif;
    if (RaisonDefinitions != nullptr) *RaisonDefinitions = Lecture.MotifDefinitions;
    return std::move(Lecture.Document);
}

void TFichierMotsCroises::Sauve(const TGrille& Grille, const TDefinitions& Definitions) {
    if (m_refuse) {
        // Never write over a refused file that could not be kept aside.
        if (!MetDeCoteRefuse(m_chemin)) return;
        m_refuse = false;
    }
    const std::string CheminDef = CheminDefinitions(m_chemin);
    const bool Compagnon = !Definitions.Vide() || Existe(CheminFs(CheminDef));
    if (Compagnon) {
        if (m_definitionsRefusees || !LitCompagnon(CheminDef).Motif.empty()) {
            if (!MetDeCoteRefuse(CheminDef)) return;
            m_definitionsRefusees = false;
        }
        // What the grid's file holds now is what a reader finds there if this save stops
        // between its two writings.
        const TLectureGrille Actuelle = LitMotsCroises(m_chemin);
        if (!Actuelle.Motif.empty() && !MetDeCoteRefuse(m_chemin)) return;
        if (!EcritCompagnon(CheminDef, TCompagnon{Actuelle.Grille, Grille, Definitions})) return;
    }
    (void)EcritMotsCroises(m_chemin, Grille);
}

std::int32_t SupprimeTemporairesPerimes(const std::string& Chemin, std::filesystem::file_time_type Avant) {
    namespace fs = std::filesystem;
    std::int32_t Supprimes = 0;
    for (const std::string& Cible : {Chemin, CheminDefinitions(Chemin)}) {
        const fs::path Fichier = CheminFs(Cible);
        const std::u8string Base = Fichier.filename().u8string();
        if (Base.empty()) continue;
        std::error_code Erreur;
        const fs::path Dossier = Fichier.has_parent_path() ? Fichier.parent_path() : fs::path(".");
        for (fs::directory_iterator It(Dossier, Erreur), Fin; !Erreur && It != Fin; It.increment(Erreur)) {
            const std::u8string Nom = It->path().filename().u8string();
            constexpr std::size_t NbAleatoires = 6;  // mkstemp's XXXXXX
            if (Nom.size() != Base.size() + 1 + NbAleatoires || Nom.compare(0, Base.size(), Base) != 0 ||
                Nom[Base.size()] != '.')
                continue;
            bool Motif = true;
            for (std::size_t K = Base.size() + 1; K < Nom.size() && Motif; ++K) {
                const char8_t C = Nom[K];
                Motif = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9');
            }
            std::error_code E;
            if (!Motif || !fs::is_regular_file(It->symlink_status(E)) || E) continue;
            const fs::file_time_type Date = fs::last_write_time(It->path(), E);
            if (E || Date >= Avant) continue;
            if (fs::remove(It->path(), E) && !E) ++Supprimes;
        }
    }
    return Supprimes;
}

}  // namespace verbarium
