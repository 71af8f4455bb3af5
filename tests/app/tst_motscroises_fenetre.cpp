// SPDX-License-Identifier: MPL-2.0
// The crossword page of the real window, headless: selecting squares, typing, black and
// white squares as painted, the 65 limit, size changes, clearing, proposals, the
// saved crossword through close and start-up, the command-line twin, and what a screen
// reader hears. Grids are written as rows of ASCII: "*" black, "-" empty, a letter.
#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

#include "app/FenetreDefinitions.h"
#include "app/Form1.h"
#include "tests/app/pagerecherche.h"
#include "casesnoires.h"
#include "common/aides.h"
#include "common/dossiertest.h"
#include "lcl/controles.h"
#include "dico/crypte.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

using Case = QPair<int, int>;  // (row, column), as the window's fields name a square

namespace {

const QString PageCroises = QStringLiteral("Mots croisés");
const QPoint Centre(11, 11);  // a point of a cell that its black is painted over

QString DossierDonnees() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Verbarium/");
}

QString FichierSauve() { return DossierDonnees() + QStringLiteral("Mots croisés.txt"); }

// The common-noun list in the working folder: 101 header lines, then the words.
void EcritDictionnaire(const QByteArrayList& Mots) {
    EcritFichier(QStringLiteral("Noms_communs.txt"), ListeCommuns(Mots));
}

// Types text the way a user does: the first key opens the cell's editor, the others go to it.
void Tape(QWidget* Cible, const QString& Texte) {
    for (QChar Caractere : Texte) {
        QTest::sendKeyEvent(QTest::Click, Cible, static_cast<Qt::Key>(Caractere.toUpper().unicode()),
                            QString(Caractere), Qt::NoModifier);
        Cible = QApplication::focusWidget();
    }
}

// The real window, started as the program starts it, on its crossword page.
class TFenetre {
public:
    std::unique_ptr<TForm1> Form;

    // The window as the program builds it (its constructor runs FormCreate).
    void Cree() { Form = std::make_unique<TForm1>(); }

    // Shown, active, and the user has turned to the page "Mots croisés".
    bool Ouvre() {
        if (!Form) Cree();
        Form->show();
        Form->activateWindow();
        if (!QTest::qWaitForWindowActive(Form.get())) return false;
        auto* Onglets = Form->Notebook1->findChild<QTabBar*>();
        for (int Index = 0; Index < Onglets->count(); ++Index)
            if (Onglets->tabText(Index) == PageCroises)
                QTest::mouseClick(Onglets, Qt::LeftButton, {}, Onglets->tabRect(Index).center());
        return Form->Notebook1->currentWidget() == Form->PageMotsCroises;
    }

    TVueGrille* Grille() const { return Form->StringGridMotsCroises; }

    // A point of square (Lig, Col), in the window's coordinates.
    QPoint Point(int Lig, int Col, QPoint DansCase = Centre) const {
        const QRect Cellule = Grille()->visualRect(Grille()->model()->index(Lig, Col));
        return Grille()->viewport()->mapTo(Form.get(), Cellule.topLeft() + DansCase);
    }

    // A click where the user clicks: the window decides which control is under the mouse.
    void CliqueCase(int Lig, int Col, QPoint DansCase = Centre) {
        QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, Point(Lig, Col, DansCase));
    }

    static void Clique(QPushButton* Bouton) { QTest::mouseClick(Bouton, Qt::LeftButton); }

    // The current square as the two read-only fields show it.
    Case Courante() const {
        return {Form->LabeledEditLigneCourante->text().toInt(), Form->LabeledEditColonneCourante->text().toInt()};
    }
    QString Champs() const {
        return Form->LabeledEditLigneCourante->text() + QLatin1Char(',') + Form->LabeledEditColonneCourante->text();
    }

    // The user picks an item of a size list, step by step with the arrow keys.
    static void Choisit(TComboBox* Liste, int Nombre) {
        Liste->setFocus(Qt::TabFocusReason);
        const int Cible = Nombre - 2;
        while (Liste->ItemIndex() != Cible)
            QTest::keyClick(Liste, Liste->ItemIndex() < Cible ? Qt::Key_Down : Qt::Key_Up);
    }

    // Where the K-th square painted black in reading order (from 1) is black, relative to the
    // grid's top-left corner; null when fewer are.
    QRect Panneau(int K) const {
        const QList<QPair<int, int>> Noires = CasesPeintesNoires(Grille(), Cote - Shift);
        if (K > Noires.size()) return {};
        const auto [Lig, Col] = Noires[K - 1];
        return {Col * Cote + Shift, Lig * Cote + Shift, Cote - Shift, Cote - Shift};
    }

    int PanneauxVisibles() const { return static_cast<int>(CasesPeintesNoires(Grille(), Cote - Shift).size()); }

    // What the user sees: "*" where the square is painted black, its letter, "-" when
    // empty, "?" for any other text.
    QStringList Vue() const {
        const QList<QPair<int, int>> Peintes = CasesPeintesNoires(Grille(), Cote - Shift);
        const QSet<Case> Noires(Peintes.begin(), Peintes.end());
        QStringList Lignes;
        for (int Lig = 1; Lig < Grille()->RowCount(); ++Lig) {
            QString Ligne;
            for (int Col = 1; Col < Grille()->ColCount(); ++Col) {
                const QString Texte = Grille()->Cells(Col, Lig);
                Ligne += Noires.contains({Lig, Col}) ? QStringLiteral("*")
                         : Texte.isEmpty()           ? QStringLiteral("-")
                         : Texte.size() == 1         ? Texte
                                                     : QStringLiteral("?");
            }
            Lignes << Ligne;
        }
        return Lignes;
    }

    // Draws a grid as the user would: sizes from the lists, "Case noire" on each black square,
    // a letter typed into each lettered square and confirmed with Enter.
    void Dessine(const QStringList& Lignes) {
        Choisit(Form->ComboNbColonnes, static_cast<int>(Lignes.first().size()));
        Choisit(Form->ComboNbLignes, static_cast<int>(Lignes.size()));
        for (int Lig = 1; Lig <= Lignes.size(); ++Lig)
            for (int Col = 1; Col <= Lignes[Lig - 1].size(); ++Col) {
                const QChar Car = Lignes[Lig - 1][Col - 1];
                if (Car == QLatin1Char('-')) continue;
                CliqueCase(Lig, Col);
                if (Car == QLatin1Char('*')) {
                    Clique(Form->ButtonCaseNoire);
                    continue;
                }
                Tape(Grille(), QString(Car));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTRY_VERIFY(!Grille()->Editing());
            }
    }

    // Closes the window as the user does (the crossword is saved), then forgets it.
    void Ferme() {
        Form->close();
        Form.reset();
    }
};

}  // namespace

class TestMotsCroisesFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void changeMessageGoesWithItsChange_data();
    void changeMessageGoesWithItsChange();
    void keysGoToGridOnceItsPageShows_data();
    void keysGoToGridOnceItsPageShows();
    void currentSquareFollowsSelection_data();
    void currentSquareFollowsSelection();
    void typedTextNormalisedAtEndOfEdit_data();
    void typedTextNormalisedAtEndOfEdit();
    void blackAndWhiteSquaresWithTheirPanels();
    void clickAnywhereOnBlackSquareSelectsIt_data();
    void clickAnywhereOnBlackSquareSelectsIt();
    void blackSquareLimitOf65();
    void resizeKeepsBlackSquaresOutsideArea();
    void clearAllEmptiesArea();
    void proposalsShownOnRightPage_data();
    void proposalsShownOnRightPage();
    void gridSurvivesCloseAndRestart();
    void restored25x25GridHasNoCurrentSquare();
    void refusedFileGivesEmptyGrid_data();
    void refusedFileGivesEmptyGrid();
    void sameLinesAsCommandLine_data();
    void sameLinesAsCommandLine();
    void squaresAnnouncedToScreenReader();

    void typingRunsAlongTheSlot_data();
    void typingRunsAlongTheSlot();
    void everyChangeUndoesAndRedoes();
    void changeSavedWithoutClosing();
    void readOnlySavedFileIsKept();
    void wheelChangesOnlyAFocusedList();
    void everyBlackSquareDrawnBlack();
    void chosenProposalLandsInItsSlot_data();
    void chosenProposalLandsInItsSlot();
    void checkNamesAndShadesFaultySlots();
    void checkDrawsForcedLettersInGrey();
    void statisticsShownInTheMemo();
    void fillIsOneUndoableChange();
    void fillCanBeCancelled();
    void fillProgressTickAfterTheEndIsHarmless();
    void impossibleFillSaysWhy();
    void fillOptionsSetTheMinimumNote();
    void otherWordHereIsOneUndoableChange();

    void starOrDotTurnsSquareAndMovesOn_data();
    void starOrDotTurnsSquareAndMovesOn();
    void starIsOneUndoableStep_data();
    void starIsOneUndoableStep();
    void gridMenuTurnsTheClickedSquare_data();
    void gridMenuTurnsTheClickedSquare();
    void proposalKeysNamedInButtonTooltips_data();
    void proposalKeysNamedInButtonTooltips();

private:
    std::unique_ptr<TDossierDeTest> m_dossier;
    TFenetre F;
};

void TestMotsCroisesFenetre::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // Closing the window is part of several tests, not the end of the run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestMotsCroisesFenetre::init() {
    // The saved crossword lives under the home folder: each test gets a home of its own.
    m_dossier = std::make_unique<TDossierDeTest>();
    QVERIFY(m_dossier->EstPret());
    QVERIFY(DossierDonnees().startsWith(m_dossier->Chemin()));
}

void TestMotsCroisesFenetre::cleanup() {
    F.Form.reset();
    m_dossier.reset();
}

void TestMotsCroisesFenetre::keysGoToGridOnceItsPageShows_data() {
    QTest::addColumn<int>("Touche");
    QTest::addColumn<int>("Modificateurs");
    QTest::addRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::addRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier);
    QTest::addRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier);
}

void TestMotsCroisesFenetre::keysGoToGridOnceItsPageShows() {
    QFETCH(int, Touche);
    QFETCH(int, Modificateurs);
    F.Cree();
    int Ouvertures = 0;
    F.Form->DemandeFichierOuverture = [&Ouvertures](const QString&) {
        ++Ouvertures;
        return QString();
    };
    // Straight from the start, the crossword page's tab clicked.
    QVERIFY(F.Ouvre());
    // The key goes where the window sends it, as a user's does.
    QTest::keyClick(F.Form->windowHandle(), static_cast<Qt::Key>(Touche),
                    static_cast<Qt::KeyboardModifiers>(Modificateurs));
    if (Touche == Qt::Key_A) {
        QCOMPARE(F.Vue().first(), QStringLiteral("A---------"));
        QCOMPARE(F.Champs(), QStringLiteral("1,2"));
    } else if (Touche == Qt::Key_D) {
        QVERIFY(F.Form->Definitions && F.Form->Definitions->isVisible());
    } else {
        QCOMPARE(Ouvertures, 1);
    }
}

void TestMotsCroisesFenetre::currentSquareFollowsSelection_data() {
    QTest::addColumn<Case>("Clic");   // (0, 0): no click
    QTest::addColumn<int>("Touche");  // 0: no key
    QTest::addColumn<QString>("Champs");
    QTest::addRow("au démarrage") << Case{0, 0} << 0 << "1,1";
    QTest::addRow("clic") << Case{2, 3} << 0 << "2,3";
    QTest::addRow("clic sur la dernière case") << Case{10, 10} << 0 << "10,10";
    QTest::addRow("flèche droite") << Case{2, 3} << int(Qt::Key_Right) << "2,4";
    QTest::addRow("flèche bas") << Case{2, 3} << int(Qt::Key_Down) << "3,3";
    QTest::addRow("flèche gauche contre l'en-tête") << Case{5, 1} << int(Qt::Key_Left) << "5,1";
    QTest::addRow("clic sur l'en-tête de colonne") << Case{0, 4} << 0 << "1,1";
}

void TestMotsCroisesFenetre::currentSquareFollowsSelection() {
    QFETCH(Case, Clic);
    QFETCH(int, Touche);
    QFETCH(QString, Champs);
    QVERIFY(F.Ouvre());
    if (Clic != Case{0, 0}) F.CliqueCase(Clic.first, Clic.second);
    if (Touche != 0) QTest::keyClick(F.Grille(), static_cast<Qt::Key>(Touche));
    QCOMPARE(F.Champs(), Champs);
    // The fields show the square that "Case noire" acts on.
    F.Clique(F.Form->ButtonCaseNoire);
    const Case Attendue = F.Courante();
    QCOMPARE(F.Panneau(1),
             QRect(Attendue.second * Cote + Shift, Attendue.first * Cote + Shift, Cote - Shift, Cote - Shift));
}

void TestMotsCroisesFenetre::typedTextNormalisedAtEndOfEdit_data() {
    QTest::addColumn<QString>("Frappe");
    QTest::addColumn<QString>("Attendu");
    QTest::addColumn<int>("ColonneSuivante");  // where the selection is afterwards, on row 3
    QTest::addRow("minuscule") << "a"
                               << "A" << 3;
    QTest::addRow("majuscule") << "A"
                               << "A" << 3;
    QTest::addRow("z") << "z"
                       << "Z" << 3;
    QTest::addRow("accentuée") << "é"
                               << "E" << 3;
    QTest::addRow("majuscule accentuée") << "É"
                                         << "E" << 3;
    QTest::addRow("ligature œ") << "œ"
                                << "" << 2;
    QTest::addRow("chiffre") << "7"
                             << "" << 2;
    QTest::addRow("point d'interrogation") << "?"
                                           << "" << 2;
}

void TestMotsCroisesFenetre::typedTextNormalisedAtEndOfEdit() {
    QFETCH(QString, Frappe);
    QFETCH(QString, Attendu);
    QFETCH(int, ColonneSuivante);
    QVERIFY(F.Ouvre());
    F.CliqueCase(3, 2);
    Tape(F.Grille(), QStringLiteral("b"));
    F.CliqueCase(3, 2);
    // The key writes the square at once, normalised, with no editor in between.
    Tape(F.Grille(), Frappe);
    QVERIFY(!F.Grille()->Editing());
    QCOMPARE(F.Grille()->Cells(2, 3), Attendu);
    QCOMPARE(F.Grille()->Col(), ColonneSuivante);
    QCOMPARE(F.Form->LabeledEditColonneCourante->text(), QString::number(ColonneSuivante));
    // The document holds what the grid shows: the slot through the square reads it.
    QString Mot(10, QLatin1Char('-'));
    if (!Attendu.isEmpty()) Mot[1] = Attendu[0];
    const TGrille& Grille = F.Form->Document().Grille();
    QCOMPARE(QString::fromStdString(Grille.MotFente(Grille.FenteEn(3, 2, true))), Mot);
}

void TestMotsCroisesFenetre::blackAndWhiteSquaresWithTheirPanels() {
    QVERIFY(F.Ouvre());
    F.Dessine({"*----", "--*--", "-----", "--X--", "-----"});
    QCOMPARE(F.Panneau(1), QRect(24, 24, 20, 20));
    QCOMPARE(F.Panneau(2), QRect(68, 46, 20, 20));
    QCOMPARE(F.PanneauxVisibles(), 2);

    // Square (1, 1) is under its black: the user clicks the uncovered strip of its cell.
    F.CliqueCase(1, 1, QPoint(20, 11));
    QCOMPARE(F.Courante(), Case(1, 1));
    F.Clique(F.Form->ButtonCaseBlanche);
    QCOMPARE(F.Panneau(1), QRect(68, 46, 20, 20));
    QCOMPARE(F.PanneauxVisibles(), 1);

    // "Case blanche" on a lettered square empties it.
    F.CliqueCase(4, 3);
    F.Clique(F.Form->ButtonCaseBlanche);
    QCOMPARE(F.Vue(), QStringList({"-----", "--*--", "-----", "-----", "-----"}));

    // "Case noire" on a black square changes nothing.
    F.CliqueCase(2, 3, QPoint(11, 20));
    QCOMPARE(F.Courante(), Case(2, 3));
    F.Clique(F.Form->ButtonCaseNoire);
    QCOMPARE(F.Vue(), QStringList({"-----", "--*--", "-----", "-----", "-----"}));
    QCOMPARE(F.PanneauxVisibles(), 1);
}

void TestMotsCroisesFenetre::clickAnywhereOnBlackSquareSelectsIt_data() {
    QTest::addColumn<QPoint>("DansCase");
    QTest::addRow("centre") << Centre;
    QTest::addRow("coin haut gauche") << QPoint(0, 0);
    QTest::addRow("coin bas droit du panneau") << QPoint(19, 19);
    QTest::addRow("bande droite") << QPoint(20, 11);
    QTest::addRow("bande basse") << QPoint(11, 20);
}

void TestMotsCroisesFenetre::clickAnywhereOnBlackSquareSelectsIt() {
    QFETCH(QPoint, DansCase);
    QVERIFY(F.Ouvre());
    F.CliqueCase(4, 5);
    F.Clique(F.Form->ButtonCaseNoire);
    F.CliqueCase(2, 2);
    QCOMPARE(F.Courante(), Case(2, 2));
    QTest::keyClick(F.Grille(), Qt::Key_Space);  // typing down from now on
    F.CliqueCase(4, 5, DansCase);
    QCOMPARE(F.Courante(), Case(4, 5));
    QCOMPARE(F.Grille()->Row(), 4);
    QCOMPARE(F.Grille()->Col(), 5);
    QVERIFY(!F.Form->Document().SaisieHorizontale());
    // "Case blanche" acts on the square the click chose.
    F.Clique(F.Form->ButtonCaseBlanche);
    QCOMPARE(F.PanneauxVisibles(), 0);
    QVERIFY(F.Form->Document().Grille().Blanche(4, 5));
}

void TestMotsCroisesFenetre::blackSquareLimitOf65() {
    QVERIFY(F.Ouvre());
    // The first 65 squares of the 10 × 10 area, in reading order.
    for (int K = 0; K < 65; ++K) {
        F.CliqueCase(K / 10 + 1, K % 10 + 1);
        F.Clique(F.Form->ButtonCaseNoire);
    }
    QCOMPARE(F.PanneauxVisibles(), 65);
    const QStringList Pleine = F.Vue();
    QCOMPARE(Pleine[6], QStringLiteral("*****-----"));

    F.CliqueCase(7, 8);
    QString Message;
    int Boutons = 0;
    QTimer::singleShot(0, this, [&] {
        auto* Boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Boite) return;
        Message = Boite->text();
        Boutons = static_cast<int>(Boite->buttons().size());
        Boite->button(QMessageBox::Ok)->click();
    });
    F.Clique(F.Form->ButtonCaseNoire);
    QCOMPARE(Message, QStringLiteral("le nombre maximal de cases noires 65 est dépassé."));
    QCOMPARE(Boutons, 1);
    QCOMPARE(F.Vue(), Pleine);
    QCOMPARE(F.Courante(), Case(7, 8));

    // One black square fewer, and "Case noire" works again.
    F.CliqueCase(1, 1, QPoint(20, 11));
    F.Clique(F.Form->ButtonCaseBlanche);
    F.CliqueCase(7, 8);
    F.Clique(F.Form->ButtonCaseNoire);
    QCOMPARE(F.Vue()[0], QStringLiteral("-*********"));
    QCOMPARE(F.Vue()[6], QStringLiteral("*****--*--"));
    QCOMPARE(F.PanneauxVisibles(), 65);
}

void TestMotsCroisesFenetre::resizeKeepsBlackSquaresOutsideArea() {
    QVERIFY(F.Ouvre());
    F.Dessine({"----------", "-------*--", "-Y------X-", "----------", "----------", "----------", "----------",
               "----------", "---*------", "----------"});
    F.CliqueCase(4, 8);

    TFenetre::Choisit(F.Form->ComboNbColonnes, 5);
    QCOMPARE(F.Grille()->pos(), QPoint(52, 178));
    QCOMPARE(F.Grille()->size(), QSize(6 * Cote + 4, 11 * Cote + 4));
    QCOMPARE(F.Grille()->Cells(5, 0), QStringLiteral("5"));
    QCOMPARE(F.Grille()->Cells(0, 10), QStringLiteral("10"));
    QCOMPARE(F.Vue(),
             QStringList({"-----", "-----", "-Y---", "-----", "-----", "-----", "-----", "-----", "---*-", "-----"}));
    QCOMPARE(F.Champs(), QStringLiteral("4,5"));  // the selection moved into the area

    TFenetre::Choisit(F.Form->ComboNbLignes, 3);
    QCOMPARE(F.Grille()->size(), QSize(6 * Cote + 4, 4 * Cote + 4));
    QCOMPARE(F.Vue(), QStringList({"-----", "-----", "-Y---"}));
    QCOMPARE(F.Champs(), QStringLiteral("3,5"));

    TFenetre::Choisit(F.Form->ComboNbColonnes, 10);
    TFenetre::Choisit(F.Form->ComboNbLignes, 10);
    QCOMPARE(F.Grille()->size(), QSize(11 * Cote + 4, 11 * Cote + 4));
    // The black squares are back; the letter of column 9 is gone.
    QCOMPARE(F.Vue(), QStringList({"----------", "-------*--", "-Y--------", "----------", "----------", "----------",
                                   "----------", "----------", "---*------", "----------"}));
    QCOMPARE(F.Champs(), QStringLiteral("3,5"));
}

void TestMotsCroisesFenetre::clearAllEmptiesArea() {
    QVERIFY(F.Ouvre());
    F.Dessine({"------", "------", "------", "------", "------", "-----*"});
    F.Dessine({"A*---", "--B--", "---*-", "-----", "----C"});
    F.CliqueCase(2, 4);
    F.Clique(F.Form->ButtonToutEffacer);
    QCOMPARE(F.Vue(), QStringList({"-----", "-----", "-----", "-----", "-----"}));
    QCOMPARE(F.Champs(), QStringLiteral("2,4"));
    QCOMPARE(F.Form->ComboNbColonnes->currentText(), QStringLiteral("5"));
    QCOMPARE(F.Form->ComboNbLignes->currentText(), QStringLiteral("5"));
    // The black square outside the area was left alone.
    TFenetre::Choisit(F.Form->ComboNbColonnes, 6);
    TFenetre::Choisit(F.Form->ComboNbLignes, 6);
    QCOMPARE(F.Vue(), QStringList({"------", "------", "------", "------", "------", "-----*"}));
}

void TestMotsCroisesFenetre::proposalsShownOnRightPage_data() {
    QTest::addColumn<QStringList>("Grille");
    QTest::addColumn<Case>("Carre");
    QTest::addColumn<bool>("Horizontal");
    QTest::addColumn<QStringList>("Orientation");
    QTest::addColumn<QStringList>("Sortie");
    const QStringList Croix = {"---", "*X-"};
    QTest::addRow("horizontal, croisement absent")
        << Croix << Case{1, 1} << true << QStringList{"Propositions de mots de 3 lettre(s) pour la ligne 1"}
        << QStringList{"Colonne 2, absent du dictionnaire: ?X", "AOE", "AEO", "AXE", "--- 3 mot(s) trouvé(s) ---"};
    QTest::addRow("vertical") << Croix << Case{2, 3} << false
                              << QStringList{"Propositions de mots de 2 lettre(s) pour la colonne 3"}
                              << QStringList{"Ligne 2, absent du dictionnaire: X?", "OS", "ET",
                                             "--- 2 mot(s) trouvé(s) ---"};
    QTest::addRow("case noire") << Croix << Case{2, 1} << true << QStringList{"Sélectionner une case blanche"}
                                << QStringList{};
    QTest::addRow("repli sans les croisements")
        << QStringList{"--", "--"} << Case{1, 1} << true
        << QStringList{"Propositions de mots de 2 lettre(s) pour la ligne 1"}
        << QStringList{"--- 0 mot(s) trouvé(s) ---", "OS", "ET", "--- 2 mot(s) trouvé(s) ---",
                       "Les propositions supplémentaires ne tiennent pas compte des croisements avec les mots "
                       "verticaux."};
    QTest::addRow("ni croisements ni mot")
        << QStringList{"Q-", "--"} << Case{1, 2} << true
        << QStringList{"Propositions de mots de 2 lettre(s) pour la ligne 1"}
        << QStringList{"Colonne 1, absent du dictionnaire: Q?", "--- 0 mot(s) trouvé(s) ---",
                       "Ligne 1, absent du dictionnaire: Q?"};
}

void TestMotsCroisesFenetre::proposalsShownOnRightPage() {
    QFETCH(QStringList, Grille);
    QFETCH(Case, Carre);
    QFETCH(bool, Horizontal);
    QFETCH(QStringList, Orientation);
    QFETCH(QStringList, Sortie);
    EcritDictionnaire({"A", "OS", "ET", "AOE", "AEO", "BOO", "AXE", "EOE"});
    QVERIFY(F.Ouvre());
    F.Dessine(Grille);
    F.CliqueCase(Carre.first, Carre.second, QPoint(20, 20));
    QCOMPARE(F.Courante(), Carre);
    // An earlier answer and another right-hand page: both give way.
    F.Form->MemoMotsCroisesSortie->SetLines({QStringLiteral("ancienne ligne")});
    F.Form->Notebook2->SetActivePage(QStringLiteral("Aide"));
    F.Clique(Horizontal ? F.Form->ButtonChercheMotsHorizontal : F.Form->ButtonchecheMotsVertical);
    QCOMPARE(F.Form->Notebook2->currentWidget(), F.Form->Page1);
    QCOMPARE(F.Form->MemoOrientation->Lines(), Orientation);
    QCOMPARE(F.Form->MemoMotsCroisesSortie->Lines(), Sortie);
    // The word-search page's maximum is not the one the proposals use.
    QCOMPARE(LabeledEditNbreMaxMotsTrouves(*F.Form)->text(), QStringLiteral("1000"));
}

void TestMotsCroisesFenetre::gridSurvivesCloseAndRestart() {
    const QStringList Dessin = {"MOTS*CR", "A*-----", "R-*--E-", "--X----", "-*-*-*-", "-------",
                                "QWERTYU", "*-----*", "-------", "--Z----", "-------", "------K"};
    QVERIFY(F.Ouvre());
    F.Dessine(Dessin);
    // A letter typed just before the window closes is kept.
    F.CliqueCase(12, 1);
    Tape(F.Grille(), QStringLiteral("j"));
    F.Ferme();

    QStringList Sauve = Dessin;
    Sauve[11][0] = QLatin1Char('J');
    QCOMPARE(LitFichier(FichierSauve()), Sauve.join(QStringLiteral("\r\n")).toLatin1());

    QVERIFY(F.Ouvre());
    QCOMPARE(F.Form->ComboNbLignes->currentText(), QStringLiteral("12"));
    QCOMPARE(F.Form->ComboNbColonnes->currentText(), QStringLiteral("7"));
    QCOMPARE(F.Vue(), Sauve);
    QCOMPARE(F.Grille()->size(), QSize(8 * Cote + 4, 13 * Cote + 4));
    QCOMPARE(F.Champs(), QStringLiteral("1,1"));
    QCOMPARE(F.PanneauxVisibles(), 8);
}

void TestMotsCroisesFenetre::restored25x25GridHasNoCurrentSquare() {
    QByteArrayList Lignes(25, QByteArray(25, '-'));
    Lignes[0][0] = 'C';
    Lignes[0][1] = '*';
    Lignes[24][24] = '*';
    EcritFichier(FichierSauve(), Lignes.join("\r\n"));
    QVERIFY(F.Ouvre());
    QCOMPARE(F.Form->ComboNbLignes->currentText(), QStringLiteral("25"));
    QCOMPARE(F.Grille()->size(), QSize(576, 576));
    QCOMPARE(F.Champs(), QStringLiteral(","));
    const QStringList Avant = F.Vue();
    QCOMPARE(Avant[0].left(3), QStringLiteral("C*-"));

    F.Clique(F.Form->ButtonCaseNoire);
    F.Clique(F.Form->ButtonCaseBlanche);
    QCOMPARE(F.Vue(), Avant);
    QCOMPARE(F.Champs(), QStringLiteral(","));
    F.Clique(F.Form->ButtonChercheMotsHorizontal);
    QCOMPARE(F.Form->MemoOrientation->Lines(), QStringList{"Sélectionner une case blanche"});

    // The grid's selected cell is (1, 1): a click on it makes it the current square.
    F.CliqueCase(1, 1);
    QCOMPARE(F.Champs(), QStringLiteral("1,1"));
    F.Clique(F.Form->ButtonCaseBlanche);
    QCOMPARE(F.Vue()[0].left(3), QStringLiteral("-*-"));
}

void TestMotsCroisesFenetre::refusedFileGivesEmptyGrid_data() {
    QTest::addColumn<QByteArray>("Contenu");
    QTest::addRow("longueurs inégales") << QByteArray("*-A\r\n*-A\r\n*-");
    QTest::addRow("caractère illégal") << QByteArray("**--\r\n-a--\r\n----");
    QTest::addRow("ligne finale vide") << QByteArray("*B\r\n--\r\n");
    QTest::addRow("première ligne trop longue") << QByteArray(26, '*') + "\r\n" + QByteArray(26, '*');
}

void TestMotsCroisesFenetre::refusedFileGivesEmptyGrid() {
    QFETCH(QByteArray, Contenu);
    EcritFichier(FichierSauve(), Contenu);
    QVERIFY(F.Ouvre());
    QCOMPARE(F.Form->ComboNbLignes->currentText(), QStringLiteral("10"));
    QCOMPARE(F.Form->ComboNbColonnes->currentText(), QStringLiteral("10"));
    QCOMPARE(F.Vue(), QStringList(10, QStringLiteral("----------")));
    QCOMPARE(F.Champs(), QStringLiteral("1,1"));
    // The refused file is kept aside at once, and the result memo's last line says why and where.
    const QString Garde = DossierDonnees() + QStringLiteral("Mots croisés (refusé 1).txt");
    QCOMPARE(LitFichier(Garde), Contenu);
    QVERIFY(!QFile::exists(FichierSauve()));
    const QString Ligne = F.Form->MemoResultat->Lines().last();
    QVERIFY2(Ligne.startsWith(QStringLiteral("La grille de travail est refusée, ")) &&
                 Ligne.endsWith(QStringLiteral(". Elle est gardée sous « Mots croisés (refusé 1).txt ».")) &&
                 !Ligne.contains(QLatin1Char('\n')),
             qPrintable(Ligne));
    // Not overwritten when the window closes.
    F.Ferme();
    QCOMPARE(LitFichier(Garde), Contenu);
    QCOMPARE(LitFichier(FichierSauve()), QStringList(10, QStringLiteral("----------")).join("\r\n").toLatin1());
}

void TestMotsCroisesFenetre::sameLinesAsCommandLine_data() {
    QTest::addColumn<Case>("Carre");
    QTest::addColumn<bool>("Horizontal");
    QTest::addRow("horizontal") << Case{3, 2} << true;
    QTest::addRow("vertical") << Case{2, 4} << false;
    QTest::addRow("vertical sur une case isolée") << Case{5, 5} << false;
}

void TestMotsCroisesFenetre::sameLinesAsCommandLine() {
    QFETCH(Case, Carre);
    QFETCH(bool, Horizontal);
    if (qEnvironmentVariableIsEmpty("VERBARIUM_CLI")) QSKIP("VERBARIUM_CLI names no program (run through ctest)");
    EcritDictionnaire({"A", "Y", "OS", "ET", "IL", "RAT", "ROI", "TAS", "TOI", "ORTS", "RATS", "ROIS", "SOIT", "TRIO",
                       "TROIS", "ROTIS", "AIRS", "STAR", "RIAS"});
    const QByteArray Grille = "-R---\r\n-A*--\r\n--T--\r\n*---*\r\n---*-";
    EcritFichier(FichierSauve(), Grille);
    EcritFichier(QStringLiteral("grille.txt"), Grille);

    QVERIFY(F.Ouvre());
    F.CliqueCase(Carre.first, Carre.second);
    F.Clique(Horizontal ? F.Form->ButtonChercheMotsHorizontal : F.Form->ButtonchecheMotsVertical);
    const QStringList Fenetre = F.Form->MemoOrientation->Lines() + F.Form->MemoMotsCroisesSortie->Lines();
    QVERIFY(Fenetre.size() > 1);

    const QStringList Cli =
        LignesCli(QDir::currentPath(), {QStringLiteral("croise"), QStringLiteral("grille.txt"),
                                        QString::number(Carre.first), QString::number(Carre.second),
                                        Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")});
    QCOMPARE(Cli, Fenetre);
}

void TestMotsCroisesFenetre::squaresAnnouncedToScreenReader() {
    QVERIFY(F.Ouvre());
    F.Dessine({"-*-", "-K-", "---"});
    QAccessibleInterface* Grille = QAccessible::queryAccessibleInterface(F.Grille());
    QVERIFY(Grille);
    QAccessibleTableInterface* Table = Grille->tableInterface();
    QVERIFY(Table);
    const auto Annonce = [&](int Lig, int Col) {
        QAccessibleInterface* Cellule = Table->cellAt(Lig, Col);
        return Cellule ? Cellule->text(QAccessible::Name) : QStringLiteral("<aucune>");
    };
    QCOMPARE(Annonce(1, 1), QStringLiteral("Ligne 1, colonne 1"));
    QCOMPARE(Annonce(1, 2), QStringLiteral("Ligne 1, colonne 2, case noire"));
    QCOMPARE(Annonce(2, 2), QStringLiteral("Ligne 2, colonne 2, K"));
    QCOMPARE(Annonce(3, 3), QStringLiteral("Ligne 3, colonne 3"));
    // A reader that names a cell by its row and column headers gets the grid's own numbers.
    QAccessibleTableCellInterface* CelluleEntetes = Table->cellAt(2, 3)->tableCellInterface();
    QVERIFY(CelluleEntetes);
    // Qt hands these header interfaces over without keeping them: give them to its cache.
    const auto Entete = [](const QList<QAccessibleInterface*>& Entetes) {
        for (QAccessibleInterface* I : Entetes) QAccessible::registerAccessibleInterface(I);
        return Entetes.isEmpty() ? QStringLiteral("<aucun>") : Entetes.first()->text(QAccessible::Name);
    };
    QCOMPARE(Entete(CelluleEntetes->rowHeaderCells()), QStringLiteral("2"));
    QCOMPARE(Entete(CelluleEntetes->columnHeaderCells()), QStringLiteral("3"));
    // After an edit the announcement follows the new letter.
    F.CliqueCase(3, 3);
    Tape(F.Grille(), QStringLiteral("u"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(Annonce(3, 3), QStringLiteral("Ligne 3, colonne 3, U"));
}

namespace {

// Keys as a user presses them: letters are typed, and "⌫" Backspace, "⌦" Delete, "␣" the
// space bar, "→" "←" "↓" "↑" the arrows.
void Frappe(TVueGrille* Grille, const QString& Touches) {
    for (const QChar T : Touches) {
        const auto Special = [&](Qt::Key Cle, const QString& Texte = {}) {
            QTest::sendKeyEvent(QTest::Click, Grille, Cle, Texte, Qt::NoModifier);
        };
        if (T == QChar(0x232B))
            Special(Qt::Key_Backspace);
        else if (T == QChar(0x2326))
            Special(Qt::Key_Delete);
        else if (T == QChar(0x2423))
            Special(Qt::Key_Space, QStringLiteral(" "));
        else if (T == QChar(0x2192))
            Special(Qt::Key_Right);
        else if (T == QChar(0x2190))
            Special(Qt::Key_Left);
        else if (T == QChar(0x2193))
            Special(Qt::Key_Down);
        else if (T == QChar(0x2191))
            Special(Qt::Key_Up);
        else
            QTest::sendKeyEvent(QTest::Click, Grille, static_cast<Qt::Key>(T.toUpper().unicode()), QString(T),
                                Qt::NoModifier);
    }
}

}  // namespace

void TestMotsCroisesFenetre::typingRunsAlongTheSlot_data() {
    // The buttons clicked first, in order: "vertical" "Mot vertical", "horizontal" "Mot horizontal".
    QTest::addColumn<QString>("Bouton");
    QTest::addColumn<Case>("Depart");
    QTest::addColumn<QString>("Touches");
    QTest::addColumn<QStringList>("Vue");
    QTest::addColumn<Case>("Arrivee");
    const QStringList Grille{"----*", "-----", "-----", "-----", "*----"};
    QTest::addRow("across, stopping before a black square")
        << "" << Case{1, 1} << "chat" << QStringList{"CHAT*", "-----", "-----", "-----", "*----"} << Case{1, 4};
    QTest::addRow("at the edge the last letter is typed over")
        << "" << Case{2, 3} << "osé" << QStringList{"----*", "--OSE", "-----", "-----", "*----"} << Case{2, 5};
    QTest::addRow("down after Mot vertical")
        << "vertical" << Case{1, 1} << "chat" << QStringList{"C---*", "H----", "A----", "T----", "*----"} << Case{4, 1};
    QTest::addRow("across again after Mot vertical, then Mot horizontal")
        << "vertical horizontal" << Case{1, 1} << "chat" << QStringList{"CHAT*", "-----", "-----", "-----", "*----"}
        << Case{1, 4};
    QTest::addRow("space bar turns the direction")
        << "" << Case{2, 2} << "␣os␣x" << QStringList{"----*", "-O---", "-S---", "-X---", "*----"} << Case{4, 3};
    QTest::addRow("an arrow gives its direction")
        << "" << Case{1, 2} << "↓ab→c" << QStringList{"----*", "-A---", "-B---", "--C--", "*----"} << Case{4, 4};
    QTest::addRow("Backspace empties and moves back")
        << "" << Case{2, 1} << "abc⌫⌫" << QStringList{"----*", "AB---", "-----", "-----", "*----"} << Case{2, 2};
    QTest::addRow("Backspace on a letter empties it, then moves back")
        << "" << Case{2, 1} << "abc←⌫" << QStringList{"----*", "AB---", "-----", "-----", "*----"} << Case{2, 2};
    QTest::addRow("Delete on an empty square changes nothing")
        << "" << Case{2, 2} << "⌦" << QStringList{"----*", "-----", "-----", "-----", "*----"} << Case{2, 2};
    QTest::addRow("Delete empties and stays")
        << "" << Case{3, 1} << "abc←⌦" << QStringList{"----*", "-----", "AB---", "-----", "*----"} << Case{3, 3};
    QTest::addRow("a letter on a black square changes nothing")
        << "" << Case{1, 3} << "→→x" << QStringList{"----*", "-----", "-----", "-----", "*----"} << Case{1, 5};
    QTest::addRow("a digit empties the square and stays")
        << "" << Case{4, 1} << "ab←7" << QStringList{"----*", "-----", "-----", "A----", "*----"} << Case{4, 2};
    Q_UNUSED(Grille);
}

void TestMotsCroisesFenetre::typingRunsAlongTheSlot() {
    QFETCH(QString, Bouton);
    QFETCH(Case, Depart);
    QFETCH(QString, Touches);
    QVERIFY(F.Ouvre());
    F.Dessine({"----*", "-----", "-----", "-----", "*----"});
    F.CliqueCase(Depart.first, Depart.second);
    for (const QString& Nom : Bouton.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        F.Clique(Nom == QLatin1String("vertical") ? F.Form->ButtonchecheMotsVertical
                                                  : F.Form->ButtonChercheMotsHorizontal);
        F.CliqueCase(Depart.first, Depart.second);
    }
    const int Etapes = F.Form->PileAnnulation->count();
    Frappe(F.Grille(), Touches);
    QTEST(F.Vue(), "Vue");
    QTEST(F.Courante(), "Arrivee");
    QVERIFY(!F.Grille()->Editing());
    // Keys that changed nothing left no step to undo.
    const QStringList Vue = F.Vue();
    if (Vue == QStringList{"----*", "-----", "-----", "-----", "*----"})
        QCOMPARE(F.Form->PileAnnulation->count(), Etapes);
    // The shaded squares are the current slot's, no more: from the current square to the black
    // squares or edges on either side, in the typing direction.
    const bool Horizontale = F.Form->Document().SaisieHorizontale();
    const auto Blanche = [&Vue](int Lig, int Col) {
        return Lig >= 1 && Col >= 1 && Lig <= Vue.size() && Col <= Vue[Lig - 1].size() &&
               Vue[Lig - 1][Col - 1] != QLatin1Char('*');
    };
    QSet<Case> Fente;
    for (const int Pas : {-1, 1})
        for (Case C = F.Courante(); Blanche(C.first, C.second);
             C = Horizontale ? Case{C.first, C.second + Pas} : Case{C.first + Pas, C.second})
            Fente.insert(C);
    for (int Lig = 1; Lig <= Vue.size(); ++Lig)
        for (int Col = 1; Col <= Vue[Lig - 1].size(); ++Col) {
            const QVariant Fond = F.Grille()->model()->index(Lig, Col).data(Qt::BackgroundRole);
            const bool Ombree = Fond.isValid() && Fond.value<QBrush>().color() != Qt::black;
            QVERIFY2(Ombree == Fente.contains({Lig, Col}),
                     qPrintable(QStringLiteral("ligne %1, colonne %2").arg(Lig).arg(Col)));
        }
}

void TestMotsCroisesFenetre::everyChangeUndoesAndRedoes() {
    QVERIFY(F.Ouvre());
    // What the user sees after each step: the grid and both size lists.
    const auto Etat = [this] {
        return F.Vue() << F.Form->ComboNbLignes->currentText() << F.Form->ComboNbColonnes->currentText();
    };
    QList<QStringList> Etats{Etat()};
    // Each letter typed is a step of its own.
    const auto Tape = [&](const QString& Lettres) {
        for (const QChar L : Lettres) {
            Frappe(F.Grille(), QString(L));
            Etats << Etat();
        }
    };
    F.CliqueCase(1, 1);
    Tape(QStringLiteral("ab"));
    F.CliqueCase(2, 2);
    F.Clique(F.Form->ButtonCaseNoire);
    Etats << Etat();
    F.CliqueCase(1, 9);
    Tape(QStringLiteral("yz"));
    TFenetre::Choisit(F.Form->ComboNbColonnes, 5);  // the shrink drops Y and Z, one step per item
    const int PasDeLaReduction = 5;
    for (int K = 0; K < PasDeLaReduction; ++K) Etats << QStringList();
    Etats.last() = Etat();
    F.CliqueCase(2, 2, QPoint(20, 11));  // the strip its black leaves uncovered
    F.Clique(F.Form->ButtonCaseBlanche);
    Etats << Etat();
    F.Clique(F.Form->ButtonToutEffacer);
    Etats << Etat();
    QCOMPARE(Etats.last().mid(0, 2), (QStringList{"-----", "-----"}));

    const auto Touche = [this](Qt::Key Cle_, Qt::KeyboardModifiers Mod) { QTest::keyClick(F.Grille(), Cle_, Mod); };
    // Back to the start, one step at a time (each item of the size list was one step).
    for (int K = static_cast<int>(Etats.size()) - 2; K >= 0; --K) {
        Touche(Qt::Key_Z, Qt::ControlModifier);
        if (!Etats[K].isEmpty()) QCOMPARE(Etat(), Etats[K]);
    }
    QCOMPARE(F.Vue().first(), QStringLiteral("----------"));
    // And forward again, with both redo keys.
    for (int K = 1; K < Etats.size(); ++K) {
        Touche(K % 2 ? Qt::Key_Y : Qt::Key_Z, K % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        if (!Etats[K].isEmpty()) QCOMPARE(Etat(), Etats[K]);
    }
    // The undone shrink gave back the letters it had discarded.
    for (int K = 0; K < PasDeLaReduction + 2; ++K) Touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Form->ComboNbColonnes->currentText(), QStringLiteral("10"));
    QCOMPARE(F.Vue().first(), QStringLiteral("AB------YZ"));
    QVERIFY(F.Form->PileAnnulation->undoLimit() == 0 || F.Form->PileAnnulation->undoLimit() >= 200);
}

void TestMotsCroisesFenetre::changeSavedWithoutClosing() {
    QVERIFY(F.Ouvre());
    F.CliqueCase(3, 1);
    const QByteArray Avant = LitFichier(FichierSauve());
    Frappe(F.Grille(), QStringLiteral("loup"));
    // Not a write per key: the burst is saved once the delay has run.
    QCoreApplication::processEvents();
    QCOMPARE(LitFichier(FichierSauve()), Avant);
    // Saved a moment after the change, with the window still open.
    QTRY_COMPARE_WITH_TIMEOUT(LitFichier(FichierSauve()).split('\r').value(2), QByteArray("\nLOUP------"), 5000);
    Frappe(F.Grille(), QStringLiteral("⌫⌫"));
    QTRY_COMPARE_WITH_TIMEOUT(LitFichier(FichierSauve()).split('\r').value(2), QByteArray("\nLOU-------"), 5000);
    // An undo is a change like another.
    QTest::keyClick(F.Grille(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(LitFichier(FichierSauve()).split('\r').value(2), QByteArray("\nLOUP------"), 5000);
}

void TestMotsCroisesFenetre::readOnlySavedFileIsKept() {
    const QByteArray Grille = "CHAT\r\n-*--\r\n----";
    EcritFichier(FichierSauve(), Grille);
    QVERIFY(QFile::setPermissions(FichierSauve(),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(F.Ouvre());
    QCOMPARE(F.Vue().first(), QStringLiteral("CHAT"));
    F.CliqueCase(3, 1);
    Frappe(F.Grille(), QStringLiteral("x"));
    QTest::qWait(TForm1::DelaiSauvegardeMs + 500);
    F.Ferme();
    QCOMPARE(LitFichier(FichierSauve()), Grille);
    QCOMPARE(QDir(DossierDonnees()).entryList(QDir::Files), QStringList{QStringLiteral("Mots croisés.txt")});
}

void TestMotsCroisesFenetre::wheelChangesOnlyAFocusedList() {
    QVERIFY(F.Ouvre());
    F.CliqueCase(1, 1);
    Frappe(F.Grille(), QStringLiteral("a"));
    TComboBox* Liste = F.Form->ComboNbColonnes;
    const auto Roule = [Liste] {
        const QPoint Centre = Liste->rect().center();
        QWheelEvent Roulette(Centre, Liste->mapToGlobal(Centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Liste, &Roulette);
    };
    Roule();
    QCOMPARE(Liste->currentText(), QStringLiteral("10"));
    QCOMPARE(F.Vue().first().left(1), QStringLiteral("A"));
    Liste->setFocus(Qt::TabFocusReason);
    Roule();
    QCOMPARE(Liste->currentText(), QStringLiteral("11"));
}

void TestMotsCroisesFenetre::everyBlackSquareDrawnBlack() {
    // 70 black squares (more than a grid may get by the buttons): every one painted black.
    QStringList Lignes(7, QStringLiteral("**********"));
    Lignes << QStringLiteral("----------") << QStringLiteral("--A-------") << QStringLiteral("----------");
    EcritFichier(FichierSauve(), Lignes.join(QStringLiteral("\r\n")).toLatin1());
    QVERIFY(F.Ouvre());
    QCOMPARE(F.PanneauxVisibles(), 70);
    int Noires = 0;
    for (int Lig = 1; Lig <= 10; ++Lig)
        for (int Col = 1; Col <= 10; ++Col) {
            const QVariant Fond = F.Grille()->model()->index(Lig, Col).data(Qt::BackgroundRole);
            const bool Noire = Fond.isValid() && Fond.value<QBrush>().color() == Qt::black;
            QVERIFY2(Noire == (Lig <= 7), qPrintable(QStringLiteral("ligne %1, colonne %2").arg(Lig).arg(Col)));
            Noires += Noire ? 1 : 0;
        }
    QCOMPARE(Noires, 70);
}

void TestMotsCroisesFenetre::chosenProposalLandsInItsSlot_data() {
    QTest::addColumn<QString>("Ligne");  // the line chosen, as the memo shows it
    QTest::addColumn<QString>("Geste");  // "double-clic" or "Entrée"
    // Keys typed in the grid after the proposals, before the choice ("*" turns a square black).
    QTest::addColumn<QString>("Ensuite");
    QTest::addColumn<QString>("Rangee");  // row 1 afterwards
    QTest::addRow("common noun, double-click") << "CHAS"
                                               << "double-clic"
                                               << ""
                                               << "CHAS*";
    QTest::addRow("common noun, Enter") << "CHAT"
                                        << "Entrée"
                                        << ""
                                        << "CHAT*";
    QTest::addRow("proper noun loses its indent") << "    CRAN"
                                                  << "double-clic"
                                                  << ""
                                                  << "CRAN*";
    QTest::addRow("a heading does nothing") << "--- 3 mot(s) trouvé(s) ---"
                                            << "double-clic"
                                            << ""
                                            << "C---*";
    QTest::addRow("a word that no longer agrees") << "CHAS"
                                                  << "double-clic"
                                                  << "→x"
                                                  << "CX--*";
    QTest::addRow("a square of the slot turned black since") << "CHAS"
                                                             << "double-clic"
                                                             << "→*"
                                                             << "C*--*";
    QTest::addRow("the slot, not the square selected since") << "CHAT"
                                                             << "double-clic"
                                                             << "↓↓"
                                                             << "CHAT*";
}

void TestMotsCroisesFenetre::chosenProposalLandsInItsSlot() {
    QFETCH(QString, Ligne);
    QFETCH(QString, Geste);
    QFETCH(QString, Ensuite);
    EcritDictionnaire({"A", "CHAS", "CHAT", "LOUP"});
    EcritFichier(QStringLiteral("Noms_propres.dat"), QByteArray::fromStdString(ChiffreNoms({"CRAN"})));
    QVERIFY(F.Ouvre());
    F.Dessine({"----*", "*****"});
    F.CliqueCase(1, 1);
    Frappe(F.Grille(), QStringLiteral("c"));
    F.CliqueCase(1, 1);
    F.Clique(F.Form->ButtonChercheMotsHorizontal);
    TMemoSortie* Memo = F.Form->MemoMotsCroisesSortie;
    const int Index = static_cast<int>(Memo->Lines().indexOf(Ligne));
    QVERIFY2(Index >= 0, qPrintable(Memo->Lines().join('|')));
    F.CliqueCase(1, 1);
    Frappe(F.Grille(), Ensuite);

    const QModelIndex Element = Memo->model()->index(Index, 0);
    QSignalSpy Choix(Memo, &TMemoSortie::OnLineChosen);
    Memo->scrollTo(Element);
    if (Geste == QStringLiteral("Entrée")) {
        Memo->setFocus(Qt::MouseFocusReason);
        Memo->setCurrentIndex(Element);
        QTest::keyClick(Memo, Qt::Key_Return);
    } else {
        // A double-click as the mouse gives it: a click, then the second press.
        const QPoint Point = Memo->visualRect(Element).center();
        QTest::mouseClick(Memo->viewport(), Qt::LeftButton, {}, Point);
        QTest::mouseDClick(Memo->viewport(), Qt::LeftButton, {}, Point);
    }
    QCOMPARE(Choix.count(), 1);
    QTEST(F.Vue().first(), "Rangee");
    // One step back gives the row as it was before the choice.
    const QString Avant = QStringLiteral("C") + (Ensuite.endsWith('x')   ? QStringLiteral("X--*")
                                                 : Ensuite.endsWith('*') ? QStringLiteral("*--*")
                                                                         : QStringLiteral("---*"));
    if (F.Vue().first() != Avant) {
        F.CliqueCase(1, 1);
        QTest::keyClick(F.Grille(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(F.Vue().first(), Avant);
    }
}

namespace {

// Runs an entry of the grid's context menu, as a click on it does.
void Menu(TForm1& Form, const QString& Entree) {
    std::unique_ptr<QMenu> Menu(Form.CreeMenuGrille(nullptr));
    for (QAction* Action : Menu->actions())
        if (Action->text() == Entree) {
            Action->trigger();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("pas d'entrée ") + Entree));
}

// Runs a function once, when its object's deferred deletion arrives, before the deletion.
class TAvantSuppression : public QObject {
public:
    explicit TAvantSuppression(std::function<void()> Action) : m_action(std::move(Action)) {}
    bool eventFilter(QObject* Objet, QEvent* Evenement) override {
        if (Evenement->type() == QEvent::DeferredDelete && m_action) std::exchange(m_action, nullptr)();
        return QObject::eventFilter(Objet, Evenement);
    }

private:
    std::function<void()> m_action;
};

bool Ombree(TVueGrille* Grille, int Lig, int Col) {
    return Grille->model()->index(Lig, Col).data(Qt::BackgroundRole).isValid();
}

}  // namespace

void TestMotsCroisesFenetre::checkNamesAndShadesFaultySlots() {
    EcritDictionnaire({"AS", "TA", "AT", "SA", "OS"});
    QVERIFY(F.Ouvre());
    F.Dessine({"X--", "---", "--*"});
    F.CliqueCase(3, 1);
    Menu(*F.Form, QStringLiteral("Vérifier la grille"));
    // The check runs off the window's thread, behind its dialog, until its result comes back.
    QVERIFY(F.Form->DialogueRemplissage());
    QTRY_VERIFY_WITH_TIMEOUT(F.Form->DialogueRemplissage() == nullptr, 10000);
    QCOMPARE(F.Form->Notebook2->currentWidget(), F.Form->Page1);
    const QStringList Lignes = F.Form->MemoMotsCroisesSortie->Lines();
    QVERIFY2(Lignes.contains(QStringLiteral("Ligne 1, colonnes 1 à 3 : aucun mot possible")),
             qPrintable(Lignes.join('|')));
    QVERIFY(Ombree(F.Grille(), 1, 2));
    QVERIFY(Ombree(F.Grille(), 2, 2));
    // A definition written, and its undo, leave the grid as it was: the shading stays.
    F.Form->Document().FixeDefinition(TFente{true, 1, 1, 3}, "Croix");
    F.Form->PileAnnulation->undo();
    QVERIFY(Ombree(F.Grille(), 2, 2));
    // The next change of the grid takes the shading away; the letters are the user's to fix.
    F.CliqueCase(1, 1);
    Frappe(F.Grille(), QStringLiteral("a"));
    QVERIFY(!Ombree(F.Grille(), 2, 2));
    // Choosing a line of the check places nothing.
    const QString Avant = F.Vue().join('|');
    F.Form->MemoOrientation->SetLines({});
    emit F.Form->MemoMotsCroisesSortie->OnLineChosen(0);
    QCOMPARE(F.Vue().join('|'), Avant);
}

namespace {

// The darkest grey level drawn inside a square, its border left out.
int PlusSombre(TVueGrille* Grille, int Lig, int Col) {
    const QImage Image = Grille->viewport()->grab().toImage();
    const QRect Cellule = Grille->visualRect(Grille->model()->index(Lig, Col)).adjusted(3, 3, -3, -3);
    int Sombre = 255;
    for (int Y = Cellule.top(); Y <= Cellule.bottom(); ++Y)
        for (int X = Cellule.left(); X <= Cellule.right(); ++X) Sombre = qMin(Sombre, qGray(Image.pixel(X, Y)));
    return Sombre;
}

}  // namespace

void TestMotsCroisesFenetre::checkDrawsForcedLettersInGrey() {
    EcritDictionnaire({"CHAT", "HA", "OS"});
    QVERIFY(F.Ouvre());
    F.Dessine({"C---*", "*-***"});
    F.CliqueCase(2, 2);
    const TGrille Avant = F.Form->Document().Grille();
    const int Pas = F.Form->PileAnnulation->count();
    Menu(*F.Form, QStringLiteral("Vérifier la grille"));
    QTRY_VERIFY_WITH_TIMEOUT(F.Form->DialogueRemplissage() == nullptr, 10000);
    QCOMPARE(
        F.Form->MemoMotsCroisesSortie->Lines(),
        (QStringList{"Aucun problème", "Ligne 1, colonne 2 : lettre imposée H", "Ligne 1, colonne 3 : lettre imposée A",
                     "Ligne 1, colonne 4 : lettre imposée T", "Ligne 2, colonne 2 : lettre imposée A"}));
    QCOMPARE(F.Grille()->CellHint(2, 1), QStringLiteral("H"));
    QCOMPARE(F.Grille()->CellHint(4, 1), QStringLiteral("T"));
    QCOMPARE(F.Grille()->CellHint(2, 2), QStringLiteral("A"));
    QVERIFY(F.Grille()->CellHint(1, 1).isEmpty());
    // Drawn in grey, where a letter of the grid is drawn black; not in the grid.
    const int Indice = PlusSombre(F.Grille(), 1, 4);
    QVERIFY2(Indice > 0x40 && Indice < 0xC0, qPrintable(QString::number(Indice)));
    QVERIFY(PlusSombre(F.Grille(), 1, 1) < 0x40);
    QCOMPARE(F.Vue(), (QStringList{"C---*", "*-***"}));
    QCOMPARE(F.Form->Document().Grille(), Avant);
    QCOMPARE(F.Form->PileAnnulation->count(), Pas);
    // Typing in a square with a grey letter starts from an empty square.
    F.CliqueCase(1, 3);
    Tape(F.Grille(), QStringLiteral("o"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!F.Grille()->Editing());
    QCOMPARE(F.Vue(), (QStringList{"C-O-*", "*-***"}));
    // The change takes every grey letter away.
    for (int Col = 1; Col <= 5; ++Col) QVERIFY(F.Grille()->CellHint(Col, 1).isEmpty());
    QVERIFY(F.Grille()->CellHint(2, 2).isEmpty());
    QVERIFY(PlusSombre(F.Grille(), 2, 2) > 0xC0);
}

void TestMotsCroisesFenetre::statisticsShownInTheMemo() {
    EcritDictionnaire({"CHAT", "HA", "OS"});
    QVERIFY(F.Ouvre());
    F.Dessine({"CHAT*", "*A***"});
    const int Pas = F.Form->PileAnnulation->count();
    Menu(*F.Form, QStringLiteral("Statistiques de la grille"));
    QCOMPARE(F.Form->Notebook2->currentWidget(), F.Form->Page1);
    QCOMPARE(F.Form->MemoOrientation->Lines(), QStringList{"Statistiques de la grille"});
    QCOMPARE(F.Form->MemoMotsCroisesSortie->Lines(),
             (QStringList{"Grille de 2 lignes sur 5 colonnes : 10 cases", "Cases noires : 5 (50 %)",
                          "Mots : 2, longueur moyenne 3", "Mots par longueur : 1 de 2 lettres, 1 de 4 lettres",
                          "Mots de deux lettres : 1", "Mots complets : 2 sur 2", "Note moyenne des mots : 50",
                          "Mots les plus faibles : CHAT (50), HA (50)", "Mots répétés : aucun",
                          "Lettres jamais utilisées : B, D, E, F, G, I, J, K, L, M, N, O, P, Q, R, S, U, V, W, X, "
                          "Y, Z"}));
    QCOMPARE(F.Form->PileAnnulation->count(), Pas);
    // The lines hold no proposal: choosing one places nothing.
    const QStringList Vue = F.Vue();
    emit F.Form->MemoMotsCroisesSortie->OnLineChosen(1);
    QCOMPARE(F.Vue(), Vue);
}

void TestMotsCroisesFenetre::changeMessageGoesWithItsChange_data() {
    QTest::addColumn<QString>("Geste");  // what the user does after the fill
    QTest::addColumn<bool>("Reste");     // the fill's summary still shown after it
    QTest::addRow("Ctrl+Z") << "annuler" << false;
    QTest::addRow("Ctrl+N, another grid") << "nouvelle" << false;
    QTest::addRow("a letter typed after") << "lettre" << true;
    QTest::addRow("a letter typed, then undone") << "lettre annulée" << true;
}

void TestMotsCroisesFenetre::changeMessageGoesWithItsChange() {
    QFETCH(QString, Geste);
    QFETCH(bool, Reste);
    EcritDictionnaire({"AS", "TA", "AT", "SA", "ES", "TE", "ET", "SE"});
    QVERIFY(F.Ouvre());
    F.Dessine({"--", "--"});
    Menu(*F.Form, QStringLiteral("Remplir la grille"));
    QTRY_VERIFY_WITH_TIMEOUT(F.Form->DialogueRemplissage() == nullptr, 10000);
    QCOMPARE(F.Form->MemoMotsCroisesSortie->Lines().value(0), QStringLiteral("Grille remplie."));
    F.CliqueCase(2, 2);
    if (Geste == QLatin1String("annuler")) {
        QTest::keyClick(F.Grille(), Qt::Key_Z, Qt::ControlModifier);
    } else if (Geste == QLatin1String("nouvelle")) {
        QTest::keyClick(F.Grille(), Qt::Key_N, Qt::ControlModifier);
    } else {
        Frappe(F.Grille(), QStringLiteral("e"));
        if (Geste.endsWith(QLatin1String("annulée"))) QTest::keyClick(F.Grille(), Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(F.Form->MemoMotsCroisesSortie->Lines().value(0) == QStringLiteral("Grille remplie."), Reste);
    QCOMPARE(F.Form->MemoOrientation->Lines().value(0) == QStringLiteral("Remplissage de la grille"), Reste);
}

void TestMotsCroisesFenetre::fillIsOneUndoableChange() {
    // Enough words for several fills of the grid.
    const QStringList Liste{"AS", "TA", "AT", "SA", "ES", "TE", "ET", "SE"};
    QByteArrayList Octets;
    for (const QString& M : Liste) Octets << M.toLatin1();
    EcritDictionnaire(Octets);
    QVERIFY(F.Ouvre());
    F.Dessine({"--", "--"});
    Menu(*F.Form, QStringLiteral("Remplir la grille"));
    QTRY_VERIFY_WITH_TIMEOUT(F.Form->DialogueRemplissage() == nullptr, 10000);
    const QStringList Vue = F.Vue();
    // Checked here, not by the solver: every slot a listed word, no word twice.
    const QStringList Mots{Vue[0], Vue[1], QString(Vue[0][0]) + Vue[1][0], QString(Vue[0][1]) + Vue[1][1]};
    for (const QString& Mot : Mots) QVERIFY2(Liste.contains(Mot), qPrintable(Mot));
    QCOMPARE(QSet<QString>(Mots.begin(), Mots.end()).size(), 4);
    F.CliqueCase(1, 1);
    QTest::keyClick(F.Grille(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Vue(), (QStringList{"--", "--"}));
    // Filling again after the undo gives another fill, not the one just taken back.
    Menu(*F.Form, QStringLiteral("Remplir la grille"));
    QTRY_VERIFY_WITH_TIMEOUT(F.Form->DialogueRemplissage() == nullptr, 10000);
    QVERIFY2(F.Vue() != Vue && !F.Vue().contains(QStringLiteral("--")), qPrintable(F.Vue().join('|')));
}

void TestMotsCroisesFenetre::fillProgressTickAfterTheEndIsHarmless() {
    EcritDictionnaire({"AS", "TA", "AT", "SA"});
    QVERIFY(F.Ouvre());
    F.Dessine({"--", "--"});
    Menu(*F.Form, QStringLiteral("Remplir la grille"));
    const QPointer<QProgressDialog> Dialogue = F.Form->DialogueRemplissage();
    QVERIFY(Dialogue);
    // The window's progress timer: the dialog's last timer child (the first ones are its own).
    const QList<QTimer*> Minuteries = Dialogue->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    QVERIFY(!Minuteries.isEmpty());
    QTimer* Minuterie = Minuteries.last();
    // The ended fill's dialog goes by a deferred deletion; its progress timer ticks once more
    // just before, as it may in the window's own loop.
    bool FinVue = false;
    TAvantSuppression Filtre([&] {
        FinVue = F.Form->DialogueRemplissage() == nullptr;
        QMetaObject::invokeMethod(Minuterie, "timeout");
    });
    Dialogue->installEventFilter(&Filtre);
    QTRY_VERIFY_WITH_TIMEOUT(Dialogue.isNull(), 10000);
    QVERIFY(FinVue);
    QVERIFY(!F.Vue().contains(QStringLiteral("--")));
}

void TestMotsCroisesFenetre::fillCanBeCancelled() {
    EcritDictionnaire({"AS", "TA", "AT", "SA"});
    QVERIFY(F.Ouvre());
    F.Dessine({"--", "--"});
    // A cancel that does not work fails in seconds, not at the end of the default limit.
    F.Form->DelaiRemplissageSecondes = 2;
    Menu(*F.Form, QStringLiteral("Remplir la grille"));
    QVERIFY(F.Form->DialogueRemplissage());
    // The dialog's own button, as the user clicks it.
    auto* Bouton = F.Form->DialogueRemplissage()->findChild<QPushButton*>();
    QVERIFY(Bouton);
    QCOMPARE(Bouton->text(), QStringLiteral("Annuler"));
    Bouton->click();
    QTRY_VERIFY_WITH_TIMEOUT(F.Form->DialogueRemplissage() == nullptr, 5000);
    QCOMPARE(F.Vue(), (QStringList{"--", "--"}));
    QCOMPARE(F.Form->MemoMotsCroisesSortie->Lines(), QStringList{QStringLiteral("Remplissage interrompu.")});
    QVERIFY(!F.Form->PileAnnulation->canUndo() ||
            F.Form->PileAnnulation->undoText() != QStringLiteral("Remplir la grille"));
}

void TestMotsCroisesFenetre::impossibleFillSaysWhy() {
    EcritDictionnaire({"AS"});
    QVERIFY(F.Ouvre());
    F.Dessine({"--", "--"});
    const int Etapes = F.Form->PileAnnulation->count();
    Menu(*F.Form, QStringLiteral("Remplir la grille"));
    QTRY_VERIFY_WITH_TIMEOUT(F.Form->DialogueRemplissage() == nullptr, 10000);
    QCOMPARE(F.Vue(), (QStringList{"--", "--"}));
    QVERIFY(!F.Form->MemoMotsCroisesSortie->Lines().isEmpty());
    QCOMPARE(F.Form->PileAnnulation->count(), Etapes);
}

// The options dialog sets the minimum for the fills that follow; the lists' words are noted 50
// without a notes file, so 60 fails and names 50, which fills and says what it made.
void TestMotsCroisesFenetre::fillOptionsSetTheMinimumNote() {
    EcritDictionnaire({"AS", "TA", "AT", "SA"});
    QVERIFY(F.Ouvre());
    F.Dessine({"--", "--"});
    const auto Choisit = [this](int Note) {
        Menu(*F.Form, QStringLiteral("Options du remplissage…"));
        QDialog* Dialogue = F.Form->DialogueOptionsRemplissage;
        QVERIFY(Dialogue);
        auto* Champ = Dialogue->findChild<QSpinBox*>(QStringLiteral("NoteMinRemplissage"));
        QVERIFY(Champ);
        Champ->setValue(Note);
        Dialogue->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY(F.Form->DialogueOptionsRemplissage == nullptr);
    };
    Choisit(60);
    Menu(*F.Form, QStringLiteral("Remplir la grille"));
    QTRY_VERIFY_WITH_TIMEOUT(F.Form->DialogueRemplissage() == nullptr, 10000);
    QCOMPARE(F.Vue(), (QStringList{"--", "--"}));
    QCOMPARE(F.Form->MemoMotsCroisesSortie->Lines(),
             (QStringList{"Aucun remplissage possible avec une note minimale de 60.",
                          "Une note minimale de 50 permet de remplir la grille."}));
    Choisit(50);
    Menu(*F.Form, QStringLiteral("Remplir la grille"));
    QTRY_VERIFY_WITH_TIMEOUT(F.Form->DialogueRemplissage() == nullptr, 10000);
    const QStringList Lignes = F.Form->MemoMotsCroisesSortie->Lines();
    QCOMPARE(Lignes.mid(0, 2), (QStringList{"Grille remplie.", "Note moyenne des mots : 50"}));
    QCOMPARE(Lignes.size(), 3);
    QVERIFY2(Lignes[2].startsWith("Mots les plus faibles : ") && Lignes[2].count("(50)") == 3, qPrintable(Lignes[2]));
}

// After a fill, the maker types over one letter, then asks "Autre mot ici" (Ctrl+R) on row 1:
// row 1 reads another word, every slot is still a listed word used once, the maker's letter
// stays, and one undo gives the grid back.
void TestMotsCroisesFenetre::otherWordHereIsOneUndoableChange() {
    const QStringList Mots{"AS", "TA", "AT", "SA", "ES", "TE", "ET", "SE"};
    QByteArrayList Liste;
    for (const QString& M : Mots) Liste << M.toLatin1();
    EcritDictionnaire(Liste);
    QVERIFY(F.Ouvre());
    F.Dessine({"--", "--"});
    Menu(*F.Form, QStringLiteral("Remplir la grille"));
    QTRY_VERIFY_WITH_TIMEOUT(F.Form->DialogueRemplissage() == nullptr, 10000);
    QCOMPARE(F.Form->Document().LettresPlacees(), (std::vector<char>{1, 1, 1, 1}));
    // The maker keeps square (2, 2), typing its letter again: it is his from now on.
    F.CliqueCase(2, 2);
    Tape(F.Grille(), F.Vue()[1].mid(1, 1).toLower());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!F.Grille()->Editing());
    QCOMPARE(F.Form->Document().LettresPlacees(), (std::vector<char>{1, 1, 1, 0}));
    const QStringList Avant = F.Vue();
    F.CliqueCase(1, 1);
    QTest::keyClick(F.Grille(), Qt::Key_R, Qt::ControlModifier);
    // The search runs off the window's thread, behind its dialog, until its result comes back.
    QVERIFY(F.Form->DialogueRemplissage());
    QTRY_VERIFY_WITH_TIMEOUT(F.Form->DialogueRemplissage() == nullptr, 10000);
    const QStringList Apres = F.Vue();
    const QStringList Entrees{Apres[0], Apres[1], QString(Apres[0][0]) + Apres[1][0],
                              QString(Apres[0][1]) + Apres[1][1]};
    for (const QString& Mot : Entrees) QVERIFY2(Mots.contains(Mot), qPrintable(Mot));
    QCOMPARE(QSet<QString>(Entrees.begin(), Entrees.end()).size(), 4);
    QVERIFY(Apres[0] != Avant[0]);
    QCOMPARE(Apres[1][1], Avant[1][1]);
    QCOMPARE(F.Form->MemoMotsCroisesSortie->Lines().value(0),
             QStringLiteral("Ligne 1, colonnes 1 à 2 : %1 remplacé par %2").arg(Avant[0], Apres[0]));
    QCOMPARE(F.Form->PileAnnulation->undoText(), QStringLiteral("Autre mot ici"));
    QTest::keyClick(F.Grille(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Vue(), Avant);
}

namespace {

// Closes the message box that an action opens, once it is shown, and keeps its text; the
// guard's end cancels a wait that no box came to end.
class TFermeMessage {
public:
    QString Message;
    TFermeMessage() {
        QTimer::singleShot(0, &m_garde, [this] {
            auto* Boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!Boite) return;
            Message = Boite->text();
            Boite->button(QMessageBox::Ok)->click();
        });
    }

private:
    QObject m_garde;
};

// The saved crossword the next start-up reads.
void EcritGrille(const QStringList& Lignes) {
    EcritFichier(FichierSauve(), Lignes.join(QStringLiteral("\r\n")).toLatin1());
}

// The first N squares of a 10 x 10 grid black, in reading order.
QStringList NoiresEnTete(int N) {
    QStringList Lignes;
    for (int Lig = 0; Lig < 10; ++Lig) {
        QString Ligne;
        for (int Col = 0; Col < 10; ++Col) Ligne += Lig * 10 + Col < N ? QLatin1Char('*') : QLatin1Char('-');
        Lignes << Ligne;
    }
    return Lignes;
}

// The grid's menu that is open, if one is.
QMenu* MenuOuvert() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QAction* EntreeMenu(const QMenu* Menu, const QString& Texte) {
    for (QAction* Action : Menu->actions())
        if (Action->text() == Texte) return Action;
    return nullptr;
}

}  // namespace

void TestMotsCroisesFenetre::starOrDotTurnsSquareAndMovesOn_data() {
    QTest::addColumn<Case>("Depart");
    QTest::addColumn<QString>("Touches");
    QTest::addColumn<QStringList>("Vue");
    QTest::addColumn<Case>("Arrivee");
    // The grid each row starts from: {"--*-", "----", "-B--", "*---"}.
    QTest::addRow("star on an empty square, across")
        << Case{2, 1} << "*" << QStringList{"--*-", "*---", "-B--", "*---"} << Case{2, 2};
    QTest::addRow("dot on an empty square, across")
        << Case{2, 2} << "." << QStringList{"--*-", "-*--", "-B--", "*---"} << Case{2, 3};
    QTest::addRow("star on an empty square, down")
        << Case{1, 4} << "␣*" << QStringList{"--**", "----", "-B--", "*---"} << Case{2, 4};
    QTest::addRow("star on a letter blackens it")
        << Case{3, 2} << "*" << QStringList{"--*-", "----", "-*--", "*---"} << Case{3, 3};
    QTest::addRow("star on a black square makes it white and empty")
        << Case{1, 3} << "*" << QStringList{"----", "----", "-B--", "*---"} << Case{1, 4};
    QTest::addRow("dot on a black square, down")
        << Case{1, 3} << "␣." << QStringList{"----", "----", "-B--", "*---"} << Case{2, 3};
    QTest::addRow("a black square turned white keeps no letter")
        << Case{3, 2} << "*←*" << QStringList{"--*-", "----", "----", "*---"} << Case{3, 3};
    QTest::addRow("at the edge the selection stays")
        << Case{2, 4} << "*" << QStringList{"--*-", "---*", "-B--", "*---"} << Case{2, 4};
    QTest::addRow("before a black square the selection stays")
        << Case{1, 2} << "." << QStringList{"-**-", "----", "-B--", "*---"} << Case{1, 2};
    QTest::addRow("between letters, as a letter moves")
        << Case{2, 1} << "ab*c" << QStringList{"--*-", "AB*C", "-B--", "*---"} << Case{2, 4};
    QTest::addRow("down between letters")
        << Case{1, 2} << "␣x.y" << QStringList{"-X*-", "-*--", "-Y--", "*---"} << Case{4, 2};
}

void TestMotsCroisesFenetre::starOrDotTurnsSquareAndMovesOn() {
    QFETCH(Case, Depart);
    QFETCH(QString, Touches);
    EcritGrille({"--*-", "----", "-B--", "*---"});
    QVERIFY(F.Ouvre());
    // Anywhere in the square, black or not.
    F.CliqueCase(Depart.first, Depart.second);
    QCOMPARE(F.Courante(), Depart);
    Frappe(F.Grille(), Touches);
    QTEST(F.Vue(), "Vue");
    QTEST(F.Courante(), "Arrivee");
    QVERIFY(!F.Grille()->Editing());
}

void TestMotsCroisesFenetre::starIsOneUndoableStep_data() {
    QTest::addColumn<QStringList>("Dessin");
    QTest::addColumn<Case>("Carre");
    QTest::addColumn<QStringList>("Apres");  // after the star; as drawn when the star changes nothing
    QTest::addColumn<QString>("Message");
    QTest::addRow("a letter blackened, and back with its letter")
        << QStringList{"A--", "---", "---"} << Case{1, 1} << QStringList{"*--", "---", "--Z"} << "";
    QTest::addRow("a black square whitened")
        << QStringList{"*--", "---", "---"} << Case{1, 1} << QStringList{"---", "---", "--Z"} << "";
    QStringList Pleine = NoiresEnTete(65);
    QStringList PleineZ = Pleine;
    PleineZ[9][9] = QLatin1Char('Z');
    QTest::addRow("no 66th black square: no step")
        << Pleine << Case{7, 8} << PleineZ << "le nombre maximal de cases noires 65 est dépassé.";
}

void TestMotsCroisesFenetre::starIsOneUndoableStep() {
    QFETCH(QStringList, Dessin);
    QFETCH(Case, Carre);
    QFETCH(QStringList, Apres);
    QFETCH(QString, Message);
    EcritGrille(Dessin);
    QVERIFY(F.Ouvre());
    // A step before the star: the last square gets a Z.
    const int Der = static_cast<int>(Dessin.size());
    F.CliqueCase(Der, Der);
    Frappe(F.Grille(), QStringLiteral("z"));
    QStringList AvecZ = Dessin;
    AvecZ[Der - 1][Der - 1] = QLatin1Char('Z');
    QCOMPARE(F.Vue(), AvecZ);
    const int Etapes = F.Form->PileAnnulation->count();

    F.CliqueCase(Carre.first, Carre.second);
    {
        TFermeMessage Fermeture;
        Frappe(F.Grille(), QStringLiteral("*"));
        QCOMPARE(Fermeture.Message, Message);
    }
    const bool Change = Message.isEmpty();
    QCOMPARE(F.Vue(), Apres);
    QCOMPARE(F.Form->PileAnnulation->count(), Etapes + (Change ? 1 : 0));
    // Refused, the star leaves the selection where it was. (Headless, no one hands the
    // activation back to the window once the box is closed: the test does.)
    if (!Change) {
        QCOMPARE(F.Courante(), Carre);
        F.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(F.Form.get()));
    }

    // One Ctrl+Z takes back the star alone, or, when it pushed nothing, the Z.
    QTest::keyClick(F.Grille(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Vue(), Change ? AvecZ : Dessin);
    QTest::keyClick(F.Grille(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(F.Vue(), Apres);
}

void TestMotsCroisesFenetre::gridMenuTurnsTheClickedSquare_data() {
    QTest::addColumn<Case>("Carre");
    QTest::addColumn<QString>("Entree");
    QTest::addColumn<bool>("NoireActive");
    QTest::addColumn<bool>("BlancheActive");
    QTest::addColumn<QStringList>("Vue");
    // The grid each row starts from: {"-*A", "---"}.
    QTest::addRow("Case blanche on a black square")
        << Case{1, 2} << "Case blanche" << false << true << QStringList{"--A", "---"};
    QTest::addRow("Case noire on a black square is disabled")
        << Case{1, 2} << "Case noire" << false << true << QStringList{"-*A", "---"};
    QTest::addRow("Case noire on a letter") << Case{1, 3} << "Case noire" << true << true << QStringList{"-**", "---"};
    QTest::addRow("Case blanche on a letter empties it")
        << Case{1, 3} << "Case blanche" << true << true << QStringList{"-*-", "---"};
    QTest::addRow("Case noire on an empty square")
        << Case{2, 2} << "Case noire" << true << false << QStringList{"-*A", "-*-"};
    QTest::addRow("Case blanche on an empty square is disabled")
        << Case{2, 2} << "Case blanche" << true << false << QStringList{"-*A", "---"};
}

void TestMotsCroisesFenetre::gridMenuTurnsTheClickedSquare() {
    QFETCH(Case, Carre);
    QFETCH(QString, Entree);
    QFETCH(QStringList, Vue);
    const QStringList Dessin{"-*A", "---"};
    EcritGrille(Dessin);
    QVERIFY(F.Ouvre());
    F.CliqueCase(2, 3);
    // A right click in the middle of the square: it becomes the current square, and the menu opens.
    QTest::mouseClick(F.Form->windowHandle(), Qt::RightButton, {}, F.Point(Carre.first, Carre.second));
    QMenu* Menu = nullptr;
    QTRY_VERIFY((Menu = MenuOuvert()) != nullptr);
    QCOMPARE(F.Courante(), Carre);
    QAction* Noire = EntreeMenu(Menu, QStringLiteral("Case noire"));
    QAction* Blanche = EntreeMenu(Menu, QStringLiteral("Case blanche"));
    QVERIFY(Noire && Blanche);
    QTEST(Noire->isEnabled(), "NoireActive");
    QTEST(Blanche->isEnabled(), "BlancheActive");

    QAction* Choisie = EntreeMenu(Menu, Entree);
    QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(Choisie).center());
    // A disabled entry keeps the menu open: the user leaves it.
    if (!Choisie->isEnabled()) QTest::keyClick(Menu, Qt::Key_Escape);
    QTRY_VERIFY(MenuOuvert() == nullptr);
    QCOMPARE(F.Vue(), Vue);
    QCOMPARE(F.Courante(), Carre);
    // A change is one step; an entry that changed nothing left none.
    QCOMPARE(F.Form->PileAnnulation->count(), Vue == Dessin ? 0 : 1);
    QTest::keyClick(F.Grille(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F.Vue(), Dessin);
}

void TestMotsCroisesFenetre::proposalKeysNamedInButtonTooltips_data() {
    QTest::addColumn<bool>("Horizontal");
    QTest::addColumn<QString>("Focus");
    QTest::addColumn<Case>("Carre");
    QTest::addColumn<QString>("Orientation");
    QTest::addRow("across, from the grid")
        << true << "grille" << Case{1, 1} << "Propositions de mots de 3 lettre(s) pour la ligne 1";
    QTest::addRow("down, from the grid") << false << "grille" << Case{2, 3}
                                         << "Propositions de mots de 2 lettre(s) pour la colonne 3";
    QTest::addRow("down, from a size list")
        << false << "liste" << Case{1, 2} << "Propositions de mots de 2 lettre(s) pour la colonne 2";
    QTest::addRow("across, from the proposals")
        << true << "propositions" << Case{2, 2} << "Propositions de mots de 2 lettre(s) pour la ligne 2";
}

void TestMotsCroisesFenetre::proposalKeysNamedInButtonTooltips() {
    QFETCH(bool, Horizontal);
    QFETCH(QString, Focus);
    QFETCH(Case, Carre);
    QFETCH(QString, Orientation);
    EcritDictionnaire({"A", "OS", "ET", "AOE", "AEO", "BOO", "AXE", "EOE"});
    const QStringList Dessin{"---", "*X-"};
    EcritGrille(Dessin);
    QVERIFY(F.Ouvre());
    F.CliqueCase(Carre.first, Carre.second);
    F.Form->MemoMotsCroisesSortie->SetLines({QStringLiteral("ancienne ligne")});
    F.Form->Notebook2->SetActivePage(Focus == QLatin1String("propositions") ? PageCroises : QStringLiteral("Aide"));
    QWidget* Cible = Focus == QLatin1String("grille")  ? static_cast<QWidget*>(F.Grille())
                     : Focus == QLatin1String("liste") ? static_cast<QWidget*>(F.Form->ComboNbLignes)
                                                       : static_cast<QWidget*>(F.Form->MemoMotsCroisesSortie);
    Cible->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), Cible);

    // The key the button's tooltip names, pressed where the focus is.
    const QString Bulle =
        (Horizontal ? F.Form->ButtonChercheMotsHorizontal : F.Form->ButtonchecheMotsVertical)->toolTip();
    const QRegularExpressionMatch Touche = QRegularExpression(QStringLiteral("\\(([^()]+)\\)$")).match(Bulle);
    QVERIFY2(Touche.hasMatch(), qPrintable(Bulle));
    const QKeySequence Sequence = QKeySequence::fromString(Touche.captured(1), QKeySequence::NativeText);
    QCOMPARE(Sequence.count(), 1);
    QTest::keySequence(Cible, Sequence);

    QCOMPARE(F.Form->Notebook2->currentWidget(), F.Form->Page1);
    QCOMPARE(F.Form->MemoOrientation->Lines(), QStringList{Orientation});
    QVERIFY(!F.Form->MemoMotsCroisesSortie->Lines().contains(QStringLiteral("ancienne ligne")));
    // The key typed nothing into the grid, and the typing follows the direction asked for.
    QCOMPARE(F.Vue(), Dessin);
    QCOMPARE(F.Form->Document().SaisieHorizontale(), Horizontal);
}

QTEST_MAIN(TestMotsCroisesFenetre)
#include "tst_motscroises_fenetre.moc"
