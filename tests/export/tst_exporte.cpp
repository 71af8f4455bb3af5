// SPDX-License-Identifier: MPL-2.0
// Export of the grid: the ipuz text, the PDF page, the SVG and PNG drawings (their size in
// squares, black squares where they are, letters only in the solution), and targets that cannot
// be written, which must leave no file behind.
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "common/aides.h"
#include "common/grilles.h"
#include "export/exporte.h"
#include "export/page.h"

using namespace verbarium;

namespace {

// Black squares at (1, 2) and (3, 3); letters in row 1 and at (3, 4).
const QStringList Exemple{"C*AT", "----", "--*A"};

TGrille Grille(const QStringList& Rangees) { return GrilleDe(Rangees); }

// A square's inner part, away from its lines, on an image drawn at K pixels per millimetre.
QRect Interieur(int Lig, int Col, double K) {
    const QRectF Mm = RectCaseMm(Lig, Col);
    const QRectF Px(Mm.x() * K, Mm.y() * K, Mm.width() * K, Mm.height() * K);
    const double Retrait = Px.width() * 0.15;
    return Px.adjusted(Retrait, Retrait, -Retrait, -Retrait).toRect();
}

int PixelsSombres(const QImage& Image, const QRect& Zone) {
    int N = 0;
    for (int Y = Zone.top(); Y <= Zone.bottom(); ++Y)
        for (int X = Zone.left(); X <= Zone.right(); ++X) N += qGray(Image.pixel(X, Y)) < 128 ? 1 : 0;
    return N;
}

// Each square of the area as the image shows it: "*" all dark, "L" some ink, "-" blank.
QStringList Lecture(const QImage& Image, const TGrille& G, double K) {
    QStringList Rangees;
    for (int Lig = 1; Lig <= G.Lignes(); ++Lig) {
        QString Rangee;
        for (int Col = 1; Col <= G.Colonnes(); ++Col) {
            const QRect Zone = Interieur(Lig, Col, K);
            const int Sombres = PixelsSombres(Image, Zone);
            Rangee += Sombres == Zone.width() * Zone.height() ? QLatin1Char('*')
                      : Sombres > 0                           ? QLatin1Char('L')
                                                              : QLatin1Char('-');
        }
        Rangees << Rangee;
    }
    return Rangees;
}

QByteArray Lit(const QString& Chemin) {
    QFile F(Chemin);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

qsizetype NbPages(const QByteArray& Pdf) {
    return QString::fromLatin1(Pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])")));
}

// The text of a PDF as poppler reads it, blanks folded; empty when pdftotext is not installed.
QString TextePdf(const QByteArray& Pdf, const QStringList& Options = {}) {
    const QString Programme = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (Programme.isEmpty()) return {};
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath("page.pdf");
    EcritFichier(Chemin, Pdf);
    QProcess P;
    P.start(Programme, Options + QStringList{Chemin, "-"});
    if (!P.waitForFinished(60000)) return {};
    return QString::fromUtf8(P.readAllStandardOutput()).simplified();
}

// Three definitions, two of them in row I, a title and an author.
TDocumentMotsCroises TroisDefinitions() {
    TDocumentMotsCroises D{GrilleDe({"CHAT*LE", "-*-----", "LOUPS*-"}), {}};
    D.Definitions.FixeTitre("Les bêtes");
    D.Definitions.FixeAuteur("Anne Onyme");
    D.Definitions.FixeDefinition(TFente{true, 1, 1, 4}, "Félin domestique");
    D.Definitions.FixeDefinition(TFente{true, 1, 6, 2}, "Article");
    D.Definitions.FixeDefinition(TFente{false, 1, 7, 3}, "Dernière colonne");
    return D;
}

// The texts of each laid-out page, in the order placed.
std::vector<QStringList> TextesPages(const TDocumentMotsCroises& D, bool Solution) {
    std::vector<QStringList> R;
    for (const TPage& P : MetEnPage(D, Solution, QSizeF(LargeurA4Mm, HauteurA4Mm), true)) {
        QStringList T;
        for (const TElementPage& E : P.Elements)
            if (E.Genre == TElementPage::TGenre::Texte) T << E.Texte;
        R.push_back(T);
    }
    return R;
}

}  // namespace

class TestExporte : public QObject {
    Q_OBJECT

private slots:
    void formatFollowsExtension_data();
    void formatFollowsExtension();
    void romanNumeralsForRows_data();
    void romanNumeralsForRows();
    void largestGridFitsA4();
    void ipuzOfSmallGrid();
    void onlyTheAreaIsExported_data();
    void onlyTheAreaIsExported();
    void pdfIsOneA4PageWithVectorText();
    void svgMeasuresInSquaresAndShowsBlackSquares();
    void pngSizeFollowsResolution_data();
    void pngSizeFollowsResolution();
    void lettersOnlyInSolution_data();
    void lettersOnlyInSolution();
    void fileReplacedWhole_data();
    void fileReplacedWhole();
    void badTargetLeavesNoFile_data();
    void badTargetLeavesNoFile();
    void readOnlyTargetKeptAsItWas();
    void pageShowsTitleHeadingsAndDefinitions();
    void solutionAtTheFootOrOnAPageOfItsOwn();
    void printedGridReads();
    void pageListsEverySlot();
    void pageNamesNumberDateAndCopyright_data();
    void pageNamesNumberDateAndCopyright();
    void openReadsGridTextsAsEditorsWriteThem_data();
    void openReadsGridTextsAsEditorsWriteThem();
};

void TestExporte::formatFollowsExtension_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("format");  // -1: unknown
    QTest::addRow("pdf") << "grille.pdf" << int(TFormatExport::Pdf);
    QTest::addRow("upper case") << "/tmp/GRILLE.SVG" << int(TFormatExport::Svg);
    QTest::addRow("png with dots") << "ma.grille.v2.png" << int(TFormatExport::Png);
    QTest::addRow("ipuz") << "grille.ipuz" << int(TFormatExport::Ipuz);
    QTest::addRow("text") << "grille.txt" << int(TFormatExport::Texte);
    QTest::addRow("word processor") << "grille.doc" << -1;
    QTest::addRow("no extension") << "grille" << -1;
    QTest::addRow("bare name of a format") << "pdf" << -1;
    QTest::addRow("extension of a folder only") << "dossier.png/grille" << -1;
}

void TestExporte::formatFollowsExtension() {
    QFETCH(QString, nom);
    QFETCH(int, format);
    const std::optional<TFormatExport> Trouve = FormatDuNom(nom);
    QCOMPARE(Trouve ? int(*Trouve) : -1, format);
}

void TestExporte::romanNumeralsForRows_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("romain");
    const QStringList Attendus{"I",   "II", "III", "IV",   "V",     "VI",   "VII", "VIII", "IX",
                               "X",   "XI", "XII", "XIII", "XIV",   "XV",   "XVI", "XVII", "XVIII",
                               "XIX", "XX", "XXI", "XXII", "XXIII", "XXIV", "XXV"};
    for (int N = 1; N <= 25; ++N) QTest::addRow("%d", N) << N << Attendus[N - 1];
    QTest::addRow("zero") << 0 << QString();
}

void TestExporte::romanNumeralsForRows() {
    QFETCH(int, n);
    QTEST(ChiffresRomains(n), "romain");
}

void TestExporte::largestGridFitsA4() {
    const QSizeF Taille = TailleDessinMm(TailleGrilleMax, TailleGrilleMax);
    QVERIFY2(Taille.width() <= 210.0 && Taille.height() <= 297.0,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(Taille.width()).arg(Taille.height())));
}

void TestExporte::ipuzOfSmallGrid() {
    const QByteArray Attendu = R"({
        "version": "http://ipuz.org/v2",
        "kind": ["http://ipuz.org/crossword#1"],
        "dimensions": {"width": 4, "height": 3},
        "puzzle": [[0, "#", 0, 0], [0, 0, 0, 0], [0, 0, "#", 0]],
        "solution": [["C", "#", "A", "T"], [null, null, null, null], [null, null, "#", "A"]],
        "clues": {"Across:Horizontalement": [], "Down:Verticalement": []}
    })";
    QJsonParseError Erreur{};
    const QJsonDocument Ecrit = QJsonDocument::fromJson(Ipuz(Grille(Exemple)), &Erreur);
    QCOMPARE(Erreur.error, QJsonParseError::NoError);
    QCOMPARE(Ecrit, QJsonDocument::fromJson(Attendu));

    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath("grille.ipuz");
    QCOMPARE(ExporteGrille(Grille(Exemple), Chemin, {}), QString());
    QCOMPARE(QJsonDocument::fromJson(Lit(Chemin)), QJsonDocument::fromJson(Attendu));
}

void TestExporte::onlyTheAreaIsExported_data() {
    QTest::addColumn<int>("format");
    QTest::addRow("svg") << int(TFormatExport::Svg);
    QTest::addRow("png") << int(TFormatExport::Png);
    QTest::addRow("ipuz") << int(TFormatExport::Ipuz);
}

void TestExporte::onlyTheAreaIsExported() {
    QFETCH(int, format);
    // Black squares and letters beyond the area, as a shrunk grid keeps them, are not drawn.
    TGrille Reduite = Grille({"C*AT*", "----Z", "--*A*", "*****"});
    Reduite.Redimensionne(3, 4);
    TOptionsExport Options;
    Options.Solution = true;
    const QByteArray Octets = ContenuExport(Reduite, TFormatExport(format), Options);
    QVERIFY(!Octets.isEmpty());
    QCOMPARE(Octets, ContenuExport(Grille(Exemple), TFormatExport(format), Options));
}

void TestExporte::pdfIsOneA4PageWithVectorText() {
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath("grille.pdf");
    QCOMPARE(ExporteGrille(Grille(Exemple), Chemin, {}), QString());
    const QByteArray Pdf = Lit(Chemin);
    QVERIFY(Pdf.startsWith("%PDF-"));
    QVERIFY(Pdf.trimmed().endsWith("%%EOF"));
    // One page object (not the page tree "/Pages"), A4 in points.
    const QRegularExpression Page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    QCOMPARE(QString::fromLatin1(Pdf).count(Page), 1);
    const QRegularExpressionMatch Boite =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"))
            .match(QString::fromLatin1(Pdf));
    QVERIFY(Boite.hasMatch());
    QCOMPARE(std::lround(Boite.captured(1).toDouble()), 595L);
    QCOMPARE(std::lround(Boite.captured(2).toDouble()), 842L);
    // The numbers are text in an embedded font, not pictures.
    QVERIFY(Pdf.contains("/FontFile2"));
    QVERIFY(Pdf.contains("DejaVu"));
}

void TestExporte::svgMeasuresInSquaresAndShowsBlackSquares() {
    QTemporaryDir Dossier;
    const TGrille G = Grille(Exemple);
    QCOMPARE(ExporteGrille(G, Dossier.filePath("a.svg"), {}), QString());
    QCOMPARE(ExporteGrille(Grille({"C*ATS", "-----", "--*A-"}), Dossier.filePath("b.svg"), {}), QString());
    QSvgRenderer A(Dossier.filePath("a.svg"));
    QSvgRenderer B(Dossier.filePath("b.svg"));
    QVERIFY(A.isValid() && B.isValid());
    // One more column: wider by exactly one square (units of a tenth of a millimetre), as high.
    QCOMPARE(B.viewBox().width() - A.viewBox().width(), qRound(CoteCaseMm * 10));
    QCOMPARE(B.viewBox().height(), A.viewBox().height());
    QCOMPARE(A.viewBox().size(), (TailleDessinMm(3, 4) * 10).toSize());
    // Printed at its size: the document says millimetres.
    QVERIFY(Lit(Dossier.filePath("a.svg")).contains(QByteArray::number(TailleDessinMm(3, 4).width(), 'f', 1)));

    QImage Image(A.viewBox().size(), QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Peintre(&Image);
    A.render(&Peintre);
    Peintre.end();
    QCOMPARE(Lecture(Image, G, 10.0), (QStringList{"-*--", "----", "--*-"}));
}

void TestExporte::pngSizeFollowsResolution_data() {
    QTest::addColumn<int>("dpi");
    QTest::addRow("default 300") << 0;
    QTest::addRow("150") << 150;
    QTest::addRow("lowest") << DpiMin;
    QTest::addRow("highest") << DpiMax;
}

void TestExporte::pngSizeFollowsResolution() {
    QFETCH(int, dpi);
    TOptionsExport Options;
    if (dpi != 0) Options.Dpi = dpi;
    const int Dpi = Options.Dpi;
    const double K = Dpi / 25.4;
    QTemporaryDir Dossier;
    const TGrille G = Grille(Exemple);
    QCOMPARE(ExporteGrille(G, Dossier.filePath("a.png"), Options), QString());
    QCOMPARE(ExporteGrille(Grille({"C*AT", "----", "--*A", "----"}), Dossier.filePath("b.png"), Options), QString());
    const QImage A(Dossier.filePath("a.png"));
    const QImage B(Dossier.filePath("b.png"));
    QVERIFY(!A.isNull() && !B.isNull());
    QCOMPARE(A.size(), QSize(qRound(TailleDessinMm(3, 4).width() * K), qRound(TailleDessinMm(3, 4).height() * K)));
    // One more row: higher by one square, to a pixel.
    QVERIFY(std::abs(B.height() - A.height() - CoteCaseMm * K) <= 1.0);
    QCOMPARE(B.width(), A.width());
    QCOMPARE(qRound(A.dotsPerMeterX() * 0.0254), Dpi);
    QCOMPARE(Lecture(A, G, K), (QStringList{"-*--", "----", "--*-"}));
    // Margins stay white; the frame is black.
    QCOMPARE(qGray(A.pixel(2, 2)), 255);
    const QRectF Case = RectCaseMm(2, 1);
    const int X = qRound(Case.left() * K);
    const int Y = qRound(Case.center().y() * K);
    QVERIFY(std::min({qGray(A.pixel(X - 1, Y)), qGray(A.pixel(X, Y)), qGray(A.pixel(X + 1, Y))}) < 96);
}

void TestExporte::lettersOnlyInSolution_data() {
    QTest::addColumn<bool>("solution");
    QTest::addColumn<QStringList>("vu");
    QTest::addRow("empty grid for solvers") << false << QStringList{"-*--", "----", "--*-"};
    QTest::addRow("solution") << true << QStringList{"L*LL", "----", "--*L"};
}

void TestExporte::lettersOnlyInSolution() {
    QFETCH(bool, solution);
    const TGrille G = Grille(Exemple);
    const int Dpi = 200;
    QTEST(Lecture(ImageGrille(G, solution, Dpi), G, Dpi / 25.4), "vu");
}

void TestExporte::fileReplacedWhole_data() {
    QTest::addColumn<QString>("nom");
    QTest::addRow("pdf") << "grille.pdf";
    QTest::addRow("svg") << "grille.svg";
    QTest::addRow("png") << "grille.png";
    QTest::addRow("ipuz") << "grille.ipuz";
}

void TestExporte::fileReplacedWhole() {
    QFETCH(QString, nom);
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(nom);
    EcritFichier(Chemin, QByteArray(200000, 'x'));
    TOptionsExport Options;
    Options.Solution = true;
    QCOMPARE(ExporteGrille(Grille(Exemple), Chemin, Options), QString());
    const QByteArray Octets = Lit(Chemin);
    // A PDF records the second it was made: the two writings may fall on either side of one.
    const auto SansDate = [](QByteArray Pdf) {
        const qsizetype Debut = Pdf.indexOf("/CreationDate");
        if (Debut >= 0) Pdf.remove(Debut, Pdf.indexOf(')', Debut) + 1 - Debut);
        return Pdf;
    };
    QCOMPARE(SansDate(Octets), SansDate(ContenuExport(Grille(Exemple), *FormatDuNom(nom), Options)));
    QVERIFY(!Octets.contains("xxxx"));
    QCOMPARE(QDir(Dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{nom});
}

void TestExporte::badTargetLeavesNoFile_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("message");
    QTest::addRow("missing folder") << "absent/grille.pdf"
                                    << "le dossier « %1/absent » n'existe pas ; aucun fichier écrit";
    QTest::addRow("missing folders") << "a/b/grille.png"
                                     << "le dossier « %1/a/b » n'existe pas ; aucun fichier écrit";
    QTest::addRow("a folder") << "dossier.svg"
                              << "« %1/dossier.svg » est un dossier ; aucun fichier écrit";
    QTest::addRow("unknown format") << "grille.doc"
                                    << "le nom « %1/grille.doc » ne finit pas par .pdf, .svg, .png, .ipuz ou .txt";
}

void TestExporte::badTargetLeavesNoFile() {
    QFETCH(QString, nom);
    QFETCH(QString, message);
    QTemporaryDir Dossier;
    QVERIFY(QDir(Dossier.path()).mkdir("dossier.svg"));
    const QStringList Avant = QDir(Dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(ExporteGrille(Grille(Exemple), Dossier.filePath(nom), {}), message.arg(Dossier.path()));
    QCOMPARE(QDir(Dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), Avant);
    QVERIFY(QDir(Dossier.filePath("dossier.svg")).isEmpty());
}

void TestExporte::readOnlyTargetKeptAsItWas() {
    QTemporaryDir Dossier;
    const QString Fichier = Dossier.filePath("ancienne.png");
    EcritFichier(Fichier, "ancienne grille");
    QVERIFY(QFile::setPermissions(Fichier, QFile::ReadOwner));
    const QString Ferme = Dossier.filePath("ferme");
    QVERIFY(QDir().mkdir(Ferme));
    QVERIFY(QFile::setPermissions(Ferme, QFile::ReadOwner | QFile::ExeOwner));
    if (QFileInfo(Fichier).isWritable() || QFileInfo(Ferme).isWritable()) {
        QFile::setPermissions(Ferme, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("permissions do not bind this user (root)");
    }

    const QString Message = ExporteGrille(Grille(Exemple), Fichier, {});
    QVERIFY2(Message.contains("ne peut pas être écrit"), qPrintable(Message));
    QCOMPARE(LitFichier(Fichier), QByteArray("ancienne grille"));

    QVERIFY(ExporteGrille(Grille(Exemple), Ferme + "/grille.pdf", {}).contains("ne peut pas être écrit"));
    QVERIFY(QDir(Ferme).isEmpty());
    QCOMPARE(QDir(Dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"ancienne.png", "ferme"}));
    QFile::setPermissions(Ferme, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What a solver reads on the page: title, author, the two headings, each row's and column's
// definitions after its number, those of one row separated by a dash.
void TestExporte::pageShowsTitleHeadingsAndDefinitions() {
    const TDocumentMotsCroises D = TroisDefinitions();
    const QStringList Attendus{"Les bêtes",       "Anne Onyme",
                               "HORIZONTALEMENT", "I. Félin domestique – Article",
                               "VERTICALEMENT",   "7. Dernière colonne"};
    const QByteArray Pdf = ContenuExport(D, TFormatExport::Pdf, {});
    QCOMPARE(NbPages(Pdf), qsizetype(1));
    const QString Texte = TextePdf(Pdf);
    if (!Texte.isEmpty()) {
        for (const QString& A : Attendus) QVERIFY2(Texte.contains(A), qPrintable(A + " in: " + Texte));
        // In the page's order.
        QVERIFY(Texte.indexOf("Les bêtes") < Texte.indexOf("HORIZONTALEMENT"));
        QVERIFY(Texte.indexOf("HORIZONTALEMENT") < Texte.indexOf("VERTICALEMENT"));
    }
    // The SVG sheet carries the same texts, whatever is installed.
    const QString Svg = QString::fromUtf8(ContenuExport(D, TFormatExport::Svg, {}));
    for (const QString& A : {QString("Les bêtes"), QString("HORIZONTALEMENT"), QString("VERTICALEMENT"),
                             QString("Félin domestique – Article"), QString("Dernière colonne")})
        QVERIFY2(Svg.contains(A.toHtmlEscaped()) || Svg.contains(A), qPrintable(A));
    // Each row's number in Roman numerals, each column's in Arabic, as a text of its own.
    for (const QString& Numero : {QStringLiteral(">I.<"), QStringLiteral(">7.<")})
        QVERIFY2(Svg.contains(Numero), qPrintable(Numero + " in: " + Svg));
    // A grid without texts keeps its bare drawing in SVG and PNG.
    QCOMPARE(ContenuExport(TDocumentMotsCroises{D.Grille, {}}, TFormatExport::Svg, {}),
             ContenuExport(D.Grille, TFormatExport::Svg, {}));
    if (Texte.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed: only the SVG text was checked");
}

void TestExporte::solutionAtTheFootOrOnAPageOfItsOwn() {
    TOptionsExport Options;
    Options.Solution = true;
    const QByteArray Court = ContenuExport(TroisDefinitions(), TFormatExport::Pdf, Options);
    QCOMPARE(NbPages(Court), qsizetype(1));
    // A full 25 x 25 grid with long definitions for every row and column: they flow onto more
    // pages, and the solution comes last.
    TDocumentMotsCroises Grand{TGrille(25, 25), {}};
    for (const TFente& F : Grand.Grille.Fentes())
        Grand.Definitions.FixeDefinition(F,
                                         "Une définition assez longue pour tenir deux lignes de la page, ou peu s'en "
                                         "faut, numéro " +
                                             NumeroFrancais(F));
    const QByteArray Long = ContenuExport(Grand, TFormatExport::Pdf, Options);
    QVERIFY(NbPages(Long) >= 2);
    const QString Derniere = TextePdf(Long, {"-f", QString::number(NbPages(Long))});
    if (Derniere.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY2(Derniere.contains("Solution"), qPrintable(Derniere));
    QVERIFY(!TextePdf(Long, {"-l", "1"}).contains("Solution"));
}

// About two thirds of an A4 width for ten columns, less for twenty-five; never taller than
// the page can hold with its definitions.
void TestExporte::printedGridReads() {
    const double Dix = CotePageMm(10, 10) * 10;
    QVERIFY2(Dix >= 0.6 * LargeurA4Mm && Dix <= 0.7 * LargeurA4Mm, qPrintable(QString::number(Dix)));
    const double VingtCinq = CotePageMm(25, 25) * 25;
    QVERIFY2(VingtCinq < Dix && VingtCinq >= 0.5 * LargeurA4Mm, qPrintable(QString::number(VingtCinq)));
    QVERIFY(CotePageMm(25, 10) * 25 <= 150.0);
}

void TestExporte::openReadsGridTextsAsEditorsWriteThem_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QStringList>("rangees");  // empty when refused
    QTest::addColumn<QString>("erreur");
    const QStringList Grille{"CHAT*", "*A---"};
    QTest::addRow("the saved notation") << QByteArray("CHAT*\r\n*A---") << Grille << QString();
    QTest::addRow("CR LF and a final line end") << QByteArray("CHAT*\r\n*A---\r\n") << Grille << QString();
    QTest::addRow("LF") << QByteArray("CHAT*\n*A---") << Grille << QString();
    QTest::addRow("LF and a final line end") << QByteArray("CHAT*\n*A---\n") << Grille << QString();
    QTest::addRow("two line ends after the last row")
        << QByteArray("CHAT*\n*A---\n\n") << QStringList{} << "les lignes sont de longueurs inégales";
    QTest::addRow("one row and its line end")
        << QByteArray("CHAT*\n") << QStringList{} << "le nombre de lignes est trop petit";
}

// "Ouvrir…" takes a grid text from an editor: LF or CR LF line ends, one line end after the last
// row; the rest of the reader's rules stay.
void TestExporte::openReadsGridTextsAsEditorsWriteThem() {
    QFETCH(QByteArray, octets);
    QFETCH(QStringList, rangees);
    QFETCH(QString, erreur);
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath("grille.txt");
    EcritFichier(Chemin, octets);
    const TLectureIpuz Lecture = LitDocument(Chemin);
    if (rangees.isEmpty()) {
        QVERIFY(!Lecture.Document);
        QVERIFY2(Lecture.Erreur.contains(erreur), qPrintable(Lecture.Erreur));
    } else {
        QVERIFY2(Lecture.Document.has_value(), qPrintable(Lecture.Erreur));
        QCOMPARE(RangeesDe(Lecture.Document->Grille), rangees);
    }
}

QTEST_MAIN(TestExporte)

// Every row and column with a word of two or more squares is listed, "…" for each word without
// a definition, a column with none at all included; a row or column without a word is not.
void TestExporte::pageListsEverySlot() {
    const QStringList Textes = TextesPages(TroisDefinitions(), false).front();
    const auto Apres = [&Textes](const QString& Libelle) {
        const qsizetype I = Textes.indexOf(Libelle);
        return I >= 0 && I + 1 < Textes.size() ? Textes[I + 1] : QStringLiteral("<absent>");
    };
    QCOMPARE(Apres("I."), QString("Félin domestique – Article"));
    QCOMPARE(Apres("II."), QString("…"));
    QCOMPARE(Apres("III."), QString("…"));
    for (const QString& Colonne : QStringList{"1.", "3.", "4.", "5.", "6."}) QCOMPARE(Apres(Colonne), QString("…"));
    QCOMPARE(Apres("7."), QString("Dernière colonne"));
    QVERIFY2(!Textes.contains("2."), qPrintable(Textes.join('|')));  // column 2 has single squares only
    QVERIFY(Textes.indexOf("VERTICALEMENT") < Textes.indexOf("1."));
    // What the page lacks, counted as the page lists it.
    const TBilanDefinitions B = BilanDefinitions(TroisDefinitions());
    QCOMPARE(B.Fentes, 10);
    QCOMPARE(B.Manquantes, 7);
}

void TestExporte::pageNamesNumberDateAndCopyright_data() {
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("sousTitre");
    QTest::addColumn<QString>("solution");
    QTest::addRow("number and date") << "12"
                                     << "18 décembre 2026"
                                     << "Anne Onyme – n° 12 – 18 décembre 2026"
                                     << "Solution de la grille n° 12 « Les bêtes »";
    QTest::addRow("date only") << ""
                               << "lundi"
                               << "Anne Onyme – lundi"
                               << "Solution de « Les bêtes »";
    QTest::addRow("neither") << ""
                             << ""
                             << "Anne Onyme"
                             << "Solution de « Les bêtes »";
}

void TestExporte::pageNamesNumberDateAndCopyright() {
    QFETCH(QString, numero);
    QFETCH(QString, date);
    QFETCH(QString, sousTitre);
    QFETCH(QString, solution);
    TDocumentMotsCroises D = TroisDefinitions();
    D.Definitions.FixeNumero(numero.toStdString());
    D.Definitions.FixeDate(date.toStdString());
    D.Definitions.FixeCopyright("© 2026 Anne Onyme");
    const std::vector<QStringList> Pages = TextesPages(D, true);
    QCOMPARE(Pages.size(), std::size_t(1));
    QCOMPARE(Pages[0].value(0), QString("Les bêtes"));
    QCOMPARE(Pages[0].value(1), sousTitre);
    QVERIFY2(Pages[0].contains(solution), qPrintable(Pages[0].join('|')));
    QCOMPARE(Pages[0].back(), QString("© 2026 Anne Onyme"));
    // Without a title, the solution names the number alone.
    D.Definitions.FixeTitre("");
    QCOMPARE(QString::fromStdString(TitreSolution(D.Definitions)),
             numero.isEmpty() ? QString("Solution") : QString("Solution de la grille n° 12"));
    // On several pages, the copyright stands at the foot of each.
    TDocumentMotsCroises Grand{TGrille(25, 25), {}};
    Grand.Definitions.FixeCopyright("© Verbarium");
    for (const TFente& F : Grand.Grille.Fentes())
        Grand.Definitions.FixeDefinition(F,
                                         "Une définition assez longue pour tenir deux lignes de la page, ou peu "
                                         "s'en faut, numéro " +
                                             NumeroFrancais(F));
    const std::vector<QStringList> Plusieurs = TextesPages(Grand, false);
    QVERIFY(Plusieurs.size() >= 2);
    for (const QStringList& P : Plusieurs) QCOMPARE(P.count("© Verbarium"), qsizetype(1));
}

#include "tst_exporte.moc"
