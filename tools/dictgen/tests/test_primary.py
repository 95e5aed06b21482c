"""Which reading comes first, on small sets of split names that each need one rule."""

import unittest
from collections import Counter

import _path  # noqa: F401
from primary import reading_votes
from readings import BaseReadings
from records import name_readings, reading_use

# (character, its full readings, names as (text, reading, per-character readings, sex),
#  popular names, the reading expected first, the reading plain counting would put first)
CASES = [
    # Girls' names outnumber boys': each sex weighs the same.
    ("陽", ("よう", "はる"),
     [("陽菜", "はるな", ["はる", "な"], "f"), ("陽香", "はるか", ["はる", "か"], "f"),
      ("花", "はな", ["はな"], "f"), ("陽太", "ようた", ["よう", "た"], "m")],
     (), "よう", "はる"),
    # A one-kana reading fits into many more names.
    ("陽", ("ひ", "よう"),
     [("陽菜", "ひな", ["ひ", "な"], "f"), ("陽奈", "ひな", ["ひ", "な"], "f"),
      ("陽向", "ひなた", ["ひ", "なた"], "f"), ("陽子", "ようこ", ["よう", "こ"], "f")],
     (), "よう", "ひ"),
    # A cut-short reading counts for the whole reading it begins.
    ("翼", ("よく", "つばさ"),
     [("翼", "よく", ["よく"], "f"), ("美翼", "みよく", ["み", "よく"], "f"),
      ("翼咲", "つばさ", ["つば", "さ"], "f"), ("翼沙", "つばさ", ["つば", "さ"], "f"),
      ("翼彩", "つばさ", ["つば", "さ"], "f")],
     (), "つばさ", "よく"),
    # KANJIDIC2's on reading cut before its small kana (りゅ of りゅう) counts for the whole one.
    ("龍", ("たつ", "りゅう", "りゅ"),
     [("龍彦", "たつひこ", ["たつ", "ひこ"], "m"), ("龍也", "たつや", ["たつ", "や"], "m"),
      ("龍", "りゅう", ["りゅう"], "m"), ("龍生", "りゅうせい", ["りゅう", "せい"], "m"),
      ("龍宇", "りゅう", ["りゅ", "う"], "m")],
     (), "りゅう", "たつ"),
    # Endings say less about a character than a name's first character.
    ("亮", ("りょう", "すけ"),
     [("健亮", "けんすけ", ["けん", "すけ"], "m"), ("大亮", "だいすけ", ["だい", "すけ"], "m"),
      ("俊亮", "しゅんすけ", ["しゅん", "すけ"], "m"), ("亮太", "りょうた", ["りょう", "た"], "m"),
      ("亮介", "りょうすけ", ["りょう", "すけ"], "m")],
     (), "りょう", "すけ"),
    # A popular name of recent years outweighs a few old ones.
    ("空", ("くう", "そら"),
     [("空海", "くうかい", ["くう", "かい"], "m"), ("空也", "くうや", ["くう", "や"], "m"),
      ("空翁", "くうおう", ["くう", "おう"], "m"), ("空", "そら", ["そら"], "m")],
     {("空", "そら")}, "そら", "くう"),
]


class PrimaryReadingRuleTest(unittest.TestCase):
    def test_first_reading(self):
        for ch, full, names, popular, expected, plain in CASES:
            with self.subTest(ch=ch, expected=expected):
                splits = {(t, r): parts for t, r, parts, _ in names}
                sexes = {(t, r): sex for t, r, _, sex in names}
                use = reading_use(splits)
                self.assertEqual(max(full, key=lambda r: use[(ch, r)]), plain)
                votes = reading_votes(splits, sexes, popular)
                readings = name_readings(ch, BaseReadings(full, ()), use, votes[ch])
                self.assertEqual(readings[0], expected)

    def test_every_full_reading_stays(self):
        splits = {("陽太", "ようた"): ["よう", "た"]}
        use = reading_use(splits)
        votes = reading_votes(splits, {("陽太", "ようた"): "m"}, ())
        readings = name_readings("陽", BaseReadings(("ひ", "よう", "はる"), ()), use, votes["陽"])
        self.assertEqual(readings, ["よう", "ひ", "はる"])


if __name__ == "__main__":
    unittest.main()
