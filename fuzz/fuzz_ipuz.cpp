// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes as an ipuz file through the reader: a document or a reason, never both; a
// grid of 2..25 squares a side with texts within their bounds; and what the writer makes of the
// document reads back as the same grid, definitions, title and author, without a remark.
#include <QByteArray>

#include "export/ipuz.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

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

    for (const auto& [F, Mot] : D.Definitions.Mots()) EXIGE(MotPourFente(F, Mot));

    const TLectureIpuz Relue = LitIpuz(EcritIpuz(D));
    EXIGE(Relue.Erreur.isEmpty() && Relue.Remarque.isEmpty() && Relue.Document.has_value());
    EXIGE(Relue.Document->Grille == G);
    EXIGE(Relue.Document->Definitions == D.Definitions);
    return 0;
}
