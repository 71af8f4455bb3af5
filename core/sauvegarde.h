// SPDX-License-Identifier: MPL-2.0
// The window's working crossword: the saved crossword's file (core/fichiergrille.h) and its
// definitions' file (core/fichierdefinitions.h) read and written together.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/definitions.h"
#include "core/fichierdefinitions.h"
#include "core/fichiergrille.h"
#include "core/grille.h"

namespace verbarium {

// Renames a refused file Chemin to the first NomFichierRefuse not yet taken; true when it is out
// of the way (renamed, or gone already). Garde, when given, receives the name it now has (empty
// when it was gone). The arrow-word grid's file keeps its refused files aside the same way.
bool MetDeCoteRefuse(const std::string& Chemin, std::string* Garde = nullptr);

// The window's working file, with its definitions' file beside it (core/fichierdefinitions.h).
// A file refused by the last load (or, before any load, found refused when saving) is never
// written over: the next save first renames it to the first free NomFichierRefuse, and does not
// write if it cannot.
class TFichierMotsCroises {
public:
    explicit TFichierMotsCroises(std::string Chemin);

    // The saved grid and its definitions, paired as AccordeDocument says; Raison and
    // RaisonDefinitions, when given, receive why either file was refused, Coupes the texts cut
    // to their bound (LigneTextesCoupes).
    TDocumentMotsCroises ChargeDocument(std::string* Raison = nullptr, std::string* RaisonDefinitions = nullptr,
                                        std::vector<TTexteCoupe>* Coupes = nullptr);
    // Keeps aside now, rather than at the next save, the files the last load refused (the
    // grid's, then the definitions'), each under the first free NomFichierRefuse: the names they
    // have now, in that order. One that cannot be moved stays refused, and no save writes over it.
    std::vector<std::string> MetRefusesDeCote();
    // Keeps refused files aside first, then writes the definitions' file (when there are texts,
    // or one exists already) and the grid's, in that order; a failure of the first writes
    // nothing more. Silent on failure. Once the files are known (loaded or saved by this
    // object), only a file whose content changes is written, and nothing is read again; the
    // definitions' file is written again for a grid alone only when a reader would otherwise
    // take its grid for a save cut midway.
    void Sauve(const TGrille& Grille, const TDefinitions& Definitions = {});

    const std::string& Chemin() const { return m_chemin; }

private:
    // Reads the grid's file and remembers whether it was refused.
    TLectureGrille Lit();
    // The grid's file the last load refused, renamed to the first free NomFichierRefuse; true
    // when none is left in the way.
    bool MetDeCoteGrilleRefusee();
    // The save when the files are not known: both read first.
    void SauveEnLisant(const TGrille& Grille, const TDefinitions& Definitions);

    // What the two files hold, as this object last read or wrote them.
    struct TConnu {
        std::optional<TGrille> Grille;        // nothing: no grid's file
        std::optional<TCompagnon> Compagnon;  // nothing: no definitions' file
    };

    std::string m_chemin;
    bool m_refuse = false;
    bool m_definitionsRefusees = false;
    // Nothing when unknown: before a load, after a failed write.
    std::optional<TConnu> m_connu;
};

// The line that says why the working grid was refused (Motif, a sentence ending with a stop) and
// where it was kept (Garde, a path; empty when it could not be moved).
std::string LigneGrilleRefusee(const std::string& Motif, const std::string& Garde);

// Removes what saves killed midway left beside the saved crossword Chemin and its definitions'
// file: their temporary files, named exactly as a save names them ("Mots croisés.txt.a1B2c3":
// the file's name, a dot, six letters or digits), plain files last changed before Avant (the
// program's start, so that no save running now loses its file). Anything else stays. The number
// of files removed.
std::int32_t SupprimeTemporairesPerimes(const std::string& Chemin, std::filesystem::file_time_type Avant);

}  // namespace verbarium
