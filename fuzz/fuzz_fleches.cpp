// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes through both arrow-word readers, the saved text and ipuz: a grid or a reason,
// never both; a grid of 2..25 squares a side, at most two definitions per square, texts and
// words within their bounds, words over letter squares inside the grid; and whatever was read
// is written and read back as the same grid by either form, without a remark.
#include <QByteArray>

#include <string>
#include <string_view>

#include "core/definitions.h"
#include "core/grillefleches.h"
#include "export/ipuzfleches.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

namespace {

void Verifie(const TGrilleFleches& G) {
    EXIGE(G.Lignes() >= TailleGrilleMin && G.Lignes() <= TailleGrilleMax);
    EXIGE(G.Colonnes() >= TailleGrilleMin && G.Colonnes() <= TailleGrilleMax);
    EXIGE(G.Titre().size() <= TailleMaxTitre && G.Auteur().size() <= TailleMaxTitre);
    for (std::int32_t L = 1; L <= G.Lignes(); ++L)
        for (std::int32_t C = 1; C <= G.Colonnes(); ++C) {
            const char K = G.Lettre(L, C);
            EXIGE(K == 0 || (K >= 'A' && K <= 'Z'));
            EXIGE(G.Definitions(L, C).size() <= static_cast<std::size_t>(NbMaxDefinitionsCase));
            EXIGE(G.EstLettre(L, C) != G.EstDefinition(L, C));
            for (const TDefinitionFleche& D : G.Definitions(L, C)) {
                EXIGE(D.Texte.size() <= TailleMaxDefinition);
                EXIGE(D.Mot.size() <= 25);
                for (const char M : D.Mot) EXIGE(M >= 'A' && M <= 'Z');
            }
        }
    for (const TFenteFleche& F : G.FentesFleches()) {
        EXIGE(F.Fente.Long >= 1);
        EXIGE(G.EstDefinition(F.Definition.Lig, F.Definition.Col));
        for (std::int32_t K = 0; K < F.Fente.Long; ++K) EXIGE(G.EstLettre(F.Fente.LigCase(K), F.Fente.ColCase(K)));
        EXIGE(!G.EstLettre(F.Fente.LigCase(F.Fente.Long), F.Fente.ColCase(F.Fente.Long)));
    }
    for (const TDefautFleches& D : G.Defauts()) EXIGE(!MessageDefaut(D).empty());

    const std::optional<TGrilleFleches> Relue = TGrilleFleches::DepuisTexte(G.Texte());
    EXIGE(Relue.has_value() && *Relue == G);
    const TLectureIpuzFleches Ipuz = LitIpuzFleches(EcritIpuzFleches(G));
    EXIGE(Ipuz.Erreur.isEmpty() && Ipuz.Remarque.isEmpty() && Ipuz.Grille.has_value());
    EXIGE(*Ipuz.Grille == G);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view Octets(reinterpret_cast<const char*>(data), size);

    TRefusFleches Refus;
    const std::optional<TGrilleFleches> Texte = TGrilleFleches::DepuisTexte(Octets, &Refus);
    EXIGE(Texte.has_value() == (Refus.Genre == TGenreRefus::Aucun));
    EXIGE(Texte.has_value() == MessageRefus(Refus).empty());
    if (Texte) Verifie(*Texte);

    const TLectureIpuzFleches Ipuz = LitIpuzFleches(QByteArray(Octets.data(), static_cast<qsizetype>(size)));
    EXIGE(Ipuz.Grille.has_value() == Ipuz.Erreur.isEmpty());
    if (!Ipuz.Grille) {
        EXIGE(Ipuz.Remarque.isEmpty());
        return 0;
    }
    Verifie(*Ipuz.Grille);
    return 0;
}
