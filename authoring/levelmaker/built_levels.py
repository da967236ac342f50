"""Reads the levels that level-tool built back as drafts, so that the checks of the sources can read them too: their
equations are the rows, and what else is on offer the decoys."""

import json
import re
from pathlib import Path

from .drafts import Draft, Shape
from .sources import NON_JOINER, VARIATION_SELECTOR, SourceError, Term

# Digits, "-" and "_" in a picture's name tell two pictures of one word apart, as level-tool reads them.
VARIANT = re.compile(r"[\d_-]")


def read_json(file: Path):
    try:
        return json.loads(file.read_text(encoding="utf-8"))
    except (OSError, ValueError) as fault:
        raise SourceError(f"{file}: {fault}") from None


class Pictures:
    """What each picture of the picture tables under `assets/pictures` shows: its emoji, or `{beach}` for the
    drawing `scenes/beach.svg`."""

    def __init__(self, assets: Path):
        self._drawings = {}
        for table in sorted((assets / "pictures").glob("*.json")):
            for name, entry in read_json(table).items():
                self._drawings[name] = drawing_of(entry)

    def term(self, name):
        if name not in self._drawings:
            raise SourceError(f'no picture table names the picture "{name}"')
        word = VARIANT.sub("", name)
        variant = name[len(word) :] if name.startswith(word) else ""
        return Term(word, (word.replace(" ", "").replace(NON_JOINER, ""),), self._drawings[name], variant)


def drawing_of(entry):
    if "emoji" in entry:
        return "".join(chr(int(point, 16)) for point in entry["emoji"].split()).replace(VARIATION_SELECTOR, "")
    file = Path(entry.get("file", ""))
    return f"{{{file.stem}}}" if file.parent.name == "scenes" and file.suffix == ".svg" else str(file)


def part_of(item, pictures):
    if isinstance(item, dict):
        return pictures.term(item.get("image", ""))
    return Term(item.lower(), (item.lower(),))


def answer_of(equation, row):
    """The word of an equation, spelt by its texts and shown by its picture."""
    fragments = tuple(part.letters for part in row if not part.drawing)
    picture = row[-1] if row and row[-1].drawing else Term("", ())
    return Term(equation.get("word", "") or "".join(fragments), fragments, picture.drawing, picture.variant)


def draft_of(record, pictures):
    """A built multi-equation or bonus level as a draft; a level of another kind, or not built yet, is refused."""
    equations = record.get("correct_word_equations")
    if not equations or record.get("pro_level_base_info_", {}).get("picture_equation"):
        raise SourceError("not a built multi-equation or bonus level: build it, or check it as `make levels` does")
    rows = [[part_of(item, pictures) for item in equation.get("correct_word_equation", [])] for equation in equations]
    answers = [answer_of(equation, row) for equation, row in zip(equations, rows)]
    in_rows = [part for row in rows for part in row]
    offered = [part_of(item, pictures) for item in record.get("parts_for_word_equaition", [])]
    decoys = [part for part in offered if part not in in_rows]
    if "pro_level_base_info_" in record:
        signs = record["pro_level_base_info_"].get("signs", [])
        return Draft(Shape.BONUS, rows, answers, decoys, signs, subject=record.get("subject", ""))
    return Draft(Shape.EQUATIONS, rows, answers, decoys, main_picture=answers[0], subject=record.get("subject", ""))


def bonus_packs(assets: Path):
    """The code of the pack that each bonus level belongs to, by language and bonus number, from the catalogues: a
    bonus level's traps are listed under its pack's code."""
    packs = {}

    def visit(value, language):
        if isinstance(value, dict):
            language = value.get("language", language).partition(" ")[0]
            if value.get("bonus_number", 0) > 0 and "pack_code" in value:
                packs[(language, value["bonus_number"])] = value["pack_code"]
            value = list(value.values())
        if isinstance(value, list):
            for item in value:
                visit(item, language)

    for catalogue in sorted((assets / "catalogues").glob("*.json")):
        visit(read_json(catalogue), "")
    return packs
