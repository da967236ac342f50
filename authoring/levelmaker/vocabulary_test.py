import unittest

from . import drafts
from .fairness_test import draft_of
from .vocabulary import Dictionary, WordCheck

WORDS = Dictionary(
    ["classwork", "homework", "ladybird", "ladybug", "lion", "eel", "donkey", "نامه", "نامهت", "خرید"]
)


def faults(make_draft, text, traps=None, code="a"):
    check = WordCheck(WORDS, ["cum", "رید"], traps or {})
    return list(check.faults(code, draft_of(make_draft, text)))


class WordCheckTest(unittest.TestCase):
    def test_a_forbidden_word_is_never_a_tile(self):
        self.assertEqual(faults(drafts.equations, "🥒cu+cum+ber"), ['"cum" must never be a tile'])
        self.assertEqual(faults(drafts.clue, "💵پول خ+رید"), ['"رید" must never be a tile'])
        self.assertEqual(faults(drafts.equations, "🥒cucum+ber | CUM"), ['"CUM" must never be a tile'])
        self.assertEqual(faults(drafts.equations, "🥒cucum+ber"), [])

    def test_other_real_words_are_refused_in_text_only_levels(self):
        self.assertEqual(faults(drafts.bonus, "home+work | class desk"), ["class+work is a real word too"])
        self.assertEqual(faults(drafts.bonus, "home+work class+work | desk"), [])
        self.assertEqual(faults(drafts.bonus, "home+work | class", {"a/homework": {"class+work"}}),
                         ["class+work is a real word too"])

    def test_picture_levels_keep_the_listed_traps(self):
        planted = "🐞lady+bug | bird"
        listed = "lady+bird is a real word too: list it in traps.txt under a/ladybug if no picture on screen shows it"
        self.assertEqual(faults(drafts.equations, planted), [listed])
        self.assertEqual(faults(drafts.equations, planted, {"a/ladybug": {"lady+bird"}}), [])
        self.assertEqual(faults(drafts.equations, "🐞lady+bug", {"a/ladybug": {"lady+bird"}}),
                         ["lady+bird under a/ladybug in traps.txt is no longer on offer"])

    def test_what_is_not_counted(self):
        cases = [
            (drafts.equations, "🐒mon+key | 🫏donkey don"),  # a pictured word is the fairness check's
            (drafts.equations, "🦛hip+po | e el"),  # too short to be taken for an answer
            (drafts.equations, "🦀crab | li on"),  # more tiles than the answer has
            (drafts.clue, "📬صندوق ک+تاب | نامه ت"),  # a personal form of another word
        ]
        for make_draft, text in cases:
            with self.subTest(text):
                self.assertEqual(faults(make_draft, text), [])
        self.assertEqual(len(faults(drafts.clue, "📬صندوق ک+تاب | خر ید")), 1, "it reads this level")
