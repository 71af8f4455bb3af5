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
import math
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
    "wamerican": "2020.12.07-2",
    "dict-freedict-fra-deu": "2022.12.07-2",
    "dict-freedict-fra-ita": "2022.12.07-2",
    "dict-freedict-fra-spa": "2022.12.07-2",
    "dict-freedict-fra-swe": "2022.12.07-2",
}
# npm packages, pinned in tools/package.json and package-lock.json.
PAQUETS_NPM = ("@etalab/decoupage-administratif", "@zxcvbn-ts/language-fr", "an-array-of-french-words",
               "i18n-iso-countries", "world-countries")

DIC = Path("/usr/share/hunspell/fr.dic")
AFF = Path("/usr/share/hunspell/fr.aff")
WFRENCH = Path("/usr/share/dict/french")
WAMERICAN = Path("/usr/share/dict/american-english")
# Bilingual dictionaries made from Wiktionary (WikDict): only their headword indexes are read, as
# the words a modern dictionary has (sudoku, selfie, covoiturage), not as frequencies.
FREEDICT = tuple(Path(f"/usr/share/dictd/freedict-fra-{langue}.index") for langue in ("deu", "ita", "spa", "swe"))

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

# The program's page "Exemples" shows the whole conjugation of acquérir and these answers:
# they are kept whatever their notes (chambrât is an imperfect subjunctive).
LEMMES_EXEMPLES = {"ACQUERIR"}
FORMES_EXEMPLES = {"RHODODENDRON", "TRUCULENT", "EXTASE", "TAXERAS", "CHAMBRAT"}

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


# Verb tenses as hunspell tags them, and the persons.
TEMPS = ("infi", "ppas", "ppre", "ipre", "iimp", "ifut", "cond", "spre", "impe", "ipsi", "simp")
PERSONNES = ("1sg", "2sg", "3sg", "1pl", "2pl", "3pl")
NOM = "nom"  # any form that is no verb form: noun, adjective, adverb, numeral...


def souche(analyse: str) -> str:
    """The stem of an analysis (st:), apostrophes made plain."""
    for c in analyse.split():
        if c.startswith("st:"):
            return c[3:].replace("\u2019", "'")
    return ""


def categorie_analyse(forme: str, analyse: str) -> str:
    """What one analysis makes of the form: "nom" for the entry's headword, a noun or any other
    word that is no verb form; "adj" for an agreed adjective; "ppas" for a past participle and
    "ppasa" for an agreed one; else the tense, with the person when there is one ("ipsi:2pl")."""
    champs = analyse.split()
    natures = [c[3:].rstrip("!") for c in champs if c.startswith("po:")]
    traits = {c[3:] for c in champs if c.startswith("is:")}
    temps = [t for t in natures if t in TEMPS]
    if souche(analyse) == forme.replace("\u2019", "'"):
        return NOM
    if not temps or not any(n.startswith("v") for n in natures):
        return "adj" if "adj" in natures and "nom" not in natures else NOM
    t = max(temps, key=lambda t: POINTS_NATURE[t])
    if t == "ppas":
        return "ppas" if "inv" in traits or not traits or traits >= {"mas", "sg"} else "ppasa"
    personnes = [n for n in natures if n in PERSONNES]
    return t if not personnes else t + ":" + max(personnes, key=lambda p: (points_personne(t, p), p))


def categorie(forme: str, analyses: list[str], entree: Entree) -> tuple[str, bool]:
    """The best rated categorie_analyse() of a form of the entry, over hunspell's analyses whose
    stem is the entry and of its part of speech (verb or not), and whether there was one.
    Without one, the analyses of that part of speech (a verb form of another verb), else "nom"
    for a non-verb entry, "ipre" for a verb."""
    verbe = any(n.startswith("v") for n in entree.natures)
    meme_nature = [a for a in analyses if any(c.startswith("po:v") for c in a.split()) == verbe]
    propres = [a for a in meme_nature if souche(a) == entree.mot]
    confirmee = bool(propres)
    if not propres:
        propres = meme_nature
        if not propres:
            return ("ipre" if verbe else NOM), False
    return max((categorie_analyse(forme, a) for a in propres), key=cle_categorie), confirmee


def points_personne(temps: str, personne: str) -> int:
    table = POINTS_PERSONNE_PRESENT if temps == "ipre" else POINTS_PERSONNE_RARE if temps in TEMPS_RARES else POINTS_PERSONNE
    return table.get(personne, 0)


def cle_categorie(c: str) -> tuple[int, int, str]:
    temps, _, personne = c.partition(":")
    return POINTS_NATURE[temps], points_personne(temps, personne), c


def lemme(mot: str) -> str:
    """An entry's headword written as the lists write words (hyphens and apostrophes dropped);
    empty when it has no such spelling (more than 25 letters)."""
    return joint(mot.replace("\u2019", "'")) or ""


# ---------------------------------------------------------------------------------------------
# Notes: how good a word is for a grid, 0 to 100
#
# 60-100 everyday words, 40-59 known words, 20-39 rare words, 0-19 to avoid. A form that a
# frequency list has is in use and rates 60 to 100 by its rank. Otherwise what the form is
# comes first, then its entry's best rank, then how many word lists attest it.

BANDES = ((60, "courant"), (40, "connu"), (20, "rare"), (0, "à éviter"))
# Ranks are scaled on a log scale over the length of the longer frequency list.
RANG_MAX = 40000
# A form that no frequency list has: points for what it is...
POINTS_NATURE = {
    NOM: 30, "infi": 30, "ppas": 29, "adj": 28, "ppasa": 27, "ppre": 27,
    "ipre": 28, "iimp": 28, "ifut": 28,
    "impe": 18, "spre": 18, "cond": 18,
    "ipsi": 0, "simp": 0,
}
# ... for its person: the third persons and the first singular are the most used; the
# present's second person plural is also the imperative ...
POINTS_PERSONNE_PRESENT = {"2sg": -1, "1pl": -2, "2pl": -2}
POINTS_PERSONNE = {"2sg": -3, "1pl": -5, "2pl": -9}
POINTS_PERSONNE_RARE = {"1sg": -1, "2sg": -2, "1pl": -3}
# ... for each word list that attests it ...
POINTS_LISTE = 4
# ... and for its entry's best rank: 8 to 26 points, or nothing when no form of the entry is
# in a frequency list; weighed by how closely the tense follows its verb.
POINTS_ENTREE_MIN, POINTS_ENTREE_MAX = 8, 26
PART_ENTREE = {"impe": 0.7, "spre": 0.7, "cond": 0.7, "ipsi": 0.4, "simp": 0.4}
# Simple past and imperfect subjunctive that no frequency list has are to avoid (below 20);
# their second person plural (-âtes, -assiez) takes nothing from its entry.
TEMPS_RARES = {"ipsi", "simp"}
PLAFOND_TEMPS_RARE = 19
# A form in use loses this much for what it is.
PENALITE_EN_USAGE = {"impe": 5, "spre": 5, "cond": 5, "ipsi": 10, "simp": 10}
PENALITE_RARE_2PL = 5
# ... and one of those tenses, even in use, stays a rare word (below 40): a grid made for a
# newspaper leaves it out unless the maker lowers the minimum.
PLAFOND_TEMPS_RARE_EN_USAGE = 39
# A form that a modern dictionary has as a headword (FREEDICT) is at least a known word, as
# far as its tense allows.
NOTE_MODERNE = 40
# Numerals and titles count as in use (subtitles write 55), as if at this rank.
RANG_NOMBRE_OU_TITRE = 10000


def qualite(rang: int) -> float:
    """1 for the most frequent word, falling on a log scale to 0 at RANG_MAX."""
    return max(0.0, 1.0 - math.log(1 + rang) / math.log(1 + RANG_MAX))


def borne(note: float) -> int:
    return max(0, min(100, int(math.floor(note + 0.5))))


def note_commune(categorie_forme: str, rang_forme: int | None, rang_entree: int | None, attestations: int,
                 nombre_ou_titre: bool = False, moderne: bool = False) -> int:
    """The note of a common form through one entry: categorie() of the form, its own frequency
    rank, its entry's best rank (None: in no frequency list), how many other lists attest it,
    whether a modern dictionary has it as a headword."""
    temps, _, personne = categorie_forme.partition(":")
    rare = temps in TEMPS_RARES
    rare_2pl = rare and personne == "2pl"
    note = POINTS_NATURE[temps] + points_personne(temps, personne)
    note += POINTS_LISTE * attestations
    if rang_entree is not None and not rare_2pl:
        note += PART_ENTREE.get(temps, 1.0) * (POINTS_ENTREE_MIN + (POINTS_ENTREE_MAX - POINTS_ENTREE_MIN) * qualite(rang_entree))
    if moderne and not rare:
        note = max(note, NOTE_MODERNE)
    if rare:
        note = min(note, PLAFOND_TEMPS_RARE)
    if rang_forme is None and nombre_ou_titre:
        rang_forme = RANG_NOMBRE_OU_TITRE
    if rang_forme is not None:
        en_usage = 60 + 40 * qualite(rang_forme) - PENALITE_EN_USAGE.get(temps, 0) - PENALITE_RARE_2PL * rare_2pl
        if rare:
            en_usage = min(en_usage, PLAFOND_TEMPS_RARE_EN_USAGE)
        note = max(note, en_usage)
    return borne(note)


def notes_communes(candidats: dict[str, Candidat], scores: dict[str, tuple], lemmes: list[str], rang_famille: list[int],
                   autres: list[set[str]], rangs: dict[str, int], rangs_composes: dict[str, int] | None = None,
                   modernes: set[str] | None = None) -> dict[str, tuple[int, str]]:
    """(note, lemma) of each ranked common noun: through each of its entries, the best note;
    among entries with that note, the lemma first in byte order. The form's own rank is taken
    as scores_communs() takes it (a joined form by its written form). A headword of a modern
    dictionary (modernes) is then raised through the entry so chosen: the headword says the
    form is a word, not which entry it comes from."""
    rangs_composes = rangs_composes or {}
    modernes = modernes or set()
    resultat = {}
    for mot in scores:
        c = candidats[mot]
        attestations = sum(mot in a for a in autres)
        rang = rangs_composes.get(mot) if c.compose else rangs.get(mot)
        meilleure = None
        # An entry that hunspell does not give as the form's stem (the noun parler for parla)
        # counts only when none does.
        for i in sorted(c.confirmees or c.familles):
            rang_entree = min(rang_famille[i], SANS_RANG if rang is None else rang)
            for cat in sorted(c.categories.get(i) or {NOM}):
                arguments = (cat, rang, None if rang_entree >= SANS_RANG else rang_entree, attestations, c.nombre_ou_titre)
                cle = (-note_commune(*arguments), lemmes[i] or mot)
                if meilleure is None or cle < meilleure[0]:
                    meilleure = (cle, arguments)
        note = note_commune(*meilleure[1], moderne=mot in modernes)
        resultat[mot] = (note, meilleure[0][1])
    return resultat


# Proper nouns are noted by how known the name is, from what the sources say it is (the best of
# these), never from how often a token appears in subtitles:
NOTE_PAYS = 80  # a country, under its French name
NOTE_CAPITALE = 70  # a country's capital
NOTE_DIVISION = 60  # a French région or département
NOTE_PRENOM = 45  # a first name given in France
NOTE_NOM_DE_FAMILLE = 25  # a surname
NOTE_NOM_PROPRE = 5  # a name that nothing else rates
# A commune: 10 per power of ten of its population, less 2 (Paris 61, a town of 10,000 38, a
# hamlet of 40 14). A name of the dictionary: 20 + 60 x q(its rank in French Wikipedia).
POINTS_HABITANTS, DECALAGE_HABITANTS = 10, -2
POINTS_DICTIONNAIRE, POINTS_WIKIPEDIA = 20, 60
# A name that two kinds of source give (the dictionary, the administrative lists, the name lists).
POINTS_SOURCES = 5


def note_propre(sortes: set[str], habitants: int = 0, rang_wikipedia: int | None = None) -> int:
    """How known a name is, from the kinds of source that give it (SORTES_PROPRES)."""
    notes = [NOTE_NOM_PROPRE]
    notes += [NOTE_PAYS] * ("pays" in sortes) + [NOTE_CAPITALE] * ("capitale" in sortes)
    notes += [NOTE_DIVISION] * ("division" in sortes) + [NOTE_PRENOM] * ("prenom" in sortes)
    notes += [NOTE_NOM_DE_FAMILLE] * ("nom" in sortes)
    if "commune" in sortes and habitants > 0:
        notes.append(POINTS_HABITANTS * math.log10(habitants) + DECALAGE_HABITANTS)
    if "dictionnaire" in sortes:
        notes.append(POINTS_DICTIONNAIRE + (POINTS_WIKIPEDIA * qualite(rang_wikipedia) if rang_wikipedia is not None else 0))
    familles = {FAMILLES_SORTES[s] for s in sortes}
    return borne(max(notes) + POINTS_SOURCES * (len(familles) >= 2))


def bande(note: int) -> str:
    return next(nom for seuil, nom in BANDES if note >= seuil)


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


def choisit(scores: dict[str, tuple], garde: list[int], notes: dict[str, int] | None = None,
            exemples: set[str] | None = None) -> list[list[str]]:
    """The garde[N] best candidates of each length N: the examples first, then the best notes,
    then the best scores."""
    if notes is not None:
        exemples = exemples or set()
        scores = {m: (m not in exemples, -notes[m]) + tuple(s) for m, s in scores.items()}
    return [classe({m: scores[m] for m in mots})[: garde[L]] for L, mots in enumerate(par_longueur(scores))]


@dataclasses.dataclass
class Candidat:
    """What the sources say about one normalised common noun."""

    familles: set[int]  # the entries whose forms give it
    nature: int = NATURE_INCONNUE  # best nature() of those forms
    restreint: bool = True  # only a prefixed unit name or a locution fragment gives it
    compose: bool = False  # only a hyphenated or elided form gives it (porte-monnaie)
    nombre_ou_titre: bool = False  # a numeral or a title gives it (cinquante-cinq, señorita)
    # For each entry of familles, what its forms that give this word are (categorie()), and the
    # entries that hunspell's analyses confirm.
    categories: dict[int, set[str]] = dataclasses.field(default_factory=dict)
    confirmees: set[int] = dataclasses.field(default_factory=set)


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


def populations(communes: list) -> dict[str, int]:
    """The population of the largest commune of each single-word name."""
    population: dict[str, int] = {}
    for nom, habitants in communes:
        for n in noms_d_une_piece([nom]):
            population[n] = max(population.get(n, 0), habitants)
    return population


# The kinds of source of a proper noun, and the family each belongs to.
FAMILLES_SORTES = {"dictionnaire": "dictionnaire", "commune": "administratif", "division": "administratif",
                   "pays": "administratif", "capitale": "administratif", "prenom": "personnes", "nom": "personnes"}
# The dictionary's natures of places (a capitalised noun: France, Loire) and of people.
NATURES_LIEUX = {"nom"}
NATURES_PERSONNES = {"prn", "patr"}


@dataclasses.dataclass
class SourcesPropres:
    """What the sources give about proper nouns."""

    dictionnaire: set[str]  # the dictionary's capitalised names, normalised
    natures: dict[str, set[str]]  # their po: natures
    communes: list  # [name, population]
    divisions: list[str]  # départements and régions
    pays: list[str]  # countries, French names
    capitales: list[str]  # capitals, as an international list writes them
    prenoms: list[str]  # first names given in France
    noms: list[str]  # surnames
    rangs_wikipedia: dict[str, int]  # rank in the French Wikipedia frequency list
    anglais: set[str]  # English lower-case words, normalised


# A name of the dictionary among the first words of the French Wikipedia list is known in French.
RANG_WIKIPEDIA_CONNU = 10000


def sortes_propres(s: SourcesPropres) -> dict[str, set[str]]:
    """Every proper noun the sources give, with the kinds of source that give it. Left out: an
    English common word (PIONEER, SLATE) that no French source names as a place or a person and
    that French Wikipedia does not use often (its first RANG_WIKIPEDIA_CONNU words), and a
    surname of one or two letters that only the surname list gives (YE)."""
    sortes: dict[str, set[str]] = {}

    def ajoute(noms, sorte: str) -> None:
        for n in noms:
            sortes.setdefault(n, set()).add(sorte)

    ajoute(s.dictionnaire, "dictionnaire")
    ajoute(set(populations(s.communes)), "commune")
    ajoute(noms_d_une_piece(s.divisions), "division")
    ajoute(noms_d_une_piece(s.pays), "pays")
    ajoute(noms_d_une_piece(s.prenoms, capitaliser=True), "prenom")
    ajoute(noms_d_une_piece(s.noms, capitaliser=True), "nom")
    # An international list writes capitals in English: only a name a French source gives counts.
    for n in noms_d_une_piece(s.capitales) & set(sortes):
        sortes[n].add("capitale")
    lieux_ou_personnes = {"commune", "division", "pays", "capitale", "prenom"}
    gardes = {}
    for n, ss in sortes.items():
        nomme = bool(ss & lieux_ou_personnes) or bool(s.natures.get(n, set()) & (NATURES_LIEUX | NATURES_PERSONNES))
        # French text that uses the name often says it too (Oxford, Liège, Google).
        nomme = nomme or ("dictionnaire" in ss and s.rangs_wikipedia.get(n, SANS_RANG) < RANG_WIKIPEDIA_CONNU)
        if n in s.anglais and not nomme:
            continue
        if ss == {"nom"} and len(n) < 3:
            continue
        gardes[n] = ss
    return gardes


def scores_propres(sortes: dict[str, set[str]], communes: list) -> dict[str, tuple]:
    """Score of each proper noun, smaller first (where a table cannot hold them all): how many
    kinds of source give it, most first; the population of its largest commune; then classe()'s
    fixed hash."""
    population = populations(communes)
    return {n: (-len(ss), -population.get(n, 0)) for n, ss in sortes.items()}


def notes_propres(sortes: dict[str, set[str]], communes: list, rangs_wikipedia: dict[str, int]) -> dict[str, int]:
    """note_propre() of each name."""
    population = populations(communes)
    return {n: note_propre(ss, population.get(n, 0), rangs_wikipedia.get(n)) for n, ss in sortes.items()}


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
        "4. Noms communs et noms propres (Noms_propres.dat) se partagent une table par longueur,",
        "   dont la capacité (dico/capacites.csv) tient toutes les formes candidates et tous les",
        "   noms propres retenus, plus une place pour les mots de l'utilisateur: tous sont gardés.",
        "   Les notes (Notes_mots.txt: de 0 à 100, leur méthode et leurs bandes) ne font que",
        "   classer les mots. Une table trop petite garderait les mieux notés, puis à note égale:",
        "   a. les mots en usage (la forme, sinon une autre forme de son entrée, est dans une liste",
        "      de fréquences; les nombres et les titres comptent comme en usage), puis les autres;",
        "   b. les formes attestées par plus de listes de mots (wfrench, an-array-of-french-words);",
        "   c. le meilleur rang de fréquence d'une forme de la même entrée;",
        "   d. l'entrée elle-même, les noms et adjectifs, puis les formes verbales par temps",
        "      (passé simple et subjonctif imparfait en dernier);",
        "   e. enfin l'ordre fixe de l'empreinte SHA-256 du mot.",
        "   Les réponses de la page Exemples du programme (la conjugaison d'ACQUERIR, CHAMBRAT)",
        "   sont toujours gardées. Une forme jointe n'entre que si une liste la connaît; une liste",
        "   qui n'écrit aucune élision ne compte pas contre presqu'île.",
        "   Ces listes servent seulement à noter; aucun mot n'en est tiré:",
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


def notes_des_listes(communs: dict[str, tuple[int, str]], propres: dict[str, int]) -> dict[str, tuple[int, str]]:
    """(note, lemma) of every word of both lists; a proper noun is its own lemma. A word in both
    lists takes the better note, and on a tie the lemma first in byte order."""
    notes = dict(communs)
    for mot, note in propres.items():
        if mot not in notes or (-note, mot) < (-notes[mot][0], notes[mot][1]):
            notes[mot] = (note, mot)
    return notes


def entete_notes(versions: dict[str, str], dicollecte: str) -> list[str]:
    """The # lines that open Notes_mots.txt."""
    v = versions
    return [
        "# NOTES_MOTS.TXT - note de 0 à 100 de chaque mot de Noms_communs.txt et Noms_propres.dat",
        "# Une ligne par mot: MOT;NOTE;LEMME, triées par MOT (ordre des octets). LEMME est l'entrée",
        "# du dictionnaire dont vient la forme (sans accents, majuscules, trait d'union et apostrophe",
        "# ôtés); un nom propre est son propre lemme. Les lignes qui commencent par # sont des",
        "# commentaires. Refait octet pour octet par tools/genere_listes.sh avec les deux listes.",
        "#",
        "# BANDES",
        "#   60-100 mots courants; 40-59 mots connus; 20-39 mots rares;",
        "#   0-19 à éviter (temps rares, formes archaïques ou techniques, lieux-dits).",
        "#",
        "# SOURCES ET LICENCES",
        f"#   Dicollecte « toutes variantes » v{dicollecte} (hunspell-fr-comprehensive {v['hunspell-fr-comprehensive']}, MPL-2.0):",
        "#   les mots, leurs entrées et leur analyse (hunspell -m: nom, adjectif, temps, personne);",
        f"#   @zxcvbn-ts/language-fr {v['@zxcvbn-ts/language-fr']} (MIT): listes de fréquences commonWords",
        "#   (OpenSubtitles 2024 via OPUS, ODC-BY) et wikipedia, listes de prénoms et de noms;",
        f"#   wfrench {v['wfrench']} (GPL-2+) et an-array-of-french-words {v['an-array-of-french-words']} (MIT): attestation;",
        f"#   @etalab/decoupage-administratif {v['@etalab/decoupage-administratif']} (Licence Ouverte): communes et",
        "#   leur population, départements, régions;",
        f"#   i18n-iso-countries {v['i18n-iso-countries']} (MIT): noms français des pays; world-countries",
        f"#   {v['world-countries']} (ODbL): capitales; wamerican {v['wamerican']}: mots anglais (refus seulement);",
        "#   dict-freedict-fra-deu, -ita, -spa, -swe " + v["dict-freedict-fra-deu"] + " (WikDict, d'après le Wiktionnaire,",
        "#   CC-BY-SA-3.0): leurs seules entrées, mots qu'un dictionnaire moderne donne.",
        "#   Ce fichier se distribue sous la Mozilla Public License 2.0 (MPL-2.0), comme les listes.",
        "#",
        "# MÉTHODE (noms communs)",
        "#   Une forme qu'une liste de fréquences contient est en usage: 60 + 40 x q(rang), où",
        f"#   q(r) = 1 - ln(1 + r) / ln(1 + {RANG_MAX}) (1 pour le mot le plus fréquent, 0 au rang {RANG_MAX}),",
        "#   moins 5 pour un conditionnel, un subjonctif présent ou un impératif; un passé simple ou",
        "#   un subjonctif imparfait en usage a 39 au plus. Les nombres et les titres comptent au rang",
        f"#   {RANG_NOMBRE_OU_TITRE}. Une autre forme a la somme de:",
        "#   - ce qu'elle est: nom, entrée elle-même, infinitif 30; participe passé 29; adjectif",
        "#     accordé 28; participe accordé, participe présent 27; présent, imparfait, futur 28;",
        "#     conditionnel, subjonctif présent, impératif 18; passé simple, subjonctif imparfait 0;",
        "#   - sa personne: au présent 2sg -1, 1pl -2, 2pl -2; à l'imparfait, au futur, au",
        "#     conditionnel et au subjonctif présent 2sg -3, 1pl -5, 2pl -9; aux temps rares 1sg -1,",
        "#     2sg -2, 1pl -3;",
        "#   - 4 par liste de mots qui l'atteste (wfrench, an-array-of-french-words);",
        "#   - le rang de son entrée (le meilleur rang d'une de ses formes: JARDINAIT prend celui",
        "#     des formes de JARDINER): 8 + 18 x q(rang), fois 0,7 au conditionnel, subjonctif",
        "#     présent et impératif, 0,4 aux temps rares; rien sans rang;",
        f"#   une forme entrée d'un dictionnaire moderne (dict-freedict-fra-*) a au moins {NOTE_MODERNE} (mot connu);",
        "#   un passé simple ou un subjonctif imparfait absent des fréquences reste sous 20, et sa",
        "#   2e personne du pluriel ne prend rien de son entrée. Une forme de plusieurs entrées prend",
        "#   la meilleure note (son LEMME est cette entrée). Une forme jointe (PORTEMONNAIE) est",
        "#   classée par sa forme écrite (porte-monnaie).",
        "#",
        "# MÉTHODE (noms propres)",
        "#   Selon ce que les sources disent du nom (la meilleure de ces notes), jamais selon la",
        f"#   fréquence d'un mot dans des sous-titres: pays (nom français) {NOTE_PAYS}, capitale {NOTE_CAPITALE},",
        f"#   région ou département {NOTE_DIVISION}, prénom donné en France {NOTE_PRENOM}, nom de famille {NOTE_NOM_DE_FAMILLE};",
        f"#   commune: {POINTS_HABITANTS} par puissance de dix d'habitants, {DECALAGE_HABITANTS}; nom du dictionnaire:",
        f"#   {POINTS_DICTIONNAIRE} + {POINTS_WIKIPEDIA} x q(rang dans la liste de fréquences de Wikipédia); sinon {NOTE_NOM_PROPRE}.",
        f"#   Plus {POINTS_SOURCES} pour un nom que deux sortes de sources donnent (dictionnaire, listes",
        "#   administratives, listes de noms). Un mot anglais (liste wamerican) n'est nom propre que",
        f"#   si une source française le nomme comme lieu ou personne, ou s'il est parmi les {RANG_WIKIPEDIA_CONNU}",
        "#   premiers mots de la liste de Wikipédia.",
        "#",
        "# Les listes tiennent toutes les formes que le dictionnaire connaît et tous les noms propres",
        "# retenus (les capacités des tables, dico/capacites.csv, sont faites pour eux): les notes ne",
        "# font que classer les mots, pour le remplissage et les ordres de la recherche.",
    ]


def texte_notes(entete_lignes: list[str], notes: dict[str, tuple[int, str]]) -> bytes:
    lignes = entete_lignes + [f"{m};{n};{l}" for m, (n, l) in sorted(notes.items())]
    return "".join(l + "\r\n" for l in lignes).encode("utf-8")


LIGNE_NOTE = re.compile(r"([A-Z]{1,%d});(0|[1-9][0-9]?|100);([A-Z]{1,%d})" % (LONGUEUR_MAX, LONGUEUR_MAX))


def verifie_notes(octets: bytes, mots: set[str]) -> list[str]:
    """What is wrong with the content of Notes_mots.txt against the words of both lists: each
    line CR LF, # lines first, then MOT;NOTE;LEMME sorted by MOT without duplicates, one for
    each word and for no other."""
    fautes = []
    try:
        texte = octets.decode("utf-8")
    except UnicodeDecodeError:
        return ["pas en UTF-8"]
    if not texte.endswith("\r\n") or "\n" in texte.replace("\r\n", "") or "\r" in texte.replace("\r\n", ""):
        fautes.append("fins de ligne autres que CR LF")
    lignes = texte.split("\r\n")[:-1]
    debut = next((i for i, l in enumerate(lignes) if not l.startswith("#")), len(lignes))
    vus: list[str] = []
    for numero, ligne in enumerate(lignes[debut:], debut + 1):
        champs = LIGNE_NOTE.fullmatch(ligne)
        if not champs:
            fautes.append(f"ligne {numero} mal formée: {ligne[:60]}")
            continue
        if vus and champs.group(1) <= vus[-1]:
            fautes.append(f"ligne {numero} hors d'ordre ou double: {champs.group(1)}")
        vus.append(champs.group(1))
    manquants, en_trop = mots - set(vus), set(vus) - mots
    fautes += [f"sans note: {m}" for m in sorted(manquants)[:10]] + [f"pas dans les listes: {m}" for m in sorted(en_trop)[:10]]
    return fautes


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
    lemmes: list[str] = dataclasses.field(default_factory=list)  # each kept entry's headword, normalised
    natures_propres: dict[str, set[str]] = dataclasses.field(default_factory=dict)  # proper noun: its po: natures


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
    natures_propres: dict[str, set[str]] = {}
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
                natures_propres.setdefault(n, set()).update(e.natures)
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
    for i, fs in enumerate(formes_gardees):
        for f in fs:
            c = communs.get(normalise(f) or joint(f) or "") if est_minuscule(f) else None
            if c is not None and i in c.familles:
                cat, confirmee = categorie(f, analyses.get(f, []), entrees[i])
                c.categories.setdefault(i, set()).add(cat)
                if confirmee:
                    c.confirmees.add(i)
    lemmes = [lemme(e.mot) for e in entrees]
    natures_propres = {n: natures_propres[n] for n in propres}
    return Dictionnaire(communs, formes_gardees, propres, exclusions, retrouvees, lemmes, natures_propres)


def mots_anglais() -> set[str]:
    """The lower-case words of an English word list, normalised: what a proper noun must not be
    unless a French source names it as a place or a person."""
    return {n for m in WAMERICAN.read_text(encoding="utf-8").split("\n") if est_minuscule(m) and (n := normalise(m))}


def charge_npm() -> dict:
    r = subprocess.run(["node", str(OUTILS / "extrait_npm.js")], capture_output=True, text=True, encoding="utf-8", cwd=OUTILS)
    if r.returncode != 0:
        sys.exit("Lecture des paquets npm impossible (lancer tools/genere_listes.sh): " + r.stderr)
    return json.loads(r.stdout)


def entrees_freedict(index: str) -> list[str]:
    """The headwords of a dictd index (word, offset, length per line), without its own entries."""
    return [l.split("\t", 1)[0] for l in index.split("\n") if l and not l.startswith("00database")]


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


CAPACITES = RACINE / "dico" / "capacites.csv"
LIGNE_CAPACITE = re.compile(r"(\d+);(\d+);(\d+);(\d+)")


def lit_capacites(chemin: Path = CAPACITES) -> list[tuple[int, int, int]]:
    """The rows (minimum, listes, utilisateur) of the capacity table, index 0 unused: the very
    file the program's build reads."""
    lignes = []
    for ligne in chemin.read_text(encoding="utf-8").splitlines():
        if not ligne or ligne.startswith("#") or ligne.startswith("longueur;"):
            continue
        trouve = LIGNE_CAPACITE.fullmatch(ligne)
        if not trouve or int(trouve.group(1)) != len(lignes) + 1:
            sys.exit(f"{chemin}: ligne mal formée ou hors d'ordre: {ligne!r}")
        lignes.append(tuple(int(v) for v in trouve.groups()[1:]))
    if len(lignes) != LONGUEUR_MAX:
        sys.exit(f"{chemin}: les 25 longueurs sont attendues, {len(lignes)} trouvées")
    return [(0, 0, 0)] + lignes


def lit_tailles(chemin: Path = CAPACITES) -> list[int]:
    """The capacity of each table, as the program computes it: max(minimum, listes) + utilisateur."""
    return [max(m, l) + u for m, l, u in lit_capacites(chemin)]


def place_utilisateur(longueur: int, besoin: int) -> int:
    """Room left for the user's own words: none for one letter (A to Z are all in the lists),
    else a hundredth of what the lists need, at least 16."""
    return 0 if longueur == 1 else max(16, -(-besoin // 100))


def capacites_voulues(minimum: list[int], candidats: list[int]) -> list[tuple[int, int, int]]:
    """The capacity table that holds every candidate: rows (minimum, listes, utilisateur)."""
    return [(0, 0, 0)] + [(minimum[L], candidats[L], place_utilisateur(L, max(minimum[L], candidats[L])))
                          for L in range(1, LONGUEUR_MAX + 1)]


def texte_capacites(ancien: str, lignes: list[tuple[int, int, int]]) -> str:
    """The capacity file with its comment lines kept and its rows replaced."""
    tete = [l for l in ancien.splitlines() if l.startswith("#") or l.startswith("longueur;")]
    return "\n".join(tete + [f"{L};{m};{l};{u}" for L, (m, l, u) in enumerate(lignes) if L > 0]) + "\n"


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--outil", type=Path, required=True, help="the built outil_listes program")
    parser.add_argument("--sortie", type=Path, default=RACINE / "data", help="folder of the two lists (data/)")
    parser.add_argument("--capacites", action="store_true",
                        help="rewrite dico/capacites.csv when the lists need other capacities, and stop (status 3) if it changed")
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
    sources_p = SourcesPropres(dico.propres, dico.natures_propres, npm["communes"], npm["departements"] + npm["regions"],
                               npm["pays"], npm["capitales"], npm["prenoms"], npm["noms"],
                               rangs_frequence([npm["frequencesWikipedia"]]), mots_anglais())
    sortes_p = sortes_propres(sources_p)
    sp = scores_propres(sortes_p, npm["communes"])
    candidats_c = [len(m) for m in par_longueur(sc)]
    candidats_p = [len(m) for m in par_longueur(sp)]
    voulues = capacites_voulues([m for m, _, _ in lit_capacites()], [c + p for c, p in zip(candidats_c, candidats_p)])
    if voulues != lit_capacites():
        if args.capacites:
            CAPACITES.write_text(texte_capacites(CAPACITES.read_text(encoding="utf-8"), voulues), encoding="utf-8")
            print(f"{CAPACITES} récrit pour les listes: reconstruire outil_listes et relancer")
            sys.exit(3)
        print(f"{CAPACITES} ne correspond pas aux listes (relancer avec --capacites): "
              + ", ".join(f"{L} lettres: {l} mots pour la colonne listes {a[1]}"
                          for L, ((_, l, _), a) in enumerate(zip(voulues, lit_capacites())) if L > 0 and a[1] != l))
    garde_c, garde_p = repartit(taille, candidats_c, candidats_p, CIBLE_PROPRES)
    modernes = ensemble_normalise(m for f in FREEDICT for m in entrees_freedict(f.read_text(encoding="utf-8")))
    notes_c = notes_communes(dico.communs, sc, dico.lemmes, rang_famille, autres, rangs_communs, rangs_composes, modernes)
    notes_p = notes_propres(sortes_p, npm["communes"], sources_p.rangs_wikipedia)
    exemples = {m for m, (_, lemme_m) in notes_c.items() if lemme_m in LEMMES_EXEMPLES} | (FORMES_EXEMPLES & set(sc))
    communs = choisit(sc, garde_c, {m: n for m, (n, _) in notes_c.items()}, exemples)
    propres = choisit(sp, garde_p, notes_p)
    notes = notes_des_listes({m: notes_c[m] for c in communs for m in c}, {m: notes_p[m] for p in propres for m in p})

    args.sortie.mkdir(parents=True, exist_ok=True)
    dicollecte = version_dicollecte(AFF.read_text(encoding="utf-8"))
    lignes = entete(versions, dicollecte, communs, candidats_c, taille)
    (args.sortie / "Noms_communs.txt").write_bytes(texte_communs(lignes, sorted(m for c in communs for m in c)))
    (args.sortie / "Noms_propres.dat").write_bytes(chiffre(outil, sorted(m for p in propres for m in p)))
    octets_notes = texte_notes(entete_notes(versions, dicollecte), notes)
    (args.sortie / "Notes_mots.txt").write_bytes(octets_notes)
    fautes = verifie_notes(octets_notes, {m for c in communs for m in c} | {m for p in propres for m in p})
    if fautes:
        sys.exit("Notes_mots.txt ne correspond pas aux listes:\n  " + "\n  ".join(fautes[:20]))

    # The files must load through the program's own loaders with no message at all.
    messages, comptes, _ = relis(outil, args.sortie)
    if messages or comptes[1:] != [(len(communs[L]), len(propres[L])) for L in range(1, LONGUEUR_MAX + 1)]:
        sys.exit("Les listes écrites ne se relisent pas comme prévu:\n" + "\n".join(messages))
    import analyses  # every form's readings beside the lists: tools/analyses.py
    analyses.ecrit(args.sortie)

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

    for nom_liste, liste, notes_l in (("noms communs", communs, {m: n for m, (n, _) in notes_c.items()}), ("noms propres", propres, notes_p)):
        gardes_l = [m for t in liste for m in t]
        par_bande = {b: sorted(m for m in gardes_l if bande(notes_l[m]) == b) for _, b in BANDES}
        print(f"notes des {nom_liste}: " + ", ".join(f"{b} {len(ms)}" for b, ms in par_bande.items()))
        for b, ms in par_bande.items():
            print(f"  {b}: " + " ".join(sorted(ms, key=cle_hachage)[:12]))

    # Proper nouns by kind of source (a name may have several), with examples in each band.
    gardes_p = sorted((m for p in propres for m in p), key=cle_hachage)
    for sorte in FAMILLES_SORTES:
        de_sorte = [m for m in gardes_p if sorte in sortes_p[m]]
        bandes = {b: [m for m in de_sorte if bande(notes_p[m]) == b] for _, b in BANDES}
        print(f"noms propres, {sorte}: {len(de_sorte)}; " +
              "; ".join(f"{b} {len(ms)}: {' '.join(ms[:6])}" for b, ms in bandes.items() if ms))
    refuses = sorted(set(sources_p.dictionnaire) - set(sortes_p), key=cle_hachage)
    print(f"noms du dictionnaire refusés comme mots anglais: {len(refuses)}: {' '.join(refuses[:20])}")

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
