"""What a level's tiles may say: no tile that a children's game may not show, and no join of tiles into a real word
that the level refuses without a picture on screen to explain it."""

from bisect import bisect_left
from pathlib import Path

from .sources import NON_JOINER, SourceError

# Debian's word lists (packages wamerican, wbritish and myspell-fa).
DICTIONARIES = {
    "english": ("/usr/share/dict/american-english", "/usr/share/dict/british-english"),
    "farsi": ("/usr/share/hunspell/fa_IR.dic",),
}
# Shorter joins are mostly chance meetings of letters that no player takes for an answer.
SHORTEST_WORD = 4
# The Farsi list spells out every personal, plural and comparative form, which a level never asks for.
FARSI_ENDINGS = ("م", "ت", "ش", "ی", "ه", "ها", "تر", "ام", "ات", "اش", "مان", "تان", "شان")
# The lists write some Farsi letters in their Arabic forms.
SAME_LETTERS = str.maketrans({"\u064a": "\u06cc", "\u0649": "\u06cc", "\u0643": "\u06a9", NON_JOINER: None})


def comparable(text):
    return text.lower().translate(SAME_LETTERS)


def read_word_list(file: Path):
    """The words of a file, one a line, without comments and blank lines."""
    lines = (line.split("#", 1)[0].strip() for line in file.read_text(encoding="utf-8").splitlines())
    return [comparable(line) for line in lines if line]


class Dictionary:
    """The words of a language in lower case. Names and abbreviations, which the lists capitalise, are left out."""

    def __init__(self, words):
        self._words = sorted(set(words))
        self._known = set(self._words)

    @classmethod
    def of(cls, language):
        words = []
        for name in DICTIONARIES[language]:
            try:
                lines = Path(name).read_text(encoding="utf-8").splitlines()
            except OSError:
                raise SourceError(f"{name} is missing: `make packages` installs the word lists") from None
            words += [comparable(line) for line in lines if line.isalpha() and line == line.lower()]
        return cls(words)

    def __contains__(self, word):
        return word in self._known

    def begins(self, prefix):
        """Whether some word begins so."""
        at = bisect_left(self._words, prefix)
        return at < len(self._words) and self._words[at].startswith(prefix)


def joined_words(tiles, longest, dictionary):
    """Each real word that two to `longest` of the tiles spell, each tile used once, with the spelling."""
    found = {}

    def extend(spelt, used):
        word = comparable("".join(spelt))
        if len(spelt) > 1 and word in dictionary:
            found.setdefault(word, "+".join(spelt))
        if len(spelt) < longest and dictionary.begins(word):
            for at, tile in enumerate(tiles):
                if at not in used:
                    extend([*spelt, tile], used | {at})

    extend([], frozenset())
    return found


def is_inflected(spelling, dictionary):
    *stem, ending = spelling.split("+")
    return ending in FARSI_ENDINGS and comparable("".join(stem)) in dictionary


def other_real_words(draft, dictionary):
    """The joins of a level's offered text parts into real words that it does not take, as their tiles spell them.
    Pictured words that it does not take are the fairness check's."""
    parts = draft.offered()
    tiles = sorted({part.letters for part in parts if not part.drawing})
    longest = max(len(answer.fragments) for answer in draft.answers) if draft.answers else 0
    taken = {comparable(term.letters) for term in draft.answers + [part for part in parts if part.drawing]}
    return sorted(
        spelling
        for word, spelling in joined_words(tiles, longest, dictionary).items()
        if word not in taken and len(word) >= SHORTEST_WORD and not is_inflected(spelling, dictionary)
    )


def is_text_only(draft):
    return not draft.main_picture and not any(part.drawing for part in draft.offered())


def read_traps(file: Path):
    """The allow-list: for each level, by its list's code and first answer, the joins that it refuses on purpose."""
    traps = {}
    for line in read_word_list(file):
        level, _, spellings = line.partition(":")
        traps[level.strip()] = set(spellings.split())
    return traps


class WordCheck:
    """Tiles that must not be shown, and joins of tiles into real words that a level refuses. A picture level may keep
    the joins that its authors chose as traps."""

    def __init__(self, dictionary, forbidden, traps):
        self._dictionary = dictionary
        self._forbidden = set(forbidden)
        self._traps = traps
        self._levels = set()

    def faults(self, code, draft):
        tiles = {part.letters for part in draft.offered() if not part.drawing}
        yield from (f'"{tile}" must never be a tile' for tile in sorted(tiles) if comparable(tile) in self._forbidden)
        found = set(other_real_words(draft, self._dictionary))
        if is_text_only(draft):
            yield from (f"{spelling} is a real word too" for spelling in sorted(found))
            return
        level = comparable(f"{code}/{draft.answers[0].word}")
        self._levels.add(level)
        traps = self._traps.get(level, set())
        for spelling in sorted(found - traps):
            yield f"{spelling} is a real word too: list it in traps.txt under {level} if no picture on screen shows it"
        for spelling in sorted(traps - found):
            yield f"{spelling} under {level} in traps.txt is no longer on offer"

    def unused_levels(self):
        return sorted(self._traps.keys() - self._levels)
