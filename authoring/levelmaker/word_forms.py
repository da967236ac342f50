"""The forms that the checks make of a forbidden word: its inflections, in English its irregular plurals too."""

from .plurals import irregular_plurals

VOWELS = "aeiou"
# The endings of an English word (dicks, wanker, wanking, pissed, boobies), es in place of s after these (asses; hoes
# and hos)...
ENGLISH_ENDINGS = ("", "er", "ers", "ing", "ed", "y", "ies")
TAKES_ES = ("s", "x", "z", "ch", "sh")
# ...and of its stems: a final consonant doubled after a short vowel (shitting, slutty, shittier) but never these, and
# a final e or y dropped (puking, hornier).
DOUBLED_ENDINGS = ("ing", "ed", "er", "ers", "y", "ies", "ier", "iest")
NEVER_DOUBLED = "hwxy"
ENDINGS_AFTER_E = ("ing", "ed", "er", "ers", "y")
ENDINGS_AFTER_Y = ("ies", "ied", "ier", "iest")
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
    """shit: shits, shitter, shitting, shitted, shitty, shittier; puke: pukes, puking, puked; horny: hornier; pee: peed."""
    plural_endings = ("es", "s") if word.endswith("o") else ("es",) if word.endswith(TAKES_ES) else ("s",)
    stems = {word: ENGLISH_ENDINGS + plural_endings}
    if len(word) > 2 and word[-1] not in VOWELS + NEVER_DOUBLED and word[-2] in VOWELS and word[-3] not in VOWELS:
        stems[word + word[-1]] = DOUBLED_ENDINGS
    if word.endswith("ee"):
        stems[word + "d"] = ("",)
    elif word.endswith("e"):
        stems = {word: ("", *plural_endings), word[:-1]: ENDINGS_AFTER_E}
    if word.endswith("y"):
        stems[word[:-1]] = ENDINGS_AFTER_Y
    return {stem + ending for stem, endings in stems.items() for ending in endings} | irregular_plurals(word)


def farsi_inflections(word):
    """A word with its plurals and endings; an infinitive (ریدن, گاییدن) also in the forms of its stems."""
    forms = {word + ending for ending in NOUN_ENDINGS}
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

