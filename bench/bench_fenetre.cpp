// SPDX-License-Identifier: MPL-2.0
// Click to painted, in the real window over the real lists: the heaviest word search (every
// word of both lists, up to 40000), beside its yardstick (a bare list view of as many lines,
// filled by a click, in turns with the search), and 4000 crossword proposals. Prints the median
// of each and the search's ratio to the yardstick, then how long closing takes right after 4000
// proposals, and the final save alone within it.
// Runs on whichever platform Qt is given (QT_QPA_PLATFORM=offscreen or xcb).
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringListModel>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Form1.h"
#include "tests/app/pagerecherche.h"
#include "lcl/controles.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"

using namespace verbarium;

namespace {

// Notes that a widget has been painted; the paint is over when processEvents returns.
class TGuetPeinture : public QObject {
public:
    bool Peint = false;
    bool eventFilter(QObject* Objet, QEvent* Evenement) override {
        if (Evenement->type() == QEvent::Paint) Peint = true;
        return QObject::eventFilter(Objet, Evenement);
    }
};

// Milliseconds from the click on Bouton until Memo's lines are on screen.
double CliqueJusquaPeint(QPushButton* Bouton, QAbstractScrollArea* Memo) {
    TGuetPeinture Guet;
    Memo->viewport()->installEventFilter(&Guet);
    QElapsedTimer Chrono;
    Chrono.start();
    QTest::mouseClick(Bouton, Qt::LeftButton);
    while (!Guet.Peint && Chrono.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double Ms = static_cast<double>(Chrono.nsecsElapsed()) / 1e6;
    Memo->viewport()->removeEventFilter(&Guet);
    return Ms;
}

double Mediane(std::vector<double> V) {
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* Donnees = std::getenv("VERBARIUM_DATA");
    if (!QDir::setCurrent(QString::fromLocal8Bit(Donnees ? Donnees : VERBARIUM_DATA_DIR))) {
        std::fprintf(stderr, "bench_fenetre: no data folder\n");
        return 1;
    }
    const int Fois = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // The window saves its crossword on close: keep that away from the user's own folder.
    QStandardPaths::setTestModeEnabled(true);
    QApplication Application(argc, argv);
    TForm1 Form;
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form)) return 1;

    auto* Resultat = Form.findChild<QAbstractScrollArea*>(QStringLiteral("MemoResultat"));
    auto* Propositions = Form.findChild<QAbstractScrollArea*>(QStringLiteral("MemoMotsCroisesSortie"));
    if (!Resultat || !Propositions) return 1;

    LabeledEdit1(Form)->setText(QStringLiteral("*"));
    LabeledEditStock(Form)->setText(QStringLiteral("*"));
    LabeledEditNbreMaxMotsTrouves(Form)->setText(QStringLiteral("40000"));
    std::vector<double> Recherche;
    Recherche.push_back(CliqueJusquaPeint(ButtonChercheMots(Form), Resultat));
    // The yardstick: the same lines in a bare list view of the memo's size, set by a click.
    const QStringList Lignes = Form.MemoResultat->Lines();
    QWidget Nue;
    auto* Liste = new QListView(&Nue);
    Liste->setGeometry(QRect(QPoint(0, 0), Resultat->size()));
    Liste->setUniformItemSizes(true);
    auto* Modele = new QStringListModel(&Nue);
    Liste->setModel(Modele);
    auto* Remplir = new QPushButton(QStringLiteral("Remplir"), &Nue);
    Remplir->move(0, Resultat->height());
    QObject::connect(Remplir, &QPushButton::clicked, Modele, [Modele, &Lignes] { Modele->setStringList(Lignes); });
    Nue.resize(Resultat->width(), Resultat->height() + Remplir->sizeHint().height());
    Nue.show();
    if (!QTest::qWaitForWindowExposed(&Nue)) return 1;
    std::vector<double> ListeNue;
    for (int I = 1; I < Fois; ++I) {
        ListeNue.push_back(CliqueJusquaPeint(Remplir, Liste));
        Recherche.push_back(CliqueJusquaPeint(ButtonChercheMots(Form), Resultat));
    }
    ListeNue.push_back(CliqueJusquaPeint(Remplir, Liste));
    Nue.hide();

    // An empty 10 x 10 grid: the first row's slot takes any 10-letter word, 4000 at most.
    Form.Notebook1->SetActivePage(QStringLiteral("Mots croisés"));
    QCoreApplication::processEvents();
    std::vector<double> Croises;
    for (int I = 0; I < Fois; ++I) Croises.push_back(CliqueJusquaPeint(Form.ButtonChercheMotsHorizontal, Propositions));

    std::printf("platform %s, %d clicks each (median)\n", qPrintable(QGuiApplication::platformName()), Fois);
    std::printf("search '*' both lists, max 40000 -> painted: %.2f ms\n", Mediane(Recherche));
    std::printf("bare list view of the same %lld lines -> painted: %.2f ms; ratio %.2f\n",
                static_cast<long long>(Lignes.size()), Mediane(ListeNue), Mediane(Recherche) / Mediane(ListeNue));
    std::printf("crossword proposals (4000 at most) -> painted: %.2f ms\n", Mediane(Croises));

    // Closing right after the proposals are painted: the close itself (which saves the grid) until
    // the window is gone from the screen, and the save alone, timed apart.
    CliqueJusquaPeint(Form.ButtonChercheMotsHorizontal, Propositions);
    QElapsedTimer Chrono;
    Chrono.start();
    Form.close();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double Fermeture = static_cast<double>(Chrono.nsecsElapsed()) / 1e6;
    Chrono.restart();
    Form.SauveMotsCroises();
    const double Sauvegarde = static_cast<double>(Chrono.nsecsElapsed()) / 1e6;
    std::printf("close after 4000 proposals -> hidden: %.2f ms (of which the save alone takes about %.2f ms)\n",
                Fermeture, Sauvegarde);
    return 0;
}
