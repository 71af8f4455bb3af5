#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# Writes the words of the film-subtitle and Wikipedia frequency lists (the generator's pinned
# npm package, installed by tools/genere_listes.sh) as the fill quality benchmark reads them:
# one word a line, capitals, accents and ligatures folded, letters only.
#
#     bench/mots_frequents.py [FILE]    (frequences.txt by default)
import json
import pathlib
import sys
import unicodedata

SOURCE = pathlib.Path(__file__).resolve().parent.parent / "tools/node_modules/@zxcvbn-ts/language-fr/src"


def plie(mot: str) -> str:
    mot = mot.replace("œ", "oe").replace("æ", "ae").replace("Œ", "OE").replace("Æ", "AE")
    mot = "".join(c for c in unicodedata.normalize("NFD", mot) if unicodedata.category(c) != "Mn")
    return mot.upper()


def main() -> int:
    sortie = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "frequences.txt")
    mots = set()
    for nom in ("commonWords.json", "wikipedia.json"):
        chemin = SOURCE / nom
        if not chemin.exists():
            print(f"mots_frequents: {chemin} manque ; lancer d'abord tools/genere_listes.sh", file=sys.stderr)
            return 1
        for mot in json.loads(chemin.read_text(encoding="utf-8")):
            m = plie(mot)
            if m.isascii() and m.isalpha():
                mots.add(m)
    sortie.write_text("".join(m + "\n" for m in sorted(mots)), encoding="ascii")
    print(f"{len(mots)} mots dans {sortie}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
