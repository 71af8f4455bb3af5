// SPDX-License-Identifier: MPL-2.0
// Line reader over 16384-byte blocks and line writer with atomic replacement.
#include "dico/esd.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned char FinFichier = 26;

// Reader state. Buff is numbered 1..TailleMax through OctetBuff.
unsigned char BuffBrut[TailleMax];
std::int32_t NivRempl = 0;
std::int32_t PtLect = 1;  // with NivRempl = 0: nothing left to deliver
int FLect = -1;
bool ErreurLect = true;

// Writer state.
std::string Tampon1;
bool Tamp1Vide = true;
long LimiteEcriture = -1;

unsigned char OctetBuff(std::int32_t I) { return BuffBrut[I - 1]; }

bool NomValide(const std::string& Nom) { return !Nom.empty() && Nom.find('\0') == std::string::npos; }

// Fills Buff until it is full or the file really ends; a short read is not the end.
std::int32_t LitBloc() {
    std::size_t Lus = 0;
    while (Lus < static_cast<std::size_t>(TailleMax)) {
        const ssize_t R = read(FLect, BuffBrut + Lus, static_cast<std::size_t>(TailleMax) - Lus);
        if (R < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (R == 0) break;
        Lus += static_cast<std::size_t>(R);
    }
    return static_cast<std::int32_t>(Lus);
}

void FermeFichierLect() {
    if (FLect >= 0) close(FLect);
    FLect = -1;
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
    NivRempl = 0;
    PtLect = 1;
    ErreurLect = true;
    Tampon1.clear();
    Tamp1Vide = true;
}

bool OuvreLect(const std::string& N) {
    // A second open abandons the first file.
    FermeFichierLect();
    NivRempl = 0;
    PtLect = 1;
    ErreurLect = false;
    if (!NomValide(N)) return false;
    FLect = OuvreFichierRegulier(N);
    if (FLect < 0) return false;
    NivRempl = LitBloc();
    if (NivRempl == -1) {
        FermeFichierLect();
        return false;
    }
    PtLect = 0;
    return true;
}

bool LisStr(std::string& S) {
    S.clear();
    // Once exhausted, stay exhausted without letting PtLect creep towards overflow.
    if (PtLect > NivRempl + 1) return false;
    for (;;) {
        ++PtLect;
        if (PtLect > NivRempl && NivRempl == TailleMax) {
            // Only a full block can be followed by more data.
            NivRempl = LitBloc();
            if (NivRempl == -1) ErreurLect = true;
            PtLect = 1;
        }
        if (PtLect > NivRempl) break;
        const unsigned char C = OctetBuff(PtLect);
        if (C == CR) break;
        if (C != LF && C != FinFichier) S += static_cast<char>(C);
    }
    return PtLect <= NivRempl + 1;
}

bool FermeLect() {
    FermeFichierLect();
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
