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

TDocumentMotsCroises TFichierMotsCroises::ChargeDocument(std::string* Raison, std::string* RaisonDefinitions) {
    const TLectureGrille Grille = Lit();
    const TLectureCompagnon Compagnon = LitCompagnon(CheminDefinitions(m_chemin));
    m_definitionsRefusees = !Compagnon.Motif.empty();
    TLectureDocument Lecture = AccordeDocument(Grille, Compagnon);
    if (Raison != nullptr) *Raison = Lecture.Motif;
    if (RaisonDefinitions != nullptr) *RaisonDefinitions = Lecture.MotifDefinitions;
    return std::move(Lecture.Document);
}

std::vector<std::string> TFichierMotsCroises::MetRefusesDeCote() {
    std::vector<std::string> Gardes;
    const auto Garde = [&Gardes](const std::string& Chemin, bool& Refuse) {
        std::string Nom;
        if (!Refuse || !MetDeCoteRefuse(Chemin, &Nom)) return;
        Refuse = false;
        if (!Nom.empty()) Gardes.push_back(std::move(Nom));
    };
    Garde(m_chemin, m_refuse);
    Garde(CheminDefinitions(m_chemin), m_definitionsRefusees);
    return Gardes;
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
