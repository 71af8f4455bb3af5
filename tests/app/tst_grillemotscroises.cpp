// SPDX-License-Identifier: MPL-2.0
// The crossword grid's model over a document: it reports just the squares whose look changed
// (a typed letter, a black square, the current slot's shading, the check's marks), and a new
// size by removed or inserted rows and columns, never by a reset.
// Grids are rows of ASCII: "*" black, "-" empty, a letter.
#include <QSignalSpy>
#include <QtTest>

#include "app/DocumentGrille.h"
#include "app/GrilleMotsCroises.h"

using namespace verbarium;

namespace {

using Rect = QRect;  // columns as x, rows as y, from 1

TGrille GrilleDe(const QStringList& Lignes) {
    std::vector<std::string> Rangees;
    for (const QString& Ligne : Lignes) Rangees.push_back(Ligne.toStdString());
    return TGrille::DepuisRangees(Rangees).value_or(TGrille());
}

// What the model reported, as rectangles of squares.
QList<Rect> Rapports(const QSignalSpy& Espion) {
    QList<Rect> R;
    for (const QList<QVariant>& Args : Espion) {
        const auto Debut = Args.at(0).toModelIndex();
        const auto Fin = Args.at(1).toModelIndex();
        R << Rect(QPoint(Debut.column(), Debut.row()), QPoint(Fin.column(), Fin.row()));
    }
    return R;
}

}  // namespace

class TestGrilleMotsCroises : public QObject {
    Q_OBJECT

private slots:
    void reportsOnlyWhatChanged_data();
    void reportsOnlyWhatChanged();
    void newSizeByRowsAndColumnsNeverAReset();
    void marksShownUntilCleared();
};

void TestGrilleMotsCroises::reportsOnlyWhatChanged_data() {
    QTest::addColumn<QString>("Geste");
    QTest::addColumn<QList<Rect>>("Attendus");
    // The document: a 5 x 6 grid, the current square (2, 3), typing across.
    QTest::addRow("letter typed") << "lettre" << QList<Rect>{Rect(QPoint(3, 2), QPoint(3, 2))};
    QTest::addRow("another square of the same slot") << "case 2 5" << QList<Rect>{};
    QTest::addRow("a square of another row") << "case 4 3" << QList<Rect>{Rect(QPoint(1, 2), QPoint(6, 4))};
    QTest::addRow("black square") << "noire" << QList<Rect>{Rect(QPoint(1, 2), QPoint(6, 2))};
    QTest::addRow("typing down") << "vertical" << QList<Rect>{Rect(QPoint(1, 1), QPoint(6, 5))};
    QTest::addRow("definition typed") << "definition" << QList<Rect>{};
}

void TestGrilleMotsCroises::reportsOnlyWhatChanged() {
    QFETCH(QString, Geste);
    QFETCH(QList<Rect>, Attendus);
    DocumentGrille Document;
    Document.Remplace({GrilleDe({"------", "------", "------", "------", "------"}), {}}, QStringLiteral("Ouvrir"));
    Document.SelectionneCase(2, 3);
    TModeleGrille Modele(Document);
    Modele.Rafraichit();
    QCOMPARE(Modele.rowCount(), 6);
    QCOMPARE(Modele.columnCount(), 7);
    QSignalSpy Espion(&Modele, &QAbstractItemModel::dataChanged);
    const QStringList Mots = Geste.split(QLatin1Char(' '));
    if (Geste == QLatin1String("lettre"))
        Document.TapeTexte(2, 3, "q");
    else if (Mots.first() == QLatin1String("case"))
        Document.SelectionneCase(Mots.at(1).toInt(), Mots.at(2).toInt());
    else if (Geste == QLatin1String("noire"))
        Document.NoircitCaseCourante();
    else if (Geste == QLatin1String("vertical"))
        Document.FixeSaisieHorizontale(false);
    else
        Document.FixeDefinition(TFente{true, 2, 1, 6}, "Sans fin");
    Modele.Rafraichit();
    QCOMPARE(Rapports(Espion), Attendus);
}

void TestGrilleMotsCroises::newSizeByRowsAndColumnsNeverAReset() {
    DocumentGrille Document;
    Document.Remplace({GrilleDe({"AB-", "---", "--C"}), {}}, QStringLiteral("Ouvrir"));
    TModeleGrille Modele(Document);
    Modele.Rafraichit();
    QSignalSpy Remise(&Modele, &QAbstractItemModel::modelReset);
    QSignalSpy Colonnes(&Modele, &QAbstractItemModel::columnsRemoved);
    QSignalSpy Lignes(&Modele, &QAbstractItemModel::rowsInserted);
    Document.FixeNbColonnes(2);
    Modele.Rafraichit();
    Document.FixeNbLignes(5);
    Modele.Rafraichit();
    QCOMPARE(Remise.count(), 0);
    QCOMPARE(Colonnes.count(), 1);
    QCOMPARE(Colonnes.first().at(1).toInt(), 3);
    QCOMPARE(Lignes.count(), 1);
    QCOMPARE(Lignes.first().at(1).toInt(), 4);
    QCOMPARE(Lignes.first().at(2).toInt(), 5);
    QCOMPARE(Modele.columnCount(), 3);
    QCOMPARE(Modele.rowCount(), 6);
    QCOMPARE(Modele.index(1, 2).data().toString(), QStringLiteral("B"));
    QCOMPARE(Modele.index(5, 2).data().toString(), QString());
    QCOMPARE(Modele.index(0, 2).data().toString(), QStringLiteral("2"));
    QCOMPARE(Modele.index(5, 0).data().toString(), QStringLiteral("5"));
}

void TestGrilleMotsCroises::marksShownUntilCleared() {
    DocumentGrille Document;
    Document.Remplace({GrilleDe({"---", "-*-", "---"}), {}}, QStringLiteral("Ouvrir"));
    TModeleGrille Modele(Document);
    Modele.FixeMarques({TFente{false, 1, 3, 3}}, {TLettreForcee{3, 1, 'E'}});
    Modele.Rafraichit();
    const auto Fond = [&](int Lig, int Col) { return Modele.index(Lig, Col).data(Qt::BackgroundRole); };
    QVERIFY(Fond(2, 3).isValid());   // in the faulty slot
    QVERIFY(!Fond(3, 1).isValid());  // outside it
    QVERIFY(Modele.index(2, 2).data(TModeleGrille::RoleNoire).toBool());
    QCOMPARE(Modele.index(3, 1).data(TVueGrille::RoleIndice).toString(), QStringLiteral("E"));
    QCOMPARE(Modele.index(3, 1).data().toString(), QString());  // drawn, not written
    QCOMPARE(Modele.index(2, 2).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Ligne 2, colonne 2, case noire"));
    Modele.EffaceMarques();
    Modele.Rafraichit();
    QVERIFY(!Fond(2, 3).isValid());
    QVERIFY(Modele.index(3, 1).data(TVueGrille::RoleIndice).isNull());
}

QTEST_MAIN(TestGrilleMotsCroises)
#include "tst_grillemotscroises.moc"
