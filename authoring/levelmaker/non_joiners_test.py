import unittest

from . import drafts
from .fairness_test import draft_of
from .non_joiners import form_faults


def across(word, tile, before, after, gap="blank"):
    return f'"{word}" has the tile "{tile}", which joins "{before}" to "{after}" across the word\'s {gap}: cut it there'


class LetterFormTest(unittest.TestCase):
    def test_a_tile_never_joins_letters_that_its_word_keeps_apart(self):
        cases = [
            (drafts.clue, "{beach}ساحل ستا+ره_د+ریایی قا+یق | کو", [across("ستاره دریایی", "رهد", "ه", "د")]),
            (drafts.equations, "🐚عرو+س_دریا+یی | کو", [across("عروس دریایی", "سدریا", "س", "د")]),
            (drafts.equations, "🐢لاک‌پشت | سر", [across("لاک‌پشت", "لاکپشت", "ک", "پ", "zero-width non-joiner")]),
            (drafts.equations, "🐒سر+ما | چرخ_و_فلک", [across("چرخ و فلک", "چرخوفلک", "خ", "و")]),
            (drafts.bonus, "کیف_پول | کفش", [across("کیف پول", "کیفپول", "ف", "پ")]),
            # cut at the blank
            (drafts.clue, "{beach}ساحل ستاره_+دریایی قا+یق | کو", []),
            (drafts.equations, "🌈رنگین‌+کمان | سر", []),
            # ر never joins the next letter, so the tile shows it as the word does
            (drafts.equations, "🌂چت+ر_بس+ته | کو", []),
            # a picture's word is drawn on no tile
            (drafts.tiles, "🐢لاک‌پشت 🌍زمین | 🎁هدیه", []),
            (drafts.rebus, "👜کیف+💵پول=👛کیف_پول | 👟کفش", []),
            # Latin letters join nothing
            (drafts.equations, "🌭ho+t_dog | cat", []),
        ]
        for make_draft, text, found in cases:
            with self.subTest(text):
                self.assertEqual(list(form_faults(draft_of(make_draft, text))), found)


if __name__ == "__main__":
    unittest.main()
