"""The picture table of an edition."""

from .sources import SourceError


def picture_table(edition):
    """Every picture that the edition uses. A name keeps one drawing throughout."""
    pictures = list(edition.pack_pictures)
    for draft in edition.drafts():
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
