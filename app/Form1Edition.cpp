// SPDX-License-Identifier: MPL-2.0
// Grid editing as crossword constructors work: letters typed through the grid, every change an
// undoable step (QUndoStack), and the grid saved about a second after the last change.
#include <QAction>
#include <QTimer>
#include <QUndoStack>

#include "app/Form1.h"
#include "core/declarations.h"
#include "core/motscroises.h"
#include "lcl/controles.h"
#include "lcl/memosortie.h"
#include "lcl/stringgrid.h"

namespace verbarium {


namespace {

constexpr int IndexPremierNombre = 2;  // item 0 of both size lists is "2"
constexpr int NbMinAnnulations = 200;
const QColor CouleurFente(0xDC, 0xE8, 0xF8);  // light enough for a letter to stay readable
const QColor CouleurFautive(0xF8, 0xD4, 0xD4);

// One change of the grid, kept as the state before and after it: undoing a smaller area gives
// back the letters the shrink discarded, and any mix of changes undoes the same way.
class TModificationGrille : public QUndoCommand {
public:
    TModificationGrille(TForm1& Form, const QString& Nom, TEtatGrille Avant, TEtatGrille Apres)
        : QUndoCommand(Nom), m_form(Form), m_avant(std::move(Avant)), m_apres(std::move(Apres)) {}

    void undo() override { m_form.RetablitGrille(m_avant); }
    void redo() override {
        // Pushed once the change is made: the first redo has nothing left to do.
        if (m_faite) {
            m_faite = false;
            return;
        }
        m_form.RetablitGrille(m_apres);
    }

private:
    TForm1& m_form;
    TEtatGrille m_avant;
    TEtatGrille m_apres;
    bool m_faite = true;
};

bool EstCaseBlanche(int Lig, int Col) {
    return Lig >= 1 && Lig <= NbLignes && Col >= 1 && Col <= NbColonnes &&
           !EstNoire[static_cast<std::size_t>(Lig)][static_cast<std::size_t>(Col)];
}

// The capital a typed text stands for, accents folded; 0 for anything else.
char LettreTapee(const QString& Texte) {
    const std::string Plie = PlieAccents(Texte.toStdString());
    if (Plie.size() != 1) return 0;
    const char C = MajusculesAscii(Plie)[0];
    return C >= 'A' && C <= 'Z' ? C : 0;
}

}  // namespace

void TForm1::CreeEdition() {
    PileAnnulation = new QUndoStack(this);
    PileAnnulation->setUndoLimit(NbMinAnnulations);
    // The crossword pages' own shortcuts (the grid's and the proposals'): in a search field
    // Ctrl+Z stays the field's.
    ActionAnnuler = PileAnnulation->createUndoAction(PageMotsCroises, QStringLiteral("Annuler"));
    ActionAnnuler->setObjectName(QStringLiteral("ActionAnnuler"));
    ActionAnnuler->setShortcuts(QKeySequence::Undo);
    ActionRetablir = PileAnnulation->createRedoAction(PageMotsCroises, QStringLiteral("Rétablir"));
    ActionRetablir->setObjectName(QStringLiteral("ActionRetablir"));
    ActionRetablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* Action : {ActionAnnuler, ActionRetablir}) {
        Action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        PageMotsCroises->addAction(Action);
        Page1->addAction(Action);
    }

    MinuterieSauvegarde = new QTimer(this);
    MinuterieSauvegarde->setSingleShot(true);
    MinuterieSauvegarde->setInterval(DelaiSauvegardeMs);
    connect(MinuterieSauvegarde, &QTimer::timeout, this, &TForm1::SauveMotsCroises);
    // Every change, its undo and its redo: the last one is saved a moment later.
    connect(PileAnnulation, &QUndoStack::indexChanged, MinuterieSauvegarde, qOverload<>(&QTimer::start));

    connect(StringGridMotsCroises, &TStringGrid::OnKeyDown, this, &TForm1::StringGridMotsCroisesKeyDown);
    connect(MemoMotsCroisesSortie, &TMemoSortie::OnLineChosen, this, &TForm1::MemoMotsCroisesSortieLineChosen);
}

void TForm1::RetientFenteProposee(bool Horizontale) {
    FenteProposee = {};
    if (!EstCaseBlanche(LigCrt, ColCrt)) return;
    FenteProposee.Horizontale = Horizontale;
    FenteProposee.Lig = Horizontale ? LigCrt : LigHaut(LigCrt, ColCrt);
    FenteProposee.Col = Horizontale ? ColGauche(LigCrt, ColCrt) : ColCrt;
    FenteProposee.Longueur = static_cast<int>(
        (Horizontale ? StrMotHorizontal(LigCrt, ColCrt) : StrMotVertical(LigCrt, ColCrt)).Texte().size());
}

void TForm1::MemoMotsCroisesSortieLineChosen(int Ligne) {
    const QStringList Lignes = MemoMotsCroisesSortie->Lines();
    if (Ligne < 0 || Ligne >= Lignes.size() || FenteProposee.Longueur == 0) return;
    // A proper noun comes indented; any other line (headings, notes) holds more than letters.
    QString Mot = Lignes[Ligne];
    if (Mot.startsWith(QStringLiteral("    "))) Mot = Mot.mid(4);
    const TFenteProposee F = FenteProposee;
    if (Mot.size() != F.Longueur) return;
    for (int K = 0; K < F.Longueur; ++K) {
        const QChar L = Mot[K];
        if (L < QLatin1Char('A') || L > QLatin1Char('Z')) return;
        // The slot as the grid now stands: still white, and agreeing with its letters.
        const int Lig = F.Horizontale ? F.Lig : F.Lig + K;
        const int Col = F.Horizontale ? F.Col + K : F.Col;
        if (!EstCaseBlanche(Lig, Col)) return;
        const std::string& Present = Cellule(Col, Lig);
        if (!Present.empty() && Present != std::string(1, L.toLatin1())) return;
    }
    const std::string Lettres = Mot.toStdString();
    ModifieGrille(QStringLiteral("Mot placé"), [&Lettres, F] {
        for (int K = 0; K < F.Longueur; ++K)
            FixeCellule(F.Horizontale ? F.Col + K : F.Col, F.Horizontale ? F.Lig : F.Lig + K,
                        std::string(1, Lettres[static_cast<std::size_t>(K)]));
        verbarium::AfficheMotsCroises();
    });
}

void TForm1::ModifieGrille(const QString& Nom, const std::function<void()>& Action) {
    TEtatGrille Avant = EtatGrille();
    Action();
    TEtatGrille Apres = EtatGrille();
    if (Apres != Avant) FentesSignalees.clear();
    MontreMotsCroises();
    if (Apres == Avant) return;
    PileAnnulation->push(new TModificationGrille(*this, Nom, std::move(Avant), std::move(Apres)));
}

void TForm1::RetablitGrille(const TEtatGrille& Etat) {
    FentesSignalees.clear();
    RetablitEtatGrille(Etat);
    // Set by the program: the lists raise no change event.
    ComboNbLignes->SetItemIndex(NbLignes - IndexPremierNombre);
    ComboNbColonnes->SetItemIndex(NbColonnes - IndexPremierNombre);
    MontreMotsCroises();
}

void TForm1::StringGridMotsCroisesKeyDown(int& Key, Qt::KeyboardModifiers Modificateurs, const QString& Texte) {
    // Shortcuts are not typing.
    if (Modificateurs & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    switch (Key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // The grid moves the selection itself; the direction follows the arrow.
            SaisieHorizontale = Key == Qt::Key_Left || Key == Qt::Key_Right;
            MontreSaisie();
            return;
        case Qt::Key_Space:
            Key = 0;
            SaisieHorizontale = !SaisieHorizontale;
            MontreSaisie();
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete: {
            const bool Recule = Key == Qt::Key_Backspace;
            Key = 0;
            if (EstCaseBlanche(LigCrt, ColCrt))
                ModifieGrille(QStringLiteral("Effacer"), [] {
                    FixeCellule(ColCrt, LigCrt, "");
                    verbarium::AfficheMotsCroises();
                });
            if (Recule) AvanceSaisie(-1);
            return;
        }
        default:
            break;
    }
    if (Texte.isEmpty() || !Texte.at(0).isPrint()) return;
    Key = 0;
    // A letter typed on a black square changes nothing.
    if (!EstCaseBlanche(LigCrt, ColCrt)) return;
    // The text enters the square as typed; the redraw then brings it to its normal form.
    const std::string Brut = Texte.toStdString();
    ModifieGrille(QStringLiteral("Lettre"), [&Brut] {
        FixeCellule(ColCrt, LigCrt, Brut);
        verbarium::AfficheMotsCroises();
    });
    if (LettreTapee(Texte) != 0) AvanceSaisie(1);
}

void TForm1::AvanceSaisie(int Pas) {
    const int Lig = SaisieHorizontale ? LigCrt : LigCrt + Pas;
    const int Col = SaisieHorizontale ? ColCrt + Pas : ColCrt;
    if (EstCaseBlanche(Lig, Col)) StringGridMotsCroises->SelectCell(Col, Lig);
}

void TForm1::MontreSaisie() {
    TStringGrid* Grille = StringGridMotsCroises;
    const auto DansFenteSignalee = [this](int Lig, int Col) {
        for (const TFente& F : FentesSignalees) {
            const int Rang = F.Horizontal ? Col - F.Col : Lig - F.Lig;
            if ((F.Horizontal ? Lig == F.Lig : Col == F.Col) && Rang >= 0 && Rang < F.Long) return true;
        }
        return false;
    };
    // The slot through the current square in the typing direction: [Debut, Fin] along it.
    int Debut = 0;
    int Fin = -1;
    if (EstCaseBlanche(LigCrt, ColCrt)) {
        Debut = SaisieHorizontale ? ColGauche(LigCrt, ColCrt) : LigHaut(LigCrt, ColCrt);
        Fin = SaisieHorizontale ? ColCrt : LigCrt;
        while (SaisieHorizontale ? EstCaseBlanche(LigCrt, Fin + 1) : EstCaseBlanche(Fin + 1, ColCrt)) ++Fin;
    }
    for (int Lig = 1; Lig < Grille->RowCount(); ++Lig)
        for (int Col = 1; Col < Grille->ColCount(); ++Col) {
            QColor Couleur;
            const bool MemeRangee = SaisieHorizontale ? Lig == LigCrt : Col == ColCrt;
            const int Place = SaisieHorizontale ? Col : Lig;
            if (!EstCaseBlanche(Lig, Col))
                Couleur = Qt::black;
            else if (MemeRangee && Place >= Debut && Place <= Fin)
                Couleur = CouleurFente;
            else if (DansFenteSignalee(Lig, Col))
                Couleur = CouleurFautive;
            Grille->SetCellColor(Col, Lig, Couleur);
        }
    Grille->setToolTip(SaisieHorizontale ? QStringLiteral("Saisie horizontale (barre d'espace : verticale)")
                                         : QStringLiteral("Saisie verticale (barre d'espace : horizontale)"));
}

}  // namespace verbarium
