// SPDX-License-Identifier: MPL-2.0
// "Mots fléchés…": the arrow-word window, opened once and shown again after.
#include "app/FenetreFleches.h"
#include "app/Form1.h"

namespace verbarium {

void TForm1::MotsFlechesClick() {
    auto* Fenetre = findChild<FenetreFleches*>();
    if (!Fenetre) {
        Fenetre = new FenetreFleches(m_dossierAppData, &m_lexique, this);
        Fenetre->setWindowFlag(Qt::Window);
        // Read when a fill starts: the options as they are then.
        Fenetre->FixeSourceRemplissage([this] { return OptionsRemplissage(); }, [this] { return m_notesUtilisateur; });
    }
    Fenetre->show();
    Fenetre->raise();
    Fenetre->activateWindow();
}

}  // namespace verbarium
