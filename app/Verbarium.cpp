// SPDX-License-Identifier: MPL-2.0
// The program entry: the one window until it closes. A file named on the command line
// (Verbarium GRILLE.ipuz) is opened as "Ouvrir…" would.
#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Form1.h"
#include "app/Traductions.h"

using namespace verbarium;

namespace {

bool Renseignee(const char* Nom) {
    const char* Valeur = std::getenv(Nom);
    return Valeur != nullptr && *Valeur != '\0';
}

// A window can be shown: a display is named, or Qt is told which platform to use (which it then
// reports itself when it cannot start). Without, Qt would abort with advice that does not apply.
bool AffichageNomme(int argc, char* argv[]) {
    if (Renseignee("DISPLAY") || Renseignee("WAYLAND_DISPLAY") || Renseignee("QT_QPA_PLATFORM")) return true;
    for (int I = 1; I < argc; ++I)
        if (std::strcmp(argv[I], "-platform") == 0 || std::strcmp(argv[I], "--platform") == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!AffichageNomme(argc, argv)) {
        std::fputs(
            "Verbarium : aucun affichage graphique disponible (ni DISPLAY ni WAYLAND_DISPLAY) ; "
            "verbarium-cli fonctionne sans.\n",
            stderr);
        return 2;
    }
    QApplication Application(argc, argv);
    // Qt names the application after argv[0]: started through /usr/bin/verbarium it would be
    // "verbarium" to screen readers and window lists.
    QApplication::setApplicationName(QStringLiteral("Verbarium"));
    // Before the first widget: Qt's standard dialogs and menus then speak French.
    InstalleTraductions(Application);
    // Lists missing from the current folder are looked for beside the program.
    TOptionsChargement Options;
    Options.DossierProgramme = QCoreApplication::applicationDirPath().toStdString();
    TForm1 Form1(Options);
    Form1.show();
    // Qt has taken its own options out; the first argument left is the file to open, once the
    // window is on screen (a message about it then shows over the window).
    const QStringList Arguments = QCoreApplication::arguments();
    if (Arguments.size() > 1) {
        const QString& Fichier = Arguments.at(1);
        QTimer::singleShot(0, &Form1, [&Form1, Fichier] { Form1.OuvreFichier(Fichier); });
    }
    return QApplication::exec();
}
