// SPDX-License-Identifier: MPL-2.0
// The image of the tables: written after a plain loading, read back when both lists are
// exactly the files it was made from.
//
// Layout (native byte order; the magic fails on another order):
//   "VRBTABLE", u32 version, u32 header length,
//   per file (common nouns, proper nouns, notes): u32 path length, path, u64 device, u64 inode,
//     i64 size, i64 mtime s, i64 mtime ns, i64 ctime s, i64 ctime ns,
//   u32 1 when the notes file was there (its identity is zeros otherwise),
//   u32 count and u64 fingerprint of the user's words given to the loading,
//   per length 1..25: i32 capacity of the table (an image made for other capacities is refused),
//   per length 1..25: i32 common count, i32 total count,
//   u32 lemmas, u32 bytes of their texts,
//   u32 common-noun messages, u32 proper-noun messages, u32 notes messages, each message as
//   u32 length + bytes,
//   per section below, u64 checksum of its bytes, then the u64 checksum of every header byte
//   before it (the header length counts it);
//   then the body, in sections: per table 1..25 its used letters then their notes (a byte each),
//   per table 1..25 its lemma ids (u32 each), then the lemmas' offsets (lemmas + 1 u32) and
//   letters. A query reads and checks the sections it needs only.
#include "dico/cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "dico/dicofichier.h"
#include "dico/notes.h"

namespace verbarium {

namespace {

constexpr std::array<char, 8> Magie = {'V', 'R', 'B', 'T', 'A', 'B', 'L', 'E'};
// Far above what two paths and 72 messages take; a larger header is damage.
constexpr std::size_t EnteteMax = 65536;
constexpr std::size_t MessageMax = 4096;
// The tables hold a few MB of letters.
constexpr off_t ImageMax = off_t{64} << 20;
// Far above the lemmas of every entry of the tables.
constexpr std::uint32_t TextesLemmesMax = std::uint32_t{16} << 20;

// The identity of one list as the loader will open it.
struct TEtatFichier {
    std::uint64_t Dev = 0;
    std::uint64_t Ino = 0;
    std::int64_t Taille = 0;
    std::int64_t MSec = 0;
    std::int64_t MNsec = 0;
    std::int64_t CSec = 0;
    std::int64_t CNsec = 0;
    bool operator==(const TEtatFichier&) const = default;
};

// Common nouns, proper nouns, notes.
constexpr std::size_t NbreFichiers = 3;

struct TCle {
    std::array<std::string, NbreFichiers> Chemins;
    std::array<TEtatFichier, NbreFichiers> Etats;
    std::uint32_t NotesPresentes = 0;
    std::uint32_t NbreMotsUtilisateur = 0;
    std::uint64_t EmpreinteMotsUtilisateur = 0;
    bool operator==(const TCle&) const = default;
};

// A 64-bit FNV-1a over a sequence of byte strings.
struct TEmpreinte {
    std::uint64_t H = 0xCBF29CE484222325ULL;
    void Ajoute(std::string_view S) {
        for (const char C : S) {
            H ^= static_cast<unsigned char>(C);
            H *= 0x100000001B3ULL;
        }
        H ^= 0x1FF;  // outside any byte: "AB"+"C" and "A"+"BC" differ
        H *= 0x100000001B3ULL;
    }
    template <typename T>
    void AjouteValeur(const T& V) {
        Ajoute(std::string_view(reinterpret_cast<const char*>(&V), sizeof V));
    }
};

// Changes with any word, note, lemma or order of the user's words.
std::uint64_t EmpreinteMots(const std::vector<TMotUtilisateur>& Mots) {
    TEmpreinte E;
    for (const TMotUtilisateur& M : Mots) {
        E.Ajoute(M.Mot);
        E.Ajoute(std::string_view(reinterpret_cast<const char*>(&M.Note), 1));
        E.Ajoute(M.Lemme);
    }
    return E.H;
}

bool EtatFichier(const std::string& Chemin, TEtatFichier& Etat) {
    struct stat S {};
    if (::stat(Chemin.c_str(), &S) != 0 || !S_ISREG(S.st_mode)) return false;
    Etat = {static_cast<std::uint64_t>(S.st_dev),         static_cast<std::uint64_t>(S.st_ino),
            static_cast<std::int64_t>(S.st_size),         static_cast<std::int64_t>(S.st_mtim.tv_sec),
            static_cast<std::int64_t>(S.st_mtim.tv_nsec), static_cast<std::int64_t>(S.st_ctim.tv_sec),
            static_cast<std::int64_t>(S.st_ctim.tv_nsec)};
    return true;
}

// The paths the loaders will open and their files; false when either list is not a regular
// file (a missing list is never cached: the loaders' own messages say what is wrong). A missing
// notes file is part of the key.
bool LitCle(TCle& Cle, const std::string& Dossier, const std::vector<TMotUtilisateur>& Mots) {
    Cle.Chemins[0] = CheminListe(NomFichierCommuns, Dossier);
    Cle.Chemins[1] = CheminListe(NomFichierPropres, Dossier);
    Cle.Chemins[2] = CheminListe(NomFichierNotes, Dossier);
    Cle.NotesPresentes = EtatFichier(Cle.Chemins[2], Cle.Etats[2]) ? 1 : 0;
    Cle.NbreMotsUtilisateur = static_cast<std::uint32_t>(Mots.size());
    Cle.EmpreinteMotsUtilisateur = EmpreinteMots(Mots);
    if (Cle.NotesPresentes == 0) Cle.Etats[2] = {};
    return EtatFichier(Cle.Chemins[0], Cle.Etats[0]) && EtatFichier(Cle.Chemins[1], Cle.Etats[1]);
}

// The path whatever the working folder: resolved when the file is there, else made absolute
// (a notes file yet to appear).
std::string Canonique(const std::string& Chemin) {
    if (char* Resolu = ::realpath(Chemin.c_str(), nullptr)) {
        std::string S(Resolu);
        std::free(Resolu);
        return S;
    }
    if (!Chemin.empty() && Chemin.front() == '/') return Chemin;
    std::array<char, PATH_MAX> Ici{};
    if (::getcwd(Ici.data(), Ici.size()) == nullptr) return Chemin;
    return std::string(Ici.data()) + '/' + Chemin;
}

// "tables-<hash>.bin": the same name for the same files, capacities and user's words, whatever
// the lists' state (a changed list replaces its own image, never another checkout's).
std::string NomImage(const TCle& Cle) {
    TEmpreinte E;
    for (const std::string& Chemin : Cle.Chemins) E.Ajoute(Canonique(Chemin));
    for (int N = 1; N <= LongueurMax; ++N) E.AjouteValeur(Taille[static_cast<std::size_t>(N)]);
    E.AjouteValeur(Cle.NbreMotsUtilisateur);
    E.AjouteValeur(Cle.EmpreinteMotsUtilisateur);
    static constexpr char Chiffres[] = "0123456789abcdef";
    std::string Nom = PrefixeFichierCache;
    for (int Decalage = 60; Decalage >= 0; Decalage -= 4) Nom += Chiffres[E.H >> Decalage & 0xF];
    return Nom + SuffixeFichierCache;
}

// Exactly a name NomImage gives (never a temporary file another run is still writing).
bool EstNomImage(std::string_view Nom) {
    const std::string_view Prefixe = PrefixeFichierCache, Suffixe = SuffixeFichierCache;
    if (Nom.size() != Prefixe.size() + 16 + Suffixe.size() || !Nom.starts_with(Prefixe) || !Nom.ends_with(Suffixe))
        return false;
    return std::all_of(Nom.begin() + static_cast<std::ptrdiff_t>(Prefixe.size()),
                       Nom.end() - static_cast<std::ptrdiff_t>(Suffixe.size()),
                       [](char C) { return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f'); });
}

// Keeps the ImagesMax most recently used images of the folder, Gardee among them, and removes
// the single image of earlier versions. A run still reading a removed image keeps reading it.
void Elague(const std::string& Dossier, const std::string& Gardee) {
    ::unlink((Dossier + "/tables.bin").c_str());  // a folder of that name stays
    DIR* D = ::opendir(Dossier.c_str());
    if (D == nullptr) return;
    struct TImage {
        std::string Chemin;
        struct timespec Date;
    };
    std::vector<TImage> Images;
    while (const dirent* Entree = ::readdir(D)) {
        if (!EstNomImage(Entree->d_name)) continue;
        std::string Chemin = Dossier + '/' + Entree->d_name;
        struct stat S {};
        if (Chemin == Gardee || ::lstat(Chemin.c_str(), &S) != 0 || !S_ISREG(S.st_mode)) continue;
        Images.push_back({std::move(Chemin), S.st_mtim});
    }
    ::closedir(D);
    if (Images.size() < ImagesMax) return;
    std::sort(Images.begin(), Images.end(), [](const TImage& A, const TImage& B) {
        return A.Date.tv_sec != B.Date.tv_sec ? A.Date.tv_sec > B.Date.tv_sec : A.Date.tv_nsec > B.Date.tv_nsec;
    });
    for (std::size_t I = ImagesMax - 1; I < Images.size(); ++I) ::unlink(Images[I].Chemin.c_str());
}

bool Avant(std::int64_t Sec, std::int64_t Nsec, const struct timespec& T) {
    return Sec < T.tv_sec || (Sec == T.tv_sec && Nsec < T.tv_nsec);
}

// Four independent lanes of 8-byte rounds: fast over 3 MB, and any changed byte or length
// changes the result.
class TSomme {
public:
    void Ajoute(const void* Donnees, std::size_t N) {
        const auto* P = static_cast<const unsigned char*>(Donnees);
        m_total += N;
        if (m_reste > 0) {
            const std::size_t K = std::min(N, Bloc - m_reste);
            std::memcpy(m_tampon.data() + m_reste, P, K);
            m_reste += K;
            P += K;
            N -= K;
            if (m_reste < Bloc) return;
            Tour(m_tampon.data());
            m_reste = 0;
        }
        // Lanes in locals: stored in the object, they could alias the bytes and be reloaded.
        std::uint64_t L0 = m_lanes[0], L1 = m_lanes[1], L2 = m_lanes[2], L3 = m_lanes[3];
        for (; N >= Bloc; N -= Bloc, P += Bloc) {
            std::uint64_t W[4];
            std::memcpy(W, P, Bloc);
            L0 = Melange(L0, W[0]);
            L1 = Melange(L1, W[1]);
            L2 = Melange(L2, W[2]);
            L3 = Melange(L3, W[3]);
        }
        m_lanes = {L0, L1, L2, L3};
        if (N > 0) std::memcpy(m_tampon.data(), P, N);
        m_reste = N;
    }

    std::uint64_t Fin() {
        std::memset(m_tampon.data() + m_reste, 0, Bloc - m_reste);
        Tour(m_tampon.data());
        std::uint64_t H = static_cast<std::uint64_t>(m_total) * P5;
        for (const std::uint64_t L : m_lanes) {
            H ^= Melange(0, L);
            H = std::rotl(H, 27) * P1 + P4;
        }
        H ^= H >> 33;
        H *= P2;
        H ^= H >> 29;
        H *= P3;
        H ^= H >> 32;
        return H;
    }

private:
    static constexpr std::size_t Bloc = 32;
    static constexpr std::uint64_t P1 = 0x9E3779B185EBCA87ULL;
    static constexpr std::uint64_t P2 = 0xC2B2AE3D27D4EB4FULL;
    static constexpr std::uint64_t P3 = 0x165667B19E3779F9ULL;
    static constexpr std::uint64_t P4 = 0x85EBCA77C2B2AE63ULL;
    static constexpr std::uint64_t P5 = 0x27D4EB2F165667C5ULL;

    static std::uint64_t Melange(std::uint64_t L, std::uint64_t W) { return std::rotl(L + W * P2, 31) * P1; }

    void Tour(const unsigned char* P) {
        for (std::size_t I = 0; I < 4; ++I) {
            std::uint64_t W = 0;
            std::memcpy(&W, P + 8 * I, 8);
            m_lanes[I] = Melange(m_lanes[I], W);
        }
    }

    std::array<std::uint64_t, 4> m_lanes = {P1 + P2, P2, 0, 0 - P1};
    std::array<unsigned char, Bloc> m_tampon{};
    std::size_t m_reste = 0;
    std::uint64_t m_total = 0;
};

// The header, built field by field.
class TEcriture {
public:
    template <typename T>
    void Ajoute(T Valeur) {
        Octets.append(reinterpret_cast<const char*>(&Valeur), sizeof Valeur);
    }
    void Texte(const std::string& S) {
        Ajoute(static_cast<std::uint32_t>(S.size()));
        Octets += S;
    }
    std::string Octets;
};

// The header, read field by field; any field past the end sets Ok to false.
class TLecture {
public:
    TLecture(const unsigned char* Debut, std::size_t Longueur) : m_p(Debut), m_reste(Longueur) {}
    template <typename T>
    T Lit() {
        T Valeur{};
        if (m_reste < sizeof Valeur) {
            Ok = false;
            return Valeur;
        }
        std::memcpy(&Valeur, m_p, sizeof Valeur);
        m_p += sizeof Valeur;
        m_reste -= sizeof Valeur;
        return Valeur;
    }
    std::string Texte() {
        const auto N = Lit<std::uint32_t>();
        if (!Ok || N > MessageMax || N > m_reste) {
            Ok = false;
            return {};
        }
        std::string S(reinterpret_cast<const char*>(m_p), N);
        m_p += N;
        m_reste -= N;
        return S;
    }
    bool Ok = true;
    std::size_t Reste() const { return m_reste; }

private:
    const unsigned char* m_p;
    std::size_t m_reste;
};

void EcritCle(TEcriture& E, const TCle& Cle) {
    for (std::size_t I = 0; I < NbreFichiers; ++I) {
        E.Texte(Cle.Chemins[I]);
        const TEtatFichier& F = Cle.Etats[I];
        E.Ajoute(F.Dev);
        E.Ajoute(F.Ino);
        for (const std::int64_t V : {F.Taille, F.MSec, F.MNsec, F.CSec, F.CNsec}) E.Ajoute(V);
    }
    E.Ajoute(Cle.NotesPresentes);
    E.Ajoute(Cle.NbreMotsUtilisateur);
    E.Ajoute(Cle.EmpreinteMotsUtilisateur);
}

TCle LitCleImage(TLecture& L) {
    TCle Cle;
    for (std::size_t I = 0; I < NbreFichiers; ++I) {
        Cle.Chemins[I] = L.Texte();
        TEtatFichier& F = Cle.Etats[I];
        F.Dev = L.Lit<std::uint64_t>();
        F.Ino = L.Lit<std::uint64_t>();
        for (std::int64_t* V : {&F.Taille, &F.MSec, &F.MNsec, &F.CSec, &F.CNsec}) *V = L.Lit<std::int64_t>();
    }
    Cle.NotesPresentes = L.Lit<std::uint32_t>();
    Cle.NbreMotsUtilisateur = L.Lit<std::uint32_t>();
    Cle.EmpreinteMotsUtilisateur = L.Lit<std::uint64_t>();
    return Cle;
}

std::size_t OctetsTable(const TVueDico& Table) {
    return static_cast<std::size_t>(Table.NbreTotal) * static_cast<std::size_t>(Table.N);
}

// Creates each missing level of the folder.
bool CreeDossier(const std::string& Dossier) {
    for (std::size_t Pos = 1; Pos <= Dossier.size(); ++Pos) {
        if (Pos < Dossier.size() && Dossier[Pos] != '/') continue;
        const std::string Niveau = Dossier.substr(0, Pos);
        if (::mkdir(Niveau.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat S {};
    return ::stat(Dossier.c_str(), &S) == 0 && S_ISDIR(S.st_mode);
}

bool EcritTout(int Fd, const char* P, std::size_t N) {
    while (N > 0) {
        const ssize_t Ecrit = ::write(Fd, P, N);
        if (Ecrit < 0 && errno == EINTR) continue;
        if (Ecrit <= 0) return false;
        P += Ecrit;
        N -= static_cast<std::size_t>(Ecrit);
    }
    return true;
}

// Fills every buffer from Position on; false on an error or an early end.
bool LitVecteurs(int Fd, iovec* V, int NbreV, off_t Position) {
    while (NbreV > 0) {
        const ssize_t Lu = ::preadv(Fd, V, NbreV, Position);
        if (Lu < 0 && errno == EINTR) continue;
        if (Lu <= 0) return false;
        Position += Lu;
        auto Reste = static_cast<std::size_t>(Lu);
        while (NbreV > 0 && Reste >= V->iov_len) {
            Reste -= V->iov_len;
            ++V;
            --NbreV;
        }
        if (NbreV > 0) {
            V->iov_base = static_cast<char*>(V->iov_base) + Reste;
            V->iov_len -= Reste;
        }
    }
    return true;
}

// Blocks of 64 bytes, each a loop of fixed length the compiler turns into vector code, then the
// tail byte by byte.
bool Majuscules(const char* P, std::size_t N) {
    constexpr std::size_t Bloc = 64;
    unsigned char Hors = 0;
    std::size_t I = 0;
    for (; I + Bloc <= N; I += Bloc) {
        unsigned char H = 0;
        for (std::size_t K = 0; K < Bloc; ++K)
            H |= static_cast<unsigned char>(static_cast<unsigned char>(P[I + K]) - 'A') > 25 ? 1 : 0;
        Hors |= H;
    }
    for (; I < N; ++I) Hors |= static_cast<unsigned char>(static_cast<unsigned char>(P[I]) - 'A') > 25 ? 1 : 0;
    return Hors == 0;
}

// Whether every one of N values is at most Limite: blocks of fixed length without an early
// exit, which the compiler turns into vector code, then the tail.
template <typename T>
bool AuPlus(const T* P, std::size_t N, T Limite) {
    constexpr std::size_t Bloc = 64;
    T Hors = 0;
    std::size_t I = 0;
    for (; I + Bloc <= N; I += Bloc) {
        T H = 0;
        for (std::size_t K = 0; K < Bloc; ++K) H |= static_cast<T>(P[I + K] > Limite);
        Hors |= H;
    }
    for (; I < N; ++I) Hors |= static_cast<T>(P[I] > Limite);
    return Hors == 0;
}

ssize_t LitDebut(int Fd, std::vector<unsigned char>& Tampon) {
    ssize_t Lu = -1;
    do Lu = ::pread(Fd, Tampon.data(), Tampon.size(), 0);
    while (Lu < 0 && errno == EINTR);
    return Lu;
}

// Sections of the body, each with its own checksum in the header, so that a query reads and
// checks only the tables it needs: the letters then notes of table N at [N], table N's lemma
// ids at [LongueurMax + N], the lemmas (offsets then letters) at [SectionLemmes]; [0] unused.
constexpr std::size_t SectionLemmes = 2 * LongueurMax + 1;
constexpr std::size_t NbreSections = SectionLemmes + 1;

// What the header says, read without trusting it: every count is checked before it is used.
struct TEntete {
    std::uint32_t Longueur = 0;  // the header's bytes, its checksum included
    TCle Cle;
    std::array<std::int32_t, LongueurMax + 1> Capacites{};
    std::array<std::int32_t, LongueurMax + 1> Communs{};
    std::array<std::int32_t, LongueurMax + 1> Totaux{};
    std::uint32_t NbreLemmes = 0;
    std::uint32_t TailleTextes = 0;
    std::uint32_t NbreCommuns = 0;
    std::uint32_t NbreNotes = 0;
    std::vector<std::string> Messages;
    std::array<std::uint64_t, NbreSections> Sommes{};
    // Where each section starts in the image and how long it is.
    std::array<std::uint64_t, NbreSections> Debuts{};
    std::array<std::uint64_t, NbreSections> Tailles{};
    std::uint64_t TailleImage = 0;
};

// Parses the header in Octets (at least its announced length); false when any field is out of
// bounds or its checksum is wrong (unless SansSomme). The capacities are read, not compared.
bool LitEntete(const unsigned char* Octets, std::size_t Longueur, TEntete& E, bool SansSomme = false) {
    TLecture L(Octets, Longueur);
    const auto M = L.Lit<std::array<char, 8>>();
    const auto Version = L.Lit<std::uint32_t>();
    E.Longueur = L.Lit<std::uint32_t>();
    if (!L.Ok || M != Magie || Version != VersionCache || E.Longueur < 24 || E.Longueur > Longueur ||
        E.Longueur > EnteteMax)
        return false;
    std::uint64_t Somme = 0;
    std::memcpy(&Somme, Octets + E.Longueur - 8, sizeof Somme);
    if (!SansSomme && SommeControle(Octets, E.Longueur - 8) != Somme) return false;
    L = TLecture(Octets + 16, E.Longueur - 16 - 8);
    E.Cle = LitCleImage(L);
    for (int N = 1; N <= LongueurMax; ++N) E.Capacites[static_cast<std::size_t>(N)] = L.Lit<std::int32_t>();
    for (int N = 1; N <= LongueurMax; ++N) {
        E.Communs[static_cast<std::size_t>(N)] = L.Lit<std::int32_t>();
        E.Totaux[static_cast<std::size_t>(N)] = L.Lit<std::int32_t>();
    }
    E.NbreLemmes = L.Lit<std::uint32_t>();
    E.TailleTextes = L.Lit<std::uint32_t>();
    E.NbreCommuns = L.Lit<std::uint32_t>();
    const auto NbrePropres = L.Lit<std::uint32_t>();
    E.NbreNotes = L.Lit<std::uint32_t>();
    if (!L.Ok || E.NbreCommuns > NbreMaxMsgErr || NbrePropres > NbreMaxMsgErr || E.NbreNotes > 1) return false;
    for (std::uint32_t I = 0; I < E.NbreCommuns + NbrePropres + E.NbreNotes && L.Ok; ++I)
        E.Messages.push_back(L.Texte());
    for (std::size_t I = 1; I < NbreSections; ++I) E.Sommes[I] = L.Lit<std::uint64_t>();
    if (!L.Ok || L.Reste() != 0) return false;  // the header ends exactly there
    if (E.TailleTextes > TextesLemmesMax || E.NbreLemmes > E.TailleTextes) return false;
    for (int N = 1; N <= LongueurMax; ++N) {
        const auto T = E.Totaux[static_cast<std::size_t>(N)];
        if (T < 0 || T > Taille[static_cast<std::size_t>(N)]) return false;
        E.Tailles[static_cast<std::size_t>(N)] = static_cast<std::uint64_t>(T) * static_cast<std::uint64_t>(N + 1);
        E.Tailles[LongueurMax + static_cast<std::size_t>(N)] = static_cast<std::uint64_t>(T) * sizeof(TIdLemme);
    }
    E.Tailles[SectionLemmes] = (std::uint64_t{E.NbreLemmes} + 1) * sizeof(std::uint32_t) + E.TailleTextes;
    std::uint64_t Position = E.Longueur;
    for (std::size_t I = 1; I < NbreSections; ++I) {
        E.Debuts[I] = Position;
        Position += E.Tailles[I];
    }
    E.TailleImage = Position;
    return true;
}

// Reads the image at Chemin into the lexicon when it matches Cle in every respect, the tables
// of Options' lengths only (their lemmas too when Options asks for them); on a refusal the
// lexicon's counters and messages are left as they were.
bool LitImage(const std::string& Chemin, const TCle& Cle, const TOptionsChargement& Options, TLexique& Lexique) {
    const int Fd = ::open(Chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) return false;
    struct Fermeture {
        int Fd;
        ~Fermeture() { ::close(Fd); }
    } Garde{Fd};
    struct stat S {};
    if (::fstat(Fd, &S) != 0 || !S_ISREG(S.st_mode) || S.st_size < 16 || S.st_size > ImageMax) return false;

    // The header usually fits in the first read; a longer one (long paths) takes a second.
    std::vector<unsigned char> Tampon(std::min(static_cast<std::size_t>(S.st_size), std::size_t{4096}));
    ssize_t Lu = LitDebut(Fd, Tampon);
    if (Lu < 16) return false;
    std::uint32_t Annonce = 0;
    std::memcpy(&Annonce, Tampon.data() + 12, sizeof Annonce);
    if (Annonce > static_cast<std::size_t>(Lu) && Annonce <= EnteteMax &&
        Annonce <= static_cast<std::uint64_t>(S.st_size)) {
        Tampon.resize(Annonce);
        Lu = LitDebut(Fd, Tampon);
    }
    TEntete E;
    if (Lu < 16 || !LitEntete(Tampon.data(), static_cast<std::size_t>(Lu), E) || E.Cle != Cle) return false;
    for (int N = 1; N <= LongueurMax; ++N) {
        const auto I = static_cast<std::size_t>(N);
        if (E.Capacites[I] != Taille[I] || E.Communs[I] < 0 || E.Communs[I] > E.Totaux[I]) return false;
    }
    if (static_cast<std::uint64_t>(S.st_size) != E.TailleImage) return false;

    const auto Voulue = [&](int N) { return (Options.Longueurs >> N & 1U) != 0; };
    const auto Total = [&](int N) { return static_cast<std::size_t>(E.Totaux[static_cast<std::size_t>(N)]); };
    std::vector<std::uint32_t> Debuts;
    std::string Textes;
    if (Options.Lemmes) {
        Debuts.resize(std::size_t{E.NbreLemmes} + 1);
        Textes.assign(E.TailleTextes, '\0');
    }
    // The sections wanted, in the image's order: one read for each run of adjacent ones.
    struct TPart {
        std::size_t Section;
        void* Ou;
        std::size_t Combien;
    };
    std::vector<TPart> Parts;
    for (int N = 1; N <= LongueurMax; ++N)
        if (Voulue(N)) {
            Parts.push_back(
                {static_cast<std::size_t>(N), Lexique.LettresTable(N), Total(N) * static_cast<std::size_t>(N)});
            Parts.push_back({static_cast<std::size_t>(N), Lexique.NotesTable(N), Total(N)});
        }
    if (Options.Lemmes) {
        for (int N = 1; N <= LongueurMax; ++N)
            if (Voulue(N))
                Parts.push_back(
                    {LongueurMax + static_cast<std::size_t>(N), Lexique.LemmesTable(N), Total(N) * sizeof(TIdLemme)});
        Parts.push_back({SectionLemmes, Debuts.data(), Debuts.size() * sizeof(std::uint32_t)});
        Parts.push_back({SectionLemmes, Textes.data(), Textes.size()});
    }
    Lexique.PrepareTables(Options.Longueurs);
    // Reads the parts [Premier, Fin), whole sections, then checks each section against its
    // checksum and, for a table, its letters, notes and lemma ids against their bounds (even an
    // image that passes the checksums by chance cannot put anything but A..Z in a table, a note
    // above 100 or a lemma that does not exist).
    const auto Traite = [&](std::size_t Premier, std::size_t Fin) {
        std::array<iovec, 3 * LongueurMax + 3> Vecteurs{};
        int NbreV = 0;
        std::uint64_t DebutSuite = 0;
        std::uint64_t FinSuite = 0;
        for (std::size_t I = Premier; I <= Fin; ++I) {
            // A section starts where the previous one ended, or a new run begins.
            const bool Neuve = I < Fin && (I == Premier || Parts[I].Section != Parts[I - 1].Section) &&
                               E.Debuts[Parts[I].Section] != FinSuite;
            if ((I == Fin || Neuve) && NbreV > 0) {
                if (!LitVecteurs(Fd, Vecteurs.data(), NbreV, static_cast<off_t>(DebutSuite))) return false;
                NbreV = 0;
            }
            if (I == Fin) break;
            if (I == Premier || Parts[I].Section != Parts[I - 1].Section) {
                if (NbreV == 0) DebutSuite = E.Debuts[Parts[I].Section];
                FinSuite = E.Debuts[Parts[I].Section] + E.Tailles[Parts[I].Section];
            }
            if (Parts[I].Combien > 0) Vecteurs[static_cast<std::size_t>(NbreV++)] = {Parts[I].Ou, Parts[I].Combien};
        }
        for (std::size_t I = Premier; I < Fin;) {
            TSomme Calcul;
            const std::size_t Section = Parts[I].Section;
            const std::size_t Debut = I;
            for (; I < Fin && Parts[I].Section == Section; ++I) Calcul.Ajoute(Parts[I].Ou, Parts[I].Combien);
            if (Calcul.Fin() != E.Sommes[Section]) return false;
            const TPart& P = Parts[Debut];
            if (Section <= LongueurMax) {
                const TPart& Notes = Parts[Debut + 1];
                if (!Majuscules(static_cast<const char*>(P.Ou), P.Combien) ||
                    !AuPlus(static_cast<const std::uint8_t*>(Notes.Ou), Notes.Combien, NoteMax))
                    return false;
            } else if (Section < SectionLemmes &&
                       !AuPlus(static_cast<const TIdLemme*>(P.Ou), P.Combien / sizeof(TIdLemme),
                               static_cast<TIdLemme>(E.NbreLemmes))) {
                return false;
            }
        }
        return true;
    };
    // A whole image is read and checked by a few threads, each its share of the sections.
    std::size_t Octets = 0;
    for (const TPart& P : Parts) Octets += P.Combien;
    constexpr std::size_t SeuilParallele = std::size_t{1} << 20;
    const std::size_t NbreFils =
        Octets < SeuilParallele ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::size_t> Bornes{0};
    for (std::size_t I = 0, Cumul = 0; I < Parts.size(); ++I) {
        Cumul += Parts[I].Combien;
        const bool FinSection = I + 1 == Parts.size() || Parts[I + 1].Section != Parts[I].Section;
        if (FinSection && Bornes.size() < NbreFils && Cumul * NbreFils >= Octets * Bornes.size())
            Bornes.push_back(I + 1);
    }
    if (Bornes.size() == 1 || Bornes.back() != Parts.size()) Bornes.push_back(Parts.size());
    std::vector<char> Bons(Bornes.size() - 1, 0);
    {
        std::vector<std::thread> Fils;
        for (std::size_t K = 1; K + 1 < Bornes.size(); ++K) {
            try {
                Fils.emplace_back([&, K] { Bons[K] = Traite(Bornes[K], Bornes[K + 1]) ? 1 : 0; });
            } catch (const std::system_error&) {
                Bons[K] = Traite(Bornes[K], Bornes[K + 1]) ? 1 : 0;  // no thread to be had: here
            }
        }
        Bons[0] = Traite(Bornes[0], Bornes[1]) ? 1 : 0;
        for (std::thread& F : Fils) F.join();
    }
    if (std::find(Bons.begin(), Bons.end(), 0) != Bons.end()) return false;
    if (Options.Lemmes) {
        if (Debuts.front() != 0 || Debuts.back() != E.TailleTextes || !Majuscules(Textes.data(), Textes.size()))
            return false;
        for (std::size_t I = 1; I < Debuts.size(); ++I)
            if (Debuts[I] <= Debuts[I - 1] || Debuts[I] - Debuts[I - 1] > static_cast<std::uint32_t>(LongueurMax))
                return false;
    }

    for (int N = 1; N <= LongueurMax; ++N) {
        if (!Voulue(N)) continue;
        // Without the lemmas, every entry is its own (a reused lexicon may hold older ids).
        if (!Options.Lemmes) std::fill_n(Lexique.LemmesTable(N), Total(N), TIdLemme{0});
        Lexique.NbreCommuns(N) = E.Communs[static_cast<std::size_t>(N)];
        Lexique.NbreTotal(N) = E.Totaux[static_cast<std::size_t>(N)];
    }
    Lexique.FixeMessages(std::move(E.Messages), E.NbreCommuns, E.NbreNotes);
    Lexique.FixeLemmes(std::move(Textes), std::move(Debuts));
    return true;
}

}  // namespace

std::string DossierCache() {
    const char* Sans = std::getenv(VariableSansCache);
    if (Sans != nullptr && *Sans != '\0') return {};
    const char* Xdg = std::getenv("XDG_CACHE_HOME");
    if (Xdg != nullptr && Xdg[0] == '/') return std::string(Xdg) + "/Verbarium";
    const char* Home = std::getenv("HOME");
    if (Home != nullptr && Home[0] == '/') return std::string(Home) + "/.cache/Verbarium";
    return {};
}

std::uint64_t SommeControle(const void* Octets, std::size_t Longueur) {
    TSomme Calcul;
    Calcul.Ajoute(Octets, Longueur);
    return Calcul.Fin();
}

void ScelleImage(unsigned char* Image, std::size_t Longueur) {
    TEntete E;
    if (!LitEntete(Image, Longueur, E, true)) return;
    if (E.TailleImage == Longueur)
        for (std::size_t I = 1; I < NbreSections; ++I)
            E.Sommes[I] = SommeControle(Image + E.Debuts[I], static_cast<std::size_t>(E.Tailles[I]));
    // The sections' checksums end the header, just before its own.
    constexpr std::size_t Octets = (NbreSections - 1) * sizeof(std::uint64_t);
    std::memcpy(Image + E.Longueur - 8 - Octets, E.Sommes.data() + 1, Octets);
    const std::uint64_t Somme = SommeControle(Image, E.Longueur - 8);
    std::memcpy(Image + E.Longueur - 8, &Somme, sizeof Somme);
}

TCacheTables::TCacheTables(const TOptionsChargement& Options) : m_dossier(DossierCache()), m_options(Options) {}

TCacheTables::~TCacheTables() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_temporaire.empty()) ::unlink(m_temporaire.c_str());
}

std::string CheminImage(const TOptionsChargement& Options) {
    const std::string Dossier = DossierCache();
    TCle Cle;
    if (Dossier.empty() || !LitCle(Cle, Options.DossierProgramme, Options.MotsUtilisateur)) return {};
    return Dossier + '/' + NomImage(Cle);
}

bool TCacheTables::Restaure(TLexique& Lexique) {
    if (m_dossier.empty()) return false;
    TCle Cle;
    if (!LitCle(Cle, m_options.DossierProgramme, m_options.MotsUtilisateur)) return false;
    m_image = m_dossier + '/' + NomImage(Cle);
    if (LitImage(m_image, Cle, m_options, Lexique)) {
        // Used now: the last to be removed (a read-only folder only loses that order).
        ::utimensat(AT_FDCWD, m_image.c_str(), nullptr, 0);
        return true;
    }
    // The new image's file is created now, before the lists are read: its time stamp then
    // tells whether a list may have changed during the reading (see Enregistre).
    if (!CreeDossier(m_dossier)) return false;
    std::string Modele = m_image + ".XXXXXX";
    m_fd = ::mkstemp(Modele.data());
    if (m_fd >= 0) m_temporaire = Modele;
    return false;
}

void TCacheTables::Enregistre(const TLexique& Lexique, bool ListesEntieres) {
    const std::vector<std::string>& Messages = Lexique.Messages();
    const std::size_t NbreCommuns = Lexique.NbreMessagesCommuns();
    // A list cut short by a read error is not what the file holds.
    if (m_fd < 0 || NbreCommuns > Messages.size() || !ListesEntieres) return;
    struct stat Depart {};
    TCle Cle;
    if (::fstat(m_fd, &Depart) != 0 || !LitCle(Cle, m_options.DossierProgramme, m_options.MotsUtilisateur)) return;
    // The lists' paths changed during the reading: the image would be named after other files.
    if (m_dossier + '/' + NomImage(Cle) != m_image) return;
    // A list changed within the same clock tick as the reading could keep its size and time
    // stamps: only lists last changed strictly before the reading began are cached.
    for (std::size_t I = 0; I < NbreFichiers; ++I) {
        const TEtatFichier& F = Cle.Etats[I];
        if (I == 2 && Cle.NotesPresentes == 0) continue;
        if (!Avant(F.MSec, F.MNsec, Depart.st_mtim) || !Avant(F.CSec, F.CNsec, Depart.st_mtim)) return;
    }
    const std::string& Textes = Lexique.TextesLemmes();
    const std::vector<std::uint32_t>& Debuts = Lexique.DebutsLemmes();
    if (Textes.size() > TextesLemmesMax || Debuts.size() != Lexique.NbreLemmes() + 1) return;
    const std::size_t NbreNotes = Lexique.NbreMessagesNotes();
    if (NbreCommuns + NbreNotes > Messages.size() || NbreNotes > 1) return;

    TEcriture E;
    for (const char C : Magie) E.Ajoute(C);
    E.Ajoute(VersionCache);
    E.Ajoute(std::uint32_t{0});  // header length, set below
    EcritCle(E, Cle);
    for (int N = 1; N <= LongueurMax; ++N) E.Ajoute(Taille[static_cast<std::size_t>(N)]);
    for (int N = 1; N <= LongueurMax; ++N) {
        E.Ajoute(Lexique.Table(N).NbreCommuns);
        E.Ajoute(Lexique.Table(N).NbreTotal);
    }
    E.Ajoute(static_cast<std::uint32_t>(Lexique.NbreLemmes()));
    E.Ajoute(static_cast<std::uint32_t>(Textes.size()));
    E.Ajoute(static_cast<std::uint32_t>(NbreCommuns));
    E.Ajoute(static_cast<std::uint32_t>(Messages.size() - NbreCommuns - NbreNotes));
    E.Ajoute(static_cast<std::uint32_t>(NbreNotes));
    for (const std::string& Message : Messages) E.Texte(Message);
    // Each section's checksum, in the order of the body.
    const auto SommeDe = [](std::initializer_list<std::pair<const void*, std::size_t>> Parts) {
        TSomme Calcul;
        for (const auto& [Octets, Combien] : Parts) Calcul.Ajoute(Octets, Combien);
        return Calcul.Fin();
    };
    const auto Entrees = [&](int N) { return static_cast<std::size_t>(Lexique.Table(N).NbreTotal); };
    for (int N = 1; N <= LongueurMax; ++N)
        E.Ajoute(
            SommeDe({{Lexique.Table(N).Lettres, OctetsTable(Lexique.Table(N))}, {Lexique.Table(N).Notes, Entrees(N)}}));
    for (int N = 1; N <= LongueurMax; ++N)
        E.Ajoute(SommeDe({{Lexique.Table(N).Lemmes, Entrees(N) * sizeof(TIdLemme)}}));
    E.Ajoute(SommeDe({{Debuts.data(), Debuts.size() * sizeof(std::uint32_t)}, {Textes.data(), Textes.size()}}));
    if (E.Octets.size() + 8 > EnteteMax) return;
    const auto Longueur = static_cast<std::uint32_t>(E.Octets.size() + 8);
    std::memcpy(E.Octets.data() + 12, &Longueur, sizeof Longueur);
    E.Ajoute(SommeControle(E.Octets.data(), E.Octets.size()));

    if (!EcritTout(m_fd, E.Octets.data(), E.Octets.size())) return;
    const auto Ecrit = [&](const void* Octets, std::size_t Combien) {
        return EcritTout(m_fd, static_cast<const char*>(Octets), Combien);
    };
    for (int N = 1; N <= LongueurMax; ++N)
        if (!Ecrit(Lexique.Table(N).Lettres, OctetsTable(Lexique.Table(N))) ||
            !Ecrit(Lexique.Table(N).Notes, Entrees(N)))
            return;
    for (int N = 1; N <= LongueurMax; ++N)
        if (!Ecrit(Lexique.Table(N).Lemmes, Entrees(N) * sizeof(TIdLemme))) return;
    if (!Ecrit(Debuts.data(), Debuts.size() * sizeof(std::uint32_t)) || !Ecrit(Textes.data(), Textes.size())) return;
    if (::close(m_fd) != 0) {
        m_fd = -1;
        return;
    }
    m_fd = -1;
    if (::rename(m_temporaire.c_str(), m_image.c_str()) != 0) return;
    m_temporaire.clear();
    Elague(m_dossier, m_image);
}

}  // namespace verbarium
