import tempfile
import unittest
from pathlib import Path

from . import drafts
from .fairness_test import draft_of
from .names import NameCheck, read_picture_names
from .sources import SourceError
from .vocabulary import Dictionary, WordCheck

SOURCES = Path(__file__).resolve().parent.parent


def check(language="english"):
    return NameCheck(read_picture_names(SOURCES / language / "picture_names.txt"))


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
        words = WordCheck(Dictionary.of("english"), [], {"a/popcorn": {"bur+ger", "soda+pop"}})
        self.assertEqual(list(words.faults("a", draft, names)), [], "burger is not the real-word check's")
        self.assertTrue(list(check().faults(draft)))

    def test_each_picture_has_one_line_of_names(self):
        for text in ("🍔\n", "🍔 burger\n🍔 hamburger\n"):
            with self.subTest(text), tempfile.TemporaryDirectory() as folder, self.assertRaises(SourceError):
                file = Path(folder) / "picture_names.txt"
                file.write_text(text, encoding="utf-8")
                read_picture_names(file)
