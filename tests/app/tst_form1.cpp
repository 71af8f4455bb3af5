// SPDX-License-Identifier: MPL-2.0
// The main window, headless: start-up, start pages, notebook coupling, the layout's controls
// and their defaults, the statistics page, the word search end to end, and closing.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <QtTest>

#include <memory>

#include "app/Form1.h"
#include "tests/app/pagerecherche.h"
#include "casesnoires.h"
#include "common/aides.h"
#include "common/dossiertest.h"
#include "lcl/controles.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

namespace {

// The window as the program builds it (its constructor runs FormCreate).
std::unique_ptr<TForm1> NouvelleFenetre(const TOptionsChargement& Options = {}) {
    return std::make_unique<TForm1>(Options);
}

// The words a search for every word finds, through the search page's button, whichever page
// is in front: what the dictionary list's choice scans.
QStringList MotsTrouves(TForm1& Form) {
    LabeledEdit1(Form)->setText(QStringLiteral("*"));
    ButtonChercheMots(Form)->click();
    QStringList Mots;
    for (const QString& Ligne : Form.MemoResultat->Lines())
        if (!Ligne.startsWith(QLatin1String("---"))) Mots << Ligne;
    return Mots;
}

// Shown and active, so that clicks and keys reach it.
bool Affiche(TForm1& Form) {
    Form.show();
    Form.activateWindow();
    return QTest::qWaitForWindowActive(&Form);
}

void CliqueOnglet(TNotebook* Carnet, const QString& Caption) {
    auto* Onglets = Carnet->findChild<QTabBar*>();
    for (int Index = 0; Index < Onglets->count(); ++Index)
        if (Onglets->tabText(Index) == Caption) {
            QTest::mouseClick(Onglets, Qt::LeftButton, {}, Onglets->tabRect(Index).center());
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no tab %1").arg(Caption)));
}

// Replaces a field's text the way a user does: select all, then type (accents included).
void Tape(QWidget* Champ, const QString& Texte) {
    Champ->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Champ, Qt::Key_Delete);
    for (QChar Caractere : Texte)
        QTest::sendKeyEvent(QTest::Click, Champ, static_cast<Qt::Key>(Caractere.toUpper().unicode()),
                            QString(Caractere), Qt::NoModifier);
}

// The nearest page or group box holding a control.
QString Conteneur(const QWidget* Controle) {
    for (const QWidget* Parent = Controle->parentWidget(); Parent; Parent = Parent->parentWidget()) {
        const QString Nom = Parent->objectName();
        if (Nom.startsWith(QLatin1String("Page")) || qobject_cast<const TGroupBox*>(Parent)) return Nom;
    }
    return {};
}

// Brings forward the page holding a control: a page gets its size when it is first shown.
void MontrePage(QWidget* Controle) {
    for (QWidget* Page = Controle; Page && Page->parentWidget(); Page = Page->parentWidget())
        for (QWidget* Haut = Page->parentWidget(); Haut; Haut = Haut->parentWidget())
            if (auto* Carnet = qobject_cast<TNotebook*>(Haut)) {
                if (Carnet->indexOf(Page) >= 0) {
                    Carnet->setCurrentWidget(Page);
                    return;
                }
                break;
            }
}

// Every character as wide as any other.
bool ChassePersistante(const QFont& Police) {
    const QFontMetrics Mesure(Police);
    return Mesure.horizontalAdvance(QLatin1Char('i')) == Mesure.horizontalAdvance(QLatin1Char('W')) &&
           Mesure.horizontalAdvance(QLatin1Char('.')) == Mesure.horizontalAdvance(QLatin1Char('m'));
}

const QStringList QuatreLignesSansFichiers = {
    QStringLiteral("Le fichier \"Noms_communs.txt\" n'a pas été trouvé."),
    QStringLiteral("Consultez la rubrique \"Installation\"."),
    QStringLiteral("Le fichier \"Noms_propres.dat\" n'a pas été trouvé."),
    QStringLiteral("Consultez la rubrique \"Installation\"."),
};

}  // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startWithoutListsGivesFourLines();
    void startCreatesDataFolder();
    void startPages();
    void notebooksAreCoupled();
    void windowAndPages();
    void controlsPlaced_data();
    void controlsPlaced();
    void controlTextsAndAccessibleNames_data();
    void controlTextsAndAccessibleNames();
    void listDefaults_data();
    void listDefaults();
    void memoDefaults_data();
    void memoDefaults();
    void outputMemoDefaults_data();
    void outputMemoDefaults();
    void outputFonts();
    void tabOrder();
    void blackSquaresPaintedByGrid();
    void informationPageTexts_data();
    void informationPageTexts();
    void informationPageTextsUnwrapped();
    void statisticsWithoutLists();
    void wordSearch_data();
    void wordSearch();
    void enterInAnyFieldSearches_data();
    void enterInAnyFieldSearches();
    void listsFoundBesideTheProgram();
    void closeKeepsLetterBeingTyped();
    void destroyedRightAfterTyping();

private:
    std::unique_ptr<TDossierDeTest> m_dossier;
};

void TestForm1::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void TestForm1::init() {
    // The crossword saved at close lives under the home folder: each test gets its own.
    m_dossier = std::make_unique<TDossierDeTest>();
    QVERIFY(m_dossier->EstPret());
}

void TestForm1::cleanup() { m_dossier.reset(); }

void TestForm1::startWithoutListsGivesFourLines() {
    auto Form = NouvelleFenetre();
    QCOMPARE(Form->MemoResultat->Lines(), QuatreLignesSansFichiers);
    QVERIFY(!Form->isVisible());  // everything happened before the window was shown
}

void TestForm1::startCreatesDataFolder() {
    // A fresh account: not even the parent of the data folder exists.
    const QByteArray AncienHome = qgetenv("HOME");
    const QString Maison = QDir(m_dossier->Chemin()).filePath(QStringLiteral("maison"));
    qputenv("HOME", Maison.toUtf8());
    const QString Base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    auto Form = NouvelleFenetre();
    qputenv("HOME", AncienHome);

    QVERIFY(Base.startsWith(Maison));
    QCOMPARE(QString::fromStdString(Form->DossierAppData()), Base + QStringLiteral("/Verbarium/"));
    QVERIFY(QFileInfo(QString::fromStdString(Form->DossierAppData())).isDir());
}

void TestForm1::startPages() {
    EcritListes(m_dossier->Chemin(), {"CHAT"}, {"PARIS"});
    auto Form = NouvelleFenetre();
    QCOMPARE(Form->Notebook1->ActivePage(), QStringLiteral("Recherche de mots"));
    QCOMPARE(Form->Notebook2->ActivePage(), QStringLiteral("Exemples"));
    QCOMPARE(Form->Notebook2->currentWidget(), Form->PageExemples);
    // The search scans both lists, as the dictionary list shows.
    QCOMPARE(MotsTrouves(*Form), (QStringList{QStringLiteral("CHAT"), QStringLiteral("    PARIS")}));
}

void TestForm1::notebooksAreCoupled() {
    EcritListes(m_dossier->Chemin(), {"CHAT"}, {"PARIS"});
    const QStringList LesDeux{QStringLiteral("CHAT"), QStringLiteral("    PARIS")};
    auto Form = NouvelleFenetre();
    QVERIFY(Affiche(*Form));
    // The user picks "Noms communs", then another right-hand page.
    ComboBoxDictionnaires(*Form)->setFocus();
    QTest::keyClick(ComboBoxDictionnaires(*Form), Qt::Key_Up);
    QTest::keyClick(ComboBoxDictionnaires(*Form), Qt::Key_Up);
    QCOMPARE(ComboBoxDictionnaires(*Form)->ItemIndex(), 0);
    QCOMPARE(MotsTrouves(*Form), QStringList{QStringLiteral("CHAT")});
    CliqueOnglet(Form->Notebook2, QStringLiteral("Aide"));
    QCOMPARE(Form->Notebook2->ActivePage(), QStringLiteral("Aide"));

    CliqueOnglet(Form->Notebook1, QStringLiteral("Mots croisés"));
    QCOMPARE(Form->Notebook1->currentWidget(), Form->PageMotsCroises);
    QCOMPARE(ComboBoxDictionnaires(*Form)->ItemIndex(), 2);
    QCOMPARE(MotsTrouves(*Form), LesDeux);
    QCOMPARE(Form->Notebook2->currentWidget(), Form->Page1);

    // The right notebook has no effect on the left one.
    CliqueOnglet(Form->Notebook2, QStringLiteral("Statistiques"));
    QCOMPARE(Form->Notebook1->currentWidget(), Form->PageMotsCroises);

    CliqueOnglet(Form->Notebook1, QStringLiteral("Recherche de mots"));
    QCOMPARE(Form->Notebook2->currentWidget(), Form->PageExemples);
    QCOMPARE(ComboBoxDictionnaires(*Form)->ItemIndex(), 2);
    QCOMPARE(MotsTrouves(*Form), LesDeux);
}

void TestForm1::windowAndPages() {
    auto Form = NouvelleFenetre();
    QVERIFY(Affiche(*Form));
    QCOMPARE(Form->windowTitle(), QStringLiteral("Verbarium"));
    QCOMPARE(Form->size(), QSize(1241, 827));
    QVERIFY(ChassePersistante(Form->font()));
    QCOMPARE(Form->Notebook1->pos(), QPoint(8, 16));
    QCOMPARE(Form->Notebook2->pos(), QPoint(688, 16));

    const QStringList Gauche = {QStringLiteral("Recherche de mots"), QStringLiteral("Mots croisés")};
    const QStringList Droite = {QStringLiteral("Installation"), QStringLiteral("Noms communs"),
                                QStringLiteral("Noms propres"), QStringLiteral("Aide"),
                                QStringLiteral("Exemples"),     QStringLiteral("Mots croisés"),
                                QStringLiteral("Statistiques"), QStringLiteral("A propos")};
    const QStringList NomsDroite = {QStringLiteral("PageInstallation"), QStringLiteral("PageDictionnaire"),
                                    QStringLiteral("PagePropres"),      QStringLiteral("PageAide"),
                                    QStringLiteral("PageExemples"),     QStringLiteral("Page1"),
                                    QStringLiteral("PageStatistiques"), QStringLiteral("PageAPropos")};
    QCOMPARE(Form->Notebook1->count(), Gauche.size());
    QCOMPARE(Form->Notebook2->count(), Droite.size());
    for (int I = 0; I < Gauche.size(); ++I) {
        QCOMPARE(Form->Notebook1->tabText(I), Gauche[I]);
        MontrePage(Form->Notebook1->widget(I));
        QCOMPARE(Form->Notebook1->widget(I)->size(), QSize(736, 772));
    }
    auto* Onglets = Form->Notebook2->findChild<QTabBar*>();
    for (int I = 0; I < Droite.size(); ++I) {
        QCOMPARE(Form->Notebook2->tabText(I), Droite[I]);
        QCOMPARE(Form->Notebook2->widget(I)->objectName(), NomsDroite[I]);
        MontrePage(Form->Notebook2->widget(I));
        QCOMPARE(Form->Notebook2->widget(I)->size(), QSize(536, 772));
        // Every tab of the right notebook is in view, none behind scroll arrows.
        QVERIFY(Onglets->tabRect(I).right() < Onglets->width());
    }
    // The right notebook lies over the left one's rightmost strip.
    QVERIFY(Form->children().indexOf(Form->Notebook2) > Form->children().indexOf(Form->Notebook1));
}

void TestForm1::controlsPlaced_data() {
    QTest::addColumn<QString>("Nom");
    QTest::addColumn<QString>("Parent");
    QTest::addColumn<QRect>("Place");
    QTest::addColumn<bool>("Etiquette");  // labels fit their text: the width is a minimum
    auto Ligne = [](const char* Nom, const char* Parent, QRect Place, bool Etiquette = false) {
        QTest::newRow(Nom) << QString::fromLatin1(Nom) << QString::fromLatin1(Parent) << Place << Etiquette;
    };
    Ligne("LabeledEdit1", "PageChercheMots", {108, 24, 352, 23});
    Ligne("LabeledEditStock", "PageChercheMots", {108, 72, 352, 23});
    Ligne("LabeledEditNbreMaxMotsTrouves", "PageChercheMots", {108, 120, 352, 23});
    Ligne("LabelDicoActif", "PageChercheMots", {108, 152, 117, 16}, true);
    Ligne("ComboBoxDictionnaires", "PageChercheMots", {108, 176, 348, 23});
    Ligne("ButtonChercheMots", "PageChercheMots", {108, 208, 352, 32});
    Ligne("MemoResultat", "PageChercheMots", {108, 246, 352, 498});
    Ligne("LabelRetrait", "PageChercheMots", {156, 752, 214, 16}, true);
    Ligne("ButtonToutEffacer", "PageMotsCroises", {20, 16, 100, 25});
    Ligne("Label1", "PageMotsCroises", {20, 56, 112, 16}, true);
    Ligne("ComboNbColonnes", "PageMotsCroises", {20, 72, 100, 23});
    Ligne("Label2", "PageMotsCroises", {20, 96, 95, 16}, true);
    Ligne("ComboNbLignes", "PageMotsCroises", {20, 115, 100, 23});
    Ligne("GroupBoxCasesNoires", "PageMotsCroises", {148, 16, 185, 122});
    Ligne("ButtonCaseBlanche", "GroupBoxCasesNoires", {14, 22, 152, 25});
    Ligne("ButtonCaseNoire", "GroupBoxCasesNoires", {14, 70, 152, 25});
    Ligne("GroupBoxChercheMotsCroises", "PageMotsCroises", {364, 16, 304, 122});
    Ligne("ButtonChercheMotsHorizontal", "GroupBoxChercheMotsCroises", {22, 22, 136, 25});
    Ligne("ButtonchecheMotsVertical", "GroupBoxChercheMotsCroises", {22, 70, 136, 25});
    Ligne("LabeledEditLigneCourante", "GroupBoxChercheMotsCroises", {190, 24, 80, 23});
    Ligne("LabeledEditColonneCourante", "GroupBoxChercheMotsCroises", {190, 72, 80, 23});
    Ligne("MemoInstallation", "PageInstallation", {12, 10, 488, 752});
    Ligne("MemoCommuns", "PageDictionnaire", {4, 10, 496, 758});
    Ligne("MemoPropres", "PagePropres", {12, 13, 486, 755});
    Ligne("MemoAide", "PageAide", {4, 8, 520, 758});
    Ligne("MemoExemples", "PageExemples", {4, 16, 520, 752});
    Ligne("MemoMotsCroisesAide", "Page1", {4, 0, 528, 256});
    Ligne("MemoOrientation", "Page1", {4, 264, 526, 23});
    Ligne("MemoMotsCroisesSortie", "Page1", {3, 296, 529, 468});
    Ligne("StaticTextStatistiques", "PageStatistiques", {12, 40, 512, 38});
    Ligne("StringGridStatistiques", "PageStatistiques", {12, 88, 512, 680});
    Ligne("MemoAPropos", "PageAPropos", {12, 10, 512, 758});
}

void TestForm1::controlsPlaced() {
    QFETCH(QString, Nom);
    QFETCH(QString, Parent);
    QFETCH(QRect, Place);
    QFETCH(bool, Etiquette);
    auto Form = NouvelleFenetre();
    QVERIFY(Affiche(*Form));
    auto* Controle = Form->findChild<QWidget*>(Nom);
    QVERIFY(Controle);
    QCOMPARE(Conteneur(Controle), Parent);
    MontrePage(Controle);
    QRect Vue = Controle->geometry();
    if (Etiquette) {
        QVERIFY(Vue.width() >= Place.width());
        QVERIFY(Vue.width() >= Controle->sizeHint().width());
        Vue.setWidth(Place.width());
    }
    QCOMPARE(Vue, Place);
    // Nothing placed by the layout is cut off by its parent.
    QVERIFY(Controle->parentWidget()->rect().contains(Controle->geometry()));
}

void TestForm1::controlTextsAndAccessibleNames_data() {
    QTest::addColumn<QString>("Nom");
    QTest::addColumn<QString>("Texte");
    QTest::addColumn<QString>("NomAccessible");
    auto Ligne = [](const char* Nom, const char* Texte, const char* Accessible) {
        QTest::newRow(Nom) << QString::fromLatin1(Nom) << QString::fromUtf8(Texte) << QString::fromUtf8(Accessible);
    };
    Ligne("LabeledEdit1", "", "Filtre de recherche");
    Ligne("LabeledEditStock", "*", "Lettres à disposition");
    Ligne("LabeledEditNbreMaxMotsTrouves", "1000", "Nombre maximal de mots à chercher");
    // The first redraw makes (1, 1) the current square.
    Ligne("LabeledEditLigneCourante", "1", "Ligne courante");
    Ligne("LabeledEditColonneCourante", "1", "Colonne courante");
    Ligne("ComboBoxDictionnaires", "Noms communs et noms propres", "Dictionnaire(s) actif(s)");
    Ligne("ComboNbColonnes", "10", "Nombre de colonnes");
    Ligne("ComboNbLignes", "10", "Nombre de lignes");
    Ligne("ButtonChercheMots", "Cherche les mots", "Cherche les mots");
    Ligne("ButtonToutEffacer", "Tout effacer", "Tout effacer");
    Ligne("ButtonCaseBlanche", "Case blanche", "Case blanche");
    Ligne("ButtonCaseNoire", "Case noire", "Case noire");
    Ligne("ButtonChercheMotsHorizontal", "Mot horizontal", "Mot horizontal");
    Ligne("ButtonchecheMotsVertical", "Mot vertical", "Mot vertical");
    Ligne("LabelDicoActif", "Dictionnaire(s) actif(s)", "");
    Ligne("LabelRetrait", "Les noms propres sont affichés en retrait", "");
    Ligne("Label1", "Nombre de colonnes", "");
    Ligne("Label2", "Nombre de lignes", "");
    Ligne("GroupBoxCasesNoires", "Définir les cases noires", "");
    Ligne("GroupBoxChercheMotsCroises", "Propositions de mots à la position courante", "");
    Ligne("StaticTextStatistiques", "Nombres de mots dans les dictionnaires", "");
    Ligne("MemoResultat", "", "Résultat de la recherche");
    Ligne("MemoMotsCroisesSortie", "", "Propositions de mots");
    Ligne("MemoOrientation", "", "Orientation");
    Ligne("StringGridMotsCroises", "", "Grille de mots croisés");
    Ligne("StringGridStatistiques", "", "Statistiques");
    Ligne("MemoInstallation", "", "Installation");
    Ligne("MemoCommuns", "", "Noms communs");
    Ligne("MemoPropres", "", "Noms propres");
    Ligne("MemoAide", "", "Aide");
    Ligne("MemoExemples", "", "Exemples");
    Ligne("MemoMotsCroisesAide", "", "Mots croisés");
    Ligne("MemoAPropos", "", "A propos");
}

void TestForm1::controlTextsAndAccessibleNames() {
    QFETCH(QString, Nom);
    QFETCH(QString, Texte);
    QFETCH(QString, NomAccessible);
    auto Form = NouvelleFenetre();
    auto* Controle = Form->findChild<QWidget*>(Nom);
    QVERIFY(Controle);
    if (auto* Edit = qobject_cast<TLabeledEdit*>(Controle)) {
        QCOMPARE(Edit->text(), Texte);
        QCOMPARE(Edit->EditLabel()->text(), NomAccessible);
    } else if (auto* Liste = qobject_cast<TComboBox*>(Controle)) {
        QCOMPARE(Liste->currentText(), Texte);
    } else if (auto* Bouton = qobject_cast<QAbstractButton*>(Controle)) {
        QCOMPARE(Bouton->text(), Texte);
    } else if (auto* Etiquette = qobject_cast<QLabel*>(Controle)) {
        QCOMPARE(Etiquette->text(), Texte);
    } else if (auto* Groupe = qobject_cast<QGroupBox*>(Controle)) {
        QCOMPARE(Groupe->title(), Texte);
    }
    if (!NomAccessible.isEmpty()) QCOMPARE(Controle->accessibleName(), NomAccessible);
    const bool LectureSeule = Nom.endsWith(QLatin1String("Courante"));
    if (auto* Edit = qobject_cast<QLineEdit*>(Controle)) QCOMPARE(Edit->isReadOnly(), LectureSeule);
}

void TestForm1::listDefaults_data() {
    QTest::addColumn<QString>("Nom");
    QTest::addColumn<QStringList>("Items");
    QTest::addColumn<int>("Index");
    QStringList Nombres;
    for (int N = 2; N <= 25; ++N) Nombres << QString::number(N);
    QTest::newRow("ComboBoxDictionnaires")
        << QStringLiteral("ComboBoxDictionnaires")
        << QStringList{QStringLiteral("Noms communs"), QStringLiteral("Noms propres"),
                       QStringLiteral("Noms communs et noms propres")}
        << 2;
    QTest::newRow("ComboNbColonnes") << QStringLiteral("ComboNbColonnes") << Nombres << 8;
    QTest::newRow("ComboNbLignes") << QStringLiteral("ComboNbLignes") << Nombres << 8;
}

void TestForm1::listDefaults() {
    QFETCH(QString, Nom);
    QFETCH(QStringList, Items);
    QFETCH(int, Index);
    auto Form = NouvelleFenetre();
    auto* Liste = Form->findChild<TComboBox*>(Nom);
    QVERIFY(Liste);
    QStringList Vus;
    for (int I = 0; I < Liste->count(); ++I) Vus << Liste->itemText(I);
    QCOMPARE(Vus, Items);
    QCOMPARE(Liste->ItemIndex(), Index);
    QVERIFY(!Liste->isEditable());
}

void TestForm1::memoDefaults_data() {
    QTest::addColumn<QString>("Nom");
    QTest::addColumn<bool>("Defilement");
    QTest::addColumn<int>("NbLignesMemo");
    QTest::newRow("MemoOrientation") << QStringLiteral("MemoOrientation") << false << 0;
    QTest::newRow("MemoMotsCroisesAide") << QStringLiteral("MemoMotsCroisesAide") << true << 16;
    QTest::newRow("MemoInstallation") << QStringLiteral("MemoInstallation") << false << 14;
    QTest::newRow("MemoCommuns") << QStringLiteral("MemoCommuns") << false << 17;
    QTest::newRow("MemoPropres") << QStringLiteral("MemoPropres") << false << 7;
    QTest::newRow("MemoAide") << QStringLiteral("MemoAide") << false << 45;
    QTest::newRow("MemoExemples") << QStringLiteral("MemoExemples") << false << 41;
    QTest::newRow("MemoAPropos") << QStringLiteral("MemoAPropos") << false << 11;
}

void TestForm1::memoDefaults() {
    QFETCH(QString, Nom);
    QFETCH(bool, Defilement);
    QFETCH(int, NbLignesMemo);
    auto Form = NouvelleFenetre();
    auto* Memo = Form->findChild<TMemo*>(Nom);
    QVERIFY(Memo);
    QVERIFY(Memo->isReadOnly());
    QCOMPARE(Memo->LineCount(), NbLignesMemo);
    QCOMPARE(Memo->verticalScrollBarPolicy(), Defilement ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QCOMPARE(Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestForm1::outputMemoDefaults_data() {
    QTest::addColumn<QString>("Nom");
    QTest::addColumn<int>("NbLignesMemo");
    QTest::newRow("MemoResultat") << QStringLiteral("MemoResultat") << 4;
    QTest::newRow("MemoMotsCroisesSortie") << QStringLiteral("MemoMotsCroisesSortie") << 0;
}

// The result memos: read-only lines, a vertical scroll bar always, a sideways one for long lines.
void TestForm1::outputMemoDefaults() {
    QFETCH(QString, Nom);
    QFETCH(int, NbLignesMemo);
    auto Form = NouvelleFenetre();
    auto* Memo = Form->findChild<TMemoSortie*>(Nom);
    QVERIFY(Memo);
    QCOMPARE(Memo->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(Memo->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(Memo->LineCount(), NbLignesMemo);
    QCOMPARE(Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

void TestForm1::outputFonts() {
    auto Form = NouvelleFenetre();
    for (TMemoSortie* Memo : {Form->MemoResultat, Form->MemoMotsCroisesSortie}) {
        QCOMPARE(Memo->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(Memo->font().pixelSize(), 13);
        QVERIFY(ChassePersistante(Memo->font()));
        QCOMPARE(Memo->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

void TestForm1::tabOrder() {
    auto Form = NouvelleFenetre();
    QVERIFY(Affiche(*Form));
    const QList<QWidget*> Recherche = {ButtonChercheMots(*Form),
                                       Form->MemoResultat,
                                       LabeledEdit1(*Form),
                                       LabeledEditStock(*Form),
                                       LabeledEditNbreMaxMotsTrouves(*Form),
                                       ComboBoxDictionnaires(*Form)};
    Recherche.first()->setFocus(Qt::TabFocusReason);
    for (int I = 1; I < Recherche.size(); ++I) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Recherche[I]);
    }

    CliqueOnglet(Form->Notebook1, QStringLiteral("Mots croisés"));
    const QList<QWidget*> Grille = {Form->StringGridMotsCroises,
                                    Form->ComboNbColonnes,
                                    Form->ComboNbLignes,
                                    Form->LabeledEditLigneCourante,
                                    Form->LabeledEditColonneCourante,
                                    Form->ButtonChercheMotsHorizontal,
                                    Form->ButtonchecheMotsVertical,
                                    Form->ButtonCaseNoire,
                                    Form->ButtonCaseBlanche,
                                    Form->ButtonToutEffacer};
    Grille.first()->setFocus(Qt::TabFocusReason);
    for (int I = 1; I < Grille.size(); ++I) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Grille[I]);
    }
    const QList<QWidget*> Sortie = {Form->MemoMotsCroisesSortie, Form->MemoMotsCroisesAide, Form->MemoOrientation};
    Sortie.first()->setFocus(Qt::TabFocusReason);
    for (int I = 1; I < Sortie.size(); ++I) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Sortie[I]);
    }
}

void TestForm1::blackSquaresPaintedByGrid() {
    auto Form = NouvelleFenetre();
    // The grid paints its black squares itself: no panel lies over it, nothing takes the focus.
    QVERIFY(!Form->findChild<QWidget*>(QStringLiteral("PanelCaseNoire1")));
    Form->Notebook1->SetActivePage(QStringLiteral("Mots croisés"));
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    // Two black squares, the current one among them: each is black over 20 x 20 pixels from
    // its corner, the selection's colour included.
    Form->StringGridMotsCroises->SelectCell(4, 2);
    Form->ButtonCaseNoireClick();
    Form->StringGridMotsCroises->SelectCell(1, 1);
    Form->ButtonCaseNoireClick();
    QCOMPARE(CasesPeintesNoires(Form->StringGridMotsCroises, 20), (QList<QPair<int, int>>{{1, 1}, {2, 4}}));
    Form->ButtonCaseBlancheClick();
    QCOMPARE(CasesPeintesNoires(Form->StringGridMotsCroises, 20), (QList<QPair<int, int>>{{2, 4}}));
}

void TestForm1::informationPageTexts_data() {
    QTest::addColumn<QString>("Nom");
    QTest::addColumn<int>("Ligne");  // from 1
    QTest::addColumn<QString>("Texte");
    auto Ligne = [](const char* Etiquette, const char* Nom, int Numero, const char* Texte) {
        QTest::newRow(Etiquette) << QString::fromLatin1(Nom) << Numero << QString::fromUtf8(Texte);
    };
    Ligne("installation 3", "MemoInstallation", 3,
          "     rubrique \"Logiciels\", enregistrer le fichier \"Verbarium.zip\".");
    Ligne("installation 9", "MemoInstallation", 9, "            Noms_communs.txt");
    Ligne("communs 1, blanc final", "MemoCommuns", 1,
          "Le programme effectue des recherches dans une liste de plus de 260'000 noms ");
    Ligne("communs 12", "MemoCommuns", 12,
          "La liste des noms communs est enregistrée dans le fichier \"Noms_communs.txt\".");
    Ligne("communs 17", "MemoCommuns", 17, "");
    Ligne("propres 1, coquille gardée", "MemoPropres", 1,
          "La lsite de noms propres dans laquelle le programme effectue des recherches ");
    Ligne("propres 3", "MemoPropres", 3, "\"Statistiques\".");
    Ligne("aide 2, deux blancs", "MemoAide", 2, "2) Si nécessaire, modifier les champs  \"Lettres à disposition\", ");
    Ligne("aide 8, exemple en retrait", "MemoAide", 8, "                          ?AB??S");
    Ligne("aide 21", "MemoAide", 21, "                           *");
    Ligne("aide 45", "MemoAide", 45, "Choisir parmi 3 possibilités.");
    Ligne("exemples 7", "MemoExemples", 7, "CONJUGUAISON (VERBE \"ACQUERIR\")");
    Ligne("exemples 26, sans blanc après =", "MemoExemples", 26, "Filtre de recherche=??????? ");
    Ligne("exemples 29, Noms propres", "MemoExemples", 29, "Dictionnaire(s) actif(s)= Noms communs et Noms propres");
    Ligne("exemples 38", "MemoExemples", 38, "CONSULTER AUSSI LA RUBRIQUE \"AIDE\"");
    Ligne("mots croisés 8", "MemoMotsCroisesAide", 8, "     Cliquer ensuite sur le bouton \"Case blanche\".");
    Ligne("mots croisés 16", "MemoMotsCroisesAide", 16,
          "3.  Lorsqu'on quitte le programme, le mot croisé est mémorisé pour la session suivante.");
    Ligne("à propos 1", "MemoAPropos", 1, "A propos de l'application \"Verbarium (Verbarium.exe)\"");
    Ligne("à propos 3", "MemoAPropos", 3, "Version 2009-11-20-A");
}

void TestForm1::informationPageTexts() {
    QFETCH(QString, Nom);
    QFETCH(int, Ligne);
    QFETCH(QString, Texte);
    auto Form = NouvelleFenetre();
    auto* Memo = Form->findChild<TMemo*>(Nom);
    QVERIFY(Memo);
    const QStringList Lignes = Memo->Lines();
    QVERIFY(Ligne <= Lignes.size());
    QCOMPARE(Lignes[Ligne - 1], Texte);
}

// Each fixed line shows as one line of its memo: none wraps at the memo's width.
void TestForm1::informationPageTextsUnwrapped() {
    auto Form = NouvelleFenetre();
    QVERIFY(Affiche(*Form));
    for (TMemo* Memo : {Form->MemoInstallation, Form->MemoCommuns, Form->MemoPropres, Form->MemoAide,
                        Form->MemoExemples, Form->MemoMotsCroisesAide, Form->MemoAPropos}) {
        MontrePage(Memo);
        QTRY_VERIFY(Memo->isVisible());
        QCoreApplication::processEvents();
        for (QTextBlock Bloc = Memo->document()->begin(); Bloc.isValid(); Bloc = Bloc.next()) {
            Memo->document()->documentLayout()->blockBoundingRect(Bloc);  // lays the block out
            QVERIFY2(Bloc.layout() && Bloc.layout()->lineCount() <= 1,
                     qPrintable(Memo->objectName() + QStringLiteral(": ") + Bloc.text()));
        }
    }
}

void TestForm1::statisticsWithoutLists() {
    auto Form = NouvelleFenetre();
    TStringGrid* Grille = Form->StringGridStatistiques;
    QCOMPARE(Grille->ColCount(), 4);
    QCOMPARE(Grille->RowCount(), 28);
    QCOMPARE(Grille->columnWidth(1), 110);
    QCOMPARE(Grille->editTriggers(), QAbstractItemView::NoEditTriggers);
    const QStringList Entete = {QString(), QStringLiteral("Noms communs"), QStringLiteral("Noms propres"),
                                QStringLiteral("Mots")};
    for (int Col = 0; Col < 4; ++Col) QCOMPARE(Grille->Cells(Col, 0), Entete[Col]);
    QCOMPARE(Grille->Cells(0, 1), QStringLiteral("1 lettre"));
    for (int Row = 2; Row <= 25; ++Row) QCOMPARE(Grille->Cells(0, Row), QStringLiteral("%1 lettres").arg(Row));
    QCOMPARE(Grille->Cells(0, 27), QStringLiteral("Totaux"));
    for (int Col = 0; Col < 4; ++Col) QCOMPARE(Grille->Cells(Col, 26), QString());
    for (int Row : {1, 13, 25, 27})
        for (int Col = 1; Col < 4; ++Col) QCOMPARE(Grille->Cells(Col, Row), QStringLiteral("0"));
}

void TestForm1::wordSearch_data() {
    QTest::addColumn<QString>("Filtre");
    QTest::addColumn<QString>("Lettres");
    QTest::addColumn<QString>("Maximum");
    QTest::addColumn<int>("Dico");
    QTest::addColumn<QStringList>("Attendu");
    const QString Toutes = QStringLiteral("--- Toutes les lettres à disposition ---");
    QTest::addRow("mot de 3 lettres") << QStringLiteral("?a?") << QStringLiteral("*") << QStringLiteral("1000") << 2
                                      << QStringList{Toutes, QStringLiteral("BAS"), QStringLiteral("RAT"),
                                                     QStringLiteral("MAT"),
                                                     QStringLiteral("--- 3 mot(s) trouvé(s) ---")};
    QTest::addRow("étoile et maximum atteint")
        << QStringLiteral("r*") << QStringLiteral("*") << QStringLiteral("2") << 2
        << QStringList{QStringLiteral("--- Mots ayant au moins 1 lettre(s) ---"),
                       Toutes,
                       QStringLiteral("RAT"),
                       QStringLiteral("ROI"),
                       QStringLiteral("--- 2 mot(s) trouvé(s) ---"),
                       QStringLiteral("--- Le nombre maximal étant atteint, la recherche a été interrompue ---")};
    QTest::addRow("lettres à disposition")
        << QStringLiteral("??*") << QStringLiteral("tahc") << QStringLiteral("1000") << 0
        << QStringList{QStringLiteral("--- Mots ayant au moins 2 lettre(s) ---"),
                       QStringLiteral("--- 4 lettres à disposition ---"), QStringLiteral("CHAT"),
                       QStringLiteral("--- 1 mot(s) trouvé(s) ---")};
    QTest::addRow("maximum illisible: l'étiquette 1000")
        << QStringLiteral("rat") << QStringLiteral("*") << QStringLiteral("abc") << 2
        << QStringList{Toutes, QStringLiteral("--- Le \"Nombre maximal de mots trouvés\" est illégal;"),
                       QStringLiteral("      la valeur par défaut 1000 a été utilisée. ---"), QStringLiteral("RAT"),
                       QStringLiteral("--- 1 mot(s) trouvé(s) ---")};
    QTest::addRow("noms propres seulement") << QStringLiteral("?a?") << QStringLiteral("*") << QStringLiteral("1000")
                                            << 1 << QStringList{Toutes, QStringLiteral("--- 0 mot(s) trouvé(s) ---")};
    QTest::addRow("lettre accentuée") << QStringLiteral("é*") << QStringLiteral("*") << QStringLiteral("1000") << 2
                                      << QStringList{QStringLiteral("--- Mots ayant au moins 1 lettre(s) ---"),
                                                     QStringLiteral("--- Toutes les lettres à disposition ---"),
                                                     QStringLiteral("ETE"),
                                                     QStringLiteral("--- 1 mot(s) trouvé(s) ---")};
}

void TestForm1::wordSearch() {
    QFETCH(QString, Filtre);
    QFETCH(QString, Lettres);
    QFETCH(QString, Maximum);
    QFETCH(int, Dico);
    QFETCH(QStringList, Attendu);
    EcritFichier(QStringLiteral("Noms_communs.txt"),
                 ListeCommuns({"A", "BAS", "CHAT", "RAT", "ROI", "MAT", "RHODODENDRON", "ETE"}));

    auto Form = NouvelleFenetre();
    QCOMPARE(Form->MemoResultat->Lines(), QuatreLignesSansFichiers.mid(2));
    QVERIFY(Affiche(*Form));
    Tape(LabeledEdit1(*Form), Filtre);
    Tape(LabeledEditStock(*Form), Lettres);
    Tape(LabeledEditNbreMaxMotsTrouves(*Form), Maximum);
    ComboBoxDictionnaires(*Form)->setFocus();
    for (int I = 2; I > Dico; --I) QTest::keyClick(ComboBoxDictionnaires(*Form), Qt::Key_Up);
    QCOMPARE(ComboBoxDictionnaires(*Form)->ItemIndex(), Dico);
    QTest::mouseClick(ButtonChercheMots(*Form), Qt::LeftButton);
    QCOMPARE(Form->MemoResultat->Lines(), Attendu);
    // The fields keep what the user typed.
    QCOMPARE(LabeledEditNbreMaxMotsTrouves(*Form)->text(), Maximum);
}

void TestForm1::enterInAnyFieldSearches_data() {
    QTest::addColumn<QString>("Champ");
    QTest::addRow("filtre") << QStringLiteral("LabeledEdit1");
    QTest::addRow("lettres") << QStringLiteral("LabeledEditStock");
    QTest::addRow("maximum") << QStringLiteral("LabeledEditNbreMaxMotsTrouves");
}

void TestForm1::enterInAnyFieldSearches() {
    QFETCH(QString, Champ);
    EcritFichier(QStringLiteral("Noms_communs.txt"), ListeCommuns({"BAS", "CHAT", "ETE"}));
    auto Form = NouvelleFenetre();
    QVERIFY(Affiche(*Form));
    Tape(LabeledEdit1(*Form), QStringLiteral("été"));
    auto* Edit = Form->findChild<TLabeledEdit*>(Champ);
    QVERIFY(Edit);
    Edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Edit, Qt::Key_Return);
    QCOMPARE(Form->MemoResultat->Lines(),
             (QStringList{QStringLiteral("--- Toutes les lettres à disposition ---"), QStringLiteral("ETE"),
                          QStringLiteral("--- 1 mot(s) trouvé(s) ---")}));
    // The field keeps what the user typed, accents and all.
    QCOMPARE(LabeledEdit1(*Form)->text(), QStringLiteral("été"));
    // The keypad's Enter too.
    Form->MemoResultat->Clear();
    QTest::keyClick(Edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Form->MemoResultat->Lines().size(), 3);
}

void TestForm1::listsFoundBesideTheProgram() {
    // The current folder has no list; the program's folder has both.
    QTemporaryDir Programme;
    EcritListes(Programme.path(), {"BAS", "CHAT", "ETE"}, {"PARIS"});
    TOptionsChargement Options;
    Options.DossierProgramme = Programme.path().toStdString();
    auto Form = NouvelleFenetre(Options);
    QCOMPARE(Form->MemoResultat->Lines(), QStringList());
    QCOMPARE(Form->Lexique().Table(4).NbreCommuns, 1);
    QCOMPARE(Form->Lexique().Table(5).NbreTotal, 1);
}

void TestForm1::closeKeepsLetterBeingTyped() {
    auto Form = NouvelleFenetre();
    QVERIFY(Affiche(*Form));
    CliqueOnglet(Form->Notebook1, QStringLiteral("Mots croisés"));
    TVueGrille* Grille = Form->StringGridMotsCroises;
    const QRect Case = Grille->visualRect(Grille->model()->index(2, 3));
    QTest::mouseClick(Grille->viewport(), Qt::LeftButton, {}, Case.center());
    QTest::keyClick(Grille, Qt::Key_Q, Qt::NoModifier);
    QCOMPARE(Grille->Cells(3, 2), QStringLiteral("Q"));
    // Closed before the save that follows a change: closing saves it.
    Form->FormClose();
    const QString Fichier = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Verbarium/Mots croisés.txt");
    QCOMPARE(LitFichier(Fichier).split('\r').value(1), QByteArray("\n--Q-------"));
}

void TestForm1::destroyedRightAfterTyping() {
    auto Form = NouvelleFenetre();
    QVERIFY(Affiche(*Form));
    CliqueOnglet(Form->Notebook1, QStringLiteral("Mots croisés"));
    TVueGrille* Grille = Form->StringGridMotsCroises;
    QTest::mouseClick(Grille->viewport(), Qt::LeftButton, {},
                      Grille->visualRect(Grille->model()->index(1, 1)).center());
    QTest::keyClick(Grille, Qt::Key_Z, Qt::NoModifier);
    // The save that follows the change is still pending: destroying the window must not run it.
    Form.reset();
    QTest::qWait(TForm1::DelaiSauvegardeMs + 200);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
