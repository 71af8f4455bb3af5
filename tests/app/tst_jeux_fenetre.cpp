// SPDX-License-Identifier: MPL-2.0
// Word games in the window: the result memo's orders and points, the scroll bar that matches
// the lines shown, and Ctrl+Q closing (and saving) the window.
#include <QtTest>

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QStandardPaths>

#include <memory>

#include "app/Form1.h"
#include "tests/app/pagerecherche.h"
#include "common/aides.h"
#include "common/dossiertest.h"
#include "core/analyses.h"
#include "core/recherche.h"
#include "lcl/controles.h"
#include "lcl/memosortie.h"

using namespace verbarium;

namespace {

QAction* Entree(QMenu* Menu, const QString& Texte) {
    for (QAction* A : Menu->actions()) {
        if (A->text() == Texte) return A;
        if (A->menu())
            if (QAction* B = Entree(A->menu(), Texte)) return B;
    }
    return nullptr;
}

}  // namespace

class TestJeuxFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        m_dossier = std::make_unique<TDossierDeTest>();
        QVERIFY(m_dossier->EstPret());
        EcritListes(m_dossier->Chemin(), {"RAT", "RATES", "ABSTENIR", "SATIRE", "TARIN", "ZOO"}, {"TRIESTE"});
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup() {
        m_form.reset();
        m_dossier.reset();
    }

    void menuOrdersAndPointsRedoTheSearch_data();
    void menuOrdersAndPointsRedoTheSearch();
    void plus1AndProbabilityOrders_data();
    void plus1AndProbabilityOrders();
    void wordMenuAnalysesConjugatesAndExtends_data();
    void wordMenuAnalysesConjugatesAndExtends();
    void analysesReadOnFirstUseNotAtStartUp();
    void scrollBarMatchesTheLinesShown();
    void ctrlQClosesAndSaves();

private:
    std::unique_ptr<TDossierDeTest> m_dossier;
    std::unique_ptr<TForm1> m_form;
};

void TestJeuxFenetre::menuOrdersAndPointsRedoTheSearch_data() {
    QTest::addColumn<QString>("entree");
    QTest::addColumn<int>("ordre");
    QTest::addColumn<bool>("points");
    QTest::addRow("longest first") << "plus longs d'abord" << int(TOrdre::Longs) << false;
    QTest::addRow("points") << "points" << int(TOrdre::Points) << false;
    QTest::addRow("A to Z") << "ordre alphabétique" << int(TOrdre::Alpha) << false;
    QTest::addRow("note") << "note" << int(TOrdre::Note) << false;
    QTest::addRow("show the points") << "Afficher les points" << int(TOrdre::Longueur) << true;
}

void TestJeuxFenetre::menuOrdersAndPointsRedoTheSearch() {
    QFETCH(QString, entree);
    QFETCH(int, ordre);
    QFETCH(bool, points);
    LabeledEdit1(*m_form)->setText(QStringLiteral("*"));
    LabeledEditStock(*m_form)->setText(QStringLiteral("ESARINT?"));
    m_form->ButtonChercheMotsClick();
    std::unique_ptr<QMenu> Menu(m_form->MemoResultat->CreeMenu(-1, nullptr));
    QAction* A = Entree(Menu.get(), entree);
    QVERIFY(A);
    A->trigger();

    TRequeteRecherche R;
    R.Filtre = "*";
    R.Lettres = "ESARINT?";
    R.Max = "1000";
    R.Ordre = static_cast<TOrdre>(ordre);
    R.AvecPoints = points;
    const QStringList Attendu = EnTextes(LignesRecherche(ChercheMots(m_form->Lexique(), R)));
    QCOMPARE(m_form->MemoResultat->Lines(), Attendu);
    QVERIFY(Attendu.contains(points ? "AbSTENIR\t7" : "AbSTENIR"));

    // The choice holds for the next search, and the menu shows it.
    m_form->ButtonChercheMotsClick();
    QCOMPARE(m_form->MemoResultat->Lines(), Attendu);
    std::unique_ptr<QMenu> Apres(m_form->MemoResultat->CreeMenu(-1, nullptr));
    QVERIFY(Entree(Apres.get(), entree)->isChecked());
    // A word line under the order's heading is still a word for the notes entries.
    const int Premier = static_cast<int>(Attendu.indexOf(points ? "RAT\t3" : "RAT"));
    std::unique_ptr<QMenu> SurMot(m_form->MemoResultat->CreeMenu(Premier, nullptr));
    QVERIFY(Entree(SurMot.get(), QStringLiteral("Noter ce mot…"))->isEnabled());
}

void TestJeuxFenetre::plus1AndProbabilityOrders_data() {
    QTest::addColumn<QString>("entree");
    QTest::addColumn<int>("ordre");
    QTest::addColumn<QString>("lettres");
    QTest::addColumn<QStringList>("debut");
    // RATES is RATE and an S of the board.
    QTest::addRow("tirage + 1") << "tirage + 1" << int(TOrdre::Plus1) << "RATE" << QStringList{"--- + S ---", "RATES"};
    QTest::addRow("probabilité") << "probabilité" << int(TOrdre::Probabilite) << "ESARINT?" << QStringList{};
}

void TestJeuxFenetre::plus1AndProbabilityOrders() {
    QFETCH(QString, entree);
    QFETCH(int, ordre);
    QFETCH(QString, lettres);
    QFETCH(QStringList, debut);
    LabeledEdit1(*m_form)->setText(QString());
    LabeledEditStock(*m_form)->setText(lettres);
    m_form->ButtonChercheMotsClick();
    std::unique_ptr<QMenu> Menu(m_form->MemoResultat->CreeMenu(-1, nullptr));
    QAction* A = Entree(Menu.get(), entree);
    QVERIFY(A);
    A->trigger();
    TRequeteRecherche R;
    R.Lettres = lettres.toStdString();
    R.Max = "1000";
    R.Ordre = static_cast<TOrdre>(ordre);
    const QStringList Attendu = EnTextes(LignesRecherche(ChercheMots(m_form->Lexique(), R)));
    QCOMPARE(m_form->MemoResultat->Lines(), Attendu);
    for (const QString& L : debut) QVERIFY2(Attendu.contains(L), qPrintable(Attendu.join('|')));
    // The other orders' lines differ: the choice was taken.
    R.Ordre = TOrdre::Longueur;
    QVERIFY(EnTextes(LignesRecherche(ChercheMots(m_form->Lexique(), R))) != Attendu);
}

void TestJeuxFenetre::wordMenuAnalysesConjugatesAndExtends_data() {
    QTest::addColumn<QString>("entree");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QStringList>("lignes");
    QTest::addRow("analysis, two readings")
        << "Analyse du mot"
        << "RATES"
        << QStringList{"RATES : rate, nom, féminin pluriel",
                       "RATES : rater, verbe, présent de l'indicatif, 2e personne du "
                       "singulier"};
    QTest::addRow("conjugation") << "Conjugaison"
                                 << "RATES" << QStringList{};
    QTest::addRow("extensions") << "Rallonges"
                                << "RAT" << QStringList{};
}

void TestJeuxFenetre::wordMenuAnalysesConjugatesAndExtends() {
    QFETCH(QString, entree);
    QFETCH(QString, mot);
    QFETCH(QStringList, lignes);
    const QByteArray Texte = "# fixture\n=rate\tnom\nRATE\tfem.sg\nRATES\tfem.pl\n=rater\tverbe\nRATES\tipre.2sg\n";
    EcritFichier(m_dossier->Chemin() + "/Analyses_mots.txt", Texte);
    LabeledEdit1(*m_form)->setText(QStringLiteral("*"));
    LabeledEditStock(*m_form)->setText(QStringLiteral("ESARINT?"));
    m_form->ButtonChercheMotsClick();
    const int Ligne = static_cast<int>(m_form->MemoResultat->Lines().indexOf(mot));
    QVERIFY(Ligne >= 0);
    std::unique_ptr<QMenu> Menu(m_form->MemoResultat->CreeMenu(Ligne, nullptr));
    QAction* A = Entree(Menu.get(), entree);
    QVERIFY(A && A->isEnabled());
    A->trigger();
    const TAnalyses Analyses = TAnalyses::DeTexte(Texte.toStdString());
    QStringList Attendu;
    if (entree == "Analyse du mot") Attendu = EnTextes(LignesAnalyse(Analyses, mot.toStdString()));
    if (entree == "Conjugaison") Attendu = EnTextes(LignesConjugaison(Analyses, mot.toStdString()));
    if (entree == "Rallonges") {
        TRequeteRecherche R;
        R.Rallonges = mot.toStdString();
        R.Lettres = "*";
        R.Max = "1000";
        R.Choix = TChoixDico::Communs;
        Attendu = EnTextes(LignesRecherche(ChercheMots(m_form->Lexique(), R)));
        QVERIFY(Attendu.contains("RATES"));
    }
    QVERIFY(!Attendu.isEmpty());
    QCOMPARE(m_form->MemoResultat->Lines(), Attendu);
    for (const QString& L : lignes) QVERIFY2(Attendu.contains(L), qPrintable(Attendu.join('|')));
    // A line off any word has the entries, disabled.
    std::unique_ptr<QMenu> Hors(m_form->MemoResultat->CreeMenu(-1, nullptr));
    QVERIFY(!Entree(Hors.get(), entree)->isEnabled());
}

void TestJeuxFenetre::analysesReadOnFirstUseNotAtStartUp() {
    // No readings file when the window starts: a clear line, nothing else lost.
    LabeledEdit1(*m_form)->setText(QStringLiteral("RAT"));
    LabeledEditStock(*m_form)->setText(QStringLiteral("*"));
    m_form->ButtonChercheMotsClick();
    const int Ligne = static_cast<int>(m_form->MemoResultat->Lines().indexOf("RAT"));
    QVERIFY(Ligne >= 0);
    std::unique_ptr<QMenu> Menu(m_form->MemoResultat->CreeMenu(Ligne, nullptr));
    Entree(Menu.get(), "Analyse du mot")->trigger();
    QCOMPARE(m_form->MemoResultat->Lines().size(), 1);
    QVERIFY(m_form->MemoResultat->Lines().front().startsWith("Le fichier « Analyses_mots.txt »"));
    // The file put in place meanwhile is read at the next use.
    EcritFichier(m_dossier->Chemin() + "/Analyses_mots.txt", "=rat\tnom\nRAT\tmas.sg\n");
    m_form->ButtonChercheMotsClick();
    std::unique_ptr<QMenu> Encore(m_form->MemoResultat->CreeMenu(Ligne, nullptr));
    Entree(Encore.get(), "Analyse du mot")->trigger();
    QCOMPARE(m_form->MemoResultat->Lines(), QStringList{"RAT : rat, nom, masculin singulier"});
}

void TestJeuxFenetre::scrollBarMatchesTheLinesShown() {
    QStringList Lignes;
    for (int I = 0; I < 3000; ++I) Lignes << QStringLiteral("LIGNE %1").arg(I);
    TMemoSortie* Memo = m_form->MemoResultat;
    Memo->SetLines(Lignes);
    QScrollBar* Barre = Memo->verticalScrollBar();
    QTRY_VERIFY(Barre->maximum() > 0);
    const int Hauteur = Memo->visualRect(Memo->model()->index(0, 0)).height();
    QVERIFY(Hauteur > 0);
    // The handle's share of the track is the share of the lines shown.
    QVERIFY(qAbs(double(Barre->pageStep()) / (Barre->maximum() + Barre->pageStep()) -
                 double(Memo->viewport()->height()) / (Hauteur * 3000)) < 0.01);
    for (const int Part : {0, 1, 2, 3, 4}) {
        Barre->setValue(Barre->maximum() * Part / 4);
        const int Premiere = Memo->indexAt(QPoint(2, 0)).row();
        QCOMPARE(Premiere, Barre->value() / Hauteur);
    }
    // At the end of the track the last line is shown.
    const QRect Derniere = Memo->visualRect(Memo->model()->index(2999, 0));
    QVERIFY(Derniere.bottom() < Memo->viewport()->height() + 1);
    QVERIFY(Derniere.top() >= 0);
}

void TestJeuxFenetre::ctrlQClosesAndSaves() {
    const QString Grille = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Verbarium/Mots croisés.txt");
    QFile::remove(Grille);
    QTest::keyClick(m_form.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!m_form->isVisible());
    QVERIFY(QFile::exists(Grille));
}

QTEST_MAIN(TestJeuxFenetre)
#include "tst_jeux_fenetre.moc"
