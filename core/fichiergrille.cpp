// SPDX-License-Identifier: MPL-2.0
// The saved crossword's file: its names, its reader and its writer.
#include "core/fichiergrille.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

#include "core/declarations.h"
#include "dico/esd.h"

namespace verbarium {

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

TLectureGrille GrilleDeTexte(std::string_view Texte) {
    std::vector<std::string> Rangees;
    std::size_t Debut = 0;
    while (Debut <= Texte.size() && Rangees.size() <= static_cast<std::size_t>(TailleGrilleMax)) {
        std::size_t Fin = Texte.find('\n', Debut);
        const bool Derniere = Fin == std::string_view::npos;
        if (Derniere) Fin = Texte.size();
        std::string_view Ligne = Texte.substr(Debut, Fin - Debut);
        if (!Derniere && !Ligne.empty() && Ligne.back() == '\r') Ligne.remove_suffix(1);
        // One line end after the last row is what editors write; it ends the rows.
        if (!(Derniere && Ligne.empty() && !Rangees.empty())) Rangees.emplace_back(Ligne);
        Debut = Fin + 1;
    }
    TLectureGrille Lecture;
    Lecture.Grille = TGrille::DepuisRangees(Rangees, &Lecture.Motif);
    return Lecture;
}

bool LitTexteFichier(const std::string& Chemin, std::size_t OctetsMax, std::string& Texte, bool& Complet) {
    Texte.clear();
    Complet = true;
    const int Fd = open(Chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0) return false;
    struct stat Etat {};
    if (fstat(Fd, &Etat) != 0 || !S_ISREG(Etat.st_mode)) {
        close(Fd);
        return false;
    }
    std::array<char, 4096> Bloc{};
    while (Texte.size() <= OctetsMax) {
        const ssize_t Lus = read(Fd, Bloc.data(), Bloc.size());
        if (Lus < 0 && errno == EINTR) continue;
        if (Lus < 0) Complet = false;
        if (Lus <= 0) break;
        Texte.append(Bloc.data(), static_cast<std::size_t>(Lus));
    }
    close(Fd);
    return true;
}

TLectureGrille LitGrilleTexte(const std::string& Chemin) {
    // The line reader cuts at CR and drops LF: the bytes are read here. A few lines past the
    // largest grid are enough to say it is too large.
    constexpr std::size_t Cote = static_cast<std::size_t>(TailleGrilleMax) + 2;
    constexpr std::size_t OctetsMax = Cote * Cote * 4;
    std::string Texte;
    bool Complet = true;
    if (!LitTexteFichier(Chemin, OctetsMax, Texte, Complet)) return {};
    TLectureGrille Lecture = GrilleDeTexte(Texte);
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

}  // namespace verbarium
