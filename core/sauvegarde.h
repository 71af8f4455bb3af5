// SPDX-License-Identifier: MPL-2.0
// The saved crossword: one line per row of the area in use, "*" black, "-" empty, A..Z a
// letter; lines joined by CR LF, no line end after the last.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/definitions.h"
#include "core/grille.h"

namespace verbarium {

constexpr const char* NomFichierMotsCroises = "Mots croisés.txt";

// Dossier + a separator unless it ends with one + "Mots croisés.txt".
std::string CheminMotsCroises(const std::string& Dossier);

// The name under which the N-th refused file of Chemin is kept: "Mots croisés (refusé N).txt".
std::string NomFichierRefuse(const std::string& Chemin, int N);
// Renames a refused file Chemin to the first NomFichierRefuse not yet taken; true when it is out
// of the way (renamed, or gone already).
bool MetDeCoteRefuse(const std::string& Chemin);

// What reading a saved crossword gave: the grid, or why the file was refused (the reader's
// sentence); neither when the file could not be opened.
struct TLectureGrille {
    std::optional<TGrille> Grille;
    std::string Motif;
};
TLectureGrille LitMotsCroises(const std::string& Chemin);

// Writes the area in use to Chemin, replacing the file in one step; false leaves it untouched.
bool EcritMotsCroises(const std::string& Chemin, const TGrille& Grille);

// The window's working file, with its definitions' file beside it (core/fichierdefinitions.h).
// A file refused by the last load (or found refused when saving) is never written over: the next
// save first renames it to the first free NomFichierRefuse, and does not write if it cannot.
class TFichierMotsCroises {
public:
    explicit TFichierMotsCroises(std::string Chemin);

    // Reads the file and remembers whether it was refused.
    TLectureGrille Lit();
    // The saved grid, or a fresh 10 x 10 one when the file is missing or refused; Raison, when
    // given, receives why it was refused (empty otherwise).
    TGrille Charge(std::string* Raison = nullptr);
    // The saved grid and its definitions, paired as AccordeDocument says; Raison and
    // RaisonDefinitions, when given, receive why either file was refused.
    TDocumentMotsCroises ChargeDocument(std::string* Raison = nullptr, std::string* RaisonDefinitions = nullptr);
    // Keeps refused files aside first, then writes the definitions' file (when there are texts,
    // or one exists already) and the grid's, in that order; a failure of the first writes
    // nothing more. Silent on failure.
    void Sauve(const TGrille& Grille, const TDefinitions& Definitions = {});

    const std::string& Chemin() const { return m_chemin; }

private:
    std::string m_chemin;
    bool m_refuse = false;
    bool m_definitionsRefusees = false;
};

// Removes what saves killed midway left beside the saved crossword Chemin and its definitions'
// file: their temporary files, named exactly as a save names them ("Mots croisés.txt.a1B2c3":
// the file's name, a dot, six letters or digits), plain files last changed before Avant (the
// program's start, so that no save running now loses its file). Anything else stays. The number
// of files removed.
std::int32_t SupprimeTemporairesPerimes(const std::string& Chemin, std::filesystem::file_time_type Avant);

}  // namespace verbarium
