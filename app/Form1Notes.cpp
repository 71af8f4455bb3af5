// SPDX-License-Identifier: MPL-2.0
// The user's own notes from the window: the result memos' context menu notes the word of a line
// in "Mes mots.txt" (per-user data folder), which the check and the fill then take.
#include <QInputDialog>
#include <QMenu>

#include "app/Form1.h"
#include "app/PageRecherche.h"
#include "lcl/controles.h"
#include "lcl/memosortie.h"

namespace verbarium {

namespace {

QString VersTexte(const std::string& Octets) {
    return QString::fromUtf8(Octets.data(), static_cast<qsizetype>(Octets.size()));
}

}  // namespace

std::string TForm1::CheminMesMots() const {
    return m_dossierAppData.empty() ? std::string() : m_dossierAppData + NomFichierMesMots;
}

std::optional<std::string> TForm1::MotDeLigneMemo(const TMemoSortie* Memo, int Ligne) const {
    if (Memo == MemoResultat) return m_recherche->MotDeLigne(Ligne);
    const std::vector<std::string>* Mots = Memo == MemoMotsCroisesSortie ? &m_motsPropositions : nullptr;
    if (Mots == nullptr || Ligne < 0 || static_cast<std::size_t>(Ligne) >= Mots->size()) return std::nullopt;
    const std::string& Mot = (*Mots)[static_cast<std::size_t>(Ligne)];
    if (Mot.empty()) return std::nullopt;
    return Mot;
}

void TForm1::CompleteMenuMemo(TMemoSortie* Memo, QMenu* Menu, int Ligne) {
    const std::optional<std::string> Mot = MotDeLigneMemo(Memo, Ligne);
    QAction* Noter = Menu->addAction(QStringLiteral("Noter ce mot…"));
    QAction* Bannir = Menu->addAction(QStringLiteral("Ne plus proposer ce mot"));
    Noter->setEnabled(Mot.has_value());
    Bannir->setEnabled(Mot.has_value());
    if (Memo == MemoResultat) m_recherche->CompleteMenu(Menu);
    if (Memo == MemoMotsCroisesSortie) CompleteMenuPropositions(Menu);
    if (!Mot) return;
    connect(Noter, &QAction::triggered, this, [this, M = *Mot] { NoteMotClick(M); });
    connect(Bannir, &QAction::triggered, this, [this, M = *Mot] { FixeNoteMot(M, 0); });
}

void TForm1::NoteMotClick(const std::string& Mot) {
    bool Ok = false;
    const int Note = QInputDialog::getInt(this, QStringLiteral("Noter ce mot"),
                                          QStringLiteral("Note de %1, de 0 (à éviter) à 100 :").arg(VersTexte(Mot)),
                                          NoteMot(m_lexique, m_notesUtilisateur, Mot), 0, NoteMax, 1, &Ok);
    if (Ok) FixeNoteMot(Mot, static_cast<std::uint8_t>(Note));
}

void TForm1::FixeNoteMot(const std::string& Mot, std::uint8_t Note) {
    // The note holds for this session in any case; the file keeps it when it can be written.
    m_notesUtilisateur.Fixe(Mot, Note);
    const std::string Chemin = CheminMesMots();
    if (NoteDansFichier(Chemin, Mot, Note) != TIssueNoteFichier::Ecrite)
        ShowMessage(this, VersTexte(LigneNoteNonEnregistree(Mot, Chemin)));
}

}  // namespace verbarium
