// SPDX-License-Identifier: MPL-2.0
// A copy of the loaded tables, their notes and lemmas and the loading messages in the per-user
// cache folder, so that a one-shot run does not parse the lists again. It is only a copy: any
// doubt about it (lists or notes file changed, moved, missing or appeared, other user's words,
// other capacities, another format, damaged or short file) means the files are read as before
// and the copy written again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dico/chargement.h"
#include "dico/lexique.h"

namespace verbarium {

// Raised whenever the image's layout or anything that shapes the tables changes (line rule,
// header lines, deciphering, the capacities' place in the header), so that an older image is
// never taken for a current one. The capacities themselves are in the header and compared.
constexpr std::uint32_t VersionCache = 4;

// Each image is named after its key, "tables-<16 hex digits>.bin", so that two checkouts (or
// two sets of user's words) keep an image each; the folder keeps the ImagesMax most recently
// used, the others are removed when an image is written.
constexpr const char* PrefixeFichierCache = "tables-";
constexpr const char* SuffixeFichierCache = ".bin";
constexpr std::size_t ImagesMax = 4;

// Set to a non-empty value, this variable turns the cache off (tests of the plain path).
constexpr const char* VariableSansCache = "VERBARIUM_SANS_CACHE";

// $XDG_CACHE_HOME/Verbarium when that variable holds an absolute path, else
// $HOME/.cache/Verbarium; empty when neither is usable or the cache is turned off.
std::string DossierCache();

// The image the options' loading would read and write: the cache folder, then a name made from
// the canonical paths of the three files, the capacities and the user's words' fingerprint;
// empty when the cache is off or either list is missing.
std::string CheminImage(const TOptionsChargement& Options);

// The checksum that ends the image: over every byte before it.
std::uint64_t SommeControle(const void* Octets, std::size_t Longueur);

// Makes every checksum of an image right again for its bytes as they are, as far as its header
// can be read: for the tests and fuzzing of the checks behind the checksums.
void ScelleImage(unsigned char* Image, std::size_t Longueur);

// One loading through the cache, for the lists the options designate. Built before the lists are
// read: Restaure fills an empty lexicon's tables and messages from a valid image; otherwise
// Enregistre, called after the plain loading, writes the image from the lexicon as it is.
class TCacheTables {
public:
    explicit TCacheTables(const TOptionsChargement& Options);
    ~TCacheTables();
    TCacheTables(const TCacheTables&) = delete;
    TCacheTables& operator=(const TCacheTables&) = delete;

    // Only the tables of the options' lengths, their lemmas when asked for: the others stay
    // empty. Enregistre always writes every table.
    bool Restaure(TLexique& Lexique);
    // ListesEntieres: both lists were opened and read to their end (a list cut short by a read
    // error is not what its file holds, and is never kept).
    void Enregistre(const TLexique& Lexique, bool ListesEntieres);

private:
    std::string m_dossier;
    std::string m_image;
    TOptionsChargement m_options;
    std::string m_temporaire;  // created before the lists are read; its time stamp dates the read
    int m_fd = -1;
};

}  // namespace verbarium
