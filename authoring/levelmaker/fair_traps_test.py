import unittest

from . import drafts
from pathlib import Path

from .fair_traps import ClueWords, TrapCheck, read_clue_words
from .sources import Line

SOURCES = Path(__file__).resolve().parent.parent
ENGLISH = read_clue_words(SOURCES / "english" / "clue_words.txt")


def draft_of(text, make_draft=drafts.clue):
    """`label: answers | decoys`, as the sources write a level."""
    label, _, level = text.rpartition(": ")
    answers, _, decoys = level.partition("|")
    return make_draft(Line("test", label, answers.split(), decoys.split()))


def faults(text, language="english", listed=None, words=frozenset(), make_draft=drafts.clue):
    """The faults of the level `text`, a clue level by default; `words` are the words of the language."""
    check = TrapCheck(language, ClueWords(language, listed or {}), words=words)
    return list(check.faults(draft_of(text, make_draft)))


class TrapCheckTest(unittest.TestCase):
    def test_a_word_that_fits_the_clue_is_refused(self):
        cases = [
            ("english", "Train: 🚂train sta+tion con+duc+tor | way", "way+sta+tion", {}),  # a kind of station
            ("english", "Colors: 🎨palette yel+low pur+ple | le mon", "le+mon", {}),  # a kind of yellow
            ("english", "House: 🏠house bed+room stair+case | loft at tic", "at+tic", {}),  # a part of a house
            ("english", "House: 🏠house stair+case gar+den | bath room", "bath+room", {}),  # a building's room
            ("english", "Weather: ⛅weather bliz+zard sun+shine | st orm", "st+orm", {}),  # what a blizzard is
            ("english", "Colors: 🎨palette yel+low pur+ple | li me", "li+me", ENGLISH),  # the language's own list
            ("farsi", "رنگ: 🎨رنگ قر+مز نا+رن+جی | ب", "ب+رن+جی", {"رنگ": {"برنجی"}}),  # the language's own list
            ("farsi", "زنبور: 🐝زنبور کند+و م+ل+که | سل", "سل+و+ل", {"زنبور": {"سلول"}}),
        ]
        for language, text, join, listed in cases:
            with self.subTest(text):
                subject, word = text.split(":")[0], join.replace("+", "")
                self.assertEqual(faults(text, language, listed),
                                 [f'{join} spells "{word}", which fits the clue "{subject}": take it, or change the cut'])

    def test_every_clue_has_its_words(self):
        farsi = read_clue_words(SOURCES / "farsi" / "clue_words.txt")
        cases = [
            ("farsi", {}, "باران: 🌧باران قط+ره | نو", ['nothing says which words fit the clue "باران": list them in '
                                                     "clue_words.txt"]),
            ("farsi", farsi, "باران: 🌧باران قط+ره | چ تر",  # an umbrella fits rain
             ['چ+تر spells "چتر", which fits the clue "باران": take it, or change the cut']),
            ("farsi", farsi, "آب و هوا: ⛅هوا با+ران | چ تر",
             ['چ+تر spells "چتر", which fits the clue "آب و هوا": take it, or change the cut']),
            ("english", {}, "Rain: 🌧rain drop+let | ro of", []),  # WordNet knows most English clues
            ("english", {}, "Deep Sea: 🐙octopus sub+marine | ro of", ['nothing says which words fit the clue '
                                                                    '"Deep Sea": list them in clue_words.txt']),
        ]
        for language, listed, text, found in cases:
            with self.subTest(text):
                self.assertEqual(faults(text, language, listed), found)

    def test_a_farsi_clue_holds_what_its_picture_shows_and_a_reader_calls_for(self):
        """Words that a Persian reader lays for the clue, and that its picture shows (the farm's hay and chicks), each
        planted as a trap of two tiles beside the clue's picture."""
        farsi = read_clue_words(SOURCES / "farsi" / "clue_words.txt")
        cases = {
            "خانه: 🏠خانه ا+تاق": "اتاق‌خواب در هال پذیرایی دستشویی کمد",
            "دندان: 🦷دندان مس+واک": "لثه درد",
            "پزشک: 🧑‍⚕پزشک بی+مار": "گوشی‌پزشکی گوشی تب سرنگ دماسنج",
            "مزرعه: {farm}مزرعه ترا+کتور": "کاه جوجه",
            "ساحل: {beach}ساحل در+یا": "چتر قایق قلعه",
            "زنبور: 🐝زنبور کند+و": "پرواز",  # the answer of its own level
        }
        for level, words in cases.items():
            label = level.split(":")[0]
            for word in words.split():
                letters = word.replace("\u200c", "")
                join = f"{letters[:len(letters) // 2]}+{letters[len(letters) // 2:]}"
                with self.subTest(word):
                    self.assertEqual(faults(f"{level} | {join.replace('+', ' ')}", "farsi", farsi),
                                     [f'{join} spells "{letters}", which fits the clue "{label}": take it, or change '
                                      "the cut"])

    def test_a_word_of_an_answer_or_a_picture_on_screen_in_its_forms_is_refused(self):
        words = {"gardening", "boots"}
        cases = [
            ("House: 🏠house gar+den bal+co+ny | ing", "english",
             ['gar+den+ing spells "gardening", which is a form of "garden" on screen']),
            ("بندر: {harbor}بندر فا+نوس_+دری+ایی لن+گر", "farsi",
             ['دری+ایی spells "دریایی", which is a word of "فانوس دریایی" on screen',
              'فا+نوس spells "فانوس", which is a word of "فانوس دریایی" on screen']),
            ("🎒back+pack 🥾hik+ing_+boot | s", "english",
             ['boot+s spells "boots", which is a form of "boot" of "hiking boot" on screen',
              'hik+ing spells "hiking", which is a word of "hiking boot" on screen']),
        ]
        for text, language, found in cases:
            with self.subTest(text):
                make_draft = drafts.clue if ":" in text else drafts.equations
                self.assertEqual(faults(text, language, {"بندر": {"کشتی"}}, words, make_draft),
                                 [f"{fault}: take it, or change the cut" for fault in found])

    def test_a_compound_takes_the_plural_of_its_last_word(self):
        words = {"bulls", "eye", "eyes", "bullseye", "seat", "belt", "belting", "seatbelt"}
        cases = [  # the lists know no bullseyes, and a player lays it as readily as eyes
            ("🐒mon+key 🎯bull+seye | bulls eyes", drafts.equations,
             ['bulls+eyes spells "bullseyes", which is a form of "bullseye" on screen: take it, or change the cut']),
            ("Car: 🚗car seat+belt mir+r+or | ing", drafts.clue, []),  # a plural, and no other form: no seatbelting
        ]
        for text, make_draft, found in cases:
            with self.subTest(text):
                self.assertEqual(faults(text, words=words, make_draft=make_draft), found)

    def test_what_is_no_such_word(self):
        cases = [
            ("Colors: 🎨palette yel+low pur+ple | ap ple", drafts.clue),  # no colour
            ("House: 🏠house gar+den bed+room | suit case", drafts.clue),  # nothing on screen
            ("House: 🏠house gar+den bal+co+ny | ed", drafts.clue),  # no form that a player lays for the word
            ("🏠hou+se 🌷gar+den | ing", drafts.equations),  # no row holds three tiles, so none lays gar+den+ing
            ("🥾hik+ing_boot 🎒back+pack", drafts.equations),  # no tiles spell hiking
        ]
        for text, make_draft in cases:
            with self.subTest(text):
                self.assertEqual(faults(text, words={"gardening", "gardened"}, make_draft=make_draft), [])
