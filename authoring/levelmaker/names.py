"""What players call each picture, and the check that no tiles on a screen spell such a name where the level would
refuse it: a player who sees 🍔 and the tiles BUR and GER lays BURGER, whatever the level's answer is."""

import re
from itertools import permutations
from pathlib import Path

from .drafts import Shape
from .plurals import irregular_plurals, plurals
from .sources import NON_JOINER, VARIATION_SELECTOR, SourceError
from .vocabulary import ALPHABETS, Dictionary, comparable, joined_words, tiles_of

# What a name may hold: letters, `_` for a blank, and the Farsi non-joiner. Anything else could never meet a tile.
NAME = re.compile(rf"(?:[^\W\d_]|{NON_JOINER})+(?:_(?:[^\W\d_]|{NON_JOINER})+)*")
# A name and its usual forms: a player who sees 🤹 lays JUGGLING as readily as JUGGLER, and 🐝 BEES as BEE.
AGENT_AND_DOING = ("er", "ing")
FARSI_PLURAL = "ها"


def english_plurals(name, known):
    """The name and its plurals, irregular ones too (snowmen, wolves); `known` is not needed."""
    return {name} | plurals(name) | irregular_plurals(name)


def english_forms(name, known):
    """The plurals, and for a doer or a doing the other of the two (swimmer, swimming). A few forms are no words
    (tiger, tiging), which no tiles spell."""
    forms = {name}
    for ending, other in (AGENT_AND_DOING, AGENT_AND_DOING[::-1]):
        if name.endswith(ending) and len(name) > len(ending) + 2:
            forms.add(name[: -len(ending)] + other)
    return {plural for form in forms for plural in english_plurals(form, known)}


def farsi_forms(name, known):
    """The plural in ها, written with a non-joiner or joined alike as tiles spell it, and the plural in ان (گان after a
    final ه) where the word list knows it: درختان, پرندگان, but no زیتونان."""
    others = {name + "ان"} | ({name[:-1] + "گان"} if name.endswith("ه") else set())
    return {name, name + FARSI_PLURAL} | {other for other in others if other in known}


FORMS = {"english": english_forms, "farsi": farsi_forms}
# A name and its plurals alone: what a drawing titled so shows.
PLURALS = {"english": english_plurals, "farsi": farsi_forms}


def read_picture_names(file: Path, language="english"):
    """For each picture, an emoji or a {scene}, the names that players give it as they are written: blanks as `_`."""
    names = {}
    for number, text in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        place = f"{file}:{number}"
        line = text.split("#", 1)[0].replace(VARIATION_SELECTOR, "").strip()
        if not line:
            continue
        picture, *words = line.split()
        if not words or picture in names:
            raise SourceError(f"{place}: {picture} needs one line of names")
        for word in words:
            if not NAME.fullmatch(word):
                raise SourceError(f'{place}: "{word}" can never be laid: a name is letters, with _ for a blank')
            if others := sorted(set(comparable(word.replace("_", ""))) - ALPHABETS[language]):
                raise SourceError(f'{place}: "{word}" can never be laid: no tile has {", ".join(others)}')
        names[picture] = set(words)
    return names


def word_of(term):
    return comparable(term.word.replace(" ", ""))


def forms_of(names, language, known=frozenset(), forms=FORMS):
    """Each name in its usual forms, by its letters alone, as tiles spell it. `known` are the words of the language."""
    words = (comparable(name.replace("_", "").replace(" ", "")) for name in names)
    return {form for word in words for form in forms[language](word, known)}


def plurals_of(names, language, known=frozenset()):
    """Each name and its plurals, by its letters alone."""
    return forms_of(names, language, known, PLURALS)


def joins(names, words):
    """Two names of one picture that join into a word of `words` make a name too: a 🎾 that is tennis and ball is a
    tennis ball."""
    joined = {first + "_" + second for first, second in permutations(names, 2)}
    return {join for join in joined if comparable(join.replace("_", "")) in words}


def laid_but_refused(draft, words):
    """Each of the words that the level's tiles spell in a row that the level does not take, with the spelling. A row
    holds as many tiles as its answer has, so only joins of that many can be laid."""
    rows = [tuple(part.letters for part in row if not part.drawing) for row in draft.rows]
    lengths = {len(row) for row in rows}
    tiles = tiles_of(draft)
    spelt = joined_words(tiles, max(lengths, default=0), Dictionary(words))
    for tile in (tile for tile in tiles if comparable(tile) in words):
        spelt.setdefault(comparable(tile), []).insert(0, tile)
    for word, spellings in sorted(spelt.items()):
        for spelling in spellings:
            parts = tuple(spelling.split("+"))
            if len(parts) in lengths and parts not in rows:
                yield word, spelling


class NameCheck:
    """Refuses a level whose tiles join into a name of a picture on its screen in a way that the level does not take.
    A picture's own word spelt wrongly among the offered parts is the fairness check's."""

    def __init__(self, names, language="english", known=frozenset(), drawn=lambda drawing: set(), words=frozenset()):
        """`known` are the curated words of the language, `words` all of them; `drawn` gives the names of what a drawing
        of ours shows, which are names of the drawing too."""
        self._table = names
        self._words = words
        self._names = {}
        self._language = language
        self._known = known
        self._drawn = drawn
        self._pictures = set()

    def on_screen(self, draft):
        """Each name of the pictures that the level shows, in its forms, with its picture, but the offered pictures'
        own words."""
        shown = [term for term in [draft.main_picture, *draft.answers, *draft.offered()] if term and term.drawing]
        self._pictures.update(term.drawing for term in shown)
        offered = {word_of(part) for part in draft.offered() if part.drawing}
        return {
            name: term.drawing
            for term in shown
            for name in {
                *forms_of([term.word, *self._drawn(term.drawing)], self._language, self._known),
                *self.names_of(term.drawing),
            }
            if name and name not in offered
        }

    def names_of(self, picture):
        """A picture's names in their forms, and the joins of two of them that are words."""
        if picture not in self._names:
            own = self._table.get(picture, set())
            self._names[picture] = forms_of(own | joins(own, self._words), self._language, self._known)
        return self._names[picture]

    def faults(self, draft):
        names = self.on_screen(draft)
        for name, spelling in laid_but_refused(draft, names):
            yield f'{spelling} spells "{name}", a name of {names[name]} on screen, which the level does not take'

    def unused_pictures(self, table, elsewhere):
        """Pictures of the hand-written table that no level shows, nor any of the drawings `elsewhere`."""
        return sorted(table.keys() - self._pictures - set(elsewhere))


class PictureWords:
    """One picture, one word: a player who has spelt SUNGLASSES for 🕶 is not asked for GLASSES next time. A rebus
    reads its parts by sound, so a part may be any name of its picture (rain + 🎀 bow)."""

    def __init__(self, names, language, known=frozenset()):
        self._names = {picture: forms_of(words, language, known) for picture, words in names.items()}
        self._words = {}  # for each picture, its word and where it was first asked for
        self._parts = []

    def add(self, draft, place):
        rebus = draft.shape is Shape.REBUS
        parts = [part for row in draft.rows for part in row[:-1]] + draft.decoys if rebus else []
        for term in [draft.main_picture, *draft.answers, *draft.offered()]:
            if not term or not term.fragments or not term.drawing or term.drawing.startswith("{"):
                continue
            if term in parts:
                self._parts.append((term, place))
            else:
                self._words.setdefault(term.drawing, {}).setdefault(word_of(term), place)

    def faults(self):
        for drawing, words in self._words.items():
            (word, place), *others = words.items()
            yield from (f'{elsewhere}: {drawing} is "{other}" here and "{word}" at {place}: give it one word throughout'
                        for other, elsewhere in others)
        for term, place in self._parts:
            names = self._names.get(term.drawing, set()) | set(self._words.get(term.drawing, {word_of(term): place}))
            if word_of(term) not in names:
                yield f'{place}: {term.drawing} is read as "{term.word}", which is none of its names'
