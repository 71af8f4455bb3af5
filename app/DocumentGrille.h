// SPDX-License-Identifier: MPL-2.0
// The crossword being edited in the window: the grid value and its texts (definitions, title,
// author), the current square, the typing direction, the undo history and the file it is saved
// to shortly after each change. Every edit is one command on the undo stack. Three signals tell
// apart what changed: the grid, the texts, the current square or typing direction.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/definitions.h"
#include "core/grille.h"
#include "core/retouches.h"
#include "core/sauvegarde.h"

class QTimer;
class QUndoStack;

namespace verbarium {

class DocumentGrille : public QObject {
    Q_OBJECT
public:
    // Delay between the last change and the save that follows it.
    static constexpr int DelaiSauvegardeMs = 1000;
    // Steps the undo history keeps, at least.
    static constexpr int NbMinAnnulations = 200;

    // A fresh 10 x 10 grid, no current square, typing across, no file.
    explicit DocumentGrille(QObject* Parent = nullptr);

    const TGrille& Grille() const { return m_grille; }
    const TDefinitions& Definitions() const { return m_definitions; }
    // The grid and its texts together, as they are exported.
    TDocumentMotsCroises Contenu() const { return {m_grille, m_definitions}; }
    QUndoStack* PileAnnulation() const { return m_pile; }

    // The current square as the grid last reported it, (0, 0) before any report; it may lie
    // outside the area. Choosing it is no edit: nothing is pushed; caseCouranteChangee when it
    // moves.
    std::int32_t LigCourante() const { return m_ligCourante; }
    std::int32_t ColCourante() const { return m_colCourante; }
    void SelectionneCase(std::int32_t Lig, std::int32_t Col);
    bool CaseCouranteBlanche() const { return m_grille.Blanche(m_ligCourante, m_colCourante); }

    // The direction typing moves in: across at start, then as the window sets it.
    bool SaisieHorizontale() const { return m_saisieHorizontale; }
    void FixeSaisieHorizontale(bool Horizontale);

    // The edits. Each one that changes the grid is one undoable step, named as the undo menu
    // shows it; one that changes nothing pushes nothing.
    // What a typed text puts in square (Lig, Col) (TGrille::LettreDeTexte: a letter, or empty).
    void TapeTexte(std::int32_t Lig, std::int32_t Col, std::string_view Texte);
    // Square (Lig, Col) emptied ("Effacer").
    void EffaceCase(std::int32_t Lig, std::int32_t Col);
    // "Case noire" on the current square and its images under Symetrie, as one step; false,
    // changing nothing, when that would pass the grid's cap (TGrille::MaxNoires).
    bool NoircitCaseCourante(TSymetrie Symetrie = TSymetrie::Aucune);
    // "Case blanche" on the current square: white and empty; a black one's images under
    // Symetrie turn white too, in the same step.
    void BlanchitCaseCourante(TSymetrie Symetrie = TSymetrie::Aucune);
    // "Effacer les lettres": every letter erased, the black squares kept.
    void EffaceLettres();
    // "Tout effacer": the area white and empty; black squares outside it stay.
    void ToutEffacer();
    // A size list's new count: the letters of dropped squares go (an undo gives them back).
    void FixeNbLignes(std::int32_t Lignes);
    void FixeNbColonnes(std::int32_t Colonnes);
    // A proposal made for Fente: written when, as the grid now stands, each of its squares is
    // white and empty or already holds the word's letter; false, changing nothing, otherwise.
    // With Remplace, the slot's own letters may differ (a full slot's word replaced).
    bool PlaceMot(const TFente& Fente, std::string_view Mot, bool Remplace = false);
    // The result of a fill: the letters of its white squares, when it has the area's size and
    // black squares; false, changing nothing, otherwise.
    bool AppliqueRemplissage(const TGrille& Remplie, const QString& Nom = QStringLiteral("Remplir la grille"));
    // "Vider la sélection": the letters of the squares Region marks (row after row) erased.
    void VideRegion(const std::vector<char>& Region);
    // "Autre mot ici": the grid AutreMot made, on the same terms.
    bool AppliqueAutreMot(const TGrille& Nouvelle);
    // Per square of the area, row after row: non-zero where the letter is still the one a fill
    // or "Autre mot ici" placed (a letter the maker typed over it, or typed anywhere, is his).
    std::vector<char> LettresPlacees() const;
    // A slot's definition ("Définition"; an empty text removes it), written for the slot's
    // letters as they are now: an edit clears the mark "à revoir". The title, the author, the
    // number and the date.
    void FixeDefinition(const TFente& Fente, std::string_view Texte);
    void FixeTitre(std::string_view Titre);
    void FixeAuteur(std::string_view Auteur);
    void FixeNumero(std::string_view Numero);
    void FixeDate(std::string_view Date);
    // "Confirmer la définition": kept as it is, written now for the slot's letters; false,
    // pushing nothing, when the slot has no definition or is not à revoir.
    bool ConfirmeDefinition(const TFente& Fente);
    // A definition offered to another slot that holds its word, taken there (TDefinitions::Deplace);
    // false, pushing nothing, when it cannot move.
    bool DeplaceDefinition(const TFente& De, const TFente& Vers);
    // The whole crossword replaced, as one step named Nom ("Ouvrir", "Nouvelle grille").
    void Remplace(const TDocumentMotsCroises& Nouveau, const QString& Nom);
    // "Nouvelle grille": white and empty, the current size, no texts.
    void NouvelleGrille();

    // From now on the crossword saved at Chemin: its grid (a fresh 10 x 10 one when the file is
    // missing or refused, the refused file then kept aside at once: Refus) and its definitions'
    // file beside it, saved there shortly after each change. An empty Chemin: a fresh grid
    // that is never saved. The undo history starts again.
    void Ouvre(const std::string& Chemin);
    // Writes the grid to its file now (a pending save is dropped); nothing without a file.
    void Sauve();
    // The file's path; empty when there is none.
    std::string Chemin() const;
    // How many times the whole crossword was replaced (Remplace, Ouvre): another count, another grid.
    std::uint64_t Remplacements() const { return m_remplacements; }
    // Why the last Ouvre found its grid's file refused, and where that file was kept at once
    // (one line); empty when it was not refused.
    const std::string& Refus() const { return m_refus; }
    // The one line saying which texts the last Ouvre found too long and cut (LigneTextesCoupes);
    // empty when none was.
    const std::string& TextesCoupes() const { return m_coupes; }

signals:
    // The grid changed: an edit, its undo or redo, or Ouvre.
    void grilleChangee();
    // The definitions, the title or the author changed: an edit, its undo or redo, or Ouvre.
    void textesChanges();
    // The current square or the typing direction changed.
    void caseCouranteChangee();

private:
    class TModification;
    // Pushes the step from the grid as it is to Apres (the texts unchanged), unless equal.
    void Modifie(const QString& Nom, const TGrille& Apres);
    void ModifieContenu(const QString& Nom, const TDocumentMotsCroises& Apres);
    // The title, author, number or date set by Fixe, as one step named Nom.
    void FixeTexte(const QString& Nom, void (TDefinitions::*Fixe)(std::string_view), std::string_view Texte);
    // The crossword becomes Contenu (a step done or undone): the signals of what changed, and
    // the save is due.
    void Retablit(const TDocumentMotsCroises& Contenu);
    void FixeTaille(const QString& Nom, std::int32_t Lignes, std::int32_t Colonnes);
    bool AppliqueLettres(const QString& Nom, const TGrille& Nouvelle);
    void OubliePlacee(std::int32_t Lig, std::int32_t Col);

    TGrille m_grille;
    TDefinitions m_definitions;
    std::int32_t m_ligCourante = 0;
    std::int32_t m_colCourante = 0;
    bool m_saisieHorizontale = true;
    // The letter a fill or "Autre mot ici" last placed in each square, [row - 1][column - 1].
    // Kept out of the undo history: a square counts as placed only while it holds that letter.
    std::array<std::array<char, TailleGrilleMax>, TailleGrilleMax> m_placees{};
    QUndoStack* m_pile = nullptr;
    QTimer* m_minuterieSauvegarde = nullptr;
    std::optional<TFichierMotsCroises> m_fichier;
    std::string m_refus;
    std::uint64_t m_remplacements = 0;
    std::string m_coupes;
};

}  // namespace verbarium
