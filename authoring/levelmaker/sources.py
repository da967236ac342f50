"""Reads the hand-written level sources. Their notation is described in docs/authoring.md."""

import re
from dataclasses import dataclass, field
from pathlib import Path

VARIATION_SELECTOR = "\ufe0f"
# Farsi compounds keep their letters apart with it where the standard spelling does; a tile never holds it.
NON_JOINER = "\u200c"
LETTERS = r"(?:[^\W\d]|\u200c)+"
TERM = re.compile(rf"(?P<drawing>\{{\w+\}}|\W*?)(?P<spelling>{LETTERS}(?:\+{LETTERS})*)(?P<variant>\d*)")
HEADING = re.compile(r"\[(?P<code>\w+)\]\s*(?P<title>.*)")


class SourceError(Exception):
    """A fault in the sources, with the place to mend it."""


@dataclass(frozen=True)
class Term:
    """A word in fragments, with the emoji or {scene} that shows it if it has one. The word is spelt as it is read, with
    its blanks and non-joiners; the fragments hold letters alone."""

    word: str
    fragments: tuple[str, ...]
    drawing: str = ""
    variant: str = ""  # digits that tell two pictures of one word apart

    @property
    def name(self):
        return self.word + self.variant

    @property
    def letters(self):
        return "".join(self.fragments)


@dataclass
class Line:
    """One level: `label: answers | decoys`."""

    place: str
    label: str
    answers: list[str]
    decoys: list[str]


@dataclass
class Section:
    code: str
    title: str
    lines: list[Line] = field(default_factory=list)


def read_term(text):
    match = TERM.fullmatch(text.replace(VARIATION_SELECTOR, ""))
    if not match:
        raise SourceError(f'"{text}" is neither a word nor a picture')
    spelling = match["spelling"]
    fragments = spelling.replace("_", "").replace(NON_JOINER, "").split("+")
    word = spelling.replace("+", "").replace("_", " ")
    return Term(word, tuple(fragments), match["drawing"], match["variant"])


def read_rebus(text):
    """The terms of `🐻bear-b=👂ear` and the signs between them."""
    pieces = re.split(r"([-+=])", text)
    return [read_term(piece) for piece in pieces[::2]], pieces[1::2]


def read_sections(file: Path):
    sections = []
    for number, text in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        place = f"{file}:{number}"
        if not text.strip() or text.startswith("#"):
            continue
        if heading := HEADING.fullmatch(text):
            sections.append(Section(heading["code"], heading["title"]))
        elif sections:
            label, _, level = text.rpartition(":")
            answers, _, decoys = level.partition("|")
            sections[-1].lines.append(Line(place, label, answers.split(), decoys.split()))
        else:
            raise SourceError(f"{place}: a level must follow a [heading]")
    return sections
