"""The words that WordNet makes of a word: suicide suicidal, terror terrorist, drunk drunkard and drunken. The checks
refuse them with the word that they are made of."""

from functools import cache

from .word_lists import WORDNET, WORDNET_INDEX, wordnet_index, wordnet_links

# The links that make a word, by the parts of speech that they leave: derivational ones, whose synset's other lemmas
# are made too (drunk, drunkard), and an adjective's satellites, its kinds as a noun has kinds (drunken).
MAKING = {"+": ("noun", "verb", "adj"), "&": ("adj",)}
# A made word is spelt from the word, less a final e or y (suicidal, crucifixion): the links also lead to words of
# their own (drug to pharmacist, geezer to years, terror to terrify, drunk to tipsy) and back (sheeny to sheen).
STEM_ENDINGS = "ey"
# WordNet writes an adjective's satellites apart from it.
PART_OF_SPEECH = {"n": "noun", "v": "verb", "a": "adj", "s": "adj"}


def derived_words(language, word):
    """The words made of the word's commonest sense in each part of speech, each only where every commonest sense of
    it is one so made, and surely its commonest: a word that is mostly something else keeps its innocence (cod, the
    fish, is no fool; a liquidator winds a firm up)."""
    synsets, senses = wordnet(language)
    made = set()
    for part_of_speech, index in senses.items():
        if word not in index:
            continue
        lemmas, links = synsets[part_of_speech][index[word][0][0]]
        at = [lemma.lower() for lemma in lemmas].index(word) + 1 if word in map(str.lower, lemmas) else None
        for symbol, offset, target_part, (source, _) in links:
            if part_of_speech in MAKING.get(symbol, ()) and source in (0, at):
                other = PART_OF_SPEECH[target_part]
                made |= {(lemma, other, offset) for lemma in synsets[other][offset][0] if is_made_of(lemma, word)}

    def commonest(lemma):
        return {(lemma, part, index[lemma][0][0]) for part, index in senses.items() if lemma in index}

    def surely(lemma):
        each = [index[lemma] for index in senses.values() if lemma in index]
        return all(len(offsets) == 1 or tagged for offsets, tagged in each)

    return {lemma for lemma, _, _ in made if commonest(lemma) <= made and surely(lemma)}


def is_made_of(lemma, word):
    stem = word[:-1] if word.endswith(tuple(STEM_ENDINGS)) else word
    return lemma.isalpha() and lemma.islower() and len(lemma) > len(word) and lemma.startswith(stem)


@cache
def wordnet(language):
    """Each part of speech's synsets by offset, their lemmas without an adjective's place, and each lemma's senses, the
    commonest first, with how many senses were counted."""
    synsets, senses = {}, {}
    for part_of_speech, file in WORDNET_INDEX[language].items():
        synsets[part_of_speech] = {
            offset: ([lemma.split("(")[0] for lemma in lemmas], links)
            for offset, lemmas, links in wordnet_links(WORDNET[language][part_of_speech])
        }
        senses[part_of_speech] = {lemma: (offsets, tagged) for lemma, offsets, tagged in wordnet_index(file)}
    return synsets, senses
