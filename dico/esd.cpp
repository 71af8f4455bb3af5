// SPDX-License-Identifier: MPL-2.0
// Line reader over 16384-byte blocks and line writer with atomic replacement.
#include "dico/esd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace verbarium {

namespace {

constexpr unsigned char FinFichier = 26;

// The file is read in runs of whole 16384-byte blocks; a line is handed out as a view into the
// run when it holds no LF or byte 26, and is assembled apart otherwise or when it spans two runs.
// Four blocks: small enough to stay in the cache the words are copied from.
constexpr std::size_t TailleRun = 4 * static_cast<std::size_t>(TailleMax);

// The test hooks (see esd.h).
long LimiteLecture = -1;
long LimiteEcriture = -1;
std::vector<std::pair<std::string, std::string_view>> SourcesMemoire;

bool NomValide(const std::string& Nom) { return !Nom.empty() && Nom.find('\0') == std::string::npos; }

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

TLecteurLignes::TLecteurLignes() = default;

TLecteurLignes::~TLecteurLignes() { FermeFichier(); }

// One read(2), failing like a device error once the test limit is reached.
long TLecteurLignes::LitSysteme(char* Dest, std::size_t Nombre) {
    if (LimiteLecture >= 0) {
        if (m_lus >= LimiteLecture) {
            errno = EIO;
            return -1;
        }
        Nombre = std::min(Nombre, static_cast<std::size_t>(LimiteLecture - m_lus));
    }
    long R = 0;
    if (m_litMemoire) {
        const auto Lus = static_cast<std::size_t>(m_lus);
        R = static_cast<long>(std::min(Nombre, m_octetsMemoire.size() - std::min(Lus, m_octetsMemoire.size())));
        if (R > 0) std::memcpy(Dest, m_octetsMemoire.data() + Lus, static_cast<std::size_t>(R));
    } else {
        R = static_cast<long>(read(m_fd, Dest, Nombre));
    }
    if (R > 0) m_lus += R;
    return R;
}

// Fills the run until it is full or the file really ends (a short read is not the end). A failed
// read loses the block it fell in, as a block-by-block reader would: only the whole blocks read
// before it stay. Gives false on a failure.
bool TLecteurLignes::LitRun() {
    std::size_t Lus = 0;
    bool Succes = true;
    while (Lus < TailleRun) {
        const long R = LitSysteme(m_run.get() + Lus, TailleRun - Lus);
        if (R < 0) {
            if (errno == EINTR) continue;
            Lus -= Lus % static_cast<std::size_t>(TailleMax);
            Succes = false;
            break;
        }
        if (R == 0) break;
        Lus += static_cast<std::size_t>(R);
    }
    m_valides = Lus;
    m_pos = 0;
    // Only a run made of full blocks can be followed by more data.
    m_finDonnees = !Succes || Lus < TailleRun;
    return Succes;
}

void TLecteurLignes::FermeFichier() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
    m_litMemoire = false;
    m_reste.clear();
    // Only a long line's room is given back; a small one is kept for the next file.
    if (m_reste.capacity() > static_cast<std::size_t>(TailleMax)) m_reste.shrink_to_fit();
}

bool TLecteurLignes::Ouvre(const std::string& Nom) {
    FermeFichier();
    m_valides = 0;
    m_pos = 0;
    m_finDonnees = true;
    m_epuise = true;
    m_erreur = false;
    m_lus = 0;
    if (!NomValide(Nom)) return false;
    const auto Source =
        std::find_if(SourcesMemoire.begin(), SourcesMemoire.end(), [&Nom](const auto& S) { return S.first == Nom; });
    if (Source != SourcesMemoire.end()) {
        m_octetsMemoire = Source->second;
        m_litMemoire = true;
    } else {
        m_fd = OuvreFichierRegulier(Nom);
        if (m_fd < 0) return false;
    }
    if (!m_run) m_run = std::make_unique_for_overwrite<char[]>(TailleRun);
    if (!LitRun()) {
        // A failure inside the first block fails the open; a later one shows at its place.
        if (m_valides == 0) {
            FermeFichier();
            return false;
        }
        m_erreur = true;
    }
    m_epuise = false;
    return true;
}

bool TLecteurLignes::LisLigne(std::string_view& S) {
    S = {};
    if (m_epuise) return false;
    m_reste.clear();
    bool DansReste = false;
    for (;;) {
        const auto* Octets = reinterpret_cast<const unsigned char*>(m_run.get());
        // LF is dropped wherever it stands; after CR LF every line starts with one.
        while (m_pos < m_valides && Octets[m_pos] == LF) ++m_pos;
        if (m_pos < m_valides) {
            std::size_t Fin = m_pos;
            bool Propre = true;
            for (;;) {
                Fin = ProchainBas(Octets, Fin, m_valides);
                if (Fin >= m_valides) break;
                const unsigned char C = Octets[Fin];
                if (C == CR) break;
                if (C == LF || C == FinFichier) Propre = false;
                ++Fin;
            }
            const bool Cr = Fin < m_valides;
            const std::size_t Longueur = Fin - m_pos;
            const std::string_view Morceau(m_run.get() + m_pos, Longueur);
            m_pos += Longueur + (Cr ? 1 : 0);
            if (Cr && !DansReste && Propre) {
                S = Morceau;
                return true;
            }
            DansReste = true;
            if (Propre) {
                m_reste.append(Morceau);
            } else {
                for (const char C : Morceau)
                    if (static_cast<unsigned char>(C) != LF && static_cast<unsigned char>(C) != FinFichier)
                        m_reste += C;
            }
            if (Cr) {
                S = m_reste;
                return true;
            }
            continue;
        }
        if (!m_finDonnees) {
            if (!LitRun()) m_erreur = true;
            continue;
        }
        // The bytes after the last CR are one more line, even none; after a failed read
        // they are the partial line and the result is false.
        m_epuise = true;
        S = m_reste;
        return !m_erreur;
    }
}

bool TLecteurLignes::LisStr(std::string& S) {
    std::string_view Ligne;
    const bool Resultat = LisLigne(Ligne);
    S.assign(Ligne);
    return Resultat;
}

bool TLecteurLignes::Ferme() {
    FermeFichier();
    m_epuise = true;
    return !m_erreur;
}

void TEcrivainLignes::Ecris1(const std::string& Ligne) {
    if (m_vide) {
        m_tampon = Ligne;
        m_vide = false;
    } else {
        m_tampon += static_cast<char>(CR);
        m_tampon += static_cast<char>(LF);
        m_tampon += Ligne;
    }
}

bool TEcrivainLignes::FermeEcrit1(const std::string& NomFichier) {
    if (!NomValide(NomFichier) || LectureSeule(NomFichier)) return false;
    // A temporary file beside the target, renamed over it: the old file survives any failure.
    std::string NomTemp = NomFichier + ".XXXXXX";
    const int Fd = mkstemp(NomTemp.data());
    if (Fd < 0) return false;
    fcntl(Fd, F_SETFD, FD_CLOEXEC);
    bool Succes = fchmod(Fd, ModeCible(NomFichier)) == 0 && EcritTout(Fd, m_tampon) && fsync(Fd) == 0;
    if (close(Fd) != 0) Succes = false;
    if (Succes && std::rename(NomTemp.c_str(), NomFichier.c_str()) != 0) Succes = false;
    if (!Succes) {
        unlink(NomTemp.c_str());
        return false;
    }
    SynchroniseDossier(NomFichier);
    m_tampon.clear();
    m_vide = true;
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
