# SPDX-License-Identifier: MPL-2.0
"""Writes data/Analyses_mots.txt: hunspell's readings of every form of Noms_communs.txt.

The file is made from the list as it stands and the pinned dictionary alone, so the same list
gives the same bytes. It is grouped by lemma, which is also what a conjugation table needs:

    =aimer<TAB>verbe
    AIMER<TAB>infi
    AIMERENT<TAB>ipsi.3pl

A group line "=lemma<TAB>nature" (nature "verbe", or the dictionary's other parts of speech
joined by "+": "nom", "nom+adj"), then one line per form of the list: the form in capitals, a
TAB, its readings under that lemma separated by blanks. A verb reading is its tense, with the
person ("ipre.3sg") or, for a past participle, the gender and number ("ppas.fem.pl"); any other
reading is its gender and number ("fem.pl", "-" for what the dictionary does not say).
"""
from __future__ import annotations

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import genere_listes as g  # noqa: E402

NOM_FICHIER = "Analyses_mots.txt"
TEMPS = set(g.TEMPS)
# With the inverted first person of the present (aimé-je), written 1isg by the dictionary.
PERSONNES = set(g.PERSONNES) | {"1isg"}
GENRES = ("mas", "fem", "epi")
NOMBRES = ("sg", "pl", "inv")


def mots_de_la_liste(chemin: Path) -> set[str]:
    """The words of Noms_communs.txt (its header left out)."""
    lignes = chemin.read_bytes().decode("utf-8").split("\r\n")
    return {m for m in lignes[g.LIGNES_ENTETE :] if m}


def formes_du_dictionnaire() -> set[str]:
    """Every lower-case form unmunch gives, as it writes it (accents, hyphens, apostrophes)."""
    sortie = g.execute_en_cache("unmunch", ["unmunch", str(g.DIC), str(g.AFF)], None, g.empreinte_fichiers(g.DIC, g.AFF))
    formes = set()
    for ligne in sortie.splitlines():
        mot = ligne.split("/", 1)[0].split(None, 1)[0] if ligne.strip() else ""
        if mot and g.est_minuscule(mot):
            formes.add(mot)
    return formes


def cle(forme: str) -> str | None:
    return g.normalise(forme) or g.joint(forme)


def lectures(analyse: str) -> tuple[str, str, list[str]] | None:
    """The lemma, the nature and the readings of one line of hunspell -m; None without a stem."""
    champs = analyse.split()
    lemme = g.souche(analyse)
    if not lemme:
        return None
    natures = [c[3:].rstrip("!") for c in champs if c.startswith("po:")]
    traits = {c[3:] for c in champs if c.startswith("is:")}
    genre = next((t for t in GENRES if t in traits), "-")
    nombre = next((t for t in NOMBRES if t in traits), "-")
    temps = [n for n in natures if n in TEMPS]
    if any(n.startswith("v") for n in natures) and temps:
        personnes = [n for n in natures if n in PERSONNES]
        resultat = []
        for t in temps:
            if t == "ppas":
                resultat.append(f"ppas.{genre}.{nombre}")
            elif personnes and t not in ("infi", "ppre"):
                resultat += [f"{t}.{p}" for p in personnes]
            else:
                resultat.append(t)
        return lemme, "verbe", resultat
    autres = [n for n in natures if n not in TEMPS and n not in PERSONNES and not n.startswith("v")]
    return lemme, "+".join(dict.fromkeys(autres)) or "-", [f"{genre}.{nombre}"]


def texte_analyses(mots: set[str], analyses: dict[str, list[str]]) -> bytes:
    groupes: dict[tuple[str, str], dict[str, set[str]]] = {}
    for forme, lignes in analyses.items():
        mot = cle(forme)
        if mot not in mots:
            continue
        for a in lignes:
            lu = lectures(a)
            if lu:
                lemme, nature, ls = lu
                groupes.setdefault((lemme, nature), {}).setdefault(mot, set()).update(ls)
    sortie = [
        "# ANALYSES_MOTS.TXT - les lectures de chaque forme de Noms_communs.txt selon hunspell -m",
        "# (lemme, nature, temps, personne, genre, nombre), regroupées par lemme. Fait par",
        "# tools/analyses.py depuis la liste et fr.dic ; voir tools/README.md.",
    ]
    for (lemme, nature) in sorted(groupes):
        sortie.append(f"={lemme}\t{nature}")
        for mot, ls in sorted(groupes[(lemme, nature)].items()):
            sortie.append(f"{mot}\t{' '.join(sorted(ls))}")
    return ("\n".join(sortie) + "\n").encode("utf-8")


def ecrit(dossier: Path) -> Path:
    """Writes the file beside the lists in dossier, from its Noms_communs.txt."""
    mots = mots_de_la_liste(dossier / "Noms_communs.txt")
    formes = {f for f in formes_du_dictionnaire() if cle(f) in mots}
    chemin = dossier / NOM_FICHIER
    temporaire = chemin.with_suffix(".tmp")
    temporaire.write_bytes(texte_analyses(mots, g.analyses_hunspell(formes)))
    temporaire.replace(chemin)
    return chemin


if __name__ == "__main__":
    dossier = Path(sys.argv[1]) if len(sys.argv) > 1 else g.RACINE / "data"
    print(ecrit(dossier))
