// SPDX-License-Identifier: MPL-2.0
// Saved crossword: writer, reader, and the keeping aside of a refused file.
#include "core/sauvegarde.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/declarations.h"
#include "dico/esd.h"
#include "core/motscroises.h"

namespace verbarium {


namespace {

constexpr std::int32_t TailleRepli = 10;
constexpr int NbreMaxFichiersRefuses = 1000;

// The path of the last refused load; its file is kept aside before the next save there.
std::string CheminRefuse;

std::filesystem::path CheminFs(const std::string& Chemin) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(Chemin.data()), Chemin.size()));
}

bool Existe(const std::filesystem::path& P) {
    std::error_code Err;
    return std::filesystem::exists(std::filesystem::symlink_status(P, Err));
}

// Renames the refused file to the first kept name not yet taken; true when it is out of the
// way (renamed, or gone already).
bool MetDeCote(const std::string& Chemin) {
    try {
        const std::filesystem::path Source = CheminFs(Chemin);
        if (!Existe(Source)) return true;
        for (int N = 1; N <= NbreMaxFichiersRefuses; ++N) {
            const std::filesystem::path Cible = CheminFs(NomFichierRefuse(Chemin, N));
            if (Existe(Cible)) continue;
            std::error_code Err;
            std::filesystem::rename(Source, Cible, Err);
            return !Err;
        }
    } catch (...) {
    }
    return false;
}

void Efface() {
    for (auto& Ligne : EstNoire) Ligne.fill(false);
    for (std::int32_t I = 1; I <= TailleGrilleMax; ++I)
        for (std::int32_t J = 1; J <= TailleGrilleMax; ++J) FixeCellule(J, I, "");
}

bool CaractereLegal(char C) { return C == CaseNoire || C == CaseBlanche || (C >= 'A' && C <= 'Z'); }

}  // namespace

std::string CheminMotsCroises(const std::string& Dossier) {
    std::string Chemin = Dossier;
    if (!Chemin.empty() && Chemin.back() != '/' && Chemin.back() != '\\') Chemin += '/';
    return Chemin + NomFichierMotsCroises;
}

std::string NomFichierRefuse(const std::string& Chemin, int N) {
    const std::size_t DebutNom = Chemin.find_last_of("/\\") + 1;  // 0 when there is no folder
    std::size_t Point = Chemin.rfind('.');
    if (Point == std::string::npos || Point <= DebutNom) Point = Chemin.size();
    return Chemin.substr(0, Point) + " (refusé " + LongIntToString(N) + ")" + Chemin.substr(Point);
}

void SauveMotsCroises(const std::string& Chemin) {
    if (!CheminRefuse.empty() && CheminRefuse == Chemin) {
        // Never write over a refused file that could not be kept aside.
        if (!MetDeCote(Chemin)) return;
        CheminRefuse.clear();
    }
    InitEsd();  // a failed earlier save leaves its lines pending in the writer
    std::string Ligne;
    for (std::int32_t I = 1; I <= NbLignes && I <= TailleGrilleMax; ++I) {
        Ligne.clear();
        for (std::int32_t J = 1; J <= NbColonnes && J <= TailleGrilleMax; ++J) {
            if (EstNoire[I][J]) {
                Ligne += CaseNoire;
            } else {
                const char C = Caractere(Cellule(J, I));
                Ligne += C >= 'A' && C <= 'Z' ? C : CaseBlanche;
            }
        }
        Ecris1(Ligne);
    }
    (void)FermeEcrit1(Chemin);
}

bool ChargeMotsCroises(const std::string& Chemin, std::string* Raison) {
    std::string Motif;
    if (Raison != nullptr) Raison->clear();
    CheminRefuse.clear();

    std::array<std::string, TailleGrilleMax> Lignes;
    std::int32_t NLig = 0;
    std::size_t NCol = 0;
    if (!OuvreLect(Chemin)) {
        Efface();
        NbLignes = TailleRepli;
        NbColonnes = TailleRepli;
        return false;
    }
    std::string S;
    while (Motif.empty() && LisStr(S)) {
        if (NLig == TailleGrilleMax) {
            Motif = "le nombre de lignes est trop grand.";
            break;
        }
        ++NLig;
        if (NLig == 1) NCol = S.size();
        // Tested per line, not per character: an empty line after the first is refused too.
        if (S.size() != NCol) {
            Motif = "les lignes sont de longueurs inégales.";
            break;
        }
        for (const char C : S) {
            if (!CaractereLegal(C)) {
                Motif = "des caractères caractères illégaux ont été rencontrés.";
                break;
            }
        }
        Lignes[NLig - 1] = S;
    }
    if (Motif.empty() && NLig < 2) Motif = "le nombre de lignes est trop petit.";
    if (Motif.empty() && (NCol < 2 || NCol > TailleGrilleMax))
        Motif = "la première ligne doit avoir de 2 à 25 caractères.";
    if (!FermeLect() && Motif.empty()) Motif = "le fichier n'a pas pu être lu jusqu'au bout.";

    Efface();
    if (!Motif.empty()) {
        NbLignes = TailleRepli;
        NbColonnes = TailleRepli;
        CheminRefuse = Chemin;
        if (Raison != nullptr) *Raison = Motif;
        return false;
    }
    for (std::int32_t I = 1; I <= NLig; ++I) {
        const std::string& Ligne = Lignes[I - 1];
        for (std::size_t J = 1; J <= NCol; ++J) {
            const char C = Ligne[J - 1];
            const auto Col = static_cast<std::int32_t>(J);
            EstNoire[I][Col] = C == CaseNoire;
            if (C >= 'A' && C <= 'Z') FixeCellule(Col, I, std::string_view(&C, 1));
        }
    }
    NbLignes = NLig;
    NbColonnes = static_cast<std::int32_t>(NCol);
    return true;
}

}  // namespace verbarium
