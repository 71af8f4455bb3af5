// SPDX-License-Identifier: MPL-2.0
// The crossword's definitions: keyed by slot, kept aside when their slot goes and back when it
// returns, cleaned; their file beside the saved crossword, written and read back, refused when
// damaged, and paired with the grid's file so that both always come from the same save.
#include <QtTest>

#include <string>

#include "common/aides.h"
#include "common/grilles.h"
#include "core/definitions.h"
#include "core/fichierdefinitions.h"
#include "core/sauvegarde.h"

using namespace verbarium;

namespace {

TFente Fente(bool Horizontal, int Lig, int Col, int Long) { return TFente{Horizontal, Lig, Col, Long}; }

std::string Std(const QString& S) { return S.toStdString(); }

std::vector<std::string> Lignes(const QStringList& L) {
    std::vector<std::string> R;
    for (const QString& S : L) R.push_back(S.toStdString());
    return R;
}

// A small document: two slots defined, a title and an author, accented text.
TDocumentMotsCroises Exemple() {
    TDocumentMotsCroises D{GrilleDe({"CHAT", "-*--", "LOUP"}), {}};
    D.Definitions.FixeTitre("Les bêtes");
    D.Definitions.FixeAuteur("Anne Onyme");
    D.Definitions.FixeDefinition(Fente(true, 1, 1, 4), "Félin domestique");
    D.Definitions.FixeDefinition(Fente(false, 1, 1, 3), "Sigle – ou presque");
    D.Definitions.FixeDefinition(Fente(true, 3, 1, 4), "Il hurle");
    return D;
}

}  // namespace

class TestDefinitions : public QObject {
    Q_OBJECT

private slots:
    // A definition follows its slot: a black square in it or a narrower area puts it aside; it
    // is the slot's again when the slot comes back; other edits leave it in place.
    void definitionKeptAsideWhileItsSlotIsGone_data() {
        QTest::addColumn<QStringList>("apres");
        QTest::addColumn<bool>("ecartee");
        QTest::addRow("letters typed") << QStringList{"CHAT", "----"} << false;
        QTest::addRow("black square in another row") << QStringList{"----", "-*--"} << false;
        QTest::addRow("black square inside the slot") << QStringList{"--*-", "----"} << true;
        QTest::addRow("black square on its first square") << QStringList{"*---", "----"} << true;
        QTest::addRow("area one column narrower") << QStringList{"---", "---"} << true;
        QTest::addRow("area one column wider") << QStringList{"-----", "-----"} << true;
    }
    void definitionKeptAsideWhileItsSlotIsGone() {
        QFETCH(QStringList, apres);
        QFETCH(bool, ecartee);
        const TGrille Avant = GrilleDe({"----", "----"});
        TDefinitions D;
        D.FixeDefinition(Fente(true, 1, 1, 4), "Premier mot");
        QVERIFY(D.Ecartees(Avant).empty());
        const auto Ecartees = D.Ecartees(GrilleDe(apres));
        QCOMPARE(Ecartees.size(), std::size_t(ecartee ? 1 : 0));
        if (ecartee) {
            QCOMPARE(Ecartees[0].first, Fente(true, 1, 1, 4));
            QCOMPARE(Ecartees[0].second, std::string("Premier mot"));
        }
        // Never dropped: the grid as it was gives it back.
        QCOMPARE(D.Definition(Fente(true, 1, 1, 4)), std::string("Premier mot"));
        QVERIFY(D.Ecartees(Avant).empty());
    }

    void textCleaned_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QByteArray>("garde");
        QTest::addRow("plain") << QByteArray("Félin domestique") << QByteArray("Félin domestique");
        QTest::addRow("blanks trimmed") << QByteArray("  Il hurle  ") << QByteArray("Il hurle");
        QTest::addRow("line ends and tabs") << QByteArray("Deux\r\nlignes\tici") << QByteArray("Deux  lignes ici");
        QTest::addRow("stray byte") << QByteArray("caf\xe9!") << QByteArray("caf?!");
        QTest::addRow("only blanks") << QByteArray(" \t ") << QByteArray();
        QTest::addRow("byte-order marks dropped, blanks around them trimmed")
            << QByteArray(" \xEF\xBB\xBF  Fé\xEF\xBB\xBFlin ") << QByteArray("Félin");
        QTest::addRow("first and last C1 controls") << QByteArray("x\xC2\x80y\xC2\x9Fz") << QByteArray("x y z");
        QTest::addRow("cut between characters")
            << QByteArray("a") + QByteArray("é").repeated(600) << QByteArray("a") + QByteArray("é").repeated(499);
    }
    void textCleaned() {
        QFETCH(QByteArray, texte);
        QFETCH(QByteArray, garde);
        TDefinitions D;
        D.FixeDefinition(Fente(false, 2, 3, 5), Octets(texte));
        QCOMPARE(QByteArray::fromStdString(D.Definition(Fente(false, 2, 3, 5))), garde);
        QCOMPARE(D.Toutes().size(), std::size_t(garde.isEmpty() ? 0 : 1));
    }

    // A slot no grid can have is no key.
    void impossibleSlotIgnored_data() {
        QTest::addColumn<int>("lig");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("longueur");
        QTest::addRow("one square") << 1 << 1 << 1;
        QTest::addRow("past column 25") << 1 << 24 << 3;
        QTest::addRow("row 0") << 0 << 1 << 3;
        QTest::addRow("row 26") << 26 << 1 << 3;
    }
    void impossibleSlotIgnored() {
        QFETCH(int, lig);
        QFETCH(int, col);
        QFETCH(int, longueur);
        TDefinitions D;
        D.FixeDefinition(Fente(true, lig, col, longueur), "x");
        QVERIFY(D.Toutes().empty());
    }

    void frenchNumbering() {
        QCOMPARE(NumeroFrancais(Fente(true, 4, 2, 3)), std::string("IV"));
        QCOMPARE(NumeroFrancais(Fente(true, 25, 1, 3)), std::string("XXV"));
        QCOMPARE(NumeroFrancais(Fente(false, 4, 12, 3)), std::string("12"));
        // Definitions in the slots order of the row, one entry per slot.
        TDocumentMotsCroises D{GrilleDe({"---*---", "-------"}), {}};
        D.Definitions.FixeDefinition(Fente(true, 1, 5, 3), "Second");
        QCOMPARE(DefinitionsRangee(D, true, 1), (std::vector<std::string>{"", "Second"}));
        QCOMPARE(DefinitionsRangee(D, false, 4), (std::vector<std::string>{}));
    }

    void companionLinesRoundTrip() {
        const TDocumentMotsCroises D = Exemple();
        TCompagnon C{GrilleDe({"CHAT", "----", "----"}), D.Grille, D.Definitions};
        // One definition kept aside travels too.
        C.Definitions.FixeDefinition(Fente(true, 2, 1, 4), "Ancien mot");
        const std::vector<std::string> L = LignesCompagnon(C);
        QCOMPARE(L.front(), std::string("VERBARIUM DEFINITIONS 1"));
        QCOMPARE(L[1], std::string("avant CHAT ---- ----"));
        QCOMPARE(L[2], std::string("grille CHAT -*-- LOUP"));
        QCOMPARE(L.back(), std::string("fin"));
        std::string Motif = "?";
        const std::optional<TCompagnon> Relu = CompagnonDeLignes(L, &Motif);
        QCOMPARE(QString::fromStdString(Motif), QString());
        QVERIFY(Relu.has_value());
        QVERIFY(*Relu == C);
        // Without a grid before.
        C.Avant.reset();
        QVERIFY(CompagnonDeLignes(LignesCompagnon(C)) == C);
    }

    void companionRefused_data() {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("motif");
        const QString E = "VERBARIUM DEFINITIONS 1";
        QTest::addRow("empty") << QStringList{} << "sa première ligne n'est pas « VERBARIUM DEFINITIONS 1 ».";
        QTest::addRow("other file") << QStringList{"CHAT", "----"}
                                    << "sa première ligne n'est pas « VERBARIUM DEFINITIONS 1 ».";
        QTest::addRow("unknown version") << QStringList{"VERBARIUM DEFINITIONS 3", "fin"}
                                         << "sa version (« 3 ») est inconnue.";
        QTest::addRow("cut short") << QStringList{E, "avant", "grille -- --", "H 1 1 2 Mot"}
                                   << "la ligne « fin » manque : le fichier est incomplet.";
        QTest::addRow("no grid") << QStringList{E, "avant", "fin"} << "la ligne « grille » manque.";
        QTest::addRow("no grid before") << QStringList{E, "grille -- --", "fin"} << "la ligne « avant » manque.";
        QTest::addRow("line after the end")
            << QStringList{E, "avant", "grille -- --", "fin", "H 1 1 2 x"} << "la ligne 5 suit la ligne « fin ».";
        QTest::addRow("grid refused") << QStringList{E, "avant", "grille --- --", "fin"}
                                      << "la grille de la ligne 3 est refusée : les lignes sont de longueurs inégales.";
        QTest::addRow("number not a number") << QStringList{E, "avant", "grille -- --", "H 1 x 2 Mot", "fin"}
                                             << "la définition de la ligne 4 ne désigne pas un mot d'une grille.";
        QTest::addRow("slot past the edge") << QStringList{E, "avant", "grille -- --", "V 24 1 3 Mot", "fin"}
                                            << "la définition de la ligne 4 ne désigne pas un mot d'une grille.";
        QTest::addRow("no text") << QStringList{E, "avant", "grille -- --", "V 1 1 2", "fin"}
                                 << "la définition de la ligne 4 ne désigne pas un mot d'une grille.";
        QTest::addRow("same slot twice") << QStringList{E, "avant", "grille -- --", "V 1 1 2 a", "V 1 1 2 b", "fin"}
                                         << "la ligne 5 redonne la définition d'un même mot.";
        QTest::addRow("title twice") << QStringList{E, "avant", "grille -- --", "titre a", "titre b", "fin"}
                                     << "la ligne « titre » est en double.";
        QTest::addRow("unknown line") << QStringList{E, "avant", "grille -- --", "note 1", "fin"}
                                      << "la ligne 4 n'est pas comprise : « note 1 ».";
        QTest::addRow("words after the end mark")
            << QStringList{E, "avant", "grille -- --", "fin x"} << "la ligne 4 n'est pas comprise : « fin x ».";
    }
    void companionRefused() {
        QFETCH(QStringList, lignes);
        QFETCH(QString, motif);
        std::string Motif;
        QVERIFY(!CompagnonDeLignes(Lignes(lignes), &Motif).has_value());
        QCOMPARE(QString::fromStdString(Motif), motif);
    }

    // Both files in a folder as a save (or half a save, or another program) left them; what the
    // next start gets.
    void gridAndDefinitionsFromOneSave_data() {
        QTest::addColumn<QByteArray>("grille");  // "<absent>": no grid file
        QTest::addColumn<QStringList>("avant");  // the definitions file's grid before ({}: none)
        QTest::addColumn<QStringList>("ecrite");
        QTest::addColumn<QStringList>("attendue");
        QTest::addColumn<bool>("definitions");
        const QStringList G1{"CHAT", "----"};
        const QStringList G2{"CHAT", "-*--"};
        QTest::addRow("written together") << QByteArray("CHAT\r\n-*--") << G1 << G2 << G2 << true;
        QTest::addRow("cut between the two writings") << QByteArray("CHAT\r\n----") << G1 << G2 << G2 << true;
        QTest::addRow("first save cut") << QByteArray("<absent>") << QStringList{} << G2 << G2 << true;
        QTest::addRow("grid changed by another program")
            << QByteArray("LOUP\r\n----") << G1 << G2 << QStringList{"LOUP", "----"} << true;
        QTest::addRow("grid file deleted") << QByteArray("<absent>") << G1 << G2 << QStringList() << true;
    }
    void gridAndDefinitionsFromOneSave() {
        QFETCH(QByteArray, grille);
        QFETCH(QStringList, avant);
        QFETCH(QStringList, ecrite);
        QFETCH(QStringList, attendue);
        QFETCH(bool, definitions);
        QTemporaryDir Dossier;
        const std::string Chemin = CheminMotsCroises(Std(Dossier.path()));
        if (grille != "<absent>") EcritFichier(QString::fromStdString(Chemin), grille);
        TDefinitions D;
        D.FixeDefinition(Fente(true, 1, 1, 4), "Félin");
        TCompagnon C{avant.isEmpty() ? std::nullopt : std::optional<TGrille>(GrilleDe(avant)), GrilleDe(ecrite), D};
        QVERIFY(EcritCompagnon(CheminDefinitions(Chemin), C));

        const TLectureDocument Lecture = LitDocumentSauve(Chemin);
        QCOMPARE(Lecture.Lue, !attendue.isEmpty());
        QCOMPARE(RangeesDe(Lecture.Document.Grille), attendue.isEmpty() ? RangeesDe(TGrille()) : attendue);
        QCOMPARE(Lecture.Document.Definitions == D, definitions);
        TFichierMotsCroises Fichier(Chemin);
        QVERIFY(Fichier.ChargeDocument() == Lecture.Document);
    }

    // The working file: texts saved with the grid come back at the next start; without texts
    // and without a definitions file only the grid's file is written, byte for byte as before.
    void definitionsSurviveRestart() {
        QTemporaryDir Dossier;
        const std::string Chemin = CheminMotsCroises(Std(Dossier.path()));
        const TDocumentMotsCroises D = Exemple();
        TFichierMotsCroises(Chemin).Sauve(D.Grille, D.Definitions);
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), QByteArray("CHAT\r\n-*--\r\nLOUP"));
        QStringList Fichiers = QDir(Dossier.path()).entryList(QDir::Files);
        Fichiers.sort();
        QCOMPARE(Fichiers, (QStringList{"Mots croisés (définitions).txt", "Mots croisés.txt"}));
        TFichierMotsCroises Relu(Chemin);
        QVERIFY(Relu.ChargeDocument() == D);

        QTemporaryDir Autre;
        const std::string CheminAutre = CheminMotsCroises(Std(Autre.path()));
        TFichierMotsCroises(CheminAutre).Sauve(D.Grille);
        QCOMPARE(QDir(Autre.path()).entryList(QDir::Files), QStringList{"Mots croisés.txt"});
        QCOMPARE(LitFichier(QString::fromStdString(CheminAutre)), QByteArray("CHAT\r\n-*--\r\nLOUP"));
    }

    // A damaged definitions file is read as none and kept aside before the next save.
    void refusedDefinitionsFileKeptAside() {
        QTemporaryDir Dossier;
        const std::string Chemin = CheminMotsCroises(Std(Dossier.path()));
        EcritFichier(QString::fromStdString(Chemin), "CHAT\r\n----");
        EcritFichier(QString::fromStdString(CheminDefinitions(Chemin)), "VERBARIUM DEFINITIONS 1\r\navant\r\n");
        TFichierMotsCroises Fichier(Chemin);
        std::string Raison;
        std::string RaisonDefinitions;
        const TDocumentMotsCroises D = Fichier.ChargeDocument(&Raison, &RaisonDefinitions);
        QCOMPARE(RangeesDe(D.Grille), (QStringList{"CHAT", "----"}));
        QVERIFY(D.Definitions.Vide());
        QCOMPARE(QString::fromStdString(Raison), QString());
        QCOMPARE(QString::fromStdString(RaisonDefinitions), QString("la ligne « grille » manque."));
        Fichier.Sauve(D.Grille, Exemple().Definitions);
        QCOMPARE(LitFichier(Dossier.filePath("Mots croisés (définitions) (refusé 1).txt")),
                 QByteArray("VERBARIUM DEFINITIONS 1\r\navant\r\n"));
        QVERIFY(TFichierMotsCroises(Chemin).ChargeDocument().Definitions == Exemple().Definitions);
    }
};

QTEST_GUILESS_MAIN(TestDefinitions)
#include "tst_definitions.moc"
