#!/usr/bin/python3
# SPDX-License-Identifier: MPL-2.0
"""The man pages of verbarium-cli document exactly what its --help offers, in every language:
each command has its SYNOPSIS line with its options and their sets of values, and its entry
under the commands section with one entry per option. Every page also formats without a
warning from groff, when groff is there.

Usage: man_cli.py VERBARIUM_CLI MAN_FOLDER   (MAN_FOLDER holds one folder per language)
"""

import pathlib
import re
import shutil
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from aide_cli import aide_de  # noqa: E402

# Macros whose arguments alternate between two fonts and are written without spaces.
ALTERNES = {"BR", "RB", "BI", "IB", "IR", "RI"}
ARGUMENT = re.compile(r'"((?:[^"]|"")*)"?|(\S+)')
ECHAPPEMENTS = [
    (re.compile(r"\\f(\[[A-Z]*\]|[BIRP])"), ""),
    (re.compile(r"\\-"), "-"),
    (re.compile(r"\\\(aq"), "'"),
    (re.compile(r"\\\(ti"), "~"),
    (re.compile(r"\\\(mu"), "×"),
    (re.compile(r"\\[ ~]"), " "),
    (re.compile(r"\\e"), "\\\\"),
    (re.compile(r"\\\(\w\w"), ""),
]


def texte(ligne):
    """The words a roff line shows (None for a request that shows nothing)."""
    if ligne.startswith(".\\\""):
        return None
    if ligne.startswith("."):
        macro, _, reste = ligne[1:].partition(" ")
        if macro not in ALTERNES | {"B", "I", "SH", "SS"}:
            return None
        # roff's arguments: words, or text between double quotes ("" is one quote).
        mots = [q.replace('""', '"') if q or not m else m for q, m in ARGUMENT.findall(reste)]
        ligne = ("" if macro in ALTERNES else " ").join(mots)
    for motif, remplacement in ECHAPPEMENTS:
        ligne = motif.sub(remplacement, ligne)
    return ligne


def sections(source):
    """{section title: [source lines]}."""
    resultat, titre = {}, None
    for ligne in source.splitlines():
        if ligne.startswith(".SH"):
            titre = texte(ligne).strip()
            resultat[titre] = []
        elif titre:
            resultat[titre].append(ligne)
    return resultat


def synopsis(lignes):
    """{command: the text of its SYNOPSIS lines, as shown}."""
    blocs, courant = {}, []
    for ligne in lignes + [".br"]:
        if ligne.startswith(".br"):
            bloc = " ".join(courant).split()
            if len(bloc) >= 2 and bloc[0] == "verbarium-cli":
                blocs[bloc[1]] = " ".join(bloc)
            courant = []
        else:
            mot = texte(ligne)
            if mot:
                courant.append(mot)
    return blocs


def entrees(lignes):
    """{command: [options]} from the entries of the commands section: a command's tag at the
    outer level, its options' tags between .RS and .RE."""
    resultat, commande, profondeur, tag = {}, None, 0, False
    for ligne in lignes:
        if ligne.startswith(".RS"):
            profondeur += 1
        elif ligne.startswith(".RE"):
            profondeur -= 1
        elif ligne.startswith((".TP", ".TQ")):
            tag = True
        elif tag:
            tag = False
            mots = (texte(ligne) or "").split()
            if not mots:
                continue
            if profondeur == 0:
                commande = mots[0]
                resultat.setdefault(commande, [])
            elif commande:
                resultat[commande].append(mots[0])
    return resultat


def verifie_page(chemin, aide):
    fautes = []
    parties = sections(chemin.read_text(encoding="utf-8"))
    titre_commandes = next((t for t in parties if t in ("COMMANDS", "COMMANDES")), None)
    if "SYNOPSIS" not in parties or titre_commandes is None:
        return [f"{chemin}: no SYNOPSIS or no COMMANDS/COMMANDES section"]
    lignes = synopsis(parties["SYNOPSIS"])
    documentees = entrees(parties[titre_commandes])

    for commande in aide.commandes:
        if commande not in lignes:
            fautes.append(f"{chemin}: command {commande} of --help has no SYNOPSIS line")
        if commande not in documentees:
            fautes.append(f"{chemin}: command {commande} of --help has no entry under {titre_commandes}")
        ligne = lignes.get(commande, "")
        for option in aide.options[commande]:
            if not re.search(re.escape(option) + r"(?![a-z-])", ligne):
                fautes.append(f"{chemin}: option {option} of {commande} (in --help) missing from its SYNOPSIS line")
            if commande in documentees and option not in documentees[commande]:
                fautes.append(f"{chemin}: option {option} of {commande} (in --help) has no entry under {titre_commandes}")
            valeurs = aide.valeurs.get((commande, option))
            if valeurs and f"{option} {'|'.join(valeurs)}" not in ligne:
                fautes.append(f"{chemin}: SYNOPSIS of {commande} lacks {option} {'|'.join(valeurs)}")
        for valeurs in aide.arguments[commande]:
            if "|".join(valeurs) not in ligne:
                fautes.append(f"{chemin}: SYNOPSIS of {commande} lacks {'|'.join(valeurs)}")

    # Nothing documented that --help does not offer.
    for commande, ligne in lignes.items():
        if commande not in aide.commandes:
            fautes.append(f"{chemin}: SYNOPSIS names command {commande}, unknown to --help")
            continue
        for option in re.findall(r"--[a-z][a-z-]*", ligne):
            if option != commande and option not in aide.options[commande]:
                fautes.append(f"{chemin}: SYNOPSIS of {commande} names {option}, unknown to --help")
    for commande, options in documentees.items():
        for option in options:
            if commande in aide.options and option.startswith("--") and option not in aide.options[commande]:
                fautes.append(f"{chemin}: entry of {commande} names {option}, unknown to --help")
    return fautes


def avertissements_groff(chemin):
    """groff's warnings on the page, as lintian looks for them."""
    if not shutil.which("groff"):
        return []
    sortie = subprocess.run(["groff", "-man", "-Tutf8", "-k", "-ww", "-z", str(chemin)],
                            capture_output=True, text=True)
    return [f"{chemin}: groff: {ligne}" for ligne in sortie.stderr.splitlines() if ligne.strip()]


def main():
    programme, dossier = sys.argv[1], pathlib.Path(sys.argv[2])
    aide = aide_de(programme)
    if not aide.commandes:
        print(f"{programme} --help lists no command")
        return 1
    langues = sorted(p for p in dossier.iterdir() if p.is_dir())
    fautes = []
    for langue in langues:
        for page in ("verbarium-cli.1", "verbarium.1"):
            if not (langue / page).is_file():
                fautes.append(f"{langue / page}: missing")
        if (langue / "verbarium-cli.1").is_file():
            fautes += verifie_page(langue / "verbarium-cli.1", aide)
        for page in sorted(langue.glob("*.1")):
            fautes += avertissements_groff(page)
    if len(langues) < 2:
        fautes.append(f"{dossier}: expected a folder per language (en, fr), found {[p.name for p in langues]}")
    for faute in fautes:
        print(faute)
    print(f"{len(aide.commandes)} commands, {sum(len(o) for o in aide.options.values())} options, "
          f"{len(langues)} languages: {'FAIL' if fautes else 'ok'}")
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
