// Buffered line reader (a line ends at CR only) and one-shot line writer.
#pragma once

#include <string>

constexpr int TailleMax = 16384;
constexpr unsigned char CR = 13;
constexpr unsigned char LF = 10;

// Puts reader and writer back to their start state (writer empty, reader in error).
void InitEsd();

// Opens a regular file and reads its first block; false when it cannot.
bool OuvreLect(const std::string& N);
// Next line into S; false once the data are exhausted or a block read failed.
bool LisStr(std::string& S);
// Closes the file; false when a block read failed since OuvreLect.
bool FermeLect();

// Adds a line to the pending content (lines are joined by CR LF).
void Ecris1(const std::string& Ligne);
// Replaces NomFichier by the pending content; false leaves the content pending.
bool FermeEcrit1(const std::string& NomFichier);
