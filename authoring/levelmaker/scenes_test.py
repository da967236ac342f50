import tempfile
import unittest
from pathlib import Path

from . import drafts
from .fairness_test import draft_of
from .names import NameCheck
from .scenes import SceneCheck
from .sources import SourceError

CAMP = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
  <rect id="sky" width="40" height="40" fill="#8cf"/>
  <g class="tent"><title lang="en">tent</title><title lang="fa">چادر</title><path d="M2 30l8-10 8 10z"/></g>
  <g><title lang="en">bubble</title><title lang="fa">آسمان</title><circle cx="30" cy="8" r="2" fill="#fff"/></g>
  <rect x="34" y="20" width="2" height="9"><title lang="en">tower</title></rect>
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
            (f'<defs><g id="lantern">{lantern}<path d="M2 2h9v9z"/></g></defs>', '<g class="tent">'),
            (f'<linearGradient id="glow">{lantern}<stop offset="0"/></linearGradient>', '<g class="tent">'),
        ]:
            with self.subTest(title):
                (self.folder / "camp.svg").write_text(CAMP.replace(at, title + at), encoding="utf-8")
                with self.assertRaises(SourceError):
                    self.faults("{camp}camp te+nt")

    def test_a_title_of_what_draws_nothing_visible_is_refused(self):
        """The check draws the scene with and without the element: only an element that changes the picture shows
        anything."""
        hidden = [
            'display="none"', 'visibility="hidden"', 'opacity="0"', 'fill-opacity="0"', 'style="display:none"',
            'transform="scale(0)"', 'transform="translate(80 0)"',  # of no size, and outside the canvas
        ]
        lantern = '<title lang="en">lantern</title><path d="M2 2h9v9z" fill="#fd0"/>'
        for hiding in hidden:
            with self.subTest(hiding):
                (self.folder / "camp.svg").write_text(CAMP.replace("<rect x", f"<g {hiding}>{lantern}</g><rect x"),
                                                      encoding="utf-8")
                with self.assertRaisesRegex(SourceError, '"lantern" names nothing drawn'):
                    self.faults("{camp}camp te+nt")
        covered = CAMP.replace("<rect x", f'<g>{lantern}</g><rect width="20" height="20"/><rect x')
        (self.folder / "camp.svg").write_text(covered, encoding="utf-8")  # under another thing, which hides it whole
        with self.assertRaisesRegex(SourceError, '"lantern" names nothing drawn'):
            self.faults("{camp}camp te+nt")
        (self.folder / "camp.svg").write_text(CAMP.replace("<rect x", f"<g>{lantern}</g><rect x"), encoding="utf-8")
        self.assertEqual(self.faults("{camp}camp te+nt lan+tern"), [])
