// SPDX-License-Identifier: MPL-2.0
// The crossword document without the window: every edit one undo step that undoes and redoes
// exactly, a shrink's letters given back by its undo, `changed` on every change of the grid and
// on nothing else, the autosave after its delay, and a proposal refused once its slot changed;
// the texts (definitions, title, author) edited, replaced and saved with the grid.
// Grids are rows of ASCII: "*" black, "-" empty, a letter.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include "app/DocumentGrille.h"
#include "common/aides.h"

using namespace verbarium;

using Case = QPair<int, int>;  // (row, column)

namespace {

TGrille GrilleDe(const QStringList& Lignes) {
    std::vector<std::string> Rangees;
    for (const QString& Ligne : Lignes) Rangees.push_back(Ligne.toStdString());
    return TGrille::DepuisRangees(Rangees).value_or(TGrille());
}

QStringList Rangees(const DocumentGrille& Document) {
    QStringList Lignes;
    for (const std::string& Rangee : Document.Grille().Rangees()) Lignes << QString::fromStdString(Rangee);
    return Lignes;
}

}  // namespace

class TestDocumentGrille : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyEditIsOneUndoStep_data();
    void everyEditIsOneUndoStep();
    void undoneShrinkGivesItsLettersBack();
    void changedOnEveryChangeOfTheGridOnly();
    void autosaveWritesTheFileAfterTheDelay();
    void proposalForAChangedSlotIsRefused_data();
    void proposalForAChangedSlotIsRefused();
    void textEditsAreUndoSteps_data();
    void textEditsAreUndoSteps();
    void definitionKeptAsideWhileItsSlotIsBlack();
    void definitionsSavedAndRestoredWithTheGrid();

private:
    // The document opened on a saved crossword holding these rows.
    void Ouvre(const QStringList& Lignes);
    QString Fichier() const { return m_dossier->filePath(QStringLiteral("Mots croisés.txt")); }
    // Runs the edit Edition on the document ("lettre é", "effacer", "noire", "blanche", "tout",
    // "lignes N", "colonnes N", "mot MOT" across the current square, "rempli" with Rangees).
    static void Edite(DocumentGrille& Document, const QString& Edition, const QStringList& Remplie = {});

    std::unique_ptr<QTemporaryDir> m_dossier;
    std::unique_ptr<DocumentGrille> m_document;
};

void TestDocumentGrille::init() {
    m_dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dossier->isValid());
    m_document = std::make_unique<DocumentGrille>();
}

void TestDocumentGrille::cleanup() {
    m_document.reset();
    m_dossier.reset();
}

void TestDocumentGrille::Ouvre(const QStringList& Lignes) {
    EcritFichier(Fichier(), Lignes.join(QStringLiteral("\r\n")).toLatin1());
    m_document->Ouvre(Fichier().toStdString());
    QCOMPARE(Rangees(*m_document), Lignes);
}

void TestDocumentGrille::Edite(DocumentGrille& Document, const QString& Edition, const QStringList& Remplie) {
    const QString Nom = Edition.section(QLatin1Char(' '), 0, 0);
    const QString Argument = Edition.section(QLatin1Char(' '), 1);
    const std::int32_t Lig = Document.LigCourante();
    const std::int32_t Col = Document.ColCourante();
    if (Nom == QLatin1String("lettre"))
        Document.TapeTexte(Lig, Col, Argument.toStdString());
    else if (Nom == QLatin1String("effacer"))
        Document.EffaceCase(Lig, Col);
    else if (Nom == QLatin1String("noire"))
        Document.NoircitCaseCourante();
    else if (Nom == QLatin1String("blanche"))
        Document.BlanchitCaseCourante();
    else if (Nom == QLatin1String("tout"))
        Document.ToutEffacer();
    else if (Nom == QLatin1String("lignes"))
        Document.FixeNbLignes(Argument.toInt());
    else if (Nom == QLatin1String("colonnes"))
        Document.FixeNbColonnes(Argument.toInt());
    else if (Nom == QLatin1String("mot"))
        Document.PlaceMot(Document.Grille().FenteEn(Lig, Col, true), Argument.toStdString());
    else if (Nom == QLatin1String("rempli"))
        Document.AppliqueRemplissage(GrilleDe(Remplie));
    else
        QFAIL(qPrintable(QStringLiteral("pas d'édition ") + Edition));
}

void TestDocumentGrille::everyEditIsOneUndoStep_data() {
    QTest::addColumn<QStringList>("Avant");
    QTest::addColumn<Case>("Courante");
    QTest::addColumn<QString>("Edition");
    QTest::addColumn<QStringList>("Apres");
    QTest::addColumn<QString>("Etape");  // the undo menu's name for it; "" when nothing changes
    const QStringList G{"CH-*", "----", "*-O-"};
    QTest::addRow("letter, accent folded")
        << G << Case{2, 1} << "lettre é" << QStringList{"CH-*", "E---", "*-O-"} << "Lettre";
    QTest::addRow("letter over a letter")
        << G << Case{1, 2} << "lettre a" << QStringList{"CA-*", "----", "*-O-"} << "Lettre";
    QTest::addRow("a digit empties the square")
        << G << Case{1, 1} << "lettre 7" << QStringList{"-H-*", "----", "*-O-"} << "Lettre";
    QTest::addRow("the same letter again") << G << Case{1, 1} << "lettre c" << G << "";
    QTest::addRow("a letter on a black square") << G << Case{1, 4} << "lettre x" << G << "";
    QTest::addRow("erase") << G << Case{3, 3} << "effacer" << QStringList{"CH-*", "----", "*---"} << "Effacer";
    QTest::addRow("erase an empty square") << G << Case{2, 2} << "effacer" << G << "";
    QTest::addRow("black over a letter") << G << Case{1, 2} << "noire" << QStringList{"C*-*", "----", "*-O-"}
                                         << "Case noire";
    QTest::addRow("black with no current square") << G << Case{0, 0} << "noire" << G << "";
    QTest::addRow("white") << G << Case{1, 4} << "blanche" << QStringList{"CH--", "----", "*-O-"} << "Case blanche";
    QTest::addRow("white on an empty square") << G << Case{2, 2} << "blanche" << G << "";
    QTest::addRow("white over a letter empties it")
        << G << Case{1, 1} << "blanche" << QStringList{"-H-*", "----", "*-O-"} << "Case blanche";
    QTest::addRow("clear all") << G << Case{1, 1} << "tout" << QStringList{"----", "----", "----"} << "Tout effacer";
    QTest::addRow("fewer rows") << G << Case{1, 1} << "lignes 2" << QStringList{"CH-*", "----"} << "Nombre de lignes";
    QTest::addRow("more columns") << G << Case{1, 1} << "colonnes 5" << QStringList{"CH-*-", "-----", "*-O--"}
                                  << "Nombre de colonnes";
    QTest::addRow("same size") << G << Case{1, 1} << "colonnes 4" << G << "";
    QTest::addRow("word placed") << G << Case{2, 2} << "mot LOUP" << QStringList{"CH-*", "LOUP", "*-O-"} << "Mot placé";
    QTest::addRow("word over agreeing letters")
        << G << Case{1, 1} << "mot CHA" << QStringList{"CHA*", "----", "*-O-"} << "Mot placé";
    QTest::addRow("word already in place")
        << QStringList{"OS", "--"} << Case{1, 1} << "mot OS" << QStringList{"OS", "--"} << "";
    QTest::addRow("fill") << QStringList{"-*", "--"} << Case{1, 1} << "rempli" << QStringList{"A*", "ST"}
                          << "Remplir la grille";
}

void TestDocumentGrille::everyEditIsOneUndoStep() {
    QFETCH(QStringList, Avant);
    QFETCH(Case, Courante);
    QFETCH(QString, Edition);
    QFETCH(QStringList, Apres);
    QFETCH(QString, Etape);
    Ouvre(Avant);
    m_document->SelectionneCase(Courante.first, Courante.second);
    QUndoStack* Pile = m_document->PileAnnulation();
    Edite(*m_document, Edition, Apres);
    QCOMPARE(Rangees(*m_document), Apres);
    QCOMPARE(Pile->count(), Etape.isEmpty() ? 0 : 1);
    if (Etape.isEmpty()) return;
    QCOMPARE(Pile->undoText(), Etape);
    Pile->undo();
    QCOMPARE(Rangees(*m_document), Avant);
    Pile->redo();
    QCOMPARE(Rangees(*m_document), Apres);
    // The current square is the user's: no edit and no undo moves it.
    QCOMPARE(Case(m_document->LigCourante(), m_document->ColCourante()), Courante);
}

void TestDocumentGrille::undoneShrinkGivesItsLettersBack() {
    Ouvre({"AB-Y", "----", "-*-Z"});
    m_document->FixeNbColonnes(2);
    m_document->FixeNbLignes(2);
    QCOMPARE(Rangees(*m_document), (QStringList{"AB", "--"}));
    // Growing again brings the black square back, not the letters.
    m_document->FixeNbLignes(3);
    m_document->FixeNbColonnes(4);
    QCOMPARE(Rangees(*m_document), (QStringList{"AB--", "----", "-*--"}));
    QUndoStack* Pile = m_document->PileAnnulation();
    QCOMPARE(Pile->count(), 4);
    for (int K = 0; K < 4; ++K) Pile->undo();
    QCOMPARE(Rangees(*m_document), (QStringList{"AB-Y", "----", "-*-Z"}));
}

void TestDocumentGrille::changedOnEveryChangeOfTheGridOnly() {
    Ouvre({"---", "---"});
    QSignalSpy Changements(m_document.get(), &DocumentGrille::grilleChangee);
    QSignalSpy Textes(m_document.get(), &DocumentGrille::textesChanges);
    QSignalSpy Courante(m_document.get(), &DocumentGrille::caseCouranteChangee);
    m_document->SelectionneCase(1, 2);
    m_document->FixeSaisieHorizontale(false);
    QCOMPARE(Changements.count(), 0);
    QCOMPARE(Courante.count(), 2);
    // The same square again, the same direction: nothing moved.
    m_document->SelectionneCase(1, 2);
    m_document->FixeSaisieHorizontale(false);
    QCOMPARE(Courante.count(), 2);
    m_document->TapeTexte(1, 2, "a");
    QCOMPARE(Changements.count(), 1);
    // The grid is already changed when the signal comes.
    QCOMPARE(Rangees(*m_document), (QStringList{"-A-", "---"}));
    m_document->TapeTexte(1, 2, "A");
    QCOMPARE(Changements.count(), 1);
    m_document->PileAnnulation()->undo();
    QCOMPARE(Changements.count(), 2);
    m_document->PileAnnulation()->redo();
    QCOMPARE(Changements.count(), 3);
    QCOMPARE(Textes.count(), 0);
    // A text is no change of the grid, and its undo neither.
    m_document->FixeDefinition(TFente{true, 1, 1, 3}, "Sans fin");
    m_document->FixeTitre("Premier essai");
    m_document->PileAnnulation()->undo();
    QCOMPARE(Textes.count(), 3);
    QCOMPARE(Changements.count(), 3);
    m_document->Ouvre(std::string());
    QCOMPARE(Changements.count(), 4);
    QCOMPARE(Textes.count(), 4);
    QCOMPARE(Courante.count(), 2);
    QCOMPARE(Rangees(*m_document), QStringList(10, QStringLiteral("----------")));
    QCOMPARE(m_document->PileAnnulation()->count(), 0);
}

void TestDocumentGrille::autosaveWritesTheFileAfterTheDelay() {
    Ouvre({"----", "----"});
    const QByteArray Avant = LitFichier(Fichier());
    m_document->SelectionneCase(2, 1);
    m_document->TapeTexte(2, 1, "x");
    // Not at once, not even at the next turn of the event loop: a burst of typing makes one save.
    QCoreApplication::processEvents();
    QCOMPARE(LitFichier(Fichier()), Avant);
    QTRY_COMPARE_WITH_TIMEOUT(LitFichier(Fichier()), QByteArray("----\r\nX---"),
                              DocumentGrille::DelaiSauvegardeMs + 4000);
    // An undo is a change like another.
    m_document->PileAnnulation()->undo();
    QTRY_COMPARE_WITH_TIMEOUT(LitFichier(Fichier()), Avant, DocumentGrille::DelaiSauvegardeMs + 4000);

    // A document without a file saves nowhere, and the file it left stays as it was.
    m_document->Ouvre(std::string());
    m_document->SelectionneCase(1, 1);
    m_document->TapeTexte(1, 1, "y");
    QTest::qWait(DocumentGrille::DelaiSauvegardeMs + 300);
    QCOMPARE(LitFichier(Fichier()), Avant);
    QCOMPARE(QDir(m_dossier->path()).entryList(QDir::Files), QStringList{QStringLiteral("Mots croisés.txt")});
}

void TestDocumentGrille::proposalForAChangedSlotIsRefused_data() {
    QTest::addColumn<QString>("Changement");  // an edit made after the proposals, on square (1, 2)
    QTest::addColumn<QString>("Mot");
    QTest::addColumn<QStringList>("Apres");  // "" : refused, the grid as the change left it
    QTest::addRow("slot as it was") << ""
                                    << "CHAT" << QStringList{"CHAT*", "-----"};
    QTest::addRow("an agreeing letter typed since") << "lettre h"
                                                    << "CHAT" << QStringList{"CHAT*", "-----"};
    QTest::addRow("a letter that no longer agrees") << "lettre x"
                                                    << "CHAT" << QStringList{};
    QTest::addRow("a square of the slot made black") << "noire"
                                                     << "CHAT" << QStringList{};
    QTest::addRow("the area cut the slot short") << "colonnes 3"
                                                 << "CHAT" << QStringList{};
    QTest::addRow("a word of another length") << ""
                                              << "CHATS" << QStringList{};
}

void TestDocumentGrille::proposalForAChangedSlotIsRefused() {
    QFETCH(QString, Changement);
    QFETCH(QString, Mot);
    QFETCH(QStringList, Apres);
    Ouvre({"C---*", "-----"});
    // The slot the proposals were made for, across from (1, 1).
    const TFente Fente = m_document->Grille().FenteEn(1, 1, true);
    QCOMPARE(Fente.Long, 4);
    m_document->SelectionneCase(1, 2);
    if (!Changement.isEmpty()) Edite(*m_document, Changement);
    const QStringList Change = Rangees(*m_document);
    const int Etapes = m_document->PileAnnulation()->count();
    QCOMPARE(m_document->PlaceMot(Fente, Mot.toStdString()), !Apres.isEmpty());
    QCOMPARE(Rangees(*m_document), Apres.isEmpty() ? Change : Apres);
    QCOMPARE(m_document->PileAnnulation()->count(), Etapes + (Apres.isEmpty() ? 0 : 1));
}

void TestDocumentGrille::textEditsAreUndoSteps_data() {
    QTest::addColumn<QString>("Edition");
    QTest::addColumn<QString>("Etape");
    QTest::addColumn<QStringList>("Apres");  // the grid after the step
    const QStringList G{"CHAT", "----"};
    QTest::addRow("definition") << "definition"
                                << "Définition" << G;
    QTest::addRow("title") << "titre"
                           << "Titre" << G;
    QTest::addRow("author") << "auteur"
                            << "Auteur" << G;
    QTest::addRow("open") << "ouvrir"
                          << "Ouvrir" << QStringList{"LOUP*", "-----"};
    QTest::addRow("new grid, same size") << "nouvelle"
                                         << "Nouvelle grille" << QStringList{"----", "----"};
}

void TestDocumentGrille::textEditsAreUndoSteps() {
    QFETCH(QString, Edition);
    QFETCH(QString, Etape);
    QFETCH(QStringList, Apres);
    Ouvre({"CHAT", "----"});
    m_document->FixeDefinition(TFente{true, 1, 1, 4}, "Félin");
    m_document->FixeTitre("Avant");
    m_document->PileAnnulation()->clear();
    const TDocumentMotsCroises Avant = m_document->Contenu();
    TDocumentMotsCroises Ouvert{GrilleDe({"LOUP*", "-----"}), {}};
    Ouvert.Definitions.FixeTitre("Ouvert");
    if (Edition == QLatin1String("definition"))
        m_document->FixeDefinition(TFente{true, 1, 1, 4}, "Petit félin");
    else if (Edition == QLatin1String("titre"))
        m_document->FixeTitre("Les bêtes");
    else if (Edition == QLatin1String("auteur"))
        m_document->FixeAuteur("Anne");
    else if (Edition == QLatin1String("ouvrir"))
        m_document->Remplace(Ouvert, QStringLiteral("Ouvrir"));
    else
        m_document->NouvelleGrille();
    const TDocumentMotsCroises Fait = m_document->Contenu();
    QVERIFY(!(Fait == Avant));
    QCOMPARE(Rangees(*m_document), Apres);
    QUndoStack* Pile = m_document->PileAnnulation();
    QCOMPARE(Pile->count(), 1);
    QCOMPARE(Pile->undoText(), Etape);
    Pile->undo();
    QVERIFY(m_document->Contenu() == Avant);
    Pile->redo();
    QVERIFY(m_document->Contenu() == Fait);
}

void TestDocumentGrille::definitionKeptAsideWhileItsSlotIsBlack() {
    Ouvre({"CHAT", "----"});
    m_document->FixeDefinition(TFente{true, 1, 1, 4}, "Félin");
    m_document->SelectionneCase(1, 3);
    m_document->NoircitCaseCourante();
    const auto Ecartees = m_document->Definitions().Ecartees(m_document->Grille());
    QCOMPARE(Ecartees.size(), std::size_t(1));
    QCOMPARE(Ecartees[0].second, std::string("Félin"));
    // White again: the slot is back, and so is its definition.
    m_document->BlanchitCaseCourante();
    QVERIFY(m_document->Definitions().Ecartees(m_document->Grille()).empty());
    QCOMPARE(m_document->Definitions().Definition(TFente{true, 1, 1, 4}), std::string("Félin"));
    // Deleting a kept-aside one is an edit like another.
    m_document->NoircitCaseCourante();
    m_document->FixeDefinition(TFente{true, 1, 1, 4}, "");
    QVERIFY(m_document->Definitions().Toutes().empty());
    m_document->PileAnnulation()->undo();
    QCOMPARE(m_document->Definitions().Ecartees(m_document->Grille()).size(), std::size_t(1));
}

void TestDocumentGrille::definitionsSavedAndRestoredWithTheGrid() {
    Ouvre({"CHAT", "----"});
    m_document->FixeDefinition(TFente{true, 1, 1, 4}, "Félin");
    m_document->FixeAuteur("Anne");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dossier->filePath(QStringLiteral("Mots croisés (définitions).txt"))),
                             DocumentGrille::DelaiSauvegardeMs + 4000);
    DocumentGrille Relu;
    Relu.Ouvre(Fichier().toStdString());
    QVERIFY(Relu.Contenu() == m_document->Contenu());
    // The grid's own file is as it always was.
    QCOMPARE(LitFichier(Fichier()), QByteArray("CHAT\r\n----"));
}

QTEST_GUILESS_MAIN(TestDocumentGrille)
#include "tst_documentgrille.moc"
