import tempfile
import unittest
from pathlib import Path

from . import drafts
from .fairness_test import draft_of
from .names import NameCheck, PictureWords, forms_of, read_picture_names
from .picture_names import PictureNames
from .sources import SourceError
from .vocabulary import Dictionary, WordCheck

SOURCES = Path(__file__).resolve().parent.parent
WORDS = {}


def setUpModule():
    WORDS["farsi"] = Dictionary.curated("farsi")


def check(language="english"):
    names = PictureNames(SOURCES / language / "picture_names.txt", language).names
    return NameCheck(names, language, WORDS.get(language, frozenset()))


class NameCheckTest(unittest.TestCase):
    def test_tiles_that_spell_a_name_of_a_picture_on_screen_are_refused(self):
        cases = [
            ("english", "🍿pop+corn 🍔ham+bur+ger | soda",
             ['bur+ger spells "burger", a name of 🍔 on screen, which the level does not take']),
            ("english", "🧸ted+dy_+bear 🫧bub+bles",
             ['ted+dy spells "teddy", a name of 🧸 on screen, which the level does not take']),
            ("english", "🐒mon+key 🐇rab+bit | 🚁helicopter cop ter",
             ['cop+ter spells "copter", a name of 🚁 on screen, which the level does not take']),
            ("farsi", "🚁بال+گرد 🚜ترا+کتور | هلی کوپتر",
             ['هلی+کوپتر spells "هلیکوپتر", a name of 🚁 on screen, which the level does not take']),
            ("english", "🎢roll+er_+coaster 🤹jug+gler | gling",  # the name in another of its forms
             ['jug+gling spells "juggling", a name of 🤹 on screen, which the level does not take']),
            ("english", "🐒mon+key 🥝ki+wi | keys",
             ['mon+keys spells "monkeys", a name of 🐒 on screen, which the level does not take']),
            ("farsi", "🦆ار+دک 🐑گو+سفند | اردک ها",
             ['اردک+ها spells "اردکها", a name of 🦆 on screen, which the level does not take']),
            ("farsi", "🦚طا+ووس 👓عی+نک 🎻وی+و+لن",
             ['وی+لن spells "ویلن", a name of 🎻 on screen, which the level does not take']),
            ("english", "🍔bur+ger 🍿pop+corn", []),  # the name that the level takes
            ("english", "🍓straw+berry 🥑av+o+cado", []),  # no row holds one tile
            ("english", "🍿pop+corn 🐒mon+key | bur ger", []),  # no burger on screen
        ]
        for language, text, faults in cases:
            with self.subTest(text):
                self.assertEqual(list(check(language).faults(draft_of(drafts.equations, text))), faults)

    def test_the_main_picture_counts_and_the_level_takes_its_own_rows(self):
        clue = draft_of(drafts.clue, "👵grandma moth+er sis+ter | grand ma")
        self.assertEqual(list(check().faults(clue)),
                         ['grand+ma spells "grandma", a name of 👵 on screen, which the level does not take'])

    def test_a_listed_trap_does_not_excuse_a_name(self):
        draft = draft_of(drafts.equations, "🍿pop+corn 🍔ham+bur+ger | soda")
        names = check().on_screen(draft)
        words = WordCheck(Dictionary.of("english"), [], {"a/popcorn": {"bur+ger", "soda+pop"}}, language="english")
        self.assertEqual(list(words.faults("a", draft, names)), [], "burger is not the real-word check's")
        self.assertTrue(list(check().faults(draft)))

    def test_the_usual_forms_of_a_name(self):
        cases = [
            ("english", "juggler", {"juggler", "jugglers", "juggling", "jugglings"}),
            ("english", "cherry", {"cherry", "cherries"}),
            ("english", "box", {"box", "boxes"}),
            ("english", "alarm_clock", {"alarmclock", "alarmclocks"}),
            ("farsi", "اردک", {"اردک", "اردکها"}),
            ("farsi", "پرنده", {"پرنده", "پرندهها", "پرندگان"}),  # the list knows پرندگان
        ]
        for language, name, forms in cases:
            with self.subTest(name):
                self.assertEqual(forms_of([name], language, WORDS.get(language, frozenset())), forms)

    def test_one_picture_has_one_word(self):
        words = PictureWords({"🎀": {"bow", "ribbon"}}, "english")
        levels = ["🕶sun+glass+es 🎀rib+bon", "🕶glass+es2 👜hand+bag", "🌧rain+🎀bow=🌈rainbow",
                  "🐝bee+🎀tie=🦋bowtie"]
        for number, text in enumerate(levels, 1):
            make_draft = drafts.rebus if "=" in text else drafts.equations
            words.add(draft_of(make_draft, text), f"levels:{number}")
        self.assertEqual(list(words.faults()), [
            'levels:2: 🕶 is "glasses" here and "sunglasses" at levels:1: give it one word throughout',
            'levels:4: 🎀 is read as "tie", which is none of its names',
        ])

    def test_two_names_of_a_picture_that_join_into_a_word_are_a_name(self):
        check = NameCheck({"🎾": {"tennis", "ball"}}, words={"tennisball"})
        draft = draft_of(drafts.equations, "🎾ten+nis 🥋ka+ra+te | ball")
        self.assertEqual(list(check.faults(draft)),
                         ['ten+nis+ball spells "tennisball", a name of 🎾 on screen, which the level does not take'])
        self.assertEqual(list(NameCheck({"🎾": {"tennis", "ball"}}).faults(draft)), [])  # no such word

    def test_each_picture_has_one_line_of_names_that_tiles_can_spell(self):
        cases = [
            ("english", "🍔\n"),
            ("english", "🍔 burger\n🍔 hamburger\n"),
            ("english", "🦖 dinosaur t-rex\n"),
            ("english", "🦖 dinosaur t.rex\n"),
            ("english", "🍍 pineapple piña\n"),
            ("farsi", "🍍 آناناس ananas\n"),
            ("farsi", "🐍 مار حيّة\n"),  # ة and a shadda, which no Farsi tile holds
        ]
        for language, text in cases:
            with self.subTest(text), tempfile.TemporaryDirectory() as folder, self.assertRaises(SourceError):
                file = Path(folder) / "picture_names.txt"
                file.write_text(text, encoding="utf-8")
                read_picture_names(file, language)
