// SPDX-License-Identifier: MPL-2.0
// The program entry: the one window until it closes. A file named on the command line
// (Verbarium GRILLE.ipuz) is opened as "Ouvrir…" would.
#include <QApplication>
#include <QStringList>
#include <QTimer>

#include "app/Form1.h"
#include "app/Traductions.h"

using namespace verbarium;

int main(int argc, char* argv[]) {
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
