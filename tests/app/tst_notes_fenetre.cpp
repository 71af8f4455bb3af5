// SPDX-License-Identifier: MPL-2.0
// The user's notes from the window: the result memos' context menu on a word's line, the dialog
// that asks for a note, "Mes mots.txt" rewritten with every other line kept, a bad file said
// at start-up, and the check taking the notes.
#include <QtTest>

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

#include <memory>

#include "app/Form1.h"
#include "tests/app/pagerecherche.h"
#include "common/aides.h"
#include "common/dossiertest.h"
#include "lcl/controles.h"
#include "lcl/memosortie.h"

using namespace verbarium;

namespace {

QAction* Entree(QMenu* Menu, const QString& Texte) {
    for (QAction* A : Menu->actions())
        if (A->text() == Texte) return A;
    return nullptr;
}

QString Grille() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Verbarium/Mots croisés.txt");
}

QString MesMots() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Verbarium/Mes mots.txt");
}

}  // namespace

class TestNotesFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        m_dossier = std::make_unique<TDossierDeTest>();
        QVERIFY(m_dossier->EstPret());
        QVERIFY(MesMots().startsWith(m_dossier->Chemin()));
        EcritListes(m_dossier->Chemin(), {"CHAT", "CHIEN", "RAT"}, {"LYON"});
    }
    void cleanup() {
        m_form.reset();
        m_dossier.reset();
    }

    void menuEntriesFollowTheLine_data();
    void menuEntriesFollowTheLine();
    void neverProposeWritesNoteZero();
    void noteDialogProposesTheCurrentNote();
    void badUserFileIsSaidAtStartUp();
    void unwritableFileIsSaidAndKept();
    void checkTakesTheUserNotes();

private:
    void Ouvre() {
        m_form = std::make_unique<TForm1>();
        m_form->show();
    }
    // The search page's memo after a search for four-letter words.
    void Cherche() {
        LabeledEdit1(*m_form)->setText(QStringLiteral("????"));
        m_form->ButtonChercheMotsClick();
    }
    std::unique_ptr<TDossierDeTest> m_dossier;
    std::unique_ptr<TForm1> m_form;
};

void TestNotesFenetre::menuEntriesFollowTheLine_data() {
    QTest::addColumn<int>("ligne");
    QTest::addColumn<bool>("mot");
    // "--- Toutes les lettres à disposition ---", "CHAT", "    LYON", "--- 2 mot(s) trouvé(s) ---"
    QTest::addRow("heading") << 0 << false;
    QTest::addRow("common noun") << 1 << true;
    QTest::addRow("proper noun, indented") << 2 << true;
    QTest::addRow("count line") << 3 << false;
    QTest::addRow("below the lines") << -1 << false;
}

void TestNotesFenetre::menuEntriesFollowTheLine() {
    QFETCH(int, ligne);
    QFETCH(bool, mot);
    Ouvre();
    Cherche();
    QCOMPARE(m_form->MemoResultat->Lines(), (QStringList{"--- Toutes les lettres à disposition ---", "CHAT", "    LYON",
                                                         "--- 2 mot(s) trouvé(s) ---"}));
    std::unique_ptr<QMenu> Menu(m_form->MemoResultat->CreeMenu(ligne, nullptr));
    QVERIFY(Entree(Menu.get(), QStringLiteral("Copier")));
    QAction* Noter = Entree(Menu.get(), QStringLiteral("Noter ce mot…"));
    QAction* Bannir = Entree(Menu.get(), QStringLiteral("Ne plus proposer ce mot"));
    QVERIFY(Noter && Bannir);
    QCOMPARE(Noter->isEnabled(), mot);
    QCOMPARE(Bannir->isEnabled(), mot);
}

void TestNotesFenetre::neverProposeWritesNoteZero() {
    EcritFichier(MesMots(), "# mes mots\r\nRAT;90\r\n");
    EcritFichier(Grille(), "----\r\n****");
    Ouvre();
    // A proposal's line: the words for the slot through (1, 1).
    m_form->ButtonChercheMotsHorizontalClick();
    const QStringList Lignes = m_form->MemoMotsCroisesSortie->Lines();
    const int Chat = static_cast<int>(Lignes.indexOf(QStringLiteral("CHAT")));
    const int Compte = static_cast<int>(Lignes.indexOf(QStringLiteral("--- 2 mot(s) trouvé(s) ---")));
    QVERIFY2(Chat >= 0 && Compte > Chat, qPrintable(Lignes.join('|')));
    std::unique_ptr<QMenu> Menu(m_form->MemoMotsCroisesSortie->CreeMenu(Chat, nullptr));
    Entree(Menu.get(), QStringLiteral("Ne plus proposer ce mot"))->trigger();
    QCOMPARE(LitFichier(MesMots()), QByteArray("# mes mots\r\nRAT;90\r\nCHAT;0\r\n"));
    QCOMPARE(m_form->NotesUtilisateur().Note("CHAT"), std::optional<std::uint8_t>(0));
    QCOMPARE(m_form->NotesUtilisateur().Note("RAT"), std::optional<std::uint8_t>(90));
    // The count line is no word.
    std::unique_ptr<QMenu> SurCompte(m_form->MemoMotsCroisesSortie->CreeMenu(Compte, nullptr));
    QVERIFY(!Entree(SurCompte.get(), QStringLiteral("Ne plus proposer ce mot"))->isEnabled());
}

void TestNotesFenetre::noteDialogProposesTheCurrentNote() {
    Ouvre();
    Cherche();
    for (const int Note : {75, 20}) {
        int Proposee = -1;
        QTimer::singleShot(0, this, [&] {
            auto* Dialogue = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!Dialogue) return;
            Proposee = Dialogue->intValue();
            Dialogue->setIntValue(Note);
            Dialogue->accept();
        });
        std::unique_ptr<QMenu> Menu(m_form->MemoResultat->CreeMenu(2, nullptr));
        Entree(Menu.get(), QStringLiteral("Noter ce mot…"))->trigger();
        // The lists' note first (50 without a notes file), then the user's own.
        QCOMPARE(Proposee, Note == 75 ? 50 : 75);
        QCOMPARE(LitFichier(MesMots()), QByteArray("LYON;") + QByteArray::number(Note) + "\r\n");
    }
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestNotesFenetre::badUserFileIsSaidAtStartUp() {
    EcritFichier(MesMots(), "CHAT;10\r\nANTICONSTITUTIONNELLEMENTS;20\r\nRAT;30\r\n");
    Ouvre();
    QCOMPARE(m_form->MemoResultat->Lines(),
             QStringList{"Dans le fichier \"Mes mots.txt\", la ligne 2 a été ignorée : le mot a plus de 25 lettres."});
    QCOMPARE(m_form->NotesUtilisateur().Note("CHAT"), std::optional<std::uint8_t>(10));
    QCOMPARE(m_form->NotesUtilisateur().Note("RAT"), std::optional<std::uint8_t>(30));
}

void TestNotesFenetre::unwritableFileIsSaidAndKept() {
    Ouvre();
    // A folder where the file should be: it can be neither read nor replaced.
    QVERIFY(QDir().mkpath(MesMots()));
    Cherche();
    QString Message;
    QTimer::singleShot(0, this, [&] {
        auto* Boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Boite) return;
        Message = Boite->text();
        Boite->button(QMessageBox::Ok)->click();
    });
    std::unique_ptr<QMenu> Menu(m_form->MemoResultat->CreeMenu(1, nullptr));
    Entree(Menu.get(), QStringLiteral("Ne plus proposer ce mot"))->trigger();
    QCOMPARE(Message, QStringLiteral("La note de CHAT n'a pas pu être enregistrée dans « %1 » : elle vaut jusqu'à la "
                                     "fermeture.")
                          .arg(MesMots()));
    QVERIFY(QFileInfo(MesMots()).isDir());
    QCOMPARE(m_form->NotesUtilisateur().Note("CHAT"), std::optional<std::uint8_t>(0));
}

void TestNotesFenetre::checkTakesTheUserNotes() {
    EcritFichier(MesMots(), "CHAT;0\r\nLOUP;60\r\n");
    EcritFichier(Grille(), "CHAT\r\n****\r\nLOUP");
    Ouvre();
    m_form->VerifieGrilleClick();
    QTRY_VERIFY_WITH_TIMEOUT(m_form->DialogueRemplissage() == nullptr, 10000);
    QCOMPARE(m_form->MemoMotsCroisesSortie->Lines(),
             (QStringList{"Aucun problème", "Ligne 1, colonnes 1 à 4 : CHAT est marqué « à éviter » (note 0)"}));
}

QTEST_MAIN(TestNotesFenetre)
#include "tst_notes_fenetre.moc"
