import unittest
from pathlib import Path

from . import drafts
from .fairness_test import draft_of
from .non_joiners import spelling_faults
from .records import unbuilt_record
from .sources import Line, SourceError
from .vocabulary import SHORTEST_EDGE_WORD, Dictionary, WordCheck, in_every_form, is_inflected, read_list
from .vocabulary import read_refusals, read_word_list
from .word_lists import trie_words

SOURCES = Path(__file__).resolve().parent.parent
WORDS = {}
FORBIDDEN = {}
UNKIND = {}
NO_JOIN = "which is no join for a children's game: change the cut or the decoy"
# A level to lay a word beside, in each language's letters.
TREE = {"english": "🌳tree", "farsi": "🌳درخت"}


def setUpModule():
    for language in ("english", "farsi"):
        WORDS[language] = Dictionary.of(language, read_word_list(SOURCES / language / "terms.txt"))
        FORBIDDEN[language], UNKIND[language] = read_refusals(language, SOURCES / language)


def word_check(language, traps=None):
    return WordCheck(WORDS[language], FORBIDDEN[language], traps or {}, UNKIND[language], SHORTEST_EDGE_WORD[language],
                     language=language)


def faults(make_draft, text, traps=None, language="english"):
    return list(word_check(language, traps).faults("a", draft_of(make_draft, text)))


def never_shown(text, language):
    return list(word_check(language).never_shown(draft_of(drafts.equations, text)))


class WordCheckTest(unittest.TestCase):
    def test_a_forbidden_word_is_never_a_tile(self):
        self.assertEqual(faults(drafts.equations, "🥒cu+cum+ber"), ['"cum" must never be a tile'])
        self.assertEqual(faults(drafts.equations, "🥒cucum+ber | CUM"), ['"CUM" must never be a tile'])
        self.assertEqual(faults(drafts.clue, "💵پول خ+رید", language="farsi"), ['"رید" must never be a tile'])
        self.assertEqual(faults(drafts.equations, "🥒cucum+ber"), [])

    def test_nor_is_it_spelt_by_two_or_three_tiles_of_a_screen(self):
        cases = [
            ("english", "🥭man+go 🥝ki+wi | 🍐pear pa", ['pa+ki spells "paki", which must never be shown']),
            ("english", "🦆du+ck 🐱c+at | o", ['c+o+ck spells "cock", which must never be shown']),
            ("farsi", "🫖قو+ری 🪑صن+د+لی", ['ری+د spells "رید", which must never be shown',
                                          f'ری+قو spells "ریقو", {NO_JOIN}']),
            ("farsi", "🌾گن+دم 💧آب+یا+ری", ['ری+دم spells "ریدم", which must never be shown']),
        ]
        for language, text, found in cases:
            with self.subTest(text):
                self.assertEqual(never_shown(text, language), found)

    def test_in_its_usual_forms_and_from_the_public_list(self):
        cases = [
            ("english", "🏥hos+pi+tal", ['"hos" must never be a tile']),  # the plural of ho
            ("english", "🦆duck | dicks", ['"dicks" must never be a tile']),
            ("english", "🐝bee | wan ker", ['wan+ker spells "wanker", which must never be shown']),
            ("english", "🐼pan+da | go", ['da+go spells "dago", which must never be shown']),
            ("english", "🐴horse | as shole", ['as+shole spells "asshole", which must never be shown']),  # public
            ("english", "🥄spo+on | p o", ['p+o+on spells "poon", which must never be shown']),  # public
            ("english", "🦋but+ter+fly 🐟fish+mon+ger", []),  # words of their own
            ("farsi", "🎸گی+تار", ['"گی" must never be a tile']),
            ("farsi", "🍎سی+ب | آل ت", ['آل+ت spells "آلت", which must never be shown']),
            ("farsi", "🍎سی+ب | دو ل", ['دو+ل spells "دول", which must never be shown']),
            ("farsi", "🌳درخت | کیرها", ['"کیرها" must never be a tile']),
            ("farsi", "🌳درخت | جق", ['"جق" must never be a tile']),  # public
            ("farsi", "🎸گیتا+ر 🍓توت‌+فر+نگی", []),
        ]
        for language, text, found in cases:
            with self.subTest(text):
                self.assertEqual(never_shown(text, language), found)

    def test_in_every_form(self):
        cases = [
            ("english", "🐝bee | wanking", ['"wanking" must never be a tile']),
            ("english", "🐝bee | pi ssed", ['pi+ssed spells "pissed", which must never be shown']),
            ("english", "🐝bee | far ted", ['far+ted spells "farted", which must never be shown']),
            ("english", "🐝bee | boo bies", ['boo+bies spells "boobies", which must never be shown']),
            ("english", "🐝bee | shi tty", ['shi+tty spells "shitty", which must never be shown']),
            ("english", "🐝bee | china men", ['china+men spells "chinamen", which must never be shown']),
            ("english", "🌶spi+cy 🌿weed | shaggy", []),  # words of their own
            ("farsi", "🌳درخت | گایی د", ['گایی+د spells "گایید", which must never be shown']),
            ("farsi", "🌳درخت | ب گا", ['ب+گا spells "بگا", which must never be shown']),
        ]
        for language, text, found in cases:
            with self.subTest(text):
                self.assertEqual(never_shown(text, language), found)

    def test_words_that_no_list_had(self):
        cases = [
            ("english", ("wog", "spaz", "yid", "wop", "gyppo", "nonce", "bellend", "polack")),  # polack: the rated list
            ("english", ("bootlip", "cushi", "armo", "hori", "picka", "goy", "nig", "lez")),  # in no dictionary, or short
            ("farsi", ("کسخل", "کسشعر", "کسشر", "ممه", "سیکتیر", "شومبول", "جهود", "کونده", "دیوث", "قرمساق")),
        ]
        for language, words in cases:
            for word in words:
                with self.subTest(word):
                    self.assertEqual(never_shown(f"{TREE[language]} | {word}", language),
                                     [f'"{word}" must never be a tile'])
        for innocent in ("kumquat", "spit", "pussycat"):  # the public lists' words that the common lists hold
            with self.subTest(innocent):
                self.assertEqual(never_shown(f"🌳tree | {innocent}", "english"), [])

    def test_words_of_the_longer_lists(self):
        """No hand-kept list held these: the longer public list brings slurs and sexual words (and its common words,
        such as lynch, are no joins), our own list the clippings that no public list has, and WordNet's unkind kinds
        its fools, drugs, killings, ways to kill and slurs. A word kept is kept with its forms (off: offer)."""
        for word in ("willy", "willie", "kraut", "krauts", "paedo", "pedos"):
            with self.subTest(word):
                self.assertEqual(never_shown(f"🌳tree | {word}", "english"), [f'"{word}" must never be a tile'])
        traps = {"a/bee": {"tw+it", "hero+in", "dy+ing", "nit+wits", "mass+acre", "morph+ine", "lyn+ch", "hero+ic",
                           "stran+gled", "be+head", "cl+own", "twit+ter", "dog+gie", "st+one", "off+er",  # kept
                           "sn+ow", "goo+se"}}  # mostly something else than cocaine and a fool
        refused = {"be+head": "behead", "dy+ing": "dying", "hero+in": "heroin", "lyn+ch": "lynch",
                   "mass+acre": "massacre", "morph+ine": "morphine", "nit+wits": "nitwits", "stran+gled": "strangled",
                   "tw+it": "twit"}
        unkind = "which is no join for a children's game: change the cut or the decoy"
        self.assertEqual(list(word_check("english", traps).refused_traps()),
                         [f'{spelling} under a/bee spells "{word}", {unkind}' for spelling, word in refused.items()])

    def test_a_lone_tile_faces_what_a_join_faces(self):
        """A decoy alone spells its word as plainly as two tiles do; a word that the level takes is let be."""
        words = ("heroin", "cocaine", "lynch", "dying", "killer", "idiot", "git", "pis")
        level = {"english": "🦘kan+ga+roo | {} ny", "farsi": "🏺کو+زه | {} ژ"}
        for language, word in [("english", w) for w in words] + [("farsi", w) for w in ("احمق", "هروئین", "ذبح", "خل")]:
            with self.subTest(word):
                self.assertEqual(faults(drafts.equations, level[language].format(word), language=language),
                                 [f'"{word}" is no tile for a children\'s game: change the cut or the decoy'])
        self.assertEqual(never_shown("🔪killer whale", "english"), [], "the answer itself")

    def test_every_tile_is_written_in_the_letters_of_its_language(self):
        """A look-alike letter passes every list, and the tile reads as the word that it looks like."""
        not_english = "no letter of English, though it may look like one: respell it"
        not_farsi = "no letter of Farsi, though it may look like one: respell it"
        fullwidth = ", ".join(f"{chr(ord(letter) + 0xFEE0)} (FULLWIDTH LATIN SMALL LETTER {letter.upper()})"
                              for letter in "ehinor")
        cases = [
            ("english", "🦘kan+ga+roo | hеroin", f'"hеroin" holds е (CYRILLIC SMALL LETTER IE), {not_english}'),
            ("english", "🦘kan+ga+roo | heroín", f'"heroín" holds í (LATIN SMALL LETTER I WITH ACUTE), {not_english}'),
            ("english", "🦘kan+ga+roo | ＨＥＲＯＩＮ", f'"ＨＥＲＯＩＮ" holds {fullwidth}, {not_english}'),
            ("farsi", "🏺کو+زه | ڪراک", f'"ڪراک" holds ڪ (ARABIC LETTER SWASH KAF), {not_farsi}'),
            ("farsi", "🍎سی+ب | نشئة", f'"نشئة" holds ة (ARABIC LETTER TEH MARBUTA), {not_farsi}'),
        ]
        for language, text, fault in cases:
            with self.subTest(text):
                self.assertIn(fault, never_shown(text, language))
        for language, text in (("farsi", "🏺کو+زه | كتاب"), ("farsi", "🍓توت‌+فر+نگی")):  # Arabic kaf, a non-joiner
            with self.subTest(text):
                self.assertEqual(never_shown(text, language), [])

    def test_a_short_join_is_read_as_a_long_one(self):
        """Farsi's strongest words are short, and two tiles spell one as plainly as a tile does. Short words of the
        dictionary meet by chance (e+el) and are the real-word check's, which leaves them be; the unkind lists' are
        each a word that a child must not lay, or kept by `!` (fertiliser, winter's forty days)."""
        cases = [
            ("farsi", "🏺کو+زه", "ق+تل قتل م+رگ مرگ م+ست مست ج+سد جسد ذ+بح ذبح ز+نا زنا ق+ی قی چ+ل چل"),
            ("english", "🦘kan+ga+roo", "gi+t git d+ie die s+ot sot"),
        ]
        for language, answer, plants in cases:
            for spelling, word in zip(plants.split()[::2], plants.split()[1::2]):
                with self.subTest(word):
                    self.assertIn(f'{spelling} spells "{word}", {NO_JOIN}',
                                  never_shown(f"{answer} | {spelling.replace('+', ' ')}", language))
        for language, text in (("farsi", "🏺کو+زه | کو د چ له"), ("english", "🦘kan+ga+roo | ki t e el")):
            with self.subTest(text):
                self.assertEqual(never_shown(text, language), [])

    def test_joins_of_any_length(self):
        recut = "which is no join for a children's game: change the cut or the decoy"
        cases = [
            ("🦈shark | k r au t", ['k+r+au+t spells "kraut", which must never be shown']),
            ("🦈shark | he r o in", [f'he+r+o+in spells "heroin", {recut}']),
        ]
        for text, found in cases:
            with self.subTest(text):
                self.assertEqual(never_shown(text, "english"), found)
        self.assertEqual(never_shown("🦈shark | k r au", "english"), [])

    def test_every_form_and_every_word_made_of_a_listed_one(self):
        """Plurals of what a verb does, the forms of the public lists' words and the words that WordNet makes of a
        word, in their forms: but not a made word spelt otherwise or mostly something else, a form of a form, a form
        that no list knows, nor a word kept with its forms."""
        listed = ["terror", "suicide", "drunk", "kill", "stab", "murder", "geezer", "drug", "prick", "bum", "ass",
                  "asses", "sob"]
        made = in_every_form("english", listed, kept={"sob"}, every_form=False)
        cases = [
            ("killings", True), ("stabbings", True),  # a form of a form
            ("terrorist", True), ("terrorists", True), ("suicidal", True), ("drunkard", True), ("drunken", True),
            ("murderers", True),
            ("terrify", False), ("pharmacist", False), ("years", False),  # made of terror, drug, geezer
            ("bradawl", False), ("idler", False),  # prick and bum in WordNet's commonest senses
            ("assessed", False),  # asses is a form of ass already
            ("stabbered", False),  # no list knows it
            ("sob", False), ("sober", False), ("sobbing", False),  # kept
        ]
        for word, refused in cases:
            with self.subTest(word):
                self.assertEqual(word in made, refused)
        unkind = "is no tile for a children's game: change the cut or the decoy"
        for word in ("killings", "stabbings", "slags", "drunkard", "drunken", "suicidal"):  # from the shipped lists
            with self.subTest(word):
                self.assertEqual(never_shown(f"🌳tree | {word}", "english"), [f'"{word}" {unkind}'])
        self.assertEqual(never_shown("🌳tree | krauts", "english"), ['"krauts" must never be a tile'])

    def test_nor_is_it_a_trap(self):
        traps = {"city/skyscraper": {"street+walk", "side+walk"}, "a/bee": {"wan+king", "king+dom"}}
        self.assertEqual(list(word_check("english", traps).refused_traps()),
                         ['wan+king under a/bee spells "wanking", which must never be shown',
                          'street+walk under city/skyscraper spells "streetwalk", which must never be shown'])

    def test_a_join_that_is_no_join_for_a_children_game(self):
        unkind = "which is no join for a children's game: change the cut or the decoy"
        cases = [
            ("english", "🐼pan+da 🐅ti+ger 🦍gor+il+la | li on", [f'la+ger spells "lager", {unkind}']),
            ("english", "⛄snow+man | white", [f'white+man spells "whiteman", {unkind}']),
            ("english", "🌈rain+bow | el", [f'bow+el spells "bowel", {unkind}']),
            ("english", "🐼pan+da | idi ots", [f'idi+ots spells "idiots", {unkind}']),  # in its forms
            ("farsi", "👶گ+هوا+ره پس+تا+نک", [f'نک+ره spells "نکره", {unkind}']),
            ("farsi", "🍇ان+گور | خر", [f'خر+ان spells "خران", {unkind}']),
            ("farsi", "🌈رنگین‌+کمان | تیر باران", [f'تیر+باران spells "تیرباران", {unkind}']),
            ("farsi", "🌳در+خت | کش تن", [f'کش+تن spells "کشتن", {unkind}']),
            ("farsi", "🌳در+خت | هروئ ین", [f'هروئ+ین spells "هروئین", {unkind}']),
            ("farsi", "🚢کش+تی", []),  # a ship, no «you killed»
        ]
        for language, text, found in cases:
            with self.subTest(text):
                self.assertEqual([fault for fault in faults(drafts.equations, text, language=language)
                                  if "children" in fault], found)
        self.assertTrue(word_check("farsi").unfit(draft_of(drafts.equations, "👶گ+هوا+ره | نک")), "the near misses' dealer")
        traps = {"a/snowman": {"white+man", "snow+king"}}
        self.assertEqual(list(word_check("english", traps).refused_traps()),
                         [f'white+man under a/snowman spells "whiteman", {unkind}'])

    def test_no_farsi_tile_begins_or_ends_with_a_forbidden_word_unless_it_is_a_word(self):
        recut = "which must never be shown: change the cut or the decoy"
        cases = [
            ("🪜نرد+بان | کونرد", [f'"کونرد" begins with "کون", {recut}']),
            ("🌳درخت | آسرید", [f'"آسرید" ends with "رید", {recut}']),
            ("🌳درخت | کیرتا", [f'"کیرتا" begins with "کیر", {recut}']),
            ("🛒خرید | پول", []),  # a word of its own, though it ends with رید
            ("🎸گیتار", []),
            ("🌳درخت | گهوا", []),  # a forbidden word of two letters begins a thousand syllables
        ]
        for text, found in cases:
            with self.subTest(text):
                self.assertEqual(never_shown(text, "farsi"), found)
        self.assertEqual(never_shown("🥒cucum+ber", "english"), [], "English fragments are read whole")

    def test_no_tiles_begin_with_a_vulgar_root_word_or_not(self):
        cases = [
            ("🪜نرد+بان | کو", ['کو+نرد begins with "کون", which no tiles may show: change the cut or the decoy']),
            ("📷دور+بین | ری", ['ری+دور begins with "رید", which no tiles may show: change the cut or the decoy']),
            ("🌾م+تر+سک آ+سیاب", ['سک+سیاب begins with "سکس", which no tiles may show: change the cut or the decoy']),
            ("🤧سک+سکه", []),  # an answer begins so
            ("🌾مترس+ک آ+سیاب", []),
        ]
        for text, found in cases:
            with self.subTest(text):
                self.assertEqual(never_shown(text, "farsi"), found)

    def test_near_misses_are_dealt_without_what_must_never_be_shown(self):
        """The dealer's first choice of decoys for نردبان offers کو, and کو+نرد begins with کون."""
        others = draft_of(drafts.equations, "🏺کو+زه 🐟ما+هی 🌳در+خت 🐭مو+ش").answers
        check = word_check("farsi")
        for unfit, shown in ((lambda draft: False, True), (check.unfit, False)):
            with self.subTest(shown=shown):
                draft = drafts.among_near_misses(Line("test", "", ["🪜نرد+بان"], []), others, 3, 4, unfit)
                self.assertEqual(bool(list(check.never_shown(draft))), shown)
                self.assertEqual(len(draft.offered()), 7)

    def test_a_forbidden_word_is_not_taken_for_a_personal_form(self):
        self.assertTrue(is_inflected("آل+ت", WORDS["farsi"], set()), "آل+ت reads as آل with an ending")
        self.assertFalse(is_inflected("آل+ت", WORDS["farsi"], {"آلت"}))

    def test_the_farsi_list_knows_common_words(self):
        for word in ("گردن", "ربات", "هزارپا"):
            with self.subTest(word):
                self.assertIn(word, WORDS["farsi"])

    def test_compounds_are_real_words(self):
        """None of these is in the common lists: a dictionary without compounds passes them all."""
        planted = [
            ("home+work", "class", "class+work"),
            ("goal+keeper", "score", "score+keeper"),
            ("high+way", "tram", "tram+way"),
            ("high+way", "bus", "bus+way"),
            ("night+fall", "rock", "rock+fall"),
            ("mine+field", "hay", "hay+field"),
            ("ox+bow", "cart", "ox+cart"),  # a part of two letters
            ("ice+berg", "cube", "ice+cube"),  # open compounds, from WordNet
            ("zoom+ing", "lens", "zoom+lens"),
            ("ice+berg", "cubes", "ice+cubes"),  # and their plurals
            ("zoom+ing", "lenses", "zoom+lenses"),
            ("teddy+boy", "bears", "teddy+bears"),  # a part that WordNet knows alone
            ("ice+berg", "cold", "ice+cold"),  # hyphenated
            ("cart+wheel", "ferris", "ferris+wheel"),  # named after someone
            ("dial+ing", "up", "dial+up"),  # a last part of two letters
            ("drive+in", "by", "drive+by"),
            ("lemon+ade", "peel", "lemon+peel"),
            ("goal+post", "kick", "goal+kick"),  # from the language's own terms.txt
            ("door+bell", "key", "door+key"),
        ]
        for answer, decoy, join in planted:
            with self.subTest(join):
                self.assertEqual(faults(drafts.bonus, f"{answer} | {decoy}"), [f"{join} is a real word too"])
                self.assertEqual(faults(drafts.bonus, f"{answer} {join} | desk"), [])

    def test_farsi_words_are_read_with_their_non_joiners(self):
        self.assertIn("واژه+نامه is a real word too", faults(drafts.bonus, "کتاب+خانه | واژه نامه", language="farsi"))

    def test_picture_levels_keep_the_listed_traps(self):
        planted = "🐞lady+bug | bird"
        listed = "lady+bird is a real word too: list it in traps.txt under a/ladybug if no picture on screen shows it"
        self.assertEqual(faults(drafts.equations, planted), [listed])
        self.assertEqual(faults(drafts.equations, planted, {"a/ladybug": {"lady+bird"}}), [])
        self.assertEqual(faults(drafts.equations, "🐞lady+bug", {"a/ladybug": {"lady+bird"}}),
                         ["lady+bird under a/ladybug in traps.txt is no longer on offer"])

    def test_what_is_not_counted(self):
        cases = [
            ("english", drafts.equations, "🐒mon+key | 🫏donkey don"),  # a pictured word is the fairness check's
            ("english", drafts.equations, "🦛hip+po | e el"),  # too short to be taken for an answer
            ("english", drafts.equations, "🦀crab | li on"),  # more tiles than the answer has
            ("english", drafts.bonus, "sea+son | la ti"),  # two words of two letters meet by chance
            ("farsi", drafts.clue, "📬صندوق ک+تاب | نامه ت"),  # a personal form of another word
        ]
        for language, make_draft, text in cases:
            with self.subTest(text):
                self.assertEqual(faults(make_draft, text, language=language), [])
        self.assertTrue(faults(drafts.clue, "📬صندوق ک+تاب | خر ید", language="farsi"), "it reads this level")

    def test_a_missing_list_names_its_package(self):
        with self.assertRaisesRegex(SourceError, "/nowhere/words is missing: .* package wamerican-insane"):
            read_list("wamerican-insane", "/nowhere/words")
        with self.assertRaisesRegex(SourceError, "/nowhere/fa.trie.gz is missing: .* package @cspell/dict-fa-ir"):
            trie_words("@cspell/dict-fa-ir", "/nowhere/fa.trie.gz")


class NonJoinerTest(unittest.TestCase):
    def test_a_part_that_ends_in_he_keeps_its_non_joiner(self):
        cases = [
            ("واژه+نامه", ['"واژهنامه" needs a zero-width non-joiner after "واژه", as the standard spelling has']),
            ("شاه+توت", ['"شاهتوت" needs a zero-width non-joiner after "شاه", as the standard spelling has']),
            ("واژه‌+نامه", []),
            ("شاه‌+توت", []),  # unknown to the dictionary, but spelt by the rule
            ("مه+تاب", []),  # the dictionary writes it joined
            ("ستا+ره_+دری+ایی", []),  # a blank keeps the words apart
            ("ه+ویج", []),  # a consonant that begins the word
        ]
        for answer, found in cases:
            with self.subTest(answer):
                self.assertEqual(list(spelling_faults(draft_of(drafts.bonus, answer), WORDS["farsi"])), found)

    def test_a_solved_text_answer_shows_as_written(self):
        record = unbuilt_record(draft_of(drafts.bonus, "واژه‌+نامه | حرف"), rtl=True)
        equation = record["pro_level_base_info_"]["pro_Level_equations_"][0]
        self.assertEqual((equation["main_image_name"], equation["correct_word_equation"]), ("واژه‌نامه", ["واژه", "نامه"]))
