"""The sex of a name from ENAMDICT's tags, the reading's ending and the combination of entries."""

import unittest

import _path  # noqa: F401
from sex import BOTH, BOYS, GIRLS, combine, is_for, sex_by_reading_use, sex_of_entry, sex_of_tags


class SexTest(unittest.TestCase):
    def test_tags(self):
        cases = [
            ("健", {"m"}, BOYS), ("花子", {"f"}, GIRLS), ("薫", {"m", "f"}, BOTH),
            ("大翔", {"g"}, BOYS), ("真奈", {"g"}, GIRLS), ("和子", {"g", "s"}, GIRLS),
            ("理恵", {"f", "s"}, GIRLS), ("東京", {"p"}, None), ("田中", {"s"}, None),
            ("美子", {"m"}, BOYS),  # an explicit (m) is not second-guessed
        ]
        for text, tags, expected in cases:
            with self.subTest(text=text, tags=tags):
                self.assertEqual(sex_of_tags(text, frozenset(tags)), expected)

    def test_the_readings_ending(self):
        cases = [
            # (g) takes the sex its reading's ending tells
            ("沙奈重", "さなえ", {"g"}, GIRLS), ("絵里可", "えりか", {"g"}, GIRLS),
            ("もと女", "もとじょ", {"g"}, GIRLS), ("納苗", "ななえ", {"g"}, GIRLS),
            ("起穗", "ゆきほ", {"g"}, GIRLS), ("ソニア", "そにあ", {"g"}, GIRLS), ("斗亜", "とあ", {"g"}, BOYS),
            # boys' names that end like girls' do not move
            ("勝彦", "かつひこ", {"g"}, BOYS), ("善衛", "よしえ", {"g"}, BOYS),
            ("正隆", "まさたか", {"g"}, BOYS), ("元仲", "もとなか", {"g"}, BOYS), ("奈菜加", "ななか", {"g"}, GIRLS), ("克己", "かつみ", {"g"}, BOYS),
            ("厚文", "あつふみ", {"g"}, BOYS), ("元仲", "もとなか", {"g"}, BOYS),
            ("景季", "かげすえ", {"g"}, BOYS), ("周末", "ちかすえ", {"g"}, BOYS), ("保江", "やすえ", {"g"}, GIRLS),
            # (f) entries read like boys' names are boys'
            ("雪之丞", "ゆきのじょう", {"f"}, BOYS), ("我朗", "がろう", {"f"}, BOYS),
            ("拓也", "たくや", {"f"}, BOYS), ("正男", "まさお", {"f"}, BOYS),
            ("健二", "けんじ", {"f"}, BOYS), ("來人", "らいと", {"f"}, BOYS),
            ("恵斗", "けいと", {"f"}, BOYS), ("日向太", "ひなた", {"f"}, BOYS),
            ("茶々丸", "ちゃちゃまる", {"f"}, BOYS), ("伊理麿", "いりまろ", {"f"}, BOYS),
            # ...お and ...じ written otherwise, and a girls' ending on (f), change nothing
            ("真緒", "まお", {"f"}, GIRLS), ("莉央", "りお", {"f"}, GIRLS), ("多恵路", "たえじ", {"f"}, GIRLS),
            ("恵都", "けいと", {"f"}, GIRLS), ("陽向", "ひなた", {"f"}, GIRLS),
            ("彩", "あや", {"f"}, GIRLS),
            # an explicit (m), or both tags, stay
            ("美子", "みこ", {"m"}, BOYS), ("薫", "かおる", {"m", "f"}, BOTH),
        ]
        for text, reading, tags, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(sex_of_entry(text, reading, frozenset(tags)), expected)

    def test_the_names_sharing_the_reading(self):
        # (text, reading, tags, (boys', girls' names read so), sex)
        cases = [
            # girls' endings old boys' names share yield to the names sharing the reading
            ("英世", "ひでよ", {"g"}, (1, 1), BOYS), ("光世", "てるよ", {"g"}, (6, 1), BOYS),
            ("加奈世", "かなよ", {"g"}, (0, 12), GIRLS), ("竹千代", "たけちよ", {"g"}, (4, 0), BOYS),
            ("ささよ", "ささよ", {"g"}, (0, 1), GIRLS), ("堅磐", "かきわ", {"g"}, (0, 0), BOYS),
            ("信巌", "のぶいわ", {"g"}, (0, 0), BOYS), ("和", "たいら", {"g"}, (0, 0), BOYS),
            ("乙羽", "おとわ", {"g"}, (0, 3), GIRLS), ("咲良", "さくら", {"g"}, (1, 40), GIRLS),
            # a (g) name read as girls' names are, with a girls' character and no boys' one
            ("実沙記", "みさき", {"g"}, (9, 240), GIRLS), ("睦味", "むつみ", {"g"}, (2, 30), GIRLS),
            ("瑠里羽", "るりは", {"g"}, (2, 9), GIRLS), ("宏見", "ひろみ", {"g"}, (58, 224), BOYS),
            ("勝実", "まさみ", {"g"}, (48, 177), BOYS), ("樹", "みき", {"g"}, (11, 239), BOYS),
            # tagged for both: boys' when boys' names alone are read so or the ending says so
            ("聖", "さとし", {"m", "f"}, (40, 2), BOYS), ("三四郎", "さんしろう", {"m", "f"}, (5, 3), BOYS),
            ("直美", "なおみ", {"m", "f"}, (17, 130), GIRLS), ("薫", "かおる", {"m", "f"}, (40, 60), BOTH),
            ("好文", "よしふみ", {"m", "f"}, (5, 2), BOTH),
        ]
        for text, reading, tags, (boys, girls), expected in cases:
            with self.subTest(text=text):
                tags = frozenset(tags)
                sex = sex_of_entry(text, reading, tags)
                boys_reading = boys >= 3 and boys >= 3 * girls
                self.assertEqual(sex_by_reading_use(text, reading, sex, tags, boys_reading, (boys, girls)),
                                 expected)

    def test_combine(self):
        self.assertEqual(combine(None, GIRLS), GIRLS)
        self.assertEqual(combine(BOYS, None), BOYS)
        self.assertEqual(combine(BOYS, BOYS), BOYS)
        self.assertEqual(combine(BOYS, GIRLS), BOTH)
        self.assertEqual(combine(BOTH, GIRLS), BOTH)

    def test_both_counts_for_each(self):
        self.assertTrue(is_for(BOTH, BOYS) and is_for(BOTH, GIRLS))
        self.assertFalse(is_for(GIRLS, BOYS))


if __name__ == "__main__":
    unittest.main()
