// SPDX-License-Identifier: MPL-2.0
// Qt's own texts in French once the program's translations are installed: the standard buttons
// of dialogs and the text fields' context menu.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "app/Traductions.h"

using namespace verbarium;

class TestTraductions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm"))
            QSKIP("Qt's French translations (qt6-translations-l10n) are not installed");
        QVERIFY(InstalleTraductions(*qApp));
    }

    void standardButtonsSpeakFrench_data() {
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("texte");
        QTest::addRow("cancel") << int(QDialogButtonBox::Cancel) << "Annuler";
        QTest::addRow("save") << int(QDialogButtonBox::Save) << "Enregistrer";
        QTest::addRow("open") << int(QDialogButtonBox::Open) << "Ouvrir";
    }
    void standardButtonsSpeakFrench() {
        QFETCH(int, bouton);
        QFETCH(QString, texte);
        QDialogButtonBox Boite{QDialogButtonBox::StandardButtons(bouton)};
        QCOMPARE(Boite.button(QDialogButtonBox::StandardButton(bouton))->text().remove('&'), texte);
    }

    void fieldMenuSpeaksFrench() {
        QLineEdit Champ;
        std::unique_ptr<QMenu> Menu(Champ.createStandardContextMenu());
        QStringList Textes;
        for (const QAction* A : Menu->actions()) Textes << A->text().remove('&').section('\t', 0, 0);
        QVERIFY2(Textes.contains("Copier") && Textes.contains("Coller"), qPrintable(Textes.join(", ")));
    }
};

QTEST_MAIN(TestTraductions)
#include "tst_traductions.moc"
