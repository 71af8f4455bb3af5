// SPDX-License-Identifier: MPL-2.0
// verbarium-cli definitions --importe FICHIER...: the definitions of crossword files added to
// the archive, in verbarium-exporte, where ipuz can be read.
//
// Calls in: verbarium-exporte's main (cli/exporte.cpp), for OptionImporteDefinitions.
// Calls out: LitDocument (export/exporte), the archive (core/archivedefinitions), ChargeListes
// for the lemmas and the output helpers (cli/sortie).
#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>
#include <vector>

#include "cli/commandes.h"
#include "cli/sortie.h"
#include "core/archivedefinitions.h"
#include "export/exporte.h"

namespace verbarium {

int ImporteDefinitions(const std::vector<std::string>& Fichiers) {
    const std::string Prefixe = "verbarium-cli definitions : ";
    const std::string Chemin = CheminMesDefinitionsParDefaut();
    TListesAbsentes Absentes;
    const TLexique Lexique = ChargeListes(DossierExecutable(), Absentes);
    const std::string Date = DateDuJour();
    std::vector<TDefinitionArchivee> Entrees;
    bool Refus = false;
    for (const std::string& Fichier : Fichiers) {
        const TLectureIpuz Lecture = LitDocument(QFile::decodeName(QByteArray::fromStdString(Fichier)));
        if (!Lecture.Document) {
            Signale(Prefixe + Lecture.Erreur.toStdString() + " ; ses définitions ne sont pas ajoutées.");
            Refus = true;
            continue;
        }
        if (const std::string Coupes = LigneTextesCoupes(Lecture.Coupes); !Coupes.empty())
            Signale(std::string(Prefixe).append("« ").append(Fichier).append(" » : ").append(Coupes));
        const std::vector<TDefinitionArchivee> DuFichier = EntreesDuDocument(Lexique, *Lecture.Document, Date);
        Entrees.insert(Entrees.end(), DuFichier.begin(), DuFichier.end());
    }
    std::size_t Ajoutees = 0;
    const TIssueArchive Issue = ArchiveDansFichier(Chemin, Entrees, &Ajoutees);
    if (const std::string Echec = LigneArchiveNonEcrite(Issue, Chemin); !Echec.empty()) {
        Signale(Prefixe + Echec);
        return SortieErreur;
    }
    const std::size_t Deja = Entrees.size() - Ajoutees;
    std::string Ligne = std::to_string(Ajoutees) + (Ajoutees > 1 ? " définitions ajoutées" : " définition ajoutée") +
                        " à « " + Chemin + " »";
    if (Deja > 0) Ligne += " (" + std::to_string(Deja) + (Deja > 1 ? " déjà gardées)" : " déjà gardée)");
    if (!EcritResultat("definitions", Ligne + ".\n")) return SortieErreur;
    return Refus ? SortieErreur : SortieTrouve;
}

}  // namespace verbarium
