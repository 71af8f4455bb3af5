// SPDX-License-Identifier: MPL-2.0
// Spaced repetition of anagram racks and the progress file.
#include "core/entrainement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/declarations.h"
#include "core/points.h"
#include "core/recherche.h"

namespace verbarium {

namespace {

constexpr std::string_view Entete = "# Verbarium, entraînement 1";
constexpr int EssaisTirage = 2000;

bool LitEntier(std::string_view S, std::int64_t& N) {
    if (S.empty()) return false;
    const auto [Fin, Erreur] = std::from_chars(S.data(), S.data() + S.size(), N);
    return Erreur == std::errc() && Fin == S.data() + S.size();
}

std::vector<std::string_view> Champs(std::string_view Ligne) {
    std::vector<std::string_view> C;
    for (;;) {
        const std::size_t Ou = Ligne.find(';');
        C.push_back(Ligne.substr(0, Ou));
        if (Ou == std::string_view::npos) return C;
        Ligne.remove_prefix(Ou + 1);
    }
}

bool EstTirage(std::string_view T) {
    return static_cast<int>(T.size()) >= LongueurTirageMin && static_cast<int>(T.size()) <= LongueurTirageMax &&
           std::is_sorted(T.begin(), T.end()) &&
           std::all_of(T.begin(), T.end(), [](char C) { return C >= 'A' && C <= 'Z'; });
}

TBilanJour& BilanDe(std::vector<TBilanJour>& Jours, std::int64_t Jour) {
    auto It = std::lower_bound(Jours.begin(), Jours.end(), Jour,
                               [](const TBilanJour& B, std::int64_t J) { return B.Jour < J; });
    if (It == Jours.end() || It->Jour != Jour) It = Jours.insert(It, TBilanJour{Jour, 0, 0, 0, 0});
    return *It;
}

std::string TirageAuHasard(int Longueur, std::mt19937& Hasard) {
    std::string Sac;
    for (char C = 'A'; C <= 'Z'; ++C) Sac.append(static_cast<std::size_t>(NbreDansSac(C)), C);
    std::string Tirage;
    for (int I = 0; I < Longueur && !Sac.empty(); ++I) {
        std::uniform_int_distribution<std::size_t> Loi(0, Sac.size() - 1);
        const std::size_t K = Loi(Hasard);
        Tirage += Sac[K];
        Sac.erase(K, 1);
    }
    std::sort(Tirage.begin(), Tirage.end());
    return Tirage;
}

}  // namespace

std::int64_t IntervalleBoite(int Boite) {
    constexpr std::array<std::int64_t, BoiteMax + 1> Jours{0, 0, 1, 3, 7, 21};
    return Jours[static_cast<std::size_t>(std::clamp(Boite, BoiteMin, BoiteMax))];
}

const TFiche* TProgression::Fiche(std::string_view Tirage) const {
    const auto It = std::lower_bound(Fiches.begin(), Fiches.end(), Tirage,
                                     [](const TFiche& F, std::string_view T) { return F.Tirage < T; });
    return It != Fiches.end() && It->Tirage == Tirage ? &*It : nullptr;
}

void TProgression::Note(std::string_view Tirage, std::int32_t Trouves, std::int32_t Manques, std::int64_t Jour) {
    auto It = std::lower_bound(Fiches.begin(), Fiches.end(), Tirage,
                               [](const TFiche& F, std::string_view T) { return F.Tirage < T; });
    if (It == Fiches.end() || It->Tirage != Tirage) It = Fiches.insert(It, TFiche{std::string(Tirage)});
    ++It->Vus;
    if (Manques > 0) {
        ++It->Rates;
        It->Boite = BoiteMin;
    } else {
        It->Boite = std::min(It->Boite + 1, BoiteMax);
    }
    It->Echeance = Jour + IntervalleBoite(It->Boite);
    TBilanJour& B = BilanDe(Jours, Jour);
    ++B.Tirages;
    if (Manques == 0) ++B.Reussis;
    B.Trouves += Trouves;
    B.Manques += Manques;
}

const TBilanJour* TProgression::Bilan(std::int64_t Jour) const {
    for (const TBilanJour& B : Jours)
        if (B.Jour == Jour) return &B;
    return nullptr;
}

std::string TirageDe(std::string_view Mot) {
    std::string T = MajusculesAscii(PlieAccents(Mot));
    if (!std::all_of(T.begin(), T.end(), [](char C) { return C >= 'A' && C <= 'Z'; })) return {};
    std::sort(T.begin(), T.end());
    return T;
}

std::optional<std::string> ProchainTirage(const TLexique& Lexique, const TProgression& Progression,
                                          const TChoixEntrainement& Choix, std::int64_t Jour,
                                          const std::vector<std::string>& Recents, std::mt19937& Hasard) {
    const std::size_t Debut = Recents.size() > EcartMinimal ? Recents.size() - EcartMinimal : 0;
    const auto Recent = [&](const std::string& T) {
        return std::find(Recents.begin() + static_cast<std::ptrdiff_t>(Debut), Recents.end(), T) != Recents.end();
    };
    const TFiche* Meilleure = nullptr;
    for (const TFiche& F : Progression.Fiches) {
        if (F.Echeance > Jour || static_cast<int>(F.Tirage.size()) != Choix.Longueur || Recent(F.Tirage)) continue;
        if (!Meilleure || F.Boite < Meilleure->Boite ||
            (F.Boite == Meilleure->Boite && F.Echeance < Meilleure->Echeance))
            Meilleure = &F;
    }
    if (Meilleure) return Meilleure->Tirage;

    // A new rack: one not in the boxes yet, that makes at least one word.
    const auto Neuf = [&](const std::string& T) {
        return !T.empty() && !Progression.Fiche(T) && !Recent(T) && !Corrige(Lexique, T, {}).Attendus.empty();
    };
    if (Choix.MesMots && !Choix.MesMots->empty()) {
        std::vector<std::string> Candidats;
        for (const std::string& M : *Choix.MesMots) {
            std::string T = TirageDe(M);
            if (static_cast<int>(T.size()) == Choix.Longueur) Candidats.push_back(std::move(T));
        }
        std::sort(Candidats.begin(), Candidats.end());
        Candidats.erase(std::unique(Candidats.begin(), Candidats.end()), Candidats.end());
        std::shuffle(Candidats.begin(), Candidats.end(), Hasard);
        for (const std::string& T : Candidats)
            if (Neuf(T)) return T;
        return std::nullopt;
    }
    for (int Essai = 0; Essai < EssaisTirage; ++Essai) {
        std::string T = TirageAuHasard(Choix.Longueur, Hasard);
        if (Neuf(T)) return T;
    }
    return std::nullopt;
}

TCorrection Corrige(const TLexique& Lexique, std::string_view Tirage, const std::vector<std::string>& Tapes) {
    TCorrection C;
    TRequeteRecherche Requete;
    Requete.Filtre.assign(Tirage.size(), '?');
    Requete.Lettres.assign(Tirage);
    Requete.Max = std::to_string(NbreMaxMotsLimite);
    Requete.Choix = TChoixDico::Communs;
    for (const TMot& M : ChercheMots(Lexique, Requete).Mots) C.Attendus.emplace_back(M.Str.Texte());
    std::sort(C.Attendus.begin(), C.Attendus.end());
    std::vector<std::string> Vus;
    for (const std::string& Tape : Tapes) {
        std::string Mot = MajusculesAscii(PlieAccents(Tape));
        Mot.erase(std::remove_if(Mot.begin(), Mot.end(), [](char Ch) { return Ch == ' ' || Ch == '\t'; }), Mot.end());
        if (Mot.empty() || std::find(Vus.begin(), Vus.end(), Mot) != Vus.end()) continue;
        Vus.push_back(Mot);
        (std::binary_search(C.Attendus.begin(), C.Attendus.end(), Mot) ? C.Trouves : C.Faux).push_back(Mot);
    }
    std::sort(C.Trouves.begin(), C.Trouves.end());
    for (const std::string& A : C.Attendus)
        if (!std::binary_search(C.Trouves.begin(), C.Trouves.end(), A)) C.Manques.push_back(A);
    return C;
}

std::string TexteProgression(const TProgression& P) {
    std::string T(Entete);
    T += '\n';
    for (const TFiche& F : P.Fiches)
        T += "T;" + F.Tirage + ';' + std::to_string(F.Boite) + ';' + std::to_string(F.Echeance) + ';' +
             std::to_string(F.Vus) + ';' + std::to_string(F.Rates) + '\n';
    for (const TBilanJour& B : P.Jours)
        T += "J;" + std::to_string(B.Jour) + ';' + std::to_string(B.Tirages) + ';' + std::to_string(B.Reussis) + ';' +
             std::to_string(B.Trouves) + ';' + std::to_string(B.Manques) + '\n';
    return T;
}

TProgression LitTexteProgression(std::string_view Texte, std::int32_t& Illisibles, std::int32_t& Premiere) {
    TProgression P;
    Illisibles = 0;
    Premiere = 0;
    std::int32_t Numero = 0;
    while (!Texte.empty()) {
        const std::size_t Fin = Texte.find('\n');
        std::string_view Ligne = Texte.substr(0, Fin);
        Texte.remove_prefix(Fin == std::string_view::npos ? Texte.size() : Fin + 1);
        ++Numero;
        if (!Ligne.empty() && Ligne.back() == '\r') Ligne.remove_suffix(1);
        if (Ligne.empty() || Ligne.front() == '#') continue;
        const std::vector<std::string_view> C = Champs(Ligne);
        std::array<std::int64_t, 5> N{};
        bool Bon = C.size() == 6 && (C[0] == "T" || C[0] == "J");
        for (std::size_t I = 0; Bon && I < 5; ++I)
            if (!(C[0] == "T" && I == 0)) Bon = LitEntier(C[I + 1], N[I]) && N[I] >= 0 && N[I] <= (1LL << 40);
        if (Bon && C[0] == "T") {
            Bon = EstTirage(C[1]) && N[1] >= BoiteMin && N[1] <= BoiteMax && N[4] <= N[3] && !P.Fiche(C[1]);
            if (Bon) {
                TFiche F{std::string(C[1]), static_cast<int>(N[1]), N[2], static_cast<std::int32_t>(N[3]),
                         static_cast<std::int32_t>(N[4])};
                const auto It = std::lower_bound(P.Fiches.begin(), P.Fiches.end(), F.Tirage,
                                                 [](const TFiche& X, const std::string& T) { return X.Tirage < T; });
                P.Fiches.insert(It, std::move(F));
            }
        } else if (Bon) {
            Bon = !P.Bilan(N[0]) && N[2] <= N[1];
            if (Bon) {
                BilanDe(P.Jours, N[0]) =
                    TBilanJour{N[0], static_cast<std::int32_t>(N[1]), static_cast<std::int32_t>(N[2]),
                               static_cast<std::int32_t>(N[3]), static_cast<std::int32_t>(N[4])};
            }
        }
        if (!Bon && Illisibles++ == 0) Premiere = Numero;
    }
    return P;
}

TProgression LitProgression(const std::string& Chemin, std::optional<std::string>& Message) {
    Message.reset();
    std::ifstream Fichier(Chemin, std::ios::binary);
    if (!Fichier) return {};
    std::ostringstream Texte;
    Texte << Fichier.rdbuf();
    std::int32_t Illisibles = 0;
    std::int32_t Premiere = 0;
    const std::string Contenu = std::move(Texte).str();
    TProgression P = LitTexteProgression(Contenu, Illisibles, Premiere);
    if (Illisibles > 0) {
        std::error_code Erreur;
        std::filesystem::copy_file(Chemin, Chemin + ".illisible", std::filesystem::copy_options::overwrite_existing,
                                   Erreur);
        Message =
            "Le fichier d'entraînement « " + Chemin + " » a " + std::to_string(Illisibles) +
            " ligne(s) illisible(s), la première à la ligne " + std::to_string(Premiere) +
            " ; elles sont ignorées, le reste est gardé" +
            (Erreur ? std::string(".") : " et le fichier tel qu'il était est copié en « " + Chemin + ".illisible ».");
    }
    return P;
}

bool EcritProgression(const std::string& Chemin, const TProgression& Progression, std::string& Message) {
    const std::string Temporaire = Chemin + ".tmp";
    {
        std::ofstream Sortie(Temporaire, std::ios::binary | std::ios::trunc);
        const std::string Texte = TexteProgression(Progression);
        Sortie.write(Texte.data(), static_cast<std::streamsize>(Texte.size()));
        Sortie.flush();
        if (!Sortie) {
            std::error_code Ignore;
            std::filesystem::remove(Temporaire, Ignore);
            Message = "Le fichier d'entraînement « " + Chemin + " » n'a pas pu être écrit ; l'ancien est gardé.";
            return false;
        }
    }
    std::error_code Erreur;
    std::filesystem::rename(Temporaire, Chemin, Erreur);
    if (Erreur) {
        std::filesystem::remove(Temporaire, Erreur);
        Message = "Le fichier d'entraînement « " + Chemin + " » n'a pas pu être remplacé ; l'ancien est gardé.";
        return false;
    }
    return true;
}

}  // namespace verbarium
