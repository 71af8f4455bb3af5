// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes as "Mots croisés (définitions).txt" beside a missing grid file, read as the
// window reads a saved crossword: a value or a reason, never both. A value's lines give it back,
// written and read again it is the same, and its grid is the document's when the grid file lacks
// what its "avant" line names.
#include "core/fichierdefinitions.h"
#include "core/sauvegarde.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DossierDeTravail();
    static unsigned Compteur = 0;
    static const std::string Chemin = CheminDefinitions(NomFichierMotsCroises);
    SourceMemoireEsd(Chemin, {reinterpret_cast<const char*>(data), size});
    const TLectureCompagnon Lecture = LitCompagnon(Chemin);
    TFichierMotsCroises Fichier(NomFichierMotsCroises);
    std::string Raison;
    std::string RaisonDefinitions;
    const TDocumentMotsCroises Document = Fichier.ChargeDocument(&Raison, &RaisonDefinitions);
    SourceMemoireEsd("", {});
    // Bytes in memory always open.
    EXIGE(Lecture.Compagnon.has_value() == Lecture.Motif.empty());
    EXIGE(Raison.empty() && RaisonDefinitions == Lecture.Motif);
    const bool AussiFichier = Compteur++ % 64 == 0;
    if (AussiFichier) {
        EcritFichier(Chemin.c_str(), data, size);
        const TLectureCompagnon DuFichier = LitCompagnon(Chemin);
        std::remove(Chemin.c_str());
        EXIGE(DuFichier.Compagnon == Lecture.Compagnon && DuFichier.Motif == Lecture.Motif);
    }
    if (!Lecture.Compagnon) {
        EXIGE(Document.Definitions.Vide() && Document.Grille == TGrille());
        return 0;
    }

    const TCompagnon& C = *Lecture.Compagnon;
    EXIGE(Document.Definitions == C.Definitions);
    // No grid file: the save was cut before it only when "avant" names no grid.
    EXIGE(Document.Grille == (C.Avant ? TGrille() : C.Grille));
    for (const auto& [F, Texte] : C.Definitions.Toutes()) {
        EXIGE(FentePossible(F));
        EXIGE(!Texte.empty() && Texte.size() <= TailleMaxDefinition);
    }
    EXIGE(C.Definitions.Titre().size() <= TailleMaxTitre && C.Definitions.Auteur().size() <= TailleMaxTitre);
    // A word belongs to a definition, and has its slot's length.
    for (const auto& [F, Mot] : C.Definitions.Mots())
        EXIGE(MotPourFente(F, Mot) && !C.Definitions.Definition(F).empty());
    std::string Motif;
    EXIGE(CompagnonDeLignes(LignesCompagnon(C), &Motif) == C && Motif.empty());
    // The grid file holding the "avant" grid: the definitions' file's own grid is taken.
    if (C.Avant && C.Avant->Texte() != C.Grille.Texte()) {
        const TLectureDocument Accord = AccordeDocument({C.Avant, {}}, Lecture);
        EXIGE(Accord.Lue && Accord.Document.Grille == C.Grille && Accord.Document.Definitions == C.Definitions);
    }
    if (AussiFichier) {
        EXIGE(EcritCompagnon("ecrit.txt", C));
        const TLectureCompagnon Relue = LitCompagnon("ecrit.txt");
        std::remove("ecrit.txt");
        EXIGE(Relue.Compagnon == C && Relue.Motif.empty());
    }
    return 0;
}
