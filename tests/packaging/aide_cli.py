#!/usr/bin/python3
# SPDX-License-Identifier: MPL-2.0
"""What "verbarium-cli --help" offers: its commands, each command's options, the fixed sets of
values of options and arguments. The man pages and the bash completion are checked against it.

Run alone, prints one fact per line for shell scripts:
    commande CMD
    option CMD --OPT
    valeurs CMD --OPT V1 V2 ...      (an option's fixed set of values)
    arguments CMD V1 V2 ...          (an argument's fixed set of values)
"""

import re
import subprocess
import sys

OPTION = re.compile(r"--[a-z][a-z-]*")
ENSEMBLE = re.compile(r"[a-z]+(?:\|[a-z]+)+")
COMMANDE = re.compile(r"^  verbarium-cli (\S+)")


class Aide:
    def __init__(self):
        self.commandes = []  # in the help's order
        self.options = {}  # command -> [option, ...]
        self.valeurs = {}  # (command, option) -> [value, ...]
        self.arguments = {}  # command -> [[value, ...], ...]


def lit_aide(texte):
    """Reads the help's command blocks: each starts with "  verbarium-cli COMMAND" and holds
    its synopsis (options in brackets, value sets as a|b|c) and the options' descriptions."""
    aide = Aide()
    commande = None
    for ligne in texte.splitlines():
        m = COMMANDE.match(ligne)
        if m:
            commande = m.group(1)
            aide.commandes.append(commande)
            aide.options[commande] = []
            aide.arguments[commande] = []
        if commande is None:
            continue
        # Synopsis words: an option, possibly followed by its set; a set alone is an argument's.
        precedent = None
        for mot in re.split(r"[\s\[\]]+", ligne):
            if OPTION.fullmatch(mot):
                if mot != commande and mot not in aide.options[commande]:
                    aide.options[commande].append(mot)
            elif ENSEMBLE.fullmatch(mot):
                valeurs = mot.split("|")
                if precedent and OPTION.fullmatch(precedent):
                    aide.valeurs[(commande, precedent)] = valeurs
                elif valeurs not in aide.arguments[commande]:
                    aide.arguments[commande].append(valeurs)
            if mot:
                precedent = mot
        # Options named in the descriptions (the indented lines after the synopsis).
        for mot in OPTION.findall(ligne):
            if mot != commande and mot not in aide.options[commande]:
                aide.options[commande].append(mot)
    return aide


def aide_de(programme):
    sortie = subprocess.run([programme, "--help"], capture_output=True, check=True)
    return lit_aide(sortie.stdout.decode("utf-8"))


def main():
    aide = aide_de(sys.argv[1])
    for commande in aide.commandes:
        print("commande", commande)
        for option in aide.options[commande]:
            print("option", commande, option)
            if (commande, option) in aide.valeurs:
                print("valeurs", commande, option, *aide.valeurs[(commande, option)])
        for valeurs in aide.arguments[commande]:
            print("arguments", commande, *valeurs)


if __name__ == "__main__":
    main()
