// SPDX-License-Identifier: MPL-2.0
// The fixed texts of the information pages, line for line.
#include "app/Textes.h"

namespace verbarium {

namespace {

// What depends on where the program and its lists come from; update these lines together.
// An address that is not known stays empty rather than guessed.
namespace Provenance {
const QString AdresseTelechargement;
const QString AdresseSourceCommuns = QStringLiteral("https://grammalecte.net/home.php?prj=fr");
const QString LicenceCommuns[2] = {
    QStringLiteral("Sa distribution est soumise à la licence de son éditeur, Dicollecte,"),
    QStringLiteral("la Mozilla Public License 2.0, dont la mention figure dans ce fichier."),
};
const QString Construction[2] = {
    QStringLiteral("Environnement de développement: C++20, Qt 6 Widgets"),
    QStringLiteral("Compilateur: GCC"),
};
const QString Droits = QStringLiteral("Droits: les contributeurs du projet Verbarium");
const QString Contact[2] = {
    QStringLiteral("Contact: les contributeurs du projet Verbarium, par le site d'où"),
    QStringLiteral("le programme a été téléchargé."),
};
}  // namespace Provenance

}  // namespace

QStringList TexteInstallation() {
    return {
        QStringLiteral("1) Depuis le site"),
        QStringLiteral("     ") + Provenance::AdresseTelechargement,
        QStringLiteral("     rubrique \"Logiciels\", enregistrer le fichier \"Verbarium.zip\"."),
        QString(),
        QStringLiteral("2) Décompresser le fichier \"Verbarium.zip\"."),
        QString(),
        QStringLiteral("3) Placer les fichiers qu'il contient dans un même dossier, à savoir:"),
        QStringLiteral("            Verbarium.exe"),
        QStringLiteral("            Noms_communs.txt"),
        QStringLiteral("            Noms_propres.dat"),
        QStringLiteral("            Lisez-moi.txt"),
        QString(),
        QStringLiteral("4) Poser sur votre bureau un raccourci vers le fichier \"Verbarium.exe\"."),
        QString(),
    };
}

QStringList TexteCommuns() {
    return {
        QStringLiteral("Le programme effectue des recherches dans une liste de plus de 260'000 noms "),
        QStringLiteral("communs. On trouvera des précisions à la rubrique \"Statistiques\"."),
        QString(),
        QStringLiteral("La liste comprend, entre autres,"),
        QStringLiteral(" - les différentes formes des noms et des adjectifs: masculin/féminin, singulier/pluriel;"),
        QStringLiteral(" - les formes conjuguées des verbes: aller, vais, va, allons, allez, ...;"),
        QString(),
        QStringLiteral("SOURCE"),
        QStringLiteral(" ") + Provenance::AdresseSourceCommuns,
        QString(),
        QStringLiteral("LICENCE"),
        QStringLiteral("La liste des noms communs est enregistrée dans le fichier \"Noms_communs.txt\"."),
        Provenance::LicenceCommuns[0],
        Provenance::LicenceCommuns[1],
        QString(),
        QString(),
        QString(),
    };
}

QStringList TextePropres() {
    return {
        QStringLiteral("La lsite de noms propres dans laquelle le programme effectue des recherches "),
        QStringLiteral("comporte plus de 22'800 entrées. On trouvera plus de précisions à la rubrique "),
        QStringLiteral("\"Statistiques\"."),
        QString(),
        QStringLiteral("Les noms propres sont mémorisés dans le fichier crypté \"Noms_propres.dat\"."),
        QString(),
        QString(),
    };
}

QStringList TexteAide() {
    return {
        QStringLiteral("1) Remplir le champ \"Filtre de recherche\"."),
        QStringLiteral("2) Si nécessaire, modifier les champs  \"Lettres à disposition\", "),
        QStringLiteral("    \"Nombre maximal de mots trouvés\", \"Dictionnaire(s) actif(s)\"."),
        QStringLiteral("3) Actionner le bouton \"Cherche les mots\"."),
        QString(),
        QStringLiteral("FILTRE DE RECHERCHE POUR DES MOTS D'UNE LONGUEUR PRESCRITE"),
        QStringLiteral("Remplacer les lettres à déterminer par des points d'interrogation, par exemple:"),
        QStringLiteral("                          ?AB??S"),
        QStringLiteral("On obtient le même résultat avec des minuscules sans accent:"),
        QStringLiteral("                          ?ab??s"),
        QStringLiteral("Pour rechercher les mots de 6 lettres:"),
        QStringLiteral("                          ??????"),
        QString(),
        QStringLiteral("FILTRE DE RECHERCHE POUR DES MOTS DE TOUTES LONGUEURS"),
        QStringLiteral("Remplacer la partie indéterminée par une étoile, par exemple:"),
        QStringLiteral("                          *emblement"),
        QStringLiteral("Le filtre ne peut contenir qu'une étoile au plus."),
        QStringLiteral("L'étoile peut être combinée avec un nombre quelconque de points d'interrogation,"),
        QStringLiteral("par exemple:      ?M?N*S"),
        QStringLiteral("Pour rechercher des mots de toutes longueurs (valeur par défaut):"),
        QStringLiteral("                           *"),
        QStringLiteral("Pour rechercher des mots de 5 lettres au moins:"),
        QStringLiteral("                           ?????*"),
        QString(),
        QStringLiteral("NOMBRE ILLIMITE DE LETTRES A DISPOSITION"),
        QStringLiteral("Si, comme dans les mots croisés, il n'y a pas de restriction, on remplira ce champ avec "),
        QStringLiteral("une étoile:"),
        QStringLiteral("                          *"),
        QStringLiteral("C'est la valeur par défaut."),
        QString(),
        QStringLiteral("NOMBRE LIMITE DE LETTRES A DISPOSITION"),
        QStringLiteral("Si, comme dans le scrabble, on ne peut utiliser que des lettres données, on les écrira"),
        QStringLiteral("dans n'importe quel ordre, en majuscules ou en minuscules, par exemple:"),
        QStringLiteral("                          TAEIMNR"),
        QStringLiteral("On peut aussi utiliser des points d'interrogation qui, au scrabble, représentent des "),
        QStringLiteral("jetons blancs:"),
        QStringLiteral("                          AEIMNR?"),
        QString(),
        QStringLiteral("NOMBRE MAXIMAL DE MOTS A CHERCHER"),
        QStringLiteral("Si le nombre de mots trouvés atteint le nombre maximal, la recherche s'interrompt."),
        QStringLiteral("La valeur par défaut est de 1000."),
        QStringLiteral("La valeur maximale est de 40000."),
        QString(),
        QStringLiteral("DICTIONNAIRE(S) ACTIF(S)"),
        QStringLiteral("Choisir parmi 3 possibilités."),
    };
}

QStringList TexteExemples() {
    return {
        QStringLiteral("ORTHOGRAPHE (REPONSE= \"RHODODENDRON\")"),
        QStringLiteral("Filtre de recherche= R*DRON"),
        QStringLiteral("Lettres à disposition= *"),
        QStringLiteral("Nombre maximal de mots à chercher= 1000"),
        QStringLiteral("Dictionnaire(s) actif(s)= Noms communs"),
        QString(),
        QStringLiteral("CONJUGUAISON (VERBE \"ACQUERIR\")"),
        QStringLiteral("Filtre de recherche= ACQUER*"),
        QStringLiteral("Lettres à disposition= *"),
        QStringLiteral("Nombre maximal de mots à chercher= 1000"),
        QStringLiteral("Dictionnaire(s) actif(s)= Noms communs"),
        QString(),
        QStringLiteral("MOTS CROISES"),
        QStringLiteral("Filtre de recherche= ??UC?L??T"),
        QStringLiteral("Lettres à disposition= *"),
        QStringLiteral("Nombre maximal de mots à chercher= 1000"),
        QStringLiteral("Dictionnaire(s) actif(s)= Noms communs et noms propres"),
        QString(),
        QStringLiteral("SCRABBLE"),
        QStringLiteral("Filtre de recherche= ??????*"),
        QStringLiteral("Lettres à disposition= ARSXEEAT"),
        QStringLiteral("Nombre maximal de mots à chercher= 1000"),
        QStringLiteral("Dictionnaire(s) actif(s)= Noms communs"),
        QString(),
        QStringLiteral("ANAGRAMMES"),
        QStringLiteral("Filtre de recherche=??????? "),
        QStringLiteral("Lettres à disposition= ATHENES"),
        QStringLiteral("Nombre maximal de mots à chercher= 1000"),
        QStringLiteral("Dictionnaire(s) actif(s)= Noms communs et Noms propres"),
        QString(),
        QStringLiteral("CE MOT EST-IL FRANCAIS ?"),
        QStringLiteral("Filtre de recherche= CHAMBRAT"),
        QStringLiteral("Lettres à disposition= *"),
        QStringLiteral("Nombre maximal de mots à chercher= 1000"),
        QStringLiteral("Dictionnaire(s) actif(s)= Noms communs"),
        QString(),
        QStringLiteral("------------------------------------------------------------------------"),
        QStringLiteral("CONSULTER AUSSI LA RUBRIQUE \"AIDE\""),
        QStringLiteral("------------------------------------------------------------------------"),
        QString(),
        QString(),
    };
}

QStringList TexteMotsCroisesAide() {
    return {
        QStringLiteral("1. DEFINIR LA GRILLE"),
        QStringLiteral("1.1 Sélectionner le nombre de lignes et le nombre de colonnes."),
        QStringLiteral("1.2 Cliquer sur case qui doit être noircie; ses coordonnées s'affichent;"),
        QStringLiteral("      cliquer sur le bouton \"Case noire\"."),
        QStringLiteral("      Répéter l'action pour chaque case à noircir."),
        QStringLiteral("1.3 Pour transformer une case noire en une case blanche, cliquer sur"),
        QStringLiteral("      le bord blanc de telle manière que ses coordonnées s'affichent."),
        QStringLiteral("     Cliquer ensuite sur le bouton \"Case blanche\"."),
        QString(),
        QStringLiteral("2. REMPLIR LA GRILLE"),
        QStringLiteral("2.1 Commencer à remplir la grille, à raison d'une lettre par case."),
        QStringLiteral("      Pour se déplacer dans la grille, on peut aussi utiliser les flèches du clavier."),
        QStringLiteral("2.2 Pour demander d'afficher des propositions, cliquer sur une case"),
        QStringLiteral("      du mot cherché puis sur le bouton \"Mot horizontal\" ou \"Mot vertical\"."),
        QString(),
        QStringLiteral("3.  Lorsqu'on quitte le programme, le mot croisé est mémorisé pour la session suivante."),
    };
}

QStringList TexteAPropos() {
    return {
        QStringLiteral("A propos de l'application \"Verbarium (Verbarium.exe)\""),
        QString(),
        QStringLiteral("Version 2009-11-20-A"),
        QString(),
        QStringLiteral("Mise à jour disponible sur ") + Provenance::AdresseTelechargement,
        QString(),
        Provenance::Construction[0],
        Provenance::Construction[1],
        Provenance::Droits,
        Provenance::Contact[0],
        Provenance::Contact[1],
    };
}

}  // namespace verbarium
