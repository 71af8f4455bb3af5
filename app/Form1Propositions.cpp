// SPDX-License-Identifier: MPL-2.0
// The proposals for a slot as constructors use them: sorted by note, points or alphabet, with
// their notes, and for a full slot the words that could take its place.
#include <QActionGroup>
#include <QMenu>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "app/Form1.h"
#include "core/points.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"

namespace verbarium {

namespace {

const QString CaptionMotsCroises = QStringLiteral("Mots croisés");

std::int32_t PointsMot(std::string_view Mot) {
    std::int32_t Total = 0;
    for (const char C : Mot) Total += ValeurLettre(C);
    return Total;
}

// Words in Ordre; equal ones in the lists' order.
void Trie(std::vector<TMot>& Mots, TOrdre Ordre) {
    const auto Cle = [Ordre](const TMot& M) -> std::int64_t {
        switch (Ordre) {
            case TOrdre::Note:
                return -static_cast<std::int64_t>(M.Note);
            case TOrdre::Points:
                return -PointsMot(M.Str.Texte());
            default:
                return 0;
        }
    };
    if (Ordre == TOrdre::Alpha)
        std::stable_sort(Mots.begin(), Mots.end(),
                         [](const TMot& A, const TMot& B) { return A.Str.Texte() < B.Str.Texte(); });
    else if (Ordre == TOrdre::Note || Ordre == TOrdre::Points)
        std::stable_sort(Mots.begin(), Mots.end(), [&Cle](const TMot& A, const TMot& B) { return Cle(A) < Cle(B); });
}

}  // namespace

void TForm1::MontrePropositions(bool Horizontal) {
    m_document->FixeSaisieHorizontale(Horizontal);
    const TGrille& Grille = m_document->Grille();
    const std::int32_t Lig = m_document->LigCourante();
    const std::int32_t Col = m_document->ColCourante();
    // Sorted otherwise than the lists, the first words are those of all that fit.
    constexpr std::int32_t Tous = 1'000'000;
    const std::int32_t Max = m_ordrePropositions ? Tous : NbreMaxPropositions;
    m_propositions = Propose(m_lexique, Grille, Lig, Col, Horizontal, Max);
    m_propositionsRemplacent = false;
    const TFente Fente = m_propositions->Fente;
    const std::string Present = Grille.MotFente(Fente);
    if (m_propositions->CaseBlanche && Fente.Long >= 2 && Present.find('?') == std::string::npos &&
        Present.find('-') == std::string::npos) {
        // A full slot: its own letters freed, every crossing word's other letters kept.
        TGrille Libre = Grille;
        for (std::int32_t K = 0; K < Fente.Long; ++K) Libre.FixeLettre(Fente.LigCase(K), Fente.ColCase(K), 0);
        TPropositions Autres = Propose(m_lexique, Libre, Lig, Col, Horizontal, Max);
        const auto Fin = std::remove_if(Autres.Mots.begin(), Autres.Mots.end(),
                                        [&Present](const TMot& M) { return M.Str.Texte() == Present; });
        Autres.NbMots -= static_cast<std::int32_t>(Autres.Mots.end() - Fin);
        Autres.Mots.erase(Fin, Autres.Mots.end());
        m_propositions = std::move(Autres);
        m_propositionsRemplacent = true;
    }
    // The user's own notes over the lists'.
    for (TMot& M : m_propositions->Mots)
        if (const std::optional<std::uint8_t> Note = m_notesUtilisateur.Note(M.Str.Texte())) M.Note = *Note;
    if (m_ordrePropositions) {
        Trie(m_propositions->Mots, *m_ordrePropositions);
        std::vector<TMot>& Mots = m_propositions->Mots;
        if (Mots.size() > static_cast<std::size_t>(NbreMaxPropositions)) Mots.resize(NbreMaxPropositions);
        m_propositions->Max = NbreMaxPropositions;
        m_propositions->NbMots = static_cast<std::int32_t>(Mots.size());
    }
    Notebook2->SetActivePage(CaptionMotsCroises);
    m_etapeMessage = -1;
    MemoOrientation->SetLines({QString::fromStdString(m_propositions->Orientation)});
    TLignesResultat Lignes = LignesEtMotsPropositions(*m_propositions);
    if (m_notesPropositions) {
        std::unordered_map<std::string, std::uint8_t> Notes;
        for (const TMot& M : m_propositions->Mots) Notes.emplace(std::string(M.Str.Texte()), M.Note);
        for (std::size_t I = 0; I < Lignes.Lignes.size() && I < Lignes.Mots.size(); ++I)
            if (const auto Trouve = Notes.find(Lignes.Mots[I]); Trouve != Notes.end())
                Lignes.Lignes[I] += " (" + std::to_string(Trouve->second) + ")";
    }
    MemoMotsCroisesSortie->SetLines(VersLignes(Lignes.Lignes));
    m_motsPropositions = std::move(Lignes.Mots);
}

void TForm1::FixeOrdrePropositions(std::optional<TOrdre> Ordre) {
    m_ordrePropositions = Ordre;
    SauveReglages();
    if (m_propositions) MontrePropositions(m_propositions->Fente.Horizontal);
}

void TForm1::FixeNotesPropositions(bool AvecNotes) {
    m_notesPropositions = AvecNotes;
    SauveReglages();
    if (m_propositions) MontrePropositions(m_propositions->Fente.Horizontal);
}

void TForm1::CompleteMenuPropositions(QMenu* Menu) {
    Menu->addSeparator();
    QMenu* Tri = Menu->addMenu(QStringLiteral("Trier par"));
    Tri->setObjectName(QStringLiteral("MenuTrierPropositions"));
    auto* Groupe = new QActionGroup(Tri);
    // Every proposal has the slot's length: the orders by length would change nothing.
    const std::array<std::pair<const char*, std::optional<TOrdre>>, 4> Ordres{{{"ordre des listes", std::nullopt},
                                                                               {"note", TOrdre::Note},
                                                                               {"points", TOrdre::Points},
                                                                               {"ordre alphabétique", TOrdre::Alpha}}};
    for (const auto& [Texte, Ordre] : Ordres) {
        QAction* A = Tri->addAction(QString::fromUtf8(Texte));
        A->setCheckable(true);
        A->setChecked(Ordre == m_ordrePropositions);
        Groupe->addAction(A);
        connect(A, &QAction::triggered, this, [this, O = Ordre] { FixeOrdrePropositions(O); });
    }
    QAction* Notes = Menu->addAction(QStringLiteral("Afficher les notes"));
    Notes->setObjectName(QStringLiteral("ActionAfficherNotes"));
    Notes->setCheckable(true);
    Notes->setChecked(m_notesPropositions);
    connect(Notes, &QAction::toggled, this, [this](bool Coche) { FixeNotesPropositions(Coche); });
}

}  // namespace verbarium
