// SPDX-License-Identifier: MPL-2.0
// Line reader over 16384-byte blocks and line writer with atomic replacement.
#include "dico/esd.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <utility>
#include <vector>

namespace verbarium {


namespace {

constexpr unsigned char FinFichier = 26;

// Reader state. The file is read in runs of whole 16384-byte blocks; a line is handed out
// as a view into the run when it holds no LF or byte 26, and is assembled in Reste otherwise
// or when it spans two runs.
// Four blocks: small enough to stay in the cache the words are copied from.
constexpr std::size_t TailleRun = 4 * static_cast<std::size_t>(TailleMax);
std::unique_ptr<char[]> Run;
std::size_t Valides = 0;  // bytes of Run holding data
std::size_t Pos = 0;      // next byte of Run to consume
bool FinDonnees = true;   // no further read will be made
bool Epuise = true;       // the last line has been delivered
std::string Reste;
int FLect = -1;
bool ErreurLect = true;
long LimiteLecture = -1;
long LusFichier = 0;
// The test sources in memory by name, and the one the open reader draws from, if any.
std::vector<std::pair<std::string, std::string_view>> SourcesMemoire;
std::string_view OctetsMemoire;
bool LitMemoire = false;

// Writer state.
std::string Tampon1;
bool Tamp1Vide = true;
long LimiteEcriture = -1;

bool NomValide(const std::string& Nom) { return !Nom.empty() && Nom.find('\0') == std::string::npos; }

// One read(2), failing like a device error once the test limit is reached.
ssize_t LitSysteme(char* Dest, std::size_t Nombre) {
    if (LimiteLecture >= 0) {
        if (LusFichier >= LimiteLecture) {
            errno = EIO;
            return -1;
        }
        Nombre = std::min(Nombre, static_cast<std::size_t>(LimiteLecture - LusFichier));
    }
    ssize_t R = 0;
    if (LitMemoire) {
        const auto Lus = static_cast<std::size_t>(LusFichier);
        R = static_cast<ssize_t>(std::min(Nombre, OctetsMemoire.size() - std::min(Lus, OctetsMemoire.size())));
        if (R > 0) std::memcpy(Dest, OctetsMemoire.data() + Lus, static_cast<std::size_t>(R));
    } else {
        R = read(FLect, Dest, Nombre);
    }
    if (R > 0) LusFichier += R;
    return R;
}

// Fills Run until it is full or the file really ends (a short read is not the end). A failed
// read loses the block it fell in, as a block-by-block reader would: only the whole blocks
// read before it stay. Gives false on a failure.
bool LitRun() {
    std::size_t Lus = 0;
    bool Succes = true;
    while (Lus < TailleRun) {
        const ssize_t R = LitSysteme(Run.get() + Lus, TailleRun - Lus);
        if (R < 0) {
            if (errno == EINTR) continue;
            Lus -= Lus % static_cast<std::size_t>(TailleMax);
            Succes = false;
            break;
        }
        if (R == 0) break;
        Lus += static_cast<std::size_t>(R);
    }
    Valides = Lus;
    Pos = 0;
    // Only a run made of full blocks can be followed by more data.
    FinDonnees = !Succes || Lus < TailleRun;
    return Succes;
}

// The first byte at or after I that is 26 or less (every line end and every dropped byte is),
// or Fin. Letters, the usual bytes, are skipped eight at a time.
std::size_t ProchainBas(const unsigned char* Octets, std::size_t I, std::size_t Fin) {
    constexpr std::uint64_t Uns = 0x0101010101010101ULL;
    constexpr std::uint64_t Hauts = 0x8080808080808080ULL;
    while (I + 8 <= Fin) {
        std::uint64_t Mot = 0;
        std::memcpy(&Mot, Octets + I, sizeof Mot);
        // Flags bytes below 27; the lowest flag is always a true one (later ones may not be).
        const std::uint64_t Bas = (Mot - Uns * (FinFichier + 1U)) & ~Mot & Hauts;
        if (Bas != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return I + static_cast<std::size_t>(std::countr_zero(Bas)) / 8;
            break;
        }
        I += 8;
    }
    while (I < Fin && Octets[I] > FinFichier) ++I;
    return I;
}

void FermeFichierLect() {
    if (FLect >= 0) close(FLect);
    FLect = -1;
    LitMemoire = false;
    Reste.clear();
    // Only a long line's room is given back; a small one is kept for the next file.
    if (Reste.capacity() > static_cast<std::size_t>(TailleMax)) Reste.shrink_to_fit();
}

// Opens for reading without ever blocking on a FIFO, and keeps only regular files.
int OuvreFichierRegulier(const std::string& Nom) {
    const int Fd = open(Nom.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0) return -1;
    struct stat Etat {};
    if (fstat(Fd, &Etat) != 0 || !S_ISREG(Etat.st_mode)) {
        close(Fd);
        return -1;
    }
    const int Drapeaux = fcntl(Fd, F_GETFL);
    if (Drapeaux < 0 || fcntl(Fd, F_SETFL, Drapeaux & ~O_NONBLOCK) != 0) {
        close(Fd);
        return -1;
    }
    return Fd;
}

// Writes every byte, resuming after partial writes; honours the test limit.
bool EcritTout(int Fd, const std::string& Contenu) {
    std::size_t Ecrits = 0;
    while (Ecrits < Contenu.size()) {
        std::size_t Morceau = Contenu.size() - Ecrits;
        if (LimiteEcriture >= 0) {
            const auto Limite = static_cast<std::size_t>(LimiteEcriture);
            if (Ecrits >= Limite) return false;
            if (Morceau > Limite - Ecrits) Morceau = Limite - Ecrits;
        }
        const ssize_t W = write(Fd, Contenu.data() + Ecrits, Morceau);
        if (W < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (W == 0) return false;
        Ecrits += static_cast<std::size_t>(W);
    }
    return true;
}

// The mode a plain create would give, or the old file's mode when it is replaced.
mode_t ModeCible(const std::string& Nom) {
    struct stat Etat {};
    if (stat(Nom.c_str(), &Etat) == 0 && S_ISREG(Etat.st_mode)) return Etat.st_mode & 07777;
    const mode_t Masque = umask(0);
    umask(Masque);
    return static_cast<mode_t>(0644 & ~Masque);
}

// A file nobody may write to was made read-only on purpose: replacing it by a rename would
// defeat that (the folder, not the file, decides whether a rename is allowed).
bool LectureSeule(const std::string& Nom) {
    struct stat Etat {};
    return stat(Nom.c_str(), &Etat) == 0 && (Etat.st_mode & 0222) == 0;
}

std::string DossierDe(const std::string& Nom) {
    const std::size_t Barre = Nom.rfind('/');
    if (Barre == std::string::npos) return ".";
    if (Barre == 0) return "/";
    return Nom.substr(0, Barre);
}

// Makes the rename itself durable; a failure here does not undo the replacement.
void SynchroniseDossier(const std::string& Nom) {
    const int Fd = open(DossierDe(Nom).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0) return;
    fsync(Fd);
    close(Fd);
}

}  // namespace

void InitEsd() {
    FermeFichierLect();
    Valides = 0;
    Pos = 0;
    FinDonnees = true;
    Epuise = true;
    ErreurLect = true;
    Tampon1.clear();
    Tamp1Vide = true;
}

bool OuvreLect(const std::string& N) {
    // A second open abandons the first file.
    FermeFichierLect();
    Valides = 0;
    Pos = 0;
    FinDonnees = true;
    Epuise = true;
    ErreurLect = false;
    LusFichier = 0;
    if (!NomValide(N)) return false;
    const auto Source = std::find_if(SourcesMemoire.begin(), SourcesMemoire.end(),
                                     [&N](const auto& S) { return S.first == N; });
    if (Source != SourcesMemoire.end()) {
        OctetsMemoire = Source->second;
        LitMemoire = true;
    } else {
        FLect = OuvreFichierRegulier(N);
        if (FLect < 0) return false;
    }
    if (!Run) Run = std::make_unique_for_overwrite<char[]>(TailleRun);
    if (!LitRun()) {
        // A failure inside the first block fails the open; a later one shows at its place.
        if (Valides == 0) {
            FermeFichierLect();
            return false;
        }
        ErreurLect = true;
    }
    Epuise = false;
    return true;
}

bool LisLigne(std::string_view& S) {
    S = {};
    if (Epuise) return false;
    Reste.clear();
    bool DansReste = false;
    for (;;) {
        const auto* Octets = reinterpret_cast<const unsigned char*>(Run.get());
        // LF is dropped wherever it stands; after CR LF every line starts with one.
        while (Pos < Valides && Octets[Pos] == LF) ++Pos;
        if (Pos < Valides) {
            std::size_t Fin = Pos;
            bool Propre = true;
            for (;;) {
                Fin = ProchainBas(Octets, Fin, Valides);
                if (Fin >= Valides) break;
                const unsigned char C = Octets[Fin];
                if (C == CR) break;
                if (C == LF || C == FinFichier) Propre = false;
                ++Fin;
            }
            const bool Cr = Fin < Valides;
            const std::size_t Longueur = Fin - Pos;
            const std::string_view Morceau(Run.get() + Pos, Longueur);
            Pos += Longueur + (Cr ? 1 : 0);
            if (Cr && !DansReste && Propre) {
                S = Morceau;
                return true;
            }
            DansReste = true;
            if (Propre) {
                Reste.append(Morceau);
            } else {
                for (const char C : Morceau)
                    if (static_cast<unsigned char>(C) != LF && static_cast<unsigned char>(C) != FinFichier) Reste += C;
            }
            if (Cr) {
                S = Reste;
                return true;
            }
            continue;
        }
        if (!FinDonnees) {
            if (!LitRun()) ErreurLect = true;
            continue;
        }
        // The bytes after the last CR are one more line, even none; after a failed read
        // they are the partial line and the result is false.
        Epuise = true;
        S = Reste;
        return !ErreurLect;
    }
}

bool LisStr(std::string& S) {
    std::string_view Ligne;
    const bool Resultat = LisLigne(Ligne);
    S.assign(Ligne);
    return Resultat;
}

bool FermeLect() {
    FermeFichierLect();
    Epuise = true;
    return !ErreurLect;
}

void Ecris1(const std::string& Ligne) {
    if (Tamp1Vide) {
        Tampon1 = Ligne;
        Tamp1Vide = false;
    } else {
        Tampon1 += static_cast<char>(CR);
        Tampon1 += static_cast<char>(LF);
        Tampon1 += Ligne;
    }
}

bool FermeEcrit1(const std::string& NomFichier) {
    if (!NomValide(NomFichier) || LectureSeule(NomFichier)) return false;
    // A temporary file beside the target, renamed over it: the old file survives any failure.
    std::string NomTemp = NomFichier + ".XXXXXX";
    const int Fd = mkstemp(NomTemp.data());
    if (Fd < 0) return false;
    fcntl(Fd, F_SETFD, FD_CLOEXEC);
    bool Succes = fchmod(Fd, ModeCible(NomFichier)) == 0 && EcritTout(Fd, Tampon1) && fsync(Fd) == 0;
    if (close(Fd) != 0) Succes = false;
    if (Succes && std::rename(NomTemp.c_str(), NomFichier.c_str()) != 0) Succes = false;
    if (!Succes) {
        unlink(NomTemp.c_str());
        return false;
    }
    SynchroniseDossier(NomFichier);
    Tampon1.clear();
    Tamp1Vide = true;
    return true;
}

void LimiteEcritureEsd(long Octets) { LimiteEcriture = Octets < 0 ? -1 : Octets; }

void LimiteLectureEsd(long Octets) { LimiteLecture = Octets < 0 ? -1 : Octets; }

void SourceMemoireEsd(const std::string& Nom, std::string_view Octets) {
    if (Nom.empty()) {
        SourcesMemoire.clear();
        return;
    }
    for (auto& S : SourcesMemoire)
        if (S.first == Nom) {
            S.second = Octets;
            return;
        }
    SourcesMemoire.emplace_back(Nom, Octets);
}

}  // namespace verbarium
