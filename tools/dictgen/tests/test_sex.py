"""The sex of a name from ENAMDICT's tags and the combination of entries."""

import unittest

import _path  # noqa: F401
from sex import BOTH, BOYS, GIRLS, combine, is_for, sex_of_tags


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
