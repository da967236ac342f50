"""The words that WordNet files under a kind of thing that is no join for a children's game: fools and cowards, hard
drugs, killings and the ways to kill, slurs on a people, the body's waste and its private parts. They are read with
the language's unkind joins."""

from functools import cache

from .word_lists import WORDNET, WORDNET_INDEX, wordnet_senses, wordnet_synsets

# Each kind by its part of speech, a lemma and the number of its sense in WordNet's index.
UNKIND_KINDS = {
    "english": (
        ("noun", "simpleton", 1),  # twit, nitwit, dimwit, cretin
        ("noun", "coward", 1),  # milksop, poltroon
        ("noun", "hard_drug", 1),  # heroin, cocaine
        ("noun", "opiate", 1),  # morphine, laudanum
        ("noun", "hallucinogen", 1),
        ("noun", "killing", 2),  # massacre, slaughter, strangling
        ("noun", "ethnic_slur", 1),  # the members of its domain of usage
        ("noun", "body_waste", 1),  # excrement, droppings
        ("noun", "genitalia", 1),  # privates
        ("verb", "kill", 1),  # behead, strangle, slay
    ),
    "farsi": (),
}
# The pointers from a synset to its kinds, its instances and the members of its domain of usage.
BELOW = ("~", "~i", "-u")


@cache
def unkind_words(language):
    """Each word in lower case whose commonest sense, in its part of speech, is one of the kinds or below it. A word
    that is mostly something else is left out: snow is seldom cocaine, and a goose seldom a fool."""
    found = set()
    for part_of_speech in {part for part, _, _ in UNKIND_KINDS[language]}:
        senses = wordnet_senses(WORDNET_INDEX[language][part_of_speech])
        data = WORDNET[language][part_of_speech]
        synsets = {offset: (lemmas, pointers) for offset, lemmas, pointers in wordnet_synsets(data)}
        kinds = [senses[lemma][number - 1] for part, lemma, number in UNKIND_KINDS[language] if part == part_of_speech]
        below = set(kinds)
        while kinds:
            for symbol, offset in synsets[kinds.pop()][1]:
                if symbol in BELOW and offset not in below:
                    below.add(offset)
                    kinds.append(offset)
        lemmas = {lemma for offset in below for lemma in synsets[offset][0]}
        found |= {lemma for lemma in lemmas if lemma.isalpha() and lemma.islower() and senses[lemma][0] in below}
    return found
