// SPDX-License-Identifier: MPL-2.0
// The fixed texts of the information pages, one string per memo line.
#pragma once

#include <QStringList>

namespace verbarium {

QStringList TexteInstallation();
QStringList TexteCommuns();
QStringList TextePropres();
QStringList TexteAide();
QStringList TexteExemples();
QStringList TexteMotsCroisesAide();
QStringList TexteAPropos();

}  // namespace verbarium
