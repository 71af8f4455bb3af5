// SPDX-License-Identifier: MPL-2.0
// Click to painted, in the real window over the real lists: the heaviest word search (every
// word of both lists, up to 40000) and 4000 crossword proposals. Prints the median of each,
// then how long closing takes right after 4000 proposals, and the final save alone within it.
// Runs on whichever platform Qt is given (QT_QPA_PLATFORM=offscreen or xcb).
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Form1.h"
#include "lcl/controles.h"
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

    Form.LabeledEdit1->setText(QStringLiteral("*"));
    Form.LabeledEditStock->setText(QStringLiteral("*"));
    Form.LabeledEditNbreMaxMotsTrouves->setText(QStringLiteral("40000"));
    std::vector<double> Recherche;
    for (int I = 0; I < Fois; ++I) Recherche.push_back(CliqueJusquaPeint(Form.ButtonChercheMots, Resultat));

    // An empty 10 x 10 grid: the first row's slot takes any 10-letter word, 4000 at most.
    Form.Notebook1->SetActivePage(QStringLiteral("Mots croisés"));
    QCoreApplication::processEvents();
    std::vector<double> Croises;
    for (int I = 0; I < Fois; ++I) Croises.push_back(CliqueJusquaPeint(Form.ButtonChercheMotsHorizontal, Propositions));

    std::printf("platform %s, %d clicks each (median)\n", qPrintable(QGuiApplication::platformName()), Fois);
    std::printf("search '*' both lists, max 40000 -> painted: %.2f ms\n", Mediane(Recherche));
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
