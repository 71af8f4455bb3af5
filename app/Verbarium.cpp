// The program entry: modules at their start state, then the one window until it closes.
#include <QApplication>

#include "Form1.h"
#include "dicofichier.h"
#include "esd.h"

int main(int argc, char* argv[]) {
    InitEsd();
    VideDicos();
    MsgErr.Nbre = 0;
    DossierAppData.clear();

    QApplication Application(argc, argv);
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
