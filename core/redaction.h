// SPDX-License-Identifier: MPL-2.0
// The French lines of the whole-grid check and fill, in one place: slot names, what is wrong
// with a slot, and how a fill that filled nothing ended. Nothing here decides anything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/grille.h"
#include "core/typesremplissage.h"

namespace verbarium {

// "Ligne 3, colonnes 2 à 7" / "Colonne 5, lignes 1 à 4".
std::string NomFente(const TFente& Fente);

// What the check says of a slot: a full one whose word is not listed, one no word fits.
std::string RaisonAbsent(std::string_view Mot);  // "XQZT absent du dictionnaire"
inline constexpr std::string_view RaisonAucunMot = "aucun mot possible";
// "Ligne 3, colonnes 2 à 7 : aucun mot possible".
std::string LigneFente(const TFente& Fente, std::string_view Raison);
// Why propagation leaves a slot no word although its own letters leave some: one crossing's
// words leave the shared square no letter that fits ("aucun mot possible, le croisement avec
// Colonne 4, lignes 1 à 5 ne laisse en ligne 3, colonne 4 aucune lettre qui convienne"; with
// Propagee, "(compte tenu de ses autres croisements)" after the crossing's name: its words once
// its own other crossings narrowed them); or several crossings together ("aucun mot possible,
// les croisements avec A ; B et C ne laissent ensemble aucun mot").
std::string RaisonCroisement(const TFente& Croisement, std::int32_t Lig, std::int32_t Col, bool Propagee);
std::string RaisonCroisements(const std::vector<TFente>& Croisements);
// An empty square whose letter is forced: "Ligne 2, colonne 3 : lettre imposée E".
std::string LigneLettreForcee(const TLettreForcee& Forcee);
// The check's one line when nothing is wrong.
inline constexpr std::string_view LigneAucunProbleme = "Aucun problème";

// A full slot whose word is noted 0: "<Fente> : CHAT est marqué « à éviter » (note 0)".
std::string LigneEvitee(const TFente& Fente, std::string_view Mot);

// Two full slots holding one word: "<Fente> : AS figure déjà en <Premiere>".
std::string LigneRepetee(const TFente& Fente, std::string_view Mot, const TFente& Premiere);
// Two slots of a slot list sharing a square in one direction (no search can give it two
// letters): "<Fente> : chevauche <Premiere> dans le même sens".
std::string LigneChevauchement(const TFente& Fente, const TFente& Premiere);

// A full slot holding another form of an earlier slot's lemma:
// "<Fente> : CHATS est une autre forme de CHAT (<Premiere>)".
std::string LigneLemmeRepete(const TFente& Fente, std::string_view Mot, std::string_view Autre, const TFente& Premiere);

// The line of a fill that ended unfilled: Impossible, DelaiDepasse (naming the limit it was
// given, "Délai de 2,5 s dépassé..."), Annule; empty for Rempli.
std::string LigneEchec(TIssueRemplissage Issue, double DelaiSecondes);

// A fill the minimum note made impossible: "Aucun remplissage possible avec une note minimale
// de 40." then, when a lower one was found, "Une note minimale de 20 permet de remplir la grille."
// or else that none was found quickly.
std::string LigneEchecNoteMin(std::uint8_t NoteMin);
std::string LigneNoteMinPossible(std::uint8_t NoteMin);
inline constexpr std::string_view LigneAucuneNoteMin =
    "Aucune note minimale plus basse n'a permis de la remplir rapidement.";

// What makes a fill fail, named before any lower minimum: "La part de noms propres, au plus 10 %,
// empêche le remplissage.", "<Fente> : le mot NUANCES empêche le remplissage", "<Fente> : les lettres NU--CE- empêchent
// le remplissage", or "Ces emplacements sont trop contraints ensemble : A ; B et C".
std::string LigneBlocage(const TBlocage& Blocage);

// A repeat, as LigneRepetee or LigneLemmeRepete says it.
std::string LigneRepetition(const TRepetition& Repetition);

// What a fill made: "Note moyenne des mots : 62" and "Mots les plus faibles : FUSA (22), ...".
std::string LigneNoteMoyenne(double Moyenne);
std::string LigneFaibles(const std::vector<TMotNote>& Faibles);

// "Autre mot ici": "<Fente> : CHAT remplacé par CHIEN" then, when crossings changed too,
// "2 mots croisés refaits"; or why nothing changed.
std::string LigneAutreMot(const TFente& Fente, std::string_view Ancien, std::string_view Nouveau);
std::string LigneCroisementsRefaits(std::int32_t Nombre);
inline constexpr std::string_view LignePasDeMot = "Pas de mot à cet endroit.";
inline constexpr std::string_view RaisonLettresDuCruciverbiste = "toutes ses lettres sont les vôtres";
inline constexpr std::string_view RaisonAucunAutreMot = "aucun autre mot ne laisse la grille remplissable";

}  // namespace verbarium
