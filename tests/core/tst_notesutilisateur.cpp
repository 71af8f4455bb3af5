// SPDX-License-Identifier: MPL-2.0
// The user's own notes: reading "Mes mots.txt", a note written into its text, and what the
// check and the fill do with them (overriding notes, new words, words noted 0).
#include <QtTest>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/aides.h"
#include "common/fixtures.h"
#include "common/grilles.h"
#include "core/indexmots.h"
#include "core/notesutilisateur.h"
#include "core/redaction.h"
#include "core/remplissage.h"
#include "core/verification.h"
#include "dico/esd.h"

using namespace verbarium;

namespace {

QStringList Entrees(const TNotesUtilisateur& Notes) {
    QStringList R;
    for (const TNoteUtilisateur& E : Notes.Entrees())
        R << QString::fromStdString(E.Mot + '=' + std::to_string(E.Note) + (E.Lemme.empty() ? "" : '/' + E.Lemme));
    return R;
}

QStringList Q(const std::vector<std::string>& Lignes) {
    QStringList R;
    for (const std::string& L : Lignes) R << QString::fromStdString(L);
    return R;
}

TNotesUtilisateur NotesDe(const char* Texte) { return LitNotesUtilisateur(Texte).Notes; }

}  // namespace

class TstNotesUtilisateur : public QObject {
    Q_OBJECT

private slots:
    void readsTheUserFile_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QStringList>("messages");
        QTest::addRow("with and without lemma, comments, blank lines")
            << QByteArray("# mes mots\r\nCHAT;90\r\n\r\nCHATS;80;CHAT\r\n") << QStringList{"CHAT=90", "CHATS=80/CHAT"}
            << QStringList{};
        QTest::addRow("accents and lower case folded")
            << QByteArray("été;30\nœuvre;0;Œuvre\n") << QStringList{"ETE=30", "OEUVRE=0/OEUVRE"} << QStringList{};
        QTest::addRow("word of 26 letters refused, the rest kept")
            << QByteArray("CHAT;90\r\nANTICONSTITUTIONNELLEMENTS;10\r\nZOO;5\r\n") << QStringList{"CHAT=90", "ZOO=5"}
            << QStringList{"Dans le fichier \"Mes mots.txt\", la ligne 2 a été ignorée : le mot a plus de 25 lettres."};
        QTest::addRow("note out of range")
            << QByteArray("CHAT;190\r\nZOO;5\r\n") << QStringList{"ZOO=5"}
            << QStringList{
                   "Dans le fichier \"Mes mots.txt\", la ligne 1 a été ignorée : la note n'est pas un nombre de 0 à "
                   "100."};
        QTest::addRow("word noted twice: the first counts")
            << QByteArray("ZOO;5\r\nCHAT;1\r\nZOO;7\r\n") << QStringList{"CHAT=1", "ZOO=5"}
            << QStringList{
                   "Dans le fichier \"Mes mots.txt\", la ligne 3 note un mot déjà noté, seule la première note "
                   "compte."};
        QTest::addRow("two words noted twice: the earliest line named")
            << QByteArray("ZOO;5\r\nABRI;1\r\nZOO;7\r\nABRI;2\r\n") << QStringList{"ABRI=1", "ZOO=5"}
            << QStringList{
                   "Dans le fichier \"Mes mots.txt\", 2 lignes notent un mot déjà noté (la première : ligne 3), "
                   "seule la première note d'un mot compte."};
    }
    void readsTheUserFile() {
        QFETCH(QByteArray, texte);
        QFETCH(QStringList, notes);
        QFETCH(QStringList, messages);
        const TLectureNotesUtilisateur Lecture = LitNotesUtilisateur(texte.toStdString());
        QCOMPARE(Entrees(Lecture.Notes), notes);
        QCOMPARE(Q(Lecture.Messages), messages);
    }

    void missingFileGivesNoNoteAndNoMessage() {
        const TLectureNotesUtilisateur Lecture = LitFichierNotesUtilisateur("/nonexistent/Mes mots.txt");
        QVERIFY(Lecture.Notes.Vide());
        QVERIFY(Lecture.Messages.empty());
    }

    // What noting a word does to the notes file, from what is at its place: written in one step
    // with every other byte kept, or left exactly as it was.
    void notingAWordInTheFile_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QString>("mot");
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("issue");
        QTest::addColumn<QByteArray>("apres");
        const QByteArray Ancien("# mes mots\r\nchat;10;chatte\r\nZOO;5\r\n");
        const QByteArray Nouveau("# mes mots\r\nCHAT;70;CHATTE\r\nZOO;5\r\n");
        const auto Issue = [](TIssueNoteFichier I) { return static_cast<int>(I); };
        QTest::addRow("a missing file is made") << "absent" << QByteArray() << "CHAT" << 70
                                                << Issue(TIssueNoteFichier::Ecrite) << QByteArray("CHAT;70\r\n");
        QTest::addRow("the word's line noted, every other kept")
            << "fichier" << Ancien << "CHAT" << 70 << Issue(TIssueNoteFichier::Ecrite) << Nouveau;
        QTest::addRow("a last line ending in CRs keeps its meaning")
            << "fichier" << QByteArray("ZOO;5\nX;80\r\r") << "CHAT" << 70 << Issue(TIssueNoteFichier::Ecrite)
            << QByteArray("ZOO;5\nX;80\r\r\nCHAT;70\n");
        QTest::addRow("a link's target noted, the link kept")
            << "lien" << Ancien << "CHAT" << 70 << Issue(TIssueNoteFichier::Ecrite) << Nouveau;
        QTest::addRow("a read-only file kept")
            << "lecture seule" << Ancien << "CHAT" << 70 << Issue(TIssueNoteFichier::NonEcrite) << Ancien;
        QTest::addRow("a write cut short leaves the old file")
            << "ecriture coupee" << Ancien << "CHAT" << 70 << Issue(TIssueNoteFichier::NonEcrite) << Ancien;
        QTest::addRow("no folder to write in") << "sans dossier" << QByteArray() << "CHAT" << 70
                                               << Issue(TIssueNoteFichier::NonEcrite) << QByteArray("<absent>");
        QTest::addRow("a folder in its place is neither read nor replaced")
            << "dossier" << QByteArray() << "CHAT" << 70 << Issue(TIssueNoteFichier::Illisible) << QByteArray();
        QTest::addRow("a FIFO in its place is not waited for")
            << "fifo" << QByteArray() << "CHAT" << 70 << Issue(TIssueNoteFichier::Illisible) << QByteArray();
        QTest::addRow("no path: nothing written")
            << "sans chemin" << QByteArray() << "CHAT" << 70 << Issue(TIssueNoteFichier::SansFichier) << QByteArray();
        QTest::addRow("lower case is no word")
            << "fichier" << Ancien << "chat" << 70 << Issue(TIssueNoteFichier::MotRefuse) << Ancien;
        QTest::addRow("26 letters are no word")
            << "fichier" << Ancien << QString(26, 'A') << 70 << Issue(TIssueNoteFichier::MotRefuse) << Ancien;
        QTest::addRow("a note above 100 is refused")
            << "fichier" << Ancien << "CHAT" << 101 << Issue(TIssueNoteFichier::MotRefuse) << Ancien;
    }
    void notingAWordInTheFile() {
        QFETCH(QString, place);
        QFETCH(QByteArray, avant);
        QFETCH(QString, mot);
        QFETCH(int, note);
        QFETCH(QByteArray, apres);
        QTemporaryDir Dossier;
        const QString Chemin = Dossier.filePath("Mes mots.txt");
        QString Lu = Chemin;  // where the bytes are read back
        if (place == "fichier" || place == "lecture seule" || place == "ecriture coupee") EcritFichier(Chemin, avant);
        if (place == "lecture seule") QVERIFY(QFile::setPermissions(Chemin, QFile::ReadOwner | QFile::ReadGroup));
        if (place == "lien") {
            Lu = Dossier.filePath("ailleurs/notes.txt");
            EcritFichier(Lu, avant);
            QVERIFY(QFile::link("ailleurs/notes.txt", Chemin));
        }
        if (place == "dossier") QVERIFY(QDir().mkpath(Chemin));
        if (place == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(Chemin).constData(), 0600), 0);
        const std::string Cible = place == "sans chemin"    ? std::string()
                                  : place == "sans dossier" ? Dossier.filePath("absent/Mes mots.txt").toStdString()
                                                            : Chemin.toStdString();
        if (place == "ecriture coupee") LimiteEcritureEsd(5);
        const TIssueNoteFichier Issue = NoteDansFichier(Cible, Octets(mot.toUtf8()), static_cast<std::uint8_t>(note));
        LimiteEcritureEsd(-1);
        QTEST(static_cast<int>(Issue), "issue");
        if (place == "sans dossier") Lu = QString::fromStdString(Cible);
        if (place == "dossier" || place == "fifo" || place == "sans chemin") {
            QCOMPARE(QFileInfo(Chemin).isDir(), place == "dossier");
            QCOMPARE(QFileInfo(Chemin).isFile(), false);  // nothing was made in its place
        } else {
            QCOMPARE(LitFichier(Lu), apres);
        }
        if (place == "lien") QVERIFY(QFileInfo(Chemin).isSymLink());
        if (place == "lecture seule") {
            struct stat Etat {};
            QCOMPARE(::stat(QFile::encodeName(Chemin).constData(), &Etat), 0);
            QCOMPARE(Etat.st_mode & 0777, 0440U);
        }
        // Nothing but the file itself is left beside it.
        QCOMPARE(QDir(Dossier.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 place == "fichier" || place == "lecture seule" || place == "ecriture coupee" || place == "absent" ||
                         place == "lien"
                     ? 1
                     : 0);
    }
    void unsavedNoteSaysWhichWordAndWhere() {
        QCOMPARE(QString::fromStdString(LigneNoteNonEnregistree("CHAT", "/d/Mes mots.txt")),
                 QStringLiteral("La note de CHAT n'a pas pu être enregistrée dans « /d/Mes mots.txt » : elle vaut "
                                "jusqu'à la fermeture."));
    }

    void notingAWordKeepsEveryOtherLine_data() {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QString>("mot");
        QTest::addColumn<int>("note");
        QTest::addColumn<QByteArray>("apres");
        QTest::addRow("new file") << QByteArray() << "CHAT" << 0 << QByteArray("CHAT;0\r\n");
        QTest::addRow("new word after comments, CR LF kept") << QByteArray("# mes mots\r\nZOO;5\r\n") << "CHAT" << 70
                                                             << QByteArray("# mes mots\r\nZOO;5\r\nCHAT;70\r\n");
        QTest::addRow("last line without its end, line feeds kept")
            << QByteArray("# x\nZOO;5") << "CHAT" << 70 << QByteArray("# x\nZOO;5\nCHAT;70\n");
        QTest::addRow("last line ending in CRs: it keeps its meaning")
            << QByteArray("ZOO;5\nX;80\r\r") << "CHAT" << 70 << QByteArray("ZOO;5\nX;80\r\r\nCHAT;70\n");
        QTest::addRow("last line ending in one CR")
            << QByteArray("ZOO;5\r") << "CHAT" << 70 << QByteArray("ZOO;5\r\nCHAT;70\r\n");
        QTest::addRow("word already noted: its line changes, its lemma stays")
            << QByteArray("# x\r\nchats;20;chat\r\nZOO;5\r\nbad line\r\n") << "CHATS" << 0
            << QByteArray("# x\r\nCHATS;0;CHAT\r\nZOO;5\r\nbad line\r\n");
    }
    void notingAWordKeepsEveryOtherLine() {
        QFETCH(QByteArray, avant);
        QFETCH(QString, mot);
        QFETCH(int, note);
        QFETCH(QByteArray, apres);
        const std::string Texte =
            TexteAvecNote(avant.toStdString(), mot.toStdString(), static_cast<std::uint8_t>(note));
        QCOMPARE(QByteArray::fromStdString(Texte), apres);
        QCOMPARE(LitNotesUtilisateur(Texte).Notes.Note(mot.toStdString()), std::optional<std::uint8_t>(note));
        // Every other line reads as it did.
        TNotesUtilisateur Attendues = LitNotesUtilisateur(avant.toStdString()).Notes;
        QVERIFY(Attendues.Fixe(mot.toStdString(), static_cast<std::uint8_t>(note)));
        QVERIFY(LitNotesUtilisateur(Texte).Notes == Attendues);
    }

    void userNoteOverridesTheListsNote() {
        TLexique Lexique = LexiqueDe({"CHAT", "ZOO"});
        Lexique.NotesTable(4)[0] = 80;
        const TNotesUtilisateur Notes = NotesDe("CHAT;10\r\nLOUP;30\r\n");
        QCOMPARE(NoteMot(Lexique, Notes, "CHAT"), std::uint8_t{10});
        QCOMPARE(NoteMot(Lexique, {}, "CHAT"), std::uint8_t{80});
        QCOMPARE(NoteMot(Lexique, Notes, "LOUP"), std::uint8_t{30});
        const TIndexMots Index = ConstruitIndexMots(Lexique, TChoixDico::Tous, Notes);
        const TListeLongueur& Quatre = Index.Listes[4];
        QCOMPARE(Quatre.NbMots, 2);  // the user's LOUP, then CHAT: best noted first
        QCOMPARE(Quatre.Notes, (std::vector<std::uint8_t>{30, 10}));
        QCOMPARE(std::string(Quatre.Lettres.data(), 8), std::string("LOUPCHAT"));
    }

    // A user's word the lists lack is a word for the check, whatever the lists chosen; a listed
    // word the choice leaves out stays out.
    void userWordCountsForTheCheck() {
        const TLexique Lexique = LexiqueDe({"AS", "SA"}, {"ZU"});
        const TGrille Grille = GrilleDe({"ZU", "AS"});
        QCOMPARE(Q(VerifieGrille(Grille, ConstruitIndexMots(Lexique, TChoixDico::Tous)).Lignes),
                 (QStringList{"Colonne 1, lignes 1 à 2 : ZA absent du dictionnaire",
                              "Colonne 2, lignes 1 à 2 : US absent du dictionnaire"}));
        const TNotesUtilisateur Notes = NotesDe("ZA;60\r\nUS;60\r\nZU;60\r\n");
        QCOMPARE(Q(VerifieGrille(Grille, ConstruitIndexMots(Lexique, TChoixDico::Tous, Notes)).Lignes),
                 (QStringList{"Aucun problème"}));
        QCOMPARE(Q(VerifieGrille(Grille, ConstruitIndexMots(Lexique, TChoixDico::Communs, Notes)).Lignes),
                 (QStringList{"Ligne 1, colonnes 1 à 2 : ZU absent du dictionnaire"}));
    }

    // The lemma a user's line gives joins its word to that lemma's forms; a line without one
    // leaves the lists' lemma: either way the check finds two forms of one lemma.
    void userLemmaJoinsTheFormsOfItsLemma_data() {
        QTest::addColumn<QByteArray>("mesMots");
        QTest::addColumn<QString>("lemmeListes");  // CHATS's lemma in the lists, empty for its own
        QTest::addRow("lemma given by the user") << QByteArray("CHATS;60;CHAT\r\n") << QString();
        QTest::addRow("no lemma given: the lists' one stays") << QByteArray("CHATS;60\r\n") << "CHAT";
    }
    void userLemmaJoinsTheFormsOfItsLemma() {
        QFETCH(QByteArray, mesMots);
        QFETCH(QString, lemmeListes);
        TLexique Lexique = LexiqueDe({"CHAT", "CHATS", "ORS"});
        if (!lemmeListes.isEmpty()) Lexique.LemmesTable(5)[0] = Lexique.AjouteLemme(lemmeListes.toStdString());
        const TNotesUtilisateur Notes = NotesDe(mesMots.constData());
        const TVerification V =
            VerifieGrille(GrilleDe({"CHAT*", "*****", "CHATS"}), ConstruitIndexMots(Lexique, TChoixDico::Tous, Notes));
        QCOMPARE(
            Q(V.Lignes),
            (QStringList{"Aucun problème",
                         "Ligne 3, colonnes 1 à 5 : CHATS est une autre forme de CHAT (Ligne 1, colonnes 1 à 4)"}));
    }

    // The only way to fill the grid goes through the user's words.
    void fillUsesTheUserWords() {
        const TLexique Lexique = LexiqueDe({"AS", "SA"});
        const TGrille Grille = GrilleDe({"--", "AS"});
        QCOMPARE(RemplitGrille(Grille, ConstruitIndexMots(Lexique, TChoixDico::Tous), {}).Issue,
                 TIssueRemplissage::Impossible);
        const TNotesUtilisateur Notes = NotesDe("OR;50\r\nOA;50\r\nRS;50\r\n");
        const TRemplissage R = RemplitGrille(Grille, ConstruitIndexMots(Lexique, TChoixDico::Tous, Notes), {});
        QCOMPARE(R.Issue, TIssueRemplissage::Rempli);
        QCOMPARE(RangeesDe(R.Grille), (QStringList{"OR", "AS"}));
    }

    // Whatever the seed, a word noted 0 (by the lists or by the user) is never placed; the
    // slot falls back on the others, or is found empty.
    void wordNotedZeroIsNeverPlaced_data() {
        QTest::addColumn<QString>("mesMots");
        QTest::addColumn<bool>("parLesListes");
        QTest::addRow("noted 0 by the user") << "TE;0\r\n" << false;
        QTest::addRow("noted 0 by the lists") << "" << true;
    }
    void wordNotedZeroIsNeverPlaced() {
        QFETCH(QString, mesMots);
        QFETCH(bool, parLesListes);
        TLexique Lexique = LexiqueDe({"TE", "ET", "AS", "ES", "SA", "AT"});
        if (parLesListes) Lexique.NotesTable(2)[0] = 0;
        const TNotesUtilisateur Notes = NotesDe(mesMots.toStdString().c_str());
        const TIndexMots Index = ConstruitIndexMots(Lexique, TChoixDico::Tous, Notes);
        for (std::uint32_t Graine = 1; Graine <= 20; ++Graine) {
            TOptionsRemplissage Options;
            Options.Graine = Graine;
            const TRemplissage R = RemplitGrille(GrilleDe({"-*", "--"}), Index, Options);
            QCOMPARE(R.Issue, TIssueRemplissage::Rempli);
            const QStringList Rangees = RangeesDe(R.Grille);
            QVERIFY2(Rangees[1] != "TE", qPrintable(Rangees.join('/')));
        }
        // Only TE fits: nothing else can fill the slot.
        const TRemplissage Seul = RemplitGrille(GrilleDe({"T-", "**"}), Index, {});
        QCOMPARE(Seul.Issue, TIssueRemplissage::Impossible);
        QCOMPARE(Q(Seul.Lignes), (QStringList{"Ligne 1, colonnes 1 à 2 : aucun mot possible"}));
    }

    // Written by the maker, a word noted 0 stays, and the check marks it after its usual lines;
    // column 1 may not take TE, so TA forces its A (as ES does its S).
    void wordNotedZeroInTheGridIsMarked() {
        const TLexique Lexique = LexiqueDe({"TE", "TA", "ES", "AS"});
        const TNotesUtilisateur Notes = NotesDe("TE;0\r\n");
        const TIndexMots Index = ConstruitIndexMots(Lexique, TChoixDico::Tous, Notes);
        const TVerification V = VerifieGrille(GrilleDe({"TE", "--"}), Index);
        QCOMPARE(Q(V.Lignes),
                 (QStringList{"Aucun problème", "Ligne 1, colonnes 1 à 2 : TE est marqué « à éviter » (note 0)",
                              "Ligne 2, colonne 1 : lettre imposée A", "Ligne 2, colonne 2 : lettre imposée S"}));
        QVERIFY(V.Fautives.empty());
        QCOMPARE(V.Evitees.size(), std::size_t{1});
        const TRemplissage R = RemplitGrille(GrilleDe({"TE", "--"}), Index, {});
        QCOMPARE(R.Issue, TIssueRemplissage::Rempli);
        QCOMPARE(RangeesDe(R.Grille), (QStringList{"TE", "AS"}));
        // Without notes nothing is marked, and column 1 may end in E or A.
        QCOMPARE(Q(VerifieGrille(GrilleDe({"TE", "--"}), ConstruitIndexMots(Lexique, TChoixDico::Tous)).Lignes),
                 (QStringList{"Aucun problème", "Ligne 2, colonne 2 : lettre imposée S"}));
    }

    // The shared index follows the user's notes: a changed note gives another index.
    void indexCacheFollowsTheUserNotes() {
        const TLexique Lexique = LexiqueDe({"TE", "ET"});
        TNotesUtilisateur Notes;
        const auto Avant = IndexMots(Lexique, TChoixDico::Tous, Notes);
        QVERIFY(IndexMots(Lexique, TChoixDico::Tous, Notes) == Avant);
        QVERIFY(Notes.Fixe("TE", 0));
        const auto Apres = IndexMots(Lexique, TChoixDico::Tous, Notes);
        QVERIFY(Apres != Avant);
        QCOMPARE(Apres->Listes[2].NbPermis, 1);
    }
};

QTEST_GUILESS_MAIN(TstNotesUtilisateur)
#include "tst_notesutilisateur.moc"
