// SPDX-License-Identifier: MPL-2.0
// The crossword's definitions: keyed by slot, kept aside when their slot goes and back when it
// returns, cleaned; their file beside the saved crossword, written and read back, refused when
// damaged, and paired with the grid's file so that both always come from the same save.
#include <QtTest>

#include <algorithm>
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
    // The mark "à revoir" against every edit that changes a grid: the definition of row 1 was
    // written for the letters "avant" gives it; "apres" is the grid once the edit is made.
    void reviewMarkFollowsTheSlotsLetters_data() {
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<QStringList>("apres");
        QTest::addColumn<bool>("aRevoir");
        QTest::addColumn<bool>("ecartee");
        QTest::addColumn<QStringList>("offres");  // "H 3 1 4", in slot order
        const QStringList Base{"CHAT", "----", "----"};
        QTest::addRow("typing a letter in its word")
            << Base << QStringList{"CHAR", "----", "----"} << true << false << QStringList{};
        QTest::addRow("typing in another row")
            << Base << QStringList{"CHAT", "L---", "----"} << false << false << QStringList{};
        QTest::addRow("typing its own letter again") << Base << Base << false << false << QStringList{};
        QTest::addRow("erasing one of its letters")
            << Base << QStringList{"CH-T", "----", "----"} << true << false << QStringList{};
        QTest::addRow("proposal placed over it")
            << Base << QStringList{"CHOU", "----", "----"} << true << false << QStringList{};
        QTest::addRow("fill of a slot defined while empty")
            << QStringList{"----", "----", "----"} << QStringList{"LOUP", "AIRE", "ROUE"} << true << false
            << QStringList{};
        QTest::addRow("Autre mot ici, crossings re-filled")
            << QStringList{"CHAT", "HOLA", "ARES"} << QStringList{"CHIC", "HOLA", "ARES"} << true << false
            << QStringList{};
        QTest::addRow("opened file with the word in row 3")
            << Base << QStringList{"LOUP", "----", "CHAT"} << true << false << QStringList{"H 3 1 4"};
        QTest::addRow("opened file with the word down column 5")
            << QStringList{"CHAT*", "-----", "-----", "-----", "-----"}
            << QStringList{"LOUP*", "----C", "----H", "----A", "----T"} << true << false << QStringList{"V 2 5 4"};
        QTest::addRow("word changed and changed back") << Base << Base << false << false << QStringList{};
        QTest::addRow("black square in it, word elsewhere")
            << Base << QStringList{"CH*T", "CHAT", "----"} << false << true << QStringList{"H 2 1 4"};
        QTest::addRow("black square in it, word nowhere")
            << Base << QStringList{"CH*T", "----", "----"} << false << true << QStringList{};
    }
    void reviewMarkFollowsTheSlotsLetters() {
        QFETCH(QStringList, avant);
        QFETCH(QStringList, apres);
        QFETCH(bool, aRevoir);
        QFETCH(bool, ecartee);
        QFETCH(QStringList, offres);
        const TGrille Avant = GrilleDe(avant);
        const TGrille Apres = GrilleDe(apres);
        const TFente F = Fente(true, 1, 1, 4);
        TDefinitions D;
        D.FixeDefinition(F, "Premier mot", Avant.MotFente(F));
        QVERIFY(!D.ARevoir(F, Avant));
        QVERIFY(DefinitionsARevoir(D, Avant).empty());
        QCOMPARE(D.ARevoir(F, Apres), aRevoir);
        const std::vector<TDefinitionARevoir> Revue = DefinitionsARevoir(D, Apres);
        QCOMPARE(Revue.size(), std::size_t(aRevoir || !offres.isEmpty() ? 1 : 0));
        if (Revue.empty()) return;
        QCOMPARE(Revue[0].Fente, F);
        QCOMPARE(Revue[0].Ecrite, Avant.MotFente(F));
        QCOMPARE(Revue[0].Ecartee, ecartee);
        QCOMPARE(Revue[0].Actuel, ecartee ? std::string() : Apres.MotFente(F));
        QStringList Offres;
        for (const TFente& O : Revue[0].Offres)
            Offres << QStringLiteral("%1 %2 %3 %4").arg(O.Horizontal ? "H" : "V").arg(O.Lig).arg(O.Col).arg(O.Long);
        QCOMPARE(Offres, offres);
        // The page's count sees the same mark.
        QCOMPARE(BilanDefinitions({Apres, D}).ARevoir, aRevoir ? 1 : 0);
    }

    // Editing or confirming clears the mark; accepting an offer moves the definition there,
    // and a definition à revoir that stood there takes its place.
    void reviewMarkClearedAndOfferAccepted() {
        const TGrille Avant = GrilleDe({"CHAT", "----", "LOUP"});
        const TGrille Apres = GrilleDe({"LOUP", "----", "CHAT"});
        const TFente Un = Fente(true, 1, 1, 4);
        const TFente Trois = Fente(true, 3, 1, 4);
        TDefinitions D;
        D.FixeDefinition(Un, "Félin", "CHAT");
        D.FixeDefinition(Trois, "Il hurle", "LOUP");
        const auto Revue = DefinitionsARevoir(D, Apres);
        QCOMPARE(Revue.size(), std::size_t(2));
        QCOMPARE(Revue[0].Offres, std::vector<TFente>{Trois});  // the slot's own definition is à revoir too
        QVERIFY(D.Deplace(Un, Trois));
        QCOMPARE(D.Definition(Trois), std::string("Félin"));
        QCOMPARE(D.Definition(Un), std::string("Il hurle"));
        QVERIFY(DefinitionsARevoir(D, Apres).empty());
        QVERIFY(!D.Deplace(Un, Fente(true, 2, 1, 3)));  // another length
        QVERIFY(!D.Deplace(Fente(true, 2, 1, 4), Un));  // nothing there

        TDefinitions E;
        E.FixeDefinition(Un, "Félin", "CHAT");
        QVERIFY(E.ARevoir(Un, Apres));
        E.FixeDefinition(Un, "Félin domestique");  // an edit without the word keeps the mark
        QVERIFY(E.ARevoir(Un, Apres));
        E.FixeDefinition(Un, "Il hurle", Apres.MotFente(Un));
        QVERIFY(!E.ARevoir(Un, Apres));
        QVERIFY(E.ARevoir(Un, Avant));
        QVERIFY(E.ConfirmeMot(Un, Avant.MotFente(Un)));
        QVERIFY(!E.ARevoir(Un, Avant));
        QVERIFY(!E.ConfirmeMot(Trois, "LOUP"));
        // A definition whose word is not known (an older file) is never à revoir.
        TDefinitions Ancienne;
        Ancienne.FixeDefinition(Un, "Félin");
        QVERIFY(!Ancienne.ARevoir(Un, Apres));
        QVERIFY(DefinitionsARevoir(Ancienne, Apres).empty());
        Ancienne.AdopteMots(Avant);
        QVERIFY(Ancienne.ARevoir(Un, Apres));
    }

    // What the page is missing, said before printing.
    void pageBilan_data() {
        QTest::addColumn<QStringList>("definies");  // "H 1 1 4 CHAT": slot and the word written for
        QTest::addColumn<int>("fentes");
        QTest::addColumn<int>("manquantes");
        QTest::addColumn<int>("aRevoir");
        QTest::addColumn<QString>("ligne");
        // CHAT / -*-- / LOUP: across I, III (and II's two-square slot), down 1, 3, 4.
        QTest::addRow("nothing defined") << QStringList{} << 6 << 6 << 0 << "6 mots n'ont pas de définition.";
        QTest::addRow("one missing") << QStringList{"H 1 1 4 CHAT", "H 2 3 2 --", "H 3 1 4 LOUP", "V 1 1 3 C-L",
                                                    "V 1 3 3 A-U"}
                                     << 6 << 1 << 0 << "1 mot n'a pas de définition.";
        QTest::addRow("complete, one à revoir")
            << QStringList{"H 1 1 4 CHAR", "H 2 3 2 --", "H 3 1 4 LOUP", "V 1 1 3 C-L", "V 1 3 3 A-U", "V 1 4 3 T-P"}
            << 6 << 0 << 1 << "1 définition est à revoir.";
        QTest::addRow("both") << QStringList{"H 1 1 4 CHAR", "H 3 1 4 LOUX"} << 6 << 4 << 2
                              << "4 mots n'ont pas de définition et 2 définitions sont à revoir.";
        QTest::addRow("kept aside counts for nothing")
            << QStringList{"H 1 1 4 CHAT", "H 2 3 2 --",  "H 3 1 4 LOUP", "V 1 1 3 C-L",
                           "V 1 3 3 A-U",  "V 1 4 3 T-P", "V 1 2 3 HAO"}
            << 6 << 0 << 0 << "";
    }
    void pageBilan() {
        QFETCH(QStringList, definies);
        QFETCH(int, fentes);
        QFETCH(int, manquantes);
        QFETCH(int, aRevoir);
        QFETCH(QString, ligne);
        TDocumentMotsCroises D{GrilleDe({"CHAT", "-*--", "LOUP"}), {}};
        for (const QString& Def : definies) {
            const QStringList M = Def.split(' ');
            D.Definitions.FixeDefinition(Fente(M[0] == "H", M[1].toInt(), M[2].toInt(), M[3].toInt()), "Texte",
                                         Std(M[4]));
        }
        const TBilanDefinitions B = BilanDefinitions(D);
        QCOMPARE(B.Fentes, fentes);
        QCOMPARE(B.Manquantes, manquantes);
        QCOMPARE(B.ARevoir, aRevoir);
        QCOMPARE(QString::fromStdString(LigneBilanDefinitions(B)), ligne);
    }

    void reviewLine() {
        TDefinitionARevoir R;
        R.Fente = Fente(true, 9, 4, 7);
        R.Texte = "Travail du fraiseur";
        R.Ecrite = "USINAGE";
        R.Actuel = "USURIER";
        QCOMPARE(QString::fromStdString(LigneDefinitionARevoir(R)),
                 QString("Ligne 9, colonnes 4 à 10 : définition à revoir, écrite pour USINAGE (le mot est "
                         "maintenant USURIER)"));
        R.Offres = {Fente(false, 1, 2, 7)};
        QCOMPARE(QString::fromStdString(LigneDefinitionARevoir(R)),
                 QString("Ligne 9, colonnes 4 à 10 : définition à revoir, écrite pour USINAGE (le mot est "
                         "maintenant USURIER) ; USINAGE est en Colonne 2, lignes 1 à 7"));
    }

    // Version 2 keeps words, number, date and copyright; version 1 is still written when
    // nothing needs more, and still read as before.
    void companionVersion2RoundTrip() {
        TCompagnon C{std::nullopt, GrilleDe({"CHAT", "-*--", "LOUP"}), {}};
        C.Definitions.FixeDefinition(Fente(true, 1, 1, 4), "Félin", "CHAT");
        C.Definitions.FixeDefinition(Fente(true, 3, 1, 4), "Il hurle");  // no word known
        C.Definitions.FixeDefinition(Fente(false, 1, 1, 3), "Sigle", "C-L");
        C.Definitions.FixeNumero("12");
        C.Definitions.FixeDate("18 décembre 2026");
        C.Definitions.FixeCopyright("© 2026 Anne Onyme");
        const std::vector<std::string> L = LignesCompagnon(C);
        QCOMPARE(L.front(), std::string("VERBARIUM DEFINITIONS 2"));
        QVERIFY(std::find(L.begin(), L.end(), "H 1 1 4 CHAT Félin") != L.end());
        QVERIFY(std::find(L.begin(), L.end(), "H 3 1 4 ? Il hurle") != L.end());
        QVERIFY(std::find(L.begin(), L.end(), "V 1 1 3 C-L Sigle") != L.end());
        QVERIFY(std::find(L.begin(), L.end(), "date 18 décembre 2026") != L.end());
        std::string Motif;
        const std::optional<TCompagnon> Relu = CompagnonDeLignes(L, &Motif);
        QCOMPARE(QString::fromStdString(Motif), QString());
        QVERIFY(Relu && *Relu == C);

        const std::optional<TCompagnon> Ancien = CompagnonDeLignes(
            Lignes({"VERBARIUM DEFINITIONS 1", "avant", "grille CHAT -*-- LOUP", "H 1 1 4 CHAT est un mot", "fin"}));
        QVERIFY(Ancien);
        QCOMPARE(Ancien->Definitions.Definition(Fente(true, 1, 1, 4)), std::string("CHAT est un mot"));
        QCOMPARE(Ancien->Definitions.Mot(Fente(true, 1, 1, 4)), std::string());
        QCOMPARE(LignesCompagnon(*Ancien).front(), std::string("VERBARIUM DEFINITIONS 1"));
    }

    void companionVersion2Refused_data() {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("motif");
        const QString E = "VERBARIUM DEFINITIONS 2";
        QTest::addRow("word of another length") << QStringList{E, "avant", "grille -- --", "H 1 1 2 ABC Mot", "fin"}
                                                << "le mot de la définition de la ligne 4 n'a pas les lettres d'un "
                                                   "mot de sa longueur.";
        QTest::addRow("word in lower case") << QStringList{E, "avant", "grille -- --", "H 1 1 2 ab Mot", "fin"}
                                            << "le mot de la définition de la ligne 4 n'a pas les lettres d'un mot "
                                               "de sa longueur.";
        QTest::addRow("word without text") << QStringList{E, "avant", "grille -- --", "H 1 1 2 AB", "fin"}
                                           << "la définition de la ligne 4 ne désigne pas un mot d'une grille.";
        QTest::addRow("date twice") << QStringList{E, "avant", "grille -- --", "date a", "date b", "fin"}
                                    << "la ligne « date » est en double.";
        QTest::addRow("number in a version 1 file")
            << QStringList{"VERBARIUM DEFINITIONS 1", "avant", "grille -- --", "numero 3", "fin"}
            << "la ligne 4 n'est pas comprise : « numero 3 ».";
    }
    void companionVersion2Refused() {
        QFETCH(QStringList, lignes);
        QFETCH(QString, motif);
        std::string Motif;
        QVERIFY(!CompagnonDeLignes(Lignes(lignes), &Motif).has_value());
        QCOMPARE(QString::fromStdString(Motif), motif);
    }

    // A text longer than its bound is cut on reading, and one line says where.
    void longTextsCutAndSaid() {
        const std::string Longue(5000, 'a');
        const std::string Titre(250, 'b');
        std::vector<TTexteCoupe> Coupes;
        const std::optional<TCompagnon> C = CompagnonDeLignes(
            {"VERBARIUM DEFINITIONS 1", "avant", "grille ----- -----", "titre " + Titre, "H 2 1 5 " + Longue, "fin"},
            nullptr, &Coupes);
        QVERIFY(C);
        QCOMPARE(C->Definitions.Definition(Fente(true, 2, 1, 5)).size(), TailleMaxDefinition);
        QCOMPARE(Coupes.size(), std::size_t(2));
        QCOMPARE(Coupes[1], (TTexteCoupe{TTexteCoupe::TChamp::Definition, Fente(true, 2, 1, 5), 5000}));
        QCOMPARE(QString::fromStdString(LigneTextesCoupes({Coupes[1]})),
                 QString("La définition de Ligne 2, colonnes 1 à 5 a été coupée à 1000 octets (elle en avait 5000)."));
        QCOMPARE(QString::fromStdString(LigneTextesCoupes(Coupes)),
                 QString("2 textes trop longs ont été coupés : le titre (250 octets, 200 gardés) ; la définition de "
                         "Ligne 2, colonnes 1 à 5 (5000 octets, 1000 gardés)."));
        QCOMPARE(QString::fromStdString(LigneTextesCoupes({})), QString());
        // What a field can still take: bytes once cleaned, never below 0.
        QCOMPARE(PlaceRestante("  été  ", 10), std::size_t(5));
        QCOMPARE(PlaceRestante(Longue, TailleMaxDefinition), std::size_t(0));
        // The working file's load says them too.
        QTemporaryDir Dossier;
        const std::string Chemin = CheminMotsCroises(Std(Dossier.path()));
        EcritFichier(QString::fromStdString(Chemin), "-----\r\n-----");
        EcritFichier(QString::fromStdString(CheminDefinitions(Chemin)),
                     QByteArray::fromStdString("VERBARIUM DEFINITIONS 1\r\navant -----  -----\r\ngrille ----- -----\r\n"
                                               "H 2 1 5 " +
                                               Longue + "\r\nfin"));
        std::vector<TTexteCoupe> AuChargement;
        TFichierMotsCroises(Chemin).ChargeDocument(nullptr, nullptr, &AuChargement);
        QCOMPARE(AuChargement, std::vector<TTexteCoupe>{Coupes[1]});
        // Within the bound nothing is said.
        CompagnonDeLignes(
            {"VERBARIUM DEFINITIONS 1", "avant", "grille -- --", "H 1 1 2 " + std::string(1000, 'c'), "fin"}, nullptr,
            &Coupes);
        QVERIFY(Coupes.empty());
    }
};

QTEST_GUILESS_MAIN(TestDefinitions)
#include "tst_definitions.moc"
