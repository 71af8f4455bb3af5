// SPDX-License-Identifier: MPL-2.0
// The crossword's texts: slot keys, cleaning, kept-aside definitions, French numbering.
#include "core/definitions.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "core/redaction.h"

namespace verbarium {

namespace {

// Length of the valid UTF-8 character at S[I] (1..4), or 0 when the bytes there are not one.
std::size_t LongueurCaractere(std::string_view S, std::size_t I, std::uint32_t& Point) {
    const auto Octet = [&S](std::size_t K) { return static_cast<unsigned char>(S[K]); };
    const unsigned char B = Octet(I);
    std::size_t N = 0;
    std::uint32_t Min = 0;
    if (B < 0x80) {
        Point = B;
        return 1;
    }
    if ((B & 0xE0U) == 0xC0U) {
        N = 2;
        Point = B & 0x1FU;
        Min = 0x80;
    } else if ((B & 0xF0U) == 0xE0U) {
        N = 3;
        Point = B & 0x0FU;
        Min = 0x800;
    } else if ((B & 0xF8U) == 0xF0U) {
        N = 4;
        Point = B & 0x07U;
        Min = 0x10000;
    } else {
        return 0;
    }
    if (I + N > S.size()) return 0;
    for (std::size_t K = 1; K < N; ++K) {
        const unsigned char C = Octet(I + K);
        if ((C & 0xC0U) != 0x80U) return 0;
        Point = (Point << 6U) | (C & 0x3FU);
    }
    if (Point < Min || Point > 0x10FFFF || (Point >= 0xD800 && Point <= 0xDFFF)) return 0;
    return N;
}

bool EstControle(std::uint32_t Point) {
    return Point < 0x20 || (Point >= 0x7F && Point <= 0x9F) || Point == 0x2028 || Point == 0x2029;
}

}  // namespace

bool TOrdreFentes::operator()(const TFente& A, const TFente& B) const {
    // Across first (true before false), then the French reading order of each direction.
    const auto Cle = [](const TFente& F) {
        return std::make_tuple(!F.Horizontal, F.Horizontal ? F.Lig : F.Col, F.Horizontal ? F.Col : F.Lig, F.Long);
    };
    return Cle(A) < Cle(B);
}

bool FentePossible(const TFente& Fente) {
    if (Fente.Long < 2 || Fente.Long > TailleGrilleMax) return false;
    if (Fente.Lig < 1 || Fente.Col < 1 || Fente.Lig > TailleGrilleMax || Fente.Col > TailleGrilleMax) return false;
    const std::int32_t Fin = (Fente.Horizontal ? Fente.Col : Fente.Lig) + Fente.Long - 1;
    return Fin <= TailleGrilleMax;
}

std::string TexteNettoye(std::string_view Texte, std::size_t Max) {
    std::string R;
    R.reserve(std::min(Texte.size(), Max + 4));
    for (std::size_t I = 0; I < Texte.size();) {
        std::uint32_t Point = 0;
        const std::size_t N = LongueurCaractere(Texte, I, Point);
        if (N == 0) {
            R += '?';
            ++I;
        } else if (EstControle(Point)) {
            R += ' ';
            I += N;
        } else if (Point == 0xFEFF) {
            I += N;  // a byte-order mark, invisible: JSON readers drop one that starts a text
        } else {
            R.append(Texte.substr(I, N));
            I += N;
        }
    }
    const std::size_t Debut = R.find_first_not_of(' ');
    if (Debut == std::string::npos) return {};
    R.erase(0, Debut);
    R.erase(R.find_last_not_of(' ') + 1);
    if (R.size() > Max) {
        // Back to the first byte of the character the bound falls in.
        std::size_t Coupe = Max;
        while (Coupe > 0 && (static_cast<unsigned char>(R[Coupe]) & 0xC0U) == 0x80U) --Coupe;
        R.resize(Coupe);
        R.erase(R.find_last_not_of(' ') + 1);
    }
    return R;
}

std::string ChiffresRomainsAscii(std::int32_t N) {
    if (N < 1 || N > 3999) return {};
    struct TChiffre {
        std::int32_t Valeur;
        const char* Texte;
    };
    static constexpr std::array<TChiffre, 13> Chiffres{{{1000, "M"},
                                                        {900, "CM"},
                                                        {500, "D"},
                                                        {400, "CD"},
                                                        {100, "C"},
                                                        {90, "XC"},
                                                        {50, "L"},
                                                        {40, "XL"},
                                                        {10, "X"},
                                                        {9, "IX"},
                                                        {5, "V"},
                                                        {4, "IV"},
                                                        {1, "I"}}};
    std::string Texte;
    for (const TChiffre& C : Chiffres)
        for (; N >= C.Valeur; N -= C.Valeur) Texte += C.Texte;
    return Texte;
}

std::string NumeroFrancais(const TFente& Fente) {
    return Fente.Horizontal ? ChiffresRomainsAscii(Fente.Lig) : std::to_string(Fente.Col);
}

bool MotPourFente(const TFente& Fente, std::string_view Mot) {
    if (Fente.Long < 1 || Mot.size() != static_cast<std::size_t>(Fente.Long)) return false;
    return std::all_of(Mot.begin(), Mot.end(), [](char C) { return (C >= 'A' && C <= 'Z') || C == CaseBlanche; });
}

void TDefinitions::FixeTitre(std::string_view Titre) { m_titre = TexteNettoye(Titre, TailleMaxTitre); }

void TDefinitions::FixeAuteur(std::string_view Auteur) { m_auteur = TexteNettoye(Auteur, TailleMaxTitre); }

void TDefinitions::FixeNumero(std::string_view Numero) { m_numero = TexteNettoye(Numero, TailleMaxTitre); }

void TDefinitions::FixeDate(std::string_view Date) { m_date = TexteNettoye(Date, TailleMaxTitre); }

void TDefinitions::FixeCopyright(std::string_view Copyright) { m_copyright = TexteNettoye(Copyright, TailleMaxTitre); }

std::string TDefinitions::Definition(const TFente& Fente) const {
    const auto Trouve = m_definitions.find(Fente);
    return Trouve == m_definitions.end() ? std::string() : Trouve->second;
}

void TDefinitions::FixeDefinition(const TFente& Fente, std::string_view Texte) {
    if (!FentePossible(Fente)) return;
    std::string Propre = TexteNettoye(Texte, TailleMaxDefinition);
    if (Propre.empty()) {
        m_definitions.erase(Fente);
        m_mots.erase(Fente);
    } else {
        m_definitions[Fente] = std::move(Propre);
    }
}

void TDefinitions::FixeDefinition(const TFente& Fente, std::string_view Texte, std::string_view Mot) {
    FixeDefinition(Fente, Texte);
    if (m_definitions.contains(Fente) && MotPourFente(Fente, Mot)) m_mots[Fente] = std::string(Mot);
}

std::string TDefinitions::Mot(const TFente& Fente) const {
    const auto Trouve = m_mots.find(Fente);
    return Trouve == m_mots.end() ? std::string() : Trouve->second;
}

bool TDefinitions::ConfirmeMot(const TFente& Fente, std::string_view Mot) {
    if (!m_definitions.contains(Fente)) return false;
    if (MotPourFente(Fente, Mot)) m_mots[Fente] = std::string(Mot);
    return true;
}

void TDefinitions::AdopteMots(const TGrille& Grille) {
    for (const auto& [F, Texte] : m_definitions)
        if (!m_mots.contains(F) && Grille.FenteEn(F.Lig, F.Col, F.Horizontal) == F) m_mots[F] = Grille.MotFente(F);
}

bool TDefinitions::Deplace(const TFente& De, const TFente& Vers) {
    if (De == Vers || De.Long != Vers.Long || !FentePossible(Vers) || !m_definitions.contains(De)) return false;
    const auto Echange = [&De, &Vers](TTable& Table) {
        auto A = Table.extract(De);
        auto B = Table.extract(Vers);
        if (!A.empty()) {
            A.key() = Vers;
            Table.insert(std::move(A));
        }
        if (!B.empty()) {
            B.key() = De;
            Table.insert(std::move(B));
        }
    };
    Echange(m_definitions);
    Echange(m_mots);
    return true;
}

bool TDefinitions::ARevoir(const TFente& Fente, const TGrille& Grille) const {
    const auto Trouve = m_mots.find(Fente);
    if (Trouve == m_mots.end() || !(Grille.FenteEn(Fente.Lig, Fente.Col, Fente.Horizontal) == Fente)) return false;
    return Grille.MotFente(Fente) != Trouve->second;
}

std::vector<std::pair<TFente, std::string>> TDefinitions::Ecartees(const TGrille& Grille) const {
    std::vector<std::pair<TFente, std::string>> R;
    for (const auto& [Fente, Texte] : m_definitions) {
        const TFente Actuelle = Grille.FenteEn(Fente.Lig, Fente.Col, Fente.Horizontal);
        if (!(Actuelle == Fente)) R.emplace_back(Fente, Texte);
    }
    return R;
}

std::vector<std::string> DefinitionsRangee(const TDocumentMotsCroises& Document, bool Horizontal, std::int32_t Rangee) {
    std::vector<std::string> R;
    const TGrille& G = Document.Grille;
    const std::int32_t Longueur = Horizontal ? G.Colonnes() : G.Lignes();
    if (Rangee < 1 || Rangee > (Horizontal ? G.Lignes() : G.Colonnes())) return R;
    for (std::int32_t K = 1; K <= Longueur;) {
        const TFente F = Horizontal ? G.FenteEn(Rangee, K, true) : G.FenteEn(K, Rangee, false);
        if (F.Long >= 2) R.push_back(Document.Definitions.Definition(F));
        K += std::max(F.Long, std::int32_t{1});
    }
    return R;
}

std::vector<TDefinitionARevoir> DefinitionsARevoir(const TDefinitions& Definitions, const TGrille& Grille) {
    const std::vector<TFente> Fentes = Grille.Fentes();
    // A slot may take a definition when it has none, or one that is itself à revoir.
    const auto Libre = [&](const TFente& F) {
        return Definitions.Definition(F).empty() || Definitions.ARevoir(F, Grille);
    };
    std::vector<TDefinitionARevoir> ARevoir;
    std::vector<TDefinitionARevoir> Ecartees;
    for (const auto& [Fente, Texte] : Definitions.Toutes()) {
        const std::string Ecrite = Definitions.Mot(Fente);
        if (Ecrite.empty()) continue;
        const bool Presente = Grille.FenteEn(Fente.Lig, Fente.Col, Fente.Horizontal) == Fente;
        if (Presente && Grille.MotFente(Fente) == Ecrite) continue;
        TDefinitionARevoir R;
        R.Fente = Fente;
        R.Texte = Texte;
        R.Ecrite = Ecrite;
        R.Ecartee = !Presente;
        if (Presente) R.Actuel = Grille.MotFente(Fente);
        if (Ecrite.find(CaseBlanche) == std::string::npos)
            for (const TFente& Autre : Fentes)
                if (!(Autre == Fente) && Autre.Long == Fente.Long && Grille.MotFente(Autre) == Ecrite && Libre(Autre))
                    R.Offres.push_back(Autre);
        if (!Presente && R.Offres.empty()) continue;
        (Presente ? ARevoir : Ecartees).push_back(std::move(R));
    }
    ARevoir.insert(ARevoir.end(), std::make_move_iterator(Ecartees.begin()), std::make_move_iterator(Ecartees.end()));
    return ARevoir;
}

TBilanDefinitions BilanDefinitions(const TDocumentMotsCroises& Document) {
    TBilanDefinitions B;
    for (const TFente& F : Document.Grille.Fentes()) {
        ++B.Fentes;
        if (Document.Definitions.Definition(F).empty())
            ++B.Manquantes;
        else if (Document.Definitions.ARevoir(F, Document.Grille))
            ++B.ARevoir;
    }
    return B;
}

std::string LigneBilanDefinitions(const TBilanDefinitions& Bilan) {
    if (Bilan.Complet()) return {};
    std::string L;
    if (Bilan.Manquantes > 0)
        L = Bilan.Manquantes == 1 ? "1 mot n'a pas de définition"
                                  : std::to_string(Bilan.Manquantes) + " mots n'ont pas de définition";
    if (Bilan.ARevoir > 0) {
        if (!L.empty()) L += " et ";
        L += Bilan.ARevoir == 1 ? "1 définition est à revoir"
                                : std::to_string(Bilan.ARevoir) + " définitions sont à revoir";
    }
    return L + '.';
}

namespace {

// The word as it reads: '-' for an empty square becomes '?', as the definitions window shows it.
std::string Lisible(std::string Mot) {
    std::replace(Mot.begin(), Mot.end(), CaseBlanche, '?');
    return Mot;
}

}  // namespace

std::string LigneDefinitionARevoir(const TDefinitionARevoir& Revue) {
    std::string L = NomFente(Revue.Fente) + " : ";
    if (Revue.Ecartee)
        L += "définition écartée, écrite pour " + Lisible(Revue.Ecrite);
    else
        L += "définition à revoir, écrite pour " + Lisible(Revue.Ecrite) + " (le mot est maintenant " +
             Lisible(Revue.Actuel) + ")";
    for (std::size_t I = 0; I < Revue.Offres.size(); ++I)
        L += (I == 0 ? " ; " + Lisible(Revue.Ecrite) + " est en " : std::string(", en ")) + NomFente(Revue.Offres[I]);
    return L;
}

std::size_t PlaceRestante(std::string_view Texte, std::size_t Max) {
    const std::size_t Longueur = TexteNettoye(Texte, std::string::npos).size();
    return Longueur >= Max ? 0 : Max - Longueur;
}

bool TexteTropLong(std::string_view Texte, std::size_t Max, std::size_t& Longueur) {
    Longueur = TexteNettoye(Texte, std::string::npos).size();
    return Longueur > Max;
}

namespace {

std::string NomTexte(const TTexteCoupe& C) {
    switch (C.Champ) {
        case TTexteCoupe::TChamp::Definition:
            return "la définition de " + NomFente(C.Fente);
        case TTexteCoupe::TChamp::Titre:
            return "le titre";
        case TTexteCoupe::TChamp::Auteur:
            return "l'auteur";
        case TTexteCoupe::TChamp::Numero:
            return "le numéro";
        case TTexteCoupe::TChamp::Date:
            return "la date";
        case TTexteCoupe::TChamp::Copyright:
            return "le copyright";
    }
    return {};
}

std::size_t Borne(const TTexteCoupe& C) {
    return C.Champ == TTexteCoupe::TChamp::Definition ? TailleMaxDefinition : TailleMaxTitre;
}

}  // namespace

std::string LigneTextesCoupes(const std::vector<TTexteCoupe>& Coupes) {
    if (Coupes.empty()) return {};
    if (Coupes.size() == 1) {
        const TTexteCoupe& C = Coupes.front();
        std::string Nom = NomTexte(C);
        Nom[0] = static_cast<char>(Nom[0] - 'a' + 'A');  // every name starts with an ASCII letter
        const bool Feminin = C.Champ == TTexteCoupe::TChamp::Definition || C.Champ == TTexteCoupe::TChamp::Date;
        return Nom + (Feminin ? " a été coupée à " : " a été coupé à ") + std::to_string(Borne(C)) + " octets (" +
               (Feminin ? "elle" : "il") + " en avait " + std::to_string(C.Longueur) + ").";
    }
    std::string L = std::to_string(Coupes.size()) + " textes trop longs ont été coupés :";
    for (std::size_t I = 0; I < Coupes.size(); ++I)
        L += (I == 0 ? " " : " ; ") + NomTexte(Coupes[I]) + " (" + std::to_string(Coupes[I].Longueur) + " octets, " +
             std::to_string(Borne(Coupes[I])) + " gardés)";
    return L + '.';
}

}  // namespace verbarium
