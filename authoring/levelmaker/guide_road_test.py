"""Walks the authoring guide's road from a word list to a playable pack, running the guide's own commands, with a
decoy that no child should lay added where the guide adds decoys: the road's last check must refuse it by its word."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GUIDE = ROOT / "docs" / "authoring.md"
SECTION = "## From a word list to a playable pack"
STEPS_BEFORE_DECOYS = 4  # the copy, the pictures, the word list and the building; decoys go in after those


def commands():
    """The shell blocks of the guide's road, in order."""
    text = GUIDE.read_text(encoding="utf-8")
    road = text[text.index(SECTION) :]
    road = road[: road.index("\n## ", len(SECTION))]
    return re.findall(r"```sh\n(.*?)```", road, re.DOTALL)


@unittest.skipUnless(os.environ.get("LEVEL_TOOL"), "LEVEL_TOOL names the level-tool program")
class GuideRoadTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.top = Path(folder.name)  # the top of a repository, as the guide's commands expect
        shutil.copytree(ROOT / "assets", self.top / "assets")
        (self.top / "build").mkdir()
        (self.top / "build" / "level-tool").symlink_to(Path(os.environ["LEVEL_TOOL"]).resolve())
        (self.top / "authoring").symlink_to(ROOT / "authoring")

    def run_step(self, command):
        return subprocess.run(["bash", "-e", "-c", command], cwd=self.top, capture_output=True, encoding="utf-8",
                              check=False)

    def test_an_unkind_decoy_added_on_the_road_is_refused_by_its_word(self):
        steps = commands()
        for step in steps[:STEPS_BEFORE_DECOYS]:
            done = self.run_step(step)
            self.assertEqual(done.returncode, 0, f"{step}\n{done.stdout}{done.stderr}")
        levels = self.top / "build/trial/assets/levels/english/equation_workshop.json"
        records = json.loads(levels.read_text(encoding="utf-8"))
        first = next(iter(records))
        records[first]["parts_for_word_equaition"].append("git")
        levels.write_text(json.dumps(records), encoding="utf-8")
        checked = self.run_step(steps[-1])
        self.assertEqual(checked.returncode, 1, checked.stderr)
        self.assertEqual(checked.stdout.splitlines(), [f'{levels.relative_to(self.top)}: {first}: "git" is no tile for '
                                                       "a children's game: change the cut or the decoy"])


class LevelsOfOtherKindsTest(unittest.TestCase):
    def test_a_level_that_the_check_cannot_read_is_refused_by_its_name(self):
        """Rather than passed in silence: a clue level's tiles are read from the sources alone."""
        clues = ROOT / "assets/levels/english/clue.json"
        first = next(iter(json.loads(clues.read_text(encoding="utf-8"))))
        checked = subprocess.run([ROOT / "authoring/check_levels.py", clues], capture_output=True, encoding="utf-8",
                                 check=False)
        self.assertEqual((checked.returncode, checked.stdout), (2, ""))
        self.assertIn(f"{clues}: {first}: not a built multi-equation or bonus level", checked.stderr)


if __name__ == "__main__":
    unittest.main()
