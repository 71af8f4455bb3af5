// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes as an ipuz file through the reader: a document or a reason, never both; a
// grid of 2..25 squares a side with texts within their bounds; and what the writer makes of the
// document reads back as the same grid, definitions, title and author (but for one quirk of
// Qt, see SansMarque), without a remark.
#include <QByteArray>

#include "export/ipuz.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

namespace {

// Qt's JSON reader drops a U+FEFF that starts a string, so a text that has one after blanks
// (which the cleaning then trims) loses it, and the blanks after it, once written and read
// again. The texts are compared without it.
TDefinitions SansMarque(const TDefinitions& D) {
    const auto Nettoye = [](std::string T) {
        for (std::size_t P; (P = T.find("\xEF\xBB\xBF")) != std::string::npos;) T.erase(P, 3);
        return TexteNettoye(T, T.size());
    };
    TDefinitions R;
    R.FixeTitre(Nettoye(D.Titre()));
    R.FixeAuteur(Nettoye(D.Auteur()));
    for (const auto& [F, Texte] : D.Toutes()) R.FixeDefinition(F, Nettoye(Texte));
    return R;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray Octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TLectureIpuz Lecture = LitIpuz(Octets);
    EXIGE(Lecture.Document.has_value() == Lecture.Erreur.isEmpty());
    if (!Lecture.Document) {
        EXIGE(Lecture.Remarque.isEmpty());
        return 0;
    }
    const TDocumentMotsCroises& D = *Lecture.Document;
    const TGrille& G = D.Grille;
    EXIGE(G.Lignes() >= TailleGrilleMin && G.Lignes() <= TailleGrilleMax);
    EXIGE(G.Colonnes() >= TailleGrilleMin && G.Colonnes() <= TailleGrilleMax);
    EXIGE(TGrille::DepuisRangees(G.Rangees()) == G);
    EXIGE(D.Definitions.Titre().size() <= TailleMaxTitre && D.Definitions.Auteur().size() <= TailleMaxTitre);
    // Every definition read belongs to a slot of the grid.
    EXIGE(D.Definitions.Ecartees(G).empty());
    for (const auto& [F, Texte] : D.Definitions.Toutes()) {
        EXIGE(G.FenteEn(F.Lig, F.Col, F.Horizontal) == F);
        EXIGE(!Texte.empty() && Texte.size() <= TailleMaxDefinition);
    }

    const TLectureIpuz Relue = LitIpuz(EcritIpuz(D));
    EXIGE(Relue.Erreur.isEmpty() && Relue.Remarque.isEmpty() && Relue.Document.has_value());
    EXIGE(Relue.Document->Grille == G);
    EXIGE(SansMarque(Relue.Document->Definitions) == SansMarque(D.Definitions));
    return 0;
}
