"""What players call each picture, and the check that no tiles on a screen spell such a name where the level would
refuse it: a player who sees 🍔 and the tiles BUR and GER lays BURGER, whatever the level's answer is."""

from pathlib import Path

from .sources import VARIATION_SELECTOR, SourceError, read_term
from .vocabulary import Dictionary, comparable, joined_words, read_word_list, tiles_of


def read_picture_names(file: Path):
    """For each picture, an emoji or a {scene}, the names that players give it; `_` is a blank."""
    names = {}
    for line in read_word_list(file):
        picture, *words = line.replace(VARIATION_SELECTOR, "").split()
        if not words or picture in names:
            raise SourceError(f"{file}: {picture} needs one line of names")
        names[picture] = {comparable(word.replace("_", "")) for word in words}
    return names


def word_of(term):
    return comparable(term.word.replace(" ", ""))


class NameCheck:
    """Refuses a level whose tiles join into a name of a picture on its screen in a way that the level does not take.
    A picture's own word spelt wrongly among the offered parts is the fairness check's."""

    def __init__(self, names):
        self._names = names
        self._pictures = set()

    def on_screen(self, draft):
        """Each name of the pictures that the level shows, with its picture, but the offered pictures' own words."""
        shown = [term for term in [draft.main_picture, *draft.answers, *draft.offered()] if term and term.drawing]
        self._pictures.update(term.drawing for term in shown)
        offered = {word_of(part) for part in draft.offered() if part.drawing}
        return {
            name: term.drawing
            for term in shown
            for name in {word_of(term), *self._names.get(term.drawing, ())}
            if name and name not in offered
        }

    def faults(self, draft):
        """A row holds as many tiles as its answer has, so only joins of that many can be laid."""
        names = self.on_screen(draft)
        rows = [tuple(part.letters for part in row if not part.drawing) for row in draft.rows]
        lengths = {len(row) for row in rows}
        tiles = tiles_of(draft)
        spelt = joined_words(tiles, max(lengths, default=0), Dictionary(names))
        for tile in (tile for tile in tiles if comparable(tile) in names):
            spelt.setdefault(comparable(tile), []).insert(0, tile)
        for name, spellings in sorted(spelt.items()):
            for spelling in spellings:
                parts = tuple(spelling.split("+"))
                if len(parts) in lengths and parts not in rows:
                    yield f'{spelling} spells "{name}", a name of {names[name]} on screen, which the level does not take'

    def unused_pictures(self, elsewhere):
        """Pictures of the table that no level shows, nor any of the drawings `elsewhere`."""
        return sorted(self._names.keys() - self._pictures - set(elsewhere))
