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

namespace {

void Ecrit32(std::string& S, std::uint64_t V) {
    const std::array<char, 4> Octets{static_cast<char>(V & 0xFF), static_cast<char>((V >> 8) & 0xFF),
                                     static_cast<char>((V >> 16) & 0xFF), static_cast<char>((V >> 24) & 0xFF)};
    S.append(Octets.data(), Octets.size());
}

std::uint32_t Lit32(std::string_view Octets, std::size_t Pos) {
    std::uint32_t V = 0;
    for (std::size_t I = 0; I < 4; ++I) V |= std::uint32_t{static_cast<unsigned char>(Octets[Pos + I])} << (8 * I);
    return V;
}

constexpr std::size_t OctetsGroupe = 24;
constexpr std::size_t OctetsForme = 20;

}  // namespace

TAnalyses TAnalyses::DeTexte(std::string Texte) {
    struct TGroupeLu {
        std::string_view Lemme, Nature;
        std::uint32_t Premiere = 0, Fin = 0;
    };
    struct TFormeLue {
        std::string_view Mot, Codes;
        std::uint32_t Groupe = 0;
    };
    std::vector<TGroupeLu> Groupes;
    std::vector<TFormeLue> Formes;
    std::size_t Illisibles = 0;
    const std::string_view Vue = Texte;
    std::string_view Reste = Vue;
    bool DansGroupe = false;
    while (!Reste.empty()) {
        const std::size_t Fin = Reste.find('\n');
        std::string_view Ligne = Reste.substr(0, Fin);
        Reste.remove_prefix(Fin == std::string_view::npos ? Reste.size() : Fin + 1);
        if (!Ligne.empty() && Ligne.back() == '\r') Ligne.remove_suffix(1);
        if (Ligne.empty() || Ligne.front() == '#') continue;
        const std::size_t Tab = Ligne.find('\t');
        if (Tab == std::string_view::npos || Tab + 1 == Ligne.size()) {
            ++Illisibles;
            continue;
        }
        if (Ligne.front() == '=') {
            if (!Groupes.empty()) Groupes.back().Fin = static_cast<std::uint32_t>(Formes.size());
            const auto Ici = static_cast<std::uint32_t>(Formes.size());
            Groupes.push_back({Ligne.substr(1, Tab - 1), Ligne.substr(Tab + 1), Ici, Ici});
            DansGroupe = Tab > 1;
            if (!DansGroupe) ++Illisibles;
            continue;
        }
        const std::string_view Mot = Ligne.substr(0, Tab);
        if (!DansGroupe || !EstMot(Mot)) {
            ++Illisibles;
            continue;
        }
        Formes.push_back({Mot, Ligne.substr(Tab + 1), static_cast<std::uint32_t>(Groupes.size() - 1)});
    }
    if (!Groupes.empty()) Groupes.back().Fin = static_cast<std::uint32_t>(Formes.size());
    std::vector<std::uint32_t> Ordre(Formes.size());
    for (std::uint32_t I = 0; I < Ordre.size(); ++I) Ordre[I] = I;
    std::stable_sort(Ordre.begin(), Ordre.end(),
                     [&Formes](std::uint32_t X, std::uint32_t Y) { return Formes[X].Mot < Formes[Y].Mot; });

    // Laid out as the cache's image, read by the same code whichever way it came.
    const auto Decale = [&Vue](std::string_view V) { return static_cast<std::uint64_t>(V.data() - Vue.data()); };
    std::string S;
    S.reserve(4 + Vue.size() + 4 + Groupes.size() * OctetsGroupe + 4 + Formes.size() * (OctetsForme + 4) + 4);
    Ecrit32(S, Vue.size());
    S += Vue;
    Ecrit32(S, Groupes.size());
    for (const TGroupeLu& G : Groupes) {
        Ecrit32(S, Decale(G.Lemme));
        Ecrit32(S, G.Lemme.size());
        Ecrit32(S, Decale(G.Nature));
        Ecrit32(S, G.Nature.size());
        Ecrit32(S, G.Premiere);
        Ecrit32(S, G.Fin);
    }
    Ecrit32(S, Formes.size());
    for (const TFormeLue& E : Formes) {
        Ecrit32(S, Decale(E.Mot));
        Ecrit32(S, E.Mot.size());
        Ecrit32(S, Decale(E.Codes));
        Ecrit32(S, E.Codes.size());
        Ecrit32(S, E.Groupe);
    }
    for (const std::uint32_t I : Ordre) Ecrit32(S, I);
    Ecrit32(S, Illisibles);
    Texte = {};
    // What was just written holds together: its sizes are placed, its fields not checked again.
    auto Tenue = std::make_shared<const std::string>(std::move(S));
    const std::string_view Octets = *Tenue;
    return *Dispose(std::move(Tenue), Octets, false);
}

std::string TAnalyses::Image() const { return std::string(m_image); }

std::optional<TAnalyses> TAnalyses::DeImage(std::string Tampon, std::size_t Debut, std::size_t Fin) {
    if (Debut > Fin || Fin > Tampon.size()) return std::nullopt;
    auto Tenue = std::make_shared<const std::string>(std::move(Tampon));
    const std::string_view Octets = std::string_view(*Tenue).substr(Debut, Fin - Debut);
    return DeImage(std::move(Tenue), Octets);
}

std::optional<TAnalyses> TAnalyses::DeImage(std::shared_ptr<const void> Tenue, std::string_view Octets) {
    return Dispose(std::move(Tenue), Octets, true);
}

std::optional<TAnalyses> TAnalyses::Dispose(std::shared_ptr<const void> Tenue, std::string_view Octets,
                                            bool VerifieChamps) {
    // The sizes first: each table where the counts before it say, the image ending just after.
    std::size_t Pos = 0;
    const auto Place = [&Octets, &Pos](std::size_t N) {
        if (Octets.size() - Pos < N) return false;
        Pos += N;
        return true;
    };
    if (!Place(4)) return std::nullopt;
    const std::uint32_t Taille = Lit32(Octets, 0);
    if (!Place(Taille) || !Place(4)) return std::nullopt;
    TAnalyses A;
    A.m_vue = Octets.substr(4, Taille);
    A.m_nbGroupes = Lit32(Octets, Pos - 4);
    const std::size_t DebutGroupes = Pos;
    if (A.m_nbGroupes > Octets.size() / OctetsGroupe || !Place(A.m_nbGroupes * OctetsGroupe) || !Place(4))
        return std::nullopt;
    A.m_groupes = Octets.substr(DebutGroupes, A.m_nbGroupes * OctetsGroupe);
    A.m_nbFormes = Lit32(Octets, Pos - 4);
    const std::size_t DebutFormes = Pos;
    if (A.m_nbFormes > Octets.size() / OctetsForme || !Place(A.m_nbFormes * OctetsForme)) return std::nullopt;
    A.m_formes = Octets.substr(DebutFormes, A.m_nbFormes * OctetsForme);
    const std::size_t DebutOrdre = Pos;
    if (!Place(A.m_nbFormes * std::size_t{4}) || !Place(4) || Pos != Octets.size()) return std::nullopt;
    A.m_ordre = Octets.substr(DebutOrdre, A.m_nbFormes * std::size_t{4});
    A.m_illisibles = Lit32(Octets, Pos - 4);

    // Then every field, read in place and kept nowhere: an offset past the text, a group or a
    // form that does not exist, and the image is refused before any lookup can trust it.
    const auto Vue = [&A](std::string_view Table, std::size_t Ou) {
        const std::uint32_t Decalage = Lit32(Table, Ou);
        const std::uint32_t Longueur = Lit32(Table, Ou + 4);
        return Decalage <= A.m_vue.size() && Longueur <= A.m_vue.size() - Decalage;
    };
    for (std::size_t Ou = 0; VerifieChamps && Ou < A.m_groupes.size(); Ou += OctetsGroupe) {
        const std::uint32_t Premiere = Lit32(A.m_groupes, Ou + 16);
        const std::uint32_t FinG = Lit32(A.m_groupes, Ou + 20);
        if (!Vue(A.m_groupes, Ou) || !Vue(A.m_groupes, Ou + 8) || Premiere > FinG || FinG > A.m_nbFormes)
            return std::nullopt;
    }
    for (std::size_t Ou = 0; VerifieChamps && Ou < A.m_formes.size(); Ou += OctetsForme)
        if (!Vue(A.m_formes, Ou) || !Vue(A.m_formes, Ou + 8) || Lit32(A.m_formes, Ou + 16) >= A.m_nbGroupes)
            return std::nullopt;
    for (std::size_t Ou = 0; VerifieChamps && Ou < A.m_ordre.size(); Ou += 4)
        if (Lit32(A.m_ordre, Ou) >= A.m_nbFormes) return std::nullopt;
    A.m_image = Octets;
    A.m_texte = std::move(Tenue);
    return A;
}

// The fields were all checked when the image was taken; they are bounded again here at no real
// cost, so that a mapped file overwritten in place by another program (never by this one, which
// renames a new image over the old) gives empty or wrong readings, never a read out of bounds.
std::string_view TAnalyses::VueBornee(std::string_view Table, std::size_t Ou) const {
    const std::uint32_t Decalage = Lit32(Table, Ou);
    const std::uint32_t Longueur = Lit32(Table, Ou + 4);
    if (Decalage > m_vue.size() || Longueur > m_vue.size() - Decalage) return {};
    return m_vue.substr(Decalage, Longueur);
}

TAnalyses::TGroupe TAnalyses::Groupe(std::uint32_t I) const {
    if (I >= m_nbGroupes) return {};
    const std::size_t Ou = std::size_t{I} * OctetsGroupe;
    const std::uint32_t Fin = std::min(Lit32(m_groupes, Ou + 20), m_nbFormes);
    return {VueBornee(m_groupes, Ou), VueBornee(m_groupes, Ou + 8), std::min(Lit32(m_groupes, Ou + 16), Fin), Fin};
}

TAnalyses::TEntree TAnalyses::Entree(std::uint32_t I) const {
    if (I >= m_nbFormes) return {};
    const std::size_t Ou = std::size_t{I} * OctetsForme;
    return {VueBornee(m_formes, Ou), VueBornee(m_formes, Ou + 8), Lit32(m_formes, Ou + 16)};
}

std::uint32_t TAnalyses::Ordre(std::uint32_t I) const { return Lit32(m_ordre, std::size_t{I} * 4); }

std::uint32_t TAnalyses::Premier(std::string_view Mot) const {
    std::uint32_t Bas = 0;
    std::uint32_t Haut = m_nbFormes;
    while (Bas < Haut) {
        const std::uint32_t Milieu = Bas + (Haut - Bas) / 2;
        if (Entree(Ordre(Milieu)).Mot < Mot)
            Bas = Milieu + 1;
        else
            Haut = Milieu;
    }
    return Bas;
}

std::vector<TLecture> TAnalyses::Lectures(std::string_view Mot) const {
    std::vector<TLecture> L;
    for (std::uint32_t K = Premier(Mot); K < m_nbFormes; ++K) {
        const TEntree E = Entree(Ordre(K));
        if (E.Mot != Mot) break;
        const TGroupe G = Groupe(E.Groupe);
        for (const std::string_view Code : Decoupe(E.Codes, ' ')) L.push_back({G.Lemme, G.Nature, Code});
    }
    return L;
}

std::vector<TLemme> TAnalyses::Lemmes(std::string_view Mot) const {
    std::vector<TLemme> Resultat;
    std::vector<std::uint32_t> Vus;
    for (std::uint32_t K = Premier(Mot); K < m_nbFormes; ++K) {
        const TEntree E = Entree(Ordre(K));
        if (E.Mot != Mot) break;
        if (std::find(Vus.begin(), Vus.end(), E.Groupe) != Vus.end()) continue;
        Vus.push_back(E.Groupe);
        const TGroupe G = Groupe(E.Groupe);
        TLemme L{G.Lemme, G.Nature, {}};
        for (std::uint32_t I = G.Premiere; I < G.Fin; ++I) {
            const TEntree F = Entree(I);
            L.Formes.push_back({F.Mot, Decoupe(F.Codes, ' ')});
        }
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
