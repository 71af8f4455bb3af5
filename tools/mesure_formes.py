#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
"""Measures which kinds of forms the common-noun list keeps, on a seeded random sample of the
words of an-array-of-french-words, each classed by hunspell's analysis.

    python3 tools/mesure_formes.py [data/Noms_communs.txt ...]

Run after tools/genere_listes.sh (it needs the same sources). With several files, one column
each, side by side (git show HEAD~1:data/Noms_communs.txt > /tmp/avant.txt to compare).
"""

from __future__ import annotations

import argparse
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import genere_listes as g  # noqa: E402

GRAINE = 20240601
TAILLE_ECHANTILLON = 6000

# Rows of the table, in order; a word goes to the first that one of its analyses gives.
CLASSES = (
    ("noms et adjectifs", None),
    ("infinitif", {"infi"}),
    ("participes", {"ppas", "ppre"}),
    ("présent", {"ipre"}),
    ("imparfait", {"iimp"}),
    ("futur", {"ifut"}),
    ("conditionnel", {"cond"}),
    ("subjonctif présent", {"spre"}),
    ("impératif", {"impe"}),
    ("passé simple", {"ipsi"}),
    ("subjonctif imparfait", {"simp"}),
)
AUTRES, NON_ANALYSES = "autres mots", "non analysés"


def classe_mot(analyses: list[str]) -> str:
    """The row of a word: a noun or adjective analysis first, then the most common tense."""
    natures = [{c[3:].rstrip("!") for c in a.split() if c.startswith("po:")} for a in analyses]
    if not natures:
        return NON_ANALYSES
    if any(("nom" in n or "adj" in n) and not any(x.startswith("v") for x in n) for n in natures):
        return CLASSES[0][0]
    for nom, temps in CLASSES[1:]:
        if any(temps & n for n in natures if any(x.startswith("v") for x in n)):
            return nom
    return AUTRES


def echantillon(mots: list[str], graine: int = GRAINE, taille: int = TAILLE_ECHANTILLON) -> list[str]:
    return random.Random(graine).sample(mots, taille)


def lit_liste(chemin: Path) -> set[str]:
    lignes = chemin.read_bytes().decode("utf-8").split("\r\n")
    return {l for l in lignes[g.LIGNES_ENTETE :] if l}


def tableau(classes: dict[str, str], listes: list[set[str]]) -> list[tuple[str, int, list[int]]]:
    """(row, words of the sample in it, how many each list keeps) for each row that has words."""
    lignes = []
    for nom in [c for c, _ in CLASSES] + [AUTRES, NON_ANALYSES]:
        mots = [m for m, c in classes.items() if c == nom]
        if mots:
            cles = [g.normalise(m) or g.joint(m) for m in mots]
            lignes.append((nom, len(mots), [sum(1 for k in cles if k in l) for l in listes]))
    return lignes


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("listes", nargs="*", type=Path, default=[g.RACINE / "data" / "Noms_communs.txt"])
    parser.add_argument("--graine", type=int, default=GRAINE)
    args = parser.parse_args()
    npm = g.charge_npm()
    mots = echantillon([m for m in npm["mots"] if g.est_minuscule(m)], args.graine)
    analyses = g.analyses_hunspell(set(mots))
    classes = {m: classe_mot(analyses.get(m, [])) for m in mots}
    listes = [lit_liste(c) for c in args.listes]
    print(f"échantillon de {len(mots)} mots d'an-array-of-french-words (graine {args.graine})")
    print(f"{'classe':22} {'mots':>5} " + " ".join(f"{c.name[:18]:>18}" for c in args.listes))
    for nom, n, gardes in tableau(classes, listes):
        print(f"{nom:22} {n:5d} " + " ".join(f"{k:7d} ({100 * k / n:5.1f} %)" for k in gardes))


if __name__ == "__main__":
    main()
