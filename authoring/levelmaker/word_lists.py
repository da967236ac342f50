"""Where the word checks' words come from: Debian's word lists and WordNet, and the npm packages of authoring/words
(`scripts/install-packages authoring` installs both). Only the authoring tools read them; the game never ships them."""

import json
import re
import subprocess
from functools import cache
from pathlib import Path

from .sources import SourceError

WORDS = Path(__file__).resolve().parent.parent / "words"
NPM = WORDS / "node_modules"
INSTALL = "`scripts/install-packages authoring` installs it"

# The common lists, read whole.
WORD_LISTS = {
    "english": {
        "wamerican": "/usr/share/dict/american-english",
        "wbritish": "/usr/share/dict/british-english",
    },
    "farsi": {"myspell-fa": "/usr/share/hunspell/fa_IR.dic"},
}
# Spelling dictionaries stored as a trie, which a script of their own package's reader prints.
TRIE_LISTS = {"english": {}, "farsi": {"@cspell/dict-fa-ir": NPM / "@cspell/dict-fa-ir/fa-IR.trie.gz"}}
# Of the largest lists only compounds of two common words are read, which the common lists leave out (classwork,
# oxcart), since their other words are mostly ones that no player knows.
COMPOUND_LISTS = {
    "english": {
        "wamerican-insane": "/usr/share/dict/american-english-insane",
        "wbritish-insane": "/usr/share/dict/british-english-insane",
    },
    "farsi": {},
}
# WordNet's files by part of speech: its compounds (ice_cube, ice-cold), and of nouns their kinds and parts.
WORDNET = {"english": {part: f"/usr/share/wordnet/data.{part}" for part in ("noun", "verb", "adj", "adv")}, "farsi": {}}
# A public list of words that must not be shown, kept up to date by others.
NAUGHTY_WORDS = {"english": NPM / "naughty-words/en.json", "farsi": NPM / "naughty-words/fa.json"}
# Another, of English words and phrases by how surely they are profane, slurs among them; 2 is sure.
RATED_WORDS = {"english": "cuss", "farsi": None}
SURELY_PROFANE = 2
# A longer one of English profanity, slurs and sexual words, their forms spelt out (kraut, krauts, willy, willies).
PROFANE_WORDS = {"english": NPM / "profane-words/words.json", "farsi": None}
# WordNet's indexes by part of speech: each lemma with its senses, the commonest first.
WORDNET_INDEX = {"english": {part: f"/usr/share/wordnet/index.{part}" for part in ("noun", "verb", "adj")}, "farsi": {}}
# The forms that no rule makes, by part of speech: men man, teeth tooth; dying die, bitten bite; worse bad.
EXCEPTIONS = {part: f"/usr/share/wordnet/{part}.exc" for part in ("noun", "verb", "adj")}


def missing(package, file):
    return SourceError(f"{file} is missing: {INSTALL} with the package {package}")


def read_text(package, file):
    try:
        return Path(file).read_text(encoding="utf-8")
    except OSError:
        raise missing(package, file) from None


def lower_case_lines(package, file):
    """The lines of a list that are written in lower case: names and abbreviations, which it capitalises, are left out."""
    return [line for line in read_text(package, file).splitlines() if line == line.lower()]


@cache
def trie_words(package, file):
    if not Path(file).exists():
        raise missing(package, file)
    return printed_by_node(file, "print_words.mjs", file)


def printed_by_node(source, script, *arguments):
    """The lines that a script of authoring/words prints about the list `source`."""
    try:
        printed = subprocess.run(
            ["node", WORDS / script, *map(str, arguments)], capture_output=True, text=True, check=True, cwd=WORDS
        )
    except (OSError, subprocess.CalledProcessError) as fault:
        raise SourceError(f"the words of {source} cannot be read ({fault}): {INSTALL} with Node.js") from None
    return printed.stdout.splitlines()


def wordnet_synsets(file):
    """Each synset of a WordNet data file: its offset, its lemmas as written (ice_cube, big_top(a)), and the symbol and
    offset of each of its pointers (~ 02084071 for a kind of it)."""
    for offset, lemmas, pointers in wordnet_links(file):
        yield offset, lemmas, [(symbol, target) for symbol, target, _, _ in pointers]


def wordnet_links(file):
    """As `wordnet_synsets`, each pointer with its target's part of speech (n, v, a, s for an adjective's satellite, r)
    and its source and target word by their number in their synsets, 0 for a link of the whole synset (+ 10037385 n
    0202: this synset's second lemma is made into the other's second)."""
    for line in read_text("wordnet-base", file).splitlines():
        if line.startswith(" "):  # the licence
            continue
        fields = line.split("|")[0].split()
        count = int(fields[3], 16)
        at = 4 + 2 * count
        pointers = fields[at + 1 : at + 1 + 4 * int(fields[at])]
        words = [(int(ends[:2], 16), int(ends[2:], 16)) for ends in pointers[3::4]]
        yield fields[0], fields[4:at:2], list(zip(pointers[::4], pointers[1::4], pointers[2::4], words))


def closure(offsets, links):
    """The synsets that the links lead to from these, these too: the links are one step of a kind, a part or a kind
    above, by offset."""
    seen, waiting = set(), list(offsets)
    while waiting:
        if (offset := waiting.pop()) not in seen:
            seen.add(offset)
            waiting += links.get(offset, [])
    return seen


def wordnet_lemmas(file):
    """The lemmas of a WordNet data file, each in its words, open or hyphenated, as written: teddy, ice_cube, ice-cold,
    Ferris_wheel. Those with other marks than letters (o'clock, 3-D) are left out."""
    for _, lemmas, _ in wordnet_synsets(file):
        for lemma in lemmas:
            parts = re.split("[_-]", lemma.split("(")[0])  # an adjective's place: big_top(a)
            if all(part.isalpha() for part in parts):
                yield parts


def exceptions(part_of_speech):
    """Each line of WordNet's exceptions of a part of speech: a form, then the words that it is a form of."""
    return [line.split() for line in read_text("wordnet-base", EXCEPTIONS[part_of_speech]).splitlines()]


def surely_profane(language):
    """The words and phrases of the rated list that are surely profane, as written there."""
    package = RATED_WORDS[language]
    return printed_by_node(package, "print_rated.mjs", package, SURELY_PROFANE) if package else []


def profane_words(language):
    file = PROFANE_WORDS[language]
    return json.loads(read_text("profane-words", file)) if file else []


def wordnet_senses(file=WORDNET_INDEX["english"]["noun"]):
    """For each lemma of a WordNet index, as written there (ice_cream), the offsets of its senses, the commonest first:
    by default the nouns'."""
    return {lemma: offsets for lemma, offsets, _ in wordnet_index(file)}


def wordnet_index(file):
    """Each lemma of a WordNet index with the offsets of its senses, the commonest first, and how many of them were
    counted in tagged texts: where none was, the order is a guess."""
    for line in read_text("wordnet-base", file).splitlines():
        if not line.startswith(" "):  # the licence
            fields = line.split()
            yield fields[0], fields[-int(fields[2]) :], int(fields[-int(fields[2]) - 1])


def naughty_words(language):
    """The public list's words and phrases, as written there."""
    return json.loads(read_text("naughty-words", NAUGHTY_WORDS[language]))
