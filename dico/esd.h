// SPDX-License-Identifier: MPL-2.0
// Buffered line reader (a line ends at CR only) and one-shot line writer, each an object that
// owns its file and its buffer.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace verbarium {

constexpr int TailleMax = 16384;
constexpr unsigned char CR = 13;
constexpr unsigned char LF = 10;

// Reads a file line by line: a line ends at CR, LF and byte 26 are dropped, the file is read in
// whole 16384-byte blocks. Only regular files are opened. The destructor closes the file.
class TLecteurLignes {
public:
    TLecteurLignes();
    ~TLecteurLignes();
    TLecteurLignes(const TLecteurLignes&) = delete;
    TLecteurLignes& operator=(const TLecteurLignes&) = delete;

    // Opens a regular file and reads its first block; false when it cannot. FIFOs, devices
    // and folders are refused without blocking. A second open abandons the first file.
    bool Ouvre(const std::string& Nom);
    // Next line into S; false once the data are exhausted or a block read failed.
    bool LisStr(std::string& S);
    // The same line as LisStr, without a copy: S stays valid until the next call of the reader.
    bool LisLigne(std::string_view& S);
    // Closes the file; false when a block read failed since Ouvre, or nothing was opened.
    bool Ferme();
    // Whether a file (or a memory source) is open.
    bool EstOuvert() const { return m_fd >= 0 || m_litMemoire; }

private:
    long LitSysteme(char* Dest, std::size_t Nombre);
    bool LitRun();
    void FermeFichier();

    std::unique_ptr<char[]> m_run;
    std::size_t m_valides = 0;  // bytes of m_run holding data
    std::size_t m_pos = 0;      // next byte of m_run to consume
    bool m_finDonnees = true;   // no further read will be made
    bool m_epuise = true;       // the last line has been delivered
    bool m_erreur = true;
    std::string m_reste;  // a line assembled across runs or with dropped bytes
    int m_fd = -1;
    long m_lus = 0;  // bytes read from the open file, for the test read limit
    std::string_view m_octetsMemoire;
    bool m_litMemoire = false;
};

// Gathers lines (joined by CR LF) and replaces a file by them in one atomic step.
class TEcrivainLignes {
public:
    // Adds a line to the pending content.
    void Ecris1(const std::string& Ligne);
    // Replaces NomFichier by the pending content and empties it; false leaves the content
    // pending and the old file untouched. A read-only NomFichier (no write permission for
    // anyone) is never replaced.
    bool FermeEcrit1(const std::string& NomFichier);

private:
    std::string m_tampon;
    bool m_vide = true;
};

// Process-wide test hooks. They are global on purpose: tests and fuzz targets reach readers and
// writers built deep inside the loaders and the save through them. Never set in the programs.

// Simulates a short write: FermeEcrit1 then writes at most Octets bytes of the content.
// -1 means no limit (the normal state).
void LimiteEcritureEsd(long Octets);

// Simulates a device error: reads fail once Octets bytes of the open file have been read.
// -1 means no limit (the normal state).
void LimiteLectureEsd(long Octets);

// From now on Ouvre(Nom) reads Octets instead of the file Nom, through the same block reads
// (and read limit). Several names may be served; the bytes must outlive every read; an empty
// Nom ends them all.
void SourceMemoireEsd(const std::string& Nom, std::string_view Octets);

}  // namespace verbarium
