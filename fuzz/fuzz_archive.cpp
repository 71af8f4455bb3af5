// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes as the user's "Mes définitions.txt" through the reader the programs use: at
// most one message; every entry's own line gives it back. Adding what the archive holds adds
// nothing; adding a new definition keeps every byte of the text before it, and reading again
// gives the same entries and message with the new one last.
#include "core/archivedefinitions.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view Texte(reinterpret_cast<const char*>(data), size);
    const TLectureArchive Lecture = LitArchive(Texte, "M");
    EXIGE(Lecture.Messages.size() <= 1);
    for (const TDefinitionArchivee& E : Lecture.Entrees) {
        bool Malformee = true;
        const std::optional<TDefinitionArchivee> Relue = EntreeDeLigne(LigneArchive(E), Malformee);
        EXIGE(!Malformee && Relue && *Relue == E);
    }
    std::size_t Ajoutees = 1;
    EXIGE(TexteAvecDefinitions(Texte, Lecture.Entrees, Ajoutees).size() >= Texte.size());
    EXIGE(Ajoutees == 0 || Texte.empty());

    // A new definition (its text needs an escape); an input that holds it already stops here.
    const TDefinitionArchivee Nouvelle{"VERBARIUM", "", "Nouvelle\ndéfinition", "", "2026-12-18"};
    for (const TDefinitionArchivee& E : Lecture.Entrees)
        if (E.Mot == Nouvelle.Mot && E.Texte == Nouvelle.Texte) return 0;
    const std::string Apres = TexteAvecDefinitions(Texte, {Nouvelle}, Ajoutees);
    EXIGE(Ajoutees == 1);
    EXIGE(Texte.empty() || std::string_view(Apres).substr(0, Texte.size()) == Texte);
    const TLectureArchive Relue = LitArchive(Apres, "M");
    std::vector<TDefinitionArchivee> Attendues = Lecture.Entrees;
    Attendues.push_back(Nouvelle);
    EXIGE(Relue.Entrees == Attendues);
    EXIGE(Relue.Messages == Lecture.Messages);
    return 0;
}
