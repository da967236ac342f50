"""The nouns that WordNet files under a kind of thing that is no join for a children's game: fools and cowards, hard
drugs, killings, slurs on a people, the body's waste and its private parts. They are read with the language's unkind
joins."""

from functools import cache

from .word_lists import WORDNET, noun_senses, wordnet_synsets

# Each kind by a lemma and the number of its sense in WordNet's index.
UNKIND_KINDS = {
    "english": (
        ("simpleton", 1),  # twit, nitwit, dimwit, cretin
        ("coward", 1),  # milksop, poltroon
        ("hard_drug", 1),  # heroin, cocaine
        ("opiate", 1),  # morphine, laudanum
        ("hallucinogen", 1),
        ("killing", 2),  # massacre, slaughter, strangling
        ("ethnic_slur", 1),  # the members of its domain of usage
        ("body_waste", 1),  # excrement, droppings
        ("genitalia", 1),  # privates
    ),
    "farsi": (),
}
# The pointers from a synset to its kinds, its instances and the members of its domain of usage.
BELOW = ("~", "~i", "-u")


@cache
def unkind_nouns(language):
    """Each noun in lower case whose commonest sense is one of the kinds or below it. A noun that is mostly something
    else is left out: snow is seldom cocaine, and a goose seldom a fool."""
    kinds = UNKIND_KINDS[language]
    if not kinds:
        return set()
    senses = noun_senses(language)
    synsets = {offset: (lemmas, pointers) for offset, lemmas, pointers in wordnet_synsets(WORDNET[language]["noun"])}
    below = [senses[lemma][number - 1] for lemma, number in kinds]
    seen = set(below)
    while below:
        for symbol, offset in synsets[below.pop()][1]:
            if symbol in BELOW and offset not in seen:
                seen.add(offset)
                below.append(offset)
    lemmas = {lemma for offset in seen for lemma in synsets[offset][0]}
    return {lemma for lemma in lemmas if lemma.isalpha() and lemma.islower() and senses.get(lemma, [""])[0] in seen}
