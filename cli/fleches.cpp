// SPDX-License-Identifier: MPL-2.0
// verbarium-cli fleches: a new arrow-word grid of the standard layout, written as ipuz; and an
// arrow-word grid verbarium-cli filled, written as ipuz for it.
#include "cli/fleches.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "cli/sortie.h"
#include "core/declarations.h"
#include "core/dispositionfleches.h"
#include "export/exporte.h"
#include "export/ipuzfleches.h"

namespace verbarium {

namespace {

constexpr std::string_view LigneUsage = "usage : verbarium-cli fleches LIGNES COLONNES FICHIER.ipuz";
const std::string Prefixe = "verbarium-cli fleches : ";

}  // namespace

int EcritNouvelleGrilleFleches(const std::vector<std::string>& Args) {
    std::int32_t Lignes = 0;
    std::int32_t Colonnes = 0;
    if (Args.size() != 3 || !LitLongint(Args[0], Lignes) || !LitLongint(Args[1], Colonnes)) return Usage(LigneUsage);
    if (Lignes < TailleGrilleMin || Lignes > TailleGrilleMax || Colonnes < TailleGrilleMin ||
        Colonnes > TailleGrilleMax)
        return Usage(Prefixe +
                     "une grille de mots fléchés a de 2 à 25 lignes et de 2 à 25 colonnes ; aucun fichier "
                     "écrit.");
    const QString Chemin = QFile::decodeName(QByteArray::fromStdString(Args[2]));
    if (FormatDuNom(Chemin) != TFormatExport::Ipuz)
        return Usage(Prefixe + "le nom « " + Args[2] + " » ne finit pas par .ipuz ; aucun fichier écrit.");
    // A new grid never replaces one: the file may hold a grid already filled and defined.
    if (QFileInfo(Chemin).isFile()) {
        Signale(Prefixe + "« " + Args[2] + " » existe déjà ; aucun fichier écrit.");
        return SortieErreur;
    }
    const std::optional<TGrilleFleches> Grille = DispositionStandard(Lignes, Colonnes);
    if (!Grille) {
        Signale(Prefixe + MessageSansDisposition(Lignes, Colonnes) + " Aucun fichier écrit.");
        return SortieErreur;
    }
    const QString Erreur =
        EcritExport(Chemin, TOptionsExport{}, [&Grille](TFormatExport) { return EcritIpuzFleches(*Grille); });
    if (!Erreur.isEmpty()) {
        Signale(Prefixe + Erreur.toStdString() + ".");
        return SortieErreur;
    }
    return SortieTrouve;
}

int EcritIpuzFlechesDeTexte(const std::vector<std::string>& Args) {
    if (Args.size() != 2) return SortieUsage;
    const std::string PrefixeCommande = "verbarium-cli " + Args[0] + " : ";
    std::string Texte;
    std::array<char, 4096> Bloc{};
    for (std::size_t Lus = 0; (Lus = std::fread(Bloc.data(), 1, Bloc.size(), stdin)) > 0;) {
        Texte.append(Bloc.data(), Lus);
        if (Texte.size() > TailleMaxTexteFleches) break;
    }
    TRefusFleches Refus;
    const std::optional<TGrilleFleches> Grille = TGrilleFleches::DepuisTexte(Texte, &Refus);
    if (!Grille) {
        Signale(PrefixeCommande + "la grille n'a pas pu être écrite : " + MessageRefus(Refus));
        return SortieErreur;
    }
    const QString Chemin = QFile::decodeName(QByteArray::fromStdString(Args[1]));
    const QString Erreur =
        EcritExport(Chemin, TOptionsExport{}, [&Grille](TFormatExport) { return EcritIpuzFleches(*Grille); });
    if (!Erreur.isEmpty()) {
        Signale(PrefixeCommande + Erreur.toStdString() + ".");
        return SortieErreur;
    }
    return 0;
}

}  // namespace verbarium
