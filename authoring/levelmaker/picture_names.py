"""Every name that players give a picture, read from one place by the rebus, trap and tile checks: the hand-written
table, the names and keywords of Unicode CLDR's annotations (the npm package `cldr-annotations-full`), and WordNet's
synonyms and kinds of those names. A keyword may be an association rather than a name (🪥: bathroom, clean,
dental), so it counts only where it names the thing itself: as the head of the picture's own two-word name (a palm
tree is a tree), where WordNet says that the picture is one (a toothbrush is a brush), or where the table agrees."""

import json
import sys
from functools import cache
from pathlib import Path

from .names import ALPHABETS, NAME, read_picture_names
from .sources import VARIATION_SELECTOR
from .vocabulary import comparable
from .word_lists import NPM, WORDNET, closure, read_text, wordnet_senses, wordnet_synsets

CLDR = NPM / "cldr-annotations-full/annotations"
CLDR_LOCALES = {"english": "en", "farsi": "fa"}
# Where the head of a two-word name stands: a palm tree is a tree, a چتر بسته an چتر.
HEAD = {"english": -1, "farsi": 0}
# Marks that a Farsi name may carry but no tile shows, such as the ezafe of هدیهٔ.
SILENT_MARKS = "\u0654"
SOURCES = ("table", "CLDR", "WordNet")


@cache
def annotations(language):
    """For each emoji, its name and its keywords, as CLDR writes them."""
    file = CLDR / CLDR_LOCALES[language] / "annotations.json"
    found = json.loads(read_text("cldr-annotations-full", file))["annotations"]["annotations"]
    return {emoji: (entry.get("tts", []), entry.get("default", [])) for emoji, entry in found.items()}


@cache
def wordnet():
    """Each noun synset's lemmas and the synsets above and below it, and each lemma's senses, the commonest first."""
    lemmas, above, below, parts = {}, {}, {}, {}
    for offset, written, pointers in wordnet_synsets(WORDNET["english"]["noun"]):
        lemmas[offset] = [lemma.lower() for lemma in written if lemma.islower()]
        above[offset] = [target for symbol, target in pointers if symbol in ("@", "@i")]
        below[offset] = [target for symbol, target in pointers if symbol in ("~", "~i")]
        parts[offset] = [target for symbol, target in pointers if symbol in ("%p", "%s", "%m")]
    return lemmas, above, below, parts, wordnet_senses()


def as_name(text, language):
    """A text as a name that tiles can spell, `_` for a blank; None where no tiles could (a digit, piña)."""
    name = "_".join(text.lower().replace("-", " ").strip(SILENT_MARKS).split())
    name = name.replace(SILENT_MARKS + "_", "_")
    letters = set(comparable(name.replace("_", "")))
    return name if NAME.fullmatch(name) and letters <= ALPHABETS[language] else None


def head_of(name, language):
    words = name.split("_")
    return words[HEAD[language]] if len(words) == 2 else None


class WordNetNames:
    """What WordNet says of the names of a picture. A name of several senses is read in its commonest one where it is
    the picture's own name in CLDR, and not at all where only the table gives it: its commonest sense is as often
    another (the brush of 🖌 is brushwood first)."""

    def __init__(self):
        self._lemmas, self._above, self._below, self._parts, self._senses = wordnet()

    def first_senses(self, names):
        return {self._senses[name][0] for name in names if name in self._senses}

    def names(self, own, heads, table):
        """The synonyms of the senses of the picture's own names, and of the table's names that have one; the names of
        what those are, all the way up, by which a keyword counts (a toothbrush is a brush, a palm tree a plant); and
        their kinds that are named as one of the picture's names with a word before it (a coconut palm, or coconut
        tree, is a palm). Where WordNet lacks an own name, its head tells what it is: a raised hand is a hand, and so
        a body part."""
        senses = self.first_senses(own)
        senses |= {self._senses[name][0] for name in table if len(self._senses.get(name, ())) == 1}
        synonyms = {lemma for sense in senses for lemma in self._lemmas[sense]}
        headed = senses | self.first_senses(head for name, head in heads.items() if name not in self._senses)
        above = {lemma for sense in closure(headed, self._above) for lemma in self._lemmas[sense]}
        names = own | set(heads.values()) | table | synonyms
        kinds = {lemma for sense in senses for kind in self._below[sense] for lemma in self._kind_names(kind, names)}
        return synonyms, above, kinds

    def _kind_names(self, kind, names):
        """The names of a kind that are a name of the picture after the name of a part that the kind has, as a
        coconut palm has coconuts; other kinds show what the picture does not (a necktie is no bow tie)."""
        parts = {lemma for part in self._parts[kind] for lemma in self._lemmas[part]}
        return {
            lemma
            for lemma in self._lemmas[kind]
            for name in names
            if lemma.endswith("_" + name) and lemma.removesuffix("_" + name) in parts
        }


class PictureNames:
    """For each picture, the names that players give it, and which source gave each."""

    def __init__(self, table_file: Path, language):
        self.language = language
        self.table = read_picture_names(table_file, language)
        self._wordnet = WordNetNames() if WORDNET[language] else None
        self.by_source = {}
        for picture in self.table.keys() | annotations(language).keys():
            self.by_source[picture] = self._named(picture, self.table.get(picture, set()))
        self.names = {picture: set().union(*sources.values()) for picture, sources in self.by_source.items()}
        self.keywords = {picture: self._layable(annotations(language).get(picture, ((), ()))[1])
                         for picture in self.by_source}

    def beside(self, pictures):
        """The names of each of a screen's pictures, and those of its CLDR keywords that are a word of another's name
        there and the whole name of none: beside 🌶 hot pepper, 🔥 is read as hot, as players say of it, though alone
        it is fire. Where a picture on screen is named by the keyword, a player takes that one for it, and the other
        is a decoy doing its work (☂ beside 🌧 rain)."""
        shown = set(pictures)
        names = {picture: self.names.get(picture, set()) for picture in shown}
        words = {picture: {word for name in names[picture] for word in name.split("_")} for picture in shown}

        def read_as(keyword, picture):
            others = shown - {picture}
            return any(keyword in words[other] for other in others) and not any(keyword in names[other]
                                                                                 for other in others)

        return {picture: names[picture] | {keyword for keyword in self.keywords.get(picture, ())
                                           if read_as(keyword, picture)} for picture in shown}

    def needless(self):
        """The table's names that change nothing, since the other sources give them and all that they lead to, each
        with its picture: the table holds what those lack."""
        for picture, table in self.table.items():
            for name in sorted(table):
                if set().union(*self._named(picture, table - {name}).values()) == self.names[picture]:
                    yield picture, name

    def _named(self, picture, table):
        titles, keywords = annotations(self.language).get(picture, ((), ()))
        own = self._layable(titles)
        heads = {name: head for name in own if (head := head_of(name, self.language))}
        keywords = self._layable(keywords)
        named = {"table": table, "CLDR": own - table, "WordNet": set()}
        if not self._wordnet:
            named["CLDR"] |= set(heads.values()) - table
            return named
        synonyms, above, kinds = self._wordnet.names(own, heads, table)
        named["CLDR"] |= (keywords & above | set(heads.values())) - table
        named["WordNet"] = self._layable(synonyms | kinds) - named["CLDR"] - table
        return named

    def _layable(self, texts):
        return {name for name in (as_name(text, self.language) for text in texts) if name}

    def added(self, pictures):
        """How many names each source adds to these pictures."""
        return {source: sum(len(self.by_source.get(picture, {}).get(source, ())) for picture in pictures)
                for source in SOURCES}


def main():
    """Prints the names of the pictures given, by source: `python3 -m levelmaker.picture_names english 🌴 🥥`."""
    language, *pictures = sys.argv[1:]
    names = PictureNames(Path(__file__).resolve().parent.parent / language / "picture_names.txt", language)
    pictures = [picture.replace(VARIATION_SELECTOR, "") for picture in pictures]
    for picture in pictures:
        sources = names.by_source.get(picture, {})
        print(picture, "; ".join(f"{source}: {' '.join(sorted(found))}" for source, found in sources.items()))
    print("names added:", ", ".join(f"{source} {count}" for source, count in names.added(pictures).items()))


if __name__ == "__main__":
    main()
