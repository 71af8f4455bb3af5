// SPDX-License-Identifier: MPL-2.0
// The window's working crossword: both files loaded and saved together, a refused file kept aside,
// and what killed saves left behind.
#include "core/sauvegarde.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/fichierdefinitions.h"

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

bool MetDeCoteRefuse(const std::string& Chemin, std::string* Garde) {
    try {
        const std::filesystem::path Source = CheminFs(Chemin);
        if (!Existe(Source)) return true;
        for (int N = 1; N <= NbreMaxFichiersRefuses; ++N) {
            std::string Nom = NomFichierRefuse(Chemin, N);
            const std::filesystem::path Cible = CheminFs(Nom);
            if (Existe(Cible)) continue;
            std::error_code Err;
            std::filesystem::rename(Source, Cible, Err);
            if (!Err && Garde != nullptr) *Garde = std::move(Nom);
            return !Err;
        }
    } catch (...) {
    }
    return false;
}

TFichierMotsCroises::TFichierMotsCroises(std::string Chemin) : m_chemin(std::move(Chemin)) {}

TLectureGrille TFichierMotsCroises::Lit() {
    TLectureGrille Lecture = LitMotsCroises(m_chemin);
    m_refuse = !Lecture.Motif.empty();
    return Lecture;
}

TDocumentMotsCroises TFichierMotsCroises::ChargeDocument(std::string* Raison, std::string* RaisonDefinitions,
                                                         std::vector<TTexteCoupe>* Coupes) {
    const TLectureGrille Grille = Lit();
    const TLectureCompagnon Compagnon = LitCompagnon(CheminDefinitions(m_chemin));
    m_definitionsRefusees = !Compagnon.Motif.empty();
    TLectureDocument Lecture = AccordeDocument(Grille, Compagnon);
    m_connu = TConnu{Grille.Grille, Compagnon.Compagnon};
    if (Raison != nullptr) *Raison = Lecture.Motif;
    if (RaisonDefinitions != nullptr) *RaisonDefinitions = Lecture.MotifDefinitions;
    if (Coupes != nullptr) *Coupes = Lecture.Coupes;
    return std::move(Lecture.Document);
}

bool TFichierMotsCroises::MetDeCoteGrilleRefusee() {
    if (!m_refuse) return true;
    if (!MetDeCoteRefuse(m_chemin)) return false;
    m_refuse = false;
    if (m_connu) m_connu->Grille.reset();
    return true;
}

std::vector<std::string> TFichierMotsCroises::MetRefusesDeCote() {
    std::vector<std::string> Gardes;
    const auto Garde = [&Gardes](const std::string& Chemin, bool& Refuse) {
        std::string Nom;
        if (!Refuse || !MetDeCoteRefuse(Chemin, &Nom)) return;
        Refuse = false;
        if (!Nom.empty()) Gardes.push_back(std::move(Nom));
    };
    const bool Grille = m_refuse;
    const bool Compagnon = m_definitionsRefusees;
    Garde(m_chemin, m_refuse);
    Garde(CheminDefinitions(m_chemin), m_definitionsRefusees);
    // What is known of the files: a file moved aside is no longer there.
    if (m_connu && Grille && !m_refuse) m_connu->Grille.reset();
    if (m_connu && Compagnon && !m_definitionsRefusees) m_connu->Compagnon.reset();
    return Gardes;
}

void TFichierMotsCroises::Sauve(const TGrille& Grille, const TDefinitions& Definitions) {
    // Never write over a refused file that could not be kept aside.
    if (!MetDeCoteGrilleRefusee()) return;
    if (!m_connu) {
        SauveEnLisant(Grille, Definitions);
        return;
    }
    TConnu& Connu = *m_connu;
    const std::string CheminDef = CheminDefinitions(m_chemin);
    bool Compagnon = !Definitions.Vide();
    if (m_definitionsRefusees) {
        if (!MetDeCoteRefuse(CheminDef)) return;
        m_definitionsRefusees = false;
        Connu.Compagnon.reset();
        Compagnon = true;
    }
    const std::string Texte = Grille.Texte();
    const bool GrilleChange = !Connu.Grille || Connu.Grille->Texte() != Texte;
    if (Connu.Compagnon) {
        const TCompagnon& C = *Connu.Compagnon;
        // A reader takes the definitions' file's grid when the grid's file holds its "avant".
        Compagnon = !(C.Definitions == Definitions) ||
                    (GrilleChange && C.Grille.Texte() != Texte && C.Avant && C.Avant->Texte() == Texte);
    }
    if (Compagnon) {
        TCompagnon Nouveau{Connu.Grille, Grille, Definitions};
        if (!EcritCompagnon(CheminDef, Nouveau)) {
            m_connu.reset();
            return;
        }
        Connu.Compagnon = std::move(Nouveau);
    }
    if (!GrilleChange) return;
    if (!EcritMotsCroises(m_chemin, Grille)) {
        m_connu.reset();
        return;
    }
    Connu.Grille = Grille;
}

void TFichierMotsCroises::SauveEnLisant(const TGrille& Grille, const TDefinitions& Definitions) {
    std::optional<TCompagnon> Ecrit;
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
        Ecrit = TCompagnon{Actuelle.Grille, Grille, Definitions};
        if (!EcritCompagnon(CheminDef, *Ecrit)) return;
    }
    if (EcritMotsCroises(m_chemin, Grille)) m_connu = TConnu{Grille, std::move(Ecrit)};
}

std::string LigneGrilleRefusee(const std::string& Motif, const std::string& Garde) {
    std::string Ligne = "La grille de travail est refusée, " + Motif;
    if (Garde.empty()) return Ligne + " Elle n'a pas pu être mise de côté et ne sera pas remplacée.";
    const std::size_t Barre = Garde.find_last_of('/');
    return Ligne + " Elle est gardée sous « " + (Barre == std::string::npos ? Garde : Garde.substr(Barre + 1)) + " ».";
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
