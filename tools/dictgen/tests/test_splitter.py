"""The reading splitter on names that need its rules, with a small reading table."""

import unittest

import _path  # noqa: F401
from readings import BaseReadings
from splitter import Splitter, learn

READINGS = {
    "奈": BaseReadings(("な", "だい"), ()),
    "菜": BaseReadings(("さい", "な"), ()),
    "子": BaseReadings(("し", "こ"), ()),
    "佐": BaseReadings(("さ",), ()),
    "木": BaseReadings(("もく", "き"), ()),
    "時": BaseReadings(("じ", "とき"), ()),
    "吉": BaseReadings(("きち", "よし"), ()),
    "田": BaseReadings(("でん", "た"), ()),
    "一": BaseReadings(("いち", "かず"), ()),
    "茶": BaseReadings(("ちゃ", "さ"), ()),
    "翔": BaseReadings(("しょう", "かける", "と"), ("かけ",)),
    "陽": BaseReadings(("よう", "はる"), ()),
    "心": BaseReadings(("しん", "こころ"), ()),
    "春": BaseReadings(("しゅん", "はる"), ()),
    "三": BaseReadings(("さん", "み"), ()),
    "郎": BaseReadings(("ろう",), ()),
    "山": BaseReadings(("さん", "やま"), ()),
    "鳥": BaseReadings(("ちょう", "とり"), ()),
    "慧": BaseReadings(("けい", "え"), ()),
}


class SplitTest(unittest.TestCase):
    CASES = [
        ("奈々", "なな", ["な", "な"]),
        ("菜々子", "ななこ", ["な", "な", "こ"]),
        ("時々", "ときどき", ["とき", "どき"]),           # 々 with rendaku
        ("吉田", "よしだ", ["よし", "だ"]),               # rendaku た -> だ
        ("山鳥", "やまどり", ["やま", "どり"]),
        ("一茶", "いっさ", ["いっ", "さ"]),               # sokuon before the end
        ("陽翔", "はると", ["はる", "と"]),
        ("翔", "かける", ["かける"]),
        ("心春", "こはる", ["こ", "はる"]),               # shortened こころ -> こ
        ("三郎", "さぶろう", None),                       # さぶ is no reading of 三 here
        ("一", "いっ", None),                             # no sokuon at the end of a name
        ("々子", "なこ", None),                           # 々 cannot start a name
        ("さくら", "さくら", ["さ", "く", "ら"]),
        ("マリ", "まり", ["ま", "り"]),                   # katakana matches the hiragana reading
    ]

    def test_splits(self):
        splitter = Splitter(READINGS)
        for text, reading, expected in self.CASES:
            with self.subTest(text=text):
                self.assertEqual(splitter.split(text, reading), expected)

    def test_kun_stem(self):
        self.assertEqual(Splitter(READINGS).split("翔子", "かけこ"), ["かけ", "こ"])

    def test_no_rendaku_on_the_first_character(self):
        self.assertIsNone(Splitter(READINGS).split("田子", "だこ"))


class LearnTest(unittest.TestCase):
    def test_a_reading_needed_by_three_names_is_learned(self):
        names = [("三郎", "さぶろう"), ("三子", "さぶこ"), ("三山", "さぶやま"), ("木子", "ぽこ"), ("木田", "ぽた")]
        learned = learn(Splitter(READINGS), names)
        self.assertEqual(learned, {"三": {"さぶ"}})  # ぽ for 木 has two names only
        self.assertEqual(Splitter(READINGS, learned).split("三郎", "さぶろう"), ["さぶ", "ろう"])

    def test_learned_readings_never_start_with_a_small_kana(self):
        names = [("子", "ゃこ"), ("子", "ゃこ"), ("子田", "ゃこた"), ("子山", "ゃこやま"), ("子木", "ゃこき")]
        self.assertEqual(learn(Splitter(READINGS), names), {})



class RejectedReadingTest(unittest.TestCase):
    LEARNED = {"慧": {"えい"}, "子": {"いこ"}}

    def test_a_rejected_reading_gives_way_to_the_right_split(self):
        # 慧子 えいこ: 慧 え + 子 いこ costs as much as 慧 えい + 子 こ; 子 いこ is a wrong split's
        self.assertEqual(Splitter(READINGS, self.LEARNED).split("慧子", "えいこ"), ["え", "いこ"])
        splitter = Splitter(READINGS, self.LEARNED, frozenset({("子", "いこ")}))
        self.assertEqual(splitter.split("慧子", "えいこ"), ["えい", "こ"])

    def test_a_name_only_a_rejected_reading_splits_does_not_split(self):
        # 末 み of 宇末 うみ is a mistyped 未, learned from the names repeating the typo
        readings = dict(READINGS, 末=BaseReadings(("まつ", "すえ"), ()), 宇=BaseReadings(("う",), ()))
        names = [("宇末", "うみ"), ("奈末", "なみ"), ("佐末", "さみ")]
        self.assertIn("み", learn(Splitter(readings), names)["末"])
        rejected = frozenset({("末", "み")})
        self.assertNotIn("末", learn(Splitter(readings, rejected=rejected), names))
        self.assertIsNone(Splitter(readings, {"末": {"み"}}, rejected).split("宇末", "うみ"))

    def test_a_name_does_not_start_with_a_voiced_form(self):
        # 三 ざぶ, learned inside names (彦三郎 ひこざぶろう), does not start 三郎 ざぶろう
        readings = dict(READINGS, 三=BaseReadings(("さん", "み", "さぶ"), ()))
        splitter = Splitter(readings, {"三": {"ざぶ"}})
        self.assertIsNone(splitter.split("三郎", "ざぶろう"))
        self.assertEqual(splitter.split("三郎", "さぶろう"), ["さぶ", "ろう"])
        # じ stands for ち here (中 じゅう of ちゅう); a voiced し starts modern names (朱 じゅ of しゅ)
        readings.update(中=BaseReadings(("ちゅう", "なか"), ()), 五=BaseReadings(("ご",), ()),
                        朱=BaseReadings(("しゅ", "あけ"), ()), 里=BaseReadings(("り", "さと"), ()))
        splitter = Splitter(readings, {"中": {"じゅう"}, "朱": {"じゅ"}})
        self.assertIsNone(splitter.split("中五郎", "じゅうごろう"))
        self.assertEqual(splitter.split("朱里", "じゅり"), ["じゅ", "り"])

    def test_kana_iteration_marks_match_the_written_out_reading(self):
        for text, reading in (("いすゞ", "いすず"), ("たゞし", "ただし"), ("もゝよ", "ももよ"), ("ちゝろ", "ちちろ")):
            with self.subTest(text=text):
                self.assertEqual(Splitter(READINGS).split(text, reading), list(reading))


if __name__ == "__main__":
    unittest.main()
