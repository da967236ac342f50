import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from . import drafts
from .fairness_test import draft_of
from .names import NameCheck
from .pixels import Picture, change, changed_rows
from .scenes import SceneCheck, render
from .sources import SourceError

CAMP = """<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 40 40">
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

    def test_a_title_of_what_is_too_faint_or_too_small_to_see_is_refused(self):
        """Drawn means seen: 64 of the drawing's own pixels or more within marks 3 or more thick, each changed by 24 of
        255 or more. The drawing is 400 px wide, ten to a unit; the lantern is yellow on a blue sky, its blue 255 from
        the sky's."""
        title = '<title lang="en">lantern</title>'

        def pixels(shapes):  # in the drawing's own pixels, white on the sky
            return f'<g transform="scale(0.1)" fill="#fff">{title}{shapes}</g>'

        square = f'<rect x="18" y="18" width="4" height="4" fill="#fd0">{title}</rect>'
        cover = '<path d="M15 15h10v10h-10zM20 20h{0}v{0}h-{0}z" fill-rule="evenodd"/>'  # with a window in it
        dots = "".join(f'<rect x="{x}" y="{y}" width="{{0}}" height="{{0}}"/>' for x in range(20, 380, 36)
                       for y in range(310, 370, 9))
        cases = [
            (f'<rect x="20" y="20" width="0.1" height="0.1" fill="#fd0" opacity="0.03">{title}</rect>', False),
            (f'<path d="M2 2h9v9z" fill="#fd0" opacity="0.05">{title}</path>', False),  # large, 13 from the sky
            (f'<path d="M2 2h9v9z" fill="#fd0" opacity="0.15">{title}</path>', True),  # 38 from it
            (f'<path d="M2 2h9v9z" fill="#90d4ff">{title}</path>', False),  # the sky's colour but for 8
            (f'<rect x="20" y="20" width="0.7" height="0.7" fill="#fd0">{title}</rect>', False),  # 7×7 px
            (f'<rect x="20" y="20" width="0.9" height="0.9" fill="#fd0">{title}</rect>', True),  # 9×9 px
            (square + cover.format(0.7), False),  # covered but for 7×7 px
            (square + cover.format(0.9), True),
            (f'<path d="M2 2h9v9z" fill="#fd0">{title}</path>' * 2, True),  # seen, though each hides the other
            (pixels(dots.format(1)), False),  # 70 changed pixels, none beside another
            (pixels(dots.format(3)), True),  # a starry sky's stars, 630
            (pixels('<rect x="220" y="310" width="1" height="80"/>'), False),  # a hairline of 80
            (pixels('<rect x="220" y="310" width="2" height="80"/>'), False),  # and of 160
            (pixels('<path d="M220 310l60 60" stroke="#fff"/>'), False),  # slanted, smoothed over two or three
            (pixels('<rect x="220" y="310" width="3" height="22"/>'), True),  # a stick, 66
            (pixels('<rect x="221" y="311" width="8" height="8"/>'), True),  # a patch, 64
            (pixels('<path d="M240 310l20 30h-40z"/>'), True),  # a shape of slanted edges
        ]
        for lantern, drawn in cases:
            with self.subTest(lantern):
                (self.folder / "camp.svg").write_text(CAMP.replace("<rect x", lantern + "<rect x"), encoding="utf-8")
                if drawn:
                    self.assertEqual(self.faults("{camp}camp te+nt lan+tern"), [])
                else:
                    with self.assertRaisesRegex(SourceError, '"lantern" names nothing drawn'):
                        self.faults("{camp}camp te+nt")

    def test_the_rows_read_count_what_reading_every_row_counts(self):
        """Only the rows from the first stored difference are read. Taking out each element in turn, the sky too
        (whose going leaves the picture transparent, stored with another colour type), gives the count of a reading
        of every pixel, and so does a pair of moons far apart, between which the rows agree."""
        moons = '<g><circle cx="5" cy="5" r="2" fill="#fff"/><circle cx="5" cy="35" r="2" fill="#fff"/></g>'
        root = ElementTree.fromstring(CAMP.replace("</svg>", moons + "</svg>"))
        picture = Picture(render(root))
        for at, element in enumerate(list(root)):
            with self.subTest(element.tag):
                root.remove(element)
                other = Picture(render(root))
                root.insert(at, element)
                every = sum(change(mine, theirs, x) >= 24 for mine, theirs in zip(picture.rows(), other.rows())
                            for x in range(0, len(mine), 4))
                self.assertGreater(every, 0)
                self.assertEqual(sum(mask.bit_count() for mask in changed_rows(picture, other, 24)), every)
