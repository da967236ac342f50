"""The words made of a word: in English those that WordNet makes (suicide suicidal, terror terrorist, drunk drunkard
and drunken), in Farsi the doers that its endings make (شراب‌خوار, تروریست). The checks refuse them with the word
that they are made of."""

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
# The number of WordNet's file of the nouns for people, which a synset's line gives after its offset.
PEOPLE = "18"
# The Farsi endings that make one who does or takes a thing: شراب‌خوار, مشروب‌خور, سیگارکش, جنده‌باز, and the
# borrowed تروریست.
FARSI_DOERS = ("خور", "خوار", "کش", "باز", "یست")


def derived_words(language, word):
    return MADE_BY[language](language, word)


def farsi_derivations(_, word):
    return {word + ending for ending in FARSI_DOERS}


def english_derivations(language, word):
    """The words made of the word's commonest sense in each part of speech, each only where every commonest sense of
    it is one so made, and surely its commonest: a word that is mostly something else keeps its innocence (cod, the
    fish, is no fool; a liquidator winds a firm up). An adjective made of a word for a person, spelt with the word
    whole, counts whatever its commonest sense: what is said of an idiot is said of what he does (idiotic)."""
    synsets, senses = wordnet(language)
    made, said_of_people = set(), set()
    for part_of_speech, index in senses.items():
        if word not in index:
            continue
        lemmas, links = synsets[part_of_speech][index[word][0][0]]
        at = [lemma.lower() for lemma in lemmas].index(word) + 1 if word in map(str.lower, lemmas) else None
        for symbol, offset, target_part, (source, _) in links:
            if part_of_speech in MAKING.get(symbol, ()) and source in (0, at):
                other = PART_OF_SPEECH[target_part]
                made |= {(lemma, other, offset) for lemma in synsets[other][offset][0] if is_made_of(lemma, word)}
                if other == "adj" and source == at and is_person(language, index[word][0][0], part_of_speech):
                    whole = (lemma for lemma in synsets[other][offset][0] if lemma.startswith(word))
                    said_of_people |= {lemma for lemma in whole if is_made_of(lemma, word)}

    def commonest(lemma):
        return {(lemma, part, index[lemma][0][0]) for part, index in senses.items() if lemma in index}

    def surely(lemma):
        each = [index[lemma] for index in senses.values() if lemma in index]
        return all(len(offsets) == 1 or tagged for offsets, tagged in each)

    return {lemma for lemma, _, _ in made if commonest(lemma) <= made and surely(lemma)} | said_of_people


def is_made_of(lemma, word):
    stem = word[:-1] if word.endswith(tuple(STEM_ENDINGS)) else word
    return lemma.isalpha() and lemma.islower() and len(lemma) > len(word) and lemma.startswith(stem)


def is_person(language, offset, part_of_speech):
    if part_of_speech != "noun":
        return False
    with open(WORDNET[language]["noun"], "rb") as data:
        data.seek(int(offset))  # a synset's offset is where its line begins
        return data.readline().split()[1].decode() == PEOPLE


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


MADE_BY = {"english": english_derivations, "farsi": farsi_derivations}
