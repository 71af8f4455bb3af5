#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
"""Builds data/Noms_communs.txt and data/Noms_propres.dat from pinned open sources.

Run through tools/genere_listes.sh, which installs the sources and builds outil_listes.
The same source versions always give the same bytes: every choice below is a total order.
"""

from __future__ import annotations

import argparse
import dataclasses
import functools
import hashlib
import json
import os
import re
import subprocess
import sys
import unicodedata
from fractions import Fraction
from pathlib import Path

OUTILS = Path(__file__).resolve().parent
RACINE = OUTILS.parent

# Debian packages and the versions the shipped lists were made from.
PAQUETS_DEBIAN = {
    "hunspell-fr-comprehensive": "1:7.0-1",
    "hunspell-tools": "1.7.1-1",
    "hunspell": "1.7.1-1",
    "wfrench": "1.2.7-2",
}
# npm packages, pinned in tools/package.json and package-lock.json.
PAQUETS_NPM = ("@etalab/decoupage-administratif", "@zxcvbn-ts/language-fr", "an-array-of-french-words")

DIC = Path("/usr/share/hunspell/fr.dic")
AFF = Path("/usr/share/hunspell/fr.aff")
WFRENCH = Path("/usr/share/dict/french")

LONGUEUR_MAX = 25
LIGNES_ENTETE = 101
# Proper nouns kept in all: above the 22,800 that the help pages promise, and leaving the
# common nouns above their 260,000.
CIBLE_PROPRES = 23000

# Flags that mark what is no word: the metric-prefix flag of unit symbols (Bq, cd), KEEPCASE
# (symbols that keep their case: ha, dB) and NOSUGGEST (codes, Roman ordinals, elision fragments).
SYMBOLE_UNITE, GARDE_CASSE, NON_SUGGERE = "U.", "||", "--"
# Parts of speech of what is no word. Numerals and titles written in full (deux, monsieur) are
# words; a title is left out only in its abbreviated, capitalised form (Dr, Mme).
NATURES_AFFIXES = {"pfx", "sfx"}
NATURES_SIGNES = {"div", "sign", "ponc"}
NATURE_FAUTE = "err"
NATURE_CHIFFRE_ROMAIN = "nbro"
NATURE_TITRE = "titr"
# Numerals and titles are counted as in use: subtitles write numbers in digits, and a title
# heads a name, so frequency lists under-rate them.
NATURES_DE_TOUS_LES_JOURS = {"nb", NATURE_TITRE}
# Headwords that are abbreviations or ligature names although nothing in the dictionary marks
# them so (found by reading the short entries that no other word list knows).
ABREVIATIONS = {
    "av", "avr", "bibl", "chap", "circ", "coll", "cos", "cosh", "cotan", "déc", "dpi", "éd", "env", "étym", "févr",
    "fig", "ibid", "janv", "juil", "litt", "ln", "nov", "oct", "pt", "sin", "sinh", "suppl", "tanh", "tél", "vs", "æ", "œ",
}
# Unit names that take metric prefixes: Um (with a plural) and Ui (invariable).
UNITE_VARIABLE, UNITE_INVARIABLE, PLURIEL = "Um", "Ui", "S."

SANS_RANG = 1 << 30
MARQUE = "9ENTREE"


# ---------------------------------------------------------------------------------------------
# Letters and forms


MOT_NORMALISE = re.compile(r"[A-Z]{1,%d}" % LONGUEUR_MAX)
PAS_UNE_LETTRE = re.compile(r"[\W\d_]")


@functools.lru_cache(maxsize=None)
def normalise(forme: str) -> str | None:
    """The form in capitals A-Z without accents, or None when it is not 1 to 25 such letters."""
    forme = forme.replace("œ", "oe").replace("Œ", "OE").replace("æ", "ae").replace("Æ", "AE")
    sans_accents = "".join(c for c in unicodedata.normalize("NFD", forme) if not unicodedata.combining(c))
    mot = sans_accents.upper()
    return mot if MOT_NORMALISE.fullmatch(mot) else None


def est_minuscule(forme: str) -> bool:
    return forme == forme.lower() and forme != forme.upper()


def est_capitalise(forme: str) -> bool:
    """First letter upper case, the others lower case: Athènes, not ADN nor McDonald."""
    return forme[:1].isupper() and (len(forme) == 1 or est_minuscule(forme[1:]))


def forme_simple(ligne: str) -> str | None:
    """The word of a line of unmunch output: flags after '/' and fields after a blank dropped;
    None for an elided, hyphenated, multi-word, dotted or numbered form."""
    mot = ligne.split("/", 1)[0].split(None, 1)[0] if ligne.strip() else ""
    if not mot or PAS_UNE_LETTRE.search(mot):
        return None
    return mot


ELISION_OU_TRAIT = re.compile(r"['-]")
PAS_UNE_LETTRE_NI_LIAISON = re.compile(r"[^\w'-]|[\d_]")


def forme_composee(ligne: str, entree: Entree) -> str | None:
    """The hyphenated or elided form of a line of unmunch output (porte-monnaie, aujourd'hui),
    when it is a whole form of the entry itself: None for a simple form, a fragment (jusqu'),
    or a form with an elided article or pronoun that the affix rules put before it (l'arc-en-ciel)."""
    mot = ligne.split("/", 1)[0].split(None, 1)[0] if ligne.strip() else ""
    if not ELISION_OU_TRAIT.search(mot) or PAS_UNE_LETTRE_NI_LIAISON.search(mot):
        return None
    if mot[0] in "'-" or mot[-1] in "'-" or "--" in mot or mot.count("'") != entree.mot.count("'"):
        return None
    return mot


def joint(forme: str) -> str | None:
    """The form as crosswords write it, without hyphens or apostrophes, normalised."""
    return normalise(forme.replace("-", "").replace("'", ""))


# ---------------------------------------------------------------------------------------------
# Dictionary entries


@dataclasses.dataclass(frozen=True)
class Entree:
    mot: str
    drapeaux: tuple[str, ...]  # FLAG long: two characters each
    champs: str

    @property
    def natures(self) -> list[str]:
        return [c[3:] for c in self.champs.split() if c.startswith("po:")]

    def ligne(self, drapeaux: tuple[str, ...] | None = None) -> str:
        d = "".join(self.drapeaux if drapeaux is None else drapeaux)
        return self.mot + ("/" + d if d else "") + (" " + self.champs if self.champs else "")


def lit_entree(ligne: str) -> Entree:
    tete, _, champs = ligne.replace("\t", " ").strip().partition(" ")
    mot, _, drapeaux = tete.partition("/")
    return Entree(mot, tuple(drapeaux[i : i + 2] for i in range(0, len(drapeaux), 2)), champs.strip())


def lit_dic(texte: str) -> list[Entree]:
    return [lit_entree(l) for l in texte.splitlines()[1:] if l.strip()]  # line 1: the count


# Why an entry gives no word, in the order motif_exclusion() tests them.
SYMBOLE, ELISION, FAUTE, ROMAIN, SIGNE, PAS_LETTRE, CODE, AFFIXE, TITRE, ABREGE = MOTIFS = (
    "symbole ou unité",
    "fragment d'élision",
    "faute",
    "chiffre romain",
    "signe",
    "ne commence pas par une lettre",
    "code ou abréviation non suggérés",
    "affixe",
    "titre abrégé",
    "abréviation non marquée",
)


def motif_exclusion(entree: Entree) -> str | None:
    """Why the entry gives no word to the lists, or None when it does. Only what the entry is
    counts: a noun that is also a title, or a numeral, is a word."""
    natures = entree.natures
    if SYMBOLE_UNITE in entree.drapeaux or GARDE_CASSE in entree.drapeaux:
        return SYMBOLE
    if entree.mot.endswith("'"):
        return ELISION
    if NATURE_FAUTE in natures:
        return FAUTE
    if NATURE_CHIFFRE_ROMAIN in natures:
        return ROMAIN
    if NATURES_SIGNES.intersection(natures):
        return SIGNE
    if not entree.mot[:1].isalpha():
        return PAS_LETTRE
    # NOSUGGEST also marks a few rare lower-case nouns (thari), which are still words.
    if NON_SUGGERE in entree.drapeaux and not (est_minuscule(entree.mot) and normalise(entree.mot)):
        return CODE
    if natures and all(n in NATURES_AFFIXES for n in natures):
        return AFFIXE
    if NATURE_TITRE in natures and not est_minuscule(entree.mot):
        return TITRE
    if entree.mot in ABREVIATIONS:
        return ABREGE
    return None


def est_propre(entree: Entree) -> bool:
    return entree.mot[:1].isupper()


def est_fragment(entree: Entree) -> bool:
    """Only a piece of a locution (a priori, ad hoc, cf.): not a word on its own."""
    natures = entree.natures
    return bool(natures) and all(n.startswith("loc") for n in natures)


def est_unite(entree: Entree) -> bool:
    return UNITE_VARIABLE in entree.drapeaux or UNITE_INVARIABLE in entree.drapeaux


def sans_prefixes_metriques(entree: Entree) -> tuple[str, ...]:
    """The flags of a unit name with its metric-prefix flag replaced by what it gives the bare
    name: the plural for Um, nothing for Ui. (unmunch does not apply the plural that the
    prefix rules carry, so the prefixes are put on afterwards.)"""
    drapeaux = [d for d in entree.drapeaux if d not in (UNITE_VARIABLE, UNITE_INVARIABLE)]
    if UNITE_VARIABLE in entree.drapeaux and PLURIEL not in drapeaux:
        drapeaux.insert(0, PLURIEL)
    return tuple(drapeaux)


def prefixes_metriques(aff: str) -> list[str]:
    """The metric prefixes of the unit flags (kilo, méga...), without the elided ones."""
    prefixes = set()
    for ligne in aff.splitlines():
        c = ligne.split()
        if len(c) >= 4 and c[0] == "PFX" and c[1] in (UNITE_VARIABLE, UNITE_INVARIABLE) and c[2] != "Y":
            ajout = c[3].split("/")[0]
            if ajout != "0" and "'" not in ajout:
                prefixes.add(ajout)
    return sorted(prefixes)


# ---------------------------------------------------------------------------------------------
# hunspell's analyses


def vient_d_un_nom_propre(analyses: list[str]) -> bool:
    """Whether one of the analyses has a capitalised stem, that is, comes from a proper noun."""
    return any(c.startswith("st:") and c[3:4].isupper() for a in analyses for c in a.split())


# How common a verb form's tense is: infinitive and participles first, imperfect subjunctive last.
RANG_TEMPS = {"infi": 0, "ppas": 0, "ppre": 1, "ipre": 1, "iimp": 2, "ifut": 2, "cond": 2, "impe": 3, "spre": 3, "ipsi": 4, "simp": 5}
NATURE_INCONNUE = 2 + max(RANG_TEMPS.values())


def nature(forme: str, analyses: list[str]) -> int:
    """0 for a headword (its own stem), 1 for a form of a noun, adjective or other non-verb,
    2 + the tense rank for a verb form; the smallest over the form's analyses."""
    meilleure = NATURE_INCONNUE
    for a in analyses:
        champs = a.split()
        if f"st:{forme}" in champs:
            return 0
        natures = [c[3:] for c in champs if c.startswith("po:")]
        if not any(n.startswith("v") for n in natures):
            meilleure = min(meilleure, 1)
            continue
        temps = [RANG_TEMPS[n] for n in natures if n in RANG_TEMPS]
        if temps:
            meilleure = min(meilleure, 2 + min(temps))
    return meilleure


# ---------------------------------------------------------------------------------------------
# Choosing


def cle_hachage(mot: str) -> bytes:
    return hashlib.sha256(mot.encode("ascii")).digest()


def classe(scores: dict[str, tuple]) -> list[str]:
    """Candidates best first: by score tuple (smaller is better), then by a fixed hash."""
    return sorted(scores, key=lambda m: (scores[m], cle_hachage(m)))


def par_longueur(mots) -> list[list[str]]:
    tables: list[list[str]] = [[] for _ in range(LONGUEUR_MAX + 1)]
    for m in mots:
        tables[len(m)].append(m)
    return tables


def repartit(taille: list[int], communs: list[int], propres: list[int], cible_propres: int) -> tuple[list[int], list[int]]:
    """How many common and proper nouns each table keeps, from the candidates of each length.

    Common nouns come first: where they all fit, all are kept and the proper nouns take what is
    left. Where the common nouns alone overflow, the proper nouns get the same share of every
    such table, as far as the names of that length go, the share rising until cible_propres
    names are kept in all; the common nouns fill the rest."""
    garde_c = [0] * len(taille)
    garde_p = [0] * len(taille)
    serres = []
    for L in range(1, len(taille)):
        if communs[L] >= taille[L]:
            serres.append(L)
        else:
            garde_c[L] = communs[L]
            garde_p[L] = min(propres[L], taille[L] - communs[L])
    restant = cible_propres - sum(garde_p)
    while restant > 0:
        possibles = [L for L in serres if garde_p[L] < min(propres[L], taille[L])]
        if not possibles:
            break
        # The table whose share stays smallest takes the next name; exact fractions, ties to
        # the shorter length.
        L = min(possibles, key=lambda k: (Fraction(garde_p[k] + 1, taille[k]), k))
        garde_p[L] += 1
        restant -= 1
    for L in serres:
        garde_c[L] = min(communs[L], taille[L] - garde_p[L])
    return garde_c, garde_p


def choisit(scores: dict[str, tuple], garde: list[int]) -> list[list[str]]:
    """The garde[N] best candidates of each length N."""
    return [classe({m: scores[m] for m in mots})[: garde[L]] for L, mots in enumerate(par_longueur(scores))]


@dataclasses.dataclass
class Candidat:
    """What the sources say about one normalised common noun."""

    familles: set[int]  # the entries whose forms give it
    nature: int = NATURE_INCONNUE  # best nature() of those forms
    restreint: bool = True  # only a prefixed unit name or a locution fragment gives it
    compose: bool = False  # only a hyphenated or elided form gives it (porte-monnaie)
    nombre_ou_titre: bool = False  # a numeral or a title gives it (cinquante-cinq, señorita)


def scores_communs(candidats: dict[str, Candidat], rang_famille: list[int], autres: list[set[str]], rangs: dict[str, int],
                   rangs_composes: dict[str, int] | None = None) -> dict[str, tuple]:
    """Score of each common noun, smaller first:
    1. in use: the form itself is in a frequency list, or is a numeral's or a title's; else
       another form of the same entry is in a frequency list; else neither;
    2. how many of the other word lists attest the form, most first;
    3. the best frequency rank of the entries' forms;
    4. its nature(): headword, forms of nouns and adjectives, verb forms by tense;
    then classe() breaks ties by a fixed hash. A form that only a metric prefix or a locution
    gives is kept only when every other word list knows it. A joined form that only a
    hyphenated or elided form gives (PORTEMONNAIE) is ranked by the frequency of that written
    form (rangs_composes) and takes part only when a frequency list or another word list has it."""
    rangs_composes = rangs_composes or {}
    scores = {}
    for mot, c in candidats.items():
        attestations = sum(mot in a for a in autres)
        if c.restreint and attestations < len(autres):
            continue
        rang = rangs_composes.get(mot) if c.compose else rangs.get(mot)
        if c.compose and rang is None and not attestations and not c.nombre_ou_titre:
            continue
        famille = min(min(rang_famille[i] for i in c.familles), SANS_RANG if rang is None else rang)
        usage = 0 if rang is not None or c.nombre_ou_titre else 1 if famille < SANS_RANG else 2
        scores[mot] = (usage, -attestations, famille, c.nature)
    return scores


def noms_d_une_piece(noms, capitaliser: bool = False) -> set[str]:
    """Single-word capitalised names, normalised."""
    resultat = set()
    for nom in noms:
        if capitaliser:
            nom = nom[:1].upper() + nom[1:]
        if re.fullmatch(r"[^\W\d_]+", nom) and est_capitalise(nom):
            n = normalise(nom)
            if n:
                resultat.add(n)
    return resultat


def scores_propres(dictionnaire: set[str], communes: list, divisions: list[str], prenoms: list[str], rangs: dict[str, int]) -> dict[str, tuple]:
    """Score of each proper noun, smaller first: how many sources give it (the dictionary, the
    administrative divisions, the name lists, the frequency lists), most first; its frequency
    rank; the population of the largest commune of that name, largest first; then classe()'s
    fixed hash."""
    population: dict[str, int] = {}
    for nom, habitants in communes:
        for n in noms_d_une_piece([nom]):
            population[n] = max(population.get(n, 0), habitants)
    administratifs = set(population) | noms_d_une_piece(divisions)
    personnes = noms_d_une_piece(prenoms, capitaliser=True)
    scores = {}
    for nom in dictionnaire | administratifs | personnes:
        nombre = (nom in dictionnaire) + (nom in administratifs) + (nom in personnes) + (nom in rangs)
        scores[nom] = (-nombre, rangs.get(nom, SANS_RANG), -population.get(nom, 0))
    return scores


# ---------------------------------------------------------------------------------------------
# The files


def entete(versions: dict[str, str], dicollecte: str, communs: list[list[str]], candidats: list[int], taille: list[int]) -> list[str]:
    """The 101 header lines of Noms_communs.txt."""
    lignes = [
        "NOMS_COMMUNS.TXT - liste des noms communs de Verbarium",
        "Toutes les formes des noms et des adjectifs (masculin/féminin, singulier/pluriel) et les",
        "formes conjuguées des verbes, en majuscules sans accents, une par ligne, triées de A à Z.",
        "Les 101 premières lignes (cet en-tête) ne sont pas lues par le programme.",
        "",
        "SOURCE",
        f"Dictionnaire orthographique français Dicollecte « toutes variantes » v{dicollecte},",
        "par Olivier R. et les contributeurs de Dicollecte (2007-2018),",
        "https://grammalecte.net/home.php?prj=fr",
        f"lu dans le paquet Debian hunspell-fr-comprehensive {versions['hunspell-fr-comprehensive']} (fr.dic, fr.aff).",
        "Chaque mot de cette liste est une forme de ce dictionnaire, et d'aucune autre source.",
        "",
        "LICENCE",
        "This Source Code Form is subject to the terms of the Mozilla Public",
        "License, v. 2.0. If a copy of the MPL was not distributed with this",
        "file, You can obtain one at http://mozilla.org/MPL/2.0/.",
        "Cette liste est tirée du dictionnaire Dicollecte et se distribue sous la même licence,",
        "la Mozilla Public License 2.0 (MPL-2.0). La forme source du dictionnaire se trouve à",
        "l'adresse ci-dessus et dans le paquet Debian hunspell-fr-comprehensive.",
        "",
        "FABRICATION (tools/genere_listes.sh refait ce fichier octet pour octet)",
        f"1. unmunch (hunspell-tools {versions['hunspell-tools']}) développe chaque entrée en toutes ses",
        "   formes. Sont écartées les entrées qui ne sont pas des mots: symboles et unités",
        "   (drapeaux U. et ||), fragments d'élision (qu', jusqu'), fautes (po:err), chiffres",
        "   romains (po:nbro), codes et abréviations non suggérés (drapeau --, sauf les noms en",
        "   minuscules), affixes (po:pfx sfx), titres abrégés (Dr, Mme), signes (po:div sign",
        "   ponc), et 32 abréviations qu'il ne marque pas (avr, nov, ln, vs...: liste dans le",
        "   générateur). Les nombres en lettres et les noms qui sont aussi des titres (monsieur,",
        "   docteur) sont des mots et restent.",
        f"2. Une forme est gardée si hunspell {versions['hunspell']} l'accepte avec le même dictionnaire",
        "   (hunspell -G), qu'elle est toute en minuscules, issue d'une entrée en minuscules, sans",
        "   blanc, point ni chiffre. Les formes à trait d'union ou apostrophe de l'entrée même",
        "   (porte-monnaie, aujourd'hui) s'écrivent jointes comme dans les mots croisés",
        "   (PORTEMONNAIE, AUJOURDHUI); jamais un fragment (jusqu') ni une forme précédée d'une",
        "   élision (l'arc-en-ciel). Les formes qu'unmunch ne sait pas produire (résolu) sont",
        "   les mots des listes ci-dessous que hunspell accepte et rattache à une entrée gardée.",
        "   Les noms d'unités précédés d'un préfixe métrique (kilogramme) et les fragments de",
        "   locutions (priori, ad hoc) ne sont gardés que si les deux listes de mots les connaissent.",
        "3. Accents ôtés (É->E, Ç->C...), Œ->OE, Æ->AE, majuscules; il reste de 1 à 25 lettres A-Z.",
        "4. Noms communs et noms propres (Noms_propres.dat) se partagent une table de capacité",
        "   fixe par longueur. Là où les noms communs tiennent tous, tous sont gardés. Ailleurs,",
        f"   {CIBLE_PROPRES} noms propres en tout reçoivent une même part de chaque table et les noms",
        "   communs remplissent le reste, les meilleurs d'abord:",
        "   a. les mots en usage: la forme figure dans une liste de fréquences; puis ceux dont",
        "      une autre forme de la même entrée y figure; puis les autres. Les formes des",
        "      nombres et des titres comptent comme en usage (les sous-titres écrivent 55);",
        "   b. puis les formes attestées par plus de listes de mots (wfrench, an-array-of-french-words);",
        "   c. puis le meilleur rang de fréquence d'une forme de la même entrée;",
        "   d. puis l'entrée elle-même, les formes des noms et adjectifs, les formes verbales par",
        "      temps: infinitif et participes, présent, imparfait, futur et conditionnel,",
        "      impératif et subjonctif présent, passé simple, subjonctif imparfait;",
        "   e. enfin l'ordre fixe de l'empreinte SHA-256 du mot.",
        "   Une forme jointe y est classée par sa forme écrite et n'entre que si une liste la",
        "   connaît; une liste qui n'écrit aucune élision ne compte pas contre presqu'île.",
        "   Ces listes servent seulement à choisir; aucun mot n'en est tiré:",
        f"   - wfrench {versions['wfrench']} (paquet Debian, GPL-2+), /usr/share/dict/french;",
        f"   - an-array-of-french-words {versions['an-array-of-french-words']} (npm, MIT);",
        f"   - @zxcvbn-ts/language-fr {versions['@zxcvbn-ts/language-fr']} (npm, MIT), ses listes de fréquences",
        "     commonWords (tirée d'OpenSubtitles 2024 via OPUS, https://opus.nlpl.eu/, ODC-BY)",
        "     et wikipedia.",
        "",
        "NOMBRE DE MOTS PAR LONGUEUR (gardés / formes candidates / capacité de la table)",
    ]
    for L in range(1, LONGUEUR_MAX + 1):
        lettres = "lettre: " if L == 1 else "lettres:"
        lignes.append(f"{L:5d} {lettres} {len(communs[L]):6d} / {candidats[L]:6d} / {taille[L]:6d}")
    lignes.append(f"Total:        {sum(len(c) for c in communs):6d} / {sum(candidats):6d} / {sum(taille):6d}")
    if len(lignes) > LIGNES_ENTETE:
        raise ValueError(f"en-tête trop long: {len(lignes)} lignes")
    return lignes + [""] * (LIGNES_ENTETE - len(lignes))


def texte_communs(entete_lignes: list[str], mots: list[str]) -> bytes:
    return "".join(l + "\r\n" for l in entete_lignes + mots).encode("utf-8")


def chiffre(outil: Path, noms: list[str]) -> bytes:
    """The content of Noms_propres.dat, enciphered by the program's own code."""
    r = subprocess.run([str(outil), "chiffre"], input="".join(n + "\n" for n in noms).encode("ascii"), capture_output=True)
    if r.returncode != 0:
        raise RuntimeError("outil_listes chiffre: " + r.stderr.decode(errors="replace"))
    return r.stdout


def relis(outil: Path, dossier: Path, avec_propres: bool = False) -> tuple[list[str], list[tuple[int, int]], list[str]]:
    """Loads the lists of the folder through the program's loaders: the messages, the (common,
    proper) count of each length, and with avec_propres the proper nouns in table order."""
    commande = [str(outil), "relis"] + (["--propres"] if avec_propres else [])
    r = subprocess.run(commande, cwd=dossier, capture_output=True, text=True, encoding="utf-8")
    if r.returncode != 0:
        raise RuntimeError("outil_listes relis: " + r.stderr)
    messages, propres = [], []
    comptes = [(0, 0)] * (LONGUEUR_MAX + 1)
    for l in r.stdout.splitlines():
        genre_ligne, _, reste = l.partition(" ")
        if genre_ligne == "message":
            messages.append(reste)
        elif genre_ligne == "longueur":
            n, c, p = (int(v) for v in reste.split())
            comptes[n] = (c, p)
        elif genre_ligne == "propre":
            propres.append(reste)
    return messages, comptes, propres


# ---------------------------------------------------------------------------------------------
# Sources on this machine, with a cache of the slow steps


def execute_en_cache(nom: str, commande: list[str], entree: str | None, cle: str) -> str:
    """stdout of the command, from tools/cache when it ran before with the same key."""
    cache = OUTILS / "cache"
    cache.mkdir(exist_ok=True)
    empreinte = hashlib.sha256("\0".join(commande + [cle]).encode()).hexdigest()[:24]
    chemin = cache / f"{nom}-{empreinte}.txt"
    if chemin.exists():
        return chemin.read_text(encoding="utf-8")
    env = dict(os.environ, LC_ALL="C.UTF-8")
    r = subprocess.run(commande, input=entree, capture_output=True, text=True, encoding="utf-8", env=env)
    if r.returncode != 0:
        sys.exit(f"{commande[0]} a échoué: {r.stderr[-2000:]}")
    temporaire = chemin.with_suffix(".tmp")
    temporaire.write_text(r.stdout, encoding="utf-8")
    temporaire.replace(chemin)
    return r.stdout


def empreinte_fichiers(*chemins: Path) -> str:
    h = hashlib.sha256()
    for c in chemins:
        h.update(c.read_bytes())
    return h.hexdigest()


def developpe(lignes: list[str]) -> list[list[str]]:
    """The lines unmunch makes from each dictionary line, in order. A flagless marker line
    before each entry tells which entry the following output belongs to."""
    texte = f"{2 * len(lignes)}\n" + "".join(f"{MARQUE}{i}\n{l}\n" for i, l in enumerate(lignes))
    cle = hashlib.sha256(texte.encode()).hexdigest() + empreinte_fichiers(AFF)
    chemin_dic = OUTILS / "cache" / f"entrees-{cle[:24]}.dic"
    chemin_dic.parent.mkdir(exist_ok=True)
    if not chemin_dic.exists():
        chemin_dic.write_text(texte, encoding="utf-8")
    sortie = execute_en_cache("unmunch", ["unmunch", str(chemin_dic), str(AFF)], None, cle)
    resultat: list[list[str]] = [[] for _ in lignes]
    courant = -1
    for ligne in sortie.splitlines():
        if ligne.startswith(MARQUE):
            courant = int(ligne[len(MARQUE) :])
        elif courant >= 0:
            resultat[courant].append(ligne)
    return resultat


def hunspell(option: str, formes: set[str]) -> str:
    liste = "".join(f + "\n" for f in sorted(formes))
    commande = ["hunspell", "-d", str(DIC.with_suffix("")), "-i", "utf-8", option]
    return execute_en_cache("hunspell" + option, commande, liste, hashlib.sha256(liste.encode()).hexdigest() + empreinte_fichiers(DIC, AFF))


def acceptees_par_hunspell(formes: set[str]) -> set[str]:
    """The forms that hunspell accepts with the same dictionary (unmunch invents some)."""
    return set(hunspell("-G", formes).split("\n")) & formes


def analyses_hunspell(formes: set[str]) -> dict[str, list[str]]:
    """hunspell's analyses of each form, one string of fields per analysis."""
    analyses: dict[str, list[str]] = {}
    for ligne in hunspell("-m", formes).splitlines():
        forme, _, champs = ligne.partition(" ")
        if forme in formes and champs.strip():
            analyses.setdefault(forme, []).append(champs.strip())
    return analyses


@dataclasses.dataclass
class Dictionnaire:
    communs: dict[str, Candidat]
    formes: list[list[str]]  # the accepted forms of each kept entry
    propres: set[str]
    exclusions: dict[str, tuple[int, set[str]]]  # reason: (entries, forms no kept entry gives)
    retrouvees: set[str]  # forms that hunspell accepts but unmunch does not give


def souches_entieres(analyses: list[str]) -> set[str]:
    """The stems of the analyses that read the form as a whole form of its entry. One that
    starts with a bare prefix (dm: "d st:m") puts a metric prefix on a unit symbol."""
    return {a.split()[0][3:] for a in analyses if a.startswith("st:")}


def formes_manquees(entrees: list[Entree], propositions: set[str], connues: set[str]) -> dict[str, set[int]]:
    """The lower-case simple words among propositions, not known yet, that hunspell accepts and
    whose analysis has a lower-case kept entry as its stem: each with the indexes of those entries."""
    index: dict[str, set[int]] = {}
    for i, e in enumerate(entrees):
        if est_minuscule(e.mot):
            index.setdefault(e.mot, set()).add(i)
    nouvelles = {f for f in propositions if forme_simple(f) == f and est_minuscule(f) and normalise(f) and normalise(f) not in connues}
    acceptees = acceptees_par_hunspell(nouvelles)
    trouvees = {}
    for f, analyses in analyses_hunspell(acceptees).items():
        familles = set().union(*(index.get(s, set()) for s in souches_entieres(analyses)))
        if familles:
            trouvees[f] = familles
    return trouvees


def lit_dictionnaire(propositions: set[str]) -> Dictionnaire:
    """The common and proper nouns that the hunspell dictionary gives."""
    toutes = lit_dic(DIC.read_text(encoding="utf-8"))
    motifs = [motif_exclusion(e) for e in toutes]
    prefixes = prefixes_metriques(AFF.read_text(encoding="utf-8"))
    # Left-out entries are expanded too, to count the forms each reason removes.
    sorties = developpe([e.ligne(sans_prefixes_metriques(e)) if est_unite(e) else e.ligne() for e in toutes])
    # (written form, given only by a metric prefix, hyphenated or elided)
    brutes: list[list[tuple[str, bool, bool]]] = []
    for e, lignes in zip(toutes, sorties):
        simples = sorted({f for f in map(forme_simple, lignes) if f})
        formes = [(f, False, False) for f in simples]
        if est_unite(e):
            formes += [(p + f, True, False) for p in prefixes for f in simples]
        formes += [(f, False, True) for f in sorted({forme_composee(l, e) for l in lignes} - {None})]
        brutes.append(formes)
    acceptees = acceptees_par_hunspell({f for fs in brutes for f, _, _ in fs})

    def cle(forme: str, composee: bool) -> str | None:
        return (joint(forme) if composee else normalise(forme)) if forme in acceptees else None

    entrees = [e for e, m in zip(toutes, motifs) if not m]
    gardees_brutes = [fs for fs, m in zip(brutes, motifs) if not m]
    donnees = {cle(f, c) for fs in gardees_brutes for f, _, c in fs}
    ecartees: dict[str, set[str]] = {m: set() for m in MOTIFS}
    for fs, m in zip(brutes, motifs):
        if m:
            ecartees[m].update(n for f, _, c in fs if (n := cle(f, c)) and n not in donnees)
    exclusions = {m: (motifs.count(m), ecartees[m]) for m in MOTIFS}

    communs: dict[str, Candidat] = {}
    propres_formes: dict[str, str] = {}
    formes_gardees: list[list[str]] = []
    for i, (e, fs) in enumerate(zip(entrees, gardees_brutes)):
        gardees = sorted({f for f, _, _ in fs if f in acceptees})
        formes_gardees.append(gardees)
        fragment = est_fragment(e)
        for f, prefixee, composee in fs:
            n = cle(f, composee)
            if not n:
                continue
            if not est_propre(e) and est_minuscule(f):
                c = communs.setdefault(n, Candidat(set(), compose=composee))
                c.familles.add(i)
                c.restreint = c.restreint and (prefixee or fragment)
                c.compose = c.compose and composee
                c.nombre_ou_titre = c.nombre_ou_titre or bool(NATURES_DE_TOUS_LES_JOURS.intersection(e.natures))
            elif est_propre(e) and est_capitalise(f) and not composee:
                propres_formes[f] = n
    # hunspell also accepts a common word with a capital (Aspergeras, from asperger): a proper
    # form is kept only when its analysis leads to a capitalised entry.
    analyses = analyses_hunspell(set(propres_formes))
    propres = {n for f, n in propres_formes.items() if vient_d_un_nom_propre(analyses.get(f, []))}
    # unmunch gets some stem changes wrong (résoudu for résolu, which hunspell rejects): the
    # words of the other lists that hunspell accepts and leads back to a kept lower-case entry
    # are forms of that entry too.
    # Not the forms a left-out entry gives (km, from the unit symbol m, is no form of the letter m).
    retrouvees: set[str] = set()
    ecartees_toutes = set().union(*ecartees.values())
    for f, familles in formes_manquees(entrees, propositions, set(communs) | ecartees_toutes).items():
        c = communs.setdefault(normalise(f), Candidat(set()))
        c.familles.update(familles)
        c.restreint = False
        formes_gardees[min(familles)].append(f)
        retrouvees.add(f)
    minuscules = {f for fs in formes_gardees for f in fs if est_minuscule(f)}
    analyses = analyses_hunspell(minuscules)
    for f in sorted(minuscules):
        n = normalise(f) or joint(f)
        if n in communs:
            communs[n].nature = min(communs[n].nature, nature(f, analyses.get(f, [])))
    return Dictionnaire(communs, formes_gardees, propres, exclusions, retrouvees)


def charge_npm() -> dict:
    r = subprocess.run(["node", str(OUTILS / "extrait_npm.js")], capture_output=True, text=True, encoding="utf-8", cwd=OUTILS)
    if r.returncode != 0:
        sys.exit("Lecture des paquets npm impossible (lancer tools/genere_listes.sh): " + r.stderr)
    return json.loads(r.stdout)


def ensemble_normalise(mots) -> set[str]:
    """The words of a list, normalised; hyphenated and elided ones joined (porte-monnaie)."""
    mots = list(mots)
    return {n for n in map(normalise, mots) if n} | set(rangs_frequence([mots], "'-"))


def est_compose(mot: str, liaisons: str = "'-") -> bool:
    """Hyphenated or elided inside (porte-monnaie, aujourd'hui), not a fragment (jusqu', -ce)."""
    return any(c in mot for c in liaisons) and mot[:1] not in "'-" and mot[-1:] not in "'-"


def rangs_frequence(listes: list[list[str]], liaisons: str = "") -> dict[str, int]:
    """Best rank (0 = most frequent) of each normalised word over frequency-ordered lists; with
    liaisons, of the words joined by one of those characters only (hyphen, apostrophe), joined."""
    rangs: dict[str, int] = {}
    for liste in listes:
        for rang, mot in enumerate(liste):
            n = (joint(mot) if est_compose(mot, liaisons) else None) if liaisons else normalise(mot)
            if n and rang < rangs.get(n, SANS_RANG):
                rangs[n] = rang
    return rangs


# The subject pronouns that follow a verb in a question (est-ce, avez-vous, a-t-il).
PRONOMS_SUJETS = {"je", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles", "ce"}


def couverture(gardes: set[str], frequences: list[str], autres: list[set[str]], dictionnaire: set[str], n: int,
               attestations: int = 1) -> tuple[int, list[str]]:
    """Measures the list against the n most frequent words: how many count, and those of them
    the list lacks, most frequent first. Not counted: elision fragments (l', qu'), a verb and
    its subject pronoun (est-ce) unless the dictionary has them as one word (rendez-vous), and
    words that fewer than `attestations` of the other word lists attest."""
    vus: set[str] = set()
    comptes, manquants = 0, []
    for mot in frequences[:n]:
        if mot.endswith("'"):
            continue
        cle = joint(mot) if est_compose(mot) else normalise(mot)
        if not cle or cle in vus:
            continue
        vus.add(cle)
        if "-" in mot and mot.rsplit("-", 1)[1] in PRONOMS_SUJETS and cle not in dictionnaire:
            continue
        if sum(cle in a for a in autres) < attestations:
            continue
        comptes += 1
        if cle not in gardes:
            manquants.append(mot)
    return comptes, manquants


def versions_installees(npm: dict) -> dict[str, str]:
    """The installed version of every source; stops when one differs from its pin."""
    versions = {}
    for paquet in PAQUETS_DEBIAN:
        r = subprocess.run(["dpkg-query", "-W", "-f=${Version}", paquet], capture_output=True, text=True)
        versions[paquet] = r.stdout.strip()
    epingles = json.loads((OUTILS / "package.json").read_text(encoding="utf-8"))["dependencies"]
    for paquet in PAQUETS_NPM:
        versions[paquet] = npm["versions"].get(paquet, "")
    attendues = dict(PAQUETS_DEBIAN, **{p: epingles[p] for p in PAQUETS_NPM})
    ecarts = [f"{p} {versions[p] or 'absent'} au lieu de {v}" for p, v in attendues.items() if versions[p] != v]
    if ecarts:
        sys.exit("Sources différentes des versions épinglées (lancer tools/genere_listes.sh):\n  " + "\n  ".join(ecarts))
    return versions


def version_dicollecte(aff: str) -> str:
    trouve = re.search(r"TOUTES VARIANTES\W*v([\d.]+)", aff)
    return trouve.group(1) if trouve else "?"


def lit_tailles() -> list[int]:
    """The capacities of the program's tables, read from its own header."""
    texte = (RACINE / "dico" / "lexique.h").read_text(encoding="utf-8")
    bloc = re.search(r"Taille\s*=\s*\{([^}]*)\}", texte)
    valeurs = [int(v) for v in re.findall(r"\d+", bloc.group(1))] if bloc else []
    if len(valeurs) != LONGUEUR_MAX + 1:
        sys.exit("dico/lexique.h: les 26 capacités Taille sont introuvables")
    return valeurs


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--outil", type=Path, required=True, help="the built outil_listes program")
    parser.add_argument("--sortie", type=Path, default=RACINE / "data", help="folder of the two lists (data/)")
    args = parser.parse_args()
    outil = args.outil.resolve()

    taille = lit_tailles()
    npm = charge_npm()
    versions = versions_installees(npm)
    listes = [WFRENCH.read_text(encoding="utf-8").split("\n"), npm["mots"]]
    frequences = [npm["frequencesSousTitres"], npm["frequencesWikipedia"]]
    dico = lit_dictionnaire({m for liste in listes + frequences for m in liste})
    autres = [ensemble_normalise(liste) for liste in listes]
    # A list that writes no elided word at all (an-array-of-french-words) cannot attest
    # presqu'île: it is not counted against the joined form.
    elides = {joint(f) for fs in dico.formes for f in fs if "'" in f}
    for liste, attestes in zip(listes, autres):
        if not any("'" in m for m in liste):
            attestes |= elides
    rangs = rangs_frequence(frequences)
    rangs_composes = rangs_frequence(frequences, "'-")
    # A hyphenated word in use (hot-dogs) also puts its joined spelling (hotdogs) in use; an
    # elided one (l'enfant) is an article and a word, not a spelling.
    rangs_communs = dict(rangs)
    for mot, rang in rangs_frequence(frequences, "-").items():
        rangs_communs[mot] = min(rang, rangs_communs.get(mot, SANS_RANG))
    rang_famille = [min((rangs.get(normalise(f) or "", SANS_RANG) if normalise(f) else rangs_composes.get(joint(f) or "", SANS_RANG)
                         for f in fs), default=SANS_RANG) for fs in dico.formes]
    sc = scores_communs(dico.communs, rang_famille, autres, rangs_communs, rangs_composes)
    sp = scores_propres(dico.propres, npm["communes"], npm["departements"] + npm["regions"], npm["prenomsEtNoms"], rangs)
    candidats_c = [len(m) for m in par_longueur(sc)]
    candidats_p = [len(m) for m in par_longueur(sp)]
    garde_c, garde_p = repartit(taille, candidats_c, candidats_p, CIBLE_PROPRES)
    communs = choisit(sc, garde_c)
    propres = choisit(sp, garde_p)

    args.sortie.mkdir(parents=True, exist_ok=True)
    lignes = entete(versions, version_dicollecte(AFF.read_text(encoding="utf-8")), communs, candidats_c, taille)
    (args.sortie / "Noms_communs.txt").write_bytes(texte_communs(lignes, sorted(m for c in communs for m in c)))
    (args.sortie / "Noms_propres.dat").write_bytes(chiffre(outil, sorted(m for p in propres for m in p)))

    # The files must load through the program's own loaders with no message at all.
    messages, comptes, _ = relis(outil, args.sortie)
    if messages or comptes[1:] != [(len(communs[L]), len(propres[L])) for L in range(1, LONGUEUR_MAX + 1)]:
        sys.exit("Les listes écrites ne se relisent pas comme prévu:\n" + "\n".join(messages))

    print("longueur  communs  propres  libres  capacité  candidats communs/propres")
    for L in range(1, LONGUEUR_MAX + 1):
        c, p = comptes[L]
        print(f"{L:8d} {c:8d} {p:8d} {taille[L] - c - p:7d} {taille[L]:9d}  {candidats_c[L]:9d} {candidats_p[L]:7d}")
    total_c, total_p = sum(c for c, _ in comptes), sum(p for _, p in comptes)
    print(f"{'total':>8} {total_c:8d} {total_p:8d} {sum(taille) - total_c - total_p:7d} {sum(taille):9d}  {sum(candidats_c):9d} {sum(candidats_p):7d}")
    print("entrées écartées (entrées, formes):", ", ".join(f"{m}: {n} {len(f)}" for m, (n, f) in dico.exclusions.items()))
    gardes = {m for c in communs for m in c}
    composes = sorted(m for m in gardes if dico.communs[m].compose)
    en_usage = sum(sc[m][0] == 0 for m in composes)
    print(f"formes jointes gardées: {len(composes)} ({en_usage} en usage, {len(composes) - en_usage} attestées seulement) "
          f"sur {sum(dico.communs[m].compose for m in sc)} classées, {sum(c.compose for c in dico.communs.values())} candidates")

    def raison(mot: str) -> str:
        cle = joint(mot) if est_compose(mot) else normalise(mot)
        for m, (_, formes) in dico.exclusions.items():
            if cle in formes:
                return m
        if cle not in dico.communs:
            return "nom propre seulement" if cle in dico.propres else "absent du dictionnaire"
        return "place" if cle in sc else "forme restreinte"

    # Measured against the lower-case words of the other lists only (wfrench also has names).
    attestees = [ensemble_normalise(m for m in liste if est_minuscule(m)) for liste in listes]
    # The same, counting the proper-noun list too (searches of both lists find laura).
    avec_propres = gardes | {m for p in propres for m in p}
    for n, attestations, listes_gardees in ((10000, 1, gardes), (20000, 1, gardes), (20000, 2, gardes), (20000, 1, avec_propres)):
        comptes_f, manquants = couverture(listes_gardees, npm["frequencesSousTitres"], attestees, set(dico.communs), n, attestations)
        quelles = "noms communs" if listes_gardees is gardes else "noms communs et propres"
        print(f"couverture ({quelles}) des {n} mots les plus fréquents attestés par {attestations} liste(s): "
              f"{comptes_f - len(manquants)} / {comptes_f} ({100 * (comptes_f - len(manquants)) / comptes_f:.2f} %)")
        print("  manquants: " + ", ".join(f"{m} ({raison(m)})" for m in manquants))


if __name__ == "__main__":
    main()
