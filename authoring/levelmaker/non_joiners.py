"""Farsi answers joined from parts: the game shows them as written, so a missing non-joiner shows a misspelt word."""

from .sources import NON_JOINER

# A part that ends in this letter joins the next one into another letter shape, «واژهنامه» for «واژه‌نامه», unless a
# non-joiner keeps them apart. A part of that one letter begins a word, where it is a consonant (ه+ویج).
JOINING_END = "ه"
APART = (" ", NON_JOINER)


def joins(term):
    """Each part of a term but the last, and whether the word keeps it apart from the next."""
    word, at = term.word, 0
    for part in term.fragments[:-1]:
        letters = 0
        while letters < len(part):
            letters += word[at] not in APART
            at += 1
        yield part, at < len(word) and word[at] in APART


def missing_non_joiners(term, dictionary):
    """The parts after which the word needs a non-joiner, unless the dictionary writes it so."""
    parts = [part for part, apart in joins(term) if not apart and len(part) > 1 and part.endswith(JOINING_END)]
    if parts and all(dictionary.spells(word) for word in term.word.split()):
        return []
    return parts


def spelling_faults(draft, dictionary):
    for term in draft.answers:
        for part in missing_non_joiners(term, dictionary):
            yield f'"{term.word}" needs a zero-width non-joiner after "{part}", as the standard spelling has'
