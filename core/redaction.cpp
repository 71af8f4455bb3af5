// SPDX-License-Identifier: MPL-2.0
// The French lines of the whole-grid check and fill.
//
// Calls in: the check (core/explication, core/verification), the fill (core/remplissage), "Autre
// mot ici" (core/autremot), the grid's statistics (core/bilangrille), the window's and the CLI's
// grid commands, the plain-backtracking yardstick (bench/naif).
// Calls out: LongIntToString (core/declarations).
#include "core/redaction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/declarations.h"

namespace verbarium {

namespace {

// "2,5 s": French decimals to the millisecond, written by hand so no locale can change them.
std::string LigneDelai(double Secondes) {
    const auto Ms = static_cast<std::int64_t>(std::llround(std::clamp(Secondes, 0.0, 1e12) * 1000));
    std::string Texte = std::to_string(Ms / 1000);
    if (Ms % 1000 != 0) {
        std::string Fraction = std::to_string(1000 + Ms % 1000).substr(1);
        while (Fraction.back() == '0') Fraction.pop_back();
        Texte += ',' + Fraction;
    }
    return "Délai de " + Texte + " s dépassé : la grille n'a pas été remplie.";
}

// "A", "A et B", "A ; B et C": slot names hold commas of their own.
std::string NomsFentes(const std::vector<TFente>& Fentes) {
    std::string Texte;
    for (std::size_t K = 0; K < Fentes.size(); ++K) {
        if (K > 0) Texte += K + 1 == Fentes.size() ? " et " : " ; ";
        Texte += NomFente(Fentes[K]);
    }
    return Texte;
}

}  // namespace

std::string NomFente(const TFente& Fente) {
    if (Fente.Horizontal)
        return "Ligne " + LongIntToString(Fente.Lig) + ", colonnes " + LongIntToString(Fente.Col) + " à " +
               LongIntToString(Fente.Col + Fente.Long - 1);
    return "Colonne " + LongIntToString(Fente.Col) + ", lignes " + LongIntToString(Fente.Lig) + " à " +
           LongIntToString(Fente.Lig + Fente.Long - 1);
}

std::string RaisonAbsent(std::string_view Mot) { return std::string(Mot) + " absent du dictionnaire"; }

std::string LigneFente(const TFente& Fente, std::string_view Raison) {
    return NomFente(Fente) + " : " + std::string(Raison);
}

std::string RaisonCroisement(const TFente& Croisement, std::int32_t Lig, std::int32_t Col, bool Propagee) {
    return std::string(RaisonAucunMot) + ", le croisement avec " + NomFente(Croisement) +
           (Propagee ? " (compte tenu de ses autres croisements)" : "") + " ne laisse en ligne " +
           LongIntToString(Lig) + ", colonne " + LongIntToString(Col) + " aucune lettre qui convienne";
}

std::string RaisonCroisements(const std::vector<TFente>& Croisements) {
    return std::string(RaisonAucunMot) + ", les croisements avec " + NomsFentes(Croisements) +
           " ne laissent ensemble aucun mot";
}

std::string LigneLettreForcee(const TLettreForcee& Forcee) {
    return "Ligne " + LongIntToString(Forcee.Lig) + ", colonne " + LongIntToString(Forcee.Col) + " : lettre imposée " +
           std::string(1, Forcee.Lettre);
}

std::string LigneBlocage(const TBlocage& Blocage) {
    switch (Blocage.Cause) {
        case TCauseBlocage::Propres:
            return "La part de noms propres, au plus " + LongIntToString(Blocage.Pourcentage) +
                   " %, empêche le remplissage.";
        case TCauseBlocage::Mot:
            if (Blocage.Fentes.empty()) break;
            return LigneFente(Blocage.Fentes.front(), "le mot " + Blocage.Mot + " empêche le remplissage");
        case TCauseBlocage::Lettres:
            if (Blocage.Fentes.empty()) break;
            return LigneFente(Blocage.Fentes.front(), "les lettres " + Blocage.Mot + " empêchent le remplissage");
        case TCauseBlocage::Region:
            return "Ces emplacements sont trop contraints ensemble : " + NomsFentes(Blocage.Fentes);
    }
    return {};
}

std::string LigneRepetition(const TRepetition& Repetition) {
    return Repetition.Autre.empty()
               ? LigneRepetee(Repetition.Fente, Repetition.Mot, Repetition.Premiere)
               : LigneLemmeRepete(Repetition.Fente, Repetition.Mot, Repetition.Autre, Repetition.Premiere);
}

std::string LigneEvitee(const TFente& Fente, std::string_view Mot) {
    return LigneFente(Fente, std::string(Mot) + " est marqué « à éviter » (note 0)");
}

std::string LigneRepetee(const TFente& Fente, std::string_view Mot, const TFente& Premiere) {
    return LigneFente(Fente, std::string(Mot) + " figure déjà en " + NomFente(Premiere));
}

std::string LigneChevauchement(const TFente& Fente, const TFente& Premiere) {
    return LigneFente(Fente, "chevauche " + NomFente(Premiere) + " dans le même sens");
}

std::string LigneLemmeRepete(const TFente& Fente, std::string_view Mot, std::string_view Autre,
                             const TFente& Premiere) {
    return LigneFente(
        Fente, std::string(Mot) + " est une autre forme de " + std::string(Autre) + " (" + NomFente(Premiere) + ")");
}

std::string LigneEchec(TIssueRemplissage Issue, double DelaiSecondes) {
    switch (Issue) {
        case TIssueRemplissage::Impossible:
            return "Aucun remplissage possible avec ces listes de mots.";
        case TIssueRemplissage::DelaiDepasse:
            return LigneDelai(DelaiSecondes);
        case TIssueRemplissage::Annule:
            return "Remplissage interrompu.";
        case TIssueRemplissage::Rempli:
            break;
    }
    return {};
}

std::string LigneEchecNoteMin(std::uint8_t NoteMin) {
    return "Aucun remplissage possible avec une note minimale de " + LongIntToString(NoteMin) + ".";
}

std::string LigneNoteMinPossible(std::uint8_t NoteMin) {
    return "Une note minimale de " + LongIntToString(NoteMin) + " permet de remplir la grille.";
}

std::string LigneNoteMoyenne(double Moyenne) {
    return "Note moyenne des mots : " + LongIntToString(static_cast<std::int32_t>(std::lround(Moyenne)));
}

std::string LigneFaibles(const std::vector<TMotNote>& Faibles) {
    std::string Texte = "Mots les plus faibles :";
    for (std::size_t K = 0; K < Faibles.size(); ++K)
        Texte += (K == 0 ? " " : ", ") + Faibles[K].Mot + " (" + LongIntToString(Faibles[K].Note) + ")";
    return Texte;
}

std::string LigneAutreMot(const TFente& Fente, std::string_view Ancien, std::string_view Nouveau) {
    return NomFente(Fente) + " : " + std::string(Ancien) + " remplacé par " + std::string(Nouveau);
}

std::string LigneCroisementsRefaits(std::int32_t Nombre) {
    return Nombre == 1 ? std::string("1 mot croisé refait") : LongIntToString(Nombre) + " mots croisés refaits";
}

}  // namespace verbarium
