# SPDX-License-Identifier: MPL-2.0
"""The file of readings on hunspell -m lines written out by hand: each line's readings, and the
file's grouping, order and bytes."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import analyses as a  # noqa: E402


class Lectures(unittest.TestCase):
    def test_each_kind_of_line(self):
        cas = [
            ("st:aimer po:v1_it_q__a po:ipsi po:3pl!", ("aimer", "verbe", ["ipsi.3pl"])),
            # Two tenses and two persons: every pair.
            ("st:parler po:v1_itnq__a po:ipre po:spre po:1sg po:3sg",
             ("parler", "verbe", ["ipre.1sg", "ipre.3sg", "spre.1sg", "spre.3sg"])),
            ("st:acquérir po:v3__t_q__a po:ppas po:adj is:mas is:inv", ("acquérir", "verbe", ["ppas.mas.inv"])),
            ("st:aimer po:v1_it_q__a po:infi", ("aimer", "verbe", ["infi"])),
            ("st:aimer po:v1_it_q__a po:ipre po:1isg", ("aimer", "verbe", ["ipre.1isg"])),
            ("st:beau po:nom po:adj is:fem is:pl", ("beau", "nom+adj", ["fem.pl"])),
            ("st:vite po:adv", ("vite", "adv", ["-.-"])),
            ("st:porte-monnaie po:nom is:mas is:inv", ("porte-monnaie", "nom", ["mas.inv"])),
        ]
        for ligne, attendu in cas:
            with self.subTest(ligne=ligne):
                self.assertEqual(a.lectures(ligne), attendu)
        self.assertIsNone(a.lectures("po:nom is:mas"))

    def test_file_groups_by_lemma_and_keeps_only_listed_words(self):
        analyses = {
            "chattes": ["st:chatter po:v1_i_____a po:ipre po:2sg", "st:chat po:nom is:fem is:pl"],
            "chat": ["st:chat po:nom is:mas is:sg"],
            "pâtes": ["st:pâte po:nom is:fem is:pl"],
            "pâtés": ["st:pâté po:nom is:mas is:pl"],
            "chien": ["st:chien po:nom is:mas is:sg"],  # not in the list
        }
        texte = a.texte_analyses({"CHAT", "CHATTES", "PATES"}, analyses).decode("utf-8")
        corps = [l for l in texte.split("\n") if l and not l.startswith("#")]
        self.assertEqual(corps, ["=chat\tnom", "CHAT\tmas.sg", "CHATTES\tfem.pl", "=chatter\tverbe", "CHATTES\tipre.2sg",
                                 "=pâte\tnom", "PATES\tfem.pl", "=pâté\tnom", "PATES\tmas.pl"])
        # The same readings in another order give the same bytes.
        melangees = dict(reversed(list(analyses.items())))
        self.assertEqual(a.texte_analyses({"CHAT", "CHATTES", "PATES"}, melangees).decode("utf-8"), texte)


if __name__ == "__main__":
    unittest.main()
