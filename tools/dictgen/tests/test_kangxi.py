"""The old-form counts held against the 康熙字典's: every difference is mended or recorded."""

import unittest

import _path  # noqa: F401
import generate
import kangxi

RECORD = """# Stroke-count school choices

## Where the old-form count differs from the 康熙字典

| choice | kanji it moves, ours/康熙字典 |
|---|---|
| 臣 counts 7 (康熙字典 6): 賢 16 (15) | 臣 7/6, 賢 16/15 |
| numerals | 四 4/5, U+FA16 13/12 |

## New-form (新体字) count

| 賢 9/9 |
"""


class KangxiCountTest(unittest.TestCase):
    def test_full_radical_plus_the_strokes_beyond_it(self):
        for value, expected in [("140.14", 20), ("162.9", 16), ("170.6", 14), ("85.2", 6), ("1.0", 1),
                                ("195.12", 23), ("214.0", 17), ("199'.9", 20), ("131.0 131.1", 6)]:
            with self.subTest(value=value):
                self.assertEqual(kangxi.kangxi_count({"kRSKangXi": value}), expected)
        self.assertIsNone(kangxi.kangxi_count({"kRSUnicode": "85.7"}))

    def test_the_form_we_count_is_compared(self):
        unihan = {"沢": {"kRSKangXi": "85.4"}, "澤": {"kRSKangXi": "85.13"}, "海": {}}
        counts = {"沢": 17, "海": 11}

        def counted_form(ch):
            return {"沢": "澤"}.get(ch, ch)

        # 澤 17 agrees; 海 has no 康熙字典 count
        self.assertEqual(kangxi.differences(counts, counts.get, counted_form, unihan), {})
        counts["沢"] = 16
        self.assertEqual(kangxi.differences(counts, counts.get, counted_form, unihan), {"沢": (16, 17)})


class RecordTest(unittest.TestCase):
    def test_the_record_is_read_from_its_section_only(self):
        self.assertEqual(kangxi.read_recorded(RECORD),
                         {"臣": (7, 6), "賢": (16, 15), "四": (4, 5), "\uFA16": (13, 12)})

    def test_a_kanji_recorded_twice_is_an_error(self):
        with self.assertRaises(ValueError):
            kangxi.read_recorded(RECORD.replace("四 4/5", "臣 7/6"))

    def test_a_difference_neither_mended_nor_recorded_fails(self):
        recorded = kangxi.read_recorded(RECORD)
        found = {"臣": (7, 6), "賢": (16, 15), "四": (4, 5), "\uFA16": (13, 12)}
        self.assertEqual(kangxi.unexplained(found, recorded), [])
        problems = kangxi.unexplained(found | {"藍": (21, 20)}, recorded)
        self.assertEqual(len(problems), 1)
        self.assertIn("藍", problems[0])

    def test_a_record_with_other_counts_or_without_a_difference_fails(self):
        recorded = kangxi.read_recorded(RECORD)
        changed = {"臣": (7, 6), "賢": (17, 15), "四": (4, 5), "\uFA16": (13, 12)}
        self.assertEqual(len(kangxi.unexplained(changed, recorded)), 1)   # 賢 counted otherwise now
        mended = {"臣": (7, 6), "四": (4, 5), "\uFA16": (13, 12)}
        self.assertEqual(len(kangxi.unexplained(mended, recorded)), 1)    # 賢 agrees now: stale row


class ShippedSourcesTest(unittest.TestCase):
    """On the real sources (installed by scripts/check-dictionary-data) and data/stroke-schools.md."""

    def test_every_difference_is_recorded_in_stroke_schools(self):
        compared, found = kangxi.differences_in(generate.read_inputs())
        self.assertGreater(compared, 2800)
        self.assertGreater(len(found), 100)
        recorded = kangxi.read_recorded_file(generate.DATA / "stroke-schools.md")
        problems = kangxi.unexplained(found, recorded)
        self.assertEqual(problems, [], "\n".join(problems))


if __name__ == "__main__":
    unittest.main()
