"""The spellings that Farsi speech gives a word, which every reader knows though the dictionaries lack them: دیوونه
for دیوانه, حرومی for حرامی, کاندم for کاندوم, بیشور for بیشعور, اوسکل for اسکل, and the plural in ا (احمقا)."""

from functools import cache

# A hamza's seat is often written as the plain letter: هرویین is هروئین.
PLAIN_SEATS = str.maketrans({"\u0626": "\u06cc", "\u0624": "\u0648", "\u0623": "\u0627"})
# Speech rounds a long a before n and m (دیوانه دیوونه, حرام حروم).
ROUNDED = {"ان": "ون", "ام": "وم"}
# The plural that speech writes for ها.
SPOKEN_PLURAL = "ا"
# The letters of long vowels, and those that begin a syllable of their own, before which an initial a takes no o
# (ایمان is no اویمان).
LONG_VOWELS = "اآوی"
VOWEL_LETTERS = LONG_VOWELS + "ع"
# A shorter word that loses a letter is mostly no word at all, which tiles meet by chance (ترور is no تر+ر).
SHORTEST_TO_LOSE = 5


def spoken_spellings(word):
    """The word as speech spells it: a hamza's seat plain, a's rounded, an o or an ain lost, an o before an initial
    a's cluster, but a spoken spelling that is a word of its own in the dictionary (مشرب, a disposition, is no مشروب)."""
    written = {word, word.translate(PLAIN_SEATS)}
    spoken = {rounded for each in written for rounded in roundings(each)}
    spoken |= {lost for each in spoken for lost in losses(each)}
    spoken |= {"او" + each[1:] for each in spoken if each[0] == "ا" and each[1:2] not in VOWEL_LETTERS}
    return written | (spoken - formal_words())


def roundings(word):
    """The word with one or more of its a's before n or m rounded, but an initial one (انتحار)."""
    found = {word}
    for at in range(len(word) - 2, 0, -1):
        if word[at : at + 2] in ROUNDED:
            found |= {each[:at] + ROUNDED[word[at : at + 2]] + each[at + 2 :] for each in found}
    return found


def losses(word):
    """The word less the o of its last syllable (کاندوم کاندم) or an ain before a vowel (بیشعور بیشور)."""
    if len(word) < SHORTEST_TO_LOSE:
        return set()
    last = {len(word) - 2} if word[-2] == "و" and word[-3] not in VOWEL_LETTERS else set()
    ains = {at for at in range(1, len(word) - 1) if word[at] == "ع" and word[at + 1] in LONG_VOWELS}
    return {word[:at] + word[at + 1 :] for at in last | ains}


def spoken_plurals(word):
    """The plural in ا, but one that the lists know as a word (کسا, a cloak; عنا, hardship)."""
    return {word + SPOKEN_PLURAL} - known_words()


@cache
def formal_words():
    """The common list's words: what a change of speech must not be taken for. The larger lists also write speech's
    own spellings (دیوونه)."""
    from .vocabulary import common_words  # the checks' own reading of the lists, which makes these forms

    return common_words("farsi")


@cache
def known_words():
    from .vocabulary import known_words as every_list

    return every_list("farsi")
