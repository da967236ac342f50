"""The words that WordNet files under a kind of thing that is no join for a children's game: insults of the mind and
of the body, illegal drugs and those who take them or drink, killers, killings, executions and the ways to kill,
terrorism, prostitution and sexual acts, sexual deviants, bigots, criminals who harm people, slurs on a people, the
body's waste and its private parts. They are read with the language's unkind joins.

Kinds that hold what children meet innocently are left out: weapons (a castle's swords, a gift's bow), death (a
grave), foreplay (a hug, a kiss), sexual activity as a whole (mating, multiplication), drugs of abuse as a whole
(cocktails, tobacco, sedatives), criminals as a whole (a pirate, a robber, an outlaw), and unpleasant people (a
bore, a grouch, an ogre)."""

from functools import cache

from .word_lists import WORDNET, WORDNET_INDEX, closure, wordnet_index, wordnet_synsets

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
        ("noun", "stimulant_drug", 1),  # amphetamine, khat
        ("noun", "drug_user", 1),  # junkie, pothead
        ("noun", "addict", 1),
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
        ("noun", "pervert", 1),  # paedophile, sadist, lecher
        ("noun", "bigot", 1),  # racist, sexist, homophobe
        ("noun", "kidnapper", 1),  # abductor
        ("noun", "rapist", 1),
        ("noun", "molester", 1),
        ("noun", "abuser", 1),
        ("noun", "mugger", 1),
        ("noun", "torturer", 1),
        ("noun", "gangster", 1),  # mobster
        ("noun", "thug", 1),  # hoodlum
        ("noun", "ethnic_slur", 1),  # the members of its domain of usage
        ("noun", "body_waste", 1),  # excrement, droppings
        ("noun", "genitalia", 1),  # privates
        ("verb", "kill", 1),  # behead, strangle, slay
    ),
    "farsi": (),
}
# Kinds of a grave thing, whose words count by their second sense too where WordNet's order of a word's senses is a
# guess, none having been counted in tagged texts: a hanging is no less an execution for the wall hanging listed
# first, nor fanny less vulgar. Insults and the verb kill stay out: their rarer senses are a sap, a simple, to zap.
GRAVE_KINDS = {
    "english": {
        "execution", "killing", "instrument_of_execution", "genitalia", "sexual_intercourse", "paraphilia", "narcotic",
        "hallucinogen", "stimulant_drug", "kidnapper", "molester",
    },
    "farsi": set(),
}
# The pointers from a synset to its kinds, its instances and the members of its domain of usage.
BELOW = ("~", "~i", "-u")


@cache
def unkind_words(language):
    """Each word in lower case whose commonest sense, in its part of speech, is one of the kinds or below it, or in a
    grave kind its second where the order is a guess. A word that is mostly something else is left out: snow is
    seldom cocaine, and a goose seldom a fool."""
    found = set()
    for part_of_speech in {part for part, _, _ in UNKIND_KINDS[language]}:
        senses = wordnet_index(WORDNET_INDEX[language][part_of_speech])
        index = {lemma: (offsets, tagged) for lemma, offsets, tagged in senses}
        data = list(wordnet_synsets(WORDNET[language][part_of_speech]))
        synsets = {offset: lemmas for offset, lemmas, _ in data}
        links = {offset: [target for symbol, target in pointers if symbol in BELOW] for offset, _, pointers in data}
        kinds = [(lemma, index[lemma][0][number - 1]) for part, lemma, number in UNKIND_KINDS[language]
                 if part == part_of_speech]
        below = closure([offset for _, offset in kinds], links)
        grave = closure([offset for lemma, offset in kinds if lemma in GRAVE_KINDS[language]], links)

        def counts(lemma):
            offsets, tagged = index[lemma]
            return offsets[0] in below or (not tagged and len(offsets) > 1 and offsets[1] in grave)

        lemmas = {lemma for offset in below for lemma in synsets[offset]}
        found |= {lemma for lemma in lemmas if lemma.isalpha() and lemma.islower() and counts(lemma)}
    return found
