// SPDX-License-Identifier: MPL-2.0
// Qt's own French translations (Debian's qt6-translations-l10n), so that the standard dialogs
// (files, printing, messages) and the text fields' context menus speak French.
#pragma once

class QCoreApplication;

namespace verbarium {

// Installs qtbase_fr from Qt's translations folder on the application; call it before the first
// widget is built. False, changing nothing, when the translations are not installed.
bool InstalleTraductions(QCoreApplication& Application);

}  // namespace verbarium
