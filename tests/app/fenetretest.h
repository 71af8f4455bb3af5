// SPDX-License-Identifier: MPL-2.0
// The start the window tests share: the standard folders in test mode, and a fresh world whose
// data folder holds the saved crossword a test begins from.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <QtTest>

#include <memory>

#include "common/aides.h"
#include "common/dossiertest.h"

namespace verbarium {

// For initTestCase: the standard folders below the test's own, and the application kept when its
// last window closes (each test closes its own).
inline void PrepareFenetresDeTest() {
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
}

// A fresh world in Dossier whose data folder (Donnees, with its final '/') holds Grille as the
// saved crossword. A world not ready, or a data folder outside it, fails the calling test, which
// then checks QTest::currentTestFailed() before going on.
inline void PrepareMonde(std::unique_ptr<TDossierDeTest>& Dossier, QString& Donnees, const QByteArray& Grille) {
    Dossier = std::make_unique<TDossierDeTest>();
    QVERIFY(Dossier->EstPret());
    Donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Verbarium/";
    QVERIFY(Donnees.startsWith(Dossier->Chemin()));
    EcritFichier(Donnees + "Mots croisés.txt", Grille);
}

}  // namespace verbarium
