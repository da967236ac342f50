"""One language's levels and catalogue entries, read from its folder of sources."""

from collections import defaultdict
from functools import partial

from . import drafts
from .fair_traps import ClueWords, TrapCheck, read_clue_words
from .fairness import faults_of_level, repeated_answers
from .names import NameCheck, PictureWords
from .non_joiners import spelling_faults
from .picture_names import PictureNames
from .scenes import SceneCheck
from .sources import SourceError, read_sections, read_term
from .vocabulary import SHORTEST_EDGE_WORD, Dictionary, WordCheck, read_refusals, read_traps, read_word_list

# The mixed catalogue: each kind's price in gems, and the kinds that each button of the menu lists.
MIXED_PRICES = {"diverse": 0, "photo": 0, "puzz": 0, "icon_eq": 5, "icon": 5, "word": 5, "picture": 10, "clue": 10}
MIXED_FAMILIES = {
    "all": list(MIXED_PRICES),
    "others": ["diverse", "puzz", "word"],  # this menu would play an "icon_eq" pack as "word"
    "a clue": ["photo", "icon", "picture", "clue"],
    "word": ["word", "icon_eq"],
    "diverse": ["diverse"],
}
MIXED_PACK_LEVELS = 4
CLUE_MODES = ("normal", "photo", "icon", "picture")
PICTURE_WORD_TYPES = ("one", "six", "clue")
# Pictures and texts on offer around one equation.
NEAR_MISSES = {"daily": (10, 10), "single": (5, 10)}


class Edition:
    def __init__(self, folder, rtl, scenes):
        self.language = folder.name
        self.rtl = rtl
        self.packs = defaultdict(list)  # drafts by what stands between language and number in their names
        self.pack_pictures = []
        self.catalogues = {}
        self._folder = folder
        self._titles = {}
        self._mixed_bonus = {}
        self._faults = []
        self._dictionary = Dictionary.of(self.language, read_word_list(folder / "terms.txt"))
        forbidden, unkind = read_refusals(self.language, folder)
        traps = read_traps(folder / "traps.txt")
        self._words = WordCheck(self._dictionary, forbidden, traps, unkind, SHORTEST_EDGE_WORD[self.language],
                                language=self.language)
        self._faults += [f"{folder / 'traps.txt'}: {fault}" for fault in self._words.refused_traps()]
        self._scenes = SceneCheck(scenes, self.language)
        self._picture_names = PictureNames(folder / "picture_names.txt", self.language)
        names = self._picture_names.names
        curated = Dictionary.curated(self.language)
        self._picture_words = PictureWords(names, self.language, curated)
        self._names = NameCheck(names, self.language, curated, self._scenes.drawn, self._dictionary)
        clue_words = ClueWords(self.language, read_clue_words(folder / "clue_words.txt"))
        self._traps = TrapCheck(self.language, clue_words, curated, self._dictionary)

        self._read_packs("topics", drafts.equations)
        self._read_packs("tiles", drafts.tiles)
        self._read_lists("clues", drafts.clue)
        self._read_lists("rebuses", drafts.rebus)
        self._read_lists("mixed_tiles", drafts.tiles)
        self._read_lists("equations", drafts.equations)
        self._read_near_misses()
        for section in self._sections("picture_words"):
            self._add_levels(section.code, section.code, section.lines, drafts.picture_words)
        self._list_series()
        self._list_mixed_packs()
        self._list_modes()
        unused = self._words.unused_levels()
        self._faults += [f"{folder / 'traps.txt'}: {level} is no longer a level" for level in unused]
        shown = [picture.drawing for picture in self.pack_pictures]
        unshown = self._names.unused_pictures(self._picture_names.table, shown)
        self._faults += [f"{folder / 'picture_names.txt'}: no level shows {picture}" for picture in unshown]
        self._faults += [f"{folder / 'picture_names.txt'}: CLDR or WordNet names {picture} {name} already: leave it out"
                         for picture, name in self._picture_names.needless()]
        self._faults += self._picture_words.faults()
        self._refuse_faults()

    def levels_of(self, pack):
        """A pack's drafts under the names that the game loads them by."""
        return {f"{self.language} {pack} {number}": draft for number, draft in enumerate(self.packs[pack], 1)}

    def drafts(self):
        return [draft for levels in self.packs.values() for draft in levels]

    def _sections(self, name):
        return read_sections(self._folder / f"{name}.txt")

    def _add_levels(self, code, pack, lines, make_draft, subject=""):
        for line in lines:
            try:
                draft = drafts.rebus(line) if line.label == "rebus" else make_draft(line)
            except SourceError as fault:
                raise SourceError(f"{line.place}: {fault}") from None
            draft.subject = draft.subject or subject
            faults = [
                *faults_of_level(draft, self._picture_names.beside(part.drawing for part in draft.offered())),
                *self._scenes.faults(draft),
                *self._names.faults(draft),
                *self._words.faults(code, draft, self._names.on_screen(draft)),
                *self._traps.faults(draft, self._names.on_screen(draft)),
                *spelling_faults(draft, self._dictionary),
            ]
            self._faults += [f"{line.place}: {fault}" for fault in faults]
            self._picture_words.add(draft, line.place)
            self.packs[pack].append(draft)

    def _add_section(self, section, make_draft, title):
        """Adds a section's levels, and returns the number of its bonus level or 0."""
        bonus = [line for line in section.lines if line.label == "bonus"]
        levels = [line for line in section.lines if line not in bonus]
        self._add_levels(section.code, f"= {section.code}", levels, make_draft, title)
        self._add_levels(section.code, "= bonus__", bonus, drafts.bonus, title)
        return len(self.packs["= bonus__"]) if bonus else 0

    def _read_lists(self, name, make_draft):
        for section in self._sections(name):
            self._titles[section.code] = section.title
            self._mixed_bonus[section.code] = self._add_section(section, make_draft, section.title)
            self._check_repeats(section.code, self.packs[f"= {section.code}"])

    def _read_packs(self, name, make_draft):
        series, levels, count = [], [], 0
        for section in self._sections(name):
            if section.code == "series":
                series.append({"name": section.title, "packs_properties_and_levels_count_": []})
                continue
            count += 1
            picture, title = section.title.split(" ", 1)
            picture = read_term(picture)
            bonus_number = self._add_section(section, make_draft, title)
            pack_levels = self.packs[f"= {section.code}"]
            record = pack_record(section.code, title, count, picture.name, len(pack_levels))
            record["bonus_number"] = bonus_number
            self.pack_pictures.append(picture)
            if name == "tiles":
                quarters = [drafts.quarter(picture, number) for number in drafts.QUARTERS]
                record["pack_image_parts"] = [part.name for part in quarters]
                self.pack_pictures += quarters
            series[-1]["packs_properties_and_levels_count_"].append(record)
            levels += pack_levels
        self.catalogues[name] = [self._entry(packs_Series_=series, packs_count=count, pack_number_for_start=1)]
        self._check_repeats(name, levels)

    def _read_near_misses(self):
        levels = [draft for draft in self.drafts() if draft.shape is drafts.Shape.EQUATIONS]
        others = [answer for draft in levels for answer in draft.answers if len(answer.fragments) == 2]
        for section in self._sections("one_equation"):
            pictures, texts = NEAR_MISSES[section.code]
            pack = "daily" if section.code == "daily" else f"= {section.code}"
            make_draft = partial(
                drafts.among_near_misses, others=others, pictures=pictures, texts=texts, unfit=self._words.unfit
            )
            self._add_levels(section.code, pack, section.lines, make_draft, section.title)
            self._check_repeats(section.code, self.packs[pack])
        paths = [f"daily/{name}" for name in self.levels_of("daily")]
        self.catalogues["daily"] = [{"language": self.language, "levels": paths}]

    def _list_series(self):
        records = []
        for number, series in enumerate(self.catalogues["topics"][0]["packs_Series_"], 1):
            topics = series["packs_properties_and_levels_count_"]
            count = sum(topic["levels_count"] for topic in topics)
            records.append(pack_record(f"series{number}", series["name"], number, topics[0]["pack_image"], count))
        group = {"name": "Series", "packs_properties_and_levels_count_": records}
        entry = self._entry(packs_Series_=[group], packs_count=len(records), pack_number_for_start=1)
        self.catalogues["series"] = [entry]

    def _list_mixed_packs(self):
        self.catalogues["mixed"] = []
        for family, kinds in MIXED_FAMILIES.items():
            records = [self._mixed_record(kind, number) for number, kind in enumerate(kinds, 1)]
            series = {"name": family, "packs_properties_and_levels": records}
            entry = self._entry(packs_Series=[series], packs_count=len(records), pack_number_for_start=1)
            self.catalogues["mixed"].append(entry | {"language": f"{self.language} {family}"})
        levels = [draft for kind in MIXED_PRICES for draft in self.packs[f"= {kind}"][:MIXED_PACK_LEVELS]]
        self._check_repeats("the mixed packs", levels)

    def _mixed_record(self, kind, number):
        levels = self.packs[f"= {kind}"][:MIXED_PACK_LEVELS]
        record = {
            "pack_sort_number": number,
            "bonus_number": self._mixed_bonus[kind],
            "type_of_game": kind,
            "pack_code": kind,
            "pack_name": self._titles[kind],
            "levels_count": len(levels),
            "pack_price": MIXED_PRICES[kind],
        }
        return record | ({"clues_of_pack_clue": [draft.subject for draft in levels]} if kind == "clue" else {})

    def _list_modes(self):
        def counted(pack):
            return {"levels_count": len(self.packs[pack]), "level_number_for_start": 1}

        modes = [{"game_type": mode} | counted(f"= {mode}") for mode in CLUE_MODES]
        self.catalogues["a_clue_levels"] = [self._entry(game_type_and_levels_count_=modes)]
        self.catalogues["topiced_levels"] = self.catalogues["a_clue_levels"]
        self.catalogues["master_levels"] = [self._entry(**counted("= diverse"))]
        self.catalogues["pro_levels"] = [self._entry(**counted("= pro"))]
        game_types = [{"game_type": "="}] + [{"game_type": kind} | counted(kind) for kind in PICTURE_WORD_TYPES]
        self.catalogues["pack_levels"] = [self._entry(game_type_and_levels_count_=game_types)]

    def _entry(self, **fields):
        return {"language": self.language, "rtl": self.rtl} | fields

    def _check_repeats(self, catalogue, levels):
        for word in repeated_answers(levels):
            self._faults.append(f'{self._folder}: "{word}" is an answer twice in {catalogue}')

    def _refuse_faults(self):
        if self._faults:
            raise SourceError("\n".join(self._faults))


def pack_record(code, name, number, picture, levels_count):
    return {
        "pack_code": code,
        "pack_name": name,
        "pack_name_for_reward": name,
        "pack_sort_number": number,
        "pack_image": picture,
        "levels_count": levels_count,
        "level_number_for_start": 1,
    }
