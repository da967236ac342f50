import tempfile
import unittest
from pathlib import Path

from . import drafts
from .fairness_test import draft_of
from .names import NameCheck
from .scenes import SceneCheck
from .sources import SourceError

CAMP = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
  <rect id="sky" width="40" height="40"/>
  <g class="tent"><title lang="en">tent</title><title lang="fa">چادر</title><path d="M0 0h9"/></g>
  <g><title lang="en">bubble</title><title lang="fa">آسمان</title><circle r="2"/></g>
  <rect width="2" height="9"><title lang="en">tower</title></rect>
</svg>"""


class SceneCheckTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        (self.folder / "camp.svg").write_text(CAMP, encoding="utf-8")

    def faults(self, text, language="english"):
        return list(SceneCheck(self.folder, language).faults(draft_of(drafts.clue, text)))

    def test_an_answer_must_be_a_title_of_the_drawing_in_its_language(self):
        cases = [
            ("english", "{camp}camp te+nt bub+bles", []),  # a name's plural is the name
            ("english", "{camp}camp te+nt lan+tern", ["lantern"]),
            ("english", "{camp}camp tow+ers tow+ing", ["towing"]),  # a tower is drawn, and no towing
            ("english", "{camp}camp sk+y", ["sky"]),  # an id names a gradient as often as a thing
            ("farsi", "{camp}اردو چا+در آس+مان", []),
            ("farsi", "{camp}اردو ت+نت", ["تنت"]),
            ("english", "🏕camping te+nt lan+tern", []),  # an emoji names nothing
        ]
        for language, text, missing in cases:
            with self.subTest(text):
                faults = [f'"{word}" is not drawn in camp.svg: draw it with a <title> of its name, or change it'
                          for word in missing]
                self.assertEqual(self.faults(text, language), faults)

    def test_what_a_scene_draws_is_a_name_of_it_on_screen(self):
        draft = draft_of(drafts.clue, "{camp}اردو چا+در م+تر+سک | آس ان")
        names = NameCheck({}, "farsi", drawn=SceneCheck(self.folder, "farsi").drawn)
        self.assertEqual(list(names.faults(draft)),
                         ['آس+م+ان spells "آسمان", a name of {camp} on screen, which the level does not take'])

    def test_a_title_without_a_language_or_a_name_or_anything_drawn_is_refused(self):
        lantern = '<title lang="en">lantern</title>'
        for title, at in [
            ("<title>tent</title>", "<circle"),
            ('<title lang="de">Zelt</title>', "<circle"),
            ('<title lang="en"> </title>', "<circle"),
            (lantern, '<g class="tent">'),  # at the root
            (f'<g class="lantern">{lantern}</g>', '<g class="tent">'),  # its shapes deleted
            (f'<g display="none">{lantern}<path d="M0 0h9"/></g>', '<g class="tent">'),
            (f'<defs><g id="lantern">{lantern}<path d="M0 0h9"/></g></defs>', '<g class="tent">'),
        ]:
            with self.subTest(title):
                (self.folder / "camp.svg").write_text(CAMP.replace(at, title + at), encoding="utf-8")
                with self.assertRaises(SourceError):
                    self.faults("{camp}camp te+nt")
