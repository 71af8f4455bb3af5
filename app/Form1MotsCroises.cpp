// SPDX-License-Identifier: MPL-2.0
// The crossword page's handlers: grid selection and editing, size lists, black and white
// squares, clearing, proposals, and the saved crossword. The core (motscroises, sauvegarde)
// holds the grid state; each handler calls it, then MontreMotsCroises shows that state.
#include "app/Form1.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardPaths>

#include "core/canaux.h"
#include "export/exporte.h"
#include "lcl/controles.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "core/motscroises.h"
#include "lcl/notebook.h"
#include "core/sauvegarde.h"
#include "lcl/stringgrid.h"

namespace verbarium {


namespace {

const QString CaptionMotsCroises = QStringLiteral("Mots croisés");
constexpr int IndexPremierNombre = 2;  // item 0 of both size lists is "2"
constexpr int Bordure = 4;             // the grid's frame, 2 pixels on each side

QString VersTexte(const std::string& Octets) {
    return QString::fromUtf8(Octets.data(), static_cast<qsizetype>(Octets.size()));
}

// What a screen reader says for a square: where it is, then what it holds.
QString AnnonceCase(int Lig, int Col) {
    QString Annonce = QStringLiteral("Ligne %1, colonne %2").arg(Lig).arg(Col);
    if (EstNoire[static_cast<std::size_t>(Lig)][static_cast<std::size_t>(Col)])
        Annonce += QStringLiteral(", case noire");
    else if (const std::string& Lettre = Cellule(Col, Lig); !Lettre.empty())
        Annonce += QStringLiteral(", ") + VersTexte(Lettre);
    return Annonce;
}

// The extension of a dialog filter such as "PNG (*.png)", with its dot; empty if none.
QString ExtensionDuFiltre(const QString& Filtre) {
    const QRegularExpressionMatch Trouve = QRegularExpression(QStringLiteral("\\*(\\.[A-Za-z]+)")).match(Filtre);
    return Trouve.hasMatch() ? Trouve.captured(1) : QString();
}

// Channel 2 has just been filled: its page comes to the front with the heading and the lines.
void MontrePropositions(TForm1& Form, const std::string& Orientation) {
    Form.Notebook2->SetActivePage(CaptionMotsCroises);
    Form.MemoOrientation->SetLines({VersTexte(Orientation)});
    Form.MemoMotsCroisesSortie->SetLines(VersLignes(LignesCanal(CanalMemoMotsCroisesSortie)));
}

}  // namespace

void TForm1::StringGridMotsCroisesSelectCell(int aCol, int aRow) {
    SelectionneCase(aCol, aRow);
    LabeledEditColonneCourante->setText(VersTexte(IntToString(ColCrt)));
    LabeledEditLigneCourante->setText(VersTexte(IntToString(LigCrt)));
    MontreSaisie();
}

void TForm1::StringGridMotsCroisesEditingDone() {
    // The typed text enters the grid state as it is; the redraw then normalises it.
    const int Col = StringGridMotsCroises->EditCol();
    const int Row = StringGridMotsCroises->EditRow();
    const std::string Texte = StringGridMotsCroises->Cells(Col, Row).toStdString();
    ModifieGrille(QStringLiteral("Lettre"), [&] {
        FixeCellule(Col, Row, Texte);
        verbarium::AfficheMotsCroises();
    });
}

void TForm1::ComboNbColonnesChange() {
    ModifieGrille(QStringLiteral("Nombre de colonnes"), [this] {
        NbColonnes = ComboNbColonnes->ItemIndex() + IndexPremierNombre;
        verbarium::AfficheMotsCroises();
    });
}

void TForm1::ComboNbLignesChange() {
    ModifieGrille(QStringLiteral("Nombre de lignes"), [this] {
        NbLignes = ComboNbLignes->ItemIndex() + IndexPremierNombre;
        verbarium::AfficheMotsCroises();
    });
}

void TForm1::ButtonCaseNoireClick() {
    bool Refusee = false;
    ModifieGrille(QStringLiteral("Case noire"), [&Refusee] { Refusee = NoircitCaseCourante(); });
    if (Refusee) ShowMessage(this, VersTexte(MessageMaxCasesNoires()));
}

void TForm1::ButtonCaseBlancheClick() {
    ModifieGrille(QStringLiteral("Case blanche"), [] { BlanchitCaseCourante(); });
}

void TForm1::ButtonToutEffacerClick() {
    ModifieGrille(QStringLiteral("Tout effacer"), [] { ToutEffacer(); });
}

void TForm1::ButtonChercheMotsHorizontalClick() {
    SaisieHorizontale = true;
    MontreSaisie();
    RetientFenteProposee(true);
    MontrePropositions(*this, ProposeMotHorizontal());
}

void TForm1::ButtonchecheMotsVerticalClick() {
    SaisieHorizontale = false;
    MontreSaisie();
    RetientFenteProposee(false);
    MontrePropositions(*this, ProposeMotVertical());
}

void TForm1::AfficheMotsCroises() {
    verbarium::AfficheMotsCroises();
    MontreMotsCroises();
}

void TForm1::MontreMotsCroises() {
    TStringGrid* Grille = StringGridMotsCroises;
    // When a count changes the grid reports its selected cell, which becomes the current square.
    Grille->SetColCount(GrilleColCount());
    Grille->SetRowCount(GrilleRowCount());
    Grille->SetBounds(Grille->x(), Grille->y(), Grille->ColCount() * Cote + Bordure,
                      Grille->RowCount() * Cote + Bordure);
    {
        // Writing cells is the program's doing, not the user's: no handler may hear of it.
        const QSignalBlocker Silence(Grille);
        for (int Row = 0; Row < Grille->RowCount(); ++Row)
            for (int Col = 0; Col < Grille->ColCount(); ++Col) {
                Grille->SetCells(Col, Row, VersTexte(Cellule(Col, Row)));
                if (Col > 0 && Row > 0)
                    Grille->SetCellAccessibleText(Col, Row, AnnonceCase(Row, Col));
            }
    }
    for (int K = 1; K <= NbMaxCasesNoires; ++K) {
        const TPanneauCaseNoire& Place = PanneauxCasesNoires[static_cast<std::size_t>(K)];
        TPanel* Panneau = PanelCaseNoire[static_cast<std::size_t>(K)];
        if (!Place.Visible) {
            Panneau->hide();
            continue;
        }
        Panneau->SetBounds(Grille->x() + Place.Col * Cote + Shift, Grille->y() + Place.Lig * Cote + Shift,
                           Cote - Shift, Cote - Shift);
        Panneau->show();
    }
    MontreSaisie();
}

void TForm1::ChargeMotsCroises() {
    // A fresh window starts from a fresh grid state, whatever an earlier window left.
    InitMotsCroises();
    if (!DossierAppData.empty())
        verbarium::ChargeMotsCroises(CheminMotsCroises(DossierAppData));
    // Selecting items from the program raises no change event: no redraw between the two.
    ComboNbLignes->SetItemIndex(NbLignes - IndexPremierNombre);
    ComboNbColonnes->SetItemIndex(NbColonnes - IndexPremierNombre);
}

void TForm1::SauveMotsCroises() {
    if (DossierAppData.empty())
        return;
    verbarium::SauveMotsCroises(CheminMotsCroises(DossierAppData));
}

void TForm1::StringGridMotsCroisesContextPopup(const QPoint& PositionEcran) {
    QMenu* Menu = CreeMenuGrille(this);
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    Menu->popup(PositionEcran);
}

QMenu* TForm1::CreeMenuGrille(QWidget* Parent) {
    auto* Menu = new QMenu(Parent);
    Menu->setObjectName(QStringLiteral("MenuGrilleMotsCroises"));
    Menu->addAction(ActionAnnuler);
    Menu->addAction(ActionRetablir);
    Menu->addSeparator();
    Menu->addAction(QStringLiteral("Vérifier la grille"), this, &TForm1::VerifieGrilleClick);
    Menu->addAction(QStringLiteral("Remplir la grille"), this, &TForm1::RemplitGrilleClick);
    Menu->addSeparator();
    Menu->addAction(QStringLiteral("Exporter la grille…"), this, [this] { ExporteGrilleClick(false); });
    Menu->addAction(QStringLiteral("Exporter la solution…"), this, [this] { ExporteGrilleClick(true); });
    return Menu;
}

void TForm1::ExporteGrilleClick(bool Solution) {
    // A letter still in the cell's editor belongs to the grid that is exported.
    StringGridMotsCroises->CommitEdit();
    const QString Titre = Solution ? QStringLiteral("Exporter la solution") : QStringLiteral("Exporter la grille");
    QString Filtre;
    QString Chemin;
    if (DemandeFichierExport) {
        Chemin = DemandeFichierExport(Titre, &Filtre);
    } else {
        QString Dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (Dossier.isEmpty() || !QDir(Dossier).exists()) Dossier = QDir::homePath();
        const QString Nom = Solution ? QStringLiteral("solution.pdf") : QStringLiteral("grille.pdf");
        Chemin = QFileDialog::getSaveFileName(this, Titre, QDir(Dossier).filePath(Nom), FiltresExport(), &Filtre);
    }
    if (Chemin.isEmpty()) return;
    // A name typed without one of the four extensions takes the chosen filter's.
    if (!FormatDuNom(Chemin)) Chemin += ExtensionDuFiltre(Filtre);
    TOptionsExport Options;
    Options.Solution = Solution;
    const QString Erreur = ExporteGrille(GrilleEnCours(), Chemin, Options);
    if (!Erreur.isEmpty()) ShowMessage(this, QStringLiteral("Exportation impossible : ") + Erreur + QLatin1Char('.'));
}

}  // namespace verbarium
