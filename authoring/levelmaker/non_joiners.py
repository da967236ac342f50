"""Farsi answers joined from parts: the game shows them as written, so a missing non-joiner shows a misspelt word, and a
tile draws its letters joined, so one that holds a blank or a non-joiner shows letters that no word has."""

import unicodedata

from .sources import NON_JOINER

# A part that ends in this letter joins the next one into another letter shape, «واژهنامه» for «واژه‌نامه», unless a
# non-joiner keeps them apart. A part of that one letter begins a word, where it is a consonant (ه+ویج).
JOINING_END = "ه"
APART = (" ", NON_JOINER)
GAP_NAMES = {" ": "blank", NON_JOINER: "zero-width non-joiner"}
# Letters that join the one before them and never the next; hamza joins neither.
JOIN_BEFORE_ONLY = set("آأؤإاةدذرزژوۀٱ")
HAMZA = "ء"


def joins(term):
    """Each part of a term but the last, and whether the word keeps it apart from the next."""
    word, at = term.word, 0
    for part in term.fragments[:-1]:
        letters = 0
        while letters < len(part):
            letters += word[at] not in APART
            at += 1
        yield part, at < len(word) and word[at] in APART


def gaps_in_parts(term):
    """Each part that holds a blank or non-joiner of its word, with the letters on its two sides and what is between."""
    word, at = term.word, 0
    for part in term.fragments:
        for index, letter in enumerate(part):
            gap = at
            while at < len(word) and word[at] in APART:
                at += 1
            if at > gap and index:
                yield part, part[index - 1], letter, word[gap]
            at += 1


def is_joining_letter(letter):
    return unicodedata.name(letter, "").startswith("ARABIC LETTER") and letter != HAMZA


def joins_next(letter):
    return is_joining_letter(letter) and letter not in JOIN_BEFORE_ONLY


def missing_non_joiners(term, dictionary):
    """The parts after which the word needs a non-joiner, unless the dictionary writes it so."""
    parts = [part for part, apart in joins(term) if not apart and len(part) > 1 and part.endswith(JOINING_END)]
    if parts and all(dictionary.spells(word) for word in term.word.split()):
        return []
    return parts


def joined_across_gaps(term, tiles):
    """The tiles that join two letters which the word keeps apart, as «رهد» of ستا+ره_د+ریایی joins ه to د."""
    for part, before, after, gap in gaps_in_parts(term):
        if part in tiles and joins_next(before) and is_joining_letter(after):
            yield (f'"{term.word}" has the tile "{part}", which joins "{before}" to "{after}" across the word\'s '
                   f"{GAP_NAMES[gap]}: cut it there")


def form_faults(draft):
    """Tiles of the level that show a letter in a form that its word does not give it."""
    # Only texts are drawn on tiles: a picture's word is not.
    tiles = {part.letters for part in draft.offered() if not part.drawing}
    for term in dict.fromkeys([*draft.answers, *(term for row in draft.rows for term in row), *draft.decoys]):
        yield from joined_across_gaps(term, tiles)


def spelling_faults(draft, dictionary):
    for term in draft.answers:
        for part in missing_non_joiners(term, dictionary):
            yield f'"{term.word}" needs a zero-width non-joiner after "{part}", as the standard spelling has'
    yield from form_faults(draft)
