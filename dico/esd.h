// SPDX-License-Identifier: MPL-2.0
// Buffered line reader (a line ends at CR only) and one-shot line writer.
#pragma once

#include <string>
#include <string_view>

namespace verbarium {


constexpr int TailleMax = 16384;
constexpr unsigned char CR = 13;
constexpr unsigned char LF = 10;

// Puts reader and writer back to their start state (writer empty, reader in error,
// no write limit); closes a file left open by the reader.
void InitEsd();

// Opens a regular file and reads its first block; false when it cannot.
// FIFOs, devices and folders are refused without blocking.
bool OuvreLect(const std::string& N);
// Next line into S; false once the data are exhausted or a block read failed.
bool LisStr(std::string& S);
// The same line as LisStr, without a copy: S stays valid until the next call of the reader.
bool LisLigne(std::string_view& S);
// Closes the file; false when a block read failed since OuvreLect.
bool FermeLect();

// Adds a line to the pending content (lines are joined by CR LF).
void Ecris1(const std::string& Ligne);
// Replaces NomFichier by the pending content; false leaves the content pending
// and the old file untouched. A read-only NomFichier (no write permission for anyone) is
// never replaced.
bool FermeEcrit1(const std::string& NomFichier);

// Tests use this to simulate a short write: FermeEcrit1 then writes at most
// Octets bytes of the content. -1 means no limit (the normal state). InitEsd leaves it
// as it is, so that a simulated failure reaches writers that start from a fresh state.
void LimiteEcritureEsd(long Octets);

// Tests use this to simulate a device error: reads fail once Octets bytes of the open file
// have been read. -1 means no limit (the normal state); InitEsd leaves it as it is.
void LimiteLectureEsd(long Octets);

// Fuzz targets and tests use this to read from memory: from now on OuvreLect(Nom) reads Octets
// instead of the file Nom, through the same block reads (and read limit). Several names may be
// served; the bytes must outlive every read; an empty Nom ends them all. InitEsd leaves them.
void SourceMemoireEsd(const std::string& Nom, std::string_view Octets);

}  // namespace verbarium
