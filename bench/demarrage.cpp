// SPDX-License-Identifier: MPL-2.0
// Start-up to the window painted. Built twice: with VERBARIUM_FENETRE_MINIMALE an empty Qt
// window of the same size (the yardstick), otherwise the real window over the real lists.
// Prints the milliseconds since VERBARIUM_T0 (CLOCK_REALTIME nanoseconds, set just before
// the launch by bench/compare_demarrage.sh) at the end of the first paint, then quits.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifndef VERBARIUM_FENETRE_MINIMALE
#include "app/Form1.h"

using namespace verbarium;
#endif

namespace {

long long MaintenantNs() {
    timespec T{};
    clock_gettime(CLOCK_REALTIME, &T);
    return static_cast<long long>(T.tv_sec) * 1000000000LL + T.tv_nsec;
}

// Quits once the first paint pass is over (the queued call runs after the flush).
class TPremierePeinture : public QObject {
public:
    bool eventFilter(QObject* Objet, QEvent* Evenement) override {
        if (Evenement->type() == QEvent::Paint && !m_vu) {
            m_vu = true;
            QTimer::singleShot(0, [] {
                const char* T0 = std::getenv("VERBARIUM_T0");
                if (T0) std::printf("%.3f\n", static_cast<double>(MaintenantNs() - std::atoll(T0)) / 1e6);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(Objet, Evenement);
    }

private:
    bool m_vu = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QStandardPaths::setTestModeEnabled(true);
#ifndef VERBARIUM_FENETRE_MINIMALE
    const char* Donnees = std::getenv("VERBARIUM_DATA");
    if (!QDir::setCurrent(QString::fromLocal8Bit(Donnees ? Donnees : VERBARIUM_DATA_DIR))) return 1;
#endif
    QApplication Application(argc, argv);
    TPremierePeinture Guet;
    Application.installEventFilter(&Guet);
#ifdef VERBARIUM_FENETRE_MINIMALE
    QWidget Fenetre;
    Fenetre.resize(1241, 827);
#else
    TForm1 Fenetre;
#endif
    Fenetre.show();
    return QApplication::exec();
}
