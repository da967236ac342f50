import unittest

from . import drafts
from .fairness_test import draft_of
from .names import NameCheck
from .plurals import irregular_plurals
from .word_forms import english_inflections, farsi_inflections


class WordFormsTest(unittest.TestCase):
    def test_english_inflections_regular_doubled_and_irregular(self):
        cases = [
            ("wank", {"wanks", "wanker", "wankers", "wanking", "wanked", "wanky"}, {"wankking"}),
            ("piss", {"pisses", "pissed", "pissing", "pisser", "pissy"}, {"pisss"}),
            ("shit", {"shitting", "shitted", "shitty", "shittier", "shitter"}, {"shitt"}),  # a doubled consonant
            ("boob", {"boobies", "boobs"}, {"boobbies"}),  # after two vowels, never doubled
            ("puke", {"puking", "puked", "pukes", "puky"}, {"puk", "pukeed"}),  # without its e
            ("horny", {"hornier", "horniest"}, {"horn", "horns"}),  # without its y, but never the bare stem
            ("pee", {"peed", "peeing", "pees"}, {"peer"}),
            ("fox", {"foxes"}, {"foxxing"}),
            ("die", {"dying", "died", "dies"}, {"diing", "dieing"}),  # ie to y before -ing
            ("tie", {"tying", "tied"}, {"tiing"}),
            ("stab", {"stabbing", "stabbed", "stabber"}, {"stabbbing"}),  # doubled
            ("cry", {"crying", "cried", "crier", "cries"}, {"criing", "cryed"}),  # y to i, but before i
            ("kill", {"killing", "killed", "killers"}, {"killling"}),  # a final double consonant stays as it is
            ("lie", {"lying", "lay", "lain"}, set()),  # irregular, from WordNet's exceptions
            ("bite", {"bitten", "bit", "biting"}, {"biteing"}),
            ("drink", {"drank", "drunk", "drinking"}, set()),
            ("bad", {"worse", "worst"}, set()),
            ("ugly", {"uglier", "ugliest"}, set()),
            ("man", {"men"}, set()),
        ]
        for word, made, not_made in cases:
            with self.subTest(word):
                forms = english_inflections(word)
                self.assertLessEqual(made, forms)
                self.assertFalse(not_made & forms)

    def test_farsi_inflections_of_nouns_and_verbs(self):
        forms = farsi_inflections("گاییدن")
        self.assertLessEqual({"گایید", "گاییدم", "میگایید", "نگایید", "گاییده", "بگا", "بگای", "میگاید"}, forms)
        self.assertLessEqual({"کیرها", "کیری", "کیرش"}, farsi_inflections("کیر"))
        # ریدن's present stem is رین: no rule makes it, and the ر left by one would make بر a form.
        self.assertLessEqual({"رید", "ریدم", "میرید"}, farsi_inflections("ریدن"))
        self.assertFalse({"بر", "برم", "میرم"} & farsi_inflections("ریدن"))

    def test_farsi_words_as_speech_spells_them(self):
        cases = [
            ("دیوانه", {"دیوونه", "دیوونه‌ها"}, set()),  # a rounded before n
            ("حرامی", {"حرومی"}, set()),  # and before m
            ("کاندوم", {"کاندم"}, set()),  # the o of the last syllable lost
            ("بیشعور", {"بیشور", "بیشعورا"}, {"بیشر"}),  # an ain lost, but one letter at most
            ("اسکل", {"اوسکل"}, set()),  # an o before the initial cluster
            ("هروئین", {"هرویین"}, set()),  # a hamza's seat written plain
            ("احمق", {"احمقا"}, set()),  # the spoken plural
            ("مشروب", set(), {"مشرب"}),  # a disposition: a word of its own
            ("وافور", set(), {"وافر"}),  # abundant
            ("دول", set(), {"دل"}),  # a heart
            ("ترور", set(), {"ترر", "تررا"}),  # too short to lose a letter: the tiles تر+را would spell it
            ("کس", set(), {"کسا"}),  # a cloak
            ("انتحار", set(), {"ونتحار"}),  # an initial a is never rounded
        ]
        for word, made, not_made in cases:
            with self.subTest(word):
                forms = farsi_inflections(word)
                self.assertLessEqual({form.replace("\u200c", "") for form in made}, forms)
                self.assertFalse(not_made & forms)

    def test_irregular_plurals_from_wordnet(self):
        cases = [
            ("man", {"men"}),
            ("snowman", {"snowmen"}),  # a compound's last part
            ("wolf", {"wolves"}),
            ("dormouse", {"dormice"}),
            ("tooth", {"teeth"}),
            ("box", set()),  # b+ox is no compound
            ("his", set()),  # its exception is its own form
        ]
        for word, plurals in cases:
            with self.subTest(word):
                self.assertEqual(irregular_plurals(word), plurals)

    def test_a_name_counts_in_its_irregular_plural(self):
        names = NameCheck({"⛄": {"snowman"}}).faults(draft_of(drafts.equations, "⛄snow+man 🦷tooth+brush | men"))
        self.assertEqual(list(names), ['snow+men spells "snowmen", a name of ⛄ on screen, which the level does not take'])
