// SPDX-License-Identifier: MPL-2.0
// Arbitrary filter, stock and maximum texts through the word search: only its own lines come out,
// and never more words than the maximum (nor 40000).
#include <cstring>
#include <vector>

#include "core/declarations.h"
#include "core/recherche.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

namespace {

TLexique Fixture() {
    TLexique Lexique;
    for (const char* m :
         {"A", "Y", "AS", "ET", "CHAT", "CHIEN", "ABACUS", "TABASSE", "ATHENES", "ANTICONSTITUTIONNELLEMENT"})
        Lexique.AjouteMot(m, true);
    for (const char* m : {"PARIS", "ATHENES", "LOIRE"}) Lexique.AjouteMot(m, false);
    return Lexique;
}

bool EstMot(std::string_view s) {
    if (s.empty() || s.size() > 25) return false;
    for (char c : s)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

bool CommencePar(std::string_view s, std::string_view debut) { return s.substr(0, debut.size()) == debut; }
bool FinitPar(std::string_view s, std::string_view fin) {
    return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TLexique Lexique = Fixture();
    if (size == 0) return 0;
    TRequeteRecherche requete;
    requete.Choix = ChoixDicoDeIndex(static_cast<std::int32_t>(data[0] % 4));  // 3: a choice the list never gives
    std::string_view reste(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string_view champs[3];
    for (int i = 0; i < 2; ++i) {
        const std::size_t p = reste.find('\0');
        champs[i] = reste.substr(0, p);
        reste = p == std::string_view::npos ? std::string_view{} : reste.substr(p + 1);
    }
    champs[2] = reste;

    requete.Filtre = champs[0];
    requete.Lettres = champs[1];
    requete.Max = champs[2];
    const TResultatRecherche resultat = ChercheMots(Lexique, requete);

    std::int32_t max = 0;
    if (!LitLongint(champs[2], max)) max = NbreMaxMotsDefaut;
    if (max > NbreMaxMotsLimite) max = NbreMaxMotsLimite;
    std::int32_t mots = 0;
    for (const std::string& l : LignesRecherche(resultat)) {
        const std::string_view s = l;
        if (EstMot(s) || (CommencePar(s, "    ") && EstMot(s.substr(4)))) {
            ++mots;
            continue;
        }
        EXIGE(s == "La syntaxe du filtre de recherche est illégale." ||
              s == "Veuillez consulter la rubrique \"Aide\"." || s == "--- Toutes les lettres à disposition ---" ||
              s == "--- Le \"Nombre maximal de mots trouvés\" est illégal;" ||
              s == "      la valeur par défaut 1000 a été utilisée. ---" ||
              s == "--- Le \"Nombre maximal de mots trouvés\" est trop grand;" ||
              s == "      la valeur maximale 40000 a été utilisée. ---" ||
              s == "--- Le nombre maximal étant atteint, la recherche a été interrompue ---" ||
              (CommencePar(s, "--- Mots ayant au moins ") && FinitPar(s, " lettre(s) ---")) ||
              (CommencePar(s, "--- ") && FinitPar(s, " lettres à disposition ---")) ||
              (CommencePar(s, "--- ") && FinitPar(s, " mot(s) trouvé(s) ---")));
    }
    EXIGE(mots == resultat.NbreMots());
    EXIGE(mots <= (max > 0 ? max : 0));
    return 0;
}
