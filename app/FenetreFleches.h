// SPDX-License-Identifier: MPL-2.0
// The "Mots fléchés" window: the arrow-word grid drawn as it prints (definitions in their squares
// with their arrows) plus its letters, typed through its words; squares turned into definition
// squares and back, arrows chosen by key or context menu, the current definition typed in a field
// under the grid; every change undoable; the grid autosaved in the per-user folder and restored
// when the window opens; ipuz, print and the export of the page.
#pragma once

#include <QMainWindow>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/DocumentFleches.h"
#include "core/notesutilisateur.h"
#include "core/remplissage.h"
#include "core/remplissagefleches.h"
#include "dico/lexique.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPagedPaintDevice;

namespace verbarium {

class FenetreFleches;
class TControleurRemplissage;

// The grid itself: paints the document, turns keys and clicks into its edits.
class VueFleches : public QWidget {
    Q_OBJECT
public:
    static constexpr int CotePixels = 56;
    VueFleches(DocumentFleches& Document, FenetreFleches& Fenetre, QWidget* Parent = nullptr);
    QSize sizeHint() const override;
    // The square under a point of the widget; (0, 0) outside the grid.
    QPoint CaseEn(QPoint Position) const;

protected:
    void paintEvent(QPaintEvent* Evenement) override;
    void keyPressEvent(QKeyEvent* Evenement) override;
    void mousePressEvent(QMouseEvent* Evenement) override;
    void contextMenuEvent(QContextMenuEvent* Evenement) override;
    bool focusNextPrevChild(bool Suivant) override;

private:
    void Deplace(std::int32_t DLig, std::int32_t DCol);
    DocumentFleches& m_document;
    FenetreFleches& m_fenetre;
};

class FenetreFleches : public QMainWindow {
    Q_OBJECT
public:
    // Dossier: the per-user data folder, where "Mots fléchés.txt" is read now and saved after each
    // change; empty, nothing is read nor saved. Lexique, when given, makes the proposals; it must
    // outlive the window.
    explicit FenetreFleches(const std::string& Dossier, const TLexique* Lexique = nullptr, QWidget* Parent = nullptr);
    ~FenetreFleches() override;

    DocumentFleches& Document() { return *m_document; }
    // A new grid of the standard layout at that size, as one undoable step.
    void NouvelleGrille(std::int32_t Lignes, std::int32_t Colonnes);
    // The grid of an .ipuz or a saved .txt file; a French sentence when it was refused.
    QString OuvreFichier(const QString& Chemin);
    // ipuz, PDF, SVG, PNG or .txt by the extension; empty on success, else why.
    QString ExporteFichier(const QString& Chemin, bool Solution);
    bool Imprime(QPagedPaintDevice& Appareil, bool Solution);
    // The menu of the grid, with the arrows of the current square checked.
    QMenu* CreeMenuGrille(QWidget* Parent);
    // The field of the current definition takes the keyboard.
    void EditeDefinition();
    // Where the fill takes its options and the user's notes when it starts (the main window's);
    // unset, the defaults and no notes.
    void FixeSourceRemplissage(std::function<TOptionsRemplissage()> Options, std::function<TNotesUtilisateur()> Notes);
    // "Remplir la grille" and "Vérifier la grille": off this thread, the result in LabelEtat.
    void RemplitGrilleClick();
    void VerifieGrilleClick();

protected:
    void closeEvent(QCloseEvent* Evenement) override;

private:
    void NouvelleGrilleClick();
    void OuvrirClick();
    void EnregistrerSousClick();
    void ExporterClick(bool Solution);
    void ImprimerClick();
    void MetAJourDefinition();
    void MetAJourEtat();
    void ValideDefinition();
    void MetAJourPropositions();
    void PropositionChoisie();
    void FinRemplissage(bool Annule, const TRemplissageFleches& Remplissage);
    void FinVerification(const TVerificationFleches& Verification);

    const TLexique* m_lexique = nullptr;
    DocumentFleches* m_document = nullptr;
    VueFleches* m_vue = nullptr;
    QLineEdit* m_editDefinition = nullptr;
    QLabel* m_labelDefinition = nullptr;
    QLabel* m_labelEtat = nullptr;
    QListWidget* m_propositions = nullptr;
    // The definition the field shows, where its text goes when it is validated.
    std::optional<TRepereDefinition> m_repereEdite;
    QAction* m_actionAnnuler = nullptr;
    QAction* m_actionRetablir = nullptr;
    TControleurRemplissage* m_controleur = nullptr;
    std::function<TOptionsRemplissage()> m_optionsRemplissage;
    std::function<TNotesUtilisateur()> m_notesRemplissage;
    std::uint32_t m_graineRemplissage = 1;
};

}  // namespace verbarium
