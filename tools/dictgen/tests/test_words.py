"""Names that are words (EDICT), family names few given names are read as, and the sex the names
sharing a reading tell."""

import unittest
from collections import Counter

import _path  # noqa: F401
from names import FAMILY_NAME, MOVED_BY_READING_USE, WORD, gather
from sources import EdictWord, EnamdictName, is_offensive


def entry(text, reading, *tags):
    return EnamdictName(text, reading, frozenset(tags))


EDICT = [EdictWord("湖水", "こすい", False), EdictWord("ワカメ", "わかめ", False),
         EdictWord("次元", "じげん", True), EdictWord("桜", "さくら", True),
         EdictWord("万作", "まんさく", False), EdictWord("針子", "はりこ", False),
         EdictWord("散策", "さんさく", True), EdictWord("うんこ", "うんこ", True),
         EdictWord("砂子", "すなこ", False), EdictWord("津波", "つなみ", True),
         EdictWord("本屋", "ほんや", True), EdictWord("暁", "あかつき", True), EdictWord("トラ", "とら", True),
         EdictWord("支那", "しな", False, True), EdictWord("チョン", "ちょん", False, True),
         EdictWord("チョン", "ちょん", False, False)]


def others(reading, count, *tags):
    """count more names read so, each its own text."""
    return [entry(f"{reading}{i}", reading, *tags) for i in range(count)]


class WordTest(unittest.TestCase):
    # (entry, how many other given names share its reading, why it is left out or None)
    CASES = [
        (entry("湖水", "こすい", "f"), 0, WORD),           # the word itself
        (entry("わかめ", "わかめ", "f"), 1, WORD),         # the word in other kana
        (entry("侍拳", "じげん", "f"), 2, WORD),           # an everyday word's reading in name kanji
        (entry("湖水", "こすい", "f"), 3, None),           # four names read so, not an everyday word
        (entry("桜", "さくら", "f"), 100, None),
        (entry("針子", "はりこ", "f"), 0, WORD),           # a word, though read with a girls' ending
        (entry("万作", "まんさく", "m"), 0, None),         # an old boys' name is a word too
        (entry("三作", "さんさく", "m"), 0, None),         # a word's reading with a boys' ending
        (entry("運子", "うんこ", "f"), 0, WORD),           # a word's reading with a girls' ending
        (entry("砂子", "いさご", "f"), 0, None),           # another reading of a word's text
        (entry("寺本", "てらもと", "f", "s"), 0, FAMILY_NAME),
        (entry("寺本", "てらもと", "m", "s"), 0, None),    # family names grew from boys' names
        (entry("寺本", "てらもと", "f", "s"), 3, None),
        # an everyday word written and read so, while at most ten names are read so
        (entry("津波", "つなみ", "f", "s"), 9, WORD),
        (entry("津波", "つなみ", "f", "s"), 10, None),
        (entry("本屋", "ほんや", "m"), 4, WORD),           # whatever its ending
        (entry("暁", "あかつき", "f"), 4, None),           # a single character is a name's own word
        (entry("トラ", "とら", "f"), 4, None),             # so is an old name in kana
        # an offensive word, however many names share its reading
        (entry("支那", "しな", "f"), 50, WORD),
        (entry("チョン", "ちょん", "f"), 4, None),         # another word written so is not offensive
    ]

    def test_cases(self):
        for name, shared, why in self.CASES:
            with self.subTest(text=name.text, reading=name.reading, shared=shared):
                names = [name] + others(name.reading, shared, "u")
                left_out = Counter()
                found = gather(names, {ch for n in names for ch in n.text}, [], left_out, edict_words=EDICT)
                self.assertEqual((name.text, name.reading) in found, why is None)
                if why is not None:
                    self.assertEqual(left_out[why], 1)

    def test_curated_names_are_left_out_and_curated_rows_still_add(self):
        names = [entry("ピーコ", "ぴーこ", "f"), entry("ワカメ", "わかめ", "f")]
        found = gather(names, set("ピーコワカメ"), [("ワカメ", "わかめ", "f")], edict_words=EDICT,
                       not_given=frozenset({("ピーコ", "ぴーこ")}))
        self.assertEqual(found, {("ワカメ", "わかめ"): "f"})


class OffensiveTest(unittest.TestCase):
    # (an EDICT entry's glosses, every sense is marked offensive)
    CASES = [
        ("(n) (sens) (dated) (uk) China/", True),
        ("(n,n-suf) (abbr) (net-sl) (derog) (Internet) troll/nerd/", True),
        ("(n) (1) (sens) hamlet/(n) (2) (sens) burakumin area/(P)/", True),
        ("(n) (1) (sens) beggar/(n,vs) (2) begging/(P)/", False),       # one sense is not
        ("(n) (1) John Doe/(n) (2) (arch) (derog) country bumpkin/", False),
        ("(n) tsunami/tidal wave/(P)/", False),
    ]

    def test_cases(self):
        for glosses, expected in self.CASES:
            with self.subTest(glosses=glosses):
                self.assertEqual(is_offensive(glosses), expected)


class ReadingUseTest(unittest.TestCase):
    # (entry, other boys' names read so, other girls' names read so, sex); the entry itself is a
    # girls' name read so
    CASES = [
        (entry("好文", "よしふみ", "f"), 3, 0, "m"),
        (entry("好文", "よしふみ", "f"), 6, 1, "m"),
        (entry("好文", "よしふみ", "f"), 5, 1, "f"),        # girls give it too
        (entry("好文", "よしふみ", "f"), 2, 0, "f"),        # too few names to tell
        (entry("文緒", "ふみお", "f"), 5, 0, "f"),          # a girls' character
        (entry("奈知江", "なちえ", "f"), 5, 0, "f"),        # a girls' ending
        (entry("好文", "よしふみ", "f", "m"), 5, 2, "b"),   # tagged for both, read so by both
        (entry("好文", "よしふみ", "f", "m"), 5, 0, "m"),   # tagged for both, read so by boys only (聖 さとし)
        (entry("浩夢", "ひろむ", "f"), 5, 1, "m"),          # a verb's form: twice as many boys' is enough
        (entry("満", "みつる", "f"), 3, 1, "f"),
    ]

    def test_cases(self):
        for name, boys, girls, sex in self.CASES:
            with self.subTest(text=name.text, boys=boys, girls=girls):
                names = [name] + others(name.reading, boys, "g") + [
                    entry(f"{name.reading}{i}女", name.reading, "f") for i in range(girls)]
                per_list = Counter()
                found = gather(names, {ch for n in names for ch in n.text}, [], per_list=per_list)
                self.assertEqual(found[(name.text, name.reading)], sex)
                self.assertEqual(per_list[("girls", f"{MOVED_BY_READING_USE}: out")], 1 if sex == "m" else 0)


if __name__ == "__main__":
    unittest.main()
