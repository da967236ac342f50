"""The check that no trap is a word that a player rightly lays: one that fits a clue level's clue, what a player lays
for 🎨 Colors or 🐝 Bee, or one that names an answer or a picture on screen. In English WordNet gives the kinds and the
parts of a clue's things; the language's `clue_words.txt` adds the words that it lacks, and is the whole of them in
Farsi."""

import re
from functools import cache
from pathlib import Path

from .drafts import Shape
from .names import forms_of, word_of
from .plurals import plurals
from .sources import SourceError
from .vocabulary import comparable, read_word_list, spelt, tiles_of
from .word_lists import WORDNET, wordnet_synsets

# Besides a word's plurals, the forms of it that a player lays for the word: GARDEN+ING.
FORM_ENDINGS = {"english": ("ing",), "farsi": ()}
# The shortest single word of an answer that counts as its own (the فانوس of فانوس دریایی, not the up of wake up).
SHORTEST_OWN_WORD = 3
# The kinds of a thing (and its instances), and its parts and stuff: a lemon is a yellow, a room is part of a house.
# Members are left out, since they lead into the names of the sciences: a family's genera, a genus's species.
BELOW = {"~", "~i", "%p", "%s"}


@cache
def wordnet_nouns(file):
    """For each noun synset of a WordNet data file, its lemmas joined and in lower case, and the synsets below it; and
    for each lemma its synsets. Capitalised lemmas (Apis, Felidae) are names, which no level asks for."""
    lemmas, below, senses = {}, {}, {}
    for offset, written, pointers in wordnet_synsets(file):
        words = [comparable(re.sub("[_-]", "", lemma)) for lemma in written if lemma.islower()]
        lemmas[offset] = [word for word in words if word.isalpha()]
        for word in lemmas[offset]:
            senses.setdefault(word, []).append(offset)
        below[offset] = [target for symbol, target in pointers if symbol in BELOW]
    return lemmas, below, senses


def wordnet_family(word, file):
    """Every word below any sense of the word, in their plurals too: for color, yellow, lemon and lemons."""
    lemmas, below, senses = wordnet_nouns(file)
    seen, waiting = set(), list(senses.get(word, ()))
    while waiting:
        offset = waiting.pop()
        if offset not in seen:
            seen.add(offset)
            waiting += below[offset]
    words = {lemma for offset in seen for lemma in lemmas[offset]}
    return words | {plural for word in words for plural in plurals(word)}


def read_clue_words(file: Path):
    """For each clue, by the label of its levels, the words that fit it besides WordNet's: `Bee: cell comb`."""
    clues = {}
    for line in read_word_list(file):
        clue, colon, words = line.partition(":")
        if not colon or not words.split():
            raise SourceError(f'{file}: "{line}" needs a clue, a colon and the words that fit it')
        clues.setdefault(clue.replace(" ", ""), set()).update(words.split())
    return clues


class ClueWords:
    """The words that fit a clue level: those of its label, its picture and its answers, and what they name below them."""

    def __init__(self, language, listed):
        self._nouns = WORDNET[language].get("noun")
        self._listed = listed

    def fitting(self, draft):
        clues = {comparable(draft.subject.replace(" ", "")), *map(word_of, [draft.main_picture, *draft.answers])}
        clues |= {singular for clue in clues for singular in singulars(clue)}
        found = set().union(*(self._listed.get(clue, set()) for clue in clues))
        if self._nouns:
            found = found.union(*(wordnet_family(clue, self._nouns) for clue in clues))
        return found


def singulars(word):
    """Labels are often plural (Colors, Movies): the words of which the label may be a plural."""
    return {word[: -len(ending)] + stem for ending, stem in (("ies", "y"), ("es", ""), ("s", "")) if word.endswith(ending)}


def own_words(terms, names):
    """The words of the answers and pictures on screen, and their single words (فانوس of فانوس دریایی, but no part of
    a compound written with a non-joiner, such as the فرنگی of توت‌فرنگی), with the names of the pictures."""
    singles = {word for term in terms for word in term.word.split() if len(word) >= SHORTEST_OWN_WORD}
    return {term.word for term in terms} | singles | set(names)


def forms_named(words, language, known):
    """For each form of the words, by its letters, the word: its plurals (in Farsi those that `known` holds) and
    doings."""
    named = {}
    for word in sorted(words, reverse=True):
        letters = comparable(word.replace(" ", ""))
        for form in forms_of([word], language, known) | {letters + ending for ending in FORM_ENDINGS[language]}:
            named[form] = word
    return named


class TrapCheck:
    """Refuses a trap that a player rightly lays: one that fits its clue level's clue (برنجی beside 🎨), or that is a
    word of an answer or of a picture on screen, in its forms (GARDEN+ING beside GARDEN, ستاره beside ستاره دریایی). The
    level should take such a word, or offer no tiles for it."""

    def __init__(self, traps, language, clue_words, known=frozenset()):
        """`known` are the words of the language whose Farsi plurals in ان count (درختان, but no زیتونان)."""
        self._traps = traps
        self._language = language
        self._clue_words = clue_words
        self._known = known

    def faults(self, code, draft, names=frozenset()):
        """`names` are what players call the pictures on screen."""
        if not draft.answers:
            return
        level = comparable(f"{code}/{draft.answers[0].word}")
        tiles = set(tiles_of(draft))
        lengths = {sum(not part.drawing for part in row) for row in draft.rows}  # only these many tiles make a row
        offered = [
            spelling for spelling in sorted(self._traps.get(level, ()))
            if set(spelling.split("+")) <= tiles and len(spelling.split("+")) in lengths
        ]
        fitting = self._clue_words.fitting(draft) if draft.shape is Shape.CLUE else set()
        terms = [term for term in [draft.main_picture, *draft.answers, *draft.offered()] if term and term.drawing]
        named = forms_named(own_words([*terms, *draft.answers], names), self._language, self._known)
        for spelling in offered:
            word = spelt(spelling)
            if word in fitting:
                why = f'fits the clue "{draft.subject}"'
            elif word in named:
                why = f'names "{named[word]}", which is on screen'
            else:
                continue
            yield f"{spelling} under {level} in traps.txt {why}: take it, or change the cut"
