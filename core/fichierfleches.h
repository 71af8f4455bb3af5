// SPDX-License-Identifier: MPL-2.0
// The arrow-word grid's file: its saved text (core/grillefleches.h) read from and written to
// disk, each write replacing the file in one step, a refused file kept aside before the next
// save over it, as the saved crossword does. Read through the line reader, as the saved
// crossword is: its lines end at CR (LF is dropped), so the file is CR LF, as written.
#pragma once

#include <optional>
#include <string>

#include "core/grillefleches.h"

namespace verbarium {

constexpr const char* NomFichierMotsFleches = "Mots fléchés.txt";

// Dossier + a separator unless it ends with one + "Mots fléchés.txt".
std::string CheminMotsFleches(const std::string& Dossier);

// What reading the file gave: the grid, or why it was refused (Refus and its sentence); neither
// when the file could not be opened.
struct TLectureFleches {
    std::optional<TGrilleFleches> Grille;
    TRefusFleches Refus;
    std::string Motif;  // MessageRefus(Refus), or "le fichier n'a pas pu être lu jusqu'au bout."
};
TLectureFleches LitMotsFleches(const std::string& Chemin);

// Writes the grid's saved text to Chemin, replacing the file in one step; false leaves it
// untouched (a read-only file is never replaced).
bool EcritMotsFleches(const std::string& Chemin, const TGrilleFleches& Grille);

// The window's working file. A file refused by the last read (or found refused when saving) is
// never written over: the next save first renames it to the first free NomFichierRefuse
// ("Mots fléchés (refusé 1).txt"), and does not write if it cannot.
class TFichierMotsFleches {
public:
    explicit TFichierMotsFleches(std::string Chemin);

    // Reads the file and remembers whether it was refused.
    TLectureFleches Lit();
    // The saved grid, or Defaut when the file is missing or refused; Raison, when given,
    // receives why it was refused (empty otherwise).
    TGrilleFleches Charge(const TGrilleFleches& Defaut, std::string* Raison = nullptr);
    // Keeps a refused file aside first, then writes; false when nothing was written.
    bool Sauve(const TGrilleFleches& Grille);

    const std::string& Chemin() const { return m_chemin; }

private:
    std::string m_chemin;
    bool m_refuse = false;
};

}  // namespace verbarium
