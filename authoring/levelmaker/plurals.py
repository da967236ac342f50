"""The plurals of an English noun, by rule and from WordNet's exceptions, for the checks that read a name, a compound
or a forbidden word in its forms."""

from functools import cache

from .word_lists import noun_exceptions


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
        found |= {word[:at] + plural for plural in noun_plurals().get(word[at:], ())}
    return found


@cache
def noun_plurals():
    """For each noun of WordNet's exceptions, its irregular plurals: but the lines whose form is the noun's own (his)."""
    by_noun = {}
    for form, *nouns in noun_exceptions():
        for noun in nouns:
            if noun != form and form.isalpha():
                by_noun.setdefault(noun, set()).add(form)
    return by_noun
