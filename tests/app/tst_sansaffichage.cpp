// SPDX-License-Identifier: MPL-2.0
// The program started where no window can be shown: one French line on the error output and
// status 2, not Qt's abort.
#include <QProcess>
#include <QtTest>

class TestSansAffichage : public QObject {
    Q_OBJECT

private slots:
    void saysSoAndExitsWithTwo_data();
    void saysSoAndExitsWithTwo();
};

void TestSansAffichage::saysSoAndExitsWithTwo_data() {
    QTest::addColumn<QStringList>("Variables");  // set, empty, in the program's environment
    QTest::addRow("none") << QStringList{};
    QTest::addRow("empty DISPLAY") << QStringList{"DISPLAY"};
    QTest::addRow("empty WAYLAND_DISPLAY and QT_QPA_PLATFORM") << QStringList{"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
}

void TestSansAffichage::saysSoAndExitsWithTwo() {
    QFETCH(QStringList, Variables);
    const QString Programme = qEnvironmentVariable("VERBARIUM_PROGRAMME");
    if (Programme.isEmpty()) QSKIP("VERBARIUM_PROGRAMME not set (run under ctest)");
    QProcessEnvironment Environnement = QProcessEnvironment::systemEnvironment();
    for (const char* Nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) Environnement.remove(Nom);
    for (const QString& Nom : Variables) Environnement.insert(Nom, QString());
    QProcess Processus;
    Processus.setProcessEnvironment(Environnement);
    Processus.start(Programme, {});
    QVERIFY(Processus.waitForFinished(20000));
    QCOMPARE(Processus.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Processus.exitCode(), 2);
    const QString Erreur = QString::fromUtf8(Processus.readAllStandardError());
    QCOMPARE(Erreur.count(QLatin1Char('\n')), 1);
    QVERIFY2(Erreur.startsWith(QStringLiteral("Verbarium : aucun affichage graphique disponible")), qPrintable(Erreur));
    QVERIFY(Processus.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestSansAffichage)
#include "tst_sansaffichage.moc"
