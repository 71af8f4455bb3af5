// SPDX-License-Identifier: MPL-2.0
// The training window driven by keys: Ctrl+T opens it, the length and the origin of the racks
// are chosen by keys, ten racks are answered (accents and case folded), the missed words come
// with their analysis, the boxes are saved and come back after a restart, and a damaged
// progress file is said in one line with the rest kept.
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardPaths>

#include <map>
#include <memory>
#include <set>

#include "app/FenetreEntrainement.h"
#include "app/Form1.h"
#include "common/aides.h"
#include "common/dossiertest.h"
#include "core/analyses.h"
#include "core/entrainement.h"

using namespace verbarium;

namespace {

// Each rack of the fixture and the common nouns it spells.
const std::map<QString, QStringList>& Anagrammes() {
    static const std::map<QString, QStringList> A{{"ART", {"ART", "RAT", "TAR"}},
                                                  {"ELS", {"LES", "SEL"}},
                                                  {"AIM", {"AMI", "MAI"}},
                                                  {"ENU", {"NUE"}},
                                                  {"IOR", {"ROI"}},
                                                  {"INV", {"VIN"}},
                                                  {"BLO", {"BOL", "LOB"}},
                                                  {"COU", {"COU"}},
                                                  {"DRU", {"DUR"}},
                                                  {"EFU", {"FEU"}},
                                                  {"AGZ", {"GAZ"}},
                                                  {"CIP", {"PIC"}}};
    return A;
}

QString DossierDonnees() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Verbarium/");
}

QString Progression() { return DossierDonnees() + QStringLiteral("Entraînement.txt"); }

std::string Octets(const QString& T) { return T.toStdString(); }

// Types Texte into W key by key, accented letters included (QTest::keyClicks takes ASCII only).
void Tape(QWidget* W, const QString& Texte) {
    for (const QChar C : Texte) {
        const auto Touche = static_cast<Qt::Key>(C.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, W, Touche, QString(C), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, W, Touche, QString(C), Qt::NoModifier);
    }
}

bool Egales(const TProgression& A, const TProgression& B) { return A.Fiches == B.Fiches && A.Jours == B.Jours; }

}  // namespace

class TestEntrainementFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        m_dossier = std::make_unique<TDossierDeTest>();
        QVERIFY(m_dossier->EstPret());
        QVERIFY(Progression().startsWith(m_dossier->Chemin()));
        std::vector<std::string> Communs;
        QByteArray MesMots;
        for (const auto& [Tirage, Mots] : Anagrammes())
            for (const QString& M : Mots) {
                Communs.push_back(Octets(M));
                MesMots += M.toLatin1() + ";50\r\n";
            }
        EcritListes(m_dossier->Chemin(), Communs, {"LYON"});
        QDir().mkpath(DossierDonnees());
        EcritFichier(DossierDonnees() + QStringLiteral("Mes mots.txt"), MesMots);
        EcritFichier(m_dossier->Chemin() + QStringLiteral("/Analyses_mots.txt"),
                     "# fixture\n=sel\tnom\nSEL\tmas.sg\n=rat\tnom\nRAT\tmas.sg\n=lob\tnom\nLOB\tmas.sg\n");
        Demarre();
    }
    void cleanup() {
        m_form.reset();
        m_dossier.reset();
    }

    void tenRacksByKeysAreSavedAndComeBack();
    void damagedFileIsSaidAndTheRestKept();
    void escapeClosesAndCtrlTOpensTheSameWindow();

private:
    void Demarre() {
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    TFenetreEntrainement* Ouvre() {
        QTest::keyClick(m_form.get(), Qt::Key_T, Qt::ControlModifier);
        auto* F = m_form->findChild<TFenetreEntrainement*>();
        if (F == nullptr || !F->isVisible()) return nullptr;
        // The offscreen platform does not activate a new window by itself.
        QCoreApplication::processEvents();
        F->activateWindow();
        if (!QTest::qWaitFor([F] { return QApplication::activeWindow() == F; })) return nullptr;
        return F;
    }
    // The origin "pris dans mes mots" and racks of three letters, by keys only.
    static void ChoisitMesMotsDeTrois(TFenetreEntrainement* F) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(F->ComboSource->hasFocus());
        QTest::keyClick(F->ComboSource, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(F->SpinLongueur->hasFocus());
        while (F->SpinLongueur->value() > 3) QTest::keyClick(F->SpinLongueur, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(F->EditReponse->hasFocus());
    }
    static QString TirageMontre(const TFenetreEntrainement* F) { return F->LabelTirage->text().remove(' '); }

    std::unique_ptr<TDossierDeTest> m_dossier;
    std::unique_ptr<TForm1> m_form;
};

void TestEntrainementFenetre::tenRacksByKeysAreSavedAndComeBack() {
    TFenetreEntrainement* F = Ouvre();
    QVERIFY(F);
    ChoisitMesMotsDeTrois(F);
    std::set<QString> Vus;
    std::set<QString> Rates;
    for (int N = 0; N < 10; ++N) {
        const QString Tirage = TirageMontre(F);
        QVERIFY2(Anagrammes().count(Tirage), qPrintable(Tirage));
        QVERIFY2(Vus.insert(Tirage).second, qPrintable(Tirage));
        const QStringList& Mots = Anagrammes().at(Tirage);
        // The last two racks are answered with their first word missing, plus a word of none.
        const bool Rate = N >= 8;
        QStringList Tapes = Rate ? Mots.mid(1) << QStringLiteral("ZOB") : Mots;
        // Accents and case are folded as in the search.
        if (Tapes.contains("RAT")) Tapes.replaceInStrings(QStringLiteral("RAT"), QStringLiteral("râT"));
        Tape(F->EditReponse, Tapes.join(' '));
        QTest::keyClick(F->EditReponse, Qt::Key_Return);
        const QString Correction = F->MemoCorrection->toPlainText();
        if (Rate) {
            Rates.insert(Tirage);
            QVERIFY2(Correction.contains(QStringLiteral("Manqués : ") + Mots.front() + '\n'), qPrintable(Correction));
            QVERIFY2(Correction.contains(QStringLiteral("Pas des mots de ce tirage : ZOB")), qPrintable(Correction));
        } else {
            QVERIFY2(Correction.contains(QStringLiteral("Manqués : aucun")), qPrintable(Correction));
        }
        // Found and missed words come with the dictionary's readings.
        for (const QString& M : Mots) {
            TAnalyses A =
                TAnalyses::DeTexte("=sel\tnom\nSEL\tmas.sg\n=rat\tnom\nRAT\tmas.sg\n=lob\tnom\nLOB\tmas.sg\n");
            for (const std::string& L : LignesAnalyse(A, Octets(M)))
                QVERIFY2(Correction.contains(QString::fromStdString(L)), qPrintable(Correction));
        }
        // Enter again: the next rack, the answer emptied.
        QTest::keyClick(F->EditReponse, Qt::Key_Return);
        QVERIFY(F->EditReponse->text().isEmpty());
    }
    QCOMPARE(Rates.size(), std::size_t{2});
    const TProgression Avant = F->Progression();
    QCOMPARE(Avant.Fiches.size(), std::size_t{10});
    QVERIFY(F->LabelBilan->text().startsWith(
        QStringLiteral("Aujourd'hui : 10 tirages, %1 réussis ; ").arg(10 - static_cast<int>(Rates.size()))));
    for (const TFiche& Fiche : Avant.Fiches)
        QCOMPARE(Fiche.Boite, Rates.count(QString::fromStdString(Fiche.Tirage)) ? BoiteMin : BoiteMin + 1);

    // The file holds exactly what the window had, and a restart brings it back.
    std::optional<std::string> Message;
    QVERIFY(Egales(LitProgression(Octets(Progression()), Message), Avant));
    QVERIFY(!Message);
    m_form.reset();
    Demarre();
    TFenetreEntrainement* G = Ouvre();
    QVERIFY(G);
    QVERIFY(Egales(G->Progression(), Avant));
    QVERIFY(G->LabelBilan->text().startsWith(QStringLiteral("Aujourd'hui : 10 tirages")));
    // A missed rack is due again today and comes first.
    ChoisitMesMotsDeTrois(G);
    QVERIFY2(Rates.count(TirageMontre(G)), qPrintable(TirageMontre(G)));
}

void TestEntrainementFenetre::damagedFileIsSaidAndTheRestKept() {
    m_form.reset();
    TProgression P;
    P.Note("ART", 3, 0, 20000);
    P.Note("ELS", 1, 1, 20000);
    const QByteArray Texte = QByteArray::fromStdString(TexteProgression(P)) + "ceci n'est pas une fiche\n";
    EcritFichier(Progression(), Texte);
    Demarre();
    TFenetreEntrainement* F = Ouvre();
    QVERIFY(F);
    QVERIFY(Egales(F->Progression(), P));
    // One line says it, first.
    const QStringList Lignes = F->MemoCorrection->toPlainText().split('\n');
    QVERIFY2(Lignes.front().startsWith(QStringLiteral("Le fichier d'entraînement « ")), qPrintable(Lignes.front()));
    QCOMPARE(Lignes.filter(QStringLiteral("entraînement")).size(), 1);
    QCOMPARE(LitFichier(Progression() + QStringLiteral(".illisible")), Texte);
    // The next save rewrites the file whole, the two racks kept.
    ChoisitMesMotsDeTrois(F);
    QTest::keyClicks(F->EditReponse, QStringLiteral("xyz"));
    QTest::keyClick(F->EditReponse, Qt::Key_Return);
    std::optional<std::string> Message;
    const TProgression Apres = LitProgression(Octets(Progression()), Message);
    QVERIFY(!Message);
    QVERIFY(Apres.Fiche("ART") && Apres.Fiche("ELS"));
    QVERIFY(Apres.Fiche(F->Tirage()));
}

void TestEntrainementFenetre::escapeClosesAndCtrlTOpensTheSameWindow() {
    TFenetreEntrainement* F = Ouvre();
    QVERIFY(F);
    QTest::keyClick(F->EditReponse, Qt::Key_Escape);
    QTRY_VERIFY(!F->isVisible());
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(Ouvre(), F);
    QVERIFY(F->isVisible());
}

QTEST_MAIN(TestEntrainementFenetre)
#include "tst_entrainement_fenetre.moc"
