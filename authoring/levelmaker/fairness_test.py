import unittest

from . import drafts
from .fairness import faults_of_level, repeated_answers
from .sources import Line


def draft_of(make_draft, text):
    answers, _, decoys = text.partition("|")
    return make_draft(Line("test", "", answers.split(), decoys.split()))


class FairnessTest(unittest.TestCase):
    def test_faults_of_a_level(self):
        cases = [
            (drafts.equations, "🐒mon+key | don", []),
            (drafts.equations, "🐒mon+key | 🫏donkey don", ["don+key is right too"]),
            (drafts.equations, "🦋but+ter+fly | butter", ["butter+fly is right too"]),
            (drafts.equations, "🐒mon+key 🦃tur+key", ['"key" is offered twice']),
            (drafts.equations, "🐇rab+bit | 🐇bunny", ["🐇 is offered twice"]),
            (drafts.clue, "🐝bee hon+ey | ho ney", ["ho+ney is right too"]),
            (drafts.equations, "🍿pop+corn 🎂birth+day_+cake | dayca ke", ["birth+dayca+ke is right too"]),  # across
            (drafts.equations, "🍿pop+corn 🎢rol+lerc+oaster | ler coaster", ["rol+ler+coaster is right too"]),  # a blank
            (drafts.bonus, "🎂birth+day_ca+ke | day cake", ["birth day cake birthday cake is right too"]),
            (drafts.rebus, "b+👂ear=🐻bear | 🍐pear p", ["p ear pear is right too"]),
            (drafts.rebus, "🐻bear-b=👂ear", ["bear ear b is right too"]),
            (drafts.rebus, "🐻bear-b=👂ear 🐻bear-👂ear=b", []),
            (drafts.rebus, "p+👂ear=🐻bear", ['"bear" does not add up']),
        ]
        for make_draft, text, faults in cases:
            with self.subTest(text):
                self.assertEqual(list(faults_of_level(draft_of(make_draft, text))), faults)

    def test_a_rebus_reads_a_picture_by_any_of_its_names(self):
        names = {"🍳": {"pan", "egg"}, "☕": {"coffee", "tea"}, "🧸": {"teddy", "bear"}}
        cases = [
            ("🥚egg+🌱plant=🍆eggplant | 🍳pan", ['pan ("egg") plant eggplant is right too']),
            ("s+🍵tea+k=🥩steak | ☕coffee", ['s coffee ("tea") k steak is right too']),
            ("🐻bear-b=👂ear 🐻bear-👂ear=b | 🧸teddy",
             ['teddy ("bear") ear b is right too', 'teddy ("bear") b ear is right too']),
            ("🐻bear-b=👂ear 🐻bear-👂ear=b | 🍳pan", []),  # no name of 🍳 makes a row
            ("🍳egg+🌱plant=🍆eggplant", []),  # its own row, by another name: the game takes it
        ]
        for text, faults in cases:
            with self.subTest(text):
                self.assertEqual(list(faults_of_level(draft_of(drafts.rebus, text), names)), faults)

    def test_an_answer_repeats_however_it_is_split(self):
        levels = [draft_of(drafts.equations, text) for text in ("🦋but+ter+fly 🐒mon+key", "🦋butter+fly")]
        self.assertEqual(repeated_answers(levels), ["butterfly"])
