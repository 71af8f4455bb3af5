// SPDX-License-Identifier: MPL-2.0
// The program entry: the one window until it closes.
#include <QApplication>

#include "app/Form1.h"

using namespace verbarium;

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    // Qt names the application after argv[0]: started through /usr/bin/verbarium it would be
    // "verbarium" to screen readers and window lists.
    QApplication::setApplicationName(QStringLiteral("Verbarium"));
    // Lists missing from the current folder are looked for beside the program.
    TOptionsChargement Options;
    Options.DossierProgramme = QCoreApplication::applicationDirPath().toStdString();
    TForm1 Form1(Options);
    Form1.show();
    return QApplication::exec();
}
