#!/usr/bin/python3
# SPDX-License-Identifier: MPL-2.0
"""Checks the running window the way a screen reader sees it, through AT-SPI only.

Run by packaging/accessibilite.sh, which starts the display, the buses and the program.
Controls are found by their accessible names alone; nothing here knows Qt or object names.
Exit status 0 when every check holds, 1 otherwise (each failure is printed).
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

# The tab order of each left-hand page, first stop to last (one cycle).
ORDRE_RECHERCHE = [
    ("push button", "Cherche les mots"),
    ("list", "Résultat de la recherche"),
    ("text", "Filtre de recherche"),
    ("text", "Lettres à disposition"),
    ("text", "Nombre maximal de mots à chercher"),
    ("combo box", "Dictionnaire(s) actif(s)"),
]
ORDRE_MOTS_CROISES = [
    ("table", "Grille de mots croisés"),
    ("combo box", "Nombre de colonnes"),
    ("combo box", "Nombre de lignes"),
    ("text", "Ligne courante"),
    ("text", "Colonne courante"),
    ("push button", "Mot horizontal"),
    ("push button", "Mot vertical"),
    ("push button", "Case noire"),
    ("push button", "Case blanche"),
    ("push button", "Tout effacer"),
]
# The right-hand page "Mots croisés": the proposals, the help, the orientation line.
ORDRE_AIDE_MOTS_CROISES = [
    ("list", "Propositions de mots"),
    ("text", "Mots croisés"),
    ("text", "Orientation"),
]
# Roles of the controls that must carry a name: edits and memos, drop-down lists, lists,
# buttons, grids, notebook tabs.
ROLES_NOMMES = {"text", "combo box", "list", "push button", "table", "page tab", "page tab list"}

TAB = 0xFF09  # keysym of the Tab key

echecs: list[str] = []


def echec(message: str) -> None:
    echecs.append(message)
    print("ÉCHEC :", message)


def attend(condition, delai: float, pas: float = 0.1):
    """The first true value of condition() within delai seconds, else the last one."""
    fin = time.monotonic() + delai
    while True:
        valeur = condition()
        if valeur or time.monotonic() > fin:
            return valeur
        time.sleep(pas)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Verbarium":
            return app
    return None


def noeuds(racine):
    """Every accessible below racine, without the cells of grids and the items of lists."""
    pile = [racine]
    while pile:
        noeud = pile.pop()
        yield noeud
        if noeud.getRoleName() in ("table", "list"):
            continue
        for i in reversed(range(noeud.childCount)):
            enfant = noeud.getChildAtIndex(i)
            if enfant is not None:
                pile.append(enfant)


def etiquette(noeud) -> str:
    """The text of the label that names the control (labelled-by), or ''."""
    for relation in noeud.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            return relation.getTarget(0).name or ""
    return ""


def nom_lu(noeud) -> str:
    """What a screen reader announces as the control's name. On Linux a drop-down list's own
    name is its current item; its name is the label it is labelled by."""
    if noeud.getRoleName() == "combo box":
        return etiquette(noeud)
    return noeud.name or ""


def cle(noeud):
    # A result memo is a list: the focus may land on its current line, which stands for it.
    if noeud.getRoleName() == "list item" and noeud.parent is not None and noeud.parent.getRoleName() == "list":
        noeud = noeud.parent
    return (noeud.getRoleName(), nom_lu(noeud))


def trouve(app, role: str, nom: str):
    for noeud in noeuds(app):
        if noeud.getRoleName() == role and nom_lu(noeud) == nom:
            return noeud
    return None


def a_etat(noeud, etat) -> bool:
    try:
        return noeud.getState().contains(etat)
    except Exception:  # an object that went away meanwhile
        return False


def texte(noeud) -> str:
    """A text's content; for a list (the result memos), its items one per line."""
    if noeud.getRoleName() == "list":
        lignes = []
        for i in range(noeud.childCount):
            enfant = noeud.getChildAtIndex(i)
            if enfant is not None and enfant.getRoleName() == "list item":
                lignes.append(enfant.name or "")
        return "\n".join(lignes)
    t = noeud.queryText()
    return t.getText(0, t.characterCount)


def tape(chaine: str) -> None:
    pyatspi.Registry.generateKeyboardEvent(0, chaine, pyatspi.KEY_STRING)


def touche(keysym: int) -> None:
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def focalise(noeud) -> bool:
    pris = noeud.queryComponent().grabFocus()

    def tient() -> bool:
        if a_etat(noeud, pyatspi.STATE_FOCUSED):
            return True
        if noeud.getRoleName() != "list":
            return False
        # A result memo shows the focus on its current line; an empty one has none to show.
        if noeud.childCount == 0:
            return bool(pris)
        return any(a_etat(noeud.getChildAtIndex(i), pyatspi.STATE_FOCUSED) for i in range(min(noeud.childCount, 50)))

    return bool(attend(tient, 5))


def presse(noeud) -> None:
    action = noeud.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    echec(f"« {nom_lu(noeud)} » n'offre pas l'action Press")


def remplace_texte(edit, chaine: str) -> bool:
    """Empties the edit, then types chaine into it from the keyboard."""
    if not focalise(edit):
        echec(f"« {nom_lu(edit)} » ne prend pas le focus")
        return False
    t = texte(edit)
    if t:
        edit.queryEditableText().deleteText(0, len(t))
    tape(chaine)
    if not attend(lambda: texte(edit) == chaine, 5):
        echec(f"« {nom_lu(edit)} » contient {texte(edit)!r} au lieu de {chaine!r} tapé au clavier")
        return False
    return True


def verifie_noms(app) -> None:
    """Every edit, memo, list, button, grid and tab exposes a non-empty name."""
    anonymes = []
    for noeud in noeuds(app):
        role = noeud.getRoleName()
        if role not in ROLES_NOMMES:
            continue
        if role == "list" and noeud.parent is not None and noeud.parent.getRoleName() == "combo box":
            continue  # the drop-down's own pop-up: its combo box carries the name
        if not nom_lu(noeud).strip():
            anonymes.append(f"{role} sous « {nom_lu(noeud.parent) if noeud.parent else ''} »")
    for a in anonymes:
        echec(f"contrôle sans nom : {a}")
    if not anonymes:
        print("noms : chaque champ, liste, bouton, grille et onglet a un nom")


def cherche(app, filtre: str, lettres: str) -> list[str]:
    """Types a search into the page's fields, presses the button, returns the result's lines."""
    edit_filtre = trouve(app, "text", "Filtre de recherche")
    edit_lettres = trouve(app, "text", "Lettres à disposition")
    bouton = trouve(app, "push button", "Cherche les mots")
    memo = trouve(app, "list", "Résultat de la recherche")
    for nom, noeud in (("Filtre de recherche", edit_filtre), ("Lettres à disposition", edit_lettres),
                       ("Cherche les mots", bouton), ("Résultat de la recherche", memo)):
        if noeud is None:
            echec(f"contrôle « {nom} » introuvable par son nom")
    if None in (edit_filtre, edit_lettres, bouton, memo):
        return []
    if not (remplace_texte(edit_filtre, filtre) and remplace_texte(edit_lettres, lettres)):
        return []
    avant = texte(memo)
    presse(bouton)
    # The memo is written once, at the end of the search, ending with its count line.
    fin = re.compile(r"^--- \d+ mot\(s\) trouvé\(s\) ---$", re.M)
    resultat = attend(lambda: (lambda t: t if t != avant and fin.search(t) else "")(texte(memo)), 30)
    if not resultat:
        echec(f"recherche {filtre!r} / {lettres!r} : pas de ligne de compte dans le résultat, lu {texte(memo)!r}")
        return []
    return resultat.splitlines()


def verifie_recherches(app) -> None:
    lignes = cherche(app, "r*dron", "*")
    if lignes:
        if "RHODODENDRON" not in lignes:
            echec(f"« r*dron » : RHODODENDRON absent du résultat {lignes!r}")
        else:
            print("recherche « r*dron » : RHODODENDRON lu dans « Résultat de la recherche »")
    lignes = cherche(app, "???????", "athenes")
    if lignes:
        mots = [l for l in lignes if l and not l.startswith("---")]
        etrangers = [m for m in mots if sorted(m.strip()) != sorted("ATHENES")]
        if "    ATHENES" not in mots:
            echec(f"« ??????? » avec « athenes » : le nom propre ATHENES (en retrait) manque dans {lignes!r}")
        elif etrangers:
            echec(f"« ??????? » avec « athenes » : mots qui n'en sont pas des anagrammes : {etrangers!r}")
        else:
            print(f"recherche « ??????? » avec « athenes » : {len(mots)} anagramme(s), ATHENES en retrait")


class SuiviFocus:
    """The objects that received the keyboard focus, in order, as the focus events announce
    them (Qt keeps the focused state on some objects that no longer hold the focus, such as
    the current tab of a notebook, so the states alone cannot tell where the focus is)."""

    def __init__(self):
        self.recus = []
        pyatspi.Registry.registerEventListener(self.recoit, "object:state-changed:focused")

    def recoit(self, evenement) -> None:
        if evenement.detail1 == 1:
            self.recus.append(evenement.source)

    def attend_suivant(self, delai: float):
        """The next object to receive the focus within delai seconds, else None."""
        contexte = GLib.MainContext.default()
        fin = time.monotonic() + delai
        while not self.recus and time.monotonic() < fin:
            if not contexte.iteration(False):
                time.sleep(0.02)
        # Events that arrive together (a notebook and its tab bar) count as one stop: the last one.
        fin_rafale = time.monotonic() + 0.3
        while time.monotonic() < fin_rafale:
            if not contexte.iteration(False):
                time.sleep(0.02)
        if not self.recus:
            return None
        dernier = self.recus[-1]
        self.recus.clear()
        return dernier


def parcours_tabulation(suivi: SuiviFocus, tours: int) -> list[tuple[str, str]]:
    """The controls that receive the focus after each of tours presses of Tab."""
    suite = []
    for _ in range(tours):
        touche(TAB)
        suivant = suivi.attend_suivant(3)
        suite.append(cle(suivant) if suivant is not None else ("", "(le focus ne bouge pas)"))
    return suite


def verifie_ordre(app, titre: str, ordre: list[tuple[str, str]]) -> None:
    """From the page's first stop, Tab reaches each of its controls in order and comes back."""
    premier = trouve(app, *ordre[0])
    if premier is None:
        echec(f"{titre} : « {ordre[0][1]} » introuvable")
        return
    suivi = SuiviFocus()
    if not focalise(premier) and premier.getRoleName() == "list" and len(ordre) > 1:
        # Qt's list views do not take the focus through AT-SPI's grabFocus: start the cycle
        # from the next stop instead; Tab must still bring the focus to the list.
        ordre = ordre[1:] + ordre[:1]
        premier = trouve(app, *ordre[0])
    if premier is None or not a_etat(premier, pyatspi.STATE_FOCUSED) and not focalise(premier):
        echec(f"{titre} : « {ordre[0][1]} » ne prend pas le focus")
        return
    suivi.attend_suivant(1)
    suite = parcours_tabulation(suivi, 3 * len(ordre) + 20)
    pyatspi.Registry.deregisterEventListener(suivi.recoit, "object:state-changed:focused")
    muets = sorted({role for role, nom in suite if not nom.strip()})
    if muets:
        echec(f"{titre} : Tab s'arrête sur des objets sans nom ({', '.join(muets)}) ; parcours {[n for _, n in suite]}")
    attendus = set(ordre)
    vus = [c for c in suite if c in attendus]
    # One full cycle back to the first stop, the page's controls in the order of the layout.
    try:
        retour = vus.index(ordre[0])
    except ValueError:
        echec(f"{titre} : Tab ne revient jamais à « {ordre[0][1]} » ; parcours {[n for _, n in suite]}")
        return
    cycle = [ordre[0]] + vus[:retour]
    if cycle != ordre:
        echec(f"{titre} : ordre de tabulation {[n for _, n in cycle]} au lieu de {[n for _, n in ordre]}")
    else:
        print(f"{titre} : ordre de tabulation conforme ({len(ordre)} contrôles)")


def choisit_page(app, titre_liste: str, page: str) -> bool:
    """Turns the page of the notebook whose tab list currently shows titre_liste."""
    for liste in noeuds(app):
        if liste.getRoleName() != "page tab list":
            continue
        for i in range(liste.childCount):
            onglet = liste.getChildAtIndex(i)
            if onglet is not None and onglet.getRoleName() == "page tab" and onglet.name == page and \
                    any(liste.getChildAtIndex(j).name == titre_liste for j in range(liste.childCount)):
                presse(onglet)
                return bool(attend(lambda: liste.name == page, 5))
    return False


def annonce_case(table, ligne: int, colonne: int) -> str:
    """What a screen reader says of a square: its own name, else its row and column headers."""
    cellule = table.getAccessibleAt(ligne, colonne)
    nom = cellule.name if cellule is not None else ""
    if nom:
        return nom
    entetes = (table.getRowHeader(ligne), table.getColumnHeader(colonne))
    return ", ".join(e.name for e in entetes if e is not None and e.name)


def annonce_position(annonce: str, ligne: int, colonne: int) -> bool:
    """The announcement names the row and the column, in words or as the two header numbers."""
    en_mots = re.search(rf"\bligne {ligne}\b", annonce, re.I) and re.search(rf"\bcolonne {colonne}\b", annonce, re.I)
    return bool(en_mots) or re.findall(r"\d+", annonce) == [str(ligne), str(colonne)]


def verifie_grille(app) -> None:
    """Each square of the crossword grid announces its row and its column."""
    grille = trouve(app, "table", "Grille de mots croisés")
    if grille is None:
        echec("grille « Grille de mots croisés » introuvable")
        return
    table = grille.queryTable()
    if table.nRows < 3 or table.nColumns < 3:
        echec(f"grille de {table.nRows} × {table.nColumns} cellules")
        return
    fautes = []
    # Row 0 and column 0 are the fixed headers; the squares start at 1.
    for ligne, colonne in ((1, 1), (2, 1), (1, 3), (table.nRows - 1, table.nColumns - 1)):
        annonce = annonce_case(table, ligne, colonne)
        if not annonce_position(annonce, ligne, colonne):
            fautes.append(f"la case de la ligne {ligne}, colonne {colonne} s'annonce {annonce!r}")
    for f in fautes:
        echec("grille : " + f)
    if not fautes:
        print(f"grille : chaque case annonce sa ligne et sa colonne (ex. {annonce_case(table, 2, 1)!r})")


def main() -> int:
    app = attend(application, 30, 0.3)
    if app is None:
        print("ÉCHEC : le programme « Verbarium » n'apparaît pas sur le bus d'accessibilité")
        return 1
    if attend(lambda: trouve(app, "text", "Filtre de recherche"), 30, 0.3) is None:
        print("ÉCHEC : la fenêtre n'expose pas le champ « Filtre de recherche »")
        return 1

    verifie_noms(app)
    verifie_recherches(app)
    verifie_ordre(app, "page « Recherche de mots »", ORDRE_RECHERCHE)
    if choisit_page(app, "Recherche de mots", "Mots croisés"):
        verifie_ordre(app, "page « Mots croisés »", ORDRE_MOTS_CROISES)
        verifie_grille(app)
    else:
        echec("l'onglet « Mots croisés » du carnet de gauche ne s'ouvre pas")
    if choisit_page(app, "Exemples", "Mots croisés"):
        verifie_ordre(app, "page « Mots croisés » de droite", ORDRE_AIDE_MOTS_CROISES)
    else:
        echec("l'onglet « Mots croisés » du carnet de droite ne s'ouvre pas")

    if echecs:
        print(f"accessibilité : {len(echecs)} échec(s)")
        return 1
    print("accessibilité : tout est conforme")
    return 0


if __name__ == "__main__":
    sys.exit(main())
