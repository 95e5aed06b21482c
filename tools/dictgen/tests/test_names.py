"""Which ENAMDICT entries become given names: full names and unfit characters are left out."""

import tempfile
import unittest
from collections import Counter
from pathlib import Path

import fixture
from curated import read_unsuitable
from full_names import PERSON, SURNAME_FIRST, FullNames
from names import ART_NAME, FAMILY_NAME, FOREIGN_SOUND, SINO_NAME, TITLE, gather
from pipeline import build
from registry import Registry
from sources import EnamdictName


def entry(text, reading, *tags, romanized=""):
    return EnamdictName(text, reading, frozenset(tags), romanized)


FAMILY_NAMES = [entry(t, r, "s") for t, r in [
    ("中村", "なかむら"), ("木村", "きむら"), ("五郎", "ごろう"), ("千代", "ちよ"), ("上戸", "うえと"),
    ("キャス", "きゃす"), ("美", "み")]]
GIVEN_NAMES = [entry(t, r, "f") for t, r in [
    ("あゆみ", "あゆみ"), ("亜希子", "あきこ"), ("彩", "あや"), ("リン", "りん"), ("奈子", "なこ")]]
GIVEN_NAMES += [entry(t, r, "m") for t, r in [("左衛門", "ざえもん"), ("太郎", "たろう")]]

# (entry, why it is a full name or None)
CASES = [
    (entry("中村あゆみ", "なかむらあゆみ", "f"), SURNAME_FIRST),
    (entry("木村亜希子", "きむらあきこ", "f"), SURNAME_FIRST),
    # ENAMDICT's person tag with a two-word romanization, at any length
    (entry("上戸彩", "うえとあや", "f", "h", romanized="Ueto Aya"), PERSON),
    # a legendary or single name is one word
    (entry("桃太郎", "ももたろう", "m", "h", romanized="Momotarou"), None),
    # old given names built on an ending: what comes before is a given-name element
    (entry("五郎左衛門", "ごろうざえもん", "m"), None),
    (entry("千代太郎", "ちよたろう", "m"), None),
    # the readings must join: 亜希子 read otherwise is no known given name
    (entry("木村亜希子", "きむらあきね", "f"), None),
    # family names are written in kanji
    (entry("キャスリン", "きゃすりん", "f"), None),
    # three characters are too few to tell without the person tag
    (entry("美奈子", "みなこ", "f"), None),
]


class FullNameTest(unittest.TestCase):
    def test_cases(self):
        full_names = FullNames(FAMILY_NAMES + GIVEN_NAMES)
        for name, expected in CASES:
            with self.subTest(text=name.text, reading=name.reading):
                self.assertEqual(full_names.why(name), expected)

    def test_gather_leaves_full_names_out_unless_curated(self):
        names = FAMILY_NAMES + GIVEN_NAMES + [entry("中村あゆみ", "なかむらあゆみ", "f"),
                                              entry("木村亜希子", "きむらあきこ", "f"),
                                              entry("上戸彩", "うえとあや", "f", "h", romanized="Ueto Aya"),
                                              entry("上戸彩", "うえとあや", "f")]
        usable = {ch for name in names for ch in name.text}
        found = gather(names, usable, [("木村亜希子", "きむらあきこ", "f")])
        self.assertNotIn(("中村あゆみ", "なかむらあゆみ"), found)
        self.assertNotIn(("上戸彩", "うえとあや"), found)             # one entry telling is enough
        self.assertEqual(found[("木村亜希子", "きむらあきこ")], "f")  # a curated row is hand-checked
        self.assertNotIn(("中村", "なかむら"), found)                  # family names are no given names
        self.assertEqual(found[("あゆみ", "あゆみ")], "f")


class ArtNameTest(unittest.TestCase):
    # (entry, kept as a given name)
    CASES = [
        (entry("一寛斎", "いっかんさい", "g"), False),
        (entry("以知庵", "いちあん", "g"), False),
        (entry("一草亭", "いっそうてい", "g"), False),
        (entry("花明軒", "かめいけん", "g"), False),
        (entry("旭堂", "きょくどう", "g"), False),
        (entry("映紫楼", "えいしろう", "g"), False),
        (entry("楽翁", "らくおう", "g"), False),
        (entry("魯山人", "ろさんじん", "g"), False),
        (entry("津賀大夫", "つがたゆう", "g"), False),   # a chanter's stage name
        (entry("越路大夫", "こしじだゆう", "g"), False),
        (entry("千代女", "ちよじょ", "f"), False),       # a woman poet's name
        (entry("豊女", "とよめ", "f"), True),            # a girl's ...女 is read め
        # the character alone, or read otherwise, is a given name
        (entry("庵", "いおり", "f"), True),
        (entry("斎", "いつき", "f"), True),
        (entry("陽士斎", "よしとき", "m"), True),
        (entry("公美翁", "きみお", "m"), True),
        (entry("山人", "やまと", "m"), True),
        (entry("大夫", "だゆう", "m"), True),
    ]

    def test_art_names_are_left_out(self):
        names = [name for name, _ in self.CASES]
        left_out = Counter()
        found = gather(names, {ch for name in names for ch in name.text}, [], left_out)
        for name, kept in self.CASES:
            with self.subTest(text=name.text):
                self.assertEqual((name.text, name.reading) in found, kept)
        self.assertEqual(left_out[ART_NAME], sum(not kept for _, kept in self.CASES))


class NotGivenNamesTest(unittest.TestCase):
    ON = {"萱": ["けん"], "山": ["さん"], "常": ["じょう"], "然": ["ぜん", "ねん"], "健": ["けん"],
          "一": ["いち", "いつ"], "雄": ["ゆう"], "大": ["だい", "たい"], "修": ["しゅう"], "治": ["じ", "ち"],
          "森": ["しん"], "中": ["ちゅう"], "禅": ["ぜん"], "尼": ["に"], "柳": ["りゅう"], "涯": ["がい"],
          "子": ["し"]}
    # (entry, why it is left out or None)
    CASES = [
        (entry("萱山", "けんざん", "g"), SINO_NAME),       # an art name, on read, voiced
        (entry("常然", "じょうねん", "g"), SINO_NAME),     # a priest's name
        (entry("健一", "けんいち", "g"), None),             # on read, with a given name's ending
        (entry("雄大", "ゆうだい", "g"), None),
        (entry("修治", "しゅうじ", "g"), None),
        (entry("常然", "つねなり", "g"), None),             # read in kun readings
        (entry("萱山", "けんざん", "m"), None),             # ENAMDICT knows whose given name it is
        (entry("柳涯子", "りゅうがいし", "g"), ART_NAME),   # a haiku poet's name
        (entry("禅尼", "ぜんに", "g"), TITLE),              # a nun's name
        (entry("泉女", "せんにょ", "f"), TITLE),            # a Buddhist woman's name
        (entry("妙如", "たえにょ", "f"), TITLE),
        (entry("荒神", "あらじん", "g"), TITLE),            # a god's
        (entry("里人", "さとびと", "g"), TITLE),            # a villager
        (entry("大津皇子", "おおつのみこ", "f"), TITLE),    # a prince of old
        (entry("紫の上", "むらさきのうえ", "f"), TITLE),    # ladies of a court tale
        (entry("葵の君", "あおいのきみ", "f"), TITLE),
        (entry("永久王", "ながひさおう", "g"), TITLE),      # an imperial prince
        (entry("美王", "みおう", "f"), None),               # a girl's name
        (entry("雅人", "まさひと", "g"), None),             # 人 read ひと ends given names
        (entry("中森", "なかもり", "f"), FAMILY_NAME),
        (entry("森", "もり", "f"), None),                   # a single character is no family name here
        (entry("麗花", "れいふぁ", "f"), FOREIGN_SOUND),    # a kanji read with a foreign word's sound
        (entry("天愛", "てぃあら", "f"), FOREIGN_SOUND),
        (entry("莉紗", "りーざ", "f"), FOREIGN_SOUND),
        (entry("キー子", "きーこ", "f"), None),             # the kana write the sound
        (entry("ソフィア", "そふぃあ", "f"), None),
    ]

    def test_cases(self):
        family_names = [entry("中森", "なかもり", "s"), entry("森", "もり", "s")]
        for name, why in self.CASES:
            with self.subTest(text=name.text, reading=name.reading, tags=name.tags):
                left_out = Counter()
                found = gather(family_names + [name], set(name.text), [], left_out, self.ON)
                self.assertEqual((name.text, name.reading) in found, why is None)
                if why is not None:
                    self.assertEqual(left_out[why], 1)

    def test_counts_per_list(self):
        per_list = Counter()
        gather([entry("萱山", "けんざん", "g"), entry("沙奈重", "さなえ", "g")], set("萱山沙奈重"), [],
               on_readings={"萱": ["けん"], "山": ["さん"]}, per_list=per_list)
        self.assertEqual(per_list[("boys", SINO_NAME)], 1)
        self.assertEqual(per_list[("girls", SINO_NAME)], 0)
        self.assertEqual(per_list[("boys", "sex from the reading's ending: out")], 1)
        self.assertEqual(per_list[("girls", "sex from the reading's ending: in")], 1)


class UnsuitableListTest(unittest.TestCase):
    def read(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "unsuitable-kanji.txt"
            path.write_text(text, encoding="utf-8")
            return read_unsuitable(path)

    def test_scopes(self):
        listed, unfit = self.read("# header\nnames\t死殺\tdeath\nnatural\t寂\tstillness\n")
        self.assertEqual(listed, set("死殺寂"))
        self.assertEqual(unfit, set("死殺"))

    def test_unknown_scope_is_an_error(self):
        with self.assertRaises(ValueError):
            self.read("name\t死\tdeath\n")


def kanjidic_with(*entries):
    table = fixture.kanjidic()
    for ch, readings in entries:
        table[ch] = fixture.entry(ch, 8, 11, *readings)
    return table


class UnsuitableInPipelineTest(unittest.TestCase):
    """寂 is kept out of the natural kanji only, 鬼 out of the names as well; 翔 is listed nowhere."""

    KANA = "あいうえおかきくけこ"  # ten names for each character, enough to make it natural

    def build(self):
        inputs = fixture.inputs([entry(ch + kana, reading + kana, "f")
                                 for ch, reading in [("寂", "さび"), ("鬼", "おに"), ("翔", "かける")]
                                 for kana in self.KANA])
        inputs.kanjidic = kanjidic_with(("寂", [("kun", "さび")]), ("鬼", [("kun", "おに")]))
        inputs.unsuitable, inputs.unfit_for_names = {"寂", "鬼"}, {"鬼"}
        return build(inputs, Registry())

    def test_scopes_apply_to_names_and_categories(self):
        result = self.build()
        texts = [name[0] for name in result.names]
        category = {r.character: r.category for r in result.records}
        self.assertEqual(sum("寂" in t for t in texts), len(self.KANA))
        self.assertFalse(any("鬼" in t for t in texts))
        self.assertEqual(category["寂"], 1)
        self.assertEqual(category["鬼"], 1)   # still a name kanji a parent may choose
        self.assertEqual(category["翔"], 2)

    def test_a_curated_name_with_an_unfit_character_is_an_error(self):
        inputs = fixture.inputs()
        inputs.kanjidic = kanjidic_with(("鬼", [("kun", "おに")]))
        inputs.unfit_for_names = {"鬼"}
        inputs.curated_names = [("鬼子", "おにこ", "f")]
        with self.assertRaises(ValueError):
            build(inputs, Registry())


if __name__ == "__main__":
    unittest.main()
