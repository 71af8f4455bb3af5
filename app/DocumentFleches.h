// SPDX-License-Identifier: MPL-2.0
// The arrow-word grid being edited in its window: the grid value, the current square and typing
// direction, the undo history and the file it is saved to shortly after each change. Every edit
// is one command on the undo stack, kept as the grid before and after it.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fichierfleches.h"
#include "core/grillefleches.h"

class QTimer;
class QUndoStack;

namespace verbarium {

class DocumentFleches : public QObject {
    Q_OBJECT
public:
    // Delay between the last change and the save that follows it.
    static constexpr int DelaiSauvegardeMs = 1000;

    // The standard 11 x 15 layout, square (1, 1) current, typing across, no file.
    explicit DocumentFleches(QObject* Parent = nullptr);

    const TGrilleFleches& Grille() const { return m_grille; }
    QUndoStack* PileAnnulation() const { return m_pile; }

    std::int32_t LigCourante() const { return m_ligCourante; }
    std::int32_t ColCourante() const { return m_colCourante; }
    // Kept inside the grid; choosing a square is no edit.
    void SelectionneCase(std::int32_t Lig, std::int32_t Col);
    bool SaisieHorizontale() const { return m_saisieHorizontale; }
    void FixeSaisieHorizontale(bool Horizontale);

    // The definition the current square stands for: in a definition square, its definition of
    // rank RangCourant (or none yet); in a letter square, the one whose word in the typing
    // direction holds it (else the other direction's). Nothing when there is none.
    std::optional<TRepereDefinition> DefinitionCourante() const;
    std::int32_t RangCourant() const { return m_rangCourant; }
    void FixeRangCourant(std::int32_t Rang);

    // The edits; one that changes nothing pushes nothing.
    // A typed text in a letter square (é gives E; anything else empties it).
    void TapeTexte(std::int32_t Lig, std::int32_t Col, std::string_view Texte);
    // A letter square becomes an empty definition square, a definition square an empty letter
    // square ("Case de définition", "Case de lettre").
    void BasculeCaseDefinition(std::int32_t Lig, std::int32_t Col);
    // The square's definition with this arrow removed when it has one, else one added (an empty
    // text) when the square holds fewer than two; false when nothing changed.
    bool BasculeFleche(std::int32_t Lig, std::int32_t Col, TFleche Fleche);
    // The text of an existing definition, or of a new one in a definition square without any
    // (its arrow pointing right, or down when right is the edge); false when nothing changed.
    bool FixeTexteDefinition(const TRepereDefinition& Repere, std::string_view Texte);
    // The letters of a word written over its squares; false when a square holds another letter.
    bool PlaceMot(const TFente& Fente, std::string_view Mot);
    // The whole grid replaced as one step named Nom ("Ouvrir", "Nouvelle grille").
    void Remplace(const TGrilleFleches& Nouvelle, const QString& Nom);

    // From now on the grid saved at Chemin: read from it (the standard layout when missing or
    // refused; Refus then says why), saved there shortly after each change. The history starts
    // again. An empty Chemin: never saved.
    void Ouvre(const std::string& Chemin);
    // Writes now (a pending save is dropped); nothing without a file.
    void Sauve();
    const std::string& Refus() const { return m_refus; }

signals:
    void grilleChangee();
    void caseCouranteChangee();

private:
    class TModification;
    void Modifie(const QString& Nom, const TGrilleFleches& Apres);
    void Retablit(const TGrilleFleches& Grille);

    TGrilleFleches m_grille;
    std::int32_t m_ligCourante = 1;
    std::int32_t m_colCourante = 1;
    std::int32_t m_rangCourant = 0;
    bool m_saisieHorizontale = true;
    QUndoStack* m_pile = nullptr;
    QTimer* m_minuterie = nullptr;
    std::optional<TFichierMotsFleches> m_fichier;
    std::string m_refus;
};

// The standard layout of that size, or letter squares only when there is none.
TGrilleFleches GrilleStandard(std::int32_t Lignes, std::int32_t Colonnes);

}  // namespace verbarium
