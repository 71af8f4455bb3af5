// SPDX-License-Identifier: MPL-2.0
// verbarium-exporte: the work of "verbarium-cli exporte GRILLE FICHIER [--solution] [--dpi N]"
// and of "verbarium-cli fleches" (cli/fleches.h, after OptionFleches), which verbarium-cli hands
// over to this program. GRILLE is a saved crossword (with the definitions' file beside it, when
// there is one) or an ipuz file, of a crossword or an arrow-word grid. It draws with Qt on the
// offscreen platform, so it needs no display.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <array>
#include <cstdio>
#include <optional>
#include <utility>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/fleches.h"
#include "cli/lecturegrille.h"
#include "cli/sortie.h"
#include "core/declarations.h"
#include "core/fichierdefinitions.h"
#include "core/fichiergrille.h"
#include "export/exporte.h"
#include "export/ipuzfleches.h"
#include "export/ipuzjson.h"
#include "export/pagefleches.h"

using namespace verbarium;

namespace {

constexpr std::string_view LigneUsage = "usage : verbarium-cli exporte GRILLE FICHIER [--solution] [--dpi N]";
const std::string Prefixe = "verbarium-cli exporte : ";

struct TAppel {
    std::string Grille;
    std::string Fichier;
    TOptionsExport Options;
};

// False on a wrong call; the two names are required, the options may come anywhere.
bool LitAppel(const std::vector<std::string>& Args, TAppel& Appel) {
    std::vector<std::string> Noms;
    TLecteurArguments Lecteur(
        Args, {.Prefixe = "-", .TiretSeulEstNom = true, .Drapeaux = {"--solution"}, .ValeurApresEgal = false});
    for (TArgument A = Lecteur.Suivant(); A.Sorte != TSorteArgument::Fin; A = Lecteur.Suivant()) {
        std::int32_t Dpi = 0;
        if (A.Sorte == TSorteArgument::Nom)
            Noms.push_back(A.Texte);
        else if (A.Sorte == TSorteArgument::Drapeau)
            Appel.Options.Solution = true;
        else if (A.Sorte == TSorteArgument::Option && A.Texte == "--dpi" && LitLongint(A.Valeur, Dpi))
            Appel.Options.Dpi = Dpi;
        else
            return false;
    }
    if (Noms.size() != 2) return false;
    Appel.Grille = Noms[0];
    Appel.Fichier = Noms[1];
    return true;
}

// verbarium-cli verifie, croise or remplit given an ipuz file: its grid as saved-crossword text on
// the standard output (what the reader left out, and any refusal, on the error output, in the
// command's words).
int GrilleIpuz(const std::vector<std::string>& Args) {
    if (Args.size() != 3) return SortieUsage;
    const std::string PrefixeCommande = "verbarium-cli " + Args[1] + " : ";
    const QString Chemin = QFile::decodeName(QByteArray::fromStdString(Args[2]));
    // An arrow-word file gives its own saved text, which the grid commands tell by its header.
    QString ErreurOctets;
    if (const std::optional<QByteArray> Octets = LitOctetsIpuz(Chemin, ErreurOctets);
        Octets && EstIpuzFleches(*Octets)) {
        const TLectureIpuzFleches Fleches = LitIpuzFleches(*Octets);
        if (!Fleches.Grille) {
            Signale(PrefixeCommande + "« " + Args[2] + " » est refusé : " + Fleches.Erreur.toStdString() + ".");
            return SortieErreur;
        }
        if (!Fleches.Remarque.isEmpty()) Signale(PrefixeCommande + Fleches.Remarque.toStdString() + ".");
        const std::string Texte = Fleches.Grille->Texte();
        return std::fwrite(Texte.data(), 1, Texte.size(), stdout) == Texte.size() && std::fflush(stdout) == 0
                   ? 0
                   : SortieErreur;
    }
    const TLectureIpuz Lecture = LitDocument(Chemin);
    if (!Lecture.Document) {
        Signale(PrefixeCommande + Lecture.Erreur.toStdString() + ".");
        return SortieErreur;
    }
    if (!Lecture.Remarque.isEmpty()) Signale(PrefixeCommande + Lecture.Remarque.toStdString() + ".");
    const std::string Texte = Lecture.Document->Grille.Texte();
    return std::fwrite(Texte.data(), 1, Texte.size(), stdout) == Texte.size() && std::fflush(stdout) == 0
               ? 0
               : SortieErreur;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> Args(argv + 1, argv + argc);
    if (!Args.empty() && Args.front() == OptionImporteDefinitions)
        return ImporteDefinitions(std::vector<std::string>(Args.begin() + 1, Args.end()));
    if (!Args.empty() && Args[0] == OptionGrilleIpuz) return GrilleIpuz(Args);
    if (!Args.empty() && Args[0] == OptionFleches)
        return EcritNouvelleGrilleFleches(std::vector<std::string>(Args.begin() + 1, Args.end()));
    if (!Args.empty() && Args[0] == OptionEcritIpuzFleches)
        return EcritIpuzFlechesDeTexte(std::vector<std::string>(Args.begin() + 1, Args.end()));
    TAppel Appel;
    if (!LitAppel(Args, Appel)) return Usage(LigneUsage);
    const QString Fichier = QFile::decodeName(QByteArray::fromStdString(Appel.Fichier));
    // Usage errors before Qt starts: a wrong call costs no library loading.
    if (!FormatDuNom(Fichier))
        return Usage(Prefixe + "le format de « " + Appel.Fichier +
                     " » est inconnu : l'extension doit être .pdf, .svg, .png, .ipuz ou .txt.");
    if (Appel.Options.Dpi < DpiMin || Appel.Options.Dpi > DpiMax)
        return Usage(Prefixe + "--dpi attend un nombre de " + std::to_string(DpiMin) + " à " + std::to_string(DpiMax) +
                     ".");

    // The grid and its texts, before any drawing: a refused input writes nothing.
    TDocumentMotsCroises Document;
    std::optional<TGrilleFleches> Fleches;
    const QString Grille = QFile::decodeName(QByteArray::fromStdString(Appel.Grille));
    QString ErreurLecture;
    const bool Ipuz = Grille.endsWith(QLatin1String(".ipuz"), Qt::CaseInsensitive);
    if (const std::optional<QByteArray> Octets = Ipuz ? LitOctetsIpuz(Grille, ErreurLecture) : std::nullopt;
        Octets && EstIpuzFleches(*Octets)) {
        TLectureIpuzFleches Lecture = LitIpuzFleches(*Octets);
        if (!Lecture.Grille) {
            Signale(Prefixe + "« " + Appel.Grille + " » est refusé : " + Lecture.Erreur.toStdString() +
                    " ; aucun fichier écrit.");
            return SortieUsage;
        }
        Fleches = std::move(Lecture.Grille);
        if (!Lecture.Remarque.isEmpty()) Signale(Prefixe + Lecture.Remarque.toStdString() + ".");
    } else if (Ipuz) {
        const TLectureIpuz Lecture = LitDocument(Grille);
        if (!Lecture.Document) {
            Signale(Prefixe + Lecture.Erreur.toStdString() + " ; aucun fichier écrit.");
            return SortieUsage;
        }
        Document = *Lecture.Document;
        if (!Lecture.Remarque.isEmpty()) Signale(Prefixe + Lecture.Remarque.toStdString() + ".");
        if (const std::string Coupes = LigneTextesCoupes(Lecture.Coupes); !Coupes.empty()) Signale(Prefixe + Coupes);
    } else {
        const TLectureDocument Lecture =
            AccordeDocument(LitGrilleTexte(Appel.Grille), LitCompagnon(CheminDefinitions(Appel.Grille)));
        if (!Lecture.Lue) {
            if (Lecture.Motif.empty())
                Signale(Prefixe + "la grille « " + Appel.Grille + " » n'a pas pu être lue ; aucun fichier écrit.");
            else
                Signale(Prefixe + "la grille « " + Appel.Grille + " » est refusée, " + Lecture.Motif +
                        " Aucun fichier écrit.");
            return SortieUsage;
        }
        if (!Lecture.MotifDefinitions.empty()) {
            Signale(Prefixe + "les définitions « " + CheminDefinitions(Appel.Grille) + " » sont refusées, " +
                    Lecture.MotifDefinitions + " Aucun fichier écrit.");
            return SortieUsage;
        }
        Document = Lecture.Document;
        if (const std::string Coupes = LigneTextesCoupes(Lecture.Coupes); !Coupes.empty()) Signale(Prefixe + Coupes);
    }
    // What a printed page would lack, said before it is made; the page is made all the same.
    const TFormatExport Format = *FormatDuNom(Fichier);
    const bool Page = Format == TFormatExport::Pdf || Format == TFormatExport::Svg || Format == TFormatExport::Png;
    if (Page && !Document.Definitions.Vide())
        if (const std::string Bilan = LigneBilanDefinitions(BilanDefinitions(Document)); !Bilan.empty())
            Signale(Prefixe + Bilan);

    // The offscreen platform whatever the environment says: no display is needed or used.
    // Qt sees only the program's name, never the user's arguments.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (an unset XDG_RUNTIME_DIR…) are not for the user: the error output carries
    // this program's one French line and nothing else.
    qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext&, const QString& Texte) {
        if (Type == QtFatalMsg || Type == QtCriticalMsg) Signale(Texte.toStdString());
    });
    int ArgcQt = 1;
    std::array<char*, 2> ArgvQt{argv[0], nullptr};
    const QGuiApplication Application(ArgcQt, ArgvQt.data());

    const QString Erreur =
        Fleches ? ExporteFleches(*Fleches, Fichier, Appel.Options) : ExporteDocument(Document, Fichier, Appel.Options);
    if (!Erreur.isEmpty()) {
        Signale(Prefixe + Erreur.toStdString() + ".");
        return SortieUsage;
    }
    return 0;
}
