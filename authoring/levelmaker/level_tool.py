"""Has level-tool build, shuffle and check what the sources describe."""

import json
import subprocess
import zlib
from dataclasses import dataclass

from .drafts import Shape
from .sources import SourceError


@dataclass(frozen=True)
class Recipe:
    tool: str
    builder: str
    checkers: tuple[str, ...] = ("levels_checker_new",)
    end_included: bool = True


PRO_TOOL = "pro_levels_maker_and_changer_and_checker"
RECIPES = {
    Shape.EQUATIONS: Recipe("levels_maker_and_changer_and_checker_new", "make_levels", end_included=False),
    Shape.CLUE: Recipe("a_clue_levels_maker_and_changer_and_checker", "make_levels"),
    Shape.TILES: Recipe("tile_total_levels_maker", "make_levels", ("levels_checker_base_info", "levels_checker_new")),
    Shape.REBUS: Recipe(PRO_TOOL, "make_levels"),
    Shape.BONUS: Recipe(PRO_TOOL, "make_bonus_levels", ("bonus_levels_checker_new",)),
}


class LevelTool:
    def __init__(self, program, assets):
        self._program = program
        self._assets = assets

    def build(self, levels):
        for shape, recipe in RECIPES.items():
            self._run_recipe(recipe, recipe.builder, names_of(levels, shape))

    def shuffle(self, pack_levels):
        """Each pack has a seed of its own, so that changing one leaves the others as they are."""
        names = list(pack_levels)
        seed = zlib.crc32(names[0].encode())
        shuffles = ("mix_images_of_parts_in_down_of_level", "mix_level_s_word_parts_in_down_of_level")
        for offset, operation in enumerate(shuffles):  # one seed would line the texts up under their pictures
            self._run("level_changer", operation, seed ^ offset, levels=names, first=1, last=len(names))

    def check_levels(self, levels):
        switches = {Shape.EQUATIONS: {"check_word_name": True}, Shape.BONUS: {"check_signs": True}}
        for shape, recipe in RECIPES.items():
            if shape is not Shape.REBUS:
                for checker in recipe.checkers:
                    self._run_recipe(recipe, checker, names_of(levels, shape), **switches.get(shape, {}))
        self._check_rebuses(levels)

    def check_picture_words(self, game_type, names):
        for checker in ("check_that_main_levels_is_correct", "check_repeats_in_main_levels"):
            self._run("levels_manager", checker, main_levels_game_object=names, game_type=game_type)

    def check_catalogues(self, edition):
        for checker in ("daily_levels_checker", "no_repeat_in_daily_levels"):
            self._run("level_for_daily_puzzle", checker, language_for_check=edition.language)
        numbers = ("packs_sort_number_check", "packs_bonus_number_check")
        for catalogue, tool, checkers in (
            ("topics", "packs_display", (*numbers, "packs_levels_checker_new")),
            ("tiles", "packs_display_tile_puzz", (*numbers, "packs_levels_checker_new")),
            ("series", "series_display", numbers[:1]),
            ("mixed", "packs_display__", numbers),
        ):
            for entry in edition.catalogues[catalogue]:
                for checker in checkers:
                    self._run(tool, checker, **catalogue_fields(entry))

    def check_pictures(self):
        self._run("picture_names", "pictures_are_in_tables")

    def _check_rebuses(self, levels):
        """A sum ends with its picture, and a difference begins with it."""
        recipe = RECIPES[Shape.REBUS]
        for is_sum in (True, False):
            names = [name for name in names_of(levels, Shape.REBUS) if ("-" not in levels[name].signs) == is_sum]
            switches = {"check_signs": True, "check_equation_text": True, "main_image_part_is_in_last": is_sum}
            for checker in recipe.checkers:
                self._run_recipe(recipe, checker, names, **switches)

    def _run_recipe(self, recipe, operation, names, **switches):
        if names:
            end = len(names) - 1 if recipe.end_included else len(names)
            self._run(recipe.tool, operation, levels=names, start_index=0, end_index=end, **switches)

    def _run(self, tool, operation, seed=1, **fields):
        settings = self._assets / "tool_settings.json"
        settings.write_text(json.dumps(fields), encoding="utf-8")
        command = [self._program, tool, operation, "--settings", settings, "--assets", self._assets]
        run = subprocess.run([*command, "--seed", str(seed)], capture_output=True, encoding="utf-8", check=False)
        settings.unlink()
        if run.returncode != 0:
            raise SourceError(f"level-tool {tool} {operation}:\n{run.stdout}{run.stderr}".rstrip())


def names_of(levels, shape):
    return [name for name, draft in levels.items() if draft.shape is shape]


def catalogue_fields(entry):
    language, _, family = entry["language"].partition(" ")
    return {
        "language": language,
        "packs_count_for_check_sort": entry["packs_count"],
        "start_pack_for_check_sort_number": 1,
        "last_pack_for_check_sort_number": entry["packs_count"],
        "check_word_name": True,
    } | ({"type_of_game": family} if family else {})
