import unittest

from . import drafts
from .fair_traps import ClueWords, TrapCheck
from .sources import Line
from .vocabulary import comparable


def draft_of(text, make_draft=drafts.clue):
    """`label: answers | decoys`, as the sources write a level."""
    label, _, level = text.rpartition(": ")
    answers, _, decoys = level.partition("|")
    return make_draft(Line("test", label, answers.split(), decoys.split()))


def faults(text, traps, language="english", listed=None, names=frozenset(), make_draft=drafts.clue):
    """The faults of the level `text`, a clue level by default, whose traps are `traps`."""
    draft = draft_of(text, make_draft)
    level = comparable(f"a/{draft.answers[0].word}")
    check = TrapCheck({level: set(traps)}, language, ClueWords(language, listed or {}))
    return list(check.faults("a", draft, names))


class TrapCheckTest(unittest.TestCase):
    def test_a_trap_that_fits_the_clue_is_refused(self):
        cases = [
            # WordNet's kinds of a train's station
            ("english", "Train: 🚂train sta+tion con+duc+tor | way", "way+sta+tion", {}),
            ("english", "Colors: 🎨palette yel+low pur+ple | le mon", "le+mon", {}),  # a kind of yellow
            ("farsi", "رنگ: 🎨رنگ قر+مز نا+رن+جی | ب", "ب+رن+جی", {"رنگ": {"برنجی"}}),  # the language's own list
            ("farsi", "زنبور: 🐝زنبور کند+و م+ل+که | سل", "سل+و+ل", {"زنبور": {"سلول"}}),
        ]
        for language, text, trap, listed in cases:
            with self.subTest(text):
                subject = text.split(":")[0]
                self.assertEqual(faults(text, [trap], language, listed), [
                    f'{trap} under a/{comparable(draft_of(text).answers[0].word)} in traps.txt fits the '
                    f'clue "{subject}": take it, or change the cut'])

    def test_a_trap_that_is_an_answer_or_a_picture_on_screen_in_another_form_is_refused(self):
        cases = [
            ("english", "House: 🏠house gar+den bal+co+ny | ing", "gar+den+ing", "garden", frozenset()),
            ("farsi", "بندر: {harbor}بندر فا+نوس_+دری+ایی لن+گر", "فا+نوس", "فانوس", frozenset()),
            ("english", "Sports: ⚽soccer_ball ten+nis ka+ra+te | ball", "ten+nis+ball", "tennisball", {"tennisball"}),
        ]
        for language, text, trap, named, names in cases:
            with self.subTest(text):
                found = faults(text, [trap], language, names=names)
                self.assertEqual(len(found), 1)
                self.assertIn(f'names "{named}", which is on screen', found[0])

    def test_what_a_trap_may_be(self):
        cases = [
            ("Colors: 🎨palette yel+low pur+ple | ap ple", "ap+ple"),  # no colour
            ("House: 🏠house gar+den bed+room | suit case", "suit+case"),  # nothing on screen
            ("Bee: 🐝honeybee hon+ey flow+er | in flow", "in+flow"),
        ]
        for text, trap in cases:
            with self.subTest(text):
                self.assertEqual(faults(text, [trap]), [])
        # no row of the level holds three tiles, so gar+den+ing cannot be laid
        self.assertEqual(faults("🏠hou+se 🌷gar+den | ing", ["gar+den+ing"], make_draft=drafts.equations), [])
