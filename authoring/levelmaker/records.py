"""A draft as a level record: what level-tool builds from, and what no builder of its adds."""

from .drafts import Shape

GRID_COLUMNS = 5


def part_record(part):
    return {"image": part.name} if part.drawing else part.word


def word_record(word):
    return {"word": word.word, "word_parts": word.fragments} | ({"image": word.name} if word.drawing else {})


def word_entries(draft):
    return {"correct_word_equations_base": [*map(word_record, draft.answers)]}


def tile_entries(draft):
    entries = [
        {"word": whole.word, "image": whole.name, "image_parts": [part.name for part in row]}
        for whole, row in zip(draft.answers, draft.rows)
    ]
    return {"correct_word_equations_base": entries}


def read_as(part):
    """A picture reads as its word, blanks and non-joiners kept, since the game shows equations as they are written."""
    return part.word if part.drawing else part.letters


def answer_word(row, answer):
    """What the game shows once the row is solved: a text-only answer as it is written, non-joiners and all."""
    if row[-1].drawing:
        return row[-1].word
    return answer.word if answer else "".join(part.letters for part in row if not part.drawing)


def alternatives(draft):
    """The amounts are those of the first alternative, so that the builder draws no decoys of its own."""
    answers = draft.answers if draft.shape is Shape.BONUS else [None] * len(draft.rows)
    equations = [
        {
            "equation_text": "".join(read_as(part) + sign for part, sign in zip(row, [*draft.signs, ""])),
            "main_image_name": answer_word(row, answer),
            "correct_word_equation": [*map(part_record, row)],
        }
        for row, answer in zip(draft.rows, answers)
    ]
    pictures = sum(bool(part.drawing) for part in draft.rows[0])
    amounts = {"images_amount": pictures, "word_parts_amount": len(draft.rows[0]) - pictures}
    return {
        "picture_equation": draft.shape is Shape.REBUS,
        "pro_level_base_info_": amounts | {"signs": draft.signs, "pro_Level_equations_": equations},
    }


def one_equation(draft):
    return {"word_of_equation": draft.answers[0].word, "correct_word_equation": [*map(part_record, draft.rows[0])]}


def picture_words(draft):
    return {"word_image_parts_": [*map(word_record, draft.answers)]}


CONTENTS = {
    Shape.EQUATIONS: word_entries,
    Shape.CLUE: word_entries,
    Shape.TILES: tile_entries,
    Shape.REBUS: alternatives,
    Shape.BONUS: alternatives,
    Shape.ONE_EQUATION: one_equation,
    Shape.PICTURE_WORDS: picture_words,
}


def unbuilt_record(draft, rtl):
    record = {"filled": True, "rtl": rtl, "subject": draft.subject}
    if draft.main_picture:
        record["main_image"] = draft.main_picture.name
    if draft.shape in (Shape.CLUE, Shape.PICTURE_WORDS):
        record["clue"] = draft.subject
    return record | CONTENTS[draft.shape](draft)


def complete_offered_parts(record, draft):
    """Adds what the builder left out, the decoys and the other alternatives' parts, and keeps pictures first."""
    built = record.get("parts_for_word_equaition", [])
    parts = [part if isinstance(part, dict) else part.lower() for part in built]
    parts += [part for part in map(part_record, draft.offered()) if part not in parts]
    record["parts_for_word_equaition"] = sorted(parts, key=lambda part: isinstance(part, str))
    record["dimension_of_grid_for_word_equation"] = {"x": GRID_COLUMNS, "y": -(-len(parts) // GRID_COLUMNS)}
