# SPDX-License-Identifier: MPL-2.0
"""The list generator on small fixtures: letters, entry filtering, choosing, fitting the
tables, the file layout, and the enciphering round trip through the program's loader."""

import os
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import genere_listes as g  # noqa: E402


class Normalisation(unittest.TestCase):
    def test_letters_become_capitals_without_accents(self):
        cas = [
            ("Athènes", "ATHENES"),
            ("cœur", "COEUR"),
            ("Œdipe", "OEDIPE"),
            ("cæcum", "CAECUM"),
            ("ça", "CA"),
            ("naïf", "NAIF"),
            ("piñata", "PINATA"),
            ("é" * 25, "E" * 25),
        ]
        for forme, attendu in cas:
            with self.subTest(forme=forme):
                self.assertEqual(g.normalise(forme), attendu)

    def test_forms_that_are_not_1_to_25_letters_are_left_out(self):
        for forme in ["", "a" * 26, "l'eau", "porte-clé", "1er", "M.", "µs", "Ørsted", "deux mots"]:
            with self.subTest(forme=forme):
                self.assertIsNone(g.normalise(forme))

    def test_the_word_of_an_unmunch_line(self):
        cas = [
            ("que po:cjsub", "que"),
            ("acquis/L'D'Q'|", "acquis"),
            ("Bakersfield po:npr is:epi is:inv", "Bakersfield"),
            ("d'acquis/n'q'", None),
            ("qu'acquérir", None),
            ("porte-clé/S.", None),
            ("rhododendron0", None),
            ("", None),
        ]
        for ligne, attendu in cas:
            with self.subTest(ligne=ligne):
                self.assertEqual(g.forme_simple(ligne), attendu)

    def test_case_of_common_and_proper_forms(self):
        self.assertTrue(g.est_minuscule("rhododendron"))
        self.assertFalse(g.est_minuscule("aBq"))
        self.assertTrue(g.est_capitalise("Athènes"))
        self.assertTrue(g.est_capitalise("Y"))
        for forme in ["ADN", "McDonald", "athènes", "MHz"]:
            with self.subTest(forme=forme):
                self.assertFalse(g.est_capitalise(forme))


class Entrees(unittest.TestCase):
    def test_entries_are_left_out_for_what_they_are(self):
        cas = [
            # line, reason (None: the entry gives words)
            ("Bq/U.||-- po:nom is:mas is:inv", g.SYMBOLE),  # unit symbol: aBq, cd...
            ("ha/||-- po:nom is:mas is:inv", g.SYMBOLE),  # KEEPCASE symbol
            ("mot/a0U. po:nom", g.SYMBOLE),  # U. as the second two-character flag
            ("mot/aU.0 po:nom", None),  # "aU" ".0": no U. flag at all
            ("jusqu'/-- po:mg po:prep st:jusque", g.ELISION),
            ("qu/-- po:mg po:cjsub po:err", g.FAUTE),
            ("XIV/-- po:nbro is:epi is:pl", g.ROMAIN),
            ("- po:ponc po:sign", g.SIGNE),
            ("1er/-- po:adj is:mas is:sg", g.PAS_LETTRE),
            ("EUR/-- po:nom is:mas is:inv", g.CODE),
            ("IIIe/-- po:adj is:epi is:sg", g.CODE),
            ("thari/S.()-- po:nom is:mas", None),  # NOSUGGEST, but a lower-case noun
            ("anti/L'D'Q' po:pfx", g.AFFIXE),
            ("Mme/S.() po:titr is:fem", g.TITRE),
            ("docteur/F.Go() po:nom po:titr", None),  # also a noun
            ("messieurs/D'Q' po:titr is:mas is:pl", None),  # a title written in full
            ("quatre/D'Q' po:nb is:epi is:pl", None),  # numerals are words
            ("vingt-deux/D'Q' po:nb is:epi is:pl", None),
            ("avr/L'D'Q' po:nom is:mas is:inv", g.ABREGE),  # an abbreviation nothing marks
            ("rhododendron/S.() po:nom is:mas", None),
            ("Athènes/L'D'Q' po:npr is:epi is:inv", None),
            ("chambrer/a0p+() po:v1__t___zz", None),
        ]
        for ligne, motif in cas:
            with self.subTest(ligne=ligne):
                self.assertEqual(g.motif_exclusion(g.lit_entree(ligne)), motif)

    def test_hyphenated_and_elided_forms_of_the_entry_itself(self):
        cas = [
            # unmunch line, entry headword, written form kept (None: none)
            ("aujourd'hui", "aujourd'hui", "aujourd'hui"),
            ("d'aujourd'hui/L'D'Q'", "aujourd'hui", None),  # an elided article before it
            ("l'arc-en-ciel/L'D'Q'", "arc-en-ciel", None),
            ("grands-mères/S.()", "grand-mère", "grands-mères"),
            ("presqu'îles/D'Q'|", "presqu'île", "presqu'îles"),
            ("jusqu'", "jusqu'", None),  # a fragment
            ("-ce", "ce", None),
            ("acquis/L'D'Q'|", "acquis", None),  # simple: forme_simple's
            ("vingt-deux po:nb", "vingt-deux", "vingt-deux"),
            ("dix-huit2", "dix-huit", None),
            ("porte--monnaie", "porte-monnaie", None),
        ]
        for ligne, mot, attendue in cas:
            with self.subTest(ligne=ligne):
                self.assertEqual(g.forme_composee(ligne, g.Entree(mot, (), "")), attendue)
        self.assertEqual([g.joint(f) for f in ["presqu'île", "porte-monnaie", "arc-en-ciel"]],
                         ["PRESQUILE", "PORTEMONNAIE", "ARCENCIEL"])

    def test_only_whole_forms_lead_back_to_an_entry(self):
        cas = [
            (["st:résoudre po:v3__t_q__a po:ppas po:adj is:mas is:sg"], {"résoudre"}),
            (["d st:m po:nom is:mas is:inv"], set()),  # dm: deci- on the metre symbol
            (["st:prévaloir po:spre", "p st:s po:nom"], {"prévaloir"}),
            ([], set()),
        ]
        for analyses, attendues in cas:
            with self.subTest(analyses=analyses):
                self.assertEqual(g.souches_entieres(analyses), attendues)

    def test_locution_fragments(self):
        self.assertTrue(g.est_fragment(g.lit_entree("priori/L'D'Q' po:loc.adv")))
        self.assertFalse(g.est_fragment(g.lit_entree("demi/S.() po:adj po:loc.adv")))
        self.assertFalse(g.est_fragment(g.lit_entree("rhododendron/S.() po:nom")))

    def test_unit_names_lose_their_prefix_flag_but_keep_their_plural(self):
        cas = [
            ("gramme/Um() po:nom is:mas", "gramme/S.() po:nom is:mas"),
            ("hertz/Ui() po:nom is:mas is:inv", "hertz/() po:nom is:mas is:inv"),
            ("litre/S.Um() po:nom", "litre/S.() po:nom"),
        ]
        for ligne, attendue in cas:
            with self.subTest(ligne=ligne):
                e = g.lit_entree(ligne)
                self.assertTrue(g.est_unite(e))
                self.assertEqual(e.ligne(g.sans_prefixes_metriques(e)), attendue)

    def test_metric_prefixes_read_from_the_affix_file(self):
        aff = "\n".join([
            "PFX Um Y 4",
            "PFX Um 0 0/S. .",
            "PFX Um 0 d'/S.() [aeiou] dp:de+",
            "PFX Um 0 kilo/S.() .",
            "PFX Um 0 l'hecto . dp:le|la+",
            "PFX Ui Y 1",
            "PFX Ui 0 méga .",
            "PFX U. N 1",
            "PFX U. 0 k .",
        ])
        self.assertEqual(g.prefixes_metriques(aff), ["kilo", "méga"])


class Analyses(unittest.TestCase):
    def test_nature_of_a_form(self):
        cas = [
            ("rhododendron", ["st:rhododendron po:nom is:mas is:sg"], 0),
            ("truculentes", ["st:truculent po:adj is:fem is:pl"], 1),
            ("chambre", ["st:chambre po:nom is:fem is:sg", "st:chambrer po:v1__t___zz po:ipre po:1sg"], 0),
            ("portes", ["st:porte po:nom is:fem is:pl", "st:porter po:v1__t_q_zz po:ipre po:2sg"], 1),
            ("chambré", ["st:chambrer po:v1__t___zz po:ppas po:adj is:mas is:sg"], 2),
            ("chambrons", ["st:chambrer po:v1__t___zz po:ipre po:1pl"], 3),
            ("chambrât", ["st:chambrer po:v1__t___zz po:simp po:3sg"], 7),
            ("inconnu", [], g.NATURE_INCONNUE),
        ]
        for forme, analyses, attendue in cas:
            with self.subTest(forme=forme):
                self.assertEqual(g.nature(forme, analyses), attendue)

    def test_a_capitalised_common_word_is_no_proper_noun(self):
        self.assertTrue(g.vient_d_un_nom_propre(["st:Athènes po:npr is:epi is:inv"]))
        self.assertFalse(g.vient_d_un_nom_propre(["st:asperger po:v1__t_q_zz po:ifut po:2sg"]))
        self.assertFalse(g.vient_d_un_nom_propre([]))


class Choix(unittest.TestCase):
    TAILLE = [0, 4, 10, 10, 6]

    def test_tables_are_filled_exactly_and_never_overflow(self):
        cas = [
            # communs, propres, cible: (expected common, expected proper) per length
            # short tables: every common noun, names in what is left; the 5 other names share
            # the overflowing tables 3 and 4 at 3/10 and 2/6
            ([0, 2, 3, 20, 30], [0, 9, 1, 9, 9], 8, [0, 2, 3, 7, 4], [0, 2, 1, 3, 2]),
            # no name of length 4: table 3 takes all 5
            ([0, 2, 3, 20, 30], [0, 9, 1, 9, 0], 8, [0, 2, 3, 5, 6], [0, 2, 1, 5, 0]),
            ([0, 1, 3, 3, 2], [0, 1, 1, 2, 1], 99, [0, 1, 3, 3, 2], [0, 1, 1, 2, 1]),
            ([0, 9, 99, 99, 99], [0, 0, 0, 0, 0], 5, [0, 4, 10, 10, 6], [0, 0, 0, 0, 0]),
        ]
        for communs, propres, cible, attendu_c, attendu_p in cas:
            with self.subTest(communs=communs, propres=propres, cible=cible):
                garde_c, garde_p = g.repartit(self.TAILLE, communs, propres, cible)
                self.assertEqual((garde_c, garde_p), (attendu_c, attendu_p))
                for L in range(1, len(self.TAILLE)):
                    self.assertLessEqual(garde_c[L] + garde_p[L], self.TAILLE[L])
                    self.assertLessEqual(garde_c[L], communs[L])
                    self.assertLessEqual(garde_p[L], propres[L])
                    # Full whenever the candidates allow it.
                    self.assertEqual(garde_c[L] + garde_p[L], min(self.TAILLE[L], communs[L] + propres[L]))

    def test_best_score_first_then_a_fixed_hash_not_the_alphabet(self):
        scores = {m: (0,) for m in ["ABEILLE", "ABIME", "ZEBRE", "ZOO", "MOT", "NID"]}
        scores["ZZZ"] = (-1,)
        ordre = g.classe(scores)
        self.assertEqual(ordre[0], "ZZZ")
        self.assertEqual(ordre, g.classe(dict(reversed(list(scores.items())))))
        self.assertEqual(ordre[1:], sorted(ordre[1:], key=g.cle_hachage))
        self.assertNotEqual(ordre[1:], sorted(ordre[1:]))

    def test_choose_keeps_the_best_of_each_length(self):
        scores = {"AB": (1,), "CD": (0,), "EF": (2,), "XYZ": (5,), "UVW": (3,)}
        garde = [0, 0, 2, 1] + [0] * (g.LONGUEUR_MAX - 3)
        choisis = g.choisit(scores, garde)
        self.assertEqual(choisis[2], ["CD", "AB"])
        self.assertEqual(choisis[3], ["UVW"])

    def test_common_nouns_in_use_first_then_attested_then_tense(self):
        C = g.Candidat
        candidats = {
            "MAISON": C({0}, 0, False),  # in the frequency list itself
            "MAISONS": C({0}, 1, False),  # its family is
            "CHAMBRAT": C({1}, 7, False),
            "TRUCULENT": C({2}, 0, False),
            "RARE": C({3}, 0, False),  # no other list knows it
            "KILOGRAMMES": C({4}, 1, True),  # only a metric prefix gives it, both lists know it
            "YOCTOCANDELA": C({5}, 0, True),  # only a metric prefix gives it, one list knows it
            "PRIORI": C({6}, 0, True),
        }
        rang_famille = [10, 400, g.SANS_RANG, g.SANS_RANG, g.SANS_RANG, g.SANS_RANG, g.SANS_RANG]
        autres = [{"MAISON", "MAISONS", "CHAMBRAT", "TRUCULENT", "KILOGRAMMES", "YOCTOCANDELA"},
                  {"MAISONS", "CHAMBRAT", "TRUCULENT", "KILOGRAMMES"}]
        scores = g.scores_communs(candidats, rang_famille, autres, {"MAISON": 10})
        self.assertNotIn("YOCTOCANDELA", scores)
        self.assertNotIn("PRIORI", scores)
        self.assertEqual(g.classe(scores), ["MAISON", "MAISONS", "CHAMBRAT", "TRUCULENT", "KILOGRAMMES", "RARE"])

    def test_joined_forms_numerals_and_titles_in_the_ranking(self):
        C = g.Candidat
        candidats = {
            "AUJOURDHUI": C({0}, 1, False, compose=True),  # its written form is in use
            "PRESQUILE": C({1}, 0, False, compose=True),  # one list knows it
            "ARCBOUTAT": C({2}, 7, False, compose=True),  # nothing knows it
            "HUITANTE": C({3}, 0, False, nombre_ou_titre=True),  # a numeral, in no frequency list
            "SENORITA": C({4}, 0, False, nombre_ou_titre=True),
            "CHAMBRAT": C({5}, 7, False),
            "RARE": C({6}, 0, False),
        }
        autres = [{"PRESQUILE", "CHAMBRAT", "AUJOURDHUI"}]
        rang_famille = [g.SANS_RANG, g.SANS_RANG, g.SANS_RANG, g.SANS_RANG, g.SANS_RANG, 400, g.SANS_RANG]
        scores = g.scores_communs(candidats, rang_famille, autres, {"AUJOURDHUI": 5}, {"AUJOURDHUI": 491})
        self.assertNotIn("ARCBOUTAT", scores)
        self.assertEqual(scores["AUJOURDHUI"][:3], (0, -1, 491))  # the written form's rank, not the simple list's
        ordre = g.classe(scores)
        self.assertEqual(ordre[0], "AUJOURDHUI")
        self.assertEqual(set(ordre[1:3]), {"HUITANTE", "SENORITA"})  # in use, then the hash
        self.assertEqual(ordre[3:], ["CHAMBRAT", "PRESQUILE", "RARE"])

    def test_hyphenated_and_elided_frequencies_are_joined(self):
        frequences = ["l'", "hot-dogs", "aujourd'hui", "-ce", "maison", "hot-dogs"]
        self.assertEqual(g.rangs_frequence([frequences]), {"MAISON": 4})
        self.assertEqual(g.rangs_frequence([frequences], "-"), {"HOTDOGS": 1})
        self.assertEqual(g.rangs_frequence([frequences], "'-"), {"HOTDOGS": 1, "AUJOURDHUI": 2})
        self.assertEqual(g.ensemble_normalise(iter(["porte-monnaie", "été", "qu'"])), {"PORTEMONNAIE", "ETE"})

    def test_coverage_counts_words_only(self):
        frequences = ["de", "l'", "est-ce", "rendez-vous", "deux", "km", "zzz", "maison", "aujourd'hui", "dé", "avez-vous"]
        autres = [{"DE", "ESTCE", "RENDEZVOUS", "DEUX", "KM", "AUJOURDHUI", "AVEZVOUS"}, {"MAISON", "DEUX"}]
        dictionnaire = {"DE", "RENDEZVOUS", "DEUX", "MAISON", "AUJOURDHUI"}
        gardes = {"DE", "RENDEZVOUS", "MAISON", "AUJOURDHUI"}
        # Not counted: the fragment l', the questions est-ce and avez-vous, zzz that no list
        # knows, dé that is de again; rendez-vous is a word of the dictionary.
        self.assertEqual(g.couverture(gardes, frequences, autres, dictionnaire, 100), (6, ["deux", "km"]))
        self.assertEqual(g.couverture(gardes, frequences, autres, dictionnaire, 5), (3, ["deux"]))
        self.assertEqual(g.couverture(gardes, frequences, autres, dictionnaire, 100, attestations=2), (1, ["deux"]))

    def test_proper_nouns_given_by_more_sources_first(self):
        sortes = g.sortes_propres(sources(
            dictionnaire={"ATHENES", "PARIS"},
            communes=[["Paris", 2100000], ["Beaumont", 800], ["Beaumont", 12000], ["Saint-Lô", 19000]],
            divisions=["Corse", "Île-de-France"],
            prenoms=["emma", "jean-paul"],
        ))
        self.assertEqual(set(sortes), {"ATHENES", "PARIS", "BEAUMONT", "CORSE", "EMMA"})
        scores = g.scores_propres(sortes, [["Paris", 2100000], ["Beaumont", 800], ["Beaumont", 12000]])
        self.assertEqual(scores["PARIS"], (-2, -2100000))
        self.assertEqual(scores["BEAUMONT"], (-1, -12000))
        self.assertEqual(g.classe(scores)[0], "PARIS")

    def test_every_candidate_is_kept_when_the_capacities_allow(self):
        # Capacities made for the candidates keep every one of them, whatever the target of
        # proper nouns and however the lists split a length.
        minimum = [0, 4, 10, 10, 6]
        for communs, propres in [([0, 2, 3, 20, 30], [0, 9, 1, 9, 9]), ([0, 9, 99, 99, 99], [0, 0, 0, 0, 0]),
                                 ([0, 0, 0, 0, 1], [0, 3, 0, 40, 0])]:
            with self.subTest(communs=communs, propres=propres):
                lignes = g.capacites_voulues(minimum + [0] * (g.LONGUEUR_MAX + 1 - len(minimum)),
                                             [c + p for c, p in zip(communs, propres)] + [0] * (g.LONGUEUR_MAX + 1 - len(communs)))
                taille = [max(m, l) + u for m, l, u in lignes][: len(communs)]
                garde_c, garde_p = g.repartit(taille, communs, propres, cible_propres=1)
                self.assertEqual((garde_c, garde_p), (communs, propres))
                # The room left for the user's words: none for one letter, else at least 16.
                self.assertEqual([u for _, _, u in lignes[1:3]], [0, 16])


def sources(**champs) -> "g.SourcesPropres":
    """SourcesPropres with every field empty unless given."""
    vides = {"dictionnaire": set(), "natures": {}, "communes": [], "divisions": [], "pays": [], "capitales": [],
             "prenoms": [], "noms": [], "rangs_wikipedia": {}, "anglais": set()}
    return g.SourcesPropres(**dict(vides, **champs))


class Capacites(unittest.TestCase):
    """The capacity table: the very file the program's build reads."""

    def ecrit(self, texte: str) -> Path:
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        chemin = Path(dossier.name) / "capacites.csv"
        chemin.write_text(texte, encoding="utf-8")
        return chemin

    def test_capacity_is_the_larger_of_minimum_and_lists_plus_the_users_room(self):
        lignes = ["# comment", "longueur;minimum;listes;utilisateur"]
        lignes += [f"{L};{10 * L};{5 * L if L % 2 else 20 * L};{L % 3}" for L in range(1, g.LONGUEUR_MAX + 1)]
        chemin = self.ecrit("\n".join(lignes) + "\n")
        taille = g.lit_tailles(chemin)
        self.assertEqual(len(taille), g.LONGUEUR_MAX + 1)
        self.assertEqual(taille[0], 0)
        self.assertEqual(taille[1], 10 + 1)  # minimum 10 over lists 5
        self.assertEqual(taille[2], 40 + 2)  # lists 40 over minimum 20
        self.assertEqual(taille[3], 30 + 0)
        # Rewritten with other rows, the comments stay and the file reads back as written.
        nouvelles = [(0, 0, 0)] + [(L, 2 * L, 1) for L in range(1, g.LONGUEUR_MAX + 1)]
        texte = g.texte_capacites(chemin.read_text(encoding="utf-8"), nouvelles)
        self.assertTrue(texte.startswith("# comment\nlongueur;minimum;listes;utilisateur\n1;1;2;1\n"))
        self.assertEqual(g.lit_capacites(self.ecrit(texte)), nouvelles)

    def test_a_malformed_table_stops_the_generator(self):
        bonnes = [f"{L};1;1;0" for L in range(1, g.LONGUEUR_MAX + 1)]
        for nom, lignes in [("missing length", bonnes[:-1]), ("out of order", [bonnes[1], bonnes[0]] + bonnes[2:]),
                            ("not a number", bonnes[:4] + ["5;x;1;0"] + bonnes[5:]),
                            ("missing field", bonnes[:4] + ["5;1;1"] + bonnes[5:])]:
            with self.subTest(nom), self.assertRaises(SystemExit):
                g.lit_capacites(self.ecrit("\n".join(lignes) + "\n"))

    def test_the_shipped_table_keeps_the_old_minimums(self):
        minimums = [m for m, _, _ in g.lit_capacites()]
        self.assertEqual(minimums[1], 28)
        self.assertEqual(minimums[25], 16)
        self.assertTrue(all(t >= m for t, m in zip(g.lit_tailles(), minimums)))


class NomsPropres(unittest.TestCase):
    def test_an_english_word_is_no_proper_noun_unless_a_french_source_names_it(self):
        sortes = g.sortes_propres(sources(
            dictionnaire={"PIONEER", "SLATE", "BRENDAN", "LOIRE", "ESSEN", "OXFORD", "RUST"},
            natures={"PIONEER": {"npr"}, "SLATE": {"npr"}, "BRENDAN": {"prn"}, "LOIRE": {"nom"}, "ESSEN": {"npr"},
                     "OXFORD": {"npr"}, "RUST": {"npr"}},
            rangs_wikipedia={"OXFORD": 3223, "RUST": 30211},
            communes=[["Goès", 1100], ["Pioneer", 0]],
            noms=["ye", "ya", "bardot", "gentil"],
            prenoms=["rose"],
            anglais={"PIONEER", "SLATE", "GOES", "YE", "ROSE", "GENTIL", "LOIRE", "OXFORD", "RUST"},
        ))
        # An English word the dictionary has as a brand or a title (SLATE, RUST) is refused;
        # one that a French source names as a place (GOES, PIONEER the commune is such a one),
        # a person (BRENDAN, ROSE) or a place of its own (LOIRE) stays.
        self.assertNotIn("SLATE", sortes)
        # French Wikipedia writes Oxford often, Rust seldom.
        self.assertIn("OXFORD", sortes)
        self.assertNotIn("RUST", sortes)
        self.assertIn("PIONEER", sortes)
        self.assertEqual(sortes["PIONEER"], {"dictionnaire", "commune"})
        for nom in ["GOES", "BRENDAN", "ROSE", "LOIRE", "ESSEN", "BARDOT"]:
            self.assertIn(nom, sortes)
        # A surname list's one- and two-letter tokens, English or not, and its English words.
        for nom in ["YE", "YA", "GENTIL"]:
            self.assertNotIn(nom, sortes)

    def test_a_communes_population_raises_its_note(self):
        habitants = [40, 800, 12000, 150000, 2100000]
        notes = [g.note_propre({"commune"}, h) for h in habitants]
        self.assertEqual(notes, sorted(notes))
        self.assertEqual(len(set(notes)), len(notes))
        self.assertLess(notes[0], 20)  # a hamlet: to avoid
        self.assertGreaterEqual(notes[-1], 60)  # a city: everyday
        # A name the dictionary has is known from its French Wikipedia rank, not from subtitles.
        self.assertLess(g.note_propre({"dictionnaire"}), 40)
        self.assertGreater(g.note_propre({"dictionnaire"}, 0, 500), g.note_propre({"dictionnaire"}, 0, 20000))
        self.assertGreaterEqual(g.note_propre({"pays", "dictionnaire"}), 80)
        self.assertGreaterEqual(g.note_propre({"capitale"}), 60)

    def test_known_places_rate_above_a_hamlet(self):
        communes = [["Paris", 2100000], ["Beaumont", 12000], ["Trifouilly", 40], ["Ville", 1800]]
        sortes = g.sortes_propres(sources(
            dictionnaire={"PARIS", "LOIRE", "EMMA"},
            natures={"PARIS": {"npr"}, "LOIRE": {"nom"}, "EMMA": {"prn"}},
            communes=communes, divisions=["Loire"], prenoms=["emma"],
            rangs_wikipedia={"PARIS": 85, "LOIRE": 744, "EMMA": 2680, "VILLE": 200},
        ))
        notes = g.notes_propres(sortes, communes, {"PARIS": 85, "LOIRE": 744, "EMMA": 2680, "VILLE": 200})
        self.assertGreaterEqual(notes["PARIS"], 60)
        self.assertLess(notes["TRIFOUILLY"], 20)
        ordre = sorted(notes, key=lambda n: -notes[n])
        self.assertEqual(ordre, ["PARIS", "LOIRE", "EMMA", "BEAUMONT", "VILLE", "TRIFOUILLY"])


class Notes(unittest.TestCase):
    def test_what_a_form_is_from_its_analyses(self):
        verbe = g.lit_entree("chambrer/a0p+() po:v1__t___zz")
        cas = [
            # form, analyses, entry, expected category, confirmed by a stem
            ("chambrer", ["st:chambrer po:v1__t___zz po:infi"], verbe, g.NOM, True),
            ("chambrât", ["st:chambrer po:v1__t___zz po:simp po:3sg"], verbe, "simp:3sg", True),
            ("chambrassiez", ["st:chambrer po:v1__t___zz po:simp po:2pl"], verbe, "simp:2pl", True),
            ("chambrées", ["st:chambrer po:v1__t___zz po:ppas po:adj is:fem is:pl"], verbe, "ppasa", True),
            ("acquirent", ["st:acquérir po:v3__t_q__a po:ipsi po:3pl!"], g.lit_entree("acquérir/iK() po:v3__t_q__a"), "ipsi:3pl", True),
            # the noun wins over the verb form it is also
            ("portes", ["st:porte po:nom is:fem is:pl", "st:porter po:v1 po:ipre po:spre po:2sg"], g.lit_entree("porte/S.() po:nom"), g.NOM, True),
            ("vertes", ["st:vert po:adj is:fem is:pl"], g.lit_entree("vert/F.() po:adj"), "adj", True),
            # parla is no form of the noun parler: not confirmed
            ("parla", ["st:parler po:v1_itnq__a po:ipsi po:3sg"], g.lit_entree("parler/S.() po:nom is:mas"), g.NOM, False),
        ]
        for forme, analyses, entree, attendue, confirmee in cas:
            with self.subTest(forme=forme):
                self.assertEqual(g.categorie(forme, analyses, entree), (attendue, confirmee))

    def test_notes_fall_in_their_bands(self):
        cas = [
            # category, own rank, entry rank, attestations, lowest, highest
            (g.NOM, 173, 173, 2, 60, 100),  # maison: in use
            ("iimp:3sg", None, 15000, 2, 40, 59),  # an imperfect of a known verb
            (g.NOM, None, None, 2, 20, 39),  # tajines: attested, no rank
            ("ipsi:3sg", None, 6397, 2, 0, 19),  # fusa
            ("simp:2pl", None, 50, 2, 0, 19),  # -assiez of a common verb
            ("ipsi:3sg", 135, 135, 2, 20, 39),  # parla, in use: still below a newspaper's minimum
        ]
        for categorie, rang, rang_entree, attestations, bas, haut in cas:
            with self.subTest(categorie=categorie, rang=rang):
                note = g.note_commune(categorie, rang, rang_entree, attestations)
                self.assertGreaterEqual(note, bas)
                self.assertLessEqual(note, haut)
                self.assertEqual(g.bande(note), dict((s, b) for s, b in g.BANDES)[bas])

    def test_a_modern_dictionary_headword_is_at_least_known_within_its_tense(self):
        cas = [
            # category, own rank, entry rank, attestations, note at least, at most
            (g.NOM, None, None, 0, 40, 40),  # sudoku: no frequency, no other list
            ("infi", None, None, 1, 40, 40),  # vapoter
            (g.NOM, 5000, 5000, 2, 60, 100),  # selfie, in use: keeps its rank's note
            ("ipsi:3sg", None, None, 0, 0, 19),  # a rare tense stays to avoid
            ("ipsi:3sg", 135, 135, 2, 20, 39),  # and below a newspaper's minimum when in use
        ]
        for categorie, rang, rang_entree, attestations, bas, haut in cas:
            with self.subTest(categorie=categorie, rang=rang):
                sans = g.note_commune(categorie, rang, rang_entree, attestations)
                note = g.note_commune(categorie, rang, rang_entree, attestations, moderne=True)
                self.assertGreaterEqual(note, max(bas, sans))
                self.assertLessEqual(note, haut)

    def test_dictd_headwords_give_notes_only(self):
        index = ("00databasealphabet\tLSh+\tB5\n00databaseinfo\tc\tRE\nsudoku\tA\tB\n"
                 "covoiturage\tC\tD\nhot-dog\tE\tF\n")
        self.assertEqual(g.entrees_freedict(index), ["sudoku", "covoiturage", "hot-dog"])
        modernes = g.ensemble_normalise(g.entrees_freedict(index))
        self.assertEqual(modernes, {"SUDOKU", "COVOITURAGE", "HOTDOG"})
        C = g.Candidat
        candidats = {"SUDOKU": C({0}, 0, False, categories={0: {g.NOM}}),
                     "SUDOKUS": C({0}, 0, False, categories={0: {g.NOM}}),
                     "TAJINE": C({1}, 0, False, categories={1: {g.NOM}})}
        autres = [set(candidats)]
        scores = g.scores_communs(candidats, [g.SANS_RANG] * 2, autres, {})
        sans = g.notes_communes(candidats, scores, ["SUDOKU", "TAJINE"], [g.SANS_RANG] * 2, autres, {})
        avec = g.notes_communes(candidats, scores, ["SUDOKU", "TAJINE"], [g.SANS_RANG] * 2, autres, {}, modernes=modernes)
        self.assertLess(sans["SUDOKU"][0], g.NOTE_MODERNE)
        self.assertEqual(avec["SUDOKU"], (g.NOTE_MODERNE, "SUDOKU"))
        # only the headword itself: its plural and the other words keep their notes
        self.assertEqual(avec["SUDOKUS"], sans["SUDOKUS"])
        self.assertEqual(avec["TAJINE"], sans["TAJINE"])
        self.assertEqual(set(avec), set(sans))
        # the headword does not choose the entry: CAILLETTE stays the noun's, not a form of CAILLETER
        candidats = {"CAILLETTE": C({0, 1}, 0, False, categories={0: {g.NOM}, 1: {"ipre:3sg"}}, confirmees={0, 1})}
        autres = [set(candidats)]
        scores = g.scores_communs(candidats, [g.SANS_RANG] * 2, autres, {})
        lemmes = ["CAILLETTE", "CAILLETER"]
        sans = g.notes_communes(candidats, scores, lemmes, [g.SANS_RANG] * 2, autres, {})
        avec = g.notes_communes(candidats, scores, lemmes, [g.SANS_RANG] * 2, autres, {}, modernes={"CAILLETTE"})
        self.assertEqual(sans["CAILLETTE"][1], "CAILLETTE")
        self.assertEqual(avec["CAILLETTE"], (g.NOTE_MODERNE, "CAILLETTE"))

    def test_an_entry_rank_lifts_its_forms_but_not_above_a_form_in_use(self):
        self.assertGreater(g.note_commune("iimp:3sg", None, 3000, 2), g.note_commune("iimp:3sg", None, None, 2))
        self.assertGreater(g.note_commune("iimp:3sg", None, 300, 2), g.note_commune("iimp:3sg", None, 30000, 2))
        self.assertGreater(g.note_commune("iimp:3sg", 30000, 300, 2), g.note_commune("iimp:3sg", None, 300, 2))

    def test_a_rare_tense_is_never_kept_while_an_everyday_form_of_its_length_is_dropped(self):
        C = g.Candidat
        # one entry per form, JARDINER's rank carried to JARDINAIT from its other forms
        candidats = {
            "JARDINAIT": C({0}, 4, False, categories={0: {"iimp:3sg"}}),
            "CHAMBRAIT": C({1}, 4, False, categories={1: {"iimp:3sg"}}),
            "ETALAGEAT": C({2}, 7, False, categories={2: {"simp:3sg"}}),
            "ACQUIERES": C({3}, 4, False, categories={3: {"spre:2sg"}}),
            "MANGEASSE": C({4}, 7, False, categories={4: {"simp:1sg"}}),
            "TRUCULENT": C({5}, 0, False, categories={5: {g.NOM}}),
        }
        rang_famille = [20000, 385, 14589, 1909, 120, g.SANS_RANG]
        autres = [set(candidats), set(candidats)]
        lemmes = ["JARDINER", "CHAMBRER", "ETALAGER", "ACQUERIR", "MANGER", "TRUCULENT"]
        scores = g.scores_communs(candidats, rang_famille, autres, {})
        notes = g.notes_communes(candidats, scores, lemmes, rang_famille, autres, {})
        self.assertEqual(notes["JARDINAIT"][1], "JARDINER")
        self.assertGreater(notes["JARDINAIT"][0], g.note_commune("iimp:3sg", None, None, 2))
        garde = [0] * (g.LONGUEUR_MAX + 1)
        garde[9] = 4
        choisis = set(g.choisit(scores, garde, {m: n for m, (n, _) in notes.items()})[9])
        # by the old order the rare tenses of better-ranked verbs came before TRUCULENT
        self.assertEqual(choisis, {"JARDINAIT", "CHAMBRAIT", "ACQUIERES", "TRUCULENT"})
        # unless the help page shows them
        choisis = set(g.choisit(scores, garde, {m: n for m, (n, _) in notes.items()}, {"MANGEASSE"})[9])
        self.assertIn("MANGEASSE", choisis)
        self.assertNotIn("ETALAGEAT", choisis)

    def test_a_form_of_several_entries_takes_the_best_note_and_its_lemma(self):
        C = g.Candidat
        candidats = {"PORTES": C({0, 1}, 1, False, categories={0: {g.NOM}, 1: {"ipre:2sg"}}),
                     "FUT": C({2, 3}, 0, False, categories={2: {"ipsi:3sg"}, 3: {g.NOM}}, confirmees={2, 3})}
        rang_famille = [40, 900, 1, 5000]
        autres = [{"PORTES", "FUT"}]
        scores = g.scores_communs(candidats, rang_famille, autres, {"FUT": 56})
        notes = g.notes_communes(candidats, scores, ["PORTE", "PORTER", "ETRE", "FUT"], rang_famille, autres, {"FUT": 56})
        self.assertEqual(notes["PORTES"][1], "PORTE")
        self.assertEqual(notes["FUT"], (g.note_commune(g.NOM, 56, 56, 1), "FUT"))


class Fichiers(unittest.TestCase):
    def test_common_noun_file_has_101_header_lines_then_words_crlf(self):
        communs = [[] for _ in range(g.LONGUEUR_MAX + 1)]
        communs[3] = ["ABC"]
        communs[5] = ["ZEBRE", "ARBRE"]
        versions = dict(g.PAQUETS_DEBIAN, **{p: "1.0.0" for p in g.PAQUETS_NPM})
        lignes = g.entete(versions, "7.0", communs, [0] * (g.LONGUEUR_MAX + 1), [0] * (g.LONGUEUR_MAX + 1))
        self.assertEqual(len(lignes), g.LIGNES_ENTETE)
        octets = g.texte_communs(lignes, ["ABC", "ARBRE", "ZEBRE"])
        self.assertTrue(octets.endswith(b"\r\nABC\r\nARBRE\r\nZEBRE\r\n"))
        self.assertEqual(octets.count(b"\r\n"), g.LIGNES_ENTETE + 3)
        self.assertNotIn(b"\n", octets.replace(b"\r\n", b""))


    def test_notes_file_has_one_line_per_word_of_both_lists(self):
        notes = g.notes_des_listes({"MAISON": (81, "MAISON"), "PARIS": (83, "PARI"), "ABACAS": (30, "ABACA")},
                                   {"PARIS": 90, "ATHENES": 52})
        self.assertEqual(notes["PARIS"], (90, "PARIS"))  # the better note, a proper noun is its own lemma
        octets = g.texte_notes(["# en-tête", "#"], notes)
        self.assertEqual(octets, b"# en-t\xc3\xaate\r\n#\r\nABACAS;30;ABACA\r\nATHENES;52;ATHENES\r\nMAISON;81;MAISON\r\nPARIS;90;PARIS\r\n")
        mots = {"MAISON", "PARIS", "ABACAS", "ATHENES"}
        self.assertEqual(g.verifie_notes(octets, mots), [])
        fautes = [
            (octets + b"ZZZ;5;ZZZ\r\n", "pas dans les listes: ZZZ"),
            (octets.replace(b"MAISON;81;MAISON\r\n", b""), "sans note: MAISON"),
            (octets.replace(b"MAISON;81", b"MAISON;081"), "ligne 5 mal form"),
            (octets.replace(b"MAISON;81", b"MAISON;101"), "ligne 5 mal form"),
            (octets.replace(b"ABACA\r\n", b"abaca\r\n"), "ligne 3 mal form"),
            (octets.replace(b"\r\n", b"\n"), "CR LF"),
            (octets + b"MAISON;81;MAISON\r\n", "double"),
        ]
        for contenu, attendue in fautes:
            with self.subTest(attendue=attendue):
                self.assertTrue(any(attendue in f for f in g.verifie_notes(contenu, mots)), g.verifie_notes(contenu, mots))


@unittest.skipUnless(os.environ.get("VERBARIUM_OUTIL_LISTES"), "needs the built outil_listes (run under ctest)")
class AllerRetour(unittest.TestCase):
    """The files the generator writes, read back by the program's own loaders."""

    def setUp(self):
        self.outil = Path(os.environ["VERBARIUM_OUTIL_LISTES"])
        self.dossier = tempfile.TemporaryDirectory()
        self.chemin = Path(self.dossier.name)
        self.addCleanup(self.dossier.cleanup)

    def ecrit(self, communs, propres):
        lignes = [""] * g.LIGNES_ENTETE
        (self.chemin / "Noms_communs.txt").write_bytes(g.texte_communs(lignes, communs))
        (self.chemin / "Noms_propres.dat").write_bytes(g.chiffre(self.outil, propres))

    def test_enciphered_names_load_back_unchanged_behind_the_common_nouns(self):
        propres = ["ATHENES", "PARIS", "Y", "ZZ", "ANTICONSTITUTIONNELLEMENT"]
        self.ecrit(["ABC", "MAISON"], propres)
        contenu = (self.chemin / "Noms_propres.dat").read_bytes()
        self.assertTrue(all(48 <= b <= 122 for b in contenu.replace(b"\r\n", b"")))
        self.assertNotIn(b"ATHENES", contenu)
        messages, comptes, relus = g.relis(self.outil, self.chemin, avec_propres=True)
        self.assertEqual(messages, [])
        self.assertEqual(sorted(relus), sorted(propres))
        self.assertEqual(comptes[3], (1, 0))
        self.assertEqual(comptes[6], (1, 0))
        self.assertEqual(comptes[7], (0, 1))
        self.assertEqual(comptes[25], (0, 1))

    def test_a_full_table_is_reported_by_the_loader(self):
        # The fitting exists because of this message: 29 one-letter words for 28 places.
        self.ecrit([chr(65 + i) for i in range(26)], ["A", "B", "C"])
        messages, comptes, _ = g.relis(self.outil, self.chemin)
        self.assertEqual(comptes[1], (26, 2))
        self.assertEqual(messages, ["Le dictionnaire des mots de 1 lettre est plein."])

    def test_the_tool_refuses_a_name_it_cannot_encipher(self):
        for nom in ["athenes", "SAINT-LO", "A" * 26]:
            with self.subTest(nom=nom), self.assertRaises(RuntimeError):
                g.chiffre(self.outil, [nom])


@unittest.skipUnless(os.environ.get("VERBARIUM_OUTIL_LISTES"), "needs the built outil_listes (run under ctest)")
class NotesLivrees(unittest.TestCase):
    """The shipped data/Notes_mots.txt against the shipped lists, read as the program reads them."""

    def test_every_word_of_both_lists_has_exactly_one_note(self):
        dossier = g.RACINE / "data"
        lignes = (dossier / "Noms_communs.txt").read_bytes().decode("ascii", "replace").split("\r\n")
        communs = {l for l in lignes[g.LIGNES_ENTETE :] if l}
        messages, _, propres = g.relis(Path(os.environ["VERBARIUM_OUTIL_LISTES"]), dossier, avec_propres=True)
        self.assertEqual(messages, [])
        self.assertGreater(len(communs), 260000)
        self.assertGreater(len(propres), 22800)
        self.assertEqual(g.verifie_notes((dossier / "Notes_mots.txt").read_bytes(), communs | set(propres)), [])


if __name__ == "__main__":
    unittest.main()
