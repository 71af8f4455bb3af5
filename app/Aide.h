// SPDX-License-Identifier: MPL-2.0
// The help window ("Aide…", F1): what the program does beyond its notebook pages, in French.
#pragma once

#include <QString>

class QWidget;

namespace verbarium {

// The help, as HTML.
QString TexteFenetreAide();

// A non-modal window showing it, owned by Parent.
QWidget* CreeFenetreAide(QWidget* Parent);

}  // namespace verbarium
