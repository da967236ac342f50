import unittest

from . import drafts, vocabulary_test
from .fairness_test import draft_of
from .vocabulary import RECUT, comparable
from .vocabulary_test import TREE, faults, never_shown, word_check

# Words that a parent keeps from a child, by where they come from: each is laid as a trap of two tiles.
UNKIND = {
    "english": {
        "WordNet's kinds": (
            "killer", "murderer", "assassin", "executioner", "hangman",  # killers
            "execution", "beheading", "gallows",  # executions
            "terrorism", "terrorist", "terrorists", "suicide",  # terrorism and suicide
            "junkie", "pothead", "drunkard", "drunkards", "alcoholic", "wino",  # drug and drink users
            "hashish", "methamphetamine", "ketamine", "opium", "codeine",  # illegal drugs
            "prostitute", "prostitution", "streetwalker", "brothel", "striptease",  # prostitution
            "copulation", "fornication", "fellatio", "masturbation", "paedophilia",  # sexual acts
            "maniac", "madman", "nutcase", "lunatics", "psychopath",  # insults of the mind
            "fatso", "butterball", "weakling",  # and of the body
        ),
        "our own list": (
            "noose", "hanged", "crackhead", "crackheads", "stripper", "strippers", "suicidal",
            "git", "prat", "plonker", "munter", "chav", "chavs", "pillock", "numpty", "berk", "minger",
        ),
    },
    "farsi": {
        "our own list": (
            "لواط", "زنا", "کاندوم", "زناکار",  # sexual
            "اسکل", "منگل", "مونگول", "خل", "روانی", "پخمه", "بی‌ناموس", "بی‌غیرت", "زنیکه", "پدرسگ", "کوتوله",
            "بزدل", "اسکل‌ها", "بزدلان", "مرتیکه",  # insults
            "کراک", "نشئه", "وافور", "ویسکی", "میخانه", "میکده", "میخواره", "نشئه‌ها",  # drugs and drink
            "ذبح", "سربریدن", "آدم‌ربایی", "آدم‌ربا", "گروگان‌گیری", "مردن", "جلاد",  # violence
            "قی",  # vomit
        ),
    },
}
# Words that a parent keeps from a child, by the rule that brings them, each of which is no tile alone.
LONE = {
    "english": {
        "WordNet's kinds": (
            "pervert", "sadist", "lecher", "racist", "bigots", "homophobe",  # deviants and bigots
            "kidnapper", "abductor", "molester", "mugger", "thugs",  # criminals who harm people
            "amphetamine", "khat", "addict",  # drugs and those who take them
        ),
        # where WordNet's order of senses is a guess
        "WordNet's kinds by a rarer sense": ("hanging", "fanny", "assassination", "fetishism"),
        "WordNet's adjectives said of people": ("idiotic",),
        "our own list": ("scumbag", "gobshite"),
    },
    "farsi": {
        "speech's spellings": ("دیوونه", "حرومی", "هرویین", "کوکایین", "کاندم", "بیشور", "اوسکل", "مونگل"),
        "speech's plural": ("احمقا", "بیشعورا", "اسکلا"),
        "the doers that endings make": ("تروریست", "شراب‌خوار", "مشروب‌خوار", "سیگارکش"),
        "our own list": ("پدرسوخته", "لعنتی", "خاک‌برسر", "هیز", "خپل", "ترک‌خر", "گبر", "همجنس‌باز", "بنگ",
                         "عرق‌خور", "انتحاری"),
    },
}
# Words that must never stand on a tile at all.
FORBIDDEN = {"english": ("todger", "todgers"), "farsi": ("واژن", "پنیس", "مهبل", "چس", "چسید")}
# Words that children meet innocently: in the swords of a castle, a grave, a gift's bow, wild animals, a pier; or
# that only look like a form of an unkind word (a man, people, a skeleton, a tassel).
FAIR = {
    "english": ("sword", "swords", "grave", "bow", "arrow", "knight", "hug", "hugging", "kissing", "cuddling",
                "mating", "multiplication", "cocktail", "eggnog", "tart", "max", "bravo", "rummy", "lush",
                "torpedo", "choker", "peeler", "tripper", "digit", "cyberpunk", "senses", "screwing", "doormat",
                # whose rarer sense a wider kind holds: a hood, a punk band, a party popper, hash browns, a superhero
                "hood", "hoodie", "punk", "popper", "hash", "superman", "toughie", "deviate", "bully",
                "robber", "pirate", "rope", "goose", "simple", "zap", "foolish", "silly",
                # kept by one list and refused by the other until a keep held on both
                "sucker", "suckers", "sucking", "fingering", "skeet", "snowballing", "spunky",
                "terminator", "retardant", "dinky", "preteen", "winery",  # a public list's or a kind's
                "ero", "ock", "uck", "wn", "nog", "pud", "fu", "magicwand"),  # fragments and words that a public
                # list spells as vulgar: of hero, sock, duck, town, eggnog, a pudding, kung fu, a magic wand
    "farsi": ("وحشی", "شمشیر", "قبر", "مرد", "مردم", "مردی", "اسکله", "اسکلت", "منگله", "چست", "قیم", "جلادت", "پدر",
              "سگ",
              # words of their own that endings and speech's spellings would make, or that a listed word holds:
              # firewood, a heart (دول less its و), sweat, of one kind
              "هیزم", "دل", "عرق", "همجنس",
              "کسی", "کسان",  # someone, some people: no form of کس
              "کود", "چله"),  # fertiliser, winter's forty days: short words that a join now faces
}


def halves(word):
    return f"{word[: len(word) // 2]}+{word[len(word) // 2 :]}"


def refused(language, words):
    """The words that the trap check names when each is listed as a trap of two tiles."""
    traps = {"a/bee": {halves(word) for word in words}}
    return {fault.split('"')[1] for fault in word_check(language, traps).refused_traps()}


def setUpModule():
    vocabulary_test.setUpModule()


class UnkindWordsTest(unittest.TestCase):
    maxDiff = None

    def test_every_kind_that_a_parent_keeps_from_a_child_is_no_join(self):
        for language, sources in UNKIND.items():
            for source, words in sources.items():
                with self.subTest(language=language, source=source):
                    self.assertEqual(set(map(comparable, words)) - refused(language, words), set())

    def test_every_kind_is_no_tile_alone(self):
        for language, sources in LONE.items():
            for source, words in sources.items():
                with self.subTest(language=language, source=source):
                    found = {word: never_shown(f"{TREE[language]} | {word}", language) for word in words}
                    refusal = "\" is no tile for a children's game" + RECUT
                    wanted = {word: [f'"{comparable(word)}{refusal}'] for word in words}
                    self.assertEqual(found, wanted)

    def test_words_of_an_innocent_sense_stay_fair(self):
        """Alone and joined: a word that one list keeps is kept by every list."""
        for language, words in FAIR.items():
            with self.subTest(language):
                self.assertEqual(refused(language, words), set())
                check = word_check(language)
                alone = [draft_of(drafts.equations, f"{TREE[language]} | {word}") for word in words]
                self.assertEqual([word for word, draft in zip(words, alone) if check.unfit(draft)], [])

    def test_vulgar_words_are_never_a_tile(self):
        for language, words in FORBIDDEN.items():
            for word in words:
                with self.subTest(word):
                    self.assertEqual(never_shown(f"{TREE[language]} | {word}", language),
                                     [f'"{word}" must never be a tile'])

    def test_father_and_dog_are_tiles_but_never_joined(self):
        unkind = "which is no join for a children's game: change the cut or the decoy"
        found = faults(drafts.equations, "🌳در+خت | پدر سگ", language="farsi")
        self.assertIn(f'پدر+سگ spells "پدرسگ", {unkind}', found)
