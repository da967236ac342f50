"""The game's level records and picture table, from drafts."""

import hashlib

from .drafts import GRID_COLUMNS, Shape
from .sources import SourceError


def part_record(part):
    return {"image": part.name} if part.drawing else part.word


def row_word(draft, row, index):
    if draft.shape is Shape.REBUS:
        return "".join(part.letters + sign for part, sign in zip(row, [*draft.signs, ""]))
    return draft.answers[index].word if draft.shape is not Shape.BONUS else draft.answers[index].letters


def level_record(name, draft, rtl):
    record = {"filled": True, "rtl": rtl, "subject": draft.subject}
    if draft.main_picture:
        record["main_image"] = draft.main_picture.name
    if draft.shape in (Shape.CLUE, Shape.PICTURE_WORDS):
        record["clue"] = draft.subject
    if draft.shape is Shape.PICTURE_WORDS:
        record["word_image_parts_"] = [
            {"word": word.word, "word_parts": word.fragments} | ({"image": word.name} if word.drawing else {})
            for word in draft.answers
        ]
        return record
    if draft.signs:
        record["pro_level_base_info_"] = {"signs": draft.signs}
    if draft.shape is Shape.REBUS:
        record["picture_equation"] = True
    if draft.shape is Shape.ONE_EQUATION:
        record["word_of_equation"] = draft.answers[0].word
        record["correct_word_equation"] = [*map(part_record, draft.rows[0])]
    else:
        record["correct_word_equations"] = [
            {"word": row_word(draft, row, index), "correct_word_equation": [*map(part_record, row)]}
            | ({"image": draft.answers[index].name} if draft.shape is Shape.TILES else {})
            for index, row in enumerate(draft.rows)
        ]
    parts = sorted(draft.offered(), key=lambda p: (not p.drawing, hashlib.sha256((name + p.name).encode()).digest()))
    record["parts_for_word_equaition"] = [*map(part_record, parts)]
    record["dimension_of_grid_for_word_equation"] = {"x": GRID_COLUMNS, "y": -(-len(parts) // GRID_COLUMNS)}
    return record


def picture_table(edition):
    """Every picture that the edition uses. A name keeps one drawing throughout."""
    pictures = list(edition.pack_pictures)
    for _, draft in edition.levels():
        pictures += [draft.main_picture, *draft.answers, *draft.offered()]
    table, drawings = {}, {}
    for picture in pictures:
        if not picture or not picture.drawing:
            continue
        name, _, quarter = picture.name.partition("-")
        if drawings.setdefault(name, picture.drawing) != picture.drawing:
            raise SourceError(f'"{name}" names both {drawings[name]} and {picture.drawing}')
        entry = table.setdefault(name, drawing_record(picture.drawing))
        if quarter:
            entry["quartered"] = True
    return dict(sorted(table.items()))


def drawing_record(drawing):
    if drawing.startswith("{"):
        return {"file": f"scenes/{drawing.strip('{}')}.svg"}
    return {"emoji": " ".join(f"{ord(character):X}" for character in drawing)}
