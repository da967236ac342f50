"""The checks of a level's words and pictures, read from a language's folder of sources: the same whether the level
comes from those sources or was built by hand with level-tool."""

from .fair_traps import ClueWords, TrapCheck, read_clue_words
from .fairness import faults_of_level
from .names import NameCheck, PictureWords
from .non_joiners import spelling_faults
from .picture_names import PictureNames
from .scenes import SceneCheck
from .vocabulary import SHORTEST_EDGE_WORD, Dictionary, WordCheck, read_refusals, read_traps, read_word_list


class LevelChecks:
    def __init__(self, folder, scenes):
        language = folder.name
        self.dictionary = Dictionary.of(language, read_word_list(folder / "terms.txt"))
        forbidden, unkind = read_refusals(language, folder)
        traps = read_traps(folder / "traps.txt")
        self.words = WordCheck(self.dictionary, forbidden, traps, unkind, SHORTEST_EDGE_WORD[language],
                               language=language)
        self.scenes = SceneCheck(scenes, language)
        self.picture_names = PictureNames(folder / "picture_names.txt", language)
        names = self.picture_names.names
        curated = Dictionary.curated(language)
        self.picture_words = PictureWords(names, language, curated)
        self.names = NameCheck(names, language, curated, self.scenes.drawn, self.dictionary)
        clue_words = ClueWords(language, read_clue_words(folder / "clue_words.txt"))
        self.traps = TrapCheck(language, clue_words, curated, self.dictionary)

    def faults(self, code, draft):
        """What is wrong with a level of the list or pack `code`, which names its traps."""
        on_screen = self.names.on_screen(draft)
        return [
            *faults_of_level(draft, self.picture_names.beside(part.drawing for part in draft.offered())),
            *self.scenes.faults(draft),
            *self.names.faults(draft),
            *self.words.faults(code, draft, on_screen),
            *self.traps.faults(draft, on_screen),
            *spelling_faults(draft, self.dictionary),
        ]
