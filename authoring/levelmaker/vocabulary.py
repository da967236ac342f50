"""What a level's tiles may say: no tile that a children's game may not show, and no join of tiles into a real word
that the level refuses without a picture on screen to explain it."""

from bisect import bisect_left
from pathlib import Path

from .plurals import plurals
from .sources import NON_JOINER
from .word_lists import COMPOUND_LISTS, TRIE_LISTS, WORD_LISTS, WORDNET, lower_case_lines, naughty_words, trie_words
from .word_lists import wordnet_lemmas

# The most tiles whose join is read at a glance, as one tile is.
GLANCE = 3
# Shorter joins are mostly chance meetings of letters that no player takes for an answer.
SHORTEST_WORD = 4
# The shortest part of a compound that counts: ox+cart, dial+up. Every letter is a word of the lists, and a+bend is no
# compound; nor is a join of two parts of two letters, which meet by chance (la+ti).
SHORTEST_PART = 2
# The Farsi list spells out every personal, plural and comparative form, which a level never asks for.
FARSI_ENDINGS = ("م", "ت", "ش", "ی", "ه", "ها", "تر", "ام", "ات", "اش", "مان", "تان", "شان")
# The usual forms of a word that must never be shown: hos, dicks, wanker; in Farsi its plurals and endings.
FORBIDDEN_FORMS = {
    "english": ("", "s", "es", "er", "ers"),
    "farsi": ("", "ها", "های", "هایی", "ان", "ی", "ه", "م", "ت", "ش", "ات"),
}
# The lists write some Farsi letters in their Arabic forms.
SAME_LETTERS = str.maketrans({"\u064a": "\u06cc", "\u0649": "\u06cc", "\u0643": "\u06a9"})


def written(text):
    """A text as the lists spell it, non-joiners kept."""
    return text.lower().translate(SAME_LETTERS)


def comparable(text):
    """A text by its letters alone, as tiles spell it."""
    return written(text).replace(NON_JOINER, "")


def read_word_list(file: Path):
    """The words of a file, one a line, without comments and blank lines."""
    lines = (line.split("#", 1)[0].strip() for line in file.read_text(encoding="utf-8").splitlines())
    return [comparable(line) for line in lines if line]


def words_of(lines):
    return [written(line) for line in lines if comparable(line).isalpha()]


def read_list(package, file):
    """The words of a list in lower case, as written. Names and abbreviations, which the lists capitalise, are left out."""
    return words_of(lower_case_lines(package, file))


def forbidden_words(language, file: Path):
    """Every form of the words that must never be shown, from the language's own list and the public one. A line
    `!word` keeps a word of its own that only looks like such a form: butter is not butt+er."""
    own = read_word_list(file)
    kept = {line[1:] for line in own if line.startswith("!")}
    words = [line for line in own if not line.startswith("!")] + list(map(comparable, naughty_words(language)))
    forms = {word + ending for word in words if word.isalpha() for ending in FORBIDDEN_FORMS[language]}
    return sorted(forms - kept)


def compounds(words, common):
    """The words that join two common words."""
    def joins_two(word):
        parts = ((word[:at], word[at:]) for at in range(SHORTEST_PART, len(word) - SHORTEST_PART + 1))
        return len(word) > 2 * SHORTEST_PART and any(first in common and last in common for first, last in parts)

    return [word for word in words if word not in common and joins_two(word)]


def compound_forms(parts, part_of_speech, common):
    """A WordNet compound of common words or WordNet's own (teddy), joined, and a noun's plurals too (ice cubes, zoom
    lenses). A capitalised part is a name, which the common lists leave out: the Ferris wheel is a common thing all the
    same."""
    words = [part for part in parts if part == part.lower()]
    if not words or not all(word in common for word in words):
        return set()
    word = "".join(parts).lower()
    return {word} | (plurals(word) if part_of_speech == "noun" else set())


class Dictionary:
    """The words of a language: by their letters, for joins of tiles, and as written, non-joiners and all."""

    def __init__(self, words):
        self._written = set(words)
        self._known = set(map(comparable, words))
        self._words = sorted(self._known)

    @classmethod
    def of(cls, language, terms=()):
        """`terms` are the language's own open compounds that the lists lack, written joined."""
        words = [word for package, file in WORD_LISTS[language].items() for word in read_list(package, file)]
        words += [word for package, file in TRIE_LISTS[language].items() for word in words_of(trie_words(package, file))]
        common = set(words)
        for package, file in COMPOUND_LISTS[language].items():
            words += compounds(read_list(package, file), common)
        lemmas = {part_of_speech: list(wordnet_lemmas(file)) for part_of_speech, file in WORDNET[language].items()}
        common |= {parts[0] for each in lemmas.values() for parts in each if len(parts) == 1 and parts[0].islower()}
        for part_of_speech, each in lemmas.items():
            words += [form for parts in each if len(parts) > 1 for form in compound_forms(parts, part_of_speech, common)]
        return cls(words + list(terms))

    @classmethod
    def curated(cls, language):
        """The words of the hand-kept lists alone: the large lists also hold forms that nobody would call a thing by
        (زیتونان), so a name's forms are looked up here."""
        return cls([word for package, file in WORD_LISTS[language].items() for word in read_list(package, file)])

    def __contains__(self, word):
        return word in self._known

    def spells(self, word):
        """Whether a list writes the word so, non-joiners included."""
        return written(word) in self._written

    def begins(self, prefix):
        """Whether some word begins so."""
        at = bisect_left(self._words, prefix)
        return at < len(self._words) and self._words[at].startswith(prefix)


def joined_words(tiles, longest, dictionary):
    """Each real word that two to `longest` of the tiles spell, each tile used once, with every spelling of it."""
    found = {}

    def extend(spelt, used):
        word = comparable("".join(spelt))
        if len(spelt) > 1 and word in dictionary:
            found.setdefault(word, []).append("+".join(spelt))
        if len(spelt) < longest and dictionary.begins(word):
            for at, tile in enumerate(tiles):
                if at not in used:
                    extend([*spelt, tile], used | {at})

    extend([], frozenset())
    return found


def tiles_of(draft):
    return sorted({part.letters for part in draft.offered() if not part.drawing})


def is_inflected(spelling, dictionary, forbidden):
    """Whether a join only adds an ending to a word (ما+هی+ت). آل+ت is no such join: آلت must never be shown."""
    *stem, ending = spelling.split("+")
    return ending in FARSI_ENDINGS and comparable("".join(stem)) in dictionary and spelt(spelling) not in forbidden


def other_real_words(draft, dictionary, forbidden=frozenset()):
    """The joins of a level's offered text parts into real words that it does not take, as their tiles spell them.
    Pictured words that it does not take are the fairness check's."""
    parts = draft.offered()
    tiles = tiles_of(draft)
    longest = max(len(answer.fragments) for answer in draft.answers) if draft.answers else 0
    taken = {comparable(term.letters) for term in draft.answers + [part for part in parts if part.drawing]}
    return sorted(
        spellings[0]
        for word, spellings in joined_words(tiles, longest, dictionary).items()
        if word not in taken and len(word) >= SHORTEST_WORD and not is_inflected(spellings[0], dictionary, forbidden)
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
    """Tiles that must not be shown, alone or joined, and joins of tiles into real words that a level refuses. A picture
    level may keep the joins that its authors chose as traps, unless they name a picture on screen."""

    def __init__(self, dictionary, forbidden, traps):
        self._dictionary = dictionary
        self._forbidden = Dictionary(forbidden)
        self._traps = traps
        self._levels = set()

    def faults(self, code, draft, names=frozenset()):
        """`names` are what players call the pictures on screen: the name check's."""
        tiles = tiles_of(draft)
        yield from (f'"{tile}" must never be a tile' for tile in tiles if comparable(tile) in self._forbidden)
        for word, spellings in sorted(joined_words(tiles, GLANCE, self._forbidden).items()):
            yield from (f'{spelling} spells "{word}", which must never be shown' for spelling in spellings)
        real = set(other_real_words(draft, self._dictionary, self._forbidden))
        found = {spelling for spelling in real if spelt(spelling) not in names}
        if is_text_only(draft):
            yield from (f"{spelling} is a real word too" for spelling in sorted(found))
            return
        level = comparable(f"{code}/{draft.answers[0].word}")
        self._levels.add(level)
        traps = self._traps.get(level, set())
        for spelling in sorted(found - traps):
            yield f"{spelling} is a real word too: list it in traps.txt under {level} if no picture on screen shows it"
        for spelling in sorted(traps - real):
            yield f"{spelling} under {level} in traps.txt is no longer on offer"

    def forbidden_traps(self):
        """Traps that spell a word that must never be shown, however many tiles they join."""
        for level, spellings in sorted(self._traps.items()):
            for spelling in sorted(spellings):
                if spelt(spelling) in self._forbidden:
                    yield f'{spelling} under {level} spells "{spelt(spelling)}", which must never be shown'

    def unused_levels(self):
        return sorted(self._traps.keys() - self._levels)


def spelt(spelling):
    return comparable(spelling.replace("+", ""))
