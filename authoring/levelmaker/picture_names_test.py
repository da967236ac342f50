import tempfile
import unittest
from pathlib import Path

from . import drafts
from .fairness import faults_of_level
from .fairness_test import draft_of
from .names import NameCheck
from .picture_names import PictureNames

SOURCES = Path(__file__).resolve().parent.parent
NAMES = {}


def setUpModule():
    for language in ("english", "farsi"):
        NAMES[language] = PictureNames(SOURCES / language / "picture_names.txt", language)


class PictureNamesTest(unittest.TestCase):
    def test_names_come_from_the_table_cldr_and_wordnet_and_associations_are_left_out(self):
        cases = [
            ("english", "🎨", "paint", True),  # the table's, for what neither CLDR nor WordNet holds
            ("english", "🎨", "artist_palette", True),  # CLDR's own name for it
            ("english", "🌴", "tree", True),  # the head of that name: a palm tree is a tree
            ("english", "🪥", "brush", True),  # a keyword that WordNet says it is: a toothbrush is a brush
            ("english", "🪥", "bathroom", False),  # keywords that are only associations
            ("english", "🪥", "dental", False),
            ("english", "🥥", "palm", False),
            ("english", "🌴", "coconut_palm", True),  # a kind of palm, named after what it bears
            ("english", "🌴", "coconut_tree", True),
            ("english", "👔", "bow_tie", False),  # a kind of tie that the picture does not show
            ("english", "🦧", "orang", True),  # a synonym of the one sense of orangutan
            ("english", "🖌", "brushwood", False),  # nor the commonest sense of a table's name of several
            ("english", "🥥", "piña", False),  # no tiles spell it
            ("english", "✋", "5", False),
            ("farsi", "🖌", "قلم‌مو", True),
            ("farsi", "🌂", "چتر", True),  # the head of چتر بسته
            ("farsi", "☂", "باران", False),
            ("farsi", "🎁", "هدیه_کادوشده", True),  # the ezafe, which no tile shows, left out
        ]
        for language, picture, name, named in cases:
            with self.subTest(f"{picture} {name}"):
                self.assertEqual(name in NAMES[language].names.get(picture, set()), named)

    def test_each_source_is_counted(self):
        # 🎨 paint; artist_palette palette, and 🌴 palm palm_tree plant tree; coconut_palm coconut_tree and two more
        self.assertEqual(NAMES["english"].added(["🎨", "🌴"]), {"table": 1, "CLDR": 6, "WordNet": 4})

    def test_the_table_holds_only_what_the_others_lack(self):
        with tempfile.TemporaryDirectory() as folder:
            table = Path(folder) / "picture_names.txt"
            table.write_text("🎨 paint palette\n🪥 brush\n🌴 tree\n", encoding="utf-8")
            needless = PictureNames(table, "english").needless()
            self.assertEqual(list(needless), [("🎨", "palette"), ("🪥", "brush"), ("🌴", "tree")])

    def test_the_rebus_check_reads_every_name(self):
        names = NAMES["english"].names
        cases = [
            ("🦷tooth+🖌brush=🪥toothbrush | 🎨palette",
             ['palette ("paint") toothbrush ("brush") brush ("paintbrush") is right too']),
            ("✋palm+🌳tree=🌴palm_tree | 🥥coconut", ['coconut palm palm tree ("coconutpalm") is right too',
                                                   'coconut tree palm tree ("coconuttree") is right too']),
            ("🌲pine+🍎apple=🍍pineapple | 🌴palm_tree 🥥coconut",
             ['coconut pine ("tree") palm tree ("coconuttree") is right too']),
            ("f+🐂ox=🦊fox | 🎁present b", ['b ox present ("box") is right too']),
            ("🌧rain+🎀bow=🌈rainbow | ☂umbrella", []),  # a keyword of ☂ is rain, which it is not
        ]
        for text, faults in cases:
            with self.subTest(text):
                self.assertEqual(list(faults_of_level(draft_of(drafts.rebus, text), names)), faults)

    def test_a_rebus_reads_a_picture_by_a_keyword_that_a_name_beside_it_holds(self):
        """A keyword counts where it is a word of another picture's name on screen, and no picture there is named by
        it: that one a player would take."""
        cases = [
            (drafts.rebus, "🔔bell+🌶pepper=🫑bell_pepper | 🔥fire",
             ['fire ("hot") bell pepper ("pepper") pepper ("hotpepper") is right too']),  # hot, of hot pepper
            (drafts.rebus, "🔥fire+🚚truck=🚒fire_truck | 🫑bell_pepper", []),  # nothing hot beside 🔥
            (drafts.bonus, "🧰tool+box | 🔨hammer", ['hammer ("tool") box toolbox is right too']),  # of tool chest
            (drafts.rebus, "🌧rain+🎀bow=🌈rainbow | ☂umbrella", []),  # ☂ is rain by a keyword, and 🌧 is rain
            (drafts.rebus, "c+🔐lock=🕰clock | 🔑key", []),
        ]
        for make_draft, text, faults in cases:
            with self.subTest(text):
                draft = draft_of(make_draft, text)
                names = NAMES["english"].beside(part.drawing for part in draft.offered())
                self.assertEqual(list(faults_of_level(draft, names)), faults)

    def test_the_tile_check_reads_every_name(self):
        draft = draft_of(drafts.equations, "🦏rhi+no 🦧o+rang+u+tan")
        check = NameCheck(NAMES["english"].names)
        self.assertEqual(list(check.faults(draft)),
                         ['o+rang spells "orang", a name of 🦧 on screen, which the level does not take'])


if __name__ == "__main__":
    unittest.main()
