"""Finds what would make a level unfair: a right answer that the game would refuse, or one that comes twice."""

from collections import Counter
from itertools import permutations


def spellings(word, fragments):
    """Every way to spell a word with some of the fragments, each used once."""
    if not word:
        yield ()
    for fragment in fragments:
        if word.startswith(fragment):
            for rest in spellings(word[len(fragment) :], fragments - {fragment}):
                yield (fragment, *rest)


def true_rebuses(parts, signs):
    for row in permutations(parts, len(signs) + 1):
        results = {row[0].letters}
        for sign, term in zip(signs[:-1], row[1:]):
            if sign == "+":
                results = {text + term.letters for text in results}
            else:
                results = {rest for text in results for rest in without(text, term.letters)}
        if row[-1].letters in results:
            yield row


def without(text, letters):
    return [text[:at] + text[at + len(letters) :] for at in range(len(text)) if text.startswith(letters, at)]


def unintended_answers(draft):
    """Rows that can be laid from the offered parts and are right, but are not the level's own."""
    parts = draft.offered()
    if "=" in draft.signs:
        rows = true_rebuses(parts, draft.signs)
        return [" ".join(part.word for part in row) for row in rows if list(row) not in draft.rows]
    fragments = {part.letters for part in parts if not part.drawing}
    words = {term.letters for term in draft.answers + parts if term.drawing or len(term.fragments) > 1} - {""}
    intended = {answer.fragments for answer in draft.answers}
    return ["+".join(found) for word in sorted(words) for found in spellings(word, fragments) if found not in intended]


def repeated(names):
    return [name for name, count in Counter(names).items() if count > 1]


def faults_of_level(draft):
    parts = draft.offered()
    yield from (f"{row} is right too" for row in unintended_answers(draft))
    yield from (f'"{word}" is offered twice' for word in repeated(part.name for part in parts))
    whole_pictures = [part.drawing for part in parts if part.drawing and part.letters]
    yield from (f"{drawing} is offered twice" for drawing in repeated(whole_pictures))
    if "=" in draft.signs:
        true = set(true_rebuses(parts, draft.signs))
        yield from (f'"{row[-1].word}" does not add up' for row in draft.rows if tuple(row) not in true)


def repeated_answers(drafts):
    return repeated(answer.letters for draft in drafts for answer in draft.answers)
