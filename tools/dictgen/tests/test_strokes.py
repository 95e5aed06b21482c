"""Stroke counts on the real sources (installed by scripts/check-dictionary-data)."""

import unittest

import _path  # noqa: F401
import generate
from strokes import StrokeCounter

COUNTER = None


def setUpModule():
    global COUNTER
    inputs = generate.read_inputs()
    COUNTER = StrokeCounter(inputs.kanjidic, inputs.unihan, inputs.new_fixes,
                            inputs.old_forms, inputs.kana_strokes)


class OldFormTest(unittest.TestCase):
    CASES = [
        # radical restoration
        ("花", 10), ("芳", 10), ("菜", 14), ("落", 15), ("浩", 11), ("清", 12), ("拓", 9),
        ("理", 12), ("祐", 10), ("腕", 14), ("道", 16), ("郁", 13), ("陽", 17),
        ("飯", 13), ("館", 17), ("飲", 13), ("食", 9), ("養", 15), ("麺", 20), ("黛", 17), ("麦", 11),
        # official old forms, then restoration on the old form
        ("沢", 17), ("桜", 21), ("広", 15), ("恵", 12), ("郎", 14),
        # numerals count as their value
        ("一", 1), ("二", 2), ("三", 3), ("四", 4), ("五", 5), ("六", 6), ("七", 7),
        ("八", 8), ("九", 9), ("十", 10),
        # 月 (radical 74) is not 肉; 心 and 水 are full already; a bare radical stays
        ("有", 6), ("朋", 8), ("泉", 9), ("思", 9), ("玉", 5), ("王", 4),
        # compatibility-ideograph old forms count as drawn (海 U+FA45)
        ("海", 11), ("\uFA45", 11), ("神", 10),
        # kana count as written
        ("が", 5), ("ー", 1), ("々", 3),
    ]

    def test_old_form_counts(self):
        for ch, expected in self.CASES:
            with self.subTest(ch=ch):
                self.assertEqual(COUNTER.old(ch), expected)


class NewFormTest(unittest.TestCase):
    CASES = [
        ("海", 9), ("郎", 9), ("以", 5), ("四", 5),
        # hand-checked corrections of KANJIDIC2
        ("郞", 10), ("\uFA44", 11), ("德", 15),
        ("ぱ", 4), ("ヴ", 5),
    ]

    def test_new_form_counts(self):
        for ch, expected in self.CASES:
            with self.subTest(ch=ch):
                self.assertEqual(COUNTER.new(ch), expected)


if __name__ == "__main__":
    unittest.main()
