// SPDX-License-Identifier: MPL-2.0
// The arrow-word grid's file: reader, writer, the keeping aside of a refused file.
#include "core/fichierfleches.h"

#include <string_view>
#include <utility>

#include "core/sauvegarde.h"
#include "dico/esd.h"

namespace verbarium {

std::string CheminMotsFleches(const std::string& Dossier) {
    std::string Chemin = Dossier;
    if (!Chemin.empty() && Chemin.back() != '/' && Chemin.back() != '\\') Chemin += '/';
    return Chemin + NomFichierMotsFleches;
}

// The line reader splits at CR and drops LF: the lines are joined again by LF for the text's
// reader, and reading stops once past the largest text it takes.
TLectureFleches LitMotsFleches(const std::string& Chemin) {
    TLectureFleches Lecture;
    TLecteurLignes Lecteur;
    if (!Lecteur.Ouvre(Chemin)) return Lecture;
    std::string Texte;
    std::string_view Ligne;
    bool Premiere = true;
    while (Texte.size() <= TailleMaxTexteFleches && Lecteur.LisLigne(Ligne)) {
        if (!Premiere) Texte += '\n';
        Texte.append(Ligne);
        Premiere = false;
    }
    const bool Complet = Lecteur.Ferme();
    Lecture.Grille = TGrilleFleches::DepuisTexte(Texte, &Lecture.Refus);
    Lecture.Motif = MessageRefus(Lecture.Refus);
    if (Lecture.Motif.empty() && !Complet) {
        Lecture.Grille.reset();
        Lecture.Motif = "le fichier n'a pas pu être lu jusqu'au bout.";
    }
    return Lecture;
}

bool EcritMotsFleches(const std::string& Chemin, const TGrilleFleches& Grille) {
    TEcrivainLignes Ecrivain;
    const std::string Texte = Grille.Texte();
    std::string_view Reste = Texte;
    while (true) {
        const std::size_t Fin = Reste.find("\r\n");
        Ecrivain.Ecris1(std::string(Reste.substr(0, Fin)));
        if (Fin == std::string_view::npos) break;
        Reste.remove_prefix(Fin + 2);
    }
    return Ecrivain.FermeEcrit1(Chemin);
}

TFichierMotsFleches::TFichierMotsFleches(std::string Chemin) : m_chemin(std::move(Chemin)) {}

TLectureFleches TFichierMotsFleches::Lit() {
    TLectureFleches Lecture = LitMotsFleches(m_chemin);
    m_refuse = !Lecture.Motif.empty();
    return Lecture;
}

TGrilleFleches TFichierMotsFleches::Charge(const TGrilleFleches& Defaut, std::string* Raison) {
    TLectureFleches Lecture = Lit();
    if (Raison != nullptr) *Raison = Lecture.Motif;
    if (!Lecture.Grille) return Defaut;
    return std::move(*Lecture.Grille);
}

bool TFichierMotsFleches::Sauve(const TGrilleFleches& Grille) {
    // A file refused since it was read (another program wrote it) is kept too.
    if (!m_refuse) m_refuse = !LitMotsFleches(m_chemin).Motif.empty();
    if (m_refuse) {
        if (!MetDeCoteRefuse(m_chemin)) return false;
        m_refuse = false;
    }
    return EcritMotsFleches(m_chemin, Grille);
}

}  // namespace verbarium
