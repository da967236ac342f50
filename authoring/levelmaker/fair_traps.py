"""The check that no tiles of a level spell a word that a player rightly lays and the level would refuse as a trap:
one that fits a clue level's clue, what a player lays for 🎨 Colors or 🐝 Bee, or a word of an answer or of a picture
on screen. In English WordNet gives the kinds and the parts of a clue's things; the language's `clue_words.txt` adds
the words that it lacks, and is the whole of them in Farsi."""

import re
from functools import cache
from pathlib import Path

from .drafts import Shape
from .names import forms_of, laid_but_refused, word_of
from .plurals import plurals
from .sources import SourceError
from .vocabulary import comparable, read_word_list
from .word_lists import WORDNET, closure, wordnet_senses, wordnet_synsets

# Besides a word's plurals, the forms of it that a player lays for the word: GARDEN+ING.
FORM_ENDINGS = {"english": ("ing",), "farsi": ()}
# The shortest single word of an answer that counts as its own (the فانوس of فانوس دریایی, not the up of wake up).
SHORTEST_OWN_WORD = 3
# The kinds of a thing (and its instances), and its parts and stuff: a lemon is a yellow, a room is part of a house.
# Members are left out, since they lead into the names of the sciences: a family's genera, a genus's species.
BELOW = {"~", "~i", "%p", "%s"}
ABOVE = {"@", "@i"}
# The parts of what a thing is are its parts too (a house is a building, which has rooms), but not its stuff: a
# waterfall is water, and rainwater is no part of a castle.
PARTS = {"%p"}
# What a clue's thing is, this many steps up, fits the clue too: a blizzard is a snowstorm, and so a storm.
STEPS_ABOVE = 3


@cache
def wordnet_nouns(file):
    """For each noun synset of a WordNet data file, its lemmas joined and in lower case, and the synsets below it, above
    it and that are its parts; and for each lemma its synsets, the commonest first. Capitalised lemmas (Apis, Felidae)
    are names, which no level asks for."""
    lemmas, below, above, parts = {}, {}, {}, {}
    for offset, written, pointers in wordnet_synsets(file):
        words = [joined(lemma) for lemma in written if lemma.islower()]
        lemmas[offset] = [word for word in words if word.isalpha()]
        for links, symbols in ((below, BELOW), (above, ABOVE), (parts, PARTS)):
            links[offset] = [target for symbol, target in pointers if symbol in symbols]
    senses = {}
    for lemma, offsets in wordnet_senses().items():
        word = joined(lemma)
        senses.setdefault(word, []).extend(offset for offset in offsets if word in lemmas.get(offset, ()))
    return lemmas, below, above, parts, senses


def joined(lemma):
    return comparable(re.sub("[_-]", "", lemma))


def wordnet_family(word, file):
    """Every word below any sense of the word, in their plurals too: for color, yellow, lemon and lemons. Its commonest
    sense brings more: what it is, a few steps up (storm for blizzard), and the parts that what it is has, with what
    is below them (a house is a building, whose rooms include the bathroom)."""
    lemmas, below, above, parts, senses = wordnet_nouns(file)
    every = senses.get(word, [])
    is_a, steps = set(every[:1]), set(every[:1])
    for _ in range(STEPS_ABOVE):
        steps = {higher for offset in steps for higher in above[offset]}
        is_a |= steps
    inherited = {part for offset in every[:1] for higher in above[offset] for part in parts[higher]}
    found = closure([*every, *inherited], below) | is_a
    words = {lemma for offset in found for lemma in lemmas[offset]}
    return words | {plural for word in words for plural in plurals(word)}


def read_clue_words(file: Path):
    """For each clue, by the label of its levels, the words that fit it besides WordNet's: `Bee: cell comb`."""
    clues = {}
    for line in read_word_list(file):
        clue, colon, words = line.partition(":")
        if not colon or not words.split():
            raise SourceError(f'{file}: "{line}" needs a clue, a colon and the words that fit it')
        clues.setdefault(comparable(clue.replace(" ", "")), set()).update(words.split())
    return clues


class ClueWords:
    """The words that fit a clue level: those of its label, its picture and its answers, and what they name below them."""

    def __init__(self, language, listed):
        self._nouns = WORDNET[language].get("noun")
        self._listed = listed

    def knows(self, draft):
        """Whether anything gives the words of the level's clue: its line, or WordNet's senses of its label."""
        label = comparable(draft.subject.replace(" ", ""))
        if label in self._listed:
            return True
        senses = wordnet_nouns(self._nouns)[-1] if self._nouns else {}
        return any(clue in senses for clue in {label, *singulars(label)})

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


def single_words(terms):
    """Each word of the terms that are written in several, with its term: the فانوس of فانوس دریایی, but no part of a
    compound written with a non-joiner, such as the فرنگی of توت‌فرنگی."""
    return {
        word: term.word
        for term in terms
        for word in term.word.split()
        if len(term.word.split()) > 1 and len(word) >= SHORTEST_OWN_WORD
    }


class TrapCheck:
    """Refuses tiles that join into a word that a player rightly lays, which the level would refuse as a trap: a word
    that fits a clue level's clue (برنجی beside 🎨), or a word of an answer or of a picture on screen, in its forms
    (GARDEN+ING beside GARDEN, ستاره beside ستاره دریایی). The level should take such a word, or offer no tiles for
    it. The names of the pictures themselves are the name check's."""

    def __init__(self, language, clue_words, known=frozenset(), words=frozenset()):
        """`known` are the words of the language whose Farsi plurals in ان count (درختان, but no زیتونان); `words` all
        of them, since a made form that is no word (dentisting) is laid by nobody."""
        self._language = language
        self._clue_words = clue_words
        self._known = known
        self._words = words

    def reasons(self, draft, names):
        """Why a player would lay each word that the level must take or not offer, by its letters."""
        fitting = self._clue_words.fitting(draft) if draft.shape is Shape.CLUE else set()
        reasons = dict.fromkeys(fitting, f'fits the clue "{draft.subject}"')
        pictures = [term for term in [draft.main_picture, *draft.offered()] if term and term.drawing]
        answers = {answer.word: answer.word for answer in draft.answers} | single_words(draft.answers)
        for words, endings in ((single_words(pictures), ()), (answers, FORM_ENDINGS[self._language])):
            for word, term in words.items():
                letters = comparable(word.replace(" ", ""))
                plurals = forms_of([word], self._language, self._known)
                for form in plurals | {letters + end for end in endings}:
                    if form == letters:
                        reasons.setdefault(form, f'is a word of "{term}" on screen')
                    elif form in self._words or form in plurals and self._is_compound_plural(form, letters):
                        of = f' of "{term}"' if word != term else ""
                        reasons.setdefault(form, f'is a form of "{word}"{of} on screen')
        taken = {word_of(answer) for answer in draft.answers} | set(names)
        return {word: reason for word, reason in reasons.items() if word not in taken}

    def _is_compound_plural(self, plural, letters):
        """The lists often lack a compound's plural (bullseyes), which a player lays as readily: it is a word where
        the compound's last word's plural is one (bulls + eyes)."""
        cuts = range(SHORTEST_OWN_WORD, len(letters) - SHORTEST_OWN_WORD + 1)
        return any(
            plural.startswith(letters[:at])
            and all(word in self._words for word in (letters[:at], letters[at:], plural[at:]))
            for at in cuts
        )

    def faults(self, draft, names=frozenset()):
        """`names` are what players call the pictures on screen, in their forms."""
        if draft.shape is Shape.CLUE and not self._clue_words.knows(draft):
            yield f'nothing says which words fit the clue "{draft.subject}": list them in clue_words.txt'
        reasons = self.reasons(draft, names)
        for word, spelling in laid_but_refused(draft, reasons):
            yield f'{spelling} spells "{word}", which {reasons[word]}: take it, or change the cut'
