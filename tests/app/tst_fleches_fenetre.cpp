// SPDX-License-Identifier: MPL-2.0
// The arrow-word window driven by real keys: a new grid of the standard layout, letters typed
// through a word, a square turned into a definition square with its arrows and back, every step
// undone and redone, a definition typed in place, and the grid autosaved in the per-user folder
// (test mode) and back in the next window; a refused saved file is said and kept aside.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/FenetreFleches.h"
#include "app/Form1.h"
#include "core/dispositionfleches.h"
#include "core/fichierfleches.h"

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

QTEST_MAIN(TestFlechesFenetre)
#include "tst_fleches_fenetre.moc"
