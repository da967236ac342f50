"""The plurals of an English noun, by rule and from WordNet's exceptions, for the checks that read a name, a compound
or a forbidden word in its forms; and a word's other irregular forms, from the same lists."""

from functools import cache

from .word_lists import exceptions


def plurals(word):
    """bags, boxes, heroes and pianos, berries"""
    if word.endswith(("s", "x", "z", "ch", "sh")):
        return {word + "es"}
    if word.endswith("y") and not word.endswith(("ay", "ey", "oy", "uy")):
        return {word[:-1] + "ies"}
    return {word + "s", word + "es"} if word.endswith("o") else {word + "s"}


def irregular_plurals(word):
    """men, snowmen, wolves, dormice, teeth, as WordNet's exceptions give them for the word or for its last part. A
    last part is read after two letters or more, so that box is not b+ox; a few made forms are no words (humen), which
    no tiles spell."""
    found = set()
    for at in (0, *range(2, len(word) - 1)):
        found |= {word[:at] + plural for plural in exceptional_forms("noun").get(word[at:], ())}
    return found


def irregular_forms(word):
    """The irregular plurals, and a verb's or an adjective's irregular forms: dying, bitten, drunk, worse, ugliest."""
    others = (exceptional_forms(part_of_speech).get(word, set()) for part_of_speech in ("verb", "adj"))
    return irregular_plurals(word).union(*others)


@cache
def exceptional_forms(part_of_speech):
    """For each word of WordNet's exceptions, its irregular forms: but the lines whose form is the word's own (his)."""
    by_word = {}
    for form, *words in exceptions(part_of_speech):
        for word in words:
            if word != form and form.isalpha():
                by_word.setdefault(word, set()).add(form)
    return by_word
