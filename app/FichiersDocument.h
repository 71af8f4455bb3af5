// SPDX-License-Identifier: MPL-2.0
// What the window keeps of the user's files in the per-user data folder: the grids a new grid,
// an opened one or "Tout effacer" replaced ("Grilles précédentes", the last 50), the recent
// files, the file the crossword was last opened from or saved to, and the small settings file
// (fill options, the proposals' order) read at start and written at each change.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

#include "core/definitions.h"
#include "core/recherche.h"
#include "core/retouches.h"
#include "core/typesremplissage.h"

namespace verbarium {

// Grids kept in "Grilles précédentes", at most; recent files listed, at most.
inline constexpr int NbMaxPrecedentes = 50;
inline constexpr int NbMaxRecents = 10;

// The choices that persist across restarts.
struct TReglages {
    std::uint8_t NoteMin = NoteMinDefaut;
    double DelaiSecondes = 60;
    // Common nouns only, else at most PropresMax % of proper nouns among the entries chosen.
    bool CommunsSeuls = false;
    std::int32_t PropresMax = PropresMaxDefaut;
    TSymetrie Symetrie = TSymetrie::Aucune;
    // The proposals list: its order (nothing: the tables' own, common nouns first) and whether
    // each word shows its note.
    std::optional<TOrdre> OrdrePropositions;
    bool NotesPropositions = false;
    bool operator==(const TReglages&) const = default;
};

class TFichiersDocument {
public:
    // Dossier: the per-user data folder with its trailing separator; empty keeps nothing.
    explicit TFichiersDocument(const std::string& Dossier);

    // "Grilles précédentes": its folder (empty without a data folder), and the grids kept there,
    // newest first.
    QString DossierPrecedentes() const;
    QStringList Precedentes() const;
    // Keeps Contenu there as an ipuz file (unless it holds nothing: no letter, no black square,
    // no text), the oldest beyond NbMaxPrecedentes removed; the file written, or empty.
    QString GardePrecedente(const TDocumentMotsCroises& Contenu);
    bool EstPrecedente(const QString& Chemin) const;

    // Recent files, newest first; Ajoute puts Chemin first (once).
    QStringList Recents() const;
    void AjouteRecent(const QString& Chemin);

    // The crossword's own file (where Ctrl+S writes), empty when it has none.
    QString CheminDocument() const;
    void FixeCheminDocument(const QString& Chemin);

    TReglages Reglages() const;
    void FixeReglages(const TReglages& Reglages);

private:
    QString m_dossier;
};

// Whether a crossword holds nothing worth keeping.
bool DocumentVide(const TDocumentMotsCroises& Contenu);

}  // namespace verbarium
