// SPDX-License-Identifier: MPL-2.0
// Export from the real window, headless: the grid's context menu over a square and over a black
// panel, the grid exported as the user sees it (a letter still being typed included), the
// extension taken from the chosen filter, and the message when the file cannot be written.
#include <QApplication>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>

#include "app/Form1.h"
#include "common/aides.h"
#include "common/dossiertest.h"
#include "lcl/controles.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

namespace {

// The saved grid the window restores: 3 rows of 4, black squares at (1, 2) and (3, 3).
const QByteArray GrilleSauvee = "C*AT\r\n----\r\n--*A";
// What exporting its page says first: none of its 7 slots has a definition.
const QString Avertissement = QStringLiteral("7 mots n'ont pas de définition.");

QMenu* MenuOuvert() {
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* Menu = qobject_cast<QMenu*>(W); Menu && Menu->isVisible()) return Menu;
    return nullptr;
}

QStringList Entrees(const QMenu* Menu) {
    QStringList Textes;
    for (const QAction* Action : Menu->actions()) Textes << Action->text();
    return Textes;
}

QAction* Entree(const QMenu* Menu, const QString& Texte) {
    for (QAction* Action : Menu->actions())
        if (Action->text() == Texte) return Action;
    return nullptr;
}

// The solution rows of an ipuz file, "#" black and "-" empty.
QStringList SolutionIpuz(const QString& Chemin) {
    QStringList Rangees;
    for (const QJsonValue& Rangee : QJsonDocument::fromJson(LitFichier(Chemin)).object()["solution"].toArray()) {
        QString Texte;
        for (const QJsonValue& Case : Rangee.toArray()) Texte += Case.isNull() ? QStringLiteral("-") : Case.toString();
        Rangees << Texte;
    }
    return Rangees;
}

// The text of a PDF file as poppler reads it, blanks left out; empty without pdftotext.
QString TextePdf(const QString& Chemin) {
    const QString Programme = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (Programme.isEmpty()) return {};
    QProcess P;
    P.start(Programme, {Chemin, QStringLiteral("-")});
    if (!P.waitForFinished(60000)) return {};
    return QString::fromUtf8(P.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

// Closes every modal box shortly after it opens and keeps its text: a box no one expected ends
// its wait at once, and the test that opened it fails with its text instead of hanging. The
// warning before a page is exported is answered "Continuer".
class TFermeBoites : public QObject {
public:
    TFermeBoites() {
        connect(&m_minuterie, &QTimer::timeout, this, [this] {
            auto* Boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!Boite) return;
            auto* Message = qobject_cast<QMessageBox*>(Boite);
            m_textes << (Message ? Message->text() : Boite->windowTitle());
            if (Message)
                for (QAbstractButton* Bouton : Message->buttons())
                    if (Bouton->text() == QStringLiteral("Continuer")) return Bouton->click();
            Boite->reject();
        });
        m_minuterie.start(50);
    }
    // The texts of the boxes closed so far, forgotten once taken.
    QStringList Prend() { return std::exchange(m_textes, {}); }

private:
    QTimer m_minuterie;
    QStringList m_textes;
};

}  // namespace

class TestExportFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void contextMenuOverSquareAndBlackPanel_data();
    void contextMenuOverSquareAndBlackPanel();
    void exportsGridAsShownWithTypedLetter();
    void extensionComesFromChosenFilter_data();
    void extensionComesFromChosenFilter();
    void cancelledDialogWritesNothing();
    void unwritableTargetShowsMessage();

private:
    // The window on its crossword page over the saved grid; the save dialog answers Reponse.
    bool Ouvre();
    std::unique_ptr<TDossierDeTest> m_dossier;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TFermeBoites> m_boites;
    QString m_reponse;
    QString m_filtre;
    QString m_titre;
};

void TestExportFenetre::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestExportFenetre::init() {
    m_dossier = std::make_unique<TDossierDeTest>();
    QVERIFY(m_dossier->EstPret());
    const QString Donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(Donnees.startsWith(m_dossier->Chemin()));
    EcritFichier(Donnees + QStringLiteral("/Verbarium/Mots croisés.txt"), GrilleSauvee);
    m_reponse.clear();
    m_filtre.clear();
    m_titre.clear();
    m_boites = std::make_unique<TFermeBoites>();
    QVERIFY(Ouvre());
}

void TestExportFenetre::cleanup() {
    // A box the test did not take was one it did not expect.
    const QStringList Boites = m_boites->Prend();
    m_boites.reset();
    m_form.reset();
    m_dossier.reset();
    QVERIFY2(Boites.isEmpty(), qPrintable(Boites.join('\n')));
}

bool TestExportFenetre::Ouvre() {
    m_form = std::make_unique<TForm1>();
    m_form->DemandeFichierExport = [this](const QString& Titre, QString* Filtre) {
        m_titre = Titre;
        *Filtre = m_filtre;
        return m_reponse;
    };
    m_form->show();
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get())) return false;
    auto* Onglets = m_form->Notebook1->findChild<QTabBar*>();
    for (int Index = 0; Index < Onglets->count(); ++Index)
        if (Onglets->tabText(Index) == QStringLiteral("Mots croisés"))
            QTest::mouseClick(Onglets, Qt::LeftButton, {}, Onglets->tabRect(Index).center());
    return m_form->Notebook1->currentWidget() == m_form->PageMotsCroises;
}

void TestExportFenetre::contextMenuOverSquareAndBlackPanel_data() {
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    QTest::addRow("white square") << 2 << 3;
    QTest::addRow("black square under its panel") << 1 << 2;
}

void TestExportFenetre::contextMenuOverSquareAndBlackPanel() {
    QFETCH(int, lig);
    QFETCH(int, col);
    TVueGrille* Grille = m_form->StringGridMotsCroises;
    const QRect Cellule = Grille->visualRect(Grille->model()->index(lig, col));
    const QPoint DansFenetre = Grille->viewport()->mapTo(m_form.get(), Cellule.center());
    // The control the user's right click lands on: the grid, or the black painted over the square.
    QWidget* Sous = m_form->childAt(DansFenetre);
    QVERIFY(Sous);
    const QPoint Local = Sous->mapFrom(m_form.get(), DansFenetre);
    QContextMenuEvent Clic(QContextMenuEvent::Mouse, Local, Sous->mapToGlobal(Local));
    QApplication::sendEvent(Sous, &Clic);

    QMenu* Menu = nullptr;
    QTRY_VERIFY((Menu = MenuOuvert()) != nullptr);
    // The entries in order, "" for a separator.
    QCOMPARE(Entrees(Menu),
             QStringLiteral(
                 "Annuler|Rétablir||Case noire|Case blanche|Effacer les lettres|Cases noires||"
                 "Vérifier la grille|Statistiques de la grille|Remplir la grille|Autre remplissage|Sélection|"
                 "Options du remplissage…|Autre mot ici||Exporter la grille…|Exporter la "
                 "solution…|Imprimer…||Définitions…|Mots fléchés…||Nouvelle grille|Ouvrir…|Enregistrer|Enregistrer "
                 "sous…|Fichiers récents|Grilles précédentes||Aide…")
                 .split(QLatin1Char('|')));
    // At the click; moved up only as far as the screen's bottom edge requires.
    const QPoint Point = Sous->mapToGlobal(Local);
    const int Haut = std::min(Point.y(), Menu->screen()->availableGeometry().bottom() + 1 - Menu->height());
    QVERIFY((Menu->geometry().topLeft() - QPoint(Point.x(), Haut)).manhattanLength() <= 2);
    Menu->close();
    QTRY_VERIFY(MenuOuvert() == nullptr);
}

void TestExportFenetre::exportsGridAsShownWithTypedLetter() {
    // "E" typed into (2, 1) just before the menu is used.
    TVueGrille* Grille = m_form->StringGridMotsCroises;
    Grille->setCurrentCell(2, 1);
    Grille->setFocus();
    QTest::keyClick(Grille, Qt::Key_E, Qt::NoModifier);
    QCOMPARE(Grille->Cells(1, 2), QStringLiteral("E"));

    m_reponse = m_dossier->Chemin() + QStringLiteral("/grille.ipuz");
    std::unique_ptr<QMenu> Menu(m_form->CreeMenuGrille(nullptr));
    Entree(Menu.get(), QStringLiteral("Exporter la solution…"))->trigger();
    QCOMPARE(m_titre, QStringLiteral("Exporter la solution"));
    QCOMPARE(SolutionIpuz(m_reponse), (QStringList{"C#AT", "E---", "--#A"}));

    m_reponse = m_dossier->Chemin() + QStringLiteral("/grille.png");
    Entree(Menu.get(), QStringLiteral("Exporter la grille…"))->trigger();
    QCOMPARE(m_titre, QStringLiteral("Exporter la grille"));
    const QImage Image(m_reponse);
    QVERIFY(!Image.isNull());
    QCOMPARE(qRound(Image.dotsPerMeterX() * 0.0254), 300);

    // As PDF, the solution's page shows the letters that the grid's page leaves out.
    const QString PageGrille = m_dossier->Chemin() + QStringLiteral("/grille.pdf");
    const QString PageSolution = m_dossier->Chemin() + QStringLiteral("/solution.pdf");
    m_reponse = PageGrille;
    Entree(Menu.get(), QStringLiteral("Exporter la grille…"))->trigger();
    m_reponse = PageSolution;
    Entree(Menu.get(), QStringLiteral("Exporter la solution…"))->trigger();
    QVERIFY(QFileInfo::exists(PageGrille) && QFileInfo::exists(PageSolution));
    // The grid's pages (PNG, PDF) warned first; the solution and the ipuz file did not.
    QCOMPARE(m_boites->Prend(), QStringList(2, Avertissement));
    const QString TexteGrille = TextePdf(PageGrille);
    const QString TexteSolution = TextePdf(PageSolution);
    if (TexteGrille.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed: the PDF's letters were not read");
    for (const QChar Lettre : QStringLiteral("CATE")) {
        QVERIFY2(TexteSolution.contains(Lettre), qPrintable(TexteSolution));
        QVERIFY2(!TexteGrille.contains(Lettre), qPrintable(TexteGrille));
    }
}

void TestExportFenetre::extensionComesFromChosenFilter_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QString>("ecrit");
    QTest::addColumn<bool>("avertit");  // a page, not an ipuz file
    QTest::addRow("no extension, PDF") << "grille"
                                       << "PDF (*.pdf)"
                                       << "grille.pdf" << true;
    QTest::addRow("no extension, ipuz") << "grille"
                                        << "ipuz (*.ipuz)"
                                        << "grille.ipuz" << false;
    QTest::addRow("other extension") << "grille.txt"
                                     << "SVG (*.svg)"
                                     << "grille.txt.svg" << true;
    QTest::addRow("extension typed wins") << "grille.png"
                                          << "PDF (*.pdf)"
                                          << "grille.png" << true;
}

void TestExportFenetre::extensionComesFromChosenFilter() {
    QFETCH(QString, nom);
    QFETCH(QString, filtre);
    QFETCH(QString, ecrit);
    QFETCH(bool, avertit);
    QTemporaryDir Sortie;
    m_reponse = Sortie.filePath(nom);
    m_filtre = filtre;
    m_form->ExporteGrilleClick(false);
    QCOMPARE(QDir(Sortie.path()).entryList(QDir::Files), QStringList{ecrit});
    QCOMPARE(m_boites->Prend(), avertit ? QStringList{Avertissement} : QStringList{});
}

void TestExportFenetre::cancelledDialogWritesNothing() {
    const QStringList Avant = QDir(m_dossier->Chemin()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    m_reponse.clear();
    m_form->ExporteGrilleClick(true);
    QCOMPARE(QDir(m_dossier->Chemin()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), Avant);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestExportFenetre::unwritableTargetShowsMessage() {
    m_reponse = m_dossier->Chemin() + QStringLiteral("/absent/grille.pdf");
    m_form->ExporteGrilleClick(false);
    QCOMPARE(
        m_boites->Prend(),
        QStringList() << Avertissement
                      << QStringLiteral(
                             "Exportation impossible : le dossier « %1/absent » n'existe pas ; aucun fichier écrit.")
                             .arg(m_dossier->Chemin()));
    QVERIFY(!QFileInfo::exists(m_dossier->Chemin() + QStringLiteral("/absent")));
}

QTEST_MAIN(TestExportFenetre)
#include "tst_export_fenetre.moc"
