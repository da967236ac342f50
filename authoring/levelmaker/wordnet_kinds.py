"""The words that WordNet files under a kind of thing that is no join for a children's game: insults of the mind and
of the body, illegal drugs and those who take them or drink, killers, killings, executions and the ways to kill,
terrorism, prostitution and sexual acts, slurs on a people, the body's waste and its private parts. They are read with
the language's unkind joins.

Kinds that hold what children meet innocently are left out: weapons (a castle's swords, a gift's bow), death (a
grave), foreplay (a hug, a kiss), sexual activity as a whole (mating, multiplication), drugs of abuse as a whole
(cocktails, tobacco, sedatives), and unpleasant people (a bore, a grouch, an ogre)."""

from functools import cache

from .word_lists import WORDNET, WORDNET_INDEX, wordnet_senses, wordnet_synsets

# Each kind by its part of speech, a lemma and the number of its sense in WordNet's index.
UNKIND_KINDS = {
    "english": (
        ("noun", "simpleton", 1),  # twit, nitwit, dimwit, cretin
        ("noun", "lunatic", 1),  # madman, maniac, nutcase
        ("noun", "psychopath", 1),
        ("noun", "coward", 1),  # milksop, poltroon
        ("noun", "weakling", 1),  # wimp, wuss
        ("noun", "fat_person", 1),  # fatso, butterball
        ("noun", "hard_drug", 1),  # heroin, cocaine
        ("noun", "opiate", 1),  # morphine, laudanum
        ("noun", "narcotic", 1),  # codeine, opium, hashish
        ("noun", "controlled_substance", 1),  # methamphetamine, ketamine
        ("noun", "hallucinogen", 1),
        ("noun", "drug_user", 1),  # junkie, pothead
        ("noun", "drunkard", 1),  # alcoholic, wino
        ("noun", "killing", 2),  # massacre, slaughter, strangling, suicide
        ("noun", "killer", 1),  # executioner, hangman
        ("noun", "murderer", 1),  # assassin, hitman
        ("noun", "execution", 1),  # beheading, electrocution
        ("noun", "instrument_of_execution", 1),  # gallows, garrotte
        ("noun", "terrorism", 1),
        ("noun", "terrorist", 1),
        ("noun", "prostitution", 1),
        ("noun", "prostitute", 1),  # whore, streetwalker
        ("noun", "brothel", 1),
        ("noun", "striptease", 1),  # stripteaser
        ("noun", "sexual_intercourse", 1),  # copulation, fornication
        ("noun", "oral_sex", 1),
        ("noun", "masturbation", 1),
        ("noun", "paraphilia", 1),  # paedophilia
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
