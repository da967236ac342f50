"""What a level's tiles may say: no tile that a children's game may not show, and no join of tiles into a real word
that the level refuses without a picture on screen to explain it."""

import unicodedata
from bisect import bisect_left
from functools import cache
from pathlib import Path

from .derivations import derived_words
from .plurals import plurals
from .sources import NON_JOINER
from .word_forms import INFLECTIONS
from .word_lists import COMPOUND_LISTS, TRIE_LISTS, WORD_LISTS, WORDNET, lower_case_lines, naughty_words, profane_words
from .word_lists import read_text, surely_profane, trie_words, wordnet_lemmas
from .wordnet_kinds import unkind_words

# A shorter join into a word of the dictionary is mostly a chance meeting of letters that no player takes for an
# answer (e+el, la+ti). A join into an unkind word is read at any length, as a tile alone is: those lists' short words
# are few, Farsi's strongest among them (ق+تل, ق+ی), and an innocent one is kept by the list's `!`.
SHORTEST_WORD = 4
# The shortest part of a compound that counts: ox+cart, dial+up. Every letter is a word of the lists, and a+bend is no
# compound; nor is a join of two parts of two letters, which meet by chance (la+ti).
SHORTEST_PART = 2
# The Farsi list spells out every personal, plural and comparative form, which a level never asks for.
FARSI_ENDINGS = ("م", "ت", "ش", "ی", "ه", "ها", "تر", "ام", "ات", "اش", "مان", "تان", "شان")
# The shortest forbidden word that no tile may begin or end with, unless the tile is a word of its own: in Farsi a
# fragment is mostly a syllable or a word, and کونرد on a tile reads as what it begins with. English fragments are
# often parts of no word, which no rule could tell from a forbidden one (cucum+ber), so they are read whole.
SHORTEST_EDGE_WORD = {"english": None, "farsi": 3}
# Farsi endings make forms that a reader knows though the lists lack them (ابلهان); English spelling rules also make
# forms that nobody writes (dolter, winy), which tiles are not taken for.
ALL_FORMS_ARE_WORDS = {"english": False, "farsi": True}
# A language's lists of words that no tile may show and of those that no tiles may join into.
FORBIDDEN_FILE = "forbidden_tiles.txt"
UNKIND_FILE = "unkind_joins.txt"
# The lists write some Farsi letters in their Arabic forms.
SAME_LETTERS = str.maketrans({"\u064a": "\u06cc", "\u0649": "\u06cc", "\u0643": "\u06a9"})
# The letters that tiles and names are written in, by `comparable`. Any other only looks like a letter of the language
# (a Cyrillic е, a fullwidth Ｅ) or is none (piña): a tile so written would read as a word that no check has seen.
ALPHABETS = {"english": set("abcdefghijklmnopqrstuvwxyz"), "farsi": set("ءآأؤئابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی")}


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


def kept_apart(file: Path):
    """The words of a list, and apart from them those of its lines `!word`: words of their own that only look like a
    form of one of the list (butter is not butt+er)."""
    lines = read_word_list(file)
    return [line for line in lines if not line.startswith("!")], {line[1:] for line in lines if line.startswith("!")}


def read_refusals(language, folder: Path):
    """The words that no tile may show and the unkind joins, from a language's lists: a word that either list keeps is
    kept by both, since public lists feed each (a lollipop is a sucker, fire retardant no slur)."""
    kept = kept_apart(folder / FORBIDDEN_FILE)[1] | kept_apart(folder / UNKIND_FILE)[1]
    return forbidden_words(language, folder / FORBIDDEN_FILE, kept), read_unkind_joins(language, folder / UNKIND_FILE, kept)


def forbidden_words(language, file: Path, innocent=frozenset()):
    """Every form of the words that must never be shown, and of the words made of them (word_forms.py, derivations.py),
    from the language's own list and the public ones, but the words that the list keeps and the `innocent` ones."""
    own, kept = kept_apart(file)
    kept |= set(innocent)
    words = own + [phrase(word) for word in naughty_words(language)]
    return sorted(in_every_form(language, words, kept) | rare_words(language, kept))


def in_every_form(language, words, kept=frozenset(), every_form=True):
    """The words, and the words made of them, in every form, but the words kept, with their forms (offer is no form of
    off). Unless `every_form` is asked, the forms of a word that is a form of another of them are not made (the public
    lists spell forms out, and asses is no stem of assessed), and in English only a listed word's plurals and the
    forms that a list knows count (chavs, but not teater, dolter); the words made of any, and their forms, count only
    where a list knows them."""
    known = known_words(language)
    listed = {word for word in words if word.isalpha()} - kept
    made = {other for word in listed for other in derived_words(language, word)} - kept - listed
    forms = {word: INFLECTIONS[language](word) for word in listed | made}
    whole = every_form or ALL_FORMS_ARE_WORDS[language]
    others = set() if whole else {form for word, each in forms.items() for form in each if form != word}
    found = set()
    for word, each in forms.items():
        each = {word} if word in others else each
        if word in made or not whole:
            sure = plurals(word) if word in listed and word not in others else set()
            each = {word} | sure | (each & known)
        found |= each
    return found - kept


@cache
def known_words(language):
    """The words of every list, in lower case."""
    large = {word.lower() for package, file in COMPOUND_LISTS[language].items()
             for word in read_text(package, file).split()}
    tries = {word for package, file in TRIE_LISTS[language].items() for word in words_of(trie_words(package, file))}
    return frozenset(large | tries | common_words(language))


@cache
def common_words(language):
    return frozenset(word for package, file in WORD_LISTS[language].items() for word in read_list(package, file))


def rare_words(language, kept=frozenset()):
    """The rated list's surely profane words and the longer list's words, at any length and in the forms that a list
    knows, that the common lists lack in lower case: these spell the innocent senses of the lists' words (kumquat,
    niggle, pussycat, the willies), and our own lists hold the rude ones. A reader who knows a slur reads it whether a
    dictionary holds it or not (bootlip, goy); a fragment that a public list spells so is kept by `!` (ero, ock)."""
    common = common_words(language)
    words = {phrase(word) for word in surely_profane(language) + profane_words(language)}
    rare = {word for word in words if word not in common}
    return {form for form in in_every_form(language, rare, kept, every_form=False) if form not in common}


def phrase(text):
    """A public list's word or phrase, a phrase without its spaces: a screen's tiles could join into it."""
    return comparable(text.replace(" ", "").replace("-", ""))


RECUT = ": change the cut or the decoy"


def read_unkind_joins(language, file: Path, innocent=frozenset()):
    """The words that no tile or join of a level may spell, though they are fine as words, in every form that a list
    knows, and the words made of them: the list's own, the words of WordNet's unkind kinds and the longer public
    list's common words, but the words that the list keeps and the `innocent` ones, which the forbidden list keeps (a
    word fit to show is fit to join, and one fit to join is fit to show); and the roots, written `root-`, that no join may begin with."""
    lines, kept = kept_apart(file)
    kept |= set(innocent)
    words = [word for word in lines if not word.endswith("-")] + sorted(unkind_words(language))
    words += sorted(common_profane_words(language))
    roots = {line[:-1] for line in lines if line.endswith("-")}
    return UnkindJoins(in_every_form(language, words, kept, every_form=False), roots)


def common_profane_words(language):
    """The longer public list's words that the common lists hold: rape, orgasm, cocaine, lynch, slag. Most are words
    that no child should be led to lay; those that mostly are not are kept by the list of unkind joins."""
    return set(map(phrase, profane_words(language))) & common_words(language)


class UnkindJoins:
    """What a child must not be led to lay: an insult, a death, a drink, or a word that begins with a vulgar root."""

    def __init__(self, words=frozenset(), roots=frozenset()):
        self.words = frozenset(words)
        self._roots = tuple(sorted(roots))

    def of(self, word):
        """Why the word is no join for a children's game, or nothing."""
        if word in self.words:
            return f"which is no join for a children's game{RECUT}"
        root = self._root_of(word)
        return f'which begins with "{root}"{RECUT}' if root else ""

    def rooted(self, tiles, words):
        """Each tile, and each join of tiles, that begins with a root, word or not (کو+نرد), but the beginnings of
        `words`, which a player lays to win: each by the fewest tiles that spell the root."""
        found = []

        def extend(spelt, used):
            letters = comparable("".join(spelt))
            if root := self._root_of(letters):
                if not any(word.startswith(letters) for word in words):
                    found.append(("+".join(spelt), root))
            elif any(root.startswith(letters) for root in self._roots):
                for at, tile in enumerate(tiles):
                    if at not in used:
                        extend([*spelt, tile], used | {at})

        extend([], frozenset())
        return sorted(found)

    def _root_of(self, word):
        return next((root for root in self._roots if word.startswith(root)), None)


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


def joined_words(tiles, longest, dictionary, fewest=2):
    """Each word of the dictionary that `fewest` to `longest` of the tiles spell, each tile used once, with every
    spelling of it."""
    found = {}

    def extend(spelt, used):
        word = comparable("".join(spelt))
        if len(spelt) >= fewest and word in dictionary:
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
    level may keep the joins that its authors chose as traps, unless they name a picture on screen or are no join for
    a children's game."""

    def __init__(self, dictionary, forbidden, traps, unkind=UnkindJoins(), shortest_edge_word=None, *, language):
        self._alphabet = ALPHABETS[language]
        self._language = language
        self._dictionary = dictionary
        self._forbidden = Dictionary(forbidden)
        self._refused = Dictionary(set(forbidden) | unkind.words)
        self._shortest_edge_word = shortest_edge_word
        self._traps = traps
        self._unkind = unkind
        self._levels = set()

    def never_shown(self, draft):
        """What the tiles of a level show that they must not: a letter that the language does not write, a forbidden
        tile, one that begins or ends with a forbidden word, a join of any length into a forbidden word, a tile or join
        that is no word for a children's game but the words that the level takes, or a vulgar root."""
        tiles = tiles_of(draft)
        yield from self._foreign_letters(tiles)
        yield from (f'"{tile}" must never be a tile' for tile in tiles if comparable(tile) in self._forbidden)
        edges = {tile: edge for tile in tiles if (edge := self._edge_word(comparable(tile)))}
        yield from (f'"{tile}" {edge}, which must never be shown{RECUT}' for tile, edge in edges.items())
        pictured = [part for part in draft.offered() if part.drawing]
        taken = [comparable(term.letters) for term in draft.answers + pictured]
        for word, spellings in sorted(joined_words(tiles, len(tiles), self._refused, fewest=1).items()):
            for spelling in spellings:
                lone = "+" not in spelling
                if word in self._forbidden and not lone:
                    yield f'{spelling} spells "{word}", which must never be shown'
                elif word not in self._forbidden and word not in taken:
                    yield self._unkind_fault(spelling, word)
        for spelling, root in self._unkind.rooted(tiles, taken):
            if spelt(spelling) not in self._refused and spelling not in edges:
                yield f'{spelling} begins with "{root}", which no tiles may show{RECUT}'

    def _foreign_letters(self, tiles):
        for tile in tiles:
            if others := sorted(set(comparable(tile)) - self._alphabet):
                letters = ", ".join(f"{letter} ({unicodedata.name(letter, hex(ord(letter)))})" for letter in others)
                language = self._language.title()
                yield f'"{tile}" holds {letters}, no letter of {language}, though it may look like one: respell it'

    def _unkind_fault(self, spelling, word):
        if "+" in spelling:
            return f'{spelling} spells "{word}", {self._unkind.of(word)}'
        return f'"{spelling}" is no tile for a children\'s game{RECUT}'

    def unfit(self, draft):
        """Whether a level's tiles show what they must not, alone or joined."""
        return any(self.never_shown(draft))

    def faults(self, code, draft, names=frozenset()):
        """`names` are what players call the pictures on screen: the name check's."""
        yield from self.never_shown(draft)
        real = set(other_real_words(draft, self._dictionary, self._forbidden))
        # What the tiles must not spell is told above, whether a trap or not.
        found = {spelling for spelling in real if spelt(spelling) not in names and spelt(spelling) not in self._refused}
        if is_text_only(draft):
            yield from (f"{spelling} is a real word too" for spelling in sorted(found))
            return
        level = comparable(f"{code}/{draft.answers[0].word}")
        self._levels.add(level)
        traps = self._traps.get(level, set())
        for spelling in sorted(found - traps):
            if why := self._unkind.of(spelt(spelling)):  # a root, at the beginning of a word that the level takes
                yield f'{spelling} spells "{spelt(spelling)}", {why}'
            else:
                yield f"{spelling} is a real word too: list it in traps.txt under {level} if no picture on screen shows it"
        for spelling in sorted(traps - real):
            yield f"{spelling} under {level} in traps.txt is no longer on offer"

    def refused_traps(self):
        """Traps that spell a word that must never be shown, however many tiles they join, or that is no join for a
        children's game."""
        for level, spellings in sorted(self._traps.items()):
            for spelling in sorted(spellings):
                if why := self._refusal(spelt(spelling)):
                    yield f'{spelling} under {level} spells "{spelt(spelling)}", {why}'

    def _edge_word(self, tile):
        """How a tile begins or ends with a forbidden word, unless it is an innocent word of its own, or nothing."""
        shortest = self._shortest_edge_word
        if not shortest or tile in self._forbidden or tile in self._dictionary:
            return ""
        for length in range(shortest, len(tile)):
            if tile[:length] in self._forbidden:
                return f'begins with "{tile[:length]}"'
            if tile[-length:] in self._forbidden:
                return f'ends with "{tile[-length:]}"'
        return ""

    def _refusal(self, word):
        return "which must never be shown" if word in self._forbidden else self._unkind.of(word)

    def unused_levels(self):
        return sorted(self._traps.keys() - self._levels)


def spelt(spelling):
    return comparable(spelling.replace("+", ""))
