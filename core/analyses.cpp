// SPDX-License-Identifier: MPL-2.0
// The readings of the forms and their French wording.
#include "core/analyses.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace verbarium {

namespace {

std::vector<std::string_view> Decoupe(std::string_view S, char Sep) {
    std::vector<std::string_view> Parts;
    while (!S.empty()) {
        const std::size_t Ou = S.find(Sep);
        if (Ou != 0) Parts.push_back(S.substr(0, Ou));
        if (Ou == std::string_view::npos) break;
        S.remove_prefix(Ou + 1);
    }
    return Parts;
}

bool EstMot(std::string_view S) {
    return !S.empty() && std::all_of(S.begin(), S.end(), [](char C) { return C >= 'A' && C <= 'Z'; });
}

using TNoms = std::array<std::pair<std::string_view, std::string_view>, 11>;

// Tenses in the order a conjugation table lists them, each with its mood.
struct TTemps {
    std::string_view Code;
    std::string_view Nom;   // in a reading
    std::string_view Mode;  // the table's heading
};
constexpr std::array<TTemps, 11> Temps{{
    {"infi", "infinitif", "Infinitif"},
    {"ppre", "participe présent", "Participe"},
    {"ppas", "participe passé", "Participe"},
    {"ipre", "présent de l'indicatif", "Indicatif"},
    {"iimp", "imparfait de l'indicatif", "Indicatif"},
    {"ipsi", "passé simple", "Indicatif"},
    {"ifut", "futur simple", "Indicatif"},
    {"cond", "conditionnel présent", "Conditionnel"},
    {"spre", "présent du subjonctif", "Subjonctif"},
    {"simp", "imparfait du subjonctif", "Subjonctif"},
    {"impe", "impératif présent", "Impératif"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> Personnes{{
    {"1sg", "1re personne du singulier"},
    {"1isg", "1re personne du singulier, forme inversée"},
    {"2sg", "2e personne du singulier"},
    {"3sg", "3e personne du singulier"},
    {"1pl", "1re personne du pluriel"},
    {"2pl", "2e personne du pluriel"},
    {"3pl", "3e personne du pluriel"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Genres{
    {{"mas", "masculin"}, {"fem", "féminin"}, {"epi", "masculin et féminin"}}};
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Nombres{
    {{"sg", "singulier"}, {"pl", "pluriel"}, {"inv", "invariable"}}};

// The dictionary's parts of speech; any other code is shown as it is.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> Natures{{
    {"verbe", "verbe"},
    {"nom", "nom"},
    {"adj", "adjectif"},
    {"adv", "adverbe"},
    {"interj", "interjection"},
    {"nb", "numéral"},
    {"prep", "préposition"},
    {"loc.adv", "locution adverbiale"},
    {"loc.adj", "locution adjectivale"},
    {"loc.prep", "locution prépositionnelle"},
    {"loc.cj", "locution conjonctive"},
    {"titr", "titre"},
    {"det", "déterminant"},
    {"detpos", "déterminant possessif"},
    {"detdem", "déterminant démonstratif"},
    {"detind", "déterminant indéfini"},
    {"cjco", "conjonction de coordination"},
    {"cjsub", "conjonction de subordination"},
    {"prodem", "pronom démonstratif"},
    {"prorel", "pronom relatif"},
    {"proind", "pronom indéfini"},
    {"proint", "pronom interrogatif"},
}};

template <std::size_t N>
std::string_view Nom(const std::array<std::pair<std::string_view, std::string_view>, N>& Table, std::string_view Code) {
    for (const auto& [C, Texte] : Table)
        if (C == Code) return Texte;
    return {};
}

const TTemps* TempsDe(std::string_view Code) {
    for (const TTemps& T : Temps)
        if (T.Code == Code) return &T;
    return nullptr;
}

std::string NatureEnClair(std::string_view Nature) {
    std::string Texte;
    for (const std::string_view Partie : Decoupe(Nature, '+')) {
        if (!Texte.empty()) Texte += " et ";
        const std::string_view N = Nom(Natures, Partie);
        Texte += N.empty() ? Partie : N;
    }
    return Texte.empty() ? std::string("forme") : Texte;
}

// "masculin pluriel", "féminin", "invariable"; empty when the dictionary says neither.
std::string GenreNombre(std::string_view Genre, std::string_view Nombre) {
    std::string Texte(Nom(Genres, Genre));
    const std::string_view N = Nom(Nombres, Nombre);
    if (!N.empty()) {
        if (!Texte.empty()) Texte += ' ';
        Texte += N;
    }
    return Texte;
}

// The reading's details after the nature: tense and person, or gender and number.
std::string Details(std::string_view Code) {
    const std::vector<std::string_view> Champs = Decoupe(Code, '.');
    if (Champs.empty()) return {};
    if (const TTemps* T = TempsDe(Champs[0])) {
        std::string Texte(T->Nom);
        if (Champs.size() == 2) {
            const std::string_view P = Nom(Personnes, Champs[1]);
            if (!P.empty()) Texte.append(", ").append(P);
        } else if (Champs.size() == 3) {
            const std::string G = GenreNombre(Champs[1], Champs[2]);
            if (!G.empty()) Texte.append(", ").append(G);
        }
        return Texte;
    }
    return Champs.size() == 2 ? GenreNombre(Champs[0], Champs[1]) : std::string();
}

}  // namespace

TAnalyses TAnalyses::DeTexte(std::string Texte) {
    TAnalyses A;
    A.m_texte = std::make_shared<const std::string>(std::move(Texte));
    A.m_vue = *A.m_texte;
    std::string_view Reste = A.m_vue;
    bool DansGroupe = false;
    while (!Reste.empty()) {
        const std::size_t Fin = Reste.find('\n');
        std::string_view Ligne = Reste.substr(0, Fin);
        Reste.remove_prefix(Fin == std::string_view::npos ? Reste.size() : Fin + 1);
        if (!Ligne.empty() && Ligne.back() == '\r') Ligne.remove_suffix(1);
        if (Ligne.empty() || Ligne.front() == '#') continue;
        const std::size_t Tab = Ligne.find('\t');
        if (Tab == std::string_view::npos || Tab + 1 == Ligne.size()) {
            ++A.m_illisibles;
            continue;
        }
        if (Ligne.front() == '=') {
            if (!A.m_groupes.empty()) A.m_groupes.back().Fin = static_cast<std::uint32_t>(A.m_formes.size());
            const auto Ici = static_cast<std::uint32_t>(A.m_formes.size());
            A.m_groupes.push_back({Ligne.substr(1, Tab - 1), Ligne.substr(Tab + 1), Ici, Ici});
            DansGroupe = Tab > 1;
            if (!DansGroupe) ++A.m_illisibles;
            continue;
        }
        const std::string_view Mot = Ligne.substr(0, Tab);
        if (!DansGroupe || !EstMot(Mot)) {
            ++A.m_illisibles;
            continue;
        }
        A.m_formes.push_back({Mot, Ligne.substr(Tab + 1), static_cast<std::uint32_t>(A.m_groupes.size() - 1)});
    }
    if (!A.m_groupes.empty()) A.m_groupes.back().Fin = static_cast<std::uint32_t>(A.m_formes.size());
    A.m_ordre.resize(A.m_formes.size());
    for (std::uint32_t I = 0; I < A.m_ordre.size(); ++I) A.m_ordre[I] = I;
    std::stable_sort(A.m_ordre.begin(), A.m_ordre.end(),
                     [&A](std::uint32_t X, std::uint32_t Y) { return A.m_formes[X].Mot < A.m_formes[Y].Mot; });
    return A;
}

namespace {

void Ecrit32(std::string& S, std::uint64_t V) {
    for (int I = 0; I < 4; ++I) S += static_cast<char>((V >> (8 * I)) & 0xFF);
}

// Reads little-endian 32-bit words from an image, remembering whether it ran past its end.
struct TLecteurImage {
    std::string_view Octets;
    std::size_t Pos = 0;
    bool Bon = true;
    std::uint32_t Lit() {
        if (Octets.size() - Pos < 4) {
            Bon = false;
            return 0;
        }
        std::uint32_t V = 0;
        for (int I = 0; I < 4; ++I) V |= std::uint32_t{static_cast<unsigned char>(Octets[Pos++])} << (8 * I);
        return V;
    }
};

}  // namespace

std::string TAnalyses::Image() const {
    const std::string_view T = m_vue;
    const auto Decale = [&T](std::string_view V) { return static_cast<std::uint64_t>(V.data() - T.data()); };
    std::string S;
    Ecrit32(S, T.size());
    S += T;
    Ecrit32(S, m_groupes.size());
    for (const TGroupe& G : m_groupes) {
        Ecrit32(S, Decale(G.Lemme));
        Ecrit32(S, G.Lemme.size());
        Ecrit32(S, Decale(G.Nature));
        Ecrit32(S, G.Nature.size());
        Ecrit32(S, G.Premiere);
        Ecrit32(S, G.Fin);
    }
    Ecrit32(S, m_formes.size());
    for (const TEntree& E : m_formes) {
        Ecrit32(S, Decale(E.Mot));
        Ecrit32(S, E.Mot.size());
        Ecrit32(S, Decale(E.Codes));
        Ecrit32(S, E.Codes.size());
        Ecrit32(S, E.Groupe);
    }
    for (const std::uint32_t I : m_ordre) Ecrit32(S, I);
    Ecrit32(S, m_illisibles);
    return S;
}

std::optional<TAnalyses> TAnalyses::DeImage(std::string Tampon, std::size_t Debut, std::size_t Fin) {
    if (Debut > Fin || Fin > Tampon.size()) return std::nullopt;
    TAnalyses A;
    A.m_texte = std::make_shared<const std::string>(std::move(Tampon));
    const std::string_view Octets = std::string_view(*A.m_texte).substr(Debut, Fin - Debut);
    TLecteurImage L{Octets};
    const std::uint32_t Taille = L.Lit();
    if (!L.Bon || Octets.size() - L.Pos < Taille) return std::nullopt;
    const std::string_view T = Octets.substr(L.Pos, Taille);
    A.m_vue = T;
    L.Pos += Taille;
    const auto Vue = [&T, &L]() -> std::string_view {
        const std::uint32_t Decalage = L.Lit();
        const std::uint32_t Longueur = L.Lit();
        if (!L.Bon || Decalage > T.size() || Longueur > T.size() - Decalage) {
            L.Bon = false;
            return {};
        }
        return T.substr(Decalage, Longueur);
    };
    const std::uint32_t NbGroupes = L.Lit();
    if (!L.Bon || NbGroupes > Octets.size() / 24) return std::nullopt;
    A.m_groupes.reserve(NbGroupes);
    for (std::uint32_t I = 0; I < NbGroupes && L.Bon; ++I) {
        TGroupe G;
        G.Lemme = Vue();
        G.Nature = Vue();
        G.Premiere = L.Lit();
        G.Fin = L.Lit();
        A.m_groupes.push_back(G);
    }
    const std::uint32_t NbFormes = L.Lit();
    if (!L.Bon || NbFormes > Octets.size() / 20) return std::nullopt;
    A.m_formes.reserve(NbFormes);
    for (std::uint32_t I = 0; I < NbFormes && L.Bon; ++I) {
        TEntree E;
        E.Mot = Vue();
        E.Codes = Vue();
        E.Groupe = L.Lit();
        if (E.Groupe >= NbGroupes) L.Bon = false;
        A.m_formes.push_back(E);
    }
    A.m_ordre.resize(NbFormes);
    for (std::uint32_t& I : A.m_ordre) {
        I = L.Lit();
        if (I >= NbFormes) L.Bon = false;
    }
    A.m_illisibles = L.Lit();
    for (const TGroupe& G : A.m_groupes)
        if (G.Premiere > G.Fin || G.Fin > NbFormes) L.Bon = false;
    if (!L.Bon || L.Pos != Octets.size()) return std::nullopt;
    return A;
}

std::vector<TLecture> TAnalyses::Lectures(std::string_view Mot) const {
    std::vector<TLecture> L;
    auto It = std::lower_bound(m_ordre.begin(), m_ordre.end(), Mot,
                               [this](std::uint32_t I, std::string_view M) { return m_formes[I].Mot < M; });
    for (; It != m_ordre.end() && m_formes[*It].Mot == Mot; ++It) {
        const TEntree& E = m_formes[*It];
        const TGroupe& G = m_groupes[E.Groupe];
        for (const std::string_view Code : Decoupe(E.Codes, ' ')) L.push_back({G.Lemme, G.Nature, Code});
    }
    return L;
}

std::vector<TLemme> TAnalyses::Lemmes(std::string_view Mot) const {
    std::vector<TLemme> Resultat;
    std::vector<std::uint32_t> Vus;
    auto It = std::lower_bound(m_ordre.begin(), m_ordre.end(), Mot,
                               [this](std::uint32_t I, std::string_view M) { return m_formes[I].Mot < M; });
    for (; It != m_ordre.end() && m_formes[*It].Mot == Mot; ++It) {
        const std::uint32_t G = m_formes[*It].Groupe;
        if (std::find(Vus.begin(), Vus.end(), G) != Vus.end()) continue;
        Vus.push_back(G);
        TLemme L{m_groupes[G].Lemme, m_groupes[G].Nature, {}};
        for (std::uint32_t I = m_groupes[G].Premiere; I < m_groupes[G].Fin; ++I)
            L.Formes.push_back({m_formes[I].Mot, Decoupe(m_formes[I].Codes, ' ')});
        Resultat.push_back(std::move(L));
    }
    return Resultat;
}

std::optional<TAnalyses> ChargeAnalyses(const std::string& Dossier, std::string& Message) {
    std::vector<std::string> Chemins{std::string(NomFichierAnalyses)};
    if (!Dossier.empty()) Chemins.push_back(Dossier + "/" + std::string(NomFichierAnalyses));
    for (const std::string& Chemin : Chemins) {
        std::ifstream Fichier(Chemin, std::ios::binary);
        if (!Fichier) continue;
        std::ostringstream Texte;
        Texte << Fichier.rdbuf();
        if (Fichier.bad()) continue;
        TAnalyses A = TAnalyses::DeTexte(std::move(Texte).str());
        if (A.NbreFormes() == 0) {
            Message = "Le fichier « " + Chemin + " » ne contient aucune analyse.";
            return std::nullopt;
        }
        return A;
    }
    Message = "Le fichier « " + std::string(NomFichierAnalyses) + " » n'a été trouvé ni dans le dossier courant" +
              (Dossier.empty() ? "" : " ni dans " + Dossier) + ".";
    return std::nullopt;
}

std::string PhraseLecture(std::string_view Mot, const TLecture& Lecture) {
    std::string Ligne(Mot);
    Ligne.append(" : ").append(Lecture.Lemme).append(", ").append(NatureEnClair(Lecture.Nature));
    const std::string D = Details(Lecture.Code);
    if (!D.empty()) Ligne.append(", ").append(D);
    return Ligne;
}

std::vector<std::string> LignesAnalyse(const TAnalyses& Analyses, std::string_view Mot) {
    std::vector<std::string> Lignes;
    for (const TLecture& L : Analyses.Lectures(Mot)) Lignes.push_back(PhraseLecture(Mot, L));
    return Lignes;
}

std::vector<std::string> LignesConjugaison(const TAnalyses& Analyses, std::string_view Mot) {
    std::vector<std::string> Lignes;
    for (const TLemme& L : Analyses.Lemmes(Mot)) {
        Lignes.push_back("--- " + std::string(L.Lemme) + ", " + NatureEnClair(L.Nature) + " ---");
        // Every cell of the table: its heading and its forms, in the table's order.
        std::vector<std::pair<std::string, std::vector<std::string_view>>> Cases;
        const auto Ajoute = [&Cases](std::string Titre, std::string_view Forme) {
            for (auto& [T, Formes] : Cases)
                if (T == Titre) {
                    if (std::find(Formes.begin(), Formes.end(), Forme) == Formes.end()) Formes.push_back(Forme);
                    return;
                }
            Cases.emplace_back(std::move(Titre), std::vector<std::string_view>{Forme});
        };
        if (L.Nature == "verbe") {
            std::string_view Mode;
            for (const TTemps& T : Temps) {
                std::vector<std::string> Sous;
                if (T.Code == "ppas") {
                    for (const auto& [G, _] : Genres)
                        for (const auto& [N, Ignore] : Nombres) Sous.push_back(std::string(G) + "." + std::string(N));
                } else {
                    Sous.emplace_back();
                    for (const auto& [P, _] : Personnes) Sous.emplace_back(P);
                }
                const std::size_t Avant = Cases.size();
                for (const std::string& S : Sous) {
                    const std::string Code = S.empty() ? std::string(T.Code) : std::string(T.Code) + "." + S;
                    for (const TFormeLemme& F : L.Formes)
                        if (std::find(F.Codes.begin(), F.Codes.end(), Code) != F.Codes.end()) {
                            std::string Titre = "  " + std::string(T.Nom);
                            if (!S.empty())
                                Titre += ", " + (T.Code == "ppas" ? GenreNombre(Decoupe(S, '.')[0], Decoupe(S, '.')[1])
                                                                  : std::string(Nom(Personnes, S)));
                            Ajoute(std::move(Titre), F.Mot);
                        }
                }
                // The mood's heading before its first tense that has a form.
                if (Cases.size() > Avant && T.Mode != Mode) {
                    Cases.insert(Cases.begin() + static_cast<std::ptrdiff_t>(Avant),
                                 {"--- " + std::string(T.Mode) + " ---", {}});
                    Mode = T.Mode;
                }
            }
        } else {
            for (const auto& [G, _] : Genres)
                for (const auto& [N, Ignore] : Nombres)
                    for (const TFormeLemme& F : L.Formes)
                        if (std::find(F.Codes.begin(), F.Codes.end(), std::string(G) + "." + std::string(N)) !=
                            F.Codes.end())
                            Ajoute("  " + GenreNombre(G, N), F.Mot);
            for (const TFormeLemme& F : L.Formes) {
                const bool Place = std::any_of(Cases.begin(), Cases.end(), [&F](const auto& C) {
                    return std::find(C.second.begin(), C.second.end(), F.Mot) != C.second.end();
                });
                if (!Place) Ajoute("  forme", F.Mot);
            }
        }
        for (const auto& [Titre, Formes] : Cases) {
            if (Formes.empty()) {
                Lignes.push_back(Titre);
                continue;
            }
            std::string Ligne = Titre + " : ";
            for (std::size_t I = 0; I < Formes.size(); ++I) Ligne.append(I ? ", " : "").append(Formes[I]);
            Lignes.push_back(std::move(Ligne));
        }
    }
    return Lignes;
}

}  // namespace verbarium
