// SPDX-License-Identifier: MPL-2.0
// verbarium-cli: the window's word search, statistics and crossword proposals on the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commandes.h"
#include "cli/sortie.h"

using namespace verbarium;

namespace {

constexpr const char* Aide =
    "verbarium-cli : les recherches de Verbarium en ligne de commande.\n"
    "\n"
    "Les listes Noms_communs.txt et Noms_propres.dat sont lues dans le dossier courant,\n"
    "ou, à défaut, dans le dossier du programme ; les messages de chargement vont sur la\n"
    "sortie d'erreur. Les lettres accentuées du filtre et des lettres à disposition valent\n"
    "leur lettre sans accent (é vaut E, œ vaut OE).\n"
    "\n"
    "  verbarium-cli cherche [--filtre TEXTE] [--lettres TEXTE] [--max TEXTE]\n"
    "                        [--dico communs|propres|tous]\n"
    "                        [--ordre longueur|longs|points|note|alpha|plus1|probabilite]\n"
    "                        [--points] [--mes-mots FICHIER] [--rallonges MOT]\n"
    "      Écrit les lignes que la page « Recherche de mots » affiche après un clic sur\n"
    "      « Cherche les mots ».\n"
    "      --filtre   le filtre de recherche : lettres, ? (une lettre), au plus un *\n"
    "                 (une suite de lettres, éventuellement vide) ; vide par défaut\n"
    "      --lettres  les lettres à disposition, ? pour un joker, * sans restriction ;\n"
    "                 * par défaut\n"
    "      --max      le nombre maximal de mots à chercher (au plus 40000) ; 1000 par défaut\n"
    "      --dico     communs (ou 0), propres (ou 1), tous (ou 2) ; tous par défaut\n"
    "      --ordre    l'ordre des mots : longueur (les plus courts d'abord, par défaut),\n"
    "                 longs (les plus longs d'abord), points (valeur au Scrabble),\n"
    "                 note, alpha (ordre alphabétique), plus1 (tirage + 1 : les mots\n"
    "                 de toutes les lettres et d'une lettre du plateau, groupés sous\n"
    "                 « --- + A --- »), probabilite (les tirages les plus probables du\n"
    "                 sac de 102 jetons d'abord) ; sauf pour longueur, tous les\n"
    "                 mots sont cherchés, classés, puis les --max premiers écrits\n"
    "      --points   écrit après chaque mot une tabulation et sa valeur au Scrabble\n"
    "                 (les lettres jouées par un joker ne valent rien ; 50 de plus\n"
    "                 quand les sept jetons d'un tirage sont posés)\n"
    "      --mes-mots vos propres notes, pour l'ordre note (voir plus bas)\n"
    "      --rallonges les mots qui contiennent MOT avec des lettres avant, après ou\n"
    "                 autour, les plus courts d'abord ; sans --filtre ni --ordre\n"
    "      Sauf dans l'ordre par défaut sans --points, les lettres jouées par un joker ?\n"
    "      sont écrites en minuscules.\n"
    "\n"
    "  verbarium-cli analyse MOT\n"
    "      Écrit les lectures du mot selon le dictionnaire, une par ligne : lemme,\n"
    "      nature, temps et personne ou genre et nombre (« AIMERENT : aimer, verbe,\n"
    "      passé simple, 3e personne du pluriel ») ; code 1 pour un mot d'aucune liste.\n"
    "\n"
    "  verbarium-cli conjugue MOT\n"
    "      Écrit toutes les formes du lemme du mot que les listes contiennent : pour un\n"
    "      verbe par mode, temps et personne, sinon par genre et nombre.\n"
    "\n"
    "  verbarium-cli stats\n"
    "      Écrit les 28 lignes de la page « Statistiques », cellules séparées par une\n"
    "      tabulation.\n"
    "\n"
    "  verbarium-cli croise GRILLE LIGNE COLONNE horizontal|vertical\n"
    "      Propose des mots pour la case d'une grille de mots croisés enregistrée.\n"
    "\n"
    "  verbarium-cli exporte GRILLE FICHIER [--solution] [--dpi N]\n"
    "      Exporte une grille de mots croisés : GRILLE est une grille enregistrée (avec\n"
    "      ses définitions quand le fichier « GRILLE (définitions).txt » est à côté) ou un\n"
    "      fichier .ipuz. L'extension de FICHIER choisit le format : .pdf (pages A4 : titre,\n"
    "      grille, définitions horizontales et verticales), .svg, .png, .ipuz (grille,\n"
    "      solution, définitions, titre, auteur) ou .txt (la grille seule). Une grille\n"
    "      refusée n'écrit rien (code de sortie 2).\n"
    "      Un fichier .ipuz de mots fléchés donne sa page : les définitions dans leurs\n"
    "      cases avec leurs flèches, les cases à remplir vides ; .txt écrit alors la grille\n"
    "      au format des mots fléchés enregistrés.\n"
    "      --solution  la solution en plus, petite grille au pied de la page (ou page\n"
    "                  suivante) ; sans définitions ni titre, les lettres dans la grille\n"
    "      --dpi       la résolution du PNG, de 50 à 600 ; 300 par défaut\n"
    "\n"
    "  verbarium-cli fleches LIGNES COLONNES FICHIER.ipuz\n"
    "      Écrit dans FICHIER.ipuz une nouvelle grille de mots fléchés de LIGNES lignes et\n"
    "      COLONNES colonnes (de 2 à 25) à la disposition standard : des cases de\n"
    "      définition une case sur deux le long de la première ligne et de la première\n"
    "      colonne, et à l'intérieur pour des mots de 2 à 9 lettres. Un fichier qui existe\n"
    "      déjà n'est jamais remplacé (code de sortie 2).\n"
    "\n"
    "  verbarium-cli verifie GRILLE [--bilan] [--mes-mots FICHIER]\n"
    "      Nomme les mots de la grille qu'aucun mot des deux listes ne peut remplir, compte\n"
    "      tenu des croisements (et le croisement qui n'en laisse aucun), et les mots\n"
    "      complets absents des listes, puis les mots notés 0 (à éviter), les mots\n"
    "      répétés et les cases vides dont la lettre est imposée. Code de sortie : 0 sans\n"
    "      problème, 1 s'il y en a, 2 pour une grille illisible ou refusée. Une grille de\n"
    "      mots fléchés (.ipuz ou son texte enregistré) donne d'abord les défauts de sa\n"
    "      disposition ; sans défaut, les mêmes vérifications sur ses mots.\n"
    "      --bilan     écrit ensuite les statistiques de la grille : taille, cases noires,\n"
    "                  mots par longueur, notes des mots complets, répétitions, lettres\n"
    "                  jamais utilisées ; le code de sortie n'en dépend pas\n"
    "      --mes-mots  vos propres notes (voir plus bas)\n"
    "\n"
    "  verbarium-cli remplit GRILLE [--graine N] [--delai SECONDES] [--note-min N]\n"
    "                        [--dico communs|propres|tous] [--propres-max N]\n"
    "                        [--sortie FICHIER] [--mes-mots FICHIER]\n"
    "      Remplit les cases vides de la grille avec des mots des listes, les mieux notés\n"
    "      d'abord, chaque mot une fois au plus et une seule forme d'un même mot (CHAT ou\n"
    "      CHATS), et écrit la grille au format des grilles enregistrées ; la note moyenne et\n"
    "      les mots les plus faibles suivent sur la sortie d'erreur. Quand aucun\n"
    "      remplissage n'existe, la sortie d'erreur nomme d'abord ce qui l'empêche.\n"
    "      Une grille de mots fléchés est remplie mot par mot, ses définitions gardées,\n"
    "      et écrite à son format enregistré (en .ipuz, la solution portant les lettres,\n"
    "      quand le nom donné à --sortie finit par .ipuz).\n"
    "      --graine   un autre nombre donne un autre remplissage ; 1 par défaut\n"
    "      --delai    le temps accordé, en secondes ; 60 par défaut\n"
    "      --note-min la note minimale des mots placés, de 0 à 100 ; 40 par défaut (les\n"
    "                 lettres et mots déjà écrits restent, quelle que soit leur note)\n"
    "      --dico     les listes utilisées ; tous par défaut\n"
    "      --propres-max la part des noms propres parmi les mots placés, au plus N %, de 0\n"
    "                 à 100 ; 10 par défaut (les mieux connus d'abord)\n"
    "      --sortie   le fichier où écrire la grille, au lieu de la sortie standard\n"
    "      --mes-mots vos propres notes (voir plus bas)\n"
    "      Code de sortie : 0 grille remplie, 1 remplissage impossible ou délai dépassé,\n"
    "      2 en cas d'erreur.\n"
    "\n"
    "  verbarium-cli definitions MOT\n"
    "      Écrit les définitions gardées pour MOT dans « Mes définitions.txt » (dossier de\n"
    "      données de Verbarium, comme « Mes mots.txt »), les plus récentes d'abord, puis\n"
    "      celles des autres formes du même mot (même lemme dans les listes). Code de\n"
    "      sortie : 0 au moins une définition écrite, 1 aucune, 2 en cas d'erreur.\n"
    "\n"
    "  verbarium-cli definitions --importe FICHIER...\n"
    "      Ajoute à « Mes définitions.txt » les définitions des fichiers .ipuz (ou des\n"
    "      grilles enregistrées avec leurs définitions) donnés, chacune une seule fois : une\n"
    "      définition déjà gardée pour le même mot n'est pas ajoutée de nouveau.\n"
    "\n"
    "  verbarium-cli --help\n"
    "      Affiche cette aide.\n"
    "\n"
    "Vos propres notes : verifie, remplit et cherche (ordre note) lisent le fichier\n"
    "« Mes mots.txt » du dossier de données de Verbarium ($XDG_DATA_HOME/Verbarium/, sinon\n"
    "~/.local/share/Verbarium/), ou le FICHIER donné avec l'option mes-mots. Une ligne par\n"
    "mot : MOT;NOTE ou MOT;NOTE;LEMME, la note de 0 à 100 (0 : à éviter, jamais placé par le\n"
    "remplissage) ; un mot absent des listes compte pour la vérification et le remplissage.\n"
    "Une ligne refusée est signalée sur la sortie d'erreur.\n"
    "\n"
    "Code de sortie de cherche, croise et stats, comme celui de grep :\n"
    "  0  au moins un mot a été écrit (stats : le tableau a été écrit) ;\n"
    "  1  la recherche a eu lieu et n'a trouvé aucun mot ;\n"
    "  2  appel incorrect, filtre illégal, case qui n'est pas blanche, liste de mots\n"
    "     introuvable, grille illisible ou refusée, ou résultat impossible à écrire ;\n"
    "     la raison est écrite sur une ligne de la sortie d'erreur.\n";

constexpr std::string_view LigneUsage =
    "usage : verbarium-cli cherche|analyse|conjugue|stats|croise|exporte|fleches|verifie|remplit|definitions [options] "
    "(verbarium-cli --help pour l'aide)";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage(LigneUsage);
    const std::string Commande = argv[1];
    const std::vector<std::string> Args(argv + 2, argv + argc);
    if (Commande == "--help" || Commande == "-h" || Commande == "aide") {
        if (!Args.empty()) return Usage(LigneUsage);
        return EcritResultat("--help", Aide) ? SortieTrouve : SortieErreur;
    }
    if (Commande == "cherche") return CommandeCherche(Args);
    if (Commande == "analyse") return CommandeAnalyse(Args);
    if (Commande == "conjugue") return CommandeConjugue(Args);
    if (Commande == "stats") return CommandeStats(Args);
    if (Commande == "croise") return CommandeCroise(Args);
    if (Commande == "exporte") return CommandeExporte(Args);
    if (Commande == "fleches") return CommandeFleches(Args);
    if (Commande == "verifie") return CommandeVerifie(Args);
    if (Commande == "remplit") return CommandeRemplit(Args);
    if (Commande == "definitions") return CommandeDefinitions(Args);
    return Usage(LigneUsage);
}
