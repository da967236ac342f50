"""Turns a line of the sources into a draft: a level's answers and decoys, not yet built or shuffled."""

import hashlib
from dataclasses import dataclass, field, replace
from enum import Enum, auto

from .fairness import unintended_answers
from .sources import SourceError, Term, read_rebus, read_term

QUARTERS = (1, 2, 3, 4)


class Shape(Enum):
    EQUATIONS = auto()  # several words, each spelt in fragments and followed by its picture
    ONE_EQUATION = auto()  # one of those among near misses
    CLUE = auto()  # words that belong to one picture
    TILES = auto()
    REBUS = auto()
    BONUS = auto()
    PICTURE_WORDS = auto()


@dataclass
class Draft:
    shape: Shape
    rows: list[list[Term]]  # what the player must lay, row by row; a rebus or bonus level is won by any one
    answers: list[Term]
    decoys: list[Term] = field(default_factory=list)
    signs: list[str] = field(default_factory=list)
    main_picture: Term | None = None
    subject: str = ""

    def offered(self):
        """Pictures first. Alternatives share their parts; rows that are all to be solved must not."""
        parts = [part for row in self.rows for part in row]
        if self.shape in (Shape.REBUS, Shape.BONUS):
            parts = list(dict.fromkeys(parts))
        return sorted(parts + self.decoys, key=lambda part: not part.drawing)


def text_part(fragment):
    return Term(fragment, (fragment,))


def picture_part(term):
    return replace(term, fragments=(term.letters,))


def quarter(term, number):
    return Term(term.word, (), term.drawing, f"{term.variant}-{number}")


def spelt_out(term):
    """The fragments of a word, then its picture if it has one."""
    return [text_part(fragment) for fragment in term.fragments] + ([picture_part(term)] if term.drawing else [])


def terms(texts):
    return [read_term(text) for text in texts]


def equations(line):
    answers = terms(line.answers)
    return Draft(Shape.EQUATIONS, [*map(spelt_out, answers)], answers, terms(line.decoys), main_picture=answers[0])


def clue(line):
    picture, *answers = terms(line.answers)
    rows = [*map(spelt_out, answers)]
    return Draft(Shape.CLUE, rows, answers, terms(line.decoys), main_picture=picture, subject=line.label)


def picture_words(line):
    """The first term is the level's picture. It is one of the words too when it is written in fragments."""
    written = terms(line.answers)
    answers = [term for term in written if len(term.fragments) > 1]
    rows = [[*map(text_part, answer.fragments)] for answer in answers]
    return Draft(Shape.PICTURE_WORDS, rows, answers, main_picture=written[0], subject=line.label)


def tiles(line):
    """A decoy lends two opposite quarters, which can never make a picture."""
    answers = terms(line.answers)
    rows = [[quarter(answer, number) for number in QUARTERS] for answer in answers]
    decoys = [quarter(decoy, number) for decoy in terms(line.decoys) for number in (1, 4)]
    return Draft(Shape.TILES, rows, answers, decoys, main_picture=answers[0])


def rebus(line):
    rows, signs = zip(*map(read_rebus, line.answers))
    if any(other != signs[0] for other in signs):
        raise SourceError("the alternatives of a rebus must have the same signs")
    answers = list(dict.fromkeys(row[-1] for row in rows if row[-1].drawing))
    return Draft(Shape.REBUS, list(rows), answers, terms(line.decoys), signs[0], main_picture=answers[0])


def bonus(line):
    answers = terms(line.answers)
    signs = ["+"] * (len(answers[0].fragments) - 1) + (["="] if answers[0].drawing else [])
    return Draft(Shape.BONUS, [*map(spelt_out, answers)], answers, terms(line.decoys), signs)


def among_near_misses(line, others, pictures, texts, unfit=lambda draft: False):
    """One equation, and beside it other words' pictures with a fragment of each, so that all look possible. A decoy
    that would make another answer, or a level `unfit` for children, is passed over."""
    (answer,) = terms(line.answers)
    draft = Draft(Shape.ONE_EQUATION, [spelt_out(answer)], [answer], main_picture=answer)

    def lot(*names):  # a hash, so that a new word elsewhere seldom changes this level
        return hashlib.sha256(" ".join((answer.word, *names)).encode()).digest()

    for other in sorted(others, key=lambda term: lot(term.word)):
        offered = draft.offered()
        pictures_offered = sum(bool(part.drawing) for part in offered)
        bait = min(other.fragments, key=lambda fragment: (len(fragment) < 3, lot(fragment)))
        wanted = [picture_part(other)] if pictures_offered < pictures else []
        wanted += [text_part(bait)] if len(offered) - pictures_offered < texts else []
        if not wanted:
            return draft
        if any(other.drawing == part.drawing or part.letters in (bait, other.letters) for part in offered):
            continue
        draft.decoys += wanted
        if unintended_answers(draft) or unfit(draft):
            del draft.decoys[-len(wanted) :]
    raise SourceError("there are too few other equations to take decoys from")
