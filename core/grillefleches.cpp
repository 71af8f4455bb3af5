// SPDX-License-Identifier: MPL-2.0
// The arrow-word grid: its squares, its words, the faults of its layout, its saved text.
#include "core/grillefleches.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <utility>

#include "core/declarations.h"
#include "core/definitions.h"

namespace verbarium {

namespace {

constexpr char CaseDefinition = '#';
constexpr std::string_view EnTete = "MOTS FLECHES";
constexpr std::int32_t Version = 1;

bool EstMajuscule(char C) { return C >= 'A' && C <= 'Z'; }
std::int32_t Borne(std::int32_t N) { return std::clamp(N, TailleGrilleMin, TailleGrilleMax); }

std::string Place(std::int32_t Lig, std::int32_t Col) {
    return "(ligne " + LongIntToString(Lig) + ", colonne " + LongIntToString(Col) + ")";
}

std::string Nommee(const TRepereDefinition& R) {
    return "la définition " + LongIntToString(R.Rang + 1) + " de la case " + Place(R.Lig, R.Col);
}

// A word as the saved text and the ipuz extension keep it: folded, capitals, at most 25; empty
// when it is not one.
std::string MotNettoye(std::string_view Mot) {
    std::string M = MajusculesAscii(PlieAccents(Mot));
    if (M.size() > static_cast<std::size_t>(TailleStrMot) || !std::all_of(M.begin(), M.end(), EstMajuscule)) return {};
    return M;
}

TDefinitionFleche Nettoyee(const TDefinitionFleche& D) {
    return {D.Fleche, TexteNettoye(D.Texte, TailleMaxDefinition), MotNettoye(D.Mot)};
}

std::vector<std::string_view> DecoupeLignes(std::string_view Texte) {
    std::vector<std::string_view> R;
    while (!Texte.empty()) {
        const std::size_t Fin = Texte.find('\n');
        std::string_view L = Texte.substr(0, Fin);
        if (!L.empty() && L.back() == '\r') L.remove_suffix(1);
        R.push_back(L);
        if (Fin == std::string_view::npos) break;
        Texte.remove_prefix(Fin + 1);
    }
    return R;
}

// The first word of S (up to a space) and S after it and its one space.
std::string_view Jeton(std::string_view& S) {
    const std::size_t Fin = S.find(' ');
    const std::string_view J = S.substr(0, Fin);
    S = Fin == std::string_view::npos ? std::string_view() : S.substr(Fin + 1);
    return J;
}

TRefusFleches Refus(TGenreRefus Genre, std::int32_t Ligne = 0, std::int32_t Lig = 0, std::int32_t Col = 0,
                    std::string Extrait = {}) {
    return {Genre, Ligne, Lig, Col, std::move(Extrait)};
}

bool Nombre(std::string_view S, std::int32_t& N) {
    return !S.empty() && std::all_of(S.begin(), S.end(), [](char C) { return C >= '0' && C <= '9'; }) &&
           LitLongint(S, N);
}

}  // namespace

std::string_view NomFleche(TFleche Fleche) {
    switch (Fleche) {
        case TFleche::Droite:
            return "droite";
        case TFleche::Bas:
            return "bas";
        case TFleche::BasPuisDroite:
            return "bas-droite";
        case TFleche::DroitePuisBas:
            return "droite-bas";
    }
    return "droite";
}

std::optional<TFleche> FlecheDeNom(std::string_view Nom) {
    for (const TFleche F : {TFleche::Droite, TFleche::Bas, TFleche::BasPuisDroite, TFleche::DroitePuisBas})
        if (NomFleche(F) == Nom) return F;
    return std::nullopt;
}

bool CommenceADroite(TFleche Fleche) { return Fleche == TFleche::Droite || Fleche == TFleche::DroitePuisBas; }
bool CourtHorizontalement(TFleche Fleche) { return Fleche == TFleche::Droite || Fleche == TFleche::BasPuisDroite; }
TFleche FlecheDe(bool ADroite, bool Horizontal) {
    if (ADroite) return Horizontal ? TFleche::Droite : TFleche::DroitePuisBas;
    return Horizontal ? TFleche::BasPuisDroite : TFleche::Bas;
}

std::string MessageDefaut(const TDefautFleches& D) {
    const TRepereDefinition& R = D.Definition;
    switch (D.Genre) {
        case TGenreDefaut::FlecheSansLettre:
            return Nommee(R) + " a une flèche qui ne désigne pas une case lettre.";
        case TGenreDefaut::MotEnDouble:
            return Nommee(R) + " désigne le même mot que " + Nommee(D.Autre) + ".";
        case TGenreDefaut::CaseSansMot:
            return "la case " + Place(R.Lig, R.Col) + " n'appartient à aucun mot.";
        case TGenreDefaut::MotsChevauches:
            return "la case " + Place(R.Lig, R.Col) + " appartient à deux mots " +
                   (D.Horizontal ? "horizontaux." : "verticaux.");
    }
    return {};
}

std::string MessageRefus(const TRefusFleches& R) {
    const std::string Ligne = "la ligne " + LongIntToString(R.Ligne);
    switch (R.Genre) {
        case TGenreRefus::Aucun:
            return {};
        case TGenreRefus::TropGrand:
            return "le fichier est trop grand pour une grille de mots fléchés.";
        case TGenreRefus::EnTete:
            return "ce n'est pas une grille de mots fléchés : la première ligne doit être « MOTS FLECHES 1 ».";
        case TGenreRefus::Version:
            return "cette grille de mots fléchés est d'une version inconnue (« " + R.Extrait + " »).";
        case TGenreRefus::LigneTaille:
            return Ligne + " doit donner la taille de la grille : « GRILLE lignes colonnes ».";
        case TGenreRefus::TailleHorsBornes:
            return "la grille doit avoir de 2 à 25 lignes et de 2 à 25 colonnes.";
        case TGenreRefus::RangeesManquantes:
            return "le fichier s'arrête avant la rangée " + LongIntToString(R.Lig) + " de la grille.";
        case TGenreRefus::LongueurRangee:
            return "la rangée " + LongIntToString(R.Lig) + " (" + Ligne + ") n'a pas " + LongIntToString(R.Col) +
                   " cases.";
        case TGenreRefus::CaractereIllegal:
            return "la rangée " + LongIntToString(R.Lig) + " (" + Ligne +
                   ") contient un caractère autre que « # », « - » ou une lettre.";
        case TGenreRefus::LigneInconnue:
            return Ligne + " n'est pas une ligne d'une grille de mots fléchés.";
        case TGenreRefus::DefinitionIllisible:
            return Ligne + " n'est pas une définition lisible : « DEF ligne colonne flèche mot texte ».";
        case TGenreRefus::FlecheInconnue:
            return "la flèche « " + R.Extrait + " » (" + Ligne +
                   ") est inconnue : droite, bas, bas-droite ou droite-bas.";
        case TGenreRefus::MotIllegal:
            return "le mot de " + Ligne + " n'est ni « - » ni fait de 1 à 25 lettres.";
        case TGenreRefus::HorsCaseDefinition:
            return "la définition de " + Ligne + " n'est pas dans une case de définition " + Place(R.Lig, R.Col) + ".";
        case TGenreRefus::TropDeDefinitions:
            return "la case " + Place(R.Lig, R.Col) + " a plus de deux définitions (" + Ligne + ").";
    }
    return {};
}

TGrilleFleches::TGrilleFleches() : TGrilleFleches(TailleGrilleDefaut, TailleGrilleDefaut) {}

TGrilleFleches::TGrilleFleches(std::int32_t Lignes, std::int32_t Colonnes)
    : m_lignes(Borne(Lignes)),
      m_colonnes(Borne(Colonnes)),
      m_cases(static_cast<std::size_t>(m_lignes) * static_cast<std::size_t>(m_colonnes)) {}

const TGrilleFleches::TCase* TGrilleFleches::CaseEn(std::int32_t Lig, std::int32_t Col) const {
    if (!DansZone(Lig, Col)) return nullptr;
    return &m_cases[static_cast<std::size_t>((Lig - 1) * m_colonnes + Col - 1)];
}

TGrilleFleches::TCase* TGrilleFleches::CaseEn(std::int32_t Lig, std::int32_t Col) {
    return const_cast<TCase*>(std::as_const(*this).CaseEn(Lig, Col));
}

bool TGrilleFleches::EstDefinition(std::int32_t Lig, std::int32_t Col) const {
    const TCase* C = CaseEn(Lig, Col);
    return C != nullptr && C->Definition;
}

bool TGrilleFleches::EstLettre(std::int32_t Lig, std::int32_t Col) const {
    const TCase* C = CaseEn(Lig, Col);
    return C != nullptr && !C->Definition;
}

char TGrilleFleches::Lettre(std::int32_t Lig, std::int32_t Col) const {
    const TCase* C = CaseEn(Lig, Col);
    return C != nullptr && !C->Definition ? C->Lettre : 0;
}

void TGrilleFleches::FixeLettre(std::int32_t Lig, std::int32_t Col, char Lettre) {
    TCase* C = CaseEn(Lig, Col);
    if (C == nullptr || C->Definition) return;
    if (Lettre >= 'a' && Lettre <= 'z') Lettre = static_cast<char>(Lettre - 'a' + 'A');
    C->Lettre = EstMajuscule(Lettre) ? Lettre : 0;
}

void TGrilleFleches::FixeCaseDefinition(std::int32_t Lig, std::int32_t Col, bool Definition) {
    TCase* C = CaseEn(Lig, Col);
    if (C == nullptr) return;
    *C = TCase{};
    C->Definition = Definition;
}

const std::vector<TDefinitionFleche>& TGrilleFleches::Definitions(std::int32_t Lig, std::int32_t Col) const {
    static const std::vector<TDefinitionFleche> Aucune;
    const TCase* C = CaseEn(Lig, Col);
    return C != nullptr && C->Definition ? C->Definitions : Aucune;
}

bool TGrilleFleches::AjouteDefinition(std::int32_t Lig, std::int32_t Col, const TDefinitionFleche& Definition) {
    TCase* C = CaseEn(Lig, Col);
    if (C == nullptr || !C->Definition || C->Definitions.size() >= static_cast<std::size_t>(NbMaxDefinitionsCase))
        return false;
    C->Definitions.push_back(Nettoyee(Definition));
    return true;
}

bool TGrilleFleches::FixeDefinition(const TRepereDefinition& R, const TDefinitionFleche& Definition) {
    TCase* C = CaseEn(R.Lig, R.Col);
    if (C == nullptr || R.Rang < 0 || static_cast<std::size_t>(R.Rang) >= C->Definitions.size()) return false;
    C->Definitions[static_cast<std::size_t>(R.Rang)] = Nettoyee(Definition);
    return true;
}

bool TGrilleFleches::RetireDefinition(const TRepereDefinition& R) {
    TCase* C = CaseEn(R.Lig, R.Col);
    if (C == nullptr || R.Rang < 0 || static_cast<std::size_t>(R.Rang) >= C->Definitions.size()) return false;
    C->Definitions.erase(C->Definitions.begin() + R.Rang);
    return true;
}

void TGrilleFleches::FixeTitre(std::string_view Titre) { m_titre = TexteNettoye(Titre, TailleMaxTitre); }
void TGrilleFleches::FixeAuteur(std::string_view Auteur) { m_auteur = TexteNettoye(Auteur, TailleMaxTitre); }

TFente TGrilleFleches::FenteDe(const TRepereDefinition& R) const {
    const std::vector<TDefinitionFleche>& D = Definitions(R.Lig, R.Col);
    if (R.Rang < 0 || static_cast<std::size_t>(R.Rang) >= D.size()) return {true, R.Lig, R.Col, 0};
    const TFleche F = D[static_cast<std::size_t>(R.Rang)].Fleche;
    TFente Fente{CourtHorizontalement(F), R.Lig + (CommenceADroite(F) ? 0 : 1), R.Col + (CommenceADroite(F) ? 1 : 0),
                 0};
    while (EstLettre(Fente.LigCase(Fente.Long), Fente.ColCase(Fente.Long))) ++Fente.Long;
    return Fente;
}

std::vector<TFenteFleche> TGrilleFleches::FentesFleches() const {
    std::vector<TFenteFleche> R;
    for (std::int32_t L = 1; L <= m_lignes; ++L)
        for (std::int32_t C = 1; C <= m_colonnes; ++C)
            for (std::size_t K = 0; K < Definitions(L, C).size(); ++K) {
                const TRepereDefinition Repere{L, C, static_cast<std::int32_t>(K)};
                const TFente F = FenteDe(Repere);
                if (F.Long > 0) R.push_back({F, Repere});
            }
    return R;
}

std::vector<TFente> TGrilleFleches::Fentes() const {
    std::vector<TFente> R;
    for (const TFenteFleche& F : FentesFleches()) R.push_back(F.Fente);
    return R;
}

std::string TGrilleFleches::MotFente(const TFente& Fente) const {
    std::string Mot;
    for (std::int32_t K = 0; K < Fente.Long; ++K) {
        const char C = Lettre(Fente.LigCase(K), Fente.ColCase(K));
        Mot += C != 0 ? C : CaseBlanche;
    }
    return Mot;
}

TGrille TGrilleFleches::GrilleLettres() const {
    TGrille G(m_lignes, m_colonnes);
    for (std::int32_t L = 1; L <= m_lignes; ++L)
        for (std::int32_t C = 1; C <= m_colonnes; ++C) {
            if (EstDefinition(L, C))
                G.FixeNoire(L, C, true);
            else
                G.FixeLettre(L, C, Lettre(L, C));
        }
    return G;
}

bool TGrilleFleches::PrendLettres(const TGrille& Grille) {
    if (Grille.Lignes() != m_lignes || Grille.Colonnes() != m_colonnes) return false;
    for (std::int32_t L = 1; L <= m_lignes; ++L)
        for (std::int32_t C = 1; C <= m_colonnes; ++C) FixeLettre(L, C, Grille.Lettre(L, C));
    return true;
}

std::vector<TDefautFleches> TGrilleFleches::Defauts() const {
    std::vector<TDefautFleches> R;
    // Per square and direction, the definition whose word covers it first (-1: none yet).
    const std::size_t N = m_cases.size();
    std::array<std::vector<std::int32_t>, 2> Couvre{std::vector<std::int32_t>(N, -1), std::vector<std::int32_t>(N, -1)};
    std::array<std::vector<bool>, 2> Chevauche{std::vector<bool>(N, false), std::vector<bool>(N, false)};
    std::map<std::tuple<bool, std::int32_t, std::int32_t>, TRepereDefinition> Debuts;
    std::int32_t Numero = 0;
    for (std::int32_t L = 1; L <= m_lignes; ++L)
        for (std::int32_t C = 1; C <= m_colonnes; ++C)
            for (std::size_t K = 0; K < Definitions(L, C).size(); ++K) {
                const TRepereDefinition Repere{L, C, static_cast<std::int32_t>(K)};
                const TFente F = FenteDe(Repere);
                if (F.Long == 0) {
                    R.push_back({TGenreDefaut::FlecheSansLettre, Repere, {}, true});
                    continue;
                }
                const auto [It, Nouveau] = Debuts.try_emplace({F.Horizontal, F.Lig, F.Col}, Repere);
                if (!Nouveau) {
                    R.push_back({TGenreDefaut::MotEnDouble, Repere, It->second, true});
                    continue;
                }
                const std::size_t Sens = F.Horizontal ? 0 : 1;
                for (std::int32_t J = 0; J < F.Long; ++J) {
                    const auto I = static_cast<std::size_t>((F.LigCase(J) - 1) * m_colonnes + F.ColCase(J) - 1);
                    if (Couvre[Sens][I] >= 0) Chevauche[Sens][I] = true;
                    Couvre[Sens][I] = Numero;
                }
                ++Numero;
            }
    for (std::int32_t L = 1; L <= m_lignes; ++L)
        for (std::int32_t C = 1; C <= m_colonnes; ++C) {
            const auto I = static_cast<std::size_t>((L - 1) * m_colonnes + C - 1);
            if (EstLettre(L, C) && Couvre[0][I] < 0 && Couvre[1][I] < 0)
                R.push_back({TGenreDefaut::CaseSansMot, {L, C, 0}, {}, true});
        }
    for (std::int32_t L = 1; L <= m_lignes; ++L)
        for (std::int32_t C = 1; C <= m_colonnes; ++C) {
            const auto I = static_cast<std::size_t>((L - 1) * m_colonnes + C - 1);
            for (const std::size_t Sens : {std::size_t{0}, std::size_t{1}})
                if (Chevauche[Sens][I]) R.push_back({TGenreDefaut::MotsChevauches, {L, C, 0}, {}, Sens == 0});
        }
    return R;
}

std::string TGrilleFleches::Texte() const {
    std::string T = std::string(EnTete) + ' ' + LongIntToString(Version);
    const auto Ligne = [&T](const std::string& L) { T += "\r\n" + L; };
    if (!m_titre.empty()) Ligne("TITRE " + m_titre);
    if (!m_auteur.empty()) Ligne("AUTEUR " + m_auteur);
    Ligne("GRILLE " + LongIntToString(m_lignes) + ' ' + LongIntToString(m_colonnes));
    for (std::int32_t L = 1; L <= m_lignes; ++L) {
        std::string Rangee;
        for (std::int32_t C = 1; C <= m_colonnes; ++C)
            Rangee += EstDefinition(L, C) ? CaseDefinition : (Lettre(L, C) != 0 ? Lettre(L, C) : CaseBlanche);
        Ligne(Rangee);
    }
    for (std::int32_t L = 1; L <= m_lignes; ++L)
        for (std::int32_t C = 1; C <= m_colonnes; ++C)
            for (const TDefinitionFleche& D : Definitions(L, C)) {
                std::string Def = "DEF " + LongIntToString(L) + ' ' + LongIntToString(C) + ' ' +
                                  std::string(NomFleche(D.Fleche)) + ' ' + (D.Mot.empty() ? "-" : D.Mot);
                if (!D.Texte.empty()) Def += ' ' + D.Texte;
                Ligne(Def);
            }
    return T;
}

std::optional<TGrilleFleches> TGrilleFleches::DepuisTexte(std::string_view Texte, TRefusFleches* Motif) {
    const auto Refuse = [Motif](const TRefusFleches& M) -> std::optional<TGrilleFleches> {
        if (Motif != nullptr) *Motif = M;
        return std::nullopt;
    };
    if (Motif != nullptr) *Motif = {};
    if (Texte.size() > TailleMaxTexteFleches) return Refuse(Refus(TGenreRefus::TropGrand));
    if (Texte.substr(0, 3) == "\xEF\xBB\xBF") Texte.remove_prefix(3);
    const std::vector<std::string_view> L = DecoupeLignes(Texte);
    const auto Extrait = [](std::string_view S) { return std::string(S.substr(0, 20)); };

    std::string_view Premiere = L.empty() ? std::string_view() : L[0];
    if (Jeton(Premiere) != "MOTS" || Jeton(Premiere) != "FLECHES" || Premiere.empty())
        return Refuse(Refus(TGenreRefus::EnTete, 1));
    std::int32_t V = 0;
    if (!Nombre(Premiere, V) || V != Version) return Refuse(Refus(TGenreRefus::Version, 1, 0, 0, Extrait(Premiere)));

    std::size_t I = 1;
    std::string Titre;
    std::string Auteur;
    for (const auto& [Cle, Valeur] : {std::pair{std::string_view("TITRE"), &Titre}, {"AUTEUR", &Auteur}}) {
        std::string_view Reste = I < L.size() ? L[I] : std::string_view();
        if (Jeton(Reste) == Cle) {
            *Valeur = std::string(Reste);
            ++I;
        }
    }
    const auto Numero = [](std::size_t Indice) { return static_cast<std::int32_t>(Indice + 1); };
    std::string_view Taille = I < L.size() ? L[I] : std::string_view();
    std::int32_t NL = 0;
    std::int32_t NC = 0;
    if (Jeton(Taille) != "GRILLE" || !Nombre(Jeton(Taille), NL) || !Nombre(Taille, NC))
        return Refuse(Refus(TGenreRefus::LigneTaille, Numero(I)));
    if (NL < TailleGrilleMin || NL > TailleGrilleMax || NC < TailleGrilleMin || NC > TailleGrilleMax)
        return Refuse(Refus(TGenreRefus::TailleHorsBornes, Numero(I)));
    ++I;

    TGrilleFleches G(NL, NC);
    G.FixeTitre(Titre);
    G.FixeAuteur(Auteur);
    for (std::int32_t R = 1; R <= NL; ++R, ++I) {
        if (I >= L.size()) return Refuse(Refus(TGenreRefus::RangeesManquantes, Numero(I), R));
        // Accented letters fold before the count, so that "É" is one square.
        const std::string Rangee = PlieAccents(L[I]);
        if (Rangee.size() != static_cast<std::size_t>(NC))
            return Refuse(Refus(TGenreRefus::LongueurRangee, Numero(I), R, NC));
        for (std::int32_t C = 1; C <= NC; ++C) {
            const char K = Rangee[static_cast<std::size_t>(C - 1)];
            if (K == CaseDefinition)
                G.FixeCaseDefinition(R, C, true);
            else if (EstMajuscule(K) || (K >= 'a' && K <= 'z'))
                G.FixeLettre(R, C, K);
            else if (K != CaseBlanche)
                return Refuse(Refus(TGenreRefus::CaractereIllegal, Numero(I), R));
        }
    }
    for (; I < L.size(); ++I) {
        std::string_view Reste = L[I];
        if (Reste.empty() && I + 1 == L.size()) break;  // a line end after the last line
        if (Jeton(Reste) != "DEF") return Refuse(Refus(TGenreRefus::LigneInconnue, Numero(I)));
        std::int32_t Lig = 0;
        std::int32_t Col = 0;
        if (!Nombre(Jeton(Reste), Lig) || !Nombre(Jeton(Reste), Col))
            return Refuse(Refus(TGenreRefus::DefinitionIllisible, Numero(I)));
        const std::string_view NomF = Jeton(Reste);
        const std::optional<TFleche> F = FlecheDeNom(NomF);
        if (!F) return Refuse(Refus(TGenreRefus::FlecheInconnue, Numero(I), Lig, Col, Extrait(NomF)));
        const std::string_view Mot = Jeton(Reste);
        const std::string MotPlie = MotNettoye(Mot);
        if (Mot != "-" && MotPlie.empty()) return Refuse(Refus(TGenreRefus::MotIllegal, Numero(I), Lig, Col));
        if (!G.EstDefinition(Lig, Col)) return Refuse(Refus(TGenreRefus::HorsCaseDefinition, Numero(I), Lig, Col));
        if (!G.AjouteDefinition(Lig, Col, {*F, std::string(Reste), MotPlie}))
            return Refuse(Refus(TGenreRefus::TropDeDefinitions, Numero(I), Lig, Col));
    }
    return G;
}

}  // namespace verbarium
