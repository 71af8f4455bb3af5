// SPDX-License-Identifier: MPL-2.0
// The two list loaders and the error list each of them keeps.
#include "dico/dicofichier.h"

#include <sys/stat.h>

#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "dico/crypte.h"
#include "dico/esd.h"

namespace verbarium {

std::string MsgDicoPlein(int K) {
    if (K == 1) return "Le dictionnaire des mots de 1 lettre est plein.";
    return "Le dictionnaire des mots de " + std::to_string(K) + " lettres est plein.";
}

std::string CheminListe(const char* Nom, const std::string& Dossier) {
    struct stat Etat {};
    if (Dossier.empty() || ::stat(Nom, &Etat) == 0) return Nom;
    std::string Chemin = Dossier + '/' + Nom;
    return ::stat(Chemin.c_str(), &Etat) == 0 ? Chemin : std::string(Nom);
}

namespace {

constexpr const char* MsgCommunsNonAlpha =
    "Dans le fichier \"Noms_communs.txt\", des caractères non alphabétiques ont été rencontrés.";
constexpr const char* MsgPropresNonAlpha =
    "Dans le fichier \"Noms_propres.dat\", des caractères non alphabétiques ont été rencontrés.";

// One loader's messages: once 36 are held, each new one replaces the 36th.
class TMsgErr {
public:
    // A view: a list with many bad lines builds no string per line, the 36th is rewritten in place.
    void Ajoute(std::string_view Message) {
        if (m_textes.size() < static_cast<std::size_t>(NbreMaxMsgErr))
            m_textes.emplace_back(Message);
        else
            m_textes.back().assign(Message);
    }
    std::vector<std::string> Textes() && { return std::move(m_textes); }

private:
    std::vector<std::string> m_textes;
};

// One comparison, no branch: the letter loop stays a straight line.
bool EstMajuscule(unsigned char C) { return static_cast<unsigned char>(C - 'A') < 26; }

// Copies K <= 32 bytes with two overlapping fixed-size moves: no call per word.
void CopieCourte(char* Dest, const char* Source, std::size_t K) {
    if (K >= 16) {
        std::memcpy(Dest, Source, 16);
        std::memcpy(Dest + K - 16, Source + K - 16, 16);
    } else if (K >= 8) {
        std::memcpy(Dest, Source, 8);
        std::memcpy(Dest + K - 8, Source + K - 8, 8);
    } else if (K >= 4) {
        std::memcpy(Dest, Source, 4);
        std::memcpy(Dest + K - 4, Source + K - 4, 4);
    } else {
        for (std::size_t I = 0; I < K; ++I) Dest[I] = Source[I];
    }
}

// The common nouns' bytes are taken as they are.
struct TTelQuel {
    unsigned char operator()(unsigned char C) const { return C; }
};

// The loop both loaders share: skip the header, drop empty and over-long lines silently, pass
// every byte of the others through Lit (which may decipher it), then store the line behind the
// counter of its table (Rangs[K]), or report it.
template <typename TLit>
TBilanListe ChargeListe(TLexique& Lexique, const std::array<std::int32_t*, LongueurMax + 1>& Rangs,
                        const std::string& Chemin, int LignesInactives, const char* MsgAbsent, const char* MsgNonAlpha,
                        TLit Lit) {
    TMsgErr Erreurs;
    TBilanListe Bilan;
    TLecteurLignes Lecteur;
    if (!Lecteur.Ouvre(Chemin)) {
        Bilan.Complete = false;
        Bilan.Absente = true;
        Erreurs.Ajoute(MsgAbsent);
        Erreurs.Ajoute(MsgInstallation);
        Bilan.Messages = std::move(Erreurs).Textes();
        return Bilan;
    }
    std::array<char*, LongueurMax + 1> Lettres{};
    for (int N = 1; N <= LongueurMax; ++N) Lettres[static_cast<std::size_t>(N)] = Lexique.LettresTable(N);
    std::string_view S;
    char Mot[LongueurMax];
    std::int64_t NumLigne = 0;
    while (Lecteur.LisLigne(S)) {
        ++NumLigne;
        if (NumLigne <= LignesInactives) continue;
        const std::size_t K = S.size();
        // Length before letters: an over-long line is dropped silently whatever it holds,
        // and takes no draw from the proper nouns' stream.
        if (K == 0 || K > static_cast<std::size_t>(LongueurMax)) continue;
        std::int32_t& Rang = *Rangs[K];
        // Written straight into the next free entry, which only counts once the word is
        // accepted; a full table gets a scratch copy (the stream still takes every byte).
        const bool Place = Rang < Taille[K];
        char* Dest = Place ? Lettres[K] + static_cast<std::size_t>(Rang) * K : Mot;
        unsigned Hors = 0;
        if constexpr (std::is_same_v<TLit, TTelQuel>) {
            // Plain text: one copy, then a check the compiler can run on many bytes at once.
            CopieCourte(Dest, S.data(), K);
            for (std::size_t I = 0; I < K; ++I) Hors |= EstMajuscule(static_cast<unsigned char>(S[I])) ? 0U : 1U;
        } else {
            for (std::size_t I = 0; I < K; ++I) {
                // Every byte is read, even after a bad one, to keep the stream in step.
                const auto C = static_cast<unsigned char>(Lit(static_cast<unsigned char>(S[I])));
                Dest[I] = static_cast<char>(C);
                Hors |= EstMajuscule(C) ? 0U : 1U;
            }
        }
        if (Hors != 0)
            Erreurs.Ajoute(MsgNonAlpha);
        else if (!Place)
            Erreurs.Ajoute(MsgDicoPlein(static_cast<int>(K)));
        else
            ++Rang;
    }
    if (!Lecteur.Ferme()) Bilan.Complete = false;
    Bilan.Messages = std::move(Erreurs).Textes();
    return Bilan;
}

}  // namespace

TBilanListe ChargeCommuns(TLexique& Lexique, const TOptionsChargement& Options) {
    std::array<std::int32_t*, LongueurMax + 1> Rangs{};
    for (int N = 1; N <= LongueurMax; ++N) {
        Lexique.NbreCommuns(N) = 0;
        Rangs[static_cast<std::size_t>(N)] = &Lexique.NbreCommuns(N);
    }
    return ChargeListe(Lexique, Rangs, CheminListe(NomFichierCommuns, Options.DossierProgramme), LignesInactivesCommuns,
                       MsgCommunsAbsent, MsgCommunsNonAlpha, TTelQuel{});
}

TBilanListe ChargePropres(TLexique& Lexique, const TOptionsChargement& Options) {
    std::array<std::int32_t*, LongueurMax + 1> Rangs{};
    // Before opening, so the counters are coherent even without the file.
    for (int N = 1; N <= LongueurMax; ++N) {
        Lexique.NbreTotal(N) = Lexique.NbreCommuns(N);
        Rangs[static_cast<std::size_t>(N)] = &Lexique.NbreTotal(N);
    }
    TFluxCle Flux;
    return ChargeListe(Lexique, Rangs, CheminListe(NomFichierPropres, Options.DossierProgramme), LignesInactivesPropres,
                       MsgPropresAbsent, MsgPropresNonAlpha, [&Flux](unsigned char C) { return Flux.DecodeChar(C); });
}

}  // namespace verbarium
