"""Kanji that the source uses as a whole ending unrelated to their readings (赦 as じろう)."""

import unittest

import fixture
from foreign_endings import MIN_NAMES, bogus_endings
from pipeline import build
from readings import BaseReadings
from registry import Registry
from sources import EnamdictName

SOURCE = {"赦": BaseReadings(("しゃ", "ゆるす"), ("ゆる",)),
          "英": BaseReadings(("えい", "はなぶさ"), ()),
          "翼": BaseReadings(("よく", "つばさ"), ()),
          "子": BaseReadings(("し", "こ"), ())}
PREFIXES = [chr(c) for c in range(ord("あ"), ord("あ") + 2 * MIN_NAMES)]


def splits(ch, ending, count, start=0):
    """count two-character names: a kana, then ch read as ending."""
    return {(kana + ch, kana + ending): [kana, ending] for kana in PREFIXES[start:start + count]}


class BogusEndingTest(unittest.TestCase):
    def test_an_ending_most_names_give_and_no_reading_explains(self):
        found = bogus_endings(splits("赦", "じろう", MIN_NAMES - 1) | splits("赦", "いじろう", 1, 30),
                              SOURCE)
        self.assertEqual(found, {("赦", "じろう"), ("赦", "いじろう")})

    def test_what_is_kept(self):
        cases = [
            ("a handful of names, as a missing nanori has", splits("赦", "じろう", MIN_NAMES - 1)),
            ("a minority beside the kanji's own readings",
             splits("英", "ふさ", MIN_NAMES) | splits("英", "えい", MIN_NAMES + 1, MIN_NAMES)),
            ("a cut-short reading", splits("翼", "つば", MIN_NAMES)),
            ("a rendaku form", splits("子", "ご", MIN_NAMES)),
            ("an ending holding a reading", splits("赦", "しゃろう", MIN_NAMES)),
            ("one kana", splits("赦", "じ", MIN_NAMES)),
        ]
        for why, given in cases:
            with self.subTest(why):
                self.assertEqual(bogus_endings(given, SOURCE), set())


class BogusEndingInPipelineTest(unittest.TestCase):
    def test_names_and_readings_are_left_out(self):
        inputs = fixture.inputs([EnamdictName(kana + "赦", kana + "じろう", frozenset({"m"}))
                                 for kana in PREFIXES[:MIN_NAMES]]
                                + [EnamdictName("赦子", "しゃこ", frozenset({"f"}))])
        inputs.kanjidic["赦"] = fixture.entry("赦", 8, 11, ("on", "シャ"))
        result = build(inputs, Registry())
        records = {(r.character, r.reading) for r in result.records}
        texts = {name[0] for name in result.names}
        self.assertNotIn(("赦", "じろう"), records)
        self.assertIn(("赦", "しゃ"), records)
        self.assertNotIn("あ赦", texts)
        self.assertIn("赦子", texts)
        self.assertEqual(result.bogus_endings, {("赦", "じろう")})


if __name__ == "__main__":
    unittest.main()
