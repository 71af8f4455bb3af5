// SPDX-License-Identifier: MPL-2.0
// The arrow-word window driven by real keys: a new grid of the standard layout, letters typed
// through a word, a square turned into a definition square with its arrows and back, every step
// undone and redone, a definition typed in place, and the grid autosaved in the per-user folder
// (test mode) and back in the next window; a refused saved file is said and kept aside; the grid
// filled from its context menu, off the window's thread, undone in one step; Ctrl+M in the main
// window opens it.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QApplication>
#include <QContextMenuEvent>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/FenetreFleches.h"
#include "app/Form1.h"
#include "core/dispositionfleches.h"
#include "core/fichierfleches.h"
#include "core/indexmots.h"
#include "dico/chargement.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

namespace {

// The first word of the grid running that way with at least Min letters.
TFenteFleche PremierMot(const TGrilleFleches& G, bool Horizontal, std::int32_t Min) {
    for (const TFenteFleche& F : G.FentesFleches())
        if (F.Fente.Horizontal == Horizontal && F.Fente.Long >= Min) return F;
    return {};
}

// The first definition square holding a definition whose word has letters.
TRepereDefinition PremiereDefinition(const TGrilleFleches& G) { return PremierMot(G, true, 2).Definition; }

// Each character a key press, accented ones too (keyClicks takes ASCII only).
void TapeDans(QWidget* Cible, const QString& Texte) {
    for (const QChar Car : Texte) {
        const auto Touche = Car.unicode() < 128 ? static_cast<Qt::Key>(Car.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, Cible, Touche, QString(Car), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, Cible, Touche, QString(Car), Qt::NoModifier);
    }
}

QString Lettres(const TGrilleFleches& G, const TFente& F) { return QString::fromStdString(G.MotFente(F)); }

// The real lists (VERBARIUM_DATA), loaded once; null when they are not there.
const TLexique* LexiqueDesListes() {
    static const std::optional<TLexique> Lexique = []() -> std::optional<TLexique> {
        const QByteArray Dossier = qgetenv("VERBARIUM_DATA");
        const QString Avant = QDir::currentPath();
        // The lists are opened by their bare names, as the program does from data/.
        if (Dossier.isEmpty() || !QDir::setCurrent(QString::fromLocal8Bit(Dossier))) return std::nullopt;
        TLexique L = ChargeLexique();
        QDir::setCurrent(Avant);
        if (L.Table(5).NbreTotal == 0) return std::nullopt;
        return L;
    }();
    return Lexique ? &*Lexique : nullptr;
}

// Opens the grid's context menu by the keyboard's event and runs its entry Nom by the keys.
void ChoisitDansMenuContextuel(QWidget* Vue, const QString& Nom) {
    QContextMenuEvent Evenement(QContextMenuEvent::Keyboard, QPoint(5, 5), Vue->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Vue, &Evenement);
    QMenu* Menu = nullptr;
    QTRY_VERIFY((Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    auto* Cible = Menu->findChild<QAction*>(Nom);
    QVERIFY(Cible && Cible->isEnabled());
    for (int I = 0; I < Menu->actions().size() && Menu->activeAction() != Cible; ++I)
        QTest::keyClick(Menu, Qt::Key_Down);
    QCOMPARE(Menu->activeAction(), Cible);
    QTest::keyClick(Menu, Qt::Key_Return);
}

}  // namespace

class TestFlechesFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newGridHasTheStandardLayout_data();
    void newGridHasTheStandardLayout();
    void lettersTypedRunThroughTheWord_data();
    void lettersTypedRunThroughTheWord();
    void squareTurnedAndArrowsChosenByKeys();
    void everyStepUndoneAndRedoneByKeys();
    void definitionTypedInPlace();
    void autosavedAndRestoredInTheNextWindow();
    void refusedSavedFileIsSaidAndKeptAside();
    void fillFromTheMenuListsEveryWordAndIsOneStep_data();
    void fillFromTheMenuListsEveryWordAndIsOneStep();
    void ctrlMOpensTheWindowFromTheMainWindow();

private:
    void Ouvre();
    void Tape(const QString& Texte) { TapeDans(Vue(), Texte); }
    void Touche(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) { QTest::keyClick(Vue(), K, M); }
    QWidget* Vue() const { return m_fenetre->findChild<QWidget*>(QStringLiteral("GrilleFleches")); }
    const TGrilleFleches& G() const { return m_fenetre->Document().Grille(); }
    QString Fichier() const { return QString::fromStdString(CheminMotsFleches(m_dossier)); }

    std::string m_dossier;
    std::unique_ptr<FenetreFleches> m_fenetre;
};

void TestFlechesFenetre::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    m_dossier = TForm1::DossierDonneesUtilisateur();
    QVERIFY(!m_dossier.empty());
}

void TestFlechesFenetre::init() {
    QDir Dossier(QString::fromStdString(m_dossier));
    for (const QString& F : Dossier.entryList({QStringLiteral("Mots fléchés*")}, QDir::Files)) Dossier.remove(F);
    Ouvre();
}

void TestFlechesFenetre::cleanup() { m_fenetre.reset(); }

void TestFlechesFenetre::Ouvre() {
    m_fenetre.reset();
    m_fenetre = std::make_unique<FenetreFleches>(m_dossier);
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    Vue()->setFocus();
}

void TestFlechesFenetre::newGridHasTheStandardLayout_data() {
    QTest::addColumn<int>("Lignes");
    QTest::addColumn<int>("Colonnes");
    QTest::newRow("11 x 15") << 11 << 15;
    QTest::newRow("13 x 17") << 13 << 17;
    QTest::newRow("smallest") << 2 << 2;
}

void TestFlechesFenetre::newGridHasTheStandardLayout() {
    QFETCH(int, Lignes);
    QFETCH(int, Colonnes);
    Tape(QStringLiteral("z"));  // something to lose, so that the new grid is a step of its own
    const TGrilleFleches Avant = G();
    m_fenetre->NouvelleGrille(Lignes, Colonnes);
    QCOMPARE(G(), DispositionStandard(Lignes, Colonnes).value());
    QVERIFY(G().Defauts().empty());
    QVERIFY(Vue()->sizeHint().width() >= Colonnes * VueFleches::CotePixels);
    Touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(G(), Avant);
}

void TestFlechesFenetre::lettersTypedRunThroughTheWord_data() {
    QTest::addColumn<bool>("Horizontal");
    QTest::addColumn<QString>("Touches");
    QTest::addColumn<QString>("Debut");  // the word's first letters afterwards
    QTest::newRow("across") << true << QStringLiteral("abc") << QStringLiteral("ABC");
    QTest::newRow("down, after a space") << false << QStringLiteral("abc") << QStringLiteral("ABC");
    QTest::newRow("accents folded") << true << QStringLiteral("éçà") << QStringLiteral("ECA");
    QTest::newRow("digits ignored") << true << QStringLiteral("a1b") << QStringLiteral("AB-");
}

void TestFlechesFenetre::lettersTypedRunThroughTheWord() {
    QFETCH(bool, Horizontal);
    QFETCH(QString, Touches);
    QFETCH(QString, Debut);
    const TFente F = PremierMot(G(), Horizontal, 3).Fente;
    QVERIFY(F.Long >= 3);
    m_fenetre->Document().SelectionneCase(F.Lig, F.Col);
    if (!Horizontal) Touche(Qt::Key_Space);
    Tape(Touches);
    QCOMPARE(Lettres(G(), F).left(Debut.size()), Debut);
    // Typing past the word's end stays on its last square.
    m_fenetre->Document().SelectionneCase(F.Lig, F.Col);
    Tape(QString(F.Long + 2, QLatin1Char('q')));
    QCOMPARE(Lettres(G(), F), QString(F.Long, QLatin1Char('Q')));
    QCOMPARE(G().Lettre(F.LigCase(F.Long), F.ColCase(F.Long)), '\0');
    // Backspace walks back, emptying.
    for (std::int32_t K = 0; K < F.Long; ++K) Touche(Qt::Key_Backspace);
    QCOMPARE(Lettres(G(), F), QString(F.Long, QLatin1Char('-')));
}

void TestFlechesFenetre::squareTurnedAndArrowsChosenByKeys() {
    const TFenteFleche Mot = PremierMot(G(), true, 4);
    const TFente F = Mot.Fente;
    const std::int32_t L = F.LigCase(1), C = F.ColCase(1);
    m_fenetre->Document().SelectionneCase(L, C);
    Tape(QStringLiteral("x"));
    m_fenetre->Document().SelectionneCase(L, C);
    Touche(Qt::Key_NumberSign);
    QVERIFY(G().EstDefinition(L, C));
    QVERIFY(G().Definitions(L, C).empty());
    QCOMPARE(G().FenteDe(Mot.Definition).Long, 1);  // its word now ends before it
    Touche(Qt::Key_1);
    Touche(Qt::Key_2);
    QCOMPARE(G().Definitions(L, C).size(), std::size_t{2});
    QCOMPARE(G().Definitions(L, C)[0].Fleche, TFleche::Droite);
    QCOMPARE(G().Definitions(L, C)[1].Fleche, TFleche::Bas);
    Touche(Qt::Key_3);  // a third is refused
    QCOMPARE(G().Definitions(L, C).size(), std::size_t{2});
    Touche(Qt::Key_1);  // the same key takes it away
    QCOMPARE(G().Definitions(L, C).size(), std::size_t{1});
    QCOMPARE(G().Definitions(L, C)[0].Fleche, TFleche::Bas);
    Touche(Qt::Key_NumberSign);
    QVERIFY(G().EstLettre(L, C));
    QCOMPARE(G().Lettre(L, C), '\0');
    // The context menu offers the same, checked as the square stands.
    Touche(Qt::Key_NumberSign);
    Touche(Qt::Key_4);
    std::unique_ptr<QMenu> Menu(m_fenetre->CreeMenuGrille(nullptr));
    QStringList Coches;
    for (QAction* A : Menu->actions())
        if (A->isChecked()) Coches << A->text().section(QLatin1Char('\t'), 0, 0);
    QCOMPARE(Coches, QStringList{QStringLiteral("Flèche à droite puis en bas")});
}

void TestFlechesFenetre::everyStepUndoneAndRedoneByKeys() {
    const TFente F = PremierMot(G(), false, 3).Fente;
    std::vector<TGrilleFleches> Etats{G()};
    m_fenetre->Document().SelectionneCase(F.Lig, F.Col);
    Touche(Qt::Key_Space);
    const QList<std::function<void()>> Pas{
        [&] { Tape(QStringLiteral("m")); }, [&] { Tape(QStringLiteral("o")); },  [&] { Touche(Qt::Key_NumberSign); },
        [&] { Touche(Qt::Key_2); },         [&] { Touche(Qt::Key_NumberSign); }, [&] { Touche(Qt::Key_Backspace); },
    };
    for (const auto& P : Pas) {
        P();
        QVERIFY(!(G() == Etats.back()));
        Etats.push_back(G());
    }
    for (std::size_t I = Etats.size() - 1; I-- > 0;) {
        Touche(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(G(), Etats[I]);
    }
    for (std::size_t I = 1; I < Etats.size(); ++I) {
        Touche(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(G(), Etats[I]);
    }
}

void TestFlechesFenetre::definitionTypedInPlace() {
    const TRepereDefinition R = PremiereDefinition(G());
    auto* Edit = m_fenetre->findChild<QLineEdit*>(QStringLiteral("EditDefinition"));
    QVERIFY(Edit);
    // Typed in a letter square of its word: the field is that word's definition.
    const TFente F = G().FenteDe(R);
    m_fenetre->Document().SelectionneCase(F.Lig, F.Col);
    Tape(QStringLiteral("ab"));
    m_fenetre->Document().SelectionneCase(F.Lig, F.Col);
    Touche(Qt::Key_Return);
    QVERIFY(Edit->hasFocus());
    TapeDans(Edit, QStringLiteral("Début de l'alphabet, 2 lettres"));
    QTest::keyClick(Edit, Qt::Key_Return);
    QCOMPARE(G().Definitions(R.Lig, R.Col)[static_cast<std::size_t>(R.Rang)].Texte,
             std::string("Début de l'alphabet, 2 lettres"));
    QVERIFY(Vue()->hasFocus());
    // In its own square, the field shows it too; one undo takes it away.
    m_fenetre->Document().SelectionneCase(R.Lig, R.Col);
    m_fenetre->Document().FixeRangCourant(R.Rang);
    QCOMPARE(Edit->text(), QStringLiteral("Début de l'alphabet, 2 lettres"));
    Touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(G().Definitions(R.Lig, R.Col)[static_cast<std::size_t>(R.Rang)].Texte, std::string());
    QCOMPARE(Edit->text(), QString());
}

void TestFlechesFenetre::autosavedAndRestoredInTheNextWindow() {
    m_fenetre->NouvelleGrille(11, 15);
    const TFente F = PremierMot(G(), true, 3).Fente;
    m_fenetre->Document().SelectionneCase(F.Lig, F.Col);
    Tape(QStringLiteral("rue"));
    const TRepereDefinition R = PremierMot(G(), true, 3).Definition;
    m_fenetre->Document().SelectionneCase(R.Lig, R.Col);
    Touche(Qt::Key_Return);
    TapeDans(m_fenetre->findChild<QLineEdit*>(QStringLiteral("EditDefinition")), QStringLiteral("Voie"));
    QTest::keyClick(m_fenetre->findChild<QLineEdit*>(QStringLiteral("EditDefinition")), Qt::Key_Return);
    const TGrilleFleches Attendue = G();
    // Saved after the delay, without closing.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Fichier()), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(LitMotsFleches(Fichier().toStdString()).Grille == Attendue, 5000);
    Ouvre();
    QCOMPARE(G(), Attendue);
    QVERIFY(m_fenetre->Document().PileAnnulation()->count() == 0);
}

void TestFlechesFenetre::refusedSavedFileIsSaidAndKeptAside() {
    m_fenetre.reset();
    QFile Mauvais(Fichier());
    QVERIFY(Mauvais.open(QIODevice::WriteOnly));
    Mauvais.write("MOTS CROISES 7\r\n");
    Mauvais.close();
    Ouvre();
    QCOMPARE(G(), DispositionStandard(11, 15).value());
    QVERIFY(m_fenetre->findChild<QLabel*>(QStringLiteral("LabelEtat"))->text().contains(QStringLiteral("refusée")));
    const TFente F = PremierMot(G(), true, 2).Fente;
    m_fenetre->Document().SelectionneCase(F.Lig, F.Col);
    Tape(QStringLiteral("a"));
    m_fenetre.reset();  // closing saves
    const QString Aside = QString::fromStdString(m_dossier) + QStringLiteral("Mots fléchés (refusé 1).txt");
    QFile Garde(Aside);
    QVERIFY(Garde.open(QIODevice::ReadOnly));
    QCOMPARE(Garde.readAll(), QByteArray("MOTS CROISES 7\r\n"));
    QCOMPARE(LitMotsFleches(Fichier().toStdString()).Grille->Lettre(F.Lig, F.Col), 'A');
}

// The standard layout filled from the context menu, behind its dialog: every word of two letters
// or more a listed word, none twice (so each crossing holds: both words share its square), every
// letter square filled, the definitions kept, the summary shown, a check finding nothing wrong;
// one undo brings the empty grid back.
void TestFlechesFenetre::fillFromTheMenuListsEveryWordAndIsOneStep_data() {
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    QTest::addRow("5 x 5") << 5 << 5;
    QTest::addRow("7 x 9") << 7 << 9;
    QTest::addRow("11 x 15") << 11 << 15;
}

void TestFlechesFenetre::fillFromTheMenuListsEveryWordAndIsOneStep() {
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    const TLexique* Lexique = LexiqueDesListes();
    if (!Lexique) QSKIP("VERBARIUM_DATA does not name the data/ folder");
    m_fenetre.reset();
    m_fenetre = std::make_unique<FenetreFleches>(std::string(), Lexique);
    m_fenetre->FixeSourceRemplissage(
        [] {
            TOptionsRemplissage O;
            O.NoteMin = 1;
            return O;
        },
        [] { return TNotesUtilisateur{}; });
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    Vue()->setFocus();
    m_fenetre->NouvelleGrille(lignes, colonnes);
    const TGrilleFleches Vide = G();
    const int Pas = m_fenetre->Document().PileAnnulation()->count();

    ChoisitDansMenuContextuel(Vue(), QStringLiteral("ActionRemplirGrille"));
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY_WITH_TIMEOUT(m_fenetre->Document().PileAnnulation()->count() == Pas + 1, 120000);
    const TGrilleFleches Remplie = G();
    const auto Index = IndexMots(*Lexique, TChoixDico::Tous);
    std::vector<std::string> Vus;
    for (const TFente& F : Remplie.Fentes()) {
        if (F.Long < 2) continue;
        const std::string Mot = Remplie.MotFente(F);
        QVERIFY2(Index->Listes[static_cast<std::size_t>(F.Long)].Numero(Mot) >= 0, Mot.c_str());
        QVERIFY2(std::find(Vus.begin(), Vus.end(), Mot) == Vus.end(), Mot.c_str());
        Vus.push_back(Mot);
    }
    QVERIFY(!Vus.empty());
    for (std::int32_t L = 1; L <= Remplie.Lignes(); ++L)
        for (std::int32_t C = 1; C <= Remplie.Colonnes(); ++C) {
            QCOMPARE(Remplie.EstDefinition(L, C), Vide.EstDefinition(L, C));
            if (Remplie.EstLettre(L, C)) QVERIFY(Remplie.Lettre(L, C) != 0);
            if (Remplie.EstDefinition(L, C)) QCOMPARE(Remplie.Definitions(L, C), Vide.Definitions(L, C));
        }
    const auto* Etat = m_fenetre->findChild<QLabel*>(QStringLiteral("LabelEtat"));
    QVERIFY2(Etat->text().startsWith(QStringLiteral("Grille remplie.")), qPrintable(Etat->text()));
    // The check of what was filled finds nothing wrong.
    ChoisitDansMenuContextuel(Vue(), QStringLiteral("ActionVerifierGrille"));
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY_WITH_TIMEOUT(Etat->text().startsWith(QStringLiteral("Aucun problème")), 60000);

    // Back from the dialog, the grid has the keyboard again.
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    Vue()->setFocus();
    QTRY_VERIFY(Vue()->hasFocus());
    Touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(G(), Vide);
}

// Ctrl+M on the crossword page opens the arrow-word window, the same one the next time.
void TestFlechesFenetre::ctrlMOpensTheWindowFromTheMainWindow() {
    m_fenetre.reset();
    TForm1 Form;
    Form.show();
    Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form));
    // The user turns to the page "Mots croisés", where the key belongs.
    auto* Onglets = Form.Notebook1->findChild<QTabBar*>();
    for (int Index = 0; Index < Onglets->count(); ++Index)
        if (Form.Notebook1->widget(Index) == Form.PageMotsCroises)
            QTest::mouseClick(Onglets, Qt::LeftButton, {}, Onglets->tabRect(Index).center());
    QCOMPARE(Form.Notebook1->currentWidget(), Form.PageMotsCroises);
    QVERIFY(!Form.findChild<FenetreFleches*>());
    Form.StringGridMotsCroises->setFocus();
    QTest::keyClick(Form.StringGridMotsCroises, Qt::Key_M, Qt::ControlModifier);
    auto* Fenetre = Form.findChild<FenetreFleches*>();
    QVERIFY(Fenetre);
    QTRY_VERIFY(Fenetre->isVisible());
    Fenetre->close();
    QTRY_VERIFY(!Fenetre->isVisible());
    Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form));
    Form.StringGridMotsCroises->setFocus();
    QTest::keyClick(Form.StringGridMotsCroises, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Form.findChild<FenetreFleches*>(), Fenetre);
    QTRY_VERIFY(Fenetre->isVisible());
}

QTEST_MAIN(TestFlechesFenetre)
#include "tst_fleches_fenetre.moc"
