// SPDX-License-Identifier: MPL-2.0
// The per-length tables, the error list and the two list loaders.
#include "dico/dicofichier.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <type_traits>
#include <unistd.h>
#include <utility>

#include "dico/crypte.h"
#include "dico/esd.h"

namespace verbarium {


TMsgErr MsgErr;

namespace {

template <int N>
TVueTable Vue() {
    return {N, Taille[N], Dico<N>.Mot.data(), &Dico<N>.NbreCommuns, &Dico<N>.NbreTotal};
}

template <std::size_t... I>
std::array<TVueTable, LongueurMax + 1> FaitVues(std::index_sequence<I...>) {
    return {TVueTable{}, Vue<static_cast<int>(I) + 1>()...};
}

// Where each table's letters are: its own static storage, or its place in BlocTables().
std::array<TVueTable, LongueurMax + 1> Vues = FaitVues(std::make_index_sequence<LongueurMax>{});

constexpr std::array<std::size_t, LongueurMax + 2> FaitDecalages() {
    std::array<std::size_t, LongueurMax + 2> D{};
    for (std::size_t N = 1; N <= LongueurMax; ++N)
        D[N + 1] = D[N] + static_cast<std::size_t>(Taille[N]) * N;
    return D;
}
constexpr std::array<std::size_t, LongueurMax + 2> Decalages = FaitDecalages();

// What a length outside 1..25 selects: a table that holds nothing.
std::int32_t CompteursVides[2] = {0, 0};

}  // namespace

TVueTable TableDico(int N) {
    if (N < 1 || N > LongueurMax) {
        CompteursVides[0] = 0;
        CompteursVides[1] = 0;
        return {N, 0, nullptr, &CompteursVides[0], &CompteursVides[1]};
    }
    return Vues[static_cast<std::size_t>(N)];
}

// Under AddressSanitizer the tables keep their own storage, whose bounds it guards.
#if defined(__SANITIZE_ADDRESS__)
#define VERBARIUM_SANS_BLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERBARIUM_SANS_BLOC 1
#endif
#endif

char* BlocTables() {
#ifdef VERBARIUM_SANS_BLOC
    return nullptr;
#else
    static char* const Bloc = [] () -> char* {
        // Aligned on a large page, so that the whole block can be made of them.
        constexpr std::size_t Grande = std::size_t{2} << 20;
        const std::size_t Longueur = (Decalages[LongueurMax + 1] + Grande - 1) / Grande * Grande;
        void* Zone = mmap(nullptr, Longueur + Grande, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (Zone == MAP_FAILED) return nullptr;
        char* const Debut = static_cast<char*>(Zone) +
                            ((Grande - (reinterpret_cast<std::uintptr_t>(Zone) & (Grande - 1))) & (Grande - 1));
#ifdef MADV_HUGEPAGE
        madvise(Debut, Longueur, MADV_HUGEPAGE);
#endif
        return Debut;
    }();
    return Bloc;
#endif
}

std::size_t DecalageTable(int N) {
    return N < 1 || N > LongueurMax ? 0 : Decalages[static_cast<std::size_t>(N)];
}

void PlaceTablesDansBloc() {
    char* const Bloc = BlocTables();
    if (Bloc == nullptr) return;
    for (std::size_t N = 1; N <= LongueurMax; ++N) Vues[N].Lettres = Bloc + Decalages[N];
}

void VideDicos() {
    for (int N = 1; N <= LongueurMax; ++N) {
        *Vues[static_cast<std::size_t>(N)].NbreCommuns = 0;
        *Vues[static_cast<std::size_t>(N)].NbreTotal = 0;
    }
}

void AjouteMsgErr(const std::string& Message) {
    // A count set out of range by a caller must not send the write outside Texto.
    if (MsgErr.Nbre < 0) MsgErr.Nbre = 0;
    if (MsgErr.Nbre > NbreMaxMsgErr) MsgErr.Nbre = NbreMaxMsgErr;
    if (MsgErr.Nbre < NbreMaxMsgErr) ++MsgErr.Nbre;
    MsgErr.Texto[static_cast<std::size_t>(MsgErr.Nbre)] = Message;
}

std::string MsgDicoPlein(int K) {
    if (K == 1) return "Le dictionnaire des mots de 1 lettre est plein.";
    return "Le dictionnaire des mots de " + std::to_string(K) + " lettres est plein.";
}

namespace {

constexpr const char* MsgCommunsNonAlpha =
    "Dans le fichier \"Noms_communs.txt\", des caractères non alphabétiques ont été rencontrés.";
constexpr const char* MsgPropresNonAlpha =
    "Dans le fichier \"Noms_propres.dat\", des caractères non alphabétiques ont été rencontrés.";

// One comparison, no branch: the letter loop stays a straight line.
bool EstMajuscule(unsigned char C) { return static_cast<unsigned char>(C - 'A') < 26; }

// Maps the tables' pages in one call each before they are written: one fault per 4 KiB page
// would cost more than all the loading. Only speed depends on it, so a refusal is ignored.
void PrepareTables() {
#ifdef MADV_POPULATE_WRITE
    // Once is enough: the tables live as long as the program, so their pages stay mapped, and a
    // reload (or a fuzzer loading thousands of times a second) must not walk them again.
    static bool Fait = false;
    if (Fait) return;
    Fait = true;
    const auto Page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    if (Page == 0 || (Page & (Page - 1)) != 0) return;
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueTable Table = TableDico(N);
        const auto Debut = reinterpret_cast<std::uintptr_t>(Table.Lettres);
        const std::uintptr_t Fin = Debut + static_cast<std::uintptr_t>(Table.Capacite) * static_cast<std::uintptr_t>(N);
        const std::uintptr_t Decalage = Debut & (Page - 1);
        const std::uintptr_t FinPage = (Fin + Page - 1) & ~(Page - 1);
        madvise(Table.Lettres - Decalage, FinPage - (Debut - Decalage), MADV_POPULATE_WRITE);
    }
#endif
}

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

// The loop both loaders share: skip the header, drop empty and over-long lines silently,
// pass every byte of the others through Lit (which may decipher it), then store the line
// behind the counter Compteur of its table, or report it.
template <typename TLit, typename TCompteur>
void ChargeListe(const char* NomFichier, int LignesInactives, const char* MsgAbsent, const char* MsgNonAlpha,
                 TLit Lit, TCompteur Compteur) {
    if (!OuvreLect(NomFichier)) {
        ++NbreLecturesEchouees;
        AjouteMsgErr(MsgAbsent);
        AjouteMsgErr(MsgInstallation);
        return;
    }
    std::array<TVueTable, LongueurMax + 1> Tables{};
    for (int N = 1; N <= LongueurMax; ++N) Tables[static_cast<std::size_t>(N)] = TableDico(N);
    std::string_view S;
    char Mot[LongueurMax];
    std::int64_t NumLigne = 0;
    while (LisLigne(S)) {
        ++NumLigne;
        if (NumLigne <= LignesInactives) continue;
        const std::size_t K = S.size();
        // Length before letters: an over-long line is dropped silently whatever it holds,
        // and takes no draw from the proper nouns' stream.
        if (K == 0 || K > static_cast<std::size_t>(LongueurMax)) continue;
        const TVueTable& Table = Tables[K];
        std::int32_t* Rang = Compteur(Table);
        // Written straight into the next free entry, which only counts once the word is
        // accepted; a full table gets a scratch copy (the stream still takes every byte).
        const bool Place = *Rang < Table.Capacite;
        char* Dest = Place ? Table.Lettres + static_cast<std::size_t>(*Rang) * K : Mot;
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
            AjouteMsgErr(MsgNonAlpha);
        else if (!Place)
            AjouteMsgErr(MsgDicoPlein(Table.N));
        else
            ++*Rang;
    }
    if (!FermeLect()) ++NbreLecturesEchouees;
}

}  // namespace

std::string DossierProgramme;
std::int32_t NbreLecturesEchouees = 0;

std::string CheminListe(const char* Nom) {
    struct stat Etat {};
    if (::stat(Nom, &Etat) == 0 || DossierProgramme.empty()) return Nom;
    std::string Chemin = DossierProgramme + '/' + Nom;
    return ::stat(Chemin.c_str(), &Etat) == 0 ? Chemin : std::string(Nom);
}

void ChargeCommuns() {
    PrepareTables();
    for (int N = 1; N <= LongueurMax; ++N) *TableDico(N).NbreCommuns = 0;
    ChargeListe(
        CheminListe(NomFichierCommuns).c_str(), LignesInactivesCommuns, MsgCommunsAbsent, MsgCommunsNonAlpha,
        TTelQuel{}, [](const TVueTable& T) { return T.NbreCommuns; });
}

void ChargePropres() {
    RandomInit();
    // Before opening, so the counters are coherent even without the file.
    for (int N = 1; N <= LongueurMax; ++N) *TableDico(N).NbreTotal = *TableDico(N).NbreCommuns;
    ChargeListe(CheminListe(NomFichierPropres).c_str(), LignesInactivesPropres, MsgPropresAbsent, MsgPropresNonAlpha, DecodeChar,
                [](const TVueTable& T) { return T.NbreTotal; });
}

}  // namespace verbarium
