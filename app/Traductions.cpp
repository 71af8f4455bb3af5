// SPDX-License-Identifier: MPL-2.0
// Loading Qt's French translations.
#include "app/Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace verbarium {

bool InstalleTraductions(QCoreApplication& Application) {
    auto* Traducteur = new QTranslator(&Application);
    if (!Traducteur->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete Traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(Traducteur);
}

}  // namespace verbarium
