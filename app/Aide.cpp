// SPDX-License-Identifier: MPL-2.0
// The help window and its text.
#include "app/Aide.h"

#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace verbarium {

QString TexteFenetreAide() {
    return QStringLiteral(
        "<h2>Verbarium</h2>"
        "<p>Verbarium cherche des mots dans deux listes françaises (page « Recherche de mots ») et aide à "
        "construire des grilles de mots croisés (page « Mots croisés »). Les pages de droite décrivent la "
        "recherche ; voici le reste.</p>"

        "<h3>Remplir la grille au clavier</h3>"
        "<p>Une lettre tapée dans une case s'y inscrit (é, è, ê… valent E, ç vaut C) et la sélection avance "
        "dans le sens de saisie, horizontal au départ : la barre d'espace change de sens, une flèche déplace "
        "la sélection et prend son sens. Retour arrière efface la case et recule, Suppr efface la case. * ou . "
        "noircit la case, ou la rend blanche si elle est noire, puis avance comme une lettre. Le mot en cours "
        "de saisie est légèrement teinté. Un clic n'importe où sur une case, noire ou blanche, la choisit. "
        "Les boutons « Case noire » et « Case blanche », aussi dans le menu de la grille (clic droit), "
        "agissent sur la case courante, « Tout effacer » vide la grille ; les deux listes en changent la "
        "taille.</p>"

        "<h3>Annuler</h3>"
        "<p>Ctrl+Z annule et Ctrl+Maj+Z ou Ctrl+Y rétablit chaque modification de la grille, au moins 200 : "
        "lettres, mots placés, cases noires et blanches, taille, remplissage, définitions, titre, auteur, "
        "nouvelle grille et grille ouverte.</p>"

        "<h3>Propositions, vérification, remplissage</h3>"
        "<p>« Mot horizontal » (Alt+H) et « Mot vertical » (Alt+V) proposent, dans la page de droite, des "
        "mots pour le mot qui passe par la case courante, compte tenu des mots qui le croisent ; un double "
        "clic ou Entrée sur une proposition l'inscrit dans la grille. Le menu de la grille (clic droit) offre "
        "« Vérifier la grille » (les mots qu'aucun mot des listes ne peut remplir, avec le croisement qui n'en "
        "laisse aucun, et les mots complets absents des listes, teintés jusqu'à la modification suivante ; la "
        "lettre qu'imposent les croisements dans une case vide y est dessinée en gris, sans être écrite), "
        "« Statistiques de la grille » (taille, cases noires, mots par longueur, notes, répétitions, lettres "
        "jamais utilisées) et « Remplir la grille » (chaque case vide reçoit une lettre de mots des listes, "
        "les mieux notés d'abord, chacun une fois et une seule forme d'un même mot ; une seule modification, "
        "qu'on peut annuler puis refaire autrement). « Options du remplissage… » règle la note minimale des "
        "mots placés (40 par défaut : une grille de journal) et le temps accordé. « Autre mot ici » (Ctrl+R) "
        "remplace le mot qui passe par la case courante par le mieux noté des autres mots qui laissent la "
        "grille remplissable, en refaisant au besoin les mots qui le croisent, sans jamais toucher aux lettres "
        "que vous avez tapées ; Ctrl+Z le rétablit.</p>"

        "<h3>Définitions</h3>"
        "<p>« Définitions… » (Ctrl+D, dans le menu de la grille) ouvre une fenêtre qui reste ouverte à côté de "
        "la grille : le titre, l'auteur, le numéro et la date de la grille, puis chaque mot, Horizontalement "
        "ligne par ligne (I, II, …), puis Verticalement colonne par colonne (1, 2, …), avec son mot ou ses "
        "lettres connues (? pour une case vide) et sa définition, qu'un double clic ou une frappe permet de "
        "modifier. La ligne du mot courant de la grille est sélectionnée. Une définition garde le mot pour "
        "lequel elle a été écrite : si les lettres changent (frappe, proposition, remplissage, « Autre mot "
        "ici », ouverture), elle reste à sa place, marquée « à revoir », jusqu'à ce que vous la modifiiez ou "
        "cliquiez sur « Confirmer la définition » ; « Vérifier la grille » les énumère. Une définition dont "
        "le mot disparaît (une case noire posée dedans, une grille plus petite) est mise de côté sous "
        "« Définitions écartées » : elle revient si le mot revient, et « Supprimer la définition écartée » "
        "l'efface.</p>"
        "<p>Chaque définition écrite dans la fenêtre est gardée dans « Mes définitions.txt ». Sous la liste, "
        "« Mes définitions » propose pour le mot courant la définition écrite pour lui ailleurs dans la "
        "grille, puis vos définitions passées du mot et de ses autres formes, les plus récentes d'abord : "
        "Entrée, un double clic, « Prendre cette définition » ou Ctrl+Entrée prend celle qui est en "
        "surbrillance ; Ctrl+Entrée dans la grille donne celle en surbrillance au mot courant, sans quitter la "
        "grille. Une définition corrigée remplace dans l'archive celle écrite avant pour le même mot à la même "
        "place de la même grille. Le champ de recherche les trouve par mot ou par texte. Près de sa limite, un texte "
        "dit la place qui reste ; au-delà, le surplus est refusé et la fenêtre le dit. Avant d'imprimer ou "
        "d'exporter la page, Verbarium dit combien de mots n'ont pas de définition ou sont à revoir, et "
        "propose de continuer ou de les afficher.</p>"

        "<h3>Plusieurs grilles</h3>"
        "<p>La grille de travail est enregistrée toute seule une seconde après chaque modification, et à la "
        "fermeture, dans le dossier <tt>~/.local/share/Verbarium/</tt> : la grille dans « Mots croisés.txt », "
        "ses définitions, son titre et son auteur dans « Mots croisés (définitions).txt ». « Nouvelle grille » "
        "(Ctrl+N) la remplace par une grille vide de la même taille, « Ouvrir… » (Ctrl+O) par une grille "
        "enregistrée ailleurs (un fichier .ipuz, le format d'échange des programmes de mots croisés, ou un "
        "fichier .txt de grille enregistrée), chacune en une modification qu'on peut annuler. « Enregistrer "
        "sous… » (Ctrl+Maj+S) en écrit une copie : en .ipuz avec ses définitions, son titre et son auteur, ou "
        "en .txt, la grille seule. On peut aussi ouvrir une grille en la donnant au programme : "
        "<tt>Verbarium grille.ipuz</tt>.</p>"

        "<h3>Imprimer et exporter</h3>"
        "<p>« Imprimer… » (Ctrl+P) et « Exporter la grille… » donnent la page comme un journal l'imprime : "
        "le titre et l'auteur, la grille (lignes numérotées I, II, …, colonnes 1, 2, …), puis "
        "HORIZONTALEMENT et VERTICALEMENT avec les définitions de chaque ligne et de chaque colonne. "
        "« Exporter la solution… » y ajoute la solution, en petite grille au pied de la page ou sur la page "
        "suivante. L'extension du fichier choisit le format : PDF (pages A4), SVG, PNG ou ipuz. Une grille "
        "sans définitions ni titre s'exporte en SVG et en PNG sous forme de grille seule.</p>"

        "<h3>Notes de mots</h3>"
        "<p>Dans les listes de résultats, le menu du clic droit offre « Noter ce mot… » et « Ne plus proposer "
        "ce mot ».</p>"

        "<h3>Jeux de lettres</h3>"
        "<p>Dans la liste des résultats de la recherche, le menu du clic droit offre « Trier par » : longueur "
        "(l'ordre habituel, les plus courts d'abord), plus longs d'abord, points (la valeur au Scrabble), note "
        "ou ordre alphabétique. Sauf par longueur, tous les mots sont cherchés, classés, puis le nombre "
        "maximal garde les meilleurs. « Afficher les points » écrit la valeur de chaque mot ; les lettres "
        "jouées par un joker ? sont en minuscules et ne valent rien.</p>"

        "<h3>Touches</h3>"
        "<table cellpadding='2'>"
        "<tr><td>F1</td><td>cette aide</td></tr>"
        "<tr><td>Ctrl+Z, Ctrl+Maj+Z, Ctrl+Y</td><td>annuler, rétablir</td></tr>"
        "<tr><td>Ctrl+D</td><td>définitions</td></tr>"
        "<tr><td>Ctrl+N, Ctrl+O, Ctrl+Maj+S</td><td>nouvelle grille, ouvrir, enregistrer sous</td></tr>"
        "<tr><td>Ctrl+P</td><td>imprimer</td></tr>"
        "<tr><td>Ctrl+R</td><td>autre mot ici</td></tr>"
        "<tr><td>Espace, flèches</td><td>sens de saisie dans la grille</td></tr>"
        "<tr><td>Retour arrière, Suppr</td><td>effacer une case</td></tr>"
        "<tr><td>* ou .</td><td>case noire ou blanche, puis la case suivante</td></tr>"
        "<tr><td>Alt+H, Alt+V</td><td>propositions « Mot horizontal », « Mot vertical »</td></tr>"
        "<tr><td>Entrée dans un champ de recherche</td><td>chercher</td></tr>"
        "<tr><td>Ctrl+A, Ctrl+C dans une liste de résultats</td><td>tout sélectionner, copier</td></tr>"
        "<tr><td>Ctrl+Q</td><td>fermer (la grille est enregistrée)</td></tr>"
        "</table>");
}

QWidget* CreeFenetreAide(QWidget* Parent) {
    auto* Fenetre = new QWidget(Parent, Qt::Window);
    Fenetre->setObjectName(QStringLiteral("FenetreAide"));
    Fenetre->setWindowTitle(QStringLiteral("Aide de Verbarium"));
    Fenetre->resize(620, 680);
    auto* Texte = new QTextBrowser(Fenetre);
    Texte->setObjectName(QStringLiteral("TexteAide"));
    Texte->setAccessibleName(QStringLiteral("Aide"));
    Texte->setHtml(TexteFenetreAide());
    auto* Colonne = new QVBoxLayout(Fenetre);
    Colonne->addWidget(Texte);
    return Fenetre;
}

}  // namespace verbarium
