// SPDX-License-Identifier: MPL-2.0
// The word search of "Cherche les mots": the exact lines of the result memo.
#include <QtTest>

#include "common/aides.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/fixtures.h"
#include "core/bd.h"
#include "core/declarations.h"
#include "core/recherche.h"
#include "dico/lexique.h"

using namespace verbarium;

namespace {

QStringList Lignes(const TResultatRecherche& Resultat) { return EnTextes(LignesRecherche(Resultat)); }

// The word a memo line shows, read off the line as a user reads it: no indent, the letters before
// a TAB, the blanks' lower case raised; nothing for a line that is not a word.
QString MotLu(const QString& Ligne) {
    QString Mot = Ligne.startsWith("    ") ? Ligne.mid(4) : Ligne;
    Mot = Mot.section('\t', 0, 0).toUpper();
    if (Mot.isEmpty()) return {};
    for (const QChar C : Mot)
        if (C < 'A' || C > 'Z') return {};
    return Mot;
}

// Each line's word as the formatter gives it beside the lines, which must be LignesRecherche's.
QStringList MotsDesLignes(const TResultatRecherche& R) {
    const TLignesResultat L = LignesEtMotsRecherche(R);
    if (EnTextes(L.Lignes) != Lignes(R) || L.Mots.size() != L.Lignes.size()) return {"<lignes différentes>"};
    return EnTextes(L.Mots);
}

TRequeteRecherche Requete(const std::string& Filtre, const std::string& Lettres, const std::string& Max,
                          std::optional<TChoixDico> Choix = TChoixDico::Tous) {
    TRequeteRecherche R;
    R.Filtre = Filtre;
    R.Lettres = Lettres;
    R.Max = Max;
    R.Choix = Choix;
    return R;
}

const QString Toutes = "--- Toutes les lettres à disposition ---";
const QString Atteint = "--- Le nombre maximal étant atteint, la recherche a été interrompue ---";
const QString Illegal = "--- Le \"Nombre maximal de mots trouvés\" est illégal;";
const QString Defaut = "      la valeur par défaut 1000 a été utilisée. ---";
const QString TropGrand = "--- Le \"Nombre maximal de mots trouvés\" est trop grand;";
const QString Maximale = "      la valeur maximale 40000 a été utilisée. ---";
const QStringList Syntaxe{"La syntaxe du filtre de recherche est illégale.",
                          "Veuillez consulter la rubrique \"Aide\"."};
const QString Long25 = "ANTICONSTITUTIONNELLEMENT";

QString Trouves(int N) { return QString("--- %1 mot(s) trouvé(s) ---").arg(N); }
QString AuMoins(int N) { return QString("--- Mots ayant au moins %1 lettre(s) ---").arg(N); }
QString ADisposition(int N) { return QString("--- %1 lettres à disposition ---").arg(N); }

void Colonnes() {
    QTest::addColumn<QByteArray>("filtre");
    QTest::addColumn<QByteArray>("stock");
    QTest::addColumn<QByteArray>("maximum");
    QTest::addColumn<int>("choix");
    QTest::addColumn<QStringList>("lignes");
}

const std::vector<std::string> Communs = {
    "A",    "Y",     "AS",     "TA",     "ETA",    "SAC",    "THE",     "CHAT",    "CHAS",
    "ETAT", "CHATS", "TABLES", "CABLES", "CHATTE", "FABLES", "HANTEES", "CHATTES", "ANTICONSTITUTIONNELLEMENT"};
const std::vector<std::string> Propres = {"RAS", "CHAT", "FABIUS", "ATHENES"};

// The words of the lengths in Longueurs only.
TLexique LexiqueDesLongueurs(const std::vector<std::string>& Mots, const std::vector<std::string>& Noms,
                             std::uint32_t Longueurs) {
    std::vector<std::string> C, P;
    const auto Garde = [Longueurs](const std::string& M) {
        return M.size() <= 25 && (Longueurs >> M.size() & 1U) != 0;
    };
    std::copy_if(Mots.begin(), Mots.end(), std::back_inserter(C), Garde);
    std::copy_if(Noms.begin(), Noms.end(), std::back_inserter(P), Garde);
    return LexiqueDe(C, P);
}

void Verifie(const std::vector<std::string>& Mots, const std::vector<std::string>& Noms = Propres) {
    const TLexique Lexique = LexiqueDe(Mots, Noms);
    QFETCH(QByteArray, filtre);
    QFETCH(QByteArray, stock);
    QFETCH(QByteArray, maximum);
    QFETCH(int, choix);
    QFETCH(QStringList, lignes);
    const TRequeteRecherche Demande = Requete(Octets(filtre), Octets(stock), Octets(maximum), ChoixDicoDeIndex(choix));
    const TResultatRecherche R = ChercheMots(Lexique, Demande);
    QCOMPARE(Lignes(R), lignes);
    // The tables the search says it reads are all it needs: a one-shot query loads only those.
    QCOMPARE(Lignes(ChercheMots(LexiqueDesLongueurs(Mots, Noms, LongueursLues(Demande)), Demande)), lignes);
    // Each line knows the word it shows, and MotDeLigne says the same.
    QStringList Lus;
    for (const QString& Ligne : lignes) Lus << MotLu(Ligne);
    QCOMPARE(MotsDesLignes(R), Lus);
    for (qsizetype I = 0; I <= lignes.size(); ++I) {
        const std::optional<std::string> Mot = MotDeLigne(R, static_cast<std::size_t>(I));
        QCOMPARE(Mot ? QString::fromStdString(*Mot) : QString(), I < lignes.size() ? Lus[I] : QString());
    }
    // The words are the lines between the headings and the count.
    QCOMPARE(R.NbreMots(), static_cast<std::int32_t>(std::count_if(lignes.begin(), lignes.end(), [](const QString& L) {
                 return !L.startsWith("---") && !L.startsWith("      ") && !L.endsWith('.');
             })));
}

}  // namespace

class TestRecherche : public QObject {
    Q_OBJECT

    TLexique Lexique;

private slots:
    void init();

    void filterShapes_data();
    void filterShapes() { Verifie(Communs); }
    void stockLimits_data();
    void stockLimits() { Verifie(Communs); }
    void illegalFilterGivesOnlyTwoLines_data();
    void illegalFilterGivesOnlyTwoLines();
    void maximumOutcomes_data();
    void maximumOutcomes() { Verifie(Communs); }
    void dictionaryChoices_data();
    void dictionaryChoices() { Verifie(Communs); }
    void hostileTexts_data();
    void hostileTexts() { Verifie(Communs); }
    void accentedTextsAreFolded_data();
    void accentedTextsAreFolded();

    void tablesReadAreOnlyThoseALengthFits_data();
    void tablesReadAreOnlyThoseALengthFits();
    void resultTellsStockAndMaximumUsed();
    void unreadableMaximumUsesGivenDefault();
    void searchesDoNotCarryOver();
    void eachLineKnowsItsWord_data();
    void eachLineKnowsItsWord();
};

void TestRecherche::init() { Lexique = LexiqueDe(Communs, Propres); }

void TestRecherche::filterShapes_data() {
    Colonnes();
    QTest::addRow("pattern ?AB??S") << QByteArray("?AB??S") << QByteArray("*") << QByteArray("1000") << 2
                                    << QStringList{Toutes, "TABLES", "CABLES", "FABLES", "    FABIUS", Trouves(4)};
    QTest::addRow("lower-case pattern") << QByteArray("?ab??s") << QByteArray("*") << QByteArray("1000") << 2
                                        << QStringList{Toutes, "TABLES", "CABLES", "FABLES", "    FABIUS", Trouves(4)};
    QTest::addRow("a word in both lists") << QByteArray("chat") << QByteArray("*") << QByteArray("1000") << 2
                                          << QStringList{Toutes, "CHAT", "    CHAT", Trouves(2)};
    QTest::addRow("a word in no list") << QByteArray("CHIEN") << QByteArray("*") << QByteArray("1000") << 2
                                       << QStringList{Toutes, Trouves(0)};
    QTest::addRow("empty filter") << QByteArray() << QByteArray("*") << QByteArray("1000") << 2
                                  << QStringList{Toutes, Trouves(0)};
    QTest::addRow("star alone, shortest first")
        << QByteArray("*") << QByteArray("*") << QByteArray("1000") << 2
        << QStringList{AuMoins(0), Toutes,        "A",       "Y",        "AS",     "TA",         "ETA",
                       "SAC",      "THE",         "    RAS", "CHAT",     "CHAS",   "ETAT",       "    CHAT",
                       "CHATS",    "TABLES",      "CABLES",  "CHATTE",   "FABLES", "    FABIUS", "HANTEES",
                       "CHATTES",  "    ATHENES", Long25,    Trouves(22)};
    QTest::addRow("star first") << QByteArray("*S") << QByteArray("*") << QByteArray("1000") << 2
                                << QStringList{AuMoins(1), Toutes,    "AS",          "    RAS",  "CHAS",
                                               "CHATS",    "TABLES",  "CABLES",      "FABLES",   "    FABIUS",
                                               "HANTEES",  "CHATTES", "    ATHENES", Trouves(11)};
    QTest::addRow("star between blanks") << QByteArray("C?*?S") << QByteArray("*") << QByteArray("1000") << 2
                                         << QStringList{AuMoins(4), Toutes,    "CHAS",    "CHATS",
                                                        "CABLES",   "CHATTES", Trouves(4)};
    QTest::addRow("star last") << QByteArray("chatte*") << QByteArray("*") << QByteArray("1000") << 2
                               << QStringList{AuMoins(6), Toutes, "CHATTE", "CHATTES", Trouves(2)};
    QTest::addRow("star at 25 letters") << QByteArray("ANTICONSTITUTIONNELLEMEN*") << QByteArray("*")
                                        << QByteArray("1000") << 2
                                        << QStringList{AuMoins(24), Toutes, Long25, Trouves(1)};
}

void TestRecherche::tablesReadAreOnlyThoseALengthFits_data() {
    QTest::addColumn<QByteArray>("filtre");
    QTest::addColumn<QByteArray>("stock");
    QTest::addColumn<int>("premier");
    QTest::addColumn<int>("dernier");  // below premier: no table
    QTest::addRow("pattern") << QByteArray("?AB??S") << QByteArray("*") << 6 << 6;
    QTest::addRow("folded accents count once") << QByteArray("été?") << QByteArray("*") << 4 << 4;
    QTest::addRow("star, any letters") << QByteArray("CH*") << QByteArray("*") << 2 << 25;
    QTest::addRow("star, seven letters") << QByteArray("CH*") << QByteArray("CHATTES") << 2 << 7;
    QTest::addRow("star, fewer letters than the filter") << QByteArray("CHAT*") << QByteArray("AB") << 4 << 2;
    QTest::addRow("star alone") << QByteArray("*") << QByteArray("*") << 1 << 25;
    QTest::addRow("longer than any table: cut to 25") << QByteArray(26, '?') << QByteArray("*") << 25 << 25;
    QTest::addRow("star, 30 letters at disposal") << QByteArray("A*") << QByteArray(30, 'A') << 1 << 25;
    QTest::addRow("illegal filter") << QByteArray("A1") << QByteArray("*") << 1 << 0;
    QTest::addRow("empty filter") << QByteArray() << QByteArray("*") << 1 << 0;
}

void TestRecherche::tablesReadAreOnlyThoseALengthFits() {
    QFETCH(QByteArray, filtre);
    QFETCH(QByteArray, stock);
    QFETCH(int, premier);
    QFETCH(int, dernier);
    std::uint32_t Attendu = 0;
    for (int N = premier; N <= std::min(dernier, LongueurMax); ++N) Attendu |= std::uint32_t{1} << N;
    QCOMPARE(LongueursLues(Requete(Octets(filtre), Octets(stock), "1000")), Attendu);
    QCOMPARE(LongueursLues(Requete(Octets(filtre), Octets(stock), "1000", std::nullopt)), std::uint32_t{0});
}

void TestRecherche::accentedTextsAreFolded_data() {
    Colonnes();
    QTest::addRow("acute and grave") << QByteArray("étâts") << QByteArray("*") << QByteArray("1000") << 2
                                     << QStringList{Toutes, "ETATS", Trouves(1)};
    QTest::addRow("capitals and cedilla") << QByteArray("ÇÂT*") << QByteArray("*") << QByteArray("1000") << 2
                                          << QStringList{AuMoins(3), Toutes, "CAT", Trouves(1)};
    QTest::addRow("ligature oe") << QByteArray("œuvre") << QByteArray("*") << QByteArray("1000") << 2
                                 << QStringList{Toutes, "OEUVRE", Trouves(1)};
    QTest::addRow("ligature ae and diaeresis")
        << QByteArray("?Æÿ") << QByteArray("*") << QByteArray("1000") << 2 << QStringList{Toutes, "NAEY", Trouves(1)};
    QTest::addRow("combining accent") << QByteArray("e\xcc\x81tats") << QByteArray("*") << QByteArray("1000") << 2
                                      << QStringList{Toutes, "ETATS", Trouves(1)};
    QTest::addRow("accented letters at disposal") << QByteArray("???") << QByteArray("tâé") << QByteArray("1000") << 2
                                                  << QStringList{ADisposition(3), "ETA", Trouves(1)};
    QTest::addRow("ligature at disposal counts two letters")
        << QByteArray("??????") << QByteArray("œuvr?") << QByteArray("1000") << 2
        << QStringList{ADisposition(6), "OEUVRE", Trouves(1)};
    // The 25-letter cut applies to the folded letters, not to the bytes typed.
    QTest::addRow("folded filter longer than 25 letters is cut")
        << QByteArray("anticonstitutionnellement") + QByteArray("é") << QByteArray("*") << QByteArray("1000") << 2
        << QStringList{Toutes, Long25, Trouves(1)};
    QTest::addRow("25 accented letters fit the cut")
        << QByteArray("ÀNTICONSTITUTIONNÈLLEMENT") << QByteArray("*") << QByteArray("1000") << 2
        << QStringList{Toutes, Long25, Trouves(1)};
    QTest::addRow("10000 accented letters") << QString(10000, QChar(0xE8)).toUtf8() << QByteArray("*")
                                            << QByteArray("1000") << 2 << QStringList{Toutes, Trouves(0)};
    QTest::addRow("accented letter not folded stays illegal")
        << QByteArray("chòt") << QByteArray("*") << QByteArray("1000") << 2 << Syntaxe;
    QTest::addRow("sharp s is no y and stays illegal")
        << QByteArray("nae\xc3\x9f") << QByteArray("*") << QByteArray("1000") << 2 << Syntaxe;
    QTest::addRow("digit after an accent stays illegal")
        << QByteArray("é1") << QByteArray("*") << QByteArray("1000") << 2 << Syntaxe;
}

void TestRecherche::accentedTextsAreFolded() {
    Verifie({"ETA", "CAT", "ETATS", "NAEY", "OEUVRE", Long25.toStdString()}, {});
}

void TestRecherche::stockLimits_data() {
    Colonnes();
    QTest::addRow("star with a limited stock")
        << QByteArray("C*") << QByteArray("tachs") << QByteArray("1000") << 2
        << QStringList{AuMoins(1), ADisposition(5), "CHAT", "CHAS", "    CHAT", "CHATS", Trouves(4)};
    QTest::addRow("anagram") << QByteArray("???????") << QByteArray("ATHENES") << QByteArray("1000") << 2
                             << QStringList{ADisposition(7), "HANTEES", "    ATHENES", Trouves(2)};
    QTest::addRow("blank tile") << QByteArray("????") << QByteArray("CHA?") << QByteArray("1000") << 2
                                << QStringList{ADisposition(4), "CHAT", "CHAS", "    CHAT", Trouves(3)};
    QTest::addRow("star in the stock lifts the limit")
        << QByteArray("????") << QByteArray("Q*") << QByteArray("1000") << 2
        << QStringList{Toutes, "CHAT", "CHAS", "ETAT", "    CHAT", Trouves(4)};
    QTest::addRow("stock shorter than the filter") << QByteArray("T???*") << QByteArray("AB") << QByteArray("1000") << 2
                                                   << QStringList{AuMoins(4), ADisposition(2), Trouves(0)};
    QTest::addRow("empty stock") << QByteArray("???") << QByteArray() << QByteArray("1000") << 2
                                 << QStringList{ADisposition(0), Trouves(0)};
    QTest::addRow("stock cut at 25") << QByteArray("ETA") << QByteArray(QByteArray(25, 'Z') + "ETA")
                                     << QByteArray("1000") << 2 << QStringList{ADisposition(25), Trouves(0)};
    QTest::addRow("stock with blanks and digits") << QByteArray("ETA") << QByteArray("e 1t 2a") << QByteArray("1000")
                                                  << 2 << QStringList{ADisposition(3), "ETA", Trouves(1)};
    QTest::addRow("accented stock") << QByteArray("?") << QString("étà").toUtf8() << QByteArray("1000") << 2
                                    << QStringList{ADisposition(3), "A", Trouves(1)};
}

void TestRecherche::illegalFilterGivesOnlyTwoLines_data() {
    QTest::addColumn<QByteArray>("filtre");
    QTest::addRow("two stars") << QByteArray("A**");
    QTest::addRow("stars apart") << QByteArray("*A*");
    QTest::addRow("blank") << QByteArray("CH AT");
    QTest::addRow("digit") << QByteArray("A1");
    QTest::addRow("hyphen") << QByteArray("A-B");
    QTest::addRow("accented letter the lists do not fold") << QString("ò").toUtf8();
    QTest::addRow("tab") << QByteArray("CH\tAT");
    QTest::addRow("NUL byte") << QByteArray("A\0B", 3);
    QTest::addRow("byte 255") << QByteArray("\xFF");
    QTest::addRow("blank after 10000 letters") << QByteArray(QByteArray(10000, 'A') + " ");
    QTest::addRow("10000 accented letters the lists do not fold") << QString(10000, QChar(0xF2)).toUtf8();
}

void TestRecherche::illegalFilterGivesOnlyTwoLines() {
    QFETCH(QByteArray, filtre);
    const TResultatRecherche R = ChercheMots(Lexique, Requete(Octets(filtre), "*", "5"));
    QVERIFY(!R.FiltreLegal);
    QCOMPARE(Lignes(R), Syntaxe);
    // Nothing else was read: no stock, no maximum, no word.
    QCOMPARE(R.Stock, TStock{});
    QCOMPARE(int(R.Max), 0);
    QVERIFY(R.Mots.empty());
}

void TestRecherche::maximumOutcomes_data() {
    Colonnes();
    const QStringList Quatre{"CHAT", "CHAS", "ETAT", "    CHAT"};
    const QByteArray F("????");
    const QByteArray S("*");
    QTest::addRow("letters") << F << S << QByteArray("abc") << 2
                             << QStringList{Toutes, Illegal, Defaut} + Quatre + QStringList{Trouves(4)};
    QTest::addRow("empty") << F << S << QByteArray() << 2
                           << QStringList{Toutes, Illegal, Defaut} + Quatre + QStringList{Trouves(4)};
    QTest::addRow("trailing blank") << F << S << QByteArray("3 ") << 2
                                    << QStringList{Toutes, Illegal, Defaut} + Quatre + QStringList{Trouves(4)};
    QTest::addRow("beyond 32 bits") << F << S << QByteArray("2147483648") << 2
                                    << QStringList{Toutes, Illegal, Defaut} + Quatre + QStringList{Trouves(4)};
    QTest::addRow("too large") << F << S << QByteArray("50000") << 2
                               << QStringList{Toutes, TropGrand, Maximale} + Quatre + QStringList{Trouves(4)};
    QTest::addRow("largest 32-bit") << F << S << QByteArray("2147483647") << 2
                                    << QStringList{Toutes, TropGrand, Maximale} + Quatre + QStringList{Trouves(4)};
    QTest::addRow("40000 accepted") << F << S << QByteArray("40000") << 2
                                    << QStringList{Toutes} + Quatre + QStringList{Trouves(4)};
    QTest::addRow("zero") << F << S << QByteArray("0") << 2 << QStringList{Toutes, Trouves(0), Atteint};
    QTest::addRow("negative") << F << S << QByteArray("-5") << 2 << QStringList{Toutes, Trouves(0), Atteint};
    QTest::addRow("exactly reached") << F << S << QByteArray("4") << 2
                                     << QStringList{Toutes} + Quatre + QStringList{Trouves(4), Atteint};
    QTest::addRow("one more than found") << F << S << QByteArray("5") << 2
                                         << QStringList{Toutes} + Quatre + QStringList{Trouves(4)};
    QTest::addRow("stops early") << F << S << QByteArray("+2") << 2
                                 << QStringList{Toutes, "CHAT", "CHAS", Trouves(2), Atteint};
    QTest::addRow("leading blanks") << F << S << QByteArray(" \t3") << 2
                                    << QStringList{Toutes, "CHAT", "CHAS", "ETAT", Trouves(3), Atteint};
    QTest::addRow("stop across lengths") << QByteArray("*") << S << QByteArray("3") << 2
                                         << QStringList{AuMoins(0), Toutes, "A", "Y", "AS", Trouves(3), Atteint};
}

void TestRecherche::dictionaryChoices_data() {
    Colonnes();
    const QByteArray F("CHA?");
    const QByteArray S("*");
    const QByteArray M("1000");
    QTest::addRow("common nouns") << F << S << M << 0 << QStringList{Toutes, "CHAT", "CHAS", Trouves(2)};
    QTest::addRow("proper nouns") << F << S << M << 1 << QStringList{Toutes, "    CHAT", Trouves(1)};
    QTest::addRow("both") << F << S << M << 2 << QStringList{Toutes, "CHAT", "CHAS", "    CHAT", Trouves(3)};
    QTest::addRow("no choice yet") << F << S << M << -1 << QStringList{Toutes, Trouves(0)};
    QTest::addRow("proper nouns, every length")
        << QByteArray("*") << S << M << 1
        << QStringList{AuMoins(0), Toutes, "    RAS", "    CHAT", "    FABIUS", "    ATHENES", Trouves(4)};
}

void TestRecherche::hostileTexts_data() {
    Colonnes();
    const QByteArray S("*");
    const QByteArray M("1000");
    QTest::addRow("10000 blanks tiles, no star")
        << QByteArray(10000, '?') << S << M << 2 << QStringList{Toutes, Long25, Trouves(1)};
    QTest::addRow("26 letters cut to 25")
        << QByteArray("anticonstitutionnellements") << S << M << 2 << QStringList{Toutes, Long25, Trouves(1)};
    QTest::addRow("10000 blank tiles and a star")
        << QByteArray(QByteArray(10000, '?') + "*") << S << M << 2 << QStringList{AuMoins(10000), Toutes, Trouves(0)};
    QTest::addRow("star and 30 letters") << QByteArray(QByteArray("*") + QByteArray(30, 'A')) << S << M << 2
                                         << QStringList{AuMoins(30), Toutes, Trouves(0)};
    QTest::addRow("star and 26 letters, limited stock")
        << QByteArray(QByteArray(26, 'A') + "*") << QByteArray(25, '?') << M << 2
        << QStringList{AuMoins(26), ADisposition(25), Trouves(0)};
    QTest::addRow("10000-character stock")
        << QByteArray("ETA") << QByteArray(10000, '?') << M << 2 << QStringList{ADisposition(25), "ETA", Trouves(1)};
    QTest::addRow("control characters in the stock") << QByteArray("ETA")
                                                     << QByteArray(
                                                            "\x01"
                                                            "E\nT\x7f"
                                                            "A\r")
                                                     << M << 2 << QStringList{ADisposition(3), "ETA", Trouves(1)};
    QTest::addRow("high bytes in the stock")
        << QByteArray("ETA") << QByteArray("\xC5\xD4\xC1\xFF") << M << 2 << QStringList{ADisposition(0), Trouves(0)};
    QTest::addRow("10000 ones as maximum") << QByteArray("ETA") << S << QByteArray(10000, '1') << 2
                                           << QStringList{Toutes, Illegal, Defaut, "ETA", Trouves(1)};
    QTest::addRow("10000 zeros then 1 as maximum")
        << QByteArray("????") << S << QByteArray(QByteArray(10000, '0') + "1") << 2
        << QStringList{Toutes, "CHAT", Trouves(1), Atteint};
    QTest::addRow("control character in the maximum")
        << QByteArray("ETA") << S << QByteArray("5\n") << 2 << QStringList{Toutes, Illegal, Defaut, "ETA", Trouves(1)};
    QTest::addRow("accented maximum") << QByteArray("ETA") << S << QString("５").toUtf8() << 2
                                      << QStringList{Toutes, Illegal, Defaut, "ETA", Trouves(1)};
    QTest::addRow("every field empty") << QByteArray() << QByteArray() << QByteArray() << 2
                                       << QStringList{ADisposition(0), Illegal, Defaut, Trouves(0)};
}

// The values behind the heading lines: the stock read from the letters, the maximum used.
void TestRecherche::resultTellsStockAndMaximumUsed() {
    const TResultatRecherche R = ChercheMots(Lexique, Requete("C*", "chats?", "50000"));
    QVERIFY(R.FiltreLegal && R.AvecJoker);
    QCOMPARE(int(R.AuMoins), 1);
    QCOMPARE(R.LectureMax, TLectureMax::TropGrande);
    QCOMPARE(int(R.Max), 40000);
    QVERIFY(!R.ToutesLettres);
    QCOMPARE(int(R.NbreLettres), 6);
    QCOMPARE(int(R.Stock[0]), 0);
    QCOMPARE(int(R.Stock[3]), 1);   // C
    QCOMPARE(int(R.Stock[27]), 1);  // ?
    QCOMPARE(int(R.NbreMots()), 4);
    QVERIFY(R.Mots[2].Str.Texte() == "CHAT" && !R.Mots[2].Commun);
}

void TestRecherche::unreadableMaximumUsesGivenDefault() {
    TRequeteRecherche Q = Requete("ETA", "*", "");
    Q.MaxDefaut = 500;
    const TResultatRecherche R = ChercheMots(Lexique, Q);
    QCOMPARE(Lignes(R),
             (QStringList{Toutes, Illegal, "      la valeur par défaut 500 a été utilisée. ---", "ETA", Trouves(1)}));
    QCOMPARE(R.LectureMax, TLectureMax::Illegale);
    QCOMPARE(int(R.Max), 500);
}

// A search gives only its own words: one made before it, or on another lexicon, leaves no trace.
void TestRecherche::searchesDoNotCarryOver() {
    const TResultatRecherche Seule = ChercheMots(Lexique, Requete("THE", "*", "1000"));
    const TResultatRecherche Avant = ChercheMots(Lexique, Requete("ETA", "*", "1000"));
    const TLexique Autre = LexiqueDe({"THE", "THE"});
    QCOMPARE(Lignes(ChercheMots(Autre, Requete("THE", "*", "1000"))), (QStringList{Toutes, "THE", "THE", Trouves(2)}));
    QCOMPARE(Lignes(ChercheMots(Lexique, Requete("THE", "*", "1000"))), (QStringList{Toutes, "THE", Trouves(1)}));
    QCOMPARE(Lignes(Seule), Lignes(ChercheMots(Lexique, Requete("THE", "*", "1000"))));
    QCOMPARE(Lignes(Avant), (QStringList{Toutes, "ETA", Trouves(1)}));
}

void TestRecherche::eachLineKnowsItsWord_data() {
    QTest::addColumn<QByteArray>("filtre");
    QTest::addColumn<QByteArray>("stock");
    QTest::addColumn<QByteArray>("maximum");
    QTest::addColumn<int>("ordre");
    QTest::addColumn<bool>("points");
    QTest::addColumn<QStringList>("mots");  // per line: the word it shows, "" for none
    QTest::addRow("the joker's and the maximum's headings before the words")
        << QByteArray("CHATT*") << QByteArray("*") << QByteArray("abc") << int(TOrdre::Longueur) << false
        << QStringList{"", "", "", "", "CHATTE", "CHATTES", ""};
    QTest::addRow("a proper noun's indent, the maximum reached")
        << QByteArray("CHAT") << QByteArray("*") << QByteArray("2") << int(TOrdre::Longueur) << false
        << QStringList{"", "CHAT", "CHAT", "", ""};
    QTest::addRow("an order's heading, the blanks' lower case and the points")
        << QByteArray("????") << QByteArray("CH??") << QByteArray("1000") << int(TOrdre::Alpha) << true
        << QStringList{"", "", "CHAS", "CHAT", "CHAT", ""};
    QTest::addRow("an illegal filter shows no word") << QByteArray("C*A*") << QByteArray("*") << QByteArray("1000")
                                                     << int(TOrdre::Longueur) << false << QStringList{"", ""};
}

// A line chosen in the memo gives its word from the formatter itself, whatever headings come
// before it.
void TestRecherche::eachLineKnowsItsWord() {
    QFETCH(QByteArray, filtre);
    QFETCH(QByteArray, stock);
    QFETCH(QByteArray, maximum);
    QFETCH(int, ordre);
    QFETCH(bool, points);
    QFETCH(QStringList, mots);
    TRequeteRecherche Q = Requete(Octets(filtre), Octets(stock), Octets(maximum));
    Q.Ordre = static_cast<TOrdre>(ordre);
    Q.AvecPoints = points;
    const TResultatRecherche R = ChercheMots(Lexique, Q);
    QCOMPARE(MotsDesLignes(R), mots);
    QStringList Lus;
    for (const QString& Ligne : Lignes(R)) Lus << MotLu(Ligne);
    QCOMPARE(Lus, mots);
}

QTEST_GUILESS_MAIN(TestRecherche)
#include "tst_recherche.moc"
