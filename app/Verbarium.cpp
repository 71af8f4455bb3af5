// SPDX-License-Identifier: MPL-2.0
// The program entry: modules at their start state, then the one window until it closes.
#include <QApplication>

#include "app/Form1.h"
#include "dico/dicofichier.h"

using namespace verbarium;

int main(int argc, char* argv[]) {
    DemarreModules();

    QApplication Application(argc, argv);
    // Lists missing from the current folder are looked for beside the program.
    DossierProgramme = QCoreApplication::applicationDirPath().toStdString();
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
