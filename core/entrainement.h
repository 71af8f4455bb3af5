// SPDX-License-Identifier: MPL-2.0
// The anagram training: which rack comes next (boxes of spaced repetition, a missed rack comes
// back sooner), what a typed answer found and missed, and the progress file.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "dico/lexique.h"

namespace verbarium {

constexpr int LongueurTirageMin = 2;
constexpr int LongueurTirageMax = 8;
constexpr int BoiteMin = 1;
constexpr int BoiteMax = 5;
// A rack played less than this many racks ago is not asked again yet.
constexpr std::size_t EcartMinimal = 3;

// Days a rack waits in each box before it is due again (box 1: the same day).
std::int64_t IntervalleBoite(int Boite);

// One rack in the boxes: its letters in A..Z order, its box, the day it is due (days since
// 1970-01-01), how many times it was asked and missed.
struct TFiche {
    std::string Tirage;
    int Boite = BoiteMin;
    std::int64_t Echeance = 0;
    std::int32_t Vus = 0;
    std::int32_t Rates = 0;
    bool operator==(const TFiche&) const = default;
};

// One day's summary.
struct TBilanJour {
    std::int64_t Jour = 0;
    std::int32_t Tirages = 0;
    std::int32_t Reussis = 0;
    std::int32_t Trouves = 0;
    std::int32_t Manques = 0;
    bool operator==(const TBilanJour&) const = default;
};

struct TProgression {
    std::vector<TFiche> Fiches;     // in A..Z order of their racks
    std::vector<TBilanJour> Jours;  // by day

    const TFiche* Fiche(std::string_view Tirage) const;
    // After a rack is answered on day Jour: every word found moves it up a box, a word missed
    // sends it back to box 1, due the same day; the day's summary counts it.
    void Note(std::string_view Tirage, std::int32_t Trouves, std::int32_t Manques, std::int64_t Jour);
    const TBilanJour* Bilan(std::int64_t Jour) const;
};

// The letters of Mot in A..Z order, accents folded; empty when it has anything but letters.
std::string TirageDe(std::string_view Mot);

// Where new racks come from: drawn from the French bag (blanks left out) until a rack makes at
// least one common noun, or the letters of a word of the user's list.
struct TChoixEntrainement {
    int Longueur = 7;
    const std::vector<std::string>* MesMots = nullptr;  // none or empty: drawn by probability
};

// The next rack: the due rack of the lowest box (then the earliest due, then A..Z) that is not
// among Recents' last EcartMinimal; else a new one; nothing when none can be found.
std::optional<std::string> ProchainTirage(const TLexique& Lexique, const TProgression& Progression,
                                          const TChoixEntrainement& Choix, std::int64_t Jour,
                                          const std::vector<std::string>& Recents, std::mt19937& Hasard);

// The common nouns the rack spells with all its letters, and what the typed words (accents
// folded, any case, duplicates and blanks ignored) found, missed, and typed that is no answer.
struct TCorrection {
    std::vector<std::string> Attendus;
    std::vector<std::string> Trouves;
    std::vector<std::string> Manques;
    std::vector<std::string> Faux;
    bool Reussi() const { return Manques.empty(); }
};
TCorrection Corrige(const TLexique& Lexique, std::string_view Tirage, const std::vector<std::string>& Tapes);

// The progress file: "Entraînement.txt" in the per-user data folder.
inline constexpr std::string_view NomFichierEntrainement = "Entraînement.txt";

// Reads the file; a missing file is an empty progression. Lines that cannot be read are left
// out with one French line in Message (the rest is kept), and the file as it was is copied
// beside it with ".illisible" added, so nothing is lost when the next save rewrites it.
TProgression LitProgression(const std::string& Chemin, std::optional<std::string>& Message);

// Writes the whole progression atomically (a temporary file renamed over the old one); false,
// with one French line in Message, when it cannot, and the old file is left as it was.
bool EcritProgression(const std::string& Chemin, const TProgression& Progression, std::string& Message);

// The text of the file, and the reading of a text (for the tests and the reader).
std::string TexteProgression(const TProgression& Progression);
TProgression LitTexteProgression(std::string_view Texte, std::int32_t& Illisibles, std::int32_t& Premiere);

}  // namespace verbarium
