// SPDX-License-Identifier: MPL-2.0
// Why a word is French: the dictionary's readings of each common-noun form (Analyses_mots.txt,
// written by tools/analyses.py), and the forms of a lemma laid out by mood, tense and person,
// or by gender and number.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verbarium {

inline constexpr std::string_view NomFichierAnalyses = "Analyses_mots.txt";

// One reading of a form: its lemma as the dictionary writes it ("acquérir"), the lemma's nature
// ("verbe", "nom", "nom+adj"...), and the reading's code ("ipsi.3pl", "ppas.fem.pl", "mas.sg").
struct TLecture {
    std::string_view Lemme;
    std::string_view Nature;
    std::string_view Code;
};

// A lemma with its forms: each form (capitals) with its codes under that lemma.
struct TFormeLemme {
    std::string_view Mot;
    std::vector<std::string_view> Codes;
};
struct TLemme {
    std::string_view Lemme;
    std::string_view Nature;
    std::vector<TFormeLemme> Formes;
};

// The whole file in memory, read once and indexed: looked up by form in O(log n).
class TAnalyses {
public:
    // From the file's text; a line that is neither a comment, a group nor "FORM<TAB>codes"
    // under a group is counted in LignesIllisibles and skipped.
    static TAnalyses DeTexte(std::string Texte);

    // The readings of Mot (A..Z), grouped by lemma in the file's order; none for an unknown form.
    std::vector<TLecture> Lectures(std::string_view Mot) const;

    // Every lemma of which Mot is a form, with all its forms.
    std::vector<TLemme> Lemmes(std::string_view Mot) const;

    std::size_t NbreFormes() const { return m_nbFormes; }

    // The text and its index as bytes, and back: the cache's image (core/cacheanalyses.h).
    // DeImage refuses, with nothing, any image whose sizes or offsets do not hold together.
    std::string Image() const;
    // The image is Octets, whose bytes Tenue keeps alive (a mapped file, a string): the result
    // keeps Tenue and copies no text.
    static std::optional<TAnalyses> DeImage(std::shared_ptr<const void> Tenue, std::string_view Octets);
    // The image is bytes [Debut, Fin) of Tampon, which the result keeps.
    static std::optional<TAnalyses> DeImage(std::string Tampon, std::size_t Debut, std::size_t Fin);
    static std::optional<TAnalyses> DeImage(std::string_view Octets) {
        return DeImage(std::string(Octets), 0, Octets.size());
    }
    std::size_t LignesIllisibles() const { return m_illisibles; }

private:
    struct TGroupe {
        std::string_view Lemme;
        std::string_view Nature;
        std::uint32_t Premiere = 0;  // first entry of the forms
        std::uint32_t Fin = 0;
    };
    struct TEntree {
        std::string_view Mot;
        std::string_view Codes;  // blank-separated
        std::uint32_t Groupe = 0;
    };
    // The index is read in place from the image (checked whole by DeImage), never copied into
    // vectors: a mapped image is ready once its fields are checked.
    TGroupe Groupe(std::uint32_t I) const;
    TEntree Entree(std::uint32_t I) const;
    std::uint32_t Ordre(std::uint32_t I) const;
    static std::optional<TAnalyses> Dispose(std::shared_ptr<const void> Tenue, std::string_view Octets,
                                            bool VerifieChamps);
    std::string_view VueBornee(std::string_view Table, std::size_t Ou) const;
    std::uint32_t Premier(std::string_view Mot) const;  // first place in the order holding Mot

    // Keeps the bytes below alive (a string, a mapped file) whatever the object's moves and copies.
    std::shared_ptr<const void> m_texte;
    std::string_view m_image;    // the whole image
    std::string_view m_vue;      // the file's text within it
    std::string_view m_groupes;  // 24 bytes a group
    std::string_view m_formes;   // 20 bytes a form, in file order: by group, then by form
    std::string_view m_ordre;    // 4 bytes a form: the forms sorted by word, then file order
    std::uint32_t m_nbGroupes = 0;
    std::uint32_t m_nbFormes = 0;
    std::size_t m_illisibles = 0;
};

// Reads Analyses_mots.txt from the current folder, else from Dossier (the program's folder).
// Nothing, with one French line in Message, when neither holds a readable file.
std::optional<TAnalyses> ChargeAnalyses(const std::string& Dossier, std::string& Message);

// "AIMERENT : aimer, verbe, passé simple, 3e personne du pluriel": one line per reading.
std::string PhraseLecture(std::string_view Mot, const TLecture& Lecture);
std::vector<std::string> LignesAnalyse(const TAnalyses& Analyses, std::string_view Mot);

// The forms of every lemma of Mot: for a verb by mood, tense and person (several forms of one
// person joined by ", "), for any other word by gender and number; nothing for an unknown form.
std::vector<std::string> LignesConjugaison(const TAnalyses& Analyses, std::string_view Mot);

}  // namespace verbarium
