// SPDX-License-Identifier: MPL-2.0
// The window and verbarium-cli, given the same lists and the same inputs, show the same lines:
// the word search and the statistics page.
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "tests/app/pagerecherche.h"
#include "common/aides.h"
#include "lcl/controles.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

namespace {

const std::vector<std::string> Communs{"A",    "AS",    "ETA",    "SAC",     "CHAT",
                                       "ETAT", "CHATS", "TABLES", "HANTEES", "ANTICONSTITUTIONNELLEMENT"};
const std::vector<std::string> Propres{"RAS", "CHAT", "ATHENES"};

}  // namespace

class TestCliFenetre : public QObject {
    Q_OBJECT

    QTemporaryDir Dossier;
    QString Precedent;
    std::unique_ptr<TForm1> Form;

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("VERBARIUM_CLI")) QSKIP("VERBARIUM_CLI not set (run under ctest)");
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(Dossier.isValid());
        EcritListes(Dossier.path(), Communs, Propres);
        Precedent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(Dossier.path()));
        Form = std::make_unique<TForm1>();
        QCOMPARE(Form->MemoResultat->Lines(), QStringList{});
    }
    void cleanupTestCase() {
        Form.reset();
        QDir::setCurrent(Precedent);
    }

    void sameSearchLines_data() {
        QTest::addColumn<QString>("Filtre");
        QTest::addColumn<QString>("Lettres");
        QTest::addColumn<QString>("Maximum");
        QTest::addColumn<int>("Dico");
        QTest::addRow("everything") << "*"
                                    << "*"
                                    << "1000" << 2;
        QTest::addRow("anagrams, proper nouns indented") << "???????"
                                                         << "athenes"
                                                         << "1000" << 2;
        QTest::addRow("rack with a blank") << "??*"
                                           << "tahc?"
                                           << "5" << 0;
        QTest::addRow("proper nouns only") << "*"
                                           << "*"
                                           << "1000" << 1;
        QTest::addRow("illegal filter") << "CH AT"
                                        << "*"
                                        << "1000" << 2;
        QTest::addRow("accented letters and a huge maximum") << "é*"
                                                             << "éà"
                                                             << "99999999999" << 2;
        QTest::addRow("maximum too large") << "?A?"
                                           << "*"
                                           << "50000" << 2;
        QTest::addRow("empty everything") << ""
                                          << ""
                                          << "" << 2;
    }
    void sameSearchLines() {
        QFETCH(QString, Filtre);
        QFETCH(QString, Lettres);
        QFETCH(QString, Maximum);
        QFETCH(int, Dico);
        LabeledEdit1(*Form)->setText(Filtre);
        LabeledEditStock(*Form)->setText(Lettres);
        LabeledEditNbreMaxMotsTrouves(*Form)->setText(Maximum);
        ComboBoxDictionnaires(*Form)->SetItemIndex(Dico);
        Form->ComboBoxDictionnairesChange();
        QTest::mouseClick(ButtonChercheMots(*Form), Qt::LeftButton);
        const QStringList Fenetre = Form->MemoResultat->Lines();
        QVERIFY(!Fenetre.isEmpty());
        QCOMPARE(LignesCli(Dossier.path(), {"cherche", "--filtre", Filtre, "--lettres", Lettres, "--max", Maximum,
                                            "--dico", QString::number(Dico)}),
                 Fenetre);
    }

    // The statistics page after loading these lists, row by row, as the CLI prints it.
    void sameStatistics() {
        QStringList Fenetre;
        for (int Row = 0; Row < 28; ++Row) {
            QStringList Cellules;
            for (int Col = 0; Col < 4; ++Col) Cellules << Form->StringGridStatistiques->Cells(Col, Row);
            Fenetre << Cellules.join('\t');
        }
        QCOMPARE(Fenetre.at(4), QStringLiteral("4 lettres\t2\t1\t3"));
        QCOMPARE(Fenetre.at(27), QStringLiteral("Totaux\t10\t3\t13"));
        QCOMPARE(LignesCli(Dossier.path(), {"stats"}), Fenetre);
    }
};

QTEST_MAIN(TestCliFenetre)
#include "tst_cli_fenetre.moc"
