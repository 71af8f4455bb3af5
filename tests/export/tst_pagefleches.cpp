// SPDX-License-Identifier: MPL-2.0
// The printed arrow-word page: every definition's lines inside its square (its half when the
// square holds two, split by a line), every arrow leaving by the side its word is reached from
// into that word's first square, definitions too long for their square listed, letter squares
// empty on the puzzle, the solution placed apart, and the files written in each format.
#include <QtTest>

#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "core/dispositionfleches.h"
#include "core/grillefleches.h"
#include "export/ipuzfleches.h"
#include "export/pagefleches.h"

using namespace verbarium;

Q_DECLARE_METATYPE(verbarium::TGrilleFleches)

namespace {

const QStringList Textes = {"Félin domestique",
                            "Capitale de l'Italie",
                            "Il fait la pluie et le beau temps à la télévision",
                            "Note",
                            "Fleuve d'Égypte",
                            "Anticonstitutionnellement",
                            "Chef-lieu de la Haute-Saône, connu pour ses fortifications et ses musées",
                            "Sur la rose",
                            ""};

// The standard layout with a definition text in each definition, the texts above in turn.
TGrilleFleches Definie(std::int32_t Lignes, std::int32_t Colonnes) {
    TGrilleFleches G = *DispositionStandard(Lignes, Colonnes);
    qsizetype N = 0;
    for (const TFenteFleche& F : G.FentesFleches()) {
        TDefinitionFleche D = G.Definitions(F.Definition.Lig, F.Definition.Col)[F.Definition.Rang];
        D.Texte = Textes[N++ % Textes.size()].toStdString();
        G.FixeDefinition(F.Definition, D);
    }
    return G;
}

// Every arrow, two of them leaving one side of a square: (1, 1) both to the right, (3, 1) both
// below, (3, 3) alone to the right, (1, 4) alone below.
TGrilleFleches ToutesLesFleches() {
    TGrilleFleches G(5, 5);
    const auto Ajoute = [&G](std::int32_t L, std::int32_t C, TFleche F, const char* Texte) {
        if (!G.EstDefinition(L, C)) G.FixeCaseDefinition(L, C, true);
        QVERIFY(G.AjouteDefinition(L, C, {F, Texte, {}}));
    };
    Ajoute(1, 1, TFleche::Droite, "Félin");
    Ajoute(1, 1, TFleche::DroitePuisBas, "Rongeur");
    Ajoute(3, 1, TFleche::Bas, "Article");
    Ajoute(3, 1, TFleche::BasPuisDroite, "Ville d'eaux");
    Ajoute(3, 3, TFleche::Droite, "Pronom");
    Ajoute(1, 4, TFleche::Bas, "Fleuve");
    return G;
}

// The one text of each square, for a table of texts in a square of one or two definitions.
TGrilleFleches UneCase(const QString& Texte, bool Deux) {
    TGrilleFleches G(5, 5);
    G.FixeCaseDefinition(1, 1, true);
    G.AjouteDefinition(1, 1, {TFleche::Droite, Texte.toStdString(), {}});
    if (Deux) G.AjouteDefinition(1, 1, {TFleche::Bas, "Chat", {}});
    return G;
}

constexpr double Epsilon = 1e-6;

bool Dans(const QRectF& Petit, const QRectF& Grand) {
    return Petit.left() >= Grand.left() - Epsilon && Petit.right() <= Grand.right() + Epsilon &&
           Petit.top() >= Grand.top() - Epsilon && Petit.bottom() <= Grand.bottom() + Epsilon;
}

// Which way a head points: "droite" when its two base corners share an x and the tip lies right
// of them, "bas" likewise below; anything else is "?".
QString Sens(const QPolygonF& Pointe) {
    if (Pointe.size() != 3) return "?";
    const QPointF A = Pointe[0], Bout = Pointe[1], B = Pointe[2];
    if (qFuzzyCompare(A.x(), B.x()) && Bout.x() > A.x() && Bout.y() > std::min(A.y(), B.y()) &&
        Bout.y() < std::max(A.y(), B.y()))
        return "droite";
    if (qFuzzyCompare(A.y(), B.y()) && Bout.y() > A.y() && Bout.x() > std::min(A.x(), B.x()) &&
        Bout.x() < std::max(A.x(), B.x()))
        return "bas";
    return "?";
}

QString SansBlancsNiTraits(QString S) { return S.remove(' ').remove('-'); }

const TGrilleFlechesPlacee& Puzzle(const std::vector<TPageFleches>& Pages) { return Pages.front().Grilles.front(); }

std::vector<TPageFleches> PagesA4(const TGrilleFleches& G, bool Solution = false) {
    return MetEnPageFleches(G, Solution, QSizeF(LargeurA4Mm, HauteurA4Mm), true);
}

}  // namespace

class TestPageFleches : public QObject {
    Q_OBJECT

private slots:
    void definitionsStayInsideTheirSquares_data();
    void definitionsStayInsideTheirSquares();
    void arrowsLeaveBySideOfTheirWord();
    void gridPlacedAloneIsThePagesGrid();
    void tooLongDefinitionsAreListed_data();
    void tooLongDefinitionsAreListed();
    void puzzleLeavesLetterSquaresEmpty();
    void solutionIsPlacedApart_data();
    void solutionIsPlacedApart();
    void writesEachFormat_data();
    void writesEachFormat();
};

void TestPageFleches::definitionsStayInsideTheirSquares_data() {
    QTest::addColumn<TGrilleFleches>("grille");
    QTest::addColumn<double>("cote");
    QTest::addRow("11 x 15, a newspaper's 12 mm") << Definie(11, 15) << 12.0;
    QTest::addRow("13 x 17, narrower for the page's width") << Definie(13, 17) << 180.0 / 17;
    QTest::addRow("25 x 25, the smallest squares") << Definie(25, 25) << 180.0 / 25;
    QTest::addRow("2 x 2") << Definie(2, 2) << 12.0;
    QTest::addRow("every arrow") << ToutesLesFleches() << 12.0;
}

void TestPageFleches::definitionsStayInsideTheirSquares() {
    QFETCH(TGrilleFleches, grille);
    QFETCH(double, cote);
    const std::vector<TPageFleches> Pages = PagesA4(grille);
    const TGrilleFlechesPlacee& P = Puzzle(Pages);
    QCOMPARE(P.Cote, cote);
    std::size_t Attendues = 0;
    std::size_t Doubles = 0;
    for (std::int32_t L = 1; L <= grille.Lignes(); ++L)
        for (std::int32_t C = 1; C <= grille.Colonnes(); ++C) {
            Attendues += grille.Definitions(L, C).size();
            Doubles += grille.Definitions(L, C).size() == 2 ? 1 : 0;
        }
    QCOMPARE(P.Definitions.size(), Attendues);
    QCOMPARE(P.Separations.size(), Doubles);
    for (const TTexteDefinition& T : P.Definitions) {
        const TRepereDefinition& R = T.Repere;
        const QString Nom = QStringLiteral("(%1, %2) %3").arg(R.Lig).arg(R.Col).arg(R.Rang);
        const QRectF Case = P.RectCase(R.Lig, R.Col);
        QVERIFY2(Dans(T.ZoneMm, Case), qPrintable(Nom));
        QVERIFY2(T.Lignes.size() <= static_cast<std::size_t>(NbMaxLignesDefinition), qPrintable(Nom));
        QCOMPARE(T.RectsMm.size(), T.Lignes.size());
        for (const QRectF& Ligne : T.RectsMm) QVERIFY2(Dans(Ligne, T.ZoneMm), qPrintable(Nom));
        const QString Texte = QString::fromStdString(grille.Definitions(R.Lig, R.Col)[R.Rang].Texte);
        // Whole unless reported: every word is drawn, only cut at line ends.
        if (!T.TropLongue)
            QCOMPARE(SansBlancsNiTraits(QStringList(T.Lignes.begin(), T.Lignes.end()).join("")),
                     SansBlancsNiTraits(Texte));
        else
            QVERIFY2(T.Lignes.empty() || T.Lignes.back().endsWith(QStringLiteral("…")), qPrintable(Nom));
        if (grille.Definitions(R.Lig, R.Col).size() != 2) continue;
        // The first above the square's split line, the second below it.
        const auto Ligne = std::find_if(P.Separations.begin(), P.Separations.end(),
                                        [&Case](const QLineF& S) { return Case.contains(S.center()); });
        QVERIFY2(Ligne != P.Separations.end(), qPrintable(Nom));
        QCOMPARE(Ligne->y1(), Case.center().y());
        QCOMPARE(Ligne->y2(), Case.center().y());
        QCOMPARE(Ligne->x1(), Case.left());
        QCOMPARE(Ligne->x2(), Case.right());
        if (R.Rang == 0)
            QVERIFY2(T.ZoneMm.bottom() < Ligne->y1(), qPrintable(Nom));
        else
            QVERIFY2(T.ZoneMm.top() > Ligne->y1(), qPrintable(Nom));
    }
}

void TestPageFleches::arrowsLeaveBySideOfTheirWord() {
    for (const TGrilleFleches& G : {ToutesLesFleches(), Definie(11, 15)}) {
        const std::vector<TPageFleches> Pages = PagesA4(G);
        const TGrilleFlechesPlacee& P = Puzzle(Pages);
        QCOMPARE(P.Fleches.size(), G.FentesFleches().size());
        for (const TFlechePlacee& F : P.Fleches) {
            const TRepereDefinition& R = F.Repere;
            const QString Nom = QStringLiteral("(%1, %2) %3").arg(R.Lig).arg(R.Col).arg(R.Rang);
            QCOMPARE(F.Fleche, G.Definitions(R.Lig, R.Col)[R.Rang].Fleche);
            const QRectF Case = P.RectCase(R.Lig, R.Col);
            const QPointF Depart = F.TraitMm.first();
            const std::size_t NbDefinitions = G.Definitions(R.Lig, R.Col).size();
            if (CommenceADroite(F.Fleche)) {
                QCOMPARE(Depart.x(), Case.right());
                // Level with its own half of a split square, else with the middle.
                const double Y =
                    NbDefinitions == 2 ? Case.top() + P.Cote * (R.Rang == 0 ? 0.25 : 0.75) : Case.center().y();
                QCOMPARE(Depart.y(), Y);
            } else {
                QCOMPARE(Depart.y(), Case.bottom());
                QVERIFY2(Depart.x() > Case.left() && Depart.x() < Case.right(), qPrintable(Nom));
            }
            const TFente Mot = G.FenteDe(R);
            const QRectF Premiere = P.RectCase(Mot.LigCase(0), Mot.ColCase(0));
            QVERIFY2(Dans(F.TraitMm.boundingRect().united(F.PointeMm.boundingRect()), Premiere), qPrintable(Nom));
            QCOMPARE(Sens(F.PointeMm),
                     CourtHorizontalement(F.Fleche) ? QStringLiteral("droite") : QStringLiteral("bas"));
        }
    }
    // Two arrows leaving one side of a square stay apart.
    const std::vector<TPageFleches> Pages = PagesA4(ToutesLesFleches());
    const TGrilleFlechesPlacee& P = Puzzle(Pages);
    for (const auto& [Lig, Col] : {std::pair{1, 1}, std::pair{3, 1}}) {
        std::vector<QRectF> Boites;
        for (const TFlechePlacee& F : P.Fleches)
            if (F.Repere.Lig == Lig && F.Repere.Col == Col)
                Boites.push_back(F.TraitMm.boundingRect().united(F.PointeMm.boundingRect()));
        QCOMPARE(Boites.size(), std::size_t{2});
        QVERIFY(!Boites[0].intersects(Boites[1]));
    }
}

// What a window lays out at its own size is what the page lays out.
void TestPageFleches::gridPlacedAloneIsThePagesGrid() {
    const TGrilleFleches G = ToutesLesFleches();
    const std::vector<TPageFleches> Pages = PagesA4(G);
    const TGrilleFlechesPlacee& Page = Puzzle(Pages);
    const TGrilleFlechesPlacee Seule = PlaceGrilleFleches(G, Page.OrigineMm, Page.Cote, false);
    QCOMPARE(Seule.Definitions.size(), Page.Definitions.size());
    for (std::size_t I = 0; I < Seule.Definitions.size(); ++I) {
        QCOMPARE(Seule.Definitions[I].Lignes, Page.Definitions[I].Lignes);
        QCOMPARE(Seule.Definitions[I].RectsMm, Page.Definitions[I].RectsMm);
    }
    QCOMPARE(Seule.Fleches.size(), Page.Fleches.size());
    for (std::size_t I = 0; I < Seule.Fleches.size(); ++I)
        QCOMPARE(Seule.Fleches[I].PointeMm, Page.Fleches[I].PointeMm);
    QCOMPARE(Seule.Separations, Page.Separations);
    // At twice the side, twice every measure of the arrows.
    const TGrilleFlechesPlacee Double = PlaceGrilleFleches(G, QPointF(), 2 * Page.Cote, false);
    const TGrilleFlechesPlacee Simple = PlaceGrilleFleches(G, QPointF(), Page.Cote, false);
    for (std::size_t I = 0; I < Simple.Fleches.size(); ++I)
        for (qsizetype K = 0; K < Simple.Fleches[I].PointeMm.size(); ++K)
            QCOMPARE(Double.Fleches[I].PointeMm[K], Simple.Fleches[I].PointeMm[K] * 2);
}

void TestPageFleches::tooLongDefinitionsAreListed_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("deux");
    QTest::addColumn<bool>("tropLongue");
    const QString Longue = "Il fait la pluie et le beau temps à la télévision";
    QTest::addRow("a short one in half a square") << "Félin domestique" << true << false;
    QTest::addRow("four lines in a whole square") << Longue << false << false;
    QTest::addRow("the same in half a square") << Longue << true << true;
    QTest::addRow("a long word cut in a whole square") << "Anticonstitutionnellement" << false << false;
    QTest::addRow("a paragraph in a whole square")
        << QString("Chef-lieu de la Haute-Saône, ").repeated(4) << false << true;
    QTest::addRow("an empty one") << "" << true << false;
    QTest::addRow("a thousand letters without a blank") << QString(1000, 'M') << false << true;
    QTest::addRow("a thousand bytes of words in half a square") << QString("mot ").repeated(250) << true << true;
}

void TestPageFleches::tooLongDefinitionsAreListed() {
    QFETCH(QString, texte);
    QFETCH(bool, deux);
    QFETCH(bool, tropLongue);
    const TGrilleFleches G = UneCase(texte, deux);
    const std::vector<TDefinitionTropLongue> Liste = DefinitionsTropLongues(G);
    const std::vector<TPageFleches> Pages = PagesA4(G);
    const TTexteDefinition& T = Puzzle(Pages).Definitions.front();
    QCOMPARE(T.TropLongue, tropLongue);
    QCOMPARE(Liste.size(), tropLongue ? std::size_t{1} : std::size_t{0});
    QVERIFY(T.LignesNecessaires <= T.LignesPossibles || tropLongue);
    if (!tropLongue) return;
    QCOMPARE(Liste.front().Repere, (TRepereDefinition{1, 1, 0}));
    QCOMPARE(Liste.front().LignesNecessaires, T.LignesNecessaires);
    QVERIFY(T.LignesNecessaires > T.LignesPossibles);
    QCOMPARE(T.Lignes.size(), static_cast<std::size_t>(T.LignesPossibles));
    QVERIFY(T.Lignes.back().endsWith(QStringLiteral("…")));
    QCOMPARE(
        QString::fromStdString(MessageTropLongue(Liste.front())),
        QStringLiteral("la définition de la case ligne 1, colonne 1 est trop longue pour sa case (%1 lignes pour %2).")
            .arg(T.LignesNecessaires)
            .arg(T.LignesPossibles));
}

void TestPageFleches::puzzleLeavesLetterSquaresEmpty() {
    const TGrilleFleches Vide = Definie(5, 7);
    TGrilleFleches Pleine = Vide;
    for (std::int32_t L = 1; L <= Pleine.Lignes(); ++L)
        for (std::int32_t C = 1; C <= Pleine.Colonnes(); ++C) Pleine.FixeLettre(L, C, static_cast<char>('A' + C));
    const auto Image = [](const TGrilleFleches& G, bool Solution) {
        return QImage::fromData(ContenuExportFleches(G, TFormatExport::Png, {Solution, 100}));
    };
    QVERIFY(!Image(Vide, false).isNull());
    QCOMPARE(Image(Pleine, false), Image(Vide, false));
    QVERIFY(Image(Pleine, true) != Image(Vide, true));
    QVERIFY(Image(Vide, true).height() > Image(Vide, false).height());
}

void TestPageFleches::solutionIsPlacedApart_data() {
    QTest::addColumn<TGrilleFleches>("grille");
    QTest::addColumn<int>("pages");
    QTest::addRow("11 x 15: at the foot of the page") << Definie(11, 15) << 1;
    TGrilleFleches Titree = Definie(11, 15);
    Titree.FixeTitre("Mots fléchés n° 12");
    Titree.FixeAuteur("Verbarium");
    QTest::addRow("with a title and an author") << Titree << 1;
    QTest::addRow("25 x 25: on a page of its own") << Definie(25, 25) << 2;
}

void TestPageFleches::solutionIsPlacedApart() {
    QFETCH(TGrilleFleches, grille);
    QFETCH(int, pages);
    const std::vector<TPageFleches> Pages = PagesA4(grille, true);
    QCOMPARE(static_cast<int>(Pages.size()), pages);
    const QRectF Papier(MargePageMm, MargePageMm, LargeurA4Mm - 2 * MargePageMm, HauteurA4Mm - 2 * MargePageMm);
    const TGrilleFlechesPlacee& Solution = Pages.back().Grilles.back();
    QVERIFY(Solution.Solution);
    QVERIFY(Solution.Definitions.empty() && Solution.Fleches.empty());
    QVERIFY(Solution.Cote < Puzzle(Pages).Cote);
    for (const TPageFleches& Page : Pages) {
        for (const TGrilleFlechesPlacee& P : Page.Grilles) QVERIFY(Dans(P.RectGrille(), Papier));
        if (Page.Grilles.size() == 2) QVERIFY(!Page.Grilles[0].RectGrille().intersects(Page.Grilles[1].RectGrille()));
        for (const TElementPage& E : Page.Textes.Elements)
            for (const TGrilleFlechesPlacee& P : Page.Grilles) QVERIFY(!P.RectGrille().contains(E.OrigineMm));
    }
    // One sheet holds the same, as tall as its content.
    const std::vector<TPageFleches> Feuille = MetEnPageFleches(grille, true, QSizeF(LargeurA4Mm, HauteurA4Mm), false);
    QCOMPARE(Feuille.size(), std::size_t{1});
    QCOMPARE(Feuille.front().Grilles.size(), std::size_t{2});
    QVERIFY(HauteurFeuilleFlechesMm(grille, true) >=
            Feuille.front().Grilles.back().RectGrille().bottom() + MargePageMm);
}

void TestPageFleches::writesEachFormat_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("debut");
    QTest::addRow("pdf") << "g.pdf" << QByteArray("%PDF-");
    QTest::addRow("svg") << "g.svg" << QByteArray("<?xml");
    QTest::addRow("png") << "g.png" << QByteArray("\x89PNG\r\n");
    QTest::addRow("ipuz") << "g.ipuz" << QByteArray("{");
    QTest::addRow("saved text") << "g.txt" << QByteArray("MOTS FLECHES 1\r\n");
}

void TestPageFleches::writesEachFormat() {
    QFETCH(QString, nom);
    QFETCH(QByteArray, debut);
    QTemporaryDir Dossier;
    TGrilleFleches G = Definie(5, 6);
    G.FixeLettre(2, 2, 'E');
    QCOMPARE(ExporteFleches(G, Dossier.filePath(nom), {true, 100}), QString());
    QFile Fichier(Dossier.filePath(nom));
    QVERIFY(Fichier.open(QIODevice::ReadOnly));
    const QByteArray Octets = Fichier.readAll();
    QVERIFY(Octets.startsWith(debut));
    if (nom.endsWith(".ipuz")) QCOMPARE(*LitIpuzFleches(Octets).Grille, G);
    if (nom.endsWith(".txt")) QCOMPARE(*TGrilleFleches::DepuisTexte(Octets.toStdString()), G);
    if (nom.endsWith(".svg")) {
        // The sheet at its printed size, in tenths of a millimetre.
        QSvgRenderer Svg(Octets);
        QVERIFY(Svg.isValid());
        QCOMPARE(Svg.viewBox().size(), QSize(qRound(LargeurA4Mm * 10), qRound(HauteurFeuilleFlechesMm(G, true) * 10)));
    }
}

QTEST_MAIN(TestPageFleches)
#include "tst_pagefleches.moc"
