"""Finds what would make a level unfair: a right answer that the game would refuse, or one that comes twice."""

from collections import Counter
from itertools import permutations

from .vocabulary import comparable


def spellings(word, fragments):
    """Every way to spell a word with some of the fragments, each used once."""
    if not word:
        yield ()
    for fragment in fragments:
        if word.startswith(fragment):
            for rest in spellings(word[len(fragment) :], fragments - {fragment}):
                yield (fragment, *rest)


def readings(part, names):
    """A rebus reads a picture by sound, so by any of its names: 🍳 is a pan, and an egg too."""
    return {part.letters} | {comparable(name.replace("_", "")) for name in names.get(part.drawing, ())}


def true_rebuses(parts, signs, names=None):
    """The rows that add up, each with the word that it reads each part as. `names` are the names of each picture; a
    picture is read by its own word alone without them."""
    names = names or {}
    for row in permutations(parts, len(signs) + 1):
        results = [((reading,), reading) for reading in readings(row[0], names)]
        for sign, term in zip(signs[:-1], row[1:]):
            pairs = [(read, text, letters) for read, text in results for letters in readings(term, names)]
            if sign == "+":
                results = [((*read, letters), text + letters) for read, text, letters in pairs]
            else:
                results = [((*read, letters), rest) for read, text, letters in pairs for rest in without(text, letters)]
        for read, text in results:
            if text in readings(row[-1], names):
                yield row, (*read, text)


def without(text, letters):
    return [text[:at] + text[at + len(letters) :] for at in range(len(text)) if text.startswith(letters, at)]


def read_as(row, read):
    """A row as the player reads it: `pan ("egg")` where a picture is read by another of its names."""
    return " ".join(part.word + (f' ("{letters}")' if letters != part.letters else "") for part, letters in zip(row, read))


def unintended_answers(draft, names=None):
    """Rows that can be laid from the offered parts and are right, but are not the level's own. `names` are the names of
    each picture, by which a rebus may read it."""
    parts = draft.offered()
    if "=" in draft.signs:
        rows = dict.fromkeys(read_as(row, read) for row, read in true_rebuses(parts, draft.signs, names)
                             if list(row) not in draft.rows)
        return list(rows)
    fragments = {part.letters for part in parts if not part.drawing}
    words = {term.letters for term in draft.answers + parts if term.drawing or len(term.fragments) > 1} - {""}
    intended = {answer.fragments for answer in draft.answers}
    return ["+".join(found) for word in sorted(words) for found in spellings(word, fragments) if found not in intended]


def repeated(names):
    return [name for name, count in Counter(names).items() if count > 1]


def faults_of_level(draft, names=None):
    """`names` are the names of each picture, which a rebus may read it by."""
    parts = draft.offered()
    yield from (f"{row} is right too" for row in unintended_answers(draft, names))
    yield from (f'"{word}" is offered twice' for word in repeated(part.name for part in parts))
    whole_pictures = [part.drawing for part in parts if part.drawing and part.letters]
    yield from (f"{drawing} is offered twice" for drawing in repeated(whole_pictures))
    if "=" in draft.signs:
        true = {row for row, _ in true_rebuses(parts, draft.signs)}
        yield from (f'"{row[-1].word}" does not add up' for row in draft.rows if tuple(row) not in true)


def repeated_answers(drafts):
    return repeated(answer.letters for draft in drafts for answer in draft.answers)
