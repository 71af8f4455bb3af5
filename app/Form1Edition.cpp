// SPDX-License-Identifier: MPL-2.0
// Grid editing as crossword constructors work: letters typed through the grid in the typing
// direction, the undo and redo actions over the document's stack, a chosen proposal placed.
#include <QAction>
#include <QUndoStack>

#include "app/ControleurRemplissage.h"
#include "app/FenetreDefinitions.h"
#include "app/Form1.h"
#include "app/GrilleMotsCroises.h"
#include "lcl/controles.h"
#include "lcl/memosortie.h"
#include "lcl/stringgrid.h"

namespace verbarium {

void TForm1::CreeEdition() {
    PileAnnulation = m_document->PileAnnulation();
    // The crossword pages' own shortcuts (the grid's and the proposals'): in a search field
    // Ctrl+Z stays the field's.
    ActionAnnuler = PileAnnulation->createUndoAction(PageMotsCroises, QStringLiteral("Annuler"));
    ActionAnnuler->setObjectName(QStringLiteral("ActionAnnuler"));
    ActionAnnuler->setShortcuts(QKeySequence::Undo);
    ActionRetablir = PileAnnulation->createRedoAction(PageMotsCroises, QStringLiteral("Rétablir"));
    ActionRetablir->setObjectName(QStringLiteral("ActionRetablir"));
    ActionRetablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Alt with the initial of the direction: free on these pages, and the grid leaves Alt keys
    // to shortcuts.
    ActionMotHorizontal = new QAction(QStringLiteral("Mot horizontal"), this);
    ActionMotHorizontal->setObjectName(QStringLiteral("ActionMotHorizontal"));
    ActionMotHorizontal->setShortcut(QKeySequence(Qt::ALT | Qt::Key_H));
    connect(ActionMotHorizontal, &QAction::triggered, this, &TForm1::ButtonChercheMotsHorizontalClick);
    ActionMotVertical = new QAction(QStringLiteral("Mot vertical"), this);
    ActionMotVertical->setObjectName(QStringLiteral("ActionMotVertical"));
    ActionMotVertical->setShortcut(QKeySequence(Qt::ALT | Qt::Key_V));
    connect(ActionMotVertical, &QAction::triggered, this, &TForm1::ButtonchecheMotsVerticalClick);
    ActionPrendreDefinition = new QAction(QStringLiteral("Prendre la définition proposée"), this);
    ActionPrendreDefinition->setObjectName(QStringLiteral("ActionPrendreDefinition"));
    ActionPrendreDefinition->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // Enabled while the Définitions window is open: otherwise the keys stay the focused control's.
    ActionPrendreDefinition->setEnabled(false);
    connect(ActionPrendreDefinition, &QAction::triggered, this, [this] { PrendreDefinitionClick(); });
    const auto Touche = [](const QAction* Action) { return Action->shortcut().toString(QKeySequence::NativeText); };
    ButtonChercheMotsHorizontal->setToolTip(
        QStringLiteral("Propositions pour le mot horizontal de la case courante (%1)")
            .arg(Touche(ActionMotHorizontal)));
    ButtonchecheMotsVertical->setToolTip(
        QStringLiteral("Propositions pour le mot vertical de la case courante (%1)").arg(Touche(ActionMotVertical)));

    for (QAction* Action :
         {ActionAnnuler, ActionRetablir, ActionMotHorizontal, ActionMotVertical, ActionPrendreDefinition}) {
        Action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        PageMotsCroises->addAction(Action);
        Page1->addAction(Action);
    }

    m_controleur = new TControleurRemplissage(this);
    connect(m_controleur, &TControleurRemplissage::Verifiee, this, &TForm1::FinVerification);
    connect(m_controleur, &TControleurRemplissage::Rempli, this, &TForm1::FinRemplissage);
    connect(m_controleur, &TControleurRemplissage::AutreMotCherche, this, &TForm1::FinAutreMot);
    connect(m_document, &DocumentGrille::grilleChangee, this, &TForm1::DocumentChange);
    // Undone, a change takes the lines that spoke of it.
    connect(PileAnnulation, &QUndoStack::indexChanged, this, [this](int Index) {
        if (m_etapeMessage >= 0 && Index < m_etapeMessage) OublieLignesChangement();
    });
    connect(m_document, &DocumentGrille::caseCouranteChangee, this, &TForm1::MontreSaisie);
    connect(StringGridMotsCroises, &TVueGrille::OnKeyDown, this, &TForm1::StringGridMotsCroisesKeyDown);
    connect(MemoMotsCroisesSortie, &TMemoSortie::OnLineChosen, this, &TForm1::MemoMotsCroisesSortieLineChosen);
}

void TForm1::MemoMotsCroisesSortieLineChosen(int Ligne) {
    // Headings, notes and the lines of a check or a fill hold no word.
    if (Ligne < 0 || !m_propositions || !m_propositions->CaseBlanche) return;
    const std::optional<std::string> Mot = MotDeLigneMemo(MemoMotsCroisesSortie, Ligne);
    if (Mot) m_document->PlaceMot(m_propositions->Fente, *Mot, m_propositionsRemplacent);
}

void TForm1::StringGridMotsCroisesKeyDown(int& Key, Qt::KeyboardModifiers Modificateurs, const QString& Texte) {
    // Shortcuts are not typing.
    if (Modificateurs & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    DocumentGrille& Document = *m_document;
    switch (Key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // The grid moves the selection itself; the direction follows the arrow.
            Document.FixeSaisieHorizontale(Key == Qt::Key_Left || Key == Qt::Key_Right);
            return;
        case Qt::Key_Space:
            Key = 0;
            Document.FixeSaisieHorizontale(!Document.SaisieHorizontale());
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete: {
            const bool Recule = Key == Qt::Key_Backspace;
            Key = 0;
            if (Document.CaseCouranteBlanche()) Document.EffaceCase(Document.LigCourante(), Document.ColCourante());
            if (Recule) AvanceSaisie(-1);
            return;
        }
        default:
            break;
    }
    if (Texte.isEmpty() || !Texte.at(0).isPrint()) return;
    Key = 0;
    if (Texte == QLatin1String("*") || Texte == QLatin1String(".")) {
        BasculeCaseCourante();
        return;
    }
    // A letter typed on a black square changes nothing.
    if (!Document.CaseCouranteBlanche()) return;
    // Anything but a letter empties the square, and the selection stays.
    const std::string Frappe = Texte.toStdString();
    Document.TapeTexte(Document.LigCourante(), Document.ColCourante(), Frappe);
    if (TGrille::LettreDeTexte(Frappe) != 0) AvanceSaisie(1);
}

void TForm1::AvanceSaisie(int Pas) {
    const DocumentGrille& Document = *m_document;
    const bool Horizontale = Document.SaisieHorizontale();
    const int Lig = Document.LigCourante() + (Horizontale ? 0 : Pas);
    const int Col = Document.ColCourante() + (Horizontale ? Pas : 0);
    if (Document.Grille().Blanche(Lig, Col)) StringGridMotsCroises->SelectCell(Col, Lig);
}

void TForm1::BasculeCaseCourante() {
    const int Lig = m_document->LigCourante();
    const int Col = m_document->ColCourante();
    const bool Noire = m_document->Grille().Noire(Lig, Col);
    if (!Noire && !m_document->Grille().Blanche(Lig, Col)) return;
    if (Noire)
        ButtonCaseBlancheClick();
    else
        ButtonCaseNoireClick();
    // At the limit of black squares the square stays white (the message said why).
    if (m_document->Grille().Noire(Lig, Col) != Noire) AvanceSaisie(1);
}

void TForm1::MontreSaisie() {
    m_modeleGrille->Rafraichit();
    const DocumentGrille& Document = *m_document;
    const bool Horizontale = Document.SaisieHorizontale();
    StringGridMotsCroises->setToolTip(Horizontale ? QStringLiteral("Saisie horizontale (barre d'espace : verticale)")
                                                  : QStringLiteral("Saisie verticale (barre d'espace : horizontale)"));
    if (Definitions)
        Definitions->SuitFente(Document.Grille().FenteEn(Document.LigCourante(), Document.ColCourante(), Horizontale));
}

bool TForm1::PrendreDefinitionClick() {
    if (!Definitions || !Definitions->isVisible()) return false;
    // The window catches up with the letters just typed (its own update waits for the event
    // loop), then follows the grid's slot, whatever row was current in its table.
    Definitions->Actualise();
    MontreSaisie();
    return Definitions->PrendProposition();
}

}  // namespace verbarium
