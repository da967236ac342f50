"""The forms that the checks make of a forbidden word: its inflections, in English its irregular forms too."""

from .plurals import irregular_forms, plurals
from .spoken_farsi import spoken_plurals, spoken_spellings

VOWELS = "aeiou"
# The endings that an English word takes, each spelt by the rules below: wanking, pissed, wanker, shitty, boobies,
# shittier, dumbest. A plural adds -s or -es to the word, to its doer or to what it does (killings).
ENGLISH_ENDINGS = ("ing", "ed", "er", "est", "y", "ies", "ier", "iest")
NOUN_MAKING_ENDINGS = ("er", "ing")
# A final consonant is doubled after a short vowel (shitting, slutty), but never these.
NEVER_DOUBLED = "hwxy"
# Farsi plurals and endings of a noun or adjective, as in کیرها, کونی, آلتت.
NOUN_ENDINGS = ("", "ها", "های", "هایی", "ان", "ی", "ه", "م", "ت", "ش", "ات")
# A Farsi verb's personal endings, and the prefixes of its past and present stems: گاییدم, می‌گایید, بگا, نمی‌گاید.
PERSONAL_ENDINGS = ("", "م", "ی", "یم", "ید", "ند")
PRESENT_ENDINGS = ("", "م", "ی", "د", "یم", "ید", "ند")
PAST_PREFIXES = ("", "ن", "می", "نمی")
PRESENT_PREFIXES = ("ب", "ن", "می", "نمی")
# A present stem shorter than this is a letter that begins a thousand words (the ر of ریدن, whose stem is رین).
SHORTEST_STEM = 2


def english_inflections(word):
    """shit: shits, shitter, shitting, shittings, shitted, shitty, shittier; puke: puking, puked, puky; die: dying,
    died; horny: hornier; pee: peed; and the irregular forms of WordNet's exceptions: men, bitten, worse."""
    forms = {word} | plurals(word) | irregular_forms(word)
    for ending in ENGLISH_ENDINGS:
        made = with_ending(word, ending)
        nouns = made if ending in NOUN_MAKING_ENDINGS else set()
        forms |= made | {plural for form in nouns for plural in plurals(form)}
    return forms


def with_ending(word, ending):
    """The spellings of a word with an ending that begins with a vowel or y: a final e dropped (puking, but peeing and
    peed), ie turned to y before -ing (dying), y turned to i before i or e (hornier, cried), and a final consonant after
    a short vowel doubled or not (shitting; visiting)."""
    if word.endswith("ie") and ending[0] in "iy":
        return {word[:-2] + "ying"} if ending == "ing" else set()
    if word.endswith("ee"):
        return {word + ending[1:]} if ending == "ed" else {word + ending} if ending == "ing" else set()
    if word.endswith("e"):
        return {word[:-1] + ending}
    if word.endswith("y") and word[-2:-1] not in VOWELS:
        if ending in ("ing", "y"):
            return {word + "ing"} if ending == "ing" else set()
        return {word[:-1] + "i" + ending.removeprefix("i")}
    made = {word + ending}
    if len(word) > 2 and word[-1] not in VOWELS + NEVER_DOUBLED and word[-2] in VOWELS and word[-3] not in VOWELS:
        made.add(word + word[-1] + ending)
    return made


def farsi_inflections(word):
    """A word with its plurals and endings, as written and as spoken (دیوونه‌ها, احمقا); an infinitive (ریدن,
    گاییدن) also in the forms of its stems."""
    forms = {spelling + ending for spelling in spoken_spellings(word) for ending in NOUN_ENDINGS}
    forms |= {plural for spelling in spoken_spellings(word) for plural in spoken_plurals(spelling)}
    if word.endswith(("دن", "تن")):
        past = word[:-1]
        forms |= {prefix + past + ending for prefix in PAST_PREFIXES for ending in PERSONAL_ENDINGS} | {past + "ه"}
        for present in present_stems(word):
            forms |= {prefix + present + ending for prefix in PRESENT_PREFIXES for ending in PRESENT_ENDINGS}
    return forms


def present_stems(infinitive):
    """The present stem of a verb in یدن, the stem before it: خریدن خر, گاییدن گا and گای. Other verbs' present stems
    are their own (کردن کن), and their past stems serve."""
    if not infinitive.endswith("یدن"):
        return set()
    stem = infinitive[: -len("یدن")]
    stems = {stem, stem[:-1]} if stem.endswith("ی") else {stem}
    return {stem for stem in stems if len(stem) >= SHORTEST_STEM}


INFLECTIONS = {"english": english_inflections, "farsi": farsi_inflections}

